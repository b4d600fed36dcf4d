#pragma once
// The screen device: shows a report's generated pages one at a time, with
// page thumbnails beside it, zoom and scroll bars. Pages come from the page
// cache; moving between pages never generates again.
#include "platform/report/DisplayList.h"
#include "platform/report/Report.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <memory>

class QListView;

namespace report {

class PageView;
class ThumbnailModel;

class Viewer : public QWidget {
    Q_OBJECT
public:
    enum class ZoomSetting { PageWidth, WholePage, Percentage };

    explicit Viewer(QWidget *parent = nullptr);
    ~Viewer() override;

    void setReport(Report *report);
    Report *report() const { return m_report; }
    // Shows pages that need no report (an archive opened again).
    void setDocument(std::shared_ptr<const Document> doc);
    void openArchive(const QString &path);
    std::shared_ptr<const Document> document() const { return m_doc; }

    // Generates the bound report's pages once and shows the first.
    void printToDevices();
    // Prints the bound report on the printer, as the report is configured.
    void print();

    void firstPage();
    void priorPage();
    void nextPage();
    void lastPage();
    // Absolute page number, 1-based; outside numbers go to the nearest page.
    void gotoPage(int pageNo);
    int absolutePageNo() const { return m_doc ? m_current + 1 : 0; }
    int pageCount() const { return m_doc ? m_doc->pageCount() : 0; }
    QString status() const { return m_status; }

    ZoomSetting zoomSetting() const { return m_zoomSetting; }
    void setZoomSetting(ZoomSetting setting);
    // The percentage in effect (also under page width and whole page).
    int zoomPercentage() const;
    void setZoomPercentage(int percent);

    // Space around the page, in pixels.
    int deadSpace() const { return m_deadSpace; }
    void setDeadSpace(int pixels);
    bool thumbnailsVisible() const;
    void setThumbnailsVisible(bool on);
    int thumbnailRenderCount() const;

    // The scroll box: positions, ranges (the whole scrollable extent),
    // increments and the visible client size, in pixels.
    int verticalPosition() const;
    void setVerticalPosition(int position);
    int verticalRange() const;
    int verticalIncrement() const;
    int horizontalPosition() const;
    void setHorizontalPosition(int position);
    int horizontalRange() const;
    int horizontalIncrement() const;
    int clientHeight() const;
    int clientWidth() const;

    // Pixels per millimetre of the page as shown.
    double pixelsPerMm() const;
    // The current page as shown on screen (rendered lazily, kept until the
    // page or the zoom changes).
    QImage currentPageImage() const;
    int pageRenderCount() const { return m_pageRenders; }
    QAbstractScrollArea *scrollBox() const;

signals:
    void pageChanged();
    void statusChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class PageView;
    void setStatus(const QString &status);
    void showPage(int index);
    void updateScrollBars();
    double pixelsPerMmAt100() const;

    QPointer<Report> m_report;
    std::shared_ptr<const Document> m_doc;
    int m_current = 0;
    bool m_pageShown = false;  // m_current has been announced
    QString m_status;
    ZoomSetting m_zoomSetting = ZoomSetting::PageWidth;
    int m_zoomPercent = 100;
    int m_deadSpace = 30;
    PageView *m_view = nullptr;
    QListView *m_thumbs = nullptr;
    ThumbnailModel *m_thumbModel = nullptr;
    mutable QImage m_rendered;
    mutable int m_renderedPage = -1;
    mutable double m_renderedScale = 0;
    mutable int m_pageRenders = 0;
};

}  // namespace report
