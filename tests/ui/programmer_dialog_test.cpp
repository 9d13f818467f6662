// The programmer selection dialog.
#include <gtest/gtest.h>

#include <QTest>

#include <QFile>
#include <QTemporaryDir>

#include "fake_sysfs.h"
#include "link/port_names.h"
#include "ui/programmers.h"

namespace {

// Holds the two integers the dialog is bound to. It reads them when shown and writes them back
// only on Да; the defaults are mode 1 and index 0.
struct Fields {
  std::int32_t mode = 1;
  std::int32_t index = 0;
};

// Clicks an item on its round indicator, where the user aims.
void click(QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(7, b->height() / 2)); }

// Binds before showing, so the dialog takes its selection from the fields as it opens; processing
// events afterwards lets the show and layout finish before any check reads geometry or selection.
void show(TForm2& d, Fields& f) {
  d.bind(&f.mode, &f.index);
  d.show();
  QCoreApplication::processEvents();
}

// The geometry is checked in exact pixels, so any change to the dialog's layout must update these
// rectangles together.
TEST(ProgrammerDialog, LayoutAndTextsAsTheUserKnowsThem) {
  TForm2 d;
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Выбор программатора"));
  // Wider and taller than it was, to show beside each port number the device it means.
  EXPECT_EQ(d.size(), QSize(420, 235));
  EXPECT_EQ(d.RadioGroup1->geometry(), QRect(8, 8, 404, 57));
  EXPECT_EQ(d.RadioGroup2->geometry(), QRect(8, 72, 404, 120));
  EXPECT_EQ(d.Button1->geometry(), QRect(16, 202, 75, 25));
  EXPECT_EQ(d.Button2->geometry(), QRect(329, 202, 75, 25));
  EXPECT_EQ(d.Button1->text(), QStringLiteral("Да"));
  EXPECT_EQ(d.Button2->text(), QStringLiteral("Нет"));
  EXPECT_EQ(d.RadioGroup1->title(), QStringLiteral(" Выбор типа программатора "));
  EXPECT_EQ(d.type_items[0]->text(), QStringLiteral("USB-программатор"));
  // С, О, М are Cyrillic in the frame and the COM item; the port items are Latin.
  EXPECT_EQ(d.type_items[1]->text(), QString::fromUtf8("\xD0\xA1\xD0\x9E\xD0\x9C- программатор"));
  EXPECT_EQ(d.RadioGroup2->title(), QString::fromUtf8(" Выбор \xD0\xA1\xD0\x9E\xD0\x9C-порта "));
  // The port items are numbered from one, so item i reads "COM i+1".
  for (int i = 0; i < 4; ++i) EXPECT_EQ(d.port_items[static_cast<std::size_t>(i)]->text(), QString("COM %1").arg(i + 1));
  // One column, each device beside its number.
  for (std::size_t i = 1; i < 4; ++i) {
    EXPECT_EQ(d.port_items[i]->x(), d.port_items[0]->x());
    EXPECT_GT(d.port_items[i]->y(), d.port_items[i - 1]->y());
    EXPECT_EQ(d.port_devices[i]->y(), d.port_items[i]->y());
    EXPECT_GT(d.port_devices[i]->x(), d.port_items[i]->geometry().right());
  }
  // Only the close box is kept in the title bar; minimise and maximise are both absent.
  EXPECT_TRUE(d.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST(ProgrammerDialog, EachPortNumberShowsItsDeviceAndTheUsbCablesName) {
  tirel::test::FakeSysfs sys;
  QTemporaryDir dev;
  // COM1 is a link to the cable's serial device, as /dev/serial/by-id/… would be.
  const QString tty = dev.filePath("ttyUSB0"), by_id = dev.filePath("usb-T120K-if00"), plain = dev.filePath("ttyS1");
  // Opening each path for writing creates an empty file, so the path exists without being a real
  // device.
  for (const QString& f : {tty, plain}) QFile(f).open(QIODevice::WriteOnly);
  ASSERT_TRUE(QFile::link(tty, by_id));
  sys.add_device("1-1", "0403", "USB-Programmer T-120K", "ftdi_sio", "ttyUSB0");

  // The kernel names the cable's tty ttyUSB0; the test's folder stands in for /dev.
  EXPECT_EQ(tirel::port_description(by_id, sys.root()), by_id + " — USB-Programmer T-120K");
  EXPECT_EQ(tirel::port_description(tty, sys.root()), tty + " — USB-Programmer T-120K");
  // An existing file with no device behind it in the tree is shown as the bare path. A path that
  // does not exist gets " (нет устройства)" instead.
  EXPECT_EQ(tirel::port_description(plain, sys.root()), plain);
  EXPECT_EQ(tirel::port_description(dev.filePath("ttyUSB7"), sys.root()), dev.filePath("ttyUSB7") + " (нет устройства)");

  TForm2 d;
  Fields f;
  // The callback is asked by one-based COM number: its answer for 1 fills port_devices[0]. Ports 3
  // and 4 get an empty string, which leaves their labels blank.
  d.describe_port = [&](int n) {
    if (n == 1) return QStringLiteral("/dev/ttyUSB0 — USB-Programmer T-120K");
    if (n == 2)
      return QStringLiteral("/home/technician/a/very/long/folder/of/the/working/copy/of/the/program/run/radio-com2");
    return QString();
  };
  show(d, f);
  EXPECT_EQ(d.port_devices[0]->text(), QStringLiteral("/dev/ttyUSB0 — USB-Programmer T-120K"));
  EXPECT_EQ(d.port_devices[0]->toolTip(), QStringLiteral("/dev/ttyUSB0 — USB-Programmer T-120K"));
  EXPECT_TRUE(d.port_devices[1]->text().startsWith(QStringLiteral("/home/")));
  EXPECT_TRUE(d.port_devices[1]->text().endsWith(QStringLiteral("radio-com2")));
  // U+2026 is the ellipsis, so the long path is elided in its middle and keeps both its start and
  // its end.
  EXPECT_TRUE(d.port_devices[1]->text().contains(QChar(0x2026))) << "a long path is cut in its middle";
  EXPECT_TRUE(d.port_devices[2]->text().isEmpty());
  // Leaves with Нет so the bound fields stay as they were.
  d.Button2Click();
}

// Fields{0, 1} opens the dialog with type_index 1. A click on the first type item does not move
// the selection, and the port group stays usable.
TEST(ProgrammerDialog, UsbProgrammerSpringsBackToTheComProgrammer) {
  TForm2 d;
  Fields f{0, 1};
  show(d, f);
  EXPECT_EQ(d.type_index(), 1) << "opened with the USB programmer in force";
  click(d.type_items[0]);
  EXPECT_EQ(d.type_index(), 1);
  EXPECT_TRUE(d.RadioGroup2->isEnabled());
  d.Button2Click();
  EXPECT_EQ(f.mode, 0) << "leaving with Нет changes nothing";
}

// Only Да writes the selection back. Нет, the close box and Escape each leave index at the 2
// confirmed first. The dialog is reused across these shows, so `confirmed` must be reset every
// time it is shown.
TEST(ProgrammerDialog, ConfirmedChoiceIsTakenOtherClosesChangeNothing) {
  TForm2 d;
  Fields f{1, 0};
  show(d, f);
  click(d.port_items[2]);
  QTest::mouseClick(d.Button1, Qt::LeftButton);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(f.index, 2);
  EXPECT_EQ(f.mode, 1);

  show(d, f);
  EXPECT_EQ(d.confirmed, 0) << "cleared on every show";
  click(d.port_items[0]);
  QTest::mouseClick(d.Button2, Qt::LeftButton);
  EXPECT_EQ(f.index, 2);

  show(d, f);
  click(d.port_items[3]);
  d.close();  // the close box
  EXPECT_EQ(f.index, 2);

  show(d, f);
  click(d.port_items[1]);
  QTest::keyClick(&d, Qt::Key_Escape);
  EXPECT_EQ(f.index, 2);
}

// Index 7 selects the last item (3). Нет leaves 7 in the field, while Да writes the shown 3 back.
// A negative index selects nothing, and a later valid index brings the selection back.
TEST(ProgrammerDialog, PortIndexOutsideTheListIsClamped) {
  TForm2 d;
  Fields f{1, 7};
  show(d, f);
  EXPECT_EQ(d.port_item_index(), 3) << "COM 4 shown for index 7";
  d.Button2Click();
  EXPECT_EQ(f.index, 7);
  show(d, f);
  d.Button1Click();
  EXPECT_EQ(f.index, 3);

  f.index = -5;
  show(d, f);
  EXPECT_EQ(d.port_item_index(), -1) << "nothing selected";
  d.Button2Click();
  f.index = 1;
  show(d, f);
  EXPECT_EQ(d.port_item_index(), 1) << "the selection follows the index again";
  d.Button2Click();
}

}  // namespace
