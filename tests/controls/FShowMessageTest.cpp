// The question and message dialog: the answer is the caption of the button pressed, or empty when the
// dialog is closed without one; the sizes and places that follow from the text.

#include <functional>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "Q27TestSystem.h"
#include "controls/FShowMessage.h"
#include "controls/Q27Button.h"
#include "controls/Q27Label.h"

namespace FShowMessageTest {

// Runs Action on the dialog as soon as it is open.
void NaarAaben(std::function<void(TfrmShowMessage *)> Action)
{
    // The dialog call blocks until the dialog closes, so the action has to be arranged beforehand
    // and run from the dialog's own event loop. The timer belongs to the application because it
    // must outlive this function.
    auto *timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, Action] {
        // Until the dialog is the active modal window the cast gives null, and the timer tries
        // again after 5 ms.
        if (auto *dialog = qobject_cast<TfrmShowMessage *>(QApplication::activeModalWidget())) {
            // The timer stops before the action, which may process events and would otherwise be
            // started again. It is deleted later because this lambda belongs to its connection and
            // is still running.
            timer->stop();
            timer->deleteLater();
            Action(dialog);
        }
    });
    timer->start();
}

TEST(FShowMessage, TheQuestionAnswersTheCaptionOfTheButtonPressed)
{
    TQ27TestSystemScope system;
    struct TCase
    {
        const char *Name;
        std::function<void(TfrmShowMessage *)> Luk;
        QString Svar;
    };
    const TCase cases[] = {
        {"first button", [](TfrmShowMessage *D) { QTest::mouseClick(D->btnKnap1, Qt::LeftButton); }, "&Gem"},
        {"second button", [](TfrmShowMessage *D) { QTest::mouseClick(D->btnKnap2, Qt::LeftButton); }, "&Kassér"},
        {"closed without a button", [](TfrmShowMessage *D) { D->close(); }, QString()},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        NaarAaben(c.Luk);
        // The starting text differs from every expected answer, so closing without a button must
        // really write the empty string.
        QString svar = QStringLiteral("uændret");
        TfrmShowMessage::VisBekraeftDialog(
            QStringLiteral("&Gem"), QStringLiteral("&Kassér"), QStringLiteral("Gem ændringerne?"), svar);
        EXPECT_EQ(svar, c.Svar);
    }
}

TEST(FShowMessage, TheQuestionIsSizedByTheLengthOfItsText)
{
    TQ27TestSystemScope system;
    // The lambda fills these by reference, which works because the call below returns only after
    // the dialog has closed.
    int labelBredde = 0;
    int bredde = 0;
    int knap1 = 0;
    int knap2 = 0;
    QString titel;
    NaarAaben([&](TfrmShowMessage *D) {
        labelBredde = D->lblErrorTekst->width();
        bredde = D->width();
        knap1 = D->btnKnap1->x();
        knap2 = D->btnKnap2->x();
        titel = D->windowTitle();
        D->close();
    });
    QString svar;
    TfrmShowMessage::VisBekraeftDialog(
        QStringLiteral("Ja"), QStringLiteral("Nej"), QString(20, QLatin1Char('x')), svar);
    // The label is 5.5 wide per character: 20 x 5.5 = 110. The dialog adds 75, which gives 185.
    EXPECT_EQ(labelBredde, 110);
    EXPECT_EQ(bredde, 185);
    // Half of 185 is 92 in whole numbers. The buttons are 75 wide and stand 5 to each side of that
    // middle, at 12 and 97.
    EXPECT_EQ(knap1, 92 - 75 - 5);
    EXPECT_EQ(knap2, 92 + 5);
    EXPECT_EQ(titel, QStringLiteral("Bekræft"));
    EXPECT_EQ(svar, QString());

    // An odd length: 21 x 5.5 = 115.5 rounds to the even 116.
    NaarAaben([&](TfrmShowMessage *D) {
        labelBredde = D->lblErrorTekst->width();
        D->close();
    });
    TfrmShowMessage::VisBekraeftDialog(
        QStringLiteral("Ja"), QStringLiteral("Nej"), QString(21, QLatin1Char('x')), svar);
    EXPECT_EQ(labelBredde, 116);
}

TEST(FShowMessage, TheMessageHasOneButtonCentredUnderItsText)
{
    TQ27TestSystemScope system;
    // Set inside the lambda, so the test can't pass without its checks having run.
    bool tjekket = false;
    NaarAaben([&](TfrmShowMessage *D) {
        tjekket = true;
        // The expected places follow from the label's real size, so they hold whatever font is
        // used.
        const QRect label = D->lblErrorTekst->geometry();
        EXPECT_EQ(D->windowTitle(), QStringLiteral("Besked"));
        EXPECT_EQ(D->btnKnap1->text(), QStringLiteral("&OK"));
        EXPECT_FALSE(D->btnKnap2->isVisible());
        // Besides being hidden, the second button lies beyond the right edge.
        EXPECT_GE(D->btnKnap2->x(), D->width());
        EXPECT_EQ(D->width(), label.width() + 20);
        EXPECT_EQ(D->height(), label.height() + 25 + 85);
        EXPECT_EQ(label.topLeft(), QPoint(D->width() / 2 - label.width() / 2, 20));
        // Each half is cut to a whole number by itself, 75 / 2 being 37; halving the difference
        // instead could be one off.
        EXPECT_EQ(D->btnKnap1->pos(), QPoint(D->width() / 2 - 75 / 2, label.height() + 40));
        QTest::mouseClick(D->btnKnap1, Qt::LeftButton);
    });
    TfrmShowMessage::VisMeddelelse(QStringLiteral("&OK"), QStringLiteral("Besked"),
        QStringLiteral("Udskriften er bestilt.\nDen kommer i morgen."));
    EXPECT_TRUE(tjekket);
}

} // namespace FShowMessageTest
