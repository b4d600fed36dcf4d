/*
 * Shows a data set in a grid and gives a dialog its white tool strip and its own handling of typed
 * keys. The dialog is the event filter of its child widgets, so a key press reaches eventFilter
 * before the focused control. There it becomes a character for FormKeyPress, whose answer decides
 * whether the control gets the original event, a changed one or none. The strip has fixed
 * coordinates, and its widgets must exist before setClientSize is called.
 */
#include "framework/C_Global_Form7.h"

#include "platform/dataset/DataSetModel.h"

#include <QApplication>
#include <QChildEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace {

// A lowered line along the bottom edge: shadow, then highlight.
class BottomLineBevel : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // In layoutToolStrip the bevel is 3 high and starts at row 34, so y is 1 and the lines
        // fall on strip rows 35 and 36, just below ToolBar1, which covers rows 5 to 34.
        const int y = height() - 2;
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(0, y, width() - 1, y);
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(0, y + 1, width() - 1, y + 1);
    }
};

QFrame *whitePanel(QWidget *parent, const char *name)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameShape(QFrame::NoFrame);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, Qt::white);
    panel->setPalette(pal);
    panel->setFocusPolicy(Qt::NoFocus);
    return panel;
}

}  // namespace

// ---------------------------------------------------------------- TDBGrid

TDBGrid::TDBGrid(QWidget *parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void TDBGrid::setDataSet(dataset::ClientDataSet *ds)
{
    // The view gets the new model before the old one is deleted, so it never points at a freed
    // model. A null data set leaves the grid without a model, and fieldCount then gives 0.
    auto *old = m_model;
    m_model = ds ? new dataset::DataSetModel(ds, this) : nullptr;
    setModel(m_model);
    delete old;
}

int TDBGrid::fieldCount() const
{
    return model() ? model()->columnCount() : 0;
}

int TDBGrid::selectedColumn() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.column() : m_selectedColumn;
}

void TDBGrid::setSelectedColumn(int column)
{
    // Stored before the row check, so a column chosen in an empty grid is still what
    // selectedColumn returns. With rows, the current row is kept, or row 0 is taken if no cell is
    // current.
    m_selectedColumn = column;
    if (!model() || model()->rowCount() == 0)
        return;
    const int row = currentIndex().isValid() ? currentIndex().row() : 0;
    setCurrentIndex(model()->index(row, column));
}

// ------------------------------------------------------- TCF_Global_Form7

TCF_Global_Form7::TCF_Global_Form7(QWidget *parent) : QDialog(parent)
{
    // Key preview: every key of the window's own controls, those created later
    // included, passes FormKeyPress first. Only this window is watched, never
    // the rest of the application (a host's own windows above all).
    watchForKeys(this);
    setObjectName(QStringLiteral("CF_Global_Form7"));
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);

    Panel_ToolBar = whitePanel(this, "Panel_ToolBar");
    Bevel_Panel = new BottomLineBevel(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Panel_TopToolBar = whitePanel(Panel_ToolBar, "Panel_TopToolBar");
    ToolBar1 = whitePanel(Panel_ToolBar, "ToolBar1");
    Template_Separator1 = new QWidget(ToolBar1);
    Template_Separator1->setObjectName(QStringLiteral("Template_Separator1"));
    Template_Separator1->setFocusPolicy(Qt::NoFocus);
    Panel_Separator_1 = whitePanel(ToolBar1, "Panel_Separator_1");

    setClientSize(615, 335);
}

void TCF_Global_Form7::watchForKeys(QWidget *widget)
{
    widget->installEventFilter(this);  // at most once per object, however often asked
    for (QWidget *child : widget->findChildren<QWidget *>())
        child->installEventFilter(this);
}

void TCF_Global_Form7::setClientSize(int width, int height)
{
    setFixedSize(width, height);
    // A hidden window gets its resize event only when it is shown, so the strip is laid out here
    // at once.
    layoutToolStrip();
}

void TCF_Global_Form7::layoutToolStrip()
{
    const int w = width();
    Panel_ToolBar->setGeometry(0, 0, w, 37);
    Bevel_Panel->setGeometry(0, 34, w, 3);
    Panel_TopToolBar->setGeometry(0, 0, w, 5);
    ToolBar1->setGeometry(0, 5, w, 30);
    Template_Separator1->setGeometry(0, 2, 4, 26);
    Panel_Separator_1->setGeometry(4, 2, 1, 26);
}

void TCF_Global_Form7::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    layoutToolStrip();
}

void TCF_Global_Form7::showEvent(QShowEvent *event)
{
    // Only the first show centres, so a window hidden and shown again stays where the user put it.
    // The move comes before QDialog::showEvent, which places only a dialog that has not been moved
    // yet.
    if (!m_centred) {
        m_centred = true;
        QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
        if (s) {
            QRect r = frameGeometry();
            r.moveCenter(s->availableGeometry().center());
            move(r.topLeft());
        }
    }
    QDialog::showEvent(event);
}

void TCF_Global_Form7::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TCF_Global_Form7::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ChildAdded) {
        // A control created (or moved in) later is watched from its first event.
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child->isWidgetType())
            watchForKeys(static_cast<QWidget *>(child));
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QDialog::eventFilter(watched, event);
    auto *target = static_cast<QWidget *>(watched);
    // Only the first delivery, to the focused control of this window; a key
    // the control ignores and that travels on to its parents is not seen twice.
    QWidget *focused = QApplication::focusWidget();
    // Child dialogs and menus carry the filter too, but each is its own window() and drops out
    // here. With nothing focused, the window itself counts as the target.
    if (target->window() != this || target != (focused ? focused : this))
        return QDialog::eventFilter(watched, event);

    auto *ke = static_cast<QKeyEvent *>(event);
    // Shift and the keypad flag are masked out so that Shift+A arrives as 'A' and the keypad's
    // Enter as 13. With Ctrl or Alt held, the key skips FormKeyPress.
    const auto mods = ke->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    QChar key;
    if ((ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) && mods == Qt::NoModifier)
        key = QChar(13);
    else if (!ke->text().isEmpty() && mods == Qt::NoModifier && ke->text().at(0).isPrint())
        key = ke->text().at(0);
    else
        return QDialog::eventFilter(watched, event);

    const QChar typed = key;
    FormKeyPress(this, key);
    if (key == typed)
        return false;
    if (key.isNull())
        return true;  // the control never sees it
    // The resent event passes through this filter again, so FormKeyPress also sees a printable
    // replacement and has to leave it alone: an override that turns ',' into '.' gets ',' first,
    // then '.', and the control receives '.'.
    QKeyEvent changed(QEvent::KeyPress, ke->key(), ke->modifiers(), QString(key));
    QCoreApplication::sendEvent(target, &changed);
    return true;
}

void TCF_Global_Form7::FormKeyPress(QObject *Sender, QChar &Key)
{
    if (Key != QChar(13))
        return;
    QWidget *active = QApplication::focusWidget();
    if (auto *grid = qobject_cast<TDBGrid *>(active); grid && grid->window() == this) {
        // The grid keeps the Enter as well; only its column moves, wrapping to 0.
        const int col = grid->selectedColumn();
        // With 4 fields, column 2 goes to 3 and column 3 to 0. Without fields the limit is -1, so
        // the column becomes 0.
        grid->setSelectedColumn(col < grid->fieldCount() - 1 ? col + 1 : 0);
        return;
    }
    // The cleared key makes eventFilter swallow the Enter; otherwise the control being left would
    // receive it as well.
    Key = QChar();
    // Forward in tab order over focusable tab stops, wrapping to the first.
    focusNextChild();
}

void TCF_Global_Form7::SetFlagField(dataset::ClientDataSet &DataSet, const QStringList &Field,
                                    dataset::ProviderFlags Flags)
{
    for (const QString &name : Field) {
        dataset::DataField &field = DataSet.fieldByName(name);
        field.setProviderFlags(Flags);
        field.setRequired(false);
    }
}

void TCF_Global_Form7::SetFlagKey(dataset::ClientDataSet &DataSet, const QStringList &Keys)
{
    // With Keys A and B, field A first gets all three flags, then loses InWhere on the mismatch
    // with B and ends as {InUpdate, InKey}; field B ends with all three. An empty Keys changes
    // nothing, and a mismatch leaves an InKey set earlier in place.
    for (int i = 0; i < DataSet.fieldCount(); ++i) {
        dataset::DataField &field = DataSet.field(i);
        for (const QString &key : Keys) {
            if (field.name() == key)
                field.setProviderFlags(dataset::pfInUpdate | dataset::pfInWhere | dataset::pfInKey);
            else
                field.setProviderFlags(field.providerFlags() & ~dataset::ProviderFlags(dataset::pfInWhere));
        }
    }
}
