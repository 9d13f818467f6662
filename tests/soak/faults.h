#pragma once
// The simulator's ways of failing, how each must end a read and a write, and the message for it.
#include <QStringList>
#include <random>
#include <string>
#include <vector>

#include "link/texts.h"

namespace tirel::soak {

enum class Op { read, write };

struct Fault {
  const char* name;
  // The simulator's --fault argument, "" for a radio that behaves; "%n" takes a byte count.
  const char* sim_fault;
  ExchangeResult read_ends;
  ExchangeResult write_ends;
};

const std::vector<Fault>& faults();

// The simulator's arguments for one run of `f`; byte counts fall inside the data phase.
QStringList sim_arguments(const Fault& f, std::mt19937& rng);

inline ExchangeResult expected_result(const Fault& f, Op op) { return op == Op::read ? f.read_ends : f.write_ends; }

// A write that fails after its handshake has sent at least its first record: the radio then
// holds part of the new set.
inline int records_sent_before_end(const Fault& f, Op op) {
  const ExchangeResult r = expected_result(f, op);
  return op == Op::write && (r == ExchangeResult::timed_out || r == ExchangeResult::cable_lost ||
                             r == ExchangeResult::not_confirmed)
             ? 1
             : 0;
}

inline Operation operation(Op op) { return op == Op::read ? Operation::read : Operation::write; }

inline const LinkMessage& expected_message(const Fault& f, Op op) {
  return link_text::end_message(operation(op), expected_result(f, op), records_sent_before_end(f, op));
}

// The window's box: the message and why; a band refusal goes on to name both bands.
inline bool right_window_text(const QString& text, const Fault& f, Op op) {
  const ExchangeResult r = expected_result(f, op);
  if (r == ExchangeResult::wrong_band) return text.startsWith(expected_message(f, op).body_text() + QLatin1Char('\r'));
  return text == link_text::end_text(operation(op), r, records_sent_before_end(f, op));
}

inline const char* op_name(Op op) { return op == Op::read ? "read" : "write"; }

}  // namespace tirel::soak
