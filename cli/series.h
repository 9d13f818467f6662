#pragma once
// tirel12-cli write --series: one set into one radio after another, each written and read back.
#include <string>

#include "cli/command.h"
#include "cli/radio_port.h"

namespace tirel::cli {

// Between radios it waits on the standard input for a line: Enter (or the radio's label, typed or
// scanned) goes on, "q" or the end of the input ends. A radio that fails is told as that radio's
// failure with the reason, and the series waits as after any radio. 0 when every radio took the
// set, 1 when any failed.
int write_series(Invocation& inv, const SetForRadio& job, const std::string& file, bool label_each);

}  // namespace tirel::cli
