// The overview of account links against the stand-in on Østergård (10001) as DEMO: the links of a level
// as the stand-in holds them, a link deactivated and deleted at property level, a new link placed by its
// account, the national level read-only, and a refused deletion shown in the panel.

#include <functional>
#include <memory>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27VisOvenliggendeNiveau.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "modules/kontokoblinger/businessclasses/KontokoblingStateCO.h"
#include "modules/kontokoblinger/forms/FKoblingDetail.h"
#include "modules/kontokoblinger/forms/FKontoKobOversigt.h"
#include "modules/kontokoblinger/forms/frameKontokobOversigt.h"
#include "server/kontokoblinger/forms/KontokoblingFixture.h"

namespace StandinTest {
namespace FKontoKobOversigtTest {

// Every test starts with one link at each level: 101000 for the nation, 111000 for the district
// and 121000 for the property. Seen from the property they are rows 0, 1 and 2, and the tests rely
// on these positions. FVenter handles the overview and FEditor the link editor opened from it, as
// both are modal.
class FKontoKobOversigtTest : public KontokoblingTest
{
protected:
    void SetUp() override
    {
        KontokoblingTest::SetUp();
        if (HasFatalFailure())
            return;
        OpretLandKobling(101000);
        OpretKredsKobling(111000);
        OpretEjendomsKobling(121000, QStringLiteral("Egen kobling"));
    }

    void TearDown() override
    {
        // Both waiters are stopped before the base is taken down, also when the dialog they wait
        // for never came.
        FVenter.Stop();
        FEditor.Stop();
        KontokoblingTest::TearDown();
    }

    // Shows the overview of this year at Niveau and runs Action in its frame; the overview is closed after.
    void Oversigt(QChar Niveau, std::function<void(TfmKontokobOversigt *)> Action)
    {
        // The waiter must be ready before VisKontoKobOversigt, which does not return while the
        // overview is open. An ASSERT that fails in Action returns from Action only, so the
        // overview is still closed afterwards and the test does not hang.
        FVenter.Ved([Action](TfrmKontoKobOversigt *Dialog) {
            Action(Dialog->fmKontokobOversigt);
            if (Dialog->isVisible())
                Dialog->done(Q27ModalResult::mrCancel);
        });
        TKOVDate fra;
        // The second number is month and day: 101 is 1 January and 1231 is 31 December. Both dates
        // are locals passed by address and live until the modal call is over.
        fra.SetAsInteger(DemoDato(0, 101));
        TKOVDate til;
        til.SetAsInteger(DemoDato(0, 1231));
        VisKontoKobOversigt(nullptr, &fra, Niveau, &til);
        FVenter.Stop();
    }

    static TKontokoblingStateCO *Raekke(TfmKontokobOversigt *Frame, int Index)
    {
        const TKOVObjectList *linier = Frame->grKontokobOversigt->GetObjectList();
        // An index past the end gives nullptr, so a test checks the count before it uses a row.
        return Index < linier->Count() ? static_cast<TKontokoblingStateCO *>(linier->Items(Index)) : nullptr;
    }

    static void GaaTil(TfmKontokobOversigt *Frame, int Index)
    {
        TQ27Grid *grid = Frame->grKontokobOversigt;
        grid->setFocus();
        // Index counts the links from 0, and the fixed heading rows are added to get the grid row.
        // The controls are updated last, so the menu items match the new row when they are read.
        grid->GotoCell(grid->Col(), grid->FixedRows() + Index);
        QCoreApplication::processEvents();
        Frame->OpdaterKontroller();
    }

    TModalDialogVenter<TfrmKontoKobOversigt> FVenter;
    TModalDialogVenter<TfrmKoblingDetail> FEditor;
};

TEST_F(FKontoKobOversigtTest, ALevelListsTheLinksItSeesWithTheirOwnLevel)
{
    Oversigt(QLatin1Char('E'), [](TfmKontokobOversigt *Frame) {
        EXPECT_TRUE(Frame->rbEjendom->isChecked());
        EXPECT_EQ(Frame->lbPeriodeTxt->text(),
            Frame->Kriterier()->FraDato()->AsPresentation() + QStringLiteral("  -  ")
                + Frame->Kriterier()->TilDato()->AsPresentation());
        ASSERT_EQ(Frame->grKontokobOversigt->GetObjectList()->Count(), 3);
        // The list is expected in account order, which here is also the order of the levels from
        // the nation down.
        const struct
        {
            int Konto;
            char Niveau;
            const char *Navn;
        } forventet[] = {{101000, 'L', "Landskobling"}, {111000, 'K', "Kredskobling"}, {121000, 'E', "Egen kobling"}};
        for (int i = 0; i < 3; ++i) {
            const TKontokoblingStateCO *kobling = Raekke(Frame, i);
            EXPECT_EQ(kobling->kontonummer()->AsInteger(), forventet[i].Konto);
            EXPECT_EQ(kobling->koblingNiv(), QLatin1Char(forventet[i].Niveau));
            EXPECT_EQ(kobling->koblingNavn(), QString::fromLatin1(forventet[i].Navn));
            // The cell's text is compared as well as the object, so a column showing the wrong
            // member is caught too.
            TQ27Grid *grid = Frame->grKontokobOversigt;
            EXPECT_EQ(grid->Cells(grid->KolonneIndeks(QStringLiteral("koblingNavn")), grid->FixedRows() + i),
                QString::fromLatin1(forventet[i].Navn))
                << "as the grid shows it";
        }
        // The district sees the national and its own link.
        Frame->rbKreds->click();
        EXPECT_EQ(Frame->grKontokobOversigt->GetObjectList()->Count(), 2);
        GaaTil(Frame, 0);
        EXPECT_TRUE(Frame->mniVisOvenliggende->isEnabled());
        // The nation sees its own link alone, so the count goes from 3 at the property over 2 at
        // the district to 1.
        Frame->rbLand->click();
        EXPECT_EQ(Frame->grKontokobOversigt->GetObjectList()->Count(), 1);
    });
}

TEST_F(FKontoKobOversigtTest, AtPropertyLevelAnInheritedLinkIsDeactivatedAndTheOwnLinkDeleted)
{
    Oversigt(QLatin1Char('E'), [this](TfmKontokobOversigt *Frame) {
        // Row 1 is the district's link, which the property inherits.
        GaaTil(Frame, 1);
        TKontokoblingStateCO *kreds = Frame->AktuelKobling();
        ASSERT_EQ(kreds, Raekke(Frame, 1));
        EXPECT_FALSE(Frame->mniSletKontokobling->isEnabled()) << "a district link is not deleted from the property";
        EXPECT_TRUE(Frame->mniNyKontokobling->isEnabled());
        // The code is changed on the object within the edit session, and the row is then marked as
        // modified by hand, since nothing was typed in the grid.
        Frame->esKontokobOversigt->Start();
        kreds->SetaktivKode(QLatin1Char(' '));
        Frame->esKontokobOversigt->Stop();
        Frame->grKontokobOversigt->SetRowModified();
        ASSERT_TRUE(Frame->grKontokobOversigt->UpdateCurrentRow()) << PanelTekst(Frame->fmErrorPanel).toStdString();
        // Only the changed value moves to the property's level. It turns green, while the name,
        // still the district's, does not.
        EXPECT_EQ(kreds->aktivKodeNiv(), QLatin1Char('E'));
        EXPECT_EQ(TekstFarve(Frame->grKontokobOversigt, QStringLiteral("aktivKode")), QColor(0, 0x80, 0));
        EXPECT_NE(TekstFarve(Frame->grKontokobOversigt, QStringLiteral("koblingNavn")), QColor(0, 0x80, 0));
        // Compared with = and not LIKE: the property's row must hold the active code and nothing
        // else.
        EXPECT_EQ(Links(QStringLiteral("linie_nr = 0 AND konto_nummer = 111000 AND system_nummer >= 0"
                                       " AND medlemmer = '{\"aktivKode\":\" \"}'")),
            1);
        // The district above still has the link active.
        Frame->grKontokobOversigt->GaaTilKolonne(QStringLiteral("aktivKode"));
        Frame->mniVisOvenliggende->trigger();
        // The display shows the value of the column the grid stands in, so the test goes to
        // aktivKode first. The district still has "A" there.
        EXPECT_EQ(Frame->ovKontokobOversigt->OvenliggendeTekst(), QStringLiteral("A"));

        // Row 2 is the property's own link, which may be deleted here.
        GaaTil(Frame, 2);
        ASSERT_TRUE(Frame->mniSletKontokobling->isEnabled());
        Frame->mniSletKontokobling->trigger();
        EXPECT_EQ(Links(QStringLiteral("konto_nummer = 121000")), 0);
        EXPECT_EQ(Frame->grKontokobOversigt->GetObjectList()->Count(), 2);

        // Active ones only, as the overview starts: the deactivated link is gone.
        Frame->rbVisAlle->click();
        // The overview starts with active links only, and clicking a radio button that is already
        // checked changes nothing. Going by way of all links makes the list change over. Of the
        // three links one is deactivated and one deleted, which leaves the nation's.
        Frame->rbVisAktive->click();
        EXPECT_EQ(Frame->grKontokobOversigt->GetObjectList()->Count(), 1);
    });
}

TEST_F(FKontoKobOversigtTest, ANewLinkComesAfterTheLinksOfItsAccount)
{
    // Prepared before the overview opens, because the menu item there opens the editor modally and
    // does not return until it is closed.
    FEditor.Ved([](TfrmKoblingDetail *Editor) {
        TKontokoblingStateCO *kobling = Editor->Kobling();
        Editor->esKontoKobling->Start();
        kobling->kontonummer()->SetAsInteger(111000);
        kobling->gyldigFra()->SetAsInteger(DemoDato(0, 101));
        Editor->esKontoKobling->Stop();
        Editor->pocKontoKobling->PerformFieldAction(0);
        Editor->edkoblingNavn->setFocus();
        QTest::keyClicks(Editor->edkoblingNavn, QStringLiteral("Ny kobling"));
        Editor->pbOk->click();
        // If OK was refused, the editor is closed here so that the overview can go on; the count
        // of 4 then fails.
        if (Editor->isVisible())
            Editor->done(Q27ModalResult::mrCancel);
    });
    Oversigt(QLatin1Char('E'), [](TfmKontokobOversigt *Frame) {
        Frame->OpdaterKontroller();
        Frame->mniNyKontokobling->trigger();
        ASSERT_EQ(Frame->grKontokobOversigt->GetObjectList()->Count(), 4);
        EXPECT_EQ(Raekke(Frame, 1)->koblingNavn(), QStringLiteral("Kredskobling"));
        // The new link on 111000 is placed after the district's link on that account and before
        // 121000, not at the end of the list.
        EXPECT_EQ(Raekke(Frame, 2)->koblingNavn(), QStringLiteral("Ny kobling"));
        EXPECT_EQ(Raekke(Frame, 3)->kontonummer()->AsInteger(), 121000);
    });
    // The account already has the district's link, so the new one gets running number 2.
    EXPECT_EQ(Links(QStringLiteral("linie_nr = 0 AND konto_nummer = 111000 AND loebe_nr = 2")), 1);
}

TEST_F(FKontoKobOversigtTest, TheNationalLevelCanBeBrowsedButNotChangedByTheConsultant)
{
    Oversigt(QLatin1Char('L'), [](TfmKontokobOversigt *Frame) {
        EXPECT_TRUE(Frame->rbLand->isChecked());
        GaaTil(Frame, 0);
        // The link can still be opened, but only to be looked at; creating and deleting are
        // closed.
        EXPECT_TRUE(Frame->mniRedigerKontokobling->isEnabled());
        EXPECT_FALSE(Frame->mniNyKontokobling->isEnabled());
        EXPECT_FALSE(Frame->mniSletKontokobling->isEnabled());
        EXPECT_FALSE(Frame->mniVisOvenliggende->isEnabled()) << "nothing lies above the nation";
        QColor baggrund;
        QColor tekst;
        QFont skrift;
        TQ27Grid *grid = Frame->grKontokobOversigt;
        const int kolonne = grid->KolonneIndeks(QStringLiteral("aktivKode"));
        // The three last arguments are filled in by the call. The grid's column number is used for
        // the cell and also to find the column object.
        grid->CellColors(kolonne, grid->Row(), grid->GetColumnByGridCol(kolonne), baggrund, tekst, skrift);
        EXPECT_EQ(baggrund, QColor(0xEA, 0xEA, 0xEA)) << "the active code cannot be changed";
    });
}

// The inserted row copies the key of the district's link and adds the property's system number.
// The account then has two rows with linie_nr 0: the link itself and the property's change to it.
TEST_F(FKontoKobOversigtTest, ARefusedDeletionIsShownInThePanel)
{
    // The property has changed the district's link, so the district cannot delete it.
    Execute("INSERT INTO kobling_niveau (kontoplan_nr, konto_nummer, loebe_nr, linie_nr, kreds_nr, system_nummer, "
            "medlemmer, ajour_dato, ajour_init) SELECT kontoplan_nr, konto_nummer, loebe_nr, 0, 4, ?1, "
            "'{\"koblingNavn\":\"Rettet\"}', ajour_dato, 'TST' FROM kobling_niveau WHERE konto_nummer = 111000 "
            "AND linie_nr = 0",
        FSystemNummer);
    Oversigt(QLatin1Char('K'), [this](TfmKontokobOversigt *Frame) {
        GaaTil(Frame, 1);
        // The menu item is enabled because the link is the district's own; the refusal comes from
        // the server only when the deletion is tried.
        ASSERT_TRUE(Frame->mniSletKontokobling->isEnabled());
        Frame->mniSletKontokobling->trigger();
        EXPECT_TRUE(Frame->fmErrorPanel->HarFejl());
        EXPECT_EQ(PanelTekst(Frame->fmErrorPanel),
            QStringLiteral("Kontokoblingen er rettet på et lavere niveau og kan ikke slettes."));
        // Both rows are still there, so the refused deletion removed neither the link nor the
        // property's change.
        EXPECT_EQ(Links(QStringLiteral("konto_nummer = 111000 AND linie_nr = 0")), 2);
        EXPECT_FALSE(Frame->rbLand->isEnabled()) << "the level stays while an error is shown";
    });
}

} // namespace FKontoKobOversigtTest
} // namespace StandinTest
