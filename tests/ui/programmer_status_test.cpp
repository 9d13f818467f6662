// The programmer status panel and the USB device listing behind it, on made-up device trees.
#include <gtest/gtest.h>

#include "fake_sysfs.h"
#include "link/port_names.h"
#include "link/texts.h"
#include "link/usb_devices.h"
#include "scripted_prompter.h"
#include "ui/D2XXUnit.h"
#include "ui/programmer_status.h"

namespace tirel {
namespace {

using test::FakeSysfs;

// The status tick reads this tree instead of /sys while it lives.
struct FakeBus : FakeSysfs {
  // Redirects the status tick to the fake tree for the life of this object. The destructor points
  // it back at "/sys", so each test must let its FakeBus go before any code reads the real tree.
  FakeBus() { set_sysfs_root(root()); }
  ~FakeBus() { set_sysfs_root("/sys"); }
};

// The panel texts come from the shared link texts as UTF-8, so these checks follow any change to
// them.
const QString kMissing = QString::fromUtf8(link_text::kUsbMissingText);
const QString kConnected = QString::fromUtf8(link_text::kUsbConnectedText);

// The arguments here are mode, port index, the stop flag, the blink state and the current panel.
// With modes 1 and 5 the port is named from the index plus one (2 gives COM3). With the USB tree
// removed, no prompt appears, which shows the bus is not read in these modes.
TEST(ProgrammerStatus, ComProgrammerNamesThePortWithoutLookingAtUsb) {
  FakeBus bus;
  bus.remove_usb();  // a look would fail and say so
  test::ScriptedPrompter prompts;
  ProgrammerStatus s;
  std::uint8_t blink = 0;
  EXPECT_EQ(s.tick(1, 2, false, blink, ""), QStringLiteral("Программатор COM3"));
  EXPECT_EQ(s.tick(5, 0, false, blink, ""), QStringLiteral("Программатор COM1"));
  EXPECT_TRUE(prompts.messages.empty());
}

// The blink state is passed by reference and flips on each tick while no cable is found, so the
// panel alternates between "" and the missing text starting from blink 0. Once the cable is
// present, every tick shows the connected text whatever the blink.
TEST(ProgrammerStatus, MissingCableBlinksAndAPresentOneStaysShown) {
  FakeBus bus;
  test::ScriptedPrompter prompts;
  ProgrammerStatus s;
  std::uint8_t blink = 0;
  QString panel;
  panel = s.tick(0, 0, false, blink, panel);
  EXPECT_EQ(panel, "") << "the first tick at start-up leaves the panel empty";
  panel = s.tick(0, 0, false, blink, panel);
  EXPECT_EQ(panel, kMissing);
  panel = s.tick(0, 0, false, blink, panel);
  EXPECT_EQ(panel, "");

  bus.add_device("1-1", "0403", "FT232R USB UART", "ftdi_sio", "ttyUSB0");
  bus.add_device("1-2", "0403", "USB-Programmer T-120K", "ftdi_sio", "ttyUSB1");
  for (int i = 0; i < 3; ++i) {
    panel = s.tick(0, 0, false, blink, panel);
    EXPECT_EQ(panel, kConnected) << "the second of two devices is the cable";
  }
  // The status panel and the exchange pick the same cable, here the second device's ttyUSB1.
  EXPECT_EQ(find_usb_programmer_port(bus.root()), QStringLiteral("/dev/ttyUSB1"))
      << "the exchange finds the cable in the same list";
  EXPECT_TRUE(prompts.messages.empty());
}

TEST(ProgrammerStatus, OnlyTheExactDescriptionCounts) {
  test::ScriptedPrompter prompts;
  // Near misses: a shorter name, different case, a trailing space and an empty name. None of them
  // counts as the cable.
  for (const char* d : {"USB-Programmer T-120", "usb-programmer t-120k", "USB-Programmer T-120K ", ""}) {
    // Each case builds its own tree inside the loop, so each one starts with one device and
    // restores "/sys" when it ends.
    FakeBus bus;
    bus.add_device("1-1", "0403", std::string(d));
    ProgrammerStatus s;
    std::uint8_t blink = 1;
    EXPECT_EQ(s.tick(0, 0, false, blink, "x"), kMissing) << d;
    EXPECT_EQ(find_usb_programmer_port(bus.root()), std::nullopt) << d;
  }
  EXPECT_TRUE(prompts.messages.empty());
}

// The Prolific device is not counted despite carrying the exact product name, while the ftdi_sio
// device with vendor 1234 is. FT_ListDevices therefore counts one device.
TEST(ProgrammerStatus, OnlyFtdiDevicesAreListed) {
  FakeBus bus;
  test::ScriptedPrompter prompts;
  // A Prolific adapter calling itself the cable is not the maker's FTDI cable...
  bus.add_device("1-1", "067b", "USB-Programmer T-120K", "pl2303", "ttyUSB0");
  ProgrammerStatus s;
  std::uint8_t blink = 1;
  EXPECT_EQ(s.tick(0, 0, false, blink, ""), kMissing);
  // ...but a cable with a re-programmed vendor id still driven by ftdi_sio is.
  bus.add_device("1-2", "1234", "USB-Programmer T-120K", "ftdi_sio", "ttyUSB1");
  EXPECT_EQ(s.tick(0, 0, false, blink, ""), kConnected);
  DWORD n = 0;
  EXPECT_EQ(FT_ListDevices(&n, nullptr, FT_LIST_NUMBER_ONLY), FT_OK);
  EXPECT_EQ(n, 1u);
}

// With the stop flag set, the tick returns the panel text it was given unchanged. The removed USB
// tree raises no prompt, so the bus is not read at all.
TEST(ProgrammerStatus, StoppedPollingKeepsThePanelText) {
  FakeBus bus;
  bus.remove_usb();
  test::ScriptedPrompter prompts;
  ProgrammerStatus s;
  std::uint8_t blink = 0;
  EXPECT_EQ(s.tick(0, 0, true, blink, kConnected), kConnected);
  EXPECT_TRUE(prompts.messages.empty()) << "no look at the bus at all";
}

// Five failing ticks give one critical box. Its text is the operation's name with the status
// suffix that usb_error_text gives for status 4. The panel keeps blinking after the error.
TEST(ProgrammerStatus, MissingUsbSubsystemIsReportedOnceWithItsText) {
  FakeBus bus;
  bus.remove_usb();
  test::ScriptedPrompter prompts;
  ProgrammerStatus s;
  std::uint8_t blink = 0;
  for (int i = 0; i < 5; ++i) s.tick(0, 0, false, blink, "");
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].caption, "Error");
  EXPECT_EQ(prompts.messages[0].icon, QMessageBox::Critical);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("GetFTDeviceCount - Ошибка основного IO..."));
  EXPECT_EQ(prompts.messages[0].buttons, QMessageBox::Ok);
  EXPECT_EQ(s.tick(0, 0, false, blink, ""), kMissing) << "the panel goes on blinking";
}

// The unreadable product on 1-1 is reported once over four ticks, and the cable on 1-2 is still
// found each time. When the cable's own product is spoiled, it is no longer accepted, and the
// panel shows the missing text with blink 1.
TEST(ProgrammerStatus, UnreadableProductIsToldOnceAndTheCableBesideItIsFound) {
  FakeBus bus;
  test::ScriptedPrompter prompts;
  bus.add_device("1-1", "0403", "FT232R USB UART", "ftdi_sio", "ttyUSB0");
  bus.add_device("1-2", "0403", "USB-Programmer T-120K", "ftdi_sio", "ttyUSB1");
  bus.spoil_product("1-1");
  ProgrammerStatus s;
  std::uint8_t blink = 0;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(s.tick(0, 0, false, blink, ""), kConnected);
  ASSERT_EQ(prompts.messages.size(), 1u) << "once, although the cable's own look succeeds every tick";
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("GetFTDeviceDescription - Ошибка основного IO..."));

  bus.spoil_product("1-2");
  blink = 1;
  EXPECT_EQ(s.tick(0, 0, false, blink, kConnected), kMissing) << "a cable that will not tell its name is not taken";
}

// The devices come sorted by name (1-2, 2-1, 3-1.4), not in the order they were added. A missing
// product reads as an empty string, a device with no tty has no serial port, and a tty name gets
// the /dev/ prefix.
TEST(UsbDevices, KernelTreeGivesNamesProductsAndPorts) {
  FakeSysfs sys;
  EXPECT_TRUE(list_ftdi_devices(sys.root()).devices.empty()) << "the root hub is no FTDI device";
  sys.add_device("3-1.4", "0403", "USB-Programmer T-120K", "ftdi_sio", "ttyUSB2");
  sys.add_device("1-2", "0403", std::nullopt, "", "");  // no product string, no driver bound
  sys.add_device("2-1", "0403", "Dual RS232", "ftdi_sio", "");
  const FtdiDeviceList l = list_ftdi_devices(sys.root());
  ASSERT_TRUE(l.usb_present);
  ASSERT_EQ(l.devices.size(), 3u);
  EXPECT_EQ(l.devices[0].name, "1-2");
  EXPECT_EQ(l.devices[0].product, std::string());
  EXPECT_EQ(l.devices[0].serial_port, std::nullopt);
  EXPECT_EQ(l.devices[1].name, "2-1");
  EXPECT_EQ(l.devices[1].product, std::string("Dual RS232"));
  EXPECT_EQ(l.devices[2].name, "3-1.4");
  EXPECT_EQ(l.devices[2].product, std::string("USB-Programmer T-120K"));
  EXPECT_EQ(l.devices[2].serial_port, std::string("/dev/ttyUSB2"));

  // Without the USB subsystem, usb_present is false, which is different from an empty device list.
  sys.remove_usb();
  EXPECT_FALSE(list_ftdi_devices(sys.root()).usb_present);
}

// FT_ListDevices has two calling forms. In the count form, the count is written through the first
// argument, which starts at 99 to show it is overwritten. In the other form, the first argument
// carries the index itself and the description is copied into the buffer. Index 2 of two devices
// is not found, and unknown flags are rejected.
TEST(D2xx, ListDevicesKeepsBothCallingForms) {
  FakeBus bus;
  bus.add_device("1-1", "0403", "A");
  bus.add_device("1-2", "0403", std::string(60, 'x'));
  DWORD n = 99;
  EXPECT_EQ(FT_ListDevices(&n, nullptr, FT_LIST_NUMBER_ONLY), FT_OK);
  EXPECT_EQ(n, 2u);
  char buf[kFtDescriptionSize];
  EXPECT_EQ(FT_ListDevices(reinterpret_cast<void*>(1), buf, FT_LIST_BY_INDEX | FT_OPEN_BY_DESCRIPTION), FT_OK);
  EXPECT_EQ(std::string(buf), std::string(60, 'x'));
  EXPECT_EQ(FT_ListDevices(reinterpret_cast<void*>(2), buf, FT_LIST_BY_INDEX | FT_OPEN_BY_DESCRIPTION),
            FT_DEVICE_NOT_FOUND);
  EXPECT_EQ(FT_ListDevices(&n, nullptr, 0x1234), FT_INVALID_PARAMETER);

  test::ScriptedPrompter prompts;
  EXPECT_EQ(d2xx::GetFTDeviceCount(), FT_OK);
  EXPECT_EQ(d2xx::GetFTDeviceDescription(1), FT_OK);
  // The 60-character description is cut to 49 characters when it is kept.
  EXPECT_EQ(d2xx::device_description, std::string(49, 'x')) << "at most 49 characters are kept";
}

TEST(D2xx, ErrorTextsForEveryStatus) {
  const char* const suffixes[] = {" - Не правильный дескриптор...", " - Устройство не найдено....",
                                  " - Устройство не открыто...",    " - Ошибка основного IO...",
                                  " - Недостаточно ресурсов...",    " - Не правильный параметр ..."};
  // Statuses 1 to 6 map to the suffixes in order, so status 4 takes suffixes[3]. An unlisted
  // status such as 18 still yields some text.
  for (FT_STATUS s = 1; s <= 6; ++s) EXPECT_EQ(link_text::usb_error_text("Op", s), std::string("Op") + suffixes[s - 1]);
  EXPECT_FALSE(link_text::usb_error_text("Op", 18).empty());
}

// Reads whatever the real machine has, so only the shape of each entry is checked.
TEST(D2xx, RealSystemIsListedWithoutCrashingWhateverIsThere) {
  const FtdiDeviceList l = list_ftdi_devices("/sys");
  for (const FtdiDevice& d : l.devices) {
    EXPECT_FALSE(d.name.empty());
    if (d.serial_port) {
      // rfind with position 0 only matches at the start, so this is a prefix test.
      EXPECT_EQ(d.serial_port->rfind("/dev/tty", 0), 0u) << *d.serial_port;
    }
  }
}

}  // namespace
}  // namespace tirel
