#pragma once
// Headless runs of report R211 for scheduled jobs: the module's session set
// up by its connect rules, the report's widget-free run (the window's own
// steps), and the outputs written whole or not at all.
#include "ExportOptions.h"
#include "platform/report/OutputTarget.h"

#include <QStringList>
#include <exception>
#include <stdexcept>

namespace r211export {

// Exit statuses of r211-export, one per kind of failure.
enum ExitStatus : int {
    Written = 0,
    BadRequest = 2,       // RequestError: options, dates, lines, password files
    DatabaseFailure = 3,  // db::DbError: login, role, statements
    OutputFailure = 4,    // OutputError: a file or folder that cannot be written
    InternalError = 5,    // anything else: a fault of the program itself
};

// A failure the exporter recognises; each kind carries its exit status.
class ExportError : public std::runtime_error {
public:
    ExportError(ExitStatus status, const std::string &message) : std::runtime_error(message), m_status(status) {}
    ExitStatus status() const { return m_status; }

private:
    ExitStatus m_status;
};

// A request the run cannot serve: an unknown line, an unreadable password file.
class RequestError : public ExportError {
public:
    explicit RequestError(const std::string &message) : ExportError(BadRequest, message) {}
};

// An output that cannot be written: a missing folder, a failed write. The
// report engine's own, so the engine's file errors and the exporter's are
// one kind of failure (exit status OutputFailure).
using OutputError = report::OutputError;

struct Result {
    int rows = 0;
    int destinations = 0;
    int pages = 0;
    int lines = 0;
    QStringList written;
};

// Runs the report for the chosen line, or for every line of the company, and
// writes the outputs of each. Failures arrive as RequestError, db::DbError,
// OutputError, or (a fault) any other exception. The role password, when
// given, goes to the session's set-up as a value; empty: the deployment
// setting (R211_ROLE_PASSWORD).
Result runExport(const Options &options, const QString &password, const QString &rolePassword = {});

// The exit status and the message for a failure that left runExport.
ExitStatus exitStatusOf(std::exception_ptr failure, QString &message);

}  // namespace r211export
