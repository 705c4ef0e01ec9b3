// The budget screen's rules that need no server: the headings of a screen column (period, site, cuts,
// status texts, padlocks), the mapping from grid column to screen column at the three detail levels, and
// the decimals of the value columns.

#include <memory>
#include <vector>

#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "client/ShellDialogTestFixture.h"
#include "controls/Q27TreeGrid.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/BudgetModule.h"
#include "modules/budget/forms/FBudget.h"

namespace FBudgetTest {

// The defaults describe an unlocked budget column for all sites from January to December 2027. A
// case changes only the fields its rule depends on, so a new default here shifts the expected
// headings of the cases that leave that field alone.
struct TKolonneData
{
    budget::OpgaveType OpgType = budget::OpgaveType::BUDGETOPGAVE;
    budget::KolonneType KolType = budget::KolonneType::BLANK;
    QString Overskrift = QStringLiteral("Budget");
    QString AlternativTekst = QStringLiteral("Alternativ 1");
    // With -1 the heading reads "Alle steder". The case with site 3 shows StedTekst in that place
    // instead.
    int StedNr = -1;
    QString StedTekst;
    QString Framdn = QStringLiteral("jan");
    int Fraaar = 2027;
    QString Tilmdn = QStringLiteral("dec");
    int Tilaar = 2027;
    bool Laast = false;
    bool Tjekket = false;
    QString Beregning;
};

class FBudgetTest : public ShellDialogTest
{
protected:
    void SetUp() override
    {
        RegisterBudgetModule();
        ShellDialogTest::SetUp();
    }

    void TearDown() override
    {
        // The columns are plain pointers without an owner, so they are released here, before the
        // base fixture is taken down. The vector needs no clearing, since gtest builds a new
        // fixture object for the next test.
        for (TKolonneOpstillingStateCO *k : FKolonner)
            k->Free();
        ShellDialogTest::TearDown();
    }

    // Builds a column from the data and records it in FKolonner. The fixture keeps the ownership:
    // a test that frees the returned pointer itself would have it freed a second time in TearDown.
    TKolonneOpstillingStateCO *Kolonne(const TKolonneData &D)
    {
        auto *k = CreateNew<TKolonneOpstillingStateCO>();
        k->SetopgType(D.OpgType);
        k->SetkolType(D.KolType);
        k->Setoverskrift(D.Overskrift);
        k->SetdataTypeTekst(QStringLiteral("Budget"));
        k->SetalternativTekst(D.AlternativTekst);
        k->SetstedNr(D.StedNr);
        k->SetstedTekst(D.StedTekst);
        k->Setframdn(D.Framdn);
        k->Setfraaar(D.Fraaar);
        k->Settilmdn(D.Tilmdn);
        k->Settilaar(D.Tilaar);
        k->SetbudgetOpgaveLaast(D.Laast);
        k->SetbudgetOpgaveTjekket(D.Tjekket);
        k->SetkolonneBeregning(D.Beregning);
        FKolonner.push_back(k);
        return k;
    }

    std::vector<TKolonneOpstillingStateCO *> FKolonner;
};

TEST_F(FBudgetTest, AColumnsHeadingsGiveItsKindPeriodSiteAndCuts)
{
    const QString crlf = QStringLiteral("\r\n");
    struct TCase
    {
        const char *Navn;
        TKolonneData Data;
        QString Overskrift;
        QString Undertekst;
        int Laas;
    };
    // Both texts are longer than 15 characters. "Marken ved skoven nord" is cut to "Marken ved
    // skov", and "Alternativ med tyve" to "Alternativ med ", where the fifteenth character is a
    // space that must be kept.
    TKolonneData sted;
    sted.StedNr = 3;
    sted.StedTekst = QStringLiteral("Marken ved skoven nord");
    sted.AlternativTekst = QStringLiteral("Alternativ med tyve");
    // Month numbers give the same heading as month names: 1 and 12 are expected as "jan 27-dec
    // 27".
    TKolonneData maanedsnumre;
    maanedsnumre.Framdn = QStringLiteral("1");
    maanedsnumre.Tilmdn = QStringLiteral("12");
    TKolonneData aarAlene;
    // Without a start month the period shrinks to the start year, "2027". The end month and year
    // are still set here but do not show.
    aarAlene.Framdn.clear();
    TKolonneData ingenPeriode = aarAlene;
    // Copied from aarAlene, so the start month is empty as well. The period text disappears, but
    // the line break after "Alle steder" stays.
    ingenPeriode.Fraaar = 0;
    TKolonneData tom;
    // Here KolType is still BLANK, which gives an empty heading. The text below it is a single
    // space, not an empty string, and the comparison tells the two apart.
    tom.OpgType = budget::OpgaveType::DEFAULTOPGAVE;
    TKolonneData beregnetKolonne;
    beregnetKolonne.OpgType = budget::OpgaveType::DEFAULTOPGAVE;
    beregnetKolonne.KolType = budget::KolonneType::BEREGN;
    TKolonneData beregnet;
    beregnet.OpgType = budget::OpgaveType::BEREGNETOPGAVE;
    // The calculation is cut at 15 characters too, which ends it right after the percent sign: "K2
    // / K1 * 100 %".
    beregnet.Beregning = QStringLiteral("K2 / K1 * 100 % af budget");
    TKolonneData laast;
    laast.Laast = true;
    TKolonneData aarsrapport;
    // Laast stays false here, so the green padlock comes from the kind of task and not from the
    // lock flag.
    aarsrapport.OpgType = budget::OpgaveType::AARSRAPPORTOPGAVE;
    TKolonneData forventet;
    forventet.OpgType = budget::OpgaveType::FORVENTETRESULTATOPGAVE;
    forventet.Laast = true;
    // The five lines of a complete heading, shared by the cases whose change must not alter the
    // text, such as a lock.
    const QString fuld = QStringLiteral("Budget") + crlf + "Budget" + crlf + "Alternativ 1" + crlf + "Alle steder"
        + crlf + "jan 27-dec 27";
    const std::vector<TCase> cases = {
        {"budget for all sites", {}, fuld, QString(), TfrmBudget::LaasIngen},
        {"one site, texts cut at 15", sted,
            QStringLiteral("Budget") + crlf + "Budget" + crlf + "Alternativ med " + crlf + "Marken ved skov" + crlf
                + "jan 27-dec 27",
            QString(), TfrmBudget::LaasIngen},
        {"months as numbers", maanedsnumre, fuld, QString(), TfrmBudget::LaasIngen},
        {"start year alone", aarAlene,
            QStringLiteral("Budget") + crlf + "Budget" + crlf + "Alternativ 1" + crlf + "Alle steder" + crlf + "2027",
            QString(), TfrmBudget::LaasIngen},
        {"no period", ingenPeriode,
            QStringLiteral("Budget") + crlf + "Budget" + crlf + "Alternativ 1" + crlf + "Alle steder" + crlf, QString(),
            TfrmBudget::LaasIngen},
        {"empty column", tom, QString(), QStringLiteral(" "), TfrmBudget::LaasIngen},
        {"computed empty column", beregnetKolonne, QStringLiteral("Beregnet") + crlf + "Budget" + crlf + crlf + crlf,
            QStringLiteral(" "), TfrmBudget::LaasIngen},
        {"computed task", beregnet,
            QStringLiteral("Beregnet") + crlf + "Budget" + crlf + crlf + crlf + "K2 / K1 * 100 %",
            QStringLiteral("Procent (%)"), TfrmBudget::LaasIngen},
        {"locked task", laast, fuld, QString(), TfrmBudget::LaasRoed},
        {"annual report", aarsrapport, fuld, QString(), TfrmBudget::LaasGroen},
        {"expected result never locked", forventet, fuld, QString(), TfrmBudget::LaasIngen},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Navn);
        const TKolonneOpstillingStateCO *k = Kolonne(c.Data);
        EXPECT_EQ(TfrmBudget::kolonneOverskrift(k).toStdString(), c.Overskrift.toStdString());
        EXPECT_EQ(TfrmBudget::kolonneUndertekst(k), c.Undertekst);
        EXPECT_EQ(TfrmBudget::kolonneLaasetilstand(k), c.Laas);
    }
    // An annual-report column shows its state in the place of its text.
    const TKolonneOpstillingStateCO *aar = Kolonne(aarsrapport);
    // The state text takes the second line only. The check stops there, because the remaining
    // lines are covered by the cases above.
    EXPECT_TRUE(TfrmBudget::kolonneOverskrift(aar, QStringLiteral("Udkast"))
                    .startsWith(QStringLiteral("Budget\r\nUdkast\r\n")));
}

// In the result view three leading grid columns map to 0, and from there grid column k maps to k -
// 2, with 5 as the highest: column 7 gives 5, and so does column 8. At level 2 the chosen column
// takes three grid columns, so those after it move two places: column 7 now gives 3. At level 3
// only the chosen column is left.
TEST_F(FBudgetTest, GridColumnsMapToScreenColumnsAtEachDetailLevel)
{
    struct TCase
    {
        const char *Fane;
        int Niveau;
        // In the result and equity views this is the screen column itself. In the balance view it
        // numbers the values, two to a column: 3 and 4 are the primo and ultimo values of column
        // 2. The level 1 cases pass 0.
        int Detalje;
        std::vector<int> Forventet;
    };
    // Screen column of grid columns 0, 1, 2, ...
    const std::vector<TCase> cases = {
        {"Resultat", 1, 0, {0, 0, 0, 1, 2, 3, 4, 5, 5}},
        // Column 2 in detail: its quantity, price and amount all belong to it.
        {"Resultat", 2, 2, {0, 0, 0, 1, 2, 2, 2, 3, 4, 5}},
        {"Resultat", 3, 4, {4, 4, 4, 4, 4}},
        {"Egenkapital", 1, 0, {0, 0, 1, 2, 3, 4, 5}},
        {"Egenkapital", 3, 2, {2, 2, 2}},
        // Primo at 2n, ultimo at 2n + 1.
        {"Balance", 1, 0, {0, 0, 1, 1, 2, 2, 3, 3}},
        // The primo value of column 2 chosen: its primo group, then its ultimo group.
        {"Balance", 2, 3, {0, 0, 2, 2, 2, 2, 2, 2}},
        // The ultimo value of column 2: its ultimo group, then the primo group of column 3.
        {"Balance", 2, 4, {0, 0, 2, 2, 2, 3, 3, 3}},
        {"Produktion", 1, 0, {0, 1, 1, 2, 2, 3}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(
            std::string(c.Fane) + " level " + std::to_string(c.Niveau) + " detail " + std::to_string(c.Detalje));
        for (int kol = 0; kol < int(c.Forventet.size()); ++kol) {
            // A std::string makes == compare the characters. On the const char pointers it would
            // compare addresses. A name other than the first three falls through to the production
            // mapping, which knows neither level nor detail: grid column k gives (k + 1) / 2.
            const std::string fane = c.Fane;
            int n = 0;
            if (fane == "Resultat")
                n = TfrmBudget::resultatKolonneNr(kol, c.Niveau, c.Detalje);
            else if (fane == "Egenkapital")
                n = TfrmBudget::egenkapitalKolonneNr(kol, c.Niveau, c.Detalje);
            else if (fane == "Balance")
                n = TfrmBudget::balanceKolonneNr(kol, c.Niveau, c.Detalje);
            else
                n = TfrmBudget::produktionKolonneNr(kol);
            EXPECT_EQ(n, c.Forventet.at(kol)) << "grid column " << kol;
        }
    }
    struct TPrimo
    {
        int Kol;
        int Niveau;
        int Detalje;
        bool Primo;
    };
    // At level 1 the even columns are primo. At level 2 the answer has to agree with the mapping
    // above: with detail 4, grid column 5 is primo, and the table places it in screen column 3,
    // the one after the chosen column.
    const std::vector<TPrimo> primo = {
        {1, 1, 0, false},
        {2, 1, 0, true},
        {3, 1, 0, false},
        {4, 1, 0, true},
        // Level 2: the first group follows the chosen value, the second is the other one.
        {2, 2, 3, true},
        {5, 2, 3, false},
        {2, 2, 4, false},
        {5, 2, 4, true},
    };
    for (const TPrimo &p : primo)
        EXPECT_EQ(TfrmBudget::erPrimoKolonne(p.Kol, p.Niveau, p.Detalje), p.Primo)
            << "column " << p.Kol << " level " << p.Niveau << " detail " << p.Detalje;
}

TEST_F(FBudgetTest, QuantitiesAndPricesShowDecimalsOnlyBelowAHundredAndCutThem)
{
    // The window is the parent of the grid and holds the layout, so its destructor removes both.
    // The column pointers are used only while it lives.
    QWidget vindue;
    auto *layout = new QVBoxLayout(&vindue);
    auto *grid = new TQ27TreeGrid(&vindue);
    layout->addWidget(grid);
    TObjectColumn *pris = TfrmBudget::tilfoejKolonne(grid, QStringLiteral("Budget"), QStringLiteral("Pris"), QString(),
        QStringLiteral("1"), QColor(), 125, TfrmBudget::LaasRoed, nullptr);
    TObjectColumn *beloeb = TfrmBudget::tilfoejKolonne(grid, QStringLiteral("-"), QString::fromUtf8("Beløb"), QString(),
        QString(), QColor(), 125, TfrmBudget::LaasGroen, nullptr);
    grid->Loaded();
    struct TCase
    {
        double Vaerdi;
        const char *Pris;
        const char *Beloeb;
    };
    // The price column keeps two decimals up to 99.99 and drops them beyond that without rounding:
    // 150.7 becomes "150", while the amount column rounds it to "151". The value -99.995 is
    // already outside the range although it is still above -100, so the price shows "-99".
    const std::vector<TCase> cases = {
        {99.99, "99,99", "100"},
        {-99.99, "-99,99", "-100"},
        // Within the range the column rounds; only outside it are the decimals cut.
        {12.349, "12,35", "12"},
        {150.7, "150", "151"},
        {100, "100", "100"},
        {-99.995, "-99", "-100"},
        {250000, "250.000", "250.000"},
    };
    for (const TCase &c : cases) {
        EXPECT_EQ(grid->FormatNumber(nullptr, c.Vaerdi, pris).toStdString(), c.Pris) << c.Vaerdi;
        EXPECT_EQ(grid->FormatNumber(nullptr, c.Vaerdi, beloeb).toStdString(), c.Beloeb) << c.Vaerdi;
    }
    EXPECT_EQ(grid->FormatNumber(nullptr, -1e125, beloeb), QString()) << "the empty value is a blank cell";
    // The padlocks: red by default, green for an annual-report column.
    EXPECT_TRUE(pris->ColLockOptions().IsLocked);
    EXPECT_EQ(pris->ColLockOptions().LockedImageListIdx, 0);
    EXPECT_TRUE(beloeb->ColLockOptions().IsLocked);
    EXPECT_EQ(beloeb->ColLockOptions().LockedImageListIdx, 1);
}

} // namespace FBudgetTest
