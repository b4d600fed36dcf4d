/*
 * Holds the shared library and the four function pointers resolved from it. A non-null m_handle is
 * the one sign that those pointers may be called, so each forwarding method checks it first.
 * Tear-down resets it, after which load may be called again.
 */
#include "host/app/ModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <dlfcn.h>
#include <stdexcept>

namespace {
template <typename F>
F resolve(void *handle, const char *name)
{
    void *symbol = dlsym(handle, name);
    if (!symbol)
        throw std::runtime_error(std::string("O módulo não exporta ") + name + ".");
    return reinterpret_cast<F>(symbol);
}
}  // namespace

ModuleLoader::~ModuleLoader()
{
    if (m_handle) {
        try {
            tearDown();
        } catch (...) {
            // Ending anyway; nothing left to tell.
        }
    }
}

void ModuleLoader::load(const QString &path)
{
    if (m_handle)
        throw std::runtime_error("O módulo já está carregado.");
    // RTLD_NOW makes unresolved functions fail here rather than at their first call; RTLD_LOCAL
    // keeps the module's symbols from libraries loaded later.
    void *handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        throw std::runtime_error(std::string("Não foi possível carregar o módulo: ") + dlerror());
    try {
        // dlsym knows no types, so these signatures must match the module's exports exactly.
        m_dbSyncXE = resolve<void (*)(int, int, const char *)>(handle, "DBSyncXE");
        m_setEmpresa = resolve<void (*)(double)>(handle, "SetEmpresa");
        m_openReport = resolve<void (*)(int, int)>(handle, "Ex_F_RMapeamentoRebaixamentoPHMaturacaoCamara");
        m_libExit = resolve<void (*)()>(handle, "LibExit");
    } catch (...) {
        dlclose(handle);
        throw;
    }
    // Set only once all four names are resolved; a failed load leaves the object unloaded.
    m_handle = handle;
    m_path = path;
}

void ModuleLoader::requireLoaded() const
{
    if (!m_handle)
        throw std::runtime_error("O módulo não está carregado.");
}

void ModuleLoader::dbSyncXE(const QByteArray &parameterBlock)
{
    requireLoaded();
    // The pointer belongs to the caller's byte array and is good only while that array lives.
    m_dbSyncXE(0, 0, parameterBlock.constData());
}

void ModuleLoader::setEmpresa(double company)
{
    requireLoaded();
    m_setEmpresa(company);
}

void ModuleLoader::openReport(bool modal)
{
    requireLoaded();
    m_openReport(0, modal ? 1 : 0);
}

void ModuleLoader::tearDown()
{
    requireLoaded();
    void *handle = m_handle;
    // Cleared before LibExit runs, so if that throws, the destructor does not tear down a second
    // time.
    m_handle = nullptr;
    m_libExit();
    if (dlclose(handle) != 0)
        throw std::runtime_error(std::string("Falha ao descarregar o módulo: ") + dlerror());
}

QString defaultModulePath()
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath("libr211.so");
    if (QFileInfo::exists(beside))
        return beside;
    return QStringLiteral("libr211.so");
}
