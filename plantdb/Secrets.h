#pragma once
// Where the plantdb program gets passwords: the environment, a prompt that
// does not echo, or a freshly generated one. Never the command line.
#include <QString>
#include <optional>

namespace plantdb {

// The variable's value, when set and not empty.
std::optional<QString> fromEnvironment(const char *variable);
// Prompts on the terminal without echo (stdin not a terminal: reads one line
// without prompting). Throws when nothing was entered.
QString promptHidden(const QString &prompt);
// From the variable, else prompted.
QString secretFrom(const char *variable, const QString &prompt);
// A random password the plant server accepts (letters and digits).
QString generatePassword(int length = 20);

}  // namespace plantdb
