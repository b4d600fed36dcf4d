// The numeric edit's key filter on random key sequences, typed with QTest on
// the offscreen platform into a shown, focused TNumEdit. Whatever is typed,
// the edit holds only digits, "-" and the decimal separator, at most one
// separator, none when Decimals is 0, and never more than Decimals places;
// a chord that carries text (Alt+A) and Ctrl+Backspace leave it unchanged.
#include "fuzz/FuzzSupport.h"
#include "framework/NumEdit.h"

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <cstdint>

namespace {

struct Key {
    Qt::Key key;
    char ch;  // 0: a key that types nothing
    Qt::KeyboardModifiers mods;
};

// Digits, sign, both separators, letters and blanks, editing and moving keys,
// selections. Clipboard chords are left out: they paste text the filter does
// not see by design.
const Key kKeys[] = {
    {Qt::Key_0, '0', {}}, {Qt::Key_1, '1', {}}, {Qt::Key_2, '2', {}}, {Qt::Key_5, '5', {}},
    {Qt::Key_9, '9', {}}, {Qt::Key_Minus, '-', {}}, {Qt::Key_Comma, ',', {}}, {Qt::Key_Period, '.', {}},
    {Qt::Key_A, 'a', {}}, {Qt::Key_E, 'e', {}}, {Qt::Key_Space, ' ', {}}, {Qt::Key_Plus, '+', {}},
    {Qt::Key_Backspace, 0, {}}, {Qt::Key_Delete, 0, {}}, {Qt::Key_Left, 0, {}}, {Qt::Key_Right, 0, {}},
    {Qt::Key_Home, 0, {}}, {Qt::Key_End, 0, {}}, {Qt::Key_Home, 0, Qt::ShiftModifier},
    {Qt::Key_End, 0, Qt::ShiftModifier}, {Qt::Key_Left, 0, Qt::ShiftModifier},
    {Qt::Key_A, 0, Qt::ControlModifier}, {Qt::Key_Z, 0, Qt::ControlModifier},
    {Qt::Key_Return, 0, {}}, {Qt::Key_Escape, 0, {}}, {Qt::Key_3, '3', Qt::KeypadModifier},
    // Chords that carry text, and Ctrl+Backspace: refused, the text unchanged.
    {Qt::Key_A, 'a', Qt::AltModifier}, {Qt::Key_Comma, ',', Qt::AltModifier}, {Qt::Key_5, '5', Qt::AltModifier},
    {Qt::Key_Backspace, 0, Qt::ControlModifier},
};

bool refusedChord(const Key &k)
{
    return k.mods.testFlag(Qt::AltModifier) || (k.key == Qt::Key_Backspace && k.mods == Qt::ControlModifier);
}

QApplication &app()
{
    static int argc = 1;
    static char name[] = "fuzz_num_edit_keys";
    static char *argv[] = {name, nullptr};
    // Never destroyed: libFuzzer ends the process through exit(), after
    // Qt's own statics are gone.
    static QApplication *a = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        return new QApplication(argc, argv);
    }();
    return *a;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    app();
    static TNumEdit *edit = [] {
        auto *e = new TNumEdit;
        e->setObjectName(QStringLiteral("NumEdit1"));
        e->show();
        e->activateWindow();
        e->setFocus();
        return e;
    }();
    if (size == 0)
        return 0;
    const int decimals = data[0] % 5;
    edit->setDecimals(decimals);
    edit->setText(QString());
    const QChar sep = QLocale().decimalPoint().at(0);

    for (size_t i = 1; i < size && i < 200; ++i) {
        const Key &k = kKeys[data[i] % (sizeof kKeys / sizeof kKeys[0])];
        const QString before = edit->text();
        if (k.ch)
            QTest::keyClick(edit, k.ch, k.mods);
        else
            QTest::keyClick(edit, k.key, k.mods);
        const QString t = edit->text();
        if (refusedChord(k))
            fuzz::check(t == before, "a refused chord changed the text", before + QStringLiteral(" -> ") + t);
        int seps = 0;
        for (QChar c : t) {
            fuzz::check((c >= u'0' && c <= u'9') || c == u'-' || c == sep, "a character the filter refuses", t);
            seps += c == sep;
        }
        fuzz::check(seps <= 1, "two separators", t);
        fuzz::check(decimals > 0 || seps == 0, "separator with no decimals", t);
        if (seps == 1)
            fuzz::check(t.size() - t.indexOf(sep) - 1 <= decimals, "more places than Decimals",
                        t + QStringLiteral(" decimals ") + QString::number(decimals));
    }
    return 0;
}
