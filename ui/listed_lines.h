#pragma once
// Lines of errors or notes as one text for a message box, cut so that the box stays on the screen.
#include <QString>
#include <cstddef>
#include <string>
#include <vector>

#include "files/channel_list.h"

namespace tirel {

// Past this many lines the rest are counted, not listed.
inline constexpr std::size_t kMaxListedLines = 25;

// The lines joined by line breaks; a longer list ends in "… и ещё ошибок: N" on its 25th line.
QString listed_lines(const std::vector<std::string>& lines);
// The problems of a list, each with its row and column.
QString listed_problems(const std::vector<ListProblem>& problems);

}  // namespace tirel
