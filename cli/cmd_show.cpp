// tirel12-cli show: the parameter set as the main window shows it, as a text table.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "blok/channel_columns.h"
#include "blok/settings.h"
#include "blok/texts.h"
#include "blok/window_view.h"
#include "cli/commands.h"
#include "cli/texts.h"

namespace tirel::cli {
namespace {

// Width is counted in UTF-8 characters by text_width, so non-ASCII text still lines up; a string
// already as wide as width or wider comes back unchanged and is never cut.
std::string pad_right(const std::string& s, std::size_t width) {
  const std::size_t w = text_width(s);
  return w >= width ? s : s + std::string(width - w, ' ');
}

// The left-filling twin of pad_right, used to right-align the setting labels.
std::string pad_left(const std::string& s, std::size_t width) {
  const std::size_t w = text_width(s);
  return w >= width ? s : std::string(width - w, ' ') + s;
}

// Every row's cells are built first, because a column's width is the widest of its heading and all
// of its cells; printing comes only after that.
void print_channels(std::ostream& out, const WindowView& view) {
  using Cells = std::array<std::string, kChannelColumns.size()>;
  std::vector<Cells> rows;
  for (int n = 1; n <= kChannelCount; ++n) {
    const ChannelRow& r = view.rows[static_cast<std::size_t>(n - 1)];
    Cells row;
    for (std::size_t c = 0; c < row.size(); ++c) {
      const ChannelColumn& col = kChannelColumns[c];
      // A number column shows the channel number, a tick-box column shows the sheet's tick mark or
      // nothing, and any other column shows the cell's text.
      if (col.kind == ColumnKind::number)
        row[c] = channel_number_text(n);
      else if (col.edit == ColumnEdit::box)
        row[c] = r.ticked(col.id) ? blok_text::kSheetTick : "";
      else
        row[c] = r.cell(col);
      // The mark is appended to the cell text before the widths are measured, so it widens its
      // column; out_of_band is indexed by the column's direction.
      if (col.kind == ColumnKind::frequency && r.out_of_band[static_cast<std::size_t>(col.dir)])
        row[c] += text::kShowOutOfBandMark;
    }
    rows.push_back(row);
  }
  std::array<std::size_t, kChannelColumns.size()> width{};
  for (std::size_t c = 0; c < width.size(); ++c) {
    width[c] = text_width(kChannelColumns[c].show_heading);
    for (const auto& row : rows) width[c] = std::max(width[c], text_width(row[c]));
  }
  auto print_row = [&](const auto& cells) {
    std::string line;
    // Columns are joined with two spaces. Trailing padding is then trimmed: with widths {2,5} and
    // cells {"1",""}, the line "1" + "  " + "  " + "     " becomes "1".
    for (std::size_t c = 0; c < width.size(); ++c) line += (c ? "  " : "") + pad_right(cells[c], width[c]);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out << line << '\n';
  };
  Cells heading;
  for (std::size_t c = 0; c < heading.size(); ++c) heading[c] = kChannelColumns[c].show_heading;
  print_row(heading);
  for (const auto& row : rows) print_row(row);
}

void print_settings(std::ostream& out, const WindowView& view) {
  std::size_t label_width = 0;
  // The longest label over all settings sets the width, so every value starts in the same column.
  for (const Setting& s : settings()) label_width = std::max(label_width, text_width(s.label));
  for (std::size_t k = 0; k < settings().size(); ++k) {
    // The page's two group frames: radio parameters (201..205) and scan parameters (209..213).
    if (k == 0) out << text::kShowRadioGroup << '\n';
    if (k == 5) out << text::kShowScanGroup << '\n';
    // setting_entry_text takes the same index k, in the order settings() lists them.
    out << "  " << pad_left(settings()[k].label, label_width) << ' ' << setting_entry_text(view, static_cast<int>(k))
        << '\n';
  }
}

}  // namespace

int cmd_show(Invocation& inv) {
  const ParsedArgs p = parse_args(inv.args, {{"--decimal-separator", nullptr, true}});
  if (!p.error.empty()) return fail(inv, p.error, kExitUsage);
  const auto file = one_file_argument(inv, p);
  if (!file) return kExitUsage;
  const auto sep = decimal_separator(inv, p);
  if (!sep) return kExitUsage;
  const auto b = open_param_file(inv, *file);
  if (!b) return kExitFailed;

  // The view is what the window would show after opening the file, with numbers written using the
  // chosen separator.
  const WindowView view = view_after_open(*b, *sep);
  inv.out << text::kShowFile << *file << '\n'
          << text::kShowModel << blok_text::kModelName << '\n'
          << text::kShowBand << band_text(view) << '\n'
          << '\n'
          << text::kShowChannels << '\n';
  print_channels(inv.out, view);
  // The note is printed only when some row has a frequency out of band in either direction, and it
  // names the band for reference.
  const bool marked = std::any_of(view.rows.begin(), view.rows.end(),
                                  [](const ChannelRow& r) { return r.out_of_band[0] || r.out_of_band[1]; });
  if (marked) inv.out << text::kShowOutOfBandNote << band_text(view) << '\n';
  inv.out << '\n' << text::kShowSettings << '\n';
  print_settings(inv.out, view);
  return kExitOk;
}

}  // namespace tirel::cli
