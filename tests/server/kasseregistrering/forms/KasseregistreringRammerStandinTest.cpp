// The defaults and sums frames of cash-book entry against the stand-in, logged on as DEMO on property
// 10001 (Østergård) and hosted in a small widget beside a posting grid: the defaults kept on the server
// from one opening of the screen to the next, and the balances per payment type moved by a typed amount.

#include <memory>

#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWidget>

#include "controls/Q27ComboBox.h"
#include "controls/Q27EditSession.h"
#include "controls/Q27Grid.h"
#include "controls/Q27ObjectControls.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/kasseregistrering/businessclasses/AfstemningsLinieStateCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/controlclasses/SumFeltController.h"
#include "modules/kasseregistrering/forms/frameForvalg.h"
#include "modules/kasseregistrering/forms/frameSummer.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/Modules.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace KasseregistreringRammerStandinTest {

// Sets up a logged-on session and a small host widget, then drives two frames in it: one that
// fills in new postings from chosen defaults, and one that shows balances and sums. SetUp logs on
// and opens the member first, then connects the posting grid to an edit session and an object
// controller. The tests make their frames as children of the host and get their postings from
// NyPostering. TearDown deletes the host with its widgets before it frees the postings.
class KasseregistreringRammerStandinTest : public StandinDemoTest
{
protected:
    void SetUp() override
    {
        RegisterModules();
        StandinDemoTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // log-on would go on with a half-made fixture.
        if (HasFatalFailure())
            return;
        FSystem->SetUserName(QStringLiteral("DEMO"));
        // A null result counts as a successful log-on; an error object is deleted by the
        // unique_ptr even when the assertion returns early.
        const std::unique_ptr<TKOVError> fejl(FSystem->sikkerhedFacade()->logPaa(10001, false));
        ASSERT_FALSE(fejl);
        FSystem->OpenMember(4, 10001, false);
        ASSERT_NE(FSystem->aktueltMedlem(), nullptr);

        // The host: the posting grid with its date column, the sums frame below it.
        FVaert = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(FVaert.get());
        FGrid = new TQ27Grid;
        TObjectColumn *dato = FGrid->KOVColumns()->Add();
        dato->ColName = QStringLiteral("Dato");
        dato->PropertyName = QStringLiteral("posteringsDato");
        dato->ColType = tyDate;
        FGrid->Loaded();
        FSession = new TQ27EditSession(FVaert.get());
        FController = new TKOVObjectController(FVaert.get());
        FController->SetKOVClassType(QStringLiteral("TEksternposteringStateCO"));
        FController->SetKOVEditSession(FSession);
        FGrid->SetKOVLookupObjectController(FController);
        // The grid was made without a parent. Adding it here makes it a child of the host, later
        // than the session and the controller.
        layout->addWidget(FGrid);
    }

    void TearDown() override
    {
        // Qt deletes children in the order they were added, so the controller goes before the
        // grid, which must let go of it first. FGrid is still null when SetUp stopped early, since
        // gtest runs TearDown even then.
        if (FGrid)
            FGrid->SetKOVLookupObjectController(nullptr);
        FVaert.reset();
        for (TEksternposteringStateCO *p : std::as_const(FPosteringer))
            p->Free();
        StandinTest::TearDown();
    }

    // The host owns the frame, but a test may delete it sooner; Qt then removes it from the host's
    // children.
    TfmForvalg *NyForvalg()
    {
        auto *frame = new TfmForvalg(FVaert.get());
        FVaert->layout()->addWidget(frame);
        return frame;
    }

    // The fixture keeps ownership and frees the posting in TearDown, so a test must not free it,
    // even after inserting it in the grid.
    TEksternposteringStateCO *NyPostering()
    {
        FPosteringer.append(CreateNew<TEksternposteringStateCO>());
        return FPosteringer.last();
    }

    // Owns the grid, session and controller below; those plain pointers dangle once it is reset.
    std::unique_ptr<QWidget> FVaert;
    TQ27Grid *FGrid = nullptr;
    TQ27EditSession *FSession = nullptr;
    TKOVObjectController *FController = nullptr;
    QList<TEksternposteringStateCO *> FPosteringer;
};

TEST_F(KasseregistreringRammerStandinTest, TheLastDayOfFebruary28IsKeptFromOneOpeningToTheNext)
{
    TfmForvalg *forste = NyForvalg();
    EXPECT_EQ(forste->cmbDag->text(), QStringLiteral("Ingen")) << "the property has no defaults yet";
    EXPECT_EQ(forste->cmbAar->text(), QStringLiteral("Ingen"));
    forste->TilfoejBetalingsarter(nullptr);
    // The last entry is used, and its index must be at least 4 to lie beyond the fixed entries.
    // Its text is a number, which the checks on kodeBetalingsart rely on.
    const int type = forste->cmbType->Items()->Count() - 1;
    ASSERT_GT(type, 3) << "the property's payment types follow O, R and I";
    const QString betalingsart = forste->cmbType->Items()->Strings(type);

    forste->cmbDag->SetItemIndex(forste->cmbDag->Items()->IndexOf(QString::fromUtf8("Sidste dag i måned")));
    forste->cmbMaaned->SetItemIndex(forste->cmbMaaned->Items()->IndexOf(QStringLiteral("02")));
    forste->cmbAar->SetItemIndex(forste->cmbAar->Items()->IndexOf(QStringLiteral("28")));
    forste->cmbType->SetItemIndex(type);
    // Entry 2 is the one that reads "Ovenstående + 1" when the second frame shows it.
    forste->cmbBilag->SetItemIndex(2);
    TEksternposteringStateCO *ny = NyPostering();
    forste->AnvendForvalg(FGrid, ny, nullptr);
    // The last day is worked out from month and year: 02 and 28 give 29 February 2028, a leap
    // year, read as the integer 20280229.
    EXPECT_EQ(ny->posteringsDato()->AsInteger(), 20280229);
    FGrid->InsertObject(ny, 0, false, true);
    EXPECT_EQ(FGrid->Cells(0, FGrid->FixedRows()), QStringLiteral("29-02-28")) << "as the grid shows it";
    EXPECT_EQ(ny->kodeBetalingsart(), betalingsart.toInt());
    // Saved before the frame is deleted, so the second frame cannot take its values from the first
    // one.
    forste->GemForvalg();
    delete forste;

    TfmForvalg *anden = NyForvalg();
    EXPECT_EQ(anden->cmbDag->text(), QString::fromUtf8("Sidste dag i måned"));
    EXPECT_EQ(anden->cmbMaaned->text(), QStringLiteral("02"));
    EXPECT_EQ(anden->cmbAar->text(), QStringLiteral("28"));
    EXPECT_EQ(anden->cmbBilag->text(), QString::fromUtf8("Ovenstående + 1"));
    // The payment types must be added before cmbType is compared; the date and voucher defaults
    // are checked without that step.
    anden->TilfoejBetalingsarter(nullptr);
    EXPECT_EQ(anden->cmbType->text(), betalingsart);
    TEksternposteringStateCO *igen = NyPostering();
    anden->AnvendForvalg(FGrid, igen, ny);
    EXPECT_EQ(igen->posteringsDato()->AsInteger(), 20280229);
    EXPECT_EQ(igen->kodeBetalingsart(), betalingsart.toInt());
}

TEST_F(KasseregistreringRammerStandinTest, AnAmountTypedOnAPostingMovesItsPaymentTypesBalance)
{
    auto *summer = new TfmSummer(FVaert.get());
    FVaert->layout()->addWidget(summer);
    summer->SetPosteringsGrid(FGrid);
    FVaert->show();
    // The spy has to exist before HentSaldi, or the signal sent during the call would not be
    // counted.
    QSignalSpy indlaest(summer, &TfmSummer::SummerIndlaest);
    summer->HentSaldi();
    EXPECT_EQ(indlaest.count(), 1);
    TKOVObjectList *saldi = summer->Saldi();
    // Fatal, because the lines are picked by position and cast below: 0 is the bank, 1 the cash.
    ASSERT_EQ(saldi->Count(), 3);
    const int raekke = summer->grSummer->FixedRows();
    auto *bank = static_cast<TAfstemningsLinieStateCO *>(saldi->Items(0));
    auto *kasse = static_cast<TAfstemningsLinieStateCO *>(saldi->Items(1));
    const double bankFoer = bank->ultimoSaldo();
    const double kasseFoer = kasse->ultimoSaldo();
    const QString vistFoer = summer->grSummer->Cells(3, raekke);
    EXPECT_FALSE(vistFoer.isEmpty());

    // The grid's new posting becomes current, then the user types its payment type and amount.
    TEksternposteringStateCO *ny = NyPostering();
    // JusterSaldo gets only the posting as it is now, so the frame needs an earlier state to
    // compare with. It is called after each changed field: with the type alone no amount is set
    // yet, then 250.5 raises the bank's line by exactly that.
    summer->HuskPostering(ny);
    ny->SetkodeBetalingsart(bank->betalingsArt());
    summer->JusterSaldo(ny);
    ny->Setbelob(250.5);
    summer->JusterSaldo(ny);
    EXPECT_EQ(bank->ultimoSaldo(), bankFoer + 250.5);
    EXPECT_NE(summer->grSummer->Cells(3, raekke), vistFoer);

    // Moved to the cash payment type, the amount leaves the bank's line for the cash line.
    ny->SetkodeBetalingsart(kasse->betalingsArt());
    summer->JusterSaldo(ny);
    EXPECT_EQ(bank->ultimoSaldo(), bankFoer);
    EXPECT_EQ(kasse->ultimoSaldo(), kasseFoer + 250.5);
    EXPECT_EQ(summer->grSummer->Cells(3, raekke), vistFoer);

    // A posting the server refused stays in the grid: the next reload counts its amount in.
    TEksternposteringStateCO *afvist = NyPostering();
    afvist->SetkodeBetalingsart(bank->betalingsArt());
    afvist->Setbelob(100);
    afvist->SetError(TKOVError::CreateCode(QStringLiteral("kontonummer"), 1610001, QStringLiteral("Konto")));
    FGrid->InsertObject(afvist, 0, false, true);
    // The posting in ny was never inserted in the grid and now has the cash type, so the bank's
    // line ends at its first balance plus the refused 100. The line is fetched again from Saldi(),
    // since bank and kasse point into the earlier listing.
    summer->HentSaldi();
    EXPECT_EQ(indlaest.count(), 2);
    ASSERT_EQ(summer->Saldi()->Count(), 3);
    EXPECT_EQ(static_cast<TAfstemningsLinieStateCO *>(summer->Saldi()->Items(0))->ultimoSaldo(), bankFoer + 100);

    // A committed posting of a payment type without a line asks for a reload.
    QSignalSpy genindlaes(summer, &TfmSummer::ListSummerOensket);
    ny->SetkodeBetalingsart(77);
    summer->KontrollerBetalingsart(ny);
    EXPECT_EQ(genindlaes.count(), 1);

    // True is the hidden state: the frame is disabled and 0 high. False enables it again with the
    // second argument as its height.
    summer->VisSummer(true, 106);
    EXPECT_FALSE(summer->isEnabled());
    EXPECT_EQ(summer->height(), 0);
    summer->VisSummer(false, 106);
    EXPECT_TRUE(summer->isEnabled());
    EXPECT_EQ(summer->height(), 106);
}

TEST_F(KasseregistreringRammerStandinTest, TheSumsOfAPostingsVoucherAndTheNotesCountAreShownOnRequest)
{
    auto *summer = new TfmSummer(FVaert.get());
    FVaert->layout()->addWidget(summer);
    FSystem->SetopgaveValgValgtOpgave(3);
    FSystem->SetopgaveValgTildato(DemoDato(0, 1231));
    TEksternposteringStateCO *p = NyPostering();
    p->posteringsDato()->SetAsInteger(DemoDato(0, 105));
    p->SetbilagPostering(1);
    // NullInt stands for no payment type, which leaves that sum empty while the voucher's own sum
    // is still filled in.
    p->SetkodeBetalingsart(TQ27CorbaObject::NullInt);
    ASSERT_TRUE(TSumFeltController::HarSummer(p));
    EXPECT_TRUE(summer->VisSum(p));
    EXPECT_EQ(summer->oneBilag->text(), QStringLiteral("1"));
    EXPECT_FALSE(summer->oneSumBilagBrutto->text().isEmpty());
    EXPECT_TRUE(summer->oneSumBetalingsArt->text().isEmpty()) << "no payment type: no sum";
    EXPECT_EQ(summer->Q27ObjectNumEdit2->text(), QStringLiteral("0,00")) << "the stand-in keeps no notes";
}

} // namespace KasseregistreringRammerStandinTest
} // namespace StandinTest
