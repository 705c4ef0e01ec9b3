/*
 * Checks how an error whose text has parts divided by bars becomes a message box with a short text
 * and separate details. Some tests catch the box request through a hook and read its fields;
 * others build the real dialog and measure its layout, or let it run modally and press its button
 * from a timer. The hook or the timer has to be in place before the call that opens the box,
 * because a modal call does not return until the box is closed.
 */
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "KOVFormTestSupport.h"
#include "KOVTestClasses.h"
#include "kovtools/KOVMessagingBox.h"
#include "kovtools/KOVStdCtrls.h"

namespace KOVMessagingBoxTest {

// Collects box requests instead of showing them while it is in scope. The hook captures this, so
// the destructor has to remove it before Boxes is gone. The 1 answered by the hook is what
// ShowMessagingBox returns in the first test.
struct THookScope
{
    QList<TKOVMessageBoxRequest> Boxes;
    THookScope()
    {
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &R) {
            Boxes.append(R);
            return 1;
        });
    }
    ~THookScope() { SetMessageBoxHook({}); }
};

// Presses "OK" on the messaging box once it is shown modally, noting what it showed.
void PressOkWhenShown(QString &Message, QString &Caption)
{
    // The timer fires in the event loop that the modal box runs, so this has to be called before
    // the box is opened. The lambda keeps references, so both strings must live until then.
    QTimer::singleShot(0, [&Message, &Caption] {
        auto *box = qobject_cast<TfrmKOVMessagingBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        Message = box->lbMessage->text();
        Caption = box->windowTitle();
        box->pbOk->click();
    });
}

TEST(KOVMessagingBoxTest, TheMessageIsTheTextBeforeTheFirstBarAndTheDetailsAfterTheLast)
{
    THookScope hook;
    // The middle part, midt, ends up in neither Text nor Details.
    std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QString(), 2001, QStringLiteral("Kort|midt|Detaljeret")));
    error->SetTitle(QStringLiteral("Fejl"));
    EXPECT_EQ(ShowMessagingBox(error.get()), 1);
    ASSERT_EQ(hook.Boxes.size(), 1);
    EXPECT_TRUE(hook.Boxes[0].HasDetails);
    EXPECT_EQ(hook.Boxes[0].Text, QStringLiteral("Kort"));
    EXPECT_EQ(hook.Boxes[0].Details, QStringLiteral("Detaljeret"));
    EXPECT_EQ(hook.Boxes[0].Caption, QStringLiteral("Fejl"));
}

TEST(KOVMessagingBoxTest, TheButtonsSitUnderTheLabelRightAlignedWithIt)
{
    struct TCase
    {
        QString Message;
    };
    // A two-letter message and one of eight sentences push the label towards both ends of its
    // range, 108 to 571 (635 - 56 - 8).
    const TCase cases[] = {
        {QStringLiteral("Ok")}, {QString(QStringLiteral("En meget lang besked om hvad der gik galt. ")).repeated(8)}};
    for (const TCase &c : cases) {
        TfrmKOVMessagingBox box(QStringLiteral("Fejl"), c.Message, QStringLiteral("detaljer"));
        const QRect label = box.lbMessage->geometry();
        EXPECT_GE(label.width(), 108);
        EXPECT_LE(label.width(), 635 - 56 - 8);
        EXPECT_EQ(label.topLeft(), QPoint(56, 24));
        EXPECT_EQ(box.pbDetaljer->y(), label.y() + label.height() + 20);
        EXPECT_EQ(box.pbDetaljer->geometry().right(), label.right());
        EXPECT_EQ(box.pbOk->y(), box.pbDetaljer->y());
        // QRect::right() is x + width - 1, the last pixel inside. With pbDetaljer at x 100, pbOk
        // must end at pixel 91, which leaves the 8 pixels 92 to 99 between them.
        EXPECT_EQ(box.pbOk->geometry().right(), box.pbDetaljer->x() - 8 - 1);
        EXPECT_EQ(box.width(), 56 + label.width() + 8);
        EXPECT_EQ(box.height(), box.pbDetaljer->geometry().bottom() + 1 + 8);
        EXPECT_EQ(box.KOVImage1->geometry(), QRect(8, 16, 32, 32));
        EXPECT_TRUE(box.pbOk->isDefault());
    }
}

// However short the message, the buttons stand under it, right of the icon, and the box is at least
// as wide as they need.
TEST(KOVMessagingBoxTest, AShortMessageKeepsTheButtonsBesideTheIcon)
{
    const QString messages[] = {QStringLiteral("Fejl."), QString(), QStringLiteral("Ok\nLinje to")};
    for (const QString &message : messages) {
        TfrmKOVMessagingBox box(QStringLiteral("Fejl"), message, QStringLiteral("detaljer"));
        box.show();
        const QRect icon = box.KOVImage1->geometry();
        const QRect ok = box.pbOk->geometry();
        const QRect detaljer = box.pbDetaljer->geometry();
        EXPECT_GT(ok.left(), icon.right()) << message.toStdString();
        EXPECT_GE(ok.top(), icon.top()) << message.toStdString();
        EXPECT_EQ(detaljer.left() - ok.right() - 1, 8);
        // Both edges are inside the buttons, hence the + 1 for the width they span with their gap.
        const int buttons = detaljer.right() - ok.left() + 1;
        EXPECT_GE(box.lbMessage->width(), buttons) << message.toStdString();
        EXPECT_GE(box.minimumWidth(), box.lbMessage->x() + buttons + 8) << message.toStdString();
        EXPECT_TRUE(box.rect().contains(detaljer)) << message.toStdString();
    }
}

TEST(KOVMessagingBoxTest, DetaljerShowsTheDetailsInAWarningBoxWithTheSameCaption)
{
    THookScope hook;
    TfrmKOVMessagingBox box(QStringLiteral("Serverfejl"), QStringLiteral("Kort"), QStringLiteral("Stak: a b c"));
    QTest::mouseClick(box.pbDetaljer, Qt::LeftButton);
    ASSERT_EQ(hook.Boxes.size(), 1);
    EXPECT_EQ(hook.Boxes[0].Text, QStringLiteral("Stak: a b c"));
    EXPECT_EQ(hook.Boxes[0].Caption, QStringLiteral("Serverfejl"));
    EXPECT_EQ(hook.Boxes[0].Flags, KOVMessageBox::MB_TASKMODAL | KOVMessageBox::MB_ICONEXCLAMATION);
}

TEST(KOVMessagingBoxTest, TheSystemObjectShowsABarredTextInTheBoxAndGetsOk)
{
    TTestSystemScope scope;
    std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QString(), 2002, QStringLiteral("Kort|Lang forklaring")));
    error->SetTitle(QStringLiteral("Fejl"));
    QString message, caption;
    PressOkWhenShown(message, caption);
    // The qualified call goes round virtual dispatch, so the version of TKOVSystemKlasse itself
    // runs whatever the test system object overrides.
    EXPECT_EQ(scope.System->TKOVSystemKlasse::ShowMessageBox(error.get()), KOVMessageBox::IDOK);
    EXPECT_EQ(message, QStringLiteral("Kort"));
    EXPECT_EQ(caption, QStringLiteral("Fejl"));
}

} // namespace KOVMessagingBoxTest
