/*
 * Reads amounts typed in megahertz or kilohertz and fills a run of channel frequencies from a
 * plan. Every frequency goes through put, which checks the band limits and then the raster; the
 * fill works on a copy and writes it back only when every channel fit.
 */
#include "blok/fill.h"

#include "blok/bulk_edit.h"
#include "blok/channel.h"
#include "blok/frequency.h"
#include "blok/texts.h"

namespace tirel {

namespace {

// Checks one frequency and writes it, exactly, into channel n of `b`; the refusal otherwise.
std::optional<std::string> put(Blok& b, int n, Dir d, std::int64_t hz, BandLimits limits) {
  const std::string where = blok_text::diff_channel_text(n);
  if (hz < limits.lower || hz > limits.upper)
    return where + blok_text::frequency_out_of_band_text(d, signed_mhz_text(hz, ','), mhz_text(limits.lower, ','),
                                                         mhz_text(limits.upper, ','));
  // Limits are tested before the raster, so an out-of-band frequency is refused as such even when
  // it is also off the raster.
  if (!store_exact_frq(b, n, d, hz)) return where + blok_text::frequency_off_raster_text(d, mhz_text(hz, ','));
  return std::nullopt;
}

}  // namespace

std::optional<std::int64_t> parse_amount(std::string_view text, std::int64_t unit_hz) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  if (text.empty() || text.front() == '.' || text.front() == ',' || unit_hz <= 0 || kMhz % unit_hz != 0)
    return std::nullopt;
  const auto m = read_mhz(text);
  if (!m || m->finer_than_hz || m->whole_digits > 6) return std::nullopt;
  // read_mhz counts millionths of the unit; a kilohertz keeps three of its six places.
  const std::int64_t scale = kMhz / unit_hz;
  if (m->hz % scale != 0) return std::nullopt;
  const std::int64_t hz = m->hz / scale;
  return negative ? -hz : hz;
}

Result fill_frequencies(Blok& b, const std::vector<int>& channels, const FillPlan& plan, BandLimits limits) {
  if (!plan.rx_start_hz && !plan.tx_start_hz) return {false, blok_text::kFillNoStart};
  // An offset is added to the receive raster, so it is refused without a receive start or together
  // with a transmit start.
  if (plan.tx_offset_hz && (!plan.rx_start_hz || plan.tx_start_hz)) return {false, blok_text::kFillOffsetWithoutRx};
  Blok copy = b;
  std::int64_t k = 0;
  for (int n : channels) {
    if (n < 1 || n > kChannelCount) return {false, "no channel " + std::to_string(n)};
    // k counts channels in the order given: start 446006250 with step 12500 gives 446006250,
    // 446018750 and 446031250 to the first three.
    const std::int64_t shift = k++ * plan.step_hz;
    std::optional<std::string> refused;
    if (plan.rx_start_hz) {
      const std::int64_t rx = *plan.rx_start_hz + shift;
      refused = put(copy, n, Dir::rx, rx, limits);
      if (!refused && plan.tx_offset_hz) refused = put(copy, n, Dir::tx, rx + *plan.tx_offset_hz, limits);
    }
    if (!refused && plan.tx_start_hz) refused = put(copy, n, Dir::tx, *plan.tx_start_hz + shift, limits);
    if (refused) return {false, *refused};
  }
  b = copy;
  return Result::done();
}

}  // namespace tirel
