#pragma once
// Bulk loading of a plant table: rows encoded one by one into a buffer
// (COPY's text format), then sent with one COPY.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace db::postgres {

class PgAdmin;

class PgCopy {
public:
    explicit PgCopy(PgAdmin &admin) : m_admin(admin) {}

    static void encodeCopyRow(const std::vector<QVariant> &values, QByteArray &buffer);
    void copy(const QString &quotedTable, const QStringList &columns, const QByteArray &rows);

private:
    PgAdmin &m_admin;
};

}  // namespace db::postgres
