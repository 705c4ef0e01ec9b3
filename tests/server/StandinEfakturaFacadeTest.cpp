// The e-invoice and integration stubs against the stand-in, DEMO in district 4: the district's agreements
// and bank rows, whose save keeps one row per property and agreement however often a row without its id
// is saved; the activation of an agreement, whose code is checked and kept nowhere; Østergård's e-invoices,
// a booked one kept as booked; and the integration user's folder, the only place his files come from
// and go to.

#include <algorithm>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <QXmlStreamReader>

#include <sqlite3.h>

#include "StandinFixture.h"
#include "interfaces/efaktura/dk_kov_q27_efaktura_c.h"
#include "interfaces/integration/dk_kov_q27_integration_c.h"
#include "modules/main/ServerExceptions.h"

namespace StandinTest {
namespace StandinEfakturaFacadeTest {

using namespace efaktura;

// The district is addressed by two keys: its bank rows are searched by district number, its
// agreements are listed by company number, and an activation carries both.
constexpr int kKreds = 4;
constexpr int kKredsCvr = 12121212;

// The error code of the refusal Call raises; 0 when it goes through.
template<class F>
int Afvist(F &&Call)
{
    // Only EInvalidStateException becomes a code. Any other exception leaves the function and
    // fails the test, so a broken call cannot pass for an expected refusal.
    try {
        Call();
    } catch (const EInvalidStateException &e) {
        return e.errorCode();
    }
    return 0;
}

// The helpers fill in a valid object, and a test then changes the one field it is about, so a
// refusal can be traced to that field.
class StandinEfakturaFacadeTest : public StandinDemoTest
{
protected:
    BankOplSoegeParamState Soegning(const QString &AftaleId)
    {
        auto s = std::make_shared<TBankOplSoegeParamState>();
        s->setKredsNr(kKreds);
        s->setBcaftalecertifikatID(AftaleId);
        return s;
    }

    // The id is left unset on purpose: the server then has to find the row by its property and
    // agreement. Zero for RegNr and KontoNr makes a row where only the property number has been
    // typed.
    KredsBankOplState NyRaekke(qint64 EjendomsNr, int RegNr, qint64 KontoNr)
    {
        auto r = std::make_shared<TKredsBankOplState>();
        r->setKredsNr(kKreds);
        r->setEjendomsNr(EjendomsNr);
        r->setRegNr(RegNr);
        r->setKontoNr(KontoNr);
        // Dates are numbers written as year, month and day, so they compare as integers: 20251231
        // lies before 20260101, and 99991231 serves as an open end.
        r->setMandatFra(20260101);
        r->setMandatTil(99991231);
        r->setBetalLosning(9);
        // The agreement is the same for each row made here, so two saves for one property meet in
        // the same stored row.
        r->setBcaftalecertifikatID(QStringLiteral("BCA-0001"));
        return r;
    }

    // CVR and district belong together here; a test that wants another company overwrites the CVR
    // afterwards.
    ActivateServiceAgreementState Aftale(const QString &AftaleNr, const QString &Kode)
    {
        auto a = std::make_shared<TActivateServiceAgreementState>();
        a->setCvr(kKredsCvr);
        a->setKredsNr(kKreds);
        a->setAftaleNr(AftaleNr);
        a->setAktivieringsKode(Kode);
        a->setLandeKode(QStringLiteral("DK"));
        a->setBetalLosning(9);
        return a;
    }

    // Whether any value of any table holds Text.
    bool NogenTabelHar(const QString &Text) const
    {
        // A connection of its own, opened read-only on the server's database file, sees what was
        // really stored and not just what the facade chooses to answer.
        sqlite3 *db = nullptr;
        sqlite3_open_v2(FServer->DatabasePath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        std::vector<std::string> tabeller;
        // The table names are read from the schema, so a table added later is searched without a
        // change here. They are collected before the search, and each one then gets its own query.
        sqlite3_exec(
            db, "SELECT name FROM sqlite_master WHERE type = 'table'",
            [](void *T, int, char **V, char **) {
                static_cast<std::vector<std::string> *>(T)->push_back(V[0]);
                return 0;
            },
            &tabeller, nullptr);
        // sqlite3_exec hands its callback a single pointer, so the text sought and the result
        // travel together. The text is held as UTF-8 because the values arrive as UTF-8 strings.
        struct TSoeg
        {
            QByteArray Text;
            bool Fundet = false;
        } soeg{Text.toUtf8()};
        for (const std::string &t : tabeller) {
            sqlite3_exec(
                db, ("SELECT * FROM \"" + t + "\"").c_str(),
                [](void *S, int N, char **V, char **) {
                    auto &s = *static_cast<TSoeg *>(S);
                    // An SQL NULL arrives as a null pointer and must be tested before it is read.
                    // The match is on part of a value, so a code inside a longer text is found
                    // too, and a hit stays set through the later rows and tables.
                    for (int i = 0; i < N; ++i)
                        s.Fundet = s.Fundet || (V[i] && QByteArray(V[i]).contains(s.Text));
                    return 0;
                },
                &soeg, nullptr);
        }
        sqlite3_close(db);
        return soeg.Fundet;
    }

    // The stub's calls run as whoever is logged on at the time, so a LogOn in the middle of a test
    // changes the rights of the calls after it.
    TEFakturaFacadeStub FStub;
};

TEST_F(StandinEfakturaFacadeTest, TheDistrictsAgreementsListWithTheBankRowsOfTheFirst)
{
    // The list of types is a filter: both types give two agreements, type 11 alone gives one. A
    // ceased agreement is still listed, and its end date tells it apart.
    const BcAftaleCertifikatStateArray aftaler = FStub.listGyldigeBCCAftalerMedTyper(kKredsCvr, {9, 11});
    ASSERT_EQ(aftaler.size(), 2);
    EXPECT_EQ(aftaler[0]->betalLosning(), 9);
    EXPECT_EQ(aftaler[0]->ophort(), 0);
    EXPECT_EQ(aftaler[1]->betalLosning(), 11);
    EXPECT_GT(aftaler[1]->ophort(), 0) << "the PIN agreement ceased last year";
    EXPECT_EQ(FStub.listGyldigeBCCAftalerMedTyper(kKredsCvr, {11}).size(), 1);

    const KredsBankOplStateArray raekker = FStub.listKredsBankOpl(Soegning(aftaler[0]->id()));
    ASSERT_EQ(raekker.size(), 2);
    EXPECT_EQ(raekker[0]->ejendomsNr(), 10001);
    EXPECT_EQ(raekker[0]->sysNr(), 5001);
    ASSERT_EQ(raekker[0]->kontoArray().size(), 2);
    // An account is compared as one number, the base times 100 plus the specification: 6010 and 5
    // give 601005.
    EXPECT_EQ(
        raekker[0]->kontoArray()[0]->kontoudtogKontogrund() * 100 + raekker[0]->kontoArray()[0]->kontoudtogKontospec(),
        601000);
    EXPECT_EQ(
        raekker[0]->kontoArray()[1]->kontoudtogKontogrund() * 100 + raekker[0]->kontoArray()[1]->kontoudtogKontospec(),
        601005);
    EXPECT_EQ(raekker[1]->ejendomsNr(), 10002);
    // A property without accounts still has its bank row, with an empty account list.
    EXPECT_TRUE(raekker[1]->kontoArray().isEmpty());
    EXPECT_TRUE(FStub.listKredsBankOpl(Soegning(aftaler[1]->id())).isEmpty());

    // A row typed with a property number comes back completed, with the property's accounts.
    const KredsBankOplState udfyldt = FStub.updateKredsBankopl(NyRaekke(10001, 0, 0));
    // The system number, the id and the accounts are all found from property 10001; the id equals
    // that of the listed row, so the completed row stands for the stored one.
    EXPECT_EQ(udfyldt->sysNr(), 5001);
    EXPECT_EQ(udfyldt->id(), raekker[0]->id());
    EXPECT_EQ(udfyldt->kontoArray().size(), 2);
    // An unknown property is not refused at this stage: the row comes back without an id. The
    // refusal comes when it is saved.
    EXPECT_TRUE(FStub.updateKredsBankopl(NyRaekke(99999, 0, 0))->id().isEmpty());
}

// The save answers no id: the client keeps saving a row it made with an empty id.
TEST_F(StandinEfakturaFacadeTest, ARowSavedWithoutItsIdIsTheChangeOfThePropertysRow)
{
    // The row present from the start is removed first, so that the first pass of the loop has to
    // insert and the second has to find what the first one stored.
    FStub.sletKonto(QStringLiteral("KBO-0002"));
    ASSERT_EQ(Count("SELECT count(*) FROM efaktura_kreds_bankopl WHERE sys_nr = 5002"), 0);
    for (const qint64 konto : {4511110000LL, 4522220000LL}) {
        generel::InvalidStateStates fejl;
        EXPECT_EQ(FStub.saveKredsBankOpl(NyRaekke(10002, 6010, konto), fejl), QStringLiteral("DEMO"));
        EXPECT_TRUE(fejl.isEmpty());
    }
    // One row after two saves, holding the account of the second. The district has two rows in
    // all: two at the start, less the deleted one, plus the new one.
    EXPECT_EQ(Count("SELECT count(*) FROM efaktura_kreds_bankopl WHERE sys_nr = 5002 AND bcaftale_id = 'BCA-0001'"), 1);
    EXPECT_EQ(Count("SELECT konto_nr FROM efaktura_kreds_bankopl WHERE sys_nr = 5002"), 4522220000LL);
    EXPECT_EQ(Count("SELECT count(*) FROM efaktura_kreds_bankopl WHERE kreds_nr = 4"), 2);
}

// saveKredsBankOpl reports these objections in the list and does not raise them, so both the list
// and the table have to be checked.
TEST_F(StandinEfakturaFacadeTest, ARowsObjectionsStoreNothing)
{
    struct TCase
    {
        const char *Name;
        qint64 EjendomsNr;
        int MandatTil;
        int Code;
    };
    // Each case breaks one rule only, since a single objection is expected: the unknown property
    // has a valid period, and the stop date 20251231 is set against the start 20260101 from
    // NyRaekke on a known property.
    const TCase cases[] = {
        {"unknown property", 99999, 99991231, 1701001},
        {"stop before start", 10002, 20251231, 1701002},
    };
    for (const TCase &c : cases) {
        KredsBankOplState r = NyRaekke(c.EjendomsNr, 6010, 4533330000);
        r->setMandatTil(c.MandatTil);
        generel::InvalidStateStates fejl;
        FStub.saveKredsBankOpl(r, fejl);
        ASSERT_EQ(fejl.size(), 1) << c.Name;
        EXPECT_EQ(fejl[0]->errorCode(), c.Code) << c.Name;
    }
    // No other test uses this account number, so a hit could only come from one of the refused
    // rows.
    EXPECT_EQ(Count("SELECT count(*) FROM efaktura_kreds_bankopl WHERE konto_nr = 4533330000"), 0);
}

TEST_F(StandinEfakturaFacadeTest, ADeleteOfAnIdNotHeldIsRefused)
{
    // An empty id is refused like an unknown one. The counts below show that neither was taken to
    // mean every row.
    for (const QString &id : {QString(), QStringLiteral("KBO-9999")})
        EXPECT_EQ(Afvist([&] { FStub.sletKonto(id); }), 1701003) << id.toStdString();
    for (const QString &id : {QString(), QStringLiteral("BCA-9999")})
        EXPECT_EQ(Afvist([&] { FStub.deleteBankAftale(id); }), 1701004) << id.toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM efaktura_kreds_bankopl"), 2);
    EXPECT_EQ(Count("SELECT count(*) FROM efaktura_bcaftale"), 2);

    // Deleting an agreement takes its bank rows with it, so none is left pointing to an agreement
    // that is gone.
    FStub.deleteBankAftale(QStringLiteral("BCA-0001"));
    EXPECT_EQ(Count("SELECT count(*) FROM efaktura_kreds_bankopl WHERE bcaftale_id = 'BCA-0001'"), 0);
}

TEST_F(StandinEfakturaFacadeTest, AnActivationChecksTheCodeAndKeepsItNowhere)
{
    // The two codes differ in the last digit only, so a comparison of just the first part would
    // let the wrong one through.
    const QString kode = QStringLiteral("4471-8820-1935");
    const QString forkert = QStringLiteral("4471-8820-1936");
    generel::InvalidStateStates fejl;
    // The variant with a check puts the refusal in the list, while the plain one raises it. Both
    // must give the same code, 1701006.
    FStub.activateServiceAgreementWithCheck(Aftale(QStringLiteral("BC-04-0014"), forkert), fejl);
    ASSERT_EQ(fejl.size(), 1);
    EXPECT_EQ(fejl[0]->errorCode(), 1701006);
    // Error texts are shown and may be logged, so the text must not repeat the code that was
    // typed.
    EXPECT_FALSE(fejl[0]->errorText().contains(forkert));
    EXPECT_EQ(Count("SELECT count(*) FROM efaktura_bcaftale"), 2);
    EXPECT_EQ(Afvist([&] { FStub.activateServiceAgreement(Aftale(QStringLiteral("BC-04-0014"), forkert)); }), 1701006);
    // Another company's activation with the right code.
    ActivateServiceAgreementState andenCvr = Aftale(QStringLiteral("BC-04-0014"), kode);
    // The code is right but belongs to another company's agreement, which gives 1701005 and not
    // the 1701006 of a wrong code. The attempt does not use the code up, as the activation below
    // still succeeds.
    andenCvr->setCvr(34567890);
    EXPECT_EQ(Afvist([&] { FStub.activateServiceAgreement(andenCvr); }), 1701005);

    // Without this the objection from the first attempt could still be in the list when it is
    // checked for being empty.
    fejl.clear();
    FStub.activateServiceAgreementWithCheck(Aftale(QStringLiteral("BC-04-0014"), kode), fejl);
    EXPECT_TRUE(fejl.isEmpty());
    EXPECT_EQ(Count("SELECT count(*) FROM efaktura_bcaftale WHERE aftale_nr = 'BC-04-0014' AND kreds_nr = 4 AND "
                    "betal_losning = 9 AND ophort = 0"),
        1);
    // The new agreement counts next to the one of type 9 that was there from the start.
    EXPECT_EQ(FStub.listGyldigeBCCAftalerMedType(kKredsCvr, 9).size(), 2);
    // The search comes after both the refused and the accepted attempt, so it covers what either
    // of them could have left behind.
    EXPECT_FALSE(NogenTabelHar(kode));
    EXPECT_FALSE(NogenTabelHar(forkert));

    // A code activates once.
    fejl.clear();
    FStub.activateServiceAgreementWithCheck(Aftale(QStringLiteral("BC-04-0014"), kode), fejl);
    ASSERT_EQ(fejl.size(), 1);
    EXPECT_EQ(fejl[0]->errorCode(), 1701005);
}

TEST_F(StandinEfakturaFacadeTest, AFarmersSaveOfTheDistrictsRowIsRefused)
{
    // The row saved below is one that DEMO may save, so the refusal rests on the user's rights and
    // not on the values.
    LogOn(QStringLiteral("BONDE"), QStringLiteral("bonde"));
    generel::InvalidStateStates fejl;
    EXPECT_EQ(Afvist([&] { FStub.saveKredsBankOpl(NyRaekke(10002, 6010, 4544440000), fejl); }), 1005001);
    EXPECT_EQ(Afvist([&] { FStub.sletKonto(QStringLiteral("KBO-0001")); }), 1005001);
    EXPECT_EQ(Count("SELECT count(*) FROM efaktura_kreds_bankopl"), 2);
}

TEST_F(StandinEfakturaFacadeTest, ABookedInvoiceIsKeptAsBooked)
{
    auto soeg = std::make_shared<TEFakturaSoegeParamState>();
    soeg->setCvrnr(12345678);
    const EFakturaStateArray fakturaer = FStub.listEFakturaer(soeg);
    ASSERT_EQ(fakturaer.size(), 4);
    EFakturaState bogfoert;
    EFakturaState ny;
    // The invoices are picked by id, so the test does not depend on the order of the list. A
    // missing one leaves a null pointer, which is caught before it is used.
    for (const EFakturaState &f : fakturaer) {
        if (f->id() == u"EF-4003")
            bogfoert = f;
        if (f->id() == u"EF-4001")
            ny = f;
    }
    ASSERT_TRUE(bogfoert && ny);
    EXPECT_GT(bogfoert->bogfortDato(), 0);
    EXPECT_EQ(ny->afsenderCvrNr(), 29384762);

    bogfoert->setKommentar(QStringLiteral("rettet"));
    EXPECT_EQ(Afvist([&] { FStub.updateEFaktura(bogfoert); }), 1702002);
    // Setting the comment changed only the client's object, so the stored row is read to show that
    // the refused update wrote nothing.
    EXPECT_EQ(Count("SELECT count(*) FROM efaktura_faktura WHERE id = 'EF-4003' AND kommentar = ''"), 1);
    // The status has a call of its own, which must keep to the same rule as the full update.
    EXPECT_EQ(Afvist([&] { FStub.opdaterFakturaStatus({QStringLiteral("EF-4003")}, 0); }), 1702002);

    ny->setKommentar(QStringLiteral("Foder til kalvene"));
    ny->setStatus(1);
    EXPECT_EQ(FStub.updateEFaktura(ny)->kommentar(), QStringLiteral("Foder til kalvene"));
    // The server stamps the row with the initials of the user who is logged on; the test does not
    // set them.
    EXPECT_EQ(Count("SELECT count(*) FROM efaktura_faktura WHERE id = 'EF-4001' AND kommentar = 'Foder til kalvene' "
                    "AND status = 1 AND ajour_ini = 'DEMO'"),
        1);
}

TEST_F(StandinEfakturaFacadeTest, OestergaardsInvoicesAreBookedAndPaidOnce)
{
    auto soeg = std::make_shared<TEFakturaSoegeParamState>();
    soeg->setCvrnr(12345678);
    const RykkerStateArray rykkere = FStub.listRykkere(soeg);
    ASSERT_EQ(rykkere.size(), 2);
    EXPECT_EQ(FStub.hentRykkerAttachments(QStringLiteral("RY-5002")).size(), 1);

    generel::InvalidStateStates fejl;
    generel::Strings bogfoerte;
    // One invoice that can be booked goes in together with two that cannot. The good one is still
    // booked, and the objections come in the order of the ids: 1703002 for the already booked
    // EF-4003, then 1703001 for EF-4099.
    FStub.bogforEFakturaer(
        5001, {QStringLiteral("EF-4002"), QStringLiteral("EF-4003"), QStringLiteral("EF-4099")}, fejl, bogfoerte);
    EXPECT_EQ(bogfoerte, generel::Strings{QStringLiteral("EF-4002")});
    ASSERT_EQ(fejl.size(), 2);
    EXPECT_EQ(fejl[0]->errorCode(), 1703002);
    EXPECT_EQ(fejl[1]->errorCode(), 1703001);
    EXPECT_EQ(
        Count("SELECT count(*) FROM efaktura_faktura WHERE id = 'EF-4002' AND status = 2 AND bogfort_dato > 0"), 1);

    // The unapproved and the paid invoice are turned away; the property's default account pays.
    generel::Strings godkendte;
    generel::Strings afviste;
    BankOplState konto;
    fejl.clear();
    // This depends on the booking above, which gave EF-4002 its status 2. No account is named, so
    // the server picks one and hands it back in konto, which the payment further down uses.
    FStub.validerBetalinger(5001, 9, QString(),
        {QStringLiteral("EF-4001"), QStringLiteral("EF-4002"), QStringLiteral("EF-4004")}, godkendte, afviste, konto,
        fejl);
    EXPECT_EQ(godkendte, generel::Strings{QStringLiteral("EF-4002")});
    EXPECT_EQ(afviste, (generel::Strings{QStringLiteral("EF-4001"), QStringLiteral("EF-4004")}));
    ASSERT_TRUE(konto);
    EXPECT_EQ(konto->id(), QStringLiteral("BO-0001"));

    // Released for payment, the unapproved one can be paid; the paid one cannot be released.
    FStub.laasOpForBetaling(12345678, QStringLiteral("EF-4001"));
    EXPECT_EQ(Afvist([&] { FStub.laasOpForBetaling(12345678, QStringLiteral("EF-4004")); }), 1704005);
    // The company must be the invoice's own: the same invoice that was just released is refused
    // with 1704001 under another CVR number.
    EXPECT_EQ(Afvist([&] { FStub.laasOpForBetaling(23456789, QStringLiteral("EF-4001")); }), 1704001);
    godkendte.clear();
    afviste.clear();
    fejl.clear();
    FStub.validerBetalinger(5001, 9, QString(), {QStringLiteral("EF-4001")}, godkendte, afviste, konto, fejl);
    EXPECT_EQ(godkendte, generel::Strings{QStringLiteral("EF-4001")});

    auto nemLog = std::make_shared<TNemIDLogState>();
    nemLog->setRid(QStringLiteral("RID-4711"));
    auto ejendom = std::make_shared<TEjdIDContextState>();
    ejendom->setSysNr(5001);
    ejendom->setCvrNr(12345678);
    // The same payment is sent twice. In the first round EF-4002 goes through and the already paid
    // EF-4004 fails, giving 1 and 1. In the second EF-4002 is paid as well, giving 0 and 2.
    // Failures are counted in the status and not raised.
    for (int gang = 0; gang < 2; ++gang) {
        const BcBetalStatusState status = FStub.betalViaBcCallerServiceEfterNemIDLogin(
            nemLog, konto, ejendom, {QStringLiteral("EF-4002"), QStringLiteral("EF-4004")});
        EXPECT_EQ(status->antalGennemforte(), gang == 0 ? 1 : 0);
        EXPECT_EQ(status->antalFejlede(), gang == 0 ? 1 : 2);
    }
    EXPECT_EQ(Count("SELECT count(*) FROM efaktura_faktura WHERE id = 'EF-4002' AND status = 3 AND bankopl_id = "
                    "'BO-0001'"),
        1);
    // A single order after two rounds shows that the repeat created no second payment. The order
    // also keeps the RID from the log-in.
    EXPECT_EQ(Count("SELECT count(*) FROM efaktura_betalingsordre WHERE efaktura_id = 'EF-4002' AND rid = 'RID-4711' "
                    "AND kanal = 'BC'"),
        1);
}

TEST_F(StandinEfakturaFacadeTest, TheBankHolidaysOfAYear)
{
    const HolidayArray dage = FStub.getBankHolidays(2027);
    // Holidays are milliseconds at midnight UTC. Built in local time the value would be off by the
    // zone's offset and match nothing. Easter Monday moves from year to year, so it shows that the
    // days are worked out for the year asked for.
    const qint64 andenPaaskedag = QDateTime(QDate(2027, 3, 29), QTime(0, 0), QTimeZone::utc()).toMSecsSinceEpoch();
    EXPECT_TRUE(std::any_of(dage.begin(), dage.end(), [&](const HolidayState &H) {
        return H->date() == andenPaaskedag && H->name() == QStringLiteral("2. påskedag");
    }));
    EXPECT_EQ(dage.size(), 12);
}

// The text of the first element of that name in an XML document; empty when there is none or it does not
// read.
QString XmlTekst(const QString &Xml, const QString &Navn)
{
    QXmlStreamReader r(Xml);
    // atEnd is also true after a parse error, so a broken document ends the loop and gives the
    // empty answer.
    while (!r.atEnd()) {
        r.readNext();
        // name() is the local name without its prefix, so ID also matches an element written as
        // cbc:ID. The first match in document order wins.
        if (r.isStartElement() && r.name() == Navn)
            return r.readElementText();
    }
    return {};
}

TEST_F(StandinEfakturaFacadeTest, TheDocumentsAreXmlOfTheirInvoices)
{
    // Only ids are passed in. The sender's name and the receiver, DK followed by the CVR number
    // 12345678, have to come from the invoice itself.
    const UTSState uts
        = FStub.hentUTS(QString(), QStringLiteral("EF-4003"), QStringLiteral("DK55667788"), QStringLiteral("UTS-41"));
    EXPECT_EQ(uts->senderParty()->partyName(), QStringLiteral("Dyrlægerne Nord"));
    EXPECT_EQ(uts->receiverParty()->partyId(), QStringLiteral("DK12345678"));
    EXPECT_EQ(XmlTekst(uts->utsXML(), QStringLiteral("ID")), QStringLiteral("UTS-41"));

    // A booked and an unbooked invoice are asked for together; the unbooked one is left out of the
    // page and does not make the call fail.
    const QString html = QString::fromUtf8(
        FStub
            .danBogforteFakturaerHTML(QStringLiteral("Bogført"), {QStringLiteral("EF-4001"), QStringLiteral("EF-4003")})
            ->hTMLByteArray());
    EXPECT_TRUE(html.contains(u"D-41"));
    EXPECT_FALSE(html.contains(u"A-5511")) << "not booked";

    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    const QByteArray pdf("%PDF-1.4 en faktura");
    const QString xml = FStub.createOIOUBL(QStringLiteral("F-77"), pdf);
    // XML cannot carry raw bytes, so the PDF is embedded as Base64 and compared in that form.
    EXPECT_EQ(XmlTekst(xml, QStringLiteral("EmbeddedDocumentBinaryObject")), QString::fromLatin1(pdf.toBase64()));
    EXPECT_EQ(Count("SELECT count(*) FROM efaktura_udsendt WHERE art = 'OIOUBL' AND navn = 'F-77'"), 1);
}

class StandinIntegrationFacadeTest : public StandinTest
{
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        // A fatal failure in the base class returns only from its own SetUp, so without this check
        // the log-on would be tried against a server that may not have started.
        if (HasFatalFailure())
            return;
        LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    }

    // The integration user's name and password go with each call, apart from the session's log-on
    // as ADMIN. A test passes another password to provoke 1801001.
    integration::IntegrationsbrugerState Bruger(const QString &Kodeord = QStringLiteral("integration"))
    {
        auto b = std::make_shared<integration::TIntegrationsbrugerState>();
        b->setBrugerid(QStringLiteral("INTEGRATION"));
        b->setKodeord(Kodeord);
        return b;
    }

    // The user's folder, as the first download makes it.
    QString Mappe()
    {
        const QString mappe
            = QFileInfo(FServer->DatabasePath()).absolutePath() + QStringLiteral("/integration/integration1");
        // Called for its side effect, the creation of the folder; the answer is not used.
        FStub.downloadFileOrOrDirByAbsolutePath(QFileInfo(mappe).absoluteFilePath(), Bruger());
        // canonicalFilePath gives an empty string for a path that does not exist, so it has to
        // come after the download. It also resolves links in the path to the test's directory, so
        // that later paths start from the real folder.
        return QFileInfo(mappe).canonicalFilePath();
    }

    integration::TIntegrationFacadeStub FStub;
};

TEST_F(StandinIntegrationFacadeTest, TheUsersPasswordIsNeverAnswered)
{
    const integration::IntegrationsbrugerState bruger = FStub.forsoegLogin(Bruger());
    EXPECT_EQ(bruger->brugerid(), QStringLiteral("INTEGRATION"));
    EXPECT_TRUE(bruger->kodeord().isEmpty());
    EXPECT_TRUE(FStub.hentIntegrationBruger(QStringLiteral("INTEGRATION"), integration::AdgangTilType(0), false)
                    ->kodeord()
                    .isEmpty());
    EXPECT_EQ(Afvist([&] { FStub.forsoegLogin(Bruger(QStringLiteral("forkert"))); }), 1801001);
}

TEST_F(StandinIntegrationFacadeTest, FilesComeFromAndGoToTheUsersOwnFolderOnly)
{
    const QString mappe = Mappe();
    ASSERT_FALSE(mappe.isEmpty());
    // A path to a folder answers its files; a path to a single file, as further down, answers a
    // list with that file.
    const integration::IntegrationFileResponce svar = FStub.downloadFileOrOrDirByAbsolutePath(mappe, Bruger());
    ASSERT_EQ(svar->filer().size(), 2);
    EXPECT_TRUE(svar->filer()[0]->data().startsWith("Dato;Tekst"));

    auto fil = std::make_shared<integration::TIntegrationFileState>();
    fil->setAbsolutePath(mappe + QStringLiteral("/ny.csv"));
    fil->setData("1;2;3\n");
    FStub.upload(fil, Bruger());
    EXPECT_EQ(FStub.downloadFileOrOrDirByAbsolutePath(mappe + QStringLiteral("/ny.csv"), Bruger())->filer()[0]->data(),
        QByteArray("1;2;3\n"));

    // A link inside the folder that leads out of it.
    ASSERT_TRUE(QFile::link(FServer->DatabasePath(), mappe + QStringLiteral("/db")));
    struct TCase
    {
        const char *Name;
        QString Path;
    };
    // Each path is tried for both download and upload. The one that goes up and back ends inside
    // the folder again and is refused all the same, so a path is not accepted merely because of
    // where it ends. A relative name is refused even though it contains no step upwards.
    const TCase cases[] = {
        {"the database", QFileInfo(FServer->DatabasePath()).absoluteFilePath()},
        {"up and out", mappe + QStringLiteral("/../../") + QFileInfo(FServer->DatabasePath()).fileName()},
        {"up and back", mappe + QStringLiteral("/../integration1/kvittering.txt")},
        {"a link", mappe + QStringLiteral("/db")},
        {"relative", QStringLiteral("kvittering.txt")},
        {"another folder", QStringLiteral("/etc/passwd")},
    };
    for (const TCase &c : cases) {
        EXPECT_EQ(Afvist([&] { FStub.downloadFileOrOrDirByAbsolutePath(c.Path, Bruger()); }), 1801002) << c.Name;
        fil->setAbsolutePath(c.Path);
        EXPECT_EQ(Afvist([&] { FStub.upload(fil, Bruger()); }), 1801002) << c.Name;
    }
    // The uploads carried the six bytes of "1;2;3" and a line break. Had one of them replaced the
    // database, the file would now be exactly 6 bytes long.
    EXPECT_GT(QFileInfo(FServer->DatabasePath()).size(), 6);
    // The folder is the user's own here, so the code is that of the wrong password, 1801001, and
    // not that of the path.
    EXPECT_EQ(Afvist([&] { FStub.downloadFileOrOrDirByAbsolutePath(mappe, Bruger(QStringLiteral("x"))); }), 1801001);
}

TEST_F(StandinIntegrationFacadeTest, TheCompanyLookUpsWorkTimesAndTypeTest)
{
    EXPECT_EQ(FStub.getSysNrFromCvrUniqueCheck(12345678), 5001);
    // An unknown company is answered with 0 and not with an exception, so a caller has to test for
    // it.
    EXPECT_EQ(FStub.getSysNrFromCvrUniqueCheck(99999999), 0);
    EXPECT_TRUE(FStub.checkTermsAndConditionsSigned(5001));
    EXPECT_FALSE(FStub.checkTermsAndConditionsSigned(5002));
    EXPECT_TRUE(FStub.getWQSamtykkeOverblik(12345678)->harEfakturaSamtykke());
    EXPECT_FALSE(FStub.getWQSamtykkeOverblik(34567890)->harEfakturaSamtykke());

    const integration::UserWorkTimeStatisticsStateArray perioder
        = FStub.getUserWorktimeStatistics(QStringLiteral("demo"), QString(), QString(), QString());
    ASSERT_EQ(perioder.size(), 2);
    EXPECT_EQ(perioder[0]->ejendomsNumber(), 10001);
    // The clock time is text, which keeps the leading zero that a number would lose.
    EXPECT_EQ(perioder[0]->accessFromClock(), QStringLiteral("091512"));

    // Each value must come back changed, so an answer that merely echoes the input fails: 5
    // becomes 6, the list is reversed and false becomes true. The call also covers each way a
    // value can travel: the return value, the number that goes in as 41 and out as 42, the object
    // handed back in ud, and the error list.
    auto vaerdi = std::make_shared<integration::TAllSupportedTypesState>();
    vaerdi->setAInt(5);
    vaerdi->setAIntArray({1, 2});
    vaerdi->setABool(false);
    generel::InvalidStateStates fejl;
    int tal = 41;
    integration::AllSupportedTypesState ud;
    const integration::AllSupportedTypesState svar = FStub.testSupportedTypes(vaerdi, fejl, tal, ud);
    EXPECT_EQ(svar->aInt(), 6);
    EXPECT_EQ(svar->aIntArray(), (QList<int>{2, 1}));
    EXPECT_TRUE(svar->aBool());
    ASSERT_TRUE(ud);
    EXPECT_EQ(ud->aInt(), 6);
    EXPECT_EQ(tal, 42);
    EXPECT_EQ(fejl.size(), 1);

    // The work times are the administrators' to read.
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // The log-on as DEMO comes last because it replaces ADMIN for the rest of the test. DEMO is
    // refused even for its own work times.
    EXPECT_EQ(Afvist([&] { FStub.getUserWorkTime(QStringLiteral("DEMO"), QString(), 0, 99991231); }), 1005001);
}

} // namespace StandinEfakturaFacadeTest
} // namespace StandinTest
