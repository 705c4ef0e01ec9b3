// The postings facade object against a canned transport: a posting saved with its counter-posting and
// the server's errors, messages and questions on each, status and opening status postings, deletes that
// keep or remove the postings, generated postings, the account card, voucher links, and the move orders
// with every warning of a refused one.

#include <functional>
#include <initializer_list>
#include <string>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/FacadeTestFixture.h"
#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_co.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/generel/businessclasses/GenerelRegistration.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "modules/posteringer/businessclasses/FlytningAfPosterStateCO.h"
#include "modules/posteringer/businessclasses/KontokortPosteringStateCO.h"
#include "modules/posteringer/businessclasses/PosteringStateCO.h"
#include "modules/posteringer/businessclasses/PosteringerFacadeCO.h"
#include "modules/posteringer/businessclasses/PosteringerRegistration.h"

namespace PosteringerFacadeCOTest {

using cannedexchange::Value;
using facadetest::SaveErrorCode;
using TPostering = TPosteringStateCO;
using TValue = posteringer::TPosteringState;
using TFlytningValue = posteringer::TFlytningAfPosterState;

// The four codes differ so that a list ending up in the wrong place shows in a plain comparison of
// codes. The message test also uses kMeddelelse + 1, 1703031, so that number must stay free.
constexpr int kFejl = 1703020;
constexpr int kAndenFejl = 1703021;
constexpr int kMeddelelse = 1703030;
constexpr int kSpoergsmaal = 1703010;
// An empty list as the server sends it. The tests expect a null list pointer to come out of it,
// except from hentFlytninger, which is expected to hand over a list with no entries.
const std::string kIngen = "[0,[]]";
// How an out parameter goes up with nothing in it. One that carries an object has it under the
// same "value" key, which is why several tests look up "value" first and others do not.
const std::string kVN = R"({"value":null})";

// A posting as the server returns it: type E on 1010 05, 100 kr., no codes; Edit changes it further.
std::string PosteringJson(const QString &Id, const std::function<void(TValue &)> &Edit = nullptr)
{
    auto value = std::make_shared<TValue>();
    value->setId(Id);
    value->setSystemNummer(5001);
    // Together with the 5 below this is the account that the client objects take as one integer:
    // 1010 * 100 + 5 = 101005.
    value->setKontoGrundkonto(1010);
    value->setKontoSpecifikation(5);
    value->setBelob(100);
    value->setKodeMoms(-1);
    value->setKodeSted(-1);
    value->setKodeProduktionsgren(-1);
    // Calls each setter through its member pointer, so the one-character codes hold a space. The
    // three codes set after the loop are not among these.
    for (auto setter : {&TValue::setIndberetterKode, &TValue::setRegnskabsType, &TValue::setKodeAflusning,
             &TValue::setKodeVirkprivat, &TValue::setKodePerson, &TValue::setKodeAjour, &TValue::setUrlOprindelse})
        ((*value).*setter)(QChar(u' '));
    value->setPosteringsTypeKode(QChar(u'E'));
    value->setDebetKredit(QChar(u'D'));
    value->setKodeGodkend(QChar(u'K'));
    // Runs last, so a test's own values win over everything set above.
    if (Edit)
        Edit(*value);
    return statecotests::Json(value);
}

// A list of server messages, one per code, as an out parameter carries it.
std::string Beskeder(std::initializer_list<int> Koder)
{
    std::string items;
    // Each entry has the same errorOfType, so the severities the tests read, 0 or 1, do not come
    // from the entry but from the parameter its list arrives in.
    for (const int kode : Koder)
        items += std::string(items.empty() ? "" : ",") + R"({"cName":"c","objectID":"","propertyName":"","errorCode":)"
            + std::to_string(kode) + R"(,"errorText":"Tekst","errorTexts":[],"errorOfType":{"value":0}})";
    // With no codes this gives the same text as kIngen.
    return "[0,[" + items + "]]";
}

// The answer of a call without a return value. The texts go in unquoted and in the order of the
// operation's out parameters, so a string value must bring its own quotes, as in R"("f1")".
std::string Outs(std::initializer_list<std::string> Outs)
{
    std::string text;
    for (const std::string &out : Outs)
        text += (text.empty() ? "" : ",") + out;
    return R"({"returnOutparameters":[)" + text + "]}";
}

std::string Svar(const std::string &Result, std::initializer_list<std::string> Outs)
{
    // The parameter hides the function of the same name, hence the full qualification. substr(1)
    // drops the opening brace so both parts form one object: Svar("true", {"1"}) gives
    // {"returnValue":true,"returnOutparameters":[1]}.
    return R"({"returnValue":)" + Result + "," + ::PosteringerFacadeCOTest::Outs(Outs).substr(1);
}

// The codes of an error list, or the code of a single error; Severity receives the severity of each.
QList<int> Koder(const TKOVError *Error, QList<int> *Severity = nullptr)
{
    // A null Error fails both branches and gives an empty list, so callers need no check of their
    // own.
    QList<int> koder;
    const auto *liste = dynamic_cast<const TMultiError *>(Error);
    for (int i = 0; liste && i < liste->Count(); ++i) {
        koder.append(liste->GetError(i)->Code());
        // Appended without clearing, so two calls with the same list collect the severities of
        // both.
        if (Severity)
            Severity->append(liste->GetError(i)->Severity());
    }
    // A single error gives its code but leaves Severity untouched.
    if (!liste && Error)
        koder.append(Error->Code());
    return koder;
}

// Passed to Fail to make the transport refuse a request. The tests then look for kFejl, the code
// thrown here, in the save error that reaches the caller.
void Refuse()
{
    throw EInvalidStateException(TPostering::ServerName, QStringLiteral("p1"), QString(), kFejl, QStringLiteral("Nej"),
        {}, generel::ErrorType(0));
}

// A stored order from 1010 05 to 1020 00. Tests change it by text through Replaced, so the
// spelling of "id":"f1", "ajourIni":"AB" and "flyttetDato":0 must stay exactly as it is.
const std::string kFlytning
    = R"({"id":"f1","niveau":"E","systemnr":5001,"kredsnr":4,"indtastningsnr":7,"kontoGrundFra":1010,)"
      R"("kontoSpecFra":5,"kontoFraTekst":"Foder","kontoGrundTil":1020,"kontoSpecTil":0,"kontoTilTekst":"Korn",)"
      R"("startDato":0,"regnskab":true,"okonomiStyring":false,"kontoplan1":false,"kontoplan5":false,)"
      R"("bestilFlyt":false,"bestilUdskrift":false,"alleSpec":false,"flyttetDato":0,"flyttetKlokken":0,)"
      R"("flyttetOk":"","flyttetAfIni":"","ajourDato":20250105,"ajourKlok":93000,"ajourIni":"AB"})";

std::string Replaced(std::string Text, const std::string &From, const std::string &To)
{
    // Only the first occurrence is replaced. If From is missing, find returns npos and replace
    // throws std::out_of_range, so a pattern that no longer fits stops the test instead of leaving
    // the text unchanged.
    Text.replace(Text.find(From), From.size(), To);
    return Text;
}

class PosteringerFacadeCOTest : public TFacadeTest<TPosteringerFacadeCO>
{
protected:
    void RegisterClasses() override
    {
        RegisterHovedmodulClasses();
        RegisterGenerelClasses();
        RegisterPosteringerClasses();
    }

    // The values chosen here come back in the expected requests: 4 and 1 are the "4,1" that
    // follows the postings in the save calls, in that order.
    void PrepareSystem() override
    {
        const auto medlem = statecotests::FromJson<hovedmodul::TMedlemsoplysningerState>(
            R"({"id":"m1","systemNummer":5001,"kredsNummer":4})");
        FSystem->SetaktueltMedlem(
            TQ27CorbaFacade::GetObjectFromState<TMedlemsoplysningerStateCO>(medlem->id(), medlem));
        // After the member, whose chart of accounts would take the place of this one.
        FSystem->SetAktuelKredsnr(4);
        FSystem->SetaktuelKontoplan(1);
    }

    // The links between postings and counter-postings hold references both ways.
    void TearDown() override
    {
        // The links must be cut while the objects are still alive, so this comes before the base
        // class's TearDown. Held objects of other types fail the cast and are passed over.
        for (TKOVForretningsKlasse *obj : std::as_const(FHeld))
            if (auto *postering = dynamic_cast<TPostering *>(obj))
                postering->SetModpostering(nullptr);
        TFacadeTest::TearDown();
    }

    TPostering *NewPostering(char16_t Type, int Konto)
    {
        auto *postering = New<TPostering>();
        postering->SetposteringsTypeKode(QChar(Type));
        TQ27KontoNr konto;
        // The account as one integer: 101005 becomes 1010 and 5 in the request, 580001 becomes
        // 5800 and 1.
        konto.SetAsInteger(Konto);
        postering->Setkontonummer(&konto);
        // The save answers carry 125 instead, so the amount tells whether a posting has been
        // reloaded from its answer.
        postering->Setbelob(100);
        return postering;
    }

    // A new adjusting posting on 1010 05 and its counter-posting on the bank, linked both ways.
    std::pair<TPostering *, TPostering *> NewPair()
    {
        // The two differ in account only, which is how the tests tell them apart in a request. A
        // test that needs just one of them should still build the pair, since the facade reaches
        // the counter-posting through the link when deleting.
        TPostering *postering = NewPostering(u'E', 101005);
        TPostering *mod = NewPostering(u'E', 580001);
        postering->SetModpostering(mod);
        mod->SetModpostering(postering);
        return {postering, mod};
    }

    // A save answer of savePostering: the two postings and the five lists.
    static std::string SaveAnswer(const std::string &Fejl = kIngen, const std::string &Meddelelser = kIngen,
        const std::string &FejlModpost = kIngen, const std::string &MeddelelserModpost = kIngen,
        const std::string &Spoergsmaal = kIngen)
    {
        // The posting comes first here, though savePostering takes the counter-posting first. Ids
        // p11 and p12 and the amount 125 differ from what NewPair sets, so values taken from the
        // answer can be told from the client's own.
        return Outs({PosteringJson(QStringLiteral("p11"), [](TValue &V) { V.setBelob(125); }),
            PosteringJson(QStringLiteral("p12"), [](TValue &V) { V.setKontoGrundkonto(5800); }), Fejl, Meddelelser,
            FejlModpost, MeddelelserModpost, Spoergsmaal});
    }

    TFlytningAfPosterStateCO *StoredFlytning(const std::string &Json = kFlytning)
    {
        return Stored<TFlytningAfPosterStateCO, TFlytningValue>(Json);
    }
};

// The plain case that the later save tests vary: ids, amount and saved copies all come from the
// answer, and the five empty lists leave no error and no questions.
TEST_F(PosteringerFacadeCOTest, ASaveSendsBothPostingsAndTakesTheServersIds)
{
    auto [postering, mod] = NewPair();
    // An error left from before, so that the null error expected below shows the save cleared it.
    postering->SetErrorText(QString(), 5, QStringLiteral("gammel"));
    FExchange.Answers.push_back(SaveAnswer());
    TMultiError *spoergsmaal = nullptr;

    FFacade->savePostering(0, mod, postering, spoergsmaal);

    EXPECT_EQ(Operation(), "savePostering");
    EXPECT_EQ(Arg(0), "0");
    // Argument 1 is the posting although the call passes it after the counter-posting. The
    // accounts, 1010 and 5800, show which is which.
    EXPECT_EQ(boost::json::parse(Arg(1)).at("value").at("kontoGrundkonto").as_int64(), 1010);
    EXPECT_EQ(boost::json::parse(Arg(2)).at("value").at("kontoGrundkonto").as_int64(), 5800);
    EXPECT_EQ(Arg(3) + "," + Arg(4), "4,1");
    // Arguments 5 to 9 are the five lists, sent up empty.
    for (std::size_t i = 5; i < 10; ++i)
        EXPECT_EQ(Arg(i), kVN);
    EXPECT_EQ(postering->ObjectID(), QStringLiteral("p11"));
    EXPECT_EQ(postering->belob(), 125);
    EXPECT_EQ(mod->ObjectID(), QStringLiteral("p12"));
    EXPECT_EQ(postering->Error(), nullptr);
    EXPECT_TRUE(postering->Stored());
    ASSERT_NE(postering->SavedCopy(), nullptr);
    // 125 rather than 100 shows that the copy was taken after the answer was loaded, not before
    // the request.
    EXPECT_EQ(postering->SavedCopy()->belob(), 125);
    ASSERT_NE(mod->SavedCopy(), nullptr);
    EXPECT_EQ(spoergsmaal, nullptr);
}

TEST_F(PosteringerFacadeCOTest, QuestionsLeaveBothPostingsAsBeforeTheSave)
{
    auto [postering, mod] = NewPair();
    // The ids the new objects have before any save. They are kept here because the answer names
    // p11 and p12, which must not be taken while questions are open.
    const QString id = postering->ObjectID();
    const QString modId = mod->ObjectID();
    mod->SetErrorText(QString(), 5, QStringLiteral("gammel"));
    // The answer holds complete postings as well as a question, so the test shows that the
    // question alone decides that nothing is loaded.
    FExchange.Answers.push_back(SaveAnswer(kIngen, kIngen, kIngen, kIngen, Beskeder({kSpoergsmaal})));
    TMultiError *spoergsmaal = nullptr;

    FFacade->savePostering(0, mod, postering, spoergsmaal);

    ASSERT_NE(spoergsmaal, nullptr);
    QList<int> severity;
    EXPECT_EQ(Koder(spoergsmaal, &severity), QList<int>({kSpoergsmaal}));
    // Questions arrive with severity 1, errors of a save with 0.
    EXPECT_EQ(severity, QList<int>({1}));
    // The list belongs to the caller once the call returns, here and in the other tests that
    // receive one.
    delete spoergsmaal;
    for (const TPostering *p : {postering, mod}) {
        // This flag is false after questions, while the test for errors expects it to be true.
        // That separates an unanswered save from a refused one.
        EXPECT_FALSE(p->KeepSavedCopy());
        EXPECT_EQ(p->Error(), nullptr);
        EXPECT_FALSE(p->Stored());
        EXPECT_EQ(p->SavedCopy(), nullptr);
    }
    EXPECT_EQ(postering->ObjectID(), id);
    EXPECT_EQ(mod->ObjectID(), modId);

    // Confirmed, the same postings go again with 64.
    FExchange.Answers.push_back(SaveAnswer());
    // The pointer still holds the address of the deleted list, so it must be null again before it
    // is passed on.
    spoergsmaal = nullptr;
    FFacade->savePostering(64, mod, postering, spoergsmaal);
    EXPECT_EQ(Arg(0), "64");
    // The id sent is the one from before the first attempt, so the first answer left no trace in
    // what the second request carries.
    EXPECT_EQ(boost::json::parse(Arg(1)).at("value").at("id").as_string(), id.toStdString());
    EXPECT_EQ(postering->ObjectID(), QStringLiteral("p11"));
}

TEST_F(PosteringerFacadeCOTest, ErrorsRaiseForThePostingTheyConcern)
{
    // Each row gives the error and message lists of the answer and the posting the exception must
    // name. With errors on both postings the posting itself comes first, and only its own codes
    // are looked up.
    const struct
    {
        const char *Navn;
        std::string Fejl, Meddelelser, FejlModpost;
        bool ForModposteringen;
        QList<int> Koder;
    } cases[] = {
        {"counter-posting", kIngen, kIngen, Beskeder({kAndenFejl}), true, {kAndenFejl}},
        // The messages follow the errors, a code already there skipped.
        {"posting", Beskeder({kFejl}), Beskeder({kMeddelelse, kFejl}), kIngen, false, {kFejl, kMeddelelse}},
        {"both", Beskeder({kFejl}), kIngen, Beskeder({kAndenFejl}), false, {kFejl}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        auto [postering, mod] = NewPair();
        const QString id = postering->ObjectID();
        const QString modId = mod->ObjectID();
        FExchange.Answers.push_back(SaveAnswer(c.Fejl, c.Meddelelser, c.FejlModpost));
        TMultiError *spoergsmaal = nullptr;
        // Stays null if nothing is thrown, so the comparison below fails too. An exception of
        // another type is not caught here and fails the test by itself.
        TKOVForretningsKlasse *raisedFor = nullptr;
        try {
            FFacade->savePostering(0, mod, postering, spoergsmaal);
            ADD_FAILURE() << "no exception";
        } catch (const EKOVSaveException &e) {
            raisedFor = e.Object();
        }
        TPostering *fejlramt = c.ForModposteringen ? mod : postering;
        EXPECT_EQ(raisedFor, fejlramt);
        QList<int> severity;
        // For the row "posting", the errors {kFejl} and the messages {kMeddelelse, kFejl} become
        // {kFejl, kMeddelelse}: the second kFejl is left out.
        EXPECT_EQ(Koder(fejlramt->Error(), &severity), c.Koder);
        // Only the first entry is checked, since it comes from the error list in each row. Entries
        // after it may be messages.
        EXPECT_EQ(severity.first(), 0);
        // Both keep their ids, reloaded from what came back, without a new saved copy.
        EXPECT_EQ(postering->ObjectID(), id);
        EXPECT_EQ(mod->ObjectID(), modId);
        EXPECT_FALSE(postering->Stored());
        // The amount is the server's 125 although the id is still the client's: a refused save
        // loads the values but not the identity.
        EXPECT_EQ(postering->belob(), 125);
        EXPECT_EQ(postering->SavedCopy(), nullptr);
        EXPECT_TRUE(postering->KeepSavedCopy());
        EXPECT_EQ(spoergsmaal, nullptr);
    }
}

TEST_F(PosteringerFacadeCOTest, MessagesStayOnEachPostingAsQuestions)
{
    auto [postering, mod] = NewPair();
    // Different codes for the two postings, so a message placed on the wrong one would show.
    FExchange.Answers.push_back(SaveAnswer(kIngen, Beskeder({kMeddelelse}), kIngen, Beskeder({kMeddelelse + 1})));
    TMultiError *spoergsmaal = nullptr;
    FFacade->savePostering(0, mod, postering, spoergsmaal);
    QList<int> severity;
    EXPECT_EQ(Koder(postering->Error(), &severity), QList<int>({kMeddelelse}));
    // Koder appends to the severities already collected, so the check below covers one message
    // from each posting.
    EXPECT_EQ(Koder(mod->Error(), &severity), QList<int>({kMeddelelse + 1}));
    EXPECT_EQ(severity, QList<int>({1, 1}));
    EXPECT_EQ(postering->ObjectID(), QStringLiteral("p11"));
    // Messages do not stop a save: the new id is taken and both postings get a saved copy, unlike
    // after questions or errors.
    EXPECT_NE(postering->SavedCopy(), nullptr);
    EXPECT_NE(mod->SavedCopy(), nullptr);
}

TEST_F(PosteringerFacadeCOTest, AStatusPostingSavedAloneAndAsOpeningBalance)
{
    // These two dates are sent only by the opening balance save, where they appear as
    // "0,20251231," between the "4,1," and the empty lists.
    FSystem->SetopgaveValgFradato(0);
    FSystem->SetopgaveValgTildato(20251231);
    // Both operations share one course and differ in name and in Mellem, the text expected between
    // the fixed arguments, which is empty for the ordinary save.
    const struct
    {
        const char *Operation;
        std::function<void(TPosteringerFacadeCO *, TPostering *, TMultiError *&)> Save;
        std::string Mellem;
    } cases[] = {
        {"saveStatuspostering",
            [](TPosteringerFacadeCO *F, TPostering *P, TMultiError *&S) { F->saveStatuspostering(0, P, S); }, ""},
        {"saveStatusposteringPrimo",
            [](TPosteringerFacadeCO *F, TPostering *P, TMultiError *&S) { F->saveStatusposteringPrimo(0, P, S); },
            "0,20251231,"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Operation);
        TPostering *postering = NewPostering(u'U', 101005);
        // Its error stays: a status save without messages does not clear it.
        postering->SetErrorText(QString(), 5, QStringLiteral("gammel"));
        // A status save returns its posting as the return value, with errors, messages and
        // questions as the out parameters. savePostering has both postings among the out
        // parameters instead.
        FExchange.Answers.push_back(
            Svar(PosteringJson(QStringLiteral("p21"), [](TValue &V) { V.setPosteringsTypeKode(QChar(u'U')); }),
                {kIngen, kIngen, kIngen}));
        TMultiError *spoergsmaal = nullptr;
        c.Save(FFacade, postering, spoergsmaal);
        EXPECT_EQ(Operation(), c.Operation);
        const boost::json::array args = boost::json::parse(Args()).as_array();
        // The posting is sent as it is here, without the "value" wrapper that savePostering puts
        // around its postings.
        EXPECT_EQ(args.at(1).at("posteringsTypeKode").as_string(), "U");
        // A type U posting sends its empty voucher number as 0.
        EXPECT_EQ(args.at(1).at("bilagPostering").as_int64(), 0);
        // Cuts the request after the first "},", which is the end of the posting as long as its
        // state has no nested object before that. What is left for the opening balance starts with
        // 4,1,0,20251231.
        const std::string tail = Args().substr(Args().find("},") + 2);
        EXPECT_EQ(tail, "4,1," + c.Mellem + kVN + "," + kVN + "," + kVN + "]");
        EXPECT_EQ(postering->ObjectID(), QStringLiteral("p21"));
        EXPECT_EQ(Koder(postering->Error()), QList<int>({5}));
        EXPECT_NE(postering->SavedCopy(), nullptr);
        EXPECT_EQ(spoergsmaal, nullptr);
    }
}

TEST_F(PosteringerFacadeCOTest, AStatusPostingWithQuestionsOrErrorsKeepsItsId)
{
    TPostering *postering = NewPostering(u'U', 101005);
    const QString id = postering->ObjectID();
    postering->SetErrorText(QString(), 5, QStringLiteral("gammel"));
    const std::string gemt = PosteringJson(QStringLiteral("p21"));
    // The lists go in the order errors, messages, questions, so only the last position makes this
    // a question.
    FExchange.Answers.push_back(Svar(gemt, {kIngen, kIngen, Beskeder({kSpoergsmaal})}));
    TMultiError *spoergsmaal = nullptr;
    FFacade->saveStatuspostering(0, postering, spoergsmaal);
    EXPECT_EQ(Koder(spoergsmaal), QList<int>({kSpoergsmaal}));
    delete spoergsmaal;
    EXPECT_EQ(postering->ObjectID(), id);
    EXPECT_FALSE(postering->KeepSavedCopy());
    // The old error is gone after questions, whereas a status save that succeeds without messages
    // keeps it.
    EXPECT_EQ(postering->Error(), nullptr);

    // The questions left the flag false. It is set again so the second save starts without that
    // trace of the first.
    postering->SetKeepSavedCopy(true);
    FExchange.Answers.push_back(Svar(gemt, {Beskeder({kFejl}), Beskeder({kMeddelelse}), kIngen}));
    spoergsmaal = nullptr;
    // The code expected from the exception is 0, not kFejl. The codes themselves are read from the
    // posting's own list on the next line.
    EXPECT_EQ(SaveErrorCode([&] { FFacade->saveStatuspostering(0, postering, spoergsmaal); }), 0);
    EXPECT_EQ(Koder(postering->Error()), QList<int>({kFejl, kMeddelelse}));
    EXPECT_EQ(postering->ObjectID(), id);
    EXPECT_FALSE(postering->Stored());
}

TEST_F(PosteringerFacadeCOTest, ADeleteWithListsKeepsBothPostings)
{
    const struct
    {
        const char *Navn;
        std::string Fejl, Spoergsmaal;
    } cases[] = {
        {"questions", kIngen, Beskeder({kSpoergsmaal})},
        {"errors", Beskeder({kFejl}), kIngen},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        auto [postering, mod] = NewPair();
        // Both are marked before the call, so the false values expected at the end show that the
        // call took the marks away, from the counter-posting as well.
        postering->SetDeleting(true);
        mod->SetDeleting(true);
        // Errors come first and questions second, in both kinds of delete.
        FExchange.Answers.push_back(Outs({c.Fejl, c.Spoergsmaal}));
        TMultiError *fejl = nullptr;
        TMultiError *spoergsmaal = nullptr;
        FFacade->deletePostering(fejl, 0, postering, spoergsmaal);
        EXPECT_EQ(Operation(), "deletePostering");
        EXPECT_EQ(Args().substr(0, 3), "[0,");
        // The two code lists are joined, so the comparison also shows that the other list brought
        // nothing: each row must give exactly one code.
        EXPECT_EQ((fejl ? Koder(fejl) : QList<int>()) + (spoergsmaal ? Koder(spoergsmaal) : QList<int>()),
            QList<int>({c.Fejl == kIngen ? kSpoergsmaal : kFejl}));
        delete fejl;
        delete spoergsmaal;
        EXPECT_FALSE(postering->IsDeleting());
        EXPECT_FALSE(mod->IsDeleting());
    }
}

TEST_F(PosteringerFacadeCOTest, ADeleteWithoutListsDeletesBothOnTheClient)
{
    auto [postering, mod] = NewPair();
    FExchange.Answers.push_back(Outs({kIngen, kIngen}));
    TMultiError *fejl = nullptr;
    TMultiError *spoergsmaal = nullptr;
    // Neither posting is marked beforehand here, so the marks checked below are set by the call.
    // The 64 goes through unchanged as the first argument.
    FFacade->deletePostering(fejl, 64, postering, spoergsmaal);
    EXPECT_EQ(Args().substr(0, 4), "[64,");
    EXPECT_TRUE(postering->IsDeleting());
    EXPECT_TRUE(mod->IsDeleting());
    EXPECT_EQ(fejl, nullptr);
    EXPECT_EQ(spoergsmaal, nullptr);

    // A failed delete leaves both, also the counter-posting.
    const auto andetPar = NewPair();
    // Plain pointers instead of structured bindings, which a lambda cannot capture before C++20.
    TPostering *andet = andetPar.first;
    TPostering *andetMod = andetPar.second;
    andet->SetDeleting(true);
    andetMod->SetDeleting(true);
    Fail(&Refuse);
    EXPECT_EQ(SaveErrorCode([&] { FFacade->deletePostering(fejl, 0, andet, spoergsmaal); }), kFejl);
    EXPECT_FALSE(andet->IsDeleting());
    EXPECT_FALSE(andetMod->IsDeleting());
}

TEST_F(PosteringerFacadeCOTest, AStatusPostingIsDeletedAlone)
{
    TPostering *postering = NewPostering(u'U', 101005);
    // The same posting goes through both outcomes: first an error that leaves it in place, then
    // empty lists that mark it as deleted.
    FExchange.Answers.push_back(Outs({Beskeder({kFejl}), kIngen}));
    TMultiError *fejl = nullptr;
    TMultiError *spoergsmaal = nullptr;
    FFacade->deleteStatusPostering(fejl, 0, postering, spoergsmaal);
    EXPECT_EQ(Operation(), "deleteStatusPostering");
    EXPECT_EQ(Koder(fejl), QList<int>({kFejl}));
    delete fejl;
    EXPECT_FALSE(postering->IsDeleting());

    // The first list has just been deleted, so the pointer must be cleared before it is used
    // again.
    fejl = nullptr;
    FExchange.Answers.push_back(Outs({kIngen, kIngen}));
    FFacade->deleteStatusPostering(fejl, 0, postering, spoergsmaal);
    EXPECT_TRUE(postering->IsDeleting());
    EXPECT_EQ(fejl, nullptr);
}

TEST_F(PosteringerFacadeCOTest, FailedSavesLeaveTheErrorOnTheirObject)
{
    const auto par = NewPair();
    TPostering *postering = par.first;
    TPostering *mod = par.second;
    TPostering *status = NewPostering(u'U', 101005);
    auto *efter = New<TForeslagEfterposteringStateCO>();
    auto *forslag = New<TForeslagStatusposteringStateCO>();
    auto *skatOgDrift = New<TStatusposteringSkatOgDriftStateCO>();
    auto *flytning = New<TFlytningAfPosterStateCO>();
    // One list pointer serves every out parameter of these calls. It must still be null at the
    // end, as a refused request has no lists to hand over.
    TMultiError *liste = nullptr;
    // Each row names the operation, the object that must carry the error, and the call. For
    // savePostering that object is the posting, not its counter-posting.
    const TObjectCall calls[] = {
        {"savePostering", postering, [&] { FFacade->savePostering(0, mod, postering, liste); }},
        {"saveStatuspostering", status, [&] { FFacade->saveStatuspostering(0, status, liste); }},
        {"saveStatusposteringPrimo", status, [&] { FFacade->saveStatusposteringPrimo(0, status, liste); }},
        {"createUrlOnPost", status, [&] { FFacade->createUrlOnPost(status, liste); }},
        {"fjernUrlPaaPostering", status, [&] { FFacade->fjernUrlPaaPostering(status); }},
        {"deleteStatusPostering", status, [&] { FFacade->deleteStatusPostering(liste, 0, status, liste); }},
        {"autoGenererEfterpostering", efter,
            [&] { FFacade->autoGenererEfterpostering(liste, efter, 0, liste, liste, liste); }},
        {"autoGenererStatuspostering", forslag,
            [&] { FFacade->autoGenererStatuspostering(liste, forslag, 0, liste, liste); }},
        {"genererStatusposteringSkatOgDrift", skatOgDrift,
            [&] { FFacade->genererStatusposteringSkatOgDrift(liste, 0, liste, skatOgDrift, liste); }},
        {"gemFlytning", flytning, [&] { FFacade->gemFlytning(flytning, liste, 0); }},
    };
    ExpectErrorsOnObjects(calls, &Refuse, kFejl);
    EXPECT_EQ(liste, nullptr);
}

// An answer that names no stored object would free the posting or order the caller still holds: it is a
// faulty answer, and every object of the call stays as it was.
TEST_F(PosteringerFacadeCOTest, AnAnswerWithoutTheStoredIdLeavesThePostingsAndOrdersAsTheyWere)
{
    const auto par = NewPair();
    TPostering *postering = par.first;
    TPostering *mod = par.second;
    // The status posting, the linked one and the order are built as already stored, with ids p2,
    // p3 and f1, while the pair is new. Both kinds must survive a faulty answer.
    TPostering *status = Stored<TPostering, TValue>(
        PosteringJson(QStringLiteral("p2"), [](TValue &V) { V.setPosteringsTypeKode(QChar(u'U')); }));
    TPostering *medLink = Stored<TPostering, TValue>(PosteringJson(QStringLiteral("p3"), [](TValue &V) {
        V.setUrlOprindelse(QChar(u'A'));
        V.setUrl(QStringLiteral("https://arkiv/1"));
    }));
    TFlytningAfPosterStateCO *flytning = StoredFlytning();
    // Apart from the missing id this is an ordinary answer, and its amount of 125 would show in
    // the snapshot if it were loaded.
    const std::string udenId = PosteringJson(QString(), [](TValue &V) { V.setBelob(125); });
    const std::string gemt = PosteringJson(QStringLiteral("p11"), [](TValue &V) { V.setBelob(125); });
    TMultiError *liste = nullptr;
    // Fejlramt is the object that must carry the error. In the second savePostering row that is
    // still the posting, though the missing id is the counter-posting's. The answer "null" for
    // createUrlOnPost counts as lacking an id too.
    const struct
    {
        const char *Navn;
        std::string Answer;
        TKOVCorbaObject *Fejlramt;
        std::function<void()> Call;
    } calls[] = {
        {"savePostering", Outs({udenId, gemt, kIngen, kIngen, kIngen, kIngen, kIngen}), postering,
            [&] { FFacade->savePostering(0, mod, postering, liste); }},
        // The posting's answer is fine; the counter-posting's keeps both from taking theirs.
        {"savePostering", Outs({gemt, udenId, kIngen, kIngen, kIngen, kIngen, kIngen}), postering,
            [&] { FFacade->savePostering(0, mod, postering, liste); }},
        {"saveStatuspostering", Svar(udenId, {kIngen, kIngen, kIngen}), status,
            [&] { FFacade->saveStatuspostering(0, status, liste); }},
        {"saveStatusposteringPrimo", Svar(udenId, {kIngen, Beskeder({kMeddelelse}), kIngen}), status,
            [&] { FFacade->saveStatusposteringPrimo(0, status, liste); }},
        {"fjernUrlPaaPostering", Svar("true", {udenId}), medLink, [&] { FFacade->fjernUrlPaaPostering(medLink); }},
        {"createUrlOnPost", Outs({"null", kIngen}), medLink, [&] { FFacade->createUrlOnPost(medLink, liste); }},
        {"gemFlytning", Outs({Replaced(kFlytning, R"("id":"f1")", R"("id":"")"), kIngen}), flytning,
            [&] { FFacade->gemFlytning(flytning, liste, 0); }},
    };
    // The state of all five objects as one text, so a change to an object that the call did not
    // even involve is also found.
    const auto snapshot = [&] {
        std::string text;
        for (TPostering *p : {postering, mod, status, medLink})
            text += statecotests::Json(p->GetState()) + "\n";
        return text + statecotests::Json(flytning->GetState());
    };
    for (const auto &c : calls) {
        // The position in the table is added because savePostering occurs twice.
        SCOPED_TRACE(std::string(c.Navn) + " #" + std::to_string(&c - calls));
        const std::string before = snapshot();
        FExchange.Answers.push_back(c.Answer);
        EXPECT_EQ(SaveErrorCode(c.Call), TQ27CorbaFacade::ErrUnknownServerError);
        // The request did go out, so the error stems from the answer and not from a check before
        // sending.
        EXPECT_EQ(Operation(), c.Navn);
        ASSERT_NE(c.Fejlramt->Error(), nullptr);
        EXPECT_EQ(c.Fejlramt->Error()->Code(), TQ27CorbaFacade::ErrUnknownServerError);
        EXPECT_EQ(snapshot(), before);
        for (const TKOVCorbaObject *obj :
            std::initializer_list<const TKOVCorbaObject *>{postering, mod, status, medLink, flytning}) {
            EXPECT_TRUE(obj->IsLive());
            EXPECT_FALSE(obj->IsDeleting());
        }
        EXPECT_EQ(liste, nullptr);
        // Several rows use the same object, so the error is removed to keep one row from
        // satisfying the check of the next.
        c.Fejlramt->SetError(nullptr);
    }
}

// The account card's sums are a new object for the caller, so sums without an id are no sums; the sums
// of an earlier card stay as the caller holds them.
TEST_F(PosteringerFacadeCOTest, AccountCardSumsWithoutAnIdAreNoSums)
{
    auto *periode = New<TPeriodeStateCO>();
    const std::string summer = R"({"id":"u1","skatKvantum2":0,"skatKvantum1":1.5,"skatBelob":-125.5,)"
                               R"("driftKvantum2":0,"driftKvantum1":1.5,"driftBelob":-125.5,"kontoTekst":"Foder"})";
    FExchange.Answers.push_back(Svar(kIngen, {summer}));
    TKontokortSummerStateCO *tidligere = nullptr;
    HeldList(FFacade->udtraekKontokort(1010, tidligere, -1, periode, QChar(u' '), -1, -1, 5001, QChar(u' ')));
    ASSERT_NE(Held(tidligere), nullptr);

    // Replaced changes only the first -125.5, which is skatBelob, so driftBelob keeps its value.
    // The 7 would show in the old sums if this answer were written into them.
    FExchange.Answers.push_back(Svar(kIngen, {Replaced(Replaced(summer, R"("u1")", R"("")"), "-125.5", "7")}));
    // The call starts with a pointer to the earlier sums, so the null expected afterwards must be
    // set by the call, and the earlier object must not be reused or freed.
    TKontokortSummerStateCO *sums = tidligere;
    HeldList(FFacade->udtraekKontokort(1010, sums, -1, periode, QChar(u' '), -1, -1, 5001, QChar(u' ')));
    EXPECT_EQ(sums, nullptr);
    EXPECT_TRUE(tidligere->IsLive());
    EXPECT_FALSE(tidligere->IsDeleting());
    EXPECT_EQ(tidligere->ObjectID(), QStringLiteral("u1"));
    EXPECT_EQ(tidligere->skatBelob(), -125.5);
}

TEST_F(PosteringerFacadeCOTest, GeneratedPostingsBringOnlyTheirLists)
{
    auto *efter = New<TForeslagEfterposteringStateCO>();
    efter->SetkontoGrund(1010);
    efter->SetkodeSted(-1);
    efter->SetkodeVirkprivat(QChar(u' '));
    // The answer's order differs from the call's: the questions are third here but last in the
    // call, after fejl3. The three codes differ, so a swap would show.
    FExchange.Answers.push_back(Outs({kIngen, Beskeder({kFejl}), Beskeder({kSpoergsmaal}), Beskeder({kAndenFejl})}));
    TMultiError *fejl1 = nullptr, *fejl2 = nullptr, *fejl3 = nullptr, *spoergsmaal = nullptr;
    FFacade->autoGenererEfterpostering(fejl1, efter, 0, fejl2, fejl3, spoergsmaal);
    EXPECT_EQ(Operation(), "autoGenererEfterpostering");
    // The proposal goes up as its bare state, without a "value" wrapper, and with an empty id
    // since it is not stored.
    EXPECT_EQ(Arg(0), statecotests::Json(efter->GetState()));
    EXPECT_EQ(boost::json::parse(Arg(0)).at("id").as_string(), "");
    EXPECT_EQ(Args().substr(Args().find("},") + 2), "0," + kVN + "," + kVN + "," + kVN + "," + kVN + "]");
    EXPECT_EQ(fejl1, nullptr);
    EXPECT_EQ(Koder(fejl2), QList<int>({kFejl}));
    EXPECT_EQ(Koder(spoergsmaal), QList<int>({kSpoergsmaal}));
    EXPECT_EQ(Koder(fejl3), QList<int>({kAndenFejl}));
    QList<int> severity;
    Koder(fejl2, &severity);
    // These error lists come with severity 1, unlike the errors of a save, which have 0.
    EXPECT_EQ(severity, QList<int>({1}));
    for (TMultiError *liste : {fejl2, fejl3, spoergsmaal})
        delete liste;

    auto *skatOgDrift = New<TStatusposteringSkatOgDriftStateCO>();
    skatOgDrift->Setkvantum1Indtastet(QChar(u'*'));
    FExchange.Answers.push_back(Outs({Beskeder({kFejl}), kIngen, kIngen}));
    // Two of these lists were deleted just above, so their pointers are cleared before they are
    // passed again. fejl3 is not used any more.
    fejl1 = fejl2 = spoergsmaal = nullptr;
    // The object is the fourth parameter of the call but the first argument of the request,
    // followed by the 64.
    FFacade->genererStatusposteringSkatOgDrift(fejl1, 64, fejl2, skatOgDrift, spoergsmaal);
    EXPECT_EQ(boost::json::parse(Arg(0)).at("kvantum1Indtastet").as_string(), "*");
    EXPECT_EQ(Arg(1), "64");
    EXPECT_EQ(Koder(fejl1), QList<int>({kFejl}));
    EXPECT_EQ(fejl2, nullptr);
    delete fejl1;

    auto *forslag = New<TForeslagStatusposteringStateCO>();
    FExchange.Answers.push_back(Outs({kIngen, kIngen, kIngen}));
    fejl1 = nullptr;
    FFacade->autoGenererStatuspostering(fejl1, forslag, 0, fejl2, spoergsmaal);
    EXPECT_EQ(Operation(), "autoGenererStatuspostering");
    EXPECT_EQ(fejl1, nullptr);
    EXPECT_EQ(spoergsmaal, nullptr);
}

TEST_F(PosteringerFacadeCOTest, TheAccountCardListsItsLinesAndSums)
{
    auto *periode = New<TPeriodeStateCO>();
    periode->fraDato()->SetAsInteger(20250101);
    periode->tilDato()->SetAsInteger(20251231);
    const std::string linie
        = R"({"id":"k1","systemNummer":5001,"kontoGrund":1010,"kontoSpec":5,"dato":20250105,"regnskabsType":"F",)"
          R"("kodeAjour":" ","betalingsArt":"B","tekstPostering":"Foder","idfelt1":"DA","idfelt2":0,)"
          R"("bilagPostering":33,"modKontoGrund":5800,"modKontoSpec":1,"kvantum2":0,"kvantum1":1.5,"belob":-125.5,)"
          R"("kodeMoms":-1,"kodeSted":2,"kodeProduktionsgren":-1,"kodeAflusning":" ","indberetterKode":"K",)"
          R"("kodeVirkprivat":"1","kodePerson":" ","kodeGodkend":"K","posteringsundertype":"U",)"
          R"("lobenummerPostering":12,"typeKode":"E","ajourfoertDato":20250106,"ajourfoertInitialer":"AB",)"
          R"("urlOprindelse":"A","url":"https://arkiv/1","arkivKommentar":"","eFakturaNote":""})";
    const std::string summer = R"({"id":"u1","skatKvantum2":0,"skatKvantum1":1.5,"skatBelob":-125.5,)"
                               R"("driftKvantum2":0,"driftKvantum1":1.5,"driftBelob":-125.5,"kontoTekst":"Foder"})";
    // Two lines that differ only in id are the return value, and the sums are the single out
    // parameter.
    FExchange.Answers.push_back(Svar("[0,[" + linie + "," + Replaced(linie, R"("k1")", R"("k2")") + "]]", {summer}));
    TKontokortSummerStateCO *sums = nullptr;

    TKOVObjectList *linier
        = HeldList(FFacade->udtraekKontokort(1010, sums, -1, periode, QChar(u' '), -1, -1, 5001, QChar(u' ')));

    // Handed to the fixture before the first ASSERT, which leaves the test at once when it fails.
    Held(sums);
    EXPECT_EQ(Operation(), "udtraekKontokort");
    // The request orders the arguments differently from the call: the property number 5001 and the
    // period come first, then the account 1010, with the sums last as an empty out parameter.
    EXPECT_EQ(Args(), R"([5001,)" + statecotests::Json(periode->GetState()) + R"(,1010,-1," "," ",-1,-1,)" + kVN + "]");
    ASSERT_EQ(linier->Count(), 2);
    auto *foerste = dynamic_cast<TKontokortPosteringStateCO *>(linier->Items(0));
    ASSERT_NE(foerste, nullptr);
    EXPECT_EQ(foerste->ObjectID(), QStringLiteral("k1"));
    // Put together from modKontoGrund 5800 and modKontoSpec 1 in the line: 5800 * 100 + 1.
    EXPECT_EQ(foerste->modKontonummer()->AsInteger(), 580001);
    ASSERT_NE(sums, nullptr);
    EXPECT_EQ(sums->skatBelob(), -125.5);
    EXPECT_EQ(sums->kontoTekst(), QStringLiteral("Foder"));

    // An account without postings still has its sums; a refusal reaches the card as a save error.
    FExchange.Answers.push_back(Svar(kIngen, {Replaced(summer, R"("u1")", R"("u2")")}));
    TKontokortSummerStateCO *tomme = nullptr;
    EXPECT_EQ(
        HeldList(FFacade->udtraekKontokort(1010, tomme, 5, periode, QChar(u'1'), 3, 2, 5001, QChar(u'2')))->Count(), 0);
    ASSERT_NE(Held(tomme), nullptr);
    EXPECT_EQ(tomme->ObjectID(), QStringLiteral("u2"));
    Fail(&Refuse);
    TKontokortSummerStateCO *ingen = nullptr;
    EXPECT_EQ(SaveErrorCode([&] {
        HeldList(FFacade->udtraekKontokort(1010, ingen, 5, periode, QChar(u'1'), 3, 2, 5001, QChar(u'2')));
    }),
        kFejl);
    // The refused call leaves the caller's pointer null, so no sums need to be released.
    EXPECT_EQ(ingen, nullptr);
}

TEST_F(PosteringerFacadeCOTest, VoucherLinksReloadThePosting)
{
    const std::string medLink = PosteringJson(QStringLiteral("p1"), [](TValue &V) {
        V.setUrlOprindelse(QChar(u'A'));
        V.setUrl(QStringLiteral("https://arkiv/1"));
        V.setBilagPostering(33);
    });
    auto *postering = Stored<TPostering, TValue>(medLink);
    // The symbol follows from the link: it is "i" while the posting has one and empty once the
    // link is removed.
    EXPECT_EQ(postering->bilagSymbol(), QStringLiteral("i"));

    // The posting in this answer has the same id but neither link nor voucher number, so both
    // checks below depend on a reload and not on the returned true alone.
    FExchange.Answers.push_back(Svar("true", {PosteringJson(QStringLiteral("p1"))}));
    EXPECT_TRUE(FFacade->fjernUrlPaaPostering(postering));
    EXPECT_EQ(Operation(), "fjernUrlPaaPostering");
    EXPECT_EQ(boost::json::parse(Arg(0)).at("value").at("url").as_string(), "https://arkiv/1");
    EXPECT_TRUE(postering->bilagSymbol().isEmpty());
    EXPECT_EQ(postering->bilagPostering(), TQ27CorbaObject::NullInt);

    // The link is made, and the server's errors come back as errors.
    FExchange.Answers.push_back(Outs({medLink, Beskeder({kFejl})}));
    TMultiError *fejl = nullptr;
    FFacade->createUrlOnPost(postering, fejl);
    EXPECT_EQ(Operation(), "createUrlOnPost");
    EXPECT_EQ(postering->url(), QStringLiteral("https://arkiv/1"));
    QList<int> severity;
    EXPECT_EQ(Koder(fejl, &severity), QList<int>({kFejl}));
    EXPECT_EQ(severity, QList<int>({0}));
    delete fejl;
}

TEST_F(PosteringerFacadeCOTest, TheOrdersOfALevelAlwaysComeWithAnErrorList)
{
    // An order already on the client with id f1, so the test can see whether the list reuses it or
    // builds a second object for the same id.
    TFlytningAfPosterStateCO *live = StoredFlytning();
    FExchange.Answers.push_back(Svar("[0,[" + Replaced(kFlytning, R"("ajourIni":"AB")", R"("ajourIni":"CD")") + ","
            + Replaced(kFlytning, R"("id":"f1")", R"("id":"f2")") + "]]",
        {kIngen, "true"}));
    bool venter = false;
    TMultiError *fejl = nullptr;

    // The last two flags are swapped on the way: false, true in the call becomes true,false in the
    // request.
    TKOVObjectList *flytninger = HeldList(FFacade->hentFlytninger(QChar(u'K'), venter, fejl, 4, false, true));

    EXPECT_EQ(Args(), R"(["K",4,true,false,)" + kVN + "," + kVN + "]");
    ASSERT_NE(fejl, nullptr);
    // The list exists but is empty, where the same empty answer gives a null pointer from the
    // other calls. The caller must delete it even without errors.
    EXPECT_EQ(fejl->Count(), 0);
    delete fejl;
    EXPECT_TRUE(venter);
    ASSERT_EQ(flytninger->Count(), 2);
    // The object for f1 is the one the test already holds, now updated with the initials from the
    // answer. Only f2 is new.
    EXPECT_EQ(flytninger->Items(0), live);
    EXPECT_EQ(live->AjourIni(), QStringLiteral("CD"));
}

TEST_F(PosteringerFacadeCOTest, ASavedOrderBringsEveryWarning)
{
    auto *flytning = New<TFlytningAfPosterStateCO>();
    TQ27KontoNr fra, til;
    fra.SetAsInteger(101005);
    til.SetAsInteger(102000);
    flytning->SetKontonummerFra(&fra);
    flytning->SetKontonummerTil(&til);
    flytning->Setniveau(QChar(u'E'));
    // kFejl occurs twice on purpose: each warning of an order must come through, whereas the
    // messages of a posting skip a code that is already there.
    FExchange.Answers.push_back(Outs({kFlytning, Beskeder({kFejl, kFejl, kMeddelelse})}));
    TMultiError *fejl = nullptr;

    FFacade->gemFlytning(flytning, fejl, 0);

    EXPECT_EQ(Operation(), "gemFlytning");
    // A new order has no entry number yet and sends NullInt. The 7 checked further down comes from
    // the answer.
    EXPECT_EQ(boost::json::parse(Arg(0)).at("value").at("indtastningsnr").as_int64(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(Arg(1) + "," + Arg(2), kVN + ",0");
    QList<int> severity;
    EXPECT_EQ(Koder(fejl, &severity), QList<int>({kFejl, kFejl, kMeddelelse}));
    EXPECT_EQ(severity, QList<int>({1, 1, 1}));
    delete fejl;
    EXPECT_EQ(flytning->ObjectID(), QStringLiteral("f1"));
    EXPECT_EQ(flytning->Indtastningsnr(), 7);

    FExchange.Answers.push_back(Outs({kFlytning, kIngen}));
    fejl = nullptr;
    // The order now has its id from the first save. The last argument is passed on as given, and
    // the empty list leaves the pointer null.
    FFacade->gemFlytning(flytning, fejl, 1);
    EXPECT_EQ(Arg(2), "1");
    EXPECT_EQ(fejl, nullptr);
}

TEST_F(PosteringerFacadeCOTest, AnOrderIsDeletedOnTheServerOnlyWhenStored)
{
    auto *ny = New<TFlytningAfPosterStateCO>();
    bool venter = true;
    // No answer is queued, as no request may be sent: the new order is only marked as deleted, and
    // venter keeps the true it had.
    FFacade->sletFlytning(QChar(u'K'), venter, ny);
    EXPECT_TRUE(FExchange.Requests.empty());
    EXPECT_TRUE(ny->IsDeleting());
    EXPECT_TRUE(venter);

    TFlytningAfPosterStateCO *gemt = StoredFlytning();
    FExchange.Answers.push_back(Outs({"false"}));
    FFacade->sletFlytning(QChar(u'K'), venter, gemt);
    EXPECT_EQ(Operation(), "sletFlytning");
    // Only the level and the id are sent, not the whole order. The flag comes back as the one out
    // parameter and replaces the true from before.
    EXPECT_EQ(Args(), R"(["K","f1",)" + kVN + "]");
    EXPECT_FALSE(venter);
    EXPECT_TRUE(gemt->IsDeleting());
}

TEST_F(PosteringerFacadeCOTest, MovesAreCarriedOutPerProperty)
{
    FExchange.Answers.push_back(Value(R"("f1")"));
    QString id = QStringLiteral("gammel");
    FFacade->hentNaesteFlytning(5001, id);
    // The level "E" is not among the call's arguments; the facade adds it, here and in
    // flytPosteringerFraEenKonto.
    EXPECT_EQ(Args(), R"(["E",5001])");
    EXPECT_EQ(id, QStringLiteral("f1"));

    // A date other than 0 in flyttetDato is the only change, and it makes ErFlyttet true.
    const std::string flyttet = Replaced(kFlytning, R"("flyttetDato":0)", R"("flyttetDato":20250107)");
    FExchange.Answers.push_back(Outs({flyttet, R"("f1")", "true"}));
    bool venter = false;
    TFlytningAfPosterStateCO *flytning = nullptr;
    // As in hentFlytninger the two flags change places in the request. The id is an out parameter
    // only: it goes up empty, and the answer fills it.
    FFacade->flytPosteringerFraEenKonto(venter, flytning, id, 5001, false, true);
    Held(flytning);
    EXPECT_EQ(Operation(), "flytPosteringerFraEenKonto");
    EXPECT_EQ(Args(), R"(["E",5001,true,false,)" + kVN + "," + kVN + "," + kVN + "]");
    ASSERT_NE(flytning, nullptr);
    EXPECT_EQ(flytning->ObjectID(), QStringLiteral("f1"));
    EXPECT_TRUE(flytning->ErFlyttet());
    EXPECT_EQ(id, QStringLiteral("f1"));
    EXPECT_TRUE(venter);

    // No order came back: the screen drops the row of the id.
    FExchange.Answers.push_back(Outs({Replaced(kFlytning, R"("id":"f1")", R"("id":"")"), R"("f2")", "false"}));
    // The pointer still refers to the order from the first call, so the null afterwards shows that
    // an answer with an empty id replaces it. The id and the flag are taken from the answer all
    // the same.
    FFacade->flytPosteringerFraEenKonto(venter, flytning, id, 5001, false, true);
    EXPECT_EQ(flytning, nullptr);
    EXPECT_EQ(id, QStringLiteral("f2"));
    EXPECT_FALSE(venter);
}

} // namespace PosteringerFacadeCOTest
