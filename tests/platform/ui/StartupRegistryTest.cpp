#include "platform/ui/StartupRegistry.h"

#include <gtest/gtest.h>

#include <stdexcept>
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

// Guards against a unit registered while the start-up runs being left out
// of the shut-down: it starts in its turn, and the shut-down runs every
// routine of the list, newest first.
TEST(StartupRegistry, ARoutineRegisteredDuringStartUpStartsAndShutsDown)
{
    ui::StartupRegistry reg;
    std::string log;
    reg.add([&] {
        log += "A+";
        reg.add([&] { log += "D+"; }, [&] { log += "D-"; });
    }, [&] { log += "A-"; });
    reg.add([&] { log += "B+"; }, [&] { log += "B-"; });
    reg.runStartup();
    EXPECT_EQ(log, "A+B+D+");
    reg.runShutdown();
    EXPECT_EQ(log, "A+B+D+D-B-A-");
    EXPECT_EQ(reg.size(), 0);
}

// Once the start-up began, tear-down runs every shut-down routine: those of
// units after a failed start-up and those registered later as well.
TEST(StartupRegistry, AfterAFailedStartUpEveryShutDownRuns)
{
    ui::StartupRegistry reg;
    std::string log;
    reg.add([&] { log += "A+"; }, [&] { log += "A-"; });
    reg.add([&] {
        log += "B+";
        reg.add([&] { log += "D+"; }, [&] { log += "D-"; });  // registered during the start-up
        throw std::runtime_error("B fails");
    }, [&] { log += "B-"; });
    reg.add([&] { log += "C+"; }, [&] { log += "C-"; });
    EXPECT_THROW(reg.runStartup(), std::runtime_error);
    EXPECT_TRUE(reg.started());
    reg.add(nullptr, [&] { log += "E-"; });  // registered after the start-up

    reg.runShutdown();
    EXPECT_EQ(log, "A+B+E-D-C-B-A-");
    EXPECT_EQ(reg.size(), 0);
}

// Guards against running a start-up routine in place inside the list: one
// that registers others makes the list grow and move under it, and what it
// captured is then read from freed memory.
TEST(StartupRegistry, ARoutineThatRegistersOthersRunsOnWhole)
{
    ui::StartupRegistry reg;
    std::string log;
    // Small enough to live inside the list's entry, not on the heap.
    struct Registers {
        ui::StartupRegistry *reg;
        std::string *log;
        void operator()() const
        {
            for (int i = 0; i < 64; ++i)
                reg->add(nullptr, nullptr);
            *log += "A+";  // the captures, read after the list moved
        }
    };
    reg.add(Registers{&reg, &log}, [&] { log += "A-"; });
    reg.runStartup();
    EXPECT_EQ(log, "A+");
    EXPECT_EQ(reg.size(), 65);
    reg.runShutdown();
    EXPECT_EQ(log, "A+A-");
}

TEST(StartupRegistry, TheModuleHasOneInstance)
{
    EXPECT_EQ(&ui::StartupRegistry::instance(), &ui::StartupRegistry::instance());
}

}  // namespace
