// "Flyt, Kopi og nedlæg ejendomme" against the stand-in, opened by the district administrator
// (KREDSADMIN) from the main window: Søndergård (3001) copied to 3005 by a run whose receipt says "Kopi";
// the copy opens with Søndergård's name, postings and sums; closed by the next run it no longer opens
// (1201033) until the system administrator restores it whole; a taken target refused with the row left
// editable; "Start kørsel" that says so when the run did not start; new rows, undo and deletes; and the
// screen read-only without the district's update right.

#include <functional>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27SpeedButton.h"
#include "modules/hovedmodul/businessclasses/FlytNedlaegEjendomStateCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/NedlagtEjendomStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/hovedmodul/forms/ejendomme/FFlytNedlaegEjendom.h"
#include "modules/hovedmodul/forms/ejendomme/FFlytNedlaegEjendomKvitteringView.h"
#include "modules/hovedmodul/forms/ejendomme/FGenopretEjendom.h"
#include "modules/main/KOVCorbaObject.h"
#include "server/hovedmodul/forms/FlytEjendomFixture.h"

namespace StandinTest {
namespace FFlytNedlaegEjendomTest {

constexpr int kKreds = 4;
constexpr int kSoendergaard = 3001;
constexpr int kNordgaard = 3002;
const QString kFra = QStringLiteral("ejendomFraNummer");
const QString kHandling = QStringLiteral("kodeFlytSlet");
const QString kTil = QStringLiteral("ejendomTilNummer");
const QString kStartet
    = QString::fromUtf8("Kørsel er startet. Når den er færdig kan resultatet ses ved at trykke på \"Kvitteringer\"");

class FFlytNedlaegEjendomTest : public FlytEjendomTest
{
protected:
    void AabnSomKredsadministrator()
    {
        Aabn(QStringLiteral("KREDSADMIN"), QStringLiteral("kredsadm"), "mniFlytNedlaegEjendom");
    }

    TFlytNedlaegEjendomStateCO *Bestilling(int Index) const
    {
        return static_cast<TFlytNedlaegEjendomStateCO *>(Ordre(Index));
    }

    // Types a new order and leaves its row; answers its index.
    int Bestil(int Fra, const QString &Handling, int Til)
    {
        const int raekke = NyLinie();
        Skriv(raekke, kFra, QString::number(Fra));
        Vaelg(raekke, kHandling, Handling);
        if (Til)
            Skriv(raekke, kTil, QString::number(Til));
        ForladRaekke();
        return raekke;
    }

    qint64 Bestillinger() const { return Count("SELECT count(*) FROM ejendom_flytning WHERE niveau = 'K'"); }
};

TEST_F(FFlytNedlaegEjendomTest, ACopyRunsClosesAndIsRestoredWhole)
{
    AabnSomKredsadministrator();
    ASSERT_NE(Skaerm(), nullptr);
    EXPECT_EQ(Skaerm()->windowTitle(), QString::fromUtf8("Flyt og nedlæg ejendomme - kreds: 4"));
    EXPECT_TRUE(Skaerm()->btnStartKorsel->isVisible());
    ASSERT_EQ(Antal(), 0);
    const qint64 posteringer = Posteringer(kSoendergaard);
    ASSERT_GT(posteringer, 0);

    const int raekke = Bestil(kSoendergaard, QStringLiteral("Kopi"), 3005);
    EXPECT_EQ(PanelKode(), 0) << Skaerm()->fmErrorPanel->LinjeTekst(0).toStdString();
    TFlytNedlaegEjendomStateCO *kopi = Bestilling(raekke);
    EXPECT_FALSE(TKOVCorbaObject::IsNewID(kopi));
    EXPECT_EQ(kopi->kredsNummer(), kKreds);
    EXPECT_EQ(kopi->ejendomFraNavn(), QString::fromUtf8("Søndergård")) << "the server names the property";
    EXPECT_EQ(Vist(FGrid, kopi, kHandling), QStringLiteral("Kopi"));
    EXPECT_EQ(Bestillinger(), 1);

    EXPECT_EQ(StartKoersel(), kStartet);
    EXPECT_EQ(Kvitteringer<TfrmFlytNedlaegEjendomKvitteringView>(), QStringList({"Kopi"}));
    EXPECT_EQ(Antal(), 0) << "\"Kvitteringer\" reads the orders again: the run took them";

    TMedlemsoplysningerStateCO *original = Hent(kSoendergaard);
    TMedlemsoplysningerStateCO *ny = Hent(3005);
    ASSERT_NE(ny, nullptr);
    EXPECT_NE(ny->systemNummer(), original->systemNummer());
    const QString navn = original->medlemNavn();
    EXPECT_EQ(ny->medlemNavn(), navn);
    EXPECT_EQ(Posteringer(3005), posteringer);
    EXPECT_TRUE(SammeSummer(3005, kSoendergaard));
    EXPECT_EQ(Posteringer(kSoendergaard), posteringer) << "the copy leaves the original as it was";
    TKOVForretningsKlasse::Free(ny);
    TKOVForretningsKlasse::Free(original);

    Bestil(3005, QString::fromUtf8("Nedlæg"), 0);
    EXPECT_EQ(PanelKode(), 0) << Skaerm()->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(StartKoersel(), kStartet);
    EXPECT_EQ(Kvitteringer<TfrmFlytNedlaegEjendomKvitteringView>(), QStringList({QString::fromUtf8("Nedlæg"), "Kopi"}));
    EXPECT_EQ(Hent(3005), nullptr);
    FSystem->OpenMember(kKreds, 3005, true);
    EXPECT_EQ(PanelKode(), 1201033) << "a closed property does not open";

    // The system administrator restores it in "Nedlagte ejendomme".
    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    FSystem->SetaktuelBrugertype(1);
    FSystem->SetAktuelKredsnr(kKreds);
    TfrmGenopretEjendom genopret(nullptr);
    genopret.show();
    TQ27Grid *nedlagte = genopret.grMain;
    int index = -1;
    for (int i = 0; i < nedlagte->GetObjectList()->Count(); ++i) {
        if (static_cast<TNedlagtEjendomStateCO *>(nedlagte->GetObjectList()->Objects(i))->ejendomsNummer() == 3005)
            index = i;
    }
    ASSERT_GE(index, 0);
    int kolonne = 0;
    while (nedlagte->GetColumnByGridCol(kolonne)->DesignIndex != 2)
        ++kolonne;
    nedlagte->setFocus();
    nedlagte->FocusCell(kolonne, nedlagte->FixedRows() + index, true);
    ASSERT_NE(nedlagte->Editor(), nullptr);
    QTest::keyClick(nedlagte->Editor(), Qt::Key_Space);
    nedlagte->UpdateCurrentCell();
    genopret.btnOpret->click();
    TMedlemsoplysningerStateCO *genoprettet = Hent(3005);
    ASSERT_NE(genoprettet, nullptr);
    EXPECT_EQ(genoprettet->medlemNavn(), navn);
    EXPECT_EQ(Posteringer(3005), posteringer);
    EXPECT_TRUE(SammeSummer(3005, kSoendergaard));
    TKOVForretningsKlasse::Free(genoprettet);
}

TEST_F(FFlytNedlaegEjendomTest, ATakenTargetIsRefusedAndTheRowStaysEditable)
{
    AabnSomKredsadministrator();
    ASSERT_NE(Skaerm(), nullptr);
    // Another property's number, the property's own, and that of the closed Nørremark.
    for (const int til : {kNordgaard, kSoendergaard, 3009}) {
        SCOPED_TRACE(til);
        const int raekke = Bestil(kSoendergaard, QStringLiteral("Flyt"), til);
        EXPECT_EQ(PanelKode(), 1101021);
        EXPECT_TRUE(Skaerm()->fmErrorPanel->isVisible());
        EXPECT_TRUE(TKOVCorbaObject::IsNewID(Bestilling(raekke)));
        EXPECT_EQ(Bestillinger(), 0);
        Skaerm()->mniSlet->trigger();
    }
    const int raekke = Bestil(kSoendergaard, QStringLiteral("Flyt"), kNordgaard);
    ASSERT_EQ(PanelKode(), 1101021);
    Skriv(raekke, kTil, QStringLiteral("3006"));
    EXPECT_TRUE(ForladRaekke());
    EXPECT_EQ(PanelKode(), 0);
    EXPECT_FALSE(Skaerm()->fmErrorPanel->isVisible());
    EXPECT_FALSE(TKOVCorbaObject::IsNewID(Bestilling(raekke)));
    EXPECT_EQ(Bestillinger(), 1);

    // A second order onto the same number is refused too, and so is an unknown property.
    Bestil(kNordgaard, QStringLiteral("Kopi"), 3006);
    EXPECT_EQ(PanelKode(), 1101021);
    Skaerm()->mniSlet->trigger();
    Bestil(4711, QStringLiteral("Kopi"), 3007);
    EXPECT_EQ(PanelKode(), 1101001);
}

TEST_F(FFlytNedlaegEjendomTest, StartKoerselSaysWhenTheRunDidNotStart)
{
    AabnSomKredsadministrator();
    ASSERT_NE(Skaerm(), nullptr);
    Bestil(kNordgaard, QString::fromUtf8("Nedlæg"), 0);
    ASSERT_EQ(Bestillinger(), 1);
    FServer->Stop();
    const QString besked = StartKoersel();
    EXPECT_NE(besked, kStartet);
    EXPECT_TRUE(besked.contains(QString::fromUtf8("ikke startet"))) << besked.toStdString();
}

TEST_F(FFlytNedlaegEjendomTest, NewRowsUndoAndDeletes)
{
    AabnSomKredsadministrator();
    ASSERT_NE(Skaerm(), nullptr);
    EXPECT_EQ(NyLinie(), 0) << "on an empty grid the new order goes to the top";
    EXPECT_EQ(Bestilling(0)->kodeFlytSlet(), QStringLiteral("S"));
    NyLinie();
    EXPECT_EQ(Antal(), 1) << "an untouched new row already waits";

    // A row never saved goes without a server call.
    const auto sletninger = [this] { return FServer->Log().count(QStringLiteral("deleteFlytNedlaegEjendom")); };
    const qsizetype foer = sletninger();
    Skaerm()->mniSlet->trigger();
    EXPECT_EQ(Antal(), 0);
    EXPECT_EQ(sletninger(), foer);

    Bestil(kNordgaard, QString::fromUtf8("Nedlæg"), 0);
    ASSERT_EQ(Bestillinger(), 1);
    // "Fortryd" on a stored order changes nothing, and a stored order is read only.
    Skaerm()->mniFortryd->trigger();
    EXPECT_EQ(Bestilling(0)->kodeFlytSlet(), QStringLiteral("S"));
    GaaTil(0, kFra);
    QColor baggrund;
    QColor tekst;
    QFont skrift;
    const int kolonne = FGrid->KolonneIndeks(kFra);
    FGrid->CellColors(kolonne, FGrid->Row(), FGrid->GetColumnByGridCol(kolonne), baggrund, tekst, skrift);
    EXPECT_EQ(baggrund, QColor(0xEA, 0xEA, 0xEA));

    // An order another session deleted meanwhile: the server answers False and the row stays.
    Execute("DELETE FROM ejendom_flytning");
    Skaerm()->mniSlet->trigger();
    Vent();
    EXPECT_EQ(Antal(), 1);
    EXPECT_EQ(PanelKode(), 0);

    Skaerm()->IndlaesOrdrer();
    Bestil(kNordgaard, QString::fromUtf8("Nedlæg"), 0);
    ASSERT_EQ(Bestillinger(), 1);
    GaaTil(0, kFra);
    Skaerm()->mniSlet->trigger();
    Vent();
    EXPECT_EQ(Antal(), 0);
    EXPECT_EQ(Bestillinger(), 0);
}

// "Ny" on the toolbar puts the cursor in the new row's first field, and Return after a move chosen in the
// action box goes on to the target instead of saving an order without it.
TEST_F(FFlytNedlaegEjendomTest, ANewRowIsTypedFromItsFirstFieldAndReturnWaitsForTheTarget)
{
    AabnSomKredsadministrator();
    ASSERT_NE(Skaerm(), nullptr);
    GaaTil(0, kFra);
    QTest::mouseClick(Skaerm()->sbNy, Qt::LeftButton);
    Vent();
    const int raekke = int(FGrid->GetObjectList()->IndexOf(Skaerm()->AktuelOrdre()));
    ASSERT_EQ(raekke, 0);
    EXPECT_EQ(FGrid->GetCurrentColumn()->PropertyName, kFra);
    ASSERT_TRUE(VentPaa([this] { return FGrid->EditorHasFocus(); }, 5000));
    // The fourth digit fills the field, which moves on to the action box by itself.
    QTest::keyClicks(QApplication::focusWidget(), QString::number(kSoendergaard));
    QCoreApplication::processEvents();
    ASSERT_EQ(FGrid->GetCurrentColumn()->PropertyName, kHandling);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Flyt"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    Vent();
    EXPECT_EQ(Bestillinger(), 0);
    EXPECT_EQ(PanelKode(), 0);
    EXPECT_EQ(FGrid->GetCurrentColumn()->PropertyName, kTil);
    EXPECT_EQ(int(FGrid->GetObjectList()->IndexOf(Skaerm()->AktuelOrdre())), raekke);
}

// The screen as it opens, the focus wherever it is: "Ny" by its key or its button, or a click into the waiting new
// row's "Ejendom", puts the cursor there, and the four digits typed replace the 0 the cell shows, also with the
// caret put behind it.
TEST_F(FFlytNedlaegEjendomTest, EveryWayIntoTheNewRowTakesTheWholePropertyNumber)
{
    const struct
    {
        const char *Navn;
        std::function<void(TfrmFlytEjendomOrdrer *, TQ27Grid *)> Ind;
    } veje[] = {
        {"a click into the cell",
            [](TfrmFlytEjendomOrdrer *S, TQ27Grid *G) {
                S->btnKvitteringer->setFocus();
                const QRect celle = G->CellRect(G->KolonneIndeks(kFra), G->FixedRows());
                QTest::mouseClick(G->viewport(), Qt::LeftButton, {}, celle.center());
            }},
        {"the caret put behind the 0",
            [](TfrmFlytEjendomOrdrer *S, TQ27Grid *G) {
                S->btnKvitteringer->setFocus();
                const QRect celle = G->CellRect(G->KolonneIndeks(kFra), G->FixedRows());
                QTest::mouseClick(G->viewport(), Qt::LeftButton, {}, celle.center());
                ASSERT_TRUE(VentPaa([G] { return G->EditorHasFocus(); }, 5000));
                QCoreApplication::processEvents();
                auto *felt = qobject_cast<QLineEdit *>(QApplication::focusWidget());
                ASSERT_NE(felt, nullptr);
                felt->setCursorPosition(int(felt->text().size()));
            }},
        {"Ctrl+Y from the receipts button",
            [](TfrmFlytEjendomOrdrer *S, TQ27Grid *) {
                S->btnKvitteringer->setFocus();
                QTest::keyClick(S->btnKvitteringer, Qt::Key_Y, Qt::ControlModifier);
            }},
        {"the toolbar's \"Ny\"",
            [](TfrmFlytEjendomOrdrer *S, TQ27Grid *) {
                S->btnKvitteringer->setFocus();
                QTest::mouseClick(S->sbNy, Qt::LeftButton);
            }},
    };
    AabnSomKredsadministrator();
    ASSERT_NE(Skaerm(), nullptr);
    for (const auto &vej : veje) {
        SCOPED_TRACE(vej.Navn);
        QApplication::setActiveWindow(FHovedvindue.get());
        vej.Ind(Skaerm(), FGrid);
        EXPECT_TRUE(VentPaa([this] { return FGrid->EditorHasFocus(); }, 5000));
        EXPECT_EQ(FGrid->GetCurrentColumn()->PropertyName, kFra);
        ASSERT_EQ(Antal(), 1);
        // The user types once the screen has settled.
        QCoreApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), QString::number(kSoendergaard));
        QCoreApplication::processEvents();
        EXPECT_EQ(FGrid->GetCurrentColumn()->PropertyName, kHandling);
        EXPECT_EQ(Bestilling(0)->ejendomFraNummer(), kSoendergaard);
        EXPECT_EQ(Bestilling(0)->kodeFlytSlet(), QStringLiteral("S")) << "no digit lands in the action box";
        Skaerm()->mniFortryd->trigger();
        FGrid->CancelCellEdit();
        Skaerm()->IndlaesOrdrer();
        Vent();
    }
}

// Ctrl+Z in the action box of a new order undoes the row's edit: the number typed goes, the action is the new
// order's "S" again, and Up leaves the row without storing an order.
TEST_F(FFlytNedlaegEjendomTest, CtrlZInTheActionBoxUndoesTheRowsEdit)
{
    AabnSomKredsadministrator();
    ASSERT_NE(Skaerm(), nullptr);
    for (const char *handling : {"", "Flyt"}) {
        SCOPED_TRACE(handling);
        const int raekke = NyLinie();
        GaaTil(raekke, kFra);
        ASSERT_TRUE(VentPaa([this] { return FGrid->EditorHasFocus(); }, 5000));
        QTest::keyClicks(QApplication::focusWidget(), QString::number(kSoendergaard));
        QCoreApplication::processEvents();
        ASSERT_EQ(FGrid->GetCurrentColumn()->PropertyName, kHandling);
        QTest::keyClicks(QApplication::focusWidget(), QLatin1String(handling));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(Bestilling(raekke)->ejendomFraNummer(), 0);
        EXPECT_EQ(Bestilling(raekke)->kodeFlytSlet(), QStringLiteral("S"));
        EXPECT_FALSE(FGrid->IsRowModified());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        Vent();
        EXPECT_EQ(Bestillinger(), 0);
        EXPECT_EQ(PanelKode(), 0);
        Skaerm()->IndlaesOrdrer();
        Vent();
    }
}

TEST_F(FFlytNedlaegEjendomTest, WithoutTheDistrictUpdateRightNothingCanBeChanged)
{
    LogInd(QStringLiteral("KREDSADMIN"), QStringLiteral("kredsadm"), QString());
    ASSERT_FALSE(HasFatalFailure());
    Execute("INSERT INTO ejendom_flytning (niveau, kreds_fra, ejendom_fra, handling, kreds_til, ejendom_til) "
            "VALUES ('K', 4, 3002, 'S', 4, 0)");
    // A district employee may look, not change.
    FSystem->SetaktuelBrugertype(20);
    FHovedvindue->findChild<QAction *>(QStringLiteral("mniFlytNedlaegEjendom"))->trigger();
    ASSERT_TRUE(VentPaa([this] { return Skaerm() != nullptr; }, 10000));
    Vent();
    FGrid = Skaerm()->grMain;
    for (QAction *punkt : {Skaerm()->mniIndsaet, Skaerm()->mniSlet, Skaerm()->mniFortryd, Skaerm()->pmiIndsaet,
             Skaerm()->pmiSlet, Skaerm()->pmiFortryd})
        EXPECT_FALSE(punkt->isEnabled()) << punkt->objectName().toStdString();
    EXPECT_FALSE(FGrid->KOVMaintainEmptyLine());
    ASSERT_EQ(Antal(), 1);
    EXPECT_EQ(Bestilling(0)->ejendomFraNavn(), QStringLiteral("Nordgård"));
    EXPECT_TRUE(Skaerm()->btnStartKorsel->isVisible());
    EXPECT_TRUE(Skaerm()->mniKvit->isEnabled());
}

} // namespace FFlytNedlaegEjendomTest
} // namespace StandinTest
