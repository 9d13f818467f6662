// tirel12-cli import-csv: a CSV channel table entered into a parameter set, written to a new file.
#include "cli/chirp_import.h"
#include "cli/commands.h"
#include "cli/outputs.h"
#include "cli/texts.h"
#include "files/channel_formats.h"
#include "files/csv.h"
#include "files/param_file.h"
#include "files/path_text.h"

namespace tirel::cli {

// Checks arguments, reads the base set and the CSV file, then lets the file's content decide the
// format. CHIRP-style lists go to import_chirp_list; any other format is imported whole and saved
// to --output.
int cmd_import_csv(Invocation& inv) {
  const ParsedArgs p = parse_args(inv.args, {{"--base", nullptr, true},
                                                   {"--output", "-o", true},
                                                   {"--locations", nullptr, true},
                                                   {"--first-channel", nullptr, true}});
  if (!p.error.empty()) return fail(inv, p.error, kExitUsage);
  // Exactly one CSV path is required; none and too many get different messages.
  if (p.positional.size() != 1)
    return fail(inv, p.positional.empty() ? text::kNoCsvFile : text::kExtraAfterCsv, kExitUsage);
  if (!p.has("--base")) return fail(inv, text::kNoBase, kExitUsage);
  if (!p.has("--output")) return fail(inv, text::kNoResultFile, kExitUsage);
  const std::string& csv_path = p.positional.front();
  // The base may be its own output: that is an update in place, and the base is read first.
  if (output_is_an_input(inv, p.options.at("--output"), {csv_path})) return kExitUsage;

  const auto base = open_param_file(inv, p.options.at("--base"));
  if (!base) return kExitFailed;
  std::string csv_text;
  if (const FileResult r = load_csv_file(path_from_text(csv_path), csv_text); !r.ok) return fail(inv, r.error, kExitFailed);

  const ChannelListFormat& format = file_format(csv_text);
  // Formats that choose rows handle --locations and --first-channel themselves.
  if (format.chooses_rows) return import_chirp_list(inv, p, csv_path, csv_text, *base);
  // Any other format rejects those two options.
  if (p.has("--locations") || p.has("--first-channel"))
    return fail(inv, text::fill(text::kChirpOptionsOnly, {csv_path}), kExitUsage);
  const ListImport imported = import_file(format, csv_text, *base);
  // On failure it prints the encoding line, then each problem, then a count; nothing is saved.
  if (!imported.ok) {
    inv.err << csv_path << ": " << csv_encoding_text(imported) << '\n';
    for (const ListProblem& e : imported.errors) inv.err << csv_path << ": " << problem_text(e) << '\n';
    return fail(inv, text::fill(text::kCsvErrors, {std::to_string(imported.errors.size()), p.options.at("--output")}),
                kExitFailed);
  }
  if (const FileResult r = save_param_file(path_from_text(p.options.at("--output")), imported.blok); !r.ok)
    return fail(inv, r.error, kExitFailed);
  // The encoding line is printed on success as well, before the count of imported channels.
  inv.out << csv_encoding_text(imported) << '\n'
          << text::fill(text::kCsvImported, {std::to_string(imported.channels), p.options.at("--output")}) << '\n';
  return kExitOk;
}

}  // namespace tirel::cli
