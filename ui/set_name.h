#pragma once
// What the window calls the set it shows: the file it was opened from or saved to, or where it
// came from when no file holds it. The title and the status bar show it; Save writes to its file.
#include <QString>

namespace tirel {

struct SetName {
  // The file that holds the set, or where a set without a file came from.
  enum class Origin {
    file,
    created,  // "Новый", the start-up set, a set of another band
    radio,    // read from a radio: Save must not put it over the file that was open
    unnamed,  // the open dialog was cancelled: the set no longer belongs to its file
  };
  QString file;  // empty when no file holds the set
  Origin origin = Origin::created;

  static SetName of_file(const QString& path) { return {path, path.isEmpty() ? Origin::unnamed : Origin::file}; }
  bool operator==(const SetName&) const = default;
};

// The window title: the file's name or the origin, the toolkit's modified mark "[*]", then the
// program's caption.
QString window_title(const SetName& name);

}  // namespace tirel
