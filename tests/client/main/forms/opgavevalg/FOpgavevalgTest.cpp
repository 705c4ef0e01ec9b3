// The task selection's rules that need no server: the period check and the dates of last year, the
// confirmation of warnings, the user categories and what each sees, the keys the window takes, and a
// save the server refuses (through a transport that answers by operation).

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "client/main/forms/FMainFormTestFixture.h"
#include "common/VentPaa.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27GroupBox.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"
#include "interfaces/runtime/JsonReader.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/bestillingsmodul/forms/BestillingsmodulModule.h"
#include "modules/fakturering/forms/FaktureringModule.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/forms/BilledNavigation.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"
#include "modules/main/forms/opgavevalg/frameOpgaver.h"
#include "modules/opgoerelse/businessclasses/OpgavevalgStateCO.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"

namespace FOpgavevalgTest {

using namespace FMainFormTestFixture;
using FMainFormTestFixture::FMainFormTest;

// Answers each operation from a table (else "{}"), or from its arguments through a handler; an operation
// with a refusal code raises it.
class TOperationExchange : public TJson_Controller
{
public:
    using THandler = std::function<std::string(const boost::json::array &Args)>;

    std::map<std::string, std::string> Answers;
    std::map<std::string, THandler> Handlers;
    std::map<std::string, int> Refusals;
    std::vector<std::string> Operations;
    // Told of each operation before it is answered, where the transport's wait would run.
    std::function<void(const std::string &Operation)> WhileWaiting;

protected:
    Wire::TJsonDocument DoSend(const QString &RequestText) override
    {
        const std::string text = RequestText.toStdString();
        const boost::json::object request = boost::json::parse(text).as_object();
        const std::string method(request.at("methodName").as_string());
        if (WhileWaiting)
            WhileWaiting(method);
        if (const auto handler = Handlers.find(method); handler != Handlers.end()) {
            Operations.push_back(method);
            boost::system::error_code error;
            return Wire::ParseJson(handler->second(request.at("args").as_array()), error);
        }
        std::string answer = "{}";
        for (const auto &[operation, code] : Refusals)
            if (text.find('"' + operation + '"') != std::string::npos) {
                Operations.push_back(operation);
                throw EInvalidStateException(TOpgavevalgStateCO::ServerName, QString(), QString(), code,
                    QStringLiteral("Afvist"), {}, generel::ErrorType(0));
            }
        for (const auto &[operation, value] : Answers)
            if (text.find('"' + operation + '"') != std::string::npos) {
                Operations.push_back(operation);
                answer = value;
            }
        boost::system::error_code error;
        return Wire::ParseJson(answer, error);
    }
};

class FOpgavevalgTest : public FMainFormTest
{
protected:
    // The main window's suite registers its test modules' access; this suite needs none.
    static void SetUpTestSuite() { }

    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterOpgoerelseModule();
        RegisterFaktureringModule();
        // The tax authority's control information is ordered through the ordering module.
        RegisterBestillingsmodulModule();
        // Task selection opens by name for this suite's cases only: the main window's own cases start without it.
        FOpgavevalgNavn.Erstat(QStringLiteral("TfrmOpgavevalg"), FormClass<TfrmOpgavevalg>());
        RegistrerOpgavevalg();
        FMainFormTest::SetUp();
        TJson_Controller::SetCurrent(&FExchange);
        FExchange.Answers["erPersonoplAflusningOK"] = R"({"returnValue":true})";
        FExchange.Answers["erStamdataAendret"]
            = R"({"returnValue":{"moms":false,"skat":false,"drift":false,"likviditet":false}})";
        FExchange.Answers["listOpfriskBerortEksterneData"] = R"({"returnValue":[0,[]]})";
        // The statement menu of a task without pictures.
        FExchange.Answers["hentBruttoraekkefolgeForAktuelleOpgave"] = R"({"returnValue":[0,[]]})";
        // The stored choice of the property, and the same answer for a save.
        auto valg = std::make_shared<opgoerelse::TOpgavevalgState>();
        valg->setId(QStringLiteral("o1"));
        valg->setSystemNummer(10002);
        valg->setOpgave(2);
        valg->setMomsFindes(true);
        const std::string svar
            = R"({"returnValue":)" + statecotests::Json(valg) + R"(,"returnOutparameters":[[0,[]]]})";
        FExchange.Answers["hentOpgave"] = svar;
        valg->setMomsIBrug(true);
        FExchange.Answers["gemOpgave"]
            = R"({"returnValue":)" + statecotests::Json(valg) + R"(,"returnOutparameters":[[0,[]]]})";
        // The error texts of the panel's lines.
        FExchange.Answers["listFejltekster"] = R"({"returnValue":[0,[]]})";
        FExchange.Answers["findesStatusSeddel"] = R"({"returnValue":false,"returnOutparameters":[[0,[]]]})";
        // No logo anywhere.
        FExchange.Answers["readStringConfig"] = R"({"returnValue":""})";
        FExchange.Answers["hentLogoer"] = R"({"returnValue":[0,[]]})";
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &) {
            if (FSvar.empty())
                return KOVMessageBox::IDYES;
            const int svar = FSvar.front();
            FSvar.pop_front();
            return svar;
        });
    }

    void TearDown() override
    {
        FVindue.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetMessageBoxHook(nullptr);
        TJson_Controller::SetCurrent(nullptr);
        // Without the main window the fixture's system object is released here.
        if (!FForm) {
            SetSystemKlasse(nullptr);
            FSystem->Free();
        }
        FMainFormTest::TearDown();
    }

    // The window of a user of type Brugertype, shown, its deferred requests run.
    TfrmOpgavevalg *Vindue(int Brugertype)
    {
        FSystem->SetaktuelBrugertype(Brugertype);
        FVindue = std::make_unique<TfrmOpgavevalg>();
        FVindue->show();
        QApplication::setActiveWindow(FVindue.get());
        KoerUdskudte();
        TKOVIdle::Instance()->Idle();
        return FVindue.get();
    }

    // The stored choice of a reconciled property whose statement task covers VAT and tax.
    static std::shared_ptr<opgoerelse::TOpgavevalgState> AfstemtMomsOgSkat()
    {
        auto valg = std::make_shared<opgoerelse::TOpgavevalgState>();
        valg->setId(QStringLiteral("o1"));
        valg->setSystemNummer(10002);
        valg->setOpgave(2);
        valg->setDatoSidsteAfstemning(20240101);
        valg->setMomsIBrug(true);
        valg->setSkatIBrug(true);
        return valg;
    }

    void SaetGemtValg(const std::shared_ptr<opgoerelse::TOpgavevalgState> &Valg)
    {
        FExchange.Answers["hentOpgave"]
            = R"({"returnValue":)" + statecotests::Json(Valg) + R"(,"returnOutparameters":[[0,[]]]})";
    }

    static void SaetDatoer(TfrmOpgavevalg *Form, const QStringList &Datoer)
    {
        const QList<TQ27DateEdit *> edits
            = {Form->edFradato, Form->edTilDato, Form->edSidsteFraDato, Form->edSidsteTilDato};
        for (int i = 0; i < edits.size(); ++i)
            edits[i]->setText(Datoer.value(i));
    }

    static bool Tast(TfrmOpgavevalg *Form, int Key, Qt::KeyboardModifiers Modifiers)
    {
        QKeyEvent event(QEvent::KeyPress, Key, Modifiers);
        return Form->FormKeyDown(Form->edEjendom, &event);
    }

    TOperationExchange FExchange;
    std::unique_ptr<TfrmOpgavevalg> FVindue;
    std::deque<int> FSvar;
    TStedfortraedere FOpgavevalgNavn;
};

TEST_F(FOpgavevalgTest, ThePeriodCheckNamesTheFirstFault)
{
    TfrmOpgavevalg *form = Vindue(1);
    struct TCase
    {
        QStringList Datoer;
        bool UdenPeriode;
        int Kode;
    };
    const TCase cases[] = {
        {{"01-01-24", "31-12-24", "01-01-23", "31-12-23"}, false, 0},
        {{"01-01-24", "31-12-24", "01-01-23", "31-12-25"}, false, 1501104},
        {{"01-01-24", "31-12-24", "01-01-23", ""}, false, 1501054},
        {{"31-12-24", "01-01-24", "01-01-23", "31-12-23"}, false, 1501054},
        {{"01-01-24", "31-12-24", "31-12-23", "01-01-23"}, false, 1501054},
        {{"", "31-12-24", "01-01-23", "31-12-23"}, false, 1501054},
        // The main window's new-property command lets the window go without a period.
        {{"", "", "", ""}, true, 0},
        {{"01-01-24", "", "", ""}, true, 1501054},
        // A text that is no date counts as none here.
        {{"31-02-24", "31-12-24", "01-01-23", "31-12-23"}, false, 1501054},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Datoer.join(QLatin1Char(' ')).toStdString());
        form->SetTilladManglendePeriode(c.UdenPeriode);
        SaetDatoer(form, c.Datoer);
        EXPECT_EQ(form->KontrollerPeriode(), c.Kode);
    }
}

TEST_F(FOpgavevalgTest, LeavingFraOrTilSetsLastYearsDateOneCalendarYearEarlier)
{
    TfrmOpgavevalg *form = Vindue(1);
    struct TCase
    {
        bool Fra;
        const char *Tekst;
        const char *SidsteAar;
    };
    const TCase cases[] = {
        {true, "01-07-24", "01-07-23"},
        {true, "29-02-24", "28-02-23"},
        {false, "31-12-24", "31-12-23"},
        // Leaving an empty "Til" leaves last year's as it was.
        {false, "", "15-05-20"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Tekst);
        TQ27DateEdit *edit = c.Fra ? form->edFradato : form->edTilDato;
        TQ27DateEdit *sidste = c.Fra ? form->edSidsteFraDato : form->edSidsteTilDato;
        sidste->setText(QStringLiteral("15-05-20"));
        edit->setFocus();
        ASSERT_TRUE(edit->hasFocus());
        edit->setText(QString::fromLatin1(c.Tekst));
        form->edEjendom->setFocus();
        EXPECT_EQ(sidste->text(), QString::fromLatin1(c.SidsteAar));
    }
    EXPECT_EQ(FSystem->opgaveValgTildato(), 0);
    EXPECT_EQ(FSystem->opgaveValgSidsteFradato(), 20230228);
}

TEST_F(FOpgavevalgTest, BekraeftAdvarslerWeighsTheAcceptedWarnings)
{
    struct TCase
    {
        std::vector<int> Koder;
        std::deque<int> Svar;
        int Vaerdi;
    };
    const TCase cases[] = {
        {{}, {}, 0},
        {{1701003, 1701006}, {6, 6}, 6},
        {{1701004}, {6}, 1},
        {{1701003, 1701006, 1501999}, {6, 6, 6}, 1},
        {{1501999, 1701003}, {6, 6}, 5},
        {{1701003, 1701006}, {6, 7}, 0},
        {{1701003}, {2}, 0},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Vaerdi);
        TMultiError advarsler;
        for (const int kode : c.Koder)
            advarsler.AddError(TKOVError::CreateCode(QString(), kode, QStringLiteral("Fortsæt?")));
        FSvar = c.Svar;
        EXPECT_EQ(BekraeftAdvarsler(&advarsler), c.Vaerdi);
        EXPECT_TRUE(FSvar.empty());
    }
}

TEST_F(FOpgavevalgTest, TheUserCategoryFollowsTypeAndPropertyNumber)
{
    TfrmOpgavevalg *form = Vindue(10);
    struct TCase
    {
        int Type;
        const char *Nummer;
        int Kategori;
    };
    const TCase cases[] = {
        {10, "", 1},
        {10, "7", 2},
        {12, "", 3},
        {12, "7", 4},
        {20, "", 5},
        {21, "7", 6},
        {30, "7", 7},
        {31, "", 8},
        {40, "", 8},
        {41, "", 9},
        {50, "", 9},
        {51, "", 10},
        {60, "", 10},
        {61, "", 11},
        {80, "", 11},
        {81, "", 12},
        {98, "", 12},
        {99, "", 0},
        {1, "7", 0},
        {400, "", 0},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Type);
        FSystem->SetaktuelBrugertype(c.Type);
        form->edEjendom->setText(QString::fromLatin1(c.Nummer));
        EXPECT_EQ(form->BrugerKategori(), c.Kategori);
    }
}

TEST_F(FOpgavevalgTest, WithoutAPropertyEachUserTypeSeesItsOwnWindow)
{
    struct TCase
    {
        int Type;
        int Fejl; // the error shown at creation; 0 for none
        bool Paneler;
        bool Stamdata;
        bool Notater;
        bool Perioder;
    };
    const TCase cases[] = {
        // A consultant without a property: no task to choose, only the property field.
        {10, 0, false, false, true, false},
        // The system administrator works as a consultant of every district.
        {1, 0, false, true, true, true},
        {20, 1501222, false, true, true, false},
        // A specialist consultant must name a property first.
        {400, 1501090, false, true, true, false},
        // Category 12 has no notes at all.
        {81, 0, false, false, false, false},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Type);
        TfrmOpgavevalg *form = Vindue(c.Type);
        EXPECT_EQ(form->fmErrorPanel->HarFejlkode(c.Fejl), c.Fejl != 0);
        bool panel = false;
        for (int nummer : TfmOpgaver::PanelNumre())
            panel = panel || form->fmOpgaver->Panel(nummer)->isEnabled();
        EXPECT_EQ(panel, c.Paneler);
        EXPECT_EQ(form->gbStamdata->isVisibleTo(form), c.Stamdata);
        EXPECT_EQ(form->mniNotater->isVisible(), c.Notater);
        EXPECT_EQ(form->lbNotater->isVisibleTo(form), c.Notater);
        EXPECT_EQ(form->edFradato->isEnabled() && form->panPerioder->isVisibleTo(form), c.Perioder);
        // Without a property every module menu but the property menu's is open: nothing is being edited.
        EXPECT_EQ(form->MenuMaske(), 0xBFFF);
    }
}

TEST_F(FOpgavevalgTest, TheWindowTakesAltSOnlyWithStartAndCtrlPageKeysOnlyForALongErrorList)
{
    TfrmOpgavevalg *form = Vindue(1);
    ASSERT_FALSE(form->btnStart->isEnabled());
    EXPECT_FALSE(Tast(form, Qt::Key_S, Qt::AltModifier));
    // Alt+A and Alt+D are the window's own, whatever can take the focus.
    EXPECT_TRUE(Tast(form, Qt::Key_D, Qt::AltModifier));
    EXPECT_TRUE(form->edFradato->hasFocus());

    for (int linjer = 1; linjer <= 4; ++linjer) {
        SCOPED_TRACE(linjer);
        // Errors of their own: the panel shows an error once.
        const std::unique_ptr<TKOVError> fejl(
            TKOVError::CreateCode(QString(), 1501054, QStringLiteral("Linje %1").arg(linjer)));
        form->fmErrorPanel->VisFejl(fejl.get(), TfmErrorPanel::tyFejl, linjer == 1);
        ASSERT_EQ(form->fmErrorPanel->LinjeAntal(), linjer);
        EXPECT_EQ(Tast(form, Qt::Key_PageDown, Qt::ControlModifier), linjer > 3);
        EXPECT_EQ(Tast(form, Qt::Key_PageUp, Qt::ControlModifier), linjer > 3);
    }
    // The shift state is compared exactly.
    EXPECT_FALSE(Tast(form, Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier));
}

TEST_F(FOpgavevalgTest, AMenuItemWhoseScreenIsMissingStaysDisabledAndPelvarNeedsNone)
{
    FSystem->SetFuldAdgang(true);
    TfrmOpgavevalg *form = Vindue(10);
    EXPECT_FALSE(form->mniTilstandeOversigt->isEnabled());
    // The sister product's site opens in the browser.
    EXPECT_TRUE(form->mniPelvar->isEnabled());
}

TEST_F(FOpgavevalgTest, TheWindowSwitchesClientLoggingOnAndHasTheCalculatorAtHand)
{
    ASSERT_FALSE(FSystem->clientLoggingController().Active());
    TfrmOpgavevalg *form = Vindue(10);
    EXPECT_TRUE(FSystem->clientLoggingController().Active());
    EXPECT_TRUE(form->mniRegnemaskine->isEnabled());
}

TEST_F(FOpgavevalgTest, ASaveTheServerRefusesKeepsTheSavedCopyAndShowsWhy)
{
    FStamoplysninger->Navn = QStringLiteral("Østergård");
    FSystem->SetFuldAdgang(true);
    FSystem->OpenMember(4, 10001, false);
    TfrmOpgavevalg *form = Vindue(10);
    IOpgavevalg *valg = form->Valg();
    ASSERT_NE(valg, nullptr);
    ASSERT_FALSE(form->GemtKopi()->momsIBrug());

    FExchange.Refusals["gemOpgave"] = 1501054;
    valg->SetmomsIBrug(true);
    EXPECT_TRUE(form->GemOpgavevalg(true, false));
    EXPECT_EQ(FExchange.Operations.back(), "gemOpgave");
    EXPECT_FALSE(form->GemtKopi()->momsIBrug());
    EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(1501054));

    // Accepted, the choice becomes the saved copy.
    FExchange.Refusals.clear();
    EXPECT_FALSE(form->GemOpgavevalg(true, false));
    EXPECT_TRUE(form->GemtKopi()->momsIBrug());
}

TEST_F(FOpgavevalgTest, ARefusedMasterDataOutcomeIsShownUnlessItIs1501022)
{
    FStamoplysninger->Navn = QStringLiteral("Østergård");
    FSystem->SetFuldAdgang(true);
    FSystem->OpenMember(4, 10001, false);
    for (const auto &[kode, vises] : {std::pair{1501022, false}, {1501123, true}}) {
        SCOPED_TRACE(kode);
        FExchange.Refusals["stamdataAendretUdfald"] = kode;
        TfrmOpgavevalg *form = Vindue(10);
        EXPECT_NE(std::find(FExchange.Operations.begin(), FExchange.Operations.end(), "stamdataAendretUdfald"),
            FExchange.Operations.end());
        EXPECT_EQ(form->fmErrorPanel->HarFejlkode(kode), vises);
    }
}

TEST_F(FOpgavevalgTest, VouchersOnTheWayNeedAPositiveCvrNumber)
{
    TfrmOpgavevalg *form = Vindue(10);
    for (int cvr : {0, -5})
        EXPECT_EQ(form->VisBilagPaaVej(cvr), nullptr);
}

TEST_F(FOpgavevalgTest, ControlInformationIsOrderedOnlyAfterAYes)
{
    FSystem->SetFuldAdgang(true);
    FSystem->OpenMember(4, 10001, false);
    TfrmOpgavevalg *form = Vindue(10);
    FSystem->SetopgaveValgFradato(20240101);
    FSystem->SetopgaveValgTildato(20241231);
    const auto bestilt = [this] {
        return std::count(FExchange.Operations.begin(), FExchange.Operations.end(), "hentKontrolOplysningerFraSkat");
    };
    FExchange.Answers["hentKontrolOplysningerFraSkat"] = R"({"returnOutparameters":[[0,[]]]})";
    struct TCase
    {
        int Svar;
        int Afvisning; // 0: the server accepts
        bool Resultat;
        int Bestillinger;
    };
    const TCase cases[] = {{KOVMessageBox::IDNO, 0, true, 0}, {KOVMessageBox::IDYES, 0, true, 1},
        {KOVMessageBox::IDYES, 1501123, false, 1}};
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Afvisning);
        FExchange.Operations.clear();
        FExchange.Refusals.erase("hentKontrolOplysningerFraSkat");
        if (c.Afvisning)
            FExchange.Refusals["hentKontrolOplysningerFraSkat"] = c.Afvisning;
        FSvar = {c.Svar};
        EXPECT_EQ(form->HentKontroloplysninger(), c.Resultat);
        EXPECT_EQ(bestilt(), c.Bestillinger);
        EXPECT_EQ(form->fmErrorPanel->HarFejlkode(1501123), c.Afvisning != 0);
    }
}

TEST_F(FOpgavevalgTest, TheStatusNoteIsOfferedOncePerPropertyUntilTheCheckIsResumed)
{
    FSystem->SetFuldAdgang(true);
    FSystem->OpenMember(4, 10001, false);
    FExchange.Answers["findesStatusSeddel"]
        = R"({"returnValue":true,"returnOutparameters":[[0,[{"cName":"c","objectID":"","propertyName":"",)"
          R"("errorCode":1501300,"errorText":"Statusseddel","errorTexts":[],"errorOfType":{"value":0}}]]]})";
    // Every dialog that opens is closed at once, and counted.
    int dialoger = 0;
    QTimer lukker;
    QObject::connect(&lukker, &QTimer::timeout, [&dialoger] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            ++dialoger;
            dialog->reject();
        }
    });
    lukker.start(10);
    TfrmOpgavevalg *form = Vindue(10);
    // Loaded with its statement task chosen, the window offered the note at its first idle update.
    EXPECT_EQ(dialoger, 1);
    form->TjekStatusseddel();
    EXPECT_EQ(dialoger, 1);
    form->GenoptagStatusseddelTjek();
    // While the check waits for the next idle update a direct request does nothing.
    form->TjekStatusseddel();
    EXPECT_EQ(dialoger, 1);
    // The next idle update with the focus in the window offers it again.
    QApplication::setActiveWindow(form);
    form->edEjendom->setFocus();
    TKOVIdle::Instance()->Idle();
    EXPECT_EQ(dialoger, 2);
}

// The focus comes back to a task's panel as its window is activated, from inside Qt's delivery of the
// activation. A call waiting there would run the event loop inside that delivery, and a window freed meanwhile
// would be met freed once it went on: the window's choice goes to the server once the activation is over.
TEST_F(FOpgavevalgTest, APanelTheWindowsActivationFocusesCallsTheServerAfterTheActivation)
{
    SaetGemtValg(AfstemtMomsOgSkat());
    FSystem->SetFuldAdgang(true);
    FSystem->OpenMember(4, 10001, false);
    TfrmOpgavevalg *form = Vindue(1);
    QWidget *panel = form->fmOpgaver->Panel(form->ValgtPanel());
    ASSERT_TRUE(panel && panel->isEnabled());
    panel->setFocus();
    ASSERT_TRUE(VentPaa([form] { return !form->reqGemPanelvalg->HasWaitingRequest(); }, 5000));
    QWidget anden;
    anden.show();
    QApplication::setActiveWindow(&anden);
    ASSERT_EQ(form->focusWidget(), panel);

    bool iAktiveringen = false;
    std::vector<std::string> underAktiveringen;
    FExchange.WhileWaiting = [&](const std::string &Operation) {
        if (!iAktiveringen)
            return;
        underAktiveringen.push_back(Operation);
        // The wait's event loop, in which the window goes.
        QEventLoop vent;
        QTimer::singleShot(0, &vent, [&] {
            FVindue.reset();
            vent.quit();
        });
        vent.exec();
    };
    const std::size_t foer = FExchange.Operations.size();
    iAktiveringen = true;
    QApplication::setActiveWindow(form);
    iAktiveringen = false;
    EXPECT_TRUE(underAktiveringen.empty()) << underAktiveringen.front();
    ASSERT_TRUE(FVindue);
    EXPECT_EQ(QApplication::focusWidget(), panel);
    EXPECT_TRUE(VentPaa([&] { return FExchange.Operations.size() > foer; }, 5000));
    FExchange.WhileWaiting = nullptr;
}

// The window's own errors are shown with their texts from the server's table: the composition check
// through the error display (the window's panel), a property that may not be opened in a message box.
TEST_F(FOpgavevalgTest, ItsOwnErrorCodesAreShownWithTheirTexts)
{
    const std::map<int, std::map<int, std::string>> tekster = {{201, {{38, "Ejendommen er spærret"}}},
        {501, {{11, "Likviditet kan ikke vælges sammen med drift eller skat"}, {12, "Vælg mindst én opgørelse"}}}};
    FExchange.Handlers["listFejltekster"] = [&tekster](const boost::json::array &Args) {
        std::string liste;
        const auto omraade = tekster.find(int(Args.at(0).to_number<std::int64_t>()));
        for (const auto &[nummer, tekst] : omraade == tekster.end() ? std::map<int, std::string>{} : omraade->second) {
            const std::string id = std::to_string(omraade->first * 1000 + nummer);
            liste += std::string(liste.empty() ? "" : ",") + R"({"id":"L)" + id + R"(","fejlNummer":)"
                + std::to_string(nummer) + R"(,"tekst":")" + tekst + R"(","linieNummer":1})";
        }
        return R"({"returnValue":[0,[)" + liste + "]]}";
    };
    std::vector<TKOVMessageBoxRequest> bokse;
    SetMessageBoxHook([&bokse](const TKOVMessageBoxRequest &Request) {
        bokse.push_back(Request);
        return KOVMessageBox::IDOK;
    });
    // A new task may be made, with every area at hand.
    auto valg = AfstemtMomsOgSkat();
    valg->setMomsFindes(true);
    valg->setSkatFindes(true);
    valg->setDriftFindes(true);
    valg->setLikvFindes(true);
    SaetGemtValg(valg);
    FSystem->SetFuldAdgang(true);
    FSystem->OpenMember(4, 10001, false);

    struct TCase
    {
        const char *Navn;
        std::function<void(TfrmOpgavevalg *)> Handling;
        int Kode;
        QString Tekst;
        bool Boks;
    };
    // A new task with a valid period, whose area boxes the user clicks before saving with Ctrl+M.
    // The boxes are copied: the handling outlives the braced list it is given.
    const auto gem = [this](std::vector<TQ27ObjectCheckBox * TfrmOpgavevalg::*> Klik) {
        return [this, Klik = std::move(Klik)](TfrmOpgavevalg *Form) {
            ASSERT_TRUE(Form->mniNy->isEnabled());
            Form->mniNy->trigger();
            SaetDatoer(Form,
                {QStringLiteral("01-01-26"), QStringLiteral("31-12-26"), QStringLiteral("01-01-25"),
                    QStringLiteral("31-12-25")});
            for (auto boks : Klik) {
                (Form->*boks)->click();
                TKOVIdle::Instance()->Idle();
            }
            ASSERT_TRUE(Form->mniGem->isEnabled());
            Form->mniGem->trigger();
        };
    };
    const TCase cases[] = {
        {"likviditet med drift", gem({&TfrmOpgavevalg::cbLikvIBrug, &TfrmOpgavevalg::cbDriftIBrug}), 1501011,
            QString::fromUtf8("Likviditet kan ikke vælges sammen med drift eller skat"), false},
        // A new task starts with no area in use; Enter in an area box asks for its period, which checks the
        // composition first.
        {"ingen opgørelse",
            [this](TfrmOpgavevalg *Form) {
                ASSERT_TRUE(Form->mniNy->isEnabled());
                Form->mniNy->trigger();
                QTest::keyClick(Form->cbMomsIBrug, Qt::Key_Return);
                KoerUdskudte();
            },
            1501012, QString::fromUtf8("Vælg mindst én opgørelse"), false},
        {"spærret ejendom",
            [this](TfrmOpgavevalg *Form) {
                FExchange.Answers["checkEjendom"] = R"({"returnValue":5})";
                Form->AabnEjendomsnummer(10002);
                KoerUdskudte();
            },
            1201038, QString::fromUtf8("Ejendommen er spærret"), true},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Navn);
        bokse.clear();
        TfrmOpgavevalg *form = Vindue(1);
        c.Handling(form);
        if (c.Boks) {
            ASSERT_EQ(bokse.size(), 1u);
            EXPECT_EQ(bokse[0].Text, c.Tekst);
            EXPECT_EQ(bokse[0].Caption, QStringLiteral("Fejl"));
        } else {
            EXPECT_TRUE(bokse.empty());
            ASSERT_TRUE(form->fmErrorPanel->HarFejlkode(c.Kode));
            EXPECT_EQ(form->fmErrorPanel->LinjeTekst(0), c.Tekst);
        }
    }
}

// A disabled task panel looks disabled whether or not the highlight has been reset since; an enabled one
// shows the window's text colour, or the highlight's.
TEST_F(FOpgavevalgTest, ADisabledTaskPanelAlwaysLooksDisabled)
{
    const QColor graa = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    const QColor sort = QApplication::palette().color(QPalette::Active, QPalette::WindowText);
    const QColor markeret(0x08, 0x28, 0x6B);
    struct TCase
    {
        int Type;
        bool Ejendom;
    };
    // A farmer's panels without his property, and the administrator's with one.
    for (const TCase c : {TCase{30, false}, TCase{1, true}}) {
        SCOPED_TRACE(c.Type);
        if (c.Ejendom) {
            FSystem->SetFuldAdgang(true);
            FSystem->OpenMember(4, 10001, false);
        }
        TfrmOpgavevalg *form = Vindue(c.Type);
        int slukkede = 0;
        const auto tjek = [&](const char *Hvornaar, int Markeret) {
            SCOPED_TRACE(Hvornaar);
            for (int nummer : TfmOpgaver::PanelNumre()) {
                const QLabel *label = form->fmOpgaver->Label(nummer);
                const QColor vist = label->palette().color(
                    label->isEnabled() ? QPalette::Active : QPalette::Disabled, label->foregroundRole());
                EXPECT_EQ(vist, label->isEnabled() ? (nummer == Markeret ? markeret : sort) : graa) << nummer;
                slukkede += label->isEnabled() ? 0 : 1;
            }
        };
        tjek("as opened", form->MarkeretPanel());
        // A highlight on every panel in turn, each clearing the others.
        for (int nummer : TfmOpgaver::PanelNumre()) {
            form->MarkerPanel(nummer);
            tjek("highlighted", nummer);
        }
        form->MarkerPanel(0);
        tjek("cleared", 0);
        EXPECT_GT(slukkede, 0);
    }
}

TEST_F(FOpgavevalgTest, EditingATaskNeedsExactlyOneArea)
{
    SaetGemtValg(AfstemtMomsOgSkat());
    FSystem->SetFuldAdgang(true);
    FSystem->OpenMember(4, 10001, false);
    // The system administrator may change every district's properties.
    TfrmOpgavevalg *form = Vindue(1);
    ASSERT_EQ(form->ValgtPanel(), 6);
    ASSERT_TRUE(form->mniRet->isEnabled());
    form->mniRet->trigger();
    EXPECT_EQ(form->Tilstand(), TfrmOpgavevalg::tiVis);
    EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(1501077));

    // With VAT alone the edit starts: last year's period opens, this year's and the composition close.
    form->cbSkatIBrug->setChecked(false);
    form->mniRet->trigger();
    EXPECT_EQ(form->Tilstand(), TfrmOpgavevalg::tiRet);
    EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(1501050));
    EXPECT_FALSE(form->edFradato->isEnabled());
    EXPECT_TRUE(form->edSidsteFraDato->isEnabled());
    EXPECT_FALSE(form->cbMomsIBrug->isEnabled());
    EXPECT_TRUE(form->gbMoms->isEnabled());
    EXPECT_FALSE(form->btnStart->isEnabled());
    // While a task is being edited the main window's module menus are off.
    TKOVIdle::Instance()->Idle();
    EXPECT_TRUE(form->mniGem->isEnabled());
    EXPECT_EQ(form->MenuMaske(), 0);
}

// A picture as the server keeps a logo.
QByteArray LogoBytes()
{
    QImage billede(4, 4, QImage::Format_RGB32);
    billede.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    billede.save(&buffer, "BMP");
    return bytes;
}

TEST_F(FOpgavevalgTest, TheLogoGivesWayToTheDistrictsAndThenTheCountrysLogoZero)
{
    using TNoegle = std::vector<int>; // district, system number, logo number
    std::string vaerdi;
    std::set<TNoegle> billeder;
    std::vector<TNoegle> kald;
    FExchange.Handlers["readStringConfig"]
        = [&vaerdi](const boost::json::array &) { return R"({"returnValue":")" + vaerdi + R"("})"; };
    FExchange.Handlers["hentLogoer"] = [&](const boost::json::array &Args) {
        const TNoegle noegle
            = {int(Args.at(0).to_number<int>()), int(Args.at(1).to_number<int>()), int(Args.at(2).to_number<int>())};
        kald.push_back(noegle);
        // Each place asked for exists; only some hold a picture.
        auto logo = std::make_shared<fakturering::TLogoState>();
        logo->setId(QStringLiteral("logo-%1-%2-%3").arg(noegle[0]).arg(noegle[1]).arg(noegle[2]));
        logo->setKredsNummer(noegle[0]);
        logo->setSystemNummer(noegle[1]);
        logo->setNr(noegle[2]);
        if (billeder.count(noegle))
            logo->setLogo(LogoBytes());
        return R"({"returnValue":[0,[)" + statecotests::Json(logo) + "]]}";
    };
    FSystem->SetFuldAdgang(true);
    FSystem->OpenMember(4, 10001, false);
    FSystem->SetAktuelKredsnr(4);
    const int ejendom = FSystem->aktueltMedlem()->systemNummer();
    const int kreds = FSystem->aktuelKredsnr();
    struct TCase
    {
        const char *Vaerdi;
        std::set<TNoegle> Billeder;
        std::vector<TNoegle> Kald;
        bool Vist;
    };
    const TCase cases[] = {
        {"E12", {{kreds, ejendom, 12}}, {{kreds, ejendom, 12}}, true},
        {"E12", {{kreds, 0, 0}}, {{kreds, ejendom, 12}, {kreds, 0, 0}}, true},
        {"E12", {{0, 0, 0}}, {{kreds, ejendom, 12}, {kreds, 0, 0}, {0, 0, 0}}, true},
        {"E12", {}, {{kreds, ejendom, 12}, {kreds, 0, 0}, {0, 0, 0}}, false},
        // One character: the district's logo 0.
        {"K", {{kreds, 0, 0}}, {{kreds, 0, 0}}, true},
        {"", {{0, 0, 0}}, {{kreds, 0, 0}, {0, 0, 0}}, true},
        {"K07", {}, {{kreds, 0, 7}, {0, 0, 0}}, false},
        // Any other letter is the country's, which has nothing to give way to.
        {"L03", {{0, 0, 0}}, {{0, 0, 3}}, false},
        {"X3", {{0, 0, 3}}, {{0, 0, 3}}, true},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(std::string(c.Vaerdi) + " " + std::to_string(c.Billeder.size()));
        vaerdi = c.Vaerdi;
        billeder.clear();
        TfrmOpgavevalg *form = Vindue(10);
        ASSERT_FALSE(form->LogoIndlaest());
        billeder = c.Billeder;
        kald.clear();
        form->VisLogo();
        EXPECT_EQ(kald, c.Kald);
        EXPECT_EQ(form->LogoIndlaest(), c.Vist);
        EXPECT_EQ(!form->logo->pixmap().isNull(), c.Vist);
        // Once loaded, the picture comes from the window.
        kald.clear();
        form->VisLogo();
        EXPECT_EQ(kald.empty(), c.Vist);
    }
    FVindue.reset();
    FExchange.Handlers.clear();
}

TEST_F(FOpgavevalgTest, TheSidePageIsLoadedAgainOnlyForAnotherProperty)
{
    FExchange.Answers["getFrontpageSidepanelURL"] = R"({"returnValue":"http://127.0.0.1/sidepanel/forside"})";
    const auto antal = [this](const char *Operation) {
        return std::count(FExchange.Operations.begin(), FExchange.Operations.end(), Operation);
    };
    const auto sider = [&antal] { return antal("getFrontpageSidepanelURL"); };
    FSystem->SetFuldAdgang(true);
    FSystem->OpenMember(4, 10001, false);
    // The system administrator may open every district's properties.
    TfrmOpgavevalg *form = Vindue(1);
    // The task timer over a panel that is no statement task shows the property's page.
    const auto timer = [form] {
        form->MarkerPanel(0);
        form->timerOpgaveTimer();
    };
    const auto aabn = [form](int Nummer) {
        form->edEjendom->clear();
        form->AabnEjendomsnummer(Nummer);
        KoerUdskudte();
    };
    timer();
    EXPECT_EQ(form->SidepanelSystemNummer(), FSystem->aktueltMedlem()->systemNummer());
    EXPECT_TRUE(form->panMiddleBrowser->isVisibleTo(form));
    EXPECT_EQ(form->SidepanelURL(), QUrl(QStringLiteral("http://127.0.0.1/sidepanel/forside")));
    const auto foer = sider();
    // The same property is opened again (its task choice is read anew), but its page stays.
    const auto hentet = antal("hentOpgave");
    aabn(10001);
    ASSERT_GT(antal("hentOpgave"), hentet);
    timer();
    EXPECT_EQ(sider(), foer);
    aabn(10002);
    ASSERT_EQ(FSystem->aktueltMedlem()->ejendomsNummer(), 10002);
    timer();
    EXPECT_EQ(sider(), foer + 1);
    EXPECT_EQ(form->SidepanelSystemNummer(), FSystem->aktueltMedlem()->systemNummer());

    // A farmer never sees it.
    FSystem->SetaktuelBrugertype(30);
    timer();
    EXPECT_FALSE(form->panMiddleBrowser->isVisibleTo(form));
    EXPECT_EQ(form->SidepanelSystemNummer(), -1);
}

TEST_F(FOpgavevalgTest, OnlyTheSupportAndHelpPopUpsKeepTheirKeys)
{
    TfrmOpgavevalg *form = Vindue(10);
    ASSERT_TRUE(form->VideresendTaster());
    struct TCase
    {
        const char *Adresse;
        bool Videresend;
    };
    const TCase cases[] = {
        {"https://q27.example/supporthenvendelse/ny", false},
        {"http://q27.example/supporthenvendelse/ny", true},
        {"https://q27.example/supporthenvendelse", true},
        {"https://hjaelp.q27.dk/", false},
        // The help site's other pages are whole addresses of their own.
        {"https://hjaelp.q27.dk/emne/moms", true},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Adresse);
        form->SidepanelPopupAabnet(QUrl(QString::fromLatin1(c.Adresse)));
        EXPECT_EQ(form->VideresendTaster(), c.Videresend);
        // Closing any pop-up gives the keys back.
        form->SidepanelPopupLukket();
        EXPECT_TRUE(form->VideresendTaster());
    }
}

TEST_F(FOpgavevalgTest, TheStatementMenuIsRebuiltFromThePictureOrderOfAnOpenedPropertyButNotForASpecialist)
{
    const TOpbygOpgoerelsesMenu::TFunktion gemt = Tjeneste<TOpbygOpgoerelsesMenu>();
    const auto gendan = qScopeGuard([&gemt] { RegistrerTjeneste<TOpbygOpgoerelsesMenu>(gemt); });
    std::vector<QStringList> menuer;
    RegistrerTjeneste<TOpbygOpgoerelsesMenu>([&menuer](const QStringList &Koder) { menuer.push_back(Koder); });
    FExchange.Answers["hentBruttoraekkefolgeForAktuelleOpgave"] = R"({"returnValue":[0,["FI","KK"]]})";
    FSystem->SetFuldAdgang(true);
    FSystem->OpenMember(4, 10001, false);
    TfrmOpgavevalg *form = Vindue(10);
    form->edEjendom->clear();
    form->AabnEjendomsnummer(10002);
    KoerUdskudte();
    ASSERT_FALSE(menuer.empty());
    EXPECT_EQ(menuer.back(), QStringList({QStringLiteral("FI"), QStringLiteral("KK")}));

    // A specialist consultant's window builds no statement menu.
    menuer.clear();
    FSystem->SetaktuelBrugertype(420);
    form->edEjendom->clear();
    form->AabnEjendomsnummer(10001);
    KoerUdskudte();
    ASSERT_EQ(FSystem->aktueltMedlem()->ejendomsNummer(), 10001);
    EXPECT_TRUE(menuer.empty());
}

// Stands in for the statement screens: records the codes of the pictures shown.
class TBilledOptager
{
public:
    TBilledOptager()
    {
        RegistrerTjeneste<TVisBilledform>([this](const QString &Kode, TfmErrorPanel *) { Koder.append(Kode); });
    }
    ~TBilledOptager() { RegistrerTjeneste<TVisBilledform>({}); }
    TBilledOptager(const TBilledOptager &) = delete;
    TBilledOptager &operator=(const TBilledOptager &) = delete;

    QStringList Koder;
};

// The server's questions of the codes, as a list out parameter.
std::string Spoergsmaal(std::initializer_list<int> Koder)
{
    std::string items;
    for (const int kode : Koder)
        items += std::string(items.empty() ? "" : ",") + R"({"cName":"c","objectID":"","propertyName":"","errorCode":)"
            + std::to_string(kode) + R"(,"errorText":"Fortsæt?","errorTexts":[],"errorOfType":{"value":0}})";
    return "[0,[" + items + "]]";
}

TEST_F(FOpgavevalgTest, StartConfirmsTheServersWarningsWithThePreviousLevelUntilNoneComeBack)
{
    FSystem->SetFuldAdgang(true);
    FSystem->OpenMember(4, 10001, false);
    TfrmOpgavevalg *form = Vindue(10);
    const auto starter
        = [this] { return std::count(FExchange.Operations.begin(), FExchange.Operations.end(), "startOpgorelse"); };
    // Until the statement screens are there, nothing starts.
    RegistrerTjeneste<TVisBilledform>({});
    EXPECT_FALSE(form->mniStartOpgoerelse->isEnabled());
    form->StartOpgoerelse();
    EXPECT_EQ(starter(), 0);

    TBilledOptager billeder;
    FExchange.Answers["maaKontrolOplysningerHentes"] = R"({"returnValue":false})";
    // The first pass asks 1701003 and 1701006, the second 1701004, the third nothing.
    std::vector<int> niveauer;
    FExchange.Handlers["startOpgorelse"] = [&niveauer](const boost::json::array &Args) {
        niveauer.push_back(int(Args.at(2).as_int64()));
        const std::size_t pass = niveauer.size();
        const std::string spoergsmaal = pass == 1 ? Spoergsmaal({1701003, 1701006})
            : pass == 2                           ? Spoergsmaal({1701004})
                                                  : Spoergsmaal({});
        return R"({"returnValue":")" + std::string(pass == 3 ? "B7" : "") + R"(","returnOutparameters":[)" + spoergsmaal
            + "]}";
    };
    const int ja = KOVMessageBox::IDYES;
    const int nej = KOVMessageBox::IDNO;
    const struct
    {
        const char *Navn;
        std::deque<int> Svar;
        std::vector<int> Niveauer;
        QStringList Billeder;
    } cases[] = {
        {"all accepted", {ja, ja, ja}, {0, 6, 1}, {"B7"}},
        {"first refused", {nej}, {0}, {}},
        {"second pass refused", {ja, ja, nej}, {0, 6}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        niveauer.clear();
        billeder.Koder.clear();
        FSvar = c.Svar;
        form->StartOpgoerelse();
        EXPECT_TRUE(FSvar.empty());
        EXPECT_EQ(niveauer, c.Niveauer);
        EXPECT_EQ(billeder.Koder, c.Billeder);
    }
}

TEST_F(FOpgavevalgTest, ALockedVatPeriodWithoutALaterOpenTaskOffersANewTaskOrStartsWithAll)
{
    FSystem->SetFuldAdgang(true);
    auto valg = std::make_shared<opgoerelse::TOpgavevalgState>();
    valg->setId(QStringLiteral("o1"));
    valg->setSystemNummer(10002);
    valg->setOpgave(2);
    valg->setMomsFindes(true);
    valg->setMomsIBrug(true);
    valg->setOpgoerelseFradato(20240101);
    valg->setOpgoerelseTildato(20241231);
    const std::string svar = R"({"returnValue":)" + statecotests::Json(valg) + R"(,"returnOutparameters":[[0,[]]]})";
    FExchange.Answers["hentOpgave"] = svar;
    FExchange.Answers["gemOpgave"] = svar;
    FExchange.Answers["maaKontrolOplysningerHentes"] = R"({"returnValue":false})";
    FExchange.Answers["startOpgorelse"] = R"({"returnValue":"M1","returnOutparameters":[[0,[]]]})";
    // The chosen period's VAT task is locked; the later open task is a tax task, the open VAT task earlier.
    const auto opgave = [](const char *Id, const char *Omraade, int Fra, int Til, const char *Tilstand) {
        auto o = std::make_shared<opgoerelse::TOpgoerelsesopgaveState>();
        o->setId(QString::fromLatin1(Id));
        o->setOpgoerelsesomraade(QString::fromLatin1(Omraade));
        o->setDatoFra(Fra);
        o->setDatoTil(Til);
        o->setTilstandOpgoerelse(QString::fromLatin1(Tilstand));
        return statecotests::Json(o);
    };
    FExchange.Answers["listOpgoerelsesopgaver"] = R"({"returnValue":[0,[)"
        + opgave("t1", "Skat", 20250101, 20251231, "") + "," + opgave("t2", "Moms", 20240101, 20241231, "L") + ","
        + opgave("t3", "Moms", 20230101, 20231231, "") + "]]}";
    FSystem->OpenMember(4, 10001, false);
    // A user with update access at property level.
    TfrmOpgavevalg *form = Vindue(1);
    TBilledOptager billeder;
    QStringList spoergsmaal;
    SetMessageBoxHook([&spoergsmaal, this](const TKOVMessageBoxRequest &Request) {
        spoergsmaal.append(Request.Caption + QLatin1Char(' ') + Request.Text);
        const int svar = FSvar.empty() ? KOVMessageBox::IDYES : FSvar.front();
        if (!FSvar.empty())
            FSvar.pop_front();
        return svar;
    });

    FSvar = {KOVMessageBox::IDNO};
    form->StartMomsOpgave();
    ASSERT_EQ(spoergsmaal.size(), 1);
    EXPECT_TRUE(spoergsmaal[0].startsWith(QStringLiteral("Ny opgave?"))) << spoergsmaal[0].toStdString();
    // The text names the code's number within its area.
    EXPECT_TRUE(spoergsmaal[0].contains(QStringLiteral("244"))) << spoergsmaal[0].toStdString();
    EXPECT_TRUE(form->rbVisAlle->isChecked());
    EXPECT_EQ(billeder.Koder, QStringList{QStringLiteral("M1")});

    // Yes creates a new task instead.
    spoergsmaal.clear();
    billeder.Koder.clear();
    FSvar = {KOVMessageBox::IDYES};
    form->StartMomsOpgave();
    EXPECT_EQ(spoergsmaal.size(), 1);
    EXPECT_EQ(form->Tilstand(), TfrmOpgavevalg::tiNy);
    EXPECT_TRUE(billeder.Koder.isEmpty());
}

TEST_F(FOpgavevalgTest, ANewSupplementaryStatementStartsOnlyWithItsDistributionPicturesConfirmed)
{
    FSystem->SetFuldAdgang(true);
    FSystem->OpenMember(4, 10001, false);
    TfrmOpgavevalg *form = Vindue(10);
    TBilledOptager billeder;
    FExchange.Answers["hentStatusoplysningerForStamdata"] = R"({"returnValue":{"id":"s1","tilstandDrift":"Beregnet"}})";
    FExchange.Answers["startSupplerendeOpgorelse"] = R"({"returnValue":"S1"})";
    // Every dialog that opens is closed unconfirmed, and counted.
    int dialoger = 0;
    QTimer lukker;
    QObject::connect(&lukker, &QTimer::timeout, [&dialoger] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            ++dialoger;
            dialog->reject();
        }
    });
    lukker.start(10);
    const struct
    {
        const char *Navn;
        std::string Tilvalg;
        int Dialoger;
        QStringList Billeder;
    } cases[] = {
        {"new", R"({"returnValue":{"id":""},"returnOutparameters":[false,[0,[]]]})", 1, {}},
        {"saved", R"({"returnValue":{"id":"t9","fordelingDaekningsbidrag":true},"returnOutparameters":[true,[0,[]]]})",
            0, {"S1"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        dialoger = 0;
        billeder.Koder.clear();
        FExchange.Operations.clear();
        FExchange.Answers["hentSupplerendeOpgoerelseTilvalg"] = c.Tilvalg;
        form->StartSupplerendeOpgoerelse();
        EXPECT_EQ(dialoger, c.Dialoger);
        EXPECT_EQ(std::count(FExchange.Operations.begin(), FExchange.Operations.end(), "startSupplerendeOpgorelse"),
            c.Billeder.size());
        EXPECT_EQ(billeder.Koder, c.Billeder);
    }
}

} // namespace FOpgavevalgTest
