#pragma once
// Lays a report's bands out on pages: the header at the top of every page,
// one detail band per pipeline row in row order, the footer at the bottom of
// every page, the summary once after the last row (on a new page when it
// does not fit). "Page N of M" texts are completed after the last page.
#include "platform/report/DisplayList.h"

#include <QDateTime>
#include <QHash>
#include <memory>

namespace report {

class Band;
class Element;
class Report;
class TextElement;

class PageGenerator {
public:
    explicit PageGenerator(Report &report);
    // Runs the report's events; an exception of one propagates.
    std::shared_ptr<Document> run();

private:
    void startPage();
    void finishPage();
    double bandHeight(const Band &band) const;
    void printBand(Band &band, double top);
    void printElement(const Element &e, double bandLeft, double bandTop, double bandHeight);
    void addText(const TextElement &e, const QString &text, double left, double top, bool awaitsCount, bool mayCut);
    // Whether the element's text is cut at a fixed frame it does not fit.
    bool mayBeCut(const Element &e) const;
    void addVerticalLine(const LineItem &line);
    QString textOf(const Element &e) const;
    void accumulateSums();
    void completePageCounts();

    Report &m_report;
    std::shared_ptr<Document> m_doc;
    Page *m_page = nullptr;
    double m_y = 0;           // next free position on the page
    double m_bodyTop = 0;     // below the header
    double m_bodyBottom = 0;  // above the footer
    int m_detailsOnPage = 0;
    QDateTime m_printTime;
    QHash<const Element *, double> m_sums;
    // Vertical lines ending at a point, so that a line continuing on the
    // next band extends the one above instead of adding an item.
    QHash<QPair<qint64, qint64>, int> m_openLines;
    std::vector<std::pair<int, int>> m_pendingCounts;  // page, item
};

}  // namespace report
