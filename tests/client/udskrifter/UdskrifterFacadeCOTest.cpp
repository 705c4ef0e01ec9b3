// The printouts facade object against a canned transport: overview rows listed, saved, re-keyed, deleted
// by the server's empty id and kept when the answer lacks the row; templates re-keyed or answered by
// another object; deletions only after the server's; documents, the print log and how each failure ends,
// also while the program closes.

#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "client/StubTestUtil.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_co.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/DialogueUdskriftStateCO.h"
#include "modules/udskrifter/businessclasses/OversigtStateCO.h"
#include "modules/udskrifter/businessclasses/UdskriftSkabelonStateCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterFacadeCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterRegistration.h"

namespace UdskrifterFacadeCOTest {

using cannedexchange::List;
using cannedexchange::Value;
using stubtest::Replaced;

// The row as the server stores it. Its fields stand in the order in which the client writes them,
// since tests compare the sent argument with this text as a whole. Both page numbers are 0, which
// the client reads as null and sends as 0 again.
const std::string kRaekke
    = R"({"id":"77","systemNummer":10002,"udskriftID":9001,"udskriftNr":600,"udskriftNavn":"Årsrapport",)"
      R"("udgave":"A","maerke":"","fejl":" ","printKOV":"J","printKOVNiv":" ","printLok":"","printLokNiv":" ",)"
      R"("fraSide":0,"fraSideNiv":" ","tilSide":0,"tilSideNiv":" ","antal":0,"dannetDato":20261230,)"
      R"("dannetKlok":101530,"sletteDato":20270331,"sletteDatoNiv":" ","overfoert":" ","periodeFraDato":20250101,)"
      R"("periodeTilDato":20251231,"pDFAnfordret":false,"ajourfoertInitialer":"DEMO","landmand":false,)"
      R"("udskriftstype":"AFP","pdfOvfTilArkiv":false,"pdfOvfTilMail":false,"pdfUdskrevet":false})";
const std::string kSkabelon
    = R"({"id":"S7","version":3,"kredsNummer":4,"systemNummer":0,"skabelontype":"UDSKTYPE_FAKTURA",)"
      R"("navn":"Faktura","skabelon":"<design/>","sidstAnvendtDato":0,"ajourDato":0,"ajourIni":"",)"
      R"("oprindeligKredsNummer":0,"oprindeligSystemNummer":0,"oprindeligNavn":""})";
// The document that the tests below get as return value; with its id replaced by an empty one the
// same text means that there is none.
const std::string kDokument
    = R"({"id":"DU5","systemNr":10001,"kredsNummer":4,"bstNr":570,"antalSider":3,"udgave":"A","udgaveNavn":"",)"
      R"("sted":1,"taxaNr":12,"maerke":"","fejl":" ","overfoer":" ","periodeStart":20250101,"periodeSlut":20251231,)"
      R"("brugerId":"DEMO","dannetDato":20261230,"dannetKlok":90000,"sletteDato":0,"kodeLandmand":0,"version":"1",)"
      R"("udskriftsType":"PDF","kiloBytes":1,"ajourDato":0,"ajourIni":"","udskrift_binaer":"JVBERg=="})";
const std::string kLog = R"({"id":"L1","systemNr":10001,"bstNr":600,"udgave":"A","udgaveNavn":"",)"
                         R"("periodeStartDato":20250101,"periodeSlutDato":20251231,"bestilDato":20261230,)"
                         R"("bestilKlok":101500,"ajourDato":0,"ajourIni":""})";

class UdskrifterFacadeCOTest : public TFacadeTest<TUdskrifterFacadeCO>
{
protected:
    void RegisterClasses() override
    {
        RegisterHovedmodulClasses();
        RegisterUdskrifterClasses();
    }
    // District 4 is the current one in all these tests, and the archive test expects it as the
    // first argument.
    void PrepareSystem() override { FSystem->SetAktuelKredsnr(4); }

    // A row that is already live on the client, with the id "77" unless other data are given.
    // Answers with that id therefore meet an existing object.
    TOversigtStateCO *Raekke(const std::string &Json = kRaekke)
    {
        return Stored<TOversigtStateCO, udskrifter::TOversigtState>(Json);
    }
    TUdskriftSkabelonStateCO *Skabelon()
    {
        return Stored<TUdskriftSkabelonStateCO, udskrifter::TUdskriftSkabelonState>(kSkabelon);
    }

    // Makes a member with this system number the current one. Tests that leave this out run with
    // no member chosen.
    void VaelgMedlem(int SystemNummer)
    {
        const auto medlem = statecotests::FromJson<hovedmodul::TMedlemsoplysningerState>(
            R"({"id":"m1","systemNummer":)" + std::to_string(SystemNummer) + R"(,"kredsNummer":4})");
        // The system object keeps the reference.
        FSystem->SetaktueltMedlem(
            TQ27CorbaFacade::GetObjectFromState<TMedlemsoplysningerStateCO>(medlem->id(), medlem));
    }

    // Looks up the live object of a class and id, or nullptr. The reference that Find gives is
    // released at once, so the result serves for comparing and must not be kept.
    static TKOVForretningsKlasse *Found(const TKOVClass *Class, const QString &Id)
    {
        TKOVForretningsKlasse *found = TKOVCorbaObject::Find(Class, Id);
        TKOVForretningsKlasse::Free(found);
        return found;
    }
};

TEST_F(UdskrifterFacadeCOTest, TheOverviewIsListedAndLiveRowsAreReloadedInPlace)
{
    TOversigtStateCO *levende = Raekke();
    // The answer holds the live row 77 with a new count and an unknown row 78, so one call shows
    // both the reload and the creation.
    FExchange.Answers = {List(
        Replaced(kRaekke, R"("antal":0)", R"("antal":2)") + "," + Replaced(kRaekke, R"("id":"77")", R"("id":"78")"))};
    TKOVObjectList *raekker = HeldList(FFacade->listOversigt(12, 345, false));
    EXPECT_EQ(Operation(), "listOversigt");
    EXPECT_EQ(Args(), "[12,345,false]");
    ASSERT_EQ(raekker->Count(), 2);
    // The list holds the very object made above, so whoever has that pointer sees the new count of
    // 2 without fetching anything.
    EXPECT_EQ(raekker->Objects(0), levende);
    EXPECT_EQ(levende->antal(), 2);
    // The row was sent with page 0, and the client shows this as its null number.
    EXPECT_EQ(static_cast<TOversigtStateCO *>(raekker->Objects(1))->fraSide(), TQ27CorbaObject::NullInt);

    FExchange.Answers = {List("")};
    // An answer without rows gives an empty list and not nullptr.
    EXPECT_EQ(HeldList(FFacade->listOversigt(4, -1, true))->Count(), 0);
}

TEST_F(UdskrifterFacadeCOTest, ASavedRowTakesTheStoredRowAndAnEmptyIdDeletesIt)
{
    TOversigtStateCO *raekke = Raekke();
    // The answer changes two things, the id from 77 to 79 and the last page from 0 to 3, so both
    // the re-keying and the taking over of values can be seen on the same object.
    FExchange.Answers
        = {Value(Replaced(Replaced(kRaekke, R"("id":"77")", R"("id":"79")"), R"("tilSide":0)", R"("tilSide":3)"))};
    FFacade->saveOversigt(raekke);
    EXPECT_EQ(Arg(0), kRaekke) << "the null pages go as 0";
    EXPECT_EQ(raekke->ObjectID(), u"79") << "re-keyed";
    EXPECT_EQ(raekke->tilSide(), 3);

    raekke->Setmaerke(QStringLiteral("X"));
    // An answer with no return value at all. The row's change is made before it, so that it can be
    // checked that a failed save loses neither the row nor what was entered.
    FExchange.Answers = {"{}"};
    EXPECT_EQ(facadetest::SaveErrorCode([&] { FFacade->saveOversigt(raekke); }), TQ27CorbaFacade::ErrUnknownServerError)
        << "an answer without the row fails";
    EXPECT_EQ(Found(TOversigtStateCO::StaticClass(), QStringLiteral("79")), raekke);
    EXPECT_EQ(raekke->maerke(), u"X");

    // The empty id means deleted. The request for a PDF treats its answer like a save does, so the
    // row leaves the client here too.
    FExchange.Answers = {Value(Replaced(kRaekke, R"("id":"77")", R"("id":"")"))};
    EXPECT_EQ(facadetest::SaveErrorCode([&] { FFacade->anfPDFPrint(raekke); }), -1);
    EXPECT_EQ(Operation(), "anfPDFPrint");
    // The pointer is not read any more after this, only the lookup by id.
    EXPECT_EQ(Found(TOversigtStateCO::StaticClass(), QStringLiteral("79")), nullptr) << "the server's empty id";
}

TEST_F(UdskrifterFacadeCOTest, TheArchiveGetsTheCurrentDistrictAndMember)
{
    TOversigtStateCO *raekke = Raekke();
    // One answer for each of the two calls below.
    FExchange.Answers = {Value(kRaekke), Value(kRaekke)};
    FFacade->sendPDFTilArkiv(raekke);
    EXPECT_EQ(Operation(), "sendPDFTilArkiv");
    EXPECT_EQ(LeadingArgs(2), "[4,-1]") << "no member chosen";
    VaelgMedlem(10001);
    FFacade->sendPDFTilArkiv(raekke);
    // The number is the chosen member's, 10001, not the row's own 10002.
    EXPECT_EQ(LeadingArgs(2), "[4,10001]");
}

TEST_F(UdskrifterFacadeCOTest, ADeletedRowGoesWithItsOwnSystemNumberAndItsNullPagesAsZero)
{
    // A member with another number than the row's is chosen on purpose: 10002 in the arguments can
    // then only come from the row.
    VaelgMedlem(10001);
    TOversigtStateCO *raekke = Raekke();
    FExchange.Answers = {"{}"};
    FFacade->deleteOversigt(raekke);
    EXPECT_EQ(Operation(), "deleteOversigt");
    EXPECT_EQ(Args(), "[10002," + kRaekke + "]");
    // The null page was turned into 0 for sending and stays 0 in the object afterwards.
    EXPECT_EQ(raekke->fraSide(), 0);
    EXPECT_EQ(raekke->fraSideNiv(), u' ') << "no marker outside an edit session";
}

TEST_F(UdskrifterFacadeCOTest, ATemplateSavedNewIsReKeyedAndAStoredOneAnsweredUnderAnotherIdStaysAsItWas)
{
    // A new template has no id from the server yet. The save therefore fills this object, gives it
    // the id S7 and returns the same pointer.
    auto *ny = New<TUdskriftSkabelonStateCO>();
    ny->Setnavn(QStringLiteral("Ny"));
    FExchange.Answers = {Value(kSkabelon)};
    EXPECT_EQ(FFacade->saveUdskriftSkabelon(ny), ny);
    EXPECT_EQ(ny->ObjectID(), u"S7");
    EXPECT_EQ(ny->navn(), u"Faktura");

    TUdskriftSkabelonStateCO *gemt = ny;
    gemt->Setnavn(QStringLiteral("Ændret"));
    // From here the template is stored as S7. An answer under S8 must not re-key it: it becomes an
    // object of its own, and the caller's template keeps its id and its changed name.
    FExchange.Answers = {Value(Replaced(kSkabelon, R"("id":"S7")", R"("id":"S8")"))};
    TUdskriftSkabelonStateCO *andet = Held(FFacade->saveUdskriftSkabelon(gemt));
    ASSERT_NE(andet, nullptr);
    EXPECT_NE(andet, gemt);
    EXPECT_EQ(andet->ObjectID(), u"S8");
    EXPECT_EQ(gemt->ObjectID(), u"S7");
    EXPECT_EQ(gemt->navn(), u"Ændret");

    // An overview row would be deleted by this answer; for a template the empty id is an error,
    // and the object stays live with its change.
    FExchange.Answers = {Value(Replaced(kSkabelon, R"("id":"S7")", R"("id":"")"))};
    EXPECT_EQ(
        facadetest::SaveErrorCode([&] { FFacade->saveUdskriftSkabelon(gemt); }), TQ27CorbaFacade::ErrUnknownServerError)
        << "a template is not deleted by its save";
    EXPECT_EQ(Found(TUdskriftSkabelonStateCO::StaticClass(), QStringLiteral("S7")), gemt);
    EXPECT_EQ(gemt->navn(), u"Ændret");
}

TEST_F(UdskrifterFacadeCOTest, TemplatesAreDeletedOnTheClientOnlyAfterTheServer)
{
    TUdskriftSkabelonStateCO *skabelon = Skabelon();
    TKOVObjectList skabeloner;
    skabeloner.Add(skabelon);
    // An exception of an unknown kind from the transport reaches the caller as a save error with
    // the general code.
    Fail([] { throw std::runtime_error("x"); });
    EXPECT_EQ(facadetest::SaveErrorCode([&] { FFacade->deleteUdskriftSkabelon(&skabeloner); }),
        TQ27CorbaFacade::ErrUnknownServerError);
    // Only the ids are sent, as a list in a single argument.
    EXPECT_EQ(Args(), R"([["S7"]])");
    EXPECT_EQ(Found(TUdskriftSkabelonStateCO::StaticClass(), QStringLiteral("S7")), skabelon);

    // Takes the failure away again; otherwise the second deletion would fail as well.
    Fail(nullptr);
    FExchange.Answers = {"{}"};
    FFacade->deleteUdskriftSkabelon(&skabeloner);
    EXPECT_EQ(Found(TUdskriftSkabelonStateCO::StaticClass(), QStringLiteral("S7")), nullptr);
    // Emptied to show that a deletion of nothing is still sent, with an empty list of ids.
    skabeloner.Clear();
    FExchange.Answers = {"{}"};
    FFacade->deleteUdskriftSkabelon(&skabeloner);
    EXPECT_EQ(Args(), "[[]]");
}

TEST_F(UdskrifterFacadeCOTest, DocumentsAndThePrintLog)
{
    // The document is the return value and the number an out parameter. nummer starts at 0, so 42
    // can only come from the answer.
    FExchange.Answers = {R"({"returnValue":)" + kDokument + R"(,"returnOutparameters":[42]})"};
    int nummer = 0;
    auto *dokument
        = Held(FFacade->hentDialogueUdskrift(QStringLiteral("77"), QStringLiteral("C:\\t\\d.pdf"), true, nummer));
    ASSERT_NE(dokument, nullptr);
    EXPECT_EQ(nummer, 42);
    EXPECT_EQ(dokument->getFileExtension(), u"PDF");

    // The document with the empty id is returned as nullptr and not as an object without contents.
    FExchange.Answers = {Value(Replaced(kDokument, R"("id":"DU5")", R"("id":"")"))};
    EXPECT_EQ(FFacade->udskrivSamtykker(10001), nullptr) << "no document";

    // No objections leave the caller's errors as they were; objections come as questions.
    TMultiError *fejl = nullptr;
    // An empty sequence of errors: the save went well, and the pointer must still be null as the
    // caller passed it.
    FExchange.Answers = {R"({"returnValue":)" + kDokument + R"(,"returnOutparameters":[[0,[]]]})"};
    FFacade->saveDialogueUdskrift(dokument, QString(), fejl);
    EXPECT_EQ(fejl, nullptr);
    FExchange.Answers = {R"({"returnValue":)" + kDokument
        + R"(,"returnOutparameters":[[0,[{"cName":"c","objectID":"","propertyName":"","errorCode":905001,)"
          R"("errorText":"Gemt","errorTexts":[],"errorOfType":{"value":2}}]]]})"};
    FFacade->saveDialogueUdskrift(dokument, QStringLiteral("<x/>"), fejl);
    // The caller owns the error object that the save hands out. It is taken over before the
    // assertion, so it is freed even if that ends the test.
    std::unique_ptr<TMultiError> ejet(fejl);
    ASSERT_NE(fejl, nullptr);
    EXPECT_EQ(fejl->GetError(0)->Code(), 905001);
    EXPECT_TRUE(fejl->Contains(false, true));

    TKOVDate fra;
    TKOVDate til;
    // Both dates are sent and come back through the same objects: they go out empty as 0 and
    // return as the first and last day of 2025.
    FExchange.Answers = {R"({"returnValue":[0,[)" + kLog + R"(]],"returnOutparameters":[20250101,20251231]})"};
    TKOVObjectList *log = HeldList(FFacade->listUdskriftslogningerForBM(10001, &fra, &til));
    EXPECT_EQ(Args(), R"([10001,{"value":0},{"value":0}])");
    EXPECT_EQ(log->Count(), 1);
    EXPECT_EQ(fra.AsInteger(), 20250101);
    EXPECT_EQ(til.AsInteger(), 20251231);
}

// How a call ended: "save <code>" for EKOVSaveException with its error's code, "reconnected" for
// EReconnected, "other" for anything else, "none" without an exception.
std::string Udfald(const std::function<void()> &Call)
{
    try {
        Call();
    } catch (const EReconnected &) {
        return "reconnected";
    } catch (const EKOVSaveException &E) {
        // The error is in the exception or, failing that, on the object being saved. With neither
        // the result is "save 0", which differs from the codes the tests expect.
        const TKOVError *error = E.Error() ? E.Error() : (E.Object() ? E.Object()->Error() : nullptr);
        return "save " + std::to_string(error ? error->Code() : 0);
    } catch (...) {
        // Other exceptions become a word as well, so a wrong kind shows up as a failed comparison.
        return "other";
    }
    return "none";
}

TEST_F(UdskrifterFacadeCOTest, ARenewedSessionReachesAReaderUnchangedAndFailsASaveWith1003)
{
    TOversigtStateCO *raekke = Raekke();
    // Stays in force for all the calls below, readers and savers.
    Fail([] { throw EReconnected(QStringLiteral("ny session")); });
    EXPECT_EQ(Udfald([&] { HeldList(FFacade->listOversigt(4, 10001, false)); }), "reconnected");
    EXPECT_EQ(Udfald([&] { FFacade->udskrivStatusseddel(QStringLiteral("s")); }), "reconnected");
    // The same failure comes out differently for calls that change something: they raise a save
    // exception, and the error is also left on the row, where the caller can find it.
    for (const auto &[navn, gem] :
        {std::pair<const char *, std::function<void()>>{"saveOversigt", [&] { FFacade->saveOversigt(raekke); }},
            {"anfPDFPrint", [&] { FFacade->anfPDFPrint(raekke); }},
            {"deleteOversigt", [&] { FFacade->deleteOversigt(raekke); }}}) {
        SCOPED_TRACE(navn);
        EXPECT_EQ(Udfald(gem), "save 1003");
        ASSERT_NE(raekke->Error(), nullptr);
        EXPECT_EQ(raekke->Error()->Code(), TQ27CorbaFacade::ErrUnknownServerError);
    }
    EXPECT_EQ(FReconnects, 0);
}

TEST_F(UdskrifterFacadeCOTest, WhileClosingAReadReturnsEmptyAndASaveStillFails)
{
    TOversigtStateCO *raekke = Raekke();
    TUdskriftSkabelonStateCO *skabelon = Skabelon();
    // The closing state and the failure together decide the outcome: what reads swallows the
    // error, what changes data does not.
    FSystem->SetvedAtAfslutte(true);
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    // Each reader has its own empty result: a list without rows, nullptr for a document and false
    // for a yes or no.
    EXPECT_EQ(HeldList(FFacade->listOversigt(4, 10001, false))->Count(), 0);
    EXPECT_EQ(FFacade->udskrivMomsUdskrift(10001, QString()), nullptr);
    EXPECT_FALSE(FFacade->udskrivKredsUdskrift(4, 20250101, 20251231));
    // The code is 1002 here and not the 1003 of a renewed session. The save is reported as failed
    // even now, so it cannot pass for one that was done.
    EXPECT_EQ(Udfald([&] { FFacade->saveOversigt(raekke); }), "save 1002");
    EXPECT_EQ(Udfald([&] { FFacade->saveUdskriftSkabelon(skabelon); }), "save 1002");
    // Even with nothing to send the call goes to the server and fails there like the others.
    EXPECT_EQ(Udfald([&] { FFacade->saveDialogueDeploy({}); }), "save 1002");
    EXPECT_EQ(Udfald([&] { FFacade->deleteOversigt(raekke); }), "save 1002");
    // A deletion that has no object of its own counts as a save too and raises the same error.
    EXPECT_EQ(Udfald([&] { FFacade->sletDLFUdskrifter(10001, 570); }), "save 1002");
    EXPECT_EQ(FReconnects, 0);
}

} // namespace UdskrifterFacadeCOTest
