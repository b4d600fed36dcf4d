/*
 * Turns the argument list into either a complete Options with action Run, or a text to print:
 * help, version or the reason for a refusal. parseCommandLine parses with a local Parser, answers
 * help and version first, reads the options that both kinds of run share, then hands over to
 * parseTrend when --trend is set or goes on with the daily report's own checks. A result starts as
 * Error and becomes Run in the last step of either path, so a return halfway can't start a run.
 * outputPath fills in the placeholders that these checks look for in the output names.
 */
#include "ExportOptions.h"
#include "reports/R211Trend.h"
#include "reports/R211TrendModel.h"

#include "platform/report/OutputTarget.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#ifndef R211_VERSION
#error "R211_VERSION is set by the build"
#endif

namespace r211export {
namespace {

// Both placeholders are matched as literal text: outputPath replaces them, and parseCommandLine
// looks for them where several lines or days would otherwise share a file name.
const QString kLine = QStringLiteral("{line}");
const QString kDate = QStringLiteral("{date}");
// --since-last reaches back at most a year.
constexpr int kMostDaysSinceLast = 366;

// The parser keeps its own copies of the options; the members here are the keys for isSet() and
// value(), which look an option up by its name. A new option needs a member, a place in one of the
// addOptions lists and, when it belongs to one kind of run, a check in parseTrend or
// parseCommandLine.
struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help.")};
    QCommandLineOption version{QStringLiteral("version"), QStringLiteral("Show the version.")};
    QCommandLineOption server{QStringLiteral("server"), QStringLiteral("Plant database (SERVER NAME)."),
                              QStringLiteral("PATH")};
    QCommandLineOption user{QStringLiteral("user"), QStringLiteral("Database user (USER NAME)."),
                            QStringLiteral("NAME")};
    QCommandLineOption company{QStringLiteral("company"),
                               QStringLiteral("Company selected in the session (DEFAULT COMPANY)."),
                               QStringLiteral("N")};
    QCommandLineOption line{QStringLiteral("line"),
                            QStringLiteral("Production line; without it the company's first line, as the "
                                           "window preselects it."),
                            QStringLiteral("ID")};
    QCommandLineOption allLines{QStringLiteral("all-lines"),
                                QStringLiteral("Every production line of --company, one set of outputs each "
                                               "(output names need {line})."),
                                };
    QCommandLineOption date{QStringLiteral("date"),
                            QStringLiteral("Slaughter date: YYYY-MM-DD, DD/MM/YYYY, today or yesterday."),
                            QStringLiteral("DATE")};
    QCommandLineOption outputDir{QStringLiteral("output-dir"),
                                 QStringLiteral("Folder for output paths that are not absolute."),
                                 QStringLiteral("DIR")};
    QCommandLineOption pdf{QStringLiteral("pdf"), QStringLiteral("Write the pages as PDF."), QStringLiteral("FILE")};
    QCommandLineOption pngDir{QStringLiteral("png-dir"), QStringLiteral("Write each page as R211-<n>.png here."),
                              QStringLiteral("DIR")};
    QCommandLineOption csv{QStringLiteral("csv"), QStringLiteral("Write the report rows as CSV."),
                           QStringLiteral("FILE")};
    QCommandLineOption xlsx{QStringLiteral("xlsx"), QStringLiteral("Write the report as an XLSX workbook."),
                            QStringLiteral("FILE")};
    // The last argument is the default that value() returns when the option is absent. --day-files
    // has one too, so whether the user gave such an option has to be asked with isSet().
    QCommandLineOption locale{QStringLiteral("locale"),
                              QStringLiteral("Locale of numbers and dates (default pt_BR)."),
                              QStringLiteral("NAME"), QStringLiteral("pt_BR")};
    QCommandLineOption passwordFile{QStringLiteral("password-file"),
                                    QStringLiteral("Read the user's password from the first line of FILE."),
                                    QStringLiteral("FILE")};
    QCommandLineOption rolePasswordFile{QStringLiteral("role-password-file"),
                                        QStringLiteral("Read the role password from the first line of FILE."),
                                        QStringLiteral("FILE")};
    QCommandLineOption trend{QStringLiteral("trend"),
                             QStringLiteral("The figures across days (a chart and a table by period) from --from to "
                                            "--to, or --days N ending at --date, for --line or --all-lines.")};
    QCommandLineOption from{QStringLiteral("from"), QStringLiteral("First slaughter date of the trend."),
                            QStringLiteral("DATE")};
    QCommandLineOption to{QStringLiteral("to"), QStringLiteral("Last slaughter date of the trend."),
                          QStringLiteral("DATE")};
    QCommandLineOption days{QStringLiteral("days"),
                            QStringLiteral("The trend's last N days, ending at --date (at most three years)."),
                            QStringLiteral("N")};
    QCommandLineOption svg{QStringLiteral("svg"), QStringLiteral("Write the trend's chart as SVG."),
                           QStringLiteral("FILE")};
    QCommandLineOption html{QStringLiteral("html"),
                            QStringLiteral("Write the trend as one self-contained web page (chart and table)."),
                            QStringLiteral("FILE")};
    QCommandLineOption dayFiles{QStringLiteral("day-files"),
                                QStringLiteral("Daily files the web page links to when they lie beside it "
                                               "(default R211-{line}-{date}; .pdf, .xlsx and .csv)."),
                                QStringLiteral("PATTERN"), QStringLiteral("R211-{line}-{date}")};
    QCommandLineOption sinceLast{QStringLiteral("since-last"),
                                 QStringLiteral("Write every day after the last one whose files are in the folder, "
                                                "up to --date, at most the last N days (output names need {date})."),
                                 QStringLiteral("N")};
    QCommandLineOption resetModes{QStringLiteral("reset-modes"),
                                  QStringLiteral("First give the files of --output-dir that are the user's the mode "
                                                 "the umask gives a new file.")};
    QCommandLineOption statusFile{QStringLiteral("status-file"),
                                  QStringLiteral("Record how the run went in FILE (running, written or failed)."),
                                  QStringLiteral("FILE")};
    QCommandLineOption chamberCsv{QStringLiteral("chamber-csv"),
                                  QStringLiteral("Write the chambers by period as CSV (first day, line, chamber, "
                                                 "halves enabled, disqualified for pH and for maturation)."),
                                  QStringLiteral("FILE")};
    QCommandLineOption by{QStringLiteral("by"),
                          QStringLiteral("The trend's periods: day, week (ISO) or month (default: by the range's "
                                         "length, days up to about two months, weeks up to about a year)."),
                          QStringLiteral("PERIOD")};
    QCommandLineOption targetPh{QStringLiteral("target-ph"),
                                QStringLiteral("The plant's target share disqualified for pH, in per cent."),
                                QStringLiteral("PERCENT")};
    QCommandLineOption targetMaturation{
        QStringLiteral("target-maturation"),
        QStringLiteral("The plant's target share disqualified for maturation time, in per cent."),
        QStringLiteral("PERCENT")};
    // Known only to be refused with the reason.
    QCommandLineOption password{QStringLiteral("password"), QString(), QStringLiteral("SECRET")};
    QCommandLineOption rolePassword{QStringLiteral("role-password"), QString(), QStringLiteral("SECRET")};

    Parser()
    {
        parser.setApplicationDescription(QStringLiteral(
            "Report R211 for a production line and a slaughter date, written without a window."));
        // addOptions copies the option, so the flag has to be set before the calls below; set
        // afterwards, it would leave the copy visible in the help.
        password.setFlags(QCommandLineOption::HiddenFromHelp);
        rolePassword.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOptions({help, version, server, user, company, line, allLines, date, outputDir, pdf, pngDir, csv,
                           xlsx, locale, passwordFile, rolePasswordFile, password, rolePassword});
        parser.addOptions({trend, from, to, days, svg, html, dayFiles, chamberCsv, by, targetPh, targetMaturation});
        parser.addOptions({sinceLast, resetModes, statusFile});
    }
};

QString helpText()
{
    Parser p;
    return p.parser.helpText() + QLatin1Char('\n') + usage();
}

// The action keeps its default, Error, and the options stay at their defaults: whatever was read
// before the refusal is dropped.
CommandLine failure(const QString &error)
{
    CommandLine c;
    c.text = error;
    return c;
}

}  // namespace

// Words are tried before formats, with outer blanks and case ignored: with today at 2026-03-01,
// "Ontem" gives 2026-02-28. Of the formats ISO comes first; 10/03/2026 is 10 March, day before
// month. 30/02/2026 fits neither and ends in the invalid date that callers test for.
QDate parseDate(const QString &text, const QDate &today)
{
    const QString t = text.trimmed();
    const auto is = [&](const char *word) { return t.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; };
    if (is("today") || is("hoje"))
        return today;
    if (is("yesterday") || is("ontem"))
        return today.addDays(-1);
    for (const char *format : {"yyyy-MM-dd", "dd/MM/yyyy"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(format));
        if (d.isValid())
            return d;
    }
    return {};
}

QString outputPath(const QString &pattern, const QString &outputDir, double line, const QDate &date)
{
    QString path = pattern;
    // Format 'f' with no decimals writes the id as a plain whole number; the default format would
    // turn an id such as 1234567 into 1.23457e+06.
    path.replace(kLine, QString::number(line, 'f', 0));
    path.replace(kDate, date.toString(QStringLiteral("yyyy-MM-dd")));
    if (outputDir.isEmpty() || path == QLatin1String("-") || QDir::isAbsolutePath(path))
        return path;
    return QDir(outputDir).filePath(path);
}

QString usage()
{
    // Kept by hand beside the option list in Parser: an option added there shows in the generated
    // help but not in this text.
    return QStringLiteral(
        "usage: r211-export --server PATH --user NAME [--company N] [--line ID | --all-lines] --date DATE\n"
        "                   [--output-dir DIR] [--pdf FILE] [--png-dir DIR] [--csv FILE] [--xlsx FILE]\n"
        "                   [--locale NAME] [--password-file FILE] [--role-password-file FILE]\n"
        "                   [--since-last N] [--reset-modes] [--status-file FILE]\n"
        "Output names may hold {line} and {date} (YYYY-MM-DD); FILE '-' is the standard output (one of\n"
        "--pdf, --csv and --xlsx). --since-last N writes every day after the last one whose files are in\n"
        "the folder, up to --date, at most N days. Passwords come from R211_PASSWORD and\n"
        "R211_ROLE_PASSWORD, or from the first line of the files named; never from arguments.\n"
        "Exit status: 0 written, 2 bad request, 3 database failure, 4 output failure, 5 internal error.\n"
        "\n"
        "       r211-export --trend --server PATH --user NAME [--company N] [--line ID | --all-lines]\n"
        "                   (--from DATE --to DATE | --days N [--date DATE]) [--output-dir DIR]\n"
        "                   [--pdf FILE] [--png-dir DIR] [--svg FILE] [--csv FILE] [--xlsx FILE]\n"
        "                   [--html FILE [--day-files PATTERN]] [--chamber-csv FILE]\n"
        "                   [--by day|week|month] [--target-ph PERCENT] [--target-maturation PERCENT]\n"
        "                   [--reset-modes] [--status-file FILE]\n"
        "The figures across days, at most three years; output names may hold {from}, {to} and {line}\n"
        "(\"todas\" with --all-lines). --date defaults to yesterday with --days. The web page links a\n"
        "day to the files PATTERN.pdf, .xlsx and .csv ({line}, {date}) that lie beside it.\n");
}

namespace {

// Sets error on a bad date and leaves it alone on a good one, so a caller can read several dates
// and test error once at the end.
QDate dateOption(const Parser &p, const QCommandLineOption &option, QString &error)
{
    const QDate d = parseDate(p.parser.value(option));
    if (!d.isValid())
        error = QStringLiteral("not a date: %1 (use YYYY-MM-DD, DD/MM/YYYY, today or yesterday)")
                    .arg(p.parser.value(option));
    return d;
}

// The trend's options, after the ones it shares with the report were read.
CommandLine parseTrend(const Parser &p, CommandLine c)
{
    Options &o = c.options;
    o.trend = true;
    // With --trend, parseCommandLine returns before it reads --since-last, so the option has to be
    // refused here or it would be ignored silently.
    if (p.parser.isSet(p.sinceLast))
        return failure(QStringLiteral("--since-last belongs to the daily report, not to --trend"));
    o.svg = p.parser.value(p.svg);
    o.html = p.parser.value(p.html);
    o.dayFiles = p.parser.value(p.dayFiles);
    o.chamberCsv = p.parser.value(p.chamberCsv);
    o.by = p.parser.value(p.by);
    if (p.parser.isSet(p.by) && !r211::parsePeriodKind(o.by))
        return failure(QStringLiteral("not a period: %1 (day, week or month)").arg(o.by));
    // Each pair ties an option to the field it fills. A decimal comma is accepted, and the field
    // holds a fraction: "2,5" is read as 2.5 and stored as 0.025. An option not given leaves its
    // target without a value, which differs from a target of 0.
    for (const auto &[option, target] : {std::pair{&p.targetPh, &o.targetPh}, std::pair{&p.targetMaturation, &o.targetMaturation}})
        if (p.parser.isSet(*option)) {
            bool ok = false;
            const double percent = p.parser.value(*option).replace(u',', u'.').toDouble(&ok);
            if (!ok || !(percent >= 0 && percent <= 100))
                return failure(QStringLiteral("not a share in per cent: %1 (0 to 100)").arg(p.parser.value(*option)));
            *target = percent / 100.0;
        }
    if (p.parser.isSet(p.dayFiles) && o.html.isEmpty())
        return failure(QStringLiteral("--day-files goes with --html"));
    // Without {date} one name would stand for the files of each day in the range. The default
    // pattern passes this test, so it matters for a pattern from the user.
    if (!o.dayFiles.contains(QLatin1String("{date}")) || o.dayFiles.contains(u'/'))
        return failure(QStringLiteral("--day-files needs {date} and names files beside the page: %1").arg(o.dayFiles));
    QString error;
    const bool range = p.parser.isSet(p.from) || p.parser.isSet(p.to);
    if (range && p.parser.isSet(p.days))
        return failure(QStringLiteral("--days and --from/--to exclude each other"));
    if (range) {
        if (!p.parser.isSet(p.from) || !p.parser.isSet(p.to))
            return failure(QStringLiteral("--from and --to go together"));
        if (p.parser.isSet(p.date))
            return failure(QStringLiteral("--date goes with --days, not with --from/--to"));
        o.from = dateOption(p, p.from, error);
        // Read after a good first date, so that the message names the first bad one.
        if (error.isEmpty())
            o.to = dateOption(p, p.to, error);
    } else if (p.parser.isSet(p.days)) {
        bool ok = false;
        const int days = p.parser.value(p.days).toInt(&ok);
        if (!ok || days < 1)
            return failure(QStringLiteral("not a number of days: %1 (a whole number from 1)").arg(p.parser.value(p.days)));
        // --date may be left out here, unlike in the daily report: yesterday is then the last day.
        o.to = p.parser.isSet(p.date) ? dateOption(p, p.date, error) : QDate::currentDate().addDays(-1);
        // Both ends count, hence 1 - days: 7 days ending 2026-03-10 start on 2026-03-04, and 1 day
        // starts and ends on the same date. An invalid end date gives an invalid start, and the
        // test of error below reports it.
        o.from = o.to.addDays(1 - days);
    } else {
        return failure(QStringLiteral("--trend needs --from and --to, or --days"));
    }
    if (!error.isEmpty())
        return failure(error);
    const QString problem = r211::trendRangeProblem(o.from, o.to);
    if (!problem.isEmpty())
        return failure(problem);
    // The date field is not left invalid in a trend: it holds the range's last day, also when the
    // range came from --from and --to.
    o.date = o.to;
    if (o.server.isEmpty() || o.user.isEmpty())
        return failure(QStringLiteral("--server and --user are required"));
    if (o.pdf.isEmpty() && o.pngDir.isEmpty() && o.csv.isEmpty() && o.svg.isEmpty() && o.xlsx.isEmpty()
        && o.html.isEmpty() && o.chamberCsv.isEmpty())
        return failure(QStringLiteral("nothing to write: give --pdf, --png-dir, --svg, --csv, --xlsx, --html or --chamber-csv"));
    // The output names need no {line} here, unlike in the daily report, where each line has files
    // of its own.
    if (o.allLines) {
        if (o.line)
            return failure(QStringLiteral("--line and --all-lines exclude each other"));
        if (o.company.isEmpty())
            return failure(QStringLiteral("--all-lines needs --company"));
    }
    c.action = CommandLine::Action::Run;
    return c;
}

}  // namespace

// The order of the tests decides which message a faulty command line gets. Help and version come
// right after parsing, so they are answered even when required options are missing or a stray
// argument is present; an unknown option still fails first, in parse().
CommandLine parseCommandLine(const QStringList &arguments)
{
    Parser p;
    if (!p.parser.parse(arguments))
        return failure(p.parser.errorText());
    if (p.parser.isSet(p.help))
        return {CommandLine::Action::Help, {}, helpText()};
    if (p.parser.isSet(p.version))
        return {CommandLine::Action::Version, {}, QStringLiteral("r211-export %1\n").arg(QLatin1String(R211_VERSION))};
    if (!p.parser.positionalArguments().isEmpty())
        return failure(QStringLiteral("unexpected argument: %1").arg(p.parser.positionalArguments().first()));
    // Refused before an option value is copied into Options, and the message does not repeat the
    // secret.
    if (p.parser.isSet(p.password) || p.parser.isSet(p.rolePassword))
        return failure(QStringLiteral("passwords are not taken from the command line; use R211_PASSWORD / "
                                      "R211_ROLE_PASSWORD or a password file"));

    CommandLine c;
    Options &o = c.options;
    o.server = p.parser.value(p.server);
    o.user = p.parser.value(p.user);
    // Trimmed because the text itself is passed on, while the number test below merely checks it:
    // " 3 " becomes "3".
    o.company = p.parser.value(p.company).trimmed();
    o.passwordFile = p.parser.value(p.passwordFile);
    o.rolePasswordFile = p.parser.value(p.rolePasswordFile);
    o.outputDir = p.parser.value(p.outputDir);
    o.pdf = p.parser.value(p.pdf);
    o.pngDir = p.parser.value(p.pngDir);
    o.csv = p.parser.value(p.csv);
    o.xlsx = p.parser.value(p.xlsx);
    o.locale = p.parser.value(p.locale);
    o.allLines = p.parser.isSet(p.allLines);
    o.resetModes = p.parser.isSet(p.resetModes);
    if (o.resetModes && o.outputDir.isEmpty())
        return failure(QStringLiteral("--reset-modes needs --output-dir"));
    o.statusFile = p.parser.value(p.statusFile);
    if (report::isStandardOutput(o.statusFile))
        return failure(QStringLiteral("--status-file needs a file"));
    if (p.parser.isSet(p.line)) {
        bool ok = false;
        const QString text = p.parser.value(p.line);
        const double line = text.toDouble(&ok);
        if (!ok)
            return failure(QStringLiteral("not a production line: %1").arg(text));
        o.line = line;
    }
    // The module reads a company that is no number as company 0; on the
    // command line that is a typo to report, not another company's report.
    if (p.parser.isSet(p.company)) {
        bool ok = false;
        // The converted number is discarded. Base 10 refuses forms such as 0x10, and an empty
        // value given as --company= fails as well.
        o.company.toLongLong(&ok, 10);
        if (!ok)
            return failure(QStringLiteral("not a company: %1 (a whole number)").arg(p.parser.value(p.company)));
    }
    // From here the two kinds of run part. parseTrend has its own tests for server, user, outputs
    // and --all-lines because the ones below are not reached, so a change to a shared rule has to
    // be made in both.
    if (p.parser.isSet(p.trend))
        return parseTrend(p, c);
    if (p.parser.isSet(p.sinceLast)) {
        bool ok = false;
        // An absent option leaves sinceLast at 0, which is what keeps this mode off further down;
        // a given value has to be 1 or more. 366 is accepted and 367 refused.
        o.sinceLast = p.parser.value(p.sinceLast).toInt(&ok);
        if (!ok || o.sinceLast < 1 || o.sinceLast > kMostDaysSinceLast)
            return failure(QStringLiteral("not a number of days: %1 (a whole number from 1 to %2)")
                               .arg(p.parser.value(p.sinceLast))
                               .arg(kMostDaysSinceLast));
    }
    // Asked with isSet and not by value: --day-files has a default and would otherwise look given
    // in each daily run. The message takes the option's first name, as in "--svg belongs to
    // --trend".
    for (const QCommandLineOption *trendOnly : {&p.from, &p.to, &p.days, &p.svg, &p.html, &p.dayFiles, &p.chamberCsv,
                                               &p.by, &p.targetPh, &p.targetMaturation})
        if (p.parser.isSet(*trendOnly))
            return failure(QStringLiteral("--%1 belongs to --trend").arg(trendOnly->names().constFirst()));
    // A date that can't be read gets its own message here; an absent one leaves o.date invalid and
    // is caught with the required options below.
    if (p.parser.isSet(p.date)) {
        o.date = parseDate(p.parser.value(p.date));
        if (!o.date.isValid())
            return failure(QStringLiteral("not a date: %1 (use YYYY-MM-DD, DD/MM/YYYY, today or yesterday)")
                               .arg(p.parser.value(p.date)));
    }

    if (o.server.isEmpty() || o.user.isEmpty() || !o.date.isValid())
        return failure(QStringLiteral("--server, --user and --date are required"));
    // The PNG folder is in the list, so the naming rules below hold for it as for the files.
    const QStringList outputs = {o.pdf, o.pngDir, o.csv, o.xlsx};
    if (o.pdf.isEmpty() && o.pngDir.isEmpty() && o.csv.isEmpty() && o.xlsx.isEmpty())
        return failure(QStringLiteral("nothing to write: give --pdf, --png-dir, --csv or --xlsx"));
    // {line} may stand in the folder part as well, so {line}/r211.csv passes. "-" has no
    // placeholder and is refused, which keeps several lines' outputs off the standard output.
    if (o.allLines) {
        if (o.line)
            return failure(QStringLiteral("--line and --all-lines exclude each other"));
        if (o.company.isEmpty())
            return failure(QStringLiteral("--all-lines needs --company"));
        // One line's files must not replace another's.
        for (const QString &output : outputs)
            if (!output.isEmpty() && !output.contains(kLine))
                return failure(QStringLiteral("with --all-lines every output name needs {line}: %1").arg(output));
    }
    // {date} has to be in the last part of the path: r211-{date}.pdf passes, {date}/r211.pdf does
    // not. With --all-lines as well, a name needs both placeholders.
    if (o.sinceLast > 0) {
        // Each day's files need names of their own, found again by the next run.
        for (const QString &output : outputs)
            if (!output.isEmpty() && (report::isStandardOutput(output) || !QFileInfo(output).fileName().contains(kDate)))
                return failure(QStringLiteral("with --since-last every output name needs {date}: %1").arg(output));
        // A PNG folder alone is not enough; it may be given besides one of the three files.
        if (o.pdf.isEmpty() && o.csv.isEmpty() && o.xlsx.isEmpty())
            return failure(QStringLiteral("--since-last needs --pdf, --csv or --xlsx"));
    }
    c.action = CommandLine::Action::Run;
    return c;
}

}  // namespace r211export
