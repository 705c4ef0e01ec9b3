// The printouts facade of the stand-in: design packages stored with their content and the chosen ones
// dated, a chosen package without content refused, the district order recorded for a period of at most
// a year, and the refusals of users without the right.

#include <QDate>

#include "StandinFixture.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_c.h"
#include "platform/Kalender.h"

namespace StandinTest {
namespace StandinUdskrifterTest {

using udskrifter::DialogueDeployState;
using udskrifter::TDialogueDeployState;

DialogueDeployState Pakke(const QString &Navn, const QByteArray &Indhold, bool Valgt)
{
    auto p = std::make_shared<TDialogueDeployState>();
    p->setFilename(Navn);
    p->setByteArray(Indhold);
    p->setUdVaelg(Valgt);
    return p;
}

int IDag()
{
    const QDate d = Kalender::IDag();
    return d.year() * 10000 + d.month() * 100 + d.day();
}

class StandinUdskrifterTest : public StandinTest
{
protected:
    udskrifter::TUdskrifterFacadeStub FFacade;
};

TEST_F(StandinUdskrifterTest, PackagesAreStoredWithTheirContentAndTheChosenOnesDated)
{
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    FFacade.saveDialogueDeploy({Pakke(QStringLiteral("a.pub"), QByteArray("PUB\0a", 5), true),
        Pakke(QStringLiteral("b.pub"), QByteArray("PUBb"), false)});
    const udskrifter::DialogueDeployStateArray pakker = FFacade.listDialogueDeploy();
    ASSERT_EQ(pakker.size(), 2);
    EXPECT_EQ(pakker[0]->byteArray(), QByteArray("PUB\0a", 5));
    EXPECT_EQ(pakker[0]->deployDato(), IDag());
    EXPECT_EQ(pakker[1]->byteArray(), QByteArray("PUBb"));
    EXPECT_EQ(pakker[1]->deployDato(), 0);
    EXPECT_EQ(pakker[1]->ajourIni(), QStringLiteral("LANDSADM"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM dialogue_deploy WHERE stoerrelse = 5 AND filename = 'a.pub'"), 1);

    // A chosen package without content would go into service empty: nothing of the call is stored.
    EXPECT_EQ(RefusalCode([&] {
        FFacade.saveDialogueDeploy(
            {Pakke(QStringLiteral("c.pub"), QByteArray("x"), false), Pakke(QStringLiteral("d.pub"), {}, true)});
    }),
        1904523);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM dialogue_deploy"), 2);

    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    EXPECT_EQ(RefusalCode([&] { FFacade.saveDialogueDeploy({Pakke(QStringLiteral("e.pub"), QByteArray("x"), true)}); }),
        1005001);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM dialogue_deploy"), 2);
}

TEST_F(StandinUdskrifterTest, TheDistrictOrderIsRecordedForAPeriodOfAtMostAYear)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    EXPECT_TRUE(FFacade.udskrivKredsUdskrift(4, 20240101, 20241231));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kreds_udskrift WHERE kreds_nr = 4 AND fra_dato = 20240101 "
                    "AND til_dato = 20241231 AND bestilt_af = 'DEMO'"),
        1);
    EXPECT_EQ(RefusalCode([&] { FFacade.udskrivKredsUdskrift(4, 20240101, 20250101); }), 1904522);
    EXPECT_EQ(RefusalCode([&] { FFacade.udskrivKredsUdskrift(4, 20240102, 20240101); }), 1501054);
    LogOn(QStringLiteral("LANDMAND"), QStringLiteral("landmand"));
    EXPECT_NE(RefusalCode([&] { FFacade.udskrivKredsUdskrift(4, 20240101, 20241231); }), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kreds_udskrift"), 1);
}

} // namespace StandinUdskrifterTest
} // namespace StandinTest
