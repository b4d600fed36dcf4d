#pragma once
// Output devices. Each replays the generated pages through paintPage, so
// every device shows the same page. File devices write through OutputTarget:
// a regular file is replaced only when all went well, a device, a pipe or
// the standard output ("-") is written directly.
#include "platform/report/DisplayList.h"
#include "platform/report/Report.h"

#include <QByteArray>
#include <QStringList>
#include <vector>

class QPrinter;

namespace report {

void writePdf(const Document &doc, const QString &path, const PdfSettings &settings = {});
// One PNG per page: "<folder>/<base>-<n>.png"; returns the paths in page order.
QStringList writePngPages(const Document &doc, const QString &path, double dpi = 150.0);
// Prints the pages of the printer's page range (all when none is chosen).
void printDocument(const Document &doc, QPrinter &printer);

// The paths writePngPages would use.
QStringList pngPagePaths(const QString &path, int pageCount);
// Writes encoded pages at pngPagePaths(path, n). Once they are in place, an
// earlier run's pages of that name beyond the last are removed, so the
// folder's pages of that name are exactly these.
QStringList writePngPageFiles(const QString &path, const std::vector<QByteArray> &pages);

}  // namespace report
