/*
 * Turns the program's arguments into a command with its positionals, and builds the usage and help
 * text from the same command and option tables. readCommandLine() registers the options, parses
 * and finds the command; checkArguments() then refuses options and argument counts that the
 * command does not take, and small helpers convert single values. Problems leave as exceptions,
 * and those about the command line as a whole carry the command where it is known.
 */
#include "plantdb/CommandLine.h"

#include <algorithm>
#include <cstdio>

namespace plantdb::cli {

namespace {

// Each name in a command's option list must appear here, because optionSpec() throws for one it
// cannot find. readCommandLine() registers the parser's options from this same table, each with a
// value name, so each takes a value.
const std::vector<OptionSpec> kOptions = {
    {"group", "NAME", "let this group read the new database (mode 0640; default: owner only, 0600)"},
    {"seed", "N", "seed of the demo data (default 211)"},
    {"days", "N", "days of demo data, 1 to 3660 (default 7)"},
    {"end", "YYYY-MM-DD", "last day of the demo data (default today)"},
    {"size", "small|large", "about 12 openings and 500 halves a day, or 60 openings and 4,000 to 8,000"},
    {"chambers", "N", "chambers (overrides the size)"},
    {"openings", "N", "openings per slaughter line and day (overrides the size)"},
    {"halves", "N", "average halves per opening (overrides the size)"},
    {"ph-rate", "X", "share of records with a 'PH' anomaly (default 0.04)"},
    {"mat-rate", "X", "share of records with a 'MAT-NC' anomaly (default 0.03)"},
    {"company", "N", "company the session selects"},
    {"connection-limit", "N", "sessions the login may hold at once on a server (default 30; -1: no limit)"},
};

const Command *findCommand(const QString &name)
{
    for (const Command &c : commands())
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

const OptionSpec &optionSpec(const char *name)
{
    for (const OptionSpec &o : kOptions)
        if (qstrcmp(o.name, name) == 0)
            return o;
    throw std::logic_error("option missing from the table");
}

// Continuation lines are indented by the name's length plus 15: 10 characters of "  plantdb " and
// 5 of " PATH". For a six-letter command that is 21, and since each part starts with a space, its
// bracket lands under whatever follows PATH.
QString usageLine(const Command &c)
{
    QString line = QStringLiteral("  plantdb %1 PATH").arg(QLatin1String(c.name));
    for (const QString &a : c.arguments)
        line += QLatin1Char(' ') + a;
    int width = int(line.size());
    for (const char *name : c.options) {
        const OptionSpec &o = optionSpec(name);
        const QString part = QStringLiteral(" [--%1 %2]").arg(QLatin1String(o.name), QLatin1String(o.valueName));
        // A width of 80 and a part of 12 fill the line to 92 exactly; a part of 13 moves to the
        // next line.
        if (width + part.size() > 92) {
            line += QStringLiteral("\n") + QString(int(qstrlen(c.name)) + 15, QLatin1Char(' '));
            width = int(qstrlen(c.name)) + 15;
        }
        line += part;
        width += int(part.size());
    }
    return line + QLatin1Char('\n');
}

}  // namespace

// Commands are compared by address, so a non-null argument must point into commands(), as the one
// from findCommand() does.
QString usage(const Command *only)
{
    QString text = QStringLiteral("usage:\n");
    for (const Command &c : commands())
        if (!only || only == &c)
            text += usageLine(c);
    return text;
}

namespace {

QString optionLines(const std::vector<const char *> &names)
{
    QString text;
    for (const char *name : names) {
        const OptionSpec &o = optionSpec(name);
        text += QStringLiteral("  --%1 %2").arg(QLatin1String(o.name), QLatin1String(o.valueName)).leftJustified(28)
            + QLatin1String(o.description) + QLatin1Char('\n');
    }
    return text;
}

constexpr const char *kGeneralNotes =
    "options take their value as --name value or --name=value; a statement that begins\n"
    "with '-' goes after '--'.\n"
    "passwords: PLANTDB_PASSWORD (user), R211_ROLE_PASSWORD (role), else prompted without echo;\n"
    "never on the command line.\n"
    "exit status: 0 done, 1 failed, 2 wrong command line.\n";

}  // namespace

QString help(const Command *command)
{
    QString text = usage(command);
    if (command) {
        QString summary = QLatin1String(command->summary);
        summary[0] = summary[0].toUpper();
        text += QStringLiteral("\n%1.\n").arg(summary);
        if (!command->options.empty())
            text += QStringLiteral("\noptions:\n") + optionLines(command->options);
    } else {
        text += QStringLiteral("\nCreates, fills, checks and upgrades plant databases.\n\ncommands:\n");
        for (const Command &c : commands())
            text += QStringLiteral("  %1").arg(QLatin1String(c.name)).leftJustified(22) + QLatin1String(c.summary)
                + QLatin1Char('\n');
        std::vector<const char *> all;
        for (const OptionSpec &o : kOptions)
            all.push_back(o.name);
        text += QStringLiteral("\noptions:\n") + optionLines(all);
        text += QStringLiteral("  -h, --help").leftJustified(28) + QStringLiteral("this text; after a command, that command's help\n");
        text += QStringLiteral("  -v, --version").leftJustified(28) + QStringLiteral("the program's version\n");
    }
    return text + QLatin1Char('\n') + QLatin1String(kGeneralNotes);
}

void out(const QString &text) { std::fputs(text.toLocal8Bit().constData(), stdout); }

qint64 integerArg(const QString &text, const char *what)
{
    bool ok = false;
    // Takes the whole text in base 10: "7.5", an empty string or a value beyond 64 bits leaves ok
    // false.
    const qint64 v = text.toLongLong(&ok);
    if (!ok)
        throw UsageError(std::string("not a whole number: ") + what);
    return v;
}

qint64 boundedArg(const QString &text, const char *what, qint64 lo, qint64 hi)
{
    const qint64 v = integerArg(text, what);
    // Both bounds are allowed: for 1 to 3660, 3660 passes and 3661 is refused.
    if (v < lo || v > hi)
        throw UsageError(std::string(what) + " out of range");
    return v;
}

double rateArg(const QString &text, const char *what)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || v < 0.0 || v > 1.0)
        throw UsageError(std::string(what) + " must be a share between 0 and 1 (e.g. 0.04)");
    return v;
}

CommandLine readCommandLine(QCommandLineParser &parser, const QStringList &arguments)
{
    for (const OptionSpec &o : kOptions)
        parser.addOption(QCommandLineOption(QLatin1String(o.name), QLatin1String(o.description), QLatin1String(o.valueName)));
    CommandLine line;
    // parse() reports a failure instead of ending the program, so the positionals can still be
    // read and the error can name the command it belongs to.
    const bool parsed = parser.parse(arguments);
    line.positional = parser.positionalArguments();
    if (!line.positional.isEmpty()) {
        line.command = findCommand(line.positional.takeFirst());
        // When parsing failed as well, the parser's error is reported instead of the unknown
        // command. No positionals at all leave command null without an exception here, for the
        // caller to handle.
        if (!line.command && parsed)
            throw BadCommandLine("unknown command " + parser.positionalArguments().first().toStdString(), nullptr);
    }
    if (!parsed)
        throw BadCommandLine(parser.errorText().toStdString(), line.command);
    return line;
}

// line.command must not be null here, so a line without a command has to be dealt with before this
// call.
void checkArguments(const QCommandLineParser &parser, const CommandLine &line)
{
    const Command &c = *line.command;
    for (const QString &name : parser.optionNames()) {
        const bool known = std::any_of(c.options.begin(), c.options.end(),
                                       [&](const char *o) { return name == QLatin1String(o); });
        if (!known)
            throw BadCommandLine("option --" + name.toStdString() + " does not apply to " + c.name, &c);
    }
    // The 1 is PATH; the command name has already been taken off. A command with one further
    // argument needs two positionals.
    const qsizetype wanted = 1 + c.arguments.size();
    if (line.positional.size() < wanted)
        throw BadCommandLine("missing arguments", &c);
    if (line.positional.size() > wanted)
        throw BadCommandLine("unexpected argument " + line.positional[wanted].toStdString(), &c);
}

}  // namespace plantdb::cli
