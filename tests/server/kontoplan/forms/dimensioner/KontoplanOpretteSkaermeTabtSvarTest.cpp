// The chart-of-accounts screens that store an object, each job answered and with its first answer lost.

#include <memory>
#include <string>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/VentPaa.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27RadioButton.h"
#include "controls/ThreadFetchGridController.h"
#include "kovtools/KOVDate.h"
#include "modules/hovedmodul/businessclasses/DriftsgrenStateCO.h"
#include "modules/kontoplan/forms/dimensioner/FBetalingsArter.h"
#include "modules/kontoplan/forms/dimensioner/FDriftsgrene.h"
#include "modules/kontoplan/forms/dimensioner/FProdGrene.h"
#include "modules/kontoplan/forms/dimensioner/FSamleproduktionsgrene.h"
#include "modules/kontoplan/forms/dimensioner/FSteder.h"
#include "modules/kontoplan/forms/dimensioner/frameBetalingsarter.h"
#include "modules/kontoplan/forms/dimensioner/frameProduktionsgrene.h"
#include "modules/kontoplan/forms/dimensioner/frameSamleProduktionsgrene.h"
#include "modules/kontoplan/forms/dimensioner/frameSteder.h"
#include "modules/kontoplan/forms/kontoplan/FrameKontoplan.h"
#include "modules/kontoplan/forms/kontoplan/KontoOverskrift.h"
#include "modules/kontoplan/forms/overskrifter/FOverskriftslinieDialog.h"
#include "modules/kontoplan/forms/overskrifter/FProdGrensOverskriftslinieDialog.h"
#include "modules/kontoplan/forms/overskrifter/ProdGrensOverskrift.h"
#include "modules/kontoplanovrige/businessclasses/BetalingsArtStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "server/OpretteSkaermeTabel.h"
#include "server/kontoplan/forms/dimensioner/DimensionLinierFixture.h"

namespace StandinTest {
namespace KontoplanOpretteSkaermeTabtSvarTest {

class KontoplanOpretteSkaermeTabtSvarTest
    : public TOpretteSkaermeTabel<DimensionDialogTest, KontoplanOpretteSkaermeTabtSvarTest>
{
protected:
    using DimensionDialogTest::Skriv;

    // The country's places, branches, accounts and standard properties are kept by the national administrator.
    TPaalogning Paalogning() const override
    {
        const auto job = GetParam().Job;
        // The district's own payment types are kept with no property open, also after "Etabler forbindelse".
        if (job == &KontoplanOpretteSkaermeTabtSvarTest::KredsBetalingsart)
            return {.Ejendom = 0};
        if (job != &KontoplanOpretteSkaermeTabtSvarTest::LandsSted
            && job != &KontoplanOpretteSkaermeTabtSvarTest::LandsProduktionsgren
            && job != &KontoplanOpretteSkaermeTabtSvarTest::LandsKonto
            && job != &KontoplanOpretteSkaermeTabtSvarTest::Driftsgren)
            return DimensionDialogTest::Paalogning();
        return {.Bruger = QStringLiteral("LANDSADM"),
            .Kode = QStringLiteral("landsadm"),
            .Brugertype = 12,
            .Ejendom = 0,
            .BrugerNavn = true};
    }

public:
    // "Steder" of the property: a new place (\"Nyt sted\") numbered 4, "Nordmark", from 1 January, saved as the row is
    // left with Up; where the answer was lost the row is left once more. "L&uk" closes.
    void Sted(bool Tabt) { StedPaa(QLatin1Char('E'), Tabt); }
    // The same place at the district's level.
    void KredsSted(bool Tabt) { StedPaa(QLatin1Char('K'), Tabt); }
    // The same place at the country's level.
    void LandsSted(bool Tabt) { StedPaa(QLatin1Char('L'), Tabt); }

    void StedPaa(QChar Niveau, bool Tabt)
    {
        const int fra = DemoDato(0, 101);
        bool koert = false;
        I<TfrmSteder>([&](TfrmSteder *D) {
            koert = true;
            TQ27Grid *grid = D->fmSteder->grSteder;
            ASSERT_TRUE(VentPaa([grid] { return grid->GetObjectList() && grid->GetObjectList()->Count() > 1; }));
            QApplication::setActiveWindow(D);
            grid->setFocus();
            ASSERT_TRUE(VentPaa([grid] { return grid->HarFokus(); }));
            ASSERT_TRUE(VentPaa([D] { return D->fmSteder->mniNytSted->isEnabled(); }));
            // From the menu: the open cell editor keeps Ctrl+Y for itself.
            D->fmSteder->mniNytSted->trigger();
            const int linie = grid->GetObjectList()->Count() - 1;
            Skriv(grid, Kolonne(grid, QStringLiteral("kodeSted")), linie, QStringLiteral("4"));
            Skriv(grid, Kolonne(grid, QStringLiteral("tekstSted")), linie, QStringLiteral("Nordmark"));
            Skriv(grid, Kolonne(grid, QStringLiteral("datoFra")), linie,
                QStringLiteral("0101%1").arg(fra / 10000 % 100, 2, 10, QLatin1Char('0')));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            Vent();
            if (Tabt) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
                Vent();
            }
            EXPECT_FALSE(D->fmSteder->fmErrorPanel->HarFejl())
                << Navn() << ": " << PanelTekst(D->fmSteder->fmErrorPanel).toStdString();
            QTest::mouseClick(D->pbLuk, Qt::LeftButton);
            Lukket(D);
        });
        TKOVDate dato;
        dato.SetAsInteger(fra);
        TKOVForretningsKlasse *sted = nullptr;
        bool aendret = false;
        TModulDialoger::VaelgSted(nullptr, &dato, true, false, Niveau, sted, aendret);
        FVenter.reset();
        TKOVForretningsKlasse::Free(sted);
        EXPECT_TRUE(koert) << Navn() << ": \"Steder\" did not open";
    }

    // "Produktionsgrene" of the property: a new branch ("Opret p-gren") 77 "Testgren", saved as the row is left
    // with Up; where the answer was lost the row is left once more. "L&uk" closes.
    void Produktionsgren(bool Tabt) { ProduktionsgrenPaa(QLatin1Char('E'), Tabt); }
    // The same branch at the district's level.
    void KredsProduktionsgren(bool Tabt) { ProduktionsgrenPaa(QLatin1Char('K'), Tabt); }
    // The same branch at the country's level.
    void LandsProduktionsgren(bool Tabt) { ProduktionsgrenPaa(QLatin1Char('L'), Tabt); }

    void ProduktionsgrenPaa(QChar Niveau, bool Tabt)
    {
        bool koert = false;
        I<TfrmProdgrene>([&](TfrmProdgrene *D) {
            koert = true;
            TfrmProduktionsgrene *f = D->frameProdgrene;
            TQ27Grid *grid = f->grProduktionsgrene;
            ASSERT_TRUE(VentPaa([f, grid] { return !f->Hentning()->henter() && Linier(grid) > 1; }));
            QApplication::setActiveWindow(D);
            grid->setFocus();
            ASSERT_TRUE(VentPaa([grid] { return grid->HarFokus(); }));
            f->OpdaterKontroller();
            ASSERT_TRUE(f->mniOpretPgren->isEnabled()) << Navn();
            f->mniOpretPgren->trigger();
            const int linie = grid->Row() - grid->FixedRows();
            Skriv(grid, Kolonne(grid, QStringLiteral("produktionsGrensNummer")), linie, QStringLiteral("77"));
            Skriv(grid, Kolonne(grid, QStringLiteral("produktionsGrensTekst")), linie, QStringLiteral("Testgren"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            Vent();
            if (Tabt) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
                Vent();
            }
            EXPECT_FALSE(f->errPanel->HarFejl()) << Navn() << ": " << PanelTekst(f->errPanel).toStdString();
            QTest::mouseClick(D->btnLuk, Qt::LeftButton);
            Lukket(D);
        });
        bool aendret = false;
        TModulDialoger::VaelgProduktionsgren(QStringLiteral("0"), Niveau, true, aendret);
        FVenter.reset();
        EXPECT_TRUE(koert) << Navn() << ": \"Produktionsgrene\" did not open";
    }

    // "Samleproduktionsgren" of the national collective branch 9100 on the property: the interval 0110-0150 typed
    // into its first line and stored by "OK"; where the answer was lost "OK" is pressed once more while the dialog
    // stays. "L&uk" closes "Produktionsgrene".
    void SamleInterval(bool Tabt)
    {
        bool koert = false;
        I<TfrmProdgrene>([&](TfrmProdgrene *D) {
            TfrmProduktionsgrene *f = D->frameProdgrene;
            TQ27Grid *grid = f->grProduktionsgrene;
            ASSERT_TRUE(VentPaa([f, grid] { return !f->Hentning()->henter() && Linier(grid) > 1; }));
            const int raekke = grid->RowOfObject(Gren(grid, 9100));
            ASSERT_GE(raekke, 0) << "the collective branch 9100 is listed";
            grid->GotoCell(grid->Col(), raekke);
            D->UpdateControlStates();
            ASSERT_TRUE(D->btnSamleProduktionsgren->isEnabled());
            auto samle = std::make_shared<TModalDialogVenter<TfmSamleproduktionsgrene>>();
            samle->Ved([&](TfmSamleproduktionsgrene *S) {
                koert = true;
                TfmSamleProdgrene *r = S->fmSamleProdgrene1;
                TQ27Grid *g = r->grSamleProduktionsgrene;
                ASSERT_NE(r->AktuelLinie(), nullptr) << "a collective branch without intervals opens on a new line";
                Skriv(g, Kolonne(g, QStringLiteral("fraProduktionsGrensNummer")), 0, QStringLiteral("110"));
                Skriv(g, Kolonne(g, QStringLiteral("tilProduktionsGrensNummer")), 0, QStringLiteral("150"));
                QTest::mouseClick(S->btnOK, Qt::LeftButton);
                Vent();
                if (Tabt && S->isVisible()) {
                    QTest::mouseClick(S->btnOK, Qt::LeftButton);
                    Vent();
                }
                EXPECT_FALSE(r->errPanel->HarFejl()) << Navn() << ": " << PanelTekst(r->errPanel).toStdString();
                Lukket(S);
                if (S->isVisible())
                    S->done(2);
            });
            QTest::mouseClick(D->btnSamleProduktionsgren, Qt::LeftButton);
            QTest::mouseClick(D->btnLuk, Qt::LeftButton);
            Lukket(D);
        });
        bool aendret = false;
        TModulDialoger::VaelgProduktionsgren(QStringLiteral("0"), QLatin1Char('E'), true, aendret);
        FVenter.reset();
        EXPECT_TRUE(koert) << Navn() << ": \"Samleproduktionsgren\" did not open";
    }

    // "Rediger overskrifter" of "Produktionsgrene" on the heading "Husdyr" (20): a new sub-heading 20 "Svin" typed
    // into the dialog's new line and saved as the row is left with Up; where the answer was lost the row is left
    // once more. "L&uk" closes both.
    void ProdGrenOverskrift(bool Tabt)
    {
        bool koert = false;
        I<TfrmProdgrene>([&](TfrmProdgrene *D) {
            TfrmProduktionsgrene *f = D->frameProdgrene;
            ASSERT_TRUE(VentPaa([f] { return !f->Hentning()->henter(); }));
            QTreeWidgetItemIterator it(f->tvOverskrifter);
            while (*it && TProduktionsgrensOverskriftsController::StartNummer(*it) != 20)
                ++it;
            ASSERT_NE(*it, nullptr) << "the heading 20";
            f->tvOverskrifter->setCurrentItem(*it);
            f->OpdaterKontroller();
            ASSERT_TRUE(f->mniRedigerOverskrifter->isEnabled());
            auto linier = std::make_shared<TModalDialogVenter<TProdGrensOverskriftsliniedialog>>();
            linier->Ved([&](TProdGrensOverskriftsliniedialog *L) {
                koert = true;
                TQ27Grid *g = L->grOverskriftslinier;
                g->setFocus();
                const int linie = Linier(g) - 1;
                Skriv(g, Kolonne(g, QStringLiteral("fraProduktionsGren")), linie, QStringLiteral("20"));
                Skriv(g, Kolonne(g, QStringLiteral("overskriftsTekst")), linie, QStringLiteral("Svin"));
                ForladOp(Tabt);
                EXPECT_FALSE(L->frameErrorPanel->HarFejl())
                    << Navn() << ": " << PanelTekst(L->frameErrorPanel).toStdString();
                QTest::mouseClick(L->btnLuk, Qt::LeftButton);
                Lukket(L);
                if (L->isVisible())
                    L->reject();
            });
            f->mniRedigerOverskrifter->trigger();
            QTest::mouseClick(D->btnLuk, Qt::LeftButton);
            Lukket(D);
        });
        bool aendret = false;
        TModulDialoger::VaelgProduktionsgren(QStringLiteral("0"), QLatin1Char('E'), true, aendret);
        FVenter.reset();
        EXPECT_TRUE(koert) << Navn() << ": the heading lines did not open";
    }

    // "Overskriftslinier" of the property's chart on the heading "Udgifter" (2000 00): a new line 3500 00
    // "Brændstof" saved as the row is left with Up; where the answer was lost the row is left once more. "L&uk"
    // closes.
    void KontoOverskrift(bool Tabt)
    {
        QTreeWidget trae;
        TKontoOverskriftTreeViewController overskrifter(&trae);
        const TKontoPlanParameter parameter(FSystem->aktuelKontoplan(), 4, FSystem->aktueltMedlem()->systemNummer());
        overskrifter.Indlaes(parameter);
        const QList<QTreeWidgetItem *> udgifter
            = trae.findItems(QStringLiteral("Udgifter"), Qt::MatchEndsWith | Qt::MatchRecursive);
        ASSERT_EQ(udgifter.size(), 1);
        trae.setCurrentItem(udgifter.first());
        bool koert = false;
        I<TOverskriftsliniedialog>([&](TOverskriftsliniedialog *L) {
            koert = true;
            TQ27Grid *g = L->grOverskriftslinier;
            ASSERT_TRUE(VentPaa([g] { return Linier(g) > 1; }));
            QApplication::setActiveWindow(L);
            g->setFocus();
            // The number's cell opens its editor once the cursor stands in it.
            g->GotoCell(g->KolonneIndeks(QStringLiteral("kontonummer")), g->FixedRows() + Linier(g) - 1);
            QCoreApplication::processEvents();
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("350000"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8("Brændstof"));
            ForladOp(Tabt);
            EXPECT_FALSE(L->fmErrorPanel->HarFejl()) << Navn() << ": " << PanelTekst(L->fmErrorPanel).toStdString();
            QTest::mouseClick(L->pbLuk, Qt::LeftButton);
            Lukket(L);
        });
        overskrifter.RedigerOverskrifter(parameter, 2);
        FVenter.reset();
        EXPECT_TRUE(koert) << Navn() << ": \"Overskriftslinier\" did not open";
    }

    // Leaves the row with Up, which saves it; where the answer was lost, Down and Up again.
    // "Betalingsarter" of the property: a new payment type ("&Ny betalingsart") 8 to the bank account 6010 00, saved
    // as the row is left with Up; where the answer was lost the row is left once more. "L&uk" closes.
    void Betalingsart(bool Tabt) { BetalingsartPaa(8, Tabt); }
    // Payment type 7 of the district, with no property open.
    void KredsBetalingsart(bool Tabt) { BetalingsartPaa(7, Tabt); }

    void BetalingsartPaa(int Nummer, bool Tabt)
    {
        bool koert = false;
        I<TfrmBetalingsarter>([&](TfrmBetalingsarter *D) {
            koert = true;
            TfmBetalingsarter *f = D->fmBetalingsarter;
            TQ27Grid *grid = f->grBetalingsarter;
            ASSERT_TRUE(VentPaa([grid] { return Linier(grid) > 0; }));
            QApplication::setActiveWindow(D);
            grid->setFocus();
            f->mniNyBetalingsart->trigger();
            const int linie = grid->Row() - grid->FixedRows();
            Skriv(grid, Kolonne(grid, QStringLiteral("betalingsArtNummer")), linie, QString::number(Nummer));
            Skriv(grid, Kolonne(grid, QStringLiteral("kontonummer")), linie, QStringLiteral("601000"));
            ForladOp(Tabt);
            EXPECT_FALSE(f->fmErrorPanel->HarFejl()) << Navn() << ": " << PanelTekst(f->fmErrorPanel).toStdString();
            // The grid keeps its lines in number order.
            const TBetalingsArtStateCO *ny = nullptr;
            for (int i = 0; i < Linier(grid); ++i)
                if (const auto *art = static_cast<TBetalingsArtStateCO *>(Linie(grid, i));
                    art->betalingsArtNummer() == Nummer)
                    ny = art;
            EXPECT_TRUE(ny && !TKOVCorbaObject::IsNewID(ny)) << Navn() << ": the new one is not shown as stored";
            QTest::mouseClick(D->pbLuk, Qt::LeftButton);
            Lukket(D);
        });
        QString kode;
        TModulDialoger::VaelgBetalingsart(nullptr, true, kode);
        FVenter.reset();
        EXPECT_TRUE(koert) << Navn() << ": \"Betalingsarter\" did not open";
    }

    static void ForladOp(bool Tabt)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        Vent();
        if (Tabt) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            Vent();
        }
    }

    // The chart of accounts of the property: "Ny konto", 1010 50 "Testkonto", saved as the row is left with Down;
    // where the answer was lost the row is left once more. The chart is closed.
    void Konto(bool Tabt) { KontoPaa(nullptr, Tabt); }
    // The same account in the district's chart.
    void KredsKonto(bool Tabt) { KontoPaa(&TFmKontoplan::rbKreds, Tabt); }
    // The same account in the national chart.
    void LandsKonto(bool Tabt) { KontoPaa(&TFmKontoplan::rbLand, Tabt); }

    void KontoPaa(TQ27RadioButton *TFmKontoplan::*Niveau, bool Tabt)
    {
        QWidget vindue;
        vindue.resize(1100, 600);
        auto *f = new TFmKontoplan(&vindue);
        (new QVBoxLayout(&vindue))->addWidget(f);
        Vis(&vindue);
        const auto indlaest = [f] { return f->faerdig() && !f->henter(); };
        f->Initialiser();
        ASSERT_TRUE(VentPaa(indlaest));
        if (Niveau) {
            QTest::mouseClick(f->*Niveau, Qt::LeftButton);
            ASSERT_TRUE(VentPaa(indlaest));
        }
        TQ27Grid *grid = f->grKonti;
        grid->setFocus();
        grid->GotoCell(-1, grid->FixedRows());
        f->OpdaterKontroller();
        ASSERT_TRUE(f->mniNyKonto->isEnabled()) << Navn();
        f->mniNyKonto->trigger();
        const int linie = grid->Row() - grid->FixedRows();
        Skriv(grid, Kolonne(grid, QStringLiteral("kontonummer")), linie, QStringLiteral("101050"));
        // The text column shows the account's text through no property of its own.
        Skriv(grid, Kolonne(grid, QString(), 2), linie, QStringLiteral("Testkonto"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        Vent();
        if (Tabt) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            Vent();
        }
        EXPECT_TRUE(VentPaa(indlaest));
        EXPECT_FALSE(f->errPanel->HarFejl()) << Navn() << ": " << PanelTekst(f->errPanel).toStdString();
    }

    // "Vedligehold standard ejendomme" of "Landbrug": a new one ("&Ny driftsgren") numbered 12, "Testdrift", saved
    // as the row is left with Up; where the answer was lost the row is left once more. "OK" closes.
    void Driftsgren(bool Tabt)
    {
        TfrmDriftsgrene dialog;
        Vis(&dialog);
        dialog.IndlaesDriftsgrene();
        TQ27Grid *grid = dialog.grDriftsgrene;
        ASSERT_TRUE(VentPaa([grid] { return Linier(grid) > 1; }));
        dialog.mniNy->trigger();
        const int linie = Linier(grid) - 1;
        Skriv(grid, Kolonne(grid, QStringLiteral("loebenr")), linie, QStringLiteral("12"));
        Skriv(grid, Kolonne(grid, QStringLiteral("driftsgrenTekst")), linie, QStringLiteral("Testdrift"));
        ForladOp(Tabt);
        EXPECT_FALSE(dialog.frameErrorPanel->HarFejl())
            << Navn() << ": " << PanelTekst(dialog.frameErrorPanel).toStdString();
        const auto *ny = static_cast<TDriftsgrenStateCO *>(Linie(grid, linie));
        EXPECT_TRUE(ny->loebenr() == 12 && !TKOVCorbaObject::IsNewID(ny))
            << Navn() << ": the new one is not shown as stored";
        QTest::mouseClick(dialog.pbLuk, Qt::LeftButton);
        Lukket(&dialog);
    }

    // The loaded branch of the number; null when none is.
    static TKOVForretningsKlasse *Gren(TQ27Grid *Grid, int Nummer)
    {
        for (int i = 0; i < Linier(Grid); ++i)
            if (auto *g = dynamic_cast<TProduktionsgrenStateCO *>(Linie(Grid, i));
                g && g->produktionsGrensNummer() == Nummer)
                return g;
        return nullptr;
    }
};

TEST_P(KontoplanOpretteSkaermeTabtSvarTest, ALostAnswerLeavesTheRowsOfTheAnsweredRun)
{
    KoerRaekke();
}

using TSkaerm = TOpretteSkaerm<KontoplanOpretteSkaermeTabtSvarTest>;

INSTANTIATE_TEST_SUITE_P(Skaerme, KontoplanOpretteSkaermeTabtSvarTest,
    ::testing::Values(TSkaerm{"Steder", "KontoplanOvrigeFacade.saveEjendomsSted", {"sted"},
                          &KontoplanOpretteSkaermeTabtSvarTest::Sted},
        TSkaerm{"KredsSteder", "KontoplanOvrigeFacade.saveKredsSted", {"sted"},
            &KontoplanOpretteSkaermeTabtSvarTest::KredsSted},
        TSkaerm{"LandsSteder", "KontoplanOvrigeFacade.saveLandsSted", {"sted"},
            &KontoplanOpretteSkaermeTabtSvarTest::LandsSted},
        TSkaerm{"Produktionsgrene", "KontoplanOvrigeFacade.saveEjendomsProduktionsgren", {"produktionsgren"},
            &KontoplanOpretteSkaermeTabtSvarTest::Produktionsgren},
        TSkaerm{"KredsProduktionsgrene", "KontoplanOvrigeFacade.saveKredsProduktionsgren", {"produktionsgren"},
            &KontoplanOpretteSkaermeTabtSvarTest::KredsProduktionsgren},
        TSkaerm{"LandsProduktionsgrene", "KontoplanOvrigeFacade.saveLandsProduktionsgren", {"produktionsgren"},
            &KontoplanOpretteSkaermeTabtSvarTest::LandsProduktionsgren},
        TSkaerm{"Samleproduktionsgren", "KontoplanOvrigeFacade.saveSamleProduktionsgrenInterval", {"samle_interval"},
            &KontoplanOpretteSkaermeTabtSvarTest::SamleInterval},
        TSkaerm{"Betalingsart", "KontoplanOvrigeFacade.saveEjendomsBetalingsArt", {"betalingsart"},
            &KontoplanOpretteSkaermeTabtSvarTest::Betalingsart},
        TSkaerm{"KredsBetalingsart", "KontoplanOvrigeFacade.saveKredsBetalingsArt", {"betalingsart"},
            &KontoplanOpretteSkaermeTabtSvarTest::KredsBetalingsart},
        TSkaerm{"NyKonto", "KontoplanFacade.saveEjendomskonto", {"konto_niveau"},
            &KontoplanOpretteSkaermeTabtSvarTest::Konto},
        TSkaerm{"NyKredskonto", "KontoplanFacade.saveKredskonto", {"konto_niveau"},
            &KontoplanOpretteSkaermeTabtSvarTest::KredsKonto},
        TSkaerm{"NyLandskonto", "KontoplanFacade.saveLandskonto", {"konto_niveau"},
            &KontoplanOpretteSkaermeTabtSvarTest::LandsKonto},
        TSkaerm{"ProdGrenOverskrift", "KontoplanOvrigeFacade.saveProduktionsgrenOverskrift", {"overskrift"},
            &KontoplanOpretteSkaermeTabtSvarTest::ProdGrenOverskrift},
        TSkaerm{"KontoOverskrift", "KontoplanFacade.saveKontoOverskrift", {"overskrift"},
            &KontoplanOpretteSkaermeTabtSvarTest::KontoOverskrift},
        TSkaerm{"Driftsgrene", "StamoplysningerFacade.saveDriftsgren", {"driftsgren"},
            &KontoplanOpretteSkaermeTabtSvarTest::Driftsgren}),
    TSkaerm::Navngiv);

} // namespace KontoplanOpretteSkaermeTabtSvarTest
} // namespace StandinTest
