// "Landskørsel" against the stand-in: the demo's used run of 200 and waiting run of 300, who may change
// them, a copy, a line whose account range runs backwards, the delete question and the close check.

#include <memory>

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include "controls/FormUtil.h"
#include "controls/Q27Grid.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/forms/HovedmodulModule.h"
#include "modules/hovedmodul/forms/kreds/FAabnLandskoersel.h"
#include "modules/hovedmodul/forms/kreds/FLandskoersel.h"
#include "modules/kontoplan/forms/dimensioner/FProdGrene.h"
#include "modules/kontoplan/forms/dimensioner/FSteder.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanDialog.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/supplerendeoplysninger/businessclasses/LandsloglinieStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeoplysningerRegistration.h"
#include "server/kontoplan/forms/dimensioner/DimensionLinierFixture.h"

namespace StandinTest {
namespace FLandskoerselTest {

class FLandskoerselTest : public DimensionDialogTest
{
protected:
    // The classes and the module are registered before the base fixture starts. A fatal failure in
    // the base returns early, so FForm can still be null when TearDown runs.
    void SetUp() override
    {
        RegisterSupplerendeoplysningerClasses();
        RegisterHovedmodulModule();
        DimensionDialogTest::SetUp();
        if (HasFatalFailure())
            return;
        LogInd(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), 12, 0);
        Aabn(0);
    }

    // Both edit sessions are rolled back while the window still lives, so a test that ends with
    // unsaved edits leaves none pending when the window is destroyed. The window goes before the
    // base fixture is taken down.
    void TearDown() override
    {
        if (FForm) {
            FForm->esKoersel->Rollback();
            FForm->esLinier->Rollback();
        }
        FForm.reset();
        DimensionDialogTest::TearDown();
    }

    // A new window, whose choice of run on opening picks the run of RefNr (0: none).
    void Aabn(int RefNr)
    {
        // The old window is destroyed before the new one is built, so two never exist together.
        // The answer to the run choice must be in place before show, because the choice comes up
        // as the window opens.
        FForm.reset();
        FForm = std::make_unique<TfrmLandskoersel>();
        VaelgVedAabning(RefNr, FListe);
        FForm->show();
        QApplication::setActiveWindow(FForm.get());
        QCoreApplication::processEvents();
        FGrid = FForm->grIndhold;
    }

    // The next run choice picks RefNr's run (0: closes without one) and notes the list it showed.
    void VaelgVedAabning(int RefNr, QList<int> &Liste)
    {
        // RefNr is captured by value, but Liste by reference, as the dialog opens after this
        // method has returned. The list passed in must therefore outlive the dialog, which is why
        // the callers give the member FListe.
        I<TfrmAabnLandskoersel>([RefNr, &Liste](TfrmAabnLandskoersel *Dialog) {
            TQ27Grid *grid = Dialog->grKoersler;
            Liste.clear();
            // The loop runs to the end even after a match, so Liste holds the complete list in
            // display order. List index i lies in grid row FixedRows() + i, below the title rows.
            for (int i = 0; i < grid->GetObjectList()->Count(); ++i) {
                const auto *k = static_cast<TLandslogStateCO *>(grid->GetObjectList()->Objects(i));
                Liste.append(k->refNr());
                if (k->refNr() == RefNr) {
                    grid->setFocus();
                    grid->GotoCell(0, grid->FixedRows() + i);
                }
            }
            if (RefNr > 0 && Dialog->ValgtKoersel())
                Dialog->pbOverfoer->click();
        });
    }

    void Vaelg(int RefNr)
    {
        // The answer is registered first, since triggering the menu item opens the dialog. The
        // control states are then refreshed by hand, so that a test can check enabled fields and
        // menu items at once.
        VaelgVedAabning(RefNr, FListe);
        FForm->mniAabn->trigger();
        FForm->UpdateControlStates();
    }

    // The cast is unchecked: Index must be a line of the chosen run, counted from 0 without the
    // title rows.
    TLandsloglinieStateCO *KoerselLinie(int Index) const
    {
        return static_cast<TLandsloglinieStateCO *>(Linie(FGrid, Index));
    }

    // Chooses Punkt of "Funktioner" and answers whether it showed the dialog of class T.
    template<class T>
    bool Viser(QAction *Punkt)
    {
        // The flag is read straight after the trigger, so this works for dialogs that have been
        // shown and closed again by the time the trigger returns.
        bool vist = false;
        I<T>([&vist](T *) { vist = true; });
        Punkt->trigger();
        return vist;
    }

    std::unique_ptr<TfrmLandskoersel> FForm;
    TQ27Grid *FGrid = nullptr;
    QList<int> FListe;
};

TEST_F(FLandskoerselTest, AUsedRunIsReadOnlyAndOnlyTheNationalAdministratorChanges)
{
    ASSERT_EQ(FForm->AktuelKoersel(), nullptr);
    EXPECT_EQ(FListe, (QList<int>{300, 200})) << "the latest run first";
    EXPECT_TRUE(FForm->mniNy->isEnabled());

    Vaelg(200);
    ASSERT_NE(FForm->AktuelKoersel(), nullptr);
    EXPECT_TRUE(FForm->AktuelKoersel()->anvendt());
    EXPECT_EQ(FGrid->GetObjectList()->Count(), 2);
    EXPECT_FALSE(FForm->MaaRedigere());
    EXPECT_FALSE(FForm->oedAarFra->isEnabled());
    EXPECT_FALSE(FForm->mniGem->isEnabled());
    EXPECT_FALSE(FForm->mniSlet->isEnabled());
    EXPECT_TRUE(FForm->mniKopi->isEnabled());

    Vaelg(300);
    EXPECT_TRUE(FForm->MaaRedigere());
    EXPECT_TRUE(FForm->oedAarFra->isEnabled());
    EXPECT_FALSE(FForm->oedRefNr->isEnabled()) << "a stored run keeps its key";
    EXPECT_TRUE(FForm->mniGem->isEnabled());
    EXPECT_EQ(KoerselLinie(0)->hvisSaa(), QStringLiteral("H"));
    // FocusCell asks for an editor in the cell. The null editor shows that the grid refused one,
    // although the run itself may be edited.
    FGrid->setFocus();
    FGrid->FocusCell(Kolonne(FGrid, QStringLiteral("hvisSaa")), FGrid->FixedRows(), true);
    EXPECT_EQ(FGrid->Editor(), nullptr) << "a stored line keeps its kind";

    // The window is closed before the user changes, so the one opened next takes its rights from
    // the new logon. Run 300 is unused, so it is the user that makes it read-only here.
    FForm.reset();
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), 10, 0);
    Aabn(300);
    ASSERT_NE(FForm->AktuelKoersel(), nullptr);
    EXPECT_FALSE(FForm->MaaRedigere());
    EXPECT_FALSE(FForm->mniNy->isEnabled());
    EXPECT_FALSE(FForm->mniKopi->isEnabled());
}

TEST_F(FLandskoerselTest, ACopyHasNumberZeroWithTheLinesAndSavesUnderItsNewNumber)
{
    Vaelg(200);
    FForm->mniKopi->trigger();
    TLandslogStateCO *kopi = FForm->AktuelKoersel();
    ASSERT_NE(kopi, nullptr);
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(kopi));
    EXPECT_EQ(kopi->refNr(), 0);
    EXPECT_FALSE(kopi->anvendt());
    EXPECT_EQ(FGrid->GetObjectList()->Count(), 2);
    FForm->UpdateControlStates();
    EXPECT_TRUE(FForm->oedRefNr->isEnabled());
    EXPECT_TRUE(FForm->HarAendringer());

    // Number 300 is already taken by the waiting run. The save is still accepted, because the copy
    // carries the run date of 200, and the table then holds two unused runs numbered 300.
    FForm->esKoersel->Start();
    kopi->SetrefNr(300);
    FForm->esKoersel->Stop();
    FForm->mniGem->trigger();
    EXPECT_FALSE(FForm->fmErrorPanel->HarLinier()) << PanelTekst(FForm->fmErrorPanel).toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM suppl_landslog WHERE ref_nr = 300 AND anvendt = 0"), 2);
    // The run date separates the copy from the older run 300, so the count of 2 covers the copy's
    // own lines.
    EXPECT_EQ(Count("SELECT count(*) FROM suppl_landsloglinie l JOIN suppl_landslog k ON k.id = l.log_id "
                    "WHERE k.ref_nr = 300 AND k.koerselsdato = ?1",
                  QString::number(Count("SELECT koerselsdato FROM suppl_landslog WHERE ref_nr = 200"))),
        2)
        << "the copy keeps the run date and the lines of 200";
    // The current run is fetched anew, as the save has replaced the object that kopi points to.
    ASSERT_NE(FForm->AktuelKoersel(), nullptr);
    EXPECT_FALSE(TKOVCorbaObject::IsNewID(FForm->AktuelKoersel())) << "read again after the save";
    EXPECT_FALSE(FForm->HarAendringer());
}

TEST_F(FLandskoerselTest, ALineWhoseRangeRunsBackwardsSendsNothing)
{
    Vaelg(300);
    // The sum over all lines serves as a fingerprint: if the save had sent the new end of the
    // range, the total would differ.
    const qint64 foer = Count("SELECT sum(til) FROM suppl_landsloglinie");
    Skriv(FGrid, Kolonne(FGrid, QStringLiteral("til")), 1, QStringLiteral("1000"));
    FForm->mniGem->trigger();
    ASSERT_TRUE(FForm->fmErrorPanel->HarLinier());
    EXPECT_TRUE(PanelTekst(FForm->fmErrorPanel).contains(QStringLiteral("mindre end fra"), Qt::CaseInsensitive))
        << PanelTekst(FForm->fmErrorPanel).toStdString();
    EXPECT_EQ(Count("SELECT sum(til) FROM suppl_landsloglinie"), foer);

    // Correcting the same cell is enough to save: the error lines from the first attempt do not
    // block the second.
    Skriv(FGrid, Kolonne(FGrid, QStringLiteral("til")), 1, QStringLiteral("3999"));
    FForm->mniGem->trigger();
    EXPECT_FALSE(FForm->fmErrorPanel->HarLinier()) << PanelTekst(FForm->fmErrorPanel).toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM suppl_landsloglinie l JOIN suppl_landslog k ON k.id = l.log_id "
                    "WHERE k.ref_nr = 300 AND l.hvis_saa = 'S' AND l.til = 3999"),
        1);
}

TEST_F(FLandskoerselTest, ClosingWithChangesIsRefused)
{
    Vaelg(300);
    // The change is made between Start and Stop so that the session records it. That makes the
    // window refuse to close, and it lets the undo below bring back the stored year.
    FForm->esKoersel->Start();
    FForm->AktuelKoersel()->SetaarTil(2030);
    FForm->esKoersel->Stop();
    EXPECT_FALSE(FForm->close());
    EXPECT_TRUE(FForm->isVisible());
    EXPECT_TRUE(PanelTekst(FForm->fmErrorPanel).startsWith(Utf8Tekst("Ændringerne er ikke gemt")))
        << PanelTekst(FForm->fmErrorPanel).toStdString();

    FForm->mniFortryd->trigger();
    EXPECT_EQ(FForm->AktuelKoersel()->aarTil(), Count("SELECT aar_til FROM suppl_landslog WHERE ref_nr = 300"));
    FGrid->setFocus();
    FForm->SletLinie();
    EXPECT_TRUE(FForm->HarAendringer()) << "a deleted line is a change";
    FForm->mniFortryd->trigger();
    EXPECT_EQ(FGrid->GetObjectList()->Count(), 2);
    EXPECT_TRUE(FForm->close());
}

// The lookups of "Funktioner" open with nothing chosen; "P. gren" once reported a number of none to the server.
TEST_F(FLandskoerselTest, TheLookupsOfFunktionerOpenWithNothingChosen)
{
    Vaelg(300);
    EXPECT_TRUE(Viser<TfrmKontoplanDialog>(FForm->mniKontoplan));
    EXPECT_TRUE(Viser<TfrmProdgrene>(FForm->mniProdgren));
    EXPECT_TRUE(Viser<TfrmSteder>(FForm->mniSted));
}

TEST_F(FLandskoerselTest, DeletingAStoredRunAsksFirst)
{
    QStringList spurgt;
    // The hook captures svar by reference, so assigning it later changes the answer without
    // installing a new hook.
    int svar = KOVMessageBox::IDCANCEL;
    SetMessageBoxHook([&](const TKOVMessageBoxRequest &Request) {
        spurgt.append(Request.Caption + QStringLiteral(": ") + Request.Text);
        return svar;
    });
    Vaelg(300);
    VaelgVedAabning(0, FListe);
    FForm->mniSlet->trigger();
    ASSERT_EQ(spurgt.size(), 1);
    EXPECT_TRUE(spurgt[0].contains(QStringLiteral("300"))) << spurgt[0].toStdString();
    // Cancel leaves the run in the table, which the second round needs in order to delete it.
    EXPECT_EQ(Count("SELECT count(*) FROM suppl_landslog WHERE ref_nr = 300"), 1);

    svar = KOVMessageBox::IDOK;
    VaelgVedAabning(0, FListe);
    FForm->mniSlet->trigger();
    EXPECT_EQ(Count("SELECT count(*) FROM suppl_landslog WHERE ref_nr = 300"), 0);
    EXPECT_EQ(FForm->AktuelKoersel(), nullptr);
    EXPECT_EQ(FListe, QList<int>{200}) << "the choice of run opens again";

    FForm->mniNy->trigger();
    ASSERT_NE(FForm->AktuelKoersel(), nullptr);
    VaelgVedAabning(0, FListe);
    // The list still holds 200 from the deletion before. Clearing it means that the 200 expected
    // below can come only from a choice opened by this deletion.
    FListe.clear();
    FForm->mniSlet->trigger();
    EXPECT_EQ(spurgt.size(), 2) << "a run never stored goes without a question";
    EXPECT_EQ(FListe, QList<int>{200});
}

} // namespace FLandskoerselTest
} // namespace StandinTest
