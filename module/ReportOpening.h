#pragma once
// Opening the R211 report window for the host: a new window per call; in modal
// use only behind the server-clock check.
#include <QDateTime>
#include <QPointer>

class TF_RMapeamentoRebaixamentoPHMaturacaoCamara;

namespace module {

// The latest report window created; cleared when that window is released.
extern QPointer<TF_RMapeamentoRebaixamentoPHMaturacaoCamara> F_RMapeamentoRebaixamentoPHMaturacaoCamara;

// Three hours (0.125 day), allowed in either direction.
inline constexpr qint64 kClockToleranceMs = 3LL * 60 * 60 * 1000;

inline constexpr const char *kClockWarningText =
    "Data/hora do servidor é muito diferente do computador local.";

// True when the server's wall clock is within the tolerance of the local one,
// both ends included. Both readings are compared as wall-clock values, as the
// server's SYSDATE has no time zone of its own.
bool serverClockAgrees(const QDateTime &server, const QDateTime &local);

// Creates a window owned by the module's owner window and reads the server's
// clock (failures are raised; the new window then stays hidden until unload).
// Non-modal: shows it and returns; the window is released once it is closed.
// Modal: shows the warning box instead of the window when the clocks
// disagree, else shows the window modally; in both cases the window is
// destroyed before returning.
void openReportWindow(bool modal);

// For LibExit, before the connection goes: every live report window lets go
// of the connection and is destroyed, except one in the middle of its own
// command, which then refuses its statements with the standard error box.
void releaseReportWindows();

}  // namespace module
