// The stand-in's --generate-accounts option: the accounts it adds to a chart, spread over the numbers,
// searchable by their texts, every tenth with two supplementary lines; and the values it refuses.

#include <set>

#include "StandinFixture.h"
#include "interfaces/kontoplan/dk_kov_q27_kontoplan_c.h"

namespace StandinTest {
namespace StandinGenererKontiTest {

class StandinGenererKontiTest : public StandinTest
{
protected:
    QStringList ServerArgs() const override
    {
        // The base arguments are kept and the option added behind them. The value 1:500 asks for
        // 500 accounts in chart 1, and both numbers return below: Soeg lists chart 1, and the test
        // counts 500.
        return StandinTest::ServerArgs() + QStringList{QStringLiteral("--generate-accounts"), QStringLiteral("1:500")};
    }

    // Lists chart 1 through the stub. An empty Soegeord gives the whole chart, which the counts in
    // the test rest on; a word narrows the list. The supplementary texts come back through
    // Tekster, apart from the accounts.
    kontoplan::KontoStateArray Soeg(const QString &Soegeord, kontoplan::SupplerendeTeksterStateArray &Tekster)
    {
        auto s = std::make_shared<kontoplan::TListKontiSoegeParamState>();
        s->setId(QStringLiteral("[NEW]1"));
        s->setKontoplanNummer(1);
        s->setKredsNummer(-1);
        s->setSystemNummer(-1);
        s->setFremad(true);
        s->setVisAlle(true);
        s->setKodeSted(-1);
        s->setSoegeord(Soegeord);
        return FFacade.listKonti(s, Tekster);
    }

    kontoplan::TKontoplanFacadeStub FFacade;
};

TEST_F(StandinGenererKontiTest, TheGeneratedAccountsAreSpreadSearchableAndEveryTenthHasTwoLines)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    kontoplan::SupplerendeTeksterStateArray tekster;
    const kontoplan::KontoStateArray alle = Soeg(QString(), tekster);
    // Holds each account as basic account * 100 + specification, so 2010 with specification 5
    // becomes 201005. It is filled in a pass of its own, because a sub-account may be listed
    // before its basic account. Being sorted, it also gives the lowest and the highest number at
    // its ends.
    std::set<int> numre;
    int genereret = 0;
    int medTekst = 0;
    for (const kontoplan::KontoState &k : alle)
        numre.insert(k->kontoGrundkonto() * 100 + k->kontoSpecifikation());
    for (const kontoplan::KontoState &k : alle) {
        // The initials GEN mark the generated accounts; the chart's other accounts are left out of
        // both counts.
        if (k->ajourfoertInitialer() != QLatin1String("GEN"))
            continue;
        ++genereret;
        EXPECT_TRUE(numre.contains(k->kontoGrundkonto() * 100)) << "the basic account of every sub-account";
        if (k->supplerendeTekstID().isEmpty())
            continue;
        ++medTekst;
        // The texts of all accounts lie in one list, so an account finds its own by the ID.
        for (const kontoplan::SupplerendeTeksterState &t : tekster) {
            if (t->id() == k->supplerendeTekstID()) {
                EXPECT_EQ(t->linier().size(), 2);
            }
        }
    }
    EXPECT_EQ(genereret, 500);
    EXPECT_EQ(medTekst, 50);
    EXPECT_LT(*numre.begin(), 110000);
    EXPECT_GT(*numre.rbegin(), 990000);

    // Twelve words take turns, so a word finds one account in twelve.
    const kontoplan::KontoStateArray forsikring = Soeg(QStringLiteral("forsikring"), tekster);
    // 500 = 12 * 41 + 8, so eight of the words get 42 accounts and the other four 41; this word is
    // one of the four.
    EXPECT_EQ(forsikring.size(), 41);
    for (const kontoplan::KontoState &k : forsikring)
        EXPECT_TRUE(k->tekstKontoplan().startsWith(QLatin1String("Forsikring, konto ")));
}

// A plain TEST, since the fixture would bring up a working server and here the start itself has to
// fail.
TEST(StandinGenererKonti, ABadValueIsRefused)
{
    struct TCase
    {
        const char *Value;
        const char *Message;
    };
    // A count outside the range, 0 or 500001, gets the same message as a malformed value. 7:10 is
    // well formed and is refused only because the chart does not exist.
    const TCase cases[] = {
        {"1", "is not CHART:N"},
        {"1:0", "is not CHART:N"},
        {"1:500001", "is not CHART:N"},
        {"en:5", "is not CHART:N"},
        {"7:10", "there is no chart of accounts 7"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Value);
        QTemporaryDir folder;
        TStandinProcess server(folder.path());
        EXPECT_FALSE(server.Start(
            {QStringLiteral("--seed-demo"), QStringLiteral("--generate-accounts"), QString::fromUtf8(c.Value)}));
        EXPECT_TRUE(server.Log().contains(QString::fromUtf8(c.Message))) << server.Log().toStdString();
        // A test that needed the server says why it did not come, in the server's own words.
        EXPECT_TRUE(server.StartFailure().contains(QStringLiteral("ended before it listened")));
        EXPECT_TRUE(server.StartFailure().contains(QString::fromUtf8(c.Message)))
            << server.StartFailure().toStdString();
    }
}

} // namespace StandinGenererKontiTest

} // namespace StandinTest
