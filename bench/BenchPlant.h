#pragma once
// Plant databases for the benchmarks: a year of the large demo plant kept in a
// cache folder (built once, reused while the seed and dates are the same), a
// database holding exactly one day of it, and a day with 1,000 openings on one
// line. Logins get fresh passwords on every run; none is stored anywhere.
#include "plantdb/DemoData.h"

#include <QDate>
#include <QString>

namespace bench {

struct PlantLogin {
    QString path;
    QString user;
    QString password;
    QString rolePassword;
};

// The report's parameters for a day: the line with the most openings among
// those the report window offers (active, process 'M'), and its company.
struct ReportDay {
    qint64 line = 0;
    qint64 company = 0;
    QDate date;
    int openings = 0;
};

// The cached demo database for these options in `folder`, generated first when
// absent (into a temporary name, renamed when complete).
QString cachedDemoDatabase(const QString &folder, const plantdb::DemoOptions &options);

// A new database at `target` with the master tables of `source` and, of the
// chosen date, the openings with their items, records, lots and anomalies.
void extractDay(const QString &source, const QString &target, const QDate &date);

// Gives the demo login and the role new random passwords.
PlantLogin freshLogin(const QString &path);

ReportDay busiestLine(const QString &path, const QDate &date);

}  // namespace bench
