// The USB cable's presence through FTDI's library on Windows, with a stand-in library of our own
// that lists the devices it is told to.
#include <windows.h>

#include <gtest/gtest.h>

#include "link/port_names.h"
#include "scripted_prompter.h"
#include "ui/D2XXUnit.h"
#include "ui/programmer_status.h"

namespace tirel {
namespace {

// The stand-in lies in a folder of its own, which the program's search takes in only here.
void make_library_findable() {
  ASSERT_NE(AddDllDirectory(QString::fromUtf8(TIREL_FTDI_STANDIN_DIR).replace('/', '\\').toStdWString().c_str()),
            nullptr);
}

QString ticks(int n, const char* devices) {
  SetEnvironmentVariableA("TIREL_FTDI_DEVICES", devices);
  ProgrammerStatus s;
  std::uint8_t blink = 0;
  QString panel = QStringLiteral("start");
  for (int i = 0; i < n; ++i) panel = s.tick(0, 0, false, blink, panel);
  return panel;
}

// Listed first: once the library is loaded it stays loaded for the process.
TEST(UsbCableOnWindows, WithoutTheLibraryTheListingFailsAsWithoutUsbAndSaysSoOnce) {
  test::ScriptedPrompter prompts;
  EXPECT_EQ(ticks(2, "USB-Programmer T-120K"), QStringLiteral("USB-Программатор не подключен"));
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].caption, QStringLiteral("Error"));
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("GetFTDeviceCount - Ошибка основного IO..."));
}

TEST(UsbCableOnWindows, TheCableIsFoundAloneOrAsTheSecondOfTwo) {
  make_library_findable();
  test::ScriptedPrompter prompts;
  EXPECT_EQ(ticks(2, ""), QStringLiteral("USB-Программатор не подключен"));
  EXPECT_EQ(ticks(1, "USB-Programmer T-120K"), QStringLiteral("USB-Программатор подключен"));
  EXPECT_EQ(ticks(1, "FT232R USB UART|USB-Programmer T-120K"), QStringLiteral("USB-Программатор подключен"));
  EXPECT_EQ(ticks(2, "FT232R USB UART|USB-Programmer T-120"), QStringLiteral("USB-Программатор не подключен"));
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(d2xx::device_count, 2u);
  EXPECT_EQ(d2xx::device_description, "USB-Programmer T-120");
}

TEST(UsbCableOnWindows, TheExchangeUsesTheCOMPortTheDriverMadeForTheCable) {
  make_library_findable();
  SetEnvironmentVariableA("TIREL_FTDI_DEVICES", "FT232R USB UART|USB-Programmer T-120K");
  EXPECT_EQ(find_usb_programmer_port(), std::nullopt) << "no port made for it yet";
  // What FTDI's driver writes for the second device (serial TIREL1, channel A) and the first.
  const std::wstring bus = L"SYSTEM\\CurrentControlSet\\Enum\\FTDIBUS\\";
  for (const auto& [key, port] : {std::pair{L"VID_0403+PID_6001+TIREL1A", L"COM7"},
                                  std::pair{L"VID_0403+PID_6001+TIREL0A", L"COM4"}}) {
    HKEY k = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, (bus + key + L"\\0000\\Device Parameters").c_str(), 0, nullptr, 0,
                              KEY_WRITE, nullptr, &k, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(k, L"PortName", 0, REG_SZ, reinterpret_cast<const BYTE*>(port),
                   static_cast<DWORD>((wcslen(port) + 1) * sizeof(wchar_t)));
    RegCloseKey(k);
  }
  EXPECT_EQ(find_usb_programmer_port(), QStringLiteral("COM7"));
  RegDeleteTreeW(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Enum\\FTDIBUS");
}

}  // namespace
}  // namespace tirel
