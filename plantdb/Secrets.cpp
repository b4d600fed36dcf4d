/*
 * Gets a password from an environment variable, from one line of standard input, or from random
 * characters. secretFrom tries the variable first and falls back to promptHidden, which throws on
 * an empty line, so its callers never receive an empty secret.
 */
#include "plantdb/Secrets.h"

#include <QRandomGenerator>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace plantdb {

std::optional<QString> fromEnvironment(const char *variable)
{
    const QString value = qEnvironmentVariable(variable);
    if (value.isEmpty())
        return std::nullopt;
    return value;
}

QString promptHidden(const QString &prompt)
{
    const bool terminal = isatty(STDIN_FILENO);
    termios saved{};
    if (terminal) {
        std::fputs(prompt.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        // The settings are saved so that the same ones can be put back after the read.
        tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string line;
    std::getline(std::cin, line);
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::fputs("\n", stderr);
    }
    // getline drops the '\n' but keeps the '\r' of a CRLF line, which would otherwise become part
    // of the password.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.empty())
        throw std::runtime_error("no password given");
    return QString::fromStdString(line);
}

QString secretFrom(const char *variable, const QString &prompt)
{
    if (auto v = fromEnvironment(variable))
        return *v;
    return promptHidden(prompt);
}

QString generatePassword(int length)
{
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    QString out;
    auto *rng = QRandomGenerator::system();
    // sizeof counts the terminating zero, so one is taken off; bounded() excludes its limit, which
    // makes '9' the last character that can be drawn.
    for (int i = 0; i < length; ++i)
        out += QLatin1Char(alphabet[rng->bounded(int(sizeof(alphabet) - 1))]);
    return out;
}

}  // namespace plantdb
