/*
 * Builds and takes apart error messages that start with a numeric code.
 */
#include "platform/db/DbError.h"

namespace db {

static QString oraPrefix(int code)
{
    // Pads to five digits: 942 becomes ORA-00942, while 12154 stays as it is.
    return QStringLiteral("ORA-%1").arg(code, 5, 10, QLatin1Char('0'));
}

DbError::DbError(int code, const QString &text)
    : std::runtime_error((oraPrefix(code) + QStringLiteral(": ") + text).toStdString()),
      m_code(code),
      m_text(text)
{
}

QString DbError::message() const
{
    return oraPrefix(m_code) + QStringLiteral(": ") + m_text;
}

std::optional<DbError> DbError::fromMessage(const QString &message)
{
    if (!message.startsWith(QLatin1String("ORA-")))
        return std::nullopt;
    const qsizetype colon = message.indexOf(QLatin1Char(':'));
    // "ORA-00942: some text" gives code 942 and "some text"; later colons stay in the text.
    return DbError(message.mid(4, colon - 4).toInt(), message.mid(colon + 1).trimmed());
}

}  // namespace db
