#pragma once
// A small plant database for the search dialogs (destinations and production
// lines), a connection on it, and a way to act on a modal dialog while its
// Open call blocks.
#include "fixtures/PlantFixture.h"
#include "platform/db/Connection.h"
#include "platform/dbadmin/sqlite/SqliteAdmin.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace searchtest {

// Destinations: descriptions chosen for the case rules and LIKE wildcards.
struct Destination {
    qint64 id;
    const char *sigla;
    const char *descricao;
};
inline const Destination kDestinations[] = {
    {1, "UE", "União Européia"},  {2, "CHN", "China"},       {3, "MI", "Mercado Interno"},
    {4, "HAL", "Halal"},          {5, "C100", "Cota 100%"},  {6, "C_1", "Cota_1"},
    {7, "CX1", "CotaX1"},
};

class PlantDb {
public:
    PlantDb()
    {
        plant.addCompany(1, QStringLiteral("SIF1"), QStringLiteral("Cidade"), QStringLiteral("SP"));
        for (const auto &d : kDestinations) {
            plant.addDestination(d.id, QString::fromUtf8(d.sigla), 0);
            plant.admin().exec(QStringLiteral("UPDATE \"%1\" SET DESCRICAO = ?1 WHERE ID_DESTINO_ABATE = ?2")
                                   .arg(db::sqlite::storedTableName(QStringLiteral("ZARKO_PEC"),
                                                                                 QStringLiteral("DESTINO_ABATE"))),
                               {QString::fromUtf8(d.descricao), d.id});
        }
        plant.addLine(10, 1, QStringLiteral("Abate 1"), QStringLiteral("SIF1"), QStringLiteral("Norte"), 1);
        plant.addLine(20, 1, QStringLiteral("Abate 2"), QStringLiteral("SIF1"), QStringLiteral("Norte"), 1);
        plant.addLine(30, 1, QStringLiteral("Desossa"), QStringLiteral("SIF1"), QStringLiteral("Sul"), 0);
        plant.configure(connection, 1.0);
    }

    fixtures::PlantFixture plant;
    db::Connection connection;
};

// Runs action once the dialog is on screen and active, inside its modal loop.
// A watchdog rejects a dialog still open long after the action ended, so a
// wiring fault fails the test instead of hanging it.
inline void whenShown(QDialog &dialog, std::function<void()> action)
{
    QPointer<QDialog> d(&dialog);
    QTimer::singleShot(0, &dialog, [d, action] {
        if (!d || !QTest::qWaitForWindowActive(d)) {
            ADD_FAILURE() << "dialog did not become active";
            if (d)
                d->reject();
            return;
        }
        action();
        if (d && d->isVisible())
            QTimer::singleShot(20000, d, [d] {
                if (d && d->isVisible()) {
                    ADD_FAILURE() << "dialog left open";
                    d->reject();
                }
            });
    });
}

// With R211_SEARCH_SNAPSHOT_DIR set, saves a picture of the widget there for
// a person to look at; nothing is checked on it.
inline void saveSnapshot(QWidget &w, const char *name)
{
    const QByteArray dir = qgetenv("R211_SEARCH_SNAPSHOT_DIR");
    if (!dir.isEmpty())
        w.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromUtf8(name)));
}

}  // namespace searchtest
