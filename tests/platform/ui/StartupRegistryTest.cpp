#include "platform/ui/StartupRegistry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StartupRegistry, StartsInOrderShutsDownInReverseAndEmptiesItself)
{
    ui::StartupRegistry reg;
    std::string log;
    reg.add([&] { log += "A+"; }, [&] { log += "A-"; });
    reg.add([&] { log += "B+"; }, nullptr);
    reg.add(nullptr, [&] { log += "C-"; });
    EXPECT_FALSE(reg.started());

    reg.runStartup();
    reg.runStartup();  // once only
    EXPECT_TRUE(reg.started());
    EXPECT_EQ(log, "A+B+");

    reg.runShutdown();
    EXPECT_EQ(log, "A+B+C-A-");
    EXPECT_FALSE(reg.started());
    EXPECT_EQ(reg.size(), 0);

    reg.runShutdown();
    EXPECT_EQ(log, "A+B+C-A-");
}

TEST(StartupRegistry, ShutDownWithoutStartUpRunsNothingButEmptiesTheList)
{
    ui::StartupRegistry reg;
    int shutdowns = 0;
    reg.add(nullptr, [&] { ++shutdowns; });
    reg.runShutdown();
    EXPECT_EQ(shutdowns, 0);
    EXPECT_EQ(reg.size(), 0);
}

TEST(StartupRegistry, TheModuleHasOneInstance)
{
    EXPECT_EQ(&ui::StartupRegistry::instance(), &ui::StartupRegistry::instance());
}

}  // namespace
