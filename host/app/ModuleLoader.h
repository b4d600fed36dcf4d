#pragma once
// libr211.so as the host loads it: dlopen, the four exports resolved by name,
// LibExit then dlclose at tear-down. Failures of an export arrive as C++
// exceptions (std::exception); this class lets them through.
#include <QString>

class ModuleLoader {
public:
    ModuleLoader() = default;
    ~ModuleLoader();
    ModuleLoader(const ModuleLoader &) = delete;
    ModuleLoader &operator=(const ModuleLoader &) = delete;

    // Throws std::runtime_error when the file cannot be loaded or lacks an export.
    void load(const QString &path);
    bool isLoaded() const { return m_handle != nullptr; }
    const QString &path() const { return m_path; }

    void dbSyncXE(const QByteArray &parameterBlock);
    void setEmpresa(double company);
    void openReport(bool modal);
    // LibExit, then dlclose.
    void tearDown();

private:
    void requireLoaded() const;

    void *m_handle = nullptr;
    QString m_path;
    void (*m_dbSyncXE)(int, int, const char *) = nullptr;
    void (*m_setEmpresa)(double) = nullptr;
    void (*m_openReport)(int, int) = nullptr;
    void (*m_libExit)() = nullptr;
};

// Where the module is looked for when --module is not given: beside the host
// program, else by its file name alone, which dlopen looks up in the program's
// RUNPATH (the module's folder in the build tree, the library folder next to
// the installed program's folder) and the system's library folders.
QString defaultModulePath();
