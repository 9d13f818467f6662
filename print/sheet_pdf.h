#pragma once
// The parameter sheet as a PDF file, drawn with the toolkit's painting alone (no windows, no
// printer support), so the command-line tool can write it too.
#include <QString>
#include <functional>

#include "blok/report_params.h"
#include "print/report_layout.h"
#include "print/sheet_painter.h"

class QPagedPaintDevice;

namespace tirel::print {

// The parameter sheet's layout in the program's resources.
inline constexpr const char* kSheetLayout = ":/print/report1.json";

// Makes the layouts in the program's resources readable; may be called any number of times.
void register_sheet_resources();

// Each pair of `params` becomes a report value.
ReportValues report_values(const ReportParams& params);

// Paints into an A4 PDF made in memory, then saves it like every other file of the program:
// through a temporary file that replaces the old one only once it is complete, so a full disk
// is an error, not an empty PDF, and the previous file stays whole. Empty when saved, else why not.
QString save_pdf(const QString& path, const QString& title, const std::function<bool(QPagedPaintDevice&)>& paint);

// Every page of `layout` with `values` into a PDF file. Empty when saved, else why not.
QString write_sheet_pdf(const ReportLayout& layout, const ReportValues& values, const QString& path,
                        const QString& title);

}  // namespace tirel::print
