// The quantity/price-effect frame against the stand-in, on the test owner screen with DEMO on 10001.

#include <memory>

#include <gtest/gtest.h>

#include "client/budget/forms/BudgetTestEjer.h"
#include "controls/Q27BudgetGrid.h"
#include "interfaces/budget/co/MaengdePrisLinieStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_decl.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/budget/forms/frameMaengdePrisVirkning.h"
#include "modules/main/MultiError.h"
#include "server/budget/forms/BudgetSkaermFixture.h"

namespace FrameMaengdePrisVirkningTest {

using StandinTest::BudgetSkaermTest;

// Loads single account lines into a frame placed on a test owner widget and checks what its grid
// then holds. SetUp fetches the columns and lines from the server and gives the columns to the
// owner, whose list decides whether the frame loads anything. The tests find a line's id by
// account number, load it through Indlaes and read the outcome through the small grid helpers.
const QString kConfig = QStringLiteral("BRUG_CONFIG");

class FrameMaengdePrisVirkningTest : public BudgetSkaermTest
{
protected:
    void SetUp() override
    {
        BudgetSkaermTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the steps below would run on an unfinished fixture.
        if (HasFatalFailure())
            return;
        FSystem->SetUserName(QStringLiteral("DEMO"));
        FEjer = std::make_unique<TBudgetTestEjer>();
        FFrame = new TframeMPV(FEjer.get());
        // The layout makes the frame a child of the owner, so resetting FEjer deletes it and
        // FFrame must not be deleted on its own.
        FEjer->layout()->addWidget(FFrame);
        FEjer->resize(1280, 400);
        FEjer->show();

        TMultiError *fejl = nullptr;
        Facade()->listResultatKontrol(FSystem->aktueltMedlem()->systemNummer(), FSystem->aktuelBudgetVersionNr(),
            FKolonner, FLinier, fejl, true, false, false, true, true, true, kConfig, true, true);
        delete fejl;
        ASSERT_NE(FKolonner, nullptr);
        // A load needs at least two columns; with one or none the frame keeps what it had.
        ASSERT_GT(FKolonner->Count(), 1);
        FEjer->KolonneListe = FKolonner;
    }

    void TearDown() override
    {
        // The owner goes first because it still points at FKolonner, which is freed next.
        FEjer.reset();
        FreeAndNilObjectList(FKolonner);
        FreeAndNilObjectList(FLinier);
        BudgetSkaermTest::TearDown();
    }

    // Returns the id of the first line with this account number, or an empty string when there is
    // no list or no match, which callers check before loading.
    QString LinieId(int Konto) const
    {
        for (int i = 0; FLinier && i < FLinier->Count(); ++i) {
            if (KontoAf(FLinier->Objects(i)) == Konto)
                return FLinier->Objects(i)->ObjectID();
        }
        return {};
    }

    void Indlaes(const QString &Id) { FFrame->IndlaesLinie(0, 0, true, false, false, kConfig, Id); }

    TQ27BudgetGrid *Grid() const { return FFrame->gridMain; }
    int Antal() const { return Grid()->GetObjectList() ? Grid()->GetObjectList()->Count() : 0; }
    QString Celle(int Kolonne, int Linie) const { return Grid()->Cells(Kolonne, Grid()->FixedRows() + Linie); }
    // Gives null for an object of another type but does not check the list itself, so assert
    // Antal() before calling it.
    TMaengdePrisLinieStateCO *MpvLinie(int I) const
    {
        return dynamic_cast<TMaengdePrisLinieStateCO *>(Grid()->GetObjectList()->Objects(I));
    }

    std::unique_ptr<TBudgetTestEjer> FEjer;
    TframeMPV *FFrame = nullptr;
    TKOVObjectList *FKolonner = nullptr;
    TKOVObjectList *FLinier = nullptr;
};

TEST_F(FrameMaengdePrisVirkningTest, ALineShowsItsQuantityPriceAndAmountWhoseEffectsAddUpToTheDeviation)
{
    const QString id = LinieId(111000);
    ASSERT_FALSE(id.isEmpty());
    Indlaes(id);
    ASSERT_EQ(Antal(), 3);
    EXPECT_EQ(Celle(0, 0), QStringLiteral("Mængde"));
    EXPECT_EQ(Celle(0, 1), QStringLiteral("Pris"));
    TMaengdePrisLinieStateCO *beloeb = MpvLinie(2);
    EXPECT_EQ(beloeb->linievalueType(), budget::VaerdiType::BELOB);
    EXPECT_NEAR(MpvLinie(0)->maengeprisValue() + MpvLinie(1)->maengeprisValue(), beloeb->afvigelseValue(), 0.05);
    // The dots are thousands separators: "12.345" becomes 12345 before it is compared with the
    // rounded deviation.
    EXPECT_EQ(Celle(3, 2).remove(QLatin1Char('.')).toLongLong(), qRound64(beloeb->afvigelseValue()));
    EXPECT_EQ(FEjer->VisFejlKald, 0);

    // Another line replaces the list.
    const QString andet = LinieId(311000);
    ASSERT_FALSE(andet.isEmpty());
    Indlaes(andet);
    ASSERT_GE(Antal(), 1);
    // The account number is put together from its two parts: 3110 * 100 + 0 = 311000.
    EXPECT_EQ(MpvLinie(Antal() - 1)->kontoGrund() * 100 + MpvLinie(Antal() - 1)->kontoSpec(), 311000);
}

TEST_F(FrameMaengdePrisVirkningTest, WithOneColumnOrNoneALoadKeepsThePreviousLines)
{
    Indlaes(LinieId(111000));
    ASSERT_EQ(Antal(), 3);
    TKOVObjectList enKolonne;
    enKolonne.Add(FKolonner->Objects(0));
    FEjer->KolonneListe = &enKolonne;
    Indlaes(LinieId(311000));
    // Still 1110 from the first load; a replaced list would give 3110 here.
    EXPECT_EQ(MpvLinie(2)->kontoGrund(), 1110);
    // This also makes the owner let go of enKolonne, which ends with the test body, before
    // TearDown runs.
    FEjer->KolonneListe = nullptr;
    Indlaes(LinieId(311000));
    EXPECT_EQ(MpvLinie(2)->kontoGrund(), 1110);
}

TEST_F(FrameMaengdePrisVirkningTest, AnUnknownLineIsRefusedAndTheGridKeepsItsLines)
{
    Indlaes(LinieId(111000));
    EXPECT_THROW(Indlaes(QStringLiteral("RB.1.1")), EKOVSaveException);
    EXPECT_EQ(Antal(), 3);
}

TEST_F(FrameMaengdePrisVirkningTest, TheAnnualAccountsFlagHeadsColumnOne)
{
    const auto overskrift = [this] { return Grid()->GetColumnByGridCol(1)->ColName; };
    EXPECT_EQ(overskrift(), QStringLiteral("Realiseret"));
    FFrame->SetAarsrapport(true);
    EXPECT_EQ(overskrift(), QStringLiteral("Regnskab"));
    // Setting the same value twice must not switch the heading back.
    FFrame->SetAarsrapport(true);
    EXPECT_EQ(overskrift(), QStringLiteral("Regnskab"));
    FFrame->SetAarsrapport(false);
    EXPECT_EQ(overskrift(), QStringLiteral("Realiseret"));
}

TEST_F(FrameMaengdePrisVirkningTest, PricesAndQuantitiesBelowAHundredShowTwoDecimals)
{
    struct TTilfaelde
    {
        budget::VaerdiType Type;
        const char *Egenskab;
        double Tal;
        int Decimaler;
    };
    // The limit applies to the absolute value and excludes 100 itself: -99.99 gives two decimals,
    // -100 none. An amount of 99.5 gives none, and neither does a price when the property is the
    // line text.
    const TTilfaelde tilfaelde[] = {
        {budget::VaerdiType::PRIS, "budgetValue", 99.5, 2},
        {budget::VaerdiType::PRIS, "budgetValue", 100, 0},
        {budget::VaerdiType::PRIS, "budgetValue", -99.99, 2},
        {budget::VaerdiType::PRIS, "budgetValue", -100, 0},
        {budget::VaerdiType::MAENGDE, "maengeprisValue", 0.5, 2},
        {budget::VaerdiType::BELOB, "realiseretValue", 99.5, 0},
        {budget::VaerdiType::KONTOLINIE, "afvigelseValue", 5, 0},
        {budget::VaerdiType::PRIS, "linietekst", 5, 0},
    };
    auto *linie = CreateNew<TMaengdePrisLinieStateCO>();
    for (const TTilfaelde &t : tilfaelde) {
        linie->SetlinievalueType(t.Type);
        EXPECT_EQ(TframeMPV::Decimaler(linie, QLatin1String(t.Egenskab), t.Tal), t.Decimaler)
            << int(t.Type) << " " << t.Egenskab << " " << t.Tal;
    }
    linie->Free();

    // A price line shows its budget price with two decimals, cut rather than rounded.
    Indlaes(LinieId(111000));
    ASSERT_EQ(Antal(), 3);
    const double pris = MpvLinie(1)->budgetValue();
    if (pris > -100 && pris < 100) {
        const QString vist = Celle(2, 1);
        // The part after the comma is counted: "12,34" gives "34", size 2, while a text without a
        // comma gives size 0 and fails.
        EXPECT_EQ(vist.section(QLatin1Char(','), 1).size(), 2) << vist.toStdString();
    }
}

} // namespace FrameMaengdePrisVirkningTest
