// "Kundeliste" against the stand-in as DEMO on Østergård (10001), with 120 customers more than the demo's:
// the first page of 85 and the next of 40 read from the customer number of the last row, without touching
// the search the screen binds; the question before a deletion, which keeps the default row; the CSV file of
// the ticked rows; a customer created from the default row with its account in the chart; and the customer
// taken from the list into a new form of "Fakturaindtastning".

#include <memory>
#include <string>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "common/VaelgFil.h"
#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "common/VentPaaLoekken.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/generel/co/PeriodeStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/businessclasses/KundeListStateCO.h"
#include "modules/fakturering/businessclasses/KundeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/fakturering/controlclasses/KundeGridController.h"
#include "modules/fakturering/forms/FFakturering.h"
#include "modules/fakturering/forms/FaktureringModule.h"
#include "modules/fakturering/forms/kunder/FKundeListe.h"
#include "modules/fakturering/forms/kunder/FKundeOpret.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontoplan/businessclasses/KontoplanRegistration.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "modules/udskrifter/businessclasses/UdskrifterRegistration.h"
#include "platform/Exception.h"
#include "server/StandinPaaloggetFixture.h"
#include "server/fakturering/forms/FaktureringSkaermFixture.h"

namespace StandinTest {
namespace FKundeListeTest {

// Opens the customer list as a real form, drives it with keys and menu actions, and checks the
// outcome in the grid, in the error panel and with SQL in the server's database. SetUp adds its
// customers before each test, Aabn shows the form, and RaekkeMedNr turns a customer number into a
// row index. Rows arrive page by page after the form is shown, so a test waits for a row count
// before it uses an index. Where a key or call opens a modal dialog, the VedDialog handler is
// registered first, because control comes back only when the dialog closes.
class FKundeListeTest : public FaktureringListeTest<TfrmKundeListe, TKundeListStateCO>
{
protected:
    TQ27Grid *Liste() const override { return FForm->grKundeliste; }

    // The recursive query counts from 100 to 219, which gives 120 rows, and pairs each number with
    // the single row of customer 1. Number and name go both into the columns and into the JSON in
    // vaerdi, so that the two agree. The copies share account 621001, so a row must be looked up
    // by customer number and not by account.
    void SetUp() override
    {
        FaktureringSkaermTest::SetUp();
        // A fatal assertion leaves only the function it stands in, so a failed base SetUp still
        // returns here. Without this check the insert would run against a fixture that is not
        // ready.
        if (HasFatalFailure())
            return;
        // Customers 100 to 219, made from customer 1.
        Execute("WITH RECURSIVE nr(n) AS (SELECT 100 UNION ALL SELECT n + 1 FROM nr WHERE n < 219) "
                "INSERT INTO faktura_kunde (system_nummer, kunde_nr, konto, navn, adresse, post_nummer, by_navn, "
                "notat, vaerdi) SELECT 5001, n, 621001, 'Kunde ' || n, '', '', '', '', "
                "json_set(k.vaerdi, '$.kundeNr', n, '$.navn', 'Kunde ' || n) FROM nr, "
                "(SELECT vaerdi FROM faktura_kunde WHERE system_nummer = 5001 AND kunde_nr = 1) k");
    }

    // The fixture owns the form and the caller gets a plain pointer, valid until FForm is replaced
    // or reset.
    TfrmKundeListe *Aabn()
    {
        FForm = std::make_unique<TfrmKundeListe>(nullptr, true);
        FForm->show();
        // Qt gives keyboard focus only to widgets of the active window, so the focus checks in the
        // tests depend on this.
        QApplication::setActiveWindow(FForm.get());
        return FForm.get();
    }

    // Searches only the rows loaded so far. A result of -1 can therefore also mean that the
    // customer is on a page not yet read, and it must not be passed on to Raekke.
    int RaekkeMedNr(qint64 KundeNr) const
    {
        for (int i = 0; i < Raekker(); ++i)
            if (Raekke(i)->kundeNr() == KundeNr)
                return i;
        return -1;
    }

    // Handed to every VedDialog call of these tests. The handlers capture locals of the test body
    // by reference, so the dialog has to come and go before the body ends.
    QObject FVent;
};

// Making the last loaded row current is what brings the next page: 85 rows, then 40 more, then the
// 3 that remain. The total of 128 is the 120 added customers and 8 that were there before.
TEST_F(FKundeListeTest, PagesAreReadFromTheLastRowWithoutTouchingTheScreensSearch)
{
    auto *form = Aabn();
    EXPECT_TRUE(VentPaa([&] { return Raekker() == 85; }));
    // Index 4 is customer 5 and index 5 is customer 100, so index 84 is 100 + 79 = 179.
    EXPECT_EQ(Raekke(84)->kundeNr(), 179) << "customers 1-5, then 100 on";
    GaaTil(84);
    EXPECT_TRUE(VentPaa([&] { return Raekker() == 125; }));
    // 125 rows less the first 5 leave the 120 added ones, so the last index holds 100 + 119 = 219.
    EXPECT_EQ(Raekke(124)->kundeNr(), 219);
    GaaTil(124);
    EXPECT_TRUE(VentPaa([&] { return Raekker() == 128; }));
    EXPECT_FALSE(form->fmErrorPanel->HarFejl());
    // The pages came from the controller's own copy of the search.
    EXPECT_EQ(form->Soegning()->offset(), -1);
    EXPECT_TRUE(form->Soegning()->fremad());
    EXPECT_EQ(form->Soegning()->antal(), 0);
    EXPECT_NE(form->GridController()->SoegeKopi(), form->Soegning());

    // Rows ticked before a Find arrive unticked.
    form->mniMarkerAlle->trigger();
    EXPECT_TRUE(Raekke(0)->checked());
    form->mniFind->trigger();
    // The count drops from 128 to 85, so the old list cannot satisfy this wait.
    EXPECT_TRUE(VentPaa([&] { return Raekker() == 85; }));
    EXPECT_FALSE(Raekke(0)->checked());
}

TEST_F(FKundeListeTest, F5ReadsTheFirstPageAgainAndPagesOnWithoutFetchingTheWholeList)
{
    auto *form = Aabn();
    ASSERT_TRUE(VentPaa([&] { return Raekker() == 85; }));
    EXPECT_TRUE(VentPaa([&] { return form->ednavn->hasFocus(); })) << "the list opens in the name";
    QTest::keyClick(form->ednavn, Qt::Key_F5);
    // The list holds 85 rows both before and after F5, so the count alone says nothing about the
    // key; the cursor's column is checked along with it.
    ASSERT_TRUE(VentPaaLoekken([&] { return Raekker() == 85 && form->grKundeliste->Col() == 1; }));
    GaaTil(84);
    // A fetch of everything would have given 128 rows, while 85 + 40 shows that paging goes on
    // from the new first page.
    EXPECT_TRUE(VentPaaLoekken([&] { return Raekker() == 125; }));
    EXPECT_EQ(form->Soegning()->antal(), 0) << "the whole list was asked for";
}

TEST_F(FKundeListeTest, DeleteAsksForTheTickedRowsAndKeepsTheDefaultRow)
{
    Aabn();
    EXPECT_TRUE(VentPaa([&] { return Raekker() == 85; }));
    // Customers 1 to 5, 100 to 179: the default customer 999999999998 is on a later page.
    for (int i = 0; i < 200 && RaekkeMedNr(999999999998) < 0; ++i) {
        // Each round makes the last row current to have one more page read, until the default
        // customer turns up.
        GaaTil(Raekker() - 1);
        // Lets the event loop run so that the page can arrive. With 200 rounds of 20 ms the loop
        // gives up after about four seconds.
        QTest::qWait(20);
    }
    // Must be fatal, since an index of -1 would be used to fetch a row just below.
    ASSERT_GE(RaekkeMedNr(999999999998), 0);
    Raekke(RaekkeMedNr(999999999998))->Setchecked(true);
    Raekke(RaekkeMedNr(100))->Setchecked(true);
    Raekke(RaekkeMedNr(101))->Setchecked(true);
    FForm->mniSletkunde->trigger();
    ASSERT_EQ(FSpurgt.size(), 1);
    // The question counts all three ticked rows, the default one included, although only customers
    // 100 and 101 are deleted.
    EXPECT_TRUE(FSpurgt.first().contains(QStringLiteral("3 kunder"))) << FSpurgt.first().toStdString();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM faktura_kunde WHERE system_nummer = 5001 AND kunde_nr IN (100, 101)"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM faktura_kunde WHERE system_nummer = 5001 AND kunde_nr = 999999999998"), 1);
    // The default row has to survive on the screen as well as in the table.
    EXPECT_GE(RaekkeMedNr(999999999998), 0);
    EXPECT_LT(RaekkeMedNr(100), 0);
}

// The stand-in deletes the customers and leaves the call unanswered.
class FKundeListeTabtSvarTest : public FKundeListeTest
{
protected:
    QStringList ServerArgs() const override
    {
        // The base's arguments are kept, and the option and its value are added as two entries, as
        // a process argument list needs.
        return FKundeListeTest::ServerArgs() << QStringLiteral("--drop-answers") << QStringLiteral("deleteKunde:1");
    }
};

TEST_F(FKundeListeTabtSvarTest, ALostDeletionIsToldAndTheListIsReadAgainInTheBackgroundAsTheServerHasIt)
{
    TSystemKlasse::SetNoConnectionDialog({});
    Aabn();
    ASSERT_TRUE(VentPaa([&] { return Raekker() == 85; }));
    Raekke(RaekkeMedNr(100))->Setchecked(true);
    Raekke(RaekkeMedNr(101))->Setchecked(true);
    FForm->mniSletkunde->trigger();
    // The rows are gone although no answer came back, which is why the message can only say that
    // the change may have been stored.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM faktura_kunde WHERE system_nummer = 5001 AND kunde_nr IN (100, 101)"), 0);
    // The count is 85 before the deletion too, so the wait also demands that both customers are
    // gone. The new page is then customers 1 to 5 and 102 to 181.
    EXPECT_TRUE(VentPaa([&] { return Raekker() == 85 && RaekkeMedNr(100) < 0 && RaekkeMedNr(101) < 0; }))
        << "the first page is read again without the deleted customers";
    ASSERT_TRUE(FForm->fmErrorPanel->HarLinier()) << "the message stays";
    EXPECT_EQ(FForm->fmErrorPanel->LinjeTekst(0).toStdString(), TabtSvar::MuligvisGemtTekst().toStdString());
}

TEST_F(FKundeListeTest, TheExportWritesTheTickedRowsWithANameHoldingASemicolonQuoted)
{
    // Only the JSON is changed, not the column navn, so the name found in the CSV file must come
    // from vaerdi.
    Execute("UPDATE faktura_kunde SET vaerdi = json_set(vaerdi, '$.navn', 'Hansen; Søn') WHERE system_nummer = 5001 "
            "AND kunde_nr = 3");
    Aabn();
    EXPECT_TRUE(VentPaa([&] { return Raekker() == 85; }));
    Raekke(RaekkeMedNr(3))->Setchecked(true);
    QTemporaryDir mappe;
    const QString sti = mappe.filePath(QStringLiteral("kunder.csv"));
    VedDialog<QFileDialog>(&FVent, [&sti](QFileDialog *Dialog) { VaelgFil(Dialog, sti); });
    QTest::keyClick(FForm->grKundeliste, Qt::Key_Ooblique, Qt::ControlModifier);
    EXPECT_TRUE(VentPaa([&] { return bool(QFile::exists(sti)); }));
    QFile fil(sti);
    ASSERT_TRUE(fil.open(QIODevice::ReadOnly));
    const QByteArray indhold = fil.readAll();
    EXPECT_TRUE(indhold.startsWith("Kundenr.;Konto;Navn;"));
    // The name is quoted because the semicolon also separates the fields. The byte f8 is ø in
    // Latin-1; in UTF-8 it would be two bytes, so this line pins the encoding too.
    EXPECT_TRUE(indhold.contains("3;621003;\"Hansen; S\xf8n\";")) << indhold.toStdString();
    // The last line ends in a line break as well, so two lines give two breaks.
    EXPECT_EQ(indhold.count("\r\n"), 2) << "the header and the one ticked row";
}

TEST_F(FKundeListeTest, TheDefaultRowOpensTheCardOnANewCustomerWithItsAccountInTheChart)
{
    Aabn();
    EXPECT_TRUE(VentPaa([&] { return Raekker() == 85; }));
    for (int i = 0; i < 200 && RaekkeMedNr(999999999998) < 0; ++i) {
        GaaTil(Raekker() - 1);
        QTest::qWait(20);
    }
    ASSERT_GE(RaekkeMedNr(999999999998), 0);
    GaaTil(RaekkeMedNr(999999999998));
    // Stays 0 if the card never opens, and the check after the key then fails.
    int konto = 0;
    VedDialog<TfrmKundeOpret>(&FVent, [&konto](TfrmKundeOpret *Kort) {
        EXPECT_EQ(Kort->Tilstand(), TfrmKundeOpret::Ny);
        konto = Kort->Kunde()->kontonummer()->AsInteger();
        EXPECT_TRUE(VentPaa([Kort] { return Kort->ednavn->hasFocus(); })) << "the card opens in the name";
        QApplication::setActiveWindow(Kort);
        Kort->ednavn->setFocus();
        QTest::keyClicks(Kort->ednavn, QStringLiteral("Stenstrup Hestepension"));
        Kort->edpostNummer->setFocus();
        QTest::keyClicks(Kort->edpostNummer, QStringLiteral("5771"));
        // Leaving the field is what looks up the town for the postal number.
        QTest::keyClick(Kort->edpostNummer, Qt::Key_Tab);
        EXPECT_TRUE(VentPaa([&] { return Kort->edbyNavn->text() == QStringLiteral("Stenstrup"); }));
        QTest::keyClick(Kort, Qt::Key_M, Qt::ControlModifier);
        // The card goes from Ny to Ret once the customer is stored, so the cancel that follows
        // closes the card without undoing anything, as the counts below confirm.
        EXPECT_TRUE(VentPaa([&] { return Kort->Tilstand() == TfrmKundeOpret::Ret; }));
        Kort->btnAnnuller->click();
    });
    QTest::keyClick(FForm->grKundeliste, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(konto, 621007) << "the next account after the demo's";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM faktura_kunde WHERE system_nummer = 5001 AND konto = 621007 AND "
                    "navn = 'Stenstrup Hestepension' AND by_navn = 'Stenstrup'"),
        1);
    // Storing the customer must also create the account in the chart, with the customer's name as
    // its text.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM konto_niveau WHERE system_nummer = 5001 AND konto_nummer = 621007 AND "
                    "json_extract(medlemmer, '$.tekstKontoplan') = 'Stenstrup Hestepension'"),
        1);
}

TEST_F(FKundeListeTest, TheChooserHandsBackTheRowsCustomerOrNothingAndWrapsARefusal)
{
    const struct
    {
        bool Slettet;
        bool Valgt;
    } tilfaelde[] = {{false, true}, {true, false}};
    // The case with the deletion has to come last, since it removes customer 1, which the other
    // case hands back.
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Slettet);
        VedDialog<TfrmKundeListe>(&FVent, [this, &t](TfrmKundeListe *Dialog) {
            EXPECT_TRUE(VentPaa([Dialog] {
                return Dialog->grKundeliste->GetObjectList() && Dialog->grKundeliste->GetObjectList()->Count() > 0;
            }));
            // The list is already loaded here, so the row is still shown when the transfer finds
            // its customer gone.
            if (t.Slettet)
                Execute("DELETE FROM faktura_kunde WHERE system_nummer = 5001 AND kunde_nr = 1");
            Dialog->Overfoer();
        });
        TKundeStateCO *kunde = nullptr;
        EXPECT_EQ(TfrmKundeListe::Vaelg(nullptr, nullptr, true, kunde), t.Valgt);
        // The caller owns the customer handed back and has to free it; the check covers the case
        // where there is none.
        if (kunde) {
            EXPECT_EQ(kunde->kundeNr(), 1);
            kunde->Free();
        }
    }

    // A user above the list's level is refused the dialog.
    FSystem->SetaktuelBrugertype(95);
    // No dialog handler is registered this time, because the refusal has to come as an exception
    // before any list is shown.
    TKundeStateCO *kunde = nullptr;
    try {
        TfrmKundeListe::Vaelg(nullptr, nullptr, true, kunde);
        ADD_FAILURE() << "no refusal";
    } catch (const Exception &e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Fejl ved kald af kundeliste : ")))
            << e.Message().toStdString();
    }
    EXPECT_EQ(kunde, nullptr);
}

TEST_F(FKundeListeTest, F12OpensTheAccountCardOfTheCurrentRowInTheTaskPeriod)
{
    SystemKlasse()->SetopgaveValgFradato(20260101);
    SystemKlasse()->SetopgaveValgTildato(20261231);
    Aabn();
    ASSERT_TRUE(VentPaa([&] { return Raekker() == 85; }));
    GaaTil(RaekkeMedNr(3));
    int konto = 0;
    int fra = 0;
    VedDialog<TfrmKontokort>(&FVent, [&](TfrmKontokort *Kort) {
        konto = Kort->kontonummer->GetKontoNr()->AsInteger();
        // Without a shown period the value becomes 0, so the test fails on the comparison instead
        // of on a null pointer.
        fra = Kort->VistPeriode() ? Kort->VistPeriode()->fraDato()->AsInteger() : 0;
        Kort->reject();
    });
    QTest::keyClick(FForm->grKundeliste, Qt::Key_F12);
    EXPECT_EQ(konto, 621003);
    EXPECT_EQ(fra, 20260101);
}

TEST_F(FKundeListeTest, TheCustomerTransferredFromTheInvoiceEntryFillsTheForm)
{
    auto faktura = std::make_unique<TfrmFakturering>();
    faktura->show();
    QApplication::setActiveWindow(faktura.get());
    // Asks for the current object on each call, since starting a new form can put another object
    // in its place. A pointer kept from before could be out of date.
    const auto blanket = [&] { return static_cast<TBlanketStateCO *>(faktura->pocBlanket->CurrentObject()); };
    ASSERT_TRUE(VentPaa([&] { return blanket() != nullptr; }));
    QTest::keyClick(faktura.get(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(VentPaa([&] { return blanket()->kundeNr() <= 0 && faktura->edKundenr->hasFocus(); }));

    bool overfoert = false;
    VedDialog<TfrmKundeListe>(&FVent, [&overfoert](TfrmKundeListe *Dialog) {
        TQ27Grid *grid = Dialog->grKundeliste;
        // Repeats the search of RaekkeMedNr on the dialog's own grid, since the fixture's helpers
        // look at FForm, which this test does not open.
        const auto raekke = [grid](qint64 Nr) {
            const TKOVObjectList *liste = grid->GetObjectList();
            for (int i = 0; liste && i < liste->Count(); ++i)
                if (static_cast<TKundeListStateCO *>(liste->Objects(i))->kundeNr() == Nr)
                    return i;
            return -1;
        };
        // On failure the dialog is closed before the handler returns. Left open, it would keep the
        // key press that opened it from returning.
        if (!VentPaa([&] { return raekke(2) >= 0; })) {
            ADD_FAILURE() << "Søndergård is not listed";
            Dialog->btnLuk->click();
            return;
        }
        grid->setFocus();
        // The grid counts its heading rows, so list index 0 lies at row FixedRows().
        grid->GotoCell(1, grid->FixedRows() + raekke(2));
        EXPECT_TRUE(VentPaa([&] { return Dialog->AktuelRaekke()->kundeNr() == 2; }));
        if (!VentPaaLoekken([Dialog] { return Dialog->btnOverfoer->isEnabled(); })) {
            ADD_FAILURE() << "no transfer";
            Dialog->btnLuk->click();
            return;
        }
        QTest::keyClick(Dialog, Qt::Key_E, Qt::AltModifier);
        overfoert = true;
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(overfoert);
    ASSERT_TRUE(VentPaa([&] { return QApplication::activeModalWidget() == nullptr; }));

    const auto *kunde = blanket();
    EXPECT_EQ(kunde->kundeNr(), 2);
    EXPECT_EQ(faktura->edKundenr->text(), QStringLiteral("2"));
    EXPECT_EQ(faktura->ednavn->text(), QString::fromUtf8("Søndergård"));
    EXPECT_FALSE(kunde->adresse().isEmpty());
    EXPECT_FALSE(kunde->betbetingNavn().isEmpty());
    EXPECT_GT(kunde->betMaadeType(), 0);
    EXPECT_TRUE(FSpurgt.isEmpty()) << "an empty form takes a customer without asking: "
                                   << FSpurgt.join('|').toStdString();

    // Leaving the number field keeps the transferred customer, on the screen and stored.
    QApplication::setActiveWindow(faktura.get());
    faktura->edKundenr->setFocus();
    ASSERT_TRUE(VentPaa([&] { return faktura->edKundenr->hasFocus(); }));
    QTest::keyClick(faktura->edKundenr, Qt::Key_Tab);
    ASSERT_TRUE(VentPaa([&] { return !faktura->edKundenr->hasFocus(); }));
    EXPECT_EQ(blanket()->kundeNr(), 2);
    EXPECT_EQ(faktura->edKundenr->text(), QStringLiteral("2"));
    // The screen can be right before the server is, so the stored number is polled by the form's
    // id.
    EXPECT_TRUE(VentPaa(
        [&] { return Count("SELECT kunde_nr FROM faktura_blanket WHERE id = ?", blanket()->ObjectID()) == 2; }));
    // Destroys the form here, before the fixture takes down what it works on.
    faktura.reset();
}

} // namespace FKundeListeTest
} // namespace StandinTest
