// The causes of errors of the Windows file services, in the same words as on Linux.
#include <windows.h>

#include "files/io_error.h"
#include "files/path_text.h"
#include "files/texts.h"

namespace tirel {

using namespace files_text;

namespace {

// Not named in MinGW's headers.
constexpr DWORD kDiskQuotaExceeded = 1295;

// The system's own wording, for an error we have no words for.
std::string system_message(unsigned long error) {
  wchar_t* text = nullptr;
  // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the message and stores its pointer
  // into text, hence the cast of &text; LocalFree releases it below.
  const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                     FORMAT_MESSAGE_IGNORE_INSERTS,
                                 nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring wide = n && text ? std::wstring(text, n) : L"";
  if (text) LocalFree(text);
  // Trailing line breaks, spaces and periods are stripped so that ", код N" can follow the text.
  while (!wide.empty() && (wide.back() == L'\r' || wide.back() == L'\n' || wide.back() == L' ' || wide.back() == L'.'))
    wide.pop_back();
  // The wide message goes through path_text to become UTF-8.
  std::string utf8 = wide.empty() ? "" : path_text(std::filesystem::path(wide));
  // The code is always appended, and stands alone when the system gives no text.
  return utf8.empty() ? "код " + std::to_string(error) : utf8 + ", код " + std::to_string(error);
}

}  // namespace

std::string win_io_cause(unsigned long error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND: return kNotFound;
    // A name that is not a folder reads the same as a missing path.
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DIRECTORY: return kPathNotFound;
    case ERROR_ACCESS_DENIED: return kAccessDenied;
    case ERROR_WRITE_PROTECT: return kReadOnlyDisk;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return kDiskFull;
    case kDiskQuotaExceeded: return kQuotaExceeded;
    case ERROR_FILE_TOO_LARGE: return kFileTooBig;
    case ERROR_FILENAME_EXCED_RANGE: return kNameTooLong;
    case ERROR_CANT_RESOLVE_FILENAME: return kTooManyLinks;
    case ERROR_TOO_MANY_OPEN_FILES: return kTooManyOpenFiles;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE: return kFileBusy;
    // Any of these read and write faults reads as one disk I/O error.
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_IO_DEVICE: return kDiskIoError;
    case ERROR_NOT_SAME_DEVICE: return kCrossDevice;
    // Unmapped codes use the system's message with its code.
    default: return other_io_error_text(system_message(error));
  }
}

FileResult win_io_failure(unsigned long error, const std::filesystem::path& path) {
  // Shares io_failure, so Windows and errno failures read alike.
  return io_failure(win_io_cause(error), path);
}

}  // namespace tirel
