// tirel12-cli fill: the channels' frequencies down a raster (a repeater plan, a PMR446 list),
// written to a file; nothing is written unless every frequency fits the set's band.
#include <optional>

#include "blok/bulk_edit.h"
#include "blok/fill.h"
#include "blok/frequency.h"
#include "blok/layout.h"
#include "blok/texts.h"
#include "cli/commands.h"
#include "cli/texts.h"
#include "files/param_file.h"
#include "files/path_text.h"

namespace tirel::cli {

// Checks every option and their combinations before any file is read, then reads the base, finds
// its band limits, fills and saves. The output is written only if every earlier step succeeds.
int cmd_fill(Invocation& inv) {
  const ParsedArgs p = parse_args(inv.args, {{"--channels", nullptr, true},
                                             {"--rx", nullptr, true},
                                             {"--tx", nullptr, true},
                                             {"--step", nullptr, true},
                                             {"--tx-offset", nullptr, true},
                                             {"--output", "-o", true}});
  if (!p.error.empty()) return fail(inv, p.error, kExitUsage);
  const auto path = one_file_argument(inv, p);
  if (!path) return kExitUsage;
  // These usage checks run in a fixed order, and the first missing piece is the one reported.
  if (!p.has("--channels")) return fail(inv, text::kNoChannels, kExitUsage);
  if (!p.has("--rx") && !p.has("--tx")) return fail(inv, text::kNoFillStart, kExitUsage);
  if (!p.has("--step")) return fail(inv, text::kNoStep, kExitUsage);
  // --tx-offset is accepted only with --rx and without --tx.
  if (p.has("--tx-offset") && (!p.has("--rx") || p.has("--tx"))) return fail(inv, text::kOffsetNeedsRx, kExitUsage);
  if (!p.has("--output")) return fail(inv, text::kNoResultFile, kExitUsage);

  const auto channels = parse_channel_list(p.options.at("--channels"));
  if (!channels) return fail(inv, text::fill(text::kBadChannels, {p.options.at("--channels")}), kExitUsage);
  FillPlan plan;
  // One loop parses all three frequency options in MHz; the nested conditional picks which plan
  // field receives the value.
  for (const char* name : {"--rx", "--tx", "--tx-offset"}) {
    if (!p.has(name)) continue;
    const std::string& value = p.options.at(name);
    const auto hz = parse_amount(value, kMhz);
    // A start is a frequency; only the offset may be negative.
    if (!hz || (*hz < 0 && std::string_view(name) != "--tx-offset"))
      return fail(inv, text::fill(text::kBadMhz, {name, value}), kExitUsage);
    (std::string_view(name) == "--rx" ? plan.rx_start_hz : std::string_view(name) == "--tx" ? plan.tx_start_hz
                                                                                            : plan.tx_offset_hz) = *hz;
  }
  // The step, unlike the frequencies, is read in kHz.
  const auto step = parse_amount(p.options.at("--step"), kKhz);
  if (!step) return fail(inv, text::fill(text::kBadStep, {p.options.at("--step")}), kExitUsage);
  plan.step_hz = *step;

  // The base may be its own output: that is an update in place, and it is read first.
  auto b = open_param_file(inv, *path);
  if (!b) return kExitFailed;
  const auto limits = band_limits(band_code(*b));
  // Without band limits for the set's band code, the fill cannot check its frequencies, so the
  // output is refused.
  if (!limits)
    return fail(inv, text::fill(text::kNotWritten, {blok_text::unknown_band_code_text(band_code(*b)),
                                                     p.options.at("--output")}),
                kExitFailed);
  // fill_frequencies changes *b in place; when it fails, saving is skipped and the output file is
  // left untouched.
  if (const Result r = fill_frequencies(*b, *channels, plan, *limits); !r.ok)
    return fail(inv, text::fill(text::kNotWritten, {r.error, p.options.at("--output")}), kExitFailed);
  if (const FileResult r = save_param_file(path_from_text(p.options.at("--output")), *b); !r.ok)
    return fail(inv, r.error, kExitFailed);
  // The success line names the channels in channel_list_text's form and the output path.
  inv.out << text::fill(text::kFilled, {channel_list_text(*channels), p.options.at("--output")}) << '\n';
  return kExitOk;
}

}  // namespace tirel::cli
