// The daily report's service: its command lines (as systemd would run them,
// in order, with the settings file's variables) against a small plant write
// yesterday's PDF, XLSX and CSV for every line of the configured company,
// nothing for another company's line, and the folder's index page linking
// to those files; the days a stopped machine missed; the mark a failed run
// leaves; the folder served whole by a web server after the publishing
// settings; the retention of old files.
#include "ExportProcess.h"
#include "WorkbookReader.h"
#include "fixtures/PlantFixture.h"
#include "host/export/DailyFolder.h"
#include "host/export/ExportOptions.h"
#include "plantdb/DemoData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>
#include <utime.h>

namespace {

QString readText(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(f.readAll());
}

// The settings file's variables (KEY=VALUE lines, '#' comments).
QMap<QString, QString> settingsOf(const QString &text)
{
    QMap<QString, QString> settings;
    for (const QString &line : text.split(u'\n')) {
        const QString l = line.trimmed();
        if (l.isEmpty() || l.startsWith(u'#'))
            continue;
        settings.insert(l.section(u'=', 0, 0), l.section(u'=', 1));
    }
    return settings;
}

// One ExecStart split into words, each ${NAME} replaced by its setting and
// each specifier (%d: the credentials folder, %S: the state folders' root)
// by its value.
QStringList commandOf(const QString &exec, const QMap<QString, QString> &settings,
                      const QMap<QString, QString> &specifiers)
{
    QStringList words = exec.split(u' ', Qt::SkipEmptyParts);
    static const QRegularExpression variable(QStringLiteral("^\\$\\{(\\w+)\\}$"));
    for (QString &w : words) {
        const auto m = variable.match(w);
        if (m.hasMatch()) {
            EXPECT_TRUE(settings.contains(m.captured(1))) << "the settings file lacks " << m.captured(1).toStdString();
            w = settings.value(m.captured(1));
        }
        for (auto it = specifiers.begin(); it != specifiers.end(); ++it)
            w.replace(it.key(), it.value());
        EXPECT_FALSE(w.contains(u'%')) << "a specifier left in " << w.toStdString();
    }
    return words;
}

// Every ExecStart of the service, in order.
QList<QStringList> commandsOf(const QString &service, const QMap<QString, QString> &settings,
                              const QMap<QString, QString> &specifiers)
{
    QList<QStringList> commands;
    for (const QString &line : service.split(u'\n'))
        if (line.startsWith(QLatin1String("ExecStart=")))
            commands << commandOf(line.mid(10), settings, specifiers);
    return commands;
}

// The value of `key=` in a unit's or drop-in's [Service] lines.
QString unitSetting(const QString &unit, const QString &key)
{
    for (const QString &line : unit.split(u'\n'))
        if (line.startsWith(key + u'='))
            return line.mid(key.size() + 1).trimmed();
    return {};
}

QString dayName(const QDate &d)
{
    return d.toString(Qt::ISODate);
}

// The files of a folder, by name.
QStringList filesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// The daily files of the lines and days given, in the index's order (line
// by line, day by day: PDF, XLSX, CSV).
QStringList dailyFilesOf(const QList<int> &lines, const QList<QDate> &days)
{
    QStringList names;
    for (int line : lines)
        for (const QDate &day : days)
            for (const char *kind : {"pdf", "xlsx", "csv"})
                names << QStringLiteral("R211-%1-%2.%3").arg(line).arg(dayName(day), QLatin1String(kind));
    return names;
}

// The days of the index page's table (each day's row, id "dia-<date>") that
// link to files, each with the files its row links to.
QMap<QString, QStringList> linksOf(const QString &index, int *rowCount = nullptr)
{
    const QRegularExpression row(QStringLiteral("<tr id=\"dia-([0-9-]+)\"[^>]*>(.*?)</tr>"),
                                 QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression href(QStringLiteral("href=\"([^\"#][^\"]*)\""));
    QMap<QString, QStringList> linked;
    int rows = 0;
    for (auto it = row.globalMatch(index); it.hasNext(); ++rows) {
        const auto m = it.next();
        for (auto h = href.globalMatch(m.captured(2)); h.hasNext();)
            linked[m.captured(1)] << h.next().captured(1);
    }
    if (rowCount)
        *rowCount = rows;
    return linked;
}

// A status file's "key=value" lines.
QMap<QString, QString> statusOf(const QString &path)
{
    return settingsOf(readText(path));
}

// A user that systemd's DynamicUser= would make: no entry in the user list.
constexpr uid_t kServiceUser = 61211;
// The web server's worker, as Debian's nginx runs it.
const char *const kWebUser = "www-data";


// The daily service as systemd runs it against a small plant: company 10's
// lines 1 and 2 and company 20's line 3 (never written), one opening per
// line on each of the last four days up to yesterday.
class R211Schedule : public ::testing::Test {
protected:
    void SetUp() override
    {
        yesterday = QDate::currentDate().addDays(-1);
        plant.addCompany(10, QStringLiteral("2020"), QStringLiteral("Campo Grande"), QStringLiteral("MS"));
        plant.addCompany(20, QStringLiteral("3030"), QStringLiteral("Dourados"), QStringLiteral("MS"));
        plant.grantCompany(plant.user(), 10);
        plant.grantCompany(plant.user(), 20);
        plant.addLine(1, 10, QStringLiteral("ABATE A"), QStringLiteral("4507"), QStringLiteral("Planta Norte"));
        plant.addLine(2, 10, QStringLiteral("ABATE B"), QStringLiteral("4507"), QStringLiteral("Planta Sul"));
        plant.addLine(3, 20, QStringLiteral("ABATE SUINO"), QStringLiteral("999"), std::nullopt);
        plant.addChamber(31, 1, QStringLiteral("CAMARA 01"));
        plant.addDestination(1, QStringLiteral("UE"), 0);
        plant.addLot(501, 1);
        plant.addRecord(1001, 501, {}, {}, {});
        for (qint64 line : {1, 2, 3}) {
            plant.addOpening(10 * line, 31, line, yesterday);
            plant.addItem(100 * line, 10 * line, 1001, 1);
            for (int back = 1; back <= 3; ++back)  // earlier days
                plant.addOpening(100 * back + 10 * line, 31, line, yesterday.addDays(-back));
        }
        service = readText(QStringLiteral(R211_SERVICE_FILE));
        example = settingsOf(readText(QStringLiteral(R211_SETTINGS_EXAMPLE)));
        // The state folders' root as systemd makes it: r211/reports exists.
        ASSERT_TRUE(QDir(state.path()).mkpath(QStringLiteral("r211/reports")));
        reports = state.filePath(QStringLiteral("r211/reports"));
        // The credentials folder as systemd fills it from LoadCredential=.
        setCredential(QStringLiteral("password"), plant.password());
        setCredential(QStringLiteral("role-password"), plant.rolePassword());
        settings = example;
        settings["R211_SERVER"] = plant.path();
        settings["R211_USER"] = plant.user();
        settings["R211_COMPANY"] = QStringLiteral("10");
    }

    void setCredential(const QString &name, const QString &secret)
    {
        QFile f(credentials.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(secret.toUtf8());
    }

    // The service's commands, the program's path first taken off; "yesterday"
    // is the day before `today`, as a run on that day sees it.
    QList<QStringList> commands(const QDate &today) const
    {
        QList<QStringList> all = commandsOf(service, settings, {{"%d", credentials.path()}, {"%S", state.path()}});
        for (QStringList &command : all) {
            EXPECT_TRUE(command.takeFirst().endsWith(QLatin1String("/r211-export")));
            if (today != QDate::currentDate())
                command.replaceInStrings(QRegularExpression(QStringLiteral("^yesterday$")), dayName(today.addDays(-1)));
        }
        return all;
    }

    // One run of the service on `today`: its commands in order, the first
    // that fails ending the run, as systemd's does. `inChild` runs in each
    // command's process before the program (the unit's user and umask).
    QList<exporttest::Outcome> runService(const QDate &today, const std::function<void()> &inChild = {}) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("R211_PASSWORD");
        env.remove("R211_ROLE_PASSWORD");
        if (!home.isEmpty())
            env.insert("HOME", home);
        QList<exporttest::Outcome> outcomes;
        for (const QStringList &command : commands(today)) {
            outcomes << exporttest::runExporter(command, env, inChild);
            if (outcomes.last().exitCode != 0)
                break;
        }
        return outcomes;
    }

    QDate yesterday;
    fixtures::PlantFixture plant;
    QString service;
    QMap<QString, QString> example, settings;
    QTemporaryDir state, credentials;
    QString reports, home;
};

}  // namespace

TEST_F(R211Schedule, ServiceWritesYesterdaysFilesForEveryLineOfTheCompany)
{
    ASSERT_EQ(commands(QDate::currentDate()).size(), 2) << "the day's reports, then the index page";

    // Guards against the service running as root with both passwords in its
    // environment: an unprivileged user of its own, the passwords as
    // credentials read from files, none in the settings or the environment.
    EXPECT_TRUE(service.contains(QLatin1String("\nDynamicUser=yes\n")));
    EXPECT_FALSE(service.contains(QLatin1String("\nUser=root")));
    EXPECT_TRUE(service.contains(QLatin1String("\nLoadCredential=password:")));
    EXPECT_TRUE(service.contains(QLatin1String("\nLoadCredential=role-password:")));
    EXPECT_TRUE(service.contains(QLatin1String("\nStateDirectory=r211 r211/reports\n")));
    EXPECT_FALSE(service.contains(QLatin1String("PASSWORD")));
    for (const QString &key : example.keys())
        EXPECT_FALSE(key.contains(QLatin1String("PASSWORD"))) << "a password in the settings: " << key.toStdString();
    for (const auto &r : runService(QDate::currentDate()))
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    if (QDate::currentDate().addDays(-1) != yesterday)
        GTEST_SKIP() << "the day changed while the report ran";

    const QString day = dayName(yesterday);
    // An empty folder gets yesterday's files alone (no earlier day was written).
    const QStringList dailyFiles = dailyFilesOf({1, 2}, {yesterday});
    QStringList expected = dailyFiles;
    expected << QStringLiteral("index.html") << QStringLiteral("status.txt");
    expected.sort();
    EXPECT_EQ(filesOf(reports).join(' ').toStdString(), expected.join(' ').toStdString());

    // The index page: the last 30 days, yesterday's row linking to each of its
    // files (line by line: PDF, XLSX, CSV), the day before's to none (its
    // openings were never reported).
    int rows = 0;
    const QMap<QString, QStringList> linked = linksOf(readText(QDir(reports).filePath(QStringLiteral("index.html"))), &rows);
    EXPECT_EQ(rows, 30);
    EXPECT_EQ(linked.keys().join(' ').toStdString(), day.toStdString());
    EXPECT_EQ(linked.value(day).join(' ').toStdString(), dailyFiles.join(' ').toStdString());
    EXPECT_EQ(statusOf(QDir(reports).filePath(QStringLiteral("status.txt"))).value("result").toStdString(), "written");

    for (int line : {1, 2}) {
        QFile pdf(QDir(reports).filePath(QStringLiteral("R211-%1-%2.pdf").arg(line).arg(day)));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        EXPECT_TRUE(pdf.read(5) == "%PDF-");
        const auto sheet = exporttest::readWorkbook(QDir(reports).filePath(QStringLiteral("R211-%1-%2.xlsx").arg(line).arg(day)));
        EXPECT_EQ(sheet.name.toStdString(),
                  QStringLiteral("Linha %1 %2").arg(line).arg(yesterday.toString("dd-MM-yyyy")).toStdString());
        // Yesterday's one opening of this line, with its one item under UE.
        EXPECT_EQ(sheet.cells.value("A8").number.toStdString(), "1");
        EXPECT_EQ(sheet.cells.value("F7").text.toStdString(), "UE");
        EXPECT_EQ(sheet.cells.value("F8").number.toStdString(), "1");
        EXPECT_FALSE(sheet.cells.contains("A9") && !sheet.cells.value("A9").isText()) << "one row only";
    }
}

// Guards against the days a machine was off never being written: the unit
// wrote "--date yesterday" alone.
TEST_F(R211Schedule, DaysMissedWhileTheMachineWasOffAreWritten)
{
    // The last run was three days ago: it wrote the day before it.
    const QDate lastRun = QDate::currentDate().addDays(-3);
    for (const auto &r : runService(lastRun))
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QDate lastWritten = lastRun.addDays(-1);
    ASSERT_TRUE(QFileInfo::exists(QDir(reports).filePath("R211-2-" + dayName(lastWritten) + ".csv")));

    const auto outcomes = runService(QDate::currentDate());
    ASSERT_EQ(outcomes.size(), 2);
    for (const auto &r : outcomes)
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    if (QDate::currentDate().addDays(-1) != yesterday)
        GTEST_SKIP() << "the day changed while the report ran";
    // Each missed day once, the one already written not again.
    const QList<QDate> missed = {yesterday.addDays(-2), yesterday.addDays(-1), yesterday};
    QStringList written = outcomes.first().out.trimmed().split(u'\n').mid(1);
    QStringList expected;
    for (const QString &name : dailyFilesOf({1, 2}, missed))
        expected << QDir(reports).filePath(name);
    written.sort();
    expected.sort();
    EXPECT_EQ(written.join('\n').toStdString(), expected.join('\n').toStdString());

    // The index links every day written, the one before the machine stopped too.
    const QMap<QString, QStringList> linked = linksOf(readText(QDir(reports).filePath(QStringLiteral("index.html"))));
    QStringList days;
    for (const QDate &d : QList<QDate>{lastWritten} + missed)
        days << dayName(d);
    EXPECT_EQ(linked.keys().join(' ').toStdString(), days.join(' ').toStdString());
    for (const QDate &d : missed)
        EXPECT_EQ(linked.value(dayName(d)).join(' ').toStdString(), dailyFilesOf({1, 2}, {d}).join(' ').toStdString());
}

// Which days a run owes: every day after the last one written, up to the
// run's date, bounded; the run's date alone on an empty folder.
TEST(R211DailyFolder, DaysToWrite)
{
    const QDate upTo(2026, 3, 10);
    const struct {
        const char *name;
        std::optional<QDate> last;
        int bound;
        QDate first;  // the days written run from here to upTo
    } cases[] = {
        {"nothing written before", std::nullopt, 30, upTo},
        {"the day before written", upTo.addDays(-1), 30, upTo},
        {"three days missed", upTo.addDays(-4), 30, upTo.addDays(-3)},
        {"the run's date written: asked again", upTo, 30, upTo},
        {"off longer than the bound", upTo.addDays(-40), 30, upTo.addDays(-29)},
        {"bound of one day", upTo.addDays(-5), 1, upTo},
        {"across a month's end", QDate(2026, 2, 26), 30, QDate(2026, 2, 27)},
    };
    for (const auto &c : cases) {
        QList<QDate> expected;
        for (QDate d = c.first; d <= upTo; d = d.addDays(1))
            expected << d;
        EXPECT_EQ(r211export::daysToWrite(c.last, upTo, c.bound), expected) << c.name;
    }
}

// The last day written is the newest day whose every file is there: a day
// cut short by a failed run is written again.
TEST(R211DailyFolder, LastWrittenDayHasEveryFile)
{
    QTemporaryDir dir;
    const QDate upTo(2026, 3, 10);
    const QStringList patterns = {"R211-{line}-{date}.pdf", "R211-{line}-{date}.csv"};
    const auto touch = [&](const QString &name) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    EXPECT_EQ(r211export::lastWrittenDay(patterns, dir.path(), 1, upTo), std::nullopt) << "an empty folder";
    for (const char *name : {"R211-1-2026-03-05.pdf", "R211-1-2026-03-05.csv",  // whole
                             "R211-1-2026-03-07.pdf",                           // its CSV missing
                             "R211-2-2026-03-08.pdf", "R211-2-2026-03-08.csv",  // another line's
                             "R211-1-2026-03-12.pdf", "R211-1-2026-03-12.csv",  // after the run's date
                             "R211-1-2026-02-31.pdf", "x-R211-1-2026-03-09.pdf"})
        touch(QString::fromLatin1(name));
    EXPECT_EQ(r211export::lastWrittenDay(patterns, dir.path(), 1, upTo), QDate(2026, 3, 5));
    EXPECT_EQ(r211export::lastWrittenDay(patterns, dir.path(), 2, upTo), QDate(2026, 3, 8));
    EXPECT_EQ(r211export::lastWrittenDay(patterns, dir.path(), 3, upTo), std::nullopt);
}

TEST(R211DailyFolder, OptionsOfTheScheduledRun)
{
    const QStringList base = {"r211-export", "--server", "p.db", "--user", "U", "--company", "10", "--all-lines",
                              "--date", "yesterday", "--output-dir", "/tmp"};
    const struct {
        const char *name;
        QStringList args;
        const char *error;  // empty: accepted
    } cases[] = {
        {"since-last", {"--since-last", "30", "--pdf", "R211-{line}-{date}.pdf"}, ""},
        {"reset-modes and status file", {"--reset-modes", "--status-file", "s.txt", "--pdf", "{line}.pdf"}, ""},
        {"since-last of no day", {"--since-last", "0", "--pdf", "R211-{line}-{date}.pdf"}, "not a number of days: 0"},
        {"since-last beyond a year", {"--since-last", "367", "--pdf", "R211-{line}-{date}.pdf"}, "from 1 to 366"},
        {"since-last without {date}", {"--since-last", "3", "--pdf", "R211-{line}.pdf", "--csv", "{date}-{line}.csv"},
         "every output name needs {date}: R211-{line}.pdf"},
        {"since-last with {date} in the folder only", {"--since-last", "3", "--pdf", "{date}/R211-{line}.pdf"},
         "every output name needs {date}"},
        {"since-last with PNG pages alone", {"--since-last", "3", "--png-dir", "p-{line}-{date}"},
         "--since-last needs --pdf, --csv or --xlsx"},
        {"since-last with the trend", {"--trend", "--days", "3", "--since-last", "3", "--html", "i.html"},
         "belongs to the daily report"},
        {"status file on standard output", {"--status-file", "-", "--pdf", "{line}.pdf"}, "--status-file needs a file"},
    };
    for (const auto &c : cases) {
        const auto parsed = r211export::parseCommandLine(base + c.args);
        const bool accepted = parsed.action == r211export::CommandLine::Action::Run;
        EXPECT_EQ(accepted, *c.error == 0) << c.name << ": " << parsed.text.toStdString();
        EXPECT_TRUE(parsed.text.contains(QString::fromUtf8(c.error))) << c.name << ": " << parsed.text.toStdString();
    }
    QStringList noFolder = base;
    noFolder.removeAt(noFolder.indexOf("--output-dir") + 1);
    noFolder.removeAll("--output-dir");
    EXPECT_TRUE(r211export::parseCommandLine(noFolder + QStringList{"--reset-modes", "--pdf", "/tmp/{line}.pdf"})
                    .text.contains("--reset-modes needs --output-dir"));
}

// Guards against a failed run leaving the folder as if nothing happened: the
// status file beside the page says the run failed, with its status and
// message, and the page that stays says when it was built and its last day.
TEST_F(R211Schedule, FailedRunLeavesItsMark)
{
    for (const auto &r : runService(QDate::currentDate()))
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString statusFile = QDir(reports).filePath(QStringLiteral("status.txt"));
    const QMap<QString, QString> good = statusOf(statusFile);
    EXPECT_EQ(good.value("result").toStdString(), "written");
    EXPECT_EQ(good.value("status").toStdString(), "0");
    EXPECT_EQ(good.value("run").toStdString(), "trend") << "the index page's run comes last";
    const QString indexPath = QDir(reports).filePath(QStringLiteral("index.html"));
    const QString index = readText(indexPath);
    // When the page was built and the last day it covers.
    EXPECT_TRUE(index.contains(QStringLiteral("Emitido em %1 ").arg(QDate::currentDate().toString("dd/MM/yyyy"))));
    EXPECT_TRUE(index.contains(QRegularExpression(
        QStringLiteral("Período: [0-9/]+ a %1\\b").arg(QRegularExpression::escape(yesterday.toString("dd/MM/yyyy"))))));

    setCredential(QStringLiteral("password"), plant.password() + QStringLiteral("x"));
    const auto outcomes = runService(QDate::currentDate());
    ASSERT_EQ(outcomes.size(), 1) << "the index page is not written after a failed report";
    EXPECT_EQ(outcomes.first().exitCode, 3) << outcomes.first().err.toStdString();
    const QMap<QString, QString> failed = statusOf(statusFile);
    EXPECT_EQ(failed.value("result").toStdString(), "failed");
    EXPECT_EQ(failed.value("status").toStdString(), "3");
    EXPECT_EQ(failed.value("run").toStdString(), "report");
    EXPECT_TRUE(failed.value("message").startsWith(QLatin1String("ORA-01017"))) << failed.value("message").toStdString();
    for (const char *key : {"started", "finished"})
        EXPECT_TRUE(QDateTime::fromString(failed.value(key), Qt::ISODate).isValid()) << key;
    EXPECT_FALSE(readText(statusFile).contains(plant.password()));
    EXPECT_EQ(readText(indexPath), index) << "the page stays as the last good run left it";
}

namespace {

// The status line of an HTTP GET of `path` on 127.0.0.1:`port`; empty when
// nothing answers.
QByteArray httpStatus(quint16 port, const QByteArray &path)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    // A server that takes the request and never answers fails the fetch, not the run.
    const timeval wait{10, 0};
    ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    ::setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    QByteArray answer;
    if (::connect(s, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0) {
        const QByteArray request = "GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
        if (::send(s, request.constData(), size_t(request.size()), MSG_NOSIGNAL) == request.size()) {
            char buffer[4096];
            for (ssize_t n; !answer.contains('\n') && (n = ::recv(s, buffer, sizeof buffer, 0)) > 0;)
                answer.append(buffer, int(n));
        }
    }
    ::close(s);
    return answer.left(answer.indexOf('\r'));
}

// A port on the loopback that nothing listens on now.
quint16 freePort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(s, reinterpret_cast<sockaddr *>(&address), size);
    ::getsockname(s, reinterpret_cast<sockaddr *>(&address), &size);
    ::close(s);
    return ntohs(address.sin_port);
}

void setOwnerAndMode(const QString &path, uid_t uid, gid_t gid, mode_t mode)
{
    const QByteArray p = QFile::encodeName(path);
    ASSERT_EQ(::chown(p.constData(), uid, gid), 0) << p.constData();
    ASSERT_EQ(::chmod(p.constData(), mode), 0) << p.constData();
}

}  // namespace

// Guards against the folder staying "403 Forbidden" after the publishing
// settings: a replaced file kept the old file's mode 0640, and the earlier
// days' files were never opened to others.
TEST_F(R211Schedule, PublishedFolderIsServedWhole)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "runs the service's commands as another user and nginx's workers as www-data: needs root";
    if (plant.onServer())
        GTEST_SKIP() << "the folder's modes do not depend on the database; the plant file is enough";
    QString nginx = QStandardPaths::findExecutable(QStringLiteral("nginx"));
    if (nginx.isEmpty())
        nginx = QStandardPaths::findExecutable(QStringLiteral("nginx"), {QStringLiteral("/usr/sbin")});
    if (nginx.isEmpty())
        GTEST_SKIP() << "nginx is not installed (Debian's package nginx)";
    const passwd *web = ::getpwnam(kWebUser);
    ASSERT_NE(web, nullptr) << "no user " << kWebUser;
    ASSERT_EQ(::getpwuid(kServiceUser), nullptr) << "the service's user id is taken";

    // What systemd does for the unit: the plant file, the credentials and a
    // home of the service's user; the state folders its own with the
    // unit's StateDirectoryMode.
    const uid_t uid = kServiceUser;
    const gid_t gid = kServiceUser;
    setOwnerAndMode(plant.directory(), uid, gid, 0700);
    setOwnerAndMode(plant.path(), uid, gid, 0600);
    setOwnerAndMode(credentials.path(), uid, gid, 0500);
    for (const char *name : {"password", "role-password"})
        setOwnerAndMode(credentials.filePath(QString::fromLatin1(name)), uid, gid, 0400);
    setOwnerAndMode(state.path(), 0, 0, 0755);
    QTemporaryDir homeDir;
    setOwnerAndMode(homeDir.path(), uid, gid, 0700);
    home = homeDir.path();
    const auto layOut = [&](const QString &unit) {
        const mode_t mode = mode_t(unitSetting(unit, QStringLiteral("StateDirectoryMode")).toUInt(nullptr, 8));
        setOwnerAndMode(state.filePath(QStringLiteral("r211")), uid, gid, mode);
        setOwnerAndMode(reports, uid, gid, mode);
    };
    const auto asServiceUser = [&](const QString &unit) {
        const mode_t mask = mode_t(unitSetting(unit, QStringLiteral("UMask")).toUInt(nullptr, 8));
        return [mask, uid, gid] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                ::_exit(120);
            ::umask(mask);
        };
    };
    const QString publish = readText(QStringLiteral(R211_PUBLISH_DROPIN));
    ASSERT_EQ(unitSetting(service, QStringLiteral("UMask")).toStdString(), "0027");
    ASSERT_EQ(unitSetting(publish, QStringLiteral("UMask")).toStdString(), "0022");

    // Three days ago, as installed; today, after the publishing drop-in.
    const QDate earlier = QDate::currentDate().addDays(-3);
    layOut(service);
    for (const auto &r : runService(earlier, asServiceUser(service)))
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    layOut(publish);
    for (const auto &r : runService(QDate::currentDate(), asServiceUser(publish)))
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    for (const QString &name : filesOf(reports)) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(QDir(reports).filePath(name)).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0644u) << name.toStdString();
    }

    // nginx as Debian runs it: a root master, workers as www-data.
    QTemporaryDir nginxDir;
    const quint16 port = freePort();
    QFile conf(nginxDir.filePath(QStringLiteral("nginx.conf")));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write(QStringLiteral("user %1;\ndaemon off;\nworker_processes 1;\npid %2/nginx.pid;\n"
                              "events { worker_connections 16; }\n"
                              "http {\n  access_log off;\n  types { text/html html; application/pdf pdf; }\n"
                              "  client_body_temp_path %2/body; proxy_temp_path %2/proxy;\n"
                              "  fastcgi_temp_path %2/fastcgi; uwsgi_temp_path %2/uwsgi; scgi_temp_path %2/scgi;\n"
                              "  server {\n    listen 127.0.0.1:%3;\n"
                              "    location /r211/ { alias %4/; index index.html; limit_except GET { deny all; } }\n"
                              "  }\n}\n")
                   .arg(QLatin1String(kWebUser), nginxDir.path())
                   .arg(port)
                   .arg(reports)
                   .toUtf8());
    conf.close();
    QProcess server;
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.start(nginx, {"-e", "stderr", "-p", nginxDir.path(), "-c", conf.fileName()});
    ASSERT_TRUE(server.waitForStarted());
    QByteArray index;
    for (int i = 0; i < 100 && index.isEmpty() && server.state() == QProcess::Running; ++i) {
        index = httpStatus(port, "/r211/index.html");
        if (index.isEmpty())
            ::usleep(100000);
    }
    const QByteArray pdf = httpStatus(port, "/r211/R211-1-" + dayName(earlier.addDays(-1)).toLatin1() + ".pdf");
    const QByteArray missing = httpStatus(port, "/r211/R211-9-2000-01-01.pdf");
    server.terminate();
    server.waitForFinished();
    EXPECT_EQ(index.toStdString(), "HTTP/1.1 200 OK") << server.readAll().toStdString();
    EXPECT_EQ(pdf.toStdString(), "HTTP/1.1 200 OK") << "an earlier day's PDF";
    EXPECT_EQ(missing.toStdString(), "HTTP/1.1 404 Not Found");
}

// The package's retention rule, as systemd-tmpfiles applies it: files last
// written more than 400 days ago go, reading a file does not keep it, and a
// plant's own rule in /etc takes the package's place.
// Guards against the modes' reset following a link out of the folder (a
// file of the folder changed, the link's target outside left as it was).
TEST(R211DailyFolder, ResetModesChangesTheFoldersOwnFilesOnly)
{
    QTemporaryDir dir;
    QTemporaryDir outside;
    ASSERT_TRUE(dir.isValid() && outside.isValid());
    const auto make = [](const QString &path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    };
    const QString own = dir.filePath(QStringLiteral("R211-1-2026-03-10.pdf"));
    const QString target = outside.filePath(QStringLiteral("elsewhere"));
    make(own);
    make(target);
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(),
                        QFile::encodeName(dir.filePath(QStringLiteral("link.pdf"))).constData()), 0);
    const mode_t mask = ::umask(022);
    r211export::resetFileModes(dir.path());
    ::umask(mask);
    const auto modeOf = [](const QString &path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
    };
    EXPECT_EQ(modeOf(own), mode_t(0644));
    EXPECT_EQ(modeOf(target), mode_t(0600));
}

TEST(R211DailyFolder, RetentionRemovesOnlyOldFiles)
{
    if (qEnvironmentVariable("R211_TEST_SERVER") == QLatin1String("postgres"))
        GTEST_SKIP() << "the retention does not depend on the database";
    const QString tmpfiles = QStandardPaths::findExecutable(QStringLiteral("systemd-tmpfiles"));
    if (tmpfiles.isEmpty())
        GTEST_SKIP() << "systemd-tmpfiles is not installed (Debian's package systemd)";
    QTemporaryDir root;
    const QDir r(root.path());
    ASSERT_TRUE(r.mkpath("usr/lib/tmpfiles.d") && r.mkpath("etc/tmpfiles.d") && r.mkpath("var/lib/private/r211/reports"));
    // DynamicUser= keeps the state under private/, behind a link.
    ASSERT_TRUE(QFile::link("private/r211", r.filePath("var/lib/r211")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(R211_TMPFILES_RULE), r.filePath("usr/lib/tmpfiles.d/r211.conf")));
    const QString folder = r.filePath("var/lib/private/r211/reports");
    const struct {
        const char *name;
        int writtenDaysAgo;
        bool keptByPackage;
        bool keptByPlant;  // the plant's rule: 30 days
    } files[] = {
        {"index.html", 0, true, true},
        {"R211-1-recent.pdf", 29, true, true},
        {"R211-1-last-year.pdf", 399, true, false},
        {"R211-1-old.pdf", 401, false, false},
    };
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (const auto &f : files) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(f.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        // Read just now (the web server served it), written long ago.
        const utimbuf times{time_t(now), time_t(now - qint64(f.writtenDaysAgo) * 86400)};
        ASSERT_EQ(::utime(QFile::encodeName(path).constData(), &times), 0);
    }
    const auto clean = [&] {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(tmpfiles, {"--clean", "--root=" + root.path()});
        EXPECT_TRUE(p.waitForFinished());
        EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
    };
    clean();
    for (const auto &f : files)
        EXPECT_EQ(QFileInfo::exists(QDir(folder).filePath(QString::fromLatin1(f.name))), f.keptByPackage) << f.name;

    QFile plantRule(r.filePath("etc/tmpfiles.d/r211.conf"));
    ASSERT_TRUE(plantRule.open(QIODevice::WriteOnly));
    plantRule.write("e /var/lib/r211/reports - - - m:30d\n");
    plantRule.close();
    clean();
    for (const auto &f : files)
        EXPECT_EQ(QFileInfo::exists(QDir(folder).filePath(QString::fromLatin1(f.name))), f.keptByPlant) << f.name;
}

// Guards against an example settings file that names a company the demo plant
// lacks (the README's steps then write nothing): its company is the demo's,
// at every size.
TEST(R211DailyFolder, ExampleSettingsNameACompanyOfTheDemoPlant)
{
    const QMap<QString, QString> example = settingsOf(readText(QStringLiteral(R211_SETTINGS_EXAMPLE)));
    bool whole = false;
    const qint64 company = example.value(QStringLiteral("R211_COMPANY")).toLongLong(&whole);
    ASSERT_TRUE(whole) << example.value(QStringLiteral("R211_COMPANY")).toStdString();
    for (const plantdb::DemoSize size : {plantdb::DemoSize::Small, plantdb::DemoSize::Large}) {
        const std::vector<qint64> companies = plantdb::demoCompanies(size);
        EXPECT_NE(std::find(companies.begin(), companies.end(), company), companies.end()) << company;
    }
    EXPECT_EQ(example.value(QStringLiteral("R211_USER")), QStringLiteral("OPERADOR")) << "the demo's login";
}

// Guards against a month's catch-up failing with "Too many open files": every
// file of a run stays open until the run's end puts them in place, 180 here,
// beyond a soft limit the program may raise.
TEST_F(R211Schedule, MonthMissedIsWrittenWithinTheDescriptorLimit)
{
    // The last run wrote a day 40 days back.
    for (const auto &r : runService(QDate::currentDate().addDays(-40)))
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const auto outcomes = runService(QDate::currentDate(), [] {
        const rlimit files{64, 4096};
        ::setrlimit(RLIMIT_NOFILE, &files);
    });
    ASSERT_FALSE(outcomes.isEmpty());
    EXPECT_EQ(outcomes.first().exitCode, 0) << outcomes.first().err.toStdString();
    QList<QDate> month;
    for (int back = 29; back >= 0; --back)
        month << yesterday.addDays(-back);
    EXPECT_EQ(outcomes.first().out.count(QLatin1String("\n")), 1 + 2 * 30 * 3) << "the summary, then each file";
    for (const QString &name : dailyFilesOf({1, 2}, month))
        EXPECT_TRUE(QFileInfo::exists(QDir(reports).filePath(name))) << name.toStdString();
}
