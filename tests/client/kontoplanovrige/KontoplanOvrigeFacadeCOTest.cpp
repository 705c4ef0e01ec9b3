// The other-chart facade object against a canned transport: the operation each level chooses and the
// arguments it sends, the levels refused before any call, how answers to saves and deletes reach the
// client objects, the lists with their refresh and head, and how failures end.

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "client/StateCOTestUtil.h"
#include "client/TabtGemtTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_co.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVIntegerList.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kontoplanovrige/businessclasses/BetalingsArtStateCO.h"
#include "modules/kontoplanovrige/businessclasses/KontoplanOvrigeFacadeCO.h"
#include "modules/kontoplanovrige/businessclasses/KontoplanOvrigeRegistration.h"
#include "modules/kontoplanovrige/businessclasses/ListProduktionsGreneSoegeParamStateCO.h"
#include "modules/kontoplanovrige/businessclasses/ProduktionsgrenStateCO.h"
#include "modules/kontoplanovrige/businessclasses/SamleProduktionsgrensIntervalStateCO.h"
#include "modules/kontoplanovrige/businessclasses/StederStateCO.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"

namespace KontoplanOvrigeFacadeCOTest {

using cannedexchange::List;
using cannedexchange::Value;
using facadetest::SaveErrorCode;
using namespace kontoplanovrige;

// Builds the refusal that the failure cases throw out of the transport. Only the code varies, so a
// test that plants 1401002 and gets 1401002 back knows that its own refusal arrived and not some
// other failure.
EInvalidStateException Refusal(int Code)
{
    // Class and id are fixed to place S2 whichever call is made to fail. The list of VAT rates is
    // given the same refusal, and the tests compare nothing but the code.
    return EInvalidStateException(TStederStateCO::ServerName, QStringLiteral("S2"), QString(), Code,
        QStringLiteral("Ugyldig værdi"), {}, generel::ErrorType(0));
}

// Adds to the shared facade fixture what this module's tests need: registration of the classes, a
// current member, stored branches, the wire text of an object and one reusable date.
class KontoplanOvrigeFacadeCOTest : public TFacadeTest<TKontoplanOvrigeFacadeCO>
{
protected:
    // The tests need both modules: ChooseMember builds a member object of the main module, and the
    // other objects belong to the chart module.
    void RegisterClasses() override
    {
        RegisterHovedmodulClasses();
        RegisterKontoplanOvrigeClasses();
    }

    // Makes the member of system number 5001 current.
    void ChooseMember()
    {
        // The system number is the part that matters later: listEjendomsBetalingsarter takes no
        // argument and sends the 5001 of the current member. Without this call it throws before
        // anything is sent.
        const auto value = statecotests::FromJson<hovedmodul::TMedlemsoplysningerState>(
            R"({"id":"m1","systemNummer":5001,"kredsNummer":4})");
        FSystem->SetaktueltMedlem(TQ27CorbaFacade::GetObjectFromState<TMedlemsoplysningerStateCO>(value->id(), value));
    }

    // Gives a live branch under the id in the JSON. A later answer with the same id meets this
    // very object, which the tests of refresh and of deletes build on.
    TProduktionsgrenStateCO *Gren(const std::string &Json)
    {
        return Stored<TProduktionsgrenStateCO, TProduktionsgrenState>(Json);
    }

    // The wire text of the object's value.
    static std::string Echo(TKOVForretningsKlasse *Obj)
    {
        // The classes are tried in turn and whatever is neither a branch nor a payment type is
        // cast to a place unchecked. An object of a further class needs its own test above the
        // last line, and a null pointer must be kept out by the caller, as the loop over the cases
        // does.
        if (auto *gren = dynamic_cast<TProduktionsgrenStateCO *>(Obj))
            return statecotests::Json(gren->GetState());
        if (auto *art = dynamic_cast<TBetalingsArtStateCO *>(Obj))
            return statecotests::Json(art->GetState());
        return statecotests::Json(static_cast<TStederStateCO *>(Obj)->GetState());
    }

    // Hands out the address of the one date the fixture holds, so a second call changes the date
    // an earlier call returned. That is enough for calls that take a single date; two different
    // dates in one call would need two objects.
    TKOVDate *Dato(int Yyyymmdd)
    {
        // The number is year, month and day written together: 20240101 is 1 January 2024, and the
        // date arguments on the wire have the same form.
        FDato.SetAsInteger(Yyyymmdd);
        return &FDato;
    }

    // A member and not a local, so the pointer from Dato stays valid for as long as the test runs.
    TKOVDate FDato;
};

// Runs one table over the saves and deletes that take a level as a number: 0 for the country, 1
// for a district, 2 for a property. Payment types have no operation at level 0, and a number
// outside the range, such as -1 or 3, is refused for the kinds tried with it.
TEST_F(KontoplanOvrigeFacadeCOTest, EachLevelChoosesItsOperationAndRefusedLevelsSendNothing)
{
    // District 4, property 5001 and branch 120 all differ, so two arguments that changed places
    // would show in the compared text. The branch says level E in all of its rows while the
    // operation changes from row to row: the delete goes by the level passed, not by the letter on
    // the branch.
    auto *gren
        = Gren(R"({"id":"P1","ejerNiveau":"E","kredsNummer":4,"systemNummer":5001,"produktionsGrensNummer":120})");
    auto *art = Stored<TBetalingsArtStateCO, TBetalingsArtState>(R"({"id":"B3","betalingsArtNummer":3})");
    auto *sted = Stored<TStederStateCO, TStederState>(R"({"id":"S2","kodeSted":2,"kontoNiveau":{"value":1}})");
    const struct
    {
        const char *Navn;
        // Null in the rows of DeleteSted, although the call itself is given the place. It tells
        // the loop to answer with an empty object and not to look for an error on the place, since
        // that failure is carried by the exception.
        TKOVForretningsKlasse *Obj;
        // Kept as a function so that the call runs inside SaveErrorCode, which turns the exception
        // into a code. The captures are references to the locals above and so are valid within
        // this test only.
        std::function<void()> Call;
        const char *Operation; // null: the level is refused
        // Expected text of the first arguments only, as many as Leading says. What a save sends
        // after them is not compared: SaveSted 0 has no leading argument and expects "[]", while
        // SaveSted 2 expects "[4,5001]".
        const char *LeadingArgs;
        std::size_t Leading;
    } cases[] = {
        {"DeleteProduktionsgren 0", gren, [&] { FFacade->DeleteProduktionsgren(0, gren); },
            "deleteLandsProduktionsgren", "[120]", 1},
        {"DeleteProduktionsgren 1", gren, [&] { FFacade->DeleteProduktionsgren(1, gren); },
            "deleteKredsProduktionsgren", "[4,120]", 2},
        {"DeleteProduktionsgren 2", gren, [&] { FFacade->DeleteProduktionsgren(2, gren); },
            "deleteEjendomsProduktionsgren", "[4,5001,120]", 3},
        {"DeleteProduktionsgren 3", gren, [&] { FFacade->DeleteProduktionsgren(3, gren); }, nullptr, "", 0},
        {"SaveBetalingsArt 1", art, [&] { FFacade->SaveBetalingsArt(art, 1, 1, 4, 5001); }, "saveKredsBetalingsArt",
            "[1,4]", 2},
        {"SaveBetalingsArt 2", art, [&] { FFacade->SaveBetalingsArt(art, 2, 1, 4, 5001); }, "saveEjendomsBetalingsArt",
            "[1,4,5001]", 3},
        {"SaveBetalingsArt 0", art, [&] { FFacade->SaveBetalingsArt(art, 0, 1, 4, 5001); }, nullptr, "", 0},
        {"DeleteBetalingsArt 1", art, [&] { FFacade->DeleteBetalingsArt(art, 3, 1, 1, 4, 5001); },
            "deleteKredsBetalingsArt", "[1,4,3]", 3},
        {"DeleteBetalingsArt 2", art, [&] { FFacade->DeleteBetalingsArt(art, 3, 2, 1, 4, 5001); },
            "deleteEjendomsBetalingsArt", "[1,4,5001,3]", 4},
        {"DeleteBetalingsArt 0", art, [&] { FFacade->DeleteBetalingsArt(art, 3, 0, 1, 4, 5001); }, nullptr, "", 0},
        {"DeleteBetalingsArt 3", art, [&] { FFacade->DeleteBetalingsArt(art, 3, 3, 1, 4, 5001); }, nullptr, "", 0},
        {"SaveSted 0", sted, [&] { FFacade->SaveSted(Dato(20240101), 0, 4, sted, 5001); }, "saveLandsSted", "[]", 0},
        {"SaveSted 1", sted, [&] { FFacade->SaveSted(Dato(20240101), 1, 4, sted, 5001); }, "saveKredsSted", "[4]", 1},
        {"SaveSted 2", sted, [&] { FFacade->SaveSted(Dato(20240101), 2, 4, sted, 5001); }, "saveEjendomsSted",
            "[4,5001]", 2},
        {"SaveSted -1", sted, [&] { FFacade->SaveSted(Dato(20240101), -1, 4, sted, 5001); }, nullptr, "", 0},
        // A property's place is named by its system number, a district's by the district.
        {"DeleteSted 0", nullptr, [&] { FFacade->DeleteSted(Dato(20240101), 2, 0, 4, sted, 5001); }, "deleteLandsSted",
            "[2,20240101]", 2},
        {"DeleteSted 1", nullptr, [&] { FFacade->DeleteSted(Dato(20240101), 2, 1, 4, sted, 5001); }, "deleteKredsSted",
            "[4,2,20240101]", 3},
        {"DeleteSted 2", nullptr, [&] { FFacade->DeleteSted(Dato(20240101), 2, 2, 4, sted, 5001); },
            "deleteEjendomsSted", "[5001,2,20240101]", 3},
        {"DeleteSted 3", nullptr, [&] { FFacade->DeleteSted(Dato(20240101), 2, 3, 4, sted, 5001); }, nullptr, "", 0},
    };
    // The rows share the three objects, so no row may leave one changed for the next. Answering a
    // delete with the same entity under the same id does that: an answer with an empty id would
    // mark the branch as being deleted, and one with another id would rekey it.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // Without this the check for no call would see the requests of earlier rows.
        FExchange.Requests.clear();
        // The server answers with the entity as it was sent.
        FExchange.Answers = {c.Obj ? Value(Echo(c.Obj)) : std::string("{}")};
        // A refused level has to show in two ways, as the code in the exception and as the same
        // code on the object, and it has to do so before the transport is reached.
        if (!c.Operation) {
            EXPECT_EQ(SaveErrorCode(c.Call), TQ27CorbaFacade::ErrUnknownServerError);
            EXPECT_TRUE(FExchange.Requests.empty()) << "no call";
            if (c.Obj) {
                // An assertion that ends the test, because the next line reads through the
                // pointer.
                ASSERT_NE(c.Obj->Error(), nullptr);
                EXPECT_EQ(c.Obj->Error()->Code(), TQ27CorbaFacade::ErrUnknownServerError);
                // The payment type is refused in three rows. An error left from SaveBetalingsArt 0
                // would satisfy the check of DeleteBetalingsArt 0 even if that call set none.
                c.Obj->SetError(nullptr);
            }
            continue;
        }
        // SaveErrorCode gives -1 for a call that ended without a save error, so the comparisons
        // below look at a request that went through.
        EXPECT_EQ(SaveErrorCode(c.Call), -1);
        EXPECT_EQ(Operation(), c.Operation);
        EXPECT_EQ(LeadingArgs(c.Leading), c.LeadingArgs);
    }
}

// The server refuses a second place of a number and first day at a level, so a lost refusal leaves the older place,
// which the screen, showing a property's places valid on a day, may not hold: after a lost answer only a place of
// the number and day the server did not list as the save began is the one sent.
TEST_F(KontoplanOvrigeFacadeCOTest, ALostNewPlaceIsOneListedAfterTheSaveBegan)
{
    using TSted = kontoplanovrige::TStederState;
    // The factory below captures this date by reference, so it must be filled before the first
    // place is made.
    TKOVDate fra;
    fra.SetAsInteger(20250101);
    // A factory and not one object, since a new, unsaved place of the same content is needed more
    // than once: here for the value to compare with, and again inside the shared check.
    const auto ny = [&] {
        auto *sted = New<TStederStateCO>();
        sted->SetkodeSted(7);
        sted->SetdatoFra(&fra);
        sted->SettekstSted(QStringLiteral("Marken"));
        sted->SetkontoNiveau(kontoplanovrige::KontoNiveauer(2));
        return sted;
    };
    // The value a save would send. The listed rows are made from it, so they match the new place
    // in all but what a row changes on purpose.
    const kontoplanovrige::StederState sendt = ny()->GetState();
    // Before the save the server already lists a place of the same content under id 11. Matching
    // content alone can therefore not prove that the save arrived.
    FExchange.Answers = {List(tabtgemttest::Raekke<TSted>(sendt, "11"))};
    // Has to be taken before the save, since it is what later separates an older place from a new
    // one. Day and filter go as 0 here, where listSteder sends for example 20240101 and 1, so the
    // list is not bound to the day the screen shows.
    const QSet<QString> foer = FFacade->StederFoer(4, 5001);
    EXPECT_EQ(Operation(), "listSteder");
    EXPECT_EQ(Args(), "[4,5001,0,0]");
    // The shared check is given the older row with id 11, the row that counts as the sent one, and
    // a row that must not count: the same place with number 8 in place of 7. StedGemt is asked at
    // level 2, the level the factory put on the place.
    tabtgemttest::ForventKunNyEns<TStederStateCO>(
        FExchange, tabtgemttest::Raekke<TSted>(sendt, "11"), tabtgemttest::Som(sendt),
        {tabtgemttest::Som<TSted>(sendt, [](TSted &S) { S.setKodeSted(8); })}, ny,
        [&](TStederStateCO *S) { return FFacade->StedGemt(2, 4, S, 5001, foer); }, List);
}

// The server refuses a new branch under a number its level sees already, so a lost refusal leaves the older branch
// of the number, which the frame, reading a page of one kind of branches, may not hold: after a lost answer only a
// branch of the number the server did not list as the save began is the one sent.
TEST_F(KontoplanOvrigeFacadeCOTest, ALostNewBranchIsOneListedAfterTheSaveBegan)
{
    using TGren = kontoplanovrige::TProduktionsgrenState;
    // A district's branch: level K, district 4, number 7. The level matters below, where a row of
    // the same number at another level must not be taken for it.
    const auto ny = [this] {
        auto *gren = New<TProduktionsgrenStateCO>();
        gren->SetejerNiveau(QChar(u'K'));
        gren->SetkredsNummer(4);
        gren->SetproduktionsGrensNummer(7);
        gren->SetproduktionsGrensTekst(QStringLiteral("Kvæg"));
        return gren;
    };
    const kontoplanovrige::ProduktionsgrenState sendt = ny()->GetState();
    // The list before the save holds a branch of the same content under id 11, the kind of older
    // branch a lost refusal would leave behind.
    FExchange.Answers = {List(tabtgemttest::Raekke<TGren>(sendt, "11"))};
    // Takes a branch where StederFoer takes numbers: level, district and number are read from the
    // object itself, so they must be set before this call.
    const QSet<QString> foer = FFacade->ProduktionsgreneFoer(ny());
    EXPECT_EQ(Operation(), "listProduktionsgrene");
    // The row that must not count has the number 7 like the sent one but level L. The number alone
    // does not identify a branch; its level has to agree too.
    tabtgemttest::ForventKunNyEns<TProduktionsgrenStateCO>(
        FExchange, tabtgemttest::Raekke<TGren>(sendt, "11"), tabtgemttest::Som(sendt),
        {tabtgemttest::Som<TGren>(sendt, [](TGren &G) { G.setEjerNiveau(QChar(u'L')); })}, ny,
        [&](TProduktionsgrenStateCO *G) { return FFacade->ProduktionsgrenGemt(G, foer); }, List);
}

// Saving takes no level argument, unlike deleting: the letter on the branch chooses the operation,
// L for the country, K for a district and E for a property.
TEST_F(KontoplanOvrigeFacadeCOTest, ABranchIsSavedAtItsOwnLevel)
{
    auto *gren = Gren(R"({"id":"P1","ejerNiveau":"L","produktionsGrensNummer":120})");
    const struct
    {
        char16_t Niveau;
        const char *Operation;
    } levels[] = {
        {u'L', "saveLandsProduktionsgren"}, {u'K', "saveKredsProduktionsgren"}, {u'E', "saveEjendomsProduktionsgren"}};
    for (const auto &l : levels) {
        SCOPED_TRACE(l.Operation);
        // Has to be set anew in each round, because the answer below says L whatever was sent and
        // the save loads it into the branch.
        gren->SetejerNiveau(l.Niveau);
        // The stored branch came without anvendtKode, so in the first round the value true can
        // come from this answer only.
        FExchange.Answers = {Value(R"({"id":"P1","ejerNiveau":"L","produktionsGrensNummer":120,"anvendtKode":true})")};
        EXPECT_EQ(FFacade->SaveProduktionsgren(gren), 0);
        EXPECT_EQ(Operation(), l.Operation);
        // Looks for the letter as sent, for K the text "ejerNiveau":"K". Narrowing to char is
        // harmless because the three letters are ASCII.
        EXPECT_NE(Args().find(std::string(R"("ejerNiveau":")") + char(l.Niveau) + "\""), std::string::npos);
        EXPECT_TRUE(gren->anvendtKode()) << "reloaded from the answer";
    }
    // Without one of the three letters nothing is sent and the branch carries the failure.
    FExchange.Requests.clear();
    gren->SetejerNiveau(u'X');
    EXPECT_EQ(SaveErrorCode([&] { FFacade->SaveProduktionsgren(gren); }), TQ27CorbaFacade::ErrUnknownServerError);
    EXPECT_TRUE(FExchange.Requests.empty());
}

// The answer to a delete decides what becomes of the client object. An entity with an id is what
// now applies at the level above, and the object takes over its id and content; an empty id means
// that nothing is left, and the object is marked as being deleted.
TEST_F(KontoplanOvrigeFacadeCOTest, ADeleteAnsweredWithAnotherEntityRekeysAndWithNoIdDeletes)
{
    // The property's own entry, P1E. The answer that follows is the district's entry of the same
    // number, with another id, letter and text.
    auto *gren = Gren(R"({"id":"P1E","ejerNiveau":"E","produktionsGrensNummer":120,"produktionsGrensTekst":"Egen"})");
    FExchange.Answers = {Value(R"({"id":"P1K","ejerNiveau":"K","produktionsGrensNummer":120,)"
                               R"("produktionsGrensTekst":"Kredsens"})")};
    EXPECT_TRUE(FFacade->DeleteProduktionsgren(2, gren));
    EXPECT_FALSE(gren->IsDeleting()) << "the entry of the level above shows through";
    EXPECT_EQ(gren->ObjectID(), QStringLiteral("P1K"));
    EXPECT_EQ(gren->produktionsGrensTekst(), QStringLiteral("Kredsens"));
    EXPECT_EQ(gren->ejerNiveau(), u'K');
    // The object moved to its new id. Were it still found under P1E, two ids would lead to one
    // branch.
    EXPECT_EQ(TProduktionsgrenStateCO::StaticClass()->Find(QStringLiteral("P1E")), nullptr);

    FExchange.Answers = {Value(R"({"id":""})")};
    // The same object is deleted again, now at level 1, since it has become the district's entry
    // P1K.
    EXPECT_TRUE(FFacade->DeleteProduktionsgren(1, gren));
    EXPECT_TRUE(gren->IsDeleting());

    // Payment types follow the same two steps: first from the property's entry to the district's,
    // then away altogether.
    auto *art = Stored<TBetalingsArtStateCO, TBetalingsArtState>(R"({"id":"B3E","betalingsArtNummer":3})");
    FExchange.Answers = {Value(R"({"id":"B3K","betalingsArtNummer":3,"grundKontoNummer":1000,"specKontoNummer":0})")};
    FFacade->DeleteBetalingsArt(art, 3, 2, 1, 4, 5001);
    EXPECT_EQ(art->ObjectID(), QStringLiteral("B3K"));
    // The account number is put together from the two parts in the answer, with two digits for the
    // second: 1000 and 0 give 1000 * 100 + 0 = 100000.
    EXPECT_EQ(art->kontonummer()->AsInteger(), 100000);
    FExchange.Answers = {Value(R"({"id":""})")};
    FFacade->DeleteBetalingsArt(art, 3, 1, 1, 4, 5001);
    EXPECT_TRUE(art->IsDeleting());

    auto *overskrift = Stored<TProduktionsgrenOverskriftStateCO, TProduktionsgrenOverskriftState>(
        R"({"id":"O1","kontoNiveau":{"value":0},"fraProduktionsGren":100,"overskriftsTekst":"Planteavl"})");
    FExchange.Answers = {Value(R"({"id":"","kontoNiveau":{"value":0}})")};
    // A heading is deleted by sending the district, the property and then the heading itself. Here
    // -1 stands in the place of the property's number.
    EXPECT_TRUE(FFacade->deleteProduktionsgrenOverskrift(4, overskrift, -1));
    EXPECT_EQ(Operation(), "deleteProduktionsgrenOverskrift");
    EXPECT_EQ(LeadingArgs(2), "[4,-1]");
    EXPECT_NE(Args().find(R"("id":"O1")"), std::string::npos);
    // The answer holds a level but an empty id, and the id alone decides.
    EXPECT_TRUE(overskrift->IsDeleting());
}

// For these two deletes no answer is planted and none is taken into the object. It is neither
// marked as being deleted nor rekeyed, so a caller that wants it gone from the screen can't read
// that from the object.
TEST_F(KontoplanOvrigeFacadeCOTest, DeletesWithoutAnAnswerLeaveTheObjectAsItIs)
{
    auto *interval = Stored<TSamleProduktionsgrensIntervalStateCO, TSamleProduktionsgrensIntervalState>(
        R"({"id":"I1","fraProduktionsGrensNummer":100,"tilProduktionsGrensNummer":199})");
    // The call names the collective number before the property, while the wire has the property
    // first: 7 and 5001 become [5001,7,100]. The 100 is the interval's first number, which alone
    // identifies it; the last number 199 is not sent.
    FFacade->deleteSamleProduktionsgrenInterval(interval, 7, 5001);
    EXPECT_EQ(Operation(), "deleteSamleProduktionsgrenInterval");
    EXPECT_EQ(Args(), "[5001,7,100]");
    EXPECT_FALSE(interval->IsDeleting());

    auto *moms = Stored<TMomsSatsStateCO, TMomsSatsState>(R"({"id":"M1","forvalg":"S","momsKode":1,"momsSats":25})");
    FFacade->deleteMomsSats(moms);
    EXPECT_EQ(Operation(), "deleteMomsSats");
    // A VAT rate is deleted by sending its whole value and not just its id or code.
    EXPECT_NE(Args().find(R"("id":"M1","forvalg":"S","momsKode":1,"momsSats":25)"), std::string::npos);
    EXPECT_FALSE(moms->IsDeleting());
    EXPECT_EQ(moms->ObjectID(), QStringLiteral("M1"));
}

// Three saves: an interval and a VAT rate are reloaded from the answer and get the server's id,
// while a heading keeps what it had.
TEST_F(KontoplanOvrigeFacadeCOTest, SavesTakeTheAnswerIntoTheObject)
{
    auto *interval = New<TSamleProduktionsgrensIntervalStateCO>();
    interval->SetfraProduktionsGrensNummer(100);
    // Null stands for a last number the user never entered. It is sent as 0, and the answer comes
    // back with the last number equal to the first, 100.
    interval->SettilProduktionsGrensNummer(TQ27CorbaObject::NullInt);
    FExchange.Answers = {Value(R"({"id":"I9","fraProduktionsGrensNummer":100,"tilProduktionsGrensNummer":100,)"
                               R"("fraProduktionsGrensTekst":"Planteavl"})")};
    // The call has the collective number 7 before the property 5001; the wire has them the other
    // way round, after the district.
    EXPECT_EQ(FFacade->saveSamleProduktionsgrenInterval(interval, 4, 7, 5001), 0);
    EXPECT_EQ(Operation(), "saveSamleProduktionsgrenInterval");
    EXPECT_EQ(LeadingArgs(3), "[4,5001,7]");
    EXPECT_NE(Args().find(R"("tilProduktionsGrensNummer":0)"), std::string::npos);
    EXPECT_EQ(interval->ObjectID(), QStringLiteral("I9")) << "the server's id replaces the new one";
    EXPECT_EQ(interval->fraProduktionsGrensTekst(), QStringLiteral("Planteavl"));

    auto *moms = New<TMomsSatsStateCO>();
    // Given as a small s. The answer carries a capital S, and the initials, which were not set
    // here, show that it was read.
    moms->Setforvalg(QStringLiteral("s"));
    FExchange.Answers = {Value(R"({"id":"M2","forvalg":"S","ajourfoertInitialer":"AB"})")};
    FFacade->saveMomsSats(moms);
    EXPECT_EQ(Operation(), "saveMomsSats");
    EXPECT_EQ(moms->ObjectID(), QStringLiteral("M2"));
    EXPECT_EQ(moms->ajourfoertInitialer(), QStringLiteral("AB"));

    // A heading is sent and not reloaded.
    auto *overskrift = New<TProduktionsgrenOverskriftStateCO>();
    overskrift->SetoverskriftsTekst(QStringLiteral("Kvæg"));
    // Remembered before the call, because an answer taken into the object would replace it with X.
    const QString id = overskrift->ObjectID();
    FExchange.Answers = {Value(R"({"id":"X"})")};
    FFacade->saveProduktionsgrenOverskrift(-1, overskrift, -1);
    EXPECT_EQ(Operation(), "saveProduktionsgrenOverskrift");
    EXPECT_EQ(LeadingArgs(2), "[-1,-1]");
    EXPECT_EQ(overskrift->ObjectID(), id);
}

// The intervals travel as two parallel arrays, paired by position: [100,300] and [199,300] mean
// 100 to 199 and 300 to 300.
TEST_F(KontoplanOvrigeFacadeCOTest, TheIntervalListSendsFirstAndLastNumbersAsTwoArrays)
{
    FExchange.Answers
        = {List(R"({"id":"P100","produktionsGrensNummer":100},{"id":"P300","produktionsGrensNummer":300})")};
    // The two lists stand at either end of the call but side by side at the end of the message,
    // after district and property.
    TKOVObjectList *grene = HeldList(FFacade->listProduktionsgreneUdfraIntervaller({100, 300}, 4, 5001, {199, 300}));
    EXPECT_EQ(Operation(), "listProduktionsgreneUdfraIntervaller");
    EXPECT_EQ(Args(), "[4,5001,[100,300],[199,300]]");
    ASSERT_EQ(grene->Count(), 2);
    EXPECT_EQ(static_cast<TProduktionsgrenStateCO *>(grene->Objects(1))->produktionsGrensNummer(), 300);

    FExchange.Requests.clear();
    // Two first numbers and one last number leave the second interval without an end. Unequal
    // lengths are refused before anything is sent, which is why the requests were cleared above.
    EXPECT_THROW(FFacade->listProduktionsgreneUdfraIntervaller({100, 300}, 4, 5001, {199}), EKOVFrameworkError);
    EXPECT_TRUE(FExchange.Requests.empty());

    // An empty list will do, since only the operation and the order of its arguments are looked
    // at: 4, 7, 5001 in the call become [4,5001,7].
    FExchange.Answers = {List("")};
    HeldList(FFacade->listProduktionsgreneUdfraSamleProduktionsgren(4, 7, 5001));
    EXPECT_EQ(Operation(), "listProduktionsgreneUdfraSamleProduktionsgren");
    EXPECT_EQ(Args(), "[4,5001,7]");
}

// NoRefresh decides what a list may do to branches the client already holds: set, they keep their
// content; not set, the answer overwrites it.
TEST_F(KontoplanOvrigeFacadeCOTest, NoRefreshLeavesLiveBranchesAsTheyAre)
{
    // Live under the id P1 before the list is read, with a text that differs from the server's, so
    // an overwrite can be seen.
    auto *gren = Gren(R"({"id":"P1","produktionsGrensNummer":120,"produktionsGrensTekst":"Lokal"})");
    auto *soeg = New<TListProduktionsGreneSoegeParamStateCO>();
    soeg->Setantal(1);
    soeg->SetfraProduktionsGren(120);
    soeg->SetkredsNummer(-1);
    soeg->SetsystemNummer(-1);
    // Used for both reads, so the flag is the only thing that differs between them.
    const std::string svar = List(R"({"id":"P1","produktionsGrensNummer":120,"produktionsGrensTekst":"Landets"},)"
                                  R"({"id":"P2","produktionsGrensNummer":121})");

    soeg->NoRefresh = true;
    FExchange.Answers = {svar};
    TKOVObjectList *grene = HeldList(FFacade->listProduktionsgrene(soeg));
    EXPECT_EQ(Operation(), "listProduktionsgrene");
    // The flag is for the client alone and must not turn up in what is sent.
    EXPECT_EQ(Args().find("NoRefresh"), std::string::npos);
    EXPECT_NE(Args().find(R"("kredsNummer":-1,"systemNummer":-1,"listType":{"value":0},"fraProduktionsGren":120,)"
                          R"("antal":1,"fremad":false)"),
        std::string::npos);
    // Two, although only P1 was known before: the flag protects live branches and does not keep
    // new ones such as P2 from being made.
    ASSERT_EQ(grene->Count(), 2);
    // The list holds the live object itself and no second object for the same id.
    EXPECT_EQ(grene->Objects(0), gren);
    EXPECT_EQ(gren->produktionsGrensTekst(), QStringLiteral("Lokal"));

    soeg->NoRefresh = false;
    FExchange.Answers = {svar};
    HeldList(FFacade->listProduktionsgrene(soeg));
    EXPECT_EQ(gren->produktionsGrensTekst(), QStringLiteral("Landets"));
}

// The head is passed by reference and goes both ways: the facade gives back the caller's reference
// to the old head and puts a new one in its place. The counts below prove that no reference is
// lost or given back twice.
TEST_F(KontoplanOvrigeFacadeCOTest, TheCollectiveListReplacesTheCallersHead)
{
    TSamleProduktionsgrenStateCO *hoved = nullptr;
    // The intervals are the return value, and the head comes separately among the out parameters.
    const std::string svar
        = R"({"returnValue":[0,[{"id":"I1","fraProduktionsGrensNummer":100,"tilProduktionsGrensNummer":199}]],)"
          R"("returnOutparameters":[{"id":"S7","systemNummer":5001,"samleProduktionsGrensNummer":7,)"
          R"("samleProduktionsGrensTekst":"Kvæg"}]})";
    FExchange.Answers = {svar};
    TKOVObjectList *intervaller = HeldList(FFacade->listSamleProduktionsgrene(4, 7, hoved, 5001));
    EXPECT_EQ(Operation(), "listSamleProduktionsgrene");
    // The caller has no head yet, which travels as an object with a null value and not as a
    // missing argument.
    EXPECT_EQ(Args(), R"([4,5001,7,{"value":null}])");
    ASSERT_EQ(intervaller->Count(), 1);
    ASSERT_NE(hoved, nullptr);
    EXPECT_EQ(hoved->samleProduktionsGrensTekst(), QStringLiteral("Kvæg"));

    // The caller's reference to the earlier head is given back: here a second reference keeps it alive.
    TSamleProduktionsgrenStateCO *forrige = hoved;
    // Without this extra reference the old head could be gone once the facade gives back the
    // caller's, and the pointer could no longer be compared.
    forrige->IncRefCount();
    // Counted with both references in place, the caller's and the extra one, as the base for the
    // two comparisons below.
    const int referencer = TaskBroker()->GetRefCount(forrige);
    FExchange.Answers = {svar};
    HeldList(FFacade->listSamleProduktionsgrene(4, 7, hoved, 5001));
    EXPECT_EQ(hoved, forrige) << "the same live head, with a new reference";
    // One reference given back and one taken for the same head leave the count as it was.
    EXPECT_EQ(TaskBroker()->GetRefCount(forrige), referencer);

    // An empty id in the out parameter means no head: the variable becomes null and the old
    // reference is given back without a new one, so the count falls by one.
    FExchange.Answers = {R"({"returnValue":[0,[]],"returnOutparameters":[{"id":""}]})"};
    HeldList(FFacade->listSamleProduktionsgrene(4, 7, hoved, 5001));
    EXPECT_EQ(hoved, nullptr);
    EXPECT_EQ(TaskBroker()->GetRefCount(forrige), referencer - 1);
    // Gives back the extra reference the test took.
    forrige->Free();
}

TEST_F(KontoplanOvrigeFacadeCOTest, SingleReadsGiveNullForAnAnswerWithoutId)
{
    // Two answers in a row, one for each of the two reads. Both have other fields filled in, so it
    // is the empty id alone that makes the result null.
    FExchange.Answers
        = {Value(R"({"id":"","betalingsArtNummer":9})"), Value(R"({"id":"","kodeSted":2,"kontoNiveau":{"value":0}})")};
    EXPECT_EQ(FFacade->hentBetalingsartEjendom(9, 1, 4, 5001), nullptr);
    // The number asked for comes first in the call and last in the message: 9, 1, 4, 5001 become
    // [1,4,5001,9].
    EXPECT_EQ(Args(0), "[1,4,5001,9]");
    EXPECT_EQ(FFacade->hentStedGennemlaest(Dato(20240101), 2, 4, -1), nullptr);
    // The date comes first in the call and last in the message, and a property of -1 is sent as it
    // is.
    EXPECT_EQ(Args(1), "[4,-1,2,20240101]");

    FExchange.Answers = {Value(R"({"id":"B9","betalingsArtNummer":9,"grundKontoNummer":1234,"specKontoNummer":5})"),
        Value(R"({"id":"S2","kodeSted":2,"tekstSted":"Mark","kontoNiveau":{"value":2}})")};
    auto *art = Held(FFacade->hentBetalingsartEjendom(9, 1, 4, 5001));
    // Ends the test on null, because the next line reads through the pointer.
    ASSERT_NE(art, nullptr);
    // 1234 and 5 give 1234 * 100 + 5 = 123405: the second part keeps its leading zero.
    EXPECT_EQ(art->kontonummer()->AsInteger(), 123405);
    auto *sted = Held(FFacade->hentStedGennemlaest(Dato(20240101), 2, 4, -1));
    ASSERT_NE(sted, nullptr);
    EXPECT_EQ(sted->tekstSted(), QStringLiteral("Mark"));
}

// Each row pairs one list call with the exact message it must send. The order differs between the
// two: listSteder takes date, district, filter and property but sends [4,5001,20240101,1].
TEST_F(KontoplanOvrigeFacadeCOTest, ListsSendTheirArgumentsInTheServersOrder)
{
    const struct
    {
        const char *Operation;
        const char *Args;
        std::function<TKOVObjectList *()> Call;
        const char *Item; // what each answered value carries beside its id
    } cases[] = {
        {"listProduktionsgrenOverskrifter", "[4,-1]",
            [this] { return FFacade->listProduktionsgrenOverskrifter(4, -1); }, R"(,"kontoNiveau":{"value":1})"},
        {"listBetalingsArter", "[1,4,5001]", [this] { return FFacade->listBetalingsArter(1, 4, 5001); }, ""},
        {"listSteder", "[4,5001,20240101,1]", [this] { return FFacade->listSteder(Dato(20240101), 4, 1, 5001); },
            R"(,"kontoNiveau":{"value":2})"},
        {"listMomsSatser", "[0]", [this] { return FFacade->listMomsSatser(0); }, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Operation);
        const std::string item = c.Item;
        // Three values of which the middle one has an empty id, with Item put in after each id.
        // The list must skip the middle one and go on to the third, which a count of 2 shows.
        FExchange.Answers = {List(R"({"id":"a")" + item + R"(},{"id":"")" + item + R"(},{"id":"b")" + item + "}")};
        EXPECT_EQ(HeldList(c.Call())->Count(), 2) << "no object for an empty id";
        EXPECT_EQ(Operation(), c.Operation);
        EXPECT_EQ(Args(), c.Args);
    }
}

// This list holds plain numbers and no objects, so nothing merges equal ones: the 2 that comes
// twice in the answer has to be there twice, and nothing is sorted.
TEST_F(KontoplanOvrigeFacadeCOTest, ThePropertysPaymentTypeNumbersKeepOrderAndRepeats)
{
    // No member has been chosen yet, so there is no system number to send.
    EXPECT_THROW(FFacade->listEjendomsBetalingsarter(), EKOVFrameworkError);
    EXPECT_TRUE(FExchange.Requests.empty()) << "no call without a property";

    ChooseMember();
    FExchange.Answers = {R"({"returnValue":[0,[7,2,5,2]]})"};
    // The caller owns the returned list, which the pointer frees at the end of the test.
    std::unique_ptr<TKOVIntegerList> numre(FFacade->listEjendomsBetalingsarter());
    EXPECT_EQ(Args(), "[5001]");
    // Ends the test on a wrong count, before the positions are read.
    ASSERT_EQ(numre->Count(), 4);
    EXPECT_EQ((*numre)[0], 7);
    EXPECT_EQ((*numre)[1], 2);
    EXPECT_EQ((*numre)[2], 5);
    EXPECT_EQ((*numre)[3], 2);
}

// Each kind of exception out of the transport has its own ending, and reads end otherwise than
// saves and deletes. Fail sets what the transport throws from then on.
TEST_F(KontoplanOvrigeFacadeCOTest, FailuresEndAsTheScreensExpect)
{
    // Reads: a refusal as EKOVSaveException, a lost connection as EReconnected once the read went once more.
    Fail([] { throw Refusal(1401002); });
    EXPECT_EQ(SaveErrorCode([this] { HeldList(FFacade->listMomsSatser(0)); }), 1401002);
    Fail([] { throw ESystemException(QStringLiteral("orb")); });
    EXPECT_THROW(Held(FFacade->hentBetalingsartEjendom(1, 1, 4, 5001)), EReconnected);
    // Two reconnects, matching the two attempts: the read itself and its one repetition. Only when
    // the second fails too does the caller get EReconnected.
    EXPECT_EQ(FReconnects, 2);

    // Saves and deletes: the error on the object; a place deleted carries it in the exception.
    auto *sted = Stored<TStederStateCO, TStederState>(R"({"id":"S2","kodeSted":2,"kontoNiveau":{"value":1}})");
    Fail([] { throw Refusal(1401003); });
    // Date and property are left out as null and -1. The refusal's own code comes back, both in
    // the exception and on the place.
    EXPECT_EQ(SaveErrorCode([&] { FFacade->SaveSted(nullptr, 1, 4, sted, -1); }), 1401003);
    EXPECT_EQ(sted->Error()->Code(), 1401003);
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    // A failure from the operating system is reported as a lost connection, unlike the server's
    // refusal above, which keeps its code.
    EXPECT_EQ(
        SaveErrorCode([&] { FFacade->DeleteSted(nullptr, 2, 1, 4, sted, -1); }), TQ27CorbaFacade::ErrConnectionLost);
    Fail([] { throw std::runtime_error("x"); });
    auto *moms = Stored<TMomsSatsStateCO, TMomsSatsState>(R"({"id":"M1"})");
    // An exception of no known kind gets the same general code as a level that is refused.
    EXPECT_EQ(SaveErrorCode([&] { FFacade->deleteMomsSats(moms); }), TQ27CorbaFacade::ErrUnknownServerError);
    EXPECT_EQ(moms->Error()->Code(), TQ27CorbaFacade::ErrUnknownServerError);

    // While the program closes a failed read returns its empty result.
    FSystem->SetvedAtAfslutte(true);
    // The last failure planted is still in force, so the calls below do fail; it is the closing
    // flag that keeps the exception from the caller.
    auto *eget = New<TSamleProduktionsgrenStateCO>();
    // A second pointer, because the facade takes this one by reference and may change it. The
    // first remains to compare with.
    TSamleProduktionsgrenStateCO *hoved = eget;
    EXPECT_EQ(HeldList(FFacade->listSamleProduktionsgrene(4, 7, hoved, 5001))->Count(), 0);
    EXPECT_EQ(hoved, eget) << "without an answer the caller keeps its head";
    EXPECT_EQ(FFacade->hentStedGennemlaest(nullptr, 2, 4, -1), nullptr);
    // Level 0 is refused for payment types and throws in the table of levels above. While the
    // program closes even that refusal stays silent.
    EXPECT_NO_THROW(FFacade->DeleteBetalingsArt(
        Stored<TBetalingsArtStateCO, TBetalingsArtState>(R"({"id":"B1"})"), 1, 0, 1, 4, -1));
}

// The system object keeps the facade it made and hands out the same one until ClearFacades.
TEST_F(KontoplanOvrigeFacadeCOTest, TheSystemObjectMakesTheFacadeOnceUntilItClearsItsFacades)
{
    TKontoplanOvrigeFacadeCO *first = FSystem->kontoplanOvrigeFacade();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(FSystem->kontoplanOvrigeFacade(), first);
    FSystem->ClearFacades();
    // Asks only that there is a facade again. Comparing with the earlier pointer would prove
    // nothing, since a new object may be placed at the same address.
    EXPECT_NE(FSystem->kontoplanOvrigeFacade(), nullptr);
}

// Answers name their classes by the server's names, so an entry lost from the registration would
// leave the client unable to find the class for an object it receives.
TEST(KontoplanOvrigeRegistration, FindsEveryClientObjectByItsServerName)
{
    // Called twice on purpose: registering again must be harmless and leave the lookups below as
    // they are.
    RegisterKontoplanOvrigeClasses();
    RegisterKontoplanOvrigeClasses();
    const struct
    {
        const char *ServerName;
        const TKOVClass *Class;
    } cases[] = {
        {"dk.kov.q27.kontoplanovrige.server.ProduktionsgrenState", TProduktionsgrenStateCO::StaticClass()},
        {"dk.kov.q27.kontoplanovrige.server.SamleProduktionsgrenState", TSamleProduktionsgrenStateCO::StaticClass()},
        {"dk.kov.q27.kontoplanovrige.server.ProduktionsgrenOverskriftState",
            TProduktionsgrenOverskriftStateCO::StaticClass()},
        {"dk.kov.q27.kontoplanovrige.server.SamleProduktionsgrensIntervalState",
            TSamleProduktionsgrensIntervalStateCO::StaticClass()},
        {"dk.kov.q27.kontoplanovrige.server.BetalingsArtState", TBetalingsArtStateCO::StaticClass()},
        {"dk.kov.q27.kontoplanovrige.server.StederState", TStederStateCO::StaticClass()},
        {"dk.kov.q27.kontoplanovrige.server.MomsSatsState", TMomsSatsStateCO::StaticClass()},
        {"dk.kov.q27.kontoplanovrige.server.ListProduktionsGreneSoegeParamState",
            TListProduktionsGreneSoegeParamStateCO::StaticClass()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ServerName);
        // Two separate lookups lead to the same class, one by the server's name and one by the
        // client's own class name.
        EXPECT_EQ(TKOVCorbaObject::ClassForServerName(QString::fromLatin1(c.ServerName)), c.Class);
        EXPECT_EQ(GetClass(c.Class->ClassName()), c.Class);
    }
    // The facade stands outside the table because it is looked up by its class name and has no
    // server name here.
    EXPECT_EQ(GetClass(TKontoplanOvrigeFacadeCO::StaticClass()->ClassName()), TKontoplanOvrigeFacadeCO::StaticClass());
}

} // namespace KontoplanOvrigeFacadeCOTest
