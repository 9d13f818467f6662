#pragma once
// The journal line every exchange of tirel12-cli leaves in Save/journal.csv of the folder it runs in.
#include <QByteArray>
#include <string>

#include "blok/blok.h"
#include "cli/command.h"
#include "files/journal.h"
#include "link/exchanges.h"

namespace tirel::cli {

// An entry stamped now, with the band and model codes from the radio's answer (none when it gave
// fewer than two bytes), the set's file and the hash of the set written or read (none when nothing
// was read).
JournalEntry exchange_entry(const char* command, const std::string& result, const QByteArray& answer,
                            const std::string& file, const Blok* set, const std::string& label = {});

// Appends the line. A journal that cannot be written is told once on the error stream, as a
// warning: the command goes on and ends as its exchange did.
void note_exchange(Invocation& inv, const JournalEntry& e);

}  // namespace tirel::cli
