#pragma once
// What every benchmark program does before it measures, and how it prints.
#include <QString>
#include <functional>
#include <memory>

class QApplication;

namespace bench {

// Printed and flushed at once (a long run shows its figures as they come).
QString out(const QString &text);

// A positive whole number from the environment, else `otherwise`.
int envInt(const char *name, int otherwise);

// The offscreen platform unless one is chosen, the application object,
// Brazilian Portuguese as the default locale (the plant's) and the built-in
// database drivers.
class BenchApplication {
public:
    BenchApplication(int &argc, char **argv);
    ~BenchApplication();

private:
    std::unique_ptr<QApplication> m_app;
};

// A server benchmark's run on the cluster named by R211_PG_URL: 2 when none
// is named, 1 when `body` throws (its message after the program's name), else 0.
int runOnCluster(const char *program, const std::function<void(const QString &cluster)> &body);

}  // namespace bench
