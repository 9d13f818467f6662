#pragma once
// Reading the radio back and comparing it with a parameter set, for verify, write --verify and
// the series.
#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "blok/blok.h"
#include "cli/command.h"
#include "link/exchanges.h"

namespace tirel::cli {

struct CheckOutcome {
  std::optional<ExchangeResult> read;  // none when the port would not open (told on the error stream)
  QByteArray answer;                   // the radio's band and model codes, as it announced them
  bool identical = false;              // read ok and the radio holds the set
  std::vector<std::string> report;     // the answer in words, when read
};

// Reads the radio on `device` and compares it with `set`; prints nothing but the bar and a port
// that would not open.
CheckOutcome read_and_check(Invocation& inv, const QString& device, const Blok& set, const std::string& decimal_sep);

// The journal's result of a check: done, differs, or how the read failed.
std::string check_result_word(const CheckOutcome& c);

// Reads the radio on `device` and prints the answer in words: 0 when it matches `set`, 1 when it
// differs or could not be read (told on the error stream). The journal gets a line naming `file`.
int check_radio(Invocation& inv, const QString& device, const Blok& set, const std::string& decimal_sep,
                const std::string& file);

}  // namespace tirel::cli
