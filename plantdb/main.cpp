// plantdb: creates, fills, checks and upgrades a plant database. See
// README.md; the command line is CommandLine.cpp, the commands Commands.cpp.
#include "plantdb/CommandLine.h"
#include "plantdb/PlantFile.h"
#include "platform/db/BuiltInDrivers.h"
#include "platform/db/DbError.h"

#include <QCoreApplication>
#include <cstdio>

using namespace plantdb::cli;

// Reads the command line, answers help and version itself, and otherwise runs the chosen command
// and returns its exit code. Exceptions end here: usage errors print the usage text and return
// kBadUsage, the others return kFailed.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("plantdb"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PLANTDB_VERSION));
    db::registerBuiltInDrivers();

    QCommandLineParser parser;
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("help"));
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("version"));
    parser.addOption(helpOption);
    parser.addOption(versionOption);
    // Declared outside the try block so that the handlers below can print the usage of the
    // command; it stays null when readCommandLine throws.
    const Command *command = nullptr;
    try {
        const CommandLine line = readCommandLine(parser, app.arguments());
        command = line.command;
        // Help and version come before the checks for a command and its arguments, so they work on
        // an otherwise incomplete command line.
        if (parser.isSet(helpOption)) {
            out(help(command));
            return 0;
        }
        if (parser.isSet(versionOption)) {
            out(QStringLiteral("plantdb %1\n").arg(QCoreApplication::applicationVersion()));
            return 0;
        }
        if (!command)
            throw BadCommandLine("no command given", nullptr);
        checkArguments(parser, line);
        // The first positional word is split from the rest: {a, b, c} gives a and {b, c}.
        const Request request{line.positional.first(), line.positional.mid(1), parser};
        return command->run(request);
    } catch (const BadCommandLine &e) {
        std::fprintf(stderr, "plantdb: %s\n%s", e.what(), usage(e.command).toLocal8Bit().constData());
        return kBadUsage;
    } catch (const UsageError &e) {
        std::fprintf(stderr, "plantdb: %s\n%s", e.what(), usage(command).toLocal8Bit().constData());
        return kBadUsage;
    } catch (const plantdb::UnknownGroup &e) {
        std::fprintf(stderr, "plantdb: %s\n%s", e.what(), usage(command).toLocal8Bit().constData());
        return kBadUsage;
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "plantdb: %s\n", e.message().toLocal8Bit().constData());
        return kFailed;
    } catch (const std::exception &e) {
        // The most general handler stands last; placed earlier it would catch the derived types
        // that need their own message or exit code.
        std::fprintf(stderr, "plantdb: %s\n", e.what());
        return kFailed;
    }
}
