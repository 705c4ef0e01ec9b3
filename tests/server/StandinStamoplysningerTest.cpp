// The master data the stand-in serves through the client's generated stub: the demo members and their
// property data, the error texts by area, and districts with departments and contacts saved and listed
// back. Refusals arrive as InvalidStateException with the server's error code and its stored text.

#include <algorithm>
#include <functional>

#include <QDate>

#include "StandinFixture.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_c.h"
#include "modules/main/ServerExceptions.h"
#include "platform/Kalender.h"

namespace StandinTest {
namespace StandinStamoplysningerTest {

struct TRefusal
{
    int Code = 0;
    QString Text;
};

// The error code and text of the InvalidStateException F raises; code -1 with the class and message
// of any other exception, 0 when none.
TRefusal RefusalOf(const std::function<void()> &F)
{
    try {
        F();
    } catch (const EInvalidStateException &e) {
        return {e.errorCode(), e.errorText()};
    } catch (const Exception &e) {
        return {-1, e.ClassName() + QStringLiteral(": ") + e.Message()};
    }
    return {0, QStringLiteral("(no exception)")};
}

// A yyyymmdd date the server set between two dates of the test's clock (a call may pass midnight).
bool IsDateBetween(int Yyyymmdd, const QDate &First, const QDate &Last)
{
    const QDate date(Yyyymmdd / 10000, Yyyymmdd / 100 % 100, Yyyymmdd % 100);
    return date.isValid() && date >= First && date <= Last;
}

class StandinStamoplysningerTest : public StandinDemoTest
{
protected:
    hovedmodul::TStamoplysningerFacadeStub FFacade;
};

TEST_F(StandinStamoplysningerTest, DemoMembersCarryTheirNumbersOwnerAndAccess)
{
    struct TCase
    {
        int EjendomsNummer;
        int SystemNummer;
        QString MedlemNavn;
        bool Fakturering, Bogholderi, Regnskab, Okonomi;
    };
    const TCase cases[] = {
        {10001, 5001, QStringLiteral("Jens*Hansen"), true, true, true, true},
        {10002, 5002, QStringLiteral("Anne Marie*Vestergaard"), false, true, true, false},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.EjendomsNummer);
        const hovedmodul::MedlemsoplysningerState medlem = FFacade.hentStamoplysninger(4, c.EjendomsNummer);
        ASSERT_TRUE(medlem);
        EXPECT_FALSE(medlem->id().isEmpty());
        EXPECT_EQ(medlem->systemNummer(), c.SystemNummer);
        EXPECT_EQ(medlem->kredsNummer(), 4);
        EXPECT_EQ(medlem->ejendomsNummer(), c.EjendomsNummer);
        EXPECT_EQ(medlem->kontoplanNummer(), 1);
        // The star stands for a blank; the server keeps it, the client shows the blank.
        EXPECT_EQ(medlem->medlemNavn(), c.MedlemNavn);
        EXPECT_EQ(medlem->adgangTilFakturering(), c.Fakturering);
        EXPECT_EQ(medlem->adgangTilBogholderi(), c.Bogholderi);
        EXPECT_EQ(medlem->adgangtilRegnskab(), c.Regnskab);
        EXPECT_EQ(medlem->adgangtilOkonomi(), c.Okonomi);

        // By system number the same member.
        const hovedmodul::MedlemsoplysningerState fundet = FFacade.findMedlemsoplysningerState(c.SystemNummer);
        ASSERT_TRUE(fundet);
        EXPECT_EQ(fundet->id(), medlem->id());
        EXPECT_EQ(fundet->ejendomsNummer(), c.EjendomsNummer);
        EXPECT_EQ(fundet->medlemNavn(), c.MedlemNavn);
    }

    const hovedmodul::StamdataFasteDelState fasteDel = FFacade.hentStamdataFasteDel(4, 5001);
    ASSERT_TRUE(fasteDel);
    EXPECT_FALSE(fasteDel->id().isEmpty());
    EXPECT_EQ(fasteDel->navn(), QStringLiteral("Jens Hansen"));
    EXPECT_EQ(fasteDel->gade(), QStringLiteral("Østergårdsvej"));
    EXPECT_EQ(fasteDel->postNr(), QStringLiteral("5762"));

    const hovedmodul::StamdataEjendomsoplysningerState opl
        = FFacade.hentStamdataEjendomsoplysninger(4, 5002, FFacade.getCurrentDate());
    ASSERT_TRUE(opl);
    EXPECT_EQ(opl->seNr(), 23456789);
    EXPECT_EQ(opl->kontoplanNummer(), 1);
    // A financial year from July to June.
    EXPECT_EQ(opl->dagPrimoDrift(), 1);
    EXPECT_EQ(opl->maanedPrimoDrift(), 7);
    EXPECT_EQ(opl->dagUltimoDrift(), 30);
    EXPECT_EQ(opl->maanedUltimoDrift(), 6);
}

TEST_F(StandinStamoplysningerTest, AnUnknownPropertyIsRefused)
{
    const std::function<void()> calls[] = {
        [this] { FFacade.hentStamoplysninger(4, 99999); },
        [this] { FFacade.hentStamoplysninger(5, 10001); }, // the property is in district 4
        [this] { FFacade.findMedlemsoplysningerState(9999); },
        [this] { FFacade.hentStamdataFasteDel(5, 5001); },
        [this] { FFacade.hentStamdataEjendomsoplysninger(4, 9999, 20250101); },
    };
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        SCOPED_TRACE(i);
        const TRefusal refusal = RefusalOf(calls[i]);
        EXPECT_EQ(refusal.Code, 1101001) << refusal.Text.toStdString();
        EXPECT_EQ(refusal.Text, QStringLiteral("Ejendommen findes ikke i kredsen."));
    }
}

TEST_F(StandinStamoplysningerTest, ErrorTextsOfAnAreaAreListedSavedAndDeleted)
{
    // The texts are the same in every district: the national administrator keeps them, a consultant
    // only reads them.
    EXPECT_EQ(RefusalOf([&] { FFacade.deleteFejltekstDelopgave(202); }).Code, 1002008);
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    // Area 1 holds the texts of 1001001..; a text of two lines is two entries with one number.
    const hovedmodul::FejltekstStateArray omraade1 = FFacade.listFejltekster(1);
    QStringList linjer4;
    bool ugyldigVaerdi = false;
    for (const hovedmodul::FejltekstState &t : omraade1) {
        EXPECT_EQ(t->delopgaveNummer(), 1);
        ugyldigVaerdi |= t->fejlNummer() == 1 && t->tekst() == QStringLiteral("Værdien er ugyldig.");
        if (t->fejlNummer() == 4)
            linjer4.append(t->tekst());
    }
    EXPECT_TRUE(ugyldigVaerdi);
    EXPECT_EQ(linjer4.size(), 2);

    const auto delopgaveNumre = [this] {
        QList<int> numre;
        for (const hovedmodul::FejltekstDelopgaveState &d : FFacade.listFejltekstDelopgaver())
            numre.append(d->delopgaveNummer());
        return numre;
    };
    // Modules add areas of their own: the demo's areas are among those listed, in order.
    const QList<int> demo = delopgaveNumre();
    for (const int nummer : {1, 2, 6, 100, 101, 110, 200, 201, 202, 206, 210, 218, 402, 403, 501, 502, 505, 506, 516,
             610, 611, 612, 613, 637, 780, 790, 810, 820})
        EXPECT_TRUE(demo.contains(nummer)) << nummer;
    EXPECT_TRUE(std::is_sorted(demo.begin(), demo.end()));
    ASSERT_FALSE(demo.contains(7));
    QList<int> med7 = demo;
    med7.insert(std::lower_bound(med7.begin(), med7.end(), 7) - med7.begin(), 7);

    auto delopgave = std::make_shared<hovedmodul::TFejltekstDelopgaveState>();
    delopgave->setId(QStringLiteral("[NEW]1"));
    delopgave->setDelopgaveNummer(7);
    delopgave->setNavn(QStringLiteral("Prøveområde"));
    FFacade.saveFejltekstDelopgave(true, delopgave);
    EXPECT_EQ(RefusalOf([&] { FFacade.saveFejltekstDelopgave(true, delopgave); }).Code, 1002003);
    EXPECT_EQ(delopgaveNumre(), med7);

    auto tekst = std::make_shared<hovedmodul::TFejltekstState>();
    tekst->setId(QStringLiteral("[NEW]2"));
    tekst->setFejlNummer(5);
    tekst->setLinieNummer(1);
    tekst->setTekst(QStringLiteral("Høsten er ikke afsluttet."));
    const hovedmodul::FejltekstState gemt = FFacade.saveFejltekst(7, tekst);
    ASSERT_TRUE(gemt);
    EXPECT_FALSE(gemt->id().isEmpty());
    EXPECT_FALSE(gemt->id().startsWith(QLatin1String("[NEW]")));
    EXPECT_EQ(gemt->delopgaveNummer(), 7);

    // Saved again under its id it changes in place.
    gemt->setTekst(QStringLiteral("Høsten er endnu ikke afsluttet."));
    EXPECT_EQ(FFacade.saveFejltekst(7, gemt)->id(), gemt->id());
    const hovedmodul::FejltekstStateArray omraade7 = FFacade.listFejltekster(7);
    ASSERT_EQ(omraade7.size(), 1);
    EXPECT_EQ(omraade7[0]->fejlNummer(), 5);
    EXPECT_EQ(omraade7[0]->tekst(), QStringLiteral("Høsten er endnu ikke afsluttet."));
    bool iAlle = false;
    for (const hovedmodul::FejltekstState &t : FFacade.listAlleFejltekster())
        iAlle |= t->id() == gemt->id();
    EXPECT_TRUE(iAlle);

    FFacade.deleteFejltekst(gemt->id());
    EXPECT_TRUE(FFacade.listFejltekster(7).isEmpty());
    EXPECT_EQ(RefusalOf([&] { FFacade.deleteFejltekst(gemt->id()); }).Code, 1002001);

    FFacade.deleteFejltekstDelopgave(7);
    EXPECT_EQ(delopgaveNumre(), demo);
    EXPECT_EQ(RefusalOf([&] { FFacade.saveFejltekst(7, tekst); }).Code, 1002002);

    // A subject consultant is not offered the texts, and the server keeps them from him too.
    LogOn(QStringLiteral("LANDMAND"), QStringLiteral("landmand"));
    EXPECT_EQ(RefusalOf([&] { FFacade.saveFejltekst(202, tekst); }).Code, 1002008);
    EXPECT_EQ(RefusalOf([&] { FFacade.saveFejltekstDelopgave(true, delopgave); }).Code, 1002008);
    EXPECT_EQ(RefusalOf([&] { FFacade.deleteFejltekstDelopgave(202); }).Code, 1002008);
    EXPECT_FALSE(FFacade.listFejltekster(202).isEmpty());
}

TEST_F(StandinStamoplysningerTest, ADistrictWithADepartmentAndAContactRoundTrips)
{
    // Only a system administrator may set up another district.
    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    auto kreds = std::make_shared<hovedmodul::TKredsState>();
    kreds->setId(QStringLiteral("[NEW]1"));
    kreds->setKredsNr(7);
    kreds->setNavn(QStringLiteral("Sydfyns Landbrugsrådgivning"));
    kreds->setAdresse1(QStringLiteral("Havnegade 4"));
    kreds->setTlfNr(62201234);
    const hovedmodul::KredsState gemtKreds = FFacade.saveKreds(kreds);
    ASSERT_TRUE(gemtKreds);
    EXPECT_EQ(gemtKreds->id(), QStringLiteral("7"));
    EXPECT_EQ(gemtKreds->ajourfoertInitialer(), QStringLiteral("ADMIN"));
    EXPECT_EQ(RefusalOf([&] { FFacade.saveKreds(kreds); }).Code, 1402038);

    auto afdeling = std::make_shared<hovedmodul::TKredsAfdState>();
    afdeling->setId(QStringLiteral("[NEW]2"));
    afdeling->setAfdNr(3);
    afdeling->setNavn(QStringLiteral("Afdeling Rudkøbing"));
    afdeling->setTastselvId(QStringLiteral("SLR7003"));
    afdeling->setTastselvAdgang(QStringLiteral("hemmelig"));
    const QDate foerGem = Kalender::IDag();
    const hovedmodul::KredsAfdState gemtAfd = FFacade.saveKredsAfd(7, afdeling);
    ASSERT_TRUE(gemtAfd);
    EXPECT_FALSE(gemtAfd->id().isEmpty());
    EXPECT_FALSE(gemtAfd->id().startsWith(QLatin1String("[NEW]")));
    EXPECT_EQ(gemtAfd->kredsId(), gemtKreds->id());
    EXPECT_TRUE(IsDateBetween(gemtAfd->ajourfoertDato(), foerGem, Kalender::IDag())) << gemtAfd->ajourfoertDato();
    // A second department under that number is refused.
    EXPECT_EQ(RefusalOf([&] { FFacade.saveKredsAfd(7, afdeling); }).Code, 1402037);

    // The contact names its department by the id the server gave it.
    auto kontakt = std::make_shared<hovedmodul::TKredsAfdKontaktState>();
    kontakt->setId(QStringLiteral("[NEW]3"));
    kontakt->setNavn(QStringLiteral("Birthe Holm"));
    kontakt->setFunktion(QStringLiteral("Bogholder"));
    kontakt->setKredsAfdId(gemtAfd->id());
    const hovedmodul::KredsAfdKontaktState gemtKontakt = FFacade.saveKredsAfdKontakt(7, kontakt);
    ASSERT_TRUE(gemtKontakt);
    EXPECT_FALSE(gemtKontakt->id().startsWith(QLatin1String("[NEW]")));
    EXPECT_EQ(gemtKontakt->afdNr(), 3);
    gemtKontakt->setNavn(QStringLiteral("Birthe Holm Jensen"));
    EXPECT_EQ(FFacade.saveKredsAfdKontakt(7, gemtKontakt)->id(), gemtKontakt->id());

    hovedmodul::KredsState listet;
    hovedmodul::KredsAfdStateArray afdelinger;
    hovedmodul::KredsAfdKontaktStateArray kontakter;
    FFacade.listKreds(7, listet, afdelinger, kontakter);
    ASSERT_TRUE(listet);
    EXPECT_EQ(listet->navn(), QStringLiteral("Sydfyns Landbrugsrådgivning"));
    EXPECT_EQ(listet->adresse1(), QStringLiteral("Havnegade 4"));
    EXPECT_EQ(listet->tlfNr(), 62201234);
    ASSERT_EQ(afdelinger.size(), 1);
    EXPECT_EQ(afdelinger[0]->id(), gemtAfd->id());
    EXPECT_EQ(afdelinger[0]->navn(), QStringLiteral("Afdeling Rudkøbing"));
    EXPECT_EQ(afdelinger[0]->tastselvAdgang(), QStringLiteral("hemmelig"));
    ASSERT_EQ(kontakter.size(), 1);
    EXPECT_EQ(kontakter[0]->id(), gemtKontakt->id());
    EXPECT_EQ(kontakter[0]->navn(), QStringLiteral("Birthe Holm Jensen"));
    EXPECT_EQ(kontakter[0]->kredsAfdId(), gemtAfd->id());

    QList<int> legale;
    for (const hovedmodul::KredsState &k : FFacade.listLegaleKredse())
        legale.append(k->kredsNr());
    EXPECT_EQ(legale, (QList<int>{4, 7, 12}));

    // Unconfirmed, the delete is refused with the question the client puts to the user.
    const TRefusal spoerg = RefusalOf([&] { FFacade.deleteKredsAfd(gemtAfd->id(), false); });
    EXPECT_EQ(spoerg.Code, 1402032);
    EXPECT_TRUE(spoerg.Text.endsWith(QStringLiteral("Vil du slette afdelingen?"))) << spoerg.Text.toStdString();
    FFacade.listKreds(7, listet, afdelinger, kontakter);
    EXPECT_EQ(afdelinger.size(), 1);

    FFacade.deleteKredsAfd(gemtAfd->id(), true);
    FFacade.listKreds(7, listet, afdelinger, kontakter);
    EXPECT_TRUE(afdelinger.isEmpty());
    EXPECT_TRUE(kontakter.isEmpty());
    EXPECT_EQ(RefusalOf([&] { FFacade.deleteKredsAfd(gemtAfd->id(), true); }).Code, 1402031);
    EXPECT_EQ(RefusalOf([&] { FFacade.deleteKredsAfdKontakt(gemtKontakt->id()); }).Code, 1402036);
}

TEST_F(StandinStamoplysningerTest, TheServerDateIsToday)
{
    const QDate foer = Kalender::IDag();
    const int idag = FFacade.getCurrentDate();
    EXPECT_TRUE(IsDateBetween(idag, foer, Kalender::IDag())) << idag;
}

TEST_F(StandinStamoplysningerTest, TheDemoDistrictAndAnUnknownOneAreListed)
{
    hovedmodul::KredsState kreds;
    hovedmodul::KredsAfdStateArray afdelinger;
    hovedmodul::KredsAfdKontaktStateArray kontakter;
    FFacade.listKreds(4, kreds, afdelinger, kontakter);
    ASSERT_TRUE(kreds);
    EXPECT_EQ(kreds->navn(), QStringLiteral("Demo Landboforening"));
    EXPECT_EQ(afdelinger.size(), 2);
    EXPECT_EQ(kontakter.size(), 2);

    // A district the server does not know comes back without an id, which the client reads as none.
    FFacade.listKreds(99, kreds, afdelinger, kontakter);
    ASSERT_TRUE(kreds);
    EXPECT_TRUE(kreds->id().isEmpty());
    EXPECT_TRUE(afdelinger.isEmpty());
    EXPECT_TRUE(kontakter.isEmpty());
    auto afdeling = std::make_shared<hovedmodul::TKredsAfdState>();
    afdeling->setAfdNr(1);
    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    EXPECT_EQ(RefusalOf([&] { FFacade.saveKredsAfd(99, afdeling); }).Code, 1402030);
}

} // namespace StandinStamoplysningerTest

} // namespace StandinTest
