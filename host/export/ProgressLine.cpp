#include "ProgressLine.h"

#include <QElapsedTimer>
#include <cerrno>
#include <memory>
#include <unistd.h>

namespace r211export {

ProgressLine::ProgressLine(int fd, std::function<qint64()> elapsedMs)
    : m_fd(fd), m_terminal(isatty(fd) == 1), m_elapsedMs(std::move(elapsedMs))
{
    if (!m_elapsedMs) {
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        m_elapsedMs = [timer] { return timer->elapsed(); };
    }
}

ProgressLine::~ProgressLine() { clear(); }

void ProgressLine::show(const QString &text)
{
    if (!m_terminal || m_elapsedMs() < kQuietMs)
        return;
    // Back to the line's start, the text, and the rest of the line erased.
    put("\r" + text.toUtf8() + "\x1b[K");
    m_shown = true;
}

void ProgressLine::clear()
{
    if (!m_shown)
        return;
    put("\r\x1b[K");
    m_shown = false;
}

void ProgressLine::put(const QByteArray &bytes)
{
    // Progress is a courtesy: a terminal that takes nothing more is left alone.
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += n;
    }
}

}  // namespace r211export
