/*
 * Prepares a connection for the plant's sessions and turns query results into CSV text.
 * configureSession stores the login and a callback on the connection; the callback runs the
 * session's opening statements once a connection is made. returnsRows tells from a statement's
 * first meaningful token whether it yields rows, and toCsv writes out a query that is already
 * open, passing each name and value through csvCell.
 */
#include "plantdb/PlantSession.h"

#include "plantdb/ServerObjects.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/ServerValues.h"
#include "platform/db/sql/SqlTokenizer.h"
#include "platform/text/TextRules.h"

#include <stdexcept>

namespace plantdb {

void configureSession(db::Connection &connection, const SessionLogin &login)
{
    // The role password becomes part of the SET ROLE text: only a plain word may go there.
    if (!isPlainWord(login.rolePassword))
        throw std::invalid_argument("role password not accepted: only letters, digits, '_', '$' and '#' are allowed");
    connection.setDriverId(QStringLiteral("Ora"));
    connection.setDatabase(login.database);
    connection.setUserName(login.user);
    connection.setPassword(login.password);
    // Copied out of login, because the callback below runs later, when the caller's SessionLogin
    // may be gone.
    const QString rolePassword = login.rolePassword;
    const std::optional<double> company = login.company;
    // The order matters: the role comes first, so that the procedure calls after it run with the
    // role's rights.
    connection.setAfterConnect([rolePassword, company](db::Connection &c) {
        db::Query q(&c);
        q.setSql(QStringLiteral("SET ROLE %1 IDENTIFIED BY %2").arg(roleName(), rolePassword));
        q.execute();
        q.setSql(QStringLiteral("BEGIN ZARKO.SET_NLS_PARAMETERS; END;"));
        q.execute();
        // Tests whether a company was given, not its value: a company of 0 is still sent, and
        // without one SET_EMPRESA is not called.
        if (company) {
            q.setSql(QStringLiteral("BEGIN ZARKO.PKG_ZARKO.SET_EMPRESA(:empresa); END;"));
            q.param(QStringLiteral("empresa")).setAsFloat(*company);
            q.execute();
        }
    });
}

bool returnsRows(const QString &statement)
{
    for (const auto &t : db::sql::tokenize(statement)) {
        using db::sql::TokenKind;
        if (t.kind == TokenKind::Whitespace || t.kind == TokenKind::LineComment || t.kind == TokenKind::BlockComment)
            continue;
        // A query may be wrapped in parentheses: "(SELECT 1)" counts as one that returns rows.
        if (t.kind == TokenKind::Punct && t.text == QLatin1String("("))
            continue;
        return t.kind == TokenKind::Identifier
            && (t.text.compare(QLatin1String("SELECT"), Qt::CaseInsensitive) == 0
                || t.text.compare(QLatin1String("WITH"), Qt::CaseInsensitive) == 0);
    }
    // Reached when the text is empty or holds nothing but blanks, comments and opening
    // parentheses.
    return false;
}

namespace {
QString csvCell(const QVariant &v)
{
    // A null becomes an empty cell, so in the output it looks the same as an empty string.
    if (v.isNull() || !v.isValid())
        return {};
    QString text;
    switch (v.typeId()) {
    case QMetaType::Double: {
        const double d = v.toDouble();
        text = textrules::plainNumber(d);
        break;
    }
    case QMetaType::QDateTime:
        text = db::canonicalDateText(v.toDateTime());
        break;
    case QMetaType::QDate:
        text = v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
        break;
    case QMetaType::QByteArray:
        // Returns at once: this text holds no character that would need quoting.
        return QStringLiteral("[BLOB %1 bytes]").arg(v.toByteArray().size());
    default:
        text = v.toString();
    }
    if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n'))
        || text.contains(QLatin1Char('\r'))) {
        // Inner quotes are doubled before the outer ones are added, or the outer ones would be
        // doubled too: 5" x, y becomes "5"" x, y".
        text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        text = QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}
}  // namespace

QString toCsv(db::Query &query)
{
    QStringList lines;
    QStringList header;
    for (int i = 0; i < query.fieldCount(); ++i)
        header << csvCell(query.field(i).name());
    lines << header.join(QLatin1Char(','));
    // Starts at the query's current row and leaves the query at its end; rows already passed are
    // not written. With no rows left, the result is the header line alone.
    for (; !query.eof(); query.next()) {
        QStringList cells;
        for (int i = 0; i < query.fieldCount(); ++i)
            cells << csvCell(query.field(i).value());
        lines << cells.join(QLatin1Char(','));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace plantdb
