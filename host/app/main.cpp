// r211-host: loads libr211.so exactly as the plant's host does and drives its
// exports from a menu. Connection settings come from the command line; the
// passwords never do (R211_PASSWORD, R211_ROLE_PASSWORD, or a prompt).
#include "host/app/HostWindow.h"
#include "host/app/ModuleLoader.h"
#include "host/ProgramMessages.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <cstdio>

namespace {

// Asks for a secret the environment does not carry; empty when cancelled.
QString secret(const char *variable, const QString &prompt, bool mayPrompt)
{
    QString value = qEnvironmentVariable(variable);
    if (value.isEmpty() && mayPrompt)
        value = QInputDialog::getText(nullptr, QStringLiteral("Hospedeiro R211"), prompt,
                                      QLineEdit::Password);
    return value;
}

}  // namespace

int main(int argc, char **argv)
{
    host::dropMissingRuntimeFolderNotice();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Hospedeiro do módulo de relatório R211."));
    parser.addHelpOption();
    const QCommandLineOption moduleOpt("module", "Caminho de libr211.so.", "PATH");
    const QCommandLineOption serverOpt("server", "Arquivo do banco da planta (SERVER NAME).", "PATH");
    const QCommandLineOption userOpt("user", "Usuário do banco (USER NAME).", "NAME");
    const QCommandLineOption companyOpt("company", "Empresa padrão (DEFAULT COMPANY).", "N");
    const QCommandLineOption smokeOpt("smoke",
                                      "Conecta, abre o relatório não modal, encerra o módulo e sai.");
    const QCommandLineOption openOpt("open-report",
                                     "Abre o relatório R211 (não modal) assim que conectar.");
    parser.addOptions({moduleOpt, serverOpt, userOpt, companyOpt, smokeOpt, openOpt});
    // The help needs no window system: it is printed before one is reached
    // (without a display the application object would end the program).
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-h" || arg == "--help" || arg == "-?" || arg == "--help-all") {
            std::fputs(qPrintable(parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                            QStringLiteral("r211-host"))),
                       stdout);
            return 0;
        }
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("r211-host"));
    // The plant works in Brazilian Portuguese; a machine without a locale
    // setting (the C locale) gets that one.
    const QLocale system = QLocale::system();
    QLocale::setDefault(system.language() == QLocale::C ? QLocale(QLocale::Portuguese, QLocale::Brazil) : system);
    // Qt's own dialogs (print, buttons) in the windows' language, from the
    // translations Qt ships (Debian: qt6-translations-l10n).
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    parser.process(app);

    const bool smoke = parser.isSet(smokeOpt);
    ConnectionSettings settings;
    settings.server = parser.value(serverOpt);
    settings.user = parser.value(userOpt);
    settings.company = parser.value(companyOpt);
    settings.password = secret("R211_PASSWORD", QStringLiteral("Senha do usuário do banco:"), !smoke);
    // The module reads its role password from the process environment.
    if (qEnvironmentVariableIsEmpty("R211_ROLE_PASSWORD")) {
        const QString role = secret("R211_ROLE_PASSWORD",
                                    QStringLiteral("Senha do papel ZARKO_USER:"), !smoke);
        if (!role.isEmpty())
            qputenv("R211_ROLE_PASSWORD", role.toUtf8());
    }

    const QString modulePath = parser.isSet(moduleOpt) ? parser.value(moduleOpt) : defaultModulePath();
    HostWindow window(modulePath, settings);

    if (smoke) {
        if (!window.connectModule(true) || !window.openReport(false, true)) {
            std::fprintf(stderr, "r211-host: %s\n", window.lastError().toLocal8Bit().constData());
            return 1;
        }
        int code = 0;
        QTimer::singleShot(300, &app, [&] {
            if (!window.tearDownModule(true)) {
                std::fprintf(stderr, "r211-host: %s\n", window.lastError().toLocal8Bit().constData());
                code = 1;
            }
            app.quit();
        });
        app.exec();
        if (code == 0)
            std::printf("r211-host: smoke run ok\n");
        return code;
    }

    window.show();
    if (!settings.server.isEmpty() && window.connectModule() && parser.isSet(openOpt))
        window.openReport(false);
    return app.exec();
}
