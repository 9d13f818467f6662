// The workshop's commands: the checks of the set before it goes out, the series of radios and the
// exchange journal.
#include <QLocale>
#include <QStringList>
#include <utility>

#include "blok/lint.h"
#include "files/journal.h"
#include "prompt/prompter.h"
#include "ui/file_path.h"
#include "ui/journal_dialog.h"
#include "ui/main_window.h"
#include "ui/qs.h"
#include "ui/radio_link.h"
#include "ui/series_dialog.h"
#include "ui/texts.h"

using tirel::qs;

namespace {

QString findings_text(const std::vector<tirel::Finding>& found) {
  QStringList lines;
  for (const tirel::Finding& f : found) lines << qs(f.text);
  return lines.join(QLatin1Char('\r'));
}

}  // namespace

bool TForm1::set_may_go_out() {
  const std::vector<tirel::Finding> found = tirel::lint_set(set_.blok());
  if (found.empty()) return true;
  return tirel::prompter().question_default_no(this, qs(tirel::text::kLintCaption),
                                               qs(tirel::text::kLintAsk).arg(findings_text(found))) ==
         QMessageBox::Yes;
}

void TForm1::LintClick() {
  const std::vector<tirel::Finding> found = tirel::lint_set(set_.blok());
  tirel::prompter().message(this, found.empty() ? QMessageBox::Information : QMessageBox::Warning,
                            qs(tirel::text::kLintCaption),
                            found.empty() ? qs(tirel::text::kLintClean)
                                          : qs(tirel::text::kLintFound).arg(findings_text(found)),
                            QMessageBox::Ok);
}

void TForm1::SeriesClick() {
  if (!radio_ || !set_may_go_out()) return;
  back_up(false);
  tirel::run_series(this, *radio_, set_.blok(), QLocale().decimalPoint().toStdString(),
                    std::exchange(last_backup_, {}));
}

void TForm1::JournalClick() {
  tirel::JournalDialog dialog(tirel::to_path(save_folder()) / tirel::kJournalName, this);
  dialog.exec();
}
