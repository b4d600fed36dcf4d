#include "platform/db/postgres/PgLinkSettings.h"

#include "platform/db/ServerErrors.h"
#include "platform/db/ServerValues.h"

#include <QStringList>
#include <QUrl>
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

constexpr char kCallTimeoutKey[] = "call_timeout";

std::chrono::milliseconds callTimeoutValue(const QString &text)
{
    bool ok = false;
    const qlonglong seconds = text.trimmed().toLongLong(&ok);
    // At most a day: a deadline further off is none in practice, and the
    // milliseconds stay far from overflowing.
    if (!ok || seconds < 0 || seconds > 86400)
        throw ora::error(ora::CannotResolveConnectIdentifier,
                         QStringLiteral("call_timeout must be a whole number of seconds from 0 to 86400"));
    return std::chrono::seconds(seconds);
}

bool isUrl(const QString &target)
{
    return target.startsWith(QLatin1String("postgresql://")) || target.startsWith(QLatin1String("postgres://"));
}

// A URL's query parameters other than call_timeout stay as they are.
LinkTarget urlTarget(const QString &target)
{
    LinkTarget out{target.toUtf8(), kDefaultCallTimeout};
    const qsizetype query = target.indexOf(QLatin1Char('?'));
    if (query < 0)
        return out;
    QStringList kept;
    for (const QString &item : target.mid(query + 1).split(QLatin1Char('&'))) {
        if (item.section(QLatin1Char('='), 0, 0) == QLatin1String(kCallTimeoutKey))
            out.callTimeout = callTimeoutValue(QUrl::fromPercentEncoding(item.section(QLatin1Char('='), 1).toUtf8()));
        else
            kept << item;
    }
    const QString base = target.left(query);
    out.libpq = (kept.isEmpty() ? base : base + QLatin1Char('?') + kept.join(QLatin1Char('&'))).toUtf8();
    return out;
}

// A key=value string read as libpq reads it (a value is a run without
// blanks or a single-quoted text, a backslash escapes the next character);
// the call_timeout pair is cut out of the text, the rest kept as written.
LinkTarget keywordTarget(const QString &target)
{
    LinkTarget out{QByteArray(), kDefaultCallTimeout};
    QString kept;
    qsizetype i = 0;
    const qsizetype n = target.size();
    while (i < n) {
        const qsizetype start = i;
        while (i < n && target[i].isSpace())
            ++i;
        const qsizetype keyStart = i;
        while (i < n && target[i] != QLatin1Char('=') && !target[i].isSpace())
            ++i;
        const QString key = target.mid(keyStart, i - keyStart);
        while (i < n && target[i].isSpace())
            ++i;
        QString value;
        if (i < n && target[i] == QLatin1Char('=')) {
            ++i;
            while (i < n && target[i].isSpace())
                ++i;
            const bool quoted = i < n && target[i] == QLatin1Char('\'');
            if (quoted)
                ++i;
            while (i < n && (quoted ? target[i] != QLatin1Char('\'') : !target[i].isSpace())) {
                if (target[i] == QLatin1Char('\\') && i + 1 < n)
                    ++i;
                value += target[i++];
            }
            if (quoted && i < n)
                ++i;
        }
        if (key == QLatin1String(kCallTimeoutKey))
            out.callTimeout = callTimeoutValue(value);
        else
            kept += target.mid(start, i - start);
    }
    out.libpq = kept.trimmed().toUtf8();
    return out;
}

}  // namespace

LinkTarget linkTarget(const QString &target)
{
    const QString t = connectTarget(target);
    return isUrl(t) ? urlTarget(t) : keywordTarget(t);
}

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
