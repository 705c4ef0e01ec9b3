// The archive facade object against a canned transport: the voucher search's request, the hits it makes
// of an answer (in order, a live voucher refreshed rather than made twice, none as an empty list), and
// how each kind of failure ends, also while the program closes.

#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "client/StubTestUtil.h"
#include "interfaces/arkiv/dk_kov_q27_arkiv_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/arkiv/businessclasses/ArkivBilagSoegeParamStateCO.h"
#include "modules/arkiv/businessclasses/ArkivBilagSoegeStateCO.h"
#include "modules/arkiv/businessclasses/ArkivFacadeCO.h"
#include "modules/arkiv/businessclasses/ArkivRegistration.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"

namespace ArkivFacadeCOTest {

using cannedexchange::List;
using stubtest::Replaced;

// Each test puts an answer or a failure into the canned exchange, runs a search through the facade
// and then looks at the request that was sent, the hits that came out or the way the call ended.
// Soeg is the path most of them take: it calls the facade and hands the resulting list to the
// fixture. The answers are built from this one voucher with single members replaced, so two
// answers with the same id stand for the same voucher at two times.
const std::string kBilag = R"({"id":"B1","linketTidliger":false,"bilagsnr":33,"arkivDato":20250103,)"
                           R"("afsender":"Foderstof Ω","afsenderComputed":"FS","betalingsDato":20250110,)"
                           R"("fakturaDato":20250102,"belob":125.5,"tags":"foder,2025","efakturaKode":true,)"
                           R"("url":"https://arkiv/b1","efakturaNote":"Note","arkivkommentar":"ok"})";

class ArkivFacadeCOTest : public TFacadeTest<TArkivFacadeCO>
{
protected:
    void RegisterClasses() override { RegisterArkivClasses(); }

    TArkivBilagSoegeParamStateCO *Kriterier() { return New<TArkivBilagSoegeParamStateCO>(); }

    TKOVObjectList *Soeg(TArkivBilagSoegeParamStateCO *Kriterier)
    {
        return HeldList(FFacade->soegArkivBilag(Kriterier));
    }

    // The cast is unchecked, so the list must hold search hits and Index must lie within it. That
    // is why the tests assert the count before they reach for a hit whose presence is in question.
    static TArkivBilagSoegeStateCO *Bilag(TKOVObjectList *Liste, int Index)
    {
        return static_cast<TArkivBilagSoegeStateCO *>(Liste->Objects(Index));
    }
};

TEST_F(ArkivFacadeCOTest, TheSearchSendsTheCriteriaWithNullAmountsAsZero)
{
    TArkivBilagSoegeParamStateCO *kriterier = Kriterier();
    kriterier->SetsystemNummer(5001);
    kriterier->fraDato()->SetAsInteger(20250101);
    kriterier->tilDato()->SetAsInteger(20251231);
    kriterier->SetfraBeloeb(TQ27CorbaObject::NullFloat);
    kriterier->SettilBeloeb(TQ27CorbaObject::NullFloat);
    kriterier->SetvisRegnskabsBilag(1);
    kriterier->SetfriTekst(QStringLiteral("foder"));
    // One answer for each of the two searches below, both without hits, since only the requests
    // matter here.
    FExchange.Answers = {List(""), List("")};
    Soeg(kriterier);
    EXPECT_EQ(Operation(), "soegArkivBilag");
    EXPECT_EQ(Args(),
        R"([{"id":")" + kriterier->ObjectID().toStdString()
            + R"(","systemNummer":5001,"fraDato":20250101,"tilDato":20251231,"fraBeloeb":0,"tilBeloeb":0,)"
              R"("visRegnskabsBilag":1,"friTekst":"foder","tags":"","fraDatoArkiv":0,"tilDatoArkiv":0,)"
              R"("sortOrder":{"value":0}}])");

    // The same criteria object is sent a second time, so the request must reflect the change: the
    // sort order goes from 0 to 1.
    kriterier->SetsortOrder(arkiv::BilagSoegSortOrder::BILAG_ASC);
    Soeg(kriterier);
    EXPECT_NE(Arg(0).find(R"("sortOrder":{"value":1})"), std::string::npos) << Arg(0);
}

TEST_F(ArkivFacadeCOTest, TheHitsComeInTheServersOrder)
{
    // The second hit is the first with another id, the flag turned and voucher number 0, which
    // must come out as NullInt. Its other members stay equal, so the id is what tells the two
    // apart.
    FExchange.Answers = {List(kBilag + ","
        + Replaced(kBilag, R"("id":"B1","linketTidliger":false,"bilagsnr":33)",
            R"("id":"B2","linketTidliger":true,"bilagsnr":0)"))};
    TKOVObjectList *liste = Soeg(Kriterier());
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->Count(), 2);
    const TArkivBilagSoegeStateCO *b1 = Bilag(liste, 0);
    EXPECT_EQ(b1->ObjectID(), QStringLiteral("B1"));
    EXPECT_EQ(b1->bilagsnr(), 33);
    EXPECT_EQ(b1->afsender(), QStringLiteral("Foderstof Ω"));
    EXPECT_EQ(b1->betalingsDato()->AsInteger(), 20250110);
    EXPECT_EQ(b1->arkivKommentar(), QStringLiteral("ok"));
    const TArkivBilagSoegeStateCO *b2 = Bilag(liste, 1);
    EXPECT_EQ(b2->ObjectID(), QStringLiteral("B2"));
    EXPECT_TRUE(b2->linketTidliger());
    EXPECT_EQ(b2->bilagsnr(), TQ27CorbaObject::NullInt);

    FExchange.Answers = {List("")};
    TKOVObjectList *ingen = Soeg(Kriterier());
    ASSERT_NE(ingen, nullptr) << "nothing found is an empty list";
    EXPECT_EQ(ingen->Count(), 0);
}

TEST_F(ArkivFacadeCOTest, AVoucherFoundAgainIsTheSameObjectRefreshed)
{
    // Both answers carry id B1 and differ only in linketTidliger. The second search must therefore
    // give the same pointer, and the new flag must be visible through the pointer taken from the
    // first search.
    FExchange.Answers = {List(kBilag), List(Replaced(kBilag, R"("linketTidliger":false)", R"("linketTidliger":true)"))};
    TArkivBilagSoegeStateCO *foerste = Bilag(Soeg(Kriterier()), 0);
    EXPECT_FALSE(foerste->linketTidliger());
    TKOVObjectList *igen = Soeg(Kriterier());
    ASSERT_EQ(igen->Count(), 1);
    EXPECT_EQ(Bilag(igen, 0), foerste);
    EXPECT_TRUE(foerste->linketTidliger());
}

// How a search ended: "save <code>" for EKOVSaveException with its error's code, "reconnected" for
// EReconnected, "other" for anything else, "none" without an exception.
std::string Udfald(const std::function<void()> &Call)
{
    try {
        Call();
    } catch (const EReconnected &) {
        return "reconnected";
    } catch (const EKOVSaveException &E) {
        // The error is taken from the exception first and from the object it concerns if the
        // exception has none. With neither, the code reads 0, so the result is "save 0".
        const TKOVError *error = E.Error() ? E.Error() : (E.Object() ? E.Object()->Error() : nullptr);
        return "save " + std::to_string(error ? error->Code() : 0);
    } catch (...) {
        return "other";
    }
    return "none";
}

TEST_F(ArkivFacadeCOTest, AFailureEndsByItsKind)
{
    const struct
    {
        const char *Navn;
        std::function<void()> Raise;
        const char *Udfald;
        int Reconnects;
    } failures[] = {
        {"refusal",
            [] {
                // A refusal by the server keeps its code, 1801001, on the way to the caller and
                // causes no reconnect, since the connection itself worked.
                throw EInvalidStateException(QString(), QString(), QString(), 1801001,
                    QStringLiteral("Arkivet er ikke tilgængeligt"), {}, generel::ErrorType(0));
            },
            "save 1801001", 0},
        // The reconnect succeeds and the search goes once more on the new session, which loses it too.
        {"lost connection", [] { throw EExternalException(QStringLiteral("os")); }, "reconnected", 2},
        {"other", [] { throw std::runtime_error("x"); }, "other", 0},
    };
    for (const auto &f : failures) {
        SCOPED_TRACE(f.Navn);
        Fail(f.Raise);
        // The counter runs on across the cases, so without the reset the two reconnects of the
        // lost connection would also be counted for the case after it.
        FReconnects = 0;
        EXPECT_EQ(Udfald([&] { Soeg(Kriterier()); }), f.Udfald);
        EXPECT_EQ(FReconnects, f.Reconnects);
    }
}

TEST_F(ArkivFacadeCOTest, WhileClosingAFailedSearchFindsNothing)
{
    // The failure is the one that leads to two reconnects and EReconnected in normal running. With
    // the closing flag set, the caller gets an empty list instead, and no reconnect is tried.
    FSystem->SetvedAtAfslutte(true);
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    TKOVObjectList *liste = Soeg(Kriterier());
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->Count(), 0);
    EXPECT_EQ(FReconnects, 0);
}

TEST_F(ArkivFacadeCOTest, TheSystemObjectMakesTheFacadeOnceUntilTheFacadesAreCleared)
{
    EXPECT_EQ(GetClass(QStringLiteral("TArkivFacadeCO")), TArkivFacadeCO::StaticClass());
    TArkivFacadeCO *first = FSystem->arkivFacade();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(FSystem->arkivFacade(), first);
    FSystem->ClearFacades();
    // Only the presence of the second facade is asserted, not that its address differs, because a
    // new object may get the address of a freed one. The search then shows that it works over the
    // same exchange. The first pointer must not be used after the clearing.
    TArkivFacadeCO *second = FSystem->arkivFacade();
    ASSERT_NE(second, nullptr);
    FExchange.Answers = {List(kBilag)};
    EXPECT_EQ(HeldList(second->soegArkivBilag(Kriterier()))->Count(), 1);
}

} // namespace ArkivFacadeCOTest
