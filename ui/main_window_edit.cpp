// The "Правка" menu: undo and redo of every change the user makes to the blok, copying a channel
// onto another, the commands on several channels and the compare view.
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QCheckBox>
#include <QFileInfo>
#include <QTableView>

#include "blok/layout.h"
#include "files/param_file.h"
#include "ui/bulk_edits.h"
#include "ui/compare_view.h"
#include "ui/file_path.h"
#include "prompt/prompter.h"
#include "ui/main_window.h"
#include "ui/menu_keys.h"
#include "ui/qs.h"
#include "ui/texts.h"

using tirel::qs;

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
  if (isEnabled() && row >= 0 && row < tirel::kChannelCount) lists_->copy_channel(row + 1);
}

void TForm1::PasteChannelClick() {
  const int row = StringGrid101->currentIndex().row();
  if (isEnabled() && row >= 0 && row < tirel::kChannelCount) lists_->paste_channel(row + 1);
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

void TForm1::CompareRadioClick() {
  if (!radio_commands_ || !compare_) return;
  if (const std::optional<tirel::Blok> radio = radio_commands_->read_for_compare())
    compare_->compare_with(*radio, qs(tirel::text::kCompareWithRadio));
}

void TForm1::TakeValueClick() {
  if (isEnabled() && compare_) compare_->take_values();
}

void TForm1::ClearMarksClick() {
  if (compare_) compare_->clear();
}
