#pragma once
// The host's connection parameter block: 8-bit text of name=value lines.
// Lines end with CR LF, LF or CR. A key is looked up on the first line whose
// text before its first "=" equals it, ignoring case; the value is the rest of
// that line, untrimmed. A key no line carries reads as empty.
#include <QString>
#include <QStringList>

namespace module {

class ParameterBlock {
public:
    // The host's bytes, in the system's 8-bit code page; a null pointer reads
    // as an empty block.
    static ParameterBlock fromHostBytes(const char *block);

    explicit ParameterBlock(const QString &text = {});

    QString value(const QString &key) const;
    const QStringList &lines() const { return m_lines; }

private:
    QStringList m_lines;
};

}  // namespace module
