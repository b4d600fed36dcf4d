#include "data/U_Global_Library.h"

#include "data/NotificationLog.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"

#include <QCoreApplication>
#include <QLocale>

TGlobal_Library *Global_Library = nullptr;

namespace {
const char *const kSetEmpresaSql = "BEGIN ZARKO.PKG_ZARKO.SET_EMPRESA(:empresa); END;";
const char *const kNlsSql = "BEGIN ZARKO.SET_NLS_PARAMETERS; END;";
}  // namespace

namespace data {

QString roleStatement(const QString &rolePassword)
{
    // The password becomes part of the statement's text, so only a plain word
    // may go in: anything else could change what the statement does.
    bool plainWord = !rolePassword.isEmpty();
    for (QChar c : rolePassword) {
        const ushort u = c.unicode();
        plainWord = plainWord && ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
                                  (u >= '0' && u <= '9') || u == '_' || u == '$' || u == '#');
    }
    if (!plainWord)
        throw db::DbError(db::ora::MissingOrInvalidRolePassword,
                          QStringLiteral("missing or invalid password for role 'ZARKO_USER'"));
    return QStringLiteral("SET ROLE ZARKO_USER IDENTIFIED BY ") + rolePassword;
}

QString configuredRolePassword()
{
    const QString password = qEnvironmentVariable(kRolePasswordVariable);
    if (password.isEmpty())
        throw db::DbError(db::ora::MissingOrInvalidRolePassword,
                          QStringLiteral("missing or invalid password for role 'ZARKO_USER' "
                                         "(%1 is not set)")
                              .arg(QLatin1String(kRolePasswordVariable)));
    return password;
}

double parseCompanyCode(const QString &text)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    return ok ? value : 0.0;
}

}  // namespace data

TGlobal_Library::TGlobal_Library(QObject *owner) : QObject(owner)
{
    setObjectName(QStringLiteral("Global_Library"));
    for (const db::TypeMapRule &rule : kDBXConnectionTypeMapping)
        DBXConnection.typeMapping().add(rule);
    DBXConnection.setAfterConnect(
        [this](db::Connection &sender) { DBXConnectionAfterConnect(sender); });
    FormCreate();
}

TGlobal_Library::~TGlobal_Library()
{
    if (Global_Library == this)
        Global_Library = nullptr;
    SQLconectionThreads.close();
    DBXConnection.close();
}

void TGlobal_Library::FormCreate()
{
    SQLconectionThreads.close();
}

void TGlobal_Library::DBXConnectionAfterConnect(db::Connection &Sender)
{
    db::Query statement(&Sender);  // released on every path with the scope
    statement.setSql(data::roleStatement(m_rolePassword.isEmpty() ? data::configuredRolePassword() : m_rolePassword));
    statement.execute();
    statement.setSql(QString::fromLatin1(kNlsSql));
    statement.execute();
    statement.setSql(QString::fromLatin1(kSetEmpresaSql));
    const QString company = Sender.param(QLatin1String(kDefaultCompanyParam)).value_or(QString());
    statement.param(QStringLiteral("empresa")).setAsFloat(data::parseCompanyCode(company));
    statement.execute();
}

void TGlobal_Library::SetEmpresa(double codigo_empresa)
{
    db::Query statement(&DBXConnection);
    statement.setSql(QString::fromLatin1(kSetEmpresaSql));
    statement.param(QStringLiteral("empresa")).setAsFloat(codigo_empresa);
    statement.execute();
}

void TGlobal_Library::SaveLog(const QString &msg, const QString &Nome)
{
    data::appendNotification(QCoreApplication::applicationDirPath(), msg, Nome);
}
