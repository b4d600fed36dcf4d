#include "platform/db/sqlite/SessionCore.h"
#include "platform/db/ServerErrors.h"
#include "platform/db/sqlite/Catalog.h"
#include "platform/db/sqlite/SqliteDialect.h"

namespace db::sqlite {

SessionCore::~SessionCore()
{
    for (auto &[name, st] : routineStatements)
        sqlite3_finalize(st);
    sqlite3_close_v2(db);
}

namespace {
int authorize(void *userData, int action, const char *a, const char *b, const char *, const char *)
{
    auto *core = static_cast<SessionCore *>(userData);
    if (core->internalDepth > 0)
        return SQLITE_OK;
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    case SQLITE_FUNCTION: {
        // Only what the translation writes: a statement that reached SQLite
        // some other way still cannot call the engine's own functions.
        const QString name = QString::fromUtf8(b ? b : "");  // the name comes second
        if (isTranslationFunction(name))
            return SQLITE_OK;
        core->pendingError = ora::error(ora::InvalidIdentifier, name.toUpper());
        return SQLITE_DENY;
    }
    case SQLITE_READ: {
        const QString table = QString::fromUtf8(a ? a : "");
        // The catalog and SQLite's own tables are never readable by user SQL;
        // plant tables only once the role is on.
        if (catalog::isCatalogTable(table) || table.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive)
            || !core->roleEnabled()) {
            core->lastDenial = Denial::Read;
            return SQLITE_DENY;
        }
        return SQLITE_OK;
    }
    default:
        // Sessions are read-only: every write, schema change, pragma, attach or
        // transaction statement is refused.
        core->lastDenial = Denial::Write;
        return SQLITE_DENY;
    }
}
}  // namespace

void SessionCore::installAuthorizer()
{
    sqlite3_set_authorizer(db, authorize, this);
}

void SessionCore::raise(int rc)
{
    if (pendingError) {
        DbError e = *pendingError;
        pendingError.reset();
        throw e;
    }
    const Denial d = lastDenial;
    lastDenial = Denial::None;
    throwSqliteError(db, rc, d);
}

}  // namespace db::sqlite
