/*
 * Appends messages to a daily text file, opening and closing it on each call, so no state is kept
 * between calls. The prefix is checked first, then the path is built from it and today's date, the
 * folder is made, and the marker in the message decides the line layout. The path query shares the
 * check and the path building, so both agree on the file name.
 */
#include "data/NotificationLog.h"

#include "data/FormatSettings.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>

namespace data {

namespace {

// Refuses ".." anywhere, even inside a name such as "a..b". An empty prefix passes and is replaced
// by the default later.
void checkPrefix(const QString &prefix)
{
    const bool leavesFolder = prefix.contains(u'/') || prefix.contains(u'\\') ||
                              prefix.contains(QLatin1String("..")) || prefix.contains(u':') ||
                              prefix.contains(QChar(0)) || QDir::isAbsolutePath(prefix);
    if (leavesFolder)
        throw EInvalidLogName("Nome de arquivo de log inválido: o prefixo não pode conter "
                              "separadores de pasta nem \"..\".");
}

QString effectivePrefix(const QString &prefix)
{
    return prefix.isEmpty() ? QString::fromLatin1(kDefaultLogPrefix) : prefix;
}

QString folderPath(const QString &programDir)
{
    return QDir(programDir).filePath(QString::fromLatin1(kLogFolderName));
}

QString filePathFor(const QString &programDir, const QString &prefix, const QDate &day)
{
    // An empty prefix on 5 March 2024 gives Notificacoes_240305.txt.
    return QDir(folderPath(programDir))
        .filePath(effectivePrefix(prefix) + day.toString(QStringLiteral("yyMMdd")) +
                  QStringLiteral(".txt"));
}

void writeLine(QFile &file, const QString &text)
{
    // The file is opened without the Text flag, so CR LF is written as it stands and not expanded
    // again on Windows.
    const QByteArray bytes = text.toLocal8Bit() + "\r\n";
    if (file.write(bytes) != bytes.size())
        throw EInOutError("Erro de E/S ao gravar o log " + file.fileName().toStdString() +
                          ": " + file.errorString().toStdString());
}

}  // namespace

QString notificationFilePath(const QString &programDir, const QString &prefix)
{
    checkPrefix(prefix);
    return filePathFor(programDir, prefix, QDate::currentDate());
}

void appendNotification(const QString &programDir, const QString &msg, const QString &prefix)
{
    checkPrefix(prefix);
    const QString path = filePathFor(programDir, prefix, QDate::currentDate());
    if (!QDir().mkpath(folderPath(programDir)))
        return;  // no folder, no log: notifications must never stop their caller

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw EInOutError("Erro de E/S ao abrir o log " + path.toStdString() + ": " +
                          file.errorString().toStdString());

    if (msg.contains(QLatin1String("INICIO"))) {
        writeLine(file, msg);
    } else if (msg.contains(QLatin1String("FIM"))) {
        writeLine(file, msg);
        writeLine(file, QString());
    } else {
        const QString stamp = QDateTime::currentDateTime().toString(
            qtFormat(QStringLiteral("dd/mm/yyyy hh:mm:ss")));
        writeLine(file, stamp + QStringLiteral(" - ") + msg);
    }

    // QFile buffers its writes, so a full disk may show only here; close() returns no result to
    // test.
    if (!file.flush())
        throw EInOutError("Erro de E/S ao fechar o log " + path.toStdString() + ": " +
                          file.errorString().toStdString());
    file.close();
}

}  // namespace data
