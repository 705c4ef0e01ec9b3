// "MIRTA ping test" against the stand-in: the measured call, a measurement across midnight, and the
// deferred message that shows only after the blocking wait.

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "modules/main/forms/FPingDialog.h"
#include "server/kontoplan/forms/dimensioner/DimensionLinierFixture.h"

namespace StandinTest {
namespace FPingDialogTest {

using FPingDialogTest = DimensionDialogTest;

// Checks the dialog's time arithmetic on its own, then the dialog itself. Varighed is static, so
// the first test needs neither fixture nor dialog; the second clicks the buttons and reads the
// labels and the messages gathered in FBeskeder.
TEST(PingDialogVarighed, CountsAcrossMidnight)
{
    const struct
    {
        // Times are milliseconds since midnight. From 86399900 to 100 is 100 ms up to 86400000 and
        // 100 ms after it, so 200; equal times give 0, not a whole day.
        qint64 Start;
        qint64 Slut;
        qint64 Varighed;
    } cases[] = {
        {1000, 1500, 500},
        {86399900, 100, 200},
        {5000, 5000, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TfrmPingDialog::Varighed(c.Start, c.Slut), c.Varighed) << c.Start << " to " << c.Slut;
}

TEST_F(FPingDialogTest, TheCallIsMeasuredAndTheDeferredMessageWaitsForTheBlock)
{
    TfrmPingDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("MIRTA ping test"));
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("start notice"));
    dialog.pbKaldNotice->click();
    EXPECT_TRUE(dialog.Label1->text().startsWith(QStringLiteral("BEGIN "))) << dialog.Label1->text().toStdString();
    EXPECT_TRUE(dialog.Label2->text().startsWith(QStringLiteral("END "))) << dialog.Label2->text().toStdString();
    EXPECT_TRUE(dialog.Label3->text().endsWith(QStringLiteral(" msecs"))) << dialog.Label3->text().toStdString();

    // Must come before the click, which otherwise blocks for the dialog's own waiting time.
    dialog.SetVentetid(0);
    dialog.pbKaldMedRequesthandler->click();
    EXPECT_EQ(FBeskeder, QStringList{QStringLiteral("Sleep 5 secs og kald dialog med requPuesthandler")});
    // The second message is queued and arrives only when events are processed, so the check above
    // must precede this call.
    QCoreApplication::processEvents();
    EXPECT_EQ(FBeskeder,
        (QStringList{QStringLiteral("Sleep 5 secs og kald dialog med requPuesthandler"),
            QStringLiteral("Her er jeg - juhuuuu")}));
}

} // namespace FPingDialogTest
} // namespace StandinTest
