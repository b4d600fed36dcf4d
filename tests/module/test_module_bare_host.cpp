// A host without Qt: libr211.so must bring its own QApplication (offscreen
// here), tear it down at unload, and do it again on a second load.
#include "module/r211_exports.h"

#include <cstdio>
#include <dlfcn.h>
#include <exception>

int main()
{
    for (int cycle = 0; cycle < 2; ++cycle) {
        void *handle = dlopen(R211_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            std::fprintf(stderr, "dlopen: %s\n", dlerror());
            return 1;
        }
        auto dbSyncXE = reinterpret_cast<R211_DBSyncXE>(dlsym(handle, "DBSyncXE"));
        auto libExit = reinterpret_cast<R211_LibExit>(dlsym(handle, "LibExit"));
        if (!dbSyncXE || !libExit)
            return 2;
        bool refused = false;
        try {
            dbSyncXE(0, 0, nullptr);  // no login: must be refused, as an exception
        } catch (const std::exception &e) {
            refused = e.what()[0] != '\0';
        }
        if (!refused) {
            std::fprintf(stderr, "cycle %d: DBSyncXE without a login was not refused\n", cycle);
            return 3;
        }
        libExit();
        if (dlclose(handle) != 0 || dlopen(R211_MODULE_PATH, RTLD_NOW | RTLD_NOLOAD)) {
            std::fprintf(stderr, "cycle %d: module not unloaded\n", cycle);
            return 4;
        }
    }
    std::printf("bare host: two load/unload cycles ok\n");
    return 0;
}
