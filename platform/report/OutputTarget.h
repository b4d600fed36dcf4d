#pragma once
// Where a file output goes. A regular (or new) file is written to a
// temporary file that replaces it only once everything is written, so a
// failed run leaves it as it was. A target that exists and is not a regular
// file (a device, a pipe) is written directly: renaming over it would
// replace the device node with a regular file.
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <memory>

namespace report {

class OutputTarget {
public:
    // Opens the target; throws ReportError naming the path when it cannot.
    explicit OutputTarget(const QString &path);
    ~OutputTarget();
    OutputTarget(const OutputTarget &) = delete;
    OutputTarget &operator=(const OutputTarget &) = delete;

    QFileDevice &device();
    // Finishes the output; throws ReportError when anything written was lost.
    void commit();

private:
    [[noreturn]] void fail(const QFileDevice &file) const;

    QString m_path;
    std::unique_ptr<QSaveFile> m_replacing;
    std::unique_ptr<QFile> m_direct;
};

}  // namespace report
