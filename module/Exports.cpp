// The module's only exported symbols, and what runs at load and unload. The
// exports forward to the module core and let failures propagate.
#include "module/ModuleLifecycle.h"
#include "module/r211_exports.h"

#include <cstdint>
#include <cstdio>
#include <exception>

#define R211_EXPORT extern "C" __attribute__((visibility("default")))

R211_EXPORT void DBSyncXE(int32_t, int32_t, const char *block)
{
    module::dbSyncXE(block);
}

R211_EXPORT void SetEmpresa(double codigoEmpresa)
{
    module::setEmpresa(codigoEmpresa);
}

R211_EXPORT void Ex_F_RMapeamentoRebaixamentoPHMaturacaoCamara(int32_t, int32_t modalFlag)
{
    module::openReport((modalFlag & 0xFF) != 0);
}

R211_EXPORT void LibExit(void)
{
    module::libExit();
}

// Load runs from the library's constructor. Unload runs from its destructor
// function, which the loader calls before it destroys the library's static
// objects, so everything the module still owns is torn down while the state it
// needs is intact. Module-level state is constant-initialised (plain pointers,
// QPointer, function-local statics), so load does not depend on the order in
// which the static libraries' objects are initialised. Nothing may leave a
// loader callback: a failed load is reported on stderr and the exports then
// fail with the module's own error.
__attribute__((constructor)) static void r211LoadModule()
{
    try {
        module::load();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "libr211: load failed: %s\n", e.what());
    }
}

__attribute__((destructor)) static void r211UnloadModule()
{
    try {
        module::unload();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "libr211: unload failed: %s\n", e.what());
    }
}
