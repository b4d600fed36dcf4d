#pragma once
// The one way the programs write a file. A regular (or new) file is written
// to a temporary file beside it that replaces it only once everything is
// written and flushed, so a failed run leaves the old file as it was. A
// target that exists and is not a regular file (a device, a pipe, or what a
// symbolic link points to) is written directly: renaming over it would put a
// regular file in place of the node. "-" is the program's standard output.
// Every write and the final flush are checked; a failure raises OutputError.
//
// In a sticky world-writable folder (/tmp, a shared drop folder) a symbolic
// link or a FIFO that belongs to neither the caller nor the folder's owner is
// refused, as the kernel's protected_symlinks and protected_fifos rules do:
// anyone may plant one there to send a privileged program's output elsewhere.
//
// A replaced file takes the mode a new file gets now, never the old file's:
// a changed umask reaches every file the program writes again.
#include "platform/report/ReportError.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QFileDevice;
class QIODevice;
class QSaveFile;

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

class CheckedDevice;

class OutputTarget {
public:
    // Opens the target; throws OutputError when it cannot.
    explicit OutputTarget(const QString &path);
    ~OutputTarget();
    OutputTarget(const OutputTarget &) = delete;
    OutputTarget &operator=(const OutputTarget &) = delete;

    // For writers that stream into a device (a PDF writer, a data stream);
    // every byte they hand over is written or the failure is kept, and
    // commit() reports it.
    QIODevice &device();
    // Writes all of `bytes`; throws OutputError when the target takes less.
    void write(const QByteArray &bytes);
    // Finishes the output; throws OutputError when anything written was lost.
    // A replaced file is put in place now, or, while an OutputBatch is open,
    // when the batch is committed. Without commit the target is left as it
    // was (a direct target may hold part of the output).
    void commit();

private:
    [[noreturn]] void fail() const;

    QString m_path;
    std::unique_ptr<QFileDevice> m_file;
    std::unique_ptr<CheckedDevice> m_checked;
    bool m_replacing = false;
};

// The files of one run, put in place together. While a batch is open on a
// thread, the regular files that thread's targets finish wait, complete,
// beside their targets; commit() puts them all in place. A batch dropped
// without commit() removes them and leaves every target as it was. Direct
// targets (a pipe, a device, "-") cannot wait: they are written as they go.
class OutputBatch {
public:
    OutputBatch();
    ~OutputBatch();
    OutputBatch(const OutputBatch &) = delete;
    OutputBatch &operator=(const OutputBatch &) = delete;

    // Puts every finished file in place, in the order they were finished,
    // then runs the steps that wait for them; throws OutputError when a file
    // cannot be put in place.
    void commit();

    // Runs `step` once the run's files are in place: now when no batch is
    // open, else after the open batch's commit (never when it is dropped).
    static void whenCommitted(std::function<void()> step);

private:
    friend class OutputTarget;
    static OutputBatch *open();
    void add(const QString &path, std::unique_ptr<QSaveFile> file);

    struct Finished;
    std::vector<Finished> m_files;
    std::vector<std::function<void()>> m_steps;
    OutputBatch *m_outer = nullptr;
};

// One call per output kind:
// an output made whole in memory,
void writeOutput(const QString &path, const QByteArray &bytes);
// an output written into a device,
void writeOutput(const QString &path, const std::function<void(QIODevice &)> &write);
// an output that a library writes as a file of its own: `writeFile` gets a
// path in a private scratch folder beside the target's temporary file (so a
// killed run leaves nothing in the system's temporary folder), and what it
// leaves there goes to `path`.
void writeOutputFromFile(const QString &path, const std::function<void(const QString &scratchPath)> &writeFile);

}  // namespace report
