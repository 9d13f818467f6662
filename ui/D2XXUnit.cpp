#include "ui/D2XXUnit.h"

#include <QString>
#include <cstring>
#include <map>

#include "link/texts.h"
#include "prompt/prompter.h"

namespace tirel::d2xx {

DWORD device_count = 0;
std::string device_description;

namespace {

// A failure that lasts would otherwise put up a box on every tick: each operation (and each
// device) reports a status once, and again only after it has succeeded in between.
std::map<std::string, FT_STATUS> g_reported;

void report(const char* operation, const std::string& key, FT_STATUS status) {
  if (status == FT_OK) {
    g_reported.erase(key);
    return;
  }
  auto [it, fresh] = g_reported.try_emplace(key, status);
  if (!fresh && it->second == status) return;
  it->second = status;
  prompter().message(nullptr, QMessageBox::Critical, QString::fromUtf8(link_text::kUsbErrorCaption),
                     QString::fromStdString(link_text::usb_error_text(operation, status)), QMessageBox::Ok);
}

}  // namespace

FT_STATUS GetFTDeviceCount() {
  const FT_STATUS s = FT_ListDevices(&device_count, nullptr, FT_LIST_NUMBER_ONLY);
  report("GetFTDeviceCount", "GetFTDeviceCount", s);
  return s;
}

FT_STATUS GetFTDeviceDescription(int index) {
  char buffer[kFtDescriptionSize] = {};
  const FT_STATUS s =
      FT_ListDevices(reinterpret_cast<void*>(static_cast<std::intptr_t>(index)), buffer,
                     FT_LIST_BY_INDEX | FT_OPEN_BY_DESCRIPTION);
  if (s == FT_OK) device_description.assign(buffer, strnlen(buffer, 49));
  report("GetFTDeviceDescription", "GetFTDeviceDescription " + std::to_string(index), s);
  return s;
}

}  // namespace tirel::d2xx
