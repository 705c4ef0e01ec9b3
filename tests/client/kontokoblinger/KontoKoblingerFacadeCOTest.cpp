// The account-links facade object against a canned transport: the operation each level chooses and the
// arguments it sends, the levels refused, how answers to saves and deletes reach the client objects,
// lists that reload live objects, single fetches, and how failures end.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "client/StateCOTestUtil.h"
#include "client/TabtGemtTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/kontokoblinger/dk_kov_q27_kontokoblinger_co.h"
#include "interfaces/kontokoblinger/dk_kov_q27_kontokoblinger_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/kontokoblinger/businessclasses/KoblingDetailStateCO.h"
#include "modules/kontokoblinger/businessclasses/KontoKoblingerFacadeCO.h"
#include "modules/kontokoblinger/businessclasses/KontokoblingStateCO.h"
#include "modules/kontokoblinger/businessclasses/KontokoblingerRegistration.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"

namespace KontoKoblingerFacadeCOTest {

using cannedexchange::List;
using cannedexchange::Value;
using facadetest::SaveErrorCode;
using namespace kontokoblinger;

// An account link at district level for account 2010 without specification. The text serves both
// as a canned answer and as the expected argument of a request, so its members must stand in the
// order in which the client writes them.
const std::string kKobling = R"({"id":"K1","koblingNiv":"K","kontoGrundkonto":2010,"kontoSpecifikation":0,)"
                             R"("loebeNr":1,"gyldigFra":20250101,"gyldigTil":0,"gyldigTilNiv":"K",)"
                             R"("koblingNavn":"Foder","koblingNavnNiv":"K","kontoTekst":"Indkøbt foder",)"
                             R"("oprindelsesKode":"K","aktivKode":"A","aktivKodeNiv":"K","ajourfoertDato":20250106,)"
                             R"("ajourfoertInitialer":"AB"})";
// A detail line under the same basic account. Its specification 5 gives the joined number 201005,
// against 201000 for the link.
const std::string kLinie
    = R"({"id":"D1","koblingNiv":"K","kontoGrundkonto":2010,"kontoSpecifikation":5,"loebeNr":1,)"
      R"("kontoTekst":"Mineralfoder","oprindelsesKode":"K","aktivKode":"A","aktivKodeNiv":"K","typeKode":"",)"
      R"("typeKodeNiv":"K","beregnBelobA":"B","beregnBelobANiv":"K","beregnBelobB":10,"beregnBelobBNiv":"K",)"
      R"("beregnBelobC":100,"beregnBelobCNiv":"K","beregnKvantum1A":" ","beregnKvantum1ANiv":"K",)"
      R"("beregnKvantum1B":0,"beregnKvantum1BNiv":"K","beregnKvantum1C":0,"beregnKvantum1CNiv":"K",)"
      R"("beregnKvantum2A":" ","beregnKvantum2ANiv":"K","beregnKvantum2B":0,"beregnKvantum2BNiv":"K",)"
      R"("beregnKvantum2C":0,"beregnKvantum2CNiv":"K","ajourfoertDato":20250106,"ajourfoertInitialer":"AB"})";
// A registration on the link's account. Its moms is 0, which a later test replaces to see a
// recalculated value arrive.
const std::string kRegistrering
    = R"({"id":"R1","posteringsDato":20250105,"kontoGrundkonto":2010,"kontoSpecifikation":0,)"
      R"("tekstPostering":"Foder","eFakturaNote":"","kodeAjour":"I","kodeBetalingsart":3,"idfelt1":"",)"
      R"("idfelt2":0,"bilagPostering":33,"kvantum1Postering":0,"kvantum2Postering":0,"moms":0,"belob":125,)"
      R"("kodeMoms":1,"kodeVirkPrivat":"1","kodePerson":" ","kodeSted":0,"kodeProduktionsgren":0,)"
      R"("kodeAflusning":" ","posteringsundertype":"","indberetterKode":"K","kodeGodkend":" ","predictionId":"",)"
      R"("ajourfoertDato":0,"ajourfoertInitialer":""})";

// Replaces the first occurrence only, and the search is case-sensitive: "Foder" hits the link's
// name and not "Indkøbt foder". From must occur in the text, as a failed find would make replace
// throw std::out_of_range.
std::string Replaced(std::string Text, const std::string &From, const std::string &To)
{
    Text.replace(Text.find(From), From.size(), To);
    return Text;
}

// A refusal from the server with the given error code. It names link K1 also when the failing call
// concerns a line or a registration, so the tests tell refusals apart by the code alone.
EInvalidStateException Refusal(int Code)
{
    return EInvalidStateException(TKontokoblingStateCO::ServerName, QStringLiteral("K1"), QString(), Code,
        QStringLiteral("Ugyldig"), {}, generel::ErrorType(0));
}

// The fixture supplies a facade whose requests are recorded and answered from FExchange, together
// with stored client objects built from the texts above. A test queues its answers before calling
// the facade, then looks at the recorded request, at the object, or at the exception.
class KontoKoblingerFacadeCOTest : public TFacadeTest<TKontoKoblingerFacadeCO>
{
protected:
    void RegisterClasses() override { RegisterKontokoblingerClasses(); }

    TKontokoblingStateCO *Kobling() { return Stored<TKontokoblingStateCO, TKontokoblingState>(kKobling); }
    TKoblingDetailStateCO *Linie() { return Stored<TKoblingDetailStateCO, TKoblingDetailState>(kLinie); }
    TKoblingRegistreringStateCO *Registrering()
    {
        return Stored<TKoblingRegistreringStateCO, TKoblingRegistreringState>(kRegistrering);
    }

    // Sets the given date and returns its address, so that a call can take it as an argument in
    // one expression. The pointer lives as long as the date passed in.
    TKOVDate *Dato(TKOVDate &Dato, int Yyyymmdd)
    {
        Dato.SetAsInteger(Yyyymmdd);
        return &Dato;
    }

    // Members rather than locals, so the pointers from Dato stay valid for the whole test, also
    // inside lambdas that run later.
    TKOVDate FFra;
    TKOVDate FTil;
};

TEST_F(KontoKoblingerFacadeCOTest, EachLevelChoosesItsOperationWithItsArguments)
{
    // The three objects are shared by all the cases. That works because each answer repeats the
    // content already sent, so an object still matches its text when the next case sends it.
    TKontokoblingStateCO *kobling = Kobling();
    TKoblingDetailStateCO *linie = Linie();
    TKoblingRegistreringStateCO *registrering = Registrering();
    TKOVDate *fra = Dato(FFra, 19800101);
    TKOVDate *til = Dato(FTil, 29991231);
    const std::string k = kKobling;
    const std::string l = kLinie;
    const struct
    {
        const char *Navn;
        std::function<void()> Call;
        std::string Answer;
        const char *Operation;
        // The level decides which numbers are sent. With district 4 and property 5001, level 0
        // sends neither, level 1 sends 4 and level 2 sends 4,5001. The two single fetches send
        // both numbers, the level letter, and false although they are called with true. The
        // national deletion of a line sends no flag at all.
        std::string Args;
    } cases[] = {
        {"listKoblinger 0", [&] { HeldList(FFacade->listKoblinger(fra, 0, 1, -1, true, -1, til)); }, List(""),
            "listLandKoblinger", "[1,true,19800101,29991231]"},
        {"listKoblinger 1", [&] { HeldList(FFacade->listKoblinger(fra, 1, 1, 4, false, -1, til)); }, List(""),
            "listKredsKoblinger", "[1,4,false,19800101,29991231]"},
        {"listKoblinger 2", [&] { HeldList(FFacade->listKoblinger(fra, 2, 1, 4, true, 5001, til)); }, List(""),
            "listEjendomKoblinger", "[1,4,5001,true,19800101,29991231]"},
        {"deleteKobling 0", [&] { FFacade->deleteKobling(kobling, 0, 1, -1, true, -1); }, Value(k), "deleteLandKobling",
            "[1,true," + k + "]"},
        {"deleteKobling 1", [&] { FFacade->deleteKobling(kobling, 1, 1, 4, false, -1); }, Value(k),
            "deleteKredsKobling", "[1,4,false," + k + "]"},
        {"deleteKobling 2", [&] { FFacade->deleteKobling(kobling, 2, 1, 4, true, 5001); }, Value(k),
            "deleteEjendomKobling", "[1,4,5001,true," + k + "]"},
        // The saves send false whatever the caller's choice.
        {"saveKobling 0", [&] { EXPECT_TRUE(FFacade->saveKobling(kobling, 0, 1, -1, true, -1)); }, Value(k),
            "saveLandKobling", "[1," + k + "]"},
        {"saveKobling 1", [&] { FFacade->saveKobling(kobling, 1, 1, 4, true, -1); }, Value(k), "saveKredsKobling",
            "[1,4,false," + k + "]"},
        {"saveKobling 2", [&] { FFacade->saveKobling(kobling, 2, 1, 4, true, 5001); }, Value(k), "saveEjendomKobling",
            "[1,4,5001,false," + k + "]"},
        {"hentKontoKobling", [&] { Held(FFacade->hentKontoKobling(kobling, 1, 4, true, u'K', 5001)); }, Value(k),
            "hentKontoKobling", R"([1,4,5001,"K",false,)" + k + "]"},
        {"listDetail 0", [&] { HeldList(FFacade->listDetail(kobling, 0, 1, -1, true, -1)); }, List(""),
            "listLandDetail", "[1,true," + k + "]"},
        {"listDetail 1", [&] { HeldList(FFacade->listDetail(kobling, 1, 1, 4, false, -1)); }, List(""),
            "listKredsDetail", "[1,4,false," + k + "]"},
        {"listDetail 2", [&] { HeldList(FFacade->listDetail(kobling, 2, 1, 4, true, 5001)); }, List(""),
            "listEjendomDetail", "[1,4,5001,true," + k + "]"},
        {"saveDetailKobling 0", [&] { FFacade->saveDetailKobling(linie, kobling, 0, 1, -1, true, -1); }, Value(l),
            "saveLandDetailKobling", "[1," + k + "," + l + "]"},
        {"saveDetailKobling 1", [&] { FFacade->saveDetailKobling(linie, kobling, 1, 1, 4, true, -1); }, Value(l),
            "saveKredsDetailKobling", "[1,4,false," + k + "," + l + "]"},
        {"saveDetailKobling 2", [&] { FFacade->saveDetailKobling(linie, kobling, 2, 1, 4, true, 5001); }, Value(l),
            "saveEjendomDetailKobling", "[1,4,5001,false," + k + "," + l + "]"},
        {"deleteDetailKobling 1", [&] { FFacade->deleteDetailKobling(linie, kobling, 1, 1, 4, true, -1); }, Value(l),
            "deleteKredsDetailKobling", "[1,4,true," + k + "," + l + "]"},
        {"deleteDetailKobling 2", [&] { FFacade->deleteDetailKobling(linie, kobling, 2, 1, 4, false, 5001); }, Value(l),
            "deleteEjendomDetailKobling", "[1,4,5001,false," + k + "," + l + "]"},
        {"hentDetailLinie", [&] { Held(FFacade->hentDetailLinie(linie, kobling, 1, 4, true, u'L', -1)); }, Value(l),
            "hentDetailLinie", R"([1,4,-1,"L",false,)" + k + "," + l + "]"},
        {"listRegistreringer", [&] { HeldList(FFacade->listRegistreringer(registrering, kobling, 1, 4, 5001)); },
            List(""), "listRegistreringer", "[1,4,5001," + k + "," + kRegistrering + "]"},
        {"genBeregnRegistrering", [&] { EXPECT_EQ(FFacade->genBeregnRegistrering(registrering), registrering); },
            Value(kRegistrering), "genBeregnRegistrering", "[" + kRegistrering + "]"},
        // Last: the national delete takes the line away on the client.
        {"deleteDetailKobling 0", [&] { FFacade->deleteDetailKobling(linie, kobling, 0, 1, -1, true, -1); }, "{}",
            "deleteLandDetailKobling", "[1," + k + "," + l + "]"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // Emptied for each case, so that the count below covers this call alone.
        FExchange.Requests.clear();
        FExchange.Answers = {c.Answer};
        // -1 means that the call ended without a save error.
        EXPECT_EQ(SaveErrorCode(c.Call), -1);
        // Exactly one request also rules out that a save or deletion is followed by a fetch of its
        // own.
        ASSERT_EQ(FExchange.Requests.size(), 1u);
        EXPECT_EQ(Operation(), c.Operation);
        EXPECT_EQ(Args(), c.Args);
    }
    // Looked up by id, because the object behind the pointer is gone after the last case and must
    // not be read.
    EXPECT_EQ(TKOVCorbaObject::Find(TKoblingDetailStateCO::StaticClass(), QStringLiteral("D1")), nullptr)
        << "the national delete deleted the line";
}

TEST_F(KontoKoblingerFacadeCOTest, AnUnknownLevelFailsTheListsAndPutsError1003OnTheObject)
{
    TKontokoblingStateCO *kobling = Kobling();
    TKoblingDetailStateCO *linie = Linie();
    const struct
    {
        std::function<void()> Call;
        // The name given in the message. For listDetail it is "listDetailKoblinger", so it is not
        // always the name of the facade's method.
        const char *Metode;
    } lister[] = {
        {[&] { HeldList(FFacade->listKoblinger(nullptr, 3, 1, 4, true, 5001, nullptr)); }, "listKoblinger"},
        {[&] { HeldList(FFacade->listDetail(kobling, 3, 1, 4, true, 5001)); }, "listDetailKoblinger"},
    };
    for (const auto &l : lister) {
        SCOPED_TRACE(l.Metode);
        // Caught by hand rather than with EXPECT_THROW, since the text of the message is compared
        // too.
        try {
            l.Call();
            ADD_FAILURE() << "no exception";
        } catch (const Exception &e) {
            // The level stands in the message as the character with code 3, not as the digit "3".
            EXPECT_EQ(e.Message(),
                QStringLiteral("Forkert niveau (") + QChar(3) + QStringLiteral(") i ") + QLatin1String(l.Metode));
        }
    }

    const struct
    {
        const char *Navn;
        // The object expected to carry the error. For the two detail calls it is the line and not
        // the link passed along with it.
        TKOVForretningsKlasse *Obj;
        std::function<void()> Call;
    } gemninger[] = {
        {"saveKobling", kobling, [&] { FFacade->saveKobling(kobling, 3, 1, 4, true, 5001); }},
        {"deleteKobling", kobling, [&] { FFacade->deleteKobling(kobling, 255, 1, 4, true, 5001); }},
        {"saveDetailKobling", linie, [&] { FFacade->saveDetailKobling(linie, kobling, 3, 1, 4, true, 5001); }},
        {"deleteDetailKobling", linie, [&] { FFacade->deleteDetailKobling(linie, kobling, 3, 1, 4, true, 5001); }},
    };
    for (const auto &g : gemninger) {
        SCOPED_TRACE(g.Navn);
        // The error is both raised to the caller and left on the object, and the two must carry
        // the same code.
        EXPECT_EQ(SaveErrorCode(g.Call), TQ27CorbaFacade::ErrUnknownServerError);
        ASSERT_NE(g.Obj->Error(), nullptr);
        EXPECT_EQ(g.Obj->Error()->Code(), TQ27CorbaFacade::ErrUnknownServerError);
        // Two cases share each object. An error left behind would let the next case pass its check
        // without setting one.
        g.Obj->SetError(nullptr);
    }
    // An unknown level is refused before the transport is reached. No answers were queued in this
    // test either.
    EXPECT_TRUE(FExchange.Requests.empty()) << "nothing was sent";
}

TEST_F(KontoKoblingerFacadeCOTest, AnswersToSavesAndDeletesReachTheObject)
{
    // A save answered under the server's id re-keys the new link and reloads it.
    auto *ny = New<TKontokoblingStateCO>();
    // The new link has an id made on the client, and the answer comes under the server's K1.
    FExchange.Answers = {Value(kKobling)};
    FFacade->saveKobling(ny, 1, 1, 4, false, -1);
    // The object the caller already holds takes over the new id and the stored values, so pointers
    // kept by a screen stay valid.
    EXPECT_EQ(ny->ObjectID(), QStringLiteral("K1"));
    EXPECT_EQ(ny->koblingNavn(), QStringLiteral("Foder"));
    EXPECT_EQ(ny->kontonummer()->AsInteger(), 201000);

    // A property delete answered with the district's link shows that one; one without id deletes.
    TKontokoblingStateCO *kobling = Kobling();
    // The inner replacement gives the answer the id K2, the outer one a new name, so both a
    // changed key and changed content can be seen.
    FExchange.Answers = {Value(Replaced(Replaced(kKobling, R"("K1")", R"("K2")"), "Foder", "Distriktets"))};
    FFacade->deleteKobling(kobling, 2, 1, 4, true, 5001);
    // The deletion left the object alive. The same pointer now shows the link that the server
    // answered with.
    EXPECT_EQ(kobling->ObjectID(), QStringLiteral("K2"));
    EXPECT_EQ(kobling->koblingNavn(), QStringLiteral("Distriktets"));
    // A default state has an empty id, which is how the server says that nothing is left to show
    // in place of the deleted link.
    FExchange.Answers = {Value(statecotests::Json(std::make_shared<TKontokoblingState>()))};
    FFacade->deleteKobling(kobling, 1, 1, 4, true, -1);
    // The object now went by K2, so that is the id to look for. The pointer itself can no longer
    // be used.
    EXPECT_EQ(TKOVCorbaObject::Find(TKontokoblingStateCO::StaticClass(), QStringLiteral("K2")), nullptr);

    // The same for a detail line below national level.
    TKoblingDetailStateCO *linie = Linie();
    // The same id with one amount changed from 10 to 12.5, so the line is reloaded in place.
    FExchange.Answers = {Value(Replaced(kLinie, R"("beregnBelobB":10)", R"("beregnBelobB":12.5)"))};
    FFacade->saveDetailKobling(linie, Kobling(), 2, 1, 4, false, 5001);
    EXPECT_EQ(linie->beregnBelobB(), 12.5);
    // An answer without id takes the line away, just as for a link.
    FExchange.Answers = {Value(statecotests::Json(std::make_shared<TKoblingDetailState>()))};
    FFacade->deleteDetailKobling(linie, Kobling(), 2, 1, 4, false, 5001);
    EXPECT_EQ(TKOVCorbaObject::Find(TKoblingDetailStateCO::StaticClass(), QStringLiteral("D1")), nullptr);

    // A recalculated registration is taken into the object.
    TKoblingRegistreringStateCO *registrering = Registrering();
    // Only moms differs from the text that was sent, 25 instead of 0. The facade returns the
    // object it was given rather than a new one.
    FExchange.Answers = {Value(Replaced(kRegistrering, R"("moms":0)", R"("moms":25)"))};
    EXPECT_EQ(FFacade->genBeregnRegistrering(registrering), registrering);
    EXPECT_EQ(registrering->moms(), 25.0);
}

// The server stores a new link beside another alike under the next running number. After a lost answer only a link
// of the new one's validity that the server did not list as the save began, holding the name and active mark typed,
// is the one sent: the screen's list may be of other days or of the active links only.
TEST_F(KontoKoblingerFacadeCOTest, ALostNewLinkIsOneStoredAfterTheSaveBeganHoldingWhatWasTyped)
{
    // Makes a fresh unsaved link on each call, always with the same typed values. The active code
    // is blank, so the link is not an active one and differs from a new object's default.
    const auto ny = [this] {
        auto *kobling = New<TKontokoblingStateCO>();
        kobling->kontonummer()->SetAsInteger(201000);
        kobling->SetgyldigFra(Dato(FFra, 20250101));
        kobling->SetkoblingNavn(QStringLiteral("Foder"));
        kobling->SetaktivKode(QChar(u' '));
        return kobling;
    };
    // Kept as a value, so that the rows below can be built from what was sent without touching a
    // client object.
    const KontokoblingState sendt = ny()->GetState();
    // As the server stores it: its running number and the account's text.
    const auto gemt = [](TKontokoblingState &K) {
        // The running number and the account text come from the server, so a match must not depend
        // on them.
        K.setLoebeNr(2);
        K.setKontoTekst(QStringLiteral("Indkøbt foder"));
    };
    // A link alike in all that was typed exists before the save. Without the record made here it
    // could not be told from the one whose answer was lost.
    FExchange.Answers = {List(tabtgemttest::Raekke<TKontokoblingState>(sendt, "11", gemt))};
    const QSet<QString> foer = FFacade->KoblingerFoer(ny(), 1, 1, 4, -1);
    EXPECT_EQ(Operation(), "listKredsKoblinger");
    // The list is asked for with the link's own validity, 20250101 and an unset end date sent as
    // 0, and with the flag false.
    EXPECT_EQ(Args(), "[1,4,false,20250101,0]");
    // The helper gets the row that was there before, the stored form that must be recognised, and
    // two near misses. Each near miss carries the server's additions as well and differs from the
    // sent link in one typed value only, the active mark or the name.
    tabtgemttest::ForventKunNyEns<TKontokoblingStateCO>(
        FExchange, tabtgemttest::Raekke<TKontokoblingState>(sendt, "11", gemt),
        tabtgemttest::Som<TKontokoblingState>(sendt, gemt),
        {tabtgemttest::Som<TKontokoblingState>(sendt,
             [&](TKontokoblingState &K) {
                 gemt(K);
                 K.setAktivKode(QChar(u'A'));
             }),
            tabtgemttest::Som<TKontokoblingState>(sendt,
                [&](TKontokoblingState &K) {
                    gemt(K);
                    K.setKoblingNavn(QStringLiteral("Mineralfoder"));
                })},
        ny, [&](TKontokoblingStateCO *K) { return FFacade->KoblingGemt(K, 1, 1, 4, -1, foer); }, List);
}

TEST_F(KontoKoblingerFacadeCOTest, ListsReloadLiveObjectsAndFetchesGiveNullForAnAnswerWithoutId)
{
    TKontokoblingStateCO *levende = Kobling();
    // Two rows: K1 is live on the client under its old name, while K3 is not yet known there.
    FExchange.Answers
        = {List(Replaced(kKobling, "Foder", "Nyt navn") + "," + Replaced(kKobling, R"("id":"K1")", R"("id":"K3")"))};
    TKOVObjectList *liste = HeldList(FFacade->listKoblinger(nullptr, 1, 1, 4, true, -1, nullptr));
    ASSERT_EQ(liste->Count(), 2);
    // The pointers are the same: a row whose id is live is reloaded into the existing object, so a
    // screen holding that object sees the new name at once.
    EXPECT_EQ(liste->Items(0), levende);
    EXPECT_EQ(levende->koblingNavn(), QStringLiteral("Nyt navn"));
    EXPECT_EQ(static_cast<TKontokoblingStateCO *>(liste->Items(1))->ObjectID(), QStringLiteral("K3"));

    FExchange.Answers = {List(kLinie)};
    TKOVObjectList *linier = HeldList(FFacade->listDetail(levende, 2, 1, 4, true, 5001));
    ASSERT_EQ(linier->Count(), 1);
    // 2010 * 100 + 5 = 201005, so lines from a list get their joined number too.
    EXPECT_EQ(static_cast<TKoblingDetailStateCO *>(linier->Items(0))->kontonummer()->AsInteger(), 201005);

    // A fetch differs from a deletion here: an answer without id gives null and is no error.
    FExchange.Answers = {Value(statecotests::Json(std::make_shared<TKontokoblingState>()))};
    EXPECT_EQ(FFacade->hentKontoKobling(levende, 1, 4, false, u'K', 5001), nullptr);
    FExchange.Answers = {Value(statecotests::Json(std::make_shared<TKoblingDetailState>()))};
    EXPECT_EQ(FFacade->hentDetailLinie(Linie(), levende, 1, 4, false, u'L', -1), nullptr);
    // The result goes by the id in the answer, K9, and not by that of the link used to ask.
    FExchange.Answers = {Value(Replaced(kKobling, R"("id":"K1")", R"("id":"K9")"))};
    TKontokoblingStateCO *hentet = Held(FFacade->hentKontoKobling(levende, 1, 4, false, u'K', 5001));
    ASSERT_NE(hentet, nullptr);
    EXPECT_EQ(hentet->ObjectID(), QStringLiteral("K9"));
}

TEST_F(KontoKoblingerFacadeCOTest, FailuresEndAsTheScreensExpect)
{
    // Lists: a refusal as EKOVSaveException, a lost connection as EReconnected once the list went once more.
    Fail([] { throw Refusal(1015001); });
    EXPECT_EQ(
        SaveErrorCode([this] { HeldList(FFacade->listKoblinger(nullptr, 0, 1, -1, true, -1, nullptr)); }), 1015001);
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    EXPECT_THROW(HeldList(FFacade->listRegistreringer(Registrering(), Kobling(), 1, 4, 5001)), EReconnected);
    // Counted from the start of the test: one for the first attempt and one for the repeat. The
    // check has to stand here, since the fetch further down ends in EReconnected as well.
    EXPECT_EQ(FReconnects, 2);

    // Single fetches: a refusal as EKOVSaveException; any other failure leads to the connection check.
    Fail([] { throw Refusal(1015001); });
    EXPECT_EQ(SaveErrorCode([this] { Held(FFacade->hentKontoKobling(Kobling(), 1, 4, false, u'K', 5001)); }), 1015001);
    // An exception that is neither a refusal nor a transport error, to show that a fetch treats
    // the rest alike.
    Fail([] { throw std::runtime_error("x"); });
    EXPECT_THROW(Held(FFacade->hentDetailLinie(Linie(), Kobling(), 1, 4, false, u'L', -1)), EReconnected);

    // Saves, deletes and the recalculation: the error on their object.
    TKontokoblingStateCO *kobling = Kobling();
    TKoblingDetailStateCO *linie = Linie();
    TKoblingRegistreringStateCO *registrering = Registrering();
    // Each call stands beside the object that must carry its error. The table mixes the levels,
    // since the handling of a failure should not depend on the operation chosen.
    const TObjectCall calls[] = {
        {"saveKobling", kobling, [&] { FFacade->saveKobling(kobling, 1, 1, 4, false, -1); }},
        {"deleteKobling", kobling, [&] { FFacade->deleteKobling(kobling, 2, 1, 4, false, 5001); }},
        {"saveDetailKobling", linie, [&] { FFacade->saveDetailKobling(linie, kobling, 0, 1, -1, false, -1); }},
        {"deleteDetailKobling", linie, [&] { FFacade->deleteDetailKobling(linie, kobling, 0, 1, -1, false, -1); }},
        {"genBeregnRegistrering", registrering, [&] { FFacade->genBeregnRegistrering(registrering); }},
    };
    // The code differs from the 1015001 used above, so an error from an earlier call cannot be
    // taken for the expected one.
    ExpectErrorsOnObjects(
        calls, [] { throw Refusal(1015003); }, 1015003);

    // While the program closes a failed call returns its empty result.
    FSystem->SetvedAtAfslutte(true);
    Fail([] { throw std::runtime_error("x"); });
    // The empty result of a list is a list without items and not null, so a caller can go on to
    // count it. A single fetch gives null.
    EXPECT_EQ(HeldList(FFacade->listDetail(kobling, 1, 1, 4, true, -1))->Count(), 0);
    EXPECT_EQ(FFacade->hentKontoKobling(kobling, 1, 4, false, u'K', 5001), nullptr);
    EXPECT_NO_THROW(FFacade->saveKobling(kobling, 1, 1, 4, false, -1));
}

TEST_F(KontoKoblingerFacadeCOTest, TheSystemObjectMakesTheFacadeOnceUntilItClearsItsFacades)
{
    TKontoKoblingerFacadeCO *first = FSystem->kontokoblingerFacade();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(FSystem->kontokoblingerFacade(), first);
    FSystem->ClearFacades();
    // Not compared with the first pointer, as a new facade may be placed at the same address. It
    // is enough that one is made again on request.
    EXPECT_NE(FSystem->kontokoblingerFacade(), nullptr);
}

TEST(KontokoblingerRegistration, FindsEveryClientObjectByItsServerName)
{
    RegisterKontokoblingerClasses();
    // Called twice on purpose: registration must stand being repeated, and the lookups below must
    // still find the same classes.
    RegisterKontokoblingerClasses();
    const struct
    {
        // The name under which the server's states arrive. It has to match exactly for an answer
        // to be turned into the right client class.
        const char *ServerName;
        const TKOVClass *Class;
    } cases[] = {
        {"dk.kov.q27.kontokoblinger.server.KontokoblingState", TKontokoblingStateCO::StaticClass()},
        {"dk.kov.q27.kontokoblinger.server.KoblingDetailState", TKoblingDetailStateCO::StaticClass()},
        {"dk.kov.q27.kontokoblinger.server.KoblingRegistreringState", TKoblingRegistreringStateCO::StaticClass()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ServerName);
        EXPECT_EQ(TKOVCorbaObject::ClassForServerName(QString::fromLatin1(c.ServerName)), c.Class);
        // The same class must also be found by its client name, which is a separate lookup.
        EXPECT_EQ(GetClass(c.Class->ClassName()), c.Class);
    }
    // The facade is looked up by class name alone, since it is not in the table of states with a
    // server name.
    EXPECT_EQ(GetClass(TKontoKoblingerFacadeCO::StaticClass()->ClassName()), TKontoKoblingerFacadeCO::StaticClass());
}

} // namespace KontoKoblingerFacadeCOTest
