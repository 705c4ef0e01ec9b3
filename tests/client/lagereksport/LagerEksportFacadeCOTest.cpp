// The stock-export facade object against a canned transport: the read's arguments (the date as yyyymmdd,
// none as 0), the lines as client objects with their account (one already shown refreshed, not doubled),
// the transfer sending the lines back unchanged in list order, and how each call's failures reach the
// caller.

#include <functional>
#include <stdexcept>
#include <string>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <gtest/gtest.h>

#include "client/FacadeTestFixture.h"
#include "controls/Q27KontoNr.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/lagereksport/businessclasses/InventoryStateCO.h"
#include "modules/lagereksport/businessclasses/LagerEksportFacadeCO.h"
#include "modules/lagereksport/businessclasses/LagereksportRegistration.h"
#include "modules/main/ServerExceptions.h"

namespace LagerEksportFacadeCOTest {

std::string Linie(const std::string &Id, int Konto, double Kvantum)
{
    return R"({"id":")" + Id + R"(","stockName":"Vinterhvede, høst","productCode":"110","accountNumber":)"
        + std::to_string(Konto) + R"(,"accountDescription":"Salg af korn","unitTypeQ27":"hkg","unitTypeMatch":true,)"
        + R"("quantity":)" + std::to_string(int(Kvantum))
        + R"(,"unitTypeDescription":"hkg","unitPrice":165,"amount":305250,"locationId":1,"unitTypeCode":1,)"
          R"("primo":1850,"primoPrice":156.75,"ultimo":1850,"ultimoPrice":165,"incoming":12,"outgoing":7,)"
          R"("fePrKg":1.16,"closedDate":"2026-01-01","dmsInternalIdentifier":"DMS-110","canUseFen":true})";
}

// As the request reader shows it: numbers in their serialised form.
std::string Laest(const std::string &Json)
{
    return boost::json::serialize(boost::json::parse(Json));
}

std::string Svar(const std::string &Linier)
{
    return R"({"returnValue":[0,[)" + Linier + "]]}";
}

class LagerEksportFacadeCOTest : public TFacadeTest<TLagerEksportFacadeCO>
{
protected:
    void RegisterClasses() override { RegisterLagereksportClasses(); }

    TKOVObjectList *Hent(int SystemNummer, const TKOVDate *Dato)
    {
        return HeldList(FFacade->getInventory(SystemNummer, Dato));
    }

    TKOVDate FDato;
};

TEST_F(LagerEksportFacadeCOTest, ReadsTheLinesAsClientObjectsAndRefreshesOnesAlreadyShown)
{
    FDato.SetAsInteger(20260115);
    FExchange.Answers = {Svar(Linie("a", 101000, 1850) + "," + Linie("b", 201005, -350))};
    TKOVObjectList *liste = Hent(5001, &FDato);
    EXPECT_EQ(Args(), "[5001,20260115]");
    ASSERT_EQ(liste->Count(), 2);
    auto *hvede = static_cast<TInventoryStateCO *>(liste->Objects(0));
    EXPECT_EQ(hvede->ObjectID(), QStringLiteral("a"));
    EXPECT_EQ(hvede->kontonummer()->AsInteger(), 101000);
    EXPECT_EQ(hvede->kontonummer()->GetGrundkonto(), 1010);
    EXPECT_EQ(static_cast<TInventoryStateCO *>(liste->Objects(1))->quantity(), -350);

    FExchange.Answers = {Svar(Linie("a", 111000, 1700))};
    TKOVObjectList *igen = Hent(-1, nullptr);
    EXPECT_EQ(Args(), "[-1,0]");
    ASSERT_EQ(igen->Count(), 1);
    EXPECT_EQ(igen->Objects(0), hvede);
    EXPECT_EQ(hvede->quantity(), 1700);
    EXPECT_EQ(hvede->kontonummer()->AsInteger(), 111000);

    FExchange.Answers = {Svar("")};
    EXPECT_EQ(Hent(5001, &FDato)->Count(), 0);
}

// Every member the grid does not show goes back as it came, the account from the account object.
TEST_F(LagerEksportFacadeCOTest, TransfersTheLinesUnchangedInListOrder)
{
    const std::string hvede = Linie("a", 101000, 1850);
    const std::string foder = Linie("b", 201005, -350);
    FExchange.Answers = {Svar(hvede + "," + foder)};
    FDato.SetAsInteger(20260131);
    TKOVObjectList *liste = Hent(5001, &FDato);
    ASSERT_EQ(liste->Count(), 2);
    liste->Exchange(0, 1);

    FExchange.Answers = {"{}"};
    FFacade->saveInventoriesBudgetKontrol(5001, &FDato, 0, 7, liste);
    EXPECT_EQ(Operation(), "saveInventoriesBudgetKontrol");
    EXPECT_EQ(Args(), Laest("[5001,20260131,0,7,[" + foder + "," + hvede + "]]"));

    FExchange.Answers = {"{}"};
    TKOVObjectList tom;
    FFacade->saveInventoriesBudgetKontrol(5001, nullptr, 0, 0, &tom);
    EXPECT_EQ(Args(), "[5001,0,0,0,[]]");
}

TEST_F(LagerEksportFacadeCOTest, AFailedReadRaisesTheServersErrorOrTheFailureItself)
{
    Fail([] {
        throw EInvalidStateException(QStringLiteral("InventoryState"), QString(), QString(), 1720001,
            QStringLiteral("Lageret svarer ikke."), {}, generel::ErrorType(0));
    });
    EXPECT_EQ(facadetest::SaveErrorCode([&] { Hent(5001, nullptr); }), 1720001);
    Fail([] { throw std::runtime_error("x"); });
    EXPECT_THROW(Hent(5001, nullptr), std::runtime_error);
    // The reconnect succeeds and the read goes once more on the new session, which loses it too.
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    EXPECT_ANY_THROW(Hent(5001, nullptr));
    EXPECT_EQ(FReconnects, 2);
}

TEST_F(LagerEksportFacadeCOTest, AFailedTransferEndsAsASaveError)
{
    TKOVObjectList tom;
    const auto overfoer = [&] { FFacade->saveInventoriesBudgetKontrol(5001, nullptr, 0, 0, &tom); };
    const struct
    {
        const char *Navn;
        std::function<void()> Raise;
        int Code;
    } cases[] = {
        {"refused",
            [] {
                throw EInvalidStateException(QStringLiteral("InventoryState"), QString(), QString(), 1005001,
                    QStringLiteral("Du har ikke adgang til denne funktion."), {}, generel::ErrorType(0));
            },
            1005001},
        {"connection lost", [] { throw EExternalException(QStringLiteral("os")); }, TQ27CorbaFacade::ErrConnectionLost},
        {"anything else", [] { throw std::runtime_error("x"); }, TQ27CorbaFacade::ErrUnknownServerError},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        Fail(c.Raise);
        EXPECT_EQ(facadetest::SaveErrorCode(overfoer), c.Code);
    }
}

} // namespace LagerEksportFacadeCOTest
