// The start-up registry's order and the server-clock tolerance, without a
// database.
#include "module/ReportOpening.h"
#include "module/StartupRegistry.h"

#include <gtest/gtest.h>
#include <stdexcept>

using module::StartupRegistry;

TEST(StartupRegistry, StartsInOrderStopsInReverseThenForgetsTheList)
{
    StartupRegistry registry;
    QStringList trace;
    for (const char *unit : {"a", "b", "c"}) {
        registry.add(unit, [&trace, unit] { trace << QString("start ") + unit; },
                     [&trace, unit] { trace << QString("stop ") + unit; });
    }
    registry.runShutdowns();  // not started: nothing runs, the list goes
    EXPECT_TRUE(trace.isEmpty());
    EXPECT_EQ(registry.count(), 0);

    for (const char *unit : {"a", "b", "c"}) {
        registry.add(unit, [&trace, unit] { trace << QString("start ") + unit; },
                     [&trace, unit] { trace << QString("stop ") + unit; });
    }
    registry.runStartups();
    registry.runStartups();  // each start-up runs once
    EXPECT_TRUE(registry.started());
    registry.runShutdowns();
    EXPECT_EQ(trace, QStringList({"start a", "start b", "start c", "stop c", "stop b", "stop a"}));
    EXPECT_FALSE(registry.started());
    EXPECT_EQ(registry.count(), 0);
}

TEST(StartupRegistry, UnitRegisteredAfterStartIsStartedAtOnce)
{
    StartupRegistry registry;
    int started = 0;
    registry.runStartups();
    registry.add("late", [&] { ++started; }, {});
    EXPECT_EQ(started, 1);
}

TEST(StartupRegistry, FailingStartupStopsTheRestAndReachesTheCaller)
{
    StartupRegistry registry;
    QStringList trace;
    registry.add("a", [&] { trace << "a"; }, [&] { trace << "~a"; });
    registry.add("b", [] { throw std::runtime_error("b falhou"); }, [&] { trace << "~b"; });
    registry.add("c", [&] { trace << "c"; }, [&] { trace << "~c"; });
    EXPECT_THROW(registry.runStartups(), std::runtime_error);
    registry.runShutdowns();  // only what started is stopped
    EXPECT_EQ(trace, QStringList({"a", "~a"}));
}

TEST(ServerClockCheck, ThreeHoursEitherWayIsAcceptedOneSecondMoreIsNot)
{
    const QDateTime local(QDate(2026, 12, 15), QTime(10, 30, 15, 250));
    struct Case {
        qint64 serverAheadMs;
        bool agrees;
    };
    const qint64 h3 = 3 * 3600 * 1000;
    const Case cases[] = {
        {0, true},           {h3, true},          {-h3, true},       {h3 + 1000, false},
        {-h3 - 1000, false}, {h3 + 1, false},     {-h3 - 1, false},  {h3 - 1, true},
        {2LL * 86400 * 1000, false}, {-5LL * 86400 * 1000, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(module::serverClockAgrees(local.addMSecs(c.serverAheadMs), local), c.agrees)
            << c.serverAheadMs;
    }
}

TEST(ServerClockCheck, ComparesWallClocksWhateverTheTimeSpec)
{
    // SYSDATE has no zone: a server reading tagged UTC still means its wall clock.
    const QDateTime local(QDate(2026, 12, 15), QTime(10, 0), Qt::LocalTime);
    const QDateTime serverUtcTagged(QDate(2026, 12, 15), QTime(12, 59, 59), Qt::UTC);
    EXPECT_TRUE(module::serverClockAgrees(serverUtcTagged, local));
    EXPECT_FALSE(module::serverClockAgrees(serverUtcTagged.addSecs(2), local));
}
