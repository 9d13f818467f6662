/*
 * Maps errno values to the user's texts from files/texts.h and joins a cause with the file's shown
 * path into a failed FileResult. The errno overload of io_failure ends in the string overload.
 */
#include "files/io_error.h"

#include <cerrno>
#include <cstring>

#include "files/path_text.h"
#include "files/texts.h"

namespace tirel {

using namespace files_text;

std::string io_cause(int err) {
  switch (err) {
    case ENOENT: return kNotFound;
    case ENOTDIR: return kPathNotFound;
    // Both permission errors read as one text.
    case EACCES:
    case EPERM: return kAccessDenied;
    case EROFS: return kReadOnlyDisk;
    case ENOSPC: return kDiskFull;
#ifdef EDQUOT
    // Counted only where the system defines EDQUOT.
    case EDQUOT: return kQuotaExceeded;
#endif
    case EFBIG: return kFileTooBig;
    case EISDIR: return kIsFolder;
    case ENAMETOOLONG: return kNameTooLong;
#ifdef ELOOP
    case ELOOP: return kTooManyLinks;
#endif
    case EMFILE:
    case ENFILE: return kTooManyOpenFiles;
#ifdef ETXTBSY
    // Falls through to EBUSY's text where ETXTBSY exists.
    case ETXTBSY:
#endif
    case EBUSY: return kFileBusy;
    case EIO: return kDiskIoError;
    case EXDEV: return kCrossDevice;
    // Any unmapped code gets the system's own strerror wording, wrapped in the generic text.
    default: return other_io_error_text(std::strerror(err));
  }
}

FileResult io_failure(const std::string& cause, const std::filesystem::path& path) {
  return {false, failure_text(cause, path_text(path))};
}

FileResult io_failure(int err, const std::filesystem::path& path) { return io_failure(io_cause(err), path); }

}  // namespace tirel
