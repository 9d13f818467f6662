/*
 * Saves a parameter set as a backup file in a folder and builds the file's name from the local
 * time, the kind of backup and a copy number. save_backup first makes sure the folder exists and
 * is a directory. It then tries copy 1, 2 and so on up to kMaxCopiesPerSecond, and saves to the
 * first name that nothing occupies yet. It returns the path written, or a failure with an empty
 * path.
 */
#include "files/backup.h"

#include <cerrno>
#include <ctime>
#include <system_error>

#include "files/io_error.h"
#include "files/param_file.h"
#include "files/path_text.h"
#include "files/texts.h"

namespace tirel {

namespace {
// Far more than any run could take in one second; past it something else is wrong with the folder.
constexpr int kMaxCopiesPerSecond = 1000;
}  // namespace

std::string backup_file_name(std::chrono::system_clock::time_point when, BackupKind kind, int copy) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &t);
#else
  localtime_r(&t, &local);
#endif
  char stamp[32];
  // The stamp follows the pattern YYYY-MM-DD_HH-MM-SS in local time, so backups made in the same
  // second share it and are told apart only by the copy number.
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
  std::string name = std::string(stamp) + (kind == BackupKind::read ? "_read" : "_write");
  // Copy 1 has no suffix, while copy 3 of a read backup ends in "_read_3.t12".
  if (copy > 1) name += "_" + std::to_string(copy);
  return name + ".t12";
}

BackupResult save_backup(const std::filesystem::path& folder, const Blok& b, BackupKind kind,
                         std::chrono::system_clock::time_point when) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec || !std::filesystem::is_directory(folder, ec)) {
    // A path that exists but is not a directory is reported as ENOTDIR, whether create_directories
    // gave EEXIST or is_directory simply found no directory without any error code.
    const int err = ec ? ec.default_error_condition().value() : ENOTDIR;
    return {io_failure(err == EEXIST ? ENOTDIR : err, folder), {}};
  }
  for (int copy = 1; copy <= kMaxCopiesPerSecond; ++copy) {
    const std::filesystem::path path = folder / backup_file_name(when, kind, copy);
    // symlink_status also counts a dangling link as a taken name, so the save never goes through a
    // link.
    if (std::filesystem::exists(std::filesystem::symlink_status(path, ec))) continue;
    const FileResult r = save_param_file(path, b);
    if (!r.ok) return {r, {}};
    return {Result::done(), path};
  }
  return {{false, files_text::too_many_backups_text(path_text(folder))}, {}};
}

}  // namespace tirel
