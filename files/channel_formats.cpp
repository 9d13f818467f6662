#include "files/channel_formats.h"

#include "files/chirp_csv.h"
#include "files/csv.h"
#include "files/texts.h"

namespace tirel {
namespace {

// Our own table's file: its reader takes any text and says what is wrong with it.
bool any_text(std::string_view) { return true; }

ListRows read_table(std::string_view text, const Blok& base, int) { return read_csv_table(text, base); }

ListExport write_table(const Blok& b) { return {export_csv(b), {}}; }

ListRows read_chirp(std::string_view text, const Blok& base, int) {
  return chirp::rows_to_enter(chirp::read_list(text, base));
}

}  // namespace

const std::vector<ChannelListFormat>& channel_list_formats() {
  // Our table is tried last for a file, as it takes any text; a paste tries our rows first.
  static const std::vector<ChannelListFormat> formats{
      {"CSV", files_text::kCsvFilter, false, false, any_text, read_table, write_table},
      {"cells", nullptr, true, false, pasted_rows, read_pasted_rows, nullptr},
      {"CHIRP", files_text::kChirpFilter, true, true, chirp::looks_like_chirp, read_chirp, chirp::export_list},
  };
  return formats;
}

const ChannelListFormat& format_named(std::string_view name) {
  for (const ChannelListFormat& f : channel_list_formats())
    if (name == f.name) return f;
  return channel_list_formats().front();
}

const ChannelListFormat& format_with_filter(std::string_view filter) {
  for (const ChannelListFormat& f : channel_list_formats())
    if (f.filter && filter == f.filter) return f;
  return channel_list_formats().front();
}

const ChannelListFormat& file_format(std::string_view text) {
  const ChannelListFormat* fallback = nullptr;
  for (const ChannelListFormat& f : channel_list_formats()) {
    if (!f.filter) continue;
    if (f.recognises == any_text) {
      if (!fallback) fallback = &f;
      continue;
    }
    if (f.recognises(text)) return f;
  }
  return fallback ? *fallback : channel_list_formats().front();
}

ListImport import_file(const ChannelListFormat& format, std::string_view text, const Blok& base) {
  const ListRows rows = format.read(text, base, 1);
  Placement where;
  where.switch_off_rest = format.chooses_rows;
  return enter_rows(base, rows, where);
}

ListImport paste_rows(std::string_view text, const Blok& base, int first_channel) {
  for (const ChannelListFormat& f : channel_list_formats()) {
    if (!f.pasted || !f.recognises(text)) continue;
    const ListRows rows = f.read(text, base, first_channel);
    // Every row, in order: a pasted list that holds none is refused like an empty choice.
    std::vector<std::size_t> all(rows.rows.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    return enter_rows(base, rows, {first_channel, all, false});
  }
  ListImport none;
  none.errors.push_back({1, 0, files_text::kNotChannelRows});
  return none;
}

}  // namespace tirel
