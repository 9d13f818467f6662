#pragma once
// FTDI's D2XX listing call, the one way the program finds the programmer cable. On Windows it is
// the library's own, from ftd2xx.dll, which the cable's driver installs (ftd2xx_win.cpp); on Linux
// it reads the kernel's device list under /sys, which any user may read (ftd2xx_sysfs.cpp). The
// build takes the one of its system. No device is ever opened.
#include <cstdint>

#ifdef _WIN32
using DWORD = unsigned long;  // as the Windows headers and the library have it
#else
using DWORD = std::uint32_t;
#endif
using FT_STATUS = DWORD;

inline constexpr FT_STATUS FT_OK = 0;
inline constexpr FT_STATUS FT_INVALID_HANDLE = 1;
inline constexpr FT_STATUS FT_DEVICE_NOT_FOUND = 2;
inline constexpr FT_STATUS FT_DEVICE_NOT_OPENED = 3;
inline constexpr FT_STATUS FT_IO_ERROR = 4;
inline constexpr FT_STATUS FT_INSUFFICIENT_RESOURCES = 5;
inline constexpr FT_STATUS FT_INVALID_PARAMETER = 6;

inline constexpr DWORD FT_LIST_NUMBER_ONLY = 0x80000000;
inline constexpr DWORD FT_LIST_BY_INDEX = 0x40000000;
inline constexpr DWORD FT_OPEN_BY_DESCRIPTION = 2;
inline constexpr int kFtDescriptionSize = 64;  // the buffer the description is written into

// FT_LIST_NUMBER_ONLY: arg1 points at a DWORD that receives the number of devices.
// FT_LIST_BY_INDEX | FT_OPEN_BY_DESCRIPTION: arg1 is the device index itself, arg2 a buffer of
// kFtDescriptionSize chars that receives the zero-ended description.
FT_STATUS FT_ListDevices(void* arg1, void* arg2, DWORD flags);
