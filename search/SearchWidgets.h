#pragma once
// Pieces both search dialogs build the same way: the white tool strip with
// its flat buttons, the search panel controls, the busy cursor.
#include <QString>

class QFrame;
class QToolButton;
class QWidget;

namespace search {

// A white panel of a fixed height (the tool strip and its top margin).
QFrame *whitePanel(QWidget *parent, int height);
// A flat tool button with its glyph above the caption.
QToolButton *flatButton(QWidget *parent, const QString &caption, int standardIcon);
// A thin vertical or horizontal line.
QFrame *divider(QWidget *parent, bool vertical);

// The white tool strip of both dialogs: a top margin, the flat buttons "&OK",
// "&Cancela", the divider, "&Localizar" (disabled until there is a word) and the
// hidden "&Tabela", and the line under them. Both dialogs carry these
// components as a base, so they keep their names on the window.
struct ToolStrip {
    QFrame *Panel_ToolBar = nullptr;
    QFrame *Panel_TopToolBar = nullptr;
    QFrame *ToolBar2 = nullptr;
    QToolButton *B_OK = nullptr;
    QToolButton *B_Cancela = nullptr;
    QFrame *ToolButton2 = nullptr;
    QFrame *Panel2 = nullptr;
    QToolButton *B_Localiza = nullptr;
    QToolButton *B_Tabela = nullptr;
    QFrame *Bevel_Panel = nullptr;
};
ToolStrip buildToolStrip(QWidget *parent);

// The hourglass while a statement runs; the default cursor comes back when it
// goes out of scope, whatever happens.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
    void restore();

private:
    bool m_active = true;
};

}  // namespace search
