#include "search/SearchWidgets.h"

#include <QApplication>
#include <QFrame>
#include <QStyle>
#include <QToolButton>

namespace search {

QFrame *whitePanel(QWidget *parent, int height)
{
    auto *panel = new QFrame(parent);
    panel->setFixedHeight(height);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, Qt::white);
    panel->setPalette(pal);
    return panel;
}

QToolButton *flatButton(QWidget *parent, const QString &caption, int standardIcon)
{
    auto *button = new QToolButton(parent);
    button->setText(caption);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIcon(parent->style()->standardIcon(QStyle::StandardPixmap(standardIcon)));
    button->setIconSize(QSize(12, 12));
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

BusyCursor::BusyCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    restore();
}

void BusyCursor::restore()
{
    if (m_active)
        QApplication::restoreOverrideCursor();
    m_active = false;
}

}  // namespace search
