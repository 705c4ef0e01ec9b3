// "Fakturaindtastning" against the stand-in as DEMO on Østergård (10001): it opens on the form saved last; a
// new form takes Søndergård's name, address, terms, method and due date from its number; a changed number
// asks first and No restores it; a currency without exactly one quote leaves the rate to the user; the due
// date rule; line numbers between two lines; the terms and payment method commands take their choice into the form;
// copying a posted form, locking an order, the surcharge, the VAT-rate and place choosers, F4 in the header.

#include <cmath>
#include <memory>
#include <string>

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "common/VentPaaLoekken.h"
#include "controls/FRichTextEditDialog.h"
#include "controls/Q27Button.h"
#include "controls/Q27Grid.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/kontoplanovrige/co/MomsSatsStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/fakturering/businessclasses/BetalBetingStateCO.h"
#include "modules/fakturering/businessclasses/BlanketLinieStateCO.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/IndbetalMaadeStateCO.h"
#include "modules/fakturering/forms/FBetalingsBetingelser.h"
#include "modules/fakturering/forms/FFakturering.h"
#include "modules/fakturering/forms/FIndbetalMaade.h"
#include "modules/fakturering/forms/FVaelgTillaegVare.h"
#include "modules/fakturering/forms/FaktureringModule.h"
#include "modules/fakturering/forms/kunder/FKundeListe.h"
#include "modules/fakturering/forms/kunder/FKundeOpfoelgning.h"
#include "modules/fakturering/forms/kunder/FLeveringsAdresse.h"
#include "modules/fakturering/forms/udskrift/FAabnSkabelon.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/kontoplan/businessclasses/KontoplanRegistration.h"
#include "modules/kontoplan/forms/dimensioner/FSteder.h"
#include "modules/kontoplan/forms/dimensioner/frameSteder.h"
#include "modules/kontoplan/forms/opsaetning/FMoms.h"
#include "modules/kontoplan/forms/opsaetning/frameMoms.h"
#include "modules/kontoplanovrige/businessclasses/StederStateCO.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "modules/udskrifter/businessclasses/UdskrifterRegistration.h"
#include "platform/Kalender.h"
#include "server/StandinPaaloggetFixture.h"
#include "server/fakturering/forms/FaktureringSkaermFixture.h"

namespace StandinTest {
namespace FFaktureringTest {

// Customer numbers, typed into edKundenr and compared with kunde_nr in faktura_blanket. Some SQL
// below spells the same numbers out, kunde_nr = 5 in the two currency tests and kunde_nr = 2 in
// the lost line deletion, so changing a constant here means changing those statements too.
constexpr qint64 kSoendergaard = 2;
constexpr qint64 kRideklub = 5;

// Base of the screen tests. A test calls Aabn first, which fills FForm; the other helpers use
// FForm without checking it. NyFakturaTil then leaves a stored form with a customer, and ToLinier
// adds lines to it. That order matters, because ToLinier takes the ObjectID of the current form as
// the blanketId of its lines. Results are mostly checked twice, in the screen's objects and with
// SQL through Count.
class FFaktureringTest : public FaktureringSkaermTest
{
protected:
    void SetUp() override { FaktureringSkaermTest::SetUp(); }

    void TearDown() override
    {
        // The screen goes before the base class takes its part down. Resetting an empty pointer
        // does nothing, so tests that have reset FForm themselves, or never opened it, pass here
        // too.
        FForm.reset();
        FaktureringSkaermTest::TearDown();
    }

    // Builds the screen and waits until pocBlanket has a current object. On a second call
    // make_unique builds the new screen before the assignment destroys the old one, which is why
    // the tests that open it in a loop reset FForm at the end of each round. The wait is an
    // EXPECT: after a timeout the test goes on, with a Blanket() that is null.
    TfrmFakturering *Aabn()
    {
        FForm = std::make_unique<TfrmFakturering>();
        FForm->show();
        // In Qt a widget has the focus only while its window is the active one, and the helpers
        // wait for hasFocus, so the window is made active by hand.
        QApplication::setActiveWindow(FForm.get());
        EXPECT_TRUE(VentPaa([this] { return FForm->pocBlanket->CurrentObject() != nullptr; }));
        return FForm.get();
    }

    // Asks pocBlanket anew on each call, and null comes back as null. Another object takes the
    // place of the current one after Ctrl+A, VisBlanketMedId or a copy, so the tests call this
    // inside their waits instead of keeping the pointer. The cast is unchecked and relies on
    // pocBlanket holding TBlanketStateCO objects.
    TBlanketStateCO *Blanket() const { return static_cast<TBlanketStateCO *>(FForm->pocBlanket->CurrentObject()); }

    // Types Tekst into Felt and leaves it with Tab.
    static void Skriv(QLineEdit *Felt, const QString &Tekst)
    {
        QApplication::setActiveWindow(Felt->window());
        // A field that never had the focus gets no focus-out at the Tab below, and what the screen
        // does on leaving the field would not run. Hence the wait before the first key.
        Felt->setFocus();
        EXPECT_TRUE(VentPaa([Felt] { return Felt->hasFocus(); })) << Felt->objectName().toStdString();
        // Marks the old text so that the typed text replaces it: with 2 in the field, typing 5
        // gives 5 and not 25.
        Felt->selectAll();
        QTest::keyClicks(Felt, Tekst);
        QTest::keyClick(Felt, Qt::Key_Tab);
    }

    // Types Dato into a date field as its digits and leaves it with Tab.
    static void SkrivDato(QLineEdit *Felt, const QDate &Dato)
    {
        QApplication::setActiveWindow(Felt->window());
        Felt->setFocus();
        EXPECT_TRUE(VentPaa([Felt] { return Felt->hasFocus(); }));
        Felt->selectAll();
        QTest::keyClick(Felt, Qt::Key_Delete);
        // Day first and without separators: 20 March 2026 goes in as the keys 20032026. The form's
        // own value for the same day, as fakturaDato()->AsInteger() gives it, is 20260320.
        QTest::keyClicks(Felt, Dato.toString(QStringLiteral("ddMMyyyy")));
        QTest::keyClick(Felt, Qt::Key_Tab);
    }

    // A new form (Ctrl+A) for Nr typed into the customer field.
    void NyFakturaTil(qint64 Nr)
    {
        QTest::keyClick(FForm.get(), Qt::Key_A, Qt::ControlModifier);
        // A customer number of 0 or less marks the new form. The number is typed only after that;
        // sooner it would land in the form shown before and count as a change of its customer,
        // which brings up a question.
        EXPECT_TRUE(VentPaa([this] { return Blanket() && Blanket()->kundeNr() <= 0; }));
        Skriv(FForm->edKundenr, QString::number(Nr));
        // An ObjectID that is no longer a new one means the header is stored. What follows builds
        // on that: kNyeste finds the form by its row, and ToLinier ties lines to its ID.
        EXPECT_TRUE(VentPaa([this] { return !TKOVCorbaObject::IsNewID(Blanket()->ObjectID()); }))
            << "the header is saved once the customer is applied";
    }

    // Two lines of wheat on the current, stored form, numbered 5,000,000 and 10,000,000, shown anew.
    void ToLinier()
    {
        // The lines are saved straight through the facade, so the typing rules of the grid play no
        // part in the setup. The gap between the numbers leaves room for a line between them, at
        // 7500000. Quantity 1 is the value later tests expect to find again after a refused entry.
        for (const qint64 nr : {qint64(5000000), qint64(10000000)}) {
            auto *linie = CreateNew<TBlanketLinieStateCO>();
            linie->SetblanketId(Blanket()->ObjectID());
            linie->SetloebeNr(nr);
            linie->SetvareNr(QStringLiteral("10"));
            linie->Setantal(1);
            linie->SetsalgsPris(1.65);
            FSystem->faktureringFacade()->saveBlanketLinie(FSystem->aktueltMedlemSystemNummer(), linie);
            // The object was made here and is freed here once the save has returned. It is never
            // put into the grid, which gets its lines when the form is shown again below.
            TKOVForretningsKlasse::Free(linie);
        }
        FForm->VisBlanketMedId(Blanket()->ObjectID());
        // Callers go straight to the rows FixedRows() and FixedRows() + 1, the first and the
        // second line, so both must be in the list before this returns.
        EXPECT_TRUE(VentPaa([this] { return FForm->grBlanketLinier->GetObjectList()->Count() >= 2; }));
    }

    // A subquery in parentheses, made to follow "id =" or "blanket =" in a longer statement. It is
    // worked out each time the statement runs and takes the highest noegle, so it moves on to
    // whatever form was made last: after a copy it means the copy and no longer the form copied
    // from.
    static constexpr const char *kNyeste
        = "(SELECT id FROM faktura_blanket WHERE system_nummer = 5001 ORDER BY noegle DESC LIMIT 1)";

    std::unique_ptr<TfrmFakturering> FForm;
};

// The expected form is looked up with SQL as the row with the highest noegle, and its customer
// number and line count are compared with what the screen shows. No fixed numbers are used, so the
// test data may change as long as system 5001 has a stored form whose customer has a name.
TEST_F(FFaktureringTest, OpensOnTheFormSavedLast)
{
    Aabn();
    const qint64 kundeNr = Count("SELECT kunde_nr FROM faktura_blanket WHERE system_nummer = 5001 "
                                 "ORDER BY noegle DESC LIMIT 1");
    EXPECT_EQ(Blanket()->kundeNr(), kundeNr);
    EXPECT_EQ(FForm->edKundenr->text(), QString::number(kundeNr));
    EXPECT_FALSE(FForm->ednavn->text().isEmpty());
    EXPECT_EQ(FForm->grBlanketLinier->GetObjectList()->Count(),
        Count("SELECT count(*) FROM faktura_linie WHERE blanket = (SELECT id FROM faktura_blanket WHERE "
              "system_nummer = 5001 ORDER BY noegle DESC LIMIT 1)"));
}

// Ctrl+A is "Ny faktura" from the field being typed in; while the command may not run the field keeps the key as
// its own (all its text marked, the next key replaces it) and the form stays.
TEST_F(FFaktureringTest, CtrlAFromATypedFieldIsNyFakturaAndTheFieldsOwnWhileItMayNotRun)
{
    Aabn();
    const QString blanket = Blanket()->ObjectID();
    QLineEdit *felt = FForm->edadresse;
    QApplication::setActiveWindow(felt->window());
    felt->setFocus();
    ASSERT_TRUE(VentPaa([felt] { return felt->hasFocus(); }));
    // With the command off, Ctrl+A is left to the line edit, which marks all its text. "Sti 2"
    // then replaces "Vej 1"; had the key done nothing, the field would read "Vej 1Sti 2".
    FForm->mniNyFaktura->setEnabled(false);
    felt->selectAll();
    QTest::keyClicks(felt, QStringLiteral("Vej 1"));
    QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(felt, QStringLiteral("Sti 2"));
    EXPECT_EQ(felt->text(), QStringLiteral("Sti 2")) << "the field did not mark its text";
    EXPECT_EQ(Blanket()->ObjectID(), blanket);
    FForm->mniNyFaktura->setEnabled(true);
    // The key is sent to the field and not to the form, so this also shows that the field gives
    // the key up as soon as the command may run.
    QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(VentPaa([this] { return Blanket() && Blanket()->kundeNr() <= 0; })) << "no new form";
}

TEST_F(FFaktureringTest, ACustomersNumberFillsTheHeaderAndSavesIt)
{
    Aabn();
    // Counted after Aabn, so that only what NyFakturaTil stores is measured. The check on foer + 1
    // below demands one row: filling in name, address, terms and method must not store the header
    // as several forms.
    const qint64 foer = Count("SELECT count(*) FROM faktura_blanket WHERE system_nummer = 5001");
    NyFakturaTil(kSoendergaard);
    EXPECT_EQ(FForm->ednavn->text(), QString::fromUtf8("Søndergård"));
    EXPECT_EQ(FForm->edadresse->text(), QString::fromUtf8("Søndergårdsvej 8"));
    EXPECT_TRUE(FForm->edBetalBetingAsText->text().contains(QStringLiteral("Netto 21 dage")))
        << FForm->edBetalBetingAsText->text().toStdString();
    EXPECT_TRUE(FForm->edIndbetalMaadeAsText->text().contains(QStringLiteral("Fynske Bank")))
        << FForm->edIndbetalMaadeAsText->text().toStdString();
    const QDate dato = QDate::fromString(QString::number(Blanket()->fakturaDato()->AsInteger()), "yyyyMMdd");
    // Terms of 21 days net put the due date 21 days after the invoice date: 20260315 gives
    // 20260405. The sum is done on a QDate, which carries over the end of the month; adding 21 to
    // the number itself would give 20260336.
    EXPECT_EQ(Blanket()->betalesSenestDato()->AsInteger(), dato.addDays(21).toString("yyyyMMdd").toInt());
    EXPECT_EQ(Count("SELECT count(*) FROM faktura_blanket WHERE system_nummer = 5001"), foer + 1);
    EXPECT_EQ(Count("SELECT kunde_nr FROM faktura_blanket WHERE system_nummer = 5001 ORDER BY noegle DESC LIMIT 1"),
        kSoendergaard);
    // GoogleTest evaluates the streamed text only when the check fails, so LinjeTekst(0) is not
    // asked for while the panel has no error.
    EXPECT_FALSE(FForm->fmErrorPanel->HarFejl()) << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
}

TEST_F(FFaktureringTest, AChangedCustomerAsksAndNoRestoresTheNumber)
{
    Aabn();
    NyFakturaTil(kSoendergaard);
    // The answer must be in place before the number is typed, since the question comes up while
    // the field is being left.
    FSvar = KOVMessageBox::IDNO;
    Skriv(FForm->edKundenr, QString::number(kRideklub));
    EXPECT_TRUE(VentPaa([this] { return !FSpurgt.isEmpty(); })) << "question 1630521";
    EXPECT_TRUE(VentPaa([this] { return Blanket()->kundeNr() == kSoendergaard; }));
    EXPECT_EQ(FForm->edKundenr->text(), QString::number(kSoendergaard));
    EXPECT_EQ(FForm->ednavn->text(), QString::fromUtf8("Søndergård"));

    // Emptied so that the size checked at the end covers the second change alone: one change of
    // customer asks one question.
    FSpurgt.clear();
    FSvar = KOVMessageBox::IDYES;
    Skriv(FForm->edKundenr, QString::number(kRideklub));
    EXPECT_TRUE(VentPaa([this] { return FForm->ednavn->text() == QStringLiteral("Vester Skerninge Rideklub"); }));
    EXPECT_EQ(FSpurgt.size(), 1);
}

// A rate of 0 would convert every price to 0 without a word: the panel says so and the rate field waits.
TEST_F(FFaktureringTest, ACurrencyWithoutOneQuoteLeavesTheRateToTheUser)
{
    // Changed before the customer is typed, because the header takes the currency over from the
    // customer at that moment. json_set replaces this one property and leaves the rest of the
    // customer's data as it is.
    Execute("UPDATE faktura_kunde SET vaerdi = json_set(vaerdi, '$.valutaBetegnelse', 'XQZ') "
            "WHERE system_nummer = 5001 AND kunde_nr = 5");
    Aabn();
    NyFakturaTil(kRideklub);
    EXPECT_EQ(Blanket()->valutaBetegnelse(), QStringLiteral("XQZ"));
    EXPECT_EQ(Blanket()->valutakursIndtast(), 0.0);
    EXPECT_TRUE(VentPaa([this] { return FForm->fmErrorPanel->HarLinier(); }));
    EXPECT_TRUE(FForm->fmErrorPanel->LinjeTekst(0).contains(QStringLiteral("XQZ")))
        << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_TRUE(FForm->panValglinje2->isVisible());
    // The Tab in Skriv first moves the focus on from the customer field. The wait gives the screen
    // time to bring it to the rate field after that.
    EXPECT_TRUE(VentPaa([this] { return FForm->oneKurs->hasFocus(); }));
}

// Exactly one quote at the invoice date gives the rate; the two quotes of the corrected krone leave it to the user.
TEST_F(FFaktureringTest, TheRateComesFromExactlyOneQuote)
{
    const QDate dag = Kalender::IDag();
    // The 20th exists in every month, so addMonths never has to shorten the day, and the result is
    // always in the past: on 3 January 2026 it is 20 December 2025.
    const QDate fakturaDato = QDate(dag.year(), dag.month(), 20).addMonths(-1);
    const std::string dato = fakturaDato.toString(QStringLiteral("yyyyMMdd")).toStdString();
    for (const char *valuta : {"EUR", "SEK"}) {
        SCOPED_TRACE(valuta);
        Execute(std::string("UPDATE faktura_kunde SET vaerdi = json_set(vaerdi, '$.valutaBetegnelse', '") + valuta
            + "') WHERE system_nummer = 5001 AND kunde_nr = 5");
        Aabn();
        QTest::keyClick(FForm.get(), Qt::Key_A, Qt::ControlModifier);
        ASSERT_TRUE(VentPaa([this] { return Blanket() && TKOVCorbaObject::IsNewID(Blanket()->ObjectID()); }));
        // The date goes in before the customer. The customer brings the currency, and the rate is
        // looked up for the invoice date, so the form must have its final date by then.
        SkrivDato(FForm->odFakturaDato, fakturaDato);
        ASSERT_TRUE(VentPaa([&] { return Blanket()->fakturaDato()->AsInteger() == std::stoi(dato); }))
            << FForm->odFakturaDato->text().toStdString() << " " << Blanket()->fakturaDato()->AsInteger();
        Skriv(FForm->edKundenr, QString::number(kRideklub));
        ASSERT_TRUE(VentPaa([this] { return !TKOVCorbaObject::IsNewID(Blanket()->ObjectID()); }));
        if (valuta == std::string("EUR")) {
            // The expected rate is the newest quote on or before the invoice date, in whole
            // ten-thousandths because the result is an integer: 7.4605 becomes 74605. The form's
            // rate is scaled and rounded in the same way below, so the last bits of a double
            // cannot upset the comparison.
            const qint64 kurs = Count("SELECT CAST(ROUND(k.kurs * 10000) AS INTEGER) FROM papir_kurs k JOIN papir p "
                                      "ON p.id = k.papir_id WHERE p.isinkode = 'EUR' AND k.kursdato <= "
                + dato + " ORDER BY k.kursdato DESC LIMIT 1");
            EXPECT_EQ(qint64(std::llround(Blanket()->valutakursIndtast() * 10000)), kurs);
            EXPECT_FALSE(FForm->fmErrorPanel->HarFejl()) << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
        } else {
            // With more than one quote the rate must stay 0. A rate taken from either of the two
            // would look right to the user and could still be the wrong one.
            EXPECT_EQ(Blanket()->valutakursIndtast(), 0.0);
            EXPECT_TRUE(VentPaa([this] { return FForm->fmErrorPanel->HarLinier(); }));
            EXPECT_TRUE(FForm->fmErrorPanel->LinjeTekst(0).contains(QStringLiteral("2 kurser")))
                << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
            EXPECT_TRUE(VentPaa([this] { return FForm->oneKurs->hasFocus(); }));
        }
        FForm.reset();
    }
}

// The neighbour is saved first; when the moved line's save is refused, both running numbers are put back.
TEST_F(FFaktureringTest, ARefusedSaveOfAMovedLineSavesItsNeighbourBack)
{
    Aabn();
    NyFakturaTil(kSoendergaard);
    ToLinier();
    TQ27Grid *grid = FForm->grBlanketLinier;
    grid->setFocus();
    // FixedRows() is the row of the first line, so this is the second, number 10000000. The next
    // check makes sure of it, since mniLinieOp moves the current line.
    grid->GotoCell(0, grid->FixedRows() + 1);
    ASSERT_EQ(static_cast<TBlanketLinieStateCO *>(FForm->pocBlanketLinier->CurrentObject())->loebeNr(), 10000000);
    // The line is removed in the table while the screen still holds it. The neighbour can then be
    // saved with its new number, but the save of the moved line is refused. One line is left, so
    // the last query needs no line number to find the neighbour.
    Execute(std::string("DELETE FROM faktura_linie WHERE loebe_nr = 10000000 AND blanket = ") + kNyeste);

    FForm->mniLinieOp->trigger();
    EXPECT_TRUE(VentPaa([this] { return FForm->fmErrorPanel->HarLinier(); }));
    EXPECT_EQ(Count(std::string("SELECT loebe_nr FROM faktura_linie WHERE blanket = ") + kNyeste), 5000000)
        << "the line above keeps its number";
}

TEST_F(FFaktureringTest, CtrlDelRemovesTheLine)
{
    Aabn();
    NyFakturaTil(kSoendergaard);
    ToLinier();
    TQ27Grid *grid = FForm->grBlanketLinier;
    grid->setFocus();
    grid->GotoCell(0, grid->FixedRows());
    // The key goes to the widget that has the focus, as a user's key would, and that need not be
    // the grid itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(VentPaa(
        [&] { return Count(std::string("SELECT count(*) FROM faktura_linie WHERE blanket = ") + kNyeste) == 1; }));
    EXPECT_EQ(Count(std::string("SELECT loebe_nr FROM faktura_linie WHERE blanket = ") + kNyeste), 10000000);
    // The list is searched for number 5000000 and not counted, so a row not yet stored would not
    // disturb the result.
    EXPECT_TRUE(VentPaa([&] {
        const TKOVObjectList *linier = grid->GetObjectList();
        for (int i = 0; i < linier->Count(); ++i)
            if (static_cast<TBlanketLinieStateCO *>(linier->Objects(i))->loebeNr() == 5000000)
                return false;
        return true;
    })) << "the line is gone from the grid";
}

// The stand-in deletes the line and leaves the call unanswered.
class FFaktureringTabtSvarTest : public FFaktureringTest
{
protected:
    // Adds to the base arguments instead of replacing them, so the server otherwise starts as it
    // does for the other tests.
    QStringList ServerArgs() const override
    {
        return FFaktureringTest::ServerArgs()
            << QStringLiteral("--drop-answers") << QStringLiteral("deleteBlanketLinier:1");
    }
};

TEST_F(FFaktureringTabtSvarTest, ALostLineDeletionIsToldAndTheFormShownIsReadAgainNotTheOneSavedLast)
{
    TSystemKlasse::SetNoConnectionDialog({});
    Aabn();
    NyFakturaTil(kSoendergaard);
    ToLinier();
    const QString id = Blanket()->ObjectID();
    // Bound to customer 2 and not to kNyeste: the second form made below becomes the newest, and
    // kNyeste would then count the lines of the wrong form.
    const std::string linier = "SELECT count(*) FROM faktura_linie WHERE blanket = (SELECT id FROM faktura_blanket "
                               "WHERE system_nummer = 5001 AND kunde_nr = 2 ORDER BY noegle DESC LIMIT 1)";
    // Another form is saved after it, and the user goes back to the first.
    NyFakturaTil(kRideklub);
    // From here the form shown and the form saved last are two different ones. If the screen read
    // the newest form after the lost answer, it would show customer 5, and the checks on the ID
    // and the customer number would fail.
    FForm->VisBlanketMedId(id);
    TQ27Grid *grid = FForm->grBlanketLinier;
    ASSERT_TRUE(VentPaa([&] { return Blanket()->ObjectID() == id && grid->GetObjectList()->Count() == 2; }));

    grid->setFocus();
    grid->GotoCell(0, grid->FixedRows());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_TRUE(VentPaa([&] { return FForm->fmErrorPanel->HarLinier(); }));
    EXPECT_EQ(FForm->fmErrorPanel->LinjeTekst(0).toStdString(), TabtSvar::MuligvisGemtTekst().toStdString());
    // The deletion has taken effect although no answer came, so the table is ahead of the screen.
    // The grid catches up only when the form is read again, which the next check waits for.
    EXPECT_EQ(Count(linier), 1) << "the server deleted the line";
    EXPECT_TRUE(VentPaa([&] { return grid->GetObjectList()->Count() == 1; }))
        << "the form is read again as the server holds it";
    EXPECT_EQ(Blanket()->ObjectID(), id) << "the form the user was on stays";
    EXPECT_EQ(FForm->edKundenr->text(), QString::number(kSoendergaard));
    EXPECT_EQ(static_cast<TBlanketLinieStateCO *>(grid->GetObjectList()->Objects(0))->loebeNr(), 10000000);
    // Asked a second time on purpose: reading the form again must not wipe the message about the
    // lost answer.
    ASSERT_TRUE(FForm->fmErrorPanel->HarLinier()) << "the message stays";
    EXPECT_EQ(FForm->fmErrorPanel->LinjeTekst(0).toStdString(), TabtSvar::MuligvisGemtTekst().toStdString());
}

// The stand-in deletes the draft and leaves the call unanswered.
class FFaktureringTabtSletningTest : public FFaktureringTest
{
protected:
    QStringList ServerArgs() const override
    {
        return FFaktureringTest::ServerArgs()
            << QStringLiteral("--drop-answers") << QStringLiteral("deleteBlanketter:1");
    }
};

TEST_F(FFaktureringTabtSletningTest, ADraftWhoseLostDeletionWasKeptGivesWayToANewDraft)
{
    TSystemKlasse::SetNoConnectionDialog({});
    Aabn();
    NyFakturaTil(kSoendergaard);
    const QString id = Blanket()->ObjectID();
    // Counts the forms of all systems, so one less afterwards means that this draft went and
    // nothing else did.
    const qint64 blanketter = Count("SELECT count(*) FROM faktura_blanket");
    FForm->mniSletKladde->trigger();
    ASSERT_TRUE(VentPaa([&] { return FForm->fmErrorPanel->HarLinier(); }));
    EXPECT_EQ(Count("SELECT count(*) FROM faktura_blanket"), blanketter - 1) << "the server deleted the draft";
    // The form shown no longer exists on the server and cannot be read again. The screen must put
    // a new draft in its place, with a new ID, the draft type and no customer.
    EXPECT_TRUE(VentPaa([&] { return TKOVCorbaObject::IsNewID(Blanket()->ObjectID()); }))
        << "the deleted draft is no longer shown";
    EXPECT_EQ(Blanket()->blanketType(), TfrmFakturering::btKladde);
    EXPECT_TRUE(FForm->edKundenr->text().isEmpty());
    ASSERT_TRUE(FForm->fmErrorPanel->HarLinier()) << "the message stays";
    EXPECT_EQ(FForm->fmErrorPanel->LinjeTekst(0).toStdString(), TabtSvar::MuligvisGemtTekst().toStdString());
    EXPECT_NE(Blanket()->ObjectID(), id);
}

// A refused delete leaves the form on the screen with the server's error.
TEST_F(FFaktureringTest, ARefusedDeleteKeepsTheForm)
{
    Aabn();
    NyFakturaTil(kSoendergaard);
    const QString id = Blanket()->ObjectID();
    // The form is marked as posted in the table alone. The screen still takes it for a draft and
    // lets the command run, so the refusal comes from the server.
    Execute(std::string("UPDATE faktura_blanket SET bogfoert = 1 WHERE id = ") + kNyeste);

    FForm->mniSletKladde->trigger();
    EXPECT_TRUE(VentPaa([this] { return FForm->fmErrorPanel->HarLinier(); }));
    EXPECT_EQ(Blanket()->ObjectID(), id);
    EXPECT_EQ(FForm->ednavn->text(), QString::fromUtf8("Søndergård"));
    EXPECT_EQ(Count(std::string("SELECT count(*) FROM faktura_blanket WHERE id = ") + kNyeste), 1);
}

// An item number typed over a line's fills it; one of the account that cannot be invoiced is refused.
TEST_F(FFaktureringTest, ATypedItemNumberFillsTheLine)
{
    Aabn();
    NyFakturaTil(kSoendergaard);
    ToLinier();
    TQ27Grid *grid = FForm->grBlanketLinier;
    const struct
    {
        const char *VareNr;
        const char *Tekst; // null: refused
    } tilfaelde[] = {{"50", "Mejetærskning"}, {"99", nullptr}};
    for (const auto &t : tilfaelde) {
        grid->setFocus();
        grid->GotoCell(0, grid->FixedRows());
        EXPECT_TRUE(VentPaa([] { return QApplication::focusWidget() != nullptr; }));
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(t.VareNr));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Asks for the current line on each call, since the screen may exchange the object while
        // the test waits.
        const auto linie
            = [this] { return static_cast<TBlanketLinieStateCO *>(FForm->pocBlanketLinier->CurrentObject()); };
        if (t.Tekst) {
            EXPECT_TRUE(VentPaa([&] { return linie() && linie()->vareBetegnelse() == QString::fromUtf8(t.Tekst); }))
                << t.VareNr;
            ASSERT_NE(linie(), nullptr);
            EXPECT_EQ(linie()->salgsPris(), 1100.0);
        } else {
            EXPECT_TRUE(
                VentPaa([this] { return FForm->fmErrorPanel->HarFejlkode(TfrmFakturering::FejlVareIkkeFakturerbar); }));
            // This means something only after the wait for the error above; on its own it would
            // also hold because nothing had happened yet.
            EXPECT_NE(linie()->vareBetegnelse(), QString::fromUtf8("Udlæg uden moms")) << "nothing is copied";
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
}

// NyFakturaTil has already waited for the save when the panel is asked here. The message must
// therefore come after the save or outlast it; a form shown anew that cleared the panel would make
// this fail.
TEST_F(FFaktureringTest, TheCashCustomerIsNamedAfterTheSave)
{
    Aabn();
    NyFakturaTil(KontantKundeNr);
    EXPECT_TRUE(VentPaa([this] { return FForm->fmErrorPanel->HarFejlkode(TfrmFakturering::FejlKontantKunde); }));
}

TEST_F(FFaktureringTest, TheChosenPaymentMethodIsTakenIntoTheForm)
{
    Aabn();
    NyFakturaTil(kSoendergaard);
    qint64 type = -1;
    QString konto;
    // Set up before the key that opens the dialog. The dialog is modal, and the test's next line
    // is reached only when it has closed, so the lambda must end it on each path: btnLuk when
    // there is nothing to take, Alt+E otherwise.
    VedDialog<TfrmIndbetalMaade>(FForm.get(), [&](TfrmIndbetalMaade *Dialog) {
        if (!VentPaa([Dialog] { return Dialog->btnOverfoer->isEnabled(); })) {
            ADD_FAILURE() << "no method to take";
            Dialog->btnLuk->click();
            return;
        }
        // Steps off the row the dialog opens on, so that the test does not merely take what was
        // already marked.
        QTest::keyClick(Dialog->grid, Qt::Key_Down);
        const auto *maade = static_cast<TIndbetalMaadeStateCO *>(Dialog->pocMain->CurrentObject());
        // Without a current row the type stays -1. The wait below asks for 0 or more, so a dialog
        // that gave nothing cannot pass by matching an unset value.
        type = maade ? maade->indbetalMaadeType() : -1;
        konto = maade ? maade->kontoNr() : QString();
        QTest::keyClick(Dialog, Qt::Key_E, Qt::AltModifier);
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);
    ASSERT_TRUE(VentPaa([&] { return type >= 0 && Blanket()->betMaadeType() == type; }));
    EXPECT_EQ(Blanket()->betmaadeKontoNr(), konto);
}

TEST_F(FFaktureringTest, TheChosenTermsSetTheFormsTermsAndDueDate)
{
    Aabn();
    NyFakturaTil(kSoendergaard);
    QString navn;
    VedDialog<TfrmBetalingsBetingelser>(FForm.get(), [&navn](TfrmBetalingsBetingelser *Dialog) {
        if (!VentPaa([Dialog] { return Dialog->btnOverfoer->isEnabled(); })) {
            ADD_FAILURE() << "no terms to take";
            Dialog->btnLuk->click();
            return;
        }
        QTest::keyClick(Dialog->grid, Qt::Key_Down);
        const auto *beting = static_cast<TBetalBetingStateCO *>(Dialog->pocMain->CurrentObject());
        navn = beting ? beting->navn() : QString();
        QTest::keyClick(Dialog, Qt::Key_E, Qt::AltModifier);
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
    // The name must be there before it is compared, because an empty name would match a form that
    // has no terms.
    ASSERT_TRUE(VentPaa([&] { return !navn.isEmpty() && Blanket()->betbetingNavn() == navn; }));
    // The expected date comes from the same rule, fed with the form's own date, type and days.
    // This checks that the form applies the rule; the figures of the rule itself are checked in
    // TheDueDate.
    EXPECT_EQ(Blanket()->betalesSenestDato()->AsInteger(),
        TfrmFakturering::BeregnBetalesSenest(
            Blanket()->fakturaDato()->AsInteger(), Blanket()->betbetingType(), Blanket()->betbetingDage()));
}

// A posted form cannot change; its copy is a new draft of the same customer with the same lines: one draft
// more, also when the answer to the copy is lost after the server made it (the screen finds the new draft and
// copies no more).
class FFaktureringKopiTest : public FFaktureringTest, public ::testing::WithParamInterface<bool>
{
protected:
    // The false run starts the server with the base arguments, the true run also loses the answer
    // to the copy. The test body is shared, because the screen must end in the same state either
    // way.
    QStringList ServerArgs() const override
    {
        QStringList args = FFaktureringTest::ServerArgs();
        if (GetParam())
            args << QStringLiteral("--drop-answers") << QStringLiteral("kopiBlanket:1");
        return args;
    }
};

TEST_P(FFaktureringKopiTest, APostedFormIsCopiedIntoANewDraft)
{
    TSystemKlasse::SetNoConnectionDialog({});
    Aabn();
    NyFakturaTil(kSoendergaard);
    ToLinier();
    const QString id = Blanket()->ObjectID();
    // Posted in the table, behind the screen's back, with type 2, which the type field shows as
    // "Faktura". VisBlanketMedId then makes the screen read the form again and lock it.
    Execute(std::string("UPDATE faktura_blanket SET bogfoert = 1, blanket_type = 2 WHERE id = ") + kNyeste);
    FForm->VisBlanketMedId(id);
    // A command's state can lag behind the form that is shown, so it is waited for and not read at
    // once.
    ASSERT_TRUE(VentPaaLoekken([this] { return FForm->mniKopiTilKladde->isEnabled(); }));
    EXPECT_TRUE(FForm->ErLaast());
    EXPECT_EQ(FForm->ocCmbBlankettype->text(), QStringLiteral("Faktura")) << "the posted form's type shows";

    const qint64 kladder = Count("SELECT count(*) FROM faktura_blanket WHERE blanket_type = 0");
    FForm->mniKopiTilKladde->trigger();
    ASSERT_TRUE(VentPaa([&] { return Blanket()->ObjectID() != id; }));
    EXPECT_FALSE(FForm->ErLaast());
    EXPECT_EQ(Blanket()->blanketType(), TfrmFakturering::btKladde);
    EXPECT_EQ(Blanket()->kundeNr(), kSoendergaard);
    // kNyeste means the copy from here on. Had no copy been stored, it would still find the posted
    // form, and the next query would give 1 for bogfoert instead of 0.
    EXPECT_EQ(Count(std::string("SELECT count(*) FROM faktura_linie WHERE blanket = ") + kNyeste), 2);
    EXPECT_EQ(Count(std::string("SELECT bogfoert FROM faktura_blanket WHERE id = ") + kNyeste), 0);
    int linier = 0;
    const TKOVObjectList *vist = FForm->grBlanketLinier->GetObjectList();
    // Only rows with a stored ID are counted, so an empty row that is not saved yet does not add
    // to the two lines of the copy.
    for (int i = 0; i < vist->Count(); ++i)
        linier += TKOVCorbaObject::IsNewID(vist->Objects(i)->ObjectID()) ? 0 : 1;
    EXPECT_EQ(linier, 2) << "the copy's lines are shown";
    EXPECT_TRUE(VentPaaLoekken([this] { return !FForm->mniKopiTilKladde->isEnabled(); }));
    // Checked last, when the commands have settled, so that a second draft made by repeating a
    // lost copy would be seen here.
    EXPECT_EQ(Count("SELECT count(*) FROM faktura_blanket WHERE blanket_type = 0"), kladder + 1);
}

// The function turns the parameter into the end of the test's name, "Besvaret" for false and
// "Tabt" for true, so a failure tells at once whether the answer had been lost.
INSTANTIATE_TEST_SUITE_P(Svar, FFaktureringKopiTest, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool> &Info) { return std::string(Info.param ? "Tabt" : "Besvaret"); });

TEST_F(FFaktureringTest, ALockedOrderIsReadOnly)
{
    Aabn();
    NyFakturaTil(kSoendergaard);
    FForm->mniNyOrdre->trigger();
    // The type alone could change before the order is stored. The lock is checked in the order's
    // row through kNyeste, so the stored ID is needed as well.
    ASSERT_TRUE(VentPaa([this] {
        return Blanket()->blanketType() == TfrmFakturering::btOrdre && !TKOVCorbaObject::IsNewID(Blanket()->ObjectID());
    }));
    ASSERT_TRUE(VentPaaLoekken([this] { return FForm->mniLaasOrdre->isEnabled(); }));

    FForm->mniLaasOrdre->trigger();
    ASSERT_TRUE(VentPaa([this] { return FForm->ErLaast(); }));
    EXPECT_EQ(Count(std::string("SELECT ordre_laast FROM faktura_blanket WHERE id = ") + kNyeste), 1);
    EXPECT_TRUE(FForm->fmErrorPanel->HarFejlkode(TfrmFakturering::FejlOrdreLaast));
    EXPECT_TRUE(VentPaaLoekken([this] { return !FForm->mniLaasOrdre->isEnabled() && !FForm->ednavn->isEnabled(); }));
}

// Without the member's surcharge item the user names one first; cancelling that adds nothing.
TEST_F(FFaktureringTest, TheSurchargeNeedsItsItem)
{
    Aabn();
    NyFakturaTil(kSoendergaard);
    ToLinier();
    const std::string linier = std::string("SELECT count(*) FROM faktura_linie WHERE blanket = ") + kNyeste;
    // The setting is taken away and put back while the same screen stays open. Each run of the
    // command must go by what is stored at that time; a value remembered from the opening would
    // fail one of the two halves.
    Execute("DELETE FROM ejendom_konfiguration WHERE system_nummer = 5001 AND noegle = 'FAKTURA_TILLAEG_VARENR'");
    bool spurgt = false;
    VedDialog<TfrmVaelgTillaegVare>(FForm.get(), [&spurgt](TfrmVaelgTillaegVare *Dialog) {
        spurgt = true;
        Dialog->btnAnnuller->click();
    });
    FForm->mniBeregnTillaeg->trigger();
    ASSERT_TRUE(VentPaa([&] { return spurgt; }));
    EXPECT_EQ(Count(linier), 2);

    Execute("INSERT INTO ejendom_konfiguration (system_nummer, noegle, vaerdi) "
            "VALUES (5001, 'FAKTURA_TILLAEG_VARENR', '50')");
    FForm->mniBeregnTillaeg->trigger();
    // In spite of its name this code marks success here: it is shown once the surcharge has been
    // added, which the third line in the table confirms.
    ASSERT_TRUE(VentPaa([this] { return FForm->fmErrorPanel->HarFejlkode(TfrmFakturering::FejlTillaegBeregnet); }));
    EXPECT_EQ(Count(linier), 3);
    EXPECT_TRUE(VentPaa([this] { return FForm->grBlanketLinier->GetObjectList()->Count() >= 3; }))
        << "the form is read anew with its surcharge line";
}

// The chosen rate goes into the current line and is saved with it.
TEST_F(FFaktureringTest, TheChosenVatRateGoesIntoTheLine)
{
    Aabn();
    NyFakturaTil(kSoendergaard);
    ToLinier();
    TQ27Grid *grid = FForm->grBlanketLinier;
    grid->setFocus();
    grid->GotoCell(0, grid->FixedRows());
    // -1 means that no rate was taken. 0 counts as a real code, so the wait below accepts it.
    int kode = -1;
    VedDialog<TfrmMoms>(FForm.get(), [&kode](TfrmMoms *Dialog) {
        // Both conditions are needed: the button to take the rate, and a current rate because the
        // lambda dereferences AktuelSats() right after.
        if (!VentPaa([Dialog] { return Dialog->pbOverfoer->isEnabled() && Dialog->fmMoms->AktuelSats(); })) {
            ADD_FAILURE() << "no rate to take";
            Dialog->pbLuk->click();
            return;
        }
        // Read before the click, because the click ends the dialog.
        kode = Dialog->fmMoms->AktuelSats()->momsKode();
        Dialog->pbOverfoer->click();
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ControlModifier);
    ASSERT_TRUE(VentPaa([&] { return kode >= 0; }));
    const auto *linie = static_cast<TBlanketLinieStateCO *>(FForm->pocBlanketLinier->CurrentObject());
    ASSERT_NE(linie, nullptr);
    EXPECT_EQ(linie->momsKode(), kode);
    grid->GotoCell(0, grid->FixedRows() + 1);
    EXPECT_TRUE(VentPaa([&] {
        return Count(std::string("SELECT json_extract(vaerdi, '$.momsKode') FROM faktura_linie "
                                 "WHERE loebe_nr = 5000000 AND blanket = ")
                   + kNyeste)
            == kode;
    })) << "leaving the row saves the line";
}

// F4 in a header field opens its chooser; a place taken there goes into the form.
TEST_F(FFaktureringTest, F4OpensTheFieldsChooser)
{
    Aabn();
    NyFakturaTil(kSoendergaard);
    // A hidden widget cannot take the focus in Qt, so the second row of the header is brought up
    // before its fields are visited. The check keeps the command from running when the row already
    // shows.
    if (!FForm->panValglinje2->isVisible())
        FForm->mniValgLinje->trigger();
    // The customer list is closed once its first page is in: its fetch thread must not outlive it.
    const auto luk = [](QWidget *Dialog) {
        if (auto *liste = qobject_cast<TfrmKundeListe *>(Dialog)) {
            EXPECT_TRUE(VentPaa([liste] { return liste->grKundeliste->GetObjectList()->Count() > 0; }));
        }
        // Rejecting takes nothing over, so the form is the same for the next field in the list.
        static_cast<QDialog *>(Dialog)->reject();
    };
    const struct
    {
        QLineEdit *Felt;
        const char *Dialog;
    } tilfaelde[] = {
        {FForm->edKundenr, "TfrmKundeListe"},
        {FForm->ednavn, "TfrmKundeListe"},
        {FForm->edLeveringsAdresseAsText, "TfrmLeveringsAdresse"},
        {FForm->edUdskriftstype, "TfrmAabnSkabelon"},
        {FForm->edBetalBetingAsText, "TfrmBetalingsBetingelser"},
        {FForm->edIndbetalMaadeAsText, "TfrmIndbetalMaade"},
    };
    for (const auto &t : tilfaelde) {
        QString aabnet;
        // The F4 key below does not return until the dialog has closed, so something must act
        // inside the dialog's own event loop. The timer does that: it looks for a modal widget
        // every 20 ms, notes its class name and closes it. It must therefore run before the key is
        // sent.
        auto *timer = new QTimer(FForm.get());
        QObject::connect(timer, &QTimer::timeout, timer, [&aabnet, timer, luk] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                aabnet = QString::fromLatin1(dialog->metaObject()->className());
                timer->deleteLater();
                // Stopped before luk, which waits with a running event loop when the dialog is the
                // customer list. A timer still ticking would enter this function again for the
                // same dialog.
                timer->stop();
                luk(dialog);
            }
        });
        timer->start(20);
        QApplication::setActiveWindow(FForm.get());
        t.Felt->setFocus();
        ASSERT_TRUE(VentPaa([&] { return t.Felt->hasFocus(); })) << t.Dialog;
        QTest::keyClick(t.Felt, Qt::Key_F4);
        EXPECT_TRUE(VentPaa([&] { return !aabnet.isEmpty(); })) << t.Dialog;
        EXPECT_EQ(aabnet.toStdString(), t.Dialog);
    }

    // The last part takes a place instead of closing the chooser. -1 again means that nothing was
    // chosen, and the code is read before the button ends the dialog.
    int kode = -1;
    VedDialog<TfrmSteder>(FForm.get(), [&kode](TfrmSteder *Dialog) {
        if (!VentPaa([Dialog] { return Dialog->pbOverfoer->isEnabled() && Dialog->fmSteder->AktueltSted(); })) {
            ADD_FAILURE() << "no place to take";
            Dialog->pbLuk->click();
            return;
        }
        kode = Dialog->fmSteder->AktueltSted()->kodeSted();
        Dialog->pbOverfoer->click();
    });
    QApplication::setActiveWindow(FForm.get());
    FForm->edSted->setFocus();
    ASSERT_TRUE(VentPaa([this] { return FForm->edSted->hasFocus(); }));
    QTest::keyClick(FForm->edSted, Qt::Key_F4);
    ASSERT_TRUE(VentPaa([&] { return kode >= 0 && Blanket()->kodeSted() == kode; }));
    EXPECT_EQ(FForm->edSted->text().trimmed(), QString::number(kode));
}

// A new form that has not been saved yet takes the chosen terms as well.
TEST_F(FFaktureringTest, ANewFormTakesTheChosenTerms)
{
    Aabn();
    QTest::keyClick(FForm.get(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(VentPaa([this] { return Blanket() && TKOVCorbaObject::IsNewID(Blanket()->ObjectID()); }));
    QString navn;
    VedDialog<TfrmBetalingsBetingelser>(FForm.get(), [&navn](TfrmBetalingsBetingelser *Dialog) {
        if (!VentPaa([Dialog] { return Dialog->btnOverfoer->isEnabled(); })) {
            ADD_FAILURE() << "no terms to take";
            Dialog->btnLuk->click();
            return;
        }
        QTest::keyClick(Dialog->grid, Qt::Key_Down);
        const auto *beting = static_cast<TBetalBetingStateCO *>(Dialog->pocMain->CurrentObject());
        navn = beting ? beting->navn() : QString();
        QTest::keyClick(Dialog, Qt::Key_E, Qt::AltModifier);
    });
    FForm->mniBetalingsbetingelser->trigger();
    // An empty name would match a new form that has no terms yet, so the name must be known before
    // the comparison below counts for anything.
    ASSERT_TRUE(VentPaa([&] { return !navn.isEmpty(); }));
    EXPECT_TRUE(VentPaa([&] { return Blanket()->betbetingNavn() == navn; }))
        << Blanket()->betbetingNavn().toStdString() << " instead of " << navn.toStdString();
}

// The general setup of the property, else of the district, orders and chooses the line columns.
TEST_F(FFaktureringTest, TheGeneralSetupOrdersTheLineColumns)
{
    // The first pair is stored for the property, the second is what the grid must use. With 0 and
    // 0 nothing is stored, the district's setup applies, and that gives order 2 with set 1. In the
    // other rounds the property's own pair wins: 1 and 3 stay 1 and 3.
    const struct
    {
        int Raekkefoelge, Saet; // 0: none stored
        int ForventetRaekkefoelge, ForventetSaet;
    } tilfaelde[] = {{0, 0, 2, 1}, {1, 3, 1, 3}, {2, 2, 2, 2}};
    for (const auto &t : tilfaelde) {
        // Cleared in each round, also when nothing is inserted after it, so that a row from an
        // earlier round cannot decide this one.
        Execute("DELETE FROM generel_opsaetning WHERE system_nummer = 5001");
        if (t.Raekkefoelge > 0)
            Execute("INSERT INTO generel_opsaetning (kreds_nr, system_nummer, kolonne_sekvens, vis_posteringstekst, "
                    "vis_kontoplan, vis_kolonne_raekkefoelge, vis_kolonner, vis_produktionsgren, moms_anvendelse) "
                    "VALUES (4, 5001, 0, 0, 0, "
                + std::to_string(t.Raekkefoelge) + ", " + std::to_string(t.Saet) + ", 0, 0)");
        Aabn();
        const QStringList forventet = TfrmFakturering::KolonneRaekkefoelge(t.ForventetRaekkefoelge, t.ForventetSaet);
        // Rebuilds the order on the screen: each column writes its PropertyName at the index of
        // its GridPosition, and a position outside the list is left out. The result has as many
        // entries as the grid has columns, so the comparison also fails when the number of columns
        // is wrong.
        const auto vist = [this] {
            const TObjectListColumns *kolonner = FForm->grBlanketLinier->KOVColumns();
            QStringList egenskaber(kolonner->Count());
            for (int i = 0; i < kolonner->Count(); ++i) {
                const TObjectColumn *kolonne = kolonner->GetItem(i);
                if (kolonne->GridPosition >= 0 && kolonne->GridPosition < kolonner->Count())
                    egenskaber[kolonne->GridPosition] = kolonne->PropertyName;
            }
            return egenskaber;
        };
        EXPECT_TRUE(VentPaa([&] { return vist() == forventet; }))
            << t.Raekkefoelge << "/" << t.Saet << ": " << vist().join(',').toStdString();
        FForm.reset();
    }
}

TEST(FFaktureringRegler, TheColumnOrdersAndSets)
{
    // split keeps empty parts, and the empty entry after vareBetegnelseAsPlainText is a column of
    // its own without a property. The first list below thus has seven entries and not six.
    const auto liste = [](const char *Tekst) { return QString::fromLatin1(Tekst).split(u','); };
    EXPECT_EQ(TfrmFakturering::KolonneRaekkefoelge(1, 1),
        liste("vareNr,antal,enhed,vareBetegnelseAsPlainText,,salgsPris,prisIalt"));
    EXPECT_EQ(TfrmFakturering::KolonneRaekkefoelge(2, 1),
        liste("vareNr,vareBetegnelseAsPlainText,,antal,enhed,salgsPris,prisIalt"));
    EXPECT_EQ(TfrmFakturering::KolonneRaekkefoelge(2, 2),
        liste("leveringsDato,vareNr,vareBetegnelseAsPlainText,,antal,enhed,salgsPris,rabatPct,tillaegPct,prisIalt,"
              "rabatIalt,momsKode,ajourDato,ajourIni"));
    EXPECT_EQ(TfrmFakturering::KolonneRaekkefoelge(1, 3).size(), 20);
    EXPECT_TRUE(TfrmFakturering::KolonneRaekkefoelge(1, 4).isEmpty()) << "another set shows no column";
    EXPECT_TRUE(TfrmFakturering::KolonneRaekkefoelge(3, 1).isEmpty());
}

// A long description goes on in the rich-text editor at the next typed character; F5 and the keypad's
// navigation type nothing.
TEST_F(FFaktureringTest, OnlyATypedCharacterGoesOnInTheRichTextEditor)
{
    Aabn();
    NyFakturaTil(kSoendergaard);
    ToLinier();
    // With 42 characters the text is long enough for the next typed character to go on in the
    // editor.
    const QString lang = QStringLiteral("Halmpresning af sommerens byg i storballer");
    Execute(std::string("UPDATE faktura_linie SET vaerdi = json_set(vaerdi, '$.vareBetegnelse', '") + lang.toStdString()
        + "') WHERE loebe_nr = 5000000 AND blanket = " + kNyeste);
    FForm->VisBlanketMedId(Blanket()->ObjectID());
    TQ27Grid *grid = FForm->grBlanketLinier;
    ASSERT_TRUE(VentPaa([&] {
        const auto *l = static_cast<TBlanketLinieStateCO *>(grid->GetObjectList()->Objects(0));
        return grid->GetObjectList()->Count() > 0 && l->vareBetegnelse() == lang;
    }));

    bool aabnet = false;
    QString editorTekst;
    // Set up before the loop of keys that must not open the editor. Should one of them do so, this
    // handler closes the dialog, and aabnet tells the loop about it.
    VedDialog<TfrmRichTextEditDialog>(FForm.get(), [&](TfrmRichTextEditDialog *Dialog) {
        aabnet = true;
        editorTekst = Dialog->reEditor->toPlainText();
        Dialog->reEditor->selectAll();
        // Bold gives the text a format to keep. That is why the line is expected to come back as
        // RTF, while its plain text stays the same.
        Dialog->reEditor->setFontWeight(QFont::Bold);
        Dialog->btnOK->click();
    });
    const struct
    {
        Qt::Key Tast;
        Qt::KeyboardModifiers Skift;
    } ingenTegn[] = {{Qt::Key_F5, Qt::NoModifier}, {Qt::Key_F7, Qt::NoModifier}, {Qt::Key_F9, Qt::NoModifier},
        {Qt::Key_F11, Qt::NoModifier}, {Qt::Key_Home, Qt::KeypadModifier}};
    // Brings the cursor back to the description of the first line before each key, since the key
    // before may have moved it or closed the cell's editor. The column is found by property name,
    // so its place in the grid does not matter. Null comes back when no line edit has the focus.
    const auto tilTeksten = [&] {
        grid->setFocus();
        grid->GotoCell(0, grid->FixedRows());
        grid->GaaTilKolonne(QStringLiteral("vareBetegnelseAsPlainText"));
        EXPECT_TRUE(VentPaa([&] { return qobject_cast<QLineEdit *>(QApplication::focusWidget()); }));
        return qobject_cast<QLineEdit *>(QApplication::focusWidget());
    };
    for (const auto &t : ingenTegn) {
        QLineEdit *felt = tilTeksten();
        ASSERT_NE(felt, nullptr);
        QTest::keyClick(felt, t.Tast, t.Skift);
        // Nothing is supposed to happen, so there is no condition to wait for. The pause gives a
        // dialog opened by mistake time to appear.
        QTest::qWait(50);
        EXPECT_FALSE(aabnet) << t.Tast;
        // The focus may have gone to another editor, so it is asked for again. A text longer than
        // lang would mean that the key had put a character in.
        if (auto *nu = qobject_cast<QLineEdit *>(QApplication::focusWidget())) {
            EXPECT_FALSE(nu->text().size() > lang.size()) << t.Tast << " typed " << nu->text().toStdString();
        }
    }

    QLineEdit *felt = tilTeksten();
    ASSERT_NE(felt, nullptr);
    ASSERT_EQ(felt->text(), lang);
    QTest::keyClick(felt, Qt::Key_X);
    ASSERT_TRUE(VentPaa([&] { return aabnet; }));
    // The character that opened the editor must not be lost: the dialog starts with the old text
    // and the x at its end.
    EXPECT_EQ(editorTekst, lang + QLatin1Char('x'));
    const auto *linie = static_cast<TBlanketLinieStateCO *>(FForm->pocBlanketLinier->CurrentObject());
    ASSERT_NE(linie, nullptr);
    EXPECT_TRUE(VentPaa([&] { return linie->vareBetegnelse().contains(QLatin1String("{\\rtf")); }))
        << linie->vareBetegnelse().toStdString();
    EXPECT_EQ(linie->vareBetegnelseAsPlainText().trimmed(), lang + QLatin1Char('x'));
    grid->GotoCell(0, grid->FixedRows() + 1);
    EXPECT_TRUE(VentPaa([&] {
        return Count(std::string("SELECT count(*) FROM faktura_linie WHERE loebe_nr = 5000000 AND "
                                 "json_extract(vaerdi, '$.vareBetegnelse') LIKE '{\\rtf%' AND blanket = ")
                   + kNyeste)
            == 1;
    })) << "leaving the row saves the formatted description";
}

// A property without forms or settings of its own opens on a new draft; the payment method is asked first, with
// its explanation, and the default terms become "91".
TEST_F(FFaktureringTest, APropertyWithoutInvoicingOpensOnANewDraft)
{
    LogInd(TPaalogning{.Ejendom = 3001});
    // Asked for after LogInd, because the number belongs to the property now logged in and is no
    // longer 5001.
    const int sysNr = FSystem->aktueltMedlemSystemNummer();
    // With either setting stored, the opening would have an answer already, and the question or
    // the default checked below would have nothing to show.
    Execute("DELETE FROM ejendom_konfiguration WHERE system_nummer = " + std::to_string(sysNr)
        + " AND noegle IN ('AKT_INDBETALMAADE', 'AKT_BETALBETING')");
    bool forklaret = false;
    bool spurgt = false;
    // The dialog comes up while Aabn is opening the screen, when FForm is still empty, so a local
    // object is passed in its place.
    QObject vent;
    VedDialog<TfrmIndbetalMaade>(&vent, [&](TfrmIndbetalMaade *Dialog) {
        spurgt = true;
        // The result is kept and checked after the dialog has closed. The dialog must be closed
        // whether or not the explanation came, or Aabn would not return.
        forklaret
            = QTest::qWaitFor([Dialog] { return Dialog->fmErrorPanel->HarFejlkode(TfrmIndbetalMaade::Forklaring); });
        Dialog->btnLuk->click();
    });
    Aabn();
    EXPECT_TRUE(spurgt);
    EXPECT_TRUE(forklaret) << "the explanation 1637036";
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(Blanket()->ObjectID()));
    EXPECT_EQ(Blanket()->blanketType(), TfrmFakturering::btKladde);
    EXPECT_EQ(Count("SELECT CAST(vaerdi AS INTEGER) FROM ejendom_konfiguration WHERE noegle = 'AKT_BETALBETING' AND "
                    "system_nummer = "
                  + std::to_string(sysNr)),
        91);
}

// The sister sales product makes the invoices of Vestergård: the commands that make forms or customers stay off.
TEST_F(FFaktureringTest, TheSisterProductsPropertyCannotMakeFormsOrCustomers)
{
    LogInd(TPaalogning{.Ejendom = 10002});
    // Without a form of its own the screen asks for the payment method first.
    QObject vent;
    VedDialog<TfrmIndbetalMaade>(&vent, [](TfrmIndbetalMaade *Dialog) { Dialog->btnLuk->click(); });
    Aabn();
    // "Fortryd" being on shows that the screen has set its commands. Without this wait the checks
    // below could pass on commands that were off only because nothing had set them yet. The
    // customer list, checked last, shows that not everything is off.
    ASSERT_TRUE(VentPaaLoekken([this] { return FForm->mniFortryd->isEnabled(); })) << "the idle step ran";
    for (QAction *punkt : {FForm->mniNyFaktura, FForm->mniNyKladde, FForm->mniNyOrdre, FForm->mniKopiTilKladde,
             FForm->mniOpretKunde, FForm->mniVisOrdrer})
        EXPECT_FALSE(punkt->isEnabled()) << punkt->objectName().toStdString();
    EXPECT_TRUE(FForm->mniKundeliste->isEnabled());
}

// "31-02-26" is no date: the form keeps the date it had and is not saved with another.
TEST_F(FFaktureringTest, AnImpossibleInvoiceDateIsNotTaken)
{
    Aabn();
    NyFakturaTil(kSoendergaard);
    const int foer = Blanket()->fakturaDato()->AsInteger();
    QLineEdit *felt = FForm->odFakturaDato;
    QApplication::setActiveWindow(FForm.get());
    felt->setFocus();
    ASSERT_TRUE(VentPaa([felt] { return felt->hasFocus(); }));
    felt->selectAll();
    QTest::keyClick(felt, Qt::Key_Delete);
    // 31 February: the digits fill day, month and year, but no such day exists.
    QTest::keyClicks(felt, QStringLiteral("31022026"));
    QTest::keyClick(felt, Qt::Key_Tab);
    // The date edit's own check keeps the focus until the date is one.
    FForm->edadresse->setFocus();
    EXPECT_TRUE(VentPaa([this] { return FForm->fmErrorPanel->HarLinier(); })) << "the error says so";
    EXPECT_TRUE(felt->hasFocus());
    EXPECT_EQ(Blanket()->fakturaDato()->AsInteger(), foer);
    // Showing a form saves a header change that is still open, as
    // ATypedHeaderFieldIsUndoneByCtrlZOrSaved shows. The table is read after it, so a wrong date
    // waiting to be saved would be found.
    FForm->VisBlanketMedId(Blanket()->ObjectID());
    EXPECT_EQ(Count(std::string("SELECT faktura_dato FROM faktura_blanket WHERE id = ") + kNyeste), foer);
}

// Letters are no quantity: the line keeps its quantity.
TEST_F(FFaktureringTest, LettersInAQuantityKeepTheOldOne)
{
    Aabn();
    NyFakturaTil(kSoendergaard);
    ToLinier();
    TQ27Grid *grid = FForm->grBlanketLinier;
    grid->setFocus();
    grid->GotoCell(0, grid->FixedRows());
    grid->GaaTilKolonne(QStringLiteral("antal"));
    ASSERT_TRUE(VentPaa([] { return QApplication::focusWidget() != nullptr; }));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
    // Going to the next row is what saves a line, so the letters have had their chance when the
    // object and the table are compared.
    grid->GotoCell(0, grid->FixedRows() + 1);
    const auto *linie = static_cast<TBlanketLinieStateCO *>(grid->GetObjectList()->Objects(0));
    EXPECT_EQ(linie->antal(), 1.0);
    EXPECT_EQ(Count(std::string("SELECT json_extract(vaerdi, '$.antal') FROM faktura_linie WHERE loebe_nr = 5000000 "
                                "AND blanket = ")
                  + kNyeste),
        1);
}

// A form not yet saved takes no line: typing in its grid stores nothing, and "N&y linie" is off.
TEST_F(FFaktureringTest, ALineOnAFormNotYetSavedIsRefused)
{
    Aabn();
    QTest::keyClick(FForm.get(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(VentPaa([this] { return Blanket() && TKOVCorbaObject::IsNewID(Blanket()->ObjectID()); }));
    // Counts the lines of all forms, because a form without a stored ID has no row of its own to
    // look under.
    const qint64 linier = Count("SELECT count(*) FROM faktura_linie");
    TQ27Grid *grid = FForm->grBlanketLinier;
    grid->setFocus();
    grid->GotoCell(0, grid->FixedRows());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("50"));
    // Down leaves the row, the moment at which a line would be saved.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_TRUE(VentPaaLoekken([this] { return !FForm->mniNyLinie->isEnabled(); }));
    EXPECT_EQ(Count("SELECT count(*) FROM faktura_linie"), linier);
    const TKOVObjectList *vist = grid->GetObjectList();
    // The typed 50 must not stay in the grid either, where it would look like a line of the form.
    for (int i = 0; i < vist->Count(); ++i)
        EXPECT_TRUE(static_cast<TBlanketLinieStateCO *>(vist->Objects(i))->vareNr().isEmpty());
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(Blanket()->ObjectID()));
}

// A line the server refuses keeps what was typed, with the server's error.
TEST_F(FFaktureringTest, ARefusedLineSaveKeepsTheRowWithItsError)
{
    Aabn();
    NyFakturaTil(kSoendergaard);
    ToLinier();
    // The order is locked in the table alone. The screen does not know it and lets the quantity be
    // typed; the refusal comes from the server when the row is left.
    Execute(std::string("UPDATE faktura_blanket SET ordre_laast = 1, blanket_type = 6 WHERE id = ") + kNyeste);
    TQ27Grid *grid = FForm->grBlanketLinier;
    grid->setFocus();
    grid->GotoCell(0, grid->FixedRows());
    grid->GaaTilKolonne(QStringLiteral("antal"));
    ASSERT_TRUE(VentPaa([] { return QApplication::focusWidget() != nullptr; }));
    // What leaving the header started is done before the line is typed.
    QTest::qWait(20);
    qobject_cast<QLineEdit *>(QApplication::focusWidget())->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    grid->GotoCell(0, grid->FixedRows() + 1);
    EXPECT_TRUE(VentPaa([this] { return FForm->fmErrorPanel->HarLinier(); }));
    // The message must outlast whatever the screen still does after the refusal, so it is checked
    // again after a pause.
    QTest::qWait(300);
    EXPECT_TRUE(FForm->fmErrorPanel->HarLinier()) << "the error stays";
    EXPECT_TRUE(FForm->fmErrorPanel->LinjeTekst(0).contains(QString::fromUtf8("låst")))
        << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
    const auto *linie = static_cast<TBlanketLinieStateCO *>(grid->GetObjectList()->Objects(0));
    // Screen and table differ here, and rightly: the line object holds the 7 the user typed, while
    // the stored line still has its 1.
    EXPECT_EQ(linie->antal(), 7.0) << "the line keeps what was typed";
    EXPECT_EQ(Count(std::string("SELECT json_extract(vaerdi, '$.antal') FROM faktura_linie WHERE loebe_nr = 5000000 "
                                "AND blanket = ")
                  + kNyeste),
        1);
}

// With the stand-in away the line keeps what was typed and the connection error shows.
TEST_F(FFaktureringTest, ALineSavedWhileTheStandinIsAwayKeepsWhatWasTyped)
{
    Aabn();
    NyFakturaTil(kSoendergaard);
    ToLinier();
    TSystemKlasse::SetNoConnectionDialog({});
    TQ27Grid *grid = FForm->grBlanketLinier;
    grid->setFocus();
    grid->GotoCell(0, grid->FixedRows());
    grid->GaaTilKolonne(QStringLiteral("antal"));
    ASSERT_TRUE(VentPaa([] { return qobject_cast<QLineEdit *>(QApplication::focusWidget()); }));
    // What leaving the header started is done before the line is typed.
    QTest::qWait(20);
    qobject_cast<QLineEdit *>(QApplication::focusWidget())->selectAll();
    // Kept because the server must come back on the same port, where the screen's connection
    // expects it.
    const int port = FServer->Port();
    ASSERT_EQ(FServer->Stop(), 0);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    grid->GotoCell(0, grid->FixedRows() + 1);
    // A lost connection can take longer to show than an ordinary answer, hence the longer limit.
    EXPECT_TRUE(
        VentPaa([this] { return FForm->fmErrorPanel->HarFejlkode(TQ27CorbaFacade::ErrConnectionLost); }, 20000));
    const auto *linie = static_cast<TBlanketLinieStateCO *>(grid->GetObjectList()->Objects(0));
    EXPECT_EQ(linie->antal(), 7.0);
    EXPECT_EQ(grid->GetObjectList()->Count(), 2) << "both lines stay";

    // The first save after the restart meets the lost session, which is opened anew: the save goes once more
    // in the new session and stores the line, though nothing was typed since, with no unknown error.
    ASSERT_TRUE(FServer->Start(ServerArgs(), port)) << FServer->Output().toStdString();
    // Into the line and out again: leaving the row is what starts the save, even though nothing is
    // typed this time.
    grid->GotoCell(0, grid->FixedRows());
    grid->GotoCell(0, grid->FixedRows() + 1);
    EXPECT_FALSE(FForm->fmErrorPanel->HarFejlkode(TQ27CorbaFacade::ErrUnknownServerError));
    EXPECT_TRUE(VentPaa(
        [&] {
            return Count(std::string("SELECT json_extract(vaerdi, '$.antal') FROM faktura_linie WHERE loebe_nr = "
                                     "5000000 AND blanket = ")
                       + kNyeste)
                == 7;
        },
        20000))
        << "the line is saved on the first try: " << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
}

// A new line after the first of two takes the number between them; with no number between, the server
// renumbers the form's lines first.
TEST_F(FFaktureringTest, ANewLineTakesTheNumberBetweenItsNeighboursOrTheLinesAreRenumbered)
{
    // Between 5000000 and 10000000 there is room: the new line gets 7500000 and the stored numbers
    // stay. Between 7 and 8 there is none, so the two lines are first renumbered to 5000000 and
    // 10000000, and the new line gets 7500000 as well.
    const struct
    {
        qint64 Foer, Efter;
        qint64 GemtFoer, GemtEfter; // the stored numbers afterwards
    } tilfaelde[] = {{5000000, 10000000, 5000000, 10000000}, {7, 8, 5000000, 10000000}};
    Aabn();
    NyFakturaTil(kSoendergaard);
    ToLinier();
    TQ27Grid *grid = FForm->grBlanketLinier;
    const std::string blanket = kNyeste;
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Foer);
        // The line with the lower number gets Foer, the other gets Efter, whatever numbers the
        // round before left behind. This works for two stored lines; a third would get the same
        // number as the second.
        Execute("UPDATE faktura_linie SET loebe_nr = CASE WHEN loebe_nr = (SELECT min(loebe_nr) FROM faktura_linie "
                "WHERE blanket = "
            + blanket + ") THEN " + std::to_string(t.Foer) + " ELSE " + std::to_string(t.Efter)
            + " END WHERE blanket = " + blanket);
        FForm->VisBlanketMedId(Blanket()->ObjectID());
        // Two lines are in the grid from before already, so the count alone could pass too early.
        // The number of the first line shows that the form has been read again.
        ASSERT_TRUE(VentPaa([&] {
            const TKOVObjectList *l = grid->GetObjectList();
            return l->Count() >= 2 && static_cast<TBlanketLinieStateCO *>(l->Objects(0))->loebeNr() == t.Foer;
        }));
        grid->setFocus();
        grid->GotoCell(0, grid->FixedRows());
        ASSERT_TRUE(VentPaa([this] { return FForm->mniNyLinie->isEnabled(); }));
        FForm->mniNyLinie->trigger();
        auto *ny = static_cast<TBlanketLinieStateCO *>(FForm->pocBlanketLinier->CurrentObject());
        ASSERT_NE(ny, nullptr);
        EXPECT_TRUE(TKOVCorbaObject::IsNewID(ny->ObjectID()));
        EXPECT_EQ(ny->loebeNr(), (t.GemtFoer + t.GemtEfter) / 2);
        // The new line stands between its neighbours in the list too. It is not stored yet, so the
        // lowest and highest numbers in the table below are those of the old lines.
        EXPECT_EQ(grid->GetObjectList()->IndexOf(ny), 1);
        EXPECT_FALSE(FForm->fmErrorPanel->HarFejl()) << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
        EXPECT_EQ(Count("SELECT min(loebe_nr) FROM faktura_linie WHERE blanket = " + blanket), t.GemtFoer);
        EXPECT_EQ(Count("SELECT max(loebe_nr) FROM faktura_linie WHERE blanket = " + blanket), t.GemtEfter);
    }
}

// A header field typed and left is a change of the form: "&Fortryd" (Ctrl+Z) takes it back, and the next save
// stores it.
TEST_F(FFaktureringTest, ATypedHeaderFieldIsUndoneByCtrlZOrSaved)
{
    Aabn();
    NyFakturaTil(kSoendergaard);
    const std::string gemt
        = std::string("SELECT count(*) FROM faktura_blanket WHERE vaerdi LIKE '%Nyvej 3%' AND id = ") + kNyeste;
    Skriv(FForm->edadresse, QStringLiteral("Nyvej 3"));
    ASSERT_EQ(Blanket()->adresse(), QStringLiteral("Nyvej 3"));
    ASSERT_TRUE(VentPaa([this] { return FForm->mniFortryd->isEnabled(); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(VentPaa([this] { return FForm->edadresse->text() == QString::fromUtf8("Søndergårdsvej 8"); }))
        << FForm->edadresse->text().toStdString();
    EXPECT_EQ(Blanket()->adresse(), QString::fromUtf8("Søndergårdsvej 8"));
    // Showing the form again saves what is still changed. The 0 after it proves that the undo
    // really took the address back and did not just repaint the field; the same call after the
    // second typing stores it.
    FForm->VisBlanketMedId(Blanket()->ObjectID());
    EXPECT_EQ(Count(gemt), 0);

    Skriv(FForm->edadresse, QStringLiteral("Nyvej 3"));
    FForm->VisBlanketMedId(Blanket()->ObjectID());
    EXPECT_EQ(Count(gemt), 1) << "the typed address is saved";
    EXPECT_EQ(FForm->edadresse->text(), QStringLiteral("Nyvej 3"));
}

// A quote stays a quote when another customer takes it over.
TEST_F(FFaktureringTest, AQuoteKeepsItsKindOnACustomerChange)
{
    Aabn();
    NyFakturaTil(kSoendergaard);
    // The kind is changed in the table, and the screen reads type 1 as btTilbud when it shows the
    // form again.
    Execute(std::string("UPDATE faktura_blanket SET blanket_type = 1 WHERE id = ") + kNyeste);
    FForm->VisBlanketMedId(Blanket()->ObjectID());
    ASSERT_TRUE(VentPaa([this] { return Blanket()->blanketType() == TfrmFakturering::btTilbud; }));
    Skriv(FForm->edKundenr, QString::number(kRideklub));
    EXPECT_TRUE(VentPaa([this] { return FForm->ednavn->text() == QStringLiteral("Vester Skerninge Rideklub"); }));
    EXPECT_EQ(Blanket()->blanketType(), TfrmFakturering::btTilbud);
    // The name appears on the screen as soon as the customer is applied, so the stored number is
    // waited for separately. Only then does the stored type say whether the save kept the kind.
    EXPECT_TRUE(VentPaa(
        [&] { return Count(std::string("SELECT kunde_nr FROM faktura_blanket WHERE id = ") + kNyeste) == kRideklub; }));
    EXPECT_EQ(Count(std::string("SELECT blanket_type FROM faktura_blanket WHERE id = ") + kNyeste), 1);
}

TEST(FFaktureringRegler, TheDueDate)
{
    // Type 2 goes to the end of the invoice month and then adds the days: 20260315 becomes
    // 20260331, and 10 more days give 20260410. Types 0 and 1 add the days to the date itself, so
    // 8 days give 20260323. A date of 0 gives -2147483647 and not a date counted from nothing.
    const struct
    {
        int Dato, Type, Dage, Forventet;
    } tilfaelde[] = {
        {20260315, 2, 10, 20260410}, // the end of the month plus the days
        {20260315, 1, 8, 20260323},
        {20260315, 0, 8, 20260323},
        {20260215, 2, 0, 20260228},
        {20260315, 1, 0, 20260315},
        {0, 1, 8, -2147483647},
    };
    for (const auto &t : tilfaelde)
        EXPECT_EQ(TfrmFakturering::BeregnBetalesSenest(t.Dato, t.Type, t.Dage), t.Forventet) << t.Dato << " " << t.Type;
}

TEST(FFaktureringRegler, TheRunningNumberBetweenTwoLines)
{
    // The middle is taken in whole numbers: 7 and 8 give 15 / 2 = 7, the lower neighbour itself,
    // which is how a caller sees that there is no room. With 0 as the first number the result,
    // 2500000, lies ahead of a first line at 5000000.
    EXPECT_EQ(TfrmFakturering::MidterLoebeNr(5000000, 10000000), 7500000);
    EXPECT_EQ(TfrmFakturering::MidterLoebeNr(0, 5000000), 2500000);
    EXPECT_EQ(TfrmFakturering::MidterLoebeNr(7, 8), 7) << "no room: the caller renumbers";
}

// A quantity whose line a posting cannot hold is refused with the reason, and the stored line keeps its quantity.
TEST_F(FFaktureringTest, AnAmountBeyondAPostingIsRefused)
{
    Aabn();
    NyFakturaTil(kSoendergaard);
    ToLinier();
    TQ27Grid *grid = FForm->grBlanketLinier;
    // Types into one column of the first line and leaves the row, which saves it. A failing
    // ASSERT_TRUE returns from this lambda alone, so the test goes on with its next check.
    const auto skriv = [grid](const char *Kolonne, const char *Tekst) {
        grid->setFocus();
        grid->GotoCell(0, grid->FixedRows());
        grid->GaaTilKolonne(QString::fromLatin1(Kolonne));
        ASSERT_TRUE(VentPaa([] { return qobject_cast<QLineEdit *>(QApplication::focusWidget()); }));
        QTest::qWait(20);
        qobject_cast<QLineEdit *>(QApplication::focusWidget())->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(Tekst));
        grid->GotoCell(0, grid->FixedRows() + 1);
    };
    // Quantity times price as stored, rounded to a whole number. One figure thus shows whether
    // either of them was changed: 1 times 99999999 both before and after the refusal.
    const std::string gemt = std::string("SELECT round(json_extract(vaerdi, '$.antal') * json_extract(vaerdi, "
                                         "'$.salgsPris')) FROM faktura_linie WHERE loebe_nr = 5000000 AND blanket = ")
        + kNyeste;
    // The highest price the field takes fits, 125 million with VAT.
    skriv("salgsPris", "99999999");
    EXPECT_TRUE(VentPaa([&] { return Count(gemt) == 99999999; }));
    EXPECT_FALSE(FForm->fmErrorPanel->HarFejlkode(TfrmFakturering::FejlBeloebForStort));
    // The price is at 99999999 already, so this quantity would bring the line to 99999999000
    // before VAT.
    skriv("antal", "1000");
    EXPECT_TRUE(VentPaa([this] { return FForm->fmErrorPanel->HarFejlkode(TfrmFakturering::FejlBeloebForStort); }))
        << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
    // The error on the screen does not prove that nothing was stored, so a late save gets time to
    // reach the table before it is read.
    QTest::qWait(200);
    EXPECT_EQ(Count(gemt), 99999999) << "the stored line keeps its quantity";
}

// "Konto&plan..." and "Kundeo&pfølgning..." share the P: in the open menu P steps between the two, opening
// neither, and Enter opens the one chosen.
TEST_F(FFaktureringTest, TheSharedPStepsBetweenTheChartAndTheFollowUp)
{
    auto *form = Aabn();
    QMenu *menu = nullptr;
    // The form has no direct way to the menu here, so it is found through the command: an action
    // knows the objects it was added to, and the QMenu among them is the one to open.
    for (QObject *o : form->mniKontoplan->associatedObjects())
        if (auto *m = qobject_cast<QMenu *>(o))
            menu = m;
    ASSERT_NE(menu, nullptr);
    // popup returns at once, where exec would wait until the menu closed, so the test can go on to
    // send keys.
    menu->popup(form->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(VentPaa([&] { return QApplication::activePopupWidget() == menu; }));
    // P goes to the chart, then to the follow-up, then round to the chart again. The menu must
    // still be open after each step.
    for (QAction *valgt : {form->mniKontoplan, form->mniKundeopfoelgning, form->mniKontoplan}) {
        QTest::keyClick(menu, Qt::Key_P);
        EXPECT_EQ(QApplication::activePopupWidget(), menu) << "P alone opens nothing";
        EXPECT_EQ(menu->activeAction(), valgt)
            << (menu->activeAction() ? menu->activeAction()->text().toStdString() : "");
    }
    // One more P moves from the chart, where the loop ended, to the follow-up, so that Enter opens
    // the dialog waited for below.
    QTest::keyClick(menu, Qt::Key_P);
    bool aabnet = false;
    VedDialog<TfrmKundeOpfoelgning>(form, [&aabnet](TfrmKundeOpfoelgning *Dialog) {
        aabnet = true;
        Dialog->reject();
    });
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_TRUE(VentPaa([&] { return aabnet; })) << "Enter opens the follow-up";
}

// A click on a header field while a line's quantity is being typed takes the focus there, and the line is stored
// with what was typed, as when the line is left by key.
TEST_F(FFaktureringTest, AClickOnAHeaderFieldLeavesTheLineForIt)
{
    Aabn();
    NyFakturaTil(kSoendergaard);
    ToLinier();
    TQ27Grid *grid = FForm->grBlanketLinier;
    // Each field comes with a quantity of its own, so the stored value of one round cannot satisfy
    // the check of the next.
    const struct
    {
        QWidget *Felt;
        const char *Antal;
    } tilfaelde[] = {
        {FForm->odFakturaDato, "7"}, {FForm->edKundenr, "8"}, {FForm->edadresse, "9"}, {FForm->ocCmbBlankettype, "6"}};
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Felt->objectName().toStdString());
        grid->setFocus();
        grid->GotoCell(0, grid->FixedRows());
        grid->GaaTilKolonne(QStringLiteral("antal"));
        ASSERT_TRUE(VentPaa([grid] { return grid->EditorHasFocus(); }));
        QTest::keyClicks(QApplication::focusWidget(), QLatin1String(t.Antal));
        QTest::mouseClick(t.Felt, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(VentPaa([&] {
            return Count(std::string("SELECT count(*) FROM faktura_linie WHERE loebe_nr = 5000000 AND "
                                     "json_extract(vaerdi, '$.antal') = ")
                       + t.Antal + " AND blanket = " + kNyeste)
                == 1;
        }));
        EXPECT_TRUE(VentPaa([&] { return QApplication::focusWidget() == t.Felt; }))
            << "the focus is in "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
        // Saving the line may be followed by more work on the screen, which could pull the focus
        // back into the grid. The second look finds that out.
        QTest::qWait(50);
        EXPECT_EQ(QApplication::focusWidget(), t.Felt) << "and stays";
        EXPECT_FALSE(FForm->fmErrorPanel->HarFejl());
    }
}

// The screen as the main window holds it: the maximised child of a work area, which takes the focus of a child that
// hides while it has it.
class FFaktureringModulTest : public FFaktureringTest
{
protected:
    // FForm owns the screen, but the screen is also a child of the work area. It must go first:
    // otherwise the work area would delete it as its child, and FForm would delete it a second
    // time. The base TearDown then finds FForm empty.
    void TearDown() override
    {
        FForm.reset();
        FArbejdsflade.reset();
        FFaktureringTest::TearDown();
    }

    // Takes the place of Aabn for this class. The other helpers work as before, since they reach
    // the screen through FForm alone. The ASSERT at the end leaves only this method, not the test
    // that called it.
    void AabnSomModul()
    {
        FArbejdsflade = std::make_unique<QMdiArea>();
        FArbejdsflade->resize(1280, 800);
        FForm = std::make_unique<TfrmFakturering>();
        QMdiSubWindow *vindue = FArbejdsflade->addSubWindow(FForm.get(), Qt::SubWindow | Qt::FramelessWindowHint);
        // The flag is added to the present state, and set before the window is shown, so that the
        // screen appears maximised from the start.
        vindue->setWindowState(vindue->windowState() | Qt::WindowMaximized);
        FArbejdsflade->show();
        vindue->show();
        FForm->show();
        QApplication::setActiveWindow(FArbejdsflade.get());
        ASSERT_TRUE(VentPaa([this] { return FForm->pocBlanket->CurrentObject() != nullptr; }));
    }

    std::unique_ptr<QMdiArea> FArbejdsflade;
};

// A click into a line after the invoice date was changed: the header is saved as it is left, which shows the form
// anew, and the clicked cell keeps the focus, in the clicked column.
TEST_F(FFaktureringModulTest, AClickIntoALineAfterTheInvoiceDateTakesTheClickedCell)
{
    AabnSomModul();
    // Kunde 0 means that no customer is typed: that round starts from a new form without a stored
    // ID. The columns differ, so the focus must follow the click and not a fixed starting cell.
    const struct
    {
        const char *Navn;
        qint64 Kunde;
        const char *Kolonne;
    } tilfaelde[] = {{"a form not yet saved", 0, "antal"}, {"a customer's form", kSoendergaard, "salgsPris"}};
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        if (t.Kunde > 0) {
            NyFakturaTil(t.Kunde);
        } else {
            QTest::keyClick(FForm.get(), Qt::Key_A, Qt::ControlModifier);
            ASSERT_TRUE(VentPaa([this] { return Blanket() && TKOVCorbaObject::IsNewID(Blanket()->ObjectID()); }));
        }
        QLineEdit *dato = FForm->odFakturaDato;
        dato->setFocus();
        ASSERT_TRUE(VentPaa([dato] { return dato->hasFocus(); }));
        dato->selectAll();
        QTest::keyClick(dato, Qt::Key_Delete);
        QTest::keyClicks(dato, Kalender::IDag().addDays(-3).toString(QStringLiteral("ddMMyyyy")));
        TQ27Grid *grid = FForm->grBlanketLinier;
        const int kolonne = grid->KolonneIndeks(QLatin1String(t.Kolonne));
        ASSERT_GE(kolonne, 0);
        // The click goes to the viewport, the part of a scroll area that receives the mouse and
        // shows the cells.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(kolonne, grid->FixedRows()).center());
        // The round without a customer needs a stored ID too: a changed date is enough for the
        // header to be saved when it is left.
        EXPECT_TRUE(VentPaa([this] {
            return !TKOVCorbaObject::IsNewID(Blanket()->ObjectID())
                && Blanket()->fakturaDato()->AsInteger() == Kalender::IDag().addDays(-3).toString("yyyyMMdd").toInt();
        })) << "the header is saved as it is left";
        EXPECT_TRUE(VentPaa([grid] { return grid->EditorHasFocus(); }))
            << "the focus is in "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing") << " "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
        // The save shows the form anew, and that can take the focus away again after the cell
        // first had it, so a later second look is needed.
        QTest::qWait(100);
        EXPECT_TRUE(grid->EditorHasFocus()) << "and keeps it";
        // The focus in some cell is not enough. Column and row are compared as well, so an editor
        // opened at the first cell after the form was shown anew would be caught.
        const TObjectColumn *aktuel = grid->GetCurrentColumn();
        EXPECT_EQ(aktuel ? aktuel->PropertyName.toStdString() : std::string(), t.Kolonne);
        EXPECT_EQ(grid->Row(), grid->FixedRows());
    }
}

} // namespace FFaktureringTest
} // namespace StandinTest
