#pragma once
// The one way the programs write a file. A regular (or new) file is written
// to a temporary file beside it that replaces it only once everything is
// written and flushed, so a failed run leaves the old file as it was. A
// target that exists and is not a regular file (a device, a pipe, or what a
// symbolic link points to) is written directly: renaming over it would put a
// regular file in place of the node. "-" is the program's standard output.
// Every write and the final flush are checked; a failure raises OutputError.
// A replaced file takes the mode a new file gets now, never the old file's:
// a changed umask reaches every file the program writes again.
#include "platform/report/ReportError.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class QFileDevice;
class QIODevice;

namespace report {

// An output could not be written; the message names the target.
class OutputError : public ReportError {
public:
    using ReportError::ReportError;
};

// Whether a path names the standard output ("-").
bool isStandardOutput(const QString &path);

// The permission bits a file created now gets: 0666 less the process's umask.
unsigned newFileMode();

class OutputTarget {
public:
    // Opens the target; throws OutputError when it cannot.
    explicit OutputTarget(const QString &path);
    ~OutputTarget();
    OutputTarget(const OutputTarget &) = delete;
    OutputTarget &operator=(const OutputTarget &) = delete;

    // For writers that stream into a device (a PDF writer, a data stream);
    // their write errors are caught by commit().
    QIODevice &device();
    // Writes all of `bytes`; throws OutputError when the target takes less.
    void write(const QByteArray &bytes);
    // Finishes the output; throws OutputError when anything written was lost.
    // Without commit the target is left as it was (a direct target may hold
    // part of the output).
    void commit();

private:
    [[noreturn]] void fail() const;

    QString m_path;
    std::unique_ptr<QFileDevice> m_file;
    bool m_replacing = false;
};

// One call per output kind:
// an output made whole in memory,
void writeOutput(const QString &path, const QByteArray &bytes);
// an output written into a device,
void writeOutput(const QString &path, const std::function<void(QIODevice &)> &write);
// an output that a library writes as a file of its own: `writeFile` gets a
// path in a private scratch folder, and what it leaves there goes to `path`.
void writeOutputFromFile(const QString &path, const std::function<void(const QString &scratchPath)> &writeFile);

}  // namespace report
