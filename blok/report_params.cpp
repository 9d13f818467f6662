#include "blok/report_params.h"

#include "blok/channel_columns.h"
#include "blok/settings.h"

namespace tirel {
namespace {

// The sheet's named values besides the channels and the settings: model, frq, po.
constexpr std::size_t kHeadParams = 3;

}  // namespace

std::size_t report_param_count() { return kHeadParams + kChannelCount * kSheetColumnCount + settings().size(); }

ReportParams report_params(const WindowView& view) {
  ReportParams p;
  p.reserve(report_param_count());
  p.emplace_back("model", blok_text::kModelName);
  p.emplace_back("frq", band_text(view));
  p.emplace_back("po", blok_text::kSheetProgramLine);
  for (int n = 1; n <= kChannelCount; ++n) {
    const ChannelRow& row = view.rows[static_cast<std::size_t>(n - 1)];
    const std::string num = std::to_string(n);
    for (const ChannelColumn& c : kChannelColumns) {
      if (!c.sheet_stem) continue;
      if (c.edit == ColumnEdit::box)
        p.emplace_back(c.sheet_stem + num, row.ticked(c.id) ? blok_text::kSheetTick : "");
      else
        p.emplace_back(c.sheet_stem + num, row.cell(c));
    }
  }
  // The sheet lists the settings in the page's order: osn1, osn5, osn6, osn7, osn13, osn8 .. osn12.
  for (int k = 0; k < static_cast<int>(settings().size()); ++k)
    p.emplace_back(settings()[static_cast<std::size_t>(k)].report_name, setting_entry_text(view, k));
  return p;
}

}  // namespace tirel
