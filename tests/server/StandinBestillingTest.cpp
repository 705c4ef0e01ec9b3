// Ordering printouts on the stand-in through the generated ordering stub: the set-up and open orders per
// level and view, the ready list with what the server keeps of it, the questions of a transfer and of a
// start and what the confirmed call does, the refusals (which change nothing), the farmers' printouts,
// and the error texts the ordering screens show.

#include <QDate>

#include "StandinFixture.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_c.h"
#include "modules/main/ServerExceptions.h"
#include "platform/Kalender.h"

namespace StandinTest {
namespace StandinBestillingTest {

using bestillingsmodul::AabneBestillingerValg;
using bestillingsmodul::BestillingState;
using bestillingsmodul::BestillingStateArray;

constexpr int kOestergaard = 5001;
constexpr int kVestergaard = 5002;
constexpr int kKreds = 4;

class StandinBestillingTest : public StandinDemoTest
{
protected:
    // The open order Nr of the level, in all views, with the edition chosen.
    BestillingState Aaben(int Kreds, int System, int Nr, QChar Udgave)
    {
        for (const BestillingState &b :
            FFacade.listAabneBestillingsNumre(Kreds, System, AabneBestillingerValg::ALLE_BESTILLINGER)) {
            if (b->bestillingsNummer() == Nr) {
                auto valgt = std::make_shared<bestillingsmodul::TBestillingState>(*b);
                valgt->setUdgave(Udgave);
                return valgt;
            }
        }
        ADD_FAILURE() << "no open order " << Nr;
        return std::make_shared<bestillingsmodul::TBestillingState>();
    }

    // Questions and messages of a transfer, as "code objectID".
    QStringList Overfoer(int Kreds, int System, const BestillingStateArray &Bestillinger, bool Bekraeftet)
    {
        generel::InvalidStateStates spoergsmaal;
        generel::InvalidStateStates meddelelser;
        FFacade.overfoerBestillinger(Kreds, System, Bestillinger, Bekraeftet, spoergsmaal, meddelelser);
        return Koder(spoergsmaal) + Koder(meddelelser, QStringLiteral("!"));
    }

    QStringList Start(int Kreds, int System, bool Bekraeftet)
    {
        generel::InvalidStateStates spoergsmaal;
        generel::InvalidStateStates meddelelser;
        FFacade.startBestillinger(
            Kreds, System, Bekraeftet, spoergsmaal, meddelelser, 0, false, QStringLiteral("DIALOGUE"));
        return Koder(spoergsmaal) + Koder(meddelelser, QStringLiteral("!"));
    }

    static QStringList Koder(const generel::InvalidStateStates &Fejl, const QString &Praefiks = {})
    {
        QStringList koder;
        for (const auto &f : Fejl)
            koder.append(QStringLiteral("%1%2 %3").arg(Praefiks).arg(f->errorCode()).arg(f->objectID()));
        return koder;
    }

    // Each ready printout as "number edition status user", with passive ones marked "p".
    QStringList Klar(int Kreds, int System)
    {
        QStringList klar;
        for (const BestillingState &b : FFacade.listValgteUdskrifter(Kreds, System, false)) {
            klar.append(QStringLiteral("%1%2 %3 %4%5")
                            .arg(b->bestillingsNummer())
                            .arg(b->udgave())
                            .arg(b->status())
                            .arg(b->brugerId(), b->passiv() ? QStringLiteral(" p") : QString()));
        }
        return klar;
    }

    // "code objectID propertyName" of the refusal Call raises; empty when it raises none.
    static QString Afvist(const std::function<void()> &Call)
    {
        try {
            Call();
        } catch (const EInvalidStateException &e) {
            return QStringLiteral("%1 %2 %3").arg(e.errorCode()).arg(e.objectID(), e.propertyName()).trimmed();
        }
        return {};
    }

    bestillingsmodul::TBestillingsModulFacadeStub FFacade;
};

TEST_F(StandinBestillingTest, EachLevelHasItsSetupOpenOrdersAndEditions)
{
    const auto oest = FFacade.opsaetBestilling(kOestergaard);
    EXPECT_EQ(oest->periodeFra(), DemoDato(0, 101));
    EXPECT_EQ(oest->periodeTil(), DemoDato(0, 1231));
    EXPECT_EQ(oest->sidsteAarFra(), DemoDato(1, 101));
    EXPECT_EQ(oest->sidsteAarTil(), DemoDato(1, 1231));
    EXPECT_EQ(oest->startBestillingsNummer(), 500);
    const auto vest = FFacade.opsaetBestilling(kVestergaard);
    EXPECT_EQ(vest->sidsteAarFra(), DemoDato(1, 101));
    EXPECT_EQ(vest->sidsteAarTil(), 0) << "without last year's task its end is not known";

    const auto numre = [&](int Kreds, int System, AabneBestillingerValg Valg) {
        QStringList n;
        for (const BestillingState &b : FFacade.listAabneBestillingsNumre(Kreds, System, Valg))
            n.append(QString::number(b->bestillingsNummer()) + (b->passiv() ? QStringLiteral("p") : QString()));
        return n.join(u' ');
    };
    EXPECT_EQ(numre(kKreds, kOestergaard, AabneBestillingerValg::AKTIVE), "134 420 501 545 560 600 620");
    EXPECT_EQ(numre(kKreds, kOestergaard, AabneBestillingerValg::RELEVANTE), "134 420 501 545 560 570p 600 620 685p");
    EXPECT_EQ(numre(kKreds, kOestergaard, AabneBestillingerValg::ALLE_BESTILLINGER),
        "134 420 501 545 560 570p 600 620 685p 750p");
    EXPECT_EQ(numre(kKreds, -1, AabneBestillingerValg::AKTIVE), "110 140 501");
    EXPECT_EQ(numre(-1, -1, AabneBestillingerValg::AKTIVE), "110 140 501");
    const BestillingState b140 = Aaben(kKreds, -1, 140, u'A');
    EXPECT_EQ(b140->periodeFra(), DemoDato(0, 101)) << "a district order comes with its own period";
    EXPECT_EQ(b140->periodeTil(), DemoDato(0, 630));
    EXPECT_EQ(Aaben(kKreds, kOestergaard, 600, u'A')->periodeFra(), DemoDato(0, 101));

    const auto navne = [&](int Kreds, int System) {
        QStringList n;
        for (const auto &u : FFacade.listUdgaver(Kreds, System, 600))
            n.append(QString(u->udgave()) + QLatin1Char('=') + u->udgaveNavn());
        return n;
    };
    const QStringList land = navne(-1, -1);
    ASSERT_EQ(land.size(), 10);
    EXPECT_EQ(land[0], QStringLiteral("A=Fuld udgave"));
    EXPECT_EQ(land[9], QStringLiteral("J=Landmandens udgave"));
    const QStringList oestergaard = navne(-1, kOestergaard);
    EXPECT_EQ(oestergaard[0], QStringLiteral("A=Kredsens udgave A")) << "the property's district names it";
    EXPECT_EQ(oestergaard[1], QStringLiteral("B=Kredsens ejerudgave"));
    EXPECT_EQ(oestergaard[2], QStringLiteral("C=Pengeinstitut"));
    EXPECT_TRUE(FFacade.listUdgaver(kKreds, kOestergaard, -1).isEmpty());
}

TEST_F(StandinBestillingTest, ATransferAsksBeforeItReplacesAReadyPrintout)
{
    EXPECT_EQ(Overfoer(kKreds, kOestergaard,
                  {Aaben(kKreds, kOestergaard, 600, u'A'), Aaben(kKreds, kOestergaard, 545, u'B')}, false),
        QStringList());
    EXPECT_EQ(Klar(kKreds, kOestergaard), QStringList({"600A   DEMO", "545B   DEMO"}));

    // 600 A again with 560 J, an edition closed for ordering: the question for 600, the refusal of 560 as
    // a message, and nothing stored before the user accepts.
    BestillingState igen = Aaben(kKreds, kOestergaard, 600, u'A');
    igen->setMaerke(u'K');
    const BestillingStateArray anden = {igen, Aaben(kKreds, kOestergaard, 560, u'J')};
    EXPECT_EQ(Overfoer(kKreds, kOestergaard, anden, false), QStringList({"1904510 b600", "!1904505 b560"}));
    EXPECT_EQ(Count("SELECT count(*) FROM bestilling_valgt"), 2);
    EXPECT_EQ(Count("SELECT count(*) FROM bestilling_valgt WHERE medlemmer LIKE '%\"maerke\":\"K\"%'"), 0);
    EXPECT_EQ(Overfoer(kKreds, kOestergaard, anden, true), QStringList({"!1904505 b560"}));
    EXPECT_EQ(Klar(kKreds, kOestergaard), QStringList({"600A   DEMO", "545B   DEMO"}));
    EXPECT_EQ(FFacade.listValgteUdskrifter(kKreds, kOestergaard, false)[0]->maerke(), u'K');

    // Another level keeps a list of its own; an empty transfer is refused.
    EXPECT_TRUE(Klar(kKreds, kVestergaard).isEmpty());
    EXPECT_EQ(RefusalCode([&] { Overfoer(kKreds, kOestergaard, {}, false); }), 1904101);
}

TEST_F(StandinBestillingTest, ReadyPrintoutsKeepTheServersMarksAndRefuseWhatTheOrderCannotTake)
{
    ASSERT_TRUE(Overfoer(kKreds, kOestergaard, {Aaben(kKreds, kOestergaard, 545, u'A')}, false).isEmpty());
    BestillingState linie = FFacade.listValgteUdskrifter(kKreds, kOestergaard, false).value(0);
    ASSERT_TRUE(linie);
    // The client sends the server's marks empty; they stay as the server keeps them.
    linie->setStatus(QChar());
    linie->setBrugerId(QString());
    linie->setMaerke(u'U');
    linie->setPassiv(true);
    linie->setPeriodeFra(DemoDato(3, 101));
    FFacade.opdaterValgtUdskrift(kKreds, kOestergaard, linie);
    EXPECT_EQ(Klar(kKreds, kOestergaard), QStringList({"545A   DEMO p"}));
    const BestillingState gemt = FFacade.listValgteUdskrifter(kKreds, kOestergaard, false)[0];
    EXPECT_EQ(gemt->maerke(), u'U');
    EXPECT_EQ(gemt->periodeFra(), DemoDato(0, 101)) << "the period stays as transferred";

    const QString foer = QString::number(Count("SELECT length(medlemmer) FROM bestilling_valgt"));
    linie->setOverfoer(u'J');
    EXPECT_EQ(Afvist([&] { FFacade.opdaterValgtUdskrift(kKreds, kOestergaard, linie); }),
        QStringLiteral("1904509 %1 overfoer").arg(linie->id()));
    EXPECT_EQ(QString::number(Count("SELECT length(medlemmer) FROM bestilling_valgt")), foer);
    EXPECT_EQ(Afvist([&] { FFacade.opdaterValgtUdskrift(kKreds, kVestergaard, linie); }),
        QStringLiteral("1904506 ") + linie->id())
        << "another property's list does not hold it";

    const struct
    {
        int Nr;
        QChar Udgave;
        int Fra, Til;
        const char *Afvist;
    } tjek[] = {
        {560, u'J', 0, 0, "1904505 b560 udgave"},
        {600, u'X', 0, 0, "1905110 b600 udgave"},
        {600, u'A', DemoDato(0, 101), DemoDato(0, 101), "1904002 b600 periodeFra"},
        {600, u'A', DemoDato(0, 101), 20251340, "1904001 b600 periodeTil"},
        {110, u'A', 0, 0, "1904502 b110 bestillingsNummer"},
        {600, u'A', 0, 0, ""},
    };
    for (const auto &t : tjek) {
        SCOPED_TRACE(t.Afvist);
        const int nr = t.Nr == 110 ? 600 : t.Nr;
        BestillingState b = Aaben(kKreds, kOestergaard, nr, t.Udgave);
        if (t.Nr == 110) {
            b->setBestillingsNummer(110);
            b->setId(QStringLiteral("b110"));
        }
        if (t.Fra != 0) {
            b->setPeriodeFra(t.Fra);
            b->setPeriodeTil(t.Til);
        }
        EXPECT_EQ(Afvist([&] { FFacade.aflusBestilling(kKreds, kOestergaard, b); }), QString::fromLatin1(t.Afvist));
    }

    FFacade.sletValgtUdskrift(kKreds, kOestergaard, gemt);
    EXPECT_TRUE(Klar(kKreds, kOestergaard).isEmpty());
}

TEST_F(StandinBestillingTest, AStartAsksAboutAPrintoutProducedForItsPeriodAndProducesOnceConfirmed)
{
    BestillingState passiv = Aaben(kKreds, kOestergaard, 570, u'A');
    ASSERT_TRUE(passiv->passiv());
    ASSERT_TRUE(Overfoer(kKreds, kOestergaard,
        {Aaben(kKreds, kOestergaard, 600, u'A'), Aaben(kKreds, kOestergaard, 134, u'A'), passiv}, false)
                    .isEmpty());
    const QString linie600 = FFacade.listValgteUdskrifter(kKreds, kOestergaard, false)[0]->id();
    const qint64 raekker = Count("SELECT count(*) FROM udskrift_oversigt");
    const qint64 log = Count("SELECT count(*) FROM udskrift_log");

    // The demo produced 600 A for the task period already.
    EXPECT_EQ(Start(kKreds, kOestergaard, false), QStringList({"1904520 " + linie600}));
    EXPECT_EQ(Count("SELECT count(*) FROM udskrift_log"), log) << "nothing is produced before the answer";
    EXPECT_EQ(Start(kKreds, kOestergaard, true), QStringList());
    EXPECT_EQ(Count("SELECT count(*) FROM udskrift_oversigt"), raekker + 1) << "600 gives a row, 134 none";
    EXPECT_EQ(Count("SELECT count(*) FROM udskrift_log"), log + 2) << "the passive 570 is not started";
    EXPECT_EQ(Count("SELECT count(*) FROM udskrift_oversigt WHERE udskrift_nr = 600 AND udskriftstype = 'AFP' "
                    "AND dannet_dato = CAST(?1 AS INTEGER)",
                  QString::number(DemoDato(0, Kalender::IDag().month() * 100 + Kalender::IDag().day()))),
        2);
    EXPECT_EQ(Klar(kKreds, kOestergaard), QStringList({"600A B DEMO", "134A B DEMO", "570A   DEMO p"}));
    FFacade.nulstilStatusPaaKoersler(kKreds, kOestergaard);
    EXPECT_EQ(Klar(kKreds, kOestergaard), QStringList({"600A   DEMO", "134A   DEMO", "570A   DEMO p"}));
    FFacade.sletValgteUdskrifter(kKreds, kOestergaard);
    EXPECT_TRUE(Klar(kKreds, kOestergaard).isEmpty());
}

TEST_F(StandinBestillingTest, ARefusedCallerChangesNothing)
{
    ASSERT_TRUE(Overfoer(kKreds, kOestergaard, {Aaben(kKreds, kOestergaard, 600, u'A')}, false).isEmpty());
    const qint64 log = Count("SELECT count(*) FROM udskrift_log");

    // The farmer reads Vestergård only and keeps no district data; the district administrator orders in
    // his own district, not for the land.
    LogOn(QStringLiteral("LANDMAND"), QStringLiteral("landmand"));
    EXPECT_EQ(
        RefusalCode([&] { Overfoer(kKreds, kVestergaard, {Aaben(kKreds, kVestergaard, 600, u'A')}, false); }), 1005001);
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteSamlebestillingsnummer(kKreds, 1); }), 1005001);
    LogOn(QStringLiteral("KREDSADMIN"), QStringLiteral("kredsadm"));
    EXPECT_EQ(RefusalCode([&] { Start(-1, -1, true); }), 1005001);
    EXPECT_EQ(RefusalCode([&] { FFacade.sletValgteUdskrifter(-1, -1); }), 1005001);
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteBestillingsnummerLand(600); }), 1005001);
    EXPECT_EQ(Count("SELECT count(*) FROM bestilling_valgt"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM udskrift_log"), log);
    EXPECT_EQ(Count("SELECT count(*) FROM bestilling WHERE nr = 600"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM samlebestilling"), 2);
    EXPECT_TRUE(Overfoer(kKreds, -1, {Aaben(kKreds, -1, 501, u'A')}, false).isEmpty());
    EXPECT_EQ(Klar(kKreds, -1), QStringList({"501A   KREDSADMIN"}));
}

TEST_F(StandinBestillingTest, FarmersOrderOnlyTheFarmersPrintouts)
{
    LogOn(QStringLiteral("LANDMAND"), QStringLiteral("landmand"));
    const BestillingStateArray udskrifter = FFacade.listLandmandBestillingsNumre(kOestergaard);
    QStringList numre;
    for (const BestillingState &b : udskrifter)
        numre.append(QStringLiteral("%1%2").arg(b->bestillingsNummer()).arg(b->udgave()));
    EXPECT_EQ(numre, QStringList({"411A", "412A", "420A", "420B", "486A"}));
    const BestillingState b486 = udskrifter[4];
    EXPECT_EQ(b486->periodeFra(), DemoDato(1, 701)) << "it overlaps last year's locked task";
    EXPECT_EQ(b486->periodeTil(), DemoDato(0, 630));

    const qint64 log = Count("SELECT count(*) FROM udskrift_log");
    generel::InvalidStateStates spoergsmaal;
    generel::InvalidStateStates meddelelser;
    BestillingState aarsrapport = std::make_shared<bestillingsmodul::TBestillingState>(*udskrifter[0]);
    aarsrapport->setBestillingsNummer(600);
    EXPECT_EQ(RefusalCode([&] {
        FFacade.startLandmandBestillinger(kKreds, kVestergaard, {aarsrapport}, false, spoergsmaal, meddelelser, 0);
    }),
        1905120);
    EXPECT_EQ(Count("SELECT count(*) FROM udskrift_log"), log);
    FFacade.startLandmandBestillinger(kKreds, kOestergaard, {udskrifter[0]}, false, spoergsmaal, meddelelser, 0);
    EXPECT_TRUE(spoergsmaal.isEmpty());
    EXPECT_EQ(Count("SELECT count(*) FROM udskrift_log WHERE bst_nr = 411"), 1);
}

// Every code the ordering screens and these operations answer has a text, and no code of any area has two
// texts for one line (a panel would show both).
TEST_F(StandinBestillingTest, EveryCodeHasOneTextPerLineAndTheOrderingCodesHaveTheirs)
{
    EXPECT_EQ(Count("SELECT count(*) FROM (SELECT 1 FROM fejltekst "
                    "GROUP BY delopgave_nr, fejl_nr, linie_nr HAVING count(*) > 1)"),
        0);
    for (const int kode : {1110021, 1904001, 1904002, 1904101, 1904231, 1904232, 1904233, 1904504, 1904505, 1904509,
             1904510, 1904518, 1904520, 1904521, 1904525, 1905001, 1905100, 1905110, 1905120, 1905130, 1905340}) {
        EXPECT_EQ(
            Count("SELECT count(*) FROM fejltekst WHERE delopgave_nr * 1000 + fejl_nr + 1000000 = CAST(?1 AS INTEGER) "
                  "AND linie_nr = 1",
                QString::number(kode)),
            1)
            << kode;
    }
}

} // namespace StandinBestillingTest
} // namespace StandinTest
