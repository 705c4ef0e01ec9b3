// The operating-credit graph against the stand-in, as DEMO on 10001: the first show draws the budget
// column alone, month by month beside its credit limit, the value axis fixed to the server's range and the
// months' balances as the server computed them; a second column switches "Max træk" off; a column that
// begins in another month is refused with the server's text; the year and single modes draw their series.

#include <algorithm>
#include <memory>

#include <QCheckBox>
#include <QTest>

#include "client/budget/forms/BudgetTestEjer.h"
#include "controls/KOVChart.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27CheckBox.h"
#include "controls/Q27Panel.h"
#include "interfaces/budget/co/DriftskreditMaanedStateCO.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/DriftskreditStateCO.h"
#include "modules/budget/forms/BudgetModule.h"
#include "modules/budget/forms/FBudgetSuper.h"
#include "modules/budget/forms/frameBudgetKassekreditGraf.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/SystemKlasse.h"
#include "server/budget/forms/BudgetSkaermFixture.h"

namespace StandinTest {
namespace FrameBudgetKassekreditGrafTest {

// The set-up of 10001's budget screen in use.
const char *const kOpsaetning = "(SELECT id FROM budget_kolonne_opsaetning WHERE system_nummer = "
                                "(SELECT system_nummer FROM ejendom WHERE ejendoms_nummer = 10001) AND "
                                "kolonne_ops_type = 0 AND aktuel = 1)";

// Fixture shared by the tests below. SetUp builds the graph frame inside a shown owner window,
// each test then calls VisBudget or VisKontrol and clicks the frame's boxes, and what was drawn is
// read back from the chart, the grid and FBeskeder. The expected values come from a separate
// request to the server or from rows changed in the database, so a change to either must be made
// before the Vis call that is to show it.
class FrameBudgetKassekreditGrafTest : public BudgetSkaermTest
{
protected:
    void SetUp() override
    {
        BudgetSkaermTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the widgets would be built on a set-up that failed.
        if (HasFatalFailure())
            return;
        FEjer = std::make_unique<TBudgetTestEjer>();
        FGraf = new TfmBudgetKassekreditGraf(FEjer.get());
        // Adding the frame to the layout makes it a child of the owner's widget, which deletes it;
        // the fixture must not delete it itself.
        FEjer->layout()->addWidget(FGraf);
        FEjer->resize(1280, 800);
        // isVisible() is false for every child of a window that isn't shown, so the follow-up
        // test's checks for hidden boxes would pass without proving anything.
        FEjer->show();
    }

    void TearDown() override
    {
        // The window and the frame in it go first, while what the base fixture set up is still
        // there. FGraf dangles from here on.
        FEjer.reset();
        BudgetSkaermTest::TearDown();
    }

    // Column Nr of the set-up shows the same task as column 2.
    void KopierKolonne2(int Nr, const std::string &Overskrift) const
    {
        // This is an UPDATE, so the set-up must already have a row numbered Nr; otherwise nothing
        // changes. The task id is copied too, so both columns show one task and begin in the same
        // month.
        Execute(
            "UPDATE budget_kolonne SET (overskrift, opg_type, kol_type, alternativ_nr, sted_nr, fra_dato, til_dato, "
            "budget_opgave_id) = (SELECT '"
            + Overskrift
            + "', opg_type, kol_type, alternativ_nr, sted_nr, fra_dato, til_dato, budget_opgave_id FROM budget_kolonne "
              "WHERE kolonne_nr = 2 AND opsaetning_id = "
            + kOpsaetning + ") WHERE kolonne_nr = " + std::to_string(Nr) + " AND opsaetning_id = " + kOpsaetning);
    }

    // Column Nr shows a copy of column 2's task that begins in July.
    void TilfoejJuliKolonne(int Nr) const
    {
        // The dates are whole numbers of the form yyyymmdd, and the sums hold for a task that runs
        // January to December: 20240101 + 600 gives 20240701, and 20241231 + 10000 - 601 gives
        // 20250630.
        Execute("INSERT INTO budget_opgave (system_nummer, opg_type, alternativ_nr, sted_nr, fra_dato, til_dato) "
                "SELECT o.system_nummer, o.opg_type, o.alternativ_nr, o.sted_nr, o.fra_dato + 600, o.til_dato + "
                "10000 - 601 FROM budget_opgave o JOIN budget_kolonne k ON k.budget_opgave_id = o.id WHERE "
                "k.kolonne_nr = 2 AND k.opsaetning_id = "
            + std::string(kOpsaetning));
        // The copy also sets the task id to column 2's, so it has to come before the update that
        // points the column to the new task.
        KopierKolonne2(Nr, "Juli");
        // The highest id is taken to be the task inserted above, so no other task may be inserted
        // in between. Only the task id changes; the column row keeps the dates copied from column
        // 2.
        Execute("UPDATE budget_kolonne SET budget_opgave_id = (SELECT max(id) FROM budget_opgave) WHERE kolonne_nr = "
            + std::to_string(Nr) + " AND opsaetning_id = " + kOpsaetning);
    }

    // The stand-in's figures of the budget screen's column Nr.
    TDriftskreditStateCO *ServerKolonne(int Nr)
    {
        // Asks the facade anew instead of reading the frame's own objects, so a test compares the
        // drawing with figures that did not pass through the frame.
        TKOVObjectList *liste
            = FSystem->BudgetFacade()->listDriftskreditForAktiveOpgaver(FSystem->aktueltMedlem()->systemNummer());
        TDriftskreditStateCO *fundet = nullptr;
        for (int i = 0; i < liste->Count(); ++i) {
            auto *k = static_cast<TDriftskreditStateCO *>(liste->Objects(i));
            if (k->kolonneNr() == Nr) {
                // Takes a reference for the caller before the list is released below. The caller
                // gives it up with TKOVForretningsKlasse::Free; the result is null when no column
                // has the number.
                k->IncRefCount();
                fundet = k;
            }
        }
        FreeAndNilObjectList(liste);
        return fundet;
    }

    // A click on the box's indicator, as a user clicks it.
    static void Klik(QCheckBox *Boks) { QTest::mouseClick(Boks, Qt::LeftButton, {}, QPoint(8, Boks->height() / 2)); }

    QStringList SerieTitler() const
    {
        QStringList titler;
        for (int i = 0; i < FGraf->chartKassekredit->SerieAntal(); ++i)
            titler.append(FGraf->chartKassekredit->Serie(i)->Titel());
        return titler;
    }

    // Counts the objects behind the grid, not its lines, so the fixed heading rows aren't
    // included. A grid without a list counts as 0.
    int GridRaekker() const
    {
        const TKOVObjectList *l = FGraf->gMain->GetObjectList();
        return l ? l->Count() : 0;
    }

    std::unique_ptr<TBudgetTestEjer> FEjer;
    // Not owned here; valid from SetUp until FEjer is reset.
    TfmBudgetKassekreditGraf *FGraf = nullptr;
};

TEST_F(FrameBudgetKassekreditGrafTest, FirstShowDrawsTheBudgetColumnMonthByMonthAsTheServerComputedIt)
{
    FGraf->VisBudget();
    // Under a virtual display (QT_QPA_PLATFORM=xcb) the frame can be looked at.
    if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty()) {
        Vent();
        FEjer->grab().save(sti);
    }
    EXPECT_FALSE(FGraf->cbKolonne1->isEnabled()) << "the accounts column has no operating credit";
    EXPECT_TRUE(FGraf->cbKolonne2->isEnabled());
    EXPECT_TRUE(FGraf->cbKolonne2->isChecked());
    EXPECT_TRUE(FGraf->cbSammenlign->isChecked());
    EXPECT_FALSE(FGraf->cbAar->isChecked());
    EXPECT_TRUE(FGraf->cbMaxTraek->isEnabled());
    EXPECT_TRUE(FGraf->cbMaxTraek->isChecked());

    // The deleter gives back the reference from ServerKolonne even when an ASSERT below leaves the
    // test early.
    const std::unique_ptr<TDriftskreditStateCO, void (*)(TDriftskreditStateCO *)> server(
        ServerKolonne(2), [](TDriftskreditStateCO *K) { TKOVForretningsKlasse::Free(K); });
    ASSERT_TRUE(server);
    const TKOVObjectList *maaneder = server->maanedstalList();
    ASSERT_EQ(maaneder->Count(), 12);
    const auto *december = static_cast<TDriftskreditMaanedStateCO *>(maaneder->Objects(11));

    TKOVChart *chart = FGraf->chartKassekredit;
    // Fatal because the next lines index series 0 and 1 and rely on this order: the limit line
    // first, then the column's bars.
    ASSERT_EQ(SerieTitler(), QStringList({QString::fromUtf8("Max træk"), server->overskrift()}));
    const TKOVChartSerie *linie = chart->Serie(0);
    const TKOVChartSerie *soejler = chart->Serie(1);
    EXPECT_EQ(linie->Type(), TKOVChartSerieType::Linie);
    EXPECT_EQ(linie->PenBredde(), 2);
    EXPECT_EQ(soejler->Farve(), QColor(0x00, 0xFF, 0x00)) << "column 2 is lime";
    // Point 0 is the opening balance and point m is month m of the task, so December is point 12
    // here, while in the server's list of months it is index 11.
    ASSERT_EQ(soejler->Antal(), 13) << "the opening balance and twelve months";
    EXPECT_EQ(soejler->Punkt(0).Label, QStringLiteral("Primo"));
    EXPECT_DOUBLE_EQ(soejler->Punkt(0).Vaerdi, server->primoSaldo());
    EXPECT_EQ(soejler->Punkt(12).Label, QStringLiteral("Dec"));
    EXPECT_DOUBLE_EQ(soejler->Punkt(12).Vaerdi, december->saldo());
    // The line has an empty point at the opening balance, which keeps its months on the same
    // indexes as those of the bars.
    EXPECT_TRUE(linie->Punkt(0).Tom) << "the line begins at the first month";
    EXPECT_DOUBLE_EQ(linie->Punkt(12).Vaerdi, december->maxTraek());
    EXPECT_FALSE(soejler->MaerkerVist());
    EXPECT_FALSE(chart->VaerdiAkseAutomatisk());
    EXPECT_DOUBLE_EQ(chart->VaerdiAkseMin(), server->yMin());
    EXPECT_DOUBLE_EQ(chart->VaerdiAkseMax(), server->yMax());
    EXPECT_EQ(chart->VaerdiAkseTitel(), QStringLiteral("1.000 kr."));

    // The grid: the limit row, then the column; December the last month column, whole thousands.
    TQ27BudgetGrid *g = FGraf->gMain;
    ASSERT_EQ(GridRaekker(), 2);
    const int dec = g->ColCount() - 1;
    EXPECT_EQ(g->Cells(dec, 0), QStringLiteral("Dec"));
    // Cells takes the column first, then the row. The first row after the fixed ones is the limit,
    // and the next is the budget column.
    const int raekke = g->FixedRows() + 1;
    EXPECT_EQ(g->Cells(1, raekke), server->overskrift());
    // The grid writes dots between thousands, so "1.250" has to become 1250 before it can be read
    // as a number. The server's balance is rounded to match the grid's whole figures.
    EXPECT_EQ(g->Cells(dec, raekke).remove(QLatin1Char('.')).toLongLong(), qRound64(december->saldo()));
    EXPECT_EQ(g->Cells(1, g->FixedRows()), QString::fromUtf8("Max træk"));
    EXPECT_EQ(g->Cells(dec, g->FixedRows()).remove(QLatin1Char('.')).toLongLong(), qRound64(december->maxTraek()));
    EXPECT_EQ(g->ColCount(), 15) << "month mode hides the four draw columns";
}

TEST_F(FrameBudgetKassekreditGrafTest, EachMonthCarriesTheBalanceOnSoDecemberIsTheOpeningPlusTheYearsNet)
{
    FGraf->VisBudget();
    TQ27BudgetGrid *g = FGraf->gMain;
    const int raekke = g->FixedRows() + 1;
    // The twelve months are the last columns: with 15 columns January is column 3 and December is
    // 3 + 12 - 1 = 14.
    const int jan = g->ColCount() - 12;
    // Reads the grid at the moment of the call, so the same lambda gives the old figures before
    // the second VisBudget and the new ones after it. Row and first month are fixed here, so the
    // layout must stay the same between the two.
    const auto maaned
        = [g, raekke, jan](int M) { return g->Cells(jan + M - 1, raekke).remove(QLatin1Char('.')).toLongLong(); };
    const qint64 maj = maaned(5);
    const qint64 juni = maaned(6);
    const qint64 december = maaned(12);

    // 250.000 kr. more on 2110 00 in June of column 2's task (January to December).
    const qint64 opgave = Count("SELECT budget_opgave_id FROM budget_kolonne WHERE kolonne_nr = 2 AND opsaetning_id = "
        + std::string(kOpsaetning));
    const qint64 fra = Count("SELECT fra_dato FROM budget_opgave WHERE id = " + std::to_string(opgave));
    // The month is the middle pair of digits: 20240101 / 100 % 100 = 1. The insert below adds 5 to
    // the year and month, which gives June only when the task begins in January.
    ASSERT_EQ(fra / 100 % 100, 1) << "the task begins in January";
    // The amount is in øre: 25000000 is 250.000 kr., shown as 250 in a grid of whole thousands. If
    // the account already has a figure for June, the amount is added to it, so the expected
    // difference is the same either way.
    Execute("INSERT INTO budget_tal (opgave_id, konto, del, maaned, beloeb_oere) VALUES (" + std::to_string(opgave)
        + ", 211000, 0, " + std::to_string(fra / 100 + 5)
        + ", 25000000) ON CONFLICT (opgave_id, konto, del, maaned) DO UPDATE SET beloeb_oere = beloeb_oere + "
          "25000000");

    // The figures are fetched again here; the grid still showed the old balances until this call.
    FGraf->VisBudget();
    EXPECT_EQ(maaned(5), maj) << "the months before stay";
    EXPECT_EQ(maaned(6), juni + 250);
    EXPECT_EQ(maaned(12), december + 250) << "the balance carries on to December";
    // This is the frame's own object, so unlike the result of ServerKolonne it isn't released
    // here.
    const TDriftskreditStateCO *kolonne = FGraf->Kolonne(2);
    ASSERT_NE(kolonne, nullptr);
    const auto *dec = static_cast<TDriftskreditMaanedStateCO *>(kolonne->maanedstalList()->Objects(11));
    EXPECT_EQ(dec->maaned(), 12);
    EXPECT_EQ(qRound64(dec->saldo()), maaned(12));
}

TEST_F(FrameBudgetKassekreditGrafTest, ASecondColumnSwitchesTheLimitOffAndOneOfAnotherFirstMonthIsRefused)
{
    // Both columns must be in the database before VisBudget, which decides from them which boxes
    // are enabled.
    KopierKolonne2(3, "Kopi");
    TilfoejJuliKolonne(4);
    FGraf->VisBudget();
    ASSERT_TRUE(FGraf->cbKolonne3->isEnabled());
    ASSERT_TRUE(FGraf->cbKolonne4->isEnabled());
    EXPECT_FALSE(FGraf->cbKolonne3->isChecked()) << "only column 2 on the first show";

    Klik(FGraf->cbKolonne3);
    EXPECT_TRUE(FGraf->cbKolonne3->isChecked());
    EXPECT_FALSE(FGraf->cbMaxTraek->isChecked());
    EXPECT_FALSE(FGraf->cbMaxTraek->isEnabled());
    // With one column there were also two series, the limit and the column, so the count alone
    // doesn't tell the cases apart; the unchecked limit box above does.
    EXPECT_EQ(SerieTitler().size(), 2) << "two columns, no line";
    EXPECT_TRUE(FGraf->chartKassekredit->VaerdiAkseAutomatisk());
    EXPECT_EQ(GridRaekker(), 3);

    // July's column cannot join columns that begin in January.
    const QStringList foer = SerieTitler();
    Klik(FGraf->cbKolonne4);
    EXPECT_FALSE(FGraf->cbKolonne4->isChecked());
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_TRUE(FBeskeder.first().contains(QString::fromUtf8("begynder i forskellige måneder")))
        << FBeskeder.first().toStdString();
    EXPECT_EQ(SerieTitler(), foer) << "nothing drawn again";

    Klik(FGraf->cbKolonne3);
    EXPECT_TRUE(FGraf->cbMaxTraek->isEnabled());
    EXPECT_FALSE(FGraf->cbMaxTraek->isChecked()) << "enabled again, still unchecked";

    // Alone, July's column may be drawn.
    Klik(FGraf->cbKolonne2);
    Klik(FGraf->cbKolonne4);
    EXPECT_TRUE(FGraf->cbKolonne4->isChecked());
    ASSERT_EQ(FGraf->chartKassekredit->SerieAntal(), 1);
    EXPECT_EQ(FGraf->chartKassekredit->Serie(0)->Punkt(1).Label, QStringLiteral("Jul"));
    EXPECT_EQ(FGraf->gMain->Cells(3, 0), QStringLiteral("Jul")) << "the first month column";
    // Still the one message from the refusal, so drawing July's column alone raised no new one.
    EXPECT_EQ(FBeskeder.size(), 1);
}

TEST_F(FrameBudgetKassekreditGrafTest, TheYearAndSingleModesDrawTheirSeries)
{
    FGraf->VisBudget();
    const QString kolonne = FGraf->Kolonne(2)->overskrift();
    struct TTilfaelde
    {
        bool Aar;
        bool Sammenlign;
        QStringList Titler;
        int Punkter; // of the first bar series
        int GridKolonner;
    };
    const QString maxTraek = QString::fromUtf8("Max træk");
    // The cases run in this order on one frame, each starting from the boxes as the last one left
    // them. From the first show, case one clicks only the year box, case two only the comparison
    // box, and so on.
    const TTilfaelde tilfaelde[] = {
        {true, true, {kolonne}, 3, 19},
        {true, false, {QStringLiteral("Gennemsnit"), QString::fromUtf8("Største træk"), QStringLiteral("Mindste træk")},
            5, 19},
        {false, false,
            {QStringLiteral("Primo"), QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                QStringLiteral("Apr"), QStringLiteral("Maj"), QStringLiteral("Jun"), QStringLiteral("Jul"),
                QStringLiteral("Aug"), QStringLiteral("Sep"), QStringLiteral("Okt"), QStringLiteral("Nov"),
                QStringLiteral("Dec"), maxTraek},
            5, 15},
        {false, true, {maxTraek, kolonne}, 13, 15},
    };
    for (const TTilfaelde &t : tilfaelde) {
        if (FGraf->cbAar->isChecked() != t.Aar)
            Klik(FGraf->cbAar);
        if (FGraf->cbSammenlign->isChecked() != t.Sammenlign)
            Klik(FGraf->cbSammenlign);
        // Year mode leaves the limit box disabled, and month mode may find it enabled but
        // unchecked. It is clicked only then, as a click on a checked box would turn the limit
        // off.
        if (!t.Aar && FGraf->cbMaxTraek->isEnabled() && !FGraf->cbMaxTraek->isChecked())
            Klik(FGraf->cbMaxTraek);
        SCOPED_TRACE(testing::Message() << "aar " << t.Aar << " sammenlign " << t.Sammenlign);
        EXPECT_EQ(SerieTitler(), t.Titler);
        EXPECT_EQ(FGraf->cbMaxTraek->isEnabled(), !t.Aar);
        // The limit line comes first when columns are compared but last in the single month mode,
        // so the first bar series has to be searched for.
        int foersteSoejle = 0;
        while (foersteSoejle < FGraf->chartKassekredit->SerieAntal()
            && FGraf->chartKassekredit->Serie(foersteSoejle)->Type() != TKOVChartSerieType::Soejle)
            ++foersteSoejle;
        // Stops before Serie() is called with an index past the end when no bar series was drawn.
        ASSERT_LT(foersteSoejle, FGraf->chartKassekredit->SerieAntal());
        const TKOVChartSerie *s = FGraf->chartKassekredit->Serie(foersteSoejle);
        EXPECT_EQ(s->Antal(), t.Punkter);
        EXPECT_EQ(FGraf->gMain->ColCount(), t.GridKolonner);
        EXPECT_EQ(GridRaekker(), t.Aar ? 1 : 2);
        if (t.Aar && !t.Sammenlign) {
            EXPECT_EQ(s->SoejleBredde(), 45);
            EXPECT_EQ(s->Punkt(1).Label, kolonne);
            EXPECT_EQ(s->PunktetsFarve(0), QColor(0x80, 0x80, 0x80)) << "column 1 is unchecked: a grey placeholder";
            // Year mode shows the four draw columns that month mode hides, so the months begin at
            // column 3 + 4 = 7. The heading takes two rows here, with the month in the second.
            EXPECT_EQ(FGraf->gMain->Cells(7, 0), QStringLiteral("Saldo"));
            EXPECT_EQ(FGraf->gMain->Cells(7, 1), QStringLiteral("Jan"));
        }
        if (t.Aar && t.Sammenlign) {
            EXPECT_EQ(s->Punkt(0).Label, QStringLiteral("Gennemsnit"));
        }
    }
}

TEST_F(FrameBudgetKassekreditGrafTest, TheFollowUpDrawsItsTaskWithTheChoicesFixedAndHidden)
{
    FGraf->VisBudget();
    FGraf->VisKontrol(nullptr);
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (QCheckBox *boks : {static_cast<QCheckBox *>(FGraf->cbSammenlign), static_cast<QCheckBox *>(FGraf->cbMaxTraek),
             static_cast<QCheckBox *>(FGraf->cbAar), static_cast<QCheckBox *>(FGraf->cbKolonne1),
             static_cast<QCheckBox *>(FGraf->cbKolonne5)})
        EXPECT_FALSE(boks->isVisible()) << boks->objectName().toStdString();
    ASSERT_NE(FGraf->Kolonne(1), nullptr) << "the follow-up task";
    EXPECT_EQ(FGraf->Kolonne(2), nullptr) << "the budget's columns are gone";
    EXPECT_TRUE(FGraf->cbMaxTraek->isChecked()) << "the limit stays with one column";

    const TDriftskreditStateCO *k = FGraf->Kolonne(1);
    EXPECT_EQ(SerieTitler(), QStringList({QString::fromUtf8("Max træk"), k->overskrift()}));
    EXPECT_FALSE(FGraf->chartKassekredit->VaerdiAkseAutomatisk());
    // The follow-up's axis takes in zero: a lowest value of 50 gives a minimum of 0, while -300
    // stays -300. The maximum is handled the same way from the other side.
    EXPECT_DOUBLE_EQ(FGraf->chartKassekredit->VaerdiAkseMin(), std::min(0.0, k->yMin()));
    EXPECT_DOUBLE_EQ(FGraf->chartKassekredit->VaerdiAkseMax(), std::max(0.0, k->yMax()));
    EXPECT_EQ(GridRaekker(), 2);
    EXPECT_EQ(FGraf->gMain->ColCount(), 14) << "no number column in the follow-up";
    EXPECT_EQ(FGraf->panGrid->height(), 145);
}

} // namespace FrameBudgetKassekreditGrafTest
} // namespace StandinTest
