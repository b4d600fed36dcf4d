// The exporter's progress line: on a terminal (a pseudo-terminal here) only
// once the run has lasted a second, rewritten in place and wiped at the end;
// never on a pipe.
#include "host/export/ProgressLine.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

namespace {

using r211export::ProgressLine;

// What the other end of `fd` received so far.
QByteArray drain(int fd)
{
    QByteArray got;
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return got;
        got.append(buffer, n);
    }
}

struct Ends {
    int reader = -1;
    int writer = -1;
    ~Ends()
    {
        ::close(reader);
        ::close(writer);
    }
};

void openTerminal(Ends &ends)
{
    ASSERT_EQ(openpty(&ends.reader, &ends.writer, nullptr, nullptr, nullptr), 0);
    ::fcntl(ends.reader, F_SETFL, O_NONBLOCK);
}

void openPipe(Ends &ends)
{
    int fds[2];
    ASSERT_EQ(::pipe2(fds, O_NONBLOCK), 0);
    ends.reader = fds[0];
    ends.writer = fds[1];
}

struct Case {
    const char *what;
    bool terminal;
    qint64 elapsedMs;
    const char *received;
};

class Progress : public ::testing::TestWithParam<Case> {};

TEST_P(Progress, ShowsOnATerminalOnlyAfterASecond)
{
    const Case &c = GetParam();
    Ends ends;
    if (c.terminal)
        openTerminal(ends);
    else
        openPipe(ends);
    {
        ProgressLine line(ends.writer, [&] { return c.elapsedMs; }, ProgressLine::Watcher::None);
        line.show(QStringLiteral("lendo 1 de 2"));
        line.show(QStringLiteral("lendo 2 de 2"));
    }  // wiped when it ends
    EXPECT_EQ(drain(ends.reader), QByteArray(c.received)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, Progress, ::testing::Values(
    Case{"a terminal, past a second", true, 1000, "\rlendo 1 de 2\x1b[K\rlendo 2 de 2\x1b[K\r\x1b[K"},
    Case{"a terminal, under a second", true, 999, ""},
    Case{"a pipe, past a second", false, 60000, ""}));

// Guards against a line left on the terminal after the work (the summary or an
// error would start in the middle of it).
TEST(Progress, ClearWipesTheLineOnceAndOnlyWhenOneWasShown)
{
    Ends ends;
    openTerminal(ends);
    qint64 elapsed = 0;
    ProgressLine line(ends.writer, [&] { return elapsed; }, ProgressLine::Watcher::None);
    line.clear();
    line.show(QStringLiteral("cedo"));
    EXPECT_EQ(drain(ends.reader), QByteArray());
    elapsed = 1500;
    line.show(QStringLiteral("tarde"));
    line.clear();
    line.clear();
    EXPECT_EQ(drain(ends.reader), QByteArray("\rtarde\x1b[K\r\x1b[K"));
}

// Guards against a long first step that shows nothing until it ends (one
// statement can take most of the run).
TEST(Progress, AStepStartedEarlyIsShownOnceTheSecondHasCome)
{
    Ends ends;
    openTerminal(ends);
    qint64 elapsed = 200;
    ProgressLine line(ends.writer, [&] { return elapsed; }, ProgressLine::Watcher::None);
    line.show(QStringLiteral("lendo"));
    line.tick();
    EXPECT_EQ(drain(ends.reader), QByteArray());
    elapsed = 1000;
    line.tick();
    line.tick();
    EXPECT_EQ(drain(ends.reader), QByteArray("\rlendo\x1b[K"));
    line.clear();
    line.tick();  // a wiped line stays wiped
    EXPECT_EQ(drain(ends.reader), QByteArray("\r\x1b[K"));
}

}  // namespace
