#pragma once
// CF_Print_Form7: the frame of report-parameter windows. Adds the commands
// "Visualiza", "Imprime" and "Sair" to the inherited tool strip, a print
// dialog, a pop-up menu with the same commands, and the command guard: while
// a visualise or print command runs, a second one is refused silently.
//
// Binding: every button carries an OnClick handler, set by the form
// descriptions (this class's constructor, then the descendant's, which may
// rebind). FormCreate wraps whatever each command button carries at that time
// in the guard. It runs once, after the whole window is built: from a zero
// timer posted by the constructor, or earlier at the first show or the first
// command click, whichever comes first. A handler bound after that bypasses
// the guard.
#include "framework/C_Global_Form7.h"

#include <QToolButton>
#include <functional>

class QAction;
class QMenu;
class QPrintDialog;

namespace report { class Report; }

// A flat tool-strip button with a caption under an (empty) picture area. Its
// access key clicks it at once. Clicks run its OnClick through the window's
// handler dispatcher, with the button as sender.
class TSpeedButton : public QToolButton {
    Q_OBJECT
public:
    using ClickHandler = std::function<void(QObject *Sender)>;

    explicit TSpeedButton(QWidget *parent = nullptr);

    ClickHandler OnClick;
    // Runs before OnClick is read (the frame's FormCreate uses it).
    std::function<void()> BeforeClick;

protected:
    bool event(QEvent *e) override;

private:
    void runOnClick();
};

class TCF_Print_Form7 : public TCF_Global_Form7 {
    Q_OBJECT
public:
    explicit TCF_Print_Form7(QWidget *parent = nullptr);

    // Published handlers; a descendant's override takes the frame's place.
    virtual void FormCreate(QObject *Sender);
    virtual void B_VisualizaClick(QObject *Sender);
    virtual void B_ImprimeClick(QObject *Sender);
    virtual void B_SairClick(QObject *Sender);
    virtual void Visualiza1Click(QObject *Sender);
    virtual void Imprime1Click(QObject *Sender);
    virtual void Sair1Click(QObject *Sender);
    virtual void B_ConfiguraClick(QObject *Sender);
    virtual void ToolButton6Click(QObject *Sender);
    // Shows a report prepared for screen output in a new preview window and
    // returns when the user closes it.
    virtual void Preview(QObject *Sender, report::Report *Report);

    // True exactly while a guarded command runs.
    bool commandRunning() const { return BotaoClicado; }

    TSpeedButton *B_Visualiza = nullptr;
    TSpeedButton *B_Imprime = nullptr;
    QFrame *Template_Separator2 = nullptr;
    TSpeedButton *B_Sair = nullptr;
    QPrintDialog *PrintDialog1 = nullptr;
    QMenu *Print_PopupMenu = nullptr;
    QAction *Visualiza1 = nullptr;
    QAction *Imprime1 = nullptr;
    QAction *N2 = nullptr;
    QAction *Sair1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    TSpeedButton *commandButton(const char *name, const QString &caption, const QString &hint, int left);
    QAction *menuItem(const char *name, const QString &caption, const QKeySequence &shortcut,
                      void (TCF_Print_Form7::*handler)(QObject *));
    void ensureCreated();
    void ExecutaVisualizaFilho(QObject *Sender);
    void ExecutaImprimeFilho(QObject *Sender);
    void runGuarded(const TSpeedButton::ClickHandler &handler, QObject *Sender);

    bool BotaoClicado = false;
    bool m_created = false;
    TSpeedButton::ClickHandler EventoVisualizaFilho;
    TSpeedButton::ClickHandler EventoImprimeFilho;
};
