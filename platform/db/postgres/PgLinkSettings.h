#pragma once
// How long a connection to the server may wait on the network. A plant's
// scheduled job must not hang for good on a link that stalled (a cable
// pulled, a firewall that drops packets): without these settings a read
// waits until the system's own TCP limits, which can take hours.
#include <QByteArray>
#include <utility>
#include <vector>

namespace db::postgres {

// The link settings every connection gets unless its target (a
// postgresql:// URL or a libpq key=value string) sets its own: a connect
// timeout, TCP keepalives and a TCP user timeout. With them a stalled link
// fails the waiting statement within about a minute.
std::vector<std::pair<QByteArray, QByteArray>> linkDefaults(const QByteArray &target);

}  // namespace db::postgres
