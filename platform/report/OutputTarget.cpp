#include "platform/report/OutputTarget.h"

#include "platform/report/ReportError.h"

#include <QDir>
#include <QFileInfo>

namespace report {

OutputTarget::OutputTarget(const QString &path) : m_path(path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile() && !info.isDir()) {
        m_direct = std::make_unique<QFile>(path);
        if (!m_direct->open(QIODevice::WriteOnly))
            fail(*m_direct);
        return;
    }
    m_replacing = std::make_unique<QSaveFile>(path);
    if (!m_replacing->open(QIODevice::WriteOnly))
        fail(*m_replacing);
}

OutputTarget::~OutputTarget() = default;

QFileDevice &OutputTarget::device()
{
    if (m_direct)
        return *m_direct;
    return *m_replacing;
}

void OutputTarget::commit()
{
    if (m_direct) {
        // Buffered bytes go out here; a full device reports it now.
        if (!m_direct->flush() || m_direct->error() != QFileDevice::NoError)
            fail(*m_direct);
        m_direct->close();
        return;
    }
    if (!m_replacing->commit())
        fail(*m_replacing);
}

void OutputTarget::fail(const QFileDevice &file) const
{
    throw ReportError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                          .arg(QDir::toNativeSeparators(m_path), file.errorString())
                          .toStdString());
}

}  // namespace report
