// Safe replacement of a file on Windows: the new contents go to a temporary file beside the
// target, flushed to disk, then put in the target's place by the system's replace-file call,
// which keeps the target's attributes and security. Paths go through the wide-character API.
#include <windows.h>

#include <algorithm>

#include "files/atomic_write.h"
#include "files/io_error.h"
#include "files/texts.h"

namespace tirel {
namespace fs = std::filesystem;

namespace {

class Handle {
 public:
  explicit Handle(HANDLE h) : h_(h) {}
  ~Handle() { close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool valid() const { return h_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return h_; }
  bool close() {
    if (!valid()) return true;
    const bool ok = CloseHandle(h_) != 0;
    h_ = INVALID_HANDLE_VALUE;
    return ok;
  }

 private:
  HANDLE h_;
};

fs::path resolve_target(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
  const fs::path resolved = fs::weakly_canonical(path, ec);
  return ec ? path : resolved;
}

bool write_all(HANDLE h, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
    DWORD written = 0;
    if (!WriteFile(h, bytes.data(), chunk, &written, nullptr)) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

fs::path folder_of(const fs::path& target) {
  return target.has_parent_path() ? target.parent_path() : fs::path(L".");
}

// A new temporary file in the target's folder, or an invalid handle with the error kept.
HANDLE open_temp(const fs::path& target, fs::path& temp, DWORD& error) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = folder_of(target) / (L"." + target.filename().wstring() + L".tmp" +
                                std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter));
    const HANDLE h = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    error = GetLastError();
    if (h != INVALID_HANDLE_VALUE || (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)) return h;
  }
  return INVALID_HANDLE_VALUE;
}

// A console, NUL or a pipe cannot be replaced; the bytes go straight through it.
FileResult write_through(const fs::path& path, HANDLE h, std::string_view bytes) {
  Handle file(h);
  DWORD error = 0;
  if (!write_all(file.get(), bytes)) error = GetLastError();
  if (!file.close() && error == 0) error = GetLastError();
  return error == 0 ? Result::done() : win_io_failure(error, path);
}

// A device or a pipe is opened as it is and tells its type; a file or a missing name is not kept open.
bool is_device(const fs::path& path, HANDLE& opened) {
  opened = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (opened == INVALID_HANDLE_VALUE) return false;
  const DWORD type = GetFileType(opened);
  if (type == FILE_TYPE_CHAR || type == FILE_TYPE_PIPE) return true;
  CloseHandle(opened);
  opened = INVALID_HANDLE_VALUE;
  return false;
}

}  // namespace

FileResult write_file_atomically(const fs::path& path, std::string_view bytes) {
  // NUL, CON or a pipe: what it is stays, and the bytes go through it.
  HANDLE device = INVALID_HANDLE_VALUE;
  if (is_device(path, device)) return write_through(path, device, bytes);
  const fs::path target = resolve_target(path);
  const DWORD attributes = GetFileAttributesW(target.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return io_failure(files_text::kIsFolder, path);
  // A read-only file is not silently replaced, although its folder would allow it.
  if (exists && (attributes & FILE_ATTRIBUTE_READONLY)) return win_io_failure(ERROR_ACCESS_DENIED, path);

  if (exists) {
    // A file another program holds open cannot be replaced; that is told before anything is made.
    Handle probe(CreateFileW(target.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!probe.valid()) return win_io_failure(GetLastError(), path);
  }

  fs::path temp;
  DWORD error = 0;
  Handle file(open_temp(target, temp, error));
  if (!file.valid()) {
    if (error == ERROR_PATH_NOT_FOUND || error == ERROR_DIRECTORY) {
      // The folder is missing, is a file, or exists but takes no files.
      std::error_code ec;
      const fs::file_status folder = fs::status(folder_of(target), ec);
      if (fs::is_directory(folder)) return io_failure(files_text::kNoFileHere, path);
      return fs::exists(folder) ? win_io_failure(ERROR_PATH_NOT_FOUND, path) : io_failure(files_text::kFolderNotFound, path);
    }
    return win_io_failure(error, path);
  }
  error = 0;
  if (!write_all(file.get(), bytes) || !FlushFileBuffers(file.get())) error = GetLastError();
  if (!file.close() && error == 0) error = GetLastError();
  if (error == 0) {
    const bool placed =
        exists ? ReplaceFileW(target.c_str(), temp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) ||
                     MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               : MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
    if (!placed) error = GetLastError();
    // Hidden, archive and the like stay what they were (not every system's replace keeps them).
    else if (exists) SetFileAttributesW(target.c_str(), attributes);
  }
  if (error != 0) {
    DeleteFileW(temp.c_str());
    return win_io_failure(error, path);
  }
  return Result::done();
}

FileResult read_file_prefix(const fs::path& path, std::size_t limit, std::string& out) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
    return io_failure(files_text::kIsFolder, path);
  Handle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return win_io_failure(GetLastError(), path);
  std::string data;
  char buf[4096];
  while (data.size() < limit) {
    const DWORD want = static_cast<DWORD>(std::min(sizeof buf, limit - data.size()));
    DWORD got = 0;
    if (!ReadFile(file.get(), buf, want, &got, nullptr)) {
      const DWORD error = GetLastError();
      if (error == ERROR_BROKEN_PIPE) break;  // the writer of a pipe has finished
      return win_io_failure(error, path);
    }
    if (got == 0) break;
    data.append(buf, got);
  }
  out = std::move(data);
  return Result::done();
}

}  // namespace tirel
