/*
 * Writes the parameter sheet as an A4 PDF. The PDF is built in a memory buffer and then saved
 * through the atomic file writer. Every layout page is painted into it with the same values and
 * one print date. Each function returns an empty string on success or the reason it failed.
 */
#include "print/sheet_pdf.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "files/atomic_write.h"
#include "print/texts.h"

// Resources of a static library must be registered by hand, outside any namespace.
static void register_print_resources() { Q_INIT_RESOURCE(print); }

namespace tirel::print {

void register_sheet_resources() {
  // The static's initialiser runs only on the first call, so the resources are registered once
  // however often this is called.
  static const bool registered = (register_print_resources(), true);
  (void)registered;
}

ReportValues report_values(const ReportParams& params) {
  ReportValues values;
  for (const auto& [name, text] : params) values.insert(QString::fromStdString(name), QString::fromStdString(text));
  return values;
}

QString save_pdf(const QString& path, const QString& title, const std::function<bool(QPagedPaintDevice&)>& paint) {
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&bytes);
    // The painter turns millimetres into pixels from this resolution.
    writer.setResolution(1200);  // as a high-resolution printer
    writer.setTitle(title);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Portrait);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    // A failed paint returns here, so nothing reaches `path` and any file already there is left as
    // it was.
    if (!paint(writer)) return QString(print_text::kPdfNotWritten).arg(path);
  }
  const QByteArray& pdf = bytes.data();
  const FileResult saved =
      write_file_atomically(path.toStdString(), std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
  if (!saved.ok) return print_text::kPdfNotSaved + QString::fromStdString(saved.error);
  return {};
}

QString write_sheet_pdf(const ReportLayout& layout, const ReportValues& values, const QString& path,
                        const QString& title) {
  // An empty layout ends here, before any file is touched.
  if (layout.pages.empty()) return print_text::kNoPages;
  // Read once, so every page shows the same date.
  const QString date_text = print_date_text();
  return save_pdf(path, title, [&](QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    for (std::size_t n = 0; n < layout.pages.size(); ++n) {
      // The writer starts with one page, so a new page is added only before the second and later
      // pages.
      if (n > 0) device.newPage();
      paint_page(painter, layout.pages[n], values, date_text);
    }
    // The result of finishing the painter counts, so a PDF that could not be completed is reported
    // as not written.
    return painter.end();
  });
}

}  // namespace tirel::print
