// Invoicing on a property whose master data deny it invoicing (Vestergård): each change is refused before
// anything is stored, whoever may otherwise change the property; its reads answer, and Østergård, which
// invoices, takes the same changes.

#include <functional>

#include "interfaces/fakturering/dk_kov_q27_fakturering_c.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace StandinFaktureringAdgangTest {

using namespace fakturering;

constexpr int kOestergaard = 5001;
constexpr int kVestergaard = 5002;
constexpr int kIngenFakturering = 1508020;

class StandinFaktureringAdgangTest : public StandinDemoTest
{
protected:
    TFaktureringFacadeStub FFacade;
};

TEST_F(StandinFaktureringAdgangTest, ChangesOnAPropertyWithoutInvoicingAreRefusedAndStoreNothing)
{
    const auto blanket = [] {
        auto b = std::make_shared<TBlanketState>();
        b->setId(QStringLiteral("[NEW]1"));
        b->setBlanketType(0);
        return b;
    };
    const auto kunde = [] {
        auto k = std::make_shared<TKundeState>();
        k->setId(QStringLiteral("[NEW]1"));
        k->setNavn(QStringLiteral("Ny kunde"));
        return k;
    };
    const struct
    {
        const char *Navn;
        const char *Tabel;
        std::function<void(TFaktureringFacadeStub &, int)> Kald;
    } cases[] = {
        {"a form", "faktura_blanket",
            [&](TFaktureringFacadeStub &F, int Sys) {
                generel::InvalidStateStates fejl;
                F.saveBlanket(Sys, blanket(), fejl);
            }},
        {"a customer", "faktura_kunde",
            [&](TFaktureringFacadeStub &F, int Sys) {
                generel::InvalidStateStates fejl;
                F.saveKunde(Sys, kunde(), fejl);
            }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        const std::string antal = std::string("SELECT count(*) FROM ") + c.Tabel;
        const qint64 foer = Count(antal);
        EXPECT_EQ(RefusalCode([&] { c.Kald(FFacade, kVestergaard); }), kIngenFakturering);
        EXPECT_EQ(Count(antal), foer);
        EXPECT_EQ(RefusalCode([&] { c.Kald(FFacade, kOestergaard); }), 0);
    }
    // A read of the property answers as before.
    EXPECT_EQ(RefusalCode([&] { FFacade.hentStamdataFakturering(kVestergaard); }), 0);
}

} // namespace StandinFaktureringAdgangTest
} // namespace StandinTest
