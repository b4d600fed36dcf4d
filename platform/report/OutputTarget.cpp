#include "platform/report/OutputTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace report {

// Hands every byte on to the file, or keeps why it could not. The file is
// opened unbuffered and the buffer is this device's own, so every system
// write is seen here: one cut short by a disk that filled up during it
// reports no error, so the rest is written again, and that write says why.
class CheckedDevice : public QIODevice {
public:
    explicit CheckedDevice(QFileDevice &file) : m_file(file) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    bool failed() const { return !m_failure.isEmpty(); }
    const QString &failure() const { return m_failure; }

    // Writes all of `data` through the buffer; false (and the failure kept)
    // once the file took less.
    bool writeAll(const char *data, qint64 size)
    {
        if (failed())
            return false;
        m_buffer.append(data, size);
        return m_buffer.size() < kBufferSize || drain();
    }

    // Writes out what the buffer holds.
    bool flushAll() { return !failed() && drain(); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override { return writeAll(data, size) ? size : -1; }

private:
    static constexpr qsizetype kBufferSize = 64 * 1024;

    bool drain()
    {
        const char *data = m_buffer.constData();
        qint64 size = m_buffer.size();
        while (size > 0) {
            errno = 0;
            const qint64 n = m_file.write(data, size);
            if (n <= 0) {
                const int cause = errno;
                m_failure = cause != 0 ? qt_error_string(cause) : m_file.errorString();
                return false;
            }
            data += n;
            size -= n;
        }
        m_buffer.clear();
        return true;
    }

    QFileDevice &m_file;
    QByteArray m_buffer;
    QString m_failure;
};

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// A link or FIFO that someone else planted in a sticky world-writable folder.
bool plantedByAnother(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat node {};
    if (lstat(native.constData(), &node) != 0 || !(S_ISLNK(node.st_mode) || S_ISFIFO(node.st_mode)))
        return false;
    struct stat folder {};
    if (stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &folder) != 0)
        return false;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return shared && node.st_uid != folder.st_uid && node.st_uid != geteuid();
}

thread_local OutputBatch *openBatch = nullptr;

}  // namespace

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
        const bool opened =
            out->open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle);
        m_file = std::move(out);
        if (!opened)
            fail();
        m_checked = std::make_unique<CheckedDevice>(*m_file);
        return;
    }
    if (plantedByAnother(path))
        throw OutputError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": é um link ou FIFO de outro "
                                         "usuário numa pasta compartilhada")
                              .arg(shown(path))
                              .toStdString());
    const QFileInfo info(path);  // follows symbolic links
    if (info.isDir())
        throw OutputError(
            QStringLiteral("Não foi possível gravar o arquivo \"%1\": é uma pasta").arg(shown(path)).toStdString());
    if (info.exists() && !info.isFile()) {
        m_file = std::make_unique<QFile>(path);
    } else {
        // QSaveFile resolves a link to a regular file and replaces the file
        // it points to, keeping the link.
        m_file = std::make_unique<QSaveFile>(path);
        m_replacing = true;
    }
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail();
    // The save file copies the old file's mode onto its temporary file.
    if (m_replacing && info.exists() && ::fchmod(m_file->handle(), mode_t(newFileMode())) != 0)
        throw OutputError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                              .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(errno)))
                              .toStdString());
    m_checked = std::make_unique<CheckedDevice>(*m_file);
}

OutputTarget::~OutputTarget() = default;

QIODevice &OutputTarget::device()
{
    return *m_checked;
}

void OutputTarget::write(const QByteArray &bytes)
{
    if (!m_checked->writeAll(bytes.constData(), bytes.size()))
        fail();
}

void OutputTarget::commit()
{
    // The last buffered bytes go out here, where a full disk or a closed
    // pipe shows; an error of an earlier write is kept until then. A save
    // file's own commit would rename a short file over the old one.
    if (!m_checked->flushAll())
        fail();
    if (!m_replacing) {
        m_file->close();
        return;
    }
    std::unique_ptr<QSaveFile> finished(static_cast<QSaveFile *>(m_file.release()));
    m_checked.reset();
    if (OutputBatch *batch = OutputBatch::open()) {
        batch->add(m_path, std::move(finished));
        return;
    }
    if (!finished->commit())
        throw OutputError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                              .arg(shown(m_path), finished->errorString())
                              .toStdString());
}

void OutputTarget::fail() const
{
    const QString target = isStandardOutput(m_path) ? QStringLiteral("a saída padrão")
                                                    : QStringLiteral("o arquivo \"%1\"").arg(shown(m_path));
    const QString cause = m_checked && m_checked->failed() ? m_checked->failure() : m_file->errorString();
    throw OutputError(QStringLiteral("Não foi possível gravar %1: %2").arg(target, cause).toStdString());
}

struct OutputBatch::Finished {
    QString path;
    std::unique_ptr<QSaveFile> file;
};

OutputBatch::OutputBatch() : m_outer(openBatch)
{
    openBatch = this;
}

OutputBatch::~OutputBatch()
{
    // Files not committed are removed by their save files.
    if (openBatch == this)
        openBatch = m_outer;
}

OutputBatch *OutputBatch::open()
{
    return openBatch;
}

void OutputBatch::add(const QString &path, std::unique_ptr<QSaveFile> file)
{
    m_files.push_back({path, std::move(file)});
}

void OutputBatch::commit()
{
    if (openBatch == this)
        openBatch = m_outer;
    for (Finished &f : m_files)
        if (!f.file->commit())
            throw OutputError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                                  .arg(shown(f.path), f.file->errorString())
                                  .toStdString());
    m_files.clear();
    for (const auto &step : m_steps)
        step();
    m_steps.clear();
}

void OutputBatch::whenCommitted(std::function<void()> step)
{
    if (OutputBatch *batch = open())
        batch->m_steps.push_back(std::move(step));
    else
        step();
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

namespace {

const QString kScratchPrefix = QStringLiteral(".r211-scratch-");

// Scratch folders of runs that were killed: their process is gone.
void reclaimScratchFolders(const QString &folder)
{
    static const QRegularExpression name(QStringLiteral("^\\.r211-scratch-(\\d+)-.{6}$"));
    const QDir dir(folder);
    for (const QFileInfo &entry : dir.entryInfoList({kScratchPrefix + QStringLiteral("*")},
                                                    QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch m = name.match(entry.fileName());
        if (!m.hasMatch() || entry.isSymLink() || entry.ownerId() != geteuid())
            continue;
        const pid_t owner = pid_t(m.captured(1).toLongLong());
        if (owner != getpid() && kill(owner, 0) != 0 && errno == ESRCH)
            QDir(entry.filePath()).removeRecursively();
    }
}

// Where a regular file's temporary file goes (beside the file a link points
// to); anything else has no such place, and uses the system's.
QString scratchFolderFor(const QString &path)
{
    if (isStandardOutput(path))
        return QDir::tempPath();
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return QDir::tempPath();
    return info.isSymLink() ? QFileInfo(info.symLinkTarget()).absolutePath() : info.absolutePath();
}

}  // namespace

void writeOutputFromFile(const QString &path, const std::function<void(const QString &scratchPath)> &writeFile)
{
    const QString folder = scratchFolderFor(path);
    reclaimScratchFolders(folder);
    const QTemporaryDir scratch(
        QDir(folder).filePath(kScratchPrefix + QString::number(getpid()) + QStringLiteral("-XXXXXX")));
    if (!scratch.isValid())
        throw OutputError(QStringLiteral("Não foi possível criar a pasta temporária para \"%1\": %2")
                              .arg(shown(path), scratch.errorString())
                              .toStdString());
    const QString scratchPath = scratch.filePath(QStringLiteral("saida"));
    writeFile(scratchPath);
    QFile written(scratchPath);
    if (!written.open(QIODevice::ReadOnly))
        throw OutputError(QStringLiteral("Não foi possível ler a saída gerada para \"%1\": %2")
                              .arg(shown(path), written.errorString())
                              .toStdString());
    writeOutput(path, written.readAll());
}

}  // namespace report
