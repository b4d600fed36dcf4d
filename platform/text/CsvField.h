#pragma once
// One field of a CSV file, as every program that writes one quotes it.
#include <QChar>
#include <QString>

namespace textrules {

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
