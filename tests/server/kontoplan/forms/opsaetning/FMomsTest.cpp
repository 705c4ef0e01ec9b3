// The dialog "Momssats" against the stand-in: the district consultant DEMO sees the national VAT rates
// read-only and transfers one; the national administrator LANDSADM adds a rate, is stopped by a second
// with the same code and start date (on the screen, and by the server when another of his sessions stored
// it first), deletes one without a question and sees a refused delete in the panel; the list cannot be
// switched while a line has changes; and "Ov&erfør" on the empty new line hands nothing over.

#include <QPushButton>

#include "controls/Q27ModulDialoger.h"
#include "controls/Q27RadioButton.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_co.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_i.h"
#include "interfaces/runtime/WireOperation.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "modules/kontoplan/forms/opsaetning/FMoms.h"
#include "modules/kontoplan/forms/opsaetning/frameMoms.h"
#include "server/kontoplan/forms/dimensioner/DimensionLinierFixture.h"

namespace StandinTest {
namespace FMomsTest {

class FMomsTest : public DimensionDialogTest
{
protected:
    // The user who keeps national data.
    void LogIndSomLandsadministrator() { LogInd(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), 12, 0); }

    // Opens the picker, runs Trin in it and answers its result; a rate handed out is released here,
    // after its code went to Kode.
    bool Vaelg(std::function<void(TfrmMoms *)> Trin, int *Kode = nullptr, int FokusKolonne = 1)
    {
        I<TfrmMoms>(Trin);
        TKOVForretningsKlasse *sats = nullptr;
        const bool valgt = TModulDialoger::VaelgMomssats(nullptr, true, FokusKolonne, sats);
        FVenter.reset();
        if (sats && Kode)
            *Kode = static_cast<TMomsSatsStateCO *>(sats)->momsKode();
        TKOVForretningsKlasse::Free(sats);
        return valgt;
    }

    // Types a new rate into the empty line at the end and leaves the row.
    static void SkrivSats(TfmMoms *F, const QString &Forvalg, int Kode, const QString &Sats, const QString &Fra)
    {
        TQ27Grid *g = F->grMoms;
        const int linie = g->GetObjectList()->Count() - (F->AktuelSats() && !F->AktuelSats()->Stored() ? 1 : 0);
        Skriv(g, Kolonne(g, QStringLiteral("forvalg")), linie, Forvalg);
        Skriv(g, Kolonne(g, QStringLiteral("momsKode")), linie, QString::number(Kode));
        Skriv(g, Kolonne(g, QStringLiteral("momsSats")), linie, Sats);
        Skriv(g, Kolonne(g, QStringLiteral("datoFra")), linie, Fra);
        g->UpdateCurrentRow();
        Vent();
    }

    qint64 Satser(const QString &Betingelse) const
    {
        return Count("SELECT COUNT(*) FROM moms_sats WHERE " + Betingelse.toStdString());
    }
};

TEST_F(FMomsTest, TheConsultantSeesTheRatesReadOnlyAndTransfersOne)
{
    int kode = 0;
    const bool valgt = Vaelg(
        [](TfrmMoms *D) {
            EXPECT_EQ(D->windowTitle(), QStringLiteral("Momssats"));
            TfmMoms *f = D->fmMoms;
            TQ27Grid *g = f->grMoms;
            ASSERT_EQ(g->GetObjectList()->Count(), 3) << "the demo's three current rates, no new line";
            EXPECT_FALSE(g->KOVMaintainEmptyLine());
            EXPECT_FALSE(f->mniNyMoms->isEnabled());
            EXPECT_FALSE(f->mniSletMoms->isEnabled());
            EXPECT_FALSE(f->mniFortrydRettelse->isEnabled());
            for (const char *egenskab : {"forvalg", "momsKode", "momsSats", "datoFra", "datoTil"})
                EXPECT_FALSE(g->CanEditCell(Kolonne(g, QLatin1String(egenskab)), g->FixedRows() + 1)) << egenskab;
            g->GotoCell(g->Col(), g->FixedRows() + 1);
            QTest::mouseClick(D->pbOverfoer, Qt::LeftButton);
        },
        &kode);
    EXPECT_TRUE(valgt);
    EXPECT_EQ(kode, 2);
}

TEST_F(FMomsTest, ANationalAdministratorAddsARateThatTheConsultantSees)
{
    LogIndSomLandsadministrator();
    Vaelg([this](TfrmMoms *D) {
        TfmMoms *f = D->fmMoms;
        EXPECT_TRUE(f->grMoms->KOVMaintainEmptyLine());
        SkrivSats(f, QStringLiteral("m"), 7, QStringLiteral("12,5"), QStringLiteral("010126"));
        EXPECT_EQ(Satser(QStringLiteral("moms_kode = 7 AND dato_fra = 20260101 AND sats = 1250 AND forvalg = 'M'")), 1)
            << PanelTekst(D->fmErrorPanel).toStdString();
        // A second rate of the code and start date stays unsaved, with its key open to correction.
        SkrivSats(f, QStringLiteral("n"), 7, QStringLiteral("10"), QStringLiteral("010126"));
        EXPECT_TRUE(D->fmErrorPanel->HarFejlkode(TfmMoms::DubletFejl));
        TMomsSatsStateCO *dublet = f->AktuelSats();
        ASSERT_NE(dublet, nullptr);
        EXPECT_FALSE(dublet->Stored());
        EXPECT_TRUE(f->grMoms->CanEditCell(Kolonne(f->grMoms, QStringLiteral("momsKode")), f->grMoms->Row()));
        EXPECT_FALSE(f->rbVisAlle->isEnabled()) << "no switching away from an error";
        f->mniFortrydRettelse->trigger();
        QTest::mouseClick(D->pbLuk, Qt::LeftButton);
    });
    EXPECT_EQ(Satser(QStringLiteral("moms_kode = 7")), 1);

    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), 10, 10001);
    Vaelg([](TfrmMoms *D) {
        TQ27Grid *g = D->fmMoms->grMoms;
        QTest::mouseClick(D->fmMoms->rbVisAlle, Qt::LeftButton);
        // The new rate sorts last: its code is above every code of the demo.
        const int sidste = g->GetObjectList()->Count() - 1;
        ASSERT_GE(sidste, 3);
        auto *ny = static_cast<TMomsSatsStateCO *>(Linie(g, sidste));
        EXPECT_EQ(ny->momsKode(), 7);
        EXPECT_FALSE(g->CanEditCell(Kolonne(g, QStringLiteral("momsSats")), g->FixedRows() + sidste));
        QTest::mouseClick(D->pbLuk, Qt::LeftButton);
    });
}

TEST_F(FMomsTest, TheServerRefusesARateAnotherSessionStoredFirst)
{
    LogIndSomLandsadministrator();
    Vaelg([this](TfrmMoms *D) {
        // The list is read; then the administrator's other session stores code 8 from the same day.
        TWireClient anden(FServer->Port());
        anden.LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
        auto foerst = std::make_shared<kontoplanovrige::TMomsSatsState>();
        foerst->setForvalg(QStringLiteral("Q"));
        foerst->setMomsKode(8);
        foerst->setMomsSats(5);
        foerst->setDatoFra(20260101);
        kontoplanovrige::MomsSatsState arg = foerst;
        kontoplanovrige::MomsSatsState svar;
        void *args[] = {&arg};
        anden.Call(
            *Wire::FindOperation(kontoplanovrige::KontoplanOvrigeFacade::WireInterface, "saveMomsSats"), args, &svar);
        ASSERT_EQ(Satser(QStringLiteral("moms_kode = 8")), 1);

        SkrivSats(D->fmMoms, QStringLiteral("r"), 8, QStringLiteral("6"), QStringLiteral("010126"));
        EXPECT_TRUE(D->fmErrorPanel->HarFejlkode(TfmMoms::DubletFejl)) << PanelTekst(D->fmErrorPanel).toStdString();
        EXPECT_FALSE(D->fmMoms->AktuelSats()->Stored());
        D->fmMoms->mniFortrydRettelse->trigger();
        QTest::mouseClick(D->pbLuk, Qt::LeftButton);
    });
    EXPECT_EQ(Satser(QStringLiteral("moms_kode = 8 AND forvalg = 'Q'")), 1) << "the first session's rate stands";
}

TEST_F(FMomsTest, ARateIsDeletedWithoutAQuestionAndARefusalStaysInThePanel)
{
    LogIndSomLandsadministrator();
    Vaelg([this](TfrmMoms *D) {
        TfmMoms *f = D->fmMoms;
        TQ27Grid *g = f->grMoms;
        g->setFocus();
        g->GotoCell(g->Col(), g->FixedRows() + 2);
        f->OpdaterKontroller();
        ASSERT_TRUE(f->mniSletMoms->isEnabled());
        f->mniSletMoms->trigger();
        EXPECT_EQ(Satser(QStringLiteral("moms_kode = 3")), 0);
        EXPECT_EQ(g->GetObjectList()->Count(), 2);
        EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(QLatin1Char('|')).toStdString();

        // Gone on the server under the screen: the refusal is shown, the line stays.
        Execute("DELETE FROM moms_sats WHERE moms_kode = 2");
        g->GotoCell(g->Col(), g->FixedRows() + 1);
        f->OpdaterKontroller();
        f->mniSletMoms->trigger();
        EXPECT_TRUE(D->fmErrorPanel->HarLinier());
        EXPECT_TRUE(D->fmErrorPanel->isVisible());
        EXPECT_EQ(static_cast<TMomsSatsStateCO *>(Linie(g, 1))->momsKode(), 2);
        EXPECT_TRUE(FBeskeder.isEmpty()) << "no message box";
        QTest::mouseClick(D->pbLuk, Qt::LeftButton);
    });
}

TEST_F(FMomsTest, TheListCannotBeSwitchedWhileALineHasChanges)
{
    LogIndSomLandsadministrator();
    Vaelg([](TfrmMoms *D) {
        TfmMoms *f = D->fmMoms;
        TQ27Grid *g = f->grMoms;
        Skriv(g, Kolonne(g, QStringLiteral("momsSats")), 0, QStringLiteral("24"));
        g->SetRowModified();
        f->OpdaterKontroller();
        EXPECT_FALSE(f->rbVisAlle->isEnabled());
        EXPECT_FALSE(f->rbVisGaeldende->isEnabled());
        f->mniFortrydRettelse->trigger();
        EXPECT_TRUE(f->rbVisAlle->isEnabled());
        EXPECT_DOUBLE_EQ(static_cast<TMomsSatsStateCO *>(Linie(g, 0))->momsSats(), 25);
        QTest::mouseClick(D->pbLuk, Qt::LeftButton);
    });
}

TEST_F(FMomsTest, TransferOnTheEmptyNewLineHandsNothingOver)
{
    LogIndSomLandsadministrator();
    EXPECT_FALSE(Vaelg([](TfrmMoms *D) {
        TQ27Grid *g = D->fmMoms->grMoms;
        EXPECT_EQ(g->GetColumnByGridCol(g->Col())->PropertyName, QStringLiteral("momsKode"))
            << "the caller's focus column";
        g->setFocus();
        g->GotoCell(g->Col(), g->FixedRows() + g->GetObjectList()->Count());
        QTest::mouseClick(D->pbOverfoer, Qt::LeftButton);
        EXPECT_FALSE(D->isVisible());
    }));
}

} // namespace FMomsTest
} // namespace StandinTest
