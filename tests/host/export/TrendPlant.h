#pragma once
// A demo plant (plantdb's generator) for the trend's outputs: `days` days of
// slaughter ending at `end` on the lines 1 and 2 of company 1, read by a
// login of its own granted that company. SQLite file in a folder of its own.
#include "ExportProcess.h"
#include "plantdb/PlantStore.h"
#include "plantdb/Secrets.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace exporttest {

class TrendPlant {
public:
    TrendPlant(int days, const QDate &end)
    {
        m_path = m_folder.filePath(QStringLiteral("plant.db"));
        auto store = plantdb::PlantStore::create(m_path, m_rolePassword, {}, true);
        plantdb::DemoOptions demo;
        demo.days = days;
        demo.end = end;
        store->generateDemo(demo);
        store->addUser(m_user, m_password);
        store->grantCompany(m_user, 1);
    }

    // The exporter's common arguments for the company's trend.
    QStringList trendArguments(const QDate &from, const QDate &to) const
    {
        return {"--trend", "--server", m_path, "--user", m_user, "--company", "1",
                "--from", from.toString(Qt::ISODate), "--to", to.toString(Qt::ISODate)};
    }
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("R211_PASSWORD"), m_password);
        env.insert(QStringLiteral("R211_ROLE_PASSWORD"), m_rolePassword);
        return env;
    }
    const QString &path() const { return m_path; }
    const QString &user() const { return m_user; }
    const QString &password() const { return m_password; }
    const QString &rolePassword() const { return m_rolePassword; }

private:
    QTemporaryDir m_folder;
    QString m_path;
    QString m_user = QStringLiteral("LEITOR_TENDENCIA");
    QString m_password = plantdb::generatePassword();
    QString m_rolePassword = plantdb::generatePassword();
};

}  // namespace exporttest
