/*
 * Loads rows in bulk through PostgreSQL's COPY text format. One method appends a line per row to
 * the caller's buffer, the other sends that buffer in a single COPY, so each row's values must
 * follow the order of the columns named there.
 */
#include "platform/dbadmin/postgres/PgCopy.h"

#include "platform/db/ServerErrors.h"
#include "platform/db/ServerValues.h"
#include "platform/dbadmin/postgres/PgAdmin.h"

#include <optional>

namespace db::postgres {

void PgCopy::encodeCopyRow(const std::vector<QVariant> &values, QByteArray &buffer)
{
    bool first = true;
    for (const QVariant &v : values) {
        if (!first)
            buffer += '\t';
        first = false;
        const QByteArray t = textValue(v);
        // A null array becomes the NULL marker, while an empty one leaves an empty field. A text
        // of \N is escaped to \\N below and stays text.
        if (t.isNull()) {
            buffer += "\\N";
            continue;
        }
        for (char c : t) {
            switch (c) {
            case '\\': buffer += "\\\\"; break;
            case '\t': buffer += "\\t"; break;
            case '\n': buffer += "\\n"; break;
            case '\r': buffer += "\\r"; break;
            default: buffer += c;
            }
        }
    }
    buffer += '\n';
}

void PgCopy::copy(const QString &quotedTable, const QStringList &columns, const QByteArray &rows)
{
    QStringList cols;
    for (const QString &c : columns)
        cols << quoteIdentifier(c.toUpper());
    const QByteArray sql =
        QStringLiteral("COPY %1 (%2) FROM STDIN").arg(quotedTable, cols.join(QStringLiteral(", "))).toUtf8();
    PGconn *c = m_admin.handle();
    ResultPtr r(PQexec(c, sql.constData()));
    if (PQresultStatus(r.get()) != PGRES_COPY_IN)
        throw serverError(c, r.get(), StatementKind::Write);
    const bool sent = PQputCopyData(c, rows.constData(), int(rows.size())) == 1;
    // A non-null message makes the server fail the COPY instead of keeping a partial load.
    PQputCopyEnd(c, sent ? nullptr : "send failed");
    std::optional<DbError> failure;
    // The connection takes no new command until PQgetResult returns null, so the results are
    // drained before the first failure is thrown.
    while (PGresult *res = PQgetResult(c)) {
        if (PQresultStatus(res) != PGRES_COMMAND_OK && !failure)
            failure = serverError(c, res, StatementKind::Write);
        PQclear(res);
    }
    if (failure)
        throw *failure;
    if (!sent)
        throw endOfFileOnChannel();
}

}  // namespace db::postgres
