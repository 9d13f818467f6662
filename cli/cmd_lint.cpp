// tirel12-cli lint: the checks a set gets before it goes into a radio, and the gate of write.
#include "blok/lint.h"
#include "cli/commands.h"
#include "cli/texts.h"

namespace tirel::cli {

bool findings_stop_write(Invocation& inv, const Blok& b, bool force) {
  // --force is the technician's word that the set goes out as it is; lint still lists what it finds.
  if (force) return false;
  const std::vector<Finding> found = lint_set(b);
  if (found.empty()) return false;
  inv.err << text::kToolPrefix << text::kLintRefused << '\n';
  for (const Finding& f : found) inv.err << "  " << f.text << '\n';
  return true;
}

int cmd_lint(Invocation& inv) {
  const ParsedArgs p = parse_args(inv.args, {});
  if (!p.error.empty()) return fail(inv, p.error, kExitUsage);
  const auto file = one_file_argument(inv, p);
  if (!file) return kExitUsage;
  const auto b = open_param_file(inv, *file);
  if (!b) return kExitFailed;
  const std::vector<Finding> found = lint_set(*b);
  if (found.empty()) {
    inv.out << text::kLintClean << '\n';
    return kExitOk;
  }
  for (const Finding& f : found) inv.out << f.text << '\n';
  return kExitFailed;
}

}  // namespace tirel::cli
