// The host's parameter block on arbitrary bytes (the host hands over a
// NUL-terminated block): reading never fails, lines carry no line ends, and a
// key is found on the first line that names it, with the rest of that line as
// its value.
#include "fuzz/FuzzSupport.h"
#include "module/ParameterBlock.h"
#include "platform/text/Trimming.h"

#include <QByteArray>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));  // adds the NUL
    const auto block = module::ParameterBlock::fromHostBytes(bytes.constData());
    for (const QString &line : block.lines()) {
        fuzz::check(!line.contains(u'\r') && !line.contains(u'\n'), "line end inside a line", line);
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        const QString key = line.left(eq);
        const QString value = block.value(key);
        // The first line naming the key (ignoring case) gives the value.
        for (const QString &first : block.lines()) {
            const qsizetype e = first.indexOf(u'=');
            if (e >= 0 && QStringView(first).left(e).compare(key, Qt::CaseInsensitive) == 0) {
                fuzz::check(value == first.mid(e + 1), "value is not the first line's", key);
                break;
            }
        }
    }
    for (const char *key : {"SERVER NAME", "USER NAME", "PASSWORD", "DEFAULT COMPANY"}) {
        const QString v = block.value(QString::fromLatin1(key));
        fuzz::check(!v.contains(u'\r') && !v.contains(u'\n'), "line end inside a value", v);
        const QString t = textrules::trimBlanksAndControls(v);
        fuzz::check(t.isEmpty() || (t.front().unicode() > 0x20 && t.back().unicode() > 0x20), "trim left a blank", t);
    }
    (void)module::ParameterBlock::fromHostBytes(nullptr).value(QStringLiteral("PASSWORD"));
    return 0;
}
