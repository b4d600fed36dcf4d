#pragma once
// A single-line edit for one number. While focused it shows the plain edit form
// ("1234,50"); without the focus it paints the display form ("1.234,50") in its
// alignment. Typed characters are filtered (digits, sign, one decimal separator,
// at most Decimals places), and leaving the field can be refused while the value
// lies outside [MinValue, MaxValue].
#include <QLineEdit>

class TNumEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TNumEdit(QWidget *parent = nullptr);

    // The number is always read from the text; a text equal to the control's
    // own object name reads as 0.
    double Value() const;
    double value() const { return Value(); }
    // Rewrites the text in the edit form; the range is not applied.
    void setValue(double x);

    int Decimals() const { return m_decimals; }
    void setDecimals(int decimals);
    Qt::Alignment Alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    bool ShowSeparator() const { return m_showSeparator; }
    void setShowSeparator(bool show);
    double MinValue() const { return m_minValue; }
    void setMinValue(double v) { m_minValue = v; }
    double MaxValue() const { return m_maxValue; }
    void setMaxValue(double v) { m_maxValue = v; }

    // Plain fixed-point text with Decimals places, no thousands separators.
    QString EditText(double x) const;
    // What the control paints while it does not have the focus.
    QString DisplayText() const;

    // Reads a number out of any text with the default locale's decimal
    // separator: digits and the first separator count, everything else is
    // skipped; a leading "-" makes it negative.
    static double TextToValue(const QString &text);

    // Every refused key and unhandled range failure beeps through here; tests
    // read the counter.
    static int BeepCount();

signals:
    void enter();
    void exit();
    void outOfRange();
    // Raised before the control processes the key.
    void keyDown(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool event(QEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    bool inRange() const;
    bool wholeTextSelected() const;
    int caret() const;
    QChar decimalSeparator() const;
    // Applies the typed-character rules to k; returns the character that goes
    // on into the edit, or a null QChar when the key is consumed.
    QChar filterChar(QChar k, bool clipboardKey);
    static void beep();

    Qt::Alignment m_alignment = Qt::AlignRight;
    int m_decimals = 2;
    double m_minValue = 0;
    double m_maxValue = 0;
    bool m_showSeparator = true;
    // The field has been entered and not yet left (window switches in between
    // do not count as leaving it).
    bool m_entered = false;
    bool m_enteredByClick = false;
};
