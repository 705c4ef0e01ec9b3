// The dialog "Beregn I/S mellemregning" against the stand-in on Østergård (10001), opened from a screen
// with its own error panel: the server's proposal, its question accepted (the settlement posted and
// reported on the screen) or declined (nothing posted, "Beregn" disabled), a faulty period refused
// before anything is sent, the refused proposal of a property that is no partnership, and its access.

#include <memory>

#include <QApplication>
#include <QDate>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "controls/Q27DateEdit.h"
#include "controls/Q27Dialog.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/kasseregistrering/controlclasses/beregnISController.h"
#include "modules/kasseregistrering/forms/FBeregnIS.h"
#include "platform/Kalender.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"

namespace StandinTest {
namespace FBeregnISTest {

constexpr const char *kISPosteringer = "SELECT count(*) FROM eksternpostering WHERE idfelt1 = 'IS'";

class FBeregnISTest : public KasseSkaermTest
{
protected:
    int Ejendom() const override { return 10001; }

    void TearDown() override
    {
        // Stopped before the base class tears down, since a wait can still be pending here: in the
        // refused-proposal test the dialog never comes.
        FVenter.Stop();
        KasseSkaermTest::TearDown();
    }

    void Spurgt(const TKOVMessageBoxRequest &Request) override
    {
        // Compared as a whole, so an extra flag fails the test just as a missing one does.
        EXPECT_EQ(
            Request.Flags, KOVMessageBox::MB_OKCANCEL | KOVMessageBox::MB_ICONQUESTION | KOVMessageBox::MB_TASKMODAL);
    }

    // Sets the date object behind the field and redraws it, without any keystrokes. Dato is
    // yyyymmdd, and 0 empties the field.
    static void SaetDato(TQ27DateEdit *Edit, int Dato)
    {
        Edit->GetDate()->SetAsInteger(Dato);
        Edit->ShowValue();
    }

    TModalDialogVenter<TfrmBeregnIS> FVenter;
};

TEST_F(FBeregnISTest, TheAcceptedQuestionPostsTheSettlementAndTheScreenTellsSo)
{
    // Shows that the callback ran; without it, a dialog that never opened would skip the checks
    // inside unnoticed.
    bool vist = false;
    FVenter.Ved([&vist](TfrmBeregnIS *Dialog) {
        vist = true;
        EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Beregn I/S mellemregning"));
        EXPECT_EQ(Dialog->edfraDato->GetDate()->AsInteger(), DemoDato(1, 101));
        EXPECT_EQ(Dialog->edtilDato->GetDate()->AsInteger(), DemoDato(1, 1231));
        QTest::mouseClick(Dialog->btnBeregn, Qt::LeftButton);
    });
    EXPECT_TRUE(TfrmBeregnIS::Vis(FSkaerm.get()));
    EXPECT_TRUE(vist);
    ASSERT_EQ(FSpurgt.size(), 1);
    EXPECT_TRUE(FSpurgt.first().startsWith(QString::fromUtf8("Acceptér|"))) << FSpurgt.first().toStdString();
    EXPECT_NE(FSpurgt.first().indexOf(QStringLiteral("12")), -1);
    // One settlement is two postings. The declined case counts 0 with the same query, so both come
    // from this calculation.
    EXPECT_EQ(Count(kISPosteringer), 2);
    EXPECT_TRUE(FSkaermPanel->HarFejlkode(TberegnISController::Beregnet));
}

TEST_F(FBeregnISTest, TheDeclinedQuestionPostsNothingAndLeavesOnlyCancel)
{
    // Must be set before Vis, because the question is answered while the click on "Beregn" is
    // still being handled.
    FSvar = KOVMessageBox::IDCANCEL;
    bool vist = false;
    FVenter.Ved([&vist](TfrmBeregnIS *Dialog) {
        vist = true;
        QTest::mouseClick(Dialog->btnBeregn, Qt::LeftButton);
        EXPECT_TRUE(Dialog->isVisible());
        EXPECT_FALSE(Dialog->btnBeregn->isEnabled());
        EXPECT_TRUE(Dialog->errorPanel->HarFejlkode(1610406));
        // Declining leaves the dialog open, so the test has to close it itself for Vis to return.
        QTest::mouseClick(Dialog->btnAnnuller, Qt::LeftButton);
    });
    EXPECT_FALSE(TfrmBeregnIS::Vis(FSkaerm.get()));
    EXPECT_TRUE(vist);
    EXPECT_EQ(FSpurgt.size(), 1);
    EXPECT_EQ(Count(kISPosteringer), 0);
    EXPECT_FALSE(FSkaermPanel->HarFejlkode(TberegnISController::Beregnet));
}

TEST_F(FBeregnISTest, AFaultyPeriodIsReportedAndNothingIsSent)
{
    const struct
    {
        const char *Navn;
        int Fra, Til;
        int Kode;
        // Names the field that must have the focus after the refusal; it is resolved against each
        // case's own dialog.
        TQ27DateEdit *TfrmBeregnIS::*Edit;
    } cases[] = {
        {"from after to", DemoDato(1, 201), DemoDato(1, 131), 1501054, &TfrmBeregnIS::edfraDato},
        {"no to-date", DemoDato(1, 101), 0, 1001006, &TfrmBeregnIS::edtilDato},
        {"no from-date", 0, DemoDato(1, 1231), 1001006, &TfrmBeregnIS::edfraDato},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // A new dialog for each case, so no date or error carries over from the one before.
        const std::unique_ptr<TfrmBeregnIS> dialog(TfrmQ27Dialog::Create<TfrmBeregnIS>(FSkaerm.get()));
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        SaetDato(dialog->edfraDato, c.Fra);
        SaetDato(dialog->edtilDato, c.Til);
        QTest::mouseClick(dialog->btnBeregn, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialog->errorPanel->HarFejlkode(c.Kode));
        EXPECT_EQ(dialog->focusWidget(), dialog.get()->*c.Edit);
        EXPECT_TRUE(dialog->btnBeregn->isEnabled());
        EXPECT_EQ(dialog->result(), 0);
    }
    // Checked after the loop, so it covers all the cases together.
    EXPECT_TRUE(FSpurgt.isEmpty());
    EXPECT_EQ(Count(kISPosteringer), 0);
}

TEST_F(FBeregnISTest, ACorrectedDateLetsBeregnCalculateAfterAPeriodError)
{
    const std::unique_ptr<TfrmBeregnIS> dialog(TfrmQ27Dialog::Create<TfrmBeregnIS>(FSkaerm.get()));
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    SaetDato(dialog->edtilDato, 0);
    QTest::mouseClick(dialog->btnBeregn, Qt::LeftButton);
    ASSERT_TRUE(dialog->errorPanel->HarFejlkode(1001006));
    // Typed as a user would, unlike SaetDato, so the field's own key handling is part of the test.
    dialog->edtilDato->setFocus();
    dialog->edtilDato->selectAll();
    QTest::keyClick(dialog->edtilDato, Qt::Key_Delete);
    // Only yy is replaced in the format; the digits stand as they are. In 2024 this types 311223,
    // 31 December of the year before.
    QTest::keyClicks(dialog->edtilDato, Kalender::IDag().addYears(-1).toString(QStringLiteral("3112yy")));
    QTest::mouseClick(dialog->btnBeregn, Qt::LeftButton);
    EXPECT_EQ(FSpurgt.size(), 1) << dialog->edtilDato->text().toStdString() << " "
                                 << (dialog->errorPanel->HarLinier() ? dialog->errorPanel->LinjeTekst(0).toStdString()
                                                                     : "");
    EXPECT_EQ(dialog->result(), Q27ModalResult::mrOk);
    EXPECT_EQ(Count(kISPosteringer), 2);
}

TEST_F(FBeregnISTest, ARefusedProposalGoesToTheScreenAndNoDialogIsShown)
{
    FSystem->OpenMember(4, 10002, false);
    // Expected never to run. Should the dialog appear after all, this fails the test and cancels,
    // so that Vis does not hang.
    FVenter.Ved([](TfrmBeregnIS *Dialog) {
        ADD_FAILURE() << "the dialog was shown";
        Dialog->btnAnnuller->click();
    });
    EXPECT_FALSE(TfrmBeregnIS::Vis(FSkaerm.get()));
    EXPECT_TRUE(FSkaermPanel->HarFejlkode(1610401));
    EXPECT_TRUE(FSpurgt.isEmpty());
}

TEST_F(FBeregnISTest, UserType70MayCalculateAboveTheRegisteredLevel)
{
    const struct
    {
        int Brugertype;
        // Access does not simply follow the number: 60 is refused while 70 is admitted.
        bool Adgang;
    } cases[] = {{10, true}, {31, true}, {60, false}, {70, true}, {90, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Brugertype);
        FSystem->SetaktuelBrugertype(c.Brugertype);
        EXPECT_EQ(FormClass<TfrmBeregnIS>().HarAdgang(), c.Adgang);
    }
}

} // namespace FBeregnISTest
} // namespace StandinTest
