/*
 * Turns menu choices into calls on the loaded module and reports how they went. The public methods
 * and the company switch wrap their work in a function passed to run, which catches whatever is
 * thrown, records the text in m_lastError and refreshes the status bar. Connecting loads the
 * library on first use and then sends the stored settings as one text block; opening a report or
 * changing company needs that load to have happened. The reconnect dialog edits the stored
 * settings and goes through the same connect path.
 */
#include "host/app/HostWindow.h"

#include <QApplication>
#include <QFormLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <exception>

// Joins the settings as NAME=value lines separated by CR LF, with none after the last. Server
// "a.db", user "U" and company "2" give "SERVER NAME=a.db", "USER NAME=U", the password line and
// "DEFAULT COMPANY=2". An empty company leaves its line out altogether.
QByteArray ConnectionSettings::parameterBlock() const
{
    QString block = "SERVER NAME=" + server + "\r\nUSER NAME=" + user + "\r\nPASSWORD=" + password;
    if (!company.isEmpty())
        block += "\r\nDEFAULT COMPANY=" + company;
    return block.toLocal8Bit();
}

HostWindow::HostWindow(QString modulePath, ConnectionSettings settings, QWidget *parent)
    : QMainWindow(parent), m_modulePath(std::move(modulePath)), m_settings(std::move(settings))
{
    setWindowTitle(QStringLiteral("Hospedeiro R211"));
    resize(560, 200);
    auto *central = new QLabel(QStringLiteral("Use o menu para abrir o relatório R211."), this);
    central->setAlignment(Qt::AlignCenter);
    setCentralWidget(central);
    m_status = new QLabel(this);
    statusBar()->addWidget(m_status);

    QMenu *report = menuBar()->addMenu(QStringLiteral("&Relatório"));
    report->addAction(QStringLiteral("Abrir R211 (&modal)"), this, [this] { openReport(true); });
    report->addAction(QStringLiteral("Abrir R211 (&não modal)"), this, [this] { openReport(false); });
    QMenu *module = menuBar()->addMenu(QStringLiteral("&Módulo"));
    module->addAction(QStringLiteral("&Conectar"), this, [this] { connectModule(); });
    module->addAction(QStringLiteral("Trocar &empresa..."), this, [this] { switchCompany(); });
    module->addAction(QStringLiteral("&Reconectar com outros dados..."), this, [this] { reconnect(); });
    module->addAction(QStringLiteral("&Encerrar módulo (LibExit)"), this, [this] { tearDownModule(); });
    module->addSeparator();
    module->addAction(QStringLiteral("&Sair"), this, &QWidget::close);
    // Must come after m_status is created, because updateStatus writes to that label.
    updateStatus();
}

// The calls start in menu actions, and Qt does not support exceptions leaving a slot, so both
// handlers together let nothing through. With quiet set, no box opens and the caller reads
// lastError() instead.
bool HostWindow::run(const QString &what, bool quiet, const std::function<void()> &call)
{
    try {
        call();
        m_lastError.clear();
        updateStatus();
        return true;
    } catch (const std::exception &e) {
        m_lastError = QString::fromUtf8(e.what());
    } catch (...) {
        m_lastError = QStringLiteral("erro desconhecido");
    }
    // Refreshed before the message box, which blocks until it is closed, so the status bar already
    // shows the error behind it.
    updateStatus();
    if (!quiet)
        QMessageBox::critical(this, what, m_lastError);
    return false;
}

bool HostWindow::connectModule(bool quiet)
{
    return run(QStringLiteral("Conectar"), quiet, [this] {
        // A second connect keeps the loaded library and only sends the settings again; load would
        // throw if called twice.
        if (!m_module.isLoaded())
            m_module.load(m_modulePath);
        m_module.dbSyncXE(m_settings.parameterBlock());
    });
}

bool HostWindow::openReport(bool modal, bool quiet)
{
    return run(QStringLiteral("Relatório R211"), quiet, [this, modal] {
        // The loader would refuse as well, but this message tells the user which menu item to use.
        if (!m_module.isLoaded())
            throw std::runtime_error("O módulo não está carregado: use Módulo > Conectar.");
        m_module.openReport(modal);
    });
}

bool HostWindow::tearDownModule(bool quiet)
{
    return run(QStringLiteral("Encerrar módulo"), quiet, [this] { m_module.tearDown(); });
}

void HostWindow::switchCompany()
{
    bool ok = false;
    // Starts at 1 and accepts 0 to 1e9 with no decimals, so the double passed on is a whole
    // number. Cancelling leaves ok false and calls nothing.
    const double company = QInputDialog::getDouble(this, QStringLiteral("Trocar empresa"),
                                                   QStringLiteral("Código da empresa:"), 1, 0,
                                                   1e9, 0, &ok);
    if (ok)
        run(QStringLiteral("Trocar empresa"), false, [this, company] { m_module.setEmpresa(company); });
}

void HostWindow::reconnect()
{
    QDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Reconectar"));
    auto *form = new QFormLayout(&dialog);
    auto *server = new QLineEdit(m_settings.server);
    auto *user = new QLineEdit(m_settings.user);
    // Starts empty, so the stored password is not put on screen; left empty, it keeps the stored
    // one.
    auto *password = new QLineEdit;
    password->setEchoMode(QLineEdit::Password);
    password->setPlaceholderText(QStringLiteral("(a mesma)"));
    auto *company = new QLineEdit(m_settings.company);
    form->addRow(QStringLiteral("Banco (arquivo):"), server);
    form->addRow(QStringLiteral("Usuário:"), user);
    form->addRow(QStringLiteral("Senha:"), password);
    form->addRow(QStringLiteral("Empresa padrão:"), company);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The new settings are stored before connecting and stay stored if the connection fails, so
    // the next attempt starts from them.
    m_settings.server = server->text();
    m_settings.user = user->text();
    if (!password->text().isEmpty())
        m_settings.password = password->text();
    m_settings.company = company->text();
    connectModule();
}

void HostWindow::updateStatus()
{
    QString text = m_module.isLoaded() ? QStringLiteral("Módulo carregado: %1").arg(m_modulePath)
                                       : QStringLiteral("Módulo não carregado");
    // The error stays visible until a later call through run succeeds and clears it.
    if (!m_lastError.isEmpty())
        text += QStringLiteral(" | Último erro: ") + m_lastError;
    m_status->setText(text);
}
