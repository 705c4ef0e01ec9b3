// "Samlebestillinger Kreds" against district 4's two demo collective orders, keyboard first: the district
// administrator types a new one with its first and fifteenth place, which is stored as its row is left;
// an edition "x", an edition without its order number and an unknown order number are each refused on
// the row with nothing lost; a stored one is deleted without a question. The reference list beside is
// grey and shows a long edition name whole. A user without update access meets everything grey.

#include <memory>

#include <QLabel>

#include "controls/Q27Colors.h"
#include "controls/Q27SpeedButton.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "kovtools/KOVStdCtrls.h"
#include "modules/udskrifter/forms/UdskrifterModule.h"
#include "modules/udskrifter/forms/bestilling/FSamlebestillinger.h"
#include "server/opgoerelse/forms/AnalyseDialogFixture.h"

namespace StandinTest {
namespace FSamlebestillingerTest {

// The grid's columns of a place's order number and edition (places from 1).
constexpr int NrKolonne(int Plads)
{
    // Columns 0 and 1 hold the collective order's own number and name, so the pairs begin at
    // column 2: place 1 gives columns 2 and 3, place 15 gives 30 and 31. A place 0 would point at
    // the order's own cells.
    return 2 * Plads;
}
constexpr int UdgaveKolonne(int Plads)
{
    return 2 * Plads + 1;
}

// Holds the form under test and the steps the tests share. Rows given to Celle, Skriv and Baggrund
// count the orders from 0; the grid's fixed rows are added just where the grid itself is asked.
class SamlebestillingerTest : public AnalyseDialogTest
{
protected:
    void SetUp() override
    {
        RegisterUdskrifterModule();
        AnalyseDialogTest::SetUp();
    }

    void TearDown() override
    {
        // FForm is a member of this class and would otherwise live until the fixture's destructor,
        // after the base TearDown has run; the reset ends the form while what the base set up is
        // still there.
        FForm.reset();
        AnalyseDialogTest::TearDown();
    }

    // User, user type and district are set before the form is created and initialised, so that it
    // opens with them in place. Type 21 goes with KREDSADMIN, who may edit, and 30 with LANDMAND,
    // who may not. The form stays owned by FForm; a second call would end the one answered before.
    TfrmSamlebestillinger *Aabn(const QString &Bruger, const QString &Kode, int Brugertype)
    {
        LogOn(Bruger, Kode);
        FSystem->SetLoggetPaa(true);
        FSystem->SetaktuelBrugertype(Brugertype);
        FSystem->SetAktuelKredsnr(4);
        FForm.reset(TfrmQ27Dialog::Create<TfrmSamlebestillinger>());
        FForm->Initialiser();
        Vis(FForm.get());
        return FForm.get();
    }

    // The key goes to whichever widget has the focus, so a test sets the focus first. Pending
    // events are handled before the return, so that the caller checks what the key led to.
    static void Tryk(QKeyCombination Taster)
    {
        QTest::keyClick(QApplication::focusWidget(), Taster.key(), Taster.keyboardModifiers());
        QCoreApplication::processEvents();
    }

    // A new collective order below the last, from the keyboard.
    int NyRaekke()
    {
        TQ27Grid *grid = FForm->grSamlebestillinger;
        grid->setFocus();
        // Goes to the last order: with two orders that is FixedRows + 1. The list must hold at
        // least one, or the sum would name a fixed row.
        grid->GotoCell(1, grid->FixedRows() + grid->GetObjectList()->Count() - 1);
        QCoreApplication::processEvents();
        Tryk(Qt::CTRL | Qt::Key_Y);
        // The second press comes on a row where nothing is typed yet and adds no further one: the
        // first test counts 3 orders after this method, not 4.
        Tryk(Qt::CTRL | Qt::Key_Y);
        return int(grid->GetObjectList()->IndexOf(FForm->AktuelSamlebestilling()));
    }

    QString Celle(int Kolonne, int Raekke) const
    {
        TQ27Grid *grid = FForm->grSamlebestillinger;
        return grid->Cells(Kolonne, grid->FixedRows() + Raekke);
    }

    std::unique_ptr<TfrmSamlebestillinger> FForm;
};

TEST_F(SamlebestillingerTest, ANewCollectiveOrderIsStoredAsItsRowIsLeftAndADeletionAsksNothing)
{
    TfrmSamlebestillinger *form = Aabn(QStringLiteral("KREDSADMIN"), QStringLiteral("kredsadm"), 21);
    EXPECT_EQ(form->lbTitel->text(), QStringLiteral("Samlebestillinger Kreds"));
    ASSERT_EQ(form->grSamlebestillinger->GetObjectList()->Count(), 2);
    EXPECT_EQ(Celle(NrKolonne(2), 1), QStringLiteral("600"));
    EXPECT_EQ(Celle(UdgaveKolonne(2), 1), QStringLiteral("C"));
    EXPECT_EQ(Celle(NrKolonne(15), 1), QString()) << "an empty place shows nothing";
    EXPECT_EQ(Baggrund(form->grSamlebestillinger, 0, 0), kIkkeRedigerbar) << "a stored number keeps its number";

    const int raekke = NyRaekke();
    ASSERT_EQ(form->grSamlebestillinger->GetObjectList()->Count(), 3) << "twice without typing gives one row";
    // The number is typed together with the rest of a new order, so column 0 is still open here,
    // unlike that of the stored order above.
    EXPECT_NE(Baggrund(form->grSamlebestillinger, 0, raekke), kIkkeRedigerbar);
    Skriv(form->grSamlebestillinger, 0, raekke, QStringLiteral("3"));
    Skriv(form->grSamlebestillinger, 1, raekke, QStringLiteral("Kvartalspakke"));
    Skriv(form->grSamlebestillinger, NrKolonne(1), raekke, QStringLiteral("600"));
    // Typed in lower case, while the query below looks for 'A': the edition becomes a capital on
    // its way to the database.
    Skriv(form->grSamlebestillinger, UdgaveKolonne(1), raekke, QStringLiteral("a"));
    Skriv(form->grSamlebestillinger, NrKolonne(15), raekke, QStringLiteral("620"));
    Skriv(form->grSamlebestillinger, UdgaveKolonne(15), raekke, QStringLiteral("B"));
    // Leaving the row is what stores it; code 0 in the panel means that nothing was refused.
    Tryk(Qt::Key_Up);
    EXPECT_EQ(PanelKode(form->fmErrorPanel), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM samlebestilling WHERE kreds_nummer = 4 AND nr = 3 AND navn = 'Kvartalspakke' "
                    "AND ajour_init = 'KREDSADMIN'"),
        1);
    EXPECT_EQ(Count("SELECT count(*) FROM samlebestilling_linie l JOIN samlebestilling s ON s.id = l.samlebestilling "
                    "WHERE s.nr = 3 AND ((l.plads = 1 AND l.bestilling = 600 AND l.udgave = 'A') OR (l.plads = 15 AND "
                    "l.bestilling = 620 AND l.udgave = 'B'))"),
        2);
    // The count above proves places 1 and 15 right; this one, without conditions on the place,
    // proves that the thirteen empty places between them got no lines.
    EXPECT_EQ(Count("SELECT count(*) FROM samlebestilling_linie l JOIN samlebestilling s ON s.id = l.samlebestilling "
                    "WHERE s.nr = 3"),
        2);

    // The first collective order goes at once.
    form->grSamlebestillinger->setFocus();
    form->grSamlebestillinger->GotoCell(1, form->grSamlebestillinger->FixedRows());
    QCoreApplication::processEvents();
    Tryk(Qt::CTRL | Qt::Key_Delete);
    EXPECT_TRUE(FSpurgt.isEmpty());
    EXPECT_EQ(Count("SELECT count(*) FROM samlebestilling WHERE kreds_nummer = 4 AND nr = 1"), 0);
    EXPECT_EQ(form->grSamlebestillinger->GetObjectList()->Count(), 2);
}

TEST_F(SamlebestillingerTest, BadPlacesAreRefusedOnTheRowWithNothingLost)
{
    TfrmSamlebestillinger *form = Aabn(QStringLiteral("KREDSADMIN"), QStringLiteral("kredsadm"), 21);
    const int raekke = NyRaekke();
    Skriv(form->grSamlebestillinger, 0, raekke, QStringLiteral("4"));
    Skriv(form->grSamlebestillinger, 1, raekke, QStringLiteral("Prøve"));
    // Each step types one cell and leaves the row; the server refuses until the places are right.
    const struct
    {
        int Kolonne;
        const char *Tekst;
        int Kode;
    } trin[] = {
        {UdgaveKolonne(1), "x", 1905100},
        {NrKolonne(1), "999", 1905300},
        {NrKolonne(1), "600", 1905110},
        {UdgaveKolonne(1), "A", 0},
    };
    // The steps build on one another in one row. Place 1 first has edition x and no number, then
    // 999 with x, then 600 with x, and last 600 with A, which is accepted. Another order of the
    // steps would give other codes.
    for (const auto &t : trin) {
        SCOPED_TRACE(t.Tekst);
        Skriv(form->grSamlebestillinger, t.Kolonne, raekke, QString::fromUtf8(t.Tekst));
        Tryk(Qt::Key_Up);
        EXPECT_EQ(PanelKode(form->fmErrorPanel), t.Kode);
        EXPECT_EQ(Count("SELECT count(*) FROM samlebestilling WHERE nr = 4"), t.Kode == 0 ? 1 : 0);
        // The checks below concern a refused row; after code 0 the order is stored.
        if (t.Kode == 0)
            break;
        EXPECT_EQ(Celle(t.Kolonne, raekke), QString::fromUtf8(t.Tekst)) << "what was typed stays";
        EXPECT_EQ(Celle(1, raekke), QString::fromUtf8("Prøve"));
    }
}

TEST_F(SamlebestillingerTest, TheReferenceListIsGreyAndShowsALongEditionNameWhole)
{
    TfrmSamlebestillinger *form = Aabn(QStringLiteral("KREDSADMIN"), QStringLiteral("kredsadm"), 21);
    TQ27Grid *grid = form->grBestillingsnumre;
    ASSERT_EQ(grid->GetObjectList()->Count(), 16);
    int raekke = -1;
    for (int i = 0; i < grid->GetObjectList()->Count(); ++i) {
        if (Objekt<TBestillingsnummerMedUdgStateCO>(grid, i)->bestillingsNummer() == 600)
            raekke = i;
    }
    ASSERT_GE(raekke, 0);
    EXPECT_EQ(Baggrund(grid, 0, raekke), kIkkeRedigerbar);
    EXPECT_EQ(Baggrund(grid, 4, raekke), kIkkeRedigerbar);

    // B: the district's "Kredsens ejerudgave" (19 characters), C "Pengeinstitut"; I "Arkiv" shows none.
    const struct
    {
        int Kolonne;
        const char *Navn;
    } tilfaelde[] = {{3, "Kredsens ejerudgave"}, {4, "Pengeinstitut"}, {10, nullptr}, {1, nullptr}};
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Kolonne);
        grid->GotoCell(t.Kolonne, grid->FixedRows() + raekke);
        QCoreApplication::processEvents();
        const TKOVHintWindow *hint = form->NavneHint();
        // The hint and its window may not exist before the first long name is met; either missing
        // counts as not shown.
        const bool vist = hint && hint->HintWindow() && hint->HintWindow()->isVisible();
        EXPECT_EQ(vist, t.Navn != nullptr);
        if (t.Navn && vist) {
            EXPECT_EQ(hint->HintWindow()->text(), QString::fromUtf8(t.Navn));
        }
    }
    // Any cell of the collective orders removes the hint.
    grid->GotoCell(4, grid->FixedRows() + raekke);
    QCoreApplication::processEvents();
    ASSERT_NE(form->NavneHint(), nullptr);
    EXPECT_TRUE(form->NavneHint()->HintWindow()->isVisible());
    form->grSamlebestillinger->GotoCell(1, form->grSamlebestillinger->FixedRows() + 1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->NavneHint()->HintWindow()->isVisible());
}

TEST_F(SamlebestillingerTest, WithoutUpdateAccessEverythingIsGreyAndTheCommandsAreOff)
{
    TfrmSamlebestillinger *form = Aabn(QStringLiteral("LANDMAND"), QStringLiteral("landmand"), 30);
    for (const QAction *a : {form->mniNyLinie, form->mniSletLinie, form->mniFortryd})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_FALSE(form->sbNy->isEnabled());
    EXPECT_FALSE(form->sbSlet->isEnabled());
    TQ27Grid *grid = form->grSamlebestillinger;
    ASSERT_EQ(grid->GetObjectList()->Count(), 2);
    EXPECT_EQ(grid->RowCount(), grid->FixedRows() + 2) << "no empty line";
    // Columns 0 to 3: the number, the name and the first place's pair.
    for (const int k : {0, 1, NrKolonne(1), UdgaveKolonne(1)})
        EXPECT_EQ(Baggrund(grid, k, 0), kIkkeRedigerbar) << k;
    grid->setFocus();
    // The shortcut is tried in the focused grid too, since it could reach the grid by another way
    // than the disabled action.
    Tryk(Qt::CTRL | Qt::Key_Y);
    EXPECT_EQ(grid->GetObjectList()->Count(), 2);
}

} // namespace FSamlebestillingerTest
} // namespace StandinTest
