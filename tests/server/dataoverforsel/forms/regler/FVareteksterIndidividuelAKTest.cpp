// "Varetekst - individuel" against the stand-in, as DEMO on Østergård (10001): the waiting text of
// Foderstoffen's invoice listed with its proposal under "Vis blanke", its account typed and the row left
// posting the line and the invoice's total once, also when saved again or when the save's answer is lost;
// a second rule of the same key refused with 1213028 before any save; a rule on the collecting account kept
// unsaved with its warning; the stand-in stopped during a save; "Luk" with a typed row; a property opened
// for reading only; "&Momskorrektion..." opening the VAT texts filtered on the rule's text.

#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include "common/VentPaa.h"
#include "controls/Q27ComboBox.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/dataoverforsel/businessclasses/VaretekstIndividuelStateCO.h"
#include "modules/dataoverforsel/forms/DataoverforselModule.h"
#include "modules/dataoverforsel/forms/regler/FMomsTeksterAK.h"
#include "modules/dataoverforsel/forms/regler/FVareteksterIndidividuelAK.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanDialog.h"
#include "modules/kontoplan/forms/kontoplan/FrameKontoplan.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/SystemKlasse.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FVareteksterIndidividuelAKTest {

// The same text is written out inside the SQL constants below, so a change here has to be made
// there as well.
const QString kKalk = QStringLiteral("Kalkammonsalpeter 27");
// The background expected on a cell that cannot be edited, compared in the test of the property
// opened for reading only.
const QColor kGraa(0xEA, 0xEA, 0xEA);

// The waiting line's postings, and the invoice's total on the clearing account.
constexpr const char *kLiniensPostering
    = "SELECT count(*) FROM eksternpostering WHERE system_nummer = 5001 AND idfelt1 = 'DA' AND tekst = "
      "'Kalkammonsalpeter 27' AND konto = 211000 AND belob_oere = -173750";
// The join through the delivery limits the count to invoice 70413. Amounts are in øre: 486250 is
// 4,862.50 kr., with the opposite sign of the line's -1,737.50 kr. A result of 2 would mean that a
// repeated save had posted the total again.
constexpr const char *kMellemregning
    = "SELECT count(*) FROM eksternpostering e JOIN leverance l ON l.nummer = e.idfelt2 WHERE e.system_nummer = "
      "5001 AND e.idfelt1 = 'DA' AND l.faktura_nr = '70413' AND e.konto = 631000 AND e.belob_oere = 486250";
// Leaves out account and options on purpose, so a second rule for the text is counted however it
// differs from the first.
constexpr const char *kKalkRegler
    = "SELECT count(*) FROM varetekst_individuel WHERE vare_tekst = 'Kalkammonsalpeter 27'";

class FVareteksterIndidividuelAKTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterDataoverforselModule();
        StandinPaaloggetTest::SetUp();
    }

    void TearDown() override
    {
        // The form goes while the base fixture is still in place. FGrid points into it and must
        // not be used after this.
        FForm.reset();
        StandinPaaloggetTest::TearDown();
    }

    void Aabn()
    {
        FForm.reset(TfrmQ27Dialog::Create<TfrmVareteksterIndidividuelAK>(nullptr));
        FForm->show();
        QApplication::setActiveWindow(FForm.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FForm.get()));
        // The helpers below work through FGrid, so a test has to call Aabn() before any of them.
        FGrid = FForm->grMaster;
    }

    // "Vis blanke" ticked and the search run with F5, as the user does.
    void VisBlanke()
    {
        FForm->cbVisBlanke->setFocus();
        QTest::keyClick(FForm->cbVisBlanke, Qt::Key_Space);
        QTest::keyClick(FForm->cbVisBlanke, Qt::Key_F5);
    }

    // The index of the grid's row of the text; -1 when the grid does not list it.
    int Raekke(const QString &Tekst) const
    {
        // The result is an index into the object list, not a grid row; Celle() and GaaTil() add
        // the fixed rows themselves. If a text occurs twice, the upper row is returned.
        const TKOVObjectList *liste = FGrid->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i) {
            if (static_cast<TVaretekstIndividuelStateCO *>(liste->Objects(i))->vareTekst() == Tekst)
                return i;
        }
        return -1;
    }

    // Gives the text as the grid shows it, trimmed, not the value in the rule. With one fixed row,
    // index 0 reads grid row 1.
    QString Celle(int Raekke, const QString &Egenskab) const
    {
        return FGrid->Cells(FGrid->KolonneIndeks(Egenskab), FGrid->FixedRows() + Raekke).trimmed();
    }

    // Takes the grid's own column number, for a column that is read by position and not by
    // property name.
    QString Celle(int Raekke, int Kolonne) const
    {
        return FGrid->Cells(Kolonne, FGrid->FixedRows() + Raekke).trimmed();
    }

    void GaaTil(int Raekke, const QString &Egenskab)
    {
        FGrid->setFocus();
        FGrid->GotoCell(FGrid->KolonneIndeks(Egenskab), FGrid->FixedRows() + Raekke);
        // Lets pending events run so that the focus has settled before the caller asks which
        // widget has it.
        QCoreApplication::processEvents();
    }

    // Types Tekst over the cell's text and leaves the cell with Tab.
    void Skriv(int Raekke, const QString &Egenskab, const QString &Tekst)
    {
        GaaTil(Raekke, Egenskab);
        QWidget *felt = QApplication::focusWidget();
        QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
        // Clears the selected text separately, so an empty Tekst also empties the cell.
        QTest::keyClick(felt, Qt::Key_Backspace);
        QTest::keyClicks(felt, Tekst);
        // The focus widget is asked for again, since typing in a cell may have moved the focus to
        // another widget.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    // Leaves the current row upwards, as the user does.
    void ForladRaekke()
    {
        // Moving off the row is what makes the screen check and save it, so panel codes and
        // database counts are read after this call. Without a focus widget the key goes to the
        // open editor, or else to the grid.
        QWidget *felt = QApplication::focusWidget();
        if (!felt)
            felt = FGrid->Editor() ? FGrid->Editor() : static_cast<QWidget *>(FGrid);
        QTest::keyClick(felt, Qt::Key_Up);
        QCoreApplication::processEvents();
    }

    // Returns the codes in the panel's order. Lines that carry no TKOVError are skipped, so an
    // empty list means no coded error, not necessarily an empty panel.
    QList<int> PanelKoder() const
    {
        QList<int> koder;
        const TfmErrorPanel *panel = FForm->fmErrorPanel;
        for (int i = 0; panel->HarLinier() && i < panel->LinjeAntal(); ++i) {
            if (const TKOVError *fejl = panel->LinjeFejl(i))
                koder.append(fejl->Code());
        }
        return koder;
    }

    // The waiting text's row, listed under "Vis blanke", with 2110 00 typed as its account.
    int SkrivKalkKonto(const QString &Konto)
    {
        VisBlanke();
        const int raekke = Raekke(kKalk);
        // EXPECT is used because an ASSERT cannot return from a function with a result. The row
        // index is handed back instead, and callers stop on -1 with their own ASSERT_GE.
        EXPECT_GE(raekke, 0);
        if (raekke >= 0)
            Skriv(raekke, QStringLiteral("bKontonummer"), Konto);
        return raekke;
    }

    std::unique_ptr<TfrmVareteksterIndidividuelAK> FForm;
    // Not owned: it belongs to the form in FForm and is replaced each time Aabn() runs.
    TQ27Grid *FGrid = nullptr;
};

TEST_F(FVareteksterIndidividuelAKTest, TheWaitingTextIsListedWithItsProposalAndItsRulePlacesTheLineOnce)
{
    Aabn();
    EXPECT_EQ(FForm->windowTitle(), QStringLiteral("Varetekst - individuel"));
    EXPECT_EQ(FForm->cbKodeKS->Value(), QStringLiteral("2"));
    EXPECT_FALSE(FForm->cbVisBlanke->isChecked());
    EXPECT_TRUE(FForm->eKontonummer->isEnabled());

    VisBlanke();
    // The account search field is enabled on opening and is switched off once the blank texts are
    // shown.
    EXPECT_FALSE(FForm->eKontonummer->isEnabled());
    const int raekke = Raekke(kKalk);
    ASSERT_GE(raekke, 0);
    // The proposal stands in a column of its own while the rule's account is still empty, so the
    // account has to be typed before there is anything to save.
    EXPECT_EQ(Celle(raekke, QStringLiteral("mlKontoGrundSpec")), QStringLiteral("2110 00"));
    EXPECT_EQ(Celle(raekke, 10), QStringLiteral("87"));
    EXPECT_EQ(Celle(raekke, QStringLiteral("bKontonummer")), QString());

    // Typed without the space the proposal is shown with. The six digits are stored as two
    // numbers: 211000 becomes konto_grund 2110 and konto_spec 0, as the last count checks.
    Skriv(raekke, QStringLiteral("bKontonummer"), QStringLiteral("211000"));
    ForladRaekke();
    EXPECT_EQ(PanelKoder(), QList<int>());
    EXPECT_EQ(Count(kLiniensPostering), 1);
    EXPECT_EQ(Count(kMellemregning), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM varetekst_individuel WHERE vare_tekst = 'Kalkammonsalpeter 27' AND "
                    "konto_grund = 2110 AND konto_spec = 0"),
        1);

    // Saved again with another option: still one rule and one posting.
    const int igen = Raekke(kKalk);
    ASSERT_GE(igen, 0);
    // Changing an option gives the row something to save without touching the account, so the
    // posting counts below show whether a second save posts again.
    GaaTil(igen, QStringLiteral("ikkeOverskriv"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ForladRaekke();
    EXPECT_EQ(PanelKoder(), QList<int>());
    EXPECT_EQ(Count("SELECT count(*) FROM varetekst_individuel WHERE vare_tekst = 'Kalkammonsalpeter 27' AND "
                    "ikke_overskriv = 1"),
        1);
    EXPECT_EQ(Count(kKalkRegler), 1);
    EXPECT_EQ(Count(kLiniensPostering), 1);
    EXPECT_EQ(Count(kMellemregning), 1);
}

TEST_F(FVareteksterIndidividuelAKTest, ASecondRuleOfTheSameKeyIsRefusedWith1213028BeforeAnySave)
{
    Aabn();
    // The count of rules is also the index of the empty line, as list indexes start at 0: with 5
    // rules the new one is typed in row 5.
    const int antal = FGrid->GetObjectList()->Count();
    const int diesel = Raekke(QStringLiteral("Diesel"));
    ASSERT_GE(diesel, 0);
    const auto *gemt = static_cast<TVaretekstIndividuelStateCO *>(FGrid->GetObjectList()->Objects(diesel));
    const QString virk = gemt->virkId();

    // The empty line below the rules: the same text, code, type and company as the stored rule.
    Skriv(antal, QStringLiteral("vareTekst"), QStringLiteral("Diesel"));
    auto *ny = FForm->AktuelRegel();
    ASSERT_NE(ny, nullptr);
    // Makes sure that typing created a new rule and did not land in a stored one, which would make
    // the rest of the test meaningless.
    ASSERT_TRUE(TKOVCorbaObject::IsNewID(ny));
    Skriv(antal, QStringLiteral("virkId"), Celle(diesel, QStringLiteral("virkId")));
    Skriv(antal, QStringLiteral("bKontonummer"), QStringLiteral("311000"));
    // The company was typed as the cell displays it. If it did not resolve to the same id, the
    // keys would differ and there would be no duplicate to refuse.
    ASSERT_EQ(ny->virkId(), virk);
    ForladRaekke();
    EXPECT_EQ(PanelKoder(), QList<int>{TfrmVareteksterIndidividuelAK::FejlDublet});
    // The same object is still current, so the refusal neither discarded the row nor moved away
    // from it.
    EXPECT_EQ(FForm->AktuelRegel(), ny) << "the row is kept";
    EXPECT_EQ(Count("SELECT count(*) FROM varetekst_individuel WHERE vare_tekst = 'Diesel'"), 1);
}

TEST_F(FVareteksterIndidividuelAKTest, ARuleOnTheCollectingAccountStaysUnsavedWithItsWarning)
{
    TQ27KontoNr::SetVisKonto799965(true);
    // The switch is static and would stay on for later tests in the process. The guard turns it
    // off even when an ASSERT leaves the test early.
    const auto skjul = qScopeGuard([] { TQ27KontoNr::SetVisKonto799965(false); });
    Aabn();
    const int raekke = SkrivKalkKonto(QStringLiteral("799965"));
    ASSERT_GE(raekke, 0);
    auto *regel = FForm->AktuelRegel();
    ForladRaekke();
    EXPECT_EQ(PanelKoder(), QList<int>{1516087});
    EXPECT_TRUE(FForm->IkkeGemt(regel));
    EXPECT_EQ(regel->bKontonummer()->AsInteger(), 799965) << "the row keeps what was typed";
    // 799965 would be stored as konto_grund 7999 and konto_spec 65, so the first four digits are
    // enough to find it.
    EXPECT_EQ(Count("SELECT count(*) FROM varetekst_individuel WHERE konto_grund = 7999"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE tekst = 'Kalkammonsalpeter 27'"), 0);

    // Another account, and the row left again, stores it.
    Skriv(raekke, QStringLiteral("bKontonummer"), QStringLiteral("211000"));
    ForladRaekke();
    EXPECT_EQ(PanelKoder(), QList<int>());
    EXPECT_EQ(Count(kLiniensPostering), 1);
}

TEST_F(FVareteksterIndidividuelAKTest, ARowLeftWhileTheStandinIsStoppedIsKeptAndSavedOnceItIsBack)
{
    Aabn();
    const int raekke = SkrivKalkKonto(QStringLiteral("211000"));
    ASSERT_GE(raekke, 0);
    auto *regel = FForm->AktuelRegel();
    const int port = FServer->Port();
    FServer->Stop();
    ForladRaekke();
    // An ASSERT, since first() on the next line needs a list that is not empty.
    ASSERT_FALSE(PanelKoder().isEmpty());
    EXPECT_NE(PanelKoder().first(), TfrmVareteksterIndidividuelAK::FejlDublet) << "the connection's error";
    EXPECT_EQ(FForm->AktuelRegel(), regel);
    EXPECT_EQ(regel->bKontonummer()->AsInteger(), 211000) << "the row keeps what was typed";

    // Back on the same port: the first call finds the session renewed and asks to be tried again.
    ASSERT_TRUE(FServer->Start(ServerArgs(), port));
    ForladRaekke();
    // Either outcome is accepted: the save succeeds at once, or it gives 1002 exactly once and the
    // row is left a second time. After that the panel must be empty.
    if (!PanelKoder().isEmpty()) {
        EXPECT_EQ(PanelKoder(), QList<int>{1002});
        ForladRaekke();
    }
    EXPECT_EQ(PanelKoder(), QList<int>());
    // Up to three attempts have been made by now, and the line and the total must still be posted
    // only once each.
    EXPECT_EQ(Count(kLiniensPostering), 1);
    EXPECT_EQ(Count(kMellemregning), 1);
}

TEST_F(FVareteksterIndidividuelAKTest, LukWithATypedRowSavesItFirst)
{
    Aabn();
    // The row is typed but not left, so the only thing that can save it is the button below.
    ASSERT_GE(SkrivKalkKonto(QStringLiteral("211000")), 0);
    QTest::keyClick(FForm->btnLuk, Qt::Key_Space);
    ASSERT_TRUE(VentPaa([this] { return !FForm->isVisible(); }, 5000));
    EXPECT_EQ(Count(kLiniensPostering), 1);
}

TEST_F(FVareteksterIndidividuelAKTest, APropertyOpenedForReadingOnlyRefusesEveryChangeWith1202088)
{
    // Set before the form is opened, so the form meets the restriction from the start. The guard
    // lifts it again however the test ends.
    FSystem->SetreadAdgang(true);
    const auto tilbage = qScopeGuard([this] { FSystem->SetreadAdgang(false); });
    Aabn();
    const int antal = FGrid->GetObjectList()->Count();
    ASSERT_GT(antal, 0);
    // A form that can be edited has one row more, the empty line that the duplicate test types
    // into.
    EXPECT_EQ(FGrid->RowCount(), FGrid->FixedRows() + antal) << "no empty line for a new rule";
    GaaTil(0, QStringLiteral("vareTekst"));
    QColor baggrund;
    QColor tekst;
    QFont skrift;
    const int kolonne = FGrid->KolonneIndeks(QStringLiteral("vareTekst"));
    // CellColors() fills the last three arguments; only the background is compared.
    FGrid->CellColors(kolonne, FGrid->Row(), FGrid->GetColumnByGridCol(kolonne), baggrund, tekst, skrift);
    EXPECT_EQ(baggrund, kGraa);

    FForm->pmiIndsaetlinie->trigger();
    EXPECT_EQ(FGrid->GetObjectList()->Count(), antal);
    EXPECT_EQ(PanelKoder(), QList<int>{TfrmVareteksterIndidividuelAK::FejlIngenAdgang});
    EXPECT_TRUE(FForm->fmErrorPanel->LinjeTekst(0).contains(QString::fromUtf8("Du har ikke adgang")))
        << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
    const qint64 regler = Count("SELECT count(*) FROM varetekst_individuel");
    // Row 0 has been current since GaaTil(), so there is a rule to delete. Both the list and the
    // table must keep their counts.
    FForm->pmiSletLinieMaster->trigger();
    EXPECT_EQ(FGrid->GetObjectList()->Count(), antal);
    EXPECT_EQ(PanelKoder(), QList<int>{TfrmVareteksterIndidividuelAK::FejlIngenAdgang});
    EXPECT_EQ(Count("SELECT count(*) FROM varetekst_individuel"), regler);
}

TEST_F(FVareteksterIndidividuelAKTest, SletLinieOfTheEditMenuDeletesTheRowOfTheFocusedGrid)
{
    Aabn();
    const int antal = FGrid->GetObjectList()->Count();
    GaaTil(0, QStringLiteral("vareTekst"));
    // The row to be deleted is a new, unsaved one, so the test leaves the stored rules alone.
    FForm->pmiIndsaetlinie->trigger();
    ASSERT_EQ(FGrid->GetObjectList()->Count(), antal + 1);
    // The deletion from the edit menu depends on which grid has the focus, so this is settled
    // before the menu item is triggered.
    ASSERT_TRUE(FGrid->HarFokus());
    FForm->mniSlet->trigger();
    EXPECT_EQ(FGrid->GetObjectList()->Count(), antal);
}

TEST_F(FVareteksterIndidividuelAKTest, MomskorrektionOpensTheVatTextsFilteredOnTheRulesText)
{
    Aabn();
    const int diesel = Raekke(QStringLiteral("Diesel"));
    ASSERT_GE(diesel, 0);
    GaaTil(diesel, QStringLiteral("vareTekst"));
    QString tekst;
    QString ks;
    QString type;
    // Starts as the opposite of what is expected, so the check at the end fails if the callback
    // never reached the dialog.
    bool fraHovedmenu = true;
    // trigger() does not return until the modal dialog is closed, so the inspection is queued
    // beforehand and runs in the dialog's own event loop. An ASSERT in here leaves only the
    // callback.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(VentPaa([] { return qobject_cast<TfrmMomsTeksterAK *>(QApplication::activeModalWidget()); }, 5000));
        auto *moms = qobject_cast<TfrmMomsTeksterAK *>(QApplication::activeModalWidget());
        // The values are copied out while the dialog is open and compared after it has closed.
        tekst = moms->eVaretekst->text();
        ks = moms->cbKodeKS->Value();
        type = moms->cbTeksttype->Value();
        fraHovedmenu = moms->Filter().FraHovedmenu;
        EXPECT_EQ(moms->windowTitle(), QStringLiteral("Momskorrektion - Tekster"));
        // Closes the dialog, without which trigger() below would not return.
        moms->reject();
    });
    FForm->mniMomskorrektion->trigger();
    EXPECT_EQ(tekst, QStringLiteral("Diesel"));
    EXPECT_EQ(ks, QStringLiteral("0"));
    EXPECT_EQ(type, QStringLiteral("V"));
    EXPECT_FALSE(fraHovedmenu);
    EXPECT_EQ(PanelKoder(), QList<int>());
}

// F4 in "Kontonr" opens the chart of accounts; the account taken over is the rule's new account, saved with
// the text's VAT handling when the row is left.
TEST_F(FVareteksterIndidividuelAKTest, F4InKontonrTakesTheAccountFromTheChart)
{
    Aabn();
    VisBlanke();
    const int raekke = Raekke(kKalk);
    ASSERT_GE(raekke, 0);
    GaaTil(raekke, QStringLiteral("bKontonummer"));
    bool aabnet = false;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(
            VentPaa([] { return qobject_cast<TfrmKontoplanDialog *>(QApplication::activeModalWidget()); }, 5000));
        auto *dialog = qobject_cast<TfrmKontoplanDialog *>(QApplication::activeModalWidget());
        aabnet = true;
        TFmKontoplan *frame = dialog->frameKontoplan;
        // The chart has arrived only when nothing is being fetched and the current account is
        // 211000; taking over any earlier could pick another account.
        const auto vist = [frame] {
            const TKontoStateCO *konto = frame->AktuelKonto();
            return !frame->henter() && konto && konto->kontonummer()->AsInteger() == 211000;
        };
        // The jump to the account waits until the chart has loaded. Each wait has a limit of 10
        // seconds, so a stalled load ends in a failed check further down.
        if (QTest::qWaitFor([frame] { return frame->faerdig() && !frame->henter(); }, 10000)) {
            frame->GaaTilKonto(211000);
            if (QTest::qWaitFor(vist, 10000)) {
                // Brings the buttons up to date with the selected account first, since click()
                // does nothing on a disabled button.
                dialog->UpdateControlStates();
                dialog->pbOverfoer->click();
            }
        }
        // The way out when a wait ran out: the dialog is closed without an account, so the key
        // press that opened it returns and the test can fail.
        if (dialog->isVisible())
            dialog->done(2);
    });
    QTest::keyClick(FGrid->Editor() ? FGrid->Editor() : static_cast<QWidget *>(FGrid), Qt::Key_F4);
    ASSERT_TRUE(aabnet);
    auto *regel = FForm->AktuelRegel();
    ASSERT_NE(regel, nullptr);
    EXPECT_EQ(regel->bKontonummer()->AsInteger(), 211000);
    // The account counts as changed although it came from the dialog and not from the keyboard,
    // and leaving the row then saves it.
    EXPECT_TRUE(regel->KontonummerAendret());
    ForladRaekke();
    EXPECT_EQ(PanelKoder(), QList<int>());
    EXPECT_EQ(Count(kLiniensPostering), 1);
}

// Under --drop-answers the first save of the rule is carried out and its answer lost.
class FVareteksterTabtSvarTest : public FVareteksterIndidividuelAKTest
{
protected:
    QStringList ServerArgs() const override
    {
        return FVareteksterIndidividuelAKTest::ServerArgs()
            + QStringList{QStringLiteral("--drop-answers"), QStringLiteral("saveVaretekstIndividuelMedMoms:1")};
    }
};

TEST_F(FVareteksterTabtSvarTest, ASaveWhoseAnswerIsLostTakesTheStoredRuleAndTheListHoldsOneRuleAndOnePosting)
{
    Aabn();
    ASSERT_GE(SkrivKalkKonto(QStringLiteral("211000")), 0);
    const auto *regel = FForm->AktuelRegel();
    ForladRaekke();
    // The rule the lost call stored is found by its key and saved once more by its id: nothing to tell.
    EXPECT_TRUE(VentPaa([&] { return !FForm->IkkeGemt(regel); }, 5000));
    EXPECT_EQ(PanelKoder(), QList<int>());

    // Closing is the last chance for a repeated save, so the counts are taken only after the form
    // has gone.
    QTest::keyClick(FForm->btnLuk, Qt::Key_Space);
    ASSERT_TRUE(VentPaa([this] { return !FForm->isVisible(); }, 5000));
    EXPECT_EQ(Count(kKalkRegler), 1);
    EXPECT_EQ(Count(kLiniensPostering), 1);
    EXPECT_EQ(Count(kMellemregning), 1);
}

} // namespace FVareteksterIndidividuelAKTest
} // namespace StandinTest
