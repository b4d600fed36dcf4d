/*
 * Sets up the process for a benchmark, reads its settings from the environment and turns failures
 * into exit codes.
 */
#include "bench/BenchProgram.h"

#include "platform/db/BuiltInDrivers.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <exception>

namespace bench {

QString out(const QString &text)
{
    std::fputs(text.toUtf8().constData(), stdout);
    std::fflush(stdout);
    return text;
}

// Unset, non-numeric, zero and negative values all give the fallback: "12" yields 12, "0" yields
// `otherwise`.
int envInt(const char *name, int otherwise)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : otherwise;
}

BenchApplication::BenchApplication(int &argc, char **argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so the variable must be set
    // before that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    m_app = std::make_unique<QApplication>(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    db::registerBuiltInDrivers();
}

// Defined here because the header only declares QApplication, and unique_ptr needs the complete
// type to delete it.
BenchApplication::~BenchApplication() = default;

int runOnCluster(const char *program, const std::function<void(const QString &cluster)> &body)
{
    const QString cluster = qEnvironmentVariable("R211_PG_URL");
    if (cluster.isEmpty()) {
        std::fputs("R211_PG_URL is not set (scripts/bench.sh --server postgres starts a cluster)\n", stderr);
        return 2;
    }
    try {
        body(cluster);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s: %s\n", program, e.what());
        return 1;
    }
    return 0;
}

}  // namespace bench
