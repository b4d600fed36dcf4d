#include "ExportOptions.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace r211export {

QDate parseDate(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QStringLiteral("today"), Qt::CaseInsensitive) == 0 ||
        t.compare(QStringLiteral("hoje"), Qt::CaseInsensitive) == 0)
        return QDate::currentDate();
    for (const char *format : {"yyyy-MM-dd", "dd/MM/yyyy"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(format));
        if (d.isValid())
            return d;
    }
    return {};
}

QString usage()
{
    return QStringLiteral(
        "usage: r211-export --server PATH --user NAME [--company N] [--line ID] --date DATE\n"
        "                   [--pdf FILE] [--png-dir DIR] [--csv FILE] [--locale NAME]\n"
        "                   [--password-file FILE] [--role-password-file FILE]\n"
        "Without --line, the current company's first line (as the window preselects it).\n"
        "FILE '-' is the standard output (one of --pdf and --csv).\n"
        "DATE is YYYY-MM-DD, DD/MM/YYYY or 'today'. Passwords come from R211_PASSWORD and\n"
        "R211_ROLE_PASSWORD, or from the first line of the files named; never from arguments.\n");
}

std::optional<Options> parseOptions(const QStringList &args, QString &error)
{
    Options o;
    bool haveDate = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        auto value = [&](QString &out) {
            if (i + 1 >= args.size()) {
                error = QStringLiteral("%1 needs a value").arg(a);
                return false;
            }
            out = args[++i];
            return true;
        };
        // Options that take their text as it stands.
        const std::pair<const char *, QString *> textOptions[] = {
            {"--server", &o.server},         {"--user", &o.user},
            {"--company", &o.company},       {"--password-file", &o.passwordFile},
            {"--role-password-file", &o.rolePasswordFile},
            {"--pdf", &o.pdf},               {"--png-dir", &o.pngDir},
            {"--csv", &o.csv},               {"--locale", &o.locale},
        };
        const auto plain = std::find_if(std::begin(textOptions), std::end(textOptions),
                                        [&](const auto &option) { return a == QLatin1String(option.first); });
        QString text;
        if (plain != std::end(textOptions)) {
            if (!value(*plain->second)) return std::nullopt;
        } else if (a == QLatin1String("--line")) {
            if (!value(text)) return std::nullopt;
            bool ok = false;
            const double line = text.toDouble(&ok);
            if (!ok) {
                error = QStringLiteral("not a production line: %1").arg(text);
                return std::nullopt;
            }
            o.line = line;
        } else if (a == QLatin1String("--date")) {
            if (!value(text)) return std::nullopt;
            o.date = parseDate(text);
            if (!o.date.isValid()) {
                error = QStringLiteral("not a date: %1 (use YYYY-MM-DD or DD/MM/YYYY)").arg(text);
                return std::nullopt;
            }
            haveDate = true;
        } else if (a == QLatin1String("--password") || a == QLatin1String("--role-password")) {
            error = QStringLiteral("passwords are not taken from the command line; use R211_PASSWORD / "
                                   "R211_ROLE_PASSWORD or a password file");
            return std::nullopt;
        } else {
            error = QStringLiteral("unknown argument: %1").arg(a);
            return std::nullopt;
        }
    }
    if (o.server.isEmpty() || o.user.isEmpty() || !haveDate) {
        error = QStringLiteral("--server, --user and --date are required");
        return std::nullopt;
    }
    if (o.pdf.isEmpty() && o.pngDir.isEmpty() && o.csv.isEmpty()) {
        error = QStringLiteral("nothing to write: give --pdf, --png-dir or --csv");
        return std::nullopt;
    }
    return o;
}

}  // namespace r211export
