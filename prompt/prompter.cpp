/*
 * Routes every message box and file dialog through a replaceable prompter. By default the prompter
 * shows real modal dialogs; a test can install its own. Dialogs asked for without a parent are
 * owned by the window registered as owner. Message texts are cut by `bounded_text` before they are
 * shown.
 */
#include "prompt/prompter.h"

#include <QFileDialog>
#include <QPointer>

namespace tirel {
namespace {

// A guarded pointer: when the owner window is destroyed it reads as null, and dialogs then open
// without an owner.
QPointer<QWidget> g_owner;

QWidget* owner_or(QWidget* parent) { return parent ? parent : owner_window(); }

// The real dialogs, used whenever no test prompter is installed.
class DialogPrompter final : public Prompter {
 public:
  QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                      const QString& text, QMessageBox::StandardButtons buttons) override {
    QMessageBox box(icon, caption, bounded_text(text), buttons, owner_or(parent));
    // A box must answer even while its owner is locked for a radio exchange.
    box.setEnabled(true);
    return static_cast<QMessageBox::StandardButton>(box.exec());
  }

  QMessageBox::StandardButton question_default_no(QWidget* parent, const QString& caption,
                                                  const QString& text) override {
    QMessageBox box(QMessageBox::Warning, caption, bounded_text(text), QMessageBox::Yes | QMessageBox::No,
                    owner_or(parent));
    // Both Enter and Escape answer No, so only an explicit Yes goes on.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return static_cast<QMessageBox::StandardButton>(box.exec());
  }

  QString open_file_name(QWidget* parent, const QString& dir, const QString& filter) override {
    QFileDialog dialog(owner_or(parent), QString(), dir, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Lets the user type a name whether or not such a file exists.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
  }

  QString save_file_name(QWidget* parent, const QString& dir, const QString& filter,
                         const QString& default_suffix) override {
    QFileDialog dialog(owner_or(parent), QString(), dir, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(default_suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
  }

  QString save_file_name_of_kind(QWidget* parent, const QString& dir, const QString& filters,
                                 const QString& default_suffix, QString& chosen) override {
    QFileDialog dialog(owner_or(parent), QString(), dir, filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(default_suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    // `chosen` is set only when the user accepts; on cancel it keeps its old value.
    chosen = dialog.selectedNameFilter();
    return dialog.selectedFiles().first();
  }
};

DialogPrompter g_dialogs;
Prompter* g_current = nullptr;

constexpr qsizetype kMaxWord = 120;
constexpr qsizetype kMaxLine = 1000;

// Keeps the beginning and end around one ellipsis. For max 120, keep is 59 and the result is 59 +
// 1 + 59 = 119 characters, so it never exceeds `max`.
QString elided(const QString& s, qsizetype max) {
  if (s.size() <= max) return s;
  const qsizetype keep = (max - 1) / 2;
  return s.left(keep) + QChar(0x2026) + s.right(keep);
}

}  // namespace

QString bounded_text(const QString& text) {
  QString normal = text;
  // A carriage return is turned into a line break before the split.
  normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QStringList lines = normal.split(QLatin1Char('\n'));
  for (QString& line : lines) {
    // Words are split only at spaces, so a tab does not break a long run.
    QStringList words = line.split(QLatin1Char(' '));
    for (QString& w : words) w = elided(w, kMaxWord);
    // Long words are shortened first, then the whole line, so a line of many long paths is limited
    // twice.
    line = elided(words.join(QLatin1Char(' ')), kMaxLine);
  }
  return lines.join(QLatin1Char('\n'));
}

QMessageBox::StandardButton Prompter::question_default_no(QWidget* parent, const QString& caption,
                                                         const QString& text) {
  // Without an override there is no default button or Escape answer, only the two buttons.
  return message(parent, QMessageBox::Warning, caption, text, QMessageBox::Yes | QMessageBox::No);
}

QString Prompter::save_file_name_of_kind(QWidget* parent, const QString& dir, const QString& filters,
                                         const QString& default_suffix, QString& chosen) {
  // Offers only the first filter: "PDF (*.pdf);;Text (*.txt)" gives "PDF (*.pdf)". `chosen` is set
  // before the dialog runs, so it holds that filter even if the user cancels.
  chosen = filters.section(QStringLiteral(";;"), 0, 0);
  return save_file_name(parent, dir, chosen, default_suffix);
}

void set_owner_window(QWidget* w) { g_owner = w; }
QWidget* owner_window() { return g_owner.data(); }

// A null installed prompter falls back to the real dialogs.
Prompter& prompter() { return g_current ? *g_current : g_dialogs; }
void set_prompter(Prompter* p) { g_current = p; }

}  // namespace tirel
