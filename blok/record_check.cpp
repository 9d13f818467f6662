/*
 * Compares record headers with the ones built from each record's address. A file load checks all
 * records and then the band code, while a write checks only the runs it sends; both report the
 * first mismatch with the bytes found next to the bytes expected.
 */
#include "blok/record_check.h"

#include <array>

#include "blok/bands.h"
#include "blok/layout.h"
#include "blok/texts.h"

namespace tirel {
namespace {

std::array<std::uint8_t, 4> layouts_header(int r) {
  const int address = record_address(r);
  return {0x57, static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address & 0xFF), 8};
}

std::array<std::uint8_t, 4> header_of(const Blok& b, int r) {
  const auto rec = record(b, r);
  return {rec[0], rec[1], rec[2], rec[3]};
}

std::string bad_record_text(const Blok& b, int r) {
  const auto got = header_of(b, r);
  const auto want = layouts_header(r);
  // Both arrays hold the four header bytes, so got.size() is 4 for each.
  return blok_text::bad_header_text(r, got.data(), want.data(), got.size());
}

}  // namespace

bool header_is_layouts(const Blok& b, int r) { return header_of(b, r) == layouts_header(r); }

std::optional<int> first_bad_sent_record(const Blok& b) {
  // The runs are walked in ascending record order, so the result is the lowest bad record among
  // those sent; the unknown runs are never checked here.
  for (const layout::Records run : {layout::kChannelRecords, layout::kSettingsRecords, layout::kFixedTable,
                                    layout::Records{layout::kBandRecord, layout::kBandRecord}})
    for (int r = run.first; r <= run.last; ++r)
      if (!header_is_layouts(b, r)) return r;
  return std::nullopt;
}

Result check_file_set(const Blok& b) {
  for (int r = 1; r <= kRecordCount; ++r)
    if (!header_is_layouts(b, r)) return {false, blok_text::damaged_file_text(bad_record_text(b, r))};
  // Headers come first, so a damaged record is reported even when the code is also bad; band_code
  // is unsigned, so only codes at or above kBandCount fail.
  if (const int code = band_code(b); code >= kBandCount)
    return {false, blok_text::damaged_file_text(blok_text::unknown_band_code_text(code))};
  return Result::done();
}

Result check_set_for_radio(const Blok& b) {
  if (const auto r = first_bad_sent_record(b)) return {false, blok_text::damaged_set_text(bad_record_text(b, *r))};
  return Result::done();
}

}  // namespace tirel
