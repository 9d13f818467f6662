// Putting chosen rows of a CHIRP list into channels, and how a row is shown.
#include <algorithm>

#include "blok/channel.h"
#include "blok/frequency.h"
#include "files/chirp_csv.h"
#include "files/texts.h"

namespace tirel::chirp {

namespace {

// A checked row into channel n, stored as the window's editors store it: frequencies exactly, in
// the steps the entry dialog prefers, the sub-tones by the dialog's rule, every flag the row says.
bool enter_row(const Row& r, Blok& b, int n) {
  if (!store_exact_frq(b, n, Dir::rx, r.rx_hz) || !store_exact_frq(b, n, Dir::tx, r.tx_hz) ||
      !store_tone(b, n, Dir::rx, r.rx_tone).ok || !store_tone(b, n, Dir::tx, r.tx_tone).ok)
    return false;
  Channel ch = read_channel(b, n);
  ch.off = false;
  ch.tx_inhibit = r.tx_off;
  ch.narrow = r.narrow;
  ch.scan = !r.scan_skip;
  ch.shift = r.shift;
  ch.busy_lock = r.busy_lock;
  write_channel(b, n, ch);
  return true;
}

}  // namespace

ListRows rows_to_enter(const List& list) {
  ListRows rows;
  if (!list.error.empty()) {
    rows.problems.push_back({0, 0, list.error});
    return rows;
  }
  for (const Row& r : list.rows)
    rows.rows.push_back({r.line, 0, r.importable(), [r](Blok& b, int n) { return enter_row(r, b, n); }});
  return rows;
}

ListImport apply_rows(const Blok& base, const List& list, const std::vector<std::size_t>& chosen, int first_channel) {
  return enter_rows(base, rows_to_enter(list), {first_channel, chosen, true});
}

std::string tone_text(const ToneChoice& t) {
  switch (t.kind) {
    case ToneKind::off: return "-";
    case ToneKind::ctcss: {
      std::string s = "CTCSS " + t.ctcss_text;
      std::replace(s.begin(), s.end(), ',', '.');
      return s;
    }
    case ToneKind::dcs: return "DCS " + t.dcs_text + (t.inverted ? "I" : "N");
  }
  return {};
}

std::string row_summary(const Row& r) {
  return mhz_text(r.rx_hz, '.') + " / " + (r.tx_off ? std::string(files_text::kChirpTxOff) : mhz_text(r.tx_hz, '.')) +
         ", " + tone_text(r.rx_tone) + " / " + tone_text(r.tx_tone) + ", " + (r.narrow ? files_text::kChirpNarrow : files_text::kChirpWide);
}

}  // namespace tirel::chirp
