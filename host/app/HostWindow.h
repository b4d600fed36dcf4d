#pragma once
// The host's main window: a menu that drives the module's exports the way
// the plant's host does. A failure raised by an export is shown in a message
// box and the host keeps running.
#include "host/app/ModuleLoader.h"

#include <QMainWindow>
#include <functional>

class QLabel;

struct ConnectionSettings {
    QString server;
    QString user;
    QString password;  // never shown, never logged
    QString company;   // "DEFAULT COMPANY" as text; empty: none

    QByteArray parameterBlock() const;
};

class HostWindow : public QMainWindow {
    Q_OBJECT
public:
    HostWindow(QString modulePath, ConnectionSettings settings, QWidget *parent = nullptr);

    // Loads the module when needed and calls DBSyncXE; false after a failure
    // (already shown to the user unless quiet).
    bool connectModule(bool quiet = false);
    bool openReport(bool modal, bool quiet = false);
    bool tearDownModule(bool quiet = false);
    const QString &lastError() const { return m_lastError; }

private:
    bool run(const QString &what, bool quiet, const std::function<void()> &call);
    void switchCompany();
    void reconnect();
    void updateStatus();

    ModuleLoader m_module;
    QString m_modulePath;
    ConnectionSettings m_settings;
    QLabel *m_status = nullptr;
    QString m_lastError;
};
