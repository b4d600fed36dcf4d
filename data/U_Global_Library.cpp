/*
 * Prepares the module's connection and sets up the session each time it opens. The type rules and
 * the after-connect hook are installed in the constructor, before a caller can open it; the hook
 * then passes on the role password held at that moment, so the password has to be set before the
 * open.
 */
#include "data/U_Global_Library.h"

#include "data/NotificationLog.h"
#include "plantsession/PlantSession.h"

#include <QCoreApplication>

TGlobal_Library *Global_Library = nullptr;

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
    // Another instance may exist beside the global one, so the pointer is cleared only by the
    // object it names.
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
    // A missing parameter is treated like an empty one.
    const QString company = Sender.param(QLatin1String(plantsession::kDefaultCompanyParam)).value_or(QString());
    plantsession::setUpSession(Sender, m_rolePassword, plantsession::parseCompanyCode(company));
}

void TGlobal_Library::SetEmpresa(double codigo_empresa)
{
    plantsession::selectCompany(DBXConnection, codigo_empresa);
}

void TGlobal_Library::SaveLog(const QString &msg, const QString &Nome)
{
    data::appendNotification(QCoreApplication::applicationDirPath(), msg, Nome);
}
