#pragma once
// Text rules that every layer follows the same way: one function per rule, so
// the connection's parameters, the search word, the date fields, the printed
// page and the exported files never disagree.
#include <QLocale>
#include <QString>
#include <optional>

namespace textrules {

// Leading and trailing blanks and control characters removed (every character
// up to U+0020).
QString trimBlanksAndControls(const QString &s);

// The locale's date (time) separator: the first character of its short date
// (time) format that is neither a letter, a quote nor a blank. A format
// without one (the C locale's date is "d MMM yyyy") gives "/" (":").
QChar dateSeparator(const QLocale &locale = QLocale());
QChar timeSeparator(const QLocale &locale = QLocale());

// A double that holds a whole number, as that integer; nullopt for a fraction,
// NaN, an infinity, or a magnitude of 2^53 and more, where doubles no longer
// hold every whole number and the digits would claim a precision the value
// does not have.
std::optional<qint64> wholeNumber(double d);

// A number as plain text: a whole number in digits, anything else with up to
// 15 significant digits (what a double keeps of a decimal number).
QString plainNumber(double d);

// A text with the characters an XML (or HTML) document cannot hold, the C0
// controls but tab, line feed and carriage return, U+FFFE, U+FFFF and lone
// surrogates, each replaced by U+FFFD: a painted text, a page's text.
QString xmlSafe(const QString &text);
// xmlSafe, then escaped for XML content and attribute values (& < > " ').
QString xmlEscaped(const QString &text);

// What a CSV field holds: a number (or date) the program wrote, or a text
// from the database.
enum class CsvValue { Number, Text };

// One CSV field. Quoted ("" for a quote) when it holds the separator, a
// quote, a line feed or a carriage return. A text that a spreadsheet would
// read as a formula (it starts with = + - @, a tab or a carriage return)
// gets a leading apostrophe inside its quotes, so it is read as text; a
// number is never changed.
QString csvField(const QString &value, QChar separator, CsvValue kind = CsvValue::Text);

}  // namespace textrules
