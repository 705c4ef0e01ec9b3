// The remarks facade objects against a canned transport: the arguments each method sends in its wire
// order, the copy orders by running number, the save of a line with and without its copy source, what
// a delete's answer does to the line, the count message of a copy run, the work file the documents are
// read through, and a save answered without its record, which fails on the object instead of deleting it.

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "client/StateCOTestUtil.h"
#include "client/TabtGemtTestUtil.h"
#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_co.h"
#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_i.h"
#include "interfaces/bemerkninger2/dk_kov_q27_bemerkninger2_co.h"
#include "interfaces/bemerkninger2/dk_kov_q27_bemerkninger2_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/bemerkninger/businessclasses/BemerkningerFacadeCO.h"
#include "modules/bemerkninger/businessclasses/BemerkningerOversigtStateCO.h"
#include "modules/bemerkninger/businessclasses/BemerkningerRegistration.h"
#include "modules/bemerkninger/businessclasses/LandsBemerkningerKopiStateCO.h"
#include "modules/bemerkninger2/businessclasses/Bemerkninger2FacadeCO.h"
#include "modules/bemerkninger2/businessclasses/Bemerkninger2OversigtStateCO.h"
#include "modules/bemerkninger2/businessclasses/Bemerkninger2Registration.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"

namespace BemerkningerFacadeCOTest {

using cannedexchange::List;
using cannedexchange::Value;
using facadetest::SaveErrorCode;
using tabtgemttest::Raekke;
using tabtgemttest::Som;

// Changes the first occurrence only, in a copy, so the samples stay as they are. From must occur
// in Text: otherwise find gives npos and replace throws std::out_of_range, which fails the test
// instead of letting it run on an unchanged sample. Replaced(kLinie, "\"bem1\"", "\"bem9\"") gives
// the same line under the id bem9.
std::string Replaced(std::string Text, const std::string &From, const std::string &To)
{
    Text.replace(Text.find(From), From.size(), To);
    return Text;
}

// The delete test expects this very text as an argument, so its members stand in wire order and
// its values are ones the line sends back unchanged. The quoted "bem1" occurs once, as the id, and
// the tests rely on that when they replace it.
const std::string kLinie
    = R"({"id":"bem1","oldId":"","landmandsBem":false,"oprindelsesKode":"L","bemerkningNiveau":"E",)"
      R"("bestillingsNummer":600,"bestillingsNavn":"Årsrapport","sted":-2147483647,"afsnit":2,"delAfsnit":0,)"
      R"("note":"N2","produktionsGren":-2147483647,"sekvens":1,"placeringsTekst":"Før","gyldigFra":20250101,)"
      R"("gyldigTil":0,"gyldigTilNiv":"L","tekst":"","tekstType":"T","tekstTypeNiv":"L","tekstNummer":0,)"
      R"("ejendomTekstNummer":0,"aktiv":"J","aktivNiv":"L","rekkeFoelge":1,"rekkeFoelgeNiv":"L","navn":"Omsætning",)"
      R"("navnNiv":"L","tolvMaaneders":"A","tolvMaanedersNiv":"L","nySide":"N","nySideNiv":"L","slet":false,)"
      R"("needsConversionToDLF":false,"hasDialogueBemerkning":0,"ajourDato":20250106,"ajourInit":"DEMO"})";
// A template for Kopi: "%1" stands both in the id and in the running number, so two orders made
// from it differ in both.
const std::string kKopi
    = R"({"id":"kopi%1","lbnr":%1,"miljoFra":"M","miljoTil":"M","bestillingsNummerFra":600,"afsnitFra":2,)"
      R"("delafsnitFra":0,"bemFraDato":20250101,"bestillingsNummerTil":685,"kopiDato":20250101,"flytDato":0,)"
      R"("flytKlok":0,"flytInit":"","ajourDato":20250101,"ajourKlok":90000,"ajourInit":"DEMO"})";
// An ident with a server id, so that saving it counts as saving an existing record and the id can
// be checked after a failure.
const std::string kIdent = R"({"id":"ident1","bestillingsNummer":600,"afsnit":2,"delAfsnit":0,"note":"N2",)"
                           R"("sekvens":1,"placeringsTekst":"Før","ajourDato":20250106,"ajourInit":"DEMO",)"
                           R"("prodgrenTilladt":true,"kredsNummer":0})";

// Fills in every "%1", so Kopi(7) has the id "kopi7" and lbnr 7. The search starts over after each
// replacement and ends because the digits put in can't form a new "%1".
std::string Kopi(int Lbnr)
{
    std::string text = kKopi;
    for (std::size_t at = text.find("%1"); at != std::string::npos; at = text.find("%1"))
        text.replace(at, 2, std::to_string(Lbnr));
    return text;
}

// Wraps the lines as the answer to saveBemOversigt: the list is the return value, and the out
// parameter comes back as an empty list. Lines is one or more records joined by commas, or empty
// for an answer without lines.
std::string Saved(const std::string &Lines)
{
    return R"({"returnValue":[0,[)" + Lines + R"(]],"returnOutparameters":[[0,[]]]})";
}

// Works on the first version's facade through FFacade and reaches the second version's through
// FSystem. Answers are queued in FExchange.Answers before a call, and the request is read back
// afterwards with Operation, Args and Arg.
class BemerkningerFacadeCOTest : public TFacadeTest<TBemerkningerFacadeCO>
{
protected:
    // Both versions are registered because several tests run the same check against both facades.
    void RegisterClasses() override
    {
        RegisterBemerkningerClasses();
        RegisterBemerkninger2Classes();
    }
    // The end of the task period is where a new line's gyldigFra comes from: the save test expects
    // 20251231 in the default source because of this line.
    void PrepareSystem() override { FSystem->SetopgaveValgTildato(20251231); }

    // Gives a line that already has a server id, as opposed to CreateNew, whose id starts with
    // "[NEW]". Pass another Json to get a second line under its own id.
    TBemerkningerOversigtStateCO *Linie(const std::string &Json = kLinie)
    {
        return Stored<TBemerkningerOversigtStateCO, bemerkninger::TBemerkningerOversigtState>(Json);
    }

    // Saves with fixed arguments, so the tests vary only the line, its source and the answer. A
    // null KopiFra means there is no copy source. The list returned holds the lines of the answer,
    // while Linie and KopiFra are updated in place.
    TKOVObjectList *Gem(
        TBemerkningerOversigtStateCO *Linie, TBemerkningerOversigtStateCO *KopiFra, const std::string &Answer)
    {
        // Earlier requests are dropped so that Arg reads this save's arguments, and the one answer
        // replaces what was queued before.
        FExchange.Requests.clear();
        FExchange.Answers = {Answer};
        generel::InvalidStateStates advarsler;
        return HeldList(FFacade->saveBemOversigt(
            advarsler, Linie, KopiFra, 20250101, 4, false, bemerkninger::TypeList::ALLE, 5001, 0, 20251231));
    }
};

// The wire order is not the order of the C++ parameters: hentBestillingsTekst(12, -1) goes as
// [-1,12], and listBemIdenterPlaceringer(3, 12, 1, -1) as [-1,12,3,1]. Swapping two integers would
// still compile, so the exact argument text is what guards the order.
TEST_F(BemerkningerFacadeCOTest, EachMethodSendsItsArgumentsInTheWireOrder)
{
    TKOVDate fra;
    TKOVDate til;
    fra.SetAsInteger(20250101);
    til.SetAsInteger(20251231);
    // A table row: Navn is both the expected operation name and the failure label, Call makes the
    // call, Answer is the canned reply and Args the exact argument text.
    const struct
    {
        const char *Navn;
        std::function<void()> Call;
        std::string Answer;
        std::string Args;
    } cases[] = {
        {"hentBestillingsTekst", [&] { EXPECT_EQ(FFacade->hentBestillingsTekst(12, -1), QStringLiteral("Tekst")); },
            Value(R"("Tekst")"), "[-1,12]"},
        {"listBemIdenterAfsnit", [&] { HeldList(FFacade->listBemIdenterAfsnit(12, 4)); }, List(""), "[4,12]"},
        {"listBemIdenterPlaceringer", [&] { HeldList(FFacade->listBemIdenterPlaceringer(3, 12, 1, -1)); }, List(""),
            "[-1,12,3,1]"},
        {"listBemOversigt",
            [&] {
                // The dates are passed as objects but travel as plain numbers, and the enum
                // travels as an object, here {"value":1}.
                HeldList(FFacade->listBemOversigt(-1, &fra, 5, false, bemerkninger::TypeList::ALLE_GYLDIGE, -1, &til));
            },
            List(""), R"([false,-1,{"value":1},5,-1,20250101,20251231])"},
        {"deleteBemOversigt",
            [&] {
                // The line goes last on the wire though it is the first parameter. The answer
                // carries the same id as the line, so the line stays alive and the method returns
                // 0.
                EXPECT_EQ(FFacade->deleteBemOversigt(
                              Linie(), 20250101, 4, true, bemerkninger::TypeList::ALLE, 5001, 20251231),
                    0);
            },
            Value(kLinie), R"([true,{"value":2},4,5001,20250101,20251231,)" + kLinie + "]"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // Without clearing, requests from an earlier row would still be in the list when the
        // operation and arguments are read.
        FExchange.Requests.clear();
        FExchange.Answers = {c.Answer};
        c.Call();
        EXPECT_EQ(Operation(), c.Navn);
        EXPECT_EQ(Args(), c.Args);
    }
}

// The answer lists 7, 2, 5 and the facade must hand out 2, 5, 7, so the sorting happens on the
// client whatever order the server uses.
TEST_F(BemerkningerFacadeCOTest, CopyOrdersComeByRunningNumber)
{
    // The first round uses the first version's full list, the second the second version's list of
    // orders not yet copied.
    for (const bool anden : {false, true}) {
        FExchange.Answers = {List(Kopi(7) + "," + Kopi(2) + "," + Kopi(5))};
        TKOVObjectList *list = anden ? HeldList(FSystem->bemerkninger2Facade()->listLandsBemerkningerKopiNotCopied())
                                     : HeldList(FFacade->listLandsBemerkningerKopi());
        // An ASSERT, because the checks below index the list and would read past its end if it
        // were shorter.
        ASSERT_EQ(list->Count(), 3);
        // The list holds base pointers and the casts are unchecked, so the class must follow the
        // same flag that chose the facade.
        const auto lbnr = [&](int I) {
            return anden ? static_cast<TLandsBemerkninger2KopiStateCO *>(list->Items(I))->lbnr()
                         : static_cast<TLandsBemerkningerKopiStateCO *>(list->Items(I))->lbnr();
        };
        EXPECT_EQ(lbnr(0), 2);
        EXPECT_EQ(lbnr(1), 5);
        EXPECT_EQ(lbnr(2), 7);
    }
    // An empty answer gives an empty list and not a null pointer.
    FExchange.Answers = {List("")};
    EXPECT_EQ(HeldList(FFacade->listLandsBemerkningerKopiNotCopied())->Count(), 0);
}

// The server stores a copy order beside another alike; the screen shows every order not carried out, so one it
// holds is older. After a lost answer only the newest other order not carried out, holding every field typed (its
// copy date too), is taken.
TEST_F(BemerkningerFacadeCOTest, ALostNewCopyOrderIsOneNotHeldHoldingWhatWasTyped)
{
    using TKopi = bemerkninger::TLandsBemerkningerKopiState;
    // The copy date is one of the typed fields a match must hold. The first near miss below
    // differs from it by a month.
    TKOVDate kopiDato;
    kopiDato.SetAsInteger(20260301);
    // Makes a fresh order with the same typed fields at each call, so the expected state and the
    // object under test are separate objects with equal content.
    const auto ny = [&] {
        auto *kopi = New<TLandsBemerkningerKopiStateCO>();
        kopi->SetmiljoFra(QStringLiteral("T"));
        kopi->SetbestillingsNummerFra(4);
        kopi->SetbestillingsNummerTil(5);
        kopi->SetkopiDato(&kopiDato);
        return kopi;
    };
    // The state such an order sends is the base for the server rows below, so they agree with it
    // in the typed fields unless a row is changed on purpose.
    const bemerkninger::LandsBemerkningerKopiState sendt = ny()->GetState();
    // As the server lists an order: under its running number, changed today.
    const auto gemt = [](TKopi &K) {
        // The running number is taken from the id, so the row with id "11" gets lbnr 11.
        K.setLbnr(K.id().toInt());
        K.setAjourDato(20260105);
    };
    // Puts order 11 among the client's live objects before the search. It matches every typed
    // field, so being held already is what rules it out.
    Stored<TLandsBemerkningerKopiStateCO, TKopi>(Raekke<TKopi>(sendt, "11", gemt));
    // Passes the held row, the matching row, the near misses and the facade's search to the shared
    // check for lost saves.
    tabtgemttest::ForventKunNyEns<TLandsBemerkningerKopiStateCO>(
        FExchange, Raekke<TKopi>(sendt, "11", gemt), Som<TKopi>(sendt, gemt),
        {Som<TKopi>(sendt,
             [&](TKopi &K) {
                 // A different copy date, 20260401 instead of 20260301, makes this somebody's
                 // other order even though everything else agrees.
                 gemt(K);
                 K.setKopiDato(20260401);
             }),
            Som<TKopi>(sendt,
                [&](TKopi &K) {
                    // A flytDato means the order has been carried out, so this row is no match
                    // though its typed fields agree.
                    gemt(K);
                    K.setFlytDato(20260102);
                })},
        ny, [this](TLandsBemerkningerKopiStateCO *K) { return FFacade->landsBemerkningerKopiGemt(K); }, List);
}

// Without a copy source a new line's defaults go as the source, under a "[NEW]" id, and only element 0
// of the answer is taken; with one, the element whose oldId is the source's id refreshes the source.
TEST_F(BemerkningerFacadeCOTest, ASaveTakesTheLineFromElementZeroAndTheSourceFromItsOldId)
{
    // A new line, so its id starts with "[NEW]" until the save gives it one from the server.
    auto *ny = Held(CreateNew<TBemerkningerOversigtStateCO>());
    ny->Setnavn(QStringLiteral("Ny"));
    // The answer's first record: a server id the client has not seen, with the name that was
    // typed.
    const std::string gemt = Replaced(Replaced(kLinie, R"("bem1")", R"("bem9")"), R"("Omsætning")", R"("Ny")");
    // The second record, kLinie, is a decoy: had the save taken it, the new line would end up as
    // bem1 instead of bem9.
    Gem(ny, nullptr, Saved(gemt + "," + kLinie));
    // Argument 7 is the copy source. It is never left out: without one the facade sends a line
    // with default values.
    const std::string kilde = Arg(7);
    EXPECT_NE(kilde.find(R"("id":"[NEW])"), std::string::npos) << kilde;
    // These are a new line's defaults: the active code goes as J, its level is "*", and gyldigFra
    // is the end of the task period, 20251231, not the 20250101 that Gem passes as an argument.
    for (const char *member : {R"("aktiv":"J")", R"("aktivNiv":"*")", R"("sted":-2147483647)",
             R"("produktionsGren":-2147483647)", R"("gyldigFra":20251231)", R"("oldId":"")"})
        EXPECT_NE(kilde.find(member), std::string::npos) << member;
    EXPECT_EQ(Arg(8), "0");
    EXPECT_EQ(ny->ObjectID(), QStringLiteral("bem9"));

    // The second half saves with a source that has a server id, so the answer can refer back to
    // it.
    TBemerkningerOversigtStateCO *source = Linie();
    auto *kopi = Held(CreateNew<TBemerkningerOversigtStateCO>());
    // A further decoy: its oldId is empty, so it belongs neither to the new line nor to the
    // source.
    const std::string andenLinie = Replaced(kLinie, R"("bem1")", R"("bem8")");
    // The source's own record after the save: it has a new id, names the former one in oldId and
    // is now inactive. It stands last, so it can be found by oldId only and not by a fixed
    // position.
    const std::string fraKilde
        = Replaced(Replaced(Replaced(kLinie, R"("bem1")", R"("bem1-E5001")"), R"("oldId":"")", R"("oldId":"bem1")"),
            R"("aktiv":"J")", R"("aktiv":"N")");
    // The records come as bem10, bem8 and bem1-E5001. The first goes to the new line, the third to
    // the source.
    TKOVObjectList *svar
        = Gem(kopi, source, Saved(Replaced(gemt, R"("bem9")", R"("bem10")") + "," + andenLinie + "," + fraKilde));
    // The returned list still holds every record, also the one that matched no object passed in.
    EXPECT_EQ(svar->Count(), 3);
    // The source is sent under the id it had before the save, the one the server then repeats in
    // oldId.
    EXPECT_NE(Arg(7).find(R"("id":"bem1")"), std::string::npos);
    EXPECT_EQ(kopi->ObjectID(), QStringLiteral("bem10"));
    EXPECT_EQ(source->ObjectID(), QStringLiteral("bem1-E5001"));
    // The server's N is shown as P. This proves that the source was reloaded with the whole record
    // and did not just change its id.
    EXPECT_EQ(source->aktiv(), u'P');

    // An answer without lines (a warning stands) leaves the line as it was.
    auto *advaret = Held(CreateNew<TBemerkningerOversigtStateCO>());
    // The temporary id is kept for the comparison, since it differs from object to object.
    const QString id = advaret->ObjectID();
    EXPECT_EQ(Gem(advaret, nullptr, Saved(""))->Count(), 0);
    EXPECT_EQ(advaret->ObjectID(), id);
}

// The id in a delete's answer decides what becomes of the object: an empty id removes it from the
// client, another id means that a different record now stands in its place and the object takes
// that over.
TEST_F(BemerkningerFacadeCOTest, ADeleteAnsweredWithoutIdDeletesTheLineAndWithAnotherTakesIt)
{
    TBemerkningerOversigtStateCO *linie = Linie();
    // The check below looks the line up by id and does not use the pointer, since the object is
    // gone after this answer.
    FExchange.Answers = {Value(R"({"id":""})")};
    FFacade->deleteBemOversigt(linie, 0, 4, false, bemerkninger::TypeList::ALLE, 5001, 0);
    EXPECT_EQ(TKOVCorbaObject::Find(TBemerkningerOversigtStateCO::StaticClass(), QStringLiteral("bem1")), nullptr);

    // A line with an id of its own, answered with the record bem1. That id is free again, as the
    // line holding it was deleted above, and the same object now carries it.
    TBemerkningerOversigtStateCO *egen = Linie(Replaced(kLinie, R"("bem1")", R"("bem1-K4")"));
    FExchange.Answers = {Value(kLinie)};
    FFacade->deleteBemOversigt(egen, 0, 4, false, bemerkninger::TypeList::ALLE, -1, 0);
    EXPECT_EQ(egen->ObjectID(), QStringLiteral("bem1"));
}

// A save whose answer lacks the record fails on the object: the ident, line or copy order is not deleted
// on the client as an answer with an empty id would have it.
TEST_F(BemerkningerFacadeCOTest, ASaveAnsweredWithoutItsRecordFailsOnTheObject)
{
    auto *ident = Stored<TBemerkningerIdentStateCO, bemerkninger::TBemerkningerIdentState>(kIdent);
    // An empty object has no returnValue at all. This is not the same as a record with an empty
    // id, which does delete the object.
    FExchange.Answers = {"{}"};
    EXPECT_EQ(SaveErrorCode([&] { FFacade->saveBemerkningerIdent(ident); }), TQ27CorbaFacade::ErrUnknownServerError);
    // The object must still be registered and keep its id, so the user's data can be saved again.
    EXPECT_TRUE(ident->IsRegistered());
    EXPECT_EQ(ident->ObjectID(), QStringLiteral("ident1"));

    TBemerkningerOversigtStateCO *linie = Linie();
    // A delete also expects a record back, so an answer without one is an error here too and the
    // line must stay.
    FExchange.Answers = {"{}"};
    EXPECT_EQ(
        SaveErrorCode([&] { FFacade->deleteBemOversigt(linie, 0, 4, false, bemerkninger::TypeList::ALLE, 5001, 0); }),
        TQ27CorbaFacade::ErrUnknownServerError);
    EXPECT_TRUE(linie->IsRegistered());

    // The same rule for the second version's facade, and for an object that has not been saved
    // before.
    auto *kopi = Held(CreateNew<TLandsBemerkninger2KopiStateCO>());
    FExchange.Answers = {"{}"};
    EXPECT_EQ(SaveErrorCode([&] { FSystem->bemerkninger2Facade()->saveLandsBemerkningerKopi(kopi); }),
        TQ27CorbaFacade::ErrUnknownServerError);
    EXPECT_TRUE(kopi->IsRegistered());
}

// A "[NEW]" object is unknown to the server, so deleting it concerns the client alone. Both kinds
// of object must be gone from the lookup without a request having been sent.
TEST_F(BemerkningerFacadeCOTest, AnObjectNeverSavedIsDeletedWithoutACall)
{
    auto *ident = New<TBemerkningerIdentStateCO>();
    auto *kopi = New<TLandsBemerkningerKopiStateCO>();
    // The ids are read before the deletes because the objects can't be asked afterwards.
    const QString identId = ident->ObjectID();
    const QString kopiId = kopi->ObjectID();
    // Starts from an empty list, so the check for no requests covers the two deletes and nothing
    // earlier.
    FExchange.Requests.clear();
    FFacade->sletBemerkningerIdent(ident);
    FFacade->deleteLandsBemerkningerKopi(kopi);
    EXPECT_TRUE(FExchange.Requests.empty());
    EXPECT_EQ(TKOVCorbaObject::Find(TBemerkningerIdentStateCO::StaticClass(), identId), nullptr);
    EXPECT_EQ(TKOVCorbaObject::Find(TLandsBemerkningerKopiStateCO::StaticClass(), kopiId), nullptr);
}

// The client adds a message of code 9 with the count after the server's errors, unless the server
// already sent one with that code. With a return value of 2 and a server message "Ni" of code 9,
// the last text stays "Ni" and "Antal kopieret 2" does not appear.
TEST_F(BemerkningerFacadeCOTest, ACopyRunEndsWithItsCountUnlessTheServerSentOneOfCode9)
{
    // The answer to a copy run carries its messages as an out parameter. This one has the code
    // that the client also uses for its count.
    const std::string fejl9 = R"({"cName":"","objectID":"","propertyName":"","errorCode":9,"errorText":"Ni",)"
                              R"("errorTexts":[],"errorOfType":{"value":0}})";
    // An ordinary error made from the one above. It must come through unchanged and stand before
    // the count.
    const std::string fejl11 = Replaced(Replaced(fejl9, R"("errorCode":9)", R"("errorCode":1902011)"), "Ni", "Mål");
    // Koder lists the codes expected in order, and Sidste is the text of the last message. A count
    // of 0 is reported like any other.
    const struct
    {
        const char *Navn;
        std::string Answer;
        std::vector<int> Koder;
        const char *Sidste;
    } cases[] = {
        {"none", R"({"returnValue":3,"returnOutparameters":[[0,[]]]})", {9}, "Antal kopieret 3"},
        {"nothing copied", R"({"returnValue":0,"returnOutparameters":[[0,[]]]})", {9}, "Antal kopieret 0"},
        {"errors", R"({"returnValue":12,"returnOutparameters":[[0,[)" + fejl11 + "]]]}", {1902011, 9},
            "Antal kopieret 12"},
        {"code 9 sent", R"({"returnValue":2,"returnOutparameters":[[0,[)" + fejl11 + "," + fejl9 + "]]]}", {1902011, 9},
            "Ni"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // Both versions must treat the answer alike, so each row runs against both facades.
        for (bool anden : {false, true}) {
            FExchange.Answers = {c.Answer};
            // Passed by reference: kopier puts a new error object in it, also when the server sent
            // no errors, because the count is a message too.
            TMultiError *fejl = nullptr;
            if (anden)
                FSystem->bemerkninger2Facade()->kopier(fejl);
            else
                FFacade->kopier(fejl);
            // The caller owns the error object. It is taken over before the assertions, since a
            // failed ASSERT leaves the test at once and would otherwise leak it.
            const std::unique_ptr<TMultiError> owned(fejl);
            ASSERT_NE(fejl, nullptr);
            // Must hold before the loop, which uses the same index for the messages and for the
            // expected codes.
            ASSERT_EQ(fejl->Count(), int(c.Koder.size()));
            for (int i = 0; i < fejl->Count(); ++i)
                EXPECT_EQ(fejl->GetError(i)->Code(), c.Koder[std::size_t(i)]);
            EXPECT_EQ(fejl->GetError(fejl->Count() - 1)->Text(), QString::fromUtf8(c.Sidste));
            EXPECT_EQ(fejl->GetError(0)->Severity(), 0) << "errors, not questions";
        }
    }
}

TEST_F(BemerkningerFacadeCOTest, DocumentsAreReadThroughTheWorkFileOfTheCompositionTool)
{
    // The document travels as Base64, "PGE+" for the three bytes "<a>", and the client object
    // holds the decoded bytes.
    FExchange.Answers = {Value(R"({"id":"dok1","bemerkningId":"bem1","bemerkning_binaer":"PGE+"})")};
    TBemerkningDialogueStateCO *dokument = Held(FFacade->listKredsBemBinaerDialogue(QStringLiteral("bem1"), true));
    ASSERT_NE(dokument, nullptr);
    EXPECT_EQ(dokument->bemerkning_binaer(), QByteArray("<a>"));
    // The caller passes just the id and the flag. The facade adds the path of the work file
    // itself, between the two on the wire.
    const QString fil = TUdskriftsController::GetBemerkningXmlFile();
    EXPECT_TRUE(fil.endsWith(QLatin1String("/Dialogue/bemerkning.xml")));
    EXPECT_EQ(Args(), R"(["bem1",")" + fil.toStdString() + R"(",true])");
    EXPECT_EQ(Operation(), "listKredsBemBinaerDialogue");

    // An empty id means there is no document, and the caller gets a null pointer, so the result
    // must be tested before use.
    FExchange.Answers = {Value(R"({"id":""})")};
    EXPECT_EQ(FFacade->listLandsBemBinaerDialogue(QStringLiteral("bem1"), false), nullptr);
}

// Two listings of the same order give the same object, reloaded with the newer name.
TEST_F(BemerkningerFacadeCOTest, OrdersAreListedIntoTheLiveObjects)
{
    FExchange.Answers = {List(R"({"id":"b600","bestillingsNummer":600,"bestillingsNavn":"Årsrapport"})")};
    TKOVObjectList *foerste = HeldList(FFacade->listBemBestillinger());
    FExchange.Answers = {List(R"({"id":"b600","bestillingsNummer":600,"bestillingsNavn":"Årsregnskab"})")};
    TKOVObjectList *anden = HeldList(FFacade->listBemBestillinger());
    // Both lists need their element before the pointers in them can be compared.
    ASSERT_EQ(foerste->Count(), 1);
    ASSERT_EQ(anden->Count(), 1);
    // The same pointer in both lists: an id has one live object, so a second listing changes the
    // name seen through the first list as well.
    EXPECT_EQ(foerste->Items(0), anden->Items(0));
    EXPECT_EQ(static_cast<TBemerkningerBestillingStateCO *>(anden->Items(0))->bestillingsNavn(),
        QStringLiteral("Årsregnskab"));
    // A method without parameters sends a request with no args member instead of an empty list.
    EXPECT_EQ(Member(-1, "args"), "");
}

// A character the code page lacks in an answer's text survives in the second version's line only.
TEST_F(BemerkningerFacadeCOTest, OnlyTheSecondVersionKeepsACharacterTheCodePageLacks)
{
    const std::string tekst = R"("tekst":"Omsætning Ω")";
    // The Greek letter is outside the code page of the first version's text and becomes "?", while
    // the "æ" is inside it and survives.
    FExchange.Answers = {List(Replaced(kLinie, R"("tekst":"")", tekst))};
    TKOVObjectList *foerste
        = HeldList(FFacade->listBemOversigt(-1, nullptr, 4, false, bemerkninger::TypeList::ALLE, 5001, nullptr));
    ASSERT_EQ(foerste->Count(), 1);
    EXPECT_EQ(static_cast<TBemerkningerOversigtStateCO *>(foerste->Items(0))->tekst(), QStringLiteral("Omsætning ?"));

    // Shapes the first version's sample into the second's record: a text id is put in before the
    // text, and the two members that this version lacks are taken out.
    FExchange.Answers = {List(Replaced(Replaced(kLinie, R"("tekst":"")", R"("tekstId":"t1",)" + tekst),
        R"("needsConversionToDLF":false,"hasDialogueBemerkning":0,)", ""))};
    TKOVObjectList *anden = HeldList(FSystem->bemerkninger2Facade()->listBemOversigt(
        -1, nullptr, 4, false, bemerkninger2::TypeList::ALLE, 5001, nullptr));
    ASSERT_EQ(anden->Count(), 1);
    EXPECT_EQ(static_cast<TBemerkninger2OversigtStateCO *>(anden->Items(0))->tekst(), QStringLiteral("Omsætning Ω"));
    EXPECT_EQ(Args(), R"([false,-1,{"value":2},4,5001,0,0])") << "no dates go as 0";
}

// The facades are made on demand and then kept, so a pointer fetched earlier stays the current one
// until ClearFacades. After that it must be fetched again.
TEST_F(BemerkningerFacadeCOTest, TheSystemObjectMakesEachFacadeOnceUntilItClearsItsFacades)
{
    TBemerkningerFacadeCO *foerste = FSystem->bemerkningerFacade();
    TBemerkninger2FacadeCO *anden = FSystem->bemerkninger2Facade();
    ASSERT_NE(foerste, nullptr);
    ASSERT_NE(anden, nullptr);
    EXPECT_EQ(FSystem->bemerkningerFacade(), foerste);
    EXPECT_EQ(FSystem->bemerkninger2Facade(), anden);
    FSystem->ClearFacades();
    // Checks for a facade and not for a different pointer, since a new object may be given the
    // address of the old one.
    EXPECT_NE(FSystem->bemerkningerFacade(), nullptr);
    EXPECT_NE(FSystem->bemerkninger2Facade(), nullptr);
}

// The order's text passes every failure to its screen as it came, but a lost connection, which reconnects, and the
// read goes once more on the new session.
TEST_F(BemerkningerFacadeCOTest, TheOrdersTextReconnectsAfterALostConnection)
{
    // An ordinary failure is thrown on unchanged and must not start a new session, so the
    // reconnect count stays 0.
    Fail([] { throw Exception(QStringLiteral("BAD RETURNCODE FROM REQUEST: 500")); });
    EXPECT_THROW(FFacade->hentBestillingsTekst(12, -1), Exception);
    EXPECT_EQ(FReconnects, 0);
    // Stands for the lost connection. The failure stays in place, so the repeated read meets it as
    // well.
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    // The first failure reconnects and the read is tried again. That fails too and reconnects a
    // second time, so the count is 2, and the caller gets EReconnected instead of the original
    // exception.
    EXPECT_THROW(FFacade->hentBestillingsTekst(12, -1), EReconnected);
    EXPECT_EQ(FReconnects, 2);
}

} // namespace BemerkningerFacadeCOTest
