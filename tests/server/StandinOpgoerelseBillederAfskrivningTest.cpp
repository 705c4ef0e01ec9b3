// The statement-pictures facade's difference amounts, depreciation and property valuations against the
// stand-in, through the client's generated stub, as Østergård's (property 10001) consultant works on the
// statement: the depreciation lines as the depreciation pictures' statement lines show them, a changed
// depreciation rate asked about and recalculated, the BBR units stepped through to their end, and the
// difference amounts saved and read back.

#include <algorithm>

#include "StandinFixture.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_c.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_c.h"
#include "modules/main/ServerExceptions.h"
#include "platform/Kalender.h"

namespace StandinTest {
namespace StandinOpgoerelseBillederAfskrivningTest {

using opgoerelsebilleder::OpgoerelseState;
using opgoerelsebilleder::OpgoerelseStateArray;

// The machinery is base account 6410, and its lines differ by specification; 2 is the combine
// harvester that the rate tests work on.
constexpr int kMaskiner = 6410;
constexpr int kMejetaersker = 2;

// Calls the generated stub directly, so property, picture and period are passed with each call and
// nothing is remembered on the client. A refusal arrives as an exception whose code RefusalCode
// returns, whereas questions and errors of a calculation come back in lists.
class StandinOpgoerelseBillederAfskrivningTest : public StandinDemoTest
{
protected:
    void SetUp() override
    {
        StandinDemoTest::SetUp();
        if (HasFatalFailure())
            return;
        // The system number identifies the property in the calls below. It is looked up once from
        // district 4 and property 10001; 5001 is asserted because the tests use 5002 as the other
        // property.
        hovedmodul::TStamoplysningerFacadeStub stamdata;
        const hovedmodul::MedlemsoplysningerState medlem = stamdata.hentStamoplysninger(4, 10001);
        ASSERT_TRUE(medlem);
        FSystemNummer = medlem->systemNummer();
        ASSERT_EQ(FSystemNummer, 5001);
    }

    // Fixed to the machinery's main account and the demo year, so the tests vary only the display
    // choice and the picture. Tilstand is written by the call.
    OpgoerelseStateArray Specifikation(int Visning, int &Tilstand, const QString &BilledKode = QStringLiteral("AOD"))
    {
        return FStub.listAfskrivningSpecifikation(
            FSystemNummer, kMaskiner, 0, Visning, BilledKode, DemoDato(0, 101), DemoDato(0, 1231), QString(), Tilstand);
    }

    // Finds a line by its specification, as the position changes with the display choice. The null
    // returned for a missing line must be asserted on before use. The state is shared with the
    // array, so setting a value on it changes the array's line too.
    static OpgoerelseState Linie(const OpgoerelseStateArray &Linier, int Specifikation)
    {
        for (const OpgoerelseState &l : Linier) {
            if (l->kontoSpecifikation() == Specifikation)
                return l;
        }
        return nullptr;
    }

    // Gathers the outputs of one calculation, fresh for each call, so that messages of an earlier
    // attempt cannot be taken for those of a later one.
    struct TSvar
    {
        OpgoerelseStateArray Linier;
        bool Beregnet = false;
        generel::InvalidStateStates Fejl;
        generel::InvalidStateStates Spoergsmaal;
        generel::InvalidStateStates Meddelelser;
    };

    // Confirmation 0 asks about a changed rate, 64 goes ahead with it. Errors in the line are
    // returned in Fejl with Beregnet false, while missing rights or a statement in use elsewhere
    // are raised as refusals.
    TSvar Beregn(const OpgoerelseState &Linie, int Bekraeftelse)
    {
        TSvar s;
        s.Linier = FStub.beregnAfskrivningsObjekt(FSystemNummer, QStringLiteral("AOD"), Linie, 1, DemoDato(0, 101),
            DemoDato(0, 1231), Bekraeftelse, 0, QString(), s.Beregnet, s.Fejl, s.Spoergsmaal, s.Meddelelser);
        return s;
    }

    opgoerelsebilleder::TOpgoerelseBillederFacadeStub FStub;
    int FSystemNummer = 0;
};

TEST_F(StandinOpgoerelseBillederAfskrivningTest, TheSpecificationListsTheLinesOfTheDisplayChoice)
{
    // Choice 1 shows all four lines. Choice 0 leaves out 4, the trailer without values, and choice
    // 2 leaves out 3, the plough with its differing rate.
    struct TCase
    {
        int Visning;
        QList<int> Specifikationer;
    };
    // The old trailer has no values; the plough is depreciated at 20 %, not at the normal 25 %.
    const TCase cases[] = {{0, {1, 2, 3}}, {1, {1, 2, 3, 4}}, {2, {1, 2, 4}}};
    for (const TCase &c : cases) {
        // Begins at 2, so the 0 expected after the call must have been set by it.
        int tilstand = 2;
        QList<int> specifikationer;
        for (const OpgoerelseState &l : Specifikation(c.Visning, tilstand))
            specifikationer.append(l->kontoSpecifikation());
        EXPECT_EQ(specifikationer, c.Specifikationer) << c.Visning;
        EXPECT_EQ(tilstand, 0) << "every line is calculated";
    }

    int tilstand = 0;
    const OpgoerelseState mejetaersker = Linie(Specifikation(1, tilstand), kMejetaersker);
    ASSERT_TRUE(mejetaersker);
    EXPECT_EQ(mejetaersker->kontoGrund(), kMaskiner);
    EXPECT_EQ(mejetaersker->kontotekst(), QStringLiteral("Mejetærsker"));
    // The figures hang together: opening 650,000 and additions of 120,000 make the basis 770,000;
    // 25 % of it is 192,500, and 577,500 remains.
    EXPECT_EQ(mejetaersker->primoBelob(), 650000.0);
    EXPECT_EQ(mejetaersker->afskrivningsGrundlag(), 770000.0);
    EXPECT_EQ(mejetaersker->afskrivningsPct(), 25.0);
    EXPECT_EQ(mejetaersker->periodensAfskrivning(), 192500.0);
    EXPECT_EQ(mejetaersker->ultimoBelob(), 577500.0);

    // KK is no depreciation picture, and 3 is one above the highest display choice; each has a
    // code of its own.
    EXPECT_EQ(RefusalCode([&] { Specifikation(1, tilstand, QStringLiteral("KK")); }), 1790010);
    EXPECT_EQ(RefusalCode([&] { Specifikation(3, tilstand); }), 1790014);
}

// The machinery's postings are what the depreciation lines say: the opening, the additions and the
// depreciation as adjusting postings, and an opening that last year's statement reconciles.
TEST_F(StandinOpgoerelseBillederAfskrivningTest, TheDepreciationPicturesListTheDepreciationLines)
{
    // Runs for both depreciation pictures, since the same postings must explain the lines of
    // either as long as no rate has been changed.
    for (const char *billede : {"AOD", "AOS"}) {
        const QString kode = QString::fromLatin1(billede);
        SCOPED_TRACE(kode.toStdString());
        OpgoerelseStateArray primaer, sekundaer;
        notater::NotatStateArray notater;
        supplerendeoplysninger::SupplerendeOplysningStateArray primaerSuppl, sekundaerSuppl;
        generel::InvalidStateStates meddelelser;
        FStub.beregnOpgoerelse(3, kode, FSystemNummer, false, false, false, primaer, sekundaer, notater, primaerSuppl,
            sekundaerSuppl, meddelelser);
        // The farm building's depreciation object has lines of its own beside the machinery.
        primaer.erase(std::remove_if(primaer.begin(), primaer.end(),
                          [](const OpgoerelseState &L) { return L->kontoGrund() != kMaskiner; }),
            primaer.end());
        // Display choice 0 is the one to compare with, as it drops the trailer just as the picture
        // does. Sizes are checked first, so a surplus line in the picture cannot go unnoticed in
        // the loop.
        int tilstand = 0;
        const OpgoerelseStateArray specifikation = Specifikation(0, tilstand, kode);
        ASSERT_EQ(primaer.size(), specifikation.size());
        ASSERT_EQ(primaer.size(), 3) << "the written-off trailer has no line";
        EXPECT_TRUE(sekundaer.isEmpty());
        for (const OpgoerelseState &a : specifikation) {
            SCOPED_TRACE(a->kontoSpecifikation());
            // Matched by specification and not by position, so the comparison does not rest on
            // both calls using the same order.
            const OpgoerelseState l = Linie(primaer, a->kontoSpecifikation());
            ASSERT_TRUE(l);
            EXPECT_EQ(l->kontoGrund(), kMaskiner);
            EXPECT_EQ(l->kontotekst(), a->kontotekst());
            EXPECT_EQ(l->primoBelob(), a->primoBelob());
            EXPECT_EQ(l->omsaetningIAltBelob(), a->omsaetningIAltBelob());
            EXPECT_EQ(l->ultimoBelob(), a->ultimoBelob());

            QList<double> efterposteringer;
            // Type E marks the adjusting postings. Without the account test the counter-postings
            // would be mixed in and the lists would differ.
            for (const posteringer::PosteringState &p :
                FStub.udtraekKontoPosteringer(FSystemNummer, kMaskiner, a->kontoSpecifikation())) {
                // The counter-postings come with them, on their own accounts.
                if (p->posteringsTypeKode() == u'E' && p->kontoGrundkonto() == kMaskiner
                    && p->kontoSpecifikation() == a->kontoSpecifikation())
                    efterposteringer.append(p->belob());
            }
            // An addition of nothing is not posted, so it is expected only when non-zero; the
            // depreciation is posted with a negative sign. The combine should give 120000 and then
            // -192500, in that order.
            QList<double> forventet;
            if (a->omsaetningBelob() != 0)
                forventet.append(a->omsaetningBelob());
            forventet.append(-a->periodensAfskrivning());
            EXPECT_EQ(efterposteringer, forventet) << "the additions, then the depreciation";

            // An empty list means that the opening reconciles, so it is declared anew for every
            // line.
            generel::InvalidStateStates afstemning;
            FStub.checkAfstemningPrimo(FSystemNummer, kMaskiner, a->kontoSpecifikation(), kode, DemoDato(0, 101),
                DemoDato(0, 1231), afstemning);
            EXPECT_TRUE(afstemning.isEmpty()) << "last year's statement closes on this year's opening";
        }
    }
    generel::InvalidStateStates afstemning;
    FStub.checkAfstemningPrimo(
        FSystemNummer, 7010, 0, QStringLiteral("EJ"), DemoDato(0, 101), DemoDato(0, 1231), afstemning);
    EXPECT_TRUE(afstemning.isEmpty()) << "the equity the machinery's opening stands against";
}

// A rate other than the stored one asks first and changes nothing; confirmed, the depreciation is
// (opening + additions) x the new rate, and the depreciation lines and the movements show it.
TEST_F(StandinOpgoerelseBillederAfskrivningTest, AChangedRateIsRecalculatedOnceConfirmed)
{
    int tilstand = 0;
    const OpgoerelseState linie = Linie(Specifikation(1, tilstand), kMejetaersker);
    ASSERT_TRUE(linie);
    // Changes the line held by the test only; the server learns of the new rate when the line is
    // sent with Beregn.
    linie->setAfskrivningsPct(30);

    // Unconfirmed, the call still returns the lines, but with the stored figures: 192,500 and not
    // the 231,000 that 30 % would give.
    const TSvar spurgt = Beregn(linie, 0);
    EXPECT_FALSE(spurgt.Beregnet);
    ASSERT_EQ(spurgt.Spoergsmaal.size(), 1);
    EXPECT_EQ(spurgt.Spoergsmaal[0]->errorCode(), 1790012);
    EXPECT_TRUE(spurgt.Fejl.isEmpty());
    EXPECT_EQ(Linie(spurgt.Linier, kMejetaersker)->periodensAfskrivning(), 192500.0) << "nothing changed yet";

    // The same line is sent again with confirmation 64. The server keeps no memory of the question
    // that the test would have to refer to.
    const TSvar beregnet = Beregn(linie, 64);
    EXPECT_TRUE(beregnet.Beregnet);
    EXPECT_TRUE(beregnet.Spoergsmaal.isEmpty());
    const OpgoerelseState ny = Linie(beregnet.Linier, kMejetaersker);
    ASSERT_TRUE(ny);
    EXPECT_EQ(ny->afskrivningsPct(), 30.0);
    // 770,000 x 30 % = 231,000, leaving 770,000 - 231,000 = 539,000.
    EXPECT_EQ(ny->periodensAfskrivning(), 231000.0);
    EXPECT_EQ(ny->ultimoBelob(), 539000.0);
    // Read anew from the server, which shows that the result was stored and not merely returned.
    EXPECT_EQ(Linie(Specifikation(1, tilstand), kMejetaersker)->periodensAfskrivning(), 231000.0);
    EXPECT_EQ(Linie(Specifikation(1, tilstand, QStringLiteral("AOS")), kMejetaersker)->afskrivningsPct(), 25.0)
        << "the tax picture keeps its own rate";

    // The movements retell the same sum as formatted text: opening 650.000,00, addition
    // 120.000,00, reduction 231.000,00 and closing 539.000,00. The amounts are strings in Danish
    // notation, so they are compared as such.
    const opgoerelsebilleder::BevUltimoAfskStateArray bevaegelser = FStub.listBevUltimoAfskStates(
        FSystemNummer, kMaskiner, kMejetaersker, QStringLiteral("AOD"), DemoDato(0, 101), DemoDato(0, 1231));
    ASSERT_EQ(bevaegelser.size(), 5);
    EXPECT_EQ(bevaegelser[0]->ultimo(), QStringLiteral("650.000,00"));
    EXPECT_EQ(bevaegelser[1]->tilgang(), QStringLiteral("120.000,00"));
    EXPECT_EQ(bevaegelser[3]->afgang(), QStringLiteral("231.000,00"));
    EXPECT_EQ(bevaegelser[4]->overskrift(), QStringLiteral("Saldo ultimo"));
    EXPECT_EQ(bevaegelser[4]->ultimo(), QStringLiteral("539.000,00"));
    // An account without depreciation gives an empty list here, whereas recalculating that same
    // account is an error.
    EXPECT_TRUE(
        FStub
            .listBevUltimoAfskStates(FSystemNummer, 1010, 0, QStringLiteral("AOD"), DemoDato(0, 101), DemoDato(0, 1231))
            .isEmpty());
}

TEST_F(StandinOpgoerelseBillederAfskrivningTest, ARateOutOfRangeOrAnAccountWithoutDepreciationIsAnError)
{
    int tilstand = 0;
    const OpgoerelseState linie = Linie(Specifikation(1, tilstand), kMejetaersker);
    ASSERT_TRUE(linie);
    // Sent with the confirmation already given, to show that 64 answers the question about a
    // changed rate but does not let an impossible rate through.
    linie->setAfskrivningsPct(150);
    TSvar svar = Beregn(linie, 64);
    EXPECT_FALSE(svar.Beregnet);
    ASSERT_EQ(svar.Fejl.size(), 1);
    EXPECT_EQ(svar.Fejl[0]->errorCode(), 1790011);

    // The line still carries 150 %, yet the single error expected is the one about the account, so
    // the account is judged before the rate.
    linie->setKontoGrund(1010);
    svar = Beregn(linie, 64);
    EXPECT_FALSE(svar.Beregnet);
    ASSERT_EQ(svar.Fejl.size(), 1);
    EXPECT_EQ(svar.Fejl[0]->errorCode(), 1790013);
    // Fetched again, because the local line was altered by the test; the stored rate must still be
    // 25.
    EXPECT_EQ(Linie(Specifikation(1, tilstand), kMejetaersker)->afskrivningsPct(), 25.0);
}

// From 0 the units come one by one, the newest valuation first, a unit without valuations among them; a
// step past either end is 1790021 and leaves the number as it was.
TEST_F(StandinOpgoerelseBillederAfskrivningTest, TheBbrUnitsAreSteppedThroughToTheirEnd)
{
    // The number is both input and output: 0 means that no unit has been visited, and each
    // successful step replaces it by the unit found.
    int bbr = 0;
    opgoerelsebilleder::BbrVurderingStateArray vurderinger = FStub.hentNaesteBBRVurdering(FSystemNummer, bbr);
    EXPECT_EQ(bbr, 24711);
    ASSERT_EQ(vurderinger.size(), 3);
    EXPECT_EQ(vurderinger[0]->vurderingsDato(), DemoDato(1, 1001)) << "the newest first";
    EXPECT_EQ(vurderinger[2]->vurderingsDato(), DemoDato(3, 1001));
    EXPECT_EQ(vurderinger[0]->ejendomsvaerdi(), 8400000.0);
    EXPECT_EQ(vurderinger[0]->bbrnummer(), 24711);
    // Valuations of one unit share its number, so their ids are what tells them apart.
    EXPECT_NE(vurderinger[0]->id(), vurderinger[1]->id());

    vurderinger = FStub.hentNaesteBBRVurdering(FSystemNummer, bbr);
    EXPECT_EQ(bbr, 24718);
    ASSERT_EQ(vurderinger.size(), 2);
    EXPECT_EQ(vurderinger[0]->benyttelsesKode(), 7);
    // Unit 24725 has no valuations. The step succeeds with an empty list and moves the number on,
    // which keeps it distinct from the refusal at the end.
    EXPECT_TRUE(FStub.hentNaesteBBRVurdering(FSystemNummer, bbr).isEmpty());
    EXPECT_EQ(bbr, 24725);
    EXPECT_EQ(RefusalCode([&] { FStub.hentNaesteBBRVurdering(FSystemNummer, bbr); }), 1790021);
    EXPECT_EQ(bbr, 24725);

    // Two steps back from 24725 pass 24718 and reach 24711, the first unit, where a further step
    // must be refused.
    FStub.hentForrigeBBRVurdering(FSystemNummer, bbr);
    FStub.hentForrigeBBRVurdering(FSystemNummer, bbr);
    EXPECT_EQ(bbr, 24711);
    EXPECT_EQ(RefusalCode([&] { FStub.hentForrigeBBRVurdering(FSystemNummer, bbr); }), 1790021);
    EXPECT_EQ(bbr, 24711);
    // Reset to 0, so that the refusal is due to the property having no units and not to an unknown
    // number.
    bbr = 0;
    EXPECT_EQ(RefusalCode([&] { FStub.hentNaesteBBRVurdering(5002, bbr); }), 1790021) << "Vestergård has none";
}

// A picture line asks for its own unit with the number before it; a number that is neither a unit nor just
// before one is unknown (1790020), and the number stays.
TEST_F(StandinOpgoerelseBillederAfskrivningTest, AnUnknownBbrNumberIsRefused)
{
    // Going forward, a unit or the number just before one is accepted: 24710 leads to 24711 and
    // 24724 to 24725, but 24712 is neither. Going back, the number before a unit is not accepted,
    // so 24710 fails there.
    const struct
    {
        int Nummer;
        bool Naeste;
        int Svar; // the unit found, else the refusal's code
    } cases[] = {
        {24710, true, 24711},
        {24724, true, 24725},
        {24712, true, 1790020},
        {99999, true, 1790020},
        {24710, false, 1790020},
        {24719, false, 1790020},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.Nummer << (c.Naeste ? " forward" : " back"));
        int bbr = c.Nummer;
        const int kode = RefusalCode([&] {
            c.Naeste ? FStub.hentNaesteBBRVurdering(FSystemNummer, bbr)
                     : FStub.hentForrigeBBRVurdering(FSystemNummer, bbr);
        });
        // RefusalCode gives 0 when the call succeeds. The expected column can then hold either the
        // unit reached or the refusal's code, because the two kinds of number do not coincide in
        // this table.
        EXPECT_EQ(kode == 0 ? bbr : kode, c.Svar);
        if (kode != 0) {
            EXPECT_EQ(bbr, c.Nummer);
        }
    }
}

// The records of the last three statements are linked by date; a date without a record of its own gets the
// newest one before it. Only last year's record, the one the dialog may edit, is saved: a saved group gets
// the date and initials of the change and reads back as saved.
TEST_F(StandinOpgoerelseBillederAfskrivningTest, TheDifferenceAmountsReadBackAsSaved)
{
    const opgoerelsebilleder::ForskelsBeloebState iAar = FStub.hentForskelsBeloeb(DemoDato(0, 1231), FSystemNummer);
    ASSERT_TRUE(iAar);
    EXPECT_FALSE(iAar->id().isEmpty());
    EXPECT_EQ(iAar->opgoerelsesdatoForrige(), DemoDato(1, 1231));
    // 0 stands for no later record, as this year's is the last in the chain.
    EXPECT_EQ(iAar->opgoerelsesdatoNaeste(), 0);
    // 30 June this year has no record, so the one of 31 December last year is returned, recognised
    // by its own date.
    EXPECT_EQ(FStub.hentForskelsBeloeb(DemoDato(0, 630), FSystemNummer)->opgoerelsesdato(), DemoDato(1, 1231));

    const opgoerelsebilleder::ForskelsBeloebState sidsteAar
        = FStub.hentForskelsBeloeb(DemoDato(1, 1231), FSystemNummer);
    ASSERT_TRUE(sidsteAar);
    EXPECT_EQ(sidsteAar->opgoerelsesdatoForrige(), DemoDato(2, 1231));
    EXPECT_EQ(sidsteAar->opgoerelsesdatoNaeste(), DemoDato(0, 1231));
    EXPECT_EQ(sidsteAar->svinForskelsBeloeb(), 61000);
    // Remembered before the save; the cattle group is left alone below, and its date must come
    // through unchanged.
    const int kvaegDato = sidsteAar->kvaegDato();

    // Touches the pig and sheep groups only. A negative reduction is allowed, unlike a negative
    // number of animals.
    sidsteAar->setSvinAntalDetteAar(900);
    sidsteAar->setSvinReduktionDetteAar(-30);
    sidsteAar->setFaarAntalDetteAar(12);
    const opgoerelsebilleder::ForskelsBeloebState gemt = FStub.gemForskelsBeloeb(FSystemNummer, sidsteAar);
    ASSERT_TRUE(gemt);
    // The same id shows that the record was updated and not added again; the links to its
    // neighbours are kept as well.
    EXPECT_EQ(gemt->id(), sidsteAar->id());
    EXPECT_EQ(gemt->opgoerelsesdatoForrige(), DemoDato(2, 1231));

    const opgoerelsebilleder::ForskelsBeloebState igen = FStub.hentForskelsBeloeb(DemoDato(1, 1231), FSystemNummer);
    ASSERT_TRUE(igen);
    EXPECT_EQ(igen->svinAntalDetteAar(), 900);
    EXPECT_EQ(igen->svinReduktionDetteAar(), -30);
    EXPECT_EQ(igen->faarAntalDetteAar(), 12);
    EXPECT_EQ(igen->svinForskelsBeloeb(), 61000);
    EXPECT_EQ(igen->svinInitialer(), QStringLiteral("DEMO"));
    // Dates are whole numbers of the form year, month, day: 5 March 2024 would be 20240000 + 300 +
    // 5 = 20240305.
    EXPECT_EQ(
        igen->faarDato(), Kalender::IDag().year() * 10000 + Kalender::IDag().month() * 100 + Kalender::IDag().day());
    EXPECT_EQ(igen->kvaegDato(), kvaegDato) << "an unchanged group keeps its date";

    // The record exists already, so asking to create the opening record returns it instead of
    // making another.
    EXPECT_EQ(FStub.opretPrimoForskelsBelob(FSystemNummer)->id(), sidsteAar->id())
        << "the opening record of the task is last year's";
    // The answer is then a record with an empty id, not null, so the id is what a caller has to
    // test.
    EXPECT_TRUE(FStub.hentForskelsBeloeb(DemoDato(3, 1231), FSystemNummer)->id().isEmpty())
        << "a date before the first record";
}

// Every refusal of a save leaves the record as it was stored.
TEST_F(StandinOpgoerelseBillederAfskrivningTest, ARefusedSaveOfDifferenceAmountsChangesNothing)
{
    using TValue = opgoerelsebilleder::TForskelsBeloebState;
    // Each row names a setter through a member pointer and the one bad value for it. 1232 would be
    // 32 December, and 1000000000 is the smallest number with ten digits, refused with either
    // sign.
    const struct
    {
        const char *Navn;
        void (TValue::*Saet)(int);
        int Vaerdi;
        int Kode;
    } cases[] = {
        {"a date the calendar lacks", &TValue::setOpgoerelsesdato, DemoDato(1, 1232), 1790001},
        {"the date of another record", &TValue::setOpgoerelsesdato, DemoDato(2, 1231), 1790002},
        {"a negative number of animals", &TValue::setSvinAntalDetteAar1, -1, 1790003},
        {"a negative base number", &TValue::setKvaegReguleretBasisAntal, -5, 1790003},
        {"ten digits", &TValue::setKvaegForskelsBeloeb, 1000000000, 1790004},
        {"ten digits below zero", &TValue::setFaarReduktionDetteAar2, -1000000000, 1790004},
    };
    const opgoerelsebilleder::ForskelsBeloebState foer = FStub.hentForskelsBeloeb(DemoDato(1, 1231), FSystemNummer);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // Copied from the stored record for every case; working on foer itself would carry one
        // case's bad value into the next and spoil the comparison at the end.
        auto aendret = std::make_shared<TValue>(*foer);
        // A valid change goes along with each bad one. If a refused save stored a part of the
        // record, 901 would show up in the final check.
        aendret->setSvinAntalDetteAar(901);
        (aendret.get()->*c.Saet)(c.Vaerdi);
        EXPECT_EQ(RefusalCode([&] { FStub.gemForskelsBeloeb(FSystemNummer, aendret); }), c.Kode);
    }
    // This year's record is not the one of the comparison date.
    const opgoerelsebilleder::ForskelsBeloebState iAar = FStub.hentForskelsBeloeb(DemoDato(0, 1231), FSystemNummer);
    // The record is refused for its year and not for the value, which is a valid number. It is
    // read again because iAar itself was changed.
    iAar->setSvinAntalDetteAar(1);
    EXPECT_EQ(RefusalCode([&] { FStub.gemForskelsBeloeb(FSystemNummer, iAar); }), 1790005);
    EXPECT_EQ(FStub.hentForskelsBeloeb(DemoDato(0, 1231), FSystemNummer)->svinAntalDetteAar(), 905);

    // A farmer who only reads Vestergård may not save its amounts.
    LogOn(QStringLiteral("BONDE"), QStringLiteral("bonde"));
    // A new record with nothing but a valid date, so that the rights are what the refusal is
    // about.
    auto vestergaard = std::make_shared<TValue>();
    vestergaard->setOpgoerelsesdato(DemoDato(1, 1231));
    EXPECT_EQ(RefusalCode([&] { FStub.gemForskelsBeloeb(5002, vestergaard); }), 1005001);
    EXPECT_EQ(Count("SELECT count(*) FROM forskelsbeloeb WHERE system_nummer = 5002"), 0);

    const opgoerelsebilleder::ForskelsBeloebState efter = FStub.hentForskelsBeloeb(DemoDato(1, 1231), FSystemNummer);
    EXPECT_EQ(efter->svinAntalDetteAar(), foer->svinAntalDetteAar());
    EXPECT_EQ(efter->kvaegDato(), foer->kvaegDato());
}

// The farm building's depreciation object 9600: its detail lines by show mode, its opening check, and its
// recalculation refused while another session has the statement open and for a user who only reads the
// property, nothing booked.
TEST_F(StandinOpgoerelseBillederAfskrivningTest, TheDepreciationObjectFollowsItsRulesAndRights)
{
    // Returns the base accounts listed for object 9600, whose parts are accounts of their own and
    // not specifications of one account as with the machinery.
    const auto konti = [&](int Visning, const QString &Kode) {
        int tilstand = 0;
        QList<int> result;
        for (const OpgoerelseState &l : FStub.listAfskrivningSpecifikation(FSystemNummer, 9600, 0, Visning, Kode,
                 DemoDato(0, 101), DemoDato(0, 1231), QStringLiteral("AOD_ORP"), tilstand))
            result.append(l->kontoGrund());
        return result;
    };
    // Adds an account without any postings. Display choice 1 must list 9612, while choices 0 and 2
    // must leave it out.
    Execute("INSERT INTO konto (kontoplan_nr, grundkonto, specifikation, navn) VALUES (1, 9612, 0, 'Ekstra')");
    EXPECT_EQ(konti(1, QStringLiteral("AOD")), (QList<int>{9601, 9612, 9627, 9630, 9639}));
    EXPECT_EQ(konti(0, QStringLiteral("AOS")), (QList<int>{9601, 9627, 9630, 9639}));
    EXPECT_EQ(konti(2, QStringLiteral("AOD")), (QList<int>{9601, 9627, 9630, 9639}));

    generel::InvalidStateStates meddelelser;
    // Reconciles at first, which makes the message after the update attributable to the changed
    // closing amount alone.
    FStub.checkAfstemningPrimo(
        FSystemNummer, 9600, 0, QStringLiteral("AOD"), DemoDato(0, 101), DemoDato(0, 1231), meddelelser);
    EXPECT_TRUE(meddelelser.isEmpty());
    // Alters last year's closing posting on 963000, that is 9630 with specification 0, so it no
    // longer meets this year's opening. The message names the account as 9630-00.
    Execute(
        "UPDATE postering SET belob_oere = 30000 WHERE konto = 963000 AND dato = " + std::to_string(DemoDato(1, 1231)));
    FStub.checkAfstemningPrimo(
        FSystemNummer, 9600, 0, QStringLiteral("AOD"), DemoDato(0, 101), DemoDato(0, 1231), meddelelser);
    ASSERT_EQ(meddelelser.size(), 1);
    EXPECT_EQ(meddelelser.at(0)->errorCode(), 1702124);
    EXPECT_TRUE(meddelelser.at(0)->errorText().contains(QStringLiteral("9630-00")));

    int tilstand = 0;
    const OpgoerelseStateArray hoved = FStub.listAfskrivningSpecifikation(
        FSystemNummer, 9600, 0, 1, QStringLiteral("AOD"), DemoDato(0, 101), DemoDato(0, 1231), QString(), tilstand);
    // A copy is readdressed to 9600, so the listed line stays as it was; the calculation is asked
    // for on the object's main account and not on one of its parts.
    auto objekt = std::make_shared<opgoerelsebilleder::TOpgoerelseState>(*hoved.at(0));
    objekt->setKontoGrund(9600);
    // The object has a question of its own, 1790015, where a changed rate on the machinery gives
    // 1790012.
    TSvar svar = Beregn(objekt, 0);
    EXPECT_FALSE(svar.Beregnet);
    ASSERT_EQ(svar.Spoergsmaal.size(), 1);
    EXPECT_EQ(svar.Spoergsmaal.at(0)->errorCode(), 1790015);
    svar = Beregn(objekt, 64);
    EXPECT_TRUE(svar.Beregnet);
    // 4 % of the opening value 1,000 and the acquisition 2,000.
    EXPECT_EQ(Count("SELECT belob_oere FROM postering WHERE konto = 963000 AND posterings_type = 'E'"), 12000);

    // Removes the booking just made, so that the closing count of 0 proves that neither refused
    // attempt booked anything.
    Execute("DELETE FROM postering WHERE posterings_type = 'E' AND konto IN (963000, 963900)");
    // The other session belongs to the same user, so the refusal that follows depends on the
    // session and not on who has the statement open.
    TOtherSession anden(FServer->Port(), QStringLiteral("DEMO"), QStringLiteral("demo"));
    int systemNummer = FSystemNummer;
    bool iBrug = true;
    int fra = DemoDato(0, 101);
    int til = DemoDato(0, 1231);
    // The array holds addresses, so changing iBrug to false below is enough for the second call to
    // release the statement with the same array.
    void *args[] = {&systemNummer, &iBrug, &fra, &til};
    anden.Call(opgoerelsebilleder::OpgoerelseBillederFacade::WireInterface, "markerOpgoerelseIBrug", args, nullptr);
    EXPECT_EQ(RefusalCode([&] { Beregn(objekt, 64); }), 1702104);
    // Released before the next attempt; otherwise the statement in use could be the reason for a
    // refusal that is meant to come from missing rights.
    iBrug = false;
    anden.Call(opgoerelsebilleder::OpgoerelseBillederFacade::WireInterface, "markerOpgoerelseIBrug", args, nullptr);
    LogOn(QStringLiteral("BONDE"), QStringLiteral("bonde"));
    bool beregnet = false;
    generel::InvalidStateStates f, s, m;
    EXPECT_EQ(RefusalCode([&] {
        FStub.beregnAfskrivningsObjekt(5002, QStringLiteral("AOD"), objekt, 1, DemoDato(0, 101), DemoDato(0, 1231), 64,
            0, QString(), beregnet, f, s, m);
    }),
        1005001);
    EXPECT_EQ(Count("SELECT count(*) FROM postering WHERE posterings_type = 'E' AND konto = 963000"), 0);
}

} // namespace StandinOpgoerelseBillederAfskrivningTest
} // namespace StandinTest
