// The band bar: the band list, its limits and the change of band.
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

#include "blok/default_blok.h"
#include "prompt/prompter.h"
#include "ui/main_window.h"
#include "ui/texts.h"

QWidget* TForm1::build_band_bar() {
  auto* bar = new QFrame(this);
  bar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  bar->setFixedHeight(34);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(8, 2, 8, 2);
  auto* label = new QLabel(QString::fromUtf8(tirel::text::kBandLabel), bar);
  QFont bold = font();
  bold.setBold(true);
  label->setFont(bold);
  row->addWidget(label);

  ComboBox1 = new QComboBox(bar);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  for (const tirel::Band& band : tirel::kBands) ComboBox1->addItem(QString::fromUtf8(band.text));
  ComboBox1->setCurrentIndex(tirel::kStartupBand);
  ComboBox1->setFixedWidth(200);
  label->setBuddy(ComboBox1);
  // activated: only the user's pick runs the change handler, never a selection made by the program.
  connect(ComboBox1, &QComboBox::activated, this, [this](int) { ComboBox1Change(); });
  row->addWidget(ComboBox1);
  row->addStretch(1);
  return bar;
}

void TForm1::frq_set() { set_.take_band(ComboBox1->currentIndex()); }

void TForm1::ComboBox1Change() {
  const int index = ComboBox1->currentIndex();
  if (index == set_.remembered_band()) return;
  {
    const auto answer = tirel::prompter().message(
        this, QMessageBox::Warning, QString::fromUtf8(tirel::text::kBandQuestionCaption),
        QString::fromUtf8(tirel::text::kBandQuestion), QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes) {
      frq_set();
      set_.edit(QString::fromUtf8(tirel::text::kStepBand), [&](tirel::Blok& b) {
        b = tirel::new_blok(index);
        set_.rename({});  // a new set of defaults, no longer the file's
      });
    } else {
      print_wind_blok();  // the list shows the band the set keeps
    }
  }
}
