#include "ui/radio_commands.h"

#include <QDir>
#include <QLocale>
#include <QStringList>
#include <utility>
#include <vector>

#include "blok/lint.h"
#include "files/backup.h"
#include "files/path_text.h"
#include "link/texts.h"
#include "link/verify.h"
#include "prompt/prompter.h"
#include "ui/file_path.h"
#include "ui/listed_lines.h"
#include "ui/param_set.h"
#include "ui/qs.h"
#include "ui/radio_link.h"
#include "ui/series_dialog.h"
#include "ui/texts.h"

namespace tirel {
namespace {

QString findings_text(const std::vector<Finding>& found) {
  QStringList lines;
  for (const Finding& f : found) lines << qs(f.text);
  return lines.join(QLatin1Char('\r'));
}

}  // namespace

bool set_may_go_out(QWidget* parent, const Blok& b) {
  const std::vector<Finding> found = lint_set(b);
  if (found.empty()) return true;
  return prompter().question_default_no(parent, qs(text::kLintCaption),
                                        qs(text::kLintAsk).arg(findings_text(found))) == QMessageBox::Yes;
}

void show_set_findings(QWidget* parent, const Blok& b) {
  const std::vector<Finding> found = lint_set(b);
  prompter().message(parent, found.empty() ? QMessageBox::Information : QMessageBox::Warning, qs(text::kLintCaption),
                     found.empty() ? qs(text::kLintClean) : qs(text::kLintFound).arg(findings_text(found)),
                     QMessageBox::Ok);
}

void RadioCommands::read() {
  radio_.read([this](const ReadBuffer& rb) {
    // One step, shown before the user is told the read worked.
    set_.edit(qs(text::kStepRead), [&](Blok& b) {
      take_read(rb, b);
      // The radio's set is no longer the file that was open: Save must ask for a name.
      set_.rename({QString(), SetName::Origin::radio});
      set_.take_band(answered_band(rb).value_or(set_.remembered_band()));
    });
    // The copy is on disk before the user is told the read worked.
    back_up(true);
  });
}

void RadioCommands::write() {
  if (!set_may_go_out(window_.parent, set_.blok())) return;
  back_up(false);
  radio_.write(set_.blok());
}

void RadioCommands::write_verify() {
  if (!set_may_go_out(window_.parent, set_.blok())) return;
  back_up(false);
  // The write's failures are told by the write; its success is the first line of the verdict.
  if (radio_.write(set_.blok(), false)) check(link_text::kWriteDone.body_text());
}

void RadioCommands::series() {
  if (!set_may_go_out(window_.parent, set_.blok())) return;
  back_up(false);
  run_series(window_.parent, radio_, set_.blok(), QLocale().decimalPoint().toStdString(), take_last_backup());
}

// A read into a scratch buffer, as the check makes it: the set on screen stays as it is.
std::optional<Blok> RadioCommands::read_for_compare() {
  std::optional<Blok> radio;
  radio_.read_for_check([&](const ReadBuffer& rb) {
    radio = radio_set(rb, set_.blok());
    return verify_read(rb, set_.blok(), ".").identical();  // the journal's done or differs
  });
  return radio;
}

std::string RadioCommands::take_last_backup() { return std::exchange(last_backup_, {}); }

void RadioCommands::back_up(bool after_read) {
  const BackupResult r =
      save_backup(to_path(window_.backup_folder), set_.blok(), after_read ? BackupKind::read : BackupKind::write);
  if (r.ok) last_backup_ = path_text(r.path);
  if (r.ok || backup_warned_) return;
  backup_warned_ = true;
  prompter().message(window_.parent, QMessageBox::Warning, qs(text::kBackupCaption),
                     qs(text::kBackupFailed).arg(QDir::toNativeSeparators(window_.backup_folder), qs(r.error)),
                     QMessageBox::Ok);
}

void RadioCommands::check(const QString& first_line) {
  std::vector<std::string> report;
  bool matches = false;
  const std::string sep = QLocale().decimalPoint().toStdString();
  const bool read = radio_.read_for_check([&](const ReadBuffer& rb) {
    const RadioCheck c = verify_read(rb, set_.blok(), sep);
    matches = c.identical();
    report = verify_report(c, kMaxListedLines);
    return matches;
  });
  if (!read) return;
  QStringList lines;
  if (!first_line.isEmpty()) lines << first_line;
  for (const std::string& line : report) lines << qs(line);
  prompter().message(window_.parent, matches ? QMessageBox::Information : QMessageBox::Warning,
                     qs(link_text::kVerifyCaption), lines.join(QLatin1Char('\r')), QMessageBox::Ok);
}

}  // namespace tirel
