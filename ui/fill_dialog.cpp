/*
 * Builds a fixed-size dialog that turns a column choice and start, step and offset texts into a
 * FillPlan. ask sets the channel line, keeps the caller's check and runs the dialog modally. The
 * Да button goes through accept_if_good, which reads the texts and either shows a warning while
 * the dialog stays open or stores the plan and accepts. A plan is stored only when every text it
 * needs reads and the check returns no refusal. ask resets none of the fields, so the texts typed
 * before are there again on the next call.
 */
#include "ui/fill_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "blok/bulk_edit.h"
#include "prompt/prompter.h"
#include "ui/dialog_place.h"
#include "ui/qs.h"
#include "ui/texts.h"

namespace tirel {

FillDialog::FillDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      rx_button(new QRadioButton(qs(text::kFillRx), this)),
      tx_button(new QRadioButton(qs(text::kFillTx), this)),
      both_button(new QRadioButton(qs(text::kFillBoth), this)),
      start_edit(new QLineEdit(this)),
      step_edit(new QLineEdit(QStringLiteral("12,5"), this)),
      offset_edit(new QLineEdit(QStringLiteral("0"), this)),
      yes_button(new QPushButton(qs(text::kYes), this)),
      no_button(new QPushButton(qs(text::kNo), this)),
      channels_label_(new QLabel(this)) {
  setObjectName(QStringLiteral("FillDialog"));
  setWindowTitle(qs(text::kFillCaption));
  setFont(dialog_font());
  rx_button->setObjectName(QStringLiteral("FillRx"));
  tx_button->setObjectName(QStringLiteral("FillTx"));
  both_button->setObjectName(QStringLiteral("FillBoth"));
  start_edit->setObjectName(QStringLiteral("FillStart"));
  step_edit->setObjectName(QStringLiteral("FillStep"));
  offset_edit->setObjectName(QStringLiteral("FillOffset"));
  // Receive is the starting column, and with it the offset field is disabled once follow_column
  // runs.
  rx_button->setChecked(true);

  auto* columns = new QHBoxLayout;
  columns->addWidget(rx_button);
  columns->addWidget(tx_button);
  columns->addWidget(both_button);
  auto* form = new QFormLayout;
  form->addRow(qs(text::kFillColumn), columns);
  form->addRow(qs(text::kFillStart), start_edit);
  form->addRow(qs(text::kFillStep), step_edit);
  form->addRow(qs(text::kFillOffset), offset_edit);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(yes_button);
  buttons->addWidget(no_button);
  auto* all = new QVBoxLayout(this);
  all->addWidget(channels_label_);
  all->addLayout(form);
  all->addLayout(buttons);
  // Together with the fixed-size window hint, this keeps the dialog at its laid-out size.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  yes_button->setDefault(true);
  connect(yes_button, &QPushButton::clicked, this, &FillDialog::accept_if_good);
  connect(no_button, &QPushButton::clicked, this, &QDialog::reject);
  // Each toggle of any of the three buttons re-enables or disables the offset field; only the
  // both-columns choice uses an offset.
  for (QRadioButton* b : {rx_button, tx_button, both_button})
    connect(b, &QRadioButton::toggled, this, &FillDialog::follow_column);
  // The first call sets the offset field for the starting choice, because setChecked ran before
  // the connections existed.
  follow_column();
}

void FillDialog::follow_column() { offset_edit->setEnabled(both_button->isChecked()); }

std::optional<FillPlan> FillDialog::ask(const std::vector<int>& channels,
                                        const std::function<std::optional<QString>(const FillPlan&)>& check) {
  channels_label_->setText(qs(text::kFillChannels).arg(qs(channel_list_text(channels))));
  check_ = check;
  // Cleared so that Нет, Escape or closing the window after an earlier accepted plan returns none,
  // not the old plan.
  plan_.reset();
  centre_on_parent(this);
  start_edit->setFocus();
  start_edit->selectAll();
  exec();
  // The check is dropped once exec returns, so it is not kept past this call.
  check_ = nullptr;
  return plan_;
}

void FillDialog::accept_if_good() {
  const auto refuse = [this](const QString& why) {
    prompter().message(this, QMessageBox::Warning, qs(text::kInputErrorCaption), why, QMessageBox::Ok);
  };
  // Start and offset are read as megahertz and the step as kilohertz; a start of zero or below is
  // refused, but the step's sign is not checked here.
  const auto start = parse_amount(start_edit->text().trimmed().toStdString(), kMhz);
  if (!start || *start <= 0) return refuse(qs(text::kFillBadStart));
  const auto step = parse_amount(step_edit->text().trimmed().toStdString(), kKhz);
  if (!step) return refuse(qs(text::kFillBadStep));
  FillPlan plan;
  plan.step_hz = *step;
  // Transmit fills only tx_start_hz; receive fills rx_start_hz; both also needs a readable offset,
  // and only then is the offset text read at all.
  if (tx_button->isChecked()) {
    plan.tx_start_hz = *start;
  } else {
    plan.rx_start_hz = *start;
    if (both_button->isChecked()) {
      const auto offset = parse_amount(offset_edit->text().trimmed().toStdString(), kMhz);
      if (!offset) return refuse(qs(text::kFillBadOffset));
      plan.tx_offset_hz = *offset;
    }
  }
  // An empty check accepts every plan whose texts read.
  if (check_) {
    if (const auto refused = check_(plan)) return refuse(*refused);
  }
  // plan_ is set before accept so that ask, returning after exec, hands it back.
  plan_ = plan;
  accept();
}

}  // namespace tirel
