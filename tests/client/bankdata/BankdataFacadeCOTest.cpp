// The bank-data facade object against a canned transport: the operation and arguments of every method,
// deletes of objects never stored, fetches that find nothing, the active link with its filter, the second
// link of a save, the copy of account relations with its questions, the rules saved together, how answers
// reach the objects, and how failures end.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <QByteArray>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "client/StateCOTestUtil.h"
#include "client/TabtGemtTestUtil.h"
#include "client/bankdata/BankdataSamples.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/bankdata/dk_kov_q27_bankdata_co.h"
#include "interfaces/bankdata/dk_kov_q27_bankdata_i.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/bankdata/businessclasses/BankdataFacadeCO.h"
#include "modules/bankdata/businessclasses/BankdataRegistration.h"
#include "modules/bankdata/businessclasses/BankdataSammenhaengStateCO.h"
#include "modules/bankdata/businessclasses/BankdataTekstTilKontoStateCO.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/bankdata/businessclasses/KontorelationStateCO.h"
#include "modules/bankdata/businessclasses/OpsaetIndlaesDataStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"

namespace BankdataFacadeCOTest {

using cannedexchange::List;
using cannedexchange::Value;
using facadetest::SaveErrorCode;
using namespace bankdata;
using namespace bankdatasamples;

// The tests call the facade with client objects, answer from a canned exchange, and compare the
// operation and JSON arguments sent as well as the state of the objects afterwards. Stored objects
// are built from sample texts, so the same text can serve as object, expected argument and answer.
// Much of what is asserted concerns identity and ownership: an answer reloads the live object with
// its id, and the reference counts show who holds it. Failures are raised inside the exchange and
// followed to the exception or to the error on an object. This constant is how an out argument
// appears in a request.
const std::string kVN = R"({"value":null})";

// Changes the first occurrence only, and From must occur in Text: if it does not, find gives npos
// and replace throws std::out_of_range, so a sample that no longer fits ends the test instead of
// passing unchanged.
std::string Replaced(std::string Text, const std::string &From, const std::string &To)
{
    Text.replace(Text.find(From), From.size(), To);
    return Text;
}

// A filter as the server stores it, with its two keys that carry capitals.
std::string Filter(const std::string &Id, const std::string &Navn)
{
    auto value = std::make_shared<TImportFilterState>();
    value->setId(QString::fromStdString(Id));
    // The delete sends this level along with the id, which is why sletImportfilter is expected to
    // send "F1" and "E".
    value->setEjerNiveau(u'E');
    value->setFilterNavn(QString::fromStdString(Navn));
    // Two different numbers, so that a mix-up of the columns shows. They are read back as
    // feltNrPostnr 5 and feltNrKostprisIncl 6, properties whose names are capitalised otherwise
    // than these setters.
    value->setFeltNrPostNr(5);
    value->setFeltNrKostPrisIncl(6);
    return statecotests::Json(value);
}

// The text of a value nobody has filled in. Used as an answer it means that nothing was found or
// stored, because the facade goes by the missing id.
template<class V>
std::string Tom()
{
    return statecotests::Json(std::make_shared<V>());
}

// Only builds the exception; the caller throws it from within Fail. The code is what the tests
// follow, since it has to come out unchanged in the save exception or in the error on the object.
EInvalidStateException Refusal(int Code)
{
    return EInvalidStateException(TKontorelationStateCO::ServerName, QStringLiteral("R1"), QString(), Code,
        QStringLiteral("Ugyldig"), {}, generel::ErrorType(0));
}

class BankdataFacadeCOTest : public TFacadeTest<TBankdataFacadeCO>
{
protected:
    void RegisterClasses() override { RegisterBankdataClasses(); }

    // The id can be chosen so that a test can hold a filter which an answer with F1 does not
    // reach.
    TImportFilterStateCO *ImportFilter(const std::string &Id = "F1")
    {
        return Stored<TImportFilterStateCO, TImportFilterState>(Filter(Id, "Danske"));
    }
    TOpsaetIndlaesDataStateCO *Opsaetning()
    {
        return Stored<TOpsaetIndlaesDataStateCO, TOpsaetIndlaesDataState>(kOpsaetning);
    }
    TKontorelationStateCO *Relation(const std::string &Json = kRelation)
    {
        return Stored<TKontorelationStateCO, TKontorelationState>(Json);
    }
    TBankdataSammenhaengStateCO *Sammenhaeng(const std::string &Json = kSammenhaeng)
    {
        return Stored<TBankdataSammenhaengStateCO, TBankdataSammenhaengState>(Json);
    }
    TBankdataTekstTilKontoStateCO *Regel(const std::string &Json = kRegel)
    {
        return Stored<TBankdataTekstTilKontoStateCO, TBankdataTekstTilKontoState>(Json);
    }
    // A list the test owns, of the objects given, each with a reference of the list's own.
    TKOVObjectList *Liste(std::initializer_list<TKOVForretningsKlasse *> Objects)
    {
        auto *liste = HeldList(new TKOVObjectList);
        for (TKOVForretningsKlasse *obj : Objects) {
            // The list needs its own reference on top of the one the test holds, or the two would
            // share one and release it twice. It is also why a rule in such a list is expected to
            // have count 2.
            obj->IncRefCount();
            liste->Add(obj);
        }
        return liste;
    }

    // Tells whether an object with the id is live, and which one. The reference from the lookup is
    // given back before returning, so the result is meant for comparing with a known pointer or
    // with null. It keeps nothing alive and must not be freed by the caller.
    template<class T>
    static T *Live(const char *Id)
    {
        TKOVForretningsKlasse *obj = TKOVCorbaObject::Find(T::StaticClass(), QString::fromLatin1(Id));
        if (obj)
            obj->Free();
        return static_cast<T *>(obj);
    }
};

// One table drives all the calls, and its order matters: the objects are shared between the cases,
// and the deletes at the end take them away. A new case that uses one of them has to stand before
// the deletes.
TEST_F(BankdataFacadeCOTest, EveryMethodSendsItsOperationWithItsArguments)
{
    // This text is both the content of the stored filter and the argument expected when it is
    // saved, so the filter must send back exactly what it was loaded with.
    const std::string f = Filter("F1", "Danske");
    TImportFilterStateCO *filter = ImportFilter();
    TOpsaetIndlaesDataStateCO *opsaetning = Opsaetning();
    TKontorelationStateCO *relation = Relation();
    TKontorelationStateCO *relation2 = Relation(Replaced(kRelation, R"("R1")", R"("R2")"));
    TBankdataSammenhaengStateCO *sammenhaeng = Sammenhaeng();
    TBankdataTekstTilKontoStateCO *regel = Regel();
    auto *fil = New<TZippedFileByteArrayStateCO>();
    // The bytes travel as Base64. The four bytes 50 4B 03 04 become UEsD for the first three and
    // BA== for the last one, which gives the UEsDBA== expected below.
    fil->SetzippedFileByteArray(QByteArray("PK\x03\x04", 4));
    const std::string filJson = R"({"id":")" + fil->ObjectID().toStdString() + R"(","zippedFileByteArray":"UEsDBA=="})";
    TKOVObjectList *relationer = Liste({relation, relation2});
    TKOVObjectList *regler = Liste({regel});
    // The out arguments of the calls below. The answers in the table hold no questions, no link
    // and no filter, so all three must still be null after the loop.
    TMultiError *fejl = nullptr;
    TBankdataSammenhaengStateCO *aktiv = nullptr;
    TImportFilterStateCO *aktivtFilter = nullptr;
    const std::string rel2 = Replaced(kRelation, R"("R1")", R"("R2")");
    const struct
    {
        const char *Navn;
        std::function<void()> Call;
        std::string Answer;
        const char *Operation;
        // The arguments as a JSON array in the order of the server's operation, which often
        // differs from that of the facade method: kind KONTOPLAN, 12 and 345 go out as 12, 345 and
        // then the kind as an object with value 2. An operation without arguments has an empty
        // text here, not an empty array.
        std::string Args;
    } cases[] = {
        {"listImportfiltre", [&] { HeldList(FFacade->listImportfiltre(ImportFilterType::KONTOPLAN, 12, 345)); },
            List(""), "listImportfiltre", R"([12,345,{"value":2}])"},
        {"hentImportfilterPaaFilterNavn",
            [&] { Held(FFacade->hentImportfilterPaaFilterNavn(u'K', "Kunder Ø", ImportFilterType::KUNDE, 4, 5001)); },
            Value(Tom<TImportFilterState>()), "hentImportfilterPaaFilterNavn",
            R"([4,5001,{"value":5},"Kunder Ø","K"])"},
        {"saveImportfilter", [&] { FFacade->saveImportfilter(ImportFilterType::BANKDATA, filter, -1, 5001); }, Value(f),
            "saveImportfilter", R"([-1,5001,{"value":0},)" + f + "]"},
        {"hentOpsaetIndlaesData", [&] { Held(FFacade->hentOpsaetIndlaesData(5001)); }, Value(kOpsaetning),
            "hentOpsaetIndlaesData", "[5001]"},
        {"saveOpsaetIndlaesData", [&] { FFacade->saveOpsaetIndlaesData(opsaetning, 5001); }, Value(kOpsaetning),
            "saveOpsaetIndlaesData", "[5001," + kOpsaetning + "]"},
        {"overfoerIndlaesDataZipped", [&] { FFacade->overfoerIndlaesDataZipped(fil, 42); }, "{}",
            "overfoerIndlaesDataZipped", "[" + filJson + ",42]"},
        {"cleanupK432Files", [&] { FFacade->cleanupK432Files(); }, "{}", "cleanupK432Files", ""},
        {"listKontorelationer", [&] { HeldList(FFacade->listKontorelationer(1, 4, 5001)); }, List(kRelation),
            "listKontorelationer", "[1,4,5001]"},
        {"saveKontorelation", [&] { FFacade->saveKontorelation(1, relation, 4, 5001); }, Value(kRelation),
            "saveKontorelation", "[1,4,5001," + kRelation + "]"},
        {"saveKontorelationerListe", [&] { FFacade->saveKontorelationerListe(relationer, 5001); }, "{}",
            "saveKontorelationerListe", "[5001,[" + kRelation + "," + rel2 + "]]"},
        {"kopierKontorelationer", [&] { FFacade->kopierKontorelationer(fejl, 10002, false, 1, 4, 5001); },
            R"({"returnOutparameters":[[0,[]]]})", "kopierKontorelationer", "[1,4,5001,10002,false," + kVN + "]"},
        {"listBankdataSammenhaeng", [&] { HeldList(FFacade->listBankdataSammenhaeng(5001)); }, List(""),
            "listBankdataSammenhaeng", "[5001]"},
        {"hentAktivBankdataSammenhaeng", [&] { FFacade->hentAktivBankdataSammenhaeng(5001, aktiv, aktivtFilter); },
            R"({"returnOutparameters":[)" + Tom<TBankdataSammenhaengState>() + "," + Tom<TImportFilterState>() + "]}",
            "hentAktivBankdataSammenhaeng", "[5001," + kVN + "," + kVN + "]"},
        {"gemBankdataSammenhaeng", [&] { FFacade->gemBankdataSammenhaeng(sammenhaeng, 5001); },
            R"({"returnValue":)" + kSammenhaeng + R"(,"returnOutparameters":[)" + Tom<TBankdataSammenhaengState>()
                + "]}",
            "gemBankdataSammenhaeng", "[5001," + kSammenhaeng + "," + kVN + "]"},
        {"listBankdataKontoTekst", [&] { HeldList(FFacade->listBankdataKontoTekst(5001, sammenhaeng, true)); },
            List(kRegel), "listBankdataKontoTekst", R"([5001,"S1",true])"},
        {"listBankdataKontoTekst without a link",
            [&] { HeldList(FFacade->listBankdataKontoTekst(5001, nullptr, false)); }, List(""),
            "listBankdataKontoTekst", R"([5001,"",false])"},
        {"gemBankdataKontoTekst", [&] { FFacade->gemBankdataKontoTekst(5001, sammenhaeng, regel); }, Value(kRegel),
            "gemBankdataKontoTekst", R"([5001,"S1",)" + kRegel + "]"},
        {"gemBankdataKontoTekst without a link", [&] { FFacade->gemBankdataKontoTekst(5001, nullptr, regel); },
            Value(kRegel), "gemBankdataKontoTekst", R"([5001,"",)" + kRegel + "]"},
        {"gemBankdataKontoTekster", [&] { FFacade->gemBankdataKontoTekster(5001, sammenhaeng, regler); }, List(kRegel),
            "gemBankdataKontoTekster", R"([5001,"S1",[)" + kRegel + "]]"},
        {"kopierBankdataKontoTeksterTilAndenEjendom",
            [&] { FFacade->kopierBankdataKontoTeksterTilAndenEjendom(5001, regler, 10002, true); }, "{}",
            "kopierBankdataKontoTeksterTilAndenEjendom", "[5001,[" + kRegel + "],10002,true]"},
        // Last: the deletes of stored objects, by their ids.
        {"sletImportfilter", [&] { FFacade->sletImportfilter(filter); }, "{}", "sletImportfilter", R"(["F1","E"])"},
        {"sletOpsaetIndlaesData", [&] { FFacade->sletOpsaetIndlaesData(opsaetning); }, "{}", "sletOpsaetIndlaesData",
            R"(["O1"])"},
        {"sletKontorelation", [&] { FFacade->sletKontorelation(relation); }, "{}", "sletKontorelation", R"(["R1"])"},
        {"sletBankdataSammenhaeng", [&] { FFacade->sletBankdataSammenhaeng(sammenhaeng); }, "{}",
            "sletBankdataSammenhaeng", R"(["S1"])"},
        {"sletBankdataKontoTekst", [&] { FFacade->sletBankdataKontoTekst(5001, regel); }, "{}",
            "sletBankdataKontoTekst", R"([5001,"T1"])"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // The requests of the case before must go, since the count below has to be exactly one.
        // That count also catches a method that makes an extra call or answers without asking the
        // server.
        FExchange.Requests.clear();
        FExchange.Answers = {c.Answer};
        // The value -1 stands for a call that ended without a save exception. Reading it this way
        // lets the loop go on to name the failing case instead of stopping at an exception.
        EXPECT_EQ(SaveErrorCode(c.Call), -1);
        ASSERT_EQ(FExchange.Requests.size(), 1u);
        EXPECT_EQ(Operation(), c.Operation);
        EXPECT_EQ(Args(), c.Args);
    }
    EXPECT_EQ(fejl, nullptr);
    EXPECT_EQ(aktiv, nullptr);
    EXPECT_EQ(aktivtFilter, nullptr);
    // Each id is looked up under all five classes after the deletes. The objects made from answers
    // along the way, such as the listed relation and rule, used the same ids, so this also shows
    // that none of them is left live.
    for (const char *id : {"F1", "O1", "R1", "S1", "T1"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Live<TImportFilterStateCO>(id), nullptr);
        EXPECT_EQ(Live<TOpsaetIndlaesDataStateCO>(id), nullptr);
        EXPECT_EQ(Live<TKontorelationStateCO>(id), nullptr);
        EXPECT_EQ(Live<TBankdataSammenhaengStateCO>(id), nullptr);
        EXPECT_EQ(Live<TBankdataTekstTilKontoStateCO>(id), nullptr);
    }
}

TEST_F(BankdataFacadeCOTest, ObjectsNeverStoredAreDeletedWithoutACall)
{
    auto *filter = New<TImportFilterStateCO>();
    auto *opsaetning = New<TOpsaetIndlaesDataStateCO>();
    auto *relation = New<TKontorelationStateCO>();
    auto *sammenhaeng = New<TBankdataSammenhaengStateCO>();
    auto *regel = New<TBankdataTekstTilKontoStateCO>();
    // A value built for the server does not make an object stored.
    relation->GetState();
    const struct
    {
        // Held as the common base class, so one loop can ask any of the five for its id and class.
        TKOVCorbaObject *Obj;
        std::function<void()> Call;
    } cases[] = {
        {filter, [&] { FFacade->sletImportfilter(filter); }},
        {opsaetning, [&] { FFacade->sletOpsaetIndlaesData(opsaetning); }},
        {relation, [&] { FFacade->sletKontorelation(relation); }},
        {sammenhaeng, [&] { FFacade->sletBankdataSammenhaeng(sammenhaeng); }},
        {regel, [&] { FFacade->sletBankdataKontoTekst(5001, regel); }},
    };
    for (const auto &c : cases) {
        const QString id = c.Obj->ObjectID();
        SCOPED_TRACE(id.toStdString());
        // The case rests on this: the id is still one the client made itself, so the server cannot
        // know the object and there is nothing to ask it to delete.
        ASSERT_TRUE(TKOVCorbaObject::IsNewID(id));
        EXPECT_EQ(SaveErrorCode(c.Call), -1);
        // Although no call is made, the delete must take effect on the client, so the object is no
        // longer found under its id.
        TKOVForretningsKlasse *found = TKOVCorbaObject::Find(c.Obj->ClassType(), id);
        EXPECT_EQ(found, nullptr);
        // Gives back the reference of the lookup if the object was found after all, so that a
        // failed expectation does not leave it held. In the expected case it is called with null.
        TKOVForretningsKlasse::Free(found);
    }
    // No answers were set up for this test, and none may be needed: the five deletes together send
    // nothing.
    EXPECT_TRUE(FExchange.Requests.empty());
}

TEST_F(BankdataFacadeCOTest, FetchesThatFindNothingGiveNull)
{
    // One answer for each of the three calls below, used in this order. The first two are values
    // without an id, and the third has a link without an id beside a real filter.
    FExchange.Answers = {Value(Tom<TImportFilterState>()), Value(Tom<TOpsaetIndlaesDataState>()),
        R"({"returnOutparameters":[)" + Tom<TBankdataSammenhaengState>() + "," + Filter("F1", "Danske") + "]}"};
    EXPECT_EQ(FFacade->hentImportfilterPaaFilterNavn(u' ', "Ukendt", ImportFilterType::KASSE, 4, 5001), nullptr);
    EXPECT_EQ(FFacade->hentOpsaetIndlaesData(5001), nullptr);

    // Without a link the filter answered stands alone, and the caller's variables are set either way.
    TBankdataSammenhaengStateCO *sammenhaeng = Sammenhaeng();
    // The id F0 differs from the F1 in the answer, and both variables start out set. A null link
    // and a filter with id F1 can then only come from the call, not from what the variables held
    // before.
    TImportFilterStateCO *filter = ImportFilter("F0");
    FFacade->hentAktivBankdataSammenhaeng(5001, sammenhaeng, filter);
    EXPECT_EQ(sammenhaeng, nullptr);
    ASSERT_NE(Held(filter), nullptr);
    EXPECT_EQ(filter->ObjectID(), QStringLiteral("F1"));
}

TEST_F(BankdataFacadeCOTest, TheActiveLinkComesWithItsFilter)
{
    // The live filter is called Danske and the answer calls it Nordea, under the same id. The name
    // read afterwards therefore tells whether the live object was reloaded or left as it was.
    TImportFilterStateCO *levende = ImportFilter();
    FExchange.Answers = {R"({"returnOutparameters":[)" + kSammenhaeng + "," + Filter("F1", "Nordea") + "]}"};
    TBankdataSammenhaengStateCO *sammenhaeng = nullptr;
    TImportFilterStateCO *filter = nullptr;
    FFacade->hentAktivBankdataSammenhaeng(5001, sammenhaeng, filter);
    Held(sammenhaeng);
    Held(filter);
    ASSERT_NE(sammenhaeng, nullptr);
    EXPECT_EQ(sammenhaeng->navn(), QStringLiteral("Bank"));
    EXPECT_EQ(sammenhaeng->kontonummer()->AsInteger(), 601000);
    // The live filter of that id, reloaded: the test's reference, the caller's and the link's.
    EXPECT_EQ(filter, levende);
    EXPECT_EQ(filter->filterNavn(), QStringLiteral("Nordea"));
    EXPECT_EQ(filter->feltNrPostnr(), 5);
    EXPECT_EQ(sammenhaeng->filter(), filter);
    EXPECT_EQ(TaskBroker()->GetRefCount(filter), 3);
    // The link was not live before, so the caller's reference is the only one. If the facade kept
    // one for itself, this would be 2 and the link would never be released.
    EXPECT_EQ(TaskBroker()->GetRefCount(sammenhaeng), 1);
}

TEST_F(BankdataFacadeCOTest, TheSecondLinkOfASaveIsReloadedWhereItIsLive)
{
    // The link starts as inactive while the answer to the save has it active, so the flag shows
    // whether the answer reached the object sent.
    TBankdataSammenhaengStateCO *sammenhaeng
        = Sammenhaeng(Replaced(kSammenhaeng, R"("aktiv":true)", R"("aktiv":false)"));
    const std::string s2 = Replaced(kSammenhaeng, R"("S1")", R"("S2")");
    TBankdataSammenhaengStateCO *anden = Sammenhaeng(s2);
    // The saved link is answered alike in all three saves; only the second link varies, which is
    // the out argument of the operation. It is not handed to the caller, so its effect can be seen
    // only on objects that are live already.
    const auto gem = [&](const std::string &Anden) {
        FExchange.Answers = {R"({"returnValue":)" + kSammenhaeng + R"(,"returnOutparameters":[)" + Anden + "]}"};
        EXPECT_EQ(SaveErrorCode([&] { FFacade->gemBankdataSammenhaeng(sammenhaeng, 5001); }), -1);
    };

    // Making the first link active has made the second inactive on the server. The test holds the
    // second as active, so the change must come from the out value, and its count must stay at 1
    // because the reload may not keep a reference.
    gem(Replaced(s2, R"("aktiv":true)", R"("aktiv":false)"));
    EXPECT_TRUE(sammenhaeng->aktiv());
    EXPECT_FALSE(anden->aktiv());
    EXPECT_EQ(TaskBroker()->GetRefCount(anden), 1);

    // An out value with an empty id changes nothing; one of a link nobody holds leaves no object behind.
    anden->Setaktiv(true);
    // The flag was just set back to true by hand, and it must still be true after this save: a
    // value without an id belongs to no object, so it may not be loaded into one.
    gem(Tom<TBankdataSammenhaengState>());
    EXPECT_TRUE(anden->aktiv());
    gem(Replaced(kSammenhaeng, R"("S1")", R"("S3")"));
    EXPECT_EQ(Live<TBankdataSammenhaengStateCO>("S3"), nullptr);
    EXPECT_EQ(FExchange.Requests.size(), 3u);
}

TEST_F(BankdataFacadeCOTest, CopyingRelationsAsksItsQuestionsWithoutRaising)
{
    TMultiError *fejl = nullptr;
    // An answer with an empty error list means that there was nothing to ask, and the out argument
    // is then null rather than an empty collection. Callers can test the pointer alone.
    FExchange.Answers = {R"({"returnOutparameters":[[0,[]]]})"};
    FFacade->kopierKontorelationer(fejl, 10002, false, 1, 4, 5001);
    EXPECT_EQ(fejl, nullptr);

    FExchange.Answers = {R"({"returnOutparameters":[[0,[{"cName":"c","objectID":"","propertyName":"",)"
                         R"("errorCode":1613040,"errorText":"Kontoen findes","errorTexts":["1010"],)"
                         R"("errorOfType":{"value":"1"}}]]]})"};
    // The answer lists one error, yet the call ends normally with -1, because the errors are
    // questions for the user and come back through the out argument.
    EXPECT_EQ(SaveErrorCode([&] { FFacade->kopierKontorelationer(fejl, 10002, false, 1, 4, 5001); }), -1);
    ASSERT_NE(fejl, nullptr);
    // The caller owns the collection it gets and has to delete it, which the smart pointer does
    // here at the end of the test.
    std::unique_ptr<TMultiError> spoergsmaal(fejl);
    EXPECT_TRUE(spoergsmaal->AsQuestions());
    ASSERT_EQ(spoergsmaal->Count(), 1);
    EXPECT_EQ(spoergsmaal->GetError(0)->Code(), 1613040);

    // A refusal of the call itself is raised, and leaves the out argument alone.
    fejl = nullptr;
    // The pointer was cleared just before, as the collection now belongs to the smart pointer. A
    // null after the refusal therefore means that the call did not write to the out argument at
    // all.
    Fail([] { throw Refusal(1613041); });
    EXPECT_EQ(SaveErrorCode([&] { FFacade->kopierKontorelationer(fejl, 10002, true, 1, 4, 5001); }), 1613041);
    EXPECT_EQ(fejl, nullptr);
}

// The server refuses a second filter of a name within its kind and owner level, so a lost refusal leaves the older
// filter of the name, which the screen, showing one filter, does not hold: after a lost answer only a filter of the
// name the server did not list as the save began is the one sent.
TEST_F(BankdataFacadeCOTest, ALostNewFilterIsOneListedAfterTheSaveBegan)
{
    // Makes a fresh unsaved filter on each call. The name has blanks around it on purpose, so that
    // it equals the stored name only once it is trimmed.
    const auto ny = [this] {
        auto *filter = New<TImportFilterStateCO>();
        filter->SetfilterNavn(QStringLiteral(" Danske "));
        filter->SetfeltNrPostnr(5);
        return filter;
    };
    // The server keeps the name trimmed, at the property's level, and every column as sent.
    using TFilter = TImportFilterState;
    // Kept as a value of its own, so the rows below can be derived from what was sent without
    // touching a client object.
    const bankdata::ImportFilterState sendt = ny()->GetState();
    const auto gemt = [](TFilter &F) {
        F.setFilterNavn(QStringLiteral("Danske"));
        F.setEjerNiveau(u'E');
    };
    // The list before the save already has a filter with id 11 that looks just like the one to be
    // saved. Its id goes into the set, and that is what keeps it from being taken later for the
    // filter just saved.
    FExchange.Answers = {List(tabtgemttest::Raekke<TFilter>(sendt, "11", gemt))};
    const QSet<QString> foer = FFacade->ImportfiltreFoer(ImportFilterType::KASSE, 4, 5001);
    EXPECT_EQ(Operation(), "listImportfiltre");
    EXPECT_EQ(Args(), R"([4,5001,{"value":1}])");
    // The row to be found is what was sent, in the form the server stores it. The two variants
    // each differ from it in one point, the name Nordea or column 6 in place of 5, and neither may
    // be taken for the filter sent. The set of ids from before the save goes along in the lookup.
    tabtgemttest::ForventKunNyEns<TImportFilterStateCO>(
        FExchange, tabtgemttest::Raekke<TFilter>(sendt, "11", gemt), tabtgemttest::Som<TFilter>(sendt, gemt),
        {tabtgemttest::Som<TFilter>(sendt,
             [&](TFilter &F) {
                 // The stored form is applied first and the name changed afterwards. In the other
                 // order gemt would put Danske back, and the variant would no longer differ.
                 gemt(F);
                 F.setFilterNavn(QStringLiteral("Nordea"));
             }),
            tabtgemttest::Som<TFilter>(sendt,
                [&](TFilter &F) {
                    gemt(F);
                    F.setFeltNrPostNr(6);
                })},
        ny,
        [&](TImportFilterStateCO *F) { return FFacade->ImportfilterGemt(ImportFilterType::KASSE, F, 4, 5001, foer); },
        List);
}

TEST_F(BankdataFacadeCOTest, AnswersOfSavesReachTheObjectsSent)
{
    // A new filter takes the server's id, under which it is found.
    auto *ny = New<TImportFilterStateCO>();
    FExchange.Answers = {Value(Filter("F9", "Ny"))};
    FFacade->saveImportfilter(ImportFilterType::KASSE, ny, 4, -1);
    EXPECT_EQ(ny->ObjectID(), QStringLiteral("F9"));
    // The same object must now be found under the new id. If it were still known by its old one, a
    // later fetch of F9 would make a second object for the same filter.
    EXPECT_EQ(Live<TImportFilterStateCO>("F9"), ny);
    EXPECT_EQ(ny->feltNrKostprisIncl(), 6);

    // The relation sends the account of its number and shows the one stored.
    TKontorelationStateCO *relation = Relation();
    // The account number is the main account times 100 plus the sub-account: 202000 is sent as
    // 2020 and 0. The answer has 2020 and 1, so the property must read 202001 afterwards, the
    // stored account and not the one typed.
    relation->kontonummer()->SetAsInteger(202000);
    FExchange.Answers
        = {Value(Replaced(kRelation, R"("kontoGrund":1234,"kontoSpec":5)", R"("kontoGrund":2020,"kontoSpec":1)"))};
    FFacade->saveKontorelation(1, relation, 4, 5001);
    EXPECT_NE(Args().find(R"("kontoGrund":2020,"kontoSpec":0)"), std::string::npos) << Args();
    EXPECT_EQ(relation->kontonummer()->AsInteger(), 202001);

    // An answer without id stored nothing: the save fails and the set-up stays.
    TOpsaetIndlaesDataStateCO *opsaetning = Opsaetning();
    FExchange.Answers = {Value(Tom<TOpsaetIndlaesDataState>())};
    // The exchange itself went well, so the failure comes from the facade, which treats a value
    // without an id as an unknown server error. The object keeps its id O1 and stays live, so the
    // save can be tried again.
    EXPECT_EQ(SaveErrorCode([&] { FFacade->saveOpsaetIndlaesData(opsaetning, 5001); }),
        TQ27CorbaFacade::ErrUnknownServerError);
    EXPECT_EQ(Live<TOpsaetIndlaesDataStateCO>("O1"), opsaetning);
}

TEST_F(BankdataFacadeCOTest, RulesSavedTogetherReloadTheLiveRulesAndLeaveNothingBehind)
{
    TBankdataTekstTilKontoStateCO *regel = Regel();
    auto *ny = New<TBankdataTekstTilKontoStateCO>();
    ny->Settekst(QStringLiteral("SHELL"));
    // Two rules come back: T1 with a changed text, which is live, and T2, which is the new rule as
    // the server stored it and is not known to the client under that id.
    FExchange.Answers = {List(Replaced(kRegel, R"("tekst":"Q8")", R"("tekst":"Q8 STATION")") + ","
        + Replaced(Replaced(kRegel, R"("T1")", R"("T2")"), R"("tekst":"Q8")", R"("tekst":"SHELL")"))};
    FFacade->gemBankdataKontoTekster(5001, nullptr, Liste({regel, ny}));
    // These twelve characters run up to the quote that opens the first key of the first rule. They
    // show the property number, the empty id sent for a missing link, and that the rules follow as
    // a list.
    EXPECT_EQ(Args().substr(0, 12), R"([5001,"",[{")");
    EXPECT_EQ(regel->tekst(), QStringLiteral("Q8 STATION"));
    // One reference is the test's and one is the list's. The reload must not add a third, which
    // nobody would release.
    EXPECT_EQ(TaskBroker()->GetRefCount(regel), 2);
    // The new rule does not take over the id T2, and no object made from the answer remains. A
    // caller that needs the stored rules has to fetch them again.
    EXPECT_EQ(Live<TBankdataTekstTilKontoStateCO>("T2"), nullptr);
}

TEST_F(BankdataFacadeCOTest, FailuresEndAsTheScreensExpect)
{
    // Lists and fetches: a refusal as EKOVSaveException, a lost connection as EReconnected once the read went once
    // more on the new session.
    Fail([] { throw Refusal(1613028); });
    EXPECT_EQ(SaveErrorCode([this] { HeldList(FFacade->listBankdataSammenhaeng(5001)); }), 1613028);
    EXPECT_EQ(SaveErrorCode([this] { Held(FFacade->hentOpsaetIndlaesData(5001)); }), 1613028);
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    EXPECT_THROW(HeldList(FFacade->listKontorelationer(1, 4, 5001)), EReconnected);
    TBankdataSammenhaengStateCO *aktiv = nullptr;
    TImportFilterStateCO *filter = nullptr;
    EXPECT_THROW(FFacade->hentAktivBankdataSammenhaeng(5001, aktiv, filter), EReconnected);
    // Two reads lost their connection, and each reconnected twice: once before going again and
    // once when the second attempt failed too. The refusals before them add nothing.
    EXPECT_EQ(FReconnects, 4);

    // Saves and deletes: the error on their object; a rule's save puts it on its link.
    TImportFilterStateCO *importfilter = ImportFilter();
    TOpsaetIndlaesDataStateCO *opsaetning = Opsaetning();
    TKontorelationStateCO *relation = Relation();
    TBankdataSammenhaengStateCO *sammenhaeng = Sammenhaeng();
    TBankdataTekstTilKontoStateCO *regel = Regel();
    // Each entry names the object that must carry the error afterwards. For gemBankdataKontoTekst
    // that is the link and not the rule, although the rule is what gets saved.
    const TObjectCall calls[] = {
        {"saveImportfilter", importfilter,
            [&] { FFacade->saveImportfilter(ImportFilterType::VARE, importfilter, 4, 5001); }},
        {"sletImportfilter", importfilter, [&] { FFacade->sletImportfilter(importfilter); }},
        {"saveOpsaetIndlaesData", opsaetning, [&] { FFacade->saveOpsaetIndlaesData(opsaetning, 5001); }},
        {"saveKontorelation", relation, [&] { FFacade->saveKontorelation(1, relation, 4, 5001); }},
        {"sletKontorelation", relation, [&] { FFacade->sletKontorelation(relation); }},
        {"gemBankdataSammenhaeng", sammenhaeng, [&] { FFacade->gemBankdataSammenhaeng(sammenhaeng, 5001); }},
        {"gemBankdataKontoTekst", sammenhaeng, [&] { FFacade->gemBankdataKontoTekst(5001, sammenhaeng, regel); }},
    };
    ExpectErrorsOnObjects(
        calls, [] { throw Refusal(1613010); }, 1613010);
    // This has to be read before the delete below, which does put an error on the rule.
    EXPECT_EQ(regel->Error(), nullptr);
    const TObjectCall sletning[] = {
        {"sletBankdataKontoTekst", regel, [&] { FFacade->sletBankdataKontoTekst(5001, regel); }},
    };
    // Unlike the save, the delete is given no link, so here the error lands on the rule itself.
    ExpectErrorsOnObjects(
        sletning, [] { throw Refusal(1613010); }, 1613010);

    // Commands and a rule without its link: the error on the exception alone.
    Fail([] { throw Refusal(1613010); });
    EXPECT_EQ(SaveErrorCode([this] { FFacade->cleanupK432Files(); }), 1613010);
    Fail([] { throw std::runtime_error("x"); });
    // An exception of an unforeseen type gets the code for an unknown server error. With no link
    // given there is no object to put it on, so the code is read from the exception.
    EXPECT_EQ(SaveErrorCode([&] { FFacade->gemBankdataKontoTekst(5001, nullptr, Regel()); }),
        TQ27CorbaFacade::ErrUnknownServerError);
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    // A lost connection ends a save as a save exception with its own code, whereas the reads above
    // end in EReconnected. Code around a save must therefore look at the code to tell the two
    // kinds of failure apart.
    EXPECT_EQ(SaveErrorCode([&] { FFacade->gemBankdataKontoTekster(5001, sammenhaeng, Liste({Regel()})); }),
        TQ27CorbaFacade::ErrConnectionLost);

    // While the program closes a failed call returns its empty result.
    FSystem->SetvedAtAfslutte(true);
    Fail([] { throw std::runtime_error("x"); });
    // The empty result depends on the return type: a list without elements here, null for the
    // single object next, and a plain return for the save. Callers must not take that last one as
    // proof that anything was stored.
    EXPECT_EQ(HeldList(FFacade->listImportfiltre(ImportFilterType::BANKDATA, 4, 5001))->Count(), 0);
    EXPECT_EQ(FFacade->hentImportfilterPaaFilterNavn(u'E', "Danske", ImportFilterType::BANKDATA, 4, 5001), nullptr);
    EXPECT_NO_THROW(FFacade->saveKontorelation(1, relation, 4, 5001));
}

TEST_F(BankdataFacadeCOTest, TheSystemObjectMakesTheFacadeOnceUntilItClearsItsFacades)
{
    TBankdataFacadeCO *first = FSystem->bankdataFacade();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(FSystem->bankdataFacade(), first);
    FSystem->ClearFacades();
    // Only presence is asserted, as a new facade may be given the address of the old one. The
    // first pointer is not used again after the clearing.
    EXPECT_NE(FSystem->bankdataFacade(), nullptr);
}

TEST(BankdataRegistration, FindsEveryClientObjectByItsServerName)
{
    // Registered twice on purpose: a repeated call must neither fail nor disturb the lookups
    // below.
    RegisterBankdataClasses();
    RegisterBankdataClasses();
    const struct
    {
        const char *ServerName;
        const TKOVClass *Class;
    } cases[] = {
        {"dk.kov.q27.bankdata.server.ImportFilterState", TImportFilterStateCO::StaticClass()},
        {"dk.kov.q27.bankdata.server.ZippedFileByteArrayState", TZippedFileByteArrayStateCO::StaticClass()},
        {"dk.kov.q27.bankdata.server.OpsaetIndlaesDataState", TOpsaetIndlaesDataStateCO::StaticClass()},
        {"dk.kov.q27.bankdata.server.KontorelationState", TKontorelationStateCO::StaticClass()},
        {"dk.kov.q27.bankdata.server.BankdataSammenhaengState", TBankdataSammenhaengStateCO::StaticClass()},
        {"dk.kov.q27.bankdata.server.BankdataTekstTilKontoState", TBankdataTekstTilKontoStateCO::StaticClass()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ServerName);
        // Two separate lookups have to agree on the class: one by the name the server uses, and
        // one by the client's own class name. A class missing from either would be found in one
        // way and not the other.
        EXPECT_EQ(TKOVCorbaObject::ClassForServerName(QString::fromLatin1(c.ServerName)), c.Class);
        EXPECT_EQ(GetClass(c.Class->ClassName()), c.Class);
    }
    // The facade stands outside the table because it is looked up by its client class name only;
    // its server name is a constant, compared as text below.
    EXPECT_EQ(GetClass(TBankdataFacadeCO::StaticClass()->ClassName()), TBankdataFacadeCO::StaticClass());
    EXPECT_EQ(BankdataFacadeServerName, QStringLiteral("dk.kov.q27.bankdata.server.BankdataFacade"));
    EXPECT_EQ(OpsaetBankdataLastFolder, QStringLiteral("OPSAET_BANKDATA_LASTFOLDER"));
}

} // namespace BankdataFacadeCOTest
