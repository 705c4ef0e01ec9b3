// The two data-export facade objects against a canned transport: a filter saved with its nine types and
// refreshed by position, the types of listed filters, deletes of stored objects only, saves whose answer
// lacks the value or its id failing with the object kept while an explicitly empty id removes it, the
// export record absent as null, and the runs' error lists and file names always handed back.

#include <stdexcept>
#include <string>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "client/StubTestUtil.h"
#include "client/TabtGemtTestUtil.h"
#include "interfaces/udlaes/dk_kov_q27_udlaes_co.h"
#include "interfaces/udlaes/dk_kov_q27_udlaes_i.h"
#include "interfaces/udlaesdebetkredit/dk_kov_q27_udlaesdebetkredit_co.h"
#include "interfaces/udlaesdebetkredit/dk_kov_q27_udlaesdebetkredit_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/MultiError.h"
#include "modules/udlaes/businessclasses/ExportFilterStateCO.h"
#include "modules/udlaes/businessclasses/ExportFilterTypeStateCO.h"
#include "modules/udlaes/businessclasses/UdlaesDebetKreditFacadeCO.h"
#include "modules/udlaes/businessclasses/UdlaesFacadeCO.h"
#include "modules/udlaes/businessclasses/UdlaesRegistration.h"
#include "modules/udlaes/businessclasses/UdlaesSkabelonStateCO.h"

namespace UdlaesFacadeCOTest {

using cannedexchange::List;
using cannedexchange::Value;
using tabtgemttest::Raekke;
using tabtgemttest::Som;

// The wire text of one filter type. Type(3, "T2") gives filterType 3 under the id T2, with the
// remaining members the same for each call.
std::string Type(int Nr, const std::string &Id)
{
    return R"({"id":")" + Id + R"(","filterType":)" + std::to_string(Nr)
        + R"(,"datoFormat":10,"feltSeparator":"|","decimalSeparator":".","tusindtalSeparator":" ","vendFortegn":true})";
}

// Typer goes unchanged between the array brackets, so the caller joins several types with commas,
// and an empty text gives a filter with an empty type list.
std::string Filter(const std::string &Id, const std::string &Typer)
{
    return R"({"id":")" + Id + R"(","ejerNiveau":"K","filterNavn":"Revisor","exportFilterTyper":[)" + Typer
        + R"(],"ajourfoertDato":20260105,"ajourfoertInitialer":"DEMO"})";
}

const std::string kData = R"({"id":"D1","udlaesSkabelonId":"S7","skabelonNiveau":"K"})";
const std::string kUdtraek = R"({"id":"U1","filterTypeNavn":"Kasse","fraKonto":100000,"tilKonto":899999,)"
                             R"("filNavn":"kasse.txt","records":["a;b"]})";
const std::string kInterval = R"({"id":"I1","fraInterval":100000,"tilInterval":599999,"tilKontonummer":0,)"
                              R"("vendFortegn":false,"ajourDato":20260105,"ajourIni":"DEMO"})";
// One entry for the error list a run hands back, used where the count must be 1 instead of 0.
const std::string kFejl
    = R"({"cName":"x","objectID":"D1","propertyName":"tilDato","errorCode":1507110,)"
      R"("errorText":"Perioden slutter før den begynder.","errorTexts":[],"errorOfType":{"value":0}})";

class UdlaesFacadeCOTest : public TFacadeTest<TUdlaesFacadeCO>
{
protected:
    void RegisterClasses() override { RegisterUdlaesClasses(); }

    // Asks by class and id instead of by pointer, so it can be used after the object may have been
    // deleted. Tests must therefore read a new object's id before they delete it.
    static bool Live(const TKOVClass *Class, const QString &Id) { return TaskBroker()->FindObject(Id, Class, false); }
};

// The answer is written into the object that was passed in, and into the type objects it already
// holds, matched by their place in the list.
TEST_F(UdlaesFacadeCOTest, ANewFilterGoesWithItsNineTypesAndTakesTheAnswerByPosition)
{
    auto *filter = New<TExportFilterStateCO>();
    std::string gemte;
    // Builds the types T0 to T8 with the numbers 0 to 8, so that id, number and position agree and
    // a type that lands in the wrong place is noticed.
    for (int i = 0; i < 9; ++i)
        gemte += (i ? "," : "") + Type(i, "T" + std::to_string(i));
    FExchange.Answers = {Value(Filter("F9", gemte))};
    EXPECT_EQ(FFacade->saveExportFilter(4, 10001, filter), filter);
    EXPECT_EQ(Operation(), "saveExportFilter");
    EXPECT_EQ(LeadingArgs(2), "[4,10001]");
    // The filter is parsed instead of compared as text, since a new filter and its types carry ids
    // that the test cannot know beforehand.
    const boost::json::value sendt = boost::json::parse(Arg(2));
    // This must be an ASSERT, as the next line indexes the ninth element.
    ASSERT_EQ(sendt.at("exportFilterTyper").as_array().size(), 9u);
    // Position 8 holds type number 8, so the types are sent in number order, the same order the
    // answer uses.
    EXPECT_EQ(sendt.at("exportFilterTyper").as_array()[8].at("filterType").as_int64(), 8);
    EXPECT_EQ(filter->ObjectID(), QStringLiteral("F9"));
    EXPECT_EQ(filter->filterNavn(), QStringLiteral("Revisor"));
    // Slot 0 must now have the id T0, slot 8 the id T8. If the types were sent or read in another
    // order, a slot would take over another type's id and settings.
    for (int i = 0; i < 9; ++i) {
        auto *type = static_cast<TExportFilterTypeStateCO *>(filter->exportFilterTyper()->Objects(i));
        EXPECT_EQ(type->ObjectID(), QString(QStringLiteral("T%1").arg(i)));
        EXPECT_EQ(type->feltSeparator(), QChar(u'|'));
    }
}

TEST_F(UdlaesFacadeCOTest, ListedFiltersHoldTheirOwnTypes)
{
    // The first filter has types 0 and 3 only, the second none at all.
    FExchange.Answers = {List(Filter("F1", Type(0, "T1") + "," + Type(3, "T2")) + "," + Filter("F2", ""))};
    TKOVObjectList *filtre = HeldList(FFacade->listExportFiltre(0, 0, QStringLiteral("F1")));
    EXPECT_EQ(Args(), R"([0,0,"F1"])");
    ASSERT_EQ(filtre->Count(), 2);
    auto *foerste = static_cast<TExportFilterStateCO *>(filtre->Objects(0));
    ASSERT_EQ(foerste->exportFilterTyper()->Count(), 2);
    // FindFilterType searches by type number, not by position: number 3 is the second entry here,
    // T2.
    EXPECT_EQ(foerste->FindFilterType(3)->ObjectID(), QStringLiteral("T2"));
    // A listed filter holds just the types the server sent, so an empty list stays empty, whereas
    // a new filter comes with nine.
    EXPECT_EQ(static_cast<TExportFilterStateCO *>(filtre->Objects(1))->exportFilterTyper()->Count(), 0);
    // An id the server does not know gives an empty list.
    FExchange.Answers = {List("")};
    EXPECT_EQ(HeldList(FFacade->listExportFiltre(0, 0, QStringLiteral("X")))->Count(), 0);
}

TEST_F(UdlaesFacadeCOTest, OnlyAStoredFilterOrTemplateIsDeletedOnTheServer)
{
    auto *nytFilter = New<TExportFilterStateCO>();
    auto *nySkabelon = New<TUdlaesSkabelonStateCO>();
    // The ids are read now because the deletes below may leave nothing to read them from.
    const QString nytFilterId = nytFilter->ObjectID();
    const QString nySkabelonId = nySkabelon->ObjectID();
    FFacade->deleteExportFilter(nytFilter);
    FFacade->deleteUdlaesSkabelon(nySkabelon);
    // Deleting an object the server has never stored sends nothing, but must still remove it on
    // the client, which the next two lines check.
    EXPECT_TRUE(FExchange.Requests.empty());
    EXPECT_FALSE(Live(TExportFilterStateCO::StaticClass(), nytFilterId));
    EXPECT_FALSE(Live(TUdlaesSkabelonStateCO::StaticClass(), nySkabelonId));

    // This filter counts as stored, so the same call now goes to the server with the filter's id
    // and its level K from the wire text, and then removes the object as before.
    auto *filter = Stored<TExportFilterStateCO, udlaes::TExportFilterState>(Filter("F1", ""));
    FFacade->deleteExportFilter(filter);
    EXPECT_EQ(Operation(), "deleteExportFilter");
    // No property chosen: system number 0.
    EXPECT_EQ(Args(), R"(["F1","K",0])");
    EXPECT_FALSE(Live(TExportFilterStateCO::StaticClass(), QStringLiteral("F1")));
}

// The server stores a filter or template of a name beside another of that name, and the screens hold no list of
// them: after a lost answer only one listed after the save began, holding what was typed, is the one sent.
TEST_F(UdlaesFacadeCOTest, ALostNewFilterOrTemplateIsOneListedAfterTheSaveBeganHoldingWhatWasTyped)
{
    // A factory instead of one object, because the helper below needs new objects with the same
    // typed content, and a save changes the object it is given.
    const auto nytFilter = [this] {
        auto *filter = New<TExportFilterStateCO>();
        filter->SetejerNiveau(u'K');
        filter->SetfilterNavn(QStringLiteral("Revisor"));
        // The typed change sits in type 3, inside the nested list, so that the comparison after a
        // lost answer has to look into the types and not just at the filter's own members.
        static_cast<TExportFilterTypeStateCO *>(filter->exportFilterTyper()->Objects(3))->SetfeltSeparator(u'|');
        return filter;
    };
    // As the server stores it: with the types sent, each under an id of its own.
    TExportFilterStateCO *sendt = nytFilter();
    udlaes::ExportFilterState filter = sendt->GetState();
    udlaes::ExportFilterTypeStateArray typer;
    // Each type is copied before it gets its stored id, for example T3 for number 3, so the ids do
    // not end up on the states taken from the sent object.
    for (const auto &t : FacadeCalls::StatesOf<TExportFilterTypeStateCO>(sendt->exportFilterTyper())) {
        typer.append(std::make_shared<udlaes::TExportFilterTypeState>(*t));
        typer.back()->setId(QStringLiteral("T%1").arg(t->filterType()));
    }
    filter->setExportFilterTyper(typer);
    const auto nySkabelon = [this] {
        auto *skabelon = New<TUdlaesSkabelonStateCO>();
        skabelon->SetejerNiveau(u'K');
        skabelon->SetskabelonNavn(QStringLiteral("Revisor"));
        skabelon->SetexportFilterId(QStringLiteral("F1"));
        skabelon->SetkassePost(true);
        return skabelon;
    };
    const udlaes::UdlaesSkabelonState skabelon = nySkabelon()->GetState();

    // The answers are used in the order of the calls, filters first and templates second.
    FExchange.Answers = {List(Raekke(filter, "11")), List(Raekke(skabelon, "11"))};
    // The set is fetched before the save, as it marks what was already listed. It is handed to the
    // save, which can then tell a later run's new entry from an old one.
    const QSet<QString> filtreFoer = FFacade->exportFiltreFoer(4, 10001);
    // The third argument is the filter id of the list call, left empty because the set is to cover
    // the whole list.
    EXPECT_EQ(Args(0), R"([4,10001,""])");
    const QSet<QString> skabelonerFoer = FFacade->udlaesSkabelonerFoer(4, 10001);
    EXPECT_EQ(Args(1), "[4,10001]");
    tabtgemttest::ForventKunNyEns<TExportFilterStateCO>(
        FExchange, Raekke(filter, "11"), Som(filter),
        {Som<udlaes::TExportFilterState>(filter,
            [](udlaes::TExportFilterState &F) {
                // The array holds shared pointers, so altering a type in place could also alter
                // the filter that the variant was made from. The types are copied into a new array
                // first.
                udlaes::ExportFilterTypeStateArray andre;
                for (const auto &t : F.exportFilterTyper())
                    andre.append(std::make_shared<udlaes::TExportFilterTypeState>(*t));
                // This variant differs from the sent filter in a single nested value, '|' against
                // ';' in type 3, and must not be accepted as the one that was sent.
                andre[3]->setFeltSeparator(u';');
                F.setExportFilterTyper(andre);
            })},
        nytFilter, [&](TExportFilterStateCO *F) { return FFacade->exportFilterGemt(4, 10001, F, filtreFoer); }, List);
    // The same expectations for templates, where the differing member is kassePost: true as typed,
    // false in the variant.
    tabtgemttest::ForventKunNyEns<TUdlaesSkabelonStateCO>(
        FExchange, Raekke(skabelon, "11"), Som(skabelon),
        {Som<udlaes::TUdlaesSkabelonState>(skabelon, [](udlaes::TUdlaesSkabelonState &S) { S.setKassePost(false); })},
        nySkabelon, [&](TUdlaesSkabelonStateCO *S) { return FFacade->udlaesSkabelonGemt(4, 10001, S, skabelonerFoer); },
        List);
}

TEST_F(UdlaesFacadeCOTest, ASaveWithoutTheValueOrItsIdFailsAndAnEmptyIdRemoves)
{
    // The rows separate a missing value, a value without an id and a value whose id is present but
    // empty. Only the last means that the server has removed the record.
    const struct
    {
        const char *Navn;
        std::string Svar;
        bool Fjernet;
    } cases[] = {
        {"no value", "{}", false},
        {"no id", Value(R"({"udlaesSkabelonId":"S8","skabelonNiveau":"E"})"), false},
        {"empty id", Value(R"({"id":"","udlaesSkabelonId":"S8","skabelonNiveau":"E"})"), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // The object gets the id D9 by replacing D1 in the shared text, and the checks below look
        // it up under that id.
        auto *data = TQ27CorbaFacade::GetObjectFromState<TUdlaesDataStateCO>(QStringLiteral("D9"),
            statecotests::FromJson<udlaes::TUdlaesDataState>(stubtest::Replaced(kData, "D1", "D9")));
        FExchange.Answers = {c.Svar};
        const int code = facadetest::SaveErrorCode([&] { FFacade->saveUdlaesData(10001, data); });
        // The object must be gone exactly when the row says so; after a failed save it has to
        // remain, or the user's data would be lost with the error.
        EXPECT_EQ(Live(TUdlaesDataStateCO::StaticClass(), QStringLiteral("D9")), !c.Fjernet);
        if (c.Fjernet) {
            EXPECT_EQ(code, -1);
        } else {
            EXPECT_EQ(code, TQ27CorbaFacade::ErrUnknownServerError);
            // In the "no id" row the answer carries S8, yet the object must still hold S7. The id
            // therefore has to be checked before any member of the answer is copied.
            EXPECT_EQ(data->udlaesSkabelonId(), QStringLiteral("S7")) << "the object keeps what it held";
            // The object survived the failed save, so it is removed here; the next row makes its
            // own object under the same id D9.
            data->DeleteObject(nullptr);
        }
        // Released in every row, also after a removal, since being removed does not end the test's
        // own hold on the object.
        data->Free();
    }
}

TEST_F(UdlaesFacadeCOTest, NoExportRecordIsNull)
{
    // The server has no null for this call: a value with an empty id means that no export record
    // exists, and the facade turns it into a null pointer.
    FExchange.Answers = {Value(R"({"id":"","udlaesSkabelonId":"","skabelonNiveau":""})")};
    EXPECT_EQ(FFacade->hentUdlaesData(10001), nullptr);
    EXPECT_EQ(Args(), "[10001]");
    FExchange.Answers = {Value(kData)};
    auto *data = Held(FFacade->hentUdlaesData(10001));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->udlaesSkabelonId(), QStringLiteral("S7"));
}

// The error list is an out parameter that the facade fills with a new object on each run, even
// when there are no errors. The caller owns it and must delete it.
TEST_F(UdlaesFacadeCOTest, TheRunsAlwaysHandBackTheirErrorsAndNames)
{
    TKOVDate fra;
    TKOVDate til;
    fra.SetAsInteger(20260101);
    til.SetAsInteger(20261231);
    TMultiError *fejl = nullptr;
    FExchange.Answers = {R"({"returnValue":[0,[)" + kUdtraek + R"(]],"returnOutparameters":[[0,[]]]})"};
    TKOVObjectList *udtraek = HeldList(FFacade->udlaesTilPC(10001, QStringLiteral("D1"), &fra, &til, fejl));
    // The dates travel as yyyymmdd integers, and the error list is sent as an empty holder,
    // {"value":null}, for the server to fill.
    EXPECT_EQ(Args(), R"([10001,"D1",20260101,20261231,{"value":null}])");
    ASSERT_EQ(udtraek->Count(), 1);
    EXPECT_EQ(static_cast<TUdtraekStateCO *>(udtraek->Objects(0))->filNavn(), QStringLiteral("kasse.txt"));
    // An ASSERT, because the count below is read through the pointer.
    ASSERT_NE(fejl, nullptr);
    EXPECT_EQ(fejl->Count(), 0);
    delete fejl;

    // The list starts with an old name to prove that the answer replaces the content; appending
    // would leave three names instead of two.
    QStringList navne{QStringLiteral("gammel")};
    // The pointer still refers to the deleted list, so it is reset to null before the next call.
    fejl = nullptr;
    // The out parameters come in the order of the method's arguments, file names before errors;
    // here there are two names and one error.
    FExchange.Answers
        = {R"({"returnValue":"Sendt til demo@example.dk","returnOutparameters":[[0,["a.txt","b.txt"]],[0,[)" + kFejl
            + "]]]}"};
    EXPECT_EQ(FFacade->udlaesViaMail(10001, QStringLiteral("D1"), &fra, &til, navne, fejl),
        QStringLiteral("Sendt til demo@example.dk"));
    EXPECT_EQ(navne, QStringList({QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    ASSERT_NE(fejl, nullptr);
    EXPECT_EQ(fejl->Count(), 1);
    delete fejl;

    fejl = nullptr;
    FExchange.Answers = {R"({"returnValue":"","returnOutparameters":[[0,[]],[0,[]]]})"};
    // Both dates may be null. The name list still holds a.txt and b.txt from the call before, so
    // an empty answer must clear it.
    FFacade->udlaesViaMail(10001, QStringLiteral("D1"), nullptr, nullptr, navne, fejl);
    EXPECT_TRUE(navne.isEmpty());
    ASSERT_NE(fejl, nullptr);
    EXPECT_EQ(fejl->Count(), 0);
    delete fejl;
}

// Both facades are made once each, until a reconnect clears them; the next read makes new ones.
TEST_F(UdlaesFacadeCOTest, TheSystemObjectHandsOutBothFacadesUntilTheyAreCleared)
{
    // Repeated reads must return the same pointers, and clearing has to drop both facades, as each
    // is compared with its own earlier pointer.
    TUdlaesFacadeCO *udlaes = FSystem->udlaesFacade();
    TUdlaesDebetKreditFacadeCO *debetKredit = FSystem->udlaesDebetKreditFacade();
    ASSERT_NE(udlaes, nullptr);
    ASSERT_NE(debetKredit, nullptr);
    EXPECT_EQ(FSystem->udlaesFacade(), udlaes);
    EXPECT_EQ(FSystem->udlaesDebetKreditFacade(), debetKredit);
    FSystem->ClearFacades();
    EXPECT_NE(FSystem->udlaesFacade(), udlaes);
    EXPECT_NE(FSystem->udlaesDebetKreditFacade(), debetKredit);
}

// TFacadeTest is tied to one facade class, so the second facade needs its own fixture; the
// registration call is the same.
class UdlaesDebetKreditFacadeCOTest : public TFacadeTest<TUdlaesDebetKreditFacadeCO>
{
protected:
    void RegisterClasses() override { RegisterUdlaesClasses(); }
};

TEST_F(UdlaesDebetKreditFacadeCOTest, OnlyAStoredIntervalIsDeletedOnTheServer)
{
    auto *nyt = New<TUdlaesIntervalStateCO>();
    const QString nytId = nyt->ObjectID();
    // The server would refuse the new id, and the row could never be removed.
    FExchange.Failure = [] { throw std::runtime_error("refused"); };
    FFacade->deleteUdlaesInterval(nyt);
    // With the exchange set to throw, a request would have failed the delete above; the empty list
    // confirms that none was attempted.
    EXPECT_TRUE(FExchange.Requests.empty());
    EXPECT_FALSE(TaskBroker()->FindObject(nytId, TUdlaesIntervalStateCO::StaticClass(), false));
    // The failure must be lifted before the stored interval is deleted, because that delete does
    // call the server.
    FExchange.Failure = nullptr;

    auto *gemt = Stored<TUdlaesIntervalStateCO, udlaesdebetkredit::TUdlaesIntervalState>(kInterval);
    FFacade->deleteUdlaesInterval(gemt);
    EXPECT_EQ(Operation(), "deleteUdlaesInterval");
    EXPECT_EQ(Args(), R"(["I1"])");
}

TEST_F(UdlaesDebetKreditFacadeCOTest, IntervalsAreListedAndSavedByKind)
{
    FExchange.Answers = {List(kInterval)};
    TKOVObjectList *intervaller
        = HeldList(FFacade->listIntervaller(udlaesdebetkredit::UdlaesIntervalType::KONTI_9XXX_AABNINGSBALANCE));
    // The kind is sent as an enumeration object, here 3 for KONTI_9XXX_AABNINGSBALANCE.
    EXPECT_EQ(Args(), R"([{"value":3}])");
    ASSERT_EQ(intervaller->Count(), 1);
    auto *nyt = New<TUdlaesIntervalStateCO>();
    // The typed value 641000 differs from the 100000 in the answer, so the checks can tell what
    // was sent from what came back.
    nyt->SetfraInterval(641000);
    FExchange.Answers = {Value(kInterval)};
    FFacade->saveUdlaesInterval(udlaesdebetkredit::UdlaesIntervalType::VAERDIAENDRING, nyt);
    EXPECT_EQ(LeadingArgs(1), R"([{"value":1}])");
    // Only a part of the text is searched for, as the new interval's id is not known to the test.
    EXPECT_NE(Arg(1).find(R"("fraInterval":641000)"), std::string::npos) << Arg(1);
    // After the save the object shows the server's value, not the typed one.
    EXPECT_EQ(nyt->fraInterval(), 100000);
}

TEST_F(UdlaesDebetKreditFacadeCOTest, TheRunsAlwaysHandBackTheirErrorsAndNames)
{
    TMultiError *fejl = nullptr;
    FExchange.Answers = {R"({"returnValue":[0,[]],"returnOutparameters":[[0,[]]]})"};
    TKOVObjectList *udtraek = HeldList(FFacade->udlaesDebetKreditTilPC(
        udlaesdebetkredit::UdlaesType::AABNINGSBALANCE, 10001, true, nullptr, nullptr, fejl));
    // Null dates are sent as 0, and the kind AABNINGSBALANCE as 2.
    EXPECT_EQ(Args(), R"([{"value":2},10001,true,0,0,{"value":null}])");
    EXPECT_EQ(udtraek->Count(), 0);
    ASSERT_NE(fejl, nullptr);
    EXPECT_EQ(fejl->Count(), 0);
    delete fejl;

    QStringList navne;
    fejl = nullptr;
    FExchange.Answers = {R"({"returnValue":"Sendt","returnOutparameters":[[0,[]],[0,[]]]})"};
    EXPECT_EQ(FFacade->udlaesDebetKreditViaMail(
                  udlaesdebetkredit::UdlaesType::KUN_KASSEPOSTERINGER, 10001, false, nullptr, nullptr, navne, fejl),
        QStringLiteral("Sendt"));
    EXPECT_TRUE(navne.isEmpty());
    // Even with nothing to report the caller gets a list to delete, never the null it passed in.
    ASSERT_NE(fejl, nullptr);
    delete fejl;
}

} // namespace UdlaesFacadeCOTest
