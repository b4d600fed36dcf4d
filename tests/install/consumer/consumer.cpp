// Loads the installed module from the path find_package(R211) gave, resolves
// its four exports through the installed header's types, and tears it down.
#include <r211_exports.h>

#include <cstdio>
#include <dlfcn.h>

int main()
{
    void *module = dlopen(R211_MODULE, RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::fprintf(stderr, "consumer: %s\n", dlerror());
        return 1;
    }
    const char *names[] = {"DBSyncXE", "SetEmpresa", "Ex_F_RMapeamentoRebaixamentoPHMaturacaoCamara", "LibExit"};
    for (const char *name : names) {
        if (!dlsym(module, name)) {
            std::fprintf(stderr, "consumer: %s not exported\n", name);
            return 1;
        }
    }
    auto libExit = reinterpret_cast<R211_LibExit>(dlsym(module, "LibExit"));
    libExit();
    if (dlclose(module) != 0) {
        std::fprintf(stderr, "consumer: %s\n", dlerror());
        return 1;
    }
    std::puts(R211_MODULE);
    return 0;
}
