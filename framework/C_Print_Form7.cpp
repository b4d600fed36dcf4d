/*
 * Runs the commands of a report window, whether they come from the tool strip or the menu. A menu
 * action by default only clicks the matching button, so both ways meet in
 * TSpeedButton::runOnClick, which calls the button's current OnClick. For the visualise and print
 * buttons FormCreate replaces that handler with one that goes through runGuarded, which holds
 * BotaoClicado while the saved handler runs. The close button stays outside this guard.
 */
#include "framework/C_Print_Form7.h"

#include "platform/ui/Dispatch.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPrintDialog>
#include <QShortcutEvent>
#include <QTimer>

#include "framework/U_Preview7.h"

#include <memory>

// ----------------------------------------------------------- TSpeedButton

TSpeedButton::TSpeedButton(QWidget *parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Tool-strip buttons never take the focus (Enter and Tab skip them).
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QToolButton::clicked, this, [this] { runOnClick(); });
}

bool TSpeedButton::event(QEvent *e)
{
    // The access key clicks at once, not after a pressed-look delay.
    if (e->type() == QEvent::Shortcut && !static_cast<QShortcutEvent *>(e)->isAmbiguous()) {
        if (isEnabled())
            click();
        return true;
    }
    return QToolButton::event(e);
}

void TSpeedButton::runOnClick()
{
    // BeforeClick has to come before OnClick is read: it may run FormCreate, which swaps OnClick,
    // and a handler read earlier would run the first click unguarded.
    ui::dispatch(this, [this] {
        if (BeforeClick)
            BeforeClick();
        // A copy: the handler may rebind the button while it runs.
        const ClickHandler handler = OnClick;
        if (handler)
            handler(this);
    });
}

// -------------------------------------------------------- TCF_Print_Form7

TCF_Print_Form7::TCF_Print_Form7(QWidget *parent) : TCF_Global_Form7(parent)
{
    setObjectName(QStringLiteral("CF_Print_Form7"));
    setWindowTitle(QStringLiteral("Relatorio"));
    // Only the close box: no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setClientSize(481, 199);

    // Buttons are 65 wide, so the strip fills without gaps: 5 to 69, 70 to 134, the separator from
    // 135 to 142, then B_Sair from 143.
    B_Visualiza = commandButton("B_Visualiza", QStringLiteral("&Visualiza"),
                                QStringLiteral("Exibir o relatório em vídeo"), 5);
    B_Imprime = commandButton("B_Imprime", QStringLiteral("&Imprime"),
                              QStringLiteral("Imprimir o relatório"), 70);
    Template_Separator2 = new QFrame(ToolBar1);
    Template_Separator2->setObjectName(QStringLiteral("Template_Separator2"));
    Template_Separator2->setFrameShape(QFrame::VLine);
    Template_Separator2->setFrameShadow(QFrame::Sunken);
    Template_Separator2->setGeometry(135, 2, 8, 26);
    B_Sair = commandButton("B_Sair", QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"), 143);

    PrintDialog1 = new QPrintDialog(this);
    PrintDialog1->setObjectName(QStringLiteral("PrintDialog1"));
    PrintDialog1->setOption(QAbstractPrintDialog::PrintPageRange, true);

    // Attached to no control: it opens on no right-click and its shortcuts
    // stay inert until a descendant attaches it.
    Print_PopupMenu = new QMenu(this);
    Print_PopupMenu->setObjectName(QStringLiteral("Print_PopupMenu"));
    Visualiza1 = menuItem("Visualiza1", QStringLiteral("&Visualiza"), QKeySequence(Qt::CTRL | Qt::Key_I),
                          &TCF_Print_Form7::Visualiza1Click);
    Imprime1 = menuItem("Imprime1", QStringLiteral("&Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P),
                        &TCF_Print_Form7::Imprime1Click);
    N2 = Print_PopupMenu->addSeparator();
    N2->setObjectName(QStringLiteral("N2"));
    Sair1 = menuItem("Sair1", QStringLiteral("&Sair"), QKeySequence(Qt::CTRL | Qt::Key_F4),
                     &TCF_Print_Form7::Sair1Click);

    // The frame's bindings; a descendant's override of a handler is what runs.
    B_Visualiza->OnClick = [this](QObject *s) { B_VisualizaClick(s); };
    B_Imprime->OnClick = [this](QObject *s) { B_ImprimeClick(s); };
    B_Sair->OnClick = [this](QObject *s) { B_SairClick(s); };

    // FormCreate once the descendant's constructor has finished as well.
    B_Visualiza->BeforeClick = [this] { ensureCreated(); };
    B_Imprime->BeforeClick = [this] { ensureCreated(); };
    // With this as context object, the timer's call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] { ensureCreated(); });
}

TSpeedButton *TCF_Print_Form7::commandButton(const char *name, const QString &caption,
                                             const QString &hint, int left)
{
    auto *b = new TSpeedButton(ToolBar1);
    b->setObjectName(QLatin1String(name));
    b->setText(caption);
    b->setToolTip(hint);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    f.setBold(true);
    b->setFont(f);
    QPalette pal = b->palette();
    pal.setColor(QPalette::ButtonText, QColor(0, 0, 128));  // navy
    b->setPalette(pal);
    b->setGeometry(left, 2, 65, 26);
    return b;
}

QAction *TCF_Print_Form7::menuItem(const char *name, const QString &caption,
                                   const QKeySequence &shortcut,
                                   void (TCF_Print_Form7::*handler)(QObject *))
{
    QAction *a = Print_PopupMenu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    a->setShortcut(shortcut);
    // The handler points to a virtual method, so the call reaches a descendant's override; the
    // action itself is passed as Sender.
    connect(a, &QAction::triggered, this, [this, a, handler] {
        ui::dispatch(this, [this, a, handler] { (this->*handler)(a); });
    });
    return a;
}

void TCF_Print_Form7::showEvent(QShowEvent *event)
{
    // Runs before the base handler centres the window, so a size set in FormCreate counts.
    ensureCreated();
    TCF_Global_Form7::showEvent(event);
}

void TCF_Print_Form7::ensureCreated()
{
    if (m_created)
        return;
    // Set before the call because FormCreate processes events, and the constructor's timer may
    // fire in there and come back here. A second FormCreate would save the wrapper as its own
    // inner handler, and a click would then be refused by the flag it had just set.
    m_created = true;
    FormCreate(this);
}

// An override has to call this version as well, or the two buttons keep their unguarded handlers.
void TCF_Print_Form7::FormCreate(QObject *Sender)
{
    QCoreApplication::processEvents();
    EventoVisualizaFilho = B_Visualiza->OnClick;
    EventoImprimeFilho = B_Imprime->OnClick;
    B_Visualiza->OnClick = [this](QObject *s) { ExecutaVisualizaFilho(s); };
    B_Imprime->OnClick = [this](QObject *s) { ExecutaImprimeFilho(s); };
    BotaoClicado = false;
}

void TCF_Print_Form7::ExecutaVisualizaFilho(QObject *Sender) { runGuarded(EventoVisualizaFilho, Sender); }

void TCF_Print_Form7::ExecutaImprimeFilho(QObject *Sender) { runGuarded(EventoImprimeFilho, Sender); }

// The tool buttons take no focus, so a click leaves the edited field focused; clearing it here
// lets the field's focus-out code run before the handler does. This happens even for a command
// that is then refused.
void TCF_Print_Form7::runGuarded(const TSpeedButton::ClickHandler &handler, QObject *Sender)
{
    // No active control: the focused field's exit processing runs first.
    if (QWidget *active = focusWidget())
        active->clearFocus();
    // One flag for both commands; a second one is refused without a word.
    if (BotaoClicado)
        throw ui::EAbort();
    // The refusal above throws before release exists, so a second click cannot reset the flag of
    // the command still running. Release clears it on return and on an exception alike.
    BotaoClicado = true;
    struct Release {
        bool &flag;
        ~Release() { flag = false; }
    } release{BotaoClicado};
    if (handler)
        handler(Sender);
}

// Without an override or a rebound OnClick, the command passes the guard and does nothing.
void TCF_Print_Form7::B_VisualizaClick(QObject *) {}

void TCF_Print_Form7::B_ImprimeClick(QObject *) {}

void TCF_Print_Form7::B_SairClick(QObject *) { close(); }

// click() does nothing on a disabled button, so disabling the button also blocks its menu item.
void TCF_Print_Form7::Visualiza1Click(QObject *) { B_Visualiza->click(); }

void TCF_Print_Form7::Imprime1Click(QObject *) { B_Imprime->click(); }

void TCF_Print_Form7::Sair1Click(QObject *) { B_Sair->click(); }

void TCF_Print_Form7::B_ConfiguraClick(QObject *)
{
    // Printer choice and set-up; the result is not used.
    PrintDialog1->exec();
}

void TCF_Print_Form7::ToolButton6Click(QObject *) { close(); }

// The preview has no parent, so the unique_ptr alone owns it; Report is only passed on. Called
// from a guarded handler, this keeps BotaoClicado set until the preview is closed.
void TCF_Print_Form7::Preview(QObject *, report::Report *Report)
{
    struct Release {
        void operator()(TCF_Preview7 *w) const { w->deleteLater(); }
    };
    // Released once the events under way are handled, also on failure.
    std::unique_ptr<TCF_Preview7, Release> preview(new TCF_Preview7(nullptr));
    preview->Execute(Report);
}
