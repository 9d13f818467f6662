// FTDI devices on Windows, as FTDI's library lists them, each with the COM port its driver made
// for it. The port is found in the registry under the driver's bus, by the device's serial
// number: FTDIBUS\VID_0403+PID_6001+<serial>A\0000\Device Parameters, value PortName.
#include <windows.h>

#include <QString>
#include <cstdint>
#include <cstring>

#include "link/ftd2xx.h"
#include "link/usb_devices.h"

namespace tirel {
namespace {

constexpr DWORD kBySerialNumber = 1;  // the library's flag that asks for a device's serial number

std::optional<std::string> listed_text(DWORD index, DWORD what) {
  char buffer[kFtDescriptionSize] = {};
  if (FT_ListDevices(reinterpret_cast<void*>(static_cast<std::uintptr_t>(index)), buffer, FT_LIST_BY_INDEX | what) !=
      FT_OK)
    return std::nullopt;
  return std::string(buffer, strnlen(buffer, sizeof buffer));
}

std::optional<std::string> com_port_of(const std::string& serial) {
  if (serial.empty()) return std::nullopt;
  HKEY bus = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Enum\\FTDIBUS", 0, KEY_READ, &bus) != ERROR_SUCCESS)
    return std::nullopt;
  const std::wstring wanted = L"+" + QString::fromStdString(serial).toStdWString();
  std::optional<std::string> port;
  wchar_t name[256];
  for (DWORD i = 0; !port; ++i) {
    DWORD size = 256;
    if (RegEnumKeyExW(bus, i, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    const std::wstring key(name, size);
    // The serial number follows the product id; the driver may add a letter for the chip's channel.
    const std::size_t at = key.rfind(L'+');
    if (at == std::wstring::npos || key.compare(at, wanted.size(), wanted) != 0 || key.size() > at + wanted.size() + 1)
      continue;
    wchar_t value[64] = {};
    DWORD bytes = sizeof value - sizeof(wchar_t);
    const std::wstring params = key + L"\\0000\\Device Parameters";
    if (RegGetValueW(bus, params.c_str(), L"PortName", RRF_RT_REG_SZ, nullptr, value, &bytes) == ERROR_SUCCESS)
      port = QString::fromWCharArray(value).toStdString();
  }
  RegCloseKey(bus);
  return port;
}

}  // namespace

FtdiDeviceList list_ftdi_devices(const std::filesystem::path&) {
  FtdiDeviceList list;
  DWORD count = 0;
  if (FT_ListDevices(&count, nullptr, FT_LIST_NUMBER_ONLY) != FT_OK) {
    list.usb_present = false;  // no library: nothing to look at
    return list;
  }
  for (DWORD i = 0; i < count; ++i) {
    FtdiDevice d;
    d.name = std::to_string(i);
    d.product = listed_text(i, FT_OPEN_BY_DESCRIPTION);
    if (const auto serial = listed_text(i, kBySerialNumber)) d.serial_port = com_port_of(*serial);
    list.devices.push_back(std::move(d));
  }
  return list;
}

namespace {
std::filesystem::path g_sysfs_root;
}  // namespace

const std::filesystem::path& sysfs_root() { return g_sysfs_root; }
void set_sysfs_root(std::filesystem::path root) { g_sysfs_root = std::move(root); }

}  // namespace tirel
