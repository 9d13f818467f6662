// The "Правка" menu: undo and redo of every change the user makes to the blok, and copying a
// channel onto another, also through the system clipboard as a row of the CSV table.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QCheckBox>
#include <QFileInfo>
#include <QTableView>

#include "blok/layout.h"
#include "files/channel_formats.h"
#include "files/channel_paste.h"
#include "files/csv.h"
#include "files/param_file.h"
#include "link/verify.h"
#include "ui/bulk_edits.h"
#include "ui/compare_view.h"
#include "ui/file_path.h"
#include "ui/radio_link.h"
#include "prompt/prompter.h"
#include "ui/main_window.h"
#include "ui/listed_lines.h"
#include "ui/menu_keys.h"
#include "ui/qs.h"
#include "ui/texts.h"

using tirel::qs;

namespace {

// Our own copy may come back from the clipboard with other line ends.
QString without_cr(QString s) { return s.remove(QLatin1Char('\r')); }

}  // namespace

// As an opened file is shown: the band list and its limits follow the band code. A read or a
// change of band undone gives the set back its file name, redone takes it away again.
void TForm1::UndoClick() {
  if (isEnabled()) set_.undo();  // not while a radio exchange is running
}

void TForm1::RedoClick() {
  if (isEnabled()) set_.redo();
}

void TForm1::CopyChannelClick() {
  const int row = StringGrid101->currentIndex().row();
  if (!isEnabled() || row < 0 || row >= tirel::kChannelCount) return;
  const int n = row + 1;
  const QString text = QString::fromStdString(tirel::export_csv_channel(set_.blok(), n));
  copied_ = CopiedChannel{tirel::channel_data(set_.blok(), n), tirel::band_code(set_.blok()), text};
  QApplication::clipboard()->setText(text);
}

// The clipboard's text wins unless it is what our own copy put there: then the channel's bytes
// go in as they were, raw values included. A channel from a set of another band is entered
// from its text, so that its frequencies are checked against this band.
void TForm1::PasteChannelClick() {
  const int row = StringGrid101->currentIndex().row();
  if (!isEnabled() || row < 0 || row >= tirel::kChannelCount) return;
  const int n = row + 1;
  const QString clip = QApplication::clipboard()->text();
  const bool own = copied_ && (clip.isEmpty() || without_cr(clip) == without_cr(copied_->text));
  if (own && copied_->band == tirel::band_code(set_.blok())) {
    set_.edit(qs(tirel::text::kStepPaste).arg(n), [&](tirel::Blok& b) { tirel::set_channel_data(b, n, copied_->data); });
    return;
  }
  const QString text = own ? copied_->text : clip;
  if (text.trimmed().isEmpty()) {
    tirel::prompter().message(this, QMessageBox::Information, qs(tirel::text::kPasteCaption),
                              qs(tirel::text::kPasteEmpty), QMessageBox::Ok);
    return;
  }
  const tirel::ListImport pasted = tirel::paste_rows(text.toStdString(), set_.blok(), n);
  if (!pasted.ok) {
    tirel::prompter().message(this, QMessageBox::Warning, qs(tirel::text::kPasteCaption),
                              qs(tirel::text::kPasteFailed).arg(tirel::listed_problems(pasted.errors)), QMessageBox::Ok);
    return;
  }
  const QString label = pasted.channels == 1 ? qs(tirel::text::kStepPaste).arg(n)
                                             : qs(tirel::text::kStepPasteMany).arg(n).arg(n + pasted.channels - 1);
  set_.edit(label, [&](tirel::Blok& b) { b = pasted.blok; });
}

void TForm1::build_selection_commands() {
  const tirel::SetAccess set{
      [this]() -> const tirel::Blok& { return set_.blok(); },
      [this](const QString& label, const std::function<void(tirel::Blok&)>& change) { set_.edit(label, change); },
      [this] { return set_.band_limits(); },
  };
  bulk_ = new tirel::BulkEdits(this, StringGrid101, set, *Form3, *Form4);
  compare_ = new tirel::CompareView(this, StringGrid101, set, [this](const tirel::DiffPlace& p) -> QWidget* {
    using Kind = tirel::DiffPlace::Kind;
    if (p.kind == Kind::band) return ComboBox1;
    if (p.kind == Kind::setting) return setting_list(p.combo);
    if (p.column == tirel::ColumnId::channel_off) return channel_off_box(p.channel);
    if (p.column == tirel::ColumnId::tx_inhibit) return tx_inhibit_box(p.channel);
    return nullptr;
  });
  channels_->show_marks_of([this](int n, tirel::ColumnId id) { return compare_->cell_tip(n, id); });
  connect(compare_, &tirel::CompareView::marks_changed, channels_, &tirel::ChannelTableModel::marks_changed);
  connect(compare_, &tirel::CompareView::active_changed, this, [this] { refresh_edit_items(); });
}

void TForm1::FillClick() {
  if (isEnabled() && bulk_) bulk_->fill();
}

void TForm1::TxFrqFollowsClick() {
  if (isEnabled() && bulk_) bulk_->tx_frequency_follows();
}

void TForm1::TxToneFollowsClick() {
  if (isEnabled() && bulk_) bulk_->tx_tone_follows();
}

void TForm1::CompareFileClick() {
  if (!isEnabled() || !compare_) return;
  const QString name = tirel::prompter().open_file_name(this, save_folder(), qs(tirel::text::kFileFilter));
  if (name.isEmpty()) return;
  tirel::Blok other{};
  const tirel::FileResult r = tirel::load_param_file(tirel::to_path(name), other);
  if (!r.ok) {
    tirel::prompter().message(this, QMessageBox::Warning, qs(tirel::text::kCompareCaption),
                              qs(tirel::text::kCompareOpenFailed).arg(qs(r.error)), QMessageBox::Ok);
    return;
  }
  compare_->compare_with(other, qs(tirel::text::kCompareWithFile).arg(QFileInfo(name).fileName()));
}

// A read into a scratch buffer, as the check makes it: the set on screen stays as it is.
void TForm1::CompareRadioClick() {
  if (!radio_ || !compare_) return;
  std::optional<tirel::Blok> radio;
  radio_->read_for_check([&](const tirel::ReadBuffer& rb) {
    radio = tirel::radio_set(rb, set_.blok());
    return tirel::verify_read(rb, set_.blok(), ".").identical();  // the journal's done or differs
  });
  if (radio) compare_->compare_with(*radio, qs(tirel::text::kCompareWithRadio));
}

void TForm1::TakeValueClick() {
  if (isEnabled() && compare_) compare_->take_values();
}

void TForm1::ClearMarksClick() {
  if (compare_) compare_->clear();
}
