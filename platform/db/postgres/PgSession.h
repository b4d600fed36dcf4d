#pragma once
// One open login on the server, shared by the session object and the
// statements prepared on it: the libpq connection, what the plant database
// offers (schemas, tables, routines), and whether the link still holds.
#include "platform/db/postgres/PgPipeline.h"
#include "platform/db/postgres/PgUtil.h"
#include "platform/db/sql/Translation.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <vector>

namespace db::postgres {

struct PgSessionCore {
    ConnPtr conn;
    QString user;            // upper case
    sql::ServerNames catalog;   // the plant's schemas, tables and routines
    bool closed = false;     // the session object is gone
    bool broken = false;     // the server link was lost
    bool roleEnabled = false;  // this connection's SET ROLE ... IDENTIFIED BY succeeded
    quint64 nextStatement = 0;
    // How long one call may wait for the server (the target's call_timeout).
    std::chrono::milliseconds callTimeout{0};
    // Prepared statements no longer used; the next pipeline deallocates them
    // (a DEALLOCATE of its own would cost a round trip each).
    std::vector<QByteArray> unusedStatements;

    // The live connection; ORA-03114 once the session is closed or broken.
    PGconn *live();
    // Marks the session broken and throws ORA-03113 with the network's reason.
    [[noreturn]] void lost();
    // Finishes a pipeline of this session; a call that timed out leaves the
    // session broken (ORA-03156 is thrown on).
    bool finish(Pipeline &pipeline);
    // The error of a failed call; marks the session broken when the link went.
    [[noreturn]] void fail(const PGresult *result, StatementKind kind);
};

}  // namespace db::postgres
