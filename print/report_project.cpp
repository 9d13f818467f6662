/*
 * Holds one report layout, loaded on demand, and the named texts its fields print; printing and
 * PDF output go to the shared ReportSystem and need open() to have succeeded first.
 */
#include "print/report_project.h"

#include <QDir>

#include "print/sheet_pdf.h"
#include "print/texts.h"

namespace tirel::print {

ReportProject::ReportProject(ReportSystem& system, QString layout_path)
    : system_(system), layout_path_(std::move(layout_path)) {
  register_sheet_resources();
}

Outcome ReportProject::open() {
  if (layout_) return {};
  LayoutResult loaded = load_layout(layout_path_);
  // On a load error layout_ stays empty, so a later open() tries again.
  if (!loaded.error.isEmpty()) return {loaded.error};
  layout_ = std::move(loaded.layout);
  return {};
}

void ReportProject::set_parameter(const QString& name, const QString& text) { values_.insert(name, text); }

Outcome ReportProject::execute(QWidget* parent) {
  if (!layout_) return {print_text::kProjectNotOpen};
  return system_.run(*layout_, values_, parent);
}

Outcome ReportProject::export_pdf(const QString& path) const {
  if (!layout_) return {print_text::kProjectNotOpen};
  return system_.write_pdf(*layout_, values_, path);
}

void ReportProject::close() {
  // The parameters go too, so a project opened again starts with none set.
  layout_.reset();
  values_.clear();
}

}  // namespace tirel::print
