// plantdb: creates, fills and checks a plant database. See README.md.
// Passwords come from the environment or a prompt without echo, never from
// the command line, and are never printed.
#include "plantdb/DemoData.h"
#include "plantdb/PlantFile.h"
#include "plantdb/PlantStore.h"
#include "plantdb/PlantSummary.h"
#include "plantdb/Schema.h"
#include "plantdb/ScriptLoader.h"
#include "plantdb/SqlOutput.h"
#include "plantdb/Secrets.h"
#include "plantdb/ServerObjects.h"
#include "plantsession/PlantSession.h"
#include "platform/db/BuiltInDrivers.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/sqlite/SqliteDriver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <vector>

using namespace plantdb;

namespace {

// Exit statuses: 0 done, 1 the work failed (database, file, password), 2 the
// command line was wrong.
constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void out(const QString &text) { std::fputs(text.toLocal8Bit().constData(), stdout); }

const char *kUserPasswordVar = "PLANTDB_PASSWORD";
const char *kRolePasswordVar = plantsession::kRolePasswordVariable;

QString userPassword(const QString &user)
{
    const QString pw = secretFrom(kUserPasswordVar, QStringLiteral("Password for %1: ").arg(user));
    checkPassword(pw);
    return pw;
}

QString rolePassword()
{
    const QString pw = secretFrom(kRolePasswordVar, QStringLiteral("Password for role %1: ").arg(plantsession::roleName()));
    checkPassword(pw);
    return pw;
}

qint64 integerArg(const QString &text, const char *what)
{
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    if (!ok)
        throw UsageError(std::string("not a whole number: ") + what);
    return v;
}

qint64 boundedArg(const QString &text, const char *what, qint64 lo, qint64 hi)
{
    const qint64 v = integerArg(text, what);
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

// ---- The command line ------------------------------------------------------

struct OptionSpec {
    const char *name;
    const char *valueName;
    const char *description;
};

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

// The database named on the command line, as the commands open or create it:
// a file path, or a PostgreSQL server (a postgresql:// URL or key=value string).
std::unique_ptr<PlantStore> openPlant(const Request &r) { return PlantStore::open(r.database); }

std::unique_ptr<PlantStore> createPlant(const Request &r, const QString &rolePw, bool forBulkLoad = false)
{
    return PlantStore::create(r.database, rolePw, r.option("group").value_or(QString()), forBulkLoad);
}

int cmdCreate(const Request &r)
{
    createPlant(r, rolePassword());
    out(QStringLiteral("created %1\n").arg(displayName(r.database)));
    return 0;
}

DemoOptions demoOptions(const Request &r)
{
    DemoOptions o;
    if (const auto v = r.option("seed"))
        o.seed = quint64(integerArg(*v, "--seed"));
    if (const auto v = r.option("days")) {
        o.days = int(integerArg(*v, "--days"));
        if (o.days < 1 || o.days > 3660)
            throw UsageError("--days must be between 1 and 3660");
    }
    if (const auto v = r.option("end")) {
        o.end = QDate::fromString(*v, QStringLiteral("yyyy-MM-dd"));
        if (!o.end.isValid())
            throw UsageError("--end must be a date YYYY-MM-DD");
    }
    if (const auto v = r.option("size")) {
        if (*v == QLatin1String("small"))
            o.size = DemoSize::Small;
        else if (*v == QLatin1String("large"))
            o.size = DemoSize::Large;
        else
            throw UsageError("--size must be small or large");
    }
    if (const auto v = r.option("chambers"))
        o.chambers = int(boundedArg(*v, "--chambers", 1, 9999));
    if (const auto v = r.option("openings"))
        o.openingsPerLine = int(boundedArg(*v, "--openings", 1, 9999));
    if (const auto v = r.option("halves"))
        o.halvesPerOpening = int(boundedArg(*v, "--halves", 1, 100000));
    if (const auto v = r.option("ph-rate"))
        o.phRate = rateArg(*v, "--ph-rate");
    if (const auto v = r.option("mat-rate"))
        o.maturationRate = rateArg(*v, "--mat-rate");
    return o;
}

int cmdDemo(const Request &r)
{
    DemoOptions o = demoOptions(r);
    const QString &path = r.database;
    if (PlantStore::exists(path))
        throw std::runtime_error(QStringLiteral("%1 exists; demo data go into a new database").arg(displayName(path)).toStdString());

    // Secrets from the environment, or generated and kept beside the database.
    const QString user = normalUserName(qEnvironmentVariable("PLANTDB_USER", QStringLiteral("OPERADOR")));
    auto userPw = fromEnvironment(kUserPasswordVar);
    auto rolePw = fromEnvironment(kRolePasswordVar);
    const bool generated = !userPw || !rolePw;
    if (!userPw)
        userPw = generatePassword();
    if (!rolePw)
        rolePw = generatePassword();
    checkPassword(*userPw);
    checkPassword(*rolePw);

    QElapsedTimer timer;
    timer.start();
    auto plant = createPlant(r, *rolePw, true);
    plant->addUser(user, *userPw);
    for (qint64 company : demoCompanies(o.size))
        plant->grantCompany(user, company);
    RowCounts counts;
    {
        ProgressLine progress(QStringLiteral("demo"), QStringLiteral("days"));
        o.progress = progress.callback();
        counts = plant->generateDemo(o);
    }

    out(QStringLiteral("demo plant database %1 (seed %2, %3 days, %4) in %5 s\n")
            .arg(displayName(path)).arg(o.seed).arg(o.days)
            .arg(o.size == DemoSize::Large ? QStringLiteral("large") : QStringLiteral("small"))
            .arg(double(timer.elapsed()) / 1000.0, 0, 'f', 1));
    for (const auto &[table, n] : counts)
        out(QStringLiteral("  %1: %2\n").arg(table, -45).arg(n));
    out(QStringLiteral("user %1 may work with companies %2\n").arg(user, QStringLiteral("1..%1").arg(demoCompanies(o.size).size())));
    if (generated) {
        const QString credPath = credentialsPath(path);
        QFile f(credPath);
        const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        // A new file is created owner-only; an old one is narrowed before it is written.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate, ownerOnly) || !f.setPermissions(ownerOnly))
            throw std::runtime_error("cannot write the credentials file");
        // Shell syntax, exported, so that `. FILE` sets up the programs that
        // run next: plantdb reads PLANTDB_PASSWORD, the exporter and the host
        // R211_PASSWORD. Generated passwords hold no quote.
        const QByteArray text = QStringLiteral("export PLANTDB_USER='%1'\nexport PLANTDB_PASSWORD='%2'\n"
                                               "export R211_PASSWORD='%2'\nexport R211_ROLE_PASSWORD='%3'\n")
                                    .arg(user, *userPw, *rolePw).toUtf8();
        if (f.write(text) != text.size() || !f.flush())
            throw std::runtime_error("cannot write the credentials file");
        out(QStringLiteral("generated passwords are stored in %1 (readable by its owner only)\n").arg(credPath));
    }
    return 0;
}

int cmdAddUser(const Request &r)
{
    auto plant = openPlant(r);
    const QString &user = r.args[0];
    std::optional<int> limit;
    if (const auto v = r.option("connection-limit"))
        limit = int(boundedArg(*v, "--connection-limit", -1, 10000));
    plant->addUser(user, userPassword(user));
    if (limit)
        plant->setConnectionLimit(user, *limit);
    out(QStringLiteral("user %1 added with role %2\n").arg(normalUserName(user), plantsession::roleName()));
    return 0;
}

int cmdHardenEstimates(const Request &r)
{
    openPlant(r)->hardenEstimates();
    out(QStringLiteral("statistics removed from the plant columns of %1; the module's sessions plan by index look-ups\n")
            .arg(displayName(r.database)));
    return 0;
}

int cmdSetPassword(const Request &r)
{
    auto plant = openPlant(r);
    const QString user = normalUserName(r.args[0]);
    plant->setPassword(user, userPassword(user));
    out(QStringLiteral("password of %1 changed\n").arg(user));
    return 0;
}

int cmdSetRolePassword(const Request &r)
{
    openPlant(r)->setRolePassword(rolePassword());
    out(QStringLiteral("password of role %1 changed\n").arg(plantsession::roleName()));
    return 0;
}

int cmdGrant(const Request &r)
{
    const qint64 company = integerArg(r.args[1], "COMPANY");
    openPlant(r)->grantCompany(r.args[0], company);
    out(QStringLiteral("%1 may work with company %2\n").arg(normalUserName(r.args[0])).arg(company));
    return 0;
}

int cmdLoad(const Request &r)
{
    LoadResult result;
    {
        ProgressLine progress(QStringLiteral("load"), QStringLiteral("rows"));
        result = openPlant(r)->loadScriptFile(r.args[0], progress.callback());
    }
    out(QStringLiteral("%1 statements loaded\n").arg(result.statements));
    for (const auto &[table, n] : result.rowsPerTable)
        out(QStringLiteral("  %1: %2\n").arg(table, -45).arg(n));
    return 0;
}

int cmdCheck(const Request &r)
{
    const PlantSummary s = openPlant(r)->summarize();
    out(QStringLiteral("rows per table:\n"));
    for (const auto &[table, n] : s.rowsPerTable)
        out(QStringLiteral("  %1: %2\n").arg(table, -45).arg(n));
    out(QStringLiteral("production lines (id, company, description, SIF, place, active, process, openings):\n"));
    for (const LineSummary &l : s.lines)
        out(QStringLiteral("  %1 | %2 | %3 | %4 | %5 | %6 | %7 | %8\n")
                .arg(l.id).arg(l.company).arg(l.descricao)
                .arg(l.sif.isNull() ? QStringLiteral("(null)") : l.sif.toString())
                .arg(l.localProducao.isNull() ? QStringLiteral("(null)") : l.localProducao.toString())
                .arg(l.ativa).arg(l.tipoProcesso).arg(l.openings));
    if (s.firstSlaughterDate.isValid())
        out(QStringLiteral("slaughter dates: %1 to %2 (%3 days with openings)\n")
                .arg(s.firstSlaughterDate.toString(Qt::ISODate), s.lastSlaughterDate.toString(Qt::ISODate))
                .arg(s.slaughterDays));
    else
        out(QStringLiteral("slaughter dates: none\n"));
    return 0;
}

int cmdSql(const Request &r)
{
    // The session the module opens: the same connect rules and set-up.
    plantsession::ConnectParameters login;
    login.server = r.database;
    login.user = normalUserName(r.args[0]);
    if (const auto company = r.option("company"))
        login.company = QString::number(integerArg(*company, "--company"));
    login.password = secretFrom(kUserPasswordVar, QStringLiteral("Password for %1: ").arg(login.user));
    login.rolePassword =
        secretFrom(kRolePasswordVar, QStringLiteral("Password for role %1: ").arg(plantsession::roleName()));
    if (!PlantStore::exists(login.server))
        throw std::runtime_error(QStringLiteral("%1 does not exist").arg(displayName(login.server)).toStdString());

    const QString &statement = r.args[1];
    db::Connection connection;
    plantsession::configure(connection, login);
    db::Query query(&connection);
    query.setSql(statement);
    if (returnsRows(statement)) {
        query.open();
        out(toCsv(query));
    } else {
        query.execute();
        out(QStringLiteral("done\n"));
    }
    return 0;
}

const std::vector<Command> kCommands = {
    {"create", {}, {"group"},
     "a new, empty plant database; role password from R211_ROLE_PASSWORD, else prompted", cmdCreate},
    {"demo", {},
     {"group", "seed", "days", "end", "size", "chambers", "openings", "halves", "ph-rate", "mat-rate"},
     "a new database with deterministic demo data and the login PLANTDB_USER (default OPERADOR)", cmdDemo},
    {"add-user", {QStringLiteral("USER")}, {"connection-limit"}, "a login with the role granted", cmdAddUser},
    {"set-password", {QStringLiteral("USER")}, {}, "changes a login's password", cmdSetPassword},
    {"set-role-password", {}, {}, "changes the role's password", cmdSetRolePassword},
    {"grant", {QStringLiteral("USER"), QStringLiteral("COMPANY")}, {}, "lets a login work with a company", cmdGrant},
    {"load", {QStringLiteral("SCRIPT")}, {}, "runs a script of INSERT statements in one transaction", cmdLoad},
    {"check", {}, {}, "rows per table, production lines, slaughter dates", cmdCheck},
    {"harden-estimates", {}, {},
     "removes the plant columns' statistics, so EXPLAIN tells a login nothing of the values (server)",
     cmdHardenEstimates},
    {"sql", {QStringLiteral("USER"), QStringLiteral("\"statement\"")}, {"company"},
     "runs one statement through the module's driver as USER; rows print as CSV", cmdSql},
};

const Command *findCommand(const QString &name)
{
    for (const Command &c : kCommands)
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

QString usageLine(const Command &c)
{
    QString line = QStringLiteral("  plantdb %1 PATH").arg(QLatin1String(c.name));
    for (const QString &a : c.arguments)
        line += QLatin1Char(' ') + a;
    int width = int(line.size());
    for (const char *name : c.options) {
        const OptionSpec &o = optionSpec(name);
        const QString part = QStringLiteral(" [--%1 %2]").arg(QLatin1String(o.name), QLatin1String(o.valueName));
        if (width + part.size() > 92) {
            line += QStringLiteral("\n") + QString(int(qstrlen(c.name)) + 15, QLatin1Char(' '));
            width = int(qstrlen(c.name)) + 15;
        }
        line += part;
        width += int(part.size());
    }
    return line + QLatin1Char('\n');
}

QString usage(const Command *only)
{
    QString text = QStringLiteral("usage:\n");
    for (const Command &c : kCommands)
        if (!only || only == &c)
            text += usageLine(c);
    return text;
}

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
        text += QStringLiteral("\nCreates, fills and checks plant databases.\n\ncommands:\n");
        for (const Command &c : kCommands)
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

// A wrong command line, with the command it was for (when one was recognised).
struct BadCommandLine : UsageError {
    BadCommandLine(const std::string &what, const Command *c) : UsageError(what), command(c) {}
    const Command *command;
};

struct CommandLine {
    const Command *command = nullptr;
    QStringList positional;  // after the command's name
};

CommandLine readCommandLine(QCommandLineParser &parser, const QStringList &arguments)
{
    for (const OptionSpec &o : kOptions)
        parser.addOption(QCommandLineOption(QLatin1String(o.name), QLatin1String(o.description), QLatin1String(o.valueName)));
    CommandLine line;
    const bool parsed = parser.parse(arguments);
    line.positional = parser.positionalArguments();
    if (!line.positional.isEmpty()) {
        line.command = findCommand(line.positional.takeFirst());
        if (!line.command && parsed)
            throw BadCommandLine("unknown command " + parser.positionalArguments().first().toStdString(), nullptr);
    }
    if (!parsed)
        throw BadCommandLine(parser.errorText().toStdString(), line.command);
    return line;
}

void checkArguments(const QCommandLineParser &parser, const CommandLine &line)
{
    const Command &c = *line.command;
    for (const QString &name : parser.optionNames()) {
        const bool known = std::any_of(c.options.begin(), c.options.end(),
                                       [&](const char *o) { return name == QLatin1String(o); });
        if (!known)
            throw BadCommandLine("option --" + name.toStdString() + " does not apply to " + c.name, &c);
    }
    const qsizetype wanted = 1 + c.arguments.size();
    if (line.positional.size() < wanted)
        throw BadCommandLine("missing arguments", &c);
    if (line.positional.size() > wanted)
        throw BadCommandLine("unexpected argument " + line.positional[wanted].toStdString(), &c);
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("plantdb"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PLANTDB_VERSION));
    db::registerBuiltInDrivers();

    QCommandLineParser parser;
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("help"));
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("version"));
    parser.addOption(helpOption);
    parser.addOption(versionOption);
    const Command *command = nullptr;
    try {
        const CommandLine line = readCommandLine(parser, app.arguments());
        command = line.command;
        if (parser.isSet(helpOption)) {
            out(help(command));
            return 0;
        }
        if (parser.isSet(versionOption)) {
            out(QStringLiteral("plantdb %1\n").arg(QCoreApplication::applicationVersion()));
            return 0;
        }
        if (!command)
            throw BadCommandLine("no command given", nullptr);
        checkArguments(parser, line);
        const Request request{line.positional.first(), line.positional.mid(1), parser};
        return command->run(request);
    } catch (const BadCommandLine &e) {
        std::fprintf(stderr, "plantdb: %s\n%s", e.what(), usage(e.command).toLocal8Bit().constData());
        return kBadUsage;
    } catch (const UsageError &e) {
        std::fprintf(stderr, "plantdb: %s\n%s", e.what(), usage(command).toLocal8Bit().constData());
        return kBadUsage;
    } catch (const UnknownGroup &e) {
        std::fprintf(stderr, "plantdb: %s\n%s", e.what(), usage(command).toLocal8Bit().constData());
        return kBadUsage;
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "plantdb: %s\n", e.message().toLocal8Bit().constData());
        return kFailed;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "plantdb: %s\n", e.what());
        return kFailed;
    }
}
