/*
 * Rewrites one terminal line in place as the steps change. show() stores a step, and showLocked()
 * writes it once the quiet time is over; the watcher thread calls it as well, so m_lock guards the
 * text and the flags.
 */
#include "ProgressLine.h"

#include <QElapsedTimer>
#include <cerrno>
#include <chrono>
#include <memory>
#include <unistd.h>

namespace r211export {

ProgressLine::ProgressLine(int fd, std::function<qint64()> elapsedMs, Watcher watcher)
    : m_fd(fd), m_terminal(isatty(fd) == 1), m_elapsedMs(std::move(elapsedMs))
{
    if (!m_elapsedMs) {
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        m_elapsedMs = [timer] { return timer->elapsed(); };
    }
    if (m_terminal && watcher == Watcher::Started)
        m_watcher = std::thread([this] {
            std::unique_lock<std::mutex> held(m_lock);
            while (!m_stop) {
                // Waiting frees m_lock, so show() and clear() are not held up between looks.
                m_wake.wait_for(held, std::chrono::milliseconds(500));
                if (!m_stop)
                    showLocked();
            }
        });
}

// The watcher is stopped before the line is wiped, or it could write again. The lock is released
// before join(), since the watcher needs it to leave its wait.
ProgressLine::~ProgressLine()
{
    if (m_watcher.joinable()) {
        {
            const std::lock_guard<std::mutex> held(m_lock);
            m_stop = true;
        }
        m_wake.notify_all();
        m_watcher.join();
    }
    clear();
}

void ProgressLine::show(const QString &text)
{
    const std::lock_guard<std::mutex> held(m_lock);
    m_text = text;
    m_pending = true;
    showLocked();
}

void ProgressLine::tick()
{
    const std::lock_guard<std::mutex> held(m_lock);
    showLocked();
}

// Call with m_lock held. m_pending stays set while it is too early, so a later look shows the
// step.
void ProgressLine::showLocked()
{
    if (!m_terminal || !m_pending || m_elapsedMs() < kQuietMs)
        return;
    // Back to the line's start, the text, and the rest of the line erased.
    put("\r" + m_text.toUtf8() + "\x1b[K");
    m_pending = false;
    m_shown = true;
}

void ProgressLine::clear()
{
    const std::lock_guard<std::mutex> held(m_lock);
    m_pending = false;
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
