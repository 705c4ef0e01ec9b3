// "Flytning og kopi af ejendomme" against the stand-in, opened by the national administrator (LANDSADM)
// from the main window: Nordgård (3002) moved to 3007 and copied to the medio target 3008 by one order,
// whose run leaves the receipts "M" and "Flytning"; an order without any action is refused by the
// server; a consultant of district 4 may only look; and on a narrow screen the grid scrolls under its titles.

#include <cstdlib>

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include "common/VentPaa.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_co.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/hovedmodul/forms/ejendomme/FFlytningKopiEjendom.h"
#include "modules/hovedmodul/forms/ejendomme/FFlytningKopiEjendomKvitteringView.h"
#include "modules/main/KOVCorbaObject.h"
#include "server/hovedmodul/forms/FlytEjendomFixture.h"

namespace StandinTest {
namespace FFlytningKopiEjendomTest {

// Drives the order grid as a user does: a test opens the screen, types an order cell by cell and
// leaves the row, which is when the order is saved or refused. The fixture class adds casts from
// the shared screen and order types to this screen's own, plus a check on a property after the
// run. Results are read from the screen, through the server and by counting in the database. The
// last two tests type no order and look only at rights and layout.
const QString kStartet
    = QString::fromUtf8("Kørsel er startet. Når den er færdig kan resultatet ses ved at trykke på \"Kvitteringer\"");

class FFlytningKopiEjendomTest : public FlytEjendomTest
{
protected:
    // The cast is unchecked, so Index must be a row of this screen's grid, such as the one
    // NyLinie() answers.
    TFlytningKopiEjendomStateCO *Bestilling(int Index) const
    {
        return static_cast<TFlytningKopiEjendomStateCO *>(Ordre(Index));
    }

    // Null both when no screen is open and when another class of window is, so a null check right
    // after Aabn() covers both.
    TfrmFlytningKopiEjendom *Landsskaerm() const { return qobject_cast<TfrmFlytningKopiEjendom *>(Skaerm()); }

    // Whether property Nummer of district 4 opens, with the name Navn.
    bool Aabner(int Nummer, const QString &Navn) const
    {
        TMedlemsoplysningerStateCO *m = Hent(Nummer);
        TKOVForretningsKlasse::Free(m);
        // The name is looked up only when the property opened, and exactly one row must match.
        // False therefore has two causes: the number does not open, or it carries another name.
        return m
            && Count("SELECT count(*) FROM ejendom WHERE kreds_nr = 4 AND ejendoms_nummer = ?1 AND navn = '"
                       + Navn.toStdString() + "'",
                   QString::number(Nummer))
            == 1;
    }
};

TEST_F(FFlytningKopiEjendomTest, AMoveWithAMedioCopyRunsAndLeavesItsReceipts)
{
    Aabn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), "mniFlytningKopiEjendom");
    ASSERT_NE(Landsskaerm(), nullptr);
    EXPECT_EQ(Skaerm()->windowTitle(), QStringLiteral("Flytning og kopi af ejendomme"));
    EXPECT_EQ(Landsskaerm()->lblProduktion->text(), QStringLiteral("Produktion"));
    EXPECT_EQ(Landsskaerm()->lblMedio->text(), QStringLiteral("Medio"));
    EXPECT_TRUE(FGrid->KOVTitleSort());
    // Counted before the run, because 3002 no longer opens once it has been moved.
    const qint64 posteringer = Posteringer(3002);

    const int raekke = NyLinie();
    ASSERT_EQ(raekke, 0);
    Skriv(raekke, QStringLiteral("kredsFra"), QStringLiteral("4"));
    Skriv(raekke, QStringLiteral("ejendomFra"), QStringLiteral("3002"));
    // Vaelg() takes the text shown in the box while the order holds a code: "Flyt" is read back
    // below as "F", and "Kopi" as "K".
    Vaelg(raekke, QStringLiteral("flytningKopi"), QStringLiteral("Flyt"));
    Skriv(raekke, QStringLiteral("kredsTil"), QStringLiteral("4"));
    Skriv(raekke, QStringLiteral("ejendomTil"), QStringLiteral("3007"));
    Vaelg(raekke, QStringLiteral("kopiTilMedio"), QStringLiteral("Kopi"));
    Skriv(raekke, QStringLiteral("kredsTilMedio"), QStringLiteral("4"));
    Skriv(raekke, QStringLiteral("ejendomTilMedio"), QStringLiteral("3008"));
    // Leaving the row saves the order, so every cell must be filled before this, and the run has
    // nothing to take if it fails.
    ASSERT_TRUE(ForladRaekke());
    EXPECT_EQ(PanelKode(), 0) << Skaerm()->fmErrorPanel->LinjeTekst(0).toStdString();
    TFlytningKopiEjendomStateCO *ordre = Bestilling(raekke);
    EXPECT_FALSE(TKOVCorbaObject::IsNewID(ordre));
    // The test typed only numbers, so both names were filled in for it.
    EXPECT_EQ(ordre->kredsFraNavn(), QStringLiteral("Demo Landboforening"));
    EXPECT_EQ(ordre->ejendomFraNavn(), QStringLiteral("Nordgård"));
    EXPECT_EQ(ordre->flytningKopi(), QStringLiteral("F"));
    EXPECT_EQ(ordre->kopiTilMedio(), QStringLiteral("K"));

    EXPECT_EQ(StartKoersel(), kStartet);
    // The list is compared in order, so "Flytning" must come before "M". Opening the receipts also
    // reads the orders again, which the empty grid checked next depends on.
    EXPECT_EQ(Kvitteringer<TfrmFlytningKopiEjendomKvitteringView>(), QStringList({"Flytning", "M"}));
    EXPECT_EQ(Antal(), 0);
    EXPECT_FALSE(Aabner(3002, QStringLiteral("Nordgård"))) << "moved away";
    EXPECT_TRUE(Aabner(3007, QStringLiteral("Nordgård")));
    EXPECT_TRUE(Aabner(3008, QStringLiteral("Nordgård")));
    EXPECT_EQ(Posteringer(3007), posteringer);
    EXPECT_EQ(Posteringer(3008), posteringer);
    // Compared with 3007, since the original number is gone after the move.
    EXPECT_TRUE(SammeSummer(3008, 3007));
}

TEST_F(FFlytningKopiEjendomTest, AnOrderWithoutAnyActionIsRefusedByTheServer)
{
    Aabn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), "mniFlytningKopiEjendom");
    ASSERT_NE(Landsskaerm(), nullptr);
    const int raekke = NyLinie();
    Skriv(raekke, QStringLiteral("kredsFra"), QStringLiteral("4"));
    Skriv(raekke, QStringLiteral("ejendomFra"), QStringLiteral("3001"));
    // The answer is not used here; the refusal shows in the panel's code, in the order still being
    // new and in the empty table.
    ForladRaekke();
    EXPECT_EQ(PanelKode(), 1101023);
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(Bestilling(raekke)));
    EXPECT_EQ(Count("SELECT count(*) FROM ejendom_flytning"), 0);
}

TEST_F(FFlytningKopiEjendomTest, AConsultantMayOnlyLook)
{
    Aabn(QStringLiteral("DEMO"), QStringLiteral("demo"), "mniFlytningKopiEjendom");
    ASSERT_NE(Landsskaerm(), nullptr);
    for (QAction *punkt : {Skaerm()->mniIndsaet, Skaerm()->mniSlet, Skaerm()->mniFortryd})
        EXPECT_FALSE(punkt->isEnabled()) << punkt->objectName().toStdString();
    // Without the right to change, no empty row waits at the end of the grid either.
    EXPECT_FALSE(FGrid->KOVMaintainEmptyLine());
    EXPECT_TRUE(Skaerm()->btnStartKorsel->isVisible());
}

TEST_F(FFlytningKopiEjendomTest, OnANarrowScreenTheGridScrollsAndTheMedioTitleFollowsItsColumns)
{
    Aabn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), "mniFlytningKopiEjendom");
    TfrmFlytningKopiEjendom *skaerm = Landsskaerm();
    ASSERT_NE(skaerm, nullptr);
    FHovedvindue->resize(900, FHovedvindue->height());
    // The inner screen follows the main window's new width in its own time, so the scrolling waits
    // for it.
    ASSERT_TRUE(VentPaa([&] { return skaerm->width() <= 900; }, 5000)) << skaerm->width();
    FGrid->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    // Unless the grid has really moved, the title could match its column without having followed
    // it.
    ASSERT_TRUE(VentPaa([&] { return FGrid->LeftCol() > 0; }, 5000)) << "the grid scrolled sideways";
    // "Medio" stands over the medio copy's first column, "Kopi", wherever the grid shows it.
    const int kopi = FGrid->KolonneIndeks(QStringLiteral("kopiTilMedio"));
    // Global coordinates make the cell and the label comparable whichever widget each sits in. The
    // column is measured once, so the grid must not scroll after this.
    const int kolonne = FGrid->viewport()->mapToGlobal(FGrid->CellRect(kopi, 0).topLeft()).x();
    const auto titel = [&] { return skaerm->lblMedio->mapToGlobal(QPoint(0, 0)).x(); };
    // The result is dropped because the check below repeats the comparison and prints both
    // positions. With the column at 640, a title at 642 passes and one at 643 fails.
    static_cast<void>(QTest::qWaitFor([&] { return std::abs(titel() - kolonne) <= 2; }, 2000));
    EXPECT_NEAR(titel(), kolonne, 2);
    EXPECT_TRUE(skaerm->lblMedio->isVisible());
}

} // namespace FFlytningKopiEjendomTest
} // namespace StandinTest
