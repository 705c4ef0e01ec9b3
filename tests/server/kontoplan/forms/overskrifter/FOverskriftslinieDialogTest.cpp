// The dialog "Overskriftslinier" against the stand-in on Østergård (10001) as DEMO, opened from the heading
// tree on "Udgifter" (2000 00, up to "Renter" at 5000 00): a line outside the range keeps its error and is
// not saved, a line inside it is saved and the tree read again; closing without a change reports cancel
// and reads nothing; a line of another level cannot be deleted, one of the level is deleted on the server;
// the last heading of the chart takes lines up to 9999 99; a line saved as new is changed by its next save.

#include <functional>

#include <QLabel>
#include <QTreeWidget>

#include "controls/Q27KontoNr.h"
#include "modules/kontoplan/businessclasses/KontoOverskriftStateCO.h"
#include "modules/kontoplan/forms/kontoplan/KontoOverskrift.h"
#include "modules/kontoplan/forms/overskrifter/FOverskriftslinieDialog.h"
#include "server/kontoplan/forms/OverskriftOgTekstFixture.h"

namespace StandinTest {
namespace FOverskriftslinieDialogTest {

// Runs the real tree controller and its modal dialog together, with the expectations inside the
// dialog's own run. Rediger is the path into the dialog: it reads the tree for a level, selects a
// heading, arms FVenter with the action and lets the controller open the dialog on the selected
// heading. The action types into the grid, and the results are read from the grid, the table
// overskrift and the server's log. The waiter has to be armed before the dialog opens, and the
// tree has to outlive the controller that points to it.
class FOverskriftslinieDialogTest : public KontoplanDialogTest
{
protected:
    void Forbered() override
    {
        // The controller is given the bare pointer of the tree, so the tree is made first.
        FTree = std::make_unique<QTreeWidget>();
        FTrae = std::make_unique<TKontoOverskriftTreeViewController>(FTree.get());
    }

    void TearDown() override
    {
        // The waiter is stopped first, so that no action is left to start on a dialog; the
        // controller then goes before the tree it points to, and the base fixture last.
        FVenter.Stop();
        FTrae.reset();
        FTree.reset();
        KontoplanDialogTest::TearDown();
    }

    TKontoPlanParameter Parameter(int Niveau) const
    {
        // Level 0 gives -1 and -1, level 1 district 4 without a system, level 2 district 4 with
        // the system number; -1 stands for "not at this level".
        return TKontoPlanParameter(FSystem->aktuelKontoplan(), Niveau >= 1 ? 4 : -1, Niveau == 2 ? SystemNummer() : -1);
    }

    void Vaelg(const QString &Tekst)
    {
        // An item's text begins with its account, so the end is compared: "Udgifter" finds "2000
        // 00 Udgifter". Exactly one hit is required; otherwise the assertion leaves this function
        // before the selection changes.
        const QList<QTreeWidgetItem *> fundet = FTree->findItems(Tekst, Qt::MatchEndsWith | Qt::MatchRecursive);
        ASSERT_EQ(fundet.size(), 1) << Tekst.toStdString();
        FTree->setCurrentItem(fundet.first());
    }

    // Reads the tree at the level, opens the dialog on the heading Tekst and runs Action in it; a dialog the
    // action leaves open is closed with "OK".
    void Rediger(int Niveau, const QString &Tekst, std::function<void(TOverskriftsliniedialog *)> Action)
    {
        // This read is itself one listKontoOverskrifter call, which the counts in the tests
        // include.
        FTrae->Indlaes(Parameter(Niveau));
        Vaelg(Tekst);
        // Armed before the call below, which runs the modal dialog: nothing after that call is
        // reached until the dialog has closed.
        FVenter.Ved([Action](TOverskriftsliniedialog *Dialog) {
            // Lets what the opening has queued take effect before the action looks at the dialog.
            QCoreApplication::processEvents();
            Action(Dialog);
            if (Dialog->isVisible())
                Dialog->pbLuk->click();
            // A dialog that stays open after "OK" is rejected, so that its modal loop ends and the
            // test can go on.
            if (Dialog->isVisible())
                Dialog->reject();
        });
        FTrae->RedigerOverskrifter(Parameter(Niveau), Niveau);
        FVenter.Stop();
    }

    static TKontoOverskriftStateCO *Linie(TOverskriftsliniedialog *Dialog, int Raekke)
    {
        // Raekke counts the list's objects from 0, without the grid's fixed rows. The cast is
        // unchecked, so the row has to exist.
        return static_cast<TKontoOverskriftStateCO *>(Dialog->grOverskriftslinier->GetObjectList()->Objects(Raekke));
    }

    qint64 Overskrifter(int SystemNr) const
    {
        // Counts the headings stored under one system's number; the national and district headings
        // the dialog also lists are not among them, so the count starts at 0.
        return Count(
            "SELECT COUNT(*) FROM overskrift WHERE art = 'K' AND system_nummer = ?1", QString::number(SystemNr));
    }

    std::unique_ptr<QTreeWidget> FTree;
    std::unique_ptr<TKontoOverskriftTreeViewController> FTrae;
    TModalDialogVenter<TOverskriftsliniedialog> FVenter;
};

TEST_F(FOverskriftslinieDialogTest, ALineOutsideTheRangeKeepsItsErrorAndOneInsideIsSavedAndTheTreeReadAgain)
{
    // Taken before Rediger, so that the check at the end counts only the reads made from here on.
    const int laest = Kald(QStringLiteral("listKontoOverskrifter"));
    Rediger(2, QStringLiteral("Udgifter"), [this](TOverskriftsliniedialog *Dialog) {
        EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Overskriftslinier"));
        EXPECT_EQ(Dialog->lblFraKonto->text(), QStringLiteral("Fra 2000 00 Udgifter"));
        EXPECT_EQ(Dialog->lblTilKonto->text(), QStringLiteral("Til 5000 00 Renter"));
        TQ27Grid *grid = Dialog->grOverskriftslinier;
        // With three stored lines at 0 to 2, index 3 is the new line the cells below are typed
        // into. A failed assertion leaves only the lambda; Rediger still closes the dialog.
        ASSERT_EQ(Gemte(grid), 3);
        EXPECT_EQ(Linie(Dialog, 2)->overskriftsTekst(), QString::fromUtf8("Løn og rådgivning"));

        struct TTilfaelde
        {
            const char *Nummer;
            const char *Fejl;
        };
        // The range includes its start and excludes its end: 500000 is refused because it belongs
        // to the next heading, 199999 because it lies one below 200000.
        for (const TTilfaelde &t : {TTilfaelde{"500000", "Kontonummer skal være mindre end tilkonto"},
                 TTilfaelde{"199999", "Kontonummer skal være større end eller lig frakonto"}}) {
            SCOPED_TRACE(t.Nummer);
            SkrivCelle(Dialog, grid, 3, QStringLiteral("kontonummer"), QString::fromUtf8(t.Nummer));
            // The error is there as soon as the account is typed, before the row is saved.
            EXPECT_EQ(PanelTekst(Dialog->fmErrorPanel), QString::fromUtf8(t.Fejl));
            // With the text filled in too, the account is the one reason left for refusing the
            // row, and typing in another cell must not clear its error.
            SkrivCelle(Dialog, grid, 3, QStringLiteral("overskriftsTekst"), QStringLiteral("Brændstof"));
            EXPECT_FALSE(grid->UpdateCurrentRow());
            EXPECT_EQ(PanelTekst(Dialog->fmErrorPanel), QString::fromUtf8(t.Fejl));
            ASSERT_EQ(grid->GetObjectList()->Count(), 4) << "the line stays";
            EXPECT_EQ(Overskrifter(SystemNummer()), 0);
            // Undoing discards the refused line, so that the next round, and the valid line after
            // the loop, start again at index 3.
            Dialog->pmiFortryd->trigger();
        }
        SkrivCelle(Dialog, grid, 3, QStringLiteral("kontonummer"), QStringLiteral("350000"));
        EXPECT_EQ(PanelTekst(Dialog->fmErrorPanel), QString());
        SkrivCelle(Dialog, grid, 3, QStringLiteral("overskriftsTekst"), QStringLiteral("Brændstof"));
        ASSERT_TRUE(grid->UpdateCurrentRow()) << PanelTekst(Dialog->fmErrorPanel).toStdString();
        EXPECT_EQ(Overskrifter(SystemNummer()), 1);
        // The new line takes the level the dialog was opened at, 2, both as its branch level and
        // as its account level.
        EXPECT_EQ(Linie(Dialog, 3)->grenNiveau(), 2);
        EXPECT_EQ(int(Linie(Dialog, 3)->kontoNiveau()), 2);
        EXPECT_TRUE(Dialog->Aendret());
        // Back on a stored line from the new line below the saved one: only the line typed in is saved.
        SkrivCelle(Dialog, grid, 0, QStringLiteral("overskriftsTekst"), QStringLiteral("Foder"));
        EXPECT_TRUE(grid->UpdateCurrentRow()) << PanelTekst(Dialog->fmErrorPanel).toStdString();
        // The changed heading is found under the system's own number with its first account,
        // 200000, unchanged.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM overskrift WHERE tekst = 'Foder' AND fra_nummer = 200000 "
                        "AND system_nummer = ?1",
                      FSystemNummer),
            1);
    });
    // Each of the two saves reads the stored heading back, and OK after a save reads the tree again.
    FServer->WaitForLog([](const QString &Log) { return Log.count(QStringLiteral("listKontoOverskrifter")) >= 4; });
    // The fourth read is Rediger's own, made before the dialog opens: 1 + 2 + 1 = 4.
    EXPECT_EQ(Kald(QStringLiteral("listKontoOverskrifter")), laest + 4);
    // Passes only if the tree now holds exactly one item ending in the saved account and text.
    Vaelg(QString::fromUtf8("3500 00 Brændstof"));
}

TEST_F(FOverskriftslinieDialogTest, WithoutAChangeOkReportsCancelAndALineOfAnotherLevelCannotBeDeleted)
{
    const int laest = Kald(QStringLiteral("listKontoOverskrifter"));
    Rediger(1, QStringLiteral("Udgifter"), [](TOverskriftsliniedialog *Dialog) {
        TQ27Grid *grid = Dialog->grOverskriftslinier;
        ASSERT_EQ(Gemte(grid), 3);
        // FixedRows is the grid row of the first stored line, so + 1 and + 2 below are the second
        // and third. Going to a cell makes its line the one AktuelLinie returns.
        grid->GotoCell(grid->KolonneIndeks(QStringLiteral("overskriftsTekst")), grid->FixedRows());
        QCoreApplication::processEvents();
        EXPECT_EQ(int(Dialog->AktuelLinie()->kontoNiveau()), 0);
        EXPECT_FALSE(Dialog->pmiSletLinie->isEnabled()) << "a national heading at district level";
        QColor baggrund;
        QColor tekst;
        QFont skrift;
        const int nummer = grid->KolonneIndeks(QStringLiteral("kontonummer"));
        // CellColors fills its last three arguments, so the colours can be checked without reading
        // pixels from the screen.
        grid->CellColors(nummer, grid->FixedRows() + 1, grid->GetColumnByGridCol(nummer), baggrund, tekst, skrift);
        EXPECT_EQ(baggrund, QColor(0xEA, 0xEA, 0xEA)) << "a stored line keeps its first account";
        const int overskrift = grid->KolonneIndeks(QStringLiteral("overskriftsTekst"));
        grid->CellColors(
            overskrift, grid->FixedRows() + 2, grid->GetColumnByGridCol(overskrift), baggrund, tekst, skrift);
        EXPECT_EQ(tekst, QColor(0, 0x80, 0)) << "the district's own heading";
        grid->GotoCell(grid->KolonneIndeks(QStringLiteral("overskriftsTekst")), grid->FixedRows() + 2);
        QCoreApplication::processEvents();
        EXPECT_TRUE(Dialog->pmiSletLinie->isEnabled()) << "the district's own heading";
        // Clicked here instead of being left to Rediger, so that the result can be read while the
        // dialog still exists.
        Dialog->pbLuk->click();
        EXPECT_FALSE(Dialog->isVisible());
        EXPECT_EQ(Dialog->result(), Q27ModalResult::mrCancel);
    });
    FServer->WaitForLog([](const QString &Log) { return Log.count(QStringLiteral("listKontoOverskrifter")) >= 1; });
    // The one read is Rediger's, from before the dialog opened.
    EXPECT_EQ(Kald(QStringLiteral("listKontoOverskrifter")), laest + 1) << "a cancel reads nothing";
}

TEST_F(FOverskriftslinieDialogTest, ALineOfTheLevelIsDeletedOnTheServer)
{
    // Inserted before Rediger reads the tree, with branch level 2 and the system's number, so that
    // the dialog opened at level 2 counts it as its own.
    Execute("INSERT INTO overskrift (art, kontoplan_nr, kreds_nr, system_nummer, fra_nummer, gren_niveau, tekst) "
            "VALUES ('K', 1, 4, ?1, 310000, 2, 'Brændstof')",
        QString::number(SystemNummer()));
    Rediger(2, QStringLiteral("Udgifter"), [this](TOverskriftsliniedialog *Dialog) {
        TQ27Grid *grid = Dialog->grOverskriftslinier;
        ASSERT_EQ(Gemte(grid), 4);
        // Account 310000 sorts the inserted heading in as the third of four lines, hence + 2; the
        // text is asserted first, so that no other line is deleted if the order changes.
        grid->GotoCell(grid->KolonneIndeks(QStringLiteral("overskriftsTekst")), grid->FixedRows() + 2);
        QCoreApplication::processEvents();
        ASSERT_EQ(Dialog->AktuelLinie()->overskriftsTekst(), QString::fromUtf8("Brændstof"));
        ASSERT_TRUE(Dialog->pmiSletLinie->isEnabled());
        Dialog->pmiSletLinie->trigger();
        // The row is gone from the table while the dialog is still open: deleting does not wait
        // for "OK".
        EXPECT_EQ(Overskrifter(SystemNummer()), 0);
        EXPECT_EQ(Gemte(grid), 3);
        EXPECT_TRUE(Dialog->Aendret());
    });
    EXPECT_TRUE(FTree->findItems(QString::fromUtf8("Brændstof"), Qt::MatchContains | Qt::MatchRecursive).isEmpty());
}

TEST_F(FOverskriftslinieDialogTest, ALineSavedAsNewIsChangedByItsNextSave)
{
    Rediger(2, QStringLiteral("Udgifter"), [this](TOverskriftsliniedialog *Dialog) {
        TQ27Grid *grid = Dialog->grOverskriftslinier;
        SkrivCelle(Dialog, grid, 3, QStringLiteral("kontonummer"), QStringLiteral("350000"));
        SkrivCelle(Dialog, grid, 3, QStringLiteral("overskriftsTekst"), QStringLiteral("Brændstof"));
        ASSERT_TRUE(grid->UpdateCurrentRow()) << PanelTekst(Dialog->fmErrorPanel).toStdString();
        // Index 3 is a stored line by now, so only its text is typed again.
        SkrivCelle(Dialog, grid, 3, QStringLiteral("overskriftsTekst"), QStringLiteral("Brændstof og olie"));
        EXPECT_TRUE(grid->UpdateCurrentRow()) << PanelTekst(Dialog->fmErrorPanel).toStdString();
        EXPECT_EQ(PanelTekst(Dialog->fmErrorPanel), QString());
        // A second save that still took the line for a new one would not leave exactly one row
        // here.
        EXPECT_EQ(Overskrifter(SystemNummer()), 1);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM overskrift WHERE fra_nummer = 350000 AND tekst = ?1",
                      QString::fromUtf8("Brændstof og olie")),
            1);
    });
}

TEST_F(FOverskriftslinieDialogTest, TheLastHeadingTakesLinesUpToTheEndOfTheChart)
{
    // No heading follows "Status", so the label for the end of the range has neither account nor
    // name.
    Rediger(2, QStringLiteral("Status"), [this](TOverskriftsliniedialog *Dialog) {
        EXPECT_EQ(Dialog->lblTilKonto->text(), QStringLiteral("Til "));
        TQ27Grid *grid = Dialog->grOverskriftslinier;
        // No line is stored in this range, so the new line stands at index 0 and not at 3 as in
        // the other tests.
        ASSERT_EQ(grid->GetObjectList()->Count(), 1) << "one new line at once";
        SkrivCelle(Dialog, grid, 0, QStringLiteral("kontonummer"), QStringLiteral("999999"));
        SkrivCelle(Dialog, grid, 0, QStringLiteral("overskriftsTekst"), QStringLiteral("Egenkapital"));
        // 999999 itself is accepted, although the account that ends a range is refused when
        // another heading follows.
        EXPECT_TRUE(grid->UpdateCurrentRow()) << PanelTekst(Dialog->fmErrorPanel).toStdString();
        EXPECT_EQ(Overskrifter(SystemNummer()), 1);
    });
}

} // namespace FOverskriftslinieDialogTest
} // namespace StandinTest
