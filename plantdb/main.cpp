// plantdb: creates, fills and checks a plant database. See README.md.
// Passwords come from the environment or a prompt without echo, never from
// the command line, and are never printed.
#include "plantdb/DemoData.h"
#include "plantdb/PlantSession.h"
#include "plantdb/PlantSummary.h"
#include "plantdb/Schema.h"
#include "plantdb/ScriptLoader.h"
#include "plantdb/Secrets.h"
#include "plantdb/ServerObjects.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/sqlite/SqliteDriver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <stdexcept>

using namespace plantdb;
using db::sqlite::ServerAdmin;

namespace {

constexpr const char *kUsage =
    "usage:\n"
    "  plantdb create PATH\n"
    "  plantdb demo PATH [--seed N] [--days N] [--end YYYY-MM-DD] [--size small|large]\n"
    "                    [--chambers N] [--openings N] [--halves N] [--ph-rate X] [--mat-rate X]\n"
    "  plantdb add-user PATH USER\n"
    "  plantdb set-password PATH USER\n"
    "  plantdb set-role-password PATH\n"
    "  plantdb grant PATH USER COMPANY\n"
    "  plantdb load PATH SCRIPT\n"
    "  plantdb check PATH\n"
    "  plantdb sql PATH USER \"statement\" [--company N]\n"
    "passwords: PLANTDB_PASSWORD (user), R211_ROLE_PASSWORD (role), else prompted without echo\n";

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void out(const QString &text) { std::fputs(text.toLocal8Bit().constData(), stdout); }

const char *kUserPasswordVar = "PLANTDB_PASSWORD";
const char *kRolePasswordVar = "R211_ROLE_PASSWORD";

QString userPassword(const QString &user)
{
    const QString pw = secretFrom(kUserPasswordVar, QStringLiteral("Password for %1: ").arg(user));
    checkPassword(pw);
    return pw;
}

QString rolePassword()
{
    const QString pw = secretFrom(kRolePasswordVar, QStringLiteral("Password for role %1: ").arg(roleName()));
    checkPassword(pw);
    return pw;
}

void needArgs(const QStringList &args, int count)
{
    if (args.size() < count)
        throw UsageError("missing arguments");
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

ServerAdmin createPlant(const QString &path, const QString &rolePw)
{
    ServerAdmin admin = ServerAdmin::create(path);
    createSchema(admin);
    installServerObjects(admin, rolePw);
    return admin;
}

int cmdCreate(const QStringList &a)
{
    needArgs(a, 1);
    createPlant(a[0], rolePassword());
    out(QStringLiteral("created %1\n").arg(a[0]));
    return 0;
}

int cmdDemo(const QStringList &a)
{
    needArgs(a, 1);
    DemoOptions o;
    for (int i = 1; i < a.size(); i += 2) {
        if (i + 1 >= a.size())
            throw UsageError("option without value");
        const QString &opt = a[i], &val = a[i + 1];
        if (opt == QLatin1String("--seed"))
            o.seed = quint64(integerArg(val, "--seed"));
        else if (opt == QLatin1String("--days")) {
            o.days = int(integerArg(val, "--days"));
            if (o.days < 1 || o.days > 3660)
                throw UsageError("--days must be between 1 and 3660");
        } else if (opt == QLatin1String("--end")) {
            o.end = QDate::fromString(val, QStringLiteral("yyyy-MM-dd"));
            if (!o.end.isValid())
                throw UsageError("--end must be a date YYYY-MM-DD");
        } else if (opt == QLatin1String("--size")) {
            if (val == QLatin1String("small"))
                o.size = DemoSize::Small;
            else if (val == QLatin1String("large"))
                o.size = DemoSize::Large;
            else
                throw UsageError("--size must be small or large");
        } else if (opt == QLatin1String("--chambers"))
            o.chambers = int(boundedArg(val, "--chambers", 1, 9999));
        else if (opt == QLatin1String("--openings"))
            o.openingsPerLine = int(boundedArg(val, "--openings", 1, 9999));
        else if (opt == QLatin1String("--halves"))
            o.halvesPerOpening = int(boundedArg(val, "--halves", 1, 100000));
        else if (opt == QLatin1String("--ph-rate"))
            o.phRate = rateArg(val, "--ph-rate");
        else if (opt == QLatin1String("--mat-rate"))
            o.maturationRate = rateArg(val, "--mat-rate");
        else
            throw UsageError("unknown option");
    }
    const QString path = a[0];
    if (QFileInfo::exists(path))
        throw std::runtime_error(QStringLiteral("%1 exists; demo data go into a new database").arg(path).toStdString());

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
    ServerAdmin admin = createPlant(path, *rolePw);
    addPlantUser(admin, user, *userPw);
    for (qint64 company : demoCompanies(o.size))
        grantCompany(admin, user, company);
    const RowCounts counts = generateDemo(admin, o);

    out(QStringLiteral("demo plant database %1 (seed %2, %3 days, %4) in %5 s\n")
            .arg(path).arg(o.seed).arg(o.days)
            .arg(o.size == DemoSize::Large ? QStringLiteral("large") : QStringLiteral("small"))
            .arg(double(timer.elapsed()) / 1000.0, 0, 'f', 1));
    for (const auto &[table, n] : counts)
        out(QStringLiteral("  %1: %2\n").arg(table, -45).arg(n));
    out(QStringLiteral("user %1 may work with companies %2\n").arg(user, QStringLiteral("1..%1").arg(demoCompanies(o.size).size())));
    if (generated) {
        const QString credPath = path + QStringLiteral(".credentials");
        QFile f(credPath);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error("cannot write the credentials file");
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        f.write(QStringLiteral("PLANTDB_USER=%1\nPLANTDB_PASSWORD=%2\nR211_ROLE_PASSWORD=%3\n")
                    .arg(user, *userPw, *rolePw).toUtf8());
        out(QStringLiteral("generated passwords are stored in %1 (readable by its owner only)\n").arg(credPath));
    }
    return 0;
}

int cmdAddUser(const QStringList &a)
{
    needArgs(a, 2);
    ServerAdmin admin(a[0]);
    addPlantUser(admin, a[1], userPassword(a[1]));
    out(QStringLiteral("user %1 added with role %2\n").arg(normalUserName(a[1]), roleName()));
    return 0;
}

int cmdSetPassword(const QStringList &a)
{
    needArgs(a, 2);
    ServerAdmin admin(a[0]);
    const QString user = normalUserName(a[1]);
    admin.setPassword(user, userPassword(user));
    out(QStringLiteral("password of %1 changed\n").arg(user));
    return 0;
}

int cmdSetRolePassword(const QStringList &a)
{
    needArgs(a, 1);
    ServerAdmin admin(a[0]);
    admin.setRolePassword(roleName(), rolePassword());
    out(QStringLiteral("password of role %1 changed\n").arg(roleName()));
    return 0;
}

int cmdGrant(const QStringList &a)
{
    needArgs(a, 3);
    ServerAdmin admin(a[0]);
    const qint64 company = integerArg(a[2], "COMPANY");
    grantCompany(admin, a[1], company);
    out(QStringLiteral("%1 may work with company %2\n").arg(normalUserName(a[1])).arg(company));
    return 0;
}

int cmdLoad(const QStringList &a)
{
    needArgs(a, 2);
    ServerAdmin admin(a[0]);
    const LoadResult r = loadScriptFile(admin, a[1]);
    analyze(admin);
    out(QStringLiteral("%1 statements loaded\n").arg(r.statements));
    for (const auto &[table, n] : r.rowsPerTable)
        out(QStringLiteral("  %1: %2\n").arg(table, -45).arg(n));
    return 0;
}

int cmdCheck(const QStringList &a)
{
    needArgs(a, 1);
    ServerAdmin admin(a[0]);
    const PlantSummary s = summarize(admin);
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

int cmdSql(const QStringList &a)
{
    needArgs(a, 3);
    SessionLogin login;
    login.database = a[0];
    login.user = normalUserName(a[1]);
    if (a.size() == 5 && a[3] == QLatin1String("--company"))
        login.company = double(integerArg(a[4], "--company"));
    else if (a.size() != 3)
        throw UsageError("unexpected arguments after the statement");
    login.password = secretFrom(kUserPasswordVar, QStringLiteral("Password for %1: ").arg(login.user));
    login.rolePassword = secretFrom(kRolePasswordVar, QStringLiteral("Password for role %1: ").arg(roleName()));
    if (!QFileInfo::exists(login.database))
        throw std::runtime_error(QStringLiteral("%1 does not exist").arg(login.database).toStdString());

    db::Connection connection;
    configureSession(connection, login);
    db::Query query(&connection);
    query.setSql(a[2]);
    if (returnsRows(a[2])) {
        query.open();
        out(toCsv(query));
    } else {
        query.execute();
        out(QStringLiteral("done\n"));
    }
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h")) {
        std::fputs(kUsage, args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? 2 : 0;
    }
    const QString command = args.takeFirst();
    try {
        if (command == QLatin1String("create")) return cmdCreate(args);
        if (command == QLatin1String("demo")) return cmdDemo(args);
        if (command == QLatin1String("add-user")) return cmdAddUser(args);
        if (command == QLatin1String("set-password")) return cmdSetPassword(args);
        if (command == QLatin1String("set-role-password")) return cmdSetRolePassword(args);
        if (command == QLatin1String("grant")) return cmdGrant(args);
        if (command == QLatin1String("load")) return cmdLoad(args);
        if (command == QLatin1String("check")) return cmdCheck(args);
        if (command == QLatin1String("sql")) return cmdSql(args);
        throw UsageError("unknown command");
    } catch (const UsageError &e) {
        std::fprintf(stderr, "plantdb: %s\n%s", e.what(), kUsage);
        return 2;
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "plantdb: %s\n", e.message().toLocal8Bit().constData());
        return 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "plantdb: %s\n", e.what());
        return 1;
    }
}
