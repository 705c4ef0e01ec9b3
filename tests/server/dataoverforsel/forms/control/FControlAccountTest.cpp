// "Control afvigelser" against the stand-in as DEMO on Østergård (10001), opened beside a small stand-in for
// the Control cash-book screen: five definitions in nine columns, "Ov&erfør" handing the current account back,
// a second opening raising the window without a new fetch, "&Afstem" and "L&uk" posting their message and
// releasing the window, the line filters and the stored presentation, and a refused fetch keeping its lines.
// What a cell shows is read off a few lines made here.

#include <memory>

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include "common/VentPaa.h"
#include "common/VentPaaLoekken.h"
#include "controls/Q27Dialog.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27TreeGrid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/ResultatControlLinieStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "interfaces/generel/co/PeriodeStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/dataoverforsel/businessclasses/OpfriskParamCO.h"
#include "modules/dataoverforsel/forms/DataoverforselModule.h"
#include "modules/dataoverforsel/forms/control/FControlAccount.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/main/SystemKlasse.h"
#include "platform/KOVMessages.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FControlAccountTest {

// The Control cash-book screen as far as the window meets it: the messages it receives and the accounts
// handed back.
class TFakeEjer : public QWidget
{
public:
    // Static, because VisControlAccount takes a plain function and a separate data pointer. The
    // cast is unchecked, so Data must be the TFakeEjer itself. The account arrives as one number,
    // ground account and two-digit sub-account together: 3110 00 comes as 311000.
    static void KontoValgt(void *Data, int Konto) { static_cast<TFakeEjer *>(Data)->FKonti.append(Konto); }

    // Takes the window's closing message out of the event stream and keeps its WParam, which tells
    // how the window was closed: -1 from btnAfstem, 0 from btnLuk. Other events go on to QWidget.
    bool event(QEvent *Event) override
    {
        if (IsKOVMessage(Event, TfrmControlAccount::MsgKontoVindueLukket)) {
            FBeskeder.append(int(static_cast<TMessageEvent *>(Event)->WParam));
            return true;
        }
        return QWidget::event(Event);
    }

    // Both lists keep what arrives in order and are not emptied by themselves, so a test can check
    // the number of calls as well as their values, and clears a list before it counts anew.
    QList<int> FKonti;
    QList<int> FBeskeder;
};

// Each test starts with the window already open on the demo's whole year and its first fetch done.
// FEjer serves both as the owner that receives messages and as the data pointer of the account
// callback. Tests change FParametre to steer the next fetch, and call Aabn again once the window
// is gone.
class FControlAccountTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterDataoverforselModule();
        StandinPaaloggetTest::SetUp();
        // A fatal assertion in the base set-up returns from that function alone, so without this
        // check the window would be opened without a working session.
        if (HasFatalFailure())
            return;
        FEjer = std::make_unique<TFakeEjer>();
        FParametre = CreateNew<TOpfriskParamCO>();
        // The second argument is month and day in one number: 101 is 1 January and 1231 is 31
        // December.
        FParametre->opfriskFraDato()->SetAsInteger(DemoDato(0, 101));
        FParametre->opfriskTilDato()->SetAsInteger(DemoDato(0, 1231));
        Aabn();
    }

    void TearDown() override
    {
        // The window goes first, as it was given both the owner and the parameters and reads the
        // parameters at each fetch. A test may already have closed it; FVindue is then null, and
        // deleting null does nothing.
        delete FVindue.data();
        FEjer.reset();
        TKOVForretningsKlasse::Free(FParametre);
        StandinPaaloggetTest::TearDown();
    }

    // Also used by tests that need a new window after the old one was closed or deleted. The
    // window counts as ready when it has its definitions and btnLuk is enabled. The assertion
    // returns from this method alone, not from the calling test.
    void Aabn()
    {
        FVindue = TfrmControlAccount::VisControlAccount(FEjer.get(), FParametre, &TFakeEjer::KontoValgt, FEjer.get());
        ASSERT_TRUE(VentPaa([this] { return FVindue->KolonneListe() && FVindue->btnLuk->isEnabled(); }, 5000));
    }

    TQ27TreeGrid *Grid() const { return FVindue->gridResultat; }

    // The shown row of the line with this account; -1 when none.
    int KontoRaekke(int Grund, int Underkonto) const
    {
        // The grid counts shown rows, so an account under a folded heading is not found; callers
        // unfold the tree first. Rows without an object and headings, which show no account
        // number, are passed over.
        for (int r = Grid()->FixedRows(); r < Grid()->RowCount(); ++r) {
            const auto *linie = static_cast<TResultatControlLinieStateCO *>(Grid()->ObjectOfRow(r));
            if (linie && linie->visKontonummer() && linie->kontoGrund() == Grund && linie->kontoSpec() == Underkonto)
                return r;
        }
        return -1;
    }

    // The code of the panel's first line, or 0 when the panel is empty or that line carries no
    // error, so a test can compare it with an expected code without checking for null first.
    int PanelKode() const
    {
        const TfmErrorPanel *panel = FVindue->fmErrorPanel;
        const TKOVError *fejl = panel->HarLinier() ? panel->LinjeFejl(0) : nullptr;
        return fejl ? fejl->Code() : 0;
    }

    std::unique_ptr<TFakeEjer> FEjer;
    TOpfriskParamCO *FParametre = nullptr;
    // Turns null by itself when the window is destroyed, which is how the tests see that it has
    // been released.
    QPointer<TfrmControlAccount> FVindue;
};

TEST_F(FControlAccountTest, ShowsFiveDefinitionsInNineColumnsOnlyTheDeviationsAtFirst)
{
    EXPECT_EQ(FVindue->windowTitle(), QStringLiteral("Control"));
    EXPECT_EQ(FVindue->lbOpstilling->text(), QStringLiteral("-  Internt"));
    EXPECT_TRUE(FVindue->rbAfvigelser->isChecked());
    EXPECT_TRUE(FVindue->rbResultat->isChecked());
    ASSERT_EQ(FVindue->KolonneListe()->Count(), 5);
    // One text column, two columns for each of the definitions 1 to 3 (quantity and amount), and
    // one amount column each for 4 and 5: 1 + 3 * 2 + 2 = 9. Definition 1 thus has columns 1 and
    // 2, definition 3 has 5 and 6, and definition 5 has column 8.
    ASSERT_EQ(Grid()->KOVColumns()->Count(), 9);
    const QStringList underoverskrifter = {QString(), QStringLiteral("Kvantum"), QString::fromUtf8("Beløb"),
        QStringLiteral("Kvantum"), QString::fromUtf8("Beløb"), QStringLiteral("Kvantum (%)"),
        QString::fromUtf8("Beløb (%)"), QString::fromUtf8("Beløb"), QString::fromUtf8("Beløb")};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(Grid()->GetColumnByGridCol(k)->SubCaption, underoverskrifter[k]) << k;
    // A definition's title stands over the first of its two columns, with its period on a second
    // line; the other column gets a dash.
    EXPECT_TRUE(Grid()->GetColumnByGridCol(1)->ColName.startsWith(QStringLiteral("Realiseret\r\n")));
    EXPECT_EQ(Grid()->GetColumnByGridCol(2)->ColName, QStringLiteral("-"));

    // Every account line shown deviates, and its text carries only the base indent.
    Grid()->ExpandAll();
    const int raekke = KontoRaekke(3110, 0);
    ASSERT_GE(raekke, 0) << "3110 00 deviates in the demo";
    // Twelve characters are the four blanks of the base indent, "3110", a blank, "00" and a blank;
    // the line's own text follows.
    EXPECT_EQ(Grid()->Cells(0, raekke).left(12), QStringLiteral("    3110 00 "));
    for (int r = Grid()->FixedRows(); r < Grid()->RowCount(); ++r) {
        const auto *linie = static_cast<TResultatControlLinieStateCO *>(Grid()->ObjectOfRow(r));
        if (linie && linie->visKontonummer()) {
            // The third definition holds the deviation, and a line counts as deviating when either
            // its amount or its quantity differs from zero.
            EXPECT_TRUE(linie->resultatKol3() != 0 || linie->kvantumKol3() != 0) << linie->kontoGrund();
        }
    }
}

TEST_F(FControlAccountTest, OverfoerHandsTheCurrentAccountBackAndStaysOpen)
{
    Grid()->ExpandAll();
    const int raekke = KontoRaekke(3110, 0);
    ASSERT_GE(raekke, 0);
    Grid()->SetCurrentRow(raekke);
    FVindue->btnOverfoer->click();
    EXPECT_EQ(FEjer->FKonti, QList<int>{311000});
    EXPECT_TRUE(FVindue->isVisible());

    // A heading hands nothing back.
    Grid()->SetCurrentRow(Grid()->FixedRows());
    // Guards the next check: if the first row were an account, the click would rightly hand
    // something back.
    ASSERT_FALSE(static_cast<TResultatControlLinieStateCO *>(Grid()->GetCurrentObject())->visKontonummer());
    FVindue->btnOverfoer->click();
    // Still the one account from the first click.
    EXPECT_EQ(FEjer->FKonti.size(), 1);
    EXPECT_TRUE(FEjer->FBeskeder.isEmpty());
}

TEST_F(FControlAccountTest, ASecondOpeningShowsTheWindowWithoutFetchingAgain)
{
    // Both the list and its first line are remembered by address, because a new fetch could refill
    // the same list with new lines.
    const TKOVObjectList *linier = Grid()->listeAlle();
    const TKOVForretningsKlasse *foerste = linier->Objects(0);
    FVindue->hide();
    // No callback is given this time; the window already open is expected back, whatever comes
    // with the call.
    TfrmControlAccount *igen = TfrmControlAccount::VisControlAccount(FEjer.get(), FParametre, nullptr, nullptr);
    EXPECT_EQ(igen, FVindue.data());
    EXPECT_TRUE(FVindue->isVisible());
    EXPECT_EQ(Grid()->listeAlle(), linier);
    EXPECT_EQ(Grid()->listeAlle()->Objects(0), foerste);
    EXPECT_EQ(TfrmControlAccount::AabentVindue(), FVindue.data());
}

TEST_F(FControlAccountTest, AfstemAndLukPostTheirMessageAndReleaseTheWindow)
{
    struct TTilfaelde
    {
        const char *Knap;
        int Besked;
    };
    // The button's object name and the WParam its message is to carry.
    for (const TTilfaelde t : {TTilfaelde{"btnAfstem", -1}, TTilfaelde{"btnLuk", 0}}) {
        SCOPED_TRACE(t.Knap);
        // The first round uses the window from SetUp. That round releases it, so the second has to
        // open its own.
        if (!FVindue)
            Aabn();
        FEjer->FBeskeder.clear();
        FVindue->findChild<QPushButton *>(QString::fromLatin1(t.Knap))->click();
        // The release and the message both arrive through the event loop, so each is waited for on
        // its own and nothing is assumed about which comes first.
        ASSERT_TRUE(VentPaa([this] { return FVindue.isNull(); }, 5000));
        ASSERT_TRUE(VentPaa([this] { return !FEjer->FBeskeder.isEmpty(); }, 5000));
        EXPECT_EQ(FEjer->FBeskeder, QList<int>{t.Besked});
        EXPECT_EQ(TfrmControlAccount::AabentVindue(), nullptr);
    }

    // Closed any other way, it goes without a message; the next opening makes a new window.
    Aabn();
    FEjer->FBeskeder.clear();
    FVindue->close();
    ASSERT_TRUE(VentPaa([this] { return FVindue.isNull(); }, 5000));
    // Gives a message that was posted after all the time to arrive; without the wait the empty
    // list would prove nothing.
    QTest::qWait(20);
    EXPECT_TRUE(FEjer->FBeskeder.isEmpty());
}

TEST_F(FControlAccountTest, TheLineFiltersFetchAgainAndIndentByLevelOutsideTheDeviations)
{
    // The window opens on the deviations, so this is the count to come back to after a full round
    // of the filters.
    const int afvigelser = Grid()->listeAlle()->Count();
    FVindue->rbAlle->click();
    ASSERT_TRUE(VentPaa([this] { return FVindue->btnLuk->isEnabled(); }, 5000));
    EXPECT_GT(Grid()->listeAlle()->Count(), afvigelser);
    // A change of filter puts the current row back on the first line, unlike Genberegn, which
    // keeps it.
    EXPECT_EQ(Grid()->Row(), Grid()->FixedRows());
    Grid()->ExpandAll();
    const int raekke = KontoRaekke(3110, 0);
    ASSERT_GE(raekke, 0);
    const auto *linie = static_cast<TResultatControlLinieStateCO *>(Grid()->ObjectOfRow(raekke));
    // Outside the deviations the indent is four blanks for each level, so a line on level 2 starts
    // after eight. Among the deviations the same line has four.
    EXPECT_EQ(Grid()->Cells(0, raekke),
        QString(4 * linie->niveau(), QLatin1Char(' ')) + QStringLiteral("3110 00 ") + linie->linietekst());

    // F9 steps Alle -> Anvendte -> Afvigelser, each step one fetch.
    FVindue->mniVisAlleAnvendteAfvigelser->trigger();
    EXPECT_TRUE(FVindue->rbAnvendte->isChecked());
    const int anvendte = Grid()->listeAlle()->Count();
    FVindue->mniVisAlleAnvendteAfvigelser->trigger();
    EXPECT_TRUE(FVindue->rbAfvigelser->isChecked());
    EXPECT_EQ(Grid()->listeAlle()->Count(), afvigelser);
    // A deviating line is also a used one, so this filter can't show fewer lines than the
    // deviations do.
    EXPECT_GE(anvendte, afvigelser);
}

TEST_F(FControlAccountTest, ThePresentationIsStoredAndReadAtTheNextOpening)
{
    FVindue->mniVisEkstern->trigger();
    // The label's two trailing blanks are part of the expected text, unlike the internal
    // presentation's label, which has none.
    EXPECT_EQ(FVindue->lbOpstilling->text(), QStringLiteral("-  Eksternt  "));
    EXPECT_FALSE(FVindue->mniVisIntern->isChecked());
    FVindue->mniSelskab->trigger();
    EXPECT_FALSE(FVindue->mniPersonlig->isChecked());
    const int systemNummer = FSystem->aktueltMedlemSystemNummer();
    QString opstilling;
    QString virkform;
    // Read through the facade, so the check is on what was stored and not on what the window
    // remembers.
    FSystem->stamoplysningerFacade()->readStringConfig(
        systemNummer, QStringLiteral("BUDGET_BRUGER_OPSTILLING_B"), opstilling);
    FSystem->stamoplysningerFacade()->readStringConfig(
        systemNummer, QStringLiteral("BUDGET_BRUGER_VIRKFORM"), virkform);
    EXPECT_EQ(opstilling, QStringLiteral("-1"));
    EXPECT_EQ(virkform, QStringLiteral("-1"));

    // The window must be gone before the next opening; otherwise VisControlAccount would just
    // raise it, and the stored values would not be read.
    delete FVindue.data();
    Aabn();
    EXPECT_EQ(FVindue->lbOpstilling->text(), QStringLiteral("-  Eksternt  "));
    EXPECT_TRUE(FVindue->mniVisEkstern->isChecked());
    EXPECT_TRUE(FVindue->mniSelskab->isChecked());
}

TEST_F(FControlAccountTest, ARefusedFetchShowsItsErrorAndKeepsTheLines)
{
    const int antal = Grid()->listeAlle()->Count();
    // Without lines to begin with, keeping them would prove nothing.
    ASSERT_GT(antal, 0);
    // The run's own dates are read at each fetch: a period that ends before it begins is refused.
    FParametre->opfriskFraDato()->SetAsInteger(DemoDato(0, 1231));
    // The period now runs from 31 December back to 1 January of the same year. The window holds
    // the same parameter object, so the change reaches it without a new opening.
    FParametre->opfriskTilDato()->SetAsInteger(DemoDato(0, 101));
    FVindue->mniGenberegn->trigger();
    EXPECT_EQ(PanelKode(), 1610007);
    EXPECT_EQ(Grid()->listeAlle()->Count(), antal);
    // Columns and actions are left as they were, so the user can go on with the old figures or
    // fetch again.
    EXPECT_EQ(Grid()->KOVColumns()->Count(), 9);
    EXPECT_TRUE(FVindue->btnOverfoer->isEnabled());
    EXPECT_TRUE(FVindue->mniGenberegn->isEnabled());
}

TEST_F(FControlAccountTest, TheAccountCardOpensOnTheCurrentAccountForTheRunsPeriod)
{
    Grid()->ExpandAll();
    const int raekke = KontoRaekke(3110, 0);
    ASSERT_GE(raekke, 0);
    Grid()->SetCurrentRow(raekke);
    // The zeros fail the checks at the end if the card never opened and nothing was read from it.
    int konto = 0;
    int fra = 0;
    int til = 0;
    // The card is modal, so trigger doesn't return until it is closed. The timer is therefore set
    // beforehand and fires in the card's own event loop, where it reads the values and closes the
    // card.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(VentPaa([] { return qobject_cast<TfrmKontokort *>(QApplication::activeModalWidget()); }, 5000));
        auto *kort = qobject_cast<TfrmKontokort *>(QApplication::activeModalWidget());
        // The values are copied out before the reject, as the card can't be counted on once it has
        // closed.
        konto = kort->kontonummer->GetKontoNr()->AsInteger();
        fra = kort->VistPeriode()->fraDato()->AsInteger();
        til = kort->VistPeriode()->tilDato()->AsInteger();
        kort->reject();
    });
    FVindue->mniVisKontokort->trigger();
    EXPECT_EQ(konto, 311000);
    EXPECT_EQ(fra, DemoDato(0, 101));
    EXPECT_EQ(til, DemoDato(0, 1231));
}

TEST_F(FControlAccountTest, EnteringAnotherDefinitionsColumnMakesItTheCurrentOne)
{
    // Definitions are counted from 1. Columns 1 and 2 belong to the first, so column 3 is the
    // first column of the second.
    EXPECT_EQ(FVindue->AktuelDefinition(), 1);
    Grid()->SetCurrentCol(3);
    // The window notices it in its idle step, which runs when the event loop sleeps.
    ASSERT_TRUE(VentPaaLoekken([this] { return FVindue->AktuelDefinition() == 2; }));
    EXPECT_EQ(Grid()->Col(), 3);
    EXPECT_EQ(Grid()->KOVColumns()->Count(), 9);
    // The text column keeps the definition entered last.
    Grid()->SetCurrentCol(0);
    // The condition never holds, so the loop runs for its full 50 ms. That gives the idle step its
    // chance to change the definition, which it must not do for column 0.
    KoerLoekkenTil([] { return false; }, 50);
    EXPECT_EQ(FVindue->AktuelDefinition(), 2);
}

TEST_F(FControlAccountTest, AUserAboveTheWindowsLevelIsRefused)
{
    // With the window still open, the call below would find it and raise it, and the opening of a
    // new one would not be tested.
    delete FVindue.data();
    FSystem->SetaktuelBrugertype(98);
    // The guard sets the user type back even when an expectation fails or something throws, so
    // that TearDown runs as the ordinary user again.
    const auto tilbage = qScopeGuard([this] { FSystem->SetaktuelBrugertype(10); });
    EXPECT_THROW(TfrmControlAccount::VisControlAccount(FEjer.get(), FParametre, nullptr, nullptr), EIngenAdgang);
    // A refused opening must not leave a half-made window behind as the open one.
    EXPECT_EQ(TfrmControlAccount::AabentVindue(), nullptr);
}

TEST_F(FControlAccountTest, GenberegnFetchesAgainKeepingTheOpenHeadingAndTheCurrentLine)
{
    // Ctrl+F9 opens the first heading; the account under it becomes current.
    Grid()->SetCurrentRow(Grid()->FixedRows());
    const auto *hoved = static_cast<TResultatControlLinieStateCO *>(Grid()->GetCurrentObject());
    ASSERT_NE(hoved, nullptr);
    // The row count with the headings folded; the last step of the test must come back to it.
    const int lukket = Grid()->RowCount();
    FVindue->mniUdfoldLinie->trigger();
    const int aaben = Grid()->RowCount();
    ASSERT_GT(aaben, lukket);
    Grid()->SetCurrentRow(Grid()->FixedRows() + 1);
    // The IDs are copied as text before the fetch. It may replace the line objects, so hoved and
    // the current object must not be used after it.
    const QString hovedId = hoved->ObjectID();
    const QString aktuelId = Grid()->GetCurrentObject()->ObjectID();

    FVindue->mniGenberegn->trigger();
    // The same row count shows that the heading is still unfolded; the ID below shows that the
    // current line is the same account and not just the same row.
    EXPECT_EQ(Grid()->RowCount(), aaben);
    ASSERT_NE(Grid()->GetCurrentObject(), nullptr);
    EXPECT_EQ(Grid()->GetCurrentObject()->ObjectID(), aktuelId);
    // The grid's first row is looked up again after the fetch, and its node tells both which
    // heading it is and that it is open.
    const int i = Grid()->NodeIndex(Grid()->ObjectOfRow(Grid()->FixedRows()));
    ASSERT_GE(i, 0);
    EXPECT_EQ(Grid()->nodeListe()->Items(i)->objekt->ObjectID(), hovedId);
    EXPECT_TRUE(Grid()->nodeListe()->Items(i)->udfoldet);

    // Shift+Ctrl+F9 opens all, again all are closed.
    FVindue->mniUdfoldAlle->trigger();
    // Here just the first heading is open, and the action unfolds the rest instead of folding it.
    // From then on it alternates: closed, open with the same count, closed again.
    const int alle = Grid()->RowCount();
    EXPECT_GT(alle, lukket);
    FVindue->mniUdfoldAlle->trigger();
    FVindue->mniUdfoldAlle->trigger();
    EXPECT_EQ(Grid()->RowCount(), alle);
    FVindue->mniUdfoldAlle->trigger();
    EXPECT_EQ(Grid()->RowCount(), lukket);
}

// Cells, on lines made here -------------------------------------------------------------------------------------

TResultatControlLinieStateCO *NyLinie(int Niveau, const QString &Tekst, int Grund = 0, int Underkonto = 0)
{
    auto *linie = CreateNew<TResultatControlLinieStateCO>();
    linie->Setniveau(Niveau);
    linie->Setlinietekst(Tekst);
    linie->SetkontoGrund(Grund);
    linie->SetkontoSpec(Underkonto);
    // A line made without a ground account is a heading and shows no number.
    linie->SetvisKontonummer(Grund > 0);
    linie->Setudfold(budget::UdfoldType::UDFOLDMEDSUM);
    return linie;
}

// Five definitions, as in a real fetch, alike but for two: the first has a title too long for its
// column, and the fourth is calculated by a formula.
TKOVObjectList *FemDefinitioner()
{
    auto *kolonner = new TKOVObjectList();
    for (int n = 1; n <= 5; ++n) {
        auto *kolonne = CreateNew<TKolonneOpstillingStateCO>();
        // 25 characters, of which the column title keeps the first 15: "Realiseret i al".
        kolonne->Setoverskrift(n == 1 ? QStringLiteral("Realiseret i alt perioden") : QStringLiteral("Budget"));
        kolonne->Setframdn(QStringLiteral("jan"));
        kolonne->Setfraaar(2026);
        kolonne->Settilmdn(QStringLiteral("dec"));
        kolonne->Settilaar(2027);
        // Definition 4 ends up in grid column 7. Its percentage formula is what gives that column
        // the caption "Procent (%)", while column 8, without a formula, gets none.
        kolonne->SetopgType(n == 4 ? budget::OpgaveType::BEREGNETOPGAVE : budget::OpgaveType::BUDGETOPGAVE);
        kolonne->SetkolonneBeregning(n == 4 ? QStringLiteral("1/2*100%") : QString());
        kolonner->Add(kolonne);
    }
    return kolonner;
}

// Puts lines made here into the window opened by the base fixture, in place of the fetched ones,
// so that cell texts and colours can be checked against known values. A new fetch would throw them
// away, so these tests change the window's state without starting one.
class FControlAccountCelleTest : public FControlAccountTest
{
protected:
    void SetUp() override
    {
        FControlAccountTest::SetUp();
        if (HasFatalFailure())
            return;
        auto *linier = new TKOVObjectList();
        FHoved = NyLinie(1, QStringLiteral("Indtægter"));
        FHoved->SetresultatKol1(500);
        FHoved->SetkvantumKol1(7);
        FKonto = NyLinie(2, QStringLiteral("Salg"), 1000, 5);
        // The quantities lie on both sides of the limits for decimals: 150.456 and -120.7 lose
        // theirs, 99.5 and -99.99 keep two.
        FKonto->SetkvantumKol1(150.456);
        FKonto->SetenhedKvantumKol1(QStringLiteral("t"));
        FKonto->SetkvantumKol2(99.5);
        // Zero together with a unit, to show that the unit disappears with the amount.
        FKonto->SetresultatKol1(0);
        FKonto->SetenhedResultatKol1(QStringLiteral("kr"));
        FKonto->SetresultatKol4(44);
        FKonto->SetresultatKol5(55);
        // Colours are given as red, green and blue in one number, so 0xFF0000 is red and 0x0000FF
        // is blue.
        FKonto->SetfarveResultatKol1(0xFF0000);
        FKonto->SetfarveResultatKol3(0x0000FF);
        FAnden = NyLinie(2, QStringLiteral("Diverse"), 1000, 12);
        FAnden->SetkvantumKol1(-99.99);
        FAnden->SetkvantumKol2(-120.7);
        FAnden->SetisDiverseLinie(true);
        // The order makes the tree: the heading on level 1 comes first, and the two lines on level
        // 2 fall under it.
        for (TResultatControlLinieStateCO *l : {FHoved, FKonto, FAnden})
            linier->Add(l);
        // The definitions are handed over before the columns are built from them. Unfolding comes
        // last, because the two account lines have no row until the heading is open.
        FVindue->VisResultat(FemDefinitioner(), linier);
        FVindue->OpbygKolonner();
        Grid()->ExpandAll();
    }

    // Works only for a line that has a row at the moment, so not for the account lines once the
    // heading is folded.
    QString Celle(int Kol, const TResultatControlLinieStateCO *Linie) const
    {
        return Grid()->Cells(Kol, Grid()->RowOfObject(Linie));
    }

    TResultatControlLinieStateCO *FHoved = nullptr;
    TResultatControlLinieStateCO *FKonto = nullptr;
    TResultatControlLinieStateCO *FAnden = nullptr;
};

TEST_F(FControlAccountCelleTest, TheTextColumnShowsTheAccountWithTwoDigitsAndOnlyTheBaseIndentForDeviations)
{
    // Sub-account 5 is filled up to "05", while 12 stands as it is.
    EXPECT_EQ(Celle(0, FKonto), QStringLiteral("    1000 05 Salg"));
    EXPECT_EQ(Celle(0, FAnden), QStringLiteral("    1000 12 Diverse"));
    EXPECT_EQ(Celle(0, FHoved), QStringLiteral("    Indtægter"));
    // Set with setChecked and redrawn by hand. A click on rbAlle would fetch and replace the lines
    // made here.
    FVindue->rbAfvigelser->setChecked(false);
    FVindue->rbAlle->setChecked(true);
    Grid()->RedrawList();
    EXPECT_EQ(Celle(0, FKonto), QStringLiteral("        1000 05 Salg"));
}

TEST_F(FControlAccountCelleTest, QuantitiesKeepTwoDecimalsBetweenMinus99And100AndAZeroIsEmpty)
{
    // Column 1 is the first definition's quantity and column 3 the second's. Decimals are cut off,
    // not rounded: -120.7 shows as -120, where rounding would give -121.
    const struct
    {
        int Kol;
        TResultatControlLinieStateCO *Linie;
        QString Tekst;
    } tilfaelde[] = {
        {1, FKonto, QStringLiteral("150 t")},
        {3, FKonto, QStringLiteral("99,50")},
        {1, FAnden, QStringLiteral("-99,99")},
        {3, FAnden, QStringLiteral("-120")},
        // An amount of 0: nothing, not even its unit.
        {2, FKonto, QString()},
        {7, FKonto, QStringLiteral("44")},
        {8, FKonto, QStringLiteral("55")},
    };
    for (const auto &t : tilfaelde)
        EXPECT_EQ(Celle(t.Kol, t.Linie), t.Tekst) << t.Kol << " " << t.Linie->linietekst().toStdString();
    EXPECT_EQ(Grid()->GetColumnByGridCol(8)->SubCaptionText, QString());
    EXPECT_EQ(Grid()->GetColumnByGridCol(7)->SubCaptionText, QStringLiteral("Procent (%)"));
    EXPECT_EQ(
        TfrmControlAccount::KolonneTitel(static_cast<TKolonneOpstillingStateCO *>(FVindue->KolonneListe()->Objects(0))),
        QStringLiteral("Realiseret i al\r\njan 26 - dec 27"));
}

TEST_F(FControlAccountCelleTest, AnOpenHeadingShowsItsValuesOnlyWhenItSumsWithoutItsLines)
{
    // The heading is open here and has 7 in column 1 and 500 in column 2, so an empty cell means
    // the value was held back, not that there was none.
    const struct
    {
        budget::UdfoldType Udfold;
        bool Vises;
    } tilfaelde[] = {
        {budget::UdfoldType::UDFOLDMEDSUM, false},
        {budget::UdfoldType::UDFOLDUDENSUM, true},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(int(t.Udfold));
        // The change on the line shows at once, as the cell text is worked out from the object
        // when it is asked for.
        FHoved->Setudfold(t.Udfold);
        EXPECT_EQ(Celle(1, FHoved).isEmpty(), !t.Vises);
        EXPECT_EQ(Celle(2, FHoved).isEmpty(), !t.Vises);
    }
    // Folded, the heading shows its sums whatever it unfolds with.
    FHoved->Setudfold(budget::UdfoldType::UDFOLDMEDSUM);
    Grid()->CollapseAll();
    EXPECT_EQ(Celle(2, FHoved), QStringLiteral("500"));
    // A heading whose sums are not shown keeps its amount, not its quantity.
    FHoved->SetundertrykVisSum(true);
    // The quantity of 7 is still on the line; the flag alone empties the cell.
    EXPECT_EQ(Celle(1, FHoved), QString());
    EXPECT_EQ(Celle(2, FHoved), QStringLiteral("500"));
}

TEST_F(FControlAccountCelleTest, TheServersColoursMarkTheValuesAndAPercentageMarksTheLine)
{
    QColor baggrund;
    QColor forgrund;
    // Column 2 is the first definition's amount, so it takes its text colour from
    // farveResultatKol1.
    FVindue->CelleFarver(FKonto, 2, baggrund, forgrund);
    EXPECT_EQ(baggrund, QColor(0xEA, 0xEA, 0xEA));
    EXPECT_EQ(forgrund, QColor(0xFF, 0x00, 0x00));
    // Column 6 is the third definition's amount, coloured by farveResultatKol3.
    FVindue->CelleFarver(FKonto, 6, baggrund, forgrund);
    EXPECT_EQ(forgrund, QColor(0x00, 0x00, 0xFF));
    // A colour on the third definition makes the line text red; a miscellaneous line is blue.
    forgrund = Qt::black;
    // The text turns red although the colour set on the third definition is blue: for column 0 it
    // matters that there is a colour, not which one.
    FVindue->CelleFarver(FKonto, 0, baggrund, forgrund);
    EXPECT_EQ(forgrund, QColor(0xFF, 0x00, 0x00));
    forgrund = Qt::black;
    FVindue->CelleFarver(FAnden, 0, baggrund, forgrund);
    EXPECT_EQ(forgrund, QColor(0x00, 0x00, 0xFF));
    // The later definitions keep the grid's colour.
    forgrund = Qt::black;
    // Red is set on the fourth definition's amount, yet its column 7 leaves forgrund as it was
    // passed in. That is why forgrund is set to black before the call.
    FKonto->SetfarveResultatKol4(0xFF0000);
    FVindue->CelleFarver(FKonto, 7, baggrund, forgrund);
    EXPECT_EQ(forgrund, QColor(Qt::black));
}

} // namespace FControlAccountTest
} // namespace StandinTest
