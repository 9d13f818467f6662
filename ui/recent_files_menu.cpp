/*
 * Keeps the recent file paths as a list, loaded from the config file when the menu is built, and
 * shows them as numbered menu items after a separator, placed before `before`. Each add and remove
 * changes the list and then rebuilds every item. save writes the list back in CP1251.
 */
#include "ui/recent_files_menu.h"

#include <QAction>
#include <QDir>
#include <QMenu>

#include "files/cp1251.h"
#include "files/recent_files.h"
#include "ui/file_path.h"

namespace {

std::optional<std::string> to_1251(const QString& path) {
  // A path that holds CR or LF is refused here, so add never lists it and save never writes it.
  if (path.contains(QLatin1Char('\r')) || path.contains(QLatin1Char('\n'))) return std::nullopt;
  return tirel::utf8_to_cp1251(path.toStdString());
}

QString from_1251(const std::string& bytes) {
  return QString::fromStdString(tirel::cp1251_to_utf8(bytes));
}

}  // namespace

RecentFilesMenu::RecentFilesMenu(QMenu* menu, QAction* before, const QString& config_path, QObject* parent)
    : QObject(parent), menu_(menu), before_(before), config_path_(config_path) {
  std::vector<std::string> listed;
  // When the read fails, the list stays empty and the menu shows no items and no separator.
  if (tirel::read_recent_files(tirel::to_path(config_path_), listed).ok)
    for (const std::string& p : listed) files_ << from_1251(p);
  rebuild();
}

void RecentFilesMenu::add(const QString& path) {
  if (!to_1251(path)) return;
  // Removing the path before prepending moves a path that is already listed to the top. With four
  // kept, [a,b,c,d] plus c gives [c,a,b,d], and then plus e gives [e,c,a,b].
  files_.removeAll(path);
  files_.prepend(path);
  while (files_.size() > static_cast<qsizetype>(tirel::kRecentFileCount)) files_.removeLast();
  rebuild();
}

void RecentFilesMenu::remove(const QString& path) {
  files_.removeAll(path);
  rebuild();
}

tirel::FileResult RecentFilesMenu::save() const {
  std::vector<std::string> paths;
  for (const QString& f : files_)
    if (const auto bytes = to_1251(f)) paths.push_back(*bytes);
  return tirel::write_recent_files(tirel::to_path(config_path_), paths);
}

void RecentFilesMenu::rebuild() {
  for (QAction* a : items_) {
    menu_->removeAction(a);
    // Clearing the name keeps a lookup of "RecentN" from finding an item that is still waiting to
    // be deleted.
    a->setObjectName({});
    a->deleteLater();  // it may be the item whose click is being handled
  }
  items_.clear();
  if (!files_.isEmpty()) items_ << menu_->insertSeparator(before_);
  for (qsizetype i = 0; i < files_.size(); ++i) {
    QString shown = QDir::toNativeSeparators(files_[i]);
    // A doubled && shows a literal ampersand, while the leading &N makes the digit the item's
    // shortcut.
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    auto* item = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown), menu_);
    item->setObjectName(QStringLiteral("Recent%1").arg(i + 1));
    // The path is captured by value, so a click emits the path the item was built with, even after
    // files_ has changed.
    connect(item, &QAction::triggered, this, [this, path = files_[i]] { emit chosen(path); });
    menu_->insertAction(before_, item);
    items_ << item;
  }
}
