// The cash-book facade's voucher addresses, archive links, invoice matches and Control run against a
// canned transport: where each argument goes, what the answer does to the objects the screens hold, where
// the server's messages end up, and what each method leaves after a failure, also while the program closes.

#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "client/kasseregistrering/KasseregistreringTestFixture.h"
#include "interfaces/arkiv/dk_kov_q27_arkiv_i.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_co.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/arkiv/businessclasses/ArkivBilagSoegeStateCO.h"
#include "modules/arkiv/businessclasses/ArkivRegistration.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/kasseregistrering/businessclasses/ControlFakturaDetailStateCO.h"
#include "modules/kasseregistrering/businessclasses/ControlFakturaStateCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/TabtSvar.h"

namespace KasseregistreringFacadeCOBilagTest {

using namespace kassetest;
using facadetest::SaveErrorCode;
using kasseregistrering::ControlFakturaFilter;
using kasseregistrering::ControlStateType;
using TPosting = TEksternposteringStateCO;
using TLinie = TControlFakturaDetailStateCO;
using TLinieValue = kasseregistrering::TControlFakturaDetailState;
using TBilag = TArkivBilagSoegeStateCO;

// The two error codes differ so that a test can tell which message ended on which object.
// kSpoergsmaal stands in the lists that the tests expect back as questions, with severity 1
// instead of 0.
constexpr int kFejl = 1601001;
constexpr int kAndenFejl = 1601002;
constexpr int kSpoergsmaal = 1610112;
// An empty message list as the server sends it, the same text that BeskederTil builds from no
// messages. The tests also compare with it to decide whether an out parameter should come back
// null.
const std::string kIngen = "[0,[]]";

// A detail line of id Id as the server holds it: 5 January 2024, account 1010 05, 100 kr., voucher 12.
std::shared_ptr<TLinieValue> LinieValue(const QString &Id, const std::function<void(TLinieValue &)> &Edit = nullptr)
{
    // Each call builds a value of its own, so an Edit made for one line cannot show up in another.
    auto value = std::make_shared<TLinieValue>();
    value->setId(Id);
    value->setPosteringsDato(20240105);
    value->setGammelPosteringsDato(20240105);
    value->setBilagPostering(12);
    value->setKontoGrundkonto(1010);
    value->setKontoSpecifikation(5);
    value->setPosteringsType(QChar(u'E'));
    value->setIndberetterKode(QChar(u' '));
    value->setKodeVirkprivat(QChar(u' '));
    value->setKodePerson(QChar(u' '));
    value->setKodeAflusning(QChar(u' '));
    value->setKodeAjour(QChar(u'O'));
    value->setKodeGodkend(QChar(u'K'));
    value->setUrlOprindelse(QChar(u' '));
    value->setBelobPostering(100);
    // Edit runs after the defaults and therefore wins over them: setBelobPostering(40) in an Edit
    // gives a line of 40 kr. instead of 100.
    if (Edit)
        Edit(*value);
    return value;
}

std::string LinieJson(const QString &Id, const std::function<void(TLinieValue &)> &Edit = nullptr)
{
    // The text is written from the state value itself, so a line in an answer and a line stored by
    // StoredLinie have the same fields, apart from what Edit changes.
    return statecotests::Json(LinieValue(Id, Edit));
}

// An archive voucher of id Id.
std::string BilagJson(const char *Id, bool Linket, const char *Url)
{
    // Id and Url are spliced in without escaping, so they must hold no quotes or backslashes. The
    // other fields are fixed; a test tells one answer from another by id, linketTidliger and url.
    return std::string(R"({"id":")") + Id + R"(","linketTidliger":)" + (Linket ? "true" : "false")
        + R"(,"bilagsnr":33,"arkivDato":20240103,"afsender":"Foderstof","afsenderComputed":"","betalingsDato":0,)"
          R"("fakturaDato":20240102,"belob":125.5,"tags":"","efakturaKode":false,"url":")"
        + Url + R"(","efakturaNote":"","arkivkommentar":""})";
}

// A list of server messages naming the objects of the given ids.
std::string BeskederTil(std::initializer_list<std::pair<int, const char *>> Beskeder)
{
    // objectID is what ties a message to a posting, invoice or line. {{kFejl, "p1"}, {kAndenFejl,
    // "x9"}} gives two items with a comma between them, and a test that lists only p1 can then see
    // the x9 message left over.
    std::string items;
    for (const auto &[kode, id] : Beskeder)
        items += std::string(items.empty() ? "" : ",") + R"({"cName":"c","objectID":")" + id
            + R"(","propertyName":"","errorCode":)" + std::to_string(kode)
            + R"(,"errorText":"Tekst","errorTexts":[],"errorOfType":{"value":0}})";
    return "[0,[" + items + "]]";
}

// An answer with the given out parameters and, when not empty, "returnValue".
std::string Answer(std::initializer_list<std::string> Outs, const std::string &Value = std::string())
{
    // Outs go in the order of the method's out and in/out parameters, already written as JSON.
    // Answer({kIngen}) gives {"returnOutparameters":[[0,[]]]}; without Value the key "returnValue"
    // is left out altogether, as for an operation that returns nothing.
    std::string outs;
    for (const std::string &out : Outs)
        outs += (outs.empty() ? "" : ",") + out;
    return (Value.empty() ? std::string("{") : R"({"returnValue":)" + Value + ",") + R"("returnOutparameters":[)" + outs
        + "]}";
}

// A refusal by the server with code kFejl. It names p1 whatever object is under test, so when the
// error is found on a voucher or a control line, it was put there because the call changes that
// object and not because of the id.
void Refuse()
{
    throw EInvalidStateException(TPosting::ServerName, QStringLiteral("p1"), QStringLiteral("url"), kFejl,
        QStringLiteral("Ugyldigt bilag"), {}, generel::ErrorType(0));
}

// Adds to the cash-book fixture what these tests share: live control lines and vouchers that an
// answer can reload, lists with references of their own, and a flat view of the error objects.
class KasseregistreringFacadeCOBilagTest : public TKasseregistreringTest
{
protected:
    void RegisterClasses() override
    {
        // The base registration is kept and the archive classes come on top, because StoredBilag
        // and the answers to the link calls build archive vouchers.
        TKasseregistreringTest::RegisterClasses();
        RegisterArkivClasses();
    }

    // The line becomes a live object under its id. An answer that later carries the same id
    // reloads this very object, which is why tests can compare pointers and read new values
    // through the old one.
    TLinie *StoredLinie(const QString &Id, const std::function<void(TLinieValue &)> &Edit = nullptr)
    {
        const auto value = LinieValue(Id, Edit);
        return Held(TQ27CorbaFacade::GetObjectFromState<TLinie>(value->id(), value));
    }

    TBilag *StoredBilag(const char *Id, bool Linket = false)
    {
        // The address is fixed, so a test that wants to see the voucher reloaded lets the answer
        // carry another address or the opposite linketTidliger.
        return Stored<TBilag, arkiv::TArkivBilagSoegeState>(BilagJson(Id, Linket, "https://arkiv/b"));
    }

    // A list the caller holds, with a reference of its own on each object.
    TKOVObjectList *ListOf(std::initializer_list<TKOVForretningsKlasse *> Objects)
    {
        TKOVObjectList *list = HeldList(new TKOVObjectList);
        for (TKOVForretningsKlasse *obj : Objects) {
            // The reference is taken on behalf of the list, beside the one the test holds, so that
            // releasing the list does not take the object away from the test.
            obj->IncRefCount();
            list->Add(obj);
        }
        return list;
    }

    static QList<int> Codes(const TKOVError *Error)
    {
        // A single error gives one code, a TMultiError gives the codes of its parts in order, and
        // null gives none. An empty TMultiError gives none as well, so a test that must tell it
        // from null checks the pointer first.
        const auto *list = dynamic_cast<const TMultiError *>(Error);
        if (!list)
            return Error ? QList<int>{Error->Code()} : QList<int>();
        QList<int> codes;
        for (int i = 0; i < list->Count(); ++i)
            codes.append(list->GetError(i)->Code());
        return codes;
    }

    static std::unique_ptr<TKOVDate> Dato(int Value)
    {
        auto dato = std::make_unique<TKOVDate>();
        // The integer is year, month and day in one number: 20240105 is 5 January 2024. The calls
        // send dates in the same form, so the expected arguments can repeat the number given here.
        dato->SetAsInteger(Value);
        return dato;
    }
};

TEST_F(KasseregistreringFacadeCOBilagTest, TheCallsThatTakeTheSystemNumberSendItFirstAndTheirScalarsInOrder)
{
    // The three dates differ, so two of them swapped in the call to controlRefreshPosteringer
    // would show in the arguments.
    const auto fra = Dato(20240101);
    const auto til = Dato(20241231);
    const auto efaktura = Dato(20240105);
    TKOVObjectList *posteringer = nullptr;
    TPosteringError *fejl = nullptr;
    TFindSumStateCO *sum = nullptr;
    QString url;
    // The outs are an empty list of postings, a sum without an id and no messages; the step
    // returned is 3. The checks after the loop rest on this answer: neither a sum with an empty id
    // nor an empty message list is handed out as an object.
    const std::string refresh = Answer({kIngen, R"({"id":""})", kIngen}, R"({"value":"3"})");
    const std::string liste = Answer({kIngen}, "[0,[]]");
    const struct
    {
        const char *Operation;
        // How many arguments from the front are compared with Leading. A row may stop early, as
        // the second Control row does: it compares 8 and leaves out the three holders that the row
        // before it has checked.
        std::size_t Count;
        std::string Leading;
        std::string Answer;
        std::function<void()> Call;
    } cases[] = {
        {"hentBilagEkstern", 5, R"([5001,"FA",17,20240105,12])", "{}",
            [&] { FFacade->hentBilagEkstern(5001, QStringLiteral("FA"), 17, 20240105, 12, url); }},
        {"linkArkiveToPosteringMatch2", 1, "[5001]", "{}", [&] { FFacade->linkArkiveToPosteringMatch2(5001); }},
        {"controlRefreshPosteringer", 11,
            R"([5001,{"value":2},true,20240101,20241231,false,20240105,101005,{"value":null},{"value":null},{"value":null}])",
            refresh,
            [&] {
                // The eleven arguments are the eight values in order and then three
                // {"value":null}, the empty holders for the postings, the errors and the sum. The
                // step travels as an object of its own, {"value":2}, while dates travel as plain
                // numbers.
                FFacade->controlRefreshPosteringer(5001, ControlStateType(2), true, fra.get(), til.get(), false,
                    efaktura.get(), 101005, posteringer, fejl, sum);
                // The call hands out a new list each time and the next row reuses the variable, so
                // the list is given to the fixture here, before its pointer is overwritten.
                HeldList(posteringer);
            }},
        {"controlRefreshPosteringer", 8, R"([5001,{"value":10},false,0,0,true,0,-1])", refresh,
            [&] {
                // A null date is sent as 0 and the account -1 goes through unchanged, so both
                // reach the server as numbers and not as null.
                FFacade->controlRefreshPosteringer(
                    5001, ControlStateType(10), false, nullptr, nullptr, true, nullptr, -1, posteringer, fejl, sum);
                HeldList(posteringer);
            }},
        {"listControlFakturaer", 5, R"([5001,{"value":3},20240105,20240105,{"value":null}])", liste,
            [&] {
                HeldList(FFacade->listControlFakturaer(5001, ControlFakturaFilter(3), efaktura.get(), efaktura.get()));
            }},
        {"listControlFakturaDetailUdenLink", 4, R"([5001,20240101,20241231,{"value":null}])", liste,
            [&] { HeldList(FFacade->listControlFakturaDetailUdenLink(5001, fra.get(), til.get(), fejl)); }},
    };
    for (const auto &c : cases) {
        // The trace shows the arguments and not the operation, since controlRefreshPosteringer
        // stands in two rows.
        SCOPED_TRACE(c.Leading);
        FExchange.Answers.push_back(c.Answer);
        c.Call();
        EXPECT_EQ(Operation(), c.Operation);
        EXPECT_EQ(LeadingArgs(c.Count), c.Leading);
    }
    // Both pointers were passed by reference to the calls above and are still null, so answers
    // without messages and without a sum id leave the caller nothing to free.
    EXPECT_EQ(fejl, nullptr);
    EXPECT_EQ(sum, nullptr);
}

TEST_F(KasseregistreringFacadeCOBilagTest, TheControlLineCallsSendTheLineAfterTheirMessageLists)
{
    TLinie *linie = StoredLinie(QStringLiteral("L1"));
    TLinie *slettes = StoredLinie(QStringLiteral("L9"));
    TBilag *bilag = StoredBilag("B1");
    TPosteringError *fejl1 = nullptr;
    TPosteringError *spoergsmaal = nullptr;
    TPosteringError *fejl2 = nullptr;
    // An out parameter is sent as a holder with null in it, also when the caller has nothing to
    // put there.
    const std::string ud = R"({"value":null})";
    const struct
    {
        const char *Operation;
        std::string Leading;
        // Arguments are counted from 0, so this is both the index of the line and the number of
        // arguments before it. For the save it is 4, the system number and three holders; for the
        // delete it is 3, as that sends two.
        std::size_t LiniePosition;
        const char *Id;
        std::function<void()> Call;
    } cases[] = {
        {"saveControlFakturaDetailPostering", "[5001," + ud + "," + ud + "," + ud + "]", 4, "L1",
            [&] { FFacade->saveControlFakturaDetailPostering(5001, fejl1, spoergsmaal, fejl2, linie); }},
        {"deleteControlFakturaDetailPostering", "[5001," + ud + "," + ud + "]", 3, "L9",
            [&] { FFacade->deleteControlFakturaDetailPostering(5001, slettes); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Operation);
        // One answer serves both rows. Its message lists are empty, so the save accepts the
        // returned line and the delete goes through.
        FExchange.Answers.push_back(Answer({kIngen, kIngen, kIngen}, LinieJson(QStringLiteral("L1"))));
        c.Call();
        EXPECT_EQ(Operation(), c.Operation);
        EXPECT_EQ(LeadingArgs(c.LiniePosition), c.Leading);
        EXPECT_EQ(boost::json::parse(Arg(c.LiniePosition)).at("id").as_string(), c.Id);
    }

    // The changed-account mark goes last; the line as the user left it goes with it.
    TLinie *aendret = StoredLinie(QStringLiteral("L2"));
    aendret->SetbelobPostering(75);
    // The mark is no part of the line's own JSON check below; it is read from argument 5, which
    // follows the line in argument 4.
    aendret->SetkontoChanged(true);
    FExchange.Answers.push_back(Answer({kIngen, kIngen, kIngen}, LinieJson(QStringLiteral("L2"))));
    FFacade->saveControlFakturaDetailPostering(5001, fejl1, spoergsmaal, fejl2, aendret);
    EXPECT_EQ(Arg(5), "true");
    // 75 is the value set on the client, not the 100 the line was stored with. The answer carries
    // 100 again, but what is read here is the request as it was sent.
    EXPECT_EQ(boost::json::parse(Arg(4)).at("belobPostering").to_number<double>(), 75);

    // Linking sends the lines in and out, then the voucher; removing a link sends the line in and out.
    FExchange.Answers.push_back(Answer({"[0,[]]"}, BilagJson("B1", true, "https://arkiv/b")));
    FFacade->linkArkivTilControlFakturaDetailPosteringer(5001, ListOf({linie, aendret}), bilag);
    EXPECT_EQ(Operation(), "linkArkivTilControlFakturaDetailPosteringer");
    EXPECT_EQ(Arg(0), "5001");
    // An in/out argument is wrapped, so the lines are found under "value". The voucher is a plain
    // in argument and has its fields at the top, as the check of argument 2 shows.
    const auto sendt = boost::json::parse(Arg(1)).at("value").as_array();
    // Stops the test if the count is wrong, because the next line reads element 1 without a bounds
    // check.
    ASSERT_EQ(sendt.size(), 2u);
    EXPECT_EQ(sendt[1].at("id").as_string(), "L2");
    EXPECT_EQ(boost::json::parse(Arg(2)).at("id").as_string(), "B1");

    // The out parameter is the line without its link and the return value is the voucher that was
    // linked to it. The order matters: the facade reloads a control line from the first and an
    // archive voucher from the second.
    FExchange.Answers.push_back(Answer({LinieJson(QStringLiteral("L1"))}, BilagJson("B1", false, "")));
    FFacade->fjernArkivLinkPaaControlFakturaDetailPostering(5001, linie);
    EXPECT_EQ(Operation(), "fjernArkivLinkPaaControlFakturaDetailPostering");
    EXPECT_EQ(Arg(0), "5001");
    EXPECT_EQ(boost::json::parse(Arg(1)).at("value").at("id").as_string(), "L1");
}

TEST_F(KasseregistreringFacadeCOBilagTest, TheVoucherAddressOfAPostingIsSavedRemovedAndCreated)
{
    TPosting *posting = StoredPosting();
    posting->Seturl(QStringLiteral("https://bilag/12"));
    posting->SeturlOprindelse(QChar(u'B'));

    // No answer is queued for this call. Afterwards the posting must still have the address set
    // above, its id and its stored mark, so a save alone does not blank or replace it.
    FFacade->saveUrlPaaPostering(posting);
    EXPECT_EQ(Operation(), "saveUrlPaaPostering");
    const auto sendt = boost::json::parse(Arg(0));
    EXPECT_EQ(sendt.at("url").as_string(), "https://bilag/12");
    EXPECT_EQ(sendt.at("urlOprindelse").as_string(), "B");
    EXPECT_EQ(posting->url(), QStringLiteral("https://bilag/12"));
    EXPECT_EQ(posting->ObjectID(), QStringLiteral("p1"));
    EXPECT_TRUE(posting->Stored());

    // Removing takes the posting as the server returns it, whatever the answer's flag.
    for (const bool fjernet : {true, false}) {
        SCOPED_TRACE(fjernet);
        // PostingJson without an edit gives a posting with no address. That the address is empty
        // afterwards therefore shows that the posting was reloaded from the out parameter, and the
        // flag is merely passed on as the result.
        FExchange.Answers.push_back(Answer({PostingJson(QStringLiteral("p1"))}, fjernet ? "true" : "false"));
        EXPECT_EQ(FFacade->fjernUrlPaaPostering(posting), fjernet);
        EXPECT_EQ(Operation(), "fjernUrlPaaPostering");
        EXPECT_EQ(boost::json::parse(Arg(0)).at("value").at("id").as_string(), "p1");
        EXPECT_TRUE(posting->url().isEmpty());
        // The address is put back so that the second pass, where the flag is false, again has one
        // to remove.
        posting->Seturl(QStringLiteral("https://bilag/12"));
    }

    // Creating the link hands out the server's messages as errors; none leaves Messages as it was.
    FExchange.Answers.push_back(Answer({PostingJson(QStringLiteral("p1"),
                                            [](TPostingValue &V) {
                                                V.setUrl(QStringLiteral("https://arkiv/7"));
                                                V.setUrlOprindelse(QChar(u'A'));
                                            }),
        Beskeder({kFejl})}));
    TMultiError *meddelelser = nullptr;
    FFacade->createUrlOnPost(posting, meddelelser);
    // The caller owns the error object that is handed out. The unique_ptr frees it at the end of
    // the test, while meddelelser keeps the bare pointer for the second call.
    const std::unique_ptr<TMultiError> held(meddelelser);
    EXPECT_EQ(Operation(), "createUrlOnPost");
    EXPECT_EQ(boost::json::parse(Arg(0)).at("value").at("id").as_string(), "p1");
    EXPECT_EQ(Arg(1), R"({"value":null})");
    EXPECT_EQ(posting->url(), QStringLiteral("https://arkiv/7"));
    ASSERT_NE(meddelelser, nullptr);
    EXPECT_EQ(Codes(meddelelser), QList<int>{kFejl});
    // These messages count as errors, severity 0, unlike the questions of the Control lists, which
    // have severity 1.
    EXPECT_EQ(meddelelser->GetError(0)->Severity(), 0);

    FExchange.Answers.push_back(Answer({PostingJson(QStringLiteral("p1")), kIngen}));
    FFacade->createUrlOnPost(posting, meddelelser);
    // With an empty message list the pointer is neither cleared nor freed. A caller that reuses
    // the variable still sees the list from the call before, so it has to reset it when it must
    // know whether this call gave messages.
    EXPECT_EQ(meddelelser, held.get());
}

TEST_F(KasseregistreringFacadeCOBilagTest, AVoucherAddressThatCannotBeFetchedLeavesUrlEmpty)
{
    // An old address is in the variable from the start, so that the checks can tell a cleared
    // variable from one that was never touched.
    QString url = QStringLiteral("https://gammel");
    FExchange.Answers.push_back(cannedexchange::Value(R"("https://bilag/ekstern/12")"));
    FFacade->hentBilagEkstern(5001, QString(), 0, 20240105, 12, url);
    // A null string is sent as an empty string and not as null.
    EXPECT_EQ(Arg(1), R"("")");
    EXPECT_EQ(url, QStringLiteral("https://bilag/ekstern/12"));

    // A broken connection reaches the caller as EReconnected. The address is emptied even though
    // the call throws, so a screen that catches the exception cannot open the voucher fetched
    // before.
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    EXPECT_THROW(FFacade->hentBilagEkstern(5001, QStringLiteral("FA"), 17, 20240105, 12, url), EReconnected);
    EXPECT_TRUE(url.isEmpty());

    url = QStringLiteral("https://gammel");
    // While the program closes the call returns normally instead of throwing. The empty address is
    // then the only sign that nothing was fetched.
    FSystem->SetvedAtAfslutte(true);
    FFacade->hentBilagEkstern(5001, QStringLiteral("FA"), 17, 20240105, 12, url);
    EXPECT_TRUE(url.isEmpty());
}

TEST_F(KasseregistreringFacadeCOBilagTest, ArchiveMatchingReplacesBothListReferencesWithTheServersPostings)
{
    TPosting *live = StoredPosting();
    // A posting the server has not given an id. It is sent with the id the client made up, which
    // is why the request is compared with its own ObjectID further down.
    TPosting *modpost = New<TPosting>();
    TKOVObjectList *foerste = ListOf({live});
    TKOVObjectList *anden = ListOf({modpost});
    // The call takes its lists by reference and puts new ones in their place. foerste and anden
    // keep the original pointers, so the test can see both the exchange and that the old lists
    // still have their contents.
    TKOVObjectList *liste1 = foerste;
    TKOVObjectList *liste2 = anden;
    // The first list comes back with p1, which is live, and with p2, which the client has not
    // seen; the second comes back empty. One answer thus covers a reload, a new object and a
    // posting that is no longer listed.
    FExchange.Answers.push_back(Answer({"[0,["
            + PostingJson(QStringLiteral("p1"), [](TPostingValue &V) { V.setUrl(QStringLiteral("https://arkiv/1")); })
            + "," + PostingJson(QStringLiteral("p2")) + "]]",
        kIngen}));

    FFacade->findMatchIArkiv(5001, liste1, liste2);
    // The new lists belong to the caller, in addition to the two it passed in. Both are given to
    // the fixture so that they are released with the rest.
    HeldList(liste1);
    HeldList(liste2);

    EXPECT_EQ(Operation(), "findMatchIArkiv");
    EXPECT_EQ(Arg(0), "5001");
    EXPECT_EQ(boost::json::parse(Arg(1)).at("value").at(0).at("id").as_string(), "p1");
    EXPECT_EQ(boost::json::parse(Arg(2)).at("value").at(0).at("id").as_string(), modpost->ObjectID().toStdString());
    ASSERT_NE(liste1, foerste);
    ASSERT_NE(liste2, anden);
    ASSERT_EQ(liste1->Count(), 2);
    // The same object as before the call, now with the new address: a grid that shows the live
    // posting sees the match without being given another pointer.
    EXPECT_EQ(liste1->Items(0), live);
    EXPECT_EQ(live->url(), QStringLiteral("https://arkiv/1"));
    EXPECT_EQ(static_cast<TPosting *>(liste1->Items(1))->ObjectID(), QStringLiteral("p2"));
    EXPECT_EQ(liste2->Count(), 0);
    // The caller's own lists are untouched.
    EXPECT_EQ(foerste->Count(), 1);
    EXPECT_EQ(anden->Count(), 1);

    // Two empty lists go as two empty sequences.
    TKOVObjectList *tom1 = HeldList(new TKOVObjectList);
    TKOVObjectList *tom2 = HeldList(new TKOVObjectList);
    FExchange.Answers.push_back(Answer({kIngen, kIngen}));
    FFacade->findMatchIArkiv(5001, tom1, tom2);
    HeldList(tom1);
    HeldList(tom2);
    // The whole argument list is compared here, so a third argument after the two lists would also
    // be noticed.
    EXPECT_EQ(Args(), R"([5001,{"value":[]},{"value":[]}])");

    // A failure while the program closes lists the postings as they were sent.
    liste1 = foerste;
    liste2 = anden;
    FSystem->SetvedAtAfslutte(true);
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    FFacade->findMatchIArkiv(5001, liste1, liste2);
    HeldList(liste1);
    HeldList(liste2);
    // Also after a failure the first list is a new one, so the caller can release what it passed
    // and what it got back in the same way as after a success.
    ASSERT_NE(liste1, foerste);
    ASSERT_EQ(liste1->Count(), 1);
    EXPECT_EQ(liste1->Items(0), live);
    ASSERT_EQ(liste2->Count(), 1);
    EXPECT_EQ(liste2->Items(0), modpost);
}

TEST_F(KasseregistreringFacadeCOBilagTest, LinkingAPostingOrAnInvoiceReloadsWhatTheServerStored)
{
    TPosting *posting = StoredPosting();
    TBilag *bilag = StoredBilag("B1");
    FExchange.Answers.push_back(cannedexchange::Value(BilagJson("B1", true, "https://arkiv/b1")));
    FFacade->linkArkivTilPostering(5001, posting, bilag);
    EXPECT_EQ(Operation(), "linkArkivTilPostering");
    EXPECT_EQ(Arg(0), "5001");
    EXPECT_EQ(boost::json::parse(Arg(1)).at("id").as_string(), "p1");
    // arkivkommentar is a field of the voucher, so finding it shows that argument 2 is the whole
    // voucher and not just its id.
    EXPECT_TRUE(boost::json::parse(Arg(2)).as_object().contains("arkivkommentar"));
    EXPECT_TRUE(bilag->linketTidliger());
    EXPECT_EQ(bilag->url(), QStringLiteral("https://arkiv/b1"));

    // The invoice is a plain state value without a client object behind it. The match can
    // therefore report its result in the posting alone.
    auto faktura = std::make_shared<fakturering::TFakturaSalgListeState>();
    faktura->setId(QStringLiteral("F7"));
    faktura->setFakturaNrIdfelt2(4711);
    faktura->setUrlOprindelse(QChar(u'Q'));
    FExchange.Answers.push_back(
        cannedexchange::Value(PostingJson(QStringLiteral("p1"), [](TPostingValue &V) { V.setIdfelt2(4711); })));
    // The result is the posting that was passed in, reloaded in place, and not a second object for
    // the same id. The 4711 checked below comes from the answer.
    EXPECT_EQ(FFacade->matchQiroPaymentPostWithQiroInvoicePost(posting, faktura), posting);
    EXPECT_EQ(Operation(), "matchQiroPaymentPostWithQiroInvoicePost");
    EXPECT_EQ(boost::json::parse(Arg(0)).at("id").as_string(), "p1");
    EXPECT_EQ(boost::json::parse(Arg(1)).at("fakturaNrIdfelt2").as_int64(), 4711);
    EXPECT_EQ(posting->idfelt2(), 4711);

    FExchange.Answers.push_back(cannedexchange::Value(
        PostingJson(QStringLiteral("p1"), [](TPostingValue &V) { V.setUrl(QStringLiteral("https://faktura/7")); })));
    EXPECT_EQ(FFacade->linkMatchedFakturaToPosteringAndArkiv(posting, QStringLiteral("F7")), posting);
    EXPECT_EQ(Operation(), "linkMatchedFakturaToPosteringAndArkiv");
    EXPECT_EQ(Arg(1), R"("F7")");
    EXPECT_EQ(posting->url(), QStringLiteral("https://faktura/7"));

    // A failure of the match is a read's failure: nothing is set on the posting.
    Fail(Refuse);
    // The refusal still reaches the caller with its code, but unlike the calls in the next test
    // this one leaves Error() null, so a screen has to show the reason from the exception.
    EXPECT_EQ(SaveErrorCode([&] { FFacade->matchQiroPaymentPostWithQiroInvoicePost(posting, faktura); }), kFejl);
    EXPECT_EQ(posting->Error(), nullptr);
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    EXPECT_THROW(FFacade->matchQiroPaymentPostWithQiroInvoicePost(posting, faktura), EReconnected);
}

TEST_F(KasseregistreringFacadeCOBilagTest, FailedSavesAndLinksLeaveTheirReasonOnTheObjectTheyChange)
{
    TPosting *posting = StoredPosting();
    TBilag *bilag = StoredBilag("B1");
    TLinie *linie = StoredLinie(QStringLiteral("L1"));
    TMultiError *meddelelser = nullptr;
    TPosteringError *fejl1 = nullptr;
    TPosteringError *spoergsmaal = nullptr;
    TPosteringError *fejl2 = nullptr;
    TKOVObjectList *linier = ListOf({linie});
    // Each row pairs a call with the object that must carry the reason. For the two archive links
    // it is the voucher, since that is what the answer reloads, even though postings or lines are
    // sent along.
    const TObjectCall calls[] = {
        {"saveUrlPaaPostering", posting, [&] { FFacade->saveUrlPaaPostering(posting); }},
        {"fjernUrlPaaPostering", posting, [&] { FFacade->fjernUrlPaaPostering(posting); }},
        {"createUrlOnPost", posting, [&] { FFacade->createUrlOnPost(posting, meddelelser); }},
        {"linkMatchedFakturaToPosteringAndArkiv", posting,
            [&] { FFacade->linkMatchedFakturaToPosteringAndArkiv(posting, QStringLiteral("F7")); }},
        {"linkArkivTilPostering", bilag, [&] { FFacade->linkArkivTilPostering(5001, posting, bilag); }},
        {"linkArkivTilControlFakturaDetailPosteringer", bilag,
            [&] { FFacade->linkArkivTilControlFakturaDetailPosteringer(5001, linier, bilag); }},
        {"saveControlFakturaDetailPostering", linie,
            [&] { FFacade->saveControlFakturaDetailPostering(5001, fejl1, spoergsmaal, fejl2, linie); }},
        {"fjernArkivLinkPaaControlFakturaDetailPostering", linie,
            [&] { FFacade->fjernArkivLinkPaaControlFakturaDetailPostering(5001, linie); }},
        {"deleteControlFakturaDetailPostering", linie,
            [&] { FFacade->deleteControlFakturaDetailPostering(5001, linie); }},
    };
    ExpectErrorsOnObjects(calls, Refuse, kFejl);
    // A refused call changes no more than the error: the posting still counts as stored, and the
    // line whose delete was refused is not marked as deleted.
    EXPECT_TRUE(posting->Stored());
    EXPECT_FALSE(linie->IsDeleting());

    // While the program closes each returns its default and nothing is handed out.
    FSystem->SetvedAtAfslutte(true);
    // The server refuses as before, but with the closing flag set the calls below must return
    // without throwing.
    Fail(Refuse);
    EXPECT_FALSE(FFacade->fjernUrlPaaPostering(posting));
    EXPECT_EQ(FFacade->matchQiroPaymentPostWithQiroInvoicePost(
                  posting, std::make_shared<fakturering::TFakturaSalgListeState>()),
        nullptr);
    EXPECT_EQ(FFacade->linkMatchedFakturaToPosteringAndArkiv(posting, QStringLiteral("F7")), nullptr);
    EXPECT_EQ(FFacade->saveControlFakturaDetailPostering(5001, fejl1, spoergsmaal, fejl2, linie), nullptr);
    // This one returns the voucher it was given and not null, so a caller cannot use the result to
    // see whether the link was made.
    EXPECT_EQ(FFacade->linkArkivTilControlFakturaDetailPosteringer(5001, linier, bilag), bilag);
    FFacade->createUrlOnPost(posting, meddelelser);
    EXPECT_EQ(meddelelser, nullptr);
    EXPECT_EQ(fejl1, nullptr);
    EXPECT_EQ(spoergsmaal, nullptr);
    EXPECT_EQ(fejl2, nullptr);
}

TEST_F(KasseregistreringFacadeCOBilagTest, TheControlRunSetsEachErrorOnThePostingItNamesAndKeepsTheRest)
{
    // Only p1 is live before the run. The posting p2 is created from the answer, and no message
    // names it, so its error must stay null.
    TPosting *live = StoredPosting();
    const auto dato = Dato(20240105);
    const std::string sum
        = R"({"id":"s1","kvantum1":2,"kvantum2":0,"bruttoBeloeb":125,"nettoBeloeb":100,"momsBeloeb":25})";
    const struct
    {
        const char *Navn;
        std::string Fejl;
        // The codes that must remain in the handed-out list after the messages that name a listed
        // posting have been moved to it.
        QList<int> Tilbage;
    } cases[] = {
        {"one error names no listed posting", BeskederTil({{kFejl, "p1"}, {kAndenFejl, "x9"}}), {kAndenFejl}},
        {"every error names a listed posting", BeskederTil({{kFejl, "p1"}}), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // Both rows use the same live posting. Without this the second row would find the kFejl
        // set by the first and pass even if its own message were lost.
        live->SetError(nullptr);
        // The outs are the postings, the sum and the messages, in that order, and the return value
        // is the next step. In the first row kFejl names p1 and moves to it, while kAndenFejl
        // names x9, which is not in the list, and stays.
        FExchange.Answers.push_back(
            Answer({"[0,[" + PostingJson(QStringLiteral("p1"), [](TPostingValue &V) { V.setBelob(300); }) + ","
                           + PostingJson(QStringLiteral("p2")) + "]]",
                       sum, c.Fejl},
                R"({"value":"6"})"));
        TKOVObjectList *posteringer = nullptr;
        TPosteringError *fejl = nullptr;
        TFindSumStateCO *sumCO = nullptr;

        const ControlStateType naeste = FFacade->controlRefreshPosteringer(
            5001, ControlStateType(5), true, dato.get(), dato.get(), false, dato.get(), -1, posteringer, fejl, sumCO);
        HeldList(posteringer);
        Held(sumCO);
        const std::unique_ptr<TPosteringError> held(fejl);

        // The step comes from the server's answer: the run was asked for with step 5 and the
        // answer says 6.
        EXPECT_EQ(int(naeste), 6);
        ASSERT_NE(sumCO, nullptr);
        EXPECT_EQ(sumCO->momsBeloeb(), 25);
        ASSERT_EQ(posteringer->Count(), 2);
        EXPECT_EQ(posteringer->Items(0), live);
        EXPECT_EQ(live->belob(), 300);
        EXPECT_EQ(Codes(live->Error()), QList<int>{kFejl});
        EXPECT_EQ(static_cast<TPosting *>(posteringer->Items(1))->Error(), nullptr);
        // Errors stays a list even when nothing is left in it.
        ASSERT_NE(fejl, nullptr);
        EXPECT_EQ(Codes(fejl), c.Tilbage);
        EXPECT_TRUE(fejl->AsQuestions());
    }
}

TEST_F(KasseregistreringFacadeCOBilagTest, AControlRunThatFailsWhileTheProgramClosesGoesToStep11WithNoPostings)
{
    const auto dato = Dato(20240105);
    TKOVObjectList *posteringer = nullptr;
    TPosteringError *fejl = nullptr;
    TFindSumStateCO *sum = nullptr;
    // Without the closing flag the failure is thrown on to the caller. The same failure then meets
    // the second call, where the flag turns it into a normal return.
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    EXPECT_THROW(FFacade->controlRefreshPosteringer(5001, ControlStateType(5), true, dato.get(), dato.get(), false,
                     dato.get(), -1, posteringer, fejl, sum),
        EReconnected);

    FSystem->SetvedAtAfslutte(true);
    const ControlStateType naeste = FFacade->controlRefreshPosteringer(
        5001, ControlStateType(5), true, dato.get(), dato.get(), false, dato.get(), -1, posteringer, fejl, sum);
    HeldList(posteringer);
    // The failed run answers with 11 and not with the step 5 it was given, so the caller does not
    // go on from where it stood.
    EXPECT_EQ(int(naeste), 11);
    // The list is empty but not null, so the caller can count and release it as after any other
    // run. The errors and the sum are null.
    ASSERT_NE(posteringer, nullptr);
    EXPECT_EQ(posteringer->Count(), 0);
    EXPECT_EQ(fejl, nullptr);
    EXPECT_EQ(sum, nullptr);
}

TEST_F(KasseregistreringFacadeCOBilagTest, ControlInvoiceListsSetTheQuestionsOnTheInvoicesAndLinesTheyName)
{
    auto faktura = std::make_shared<kasseregistrering::TControlFakturaState>();
    faktura->setId(QStringLiteral("F1"));
    faktura->setKodeVirkprivat(QChar(u' '));
    faktura->setKodePerson(QChar(u' '));
    faktura->setKodeAflusning(QChar(u' '));
    faktura->setUrlOprindelse(QChar(u' '));
    // The two lines lie inside the invoice and are not in the returned list themselves. The
    // message for L2 can therefore be placed only if the facade also looks through the lines of
    // each invoice.
    faktura->setDetailListe({LinieValue(QStringLiteral("L1")), LinieValue(QStringLiteral("L2"))});
    const auto dato = Dato(20240105);
    // One message names the invoice, one a line in it, and x9 names neither. This method has no
    // parameter for what is left over, so the x9 message must simply not turn up on F1 or its
    // lines.
    FExchange.Answers.push_back(Answer({BeskederTil({{kFejl, "F1"}, {kAndenFejl, "L2"}, {kSpoergsmaal, "x9"}})},
        "[0,[" + statecotests::Json(faktura) + "]]"));

    TKOVObjectList *fakturaer
        = HeldList(FFacade->listControlFakturaer(5001, ControlFakturaFilter(0), dato.get(), dato.get()));

    ASSERT_EQ(fakturaer->Count(), 1);
    auto *f1 = static_cast<TControlFakturaStateCO *>(fakturaer->Items(0));
    EXPECT_EQ(Codes(f1->Error()), QList<int>{kFejl});
    TKOVObjectList *linier = f1->GetDetailLinier();
    ASSERT_EQ(linier->Count(), 2);
    EXPECT_EQ(static_cast<TLinie *>(linier->Items(0))->Error(), nullptr);
    const auto *linieFejl = dynamic_cast<const TMultiError *>(static_cast<TLinie *>(linier->Items(1))->Error());
    ASSERT_NE(linieFejl, nullptr);
    EXPECT_EQ(Codes(linieFejl), QList<int>{kAndenFejl});
    // A message from this list is set as a question, severity 1, although the answer itself looks
    // the same as one that holds errors.
    EXPECT_EQ(linieFejl->GetError(0)->Severity(), 1);

    // The lines without a link keep what names no listed line for the screen's error panel.
    TLinie *live = StoredLinie(QStringLiteral("L3"));
    TPosteringError *spoergsmaal = nullptr;
    // L3 was stored with 100 and comes back with 40, so the checks see both the reload of the live
    // line and the message set on it. The error must be there after the reload.
    FExchange.Answers.push_back(Answer({BeskederTil({{kFejl, "L3"}, {kSpoergsmaal, "x9"}})},
        "[0,[" + LinieJson(QStringLiteral("L3"), [](TLinieValue &V) { V.setBelobPostering(40); }) + "]]"));
    TKOVObjectList *udenLink
        = HeldList(FFacade->listControlFakturaDetailUdenLink(5001, dato.get(), dato.get(), spoergsmaal));
    const std::unique_ptr<TPosteringError> held(spoergsmaal);
    ASSERT_EQ(udenLink->Count(), 1);
    EXPECT_EQ(udenLink->Items(0), live);
    EXPECT_EQ(live->belobPostering(), 40);
    EXPECT_EQ(Codes(live->Error()), QList<int>{kFejl});
    // The kFejl that was set on L3 is gone from the list; what is left is the one message that
    // names no listed line.
    EXPECT_EQ(Codes(spoergsmaal), QList<int>{kSpoergsmaal});

    // Without messages Questions is null, whatever the caller held.
    TPosteringError *foer = spoergsmaal;
    FExchange.Answers.push_back(Answer({kIngen}, "[0,[]]"));
    // The pointer is overwritten without the old list being freed. That list is owned by held, so
    // a caller that passes a pointer it owns must have another hold on it, as here.
    HeldList(FFacade->listControlFakturaDetailUdenLink(5001, dato.get(), dato.get(), spoergsmaal));
    EXPECT_EQ(spoergsmaal, nullptr);
    EXPECT_NE(foer, nullptr);
}

TEST_F(KasseregistreringFacadeCOBilagTest, ASavedControlLineReloadsOnlyWhenTheServerFoundNoErrors)
{
    const struct
    {
        const char *Navn;
        std::string Fejl1;
        std::string Spoergsmaal;
        std::string Fejl2;
        // The amount expected on the line after the save: 150 is the server's value and means the
        // line was reloaded, 99 is the user's and means it was left alone.
        double Belob;
    } cases[] = {
        {"questions only", kIngen, Beskeder({kSpoergsmaal}), kIngen, 150},
        {"errors in out 0", Beskeder({kFejl}), Beskeder({kSpoergsmaal}), kIngen, 99},
        {"errors in out 2", kIngen, kIngen, Beskeder({kFejl}), 99},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        TLinie *linie = StoredLinie(QStringLiteral("L1"));
        // 99 differs from both the 100 the line was stored with and the 150 in the answer, so the
        // amount alone tells which of the three the line ended with.
        linie->SetbelobPostering(99);
        FExchange.Answers.push_back(Answer({c.Fejl1, c.Spoergsmaal, c.Fejl2},
            LinieJson(QStringLiteral("L1"), [](TLinieValue &V) { V.setBelobPostering(150); })));
        TPosteringError *fejl1 = nullptr;
        TPosteringError *spoergsmaal = nullptr;
        TPosteringError *fejl2 = nullptr;

        // Errors in the answer do not make the save throw, and the result is the line in all three
        // cases. The caller has to look at the two error lists to know whether the line was saved.
        EXPECT_EQ(FFacade->saveControlFakturaDetailPostering(5001, fejl1, spoergsmaal, fejl2, linie), linie);
        const std::unique_ptr<TPosteringError> held1(fejl1);
        const std::unique_ptr<TPosteringError> held2(spoergsmaal);
        const std::unique_ptr<TPosteringError> held3(fejl2);

        EXPECT_EQ(linie->belobPostering(), c.Belob);
        // What the server found goes out through the parameters and is not set on the line as
        // well.
        EXPECT_EQ(linie->Error(), nullptr);
        EXPECT_EQ(fejl1 != nullptr, c.Fejl1 != kIngen);
        EXPECT_EQ(fejl2 != nullptr, c.Fejl2 != kIngen);
        EXPECT_EQ(spoergsmaal != nullptr, c.Spoergsmaal != kIngen);
        // The lists keep their kind: what comes in out 0 and out 2 has severity 0, and what comes
        // in out 1 has severity 1. Each may be null, depending on the row.
        for (const TPosteringError *fejl : {fejl1, fejl2}) {
            if (fejl) {
                EXPECT_EQ(fejl->GetError(0)->Severity(), 0);
            }
        }
        if (spoergsmaal) {
            EXPECT_EQ(spoergsmaal->GetError(0)->Severity(), 1);
        }
    }
}

TEST_F(KasseregistreringFacadeCOBilagTest, AControlLineIsDeletedOnlyWhenTheServerFoundNoErrors)
{
    // A line of type L never reaches the server: no request is sent, nothing is thrown and the
    // line is not marked as deleted. A caller cannot tell this from a successful delete without
    // asking IsDeleting.
    TLinie *lukket = StoredLinie(QStringLiteral("L9"), [](TLinieValue &V) { V.setPosteringsType(QChar(u'L')); });
    FFacade->deleteControlFakturaDetailPostering(5001, lukket);
    EXPECT_TRUE(FExchange.Requests.empty());
    EXPECT_FALSE(lukket->IsDeleting());

    // An error in either of the two lists is enough to stop the delete, so each is tried with the
    // other one empty.
    for (const auto &answer : {Answer({Beskeder({kFejl}), kIngen}), Answer({kIngen, Beskeder({kFejl})})}) {
        TLinie *linie = StoredLinie(QStringLiteral("L1"));
        FExchange.Answers.push_back(answer);
        // Unlike the save, the delete turns errors in the answer into an exception, and it sets
        // them on the line as well, as the checks below show.
        EXPECT_THROW(FFacade->deleteControlFakturaDetailPostering(5001, linie), EKOVSaveException);
        EXPECT_FALSE(linie->IsDeleting());
        ASSERT_NE(dynamic_cast<TPosteringError *>(linie->Error()), nullptr);
        EXPECT_EQ(Codes(linie->Error()), QList<int>{kFejl});
    }

    TLinie *linie = StoredLinie(QStringLiteral("L2"));
    FExchange.Answers.push_back(Answer({kIngen, kIngen}));
    FFacade->deleteControlFakturaDetailPostering(5001, linie);
    // With both lists empty the line is marked as deleted on the client too.
    EXPECT_TRUE(linie->IsDeleting());
}

TEST_F(KasseregistreringFacadeCOBilagTest, VoucherLinksOfControlLinesReloadTheLiveLinesAndVoucher)
{
    TLinie *l1 = StoredLinie(QStringLiteral("L1"));
    TLinie *l2 = StoredLinie(QStringLiteral("L2"));
    TBilag *bilag = StoredBilag("B1");
    // Both lines are sent, but the answer names only L1. Lines are matched by id and not by
    // position or count, so L2 stays as it was, without an address.
    FExchange.Answers.push_back(Answer(
        {"[0,[" + LinieJson(QStringLiteral("L1"), [](TLinieValue &V) { V.setUrl(QStringLiteral("https://arkiv/b")); })
            + "]]"},
        BilagJson("B1", true, "https://arkiv/b")));

    EXPECT_EQ(FFacade->linkArkivTilControlFakturaDetailPosteringer(5001, ListOf({l1, l2}), bilag), bilag);
    EXPECT_TRUE(bilag->linketTidliger());
    EXPECT_EQ(l1->url(), QStringLiteral("https://arkiv/b"));
    EXPECT_TRUE(l2->url().isEmpty());

    // Removing the link of a line refreshes the voucher a screen holds.
    FExchange.Answers.push_back(Answer({LinieJson(QStringLiteral("L1"))}, BilagJson("B1", false, "https://arkiv/b")));
    // The voucher is not an argument of this call. The live B1 is found by the id in the return
    // value, and its flag goes back from true to false.
    FFacade->fjernArkivLinkPaaControlFakturaDetailPostering(5001, l1);
    EXPECT_TRUE(l1->url().isEmpty());
    EXPECT_FALSE(bilag->linketTidliger());

    // A voucher no one holds is not kept alive by the refresh.
    FExchange.Answers.push_back(Answer({LinieJson(QStringLiteral("L1"))}, BilagJson("B2", false, "")));
    FFacade->fjernArkivLinkPaaControlFakturaDetailPostering(5001, l1);
    // The answer named a voucher that no object stood for. Looking it up by id afterwards must
    // give null, or each removed link would leave a voucher behind in the client.
    TKOVForretningsKlasse *b2 = TKOVCorbaObject::Find(TBilag::StaticClass(), QStringLiteral("B2"));
    EXPECT_EQ(b2, nullptr);
    if (b2)
        b2->Free();
}

// An answer that names no stored object would free the posting or line that the grid still shows: it is a
// faulty answer, and the object stays as the caller holds it.
TEST_F(KasseregistreringFacadeCOBilagTest, AnAnswerWithoutTheStoredIdLeavesThePostingOrLineAlive)
{
    TPosting *posting = StoredPosting();
    TLinie *linie = StoredLinie(QStringLiteral("L1"));
    TMultiError *meddelelser = nullptr;
    TPosteringError *fejl1 = nullptr;
    TPosteringError *spoergsmaal = nullptr;
    TPosteringError *fejl2 = nullptr;
    // A well-formed answer that lacks the one thing needed to match it to an object, its id.
    const std::string udenId = R"({"id":""})";
    const struct
    {
        const char *Name;
        TKOVCorbaObject *Object;
        // The empty id stands where the call looks for its reloaded object: in out 0 for those
        // that take it as an in/out argument, and in the return value for the rest.
        std::string Answer;
        std::function<void()> Call;
    } calls[] = {
        {"fjernUrlPaaPostering", posting, Answer({udenId}, "true"), [&] { FFacade->fjernUrlPaaPostering(posting); }},
        {"createUrlOnPost", posting, Answer({udenId, kIngen}), [&] { FFacade->createUrlOnPost(posting, meddelelser); }},
        {"matchQiroPaymentPostWithQiroInvoicePost", posting, Answer({}, udenId),
            [&] {
                FFacade->matchQiroPaymentPostWithQiroInvoicePost(
                    posting, std::make_shared<fakturering::TFakturaSalgListeState>());
            }},
        {"linkMatchedFakturaToPosteringAndArkiv", posting, Answer({}, udenId),
            [&] { FFacade->linkMatchedFakturaToPosteringAndArkiv(posting, QStringLiteral("F7")); }},
        {"saveControlFakturaDetailPostering", linie, Answer({kIngen, kIngen, kIngen}, udenId),
            [&] { FFacade->saveControlFakturaDetailPostering(5001, fejl1, spoergsmaal, fejl2, linie); }},
        {"fjernArkivLinkPaaControlFakturaDetailPostering", linie, Answer({udenId}, BilagJson("B1", false, "")),
            [&] { FFacade->fjernArkivLinkPaaControlFakturaDetailPostering(5001, linie); }},
    };
    for (const auto &call : calls) {
        SCOPED_TRACE(call.Name);
        // The id is copied before the call, because an object that took over the answer would have
        // an empty id afterwards.
        const QString id = call.Object->ObjectID();
        FExchange.Answers.push_back(call.Answer);
        // Just the fact that the call throws is fixed here, not the type. The operation checked
        // next shows that the request did go out, so the failure comes from the answer.
        EXPECT_ANY_THROW(call.Call());
        EXPECT_EQ(Operation(), call.Name);
        EXPECT_EQ(call.Object->ObjectID(), id);
        EXPECT_FALSE(call.Object->IsDeleting());
        // Several rows share the same posting or line, so each starts without an error from the
        // row before.
        call.Object->SetError(nullptr);
    }
}

// A new line whose save lost its answer is the one line like it that the server stored after the save began and
// that no client object holds: a line stored before, however like it, is never taken for it, and of two alike stored
// after it (another log-on may have stored one) neither is.
TEST_F(KasseregistreringFacadeCOBilagTest, ALostNewControlLineIsTheOneLikeItStoredAfterTheSaveBegan)
{
    TabtSvar::TFoerGemning foer;
    // Id 100 is noted as known before the save. Ids are compared by order and not by equality: 99
    // was not noted, and the first case still expects it to be passed over.
    foer.Noter(QStringLiteral("100"));
    StoredLinie(QStringLiteral("107"));
    const auto andetBeloeb = [](TLinieValue &V) { V.setBelobPostering(101); };
    const kasseregistrering::ControlFakturaDetailStateArray foerGemningen{
        LinieValue(QStringLiteral("99")), LinieValue(QStringLiteral("100"))};
    kasseregistrering::ControlFakturaDetailStateArray efter = foerGemningen;
    // After 100 come three lines. 105 has the amount 101 instead of 100 and is not alike, and 107
    // is held, which leaves 104 as the one to take.
    efter << LinieValue(QStringLiteral("104")) << LinieValue(QStringLiteral("105"), andetBeloeb)
          << LinieValue(QStringLiteral("107"));
    // Ids of their own: the line taken in the case before holds its id.
    kasseregistrering::ControlFakturaDetailStateArray toEns = foerGemningen;
    toEns << LinieValue(QStringLiteral("110")) << LinieValue(QStringLiteral("111"));
    const struct
    {
        const char *Navn;
        kasseregistrering::ControlFakturaDetailStateArray PaaServer;
        QString Id;
        // False unless a row says otherwise. It separates the two reasons for an empty Id: nothing
        // was found, or more than one was.
        bool Flere = false;
    } cases[] = {
        {"only lines stored before the save", foerGemningen, QString()},
        {"the one alike after it, not held", efter, QStringLiteral("104")},
        {"two alike after it", toEns, QString(), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // Each row starts from a new line with a temporary id and otherwise the same fields as the
        // alike lines on the server, so the id itself cannot be part of what makes two lines
        // alike.
        TLinie *ny = Held(TQ27CorbaFacade::GetObjectFromState<TLinie>(
            QStringLiteral("[NEW]1"), LinieValue(QStringLiteral("[NEW]1"))));
        ASSERT_TRUE(TKOVCorbaObject::IsNewID(ny));
        // Two candidates give an exception and not false, so the caller can tell a line that may
        // already be stored from one that was not found. With 110 and 111 both alike and after
        // 100, neither can be picked.
        if (c.Flere)
            EXPECT_THROW(FFacade->controlLinieGemt(ny, c.PaaServer, foer), TabtSvar::EFlereGemte);
        else
            EXPECT_EQ(FFacade->controlLinieGemt(ny, c.PaaServer, foer), !c.Id.isEmpty());
        // A line that was found takes over the server's id, 104. In the other two cases, the
        // exception included, it keeps [NEW]1 and so still counts as new.
        EXPECT_EQ(ny->ObjectID(), c.Id.isEmpty() ? QStringLiteral("[NEW]1") : c.Id);
    }
}

} // namespace KasseregistreringFacadeCOBilagTest
