/*
 * Builds the user-facing Russian message strings declared alongside, by joining fixed phrases with
 * numbers from std::to_string and with texts the caller has already formatted. The functions keep
 * no state and do not depend on call order. Some reuse others: each per-channel lint text begins
 * with the "Канал n: " prefix from diff_channel_text. The header-mismatch text gets its hex byte
 * lists from a local helper.
 */
#include "blok/texts.h"

#include <cstdio>

namespace tirel::blok_text {

std::string unknown_tone_type_text(int type) { return "  Тип " + std::to_string(type) + " ?"; }

std::string unknown_band_text(int code) { return "неизвестный (код " + std::to_string(code) + ")"; }

namespace {

// Writes n bytes as two-digit uppercase hex with single blanks between them and none at the ends;
// {0x57, 0, 0, 8} gives "57 00 00 08", and n of 0 gives an empty string. buf holds two digits plus
// the terminator.
std::string hex_bytes(const unsigned char* bytes, std::size_t n) {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) {
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02X", bytes[i]);
    out += (i ? " " : "") + std::string(buf);
  }
  return out;
}

}  // namespace

// Both got and want are read for n bytes, so each must point to at least n bytes.
std::string bad_header_text(int record, const unsigned char* got, const unsigned char* want, std::size_t n) {
  return "запись " + std::to_string(record) + " начинается с " + hex_bytes(got, n) + ", а не с " + hex_bytes(want, n);
}

std::string unknown_band_code_text(int code) { return "неизвестный код диапазона " + std::to_string(code); }

std::string damaged_file_text(const std::string& what) { return "Файл повреждён (" + what + ")"; }

std::string damaged_set_text(const std::string& what) {
  return "Набор параметров повреждён (" + what + "). В радиостанцию ничего не передано.";
}

std::string tone_not_valid_text(std::string_view entered) {
  return "\"" + std::string(entered) + "\" не является допустимым значением субтона";
}

// The direction only picks the ПРМ or ПРД word. The frequency and the limits go in as given, so
// their decimal separator is the caller's.
std::string frequency_out_of_band_text(Dir d, const std::string& frq, const std::string& lower,
                                       const std::string& upper) {
  return std::string("частота ") + (d == Dir::rx ? kDiffRx : kDiffTx) + " " + frq + " вне диапазона " + lower + " – " +
         upper + " МГц";
}

std::string frequency_off_raster_text(Dir d, const std::string& frq) {
  return std::string("частота ") + (d == Dir::rx ? kDiffRx : kDiffTx) + " " + frq +
         " МГц не кратна ни 2,5 кГц, ни 6,25 кГц (радиостанция не настроится на неё точно)";
}

std::string diff_channel_text(int n) { return "Канал " + std::to_string(n) + ": "; }

std::string diff_empty_setting_text(unsigned byte) {
  char buf[48];
  // The byte is printed as uppercase hex with at least two digits; snprintf truncates the text to
  // fit buf rather than overrun it.
  std::snprintf(buf, sizeof buf, "(пусто, байт 0x%02X)", byte);
  return buf;
}

std::string diff_hidden_offset_text(int offset, int record, int byte) {
  return "смещение " + std::to_string(offset) + " (запись " + std::to_string(record) + ", байт " +
         std::to_string(byte) + ")";
}

std::string diff_hidden_more_text(std::size_t count) { return " и ещё " + std::to_string(count); }

std::string lint_priority_off_text(int n, const std::string& heading, const std::string& setting) {
  return diff_channel_text(n) + "приоритетный канал выключен («" + heading + "»; " + setting + ")";
}

std::string lint_priority_not_scanned_text(int n, const std::string& heading, const std::string& setting) {
  return diff_channel_text(n) + "приоритетный канал не сканируется («" + heading + "»: Выключен; " + setting + ")";
}

std::string lint_nothing_to_scan_text(const std::string& setting, const std::string& heading) {
  return setting + ", но ни один включённый канал не сканируется («" + heading + "»)";
}

std::string lint_all_off_text(const std::string& heading) { return "Все каналы выключены («" + heading + "»)"; }

std::string lint_out_of_band_text(int n, const std::string& heading, const std::string& mhz, const std::string& band) {
  return diff_channel_text(n) + "«" + heading + "» " + mhz + " вне диапазона набора " + band;
}

// Puts ", " between numbers and " и " before the last one. For {2, 7, 9}, i=1 adds ", " and i=2
// (i+1 == size) adds " и ", giving "2, 7 и 9". A single channel gets no separator.
std::string lint_same_channels_text(const std::vector<int>& channels) {
  std::string list;
  for (std::size_t i = 0; i < channels.size(); ++i) {
    if (i) list += i + 1 == channels.size() ? " и " : ", ";
    list += std::to_string(channels[i]);
  }
  return "Каналы " + list + " совпадают во всех полях";
}

}  // namespace tirel::blok_text
