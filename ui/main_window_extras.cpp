// Commands beyond the original set: checking the radio against the window's set, backups of
// what went into or came out of a radio, and the channel table in and out of CSV.
#include <QDir>
#include <QLocale>
#include <QStringList>

#include "blok/layout.h"
#include "files/backup.h"
#include "files/channel_formats.h"
#include "files/csv.h"
#include "files/path_text.h"
#include "link/texts.h"
#include "link/verify.h"
#include "prompt/prompter.h"
#include "ui/file_path.h"
#include "ui/listed_lines.h"
#include "ui/main_window.h"
#include "ui/qs.h"
#include "ui/radio_link.h"
#include "ui/texts.h"

using tirel::qs;

namespace {

void warn(QWidget* parent, const char* caption, const QString& text) {
  tirel::prompter().message(parent, QMessageBox::Warning, qs(caption), text, QMessageBox::Ok);
}

}  // namespace

void TForm1::back_up(bool after_read) {
  const tirel::BackupResult r = tirel::save_backup(tirel::to_path(backup_folder()), set_.blok(),
                                                   after_read ? tirel::BackupKind::read : tirel::BackupKind::write);
  if (r.ok) last_backup_ = tirel::path_text(r.path);
  if (r.ok || backup_warned_) return;
  backup_warned_ = true;
  warn(this, tirel::text::kBackupCaption,
       qs(tirel::text::kBackupFailed).arg(QDir::toNativeSeparators(backup_folder()), qs(r.error)));
}

void TForm1::VerifyClick() {
  if (radio_) check_radio({});
}

void TForm1::WriteVerifyClick() {
  if (!radio_ || !set_may_go_out()) return;
  back_up(false);
  // The write's failures are told by the write; its success is the first line of the verdict.
  if (radio_->write(set_.blok(), false)) check_radio(tirel::link_text::kWriteDone.body_text());
}

void TForm1::check_radio(const QString& first_line) {
  std::vector<std::string> report;
  bool matches = false;
  const std::string sep = QLocale().decimalPoint().toStdString();
  const bool read = radio_->read_for_check([&](const tirel::ReadBuffer& rb) {
    const tirel::RadioCheck c = tirel::verify_read(rb, set_.blok(), sep);
    matches = c.identical();
    report = tirel::verify_report(c, tirel::kMaxListedLines);
    return matches;
  });
  if (!read) return;
  QStringList lines;
  if (!first_line.isEmpty()) lines << first_line;
  for (const std::string& line : report) lines << qs(line);
  tirel::prompter().message(this, matches ? QMessageBox::Information : QMessageBox::Warning,
                            qs(tirel::link_text::kVerifyCaption), lines.join(QLatin1Char('\r')), QMessageBox::Ok);
}

void TForm1::CsvExportClick() {
  QStringList filters;
  for (const tirel::ChannelListFormat& f : tirel::channel_list_formats())
    if (f.filter && f.write) filters << qs(f.filter);
  QString kind;
  const QString name = tirel::prompter().save_file_name_of_kind(this, save_folder(), filters.join(QStringLiteral(";;")),
                                                                qs(tirel::text::kCsvSuffix), kind);
  if (name.isEmpty()) return;
  const tirel::ListExport e = tirel::format_with_filter(kind.toStdString()).write(set_.blok());
  const tirel::FileResult r = tirel::save_csv_file(tirel::to_path(name), e.text);
  if (!r.ok)
    return warn(this, tirel::text::kCsvExportCaption,
                qs(tirel::text::kCsvExportFailed).arg(QDir::toNativeSeparators(name), qs(r.error)));
  // Values the format has no form for were left out of the file: the user is told which.
  if (!e.notes.empty())
    warn(this, tirel::text::kCsvExportCaption,
         qs(tirel::text::kChirpExportNotes).arg(QDir::toNativeSeparators(name), tirel::listed_lines(e.notes)));
}

void TForm1::CsvImportClick() {
  const QString name = tirel::prompter().open_file_name(this, save_folder(), qs(tirel::format_named("CSV").filter));
  if (name.isEmpty()) return;
  std::string text;
  if (const tirel::FileResult r = tirel::load_csv_file(tirel::to_path(name), text); !r.ok) {
    warn(this, tirel::text::kCsvImportCaption,
         qs(tirel::text::kCsvOpenFailed).arg(QDir::toNativeSeparators(name), qs(r.error)));
    return;
  }
  const tirel::ChannelListFormat& format = tirel::file_format(text);
  if (format.chooses_rows) return chirp_import(name, text);
  const tirel::ListImport imported = tirel::import_file(format, text, set_.blok());
  if (!imported.ok) {
    warn(this, tirel::text::kCsvImportCaption,
         qs(tirel::text::kCsvImportFailed)
             .arg(QDir::toNativeSeparators(name), qs(tirel::csv_encoding_text(imported)),
                  tirel::listed_problems(imported.errors)));
    return;
  }
  const int old_band = tirel::band_code(set_.blok());
  set_.edit(qs(tirel::text::kStepCsvImport), [&](tirel::Blok& b) {
    b = imported.blok;
    if (tirel::band_code(b) != old_band) set_.take_band(tirel::band_code(b));
  });
  // A file that was not UTF-8 was read in the spreadsheet's own encoding: the user is told so.
  if (imported.encoding != tirel::csv::Encoding::utf8)
    tirel::prompter().message(this, QMessageBox::Information, qs(tirel::text::kCsvImportCaption),
                              qs(tirel::csv_encoding_text(imported)), QMessageBox::Ok);
}
