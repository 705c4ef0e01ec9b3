// "Kobling mellem tekst og kontonr" and "Kopier til ejendom" against the stand-in on Østergård (10001) as
// DEMO: the demo link's two rules listed, a rule typed and stored active and deleted again; "Aktiver
// alle" sending the inactive rules once and nothing when all are active; the dialog without a link, and a
// refused rule's error shown there; the user types that may not tick rules; and the copy of ticked rules
// to Vestergård (10002), asked about when the rules are not activated there and refused for a property
// the user is not legalised on.

#include <functional>
#include <memory>

#include <QPushButton>

#include "controls/Q27CheckBox.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27NumEdit.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/bankdata/forms/FBankdataTekstTilKonto.h"
#include "modules/bankdata/forms/FBankdataTilEjendom.h"
#include "server/bankdata/forms/BankdataOpsaetningFixture.h"
#include "server/kasseregistrering/forms/TestKontoplanVaelger.h"

namespace StandinTest {
namespace FBankdataTekstTilKontoTest {

const QString kAktiv = QStringLiteral("aktiv");

// Each test works in two places: the action given to Vis runs while the dialog is open and looks
// at the grid and panel, and the code after Vis asks the server or the database what was really
// stored. An ASSERT inside an action ends only that action, not the test.
class FBankdataTekstTilKontoTest : public BankdataOpsaetningTest
{
protected:
    void SetUp() override
    {
        BankdataOpsaetningTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it is checked here
        // before FSystem is used to list the links.
        if (HasFatalFailure())
            return;
        // The fixture owns this one reference for the whole test; TearDown gives it back.
        FSammenhaeng = FoersteSammenhaeng();
        ASSERT_NE(FSammenhaeng, nullptr) << "the demo link";
    }

    void TearDown() override
    {
        // Both waiters are stopped and the link released before the base tears down what they work
        // on.
        FVenter.Stop();
        FKopiVenter.Stop();
        TKOVForretningsKlasse::Free(FSammenhaeng);
        BankdataOpsaetningTest::TearDown();
    }

    // Shows the rules of Sammenhaeng and runs Action in the dialog; a dialog left open is closed.
    void Vis(TBankdataSammenhaengStateCO *Sammenhaeng, std::function<void(TfrmBankdataTekstTilKonto *)> Action)
    {
        // Registered before the dialog is opened, because code placed after the call that shows it
        // would come too late to act in it. Action is captured by value, since it runs later.
        FVenter.Ved([Action](TfrmBankdataTekstTilKonto *Dialog) {
            Action(Dialog);
            // Also reached when an ASSERT in Action has failed and returned early; without it the
            // dialog would stay open and the test would hang.
            if (Dialog->isVisible())
                Dialog->done(Q27ModalResult::mrCancel);
        });
        TfrmBankdataTekstTilKonto::Vis(FSkaerm.get(), Sammenhaeng);
        FVenter.Stop();
    }

    // Returns the object in the grid's own list, so the caller must not free it. Raekke counts
    // from 0 without the fixed rows and is not range-checked; with two stored rules, 0 and 1 are
    // the rules and 2 is the empty line.
    static TBankdataTekstTilKontoStateCO *Regel(TfrmBankdataTekstTilKonto *Dialog, int Raekke)
    {
        return static_cast<TBankdataTekstTilKontoStateCO *>(Dialog->ogMain->GetObjectList()->Objects(Raekke));
    }

    // The active rules of the link as the server lists them.
    int AktiveRegler() const
    {
        // Asks the server anew instead of reading the grid, so a change made only in the dialog
        // does not count.
        TKOVObjectList *liste = Tekster(FSammenhaeng);
        int aktive = 0;
        for (int i = 0; i < liste->Count(); ++i)
            aktive += static_cast<TBankdataTekstTilKontoStateCO *>(liste->Objects(i))->aktiv() ? 1 : 0;
        FreeAndNilObjectList(liste);
        return aktive;
    }

    // Copies the dialog's first rule, ticked, to the property typed in "Kopier til ejendom", with its
    // "Aktiver hos modtager" as given.
    void Kopier(TfrmBankdataTekstTilKonto *Dialog, const QString &Ejendom, bool Aktiver)
    {
        // Ticked in "Vælg" as the user ticks it: the check box of the cell, stored on leaving it.
        TQ27Grid *grid = Dialog->ogMain;
        // The keys below go to the focus widget, which Qt has only in an active window; the events
        // are processed after GotoCell so that the cell has the focus before the space is sent.
        QApplication::setActiveWindow(Dialog);
        grid->setFocus();
        grid->GotoCell(TfrmBankdataTekstTilKonto::VaelgKolonne, grid->FixedRows());
        QCoreApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        // A failure here leaves only Kopier; the calling test goes on with its own checks.
        ASSERT_TRUE(Dialog->ErAfkrydset(Regel(Dialog, 0)));
        ASSERT_EQ(Dialog->AntalAfkrydsede(), 1);
        // Brings the menu up to date with the tick at once; a disabled action would ignore the
        // trigger below.
        Dialog->UpdateControlStates();
        ASSERT_TRUE(Dialog->mniKopier->isEnabled());
        // Must be in place before mniKopier is triggered, as the copy dialog opens inside that
        // call. The values are captured by copy.
        FKopiVenter.Ved([Ejendom, Aktiver](TfrmBankdataTilEjendom *Kopi) {
            EXPECT_EQ(Kopi->windowTitle(), QStringLiteral("Kopier til ejendom"));
            QTest::keyClicks(Kopi->neEjdnr, Ejendom);
            Kopi->cbAktiver->setChecked(Aktiver);
            Kopi->btnOverfoer->click();
            // If the transfer button leaves the dialog open, it is cancelled, so that the trigger
            // can return to the rules dialog.
            if (Kopi->isVisible())
                Kopi->btnAnnuller->click();
        });
        Dialog->mniKopier->trigger();
        FKopiVenter.Stop();
    }

    TBankdataSammenhaengStateCO *FSammenhaeng = nullptr;
    // Two waiters are needed because the copy dialog opens while FVenter is still running its
    // action in the rules dialog.
    TModalDialogVenter<TfrmBankdataTekstTilKonto> FVenter;
    TModalDialogVenter<TfrmBankdataTilEjendom> FKopiVenter;
};

// The dialog is opened twice: the first run adds a rule, the second must find it as read from the
// server and delete it. The stored rules go 2, 3, 2.
TEST_F(FBankdataTekstTilKontoTest, ARuleTypedIsStoredActiveAndDeletedAgain)
{
    Vis(FSammenhaeng, [](TfrmBankdataTekstTilKonto *Dialog) {
        EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Kobling mellem tekst og kontonr"));
        // No match would mean a dead key, and two would make the shortcut ambiguous, in which case
        // Qt triggers neither action.
        for (const QKeySequence &tast : {QKeySequence(Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_Delete)})
            EXPECT_EQ(Genveje(Dialog, tast), 1) << tast.toString().toStdString();
        TQ27Grid *grid = Dialog->ogMain;
        // Fatal, because the typing below relies on it: with rules in rows 0 and 1, row 2 is the
        // empty line. With a third rule it would overwrite that one.
        ASSERT_EQ(Gemte(grid), 2);
        SkrivCelle(Dialog, grid, 2, QStringLiteral("kontonummer"), QStringLiteral("111000"));
        SkrivCelle(Dialog, grid, 2, QStringLiteral("tekst"), QStringLiteral("KORNSALG"));
        ASSERT_TRUE(grid->UpdateCurrentRow()) << PanelTekst(Dialog->fmErrorPanel).toStdString();
        // The typed line counts as stored only once its object no longer has a new ID, which takes
        // the count from 2 to 3.
        EXPECT_EQ(Gemte(grid), 3) << PanelTekst(Dialog->fmErrorPanel).toStdString();
        Dialog->pbLuk->click();
        EXPECT_FALSE(Dialog->isVisible());
    });
    TKOVObjectList *liste = Tekster(FSammenhaeng);
    TBankdataTekstTilKontoStateCO *ny = nullptr;
    for (int i = 0; i < liste->Count(); ++i) {
        auto *regel = static_cast<TBankdataTekstTilKontoStateCO *>(liste->Objects(i));
        if (regel->tekst() == QStringLiteral("KORNSALG"))
            ny = regel;
    }
    ASSERT_NE(ny, nullptr);
    EXPECT_TRUE(ny->aktiv()) << "a new rule starts active";
    EXPECT_EQ(ny->kontonummer()->AsInteger(), 111000);
    // Freed only after the checks, since ny points into this list and holds no reference of its
    // own.
    FreeAndNilObjectList(liste);

    Vis(FSammenhaeng, [](TfrmBankdataTekstTilKonto *Dialog) {
        TQ27Grid *grid = Dialog->ogMain;
        ASSERT_EQ(Gemte(grid), 3);
        // The new rule is found by its text, so the test does not depend on the order in which the
        // server lists the rules. The bound 3 leaves out the empty line.
        for (int i = 0; i < 3; ++i) {
            if (Regel(Dialog, i)->tekst() == QStringLiteral("KORNSALG"))
                grid->GotoCell(grid->KolonneIndeks(QStringLiteral("tekst")), grid->FixedRows() + i);
        }
        // Fatal, so that a cursor on the wrong row cannot delete a demo rule.
        ASSERT_EQ(Dialog->AktuelTekst()->tekst(), QStringLiteral("KORNSALG"));
        // Ticked first so that the count has something to lose: it must fall from 1 to 0. Without
        // the tick it would be 0 anyway and prove nothing.
        Dialog->SaetAfkrydset(Dialog->AktuelTekst(), true);
        Dialog->UpdateControlStates();
        Dialog->mniSlet->trigger();
        EXPECT_EQ(Gemte(grid), 2) << PanelTekst(Dialog->fmErrorPanel).toStdString();
        EXPECT_EQ(Dialog->AntalAfkrydsede(), 0) << "a deleted rule leaves the ticked ones";
    });
    liste = Tekster(FSammenhaeng);
    EXPECT_EQ(liste->Count(), 2);
    FreeAndNilObjectList(liste);
}

TEST_F(FBankdataTekstTilKontoTest, F4OnTheAccountOfARuleTakesTheChosenAccountWithItsText)
{
    // Kald is static and may hold calls from an earlier test, which would spoil the count of one
    // below.
    TTestKontoplanVaelger::Kald.clear();
    // Registered before the dialog opens; this chooser answers with account 611000 and the text
    // "Kasse", the values looked for below.
    TModulDialoger::RegistrerKontoplanVaelger(std::make_unique<TTestKontoplanVaelger>(611000, QStringLiteral("Kasse")));
    Vis(FSammenhaeng, [](TfrmBankdataTekstTilKonto *Dialog) {
        TQ27Grid *grid = Dialog->ogMain;
        Dialog->UpdateControlStates();
        ASSERT_TRUE(Dialog->mniKontoplan->isEnabled());
        QApplication::setActiveWindow(Dialog);
        grid->setFocus();
        grid->GotoCell(grid->KolonneIndeks(QStringLiteral("kontonummer")), grid->FixedRows());
        QCoreApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        // Checked before the row is stored: the choice must already have reached the rule's
        // object, both number and text.
        EXPECT_EQ(Regel(Dialog, 0)->kontonummer()->AsInteger(), 611000);
        EXPECT_EQ(Regel(Dialog, 0)->tekstKontoplan(), QStringLiteral("Kasse"));
        ASSERT_TRUE(grid->UpdateCurrentRow()) << PanelTekst(Dialog->fmErrorPanel).toStdString();
    });
    // Fatal, as first() on an empty list is not allowed.
    ASSERT_EQ(TTestKontoplanVaelger::Kald.size(), 1);
    EXPECT_TRUE(TTestKontoplanVaelger::Kald.first().startsWith(QStringLiteral("OgTekst:")));
    TKOVObjectList *liste = Tekster(FSammenhaeng);
    // Counts the rules on the chosen account; exactly 1 shows that the current rule was stored and
    // the other left alone.
    int paaKassen = 0;
    for (int i = 0; i < liste->Count(); ++i)
        paaKassen
            += static_cast<TBankdataTekstTilKontoStateCO *>(liste->Objects(i))->kontonummer()->AsInteger() == 611000;
    FreeAndNilObjectList(liste);
    EXPECT_EQ(paaKassen, 1);
}

TEST_F(FBankdataTekstTilKontoTest, AktiverAlleSendsTheInactiveRulesOnceAndNothingWhenAllAreActive)
{
    Vis(FSammenhaeng, [this](TfrmBankdataTekstTilKonto *Dialog) {
        TQ27Grid *grid = Dialog->ogMain;
        ASSERT_EQ(Gemte(grid), 2);
        // Makes the first rule's row current, because SetRowModified and UpdateCurrentRow take no
        // row and work on the current one.
        grid->GotoCell(grid->KolonneIndeks(kAktiv), grid->FixedRows());
        Dialog->esMain->Start();
        Regel(Dialog, 0)->Setaktiv(false);
        Dialog->esMain->Stop();
        // The value was set on the object directly, inside the edit session, and not typed in the
        // cell, so the row is marked as changed by hand before it is stored.
        grid->SetRowModified();
        ASSERT_TRUE(grid->UpdateCurrentRow()) << PanelTekst(Dialog->fmErrorPanel).toStdString();
        EXPECT_EQ(AktiveRegler(), 1);

        ASSERT_TRUE(Dialog->mniMarkerAlle->isEnabled());
        Dialog->mniMarkerAlle->trigger();
        EXPECT_TRUE(Regel(Dialog, 0)->aktiv());
        EXPECT_EQ(AktiveRegler(), 2);
        // The log is waited for so that the count on the next line does not run ahead of the
        // server's entry.
        FServer->WaitForLog([](const QString &Log) { return Log.contains(QStringLiteral("gemBankdataKontoTekster")); });
        EXPECT_EQ(Kald(QStringLiteral("gemBankdataKontoTekster")), 1);
        Dialog->mniMarkerAlle->trigger();
        EXPECT_EQ(Kald(QStringLiteral("gemBankdataKontoTekster")), 1) << "every rule is active already";
    });
}

TEST_F(FBankdataTekstTilKontoTest, WithoutALinkAktivIsReadOnlyAndAktiverAlleDisabled)
{
    // With no link the list holds only the empty line, so row 0 is here the line for entry and not
    // a stored rule.
    Vis(nullptr, [](TfrmBankdataTekstTilKonto *Dialog) {
        TQ27Grid *grid = Dialog->ogMain;
        EXPECT_FALSE(Dialog->mniMarkerAlle->isEnabled());
        grid->setFocus();
        grid->GotoCell(grid->KolonneIndeks(kAktiv), grid->FixedRows());
        QCoreApplication::processEvents();
        ASSERT_GT(grid->GetObjectList()->Count(), 0) << "the empty line";
        EXPECT_FALSE(grid->FieldEditAllowed(grid->KolonneIndeks(kAktiv), 0));
        // Baggrund reads the current row, so this depends on the GotoCell above.
        EXPECT_EQ(Baggrund(grid, kAktiv), QColor(0xEA, 0xEA, 0xEA));

        // A rule the server refuses keeps its row, with the refusal shown although no link carries it.
        SkrivCelle(Dialog, grid, 0, QStringLiteral("kontonummer"), QStringLiteral("999900"));
        SkrivCelle(Dialog, grid, 0, QStringLiteral("tekst"), QStringLiteral("UKENDT"));
        EXPECT_FALSE(grid->UpdateCurrentRow());
        EXPECT_NE(PanelKode(Dialog->fmErrorPanel), 0);
        // The refused line is still in the grid, but its object keeps its new ID and so counts as
        // 0 stored.
        EXPECT_EQ(Gemte(grid), 0);
    });
}

TEST_F(FBankdataTekstTilKontoTest, OnlyUserTypesUpTo20TickAndCopyRules)
{
    // One type on each side of the limit: with a limit of 20, type 10 may tick and 21 may not.
    for (const int brugertype : {10, 21}) {
        SCOPED_TRACE(brugertype);
        FSystem->SetaktuelBrugertype(brugertype);
        Vis(FSammenhaeng, [brugertype](TfrmBankdataTekstTilKonto *Dialog) {
            TQ27Grid *grid = Dialog->ogMain;
            const bool maa = brugertype <= TfrmBankdataTekstTilKonto::HoejesteKopiBrugertype;
            EXPECT_EQ(grid->FieldEditAllowed(TfrmBankdataTekstTilKonto::VaelgKolonne, 0), maa);
            // Holds for both types, so a disabled copy action does not by itself show that the
            // user is barred; only the tick that follows tells them apart.
            EXPECT_FALSE(Dialog->mniKopier->isEnabled()) << "nothing is ticked yet";
            if (maa) {
                Dialog->SaetAfkrydset(Regel(Dialog, 0), true);
                Dialog->UpdateControlStates();
                EXPECT_TRUE(Dialog->mniKopier->isEnabled());
            }
        });
    }
    // The type is set on FSystem and outlives the dialogs, so it is put back before the teardown.
    FSystem->SetaktuelBrugertype(10);
}

// Three copies of the same rule to the same property: refused by the user, confirmed as inactive,
// and sent as active without a question.
TEST_F(FBankdataTekstTilKontoTest, TickedRulesAreCopiedToAnotherPropertyOnceConfirmed)
{
    const std::string vestergaard = "SELECT count(*) FROM bankdata_tekst_konto t JOIN ejendom e ON "
                                    "e.system_nummer = t.system_nummer WHERE e.ejendoms_nummer = 10002";
    // The first two copies are measured against this number, so rules already on the property do
    // no harm: it stays the same after No and is one higher after Yes.
    const qint64 foer = Count(vestergaard);
    // The answer is set before the dialog opens, since the question comes while Vis is still
    // running.
    FSvar = KOVMessageBox::IDNO;
    Vis(FSammenhaeng, [this](TfrmBankdataTekstTilKonto *Dialog) { Kopier(Dialog, QStringLiteral("10002"), false); });
    ASSERT_EQ(FSpurgt.size(), 1) << "copied inactive, the user is asked first";
    EXPECT_TRUE(FSpurgt.front().startsWith(QString::fromUtf8("Bekræft|"))) << FSpurgt.front().toStdString();
    EXPECT_EQ(Count(vestergaard), foer) << "answered No, nothing is copied";

    FSvar = KOVMessageBox::IDYES;
    Vis(FSammenhaeng, [this](TfrmBankdataTekstTilKonto *Dialog) {
        Kopier(Dialog, QStringLiteral("10002"), false);
        EXPECT_EQ(PanelKode(Dialog->fmErrorPanel), 0) << PanelTekst(Dialog->fmErrorPanel).toStdString();
    });
    EXPECT_EQ(Count(vestergaard), foer + 1);

    // The questions of the first two copies are still in the list; without clearing it, the check
    // for no question would fail.
    FSpurgt.clear();
    Vis(FSammenhaeng, [this](TfrmBankdataTekstTilKonto *Dialog) { Kopier(Dialog, QStringLiteral("10002"), true); });
    EXPECT_TRUE(FSpurgt.isEmpty()) << "activated at the receiver, nothing is asked";
    // An absolute count, unlike those above: it relies on the property having no active rules
    // beforehand.
    EXPECT_EQ(Count(vestergaard + " AND t.aktiv <> 0"), 1) << "the copy replaced the inactive one";
}

TEST_F(FBankdataTekstTilKontoTest, ACopyToAPropertyTheUserIsNotLegalisedOnIsRefusedInThePanel)
{
    // A property of the district that DEMO holds no legalisation on.
    Execute("INSERT INTO ejendom (system_nummer, kreds_nr, ejendoms_nummer, navn, kontoplan_nr) "
            "SELECT 9003, kreds_nr, 10003, 'Nørregård', kontoplan_nr FROM ejendom WHERE ejendoms_nummer = 10001");
    // Copied as active, so that no confirmation comes between the transfer and the refusal.
    Vis(FSammenhaeng, [this](TfrmBankdataTekstTilKonto *Dialog) {
        Kopier(Dialog, QStringLiteral("10003"), true);
        // The refusal must leave the rules dialog open, as its panel is where the error is shown.
        EXPECT_TRUE(Dialog->isVisible());
        EXPECT_EQ(PanelKode(Dialog->fmErrorPanel), 1613044) << PanelTekst(Dialog->fmErrorPanel).toStdString();
        EXPECT_TRUE(PanelTekst(Dialog->fmErrorPanel).contains(QStringLiteral("10003")))
            << PanelTekst(Dialog->fmErrorPanel).toStdString();
    });
    // Read from the database by the system number inserted above, so it shows that the refused
    // copy wrote nothing, whatever the dialog says.
    EXPECT_EQ(Count("SELECT count(*) FROM bankdata_tekst_konto WHERE system_nummer = 9003"), 0);
}

} // namespace FBankdataTekstTilKontoTest
} // namespace StandinTest
