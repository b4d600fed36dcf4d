/*
 * Shows a Document one page at a time in a scroll area, with a list of thumbnails beside it.
 * setDocument() is where pages come in, from a report, an archive or a caller; it resets the
 * thumbnails, the rendered image and the current index together. Painting works by pull:
 * showPage() records the index and requests an update, then PageView's paint event fetches
 * currentPageImage(), which renders if the page or scale differs from the kept image. The scale
 * can depend on the viewport size, so zoom, dead space and resizing all pass through
 * updateScrollBars().
 */
#include "platform/report/Viewer.h"

#include "platform/report/Archive.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"
#include "platform/report/Units.h"

#include <QAbstractListModel>
#include <QHBoxLayout>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>

namespace report {

namespace {
constexpr int kThumbWidth = 96;
constexpr int kScrollStep = 20;
const QColor kBackground(160, 160, 160);  // the ground around the page
}  // namespace

// Thumbnails of the pages, each rendered the first time the list asks for it.
class ThumbnailModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void setDocument(std::shared_ptr<const Document> doc)
    {
        // The reset brackets both the page count and the pixmap slots, so the list never sees rows
        // without a slot. Old thumbnails go with the old document.
        beginResetModel();
        m_doc = std::move(doc);
        m_pixmaps.assign(m_doc ? m_doc->pages.size() : 0, QPixmap());
        endResetModel();
    }
    int renders() const { return m_renders; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        // A flat list: a valid parent is a page, and pages have no children.
        return parent.isValid() || !m_doc ? 0 : m_doc->pageCount();
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!m_doc || !index.isValid() || index.row() >= m_doc->pageCount())
            return QVariant();
        if (role == Qt::DisplayRole)
            return QString::number(index.row() + 1);
        if (role == Qt::DecorationRole) {
            QPixmap &pixmap = m_pixmaps[size_t(index.row())];
            // A null pixmap marks a page not rendered yet; the slots are mutable because data() is
            // const.
            if (pixmap.isNull()) {
                // The resolution that makes the page 96 pixels wide: A4 is 210 mm or 8.27 inches,
                // giving about 11.6 DPI.
                const double dpi = kThumbWidth / mmToInches(m_doc->paperMm.width());
                pixmap = QPixmap::fromImage(renderPage(*m_doc, m_doc->pages[size_t(index.row())], dpi));
                ++m_renders;
            }
            return pixmap;
        }
        return QVariant();
    }

private:
    std::shared_ptr<const Document> m_doc;
    mutable std::vector<QPixmap> m_pixmaps;
    mutable int m_renders = 0;
};

// The scroll box: the current page on a grey ground, dead space around it.
class PageView : public QAbstractScrollArea {
public:
    explicit PageView(Viewer *viewer) : QAbstractScrollArea(viewer), m_viewer(viewer)
    {
        // Always shown, because a bar that came and went would change the viewport width, hence
        // the page-width scale, hence the height that decides whether the bar is needed.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setFocusPolicy(Qt::NoFocus);
        verticalScrollBar()->setSingleStep(kScrollStep);
        horizontalScrollBar()->setSingleStep(kScrollStep);
    }

    QSize contentSize() const
    {
        if (!m_viewer->m_doc)
            return QSize(0, 0);
        const double s = m_viewer->pixelsPerMm();
        const QSizeF paper = m_viewer->m_doc->paperMm;
        const int dead = m_viewer->m_deadSpace;
        // Dead space counts on both sides: A4 at 4 pixels per mm with 30 dead pixels gives 900 x
        // 1248.
        return QSize(qRound(paper.width() * s) + 2 * dead, qRound(paper.height() * s) + 2 * dead);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), kBackground);
        if (!m_viewer->m_doc)
            return;
        const QImage page = m_viewer->currentPageImage();
        const int dead = m_viewer->m_deadSpace;
        const QSize content = contentSize();
        int x = dead - horizontalScrollBar()->value();
        // Content narrower than the viewport is centred instead of scrolled: 900 in a viewport of
        // 1000 puts the page at x = 50 + 30 = 80.
        if (content.width() < viewport()->width())
            x = (viewport()->width() - content.width()) / 2 + dead;
        const int y = dead - verticalScrollBar()->value();
        // The shadow is drawn first, so the page covers all but a 3-pixel edge at the right and
        // bottom.
        painter.fillRect(QRect(x + 3, y + 3, page.width(), page.height()), QColor(90, 90, 90));
        painter.drawImage(QPoint(x, y), page);
    }

    void resizeEvent(QResizeEvent *event) override
    {
        QAbstractScrollArea::resizeEvent(event);
        // Needed besides Viewer::resizeEvent(): hiding the thumbnails resizes this view while the
        // viewer keeps its size.
        m_viewer->updateScrollBars();
    }

private:
    Viewer *m_viewer;
};

Viewer::Viewer(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_thumbs = new QListView(this);
    m_thumbModel = new ThumbnailModel(this);
    m_thumbs->setModel(m_thumbModel);
    m_thumbs->setViewMode(QListView::ListMode);
    // Multiplying before dividing keeps the A4 ratio in integers: 96 * 297 / 210 is 135, whereas
    // 297 / 210 alone would be 1.
    m_thumbs->setIconSize(QSize(kThumbWidth, kThumbWidth * 297 / 210));
    m_thumbs->setFixedWidth(kThumbWidth + 40);
    // Lets the list measure one item for all; measuring asks for the decoration, which would
    // otherwise render pages not yet in sight.
    m_thumbs->setUniformItemSizes(true);
    m_thumbs->setFocusPolicy(Qt::NoFocus);
    m_thumbs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view = new PageView(this);
    layout->addWidget(m_thumbs);
    layout->addWidget(m_view, 1);
    connect(m_thumbs, &QListView::clicked, this, [this](const QModelIndex &index) {
        gotoPage(index.row() + 1);
    });
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, m_view->viewport(),
            qOverload<>(&QWidget::update));
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, m_view->viewport(),
            qOverload<>(&QWidget::update));
}

Viewer::~Viewer() = default;

void Viewer::setReport(Report *report)
{
    // Another viewer may have been bound to the old report since; its binding must not be cleared
    // here.
    if (m_report && m_report->viewer() == this)
        m_report->bindViewer(nullptr);
    m_report = report;
    if (report)
        report->bindViewer(this);
}

void Viewer::setDocument(std::shared_ptr<const Document> doc)
{
    m_doc = std::move(doc);
    m_rendered = QImage();
    // Without this, a new document at the same index and scale would show the old document's
    // image.
    m_renderedPage = -1;
    m_thumbModel->setDocument(m_doc);
    m_current = 0;
    m_pageShown = false;
    updateScrollBars();
    showPage(0);
}

void Viewer::openArchive(const QString &path)
{
    // The archive is read before setDocument() runs, so a failed read leaves the current pages on
    // show.
    setDocument(readArchiveFile(path));
}

void Viewer::printToDevices()
{
    if (!m_report)
        return;
    setStatus(tr("Gerando páginas..."));
    std::shared_ptr<const Document> doc;
    try {
        doc = m_report->generate();
    } catch (...) {
        // Removes the progress message before passing the exception on. The previous pages stay
        // visible: m_doc shares their ownership even though generate() has emptied the report's
        // cache.
        setStatus(QString());
        throw;
    }
    setDocument(std::move(doc));
}

void Viewer::print()
{
    if (m_report)
        m_report->printToPrinter();
}

void Viewer::firstPage() { gotoPage(1); }
// May ask for page 0, which gotoPage() turns into page 1; nextPage() relies on the same clamping
// at the end.
void Viewer::priorPage() { gotoPage(absolutePageNo() - 1); }
void Viewer::nextPage() { gotoPage(absolutePageNo() + 1); }
void Viewer::lastPage() { gotoPage(pageCount()); }

void Viewer::gotoPage(int pageNo)
{
    // std::clamp needs a lower bound no greater than the upper one, so a document without pages
    // must leave here.
    if (!m_doc || m_doc->pages.empty())
        return;
    const int index = std::clamp(pageNo, 1, pageCount()) - 1;
    if (index == m_current && m_pageShown)
        return;
    showPage(index);
}

void Viewer::showPage(int index)
{
    if (!m_doc || m_doc->pages.empty()) {
        setStatus(QString());
        m_view->viewport()->update();
        return;
    }
    // Set before the signals below, so that their receivers read the new page number.
    m_current = index;
    m_pageShown = true;
    m_renderedPage = -1;
    // Only moves the highlight; gotoPage() is connected to clicked, so this does not call back
    // into it.
    m_thumbs->setCurrentIndex(m_thumbModel->index(index));
    m_view->viewport()->update();
    emit pageChanged();
    setStatus(tr("Página %1 de %2").arg(absolutePageNo()).arg(pageCount()));
}

void Viewer::setStatus(const QString &status)
{
    m_status = status;
    emit statusChanged();
}

void Viewer::setZoomSetting(ZoomSetting setting)
{
    m_zoomSetting = setting;
    updateScrollBars();
}

void Viewer::setZoomPercentage(int percent)
{
    // Giving a percentage also leaves page width or whole page. The number is kept when those are
    // chosen again later.
    m_zoomSetting = ZoomSetting::Percentage;
    m_zoomPercent = std::clamp(percent, 1, 1000);
    updateScrollBars();
}

int Viewer::zoomPercentage() const
{
    return qRound(pixelsPerMm() / pixelsPerMmAt100() * 100.0);
}

double Viewer::pixelsPerMmAt100() const
{
    return logicalDpiX() / kMmPerInch;
}

double Viewer::pixelsPerMm() const
{
    // Without a document A4 is assumed, so the zoom has a value before the first pages arrive.
    const QSizeF paper = m_doc ? m_doc->paperMm : QSizeF(210.0, 297.0);
    const QSize area = m_view->viewport()->size() - QSize(2 * m_deadSpace, 2 * m_deadSpace);
    switch (m_zoomSetting) {
    case ZoomSetting::PageWidth:
        // With a viewport 900 wide and 30 dead pixels a side, A4 gets 840 / 210 = 4 pixels per mm.
        // The floor keeps the scale positive when the dead space exceeds a small viewport.
        return std::max(0.05, area.width() / paper.width());
    case ZoomSetting::WholePage:
        // The smaller ratio lets both sides fit: an area of 840 x 594 gives 4 and 2 for A4, so 2
        // is used.
        return std::max(0.05, std::min(area.width() / paper.width(), area.height() / paper.height()));
    case ZoomSetting::Percentage:
        break;
    }
    return pixelsPerMmAt100() * m_zoomPercent / 100.0;
}

void Viewer::setDeadSpace(int pixels)
{
    m_deadSpace = std::max(0, pixels);
    updateScrollBars();
}

// isHidden() reflects the setting itself; isVisible() would also be false while the window is not
// yet shown.
bool Viewer::thumbnailsVisible() const { return !m_thumbs->isHidden(); }
void Viewer::setThumbnailsVisible(bool on) { m_thumbs->setVisible(on); }
int Viewer::thumbnailRenderCount() const { return m_thumbModel->renders(); }

QImage Viewer::currentPageImage() const
{
    if (!m_doc || m_doc->pages.empty())
        return QImage();
    const double scale = pixelsPerMm();
    // The scale is computed afresh and compared, so zooming or resizing needs no explicit
    // invalidation.
    if (m_renderedPage != m_current || m_renderedScale != scale) {
        m_rendered = renderPage(*m_doc, m_doc->pages[size_t(m_current)], scale * kMmPerInch);
        m_renderedPage = m_current;
        m_renderedScale = scale;
        ++m_pageRenders;
    }
    return m_rendered;
}

void Viewer::updateScrollBars()
{
    const QSize content = m_view->contentSize();
    const QSize client = m_view->viewport()->size();
    QScrollBar *v = m_view->verticalScrollBar();
    QScrollBar *h = m_view->horizontalScrollBar();
    v->setPageStep(client.height());
    // The maximum is the hidden part: content 1248 high in a client of 800 scrolls from 0 to 448.
    v->setRange(0, std::max(0, content.height() - client.height()));
    h->setPageStep(client.width());
    h->setRange(0, std::max(0, content.width() - client.width()));
    // The scale can change while the ranges stay the same, as under whole page, so a repaint is
    // requested regardless.
    m_view->viewport()->update();
}

void Viewer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateScrollBars();
}

QAbstractScrollArea *Viewer::scrollBox() const { return m_view; }

int Viewer::verticalPosition() const { return m_view->verticalScrollBar()->value(); }
void Viewer::setVerticalPosition(int position) { m_view->verticalScrollBar()->setValue(position); }
int Viewer::verticalRange() const
{
    // The whole extent, not the bar's maximum: 1248 in the example of content 1248 and client 800,
    // and never less than the client height.
    return std::max(m_view->contentSize().height(), clientHeight());
}
int Viewer::verticalIncrement() const { return m_view->verticalScrollBar()->singleStep(); }
int Viewer::horizontalPosition() const { return m_view->horizontalScrollBar()->value(); }
void Viewer::setHorizontalPosition(int position) { m_view->horizontalScrollBar()->setValue(position); }
int Viewer::horizontalRange() const
{
    return std::max(m_view->contentSize().width(), clientWidth());
}
int Viewer::horizontalIncrement() const { return m_view->horizontalScrollBar()->singleStep(); }
int Viewer::clientHeight() const { return m_view->viewport()->height(); }
int Viewer::clientWidth() const { return m_view->viewport()->width(); }

}  // namespace report
