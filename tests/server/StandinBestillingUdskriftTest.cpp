// Østergård's (10001) annual report ordered and produced end to end, as DEMO through the client's ordering
// and printouts facades against the stand-in: edition A of 600 transferred, the start's question about
// the report already produced for the task period accepted, and what the start made read back: a new
// overview row dated today whose print lines hold the operating result that 10001's postings sum to, a
// deletion date kept, and the order in the print log.

#include <algorithm>
#include <string>

#include <QDate>

#include "StandinFixture.h"
#include "StandinPrintLinier.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsmodulRegistration.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/OversigtStateCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterFacadeCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterRegistration.h"
#include "platform/Kalender.h"

namespace StandinTest {
namespace StandinBestillingUdskriftTest {

constexpr int kOestergaard = 5001;
constexpr int kKreds = 4;

class StandinBestillingUdskriftTest : public StandinDemoTest
{
protected:
    void SetUp() override
    {
        RegisterBestillingsmodulClasses();
        RegisterUdskrifterClasses();
        StandinDemoTest::SetUp();
        if (HasFatalFailure())
            return;
    }

    void TearDown() override
    {
        FreeAndNilObjectList(FAabne);
        FreeAndNilObjectList(FNye);
        FreeAndNilObjectList(FOversigt);
        StandinTest::TearDown();
    }

    static int Idag()
    {
        const QDate idag = Kalender::IDag();
        return idag.year() * 10000 + idag.month() * 100 + idag.day();
    }

    TKOVObjectList *FAabne = nullptr;
    TKOVObjectList *FNye = nullptr;
    TKOVObjectList *FOversigt = nullptr;
};

TEST_F(StandinBestillingUdskriftTest, TheAnnualReportStartedReadsBackWithTheResultOfThePostings)
{
    TBestillingsModulFacadeCO &bestilling = *FSystem->bestillingsModulFacade();
    TUdskrifterFacadeCO &udskrifter = *UdskrifterFacade();
    const qint64 raekkerFoer = Count("SELECT count(*) FROM udskrift_oversigt WHERE system_nummer = 5001");

    // 600 A from the open orders, as the ordering screen makes a new order of the open row.
    FAabne = bestilling.listAabneBestillingsNumre(kKreds, kOestergaard, 0);
    TBestillingStateCO *aaben = nullptr;
    for (int i = 0; i < FAabne->Count(); ++i) {
        auto *b = static_cast<TBestillingStateCO *>(FAabne->Objects(i));
        if (b->bestillingsNummer() == 600)
            aaben = b;
    }
    ASSERT_NE(aaben, nullptr);
    auto *ny = static_cast<TBestillingStateCO *>(TBestillingStateCO::StaticClass()->CreateNew());
    ny->Assign(aaben);
    ny->Setudgave(u'A');
    FNye = new TKOVObjectList();
    FNye->Add(ny);
    TMultiError *spoergsmaal = nullptr;
    TMultiError *meddelelser = nullptr;
    bestilling.overfoerBestillinger(spoergsmaal, FNye, false, meddelelser, kKreds, kOestergaard);
    EXPECT_EQ(spoergsmaal, nullptr);
    EXPECT_EQ(meddelelser, nullptr);

    // The demo produced the report for the task period: the start asks, the confirmed start produces.
    bestilling.startBestillinger(
        spoergsmaal, false, meddelelser, kKreds, kOestergaard, 0, false, QStringLiteral("DIALOGUE"));
    ASSERT_NE(spoergsmaal, nullptr);
    ASSERT_EQ(spoergsmaal->Count(), 1);
    EXPECT_EQ(spoergsmaal->GetError(0)->Code(), 1904520);
    delete spoergsmaal;
    spoergsmaal = nullptr;
    EXPECT_EQ(Count("SELECT count(*) FROM udskrift_oversigt WHERE system_nummer = 5001"), raekkerFoer);
    bestilling.startBestillinger(
        spoergsmaal, true, meddelelser, kKreds, kOestergaard, 0, false, QStringLiteral("DIALOGUE"));
    EXPECT_EQ(spoergsmaal, nullptr);
    EXPECT_EQ(meddelelser, nullptr);

    // The new row: the one of 600 with the highest id, dated today.
    FOversigt = udskrifter.listOversigt(kKreds, kOestergaard, false);
    TOversigtStateCO *raekke = nullptr;
    for (int i = 0; i < FOversigt->Count(); ++i) {
        auto *r = static_cast<TOversigtStateCO *>(FOversigt->Objects(i));
        if (r->udskriftNr() == 600 && (!raekke || r->udskriftID() > raekke->udskriftID()))
            raekke = r;
    }
    ASSERT_NE(raekke, nullptr);
    EXPECT_EQ(Count("SELECT count(*) FROM udskrift_oversigt WHERE system_nummer = 5001"), raekkerFoer + 1);
    EXPECT_EQ(raekke->dannetDato()->AsInteger(), Idag());
    EXPECT_EQ(raekke->udskriftsType(), QStringLiteral("AFP"));
    const int fra = raekke->periodeFraDato()->AsInteger();
    const int til = raekke->periodeTilDato()->AsInteger();
    EXPECT_EQ(fra, DemoDato(0, 101));
    EXPECT_EQ(til, DemoDato(0, 1231));

    // Its parts unzipped and unpacked hold the operating result of the period's postings.
    TKOVObjectList *dele = udskrifter.listUdskrift(raekke->udskriftID());
    ASSERT_NE(dele, nullptr);
    QStringList linier;
    for (int i = 0; i < dele->Count(); ++i) {
        const TZip zip = Udpak(static_cast<TUdskriftStateCO *>(dele->Objects(i))->linier());
        const std::optional<QStringList> del = Udpakket(zip.Data.value_or(QByteArray()));
        EXPECT_TRUE(del.has_value()) << "part " << i;
        linier += del.value_or(QStringList());
    }
    FreeAndNilObjectList(dele);
    const qint64 resultat = Count(ResultatSql(5001, fra, til));
    EXPECT_NE(resultat, 0);
    const auto driftsresultat = std::find_if(linier.begin(), linier.end(),
        [](const QString &L) { return L.mid(129, 50).trimmed() == QLatin1String("Driftsresultat"); });
    ASSERT_NE(driftsresultat, linier.end());
    EXPECT_EQ(driftsresultat->mid(33, 12).trimmed(), Kroner(resultat));

    // A deletion date saved on the row reads back.
    TKOVDate slettes;
    slettes.SetAsInteger(Kalender::IDag().addMonths(6).year() * 10000 + 101);
    raekke->SetsletteDato(&slettes);
    udskrifter.saveOversigt(raekke);
    const int udskriftId = raekke->udskriftID();
    FreeAndNilObjectList(FOversigt);
    FOversigt = udskrifter.listOversigt(kKreds, kOestergaard, false);
    bool fundet = false;
    for (int i = 0; i < FOversigt->Count(); ++i) {
        auto *r = static_cast<TOversigtStateCO *>(FOversigt->Objects(i));
        if (r->udskriftID() == udskriftId) {
            fundet = true;
            EXPECT_EQ(r->sletteDato()->AsInteger(), slettes.AsInteger());
        }
    }
    EXPECT_TRUE(fundet);

    // The print log of the period lists the order twice: the demo's and this start.
    TKOVDate start;
    TKOVDate slut;
    TKOVObjectList *log = udskrifter.listUdskriftslogningerForBM(kOestergaard, &start, &slut);
    ASSERT_NE(log, nullptr);
    int aarsrapporter = 0;
    for (int i = 0; i < log->Count(); ++i) {
        auto *l = static_cast<TUdskLogStateCO *>(log->Objects(i));
        if (l->bstNr() == 600 && l->udgave() == QLatin1String("A") && l->periodeStartDato()->AsInteger() == fra
            && l->bestilDato()->AsInteger() == Idag())
            ++aarsrapporter;
    }
    FreeAndNilObjectList(log);
    EXPECT_EQ(aarsrapporter, 2);
}

} // namespace StandinBestillingUdskriftTest
} // namespace StandinTest
