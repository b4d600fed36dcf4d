#pragma once
// CF_Preview7: the preview window. Shows a prepared report page by page in
// the engine's viewer, with page navigation, a page field, a zoom list,
// printing and a status line. The caller sets the report's device to the
// screen, calls Execute (modal, maximised) and releases the window.
#include <QDialog>
#include <QPointer>

class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QAction;
class QToolBar;
class QToolButton;
class TNumEdit;

namespace report {
class Report;
class Viewer;
}

class TCF_Preview7 : public QDialog {
    Q_OBJECT
public:
    explicit TCF_Preview7(QWidget *parent = nullptr);
    ~TCF_Preview7() override;

    // Binds the report to the viewer and shows the window modally; the
    // report is rendered when the page field is first entered. CF_Preview7
    // points to this window while it runs.
    void Execute(report::Report *Report);

    // Handlers, as the form description binds them.
    void FormShow();
    void NumEdit1Enter();
    void NumEdit1Exit();
    void NumEdit1KeyDown(int Key, Qt::KeyboardModifiers Shift);
    void ppViewer1PageChange();
    void ppViewer1StatusChange();
    void AdrockComboBox1Change();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void B_ImprimeClick();
    void B_SairClick();
    void Imprime1Click();
    void Irparapgina1Click();
    void Zoom1Click();
    void Sair1Click();
    // Bound by no component: print and close like the tool-strip buttons.
    void SpeedButton1Click();
    void SpeedButton2Click();

    bool executed() const { return Executed; }

    // Components.
    QToolBar *ToolBar1 = nullptr;
    QToolButton *B_Sair = nullptr;
    QToolButton *B_Imprime = nullptr;
    QFrame *Panel4 = nullptr;
    QFrame *Panel2 = nullptr;
    QLabel *Label2 = nullptr;
    QToolButton *SpeedButton3 = nullptr;
    QToolButton *SpeedButton4 = nullptr;
    TNumEdit *NumEdit1 = nullptr;
    QToolButton *SpeedButton5 = nullptr;
    QToolButton *SpeedButton6 = nullptr;
    QFrame *Panel3 = nullptr;
    QLabel *Label3 = nullptr;
    QComboBox *AdrockComboBox1 = nullptr;
    report::Viewer *ppViewer1 = nullptr;
    QFrame *Panel1 = nullptr;
    QLabel *L_Status = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Imprime1 = nullptr;
    QAction *Irparapgina1 = nullptr;
    QAction *Zoom1 = nullptr;
    QAction *Sair1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createComponents();
    // Runs a handler through the platform's dispatcher.
    void run(void (TCF_Preview7::*handler)());

    bool Executed = false;
};

// The module-wide reference to the preview window: the one whose Execute is
// running, none between runs.
extern QPointer<TCF_Preview7> CF_Preview7;
