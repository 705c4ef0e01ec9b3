// The archive facade object against the stand-in: the voucher search in Østergård's (10001) demo archive
// by voucher date, archive date, amount without its sign, free text and tags, unlinked only, in both
// orders; last year's vouchers of its postings; the values of a hit with its symbols; another property's
// archive and an unknown property.

#include <algorithm>
#include <functional>

#include <QDate>
#include <QStringList>

#include "StandinFixture.h"
#include "interfaces/arkiv/dk_kov_q27_arkiv_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/arkiv/businessclasses/ArkivBilagSoegeParamStateCO.h"
#include "modules/arkiv/businessclasses/ArkivBilagSoegeStateCO.h"
#include "modules/arkiv/businessclasses/ArkivFacadeCO.h"
#include "modules/arkiv/businessclasses/ArkivRegistration.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Kalender.h"

namespace StandinTest {
namespace StandinArkivFacadeTest {

// Searches the demo archive through the client's archive facade and compares the hits with exact
// lists or with the database. The fixture sets the current district and property; Soeg reads that
// property, sets default criteria, lets the case change them, runs the search and turns the hits
// into strings. Dates are yyyymmdd integers counted from kAar: in 2025 it is 20250000, and kAar +
// 101 is 1 January. The criteria and the list of hits belong to the code that asks, which frees
// both.
const int kAar = Kalender::IDag().year() * 10000;

using TKriterier = std::function<void(TArkivBilagSoegeParamStateCO &)>;

class StandinArkivFacadeTest : public StandinDemoTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterArkivClasses();
        StandinDemoTest::SetUp();
        // A failed ASSERT in the base set-up returns from that method alone. Without this check
        // the lines below would go on with a system that may not be there.
        if (HasFatalFailure())
            return;
        FSystem->SetAktuelKredsnr(4);
        FSystem->SetaktueltMedlem(FSystem->stamoplysningerFacade()->hentStamoplysninger(4, 10001, false));
        ASSERT_NE(FSystem->aktueltMedlem(), nullptr);
    }

    // The hits of a search of the current property's archive as "voucher number sender", the number
    // "-" while the voucher has none.
    QStringList Soeg(const TKriterier &Saet = {})
    {
        TArkivBilagSoegeParamStateCO *kriterier = CreateNew<TArkivBilagSoegeParamStateCO>();
        kriterier->SetsystemNummer(FSystem->aktueltMedlem()->systemNummer());
        // This year's vouchers unless the case says otherwise.
        kriterier->fraDato()->SetAsInteger(kAar + 101);
        // Runs after the defaults, so a case can override them: one test swaps the system number
        // for 4711, another moves the start date to last year. An empty Saet is false and leaves
        // the defaults.
        if (Saet)
            Saet(*kriterier);
        TKOVObjectList *liste = nullptr;
        // On a refusal the criteria are freed and the exception goes on unchanged, since the
        // caller checks its type and code.
        try {
            liste = FSystem->arkivFacade()->soegArkivBilag(kriterier);
        } catch (...) {
            kriterier->Free();
            throw;
        }
        kriterier->Free();
        QStringList hits;
        for (int i = 0; i < liste->Count(); ++i) {
            const auto *bilag = static_cast<TArkivBilagSoegeStateCO *>(liste->Objects(i));
            // NullInt marks a voucher without a number, shown as "-". Number 27 from
            // Grovvareselskabet becomes "27 Grovvareselskabet".
            hits.append((bilag->bilagsnr() == TQ27CorbaObject::NullInt ? QStringLiteral("-")
                                                                       : QString::number(bilag->bilagsnr()))
                + QLatin1Char(' ') + bilag->afsender());
        }
        // Released after the strings are built, as bilag points into the list.
        FreeAndNilObjectList(liste);
        return hits;
    }
};

// The default order is newest first. The ascending search must give the exact reverse, so the
// order is checked as well as the set of hits.
TEST_F(StandinArkivFacadeTest, TheArchiveOfThePropertyByVoucherDate)
{
    const QStringList nyesteFoerst = {QStringLiteral("- Forsikringsselskabet"), QStringLiteral("27 Grovvareselskabet"),
        QStringLiteral("- Dyrlægehuset"), QStringLiteral("- Energiselskabet Syd"),
        QStringLiteral("12 Landbrugets Maskinstation"), QStringLiteral("- Foderstoffen A/S")};
    EXPECT_EQ(Soeg(), nyesteFoerst);
    QStringList aeldsteFoerst = nyesteFoerst;
    std::reverse(aeldsteFoerst.begin(), aeldsteFoerst.end());
    EXPECT_EQ(Soeg([](TArkivBilagSoegeParamStateCO &K) { K.SetsortOrder(arkiv::BilagSoegSortOrder::BILAG_ASC); }),
        aeldsteFoerst);
}

TEST_F(StandinArkivFacadeTest, TheCriteriaNarrowTheSearch)
{
    // Each case starts from new criteria, so nothing carries over. FODER finds the tag foder, so
    // case does not matter; "kreditnota, foder" finds the voucher tagged "foder,kreditnota", so
    // neither the order nor the blank does. "foder,el" finds nothing, as a hit must carry both
    // tags.
    const struct
    {
        const char *Navn;
        TKriterier Saet;
        QStringList Hits;
    } cases[] = {
        {"unlinked only", [](TArkivBilagSoegeParamStateCO &K) { K.SetvisRegnskabsBilag(1); },
            {QStringLiteral("- Forsikringsselskabet"), QStringLiteral("- Dyrlægehuset"),
                QStringLiteral("- Energiselskabet Syd"), QStringLiteral("- Foderstoffen A/S")}},
        // The amount of a posting, as the search screen proposes it.
        {"exact amount",
            [](TArkivBilagSoegeParamStateCO &K) {
                // Equal bounds ask for one amount. Both ends must count as inside, or 1234.5 would
                // find nothing.
                K.SetfraBeloeb(1234.5);
                K.SettilBeloeb(1234.5);
            },
            {QStringLiteral("- Dyrlægehuset"), QStringLiteral("- Energiselskabet Syd")}},
        {"a credit note by its amount without sign",
            [](TArkivBilagSoegeParamStateCO &K) {
                K.SetfraBeloeb(450);
                K.SettilBeloeb(450);
            },
            {QStringLiteral("27 Grovvareselskabet")}},
        {"null amounts are open",
            [](TArkivBilagSoegeParamStateCO &K) {
                // NullFloat leaves the lower bound open. The two numbered vouchers fall out by the
                // unlinked criterion, and Foderstoffen A/S, with 12,500.00, by the upper bound.
                K.SetfraBeloeb(TQ27CorbaObject::NullFloat);
                K.SettilBeloeb(8900);
                K.SetvisRegnskabsBilag(1);
                K.SetsortOrder(arkiv::BilagSoegSortOrder::BILAG_ASC);
            },
            {QStringLiteral("- Energiselskabet Syd"), QStringLiteral("- Dyrlægehuset"),
                QStringLiteral("- Forsikringsselskabet")}},
        // The energy bill has no invoice date: its archive date counts.
        {"voucher dates of January",
            [](TArkivBilagSoegeParamStateCO &K) {
                K.fraDato()->SetAsInteger(kAar + 101);
                K.tilDato()->SetAsInteger(kAar + 131);
            },
            {QStringLiteral("- Energiselskabet Syd"), QStringLiteral("12 Landbrugets Maskinstation"),
                QStringLiteral("- Foderstoffen A/S")}},
        {"archived in February",
            [](TArkivBilagSoegeParamStateCO &K) {
                // The default start of the voucher date still holds beside this range. Number 27
                // was archived on 14 February, kAar + 214, and so is inside it.
                K.fraDatoArkiv()->SetAsInteger(kAar + 201);
                K.tilDatoArkiv()->SetAsInteger(kAar + 228);
            },
            {QStringLiteral("27 Grovvareselskabet"), QStringLiteral("- Dyrlægehuset")}},
        {"free text in sender, tags or note",
            [](TArkivBilagSoegeParamStateCO &K) { K.SetfriTekst(QStringLiteral("FODER")); },
            {QStringLiteral("27 Grovvareselskabet"), QStringLiteral("- Foderstoffen A/S")}},
        {"free text in a comment", [](TArkivBilagSoegeParamStateCO &K) { K.SetfriTekst(QStringLiteral("mappen")); },
            {QStringLiteral("- Dyrlægehuset")}},
        {"every tag asked for", [](TArkivBilagSoegeParamStateCO &K) { K.Settags(QStringLiteral("kreditnota, foder")); },
            {QStringLiteral("27 Grovvareselskabet")}},
        {"no hit", [](TArkivBilagSoegeParamStateCO &K) { K.Settags(QStringLiteral("foder,el")); }, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        EXPECT_EQ(Soeg(c.Saet), c.Hits);
    }
}

TEST_F(StandinArkivFacadeTest, LastYearsPostingsHaveTheirVouchersInTheArchive)
{
    // One voucher for every 150th voucher number of last year, with its first posting's date, text and
    // amount.
    const int sidsteAar = kAar - 10000;
    // Shared by the queries below. In 2025 it reads " BETWEEN 20240101 AND 20241231".
    const std::string iAar = " BETWEEN " + std::to_string(sidsteAar + 101) + " AND " + std::to_string(sidsteAar + 1231);
    // A voucher number can have several postings, hence DISTINCT: number 300 counts once however
    // many it has.
    const qint64 antal = Count("SELECT count(DISTINCT bilag) FROM eksternpostering WHERE system_nummer = 5001 AND "
                               "bilag % 150 = 0 AND posterings_dato"
        + iAar);
    // Without this floor the comparisons below would also hold for empty tables.
    ASSERT_GT(antal, 5);
    EXPECT_EQ(Count("SELECT count(*) FROM arkiv_bilag WHERE system_nummer = 5001 AND faktura_dato" + iAar), antal);
    // Looks for archive vouchers with no posting behind them. Date, amount in øre and text must
    // agree, the text being kept as the voucher's sender.
    EXPECT_EQ(Count("SELECT count(*) FROM arkiv_bilag a WHERE a.system_nummer = 5001 AND a.faktura_dato" + iAar
                  + " AND NOT EXISTS (SELECT 1 FROM eksternpostering p WHERE p.system_nummer = 5001 "
                    "AND p.posterings_dato = a.faktura_dato AND p.belob_oere = a.belob_oere "
                    "AND p.tekst = a.afsender)"),
        0);
    // The start date must be moved too, as Soeg otherwise begins at 1 January of this year. The
    // count below takes the hits that begin with "-", those without a voucher number.
    const QStringList hits = Soeg([sidsteAar](TArkivBilagSoegeParamStateCO &K) {
        K.fraDato()->SetAsInteger(sidsteAar + 101);
        K.tilDato()->SetAsInteger(sidsteAar + 1231);
    });
    // Beside them the numbered documents the Control review links, archived last December.
    EXPECT_EQ(std::count_if(hits.cbegin(), hits.cend(), [](const QString &H) { return H.startsWith(u'-'); }), antal);
}

TEST_F(StandinArkivFacadeTest, AHitCarriesItsValuesAndSymbols)
{
    // Asks the facade directly, as the test needs the hit objects and not Soeg's strings. No
    // voucher date is set here; the archive dates 15 January to 14 February choose the hits.
    TArkivBilagSoegeParamStateCO *kriterier = CreateNew<TArkivBilagSoegeParamStateCO>();
    kriterier->SetsystemNummer(5001);
    kriterier->fraDatoArkiv()->SetAsInteger(kAar + 115);
    kriterier->tilDatoArkiv()->SetAsInteger(kAar + 214);
    TKOVObjectList *liste = FSystem->arkivFacade()->soegArkivBilag(kriterier);
    kriterier->Free();
    // An ASSERT, because the fixed indexes 0 to 2 below need three hits.
    ASSERT_EQ(liste->Count(), 3);

    const auto *grovvare = static_cast<TArkivBilagSoegeStateCO *>(liste->Objects(0));
    EXPECT_EQ(grovvare->bilagsnr(), 27);
    EXPECT_TRUE(grovvare->linketTidliger());
    // The hit keeps its sign, although a search for 450 finds it.
    EXPECT_EQ(grovvare->belob(), -450.0);
    EXPECT_EQ(grovvare->fakturaDato()->AsInteger(), kAar + 212);
    EXPECT_EQ(grovvare->betalingsDato()->AsInteger(), kAar + 301);
    EXPECT_EQ(grovvare->arkivDato()->AsInteger(), kAar + 214);
    EXPECT_EQ(grovvare->afsenderComputed(), QStringLiteral("Grovvare"));
    EXPECT_EQ(grovvare->tags(), QStringLiteral("foder,kreditnota"));
    EXPECT_TRUE(grovvare->efakturaKode());
    EXPECT_EQ(grovvare->eFakturaNote(), QStringLiteral("Kreditnota på returneret foder"));
    EXPECT_EQ(grovvare->bilagSymbol(), QStringLiteral("i"));
    EXPECT_EQ(grovvare->kommentarSymbol(), QStringLiteral("3"));

    // On paper, with a comment, and without a voucher number yet.
    const auto *dyrlaege = static_cast<TArkivBilagSoegeStateCO *>(liste->Objects(1));
    EXPECT_EQ(dyrlaege->bilagsnr(), TQ27CorbaObject::NullInt);
    EXPECT_TRUE(dyrlaege->url().isEmpty());
    EXPECT_EQ(dyrlaege->arkivKommentar(), QStringLiteral("Original i mappen"));
    EXPECT_EQ(dyrlaege->bilagSymbol(), QString());
    EXPECT_EQ(dyrlaege->kommentarSymbol(), QStringLiteral("3"));

    const auto *energi = static_cast<TArkivBilagSoegeStateCO *>(liste->Objects(2));
    // An empty date reads as 0. For such a voucher the search by voucher date goes by the archive
    // date.
    EXPECT_EQ(energi->fakturaDato()->AsInteger(), 0);
    EXPECT_FALSE(energi->url().isEmpty());
    FreeAndNilObjectList(liste);
}

TEST_F(StandinArkivFacadeTest, EachPropertySearchesItsOwnArchive)
{
    // Soeg takes the system number from the current property, so this switch is enough to move the
    // search.
    FSystem->SetaktueltMedlem(FSystem->stamoplysningerFacade()->hentStamoplysninger(4, 10002, false));
    EXPECT_EQ(Soeg(), QStringList({QStringLiteral("- Frøhandlen")}));
    try {
        // Set after Soeg's default, 4711 replaces the current property's number. ADD_FAILURE does
        // not throw, so a search that goes through is simply reported.
        Soeg([](TArkivBilagSoegeParamStateCO &K) { K.SetsystemNummer(4711); });
        ADD_FAILURE() << "an unknown property is refused";
    } catch (const EKOVSaveException &E) {
        ASSERT_NE(E.Error(), nullptr);
        EXPECT_EQ(E.Error()->Code(), 1101001);
    }
}

} // namespace StandinArkivFacadeTest
} // namespace StandinTest
