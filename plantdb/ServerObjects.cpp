/*
 * Validates login names and passwords, and passes the accepted ones to SqliteAdmin to create the
 * role, the routines and the logins. installServerObjects creates the role that addPlantUser later
 * grants. grantCompany writes the rows that the PERMISSAO_EMPRESA routine looks up, so both must
 * name the same table and columns.
 */
#include "plantdb/ServerObjects.h"

#include "plantdb/Schema.h"
#include "plantsession/PlantSession.h"
#include "platform/dbadmin/sqlite/SqliteAdmin.h"

#include <stdexcept>

namespace plantdb {

using db::sqlite::RoutineKind;

QString normalUserName(const QString &user)
{
    const QString name = user.trimmed().toUpper();
    // The empty test comes first because front() needs a character. With these rules " ana "
    // becomes "ANA" and "1ANA" is refused. isLetter() also accepts accented letters, which the
    // isPlainWord test below then refuses.
    if (name.isEmpty() || name.size() > 30 || !name.front().isLetter())
        throw std::invalid_argument("invalid user name: it must start with a letter and have at most 30 characters");
    if (!plantsession::isPlainWord(name))
        throw std::invalid_argument("invalid user name: only letters, digits, '_', '$' and '#' are allowed");
    return name;
}

void checkPassword(const QString &password)
{
    if (password.size() < 8)
        throw std::invalid_argument("password too short: at least 8 characters are required");
    if (!plantsession::isPlainWord(password))
        throw std::invalid_argument("password not accepted: only letters, digits, '_', '$' and '#' are allowed");
}

void checkRolePassword(const QString &password)
{
    // Tested before the general rule so that the message gives the role's own limit: a password of
    // 8 to 11 characters would pass checkPassword but stops here.
    if (password.size() < kMinimumRolePasswordLength)
        throw std::invalid_argument(QStringLiteral("role password too short: at least %1 characters are required")
                                        .arg(kMinimumRolePasswordLength)
                                        .toStdString());
    checkPassword(password);
}

void installServerObjects(db::sqlite::SqliteAdmin &admin, const QString &rolePassword)
{
    // Checked before the first call on admin, so a refused password leaves no role behind.
    checkRolePassword(rolePassword);
    admin.createRole(plantsession::roleName(), rolePassword);
    definePlantRoutines(admin);
}

void definePlantRoutines(db::sqlite::SqliteAdmin &admin)
{
    // The setter and the getter share the variable name EMPRESA; the two must stay equal for one
    // to read what the other stored.
    admin.defineRoutine(QStringLiteral("ZARKO.PKG_ZARKO.SET_EMPRESA"), RoutineKind::SetSessionVariable,
                        QStringLiteral("EMPRESA"));
    admin.defineRoutine(QStringLiteral("ZARKO.PKG_ZARKO.GET_EMPRESA"), RoutineKind::GetSessionVariable,
                        QStringLiteral("EMPRESA"));
    // 1 when the session's login may work with the company, else 0.
    admin.defineRoutine(QStringLiteral("ZARKO.PERMISSAO_EMPRESA"), RoutineKind::SqlFunction,
                        QStringLiteral("EXISTS (SELECT 1 FROM %1 P WHERE P.USUARIO = upper(user_name())"
                                       " AND P.CODIGO_EMPRESA = ?1)")
                            .arg(sqlTableName(QStringLiteral("ZARKO"), QStringLiteral("PERMISSAO_EMPRESA_USUARIO"))));
    // The plant's sessions work in Brazilian Portuguese conventions.
    admin.defineRoutine(QStringLiteral("ZARKO.SET_NLS_PARAMETERS"), RoutineKind::SetSessionVariables,
                        QStringLiteral("NLS_LANGUAGE=BRAZILIAN PORTUGUESE;NLS_TERRITORY=BRAZIL;"
                                       "NLS_DATE_FORMAT=DD/MM/YYYY;NLS_NUMERIC_CHARACTERS=,."));
}

void addPlantUser(db::sqlite::SqliteAdmin &admin, const QString &user, const QString &password)
{
    // Name and password are both checked before addUser, so a refusal creates no login.
    const QString name = normalUserName(user);
    checkPassword(password);
    admin.addUser(name, password);
    admin.grantRole(plantsession::roleName(), name);
}

void grantCompany(db::sqlite::SqliteAdmin &admin, const QString &user, qint64 company)
{
    // OR IGNORE skips a row that collides with a unique key instead of raising an error. The user
    // is stored in the upper-case form because the permission routine compares USUARIO with
    // upper(user_name()).
    admin.exec(QStringLiteral("INSERT OR IGNORE INTO %1 (USUARIO, CODIGO_EMPRESA) VALUES (?1, ?2)")
                   .arg(sqlTableName(QStringLiteral("ZARKO"), QStringLiteral("PERMISSAO_EMPRESA_USUARIO"))),
               {QVariant(normalUserName(user)), QVariant(company)});
}

}  // namespace plantdb
