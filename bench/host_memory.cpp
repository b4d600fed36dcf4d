// The memory of a host that keeps the module loaded and opens and closes
// report windows without waiting, as a plant's host does all day: libr211.so
// loaded with dlopen, its exports called, each window closed with its "Sair"
// button. Prints the resident memory after a warm-up and after each batch of
// cycles, and the report windows still alive. Run by hand:
//   build/bench/r211_bench_host_memory [cycles, default 400]
#include "bench/BenchPlant.h"
#include "module/r211_exports.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <dlfcn.h>
#include <stdexcept>

namespace {

// Takes the number after the key: "VmRSS:   5120 kB" gives 5120. A result of -1 means that the
// file or the line could not be read.
long residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Visibility is part of the test because a closed window stays in the list, hidden, until it is
// deleted.
QWidget *openReportWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("F_RMapeamentoRebaixamentoPHMaturacaoCamara") && w->isVisible())
            return w;
    return nullptr;
}

// Counts hidden windows too, so one that was closed but never deleted shows up as a rising number.
int reportWindowsAlive()
{
    int n = 0;
    for (QWidget *w : QApplication::allWidgets())
        n += w->objectName() == QLatin1String("F_RMapeamentoRebaixamentoPHMaturacaoCamara");
    return n;
}

// F is a function pointer type. A missing export throws here with its name instead of crashing at
// the first call.
template <typename F>
F symbol(void *module, const char *name)
{
    auto *f = reinterpret_cast<F>(dlsym(module, name));
    if (!f)
        throw std::runtime_error(std::string("missing export ") + name);
    return f;
}

}  // namespace

int main(int argc, char **argv)
{
    // The platform plugin is chosen while QApplication is constructed, so the default has to be
    // set before; a value given by the caller stays.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 400;

    QTemporaryDir folder;
    plantdb::DemoOptions options;
    options.days = 7;
    const QString path = bench::cachedDemoDatabase(folder.path(), options);
    const bench::PlantLogin login = bench::freshLogin(path);
    qputenv("R211_ROLE_PASSWORD", login.rolePassword.toUtf8());

    // RTLD_NOW resolves the module's functions at once, so an unresolved one fails here and not in
    // the middle of a cycle.
    void *module = dlopen(R211_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    const auto dbSyncXE = symbol<R211_DBSyncXE>(module, "DBSyncXE");
    const auto open = symbol<R211_Ex_F_RMapeamentoRebaixamentoPHMaturacaoCamara>(
        module, "Ex_F_RMapeamentoRebaixamentoPHMaturacaoCamara");
    const auto libExit = symbol<R211_LibExit>(module, "LibExit");

    const QByteArray block = QStringLiteral("SERVER NAME=%1\r\nUSER NAME=%2\r\nPASSWORD=%3\r\nDEFAULT COMPANY=1\r\n")
                                 .arg(login.path, login.user, login.password)
                                 .toLocal8Bit();
    dbSyncXE(0, 0, block.constData());

    // No event loop runs in this program, and processEvents() leaves deferred deletions pending.
    // They are sent explicitly, otherwise closed windows would pile up and look like a leak.
    const auto cycle = [&] {
        open(0, 0);
        QWidget *window = openReportWindow();
        if (!window)
            throw std::runtime_error("no report window opened");
        QTest::mouseClick(window->findChild<QToolButton *>(QStringLiteral("B_Sair")), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const int warmUp = 20;
    for (int i = 0; i < warmUp; ++i)
        cycle();
    // Memory allocated once, during the first cycles, is already in the base and does not count as
    // growth.
    const long base = residentKb();
    std::printf("after %d warm-up cycles: %ld KB resident, %d report windows alive\n", warmUp, base,
                reportWindowsAlive());
    // 400 cycles give four batches of 100. Fewer than four would give a batch of 0 and a loop that
    // never advances, hence the minimum of 1.
    const int batch = std::max(1, cycles / 4);
    for (int done = 0; done < cycles;) {
        for (int i = 0; i < batch && done < cycles; ++i, ++done)
            cycle();
        // The growth per cycle is taken over all cycles since the base, not over the last batch.
        const long now = residentKb();
        std::printf("after %4d more cycles: %ld KB resident (%+.1f KB per cycle), %d report windows alive\n", done,
                    now, double(now - base) / done, reportWindowsAlive());
    }
    libExit();
    return 0;
}
