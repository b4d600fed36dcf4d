#pragma once
// What "unchanged" means for a plant database file: the same bytes (hash and
// size) and the same modification time, and no journal or WAL file left
// behind a write.
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace reliability {

struct FileSnapshot {
    QByteArray sha256;
    qint64 size = -1;
    QDateTime modified;

    static FileSnapshot of(const QString &path)
    {
        FileSnapshot s;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return s;
        QCryptographicHash h(QCryptographicHash::Sha256);
        h.addData(&f);
        s.sha256 = h.result();
        s.size = f.size();
        s.modified = QFileInfo(path).fileTime(QFileDevice::FileModificationTime);
        return s;
    }
    bool operator==(const FileSnapshot &o) const
    {
        return sha256 == o.sha256 && size == o.size && modified == o.modified;
    }
};

}  // namespace reliability
