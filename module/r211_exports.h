/* The four functions libr211.so exports, for hosts that load it.
 *
 * Failures inside an export are not caught by the module: they leave the call
 * as C++ exceptions derived from std::exception (what() holds the message,
 * UTF-8). A host must be C++ on the same runtime and call the exports inside
 * try/catch (std::exception &). A host that cannot catch C++ exceptions must
 * not call this module.
 */
#ifndef R211_EXPORTS_H
#define R211_EXPORTS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Connection parameters: NUL-terminated name=value lines, 8-bit text in the
 * system code page. The two integers are ignored. */
typedef void (*R211_DBSyncXE)(int32_t, int32_t, const char *block);
/* The session's current company. */
typedef void (*R211_SetEmpresa)(double codigoEmpresa);
/* Opens the R211 window; modal when the low byte of the second value is non-zero. */
typedef void (*R211_Ex_F_RMapeamentoRebaixamentoPHMaturacaoCamara)(int32_t, int32_t modalFlag);
/* Tears the module down before the host unloads it. */
typedef void (*R211_LibExit)(void);

#ifdef __cplusplus
}
#endif

#endif
