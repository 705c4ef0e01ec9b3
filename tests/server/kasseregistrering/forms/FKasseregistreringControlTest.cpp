// The Control variant of the cash-book screen against the stand-in, reached as the user reaches it: log
// on with Østergård (10001), "Control (&Y)" of the main window's menu opens the review, and each check
// shows the postings the stand-in flags until the review is complete and task selection takes over.

#include <algorithm>
#include <memory>
#include <optional>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "common/VentPaa.h"
#include "controls/Q27Button.h"
#include "controls/Q27Grid.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/dataoverforsel/businessclasses/OpfriskParamCO.h"
#include "modules/hovedmodul/forms/FControlSetup.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/forms/FKasseregistreringControl.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/ServerWaitDisplay.h"
#include "platform/KOVMessages.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {
namespace FKasseregistreringControlTest {

constexpr int kVentMs = 30000;
constexpr int kBilag = 88501;

TEST(KasseregistreringControlPraesentation, EachCheckKindHasItsCaptionMessageLabelAndHelpContext)
{
    const struct
    {
        int Art;
        int Konto;
        const char *Caption;
        const char *Meddelelse;
        int Hjaelp;
    } cases[] = {
        {1, -1, "Control Interessent", "I n t e r e s s e n t", 7200002},
        {2, -1, "Control Betalingsservice", "B e t a l i n g s s e r v i c e", 7200010},
        {3, -1, "Control Link", "L i n k", 7200020},
        {4, -1, "Control Blank konto", "B l a n k   k o n t o", 7200030},
        {5, -1, "Control Konto 7999", "K o n t o   7 9 9 9", 7200040},
        {6, -1, "Control Bilag uden link", "B i l a g   u d e n   l i n k", 7200050},
        {8, -1, "Control I/S", "I / S", 7200100},
        {9, -1, "Control Aflusning", "A f l u s n i n g", 7200070},
        {10, 123401, "Control Kontonummer", "K o n t o   1 2 3 4  0 1 ", 7211000},
        // The account check without an account, and the kinds with only an action, keep the help context.
        {10, -1, "Control", " ", 0},
        {10, 99999, "Control", " ", 0},
        {7, -1, "Control", " ", 0},
        {11, -1, "Control", " ", 0},
        {12, 123401, "Control", " ", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.Art << " account " << c.Konto);
        const auto p = TfrmKasseregistreringControl::Praesentation(c.Art, c.Konto);
        EXPECT_EQ(p.Caption, QString::fromUtf8(c.Caption));
        EXPECT_EQ(p.Meddelelse, QString::fromUtf8(c.Meddelelse));
        EXPECT_EQ(p.HelpContext, c.Hjaelp);
    }
}

class KasseregistreringControlTest : public KasseModulTest
{
protected:
    // "&Menu", "&Registrering", "Control (&Y)" by keyboard, and "&Start" in "Control" on this calendar year
    // without e-invoices; the review stands on its first check.
    void AabnControl()
    {
        FVentedeDialoger.append(QStringLiteral("TfrmControlSetup"));
        LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
        if (HasFatalFailure())
            return;
        QApplication::setActiveWindow(FHovedvindue.get());
        Vent();
        // "Control" is modal: it is filled in and started from its own loop.
        FSetup.Ved([](TfrmControlSetup *Setup) {
            for (TQ27ObjectDateEdit *edit : {Setup->opfriskFraDato, Setup->opfriskTilDato}) {
                edit->setFocus();
                edit->setCursorPosition(0);
                QTest::keyClicks(
                    edit, edit == Setup->opfriskFraDato ? Tastet(DemoDato(0, 101)) : Tastet(DemoDato(0, 1231)));
            }
            if (Setup->eFakturaChk->isChecked())
                QTest::mouseClick(Setup->eFakturaChk, Qt::LeftButton);
            QTest::mouseClick(Setup->btnStart, Qt::LeftButton);
        });
        QTest::keyClick(FHovedvindue.get(), Qt::Key_M, Qt::AltModifier);
        for (Qt::Key tast : {Qt::Key_R, Qt::Key_Y}) {
            ASSERT_TRUE(VentPaa([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
            QTest::keyClick(QApplication::activePopupWidget(), tast);
        }
        ASSERT_TRUE(VentPaa([this] { return Form() && Form()->KontrolArt() != 0; }, kVentMs));
        Vent();
    }

    TModalDialogVenter<TfrmControlSetup> FSetup;

    // A date as the date edit takes it typed: ddmmyy.
    static QString Tastet(int Dato)
    {
        return QStringLiteral("%1%2%3")
            .arg(Dato % 100, 2, 10, QLatin1Char('0'))
            .arg(Dato / 100 % 100, 2, 10, QLatin1Char('0'))
            .arg(Dato / 10000 % 100, 2, 10, QLatin1Char('0'));
    }

    TfrmKasseregistreringControl *Form() const
    {
        return qobject_cast<TfrmKasseregistreringControl *>(FHovedvindue->AktueltModul());
    }
    TQ27Grid *Grid() const { return Form()->framePosteringsGrid->grPosteringer; }

    // The period under review in SQL.
    std::string Periode() const
    {
        const TOpfriskParamCO *p = Form()->OpfriskParametre();
        return " system_nummer = 5001 AND posterings_dato BETWEEN " + std::to_string(p->opfriskFraDato()->AsInteger())
            + " AND " + std::to_string(p->opfriskTilDato()->AsInteger());
    }

    // The voucher numbers of the stored postings the grid shows, sorted.
    QList<int> Vist() const
    {
        QList<int> bilag;
        TKOVObjectList *liste = Grid()->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i) {
            auto *postering = static_cast<TEksternposteringStateCO *>(liste->Objects(i));
            if (!postering->ObjectID().startsWith(QLatin1String("[NEW]")))
                bilag.append(postering->bilagPostering());
        }
        std::sort(bilag.begin(), bilag.end());
        return bilag;
    }

    // The voucher numbers of the period's postings that the condition flags, read by SQL, sorted.
    QList<int> Flagede(const std::string &Betingelse) const
    {
        QList<int> bilag;
        const qint64 antal = Count("SELECT count(*) FROM eksternpostering WHERE" + Periode() + " AND " + Betingelse);
        for (qint64 i = 0; i < antal; ++i) {
            bilag.append(int(Count("SELECT bilag FROM eksternpostering WHERE" + Periode() + " AND " + Betingelse
                + " ORDER BY bilag LIMIT 1 OFFSET " + std::to_string(i))));
        }
        return bilag;
    }

    // Waits until the run has ended: a button is enabled again, or the review has handed over.
    void Klik(TQ27Button *Knap)
    {
        QTest::mouseClick(Knap, Qt::LeftButton);
        ASSERT_TRUE(VentPaa(
            [this] {
                return Opgavevalg() || (Form() && Form()->btnForfra->isEnabled())
                    || (Form() && Form()->btnOpfrisk->isEnabled());
            },
            kVentMs));
        Vent();
    }

    int Kald() const { return int(FServer->Log().count(QStringLiteral("controlRefreshPosteringer "))); }

    void ForventCheck(int Art, const char *Caption, const char *Meddelelse, int Hjaelp)
    {
        ASSERT_NE(Form(), nullptr);
        EXPECT_EQ(Form()->KontrolArt(), Art);
        EXPECT_EQ(Form()->windowTitle(), QString::fromUtf8(Caption));
        EXPECT_EQ(Form()->framePosteringsGrid->lbMeddelse->text(), QString::fromUtf8(Meddelelse));
        EXPECT_EQ(Form()->property("HelpContext").toInt(), Hjaelp);
        EXPECT_EQ(Form()->framePosteringsGrid->panGrid->property("HelpContext").toInt(), Hjaelp);
    }

    // A posting typed without an account, as it lands on the account for postings without one.
    void IndsaetUdenKonto(int Dato)
    {
        Execute("INSERT INTO eksternpostering (system_nummer, posterings_dato, posterings_type, indberetter_kode, "
                "posteringsundertype, loebenummer, bilag, konto, tekst, belob_oere, belob_moms_oere, kode_moms, "
                "kode_betalingsart, ajour_dato, ajour_ini) VALUES (5001, "
            + std::to_string(Dato) + ", 'E', ' ', '', 99, " + std::to_string(kBilag)
            + ", 799965, 'Ukendt', -50000, -10000, 1, 1, " + std::to_string(Dato) + ", 'DEMO')");
    }
};

TEST_F(KasseregistreringControlTest, TheReviewWalksThroughTheFlaggedChecksAndHandsOverToTaskSelection)
{
    IndsaetUdenKonto(DemoDato(0, 120));
    AabnControl();
    if (HasFatalFailure())
        return;
    TfrmKasseregistreringControl *form = Form();
    EXPECT_EQ(FHovedvindue->findChild<QAction *>(QStringLiteral("mniFormHjaelp"))->text(),
        QStringLiteral("Hjælp til Control"));
    EXPECT_EQ(form->btnForfra->text(), QStringLiteral("Forfra (&1)"));
    EXPECT_EQ(form->btnOpfrisk->text(), QStringLiteral("O&pfrisk"));
    EXPECT_EQ(form->btnNext->text(), QString::fromUtf8("N&æste"));
    // The grid's 24 columns: the amount with VAT and beside it the amount without.
    TObjectListColumns *kolonner = Grid()->KOVColumns();
    EXPECT_EQ(kolonner->Count(), 24);
    const int medMoms = kolonner->GetItem(Grid()->KolonneIndeks(QStringLiteral("belob")))->GridPosition;
    EXPECT_EQ(Grid()->GetColumnByGridCol(medMoms + 1)->ColName, QStringLiteral("Beløb uden moms"));
    EXPECT_EQ(Grid()->GetColumnByGridCol(medMoms)->ColName, QStringLiteral("Beløb med moms"));

    // The first check: the posting that is not shared among the partners. The search for the I/S
    // postings in error is there in this check alone.
    ForventCheck(1, "Control Interessent", "I n t e r e s s e n t", 7200002);
    EXPECT_EQ(Vist(), Flagede("id IN (SELECT postering_id FROM kasse_posteringsmaerke WHERE kode = 1610410)"));
    EXPECT_FALSE(Vist().isEmpty());
    EXPECT_TRUE(form->mniFindFejlIS->isEnabled());

    Klik(form->btnNext);
    ForventCheck(4, "Control Blank konto", "B l a n k   k o n t o", 7200030);
    EXPECT_EQ(Vist(), Flagede("konto = 799965"));
    EXPECT_EQ(Vist(), QList<int>{kBilag});
    EXPECT_FALSE(form->mniFindFejlIS->isEnabled());

    Klik(form->btnNext);
    ForventCheck(5, "Control Konto 7999", "K o n t o   7 9 9 9", 7200040);
    EXPECT_EQ(Vist(), Flagede("konto BETWEEN 799900 AND 799999"));

    // The account typed in the grid is saved; the check read again flags nothing any more.
    QApplication::setActiveWindow(FHovedvindue.get());
    Grid()->setFocus();
    Grid()->GotoCell(Grid()->KolonneIndeks(QStringLiteral("kontonummer")), Grid()->FixedRows());
    Vent();
    for (const char tegn : {'2', '0', '1', '0'})
        QTest::keyClick(QApplication::focusWidget(), tegn);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(form->framePosteringsGrid->VentPaaGemning());
    EXPECT_EQ(Count("SELECT konto FROM eksternpostering WHERE bilag = " + std::to_string(kBilag)), 201000);
    Klik(form->btnOpfrisk);
    EXPECT_EQ(form->KontrolArt(), 5);
    EXPECT_TRUE(Vist().isEmpty());

    Klik(form->btnNext);
    ForventCheck(6, "Control Bilag uden link", "B i l a g   u d e n   l i n k", 7200050);
    EXPECT_EQ(Vist(), Flagede("nem_faktura <> 0 AND url = ''"));
    EXPECT_FALSE(Vist().isEmpty());
    // The check's sums under its postings.
    TKOVObjectList *summer = form->framePosteringsGrid->grFindSum->GetObjectList();
    ASSERT_EQ(summer->Count(), 1);
    EXPECT_EQ(qRound64(static_cast<TFindSumStateCO *>(summer->Objects(0))->bruttoBeloeb() * 100),
        Count("SELECT sum(belob_oere) FROM eksternpostering WHERE" + Periode() + " AND nem_faktura <> 0 AND url = ''"));

    // The account check before an account is chosen: nothing shown, and only the account window could
    // start over.
    Klik(form->btnNext);
    ForventCheck(10, "Control", " ", 7200050);
    EXPECT_TRUE(Vist().isEmpty());
    EXPECT_FALSE(form->btnForfra->isEnabled());
    EXPECT_TRUE(form->btnNext->isEnabled());

    form->KontoValgt(201000);
    Vent();
    ForventCheck(10, "Control Kontonummer", "K o n t o   2 0 1 0  0 0 ", 7211000);
    EXPECT_EQ(Vist(), Flagede("konto = 201000"));
    EXPECT_TRUE(Vist().contains(kBilag));

    // Moving on while an account is chosen asks the server nothing.
    const int kald = Kald();
    Klik(form->btnNext);
    QTest::qWait(300);
    EXPECT_EQ(Kald(), kald);
    EXPECT_EQ(form->KontrolArt(), 10);

    // The account window's close with -1 moves on to the lines ready to link, whose window this program
    // has not installed; moving on from there completes the review and task selection takes over.
    SendKOVMessage(form, TfrmKasseregistreringControl::MsgKontoVindueLukket, -1);
    ASSERT_TRUE(
        VentPaa([form] { return form->KontrolArt() == TfrmKasseregistreringControl::ArtKlarTilLink; }, kVentMs));
    Klik(form->btnNext);
    ASSERT_TRUE(VentPaa([this] { return Opgavevalg(); }, kVentMs));
}

TEST_F(KasseregistreringControlTest, OphaevFindFetchesTheCheckAgainAndForfraStartsOver)
{
    IndsaetUdenKonto(DemoDato(0, 121));
    AabnControl();
    if (HasFatalFailure())
        return;
    TfrmKasseregistreringControl *form = Form();
    Klik(form->btnNext);
    Klik(form->btnNext);
    ASSERT_EQ(form->KontrolArt(), 5);

    ASSERT_TRUE(form->mniAfslutSoegning->isEnabled());
    const int kald = Kald();
    form->mniAfslutSoegning->trigger();
    ASSERT_TRUE(VentPaa([&] { return Kald() == kald + 1; }, kVentMs));
    Vent();
    EXPECT_EQ(form->KontrolArt(), 5);
    EXPECT_EQ(Vist(), QList<int>{kBilag});

    // The grid's own item does the same.
    form->framePosteringsGrid->mniAfslutSoegning->trigger();
    ASSERT_TRUE(VentPaa([&] { return Kald() == kald + 2; }, kVentMs));
    Vent();
    EXPECT_EQ(form->KontrolArt(), 5);

    Klik(form->btnForfra);
    ForventCheck(1, "Control Interessent", "I n t e r e s s e n t", 7200002);
}

TEST_F(KasseregistreringControlTest, ARefusedCheckIsShownAsAWarningAndTheCheckStays)
{
    IndsaetUdenKonto(DemoDato(0, 122));
    AabnControl();
    if (HasFatalFailure())
        return;
    TfrmKasseregistreringControl *form = Form();
    ASSERT_EQ(form->KontrolArt(), 1);

    // A period that ends before it starts.
    TOpfriskParamCO *omvendt = CreateNew<TOpfriskParamCO>();
    omvendt->opfriskFraDato()->SetAsInteger(DemoDato(0, 1231));
    omvendt->opfriskTilDato()->SetAsInteger(DemoDato(0, 101));
    form->StartControl(omvendt);
    omvendt->Free();
    Vent();
    EXPECT_EQ(form->KontrolArt(), 0);
    EXPECT_TRUE(form->frameErrorPanel->HarFejlkode(1610007));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Control Interessent"));
    EXPECT_TRUE(form->btnOpfrisk->isEnabled());
    EXPECT_TRUE(form->btnNext->isEnabled());
}

// The program's wait display, which also tells whether a call is waiting.
class TVentevisning : public TServerWaitDisplay
{
public:
    void WaitStarted() override
    {
        FVenter = true;
        TServerWaitDisplay::WaitStarted();
    }
    void WaitEnded() override
    {
        FVenter = false;
        TServerWaitDisplay::WaitEnded();
    }

    bool FVenter = false;
};

// The way out of the cash book and of its Control review, with the calls waiting on the event loop as in
// the program and a timer walking the windows as the journeys' probe does.
class KasseregistreringUdgangTest : public KasseModulTest
{
protected:
    // The defaults' save answers after a spell, so that the walk meets its wait however the machine schedules
    // the call's thread (answered at once, a wait may end before its loop ran a timer).
    QStringList ServerArgs() const override
    {
        return KasseModulTest::ServerArgs()
            + QStringList{QStringLiteral("--slow-answers"), QStringLiteral("gemForvalgsLinie:200")};
    }

    void SetUp() override
    {
        KasseModulTest::SetUp();
        if (HasFatalFailure())
            return;
        FVentevisning.emplace();
        LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    }

    void TearDown() override
    {
        KasseModulTest::TearDown();
        FVentevisning.reset();
    }

    // "&Menu" and the keys of its sub-menus, by keyboard.
    void Menu(std::initializer_list<Qt::Key> Taster)
    {
        QApplication::setActiveWindow(FHovedvindue.get());
        ASSERT_TRUE(
            VentPaa([this] { return FHovedvindue->findChild<QAction *>(QStringLiteral("mniHovedmenu"))->isEnabled(); },
                kVentMs));
        QTest::keyClick(FHovedvindue.get(), Qt::Key_M, Qt::AltModifier);
        for (Qt::Key tast : Taster) {
            ASSERT_TRUE(VentPaa([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
            QTest::keyClick(QApplication::activePopupWidget(), tast);
        }
    }

    int Gemninger() const { return int(FServer->Log().count(QStringLiteral("gemForvalgsLinie "))); }

    std::optional<TVentevisning> FVentevisning;
};

TEST_F(KasseregistreringUdgangTest, LeavingForTaskSelectionStoresTheDefaultsOnceWhileTheWindowsAreWhole)
{
    ASSERT_FALSE(HasFatalFailure());
    int gennemgangeUnderVent = 0;
    QTimer vandrer;
    vandrer.setInterval(0);
    QObject::connect(&vandrer, &QTimer::timeout, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            for (QMdiArea *area : top->findChildren<QMdiArea *>()) {
                for (QMdiSubWindow *ramme : area->subWindowList()) {
                    if (QWidget *modul = ramme->widget())
                        modul->findChildren<QWidget *>();
                }
            }
        }
        if (FVentevisning->FVenter)
            ++gennemgangeUnderVent;
    });
    vandrer.start();

    const struct
    {
        Qt::Key Tast;
        const char *Klasse;
    } cases[] = {{Qt::Key_K, "TfrmKasseregistrering"}, {Qt::Key_Y, "TfrmKasseregistreringControl"}};
    // "Control" is started on its proposal.
    FVentedeDialoger.append(QStringLiteral("TfrmControlSetup"));
    TModalDialogVenter<TfrmControlSetup> setup;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Klasse);
        if (c.Tast == Qt::Key_Y)
            setup.Ved([](TfrmControlSetup *Setup) { QTest::mouseClick(Setup->btnStart, Qt::LeftButton); });
        Menu({Qt::Key_R, c.Tast});
        if (HasFatalFailure())
            return;
        QPointer<QWidget> modul;
        ASSERT_TRUE(VentPaa(
            [&] {
                modul = FHovedvindue->AktueltModul();
                return modul && QLatin1String(modul->metaObject()->className()) == QLatin1String(c.Klasse);
            },
            kVentMs));
        ASSERT_TRUE(
            VentPaa([this] { return FHovedvindue->findChild<QAction *>(QStringLiteral("mniOpgavevalg"))->isEnabled(); },
                kVentMs));
        const int gemninger = Gemninger();
        const int gennemgange = gennemgangeUnderVent;

        Menu({Qt::Key_V});
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(VentPaa([&] { return Opgavevalg() && !modul; }, kVentMs));
        EXPECT_EQ(Gemninger(), gemninger + 1);
        EXPECT_GT(gennemgangeUnderVent, gennemgange) << "the windows were walked while a call waited";
    }
    EXPECT_EQ(Count("SELECT count(*) FROM forvalgslinie WHERE system_nummer = 5001"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl"), 0);
}

} // namespace FKasseregistreringControlTest
} // namespace StandinTest
