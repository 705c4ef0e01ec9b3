// The data-transfer facade against the stand-in: a delivered invoice in the cash book and its print
// data; a property's goods-text rule; a tax return delivered once; a spouse consent; the companies as each kind of user
// reads them, the web-service password answered to the system and national administrators alone, the web-service log-on
// answering its company without the password, and the national right on changing a company, whose
// refusal stores nothing.

#include <sqlite3.h>

#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_c.h"
#include "interfaces/dataoverforsel/co/UdskDataoverfoerselFakturaStateCO.h"
#include "interfaces/dataoverforsel/co/UdskDataoverfoerselFakturalinieStateCO.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_c.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/VirksomhedsTilladelseStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "server/StandinFacadeFixture.h"

namespace StandinTest {
namespace StandinDataoverforselTest {

// The error code of the refusal Call raises, by the stub or by the client objects; 0 when it goes through.
template<class F>
int Afvist(F &&Call)
{
    try {
        Call();
    } catch (const EInvalidStateException &e) {
        return e.errorCode();
    } catch (const EKOVSaveException &) {
        // The bare throw raises again the exception this handler is holding, which works because
        // the lambda runs before the handler ends; Fejlkode meets the save exception that way and
        // answers its code. An exception of a type that neither handler names passes through
        // Afvist and fails the test.
        return Fejlkode([&] { throw; });
    }
    return 0;
}

// Gives the tests two ways in to the same stored data: Facade() works on client objects, FStub on
// plain states held by shared pointers. A rule saved through one can be looked up through the
// other. Client objects come back as raw pointers and are passed through Held, while the states
// free themselves.
class StandinDataoverforselTest : public FacadeStandinTest
{
protected:
    // Asked of FSystem at every use instead of being kept, so a test that logs on as several users
    // in turn holds no facade pointer from an earlier log-on.
    TDataoverforselFacadeCO *Facade() { return FSystem->DataoverforselFacade(); }

    // The companies of the list by id, with the password each was answered with.
    QMap<QString, QString> Adgangskoder(TKOVObjectList *Liste)
    {
        QMap<QString, QString> koder;
        for (int i = 0; i < Liste->Count(); ++i) {
            // The cast is unchecked, so the list has to hold company objects and nothing else.
            auto *v = static_cast<TVirksomhedsTilladelseStateCO *>(Liste->Items(i));
            // A QMap holds one value per key: an id listed twice would collapse into one entry
            // with the last password. The keys come out sorted, so the map says nothing about the
            // order or the length of the list.
            koder.insert(v->ObjectID(), v->password());
        }
        return koder;
    }

    dataoverforsel::TDataoverforselFacadeStub FStub;
};

// Logs on as five users in turn and reads the same company through the full list, the three
// partial lists and the lookup by number, so a password let out by one of those paths shows up
// under the user's name in the trace.
TEST_F(StandinDataoverforselTest, ThePasswordReachesTheSystemAndNationalAdministratorsAlone)
{
    const struct
    {
        const char *Bruger;
        const char *Kode;
        bool SerAdgangskode;
    } tilfaelde[] = {
        {"ADMIN", "admin", true},
        {"LANDSADM", "landsadm", true},
        {"DEMO", "demo", false},
        {"KREDSADMIN", "kredsadm", false},
        {"BONDE", "bonde", false},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Bruger);
        LogOn(QString::fromLatin1(t.Bruger), QString::fromLatin1(t.Kode));
        const QMap<QString, QString> alle = Adgangskoder(Held(Facade()->listVirksomheder()));
        // This has to come before the comparison: QMap::value answers an empty string for a
        // missing key, which equals what the last three users are expected to see, so a company
        // absent from the list would otherwise pass as a hidden password.
        ASSERT_TRUE(alle.contains(QStringLiteral("1502-1")));
        EXPECT_EQ(alle.value(QStringLiteral("1502-1")), t.SerAdgangskode ? QStringLiteral("foder2026") : QString());
        for (TKOVObjectList *liste : {Held(Facade()->listVirksomhederAfgiver()),
                 Held(Facade()->listVirksomhederModtager()), Held(Facade()->listAktiveVirksomheder())}) {
            // Here the check runs one way. For the two administrators nothing is asked of the
            // partial lists, and an empty list passes for the others; which companies the lists
            // hold is the matter of the next test.
            if (!t.SerAdgangskode) {
                for (const QString &kode : Adgangskoder(liste))
                    EXPECT_TRUE(kode.isEmpty());
            }
        }
        // The two numbers are the halves of the id used above: 1502 and 1 name the company listed
        // as 1502-1.
        TVirksomhedsTilladelseStateCO *foder = Held(Facade()->findVirksomhedSamtykke(1502, 1));
        ASSERT_TRUE(foder);
        EXPECT_EQ(foder->virksomhedsnavn(), QStringLiteral("Foderstoffen Øst A/S"));
        // Both sides are booleans, so one line serves both outcomes: for DEMO the flag is false
        // and the password must be empty, for ADMIN it is true and the password must be there.
        EXPECT_EQ(foder->password().isEmpty(), !t.SerAdgangskode);
    }
}

TEST_F(StandinDataoverforselTest, TheListsSplitDeliverersReceiversAndTheSuspended)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // Adgangskoder is used here for its keys alone; the passwords are dropped and the ids are left
    // as a string list.
    const QStringList afgivere = Adgangskoder(Held(Facade()->listVirksomhederAfgiver())).keys();
    const QStringList modtagere = Adgangskoder(Held(Facade()->listVirksomhederModtager())).keys();
    const QStringList aktive = Adgangskoder(Held(Facade()->listAktiveVirksomheder())).keys();
    EXPECT_TRUE(modtagere.contains(QStringLiteral("1502-2"))) << "the system receives the deliverers' data";
    EXPECT_FALSE(aktive.contains(QStringLiteral("1502-2"))) << "Maskinstationen Vest is suspended";
    EXPECT_TRUE(afgivere.contains(QStringLiteral("1530-1"))) << "the system gives its data to the receivers";
    EXPECT_FALSE(modtagere.contains(QStringLiteral("1530-1")));
    // The two lists are not opposites: a company may both deliver and receive, and this one has to
    // be in both.
    EXPECT_TRUE(afgivere.contains(QStringLiteral("1550-1")) && modtagere.contains(QStringLiteral("1550-1")));
    EXPECT_TRUE(Held(Facade()->findVirksomhedTilladelse(QStringLiteral("1510-0"))));
    // An unknown id answers null instead of raising, so the result of this lookup must be tested
    // before use. Held is given that null as well and has to hand it back.
    EXPECT_FALSE(Held(Facade()->findVirksomhedTilladelse(QStringLiteral("9999-1"))));
}

TEST_F(StandinDataoverforselTest, TheWebServiceLogOnAnswersItsCompanyWithoutThePassword)
{
    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    const dataoverforsel::VirksomhedstilladelseState foder
        = FStub.webserviceLogin(QStringLiteral("FODEROEST"), QStringLiteral("foder2026"));
    // Stops the test on a null answer, since the next lines read through the pointer.
    ASSERT_TRUE(foder);
    EXPECT_EQ(foder->id(), QStringLiteral("1502-1"));
    EXPECT_TRUE(foder->password().isEmpty());
    const struct
    {
        const char *Navn;
        const char *Adgangskode;
    } afvist[] = {{"FODEROEST", "forkert"}, {"MASKVEST", "maskine26"}, {"SKAT", ""}, {"UKENDT", "foder2026"}};
    // The cases fail for different reasons, a wrong password and an unknown name among them, yet
    // all must give the same code. A caller therefore can't tell from the answer whether the name
    // exists.
    for (const auto &t : afvist) {
        SCOPED_TRACE(t.Navn);
        EXPECT_EQ(
            Afvist([&] { FStub.webserviceLogin(QString::fromLatin1(t.Navn), QString::fromLatin1(t.Adgangskode)); }),
            1516007);
    }
    // The name and password are the pair that succeeded above, so the only change is who is logged
    // on. The code differs from the one for a failed log-on, which shows that the caller's own
    // right is what is refused.
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    EXPECT_EQ(
        Afvist([&] { FStub.webserviceLogin(QStringLiteral("FODEROEST"), QStringLiteral("foder2026")); }), 1005001);
}

TEST_F(StandinDataoverforselTest, ACompanyIsChangedNationallyAndUnderItsKey)
{
    // The name is bound as ?1 through Count's second argument, so the same query serves before and
    // after the change.
    const std::string navn = "SELECT count(*) FROM dataoverforsel_virksomhed WHERE navn = ?1";
    LogOn(QStringLiteral("BONDE"), QStringLiteral("bonde"));
    TVirksomhedsTilladelseStateCO *foder = Held(Facade()->findVirksomhedSamtykke(1502, 1));
    ASSERT_TRUE(foder);
    // This alters the client's object and nothing stored; only the save below could carry the new
    // name to the table, which is why the count afterwards is the real proof of the refusal.
    foder->Setvirksomhedsnavn(QStringLiteral("Foderstoffen Nord A/S"));
    EXPECT_EQ(Afvist([&] { Facade()->gemVirksomhedstilladelse(foder, true); }), 1005001);
    EXPECT_EQ(Count(navn, QStringLiteral("Foderstoffen Nord A/S")), 0);

    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    // Built from nothing and not read first, so it carries the key, the name and the user name but
    // no id and no password. That makes it the case of a client sending a company as new although
    // 1502 and 1 are already taken.
    auto ny = std::make_shared<dataoverforsel::TVirksomhedstilladelseState>();
    ny->setProjNr(1502);
    ny->setVirknr(1);
    ny->setVirksomhedsnavn(QStringLiteral("Foderstoffen Nord A/S"));
    ny->setBrugernavn(QStringLiteral("FODEROEST"));
    FStub.gemVirksomhedstilladelse(ny, true);
    // Counted by key and not by name, because a second row under the same key would be missed by a
    // query for the new name alone.
    EXPECT_EQ(Count("SELECT count(*) FROM dataoverforsel_virksomhed WHERE proj_nr = 1502 AND virk_nr = 1"), 1)
        << "a new company under a key already held is a change";
    EXPECT_EQ(Count(navn, QStringLiteral("Foderstoffen Nord A/S")), 1);
    // The state sent above had no password set. Reading the column directly shows that the save
    // left the old value in place instead of overwriting it with the blank one.
    EXPECT_EQ(Count("SELECT count(*) FROM dataoverforsel_virksomhed WHERE id = '1502-1' AND password = 'foder2026'"), 1)
        << "an empty password keeps the stored one";
}

// Foderstoffen's invoice to Østergård: its three lines each gave one "DA" posting on the line's account,
// and its total is negated on the clearing account, so the voucher sums to 0; the print data found by a
// posting's keys is the delivery's own.
TEST_F(StandinDataoverforselTest, ADeliveredInvoicePostsItsLinesAndPrintsFromTheCashBook)
{
    // Two kinds of placeholder work together: %1 is replaced in the text by the sql lambda, since
    // a column or an aggregate can't be bound, while ?1 stays for Count to bind the delivery's id.
    const std::string da = "SELECT %1 FROM eksternpostering WHERE system_nummer = 5001 AND idfelt1 = 'DA' AND "
                           "idfelt2 = 1 AND idfelt_beskrivelse = ?1";
    // The condition is the last part of the query, so callers can narrow the result by appending
    // to it, as in sql("count(*)") + " AND konto = 631000".
    const auto sql
        = [&](const char *Hvad) { return QString::fromStdString(da).arg(QLatin1String(Hvad)).toStdString(); };
    // Count is used here to fetch a single number, not to count rows. The delivery date is read
    // from the table because it is a part of the id built below, which is made of company, date
    // and delivery number.
    const QString leverance = QString::fromStdString(std::to_string(
        Count("SELECT dato FROM leverance WHERE virk_id = '1502-1' AND system_nummer = 5001 AND nummer = 1")));
    const QString id = QStringLiteral("1502-1-%1-1").arg(leverance);
    // Four postings are the three invoice lines plus the one on the clearing account.
    EXPECT_EQ(Count(sql("count(*)"), id), 4);
    // The clearing posting is 2000000, so the three line postings must come to -2000000 together
    // for the sum to be 0. Amounts are in øre, which makes the invoice 20000 kroner.
    EXPECT_EQ(Count(sql("sum(belob_oere)"), id), 0);
    EXPECT_EQ(Count(sql("count(DISTINCT bilag)"), id), 1);
    EXPECT_EQ(Count(sql("belob_oere") + " AND konto = 631000", id), 2000000);
    // A count of exactly 1 on each account rules out a line posted twice as well as one left out,
    // which the zero sum alone would not tell apart from other mistakes that cancel out.
    for (int konto : {201000, 201005, 211000}) {
        SCOPED_TRACE(konto);
        EXPECT_EQ(Count(sql("count(*)") + " AND konto = " + std::to_string(konto) + " AND belob_oere < 0", id), 1);
    }
    EXPECT_EQ(Count(kKasseDagsumAfvigelser), 0);

    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    TKOVObjectList *linier = nullptr;
    TUdskDataoverfoerselFakturaStateCO *faktura = nullptr;
    // The call answers through two reference parameters, so the pointers start as null and are
    // passed to Held afterwards, one by one, instead of around the call.
    Facade()->hentUdskDataFaktura(id, linier, faktura);
    Held(linier);
    Held(faktura);
    ASSERT_TRUE(faktura);
    ASSERT_EQ(linier->Count(), 3);
    qint64 sum = 0;
    for (int i = 0; i < linier->Count(); ++i)
        sum += static_cast<TUdskDataoverfoerselFakturalinieStateCO *>(linier->Items(i))->beloeb();
    // The print data shows the lines with the sign the customer reads: 2000000 in all, where the
    // cash book's three postings make up -2000000.
    EXPECT_EQ(sum, 2000000);
    EXPECT_EQ(faktura->virksomhedsnavn(), QStringLiteral("Foderstoffen Øst A/S"));
    EXPECT_EQ(faktura->systemnr(), 5001);

    // Date and voucher number are taken from the clearing posting, which is one row. The voucher
    // would be the same from any of the four, as they were shown above to share it.
    const int dato = int(Count(sql("posterings_dato") + " AND konto = 631000", id));
    const int bilag = int(Count(sql("bilag") + " AND konto = 631000", id));
    TKOVDate posteringsDato;
    posteringsDato.SetAsInteger(dato);
    TKOVObjectList *kasseLinier = nullptr;
    TUdskDataoverfoerselFakturaStateCO *kasseFaktura = nullptr;
    Facade()->hentUdskDataFakturaFraKassereg(
        5001, QStringLiteral("DA"), &posteringsDato, bilag, 1, kasseLinier, kasseFaktura);
    Held(kasseLinier);
    Held(kasseFaktura);
    ASSERT_TRUE(kasseFaktura);
    // Compared with the data fetched by the delivery's id, so both ways in must lead to the same
    // invoice.
    EXPECT_EQ(kasseFaktura->fakturanr(), faktura->fakturanr());
    EXPECT_EQ(kasseFaktura->kundenr(), faktura->kundenr());
    EXPECT_EQ(kasseLinier->Count(), 3);
    // One voucher number further on there is no such delivered invoice under these keys. The
    // answer is then a refusal with its own code and not an empty list.
    EXPECT_EQ(Afvist([&] {
        Facade()->hentUdskDataFakturaFraKassereg(
            5001, QStringLiteral("DA"), &posteringsDato, bilag + 1, 1, kasseLinier, kasseFaktura);
    }),
        1516008);
}

// A rule saved for one of the invoice's goods texts reads back by its key; saved again as new it changes
// the stored one; a farmer who only reads the property is refused and nothing is stored.
TEST_F(StandinDataoverforselTest, AGoodsTextRuleReadsBackByItsKey)
{
    // Makes a new state at each call, without an id, so two calls with different accounts give two
    // rules that share their whole key: company, text, text type, buy or sell code and property.
    const auto regel = [](int Grund, int Spec) {
        auto r = std::make_shared<dataoverforsel::TVaretekstIndividuelState>();
        r->setVirkId(QStringLiteral("1502-1"));
        r->setVareTekst(QStringLiteral("Mineralblanding svin"));
        r->setTekstType(QStringLiteral("V"));
        r->setKontoGrund(Grund);
        r->setKontoSpec(Spec);
        r->setKoebSalgKode(dataoverforsel::KSKode::KOEB);
        r->setSystemNummer(5001);
        return r;
    };
    const std::string gemte = "SELECT count(*) FROM varetekst_individuel WHERE vare_tekst = 'Mineralblanding svin'";
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    generel::InvalidStateStates fejl, advarsler;
    const dataoverforsel::VaretekstIndividuelState gemt
        = FStub.saveVaretekstIndividuelMedMoms(regel(2010, 5), 12345678, fejl, advarsler);
    // Objections to the content of a rule come back in this list and not as an exception, so it
    // must be looked at before the returned state is used.
    ASSERT_TRUE(fejl.isEmpty());
    ASSERT_TRUE(gemt);
    EXPECT_FALSE(gemt->id().isEmpty());

    TMultiError *findFejl = nullptr;
    EXPECT_EQ(Facade()->findVaretekstIndividuel(5001, QStringLiteral("Mineralblanding svin"),
                  dataoverforsel::KSKode::KOEB, QStringLiteral("V"), QStringLiteral("1502-1"), findFejl),
        gemt->id());
    // The test owns the error object the find hands back and deletes it after the call; where
    // there was no error, deleting null does nothing.
    delete findFejl;
    // The same key apart from the buy or sell code: a rule for purchases must not answer for
    // sales, and no match is an empty id.
    EXPECT_TRUE(Facade()
                    ->findVaretekstIndividuel(5001, QStringLiteral("Mineralblanding svin"),
                        dataoverforsel::KSKode::SALG, QStringLiteral("V"), QStringLiteral("1502-1"), findFejl)
                    .isEmpty());
    delete findFejl;

    // Without an id, but with the key of the stored rule. The account part goes from 5 to 0, so
    // the same id, a single row and the 0 together show a change in place.
    const dataoverforsel::VaretekstIndividuelState igen
        = FStub.saveVaretekstIndividuelMedMoms(regel(2010, 0), 12345678, fejl, advarsler);
    EXPECT_EQ(igen->id(), gemt->id());
    EXPECT_EQ(Count(gemte), 1);
    EXPECT_EQ(Count(gemte + " AND konto_grund = 2010 AND konto_spec = 0"), 1);

    // Emptied first so that the one objection expected below can come from this save alone.
    fejl.clear();
    FStub.saveVaretekstIndividuelMedMoms(regel(123, 77), 12345678, fejl, advarsler);
    ASSERT_EQ(fejl.size(), 1);
    EXPECT_EQ(fejl[0]->errorCode(), 1516010);
    // The refused rule had the same key as the stored one, so the old account has to be looked for
    // to see that it was not overwritten.
    EXPECT_EQ(Count(gemte + " AND konto_grund = 2010 AND konto_spec = 0"), 1);

    LogOn(QStringLiteral("BONDE"), QStringLiteral("bonde"));
    auto vestergaard = regel(2010, 5);
    vestergaard->setSystemNummer(5002);
    // A missing right is raised as an exception, unlike the objection above, hence Afvist here and
    // a look in the list there.
    EXPECT_EQ(Afvist([&] { FStub.saveVaretekstIndividuelMedMoms(vestergaard, 0, fejl, advarsler); }), 1005001);
    EXPECT_EQ(Count(gemte + " AND system_nummer = 5002"), 0);
}

// Østergård's tax return delivered as confirmed is marked sent today with one transfer and SKAT's receipt;
// delivered again (a retry after a lost answer) it is refused and nothing more is sent.
TEST_F(StandinDataoverforselTest, ADeliveredTaxReturnIsSentOnce)
{
    bestillingsmodul::TBestillingsModulFacadeStub stub;
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    generel::InvalidStateStates advarsler;
    const bestillingsmodul::RegnskabStateArray regnskaber = stub.listRegnskaber(
        4, 10001, QString(), -1, bestillingsmodul::listTyper::ALLE_REGNSKABER, 1530, 1530, advarsler, true);
    // The next line takes the first element, so the filter must leave exactly one return.
    ASSERT_EQ(regnskaber.size(), 1);
    const bestillingsmodul::RegnskabState skat = regnskaber[0];
    EXPECT_FALSE(skat->afsend());
    EXPECT_TRUE(stub.listSkatSvar(5001).isEmpty());

    const std::string sendt = "SELECT count(*) FROM regnskab_overfoersel WHERE regnskab_id = '5001-1530'";
    // The second argument is the confirmation. This step has to come before the confirmed one:
    // once a transfer is stored, a count of 0 could no longer show that the unconfirmed save sent
    // nothing.
    const bestillingsmodul::RegnskabState ubekraeftet = stub.saveRegnskab(skat, false, QString(), advarsler);
    EXPECT_FALSE(ubekraeftet->afsend());
    EXPECT_EQ(Count(sendt), 0) << "an unconfirmed delivery sends nothing";

    const bestillingsmodul::RegnskabState svar = stub.saveRegnskab(skat, true, QString(), advarsler);
    EXPECT_TRUE(svar->afsend());
    EXPECT_EQ(svar->afsendDato(), 20261230);
    EXPECT_EQ(Count(sendt), 1);
    EXPECT_TRUE(stub.listSkatSvar(5001).contains(QStringLiteral("30-12-2026")));

    // Sends the state read before the delivery, not the answer in svar, as a client would that
    // never received it. The refusal must therefore rest on what is stored.
    EXPECT_EQ(Afvist([&] { stub.saveRegnskab(skat, true, QString(), advarsler); }), 1522001);
    EXPECT_EQ(Count(sendt), 1);

    LogOn(QStringLiteral("BONDE"), QStringLiteral("bonde"));
    // Copied before it is changed, because the state is shared through its pointer and setting the
    // number on it would also turn skat into the other property's return.
    auto vestergaard = std::make_shared<bestillingsmodul::TRegnskabState>(*skat);
    vestergaard->setSystemNummer(5002);
    EXPECT_EQ(Afvist([&] { stub.saveRegnskab(vestergaard, true, QString(), advarsler); }), 1005001);
}

// A consent for Østergård and its spouse's Vestergård: the farmer, who only reads Vestergård, is refused
// and neither property gets it; the consultant gives it to both.
TEST_F(StandinDataoverforselTest, ASpouseConsentNeedsTheRightOnBothProperties)
{
    // The consent names one property, 5001. The spouse's property, 5002, isn't mentioned in it and
    // has to be found on the server's side.
    auto tilladelse = std::make_shared<dataoverforsel::TTilladelseState>();
    tilladelse->setSysNr(5001);
    tilladelse->setProjnr(1502);
    tilladelse->setVirknr(3);
    tilladelse->setVirkid(QStringLiteral("1502-3"));
    const std::string givet = "SELECT count(*) FROM samtykke WHERE proj_nr = 1502 AND virk_nr = 3";
    generel::InvalidStateStates fejl;

    LogOn(QStringLiteral("BONDE"), QStringLiteral("bonde"));
    EXPECT_EQ(Afvist([&] { FStub.gemTilladelserAgtefalle(tilladelse, fejl); }), 1005001);
    // The query has no property number in it, so 0 covers both: a consent stored for the farmer's
    // own property before the refusal would be counted too.
    EXPECT_EQ(Count(givet), 0);

    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    FStub.gemTilladelserAgtefalle(tilladelse, fejl);
    EXPECT_EQ(Count(givet + " AND system_nummer IN (5001, 5002)"), 2);
    // The same consent moved to a third property. The code is not the one for a missing right, so
    // this refusal is about the property itself, and again nothing may be stored.
    tilladelse->setSysNr(5003);
    EXPECT_EQ(Afvist([&] { FStub.gemTilladelserAgtefalle(tilladelse, fejl); }), 1511007);
    EXPECT_EQ(Count(givet + " AND system_nummer = 5003"), 0);
}

} // namespace StandinDataoverforselTest
} // namespace StandinTest
