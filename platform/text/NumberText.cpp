#include "platform/text/NumberText.h"

#include <cmath>

namespace textrules {

namespace {

// 2^53: below it every whole number is exactly a double.
constexpr double kWholeNumberLimit = 9007199254740992.0;

}  // namespace

std::optional<qint64> wholeNumber(double d)
{
    if (std::trunc(d) == d && std::fabs(d) < kWholeNumberLimit)
        return qint64(d);
    return std::nullopt;
}

QString plainNumber(double d)
{
    if (const auto whole = wholeNumber(d))
        return QString::number(*whole);
    return QString::number(d, 'g', 15);
}

}  // namespace textrules
