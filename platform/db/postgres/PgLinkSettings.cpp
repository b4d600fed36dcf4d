#include "platform/db/postgres/PgLinkSettings.h"

#include <libpq-fe.h>
#include <set>
#include <string>

namespace db::postgres {

namespace {

// connect_timeout in seconds; keepalives: the first probe after 30 s of
// silence, then one every 10 s, 3 unanswered end the link (60 s); bytes sent
// and not acknowledged for 60 s end it too.
const std::pair<const char *, const char *> kDefaults[] = {
    {"connect_timeout", "10"},     {"keepalives", "1"},        {"keepalives_idle", "30"},
    {"keepalives_interval", "10"}, {"keepalives_count", "3"}, {"tcp_user_timeout", "60000"},
};

// The keys the target sets itself.
std::set<std::string> keysOf(const QByteArray &target)
{
    std::set<std::string> keys;
    char *error = nullptr;
    PQconninfoOption *options = PQconninfoParse(target.constData(), &error);
    if (!options) {
        PQfreemem(error);  // the connect itself reports a target it cannot read
        return keys;
    }
    for (const PQconninfoOption *o = options; o->keyword; ++o)
        if (o->val && *o->val)
            keys.insert(o->keyword);
    PQconninfoFree(options);
    return keys;
}

}  // namespace

std::vector<std::pair<QByteArray, QByteArray>> linkDefaults(const QByteArray &target)
{
    const std::set<std::string> own = keysOf(target);
    std::vector<std::pair<QByteArray, QByteArray>> settings;
    for (const auto &[key, value] : kDefaults)
        if (!own.count(key))
            settings.emplace_back(key, value);
    return settings;
}

}  // namespace db::postgres
