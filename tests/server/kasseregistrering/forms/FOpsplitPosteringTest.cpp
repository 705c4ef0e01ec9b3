// The screen "Opsplit postering" against the stand-in on Østergård (10001), for the demo posting "Foderstof"
// of 3 January (voucher 2, -12,500.00): parts typed into the grid with what is left to divide following
// the typing, a split that adds up stored in one call, one that does not refused with nothing stored, a
// cancel that stores nothing and gives the posting its reference back, and the amounts of a posting with
// VAT code 9.

#include <memory>

#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Dialog.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27NumEdit.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/kasseregistrering/controlclasses/KontoKoblingController.h"
#include "modules/kasseregistrering/forms/FOpsplitPostering.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/kontokoblinger/businessclasses/KontoKoblingerFacadeCO.h"
#include "modules/kontokoblinger/businessclasses/KontokoblingStateCO.h"
#include "modules/kontokoblinger/forms/FRegKontoKobling.h"
#include "modules/main/forms/FChromiumViewer.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"
#include "server/kasseregistrering/forms/OpsplitFixture.h"
#include "server/kasseregistrering/forms/TestKontoplanVaelger.h"

namespace StandinTest {
namespace FOpsplitPosteringTest {

// The SQL in this file has the voucher number written out as "bilag = 2", so the two must be
// changed together.
constexpr int kBilag = 2;

// A browser that loads nothing, in place of the engine.
class TStilleBrowser : public TChromiumViewerBrowser
{
public:
    using TChromiumViewerBrowser::TChromiumViewerBrowser;
    // The viewer can still be opened and asked which address it was given; nothing is fetched over
    // the network.
    void Load(const QUrl &) override { }
    void Stop() override { }
};

// Vis is modal, so each test hands FVenter a handler first, does its typing and closes the screen
// inside it, and compares the database after Vis has returned. Results needed later are copied out
// into locals, because the screen may be gone by then. A handler has to end by closing the screen,
// or Vis does not return.
class FOpsplitPosteringTest : public KasseDialogTest
{
protected:
    using F = TfrmOpsplitPostering;

    int Ejendom() const override { return 10001; }

    void TearDown() override
    {
        // Stopped before the list is freed, so that no handler can run on a posting that is
        // already gone.
        FVenter.Stop();
        FreeAndNilObjectList(FSide);
        KasseDialogTest::TearDown();
    }

    // The posting belongs to the list in FSide and lives until TearDown frees it, so the tests may
    // read it after the screen has closed. The screen works on this very object, not on a copy.
    TEksternposteringStateCO *Hoved() { return DemoPostering(FSystem, FSide, kBilag); }

    // The sum fields are brought up to date when the application is idle, so idle is run by hand
    // before the field is read. Skaerm->Rest() computes the figure and does not depend on this.
    static double Rest(F *Skaerm)
    {
        TKOVIdle::Instance()->Idle();
        return Skaerm->neRestTilOpsplit->GetKOVValue();
    }

    // Hvad is any SELECT expression over the rows of the demo voucher on 3 January; by default
    // they are counted. Amounts are stored in whole øre, so -12,500.00 reads as -1250000.
    qint64 MedBilag(const std::string &Hvad = "count(*)") const
    {
        return Count("SELECT " + Hvad
                + " FROM eksternpostering WHERE system_nummer = ?1 AND bilag = 2 AND "
                  "posterings_dato = "
                + std::to_string(DemoDato(0, 103)),
            FSystemNummer);
    }

    TKOVObjectList *FSide = nullptr;
    TModalDialogVenter<F> FVenter;
};

// Follows what is left from part to part: -12500 less -7000 is -5500, less -4000.50 is -1499.50,
// less -1499.50 is 0. Transfer is closed while there is only an empty part and open once the parts
// add up.
TEST_F(FOpsplitPosteringTest, ThreePartsThatAddUpAreStoredInPlaceOfThePosting)
{
    TEksternposteringStateCO *hoved = Hoved();
    ASSERT_NE(hoved, nullptr);
    QList<double> rester;
    // Starts as the opposite of what is expected, so a handler that did not run cannot pass for a
    // closed button.
    bool overfoerFoer = true;
    FVenter.Ved([&](F *Skaerm) {
        EXPECT_EQ(Skaerm->windowTitle(), QStringLiteral("Opsplit postering"));
        EXPECT_EQ(Skaerm->property("HelpContext").toInt(), 70125000);
        // The posting is the first, read-only row; the first part waits below it, the cursor in its first
        // field that may be typed in.
        const QList<TEksternposteringStateCO *> raekker = Skaerm->Raekker();
        ASSERT_EQ(raekker.size(), 2);
        EXPECT_EQ(raekker.first(), hoved);
        TQ27Grid *grid = Skaerm->grPosteringer;
        EXPECT_FALSE(grid->CanEditCell(1, grid->FixedRows()));
        EXPECT_EQ(grid->Row(), grid->FixedRows() + 1);
        EXPECT_EQ(grid->GetColumnByGridCol(grid->Col())->DesignIndex, int(F::kolTekst));
        EXPECT_EQ(raekker.at(1)->bilagPostering(), kBilag);
        EXPECT_DOUBLE_EQ(Skaerm->neBilagSum->GetKOVValue(), -12500);
        EXPECT_DOUBLE_EQ(Skaerm->nePostering->GetKOVValue(), -12500);
        // The amount includes VAT at 25 %: -12500 / 1.25 is -10000, which leaves -2500 as the VAT.
        EXPECT_DOUBLE_EQ(Skaerm->neHerafMoms->GetKOVValue(), -2500);
        EXPECT_FALSE(Skaerm->neBelobMedMoms->isVisibleTo(Skaerm));
        rester.append(Rest(Skaerm));
        // Only an empty part: nothing to transfer.
        overfoerFoer = Skaerm->btnOverfoer->isEnabled();

        // Row numbers count as in Raekker(): 0 is the posting and the parts start at 1. The
        // account is typed in its short form, so 2010 becomes 2010-00 and is stored as 201000.
        SkrivDel(Skaerm, 1, QStringLiteral("Foder"), QStringLiteral("-7000"), QStringLiteral("2010"));
        rester.append(Rest(Skaerm));
        SkrivDel(Skaerm, 2, QStringLiteral("Kalk"), QStringLiteral("-4000,50"), QStringLiteral("2110"));
        rester.append(Rest(Skaerm));
        SkrivDel(Skaerm, 3, QStringLiteral("Sprøjtemidler"), QStringLiteral("-1499,50"), QStringLiteral("2310"));
        rester.append(Rest(Skaerm));
        // The account's posting defaults were taken over; a part of the empty line is on the posting's voucher.
        EXPECT_EQ(Skaerm->Raekker().at(1)->kodeMoms(), 1);
        EXPECT_EQ(Skaerm->Raekker().at(3)->bilagPostering(), kBilag);
        EXPECT_TRUE(Skaerm->btnOverfoer->isEnabled());
        Skaerm->btnOverfoer->click();
    });
    EXPECT_TRUE(TfrmOpsplitPostering::Vis(nullptr, nullptr, hoved));
    EXPECT_FALSE(overfoerFoer);
    EXPECT_EQ(rester, (QList<double>{-12500, -5500, -1499.5, 0}));
    // Three rows and not four: the parts have replaced the posting. The unchanged sum below shows
    // that no amount was lost on the way.
    EXPECT_EQ(MedBilag(), 3);
    EXPECT_EQ(MedBilag("sum(belob_oere)"), -1250000);
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE system_nummer = ?1 AND bilag = 2 AND konto IN "
                    "(201000, 211000, 231000) AND kode_ajour = 'O'",
                  FSystemNummer),
        3);
}

// -7000 and -4000 leave -1500 of the -12500. Transfer must then keep the screen open with error
// 1610061 on the panel, and the database must still hold the one undivided row.
TEST_F(FOpsplitPosteringTest, PartsThatDoNotAddUpAreRefusedAndNothingIsStored)
{
    TEksternposteringStateCO *hoved = Hoved();
    ASSERT_NE(hoved, nullptr);
    bool aaben = false;
    FVenter.Ved([&](F *Skaerm) {
        SkrivDel(Skaerm, 1, QStringLiteral("Foder"), QStringLiteral("-7000"), QStringLiteral("2010"));
        SkrivDel(Skaerm, 2, QStringLiteral("Kalk"), QStringLiteral("-4000"), QStringLiteral("2110"));
        EXPECT_DOUBLE_EQ(Rest(Skaerm), -1500);
        Skaerm->btnOverfoer->click();
        QCoreApplication::processEvents();
        // Read before Luk is clicked, since after Vis the screen is closed in either case.
        aaben = Skaerm->isVisible();
        EXPECT_TRUE(Skaerm->frameErrorPanel->HarFejlkode(1610061));
        EXPECT_TRUE(Skaerm->frameErrorPanel->isVisible());
        Skaerm->btnLuk->click();
    });
    EXPECT_FALSE(TfrmOpsplitPostering::Vis(nullptr, nullptr, hoved));
    EXPECT_TRUE(aaben);
    EXPECT_EQ(MedBilag(), 1);
    EXPECT_EQ(MedBilag("sum(belob_oere)"), -1250000);
}

// The reference is set on the object in memory. While the screen is open it is moved to the old
// fields, and Luk must move it back and empty them, or the cash book would go on with a posting
// that has lost its reference.
TEST_F(FOpsplitPosteringTest, LukStoresNothingAndGivesThePostingItsReferenceBack)
{
    TEksternposteringStateCO *hoved = Hoved();
    ASSERT_NE(hoved, nullptr);
    hoved->Setidfelt1(QStringLiteral("KU"));
    hoved->Setidfelt2(123);
    QString underVejs;
    FVenter.Ved([&](F *Skaerm) {
        // The parts are typed without the reference, which is held aside meanwhile.
        underVejs = hoved->idfelt1() + QLatin1Char('|') + hoved->oldIdfelt1() + QLatin1Char('|')
            + QString::number(hoved->oldidfelt2());
        // The part covers the whole amount, so it is Luk, and not a remainder, that keeps it from
        // being stored.
        SkrivDel(Skaerm, 1, QStringLiteral("Foder"), QStringLiteral("-12500"), QStringLiteral("2010"));
        Skaerm->btnLuk->click();
    });
    EXPECT_FALSE(TfrmOpsplitPostering::Vis(nullptr, nullptr, hoved));
    // The first of the three pieces is empty: the posting's own reference is cleared while its old
    // fields hold it.
    EXPECT_EQ(underVejs, QStringLiteral("|KU|123"));
    EXPECT_EQ(hoved->idfelt1(), QStringLiteral("KU"));
    EXPECT_EQ(hoved->idfelt2(), 123);
    EXPECT_TRUE(hoved->oldIdfelt1().isEmpty());
    EXPECT_EQ(MedBilag(), 1);
    EXPECT_EQ(MedBilag("sum(belob_oere)"), -1250000);
}

// With VAT code 9 the posting's amount is without VAT, and the amount to divide is computed: 1000
// * 1.25 = 1250. The screen shows that figure in place of the usual posting and VAT fields.
TEST_F(FOpsplitPosteringTest, APostingWithVatCode9IsSplitWithItsComputedVat)
{
    TEksternposteringStateCO *hoved = Hoved();
    ASSERT_NE(hoved, nullptr);
    hoved->SetkodeMoms(9);
    hoved->Setbelob(1000);
    FVenter.Ved([&](F *Skaerm) {
        EXPECT_DOUBLE_EQ(Skaerm->BeloebAtOpsplitte(), 1250);
        EXPECT_DOUBLE_EQ(Skaerm->neBelobMedMoms->GetKOVValue(), 1250);
        EXPECT_TRUE(Skaerm->neBelobMedMoms->isVisibleTo(Skaerm));
        EXPECT_FALSE(Skaerm->nePostering->isVisibleTo(Skaerm));
        EXPECT_FALSE(Skaerm->neHerafMoms->isVisibleTo(Skaerm));

        // An amount without VAT gets the VAT at the fixed rate, its sign kept; it shows as typed.
        SkrivCelle(Skaerm, 1, F::kolUdenMoms, QStringLiteral("-800"));
        TEksternposteringStateCO *del = Skaerm->Raekker().at(1);
        // -800 * 1.25 = -1000 becomes the part's amount while -800 is kept as typed. The sign is
        // opposite to the posting's, so what is left grows: 1250 - (-1000) = 2250.
        EXPECT_DOUBLE_EQ(del->belob(), -1000);
        EXPECT_DOUBLE_EQ(del->belobMoms(), -800);
        EXPECT_DOUBLE_EQ(Rest(Skaerm), 2250);

        // Each part counts rounded to øre.
        SkrivCelle(Skaerm, 2, F::kolMedMoms, QStringLiteral("250"));
        // Set on the parts directly, because more than two decimals are wanted. 1250 - 1000 -
        // 250.004 would leave -0.004, which could pass for a remainder; rounded to 250.00 the part
        // leaves exactly 0.
        del->Setbelob(1000);
        Skaerm->Raekker().at(2)->Setbelob(250.004);
        EXPECT_DOUBLE_EQ(Skaerm->Rest(), 0);
        Skaerm->btnLuk->click();
    });
    EXPECT_FALSE(TfrmOpsplitPostering::Vis(nullptr, nullptr, hoved));
    EXPECT_EQ(MedBilag(), 1);
}

// A second dialog opens inside the first. Committing the part on 3310 brings up the coupling
// dialog, whose handler accepts it, and the part of -10000 is replaced by -8000 on 331000 and
// -2000 on 711000.
TEST_F(FOpsplitPosteringTest, APartOnALinkedAccountIsReplacedByTheCoupledPostingsTheUserAccepts)
{
    // The cash book's grid, whose columns the coupling dialog shows; Østergård couples 3310-00 by 80 % to
    // itself and 20 % to private use (7110-00).
    FSystem->SetUserName(QStringLiteral("DEMO"));
    // The real coupling dialogs, whichever dialog a test before installed.
    TfrmFRegKontoKobling::Registrer();
    // Declared before the handlers and handed to Vis, so it outlives both dialogs that work with
    // it.
    TfmPosteringsGrid kassebog;
    ASSERT_TRUE(VentPaa([&kassebog] { return kassebog.ListeStatus() == 1; }, 20000));
    TEksternposteringStateCO *hoved = Hoved();
    ASSERT_NE(hoved, nullptr);
    QStringList koblet;
    VedDialog<TfrmFRegKontoKobling>(&kassebog, [&koblet](TfrmFRegKontoKobling *D) {
        for (int i = 0; i < D->Linier()->Count(); ++i)
            koblet.append(static_cast<TEksternposteringStateCO *>(D->Linier()->Objects(i))->kontonummer()->AsString());
        D->btnOverfoer->click();
    });
    QStringList dele;
    FVenter.Ved([&](F *Skaerm) {
        SkrivDel(Skaerm, 1, QStringLiteral("El og vand"), QStringLiteral("-10000"), QStringLiteral("3310"));
        // Leaving the part commits it.
        Skaerm->grPosteringer->UpdateCurrentRow();
        QCoreApplication::processEvents();
        for (const TEksternposteringStateCO *p : Skaerm->Raekker())
            dele.append(QStringLiteral("%1 %2").arg(p->kontonummer()->AsInteger()).arg(p->belob()));
        // Part 3 and not 2, because the coupled part now takes up rows 1 and 2. -2500 is what
        // remains of -12500 after -8000 and -2000.
        SkrivDel(Skaerm, 3, QStringLiteral("Foder"), QStringLiteral("-2500"), QStringLiteral("2010"));
        EXPECT_DOUBLE_EQ(Rest(Skaerm), 0);
        Skaerm->btnOverfoer->click();
    });
    EXPECT_TRUE(TfrmOpsplitPostering::Vis(nullptr, &kassebog, hoved));
    EXPECT_EQ(koblet.size(), 2);
    // The first entry is the posting itself, still whole; the stored parts replace it on transfer
    // and not before.
    EXPECT_EQ(dele,
        (QStringList{QStringLiteral("201000 -12500"), QStringLiteral("331000 -8000"), QStringLiteral("711000 -2000")}));
    EXPECT_EQ(MedBilag(), 3);
    EXPECT_EQ(MedBilag("sum(belob_oere)"), -1250000);
    // The two coupled rows carry the subtype 'KB'; the third stored row, on 201000, is an ordinary
    // part and is not counted here.
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE system_nummer = ?1 AND bilag = 2 AND "
                    "posteringsundertype = 'KB' AND konto IN (331000, 711000)",
                  FSystemNummer),
        2);
}

// The account already has one link in the demo data, and a second one is saved beside it. Which of
// the two to follow cannot be decided, so the part gets an error and no coupled postings.
TEST_F(FOpsplitPosteringTest, APartOnAnAccountWithTwoLinksIsRefused)
{
    auto *anden = CreateNew<TKontokoblingStateCO>();
    // Frees the new link on every way out, also when an assertion below returns early.
    const auto frigiv = qScopeGuard([anden] { anden->Free(); });
    anden->kontonummer()->SetAsInteger(331000);
    anden->gyldigFra()->SetAsInteger(DemoDato(0, 101));
    anden->SetkoblingNavn(QStringLiteral("Anden"));
    const auto *medlem = FSystem->aktueltMedlem();
    FSystem->kontokoblingerFacade()->saveKobling(
        anden, 2, medlem->kontoplanNummer(), medlem->kredsNummer(), false, medlem->systemNummer());
    // The save reports failure on the object itself. Without this check a link that was not stored
    // would look like a missing refusal later on.
    ASSERT_EQ(anden->Error(), nullptr);
    TEksternposteringStateCO *hoved = Hoved();
    ASSERT_NE(hoved, nullptr);
    int fejl = 0;
    bool paaPanelet = false;
    FVenter.Ved([&](F *Skaerm) {
        SkrivDel(Skaerm, 1, QStringLiteral("El og vand"), QStringLiteral("-12500"), QStringLiteral("3310"));
        Skaerm->grPosteringer->UpdateCurrentRow();
        QCoreApplication::processEvents();
        // The error is looked for in two places: on the part, which marks the row, and on the
        // panel, where the user reads it. 0 stands for no error on the part.
        const TKOVError *e = Skaerm->Raekker().at(1)->Error();
        fejl = e ? e->Code() : 0;
        paaPanelet = Skaerm->frameErrorPanel->HarFejlkode(TKontoKoblingController::ErrFlereKoblinger);
        Skaerm->btnLuk->click();
    });
    EXPECT_FALSE(TfrmOpsplitPostering::Vis(nullptr, nullptr, hoved));
    EXPECT_EQ(fejl, TKontoKoblingController::ErrFlereKoblinger);
    EXPECT_TRUE(paaPanelet);
    EXPECT_EQ(MedBilag(), 1);
}

// The menu follows the current row: a part may be deleted, the posting may not, and a new part has
// to wait until the empty one has been dealt with. The number of rows, posting included, goes 2,
// 1, 2 and 1 again.
TEST_F(FOpsplitPosteringTest, NewDeleteAndUndoWorkOnPartsOnlyAndNeverOnThePosting)
{
    TEksternposteringStateCO *hoved = Hoved();
    ASSERT_NE(hoved, nullptr);
    FVenter.Ved([&](F *Skaerm) {
        TQ27Grid *grid = Skaerm->grPosteringer;
        // Moves to a row, 0 being the posting, and runs idle so that the menu items are judged for
        // that row before they are read.
        const auto paa = [&](int Raekke) {
            grid->GotoCell(1, grid->FixedRows() + Raekke);
            QCoreApplication::processEvents();
            TKOVIdle::Instance()->Idle();
        };
        // On the waiting part: it may go, no second one before it is stored.
        paa(1);
        EXPECT_TRUE(Skaerm->mniSletpostering->isEnabled());
        EXPECT_FALSE(Skaerm->mniNypostering->isEnabled());
        // On the posting: it stays, and a part may be added after it.
        paa(0);
        EXPECT_FALSE(Skaerm->mniSletpostering->isEnabled());
        EXPECT_TRUE(Skaerm->mniNypostering->isEnabled());
        // Both are triggered on the posting's row all the same, and neither may remove it or the
        // waiting part.
        Skaerm->mniSletpostering->trigger();
        Skaerm->mniFortryd->trigger();
        EXPECT_EQ(Skaerm->Raekker().size(), 2);
        EXPECT_EQ(Skaerm->Raekker().first(), hoved);
        paa(1);
        Skaerm->mniSletpostering->trigger();
        EXPECT_EQ(Skaerm->Raekker().size(), 1);
        paa(0);
        Skaerm->mniNypostering->trigger();
        EXPECT_EQ(Skaerm->Raekker().size(), 2);
        // Undo drops a part that was never stored.
        SkrivCelle(Skaerm, 1, F::kolMedMoms, QStringLiteral("-100"));
        Skaerm->mniFortryd->trigger();
        EXPECT_EQ(Skaerm->Raekker().size(), 1);
        Skaerm->btnLuk->click();
    });
    EXPECT_FALSE(TfrmOpsplitPostering::Vis(nullptr, nullptr, hoved));
}

// Run once without a picker and once with one that answers 201000. Without it the menu item is
// closed and F4 leaves the account as it was; with it the account comes in together with its VAT
// code.
TEST_F(FOpsplitPosteringTest, TheChartOfAccountsPickerPutsItsAccountWithItsDefaultsOnANewPartOnly)
{
    TEksternposteringStateCO *hoved = Hoved();
    ASSERT_NE(hoved, nullptr);
    for (const bool registreret : {false, true}) {
        // The calls are recorded in a static list that outlives each picker, so it is emptied
        // before every round.
        TTestKontoplanVaelger::Kald.clear();
        // Null takes the picker of an earlier test away again, so the first round does not depend
        // on the order of the tests.
        TModulDialoger::RegistrerKontoplanVaelger(
            registreret ? std::make_unique<TTestKontoplanVaelger>(201000, QString()) : nullptr);
        FVenter.Ved([&](F *Skaerm) {
            TQ27Grid *grid = Skaerm->grPosteringer;
            QApplication::setActiveWindow(Skaerm);
            grid->setFocus();
            // The column is looked up by its field name, so the test keeps working when columns
            // are moved.
            grid->GotoCell(grid->KolonneIndeks(QStringLiteral("kontonummer")), grid->FixedRows() + 1);
            QCoreApplication::processEvents();
            TKOVIdle::Instance()->Idle();
            EXPECT_EQ(Skaerm->mniKontoplan->isEnabled(), registreret);
            TEksternposteringStateCO *del = Skaerm->Raekker().at(1);
            const int foer = del->kontonummer()->AsInteger();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
            EXPECT_EQ(del->kontonummer()->AsInteger(), registreret ? 201000 : foer);
            // The account's posting defaults come with it.
            if (registreret) {
                EXPECT_EQ(del->kodeMoms(), 1);
            }
            // The posting itself takes no account.
            grid->GotoCell(grid->KolonneIndeks(QStringLiteral("kontonummer")), grid->FixedRows());
            QCoreApplication::processEvents();
            TKOVIdle::Instance()->Idle();
            EXPECT_FALSE(Skaerm->mniKontoplan->isEnabled());
            Skaerm->btnLuk->click();
        });
        EXPECT_FALSE(TfrmOpsplitPostering::Vis(nullptr, nullptr, hoved));
        // Counted after both visits to the account column: one call from the part, none from the
        // posting's row.
        EXPECT_EQ(TTestKontoplanVaelger::Kald.size(), registreret ? 1 : 0);
    }
}

// The link decides whether the viewer opens. The first one has an archive step in mixed case and
// blanks around it, and must be recognised and handed over trimmed; the second has no such step
// and must open nothing.
TEST_F(FOpsplitPosteringTest, OnlyALinkIntoTheArchiveShowsTheVoucherBesideTheScreen)
{
    TfrmChromiumViewer::SetBrowserFactory([](QWidget *Parent) { return new TStilleBrowser(Parent); });
    // The factory is global, so it is put back even if an assertion returns early; otherwise later
    // tests would get the silent browser.
    const auto motor = qScopeGuard([] { TfrmChromiumViewer::SetBrowserFactory(nullptr); });
    TEksternposteringStateCO *hoved = Hoved();
    ASSERT_NE(hoved, nullptr);
    const struct
    {
        const char *Url;
        const char *Vist;
    } tilfaelde[] = {
        {" https://bilag.example/ArKiV/2 ", "https://bilag.example/ArKiV/2"},
        {"https://bilag.example/faktura/2", ""},
    };
    for (const auto &t : tilfaelde) {
        hoved->Seturl(QString::fromLatin1(t.Url));
        QString vist;
        FVenter.Ved([&vist](F *Skaerm) {
            // With no viewer open, vist stays empty, which is what the second row expects.
            if (const TfrmChromiumViewer *viewer = TfrmChromiumViewer::AabenViewer())
                vist = viewer->NyUrl();
            Skaerm->btnLuk->click();
        });
        EXPECT_FALSE(TfrmOpsplitPostering::Vis(nullptr, nullptr, hoved)) << t.Url;
        EXPECT_EQ(vist, QString::fromLatin1(t.Vist)) << t.Url;
        // The viewer goes with the screen.
        EXPECT_TRUE(VentPaa([] { return !ChromiumViewerAaben(); }, 5000)) << t.Url;
    }
}

// The rule is checked in two places: as the form class states it for each user type, and as Vis
// enforces it by throwing before any screen needs a handler.
TEST_F(FOpsplitPosteringTest, TheCashBooksUsersMayOpenIt)
{
    const TfrmQ27Class klasse = FormClass<TfrmOpsplitPostering>();
    for (const auto &[brugertype, adgang] : {std::pair{10, true}, {90, true}, {91, false}})
        EXPECT_EQ(klasse.HarAdgangForBrugertype(brugertype), adgang) << brugertype;
    FSystem->SetaktuelBrugertype(91);
    EXPECT_THROW(TfrmOpsplitPostering::Vis(nullptr, nullptr, Hoved()), EIngenAdgang);
}

} // namespace FOpsplitPosteringTest

} // namespace StandinTest
