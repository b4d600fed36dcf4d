/*
 * Refuses an output path whose folder is missing or is a file, throwing report::OutputError; the
 * standard output passes unchecked.
 */
#include "OutputFiles.h"

#include <QFileInfo>

namespace r211export {

void requireFolder(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        throw report::OutputError(QStringLiteral("folder does not exist: %1").arg(folder).toStdString());
}

void requireFolderOf(const QString &path)
{
    if (!report::isStandardOutput(path))
        requireFolder(QFileInfo(path).absolutePath());
}

}  // namespace r211export
