#pragma once
// One write of a set into the radio, as write and the series both do it.
#include <QString>
#include <optional>
#include <string>

#include "blok/blok.h"
#include "cli/command.h"
#include "link/exchanges.h"

namespace tirel::cli {

struct WriteOutcome {
  std::optional<ExchangeResult> result;  // none when the port would not open (told on the error stream)
  WriteReport report;
};

WriteOutcome write_once(Invocation& inv, const QString& device, const Blok& b);

// The journal's result of a write.
std::string write_result_word(const WriteOutcome& w);

// A failed write in words, the bands named when the radio's band differs: what the command line
// prints after its name, and the series after the radio's number.
std::string write_failure_text(const WriteOutcome& w, const QString& device, const Blok& b);

}  // namespace tirel::cli
