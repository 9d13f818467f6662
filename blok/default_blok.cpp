/*
 * Builds a fresh parameter set: every record is cleared first, then channel frequencies come from
 * the chosen band's defaults, every channel's transmit tone value is set to 20, and the settings
 * and fixed-table records are filled from fixed bytes.
 */
#include "blok/default_blok.h"

#include "blok/bands.h"
#include "blok/layout.h"

namespace tirel {
namespace {

// Eight data bytes for each of the two settings records, copied as they stand.
constexpr std::array<std::array<std::uint8_t, 8>, 2> kDefaultSettings{{
    {0xC0, 0x03, 0x00, 0x05, 0x64, 0x00, 0x30, 0x06},
    {0x01, 0x00, 0x02, 0x05, 0x28, 0x00, 0x00, 0x00},
}};

void fill_data(Blok& b, int r, const std::array<std::uint8_t, 8>& data) {
  for (int d = 0; d < 8; ++d) b[data_offset(r, d)] = data[d];
}

}  // namespace

Blok new_blok(int band) {
  Blok b{};
  for (int r = 1; r <= kRecordCount; ++r) clear_record(b, r);
  // For a band outside the table the frequency fields stay cleared and no band code is written.
  const bool known = band >= 0 && band < kBandCount;
  for (int n = 1; n <= kChannelCount; ++n) {
    if (known) {
      const auto& field = kBands[static_cast<std::size_t>(band)].default_field;
      // The band's three bytes of a frequency field: step count, step flag and the on flag.
      for (const Dir d : {Dir::rx, Dir::tx}) {
        // The three bytes are copied from the step count's offset onward, in the same way for
        // receive and transmit.
        const int at = layout::offset_of(layout::step_count_field(d), n);
        for (int i = 0; i < 3; ++i) b[static_cast<std::size_t>(at + i)] = field[static_cast<std::size_t>(i)];
      }
      set_field(b, layout::Field::band_code, static_cast<std::uint32_t>(band));
    }
    set_field(b, layout::Field::tx_tone_value, 20, n);
  }
  fill_data(b, layout::kSettingsRecord1, kDefaultSettings[0]);
  fill_data(b, layout::kSettingsRecord2, kDefaultSettings[1]);
  for (int r = layout::kFixedTable.first; r <= layout::kFixedTable.last; ++r)
    fill_data(b, r, layout::kFixedTableData[static_cast<std::size_t>(r - layout::kFixedTable.first)]);
  return b;
}

}  // namespace tirel
