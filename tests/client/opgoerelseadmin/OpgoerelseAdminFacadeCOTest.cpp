// The statement-administration facade object against a canned transport: a picture placement saved, the
// lists with their shared conditions, the saves of a range with its condition, deletes, the pictures of an
// account and of a control number, the failures through the save-error mapping, and the system object's
// getter.

#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "client/FacadeTestFixture.h"
#include "client/TabtGemtTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_co.h"
#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_i.h"
#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelseadmin/businessclasses/BetingelseStateCO.h"
#include "modules/opgoerelseadmin/businessclasses/IntervalStateCO.h"
#include "modules/opgoerelseadmin/businessclasses/KontrolStateCO.h"
#include "modules/opgoerelseadmin/businessclasses/OpgoerelseAdminFacadeCO.h"
#include "modules/opgoerelseadmin/businessclasses/OpgoerelseadminRegistration.h"
#include "modules/opgoerelseadmin/businessclasses/OpsamlingsnummerStateCO.h"
#include "modules/opgoerelseadmin/businessclasses/ReferencenummerStateCO.h"

namespace OpgoerelseAdminFacadeCOTest {

// The module's registration is run for each test through RegisterClasses. It also brings the
// associations by which the ranges find their conditions, so tests that call betingelse() depend
// on it.
class OpgoerelseAdminFacadeCOTest : public TFacadeTest<TOpgoerelseAdminFacadeCO>
{
protected:
    void RegisterClasses() override { RegisterOpgoerelseadminClasses(); }
};

TEST_F(OpgoerelseAdminFacadeCOTest, ANewPlacementGoesEmptyAndTakesTheSavedOne)
{
    auto *placering = New<TBilledPlaceringStateCO>();
    // The client-made id is kept before the save, since the save overwrites it and the expected
    // request is built from it.
    const std::string nyId = placering->ObjectID().toStdString();
    ASSERT_EQ(nyId.rfind("[NEW]", 0), 0u);
    // The reply differs from the empty placement in the type, the number and several flags, so the
    // checks after the save can only hold if the object took over the reply.
    FExchange.Answers = {R"({"returnValue":{"id":"7","undertype":"FI","loebeNr":120,"momsAlmindelig":true,)"
                         R"("momsStedOpdelt":false,"skatLandbrug":true,"skatForretning":false,"driftLandbrug":false,)"
                         R"("driftForretning":false,"driftStedOpdelt":false,"driftProduktionsgren":true,)"
                         R"("likviditet":false}})"};
    // The object passed in is updated and returned; no second object takes its place.
    EXPECT_EQ(FFacade->gemBilledPlacering(placering), placering);
    EXPECT_EQ(Operation(), "gemBilledPlacering");
    EXPECT_EQ(Args(),
        R"([{"id":")" + nyId
            + R"(","undertype":"","loebeNr":0,"momsAlmindelig":false,"momsStedOpdelt":false,)"
              R"("skatLandbrug":false,"skatForretning":false,"driftLandbrug":false,"driftForretning":false,)"
              R"("driftStedOpdelt":false,"driftProduktionsgren":false,"likviditet":false}])");
    EXPECT_EQ(placering->ObjectID(), QStringLiteral("7"));
    EXPECT_EQ(placering->undertype(), QStringLiteral("FI"));
    EXPECT_EQ(placering->loebeNr(), 120);
    EXPECT_TRUE(placering->driftProduktionsgren());

    // A failed save reports twice: the error is raised to the caller and is also left on the
    // object, with the same code.
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    EXPECT_EQ(
        facadetest::SaveErrorCode([&] { FFacade->gemBilledPlacering(placering); }), TQ27CorbaFacade::ErrConnectionLost);
    EXPECT_EQ(placering->Error()->Code(), TQ27CorbaFacade::ErrConnectionLost);
}

// The server numbers a new placement itself and stores one beside another alike; the screen holds every placement:
// after a lost answer the new placement is the one alike the program holds no object of, and neither of two.
TEST_F(OpgoerelseAdminFacadeCOTest, ALostNewPlacementIsOneNotHeldHoldingWhatWasTyped)
{
    using TPlacering = opgoerelseadmin::TBilledPlaceringState;
    // Each call makes another object with the same contents and its own client-made id.
    const auto ny = [this] {
        auto *placering = New<TBilledPlaceringStateCO>();
        placering->Setundertype(QStringLiteral("FI"));
        placering->SetloebeNr(977);
        placering->SetskatLandbrug(true);
        return placering;
    };
    const opgoerelseadmin::BilledPlaceringState sendt = ny()->GetState();
    // Row 11 has the contents of the new placement, but the program already holds an object of it,
    // so it must not be taken for the lost one.
    Stored<TBilledPlaceringStateCO, TPlacering>(tabtgemttest::Raekke<TPlacering>(sendt, "11"));
    // The helper gets the held row, the row as sent, and a row that differs in skatLandbrug alone.
    // One differing member is enough for a row not to count as alike.
    tabtgemttest::ForventKunNyEns<TBilledPlaceringStateCO>(
        FExchange, tabtgemttest::Raekke<TPlacering>(sendt, "11"), tabtgemttest::Som<TPlacering>(sendt),
        {tabtgemttest::Som<TPlacering>(sendt, [](TPlacering &P) { P.setSkatLandbrug(false); })}, ny,
        [&](TBilledPlaceringStateCO *P) { return FFacade->billedPlaceringGemt(P); },
        [](const std::string &Raekker) { return cannedexchange::List(Raekker); });
}

// A null or missing text is an empty one: an account outside every picture.
TEST_F(OpgoerelseAdminFacadeCOTest, ThePictureOfAnAccountIsTheResultAndTheOutText)
{
    const struct
    {
        const char *Navn;
        const char *Answer;
        const char *Undertype;
        const char *Billedkode;
    } cases[] = {
        {"a picture", R"({"returnValue":"DR","returnOutparameters":["Driftsresultat"]})", "DR", "Driftsresultat"},
        {"null texts", R"({"returnValue":null,"returnOutparameters":[null]})", "", ""},
        {"no result", R"({"returnOutparameters":[""]})", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        FExchange.Answers = {c.Answer};
        // Both texts start with an old value, so a call that left them untouched would show up in
        // the cases that expect empty ones.
        QString undertype = QStringLiteral("gammel"), billedkode = QStringLiteral("gammel");
        // -1 stands for no error raised: an account outside every picture is an ordinary answer
        // and not a failure.
        EXPECT_EQ(
            facadetest::SaveErrorCode([&] { FFacade->findUndertypeViaKonto(1010, 5, undertype, billedkode); }), -1);
        EXPECT_EQ(Operation(), "findUndertypeViaKonto");
        // The out text goes as a null value even though the variable holds "gammel": the caller's
        // old text is not sent. undertype is filled from the result and is no argument at all.
        EXPECT_EQ(Args(), R"([1010,5,{"value":null}])");
        EXPECT_EQ(undertype, QString::fromUtf8(c.Undertype));
        EXPECT_EQ(billedkode, QString::fromUtf8(c.Billedkode));
    }
}

TEST_F(OpgoerelseAdminFacadeCOTest, AFailureEmptiesBothTextsAndRaisesTheMappedError)
{
    // A refusal keeps the server's own code, while the other two exceptions are turned into the
    // facade's codes for a lost connection and an unknown server error.
    const struct
    {
        const char *Navn;
        std::function<void()> Raise;
        int Code;
    } failures[] = {
        {"refusal",
            [] {
                throw EInvalidStateException(QString(), QString(), QString(), 1501300, QStringLiteral("Ukendt konto"),
                    {}, generel::ErrorType(0));
            },
            1501300},
        {"lost connection", [] { throw EExternalException(QStringLiteral("os")); }, TQ27CorbaFacade::ErrConnectionLost},
        {"other", [] { throw std::runtime_error("x"); }, TQ27CorbaFacade::ErrUnknownServerError},
    };
    for (const auto &f : failures) {
        SCOPED_TRACE(f.Navn);
        Fail(f.Raise);
        QString undertype = QStringLiteral("gammel"), billedkode = QStringLiteral("gammel");
        EXPECT_EQ(
            facadetest::SaveErrorCode([&] { FFacade->findUndertypeViaKonto(1010, 5, undertype, billedkode); }), f.Code);
        // The texts are emptied before the error reaches the caller, so one that catches it cannot
        // go on with the picture of an earlier account.
        EXPECT_TRUE(undertype.isEmpty());
        EXPECT_TRUE(billedkode.isEmpty());
    }

    // While the program is closing the failure is swallowed: the call stands without a catch here,
    // so a raised error would fail the test. The text is emptied all the same.
    FSystem->SetvedAtAfslutte(true);
    Fail([] { throw std::runtime_error("x"); });
    QString undertype = QStringLiteral("gammel"), billedkode;
    FFacade->findUndertypeViaKonto(1010, 5, undertype, billedkode);
    EXPECT_TRUE(undertype.isEmpty());
}

// A stored condition that mixes open and real codes: for instance pgren 1 and analyser 0 are real,
// while momsprincip 0 and skatstatistik 2 mean open. refnrbeid is filled so that a test can see it
// being dropped.
const std::string kBetingelse
    = R"({"id":"c1","opgavemoms":"M","opgaveskat":" ","opgavedrift":" ","opgavelikvid":" ","momsprincip":0,)"
      R"("beskatningsform":2,"skatstatistik":2,"kontrolts":2,"virktype":2,"stedmoms":2,"steddrift":2,"pgren":1,)"
      R"("driftstatistik":2,"foeistatistik":2,"prodomfang":2,"analyser":0,"sammenligtal":2,"budgetkontrol":2,)"
      R"("refnrbeid":"r1","kontrolbeid":"","iSIS":2,"iSDelt":2,"selskab":0,"almKontrD":2,"vtype":0,"opsnrbeid":""})";
// A new condition as it goes: the open codes as the server's "any", a space in each letter.
const std::string kNyBetingelseMedlemmer
    = R"("opgavemoms":" ","opgaveskat":" ","opgavedrift":" ","opgavelikvid":" ","momsprincip":0,)"
      R"("beskatningsform":0,"skatstatistik":2,"kontrolts":2,"virktype":2,"stedmoms":2,"steddrift":2,"pgren":2,)"
      R"("driftstatistik":2,"foeistatistik":2,"prodomfang":2,"analyser":2,"sammenligtal":2,"budgetkontrol":2,)"
      R"("refnrbeid":"","kontrolbeid":"","iSIS":2,"iSDelt":2,"selskab":0,"almKontrD":2,"vtype":0,"opsnrbeid":""})";

// Rows made with the same BetingelseId point at the same condition, which is how the list test
// gets two ranges that share one.
std::string Kontrol(const char *Id, const char *BetingelseId)
{
    return std::string(R"({"id":")") + Id
        + R"(","kontrolnrFra":10,"kontrolnrTil":20,"prlinie":true,"prbillede":false,"loebenr":2,)"
          R"("billedid":"FI","betingelseid":")"
        + BetingelseId + "\"}";
}

TEST_F(OpgoerelseAdminFacadeCOTest, ANewConditionSendsTheServersAnyCodesAndReadsThemBackAsOpen)
{
    auto *betingelse = New<TBetingelseStateCO>();
    // On the client an open code is NullInt whichever member it belongs to; the server's differing
    // codes appear only in the state that is sent.
    EXPECT_EQ(betingelse->analyser(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(betingelse->vtype(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(betingelse->opgaveLikvid(), QChar(u' '));
    const std::string sendt = statecotests::Json(betingelse->GetState());
    // analyser and vtype are both NullInt on the object, yet go as 2 and 0. The text of the
    // members already ends with the closing brace, so none is added here.
    EXPECT_EQ(sendt, R"({"id":")" + betingelse->ObjectID().toStdString() + "\"," + kNyBetingelseMedlemmer);

    // A code that is "any" for one code need not be so for another.
    auto *laest = Stored<TBetingelseStateCO, opgoerelseadmin::TBetingelseState>(kBetingelse);
    // The value 2 is a real code for beskatningsform, where open is 0, but means open for
    // skatStatistik. With analyser and momsprincip it is the other way round for 0. One shared
    // conversion for all members would therefore lose real codes.
    EXPECT_EQ(laest->beskatningsform(), 2);
    EXPECT_EQ(laest->analyser(), 0);
    EXPECT_EQ(laest->momsprincip(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(laest->skatStatistik(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(laest->pgren(), 1);
    EXPECT_EQ(laest->opgaveMoms(), QChar(u'M'));
    // The server's ids of the ranges that use it are not kept.
    EXPECT_EQ(statecotests::Json(laest->GetState()).find("\"r1\""), std::string::npos);

    // The setter stores the letter in upper case, also outside ASCII (æ becomes Æ), and leaves a
    // character without case, such as 7, as it is.
    for (const auto &[skrevet, gemt] : {std::pair{u'm', u'M'}, {u'\u00e6', u'\u00c6'}, {u'7', u'7'}}) {
        laest->SetopgaveMoms(QChar(skrevet));
        EXPECT_EQ(laest->opgaveMoms(), QChar(gemt));
    }
}

TEST_F(OpgoerelseAdminFacadeCOTest, TheEndsOfARangeFollowItsAccountNumbers)
{
    auto *interval = New<TIntervalStateCO>();
    TQ27KontoNr fra(nullptr, QStringLiteral("fra"));
    fra.SetKonto(1234, 5);
    interval->SetkontonummerFra(&fra);
    const auto sendt = interval->GetState();
    EXPECT_EQ(sendt->kontogrundfra(), 1234);
    EXPECT_EQ(sendt->kontospecfra(), 5);
    // The last end was never set, and a missing account goes as -1 in both parts.
    EXPECT_EQ(sendt->kontogrundtil(), -1);
    EXPECT_EQ(sendt->kontospectil(), -1);
    EXPECT_EQ(interval->kontoGrundFra(), 1234);

    // No account comes back as none, not as an account outside the chart.
    auto *laest = Stored<TIntervalStateCO, opgoerelseadmin::TIntervalState>(
        R"({"id":"i1","kontogrundfra":1234,"kontospecfra":5,"kontogrundtil":-1,"kontospectil":-1,"loebeNr":3})");
    // The two parts are joined as main number times 100 plus specification: 1234 * 100 + 5 =
    // 123405.
    EXPECT_EQ(laest->kontonummerFra()->AsInteger(), 123405);
    // The pair of -1 must read as empty. Put through the same sum it would become a number that
    // looks like an account.
    EXPECT_TRUE(laest->kontonummerTil()->IsEmpty());
    EXPECT_EQ(laest->loebenr(), 3);

    auto *raekke = New<TReferencenummerStateCO>();
    // This value is set first to show that the account number set afterwards wins: both the state
    // and the getter give 4711 and not 7.
    raekke->SetrefNrFra(7);
    TQ27KontoNr nummer(nullptr, QStringLiteral("nummer"));
    nummer.SetAsInteger(4711);
    raekke->SetkontonummerFra(&nummer);
    EXPECT_EQ(raekke->GetState()->refnrfra(), 4711);
    EXPECT_EQ(raekke->refNrFra(), 4711);
}

TEST_F(OpgoerelseAdminFacadeCOTest, ARangeWhoseLastEndLiesBelowItsFirstFails)
{
    // -1 is an end without an account. A first end without a last one fails like a reversed range,
    // whereas two empty ends pass, and so do two equal ones, as a range of one account.
    const struct
    {
        int Fra;
        int Til;
        bool Gyldig;
    } cases[] = {
        {123405, -1, false},
        {123405, 123404, false},
        {-1, -1, true},
        {123405, 123405, true},
        {100, 200, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.Fra) + ".." + std::to_string(c.Til));
        TQ27KontoNr fra(nullptr, QStringLiteral("fra")), til(nullptr, QStringLiteral("til"));
        fra.SetAsInteger(c.Fra);
        til.SetAsInteger(c.Til);
        auto *interval = New<TIntervalStateCO>();
        auto *raekke = New<TReferencenummerStateCO>();
        interval->SetkontonummerFra(&fra);
        interval->SetkontonummerTil(&til);
        raekke->SetkontonummerFra(&fra);
        raekke->SetkontonummerTil(&til);
        // The list needs one element type, so both kinds of range are cast to their common base.
        // Each must give the same verdict and the same error.
        for (TQ27CorbaObject *obj :
            {static_cast<TQ27CorbaObject *>(interval), static_cast<TQ27CorbaObject *>(raekke)}) {
            EXPECT_EQ(obj->Validate(), c.Gyldig);
            if (!c.Gyldig) {
                ASSERT_NE(obj->Error(), nullptr);
                EXPECT_EQ(obj->Error()->Code(), 1200032);
                // The error is placed on the first end, also when it is the last one that is
                // missing.
                EXPECT_EQ(obj->Error()->PropertyName(), QStringLiteral("kontonummerFra"));
            }
        }
    }
}

TEST_F(OpgoerelseAdminFacadeCOTest, ACopyOfARangeSharesItsCondition)
{
    // A new range comes with a condition of its own, and so does the copy until Assign replaces
    // it.
    auto *raekke = New<TReferencenummerStateCO>();
    ASSERT_NE(raekke->betingelse(), nullptr);
    auto *kopi = New<TReferencenummerStateCO>();
    kopi->Assign(raekke);
    EXPECT_EQ(kopi->betingelse(), raekke->betingelse());
    // Assign takes over the reference and not the contents, so an edit through the copy changes
    // the original too. Code that edits a copy in order to be able to drop it must not count on
    // the condition being separate.
    kopi->betingelse()->Setpgren(1);
    EXPECT_EQ(raekke->betingelse()->pgren(), 1);
}

TEST_F(OpgoerelseAdminFacadeCOTest, ListedRangesFindTheirConditionsAmongTheLiveOnes)
{
    // The conditions come once each in the out-parameter and the ranges in the result; a range
    // names its condition by id. Here c1 is sent once and used by both k1 and k2.
    FExchange.Answers = {R"({"returnOutparameters":[["x",[)" + kBetingelse + R"(]]],"returnValue":["x",[)"
        + Kontrol("k1", "c1") + "," + Kontrol("k2", "c1") + "]]}"};
    TKOVObjectList *kontroller = HeldList(FFacade->listKontroller(4, QStringLiteral("FI")));
    EXPECT_EQ(Operation(), "listKontroller");
    // The first parameter, 4, is not part of this request, unlike in the two lists below, which
    // send their 5 and 6. The null value is the place of the conditions that come back.
    EXPECT_EQ(Args(), R"(["FI",{"value":null}])");
    ASSERT_EQ(kontroller->Count(), 2);
    auto *foerste = static_cast<TKontrolStateCO *>(kontroller->Items(0));
    auto *anden = static_cast<TKontrolStateCO *>(kontroller->Items(1));
    ASSERT_NE(foerste->betingelse(), nullptr);
    // Both rows give the very same object, so a change to the condition of one range is seen in
    // the other.
    EXPECT_EQ(foerste->betingelse(), anden->betingelse());
    EXPECT_EQ(foerste->betingelse()->pgren(), 1);
    EXPECT_TRUE(foerste->prLinie());

    FExchange.Answers = {R"({"returnOutparameters":[["x",[]]],"returnValue":["x",[]]})"};
    // No rows give an empty list and not a null pointer.
    EXPECT_EQ(HeldList(FFacade->listReferenceNummer(5, QStringLiteral("FI")))->Count(), 0);
    EXPECT_EQ(Args(), R"(["FI",5,{"value":null}])");
    FExchange.Answers = {R"({"returnValue":["x",[]]})"};
    EXPECT_EQ(HeldList(FFacade->listIntervaller(6, QStringLiteral("KK")))->Count(), 0);
    // Intervals have no conditions, so this request has no out-parameter.
    EXPECT_EQ(Args(), R"(["KK",6])");
}

TEST_F(OpgoerelseAdminFacadeCOTest, AListFailureIsARefusalOrAReconnect)
{
    Fail([] {
        throw EInvalidStateException(
            QString(), QString(), QString(), 1501300, QStringLiteral("Nej"), {}, generel::ErrorType(0));
    });
    EXPECT_EQ(facadetest::SaveErrorCode([&] { HeldList(FFacade->listBilleder()); }), 1501300);
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    // A list treats a lost connection differently from a save: it raises EReconnected where a save
    // gives ErrConnectionLost, so callers need to handle both kinds.
    EXPECT_THROW(HeldList(FFacade->listKontroller(0, QStringLiteral("FI"))), EReconnected);
    EXPECT_EQ(FReconnects, 2);
}

TEST_F(OpgoerelseAdminFacadeCOTest, ANewRangeGoesWithItsConditionAndBothTakeTheirSavedIds)
{
    auto *kontrol = New<TKontrolStateCO>();
    TBetingelseStateCO *betingelse = kontrol->betingelse();
    ASSERT_NE(betingelse, nullptr);
    // Kept before the save, because the condition has its server id afterwards.
    const std::string nyBetingelse = betingelse->ObjectID().toStdString();
    FExchange.Answers
        = {R"({"returnOutparameters":[)" + kBetingelse + R"(],"returnValue":)" + Kontrol("k7", "c1") + "}"};
    FFacade->gemKontrol(kontrol);
    // The condition goes in a value wrapper because the server also hands it back through this
    // parameter. The last brace closes the wrapper; the condition's own is part of the members'
    // text.
    EXPECT_EQ(Arg(1), R"({"value":{"id":")" + nyBetingelse + "\"," + kNyBetingelseMedlemmer + "}");
    // Neither object has a server id yet, so the range points at its condition by the client-made
    // id. Both have to go in the same request for that to make sense to the server.
    EXPECT_NE(Arg(0).find(R"("betingelseid":")" + nyBetingelse + "\""), std::string::npos) << Arg(0);
    EXPECT_EQ(kontrol->ObjectID(), QStringLiteral("k7"));
    EXPECT_EQ(betingelse->ObjectID(), QStringLiteral("c1"));
    // The condition is given its new id in place, so the range keeps its link although the id it
    // was sent with no longer exists.
    EXPECT_EQ(kontrol->betingelse(), betingelse);
    // The new condition was sent with pgren open, as 2; the 1 comes from the reply.
    EXPECT_EQ(betingelse->pgren(), 1);
    EXPECT_EQ(kontrol->kontrolNrTil(), 20);

    // A range without a condition sends an empty one and takes none back.
    auto *uden
        = Stored<TOpsamlingsnummerStateCO, opgoerelseadmin::TOpsamlingsnummerState>(R"({"id":"o1","opsnrFra":3})");
    ASSERT_EQ(uden->betingelse(), nullptr);
    // The reply holds a full condition on purpose: the range must not pick it up, as it had none
    // when it was sent.
    FExchange.Answers = {R"({"returnOutparameters":[)" + kBetingelse + R"(],"returnValue":{"id":"o1","opsnrFra":4}})"};
    FFacade->gemOpsamlingsnummer(uden);
    // The placeholder has an empty id and a null character in the letter, whereas a real new
    // condition has a "[NEW]" id and a space there. That is how the two differ in a request.
    EXPECT_EQ(Arg(1).rfind(R"({"value":{"id":"","opgavemoms":"\u0000")", 0), 0u) << Arg(1);
    EXPECT_EQ(uden->opsNrFra(), 4);
    EXPECT_EQ(uden->betingelse(), nullptr);
}

// A stored row or condition answered without its id would be deleted on the client while the server keeps
// it: the save fails instead, and both stay as they were.
TEST_F(OpgoerelseAdminFacadeCOTest, AnAnswerWithoutTheStoredIdsFailsTheSave)
{
    auto *raekke = Stored<TReferencenummerStateCO, opgoerelseadmin::TReferenceNummerState>(
        R"({"id":"r1","refnrfra":100,"refnrtil":200,"betingelseid":"c1"})");
    // The range is read before its condition is there and still finds it afterwards, by the id c1.
    Stored<TBetingelseStateCO, opgoerelseadmin::TBetingelseState>(kBetingelse);
    ASSERT_NE(raekke->betingelse(), nullptr);
    // In each case one half of the reply is unusable. The first has a valid range beside a
    // condition without an id, so both halves have to be checked before either is taken over.
    const struct
    {
        const char *Navn;
        std::string Answer;
    } cases[] = {
        {"condition without id", R"({"returnOutparameters":[{"id":""}],"returnValue":{"id":"r1","refnrfra":5}})"},
        {"range without id",
            R"({"returnOutparameters":[)" + kBetingelse + R"(],"returnValue":{"id":"","refnrfra":5}})"},
        {"no range", R"({"returnOutparameters":[)" + kBetingelse + "]}"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        FExchange.Answers = {c.Answer};
        EXPECT_EQ(facadetest::SaveErrorCode([&] { FFacade->gemReferenceNummer(raekke); }),
            TQ27CorbaFacade::ErrUnknownServerError);
        // The rejected replies carry refnrfra 5 or no range, and 100 has to remain. The same
        // objects serve all the cases, so a case that changed them would upset the next one too.
        EXPECT_EQ(raekke->ObjectID(), QStringLiteral("r1"));
        EXPECT_EQ(raekke->refNrFra(), 100);
        ASSERT_NE(raekke->betingelse(), nullptr);
        EXPECT_EQ(raekke->betingelse()->ObjectID(), QStringLiteral("c1"));
    }
}

TEST_F(OpgoerelseAdminFacadeCOTest, ARefusedIntervalHoldsTheNewErrorOnly)
{
    auto *interval = Stored<TIntervalStateCO, opgoerelseadmin::TIntervalState>(R"({"id":"i1","kontogrundfra":1000})");
    // An older error on another property is put there first; after the refusal only the new one
    // may be left.
    interval->SetErrorText(QStringLiteral("billedid"), 1, QString());
    const TObjectCall calls[] = {{"gemInterval", interval, [&] { FFacade->gemInterval(interval); }}};
    ExpectErrorsOnObjects(
        calls,
        [] {
            throw EInvalidStateException(
                QString(), QString(), QString(), 1200032, QStringLiteral("Til før fra"), {}, generel::ErrorType(0));
        },
        1200032);

    // Without a failure set the canned answer is used again. The save that succeeds must also
    // remove the error left by the refused one.
    Fail(nullptr);
    FExchange.Answers = {R"({"returnValue":{"id":"i1","kontogrundfra":1000,"loebeNr":8}})"};
    FFacade->gemInterval(interval);
    EXPECT_EQ(interval->Error(), nullptr);
    EXPECT_EQ(interval->loebenr(), 8);
}

TEST_F(OpgoerelseAdminFacadeCOTest, ADeleteCallsTheServerForAStoredRowOnly)
{
    auto *gemt = Stored<TIntervalStateCO, opgoerelseadmin::TIntervalState>(R"({"id":"i1","kontogrundfra":1000})");
    // The extra reference keeps the object alive through the delete, so the pointer can still be
    // handed to Free at the end of this part.
    gemt->IncRefCount();
    FExchange.Answers = {"{}"};
    FFacade->sletInterval(gemt);
    EXPECT_EQ(Operation(), "sletInterval");
    EXPECT_EQ(Args(), R"(["i1"])");
    // The delete also takes the row out of the broker, so a later lookup by its id does not bring
    // back a row the server no longer has.
    EXPECT_EQ(TaskBroker()->FindObject(QStringLiteral("i1"), TIntervalStateCO::StaticClass(), false), nullptr);
    TKOVForretningsKlasse::Free(gemt);

    auto *ny = New<TKontrolStateCO>();
    // The request of the delete above is cleared away; otherwise the check for no requests would
    // fail on it. A new row is unknown to the server, so deleting it is a matter for the client
    // alone.
    FExchange.Requests.clear();
    FFacade->sletKontrol(ny);
    EXPECT_TRUE(FExchange.Requests.empty());
}

TEST_F(OpgoerelseAdminFacadeCOTest, WhetherAnAccountLiesInAPicturesIntervals)
{
    TQ27KontoNr konto(nullptr, QStringLiteral("konto"));
    konto.SetKonto(1234, 5);
    FExchange.Answers = {R"({"returnValue":true})"};
    EXPECT_TRUE(FFacade->erKontoIIntervaller(4, QStringLiteral("FI"), &konto));
    EXPECT_EQ(Operation(), "erKontoIIntervaller");
    // The order of the request is not that of the call: the first parameter, 4, goes last, and the
    // account is split into its two parts, 1234 and 5.
    EXPECT_EQ(Args(), R"(["FI",1234,5,4])");
    FExchange.Answers = {R"({"returnValue":false})"};
    EXPECT_FALSE(FFacade->erKontoIIntervaller(4, QStringLiteral("FI"), &konto));

    Fail([] { throw EExternalException(QStringLiteral("os")); });
    EXPECT_EQ(facadetest::SaveErrorCode([&] { FFacade->erKontoIIntervaller(4, QStringLiteral("FI"), &konto); }),
        TQ27CorbaFacade::ErrConnectionLost);
    FSystem->SetvedAtAfslutte(true);
    // The failure is still set, but while the program is closing the call raises nothing and
    // answers true. In that state true does not mean that the server found the account.
    EXPECT_TRUE(FFacade->erKontoIIntervaller(4, QStringLiteral("FI"), &konto));
}

TEST_F(OpgoerelseAdminFacadeCOTest, ThePictureOfAControlNumber)
{
    FExchange.Answers = {R"({"returnValue":"KK"})"};
    QString undertype = QStringLiteral("gammel");
    FFacade->findBilledeUndertypeViaKontrolnummer(1510, undertype);
    EXPECT_EQ(Args(), "[1510]");
    EXPECT_EQ(undertype, QStringLiteral("KK"));

    // undertype still holds "KK" from the answer above, so finding it empty afterwards shows that
    // the failing call cleared it.
    Fail([] { throw std::runtime_error("x"); });
    EXPECT_EQ(facadetest::SaveErrorCode([&] { FFacade->findBilledeUndertypeViaKontrolnummer(1510, undertype); }),
        TQ27CorbaFacade::ErrUnknownServerError);
    EXPECT_TRUE(undertype.isEmpty());
}

// The ranges find their condition by the association the module registers, one way only.
TEST_F(OpgoerelseAdminFacadeCOTest, EachRangeHasItsConditionAsAnAssociation)
{
    // These are the three kinds of range that carry a condition; intervals have none and are left
    // out.
    for (const TKOVClass *raekke : {TReferencenummerStateCO::StaticClass(), TKontrolStateCO::StaticClass(),
             TOpsamlingsnummerStateCO::StaticClass()}) {
        SCOPED_TRACE(raekke->ClassName().toStdString());
        EXPECT_EQ(AssociationBroker()->TargetClassOf(raekke, QStringLiteral("betingelse")),
            TBetingelseStateCO::StaticClass());
        // The empty name means that the condition has no way back to its ranges. That fits with a
        // condition dropping the range ids the server sends along with it.
        EXPECT_TRUE(AssociationBroker()->InversePropertyNameOf(raekke, QStringLiteral("betingelse")).isEmpty());
    }
}

TEST_F(OpgoerelseAdminFacadeCOTest, TheSystemObjectMakesTheFacadeOnceUntilTheFacadesAreCleared)
{
    TOpgoerelseAdminFacadeCO *first = FSystem->opgoerelseAdminFacade();
    ASSERT_NE(first, nullptr);
    // The getter keeps what it has made, so callers share one facade and may ask for it as often
    // as they like.
    EXPECT_EQ(FSystem->opgoerelseAdminFacade(), first);
    FSystem->ClearFacades();
    // Only the presence of a facade is checked: a new object could be placed at the old address,
    // so a comparison with first would prove nothing.
    EXPECT_NE(FSystem->opgoerelseAdminFacade(), nullptr);
}

} // namespace OpgoerelseAdminFacadeCOTest
