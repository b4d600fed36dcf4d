#pragma once
// The module's data module: the one connection every query runs on, the
// set-up of each new session on it (role, NLS parameters, current company),
// the company switch, the notification log, and the shared grid styles and
// image lists.
#include "data/GridStyles.h"
#include "platform/db/Connection.h"
#include "platform/db/TypeMapping.h"

#include <QObject>
#include <QString>
#include <limits>

// Type-mapping rules of DBXConnection: wide decimals with a fraction read as
// doubles, small whole decimals as the narrowest integer, date-times as stamps.
inline constexpr db::TypeMapRule kDBXConnectionTypeMapping[] = {
    {db::DataType::FmtBcd, 0, 38, 1, 38, db::DataType::Double},
    {db::DataType::Bcd, 0, 2, 0, 0, db::DataType::SByte},
    {db::DataType::Bcd, 3, 4, 0, 0, db::DataType::Int16},
    {db::DataType::Bcd, 5, 8, 0, 0, db::DataType::Int32},
    {db::DataType::DateTime, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
     std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
     db::DataType::DateTimeStamp},
};

// The role password is a deployment setting read from this environment
// variable at each connect; it never appears in code, messages or logs.
inline constexpr const char *kRolePasswordVariable = "R211_ROLE_PASSWORD";
inline constexpr const char *kDefaultCompanyParam = "DEFAULT COMPANY";
inline constexpr const char *kConnectionName = "OracleConnection";

class TGlobal_Library : public QObject {
    Q_OBJECT
public:
    explicit TGlobal_Library(QObject *owner = nullptr);
    ~TGlobal_Library() override;

    // Grid cell styles cxStyle1 to cxStyle23 and the style sheets Default and Default2.
    const data::StyleRepository Main_StyleRepository = data::mainStyleRepository();
    const std::vector<QImage> ImageListPneus = data::outlineImages();
    const std::vector<QImage> ImageListVeiculos = data::outlineImages();

    // The connection of every query in the module ("Global_Library.DBXConnection").
    db::Connection DBXConnection{QStringLiteral("Ora")};
    // A second connection the module never opens; closed at creation.
    db::Connection SQLconectionThreads{QStringLiteral("Ora")};

    // Makes codigo_empresa the current company of the session (opening the
    // connection first when it is closed). The server's error reaches the caller.
    void SetEmpresa(double codigo_empresa);
    // Appends to the notification log beside the host program (LogPDV).
    void SaveLog(const QString &msg, const QString &Nome);
    // A role password given as a value, used by each new session instead of
    // the deployment setting; empty: the setting.
    void setRolePassword(const QString &password) { m_rolePassword = password; }

protected:
    void FormCreate();
    // Runs on every new session before the open returns: role, NLS, company.
    // A failing step stops the rest and its error reaches the opener.
    virtual void DBXConnectionAfterConnect(db::Connection &Sender);

private:
    QString m_rolePassword;
};

// The module's single instance; null before load and after LibExit.
extern TGlobal_Library *Global_Library;

namespace data {

// "SET ROLE ZARKO_USER IDENTIFIED BY <password>". The password is part of the
// statement's text, so only a plain word (letters, digits, '_', '$', '#') is
// accepted; anything else is refused with ORA-01979 and never echoed.
QString roleStatement(const QString &rolePassword);

// The configured role password; an unset setting fails with ORA-01979.
QString configuredRolePassword();

// "DEFAULT COMPANY" read with the default locale's decimal separator; empty or
// not a number gives 0.
double parseCompanyCode(const QString &text);

}  // namespace data
