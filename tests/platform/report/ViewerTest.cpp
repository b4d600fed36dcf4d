/*
 * Shows the three-page test report in a real Viewer window and checks paging, zoom, scrolling,
 * rendering and archives. The report generates the document once and the viewer then works on
 * those pages, so the tests count generations and renders as well as results. The window must be
 * exposed before sizes and painting mean anything, and pending events must be processed before
 * render counts are read.
 */
#include "ReportFixture.h"

#include "platform/report/Archive.h"
#include "platform/report/Viewer.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace report;
using namespace reporttest;

namespace {

class ViewerTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes the test body be skipped, so no test runs against a window that
    // never appeared.
    void SetUp() override
    {
        rows = makeRows(120);
        buildReport(report, rows.get());
        viewer.resize(900, 700);
        viewer.setReport(&report);
        viewer.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    }
    // Destroyed in reverse order: the viewer goes before the report it shows, and the report
    // before its rows.
    std::unique_ptr<dataset::ClientDataSet> rows;
    Report report;
    Viewer viewer;
};

}  // namespace

TEST_F(ViewerTest, PrintToDevicesShowsTheFirstPage)
{
    // The spies must exist before print(), or they would miss its signals.
    QSignalSpy pages(&viewer, &Viewer::pageChanged);
    QSignalSpy status(&viewer, &Viewer::statusChanged);
    report.setDeviceType(DeviceType::Screen);
    report.print();  // the screen device is the bound viewer
    EXPECT_EQ(report.generationCount(), 1);
    EXPECT_EQ(viewer.pageCount(), 3);
    EXPECT_EQ(viewer.absolutePageNo(), 1);
    EXPECT_EQ(viewer.status(), "Página 1 de 3");
    EXPECT_GE(pages.count(), 1);
    EXPECT_GE(status.count(), 1);
}

TEST_F(ViewerTest, NavigationNeverGeneratesAgain)
{
    viewer.printToDevices();
    int generations = 0;
    // Set after the first generation, so any count above 0 comes from navigation.
    report.detail().beforePrint = [&](Band &) { ++generations; };
    // The steps build on each other: each starts on the page where the one before ended. Moves
    // past either end stay on the last or first page, so 99 gives 3 and 0 gives 1.
    struct Step { std::function<void()> action; int page; };
    const Step steps[] = {
        {[&] { viewer.nextPage(); }, 2},
        {[&] { viewer.nextPage(); }, 3},
        {[&] { viewer.nextPage(); }, 3},
        {[&] { viewer.priorPage(); }, 2},
        {[&] { viewer.firstPage(); }, 1},
        {[&] { viewer.priorPage(); }, 1},
        {[&] { viewer.lastPage(); }, 3},
        {[&] { viewer.gotoPage(2); }, 2},
        {[&] { viewer.gotoPage(99); }, 3},
        {[&] { viewer.gotoPage(0); }, 1},
    };
    for (const Step &s : steps) {
        s.action();
        EXPECT_EQ(viewer.absolutePageNo(), s.page);
        EXPECT_EQ(viewer.status(), QStringLiteral("Página %1 de 3").arg(s.page));
    }
    EXPECT_EQ(generations, 0);
    EXPECT_EQ(report.generationCount(), 1);
    // Going to the page already shown announces nothing.
    QSignalSpy pages(&viewer, &Viewer::pageChanged);
    // The last step left the viewer on page 1.
    viewer.gotoPage(1);
    EXPECT_EQ(pages.count(), 0);
}

TEST_F(ViewerTest, ZoomSettingsAndScrollBox)
{
    viewer.printToDevices();
    viewer.setZoomSetting(Viewer::ZoomSetting::PageWidth);
    // Page width: the page fills the client width less the dead space.
    EXPECT_NEAR(viewer.pixelsPerMm() * 210.0, viewer.clientWidth() - 2 * viewer.deadSpace(), 1.0);
    // At full width the page is taller than the window, so only vertical scrolling remains; the
    // horizontal range equals the client width.
    EXPECT_GT(viewer.verticalRange(), viewer.clientHeight());
    EXPECT_EQ(viewer.horizontalRange(), viewer.clientWidth());

    viewer.setZoomSetting(Viewer::ZoomSetting::WholePage);
    EXPECT_LE(viewer.pixelsPerMm() * 297.0, viewer.clientHeight() - 2 * viewer.deadSpace() + 1.0);
    EXPECT_LE(viewer.verticalRange(), viewer.clientHeight());

    viewer.setZoomPercentage(100);
    // Setting a percentage also leaves the WholePage mode.
    EXPECT_EQ(viewer.zoomSetting(), Viewer::ZoomSetting::Percentage);
    EXPECT_EQ(viewer.zoomPercentage(), 100);
    // 100 percent is the real size at the logical resolution: at 96 dpi, 96 / 25.4 = 3.78 pixels
    // per millimetre.
    EXPECT_NEAR(viewer.pixelsPerMm(), viewer.logicalDpiX() / 25.4, 1e-9);
    viewer.setZoomPercentage(150);
    EXPECT_EQ(viewer.zoomPercentage(), 150);

    // Positions stay within the range less the client size.
    const int bottom = viewer.verticalRange() - viewer.clientHeight();
    viewer.setVerticalPosition(bottom + 500);
    EXPECT_EQ(viewer.verticalPosition(), bottom);
    viewer.setVerticalPosition(-5);
    EXPECT_EQ(viewer.verticalPosition(), 0);
    EXPECT_GT(viewer.verticalIncrement(), 0);
    EXPECT_GT(viewer.horizontalIncrement(), 0);
}

TEST_F(ViewerTest, PagesAndThumbnailsRenderLazily)
{
    viewer.printToDevices();
    // Lets the window paint before the render count is read.
    QApplication::processEvents();
    const int pageRenders = viewer.pageRenderCount();
    EXPECT_GE(pageRenders, 1);
    viewer.nextPage();
    QApplication::processEvents();
    EXPECT_EQ(viewer.currentPageImage().width(), qRound(viewer.pixelsPerMm() * 210.0));
    // At most one render per page, even after the current page has changed.
    EXPECT_LE(viewer.thumbnailRenderCount(), 3);
    EXPECT_TRUE(viewer.thumbnailsVisible());
    EXPECT_EQ(viewer.deadSpace(), 30);
}

TEST_F(ViewerTest, ShowsAnArchiveWithoutTheReport)
{
    QTemporaryDir dir;
    report.printToFile(dir.filePath("a.raf"), DeviceType::Archive);
    // This viewer has no report bound to it; its pages come from the file alone.
    Viewer other;
    other.resize(600, 500);
    other.openArchive(dir.filePath("a.raf"));
    EXPECT_EQ(other.pageCount(), 3);
    other.lastPage();
    EXPECT_EQ(other.status(), "Página 3 de 3");
    EXPECT_FALSE(other.currentPageImage().isNull());
}
