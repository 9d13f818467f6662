// A parameter set as a CHIRP list: one row per channel that is on, in the newer 21 columns.
#include <algorithm>
#include <array>
#include <cstdio>

#include "blok/channel.h"
#include "blok/frequency.h"
#include "files/chirp_csv.h"
#include "files/csv_cells.h"
#include "files/texts.h"

namespace tirel::chirp {

namespace {

// The order of the columns in the header and in every row; kColumns is their count and sizes each
// row array.
enum Column {
  kLocation, kName, kFrequency, kDuplex, kOffset, kTone, kRTone, kCTone, kDtcs, kPolarity, kRxDtcs, kCrossMode,
  kMode, kStep, kSkip, kPower, kComment, kUrCall, kRpt1Call, kRpt2Call, kDvCode, kColumns
};

// Indexed by Column, so the headings must stay in the same order as the enum.
constexpr std::array<const char*, kColumns> kHeadings{
    "Location", "Name",       "Frequency", "Duplex", "Offset", "Tone",  "rToneFreq", "cToneFreq", "DtcsCode",
    "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode",   "TStep",  "Skip",  "Power",     "Comment",   "URCALL",
    "RPT1CALL", "RPT2CALL",   "DVCODE"};

// One direction's sub-tone in CHIRP's terms.
struct Side {
  enum Kind { none, tone, dtcs } kind = none;
  std::string value;  // "88.5" or "023"
  bool inverted = false;
};

const char* direction_word(Dir d) { return d == Dir::rx ? files_text::kChirpRxWord : files_text::kChirpTxWord; }

// Takes the sub-tone from the table's form of it. A sub-tone with no table form is noted with its
// type digit (bits 4 to 6 of `type`) and its value as four hex digits, and is exported as no tone.
// Example: type 0x25 with value 0x0088 gives "2" and "0088".
Side side(const Channel& ch, int n, Dir d, std::vector<std::string>& notes) {
  const SubTone& t = ch.tone(d);
  const auto choice = csv::table_tone(t);
  if (!choice) {
    char type[2] = {static_cast<char>('0' + (t.type >> 4 & 7)), 0};
    char value[5];
    std::snprintf(value, sizeof value, "%04X", t.value);
    notes.push_back(files_text::chirp_tone_dropped_text(n, direction_word(d), type, value));
    return {};
  }
  switch (choice->kind) {
    case ToneKind::off: return {};
    case ToneKind::dcs: return {Side::dtcs, choice->dcs_text, choice->inverted};
    case ToneKind::ctcss: {
      std::string tone = choice->ctcss_text;
      // CHIRP writes tones with a decimal point, and the table's text may hold a comma.
      std::replace(tone.begin(), tone.end(), ',', '.');
      return {Side::tone, tone};
    }
  }
  return {};
}

void put_tones(std::array<std::string, kColumns>& row, const Side& rx, const Side& tx) {
  // The first letter is for transmit and the second for receive, with R meaning inverted. Both
  // letters are written even when a row has no DCS.
  row[kPolarity] = std::string(tx.kind == Side::dtcs && tx.inverted ? "R" : "N") +
                   (rx.kind == Side::dtcs && rx.inverted ? "R" : "N");
  // With no sub-tone either way, the Tone column stays empty and only the fillers remain.
  if (rx.kind == Side::none && tx.kind == Side::none) return;
  // A tone on transmit only is CHIRP's plain "Tone" mode, with the tone in rToneFreq.
  if (rx.kind == Side::none && tx.kind == Side::tone) {
    row[kTone] = "Tone";
    row[kRTone] = tx.value;
    return;
  }
  // TSQL needs the same CTCSS tone both ways, and DTCS needs the same code both ways.
  if (rx.kind == Side::tone && tx.kind == Side::tone && rx.value == tx.value) {
    row[kTone] = "TSQL";
    row[kCTone] = rx.value;
    return;
  }
  if (rx.kind == Side::dtcs && tx.kind == Side::dtcs && rx.value == tx.value) {
    row[kTone] = "DTCS";
    row[kDtcs] = tx.value;
    return;
  }
  // Every other pair goes out as Cross, as "tx->rx" with an empty side for no tone. Example: DCS
  // 023 on receive only gives "->DTCS" with RxDtcsCode 023.
  row[kTone] = "Cross";
  row[kCrossMode] = std::string(tx.kind == Side::tone ? "Tone" : tx.kind == Side::dtcs ? "DTCS" : "") + "->" +
                    (rx.kind == Side::tone ? "Tone" : rx.kind == Side::dtcs ? "DTCS" : "");
  if (tx.kind == Side::tone) row[kRTone] = tx.value;
  if (tx.kind == Side::dtcs) row[kDtcs] = tx.value;
  if (rx.kind == Side::tone) row[kCTone] = rx.value;
  if (rx.kind == Side::dtcs) row[kRxDtcs] = rx.value;
}

std::array<std::string, kColumns> channel_row(const Channel& ch, int n, std::vector<std::string>& notes) {
  std::array<std::string, kColumns> row{};
  row[kLocation] = std::to_string(n);
  const std::int64_t rx = ch.rx.hz;
  const std::int64_t tx = ch.tx.hz;
  row[kFrequency] = mhz_text(rx, '.');
  // The offset stays zero unless the transmitter is on and transmit differs from receive.
  row[kOffset] = mhz_text(0, '.');
  // An inhibited transmitter is written as "off", whatever its stored transmit frequency is.
  if (ch.tx_inhibit) {
    row[kDuplex] = "off";
  } else if (tx != rx) {
    // Example: receive at 446 MHz and transmit at 441 MHz give "-" with a 5 MHz offset.
    row[kDuplex] = tx > rx ? "+" : "-";
    row[kOffset] = mhz_text(tx > rx ? tx - rx : rx - tx, '.');
  }
  // CHIRP's fillers for the tone columns a row does not use.
  row[kRTone] = row[kCTone] = "88.5";
  row[kDtcs] = row[kRxDtcs] = "023";
  row[kCrossMode] = "Tone->Tone";
  put_tones(row, side(ch, n, Dir::rx, notes), side(ch, n, Dir::tx, notes));
  row[kMode] = ch.narrow ? "NFM" : "FM";
  // Example: 446006250 % 6250 = 0 gives "6.25", while 446002500 leaves 2500 and gives "2.50".
  row[kStep] = rx % 6250 == 0 ? "6.25" : "2.50";
  row[kSkip] = ch.scan ? "" : "S";
  std::string comment;
  if (ch.shift) comment = kShiftWord;
  // Both flags give "freq shift; busy lock", and the reader finds each word anywhere in the
  // comment.
  if (ch.busy_lock) comment += std::string(comment.empty() ? "" : "; ") + kBusyLockWord;
  row[kComment] = comment;
  return row;
}

std::string line(const std::array<std::string, kColumns>& cells) {
  std::string out;
  for (std::size_t c = 0; c < cells.size(); ++c) out += (c ? "," : "") + cells[c];
  // Cells are joined with commas and not quoted, and every line ends in CRLF.
  return out + "\r\n";
}

}  // namespace

ListExport export_list(const Blok& b) {
  ListExport e;
  std::array<std::string, kColumns> header;
  for (std::size_t c = 0; c < header.size(); ++c) header[c] = kHeadings[c];
  e.text = line(header);
  for (int n = 1; n <= kChannelCount; ++n)
    if (const Channel ch = read_channel(b, n); !ch.off) e.text += line(channel_row(ch, n, e.notes));
  return e;
}

}  // namespace tirel::chirp
