// The daily report's service: its command lines (as systemd would run them,
// in order, with the settings file's variables) against a small plant write
// yesterday's PDF, XLSX and CSV for every line of the configured company,
// nothing for another company's line, and the folder's index page linking
// to those files.
#include "ExportProcess.h"
#include "WorkbookReader.h"
#include "fixtures/PlantFixture.h"
#include "plantdb/DemoData.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

}  // namespace

TEST(R211Schedule, ServiceWritesYesterdaysFilesForEveryLineOfTheCompany)
{
    const QDate yesterday = QDate::currentDate().addDays(-1);
    fixtures::PlantFixture plant;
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
        plant.addOpening(10 * line + 1, 31, line, yesterday.addDays(-1));  // the day before: not reported
    }

    const QString service = readText(QStringLiteral(R211_SERVICE_FILE));
    const QMap<QString, QString> example = settingsOf(readText(QStringLiteral(R211_SETTINGS_EXAMPLE)));
    // The state folders' root as systemd makes it: r211/reports exists.
    QTemporaryDir state;
    ASSERT_TRUE(QDir(state.path()).mkpath(QStringLiteral("r211/reports")));
    const QString outPath = state.filePath(QStringLiteral("r211/reports"));
    // The credentials folder as systemd fills it from LoadCredential=.
    QTemporaryDir credentials;
    for (const auto &[name, secret] : {std::pair{QStringLiteral("password"), plant.password()},
                                       std::pair{QStringLiteral("role-password"), plant.rolePassword()}}) {
        QFile f(credentials.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(secret.toUtf8());
    }
    QMap<QString, QString> settings = example;
    settings["R211_SERVER"] = plant.path();
    settings["R211_USER"] = plant.user();
    settings["R211_COMPANY"] = QStringLiteral("10");
    QList<QStringList> commands = commandsOf(service, settings, {{"%d", credentials.path()}, {"%S", state.path()}});
    ASSERT_EQ(commands.size(), 2) << "the day's reports, then the index page";
    for (QStringList &command : commands)
        ASSERT_TRUE(command.takeFirst().endsWith(QLatin1String("/r211-export")));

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
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("R211_PASSWORD");
    env.remove("R211_ROLE_PASSWORD");
    for (const QStringList &command : commands) {
        const auto r = exporttest::runExporter(command, env);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    }
    if (QDate::currentDate().addDays(-1) != yesterday)
        GTEST_SKIP() << "the day changed while the report ran";

    const QString day = yesterday.toString("yyyy-MM-dd");
    QStringList expected;
    for (int line : {1, 2})
        for (const char *kind : {"pdf", "xlsx", "csv"})
            expected << QStringLiteral("R211-%1-%2.%3").arg(line).arg(day, QLatin1String(kind));
    const QStringList dailyFiles = expected;
    expected << QStringLiteral("index.html");
    expected.sort();
    EXPECT_EQ(QDir(outPath).entryList(QDir::Files, QDir::Name).join(' ').toStdString(), expected.join(' ').toStdString());

    // The index page: the last 30 days, yesterday's row linking to each of its
    // files (line by line: PDF, XLSX, CSV), the day before's to none (its
    // openings were never reported).
    const QString index = readText(QDir(outPath).filePath(QStringLiteral("index.html")));
    const QRegularExpression row(QStringLiteral("<tr id=\"dia-([0-9-]+)\"[^>]*>(.*?)</tr>"),
                                 QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression link(QStringLiteral("<td class=\"arquivos\">(.*)</td>"));
    QMap<QString, QStringList> linked;
    int rows = 0;
    for (auto it = row.globalMatch(index); it.hasNext(); ++rows) {
        const auto m = it.next();
        const QString files = link.match(m.captured(2)).captured(1);
        static const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
        for (auto h = href.globalMatch(files); h.hasNext();)
            linked[m.captured(1)] << h.next().captured(1);
    }
    EXPECT_EQ(rows, 30);
    EXPECT_EQ(linked.keys().join(' ').toStdString(), day.toStdString());
    EXPECT_EQ(linked.value(day).join(' ').toStdString(), dailyFiles.join(' ').toStdString());

    for (int line : {1, 2}) {
        QFile pdf(QDir(outPath).filePath(QStringLiteral("R211-%1-%2.pdf").arg(line).arg(day)));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        EXPECT_TRUE(pdf.read(5) == "%PDF-");
        const auto sheet = exporttest::readWorkbook(QDir(outPath).filePath(QStringLiteral("R211-%1-%2.xlsx").arg(line).arg(day)));
        EXPECT_EQ(sheet.name.toStdString(),
                  QStringLiteral("Linha %1 %2").arg(line).arg(yesterday.toString("dd-MM-yyyy")).toStdString());
        // Yesterday's one opening of this line, with its one item under UE.
        EXPECT_EQ(sheet.cells.value("A8").number.toStdString(), "1");
        EXPECT_EQ(sheet.cells.value("F7").text.toStdString(), "UE");
        EXPECT_EQ(sheet.cells.value("F8").number.toStdString(), "1");
        EXPECT_FALSE(sheet.cells.contains("A9") && !sheet.cells.value("A9").isText()) << "one row only";
    }
}

// Guards against an example settings file that names a company the demo plant
// lacks (the README's steps then write nothing): its company is the demo's,
// at every size.
TEST(R211Schedule, ExampleSettingsNameACompanyOfTheDemoPlant)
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
