// The plant writes all day while clients read: on the PostgreSQL server a
// writer hangs halves in chamber openings, each in its own short transaction,
// while eight r211-export processes run the day's report over and over. Every
// report must succeed and no insert may wait on a report.
#include "fixtures/DemoPlant.h"
#include "fixtures/PgCluster.h"
#include "fixtures/PgHalfWriter.h"
#include "plantdb/PlantStore.h"
#include "plantdb/Secrets.h"

#include <QDate>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

namespace {


constexpr int kReaders = 8;
constexpr qint64 kRunMs = 30000;
const QDate kDay(2026, 3, 10);

struct WriterResult {
    int halves = 0;
    int over100ms = 0;
    qint64 slowestUs = 0;
    QString failure;
};

// Hangs halves in the day's first opening until `stop`, each timed.
void writeHalves(const QString &target, const std::atomic<bool> &stop, WriterResult &result)
{
    try {
        fixtures::PgHalfWriter line(target, kDay);
        while (!stop) {
            QElapsedTimer t;
            t.start();
            line.hangOne();
            const qint64 us = t.nsecsElapsed() / 1000;
            result.slowestUs = std::max(result.slowestUs, us);
            result.over100ms += us >= 100000 ? 1 : 0;
            ++result.halves;
            // A slaughter line hangs a half every few milliseconds, not flat out.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    } catch (const std::exception &e) {
        result.failure = QString::fromUtf8(e.what());
    }
}

TEST(PgConcurrency, ReportsRunWhileTheLineWritesAndNoInsertWaitsOnThem)
{
    const fixtures::DemoPlant plant({2, kDay, QStringLiteral("LEITOR_CONC"), {1}, fixtures::PlantServer::Postgres});
    QTemporaryDir out;
    const QProcessEnvironment env = plant.environment();
    const auto args = [&](int reader) {
        return QStringList{"--server", plant.path(), "--user", "leitor_conc", "--company", "1",
                           "--date", kDay.toString(Qt::ISODate), "--csv",
                           out.filePath(QStringLiteral("r%1.csv").arg(reader))};
    };

    std::atomic<bool> stop{false};
    WriterResult writer;
    std::thread writerThread(writeHalves, plant.path(), std::cref(stop), std::ref(writer));

    std::vector<std::unique_ptr<QProcess>> readers;
    int reports = 0;
    QStringList failures;
    QElapsedTimer clock;
    clock.start();
    const auto launch = [&](int reader) {
        readers[size_t(reader)]->setProcessEnvironment(env);
        readers[size_t(reader)]->start(QStringLiteral(R211_EXPORT_PATH), args(reader));
    };
    for (int r = 0; r < kReaders; ++r) {
        readers.push_back(std::make_unique<QProcess>());
        launch(r);
    }
    int running = kReaders;
    while (running > 0) {
        for (int r = 0; r < kReaders; ++r) {
            QProcess &p = *readers[size_t(r)];
            if (p.state() == QProcess::NotRunning || !p.waitForFinished(10))
                continue;
            ++reports;
            if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
                failures << QStringLiteral("reader %1 (exit %2): %3")
                                .arg(r)
                                .arg(p.exitCode())
                                .arg(QString::fromUtf8(p.readAllStandardError()).trimmed());
            p.readAll();
            if (clock.elapsed() < kRunMs)
                launch(r);
            else
                --running;
        }
    }
    stop = true;
    writerThread.join();

    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
    EXPECT_GE(reports, kReaders);
    EXPECT_TRUE(writer.failure.isEmpty()) << writer.failure.toStdString();
    EXPECT_GT(writer.halves, 100);
    // No insert waited on a report: the lock timeout turns a 100 ms wait into
    // a failure of the writer, checked above. How long the slowest insert
    // took on the clock depends on the machine's load (eight report processes
    // and the server share its cores), so it is reported here and measured in
    // bench/r211_bench_pg, not asserted.
    std::printf("%d reports by %d sessions, %d halves written, slowest insert %.1f ms, %d of them 100 ms or more\n",
                reports, kReaders, writer.halves, double(writer.slowestUs) / 1000.0, writer.over100ms);
}

}  // namespace
