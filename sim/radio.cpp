/*
 * Simulates a radio on the far end of a programming line. Bytes from the program arrive through
 * on_byte, which spots the two commands in a short trail of recent bytes and answers each with a
 * band byte and a model byte through the send callback. After that the radio either waits for a
 * go-ahead and sends its records in read_order, or gathers incoming bytes into records that
 * take_record checks and stores in memory_. These steps share state_ and the counters; on_idle
 * drops a half-done exchange, on_data_sent counts a read's bytes as they leave, and the Fault in
 * opt_ decides where the radio misbehaves.
 */
#include "sim/radio.h"

#include <cstdio>

namespace sim {

namespace {
constexpr int kTimerByte = tirel::data_offset(65, 7);
constexpr int kBandByte = tirel::data_offset(124, 0);
}  // namespace

// Builds the list 1..32, 65..88, then 124: 57 records in all, which at 12 bytes a record gives the
// 684 data bytes of a read.
std::vector<int> read_order() {
  std::vector<int> order;
  for (int r = 1; r <= 32; ++r) order.push_back(r);
  for (int r = 65; r <= 88; ++r) order.push_back(r);
  order.push_back(124);
  return order;
}

// Only a zero in the timer byte is changed, to 0xFF; any other value and every other byte pass
// through unchanged.
tirel::Blok to_radio_image(tirel::Blok b) {
  if (b[kTimerByte] == 0) b[kTimerByte] = 0xFF;
  return b;
}

// Each byte becomes two upper-case hex digits, and every byte after the first gets a leading
// space, so {0x03, 0xD8} gives "03 D8" and n == 0 gives an empty string. buf holds the space, two
// digits and the terminating NUL.
std::string hex(const std::uint8_t* p, std::size_t n) {
  std::string s;
  char buf[4];
  for (std::size_t i = 0; i < n; ++i) {
    std::snprintf(buf, sizeof buf, i ? " %02X" : "%02X", p[i]);
    s += buf;
  }
  return s;
}

Radio::Radio(const tirel::Blok& memory, Options options) : memory_(memory), opt_(options) {}

// Only stop_after and vanish have a data limit. With fault_count 0 the limit counts as reached
// before any byte is taken.
bool Radio::data_limit_reached(int count) const {
  return (opt_.fault == Fault::stop_after || opt_.fault == Fault::vanish) && count >= opt_.fault_count;
}

void Radio::on_byte(std::uint8_t b) {
  // In a series the program may leave a radio after its answer (a band or model it refuses), and
  // the next radio is a fresh one: a byte that cannot begin a record begins a command instead.
  if (state_ == State::taking_records && options_for_write && record_.empty() && b != 'W') {
    log("write left off");
    state_ = State::idle;
  }
  // Each byte of a write counts against the limit before it is stored, and every kRecordSize
  // stored bytes make one record. Once the limit is reached, vanish drops the cable, and
  // stop_after goes deaf until on_idle sets the state back to idle.
  if (state_ == State::taking_records) {
    if (data_limit_reached(data_taken_)) {
      if (opt_.fault == Fault::vanish) vanish();
      return;
    }
    ++data_taken_;
    record_.push_back(b);
    if (record_.size() == tirel::kRecordSize) take_record();
    if (data_limit_reached(data_taken_)) {
      log("stopped after " + std::to_string(data_taken_) + " data bytes");
      if (opt_.fault == Fault::vanish) vanish();
      if (opt_.fault == Fault::stop_after) state_ = State::deaf;
    }
    return;
  }
  // A deaf radio ignores even commands.
  if (state_ == State::deaf) return;
  recent_.push_back(static_cast<char>(b));
  // Eight bytes are enough to hold "pROGRAM". Commands are matched at the end of the trail, so any
  // bytes sent before a command are ignored.
  if (recent_.size() > 8) recent_.erase(0, recent_.size() - 8);
  for (const char* command : {"rEAD", "pROGRAM"}) {
    const std::string c = command;
    if (recent_.size() >= c.size() && recent_.compare(recent_.size() - c.size(), c.size(), c) == 0) {
      recent_.clear();
      answer(c);
      return;
    }
  }
  // "OK" counts only after a read has been answered. It is checked after the commands, so a
  // command that arrives while the radio waits is answered first.
  if (state_ == State::await_go_ahead && recent_.size() >= 2 && recent_.compare(recent_.size() - 2, 2, "OK") == 0) {
    recent_.clear();
    log("go-ahead");
    send_records();
  }
}

void Radio::answer(const std::string& command) {
  log("cmd " + command);
  // In a series, each pROGRAM command swaps in the options of the next radio. Those options also
  // govern the following read, because only this branch changes opt_.
  if (command == "pROGRAM" && options_for_write) {
    opt_ = options_for_write(++writes_);
    log("radio " + std::to_string(writes_));
  }
  // A silent radio sends nothing and leaves state_ alone, so a read never reaches the go-ahead and
  // a write never starts taking records.
  if (opt_.fault == Fault::silent) return;
  // A band_code of -1 or any other negative value falls back to the band byte stored in memory_.
  const std::uint8_t band = static_cast<std::uint8_t>(opt_.band_code >= 0 ? opt_.band_code : memory_[kBandByte]);
  const std::uint8_t model = static_cast<std::uint8_t>(opt_.model_code);
  send(band, false);
  // With one_byte, state_ is left unchanged, so the exchange goes no further.
  if (opt_.fault == Fault::one_byte) {
    log("answer " + hex(&band, 1));
    return;
  }
  send(model, false);
  const std::uint8_t both[] = {band, model};
  log("answer " + hex(both, 2));
  if (command == "rEAD") {
    state_ = State::await_go_ahead;
  } else {
    // A write starts from clean counters, so fault_count and the 56-record end are counted from
    // this command.
    state_ = State::taking_records;
    record_.clear();
    records_taken_ = 0;
    data_taken_ = 0;
  }
}

void Radio::send_records() {
  // The radio goes back to idle before queuing any bytes, so new commands are answered during the
  // read as well.
  state_ = State::idle;
  data_sent_ = 0;
  int queued = 0;
  for (int r : read_order()) {
    for (int i = 0; i < tirel::kRecordSize; ++i) {
      // stop_after cuts the read after fault_count queued bytes. For example, 100 bytes are 8
      // whole records plus 4 bytes of the ninth.
      if (opt_.fault == Fault::stop_after && queued >= opt_.fault_count) return;
      send(memory_[static_cast<std::size_t>(tirel::record_offset(r) + i)], true);
      ++queued;
    }
  }
}

void Radio::on_data_sent() {
  ++data_sent_;
  // vanish is counted here, as bytes actually leave, rather than while they are queued in
  // send_records.
  if (opt_.fault == Fault::vanish && data_sent_ >= opt_.fault_count) {
    log("vanished after " + std::to_string(data_sent_) + " data bytes");
    vanish();
  }
}

void Radio::take_record() {
  ++records_taken_;
  const std::uint8_t* p = record_.data();
  log("rec " + std::to_string(records_taken_) + " " + hex(p, record_.size()));
  // The address is bytes 1 and 2 read big-endian and must be a multiple of 8. For example, 0x03
  // 0xD8 gives 984, and 984 / 8 + 1 = 124.
  const int address = p[1] << 8 | p[2];
  const int r = address / 8 + 1;
  if (p[0] == 'W' && p[3] == 8 && address % 8 == 0 && r >= 1 && r <= tirel::kRecordCount) {
    // All kRecordSize bytes are stored, header included, at the record's own offset.
    for (int i = 0; i < tirel::kRecordSize; ++i) memory_[static_cast<std::size_t>(tirel::record_offset(r) + i)] = p[i];
    if (r == opt_.corrupt_record) {
      // A radio whose memory took the record wrongly: the lowest bit of its first data byte flips.
      memory_[static_cast<std::size_t>(tirel::data_offset(r, 0))] ^= 0x01;
      log("corrupted record " + std::to_string(r));
    }
  } else {
    log("bad record");
  }
  // A bad record is dropped and still counts toward the 56, so the write goes on to its end.
  record_.clear();
  if (opt_.fault == Fault::byte_per_record) send(0x06, false);
  // The final two bytes go out only when exactly 56 records have been taken; records after that
  // get no further ending.
  if (records_taken_ == 56) {
    state_ = State::idle;
    const bool small = opt_.fault == Fault::lowercase_ok;
    send(small ? 'o' : 'O', false);
    send(small ? 'k' : 'K', false);
    log(small ? "final ok" : "final OK");
    if (write_finished) write_finished();
  }
}

// A deaf radio or a half-done write or read returns to idle here, and a partial record is
// discarded. The trail in recent_ is kept.
void Radio::on_idle() {
  if (state_ != State::idle) {
    log("gave up waiting");
    state_ = State::idle;
  }
  record_.clear();
}

}  // namespace sim
