#pragma once
// A number as plain text and as a whole number, as the drivers, the page and
// the exported files write it.
#include <QString>
#include <optional>

namespace textrules {

// A double that holds a whole number, as that integer; nullopt for a fraction,
// NaN, an infinity, or a magnitude of 2^53 and more, where doubles no longer
// hold every whole number and the digits would claim a precision the value
// does not have.
std::optional<qint64> wholeNumber(double d);

// A number as plain text: a whole number in digits, anything else with up to
// 15 significant digits (what a double keeps of a decimal number).
QString plainNumber(double d);

}  // namespace textrules
