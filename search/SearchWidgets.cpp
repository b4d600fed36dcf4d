/*
 * Builds the tool strip out of small widget factories and shows a wait cursor for the length of a
 * scope. The strip is a fixed-height panel whose vertical layout stacks a top margin, the button
 * row and a closing line. The widgets belong to their Qt parents, so the pointers in ToolStrip own
 * nothing and end with the parent. No signal is connected here, which leaves that to the dialogs.
 */
#include "search/SearchWidgets.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QStyle>
#include <QToolButton>

namespace search {

QFrame *whitePanel(QWidget *parent, int height)
{
    auto *panel = new QFrame(parent);
    panel->setFixedHeight(height);
    // Without this a child widget shows its parent's background, and the white set in the palette
    // would not be painted.
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, Qt::white);
    panel->setPalette(pal);
    return panel;
}

// standardIcon carries a QStyle::StandardPixmap value as an int and is cast back here. The parent
// must not be null, since its style supplies the icon.
QToolButton *flatButton(QWidget *parent, const QString &caption, int standardIcon)
{
    auto *button = new QToolButton(parent);
    button->setText(caption);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIcon(parent->style()->standardIcon(QStyle::StandardPixmap(standardIcon)));
    button->setIconSize(QSize(12, 12));
    // A click leaves the keyboard focus in the field where the user was typing.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QFrame *divider(QWidget *parent, bool vertical)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Of the 37 pixels, 5 go to the top panel and the closing line takes its own small height;
// ToolBar2 has the only stretch and gets the rest.
ToolStrip buildToolStrip(QWidget *parent)
{
    ToolStrip t;
    t.Panel_ToolBar = whitePanel(parent, 37);
    t.Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    auto *strip = new QVBoxLayout(t.Panel_ToolBar);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(0);
    t.Panel_TopToolBar = whitePanel(t.Panel_ToolBar, 5);
    t.Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    strip->addWidget(t.Panel_TopToolBar);
    t.ToolBar2 = new QFrame(t.Panel_ToolBar);
    t.ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    auto *buttons = new QHBoxLayout(t.ToolBar2);
    buttons->setContentsMargins(4, 0, 4, 0);
    buttons->setSpacing(2);
    t.B_OK = flatButton(t.ToolBar2, QStringLiteral("&OK"), QStyle::SP_DialogOkButton);
    t.B_OK->setObjectName(QStringLiteral("B_OK"));
    t.B_OK->setStyleSheet(QStringLiteral("QToolButton { color: navy; font-weight: bold; }"));
    t.B_Cancela = flatButton(t.ToolBar2, QStringLiteral("&Cancela"), QStyle::SP_DialogCancelButton);
    t.B_Cancela->setObjectName(QStringLiteral("B_Cancela"));
    t.ToolButton2 = divider(t.ToolBar2, true);
    t.ToolButton2->setObjectName(QStringLiteral("ToolButton2"));
    t.Panel2 = new QFrame(t.ToolBar2);
    t.Panel2->setObjectName(QStringLiteral("Panel2"));
    t.Panel2->setFixedWidth(1);
    t.B_Localiza = flatButton(t.ToolBar2, QStringLiteral("&Localizar"), QStyle::SP_FileDialogContentsView);
    t.B_Localiza->setObjectName(QStringLiteral("B_Localiza"));
    t.B_Localiza->setToolTip(QStringLiteral("Localiza um registro"));
    t.B_Localiza->setEnabled(false);
    t.B_Tabela = flatButton(t.ToolBar2, QStringLiteral("&Tabela"), QStyle::SP_FileDialogDetailedView);
    t.B_Tabela->setObjectName(QStringLiteral("B_Tabela"));
    // A hidden widget takes no room in the layout, so the row shows no gap for it.
    t.B_Tabela->setVisible(false);
    // The order of this list is the order from left to right on the strip.
    for (QWidget *w : {static_cast<QWidget *>(t.B_OK), static_cast<QWidget *>(t.B_Cancela),
                       static_cast<QWidget *>(t.ToolButton2), static_cast<QWidget *>(t.Panel2),
                       static_cast<QWidget *>(t.B_Localiza), static_cast<QWidget *>(t.B_Tabela)})
        buttons->addWidget(w);
    buttons->addStretch();
    strip->addWidget(t.ToolBar2, 1);
    t.Bevel_Panel = divider(t.Panel_ToolBar, false);
    t.Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    strip->addWidget(t.Bevel_Panel);
    return t;
}

BusyCursor::BusyCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    restore();
}

// May be called before the scope ends; m_active then keeps the destructor from popping a second
// time. Qt stacks override cursors, so an extra pop would remove one set by an outer scope.
void BusyCursor::restore()
{
    if (m_active)
        QApplication::restoreOverrideCursor();
    m_active = false;
}

}  // namespace search
