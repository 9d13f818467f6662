/*
 * Turns one column of the channel table into the text a cell or difference line shows, and into
 * the map fields behind it, by switching on the column's kind; compare walks the column list and
 * calls these for each channel.
 */
#include "blok/channel_columns.h"

#include "blok/frequency.h"
#include "blok/subtone.h"
#include "blok/window_view.h"

namespace tirel {

namespace {

std::string trimmed(std::string s) {
  const auto first = s.find_first_not_of(' ');
  return first == std::string::npos ? std::string{} : s.substr(first);
}

}  // namespace

std::string window_text(const ChannelColumn& col, const Channel& ch, int n, std::string_view sep) {
  switch (col.kind) {
    case ColumnKind::number: return channel_number_text(n);
    case ColumnKind::frequency: return frq_text(ch.frequency(col.dir).hz);
    case ColumnKind::tone: return stone_text(ch.tone(col.dir).type, ch.tone(col.dir).value, sep);
    case ColumnKind::flag:
      // Box columns carry no cell texts, so their cell in the window stays empty.
      if (!col.shown_true) return {};
      return ch.*col.flag ? col.shown_true : col.shown_false;
  }
  return {};
}

std::string diff_text(const ChannelColumn& col, const Channel& ch, std::string_view sep) {
  if (col.edit == ColumnEdit::box) return ch.*col.flag ? blok_text::kDiffYes : blok_text::kDiffNo;
  // The 1 only matters for the number column; trimming drops frq_text's right alignment, so "
  // 146,012500" becomes "146,012500".
  return trimmed(window_text(col, ch, 1, sep));
}

std::vector<layout::Field> column_fields(const ChannelColumn& col) {
  switch (col.kind) {
    // The number is the channel's position, not stored data, so no bits belong to it.
    case ColumnKind::number: return {};
    case ColumnKind::flag: return {layout::flag_field(col.map_flag)};
    case ColumnKind::frequency: return {layout::step_count_field(col.dir), layout::step_flag_field(col.dir)};
    case ColumnKind::tone: return {layout::tone_type_field(col.dir), layout::tone_value_field(col.dir)};
  }
  return {};
}

}  // namespace tirel
