// The delivery status against the stand-in, as the national administrator (LANDSADM) through the main window:
// today's delivery of Foderstoffen red in the overview; "Leverance..." lists it with its two goods errors, no
// invoice to show while they stand; a double-click on its status once its goods have a group posts its lines
// and total once, also when repeated, and then shows its invoice; its XML is shown read-only; a suspended
// company's delivery is deleted, no other's; a company's frequency saved.

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTextEdit>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/FRichTextEditDialog.h"
#include "controls/Q27Grid.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27RadioButton.h"
#include "interfaces/dataoverforsel/co/LeveranceStatusStateCO.h"
#include "interfaces/dataoverforsel/co/StatusOverblikStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselFrekvens.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselLeverance.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselStatus.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselVareGruppe.h"
#include "server/dataoverforsel/forms/FakturaPreview.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {
namespace FDataoverforselStatusTest {

// Longest wait, in milliseconds, that the tests give VentPaa for lists, dialogs and actions that
// become ready after the call that started them.
constexpr int kVentMs = 20000;
// A date as one number, year, month and day: 20261230 is 30 December 2026. The SQL that looks up
// the delivery number in the posting test spells out the same value, so the two must change
// together.
constexpr int kIdag = 20261230;
const QColor kRoed(0xFF, 0x00, 0x00);
const QColor kMoerkegroen(0x00, 0x80, 0x00);

// Signs in once for each test and gives the tests helpers to open the overview, find rows and read
// cell colours. The grid helpers are static and take the grid or dialog they work on, so they can
// also be used inside the dialog callbacks.
class FDataoverforselStatusTest : public KasseModulTest
{
protected:
    void SetUp() override
    {
        KasseModulTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the login would go on with a half-built fixture.
        if (HasFatalFailure())
            return;
        // Class names of the four dialogs that the tests of this fixture open, in place before the
        // login.
        FVentedeDialoger = {QStringLiteral("TfrmDataoverforselLeverance"), QStringLiteral("TfrmRichTextEditDialog"),
            QStringLiteral("TfrmDataoverforselFrekvens"), QStringLiteral("TfrmDataoverforselVareGruppe")};
        LogInd(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), QString());
    }

    // Opens the overview through its menu action, found by object name. It reports through ASSERT,
    // which leaves only this function, so a caller wraps it in ASSERT_NO_FATAL_FAILURE to stop as
    // well.
    void AabnStatus()
    {
        FHovedvindue->findChild<QAction *>(QStringLiteral("mniDataoverforselStatus"))->trigger();
        ASSERT_TRUE(VentPaa([this] { return Skaerm() != nullptr; }, kVentMs))
            << FBeskeder.join(QLatin1Char('|')).toStdString();
        // Must follow the wait above, since it dereferences Skaerm(), which is null until the
        // overview is the current module. A test can then look for rows at once.
        ASSERT_TRUE(VentPaa([this] { return Skaerm()->ogMain->GetObjectList()->Count() > 0; }, kVentMs));
    }

    // Null while no module or one of another type is current; AabnStatus polls on exactly that.
    TfrmDataoverforselStatus *Skaerm() const
    {
        return qobject_cast<TfrmDataoverforselStatus *>(FHovedvindue->AktueltModul());
    }

    // The grid row of the company; -1 when it is not listed.
    static int Raekke(TQ27Grid *Grid, const QString &VirkId)
    {
        // List index and grid row differ by the fixed title rows: with one fixed row, the object
        // at index 0 stands in grid row 1. The cast is unchecked, so the grid passed in must hold
        // TStatusOverblikStateCO objects.
        const TKOVObjectList *liste = Grid->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i) {
            if (static_cast<TStatusOverblikStateCO *>(liste->Objects(i))->virkid() == VirkId)
                return Grid->FixedRows() + i;
        }
        return -1;
    }

    // Asks the grid itself for the cell's colours instead of reading pixels from the screen.
    // CellColors also fills in the text colour and font, which are dropped here.
    static QColor Baggrund(TQ27Grid *Grid, int Kolonne, int Raekke)
    {
        QColor baggrund;
        QColor tekst;
        QFont skrift;
        Grid->CellColors(Kolonne, Raekke, Grid->GetColumnByGridCol(Kolonne), baggrund, tekst, skrift);
        return baggrund;
    }

    // Makes the first delivery with the given status the current row, on its status column, and
    // returns its object, which still belongs to the list. When none has that status it returns
    // null and the current cell stays where it was.
    static TLeveranceStatusStateCO *GaaTilLeverance(TfrmDataoverforselLeverance *D, int Status)
    {
        const TKOVObjectList *liste = D->ogOverst->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i) {
            auto *l = static_cast<TLeveranceStatusStateCO *>(liste->Objects(i));
            if (l->status() == Status) {
                D->ogOverst->GotoCell(TfrmDataoverforselLeverance::StatusKolonne, D->ogOverst->FixedRows() + i);
                return l;
            }
        }
        return nullptr;
    }

    // Works on the current row, so GaaTilLeverance has to come first. The events go to the
    // viewport, because a scrolling widget takes its mouse input there and not on its frame.
    static void DobbeltKlikStatus(TfrmDataoverforselLeverance *D)
    {
        TQ27Grid *g = D->ogOverst;
        const QRect celle = g->CellRect(TfrmDataoverforselLeverance::StatusKolonne, g->Row());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, celle.center());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, celle.center());
    }
};

TEST_F(FDataoverforselStatusTest, TodaysDeliveryInErrorIsRedAndItsDayOpensItsDeliveries)
{
    ASSERT_NO_FATAL_FAILURE(AabnStatus());
    TfrmDataoverforselStatus *s = Skaerm();
    TQ27Grid *g = s->ogMain;
    const int raekke = Raekke(g, QStringLiteral("1502-1"));
    ASSERT_GE(raekke, 0);
    // Today is taken to be the last column; the check of Dato below confirms it.
    const int idag = g->ColCount() - 1;
    EXPECT_EQ(Baggrund(g, idag, raekke), kRoed);
    // The overview counts all three deliveries of the day, matching the labels in the dialog, 1 +
    // 1 + 1, while the dialog's own list shows only two of them.
    EXPECT_EQ(g->Cells(idag, raekke), QStringLiteral("3"));
    g->GotoCell(idag, raekke);
    EXPECT_EQ(s->Dato(idag), kIdag);
    // Triggering a disabled action does nothing, so the dialog would never open if the test did
    // not wait for the chosen cell to enable it.
    ASSERT_TRUE(VentPaa([s] { return s->mniLeveranceoversigt->isEnabled(); }, 5000));

    bool vist = false;
    // The callback is set up before the action is triggered and does its work while the dialog is
    // open. An ASSERT in it leaves only the callback; vist shows afterwards that it was entered at
    // all.
    VedDialog<TfrmDataoverforselLeverance>(FHovedvindue.get(), [&](TfrmDataoverforselLeverance *D) {
        vist = true;
        ASSERT_TRUE(VentPaa([D] { return D->ogOverst->GetObjectList()->Count() == 2; }, kVentMs))
            << "the posted delivery is left out";
        EXPECT_EQ(D->lbFejlVare->text(), QStringLiteral("1"));
        EXPECT_EQ(D->lbIkkePosteret->text(), QStringLiteral("1"));
        EXPECT_EQ(D->lbOk->text(), QStringLiteral("1"));
        EXPECT_TRUE(D->lbVirksomhed->text().contains(QString::fromUtf8("Foderstoffen Øst A/S")));
        ASSERT_NE(GaaTilLeverance(D, 1), nullptr);
        // The lower grid follows the row chosen above, so its two goods lines are waited for, not
        // read at once.
        ASSERT_TRUE(VentPaa([D] { return D->ogNederst->GetObjectList()->Count() == 2; }, kVentMs));
        EXPECT_FALSE(D->mniVisFaktura->isEnabled()) << "a goods error keeps the invoice back";
        EXPECT_FALSE(D->mniSletLeverance->isEnabled()) << "Foderstoffen is not suspended";
        EXPECT_TRUE(D->mniVisXml->isEnabled());
        // "Ret vare..." opens the goods groups on the missing goods texts, both of this delivery among them.
        QStringList mangler;
        VedDialog<TfrmDataoverforselVareGruppe>(D, [&](TfrmDataoverforselVareGruppe *V) {
            EXPECT_TRUE(VentPaa([V] { return V->gFejlVarer->GetObjectList()->Count() >= 2; }, kVentMs));
            // Every cell is gathered in one flat list, so the check for the two goods texts
            // depends on neither their row nor their column.
            for (int r = V->gFejlVarer->FixedRows(); r < V->gFejlVarer->RowCount(); ++r) {
                for (int c = 0; c < V->gFejlVarer->ColCount(); ++c)
                    mangler.append(V->gFejlVarer->Cells(c, r));
            }
            V->done(0);
        });
        D->mniRetVare->trigger();
        EXPECT_TRUE(mangler.contains(QStringLiteral("Bindegarn"))) << mangler.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(mangler.contains(QStringLiteral("Kalkammonsalpeter 27 N")));
        QTest::mouseClick(D->btnOk, Qt::LeftButton);
    });
    s->mniLeveranceoversigt->trigger();
    EXPECT_TRUE(vist);
}

TEST_F(FDataoverforselStatusTest, TheStatusDoubleClickPostsTheInvoiceOnceAndShowsIt)
{
    // Kept in a named variable so that it lives until the test ends; a temporary would be gone
    // before the invoice is shown.
    const FakturaPreview::TMedPrinter printer;
    // The goods texts given the fertiliser group, as "Ret vare..." gives them.
    Execute(
        "INSERT INTO vare_til_gruppe (id, nummer, virk_id, vare_tekst, deltekst, kskode, gruppe_id, ajour_dato, "
        "ajour_ini) VALUES ('VG-91', 91, '1502-1', 'Kalkammonsalpeter 27 N', '', 0, 'G-12-3', 0, ''), ('VG-92', 92, "
        "'1502-1', 'Bindegarn', '', 0, 'G-12-3', 0, '')");
    // Looked up before the dialog opens, because posting moves the delivery from status 1 to 5 and
    // this query would then no longer find it.
    const qint64 nummer
        = Count("SELECT nummer FROM leverance WHERE virk_id = '1502-1' AND status = 1 AND dato = 20261230");
    const std::string posteringer = "SELECT count(*) FROM eksternpostering WHERE system_nummer = 5001 AND idfelt1 = "
                                    "'DA' AND idfelt2 = "
        + std::to_string(nummer);
    // A sum over no rows is NULL, turned into -1 here, so a result of 0 means postings that
    // balance and not postings that are missing.
    const std::string sum = "SELECT coalesce(sum(belob_oere), -1) FROM eksternpostering WHERE system_nummer = 5001 "
                            "AND idfelt1 = 'DA' AND idfelt2 = "
        + std::to_string(nummer);
    TKOVDate dag;
    dag.SetAsInteger(kIdag);
    bool vist = false;
    QStringList faktura;
    VedDialog<TfrmDataoverforselLeverance>(FHovedvindue.get(), [&](TfrmDataoverforselLeverance *D) {
        vist = true;
        ASSERT_TRUE(VentPaa([D] { return D->ogOverst->GetObjectList()->Count() == 3; }, kVentMs));
        // The invoice numbers' title sorts by them, the second click the other way.
        const auto foerste = [D] {
            return static_cast<TLeveranceStatusStateCO *>(D->ogOverst->GetObjectList()->Objects(0))->identifikation();
        };
        const QRect titel = D->ogOverst->CellRect(1, 0);
        QTest::mouseClick(D->ogOverst->viewport(), Qt::LeftButton, {}, titel.center());
        const QString stigende = foerste();
        QTest::mouseClick(D->ogOverst->viewport(), Qt::LeftButton, {}, titel.center());
        EXPECT_GT(foerste(), stigende);
        // Chosen only after the sorting, which moves the rows. The object is kept through both
        // rounds below, where its status is read again.
        TLeveranceStatusStateCO *l = GaaTilLeverance(D, 1);
        ASSERT_NE(l, nullptr);
        // In the second round the status is already 5, so the wait ends at once and the counts
        // decide. Posting twice would give 6 rows instead of 3, while the sum would still be 0;
        // the row count is what reveals a repeat.
        for (int gang = 1; gang <= 2; ++gang) {
            DobbeltKlikStatus(D);
            ASSERT_TRUE(VentPaa([l] { return l->status() == 5; }, kVentMs)) << gang;
            EXPECT_EQ(Count(posteringer), 3) << gang;
            EXPECT_EQ(Count(sum), 0) << gang;
        }
        EXPECT_EQ(Baggrund(D->ogOverst, TfrmDataoverforselLeverance::StatusKolonne, D->ogOverst->Row()), kMoerkegroen);
        ASSERT_TRUE(VentPaa([D] { return D->mniVisFaktura->isEnabled(); }, kVentMs));
        D->mniVisFaktura->trigger();
        // Read while the delivery dialog is still open and checked after it has closed.
        faktura = FakturaPreview::ForsteSidesTekster(kVentMs);
        QTest::mouseClick(D->btnOk, Qt::LeftButton);
    });
    TfrmDataoverforselLeverance::VisLeverancer(FHovedvindue.get(), QStringLiteral("1502-1"), 1, &dag);
    EXPECT_TRUE(vist);
    EXPECT_TRUE(faktura.contains(QStringLiteral("1.234,56"))) << faktura.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(faktura.contains(QStringLiteral("Bindegarn")));
}

TEST_F(FDataoverforselStatusTest, TheXmlIsShownReadOnlyAndOnlyASuspendedCompanysDeliveryIsDeleted)
{
    TKOVDate dag;
    dag.SetAsInteger(20261221);
    const std::string maskinstation = "SELECT count(*) FROM leverance WHERE virk_id = '1502-2'";
    // Exactly one delivery must exist beforehand, or the count of 0 at the end would prove
    // nothing.
    ASSERT_EQ(Count(maskinstation), 1);
    bool laest = false;
    VedDialog<TfrmDataoverforselLeverance>(FHovedvindue.get(), [&](TfrmDataoverforselLeverance *D) {
        ASSERT_TRUE(VentPaa([D] { return D->ogOverst->GetObjectList()->Count() == 1; }, kVentMs));
        ASSERT_TRUE(VentPaa([D] { return D->mniSletLeverance->isEnabled(); }, kVentMs));
        VedDialog<TfrmRichTextEditDialog>(D, [&](TfrmRichTextEditDialog *X) {
            // Stays false if either dialog fails to appear, so this one flag also stands for the
            // callbacks having run.
            laest = !X->reEditor->isEnabled() && X->reEditor->toPlainText().contains(QStringLiteral("<Faktura>"));
            EXPECT_EQ(X->windowTitle(), QStringLiteral("Viser XML - rettelser gemmes ikke"));
            X->reject();
        });
        // The XML has to come before the deletion, which empties the list and leaves no delivery
        // to show.
        D->mniVisXml->trigger();
        D->mniSletLeverance->trigger();
        EXPECT_EQ(D->ogOverst->GetObjectList()->Count(), 0);
        QTest::mouseClick(D->btnOk, Qt::LeftButton);
    });
    TfrmDataoverforselLeverance::VisLeverancer(FHovedvindue.get(), QStringLiteral("1502-2"), 1, &dag);
    EXPECT_TRUE(laest);
    EXPECT_EQ(Count(maskinstation), 0);
}

// Demo Grovvarer delivers every seventh day; another interval is saved on OK, and a company without a
// frequency gets its first one.
TEST_F(FDataoverforselStatusTest, AFrequencyIsSavedAsChosen)
{
    bool vist = false;
    VedDialog<TfrmDataoverforselFrekvens>(FHovedvindue.get(), [&](TfrmDataoverforselFrekvens *D) {
        vist = true;
        // The chosen radio button decides which fields are open: with the interval chosen, its day
        // count can be edited and the weekdays cannot.
        EXPECT_TRUE(D->rbInterval->isChecked());
        EXPECT_TRUE(D->onIntervalDage->isEnabled());
        EXPECT_FALSE(D->cbMandag->isEnabled());
        // Keyboard focus needs an active window, so the dialog is activated before the field is
        // given focus.
        QApplication::setActiveWindow(D);
        D->onIntervalDage->setFocus();
        // With the old text selected, typing 14 replaces the 7; otherwise the digits would be
        // added to it.
        D->onIntervalDage->selectAll();
        QTest::keyClicks(D->onIntervalDage, QStringLiteral("14"));
        QTest::keyClick(D->onIntervalDage, Qt::Key_Tab);
        QTest::mouseClick(D->btnOk, Qt::LeftButton);
        EXPECT_FALSE(D->isVisible());
    });
    TfrmDataoverforselFrekvens::VisLeveringsfrekvens(
        FHovedvindue.get(), QStringLiteral("1502-3"), QStringLiteral("Demo Grovvarer A/S"));
    EXPECT_TRUE(vist);
    EXPECT_EQ(Count("SELECT interval_dage FROM leveringsfrekvens WHERE virk_id = '1502-3'"), 14);

    VedDialog<TfrmDataoverforselFrekvens>(FHovedvindue.get(), [&](TfrmDataoverforselFrekvens *D) {
        EXPECT_EQ(D->edAfgiver->text(), QStringLiteral("Maskinstationen Vest"));
        // Choosing the monthly frequency opens its day field. The day is left as the dialog offers
        // it, and the choice is stored as frekvens_type 2.
        QTest::mouseClick(D->rbManedligtDen, Qt::LeftButton);
        EXPECT_TRUE(D->onManedligeDage->isEnabled());
        QTest::mouseClick(D->btnOk, Qt::LeftButton);
    });
    TfrmDataoverforselFrekvens::VisLeveringsfrekvens(
        FHovedvindue.get(), QStringLiteral("1502-2"), QStringLiteral("Maskinstationen Vest"));
    EXPECT_EQ(Count("SELECT frekvens_type FROM leveringsfrekvens WHERE virk_id = '1502-2'"), 2);
}

// A consultant without the national update right sees a company's frequency and can change nothing of it.
class FDataoverforselFrekvensUdenRetTest : public KasseModulTest
{
protected:
    void SetUp() override
    {
        KasseModulTest::SetUp();
        if (HasFatalFailure())
            return;
        FVentedeDialoger = {QStringLiteral("TfrmDataoverforselFrekvens")};
        LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    }
};

TEST_F(FDataoverforselFrekvensUdenRetTest, TheFrequencyIsShownUnchangeable)
{
    bool vist = false;
    VedDialog<TfrmDataoverforselFrekvens>(FHovedvindue.get(), [&](TfrmDataoverforselFrekvens *D) {
        vist = true;
        EXPECT_TRUE(D->rbEnkelteDage->isChecked());
        EXPECT_TRUE(D->cbMandag->isChecked() && D->cbTorsdag->isChecked());
        // Disabling a group box disables everything inside it, so this one check covers the fields
        // it holds.
        EXPECT_FALSE(D->gbData->isEnabled());
        QTest::mouseClick(D->btnOk, Qt::LeftButton);
    });
    TfrmDataoverforselFrekvens::VisLeveringsfrekvens(
        FHovedvindue.get(), QStringLiteral("1502-1"), QString::fromUtf8("Foderstoffen Øst A/S"));
    EXPECT_TRUE(vist);
    // OK was pressed, yet the row must be as before. The query includes ajour_ini, so saving the
    // same two days under other initials would also bring the count down to 0.
    EXPECT_EQ(Count("SELECT count(*) FROM leveringsfrekvens WHERE virk_id = '1502-1' AND mandag = 1 AND torsdag = 1 "
                    "AND ajour_ini = 'LANDSADM'"),
        1);
}

} // namespace FDataoverforselStatusTest
} // namespace StandinTest
