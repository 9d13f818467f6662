/*
 * Loads and saves the parameter image. Loading reads the file's first kBlokSize bytes, rejects a
 * short file or one that check_file_set refuses, and only then assigns to out. Saving passes the
 * blok's raw bytes to write_file_atomically.
 */
#include "files/param_file.h"

#include <algorithm>
#include <string>

#include "blok/record_check.h"
#include "files/atomic_write.h"
#include "files/io_error.h"
#include "files/texts.h"

namespace tirel {

FileResult load_param_file(const std::filesystem::path& path, Blok& out) {
  std::string bytes;
  if (FileResult r = read_file_prefix(path, kBlokSize, bytes); !r.ok) return r;
  // A short file fails with a text naming the expected and the actual size.
  if (bytes.size() < static_cast<std::size_t>(kBlokSize))
    return io_failure(files_text::file_too_short_text(kBlokSize, bytes.size()), path);
  // Filling a local blok first keeps out unchanged when the check fails.
  Blok loaded{};
  std::copy(bytes.begin(), bytes.end(), loaded.begin());
  if (const Result whole = check_file_set(loaded); !whole.ok) return io_failure(whole.error, path);
  out = loaded;
  return Result::done();
}

FileResult save_param_file(const std::filesystem::path& path, const Blok& b) {
  // The blok's bytes are viewed as chars, b.size() of them, with no conversion.
  return write_file_atomically(path, std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
}

}  // namespace tirel
