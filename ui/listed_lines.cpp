/*
 * Joins error or note lines into one message text, cut at kMaxListedLines.
 */
#include "ui/listed_lines.h"

#include <QStringList>

#include "ui/qs.h"
#include "ui/texts.h"

namespace tirel {

QString listed_lines(const std::vector<std::string>& lines) {
  QStringList out;
  for (const std::string& l : lines) {
    // With 30 lines, 24 are listed and the 25th line counts the other 6 (30 − 24).
    if (static_cast<std::size_t>(out.size()) + 1 == kMaxListedLines && lines.size() > kMaxListedLines) {
      out << qs(text::kCsvMoreErrors).arg(lines.size() - (kMaxListedLines - 1));
      break;
    }
    out << qs(l);
  }
  // The lines are joined with carriage returns, not newlines.
  return out.join(QLatin1Char('\r'));
}

QString listed_problems(const std::vector<ListProblem>& problems) {
  std::vector<std::string> lines;
  lines.reserve(problems.size());
  for (const ListProblem& p : problems) lines.push_back(problem_text(p));
  return listed_lines(lines);
}

}  // namespace tirel
