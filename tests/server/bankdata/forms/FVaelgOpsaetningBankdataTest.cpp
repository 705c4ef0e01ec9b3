// "Vælg opsætning bankdata" against the stand-in on Østergård (10001) as DEMO: the demo link listed and
// transferred; a new link typed, stored with its payment type upper-cased and then activated, which
// deactivates the demo link on screen without a new list; a filter taken from the filter list and a
// payment type from the payment types; the account card of the intermediate account; a payment type
// without an intermediate account emptying it, and an emptied account stored as none; the checks of Overfør and
// Annuller; an inactive choice warned about and still handed over; a link deleted; and a property without links told
// so.

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <QPushButton>
#include <QScopeGuard>

#include "common/VentPaa.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27ModulDialoger.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/bankdata/forms/FVaelgOpsaetningBankdata.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kasseregistrering/forms/import/FVisImportFiltre.h"
#include "modules/main/TabtSvar.h"
#include "server/bankdata/forms/BankdataOpsaetningFixture.h"
#include "server/kasseregistrering/forms/TestKontoplanVaelger.h"

namespace StandinTest {
namespace FVaelgOpsaetningBankdataTest {

// The payment types as their module will offer them: the choice "R", transferred when transfer is allowed.
class TBetalingsartR : public TfrmQ27Dialog, public IBetalingsarterDialog
{
public:
    using TfrmQ27Dialog::TfrmQ27Dialog;

    // Only the permission is kept, and Overfoert() answers with it, so "R" counts as transferred
    // only when the opener allowed a choice. The owner widget and the number are ignored.
    void Initialiser(QWidget *, bool VaelgTilladt, quint8) override { FTilladt = VaelgTilladt; }
    bool Overfoert() const override { return FTilladt; }
    void ValgtKode(QString &Kode) override { Kode = QStringLiteral("R"); }
    TQ27KontoNr *AktuelKonto() override { return nullptr; }
    // Returns at once without showing a window or running an event loop, so a test using this
    // dialog needs no second waiter to close it.
    int exec() override { return Q27ModalResult::mrOk; }

private:
    // False until Initialiser has run: a dialog executed without it reports nothing transferred.
    bool FTilladt = false;
};

// Drives the modal dialog from inside its own event loop. A test passes its steps to Vaelg() as an
// action, the waiter runs them once the dialog is up, and what the dialog hands over is examined
// after it has closed. Objects got through Linie() belong to the open dialog's list and are not
// freed by the tests; the link that Vaelg() answers is.
class FVaelgOpsaetningBankdataTest : public BankdataOpsaetningTest
{
protected:
    // The waiter stops before the base class takes its things down, so no pending action can run
    // against a session that is being closed.
    void TearDown() override
    {
        FVenter.Stop();
        BankdataOpsaetningTest::TearDown();
    }

    // Opens the dialog through its entry, runs Action in it and answers the link handed over, with one
    // reference for the caller (null for none). A dialog the action leaves open is closed.
    TBankdataSammenhaengStateCO *Vaelg(std::function<void(TfrmVaelgOpsaetningBankdata *)> Action)
    {
        // The action is registered before the dialog opens, because the entry call below does not
        // return until the dialog is closed. An ASSERT_ that fails inside Action leaves only
        // Action; the visibility check then closes the dialog, so the test goes on instead of
        // hanging in the modal loop.
        FVenter.Ved([Action](TfrmVaelgOpsaetningBankdata *Dialog) {
            Action(Dialog);
            if (Dialog->isVisible())
                Dialog->done(Q27ModalResult::mrCancel);
        });
        TBankdataSammenhaengStateCO *valgt = TfrmVaelgOpsaetningBankdata::Vaelg(FSkaerm.get());
        FVenter.Stop();
        return valgt;
    }

    // Raekke counts the objects of the list from 0, without the heading rows. GotoCell() counts
    // grid rows instead, so the same link is at Raekke + FixedRows() there. The cast is unchecked:
    // the list must hold links, and Raekke must be within it.
    static TBankdataSammenhaengStateCO *Linie(TfrmVaelgOpsaetningBankdata *Dialog, int Raekke)
    {
        return static_cast<TBankdataSammenhaengStateCO *>(Dialog->grSammenhaeng->GetObjectList()->Objects(Raekke));
    }

    // Types a link into the empty line after Antal stored links and stores the row.
    static void SkrivSammenhaeng(TfrmVaelgOpsaetningBankdata *Dialog, int Antal, const QString &Navn,
        const QString &Filter, const QString &Betalingsart)
    {
        // Antal doubles as the row to write in: with one stored link at index 0, the empty line is
        // index 1. A test that needs the link on the server follows up with UpdateCurrentRow() or
        // by leaving the row.
        TQ27Grid *grid = Dialog->grSammenhaeng;
        SkrivCelle(Dialog, grid, Antal, QStringLiteral("navn"), Navn);
        SkrivCelle(Dialog, grid, Antal, QStringLiteral("filterNavn"), Filter);
        SkrivCelle(Dialog, grid, Antal, QStringLiteral("betalingsart"), Betalingsart);
    }

    // Shared by the calls of Vaelg() within a test, which run one after another: each sets its own
    // action and stops the waiter again. A dialog opened on top of this one gets a waiter of its
    // own type in the test.
    TModalDialogVenter<TfrmVaelgOpsaetningBankdata> FVenter;
};

TEST_F(FVaelgOpsaetningBankdataTest, TheDemoLinkIsListedAndHandedOver)
{
    TBankdataSammenhaengStateCO *valgt = Vaelg([](TfrmVaelgOpsaetningBankdata *Dialog) {
        EXPECT_EQ(Dialog->windowTitle(), QString::fromUtf8("Vælg opsætning bankdata"));
        // Each key must be bound exactly once: Qt treats a sequence bound twice in the same
        // context as ambiguous and then runs neither action.
        for (const QKeySequence &tast : {QKeySequence(Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_Delete)})
            EXPECT_EQ(Genveje(Dialog, tast), 1) << tast.toString().toStdString();
        // Asserted rather than expected, since the lines after it read object 0 of the list.
        ASSERT_EQ(Gemte(Dialog->grSammenhaeng), 1);
        TBankdataSammenhaengStateCO *demo = Linie(Dialog, 0);
        EXPECT_TRUE(demo->aktiv());
        EXPECT_EQ(demo->betalingsart(), QStringLiteral("O"));
        EXPECT_EQ(demo->kontonummer()->AsInteger(), 601000);
        EXPECT_EQ(Dialog->AktuelSammenhaeng(), demo) << "the cursor starts on the first link";
        EXPECT_EQ(PanelKode(Dialog->fmErrorPanel), 0);
        Dialog->btnOverfoer->click();
        EXPECT_FALSE(Dialog->isVisible()) << PanelTekst(Dialog->fmErrorPanel).toStdString();
    });
    ASSERT_NE(valgt, nullptr);
    // Set up after the null check, so it has a link to release, and it gives back the one
    // reference that Vaelg() left to the caller.
    const auto frigiv = qScopeGuard([valgt] { TKOVForretningsKlasse::Free(valgt); });
    EXPECT_EQ(valgt->betalingsart(), QStringLiteral("O"));
    EXPECT_NE(valgt->filter(), nullptr) << "the link is handed over with its import filter";
    EXPECT_TRUE(FSpurgt.isEmpty()) << "an active link is handed over without a warning";
}

TEST_F(FVaelgOpsaetningBankdataTest, ANewLinkIsStoredUpperCasedAndItsActivationDeactivatesTheOther)
{
    Vaelg([this](TfrmVaelgOpsaetningBankdata *Dialog) {
        TQ27Grid *grid = Dialog->grSammenhaeng;
        TBankdataSammenhaengStateCO *demo = Linie(Dialog, 0);
        // The payment type is typed in lower case on purpose, so the "R" read back below shows the
        // conversion. The filter name is borrowed from the demo link so that it names an existing
        // filter.
        SkrivSammenhaeng(Dialog, 1, QStringLiteral("Opsparing"), demo->filterNavn(), QStringLiteral("r"));
        TBankdataSammenhaengStateCO *ny = Linie(Dialog, 1);
        EXPECT_EQ(ny->betalingsart(), QStringLiteral("R"));
        // The row is the object index here, as in Linie(): 1 is the new link, without FixedRows()
        // added.
        EXPECT_TRUE(grid->FieldEditAllowed(grid->KolonneIndeks(QStringLiteral("kontonummer")), 1))
            << "payment type R goes through an intermediate account";
        SkrivCelle(Dialog, grid, 1, QStringLiteral("kontonummer"), QStringLiteral("601005"));
        ASSERT_TRUE(grid->UpdateCurrentRow()) << PanelTekst(Dialog->fmErrorPanel).toStdString();
        // An ID that is no longer a new one shows that the server has stored the link, not merely
        // that the grid accepted the row.
        ASSERT_FALSE(TKOVCorbaObject::IsNewID(ny)) << PanelTekst(Dialog->fmErrorPanel).toStdString();

        // Activated, the new link takes over from the demo link, whose row shows it at once.
        const int lister = Kald(QStringLiteral("listBankdataSammenhaeng"));
        // The number of list calls was taken just before this, so an equal number after the
        // activation proves that the demo link's row changed without the links being fetched
        // again.
        grid->GotoCell(grid->KolonneIndeks(QStringLiteral("aktiv")), grid->FixedRows() + 1);
        // The property is set directly on the link instead of through its cell. Such changes are
        // made between Start() and Stop() throughout these tests.
        Dialog->esTilknytSammenhaeng->Start();
        ny->Setaktiv(true);
        Dialog->esTilknytSammenhaeng->Stop();
        // No cell was edited, so the row has to be marked as modified by hand for
        // UpdateCurrentRow() to have something to store.
        grid->SetRowModified();
        ASSERT_TRUE(grid->UpdateCurrentRow()) << PanelTekst(Dialog->fmErrorPanel).toStdString();
        EXPECT_TRUE(ny->aktiv());
        EXPECT_FALSE(demo->aktiv());
        EXPECT_EQ(Kald(QStringLiteral("listBankdataSammenhaeng")), lister);
    });
    TKOVObjectList *liste = Sammenhaenge();
    // Frees the list also when the count assertion below ends the test early.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    ASSERT_EQ(liste->Count(), 2);
    int aktive = 0;
    // The links are found by name, as nothing here relies on the order in which the server lists
    // them.
    for (int i = 0; i < liste->Count(); ++i) {
        auto *s = static_cast<TBankdataSammenhaengStateCO *>(liste->Objects(i));
        aktive += s->aktiv() ? 1 : 0;
        if (s->navn() == QStringLiteral("Opsparing")) {
            EXPECT_TRUE(s->aktiv());
            EXPECT_EQ(s->betalingsart(), QStringLiteral("R"));
            EXPECT_EQ(s->kontonummer()->AsInteger(), 601005);
        }
    }
    // One active link in all, together with "Opsparing" being active above, means that the demo
    // link was deactivated on the server too and not only on screen.
    EXPECT_EQ(aktive, 1);
}

TEST_F(FVaelgOpsaetningBankdataTest, AFilterTakenFromTheFilterListBecomesTheLinksFilter)
{
    TModalDialogVenter<TfrmVisImportFiltre> filterliste;
    // The filter list opens on top of the dialog and has its own waiter, which is stopped on every
    // way out, also when the filter list never appeared.
    const auto stop = qScopeGuard([&filterliste] { filterliste.Stop(); });
    Vaelg([&filterliste](TfrmVaelgOpsaetningBankdata *Dialog) {
        TQ27Grid *grid = Dialog->grSammenhaeng;
        // Only the name is typed, so whatever filter the link has afterwards can only have come
        // from the filter list.
        SkrivCelle(Dialog, grid, 1, QStringLiteral("navn"), QStringLiteral("Uden filter"));
        TBankdataSammenhaengStateCO *ny = Linie(Dialog, 1);
        QString taget;
        // The action must be in place before the menu item is triggered, because taget is read
        // straight after trigger().
        filterliste.Ved([&taget](TfrmVisImportFiltre *Liste) {
            EXPECT_TRUE(Liste->btnOverfoer->isEnabled()) << "a link is current";
            ASSERT_NE(Liste->AktueltFilter(), nullptr);
            taget = Liste->AktueltFilter()->filterNavn();
            Liste->btnOverfoer->click();
        });
        ASSERT_TRUE(Dialog->mniImportfiltre->isEnabled());
        Dialog->mniImportfiltre->trigger();
        // Still empty if the filter list never opened or had no current filter: the assertion in
        // the inner action leaves that action only, so the failure has to be caught again here.
        ASSERT_FALSE(taget.isEmpty());
        EXPECT_EQ(ny->filterNavn(), taget);
        EXPECT_EQ(ny->ejerNiveau(), QLatin1Char('E'));
        // The link must have both the name and the filter object, and the two must agree.
        ASSERT_NE(ny->filter(), nullptr);
        EXPECT_EQ(ny->filter()->filterNavn(), taget);
        ASSERT_TRUE(grid->UpdateCurrentRow()) << PanelTekst(Dialog->fmErrorPanel).toStdString();
    });
    EXPECT_EQ(Count("SELECT count(*) FROM bankdata_sammenhaeng WHERE navn = 'Uden filter' AND filter_navn <> ''"), 1);
}

TEST_F(FVaelgOpsaetningBankdataTest, F4OnThePaymentTypeTakesTheChoiceOfThePaymentTypes)
{
    // The factory makes a new dialog for each opening, owned by the widget passed in. It is
    // registered before the dialog under test opens, so that the menu item is found enabled.
    TModulDialoger::RegistrerModulDialog(
        TModulDialog::Betalingsarter, [](QWidget *Owner) -> TfrmQ27Dialog * { return new TBetalingsartR(Owner); });
    Vaelg([](TfrmVaelgOpsaetningBankdata *Dialog) {
        TQ27Grid *grid = Dialog->grSammenhaeng;
        // Works out the enabled states now, so the check of the menu item does not depend on when
        // the dialog would next do so itself.
        Dialog->UpdateControlStates();
        ASSERT_TRUE(Dialog->mniBetalingsart->isEnabled());
        // The key press goes to the application's focus widget, which exists only while one of its
        // windows is active. Hence the order: activate, give the grid the focus, move to the cell,
        // and let the events run so the focus has settled before F4 is sent.
        QApplication::setActiveWindow(Dialog);
        grid->setFocus();
        grid->GotoCell(grid->KolonneIndeks(QStringLiteral("betalingsart")), grid->FixedRows());
        QCoreApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        EXPECT_EQ(Linie(Dialog, 0)->betalingsart(), QStringLiteral("R"));
        ASSERT_TRUE(grid->UpdateCurrentRow()) << PanelTekst(Dialog->fmErrorPanel).toStdString();
    });
    // The account is part of the condition: going from "O" to "R" keeps 601000, whereas "K"
    // empties it.
    EXPECT_EQ(Count("SELECT count(*) FROM bankdata_sammenhaeng WHERE betalingsart = 'R' AND konto = 601000"), 1);
}

TEST_F(FVaelgOpsaetningBankdataTest, F4OnTheIntermediateAccountTakesTheChoiceOfTheChartOfAccounts)
{
    // The order matters, as both rounds work on the same stored link. Without a chooser the
    // account stays 601000, so the second round still starts from it, records "Nummer:601000" and
    // ends with 611000.
    for (const bool registreret : {false, true}) {
        // The record of calls is static and outlives the chooser object, so it is reset for each
        // round.
        TTestKontoplanVaelger::Kald.clear();
        TTestKontoplanVaelger::SidsteOverfoer = false;
        // Registering null takes the chooser away again, which must leave the menu item disabled
        // and F4 without effect.
        TModulDialoger::RegistrerKontoplanVaelger(
            registreret ? std::make_unique<TTestKontoplanVaelger>(611000, QString()) : nullptr);
        Vaelg([registreret](TfrmVaelgOpsaetningBankdata *Dialog) {
            TQ27Grid *grid = Dialog->grSammenhaeng;
            Dialog->UpdateControlStates();
            EXPECT_EQ(Dialog->mniKontoplan->isEnabled(), registreret);
            QApplication::setActiveWindow(Dialog);
            grid->setFocus();
            grid->GotoCell(grid->KolonneIndeks(QStringLiteral("kontonummer")), grid->FixedRows());
            QCoreApplication::processEvents();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
            EXPECT_EQ(Linie(Dialog, 0)->kontonummer()->AsInteger(), registreret ? 611000 : 601000);
            ASSERT_TRUE(grid->UpdateCurrentRow()) << PanelTekst(Dialog->fmErrorPanel).toStdString();
        });
        EXPECT_EQ(
            TTestKontoplanVaelger::Kald, registreret ? QStringList{QStringLiteral("Nummer:601000")} : QStringList());
        EXPECT_EQ(TTestKontoplanVaelger::SidsteOverfoer, registreret);
    }
    EXPECT_EQ(Count("SELECT count(*) FROM bankdata_sammenhaeng WHERE betalingsart = 'O' AND konto = 611000"), 1);
}

TEST_F(FVaelgOpsaetningBankdataTest, F12ShowsTheAccountCardOfTheIntermediateAccount)
{
    // A second waiter for the card opened on top of the dialog. Its action reads the account
    // number and closes the card, letting trigger() return.
    TModalDialogVenter<TfrmKontokort> kontokort;
    const auto stop = qScopeGuard([&kontokort] { kontokort.Stop(); });
    QString vist;
    Vaelg([&kontokort, &vist](TfrmVaelgOpsaetningBankdata *Dialog) {
        kontokort.Ved([&vist](TfrmKontokort *Kort) {
            vist = Kort->kontonummer->text();
            Kort->done(Q27ModalResult::mrCancel);
        });
        Dialog->UpdateControlStates();
        ASSERT_TRUE(Dialog->mniVisKontokort->isEnabled());
        Dialog->mniVisKontokort->trigger();
    });
    // Blanks are removed before comparing, so a number shown in groups, such as "601 000", matches
    // as well.
    EXPECT_EQ(vist.remove(u' '), QStringLiteral("601000"));
}

TEST_F(FVaelgOpsaetningBankdataTest, APaymentTypeWithoutIntermediateAccountEmptiesIt)
{
    Vaelg([](TfrmVaelgOpsaetningBankdata *Dialog) {
        TQ27Grid *grid = Dialog->grSammenhaeng;
        TBankdataSammenhaengStateCO *demo = Linie(Dialog, 0);
        // Row 0 is the stored demo link itself: "k" becomes "K", its account 601000 is emptied,
        // and the account cell is closed for editing.
        SkrivCelle(Dialog, grid, 0, QStringLiteral("betalingsart"), QStringLiteral("k"));
        EXPECT_EQ(demo->betalingsart(), QStringLiteral("K"));
        EXPECT_TRUE(demo->kontonummer()->IsEmpty());
        EXPECT_FALSE(grid->FieldEditAllowed(grid->KolonneIndeks(QStringLiteral("kontonummer")), 0));
        ASSERT_TRUE(grid->UpdateCurrentRow()) << PanelTekst(Dialog->fmErrorPanel).toStdString();
    });
    TBankdataSammenhaengStateCO *gemt = FoersteSammenhaeng();
    ASSERT_NE(gemt, nullptr);
    EXPECT_EQ(gemt->betalingsart(), QStringLiteral("K"));
    // Zero and negative numbers both count as no account here; the test of an account emptied by
    // hand asks for exactly 0.
    EXPECT_LE(gemt->kontonummer()->AsInteger(), 0);
    TKOVForretningsKlasse::Free(gemt);
}

TEST_F(FVaelgOpsaetningBankdataTest, AnEmptiedIntermediateAccountIsStoredAsNoAccount)
{
    Vaelg([](TfrmVaelgOpsaetningBankdata *Dialog) {
        TQ27Grid *grid = Dialog->grSammenhaeng;
        QApplication::setActiveWindow(Dialog);
        grid->setFocus();
        grid->GotoCell(grid->KolonneIndeks(QStringLiteral("kontonummer")), grid->FixedRows());
        QCoreApplication::processEvents();
        // The account is emptied with real keys in the cell's editor: select all, delete, and Tab
        // to leave the cell so the empty value reaches the link.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_TRUE(Linie(Dialog, 0)->kontonummer()->IsEmpty());
        ASSERT_TRUE(grid->UpdateCurrentRow()) << PanelTekst(Dialog->fmErrorPanel).toStdString();
    });
    // No account is stored as the number 0, and the link must still be listed afterwards with that
    // value.
    EXPECT_EQ(Count("SELECT count(*) FROM bankdata_sammenhaeng WHERE konto = 0"), 1);
    TBankdataSammenhaengStateCO *gemt = FoersteSammenhaeng();
    ASSERT_NE(gemt, nullptr) << "the links are listed again";
    EXPECT_EQ(gemt->kontonummer()->AsInteger(), 0);
    TKOVForretningsKlasse::Free(gemt);
}

TEST_F(FVaelgOpsaetningBankdataTest, OverfoerStopsAtTheFirstFailingCheck)
{
    // Each case breaks one rule and leaves the other values usable, so the code shown tells which
    // check stopped the transfer. "O without account", for instance, has a filter and a payment
    // type and lacks only the account. The user type is 10 except in the case where the user type
    // itself is the obstacle.
    const struct
    {
        const char *Navn;
        const char *Filter; // null: the demo link's filter
        const char *Betalingsart;
        int Konto;
        int Brugertype;
        int Fejl;
    } tilfaelde[] = {
        {"no filter name", "", "O", 601000, 10, TfrmVaelgOpsaetningBankdata::IngenFilternavn},
        {"no payment type", nullptr, "", 601000, 10, TfrmVaelgOpsaetningBankdata::IngenSammenhaeng},
        {"R for a farmer", nullptr, "R", 601000, 31, TfrmVaelgOpsaetningBankdata::BetalingsartRForBrugertype},
        {"O without account", nullptr, "O", 0, 10, TfrmVaelgOpsaetningBankdata::IngenMellemregning},
        {"I", nullptr, "I", 601000, 10, TfrmVaelgOpsaetningBankdata::BetalingsartI},
    };
    // One dialog serves all the cases, since a failed check must leave it open for the next one.
    Vaelg([this, &tilfaelde](TfrmVaelgOpsaetningBankdata *Dialog) {
        TBankdataSammenhaengStateCO *demo = Linie(Dialog, 0);
        // Kept before the loop, because the first case overwrites the link's filter name with an
        // empty one.
        const QString filter = demo->filterNavn();
        for (const auto &t : tilfaelde) {
            SCOPED_TRACE(t.Navn);
            FSystem->SetaktuelBrugertype(t.Brugertype);
            Dialog->esTilknytSammenhaeng->Start();
            demo->SetfilterNavn(t.Filter ? QString::fromLatin1(t.Filter) : filter);
            demo->Setbetalingsart(QString::fromLatin1(t.Betalingsart));
            demo->kontonummer()->SetAsInteger(t.Konto);
            // The filter object is cleared along with the name, so no case starts with an object
            // that was set for another filter name.
            demo->Setfilter(nullptr);
            Dialog->esTilknytSammenhaeng->Stop();
            Dialog->grSammenhaeng->SetRowModified();
            Dialog->btnOverfoer->click();
            EXPECT_TRUE(Dialog->isVisible());
            EXPECT_EQ(PanelKode(Dialog->fmErrorPanel), t.Fejl) << PanelTekst(Dialog->fmErrorPanel).toStdString();
        }
        // The user type is held by the session and not by the dialog, so it is set back for
        // whatever runs after the cases.
        FSystem->SetaktuelBrugertype(10);
    });
}

TEST_F(FVaelgOpsaetningBankdataTest, AnInactiveLinkIsHandedOverAfterAWarning)
{
    TBankdataSammenhaengStateCO *valgt = Vaelg([](TfrmVaelgOpsaetningBankdata *Dialog) {
        const QString filter = Linie(Dialog, 0)->filterNavn();
        // The new link is never activated and the demo link stays active. Overfør therefore has an
        // active link among the stored ones and only warns about the chosen one.
        SkrivSammenhaeng(Dialog, 1, QStringLiteral("Kasse"), filter, QStringLiteral("1"));
        TQ27Grid *grid = Dialog->grSammenhaeng;
        ASSERT_TRUE(grid->UpdateCurrentRow()) << PanelTekst(Dialog->fmErrorPanel).toStdString();
        // Overfør takes the current link, so the cursor is put on the new row explicitly, and the
        // events are run before the current link is checked.
        grid->GotoCell(grid->KolonneIndeks(QStringLiteral("navn")), grid->FixedRows() + 1);
        QCoreApplication::processEvents();
        ASSERT_EQ(Dialog->AktuelSammenhaeng(), Linie(Dialog, 1));
        Dialog->btnOverfoer->click();
    });
    ASSERT_NE(valgt, nullptr);
    EXPECT_EQ(valgt->navn(), QStringLiteral("Kasse"));
    EXPECT_FALSE(valgt->aktiv());
    EXPECT_EQ(FSpurgt.size(), 1) << "the warning 1613029";
    TKOVForretningsKlasse::Free(valgt);
}

TEST_F(FVaelgOpsaetningBankdataTest, ADeletedLinkLeavesGridAndServerAndAnnullerThenNeedsNoActiveLink)
{
    Vaelg([](TfrmVaelgOpsaetningBankdata *Dialog) {
        Dialog->UpdateControlStates();
        ASSERT_TRUE(Dialog->mniSlet->isEnabled());
        Dialog->mniSlet->trigger();
        EXPECT_EQ(Gemte(Dialog->grSammenhaeng), 0);
        // With no stored links the demand for an active one falls away. With one inactive link
        // left, the same button keeps the dialog open, as the test of Annuller below shows.
        Dialog->btnAnnuller->click();
        EXPECT_FALSE(Dialog->isVisible()) << "no link is left that could be active";
    });
    TKOVObjectList *liste = Sammenhaenge();
    EXPECT_EQ(liste->Count(), 0);
    FreeAndNilObjectList(liste);

    // Without links the dialog says so; a link typed and not saved does not keep it open.
    Vaelg([](TfrmVaelgOpsaetningBankdata *Dialog) {
        EXPECT_TRUE(Dialog->fmErrorPanel->HarFejlkode(TfrmVaelgOpsaetningBankdata::IngenSammenhaenge));
        TQ27Grid *grid = Dialog->grSammenhaeng;
        grid->setFocus();
        // Row 0 is the empty line now that no link is stored. The name is written without
        // UpdateCurrentRow(), so Annuller meets a half-typed row.
        SkrivCelle(Dialog, grid, 0, QStringLiteral("navn"), QStringLiteral("Halvt"));
        Dialog->btnAnnuller->click();
        EXPECT_FALSE(Dialog->isVisible());
    });
}

TEST_F(FVaelgOpsaetningBankdataTest, AnnullerWithStoredLinksNeedsAnActiveOne)
{
    Vaelg([](TfrmVaelgOpsaetningBankdata *Dialog) {
        TQ27Grid *grid = Dialog->grSammenhaeng;
        Dialog->esTilknytSammenhaeng->Start();
        Linie(Dialog, 0)->Setaktiv(false);
        Dialog->esTilknytSammenhaeng->Stop();
        grid->SetRowModified();
        // Deactivating the only link can be stored; that an active one is missing is not reported
        // until the dialog is to be closed.
        ASSERT_TRUE(grid->UpdateCurrentRow()) << PanelTekst(Dialog->fmErrorPanel).toStdString();
        Dialog->btnAnnuller->click();
        EXPECT_TRUE(Dialog->isVisible());
        EXPECT_EQ(PanelKode(Dialog->fmErrorPanel), TfrmVaelgOpsaetningBankdata::IngenAktiv);
        // Emptied so that the code found after Escape must come from a new check and not be left
        // over from the button.
        Dialog->fmErrorPanel->RydAlt();
        // The key goes where the user's keys go: to the control that has the focus once the error shown
        // has moved it.
        QCoreApplication::processEvents();
        QWidget *fokus = Dialog->focusWidget();
        // Falls back on the grid when the dialog has no focus widget, as a key event needs a
        // receiver.
        QTest::keyClick(fokus ? fokus : grid, Qt::Key_Escape);
        EXPECT_TRUE(Dialog->isVisible()) << "the Cancel key makes the same checks";
        EXPECT_EQ(PanelKode(Dialog->fmErrorPanel), TfrmVaelgOpsaetningBankdata::IngenAktiv);
        // Here Overfør is refused instead of warning, because no stored link is active at all; an
        // inactive choice is handed over only while another link is active.
        Dialog->btnOverfoer->click();
        EXPECT_TRUE(Dialog->isVisible());
        EXPECT_EQ(PanelKode(Dialog->fmErrorPanel), TfrmVaelgOpsaetningBankdata::IngenAktiv);
    });
}

// How the new link's lost answer is settled: read back from the property's links; or, with those reads lost
// too, told as a change the server may have kept, the list then read anew.
struct TTabtTilfaelde
{
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores.
    const char *Navn;
    // Further server arguments, added after those that lose the answer to the save.
    QStringList Args;
    // Whether the error panel must end up with the text saying that the change may have been
    // stored.
    bool MuligvisGemt;
};

// Found by GoogleTest through the argument's namespace; without it a failing case would be printed
// as raw bytes.
void PrintTo(const TTabtTilfaelde &T, std::ostream *Os)
{
    *Os << T.Navn;
}

class FVaelgOpsaetningTabtSvarTest : public FVaelgOpsaetningBankdataTest,
                                     public testing::WithParamInterface<TTabtTilfaelde>
{
protected:
    // Keeps the base arguments and makes the server drop the answer to the save, so the link is
    // stored but the client is not told. The case's own arguments come last.
    QStringList ServerArgs() const override
    {
        return FVaelgOpsaetningBankdataTest::ServerArgs()
            << QStringLiteral("--drop-answers") << QStringLiteral("gemBankdataSammenhaeng:1") << GetParam().Args;
    }

    void SetUp() override
    {
        FVaelgOpsaetningBankdataTest::SetUp();
        // A fatal failure in the base SetUp() returns only from that function, so without this
        // check the session would be used although it may not have been set up.
        if (HasFatalFailure())
            return;
        FSystem->SetReconnectHandler([this](TSystemKlasse *System) { return LogOnAgain(System); });
    }

    void TearDown() override
    {
        // The handler holds this fixture's pointer, so it is removed before the base class closes
        // the session.
        FSystem->SetReconnectHandler({});
        FVaelgOpsaetningBankdataTest::TearDown();
    }
};

// "Testbank" typed on a new row and the row left: after "Etabler forbindelse" the list shows the one link the
// server stored, with its "Ajourført", and nothing was sent again by itself.
TEST_P(FVaelgOpsaetningTabtSvarTest, TheLinkIsShownOnceAsStoredAndNotSentAgain)
{
    Vaelg([this](TfrmVaelgOpsaetningBankdata *Dialog) {
        TQ27Grid *grid = Dialog->grSammenhaeng;
        SkrivSammenhaeng(Dialog, 1, QStringLiteral("Testbank"), QStringLiteral("Demobanken"), QStringLiteral("O"));
        // Leaving the new row is what sends the save, and with it the call whose answer is lost.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        // Counts only rows that carry the name, a server ID and the server's initials. A row still
        // waiting to be saved gives 0, and a link shown twice gives 2.
        const auto vist = [&] {
            int antal = 0;
            for (int i = 0; i < grid->GetObjectList()->Count(); ++i) {
                const TBankdataSammenhaengStateCO *s = Linie(Dialog, i);
                antal += s->navn() == u"Testbank" && !TKOVCorbaObject::IsNewID(s) && s->ajourIni() == u"DEMO" ? 1 : 0;
            }
            return antal;
        };
        // Waits for both conditions, as the stored link may be in the list before the grid has let
        // go of the edited row.
        ASSERT_TRUE(VentPaa([&] { return vist() == 1 && !grid->IsRowModified(); }))
            << PanelTekst(Dialog->fmErrorPanel).toStdString();
        // Lets the event loop run a little longer, so that a late second save or a doubled row
        // would be seen by the checks below.
        QTest::qWait(50);
        EXPECT_EQ(vist(), 1);
        EXPECT_EQ(Gemte(grid), 2) << "the demo link and the new one";
        EXPECT_EQ(Kald(QStringLiteral("gemBankdataSammenhaeng")), 1) << "sent once";
        // Comparing the two truth values checks both directions: the text must be there in the
        // case that expects it and absent in the other.
        EXPECT_EQ(PanelTekst(Dialog->fmErrorPanel) == TabtSvar::MuligvisGemtTekst(), GetParam().MuligvisGemt)
            << PanelTekst(Dialog->fmErrorPanel).toStdString();
    });
    TKOVObjectList *liste = Sammenhaenge();
    // Counted anew from the server's own list, since a second stored copy could be missing from
    // the grid.
    int antal = 0;
    for (int i = 0; i < liste->Count(); ++i)
        antal += static_cast<TBankdataSammenhaengStateCO *>(liste->Objects(i))->navn() == u"Testbank" ? 1 : 0;
    FreeAndNilObjectList(liste);
    EXPECT_EQ(antal, 1);
}

// The last argument names each case by its Navn, which gives names such as
// Svar/FVaelgOpsaetningTabtSvarTest.TheLinkIsShownOnceAsStoredAndNotSentAgain/readBack instead of
// a running number.
INSTANTIATE_TEST_SUITE_P(Svar, FVaelgOpsaetningTabtSvarTest,
    testing::Values(TTabtTilfaelde{"readBack", {}, false},
        // The list read at the opening is answered; the two reads of the read-back are lost.
        TTabtTilfaelde{
            "readBackLost", {QStringLiteral("--drop-answers"), QStringLiteral("listBankdataSammenhaeng:1+2")}, true}),
    [](const testing::TestParamInfo<TTabtTilfaelde> &I) { return std::string(I.param.Navn); });

} // namespace FVaelgOpsaetningBankdataTest
} // namespace StandinTest
