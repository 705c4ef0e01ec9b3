// The status overview, the picture state and the depreciation totals against the stand-in, as the demo
// consultant works on Østergård (property 10001, system number 5001): the overview lists the task's
// pictures with their states and counts, the filter boxes follow the areas' statuses and recount the
// notes and control totals, "G&å til opgørelsesbillede" drops the server's caches and hands back the
// chosen picture; the picture-state dialog shows who set each state and no time without a date; the
// depreciation totals add up the accounts of their flag.

#include <functional>
#include <memory>

#include <QCheckBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27CheckBox.h"
#include "controls/Q27Grid.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27ObjectControls.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/kontrol/businessclasses/KontrolFacadeCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/StatusBilledeTilstandStateCO.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelse/forms/afskrivning/FAfskrivningSummer.h"
#include "modules/opgoerelse/forms/billeder/FBilledTilstand.h"
#include "modules/opgoerelse/forms/status/FOpgoerelseStatusBillede.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "platform/Kalender.h"
#include "server/opgoerelse/forms/OpgoerelseBilledeFixture.h"

namespace StandinTest {
namespace FOpgoerelseStatusBilledeTest {

constexpr int kKreds = 4;

// The grid column that shows Egenskab; -1 when none does.
int Kolonne(const TQ27Grid *Grid, const char *Egenskab)
{
    // The match is on the bound property, not the heading or position, so a column that is moved
    // or renamed on screen does not break the tests. A grid column with no object column behind it
    // gives null and is passed over.
    for (int c = 0; c < Grid->ColCount(); ++c) {
        const TObjectColumn *kolonne = Grid->GetColumnByGridCol(c);
        if (kolonne && kolonne->PropertyName == QLatin1String(Egenskab))
            return c;
    }
    return -1;
}

// The row of a picture code in the overview's grid; -1 when it is not listed.
int Raekke(const TfrmOpgoerelseStatusBillede *Dialog, const QString &Kode)
{
    const TKOVObjectList *liste = Dialog->grid->GetObjectList();
    // The condition tests the list as well, so a grid that has no list yet answers -1 instead of
    // failing.
    for (int i = 0; liste && i < liste->Count(); ++i) {
        const auto *b = static_cast<const TStatusBilledeTilstandStateCO *>(liste->Items(i));
        // The grid translates the object to its row. The index i would not do, since the grid also
        // counts its fixed heading rows.
        if (b->billedUnderType() == Kode)
            return Dialog->grid->RowOfObject(b);
    }
    return -1;
}

QString Celle(const TfrmOpgoerelseStatusBillede *Dialog, const QString &Kode, const char *Egenskab)
{
    // Blanks are trimmed away, so a cell that shows nothing compares equal to an empty QString in
    // the tables of expected values.
    return Dialog->grid->Cells(Kolonne(Dialog->grid, Egenskab), Raekke(Dialog, Kode)).trimmed();
}

// Tests hand their steps to IOversigten, which runs them inside the open dialog. What they check
// comes from the grid and boxes, the picture code handed back, the database through Udfald, or the
// server's log.
class StatusBilledeTest : public OpgoerelseSkaermTest
{
protected:
    void SetUp() override
    {
        OpgoerelseSkaermTest::SetUp();
        // An ASSERT that fails in the base's SetUp returns from that function alone, so the
        // failure has to be asked for here before the task year is chosen on a half-built session.
        if (HasFatalFailure())
            return;
        VaelgOpgaveAar();
    }

    void TearDown() override
    {
        // Messages gathered during the test fail it, and their texts are printed. This is an
        // EXPECT because an ASSERT would return here and skip the base's clean-up.
        EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(u'\n').toStdString();
        OpgoerelseSkaermTest::TearDown();
    }

    int Svar() override { return KOVMessageBox::IDOK; }

    // Opens the overview of the year AarTilbage years back and runs Trin once its pictures are in; the
    // dialog closes with "L&uk" unless Trin closed it. Answers the picture handed back.
    QString IOversigten(
        const std::function<void(TfrmOpgoerelseStatusBillede *)> &Trin, int AarTilbage = 0, bool GaaTilTilladt = true)
    {
        // Shows that the steps really ran. Without it, a dialog that never opened would let a test
        // pass with none of its checks made.
        bool koert = false;
        QObject vaert;
        // The steps are registered before the show procedure is called, because that call comes
        // back after the dialog has closed. Registered later, they would find no dialog to work
        // on.
        VedDialog<TfrmOpgoerelseStatusBillede>(&vaert, [&](TfrmOpgoerelseStatusBillede *Dialog) {
            // The list may still be null while the pictures load, so it is tested before its
            // count. A timeout is recorded as a failure, but the steps still run and the dialog is
            // still closed.
            EXPECT_TRUE(VentPaa(
                [Dialog] { return Dialog->grid->GetObjectList() && Dialog->grid->GetObjectList()->Count() > 0; },
                5000));
            // Lets events queued by the arrival of the list be handled before the steps read the
            // grid and the boxes.
            QCoreApplication::processEvents();
            Trin(Dialog);
            // A failed ASSERT inside Trin leaves Trin alone, so control still comes here and the
            // dialog is closed below. The test then ends with its failure instead of hanging in an
            // open dialog.
            koert = true;
            if (Dialog->isVisible())
                Dialog->btnLuk->click();
        });
        TKOVDate fra;
        TKOVDate til;
        // Dates are whole numbers of the form yyyymmdd: 101 gives 1 January and 1231 gives 31
        // December, so the period is the full calendar year of the task.
        fra.SetAsInteger(DemoDato(AarTilbage, 101));
        til.SetAsInteger(DemoDato(AarTilbage, 1231));
        // Starts as a value that is no picture code, so that a procedure which leaves the argument
        // untouched is told apart from one that clears it. A test where no picture is chosen
        // expects the empty string, not this text.
        QString undertype = QStringLiteral("<ingen>");
        TfrmOpgoerelseStatusBillede::VisTilstandeOversigt(nullptr, fra, til, GaaTilTilladt, undertype);
        EXPECT_TRUE(koert);
        return undertype;
    }

    static void Klik(QCheckBox *Boks)
    {
        // Clicks near the left edge, on the box itself. A check box can be wider than its text,
        // and a click at its centre could then fall outside the part that reacts.
        QTest::mouseClick(Boks, Qt::LeftButton, {}, QPoint(4, Boks->height() / 2));
        QCoreApplication::processEvents();
        // The second round gives work that was queued while handling the first one a chance to run
        // before the caller reads the counts.
        QCoreApplication::processEvents();
    }

    qint64 Udfald(const char *Hvor) const
    {
        // Hvor is pasted in after AND, so it must be a complete SQL condition. The system number
        // is already fixed to Østergård's.
        return Count(std::string("SELECT COUNT(*) FROM kontrol_udfald WHERE system_nummer = 5001 AND ") + Hvor);
    }
};

TEST_F(StatusBilledeTest, TheOverviewListsTheTasksPicturesWithTheirStatesAndCounts)
{
    // The controls must run before the overview opens: their outcomes are the rows counted below,
    // and the same counts are then expected on screen.
    FSystem->kontrolFacade()->udforKontroller(QStringLiteral("FI"), kKreds, 5001);
    const qint64 fundne = Udfald("billed_kode = 'FI' AND json_extract(data, '$.kontrolstatus') = 'U'");
    // With no outcome on the bank picture, the later comparisons would hold as 0 equal to 0 and
    // prove nothing.
    ASSERT_GT(fundne, 0);
    // Outcomes with an empty picture code belong to no picture. They are expected in the task
    // selection's totals, not in a row of the grid.
    const qint64 stamdata = Udfald("billed_kode = '' AND json_extract(data, '$.kontrolstatus') = 'U'");
    const QStringList opgavens = FSystem->opgoerelseBillederFacade()->hentBruttoraekkefolgeForAktuelleOpgave();

    IOversigten([&](TfrmOpgoerelseStatusBillede *Dialog) {
        QStringList koder;
        const TKOVObjectList *liste = Dialog->grid->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i)
            koder.append(static_cast<const TStatusBilledeTilstandStateCO *>(liste->Items(i))->billedUnderType());
        // Comparing whole lists checks the order too, and catches a picture that is missing or
        // listed twice.
        EXPECT_EQ(koder, opgavens);

        const struct
        {
            const char *Kode;
            const char *Egenskab;
            QString Vist;
        } celler[] = {
            {"FI", "billedNavn", QStringLiteral("Bank og kasse")},
            {"FI", "tilstandMoms", QStringLiteral("Beregnet")},
            {"FI", "tilstandSkat", QStringLiteral("Tjekket")},
            {"FI", "tilstandDrift", QStringLiteral("Beregnet")},
            {"FI", "tilstandLikv", QString()},
            {"KK", "tilstandMoms", QString()},
            {"KK", "tilstandSkat", QStringLiteral("Beregnet")},
            {"VM", "tilstandDrift", QStringLiteral("Tjekket")},
            {"BS", "tilstandDrift", QString()},
            // The bank account's open common note and the grain sales' accepted one.
            {"FI", "baabneNotater", QStringLiteral("1")},
            {"FI", "baccepteredeNotater", QStringLiteral("0")},
            {"KK", "baabneNotater", QStringLiteral("0")},
            {"KK", "baccepteredeNotater", QStringLiteral("1")},
            {"FI", "accepteredeKontroller", QStringLiteral("0")},
            {"KK", "aabneKontroller", QStringLiteral("0")},
        };
        for (const auto &c : celler)
            EXPECT_EQ(Celle(Dialog, QString::fromLatin1(c.Kode), c.Egenskab), c.Vist) << c.Kode << " " << c.Egenskab;
        // Only the sum of errors and open controls is known from the database count, not the split
        // between the columns: 2 and 3 would pass for 5 outcomes. A cell without a number reads as
        // 0 and so shows up as a wrong sum.
        EXPECT_EQ(Celle(Dialog, QStringLiteral("FI"), "fejlKontroller").toInt()
                + Celle(Dialog, QStringLiteral("FI"), "aabneKontroller").toInt(),
            fundne);

        EXPECT_EQ(Dialog->edFaerdigTilstandMoms->text(), QString::fromUtf8("Åben"));
        EXPECT_EQ(Dialog->edFaerdigTilstandLikv->text(), QString());
        EXPECT_EQ(Dialog->edNotaterAabne->GetKOVValue(), 2);
        // This box is not the sum of the grid's column: the row KK shows one accepted note, yet 0
        // is expected here.
        EXPECT_EQ(Dialog->edNotaterAccepterede->GetKOVValue(), 0);
        // The total is compared with the outcomes of FI alone. Demo data that gives another
        // picture an open outcome can therefore upset this check without any change in the dialog.
        EXPECT_EQ(
            Dialog->edFaerdiggoerelseFejl->GetKOVValue() + Dialog->edFaerdiggoerelseAdvarsler->GetKOVValue(), fundne);
        EXPECT_EQ(Dialog->edOpgavevalgFejl->GetKOVValue() + Dialog->edOpgavevalgAdvarsler->GetKOVValue(), stamdata);
        // The year is left out so that the check holds whenever the test is run.
        EXPECT_TRUE(Dialog->edFraDato->text().startsWith(QStringLiteral("01-01-")));
        EXPECT_TRUE(Dialog->edTilDato->text().startsWith(QStringLiteral("31-12-")));
    });
}

TEST_F(StatusBilledeTest, TheFilterBoxesFollowTheAreasStatusesAndRecountWhenClicked)
{
    // Aktiv is whether the box can be clicked, Valgt whether it starts ticked. {true, false} is
    // thus an area that has a task but is not counted until the user ticks it.
    struct TBoks
    {
        bool Aktiv;
        bool Valgt;
    };
    const struct
    {
        const char *Navn;
        const char *Sql; // run before the case, on what the cases before it left
        int AarTilbage;
        TBoks Moms, Skat, Drift, Likv;
        const char *FiMoms; // the bank picture's VAT state
    } cases[] = {
        // Every open task is chosen at start; liquidity is no task of Østergård's.
        {"open tasks", "", 0, {true, true}, {true, true}, {true, true}, {false, false}, "Beregnet"},
        // A locked task stays in the filter, unchosen while others are open.
        {"VAT locked",
            "UPDATE opgoerelsesopgave SET tilstand_opgoerelse = 'L' WHERE system_nummer = 5001 AND omraade = 'Moms' "
            "AND dato_fra = %1 * 10000 + 101",
            0, {true, false}, {true, true}, {true, true}, {false, false}, "Låst"},
        // Last year's tasks are all locked: with none open, every task is chosen.
        {"last year", "", 1, {true, true}, {true, true}, {true, true}, {false, false}, "Låst"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // An empty statement is skipped. The year replaces %1 and SQL does the sum: in 2024, 2024
        // * 10000 + 101 gives 20240101, the first day of the task's period.
        if (*c.Sql)
            Execute(QString::fromLatin1(c.Sql).arg(Kalender::IDag().year()).toStdString());
        IOversigten(
            [&](TfrmOpgoerelseStatusBillede *Dialog) {
                const struct
                {
                    QCheckBox *Boks;
                    TBoks Ventet;
                } bokse[] = {{Dialog->cbMoms, c.Moms}, {Dialog->cbSkat, c.Skat}, {Dialog->cbDrift, c.Drift},
                    {Dialog->cbLikviditet, c.Likv}};
                for (const auto &b : bokse) {
                    EXPECT_EQ(b.Boks->isEnabled(), b.Ventet.Aktiv) << b.Boks->text().toStdString();
                    EXPECT_EQ(b.Boks->isChecked(), b.Ventet.Valgt) << b.Boks->text().toStdString();
                }
                EXPECT_EQ(Celle(Dialog, QStringLiteral("FI"), "tilstandMoms"), QString::fromUtf8(c.FiMoms));
            },
            c.AarTilbage);
    }

    // With no area counted the bank note counts for none; operating alone counts the common note again, and
    // each click fetches the control totals anew.
    IOversigten([&](TfrmOpgoerelseStatusBillede *Dialog) {
        // Only ticked boxes are clicked. VAT is still locked by the second case, so its box starts
        // unticked, and a click would add the area instead of taking it away.
        for (QCheckBox *boks : {Dialog->cbMoms, Dialog->cbSkat, Dialog->cbDrift})
            if (boks->isChecked())
                Klik(boks);
        EXPECT_EQ(Celle(Dialog, QStringLiteral("FI"), "baabneNotater"), QStringLiteral("0"));
        EXPECT_EQ(Dialog->edNotaterAabne->GetKOVValue(), 0);
        // Counted just before the click, so that the fetches made when the dialog opened and when
        // the boxes were cleared are left out.
        const qint64 foer = FServer->Log().count(QStringLiteral("listKontroludfaldSammentael"));
        Klik(Dialog->cbDrift);
        EXPECT_EQ(Celle(Dialog, QStringLiteral("FI"), "baabneNotater"), QStringLiteral("1"));
        EXPECT_EQ(Dialog->edNotaterAabne->GetKOVValue(), 2);
        const QString log = FServer->WaitForLog(
            [foer](const QString &L) { return L.count(QStringLiteral("listKontroludfaldSammentael")) > foer; });
        // The wait ends as soon as one new call is logged. The exact count then also catches a
        // click that has already fetched twice: from 4 calls, 5 is right and 6 fails.
        EXPECT_EQ(log.count(QStringLiteral("listKontroludfaldSammentael")), foer + 1);
    });
}

TEST_F(StatusBilledeTest, GoingToAPictureDropsTheServersCachesAndHandsBackItsCode)
{
    const QString valgt = IOversigten([&](TfrmOpgoerelseStatusBillede *Dialog) {
        ASSERT_TRUE(Dialog->btnGaaTil->isEnabled());
        // The cursor is moved to a named picture, so the code handed back must be that of the
        // current row and not a default.
        Dialog->grid->GotoCell(0, Raekke(Dialog, QStringLiteral("KK")));
        Dialog->btnGaaTil->click();
        EXPECT_FALSE(Dialog->isVisible());
        // The dialog ends as cancelled even though a picture was chosen. A caller must look at the
        // returned code, not at the dialog's result, to know whether to go on.
        EXPECT_EQ(Dialog->result(), Q27ModalResult::mrCancel);
    });
    EXPECT_EQ(valgt, QStringLiteral("KK"));
    EXPECT_EQ(FServer->WaitForLog([](const QString &L) { return L.contains(QStringLiteral("clearCache")); })
                  .count(QStringLiteral("StamoplysningerFacade.clearCache")),
        1);

    // Without a current row the caches go and the dialog stays.
    const QString ingen = IOversigten([&](TfrmOpgoerelseStatusBillede *Dialog) {
        Dialog->grid->RydListe();
        // Called by hand because the buttons otherwise follow the list first when the event loop
        // is idle.
        Dialog->UpdateControlStates();
        EXPECT_FALSE(Dialog->btnBilledtilstand->isEnabled());
        // Clicking a disabled button does nothing in Qt, so the second clearCache expected below
        // also shows that this button stays enabled without a row.
        Dialog->btnGaaTil->click();
        EXPECT_TRUE(Dialog->isVisible());
    });
    EXPECT_EQ(ingen, QString());
    // The log runs through the whole test, so the call from the first dialog is still in it and
    // the total is 2, not 1.
    EXPECT_EQ(FServer
                  ->WaitForLog(
                      [](const QString &L) { return L.count(QStringLiteral("StamoplysningerFacade.clearCache")) >= 2; })
                  .count(QStringLiteral("StamoplysningerFacade.clearCache")),
        2);

    // The last argument forbids going to a picture, and the button must then be disabled although
    // the list has rows.
    IOversigten([](TfrmOpgoerelseStatusBillede *Dialog) { EXPECT_FALSE(Dialog->btnGaaTil->isEnabled()); }, 0, false);
}

TEST_F(StatusBilledeTest, ThePictureStateShowsWhoSetEachStateAndNoTimeWithoutADate)
{
    // A state whose date was lost keeps its time on the server.
    const int aar = Kalender::IDag().year();
    // The values go in by position, so they must follow the table's column order. The period has
    // to be the one the overview opens, or the row belongs to another task. The last two values
    // are the date, 0, and the time, 120000.
    Execute(QStringLiteral("INSERT INTO opgoerelsesbillede_tilstand VALUES (5001, 'FI', %1, %2, 'Godkendt', 'Drift', "
                           "'KONS', 0, 120000)")
                .arg(aar * 10000 + 101)
                .arg(aar * 10000 + 1231)
                .toStdString());
    QString titel;
    QStringList raekker;
    IOversigten([&](TfrmOpgoerelseStatusBillede *Dialog) {
        // The picture-state dialog opens for the current row, so the cursor must be on the bank
        // picture, and the button states refreshed, before the click.
        Dialog->grid->GotoCell(0, Raekke(Dialog, QStringLiteral("FI")));
        Dialog->UpdateControlStates();
        ASSERT_TRUE(Dialog->btnBilledtilstand->isEnabled());
        // Registered before the button is clicked, because the click does not return until the
        // inner dialog has closed. The overview is the host here, as it is the window the dialog
        // opens on.
        VedDialog<TfrmBilledTilstand>(Dialog, [&](TfrmBilledTilstand *Tilstand) {
            EXPECT_TRUE(VentPaa(
                [Tilstand] { return Tilstand->grid->GetObjectList() && Tilstand->grid->GetObjectList()->Count() > 0; },
                5000));
            titel = Tilstand->windowTitle();
            TQ27Grid *grid = Tilstand->grid;
            for (int r = grid->FixedRows(); r < grid->RowCount(); ++r) {
                QStringList celler;
                // Each row becomes seven words in this order, with a dash for an empty cell.
                // Without the dash the words would move up, and initials under tax could pass for
                // initials under VAT.
                for (const char *egenskab :
                    {"tilstandNavn", "momsIni", "skatIni", "driftIni", "driftDato", "safeDriftKlok", "safeMomsKlok"})
                    celler.append(grid->Cells(Kolonne(grid, egenskab), r).trimmed().isEmpty()
                            ? QStringLiteral("-")
                            : grid->Cells(Kolonne(grid, egenskab), r).trimmed());
                raekker.append(celler.join(u' '));
            }
            Tilstand->btnLuk->click();
        });
        Dialog->btnBilledtilstand->click();
    });
    EXPECT_EQ(titel, QStringLiteral("Billedtilstand - Bank og kasse"));
    // The checks wait until both dialogs are closed, where a failed ASSERT ends the test itself.
    // Inside the steps it would leave the lambda alone, and the lines below would read past the
    // end of a short list.
    ASSERT_EQ(raekker.size(), 3) << raekker.join(u'\n').toStdString();
    EXPECT_TRUE(raekker[0].startsWith(QStringLiteral("Beregnet DEMO DEMO DEMO "))) << raekker[0].toStdString();
    // The last word is the VAT time. It must be filled in here, where VAT has been calculated; the
    // dates and times themselves vary and are not compared.
    EXPECT_FALSE(raekker[0].endsWith(QStringLiteral(" -"))) << raekker[0].toStdString();
    EXPECT_TRUE(raekker[1].startsWith(QStringLiteral("Tjekket - DEMO - - - -"))) << raekker[1].toStdString();
    // KONS set the state for operating, but its date is 0, so both the date and the time 120000
    // must show as dashes.
    EXPECT_EQ(raekker[2], QStringLiteral("Godkendt - - KONS - - -"));
}

// The dialogs are as wide as their columns: the last one, lines included, is in view without scrolling.
TEST_F(StatusBilledeTest, TheOverviewAndThePictureStateShowTheirLastColumnWhole)
{
    const auto sesHelt = [](TQ27Grid *Grid) {
        // The check serves two dialogs, and the trace tells which one failed.
        SCOPED_TRACE(Grid->window()->objectName().toStdString());
        const QRect sidste = Grid->CellRect(Grid->ColCount() - 1, 0);
        // A column scrolled out of view gives an empty rectangle, whose right edge would pass the
        // next check.
        EXPECT_FALSE(sidste.isEmpty());
        // The right edge is the column's last pixel and counts from 0: in a view 600 wide, 599
        // still fits and 600 is cut off.
        EXPECT_LT(sidste.right(), Grid->viewport()->width());
        EXPECT_FALSE(Grid->horizontalScrollBar()->isVisible());
    };
    IOversigten([&](TfrmOpgoerelseStatusBillede *Dialog) {
        sesHelt(Dialog->grid);
        Dialog->grid->GotoCell(0, Raekke(Dialog, QStringLiteral("FI")));
        Dialog->UpdateControlStates();
        VedDialog<TfrmBilledTilstand>(Dialog, [&](TfrmBilledTilstand *Tilstand) {
            EXPECT_TRUE(VentPaa(
                [Tilstand] { return Tilstand->grid->GetObjectList() && Tilstand->grid->GetObjectList()->Count() > 0; },
                5000));
            sesHelt(Tilstand->grid);
            Tilstand->btnLuk->click();
        });
        Dialog->btnBilledtilstand->click();
    });
}

TEST_F(StatusBilledeTest, TheDepreciationTotalsAddUpTheAccountsOfTheirPicture)
{
    struct TLinie
    {
        int Grund;
        double Beloeb;
    };
    // The server's mark of an empty amount counts as nothing.
    constexpr double tom = -1e125;
    // Each amount is different, so a wrong sum points to the account that was wrongly added or
    // left out. The accounts just outside the limits carry the large amounts: counting 4999 as
    // well would turn 123.75 into 2123.75.
    const TLinie billede[] = {{9000, 100}, {9500, 20}, {9600, 3}, {9900, 0.5}, {8999, 1000}, {9100, tom}};
    const TLinie posteringer[] = {{4947, 1000}, {4948, 100}, {4998, 20}, {4999, 2000}, {5050, 3}, {9541, 0.25},
        {9549, 0.5}, {9941, 4}, {9949, 5}, {9550, 3000}};
    // Builds a list that the caller must free. The flag decides which amount is filled in: the
    // period's depreciation for the picture's lines, or the adjusting entry's amount for the
    // entries.
    const auto liste = [](std::initializer_list<TLinie> Linier, bool Afskrivning) {
        auto *l = new TKOVObjectList();
        for (const TLinie &linie : Linier) {
            auto *o = CreateNew<TOpgoerelseStateCO>();
            o->SetkontoGrund(linie.Grund);
            if (Afskrivning)
                o->SetperiodensAfskrivning(linie.Beloeb);
            else
                o->SetefterposteringBelob(linie.Beloeb);
            l->Add(o);
        }
        return l;
    };
    // The elements are written out because an initializer list cannot be made from an array. A row
    // added to either table above must be added here too, or it is never tested.
    TKOVObjectList *linier = liste({billede[0], billede[1], billede[2], billede[3], billede[4], billede[5]}, true);
    TKOVObjectList *poster = liste({posteringer[0], posteringer[1], posteringer[2], posteringer[3], posteringer[4],
                                       posteringer[5], posteringer[6], posteringer[7], posteringer[8], posteringer[9]},
        false);
    // Both cases use the same two lists, so they may not be freed until the loop is over. The
    // guard does it when the test is left, by an exception too.
    const auto frigiv = qScopeGuard([&] {
        FreeAndNilObjectList(linier);
        FreeAndNilObjectList(poster);
    });
    const struct
    {
        // True sums 100 + 20 from the picture and 100 + 20 + 3 + 0.25 + 0.5 from the entries.
        // False sums 3 + 0.5 and 100 + 20 + 4 + 5, so 4948 to 4998 count in both.
        bool AosAss;
        double FraBilledet;
        double Periodens;
    } cases[] = {
        // 9000 and 9500; 4948 to 4998, 5050 and 9541 to 9549.
        {true, 120, 123.75},
        // 9600 and 9900; 4948 to 4998 and 9941 to 9949.
        {false, 3.5, 129},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.AosAss ? "AOS/ASS" : "other pictures");
        // No case expects -1, so a dialog that never opens fails the comparisons below.
        double fraBilledet = -1;
        double periodens = -1;
        QString titel;
        QObject vaert;
        VedDialog<TfrmAfskrivningSummer>(&vaert, [&](TfrmAfskrivningSummer *Dialog) {
            titel = Dialog->windowTitle();
            fraBilledet = Dialog->nedAfskrivningerFraBilledet->GetKOVValue();
            periodens = Dialog->nedPeriodensAfskrivninger->GetKOVValue();
            EXPECT_FALSE(Dialog->nedAfskrivningerFraBilledet->isEnabled());
            Dialog->btnLuk->click();
        });
        TfrmAfskrivningSummer::VisAfskrivningSummer(c.AosAss, linier, poster);
        EXPECT_EQ(titel, QStringLiteral("Afskrivninger summer"));
        EXPECT_DOUBLE_EQ(fraBilledet, c.FraBilledet);
        EXPECT_DOUBLE_EQ(periodens, c.Periodens);
    }
}

} // namespace FOpgoerelseStatusBilledeTest
} // namespace StandinTest
