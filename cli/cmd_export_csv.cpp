// tirel12-cli export-csv: the channel table of a parameter file as CSV.
#include "cli/commands.h"
#include "cli/outputs.h"
#include "files/channel_formats.h"
#include "files/csv.h"
#include "files/path_text.h"

namespace tirel::cli {

int cmd_export_csv(Invocation& inv) {
  const ParsedArgs p = parse_args(inv.args, {{"--output", "-o", true}, {"--chirp", nullptr, false}});
  if (!p.error.empty()) return fail(inv, p.error, kExitUsage);
  const auto path = one_file_argument(inv, p);
  if (!path) return kExitUsage;
  if (p.has("--output") && output_is_an_input(inv, p.options.at("--output"), {*path})) return kExitUsage;
  const auto blok = open_param_file(inv, *path);
  if (!blok) return kExitFailed;

  const ListExport e = format_named(p.has("--chirp") ? "CHIRP" : "CSV").write(*blok);
  // Values the format has no form for are left out of the file: say which.
  for (const std::string& note : e.notes) inv.err << "tirel12-cli: " << note << '\n';
  const std::string& text = e.text;
  if (!p.has("--output")) {
    inv.out << text;
    return kExitOk;
  }
  const FileResult r = save_csv_file(path_from_text(p.options.at("--output")), text);
  if (!r.ok) return fail(inv, r.error, kExitFailed);
  return kExitOk;
}

}  // namespace tirel::cli
