#include "framework/NumEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <atomic>

namespace {

std::atomic<int> g_beeps{0};

constexpr QChar kBackspace(8);
constexpr QChar kCtrlC(3);
constexpr QChar kCtrlV(22);
constexpr QChar kCtrlX(24);
constexpr QChar kCtrlBackspace(127);

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Window switches and pop-up menus take the focus away without the user
// leaving the field: no entry/exit processing for those.
bool isFieldChange(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// A Ctrl+letter chord types a control character (Ctrl+A is 1 ... Ctrl+Z is 26).
bool isControlLetter(const QKeyEvent *e)
{
    const auto mods = e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return mods == Qt::ControlModifier && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z;
}

}  // namespace

TNumEdit::TNumEdit(QWidget *parent) : QLineEdit(parent)
{
    QLineEdit::setAlignment(m_alignment | Qt::AlignVCenter);
}

QChar TNumEdit::decimalSeparator() const
{
    const QString sep = QLocale().decimalPoint();
    return sep.isEmpty() ? QChar(u'.') : sep.at(0);
}

double TNumEdit::TextToValue(const QString &text)
{
    const QString sepText = QLocale().decimalPoint();
    const QChar sep = sepText.isEmpty() ? QChar(u'.') : sepText.at(0);
    // Collected in C notation; "0" in front so the conversion always succeeds.
    QString collected = QStringLiteral("0");
    bool haveSeparator = false;
    for (QChar c : text) {
        if (isAsciiDigit(c)) {
            collected += c;
        } else if (c == sep && !haveSeparator) {
            collected += QLatin1Char('.');
            haveSeparator = true;
        }
    }
    double v = collected.toDouble();
    if (collected != QLatin1String("0") && text.startsWith(QLatin1Char('-')))
        v = -v;
    return v == 0 ? 0.0 : v;  // no negative zero from "-," and the like
}

double TNumEdit::Value() const
{
    if (text() == objectName())
        return 0;
    return TextToValue(text());
}

QString TNumEdit::EditText(double x) const
{
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc.toString(x == 0 ? 0.0 : x, 'f', m_decimals);
}

QString TNumEdit::DisplayText() const
{
    if (!m_showSeparator)
        return EditText(Value());
    QLocale loc;
    loc.setNumberOptions(QLocale::DefaultNumberOptions);
    const double v = Value();
    return loc.toString(v == 0 ? 0.0 : v, 'f', m_decimals);
}

void TNumEdit::setValue(double x)
{
    setText(EditText(x));
    if (hasFocus())
        selectAll();
    update();
}

void TNumEdit::setDecimals(int decimals)
{
    m_decimals = qBound(0, decimals, 255);
    const double v = Value();
    setText(EditText(v));
    if (hasFocus())
        selectAll();
    update();
}

void TNumEdit::setAlignment(Qt::Alignment alignment)
{
    alignment &= Qt::AlignHorizontal_Mask;
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    QLineEdit::setAlignment(m_alignment | Qt::AlignVCenter);
    if (hasFocus())
        selectAll();
    update();
}

void TNumEdit::setShowSeparator(bool show)
{
    if (show == m_showSeparator)
        return;
    m_showSeparator = show;
    update();
}

int TNumEdit::BeepCount() { return g_beeps.load(); }

void TNumEdit::beep()
{
    ++g_beeps;
    QApplication::beep();
}

bool TNumEdit::inRange() const
{
    if (m_minValue == 0 && m_maxValue == 0)
        return true;
    const double v = Value();
    return m_minValue <= v && v <= m_maxValue;
}

bool TNumEdit::wholeTextSelected() const
{
    // An empty text counts as wholly selected.
    return selectedText().length() == text().length();
}

int TNumEdit::caret() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

bool TNumEdit::event(QEvent *e)
{
    // Window shortcuts win over the control characters this field refuses
    // anyway (Ctrl+A, Ctrl+Z ...); only the clipboard chords stay with the edit.
    if (e->type() == QEvent::ShortcutOverride) {
        auto *ke = static_cast<QKeyEvent *>(e);
        if (isControlLetter(ke) && ke->key() != Qt::Key_C && ke->key() != Qt::Key_V
            && ke->key() != Qt::Key_X) {
            ke->ignore();
            return false;
        }
    }
    return QLineEdit::event(e);
}

void TNumEdit::focusInEvent(QFocusEvent *e)
{
    // Back from another window, a pop-up menu or a refused exit: the field was
    // never left, so this is no entry. A window's first activation, which hands
    // the focus to its first field, is one.
    if (m_entered || e->reason() == Qt::PopupFocusReason) {
        QLineEdit::focusInEvent(e);
        return;
    }
    m_entered = true;
    m_enteredByClick = e->reason() == Qt::MouseFocusReason;
    setText(EditText(Value()));
    QLineEdit::focusInEvent(e);
    emit enter();
    selectAll();
}

void TNumEdit::focusOutEvent(QFocusEvent *e)
{
    if (!isFieldChange(e->reason())) {
        QLineEdit::focusOutEvent(e);
        return;
    }
    m_enteredByClick = false;
    if (inRange()) {
        m_entered = false;
        update();
        QLineEdit::focusOutEvent(e);
        emit exit();
        return;
    }
    if (isSignalConnected(QMetaMethod::fromSignal(&TNumEdit::outOfRange)))
        emit outOfRange();
    else
        beep();
    selectAll();
    setFocus(Qt::OtherFocusReason);
}

void TNumEdit::mousePressEvent(QMouseEvent *e)
{
    // The click already gave the focus before it arrives here; whether it
    // did so is remembered by the focus-entry step.
    const bool enteredByClick = m_enteredByClick;
    m_enteredByClick = false;
    QLineEdit::mousePressEvent(e);
    if (enteredByClick && e->button() == Qt::LeftButton)
        selectAll();
}

void TNumEdit::paintEvent(QPaintEvent *e)
{
    if (hasFocus()) {
        QLineEdit::paintEvent(e);
        return;
    }
    QPainter p(this);
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, this);
    // The same text rectangle the edit itself uses (its inner 2/1 pixel margins).
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this);
    r = r.marginsRemoved(textMargins()).adjusted(2, 1, -2, -1);
    p.setClipRect(r);
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    p.drawText(r, int(m_alignment | Qt::AlignVCenter), DisplayText());
}

void TNumEdit::keyPressEvent(QKeyEvent *e)
{
    emit keyDown(e->key(), e->modifiers());

    // Only keys that type a character are filtered; navigation, Delete and
    // function keys go to the edit unchanged.
    QChar k;
    bool clipboardKey = false;
    const auto mods = e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (isControlLetter(e)) {
        k = QChar(char16_t(e->key() - Qt::Key_A + 1));
        clipboardKey = k == kCtrlC || k == kCtrlV || k == kCtrlX;
    } else if (mods == Qt::ControlModifier && e->key() == Qt::Key_Backspace) {
        // Ctrl+Backspace types the DEL character; the edit would delete a word.
        k = kCtrlBackspace;
    } else if ((mods & ~Qt::GroupSwitchModifier) != Qt::NoModifier) {
        // A chord that carries text (Alt+A, Alt+5 as X11 delivers them) would
        // type it past the filter: refused like any key outside the table.
        // Window shortcuts (access keys) never arrive here.
        if (!e->text().isEmpty() && e->text().at(0).isPrint()) {
            e->accept();
            beep();
            return;
        }
        QLineEdit::keyPressEvent(e);
        return;
    } else if (e->key() == Qt::Key_Backspace) {
        k = kBackspace;
    } else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        k = QChar(13);
    } else if (e->key() == Qt::Key_Escape) {
        k = QChar(27);
    } else if (!e->text().isEmpty() && e->text().at(0).isPrint()) {
        k = e->text().at(0);
    } else {
        QLineEdit::keyPressEvent(e);
        return;
    }

    const QChar out = filterChar(k, clipboardKey);
    e->accept();
    if (out.isNull())
        return;
    if (out == k) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // "," and "." both type the locale's decimal separator.
    QKeyEvent typed(e->type(), e->key(), e->modifiers(), QString(out));
    QLineEdit::keyPressEvent(&typed);
}

QChar TNumEdit::filterChar(QChar k, bool clipboardKey)
{
    const QChar sep = decimalSeparator();

    // What may be typed at all.
    if (k == u',' || k == u'.')
        k = sep;
    bool accepted = isAsciiDigit(k) || k == u'-' || (k == sep && (sep == u',' || sep == u'.'))
                    || k == kBackspace || clipboardKey;
    // Nothing goes in front of the minus sign.
    if (accepted && k != u'-' && Value() < 0 && caret() == 0 && !hasSelectedText())
        accepted = false;
    if (accepted && k == sep && m_decimals == 0)
        accepted = false;
    if (!accepted) {
        beep();
        return {};
    }

    // The minus key toggles the sign in place, unless it replaces the whole text.
    if (k == u'-') {
        if (wholeTextSelected())
            return k;
        const int p = caret();
        const int n = text().length();
        const double v = Value();
        QString t = text();
        if (v > 0)
            t.prepend(u'-');
        else if (v < 0)
            t.remove(0, 1);
        setText(t);
        setCursorPosition(qMax(0, p + int(t.length()) - n));
        return {};
    }

    // A second separator only jumps behind the first; a new one keeps at most
    // Decimals digits after it.
    if (k == sep) {
        const int pos = int(text().indexOf(sep)) + 1;  // counted from 1, 0 = none
        const bool whole = wholeTextSelected();
        if (pos > 0 && !whole) {
            setCursorPosition(pos);
            return {};
        }
        if (whole)
            return k;
        const int c = caret();
        if (c + m_decimals < text().length()) {
            setText(text().left(c + m_decimals));
            setCursorPosition(c);
        }
        return k;
    }

    // A full decimal part: typing inside it shifts the last digit out; at its
    // end nothing more goes in. Clipboard chords are left alone here.
    if (k != kBackspace && !clipboardKey && !hasSelectedText()) {
        const int pos = int(text().indexOf(sep)) + 1;
        const int len = int(text().length());
        const int c = cursorPosition();
        if (pos > 0 && c >= pos && len - pos >= m_decimals) {
            if (c < len) {
                setText(text().left(len - 1));
                setCursorPosition(c);
            } else {
                beep();
                return {};
            }
        }
    }
    return k;
}
