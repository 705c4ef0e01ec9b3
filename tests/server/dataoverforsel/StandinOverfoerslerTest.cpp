// The accounts transfers against the stand-in (the district's transfers to the accounts databases, the
// delivered accounts with their warnings, sums and the business portal's acceptance) and the web-service
// entry points: invoices and messages received once, credentials, master data, delegations and the
// tracking of scanned documents.

#include <set>

#include <sqlite3.h>

#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_c.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_c.h"
#include "modules/main/ServerExceptions.h"
#include "server/StandinFacadeFixture.h"

namespace StandinTest {
namespace StandinOverfoerslerTest {

using bestillingsmodul::listTyper;
using bestillingsmodul::OverfoertTilTyper;

// Runs one call and turns its outcome into a number: the error code of an EInvalidStateException,
// or 0 when the call returns normally. An expected 0 in a table of cases therefore means
// "accepted". No other exception type is caught, so one passes straight through to the test. The
// call's own result is lost here; a test that needs it must assign it to a captured variable
// inside the lambda.
int Afvist(const std::function<void()> &Call)
{
    try {
        Call();
    } catch (const EInvalidStateException &e) {
        return e.errorCode();
    }
    return 0;
}

// Who a stub acts for is decided by the latest LogOn and not by the stub object, so a test can
// change user halfway and go on with the same stubs and the same states.
class StandinOverfoerslerTest : public FacadeStandinTest
{
protected:
    // Finds one account by its id by listing all of district 4's accounts and comparing, since the
    // wanted id is not among the list's arguments. It answers null when the id is not listed, so a
    // caller should assert the result before using it. The listing runs as the user logged on at
    // that moment.
    bestillingsmodul::RegnskabState Regnskab(const char *Id)
    {
        // The list call demands somewhere to put its warnings. They are dropped here, and the
        // false in the last argument asks for none.
        generel::InvalidStateStates advarsler;
        for (const bestillingsmodul::RegnskabState &r : FBestilling.listRegnskaber(
                 4, -1, QString(), -1, listTyper::ALLE_REGNSKABER, 1502, 1699, advarsler, false)) {
            if (r->id() == QLatin1String(Id))
                return r;
        }
        return nullptr;
    }

    // Builds an invoice where only the sender's id, the property and the number of lines vary. Two
    // calls with the same arguments give two separate objects with equal contents, which is how
    // the same invoice is sent twice. With 0 lines the invoice carries an empty list.
    static dataoverforsel::WSModtagFakturaState Faktura(const char *VirkId, int SysNr, int Linier)
    {
        auto f = std::make_shared<dataoverforsel::TWSModtagFakturaState>();
        f->setVirktilladelseId(QString::fromLatin1(VirkId));
        f->setEjdsysnr(SysNr);
        f->setFakturanr(QStringLiteral("F-70112"));
        f->setFakturadato(20261228);
        f->setFilnavn(QStringLiteral("F-70112.pdf"));
        f->setDokument(QByteArrayLiteral("%PDF-1.4"));
        dataoverforsel::WSModtagFakturaPosteringStateArray posteringer;
        // Each round makes a new line object, because the array holds shared pointers: one object
        // appended twice would be the same line seen twice, and a later change would show in both.
        for (int i = 0; i < Linier; ++i) {
            auto p = std::make_shared<dataoverforsel::TWSModtagFakturaPosteringState>();
            p->setKontonummer(QStringLiteral("201000"));
            p->setPosteringstekst(QStringLiteral("Smågrisefoder"));
            p->setBeloeb(1250.5);
            p->setKvantum(2.0);
            posteringer.append(p);
        }
        f->setPosteringer(posteringer);
        return f;
    }

    bestillingsmodul::TBestillingsModulFacadeStub FBestilling;
    dataoverforsel::TDataoverforselFacadeStub FStub;
};

// District 4's transfers of the report years 2024 (all transferred in 2025) and 2025 (Østergård's and
// Vestergård's accounts transferred on 12 April 2026, Søndergård's ready, Nordgård's not).
TEST_F(StandinOverfoerslerTest, TheTransfersAreListedByKindDateAndYear)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // A row holds the four arguments of one list call and the property numbers it must answer. A
    // district of -1 and a date of 0 leave that filter open.
    const struct
    {
        int Kreds;
        OverfoertTilTyper Til;
        // Dates are whole numbers in year, month, day order, so 20260412 is 12 April 2026.
        int Dato;
        // The report year and not the year of the transfer: the row dated 20250611 belongs to
        // report year 2024.
        int Aar;
        std::vector<int> Ejendomme;
    } tilfaelde[] = {
        {4, OverfoertTilTyper::ALLE_OVERFOERSLER, 0, 2025, {3001, 10001, 10002}},
        {4, OverfoertTilTyper::BERETNING, 20260412, 2025, {10001, 10002}},
        {-1, OverfoertTilTyper::PGREN, 0, 2025, {10001}},
        {4, OverfoertTilTyper::FOI, 0, 2024, {10001}},
        {4, OverfoertTilTyper::ALLE_OVERFOERSLER, 20250611, 2024, {3002}},
        {12, OverfoertTilTyper::ALLE_OVERFOERSLER, 0, 2025, {}},
        {-1, OverfoertTilTyper::ALLE_OVERFOERSLER, 0, 2023, {}},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(std::to_string(t.Kreds) + " " + std::to_string(int(t.Til)) + " " + std::to_string(t.Aar));
        // Declared inside the loop so that each row starts from an empty vector.
        std::vector<int> ejendomme;
        for (const bestillingsmodul::OverfoertRegnskabState &o :
            FBestilling.listOverfoerteRegnskaber(t.Kreds, t.Til, t.Dato, t.Aar))
            ejendomme.push_back(o->ejendomsNummer());
        // Vectors are compared element by element, so the order of the list is part of the
        // expectation. An empty expected vector means that the call must succeed and find nothing,
        // not that it is refused.
        EXPECT_EQ(ejendomme, t.Ejendomme);
    }

    // The sums count what is transferred, not what is listed. For 2025 the first row above lists
    // three properties, 3001, 10001 and 10002, but only the last two have their report
    // transferred, which gives 2; the one production branch transfer is that of 10001.
    const bestillingsmodul::SummerOverfoertRegnskabState sum2025 = FBestilling.summerOverfoerteRegnskaber(4, 2025);
    EXPECT_EQ(sum2025->qhRegnskaber(), 2);
    EXPECT_EQ(sum2025->qhProdgrene(), 1);
    EXPECT_EQ(sum2025->foiRegnskaber(), 0);
    // A district without transfers still answers a state, filled with zeros, which is why the
    // result is used without a null check.
    EXPECT_EQ(FBestilling.summerOverfoerteRegnskaber(12, 2025)->qhRegnskaber(), 0);

    // The dates come in ascending order and across kinds, with no district to narrow them. Asked
    // for one kind, the same year shrinks from three dates to the single one of that kind.
    EXPECT_EQ(FBestilling.listOverfoerselsDatoer(OverfoertTilTyper::ALLE_OVERFOERSLER, 2024),
        (generel::Longs{20250409, 20250523, 20250611}));
    EXPECT_EQ(FBestilling.listOverfoerselsDatoer(OverfoertTilTyper::FOI, 2024), (generel::Longs{20250523}));
    EXPECT_TRUE(FBestilling.listOverfoerselsDatoer(OverfoertTilTyper::FOI, 2025).isEmpty());
}

// A consultant marks Nordgård's 2025 accounts ready, dated today; a farmer is refused and an account that
// is not stored is refused, neither changing anything.
TEST_F(StandinOverfoerslerTest, ATransferredAccountIsMarkedByTheConsultantAlone)
{
    // The query counts the row only once it is marked ready, so one text serves before and after:
    // 0 while nothing is saved, 1 afterwards. It goes by system number 5004, while the list below
    // knows the same property as number 3002.
    const std::string klar = "SELECT count(*) FROM overfoert_regnskab WHERE system_nummer = 5004 AND dato_slut = "
                             "20251231 AND beretning_klar = 1";
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // The year before is listed because property 3002 is not among the 2025 transfers. Its 2024
    // state is borrowed and given the id of the 2025 account further down.
    const bestillingsmodul::OverfoertRegnskabStateArray liste
        = FBestilling.listOverfoerteRegnskaber(4, OverfoertTilTyper::ALLE_OVERFOERSLER, 0, 2024);
    bestillingsmodul::OverfoertRegnskabState nordgaard;
    for (const bestillingsmodul::OverfoertRegnskabState &o : liste) {
        // The state is copied before it is changed, since the list holds shared pointers and a
        // change through them would alter the listed state too.
        if (o->ejendomsNummer() == 3002)
            nordgaard = std::make_shared<bestillingsmodul::TOverfoertRegnskabState>(*o);
    }
    ASSERT_TRUE(nordgaard);
    // The new id is what points the borrowed state at the 2025 account; fields not set here still
    // carry the values from 2024.
    nordgaard->setId(QStringLiteral("5004-2025"));
    nordgaard->setBeretningKlar(true);
    nordgaard->setBeretningGenoverfoer(false);

    // The very same state is tried by the farmer first and by the consultant afterwards, so the
    // user is the only difference between the refusal and the save.
    LogOn(QStringLiteral("BONDE"), QStringLiteral("bonde"));
    EXPECT_EQ(Afvist([&] { FBestilling.gemOverfoertRegnskab(nordgaard); }), 1005001);
    EXPECT_EQ(Count(klar), 0);

    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const bestillingsmodul::OverfoertRegnskabState gemt = FBestilling.gemOverfoertRegnskab(nordgaard);
    EXPECT_TRUE(gemt->beretningKlar());
    // Today is 30 December 2026 throughout these tests, whatever day they are run. The date is
    // read from the answer, as the test never set it on the state it sent.
    EXPECT_EQ(gemt->beretningKlarDato(), 20261230);
    EXPECT_FALSE(gemt->beretningOverfoert()) << "the transfer is the run's to mark";
    EXPECT_EQ(Count(klar), 1);

    // Property 5004 is known and this user has just saved an account for it, so the refusal can
    // only concern the year 1999, which has no stored account.
    auto ukendt = std::make_shared<bestillingsmodul::TOverfoertRegnskabState>(*nordgaard);
    ukendt->setId(QStringLiteral("5004-1999"));
    EXPECT_EQ(Afvist([&] { FBestilling.gemOverfoertRegnskab(ukendt); }), 1522003);
}

// Østergård delivers this year's tax return, annual report and VAT return (none sent, their period not
// over: a warning each on the first call) and last year's annual report and VAT return (sent).
TEST_F(StandinOverfoerslerTest, TheDeliveredAccountsAreListedByTypeWithWarningsOnTheFirstCall)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // The counts fit together: 2 tax returns and 2 annual reports make the 4 of the combined type,
    // and the 2 VAT returns bring all accounts to 6.
    const struct
    {
        listTyper Type;
        int Antal;
    } tilfaelde[] = {
        {listTyper::SKAT_OG_AARSRAPPORT, 4},
        {listTyper::SKAT, 2},
        {listTyper::AARSRAPPORT, 2},
        {listTyper::MOMS, 2},
        {listTyper::ALLE_REGNSKABER, 6},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(int(t.Type));
        // A list of its own for each row, so that the check for no warnings speaks of that one
        // call. The last argument is false, and the unsent accounts are then listed without a
        // word.
        generel::InvalidStateStates advarsler;
        EXPECT_EQ(
            FBestilling.listRegnskaber(4, 10001, QString(), -1, t.Type, 1502, 1699, advarsler, false).size(), t.Antal);
        EXPECT_TRUE(advarsler.isEmpty());
    }
    generel::InvalidStateStates advarsler;
    // The same call as the last row above except for the true at the end, which marks it as the
    // first one and brings out the warnings, one for each of this year's three unsent accounts.
    FBestilling.listRegnskaber(4, 10001, QString(), -1, listTyper::ALLE_REGNSKABER, 1502, 1699, advarsler, true);
    // An assertion that stops the test, because the first warning is indexed further down and must
    // exist.
    ASSERT_EQ(advarsler.size(), 3);
    for (const generel::InvalidStateState &a : advarsler)
        EXPECT_EQ(a->errorCode(), 1522004);
    // In the text shown to the user the end of the period is written day first with dashes, unlike
    // the whole numbers used for dates elsewhere.
    EXPECT_TRUE(advarsler[0]->errorText().contains(QStringLiteral("31-12-2026")));

    const bestillingsmodul::RegnskabSummerState iaar
        = FBestilling.summerRegnskaber(4, QString(), 2026, listTyper::ALLE_REGNSKABER, 1502, 1699);
    EXPECT_EQ(iaar->kredsIalt(), 5);
    EXPECT_EQ(iaar->kredsOverfoerte(), 0);
    EXPECT_EQ(iaar->holdIalt(), 5);
    // Equal lower and upper bounds pick out project 1539 alone, so both bounds are included in the
    // range. The team given as second argument affects only the team's own count: the district
    // still has its 1 account while the team has 0.
    const bestillingsmodul::RegnskabSummerState sidste
        = FBestilling.summerRegnskaber(4, QStringLiteral("A7"), 2025, listTyper::MOMS, 1539, 1539);
    EXPECT_EQ(sidste->kredsIalt(), 1);
    EXPECT_EQ(sidste->kredsOverfoerte(), 1);
    EXPECT_EQ(sidste->kredsIkkeOverfoerte(), 0);
    EXPECT_EQ(sidste->holdIalt(), 0);
}

// The annual report accepted as given through the business portal: the first call warns and sends nothing,
// the confirmed one marks it delivered once; a tax return cannot be, and a farmer who only reads the
// property is refused.
TEST_F(StandinOverfoerslerTest, AnAnnualReportIsAcceptedThroughTheBusinessPortalOnce)
{
    // Counts the deliveries of this one account, and is read after each call: 0 after the warning,
    // 1 after the confirmation and still 1 after the repeated attempt.
    const std::string sendt = "SELECT count(*) FROM regnskab_overfoersel WHERE regnskab_id = '5001-1550'";
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const bestillingsmodul::RegnskabState aarsrapport = Regnskab("5001-1550");
    ASSERT_TRUE(aarsrapport);
    generel::InvalidStateStates advarsler;
    // Without confirmation the call does not throw. It returns normally with the account unsent
    // and leaves its question in the list of warnings, so a caller must look there before taking
    // the account as delivered.
    const bestillingsmodul::RegnskabState foerst = FBestilling.acceptRegnskabVirkdk(aarsrapport, false, advarsler);
    ASSERT_EQ(advarsler.size(), 1);
    EXPECT_EQ(advarsler[0]->errorCode(), 1522006);
    EXPECT_FALSE(foerst->afsend());
    EXPECT_EQ(Count(sendt), 0);

    // Emptied so that the check after the confirmed call says something about that call alone.
    advarsler.clear();
    const bestillingsmodul::RegnskabState accepteret = FBestilling.acceptRegnskabVirkdk(aarsrapport, true, advarsler);
    EXPECT_TRUE(advarsler.isEmpty());
    EXPECT_EQ(accepteret->afsendDato(), 20261230);
    EXPECT_EQ(accepteret->kodeAccept(), QLatin1Char('V'));
    EXPECT_EQ(Count(sendt), 1);
    // The confirmation answers the warning only; it does not allow a second delivery of an account
    // that already has one.
    EXPECT_EQ(Afvist([&] { FBestilling.acceptRegnskabVirkdk(aarsrapport, true, advarsler); }), 1522001);
    EXPECT_EQ(Count(sendt), 1);

    EXPECT_EQ(Afvist([&] { FBestilling.acceptRegnskabVirkdk(Regnskab("5001-1530"), true, advarsler); }), 1522005);
    // Fetched while the consultant is still logged on, so that the refusal below comes from the
    // acceptance itself and not from the listing.
    const bestillingsmodul::RegnskabState vestergaard = Regnskab("5002-1530");
    ASSERT_TRUE(vestergaard);
    LogOn(QStringLiteral("BONDE"), QStringLiteral("bonde"));
    // This account is a tax return too, which gave the consultant 1522005 above. The farmer gets
    // 1005001 instead, so the right to the property is tested before the kind of account.
    EXPECT_EQ(Afvist([&] { FBestilling.acceptRegnskabVirkdk(vestergaard, true, advarsler); }), 1005001);
    EXPECT_EQ(Count("SELECT count(*) FROM regnskab_overfoersel WHERE regnskab_id = '5002-1530'"), 0);
}

// Foderstoffen's invoice to Østergård is stored once with its lines, also when it is sent again; to a
// property without the consent, from the suspended machine station, or by a consultant, nothing is stored.
TEST_F(StandinOverfoerslerTest, AnInvoiceThroughTheWebServiceIsStoredOnce)
{
    const std::string fakturaer = "SELECT count(*) FROM webservice_faktura";
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // The invoice is the same as the one accepted just below, so the refusal is due to the user
    // alone.
    EXPECT_EQ(Afvist([&] { FStub.webserviceModtagFakturaQiro(Faktura("1502-1", 5001, 2)); }), 1005001);

    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    FStub.webserviceModtagFakturaQiro(Faktura("1502-1", 5001, 2));
    // Sent again as a new object with equal contents. The invoice must stay at 1 and its lines at
    // 2, not 4.
    FStub.webserviceModtagFakturaQiro(Faktura("1502-1", 5001, 2));
    EXPECT_EQ(Count(fakturaer), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM webservice_faktura_linie"), 2);
    // Amounts are stored in whole øre: two lines of 1250.5 make 2501.00 kroner, or 250100 øre.
    // Lines stored again by the second sending would have doubled it.
    EXPECT_EQ(Count("SELECT sum(beloeb_oere) FROM webservice_faktura_linie"), 250100);
    // The document is the eight characters of "%PDF-1.4", so its length shows that it was stored
    // whole.
    EXPECT_EQ(Count("SELECT length(dokument) FROM webservice_faktura"), 8);

    EXPECT_EQ(Afvist([&] { FStub.webserviceModtagFakturaQiro(Faktura("1502-1", 5003, 1)); }), 1511008);
    // Property 5002 does have a consent with company 1502-2, so the code here is the one for a
    // suspended company and differs from that of a missing consent on the line before.
    EXPECT_EQ(Afvist([&] { FStub.webserviceModtagFakturaQiro(Faktura("1502-2", 5002, 1)); }), 1511007);
    EXPECT_EQ(Count(fakturaer), 1);

    // The payment refers to the invoice by sender, property and invoice number, and is found in
    // the invoice table under a kind of its own. The plain counts of invoices are therefore made
    // before this point.
    auto betaling = std::make_shared<dataoverforsel::TWSModtagBetalingState>();
    betaling->setVirktilladelseId(QStringLiteral("1502-1"));
    betaling->setEjdsysnr(5001);
    betaling->setFakturanr(QStringLiteral("F-70112"));
    FStub.webserviceModtagBetalingQiro(betaling);
    EXPECT_EQ(Count(fakturaer + " WHERE art = 'B'"), 1);

    auto besked = std::make_shared<dataoverforsel::TWebServiceBeskedState>();
    besked->setId(QStringLiteral("LAAN-2026-17"));
    besked->setVirkid(QStringLiteral("1550-1"));
    besked->setBesked(QByteArrayLiteral("<laan isin=\"DK0009512345\"/>"));
    FStub.webserviceModtagLaan(besked);
    // Here the message carries an id of its own, and the second sending with that id adds nothing.
    FStub.webserviceModtagLaan(besked);
    EXPECT_EQ(Count("SELECT count(*) FROM webservice_besked WHERE art = 'LAAN'"), 1);
    // The empty message gets a new id as well, so that it is refused for its content and cannot
    // pass as a repetition of the one already received.
    besked->setBesked(QByteArray());
    besked->setId(QStringLiteral("LAAN-2026-18"));
    EXPECT_EQ(Afvist([&] { FStub.webserviceModtagLaan(besked); }), 1511009);
}

// A consent sent by a company names the property by its SE number; a message that cannot be read stores
// nothing.
TEST_F(StandinOverfoerslerTest, AConsentThroughTheWebServiceIsGivenToThePropertyOfItsNumber)
{
    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    auto besked = std::make_shared<dataoverforsel::TWebServiceBeskedState>();
    besked->setVirkid(QStringLiteral("1502-3"));
    // Two fields parted by a semicolon: the SE number that finds property 5003, and the customer
    // number 5544 that ends up in the consent's terms. The id in the answer joins the property's
    // system number and the company's id.
    besked->setBesked(QByteArrayLiteral("34567890;5544"));
    const dataoverforsel::WebServiceBeskedState svar = FStub.webserviceModtagSamtykke(besked);
    EXPECT_EQ(svar->besked(), QByteArrayLiteral("OK"));
    EXPECT_EQ(svar->id(), QStringLiteral("5003-1502-3"));
    EXPECT_EQ(Count("SELECT kunde_lev_nr FROM samtykke_vilkaar WHERE system_nummer = 5003 AND proj_nr = 1502 AND "
                    "virk_nr = 3"),
        5544);
    // One field too few, a number that is not a number, and one field too many: the message must
    // have exactly two readable fields.
    for (const char *ulaeselig : {"34567890", "x;1", "34567890;5544;1"}) {
        SCOPED_TRACE(ulaeselig);
        besked->setBesked(QByteArray(ulaeselig));
        EXPECT_EQ(Afvist([&] { FStub.webserviceModtagSamtykke(besked); }), 1511009);
    }
    // This one can be read but belongs to no property, which gives the code also used for a
    // missing consent instead of the one for an unreadable message.
    besked->setBesked(QByteArrayLiteral("99999999;1"));
    EXPECT_EQ(Afvist([&] { FStub.webserviceModtagSamtykke(besked); }), 1511008);
    EXPECT_EQ(Count("SELECT count(*) FROM samtykke WHERE proj_nr = 1502 AND virk_nr = 3"), 1);
}

// Sends a supplier's user, password and company number together with a customer's CVR number
// through one of two entry points. Only the one that includes consents cares whether the customer
// has given any: the second and third rows differ in nothing else, and go from 1511008 to
// accepted.
TEST_F(StandinOverfoerslerTest, ASuppliersCredentialsAreValidatedWithTheConsentWhenAsked)
{
    // A wrong password, a number belonging to another company and a suspended company all answer
    // 1516007, so the caller cannot tell from the code which of them it was.
    const struct
    {
        const char *Hvad;
        const char *Bruger;
        const char *Kode;
        int VirkNr;
        int KundeCvr;
        bool MedSamtykke;
        // The member shares its name with the helper function without hiding it, as it is reached
        // only through t.
        int Afvist;
        int SysNr;
    } tilfaelde[] = {
        {"consent given", "FODEROEST", "foder2026", 1, 12345678, true, 0, 5001},
        {"no consent", "FODEROEST", "foder2026", 1, 23456789, true, 1511008, 0},
        {"no consent asked", "FODEROEST", "foder2026", 1, 23456789, false, 0, 5002},
        {"wrong password", "FODEROEST", "forkert", 1, 12345678, false, 1516007, 0},
        {"another company's number", "FODEROEST", "foder2026", 3, 12345678, false, 1516007, 0},
        {"suspended", "MASKVEST", "maskine26", 2, 23456789, false, 1516007, 0},
    };
    // The session belongs to the administrator for every row; the supplier's own credentials
    // travel in the state and are not used to log on.
    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Hvad);
        auto login = std::make_shared<dataoverforsel::TWSSupplierCredentialsState>();
        login->setBrugerid(QString::fromLatin1(t.Bruger));
        login->setKodeord(QString::fromLatin1(t.Kode));
        login->setProjnr(1502);
        login->setVirknr(t.VirkNr);
        login->setKundecvr(t.KundeCvr);
        // Declared outside the lambda because the helper hands back only the error code. It stays
        // null when the call is refused, so it is read only in the accepted rows.
        dataoverforsel::WSValidatedSupplierCredentialsState svar;
        EXPECT_EQ(Afvist([&] {
            svar = t.MedSamtykke ? FStub.webserviceValidateSupplierCredentialsAndConsents(login, 1)
                                 : FStub.webserviceValidateSupplierCredentials(login, 1);
        }),
            t.Afvist);
        if (t.Afvist == 0) {
            ASSERT_TRUE(svar);
            EXPECT_EQ(svar->virktilladelseId(), QStringLiteral("1502-1"));
            EXPECT_EQ(svar->ejdsysnr(), t.SysNr);
        }
    }
}

// What a company may fetch of a property that has given it consent: its master data and the date of its
// newest posting; a delegated user's applications follow the property's access.
TEST_F(StandinOverfoerslerTest, APropertysDataReachTheCompaniesItHasGivenConsent)
{
    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    auto soeg = std::make_shared<dataoverforsel::TWSStamdataSoegeState>();
    soeg->setVirktilladelseId(QStringLiteral("1502-1"));
    soeg->setEjdsysnr(5001);
    const dataoverforsel::WSStamdataState stamdata = FStub.webserviceHentStamdataQiro(soeg);
    EXPECT_EQ(stamdata->cvrnr(), 12345678);
    EXPECT_EQ(stamdata->companyName(), QStringLiteral("Jens Hansen"));
    EXPECT_EQ(stamdata->address(), QStringLiteral("Østergårdsvej 12"));
    EXPECT_EQ(stamdata->city(), QStringLiteral("Vester Skerninge"));
    // The search state is reused with only the property changed, which ties the refusal to the
    // missing consent of 5003.
    soeg->setEjdsysnr(5003);
    EXPECT_EQ(Afvist([&] { FStub.webserviceHentStamdataQiro(soeg); }), 1511008);

    auto periode = std::make_shared<dataoverforsel::TWSPeriodeLaasSoegeState>();
    periode->setVirktilladelseId(QStringLiteral("1502-1"));
    periode->setEjdsysnr(5001);
    // The expected date is looked up in the postings instead of being written here, so the check
    // still holds when postings are added to the test data.
    EXPECT_EQ(FStub.webserviceHentNyestePosteringsTilstandQiro(periode).toLongLong(),
        Count("SELECT max(posterings_dato) FROM eksternpostering WHERE system_nummer = 5001"));

    // An empty list of applications means that the user has no access by that CVR number. The user
    // id is written in both capitals and small letters, and both must be recognised.
    const struct
    {
        const char *Bruger;
        int Cvr;
        QStringList Programmer;
    } tilfaelde[] = {
        {"BONDE", 12345678,
            {QStringLiteral("Fakturering"), QStringLiteral("Bogholderi"), QStringLiteral("Regnskab"),
                QStringLiteral("Økonomi")}},
        {"bonde", 23456789, {QStringLiteral("Bogholderi"), QStringLiteral("Regnskab")}},
        {"BONDE", 34567890, {}},
        {"UKENDT", 12345678, {}},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(std::string(t.Bruger) + " " + std::to_string(t.Cvr));
        auto delegering = std::make_shared<dataoverforsel::TWSValidateUserDelegationState>();
        delegering->setDliUserId(QString::fromLatin1(t.Bruger));
        delegering->setDelegatedCvrNr(t.Cvr);
        // One expectation drives both calls: the user counts as delegated exactly when the list of
        // applications is not empty. An unknown user gives false and an empty list, not an error.
        EXPECT_EQ(FStub.webserviceValidateUserDelegatedToPelvarSalg(delegering), !t.Programmer.isEmpty());
        EXPECT_EQ(FStub.listOfApplicationForDelagatedUserAndCVR(QString::fromLatin1(t.Bruger), t.Cvr), t.Programmer);
    }
}

// Looks up a document by its scanning id through three entry points. A document that is not in the
// source asked, or belongs to another CVR number, is answered as "Ukendt" and not refused: 880103
// is "Arkiveret" through the general lookup and the e-archive, but unknown among the e-invoices.
TEST_F(StandinOverfoerslerTest, AScannedDocumentIsTrackedInItsOwnSource)
{
    using TOpslag = dataoverforsel::WebServicePakkettracerState (dataoverforsel::TDataoverforselFacadeStub::*)(
        const dataoverforsel::WebServicePakkettracerState &);
    const struct
    {
        const char *Hvad;
        // A pointer to the method to call, so that one loop can try all three; they must share the
        // same signature.
        TOpslag Opslag;
        int ScanningId;
        // With 0 the owner is not compared; any other number must match the document's, as the
        // first and last rows show for 880101.
        int Cvr;
        const char *Status;
    } tilfaelde[] = {
        {"scanned", &dataoverforsel::TDataoverforselFacadeStub::listDocumentStatus, 880101, 12345678,
            "Scannet, afventer bogføring"},
        {"any source", &dataoverforsel::TDataoverforselFacadeStub::listDocumentStatus, 880103, 0, "Arkiveret"},
        {"e-invoice", &dataoverforsel::TDataoverforselFacadeStub::listDocumentStatusInEFaktura, 880102, 0, "Modtaget"},
        {"not an e-invoice", &dataoverforsel::TDataoverforselFacadeStub::listDocumentStatusInEFaktura, 880103, 0,
            "Ukendt"},
        {"e-archive", &dataoverforsel::TDataoverforselFacadeStub::listDocumentStatusInEArkiv, 880103, 12345678,
            "Arkiveret"},
        {"another CVR number", &dataoverforsel::TDataoverforselFacadeStub::listDocumentStatus, 880101, 23456789,
            "Ukendt"},
    };
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Hvad);
        auto dokument = std::make_shared<dataoverforsel::TWebServicePakkettracerState>();
        dokument->setScanningId(t.ScanningId);
        dokument->setCvrnr(t.Cvr);
        // The parentheses around the member access are required, since a call binds tighter than
        // the pointer-to-member operator.
        const dataoverforsel::WebServicePakkettracerState svar = (FStub.*t.Opslag)(dokument);
        // The id asked for comes back even when the status is unknown.
        EXPECT_EQ(svar->scanningId(), t.ScanningId);
        EXPECT_EQ(svar->status(), QString::fromUtf8(t.Status));
    }
    // Of the three only the national registration's 1510-0 is an old transfer. An id that names no
    // company answers false as well, with no error.
    EXPECT_FALSE(FStub.isOldDataoverfoersel(QStringLiteral("1502-1")));
    EXPECT_TRUE(FStub.isOldDataoverfoersel(QStringLiteral("1510-0")));
    EXPECT_FALSE(FStub.isOldDataoverfoersel(QStringLiteral("9999-9")));
}

} // namespace StandinOverfoerslerTest
} // namespace StandinTest
