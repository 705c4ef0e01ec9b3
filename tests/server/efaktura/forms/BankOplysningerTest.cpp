// "Bank oplysninger " against the stand-in, opened from the main window's menu by DEMO of district 4
// (CVR 12121212). The district has Bank Connect account look-up (9) and had the PIN solution (11), which
// ceased last year; under Bank Connect it keeps the bank lines of Østergård (10001, CVR 12345678, statements
// to 6010 00) and Vestergård (10002, CVR 23456789, no statement accounts), and only Østergård's CVR number
// has its consent to the district's mailbox 3771/4002 when the demo starts.

#include <functional>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <sqlite3.h>

#include "common/VentPaa.h"
#include "controls/Q27ComboBox.h"
#include "controls/Q27Grid.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/efaktura/co/BankOplSoegeParamStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/efaktura/businessclasses/ActivateServiceAgreementStateCO.h"
#include "modules/efaktura/businessclasses/BcAftaleCertifikatStateCO.h"
#include "modules/efaktura/businessclasses/KredsBankOplStateCO.h"
#include "modules/efaktura/forms/FBcAftaleCertifikat.h"
#include "modules/efaktura/forms/FOpretAftale.h"
#include "modules/efaktura/forms/frameOpretAftale.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "platform/Kalender.h"
#include "server/hovedmodul/forms/KassebogJobHistorikFixture.h"

namespace StandinTest {
namespace BankOplysningerTest {

// Dates are counted from Kalender::IDag and returned as one yyyyMMdd number, the form the mandate
// dates have in the objects and in the database. addDays carries over month ends: with IDag at 1
// March 2024, Dag(-1) is 20240229. Such numbers compare in date order, but their difference is not
// a number of days.
int Dag(int Dage)
{
    return Kalender::IDag().addDays(Dage).toString(QStringLiteral("yyyyMMdd")).toInt();
}

// A grid that has no list yet counts as 0, so this can be polled while the lines are still on
// their way. It counts the objects of the list; the fixed heading rows are not included.
int Raekker(TQ27Grid *Grid)
{
    const TKOVObjectList *liste = Grid->GetObjectList();
    return liste ? liste->Count() : 0;
}

// The cast is unchecked: T must be the class the grid's list really holds. Index is the place in
// the list from 0, not a grid row, and the grid must already have a list, which callers make sure
// of by looping up to Raekker.
template<class T>
T *Linie(TQ27Grid *Grid, int Index)
{
    return static_cast<T *>(Grid->GetObjectList()->Objects(Index));
}

// The grid's row of the bank line of a property, made current; null when none is listed.
TKredsBankOplStateCO *VaelgEjendom(TfrmBcAftaleCertifikat *Dialog, qint64 EjendomsNr)
{
    TQ27Grid *grid = Dialog->grdBankOpl;
    for (int i = 0; i < Raekker(grid); ++i) {
        auto *linie = Linie<TKredsBankOplStateCO>(grid, i);
        if (linie->ejendomsNr() == EjendomsNr) {
            // The window has to be active before setFocus gives the grid the keyboard focus, and
            // the dialog's delete button for bank lines is enabled only while that grid has it.
            Dialog->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(Dialog));
            grid->setFocus();
            // Object i stands in grid row FixedRows() + i: with one fixed row, object 1 is in row
            // 2. The current column is kept.
            grid->GotoCell(grid->Col(), grid->FixedRows() + i);
            return linie;
        }
    }
    // Callers test for null with ASSERT_NE before they use the line, so a missing property ends
    // their action instead of crashing the run.
    return nullptr;
}

// Each test hands Vis an action, which works on the open dialog while the menu item's trigger() is
// still running. Checks placed after Vis see what is left in the database once the dialog has
// closed. Sql and Exec go to the database file directly, so the results do not depend on what the
// dialog itself shows.
class BankOplysningerSkaermTest : public HovedmodulSkaermTest<TfrmBcAftaleCertifikat>
{
protected:
    void SetUp() override
    {
        HovedmodulSkaermTest::SetUp();
        // The sign-up dialog is opened from inside the dialog under test, so it is named as
        // expected here, after the base class has done its own set-up.
        FVentedeDialoger << QStringLiteral("TfrmOpretAftale");
    }

    // Opens the dialog through its menu item; Action runs once the first agreement's lines are listed.
    void Vis(const std::function<void(TfrmBcAftaleCertifikat *)> &Action)
    {
        // The waiter must be set before the menu item is triggered, because the action has to run
        // while the dialog is open. Action is copied into the lambda. If the two lines do not come
        // within 10 seconds the failure is noted, but the action still runs.
        FVenter.Ved([Action](TfrmBcAftaleCertifikat *Dialog) {
            EXPECT_TRUE(VentPaa([Dialog] { return Raekker(Dialog->grdBankOpl) == 2; }, 10000));
            Action(Dialog);
            // A failed ASSERT inside Action only leaves that lambda, so control still gets here
            // and the dialog is closed. Without this, an action that leaves the dialog open would
            // keep the test waiting.
            if (Dialog->isVisible())
                Dialog->done(Q27ModalResult::mrCancel);
        });
        QAction *punkt = FHovedvindue->findChild<QAction *>(QStringLiteral("mniBankOplysninger"));
        // A failed ASSERT returns from Vis only; the test body goes on with the statements after
        // its call.
        ASSERT_NE(punkt, nullptr);
        ASSERT_TRUE(punkt->isEnabled());
        punkt->trigger();
        FVenter.Stop();
    }

    // Answers the first row of a query of the stand-in's database as an integer.
    int Sql(const char *Query) const
    {
        sqlite3 *db = nullptr;
        // A new read-only connection is opened for each query, so the answer is what is stored at
        // that moment and the query cannot change it.
        sqlite3_open_v2(FServer->DatabasePath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *q = nullptr;
        sqlite3_prepare_v2(db, Query, -1, &q, nullptr);
        // The answer is -1 when there is no row and also when the statement could not be prepared,
        // since stepping a null statement does not give SQLITE_ROW. A count of 0 is therefore
        // different from a query that failed. An SQL NULL reads as 0.
        const int svar = sqlite3_step(q) == SQLITE_ROW ? sqlite3_column_int(q, 0) : -1;
        sqlite3_finalize(q);
        sqlite3_close(db);
        return svar;
    }

    // Writes past the server, so it belongs before the step that makes the server read the data.
    // It returns void because ASSERT_EQ needs that.
    void Exec(const char *Sql) const
    {
        sqlite3 *db = nullptr;
        sqlite3_open(FServer->DatabasePath().toUtf8().constData(), &db);
        ASSERT_EQ(sqlite3_exec(db, Sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }

    // Counts the rows instead of asking whether one exists, so that a consent stored twice shows
    // as 2.
    int VestergaardsSamtykker() const
    {
        return Sql("SELECT count(*) FROM samtykke WHERE system_nummer = 5002 AND proj_nr = 3771 AND virk_nr = 4002");
    }
};

TEST_F(BankOplysningerSkaermTest, ListsBothSolutionsOfTheDistrictAndTheLinesOfTheFirst)
{
    Vis([](TfrmBcAftaleCertifikat *Dialog) {
        EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Bank oplysninger "));
        EXPECT_EQ(Dialog->KredsNr(), 4);
        EXPECT_EQ(Dialog->KredsCvr(), 12121212);
        TQ27Grid *aftaler = Dialog->grBcAftale;
        ASSERT_EQ(Raekker(aftaler), 2);
        // Row r is the first agreement and r + 1 the second, whatever number of heading rows the
        // grid has.
        const int r = aftaler->FixedRows();
        EXPECT_EQ(aftaler->Cells(0, r), QStringLiteral("BC-04-0009"));
        EXPECT_EQ(aftaler->Cells(TfrmBcAftaleCertifikat::AktivKolonne, r), QStringLiteral("Ja"));
        EXPECT_EQ(aftaler->Cells(4, r), QStringLiteral("Bank Connect kontokik"));
        EXPECT_EQ(aftaler->Cells(0, r + 1), QStringLiteral("PIN-04-0011"));
        EXPECT_EQ(aftaler->Cells(TfrmBcAftaleCertifikat::AktivKolonne, r + 1), QString()) << "ceased last year";
        EXPECT_EQ(aftaler->Cells(4, r + 1), QStringLiteral("Danske Bank kontokik"));
        EXPECT_TRUE(Dialog->btnSletAftale->isEnabled());

        // The search parameters show which agreement the bank lines were fetched for: the first
        // one, without any row having been chosen by the test.
        EXPECT_EQ(Dialog->SoegeParam()->bcaftalecertifikatID(), QStringLiteral("BCA-0001"));
        EXPECT_EQ(Dialog->SoegeParam()->betalLosning(), 9);
        TQ27Grid *konti = Dialog->grdBankOpl;
        TKredsBankOplStateCO *oestergaard = VaelgEjendom(Dialog, 10001);
        ASSERT_NE(oestergaard, nullptr);
        // VaelgEjendom has just made Østergård's row current, so the checks below do not depend on
        // the order of the bank lines.
        const int raekke = konti->Row();
        EXPECT_EQ(konti->Cells(2, raekke), QString::fromUtf8("Østergård"));
        // Account and sub-account are shown as one six-digit text: 6010 and 0 become 601000, with
        // the sub-account padded to two digits.
        EXPECT_EQ(konti->Cells(TfrmBcAftaleCertifikat::BetalingsartKolonne, raekke), QStringLiteral("601000"));
        EXPECT_EQ(konti->Cells(TfrmBcAftaleCertifikat::StopdatoKolonne, raekke), QString()) << "a mandate to 99991231";
        EXPECT_TRUE(Dialog->btnVisNye->isEnabled());
        EXPECT_TRUE(Dialog->btnSlet->isEnabled()) << "the bank lines have the focus";
        // Moving the focus to the agreements is enough to disable the button, although the current
        // bank line is unchanged.
        Dialog->grBcAftale->setFocus();
        EXPECT_FALSE(Dialog->btnSlet->isEnabled());

        // Both mandates started two years ago: no line is new.
        Dialog->btnVisNye->click();
        EXPECT_EQ(Raekker(konti), 0);
        // The two buttons take turns: the one whose view is shown is disabled, and the other leads
        // back.
        EXPECT_FALSE(Dialog->btnVisNye->isEnabled());
        ASSERT_TRUE(Dialog->btnVisAlle->isEnabled());
        Dialog->btnVisAlle->click();
        EXPECT_EQ(Raekker(konti), 2);
    });
}

// A plain TEST, as AktivTekst is static and needs only an agreement object, no server or window.
TEST(BankOplysningerAktivTest, StoppedOnlyFromTheDayItCeased)
{
    // 0 means no end date, so the agreement is active. The limit lies at today: an end date of
    // tomorrow still gives "Ja", while today and yesterday both give an empty text.
    const struct
    {
        int Ophort;
        const char *Aktiv;
    } tilfaelde[] = {{0, "Ja"}, {Dag(1), "Ja"}, {Dag(0), ""}, {Dag(-1), ""}};
    for (const auto &t : tilfaelde) {
        auto *aftale = CreateNew<TBcAftaleCertifikatStateCO>();
        aftale->ophort()->SetAsInteger(t.Ophort);
        EXPECT_EQ(TfrmBcAftaleCertifikat::AktivTekst(aftale), QString::fromLatin1(t.Aktiv)) << t.Ophort;
        TKOVForretningsKlasse::Free(aftale);
    }
}

TEST_F(BankOplysningerSkaermTest, TheStatementAccountEnteredIsTheLinesOwnNumberOrNone)
{
    Vis([](TfrmBcAftaleCertifikat *Dialog) {
        TKredsBankOplStateCO *linie = VaelgEjendom(Dialog, 10001);
        ASSERT_NE(linie, nullptr);
        // The cases run on the same line and build on each other, so their order matters. "601005"
        // is split into 6010 and 5. "123456" is not among the line's accounts and leaves 6010 and
        // 5 standing. "abc" clears both numbers to 0, and "601000" then shows that an account can
        // be set again after that.
        const struct
        {
            const char *Tekst;
            int Grund;
            int Underkonto;
        } tilfaelde[] = {{"601005", 6010, 5}, {"123456", 6010, 5}, {"abc", 0, 0}, {"601000", 6010, 0}};
        for (const auto &t : tilfaelde) {
            TfrmBcAftaleCertifikat::SaetBetalingsart(linie, QString::fromLatin1(t.Tekst));
            EXPECT_EQ(linie->kontoudtogKontogrund(), t.Grund) << t.Tekst;
            EXPECT_EQ(linie->kontoudtogKontospec(), t.Underkonto) << t.Tekst;
        }
    });
}

TEST_F(BankOplysningerSkaermTest, ASavedLineGetsItsConsentOnceAndIsDatedToday)
{
    ASSERT_EQ(VestergaardsSamtykker(), 0);
    // The first round has to create the consent, the second has to find it there. Each round opens
    // the dialog anew.
    for (int gang = 0; gang < 2; ++gang) {
        Vis([this, gang](TfrmBcAftaleCertifikat *Dialog) {
            TKredsBankOplStateCO *linie = VaelgEjendom(Dialog, 10002);
            ASSERT_NE(linie, nullptr);
            {
                // The change is made within a session of esBankOpl, and the inner braces end that
                // scope before the button is clicked.
                const TKOVSessionScope session(Dialog->esBankOpl);
                // The date differs between the rounds, ten days ago and then eleven, so the second
                // round also has a real change to save.
                linie->mandatFra()->SetAsInteger(Dag(-10 - gang));
            }
            // "L&uk" saves the line first.
            Dialog->btnLuk->click();
            EXPECT_FALSE(Dialog->isVisible()) << Dialog->fmErrorPanel->LinjeTekst(0).toStdString();
            EXPECT_EQ(linie->ajourIni(), QStringLiteral("DEMO"));
            EXPECT_EQ(linie->ajourDato()->AsInteger(), Dag(0));
        });
        EXPECT_EQ(VestergaardsSamtykker(), 1) << "save " << gang + 1;
        EXPECT_EQ(Sql("SELECT mandat_fra FROM efaktura_kreds_bankopl WHERE id = 'KBO-0002'"), Dag(-10 - gang));
    }
    // Two saves but one call: the second save did not ask for the consent again. The count in the
    // table alone could not tell this from a server that ignores a repeated request.
    EXPECT_EQ(Kald("gemTilladelser"), 1);
}

TEST_F(BankOplysningerSkaermTest, ACvrNumberTypedNamesThePropertyThatBringsItsAccountsUntilUndone)
{
    Vis([](TfrmBcAftaleCertifikat *Dialog) {
        TKredsBankOplStateCO *linie = VaelgEjendom(Dialog, 10002);
        ASSERT_NE(linie, nullptr);
        {
            const TKOVSessionScope session(Dialog->esBankOpl);
            linie->SetcvrNr(12345678);
        }
        // The test calls the look-up itself with the name of the changed field, which decides what
        // the property is found by. The line still holds number 10002 at this point, and the CVR
        // number must win over it.
        Dialog->OpdaterEjendom(linie, QStringLiteral("CVRNR"));
        EXPECT_EQ(linie->sysNr(), 5001);
        EXPECT_EQ(linie->ejendomsNr(), 10001) << "the CVR number typed names the property, not the number it had";
        EXPECT_EQ(linie->ejendomsNavn(), QString::fromUtf8("Østergård"));
        ASSERT_NE(linie->kontoListe, nullptr);
        // Two accounts and not more shows that the list is not filled twice.
        EXPECT_EQ(linie->kontoListe->Count(), 2) << "Østergård's accounts 6010 00 and 6010 05, once";
        // Undo has to bring back the looked-up property, name and accounts as well as the CVR
        // number that was typed.
        Dialog->btnFortryd->click();
        EXPECT_EQ(linie->ejendomsNr(), 10002);
        EXPECT_EQ(linie->cvrNr(), 23456789);
        EXPECT_EQ(linie->ejendomsNavn(), QString::fromUtf8("Vestergård"));
        // No list and an empty list are equally good here; both count as 0.
        EXPECT_EQ(linie->kontoListe ? linie->kontoListe->Count() : 0, 0) << "Vestergård has no statement accounts";
        EXPECT_FALSE(Dialog->esBankOpl->HasChanges());
    });
}

// The mailbox company is deleted before the dialog is opened. Saving the line and giving the
// consent are two steps, and only the second one fails here.
TEST_F(BankOplysningerSkaermTest, ARefusedConsentIsShownAndTheSavedLineStays)
{
    // The district's mailbox company is gone: the server refuses the consent and says why.
    Exec("DELETE FROM dataoverforsel_virksomhed WHERE proj_nr = 3771 AND virk_nr = 4002");
    Vis([this](TfrmBcAftaleCertifikat *Dialog) {
        TKredsBankOplStateCO *linie = VaelgEjendom(Dialog, 10002);
        ASSERT_NE(linie, nullptr);
        {
            const TKOVSessionScope session(Dialog->esBankOpl);
            linie->mandatFra()->SetAsInteger(Dag(-3));
        }
        Dialog->btnLuk->click();
        EXPECT_TRUE(Dialog->isVisible()) << "the refusal is shown before the dialog goes";
        EXPECT_TRUE(Dialog->fmErrorPanel->isVisible());
        EXPECT_TRUE(Dialog->fmErrorPanel->HarFejlkode(1511005));
        // The line itself was saved before the refusal, so nothing is pending. That is why the
        // second click on the same button closes the dialog.
        EXPECT_FALSE(Dialog->esBankOpl->HasChanges());
        Dialog->btnLuk->click();
        EXPECT_FALSE(Dialog->isVisible());
    });
    // The new start date is in the database although no consent was stored: the refusal does not
    // take the saved line back.
    EXPECT_EQ(Sql("SELECT mandat_fra FROM efaktura_kreds_bankopl WHERE id = 'KBO-0002'"), Dag(-3));
    EXPECT_EQ(VestergaardsSamtykker(), 0);
}

TEST_F(BankOplysningerSkaermTest, ARefusedLineKeepsItsChangesAndTheDialogOpen)
{
    Vis([this](TfrmBcAftaleCertifikat *Dialog) {
        TKredsBankOplStateCO *linie = VaelgEjendom(Dialog, 10002);
        ASSERT_NE(linie, nullptr);
        {
            const TKOVSessionScope session(Dialog->esBankOpl);
            // The mandate starts in ten days but ends in five, a period that the save refuses.
            linie->mandatFra()->SetAsInteger(Dag(10));
            linie->mandatTil()->SetAsInteger(Dag(5));
        }
        Dialog->btnLuk->click();
        EXPECT_TRUE(Dialog->isVisible());
        EXPECT_TRUE(Dialog->fmErrorPanel->isVisible());
        EXPECT_TRUE(Dialog->fmErrorPanel->HarFejlkode(1701002));
        // Unlike after a refused consent, the changes are still pending, so the user can correct
        // or undo them.
        EXPECT_TRUE(Dialog->esBankOpl->HasChanges());
        // The consent comes only after a successful save, so a refused line must not leave one
        // behind.
        EXPECT_EQ(VestergaardsSamtykker(), 0);
        Dialog->btnFortryd->click();
        EXPECT_FALSE(Dialog->esBankOpl->HasChanges());
        EXPECT_FALSE(Dialog->fmErrorPanel->isVisible());
    });
    // The stored end date is still the open one, so no part of the refused change was written.
    EXPECT_EQ(Sql("SELECT mandat_til FROM efaktura_kreds_bankopl WHERE id = 'KBO-0002'"), 99991231);
}

TEST_F(BankOplysningerSkaermTest, DeletesABankLineAndAnAgreementOnlyWhenConfirmed)
{
    Vis([this](TfrmBcAftaleCertifikat *Dialog) {
        // Choosing the line also gives its grid the focus, which the delete button needs.
        ASSERT_NE(VaelgEjendom(Dialog, 10002), nullptr);
        Dialog->btnSlet->click();
        EXPECT_EQ(Raekker(Dialog->grdBankOpl), 1);
        EXPECT_EQ(Sql("SELECT count(*) FROM efaktura_kreds_bankopl WHERE id = 'KBO-0002'"), 0);

        TQ27Grid *aftaler = Dialog->grBcAftale;
        // Cancel has to come first: after OK the agreement is gone and could not be chosen again.
        for (const int svar : {KOVMessageBox::IDCANCEL, KOVMessageBox::IDOK}) {
            FSvar = svar;
            // Emptied in each round, so that the count of 1 below covers this round's question
            // alone.
            FBeskeder.clear();
            aftaler->GotoCell(0, aftaler->FixedRows() + 1);
            // Stops the action before the click if another agreement is current, as the OK round
            // would delete that one.
            ASSERT_EQ(Dialog->AktuelAftale()->aftaleNr(), QStringLiteral("PIN-04-0011"));
            Dialog->btnSletAftale->click();
            ASSERT_EQ(FBeskeder.size(), 1);
            EXPECT_EQ(FBeskeder.first(),
                QString::fromUtf8("Du er i gang med at slette aftalenummer PIN-04-0011. Ønsker du at fortsætte? "));
            EXPECT_EQ(Raekker(aftaler), svar == KOVMessageBox::IDOK ? 1 : 2) << svar;
        }
    });
    EXPECT_EQ(Sql("SELECT count(*) FROM efaktura_bcaftale"), 1);
}

TEST_F(BankOplysningerSkaermTest, SignsUpTheSecondSolutionWithTheBanksCodeOnly)
{
    Vis([this](TfrmBcAftaleCertifikat *Dialog) {
        // The sign-up dialog opens on top of the first one and gets a waiter of its own, which
        // must be set before btnOpretAftale is clicked.
        TModalDialogVenter<TfrmOpretAftale> venter;
        venter.Ved([](TfrmOpretAftale *Tilmeld) {
            EXPECT_FALSE(Tilmeld->btnOpretAftale->isEnabled());
            // The chosen solution decides the frame: item 0 gives the Bank Connect frame with
            // solution 9, item 1 the other frame with solution 11.
            Tilmeld->cbBetalingsloesning->SetItemIndex(0);
            auto *bankConnect = qobject_cast<TfmOpretAftaleBCKK *>(Tilmeld->Frame());
            ASSERT_NE(bankConnect, nullptr);
            EXPECT_TRUE(bankConnect->edAftaleNr->hasFocus());
            EXPECT_EQ(bankConnect->Aftale()->betalLosning(), 9);
            Tilmeld->cbBetalingsloesning->SetItemIndex(1);
            auto *frame = qobject_cast<TfmOpretAftaleDBKK *>(Tilmeld->Frame());
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(Tilmeld->findChild<TfmOpretAftaleBCKK *>(), nullptr) << "one frame at a time";
            // Counted over the whole dialog, so edit fields left behind by the first frame would
            // be found too.
            EXPECT_EQ(Tilmeld->findChildren<TQ27ObjectEdit *>().size(), 3);
            const TActivateServiceAgreementStateCO *aftale = frame->Aftale();
            EXPECT_EQ(aftale->landeKode(), QStringLiteral("DK"));
            EXPECT_EQ(aftale->betalLosning(), 11);
            EXPECT_EQ(aftale->kredsNr(), 4);
            EXPECT_EQ(aftale->cvr(), 12121212);
            // The button is waited for, not read at once, as it may be enabled a little after the
            // frame is shown.
            EXPECT_TRUE(VentPaa([Tilmeld] { return Tilmeld->btnOpretAftale->isEnabled(); }));
            EXPECT_EQ(frame->edCvr->text(), QStringLiteral("12121212"));
            EXPECT_TRUE(frame->edCvr->isReadOnly());
            // The CVR number is filled in and read-only, so the focus starts in the first field
            // the user has to fill in.
            EXPECT_TRUE(frame->edBrugerId->hasFocus());
            QTest::keyClicks(frame->edBrugerId, QStringLiteral("PIN-04-0015"));
            QTest::keyClicks(frame->edPinkode, QStringLiteral("1111"));
            Tilmeld->btnOpretAftale->click();
            EXPECT_TRUE(Tilmeld->isVisible()) << "a wrong code keeps the dialog open";
            EXPECT_TRUE(Tilmeld->fmErrorPanel->HarFejlkode(1701006))
                << Tilmeld->fmErrorPanel->LinjeTekst(0).toStdString();
            // keyClicks adds to the text already there, so without clearing the field the second
            // attempt would send both codes run together.
            frame->edPinkode->clear();
            QTest::keyClicks(frame->edPinkode, QStringLiteral("5823"));
            Tilmeld->btnOpretAftale->click();
            EXPECT_FALSE(Tilmeld->isVisible()) << Tilmeld->fmErrorPanel->LinjeTekst(0).toStdString();
        });
        Dialog->btnOpretAftale->click();
        venter.Stop();
        EXPECT_EQ(Raekker(Dialog->grBcAftale), 3);
    });
    // Exactly one row also shows that the attempt with the wrong code stored nothing.
    EXPECT_EQ(Sql("SELECT count(*) FROM efaktura_bcaftale WHERE aftale_nr = 'PIN-04-0015' AND kreds_nr = 4 AND "
                  "betal_losning = 11 AND lande_kode = 'DK'"),
        1);
}

// The stand-in deletes the bank line and leaves the call unanswered.
class BankOplysningerTabtSvarTest : public BankOplysningerSkaermTest
{
protected:
    // Adds to the arguments of the base class instead of replacing them, so everything else about
    // the server stays as in the other tests.
    QStringList ServerArgs() const override
    {
        return BankOplysningerSkaermTest::ServerArgs()
            << QStringLiteral("--drop-answers") << QStringLiteral("sletKonto:1");
    }
};

// Reading the lines hides the panel first: the message shows again over the lines as the server has them.
TEST_F(BankOplysningerTabtSvarTest, ALostDeletionIsToldAndTheLinesAreReadAgainWithTheMessageShown)
{
    TSystemKlasse::SetNoConnectionDialog({});
    Vis([this](TfrmBcAftaleCertifikat *Dialog) {
        ASSERT_NE(VaelgEjendom(Dialog, 10002), nullptr);
        Dialog->btnSlet->click();
        // The line is already gone from the database, although the dialog never got an answer to
        // its call.
        EXPECT_EQ(Sql("SELECT count(*) FROM efaktura_kreds_bankopl WHERE id = 'KBO-0002'"), 0);
        EXPECT_TRUE(VentPaa([Dialog] { return Raekker(Dialog->grdBankOpl) == 1; }, 5000))
            << "the lines are read again without the deleted one";
        // Lets events run a little longer, so that a panel hidden late by the reading of the lines
        // would be caught by the checks below.
        QTest::qWait(100);
        // Has to hold before LinjeTekst(0) is read, and shows that the message is not listed
        // twice.
        ASSERT_EQ(Dialog->fmErrorPanel->LinjeAntal(), 1);
        EXPECT_EQ(Dialog->fmErrorPanel->LinjeTekst(0).toStdString(), TabtSvar::MuligvisGemtTekst().toStdString());
        EXPECT_TRUE(Dialog->fmErrorPanel->isVisible());
    });
}

} // namespace BankOplysningerTest
} // namespace StandinTest
