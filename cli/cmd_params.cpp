// tirel12-cli params: the parameter sheet's named values, one "name<TAB>value" a line.
#include "blok/report_params.h"
#include "blok/window_view.h"
#include "cli/commands.h"

namespace tirel::cli {

// Arguments and the decimal separator are checked before the file is opened.
int cmd_params(Invocation& inv) {
  const ParsedArgs p = parse_args(inv.args, {{"--decimal-separator", nullptr, true}});
  if (!p.error.empty()) return fail(inv, p.error, kExitUsage);
  const auto file = one_file_argument(inv, p);
  if (!file) return kExitUsage;
  const auto sep = decimal_separator(inv, p);
  if (!sep) return kExitUsage;
  const auto b = open_param_file(inv, *file);
  if (!b) return kExitFailed;

  // The values are read from the view view_after_open builds, so they are what the window would
  // show after start-up and then opening this file.
  for (const auto& [name, value] : report_params(view_after_open(*b, *sep))) inv.out << name << '\t' << value << '\n';
  return kExitOk;
}

}  // namespace tirel::cli
