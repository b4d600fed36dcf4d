#pragma once
// Command line of r211-export: where to connect, which line and slaughter
// date, and which outputs to write. Passwords never come from the command
// line: R211_PASSWORD / R211_ROLE_PASSWORD, or files named by options.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace r211export {

struct Options {
    QString server;
    QString user;
    QString company;           // "DEFAULT COMPANY", as text
    QString passwordFile;      // first line: the user's password
    QString rolePasswordFile;  // first line: the role password
    std::optional<double> line;  // none: the window's default, the current company's first line
    QDate date;
    QString pdf;
    QString pngDir;
    QString csv;
    QString locale = QStringLiteral("pt_BR");
};

// Parses the arguments after the program name. Returns the options, or
// nothing with `error` set to a message for the user.
std::optional<Options> parseOptions(const QStringList &args, QString &error);

// "2026-03-10", "10/03/2026" or "today"; an invalid QDate when none fits.
QDate parseDate(const QString &text);

QString usage();

}  // namespace r211export
