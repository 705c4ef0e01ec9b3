// The budget screen against the stand-in, as DEMO on Østergård: it opens on "R&esultat" with its columns and
// lines, a typed amount goes to the server as a typed correction and comes back blue with the sums
// following, the server's questions are asked under "Bekræft", and what may not be edited is not.

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QHelpEvent>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolTip>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "common/VentPaa.h"
#include "controls/Q27Label.h"
#include "controls/Q27PageControl.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27TreeGrid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/EgenkapitalLinieStateCO.h"
#include "interfaces/budget/co/ProduktionsBudgetLinieStateCO.h"
#include "interfaces/budget/co/ResultatBudgetLinieStateCO.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/budget/businessclasses/BudgetKopiStateCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/budget/forms/kopier/FBudgetKopi.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/forms/FMainForm.h"
#include "platform/Kalender.h"
#include "server/budget/forms/BudgetSkaermFixture.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace FBudgetTest {

using StandinTest::BudgetSkaermTest;

// The task of the demo property's budget column.
const std::string kOpgave = "(SELECT id FROM budget_opgave WHERE system_nummer = 5001 AND alternativ_nr = 1)";

// The transport to the stand-in, except that an unconfirmed line save is answered with three questions.
class TTreSpoergsmaal : public TJson_Controller
{
public:
    // Counts unconfirmed saves and confirmed repeats alike, so a save that is answered Yes
    // throughout adds 2.
    int Gemninger = 0;

protected:
    Wire::TJsonDocument DoSend(const QString &RequestText) override
    {
        // Each request is parsed only to find its method and flag; what is passed on is the text
        // as it came.
        const boost::json::value request = boost::json::parse(RequestText.toStdString());
        if (request.at("methodName").as_string() != "saveResultatBudgetLinie")
            return TJson_Controller::DoSend(RequestText);
        ++Gemninger;
        // The confirmed flag is the last Boolean argument; the confirmed repeat goes to the stand-in.
        const boost::json::array &args = request.at("args").as_array();
        // The search runs from the back, so an earlier Boolean among the arguments is not taken
        // for the flag. Without any Boolean the save counts as unconfirmed and gets the questions.
        const auto flag
            = std::find_if(args.rbegin(), args.rend(), [](const boost::json::value &V) { return V.is_bool(); });
        if (flag != args.rend() && flag->as_bool())
            return TJson_Controller::DoSend(RequestText);
        // Joins one object per code, with a comma before all but the first, into the list placed
        // in the third out parameter of the reply.
        std::string spoergsmaal;
        for (const int kode : {1820361, 1820362, 1820363})
            spoergsmaal += (spoergsmaal.empty() ? "" : ",")
                + (R"({"cName":"ResultatBudgetLinieState","objectID":"","propertyName":"","errorCode":)"
                    + std::to_string(kode) + R"(,"errorText":"Sikker?","errorTexts":[],"errorOfType":{"value":0}})");
        boost::system::error_code fejl;
        return Wire::ParseJson(R"({"returnOutparameters":[[0,[]],[0,[]],[0,[)" + spoergsmaal + "]]]}", fejl);
    }
};

// The transport to the stand-in, except that the coupling copy, which the stand-in does not serve, is
// answered without refusals and its arguments kept.
class TKoblingsKopi : public TJson_Controller
{
public:
    // The argument lists in the order of the calls. They are copied, as the parsed request ends
    // with DoSend.
    std::vector<boost::json::array> Kald;

protected:
    Wire::TJsonDocument DoSend(const QString &RequestText) override
    {
        const boost::json::value request = boost::json::parse(RequestText.toStdString());
        if (request.at("methodName").as_string() != "kopierOgIndsaetKontokoblingerMasterKontoVis")
            return TJson_Controller::DoSend(RequestText);
        Kald.push_back(request.at("args").as_array());
        boost::system::error_code fejl;
        return Wire::ParseJson(R"({"returnOutparameters":[[0,[]]]})", fejl);
    }
};

// Aabn has to be called before the helpers that read the grid, since they go through FSkaerm; Oere
// and Gemninger ask the database and the server's log and work without a screen. An Index is a
// place in the grid's object list, and FixedRows is added to get the grid row.
class FBudgetTest : public BudgetSkaermTest
{
protected:
    void TearDown() override
    {
        // The screen goes first, while the session and the server it was made with are still
        // there.
        FSkaerm.reset();
        BudgetSkaermTest::TearDown();
    }

    TfrmBudget *Aabn()
    {
        // An earlier screen is destroyed before the new one is made, so a second call reads
        // everything anew and two screens never live at once.
        FSkaerm.reset();
        // The user's own settings are read under the name that logged on.
        FSystem->SetUserName(QStringLiteral("DEMO"));
        FSkaerm = std::make_unique<TfrmBudget>();
        FSkaerm->resize(1280, 800);
        FSkaerm->show();
        Vent();
        // FSkaerm keeps the ownership: the pointer holds until the next Aabn or TearDown.
        return FSkaerm.get();
    }

    TQ27TreeGrid *Resultat() const { return FSkaerm->gridResultat; }

    // The shown line of the account (the first that is no generated total).
    TResultatBudgetLinieStateCO *Linie(int KontoGrund, int KontoSpec) const
    {
        // Steps through the shown lines of the same account: if number 0 is a generated total,
        // number 1 is tried, until LinieIndeks finds no more. Null therefore means that the
        // account is folded away or not there.
        for (int nr = 0;; ++nr) {
            const int i = LinieIndeks(Resultat(), KontoGrund, KontoSpec, nr);
            if (i < 0)
                return nullptr;
            // The class name is needed, as the two-number Linie of this class hides the one of the
            // base.
            auto *linie = static_cast<TResultatBudgetLinieStateCO *>(BudgetSkaermTest::Linie(Resultat(), i));
            if (!linie->genereretIalt())
                return linie;
        }
    }

    // Gives -1 when the line is not shown. The index holds only until lines are folded or listed
    // again, so the tests ask again after a save.
    int Indeks(int KontoGrund, int KontoSpec) const
    {
        TResultatBudgetLinieStateCO *linie = Linie(KontoGrund, KontoSpec);
        return linie ? Resultat()->GetObjectList()->IndexOf(linie) : -1;
    }

    // Unfolds the lines until the account's line shows.
    void VisKonto(int KontoGrund, int KontoSpec)
    {
        // One unfolding may only bring out lines that can themselves be unfolded, hence the
        // rounds, which stop as soon as the account shows. An account that is not found, as with
        // -1, uses all six and so unfolds as much as they can.
        for (int runde = 0; runde < 6 && Indeks(KontoGrund, KontoSpec) < 0; ++runde)
            Resultat()->ExpandAll();
        Resultat()->OpdaterVisning();
    }

    QString Celle(int Kol, int Index) const
    {
        return Resultat()->Cells(Kol, Resultat()->FixedRows() + Index).trimmed();
    }

    // Takes the account as one number, 2110 and 0 being 211000, and sums over all months and parts
    // of the task in øre. Coalesce makes an account without rows 0 and not null.
    qint64 Oere(int Konto) const
    {
        return Count("SELECT coalesce(sum(beloeb_oere), 0) FROM budget_tal WHERE konto = " + std::to_string(Konto)
            + " AND opgave_id = " + kOpgave);
    }

    // Counts from the server's log, so a question answered Yes shows as two: the first try and the
    // confirmed repeat.
    qsizetype Gemninger() const { return FServer->Log().count(QStringLiteral("saveResultatBudgetLinie")); }

    // The operating result (the stand-in's total line 90, "Resultat") in screen column 2.
    double Driftsresultat() const
    {
        // Searches the full list and not the shown one, so the total is found however the lines
        // are folded.
        TKOVObjectList *alle = Resultat()->listeAlle();
        for (int i = 0; i < alle->Count(); ++i) {
            auto *l = static_cast<TResultatBudgetLinieStateCO *>(alle->Objects(i));
            if (l->linienr() == 90)
                return l->resultatKol2();
        }
        // ADD_FAILURE marks the test as failed but does not stop it, so a value still has to be
        // returned.
        ADD_FAILURE() << "no result line";
        return 0;
    }

    std::unique_ptr<TfrmBudget> FSkaerm;
};

TEST_F(FBudgetTest, ItOpensOnResultWithTheInternalLayoutAndItsColumns)
{
    TfrmBudget *s = Aabn();
    EXPECT_EQ(s->pagecntrlBudget->currentWidget(), s->tabResultat);
    EXPECT_EQ(s->lbOverskriftOpstilling->text(), QStringLiteral("-  Internt"));
    EXPECT_TRUE(s->mniVisOpstillingA->isChecked());
    ASSERT_GE(s->AntalKolonner(), 2);
    EXPECT_GT(Resultat()->listeAlle()->Count(), 0);
    // Konto, Privat, Moms, then one amount per screen column.
    EXPECT_EQ(Resultat()->ColCount(), 3 + s->AntalKolonner());
    // After the three fixed columns, screen column n is at grid column n + 2 as long as none is
    // shown in detail; 4 is thus screen column 2, used throughout these tests.
    const TObjectColumn *budget = Resultat()->GetColumnByGridCol(4);
    ASSERT_NE(budget, nullptr);
    EXPECT_EQ(budget->SubCaption, QString::fromUtf8("Beløb"));
    EXPECT_EQ(budget->ColName, TfrmBudget::kolonneOverskrift(s->Kolonne(2)));
    // The heading has the year without its century: 2031 % 100 = 31 gives "jan 31-dec 31".
    const QString aar = QString::number(s->Kolonne(2)->fraaar() % 100);
    EXPECT_TRUE(budget->ColName.endsWith(QStringLiteral("jan ") + aar + QStringLiteral("-dec ") + aar))
        << budget->ColName.toStdString();
    EXPECT_EQ(Resultat()->RowHeights(0), 85);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(s->pagecntrlBudget->isTabVisible(i)) << i;

    // A production budget user sees the production tab alone.
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), 440, kEjendom);
    s = Aabn();
    EXPECT_EQ(s->pagecntrlBudget->currentWidget(), s->tabProduktion);
    // Starts at 1, as tab 0 is the production tab that stays.
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(s->pagecntrlBudget->isTabVisible(i)) << i;
    EXPECT_GT(s->gridProduktion->listeAlle()->Count(), 0);
}

TEST_F(FBudgetTest, ATypedAmountIsSavedTypedAndComesBackBlueWithTheSumsFollowing)
{
    Aabn();
    VisKonto(2110, 0);
    const int i = Indeks(2110, 0);
    ASSERT_GE(i, 0);
    // The figures are noted before the typing, because the checks below compare changes and not
    // fixed amounts. That way they do not depend on the demo data.
    const double driftsresultat = Driftsresultat();
    const double foer = Linie(2110, 0)->resultatKol2();
    const qint64 oereFoer = Oere(211000);

    Skriv(Resultat(), 4, i, QStringLiteral("250000"));
    Vent();
    // The calculations' fertiliser makes part of the amount: the server asks, and Yes saves.
    ASSERT_EQ(FTitler.size(), 1);
    EXPECT_EQ(FTitler.at(0), QString::fromUtf8("Bekræft"));
    // The first save brought the question, the second carried the confirmation.
    EXPECT_EQ(Gemninger(), 2);
    // The calculations' share stays; the typed correction makes up the difference.
    EXPECT_EQ(Oere(211000) - oereFoer, std::llround((250000 - foer) * 100));
    // The line is looked up again, since the lines may have been listed anew by the save and an
    // old pointer must not be relied on.
    TResultatBudgetLinieStateCO *linie = Linie(2110, 0);
    ASSERT_NE(linie, nullptr);
    EXPECT_EQ(linie->resultatKol2(), 250000);
    EXPECT_TRUE(linie->resultatKol2Tastet());
    EXPECT_EQ(Celle(4, Indeks(2110, 0)), QStringLiteral("250.000"));
    QColor baggrund;
    QColor forgrund;
    // The handler is asked directly for the colours: blue text on white is how a typed figure in
    // an open column looks.
    FSkaerm->gridResultatKOVCellColors(Resultat(), linie, 4, baggrund, forgrund);
    EXPECT_EQ(forgrund, QColor(0x00, 0x00, 0xFF));
    EXPECT_EQ(baggrund, QColor(0xFF, 0xFF, 0xFF));
    // The total moves by just the change in the line and with the same sign: from 180000 to 250000
    // both go up by 70000.
    EXPECT_DOUBLE_EQ(Driftsresultat() - driftsresultat, 250000 - foer);
    EXPECT_FALSE(FSkaerm->resultatForaeldet);
    EXPECT_TRUE(FSkaerm->balanceForaeldet) << "the other tabs are listed again when shown";
}

TEST_F(FBudgetTest, AQuestionAnsweredNoStoresNothing)
{
    Aabn();
    VisKonto(1010, 0);
    const int i = Indeks(1010, 0);
    ASSERT_GE(i, 0);
    const qint64 foer = Oere(101000);
    const QString vist = Celle(4, i);

    // Decides what the fixture answers to the message boxes that follow; it holds until it is set
    // again.
    FSvar = KOVMessageBox::IDNO;
    Skriv(Resultat(), 4, i, QStringLiteral("12345"));
    Vent();
    ASSERT_EQ(FTitler.size(), 1);
    EXPECT_EQ(Gemninger(), 1) << "no confirmed repeat";
    EXPECT_EQ(Oere(101000), foer);
    EXPECT_EQ(Celle(4, Indeks(1010, 0)), vist);
    EXPECT_FALSE(Linie(1010, 0)->resultatKol2Tastet());

    FSvar = KOVMessageBox::IDYES;
    Skriv(Resultat(), 4, Indeks(1010, 0), QStringLiteral("12345"));
    Vent();
    // One from the try answered No, and two from this one: the question and its confirmed repeat.
    EXPECT_EQ(Gemninger(), 3);
    EXPECT_NE(Oere(101000), foer);
    EXPECT_EQ(Linie(1010, 0)->resultatKol2(), 12345);
}

TEST_F(FBudgetTest, APriceAloneAndLettersSendNothing)
{
    TfrmBudget *s = Aabn();
    // Screen column 2 in detail: quantity, price and amount at grid columns 4-6.
    s->rbDetaljeNiveau2->setChecked(true);
    // The detail column is set directly, so the columns have to be built again by hand before the
    // grid shows quantity, price and amount.
    s->valgtKolonneResultat = 2;
    s->opbygKolonnerResultat();
    ASSERT_EQ(Resultat()->GetColumnByGridCol(5)->SubCaption, QStringLiteral("Pris"));
    VisKonto(-1, 0);
    int tom = -1;
    // Looks for a real account with neither amount nor quantity in column 2 and with a price that
    // may be typed. There a price of 25 makes 0 * 25 = 0, so there is no amount to save.
    for (int i = 0; i < Resultat()->GetObjectList()->Count() && tom < 0; ++i) {
        auto *l = static_cast<TResultatBudgetLinieStateCO *>(BudgetSkaermTest::Linie(Resultat(), i));
        if (l->kontoGrund() > 0 && !l->genereretIalt() && l->resultatKol2() == 0 && l->kvantumKol2() == 0
            && !l->isPrisLaastKol2())
            tom = i;
    }
    ASSERT_GE(tom, 0);
    // The marks are cleared first, so that the one checked below can only come from the typed
    // price.
    s->markerAlleForaeldede(false);
    Skriv(Resultat(), 5, tom, QStringLiteral("25"));
    Vent();
    EXPECT_EQ(Gemninger(), 0);
    EXPECT_TRUE(s->resultatForaeldet) << "the tabs are stale all the same";

    // Letters do not reach the amount.
    VisKonto(2110, 0);
    // The index is asked for again, as unfolding and typing may have moved the lines.
    const int i = Indeks(2110, 0);
    const QString vist = Celle(6, i);
    Skriv(Resultat(), 6, i, QStringLiteral("abc"));
    Vent();
    EXPECT_EQ(Gemninger(), 0);
    EXPECT_EQ(Celle(6, Indeks(2110, 0)), vist);
}

TEST_F(FBudgetTest, ALockedColumnShowsARedPadlockAndCannotBeEdited)
{
    // The lock is set before the screen is made, so the screen reads it at opening. The refusal is
    // thus the screen's own, and no save is sent.
    Execute("UPDATE budget_opgave SET laast = 1, laast_af = 'ANDEN' WHERE id = " + kOpgave);
    TfrmBudget *s = Aabn();
    ASSERT_TRUE(s->Kolonne(2) && s->Kolonne(2)->budgetOpgaveLaast());
    const TObjectColumn *budget = Resultat()->GetColumnByGridCol(4);
    EXPECT_TRUE(budget->ColLockOptions().IsLocked);
    EXPECT_EQ(budget->ColLockOptions().LockedImageListIdx, 0);
    VisKonto(2110, 0);
    const int i = Indeks(2110, 0);
    ASSERT_GE(i, 0);
    QColor baggrund;
    QColor forgrund;
    s->gridResultatKOVCellColors(Resultat(), Linie(2110, 0), 4, baggrund, forgrund);
    EXPECT_EQ(baggrund, QColor(0xEA, 0xEA, 0xEA));
    EXPECT_FALSE(s->FeltRedigerbar(TfrmBudget::fResultat, Linie(2110, 0), 4));
    Resultat()->FocusCell(4, Resultat()->FixedRows() + i, true);
    // A missing editor and a hidden one both mean that the cell did not open.
    EXPECT_TRUE(!Resultat()->Editor() || !Resultat()->Editor()->isVisible());
    EXPECT_EQ(Gemninger(), 0);
}

TEST_F(FBudgetTest, EveryQuestionMustBeAnsweredYesBeforeTheConfirmedRepeat)
{
    Aabn();
    VisKonto(2110, 0);
    const int i = Indeks(2110, 0);
    ASSERT_GE(i, 0);
    // Must outlive its use as the current transport. The guard below is declared after it and
    // therefore runs first, also when an ASSERT leaves the test early.
    TTreSpoergsmaal transport;
    TJson_Controller::SetCurrent(&transport);
    const auto tilbage = qScopeGuard([] { TJson_Controller::SetCurrent(nullptr); });
    std::deque<int> svar;
    int spurgt = 0;
    // Takes the answers in turn from svar. When they have run out it says No, so one question too
    // many can never confirm a save by accident.
    SetMessageBoxHook([&](const TKOVMessageBoxRequest &Request) {
        EXPECT_EQ(Request.Caption, QString::fromUtf8("Bekræft"));
        ++spurgt;
        const int s = svar.empty() ? KOVMessageBox::IDNO : svar.front();
        if (!svar.empty())
            svar.pop_front();
        return s;
    });
    const qint64 foer = Oere(211000);

    // The No comes last on purpose: two answers of Yes before it must not be enough.
    svar = {KOVMessageBox::IDYES, KOVMessageBox::IDYES, KOVMessageBox::IDNO};
    Skriv(Resultat(), 4, i, QStringLiteral("250000"));
    Vent();
    EXPECT_EQ(spurgt, 3);
    EXPECT_EQ(transport.Gemninger, 1) << "nothing repeated";
    EXPECT_EQ(Oere(211000), foer);

    spurgt = 0;
    svar = {KOVMessageBox::IDYES, KOVMessageBox::IDYES, KOVMessageBox::IDYES};
    Skriv(Resultat(), 4, Indeks(2110, 0), QStringLiteral("250000"));
    Vent();
    EXPECT_EQ(spurgt, 3);
    EXPECT_EQ(transport.Gemninger, 3);
    EXPECT_NE(Oere(211000), foer);
    EXPECT_EQ(Linie(2110, 0)->resultatKol2(), 250000);
}

TEST_F(FBudgetTest, CopiedPostingsArePastedOntoAnotherLineByTheServer)
{
    TfrmBudget *s = Aabn();
    VisKonto(-1, 0);
    const int fra = Indeks(2110, 0);
    ASSERT_GE(fra, 0);
    // Another account of the direct costs, open in the budget column.
    TResultatBudgetLinieStateCO *andet = nullptr;
    // The target must be able to take the paste: an ordinary account from 2000 to 2999, not the
    // source, no generated total, not locked in column 2 and no coupling line.
    for (int i = 0; i < Resultat()->GetObjectList()->Count() && !andet; ++i) {
        auto *l = static_cast<TResultatBudgetLinieStateCO *>(BudgetSkaermTest::Linie(Resultat(), i));
        if (l->kontoGrund() >= 2000 && l->kontoGrund() < 3000 && l->kontoGrund() != 2110 && !l->genereretIalt()
            && !l->isResultatLaastKol2() && !l->isKontokoblingLinie())
            andet = l;
    }
    ASSERT_NE(andet, nullptr);
    // The account is kept as a number, for example 2130 and 5 as 213005, and split again with /
    // 100 and % 100. The paste may list the lines anew, so andet is not used after it.
    const int konto = andet->kontoGrund() * 100 + andet->kontoSpec();
    const int til = Indeks(konto / 100, konto % 100);
    ASSERT_GE(til, 0);
    const double foer = andet->resultatKol2();
    Resultat()->setFocus();
    Resultat()->FocusCell(4, Resultat()->FixedRows() + fra, true);
    // The keys go where the user types: the focused cell.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    // The copy remembers a grid column, here 4, and not the number of the screen column.
    ASSERT_EQ(s->kopiKolonne, 4);
    EXPECT_TRUE(s->IndsaetUdvalgteposteringer->isEnabled());
    QColor baggrund;
    QColor forgrund;
    // The copied cell is marked with its own background until the copy ends.
    s->gridResultatKOVCellColors(Resultat(), Linie(2110, 0), 4, baggrund, forgrund);
    EXPECT_EQ(baggrund, TfrmBudget::kKopiFarve);

    Resultat()->FocusCell(4, Resultat()->FixedRows() + til, true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    Vent();
    // The target already held figures: the server asked before overwriting them.
    ASSERT_EQ(FTitler.size(), 1);
    EXPECT_EQ(FTitler.at(0), QString::fromUtf8("Bekræft"));
    // The first call brought the question and the second was the confirmed repeat.
    EXPECT_EQ(FServer->Log().count(QStringLiteral("kopierOgIndsaetResultatBudget")), 2);
    EXPECT_NE(Linie(konto / 100, konto % 100)->resultatKol2(), foer);
    EXPECT_GT(Count("SELECT count(*) FROM budget_tal WHERE tastet = 1 AND konto = " + std::to_string(konto)
                  + " AND opgave_id = " + kOpgave),
        0)
        << "stored as a typed correction";
    EXPECT_EQ(s->kopiKolonne, 4) << "the copy can be pasted again";

    // Moving to the account column ends the copy.
    Resultat()->FocusCell(0, Resultat()->FixedRows() + Indeks(konto / 100, konto % 100), true);
    EXPECT_EQ(s->kopiKolonne, TfrmBudget::IngenKopi);
    EXPECT_FALSE(s->IndsaetUdvalgteposteringer->isEnabled());
}

TEST_F(FBudgetTest, ARefusalWithoutAnObjectIsShownAndTheFigureGoesBack)
{
    TfrmBudget *s = Aabn();
    VisKonto(2110, 0);
    const int i = Indeks(2110, 0);
    ASSERT_GE(i, 0);
    // Both the shown text and the value behind it are noted, since either could be left with the
    // refused figure.
    const QString vist = Celle(4, i);
    const double foer = Linie(2110, 0)->resultatKol2();
    // Another user locks the task while the screen is open: the server refuses the save.
    Execute("UPDATE budget_opgave SET laast = 1, laast_af = 'ANDEN' WHERE id = " + kOpgave);
    // The screen read the task as open and does not know of the lock, so the cell can still be
    // typed in and the save is sent.
    Skriv(Resultat(), 4, i, QStringLiteral("250000"));
    Vent();
    EXPECT_TRUE(PanelTekst(s->fmErrorPanel).contains(QString::fromUtf8("låst")))
        << PanelTekst(s->fmErrorPanel).toStdString();
    EXPECT_EQ(Linie(2110, 0)->resultatKol2(), foer);
    EXPECT_FALSE(Linie(2110, 0)->resultatKol2Tastet());
    EXPECT_EQ(Celle(4, Indeks(2110, 0)), vist);
}

TEST_F(FBudgetTest, AStoppedStandInFailsTheSaveAndARestartedOneTakesIt)
{
    Aabn();
    VisKonto(2110, 0);
    const int i = Indeks(2110, 0);
    ASSERT_GE(i, 0);
    const double foer = Linie(2110, 0)->resultatKol2();
    // The port is noted before the stop, so that the restarted server answers where the client
    // already looks for it.
    const int port = FServer->Port();
    ASSERT_EQ(FServer->Stop(), 0);
    FSystem->SetReconnectHandler([](TSystemKlasse *) { return false; });
    // With a handler that answers false no new connection is made, and the failed save comes out
    // of the typing as an exception.
    EXPECT_ANY_THROW(Skriv(Resultat(), 4, i, QStringLiteral("250000")));
    Vent();
    EXPECT_EQ(Linie(2110, 0)->resultatKol2(), foer) << "the figure that did not reach the server goes back";

    // Once the server is back the same figure is saved.
    FSystem->SetReconnectHandler({});
    // The reconnect handler is cleared first, so this save goes through on the restarted server
    // without the one that gave up.
    ASSERT_TRUE(FServer->Start(ServerArgs(), port)) << FServer->Output().toStdString();
    Skriv(Resultat(), 4, Indeks(2110, 0), QStringLiteral("250000"));
    Vent();
    EXPECT_EQ(Linie(2110, 0)->resultatKol2(), 250000);
    EXPECT_GT(
        Count("SELECT count(*) FROM budget_tal WHERE tastet = 1 AND konto = 211000 AND opgave_id = " + kOpgave), 0);
}

// As "Etabler forbindelse" after a restart: the save that lost its server reconnects (the facades cleared, a
// new session with the property), and its repeat stores the figure once.
TEST_F(FBudgetTest, ASaveThatReconnectsInTheMiddleIsRepeatedAndStoredOnce)
{
    Aabn();
    VisKonto(2110, 0);
    const int port = FServer->Port();
    ASSERT_EQ(FServer->Stop(), 0);
    // Shows that a single reconnect was enough; a repeat that lost its session again would count
    // further.
    int genforbindelser = 0;
    // Runs in the middle of the save. The old facades go before the new session is made, and a
    // server that does not start gives false, which ends the attempt.
    FSystem->SetReconnectHandler([&](TSystemKlasse *System) {
        ++genforbindelser;
        System->ClearFacades();
        if (!FServer->Start(ServerArgs(), port))
            return false;
        LogInd(Paalogning());
        return true;
    });
    // The handler refers to locals of this test, so it has to be gone before they are, however the
    // test ends.
    const auto nulstil = qScopeGuard([this] { FSystem->SetReconnectHandler({}); });
    Skriv(Resultat(), 4, Indeks(2110, 0), QStringLiteral("250000"));
    Vent();
    EXPECT_EQ(genforbindelser, 1);
    EXPECT_EQ(Linie(2110, 0)->resultatKol2(), 250000);
    EXPECT_EQ(PanelTekst(FSkaerm->fmErrorPanel), QString());
    // The amount of one task is spread over twelve typed rows, which fits one for each month from
    // January to December. A second set stored by the repeat would make the count too high.
    EXPECT_EQ(
        Count("SELECT count(*) FROM budget_tal WHERE tastet = 1 AND konto = 211000 AND opgave_id = " + kOpgave), 12);
    // Read anew, the server has the figure.
    Aabn();
    VisKonto(2110, 0);
    EXPECT_EQ(Linie(2110, 0)->resultatKol2(), 250000);
}

TEST_F(FBudgetTest, CellsShowBlankParenthesesDecimalsAndAccountNumbersByTheLinesRules)
{
    TfrmBudget *s = Aabn();
    // Both tabs are shown in turn so that both grids have their columns, which the checks below
    // rely on.
    s->pagecntrlBudget->setCurrentWidget(s->tabEgenkapital);
    s->pagecntrlBudget->setCurrentWidget(s->tabProduktion);
    Vent();
    ASSERT_EQ(s->gridProduktion->GetColumnByGridCol(3)->SubCaption, QStringLiteral("Enheder"));
    ASSERT_EQ(s->gridEgenkapital->GetColumnByGridCol(3)->SubCaption, QString::fromUtf8("Beløb"));
    const auto frigiv = [](TKOVForretningsKlasse *L) { L->Free(); };
    // Business objects are released with their own Free and not with delete, so the smart pointer
    // is given that as its deleter.
    std::unique_ptr<TProduktionsBudgetLinieStateCO, decltype(frigiv)> gren(
        CreateNew<TProduktionsBudgetLinieStateCO>(), frigiv);
    // 12.349 tells cutting from rounding: with two decimals it is cut to 12,34 but would round to
    // 12,35.
    gren->Setomfangkol2(12.349);
    struct TGren
    {
        int Nr;
        bool UndertrykBeregnSum;
        bool UndertrykVisSum;
        int Decimaler;
        const char *Tekst;
    };
    // 5999 and 6000 lie on each side of the limit where the decimals go. A branch left out of the
    // sum has its figure in parentheses, and one whose sum is not to be shown has a blank.
    const std::vector<TGren> grene = {
        {5999, false, false, 2, "12,34"},
        {6000, false, false, 0, "12"},
        {110, true, false, 2, "(12,34)"},
        {110, false, true, 2, ""},
    };
    for (const TGren &g : grene) {
        SCOPED_TRACE(g.Nr);
        gren->SetproduktionsgrensNr(g.Nr);
        gren->SetundertrykBeregnSum(g.UndertrykBeregnSum);
        gren->SetundertrykVisSum(g.UndertrykVisSum);
        int decimaler = 0;
        // Starts as rsRound, so that the rsTrunc expected below can only have been set by the
        // handler.
        int afrunding = rsRound;
        s->gridProduktionKOVNumberDecimals(gren.get(), 3, decimaler, afrunding);
        EXPECT_EQ(decimaler, g.Decimaler);
        EXPECT_EQ(afrunding, rsTrunc) << "cut, not rounded";
        const TObjectColumn *enheder = s->gridProduktion->GetColumnByGridCol(3);
        // Goes the same way as a cell that is drawn: the value from the handler, then the column's
        // formatting, which gives the comma, the parentheses or the blank.
        EXPECT_EQ(s->gridProduktion->FormatNumber(gren.get(), s->gridProduktionKOVGetValue(gren.get(), 3), enheder)
                      .toStdString(),
            g.Tekst);
    }

    // A figure painted white: blank on Resultat; on Egenkapital only a white 0 is blank.
    std::unique_ptr<TResultatBudgetLinieStateCO, decltype(frigiv)> konto(
        CreateNew<TResultatBudgetLinieStateCO>(), frigiv);
    konto->SetkontoGrund(1234);
    konto->SetkontoSpec(5);
    konto->SetvisKontonummer(true);
    konto->Setlinietekst(QStringLiteral("Salg"));
    konto->SetresultatKol2(1000);
    konto->SetfarveResultatKol2(0xFFFFFF);
    // -1e125 is the value by which the handler says that the cell is blank; a plain 0 would be a
    // figure.
    EXPECT_EQ(s->gridResultatKOVGetValue(Resultat(), konto.get(), 4).toDouble(), -1e125);
    // The sub account is filled up to two digits, 5 becoming 05, while 12 below stays as it is.
    // The spaces in front are part of the text.
    EXPECT_EQ(s->gridResultatKOVGetValue(Resultat(), konto.get(), 0).toString(), QStringLiteral("    1234 05 Salg"));
    konto->SetkontoSpec(12);
    EXPECT_EQ(s->gridResultatKOVGetValue(Resultat(), konto.get(), 0).toString(), QStringLiteral("    1234 12 Salg"));
    // Without the numbers only they go: the indent and the line's text stay.
    s->mniVisproduktionsgrennr->setChecked(false);
    EXPECT_EQ(s->gridResultatKOVGetValue(Resultat(), konto.get(), 0).toString(), QStringLiteral("    Salg"));
    std::unique_ptr<TEgenkapitalLinieStateCO, decltype(frigiv)> egen(CreateNew<TEgenkapitalLinieStateCO>(), frigiv);
    egen->SetresultatKol2(1000);
    egen->SetfarveResultatKol2(0xFFFFFF);
    EXPECT_EQ(s->gridEgenkapitalKOVGetValue(egen.get(), 3).toDouble(), 1000);
    // The white colour is still set, so it is the 0 that makes the difference from the check
    // above.
    egen->SetresultatKol2(0);
    EXPECT_EQ(s->gridEgenkapitalKOVGetValue(egen.get(), 3).toDouble(), -1e125);
}

TEST_F(FBudgetTest, LastYearsClosingBecomesTheChosenLinesOpening)
{
    TfrmBudget *s = Aabn();
    s->pagecntrlBudget->setCurrentWidget(s->TabBalance);
    Vent();
    TQ27TreeGrid *balance = s->gridBalance;
    // A single unfolding may not reach the innermost accounts, so it is repeated before the
    // search.
    for (int runde = 0; runde < 4; ++runde)
        balance->ExpandAll();
    balance->OpdaterVisning();
    TKOVForretningsKlasse *konto = nullptr;
    for (int i = 0; i < balance->GetObjectList()->Count() && !konto; ++i) {
        TKOVForretningsKlasse *l = BudgetSkaermTest::Linie(balance, i);
        // The properties are read by name, so the line need not be cast to the class of the
        // balance lines.
        if (KontoAf(l) > 0 && !l->GetPropertyByName(QStringLiteral("genereretIalt")).toBool())
            konto = l;
    }
    ASSERT_NE(konto, nullptr);
    // The number is kept because the copy may list the lines again; the line is then found by its
    // number and not by the old pointer.
    const int nr = KontoAf(konto);
    // Last year's task with a movement of 2.500,00 on the account.
    const std::string aar = std::to_string(s->Kolonne(2)->fraaar() - 1);
    Execute("INSERT INTO budget_opgave (system_nummer, opg_type, alternativ_nr, sted_nr, fra_dato, til_dato) VALUES "
            "(5001, 1, 1, -2147483647, "
        + aar + "0101, " + aar + "1231)");
    // max(id) is taken to be the task just inserted, so nothing may add another in between. The
    // month is written as year and month: for 2030 it is 203006. 250000 øre are the 2.500,00.
    Execute("INSERT INTO budget_tal (opgave_id, konto, del, maaned, beloeb_oere) SELECT max(id), " + std::to_string(nr)
        + ", 0, " + aar + "06, 250000 FROM budget_opgave");
    const double primo = konto->GetPropertyByName(QStringLiteral("primoResultatKol2")).toDouble();

    // The primo cell of screen column 2 on the account's line.
    balance->FocusCell(4, balance->RowOfObject(konto), true);
    ASSERT_TRUE(s->pmiKopierultimotiludvalgteprimo->isEnabled());
    s->pmiKopierultimotiludvalgteprimo->trigger();
    Vent();
    EXPECT_EQ(FServer->Log().count(QStringLiteral("kopierBalanceUdvalgteUltimoTilPrimo")), 2);
    // Searches all the lines and not just the shown ones, as the list may come back folded.
    TKOVForretningsKlasse *efter = LinieIAlle(balance, nr / 100, nr % 100);
    ASSERT_NE(efter, nullptr);
    EXPECT_NE(efter->GetPropertyByName(QStringLiteral("primoResultatKol2")).toDouble(), primo);
    EXPECT_FALSE(balance->MarkeringAktiv()) << "the highlight goes";
}

TEST_F(FBudgetTest, TypedUnitsOfABranchAreSavedAndAClearedOneWithoutCalculationIsNot)
{
    TfrmBudget *s = Aabn();
    s->pagecntrlBudget->setCurrentWidget(s->tabProduktion);
    Vent();
    TQ27TreeGrid *produktion = s->gridProduktion;
    int raekke = -1;
    // Needs a real branch that may be written in and has no property calculation in column 2,
    // because it is for such a branch that a 0 is not sent.
    for (int i = 0; i < produktion->GetObjectList()->Count() && raekke < 0; ++i) {
        auto *l = static_cast<TProduktionsBudgetLinieStateCO *>(BudgetSkaermTest::Linie(produktion, i));
        if (l->produktionsgrensNr() > 0 && !l->skriveBeskyttet() && !l->isEjdKalkulekol2())
            raekke = i;
    }
    ASSERT_GE(raekke, 0);
    const auto gemninger = [this] { return FServer->Log().count(QStringLiteral("saveProduktionsOmfang")); };
    Skriv(produktion, 3, raekke, QStringLiteral("150"));
    Vent();
    EXPECT_EQ(gemninger(), 1);
    EXPECT_EQ(
        static_cast<TProduktionsBudgetLinieStateCO *>(BudgetSkaermTest::Linie(produktion, raekke))->omfangkol2(), 150);
    // The value is checked both in the line's object and in the cell, where it stands with two
    // decimals.
    EXPECT_TRUE(produktion->Cells(3, produktion->FixedRows() + raekke).contains(QStringLiteral("150,00")));

    Skriv(produktion, 3, raekke, QStringLiteral("0"));
    Vent();
    EXPECT_EQ(gemninger(), 1) << "a 0 without a property calculation is not saved";
}

TEST_F(FBudgetTest, ACopiedCouplingGoesToTheTargetAccountAndItsPostingsFollow)
{
    TfrmBudget *s = Aabn();
    VisKonto(-1, 0);
    TResultatBudgetLinieStateCO *hoved = Linie(2110, 0);
    ASSERT_NE(hoved, nullptr);
    // The stand-in lists no couplings: the line is made a main coupling line here.
    hoved->SetisHovedKontokoblingLinie(true);
    TResultatBudgetLinieStateCO *maal = nullptr;
    for (int i = 0; i < Resultat()->GetObjectList()->Count() && !maal; ++i) {
        auto *l = static_cast<TResultatBudgetLinieStateCO *>(BudgetSkaermTest::Linie(Resultat(), i));
        if (l->kontoGrund() >= 2000 && l->kontoGrund() < 3000 && l->kontoGrund() != 2110 && !l->genereretIalt())
            maal = l;
    }
    ASSERT_NE(maal, nullptr);
    // Only the number is needed after the paste, when the line object may have been replaced.
    const int maalKonto = maal->kontoGrund();

    // The mark as a main coupling line is set on this object alone and not on the server, so the
    // copy has to be taken before the lines are listed again.
    Resultat()->FocusCell(4, Resultat()->RowOfObject(hoved), true);
    s->pmiKopierudvalgtekontokoblingerClick();
    ASSERT_EQ(s->kopiKolonne, 4);
    EXPECT_TRUE(s->pmiIndstudvalgtekontokoblinger->isEnabled());

    TKoblingsKopi transport;
    TJson_Controller::SetCurrent(&transport);
    const auto tilbage = qScopeGuard([] { TJson_Controller::SetCurrent(nullptr); });
    Resultat()->FocusCell(4, Resultat()->RowOfObject(maal), true);
    s->pmiIndstudvalgtekontokoblingerClick();
    Vent();
    ASSERT_EQ(transport.Kald.size(), 2u) << "asked, then confirmed";
    // Argument 6 is the copied main account, 12 the target's and 14 the confirmation, which is
    // false in the first call and true in the second.
    EXPECT_EQ(transport.Kald.at(0).at(6).as_int64(), 2110);
    EXPECT_EQ(transport.Kald.at(0).at(12).as_int64(), maalKonto);
    EXPECT_FALSE(transport.Kald.at(0).at(14).as_bool());
    EXPECT_TRUE(transport.Kald.at(1).at(14).as_bool());
    EXPECT_GE(FServer->Log().count(QStringLiteral("kopierOgIndsaetResultatBudget")), 1) << "the postings follow";
    // One paste ends a coupling copy, whereas copied postings can be pasted again.
    EXPECT_EQ(s->kopiKolonne, TfrmBudget::IngenKopi);
    EXPECT_FALSE(s->kopiErKontokobling);
    EXPECT_FALSE(s->pmiIndstudvalgtekontokoblinger->isEnabled());
}

TEST_F(FBudgetTest, TheDetailColumnFollowsTheCursorAndTheScreenColumnCarriesOverATabSwitch)
{
    TfrmBudget *s = Aabn();
    // Detail level 2 with screen column 2 in detail: moving to screen column 1 makes it the detail column.
    s->rbDetaljeNiveau2->setChecked(true);
    s->valgtKolonneResultat = 2;
    s->opbygKolonnerResultat();
    ASSERT_EQ(Resultat()->GetColumnByGridCol(4)->SubCaption, QStringLiteral("Kvantum"));
    // The move alone does not change the columns: the detail column follows at idle time, which is
    // why Idle is run by hand before the check.
    Resultat()->SetCurrentCol(3);
    TKOVIdle::Instance()->Idle();
    EXPECT_EQ(s->valgtKolonneResultat, 1);
    // The detail has moved to the left: screen column 1 now takes grid columns 3 to 5, and the
    // cursor stays on 3, its quantity.
    EXPECT_EQ(Resultat()->GetColumnByGridCol(3)->SubCaption, QStringLiteral("Kvantum"));
    EXPECT_EQ(Resultat()->GetColumnByGridCol(5)->SubCaption, QString::fromUtf8("Beløb"));
    EXPECT_EQ(Resultat()->Col(), 3);

    // At level 1 the current screen column goes with a switch to Balance: its primo column.
    s->rbDetaljeNiveau1->setChecked(true);
    s->valgtKolonneResultat = 0;
    s->opbygKolonnerResultat();
    Resultat()->SetCurrentCol(4);
    // Without detail, grid column 4 is screen column 2 again, and that number is what the tab
    // switch has to carry over.
    ASSERT_EQ(Resultat()->Col(), 4);
    ASSERT_EQ(s->aktuelKolonneNr(), 2);
    TKOVIdle::Instance()->Idle();
    s->pagecntrlBudget->setCurrentWidget(s->TabBalance);
    Vent();
    TKOVIdle::Instance()->Idle();
    EXPECT_EQ(s->kolonneVedFaneskift, 2);
    EXPECT_FALSE(s->fanebladSkiftet);
    // The Balance grid has other columns, so it is the screen column that is kept and translated
    // back to a grid column there.
    EXPECT_EQ(s->gridBalance->Col(), 4);
    EXPECT_EQ(s->aktuelKolonneNr(), 2);
}

TEST_F(FBudgetTest, NextYearsBudgetCopiedFromThisYearsShowsThisYearsResult)
{
    // The year is taken from the calendar, so the test holds whatever year it is run in.
    const int aar = Kalender::IDag().year();
    TKOVObjectList *opgaver = nullptr;
    Facade()->listBudgetOpgaver(FSystem->aktueltMedlem()->systemNummer(), opgaver, false);
    TBudgetKopiStateCO *ordre = CreateNew<TBudgetKopiStateCO>();
    for (int i = 0; opgaver && i < opgaver->Count(); ++i) {
        auto *o = static_cast<TBudgetOpgaveStateCO *>(opgaver->Objects(i));
        // Only this year's task of alternative 1 is copied from; the others are passed over.
        if (o->alternativNr() != 1 || o->fraaar() != aar)
            continue;
        ordre->SetbudgetOpgaveId(o->ObjectID());
        ordre->SetopgType(o->opgType());
        ordre->SetalternativNr(1);
        ordre->SetstedNr(o->stedNr());
        ordre->Setframdn(o->framdn());
        ordre->Setfraaar(aar);
        ordre->Settilmdn(o->tilmdn());
        ordre->SetvisTilaar(o->tilaar());
        ordre->Setoverskrift(o->overskrift());
    }
    // The list is released before the ASSERT, which would leave the test at once. An empty id
    // there means that no task matched.
    FreeAndNilObjectList(opgaver);
    ASSERT_FALSE(ordre->budgetOpgaveId().isEmpty());
    {
        TfrmBudgetKopi kopi(nullptr, ordre);
        // The order is given up as soon as the dialog is made, so the dialog must by then have
        // taken what it needs from it.
        ordre->Free();
        kopi.show();
        kopi.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&kopi));
        QTest::mouseClick(kopi.rbAarsbudget, Qt::LeftButton);
        ASSERT_TRUE(VentPaa([&kopi] { return kopi.rbAarsbudget->isChecked(); }, 2000));
        ASSERT_EQ(kopi.KopierTil()->fraaar(), aar + 1);
        QTest::keyClick(kopi.pbKopier, Qt::Key_Space);
        ASSERT_TRUE(VentPaa([&kopi] { return kopi.kopieret(); }, 5000))
            << (kopi.fmErrorPanel->HarLinier() ? kopi.fmErrorPanel->LinjeTekst(0).toStdString() : std::string());
    }
    // The start date is a number made of year, month and day: for 2030 the next task begins at
    // 2031 * 10000 + 101 = 20310101.
    const std::string naeste = "(SELECT id FROM budget_opgave WHERE system_nummer = 5001 AND alternativ_nr = 1 "
                               "AND fra_dato = "
        + std::to_string((aar + 1) * 10000 + 101) + ")";
    // Compares the number of typed rows in both tasks: had the copy turned computed figures into
    // typed ones, next year's task would have more.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_tal WHERE tastet = 1 AND opgave_id = " + naeste),
        Count("SELECT count(*) FROM budget_tal WHERE tastet = 1 AND opgave_id = " + kOpgave))
        << "computed figures stay computed";
    // Next year's task beside this year's in the budget's column 3.
    Execute("UPDATE budget_kolonne SET opg_type = 1, budget_opgave_id = " + naeste
        + " WHERE kolonne_nr = 3 AND opsaetning_id = (SELECT id FROM budget_kolonne_opsaetning WHERE "
          "system_nummer = 5001 AND kolonne_ops_type = 0 AND aktuel = 1)");

    Aabn();
    ASSERT_TRUE(VentPaa([this] { return Resultat()->listeAlle()->Count() > 0; }, 5000));
    const TKOVObjectList *alle = Resultat()->listeAlle();
    const TResultatBudgetLinieStateCO *resultat = nullptr;
    for (int i = 0; i < alle->Count(); ++i) {
        if (static_cast<TResultatBudgetLinieStateCO *>(alle->Objects(i))->linienr() == 90)
            resultat = static_cast<TResultatBudgetLinieStateCO *>(alle->Objects(i));
    }
    ASSERT_NE(resultat, nullptr);
    // Without this check two results of 0 would be equal and the comparison below would pass on an
    // empty budget.
    EXPECT_NE(resultat->resultatKol2(), 0.0);
    EXPECT_DOUBLE_EQ(resultat->resultatKol3(), resultat->resultatKol2()) << "the unit calculations' amounts came along";
}

TEST_F(FBudgetTest, KeysPutTheFocusInTheGridTakeItOutAndStepTheDetailColumn)
{
    TfrmBudget *s = Aabn();
    // Focus is given to a widget only in the active window, and the keys below go to whatever has
    // the focus.
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    ASSERT_TRUE(VentPaa([this] { return Resultat()->listeAlle()->Count() > 0; }, 5000));
    // Alt+K from the line filter puts the focus in the tab's grid; Ctrl+Tab leaves it again.
    s->rbVisAlle->setFocus();
    ASSERT_TRUE(VentPaa([s] { return s->rbVisAlle->hasFocus(); }, 2000));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::AltModifier);
    EXPECT_TRUE(VentPaa([this] { return Resultat()->HarFokus(); }, 2000));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(VentPaa([this] { return !Resultat()->HarFokus(); }, 2000)) << "Ctrl+Tab leaves the grid";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::AltModifier);
    ASSERT_TRUE(VentPaa([this] { return Resultat()->HarFokus(); }, 2000));

    // At detail level 3 Ctrl+F8 and Ctrl+F7 step the detail column as ">>" and "<<" do.
    QTest::mouseClick(s->rbDetaljeNiveau3, Qt::LeftButton);
    ASSERT_TRUE(VentPaa([s] { return s->btnNavNaeste->isVisible() && s->btnNavNaeste->isEnabled(); }, 5000));
    Resultat()->setFocus();
    // The starting column is noted and not assumed, so the test asks only that F8 goes one forward
    // and F7 the same one back.
    const int foer = s->valgtKolonneResultat;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8, Qt::ControlModifier);
    EXPECT_TRUE(VentPaa([s, foer] { return s->valgtKolonneResultat == foer + 1; }, 2000))
        << foer << " " << s->valgtKolonneResultat;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7, Qt::ControlModifier);
    EXPECT_TRUE(VentPaa([s, foer] { return s->valgtKolonneResultat == foer; }, 2000));
    EXPECT_EQ(s->btnNavNaeste->toolTip(), QString::fromUtf8("Næste kolonne (Ctrl+F8)"));
}

TEST_F(FBudgetTest, ALockedTasksColumnShowsARedPadlockInItsHeading)
{
    Execute("UPDATE budget_opgave SET laast = 1, laast_af = 'KREDSADMIN' WHERE id = " + kOpgave);
    TfrmBudget *s = Aabn();
    ASSERT_TRUE(VentPaa([this] { return Resultat()->listeAlle()->Count() > 0; }, 5000));
    ASSERT_TRUE(s->Kolonne(2)->budgetOpgaveLaast());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s));
    // The red of the padlock in the heading rows of screen column 2 (grid column 4), none in column 1's.
    const auto roede = [this](int GridKolonne) {
        TQ27TreeGrid *grid = Resultat();
        const QImage billede = grid->viewport()->grab().toImage();
        const QRect celle = grid->CellRect(GridKolonne, grid->FixedRows());
        int antal = 0;
        for (int y = 0; y < celle.top() && y < billede.height(); ++y) {
            for (int x = celle.left(); x <= celle.right() && x < billede.width(); ++x) {
                const QColor c = billede.pixelColor(x, y);
                // The condition counts as 1 or 0. Red must be strong and green and blue weak, so
                // white, grey and black do not count.
                antal += c.red() > 200 && c.green() < 60 && c.blue() < 60;
            }
        }
        return antal;
    };
    EXPECT_GT(roede(4), 0) << "a red padlock over the locked task's column";
    // The same count over the open task's column shows that the red belongs to the lock and not to
    // headings in general.
    EXPECT_EQ(roede(3), 0);

    // A figure typed there is refused with a word.
    VisKonto(1010, 0);
    const int linie = Indeks(1010, 0);
    ASSERT_GE(linie, 0);
    Resultat()->setFocus();
    Resultat()->FocusCell(4, Resultat()->FixedRows() + linie, true);
    ASSERT_EQ(s->aktuelKolonneNr(), 2);
    // Typed at the focused widget and not into an opened editor, since the locked cell has none;
    // the key itself brings the message.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    EXPECT_TRUE(VentPaa([s] { return s->fmErrorPanel->HarLinier(); }, 2000));
    EXPECT_EQ(PanelTekst(s->fmErrorPanel), QString::fromUtf8("Budgetopgaven i kolonne 2 er låst og kan ikke rettes."));
    EXPECT_EQ(Gemninger(), 0);
}

// The tip over a locked task's headings names who locked it, as the task's state tells; an open task's
// headings have no tip.
TEST_F(FBudgetTest, ALockedTasksHeadingTellsWhoLockedIt)
{
    // The date is a number: for 2030 it is 2030 * 10000 + 315 = 20300315, which the tip shows as
    // 15-03-2030.
    Execute("UPDATE budget_opgave SET laast = 1, laast_af = 'KREDSADMIN', ajour_ini = 'KREDSADMIN', ajour_dato = "
        + std::to_string(Kalender::IDag().year() * 10000 + 315) + " WHERE id = " + kOpgave);
    TfrmBudget *s = Aabn();
    ASSERT_TRUE(VentPaa([this] { return Resultat()->listeAlle()->Count() > 0; }, 5000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s));
    ASSERT_TRUE(s->Kolonne(2)->budgetOpgaveLaast());
    ASSERT_FALSE(s->Kolonne(1)->budgetOpgaveLaast());
    // Asks for the tip as a resting mouse would, by sending the help event to the viewport with
    // the place both in the grid and on the screen. Gives an empty text when none has appeared
    // within a second.
    const auto tip = [this](int GridKolonne) {
        // The previous tip has to be gone first, or its text could be read as the answer for the
        // next column.
        QToolTip::hideText();
        (void)QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000);
        TQ27TreeGrid *grid = Resultat();
        const QPoint over = grid->CellRect(GridKolonne, 0).center();
        QHelpEvent hjaelp(QEvent::ToolTip, over, grid->viewport()->mapToGlobal(over));
        QApplication::sendEvent(grid->viewport(), &hjaelp);
        (void)QTest::qWaitFor([] { return QToolTip::isVisible(); }, 1000);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tip(4), QString::fromUtf8("Låst af KREDSADMIN 15-03-%1").arg(Kalender::IDag().year()));
    EXPECT_EQ(tip(3), QString());
}

// The main window's "&Budget" opens the screen for the chosen property, maximised.
class FBudgetHovedvindueTest : public StandinTest::KasseModulTest
{ };

TEST_F(FBudgetHovedvindueTest, TheMainWindowsBudgetCommandOpensTheScreen)
{
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    // An ASSERT that fails inside a helper only leaves the helper, so the test has to stop itself
    // when the log-in failed.
    ASSERT_FALSE(HasFatalFailure());
    FSystem->SetUserName(QStringLiteral("DEMO"));
    QAction *budget = FHovedvindue->findChild<QAction *>(QStringLiteral("mniBudget"));
    ASSERT_NE(budget, nullptr);
    ASSERT_TRUE(budget->isEnabled());
    budget->trigger();
    // The current module may be missing or another one for a while; the cast then gives null,
    // which counts as not yet.
    ASSERT_TRUE(VentPaa([this] { return qobject_cast<TfrmBudget *>(FHovedvindue->AktueltModul()); }, 10000));
    Vent();
    auto *skaerm = qobject_cast<TfrmBudget *>(FHovedvindue->AktueltModul());
    EXPECT_EQ(skaerm->pagecntrlBudget->currentWidget(), skaerm->tabResultat);
    EXPECT_GT(skaerm->gridResultat->listeAlle()->Count(), 0);
    EXPECT_TRUE(skaerm->windowTitle().startsWith(QStringLiteral("Budget"))) << skaerm->windowTitle().toStdString();
    // Under a virtual display (QT_QPA_PLATFORM=xcb) each tab can be looked at: <path>-<tab>.png.
    if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty()) {
        // Each tab is made current and given time to fill before the whole main window is grabbed.
        // The object name of the tab keeps the files apart.
        for (int i = 0; i < 5; ++i) {
            skaerm->pagecntrlBudget->setCurrentIndex(i);
            Vent();
            FHovedvindue->grab().save(
                sti + QLatin1Char('-') + skaerm->pagecntrlBudget->widget(i)->objectName() + QStringLiteral(".png"));
        }
    }
}

TEST_F(FBudgetHovedvindueTest, InsideTheMainWindowAltKPutsTheFocusInTheGrid)
{
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    ASSERT_FALSE(HasFatalFailure());
    FSystem->SetUserName(QStringLiteral("DEMO"));
    FHovedvindue->findChild<QAction *>(QStringLiteral("mniBudget"))->trigger();
    ASSERT_TRUE(VentPaa([this] { return qobject_cast<TfrmBudget *>(FHovedvindue->AktueltModul()); }, 10000));
    auto *skaerm = qobject_cast<TfrmBudget *>(FHovedvindue->AktueltModul());
    FHovedvindue->activateWindow();
    // The whole main window has to be active, as the budget screen is inside it and the focus
    // checks depend on that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(FHovedvindue.get()));
    ASSERT_TRUE(VentPaa([skaerm] { return skaerm->gridResultat->listeAlle()->Count() > 0; }, 10000));
    // The focus starts in a known place outside the grid, which is also where the second Alt+K is
    // expected to return it.
    skaerm->cmbKolonneopsaetning->setFocus();
    ASSERT_TRUE(VentPaa([skaerm] { return skaerm->cmbKolonneopsaetning->hasFocus(); }, 2000));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::AltModifier);
    EXPECT_TRUE(VentPaa([skaerm] { return skaerm->gridResultat->HarFokus(); }, 2000))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : std::string());
    // Inside the main window Ctrl+Tab steps between its windows; Alt+K takes the focus back out of the grid.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::AltModifier);
    EXPECT_TRUE(VentPaa([skaerm] { return skaerm->cmbKolonneopsaetning->hasFocus(); }, 2000));
}

} // namespace FBudgetTest
