/*
 * Compares two bloks through the texts the window shows: the band, then every non-number column of
 * every channel, then each setting, each differing text giving a line and a place. Comparer also
 * remembers which bits the differing fields cover, so finish can report bytes whose differences no
 * line explains, and hidden_note formats those offsets.
 */
#include "blok/compare.h"

#include <array>

#include "blok/bands.h"
#include "blok/channel.h"
#include "blok/channel_columns.h"
#include "blok/frequency.h"
#include "blok/layout.h"
#include "blok/settings.h"
#include "blok/subtone.h"
#include "blok/texts.h"

namespace tirel {

using namespace blok_text;

namespace {

// At most this many hidden offsets are spelled out; the rest are only counted.
constexpr std::size_t kHiddenShown = 12;

class Comparer {
 public:
  Comparer(const Blok& a, const Blok& b) : a_(a), b_(b) {}

  // Records a line when the texts differ and counts the fields' bits (of channel n) as accounted for.
  void field(const DiffPlace& place, const std::string& what, const std::string& ta, const std::string& tb,
             const std::vector<layout::Field>& fields, int n = 1) {
    // Equal texts explain no bits, so a value stored two ways that displays alike stays among the
    // hidden offsets.
    if (ta == tb) return;
    lines_.push_back(what + " " + ta + kDiffArrow + tb);
    places_.push_back(place);
    for (const layout::Field f : fields)
      for (const layout::Bit& bit : layout::bits_of(f, n)) explained_[static_cast<std::size_t>(bit.offset)] |= bit.mask;
  }

  Comparison finish() {
    Comparison c;
    c.lines = std::move(lines_);
    c.places = std::move(places_);
    for (int i = 0; i < kBlokSize; ++i) {
      const auto k = static_cast<std::size_t>(i);
      // A byte is hidden when some differing bit lies outside every field that produced a line.
      if ((a_[k] ^ b_[k]) & ~explained_[k]) c.hidden_offsets.push_back(i);
    }
    return c;
  }

 private:
  const Blok& a_;
  const Blok& b_;
  std::vector<std::string> lines_;
  std::vector<DiffPlace> places_;
  std::array<std::uint8_t, kBlokSize> explained_{};
};

std::string setting_shown(const Blok& b, const Setting& s) {
  std::string text = setting_text(b, s);
  if (!text.empty()) return text;
  // A setting without text of its own is shown from its raw byte, so a difference still gets a
  // readable line.
  return diff_empty_setting_text(b[static_cast<std::size_t>(s.offset)]);
}

std::string setting_name(const Setting& s) {
  std::string label = s.label;
  // A label such as "Name :" becomes "Name:".
  if (label.ends_with(" :")) label.resize(label.size() - 2);
  return label + ":";
}

}  // namespace

Comparison compare_bloks(const Blok& a, const Blok& b, std::string_view sep) {
  Comparer cmp(a, b);
  cmp.field({DiffPlace::Kind::band}, kDiffBand, band_name(band_code(a)), band_name(band_code(b)), {layout::Field::band_code});

  for (int n = 1; n <= kChannelCount; ++n) {
    const std::string ch = diff_channel_text(n);
    const Channel ca = read_channel(a, n);
    const Channel cb = read_channel(b, n);
    for (const ChannelColumn& c : kChannelColumns) {
      if (c.kind == ColumnKind::number) continue;
      std::string what = ch + c.diff_name;
      // Frequencies and tones exist once per direction, so their line names ПРМ or ПРД; a flag is
      // one per channel.
      if (c.kind != ColumnKind::flag) what += c.dir == Dir::rx ? kDiffRx : kDiffTx;
      cmp.field({DiffPlace::Kind::channel, n, c.id}, what, diff_text(c, ca, sep), diff_text(c, cb, sep), column_fields(c), n);
    }
  }

  for (const Setting& s : settings())
    cmp.field({DiffPlace::Kind::setting, 0, ColumnId::number, s.combo}, setting_name(s), setting_shown(a, s), setting_shown(b, s), {s.field});
  return cmp.finish();
}

std::string hidden_note(const Comparison& c) {
  if (c.hidden_offsets.empty()) return {};
  std::string note = kDiffHiddenHead;
  for (std::size_t i = 0; i < c.hidden_offsets.size() && i < kHiddenShown; ++i) {
    const int off = c.hidden_offsets[i];
    // Records are counted from 1, the byte within a record from 0.
    note += (i ? ", " : " ") + diff_hidden_offset_text(off, off / kRecordSize + 1, off % kRecordSize);
  }
  if (c.hidden_offsets.size() > kHiddenShown)
    note += diff_hidden_more_text(c.hidden_offsets.size() - kHiddenShown);
  return note;
}

}  // namespace tirel
