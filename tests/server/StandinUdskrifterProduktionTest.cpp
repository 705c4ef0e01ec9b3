// The printouts the stand-in produces, read as the viewer reads them: the parts of a printout fetched,
// each unzipped for its one entry "Q27zip.dat" and unpacked by the test's own reader. Østergård's annual
// report shows the result its postings sum to; the demo's crafted printouts are what the viewer's tests
// of bad input need, and its budget printouts carry their names; a printout of many pages comes in parts of
// at most 999 lines and prints the statement year.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "StandinFixture.h"
#include "StandinPrintLinier.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_c.h"

namespace StandinTest {
namespace StandinUdskrifterProduktionTest {

constexpr int kKreds = 4;
constexpr int kOestergaard = 5001;
constexpr int kVestergaard = 5002;
constexpr qsizetype kLinie = 193;

class StandinUdskrifterProduktionTest : public StandinTest
{
protected:
    udskrifter::OversigtState Raekke(int SystemNummer, int Nummer)
    {
        for (const udskrifter::OversigtState &r : FFacade.listOversigt(kKreds, SystemNummer, false))
            if (r->udskriftNr() == Nummer)
                return r;
        ADD_FAILURE() << "no printout " << Nummer;
        return std::make_shared<udskrifter::TOversigtState>();
    }

    // Every part's records in order.
    QStringList Linier(int UdskriftId)
    {
        QStringList linier;
        for (const udskrifter::UdskriftState &del : FFacade.listUdskrift(UdskriftId)) {
            const TZip zip = Udpak(del->linier());
            EXPECT_EQ(zip.Navne, QStringList{QStringLiteral("Q27zip.dat")});
            const std::optional<QStringList> dele = Udpakket(zip.Data.value_or(QByteArray()));
            EXPECT_TRUE(dele.has_value());
            if (dele) {
                EXPECT_EQ(dele->size(), del->tilLinie() - del->fraLinie() + 1);
                linier += *dele;
            }
        }
        return linier;
    }

    udskrifter::TUdskrifterFacadeStub FFacade;
};

TEST_F(StandinUdskrifterProduktionTest, TheAnnualReportShowsTheResultThePostingsSumTo)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const udskrifter::OversigtState raekke = Raekke(kOestergaard, 600);
    EXPECT_EQ(raekke->udskriftstype(), QStringLiteral("AFP"));
    EXPECT_EQ(raekke->udskriftNavn(), QStringLiteral("Årsrapport"));
    const QStringList linier = Linier(raekke->udskriftID());
    ASSERT_FALSE(linier.isEmpty());

    const qint64 resultat = Count(ResultatSql(5001, raekke->periodeFraDato(), raekke->periodeTilDato()));
    const auto driftsresultat = std::find_if(linier.begin(), linier.end(),
        [](const QString &L) { return L.mid(129, 50).trimmed() == QLatin1String("Driftsresultat"); });
    ASSERT_NE(driftsresultat, linier.end());
    EXPECT_EQ(driftsresultat->mid(1, 3), QStringLiteral("010"));
    EXPECT_EQ(driftsresultat->mid(33, 12).trimmed(), Kroner(resultat));

    // The front page, then pages numbered on from 2 under their headings, each page with one footer.
    EXPECT_TRUE(linier[0].startsWith(QStringLiteral("1F00       Årsrapport")));
    int sider = 0;
    int fodlinier = 0;
    QStringList overskrifter;
    for (const QString &l : linier) {
        sider += l.startsWith(u'1') ? 1 : 0;
        fodlinier += l.mid(1, 3) == QLatin1String("B00") ? 1 : 0;
        if (l.mid(1, 3) == QLatin1String("H00")) {
            EXPECT_EQ(l.mid(14, 4).trimmed().toInt(), overskrifter.size() + 2);
            overskrifter.append(QStringLiteral("%1 %2").arg(l.mid(14, 4).trimmed(), l.mid(18, 45).trimmed()));
        }
    }
    EXPECT_EQ(fodlinier, sider);
    EXPECT_EQ(overskrifter.size() + 1, sider);
    ASSERT_GE(overskrifter.size(), 3);
    EXPECT_EQ(overskrifter.mid(0, 2), QStringList({"2 Indholdsfortegnelse", "3 Resultatopgørelse"}));
    // The contents name the pages the sections start on.
    int indhold = 0;
    for (const QString &l : linier) {
        if (l.mid(1, 3) != QLatin1String("F04"))
            continue;
        ++indhold;
        const QString afsnit = QStringLiteral("%1 %2").arg(l.mid(14, 4).trimmed(), l.mid(18, 45).section(u' ', 0, 0));
        const QString titel = afsnit.section(u' ', 1);
        const auto foerste = std::find_if(
            overskrifter.begin(), overskrifter.end(), [&](const QString &O) { return O.section(u' ', 1) == titel; });
        EXPECT_TRUE(foerste != overskrifter.end() && *foerste == afsnit) << afsnit.toStdString();
    }
    EXPECT_EQ(indhold, 2);
    // A marker at each of the order's notes.
    EXPECT_EQ(std::count_if(linier.begin(), linier.end(), [](const QString &L) { return L.mid(9, 5) == "Q2701"; }),
        Count("SELECT COUNT(*) FROM bem_note WHERE bestillings_nummer = 600"));
}

TEST_F(StandinUdskrifterProduktionTest, TheCraftedPrintoutsHoldWhatTheViewersTestsNeed)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    struct TTilfaelde
    {
        int Nummer;
        QStringList Navne; // of the entries of the first part's zip
        bool Pakket; // the first part's "Q27zip.dat" unpacks
    };
    const TTilfaelde tilfaelde[] = {
        {901, {"Q27zip.dat"}, true},
        {902, {"Q27zip.dat"}, true},
        {903, {"Q27zip.dat", "../x", "/x"}, true},
        {904, {"andet.dat"}, false},
        {905, {"Q27zip.dat"}, false},
    };
    for (const TTilfaelde &t : tilfaelde) {
        SCOPED_TRACE(t.Nummer);
        const udskrifter::UdskriftStateArray dele = FFacade.listUdskrift(Raekke(kVestergaard, t.Nummer)->udskriftID());
        ASSERT_FALSE(dele.isEmpty());
        const TZip zip = Udpak(dele[0]->linier());
        EXPECT_EQ(zip.Navne, t.Navne);
        EXPECT_EQ(Udpakket(zip.Data.value_or(QByteArray())).has_value(), t.Pakket);
    }

    // The second part of 902 is plain text with tabs, in whole records.
    const udskrifter::UdskriftStateArray upakket = FFacade.listUdskrift(Raekke(kVestergaard, 902)->udskriftID());
    ASSERT_EQ(upakket.size(), 2);
    const QByteArray tekst = Udpak(upakket[1]->linier()).Data.value_or(QByteArray());
    EXPECT_NE(tekst.at(0), char(30));
    EXPECT_TRUE(tekst.contains('\t'));
    EXPECT_EQ(tekst.size(), (upakket[1]->tilLinie() - upakket[1]->fraLinie() + 1) * kLinie);

    // 905 counts fewer records than follow.
    const QByteArray forMange
        = Udpak(FFacade.listUdskrift(Raekke(kVestergaard, 905)->udskriftID())[0]->linier()).Data.value_or(QByteArray());
    EXPECT_EQ(forMange.mid(1, 3), QByteArray("002"));

    // 901 has every heading variant and one line of each family.
    const QStringList alle = Linier(Raekke(kVestergaard, 901)->udskriftID());
    QStringList metafelter;
    for (const QString &l : alle)
        metafelter.append(l.mid(1, 10));
    for (const char *meta : {"025**O1** ", "025**O5** ", "080**O*** ", "100**O2** ", "102**O1** ", "105**O1** ",
             "107**O2** ", "109**O*** ", "120**O*** ", "122**O*** ", "124**O*** "})
        EXPECT_TRUE(metafelter.contains(QLatin1String(meta))) << meta;
    for (const char *ident : {"010", "082", "001", "125", "F00", "FS9", "H00", "H01", "H02", "B00", "B01", "O10", "O80",
             "O70", "BLK", "S05", "999", "STO"})
        EXPECT_TRUE(std::any_of(metafelter.begin(), metafelter.end(), [&](const QString &M) {
            return M.startsWith(QLatin1String(ident));
        })) << ident;
}

// The overview names each printout of the demo as the user orders it: the budget printouts too.
TEST_F(StandinUdskrifterProduktionTest, TheDemosBudgetPrintoutsCarryTheirNames)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    QStringList navne;
    for (const udskrifter::OversigtState &r : FFacade.listOversigt(kKreds, kOestergaard, true))
        navne.append(QStringLiteral("%1 %2").arg(r->udskriftNr()).arg(r->udskriftNavn()));
    navne.sort();
    EXPECT_EQ(navne.join(u'|').toStdString(), "700 Budget|710 Budgetopfølgning|730 Økonomiopfølgning");
}

class StandinUdskrifterSiderTest : public StandinUdskrifterProduktionTest
{
protected:
    QStringList ServerArgs() const override
    {
        return StandinUdskrifterProduktionTest::ServerArgs()
            << QStringLiteral("--printout-pages") << QStringLiteral("25");
    }
};

TEST_F(StandinUdskrifterSiderTest, APrintoutOfManyPagesComesInPartsOfAtMost999Lines)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const udskrifter::OversigtState raekke = Raekke(kOestergaard, 999);
    const udskrifter::UdskriftStateArray dele = FFacade.listUdskrift(raekke->udskriftID());
    ASSERT_EQ(dele.size(), 2);
    EXPECT_EQ(dele[0]->fraLinie(), 1);
    EXPECT_EQ(dele[0]->tilLinie(), 999);
    EXPECT_EQ(dele[1]->fraLinie(), 1000);
    EXPECT_EQ(dele[0]->fraSide(), 1);
    EXPECT_EQ(dele[1]->tilSide(), 25);
    const QStringList linier = Linier(raekke->udskriftID());
    EXPECT_EQ(linier.size(), dele[1]->tilLinie());
    EXPECT_EQ(std::count_if(linier.begin(), linier.end(), [](const QString &L) { return L.startsWith(u'1'); }), 25);
}

// Its row, each page's footer and each column heading carry Østergård's statement year.
TEST_F(StandinUdskrifterSiderTest, APrintoutOfManyPagesPrintsTheStatementYear)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const auto dato = [this](const char *Medlem) {
        return int(Count(std::string("SELECT json_extract(medlemmer, '$.") + Medlem
            + "') FROM opgavevalg WHERE system_nummer = 5001"));
    };
    const int fra = dato("opgoerelseFradato");
    const int til = dato("opgoerelseTildato");
    const udskrifter::OversigtState raekke = Raekke(kOestergaard, 999);
    EXPECT_EQ(raekke->periodeFraDato(), fra);
    EXPECT_EQ(raekke->periodeTilDato(), til);
    // The footer's dates as ddmmyy.
    const auto kort = [](int Dato) {
        return QStringLiteral("%1%2%3")
            .arg(Dato % 100, 2, 10, QLatin1Char('0'))
            .arg(Dato / 100 % 100, 2, 10, QLatin1Char('0'))
            .arg(Dato / 10000 % 100, 2, 10, QLatin1Char('0'));
    };
    int fodlinier = 0;
    int aarstal = 0;
    for (const QString &l : Linier(raekke->udskriftID())) {
        if (l.mid(1, 3) == QLatin1String("B00")) {
            ++fodlinier;
            EXPECT_EQ(l.mid(12, 12).toStdString(), (kort(fra) + kort(til)).toStdString());
        } else if (l.mid(1, 3) == QLatin1String("O10") && l.mid(6, 2) == QLatin1String("O2")) {
            ++aarstal;
            EXPECT_EQ(l.mid(11, 60).trimmed().toStdString(), std::to_string(fra / 10000));
        }
    }
    EXPECT_EQ(fodlinier, 25);
    EXPECT_EQ(aarstal, 25);
}

} // namespace StandinUdskrifterProduktionTest
} // namespace StandinTest
