// The frame's Preview routine: a new preview window shown modally for a
// prepared report, released once the user closes it.
#include "framework/C_Print_Form7.h"
#include "framework/U_Preview7.h"

#include "ReportFixture.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Under the sanitizer build it also guards against the page field's exit reaching the released preview inside its destructor.
TEST(PrintFormPreview, ShowsTheReportModallyAndReleasesTheWindow)
{
    auto rows = reporttest::makeRows(10);
    report::Report report;
    reporttest::buildReport(report, rows.get());

    TCF_Print_Form7 form;
    form.show();
    QPointer<TCF_Preview7> preview;
    QPointer<TCF_Preview7> referenceWhileRunning;
    EXPECT_TRUE(CF_Preview7.isNull());
    QTimer::singleShot(0, &form, [&] {
        QTRY_VERIFY(qobject_cast<TCF_Preview7 *>(QApplication::activeModalWidget()) != nullptr);
        preview = qobject_cast<TCF_Preview7 *>(QApplication::activeModalWidget());
        referenceWhileRunning = CF_Preview7;
        preview->close();
    });
    form.Preview(&form, &report);
    ASSERT_FALSE(preview.isNull());
    // The module-wide reference names the preview while it runs, none after.
    EXPECT_EQ(referenceWhileRunning.data(), preview.data());
    EXPECT_TRUE(CF_Preview7.isNull());
    EXPECT_TRUE(preview->executed());
    EXPECT_FALSE(preview->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(preview.isNull());
}

}  // namespace
