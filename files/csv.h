#pragma once
// The channel table as a CSV text (UTF-8, a header row, one row a channel), for editing the
// channels in a spreadsheet and bringing them back into a parameter set.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "blok/blok.h"
#include "blok/channel_columns.h"
#include "files/channel_list.h"
#include "files/csv_text.h"
#include "files/file_result.h"

namespace tirel {

// Cells in every row of the channel table's CSV: one for each of the table's columns.
inline constexpr std::size_t kCsvColumnCount = kChannelColumns.size();

// All sixteen channels, off and inhibited ones included, with every value the blok holds.
// Frequencies are megahertz with a point and six decimals; sub-tones "off", "67.0", "D023N",
// "D023I", or "raw:T:VVVV" (type and value in hex) for what the tables cannot name.
std::string export_csv(const Blok& b);
// The header and the row of channel n alone: one channel as a spreadsheet takes it.
std::string export_csv_channel(const Blok& b, int n);

// "Файл CSV прочитан в кодировке Windows-1251."
std::string csv_encoding_text(const ListImport& r);

// The rows of a CSV file of the channel table, each checked against `base` as the channel table's
// editors would check it. The bytes may be UTF-8 or, from a spreadsheet on a Russian system,
// Windows-1251 with semicolons. Each row goes into the channel its number cell names; a cell that
// says what the base already holds is left as it is, so an export imported onto its own set gives
// the same bytes back. Any wrong cell is a problem of the list, told with its row and column.
[[nodiscard]] ListRows read_csv_table(std::string_view text, const Blok& base);

// Rows of the channel table pasted into channels `first_channel`, `first_channel` + 1, ... in
// order, whatever their number cells say; a header row first is checked and may be left out.
// More rows than channels below is a problem of the list.
[[nodiscard]] ListRows read_pasted_rows(std::string_view text, const Blok& base, int first_channel);

// Pasted text whose first row has as many cells as the table has columns.
bool pasted_rows(std::string_view text);

// The file's rows entered into a copy of `base`; channels without a row stay as in the base.
[[nodiscard]] ListImport import_csv(std::string_view text, const Blok& base);
// The pasted rows entered into a copy of `base`.
[[nodiscard]] ListImport import_csv_rows(std::string_view text, const Blok& base, int first_channel);

// A CSV file for the channel table is small; anything much larger is not one.
inline constexpr std::uintmax_t kMaxCsvFileSize = 1 << 20;

[[nodiscard]] FileResult load_csv_file(const std::filesystem::path& path, std::string& out);
// Written safely: a failure keeps the old file as it was.
[[nodiscard]] FileResult save_csv_file(const std::filesystem::path& path, std::string_view text);

}  // namespace tirel
