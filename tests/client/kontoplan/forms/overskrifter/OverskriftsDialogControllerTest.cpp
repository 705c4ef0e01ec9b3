// The heading-line dialog's shared rules on a grid of headings: the labels and the depth and level of new
// lines from the range, where a start number lies against it, and which deletions ask the server.

#include <memory>
#include <vector>

#include <QLabel>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/kontoplan/businessclasses/KontoOverskriftStateCO.h"
#include "modules/kontoplan/businessclasses/KontoplanRegistration.h"
#include "modules/kontoplan/forms/kontoplan/KontoOverskrift.h"
#include "modules/kontoplan/forms/overskrifter/OverskriftsDialogController.h"
#include "modules/main/SystemKlasse.h"

namespace OverskriftsDialogControllerTest {

// Runs TOverskriftsDialogController on a real grid and two labels, without the dialog itself. A
// test makes headings with Overskrift, collects them in a TOverskriftsDialogGrundlag and passes
// that to Init. After that the controller can be asked about new lines, start numbers and
// deletions. The parts point at each other, so TearDown takes them down in a fixed order: first
// the controller, then what the grid refers to, and the headings last.
class OverskriftsDialogControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterKontoplanClasses();
        FSystem = new TSystemKlasse;
        SetSystemKlasse(FSystem);
        FSession = std::make_unique<TKOVEditSession>();
        FPoc = std::make_unique<TKOVObjectController>();
        FPoc->SetKOVClassType(QStringLiteral("TKontoOverskriftStateCO"));
        FPoc->SetKOVEditSession(FSession.get());
        static const TQ27Kolonne kolonner[] = {
            {"Fra konto", "", "kontonummer", tyEmbedded, 71, 7, 0, 0, taLeftJustify, true},
            {"Overskrift", "", "overskriftsTekst", tyString, 500, 45, 0, 0, taLeftJustify, true},
        };
        TilfoejKolonner(&FGrid, kolonner);
        // Called by hand once the columns are in place, and before the grid gets its object
        // controller.
        FGrid.Loaded();
        FGrid.SetKOVLookupObjectController(FPoc.get());
        FGrid.SetKOVEditable(true);
        FController = std::make_unique<TOverskriftsDialogController>(&FAdapter, &FGrid, &FFra, &FTil);
    }

    void TearDown() override
    {
        FController.reset();
        // The grid is a member and outlives both the object controller and the headings, so it has
        // to let go of them before they are freed.
        FGrid.SetKOVLookupObjectController(nullptr);
        FGrid.ClearList();
        FPoc.reset();
        FSession.reset();
        // Frees every heading made by Overskrift, including those that a test has taken out of the
        // grid.
        FreeAndNilObjectList(FOverskrifter);
        SetSystemKlasse(nullptr);
        FSystem->Free();
    }

    TKontoOverskriftStateCO *Overskrift(int Fra, int Gren, int Niveau, const char *Tekst)
    {
        auto *overskrift = CreateNew<TKontoOverskriftStateCO>();
        // The number object and fraKontoNummer are both set, so that a heading shows the same
        // start number whichever of them is read.
        overskrift->kontonummer()->SetAsInteger(Fra);
        overskrift->SetfraKontoNummer(Fra);
        overskrift->SetgrenNiveau(Gren);
        overskrift->SetkontoNiveau(kontoplan::KontoNiveauer(Niveau));
        overskrift->SetoverskriftsTekst(QString::fromUtf8(Tekst));
        FOverskrifter->Add(overskrift);
        return overskrift;
    }

    TSystemKlasse *FSystem = nullptr;
    std::unique_ptr<TKOVEditSession> FSession;
    std::unique_ptr<TKOVObjectController> FPoc;
    TQ27Grid FGrid;
    QLabel FFra;
    QLabel FTil;
    TKontoOverskrift FAdapter;
    std::unique_ptr<TOverskriftsDialogController> FController;
    TKOVObjectList *FOverskrifter = new TKOVObjectList;
};

TEST_F(OverskriftsDialogControllerTest, TheRangeRunsFromTheHeadingUpToTheNextAndNewLinesHangOneBelow)
{
    TOverskriftsDialogGrundlag grundlag;
    grundlag.Fra = Overskrift(200000, 1, 0, "Udgifter");
    grundlag.Til = Overskrift(500000, 1, 0, "Renter");
    // The first line may start at the same number as the heading it hangs under, since the range
    // includes its lower end.
    grundlag.Linier = {Overskrift(200000, 2, 0, "Vareforbrug")};
    FController->Init(1, grundlag);
    // The label sets the last two digits of the number apart: 200000 is written as 2000 00.
    EXPECT_EQ(FFra.text(), QStringLiteral("Fra 2000 00 Udgifter"));
    EXPECT_EQ(FTil.text(), QStringLiteral("Til 5000 00 Renter"));
    EXPECT_EQ(FGrid.GetObjectList()->Count(), 1);

    TKontoOverskriftStateCO *ny = Overskrift(0, 0, 0, "");
    FController->SaetNyLinie(ny);
    // The depth is that of Fra plus one, 1 + 1 = 2. The level is 1 although Fra has level 0; it
    // equals the first argument given to Init.
    EXPECT_EQ(ny->grenNiveau(), 2);
    EXPECT_EQ(int(ny->kontoNiveau()), 1);

    struct TTilfaelde
    {
        int Nummer;
        TOverskriftsDialogController::TPlacering Placering;
    };
    // The range includes Fra and excludes Til: 200000 is the first number inside and 499999 the
    // last, while 500000 already belongs to the next heading.
    for (const TTilfaelde &t : std::vector<TTilfaelde>{{199999, TOverskriftsDialogController::UNDER_FRA},
             {200000, TOverskriftsDialogController::I_INTERVAL}, {499999, TOverskriftsDialogController::I_INTERVAL},
             {500000, TOverskriftsDialogController::IKKE_UNDER_TIL}}) {
        SCOPED_TRACE(t.Nummer);
        // The same line is reused with a new number, so KontrollerNummer has to judge by the
        // current value.
        ny->SetfraKontoNummer(t.Nummer);
        EXPECT_EQ(FController->KontrollerNummer(ny), t.Placering);
    }
}

TEST_F(OverskriftsDialogControllerTest, OnlyAStoredLineOfARealLevelIsDeletedOnTheServer)
{
    struct TTilfaelde
    {
        const char *Navn;
        int Niveau;
        bool Gemt;
        bool ServerSletter;
        // Says whether the server deleted the line, not whether it is gone: a line removed only
        // here gives false.
        bool Resultat;
        bool ServerSpurgt;
        bool Fjernet;
    };
    // In the first two rows the server would say yes if asked, so the expected false shows that
    // its answer was not fetched.
    const std::vector<TTilfaelde> tilfaelde = {
        {"not stored: removed here", 2, false, true, false, false, true},
        {"of the virtual level: removed here", TOverskriftsDialogController::VirtueltNiveau, true, true, false, false,
            true},
        {"stored and deleted by the server", 2, true, true, true, true, true},
        {"stored and kept by the server", 2, true, false, false, true, false},
    };
    for (const TTilfaelde &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        TOverskriftsDialogGrundlag grundlag;
        grundlag.Fra = Overskrift(200000, 1, 0, "Udgifter");
        TKontoOverskriftStateCO *linie = Overskrift(300000, 2, t.Niveau, "Maskiner");
        grundlag.Linier = {linie};
        FController->Init(2, grundlag);
        bool spurgt = false;
        // The first function answers whether the line is stored, the second asks the server to
        // delete it. The second runs only for a stored line of a level other than the virtual one,
        // and its answer decides whether the line leaves the grid.
        const bool resultat = FController->SletLinie(
            linie, [&t](TKOVForretningsKlasse *) { return t.Gemt; },
            [&](TKOVForretningsKlasse *) {
                spurgt = true;
                return t.ServerSletter;
            });
        EXPECT_EQ(resultat, t.Resultat);
        EXPECT_EQ(spurgt, t.ServerSpurgt);
        // A negative index means that the grid no longer holds the line.
        EXPECT_EQ(FGrid.GetObjectList()->IndexOf(linie) < 0, t.Fjernet);
    }
    // Without a line the result is false, even though both functions would answer true.
    EXPECT_FALSE(FController->SletLinie(
        nullptr, [](TKOVForretningsKlasse *) { return true; }, [](TKOVForretningsKlasse *) { return true; }));
}

} // namespace OverskriftsDialogControllerTest
