// The monthly-distribution frame without a server: the recomputation of one quantity-price-amount group
// (as numbers and as the texts of the panel and grids), the account text, the method of the method field,
// the owner it needs, and the empty frame a column without task kind leaves.

#include <memory>
#include <vector>

#include <QApplication>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "client/ShellDialogTestFixture.h"
#include "client/budget/forms/BudgetTestEjer.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVObjectListCtrlFields.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/BudgetModule.h"
#include "modules/budget/forms/frameMaanedsfordeling.h"

namespace frameMaanedsfordelingTest {

using TTastet = TframeMaanedsfordeling::TTastet;

// The typed value decides which of the others is derived. An amount of 1000 at price 250 gives
// 1000 / 250 = 4. A quantity of 3 at 12.5 gives 37.5, which is rounded to a whole 38. A price of 0
// is never divided by: the quantity then stays as it was.
TEST(frameMaanedsfordelingRegler, OneTypedValueRecomputesItsGroup)
{
    struct TCase
    {
        const char *Navn;
        // Says which of the three values the user has just entered. The same numbers give another
        // result with another choice: only Pris moves a minus sign, and a positive price leaves an
        // amount of 999 standing although 4 * 12.5 is 50.
        TTastet Tastet;
        double Kvantum, Pris, Beloeb;
        double NyKvantum, NyPris, NyBeloeb;
    };
    const std::vector<TCase> cases = {
        {"amount with a price gives the quantity", TTastet::Beloeb, 0, 250, 1000, 4, 250, 1000},
        {"amount without a price leaves the quantity", TTastet::Beloeb, 7, 0, 1000, 7, 0, 1000},
        {"quantity without a price gives the price", TTastet::Kvantum, 3, 0, 1000, 3, 333.33, 1000},
        {"quantity with a price gives the amount", TTastet::Kvantum, 3, 12.5, 1000, 3, 12.5, 38},
        {"quantity without price and amount stays 0", TTastet::Kvantum, 3, 0, 0, 3, 0, 0},
        {"a negative price moves its sign to the quantity", TTastet::Pris, 4, -12.5, 999, -4, 12.5, -50},
        {"a negative price without quantity turns the amount", TTastet::Pris, 0, -10, 100, -10, 10, -100},
        {"a positive price changes nothing", TTastet::Pris, 4, 12.5, 999, 4, 12.5, 999},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Navn);
        double q = c.Kvantum;
        double p = c.Pris;
        double a = c.Beloeb;
        TframeMaanedsfordeling::Genberegn(c.Tastet, q, p, a);
        // The comparison allows only a few units in the last place, so the price must really be
        // rounded to 333.33. The plain quotient 1000 / 3 would fail.
        EXPECT_DOUBLE_EQ(q, c.NyKvantum);
        EXPECT_DOUBLE_EQ(p, c.NyPris);
        EXPECT_DOUBLE_EQ(a, c.NyBeloeb);
    }
}

// An empty text counts as 0, and numbers are read in Danish form, so "1.000" is one thousand. On
// success the price is written back with two decimals, "10" as "10,00". On failure the three texts
// stay exactly as typed, which is why "5" is not turned into "5,00".
TEST(frameMaanedsfordelingRegler, TheTextsOfAGroupAreRecomputedAndAWrongTextLeavesThem)
{
    struct TCase
    {
        TTastet Tastet;
        QString Kvantum, Pris, Beloeb;
        bool Ok;
        QString NyKvantum, NyPris, NyBeloeb;
    };
    // The amount is calculated from the quantity as typed, before it is rounded for display: 12.5
    // * 2 = 25, where the displayed 13 would have given 26.
    const std::vector<TCase> cases = {
        // The quantity is written back whole, rounded half away from zero.
        {TTastet::Kvantum, QStringLiteral("12,5"), QStringLiteral("2,00"), QString(), true, QStringLiteral("13"),
            QStringLiteral("2,00"), QStringLiteral("25")},
        {TTastet::Beloeb, QString(), QStringLiteral("250,00"), QStringLiteral("1.000"), true, QStringLiteral("4"),
            QStringLiteral("250,00"), QStringLiteral("1000")},
        {TTastet::Kvantum, QStringLiteral("3"), QString(), QStringLiteral("1000"), true, QStringLiteral("3"),
            QStringLiteral("333,33"), QStringLiteral("1000")},
        // Thousands stay without separators, so the text reads back as the same number.
        {TTastet::Kvantum, QStringLiteral("1500"), QStringLiteral("10"), QString(), true, QStringLiteral("1500"),
            QStringLiteral("10,00"), QStringLiteral("15000")},
        {TTastet::Pris, QStringLiteral("4"), QStringLiteral("-12,50"), QString(), true, QStringLiteral("-4"),
            QStringLiteral("12,50"), QStringLiteral("-50")},
        {TTastet::Beloeb, QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("abc"), false, QStringLiteral("2"),
            QStringLiteral("5"), QStringLiteral("abc")},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE((c.Kvantum + QLatin1Char('/') + c.Pris + QLatin1Char('/') + c.Beloeb).toStdString());
        QString q = c.Kvantum;
        QString p = c.Pris;
        QString a = c.Beloeb;
        EXPECT_EQ(TframeMaanedsfordeling::GenberegnTekst(c.Tastet, q, p, a), c.Ok);
        EXPECT_EQ(q, c.NyKvantum);
        EXPECT_EQ(p, c.NyPris);
        EXPECT_EQ(a, c.NyBeloeb);
    }
}

TEST(frameMaanedsfordelingRegler, AccountTextAndDistributionMethod)
{
    EXPECT_EQ(TframeMaanedsfordeling::KontoTekst(1234, 5), QStringLiteral("1234 05"));
    EXPECT_EQ(TframeMaanedsfordeling::KontoTekst(1234, 12), QStringLiteral("1234 12"));
    EXPECT_EQ(TframeMaanedsfordeling::KontoTekst(0, 0), QStringLiteral("0000 00"));
    // A single space means REGULER, but an empty text is UDEFINERET like an unknown one, so the
    // text must not be trimmed before the lookup.
    const std::vector<std::pair<QString, budget::FordelingsMetode>> metoder = {
        {QStringLiteral("Suppler"), budget::FordelingsMetode::SUPPLER},
        {QStringLiteral("Erstat"), budget::FordelingsMetode::ERSTAT},
        {QStringLiteral(" "), budget::FordelingsMetode::REGULER},
        {QStringLiteral("R"), budget::FordelingsMetode::REGULER},
        {QStringLiteral("Andet"), budget::FordelingsMetode::UDEFINERET},
        {QString(), budget::FordelingsMetode::UDEFINERET},
    };
    for (const auto &[tekst, metode] : metoder)
        EXPECT_EQ(TframeMaanedsfordeling::FordelingsMetodeAf(tekst), int(metode)) << tekst.toStdString();
}

class FrameMaanedsfordelingFrame : public ShellDialogTest
{
protected:
    void SetUp() override
    {
        RegisterBudgetModule();
        ShellDialogTest::SetUp();
    }
};

TEST_F(FrameMaanedsfordelingFrame, TheFrameNeedsABudgetScreenAsOwner)
{
    QWidget andet;
    EXPECT_THROW(TframeMaanedsfordeling frame(&andet), EInvalidCast);
    TBudgetTestEjer ejer;
    // The frame's direct parent is a plain widget like the one rejected above. It is accepted
    // because the budget screen is found further up the parent chain.
    auto *side = new QWidget(&ejer);
    EXPECT_NO_THROW(TframeMaanedsfordeling frame(side));
}

TEST_F(FrameMaanedsfordelingFrame, WithoutATaskKindOrAccountTheFrameIsEmptyAndDisabled)
{
    for (const bool intern : {true, false}) {
        SCOPED_TRACE(intern ? "internal layout" : "external layout");
        TBudgetTestEjer ejer;
        // Set before the frame is created, so that the frame meets the intended layout from its
        // constructor onwards.
        ejer.Intern = intern;
        auto *frame = new TframeMaanedsfordeling(&ejer);
        ejer.layout()->addWidget(frame);
        ejer.show();
        // Showing the owner does not activate the frame. That happens in the VisKonto call below,
        // which sets Aktiveret even though it returns false.
        EXPECT_FALSE(frame->Aktiveret);
        EXPECT_EQ(frame->Q27KontoNrEditSoeg->text(), QStringLiteral("0000 00"));
        EXPECT_FALSE(frame->gridMFPosteringer->isEnabled());
        EXPECT_FALSE(frame->editMFFordelingsbeloeb->isEnabled());
        // Choosable once the frame is active.
        EXPECT_EQ(frame->rbMFIntern->isEnabledTo(frame->panMFVisning), intern);
        EXPECT_EQ(frame->rbMFIntern->isChecked(), intern);
        EXPECT_EQ(frame->rbMFEfterpost->isChecked(), !intern);

        // A column of the default task kind is never sent to the server (there is none here).
        auto *kolonne = CreateNew<TKolonneOpstillingStateCO>();
        kolonne->SetopgType(budget::OpgaveType::DEFAULTOPGAVE);
        ejer.ValgtKolonne = kolonne;
        // The account number is not 0 here, so the kind of task alone keeps the frame empty. The
        // second call turns this round, with a budget task and account 0.
        EXPECT_FALSE(frame->VisKonto(0, 0, 1010, 0, false, 0));
        EXPECT_TRUE(frame->Aktiveret);
        EXPECT_EQ(frame->Konto, nullptr);
        EXPECT_EQ(frame->Fordeling(), nullptr);
        EXPECT_FALSE(frame->gridMFPosteringer->isEnabled());
        // Nor is the account 0 0 in a budget column.
        kolonne->SetopgType(budget::OpgaveType::BUDGETOPGAVE);
        EXPECT_FALSE(frame->VisKonto(0, 0, 0, 0, false, 0));
        EXPECT_EQ(frame->Konto, nullptr);
        // Nothing to save: the owner may move on.
        EXPECT_TRUE(frame->GemAendringer());
        // The order matters. The owner lets go of the column and the frame is deleted before the
        // column is freed, so neither is left with a pointer to it. Left to the owner's
        // destructor, the frame would outlive the column.
        ejer.ValgtKolonne = nullptr;
        delete frame;
        TKOVForretningsKlasse::Free(kolonne);
    }
}

} // namespace frameMaanedsfordelingTest
