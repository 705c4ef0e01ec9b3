// The period-proposal dialog against the stand-in on Østergård (10001): the server's proposal shown, the
// checks of "OK" with the edit they focus, last year's dates following the statement dates, and the
// question about a period that overlaps a locked statement task.

#include <memory>

#include <QApplication>
#include <QDate>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27Dialog.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/kasseregistrering/controlclasses/ValideringsController.h"
#include "modules/kasseregistrering/forms/FPeriode.h"
#include "modules/opgoerelse/businessclasses/OpgavevalgStateCO.h"
#include "platform/Kalender.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"

namespace StandinTest {
namespace FPeriodeTest {

// Packs a date into the integer form that SaetDatoer takes: 31 January 2025 gives 2025 * 10000 + 1
// * 100 + 31 = 20250131. Such integers sort in date order, but their difference is not a number of
// days, so days are added on the QDate before packing.
int Dag(const QDate &D)
{
    return D.year() * 10000 + D.month() * 100 + D.day();
}

// The tests reach the dialog in two ways. Dialog() shows it without a modal loop, so a test can
// set dates and call Godkend() step by step; VisPeriodeForslag runs it to its end, with FVenter
// holding the action that closes it. Both start from FOpgave, and questions asked on the way land
// in FSpurgt.
class FPeriodeTest : public KasseDialogTest
{
protected:
    int Ejendom() const override { return 10001; }

    void SetUp() override
    {
        KasseDialogTest::SetUp();
        FOpgave = CreateNew<TOpgavevalgStateCO>();
        FOpgave->SetskatIBrug(true);
        // Answers every message box in place of a user and records it as "Caption|Text". FSvar is
        // read when the question comes, so a test can change the answer between two dialogs.
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FSpurgt.append(Request.Caption + QLatin1Char('|') + Request.Text);
            return FSvar;
        });
    }

    void TearDown() override
    {
        // The hook holds this fixture's pointer, so it is removed before the fixture goes away.
        // The dialog is then destroyed before the task choice it was given.
        SetMessageBoxHook({});
        FVenter.Stop();
        FDialog.reset();
        TKOVForretningsKlasse::Free(FOpgave);
        StandinTest::TearDown();
    }

    // The dialog shown (not modally) on a copy of the task choice.
    TfrmPeriode *Dialog()
    {
        // Replaces the dialog of an earlier call, so a pointer returned before is dead after the
        // next call.
        FDialog.reset(TfrmQ27Dialog::Create<TfrmPeriode>());
        FDialog->SaetOpgave(FOpgave);
        FDialog->SaetVisSidsteAar(true);
        FDialog->show();
        // Qt gives keyboard focus only inside the active window, and the focus checks and typed
        // keys depend on it.
        QApplication::setActiveWindow(FDialog.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(FDialog.get()));
        return FDialog.get();
    }

    // Types Tekst over the edit's text, as the user does.
    static void Tast(TQ27DateEdit *Edit, const QString &Tekst)
    {
        Edit->setFocus();
        // A failed ASSERT leaves only this helper, not the calling test.
        ASSERT_TRUE(VentPaa([Edit] { return Edit->hasFocus(); }, 2000));
        Edit->selectAll();
        // The keys go through the edit's own key handling, unlike setText. The caller must still
        // move the focus away before the typed date has its effect on last year's dates.
        QTest::keyClick(Edit, Qt::Key_Delete);
        QTest::keyClicks(Edit, Tekst);
    }

    TOpgavevalgStateCO *FOpgave = nullptr;
    std::unique_ptr<TfrmPeriode> FDialog;
    TModalDialogVenter<TfrmPeriode> FVenter;
    QStringList FSpurgt;
    int FSvar = KOVMessageBox::IDNO;
};

TEST_F(FPeriodeTest, TheServersProposalIsShownAndReturnedInEveryCase)
{
    // The action is registered first, because the call below returns only when the dialog has been
    // closed.
    FVenter.Ved([](TfrmPeriode *Dialog) {
        EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Forslag til opgørelsesperiode"));
        EXPECT_TRUE(Dialog->edSidsteFraDato->isVisible());
        EXPECT_EQ(Dialog->edFraDato->GetEmbeddedObject()->AsInteger(), DemoDato(0, 101));
        EXPECT_EQ(Dialog->edTilDato->GetEmbeddedObject()->AsInteger(), DemoDato(0, 1231));
        EXPECT_EQ(Dialog->edSidsteFraDato->GetEmbeddedObject()->AsInteger(), DemoDato(1, 101));
        EXPECT_EQ(Dialog->edSidsteTilDato->GetEmbeddedObject()->AsInteger(), DemoDato(1, 1231));
        Dialog->btnAnnuller->click();
    });
    TKOVDate fra;
    TKOVDate til;
    TKOVDate sidsteFra;
    TKOVDate sidsteTil;
    EXPECT_EQ(VisPeriodeForslag(&fra, &til, &sidsteFra, &sidsteTil, nullptr, FOpgave, QString(), true, true),
        Q27ModalResult::mrCancel);
    // The caller's dates are filled with the proposal even though the answer was a cancel.
    EXPECT_EQ(fra.AsInteger(), DemoDato(0, 101));
    EXPECT_EQ(sidsteTil.AsInteger(), DemoDato(1, 1231));
    // The caller's task choice keeps its own dates on a cancel.
    EXPECT_EQ(FOpgave->opgoerelseFradato()->AsInteger(), 0);

    // OK hands the accepted period back in the task choice.
    FVenter.Ved([](TfrmPeriode *Dialog) { Dialog->btnOk->click(); });
    EXPECT_EQ(
        VisPeriodeForslag(&fra, &til, &sidsteFra, &sidsteTil, nullptr, FOpgave, QStringLiteral("Moms"), false, true),
        Q27ModalResult::mrOk);
    EXPECT_EQ(FOpgave->opgoerelseFradato()->AsInteger(), DemoDato(0, 101));
    EXPECT_EQ(FOpgave->opgoerelseTildato()->AsInteger(), DemoDato(0, 1231));
    EXPECT_EQ(til.AsInteger(), DemoDato(0, 1231));
    EXPECT_TRUE(FSpurgt.isEmpty());
}

TEST_F(FPeriodeTest, OkRefusesAFaultyPeriodWithTheFocusOnTheEditConcerned)
{
    const QDate idag = Kalender::IDag();
    struct TCase
    {
        const char *Navn;
        int Fra, Til, SidsteFra, SidsteTil;
        int Kode;
        // A pointer to member lets the table name an edit before any dialog exists; it is applied
        // to the fresh dialog of each case.
        TQ27DateEdit *TfrmPeriode::*Edit;
    };
    // A date of 0 means an empty edit. Code 1501054 is expected both for the statement dates and
    // for last year's, so only the focused edit tells these cases apart. The last case lies one
    // day past the limit: with today 10 March 2025, the to-date is 20260311.
    const TCase cases[] = {
        {"the to-date missing", DemoDato(0, 101), 0, DemoDato(1, 101), DemoDato(1, 1231), 1001006,
            &TfrmPeriode::edTilDato},
        {"from after to", DemoDato(0, 102), DemoDato(0, 101), DemoDato(1, 101), DemoDato(1, 1231), 1501054,
            &TfrmPeriode::edFraDato},
        {"last year from after to", DemoDato(0, 101), DemoDato(0, 1231), DemoDato(1, 1231), DemoDato(1, 1230), 1501054,
            &TfrmPeriode::edSidsteFraDato},
        {"before last year's to-date", DemoDato(0, 101), DemoDato(0, 630), DemoDato(1, 101), DemoDato(0, 1231), 1501104,
            &TfrmPeriode::edSidsteTilDato},
        {"more than a year ahead", Dag(idag), Dag(idag.addYears(1).addDays(1)), DemoDato(1, 101), DemoDato(1, 1231),
            1501056, &TfrmPeriode::edTilDato},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Navn);
        // A new dialog for each case keeps errors and focus from the case before out of the
        // checks.
        TfrmPeriode *dialog = Dialog();
        dialog->SaetDatoer(c.Fra, c.Til, c.SidsteFra, c.SidsteTil);
        dialog->btnOk->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialog->isVisible());
        // QDialog has result 0 both while open and after a reject, so the visibility check above
        // is needed too.
        EXPECT_EQ(dialog->result(), 0);
        EXPECT_TRUE(dialog->fmErrorPanel->HarFejlkode(c.Kode));
        EXPECT_EQ(dialog->focusWidget(), dialog->*c.Edit);
    }
    // The same day as from and to passes the period check.
    TfrmPeriode *dialog = Dialog();
    dialog->SaetDatoer(DemoDato(0, 101), DemoDato(0, 101), DemoDato(1, 101), DemoDato(1, 101));
    // From and to are equal here, so only a from-date strictly after the to-date is refused.
    EXPECT_TRUE(dialog->Godkend());
}

TEST_F(FPeriodeTest, WithoutLastYearOnlyTheStatementPeriodIsChecked)
{
    TfrmPeriode *dialog = Dialog();
    // Dialog() turns last year on; with it off, the two zero dates below must not count as
    // missing.
    dialog->SaetVisSidsteAar(false);
    dialog->SaetDatoer(DemoDato(0, 101), DemoDato(0, 1231), 0, 0);
    EXPECT_TRUE(dialog->Godkend());
    EXPECT_FALSE(dialog->fmErrorPanel->HarFejl());
    // Last year being hidden does not loosen the statement period: its missing to-date is still
    // refused.
    dialog->SaetDatoer(DemoDato(0, 101), 0, 0, 0);
    EXPECT_FALSE(dialog->Godkend());
    EXPECT_TRUE(dialog->fmErrorPanel->HarFejlkode(1001006));
}

TEST_F(FPeriodeTest, ThePeriodLengthAndTheDateChecksOfTheValidation)
{
    TfrmPeriode *dialog = Dialog();
    TKOVDate fra;
    TKOVDate til;
    fra.SetAsInteger(20250101);
    til.SetAsInteger(20250131);
    // The limit of 30 is inclusive and counts the days between the dates: 1 to 31 January is 30
    // and passes, 1 February makes 31 and fails. The accepted call comes first, so the panel can
    // be seen to be empty.
    EXPECT_TRUE(TValideringsController::ValiderPeriodeLaengde(&fra, &til, dialog->edTilDato, 30, 1501056));
    EXPECT_FALSE(dialog->fmErrorPanel->HarLinier());
    til.SetAsInteger(20250201);
    EXPECT_FALSE(TValideringsController::ValiderPeriodeLaengde(&fra, &til, dialog->edTilDato, 30, 1501056));
    // Only the edit was passed in, yet the error lands on the panel of the dialog that holds it,
    // under the code given by the caller.
    EXPECT_TRUE(dialog->fmErrorPanel->HarFejlkode(1501056));
    EXPECT_EQ(dialog->focusWidget(), dialog->edTilDato);

    EXPECT_FALSE(TValideringsController::ErGyldigDato(nullptr));
    EXPECT_TRUE(TValideringsController::ErGyldigDato(&fra));
    // A date object with nothing set is accepted, so this check does not tell whether a date has
    // been filled in.
    EXPECT_TRUE(TValideringsController::ErGyldigDato(std::make_unique<TKOVDate>().get()));
}

TEST_F(FPeriodeTest, LeavingAStatementDateSetsLastYearsSameDay)
{
    TfrmPeriode *dialog = Dialog();
    // Typed as day, month and two-digit year without separators: 010125 is 1 January 2025, which
    // gives 20240101 for last year.
    Tast(dialog->edFraDato, QStringLiteral("010125"));
    // Last year's date is expected only after the focus has left the edit.
    dialog->edTilDato->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->edSidsteFraDato->GetEmbeddedObject()->AsInteger(), 20240101);
    EXPECT_EQ(dialog->edSidsteFraDato->text(), QStringLiteral("01-01-24"));
    Tast(dialog->edTilDato, QStringLiteral("291224"));
    dialog->edFraDato->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->edSidsteTilDato->GetEmbeddedObject()->AsInteger(), 20231229);
}

TEST_F(FPeriodeTest, APeriodOverlappingALockedTaskIsAskedAbout)
{
    Execute("UPDATE opgoerelsesopgave SET tilstand_opgoerelse = 'L' WHERE system_nummer = ?1", FSystemNummer);
    for (const int svar : {KOVMessageBox::IDNO, KOVMessageBox::IDYES}) {
        SCOPED_TRACE(svar);
        FSvar = svar;
        // Emptied for each answer, since exactly one question is expected per approval.
        FSpurgt.clear();
        TfrmPeriode *dialog = Dialog();
        dialog->SaetDatoer(DemoDato(0, 101), DemoDato(0, 1231), DemoDato(1, 101), DemoDato(1, 1231));
        // No keeps the period from being approved and Yes lets it through; the dates are the same
        // both times.
        EXPECT_EQ(dialog->Godkend(), svar == KOVMessageBox::IDYES);
        ASSERT_EQ(FSpurgt.size(), 1);
        EXPECT_TRUE(FSpurgt.first().startsWith(QStringLiteral("Advarsel|")));
    }
}

} // namespace FPeriodeTest

} // namespace StandinTest
