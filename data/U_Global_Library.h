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
    // Runs on every new session before the open returns: the plant session's
    // set-up (plantsession::setUpSession) with the company of DEFAULT COMPANY,
    // 0 when the host names none. A failing step stops the rest and its error
    // reaches the opener.
    virtual void DBXConnectionAfterConnect(db::Connection &Sender);

private:
    QString m_rolePassword;
};

// The module's single instance; null before load and after LibExit.
extern TGlobal_Library *Global_Library;
