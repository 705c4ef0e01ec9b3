// The statement facade's checks, locks and closings, master-data state and task flags, and the VAT and
// energy calculation against a canned transport.

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "client/opgoerelse/OpgoerelseTestFixture.h"
#include "client/opgoerelse/OpgoerelseTestValues.h"
#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/opgoerelse/businessclasses/DatoOgInitialStateCO.h"
#include "modules/opgoerelse/businessclasses/MomsEnergiBeregnStateCO.h"
#include "modules/opgoerelse/businessclasses/OpgavevalgStateCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelsesopgaveStateCO.h"
#include "modules/posteringer/businessclasses/KontoNummer14CifretStateCO.h"

namespace OpgoerelseFacadeCOTjekTest {

// A statement line as the statement pictures publish it: the facade reads its account parts by name.
class TTestLinie : public TQ27CorbaObject
{
    KOV_CLASS(TTestLinie, TQ27CorbaObject)

public:
    int kontoGrund() const { return FKontoGrund; }
    void SetkontoGrund(int Value) { FKontoGrund = Value; }
    // The setters of the fixed parts drop their value, so a line always reports 5, null, "2", "V"
    // and null. The expected request in CheckingALineSendsItsPartsUnchanged is written against
    // exactly these values.
    int kontoSpecifikation() const { return 5; }
    void SetkontoSpecifikation(int) { }
    // NullInt is not left out of a request: it travels as the number -2147483647, as the tjekLinie
    // test shows.
    int kodeSted() const { return TQ27CorbaObject::NullInt; }
    void SetkodeSted(int) { }
    QChar kodePerson() const { return QChar(u'2'); }
    void SetkodePerson(QChar) { }
    QChar kodeVirksomhed() const { return QChar(u'V'); }
    void SetkodeVirksomhed(QChar) { }
    int produktionsgren() const { return TQ27CorbaObject::NullInt; }
    void Setproduktionsgren(int) { }

private:
    int FKontoGrund = 1234;
};

// The strings are the names the lookup goes by, so renaming a getter is harmless but changing a
// string breaks the facade's reading of the line.
KOV_BEGIN_CLASS(TTestLinie, TQ27CorbaObject)
    .Property("kontoGrund", &TTestLinie::kontoGrund, &TTestLinie::SetkontoGrund)
    .Property("kontoSpecifikation", &TTestLinie::kontoSpecifikation, &TTestLinie::SetkontoSpecifikation)
    .Property("kodeSted", &TTestLinie::kodeSted, &TTestLinie::SetkodeSted)
    .Property("kodePerson", &TTestLinie::kodePerson, &TTestLinie::SetkodePerson)
    .Property("kodeVirksomhed", &TTestLinie::kodeVirksomhed, &TTestLinie::SetkodeVirksomhed)
    .Property("produktionsgren", &TTestLinie::produktionsgren, &TTestLinie::Setproduktionsgren);
KOV_END_CLASS

using namespace opgoerelsetest;
using facadetest::SaveErrorCode;

// Adds builders for the two kinds of task object to the shared fixture, which supplies the facade,
// the canned transport FExchange and the request readers Args, Arg and LeadingArgs.
class TjekTest : public TOpgoerelseTest
{
protected:
    // Built from kTask, so a test can compare the object's state or the sent row with that same
    // text afterwards.
    TOpgoerelsesopgaveStateCO *Opgave()
    {
        return Stored<TOpgoerelsesopgaveStateCO, opgoerelse::TOpgoerelsesopgaveState>(kTask);
    }

    // Takes its JSON from the caller because the text sent to the server is later compared with
    // the text the object was built from.
    TOpgavevalgStateCO *Opgavevalg(const std::string &Json)
    {
        return Stored<TOpgavevalgStateCO, opgoerelse::TOpgavevalgState>(Json);
    }
};

// Runs eight operations through one table, first with an accepting transport and then with a
// refusing one, so they are held to the same request form and the same error handling.
TEST_F(TjekTest, TaskOperationsNameTheTaskByAreaAndANewPeriod)
{
    TOpgoerelsesopgaveStateCO *opgave = Opgave();
    // Captured by reference in the table below. Just the laasFaerdiggoerelse entry passes them on,
    // and its two empty lists must leave both null.
    TMultiError *fejl = nullptr, *advarsler = nullptr;
    // Operation is the name expected on the wire and Call makes the matching facade call. A new
    // task operation of the same form needs one more row here.
    const struct
    {
        const char *Operation;
        std::function<void(TOpgoerelseFacadeCO &)> Call;
    } calls[] = {
        {"tjekOpgoerelse", [&](TOpgoerelseFacadeCO &F) { F.tjekOpgoerelse(opgave, 6002); }},
        {"laasOpgoerelse", [&](TOpgoerelseFacadeCO &F) { F.laasOpgoerelse(opgave, 6002); }},
        {"tjekFaerdiggoerelse", [&](TOpgoerelseFacadeCO &F) { F.tjekFaerdiggoerelse(opgave, 6002); }},
        {"laasFaerdiggoerelse",
            [&](TOpgoerelseFacadeCO &F) { F.laasFaerdiggoerelse(fejl, opgave, advarsler, true, 6002); }},
        {"afslutOpgoerelse", [&](TOpgoerelseFacadeCO &F) { F.afslutOpgoerelse(opgave, 6002); }},
        {"afslutFaerdiggoerelse", [&](TOpgoerelseFacadeCO &F) { F.afslutFaerdiggoerelse(opgave, 6002); }},
        {"ophaevAfsluttet", [&](TOpgoerelseFacadeCO &F) { F.ophaevAfsluttet(opgave, 6002); }},
        {"toggleOnlineKode", [&](TOpgoerelseFacadeCO &F) { F.toggleOnlineKode(opgave, 6002); }},
    };
    // Empty at first, so the first comparison always holds; from the second operation on, each id
    // is compared with the one just before it.
    QString forrigeId;
    for (const auto &c : calls) {
        SCOPED_TRACE(c.Operation);
        // One answer serves all the rows. Its two empty message lists match the errors and
        // warnings that laasFaerdiggoerelse hands out.
        FExchange.Answers = {R"({"returnOutparameters":[[0,[]],[0,[]]]})"};
        c.Call(*FFacade);
        EXPECT_EQ(Operation(), c.Operation);
        EXPECT_EQ(LeadingArgs(2), R"([6002,"Skat"])");
        // The period's id is that of a new object, another on every call, never the task's.
        const auto periode = statecotests::FromJson<generel::TPeriodeState>(Arg(2));
        EXPECT_TRUE(periode->id().startsWith(QStringLiteral("[NEW]")));
        EXPECT_NE(periode->id(), forrigeId);
        forrigeId = periode->id();
        // The generated id cannot be known beforehand, so it is read from the sent argument and
        // put into the expected text; the dates are then compared literally.
        EXPECT_EQ(Arg(2), R"({"id":")" + periode->id().toStdString() + R"(","fraDato":20240101,"tilDato":20241231})");
        // The period object is released once the call is done.
        EXPECT_EQ(TaskBroker()->FindObject(periode->id(), TPeriodeStateCO::StaticClass(), false), nullptr);
    }
    EXPECT_EQ(fejl, nullptr);
    EXPECT_EQ(advarsler, nullptr);
    // The accepted calls must not alter the task, so its state still equals the text it was built
    // from.
    EXPECT_EQ(statecotests::Json(opgave->GetState()), kTask);

    // Every failure lands on the task.
    std::vector<TObjectCall> objectCalls;
    // The stored lambdas refer to the elements of calls, so that array has to live until
    // ExpectErrorsOnObjects has run them.
    for (const auto &c : calls)
        objectCalls.push_back({c.Operation, opgave, [&] { c.Call(*FFacade); }});
    ExpectErrorsOnObjects(
        objectCalls, [] { throw Afvisning(1501102); }, 1501102);
}

TEST_F(TjekTest, LockingTheCompletionHandsOutErrorsAndWarningsApart)
{
    TOpgoerelsesopgaveStateCO *opgave = Opgave();
    // Starting from Untouched() instead of null makes the later null check meaningful: a null in
    // fejl must have been written by the call.
    TMultiError *fejl = Untouched(), *advarsler = Untouched();
    // The first list on the wire becomes fejl and the second advarsler. Here the first is empty
    // and the second holds 1501140, so swapped outputs would fail both checks.
    FExchange.Answers = {R"({"returnOutparameters":[[0,[]],)" + Beskeder({1501140}) + "]}"};
    FFacade->laasFaerdiggoerelse(fejl, opgave, advarsler, false, 6002);
    // The flag is the method's fourth argument but has index 5 in the request, behind the number,
    // the area, the period and two more arguments.
    EXPECT_EQ(Arg(5), "false");
    EXPECT_EQ(fejl, nullptr);
    ASSERT_NE(advarsler, nullptr);
    EXPECT_EQ(HeldErrors(advarsler)->GetError(0)->Code(), 1501140);
}

// Covers three outcomes in turn: no messages, one message handed out through fejl, and a refusal
// that is thrown. Each call reuses fejl, so leftovers from the call before would show.
TEST_F(TjekTest, CheckingALineSendsItsPartsUnchanged)
{
    // The request opens with 5001, which comes from the chosen member and not from an argument of
    // tjekLinie.
    ChooseMember();
    auto *linie = New<TTestLinie>();
    TMultiError *fejl = Untouched();
    FExchange.Answers = {R"({"returnOutparameters":[[0,[]]]})"};
    FFacade->tjekLinie(linie, true, QChar(u'D'), fejl, 64, QStringLiteral("FI"));
    EXPECT_EQ(Operation(), "tjekLinie");
    EXPECT_EQ(fejl, nullptr);
    // The facade gathers the line's parts in an account object with an id of its own; parsing the
    // sent argument is how the test learns that id.
    const auto konto = statecotests::FromJson<posteringer::TKontoNummer14CifretState>(Arg(2));
    // Some parts change name on the way: kodeVirksomhed is sent as kodeVirkprivat and
    // produktionsgren as kodeProduktionsgren. The output fejl goes as a null value even though the
    // variable was not null before the call.
    EXPECT_EQ(Args(),
        R"([5001,"FI",{"id":")" + konto->id().toStdString()
            + R"(","kontoGrundkonto":1234,"kontoSpecifikation":5,"kodeSted":-2147483647,"kodePerson":"2",)"
              R"("kodeVirkprivat":"V","kodeProduktionsgren":-2147483647},true,"D",{"value":null},64])");
    // The account object exists for the request alone and must no longer be found by its id
    // afterwards.
    EXPECT_EQ(TaskBroker()->FindObject(konto->id(), TKontoNummer14CifretStateCO::StaticClass(), false), nullptr);

    FExchange.Answers = {R"({"returnOutparameters":[)" + Beskeder({1501150}) + "]}"};
    FFacade->tjekLinie(linie, false, QChar(u'D'), fejl, 0, QStringLiteral("FI"));
    ASSERT_NE(fejl, nullptr);
    // Severity 1 is also what the PosteringError cases below expect of a list made with
    // AsQuestions set.
    EXPECT_EQ(HeldErrors(fejl)->GetError(0)->Severity(), 1);

    Fail([] { throw Afvisning(1501151); });
    EXPECT_EQ(
        SaveErrorCode([&] { FFacade->tjekLinie(linie, true, QChar(u'D'), fejl, 0, QStringLiteral("FI")); }), 1501151);
    // A refusal is both thrown and left on the line, so the caller can show it where the user
    // typed.
    EXPECT_EQ(linie->Error()->Code(), 1501151);
    // fejl held the list from the previous call; the refused call must clear it, or old messages
    // would appear beside the new error.
    EXPECT_EQ(fejl, nullptr);
}

TEST_F(TjekTest, CheckingAPictureSendsItsAccountsInListOrder)
{
    TKOVObjectList konti;
    FExchange.Answers = {cannedexchange::Value("3")};
    FFacade->tjekBillede(&konti, 6002, QStringLiteral("M0"));
    // A picture without accounts sends an empty array, not null.
    EXPECT_EQ(Args(), R"([6002,"M0",[]])");

    auto *a = New<TKontoNummer14CifretStateCO>();
    a->SetkontoGrundKonto(1010);
    auto *b = New<TKontoNummer14CifretStateCO>();
    b->SetkontoGrundKonto(2020);
    konti.Add(a);
    konti.Add(b);
    FExchange.Answers = {cannedexchange::Value("3")};
    FFacade->tjekBillede(&konti, 6002, QStringLiteral("M0"));
    // The account with 1010 was added first and must come first in the request; each is sent with
    // its full state.
    EXPECT_EQ(Arg(2), "[" + statecotests::Json(a->GetState()) + "," + statecotests::Json(b->GetState()) + "]");

    Fail([] { throw Afvisning(1501223); });
    EXPECT_EQ(SaveErrorCode([&] { FFacade->tjekBillede(&konti, 6002, QStringLiteral("M0")); }), 1501223);
}

TEST_F(TjekTest, UnlockingTasksSendsEveryRowWithItsMarking)
{
    auto *opgave = Opgave();
    // kTask carries the marking "0", so "2" shows that the current value of the object is sent.
    // The expected text swaps just that field, which holds the rest of the row to kTask.
    opgave->SetlaasOpMarkering(QStringLiteral("2"));
    TKOVObjectList opgaver;
    opgaver.Add(opgave);
    TPosteringError *fejl = nullptr;
    FExchange.Answers = {R"({"returnOutparameters":[)" + Beskeder({1610116}) + "]}"};
    FFacade->ophaevLaasPaaOpgoerelser(6002, &opgaver, fejl);
    EXPECT_EQ(Args(),
        "[6002,[" + stubtest::Replaced(kTask, R"("laasOpMarkering":"0")", R"("laasOpMarkering":"2")")
            + R"(],{"value":null}])");
    ASSERT_NE(HeldErrors(fejl), nullptr);
    // The style follows from the code 1610116, one of those the PosteringError test lists as
    // yes/no questions.
    EXPECT_EQ(fejl->GetError(0)->Style(), TPosteringError::QuestionStyle);

    Fail([] { throw Afvisning(1501130); });
    EXPECT_EQ(SaveErrorCode([&] { FFacade->ophaevLaasPaaOpgoerelser(6002, &opgaver, fejl); }), 1501130);
    // As with tjekLinie, a refusal clears the list left by the call before.
    EXPECT_EQ(fejl, nullptr);
}

TEST_F(TjekTest, TheTaskChoiceIsWorkedOutAgainFromTheMasterData)
{
    TOpgavevalgStateCO *opgave = Opgavevalg(kOpgaveNy);
    // No state in the canned answers is -1, so a variable still at -1 was not written.
    int drift = -1, likv = -1, moms = -1, skat = -1;
    // Without a current member nothing is sent.
    EXPECT_EQ(FFacade->hentStamopl(opgave, false), opgave);
    EXPECT_EQ(FFacade->hentStamoplOgOpgaveTilstand(drift, likv, moms, opgave, skat), opgave);
    TMultiError *fejl = Untouched();
    FFacade->foreslaaOpgoerelsesPeriode(fejl, opgave);
    // The output is cleared even when no request is made, so a caller never reads an old list.
    EXPECT_EQ(fejl, nullptr);
    EXPECT_TRUE(FExchange.Requests.empty());
    EXPECT_EQ(drift, -1);

    ChooseMember();
    FExchange.Answers = {cannedexchange::Value(kOpgaveGemt)};
    // The answer is written into the object passed in: the same pointer comes back, now with the
    // saved task's id.
    EXPECT_EQ(FFacade->hentStamopl(opgave, false), opgave);
    // The expected choice is kOpgaveNy because the request was built before the answer changed the
    // object.
    EXPECT_EQ(Args(), "[5001,20240106,20240107," + kOpgaveNy + ",false]");
    EXPECT_EQ(opgave->ObjectID(), QStringLiteral("opg-ø17"));

    // The states arrive in the wire's order, whatever the method's order.
    FExchange.Answers = {R"({"returnValue":)" + kOpgaveGemt + R"(,"returnOutparameters":[5,0,3,2]})"};
    FFacade->hentStamoplOgOpgaveTilstand(drift, likv, moms, opgave, skat);
    EXPECT_EQ(Operation(), "hentStamoplOgOpgaveTilstand");
    EXPECT_EQ(LeadingArgs(3), "[5001,20240106,20240107]");
    // The answer 5, 0, 3, 2 is VAT, tax, operating, liquidity, while the method takes operating,
    // liquidity, VAT and then tax. Four different values make any mix-up visible.
    EXPECT_EQ(moms, 5);
    EXPECT_EQ(skat, 0);
    EXPECT_EQ(drift, 3);
    EXPECT_EQ(likv, 2);

    // A refusal leaves the states and puts its error on the task choice.
    Fail([] { throw Afvisning(1501015); });
    EXPECT_EQ(SaveErrorCode([&] { FFacade->hentStamoplOgOpgaveTilstand(drift, likv, moms, opgave, skat); }), 1501015);
    EXPECT_EQ(opgave->Error()->Code(), 1501015);
    EXPECT_EQ(moms, 5);

    // An answer without id deletes the task choice; the test's own reference still holds it until the test
    // ends, or its id would bring the deleted object back in a later test.
    FExchange.Failure = nullptr;
    FExchange.Answers = {cannedexchange::Value(R"({"id":""})")};
    FFacade->hentStamopl(opgave, false);
    EXPECT_EQ(TaskBroker()->FindObject(QStringLiteral("opg-ø17"), TOpgavevalgStateCO::StaticClass(), false), nullptr);
}

TEST_F(TjekTest, TheProposedPeriodAndItsMessagesComeTogether)
{
    ChooseMember();
    TOpgavevalgStateCO *opgave = Opgavevalg(kOpgaveNy);
    TMultiError *fejl = nullptr;
    FExchange.Answers = {R"({"returnValue":{"periode":{"id":"","fraDato":20250101,"tilDato":20251231},)"
                         R"("periodeSidsteAar":{"id":"","fraDato":20240101,"tilDato":20241231}},)"
                         R"("returnOutparameters":[)"
        + Beskeder({1501016, 1501017}) + "]}"};
    // One answer fills the task choice with both periods and hands out the messages through fejl.
    FFacade->foreslaaOpgoerelsesPeriode(fejl, opgave);
    EXPECT_EQ(Args(), "[5001," + kOpgaveNy + R"(,{"value":null}])");
    EXPECT_EQ(opgave->opgoerelseFradato()->AsInteger(), 20250101);
    EXPECT_EQ(opgave->opgoerelseTildato()->AsInteger(), 20251231);
    EXPECT_EQ(opgave->opgoerelseSidsteFradato()->AsInteger(), 20240101);
    ASSERT_NE(fejl, nullptr);
    EXPECT_EQ(HeldErrors(fejl)->Count(), 2);

    // A proposal without last year's period empties it.
    FExchange.Answers = {R"({"returnValue":{"periode":{"id":"","fraDato":20260101,"tilDato":20261231}},)"
                         R"("returnOutparameters":[[0,[]]]})"};
    FFacade->foreslaaOpgoerelsesPeriode(fejl, opgave);
    EXPECT_EQ(fejl, nullptr);
    EXPECT_EQ(opgave->opgoerelseFradato()->AsInteger(), 20260101);
    // An empty date reads as 0. The values from the first proposal must go, or last year's period
    // would belong to another proposal than the new one.
    EXPECT_EQ(opgave->opgoerelseSidsteFradato()->AsInteger(), 0);
    EXPECT_EQ(opgave->opgoerelseSidsteTildato()->AsInteger(), 0);
}

TEST_F(TjekTest, TheMasterDataOutcomeSendsTheAreasInTheWiresOrder)
{
    TOpgavevalgStateCO *opgave = Opgavevalg(kOpgaveNy);
    // Unlike hentStamopl, which returns quietly, this call throws when no member is current, and
    // it does so before anything is sent.
    EXPECT_THROW(FFacade->stamdataAendretUdfald(true, false, false, opgave, false, false), EKOVFrameworkError);
    EXPECT_TRUE(FExchange.Requests.empty());

    ChooseMember();
    FExchange.Answers = {"{}"};
    // Operating, liquidity, VAT, the task choice, declined, tax.
    FFacade->stamdataAendretUdfald(true, false, true, opgave, true, false);
    // Tax is the method's last argument and false here, yet the request ends in true, the declined
    // flag: tax is moved in among the areas.
    EXPECT_EQ(Args(), "[5001,20240106,20240107,true,false,true,false,true]");
    Fail([] { throw Afvisning(1501022); });
    EXPECT_EQ(SaveErrorCode([&] { FFacade->stamdataAendretUdfald(true, false, true, opgave, true, false); }), 1501022);
    // The refusal reaches the caller as an exception but is not put on the task choice, in
    // contrast to hentStamoplOgOpgaveTilstand.
    EXPECT_EQ(opgave->Error(), nullptr);
}

TEST_F(TjekTest, TaskFlagsSendTheCallersNumberAndPeriod)
{
    // Here the caller owns the period, so its own id is sent; the task operations above make a new
    // period object instead.
    auto *periode = New<TPeriodeStateCO>();
    periode->fraDato()->SetAsInteger(20240101);
    periode->tilDato()->SetAsInteger(20241231);
    const std::string sendt
        = R"({"id":")" + periode->ObjectID().toStdString() + R"(","fraDato":20240101,"tilDato":20241231})";

    FExchange.Answers = {cannedexchange::Value("true")};
    EXPECT_TRUE(FFacade->erLandmandsOpgave(periode, 6002));
    EXPECT_EQ(Args(), "[6002," + sendt + "]");

    // Two answers are queued, one for each visInitialer call below, and are used in order.
    FExchange.Answers = {cannedexchange::Value(R"({"id":"di1","dato":20240315,"initial":"KÆ"})"),
        cannedexchange::Value(R"({"id":"","dato":1,"initial":"x"})")};
    TDatoOgInitialStateCO *initialer = Held(FFacade->visInitialer(QStringLiteral("Skat"), periode, 6002, 5));
    EXPECT_EQ(Args(), R"([6002,"Skat",)" + sendt + ",5]");
    ASSERT_NE(initialer, nullptr);
    EXPECT_EQ(initialer->dato(), 20240315);
    EXPECT_EQ(initialer->initial(), QStringLiteral("KÆ"));
    // An empty id means there is no object, so null comes back although the answer has a date and
    // initials.
    EXPECT_EQ(FFacade->visInitialer(QStringLiteral("Skat"), periode, 6002, 1), nullptr);

    Fail([] { throw Afvisning(1501160); });
    EXPECT_EQ(SaveErrorCode([&] { FFacade->erLandmandsOpgave(periode, 6002); }), 1501160);
    FSystem->SetvedAtAfslutte(true);
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    // While the system is closing, an external failure is swallowed and the caller gets false or
    // null. The failure stays set, so it meets the next call too.
    EXPECT_FALSE(FFacade->erLandmandsOpgave(periode, 6002));
    EXPECT_EQ(FFacade->visInitialer(QStringLiteral("Skat"), periode, 6002, 1), nullptr);
}

TEST_F(TjekTest, TheVatCalculationKeepsTheUsersAnswersAndOnlyItsErrorsAreQuestions)
{
    TKOVObjectList *laaste = nullptr;
    TMultiError *fejl = nullptr, *information = nullptr, *spoergsmaal = nullptr, *advarsler = nullptr;
    // Used in both answers: the second time it contradicts the user's edited flags, which is what
    // shows that they are kept.
    const std::string svar = R"([0,[{"id":"se1","seNr":12345678,"efterAngiv":false,"naestePeriode":true}]])";
    FExchange.Answers = {R"({"returnOutparameters":[)" + svar + "," + Beskeder({1801001}) + "," + Beskeder({1801002})
        + "," + Beskeder({1801003}) + "," + Beskeder({1801004}) + "]}"};
    // The five lists of the answer fill laaste, fejl, information, spoergsmaal and advarsler in
    // that order. A null input list is sent as an empty array.
    FFacade->beregnMomsEnergiOpgoerelse(
        6002, 20240101, 20240331, true, false, nullptr, laaste, fejl, information, spoergsmaal, advarsler, false, 0);
    HeldList(laaste);
    EXPECT_EQ(Args(),
        R"([6002,20240101,20240331,true,false,[],{"value":null},{"value":null},{"value":null},{"value":null},)"
        R"({"value":null},false,0])");
    ASSERT_EQ(laaste->Count(), 1);
    auto *se = static_cast<TMomsEnergiBeregnStateCO *>(laaste->Items(0));
    EXPECT_EQ(se->seNr(), 12345678);
    // Of the four message lists, the errors alone get severity 1; the other three get 0.
    EXPECT_EQ(HeldErrors(fejl)->GetError(0)->Severity(), 1);
    EXPECT_EQ(HeldErrors(information)->GetError(0)->Severity(), 0);
    EXPECT_EQ(HeldErrors(spoergsmaal)->GetError(0)->Severity(), 0);
    EXPECT_EQ(HeldErrors(advarsler)->GetError(0)->Severity(), 0);

    // The user's choice goes back under the object's id property; the answer naming the same SE number
    // leaves the edited object as it is, and empty lists leave the outputs as they were.
    se->SetefterAngiv(true);
    se->SetnaestePeriode(false);
    se->Setid(QStringLiteral("se-svar"));
    // The pointer is kept to show that an empty list does not touch fejl here, whereas tjekLinie
    // sets its output to null for an empty list.
    TMultiError *tidligere = fejl;
    FExchange.Answers = {R"({"returnOutparameters":[)" + svar + ",[0,[]],[0,[]],[0,[]],[0,[]]]}"};
    TKOVObjectList *igen = nullptr;
    FFacade->beregnMomsEnergiOpgoerelse(
        6002, 20240101, 20240331, true, false, laaste, igen, fejl, information, spoergsmaal, advarsler, true, 64);
    HeldList(igen);
    EXPECT_EQ(Arg(5), R"([{"id":"se-svar","seNr":12345678,"efterAngiv":true,"naestePeriode":false}])");
    ASSERT_EQ(igen->Count(), 1);
    // The answer says "se1" while the object is now "se-svar", so the match is made on seNr
    // 12345678 and the very same object is returned.
    EXPECT_EQ(igen->Items(0), se);
    EXPECT_TRUE(se->efterAngiv());
    EXPECT_EQ(fejl, tidligere);

    // A refusal passes as EKOVSaveException; while closing an empty list still comes back.
    Fail([] { throw Afvisning(1801010); });
    EXPECT_EQ(SaveErrorCode([&] {
        FFacade->beregnMomsEnergiOpgoerelse(
            6002, 20240101, 20240331, false, true, nullptr, igen, fejl, information, spoergsmaal, advarsler, false, 0);
    }),
        1801010);
    FSystem->SetvedAtAfslutte(true);
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    TKOVObjectList *tom = nullptr;
    FFacade->beregnMomsEnergiOpgoerelse(
        6002, 20240101, 20240331, false, true, nullptr, tom, fejl, information, spoergsmaal, advarsler, false, 0);
    // tom starts as null, so the call itself must have made the list; a caller can read Count
    // while closing without a null check.
    ASSERT_NE(HeldList(tom), nullptr);
    EXPECT_EQ(tom->Count(), 0);
}

// Needs neither facade nor transport, since it builds the error lists directly from states.
TEST(PosteringError, TheUndoQuestionsAreYesNoWhateverTheListIsMadeAs)
{
    auto state = [](int Kode) {
        auto s = std::make_shared<generel::TInvalidStateState>();
        s->setErrorCode(Kode);
        return s;
    };
    // The rows separate two rules: Severity follows AsQuestions, 1 when true and 0 when false,
    // while Style follows the code alone. Thus 1610112 as questions gives 1 and 36, and 1501062 as
    // questions gives 1 and 0.
    const struct
    {
        int Kode;
        bool AsQuestions;
        int Severity, Style;
    } cases[] = {
        {1501061, false, 0, 36},
        {1610112, true, 1, 36},
        {1610113, false, 0, 36},
        {1610116, false, 0, 36},
        // Other codes of the same areas keep style 0.
        {1501062, true, 1, 0},
        {1610111, false, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Kode);
        // Create hands over a new list that the caller must delete, hence the unique_ptr.
        const std::unique_ptr<TPosteringError> fejl(TPosteringError::Create({state(c.Kode)}, c.AsQuestions));
        EXPECT_EQ(fejl->GetError(0)->Severity(), c.Severity);
        EXPECT_EQ(fejl->GetError(0)->Style(), c.Style);
    }
    // Repeated codes stay two errors, and a copy keeps the class.
    const std::unique_ptr<TPosteringError> to(TPosteringError::Create({state(1610112), state(1610112)}, false));
    EXPECT_EQ(to->Count(), 2);
    const std::unique_ptr<TKOVError> kopi(to->Clone());
    // Clone returns the base type, so the cast succeeds only if the copy really is a
    // TPosteringError; a plain error list would lose the question style.
    auto *postering = dynamic_cast<TPosteringError *>(kopi.get());
    ASSERT_NE(postering, nullptr);
    EXPECT_EQ(postering->GetError(1)->Style(), TPosteringError::QuestionStyle);
    const std::unique_ptr<TPosteringError> tom(TPosteringError::Create({}, true));
    // A list made from no states is still an object, one that holds no errors of either kind asked
    // for.
    EXPECT_FALSE(tom->Contains(true, true));
}

TEST_F(TjekTest, TheExistingTaskCheckSendsTheWiresOrderAndAsksTheWarnings)
{
    TKOVDate foersteDag, sidsteDag;
    foersteDag.SetAsInteger(20250101);
    sidsteDag.SetAsInteger(20251231);
    TMultiError *advarsler = nullptr;
    FExchange.Answers = {R"({"returnOutparameters":[)" + Beskeder({1501056, 1501057}) + "]}"};
    // Operating, liquidity, VAT, tax, the number, the days, the order flag.
    FFacade->checkModEksisterendeOpgaver(advarsler, true, false, true, false, 6002, &foersteDag, &sidsteDag, false);
    EXPECT_EQ(Operation(), "checkModEksisterendeOpgaver");
    // The true for VAT leads the flags and the true for operating comes fourth, with the order
    // flag last. In the second call operating is false and the fourth flag turns false with it.
    EXPECT_EQ(Args(), R"([6002,20250101,20251231,true,false,false,true,false,{"value":null}])");
    ASSERT_NE(advarsler, nullptr);
    // The list belongs to the caller. advarsler still points to it during the next call, which
    // must replace the pointer without deleting the list, or it would be freed twice.
    const std::unique_ptr<TMultiError> beskeder(advarsler);
    ASSERT_EQ(beskeder->Count(), 2);
    EXPECT_EQ(beskeder->GetError(0)->Code(), 1501056);
    // The messages arrive as warnings, not as errors.
    EXPECT_EQ(beskeder->GetError(0)->Severity(), TKOVError::sevWarning);

    FExchange.Answers = {R"({"returnOutparameters":[[0,[]]]})"};
    FFacade->checkModEksisterendeOpgaver(advarsler, false, false, true, false, 6002, &foersteDag, &sidsteDag, true);
    EXPECT_EQ(Args(), R"([6002,20250101,20251231,true,false,false,false,true,{"value":null}])");
    EXPECT_EQ(advarsler, nullptr);

    Fail([] { throw Afvisning(1501056); });
    EXPECT_EQ(SaveErrorCode([&] {
        FFacade->checkModEksisterendeOpgaver(advarsler, true, false, true, false, 6002, &foersteDag, &sidsteDag, false);
    }),
        1501056);
    // Neither the refusal nor the swallowed failure while closing may leave a list behind.
    EXPECT_EQ(advarsler, nullptr);
    FSystem->SetvedAtAfslutte(true);
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    FFacade->checkModEksisterendeOpgaver(advarsler, true, false, true, false, 6002, &foersteDag, &sidsteDag, false);
    EXPECT_EQ(advarsler, nullptr);
}

} // namespace OpgoerelseFacadeCOTjekTest
