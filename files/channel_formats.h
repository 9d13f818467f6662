#pragma once
// The formats a channel list comes in and goes out as: our own CSV table, CHIRP's CSV list and
// rows pasted from the clipboard. The window's import, export and paste and the command-line
// tool all find a format here.
#include <string_view>
#include <vector>

#include "blok/blok.h"
#include "files/channel_list.h"

namespace tirel {

struct ChannelListFormat {
  const char* name;    // "CSV", "CHIRP", "cells"
  const char* filter;  // the file dialog's filter; none for a format that is no file
  bool pasted;         // text from the clipboard may come in it
  // The rows are a list to choose from (Locations, names), placed one after another from a
  // chosen channel, and the channels after the last one are switched off.
  bool chooses_rows;
  bool (*recognises)(std::string_view text);
  // The rows, each checked against `base`; `first_channel` is where rows without a channel of
  // their own begin.
  ListRows (*read)(std::string_view text, const Blok& base, int first_channel);
  ListExport (*write)(const Blok& b);  // none for a format the program does not write
};

// Every format, in the order they are offered and tried.
const std::vector<ChannelListFormat>& channel_list_formats();

// The format a file of channels is in: the first file format that recognises the text; our own
// table when none does, so that its reader says what is wrong with the file.
const ChannelListFormat& file_format(std::string_view text);

// The file format with this filter or this name; our own table for any other.
const ChannelListFormat& format_with_filter(std::string_view filter);
const ChannelListFormat& format_named(std::string_view name);

// A file's rows, each into the channel it names or one after another from channel 1, entered
// into a copy of `base`.
[[nodiscard]] ListImport import_file(const ChannelListFormat& format, std::string_view text, const Blok& base);

// Pasted text entered with the first pasted format that recognises it, into channels
// `first_channel`, `first_channel` + 1, ...; the channels below the pasted rows stay as they
// were. An error when no format recognises the text.
[[nodiscard]] ListImport paste_rows(std::string_view text, const Blok& base, int first_channel);

}  // namespace tirel
