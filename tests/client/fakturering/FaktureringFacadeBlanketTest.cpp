// The invoicing facade object's forms, registers, posting and sums against a canned transport: each form
// with exactly its own lines in running order, saves that keep the object with its edits when the answer
// holds no stored value or id, the server's objections on the object, the posting handshake's lists, the
// deletes, the customer note's 32-bit number, and the sums, of which only the server's answer is handed
// back.

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "client/StubTestUtil.h"
#include "client/TabtGemtTestUtil.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_co.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/bankdata/businessclasses/BankdataRegistration.h"
#include "modules/fakturering/businessclasses/BetalBetingStateCO.h"
#include "modules/fakturering/businessclasses/BlanketLinieStateCO.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/businessclasses/BogfoerControlParamStateCO.h"
#include "modules/fakturering/businessclasses/FakturaListeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/FaktureringRegistration.h"
#include "modules/fakturering/businessclasses/IndbetalMaadeStateCO.h"
#include "modules/fakturering/businessclasses/KundeOpfoelgningSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"

namespace FaktureringFacadeBlanketTest {

using cannedexchange::List;
using cannedexchange::Value;
using facadetest::SaveErrorCode;
using stubtest::Replaced;
using tabtgemttest::Raekke;
using tabtgemttest::Som;

// Builds a form's JSON as the server would send it. Fields left out take whatever the decoding
// gives them, and the texts are pasted in unescaped, so an Id must not contain quotes.
std::string Blanket(const char *Id, double Kurs = 0)
{
    return std::string(R"({"id":")") + Id + R"(","kodeSted":-1,"blanketType":2,"navn":"Søndergård",)"
        + R"("valutakursIndtast":)" + std::to_string(Kurs) + "}";
}

// Price and quantity are fixed at 100 and 1, so lines differ by id, form and running number, and a
// converted price depends on the form's rate alone.
std::string Linie(const char *Id, const char *BlanketId, long long LoebeNr)
{
    return std::string(R"({"id":")") + Id + R"(","blanketId":")" + BlanketId + R"(","loebeNr":)"
        + std::to_string(LoebeNr) + R"(,"kodeAflusning":" ","salgsPris":100,"antal":1})";
}

// The code is what tells one objection from another in the tests; the property and the text are
// the same throughout.
std::string Afvisning(int Kode)
{
    return R"({"cName":"","objectID":"","propertyName":"navn","errorCode":)" + std::to_string(Kode)
        + R"(,"errorText":"Afvist","errorTexts":[],"errorOfType":{"value":0}})";
}

// A save's answer: the stored value and the objections.
std::string Gemt(const std::string &Vaerdi, const std::string &Afvisninger = "")
{
    // A list travels as a pair of 0 and its elements. Without objections the list is still there,
    // as [0,[]], which is not the same as a missing out parameter.
    return R"({"returnValue":)" + Vaerdi + R"(,"returnOutparameters":[[0,[)" + Afvisninger + "]]]}";
}

// Stands for a refusal by the server, thrown from the canned transport through Fail. Tests
// recognise it by its code.
EInvalidStateException Afvist(int Kode)
{
    return EInvalidStateException(
        QString(), QString(), QString(), Kode, QStringLiteral("Nej"), {}, generel::ErrorType(0));
}

// A test queues answers in FExchange or sets a failure with Fail, calls the facade, and then looks
// at the request sent and at the objects. Objects made here are kept alive by FHeld, so a test
// that wants a list to be the sole holder clears FHeld after filling it.
class FaktureringFacadeBlanketTest : public TFacadeTest<TFaktureringFacadeCO>
{
protected:
    void RegisterClasses() override
    {
        RegisterBankdataClasses();
        RegisterFaktureringClasses();
    }

    // A form that is already live under a server id, so an answer carrying the same id reloads
    // this object instead of making another.
    TBlanketStateCO *GemtBlanket(const char *Id)
    {
        return Stored<TBlanketStateCO, fakturering::TBlanketState>(Blanket(Id));
    }

    // Keeps the list's order, so comparing the result checks the sorting as well as which objects
    // are there.
    static std::vector<std::string> Ids(TKOVObjectList *Liste)
    {
        std::vector<std::string> ids;
        for (int i = 0; i < Liste->Count(); ++i)
            ids.push_back(Liste->Objects(i)->ObjectID().toStdString());
        return ids;
    }
};

TEST_F(FaktureringFacadeBlanketTest, EachFormGetsExactlyItsOwnLinesInRunningOrderWithItsRate)
{
    // A form that had lines before the call and gets none.
    TBlanketStateCO *uden = GemtBlanket("B2");
    // The form keeps its own hold on the lines it is given, so emptying this list afterwards takes
    // nothing from it.
    TKOVObjectList gamle;
    gamle.Add(New<TBlanketLinieStateCO>());
    uden->SetBlanketLinier(&gamle);
    gamle.Clear();

    auto *soeg = New<TBlanketSoegeParamStateCO>();
    soeg->SetsysNr(10001);
    soeg->SetmedtagBlanketLinier(true);
    // The answer has two flat lists, forms and then lines, and a line names its form by blanketId.
    // The lines of B1 and B3 are mixed and out of running order, so both the sharing out and the
    // sorting have to happen on the client.
    FExchange.Answers = {R"({"returnOutparameters":[[0,[)" + Blanket("B1", 745.5) + "," + Blanket("B2") + ","
        + Blanket("B3") + "]],[0,[" + Linie("L3", "B1", 15000000) + "," + Linie("L9", "B3", 5000000) + ","
        + Linie("L1", "B1", 5000000) + "," + Linie("L2", "B1", 10000000) + "," + Linie("L8", "B3", 2500000) + "]]]}"};
    TKOVObjectList *blanketter = nullptr;
    EXPECT_TRUE(FFacade->listBlanketter(soeg, blanketter));
    HeldList(blanketter);
    EXPECT_EQ(Operation(), "listBlanketter");
    EXPECT_NE(Arg(0).find(R"("sysNr":10001,)"), std::string::npos);
    EXPECT_NE(Arg(0).find(R"("medtagBlanketLinier":true,)"), std::string::npos);

    ASSERT_EQ(Ids(blanketter), (std::vector<std::string>{"B1", "B2", "B3"}));
    const auto linier
        = [&](int I) { return Ids(static_cast<TBlanketStateCO *>(blanketter->Objects(I))->BlanketLinier()); };
    // Sorted by loebeNr: 5000000, 10000000, 15000000. The server sent them as L3, L1, L2.
    EXPECT_EQ(linier(0), (std::vector<std::string>{"L1", "L2", "L3"}));
    // The answer has no line for B2, so the line it held before the call must be gone, not left
    // over.
    EXPECT_EQ(linier(1), std::vector<std::string>());
    EXPECT_EQ(linier(2), (std::vector<std::string>{"L8", "L9"}));
    EXPECT_EQ(blanketter->Objects(1), uden) << "the live form is reloaded";
    const auto *linie = static_cast<TBlanketLinieStateCO *>(
        static_cast<TBlanketStateCO *>(blanketter->Objects(0))->BlanketLinier()->Objects(0));
    EXPECT_EQ(linie->blanketKurs(), 745.5);
    // The rate is the price of 100 units of the currency, so 100 at a rate of 745.5 is 100 / 745.5
    // * 100, about 13.41. The line can work this out because the form's rate was passed on to it.
    EXPECT_DOUBLE_EQ(linie->omrSalgspris(), 100 / 745.5 * 100);
}

TEST_F(FaktureringFacadeBlanketTest, ACopyGetsItsOwnLinesAndTheSourceKeepsItsLines)
{
    // The source gets one line of its own first, so that a change to its lines by the copying
    // would show in the count below.
    TBlanketStateCO *kilde = GemtBlanket("B1");
    TKOVObjectList egne;
    egne.Add(New<TBlanketLinieStateCO>());
    kilde->SetBlanketLinier(&egne);
    egne.Clear();
    // Between the two lines of the new form B5 lies L1, which belongs to B1. It must end up on
    // neither form: the copy gets L6 and L7, sorted by 5000000 and 10000000, and the source still
    // has one line.
    FExchange.Answers = {R"({"returnValue":)" + Blanket("B5") + R"(,"returnOutparameters":[[0,[)"
        + Linie("L7", "B5", 10000000) + "," + Linie("L1", "B1", 1) + "," + Linie("L6", "B5", 5000000) + "]],[0,[]]]}"};
    TMultiError *fejl = nullptr;
    auto *kopi = Held(FFacade->kopiBlanket(10001, kilde, fejl));
    ASSERT_NE(kopi, nullptr);
    EXPECT_EQ(kopi->ObjectID(), u"B5");
    EXPECT_EQ(Ids(kopi->BlanketLinier()), (std::vector<std::string>{"L6", "L7"}));
    EXPECT_EQ(kilde->BlanketLinier()->Count(), 1);
    EXPECT_EQ(fejl, nullptr) << "no objections, no error";
}

// A save whose answer holds no stored value or no id stored nothing the client can show: it fails with
// 1003 and the object stays as it was sent, with its edits, under its id.
TEST_F(FaktureringFacadeBlanketTest, ASaveAnsweredWithoutIdFailsAndKeepsTheObjectWithItsEdits)
{
    // The first three objects have ids from the server and the other four are new, so the rule is
    // tried both for changed and for newly made objects.
    TBlanketStateCO *blanket = GemtBlanket("B1");
    auto *linie = Stored<TBlanketLinieStateCO, fakturering::TBlanketLinieState>(Linie("L1", "B1", 5000000));
    auto *kunde = Stored<TKundeStateCO, fakturering::TKundeState>(R"({"id":"K1","betalbetingniveau":{"value":1}})");
    auto *beting = New<TBetalBetingStateCO>();
    auto *maade = New<TIndbetalMaadeStateCO>();
    auto *vare = New<TVareStateCO>();
    auto *kontrol = New<TBogfoerControlParamStateCO>();
    // The objection list is present and empty, so the missing value alone has to make the save
    // fail.
    const std::string udenVaerdi = R"({"returnOutparameters":[[0,[]]]})";
    TMultiError *ingen = nullptr;
    TMultiError *a = nullptr;
    TMultiError *b = nullptr;
    TMultiError *c = nullptr;
    // Each row pairs an edit with a check that it is still there, and gives the two answers to
    // try: one with no stored value, one whose value has an empty id. Their shape follows the
    // operation. Two saves have no objection list, saveVare has two lists, and bogfoer returns its
    // control as the first out parameter, so null there means no value.
    const struct
    {
        // Serves both as the trace text and as the operation name expected on the wire.
        const char *Navn;
        TKOVForretningsKlasse *Obj;
        std::function<void()> Ret; // an edit that must survive
        std::function<bool()> Kept;
        std::string UdenVaerdi;
        std::string TomtId;
        std::function<void()> Kald;
    } tilfaelde[] = {
        {"saveBlanket", blanket, [&] { blanket->SetordreNr(QStringLiteral("PO-7")); },
            [&] { return blanket->ordreNr() == u"PO-7"; }, udenVaerdi, Gemt(R"({"id":""})"),
            [&] { FFacade->saveBlanket(10001, blanket); }},
        {"saveBlanketLinie", linie, [&] { linie->SetvareNr(QStringLiteral("RAPS")); },
            [&] { return linie->vareNr() == u"RAPS"; }, udenVaerdi, Gemt(R"({"id":"","kodeAflusning":" "})"),
            [&] { FFacade->saveBlanketLinie(10001, linie); }},
        {"saveKunde", kunde, [&] { kunde->Setnavn(QStringLiteral("Nordgård")); },
            [&] { return kunde->navn() == u"Nordgård"; }, udenVaerdi,
            Gemt(R"({"id":"","betalbetingniveau":{"value":1}})"), [&] { FFacade->saveKunde(10001, kunde); }},
        {"saveBetalBeting", beting, [&] { beting->Setnavn(QStringLiteral("Netto 21 dage")); },
            [&] { return beting->navn() == u"Netto 21 dage"; }, "{}", Value(R"({"id":"","niveau":{"value":1}})"),
            [&] { FFacade->saveBetalBeting(10001, beting); }},
        {"saveIndbetalMaade", maade, [&] { maade->SetkontoNr(QStringLiteral("0040123")); },
            [&] { return maade->kontoNr() == u"0040123"; }, "{}", Value(R"({"id":""})"),
            [&] { FFacade->saveIndbetalMaade(10001, maade); }},
        {"saveVare", vare, [&] { vare->SetvareNr(QStringLiteral("HVEDE")); },
            [&] { return vare->vareNr() == u"HVEDE"; }, R"({"returnOutparameters":[[0,[]],[0,[]]]})",
            R"({"returnValue":{"id":""},"returnOutparameters":[[0,[]],[0,[]]]})",
            [&] { FFacade->saveVare(10001, vare, ingen); }},
        {"bogfoer", kontrol, [&] { kontrol->SetAccStartBogfoer(100); },
            [&] { return kontrol->AccStartBogfoer() == 100; }, R"({"returnOutparameters":[null,[0,[]],[0,[]],[0,[]]]})",
            R"({"returnOutparameters":[{"id":""},[0,[]],[0,[]],[0,[]]]})",
            [&] { FFacade->bogfoer(10001, QStringLiteral("B1"), kontrol, a, b, c); }},
    };
    for (const auto &t : tilfaelde) {
        // Both answers are tried on the same object, so the second save also shows that the first
        // failure left it usable.
        for (const std::string &svar : {t.UdenVaerdi, t.TomtId}) {
            SCOPED_TRACE(std::string(t.Navn) + " " + svar);
            // Read before the call, because the id the object had then is what it must still be
            // found under.
            const QString id = t.Obj->ObjectID();
            t.Ret();
            FExchange.Answers = {svar};
            EXPECT_EQ(SaveErrorCode(t.Kald), TQ27CorbaFacade::ErrUnknownServerError);
            EXPECT_EQ(Operation(), t.Navn);
            EXPECT_EQ(t.Obj->ObjectID(), id);
            EXPECT_FALSE(t.Obj->IsDeleting());
            // The object must still be registered under its old id. Otherwise a later answer with
            // that id would make a second object beside it.
            EXPECT_EQ(TKOVCorbaObject::Find(t.Obj->ClassType(), id), t.Obj);
            // Gives back the reference that Find handed out. The fixture has its own, so the
            // object is still there for the next check.
            t.Obj->Free();
            EXPECT_TRUE(t.Kept());
        }
    }
    // An item save that fails hands out no message list, so there is nothing for the caller to
    // delete.
    EXPECT_EQ(ingen, nullptr);
}

TEST_F(FaktureringFacadeBlanketTest, ASaveTakesTheStoredValueUnderTheServersId)
{
    auto *blanket = New<TBlanketStateCO>();
    blanket->SetblanketType(0);
    // The stored value has another id than the new object, and type 0 with invoice number 0, which
    // is what makes the status read Kladde below.
    FExchange.Answers = {Gemt(Replaced(Blanket("B8"), R"("blanketType":2)", R"("blanketType":0,"fakturaNr":0)"))};
    // The same object comes back, now under the id B8, so pointers a screen already holds stay
    // valid.
    EXPECT_EQ(FFacade->saveBlanket(10001, blanket), blanket);
    EXPECT_EQ(LeadingArgs(1), "[10001]");
    EXPECT_EQ(blanket->ObjectID(), u"B8");
    EXPECT_EQ(blanket->navn(), u"Søndergård");
    EXPECT_EQ(blanket->status(), u"Kladde");
    EXPECT_EQ(blanket->Error(), nullptr);
}

TEST_F(FaktureringFacadeBlanketTest, ObjectionsGoOnTheObjectWhichTakesWhatTheServerStored)
{
    TBlanketStateCO *blanket = GemtBlanket("B1");
    // The server both stored the form and objected. The new name lets the test see that the stored
    // value was taken although the save ends in an exception.
    FExchange.Answers
        = {Gemt(Replaced(Blanket("B1"), "Søndergård", "Nordgård"), Afvisning(1628101) + "," + Afvisning(1628102))};
    EXPECT_THROW(FFacade->saveBlanket(10001, blanket), EKOVSaveException);
    // The error belongs to the form, so it is looked at here and not deleted.
    const auto *fejl = dynamic_cast<const TMultiError *>(blanket->Error());
    ASSERT_NE(fejl, nullptr);
    EXPECT_TRUE(fejl->AsQuestions());
    EXPECT_EQ(fejl->Count(), 2);
    EXPECT_EQ(blanket->navn(), u"Nordgård");

    // Objections with nothing stored leave the form as it was sent.
    blanket->SetordreNr(QStringLiteral("PO-8"));
    FExchange.Answers = {Gemt(R"({"id":""})", Afvisning(1628103))};
    EXPECT_THROW(FFacade->saveBlanket(10001, blanket), EKOVSaveException);
    // The new objection has replaced the two from the save before, so the first entry carries the
    // new code.
    EXPECT_EQ(dynamic_cast<const TMultiError *>(blanket->Error())->GetError(0)->Code(), 1628103);
    // An empty id in the answer means that nothing was stored, so the typed order number stays and
    // the id is still B1.
    EXPECT_EQ(blanket->ordreNr(), u"PO-8");
    EXPECT_EQ(blanket->ObjectID(), u"B1");
}

TEST_F(FaktureringFacadeBlanketTest, AnItemsMessagesComeAfterASaveAndItsRefusalsStopIt)
{
    auto *vare = New<TVareStateCO>();
    TMultiError *meddelelser = nullptr;
    // The first out list holds refusals and the second messages. With both empty the save succeeds
    // and still hands out a message object, with a count of 0.
    FExchange.Answers = {R"({"returnValue":{"id":"V1"},"returnOutparameters":[[0,[]],[0,[]]]})"};
    FFacade->saveVare(10001, vare, meddelelser);
    // The caller owns the messages, so they are held here before anything can end the test early.
    std::unique_ptr<TMultiError> tomme(meddelelser);
    ASSERT_NE(meddelelser, nullptr) << "also without messages";
    EXPECT_EQ(meddelelser->Count(), 0);
    EXPECT_EQ(vare->ObjectID(), u"V1");

    // Set back to null so that the last check can tell whether the refused save handed out a list.
    // The earlier one is still owned by tomme.
    meddelelser = nullptr;
    FExchange.Answers
        = {R"({"returnValue":{"id":"V1"},"returnOutparameters":[[0,[)" + Afvisning(1637001) + R"(]],[0,[]]]})"};
    // An entry in the first list stops the save with an exception, and the refusals are then found
    // on the item instead of in the caller's pointer.
    EXPECT_THROW(FFacade->saveVare(10001, vare, meddelelser), EKOVSaveException);
    ASSERT_NE(dynamic_cast<const TMultiError *>(vare->Error()), nullptr);
    EXPECT_EQ(meddelelser, nullptr);
}

TEST_F(FaktureringFacadeBlanketTest, ThePostingHandshakeCarriesTheControlAndHandsOutThreeLists)
{
    auto *kontrol = New<TBogfoerControlParamStateCO>();
    kontrol->SetAccFakturaDato(200);
    // The answer has to carry the control's own id, so it is read from the object and put into the
    // canned text.
    const std::string id = kontrol->ObjectID().toStdString();
    // Four out parameters in fixed order: the control, the refusals, the questions and the rest.
    // The one objection sits in the third place, so it must come out among the questions.
    FExchange.Answers = {R"({"returnOutparameters":[{"id":")" + id
        + R"(","AccStartBogfoer":1000,"AccFakturaDato":200},[0,[]],[0,[)" + Afvisning(1630100) + "]],[0,[]]]}"};
    TMultiError *afvist = nullptr;
    TMultiError *spoergsmaal = nullptr;
    TMultiError *oevrige = nullptr;
    FFacade->bogfoer(10001, QStringLiteral("B1"), kontrol, afvist, spoergsmaal, oevrige);
    std::unique_ptr<TMultiError> a(afvist), b(spoergsmaal), c(oevrige);
    EXPECT_EQ(LeadingArgs(2), R"([10001,"B1"])");
    // The control goes both ways, hence the wrapping "value". Fields that were not set go as -1,
    // apart from the 200 set above, so the server can tell an unanswered point from a number.
    EXPECT_EQ(Arg(2),
        R"({"value":{"id":")" + id
            + R"(","AccStartBogfoer":-1,"AccFakturaDato":200,"AccSamleFaktura":-1,"AccAflusKodeKundePostering":-1,)"
              R"("AccOphaevTjek":-1,"AccOphaevTjekOpgave":-1,"aflusningsFejlFundet":false,)"
              R"("momsAfvigelseFejlFundet":false,"kontoCheckFejlFundet":false}})");
    // All three lists are handed out even when empty, unlike the copy of a form, where no
    // objections leaves the pointer null.
    for (TMultiError *liste : {afvist, spoergsmaal, oevrige}) {
        ASSERT_NE(liste, nullptr);
        EXPECT_TRUE(liste->AsQuestions());
    }
    EXPECT_EQ(afvist->Count(), 0);
    EXPECT_EQ(spoergsmaal->Count(), 1);
    // Sent as -1 and answered with 1000: the control takes the server's value and can be sent
    // again with it.
    EXPECT_EQ(kontrol->AccStartBogfoer(), 1000);
}

TEST_F(FaktureringFacadeBlanketTest, ADeleteSendsTheIdsInOrderThenDeletesOnTheClient)
{
    // Forms stand in for customers and items here too, because all four calls send nothing but the
    // ids of the objects in the list.
    const struct
    {
        const char *Navn;
        std::function<void(const TKOVObjectList *)> Kald;
    } tilfaelde[] = {
        {"deleteBlanketter", [&](const TKOVObjectList *L) { FFacade->deleteBlanketter(L); }},
        {"deleteBlanketLinier", [&](const TKOVObjectList *L) { FFacade->deleteBlanketLinier(L); }},
        {"deleteKunde", [&](const TKOVObjectList *L) { FFacade->deleteKunde(L); }},
        {"deleteVare", [&](const TKOVObjectList *L) { FFacade->deleteVare(L); }},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        TKOVObjectList tom;
        // An empty list is still sent, as an empty sequence, and is not skipped on the client.
        t.Kald(&tom);
        EXPECT_EQ(Operation(), t.Navn);
        EXPECT_EQ(Args(), "[[]]");

        TKOVObjectList liste;
        liste.Add(GemtBlanket("B1"));
        liste.Add(GemtBlanket("B2"));
        // Drops the fixture's references, leaving the list as the holder of the two forms while
        // the call deletes them.
        FHeld.clear();
        t.Kald(&liste);
        EXPECT_EQ(Args(), R"([["B1","B2"]])");
        // After the server's answer the deleted form can no longer be found under its id, though
        // the list still points to it until it is released.
        EXPECT_EQ(TKOVCorbaObject::Find(TBlanketStateCO::StaticClass(), QStringLiteral("B1")), nullptr);
        ReleaseListObjects(&liste);

        TKOVObjectList bevar;
        bevar.Add(GemtBlanket("B3"));
        FHeld.clear();
        // The connection is lost during the call, so the client cannot know whether the server
        // deleted anything and must leave its objects alone.
        Fail([] { throw EExternalException(QStringLiteral("os")); });
        EXPECT_EQ(SaveErrorCode([&] { t.Kald(&bevar); }), TQ27CorbaFacade::ErrConnectionLost);
        Fail(nullptr);
        TKOVForretningsKlasse *fundet = TKOVCorbaObject::Find(TBlanketStateCO::StaticClass(), QStringLiteral("B3"));
        EXPECT_EQ(fundet, bevar.Objects(0)) << "a failed call deletes nothing";
        // Find gave out a reference, which has to be returned before the list lets go of its own.
        TKOVForretningsKlasse::Free(fundet);
        ReleaseListObjects(&bevar);
    }
}

TEST_F(FaktureringFacadeBlanketTest, ANoteGoesWithTheCustomerNumberIn32BitsOrNotAtAll)
{
    FFacade->opdaterNotat(10001, QStringLiteral("Ring før levering"), 220100);
    EXPECT_EQ(Operation(), "opdaterNotat");
    // The wire order differs from the call: the customer number goes ahead of the text, though the
    // caller gives it last.
    EXPECT_EQ(Args(), R"([10001,220100,"Ring før levering"])");

    // One number far too large, and the two nearest outside the range: 2147483648 and -2147483649.
    // Cutting them to 32 bits would put the note on another customer.
    for (const qint64 kundeNr : {qint64(999999999900), qint64(std::numeric_limits<int>::max()) + 1,
             qint64(std::numeric_limits<int>::min()) - 1}) {
        SCOPED_TRACE(kundeNr);
        const std::size_t foer = FExchange.Requests.size();
        // Caught by hand, not with EXPECT_THROW, because the message has to be read: it must name
        // the number that was refused.
        try {
            FFacade->opdaterNotat(10001, QStringLiteral("x"), kundeNr);
            ADD_FAILURE() << "not refused";
        } catch (const EKOVSaveException &e) {
            ASSERT_NE(e.Error(), nullptr);
            EXPECT_TRUE(e.Error()->Text().contains(QString::number(kundeNr))) << e.Error()->Text().toStdString();
        }
        EXPECT_EQ(FExchange.Requests.size(), foer) << "nothing is sent";
    }
}

// The server answers a sum as a refusal carrying the count and the sums; a lost connection or any other
// failure is no sum and must not read as one.
TEST_F(FaktureringFacadeBlanketTest, OnlyTheServersSumAnswerIsHandedBack)
{
    auto *liste = New<TFakturaListeSoegeParamStateCO>();
    auto *opfoelgning = New<TKundeOpfoelgningSoegeParamStateCO>();
    const struct
    {
        const char *Navn;
        std::function<TKOVError *()> Kald;
        // One call sends 10001 ahead of the search and the other sends the search alone, so its
        // position differs.
        std::size_t Soeg; // the argument that is the search
    } tilfaelde[] = {
        {"beregnSumFakturaListe", [&] { return FFacade->beregnSumFakturaListe(10001, liste); }, 1},
        {"beregnSumKundeOpfListe", [&] { return FFacade->beregnSumKundeOpfListe(opfoelgning); }, 0},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        // The count runs on across rows, so it is reset here to make the expected 2 hold for each
        // of them.
        FReconnects = 0;
        Fail([] { throw Afvist(1632999); });
        // The refusal is returned as an error object owned by the caller instead of being thrown,
        // since its code and text are the result.
        std::unique_ptr<TKOVError> sum(t.Kald());
        ASSERT_NE(sum, nullptr);
        EXPECT_EQ(sum->Code(), 1632999);
        EXPECT_EQ(Operation(), t.Navn);
        EXPECT_NE(Arg(t.Soeg).find(R"("kundeNr":)"), std::string::npos) << Arg(t.Soeg);

        Fail(nullptr);
        // An ordinary answer without a refusal contains no sum, and the call says so with null.
        EXPECT_EQ(std::unique_ptr<TKOVError>(t.Kald()), nullptr);

        // The sum goes once more on the new session, which loses its connection too.
        Fail([] { throw EExternalException(QStringLiteral("os")); });
        EXPECT_THROW(t.Kald(), EReconnected);
        // One reconnect for the first attempt and one for the repeat. After that the call gives
        // up, and EReconnected reaches the caller.
        EXPECT_EQ(FReconnects, 2);
        Fail([] { throw EReconnected(QStringLiteral("ny session")); });
        EXPECT_THROW(t.Kald(), EReconnected);
        // Neither a refusal nor a lost connection: it passes through unchanged, so a server
        // failure cannot be shown as a sum.
        Fail([] { throw std::runtime_error("BAD RETURNCODE FROM REQUEST: 500"); });
        EXPECT_THROW(t.Kald(), std::runtime_error);
    }
    EXPECT_EQ(liste->fakturaNr(), 0) << "the search was saved into its value";
}

TEST_F(FaktureringFacadeBlanketTest, TheReadsThatFallBackWhenTheProgramCloses)
{
    Fail([] { throw Afvist(1628001); });
    // A refusal keeps the server's own code on its way to the caller.
    EXPECT_EQ(SaveErrorCode([&] { FFacade->findNaesteKundeKontoNr(10001); }), 1628001);
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    EXPECT_THROW(FFacade->isPelvarSalgEnabled(10001), EReconnected);

    // The failure set above is still in force, so the calls below do fail. With the program
    // closing they give a neutral value instead of throwing: -1, false, null or an empty list.
    FSystem->SetvedAtAfslutte(true);
    EXPECT_EQ(FFacade->findNaesteKundeKontoNr(10001), -1);
    EXPECT_FALSE(FFacade->isPelvarSalgEnabled(10001));
    EXPECT_EQ(FFacade->hentNyesteFakturaPaaFakturaNrIPeriode(10001, 1042, 20260101, 20261231), nullptr);
    // The list exists and is empty, so callers can count it without testing for null.
    EXPECT_EQ(HeldList(FFacade->listBetalBeting(10001))->Count(), 0);
    EXPECT_EQ(HeldList(FFacade->listFakturaListe(10001, New<TFakturaListeSoegeParamStateCO>()))->Count(), 0);
}

TEST_F(FaktureringFacadeBlanketTest, TheCommandsAndListsSendTheirArgumentsInWireOrder)
{
    // The arguments are compared as whole JSON text, so order, type and number are all fixed. In
    // listOrdrer the flag is given before the customer number and sent after it, and listKladder
    // sends 999999999900 uncut, a number the note's 32 bits would refuse.
    const struct
    {
        const char *Navn;
        std::function<void()> Kald;
        const char *Args;
    } tilfaelde[] = {
        {"listOrdrer", [&] { HeldList(FFacade->listOrdrer(10001, true, 220100)); }, "[10001,220100,true]"},
        {"listKladder", [&] { HeldList(FFacade->listKladder(10001, 999999999900)); }, "[10001,999999999900]"},
        {"setbetalt", [&] { FFacade->setbetalt(QStringLiteral("B1"), true); }, R"(["B1",true])"},
        {"opdaterUdskrevet", [&] { FFacade->opdaterUdskrevet(QStringLiteral("B1"), true); }, R"(["B1",true])"},
        {"opdaterUdskType", [&] { FFacade->opdaterUdskType(QStringLiteral("B1"), QStringLiteral("S7")); },
            R"(["B1","S7"])"},
        {"opbygOgAfsendFakturaer",
            [&] {
                FFacade->opbygOgAfsendFakturaer({QStringLiteral("B2"), QStringLiteral("B1")});
            },
            R"([["B2","B1"]])"},
        {"setDefaultStamdataFakturering", [&] { FFacade->setDefaultStamdataFakturering(10001); }, "[10001]"},
        {"renummererBlanket", [&] { HeldList(FFacade->renummererBlanket(10001, QStringLiteral("B1"))); },
            R"([10001,"B1"])"},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        // One answer with an empty list serves every row; the commands that return nothing do not
        // need it.
        FExchange.Answers = {R"({"returnValue":[0,[]]})"};
        t.Kald();
        EXPECT_EQ(Operation(), t.Navn);
        EXPECT_EQ(Args(), t.Args);
    }
    Fail([] { throw std::runtime_error("x"); });
    // A command is treated like a save: an unexpected exception from the transport reaches the
    // caller as the unknown server error, not as the raw exception.
    EXPECT_EQ(SaveErrorCode([&] { FFacade->setbetalt(QStringLiteral("B1"), false); }),
        TQ27CorbaFacade::ErrUnknownServerError);
}

TEST_F(FaktureringFacadeBlanketTest, TheLockAndTheSurchargeHandOutTheirObjectionsOrNone)
{
    TBlanketStateCO *blanket = GemtBlanket("B1");
    TMultiError *fejl = nullptr;
    // The empty objection list leaves the pointer null, so a caller can test the pointer alone.
    FExchange.Answers = {R"({"returnOutparameters":[[0,[]]]})"};
    FFacade->laasOrdre(10001, QStringLiteral("B1"), true, fejl);
    EXPECT_EQ(fejl, nullptr);
    // The last argument is the objection list, which goes both ways and is sent as an empty
    // holder.
    EXPECT_EQ(Args(), R"([10001,"B1",true,{"value":null}])");
    FExchange.Answers = {R"({"returnOutparameters":[[0,[)" + Afvisning(1638001) + "]]]}"};
    FFacade->beregnTillaeg(10001, blanket, fejl);
    std::unique_ptr<TMultiError> holdt(fejl);
    ASSERT_NE(fejl, nullptr);
    // Objections handed out here are plain errors, whereas those a save puts on the form are
    // marked as questions.
    EXPECT_FALSE(fejl->AsQuestions());
    EXPECT_EQ(fejl->Count(), 1);
}

TEST_F(FaktureringFacadeBlanketTest, OrdersAddedToAFormGoInOrderAndTheFormTakesTheAnswer)
{
    TKOVObjectList ordrer;
    // The orders are added as O2 and then O1, against the order of their ids, so any sorting on
    // the way to the server would show.
    for (const char *id : {"O2", "O1"})
        ordrer.Add(Stored<TOrdreStateCO, fakturering::TOrdreState>(
            std::string(R"({"id":")") + id + R"(","vaelg":true,"ordreNummer":0})"));
    // The list holds the orders' references.
    FHeld.clear();
    TBlanketStateCO *blanket = GemtBlanket("B1");
    // The answer holds the changed form, its lines and one objection. The lines come with the
    // higher running number first.
    FExchange.Answers
        = {R"({"returnValue":)" + Replaced(Blanket("B1"), "Søndergård", "Nordgård") + R"(,"returnOutparameters":[[0,[)"
            + Linie("L2", "B1", 10000000) + "," + Linie("L1", "B1", 5000000) + "]],[0,[" + Afvisning(1637010) + "]]]}"};
    TKOVObjectList *linier = nullptr;
    TMultiError *fejl = nullptr;
    // The objection does not stop the call: the same form is returned, and the objection is found
    // both on the form and in the caller's list.
    EXPECT_EQ(FFacade->tilfojOrdrerTilBlanket(10001, blanket, &ordrer, linier, fejl), blanket);
    HeldList(linier);
    // The caller's error object is separate from the form's own and must be deleted here.
    std::unique_ptr<TMultiError> holdt(fejl);
    EXPECT_EQ(Operation(), "tilfojOrdrerTilBlanket");
    const std::string sendt = Arg(2);
    EXPECT_LT(sendt.find(R"("id":"O2")"), sendt.find(R"("id":"O1")"));
    // The order was loaded with number 0, and the object holds an empty number as -2147483647.
    // That is what goes out, so the two must not be taken for each other when reading a request.
    EXPECT_NE(sendt.find(R"("ordreNummer":-2147483647)"), std::string::npos) << "an order's empty number goes as held";
    // Not sorted, unlike the lines that listBlanketter places on its forms: L2 with 10000000 stays
    // ahead of L1 with 5000000.
    EXPECT_EQ(Ids(linier), (std::vector<std::string>{"L2", "L1"})) << "the lines as the server gave them";
    EXPECT_EQ(blanket->navn(), u"Nordgård");
    ASSERT_NE(dynamic_cast<const TMultiError *>(blanket->Error()), nullptr);
    EXPECT_TRUE(dynamic_cast<const TMultiError *>(blanket->Error())->AsQuestions());
    ASSERT_NE(fejl, nullptr);
    EXPECT_FALSE(fejl->AsQuestions());
    ReleaseListObjects(&ordrer);
}

// Orders whose answer was lost reached the form when it holds a line it did not hold before the call: the form then
// takes what the server holds; its old lines alone, or another form's new line, are not the orders'.
TEST_F(FaktureringFacadeBlanketTest, OrdersWhoseAnswerWasLostReachedTheFormWhenItHoldsALineNotHeldBefore)
{
    TBlanketStateCO *blanket = GemtBlanket("B1");
    // The ids of the lines the form had before the call. A line of the form that is not among them
    // counts as proof that the orders arrived.
    const QStringList foer{QStringLiteral("L1")};
    // The form comes back under another name in every answer, so the name shows whether the client
    // took the server's state.
    const auto svar = [](const std::string &Linier) {
        return R"({"returnOutparameters":[[0,[)" + Replaced(Blanket("B1"), "Søndergård", "Nordgård") + "]],[0,["
            + Linier + "]]]}";
    };
    // The order of the cases matters. The last one changes the form's name, and the two before it
    // expect the old name still to be there.
    const struct
    {
        const char *Navn;
        std::string Svar;
        bool Tilfojet;
    } cases[] = {
        {"only the lines before", svar(Linie("L1", "B1", 5000000)), false},
        {"another form's new line", svar(Linie("L1", "B1", 5000000) + "," + Linie("L7", "B2", 5000000)), false},
        {"a line of the orders", svar(Linie("L1", "B1", 5000000) + "," + Linie("L7", "B1", 10000000)), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        FExchange.Answers = {c.Svar};
        EXPECT_EQ(FFacade->ordrerTilfojet(10001, blanket, foer), c.Tilfojet);
        // The question is put as an ordinary search limited to this form, so asking again does not
        // add the orders a second time.
        EXPECT_EQ(Operation(), "listBlanketter");
        EXPECT_NE(Arg(0).find(R"("blanketId":"B1")"), std::string::npos);
        EXPECT_EQ(blanket->navn(), c.Tilfojet ? u"Nordgård" : u"Søndergård");
    }
}

// The server stores a new form, and a customer without a number, beside another alike, and the screens hold only
// the one they show: after a lost answer only one the server did not list as the save began, holding every field
// typed, is the one sent.
TEST_F(FaktureringFacadeBlanketTest, ALostNewFormOrCustomerIsOneListedAfterTheSaveBeganHoldingWhatWasTyped)
{
    TKOVDate dato;
    dato.SetAsInteger(20260301);
    // Makes a new object with the same typed fields at each call, since a check that succeeds may
    // turn the object into the stored one.
    const auto nyBlanket = [&] {
        auto *blanket = New<TBlanketStateCO>();
        blanket->SetblanketType(0);
        blanket->SetfakturaDato(&dato);
        blanket->SetkundeNr(2);
        blanket->Setnavn(QStringLiteral("Søndergård"));
        blanket->Setattention(QStringLiteral("Regnskab"));
        return blanket;
    };
    // The typed state is copied here and used as the basis for the server's rows, so rows and
    // objects agree except where a row is changed on purpose.
    const fakturering::BlanketState blanket = nyBlanket()->GetState();
    const auto nyKunde = [this] {
        auto *kunde = New<TKundeStateCO>();
        kunde->Setnavn(QStringLiteral("Tabt Svar"));
        kunde->Setadresse(QStringLiteral("Vejen 1"));
        return kunde;
    };
    const fakturering::KundeState kunde = nyKunde()->GetState();
    // The number the server gave a customer sent without one.
    const std::function<void(fakturering::TKundeState &)> nummereret
        = [](fakturering::TKundeState &K) { K.setKundeNr(K.id().toInt() + 100); };
    const auto blanketter
        = [](const std::string &Raekker) { return R"({"returnOutparameters":[[0,[)" + Raekker + "]],[0,[]]]}"; };

    // Two answers are queued, one for each of the calls below. Both already hold row 11, which is
    // alike in every typed field but was there before the save.
    FExchange.Answers = {blanketter(Raekke(blanket, "11")), List(Raekke(kunde, "11", nummereret))};
    // These sets must be fetched before the save is sent. Taken later they could include the new
    // row, which would then be passed over as an old one.
    const QSet<QString> blanketterFoer = FFacade->blanketterFoer(10001, nyBlanket());
    EXPECT_EQ(Operation(0), "listBlanketter");
    const QSet<QString> kunderFoer = FFacade->kunderFoer(10001, nyKunde());
    EXPECT_EQ(Operation(1), "findKunder");
    // Row 11 equals what was typed but was listed before, and the row with attention "Indkøb" is
    // new but differs in one field. Neither may be taken for the form that was sent.
    tabtgemttest::ForventKunNyEns<TBlanketStateCO>(
        FExchange, Raekke(blanket, "11"), Som(blanket),
        {Som<fakturering::TBlanketState>(
            blanket, [](fakturering::TBlanketState &B) { B.setAttention(QStringLiteral("Indkøb")); })},
        nyBlanket, [&](TBlanketStateCO *B) { return FFacade->blanketGemt(10001, B, blanketterFoer); }, blanketter);
    // The row that must be rejected is numbered like the others, so its address "Vejen 2" is the
    // one thing that sets it apart from what was typed.
    tabtgemttest::ForventKunNyEns<TKundeStateCO>(
        FExchange, Raekke(kunde, "11", nummereret), Som(kunde, nummereret),
        {Som<fakturering::TKundeState>(kunde,
            [&](fakturering::TKundeState &K) {
                nummereret(K);
                K.setAdresse(QStringLiteral("Vejen 2"));
            })},
        nyKunde, [&](TKundeStateCO *K) { return FFacade->kundeGemt(10001, K, kunderFoer); }, List);
}

// The server stores a line beside another of its running number on the form: after a lost answer a line of the
// number is the one sent only when the screen does not hold it and it holds every field typed; the totals and the
// VAT amount are the server's.
TEST_F(FaktureringFacadeBlanketTest, ALostNewLineIsOneNotHeldHoldingWhatWasTyped)
{
    using TLinie = fakturering::TBlanketLinieState;
    const auto ny = [this] {
        auto *linie = New<TBlanketLinieStateCO>();
        linie->SetblanketId(QStringLiteral("B1"));
        linie->SetloebeNr(20);
        linie->SetvareNr(QStringLiteral("V7"));
        linie->SetvareBetegnelse(QStringLiteral("Byg"));
        linie->Setantal(3);
        linie->SetsalgsPris(150);
        return linie;
    };
    const fakturering::BlanketLinieState sendt = ny()->GetState();
    // The fields the server fills in: 3 at 150 is 450, with a VAT amount of 112.5. They differ
    // from what was sent, and the comparison has to overlook them.
    const auto gemt = [](TLinie &L) {
        L.setMomsbeloeb(112.5);
        L.setBPrisIaltExclMoms(450);
        L.setAjourIni(QStringLiteral("K4JENS"));
    };
    Stored<TBlanketLinieStateCO, TLinie>(Raekke<TLinie>(sendt, "11", gemt));
    // Lines are the second list of the form search, so the list of forms ahead of them is there
    // but empty.
    const auto linier
        = [](const std::string &Raekker) { return R"({"returnOutparameters":[[0,[]],[0,[)" + Raekker + "]]]}"; };
    // Both rejected rows get the server's fields first and then one changed typed field, the
    // quantity 4 or the text "Havre". One such difference is enough to say that a line is not the
    // one sent.
    tabtgemttest::ForventKunNyEns<TBlanketLinieStateCO>(
        FExchange, Raekke<TLinie>(sendt, "11", gemt), Som<TLinie>(sendt, gemt),
        {Som<TLinie>(sendt,
             [&](TLinie &L) {
                 gemt(L);
                 L.setAntal(4);
             }),
            Som<TLinie>(sendt,
                [&](TLinie &L) {
                    gemt(L);
                    L.setVareBetegnelse(QStringLiteral("Havre"));
                })},
        ny, [this](TBlanketLinieStateCO *L) { return FFacade->blanketLinieGemt(10001, L); }, linier);
}

TEST_F(FaktureringFacadeBlanketTest, ItemsGetANewAccountWithTheirObjectionsOrNone)
{
    TKOVObjectList varer;
    varer.Add(New<TVareStateCO>());
    // The list is now the holder of the item and is released at the end of the test.
    FHeld.clear();
    TMultiError *fejl = nullptr;
    FExchange.Answers = {R"({"returnOutparameters":[[0,[]]]})"};
    FFacade->saveVareListeRetKonto(10001, 142000, &varer, fejl);
    // No objections leaves the caller's pointer as null, so there is nothing to delete before the
    // second call reuses it.
    EXPECT_EQ(fejl, nullptr);
    EXPECT_EQ(LeadingArgs(2), "[10001,142000]");
    FExchange.Answers = {R"({"returnOutparameters":[[0,[)" + Afvisning(1638019) + "]]]}"};
    // The refusal is handed out in the pointer and not thrown, so a caller has to look at it after
    // the call to learn that the change was refused.
    FFacade->saveVareListeRetKonto(10001, 799966, &varer, fejl);
    std::unique_ptr<TMultiError> holdt(fejl);
    ASSERT_NE(fejl, nullptr);
    EXPECT_EQ(fejl->GetError(0)->Code(), 1638019);
    ReleaseListObjects(&varer);
}

} // namespace FaktureringFacadeBlanketTest
