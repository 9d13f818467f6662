// FTDI's listing call on Linux, answered from the kernel's device list under /sys: the count
// takes a fresh listing, and the by-index calls read the listing behind the last count.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "link/ftd2xx.h"
#include "link/usb_devices.h"

namespace {

tirel::FtdiDeviceList g_last;  // the listing behind the last count

}  // namespace

FT_STATUS FT_ListDevices(void* arg1, void* arg2, DWORD flags) {
  if (flags == FT_LIST_NUMBER_ONLY) {
    if (!arg1) return FT_INVALID_PARAMETER;
    g_last = tirel::list_ftdi_devices(tirel::sysfs_root());
    if (!g_last.usb_present) return FT_IO_ERROR;  // no USB subsystem to look at
    *static_cast<DWORD*>(arg1) = static_cast<DWORD>(g_last.devices.size());
    return FT_OK;
  }
  if (flags == (FT_LIST_BY_INDEX | FT_OPEN_BY_DESCRIPTION)) {
    const auto index = reinterpret_cast<std::intptr_t>(arg1);
    if (!arg2) return FT_INVALID_PARAMETER;
    if (index < 0 || static_cast<std::size_t>(index) >= g_last.devices.size()) return FT_DEVICE_NOT_FOUND;
    const auto& d = g_last.devices[static_cast<std::size_t>(index)].product;
    if (!d) return FT_IO_ERROR;  // the kernel would not tell the product string
    const std::size_t n = std::min(d->size(), static_cast<std::size_t>(kFtDescriptionSize - 1));
    std::memcpy(arg2, d->data(), n);
    static_cast<char*>(arg2)[n] = '\0';
    return FT_OK;
  }
  return FT_INVALID_PARAMETER;
}
