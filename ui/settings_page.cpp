#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/settings_page.h"

#include "blok/settings.h"
#include "ui/param_set.h"
#include "ui/texts.h"
#include "ui/wheel_guard.h"

namespace {

QGroupBox* group(QWidget* parent, const char* caption, const char* name) {
  auto* box = new QGroupBox(QString::fromUtf8(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  QFont bold = box->font();
  bold.setBold(true);
  box->setFont(bold);
  // Navy, bold caption; the lists and labels inside keep the window's plain font and colour.
  QPalette pal = box->palette();
  pal.setColor(QPalette::WindowText, QColor(0, 0, 128));
  box->setPalette(pal);
  // The page gives the first frame the focus, so that no list holds it; Tab passes the frames by.
  box->setFocusPolicy(Qt::ClickFocus);
  return box;
}

}  // namespace

namespace tirel {

SettingsPage::SettingsPage(ParamSet& set, QWidget* window) : QWidget(window), set_(set) {
  auto* panel = new QFrame(this);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setGeometry(0, 0, 628, 370);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(12, 10, 12, 10);
  column->setSpacing(10);

  GroupBox201 = group(panel, text::kGroupRadio, "GroupBox201");
  GroupBox202 = group(panel, text::kGroupScan, "GroupBox202");
  column->addWidget(GroupBox201);
  column->addWidget(GroupBox202);
  column->addStretch(1);

  QFont plain = font();
  plain.setBold(false);  // set explicitly, or the frame's bold caption font would be inherited
  QPalette plain_palette = palette();
  plain_palette.setColor(QPalette::WindowText, Qt::black);  // set explicitly, or the navy caption colour is inherited
  const auto& all = settings();
  int row_in_group[2] = {0, 0};
  for (std::size_t k = 0; k < all.size(); ++k) {
    const Setting& s = all[k];
    const int g = s.combo <= 205 ? 0 : 1;
    QGroupBox* box = g == 0 ? GroupBox201 : GroupBox202;
    auto* grid = qobject_cast<QGridLayout*>(box->layout());
    if (!grid) {
      grid = new QGridLayout(box);
      grid->setContentsMargins(10, 14, 10, 8);
      grid->setHorizontalSpacing(8);
      grid->setVerticalSpacing(5);
      grid->setColumnStretch(0, 1);
    }
    auto* label = new QLabel(QString::fromUtf8(s.label), box);
    label->setFont(plain);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setPalette(plain_palette);
    auto* list = new QComboBox(box);
    list->setObjectName(QStringLiteral("ComboBox%1").arg(s.combo));
    list->setFont(plain);
    list->setEditable(false);
    list->setFixedWidth(230);
    list->setMaxVisibleItems(16);
    wheel_only_with_focus(list);
    for (const char* entry : s.entries) list->addItem(QString::fromUtf8(entry));
    label->setBuddy(list);
    grid->addWidget(label, row_in_group[g], 0);
    grid->addWidget(list, row_in_group[g], 1);
    ++row_in_group[g];
    lists_[k] = list;
    // activated: only a choice made by the user counts; refreshes set the selection quietly.
    connect(list, &QComboBox::activated, this, [this, combo = s.combo](int i) { chosen(combo, i); });
  }
}

QComboBox* SettingsPage::setting_list(int combo) const {
  const auto& all = settings();
  for (std::size_t k = 0; k < all.size(); ++k)
    if (all[k].combo == combo) return lists_[k];
  return nullptr;
}

void SettingsPage::chosen(int combo, int i) {
  const Setting* s = setting_by_combo(combo);
  if (!s || i < 0 || i >= static_cast<int>(s->entries.size())) return;
  // The step is named after the list's label, without its colon: "уровень шумоподавителя".
  QString label = QString::fromUtf8(s->label).remove(QLatin1Char(':')).trimmed();
  if (!label.isEmpty()) label[0] = label[0].toLower();
  set_.edit(label, [&](Blok& b) { store_setting(b, *s, i); });
}

void SettingsPage::refresh() {
  const auto& all = settings();
  for (std::size_t k = 0; k < lists_.size(); ++k) {
    QComboBox* list = lists_[k];
    const QSignalBlocker quiet(list);
    const auto index = setting_index(set_.blok(), all[k]);
    list->setCurrentIndex(index && *index >= 0 && *index < list->count() ? *index : -1);
  }
}

void SettingsPage::TabSheet2Show() { GroupBox201->setFocus(); }

}  // namespace tirel
