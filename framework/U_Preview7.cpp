/*
 * Builds the modal preview window in code and ties its controls to the report viewer. Signals
 * reach the handlers through ui::dispatch, and most handlers pass a single request on to
 * ppViewer1; its pageChanged and statusChanged signals come back to fill the page field and the
 * status line. Rendering hangs on the focus: showing the window clears Executed, and the next
 * entry into the page field prints the report to the viewer and sets it. The report therefore has
 * to be bound before the window is shown, an order that Execute keeps.
 */
#include "framework/U_Preview7.h"

#include <algorithm>

#include "framework/NumEdit.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Dispatch.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QShowEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace {

const QColor clNavy(0, 0, 128);

// The zoom list, in list order, and what each item does to the viewer.
struct ZoomItem {
    // UTF-8 text that serves both as the list label and as the key AdrockComboBox1Change looks up,
    // so two rows must not share it.
    const char *text;
    report::Viewer::ZoomSetting setting;
    // Read only when setting is Percentage; the 0 in the other rows is a filler.
    int percent;
};
// Page width has to stay in the first row: FormShow selects index 0 without touching the viewer,
// and createComponents starts the viewer in that mode.
const ZoomItem kZoomTable[] = {
    {"Largura da Página", report::Viewer::ZoomSetting::PageWidth, 0},
    {"Página Inteira", report::Viewer::ZoomSetting::WholePage, 0},
    {"Tamanho Normal", report::Viewer::ZoomSetting::Percentage, 100},
    {"10%", report::Viewer::ZoomSetting::Percentage, 10},
    {"25%", report::Viewer::ZoomSetting::Percentage, 25},
    {"50%", report::Viewer::ZoomSetting::Percentage, 50},
    {"75%", report::Viewer::ZoomSetting::Percentage, 75},
    {"100%", report::Viewer::ZoomSetting::Percentage, 100},
    {"150%", report::Viewer::ZoomSetting::Percentage, 150},
};

QToolButton *speedButton(QWidget *parent, const QString &name, const QString &hint, QStyle::StandardPixmap icon)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setAutoRaise(true);  // flat
    // Without focus of its own, a clicked button leaves the focus in the page field, so the click
    // raises no exit there and the keys handled by NumEdit1KeyDown go on working.
    b->setFocusPolicy(Qt::NoFocus);
    b->setIcon(parent->style()->standardIcon(icon));
    return b;
}

QFrame *panel(QWidget *parent, const QString &name, QFrame::Shadow shadow, QFrame::Shape shape)
{
    auto *p = new QFrame(parent);
    p->setObjectName(name);
    p->setFrameShape(shape);
    p->setFrameShadow(shadow);
    return p;
}

QLabel *navyLabel(QWidget *parent, const QString &name, const QString &text, int x, int y)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, clNavy);
    l->setPalette(pal);
    // The labels stand in no layout, so nothing else would fit their size to the text.
    l->adjustSize();
    l->move(x, y);
    return l;
}

}  // namespace

TCF_Preview7::TCF_Preview7(QWidget *parent) : QDialog(parent)
{
    createComponents();
}

// Runs while the members are still whole, before the base class deletes the children. findChildren
// searches all levels, so controls nested in the panels are covered too, and only connections that
// lead to this window are cut.
TCF_Preview7::~TCF_Preview7()
{
    // Tearing the children down moves the focus (the page field emits its
    // exit); nothing may reach this window's handlers once it is half gone.
    for (QObject *child : findChildren<QObject *>())
        QObject::disconnect(child, nullptr, this, nullptr);
}

// Called once, from the constructor. The connections come last, so the starting values set on the
// controls on the way raise no handler. Parents own what is created here; the pointers kept in the
// members are not deleted by hand.
void TCF_Preview7::createComponents()
{
    setObjectName(QStringLiteral("CF_Preview7"));
    setWindowTitle(QStringLiteral("Visualização"));
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    QFont formFont(QStringLiteral("MS Sans Serif"));
    // Sized in pixels, like the fixed geometry below, so that the text keeps its proportion to the
    // controls.
    formFont.setPixelSize(11);
    setFont(formFont);
    resize(941, 658);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Tool strip: close, print, a divider, then the page and zoom groups.
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(55);
    ToolBar1->setMovable(false);
    ToolBar1->setStyleSheet(QStringLiteral("QToolBar { border: none; border-bottom: 1px solid palette(mid); }"));
    // Needs ToolBar1 to exist already, since it becomes the parent of the button.
    auto commandButton = [this](const QString &name, const QString &caption, const QString &hint,
                                QStyle::StandardPixmap icon) {
        auto *b = new QToolButton(ToolBar1);
        b->setObjectName(name);
        b->setText(caption);  // "&X" gives the Alt+X access key
        b->setToolTip(hint);
        b->setIcon(style()->standardIcon(icon));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(65, 50);
        QFont bold = b->font();
        bold.setBold(true);
        b->setFont(bold);
        QPalette pal = b->palette();
        pal.setColor(QPalette::ButtonText, clNavy);
        b->setPalette(pal);
        ToolBar1->addWidget(b);
        return b;
    };
    B_Sair = commandButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                           QStringLiteral("Fechar a janela"), QStyle::SP_DialogCloseButton);
    B_Imprime = commandButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                              QStringLiteral("Imprimir o relatório"), QStyle::SP_FileDialogDetailedView);
    ToolBar1->addSeparator();  // ToolButton7

    Panel4 = panel(ToolBar1, QStringLiteral("Panel4"), QFrame::Plain, QFrame::NoFrame);
    // Room for Panel3 to grow: it starts at 158 and is 14 px wider than the zoom list, so the list
    // can reach 543 - 158 - 14 = 371 px before the panel is cut off.
    Panel4->setFixedSize(543, 50);
    ToolBar1->addWidget(Panel4);

    Panel2 = panel(Panel4, QStringLiteral("Panel2"), QFrame::Sunken, QFrame::StyledPanel);
    Panel2->setGeometry(0, 0, 155, 49);
    Label2 = navyLabel(Panel2, QStringLiteral("Label2"), QStringLiteral("Paginação"), 53, 2);
    SpeedButton3 = speedButton(Panel2, QStringLiteral("SpeedButton3"), QStringLiteral("Primeira página"),
                               QStyle::SP_MediaSkipBackward);
    SpeedButton3->setGeometry(7, 20, 25, 25);
    SpeedButton4 = speedButton(Panel2, QStringLiteral("SpeedButton4"), QStringLiteral("Página anterior"),
                               QStyle::SP_MediaSeekBackward);
    SpeedButton4->setGeometry(34, 20, 25, 25);
    NumEdit1 = new TNumEdit(Panel2);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setGeometry(61, 19, 34, 24);
    NumEdit1->setToolTip(QStringLiteral("Ir para a página ..."));
    NumEdit1->setAlignment(Qt::AlignHCenter);
    // Page numbers are whole, and with no decimal places the field refuses a typed separator.
    NumEdit1->setDecimals(0);
    NumEdit1->setShowSeparator(true);
    NumEdit1->setValue(1);
    QFont fieldFont(QStringLiteral("MS Sans Serif"));
    fieldFont.setPixelSize(13);
    fieldFont.setBold(true);
    NumEdit1->setFont(fieldFont);
    SpeedButton5 = speedButton(Panel2, QStringLiteral("SpeedButton5"), QStringLiteral("Próxima página"),
                               QStyle::SP_MediaSeekForward);
    SpeedButton5->setGeometry(98, 20, 25, 25);
    SpeedButton6 = speedButton(Panel2, QStringLiteral("SpeedButton6"), QStringLiteral("Última página"),
                               QStyle::SP_MediaSkipForward);
    SpeedButton6->setGeometry(125, 20, 25, 25);

    Panel3 = panel(Panel4, QStringLiteral("Panel3"), QFrame::Sunken, QFrame::StyledPanel);
    Panel3->setGeometry(158, 0, 138, 49);
    Label3 = navyLabel(Panel3, QStringLiteral("Label3"), QStringLiteral("Zoom"), 51, 3);
    AdrockComboBox1 = new QComboBox(Panel3);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    AdrockComboBox1->setToolTip(QStringLiteral("Zoom"));
    AdrockComboBox1->setEditable(false);  // pick only, no typing
    for (const ZoomItem &item : kZoomTable)
        AdrockComboBox1->addItem(QString::fromUtf8(item.text));
    // 124 px as designed, wider (with its panel) where the installed fonts
    // need more to show the longest items whole ("Largura da Página").
    const QSize zoomSize = AdrockComboBox1->sizeHint();
    // A hint of 110 px gives the list 124 and the panel 138; a hint of 150 gives 150 and 164. The
    // extra 14 px are the 7 px margins on both sides.
    const int zoomWidth = std::max(124, zoomSize.width());
    AdrockComboBox1->setGeometry(7, 21, zoomWidth, zoomSize.height());
    Panel3->resize(zoomWidth + 14, Panel3->height());
    setTabOrder(NumEdit1, AdrockComboBox1);

    // The page display, all the space between tool strip and status strip.
    ppViewer1 = new report::Viewer(this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    ppViewer1->setDeadSpace(30);
    ppViewer1->setZoomSetting(report::Viewer::ZoomSetting::PageWidth);

    Panel1 = panel(this, QStringLiteral("Panel1"), QFrame::Plain, QFrame::NoFrame);
    Panel1->setFixedHeight(15);
    L_Status = new QLabel(QStringLiteral("..."), Panel1);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    QFont statusFont = L_Status->font();
    statusFont.setBold(true);
    L_Status->setFont(statusFont);
    QPalette statusPal = L_Status->palette();
    statusPal.setColor(QPalette::WindowText, Qt::black);
    L_Status->setPalette(statusPal);
    L_Status->move(11, 2);
    L_Status->resize(900, 13);

    layout->addWidget(ToolBar1);
    layout->addWidget(ppViewer1, 1);
    layout->addWidget(Panel1);

    // The window's pop-up menu; its shortcuts work whichever control has the focus.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto menuItem = [this](const QString &name, const QString &caption, const QKeySequence &shortcut) {
        auto *a = new QAction(caption, this);
        a->setObjectName(name);
        a->setShortcut(shortcut);
        a->setShortcutContext(Qt::WindowShortcut);
        PopupMenu1->addAction(a);
        // The window must hold the action as well as the menu: a closed pop-up menu alone would
        // not make the shortcut work.
        addAction(a);
        return a;
    };
    Imprime1 = menuItem(QStringLiteral("Imprime1"), QStringLiteral("Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    PopupMenu1->addSeparator();  // N1
    Irparapgina1 = menuItem(QStringLiteral("Irparapgina1"), QStringLiteral("Ir para página ..."),
                            QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = menuItem(QStringLiteral("Zoom1"), QStringLiteral("Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    PopupMenu1->addSeparator();  // N3
    Sair1 = menuItem(QStringLiteral("Sair1"), QStringLiteral("Sair"), QKeySequence(Qt::Key_Escape));
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives the position in this window's coordinates, while popup expects screen
    // coordinates.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(mapToGlobal(pos)); });

    // Events and their handlers.
    connect(B_Sair, &QToolButton::clicked, this, [this] { run(&TCF_Preview7::B_SairClick); });
    connect(B_Imprime, &QToolButton::clicked, this, [this] { run(&TCF_Preview7::B_ImprimeClick); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { run(&TCF_Preview7::SpeedButton3Click); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { run(&TCF_Preview7::SpeedButton4Click); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { run(&TCF_Preview7::SpeedButton5Click); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { run(&TCF_Preview7::SpeedButton6Click); });
    connect(NumEdit1, &TNumEdit::enter, this, [this] { run(&TCF_Preview7::NumEdit1Enter); });
    connect(NumEdit1, &TNumEdit::exit, this, [this] { run(&TCF_Preview7::NumEdit1Exit); });
    // The key and its modifiers have to travel along, and run takes only handlers without
    // parameters, so this one calls the dispatcher itself.
    connect(NumEdit1, &TNumEdit::keyDown, this, [this](int key, Qt::KeyboardModifiers mods) {
        ui::dispatch(this, [this, key, mods] { NumEdit1KeyDown(key, mods); });
    });
    // Only a choice by the user raises the change, never a selection in code.
    connect(AdrockComboBox1, &QComboBox::activated, this, [this] { run(&TCF_Preview7::AdrockComboBox1Change); });
    connect(ppViewer1, &report::Viewer::pageChanged, this, [this] { run(&TCF_Preview7::ppViewer1PageChange); });
    connect(ppViewer1, &report::Viewer::statusChanged, this, [this] { run(&TCF_Preview7::ppViewer1StatusChange); });
    connect(Imprime1, &QAction::triggered, this, [this] { run(&TCF_Preview7::Imprime1Click); });
    connect(Irparapgina1, &QAction::triggered, this, [this] { run(&TCF_Preview7::Irparapgina1Click); });
    connect(Zoom1, &QAction::triggered, this, [this] { run(&TCF_Preview7::Zoom1Click); });
    connect(Sair1, &QAction::triggered, this, [this] { run(&TCF_Preview7::Sair1Click); });
}

// The handlers without parameters that signals raise, and FormShow, go through here, so a new one
// should be connected the same way rather than called straight from the signal.
void TCF_Preview7::run(void (TCF_Preview7::*handler)())
{
    ui::dispatch(this, [this, handler] { (this->*handler)(); });
}

// A QPointer turns null by itself when its window is destroyed, so a reader can test it instead of
// meeting a dangling pointer.
QPointer<TCF_Preview7> CF_Preview7;

// Returns only after the window has closed. Rendering happens inside exec, when the page field is
// entered, so Report must stay valid until this call returns.
void TCF_Preview7::Execute(report::Report *Report)
{
    // Cleared when the run ends, also on failure; a preview run from inside
    // this one hands the reference back when it ends.
    const QPointer<TCF_Preview7> outer = CF_Preview7;
    CF_Preview7 = this;
    struct Restore {
        QPointer<TCF_Preview7> outer;
        // With preview B run from inside A, the end of B puts A back, and the end of A puts back
        // the null from before. Should A be destroyed meanwhile, its QPointer yields null here.
        ~Restore() { CF_Preview7 = outer; }
    } restore{outer};
    ppViewer1->setReport(Report);
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

void TCF_Preview7::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as restoring a minimised window.
    // Running FormShow then would clear Executed and make the next entry into the page field print
    // the report again.
    if (!event->spontaneous())
        run(&TCF_Preview7::FormShow);
}

void TCF_Preview7::FormShow()
{
    Executed = false;
    const QSignalBlocker quiet(AdrockComboBox1);
    AdrockComboBox1->setCurrentIndex(0);
}

// Executed is set only after printToDevices returns, so if that throws, the next entry into the
// field tries again. Later entries during the same showing do nothing.
void TCF_Preview7::NumEdit1Enter()
{
    if (Executed)
        return;
    ppViewer1->printToDevices();
    Executed = true;
}

// Runs when the field is left and also on Enter, where the focus stays in the field.
void TCF_Preview7::NumEdit1Exit()
{
    // The value as the module writes numbers, then that text as an integer.
    QLocale locale;
    // With grouping, page 1234 would become "1.234" in a Brazilian locale, and toInt would refuse
    // it.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString text = locale.toString(NumEdit1->value(), 'g', 15);
    bool ok = false;
    const int page = text.toInt(&ok);
    // Reached, for example, by 3000000000, which is written without an exponent but does not fit
    // an int. The viewer then stays on its page.
    if (!ok)
        throw std::runtime_error(
            QStringLiteral("'%1' não é um valor inteiro válido").arg(text).toStdString());
    ppViewer1->gotoPage(page);
}

// Scrolls and turns pages from the keyboard while the focus is in the page field. The signal comes
// before the edit handles the key, and nothing here stops the edit from handling it afterwards.
void TCF_Preview7::NumEdit1KeyDown(int Key, Qt::KeyboardModifiers Shift)
{
    report::Viewer *v = ppViewer1;
    // Keypad keys carry a modifier bit of their own, which is masked out so that Ctrl with the
    // keypad's Home or End counts too. Ctrl+Shift+End does not match and only scrolls.
    const bool exactlyCtrl = (Shift & ~Qt::KeypadModifier) == Qt::ControlModifier;
    // The position at which the page's end meets the lower edge: a range of 1000 with a client
    // height of 400 gives 600. It is worked out at each call because a page change can alter the
    // range.
    auto bottom = [v] { return v->verticalRange() - v->clientHeight(); };
    switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        NumEdit1Exit();
        break;
    case Qt::Key_PageUp:
        if (v->verticalPosition() == 0) {
            v->priorPage();
            // Must follow priorPage, so that bottom() measures the page just reached; reading
            // upwards then goes on from its end.
            v->setVerticalPosition(bottom());
        } else {
            v->setVerticalPosition(v->verticalPosition() - 10 * v->verticalIncrement());
        }
        break;
    case Qt::Key_PageDown:
        // The page turns only when the view rests exactly at the bottom. With bottom at 600, a
        // position of 590 scrolls first, and the next page opens at its top.
        if (v->verticalPosition() == bottom()) {
            v->nextPage();
            v->setVerticalPosition(0);
        } else {
            v->setVerticalPosition(v->verticalPosition() + 10 * v->verticalIncrement());
        }
        break;
    case Qt::Key_End:
        if (exactlyCtrl)
            v->lastPage();
        else
            v->setVerticalPosition(bottom());
        break;
    case Qt::Key_Home:
        if (exactlyCtrl)
            v->firstPage();
        else
            v->setVerticalPosition(0);
        break;
    case Qt::Key_Left:
        v->setHorizontalPosition(v->horizontalPosition() - v->horizontalIncrement());
        break;
    case Qt::Key_Up:
        v->setVerticalPosition(v->verticalPosition() - v->verticalIncrement());
        break;
    case Qt::Key_Right:
        v->setHorizontalPosition(v->horizontalPosition() + v->horizontalIncrement());
        break;
    case Qt::Key_Down:
        v->setVerticalPosition(v->verticalPosition() + v->verticalIncrement());
        break;
    default:
        break;
    }
}

// Writing the number does not send the viewer anywhere, since only leaving the field or pressing
// Enter calls gotoPage; the two therefore do not chase each other.
void TCF_Preview7::ppViewer1PageChange()
{
    NumEdit1->setValue(ppViewer1->absolutePageNo());
}

void TCF_Preview7::ppViewer1StatusChange()
{
    L_Status->setText(ppViewer1->status());
}

// Finds the row by its text and applies either its percentage or its fitting mode: "75%" calls
// setZoomPercentage(75), "Página Inteira" calls setZoomSetting(WholePage).
void TCF_Preview7::AdrockComboBox1Change()
{
    const QString text = AdrockComboBox1->currentText();
    for (const ZoomItem &item : kZoomTable) {
        if (text == QString::fromUtf8(item.text)) {
            if (item.setting == report::Viewer::ZoomSetting::Percentage)
                ppViewer1->setZoomPercentage(item.percent);
            else
                ppViewer1->setZoomSetting(item.setting);
            break;
        }
    }
    // Hands the keyboard back to the page field, so the arrow keys scroll the report instead of
    // changing the zoom choice.
    NumEdit1->setFocus(Qt::OtherFocusReason);
}

void TCF_Preview7::SpeedButton3Click() { ppViewer1->firstPage(); }
void TCF_Preview7::SpeedButton4Click() { ppViewer1->priorPage(); }
void TCF_Preview7::SpeedButton5Click() { ppViewer1->nextPage(); }
void TCF_Preview7::SpeedButton6Click() { ppViewer1->lastPage(); }
void TCF_Preview7::B_ImprimeClick() { ppViewer1->print(); }
// Closing the dialog ends the exec call in Execute, which then restores CF_Preview7.
void TCF_Preview7::B_SairClick() { close(); }
// Goes through the button rather than its handler, so a disabled button blocks the menu item and
// its shortcut too.
void TCF_Preview7::Imprime1Click() { B_Imprime->click(); }
// Entering the field this way also renders the report if that has not happened since the window
// was shown.
void TCF_Preview7::Irparapgina1Click() { NumEdit1->setFocus(Qt::ShortcutFocusReason); }
void TCF_Preview7::Zoom1Click() { AdrockComboBox1->setFocus(Qt::ShortcutFocusReason); }
void TCF_Preview7::Sair1Click() { B_Sair->click(); }
void TCF_Preview7::SpeedButton1Click() { B_ImprimeClick(); }
void TCF_Preview7::SpeedButton2Click() { B_SairClick(); }
