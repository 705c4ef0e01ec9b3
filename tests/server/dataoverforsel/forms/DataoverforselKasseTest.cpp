// The cash book's first-generation data-transfer items against the stand-in, as DEMO on Østergård (10001),
// through the main window: "Dataoverførsel individuel (&Y)" on a delivered "Kalkammonsalpeter 27" opens on
// one new rule of the district's mailbox 4001 with the codes 9, 2, 2 and 1 in green, which the typed goods
// text and account save; "Dataoverførsel s&øg kontering" on the delivered diesel lists the property's diesel
// rule and its "Ov&erfør" takes the rule's account into the posting.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_i.h"
#include "kovtools/KOVList.h"
#include "modules/dataoverforsel/businessclasses/KonteringsreglStateCO.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselGruppeTilKonto.h"
#include "modules/dataoverforsel/forms/regler/FDataoverforselIndividuel.h"
#include "modules/dataoverforsel/forms/regler/FDataoverforselSogKontering.h"
#include "modules/dataoverforsel/forms/regler/FMachinelearningKontoAK.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/main/Q27CorbaObject.h"
#include "server/dataoverforsel/forms/FakturaPreview.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {
namespace DataoverforselKasseTest {

// Thirty seconds bounds the slow steps: opening the cash book, filling its list and rendering the
// invoice. Shorter waits are written in place as 5000 or 10000.
constexpr int kVentMs = 30000;
const QString kKalk = QStringLiteral("Kalkammonsalpeter 27");
const QColor kGroen(0x00, 0x80, 0x00);

// Fixture that leaves the cash book open with its postings listed. A test that works on one
// posting calls GaaTil first, because the menu commands act on the form's current posting.
class DataoverforselKasseTest : public KasseModulTest
{
protected:
    void SetUp() override
    {
        KasseModulTest::SetUp();
        // A fatal assertion leaves just the function it stands in, so a failure in the base SetUp
        // must be asked for here before the database is used. The same holds after LogInd below.
        if (HasFatalFailure())
            return;
        FVentedeDialoger
            = {QStringLiteral("TfrmDataoverforselIndividuel"), QStringLiteral("TfrmDataoverforselSogKontering"),
                QStringLiteral("TfrmMachinelearningKontoAK"), QStringLiteral("TfrmDataoverforselGruppeTilKonto")};
        // Foderstoffen's fertiliser as the run posts a line on a waiting account: delivered beside its diesel.
        Execute("INSERT INTO eksternpostering (system_nummer, posterings_dato, posterings_type, indberetter_kode, "
                "posteringsundertype, loebenummer, bilag, konto, tekst, belob_oere, belob_moms_oere, kode_moms, "
                "kode_ajour, kode_betalingsart, idfelt1, idfelt2, ajour_dato, ajour_ini, prediction_id) SELECT "
                "system_nummer, posterings_dato, posterings_type, indberetter_kode, posteringsundertype, loebenummer + "
                "100, bilag, 211000, 'Kalkammonsalpeter 27', -173750, 0, kode_moms, kode_ajour, kode_betalingsart, "
                "idfelt1, idfelt2, ajour_dato, ajour_ini, 'PRED-5001-2' FROM eksternpostering WHERE system_nummer = "
                "5001 AND idfelt1 = 'DA' "
                "AND tekst = 'Diesel'");
        // The INSERT copies the delivered diesel row, so it would add nothing, without an SQL
        // error, if that row were absent, and two lines if there were two. Exactly one is required
        // because GaaTil finds the posting by its text. The line goes in before the cash book
        // opens and reads its list.
        ASSERT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE tekst = 'Kalkammonsalpeter 27'"), 1);
        LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
        if (HasFatalFailure())
            return;
        FHovedvindue->findChild<QAction *>(QStringLiteral("mniKasseregistrering"))->trigger();
        // The two waits must keep this order: the second dereferences Form(), which is null until
        // the cash book is the current module.
        ASSERT_TRUE(VentPaa([this] { return Form() != nullptr; }, kVentMs));
        ASSERT_TRUE(VentPaa([this] { return Form()->framePosteringsGrid->ListeStatus() == 1; }, kVentMs));
        Vent();
    }

    // Null while another kind of module is current, which SetUp's wait relies on. Grid() and the
    // tests dereference the result unchecked, so they need a completed SetUp.
    TfrmKasseregistrering *Form() const { return qobject_cast<TfrmKasseregistrering *>(FHovedvindue->AktueltModul()); }
    TQ27Grid *Grid() const { return Form()->framePosteringsGrid->grPosteringer; }

    // Makes the delivered posting of the text current.
    TEksternposteringStateCO *GaaTil(const QString &Tekst)
    {
        const TKOVObjectList *liste = Grid()->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i) {
            // The cast is unchecked and relies on the grid's list holding nothing but postings.
            auto *p = static_cast<TEksternposteringStateCO *>(liste->Objects(i));
            // 'DA' is also the mark SetUp's SELECT filters on and copies, so the added fertiliser
            // line matches here just as the diesel does.
            if (p->idfelt1() == QLatin1String("DA") && p->tekstPostering() == Tekst) {
                Form()->GaaTilPostering(p);
                Vent();
                // The first match decides. Null therefore means either that no such posting is
                // listed or that the form did not move to it; the pointer returned is the list's
                // own object.
                return Form()->AktuelPostering() == p ? p : nullptr;
            }
        }
        return nullptr;
    }

    // Raekke counts data rows from 0 and the fixed rows are added: with one fixed row, data row 0
    // is grid row 1. CellColors fills background, text colour and font together, and the text
    // colour alone is handed back.
    QColor Tekstfarve(TQ27Grid *G, int Raekke, const QString &Egenskab) const
    {
        const int kolonne = G->KolonneIndeks(Egenskab);
        QColor baggrund;
        QColor tekst;
        QFont skrift;
        G->CellColors(kolonne, G->FixedRows() + Raekke, G->GetColumnByGridCol(kolonne), baggrund, tekst, skrift);
        return tekst;
    }
};

TEST_F(DataoverforselKasseTest, ARuleOfTheDefaultMailboxIsMadeForADeliveredPostingWithoutOne)
{
    ASSERT_NE(GaaTil(kKalk), nullptr);
    QAction *punkt = Form()->mniDataoverforselIndividuel;
    ASSERT_TRUE(VentPaa([punkt] { return punkt->isEnabled(); }, 5000));
    // Set inside the handler and checked after the trigger. Without it the test would pass if the
    // dialogue never opened, since the expectations in the handler would not run.
    bool vist = false;
    // The handler is registered before the trigger because the dialogue is opened, worked and
    // closed while trigger() runs.
    VedDialog<TfrmDataoverforselIndividuel>(FHovedvindue.get(), [&](TfrmDataoverforselIndividuel *D) {
        vist = true;
        TQ27Grid *g = D->gMain;
        ASSERT_TRUE(VentPaa([g] { return g->GetObjectList()->Count() == 1; }, 10000));
        auto *regel = static_cast<TKonteringsreglStateCO *>(g->GetObjectList()->Objects(0));
        EXPECT_EQ(regel->virkId(), QStringLiteral("3771-4001"));
        // The line above pins the mailbox to a literal value; this one ties the same value to the
        // dialogue's own default.
        EXPECT_EQ(regel->virkId(), D->StandardVirksomhed());
        const QList<std::pair<QString, int>> koder
            = {{QStringLiteral("kontoMoms"), 9}, {QStringLiteral("kontoKvantum1"), 2},
                {QStringLiteral("kontoKvantum2"), 2}, {QStringLiteral("kontoSum"), 1}};
        for (const auto &[kode, vaerdi] : koder) {
            EXPECT_EQ(regel->GetPropertyByName(kode).toInt(), vaerdi) << kode.toStdString();
            EXPECT_EQ(Tekstfarve(g, 0, kode), kGroen) << kode.toStdString();
        }
        QApplication::setActiveWindow(D);
        for (const auto &[egenskab, tekst] : {std::pair{QStringLiteral("varetekst"), kKalk},
                 std::pair{QStringLiteral("kontonummer"), QStringLiteral("211000")}}) {
            // Tab moves the focus on after each text, so the grid is focused and the cell chosen
            // anew for every column. The focused widget is asked for again before Tab, as typing
            // may have put an editor in the cell.
            g->setFocus();
            g->GotoCell(g->KolonneIndeks(egenskab), g->FixedRows());
            QCoreApplication::processEvents();
            QTest::keyClicks(QApplication::focusWidget(), tekst);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QTest::mouseClick(D->btnOk, Qt::LeftButton);
        EXPECT_FALSE(D->isVisible()) << "OK closes once the row is stored";
    });
    punkt->trigger();
    EXPECT_TRUE(vist);
    // The typed account 211000 is looked for as konto_grund 2110, its first four digits. The codes
    // 9, 2, 2 and 1 are the ones seen in the grid, so untouched defaults must be stored too.
    EXPECT_EQ(Count("SELECT count(*) FROM kontering_regel WHERE ejer_niveau = 3 AND system_nummer = 5001 AND virk_id "
                    "= '3771-4001' AND vare_tekst = 'Kalkammonsalpeter 27' AND konto_grund = 2110 AND konto_moms = 9 "
                    "AND kvantum1 = 2 AND kvantum2 = 2 AND konto_sum = 1 AND konto_moms_niveau = 3"),
        1)
        << FServer->Log().right(2000).toStdString();
}

// The fertiliser's proposal shows with its certainty; the diesel, posted by its rule, has none to show.
TEST_F(DataoverforselKasseTest, ThePostingDetailsShowTheMachineLearningsProposal)
{
    ASSERT_NE(GaaTil(kKalk), nullptr);
    QAction *punkt = Form()->mniKonteringsdetaljer;
    ASSERT_TRUE(VentPaa([punkt] { return punkt->isEnabled(); }, 5000));
    int vist = 0;
    // Kept in a variable so that the menu item and the pop-up item go through identical checks;
    // the counter tells the two openings apart.
    const std::function<void(TfrmMachinelearningKontoAK *)> detaljer = [&](TfrmMachinelearningKontoAK *D) {
        ++vist;
        TQ27Grid *g = D->grMaster;
        ASSERT_TRUE(VentPaa([g] { return g->GetObjectList()->Count() == 1; }, 10000));
        EXPECT_EQ(g->Cells(3, g->FixedRows()).trimmed(), QStringLiteral("87,00"));
        D->close();
    };
    VedDialog<TfrmMachinelearningKontoAK>(FHovedvindue.get(), detaljer);
    punkt->trigger();
    EXPECT_EQ(vist, 1);
    // The grid's pop-up item is the same command.
    QAction *popup = Form()->pmKonteringsdetaljer;
    ASSERT_TRUE(popup->isEnabled());
    VedDialog<TfrmMachinelearningKontoAK>(FHovedvindue.get(), detaljer);
    popup->trigger();
    EXPECT_EQ(vist, 2);

    ASSERT_NE(GaaTil(QStringLiteral("Diesel")), nullptr);
    // QAction::trigger() does nothing on a disabled action, so the count stays at 2 whether the
    // item is disabled for the diesel or its command finds nothing to show.
    punkt->trigger();
    EXPECT_EQ(vist, 2) << "a posting without a proposal opens nothing";
}

TEST_F(DataoverforselKasseTest, TheSearchedRulesAccountGoesIntoThePosting)
{
    TEksternposteringStateCO *diesel = GaaTil(QStringLiteral("Diesel"));
    ASSERT_NE(diesel, nullptr);
    // Fixes the starting account, so that 321000 at the end can be put down to the transfer.
    ASSERT_EQ(diesel->kontonummer()->AsInteger(), 311000);
    QAction *punkt = Form()->mniDataoverforselSogKontering;
    ASSERT_TRUE(VentPaa([punkt] { return punkt->isEnabled(); }, 5000));
    bool vist = false;
    VedDialog<TfrmDataoverforselSogKontering>(FHovedvindue.get(), [&](TfrmDataoverforselSogKontering *D) {
        vist = true;
        EXPECT_EQ(D->eVaretekst->text(), QStringLiteral("Diesel"));
        ASSERT_EQ(D->gKonti->GetObjectList()->Count(), 1) << "the property's own diesel rule";
        EXPECT_EQ(D->AktuelRegel()->kontonummer()->AsInteger(), 321000);
        ASSERT_TRUE(VentPaa([D] { return D->btnOverfoer->isEnabled(); }, 5000));
        QTest::mouseClick(D->btnOverfoer, Qt::LeftButton);
    });
    punkt->trigger();
    EXPECT_TRUE(vist);
    // The pointer was taken before the dialogue opened, so this also requires the account to be
    // changed in that same posting object, not in a replacement.
    EXPECT_EQ(diesel->kontonummer()->AsInteger(), 321000);
    // The row still counts as modified: the new account is in the grid's posting but has not been
    // saved.
    EXPECT_TRUE(Grid()->IsRowModified());
}

// "Vis f&aktura..." on the delivered diesel shows the invoice the transfer posted it from, its amount in the
// printout's number format.
TEST_F(DataoverforselKasseTest, TheTransferredInvoiceOfAPostingIsShown)
{
    // A named local, so that it lives until the test ends; an unnamed temporary would be destroyed
    // before the command is triggered.
    const FakturaPreview::TMedPrinter printer;
    ASSERT_NE(GaaTil(QStringLiteral("Diesel")), nullptr);
    QAction *punkt = Form()->mniDataoverforselVisFaktura;
    ASSERT_TRUE(VentPaa([punkt] { return punkt->isEnabled(); }, 5000));
    punkt->trigger();
    const QStringList tekster = FakturaPreview::ForsteSidesTekster(kVentMs);
    EXPECT_TRUE(tekster.contains(QStringLiteral("Diesel")));
    // contains() on a string list compares whole entries, so the amount must stand as a text of
    // its own, with a point for thousands and a comma for decimals.
    EXPECT_TRUE(tekster.contains(QStringLiteral("3.125,00"))) << tekster.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(tekster.contains(QString::fromUtf8("Foderstoffen Øst A/S")));
}

// "Ret Dataoverførsel (&X)" opens the transfer plan of the goods groups at the cash book's property.
TEST_F(DataoverforselKasseTest, TheTransferPlanOpensFromTheCashBook)
{
    QAction *punkt = Form()->mniDataoverforselGruppeTilKonto;
    ASSERT_TRUE(VentPaa([punkt] { return punkt->isEnabled(); }, 5000));
    bool vist = false;
    VedDialog<TfrmDataoverforselGruppeTilKonto>(FHovedvindue.get(), [&](TfrmDataoverforselGruppeTilKonto *D) {
        vist = true;
        EXPECT_EQ(D->Niveau(), dataoverforsel::NiveauKode::EJENDOMSNIVEAU);
        ASSERT_TRUE(VentPaa([D] { return D->gGruppe->GetObjectList()->Count() > 0; }, 10000));
        // Opening the plan is what is tested, so it is closed without being accepted.
        D->reject();
    });
    punkt->trigger();
    EXPECT_TRUE(vist);
}

} // namespace DataoverforselKasseTest
} // namespace StandinTest
