#pragma once
// Text made fit for an XML (or HTML) document: a painted text, a page's text,
// an SVG's and a web page's.
#include <QString>

namespace textrules {

// A text with the characters an XML (or HTML) document cannot hold, the C0
// controls but tab, line feed and carriage return, U+FFFE, U+FFFF and lone
// surrogates, each replaced by U+FFFD: a painted text, a page's text.
QString xmlSafe(const QString &text);
// xmlSafe, then escaped for XML content and attribute values (& < > " ').
QString xmlEscaped(const QString &text);

}  // namespace textrules
