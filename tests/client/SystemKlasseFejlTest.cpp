// The system object's error texts against a canned transport (built-in texts, the server's texts per
// area, cached and cleared, the texts of unknown codes, the "%s" places), the service session it
// opens for them while nobody is logged on, where an error is shown, and the help of a form's focused
// control.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QLineEdit>
#include <QList>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "controls/Q27Form.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/FejlTekstStateCO.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"
#include "platform/Q27Config.h"

namespace SystemKlasseFejlTest {

using cannedexchange::List;
using cannedexchange::Value;

// Area 201: number 33 has two lines, 34 one with a place for a parameter.
const std::string kOmraade201 = List(R"({"id":"L1","fejlNummer":33,"tekst":"Kontoen findes ikke","linieNummer":1},)"
                                     R"({"id":"L2","fejlNummer":34,"tekst":"%s mangler","linieNummer":1},)"
                                     R"({"id":"L3","fejlNummer":33,"tekst":"Ret kontonummeret","linieNummer":2})");

// The error belongs to the caller and has an empty title; an empty Text leaves it to GetErrorText
// to find one.
std::unique_ptr<TKOVError> Fejl(int Code, const QString &Text = QString(), const QStringList &Params = {})
{
    std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QString(), Code, Text));
    // Only an error with parameters has its additional text touched; without them it goes to the
    // system object just as CreateCode made it.
    if (!Params.isEmpty())
        error->EnsureAdditionalText() = Params;
    return error;
}

// A product form that takes errors into its panel, unless told not to, and may change their code.
class TFejlForm : public TfrmQ27
{
public:
    // The code is noted before the answer is given, so Vist also counts errors the form declines.
    // True means the form has taken the error and ShowError shows no box; false sends it on to the
    // message box.
    bool visFejlmeddelelse(TKOVError *Error, QWidget *) override
    {
        Vist.append(Error->Code());
        return TagerFejl;
    }
    // Zero in NyKode leaves the error alone; any other value replaces its code, and with it the
    // text that is looked up afterwards.
    void TilpasFejl(TKOVError *Error) override
    {
        if (NyKode)
            Error->SetCode(NyKode);
    }

    bool TagerFejl = true;
    int NyKode = 0;
    QList<int> Vist;
};

// The help contexts ShowHelp was asked for, instead of the help page.
class THjaelpSystem : public TSystemKlasse
{
public:
    // Nothing is opened, so a test can read which contexts were asked for, in order; an empty list
    // means that no help was asked for at all.
    void ShowHelp(int HelpContext) override { Kontekster.push_back(HelpContext); }
    std::vector<int> Kontekster;
};

// Runs the error texts through the real system object and facade, with canned answers below them
// and a hook in place of the message boxes, so that no test waits for a user.
class SystemKlasseFejlTest : public TFacadeTest<TStamoplysningerFacadeCO>
{
protected:
    void RegisterClasses() override { RegisterHovedmodulClasses(); }
    void PrepareSystem() override
    {
        // Logged on is the normal state here: otherwise each fetch would open a service session
        // first, and its extra request would upset the counts. The test of the service account
        // turns it off again.
        FSystem->SetLoggetPaa(true);
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBokse.push_back(Request);
            return KOVMessageBox::IDOK;
        });
    }
    void TearDown() override
    {
        // The hook holds the address of this fixture; left in place, a box shown by a later test
        // would write into an object that is gone.
        SetMessageBoxHook(nullptr);
        TFacadeTest::TearDown();
    }

    // GetErrorText writes its result into the error, from which it is read back. A fetch that
    // fails throws straight through here, which the tests of failures rely on.
    QString Tekst(int Code, const QString &Text = QString(), const QStringList &Params = {})
    {
        auto error = Fejl(Code, Text, Params);
        FSystem->GetErrorText(error.get());
        return error->Text();
    }

    // Counts over all requests the exchange holds, so the expected numbers are running totals
    // within a test, not the calls since the last check.
    int Kald(const std::string &Operation) const
    {
        int count = 0;
        for (std::size_t i = 0; i < FExchange.Requests.size(); ++i)
            count += Member(int(i), "methodName") == Operation;
        return count;
    }

    std::vector<TKOVMessageBoxRequest> FBokse;
};

TEST_F(SystemKlasseFejlTest, CodesOutsideTheServerAreasGetTheirTextsWithoutACall)
{
    const QString opdater = QStringLiteral("Q27-klienten skal opdateres til nyere version. Vil du fortsætte nu, eller "
                                           "først gennemføre dette senere ?\rVed OK opdateres nu - ved Annuller lukkes "
                                           "Q27.");
    // Whether a text given with the error survives depends on the code: 1002 replaces "gammel
    // tekst" but keeps the possibly-saved text, while 1201058 uses its built-in text only when
    // none was given. 1201057 and 1201058 look like numbers 57 and 58 of server area 201, yet are
    // answered without asking the server.
    const struct
    {
        int Code;
        QString Text;
        QString Expected;
    } cases[] = {
        {1001, QString(), QStringLiteral("Det var ikke muligt at kontakte serveren")},
        {1002, QStringLiteral("gammel tekst"),
            QStringLiteral("Forbindelsen til serveren har været afbrudt - prøv igen.")},
        // A lost answer of a change that the server may have kept keeps saying so.
        {1002, TabtSvar::MuligvisGemtTekst(), TabtSvar::MuligvisGemtTekst()},
        {1003, QString(), QStringLiteral("Der opstod en ukendt serverfejl")},
        {1201057, QString(),
            QStringLiteral("Opdaterings-katalog er ikke angivet på din maskine. Kontakt den kredsansvarlige (057)")},
        {1201058, QString(), opdater},
        {1201058, QStringLiteral("egen tekst"), QStringLiteral("egen tekst")},
        {1, QString(), QStringLiteral("Datoen er ugyldig")},
        {1500, QString(), QStringLiteral("Fejlkode 1500 ikke defineret.")},
        {1800, QString(), QStringLiteral("Fejlkode 1800 ikke defineret.")},
        {2500, QString(), QStringLiteral("Fejlkode 2500 ikke defineret på database.")},
        {1000000 + 5, QStringLiteral("given %s"), QStringLiteral("given %s")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Code);
        auto error = Fejl(c.Code, c.Text);
        FSystem->GetErrorText(error.get());
        EXPECT_EQ(error->Text(), c.Expected);
        // Every error was made with an empty title, so this one is filled in along with the text.
        EXPECT_EQ(error->Title(), QStringLiteral("Fejl"));
    }
    EXPECT_TRUE(FExchange.Requests.empty());
}

TEST_F(SystemKlasseFejlTest, AnAreaIsFetchedOnceAndGivesEachNumberItsLines)
{
    // One answer for three lookups: the second and third must be served from what the first one
    // fetched.
    FExchange.Answers = {kOmraade201};
    // The code splits as 1000000 + area * 1000 + number: 1201033 is area 201, number 33. Its two
    // lines, L1 and L3, are joined with a carriage return although L2 of another number stands
    // between them.
    EXPECT_EQ(Tekst(1201033), QStringLiteral("Kontoen findes ikke\rRet kontonummeret"));
    EXPECT_EQ(Tekst(1201034, QString(), {QStringLiteral("Kontonummer")}), QStringLiteral("Kontonummer mangler"));
    // Area 201 is known by now but has no number 999, so the fallback text names both parts and no
    // new request is made.
    EXPECT_EQ(Tekst(1201999), QStringLiteral("Område 201, fejltekst 999 ikke defineret på database."));
    ASSERT_EQ(FExchange.Requests.size(), 1u);
    EXPECT_EQ(Operation(), "listFejltekster");
    EXPECT_EQ(Args(), "[201]");

    // Another area is another call; an area the server has no lines of is cached as well.
    FExchange.Answers = {List("")};
    EXPECT_EQ(Tekst(1402007), QStringLiteral("Område 402, fejltekst 7 ikke defineret på database."));
    // Number 8 of the same empty area must not ask again; if an empty list were not remembered,
    // the count below would be 3.
    EXPECT_EQ(Tekst(1402008), QStringLiteral("Område 402, fejltekst 8 ikke defineret på database."));
    EXPECT_EQ(Kald("listFejltekster"), 2);
    EXPECT_EQ(Args(), "[402]");
}

TEST_F(SystemKlasseFejlTest, PlacesAreFilledInOrderAndPlacesWithoutALineStay)
{
    // In the fourth case the value put in is itself "%s" and must not be filled again: searching
    // from the start each time would give "b/%s" instead of "%s/b". Surplus parameters are
    // dropped, as "c" is in the second case.
    const struct
    {
        QString Text;
        QStringList Params;
        QString Expected;
    } cases[] = {
        {QStringLiteral("%s og %s"), {QStringLiteral("a")}, QStringLiteral("a og %s")},
        {QStringLiteral("%s og %s"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
            QStringLiteral("a og b")},
        {QStringLiteral("ingen steder"), {QStringLiteral("a")}, QStringLiteral("ingen steder")},
        {QStringLiteral("%s/%s"), {QStringLiteral("%s"), QStringLiteral("b")}, QStringLiteral("%s/b")},
        {QStringLiteral("%s"), {}, QStringLiteral("%s")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        auto error = Fejl(1, c.Text, c.Params);
        QString text;
        TSystemKlasse::FillPlaceholders(error.get(), text);
        EXPECT_EQ(text, c.Expected);
    }
}

TEST_F(SystemKlasseFejlTest, AClearedCacheIsFetchedAgain)
{
    FExchange.Answers = {kOmraade201, kOmraade201};
    // Called only to fill the cache; without it the clearing below would have nothing to clear.
    Tekst(1201033);
    FSystem->ClearErrorTextCache();
    EXPECT_EQ(Tekst(1201033), QStringLiteral("Kontoen findes ikke\rRet kontonummeret"));
    EXPECT_EQ(Kald("listFejltekster"), 2);
}

TEST_F(SystemKlasseFejlTest, AFailedFetchReachesTheCallerAndIsTriedAgain)
{
    // A plain Exception, unlike the ESystemException of a lost connection, is not repeated by the
    // system object: the first lookup makes one request and fails.
    Fail([] { throw Exception(QStringLiteral("serveren svarer skævt")); });
    EXPECT_THROW(Tekst(1201033), Exception);
    Fail(nullptr);
    FExchange.Answers = {kOmraade201};
    EXPECT_EQ(Tekst(1201033), QStringLiteral("Kontoen findes ikke\rRet kontonummeret"));
    // One failed and one successful request: the failure left nothing in the cache that could pass
    // for an empty area.
    EXPECT_EQ(Kald("listFejltekster"), 2);
}

TEST_F(SystemKlasseFejlTest, ALostConnectionIsAskedOnceMoreAfterTheReconnect)
{
    bool failed = false;
    Fail([&failed] {
        // std::exchange hands back the old value and sets the flag, so the first request throws
        // and every later one goes through.
        if (!std::exchange(failed, true))
            throw ESystemException(QStringLiteral("forbindelsen er tabt"));
    });
    FExchange.Answers = {kOmraade201};
    EXPECT_EQ(Tekst(1201033), QStringLiteral("Kontoen findes ikke\rRet kontonummeret"));
    EXPECT_EQ(FReconnects, 1);
    EXPECT_EQ(Kald("listFejltekster"), 2);
}

TEST_F(SystemKlasseFejlTest, SavingOrDeletingAnErrorTextClearsTheCache)
{
    // Returns the running total of fetches. It grows by one only when the cache was cleared since
    // the last call; a lookup served from the cache would leave it unchanged, so each step below
    // expects exactly one more.
    const auto fetches = [this] {
        FExchange.Answers.push_back(kOmraade201);
        Tekst(1201033);
        return Kald("listFejltekster");
    };
    EXPECT_EQ(fetches(), 1);

    auto *linie = New<TFejlTekstStateCO>();
    linie->SetfejlNummer(35);
    linie->Settekst(QStringLiteral("Ny tekst"));
    // The answer gives the line its id "L9", which the delete further down sends back to the
    // server.
    FExchange.Answers.push_back(Value(R"({"id":"L9","fejlNummer":35,"tekst":"Ny tekst","linieNummer":1})"));
    FFacade->saveFejltekst(201, linie);
    EXPECT_EQ(Operation(), "saveFejltekst");
    EXPECT_EQ(Arg(0), "201");
    EXPECT_TRUE(linie->Stored());
    EXPECT_EQ(fetches(), 2);

    FFacade->deleteFejltekst(linie);
    EXPECT_EQ(Operation(), "deleteFejltekst");
    EXPECT_EQ(Args(), R"(["L9"])");
    EXPECT_EQ(fetches(), 3);

    // A line the server never had: nothing is sent, yet the cache is cleared.
    auto *ny = New<TFejlTekstStateCO>();
    // Remembered because the proof is that this number does not move: the new line has no id the
    // server could know.
    const std::size_t sent = FExchange.Requests.size();
    FFacade->deleteFejltekst(ny);
    EXPECT_EQ(FExchange.Requests.size(), sent);
    EXPECT_TRUE(ny->IsDeleting());
    EXPECT_EQ(fetches(), 4);

    // A failed delete clears it too: the server may have deleted the line before it failed.
    auto *gemt = Stored<TFejlTekstStateCO, hovedmodul::TFejltekstState>(R"({"id":"L7","fejlNummer":7})");
    Fail([] { throw Exception(QStringLiteral("afvist")); });
    EXPECT_NE(facadetest::SaveErrorCode([&] { FFacade->deleteFejltekst(gemt); }), -1);
    // Must be lifted before the next lookup, which would otherwise throw instead of showing that
    // the cache was cleared.
    Fail(nullptr);
    EXPECT_EQ(fetches(), 5);
}

TEST_F(SystemKlasseFejlTest, NobodyLoggedOnFetchesThroughTheServiceAccountAndKeepsTheUsersCredentials)
{
    FSystem->SetLoggetPaa(false);
    FSystem->SetUserName(QStringLiteral("DEMO"));
    FSystem->SetPassWord(QStringLiteral("demo"));
    int connects = 0;
    // Counts log-ons through the handler. The service session has to be opened without it, so the
    // count stays at zero.
    FSystem->SetConnectHandler([&connects](TSystemKlasse *, bool) { ++connects; });

    // The first answer is for opening the session, the second for the texts; the order must match
    // the order of the requests.
    FExchange.Answers = {"{}", kOmraade201};
    EXPECT_EQ(Tekst(1201033), QStringLiteral("Kontoen findes ikke\rRet kontonummeret"));
    ASSERT_EQ(FExchange.Requests.size(), 2u);
    EXPECT_EQ(Operation(0), "createTimeOutSession");
    const TQ27Config config = Q27Config();
    const std::string args = Member(0, "args");
    // Position 2 is just after the opening bracket and quote, so the encrypted service user is the
    // first argument.
    EXPECT_EQ(args.find(TSikkerhedFacadeCO::EnCryptString(config.ServiceUser).toStdString()), 2u) << args;
    EXPECT_EQ(args.substr(args.size() - 5), ",300]") << "a time-out session";
    EXPECT_EQ(Arg(0), "201");
    EXPECT_EQ(Operation(1), "listFejltekster");
    EXPECT_EQ(FSystem->UserName(), QStringLiteral("DEMO"));
    EXPECT_EQ(FSystem->PassWord(), QStringLiteral("demo"));
    EXPECT_FALSE(FSystem->LoggetPaa());
    EXPECT_EQ(connects, 0);

    // A failed fetch closes the service session as well.
    Fail([] { throw Exception(QStringLiteral("afvist")); });
    EXPECT_THROW(Tekst(1402001), Exception);
    EXPECT_FALSE(FSystem->LoggetPaa());
    EXPECT_EQ(FSystem->UserName(), QStringLiteral("DEMO"));

    // Logged on, the user's own session is used.
    Fail(nullptr);
    FSystem->SetLoggetPaa(true);
    const std::size_t sent = FExchange.Requests.size();
    FExchange.Answers = {List("")};
    // Code 1101001 is in area 101, not asked for before in this test, so a request is certain;
    // exactly one more means that no session was opened first.
    Tekst(1101001);
    EXPECT_EQ(FExchange.Requests.size(), sent + 1);
    EXPECT_EQ(Operation(), "listFejltekster");
    EXPECT_TRUE(FSystem->LoggetPaa());
}

TEST_F(SystemKlasseFejlTest, TheNewestFormAdjustsAndShowsErrorsButNeverAQuestion)
{
    EXPECT_EQ(FSystem->ShowError(Fejl(1500).get(), nullptr), KOVMessageBox::IDOK);
    ASSERT_EQ(FBokse.size(), 1u) << "no form: a message box";

    // The order of these two matters: forms register as they are made, and the last one made is
    // the one asked.
    TFejlForm aeldre;
    TFejlForm nyeste;
    nyeste.NyKode = 1001;
    EXPECT_EQ(FSystem->registreredeForme(), (QList<TfrmQ27 *>{&aeldre, &nyeste}));

    // Zero instead of a button means that the form's panel took the error, so the number of boxes
    // stays at one.
    EXPECT_EQ(FSystem->ShowError(Fejl(1500).get(), nullptr), 0);
    // The panel sees the error's own code, 1500, and not the 1001 from NyKode.
    EXPECT_EQ(nyeste.Vist, QList<int>{1500});
    EXPECT_TRUE(aeldre.Vist.isEmpty());
    EXPECT_EQ(FBokse.size(), 1u);

    auto spoergsmaal = Fejl(1500);
    spoergsmaal->SetStyle(TKOVError::QuestionStyle);
    // TagerFejl is still true, but a question bypasses the panel: Vist does not grow, and the box
    // gives the button pressed.
    EXPECT_EQ(FSystem->ShowError(spoergsmaal.get(), nullptr), KOVMessageBox::IDOK);
    EXPECT_EQ(nyeste.Vist, QList<int>{1500});
    ASSERT_EQ(FBokse.size(), 2u);
    EXPECT_EQ(FBokse.back().Text, QStringLiteral("Det var ikke muligt at kontakte serveren")) << "adjusted by the form";
    EXPECT_EQ(FBokse.back().Flags, TKOVError::QuestionStyle | KOVMessageBox::MB_TASKMODAL);

    // Past the panels; a form that declines leaves the error to the box.
    EXPECT_EQ(FSystem->ShowErrorDirect(Fejl(1500).get()), KOVMessageBox::IDOK);
    nyeste.TagerFejl = false;
    EXPECT_EQ(FSystem->ShowError(Fejl(1500).get(), nullptr), KOVMessageBox::IDOK);
    EXPECT_EQ(FBokse.size(), 4u);
    // ShowErrorDirect did not ask the form, while the declined error did: one code from the first
    // error and one from the last.
    EXPECT_EQ(nyeste.Vist.size(), 2);
}

TEST_F(SystemKlasseFejlTest, FormsLeaveTheListWhenTheyGo)
{
    auto form = std::make_unique<TFejlForm>();
    ASSERT_EQ(FSystem->registreredeForme().size(), 1);
    // The form is destroyed while an update is marked as started; it must leave the list in that
    // state too.
    FSystem->SetopdateringStartet(true);
    form.reset();
    FSystem->SetopdateringStartet(false);
    EXPECT_TRUE(FSystem->registreredeForme().isEmpty());
    // A form left in the list would be a dangling pointer that this call follows; getting the box
    // shows that none was asked.
    EXPECT_EQ(FSystem->ShowError(Fejl(1500).get(), nullptr), KOVMessageBox::IDOK);
}

TEST_F(SystemKlasseFejlTest, MessageBoxesGetTheDefaultStyleAndDetailsGoToTheDetailsBox)
{
    auto error = Fejl(1500, QStringLiteral("Kunne ikke gemme"));
    error->SetTitle(QStringLiteral("Gem"));
    EXPECT_EQ(FSystem->ShowMessageBox(error.get()), KOVMessageBox::IDOK);
    // The default style is written into the error itself, not only into the flags of the request.
    EXPECT_EQ(error->Style(), 48);
    ASSERT_EQ(FBokse.size(), 1u);
    EXPECT_EQ(FBokse[0].Flags, 48 | KOVMessageBox::MB_TASKMODAL);
    EXPECT_EQ(FBokse[0].Caption, QStringLiteral("Gem"));
    EXPECT_FALSE(FBokse[0].HasDetails);

    // The text is split at "|": the first part becomes the message and the last the details, while
    // the middle part "mellem" appears in neither.
    error->SetText(QStringLiteral("Kunne ikke gemme|mellem|Serveren svarede 500"));
    FSystem->ShowMessageBox(error.get());
    ASSERT_EQ(FBokse.size(), 2u);
    EXPECT_TRUE(FBokse[1].HasDetails);
    EXPECT_EQ(FBokse[1].Text, QStringLiteral("Kunne ikke gemme"));
    EXPECT_EQ(FBokse[1].Details, QStringLiteral("Serveren svarede 500"));
}

class SystemKlasseHjaelpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FSystem = new THjaelpSystem;
        SetSystemKlasse(FSystem);
    }
    void TearDown() override
    {
        // The global pointer is cleared before the object is freed, so that it never points at
        // freed memory.
        SetSystemKlasse(nullptr);
        FSystem->Free();
    }

    THjaelpSystem *FSystem = nullptr;
};

TEST_F(SystemKlasseHjaelpTest, TheFocusedControlOrTheNearestAboveItWithAContextGivesTheHelp)
{
    // The grid units' editor kinds: an editor named "celle" belongs to the widget named "gitter".
    TSystemKlasse::RegisterGridEditorKind([](QWidget *Control) -> QWidget * {
        // Null means that this is no editor of this kind, and the control is then treated as an
        // ordinary one.
        if (Control->objectName() != QLatin1String("celle"))
            return nullptr;
        // The search goes through the window because the editor is not a child of its grid here.
        return Control->window()->findChild<QWidget *>(QStringLiteral("gitter"));
    });

    TFejlForm form;
    auto *layout = new QVBoxLayout(&form);
    auto *panel = new QWidget(&form);
    panel->setProperty("HelpContext", 500);
    layout->addWidget(panel);
    auto *felt = new QLineEdit(panel);
    auto *gitter = new QWidget(&form);
    gitter->setObjectName(QStringLiteral("gitter"));
    gitter->setProperty("HelpContext", 700);
    layout->addWidget(gitter);
    // Placed in the panel on purpose: climbing the parents would give 500, so getting 700 proves
    // that the grid is looked up first.
    auto *celle = new QLineEdit(panel);
    celle->setObjectName(QStringLiteral("celle"));
    auto *uden = new QLineEdit(&form);
    layout->addWidget(uden);
    form.show();

    // "felt" has no context and takes 500 from its panel; "uden" has only the form above it, so it
    // gets 900 when the form has that context. A context of 0 counts as none, and ShowHelp is then
    // not called.
    const struct
    {
        QWidget *Fokus;
        int FormKontekst;
        std::vector<int> Expected;
    } cases[] = {
        {felt, 0, {500}},
        {celle, 0, {700}},
        {uden, 900, {900}},
        {uden, 0, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Fokus->objectName().toStdString());
        FSystem->Kontekster.clear();
        form.setProperty("HelpContext", c.FormKontekst);
        c.Fokus->setFocus();
        // focusWidget gives the child that last had setFocus called, even when the window is not
        // active, so the check does not depend on the desktop.
        ASSERT_EQ(form.focusWidget(), c.Fokus);
        FSystem->ShowFormHelp(&form);
        EXPECT_EQ(FSystem->Kontekster, c.Expected);
    }

    // A separate variable, since GetHelpControl takes the pointer by reference and replaces it
    // with the grid when it returns true; on false it leaves it as it was.
    QWidget *control = celle;
    EXPECT_TRUE(TSystemKlasse::GetHelpControl(control));
    EXPECT_EQ(control, gitter);
    control = felt;
    EXPECT_FALSE(TSystemKlasse::GetHelpControl(control));
    EXPECT_EQ(control, felt);
}

} // namespace SystemKlasseFejlTest
