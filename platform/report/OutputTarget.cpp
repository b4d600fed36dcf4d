#include "platform/report/OutputTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace report {

bool isStandardOutput(const QString &path)
{
    return path == QLatin1String("-");
}

unsigned newFileMode()
{
    // Linux shows the umask in /proc without changing it; setting and
    // restoring it is the fallback, as the programs' outputs are written
    // from one thread.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            bool ok = false;
            const unsigned mask = line.startsWith("Umask:") ? line.mid(6).trimmed().toUInt(&ok, 8) : 0;
            if (ok)
                return 0666u & ~mask;
        }
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666u & ~unsigned(mask);
}

OutputTarget::OutputTarget(const QString &path) : m_path(path)
{
    if (isStandardOutput(path)) {
        // What the program printed through stdio comes first.
        std::fflush(stdout);
        auto out = std::make_unique<QFile>();
        const bool opened = out->open(STDOUT_FILENO, QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
        m_file = std::move(out);
        if (!opened)
            fail();
        return;
    }
    const QFileInfo info(path);  // follows symbolic links
    if (info.isDir())
        throw OutputError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": é uma pasta")
                              .arg(QDir::toNativeSeparators(path))
                              .toStdString());
    if (info.exists() && !info.isFile()) {
        m_file = std::make_unique<QFile>(path);
    } else {
        // QSaveFile resolves a link to a regular file and replaces the file
        // it points to, keeping the link.
        m_file = std::make_unique<QSaveFile>(path);
        m_replacing = true;
    }
    if (!m_file->open(QIODevice::WriteOnly))
        fail();
    // The save file copies the old file's mode onto its temporary file.
    if (m_replacing && info.exists() && ::fchmod(m_file->handle(), mode_t(newFileMode())) != 0)
        throw OutputError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                              .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(errno)))
                              .toStdString());
}

OutputTarget::~OutputTarget() = default;

QIODevice &OutputTarget::device()
{
    return *m_file;
}

void OutputTarget::write(const QByteArray &bytes)
{
    if (m_file->write(bytes) != bytes.size() || m_file->error() != QFileDevice::NoError)
        fail();
}

void OutputTarget::commit()
{
    if (m_replacing) {
        // The last buffered bytes go out here, where a full disk shows; the
        // save file's commit would rename a short file over the old one.
        if (!m_file->flush() || m_file->error() != QFileDevice::NoError
            || !static_cast<QSaveFile &>(*m_file).commit())
            fail();
        return;
    }
    // Buffered bytes go out here; a full device or a closed pipe reports it
    // now. An error of an earlier write stays set until then.
    if (!m_file->flush() || m_file->error() != QFileDevice::NoError)
        fail();
    m_file->close();
}

void OutputTarget::fail() const
{
    const QString target = isStandardOutput(m_path) ? QStringLiteral("a saída padrão")
                                                    : QStringLiteral("o arquivo \"%1\"").arg(QDir::toNativeSeparators(m_path));
    throw OutputError(QStringLiteral("Não foi possível gravar %1: %2").arg(target, m_file->errorString()).toStdString());
}

void writeOutput(const QString &path, const QByteArray &bytes)
{
    OutputTarget target(path);
    target.write(bytes);
    target.commit();
}

void writeOutput(const QString &path, const std::function<void(QIODevice &)> &write)
{
    OutputTarget target(path);
    write(target.device());
    target.commit();
}

void writeOutputFromFile(const QString &path, const std::function<void(const QString &scratchPath)> &writeFile)
{
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        throw OutputError(QStringLiteral("Não foi possível criar a pasta temporária para \"%1\": %2")
                              .arg(QDir::toNativeSeparators(path), scratch.errorString())
                              .toStdString());
    const QString scratchPath = scratch.filePath(QStringLiteral("saida"));
    writeFile(scratchPath);
    QFile written(scratchPath);
    if (!written.open(QIODevice::ReadOnly))
        throw OutputError(QStringLiteral("Não foi possível ler a saída gerada para \"%1\": %2")
                              .arg(QDir::toNativeSeparators(path), written.errorString())
                              .toStdString());
    writeOutput(path, written.readAll());
}

}  // namespace report
