#pragma once
// Listing of FTDI USB devices for the window: how many are plugged in and what each calls itself,
// through FTDI's listing call. A failure is told in a message box, once until it clears.
#include <string>

#include "link/ftd2xx.h"

namespace tirel::d2xx {

extern DWORD device_count;
extern std::string device_description;  // at most 49 characters

FT_STATUS GetFTDeviceCount();
FT_STATUS GetFTDeviceDescription(int index);

}  // namespace tirel::d2xx
