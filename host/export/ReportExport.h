#pragma once
// One headless run of report R211 for scheduled jobs: the module's shared
// connection set up as the host's connection call does, the report window's
// own code path (hidden), and the outputs written whole or not at all.
#include "ExportOptions.h"

#include <QStringList>
#include <stdexcept>

namespace r211export {

// A request the run cannot serve (an unknown line, an output it cannot write).
class ExportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Result {
    int rows = 0;
    int destinations = 0;
    int pages = 0;
    QStringList written;
};

// Runs the report. Database failures arrive as db::DbError, others as
// ExportError or the report engine's errors. The role password reaches the
// module's session set-up through its deployment setting.
Result runExport(const Options &options, const QString &password);

}  // namespace r211export
