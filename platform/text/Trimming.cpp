/*
 * Narrows a begin/end range from both sides and copies what is left, so an all-blank text yields
 * an empty one.
 */
#include "platform/text/Trimming.h"

namespace textrules {

QString trimBlanksAndControls(const QString &s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && s.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && s.at(end - 1).unicode() <= 0x20)
        --end;
    return s.mid(begin, end - begin);
}

}  // namespace textrules
