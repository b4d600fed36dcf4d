#pragma once
// Command line of r211-export: where to connect, which line (or every line of
// a company) and slaughter date, and which outputs to write. Passwords never
// come from the command line: R211_PASSWORD / R211_ROLE_PASSWORD, or files
// named by options.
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
    bool allLines = false;       // every line of the company, one set of outputs each
    QDate date;
    QString outputDir;  // relative output paths are taken from here
    // Output paths; "{line}" and "{date}" stand for the line's id and the date (YYYY-MM-DD).
    QString pdf;
    QString pngDir;
    QString csv;
    QString xlsx;
    QString locale = QStringLiteral("pt_BR");
    // A scheduled run's folder: with sinceLast (N > 0) each line's report is
    // written for every day after the last one its files show in the folder,
    // up to `date`, at most the last N days; resetModes gives the files
    // already in outputDir the mode the umask gives; statusFile records how
    // the run went (RunStatus.h).
    int sinceLast = 0;
    bool resetModes = false;
    QString statusFile;
    // --trend: the figures across days from `from` to `to` (the range's
    // outputs: pdf, pngDir, csv, svg, xlsx and html; "{from}", "{to}" and
    // "{line}", "todas" for all lines, in their names).
    bool trend = false;
    QDate from;
    QDate to;
    QString svg;
    QString html;
    // The web page links each day to the daily files named by this pattern
    // ("{line}", "{date}"; ".pdf", ".xlsx" and ".csv" added) that lie beside it.
    QString dayFiles = QStringLiteral("R211-{line}-{date}");
    QString chamberCsv;           // --chamber-csv: the chambers by period
    QString by;                   // --by: "day", "week", "month"; empty: by the range
    std::optional<double> targetPh, targetMaturation;  // --target-ph / --target-maturation, in per cent
};

struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Error;
    Options options;
    QString text;  // the help or version text, or the error
};

// Parses the whole argument list, program name first. Options take their
// value as "--name value" or "--name=value".
CommandLine parseCommandLine(const QStringList &arguments);

// "2026-03-10", "10/03/2026", "today" or "yesterday" (also "hoje", "ontem")
// seen from `today`; an invalid QDate when none fits.
QDate parseDate(const QString &text, const QDate &today = QDate::currentDate());

// An output path of one line's run: the placeholders filled in and a relative
// path taken from `outputDir` when one is given.
QString outputPath(const QString &pattern, const QString &outputDir, double line, const QDate &date);

QString usage();

}  // namespace r211export
