#pragma once
// The notification log: one plain-text file per day and name prefix in the
// folder "LogPDV" beside the host program. Lines are local 8-bit text ended
// by CR LF.
#include <QString>
#include <stdexcept>

namespace data {

// An input/output failure on the log file (it could not be created, opened,
// written or closed).
class EInOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file name prefix that would leave the log folder (a path separator, "..",
// a drive or root) is refused before anything is touched.
class EInvalidLogName : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

inline constexpr const char *kLogFolderName = "LogPDV";
inline constexpr const char *kDefaultLogPrefix = "Notificacoes_";

// Appends msg to <programDir>/LogPDV/<prefix><yymmdd>.txt:
// - a message containing "INICIO" is written alone;
// - one containing "FIM" (and not "INICIO") alone, then an empty line;
// - any other as "dd/mm/yyyy hh:mm:ss - msg" (locale separators, 24-hour clock).
// The markers are matched with case. An empty prefix means "Notificacoes_".
// When the folder cannot be created nothing is written and nothing is raised;
// a file that cannot be opened or written raises EInOutError.
void appendNotification(const QString &programDir, const QString &msg, const QString &prefix);

// The path the call above writes to today (for callers that show or rotate logs).
QString notificationFilePath(const QString &programDir, const QString &prefix);

}  // namespace data
