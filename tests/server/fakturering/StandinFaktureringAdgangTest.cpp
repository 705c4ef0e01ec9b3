// Invoicing on a property whose master data deny it invoicing (Vestergård): each change, the deletions by
// row included, is refused before anything is stored, whoever may otherwise change the property; its reads
// answer, and Østergård, which invoices, takes the same changes.

#include <functional>

#include "interfaces/fakturering/dk_kov_q27_fakturering_c.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace StandinFaktureringAdgangTest {

using namespace fakturering;

constexpr int kOestergaard = 5001;
constexpr int kVestergaard = 5002;
// The code a refused change must give; a call that goes through gives 0 from RefusalCode.
constexpr int kIngenFakturering = 1508020;

class StandinFaktureringAdgangTest : public StandinDemoTest
{
protected:
    TFaktureringFacadeStub FFacade;
};

// Each change is tried first on the property without invoicing and then on the one with it. The
// second call shows that the refusal came from the property and not from the contents of the
// object.
TEST_F(StandinFaktureringAdgangTest, ChangesOnAPropertyWithoutInvoicingAreRefusedAndStoreNothing)
{
    // The objects are built anew for each call, so the accepted save does not start from an object
    // the refused save has already been given.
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
        // The property is a parameter, so the very same call can be made for both properties.
        std::function<void(TFaktureringFacadeStub &, int)> Kald;
    } cases[] = {
        {"a form", "faktura_blanket",
            [&](TFaktureringFacadeStub &F, int Sys) {
                // The list of invalid states is required by the call but not looked at; the
                // outcome is judged by RefusalCode and the row count.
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
        // Counted before the call, so the test does not depend on how many rows the demo data
        // hold. The whole table is counted, so a row stored under another property would show as
        // well.
        const qint64 foer = Count(antal);
        EXPECT_EQ(RefusalCode([&] { c.Kald(FFacade, kVestergaard); }), kIngenFakturering);
        EXPECT_EQ(Count(antal), foer);
        EXPECT_EQ(RefusalCode([&] { c.Kald(FFacade, kOestergaard); }), 0);
    }
    // A read of the property answers as before.
    EXPECT_EQ(RefusalCode([&] { FFacade.hentStamdataFakturering(kVestergaard); }), 0);
}

// The deletions name rows, not a property: the property of each row answers for it.
TEST_F(StandinFaktureringAdgangTest, DeletionsOfRowsOfAPropertyWithoutInvoicingAreRefusedAndDeleteNothing)
{
    // Wraps one row id as the list of texts that most of the deletions take.
    const auto ids = [](qint64 Id) { return QList<QString>{QString::number(Id)}; };
    const struct
    {
        const char *Tabel;
        const char *Raekke;
        std::function<void(TFaktureringFacadeStub &, qint64)> Slet;
    } cases[] = {
        {"faktura_kunde", "SELECT min(id) FROM faktura_kunde WHERE system_nummer = 5001",
            [&](TFaktureringFacadeStub &F, qint64 Id) { F.deleteKunde(ids(Id)); }},
        {"faktura_vare", "SELECT min(id) FROM faktura_vare WHERE system_nummer = 5001",
            [&](TFaktureringFacadeStub &F, qint64 Id) { F.deleteVare(ids(Id)); }},
        {"faktura_blanket", "SELECT min(id) FROM faktura_blanket WHERE system_nummer = 5001 AND bogfoert = 0",
            [&](TFaktureringFacadeStub &F, qint64 Id) { F.deleteBlanketter(ids(Id)); }},
        {"faktura_linie",
            "SELECT min(l.id) FROM faktura_linie l JOIN faktura_blanket b ON b.id = l.blanket"
            " WHERE l.system_nummer = 5001 AND b.bogfoert = 0",
            [&](TFaktureringFacadeStub &F, qint64 Id) { F.deleteBlanketLinier(ids(Id)); }},
        {"faktura_betalbeting", "SELECT min(id) FROM faktura_betalbeting WHERE system_nummer = 5001",
            [&](TFaktureringFacadeStub &F, qint64 Id) {
                // This deletion takes an object instead of a list of ids, and only the id is
                // filled in.
                auto b = std::make_shared<TBetalBetingState>();
                b->setId(QString::number(Id));
                F.deleteBetalBeting(b);
            }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Tabel);
        // Count returns the number a query gives, here a row id and not a count. The row is chosen
        // when its case runs, after the earlier deletions: a line of the form deleted in the case
        // before is not picked, since the join needs its form.
        const qint64 id = Count(c.Raekke);
        ASSERT_GT(id, 0);
        // The row is moved between the properties directly in the database, so one and the same
        // row is tried under both.
        const std::string flyt
            = std::string("UPDATE ") + c.Tabel + " SET system_nummer = ?1 WHERE id = " + std::to_string(id);
        const std::string findes = std::string("SELECT count(*) FROM ") + c.Tabel + " WHERE id = " + std::to_string(id);
        Execute(flyt, QString::number(kVestergaard));
        EXPECT_EQ(RefusalCode([&] { c.Slet(FFacade, id); }), kIngenFakturering);
        // The row itself is looked up, so it must be this one that survives the refusal, and this
        // one that is gone after the accepted deletion: 1, then 0.
        EXPECT_EQ(Count(findes), 1);
        // Back on Østergård, which invoices, the same deletion goes through.
        Execute(flyt, QString::number(kOestergaard));
        EXPECT_EQ(RefusalCode([&] { c.Slet(FFacade, id); }), 0);
        EXPECT_EQ(Count(findes), 0);
    }
}

} // namespace StandinFaktureringAdgangTest
} // namespace StandinTest
