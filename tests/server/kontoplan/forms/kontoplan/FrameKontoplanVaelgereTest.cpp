// The code pickers of the chart-of-accounts frame against the stand-in on Østergård (10001) as DEMO: a
// production branch, VAT rate or place taken in its picker lands in the account's cell and is saved when
// the row is left; the pickers refuse to hand over into a deleted account or without the update right;
// the payment types open for viewing only; "Vis ovenliggende" shows the district's or the national value.

#include <functional>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "controls/Q27Grid.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27SpeedButton.h"
#include "controls/Q27VisOvenliggendeNiveau.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVPersistentForretningsKlasse.h"
#include "kovtools/KOVStdCtrls.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/forms/dimensioner/FBetalingsArter.h"
#include "modules/kontoplan/forms/dimensioner/FSteder.h"
#include "modules/kontoplan/forms/dimensioner/frameSteder.h"
#include "modules/kontoplan/forms/kontoplan/FrameKontoplan.h"
#include "modules/kontoplanovrige/businessclasses/StederStateCO.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"
#include "server/kontoplan/forms/kontoplan/KontoplanFrameFixture.h"

namespace StandinTest {
namespace FrameKontoplanVaelgereTest {

// Opens each picker from a chosen account, acts inside it while it runs modally, and compares the
// account object, the grid cell and the database afterwards. A table describes the three pickers
// that hand a value over, so the same steps serve for the transfer and for its refusal. IPicker is
// the frame around them: it prepares the handler, opens the dialog and makes sure that it closes
// again. The last test opens no picker but plants texts at the national level and reads the hint
// that shows the value from above.
class FrameKontoplanVaelgereTest : public KontoplanVaertTest
{
protected:
    void SetUp() override
    {
        KontoplanVaertTest::SetUp();
        if (HasFatalFailure())
            return;
        // Questions are answered with yes at once; a real message box would wait for a user and
        // stop the test.
        SetMessageBoxHook([](const TKOVMessageBoxRequest &) { return KOVMessageBox::IDYES; });
        FFrame->Initialiser();
        ASSERT_TRUE(VentPaaLoad());
        QApplication::setActiveWindow(FVindue.get());
    }

    // A failed wait leaves only this helper, so callers that must not go on ask HasFatalFailure
    // afterwards.
    void Niveau(TQ27RadioButton *Knap)
    {
        QTest::mouseClick(Knap, Qt::LeftButton);
        ASSERT_TRUE(VentPaaLoad());
    }

    // Runs Aabn, which opens a picker; Trin runs in the picker once its grid holds lines, and a picker
    // Trin leaves open is closed.
    static void IPicker(const std::function<void()> &Aabn, const char *Grid, const std::function<void(QDialog *)> &Trin)
    {
        bool aabnet = false;
        TModalDialogVenter<QDialog> venter;
        // Set up before Aabn is called, because a modal dialog keeps that call from returning:
        // everything in this block runs while Aabn is still under way.
        venter.Ved([&](QDialog *Dialog) {
            aabnet = true;
            auto *grid = Dialog->findChild<TQ27Grid *>(QString::fromLatin1(Grid));
            EXPECT_NE(grid, nullptr) << Grid;
            if (grid) {
                // The lines may arrive after the dialog is shown, and both the choice of a line
                // and the state of the transfer button depend on them.
                EXPECT_TRUE(VentTil([grid] { return grid->GetObjectList()->Count() > 0; })) << Grid;
            }
            QTest::qWait(50);
            Trin(Dialog);
            // A transfer closes the dialog itself. When Trin only looked, or stopped at a failed
            // check, the dialog is closed here, or Aabn would never return.
            if (Dialog->isVisible())
                Dialog->reject();
        });
        Aabn();
        // Without this a picker that did not open would pass unnoticed, since none of the checks
        // in Trin would have run.
        EXPECT_TRUE(aabnet) << "the picker with " << Grid << " opened";
    }

    // Null when the dialog has no button of that name; the pickers do not all use the same one.
    static QPushButton *Overfoer(QDialog *Dialog, const char *Navn)
    {
        return Dialog->findChild<QPushButton *>(QString::fromLatin1(Navn));
    }
};

// A code picker: how the frame opens it, its grid and transfer button, the line's property whose value
// (its first character for the VAT shortcut) the account takes, and where the stand-in stores it.
struct TVaelgerTilfaelde
{
    const char *Navn;
    // Takes the frame as an argument because the table is built before any test, and so any frame,
    // exists.
    std::function<void(TFmKontoplan *)> Aabn;
    const char *Grid;
    const char *Knap;
    const char *LinieEgenskab;
    // The account's property, which is also the name the grid finds the column by.
    const char *Egenskab;
    // The key in the stored JSON, where case matters: the VAT code is kodeMomsIU on the account
    // but kodeMomsiu in the database.
    const char *Noegle;
};

// The three entries also cover three ways in: a key in the grid, a menu item and a button.
const TVaelgerTilfaelde kVaelgere[] = {
    {"Prod.gren by F4, in the cell being typed where it may be edited",
        [](TFmKontoplan *F) {
            TQ27Grid *grid = F->grKonti;
            grid->setFocus();
            grid->GaaTilKolonne(QStringLiteral("kodeProduktionsgren"));
            // The same entry is used on accounts that may not be changed. There the typing is
            // skipped and F4 is pressed on the cell as it stands.
            if (grid->CanEditCell(grid->Col(), grid->Row())) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
                EXPECT_TRUE(grid->CellModified());
            }
            // After typing, the cell's editor may have the focus, and F4 must reach it there; the
            // grid is the fallback when nothing has the focus.
            QWidget *fokus = QApplication::focusWidget();
            QTest::keyClick(fokus ? fokus : grid, Qt::Key_F4);
        },
        "grProduktionsgrene", "btnOverfoer", "produktionsGrensNummer", "kodeProduktionsgren", "kodeProduktionsgren"},
    {"&Moms...", [](TFmKontoplan *F) { F->mniMoms->trigger(); }, "grMoms", "pbOverfoer", "forvalg", "kodeMomsIU",
        "kodeMomsiu"},
    {"Steder", [](TFmKontoplan *F) { QTest::mouseClick(F->sbSteder, Qt::LeftButton); }, "grSteder", "pbOverfoer",
        "kodeSted", "kodeSted", "kodeSted"},
};

TEST_F(FrameKontoplanVaelgereTest, AValueTakenInAPickerIsInTheCellAndSavedWhenTheRowIsLeft)
{
    for (const TVaelgerTilfaelde &t : kVaelgere) {
        SCOPED_TRACE(t.Navn);
        TKontoStateCO *konto = Vaelg(311000);
        ASSERT_NE(konto, nullptr);
        const QString egenskab = QString::fromLatin1(t.Egenskab);
        // Kept so that a different value can be picked; with the same one the checks below would
        // hold even if nothing was handed over.
        const QString foer = konto->GetPropertyByName(egenskab).toString();
        QString valgt;
        IPicker([&] { t.Aabn(FFrame); }, t.Grid,
            [&](QDialog *Dialog) {
                QPushButton *knap = Overfoer(Dialog, t.Knap);
                ASSERT_NE(knap, nullptr);
                EXPECT_TRUE(knap->isEnabled());
                auto *grid = Dialog->findChild<TQ27Grid *>(QString::fromLatin1(t.Grid));
                const TKOVObjectList *linier = grid->GetObjectList();
                // Stops at the first line that fits, as valgt is then no longer empty.
                for (int i = 0; i < linier->Count() && valgt.isEmpty(); ++i) {
                    auto *linie = static_cast<TKOVPersistentForretningsKlasse *>(linier->Items(i));
                    // left(1) cuts the VAT shortcut to its first character, while left(-1) returns
                    // the whole text for the other pickers.
                    QString vaerdi = linie->GetPropertyByName(QString::fromLatin1(t.LinieEgenskab))
                                         .toString()
                                         .left(egenskab == QLatin1String("kodeMomsIU") ? 1 : -1);
                    // The line must be stored and have a value that is neither empty nor "0" nor
                    // the account's present one.
                    if (linie->Stored() && !vaerdi.isEmpty() && vaerdi != QLatin1String("0") && vaerdi != foer) {
                        grid->setFocus();
                        grid->GotoCell(grid->Col(), grid->FixedRows() + i);
                        valgt = vaerdi;
                    }
                }
                ASSERT_FALSE(valgt.isEmpty()) << "a line with another value than the account's";
                QTest::mouseClick(knap, Qt::LeftButton);
            });
        // The check inside the dialog leaves only the lambda, so it is repeated here to end the
        // test itself.
        ASSERT_FALSE(valgt.isEmpty());
        TQ27Grid *grid = FFrame->grKonti;
        // The value is in the account object already, although the row has not been left and
        // nothing is stored.
        EXPECT_EQ(konto->GetPropertyByName(egenskab).toString(), valgt);
        EXPECT_EQ(grid->GetCurrentColumn()->PropertyName, egenskab) << "the grid moved to the column";
        EXPECT_EQ(grid->GetKolonneTekst(egenskab).trimmed(), valgt);
        EXPECT_TRUE(grid->IsRowModified());
        grid->setFocus();
        // Leaving the row is what stores it, and the wait covers any read the move sets off.
        QTest::keyClick(grid, Qt::Key_Down);
        ASSERT_TRUE(VentPaaLoad());
        EXPECT_FALSE(FFrame->errPanel->HarFejl());
        // Only the JSON key is put into the text of the statement; the value is bound as ?1. The
        // cast makes a code stored as a number comparable with the bound text, which SQLite would
        // otherwise treat as unequal.
        EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM konto_niveau WHERE konto_nummer = 311000 "
                                       "AND system_nummer >= 0 AND CAST(json_extract(medlemmer, '$.%1') AS TEXT) = ?1")
                            .arg(QLatin1String(t.Noegle))
                            .toStdString(),
                      valgt),
            1);
    }

    // The payment types open for viewing: nothing is taken over.
    ASSERT_TRUE(FFrame->mniBetalingsarter->isEnabled());
    bool aabnet = false;
    TModalDialogVenter<TfrmBetalingsarter> venter;
    venter.Ved([&aabnet](TfrmBetalingsarter *Dialog) {
        aabnet = true;
        // The account may be edited here, so the closed button comes from the picker and not from
        // a missing right.
        EXPECT_FALSE(Dialog->pbOverfoer->isEnabled());
        Dialog->reject();
    });
    FFrame->mniBetalingsarter->trigger();
    EXPECT_TRUE(aabnet);
}

TEST_F(FrameKontoplanVaelgereTest, APlaceTakenAfterPlacesWereDeletedIsSavedBeforeTheFrameReloads)
{
    TKontoStateCO *konto = Vaelg(311000);
    ASSERT_NE(konto, nullptr);
    const int foer = konto->kodeSted();
    // A higher count at the end shows that the accounts were read again after the deletion.
    const int kald = ListKontiKald();
    int valgt = 0;
    IPicker([this] { QTest::mouseClick(FFrame->sbSteder, Qt::LeftButton); }, "grSteder",
        [&](QDialog *Dialog) {
            auto *steder = qobject_cast<TfrmSteder *>(Dialog);
            ASSERT_NE(steder, nullptr);
            TfmSteder *f = steder->fmSteder;
            TQ27Grid *g = f->grSteder;
            // Gives the index of the first place that fits, or -1. The lookup is made anew after
            // the deletion, because the rows may have moved.
            const auto raekke = [g](const std::function<bool(TStederStateCO *)> &Passer) {
                for (int i = 0; i < g->GetObjectList()->Count(); ++i) {
                    if (Passer(static_cast<TStederStateCO *>(g->GetObjectList()->Items(i))))
                        return i;
                }
                return -1;
            };
            // The property's own place 3 goes.
            const int egen = raekke([](TStederStateCO *S) { return S->kodeSted() == 3; });
            ASSERT_GE(egen, 0);
            g->setFocus();
            g->GotoCell(g->Col(), g->FixedRows() + egen);
            // Brings the menu up to date with the row just chosen; its state is checked and used
            // right after.
            f->OpdaterKontroller();
            ASSERT_TRUE(f->mniSletsted->isEnabled());
            f->mniSletsted->trigger();
            QTest::qWait(50);
            // The place to take must be stored, have a number above 0, and be neither the deleted
            // place 3 nor the one the account already has.
            const int anden = raekke([foer](TStederStateCO *S) {
                return S->Stored() && S->kodeSted() > 0 && S->kodeSted() != 3 && S->kodeSted() != foer;
            });
            ASSERT_GE(anden, 0);
            g->GotoCell(g->Col(), g->FixedRows() + anden);
            // Read before the click on the transfer button, which closes the dialog the line
            // belongs to.
            valgt = static_cast<TStederStateCO *>(g->GetObjectList()->Items(anden))->kodeSted();
            QTest::mouseClick(steder->pbOverfoer, Qt::LeftButton);
        });
    ASSERT_GT(valgt, 0);
    ASSERT_TRUE(VentPaaLoad());
    EXPECT_GT(ListKontiKald(), kald) << "the frame reloaded";
    EXPECT_FALSE(FFrame->errPanel->HarFejl());
    // The frame reads its accounts again after places were deleted. Had the new place not been
    // stored before that, the reload would have brought back the old value and the count would be
    // 0.
    EXPECT_EQ(
        Count(QStringLiteral("SELECT count(*) FROM konto_niveau WHERE konto_nummer = 311000 AND system_nummer >= 0 "
                             "AND json_extract(medlemmer, '$.kodeSted') = %1")
                  .arg(valgt)
                  .toStdString()),
        1);
}

TEST_F(FrameKontoplanVaelgereTest, ThePickersHandNothingOverIntoADeletedAccountOrWithoutTheUpdateRight)
{
    struct TTilfaelde
    {
        const char *Navn;
        // Leaves the account current, as the loop below takes it from the frame and not from here.
        std::function<void()> Forbered;
    };
    // The first case marks only the loaded object as deleted. The second changes the level, which
    // loads the rows anew, and so has to choose the account again.
    const TTilfaelde tilfaelde[] = {
        {"deleted", [this] { Vaelg(311000)->SetkodeSlettet(QLatin1Char('S')); }},
        {"no update right",
            [this] {
                Niveau(FFrame->rbKreds);
                FSystem->SetaktuelBrugertype(20);
                Vaelg(311000);
            }},
    };
    for (const TTilfaelde &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        t.Forbered();
        ASSERT_FALSE(HasFatalFailure());
        // Fetched after the preparation, since a pointer from before a change of level could
        // belong to rows that are gone.
        TKontoStateCO *konto = FFrame->AktuelKonto();
        ASSERT_NE(konto, nullptr);
        for (const TVaelgerTilfaelde &v : kVaelgere) {
            SCOPED_TRACE(v.Navn);
            const QVariant foer = konto->GetPropertyByName(QString::fromLatin1(v.Egenskab));
            IPicker([&] { v.Aabn(FFrame); }, v.Grid,
                [&](QDialog *Dialog) {
                    QPushButton *knap = Overfoer(Dialog, v.Knap);
                    ASSERT_NE(knap, nullptr);
                    // The picker opens and shows its lines as usual; only the transfer is closed.
                    // IPicker then closes the dialog.
                    EXPECT_FALSE(knap->isEnabled());
                });
            EXPECT_EQ(konto->GetPropertyByName(QString::fromLatin1(v.Egenskab)), foer);
            // Looking into a picker must leave no trace, or the next move in the grid would try to
            // store the row.
            EXPECT_FALSE(FFrame->grKonti->IsRowModified());
        }
    }
}

TEST_F(FrameKontoplanVaelgereTest, VisOvenliggendeShowsTheValueOfTheLevelAbove)
{
    // The national texts of 1110 00 and 1210 00, and a national 1234 00 under the property's own
    // 1234 56, which neither the district nor the nation has.
    Execute("UPDATE konto_niveau SET medlemmer = json_set(medlemmer, '$.tekstKontoplan', 'Landets slagtesvin') "
            "WHERE konto_nummer = 111000 AND kreds_nr = -1");
    // Each national text is one of its own, so the text in the hint tells which level and account
    // it was taken from.
    Execute("UPDATE konto_niveau SET medlemmer = json_set(medlemmer, '$.tekstKontoplan', 'Landets mælk') "
            "WHERE konto_nummer = 121000 AND kreds_nr = -1");
    // Copies the national row of 7110 00 under the new number with another text, so all other
    // members are valid; a row already there is left as it is.
    Execute("INSERT OR IGNORE INTO konto_niveau (kontoplan_nr, kreds_nr, system_nummer, konto_nummer, medlemmer, "
            "ajour_dato, ajour_init) SELECT kontoplan_nr, -1, -1, 123400, json_set(medlemmer, '$.tekstKontoplan', "
            "'Landets kartofler'), ajour_dato, ajour_init FROM konto_niveau WHERE konto_nummer = 711000 "
            "AND kreds_nr = -1");
    struct TTilfaelde
    {
        char Niveau;
        int Konto;
        const char *Tekst;
    };
    // At 'E' the district's text wins for 1110 00, while 1210 00 has none there and gets the
    // national one. 1234 56 is unknown above the property and falls back to 1234 00. At 'K' only
    // the nation lies above, so 1110 00 now gives the national text.
    const TTilfaelde tilfaelde[] = {
        {'E', 111000, "Salg af slagtesvin, Demo Landbo"},
        {'E', 121000, "Landets mælk"},
        {'E', 123456, "Landets kartofler"},
        {'K', 111000, "Landets slagtesvin"},
    };
    for (const TTilfaelde &t : tilfaelde) {
        SCOPED_TRACE(t.Konto);
        Niveau(t.Niveau == 'E' ? FFrame->rbEjendom : FFrame->rbKreds);
        ASSERT_FALSE(HasFatalFailure());
        // Loads the part of the chart with the account; Vaelg below can only choose among loaded
        // rows.
        FFrame->GaaTilKonto(t.Konto);
        ASSERT_TRUE(VentPaaLoad());
        ASSERT_NE(Vaelg(t.Konto), nullptr);
        TQ27Grid *grid = FFrame->grKonti;
        grid->GaaTilKolonne(QStringLiteral("kontonummer"));
        // One column to the right of the account number, the cell whose value from above is asked
        // for.
        grid->GotoCell(grid->Col() + 1, grid->Row());
        FFrame->OpdaterKontroller();
        ASSERT_TRUE(FFrame->mniVisOvenliggende->isEnabled());
        FFrame->mniVisOvenliggende->trigger();
        // The outer object is created when the hint is shown; the inner one is the label with the
        // text.
        ASSERT_NE(FFrame->ovenliggende->HintWindow(), nullptr);
        EXPECT_EQ(FFrame->ovenliggende->HintWindow()->HintWindow()->text(), QString::fromUtf8(t.Tekst));
        EXPECT_TRUE(FFrame->ovenliggende->HintWindow()->HintWindow()->isVisible());
    }
    // Four cases give four calls, and 1234 56 adds one for 1234 00: five. The whole log is
    // counted, so an extra call while opening or changing level would also show.
    EXPECT_EQ(FServer->Log().count(QStringLiteral("hentKontoGennemlaest ")), 5)
        << "one call per account, a second for the property's own 1234 56";

    Niveau(FFrame->rbLand);
    // An account is current, so the menu item is closed because of the level and not for want of a
    // row.
    Vaelg(111000);
    EXPECT_FALSE(FFrame->mniVisOvenliggende->isEnabled()) << "nothing lies above the national chart";
}

} // namespace FrameKontoplanVaelgereTest
} // namespace StandinTest
