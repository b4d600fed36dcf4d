#pragma once
// How long a connection to the server may wait on the network. A plant's
// scheduled job must not hang for good on a link that stalled (a cable
// pulled, a firewall that drops packets): without these settings a read
// waits until the system's own TCP limits, which can take hours.
#include <QByteArray>
#include <QString>
#include <chrono>
#include <utility>
#include <vector>

namespace db::postgres {

// The link settings every connection gets unless its target (a
// postgresql:// URL or a libpq key=value string) sets its own: a connect
// timeout, TCP keepalives and a TCP user timeout. With them a stalled link
// fails the waiting statement within about a minute.
std::vector<std::pair<QByteArray, QByteArray>> linkDefaults(const QByteArray &target);

// The longest a call (one round trip: the statements sent together and all
// their results) may wait for the server, unless the target says otherwise.
// Five minutes: the slowest statement the report or the trend sends, the
// figures of a year's trend of the busiest line of the large demo plant,
// takes well under a minute on the server (README, the trend's benchmark),
// so no legitimate call comes near it, while a server that keeps the link up
// and answers nothing still fails the call.
constexpr std::chrono::seconds kDefaultCallTimeout{300};

// A target as the driver reads it: `call_timeout=SECONDS` (a key of the
// key=value string, or a parameter of the postgresql:// URL) is the driver's
// own and is taken out before libpq sees the rest, which refuses keys it does
// not know. 0 seconds: no deadline.
struct LinkTarget {
    QByteArray libpq;                        // what goes to libpq, trimmed
    std::chrono::milliseconds callTimeout;   // kDefaultCallTimeout when not given
};
// Throws ORA-12154 for a call_timeout that is not a whole number of seconds.
LinkTarget linkTarget(const QString &target);

}  // namespace db::postgres
