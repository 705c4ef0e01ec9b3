// The statement-pictures facade's income disposition, VAT picture, preview and smaller calls against a canned
// transport: the arguments in the server's order, the answer's live objects handed out, the remark deleted
// only by an answer without id, saves answered without id refused, and each call's failure mapping.

#include <functional>
#include <stdexcept>
#include <string>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <gtest/gtest.h>

#include "client/FacadeTestFixture.h"
#include "client/StateCOTestUtil.h"
#include "client/StubTestUtil.h"
#include "client/opgoerelsebilleder/OpgoerelsebillederTestValues.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseRegistration.h"
#include "modules/opgoerelsebilleder/businessclasses/IndkomstDisponeringInparamStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/IndkomstDisponeringOutStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"
#include "modules/opgoerelsebilleder/businessclasses/PreviewBemerkningStateCO.h"

namespace OpgoerelseBillederFacadeCOIndkomstTest {

using namespace opgoerelsebilledertest;
using facadetest::SaveErrorCode;
using stubtest::Replaced;

// What the request carries in the place of an out parameter: a holder without a value, even though
// the caller passes an object of his own there.
const std::string kN = R"({"value":null})";

// An answer whose only out parameter is Json.
std::string Ud(const std::string &Json)
{
    // Ud("{}") gives {"returnOutparameters":[{}]}.
    return R"({"returnOutparameters":[)" + Json + "]}";
}

// Swaps the id in a canned value. With {"id":"pb1","x":2} and "pb9", start is 7, just past the
// opening quote of the id; the text up to there is kept, pb9 is put in, and the rest follows from
// the closing quote on. Only the first id in the text is replaced, so the outer object's id must
// stand before any nested one, and the text must contain an id at all. An empty Id gives the value
// without id that several tests need.
std::string MedId(const std::string &Json, const std::string &Id)
{
    const std::size_t start = Json.find(R"("id":")") + 6;
    return Json.substr(0, start) + Id + Json.substr(Json.find('"', start));
}

std::string Normal(const std::string &Json)
{
    // Parsing and writing again removes differences in spacing, so arguments put together by hand
    // can be compared as text. The order of the members is kept.
    return boost::json::serialize(boost::json::parse(Json));
}

// A refusal from the server. The tests look for the code 1703020 again on the error the caller
// gets, which shows that the mapping carries it over instead of replacing it with a general one.
void Afvis()
{
    throw EInvalidStateException(
        QStringLiteral("c"), QStringLiteral("o"), QString(), 1703020, QStringLiteral("Nej"), {}, generel::ErrorType(0));
}

// A lost connection as the transport reports it; the facade is expected to turn it into
// EReconnected.
void MistForbindelse()
{
    throw EExternalException(QStringLiteral("os"));
}

// The fixture runs the facade against canned answers and gives the tests their objects: lines and
// remarks made from canned values under an id of choice, and one period used both by the system
// and by the date arguments. Its helpers turn objects into the JSON or the id that the tables of
// expected results compare with.
class OpgoerelseBillederFacadeCOIndkomstTest : public TFacadeTest<TOpgoerelseBillederFacadeCO>
{
protected:
    void RegisterClasses() override
    {
        // The answers hold values of more than one module: the status inside the income answer,
        // for one, belongs to a class of the opgoerelse module.
        RegisterHovedmodulClasses();
        RegisterOpgoerelseClasses();
        RegisterOpgoerelsebillederClasses();
    }

    void PrepareSystem() override
    {
        // Dates are numbers in the form year, month, day: 20240101 is 1 January 2024. The system's
        // period and the two date objects cover the same year.
        FSystem->SetopgaveValgFradato(20240101);
        FSystem->SetopgaveValgTildato(20241231);
        FFra.SetAsInteger(20240101);
        FTil.SetAsInteger(20241231);
    }

    template<class T>
    static std::string Sendt(T *Obj)
    {
        // The JSON reflects the object at the moment of the call. For an object that is saved it
        // has to be taken before the save, which loads the answer into the object.
        return statecotests::Json(Obj->GetState());
    }

    // A missing object becomes the text null, so a call that hands out nothing shows up as a
    // failed comparison and not as a crash.
    std::string Id(TKOVForretningsKlasse *Obj) { return Held(Obj) ? Obj->ObjectID().toStdString() : "null"; }

    // The canned line under the given id. The default contains ø, so the id too has to survive the
    // trip as text beyond ASCII.
    TPreviewLinieStateCO *Linie(const std::string &Id = "plø1")
    {
        return Stored<TPreviewLinieStateCO, opgoerelsebilleder::TPreviewLinieState>(MedId(kPreviewLinie, Id));
    }

    // Remarks that are in use at the same time need different ids, which is why some tests ask for
    // pb3 beside the default.
    TPreviewBemerkningStateCO *Bemerkning(const std::string &Id = "pbø1")
    {
        return Stored<TPreviewBemerkningStateCO, opgoerelsebilleder::TPreviewBemerkningState>(
            MedId(kPreviewBemerkning, Id));
    }

    TKOVDate FFra;
    TKOVDate FTil;
};

// One call: the answer it gets, what it sends and a summary of what it hands out.
struct TKald
{
    const char *Operation;
    // The raw answer the transport gives to this one call.
    std::string Svar;
    // The expected arguments as a JSON array in the server's order, which may differ from the
    // order of the C++ parameters.
    std::string Args;
    // Makes the call and sums up its effect in a text. It runs only in the loop, after the answer
    // has been put in place.
    std::function<std::string()> Kald;
    // The text Kald must return.
    std::string Udfald;
};

TEST_F(OpgoerelseBillederFacadeCOIndkomstTest, EachCallSendsItsArgumentsInTheServersOrder)
{
    TOpgoerelseBillederFacadeCO *f = FFacade;
    auto *indkomstInd = New<TIndkomstDisponeringInparamStateCO>();
    auto *indkomstUd = New<TIndkomstDisponeringOutStateCO>();
    auto *momsInd = New<TOpgoerelseMomsInStateCO>();
    auto *momsUd = New<TOpgoerelseMomsOutStateCO>();
    auto *previewInd = New<TPreviewInStateCO>();
    auto *previewUd = New<TPreviewOutStateCO>();
    TPreviewLinieStateCO *linie = Linie();
    TPreviewBemerkningStateCO *bemerkning = Bemerkning();
    TPreviewBemerkningStateCO *slettes = Bemerkning("pb3");
    // These texts show the objects as they are before any call. Saving the line, for example,
    // loads the answer and changes its id from plø1 to pl9, so text taken later would no longer
    // match what was sent.
    const std::string sendtLinie = Sendt(linie);
    const std::string sendtBemerkning = Sendt(bemerkning);
    const std::string sendtSlettes = Sendt(slettes);

    const TKald kald[] = {
        {"behandlIndkomstDisponering", Ud(IndkomstOut(1, 1, 1, 1)), "[" + Sendt(indkomstInd) + "," + kN + "]",
            [&] {
                // The call replaces the captured pointer. The id read on the next line is
                // therefore that of the answer's object, ud1, and not the temporary id of the
                // object passed in.
                f->behandlIndkomstDisponering(indkomstInd, indkomstUd);
                return Id(indkomstUd);
            },
            "ud1"},
        {"behandlOpgoerelseMoms", Ud(MomsOut("[]")), "[" + Sendt(momsInd) + "," + kN + "]",
            [&] {
                f->behandlOpgoerelseMoms(momsInd, momsUd);
                return Id(momsUd);
            },
            "mo1"},
        {"behandlPreview", Ud(PreviewOut()), "[" + Sendt(previewInd) + "," + kN + "]",
            [&] {
                // The number 77 comes from the canned answer, so the summary shows that the object
                // handed out was also filled.
                f->behandlPreview(previewInd, previewUd);
                return Id(previewUd) + " " + std::to_string(previewUd->bestillingsnummer());
            },
            "po1 77"},
        {"HentTestSkatteberegning", cannedexchange::Value(R"("Skat Ω")"), R"(["Param ø"])",
            [&] {
                QString resultat;
                f->HentTestSkatteberegning(QStringLiteral("Param ø"), resultat);
                return resultat.toStdString();
            },
            "Skat Ω"},
        {"hentFagoplysninger", cannedexchange::Value(R"("<fag>Ω</fag>")"), "[4,5001,20240101,20241231,10001,10002]",
            [&] {
                QString tekst;
                f->hentFagoplysninger(4, 5001, 20240101, 20241231, 10001, 10002, tekst);
                return tekst.toStdString();
            },
            "<fag>Ω</fag>"},
        {"markerOpgoerelseIBrug", "{}", "[17,true,20240101,20241231]",
            [&] {
                // The two date objects go over the wire as plain numbers. The call hands nothing
                // back, so an empty answer is enough and the text ok only tells that no exception
                // came.
                f->markerOpgoerelseIBrug(17, true, &FFra, &FTil);
                return std::string("ok");
            },
            "ok"},
        {"savePreviewLinie", cannedexchange::Value(MedId(kPreviewLinie, "pl9")), "[5001,4,77," + sendtLinie + "]",
            [&] {
                // The line is the first parameter but the last argument sent. The numbers go as
                // 5001, 4 here and as 4, 5001 in the two remark calls, so a mix-up of the two
                // orders shows in the comparison.
                f->savePreviewLinie(linie, 5001, 4, 77);
                return linie->ObjectID().toStdString();
            },
            "pl9"},
        {"saveBemPreview", cannedexchange::Value(MedId(kPreviewBemerkning, "pb9")),
            "[4,5001,77," + sendtBemerkning + "]",
            [&] {
                // Here the parameters already stand in the order of the wire, with the remark
                // last. The id read afterwards shows that the answer was loaded into the same
                // object.
                f->saveBemPreview(4, 5001, 77, bemerkning);
                return bemerkning->ObjectID().toStdString();
            },
            "pb9"},
        {"deleteBemPreview", cannedexchange::Value(MedId(kPreviewBemerkning, "")), "[4,5001,77," + sendtSlettes + "]",
            [&] {
                // The answer is a remark with an empty id, which is how the server confirms a
                // deletion.
                f->deleteBemPreview(4, 5001, 77, slettes);
                return std::string(slettes->IsDeleting() ? "deleted" : "kept");
            },
            "deleted"},
    };
    for (const TKald &k : kald) {
        SCOPED_TRACE(k.Operation);
        // Exactly one answer for one call. The count of requests taken next shows that the call
        // went out once, with no repeat and no extra request.
        FExchange.Answers = {k.Svar};
        const std::size_t sent = FExchange.Requests.size();
        // The call has to run before Operation() and Args() are read, since they look at the
        // request it makes.
        EXPECT_EQ(k.Kald(), k.Udfald);
        ASSERT_EQ(FExchange.Requests.size(), sent + 1);
        EXPECT_EQ(Operation(), k.Operation);
        EXPECT_EQ(Args(), Normal(k.Args));
    }
}

TEST_F(OpgoerelseBillederFacadeCOIndkomstTest, TheInOutCallsHandOutTheLiveObjectOfTheAnswer)
{
    auto *ind = New<TIndkomstDisponeringInparamStateCO>();
    auto *ud = New<TIndkomstDisponeringOutStateCO>();
    // The facade may replace the caller's pointers, so the originals are kept in ind and ud to
    // compare with afterwards.
    TIndkomstDisponeringInparamStateCO *indVar = ind;
    TIndkomstDisponeringOutStateCO *udVar = ud;
    FExchange.Answers = {Ud(IndkomstOut(2, 1, 1, 1))};
    FFacade->behandlIndkomstDisponering(indVar, udVar);
    Held(indVar);
    Held(udVar);
    // The answer holds a single out parameter and nothing for the request object, so this variable
    // still points to the object passed in.
    EXPECT_EQ(indVar, ind);
    // The answer's id ud1 is not that of the new object passed in, so the caller gets another
    // object. ASSERT is used because the lines below read the new object.
    ASSERT_NE(udVar, ud);
    EXPECT_EQ(udVar->ObjectID(), QStringLiteral("ud1"));
    EXPECT_TRUE(udVar->erBilledeBeroertTidlBeregnet());
    ASSERT_TRUE(udVar->fastSammendrag());
    EXPECT_EQ(udVar->fastSammendrag()->linier().size(), 2);
    // The object passed in is not written to; it keeps the false a new answer starts with although
    // the answer says true.
    EXPECT_FALSE(ud->erBilledeBeroertTidlBeregnet());

    // The repeat finds the answer's object live under its id and reloads it.
    TIndkomstDisponeringOutStateCO *igen = udVar;
    // The second answer differs from the first in two places, the flag and the number of lines, so
    // that a reload can be told from an object left as it was.
    FExchange.Answers = {Ud(Replaced(
        IndkomstOut(3, 1, 1, 1), R"("erBilledeBeroertTidlBeregnet":true)", R"("erBilledeBeroertTidlBeregnet":false)"))};
    FFacade->behandlIndkomstDisponering(indVar, igen);
    Held(indVar);
    Held(igen);
    EXPECT_EQ(igen, udVar);
    // False and three lines can only come from the second answer; the first gave true and two
    // lines to this same object.
    EXPECT_FALSE(igen->erBilledeBeroertTidlBeregnet());
    EXPECT_EQ(igen->fastSammendrag()->linier().size(), 3);

    auto *momsInd = New<TOpgoerelseMomsInStateCO>();
    auto *momsUd = New<TOpgoerelseMomsOutStateCO>();
    TOpgoerelseMomsOutStateCO *momsVar = momsUd;
    FExchange.Answers = {Ud(MomsOut("[]"))};
    FFacade->behandlOpgoerelseMoms(momsInd, momsVar);
    Held(momsVar);
    // The VAT picture follows the same rule: another object is handed out under the answer's id,
    // and the one passed in stays empty.
    ASSERT_NE(momsVar, momsUd);
    EXPECT_EQ(momsVar->ObjectID(), QStringLiteral("mo1"));
    EXPECT_EQ(momsVar->momsTilsvar().size(), 1);
    EXPECT_TRUE(momsUd->momsTilsvar().isEmpty());

    auto *previewInd = New<TPreviewInStateCO>();
    auto *previewUd = New<TPreviewOutStateCO>();
    TPreviewOutStateCO *previewVar = previewUd;
    FExchange.Answers = {Ud(PreviewOut())};
    FFacade->behandlPreview(previewInd, previewVar);
    Held(previewVar);
    ASSERT_NE(previewVar, previewUd);
    EXPECT_EQ(previewVar->ObjectID(), QStringLiteral("po1"));
    ASSERT_TRUE(previewVar->fane06());
    EXPECT_EQ(previewVar->fane06()->name(), QStringLiteral("Fane ø6"));
    // The preview passed in still has the number 0 of a new object, while the answer's 77 went to
    // the object handed out.
    EXPECT_EQ(previewUd->bestillingsnummer(), 0);

    // The repeat finds the answer's object live under its id and reloads it.
    TPreviewOutStateCO *previewIgen = previewVar;
    FExchange.Answers = {Ud(Replaced(PreviewOut(), R"("bestillingsnummer":77)", R"("bestillingsnummer":78)"))};
    FFacade->behandlPreview(previewInd, previewIgen);
    Held(previewIgen);
    EXPECT_EQ(previewIgen, previewVar);
    // The same object now shows 78 where the first answer gave 77, so the repeat loaded the new
    // answer into it.
    EXPECT_EQ(previewIgen->bestillingsnummer(), 78);
}

TEST_F(OpgoerelseBillederFacadeCOIndkomstTest, AFaultyAnswerLeavesTheVariablesAsTheyWere)
{
    const struct
    {
        const char *Navn;
        // One faulty answer for each of the three calls. They fail at different points: an object
        // without identity, an out parameter that is not there, and a null where a number is
        // required.
        std::string Indkomst, Moms, Preview;
    } svar[] = {
        {"an out value without id", Ud(MedId(IndkomstOut(1, 1, 1, 1), "")), Ud(MedId(MomsOut("[]"), "")),
            Ud(MedId(PreviewOut(), ""))},
        {"no out value", R"({"returnOutparameters":[]})", R"({"returnOutparameters":[]})",
            R"({"returnOutparameters":[]})"},
        {"a null member", Ud(Replaced(IndkomstOut(1, 1, 1, 1), R"("vaerdi3":1000.25)", R"("vaerdi3":null)")),
            Ud(Replaced(MomsOut("[]"), R"("momsbelob":99.5)", R"("momsbelob":null)")),
            Ud(Replaced(PreviewOut(), R"("bestillingsnummer":77)", R"("bestillingsnummer":null)"))},
    };
    auto *ind = New<TIndkomstDisponeringInparamStateCO>();
    auto *ud = New<TIndkomstDisponeringOutStateCO>();
    auto *momsInd = New<TOpgoerelseMomsInStateCO>();
    auto *momsUd = New<TOpgoerelseMomsOutStateCO>();
    auto *previewInd = New<TPreviewInStateCO>();
    auto *previewUd = New<TPreviewOutStateCO>();
    for (const auto &s : svar) {
        SCOPED_TRACE(s.Navn);
        // Fresh variables for each case, so that one case cannot hide or cause a failure in the
        // next.
        TIndkomstDisponeringInparamStateCO *indVar = ind;
        TIndkomstDisponeringOutStateCO *udVar = ud;
        FExchange.Answers = {s.Indkomst};
        // The type of the exception is left open. What counts is that the caller's variables are
        // assigned only after the whole answer has been read; assigning earlier would leave them
        // pointing to a half-filled object, or to none.
        EXPECT_ANY_THROW(FFacade->behandlIndkomstDisponering(indVar, udVar));
        EXPECT_EQ(indVar, ind);
        EXPECT_EQ(udVar, ud);
        TOpgoerelseMomsOutStateCO *momsVar = momsUd;
        FExchange.Answers = {s.Moms};
        EXPECT_ANY_THROW(FFacade->behandlOpgoerelseMoms(momsInd, momsVar));
        EXPECT_EQ(momsVar, momsUd);
        TPreviewOutStateCO *previewVar = previewUd;
        FExchange.Answers = {s.Preview};
        EXPECT_ANY_THROW(FFacade->behandlPreview(previewInd, previewVar));
        EXPECT_EQ(previewVar, previewUd);
    }
}

TEST_F(OpgoerelseBillederFacadeCOIndkomstTest, ARemarkIsDeletedExactlyWhenTheAnswerHasNoId)
{
    const struct
    {
        const char *Navn;
        std::string Svar;
        bool Slettet;
        // The id the remark must have after the call. A deleted remark keeps its old id and does
        // not take over the empty one from the answer.
        std::string Id;
    } cases[] = {
        {"no answer", "{}", true, "pbø1"},
        {"an empty id", cannedexchange::Value(MedId(kPreviewBemerkning, "")), true, "pbø1"},
        {"the same id", cannedexchange::Value(Replaced(kPreviewBemerkning, "Bem ø", "Slettet ø")), false, "pbø1"},
        {"another id", cannedexchange::Value(MedId(kPreviewBemerkning, "pb7")), false, "pb7"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        TPreviewBemerkningStateCO *bemerkning = Bemerkning();
        FExchange.Answers = {c.Svar};
        // An answer with an id means that the remark still exists. It is then loaded into the
        // object, which may change both its members and its id, and the remark is not marked as
        // deleted.
        FFacade->deleteBemPreview(4, 5001, 77, bemerkning);
        EXPECT_EQ(bemerkning->IsDeleting(), c.Slettet);
        EXPECT_EQ(bemerkning->ObjectID().toStdString(), c.Id);
        // With the same id the object alone cannot show whether the answer was loaded, so the
        // canned name was changed from "Bem ø" to "Slettet ø" and is looked for here. With another
        // id, the new id pb7 is proof enough.
        if (!c.Slettet && c.Id == "pbø1") {
            EXPECT_EQ(bemerkning->navn(), QStringLiteral("Slettet ø"));
        }
    }
}

TEST_F(OpgoerelseBillederFacadeCOIndkomstTest, ASaveAnsweredWithoutIdFailsAndKeepsTheLineOrRemark)
{
    // The two answers that confirm a deletion, none at all and one with an empty id, both count as
    // failures for a save.
    for (const std::string &svar : {std::string("{}"), cannedexchange::Value(MedId(kPreviewLinie, ""))}) {
        SCOPED_TRACE(svar);
        TPreviewLinieStateCO *linie = Linie();
        // An unsaved edit that differs from the canned text. If the failed save loaded anything or
        // restored the old value, this text would be gone.
        linie->Setltext(QStringLiteral("Rettet Ω"));
        FExchange.Answers = {svar};
        EXPECT_EQ(SaveErrorCode([&] { FFacade->savePreviewLinie(linie, 5001, 4, 77); }),
            TQ27CorbaFacade::ErrUnknownServerError);
        // The object keeps its id and its stored state and is not taken for deleted, although the
        // same answer to deleteBemPreview would have deleted a remark.
        EXPECT_EQ(linie->ObjectID(), QStringLiteral("plø1"));
        EXPECT_FALSE(linie->IsDeleting());
        EXPECT_TRUE(linie->Stored());
        EXPECT_EQ(linie->ltext(), QStringLiteral("Rettet Ω"));
        // The error stays on the object as well as being thrown. ASSERT is needed because the next
        // line reads through the pointer.
        ASSERT_NE(linie->Error(), nullptr);
        EXPECT_EQ(linie->Error()->Code(), TQ27CorbaFacade::ErrUnknownServerError);
    }
    // The same two answers for a remark, whose save goes through another method.
    for (const std::string &svar : {std::string("{}"), cannedexchange::Value(MedId(kPreviewBemerkning, ""))}) {
        SCOPED_TRACE(svar);
        TPreviewBemerkningStateCO *bemerkning = Bemerkning();
        bemerkning->Setnavn(QStringLiteral("Rettet ø"));
        FExchange.Answers = {svar};
        EXPECT_EQ(SaveErrorCode([&] { FFacade->saveBemPreview(4, 5001, 77, bemerkning); }),
            TQ27CorbaFacade::ErrUnknownServerError);
        EXPECT_EQ(bemerkning->ObjectID(), QStringLiteral("pbø1"));
        EXPECT_FALSE(bemerkning->IsDeleting());
        EXPECT_TRUE(bemerkning->Stored());
        EXPECT_EQ(bemerkning->navn(), QStringLiteral("Rettet ø"));
        ASSERT_NE(bemerkning->Error(), nullptr);
    }
}

TEST_F(OpgoerelseBillederFacadeCOIndkomstTest, TheIncomeDispositionTheTestAndTheTradeInformationMapOnlyALostConnection)
{
    auto *ind = New<TIndkomstDisponeringInparamStateCO>();
    auto *ud = New<TIndkomstDisponeringOutStateCO>();
    // Each call with its reconnects after a lost connection: a read goes once more on the new session, a change not.
    const std::pair<std::function<void()>, int> kald[] = {
        {[&] {
             // Local copies of the pointers: the call takes them by reference, so each of the
             // repeated runs starts from the objects made above.
             TIndkomstDisponeringInparamStateCO *indVar = ind;
             TIndkomstDisponeringOutStateCO *udVar = ud;
             FFacade->behandlIndkomstDisponering(indVar, udVar);
         },
            1},
        {[&] {
             // A text unlike anything the server sends, so that writing to it would be noticed.
             QString resultat = QStringLiteral("før");
             FFacade->HentTestSkatteberegning(QStringLiteral("x"), resultat);
         },
            2},
        {[&] {
             QString tekst;
             FFacade->hentFagoplysninger(4, 5001, 20240101, 20241231, 1, 99999, tekst);
         },
            2},
    };
    for (const auto &[k, genforbindelser] : kald) {
        // A refusal reaches the caller as the server's own exception, where the VAT picture and
        // the preview turn it into an error with a code.
        Fail(Afvis);
        EXPECT_THROW(k(), EInvalidStateException);
        // The change or read may have gone through: the no-connection box, and the caller repeats.
        FReconnects = 0;
        Fail(MistForbindelse);
        EXPECT_THROW(k(), EReconnected);
        // A read fails, reconnects, tries once more on the new session, fails again and reconnects
        // a second time, which makes 2. The income disposition is not sent again, so it stops at
        // 1; repeating it could carry out the same change twice.
        EXPECT_EQ(FReconnects, genforbindelser);
        // A refusal passes also while the program closes.
        FSystem->SetvedAtAfslutte(true);
        Fail(Afvis);
        EXPECT_THROW(k(), EInvalidStateException);
        // Has to be cleared before the next round, which expects the behaviour of a running
        // program.
        FSystem->SetvedAtAfslutte(false);
    }

    // The caller's text stays as it was after a failure.
    QString resultat = QStringLiteral("før");
    // No new failure is set up: the refusal from the last round of the loop is still in force and
    // makes this call throw.
    EXPECT_ANY_THROW(FFacade->HentTestSkatteberegning(QStringLiteral("x"), resultat));
    EXPECT_EQ(resultat, QStringLiteral("før"));
}

TEST_F(OpgoerelseBillederFacadeCOIndkomstTest, TheVatPicturePreviewAndInUseMarkRaiseRefusalsAndReconnect)
{
    auto *momsInd = New<TOpgoerelseMomsInStateCO>();
    auto *momsUd = New<TOpgoerelseMomsOutStateCO>();
    auto *previewInd = New<TPreviewInStateCO>();
    auto *previewUd = New<TPreviewOutStateCO>();
    TOpgoerelseMomsOutStateCO *momsVar = momsUd;
    TPreviewOutStateCO *previewVar = previewUd;
    // The out variables are shared by all the runs on purpose. They are compared once at the end,
    // after every kind of failure has been through.
    const std::function<void()> kald[] = {
        [&] { FFacade->behandlOpgoerelseMoms(momsInd, momsVar); },
        [&] { FFacade->behandlPreview(previewInd, previewVar); },
        [&] { FFacade->markerOpgoerelseIBrug(5001, false, &FFra, &FTil); },
    };
    for (const auto &k : kald) {
        Fail(Afvis);
        // The refusal arrives as an error that keeps the server's code.
        EXPECT_EQ(SaveErrorCode(k), 1703020);
        Fail(MistForbindelse);
        EXPECT_THROW(k(), EReconnected);
        // An exception that is neither a refusal nor a lost connection is not mapped and passes
        // through with its own type.
        Fail([] { throw std::runtime_error("x"); });
        EXPECT_THROW(k(), std::runtime_error);
        // While the program closes the failure passes and the caller keeps his out object.
        FSystem->SetvedAtAfslutte(true);
        // The runtime error set up above is still in force, so the call does fail inside; it
        // returns normally only because the program is closing. A caller then sees no error and
        // must not take the return as proof of an answer.
        EXPECT_NO_THROW(k());
        FSystem->SetvedAtAfslutte(false);
    }
    // Three calls with one lost connection each give 3. None of them is sent again after
    // reconnecting, unlike the two text reads in the test before, and neither the refusal nor the
    // runtime error causes a reconnect.
    EXPECT_EQ(FReconnects, 3);
    EXPECT_EQ(momsVar, momsUd);
    EXPECT_EQ(previewVar, previewUd);
}

TEST_F(OpgoerelseBillederFacadeCOIndkomstTest, AFailedLineOrRemarkSaveOrDeleteLeavesItsErrorOnTheObject)
{
    TPreviewLinieStateCO *linie = Linie();
    TPreviewBemerkningStateCO *gemmes = Bemerkning();
    TPreviewBemerkningStateCO *slettes = Bemerkning("pb3");
    // Each entry pairs a call with the object on which its error must be found afterwards.
    const TObjectCall calls[] = {
        {"savePreviewLinie", linie, [&] { FFacade->savePreviewLinie(linie, 5001, 4, 77); }},
        {"saveBemPreview", gemmes, [&] { FFacade->saveBemPreview(4, 5001, 77, gemmes); }},
        {"deleteBemPreview", slettes, [&] { FFacade->deleteBemPreview(4, 5001, 77, slettes); }},
    };
    ExpectErrorsOnObjects(calls, Afvis, 1703020);
    // A refused save leaves the line stored and a refused delete leaves the remark undeleted, so
    // both can be tried again.
    EXPECT_TRUE(linie->Stored());
    EXPECT_FALSE(slettes->IsDeleting());

    // While the program closes a save still fails; a delete passes and keeps the remark.
    FSystem->SetvedAtAfslutte(true);
    Fail(Afvis);
    // The closing program does not hide a failed save, so the caller still learns that the remark
    // was not stored.
    EXPECT_EQ(SaveErrorCode([&] { FFacade->saveBemPreview(4, 5001, 77, gemmes); }), 1703020);
    // The same refusal is swallowed for a delete. The call returns as if it had succeeded, and
    // only IsDeleting on the remark tells that nothing was deleted.
    EXPECT_NO_THROW(FFacade->deleteBemPreview(4, 5001, 77, slettes));
    EXPECT_FALSE(slettes->IsDeleting());
}

} // namespace OpgoerelseBillederFacadeCOIndkomstTest
