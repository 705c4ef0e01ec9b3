// The stand-in's I/S compositions beyond what the dialog's tests show: the refusals of a participant line,
// and who may change a composition.

#include <functional>

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_c.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace StandinISSammensaetningTest {

constexpr int kKreds = 4;

class StandinISSammensaetningTest : public StandinTest
{
protected:
    // Fælles I/S's composition at the end of the current year.
    hovedmodul::ISSammensaetningState Sammensaetning()
    {
        generel::InvalidStateStates fejl;
        return FFacade.getPartnerShip(kKreds, 3000, DemoDato(0, 1231), fejl);
    }

    // A new participant line of the composition, as the dialog sends it.
    static hovedmodul::ISOplState NyDeltager(
        const hovedmodul::ISSammensaetningState &S, int Kontospec, int Ejendom, double Andel)
    {
        auto d = std::make_shared<hovedmodul::TISOplState>(*S->partnerShip());
        d->setId(QStringLiteral("[NEW]1"));
        d->setKontospec(Kontospec);
        d->setEjendom(Ejendom);
        d->setAndel(Andel);
        return d;
    }

    int GemDeltager(const hovedmodul::ISOplState &Deltager)
    {
        return RefusalCode([&] {
            generel::InvalidStateStates fejl;
            FFacade.savePartner(Deltager, fejl);
        });
    }

    hovedmodul::TStamoplysningerFacadeStub FFacade;
};

TEST_F(StandinISSammensaetningTest, AParticipantLineIsCheckedBeforeItIsStored)
{
    // A property of the district that takes part in nothing.
    Execute("INSERT INTO ejendom (system_nummer, kreds_nr, ejendoms_nummer, navn, kontoplan_nr) "
            "VALUES (5099, 4, 3099, 'Prøvegård', 1)");
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const hovedmodul::ISSammensaetningState s = Sammensaetning();
    ASSERT_TRUE(s);
    ASSERT_EQ(s->partner().size(), 2);
    // Nordgård's stored line with another share: its stored 40 % is not counted twice.
    const auto nordgaard = [&s](double Andel) {
        auto d = std::make_shared<hovedmodul::TISOplState>(*s->partner().at(1));
        d->setAndel(Andel);
        return hovedmodul::ISOplState(d);
    };
    const struct
    {
        const char *Hvad;
        hovedmodul::ISOplState Linie;
        int Kode;
    } tilfaelde[] = {
        {"a property the district lacks", NyDeltager(s, 3, 4444, 1), 1403011},
        {"a closed property", NyDeltager(s, 3, 3009, 1), 1403011},
        {"the I/S itself", NyDeltager(s, 3, 3000, 1), 1403012},
        {"a property taking part already", NyDeltager(s, 3, 3001, 1), 1403013},
        {"a number in use", NyDeltager(s, 2, 3099, 1), 1403014},
        {"a number outside 1-99", NyDeltager(s, 100, 3099, 1), 1403015},
        {"a share of 0", nordgaard(0), 1403016},
        {"shares over 100 %", nordgaard(40.01), 1403017},
        {"a new one over 100 %", NyDeltager(s, 3, 3099, 0.01), 1403017},
        {"the whole hundred", nordgaard(40), 0},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Hvad);
        EXPECT_EQ(GemDeltager(t.Linie), t.Kode);
    }
    EXPECT_EQ(Count("SELECT count(*) FROM is_deltager"), 2);
}

TEST_F(StandinISSammensaetningTest, OnlyTheDistrictAndNationalRightsChangeAComposition)
{
    LogOn(QStringLiteral("LANDMAND"), QStringLiteral("landmand"));
    hovedmodul::ISSammensaetningState s = Sammensaetning();
    ASSERT_TRUE(s);
    s->partnerShip()->setAntalDele(4);
    EXPECT_EQ(RefusalCode([&] {
        generel::InvalidStateStates fejl;
        FFacade.savePartnerShip(s, fejl);
    }),
        1403020);
    EXPECT_EQ(Count("SELECT antal_dele FROM is_periode"), 10000);

    // The national administrator may; the number of shares of 0 is refused by the server too.
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    s = Sammensaetning();
    s->partnerShip()->setAntalDele(0);
    EXPECT_EQ(RefusalCode([&] {
        generel::InvalidStateStates fejl;
        FFacade.savePartnerShip(s, fejl);
    }),
        1403005);
    s->partnerShip()->setAntalDele(5);
    generel::InvalidStateStates fejl;
    FFacade.savePartnerShip(s, fejl);
    EXPECT_TRUE(fejl.isEmpty());
    EXPECT_EQ(Count("SELECT antal_dele FROM is_periode"), 500);
    EXPECT_EQ(Count("SELECT sum(andel) FROM is_deltager"), 500) << "the shares follow the number";
}

} // namespace StandinISSammensaetningTest
} // namespace StandinTest
