// The server-clock tolerance of the modal opening, without a database.
#include "module/ReportOpening.h"

#include <gtest/gtest.h>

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

TEST(ServerClockCheck, ComparesWallClocksWhateverTheZoneTag)
{
    // SYSDATE has no zone: a server reading tagged UTC still means its wall clock.
    const QDateTime local(QDate(2026, 12, 15), QTime(10, 0), Qt::LocalTime);
    const QDateTime serverUtcTagged(QDate(2026, 12, 15), QTime(12, 59, 59), Qt::UTC);
    EXPECT_TRUE(module::serverClockAgrees(serverUtcTagged, local));
    EXPECT_FALSE(module::serverClockAgrees(serverUtcTagged.addSecs(2), local));
}
