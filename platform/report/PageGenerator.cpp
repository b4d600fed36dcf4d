/*
 * Turns a report's bands and data rows into a Document of positioned items, measured in
 * millimetres. run() walks the pipeline once, startPage() and finishPage() bracket each page, and
 * printBand() passes visible elements to printElement(), which appends items to the current page.
 * The methods share m_page and m_y, the next free position, so a page must be started before
 * anything prints. Texts that need the page total are remembered by index and filled in after the
 * last page.
 */
#include "platform/report/PageGenerator.h"

#include "platform/report/DisplayFormat.h"
#include "platform/report/Report.h"
#include "platform/report/TextMetrics.h"

#include <cmath>

namespace report {

namespace {
// Geometry compares at a thousandth of a millimetre.
qint64 micro(double mm) { return qRound64(mm * 1000.0); }

QString pageNoDesc(int n) { return QStringLiteral("Página %1").arg(n); }
QString pageSetDesc(int n, int m) { return QStringLiteral("Página %1 de %2").arg(n).arg(m); }
}  // namespace

PageGenerator::PageGenerator(Report &report) : m_report(report) {}

std::shared_ptr<Document> PageGenerator::run()
{
    m_doc = std::make_shared<Document>();
    m_doc->name = m_report.documentName();
    m_doc->paperMm = m_report.orientedPaperSize();
    m_doc->fontIndex(FontStyle{});
    m_printTime = QDateTime::currentDateTime();
    // Each DBCalc of any band gets a total that starts at 0 and runs through the whole report; a
    // new page does not reset it.
    m_sums.clear();
    for (Band *band : m_report.bands())
        for (const auto &e : band->elements())
            if (e->kind() == Element::Kind::DBCalc)
                m_sums.insert(e.get(), 0.0);

    if (m_report.beforePrint)
        m_report.beforePrint(m_report);

    Pipeline &pipeline = m_report.pipeline();
    Band &detail = m_report.detail();
    Band &summary = m_report.summary();
    // Rewound before the first page starts, because header fields are read from the current row.
    pipeline.first();
    startPage();
    while (!pipeline.eof()) {
        // The event comes first since it may hide the band or resize its elements for this row. A
        // hidden row takes no space and adds nothing to the sums.
        if (detail.beforePrint)
            detail.beforePrint(detail);
        if (detail.isVisible()) {
            const double h = bandHeight(detail);
            // A band ending exactly at the body's end still fits; 1e-6 absorbs rounding in the
            // added heights. With a body from 20 to 270 and bands of 25, ten fit and the eleventh
            // starts a page. A band taller than the body prints on an empty page, as another break
            // would gain no room.
            if (m_y + h > m_bodyBottom + 1e-6 && m_detailsOnPage > 0) {
                // The cursor is already on the row that did not fit: fields in this footer read
                // that row, while its sums stop at the last row printed.
                finishPage();
                startPage();
            }
            // Added after a page break but before printing, so a DBCalc in the detail band
            // includes its own row: amounts 10, 20 and 5 print 10, 30 and 35.
            accumulateSums();
            printBand(detail, m_y);
            m_y += h;
            ++m_detailsOnPage;
        }
        pipeline.next();
    }
    if (summary.beforePrint)
        summary.beforePrint(summary);
    if (summary.isVisible()) {
        const double h = bandHeight(summary);
        // Breaks only when something already stands below the header, so an oversized summary does
        // not leave a page without a body.
        if (m_y + h > m_bodyBottom + 1e-6 && m_y > m_bodyTop + 1e-6) {
            finishPage();
            startPage();
        }
        printBand(summary, m_y);
        m_y += h;
    }
    // Reached without rows too, so an empty report still gives one page.
    finishPage();
    completePageCounts();
    return m_doc;
}

void PageGenerator::startPage()
{
    m_doc->pages.emplace_back();
    // Points into the document's page list, so it is taken again after each append.
    m_page = &m_doc->pages.back();
    m_page->number = int(m_doc->pages.size());
    m_page->items.reserve(256);
    // The stored indexes refer to the previous page's items, so a vertical line never continues
    // across a page break.
    m_openLines.clear();
    m_detailsOnPage = 0;

    const QMarginsF margins = m_report.margins();
    m_y = margins.top();
    Band &header = m_report.header();
    if (header.beforePrint)
        header.beforePrint(header);
    if (header.isVisible()) {
        const double h = bandHeight(header);
        printBand(header, m_y);
        m_y += h;
    }
    m_bodyTop = m_y;
    Band &footer = m_report.footer();
    // With paper 297 high, a bottom margin of 10 and a visible footer of 15, the body ends at 272.
    m_bodyBottom = m_doc->paperMm.height() - margins.bottom()
        - (footer.isVisible() ? footer.height() : 0.0);
}

// Places the footer from the bottom of the paper, not from m_y, so it does not move with the fill
// of the body.
void PageGenerator::finishPage()
{
    Band &footer = m_report.footer();
    if (footer.beforePrint)
        footer.beforePrint(footer);
    if (footer.isVisible())
        printBand(footer, m_doc->paperMm.height() - m_report.margins().bottom() - footer.height());
    m_page->items.shrink_to_fit();
}

// Grows the band to its lowest visible element, never below its set height: height 10 with an
// element at top 8 and height 6 gives 14.
double PageGenerator::bandHeight(const Band &band) const
{
    double h = band.height();
    if (band.canGrow())
        for (const auto &e : band.elements())
            if (e->isVisible())
                h = std::max(h, e->top() + e->height());
    return h;
}

// Items are appended in element order, which is also the painting order, so a later element covers
// an earlier one.
void PageGenerator::printBand(Band &band, double top)
{
    const double left = m_report.margins().left();
    const double height = bandHeight(band);
    for (const auto &e : band.elements())
        if (e->isVisible())
            printElement(*e, left, top, height);
}

QString PageGenerator::textOf(const Element &e) const
{
    switch (e.kind()) {
    case Element::Kind::Label:
        return static_cast<const Label &>(e).caption();
    case Element::Kind::DBText: {
        const auto &t = static_cast<const DBText &>(e);
        const QVariant v = m_report.pipeline().value(t.fieldName());
        // A zero number is blanked, but a text field holding "0" prints as it is.
        if (t.blankWhenZero() && v.isValid() && !v.isNull() && v.canConvert<double>()
            && v.typeId() != QMetaType::QString && v.toDouble() == 0.0)
            return QString();
        return formatValue(v, t.displayFormat());
    }
    case Element::Kind::DBCalc: {
        const auto &c = static_cast<const DBCalc &>(e);
        const double sum = m_sums.value(&e);
        if (c.blankWhenZero() && sum == 0.0)
            return QString();
        return formatValue(QVariant(sum), c.displayFormat());
    }
    case Element::Kind::SystemVariable: {
        const auto &s = static_cast<const SystemVariable &>(e);
        switch (s.variable()) {
        case SystemVariable::Variable::PrintDateTime:
            return formatDateTime(m_printTime, s.displayFormat().isEmpty()
                                                   ? QStringLiteral("dd/mm/yyyy hh:nn:ss")
                                                   : s.displayFormat());
        case SystemVariable::Variable::PrintDate:
            return formatDateTime(m_printTime, s.displayFormat().isEmpty()
                                                   ? QStringLiteral("dd/mm/yyyy")
                                                   : s.displayFormat());
        case SystemVariable::Variable::PageNo:
            return QString::number(m_page->number);
        case SystemVariable::Variable::PageNoDesc:
            return pageNoDesc(m_page->number);
        case SystemVariable::Variable::PageSetDesc:
            return pageSetDesc(m_page->number, 0);  // completed at the end
        }
        return QString();
    }
    default:
        return QString();
    }
}

void PageGenerator::printElement(const Element &e, double bandLeft, double bandTop, double bandHeight)
{
    const double left = bandLeft + e.left();
    const double top = bandTop + e.top();
    switch (e.kind()) {
    case Element::Kind::Label:
    case Element::Kind::DBText:
    case Element::Kind::DBCalc:
    case Element::Kind::SystemVariable: {
        const bool awaitsCount = e.kind() == Element::Kind::SystemVariable
            && static_cast<const SystemVariable &>(e).variable() == SystemVariable::Variable::PageSetDesc;
        addText(static_cast<const TextElement &>(e), textOf(e), left, top, awaitsCount, mayBeCut(e));
        break;
    }
    case Element::Kind::Shape: {
        const auto &s = static_cast<const Shape &>(e);
        RectItem r;
        r.x = float(left);
        r.y = float(top);
        r.width = float(e.width());
        r.height = float(e.height());
        r.filled = s.hasFill();
        r.fill = s.fillColor().rgba();
        r.outlined = s.hasOutline();
        r.penColor = s.outlineColor().rgba();
        m_page->items.emplace_back(r);
        break;
    }
    case Element::Kind::Line: {
        const auto &l = static_cast<const Line &>(e);
        LineItem item;
        item.widthPt = float(l.penWidthPt());
        item.color = l.color().rgba();
        if (l.orientation() == Line::Orientation::Vertical) {
            // Spans the full band and ignores the element's own top and height, so its end meets
            // the same line in the next band.
            item.x1 = item.x2 = float(left);
            item.y1 = float(bandTop);
            item.y2 = float(bandTop + bandHeight);
            addVerticalLine(item);
        } else {
            item.x1 = float(left);
            item.x2 = float(left + e.width());
            item.y1 = item.y2 = float(top);
            m_page->items.emplace_back(item);
        }
        break;
    }
    case Element::Kind::Image: {
        const QImage &picture = static_cast<const Image &>(e).picture();
        if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
            break;
        // Stretched into the frame, aspect kept, centred both ways.
        const double scale = std::min(e.width() / picture.width(), e.height() / picture.height());
        // A 200 by 100 picture in a 40 by 30 frame takes the smaller scale, 0.2, becomes 40 by 20
        // and sits 5 below the frame's top.
        const double w = picture.width() * scale;
        const double h = picture.height() * scale;
        ImageItem item;
        item.x = float(left + (e.width() - w) / 2.0);
        item.y = float(top + (e.height() - h) / 2.0);
        item.width = float(w);
        item.height = float(h);
        item.image = m_doc->imageIndex(picture);
        m_page->items.emplace_back(item);
        break;
    }
    }
}

bool PageGenerator::mayBeCut(const Element &e) const
{
    // A cut description still reads as cut (it ends inside its frame); a cut
    // number or page caption reads as another value ("Página 1" on page 10,
    // "0.000" for 10.000), so those are drawn whole, past their frame if need be.
    switch (e.kind()) {
    case Element::Kind::Label:
        return true;
    case Element::Kind::DBText:
        // Asked of the current row's value, so the cursor must still be on the row being printed.
        return m_report.pipeline().value(static_cast<const DBText &>(e).fieldName()).typeId() == QMetaType::QString;
    default:
        return false;
    }
}

void PageGenerator::addText(const TextElement &e, const QString &text, double left, double top, bool awaitsCount,
                            bool mayCut)
{
    TextRun run;
    run.text = text;
    run.text.squeeze();
    run.font = m_doc->fontIndex(e.font());
    run.color = e.textColor().rgba();
    run.align = e.alignment();
    run.awaitsPageCount = awaitsCount;
    run.clip = mayCut && !e.autoSize();
    double width = e.width();
    if (e.autoSize()) {
        // The box takes the text's width and keeps its aligned edge: with a frame of 30 and a text
        // of 12, right alignment moves the left side by 18, centring by 9.
        const double textWidth = measureText(e.font(), text).widthMm;
        if (e.alignment() == TextAlign::Right)
            left += width - textWidth;
        else if (e.alignment() == TextAlign::Center)
            left += (width - textWidth) / 2.0;
        width = textWidth;
    }
    run.boxLeft = float(left);
    run.boxTop = float(top);
    run.boxWidth = float(width);
    run.boxHeight = float(e.height());
    if (!e.isTransparent()) {
        RectItem bg;
        bg.x = run.boxLeft;
        bg.y = run.boxTop;
        bg.width = run.boxWidth;
        bg.height = run.boxHeight;
        bg.fill = e.backgroundColor().rgba();
        bg.outlined = false;
        m_page->items.emplace_back(bg);
    }
    placeText(run, e.font());
    // Recorded before the run is appended, so the item count is the index it is about to get. An
    // index stays valid when the item list reallocates; a pointer would not.
    if (awaitsCount)
        m_pendingCounts.emplace_back(m_page->number - 1, int(m_page->items.size()));
    m_page->items.emplace_back(std::move(run));
}

// Joins a line to one of the same width and colour that ended where it starts: 20 to 25 followed
// by 25 to 30 leaves one item from 20 to 30.
void PageGenerator::addVerticalLine(const LineItem &line)
{
    const auto key = qMakePair(micro(line.x1), micro(line.y1));
    auto it = m_openLines.find(key);
    if (it != m_openLines.end()) {
        auto &open = std::get<LineItem>(m_page->items[size_t(*it)]);
        if (open.widthPt == line.widthPt && open.color == line.color) {
            // Copied out before erase() invalidates the iterator; the line is then filed again
            // under its new end.
            const int index = *it;
            m_openLines.erase(it);
            open.y2 = line.y2;
            m_openLines.insert(qMakePair(micro(line.x1), micro(line.y2)), index);
            return;
        }
    }
    m_page->items.emplace_back(line);
    m_openLines.insert(qMakePair(micro(line.x1), micro(line.y2)), int(m_page->items.size() - 1));
}

void PageGenerator::accumulateSums()
{
    for (auto it = m_sums.begin(); it != m_sums.end(); ++it) {
        // run() inserts only DBCalc elements, which makes this cast valid. A null value leaves the
        // sum unchanged.
        const auto *calc = static_cast<const DBCalc *>(it.key());
        const QVariant v = m_report.pipeline().value(calc->fieldName());
        if (v.isValid() && !v.isNull())
            it.value() += v.toDouble();
    }
}

void PageGenerator::completePageCounts()
{
    const int total = m_doc->pageCount();
    for (const auto &[pageIndex, itemIndex] : m_pendingCounts) {
        Page &page = m_doc->pages[size_t(pageIndex)];
        auto &run = std::get<TextRun>(page.items[size_t(itemIndex)]);
        run.text = pageSetDesc(page.number, total);
        run.awaitsPageCount = false;
        // The final text can be wider than the placeholder ending in 0, so its position is worked
        // out again.
        placeText(run, m_doc->fonts[run.font]);
    }
    m_pendingCounts.clear();
}

}  // namespace report
