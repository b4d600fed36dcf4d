// plantdb's commands: each opens or creates the plant database named first on
// its command line and does one job. Passwords come from the environment or a
// prompt without echo, never from the command line, and are never printed.
#include "plantdb/CommandLine.h"
#include "plantdb/DemoData.h"
#include "plantdb/PlantFile.h"
#include "plantdb/PlantStore.h"
#include "plantdb/PlantSummary.h"
#include "plantdb/ProgressLine.h"
#include "plantdb/Schema.h"
#include "plantdb/ScriptLoader.h"
#include "plantdb/Secrets.h"
#include "plantdb/ServerObjects.h"
#include "plantdb/SqlOutput.h"
#include "plantsession/PlantSession.h"
#include "platform/db/Connection.h"
#include "platform/db/Driver.h"
#include "platform/db/Query.h"
#include "platform/report/OutputTarget.h"

#include <QElapsedTimer>
#include <cstdio>
#include <stdexcept>
#include <sys/stat.h>

namespace plantdb::cli {

namespace {

// cmdDemo spells this name out again in the credentials file it writes, so a rename has to be made
// in both places.
const char *kUserPasswordVar = "PLANTDB_PASSWORD";
const char *kRolePasswordVar = plantsession::kRolePasswordVariable;

// For setting a password: the check runs before the value is handed back, so addUser and
// setPassword get it only after checkPassword has returned. cmdSql reads the same variable without
// this check, because there the password is presented for a login, not set.
QString userPassword(const QString &user)
{
    const QString pw = secretFrom(kUserPasswordVar, QStringLiteral("Password for %1: ").arg(user));
    checkPassword(pw);
    return pw;
}

QString rolePassword()
{
    const QString pw = secretFrom(kRolePasswordVar, QStringLiteral("Password for role %1: ").arg(plantsession::roleName()));
    checkRolePassword(pw);
    return pw;
}

// The database named on the command line, as the commands open or create it:
// a file path, or a PostgreSQL server (a postgresql:// URL or key=value string).
std::unique_ptr<PlantStore> openPlant(const Request &r) { return PlantStore::open(r.database); }

// Without --group the store gets a null string as the group. Only cmdDemo asks for the bulk-load
// form, since it fills the database right after creating it.
std::unique_ptr<PlantStore> createPlant(const Request &r, const QString &rolePw, bool forBulkLoad = false)
{
    return PlantStore::create(r.database, rolePw, r.option("group").value_or(QString()), forBulkLoad);
}

int cmdCreate(const Request &r)
{
    // The role password is an argument, so it is read and checked before createPlant's body runs;
    // a refused password leaves no new database behind.
    createPlant(r, rolePassword());
    out(QStringLiteral("created %1\n").arg(displayName(r.database)));
    return 0;
}

// Starts from the defaults of DemoOptions and overwrites just the fields whose option was given.
// Every bad value throws here, which cmdDemo relies on: it calls this before it touches the
// database.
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
        // QDate::fromString returns an invalid date for wrong text and for impossible days such as
        // 2023-02-30. An invalid end means today to the generator, so without this test a typing
        // error would quietly shift the whole range.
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
    // The lower bound is 1 for these three overrides because 0 in DemoOptions means that the
    // default of the size is kept.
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
    // An existing database is refused before any password is generated or any row written, so a
    // second run cannot mix demo rows into real ones.
    if (PlantStore::exists(path))
        throw std::runtime_error(QStringLiteral("%1 exists; demo data go into a new database").arg(displayName(path)).toStdString());

    // Secrets from the environment, or generated and kept beside the database.
    const QString user = normalUserName(qEnvironmentVariable("PLANTDB_USER", QStringLiteral("OPERADOR")));
    auto userPw = fromEnvironment(kUserPasswordVar);
    auto rolePw = fromEnvironment(kRolePasswordVar);
    // Taken before the gaps are filled below, since afterwards both passwords are set. One missing
    // password is enough to have the credentials file written, and that file then holds both,
    // including the one that came from the environment.
    const bool generated = !userPw || !rolePw;
    if (!userPw)
        userPw = generatePassword();
    if (!rolePw)
        rolePw = generatePassword();
    // Given and generated passwords pass the same checks, and they do so before createPlant, so a
    // refusal leaves no half-made database.
    checkPassword(*userPw);
    checkRolePassword(*rolePw);

    QElapsedTimer timer;
    timer.start();
    auto plant = createPlant(r, *rolePw, true);
    // The login has to be there before companies are granted to it. The grants use demoCompanies
    // with the same size as the generator, so they match the companies that generateDemo inserts.
    plant->addUser(user, *userPw);
    for (qint64 company : demoCompanies(o.size))
        plant->grantCompany(user, company);
    RowCounts counts;
    {
        // The block ends the progress line before the summary is printed. The options keep the
        // callback after that, so generateDemo has to stay inside the block.
        ProgressLine progress(QStringLiteral("demo"), QStringLiteral("days"));
        o.progress = progress.callback();
        counts = plant->generateDemo(o);
    }

    out(QStringLiteral("demo plant database %1 (seed %2, %3 days, %4) in %5 s\n")
            .arg(displayName(path)).arg(o.seed).arg(o.days)
            .arg(o.size == DemoSize::Large ? QStringLiteral("large") : QStringLiteral("small"))
            .arg(double(timer.elapsed()) / 1000.0, 0, 'f', 1));
    // The negative width pads the table name on the right to 45 characters, which lines the counts
    // up in a column; cmdLoad and cmdCheck print their tables the same way.
    for (const auto &[table, n] : counts)
        out(QStringLiteral("  %1: %2\n").arg(table, -45).arg(n));
    // The range is built from the number of companies alone, so it holds as long as their codes
    // run from 1 without a gap: two companies print as 1..2.
    out(QStringLiteral("user %1 may work with companies %2\n").arg(user, QStringLiteral("1..%1").arg(demoCompanies(o.size).size())));
    if (generated) {
        const QString credPath = credentialsPath(path);
        // Shell syntax, exported, so that `. FILE` sets up the programs that
        // run next: plantdb reads PLANTDB_PASSWORD, the exporter and the host
        // R211_PASSWORD. Generated passwords hold no quote.
        const QByteArray text = QStringLiteral("export PLANTDB_USER='%1'\nexport PLANTDB_PASSWORD='%2'\n"
                                               "export R211_PASSWORD='%2'\nexport R211_ROLE_PASSWORD='%3'\n")
                                    .arg(user, *userPw, *rolePw).toUtf8();
        // Owner-only, new or replaced: the output path gives a file the mode
        // the umask leaves, and the file is whole or the old one stays.
        const mode_t umask = ::umask(077);
        // The umask belongs to the whole process, so the old one is put back on both ways out, and
        // the error still reaches the caller. With 077 a file asked for with mode 0666 comes out
        // as 0600.
        try {
            report::writeOutput(credPath, text);
        } catch (...) {
            ::umask(umask);
            throw;
        }
        ::umask(umask);
        out(QStringLiteral("generated passwords are stored in %1 (readable by its owner only)\n").arg(credPath));
    }
    return 0;
}

// The limit is parsed before the password is asked for and the login added, so a bad
// --connection-limit changes nothing. It is applied by a second call, after the login exists.
int cmdAddUser(const Request &r)
{
    auto plant = openPlant(r);
    const QString &user = r.args[0];
    // Empty means the option was absent, and then no limit is set at all. A plain int could not
    // mark that with -1, because -1 is an accepted value.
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
    // The store is a temporary that lives to the end of this statement, so it is already closed
    // when the message is printed.
    openPlant(r)->hardenEstimates();
    out(QStringLiteral("statistics removed from the plant columns of %1; the module's sessions plan by index look-ups\n")
            .arg(displayName(r.database)));
    return 0;
}

// The database is opened first, so a wrong path fails before anyone is prompted. The name is
// normalised once, and the prompt, the change and the message all use that form.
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
    // Since C++17 the object before the arrow is evaluated before the arguments, so the database
    // is opened before the password is asked for.
    openPlant(r)->setRolePassword(rolePassword());
    out(QStringLiteral("password of role %1 changed\n").arg(plantsession::roleName()));
    return 0;
}

int cmdGrant(const Request &r)
{
    // Parsed before the database is opened, so a COMPANY that is not a number is reported as a
    // usage error with nothing touched.
    const qint64 company = integerArg(r.args[1], "COMPANY");
    openPlant(r)->grantCompany(r.args[0], company);
    out(QStringLiteral("%1 may work with company %2\n").arg(normalUserName(r.args[0])).arg(company));
    return 0;
}

int cmdLoad(const Request &r)
{
    // Declared outside the block because the counts are printed after the progress line has ended.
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

// Gathers everything in one summarize call and only then prints, so a failing query leaves no
// partial report on standard output.
int cmdCheck(const Request &r)
{
    const PlantSummary s = openPlant(r)->summarize();
    out(QStringLiteral("rows per table:\n"));
    for (const auto &[table, n] : s.rowsPerTable)
        out(QStringLiteral("  %1: %2\n").arg(table, -45).arg(n));
    out(QStringLiteral("production lines (id, company, description, SIF, place, active, process, openings):\n"));
    // NULL is printed as (null), which keeps it apart from an empty text; both occur as different
    // states of SIF and place.
    for (const LineSummary &l : s.lines)
        out(QStringLiteral("  %1 | %2 | %3 | %4 | %5 | %6 | %7 | %8\n")
                .arg(l.id).arg(l.company).arg(l.descricao)
                .arg(l.sif.isNull() ? QStringLiteral("(null)") : l.sif.toString())
                .arg(l.localProducao.isNull() ? QStringLiteral("(null)") : l.localProducao.toString())
                .arg(l.ativa).arg(l.tipoProcesso).arg(l.openings));
    // With no slaughter dates the first date is invalid, and the report says none instead of
    // printing an empty range.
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
    // The option goes to a number and back, so only an integer can reach the login as its company.
    // Without the option the field keeps its default.
    if (const auto company = r.option("company"))
        login.company = QString::number(integerArg(*company, "--company"));
    login.password = secretFrom(kUserPasswordVar, QStringLiteral("Password for %1: ").arg(login.user));
    login.rolePassword =
        secretFrom(kRolePasswordVar, QStringLiteral("Password for role %1: ").arg(plantsession::roleName()));
    // A file must be there (opening one would make it); a server's database
    // is the login's own to reach, as the module reaches it (the
    // administrator's connection may not be open to this caller at all).
    if (db::serverKindOf(login.server) != db::ServerKind::PostgreSql && !PlantStore::exists(login.server))
        throw std::runtime_error(QStringLiteral("%1 does not exist").arg(displayName(login.server)).toStdString());

    const QString &statement = r.args[1];
    // The query points at the connection and is declared after it, so it is destroyed first; keep
    // this order.
    db::Connection connection;
    plantsession::configure(connection, login);
    db::Query query(&connection);
    query.setSql(statement);
    // A statement with a result is opened and printed whole as CSV; the others are executed and
    // just confirmed with "done".
    if (returnsRows(statement)) {
        query.open();
        out(toCsv(query));
    } else {
        query.execute();
        out(QStringLiteral("done\n"));
    }
    return 0;
}

int cmdUpgrade(const Request &r)
{
    const UpgradeOutcome u = openPlant(r)->upgrade();
    // Equal versions mean that the upgrade found nothing to change; u.to is then the version the
    // database already had.
    if (u.from == u.to)
        out(QStringLiteral("%1 is at catalog version %2 already: nothing to do\n").arg(displayName(r.database)).arg(u.to));
    else
        out(QStringLiteral("%1 upgraded from catalog version %2 to %3\n").arg(displayName(r.database)).arg(u.from).arg(u.to));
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
    {"upgrade", {}, {},
     "brings a database made by an earlier plantdb up to this version (catalog, gate, routines), in one transaction",
     cmdUpgrade},
    {"harden-estimates", {}, {},
     "removes the plant columns' statistics, so EXPLAIN tells a login nothing of the values (server)",
     cmdHardenEstimates},
    {"sql", {QStringLiteral("USER"), QStringLiteral("\"statement\"")}, {"company"},
     "runs one statement through the module's driver as USER; rows print as CSV", cmdSql},
};

}  // namespace

// Hands out a reference, so pointers to entries, like the one in CommandLine, stay good while the
// program runs. The table is built during static initialisation and must not be read from another
// file's static initialisers.
const std::vector<Command> &commands() { return kCommands; }

}  // namespace plantdb::cli
