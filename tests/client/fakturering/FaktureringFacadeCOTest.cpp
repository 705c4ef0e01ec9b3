// The invoicing facade object's customer and item calls against a canned transport: the lists sent in
// order with their flags and filter, the server's refusals on the object the first of them names (an item
// also by class name), refusals that name none of the objects sent raised so that the import stops, the
// failures of the calls, and the look-up of one customer by number with its repeat after a reconnect.

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "modules/bankdata/businessclasses/BankdataRegistration.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/FaktureringRegistration.h"
#include "modules/fakturering/businessclasses/KundeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"
#include "modules/fakturering/controlclasses/FakturaUtilController.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"

namespace FaktureringFacadeCOTest {

using cannedexchange::List;
using facadetest::SaveErrorCode;

// Builds one refusal in the JSON form the canned answers use. The name and the id go in unescaped,
// so neither may hold a quote or a backslash. The property and the text are the same every time,
// which leaves the code as the mark that tells two refusals apart.
std::string Afvisning(const std::string &CName, const std::string &ObjectId, int Kode)
{
    return R"({"cName":")" + CName + R"(","objectID":")" + ObjectId + R"(","propertyName":"navn","errorCode":)"
        + std::to_string(Kode) + R"(,"errorText":"Afvist","errorTexts":[],"errorOfType":{"value":0}})";
}

// Wraps refusals, already joined by commas, into the answer of a list save. An empty string gives
// [[0,[]]], an empty refusal list, which is how the cases below say that all was accepted.
std::string Afvisninger(const std::string &Items)
{
    return R"({"returnOutparameters":[[0,[)" + Items + "]]]}";
}

// Counts the refusals in an answer by its errorCode keys. This holds because Afvisning writes the
// key once per refusal and no value in the cases contains that word. The search resumes one
// character past each hit; from the hit itself it would never end.
int AntalAfvisninger(const std::string &Svar)
{
    int antal = 0;
    for (auto i = Svar.find("errorCode"); i != std::string::npos; i = Svar.find("errorCode", i + 1))
        ++antal;
    return antal;
}

// One customer row, named after its number: 17 gives "K17". Id is the object id the look-up is
// checked by, so it must differ between rows of the same answer.
std::string Kunde(const char *Id, int KundeNr, bool Standard)
{
    return std::string(R"({"id":")") + Id + R"(","kundeNr":)" + std::to_string(KundeNr) + R"(,"navn":"K)"
        + std::to_string(KundeNr) + R"(","betalbetingniveau":{"value":1},"defaultKunde":)"
        + (Standard ? "true" : "false") + "}";
}

class FaktureringFacadeCOTest : public TFacadeTest<TFaktureringFacadeCO>
{
protected:
    void RegisterClasses() override
    {
        RegisterHovedmodulClasses();
        RegisterBankdataClasses();
        RegisterFaktureringClasses();
    }
    void PrepareSystem() override
    {
        // HentKunde takes no system number, so the 5001 expected in its search comes from this
        // current member. The list saves are given their 5001 as an argument instead.
        const auto value = statecotests::FromJson<hovedmodul::TMedlemsoplysningerState>(
            R"({"id":"m1","systemNummer":5001,"kredsNummer":4})");
        FSystem->SetaktueltMedlem(TQ27CorbaFacade::GetObjectFromState<TMedlemsoplysningerStateCO>(value->id(), value));
    }

    // A list of new objects of T, held by the test.
    template<class T>
    TKOVObjectList *NyeObjekter(int Antal)
    {
        // The cases tell the objects apart by the ids they get here, so the ids within a list must
        // differ.
        auto *liste = HeldList(new TKOVObjectList);
        for (int i = 0; i < Antal; ++i)
            liste->Add(CreateNew<T>());
        return liste;
    }
};

// Which object of the list ends with the refusals, or whether the call raises them.
TEST_F(FaktureringFacadeCOTest, TheRefusalsGoOnTheObjectTheFirstNamesOrAreRaised)
{
    // Both lists are shared by all the cases. They must exist before the table, because the canned
    // answers are built with the ids of their objects.
    TKOVObjectList *kunder = NyeObjekter<TKundeStateCO>(3);
    TKOVObjectList *varer = NyeObjekter<TVareStateCO>(3);
    auto *filter = New<TImportFilterStateCO>();
    const auto id = [](TKOVObjectList *Liste, int I) { return Liste->Objects(I)->ObjectID().toStdString(); };
    const std::string vareKlasse = "dk.kov.q27.fakturering.server.VareState";
    // A case has at most one outcome: an index in Paa, or a code in Rejst. With both at -1 the
    // save passes and leaves every object without an error.
    const struct
    {
        const char *Navn;
        TKOVObjectList *Liste;
        std::string Svar;
        int Paa; // the object that gets the error, -1 none
        int Rejst; // the code the raised exception carries, -1 no exception
        std::function<void(TFaktureringFacadeCO &)> Kald;
    } tilfaelde[] = {
        {"customers accepted", kunder, Afvisninger(""), -1, -1,
            [kunder](TFaktureringFacadeCO &F) { F.saveKundeListe(5001, kunder, true); }},
        {"the second customer and another", kunder,
            Afvisninger(Afvisning("", id(kunder, 1), 1628101) + "," + Afvisning("", id(kunder, 0), 1628102)), 1, -1,
            [kunder](TFaktureringFacadeCO &F) { F.saveKundeListe(5001, kunder, false); }},
        {"no customer sent named, then one", kunder,
            Afvisninger(Afvisning("", "[NEW]999999", 1628104) + "," + Afvisning("", id(kunder, 2), 1628101)), -1,
            1628104, [kunder](TFaktureringFacadeCO &F) { F.saveKundeListe(5001, kunder, false); }},
        // A customer is not found by the class name.
        {"a customer by class name", kunder, Afvisninger(Afvisning(id(kunder, 2), "", 1628101)), -1, 1628101,
            [kunder](TFaktureringFacadeCO &F) { F.saveKundeListe(5001, kunder, false); }},
        {"the third item", varer, Afvisninger(Afvisning(vareKlasse, id(varer, 2), 1628201)), 2, -1,
            [varer, filter](TFaktureringFacadeCO &F) { F.saveVareListe(5001, true, false, filter, varer, true); }},
        {"an item by class name", varer, Afvisninger(Afvisning(id(varer, 1), "x", 1628202)), 1, -1,
            [varer, filter](TFaktureringFacadeCO &F) { F.saveVareListe(5001, true, false, filter, varer, true); }},
        {"no item named", varer, Afvisninger(Afvisning(vareKlasse, "", 1628201)), -1, 1628201,
            [varer, filter](TFaktureringFacadeCO &F) { F.saveVareListe(5001, true, false, filter, varer, true); }},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        // An error from the case before would otherwise still be on its object and be counted as
        // this case's result.
        for (int i = 0; i < t.Liste->Count(); ++i)
            t.Liste->Objects(i)->SetError(nullptr);
        FExchange.Answers = {t.Svar};
        if (t.Rejst < 0) {
            t.Kald(*FFacade);
        } else {
            // Caught by hand because the content of the exception is checked too, not just its
            // type.
            try {
                t.Kald(*FFacade);
                ADD_FAILURE() << "not raised";
            } catch (const EKOVSaveException &e) {
                // With no object on the exception, the caller cannot tie the failure to a single
                // row.
                EXPECT_EQ(e.Object(), nullptr);
                const auto *alle = dynamic_cast<const TMultiError *>(e.Error());
                // The next line reads through the pointer, so a wrong error type has to end the
                // test here.
                ASSERT_NE(alle, nullptr);
                // The first refusal decides. In the case with 1628104 and then 1628101, the second
                // names a customer that was sent, yet the call raises and 1628104 stands first.
                EXPECT_EQ(alle->GetError(0)->Code(), t.Rejst);
            }
        }
        // Runs after a raised call too. Paa is -1 there, so none of the objects may have been
        // given an error.
        for (int i = 0; i < t.Liste->Count(); ++i) {
            const auto *fejl = dynamic_cast<const TMultiError *>(t.Liste->Objects(i)->Error());
            // With Paa 1, objects 0 and 2 must be without an error, even though the second refusal
            // of that case names object 0.
            EXPECT_EQ(fejl != nullptr, i == t.Paa) << i;
            if (fejl) {
                // The whole list, as questions.
                EXPECT_TRUE(fejl->AsQuestions());
                // Two in the case where two customers are named, although the object that carries
                // them is named by only one.
                EXPECT_EQ(fejl->Count(), AntalAfvisninger(t.Svar));
            }
        }
    }
}

TEST_F(FaktureringFacadeCOTest, TheListsGoInOrderWithTheirFlagsAndFilter)
{
    TKOVObjectList *kunder = NyeObjekter<TKundeStateCO>(2);
    FExchange.Answers = {Afvisninger("")};
    FFacade->saveKundeListe(5001, kunder, true);
    EXPECT_EQ(Operation(), "saveKundeListe");
    EXPECT_EQ(Arg(0), "5001");
    EXPECT_EQ(Arg(2), "true");
    // This check has to stand beside the next one: a missing second id gives npos, the largest
    // position, and the comparison of order would then pass.
    EXPECT_NE(Arg(1).find(kunder->Objects(1)->ObjectID().toStdString()), std::string::npos);
    // The closing quote keeps an id from matching the start of a longer one, as [NEW]1 would match
    // in [NEW]12.
    EXPECT_LT(Arg(1).find(kunder->Objects(0)->ObjectID().toStdString() + "\""),
        Arg(1).find(kunder->Objects(1)->ObjectID().toStdString() + "\""));

    TKOVObjectList *varer = NyeObjekter<TVareStateCO>(1);
    auto *filter = New<TImportFilterStateCO>();
    filter->SetfilterNavn(QStringLiteral("Grossist"));
    FExchange.Answers = {Afvisninger("")};
    // The two flags after the system number differ, so a swap between them would show in the
    // leading arguments.
    FFacade->saveVareListe(5001, false, true, filter, varer, false);
    EXPECT_EQ(Operation(), "saveVareListe");
    EXPECT_EQ(LeadingArgs(3), "[5001,false,true]");
    EXPECT_NE(Arg(3).find(R"("filterNavn":"Grossist")"), std::string::npos);
    EXPECT_EQ(Arg(5), "false");
}

TEST_F(FaktureringFacadeCOTest, AFailedListSaveRaisesWithoutAnObject)
{
    TKOVObjectList *kunder = NyeObjekter<TKundeStateCO>(1);
    TKOVObjectList *varer = NyeObjekter<TVareStateCO>(1);
    auto *filter = New<TImportFilterStateCO>();
    // Both calls go through the same two failures, so the customer and item saves are held to the
    // same rule.
    const std::function<void()> kald[] = {
        [&] { FFacade->saveKundeListe(5001, kunder, false); },
        [&] { FFacade->saveVareListe(5001, false, false, filter, varer, false); },
    };
    for (const auto &k : kald) {
        // A refusal of the whole call keeps the server's own code, 1628999, on its way to the
        // caller.
        Fail([] {
            throw EInvalidStateException(
                QString(), QString(), QString(), 1628999, QStringLiteral("Nej"), {}, generel::ErrorType(0));
        });
        EXPECT_EQ(SaveErrorCode(k), 1628999);
        // A failure of the transport has no server code, and comes out as the facade's code for a
        // lost connection.
        Fail([] { throw EExternalException(QStringLiteral("os")); });
        EXPECT_EQ(SaveErrorCode(k), TQ27CorbaFacade::ErrConnectionLost);
        // Both lists are checked after either call: a failed call says nothing about a single row,
        // so no object may be marked.
        EXPECT_EQ(kunder->Objects(0)->Error(), nullptr);
        EXPECT_EQ(varer->Objects(0)->Error(), nullptr);
    }
}

TEST_F(FaktureringFacadeCOTest, OneCustomerIsFoundByNumberSkippingTheDefaultCustomerWhenAsked)
{
    // The default customer stands first and has number 0, so skipping it and taking the first row
    // give different results.
    const std::string begge = List(Kunde("1", 0, true) + "," + Kunde("2", 17, false));
    const struct
    {
        bool Spring;
        std::string Svar;
        const char *Id; // null: none
    } tilfaelde[] = {
        {true, begge, "2"},
        {false, begge, "1"},
        {true, List(Kunde("1", 0, true)), nullptr},
        {false, List(""), nullptr},
    };
    for (const auto &t : tilfaelde) {
        FExchange.Answers = {t.Svar};
        // Without skipping, the first row is returned as it comes: id 1 with number 0, although 17
        // was asked for. The number is thus a matter for the server's search and is not compared
        // again here.
        TKundeStateCO *kunde = Held(TFakturaUtilController::HentKunde(t.Spring, 17));
        EXPECT_EQ(Operation(), "findKunder");
        EXPECT_NE(Arg(0).find(R"("sysNr":5001,"kundeId":"","kundeNr":17,)"), std::string::npos) << Arg(0);
        if (!t.Id) {
            // Covers both an empty answer and one whose only row is the default customer that was
            // to be skipped.
            EXPECT_EQ(kunde, nullptr);
            continue;
        }
        ASSERT_NE(kunde, nullptr);
        EXPECT_EQ(kunde->ObjectID(), QString::fromLatin1(t.Id));
    }

    // A lost connection: reconnected and asked once more.
    int kald = 0;
    // The hook throws on the first attempt only and counts each one, so the repeat gets through.
    Fail([&kald] {
        if (kald++ == 0)
            throw ESystemException(QStringLiteral("orb"));
    });
    // One answer is enough, since the first attempt ends in the exception.
    FExchange.Answers = {begge};
    TKundeStateCO *kunde = Held(TFakturaUtilController::HentKunde(true, 17));
    ASSERT_NE(kunde, nullptr);
    EXPECT_EQ(kunde->kundeNr(), 17);
    EXPECT_EQ(FReconnects, 1);
    // Exactly two attempts: the call is repeated once, and success ends it.
    EXPECT_EQ(kald, 2);
}

} // namespace FaktureringFacadeCOTest
