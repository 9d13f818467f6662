#include "ui/list_commands.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QStringList>

#include "blok/layout.h"
#include "files/channel_formats.h"
#include "files/channel_paste.h"
#include "files/chirp_csv.h"
#include "files/csv.h"
#include "prompt/prompter.h"
#include "ui/chirp_rows_dialog.h"
#include "ui/file_path.h"
#include "ui/listed_lines.h"
#include "ui/param_set.h"
#include "ui/qs.h"
#include "ui/texts.h"

namespace tirel {
namespace {

void warn(QWidget* parent, const char* caption, const QString& text) {
  prompter().message(parent, QMessageBox::Warning, qs(caption), text, QMessageBox::Ok);
}

// Our own copy may come back from the clipboard with other line ends.
QString without_cr(QString s) { return s.remove(QLatin1Char('\r')); }

}  // namespace

void ListCommands::export_list() {
  QStringList filters;
  for (const ChannelListFormat& f : channel_list_formats())
    if (f.filter && f.write) filters << qs(f.filter);
  QString kind;
  const QString name = prompter().save_file_name_of_kind(window_.parent, window_.save_folder,
                                                         filters.join(QStringLiteral(";;")), qs(text::kCsvSuffix), kind);
  if (name.isEmpty()) return;
  const ListExport e = format_with_filter(kind.toStdString()).write(set_.blok());
  const FileResult r = save_csv_file(to_path(name), e.text);
  if (!r.ok)
    return warn(window_.parent, text::kCsvExportCaption,
                qs(text::kCsvExportFailed).arg(QDir::toNativeSeparators(name), qs(r.error)));
  // Values the format has no form for were left out of the file: the user is told which.
  if (!e.notes.empty())
    warn(window_.parent, text::kCsvExportCaption,
         qs(text::kChirpExportNotes).arg(QDir::toNativeSeparators(name), listed_lines(e.notes)));
}

void ListCommands::import_list() {
  const QString name = prompter().open_file_name(window_.parent, window_.save_folder, qs(format_named("CSV").filter));
  if (name.isEmpty()) return;
  std::string content;
  if (const FileResult r = load_csv_file(to_path(name), content); !r.ok) {
    warn(window_.parent, text::kCsvImportCaption,
         qs(text::kCsvOpenFailed).arg(QDir::toNativeSeparators(name), qs(r.error)));
    return;
  }
  const ChannelListFormat& format = file_format(content);
  if (format.chooses_rows) return chirp_import(name, content);
  const ListImport imported = import_file(format, content, set_.blok());
  if (!imported.ok) {
    warn(window_.parent, text::kCsvImportCaption,
         qs(text::kCsvImportFailed)
             .arg(QDir::toNativeSeparators(name), qs(csv_encoding_text(imported)), listed_problems(imported.errors)));
    return;
  }
  const int old_band = band_code(set_.blok());
  set_.edit(qs(text::kStepCsvImport), [&](Blok& b) {
    b = imported.blok;
    if (band_code(b) != old_band) set_.take_band(band_code(b));
  });
  // A file that was not UTF-8 was read in the spreadsheet's own encoding: the user is told so.
  if (imported.encoding != csv::Encoding::utf8)
    prompter().message(window_.parent, QMessageBox::Information, qs(text::kCsvImportCaption),
                       qs(csv_encoding_text(imported)), QMessageBox::Ok);
}

void ListCommands::chirp_import(const QString& name, const std::string& content) {
  const chirp::List list = chirp::read_list(content, set_.blok());
  if (!list.error.empty()) {
    warn(window_.parent, text::kCsvImportCaption,
         qs(text::kChirpImportFailed).arg(QDir::toNativeSeparators(name), qs(list.error)));
    return;
  }
  ChirpRowsDialog dialog(list, name, window_.parent);
  if (dialog.exec() != QDialog::Accepted) return;
  // The whole new set is made first and then put in place at once.
  const ListImport applied = chirp::apply_rows(set_.blok(), list, dialog.chosen(), dialog.first_channel());
  if (!applied.ok) {
    warn(window_.parent, text::kCsvImportCaption,
         qs(text::kChirpImportFailed).arg(QDir::toNativeSeparators(name), listed_problems(applied.errors)));
    return;
  }
  set_.edit(qs(text::kStepCsvImport), [&](Blok& b) { b = applied.blok; });
}

void ListCommands::copy_channel(int n) {
  const QString row = QString::fromStdString(export_csv_channel(set_.blok(), n));
  copied_ = CopiedChannel{channel_data(set_.blok(), n), band_code(set_.blok()), row};
  QApplication::clipboard()->setText(row);
}

// The clipboard's text wins unless it is what our own copy put there: then the channel's bytes
// go in as they were, raw values included. A channel from a set of another band is entered
// from its text, so that its frequencies are checked against this band.
void ListCommands::paste_channel(int n) {
  const QString clip = QApplication::clipboard()->text();
  const bool own = copied_ && (clip.isEmpty() || without_cr(clip) == without_cr(copied_->text));
  if (own && copied_->band == band_code(set_.blok())) {
    set_.edit(qs(text::kStepPaste).arg(n), [&](Blok& b) { set_channel_data(b, n, copied_->data); });
    return;
  }
  const QString rows = own ? copied_->text : clip;
  if (rows.trimmed().isEmpty()) {
    prompter().message(window_.parent, QMessageBox::Information, qs(text::kPasteCaption), qs(text::kPasteEmpty),
                       QMessageBox::Ok);
    return;
  }
  const ListImport pasted = paste_rows(rows.toStdString(), set_.blok(), n);
  if (!pasted.ok) {
    warn(window_.parent, text::kPasteCaption, qs(text::kPasteFailed).arg(listed_problems(pasted.errors)));
    return;
  }
  const QString label = pasted.channels == 1 ? qs(text::kStepPaste).arg(n)
                                             : qs(text::kStepPasteMany).arg(n).arg(n + pasted.channels - 1);
  set_.edit(label, [&](Blok& b) { b = pasted.blok; });
}

}  // namespace tirel
