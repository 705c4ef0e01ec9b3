// The data-transfer facade object against a canned transport: the consent look-up, its failures through
// the call-error mapping, the district mailboxes, the system object's getter, and the call kinds of the
// other operations where they differ: swapped and fixed arguments, out values, deletes, group and rule
// saves with their questions, loans' lists, print data.

#include <functional>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "client/TabtGemtTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_co.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTime.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselRegistration.h"
#include "modules/dataoverforsel/businessclasses/KonteringsreglStateCO.h"
#include "modules/dataoverforsel/businessclasses/KredsPostkasseStateCO.h"
#include "modules/dataoverforsel/businessclasses/KundesegmentStateCO.h"
#include "modules/dataoverforsel/businessclasses/LaanRegelStateCO.h"
#include "modules/dataoverforsel/businessclasses/LaanTilKontoStateCO.h"
#include "modules/dataoverforsel/businessclasses/VareTilGruppeStateCO.h"
#include "modules/dataoverforsel/businessclasses/VaredeltekstDialogStateCO.h"
#include "modules/dataoverforsel/businessclasses/VaretekstMomsStateCO.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/main/MultiError.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"

namespace DataoverforselFacadeCOTest {

using cannedexchange::List;
using cannedexchange::Value;

// One mailbox as the server sends it, and also character for character as the client sends it
// back: the change test compares the arguments with this text, so field order and spacing matter.
const std::string kPostkasse = R"({"id":"4-4001","kredsNr":4,"kredsNavn":"Demo Landboforening","postkasse":"4001",)"
                               R"("indlaesKasseRegistrering":"J","indlaesOmRetPosteringer":"N"})";
// An answer whose one out value is an empty error sequence; the facade turns it into a null error
// object.
const std::string kIngenFejl = R"({"returnOutparameters":[[0,[]]]})";
// Two objections in an order that is not sorted by code, so the test can see that the server's
// order is kept.
const std::string kToFejl
    = R"({"returnOutparameters":[[0,[{"cName":"c","objectID":"4-4001","propertyName":"postkasse",)"
      R"("errorCode":1516003,"errorText":"","errorTexts":[],"errorOfType":{"value":0}},)"
      R"({"cName":"c","objectID":"4-4001","propertyName":"kredsNr","errorCode":1516001,"errorText":"",)"
      R"("errorTexts":[],"errorOfType":{"value":0}}]]]})";

// Runs every test here against the canned exchange. The module's classes are registered through
// the fixture's hook, because answers are turned into client objects of those classes.
class DataoverforselFacadeCOTest : public TFacadeTest<TDataoverforselFacadeCO>
{
protected:
    void RegisterClasses() override { RegisterDataoverforselClasses(); }
};

TEST_F(DataoverforselFacadeCOTest, TheConsentLookUpPassesItsNumbersUnchanged)
{
    FExchange.Answers = {Value("5001")};
    EXPECT_EQ(FFacade->hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(12345678, 0, 0, 1510), 5001);
    EXPECT_EQ(Operation(), "hentEjendomSystemNummerViaSamtykkeForCvrProjVirk");
    // The zeros are sent as they are and not left out or turned into null.
    EXPECT_EQ(Args(), "[12345678,0,0,1510]");
}

TEST_F(DataoverforselFacadeCOTest, FailuresRaiseOrGiveNoProperty)
{
    // What Fail sets is thrown by each following call until Fail is called again; an empty
    // function ends it.
    Fail([] {
        throw EInvalidStateException(
            QString(), QString(), QString(), 1540001, QStringLiteral("Ukendt SE-nummer"), {}, generel::ErrorType(0));
    });
    // A refusal by the server reaches the caller with its own code and without a reconnect being
    // expected.
    EXPECT_EQ(
        facadetest::SaveErrorCode([&] { FFacade->hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(1, 0, 0, 1510); }),
        1540001);

    Fail([] { throw EExternalException(QStringLiteral("os")); });
    EXPECT_ANY_THROW(FFacade->hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(1, 0, 0, 1510));

    // While the system is closing, the same kind of failure gives 0 instead of an exception. The
    // flag stays set, so this case comes last.
    FSystem->SetvedAtAfslutte(true);
    Fail([] { throw std::runtime_error("x"); });
    EXPECT_EQ(FFacade->hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(1, 0, 0, 1510), 0);
}

TEST_F(DataoverforselFacadeCOTest, TheMailboxesAreListedAsClientObjects)
{
    // The second row has an empty id, which counts as no object: two rows are answered and one is
    // listed.
    FExchange.Answers = {List(kPostkasse + R"(,{"id":"","kredsNr":9})")};
    TKOVObjectList *liste = HeldList(FFacade->ListKredsPostkasser());
    EXPECT_EQ(Operation(), "ListKredsPostkasser");
    EXPECT_EQ(Args(), "");
    ASSERT_EQ(liste->Count(), 1);
    auto *postkasse = static_cast<TKredsPostkasseStateCO *>(liste->Items(0));
    EXPECT_EQ(postkasse->ObjectID(), QStringLiteral("4-4001"));
    EXPECT_EQ(postkasse->kredsNavn(), QStringLiteral("Demo Landboforening"));
    EXPECT_EQ(postkasse->indlaesKasseRegistrering(), QChar(u'J'));
}

// Each change sends the whole row and hands the server's objections out without raising; the row is
// neither refreshed nor deleted.
TEST_F(DataoverforselFacadeCOTest, AMailboxChangeHandsTheObjectionsOut)
{
    using TKald = std::function<void(TKredsPostkasseStateCO *, TPosteringError *&)>;
    // A local copy, since the lambdas in the table capture it by value and a member cannot be
    // captured by name.
    TDataoverforselFacadeCO *facade = FFacade;
    // The three changes have the same form, a mailbox in and an error object out, so one loop can
    // check them all.
    const struct
    {
        const char *Operation;
        TKald Kald;
    } kald[] = {
        {"GemKredsPostkasse", [facade](auto *P, auto *&F) { facade->GemKredsPostkasse(P, F); }},
        {"SletKredsPostkasse", [facade](auto *P, auto *&F) { facade->SletKredsPostkasse(P, F); }},
        {"OpretKredsPostkasse", [facade](auto *P, auto *&F) { facade->OpretKredsPostkasse(P, F); }},
    };
    // One object serves all three changes in turn. Any change a call made to it would show in the
    // arguments of the next.
    auto *postkasse = Stored<TKredsPostkasseStateCO, dataoverforsel::TKredsPostkasseState>(kPostkasse);
    for (const auto &k : kald) {
        SCOPED_TRACE(k.Operation);
        TPosteringError *fejl = nullptr;
        FExchange.Answers = {kIngenFejl};
        k.Kald(postkasse, fejl);
        EXPECT_EQ(fejl, nullptr);
        EXPECT_EQ(Operation(), k.Operation);
        // The whole row goes first; the error parameter follows as an empty holder.
        EXPECT_EQ(Args(), "[" + kPostkasse + R"(,{"value":null}])");

        // fejl is still null from the first answer, so an object found in it afterwards comes from
        // this call.
        FExchange.Answers = {kToFejl};
        k.Kald(postkasse, fejl);
        ASSERT_NE(fejl, nullptr);
        // The error object belongs to the caller. It is taken over at once so that it is freed
        // even if a later assertion leaves the test.
        const std::unique_ptr<TPosteringError> ejet(fejl);
        ASSERT_EQ(fejl->Count(), 2);
        EXPECT_EQ(fejl->GetError(0)->Code(), 1516003);
        EXPECT_EQ(fejl->GetError(1)->Code(), 1516001);
        EXPECT_FALSE(postkasse->LogicallyDeleted());
        EXPECT_EQ(postkasse->ObjectID(), QStringLiteral("4-4001"));
    }
}

// Every failure of a mailbox call, a refusal aside, ends in a reconnect; the list goes once more on the new session, a
// change does not.
TEST_F(DataoverforselFacadeCOTest, MailboxFailuresReconnect)
{
    auto *postkasse = Stored<TKredsPostkasseStateCO, dataoverforsel::TKredsPostkasseState>(kPostkasse);
    TPosteringError *fejl = nullptr;
    Fail([] { throw std::runtime_error("x"); });
    EXPECT_THROW(FFacade->OpretKredsPostkasse(postkasse, fejl), EReconnected);
    EXPECT_EQ(fejl, nullptr);
    EXPECT_THROW(FFacade->ListKredsPostkasser(), EReconnected);
    // One reconnect for the create and two for the list, which fails on its first try and again on
    // the new session: 1 + 2 = 3.
    EXPECT_EQ(FReconnects, 3);

    // When closing, the list call gives an empty list instead of raising EReconnected.
    FSystem->SetvedAtAfslutte(true);
    TKOVObjectList *liste = HeldList(FFacade->ListKredsPostkasser());
    EXPECT_EQ(liste->Count(), 0);
}

TEST_F(DataoverforselFacadeCOTest, TheSystemObjectMakesTheFacadeOnceUntilTheFacadesAreCleared)
{
    TDataoverforselFacadeCO *first = FSystem->DataoverforselFacade();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(FSystem->DataoverforselFacade(), first);
    // After this first may point to freed memory. The new facade is checked for null and not
    // compared with it, because a new object can get the same address.
    FSystem->ClearFacades();
    EXPECT_NE(FSystem->DataoverforselFacade(), nullptr);
}

// Whether the object is still the live one of its id.
bool Live(TKOVCorbaObject *Obj)
{
    // Looks up the object by class and id, and gives back the reference from the look-up at once.
    // Obj itself is read here, so the caller must still hold it even when it is expected to be
    // gone from the register.
    TKOVForretningsKlasse *found = TKOVCorbaObject::Find(Obj->ClassType(), Obj->ObjectID());
    TKOVForretningsKlasse::Free(found);
    // Only addresses are compared, so it does not matter that found has been released; a null
    // result gives false.
    return found == Obj;
}

// One error entry as JSON, to be placed inside an out sequence. It carries no severity: that comes
// from the list it arrives in.
std::string Fejl(int Kode)
{
    return R"({"cName":"c","objectID":"r1","propertyName":"vareTekst","errorCode":)" + std::to_string(Kode)
        + R"(,"errorText":"","errorTexts":[],"errorOfType":{"value":0}})";
}

const std::string kMoms = R"({"id":"r1","virkId":"v1","vareTekst":"Byg","tekstType":"V","koebSalgKode":{"value":0},)"
                          R"("kontoMomsLand":9})";

TEST_F(DataoverforselFacadeCOTest, ArgumentsTheServerTakesInAnotherOrderOrFixed)
{
    // Answers are used up in order, one for each of the three list calls below. The third has an
    // out value for the errors besides its list.
    FExchange.Answers = {List(""), List(""), R"({"returnOutparameters":[[0,[]]],"returnValue":[0,[]]})"};
    HeldList(FFacade->findAlleVareTilGruppeSomIndeholderVareTekst(
        QStringLiteral("Byg"), dataoverforsel::KSKode::SALG, 12, true, 3, QStringLiteral("29384762")));
    // The flag moves ahead of the 12: the caller gives 12, true, 3 and the server gets true, 12,
    // 3. SALG travels as value 1.
    EXPECT_EQ(Args(), R"(["Byg",{"value":1},true,12,3,"29384762"])");
    HeldList(FFacade->listKonteringsreglerForOverforselsplan(QStringLiteral("g1"), -1, -1));
    EXPECT_EQ(Args(), R"(["g1",-1,-1])");
    TMultiError *fejl = nullptr;
    HeldList(FFacade->listMellemregningKonto(4, 10001, 55, 29384762, 7, fejl));
    // The caller's 7 is not passed on; the fifth argument goes out as 1.
    EXPECT_EQ(LeadingArgs(5), "[4,10001,55,29384762,1]");
    EXPECT_EQ(fejl, nullptr);

    auto *kobling = Stored<TVareTilGruppeStateCO, dataoverforsel::TVareTilGruppeState>(
        R"({"id":"k1","koebSalgKode":{"value":0},"varetekst":"Byg"})");
    // The answer has another id than the object sent. The same client object takes the answer
    // over, so kobling goes from k1 to k9 and gets its hovedgruppe.
    FExchange.Answers = {Value(R"({"id":"k9","koebSalgKode":{"value":0},"varetekst":"Byg","hovedgruppe":12})")};
    FFacade->gemVareTilGruppe(kobling, true);
    // The flag is the second argument of the method but the first one sent.
    EXPECT_EQ(Arg(0), "true");
    EXPECT_EQ(kobling->ObjectID(), QStringLiteral("k9"));
    EXPECT_EQ(kobling->hovedgruppe(), 12);
}

TEST_F(DataoverforselFacadeCOTest, OutValuesOfTheOverviewsComeBackAsTheirObjects)
{
    // The first out value is a real object; the second has an empty id and must come back as null.
    FExchange.Answers = {R"({"returnOutparameters":[{"id":"h1","strings":["man","tir"],"tals":[20261228,20261229]},)"
                         R"({"id":"","strings":[]}],"returnValue":[0,[{"id":"r1","virkid":"v1","tals":[5,1],)"
                         R"("strings":["Ok","Fejl"]}]]})"};
    TStatusOverblikStateCO *hoved1 = nullptr;
    // Starts as a pointer that is not null and is never followed, so the null expected below can
    // only have been set by the facade.
    TStatusOverblikStateCO *hoved2 = reinterpret_cast<TStatusOverblikStateCO *>(this);
    TKOVDate fra;
    fra.SetAsInteger(20261228);
    TKOVObjectList *rows
        = HeldList(FFacade->listStatusOverblik(0, &fra, nullptr, QString(), QString(), 1, hoved1, hoved2));
    Held(hoved1);
    // A null date pointer is sent as 0, next to the date given as 20261228.
    EXPECT_EQ(LeadingArgs(3), "[0,20261228,0]");
    ASSERT_EQ(rows->Count(), 1);
    EXPECT_EQ(static_cast<TStatusOverblikStateCO *>(rows->Items(0))->tals(), QList<int>({5, 1}));
    ASSERT_NE(hoved1, nullptr);
    EXPECT_EQ(hoved1->strings(), QStringList({QStringLiteral("man"), QStringLiteral("tir")}));
    EXPECT_EQ(hoved2, nullptr);

    // Four numbers, a date and a time, in the order of the out parameters. The second is one above
    // the smallest 32-bit integer and must come through unchanged.
    FExchange.Answers = {R"({"returnOutparameters":[3,-2147483647,0,7,20261230,61500],"returnValue":[0,[]]})"};
    int a1 = 0, a2 = 0, a3 = 0, a4 = 0;
    // The caller owns the date and the time; the facade fills them in through the pointers.
    TKOVDate dato;
    TKOVTime klok;
    HeldList(
        FFacade->listLeveranceStatusVirksomhedDag(1, 100, QStringLiteral("v1"), &fra, a1, a2, a3, a4, &dato, &klok));
    EXPECT_EQ(a1, 3);
    EXPECT_EQ(a2, -2147483647);
    EXPECT_EQ(a4, 7);
    EXPECT_EQ(dato.AsInteger(), 20261230);
    EXPECT_EQ(klok.AsInteger(), 61500);

    // The 64-bit total arrives as a pair of numbers, here 0 and 17, and reads as 17.
    FExchange.Answers = {R"({"returnOutparameters":[[0,17]],"returnValue":[0,[]]})"};
    qint64 iAlt = 0;
    HeldList(FFacade->listAntalFuldmagterForEnKredsFordelPaVirksomheder(4, iAlt));
    EXPECT_EQ(iAlt, 17);
}

TEST_F(DataoverforselFacadeCOTest, DeletesThatSendNothingOrKeepTheObject)
{
    // A rule of another level than the property's own is not deleted, and nothing is sent.
    auto *regel = Stored<TKonteringsreglStateCO, dataoverforsel::TKonteringsreglState>(
        R"({"id":"r1","ejerNiveauKode":{"value":1},"koebSalgKode":{"value":0},"kontoNiveauKode":{"value":0},)"
        R"("kontoMomsNiveauKode":{"value":0},"kontoKvantum1NiveauKode":{"value":0},)"
        R"("kontoKvantum2NiveauKode":{"value":0},"kontoSumNiveauKode":{"value":0}})");
    // The level in ejerNiveauKode is 1, which is enough to stop the call before anything reaches
    // the exchange.
    FFacade->sletIndividuelKonteringsregl(regel);
    EXPECT_TRUE(FExchange.Requests.empty());
    EXPECT_TRUE(Live(regel));

    // A help text never stored is deleted on the client alone.
    auto *tekst = New<THjelpeVaretekstStateCO>();
    FFacade->sletHjaelpeVaretekst(tekst);
    EXPECT_TRUE(FExchange.Requests.empty());
    EXPECT_FALSE(Live(tekst));

    // A group is deleted by saving its delete mark; a refused one keeps it cleared and carries the error.
    auto *gruppe = Stored<TGruppeStateCO, dataoverforsel::TGruppeState>(R"({"id":"g1","hovedgruppe":12})");
    Fail([] {
        throw EInvalidStateException(
            QString(), QString(), QString(), 1213001, QStringLiteral("Gruppen er i brug"), {}, generel::ErrorType(0));
    });
    EXPECT_EQ(facadetest::SaveErrorCode([&] { FFacade->sletGruppe(gruppe); }), 1213001);
    EXPECT_EQ(Operation(), "gemGruppe");
    // The mark was set when the request went out but is cleared on the object afterwards, so the
    // refusal makes the facade undo it. Without that, a later ordinary save of the group would
    // delete it.
    EXPECT_NE(Args().find(R"("slet":true)"), std::string::npos);
    EXPECT_FALSE(gruppe->slet());
    ASSERT_NE(gruppe->Error(), nullptr);
    EXPECT_EQ(gruppe->Error()->Code(), 1213001);
    EXPECT_TRUE(Live(gruppe));
    // Ends the failure so that the canned answer below is used.
    Fail({});
    FExchange.Answers = {Value(R"({"id":"g1"})")};
    FFacade->sletGruppe(gruppe);
    EXPECT_FALSE(Live(gruppe));
}

TEST_F(DataoverforselFacadeCOTest, ARuleSaveAnsweredWithQuestionsKeepsTheRule)
{
    auto *regel = Stored<TVaretekstMomsStateCO, dataoverforsel::TVaretekstMomsState>(kMoms);
    // Makes the typed text differ from the "Byg" in the answer, so it can be seen which of the two
    // the rule ends up with.
    regel->SetvareTekst(QStringLiteral("Byg ØKO"));
    TMultiError *spoergsmaal = nullptr;
    TMultiError *fejl = nullptr;
    // The first sequence holds the questions and the second the errors. The returned value still
    // has the old text and must not overwrite what was typed.
    FExchange.Answers = {R"({"returnOutparameters":[[0,[)" + Fejl(1213010) + R"(]],[0,[)" + Fejl(1213011)
        + R"(]]],"returnValue":{"id":"r1","vareTekst":"Byg","koebSalgKode":{"value":0}}})"};
    EXPECT_EQ(FFacade->saveVaretekstMoms(regel, spoergsmaal, fejl), regel);
    // Both lists belong to the caller and are taken over before the assertions, so they are freed
    // whichever one fails.
    const std::unique_ptr<TMultiError> ejetS(spoergsmaal);
    const std::unique_ptr<TMultiError> ejetF(fejl);
    EXPECT_EQ(regel->vareTekst(), QStringLiteral("Byg ØKO"));
    ASSERT_NE(spoergsmaal, nullptr);
    ASSERT_NE(fejl, nullptr);
    // Both entries were built alike, so the severity follows from the list: 1 for a question, 0
    // for an error.
    EXPECT_EQ(spoergsmaal->GetError(0)->Severity(), 1);
    EXPECT_EQ(fejl->GetError(0)->Severity(), 0);
    EXPECT_EQ(fejl->GetError(0)->Code(), 1213011);

    // Without questions the stored value is taken.
    TMultiError *ingen1 = nullptr;
    TMultiError *ingen2 = nullptr;
    // Both sequences are empty, so the answer replaces the rule's values: the id goes from r1 to
    // r2 and the typed text gives way to "Byg".
    FExchange.Answers = {R"({"returnOutparameters":[[0,[]],[0,[]]],)"
                         R"("returnValue":{"id":"r2","vareTekst":"Byg","koebSalgKode":{"value":0}}})"};
    FFacade->saveVaretekstMoms(regel, ingen1, ingen2);
    EXPECT_EQ(regel->ObjectID(), QStringLiteral("r2"));
    EXPECT_EQ(regel->vareTekst(), QStringLiteral("Byg"));
    EXPECT_EQ(ingen1, nullptr);
    EXPECT_EQ(ingen2, nullptr);

    // A delete's InvalidStates are questions, and the object stays to the caller.
    FExchange.Answers = {R"({"returnOutparameters":[[0,[)" + Fejl(1213012) + "]]]}"};
    TMultiError *sletSpm = nullptr;
    FFacade->deleteVaretekstMoms(regel, sletSpm);
    const std::unique_ptr<TMultiError> ejetSlet(sletSpm);
    ASSERT_NE(sletSpm, nullptr);
    EXPECT_EQ(sletSpm->GetError(0)->Severity(), 1);
    // Looked up under r2 by now, the id taken over in the save above.
    EXPECT_TRUE(Live(regel));
}

TEST_F(DataoverforselFacadeCOTest, ARuleFindAnswersTheIdOrNothing)
{
    TMultiError *fejl = nullptr;
    // The first answer holds a rule, of which the id is returned; the second has no return value
    // at all, which gives an empty string.
    FExchange.Answers = {R"({"returnOutparameters":[[0,[]]],"returnValue":{"id":"r7","koebSalgKode":{"value":0}}})",
        R"({"returnOutparameters":[[0,[]]]})"};
    EXPECT_EQ(FFacade->findVaretekstIndividuel(10001, QStringLiteral("Byg"), dataoverforsel::KSKode::KOEB,
                  QStringLiteral("V"), QStringLiteral("v1"), fejl),
        QStringLiteral("r7"));
    EXPECT_EQ(FFacade->findLeverandoer(55, 29384762, fejl), QString());
    EXPECT_EQ(fejl, nullptr);

    // A marker address that is never followed. This look-up has no error list in its answer, and
    // the facade must leave the parameter as it was rather than set it to null.
    TMultiError *aldrig = reinterpret_cast<TMultiError *>(this);
    FExchange.Answers = {Value(R"({"id":"b1"})")};
    EXPECT_EQ(FFacade->findBilagskonteringRegel(10001, QStringLiteral("Diesel"), QStringLiteral("v1"), 0, aldrig),
        QStringLiteral("b1"));
    EXPECT_EQ(aldrig, reinterpret_cast<TMultiError *>(this));

    // Any failure but a refusal reconnects.
    Fail([] { throw std::runtime_error("x"); });
    EXPECT_THROW(FFacade->findLeverandoer(55, 0, fejl), EReconnected);
}

// The server stores a new loan however like an older one it is: after a lost answer only a loan the screen did not
// hold, holding every field typed (its remark and budget date too), is the one sent. The private share is stored in
// hundredths and the id of the loan is its row's when none was given.
TEST_F(DataoverforselFacadeCOTest, ALostNewLoanIsOneNotHeldHoldingWhatWasTyped)
{
    using TLaan = dataoverforsel::TLaanRegelState;
    // Makes a fresh loan with the same typed values at each call, first for the state to compare
    // with and then for the saves tried by the helper.
    const auto ny = [this] {
        auto *laan = New<TLaanRegelStateCO>();
        laan->Setsystemnr(10001);
        laan->SetLaanenr(QStringLiteral("4711-22"));
        laan->SetisinKode(QStringLiteral("DK0009"));
        laan->SetlaanRenteId(QStringLiteral("R1"));
        laan->SetlaanRegelId(QStringLiteral("G1"));
        laan->SetprivPct(12.5);
        laan->SetBemaerk(QStringLiteral("Stuehus"));
        return laan;
    };
    const dataoverforsel::LaanRegelState sendt = ny()->GetState();
    // Plays the server's part when it stores the loan: it fills in the loan's id and the initials,
    // which must not keep the row from being recognised.
    const auto gemt = [](TLaan &L) {
        L.setLaanId(L.id());
        // 12.501 against the 12.5 typed: in hundredths both are 1250, so they must count as equal.
        L.setPrivPct(12.5 + 0.001);
        L.setAjourInit(QStringLiteral("K4JENS"));
    };
    // A loan with the same contents that the client already holds. It matches in every field, so
    // being held is what must rule it out.
    Stored<TLaanRegelStateCO, TLaan>(tabtgemttest::Raekke<TLaan>(sendt, "11", gemt));
    tabtgemttest::ForventKunNyEns<TLaanRegelStateCO>(
        FExchange, tabtgemttest::Raekke<TLaan>(sendt, "11", gemt), tabtgemttest::Som<TLaan>(sendt, gemt),
        {tabtgemttest::Som<TLaan>(sendt,
             [&](TLaan &L) {
                 // The server's changes are made first, so the remark is the one typed field that
                 // differs and has to be what rejects the row.
                 gemt(L);
                 L.setBemaerk(QStringLiteral("Driftsbygning"));
             }),
            tabtgemttest::Som<TLaan>(sendt,
                [&](TLaan &L) {
                    gemt(L);
                    // 25 against 12.5 is a real difference, unlike the thousandth added in gemt.
                    L.setPrivPct(25);
                })},
        ny, [this](TLaanRegelStateCO *L) { return FFacade->laanRegelGemt(-1, 10001, L); }, List);
}

TEST_F(DataoverforselFacadeCOTest, TheLoanListsAreReplacedAndTheCodeListsAreOfTheirClasses)
{
    auto *regel
        = Stored<TLaanRegelStateCO, dataoverforsel::TLaanRegelState>(R"({"id":"l1","laanRegelNivauKode":{"value":2}})");
    const std::string linie = R"({"id":"%1","loType":{"value":%2},"kontoNiveauKode":{"value":0},)"
                              R"("aktivNiveauKode":{"value":0},"modKontoNiveauKode":{"value":0},"virkPrivMark":"V",)"
                              R"("kontoVkode":" ","kontoPkode":" ","modKontoVkode":" ","modKontoPkode":" ",)"
                              R"("kontoGrund":5010,"kontoSpec":0,"modKontoGrund":-1,"modKontoSpec":-1})";
    // Fills the template: the first arg replaces %1 with the id, the second %2 with the type.
    const auto l = [&](const char *Id, int Type) {
        return QString::fromStdString(linie).arg(QLatin1String(Id)).arg(Type).toStdString();
    };
    const std::string svar
        = R"({"returnOutparameters":[[0,[)" + l("a", 0) + R"(]],[0,[)" + l("b", 1) + "," + l("c", 1) + R"(]],[0,[]]]})";
    // The same answer serves twice, once for the listing and once for the save, which brings the
    // three lists back itself.
    FExchange.Answers = {svar, svar};
    TKOVObjectList *oms = nullptr;
    TKOVObjectList *status = nullptr;
    TKOVObjectList *efter = nullptr;
    FFacade->listLaanTilKonto(-1, 10001, regel, oms, status, efter);
    ASSERT_NE(oms, nullptr);
    ASSERT_EQ(status->Count(), 2);
    auto *mod = static_cast<TLaanTilKontoStateCO *>(status->Items(0));
    // Main and sub number both -1 read as -1, meaning no account, while 5010 with sub number 0
    // reads as 5010 x 100 + 0 = 501000.
    EXPECT_EQ(mod->modKontonummer()->AsInteger(), -1);
    EXPECT_EQ(mod->kontonummer()->AsInteger(), 501000);
    // An empty sequence gives an empty list, not a null pointer.
    EXPECT_EQ(efter->Count(), 0);

    // The save relists the lines after the one without a counter-account, replacing the lists held.
    TKOVObjectList *gammel = status;
    FFacade->gemLaanTilKonto(-1, 10001, mod, regel, oms, status, efter);
    EXPECT_EQ(Operation(), "gemLaanTilKonto");
    EXPECT_NE(Args().find(R"("modKontoGrund":-1,"modKontoSpec":-1)"), std::string::npos);
    EXPECT_NE(status, gammel);
    // The lists are held from here on, not after the first call, because the save puts new ones in
    // their place.
    HeldList(oms);
    HeldList(status);
    HeldList(efter);
    ASSERT_EQ(status->Count(), 2);
    // The new list contains the very same client object: a row with a known id updates the live
    // object instead of making a second one.
    EXPECT_EQ(status->Items(0), mod);

    const std::string kode = R"([0,[{"id":"%1","kode":1,"tekst":"t"}]])";
    const auto k = [&](const char *Id) { return QString::fromStdString(kode).arg(QLatin1String(Id)).toStdString(); };
    FExchange.Answers
        = {R"({"returnOutparameters":[)" + k("f") + "," + k("v") + "," + k("p") + "," + k("vp") + "," + k("e") + "]}"};
    TKOVObjectList *lister[5] = {};
    FFacade->listLaanOpsaetning(lister[0], lister[1], lister[2], lister[3], lister[4]);
    // The expected classes in the order of the out parameters. The five answers differ in nothing
    // but the id, so the class can only follow from the position.
    const TKOVClass *klasser[] = {TLaanForrentStateCO::StaticClass(), TLaanValutaStateCO::StaticClass(),
        TLaanPrincipStateCO::StaticClass(), TLaanVirkPrivStateCO::StaticClass(), TLaanEjerStateCO::StaticClass()};
    for (int i = 0; i < 5; ++i) {
        HeldList(lister[i]);
        ASSERT_EQ(lister[i]->Count(), 1);
        EXPECT_EQ(lister[i]->Items(0)->ClassType(), klasser[i]) << i;
    }
}

TEST_F(DataoverforselFacadeCOTest, AnInvoiceComesWithItsHeadAndLines)
{
    // The head comes before the lines in the answer, while the method takes the lines first. Of
    // the three lines, the one with an empty id is dropped, so l2 moves up to index 1.
    FExchange.Answers = {R"({"returnOutparameters":[{"id":"f1","fakturanr":"F-77","dato":20261203,"systemnr":10001},)"
                         R"([0,[{"id":"l1","tekst":"Byg","beloeb":123456},{"id":"","tekst":"tom"},)"
                         R"({"id":"l2","tekst":"Hvede","beloeb":-250}]]]})"};
    TKOVObjectList *linier = nullptr;
    TUdskDataoverfoerselFakturaStateCO *faktura = nullptr;
    TKOVDate dato;
    dato.SetAsInteger(20260105);
    FFacade->hentUdskDataFakturaFraKassereg(10001, QStringLiteral("DA"), &dato, 17, 3, linier, faktura);
    HeldList(linier);
    Held(faktura);
    // The date goes as the number 20260105, and the two out values as empty holders.
    EXPECT_EQ(Args(), R"([10001,"DA",20260105,17,3,{"value":null},{"value":null}])");
    ASSERT_NE(faktura, nullptr);
    EXPECT_EQ(faktura->fakturanr(), QStringLiteral("F-77"));
    ASSERT_EQ(linier->Count(), 2);
    EXPECT_EQ(static_cast<TUdskDataoverfoerselFakturalinieStateCO *>(linier->Items(1))->beloeb(), -250);
}

TEST_F(DataoverforselFacadeCOTest, TheChosenSegmentsGoAsTheirValues)
{
    auto *segment = Stored<TKundesegmentStateCO, dataoverforsel::TKundesegmentState>(
        R"({"id":"s1","kundeSegment":669130,"segmentType":"K"})");
    TKOVObjectList *valgte = HeldList(new TKOVObjectList);
    valgte->Add(segment);
    // Gives the list a reference of its own, besides the one the test already has to the segment.
    segment->IncRefCount();
    FExchange.Answers = {List("")};
    HeldList(FFacade->listKundeSegmenterOgKontering(2010, 0, 6310, 0, valgte));
    EXPECT_EQ(LeadingArgs(4), "[2010,0,6310,0]");
    // The segments travel as full values, so the server sees the segment's number and not just its
    // id.
    EXPECT_NE(Arg(4).find(R"("kundeSegment":669130)"), std::string::npos);
}

TEST_F(DataoverforselFacadeCOTest, WhileClosingEveryKindReturnsEmpty)
{
    // With the flag set, the failure below, which otherwise ends in EReconnected, gives an empty
    // result of the method's own kind: an empty list, null, an empty string or false.
    FSystem->SetvedAtAfslutte(true);
    Fail([] { throw std::runtime_error("x"); });
    TMultiError *fejl = nullptr;
    EXPECT_EQ(HeldList(FFacade->listVirksomheder())->Count(), 0);
    EXPECT_EQ(HeldList(FFacade->listLeverandoer(QString(), 0, 0, fejl))->Count(), 0);
    EXPECT_EQ(FFacade->findVirksomhedTilladelse(QStringLiteral("v1")), nullptr);
    // Answers null where the list calls above give an empty list, so a caller must check the
    // pointer.
    EXPECT_EQ(FFacade->listVaredeltekster(QStringLiteral("Byg"), QString(), QString()), nullptr);
    EXPECT_EQ(FFacade->hentLeveranceSomXML(QStringLiteral("l1")), QString());
    EXPECT_FALSE(FFacade->landsVaretekstIndividelExists(QStringLiteral("Byg"), 1, QStringLiteral("p"), fejl));
    auto *regel = Stored<TVaretekstMomsStateCO, dataoverforsel::TVaretekstMomsState>(kMoms);
    TMultiError *spm = nullptr;
    // While closing, the save returns null and not the rule passed in, so the result must be
    // checked before use.
    EXPECT_EQ(FFacade->saveVaretekstMoms(regel, spm, fejl), nullptr);
    EXPECT_EQ(fejl, nullptr);
}

} // namespace DataoverforselFacadeCOTest
