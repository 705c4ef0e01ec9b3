// "Opret kunde" against the stand-in as DEMO on Østergård (10001): the EAN number's check digit and
// re-entry, the EAN question whose No keeps the card open with nothing saved, the account text that changes
// only after the question, the postal code that completes the town or leaves it, the next free account and
// its fallback, "N&æste" after the last customer, and the chart, quote and account-card look-ups.

#include <memory>
#include <string>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/FStdTexboxDialog.h"
#include "controls/FormUtil.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/generel/co/PeriodeStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/fakturering/controlclasses/FakturaUtilController.h"
#include "modules/fakturering/forms/FBetalingsBetingelser.h"
#include "modules/fakturering/forms/FaktureringModule.h"
#include "modules/fakturering/forms/kunder/FKundeOpret.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontoplan/businessclasses/KontoplanRegistration.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/ModulTjenester.h"
#include "modules/udskrifter/businessclasses/UdskrifterRegistration.h"
#include "platform/Kalender.h"
#include "server/StandinPaaloggetFixture.h"
#include "server/fakturering/forms/FaktureringSkaermFixture.h"
#include "server/kasseregistrering/forms/TestKontoplanVaelger.h"

namespace StandinTest {
namespace FKundeOpretTest {

// Holds one open card and the customer lent to it, and replaces either when a test asks for
// another. A test sets the inherited FSvar before the step that raises a question, since the
// answer is taken while that step runs; the texts asked gather in FSpurgt until the test clears
// it.
class FKundeOpretTest : public FaktureringSkaermTest
{
protected:
    void SetUp() override { FaktureringSkaermTest::SetUp(); }

    void TearDown() override
    {
        // The card goes first because it was built on FKunde and must not outlive it.
        FForm.reset();
        TKOVForretningsKlasse::Free(FKunde);
        FaktureringSkaermTest::TearDown();
    }

    // Fetches customer Nr and keeps it as the fixture's own. The pointer is good only until the
    // next call or TearDown, so a test must neither free it nor hold on to an earlier one.
    TKundeStateCO *Kunde(qint64 Nr)
    {
        TKOVForretningsKlasse::Free(FKunde);
        FKunde = TFakturaUtilController::HentKunde(false, Nr);
        return FKunde;
    }

    // Opens a card that the fixture owns; a null Kunde opens it for a new customer. The new card
    // is built before the assignment destroys the previous one, so a form pointer from an earlier
    // call is dead afterwards.
    TfrmKundeOpret *Aabn(TKundeStateCO *Kunde)
    {
        FForm = std::make_unique<TfrmKundeOpret>(nullptr, Kunde);
        FForm->show();
        // Without an active window no field would report focus, and the waits on hasFocus in the
        // tests would run out.
        QApplication::setActiveWindow(FForm.get());
        return FForm.get();
    }

    // Types Tekst into Felt and leaves it with Tab.
    static void Skriv(QLineEdit *Felt, const QString &Tekst)
    {
        QApplication::setActiveWindow(Felt->window());
        Felt->setFocus();
        // Focus may arrive only after events have run, and keys sent earlier could miss the
        // field's focus handling. The field's name is printed so that a failure tells which one it
        // was.
        EXPECT_TRUE(VentPaa([Felt] { return Felt->hasFocus(); })) << Felt->objectName().toStdString();
        // With everything selected the typed text replaces the old content instead of being added
        // to it.
        Felt->selectAll();
        QTest::keyClicks(Felt, Tekst);
        // Leaving the field is what sets off its checks and look-ups, so callers look for the
        // effect after this call, mostly with VentPaa.
        QTest::keyClick(Felt, Qt::Key_Tab);
    }

    // True when one of the questions since the last clear contains Tekst, read as UTF-8; a part of
    // the question is enough.
    bool Spurgt(const char *Tekst) const
    {
        return std::any_of(
            FSpurgt.begin(), FSpurgt.end(), [Tekst](const QString &T) { return T.contains(QString::fromUtf8(Tekst)); });
    }

    // The text of the property's account Konto in its chart, as stored.
    qint64 KontoMedTekst(int Konto, const std::string &Tekst) const
    {
        // Gives a count of rows, not the text itself: 0 when the account is missing or carries
        // another text. The text is bound as ?1, so quotes or Danish letters in a name cannot
        // disturb the SQL.
        return Count("SELECT COUNT(*) FROM konto_niveau WHERE system_nummer = 5001 AND konto_nummer = "
                + std::to_string(Konto) + " AND json_extract(medlemmer, '$.tekstKontoplan') = ?1",
            QString::fromStdString(Tekst));
    }

    std::unique_ptr<TfrmKundeOpret> FForm;
    // Released by Kunde() and TearDown, not by the card; stays null in a test that only opens a
    // card for a new customer.
    TKundeStateCO *FKunde = nullptr;
    // Holds the waits for dialogs that a failing test never opens.
    QObject FVent;
};

TEST_F(FKundeOpretTest, TheCheckDigitOfAnEanNumber)
{
    // Worked example: weighting the first twelve digits of 5798005770008 by 1 and 3 in turn gives
    // 5+21+9+24+0+0+5+21+7+0+0+0 = 92, so the check digit is 8 and a final 7 fails. The other rows
    // are a number of twelve digits, all zeros, whose sum does divide by ten and which needs a
    // refusal of its own, and a letter among the digits.
    const struct
    {
        const char *Ean;
        bool Gyldig;
    } tilfaelde[] = {
        {"5798005770008", true},
        {"5798005770007", false},
        {"999999999999", false},
        {"0000000000000", false},
        {"57980057700x8", false},
    };
    for (const auto &t : tilfaelde)
        EXPECT_EQ(TfrmKundeOpret::Modulus10(QLatin1String(t.Ean)), t.Gyldig) << t.Ean;
}

TEST_F(FKundeOpretTest, AnEanIsRefusedOnItsCheckDigitAndOnADifferentReentry)
{
    auto *form = Aabn(Kunde(2));
    // The field sits on this page, and a widget on a hidden page cannot take the focus that Skriv
    // waits for.
    form->pgsekundaer->setCurrentWidget(form->tsEfaktura);
    Skriv(form->edeanNr, QStringLiteral("5798005770007"));
    EXPECT_TRUE(VentPaa([&] { return bool(form->fmErrorPanel1->HarFejlkode(TfrmKundeOpret::FejlEan)); }));

    // Set up before the typing, because the re-entry dialog opens as the field is left and needs
    // someone to answer it.
    VedDialog<TfrmStdTexboxDialog>(&FVent, [](TfrmStdTexboxDialog *Dialog) {
        // Differs from the number typed below in the last digit only. The typed one passes its
        // check digit, so the error can come only from comparing the two entries.
        Dialog->teTextBox->setText(QStringLiteral("5798005770000"));
        Dialog->done(Q27ModalResult::mrOk);
    });
    Skriv(form->edeanNr, QStringLiteral("5798005770008"));
    EXPECT_TRUE(VentPaa([&] { return bool(form->fmErrorPanel1->HarFejlkode(TfrmKundeOpret::FejlEanGentaget)); }));
}

TEST_F(FKundeOpretTest, NoToTheEanQuestionKeepsTheCardOpenWithNothingSaved)
{
    TKundeStateCO *kunde = Kunde(2);
    int resultat = -1;
    bool aabenEfterNej = false;
    // Vis does not return until the card closes, so the whole exchange with the card runs inside
    // this handler, which must be in place before Vis is called. The re-entry dialog gets a
    // handler nested in it.
    VedDialog<TfrmKundeOpret>(&FVent, [this, &aabenEfterNej](TfrmKundeOpret *Dialog) {
        Dialog->pgsekundaer->setCurrentWidget(Dialog->tsEfaktura);
        VedDialog<TfrmStdTexboxDialog>(&FVent, [](TfrmStdTexboxDialog *Tekst) {
            Tekst->teTextBox->setText(QStringLiteral("5798005770008"));
            Tekst->done(Q27ModalResult::mrOk);
        });
        Skriv(Dialog->edeanNr, QStringLiteral("5798005770008"));
        // The number must have reached the customer before the card is accepted, otherwise the
        // click would not raise the question about it.
        EXPECT_TRUE(VentPaa([&] { return Dialog->Kunde()->eanNr() == 5798005770008; }));
        FSvar = KOVMessageBox::IDNO;
        Dialog->btnOverfoer->click();
        // Noted at once after the No, since by the time Vis returns the card has closed in any
        // case.
        aabenEfterNej = Dialog->isVisible();
        EXPECT_TRUE(Spurgt("e-faktura"));
        // The customer's fields are stored as one JSON text in vaerdi, so the number is searched
        // for as a part of it. Zero here and one after the Yes shows that only the second click
        // saved.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM faktura_kunde WHERE kunde_nr = 2 AND vaerdi LIKE '%5798005770008%'"), 0);
        // The Yes also ends the card; without it Vis would keep waiting.
        FSvar = KOVMessageBox::IDYES;
        Dialog->btnOverfoer->click();
    });
    resultat = TfrmKundeOpret::Vis(nullptr, kunde, true);
    EXPECT_TRUE(aabenEfterNej);
    EXPECT_EQ(resultat, Q27ModalResult::mrOk);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM faktura_kunde WHERE kunde_nr = 2 AND vaerdi LIKE '%5798005770008%'"), 1);
}

TEST_F(FKundeOpretTest, AnAccountOfAnotherTextChangesOnlyAfterTheQuestion)
{
    // Gives the account a text other than the customer's name, which is the condition for the
    // question.
    Execute("UPDATE konto_niveau SET medlemmer = json_set(medlemmer, '$.tekstKontoplan', 'Gammel tekst') "
            "WHERE system_nummer = 5001 AND konto_nummer = 621001");
    ASSERT_EQ(KontoMedTekst(621001, "Gammel tekst"), 1) << "the demo's account of customer 1";
    // Must be set before Aabn, as the question comes while the card opens.
    FSvar = KOVMessageBox::IDNO;
    Aabn(Kunde(1));
    EXPECT_EQ(FSpurgt.size(), 1) << "asked when the card opens";
    EXPECT_EQ(KontoMedTekst(621001, "Gammel tekst"), 1);

    // The list keeps growing between openings; cleared here so that the size of 1 below counts the
    // second opening alone.
    FSpurgt.clear();
    FSvar = KOVMessageBox::IDYES;
    Aabn(Kunde(1));
    EXPECT_EQ(FSpurgt.size(), 1);
    EXPECT_EQ(KontoMedTekst(621001, "Hansens Kornhandel A/S"), 1);
    EXPECT_FALSE(FForm->fmErrorPanel1->HarFejl());

    // A name longer than an account text is compared with the text cut from it.
    const QString langt = QStringLiteral("Hansens Kornhandel og Foderstofforretning A/S Sydd");
    // Guards the test's own data: a shorter name might fit within KontoTekstLaengde, and the
    // comparison with a cut text would then go untested.
    ASSERT_EQ(langt.size(), 50);
    Execute("UPDATE faktura_kunde SET vaerdi = json_set(vaerdi, '$.navn', ?1) WHERE system_nummer = 5001 AND "
            "kunde_nr = 1",
        langt);
    // The account holds the first KontoTekstLaengde characters of the name. Comparing it with the
    // full 50 would find a difference at every opening, even straight after the text had been
    // updated.
    Execute("UPDATE konto_niveau SET medlemmer = json_set(medlemmer, '$.tekstKontoplan', ?1) "
            "WHERE system_nummer = 5001 AND konto_nummer = 621001",
        langt.left(TfrmKundeOpret::KontoTekstLaengde));
    FSpurgt.clear();
    Aabn(Kunde(1));
    EXPECT_TRUE(FSpurgt.isEmpty());
}

TEST_F(FKundeOpretTest, WithNoFreeAccountANewCustomerTakesTheFallbackAndAsksBeforeItsText)
{
    // With customer 1 on 621099 there is no next account to give out, which the check for
    // AdvarselIngenKonto below confirms.
    Execute("UPDATE faktura_kunde SET konto = 621099 WHERE system_nummer = 5001 AND kunde_nr = 1");
    // The fallback account is in the property's chart under a text of its own.
    Execute("INSERT INTO konto_niveau (kontoplan_nr, kreds_nr, system_nummer, konto_nummer, medlemmer, ajour_dato, "
            "ajour_init) SELECT kontoplan_nr, kreds_nr, system_nummer, 222998, json_set(medlemmer, '$.tekstKontoplan', "
            "'Diverse debitorer'), ajour_dato, ajour_init FROM konto_niveau WHERE system_nummer = 5001 AND "
            "konto_nummer = 621001");
    // Ties the literal 222998 in the insert to ReserveKonto; if the constant moves, the test stops
    // here instead of passing on an account that does not exist.
    ASSERT_EQ(KontoMedTekst(TfrmKundeOpret::ReserveKonto, "Diverse debitorer"), 1);
    auto *form = Aabn(nullptr);
    EXPECT_TRUE(form->fmErrorPanel1->HarFejlkode(TfrmKundeOpret::AdvarselIngenKonto));
    EXPECT_EQ(form->Kunde()->kontonummer()->AsInteger(), TfrmKundeOpret::ReserveKonto);
    // Counted before the save, so the later comparison shows that the save itself left the account
    // text alone.
    const qint64 foer = KontoMedTekst(TfrmKundeOpret::ReserveKonto, "Ny kunde ApS");

    Skriv(form->ednavn, QStringLiteral("Ny kunde ApS"));
    // The No concerns the account's text only: Gem still returns true and the customer is stored.
    FSvar = KOVMessageBox::IDNO;
    const bool gemt = form->Gem();
    EXPECT_TRUE(gemt) << "the customer is saved";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM faktura_kunde WHERE system_nummer = 5001 AND navn = 'Ny kunde ApS'"), 1);
    EXPECT_EQ(FSpurgt.size(), 1) << "an account of another text is not overwritten without asking";
    EXPECT_EQ(KontoMedTekst(TfrmKundeOpret::ReserveKonto, "Ny kunde ApS"), foer);
    EXPECT_EQ(KontoMedTekst(TfrmKundeOpret::ReserveKonto, "Diverse debitorer"), 1);
}

// The customer is saved; the chart's refusal of the account it names stands in the panel as an error, and no
// account is made.
TEST_F(FKundeOpretTest, ARefusedAccountSaveShowsTheChartsReason)
{
    auto *form = Aabn(Kunde(1));
    // Read as a number, so the leading zero falls away and the queries below look for 99999.
    Skriv(form->edkontonr, QStringLiteral("099999"));
    EXPECT_TRUE(form->Gem()) << "the customer is saved";
    EXPECT_EQ(Count("SELECT konto FROM faktura_kunde WHERE system_nummer = 5001 AND kunde_nr = 1"), 99999);
    EXPECT_TRUE(form->fmErrorPanel1->HarFejlkode(1006010)) << form->fmErrorPanel1->LinjeTekst(0).toStdString();
    EXPECT_TRUE(form->fmErrorPanel1->HarFejl());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM konto_niveau WHERE system_nummer = 5001 AND konto_nummer = 99999"), 0);
}

TEST_F(FKundeOpretTest, APostalCodeCompletesTheTownAndAnUnknownOneLeavesIt)
{
    auto *form = Aabn(nullptr);
    Skriv(form->edpostNummer, QStringLiteral("5771"));
    EXPECT_TRUE(VentPaa([&] { return form->edbyNavn->text() == QStringLiteral("Stenstrup"); }));
    EXPECT_EQ(form->Kunde()->byNavn(), QStringLiteral("Stenstrup"));

    // Puts a known town in place first, so that an unknown postal code has something it could
    // wrongly clear or replace.
    Skriv(form->edbyNavn, QStringLiteral("Odense"));
    Skriv(form->edpostNummer, QStringLiteral("9999"));
    // Nothing is expected to change, so a wait on the text would be met at once. Running the
    // pending events gives a late look-up its chance to do harm before the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(form->edbyNavn->text(), QStringLiteral("Odense"));

    // The completion works the other way as well: a known town fills in its postal code, replacing
    // 9999.
    Skriv(form->edbyNavn, QStringLiteral("Ringe"));
    EXPECT_TRUE(VentPaa([&] { return form->edpostNummer->text() == QStringLiteral("5750"); }));
}

TEST_F(FKundeOpretTest, NextAfterTheLastCustomerShowsTheFirst)
{
    auto *form = Aabn(Kunde(999999999999));
    form->btnNaeste->click();
    // The card's customer is asked for anew at each poll, because paging changes which one it
    // shows.
    EXPECT_TRUE(VentPaa([&] { return form->Kunde()->kundeNr() == 1; }));
    // Back from the first customer wraps round to the last, the reverse of the step above.
    form->btnForrige->click();
    EXPECT_TRUE(VentPaa([&] { return form->Kunde()->kundeNr() == 999999999999; }));
    EXPECT_EQ(form->Tilstand(), TfrmKundeOpret::Ret);
}

TEST_F(FKundeOpretTest, F4InTheAccountOpensTheChartAtTheCustomersAccountAndTakesTheOneChosen)
{
    const auto gemt = TModulDialoger::Registreringer();
    // The registrations are shared beyond this test, and a failed ASSERT returns early; the guard
    // puts them back on that path too. It refers to gemt, which therefore has to be declared
    // before it.
    const auto gendan = qScopeGuard([&gemt] { TModulDialoger::Gendan(gemt); });
    // This chooser answers 621050 whatever account it is opened at.
    TModulDialoger::RegistrerKontoplanVaelger(std::make_unique<TTestKontoplanVaelger>(621050, QString()));
    // The second row is a customer with no account: 0 gives nothing to open at, and the chart
    // starts at 220100 instead.
    const struct
    {
        qint64 Kunde;
        int Konto;
        const char *Start;
    } tilfaelde[] = {{1, 621001, "621001"}, {1, 0, "220100"}};
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Start);
        // Kald is static and would otherwise still hold the call of the previous round, while the
        // check below expects exactly one.
        TTestKontoplanVaelger::Kald.clear();
        // The account is stored both whole and in two parts, and these must agree: 621001 gives
        // 6210 and 1, while 0 gives 0 and 0.
        Execute("UPDATE faktura_kunde SET konto = " + std::to_string(t.Konto)
            + ", vaerdi = json_set(vaerdi, '$.kontoGrund', " + std::to_string(t.Konto / 100) + ", '$.kontoSpec', "
            + std::to_string(t.Konto % 100) + ") WHERE system_nummer = 5001 AND kunde_nr = 1");
        auto *form = Aabn(Kunde(t.Kunde));
        ASSERT_EQ(form->Kunde()->kontonummer()->AsInteger(), t.Konto);
        form->edkontonr->setFocus();
        ASSERT_TRUE(VentPaa([form] { return form->edkontonr->hasFocus(); }));
        QTest::keyClick(form->edkontonr, Qt::Key_F4);
        EXPECT_EQ(TTestKontoplanVaelger::Kald, QStringList{QStringLiteral("Nummer:") + QLatin1String(t.Start)});
        EXPECT_TRUE(TTestKontoplanVaelger::SidsteOverfoer) << "the chart's Overfør with update access";
        EXPECT_EQ(form->Kunde()->kontonummer()->AsInteger(), 621050);
        // The chosen account is split the same way: 621050 becomes 6210 and 50.
        EXPECT_EQ(form->Kunde()->kontoGrund(), 6210);
        EXPECT_EQ(form->Kunde()->kontoSpec(), 50);
        // Brings the menu items up to date with the change before their state is read.
        form->UpdateControlStates();
        EXPECT_TRUE(form->mniGemkunde->isEnabled()) << "the change is the card's to save";
    }

    // The miscellaneous customer is locked: its account is looked up only.
    auto *form = Aabn(Kunde(999999999999));
    // The chooser would answer 621050 here too, so the unchanged 621006 shows that the card did
    // not take it.
    form->mniKontoplan->trigger();
    EXPECT_FALSE(TTestKontoplanVaelger::SidsteOverfoer);
    EXPECT_EQ(form->Kunde()->kontonummer()->AsInteger(), 621006);
}

TEST_F(FKundeOpretTest, F4InTheCurrencyChoosesAmongTodaysQuotes)
{
    const TGemteTjenester<TVaelgKurs> gemt;
    const bool tilfaelde[] = {true, false};
    for (const bool ok : tilfaelde) {
        SCOPED_TRACE(ok);
        int fra = 0;
        int til = 0;
        // Fills in currency and rate even when it returns false. The second round thereby shows
        // that the card goes by the return value and leaves such an answer unused.
        RegistrerTjeneste<TVaelgKurs>([&](QWidget *, QString &Isinkode, double &Kurs, int FraDato, int TilDato) {
            fra = FraDato;
            til = TilDato;
            Isinkode = QStringLiteral("EUR");
            Kurs = 7.46;
            return ok;
        });
        // Fetched from the database again, where the first round's EUR was never saved, so the
        // second round starts from the customer's own currency.
        auto *form = Aabn(Kunde(1));
        // Read before F4 is pressed, since after a refused choice the currency must be the one the
        // card opened with.
        const QString valuta = ok ? QStringLiteral("EUR") : form->Kunde()->valutaBetegnelse();
        form->oedValutabetegnelse->setFocus();
        ASSERT_TRUE(VentPaa([form] { return form->oedValutabetegnelse->hasFocus(); }));
        QTest::keyClick(form->oedValutabetegnelse, Qt::Key_F4);
        const int idag = DatoTal(Kalender::IDag());
        EXPECT_EQ(fra, idag);
        EXPECT_EQ(til, idag);
        EXPECT_EQ(form->Kunde()->valutaBetegnelse(), valuta);
        EXPECT_EQ(form->oedValutabetegnelse->text(), valuta);
        form->UpdateControlStates();
        EXPECT_EQ(form->mniGemkunde->isEnabled(), ok);
    }
}

TEST_F(FKundeOpretTest, F12OpensTheAccountCardOfTheCustomersAccountInTheTaskPeriod)
{
    // The account card takes its period from here, so it is set before F12 is pressed.
    SystemKlasse()->SetopgaveValgFradato(20260101);
    SystemKlasse()->SetopgaveValgTildato(20261231);
    auto *form = Aabn(Kunde(1));
    // Both stay 0 if the dialog never opens or shows no period, and the comparisons at the end
    // then fail.
    int konto = 0;
    int fra = 0;
    VedDialog<TfrmKontokort>(&FVent, [&](TfrmKontokort *Kort) {
        konto = Kort->kontonummer->GetKontoNr()->AsInteger();
        fra = Kort->VistPeriode() ? Kort->VistPeriode()->fraDato()->AsInteger() : 0;
        // Closes the dialog and lets the key press below return, which is why its results can be
        // checked without a wait.
        Kort->reject();
    });
    QTest::keyClick(form, Qt::Key_F12);
    EXPECT_EQ(konto, 621001);
    EXPECT_EQ(fra, 20260101);
}

TEST_F(FKundeOpretTest, TheDemosCustomersAskAboutTheirAccountTextOnlyWhereItDiffers)
{
    // With No, no account text is changed, so the openings leave the demo's data as it was.
    FSvar = KOVMessageBox::IDNO;
    const struct
    {
        qint64 Kunde;
        const char *Spoergsmaal; // null: none
    } tilfaelde[] = {
        {2, nullptr},
        {3, "Debitor Nordgård \r\nKaren Nordgård \r\nNordvej 21, 5750 Ringe"},
        {4, nullptr},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Kunde);
        FSpurgt.clear();
        Aabn(Kunde(t.Kunde));
        if (!t.Spoergsmaal) {
            EXPECT_TRUE(FSpurgt.isEmpty()) << FSpurgt.join(u'|').toStdString();
            continue;
        }
        // Stops the test before first() is called on an empty list.
        ASSERT_EQ(FSpurgt.size(), 1);
        EXPECT_TRUE(FSpurgt.first().contains(QString::fromUtf8(t.Spoergsmaal))) << FSpurgt.first().toStdString();
    }
    // Makes sure that customer 4 really covers the cut name: with a short name, the absence of a
    // question would show nothing about it.
    EXPECT_EQ(Kunde(4)->navn().size(), 50) << "a name longer than an account text";
}

// The card's short-cuts work from its text fields too, where a line edit would take Ctrl+E or Ctrl+Y as its own.
TEST_F(FKundeOpretTest, TheShortcutsWorkFromTheTextFields)
{
    auto *form = Aabn(Kunde(1));
    for (QLineEdit *felt : {form->ednavn, form->edadresse, form->edbyNavn, form->edemailAdresse1}) {
        SCOPED_TRACE(felt->objectName().toStdString());
        // Repeated in each round, because the payment terms dialog took the activation in the
        // round before.
        QApplication::setActiveWindow(form);
        felt->setFocus();
        ASSERT_TRUE(VentPaa([felt] { return felt->hasFocus(); }));
        // Belongs to one round, so a dialog opened from an earlier field cannot count for this
        // one.
        bool aabnet = false;
        VedDialog<TfrmBetalingsBetingelser>(&FVent, [&aabnet](TfrmBetalingsBetingelser *Dialog) {
            aabnet = true;
            Dialog->btnLuk->click();
        });
        QTest::keyClick(felt, Qt::Key_E, Qt::ControlModifier);
        EXPECT_TRUE(VentPaa([&aabnet] { return aabnet; })) << "Ctrl+E opened no payment terms";
    }
    // Ctrl+Y is "&Ny kunde", not the field's redo.
    QApplication::setActiveWindow(form);
    form->ednavn->setFocus();
    ASSERT_TRUE(VentPaa([form] { return form->ednavn->hasFocus(); }));
    // Used only to compare addresses and not to read from, as the card replaces this customer with
    // a new one.
    const TKundeStateCO *vist = form->Kunde();
    QTest::keyClick(form->ednavn, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(VentPaa([form, vist] { return form->Kunde() != vist; }));
}

} // namespace FKundeOpretTest
} // namespace StandinTest
