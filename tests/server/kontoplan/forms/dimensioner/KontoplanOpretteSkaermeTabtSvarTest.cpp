// The chart-of-accounts screens that store an object, each job answered and with its first answer lost.

#include <string>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27ModulDialoger.h"
#include "kovtools/KOVDate.h"
#include "modules/kontoplan/forms/dimensioner/FSteder.h"
#include "modules/kontoplan/forms/dimensioner/frameSteder.h"
#include "server/OpretteSkaermeTabel.h"
#include "server/kontoplan/forms/dimensioner/DimensionLinierFixture.h"

namespace StandinTest {
namespace KontoplanOpretteSkaermeTabtSvarTest {

class KontoplanOpretteSkaermeTabtSvarTest
    : public TOpretteSkaermeTabel<DimensionDialogTest, KontoplanOpretteSkaermeTabtSvarTest>
{
protected:
    using DimensionDialogTest::Skriv;

    // The country's places are kept by the national administrator.
    TPaalogning Paalogning() const override
    {
        if (GetParam().Job != &KontoplanOpretteSkaermeTabtSvarTest::LandsSted)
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
            &KontoplanOpretteSkaermeTabtSvarTest::LandsSted}),
    TSkaerm::Navngiv);

} // namespace KontoplanOpretteSkaermeTabtSvarTest
} // namespace StandinTest
