// FT_ListDevices from FTDI's D2XX library, ftd2xx.dll, which the cable's driver installs. It is
// loaded when first asked for, not when the program starts, so the program runs without it;
// until it can be loaded the listing fails as it does on a system without USB.
#include <windows.h>

#include "link/ftd2xx.h"

namespace {

using ListDevices = FT_STATUS(WINAPI*)(void*, void*, DWORD);

ListDevices library_function() {
  static ListDevices found = nullptr;
  if (found) return found;
  // Beside the program and in the system's folders, never the working folder: a file there
  // must not be able to stand in for the driver's library.
  HMODULE library = LoadLibraryExW(L"ftd2xx.dll", nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
  if (!library) return nullptr;
  found = reinterpret_cast<ListDevices>(reinterpret_cast<void*>(GetProcAddress(library, "FT_ListDevices")));
  if (!found) FreeLibrary(library);
  return found;
}

}  // namespace

FT_STATUS FT_ListDevices(void* arg1, void* arg2, DWORD flags) {
  const ListDevices list = library_function();
  if (!list) return FT_IO_ERROR;
  return list(arg1, arg2, flags);
}
