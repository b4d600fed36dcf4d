#pragma once
// Helpers shared by the fuzz targets: a failed property aborts with a message
// so libFuzzer keeps the input that broke it.
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

[[noreturn]] inline void fail(const char *what, const QString &detail = {})
{
    // Control characters are shown escaped: a NUL or a lone CR would hide the rest.
    QString shown;
    for (const QChar c : detail)
        shown += (c.unicode() < 0x20 && c != u'\n') ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'))
                                                   : QString(c);
    std::fprintf(stderr, "property broken: %s\n%s\n", what, shown.toUtf8().constData());
    std::abort();
}

inline void check(bool ok, const char *what, const QString &detail = {})
{
    if (!ok)
        fail(what, detail);
}

}  // namespace fuzz
