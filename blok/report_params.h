#pragma once
// The named texts the parameter sheet prints, taken from what the window shows.
#include <string>
#include <utility>
#include <vector>

#include "blok/texts.h"
#include "blok/window_view.h"

namespace tirel {

using ReportParams = std::vector<std::pair<std::string, std::string>>;

// In the order the print command sets them: model, frq, po, ten per channel, then the settings.
ReportParams report_params(const WindowView& view);

// How many values report_params gives: the head, the sheet's columns of every channel, the settings.
std::size_t report_param_count();

}  // namespace tirel
