// The bank-data screens that store a link, a rule or an import filter, each job answered and with its first answer
// lost.

#include <functional>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/bankdata/forms/FBankdataTekstTilKonto.h"
#include "modules/bankdata/forms/FKonterBankdata.h"
#include "modules/bankdata/forms/FOpsaetningBankdata.h"
#include "modules/bankdata/forms/FVaelgOpsaetningBankdata.h"
#include "modules/main/KOVCorbaObject.h"
#include "server/OpretteSkaermeTabel.h"
#include "server/bankdata/forms/BankdataOpsaetningFixture.h"

namespace StandinTest {
namespace BankdataOpretteSkaermeTabtSvarTest {

class BankdataOpretteSkaermeTabtSvarTest
    : public TOpretteSkaermeTabel<BankdataOpsaetningTest, BankdataOpretteSkaermeTabtSvarTest>
{
protected:
    void TearDown() override
    {
        FVaelg.Stop();
        FTekster.Stop();
        TOpretteSkaermeTabel::TearDown();
    }

    // Ctrl+Y's new row, each cell typed as the user types it (property, text) and left with Tab but the last,
    // whose editor stays open.
    static void SkrivNyRaekke(TQ27Grid *Grid, std::initializer_list<std::pair<const char *, const char *>> Celler)
    {
        QApplication::setActiveWindow(Grid->window());
        Grid->setFocus();
        ASSERT_TRUE(VentPaa([Grid] { return Grid->HarFokus(); }));
        // To the grid: an open cell editor keeps Ctrl+Y for itself.
        QTest::keyClick(Grid, Qt::Key_Y, Qt::ControlModifier);
        const int raekke = Grid->Row();
        int i = 0;
        for (const auto &[egenskab, tekst] : Celler) {
            if (i++ > 0)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            Grid->GotoCell(Grid->KolonneIndeks(QLatin1String(egenskab)), raekke);
            QCoreApplication::processEvents();
            QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(tekst));
        }
    }

    // The row left with Up, which stores it; where the answer was lost the user leaves the row once more.
    void ForladRaekke(const QString &Operation, bool Tabt)
    {
        const int foer = Kald(Operation);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        EXPECT_TRUE(VentPaa([&] { return Kald(Operation) > foer; })) << Navn();
        QTest::qWait(50);
        if (Tabt) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            QTest::qWait(50);
        }
    }

    // The new row the cursor is on with "Aktiv" as Space on its cell sets it.
    template<class T>
    static void SaetAktiv(TQ27Grid *Grid, TKOVEditSession *Session, bool Aktiv)
    {
        auto *ny = static_cast<T *>(Grid->GetObjectList()->Objects(Grid->Row() - Grid->FixedRows()));
        ASSERT_TRUE(TKOVCorbaObject::IsNewID(ny));
        Session->Start();
        ny->Setaktiv(Aktiv);
        Session->Stop();
        Grid->SetRowModified();
    }

    // "Vælg opsætning bankdata" with Job run in it; "Ann&uller" closes.
    void IVaelg(const std::function<void(TfrmVaelgOpsaetningBankdata *)> &Job)
    {
        bool koert = false;
        FVaelg.Ved([&](TfrmVaelgOpsaetningBankdata *D) {
            koert = true;
            Job(D);
            EXPECT_FALSE(D->fmErrorPanel->HarFejl()) << Navn() << ": " << PanelTekst(D->fmErrorPanel).toStdString();
            QTest::mouseClick(D->btnAnnuller, Qt::LeftButton);
            Lukket(D);
        });
        TKOVForretningsKlasse::Free(TfrmVaelgOpsaetningBankdata::Vaelg(FSkaerm.get()));
        FVaelg.Stop();
        EXPECT_TRUE(koert) << Navn() << ": the dialog did not open";
    }

    // "Kobling mellem tekst og kontonr" of the demo link with Job run in it; "OK" closes.
    void ITekster(const std::function<void(TfrmBankdataTekstTilKonto *)> &Job)
    {
        TBankdataSammenhaengStateCO *sammenhaeng = FoersteSammenhaeng();
        const auto frigiv = qScopeGuard([sammenhaeng] { TKOVForretningsKlasse::Free(sammenhaeng); });
        ASSERT_NE(sammenhaeng, nullptr);
        bool koert = false;
        FTekster.Ved([&](TfrmBankdataTekstTilKonto *D) {
            koert = true;
            Job(D);
            EXPECT_FALSE(D->fmErrorPanel->HarFejl()) << Navn() << ": " << PanelTekst(D->fmErrorPanel).toStdString();
            QTest::mouseClick(D->pbLuk, Qt::LeftButton);
            Lukket(D);
        });
        TfrmBankdataTekstTilKonto::Vis(FSkaerm.get(), sammenhaeng);
        FTekster.Stop();
        EXPECT_TRUE(koert) << Navn() << ": the dialog did not open";
    }

public:
    // "Vælg opsætning bankdata": Ctrl+Y, "Testbank" on the demo bank's filter with payment type "O", the row
    // left with Up; closed, as the demo link stays active.
    void Sammenhaeng(bool Tabt)
    {
        IVaelg([&](TfrmVaelgOpsaetningBankdata *D) {
            SkrivNyRaekke(
                D->grSammenhaeng, {{"navn", "Testbank"}, {"filterNavn", "Demobanken"}, {"betalingsart", "O"}});
            ForladRaekke(QStringLiteral("gemBankdataSammenhaeng"), Tabt);
        });
    }

    // "Vælg opsætning bankdata": "Testbank" as above, unticked; then "Testbank" once more, ticked, which takes over
    // from the demo link. Where the answer was lost the stand-in goes before the second row is left, whose save so
    // reaches no server: the first link is not taken for it.
    void SammenhaengTvilling(bool Tabt)
    {
        IVaelg([&](TfrmVaelgOpsaetningBankdata *D) {
            const int gemte = Gemte(D->grSammenhaeng);
            const auto skriv = [D] {
                SkrivNyRaekke(
                    D->grSammenhaeng, {{"navn", "Testbank"}, {"filterNavn", "Demobanken"}, {"betalingsart", "O"}});
            };
            skriv();
            ForladRaekke(QStringLiteral("gemBankdataSammenhaeng"), Tabt);
            if (Tabt) {
                ASSERT_NO_FATAL_FAILURE(ServerenGaar());
            }
            skriv();
            ASSERT_NO_FATAL_FAILURE(
                SaetAktiv<TBankdataSammenhaengStateCO>(D->grSammenhaeng, D->esTilknytSammenhaeng, true));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            EXPECT_TRUE(VentPaa([&] { return Gemte(D->grSammenhaeng) == gemte + 2; })) << Navn();
        });
    }

    // "Kobling mellem tekst og kontonr" of the demo link: Ctrl+Y, account 1110 00 for "KORNSALG", the row left
    // with Up.
    void Tekst(bool Tabt)
    {
        ITekster([&](TfrmBankdataTekstTilKonto *D) {
            SkrivNyRaekke(D->ogMain, {{"kontonummer", "111000"}, {"tekst", "KORNSALG"}});
            ForladRaekke(QStringLiteral("gemBankdataKontoTekst"), Tabt);
        });
    }

    // "Kobling mellem tekst og kontonr" of the demo link: "R10TEKST" for 7110 00 with "Aktiv" unticked, the row left
    // with Up; then the same text for the same account, ticked. Where the answer was lost the stand-in goes before the
    // second rule is left, whose save so reaches no server: the first rule is not taken for it.
    void TekstTvilling(bool Tabt)
    {
        ITekster([&](TfrmBankdataTekstTilKonto *D) {
            const int gemte = Gemte(D->ogMain);
            SkrivNyRaekke(D->ogMain, {{"kontonummer", "711000"}, {"tekst", "R10TEKST"}});
            ASSERT_NO_FATAL_FAILURE(SaetAktiv<TBankdataTekstTilKontoStateCO>(D->ogMain, D->esMain, false));
            ForladRaekke(QStringLiteral("gemBankdataKontoTekst"), Tabt);
            if (Tabt) {
                ASSERT_NO_FATAL_FAILURE(ServerenGaar());
            }
            SkrivNyRaekke(D->ogMain, {{"kontonummer", "711000"}, {"tekst", "R10TEKST"}});
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            EXPECT_TRUE(VentPaa([&] { return Gemte(D->ogMain) == gemte + 2; })) << Navn();
        });
    }

    // "Opsætning bankdata": a new filter of the property, "Testfilter" with its date in the first column, saved;
    // where the answer was lost and the filter is not shown stored, saved once more.
    void Importfilter(bool Tabt)
    {
        TfrmOpsaetningBankdata form;
        Vis(&form);
        QTest::mouseClick(form.rbEjendom, Qt::LeftButton);
        form.mniNy->trigger();
        QCoreApplication::processEvents();
        QTest::keyClicks(form.oedImportfilternavn, QStringLiteral("Testfilter"));
        TQ27Grid *felter = form.grFeltNumre;
        felter->setFocus();
        felter->GotoCell(1, felter->FixedRows());
        QCoreApplication::processEvents();
        QWidget *editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr) << Navn();
        QTest::keyClicks(editor, QStringLiteral("1"));
        QTest::keyClick(editor, Qt::Key_Tab);
        QCoreApplication::processEvents();
        TImportFilterStateCO *filter = form.AktueltFilter();
        ASSERT_NE(filter, nullptr) << Navn();
        form.mniGem->trigger();
        if (Tabt && (form.fmErrorPanel->HarFejl() || TKOVCorbaObject::IsNewID(filter)))
            form.mniGem->trigger();
        EXPECT_FALSE(form.fmErrorPanel->HarFejl()) << Navn() << ": " << PanelTekst(form.fmErrorPanel).toStdString();
        EXPECT_FALSE(TKOVCorbaObject::IsNewID(form.AktueltFilter()))
            << Navn() << ": the screen shows its stored filter";
        form.close();
        EXPECT_FALSE(form.isVisible()) << Navn() << ": the screen stays open";
    }

    // "Konter bankdata" on a file of the demo bank whose one line no rule matches: 2010 typed as its account, the
    // line ticked to be remembered and "Gem valgte" chosen; where the answer was lost and the line is still to be
    // remembered, chosen once more.
    void KonterBankdata(bool Tabt)
    {
        QTemporaryDir mappe;
        const QString sti = mappe.filePath(QStringLiteral("bank.csv"));
        QFile fil(sti);
        ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
        fil.write(QStringLiteral("Dato;Tekst;Beloeb;Bilag\r\n05-01-%1;Husket tekst;-100,00;96001\r\n")
                      .arg(DemoDato(0, 0) / 10000)
                      .toLatin1());
        fil.close();
        TfrmKonterBankdata dialog;
        Vis(&dialog);
        dialog.LaesFil(sti);
        ASSERT_EQ(dialog.Linier()->Count(), 1) << Navn();
        TQ27Grid *g = dialog.grPosteringer;
        int konto = -1;
        g->FindColumnByProperty(QStringLiteral("konto"), false, konto);
        g->setFocus();
        g->FocusCell(konto, g->FixedRows(), true);
        ASSERT_NE(g->Editor(), nullptr) << Navn();
        QTest::keyClicks(g->Editor(), QStringLiteral("2010"));
        QTest::keyClick(g->Editor(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        g->FocusCell(TfrmKonterBankdata::GemKolonne, g->FixedRows(), true);
        ASSERT_NE(g->Editor(), nullptr) << Navn();
        QTest::keyClick(g->Editor(), Qt::Key_Space);
        QCoreApplication::processEvents();
        ASSERT_EQ(dialog.Huskes()->Count(), 1) << Navn();
        dialog.mniGemValgte->trigger();
        if (Tabt && dialog.Huskes()->Count() > 0)
            dialog.mniGemValgte->trigger();
        EXPECT_EQ(dialog.Huskes()->Count(), 0) << Navn() << ": the line is still to be remembered";
        EXPECT_FALSE(dialog.fmErrorPanel->HarFejl()) << Navn() << ": " << PanelTekst(dialog.fmErrorPanel).toStdString();
        dialog.reject();
    }

    TModalDialogVenter<TfrmVaelgOpsaetningBankdata> FVaelg;
    TModalDialogVenter<TfrmBankdataTekstTilKonto> FTekster;
};

TEST_P(BankdataOpretteSkaermeTabtSvarTest, ALostAnswerLeavesTheRowsOfTheAnsweredRun)
{
    KoerRaekke();
}

using TSkaerm = TOpretteSkaerm<BankdataOpretteSkaermeTabtSvarTest>;

INSTANTIATE_TEST_SUITE_P(Skaerme, BankdataOpretteSkaermeTabtSvarTest,
    ::testing::Values(TSkaerm{"Sammenhaeng", "BankdataFacade.gemBankdataSammenhaeng", {"bankdata_sammenhaeng"},
                          &BankdataOpretteSkaermeTabtSvarTest::Sammenhaeng},
        TSkaerm{"SammenhaengTvilling", "BankdataFacade.gemBankdataSammenhaeng", {"bankdata_sammenhaeng"},
            &BankdataOpretteSkaermeTabtSvarTest::SammenhaengTvilling},
        TSkaerm{"TekstTilKonto", "BankdataFacade.gemBankdataKontoTekst", {"bankdata_tekst_konto"},
            &BankdataOpretteSkaermeTabtSvarTest::Tekst},
        TSkaerm{"TekstTvilling", "BankdataFacade.gemBankdataKontoTekst", {"bankdata_tekst_konto"},
            &BankdataOpretteSkaermeTabtSvarTest::TekstTvilling},
        TSkaerm{"Importfilter", "BankdataFacade.saveImportfilter", {"bankdata_importfilter"},
            &BankdataOpretteSkaermeTabtSvarTest::Importfilter},
        TSkaerm{"KonterBankdata", "BankdataFacade.gemBankdataKontoTekster", {"bankdata_tekst_konto"},
            &BankdataOpretteSkaermeTabtSvarTest::KonterBankdata}),
    TSkaerm::Navngiv);

} // namespace BankdataOpretteSkaermeTabtSvarTest
} // namespace StandinTest
