#pragma once
// plantdb's command line: the option table, the parser, the usage and help
// texts. The commands themselves are in Commands.cpp.
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>
#include <vector>

namespace plantdb::cli {

// Exit statuses: 0 done, 1 the work failed (database, file, password), 2 the
// command line was wrong.
constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct OptionSpec {
    const char *name;
    const char *valueName;
    const char *description;
};

// What a command was given: the database it works on (always its first
// argument, and read nowhere else), its other arguments, and its options.
struct Request {
    QString database;
    QStringList args;
    const QCommandLineParser &parser;

    std::optional<QString> option(const char *name) const
    {
        if (!parser.isSet(QLatin1String(name)))
            return std::nullopt;
        return parser.value(QLatin1String(name));
    }
};

struct Command {
    const char *name;
    QStringList arguments;  // after PATH
    std::vector<const char *> options;
    const char *summary;
    int (*run)(const Request &);
};

// The commands, in the order help lists them (Commands.cpp).
const std::vector<Command> &commands();

// A wrong command line, with the command it was for (when one was recognised).
struct BadCommandLine : UsageError {
    BadCommandLine(const std::string &what, const Command *c) : UsageError(what), command(c) {}
    const Command *command;
};

struct CommandLine {
    const Command *command = nullptr;
    QStringList positional;  // after the command's name
};

// Adds the option table to `parser` and reads `arguments`; throws BadCommandLine.
CommandLine readCommandLine(QCommandLineParser &parser, const QStringList &arguments);
// Throws BadCommandLine when an option does not apply to the command or the arguments do not fit it.
void checkArguments(const QCommandLineParser &parser, const CommandLine &line);

// The usage lines of one command, or of all when `only` is null.
QString usage(const Command *only);
// The help of one command, or the program's when `command` is null.
QString help(const Command *command);

// Writes to standard output.
void out(const QString &text);

// Option values; each throws UsageError naming `what`.
qint64 integerArg(const QString &text, const char *what);
qint64 boundedArg(const QString &text, const char *what, qint64 lo, qint64 hi);
double rateArg(const QString &text, const char *what);

}  // namespace plantdb::cli
