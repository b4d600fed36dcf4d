#pragma once
// The exporter's side of its outputs: the folders they go to, and the
// engine's failures while one is written, which are output failures.
#include "platform/report/OutputTarget.h"
#include "platform/report/ReportError.h"

#include <QString>

namespace r211export {

// An output folder must exist; nothing is created outside what the user named.
void requireFolder(const QString &folder);
// The folder of an output file (none for the standard output, "-").
void requireFolderOf(const QString &path);

// Runs one output's writer. A failure of the engine's own while it writes
// (a page that cannot be painted) is an output failure like a failed write.
template <class Write>
void writeOutput(Write &&write)
{
    try {
        write();
    } catch (const report::OutputError &) {
        throw;
    } catch (const report::ReportError &e) {
        throw report::OutputError(e.what());
    }
}

}  // namespace r211export
