#include "platform/ui/NullableDateEdit.h"

#include <QLocale>

namespace ui {

namespace {

QChar dateSeparator()
{
    // The first character of the locale's short date format that is not part
    // of a day, month or year field.
    // A locale whose short format has no such separator (the C locale's is
    // "d MMM yyyy") keeps the pattern's own "/".
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    for (QChar c : format)
        if (!c.isLetter())
            return c.isSpace() ? QLatin1Char('/') : c;
    return QLatin1Char('/');
}

}  // namespace

QString NullableDateEdit::datePattern()
{
    const QChar sep = dateSeparator();
    return QStringLiteral("dd") + sep + QStringLiteral("MM") + sep + QStringLiteral("yyyy");
}

NullableDateEdit::NullableDateEdit(QWidget *parent) : QLineEdit(parent)
{
    const QChar sep = dateSeparator();
    // "0": a digit that may be left out, so the field can stay empty.
    setInputMask(QStringLiteral("00") + sep + QStringLiteral("00") + sep + QStringLiteral("0000;_"));
    connect(this, &QLineEdit::textChanged, this, [this] { emit dateChanged(date()); });
}

QDate NullableDateEdit::date() const
{
    return QDate::fromString(text(), datePattern());
}

void NullableDateEdit::setDate(const QDate &date)
{
    if (date.isValid())
        setText(date.toString(datePattern()));
    else
        setText(QString());
}

bool NullableDateEdit::isEmpty() const
{
    for (QChar c : text())
        if (c.isDigit())
            return false;
    return true;
}

}  // namespace ui
