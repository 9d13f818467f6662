/*
 * Shows a modal box that calls write_one_ for one radio each time Записать or Enter is pressed,
 * passing the typed label. It counts the attempts and the radios that took the set, and shows the
 * last outcome. busy_ is set for the length of that call: it blocks a second start, and reject
 * ignores Escape and the close button while it is set. run_series builds write_one_ around
 * RadioLink::series_step and verify_read, and turns each step into one line of text.
 */
#include "ui/series_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "link/texts.h"
#include "link/verify.h"
#include "ui/listed_lines.h"
#include <QStringList>
#include "ui/qs.h"
#include "ui/radio_link.h"
#include "ui/texts.h"

namespace tirel {

SeriesDialog::SeriesDialog(WriteOne write_one, QWidget* parent) : QDialog(parent), write_one_(std::move(write_one)) {
  setWindowTitle(qs(text::kSeriesCaption));
  setModal(true);
  auto* column = new QVBoxLayout(this);
  count_ = new QLabel(this);
  last_ = new QLabel(this);
  last_->setWordWrap(true);
  last_->setMinimumWidth(420);
  next_ = new QLabel(qs(text::kSeriesNext), this);
  auto* label_row = new QHBoxLayout;
  auto* label_caption = new QLabel(qs(text::kSeriesLabel), this);
  label_ = new QLineEdit(this);
  label_caption->setBuddy(label_);
  label_row->addWidget(label_caption);
  label_row->addWidget(label_);
  auto* buttons = new QHBoxLayout;
  write_ = new QPushButton(qs(text::kSeriesWriteButton), this);
  end_ = new QPushButton(qs(text::kSeriesEndButton), this);
  // Enter anywhere in the box, also in the label field after a barcode scanner typed it, writes.
  write_->setDefault(true);
  // With autoDefault off, End never becomes the default button when it gets the focus, so Enter
  // keeps starting a write.
  end_->setAutoDefault(false);
  buttons->addStretch();
  buttons->addWidget(write_);
  buttons->addWidget(end_);
  column->addWidget(count_);
  column->addWidget(last_);
  column->addWidget(next_);
  column->addLayout(label_row);
  column->addLayout(buttons);
  connect(write_, &QPushButton::clicked, this, &SeriesDialog::next_radio);
  connect(end_, &QPushButton::clicked, this, &SeriesDialog::reject);
  show_state({});
  label_->setFocus();
}

void SeriesDialog::reject() {
  if (!busy_) QDialog::reject();
}

void SeriesDialog::next_radio() {
  if (busy_) return;
  busy_ = true;
  // While the radio is written the box only shows: a second Enter must not start another.
  write_->setEnabled(false);
  end_->setEnabled(false);
  label_->setEnabled(false);
  next_->setText(qs(text::kSeriesBusy));
  const QString label = label_->text().trimmed();
  // The call returns only once the radio has been written and checked. radios_ counts every
  // attempt and took_ counts only successes.
  const auto [took, how] = write_one_(label);
  ++radios_;
  if (took) ++took_;
  // For example, the third radio with the label 42 is shown as "Радиостанция 3 (метка «42»)".
  const QString who = label.isEmpty() ? qs(text::kSeriesRadio).arg(radios_)
                                      : qs(text::kSeriesLabelledRadio).arg(radios_).arg(label);
  busy_ = false;
  write_->setEnabled(true);
  end_->setEnabled(true);
  label_->setEnabled(true);
  // The field is emptied and takes the focus again, ready for the next label from a scanner.
  label_->clear();
  next_->setText(qs(took ? text::kSeriesNext : text::kSeriesRetry));
  show_state(who + QStringLiteral(": ") + how);
  label_->setFocus();
}

void SeriesDialog::show_state(const QString& last) {
  count_->setText(qs(text::kSeriesCount).arg(took_).arg(radios_));
  last_->setText(last.isEmpty() ? qs(text::kSeriesNoneYet) : last);
}

void run_series(QWidget* parent, RadioLink& link, const Blok& set, const std::string& decimal_sep,
                const std::string& backup) {
  SeriesDialog dialog(
      [&](const QString& label) -> std::pair<bool, QString> {
        std::vector<std::string> report;
        const RadioLink::SeriesStep step =
            link.series_step(set, label.toStdString(), backup, [&](const ReadBuffer& rb) {
              const RadioCheck c = verify_read(rb, set, decimal_sep);
              report = verify_report(c, kMaxListedLines);
              return c.identical();
            });
        if (step.took) return {true, qs(text::kSeriesTook)};
        // Line breaks in the failure become spaces, so the failure stays on one line after the
        // radio's name.
        if (!step.failure.isEmpty()) return {false, qs(text::kSeriesFailed).arg(QString(step.failure).replace('\r', ' '))};
        // A read that succeeded but failed the check shows the report lines that the check
        // callback filled.
        if (step.read == ExchangeResult::ok) {
          QStringList lines;
          for (const std::string& line : report) lines << qs(line);
          return {false, qs(text::kSeriesFailed).arg(lines.join(QLatin1Char('\n')))};
        }
        // Reached when there is neither a failure text nor a read, which means the port did not
        // open.
        return {false, qs(text::kSeriesFailed).arg(qs(text::kSeriesNoPort))};
      },
      parent);
  dialog.exec();
}

}  // namespace tirel
