/*
 * Shows the exchange journal from one file in a read-only table with whole-row selection and the
 * newest entry first. The constructor reads the file once, reverses the entries, fills the result
 * choice from the results seen and connects each filter to fill. fill rebuilds every row from the
 * kept entries that journal_matches accepts under the current filters. The note under the table
 * tells of a failed read or an empty journal.
 */
#include "ui/journal_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "files/texts.h"
#include "ui/qs.h"
#include "ui/texts.h"

namespace tirel {

JournalDialog::JournalDialog(const std::filesystem::path& file, QWidget* parent) : QDialog(parent) {
  setWindowTitle(qs(text::kJournalCaption));
  resize(980, 480);
  auto* column = new QVBoxLayout(this);
  auto* filters = new QHBoxLayout;
  label_ = new QLineEdit(this);
  result_ = new QComboBox(this);
  since_ = new QLineEdit(this);
  since_->setPlaceholderText(qs(text::kJournalDatePattern));
  // The mask takes only digits in year-month-day shape, and the input is not acceptable until
  // every digit is typed.
  since_->setInputMask(QStringLiteral("0000-00-00;_"));
  const std::pair<const char*, QWidget*> parts[] = {
      {text::kJournalFilterLabel, label_}, {text::kJournalFilterResult, result_}, {text::kJournalFilterSince, since_}};
  for (const auto& [caption, field] : parts) {
    auto* l = new QLabel(qs(caption), this);
    l->setBuddy(field);
    filters->addWidget(l);
    filters->addWidget(field);
  }
  table_ = new QTableWidget(this);
  table_->setColumnCount(static_cast<int>(std::size(files_text::kJournalHeadings)));
  QStringList headings;
  for (const char* h : files_text::kJournalHeadings) headings << qs(h);
  table_->setHorizontalHeaderLabels(headings);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->verticalHeader()->hide();
  note_ = new QLabel(this);
  auto* close = new QPushButton(qs(text::kJournalClose), this);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(note_, 1);
  bottom->addWidget(close);
  column->addLayout(filters);
  column->addWidget(table_, 1);
  column->addLayout(bottom);

  const JournalRead read = read_journal(file);
  entries_ = read.entries;
  // The order read_journal gives is reversed here to keep entries_ newest first.
  std::reverse(entries_.begin(), entries_.end());
  if (!read.result.ok)
    note_->setText(qs(text::kJournalReadFailed).arg(qs(read.result.error)));
  else if (entries_.empty())
    note_->setText(qs(text::kJournalEmpty));
  QStringList results;
  for (const JournalEntry& e : entries_)
    if (!results.contains(qs(e.result))) results << qs(e.result);
  results.sort();
  result_->addItem(qs(text::kJournalAllResults));
  result_->addItems(results);
  connect(label_, &QLineEdit::textChanged, this, &JournalDialog::fill);
  connect(since_, &QLineEdit::textChanged, this, &JournalDialog::fill);
  connect(result_, &QComboBox::currentIndexChanged, this, &JournalDialog::fill);
  fill();
}

void JournalDialog::fill() {
  JournalFilter f;
  f.label = label_->text().trimmed().toStdString();
  // Index 0 is the all-results item and sets no result filter.
  if (result_->currentIndex() > 0) f.result = result_->currentText().toStdString();
  // A day only once it is whole; a half-typed one filters nothing yet.
  if (since_->hasAcceptableInput()) f.since = since_->text().toStdString();
  // Every change of any filter clears and rebuilds all rows.
  table_->setRowCount(0);
  for (const JournalEntry& e : entries_) {
    if (!journal_matches(e, f)) continue;
    const int row = table_->rowCount();
    table_->insertRow(row);
    int c = 0;
    // The cells fill columns 0 onward in this order, which has to follow kJournalHeadings.
    for (const std::string* cell : {&e.time, &e.command, &e.result, &e.band, &e.model, &e.file, &e.hash, &e.label, &e.backup})
      table_->setItem(row, c++, new QTableWidgetItem(qs(*cell)));
  }
  table_->resizeColumnsToContents();
}

}  // namespace tirel
