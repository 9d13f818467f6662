// tirel12-cli new: writes the default parameter set of a band to a file.
#include "blok/bands.h"
#include "blok/default_blok.h"
#include "cli/commands.h"
#include "cli/texts.h"
#include "files/param_file.h"
#include "files/path_text.h"

namespace tirel::cli {

// Writes new_blok for the chosen band, or for kStartupBand when --band is absent, to --output.
int cmd_new(Invocation& inv) {
  const ParsedArgs p = parse_args(inv.args, {{"--band", nullptr, true}, {"--output", "-o", true}});
  if (!p.error.empty()) return fail(inv, p.error, kExitUsage);
  if (!p.positional.empty()) return fail(inv, text::fill(text::kExtraArgument, {p.positional.front()}), kExitUsage);
  if (!p.has("--output")) return fail(inv, text::kNoOutput, kExitUsage);

  int band = kStartupBand;
  if (p.has("--band")) {
    const std::string& value = p.options.at("--band");
    // The band must be one character from '0' to the digit for kBandCount-1, so "12" or an empty
    // value is refused by its length.
    if (value.size() != 1 || value[0] < '0' || value[0] >= '0' + kBandCount)
      return fail(inv, text::fill(text::kBadBand, {std::to_string(kBandCount - 1), value}), kExitUsage);
    band = value[0] - '0';
  }
  // A failed save returns the file error with the failed exit code.
  const FileResult r = save_param_file(path_from_text(p.options.at("--output")), new_blok(band));
  if (!r.ok) return fail(inv, r.error, kExitFailed);
  return kExitOk;
}

}  // namespace tirel::cli
