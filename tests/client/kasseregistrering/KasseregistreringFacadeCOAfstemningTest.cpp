// The cash-book facade's reconciliation, period and opening-balance calls against a canned transport: the
// arguments in wire order, each message list into the right output with the right severity, the period
// proposals' dates, and the calls that map their failures their own way.

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include <QList>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "client/StateCOTestUtil.h"
#include "client/kasseregistrering/KasseregistreringTestFixture.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/kasseregistrering/businessclasses/AfstemningsLinieStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/PrimoSaldoStateCO.h"
#include "modules/kasseregistrering/businessclasses/TjekOgLaasAfstemPeriodeStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"

namespace KasseregistreringFacadeCOAfstemningTest {

using namespace kassetest;
using facadetest::SaveErrorCode;
using kasseregistrering::TjekLaasAktivitet;

constexpr int kFejl = 1601001;
// In a TPosteringError this code gets QuestionStyle, while the severity comes from the list it
// arrives in: 1 among the questions, 0 among the errors. In the plain message list of
// listAfstemningsSaldi its style is 0.
constexpr int kSpoergsmaal = 1610112;
// A code without a style of its own, so as a question it reads 1610300/1/0.
constexpr int kMeddelelse = 1610300;

// An empty sequence, the same text that Items gives for no values.
const std::string kTom = "[0,[]]";
// What the facade sends in the place of an output argument, whatever the caller's pointer holds.
const std::string kNull = R"({"value":null})";

// This text is used both to load a line and as the expected argument when the line is sent, so its
// keys must stand in the order in which the state is saved. The same goes for kLinie2 and
// kPeriode.
const std::string kLinie1 = R"({"id":"A1","systemNummer":5001,"betalingsArt":2,"kontoNummer":580000,)"
                            R"("kontoTekst":"Kasse","primoSaldo":100,"ultimoSaldo":1500})";
const std::string kLinie2 = R"({"id":"A2","systemNummer":5001,"betalingsArt":3,"kontoNummer":581000,)"
                            R"("kontoTekst":"Bank","primoSaldo":0,"ultimoSaldo":-20})";
const std::string kPeriode
    = R"({"id":"T1","fraDato":20240101,"tilDato":20240131,)"
      R"("tilstandKassePostering":"A","erMarkeretKassePostering":true,"erLaastKassePostering":false,)"
      R"("tilstandOmPostering":" ","erMarkeretOmPostering":false,"erLaastOmPostering":false,)"
      R"("tilstandRetPostering":" ","erMarkeretRetPostering":false,"erLaastRetPostering":false,)"
      R"("tilstandInternPostering":"L","erMarkeretInternPostering":false,)"
      R"("erLaastInternPostering":true})";
// The two account numbers are read as one kontonummer, 1234 * 100 + 5 = 123405.
const std::string kSaldo = R"({"id":"S1","betalingsArtNummer":2,"grundKontoNummer":1234,"specKontoNummer":5,)"
                           R"("kontoTekst":"Kasse","primoSaldo":250.5})";

// An answer with the out parameters Outs (JSON texts, in order) and, when given, a "returnValue".
std::string Answer(std::initializer_list<std::string> Outs, const std::string &Value = std::string())
{
    std::string outs;
    for (const std::string &out : Outs)
        outs += (outs.empty() ? "" : ",") + out;
    // Answer({"1", "2"}, "true") gives {"returnValue":true,"returnOutparameters":[1,2]}. Without
    // Value the key is left out altogether, as for calls that return nothing.
    return "{" + (Value.empty() ? std::string() : R"("returnValue":)" + Value + ",") + R"("returnOutparameters":[)"
        + outs + "]}";
}

// A sequence of result values as an answer carries it.
std::string Items(std::initializer_list<std::string> Values)
{
    std::string items;
    for (const std::string &value : Values)
        items += (items.empty() ? "" : ",") + value;
    return "[0,[" + items + "]]";
}

// A refusal by the server, carrying the code kFejl that the tests look for afterwards.
void Refuse()
{
    throw EInvalidStateException(
        QStringLiteral("c"), QString(), QString(), kFejl, QStringLiteral("Afvist"), {}, generel::ErrorType(0));
}

// A broken connection, which most calls here answer by reconnecting and raising EReconnected.
void LoseConnection()
{
    throw EExternalException(QStringLiteral("os"));
}

// The codes of an error list in order, with one severity and style each.
struct TFejl
{
    int Code;
    int Severity;
    int Style;
    // EXPECT_EQ on two QList<TFejl> needs this comparison; it covers code, severity and style, and
    // the lists must also agree in order.
    bool operator==(const TFejl &) const = default;
};

// A null list gives an empty result, the same as a list without errors. Where the difference
// matters, the tests check the pointer itself.
QList<TFejl> Errors(const TMultiError *List)
{
    QList<TFejl> errors;
    for (int i = 0; List && i < List->Count(); ++i)
        errors.append({List->GetError(i)->Code(), List->GetError(i)->Severity(), List->GetError(i)->Style()});
    return errors;
}

// GoogleTest finds this function through the namespace of TFejl, so it must stay beside the type.
// A failing list then prints entries such as 1601001/0/0 instead of raw bytes.
void PrintTo(const TFejl &F, std::ostream *Out)
{
    *Out << F.Code << "/" << F.Severity << "/" << F.Style;
}

// The class name of what Call raised (std for another exception); empty when it raised nothing.
std::string Raised(const std::function<void()> &Call, QString *Message = nullptr)
{
    try {
        Call();
    } catch (const Exception &e) {
        // Message is filled only for an Exception; after a std::exception or no exception at all
        // it keeps what the caller had in it.
        if (Message)
            *Message = e.Message();
        return e.ClassName().toStdString();
    } catch (const std::exception &) {
        return "std";
    }
    return std::string();
}

class KasseregistreringFacadeCOAfstemningTest : public TKasseregistreringTest
{
protected:
    void SetUp() override
    {
        TKasseregistreringTest::SetUp();
        // The member first: choosing it takes its district's chart of accounts.
        ChooseMember();
        // listPrimoSaldi takes neither the district nor the chart of accounts as an argument, but
        // sends them from here as 4 and 1, together with the chosen member 5001.
        FSystem->SetAktuelKredsnr(4);
        FSystem->SetaktuelKontoplan(1);
    }

    // The value is a date written as yyyymmdd, so 20240131 is 31 January 2024. The caller owns the
    // result; the facade gets only the raw pointer.
    static std::unique_ptr<TKOVDate> Dato(int Value)
    {
        auto dato = std::make_unique<TKOVDate>();
        dato->SetAsInteger(Value);
        return dato;
    }

    // The line becomes the live object of its id: an answer that carries the same id reloads this
    // object instead of making a second one.
    TAfstemningsLinieStateCO *Linie(const std::string &Json)
    {
        return Stored<TAfstemningsLinieStateCO, kasseregistrering::TAfstemningsLinieState>(Json);
    }

    const std::unique_ptr<TKOVDate> FFra = Dato(20240101);
    const std::unique_ptr<TKOVDate> FTil = Dato(20240131);
};

// The three calls take the dates as references to pointers, so that a missing date can be created
// and handed out. A date that the caller already has must be changed in place, since others may
// hold the same pointer.
TEST_F(KasseregistreringFacadeCOAfstemningTest, PeriodProposalsCreateMissingDatesAndSetGivenOnesInPlace)
{
    const struct
    {
        const char *Navn;
        std::function<void(TKasseregistreringFacadeCO &, TKOVDate *&, TKOVDate *&)> Call;
        // The wire order differs from the parameter order: the member number goes first, and
        // findDefaultSoegePeriode(Fra, 2, 5001, Til) is sent as 5001, 2. Both dates go as kNull
        // because they are outputs only.
        std::string Args;
    } cases[] = {
        {"foreslaaAfstemningPeriode",
            [](TKasseregistreringFacadeCO &F, TKOVDate *&Fra, TKOVDate *&Til) {
                F.foreslaaAfstemningPeriode(Fra, 5001, Til);
            },
            "[5001," + kNull + "," + kNull + "]"},
        {"foreslaaISPeriode",
            [](TKasseregistreringFacadeCO &F, TKOVDate *&Fra, TKOVDate *&Til) { F.foreslaaISPeriode(Fra, 5001, Til); },
            "[5001," + kNull + "," + kNull + "]"},
        {"findDefaultSoegePeriode",
            [](TKasseregistreringFacadeCO &F, TKOVDate *&Fra, TKOVDate *&Til) {
                F.findDefaultSoegePeriode(Fra, 2, 5001, Til);
            },
            "[5001,2," + kNull + "," + kNull + "]"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        TKOVDate *fra = nullptr;
        TKOVDate *til = nullptr;
        // The answer must be queued before the call that uses it, one for each call.
        FExchange.Answers.push_back(Answer({"20240101", "20241231"}));
        c.Call(*FFacade, fra, til);
        // The caller owns the dates that were created. They are taken over before the checks, so
        // that a failing ASSERT, which leaves the test at once, does not leak them.
        const std::unique_ptr<TKOVDate> madeFra(fra);
        const std::unique_ptr<TKOVDate> madeTil(til);
        EXPECT_EQ(Operation(), c.Navn);
        EXPECT_EQ(Args(), c.Args);
        ASSERT_NE(fra, nullptr);
        ASSERT_NE(til, nullptr);
        EXPECT_EQ(fra->AsInteger(), 20240101);
        EXPECT_EQ(til->AsInteger(), 20241231);

        // Given dates keep their identity; a 0 empties one.
        const auto givenFra = Dato(20230101);
        const auto givenTil = Dato(20231231);
        fra = givenFra.get();
        til = givenTil.get();
        FExchange.Answers.push_back(Answer({"20250201", "0"}));
        c.Call(*FFacade, fra, til);
        // Comparing the pointers shows that no new date was made; the values below show that the
        // given one was changed.
        EXPECT_EQ(fra, givenFra.get());
        EXPECT_EQ(til, givenTil.get());
        EXPECT_EQ(fra->AsInteger(), 20250201);
        EXPECT_EQ(til->AsDate(), TKOVDate::EmptyValue);
    }
}

TEST_F(KasseregistreringFacadeCOAfstemningTest, ThePeriodOfTheTaskChoiceIsTheLiveObjectOfItsId)
{
    // The stored period starts in 2023 and the answer gives P1 dates in 2024. The call must return
    // this very object with fraDato moved to 20240101.
    auto *live
        = Stored<TPeriodeStateCO, generel::TPeriodeState>(R"({"id":"P1","fraDato":20230101,"tilDato":20231231})");
    FExchange.Answers.push_back(cannedexchange::Value(R"({"id":"P1","fraDato":20240101,"tilDato":20241231})"));
    const auto dato = Dato(20240105);
    TPeriodeStateCO *periode = Held(FFacade->foreslaaPeriodeUdFraOpgavevalg(dato.get(), 5001));
    EXPECT_EQ(Operation(), "foreslaaPeriodeUdFraOpgavevalg");
    EXPECT_EQ(Args(), "[5001,20240105]");
    EXPECT_EQ(periode, live);
    EXPECT_EQ(live->fraDato()->AsInteger(), 20240101);

    // An empty id in the answer means that there is no period, even though the dates are filled
    // in, and the result is null.
    FExchange.Answers.push_back(cannedexchange::Value(R"({"id":"","fraDato":20240101,"tilDato":20241231})"));
    EXPECT_EQ(FFacade->foreslaaPeriodeUdFraOpgavevalg(nullptr, 5001), nullptr);
    EXPECT_EQ(Args(), "[5001,0]") << "no date goes as 0";
}

TEST_F(KasseregistreringFacadeCOAfstemningTest, TheDateReadsSendTheirArgumentsAndGiveZeroWhileClosing)
{
    const struct
    {
        const char *Navn;
        std::function<int(TKasseregistreringFacadeCO &)> Call;
        std::string Args;
    } cases[] = {
        {"hentSenestAfstemtDatoFoerAktuelDato",
            [](TKasseregistreringFacadeCO &F) { return F.hentSenestAfstemtDatoFoerAktuelDato(5001, 20250101); },
            "[5001,20250101]"},
        {"findSidsteAfstemningsdato", [](TKasseregistreringFacadeCO &F) { return F.findSidsteAfstemningsdato(5001); },
            "[5001]"},
        {"findSidsteTjekketdato", [](TKasseregistreringFacadeCO &F) { return F.findSidsteTjekketdato(5001); },
            "[5001]"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        FExchange.Answers.push_back(cannedexchange::Value("20241231"));
        EXPECT_EQ(c.Call(*FFacade), 20241231);
        EXPECT_EQ(Operation(), c.Navn);
        EXPECT_EQ(Args(), c.Args);
        FExchange.Answers.push_back(cannedexchange::Value("-1"));
        EXPECT_EQ(c.Call(*FFacade), -1) << "no date comes back unchanged";

        // The failure stays in force until Fail(nullptr), so both calls below meet the same lost
        // connection. It gives EReconnected at first and 0 once vedAtAfslutte is set.
        Fail(LoseConnection);
        EXPECT_EQ(Raised([&] { c.Call(*FFacade); }), "EReconnected");
        FSystem->SetvedAtAfslutte(true);
        EXPECT_EQ(c.Call(*FFacade), 0);
        // Both settings are undone because the next case uses the same system object and the same
        // transport.
        FSystem->SetvedAtAfslutte(false);
        Fail(nullptr);
    }
}

TEST_F(KasseregistreringFacadeCOAfstemningTest, TheListReadsSendTheirArgumentsInWireOrder)
{
    // One of the calls below captures this date by reference, so it has to live as long as the
    // table.
    const auto dato = Dato(20241231);
    const struct
    {
        const char *Navn;
        std::function<TKOVObjectList *(TKasseregistreringFacadeCO &)> Call;
        // Enum values go as {"value":1}. The order is that of the wire and not of the parameters:
        // listKredsISOplysninger(4, dato, 5001) is sent as 4, 5001, 20241231, and
        // listPerioderTilstande sends its type before the 4.
        std::string Args;
        std::string Item;
    } cases[] = {
        {"listSaldoPrBetArt", [](TKasseregistreringFacadeCO &F) { return F.listSaldoPrBetArt(5001); }, "[5001]",
            kLinie1},
        {"listPosteringsTilstand",
            [](TKasseregistreringFacadeCO &F) { return F.listPosteringsTilstand(TjekLaasAktivitet(1), 5001); },
            R"([{"value":1},5001])", kPeriode},
        {"listPerioderTilstande",
            [](TKasseregistreringFacadeCO &F) {
                return F.listPerioderTilstande(4, kasseregistrering::periodeListTyper(1), 5001);
            },
            R"([{"value":1},4,5001])",
            R"({"id":"12","periodeFra":20240101,"periodeTil":20240331,"vaelg":false,"tilstand":"L","sekvens":3})"},
        {"listKredsISOplysninger",
            [&dato](TKasseregistreringFacadeCO &F) { return F.listKredsISOplysninger(4, dato.get(), 5001); },
            "[4,5001,20241231]",
            R"({"id":"I1","ejendom":10001,"kontoplannr":1,"ejendomNavn":"Østergård","kontospec":1,)"
            R"("pctAndel":12.5,"antalDele":8,"andel":1})"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        FExchange.Answers.push_back(cannedexchange::List(c.Item));
        TKOVObjectList *list = HeldList(c.Call(*FFacade));
        EXPECT_EQ(Operation(), c.Navn);
        EXPECT_EQ(Args(), c.Args);
        // An ASSERT, because Objects(0) below needs an element to be there.
        ASSERT_EQ(list->Count(), 1);
        EXPECT_FALSE(list->Objects(0)->ObjectID().isEmpty());
    }
}

TEST_F(KasseregistreringFacadeCOAfstemningTest, ReconciliationBalancesHandTheThirdListOutAsPlainQuestions)
{
    TAfstemningsLinieStateCO *live = Linie(kLinie1);
    // The answer has no forventetSaldo, so a value set here beforehand can only vanish if the
    // answer is loaded into the live line. The check for NullFloat below relies on this.
    live->SetforventetSaldo(1400);
    // The lists come as questions, errors and messages, while the parameters have errors before
    // questions. Each list holds codes of its own kind, so two swapped outputs would show.
    FExchange.Answers.push_back(Answer(
        {Beskeder({kSpoergsmaal}), Beskeder({kFejl}), Beskeder({1501061, 1610112, 1610113, 1610116, kMeddelelse})},
        Items({kLinie1, kLinie2})));
    // All three outputs start at the same old object. The call must replace the pointers without
    // deleting what they pointed to, since this pointer still owns it.
    const std::unique_ptr<TPosteringError> tidligere(new TPosteringError);
    TPosteringError *errors = tidligere.get();
    TPosteringError *questions = tidligere.get();
    TMultiError *messages = tidligere.get();

    TKOVObjectList *list
        = HeldList(FFacade->listAfstemningsSaldi(errors, FFra.get(), questions, messages, 64, 5001, FTil.get()));
    // The new lists belong to the caller, each as an object of its own.
    const std::unique_ptr<TPosteringError> heldErrors(errors);
    const std::unique_ptr<TPosteringError> heldQuestions(questions);
    const std::unique_ptr<TMultiError> heldMessages(messages);

    EXPECT_EQ(Operation(), "listAfstemningsSaldi");
    EXPECT_EQ(Args(), "[5001,20240101,20240131," + kNull + "," + kNull + "," + kNull + ",64]");
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Objects(0), live);
    EXPECT_EQ(live->forventetSaldo(), TAfstemningsLinieStateCO::NullFloat) << "the live line was reloaded";
    EXPECT_EQ(Errors(errors), (QList<TFejl>{{kFejl, 0, 0}}));
    EXPECT_EQ(Errors(questions), (QList<TFejl>{{kSpoergsmaal, 1, TPosteringError::QuestionStyle}}));
    ASSERT_NE(messages, nullptr);
    // The messages come as a plain TMultiError and not as a TPosteringError, which is why 1610112
    // has style 0 here but QuestionStyle among the questions.
    EXPECT_EQ(dynamic_cast<TPosteringError *>(messages), nullptr);
    EXPECT_EQ(Errors(messages),
        (QList<TFejl>{{1501061, 1, 0}, {1610112, 1, 0}, {1610113, 1, 0}, {1610116, 1, 0}, {kMeddelelse, 1, 0}}));

    // Empty lists leave the outputs null, whatever the caller held.
    errors = questions = tidligere.get();
    messages = tidligere.get();
    FExchange.Answers.push_back(Answer({kTom, kTom, kTom}, Items({})));
    EXPECT_EQ(
        HeldList(FFacade->listAfstemningsSaldi(errors, FFra.get(), questions, messages, 0, 5001, FTil.get()))->Count(),
        0);
    EXPECT_EQ(errors, nullptr);
    EXPECT_EQ(questions, nullptr);
    EXPECT_EQ(messages, nullptr);
}

TEST_F(KasseregistreringFacadeCOAfstemningTest, AReconciliationHandsBackItsQuestionsAndItsErrors)
{
    TKOVObjectList lines;
    lines.Add(Linie(kLinie1));
    lines.Add(Linie(kLinie2));
    // The questions come first and the errors second, and there is no return value because
    // udfoerAfstemning returns nothing.
    FExchange.Answers.push_back(Answer({Beskeder({kSpoergsmaal}), Beskeder({kFejl})}));
    TPosteringError *errors = nullptr;
    TPosteringError *questions = nullptr;

    FFacade->udfoerAfstemning(&lines, errors, FFra.get(), questions, 5001, FTil.get());
    const std::unique_ptr<TPosteringError> heldErrors(errors);
    const std::unique_ptr<TPosteringError> heldQuestions(questions);

    EXPECT_EQ(Operation(), "udfoerAfstemning");
    // The two outputs stand between the dates and the lines, and the lines are sent whole, in the
    // order of the list.
    EXPECT_EQ(Args(), "[5001,20240101,20240131," + kNull + "," + kNull + ",[" + kLinie1 + "," + kLinie2 + "]]");
    EXPECT_EQ(Errors(questions), (QList<TFejl>{{kSpoergsmaal, 1, TPosteringError::QuestionStyle}}));
    EXPECT_EQ(Errors(errors), (QList<TFejl>{{kFejl, 0, 0}}));
}

TEST_F(KasseregistreringFacadeCOAfstemningTest, TheReconciliationStatusGivesItsQuestionsOnlyWithoutErrors)
{
    const struct
    {
        const char *Navn;
        // The errors are the first list in this answer and the questions the second, the reverse
        // of udfoerAfstemning.
        std::string Fejl;
        std::string Advarsler;
        QList<TFejl> Errors;
        QList<TFejl> Questions;
    } cases[] = {
        {"both", Beskeder({kFejl}), Beskeder({kMeddelelse}), {{kFejl, 0, 0}}, {}},
        {"questions only", kTom, Beskeder({kMeddelelse}), {}, {{kMeddelelse, 1, 0}}},
        {"neither", kTom, kTom, {}, {}},
    };
    const std::unique_ptr<TPosteringError> tidligere(new TPosteringError);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        FExchange.Answers.push_back(Answer({c.Fejl, c.Advarsler}));
        TPosteringError *errors = nullptr;
        // Questions starts at an object the caller owns, so that an untouched pointer can be told
        // from one set to null.
        TPosteringError *questions = tidligere.get();
        FFacade->checkAfstemningsStatus(errors, questions, 5001);
        const std::unique_ptr<TPosteringError> heldErrors(errors);
        EXPECT_EQ(Args(), "[5001," + kNull + "," + kNull + "]");
        EXPECT_EQ(Errors(errors), c.Errors);
        // When no questions are handed out, the pointer still leads to tidligere. Taking it into a
        // second unique_ptr would delete that object twice, so only the other branch takes
        // ownership.
        if (c.Questions.isEmpty()) {
            EXPECT_EQ(questions, tidligere.get()) << "Questions stays as the caller set it";
        } else {
            const std::unique_ptr<TPosteringError> heldQuestions(questions);
            EXPECT_EQ(Errors(questions), c.Questions);
        }
    }
}

TEST_F(KasseregistreringFacadeCOAfstemningTest, TheISSettlementSendsTheFourCodeListsAndTakesThemBackInWireOrder)
{
    // The values 1 to 4 follow the wire order, which has accepteret1610404 before afvist1610404,
    // while the parameters have them the other way round. Since each list has its own value, a
    // mix-up would show in the arguments.
    QList<int> accepteret1610405{1};
    QList<int> afvist1610405{2};
    QList<int> afvist1610404{4};
    QList<int> accepteret1610404{3};
    // The four lists come back in the order they were sent, followed by questions and errors. Each
    // replaces what the caller had: the first goes from 1 to 11, the second grows to two codes,
    // and the empty fourth removes the 4 from afvist1610404.
    FExchange.Answers.push_back(
        Answer({"[0,[11]]", "[0,[12,22]]", "[0,[13]]", "[0,[]]", Beskeder({1610405, kMeddelelse}), Beskeder({kFejl})},
            "true"));
    TPosteringError *errors = nullptr;
    TPosteringError *questions = nullptr;
    const auto fra = Dato(20240101);
    const auto til = Dato(20241231);

    EXPECT_TRUE(FFacade->beregnIS(accepteret1610405, afvist1610405, afvist1610404, accepteret1610404, errors, fra.get(),
        4, questions, 5001, til.get()));
    const std::unique_ptr<TPosteringError> heldErrors(errors);
    const std::unique_ptr<TPosteringError> heldQuestions(questions);

    EXPECT_EQ(Operation(), "beregnIS");
    EXPECT_EQ(Args(),
        R"([5001,4,20240101,20241231,{"value":[1]},{"value":[2]},{"value":[3]},{"value":[4]},)" + kNull + "," + kNull
            + "]");
    EXPECT_EQ(accepteret1610405, QList<int>{11});
    EXPECT_EQ(afvist1610405, (QList<int>{12, 22}));
    EXPECT_EQ(accepteret1610404, QList<int>{13});
    EXPECT_TRUE(afvist1610404.isEmpty());
    EXPECT_EQ(Errors(questions), (QList<TFejl>{{1610405, 1, 0}, {kMeddelelse, 1, 0}}));
    EXPECT_EQ(Errors(errors), (QList<TFejl>{{kFejl, 0, 0}}));
}

// beregnIS and checkAfstemningsStatus map a lost connection themselves, a call the transport gave up unanswered among
// them, also while the program closes, and raise a plain Exception when the reconnect fails.
TEST_F(KasseregistreringFacadeCOAfstemningTest, TheISSettlementAndTheStatusMapOnlyALostConnection)
{
    FSystem->SetSessionCookie(QStringLiteral("S1"));
    const struct
    {
        const char *Navn;
        std::function<void(TKasseregistreringFacadeCO &)> Call;
    } calls[] = {
        {"beregnIS",
            [](TKasseregistreringFacadeCO &F) {
                QList<int> accepteret1610405;
                QList<int> afvist1610405;
                QList<int> afvist1610404;
                QList<int> accepteret1610404;
                TPosteringError *errors = nullptr;
                TPosteringError *questions = nullptr;
                F.beregnIS(accepteret1610405, afvist1610405, afvist1610404, accepteret1610404, errors, nullptr, 4,
                    questions, 5001, nullptr);
            }},
        {"checkAfstemningsStatus",
            [](TKasseregistreringFacadeCO &F) {
                TPosteringError *errors = nullptr;
                TPosteringError *questions = nullptr;
                F.checkAfstemningsStatus(errors, questions, 5001);
            }},
    };
    const struct
    {
        const char *Navn;
        // A plain function pointer is enough, as Refuse, LoseConnection and the lambdas in the
        // table capture nothing.
        void (*Raise)();
        // What the reconnect handler answers, that is, whether the new connection succeeds.
        bool Reconnects;
        bool Closing;
        // The class name that Raised is to give; "std" stands for an exception that is not an
        // Exception and passes through unmapped.
        std::string Raised;
    } failures[] = {
        {"reconnected", LoseConnection, true, false, "EReconnected"},
        {"unanswered, reconnected", [] { throw Exception(QStringLiteral("BAD RETURNCODE FROM REQUEST: 0")); }, true,
            false, "EReconnected"},
        {"not reconnected", LoseConnection, false, false, "Exception"},
        {"closing", LoseConnection, false, true, "Exception"},
        {"refused", Refuse, true, false, "EInvalidStateException"},
        {"other", [] { throw std::runtime_error("x"); }, true, false, "std"},
    };
    for (const auto &call : calls) {
        for (const auto &f : failures) {
            SCOPED_TRACE(std::string(call.Navn) + " " + f.Navn);
            // The handler and the closing flag are set anew for each row, so no row depends on the
            // one before it.
            FSystem->SetReconnectHandler([&f](TSystemKlasse *) { return f.Reconnects; });
            FSystem->SetvedAtAfslutte(f.Closing);
            Fail(f.Raise);
            QString message;
            EXPECT_EQ(Raised([&] { call.Call(*FFacade); }, &message), f.Raised);
            // Only a failed reconnect has a fixed text; for the other rows the class name alone is
            // compared.
            if (f.Raised == "Exception") {
                EXPECT_EQ(message, QStringLiteral("Kunne ikke få forbindelse til serveren"));
            }
        }
    }
}

TEST_F(KasseregistreringFacadeCOAfstemningTest, LiftingAReconciliationMapsTheRefusalAndReconnectsAfterALostConnection)
{
    // No answer is queued, as this call has neither outputs nor a result.
    FFacade->ophaevAfstemOgTjek(FFra.get(), 5001);
    EXPECT_EQ(Operation(), "ophaevAfstemOgTjek");
    EXPECT_EQ(Args(), "[5001,20240101]");

    Fail(Refuse);
    // The refusal reaches the caller as a save exception that still carries the server's code,
    // 1601001.
    EXPECT_EQ(SaveErrorCode([&] { FFacade->ophaevAfstemOgTjek(FFra.get(), 5001); }), kFejl);
    Fail(LoseConnection);
    EXPECT_EQ(Raised([&] { FFacade->ophaevAfstemOgTjek(FFra.get(), 5001); }), "EReconnected");
    // A count of 1 after both failures shows that only the lost connection led to a reconnect, not
    // the refusal before it.
    EXPECT_EQ(FReconnects, 1);
    // In the test above, the same text ending in 0 counts as a lost connection. With 500 the
    // request did get an answer, so the exception passes on and the reconnect count stays at 1.
    Fail([] { throw Exception(QStringLiteral("BAD RETURNCODE FROM REQUEST: 500")); });
    EXPECT_EQ(Raised([&] { FFacade->ophaevAfstemOgTjek(FFra.get(), 5001); }), "Exception") << "passes unchanged";
    EXPECT_EQ(FReconnects, 1);

    // While the program closes, even a refusal by the server is swallowed.
    FSystem->SetvedAtAfslutte(true);
    Fail(Refuse);
    EXPECT_NO_THROW(FFacade->ophaevAfstemOgTjek(FFra.get(), 5001));
}

TEST_F(KasseregistreringFacadeCOAfstemningTest, ARefusedListOfPeriodStatesIsEmpty)
{
    // The caller gets a list it can count and not null, so a refusal looks the same as having no
    // periods. A lost connection is still raised.
    Fail(Refuse);
    EXPECT_EQ(HeldList(FFacade->listPosteringsTilstand(TjekLaasAktivitet(0), 5001))->Count(), 0);
    Fail(LoseConnection);
    EXPECT_EQ(Raised([&] { HeldList(FFacade->listPosteringsTilstand(TjekLaasAktivitet(0), 5001)); }), "EReconnected");
}

TEST_F(KasseregistreringFacadeCOAfstemningTest, CheckAndLockSendThePeriodsAsMarkedAndReturnTheErrors)
{
    // The period is loaded from the text that is expected in the arguments below, so every mark
    // and lock flag must be sent just as it was read.
    auto *periode = Stored<TTjekOgLaasAfstemPeriodeStateCO, kasseregistrering::TTjekOgLaasAfstemPeriodeState>(kPeriode);
    TKOVObjectList periods;
    periods.Add(periode);

    FExchange.Answers.push_back(Answer({Beskeder({kFejl})}));
    TPosteringError *errors = nullptr;
    FFacade->tjekPosteringTilstand(TjekLaasAktivitet(1), errors, true, 5001, &periods);
    std::unique_ptr<TPosteringError> heldErrors(errors);
    EXPECT_EQ(Operation(), "tjekPosteringTilstand");
    EXPECT_EQ(Args(), R"([{"value":1},5001,true,[)" + kPeriode + "]," + kNull + "]");
    EXPECT_EQ(Errors(errors), (QList<TFejl>{{kFejl, 0, 0}}));

    // The chosen period is made without a fixed id, so what is sent for it is parsed and only its
    // two dates are compared, not the whole text.
    auto *valgt = New<TPeriodeStateCO>();
    valgt->fraDato()->SetAsInteger(20240201);
    valgt->tilDato()->SetAsInteger(20240229);
    FExchange.Answers.push_back(Answer({Beskeder({kFejl})}));
    // The first list is still owned by heldErrors. The pointer is cleared so that the list checked
    // below can only come from the second call.
    errors = nullptr;
    FFacade->changePosteringDetail(TjekLaasAktivitet(3), 5001, false, valgt, QStringLiteral("E"), &periods, errors);
    heldErrors.reset(errors);
    EXPECT_EQ(Operation(), "changePosteringDetail");
    EXPECT_EQ(LeadingArgs(3), R"([{"value":3},5001,false])");
    const auto sent = boost::json::parse(Arg(3));
    EXPECT_EQ(sent.at("fraDato").as_int64(), 20240201);
    EXPECT_EQ(sent.at("tilDato").as_int64(), 20240229);
    EXPECT_EQ(Arg(4), R"("E")");
    EXPECT_EQ(Arg(5), "[" + kPeriode + "]");
    EXPECT_EQ(Arg(6), kNull);
    EXPECT_EQ(Errors(errors), (QList<TFejl>{{kFejl, 0, 0}}));
}

TEST_F(KasseregistreringFacadeCOAfstemningTest, OpeningBalancesAreReadForTheCurrentMemberWithTheirDate)
{
    FExchange.Answers.push_back(cannedexchange::Value("true"));
    EXPECT_TRUE(FFacade->findesPrimoSaldi());
    EXPECT_EQ(Operation(), "findesPrimoSaldi");
    EXPECT_EQ(Args(), "[5001]");
    // Any failure counts as a lost connection; while closing the answer is false.
    Fail([] { throw std::runtime_error("x"); });
    EXPECT_EQ(Raised([&] { FFacade->findesPrimoSaldi(); }), "EReconnected");
    FSystem->SetvedAtAfslutte(true);
    EXPECT_FALSE(FFacade->findesPrimoSaldi());
    FSystem->SetvedAtAfslutte(false);
    Fail(nullptr);

    // The date and the messages are outputs, in that order, and the balances are the return value.
    FExchange.Answers.push_back(Answer({"20240101", Beskeder({kMeddelelse})}, Items({kSaldo})));
    const std::unique_ptr<TPosteringError> tidligere(new TPosteringError);
    TPosteringError *messages = tidligere.get();
    // This date is an output only: it goes out as kNull, not as 20230101, and the answer's
    // 20240101 is written into the caller's object.
    const auto primoDato = Dato(20230101);
    TKOVObjectList *saldi = HeldList(FFacade->listPrimoSaldi(messages, primoDato.get()));
    const std::unique_ptr<TPosteringError> heldMessages(messages);
    EXPECT_EQ(Operation(), "listPrimoSaldi");
    EXPECT_EQ(Args(), "[1,4,5001," + kNull + "," + kNull + "]");
    EXPECT_EQ(primoDato->AsInteger(), 20240101);
    EXPECT_EQ(Errors(messages), (QList<TFejl>{{kMeddelelse, 1, 0}}));
    ASSERT_EQ(saldi->Count(), 1);
    // Ground account 1234 and specification 5 are joined as 1234 * 100 + 5.
    EXPECT_EQ(static_cast<TPrimoSaldoStateCO *>(saldi->Objects(0))->kontonummer()->AsInteger(), 123405);

    // No balances still give the date, and no messages leave the output null.
    FExchange.Answers.push_back(Answer({"20250101", kTom}, Items({})));
    // The output starts at an old object, so the null below shows that the call cleared it. The
    // old object still belongs to tidligere.
    TPosteringError *ingen = tidligere.get();
    EXPECT_EQ(HeldList(FFacade->listPrimoSaldi(ingen, primoDato.get()))->Count(), 0);
    EXPECT_EQ(primoDato->AsInteger(), 20250101);
    EXPECT_EQ(ingen, nullptr);
}

TEST_F(KasseregistreringFacadeCOAfstemningTest, SavingOpeningBalancesRaisesTheErrorsAndReturnsTheQuestions)
{
    auto *saldo = Stored<TPrimoSaldoStateCO, kasseregistrering::TPrimoSaldoState>(kSaldo);
    // The reverse of the reading: on saving, 200010 is split into ground account 2000 and
    // specification 10, in place of the 1234 and 5 that were loaded.
    saldo->kontonummer()->SetAsInteger(200010);
    TKOVObjectList saldi;
    saldi.Add(saldo);
    const auto primoDato = Dato(20240101);

    // The questions come first here and the errors second.
    FExchange.Answers.push_back(Answer({Beskeder({kMeddelelse}), kTom}));
    // The questions are the return value and belong to the caller; the errors are not handed out
    // but raised.
    const std::unique_ptr<TPosteringError> questions(FFacade->savePrimoSaldi(primoDato.get(), &saldi));
    EXPECT_EQ(Operation(), "savePrimoSaldi");
    EXPECT_EQ(LeadingArgs(2), "[5001,20240101]");
    // The array is kept as a value of its own, because the parsed document it comes from is gone
    // after this line.
    const auto sent = boost::json::parse(Arg(2)).as_array();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent.at(0).at("id").as_string(), "S1");
    EXPECT_EQ(sent.at(0).at("grundKontoNummer").as_int64(), 2000);
    EXPECT_EQ(sent.at(0).at("specKontoNummer").as_int64(), 10);
    EXPECT_EQ(Arg(3), kNull);
    EXPECT_EQ(Arg(4), kNull);
    EXPECT_EQ(Errors(questions.get()), (QList<TFejl>{{kMeddelelse, 1, 0}}));

    FExchange.Answers.push_back(Answer({kTom, kTom}));
    // Without questions the result is null and not an empty list, so a caller must check it before
    // use.
    EXPECT_EQ(FFacade->savePrimoSaldi(primoDato.get(), &saldi), nullptr);

    // With both lists the errors raise and the questions are not handed out.
    FExchange.Answers.push_back(Answer({Beskeder({kMeddelelse}), Beskeder({kFejl, kSpoergsmaal})}));
    try {
        FFacade->savePrimoSaldi(primoDato.get(), &saldi);
        // ADD_FAILURE lets the test go on to the steps below, where FAIL would leave it here.
        ADD_FAILURE() << "no exception";
    } catch (const EKOVSaveException &e) {
        // The error concerns the whole save, so it points to no single balance.
        EXPECT_EQ(e.Object(), nullptr);
        const auto *carried = dynamic_cast<const TPosteringError *>(e.Error());
        ASSERT_NE(carried, nullptr);
        // A question code among the errors keeps its QuestionStyle but has severity 0, as the list
        // decides the severity.
        EXPECT_EQ(Errors(carried), (QList<TFejl>{{kFejl, 0, 0}, {kSpoergsmaal, 0, TPosteringError::QuestionStyle}}));
    }

    // A failed call ends as an EKOVSaveException too; while closing the result is null.
    Fail(LoseConnection);
    // Unlike the reading calls, saving does not end in EReconnected: the lost connection comes as
    // a save exception with a code of its own.
    EXPECT_EQ(
        SaveErrorCode([&] { FFacade->savePrimoSaldi(primoDato.get(), &saldi); }), TQ27CorbaFacade::ErrConnectionLost);
    // The lost connection is still in force, so the null comes from the closing flag alone. It
    // looks the same as a save without questions.
    FSystem->SetvedAtAfslutte(true);
    EXPECT_EQ(FFacade->savePrimoSaldi(primoDato.get(), &saldi), nullptr);
}

} // namespace KasseregistreringFacadeCOAfstemningTest
