#pragma once
// What the programs print is their own. On a machine without a desktop
// session Qt notes at every start that XDG_RUNTIME_DIR is not set (it then
// makes a private folder of its own and goes on); that one notice is dropped.
// Every other message, its other runtime-folder warnings included, goes to
// the handler that was there before.
#include <QLatin1String>
#include <QString>
#include <QtGlobal>

namespace host {

inline QtMessageHandler &previousMessageHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void passOnMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set,")))
        return;
    previousMessageHandler()(type, context, message);
}

// First thing in main, before the application object.
inline void dropMissingRuntimeFolderNotice()
{
    previousMessageHandler() = qInstallMessageHandler(passOnMessage);
}

}  // namespace host
