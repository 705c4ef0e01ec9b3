// The account-link editor against the stand-in on Østergård (10001) as the district consultant DEMO: a
// new link with two lines stored, a line changed and deactivated and a link left without lines deleted
// on the question; a value overridden at property level marked and green; the national level read-only;
// and the server's refusal of a link without a name shown in the editor's panel.

#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStringList>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/kontokoblinger/businessclasses/KoblingDetailStateCO.h"
#include "modules/kontokoblinger/businessclasses/KontokoblingStateCO.h"
#include "modules/kontokoblinger/forms/FKoblingDetail.h"
#include "modules/main/KOVCorbaObject.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"
#include "server/kontokoblinger/forms/KontokoblingFixture.h"

namespace StandinTest {
namespace FKoblingDetailTest {

class FKoblingDetailTest : public KoblingDetailTest
{
protected:
    // Sets the line's values as a typed row does and commits the row.
    static void SkrivLinie(TfrmKoblingDetail *Editor, int Konto, const QString &Grundlag, double Vaerdi)
    {
        // A fatal failure inside SaetLinie returns from that helper only. The wrapper stops here
        // too, so a half-filled row is not committed.
        ASSERT_NO_FATAL_FAILURE(SaetLinie(Editor, Konto, Grundlag, Vaerdi, 1));
        ASSERT_TRUE(Editor->grKoblDetail->UpdateCurrentRow()) << PanelTekst(Editor->fmErrorPanel).toStdString();
    }
};

TEST_F(FKoblingDetailTest, ANewLinkWithTwoLinesIsStoredChangedAndDeactivated)
{
    const bool gemt = Rediger(nullptr, 2, [](TfrmKoblingDetail *Editor) {
        EXPECT_EQ(Editor->windowTitle(), QStringLiteral("Kontokoblinger redigering"));
        // Pending events are handled first, so that a focus change still in the queue has taken
        // effect before the focus is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(Editor->focusWidget(), Editor->edKonto) << "a new link starts in the account field";
        SkrivHoved(Editor, 101000, DemoDato(1, 101));
        Editor->edkoblingNavn->setFocus();
        QTest::keyClicks(Editor->edkoblingNavn, QStringLiteral("Korn til foder"));
        // Entering the grid saves the link and opens its first line.
        GaaIGrid(Editor);
        // The lines belong to a stored link, so the test goes no further if the save was refused;
        // the panel's text then tells why.
        ASSERT_TRUE(Editor->Kobling()->Stored()) << PanelTekst(Editor->fmErrorPanel).toStdString();
        ASSERT_EQ(Editor->grKoblDetail->GetObjectList()->Count(), 1);
        SkrivLinie(Editor, 111000, QStringLiteral("B"), 0.25);
        Editor->UpdateControlStates();
        // The second line is added from the menu, after the control states have been brought up to
        // date for the row just committed.
        Editor->mniNyLinie->trigger();
        SkrivLinie(Editor, 121000, QStringLiteral("1"), 2);
        Editor->pbOk->click();
    });
    EXPECT_TRUE(gemt);
    // The link itself is the row with linie_nr 0 and its lines are numbered from 1. One link with
    // two lines thus gives one row here and two in the next check.
    EXPECT_EQ(Links(QStringLiteral("linie_nr = 0 AND konto_nummer = 101000 AND medlemmer LIKE '%Korn til foder%'")), 1);
    EXPECT_EQ(Links(QStringLiteral("linie_nr > 0 AND konto_nummer = 101000")), 2);
    // Just one of the two lines may match. An unset code is stored as a string of one space, not
    // left out, so the pattern looks for the space.
    EXPECT_EQ(Links(QStringLiteral("linie_nr > 0 AND medlemmer LIKE '%\"beregnKvantum1A\":\" \"%'"
                                   " AND medlemmer LIKE '%\"beregnBelobA\":\"1\"%'")),
        1);

    // Opened again: both lines in key order; the second is changed and deactivated.
    TKontokoblingStateCO *kobling = FoersteKobling(2);
    // The object is used for two more sessions and belongs to the test, which frees it at the end.
    ASSERT_NE(kobling, nullptr);
    Rediger(kobling, 2, [](TfrmKoblingDetail *Editor) {
        TKOVObjectList *linier = Editor->grKoblDetail->GetObjectList();
        // Items(0) and Items(1) are read below, so the count is made sure of first.
        ASSERT_EQ(linier->Count(), 2);
        EXPECT_EQ(static_cast<TKoblingDetailStateCO *>(linier->Items(0))->kontonummer()->AsInteger(), 111000);
        QCoreApplication::processEvents();
        EXPECT_TRUE(Editor->grKoblDetail->HarFokus()) << "a stored link with lines starts in the grid";
        // Grid rows count the fixed heading rows too: FixedRows() + 0 is the first line and
        // FixedRows() + 1 the second, which is Items(1) in the list.
        Editor->grKoblDetail->GotoCell(Editor->grKoblDetail->Col(), Editor->grKoblDetail->FixedRows() + 1);
        TKoblingDetailStateCO *linie = Editor->AktuelLinie();
        ASSERT_EQ(linie, linier->Items(1));
        // Changes made in code are wrapped in the edit session's Start and Stop. No cell was typed
        // in, so SetRowModified then tells the grid that the row has something to commit.
        Editor->esKoblingDetail->Start();
        // A space stands for inactive; an active line or link has "A".
        linie->SetaktivKode(QLatin1Char(' '));
        linie->SetberegnBelobB(3.5);
        Editor->esKoblingDetail->Stop();
        Editor->grKoblDetail->SetRowModified();
        ASSERT_TRUE(Editor->grKoblDetail->UpdateCurrentRow()) << PanelTekst(Editor->fmErrorPanel).toStdString();
        Editor->pbOk->click();
    });
    EXPECT_EQ(Links(QStringLiteral("linie_nr = 2 AND medlemmer LIKE '%\"aktivKode\":\" \"%'"
                                   " AND medlemmer LIKE '%\"beregnBelobB\":3.5%'")),
        1);
    // Shown active only, the deactivated line is not listed.
    Rediger(kobling, 2, [](TfrmKoblingDetail *Editor) {
        // The link still has two lines, but the one with the blank code drops out of the list,
        // which leaves one. Cancel ends the session without saving.
        Editor->rbVisAktive->click();
        EXPECT_EQ(Editor->grKoblDetail->GetObjectList()->Count(), 1);
        Editor->pbAnnuller->click();
    });
    TKOVForretningsKlasse::Free(kobling);
}

TEST_F(FKoblingDetailTest, ALinkWhoseLastLineIsDeletedIsDeletedOnTheQuestion)
{
    OpretEjendomsKobling(111000, QStringLiteral("Til sletning"));
    TKontokoblingStateCO *kobling = FoersteKobling(2);
    ASSERT_NE(kobling, nullptr);
    QStringList spurgt;
    // Set before the editor opens, because the question comes while OK is being handled. The list
    // lives outside the session, so it can be checked after the editor has closed.
    SetMessageBoxHook([&spurgt](const TKOVMessageBoxRequest &Request) {
        spurgt.append(Request.Caption + QLatin1Char('|') + Request.Text);
        return KOVMessageBox::IDYES;
    });
    Rediger(kobling, 2, [](TfrmKoblingDetail *Editor) {
        ASSERT_EQ(Editor->grKoblDetail->GetObjectList()->Count(), 1);
        GaaIGrid(Editor);
        // The menu item's state depends on the current row, so it is refreshed after entering the
        // grid and before it is read.
        Editor->UpdateControlStates();
        ASSERT_TRUE(Editor->mniSletLinie->isEnabled());
        Editor->mniSletLinie->trigger();
        EXPECT_EQ(GemteLinier(Editor->grKoblDetail), 0);
        Editor->pbOk->click();
    });
    // One question in all: deleting the line asks nothing, and only OK on the empty link does.
    ASSERT_EQ(spurgt.size(), 1);
    EXPECT_TRUE(spurgt.front().startsWith(QString::fromUtf8("Bekræft|Kontokoblingen har ingen linier.")))
        << spurgt.front().toStdString();
    // There is no condition on linie_nr, so neither the link's own row nor a line may be left
    // behind.
    EXPECT_EQ(Links(QStringLiteral("konto_nummer = 111000")), 0);
    TKOVForretningsKlasse::Free(kobling);
}

TEST_F(FKoblingDetailTest, CancelUndoesWhatWasNotSaved)
{
    OpretEjendomsKobling(111000, QStringLiteral("Uændret"));
    TKontokoblingStateCO *kobling = FoersteKobling(2);
    ASSERT_NE(kobling, nullptr);
    Rediger(kobling, 2, [](TfrmKoblingDetail *Editor) {
        Editor->edkoblingNavn->setFocus();
        QTest::keyClicks(Editor->edkoblingNavn, QStringLiteral(" rettet"));
        // Moves the typed text from the field into the object. Without this step the cancel might
        // have nothing to undo in the object, and the check of koblingNavn below would prove
        // little.
        Editor->pocKontoKobling->UpdateObject();
        Editor->pbAnnuller->click();
    });
    // The object in memory must have its old name back, and the next check shows that the change
    // did not reach the server either.
    EXPECT_EQ(kobling->koblingNavn(), QString::fromUtf8("Uændret"));
    EXPECT_EQ(Links(QStringLiteral("medlemmer LIKE '%rettet%'")), 0);
    TKOVForretningsKlasse::Free(kobling);
}

TEST_F(FKoblingDetailTest, AValueOverriddenAtPropertyLevelIsMarkedAndGreen)
{
    // The link is made at district level but opened at property level, so its line is inherited.
    OpretKredsKobling(121000);
    TKontokoblingStateCO *kobling = FoersteKobling(2);
    ASSERT_NE(kobling, nullptr);
    Rediger(kobling, 2, [](TfrmKoblingDetail *Editor) {
        TQ27Grid *grid = Editor->grKoblDetail;
        ASSERT_EQ(grid->GetObjectList()->Count(), 1);
        GaaIGrid(Editor);
        TKoblingDetailStateCO *linie = Editor->AktuelLinie();
        ASSERT_NE(linie, nullptr);
        // The line belongs to the district even when seen from the property, which is why it can
        // be changed here but not deleted.
        EXPECT_EQ(linie->koblingNiv(), QLatin1Char('K'));
        Editor->UpdateControlStates();
        EXPECT_FALSE(Editor->mniSletLinie->isEnabled()) << "a district line is not deleted from the property";
        Editor->esKoblingDetail->Start();
        // Only this one value is changed; beregnBelobC is left alone and serves as the comparison
        // below.
        linie->SetberegnBelobB(7);
        Editor->esKoblingDetail->Stop();
        grid->SetRowModified();
        ASSERT_TRUE(grid->UpdateCurrentRow()) << PanelTekst(Editor->fmErrorPanel).toStdString();
        // The level is kept for each value, not for the line as a whole: after the commit
        // beregnBelobB comes from the property (E) while beregnBelobC still comes from the
        // district (K). The text colour follows the same split.
        EXPECT_EQ(linie->beregnBelobBNiv(), QLatin1Char('E'));
        EXPECT_EQ(linie->beregnBelobCNiv(), QLatin1Char('K'));
        EXPECT_EQ(TekstFarve(grid, QStringLiteral("beregnBelobB")), QColor(0, 0x80, 0));
        EXPECT_NE(TekstFarve(grid, QStringLiteral("beregnBelobC")), QColor(0, 0x80, 0));
        Editor->pbOk->click();
    });
    // Rows with system_nummer of 0 or more are the property's. Such a row holds the overridden
    // values alone, so beregnBelobC must not appear in it; a copy there would hide later changes
    // made by the district.
    EXPECT_EQ(Links(QStringLiteral("linie_nr = 1 AND system_nummer >= 0 AND medlemmer LIKE '%beregnBelobB%'"
                                   " AND medlemmer NOT LIKE '%beregnBelobC%'")),
        1)
        << "the property keeps only its own value";
    TKOVForretningsKlasse::Free(kobling);
}

TEST_F(FKoblingDetailTest, TheNationalLevelIsReadOnlyForTheConsultant)
{
    OpretLandKobling(101000);
    TKontokoblingStateCO *kobling = FoersteKobling(0);
    ASSERT_NE(kobling, nullptr);
    bool spurgt = false;
    // The hook answers yes, so an unexpected question does not stop the test but is noted in
    // spurgt and reported at the end.
    SetMessageBoxHook([&spurgt](const TKOVMessageBoxRequest &) {
        spurgt = true;
        return KOVMessageBox::IDYES;
    });
    Rediger(kobling, 0, [](TfrmKoblingDetail *Editor) {
        QCoreApplication::processEvents();
        // With the fields closed for editing, the focus goes to the OK button.
        EXPECT_EQ(Editor->focusWidget(), Editor->pbOk);
        EXPECT_FALSE(Editor->edkoblingNavn->isEnabled());
        EXPECT_FALSE(Editor->odgyldigTil->isEnabled());
        EXPECT_FALSE(Editor->grKoblDetail->KOVEditable());
        Editor->UpdateControlStates();
        EXPECT_FALSE(Editor->mniNyLinie->isEnabled());
        EXPECT_FALSE(Editor->mniSletLinie->isEnabled());
        EXPECT_FALSE(Editor->mniVisOverliggende->isEnabled()) << "nothing lies above the nation";
        // OK on a link that cannot be changed just closes the editor; no question may come up.
        Editor->pbOk->click();
    });
    EXPECT_FALSE(spurgt);
    TKOVForretningsKlasse::Free(kobling);
}

TEST_F(FKoblingDetailTest, TheServersRefusalOfALinkWithoutNameIsShownInThePanel)
{
    const bool gemt = Rediger(nullptr, 2, [](TfrmKoblingDetail *Editor) {
        // Account and date are filled in and the name left out, so the name is the one thing the
        // server can object to.
        SkrivHoved(Editor, 101000, DemoDato(1, 101));
        Editor->pbOk->click();
        ASSERT_TRUE(Editor->isVisible()) << "the editor stays open";
        EXPECT_TRUE(Editor->fmErrorPanel->HarFejl());
        EXPECT_EQ(PanelTekst(Editor->fmErrorPanel), QStringLiteral("Kontokoblingen skal have et navn."));
        // After a refusal the editor is still open and has to be closed here before Rediger can
        // return.
        Editor->pbAnnuller->click();
    });
    EXPECT_FALSE(gemt);
    // The condition is true for every row, so this shows that nothing at all was stored, neither a
    // link nor a line.
    EXPECT_EQ(Links(QStringLiteral("1 = 1")), 0);
}

// The from-date takes six typed digits as day, month and a two-digit year.
TEST_F(FKoblingDetailTest, TheFromDateReadsSixDigitsAsADateOfTwoDigitYear)
{
    Rediger(nullptr, 2, [](TfrmKoblingDetail *Editor) {
        TQ27ObjectDateEdit *fra = Editor->odgyldigFra;
        fra->setFocus();
        QCoreApplication::processEvents();
        // The digits are to fill the field from its first position, wherever the cursor landed
        // when the field got the focus.
        fra->setCursorPosition(0);
        QTest::keyClicks(fra, QStringLiteral("010126"));
        QTest::keyClick(fra, Qt::Key_Tab);
        QCoreApplication::processEvents();
        // 010126 is read as day 01, month 01 and year 26, shown as 01-01-26 and held as 20260101.
        // The Tab before this is what makes the field hand its value on.
        EXPECT_EQ(fra->EditText(), QStringLiteral("01-01-26"));
        EXPECT_EQ(Editor->Kobling()->gyldigFra()->AsInteger(), 20260101);
        EXPECT_FALSE(Editor->fmErrorPanel->HarFejl()) << PanelTekst(Editor->fmErrorPanel).toStdString();
    });
}

// An account field, the new link's "Kontonr" and a new line's "Nummer", starts empty and takes six typed characters,
// seven in the shown form: the account typed is all its text, and leaving the field takes it. One it cannot take keeps
// the field, with the message in the panel.
TEST_F(FKoblingDetailTest, AnAccountFieldStartsEmptyAndTakesSixTypedCharacters)
{
    OpretEjendomsKobling(101000, QStringLiteral("Korn til foder"));
    TKontokoblingStateCO *gemt = FoersteKobling(2);
    ASSERT_NE(gemt, nullptr);
    // Frees the link however the test ends, also when an ASSERT leaves it early.
    const auto frigiv = qScopeGuard([gemt] { TKOVForretningsKlasse::Free(gemt); });
    // Kobling chooses the path: nullptr tests the account field of a new link, a stored link tests
    // a new line in its grid. Of 7110001234 the first six digits stay, giving 711000. Of "7110
    // 001" seven characters stay, "7110 00", which is again 711000. The five digits of 71100 make
    // no account, so the value stays NullValue and the message is shown.
    const struct
    {
        const char *Felt;
        TKontokoblingStateCO *Kobling;
        const char *Tastet;
        const char *Tekst;
        int Konto;
        const char *Fejl; // empty when the field takes the account
    } felter[] = {
        {"Kontonr", nullptr, "7110001234", "711000", 711000, ""},
        {"Nummer", gemt, "7110001234", "711000", 711000, ""},
        {"Kontonr", nullptr, "7110 001", "7110 00", 711000, ""},
        {"Kontonr", nullptr, "71100", "71100", TQ27KontoNr::NullValue, "Ugyldigt kontonummer"},
    };
    for (const auto &f : felter) {
        Rediger(f.Kobling, 2, [&f](TfrmKoblingDetail *Editor) {
            // Qt reports a focus widget for the application only while one of its windows is
            // active, and the checks below rely on it.
            QApplication::setActiveWindow(Editor);
            TQ27KontoNr *konto = nullptr;
            if (!f.Kobling) {
                Editor->edKonto->setFocus();
                konto = Editor->Kobling()->kontonummer();
            } else {
                GaaIGrid(Editor);
                Editor->UpdateControlStates();
                // A disabled action ignores trigger(), so the control states are updated just
                // before.
                Editor->mniNyLinie->trigger();
                ASSERT_NE(Editor->AktuelLinie(), nullptr) << f.Felt;
                konto = Editor->AktuelLinie()->kontonummer();
                TQ27Grid *grid = Editor->grKoblDetail;
                // The cell editor opens in the account column of the new row. It may take a few
                // rounds of events to get the focus, hence the wait.
                grid->GotoCell(grid->KolonneIndeks(QStringLiteral("kontonummer")), grid->Row());
                ASSERT_TRUE(VentPaa([grid] { return grid->EditorHasFocus(); })) << f.Felt;
            }
            // Taken from the focus, not from a named member, so the same steps serve both the
            // plain field and the grid's cell editor.
            QLineEdit *felt = nullptr;
            ASSERT_TRUE(VentPaa([&felt] {
                felt = qobject_cast<QLineEdit *>(QApplication::focusWidget());
                return felt != nullptr;
            })) << f.Felt;
            EXPECT_EQ(felt->text().toStdString(), "") << f.Felt;
            QTest::keyClicks(felt, QString::fromLatin1(f.Tastet));
            EXPECT_EQ(felt->text().toStdString(), f.Tekst) << f.Felt;
            QTest::keyClick(felt, Qt::Key_Tab);
            QCoreApplication::processEvents();
            // An empty message means the account is accepted. The focus must then have left the
            // field and the panel be hidden; otherwise both are the other way round.
            const bool tager = *f.Fejl == 0;
            EXPECT_EQ(konto->AsInteger(), f.Konto) << f.Felt << " " << f.Tastet;
            EXPECT_EQ(QApplication::focusWidget() == felt, !tager) << f.Felt << " " << f.Tastet << ": the focus";
            EXPECT_EQ(Editor->fmErrorPanel->isVisible(), !tager) << f.Felt << " " << f.Tastet << ": the panel";
            EXPECT_EQ(PanelTekst(Editor->fmErrorPanel).toStdString(), f.Fejl) << f.Felt << " " << f.Tastet;
        });
    }
}

// The link's save loses its answer once the stand-in has stored it.
class FKoblingDetailTabtSvarTest : public FKoblingDetailTest
{
protected:
    QStringList ServerArgs() const override
    {
        // The option and its value are added as two separate arguments after those of the base
        // fixture.
        return FKoblingDetailTest::ServerArgs()
            << QStringLiteral("--drop-answers") << QStringLiteral("saveEjendomKobling:1");
    }

    void SetUp() override
    {
        FKoblingDetailTest::SetUp();
        // A fatal failure in the base set-up only returns from there, so it is asked for here
        // before FSystem is used.
        if (HasFatalFailure())
            return;
        // When the connection is set up again, the handler logs on anew. It holds this fixture, so
        // TearDown removes it before the base is taken down.
        FSystem->SetReconnectHandler([this](TSystemKlasse *System) { return LogOnAgain(System); });
    }

    void TearDown() override
    {
        FSystem->SetReconnectHandler({});
        FKoblingDetailTest::TearDown();
    }
};

// After "Etabler forbindelse" the editor reads the stored link back by its account, name and period and goes on
// with it: its lines are read for it without an error, and it is stored once.
TEST_F(FKoblingDetailTabtSvarTest, ANewLinkWhoseAnswerWasLostIsReadBackAndItsLinesShown)
{
    Rediger(nullptr, 2, [this](TfrmKoblingDetail *Editor) {
        SkrivHoved(Editor, 101000, DemoDato(1, 101));
        Editor->edkoblingNavn->setFocus();
        QTest::keyClicks(Editor->edkoblingNavn, QStringLiteral("Korn til foder"));
        // Entering the grid sends the save, and this is the call whose answer is lost.
        GaaIGrid(Editor);
        // Stored() becomes true only when the link has been read back, which takes a while after
        // the reconnect.
        ASSERT_TRUE(VentPaa([&] { return Editor->Kobling()->Stored(); }))
            << PanelTekst(Editor->fmErrorPanel).toStdString();
        // The link must have got the identity of the stored one in place of its temporary new one.
        EXPECT_FALSE(TKOVCorbaObject::IsNewID(Editor->Kobling()));
        // Gives a late error time to reach the panel; checked at once, the panel could still be
        // empty.
        QTest::qWait(50);
        EXPECT_FALSE(Editor->fmErrorPanel->HarFejl()) << PanelTekst(Editor->fmErrorPanel).toStdString();
        EXPECT_EQ(Editor->grKoblDetail->GetObjectList()->Count(), 1) << "the first line is opened";
        // The server had already stored the link, so sending the save again could make a second
        // one. The log shows a single call.
        EXPECT_EQ(FServer->Log().count(QStringLiteral("saveEjendomKobling")), 1) << "not sent again";
        Editor->pbAnnuller->click();
    });
    EXPECT_EQ(Links(QStringLiteral("linie_nr = 0 AND konto_nummer = 101000")), 1);
}

} // namespace FKoblingDetailTest
} // namespace StandinTest
