/*
 * Combines an input mask, which shapes what can be typed, with a date pattern that turns the text
 * into a QDate and back. Both take the separator from the default locale, the mask once at
 * construction and the pattern at each call, so that locale should be set before a field is built.
 */
#include "platform/ui/NullableDateEdit.h"

#include "platform/text/LocaleSeparators.h"

namespace ui {

QString NullableDateEdit::datePattern()
{
    const QChar sep = textrules::dateSeparator();
    return QStringLiteral("dd") + sep + QStringLiteral("MM") + sep + QStringLiteral("yyyy");
}

NullableDateEdit::NullableDateEdit(QWidget *parent) : QLineEdit(parent)
{
    const QChar sep = textrules::dateSeparator();
    // "0": a digit that may be left out, so the field can stay empty.
    setInputMask(QStringLiteral("00") + sep + QStringLiteral("00") + sep + QStringLiteral("0000;_"));
    // Fires on each edit, with an invalid date while the entry is incomplete.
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
    // The mask leaves its separators in text(), "//" for a blank field, so only digits tell.
    for (QChar c : text())
        if (c.isDigit())
            return false;
    return true;
}

}  // namespace ui
