#pragma once
// A masked date input in the short date pattern "dd/mm/yyyy" (with the
// locale's date separator) that may also be left empty.
#include <QDate>
#include <QLineEdit>

namespace ui {

class NullableDateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NullableDateEdit(QWidget *parent = nullptr);

    // Invalid while the field is empty or does not hold a whole, real date.
    QDate date() const;
    // An invalid date empties the field.
    void setDate(const QDate &date);
    // No digit typed at all.
    bool isEmpty() const;

    // "dd/MM/yyyy" with the default locale's date separator.
    static QString datePattern();

signals:
    void dateChanged(const QDate &date);
};

}  // namespace ui
