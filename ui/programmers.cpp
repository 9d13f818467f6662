/*
 * Builds the programmer dialog by hand with fixed geometry: two type buttons and four port
 * buttons, each in a `QButtonGroup` whose ids are list indexes. On each show it reloads the port
 * descriptions and the bound main-window fields into the buttons. When it closes, it writes the
 * selections back to those fields only after Yes.
 */
#include "ui/programmers.h"

#include <algorithm>

#include "link/texts.h"
#include "prompt/window_place.h"

namespace {
// The frame owns the button; the group only makes the items exclusive and maps each to `id`, which
// `checkedId` returns.
QRadioButton* item(QWidget* frame, QButtonGroup& group, int id, const char* text, int x, int y, int w) {
  auto* b = new QRadioButton(QString::fromUtf8(text), frame);
  b->setGeometry(x, y, w, 17);
  group.addButton(b, id);
  return b;
}
}  // namespace

TForm2::TForm2(QWidget* main_window) : QDialog(main_window) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QString::fromUtf8(tirel::link_text::kProgrammerCaption));
  setFixedSize(420, 235);
  setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
  setModal(true);

  RadioGroup1 = new QGroupBox(QString::fromUtf8(tirel::link_text::kProgrammerTypeFrame), this);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup1->setGeometry(8, 8, 404, 57);
  RadioGroup1->setFocusPolicy(Qt::StrongFocus);
  // Two columns: each item keeps to its half of the frame.
  type_items[0] = item(RadioGroup1, type_group_, 0, tirel::link_text::kUsbProgrammerItem, 8, 24, 136);
  type_items[1] = item(RadioGroup1, type_group_, 1, tirel::link_text::kComProgrammerItem, 154, 24, 136);

  RadioGroup2 = new QGroupBox(QString::fromUtf8(tirel::link_text::kComPortFrame), this);
  RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
  RadioGroup2->setGeometry(8, 72, 404, 120);
  // One port a row, the device it means beside it.
  for (int i = 0; i < 4; ++i) {
    // Rows are 24 pixels apart from 22, so the fourth row at 94 still fits the 120-high frame.
    const int y = 22 + 24 * i;
    port_items[static_cast<std::size_t>(i)] = item(RadioGroup2, port_group_, i, tirel::link_text::kComPortItems[i], 8, y, 64);
    auto* device = new QLabel(RadioGroup2);
    device->setGeometry(76, y, 320, 17);
    device->setObjectName(QStringLiteral("PortDevice%1").arg(i + 1));
    device->setStyleSheet(QStringLiteral("color: palette(dark)"));
    port_devices[static_cast<std::size_t>(i)] = device;
  }

  Button1 = new QPushButton(QString::fromUtf8(tirel::link_text::kProgrammerYes), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(16, 202, 75, 25);
  Button1->setAutoDefault(false);
  Button2 = new QPushButton(QString::fromUtf8(tirel::link_text::kProgrammerNo), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setGeometry(329, 202, 75, 25);
  Button2->setAutoDefault(false);

  connect(&type_group_, &QButtonGroup::idClicked, this, [this](int) { RadioGroup1Click(); });
  connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
}

void TForm2::bind(std::int32_t* programmer_mode, std::int32_t* port_index) {
  programmer_mode_ = programmer_mode;
  port_index_ = port_index;
}

int TForm2::type_index() const { return type_group_.checkedId(); }
int TForm2::port_item_index() const { return port_group_.checkedId(); }

void TForm2::select(QButtonGroup& group, int index, int count) {
  // Below -1 counts as -1 (nothing selected); beyond the last entry selects the last.
  index = std::clamp(index, -1, count - 1);
  // Example with two items: 5 becomes 1 and -3 becomes -1.
  if (index < 0) {
    if (auto* b = group.checkedButton()) {
      // An exclusive group will not let its checked button be unchecked, so exclusivity is lifted
      // for that moment.
      group.setExclusive(false);
      b->setChecked(false);
      group.setExclusive(true);
    }
    return;
  }
  group.button(index)->setChecked(true);
}

void TForm2::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  tirel::centre_frame_on_owner(this);
  FormShow();
}

void TForm2::FormShow() {
  // Reset on each show, so a Yes from an earlier opening does not make this close write back.
  confirmed = 0;
  for (int i = 0; i < 4; ++i) {
    QLabel* label = port_devices[static_cast<std::size_t>(i)];
    const QString text = describe_port ? describe_port(i + 1) : QString();
    // A long path keeps its start and its end; the whole of it is in the tooltip.
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideMiddle, label->width()));
    label->setToolTip(text);
  }
  RadioGroup1->setFocus();
  // With no bound fields, the COM type and the first port are shown.
  select(type_group_, programmer_mode_ ? *programmer_mode_ : 1, static_cast<int>(type_items.size()));
  select(port_group_, port_index_ ? *port_index_ : 0, static_cast<int>(port_items.size()));
  // Runs after the fields are loaded, so a USB mode read from them is shown as COM.
  RadioGroup1Click();
}

void TForm2::RadioGroup1Click() {
  // Choosing USB (id 0) checks the COM item instead; with COM or nothing checked, the port frame
  // is enabled.
  if (type_group_.checkedId() == 0)
    type_items[1]->setChecked(true);
  else
    RadioGroup2->setEnabled(true);
}

void TForm2::Button1Click() {
  confirmed = 1;
  close();
}

void TForm2::Button2Click() { close(); }

void TForm2::done(int r) {
  // Both buttons call `close`, and a closed dialog ends in `done`, so the write-back is decided
  // here for every way out.
  FormClose();
  QDialog::done(r);
}

void TForm2::FormClose() {
  if (confirmed != 1) return;
  if (programmer_mode_) *programmer_mode_ = type_index();
  // With no port checked, -1 is stored.
  if (port_index_) *port_index_ = port_item_index();
}
