// The chart-of-accounts facade object against the stand-in: an account saved at district level, and
// which saves read the live sub-accounts of a basic account back from the server.

#include "StandinFacadeFixture.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/businessclasses/KontoplanFacadeCO.h"
#include "modules/kontoplan/businessclasses/KontoplanRegistration.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"

namespace StandinTest {
namespace StandinKontoplanFacadeTest {

class StandinKontoplanFacadeTest : public FacadeStandinTest
{
protected:
    void SetUp() override
    {
        RegisterKontoplanClasses();
        FacadeStandinTest::SetUp();
    }

    TKontoplanFacadeCO &Facade() { return *FSystem->kontoplanFacade(); }

    // The account as it applies at the level, in chart 1 of district 4.
    TKontoStateCO *Konto(QChar Niveau, int KontoNummer, int SystemNummer = -1)
    {
        TKontoStateCO *konto = Facade().hentKontoGennemlaest(Niveau, KontoNummer, 1, 4, SystemNummer);
        if (konto)
            FHeld.append(konto);
        return konto;
    }

    // Saves and waits until the server has logged the save and Reads reads of accounts by their
    // numbers in all; answers how many it has logged then.
    qsizetype Gem(QChar Niveau, TKontoStateCO *Konto, const QString &Operation, qsizetype Reads)
    {
        const QString read = QStringLiteral(" KontoplanFacade.listKontiUdfraNumre ");
        const qsizetype before = FServer->Log().count(Operation);
        TMultiError *fejl = nullptr;
        Facade().SaveKonto(Niveau, Konto, true, true, fejl);
        EXPECT_EQ(fejl, nullptr);
        delete fejl;
        const QString log = FServer->WaitForLog(
            [&](const QString &Log) { return Log.count(Operation) > before && Log.count(read) >= Reads; });
        return log.count(read);
    }
};

TEST_F(StandinKontoplanFacadeTest, OnlyADistrictSaveOfABasicAccountReadsItsLiveSubAccountsBack)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    TKontoStateCO *grundkonto = Konto(u'K', 101000);
    TKontoStateCO *underkonto = Konto(u'K', 101005);
    ASSERT_NE(grundkonto, nullptr);
    ASSERT_NE(underkonto, nullptr);
    EXPECT_EQ(underkonto->tekstKontoplan(), QStringLiteral("Salg af raps"));

    const QString kreds = QStringLiteral(" KontoplanFacade.saveKredskonto ");
    grundkonto->SettekstKontoplan(QStringLiteral("Salg af korn, kreds 4"));
    EXPECT_EQ(Gem(u'K', grundkonto, kreds, 1), 1);
    EXPECT_EQ(grundkonto->tekstKontoplan(), QStringLiteral("Salg af korn, kreds 4"));

    underkonto->SettekstKontoplan(QStringLiteral("Salg af raps, kreds 4"));
    EXPECT_EQ(Gem(u'K', underkonto, kreds, 1), 1) << "a sub-account reads nothing back";

    TKontoStateCO *ejendomskonto = Konto(u'E', 101000, 5001);
    ASSERT_NE(ejendomskonto, nullptr);
    ejendomskonto->SettekstKontoplan(QStringLiteral("Salg af korn, Østergård"));
    EXPECT_EQ(Gem(u'E', ejendomskonto, QStringLiteral(" KontoplanFacade.saveEjendomskonto "), 1), 1)
        << "a property-level save reads nothing back";
}

} // namespace StandinKontoplanFacadeTest

} // namespace StandinTest
