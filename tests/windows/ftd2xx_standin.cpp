// A stand-in for FTDI's ftd2xx.dll in the tests: FT_ListDevices for the count, a description or
// a serial number by index, with the devices named by the variable TIREL_FTDI_DEVICES,
// descriptions separated by '|' (empty or unset: no device). Device i's serial is "TIRELi".
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string> devices() {
  char buffer[1024] = {};
  const DWORD n = GetEnvironmentVariableA("TIREL_FTDI_DEVICES", buffer, sizeof buffer);
  std::vector<std::string> out;
  if (n == 0 || n >= sizeof buffer) return out;
  std::string all(buffer, n);
  for (std::size_t start = 0;;) {
    const std::size_t bar = all.find('|', start);
    out.push_back(all.substr(start, bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return out;
}

}  // namespace

extern "C" __declspec(dllexport) unsigned long WINAPI FT_ListDevices(void* arg1, void* arg2, unsigned long flags) {
  const std::vector<std::string> list = devices();
  if (flags == 0x80000000UL) {
    if (!arg1) return 6;
    *static_cast<unsigned long*>(arg1) = static_cast<unsigned long>(list.size());
    return 0;
  }
  if (flags == 0x40000002UL) {
    const auto index = reinterpret_cast<std::uintptr_t>(arg1);
    if (!arg2) return 6;
    if (index >= list.size()) return 2;
    std::strncpy(static_cast<char*>(arg2), list[index].c_str(), 63);
    static_cast<char*>(arg2)[63] = '\0';
    return 0;
  }
  if (flags == 0x40000001UL) {
    const auto index = reinterpret_cast<std::uintptr_t>(arg1);
    if (!arg2) return 6;
    if (index >= list.size()) return 2;
    std::strcpy(static_cast<char*>(arg2), ("TIREL" + std::to_string(index)).c_str());
    return 0;
  }
  return 6;
}
