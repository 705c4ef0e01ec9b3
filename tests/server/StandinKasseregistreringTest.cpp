// The cash-book stub against the stand-in: pages of Østergård's (system number 5001) demo postings from
// the beginning, from a date and next to a cursor posting, forward and back, and a posting read again;
// the save and delete of a posting with the server's checks and its questions about period states; the
// sums of vouchers and searches against SQL over the database; opening balances, the balance of each
// payment type, the period of the task choice and the months with their states; and the
// --generate-postings option.

#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include <QTemporaryDir>

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include "StandinFixture.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_c.h"
#include "modules/main/ServerExceptions.h"
#include "platform/Kalender.h"

namespace StandinTest {
namespace StandinKasseregistreringTest {

using namespace kasseregistrering;

constexpr int kOestergaard = 5001;

// A page request; the cursor is a demo posting of type 'E' without reporter code and subtype.
struct TSide
{
    const char *Name;
    bool SidenSidsteAfstemning;
    int FraGivenDato;
    int MarkoerDato;
    int MarkoerLoebenummer;
    int Antal;
    bool Fremad;
    bool Inkluder;
    QList<int> Loebenumre;
};

ListEksternposteringSoegeParamState Param(const TSide &S)
{
    auto p = std::make_shared<TListEksternposteringSoegeParamState>();
    p->setSystemNummer(kOestergaard);
    p->setSidenSidsteAfstemning(S.SidenSidsteAfstemning);
    p->setFraGivenDato(S.FraGivenDato);
    p->setSidstePosteringsDato(S.MarkoerDato);
    p->setSidstePosteringsType(S.MarkoerLoebenummer == 5 ? QChar(u'K') : QChar(u'E'));
    p->setSidsteIndberetterKode(QChar(u' '));
    p->setSidsteLoebenummer(S.MarkoerLoebenummer);
    p->setAntalPosteringer(S.Antal);
    p->setFremad(S.Fremad);
    p->setInkluderAngivnePostering(S.Inkluder);
    return p;
}

QList<int> Loebenumre(const EksternposteringStateArray &Side)
{
    QList<int> numre;
    for (const EksternposteringState &p : Side)
        numre.append(p->lobenummerPostering());
    return numre;
}

class StandinKasseregistreringTest : public StandinDemoTest
{
protected:
    TKasseregistreringFacadeStub FStub;
};

// The demo postings by sequence number: 1 on 2 January, 2 and 3 on the 3rd, 4 on the 10th, 5 (type 'K')
// on the 15th and 6 on the 31st; the pages run over them alone, without the delivered invoices' postings.
TEST_F(StandinKasseregistreringTest, PagesRunAlongThePostingKey)
{
    Execute("DELETE FROM eksternpostering WHERE system_nummer = 5001 AND (posterings_dato > "
        + std::to_string(DemoDato(0, 131)) + " OR idfelt1 = 'DA')");
    const TSide sider[] = {
        {"from the beginning", true, 0, 0, 0, 4, false, false, {1, 2, 3, 4}},
        {"from a date", false, DemoDato(0, 103), 0, 0, 2, true, false, {2, 3}},
        {"back from the open end", false, -1, 0, 0, 2, false, false, {5, 6}},
        {"after the cursor", false, 0, DemoDato(0, 103), 2, 3, true, false, {3, 4, 5}},
        {"from the cursor on", false, 0, DemoDato(0, 103), 2, 3, true, true, {2, 3, 4}},
        {"before the cursor", false, 0, DemoDato(0, 115), 5, 3, false, false, {2, 3, 4}},
        {"past the last posting", false, 0, DemoDato(0, 131), 6, 10, true, false, {}},
        {"no postings asked for", true, 0, 0, 0, 0, true, false, {}},
    };
    for (const TSide &s : sider) {
        SCOPED_TRACE(s.Name);
        generel::InvalidStateStates fejl, meddelelser;
        EXPECT_EQ(Loebenumre(FStub.listPosteringerFejlOgMedd(Param(s), fejl, meddelelser)), s.Loebenumre);
        EXPECT_TRUE(fejl.isEmpty() && meddelelser.isEmpty());
        EXPECT_EQ(Loebenumre(FStub.listPosteringerPeriode(Param(s))), s.Loebenumre);
    }
}

// The page of one posting that starts at and includes it reads that posting again, with its voucher,
// account and amount.
TEST_F(StandinKasseregistreringTest, APostingIsReadAgainByItsKey)
{
    const EksternposteringStateArray side
        = FStub.listPosteringer(Param({"posting 4", false, 0, DemoDato(0, 110), 4, 1, true, true, {}}));
    ASSERT_EQ(side.size(), 1);
    const TEksternposteringState &p = *side[0];
    EXPECT_EQ(p.systemNummer(), kOestergaard);
    EXPECT_EQ(p.posteringsDato(), DemoDato(0, 110));
    EXPECT_EQ(p.gammelPosteringsDato(), DemoDato(0, 110));
    EXPECT_EQ(p.bilagPostering(), 4);
    EXPECT_EQ(p.kontoGrundkonto(), 2300);
    EXPECT_EQ(p.kontoSpecifikation(), 0);
    EXPECT_EQ(p.tekstPostering(), QStringLiteral("Dyrlæge"));
    EXPECT_EQ(p.belob(), -3125.0);
    EXPECT_EQ(p.belobMoms(), -625.0);
    EXPECT_EQ(p.kodeSted(), -1);
    EXPECT_FALSE(p.id().isEmpty());
}

TEST_F(StandinKasseregistreringTest, AnUnknownPropertyIsRefused)
{
    const ListEksternposteringSoegeParamState param = Param({"", true, 0, 0, 0, 5, true, false, {}});
    param->setSystemNummer(999999);
    EXPECT_THROW(FStub.listPosteringer(param), EInvalidStateException);
}

// -- Save and delete --------------------------------------------------------------------------------------

constexpr int kKreds = 4;
constexpr int kKontoplan = 1;
// December of last year of Østergård is reconciled, checked and checked in the statement; the year before
// it is locked.
const int kSpoergsmaalsDato = DemoDato(1, 1215);
// The four questions in the order the server asks them, with the value that accepts each.
const QList<int> kSpoergsmaal{1501061, 1610112, 1610113, 1610116};
const QStringList kVaerdier{QStringLiteral("8"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")};
constexpr int kAlleAccepteret = 15;

struct TGemSvar
{
    EksternposteringState Postering;
    generel::InvalidStateStates Fejl;
    generel::InvalidStateStates Meddelelser;
    generel::InvalidStateStates Yderligere;
};

QList<int> Koder(const generel::InvalidStateStates &Liste)
{
    QList<int> koder;
    for (const generel::InvalidStateState &e : Liste)
        koder.append(e->errorCode());
    return koder;
}

// A new posting of Østergård in March of the current year (an open year without period states) on 2010-05.
EksternposteringState NyPostering(const QString &Tekst)
{
    auto p = std::make_shared<TEksternposteringState>();
    p->setId(QStringLiteral("[NEW]7"));
    p->setSystemNummer(kOestergaard);
    p->setPosteringsDato(DemoDato(0, 305));
    p->setPosteringsType(QChar(u'E'));
    p->setIndberetterKode(QChar(u' '));
    p->setKontoGrundkonto(2010);
    p->setKontoSpecifikation(5);
    p->setBilagPostering(77);
    p->setTekstPostering(Tekst);
    p->setKvantum1Postering(12.5);
    p->setKvantum2Postering(3.25);
    p->setBelob(-4.35);
    p->setBelobMoms(-0.87);
    p->setKodeProduktionsgren(50);
    p->setKodeSted(3);
    p->setKodeMoms(1);
    p->setKodeVirkprivat(QChar(u'1'));
    p->setKodePerson(QChar(u'2'));
    p->setKodeAjour(QChar(u' '));
    p->setKodeGodkend(QChar(u'T'));
    p->setKodeGodkendO(QChar(u' '));
    p->setKodeBetalingsart(1);
    p->setKodeAflusning(QChar(u'A'));
    p->setPosteringsundertype(QStringLiteral("FA"));
    p->setIdfelt1(QStringLiteral("FA"));
    p->setIdfelt2(4711);
    p->setIdfeltBeskrivelse(QStringLiteral("Faktura 4711"));
    p->setUrlOprindelse(QChar(u'A'));
    p->setUrl(QStringLiteral("https://arkiv.example/bilag/77"));
    p->setArkivKommentar(QStringLiteral("Betalt over netbank"));
    p->setEFakturaNote(QStringLiteral("Note"));
    p->setPredictionId(QStringLiteral("p-1"));
    return p;
}

class StandinKassePosteringTest : public StandinKasseregistreringTest
{
protected:
    TGemSvar Gem(const EksternposteringState &P)
    {
        TGemSvar svar;
        svar.Postering
            = FStub.savePostering(P, kKreds, kKontoplan, false, svar.Fejl, svar.Meddelelser, svar.Yderligere);
        return svar;
    }

    generel::InvalidStateStates Slet(const EksternposteringState &P)
    {
        generel::InvalidStateStates fejl, yderligere;
        FStub.deletePostering(P, fejl, yderligere);
        EXPECT_TRUE(yderligere.isEmpty());
        return fejl;
    }

    // The first stored posting of Østergård on or after Dato.
    EksternposteringState Gemt(int Dato)
    {
        auto p = std::make_shared<TListEksternposteringSoegeParamState>();
        p->setSystemNummer(kOestergaard);
        p->setFraGivenDato(Dato);
        p->setAntalPosteringer(1);
        p->setFremad(true);
        const EksternposteringStateArray side = FStub.listPosteringer(p);
        return side.isEmpty() ? nullptr : side.first();
    }

    // A posting of the locked year, which the demo data leaves empty, stored behind the server's back.
    EksternposteringState Laast()
    {
        Execute("INSERT INTO eksternpostering (system_nummer, posterings_dato, posterings_type, indberetter_kode, "
                "posteringsundertype, loebenummer, bilag, konto, tekst, belob_oere, belob_moms_oere, kode_moms, "
                "ajour_dato, ajour_ini) VALUES (5001, ?1, 'E', ' ', '', 1, 1, 201000, 'Foderstof', -100000, -20000, "
                "1, ?1, 'DEMO')",
            QString::number(DemoDato(2, 615)));
        const EksternposteringState p = Gemt(DemoDato(2, 101));
        EXPECT_TRUE(p && p->posteringsDato() == DemoDato(2, 615));
        return p;
    }

    qint64 Antal() const { return Count("SELECT count(*) FROM eksternpostering"); }
    // Last December's states; the Control demo's checked May stands aside.
    qint64 Tilstande() const
    {
        return Count("SELECT count(*) FROM kasse_periodetilstand WHERE system_nummer = 5001 AND fra_dato < "
            + std::to_string(DemoDato(0, 101)));
    }
};

// Each check the client cannot make fails the save with its error on the posting's property, stores
// nothing and answers the posting as sent.
TEST_F(StandinKassePosteringTest, TheServersChecksRefuseAPostingAndStoreNothing)
{
    struct TCase
    {
        const char *Name;
        std::function<void(TEksternposteringState &)> Aendr;
        int Code;
        const char *Property;
    };
    const TCase cases[] = {
        {"an account outside the chart", [](TEksternposteringState &P) { P.setKontoGrundkonto(9999); }, 1610001,
            "kontoGrundkonto"},
        {"a sub-account the chart lacks", [](TEksternposteringState &P) { P.setKontoSpecifikation(7); }, 1610001,
            "kontoGrundkonto"},
        {"no account", [](TEksternposteringState &P) { P.setKontoGrundkonto(-1); }, 1610001, "kontoGrundkonto"},
        {"a date before the accounting years",
            [](TEksternposteringState &P) { P.setPosteringsDato(DemoDato(3, 1231)); }, 1610002, "posteringsDato"},
        {"a date in the locked year", [](TEksternposteringState &P) { P.setPosteringsDato(DemoDato(2, 615)); }, 1610003,
            "posteringsDato"},
        {"no voucher number", [](TEksternposteringState &P) { P.setBilagPostering(0); }, 1610004, "bilagPostering"},
        {"the null voucher number", [](TEksternposteringState &P) { P.setBilagPostering(-2147483647); }, 1610004,
            "bilagPostering"},
        {"a VAT code that does not exist", [](TEksternposteringState &P) { P.setKodeMoms(-2); }, 1610011, "kodeMoms"},
        {"a place the property does not have", [](TEksternposteringState &P) { P.setKodeSted(39); }, 1610012,
            "kodeSted"},
        {"a place of another property", [](TEksternposteringState &P) { P.setKodeSted(7); }, 1610012, "kodeSted"},
        {"a production branch that does not exist", [](TEksternposteringState &P) { P.setKodeProduktionsgren(4459); },
            1610013, "kodeProduktionsgren"},
        {"a payment type the property does not have", [](TEksternposteringState &P) { P.setKodeBetalingsart(9); },
            1610010, "kodeBetalingsart"},
    };
    Execute("INSERT INTO sted (kreds_nr, system_nummer, kode, dato_fra, ajour_dato, ajour_init) "
            "VALUES (4, 5002, 7, 20000101, 20240115, 'DEMO')");
    const qint64 foer = Antal();
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        const EksternposteringState p = NyPostering(QStringLiteral("Afvist"));
        c.Aendr(*p);
        const TGemSvar svar = Gem(p);
        ASSERT_EQ(Koder(svar.Fejl), QList<int>{c.Code});
        EXPECT_EQ(svar.Fejl[0]->objectID(), QStringLiteral("[NEW]7"));
        EXPECT_EQ(svar.Fejl[0]->propertyName(), QString::fromLatin1(c.Property));
        EXPECT_FALSE(svar.Fejl[0]->errorText().isEmpty());
        EXPECT_TRUE(svar.Meddelelser.isEmpty());
        EXPECT_TRUE(svar.Yderligere.isEmpty());
        EXPECT_EQ(svar.Postering->id(), QStringLiteral("[NEW]7"));
        EXPECT_EQ(svar.Postering->tekstPostering(), QStringLiteral("Afvist"));
    }
    EXPECT_EQ(Antal(), foer);

    // A stored posting's id that names nothing.
    const EksternposteringState ukendt = NyPostering(QStringLiteral("Ukendt"));
    ukendt->setId(QStringLiteral("987654"));
    const TGemSvar svar = Gem(ukendt);
    EXPECT_EQ(Koder(svar.Fejl), QList<int>{1610005});
    EXPECT_EQ(svar.Fejl[0]->propertyName(), QStringLiteral("id"));
    EXPECT_EQ(Antal(), foer);

    // A posting of the locked year cannot leave it, nor move within it.
    const EksternposteringState laast = Laast();
    ASSERT_TRUE(laast);
    for (const int dato : {DemoDato(0, 305), DemoDato(2, 201)}) {
        SCOPED_TRACE(dato);
        laast->setPosteringsDato(dato);
        EXPECT_EQ(Koder(Gem(laast).Fejl), QList<int>{1610003});
    }
    EXPECT_EQ(Count("SELECT posterings_dato FROM eksternpostering WHERE id = ?1", laast->id()),
        laast->gammelPosteringsDato());
}

// An amount beyond what øre in 64 bits hold is refused as an unreadable argument, a day the calendar
// lacks with the date error; neither is stored. The largest amounts that fit are stored to the øre, with
// the VAT share of their code.
TEST_F(StandinKassePosteringTest, AnAmountOrADateNoPostingCanHoldIsRefused)
{
    const qint64 foer = Antal();
    const std::pair<const char *, std::function<void(TEksternposteringState &)>> beloeb[] = {
        {"amount", [](TEksternposteringState &P) { P.setBelob(1e17); }},
        {"negative amount", [](TEksternposteringState &P) { P.setBelob(-1e17); }},
        {"VAT", [](TEksternposteringState &P) { P.setBelobMoms(1e300); }},
    };
    for (const auto &[navn, aendr] : beloeb) {
        SCOPED_TRACE(navn);
        const EksternposteringState p = NyPostering(QStringLiteral("For stor"));
        aendr(*p);
        QString fejltekst;
        try {
            Gem(p);
        } catch (const EApplicationExceptionState &e) {
            fejltekst = e.errorText();
        }
        EXPECT_EQ(
            fejltekst, QStringLiteral("Argumenterne til KasseregistreringFacade.savePostering kunne ikke læses."));
    }
    for (const int dato : {20250230, 20250132, 20250100, 20250229}) {
        SCOPED_TRACE(dato);
        const EksternposteringState p = NyPostering(QStringLiteral("Ingen dag"));
        p->setPosteringsDato(dato);
        EXPECT_EQ(Koder(Gem(p).Fejl), QList<int>{1610002});
    }
    EXPECT_EQ(Antal(), foer);

    const EksternposteringState stor = NyPostering(QStringLiteral("Stor"));
    stor->setBelob(-1e16);
    stor->setBelobMoms(9e15);
    const TGemSvar svar = Gem(stor);
    ASSERT_TRUE(svar.Fejl.isEmpty());
    EXPECT_EQ(
        Count("SELECT belob_oere FROM eksternpostering WHERE id = ?1", svar.Postering->id()), -1000000000000000000);
    EXPECT_EQ(
        Count("SELECT belob_moms_oere FROM eksternpostering WHERE id = ?1", svar.Postering->id()), -200000000000000000);
}

// A new posting gets an id and the next running number of its key, keeps every member the screens show
// and its amounts to the øre; a change keeps its id, and a new date moves it to the end of its new key.
TEST_F(StandinKassePosteringTest, APostingIsStoredWithItsMembersAndMovesWithItsKey)
{
    const TGemSvar foerste = Gem(NyPostering(QStringLiteral("Første")));
    ASSERT_TRUE(foerste.Fejl.isEmpty() && foerste.Meddelelser.isEmpty() && foerste.Yderligere.isEmpty());
    const TGemSvar anden = Gem(NyPostering(QStringLiteral("Anden")));
    const TEksternposteringState &p = *foerste.Postering;
    EXPECT_GT(p.id().toLongLong(), 0);
    EXPECT_NE(anden.Postering->id(), p.id());
    EXPECT_EQ(p.lobenummerPostering(), 1);
    EXPECT_EQ(anden.Postering->lobenummerPostering(), 2);

    const EksternposteringState sendt = NyPostering(QStringLiteral("Første"));
    EXPECT_EQ(p.systemNummer(), kOestergaard);
    EXPECT_EQ(p.posteringsDato(), DemoDato(0, 305));
    EXPECT_EQ(p.gammelPosteringsDato(), DemoDato(0, 305));
    EXPECT_EQ(p.posteringsType(), QChar(u'E'));
    EXPECT_EQ(p.kontoGrundkonto(), 2010);
    EXPECT_EQ(p.kontoSpecifikation(), 5);
    EXPECT_EQ(p.bilagPostering(), 77);
    EXPECT_EQ(p.tekstPostering(), QStringLiteral("Første"));
    EXPECT_EQ(p.kvantum1Postering(), 12.5);
    EXPECT_EQ(p.kvantum2Postering(), 3.25);
    EXPECT_EQ(p.belob(), -4.35);
    EXPECT_EQ(p.belobMoms(), -0.87);
    EXPECT_EQ(p.kodeProduktionsgren(), 50);
    EXPECT_EQ(p.kodeSted(), 3);
    EXPECT_EQ(p.kodeMoms(), 1);
    const QChar koder[] = {p.kodeVirkprivat(), p.kodePerson(), p.kodeGodkend(), p.kodeAflusning(), p.urlOprindelse()};
    EXPECT_EQ(QString(koder, 5), QStringLiteral("12TAA"));
    EXPECT_EQ(p.kodeBetalingsart(), 1);
    EXPECT_EQ(p.posteringsundertype(), QStringLiteral("FA"));
    EXPECT_EQ(p.idfelt1(), sendt->idfelt1());
    EXPECT_EQ(p.idfelt2(), 4711);
    EXPECT_EQ(p.idfeltBeskrivelse(), sendt->idfeltBeskrivelse());
    EXPECT_EQ(p.url(), sendt->url());
    EXPECT_EQ(p.arkivKommentar(), sendt->arkivKommentar());
    EXPECT_EQ(p.eFakturaNote(), sendt->eFakturaNote());
    EXPECT_EQ(p.predictionId(), sendt->predictionId());
    EXPECT_EQ(p.ajourfoertInitialer(), QStringLiteral("DEMO"));
    EXPECT_GE(p.ajourfoertDato(), DemoDato(0, 101));
    // -4.35 * 100 is -434.99999999999994 in binary.
    EXPECT_EQ(Count("SELECT belob_oere FROM eksternpostering WHERE id = ?1", p.id()), -435);
    EXPECT_EQ(Count("SELECT belob_moms_oere FROM eksternpostering WHERE id = ?1", p.id()), -87);

    // A new text keeps the key and the running number; a new date takes the next number of that day.
    const EksternposteringState rettet = foerste.Postering;
    rettet->setTekstPostering(QStringLiteral("Rettet"));
    TGemSvar svar = Gem(rettet);
    ASSERT_TRUE(svar.Fejl.isEmpty());
    EXPECT_EQ(svar.Postering->id(), p.id());
    EXPECT_EQ(svar.Postering->lobenummerPostering(), 1);
    rettet->setPosteringsDato(DemoDato(0, 102));
    rettet->setPosteringsundertype(QString());
    svar = Gem(rettet);
    ASSERT_TRUE(svar.Fejl.isEmpty());
    EXPECT_EQ(svar.Postering->id(), p.id());
    EXPECT_EQ(svar.Postering->posteringsDato(), DemoDato(0, 102));
    EXPECT_EQ(svar.Postering->gammelPosteringsDato(), DemoDato(0, 102));
    EXPECT_EQ(svar.Postering->lobenummerPostering(), 2) << "demo posting 1 holds number 1 of 2 January";
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE tekst = 'Rettet'"), 1);
}

// A change in a period with states asks to undo each; nothing is stored until the posting comes back
// with the values of all questions, and then the states are gone. Accepting some leaves the others.
TEST_F(StandinKassePosteringTest, APeriodsStatesAreQuestionsUntilTheyAreAccepted)
{
    const EksternposteringState p = NyPostering(QStringLiteral("I december"));
    p->setPosteringsDato(kSpoergsmaalsDato);
    TGemSvar svar = Gem(p);
    EXPECT_TRUE(svar.Fejl.isEmpty());
    ASSERT_EQ(Koder(svar.Meddelelser), kSpoergsmaal);
    for (qsizetype i = 0; i < svar.Meddelelser.size(); ++i) {
        const generel::TInvalidStateState &q = *svar.Meddelelser[i];
        EXPECT_EQ(q.objectID(), QStringLiteral("[NEW]7"));
        EXPECT_FALSE(q.errorText().isEmpty());
        ASSERT_FALSE(q.additionalText().isEmpty());
        EXPECT_EQ(q.additionalText().last(), kVaerdier[i]);
    }
    EXPECT_EQ(svar.Postering->id(), QStringLiteral("[NEW]7"));
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE tekst = 'I december'"), 0);

    p->setPosteringsTilstandsaendring(1 + 2);
    svar = Gem(p);
    EXPECT_EQ(Koder(svar.Meddelelser), (QList<int>{1501061, 1610116}));
    EXPECT_EQ(Tilstande(), 4);

    p->setPosteringsTilstandsaendring(kAlleAccepteret);
    svar = Gem(p);
    EXPECT_TRUE(svar.Fejl.isEmpty() && svar.Meddelelser.isEmpty());
    EXPECT_NE(svar.Postering->id(), QStringLiteral("[NEW]7"));
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE tekst = 'I december'"), 1);
    EXPECT_EQ(Tilstande(), 0);
}

// The check dialog's state of a period and the questions of a change in it are one state: December,
// which the server's runs left checked, is listed checked for every kind; a month checked in the dialog
// is asked about as checked, and the accepted question lifts the check from the dialog as well.
TEST_F(StandinKassePosteringTest, TheCheckDialogAndTheQuestionsOfAChangeShowOnePeriodState)
{
    const auto perioder = [this] { return FStub.listPosteringsTilstand(TjekLaasAktivitet(0), kOestergaard); };
    TjekOgLaasAfstemPeriodeStateArray liste = perioder();
    ASSERT_EQ(liste.size(), 12);
    for (const QChar tilstand : {liste[11]->tilstandKassePostering(), liste[11]->tilstandOmPostering(),
             liste[11]->tilstandRetPostering(), liste[11]->tilstandInternPostering()})
        EXPECT_EQ(tilstand, QChar(u'T'));
    EXPECT_EQ(liste[2]->tilstandKassePostering(), QChar(u'A'));

    liste[2]->setErMarkeretKassePostering(true);
    generel::InvalidStateStates fejl;
    FStub.tjekPosteringTilstand(TjekLaasAktivitet(0), kOestergaard, false, liste, fejl);
    ASSERT_TRUE(fejl.isEmpty());
    ASSERT_EQ(perioder()[2]->tilstandKassePostering(), QChar(u'T'));

    const EksternposteringState p = NyPostering(QStringLiteral("I marts"));
    p->setPosteringsDato(DemoDato(1, 315));
    TGemSvar svar = Gem(p);
    ASSERT_EQ(Koder(svar.Meddelelser), QList<int>{1610116});
    const QString marts = QDate(Kalender::IDag().year() - 1, 3, 1).toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_TRUE(svar.Meddelelser[0]->additionalText().first().startsWith(marts))
        << svar.Meddelelser[0]->additionalText().join(u',').toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE tekst = 'I marts'"), 0);

    p->setPosteringsTilstandsaendring(4);
    svar = Gem(p);
    EXPECT_TRUE(svar.Fejl.isEmpty() && svar.Meddelelser.isEmpty());
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE tekst = 'I marts'"), 1);
    liste = perioder();
    EXPECT_EQ(liste[2]->tilstandKassePostering(), QChar(u'A'));
    EXPECT_EQ(liste[11]->tilstandKassePostering(), QChar(u'T')) << "December keeps its own check";
}

// Errors and questions come together, and with errors nothing is lifted either.
TEST_F(StandinKassePosteringTest, ErrorsAndQuestionsComeTogether)
{
    const EksternposteringState p = NyPostering(QStringLiteral("Forkert konto i december"));
    p->setPosteringsDato(kSpoergsmaalsDato);
    p->setKontoGrundkonto(9999);
    p->setPosteringsTilstandsaendring(kAlleAccepteret);
    TGemSvar svar = Gem(p);
    EXPECT_EQ(Koder(svar.Fejl), QList<int>{1610001});
    EXPECT_TRUE(svar.Meddelelser.isEmpty());
    EXPECT_EQ(Tilstande(), 4);
    p->setPosteringsTilstandsaendring(0);
    svar = Gem(p);
    EXPECT_EQ(Koder(svar.Fejl), QList<int>{1610001});
    EXPECT_EQ(Koder(svar.Meddelelser), kSpoergsmaal);
}

// A deletion removes a stored posting; an unknown id and a posting of the locked year are errors, and a
// posting in a period with states brings the questions in the error list until they are accepted.
TEST_F(StandinKassePosteringTest, DeleteRemovesAPostingUnlessItMayNot)
{
    const EksternposteringState laast = Laast();
    ASSERT_TRUE(laast);
    const EksternposteringState gemt = Gem(NyPostering(QStringLiteral("Slettes"))).Postering;
    const qint64 foer = Antal();
    EXPECT_TRUE(Slet(gemt).isEmpty());
    EXPECT_EQ(Antal(), foer - 1);
    EXPECT_EQ(Koder(Slet(gemt)), QList<int>{1610005}) << "already deleted";
    EXPECT_EQ(Koder(Slet(NyPostering(QStringLiteral("Ny")))), QList<int>{1610005}) << "never stored";

    const generel::InvalidStateStates laastFejl = Slet(laast);
    ASSERT_EQ(Koder(laastFejl), QList<int>{1610003});
    EXPECT_EQ(laastFejl[0]->propertyName(), QStringLiteral("posteringsDato"));

    const EksternposteringState december = Gemt(DemoDato(1, 1201));
    ASSERT_TRUE(december);
    ASSERT_LE(december->posteringsDato(), DemoDato(1, 1231));
    EXPECT_EQ(Koder(Slet(december)), kSpoergsmaal);
    EXPECT_EQ(Antal(), foer - 1);
    december->setPosteringsTilstandsaendring(kAlleAccepteret);
    EXPECT_TRUE(Slet(december).isEmpty());
    EXPECT_EQ(Antal(), foer - 2);
    EXPECT_EQ(Tilstande(), 0);
}

// A kind of posting locked in a reconciliation period refuses a save, a move out of it and a deletion of
// that kind there, also when every question is accepted, asks nothing and lifts no state; the other kinds
// of the period, checked only, keep their questions.
TEST_F(StandinKassePosteringTest, ALockedKindOfAPeriodRefusesItsPostings)
{
    const EksternposteringState gemt = Gem(NyPostering(QStringLiteral("Før låsen"))).Postering;
    ASSERT_NE(gemt->id(), QStringLiteral("[NEW]7"));
    const std::string marts = std::to_string(DemoDato(0, 301)) + ", " + std::to_string(DemoDato(0, 331));
    Execute("INSERT INTO kasse_tjeklaas (system_nummer, fra_dato, til_dato, art, tilstand) VALUES (5001, " + marts
        + ", 'K', 'L'), (5001, " + marts + ", 'O', 'T')");
    const qint64 foer = Antal();

    struct TCase
    {
        const char *Name;
        std::function<EksternposteringState()> Postering;
    };
    const TCase cases[] = {
        {"a new cash posting", [] { return NyPostering(QStringLiteral("I låst marts")); }},
        {"a stored one changed",
            [&] {
                gemt->setTekstPostering(QStringLiteral("Rettet i låst marts"));
                return gemt;
            }},
        {"a stored one moved out",
            [&] {
                gemt->setPosteringsDato(DemoDato(0, 405));
                return gemt;
            }},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        const EksternposteringState p = c.Postering();
        for (const int aendring : {0, kAlleAccepteret}) {
            p->setPosteringsTilstandsaendring(aendring);
            const TGemSvar svar = Gem(p);
            ASSERT_EQ(Koder(svar.Fejl), QList<int>{1610014});
            EXPECT_EQ(svar.Fejl[0]->propertyName(), QStringLiteral("posteringsDato"));
            EXPECT_EQ(
                svar.Fejl[0]->errorText(), QString::fromUtf8("Perioden er låst. Posteringer i den kan ikke ændres."));
            EXPECT_TRUE(svar.Meddelelser.isEmpty());
        }
    }
    gemt->setPosteringsTilstandsaendring(kAlleAccepteret);
    EXPECT_EQ(Koder(Slet(gemt)), QList<int>{1610014});
    EXPECT_EQ(Antal(), foer);
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE id = ?1 AND tekst = 'Før låsen'", gemt->id()), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM kasse_tjeklaas WHERE system_nummer = 5001"), 2);

    // A re-posting of the month is only checked there: it is asked about, and stored once accepted.
    const EksternposteringState om = NyPostering(QStringLiteral("Ompostering i marts"));
    om->setPosteringsType(QChar(u'O'));
    EXPECT_EQ(Koder(Gem(om).Meddelelser), QList<int>{1610116});
    om->setPosteringsTilstandsaendring(kAlleAccepteret);
    EXPECT_TRUE(Gem(om).Fejl.isEmpty());
    EXPECT_EQ(Antal(), foer + 1);
}

// A posting keeps the VAT share of its VAT code at the rate of its date, whatever VAT the client sent:
// codes 1 and 2 a fifth of an amount including 25 %, no VAT for code 0; a changed code or amount changes
// the stored VAT.
TEST_F(StandinKassePosteringTest, APostingCarriesTheVatOfItsCode)
{
    struct TCase
    {
        int KodeMoms;
        double Beloeb;
        double SendtMoms;
        qint64 MomsOere;
    };
    const TCase cases[] = {
        {1, -8000, 0, -160000},
        {2, 12345.67, 0, 246913},
        {1, -100, -1e125, -2000},
        {0, -8000, -1600, 0},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.KodeMoms);
        const EksternposteringState p = NyPostering(QStringLiteral("Moms"));
        p->setKodeMoms(c.KodeMoms);
        p->setBelob(c.Beloeb);
        p->setBelobMoms(c.SendtMoms);
        const TGemSvar svar = Gem(p);
        ASSERT_TRUE(svar.Fejl.isEmpty() && svar.Meddelelser.isEmpty());
        EXPECT_EQ(
            Count("SELECT belob_moms_oere FROM eksternpostering WHERE id = ?1", svar.Postering->id()), c.MomsOere);
        EXPECT_EQ(svar.Postering->belobMoms(), double(c.MomsOere) / 100);
    }

    const EksternposteringState rettet = Gem(NyPostering(QStringLiteral("Rettes"))).Postering;
    rettet->setKodeMoms(0);
    ASSERT_TRUE(Gem(rettet).Fejl.isEmpty());
    EXPECT_EQ(Count("SELECT belob_moms_oere FROM eksternpostering WHERE id = ?1", rettet->id()), 0);
    rettet->setKodeMoms(2);
    rettet->setBelob(500);
    ASSERT_TRUE(Gem(rettet).Fejl.isEmpty());
    EXPECT_EQ(Count("SELECT belob_moms_oere FROM eksternpostering WHERE id = ?1", rettet->id()), 10000);
}

// The totals per payment type and day that the balances read stay the sums of the postings through new
// postings, changes of amount, date and payment type, a deletion and an undo that saves the old values back.
TEST_F(StandinKassePosteringTest, TheKeptDayTotalsFollowEveryChangeOfThePostings)
{
    EXPECT_EQ(Count(kKasseDagsumAfvigelser), 0) << "the demo's generated postings";
    const EksternposteringState foerste = Gem(NyPostering(QStringLiteral("Foder"))).Postering;
    const EksternposteringState anden = Gem(NyPostering(QStringLiteral("Korn"))).Postering;
    ASSERT_TRUE(foerste && anden);
    EXPECT_EQ(Count(kKasseDagsumAfvigelser), 0) << "two new postings on one day";

    const std::pair<const char *, std::function<void(TEksternposteringState &)>> aendringer[] = {
        {"amount", [](TEksternposteringState &P) { P.setBelob(-1234.56); }},
        {"date", [](TEksternposteringState &P) { P.setPosteringsDato(DemoDato(0, 306)); }},
        {"payment type", [](TEksternposteringState &P) { P.setKodeBetalingsart(2); }},
    };
    const double beloeb = anden->belob();
    const int dato = anden->posteringsDato();
    const int art = anden->kodeBetalingsart();
    EksternposteringState rettet = anden;
    for (const auto &[navn, aendr] : aendringer) {
        SCOPED_TRACE(navn);
        aendr(*rettet);
        const TGemSvar svar = Gem(rettet);
        ASSERT_TRUE(svar.Fejl.isEmpty());
        rettet = svar.Postering;
        EXPECT_EQ(Count(kKasseDagsumAfvigelser), 0);
    }
    // The undo of the three changes.
    rettet->setBelob(beloeb);
    rettet->setPosteringsDato(dato);
    rettet->setKodeBetalingsart(art);
    ASSERT_TRUE(Gem(rettet).Fejl.isEmpty());
    EXPECT_EQ(Count(kKasseDagsumAfvigelser), 0) << "undone";

    EXPECT_TRUE(Slet(foerste).isEmpty());
    EXPECT_EQ(Count(kKasseDagsumAfvigelser), 0) << "deleted";
    EXPECT_EQ(Count("SELECT count(*) FROM kasse_dagsum WHERE antal <= 0"), 0) << "no empty day is kept";
}

// The account totals that the statement's pictures and the budget read instead of the postings, through the
// cash book's save, change and delete, and through changes the other modules make in SQL of their own.
TEST_F(StandinKassePosteringTest, TheKeptAccountTotalsFollowEveryChangeOfThePostings)
{
    EXPECT_EQ(Count(kKasseKontodagsumAfvigelser), 0) << "the demo's generated postings";
    const EksternposteringState foerste = Gem(NyPostering(QStringLiteral("Foder"))).Postering;
    const EksternposteringState anden = Gem(NyPostering(QStringLiteral("Korn"))).Postering;
    ASSERT_TRUE(foerste && anden);
    EXPECT_EQ(Count(kKasseKontodagsumAfvigelser), 0) << "two new postings on one day";

    const std::pair<const char *, std::function<void(TEksternposteringState &)>> aendringer[] = {
        {"amount", [](TEksternposteringState &P) { P.setBelob(-1234.56); }},
        {"quantities",
            [](TEksternposteringState &P) {
                P.setKvantum1Postering(0.1);
                P.setKvantum2Postering(7.005);
            }},
        {"account", [](TEksternposteringState &P) { P.setKontoSpecifikation(0); }},
        {"date", [](TEksternposteringState &P) { P.setPosteringsDato(DemoDato(0, 306)); }},
    };
    EksternposteringState rettet = anden;
    for (const auto &[navn, aendr] : aendringer) {
        SCOPED_TRACE(navn);
        aendr(*rettet);
        const TGemSvar svar = Gem(rettet);
        ASSERT_TRUE(svar.Fejl.isEmpty());
        rettet = svar.Postering;
        EXPECT_EQ(Count(kKasseKontodagsumAfvigelser), 0);
    }

    EXPECT_TRUE(Slet(foerste).isEmpty());
    EXPECT_EQ(Count(kKasseKontodagsumAfvigelser), 0) << "deleted";

    const char *sql[] = {
        "UPDATE eksternpostering SET kvantum1 = kvantum1 + 0.3, konto = 201000 WHERE system_nummer = 5001 "
        "AND posterings_dato / 100 % 100 = 2",
        "UPDATE eksternpostering SET system_nummer = 5002, loebenummer = loebenummer + 100000 "
        "WHERE system_nummer = 5001 AND posterings_dato / 100 % 100 = 3",
        "DELETE FROM eksternpostering WHERE system_nummer = 5001 AND posterings_dato / 100 % 100 = 4",
        "UPDATE eksternpostering SET kvantum2 = kvantum2 + 1.005 WHERE system_nummer = 5001 "
        "AND posterings_dato / 100 % 100 = 5",
    };
    for (const char *s : sql) {
        SCOPED_TRACE(s);
        Execute(s);
        EXPECT_EQ(Count(kKasseKontodagsumAfvigelser), 0);
    }

    EXPECT_EQ(Count("SELECT count(*) FROM kasse_kontodagsum WHERE antal <= 0"), 0) << "no empty day is kept";
}

// Under --drop-save-answers the server stores the posting and closes the connection unanswered, as a
// network failure during the save would; the next save is answered again.
class StandinKasseTabtSvarTest : public StandinKassePosteringTest
{
protected:
    QStringList ServerArgs() const override
    {
        return StandinKassePosteringTest::ServerArgs()
            + QStringList{QStringLiteral("--drop-save-answers"), QStringLiteral("1")};
    }
};

TEST_F(StandinKasseTabtSvarTest, TheFirstSaveIsStoredButUnanswered)
{
    EXPECT_ANY_THROW(Gem(NyPostering(QStringLiteral("Uden svar"))));
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE tekst = 'Uden svar'"), 1);
    const TGemSvar svar = Gem(NyPostering(QStringLiteral("Med svar")));
    ASSERT_TRUE(svar.Postering);
    EXPECT_GT(svar.Postering->id().toLongLong(), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE tekst = 'Med svar'"), 1);
}

// -- Sums and searches ------------------------------------------------------------------------------------

// A filter as the search dialog resets it: every criterion at its null value.
FindPosteringerState TomtFilter()
{
    constexpr int nul = -2147483647;
    constexpr double nulDecimal = -1e125;
    auto f = std::make_shared<TFindPosteringerState>();
    f->setId(QStringLiteral("[NEW]filter"));
    for (auto setter : {&TFindPosteringerState::setKontoIntervalFraGrundkonto,
             &TFindPosteringerState::setKontoIntervalFraSpecifikation,
             &TFindPosteringerState::setKontoIntervalTilGrundkonto,
             &TFindPosteringerState::setKontoIntervalTilSpecifikation, &TFindPosteringerState::setKontonrExclGrundkonto,
             &TFindPosteringerState::setKontonrExclSpecifikation})
        (f.get()->*setter)(-1);
    for (auto setter : {&TFindPosteringerState::setGrundKontoIntervalFra1Grundkonto,
             &TFindPosteringerState::setGrundKontoIntervalTil1Grundkonto,
             &TFindPosteringerState::setGrundKontoIntervalFra2Grundkonto,
             &TFindPosteringerState::setGrundKontoIntervalTil2Grundkonto,
             &TFindPosteringerState::setGrundKontoIntervalSpecifikation, &TFindPosteringerState::setBilagPostering,
             &TFindPosteringerState::setIdFelt2, &TFindPosteringerState::setKodeProduktionsgrenFra,
             &TFindPosteringerState::setKodeProduktionsgrenTil, &TFindPosteringerState::setKodeMoms,
             &TFindPosteringerState::setKodeSted})
        (f.get()->*setter)(nul);
    f->setBelobFra(nulDecimal);
    f->setBelobTil(nulDecimal);
    f->setKvantum2Postering(nulDecimal);
    return f;
}

TEST_F(StandinKassePosteringTest, VoucherSumsAreTheSumsOfTheStore)
{
    // A voucher of last year with more than one posting, and the payment type and reference of one of them.
    const std::string iAar = " FROM eksternpostering WHERE system_nummer = 5001 AND posterings_dato BETWEEN "
        + std::to_string(DemoDato(1, 101)) + " AND " + std::to_string(DemoDato(1, 1231)) + " AND ";
    const qint64 bilag = Count("SELECT bilag" + iAar + "1 GROUP BY bilag HAVING count(*) > 1 ORDER BY bilag LIMIT 1");
    ASSERT_GT(bilag, 0);
    const QString b = QString::number(bilag);
    const qint64 dato = Count("SELECT max(posterings_dato)" + iAar + "bilag = ?1", b);
    const qint64 idfelt2 = Count("SELECT idfelt2" + iAar + "bilag = ?1 LIMIT 1", b);
    const qint64 brutto = Count("SELECT sum(belob_oere)" + iAar + "bilag = ?1", b);
    const qint64 moms = Count("SELECT sum(belob_moms_oere)" + iAar + "bilag = ?1", b);

    EXPECT_EQ(FStub.beregnSumAfBilag(kOestergaard, int(bilag), int(dato)), double(brutto) / 100);
    EXPECT_EQ(FStub.beregnSumAfBilag(kOestergaard, 999999, int(dato)), 0.0);

    auto felter = std::make_shared<TSumFelterState>();
    felter->setId(QStringLiteral("[NEW]sum"));
    felter->setSystemNummer(kOestergaard);
    felter->setAktuellePosteringsDato(int(dato));
    felter->setAktuelleBilagNummer(int(bilag));
    felter->setAktuelleIdFelt1(QStringLiteral("FA"));
    felter->setAktuelleIdFelt2(int(idfelt2));
    felter->setAktuelleBetalingsArt(1);
    felter->setSumBilagBrutto(123);
    SumFelterState svar = felter;
    FStub.findSummerForBilag(svar);
    EXPECT_EQ(svar->id(), QStringLiteral("[NEW]sum"));
    EXPECT_EQ(svar->aktuelleBilagNummer(), int(bilag));
    EXPECT_EQ(svar->sumBilagBrutto(), double(brutto) / 100);
    EXPECT_EQ(svar->sumBilagMoms(), double(moms) / 100);
    EXPECT_EQ(svar->sumBilagNetto(), double(brutto - moms) / 100);
    EXPECT_EQ(svar->sumIdFelter(),
        double(Count(
            "SELECT coalesce(sum(belob_oere), 0)" + iAar + "idfelt1 = 'FA' AND idfelt2 = ?1", QString::number(idfelt2)))
            / 100);
    EXPECT_EQ(svar->sumBetalingsArt(),
        double(Count(
            "SELECT sum(belob_oere)" + iAar + "kode_betalingsart = 1 AND posterings_dato <= ?1", QString::number(dato)))
            / 100);
    EXPECT_EQ(svar->nyesteLPosteringDato(), 0);

    auto notater = std::make_shared<TSumFelterNotaterState>();
    notater->setId(QStringLiteral("[NEW]notater"));
    notater->setSystemNummer(kOestergaard);
    notater->setVisDatoNotaterKasseregistrering(DemoDato(1, 1231));
    notater->setAntalNotaterKasseregistrering(5);
    SumFelterNotaterState notatSvar = notater;
    FStub.findSummerForNotater(notatSvar);
    EXPECT_EQ(notatSvar->id(), QStringLiteral("[NEW]notater"));
    EXPECT_EQ(notatSvar->antalNotaterKasseregistrering(), 0);
}

// A search finds what SQL finds over the store, in key order or by amount, with the sums of it all.
TEST_F(StandinKassePosteringTest, ASearchFindsWhatSqlFinds)
{
    struct TCase
    {
        const char *Name;
        std::function<void(TFindPosteringerState &)> Filter;
        std::string Where;
    };
    const TCase cases[] = {
        {"a quarter on an account interval",
            [](TFindPosteringerState &F) {
                F.setAnfordringFraDato(DemoDato(1, 101));
                F.setAnfordringTilDato(DemoDato(1, 331));
                F.setKontoIntervalFraGrundkonto(2010);
                F.setKontoIntervalFraSpecifikation(0);
                F.setKontoIntervalTilGrundkonto(2110);
                F.setKontoIntervalTilSpecifikation(0);
            },
            "posterings_dato BETWEEN " + std::to_string(DemoDato(1, 101)) + " AND " + std::to_string(DemoDato(1, 331))
                + " AND konto BETWEEN 201000 AND 211000"},
        {"two basic-account ranges",
            [](TFindPosteringerState &F) {
                F.setKontoInterval(soegningInterval::GRUNDKONTO_INTERVAL);
                F.setGrundKontoIntervalFra1Grundkonto(1010);
                F.setGrundKontoIntervalTil1Grundkonto(1110);
                F.setGrundKontoIntervalFra2Grundkonto(7110);
                F.setGrundKontoIntervalTil2Grundkonto(7110);
                F.setGrundKontoIntervalSpecifikation(0);
            },
            "(konto / 100 BETWEEN 1010 AND 1110 OR konto / 100 = 7110) AND konto % 100 = 0"},
        {"an amount interval and a text, largest first",
            [](TFindPosteringerState &F) {
                F.setBelobFra(-5000);
                F.setBelobTil(-1000.5);
                F.setTekstPostering(QStringLiteral("FODER"));
                F.setBelobSortering(beloebSekvens::FALDENDE_SEKVENS);
            },
            "belob_oere BETWEEN -500000 AND -100050 AND tekst LIKE '%foder%'"},
        {"cash postings of sales VAT left out, one account excluded",
            [](TFindPosteringerState &F) {
                F.setPostType(QStringLiteral("K"));
                F.setKontonrExclGrundkonto(7110);
                F.setKontonrExclSpecifikation(0);
            },
            "posterings_type = 'K' AND konto <> 711000"},
        {"a VAT code and a reference kind",
            [](TFindPosteringerState &F) {
                F.setKodeMoms(2);
                F.setIdFelt1(QStringLiteral("FA"));
                F.setBelobSortering(beloebSekvens::STIGENDE_SEKVENS);
            },
            "kode_moms = 2 AND idfelt1 = 'FA'"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        const FindPosteringerState filter = TomtFilter();
        c.Filter(*filter);
        FindSumState sum;
        generel::InvalidStateStates fejl;
        const EksternposteringStateArray fundne = FStub.listPosteringerMedFilter(kOestergaard, filter, sum, fejl);
        const std::string where = std::string(" FROM eksternpostering WHERE system_nummer = 5001 AND ") + c.Where;
        const qint64 antal = Count("SELECT count(*)" + where);
        ASSERT_GT(antal, 0);
        EXPECT_EQ(fundne.size(), antal);
        EXPECT_TRUE(fejl.isEmpty());
        ASSERT_TRUE(sum);
        EXPECT_FALSE(sum->id().isEmpty());
        EXPECT_EQ(sum->bruttoBeloeb(), double(Count("SELECT sum(belob_oere)" + where)) / 100);
        EXPECT_EQ(sum->momsBeloeb(), double(Count("SELECT sum(belob_moms_oere)" + where)) / 100);
        EXPECT_EQ(sum->nettoBeloeb(), double(Count("SELECT sum(belob_oere - belob_moms_oere)" + where)) / 100);
        qint64 oere = 0;
        for (qsizetype i = 0; i < fundne.size(); ++i) {
            oere += qRound64(fundne[i]->belob() * 100);
            if (i == 0)
                continue;
            const TEksternposteringState &a = *fundne[i - 1];
            const TEksternposteringState &b = *fundne[i];
            if (filter->belobSortering() == beloebSekvens::FALDENDE_SEKVENS)
                EXPECT_GE(a.belob(), b.belob());
            else if (filter->belobSortering() == beloebSekvens::STIGENDE_SEKVENS)
                EXPECT_LE(a.belob(), b.belob());
            else
                EXPECT_LT(std::tuple(a.posteringsDato(), a.posteringsType().unicode(), a.lobenummerPostering()),
                    std::tuple(b.posteringsDato(), b.posteringsType().unicode(), b.lobenummerPostering()));
        }
        EXPECT_EQ(double(oere) / 100, sum->bruttoBeloeb());
    }
}

TEST_F(StandinKassePosteringTest, AFromAccountAfterTheToAccountIsRefused)
{
    const FindPosteringerState filter = TomtFilter();
    filter->setKontoIntervalFraGrundkonto(3010);
    filter->setKontoIntervalTilGrundkonto(2010);
    FindSumState sum;
    generel::InvalidStateStates fejl;
    EXPECT_THROW(FStub.listPosteringerMedFilter(kOestergaard, filter, sum, fejl), EInvalidStateException);
}

// -- Opening balances, balances per payment type and periods ---------------------------------------------

constexpr int kVestergaard = 5002;

class StandinKasseSaldiTest : public StandinKasseregistreringTest
{
protected:
    PrimoSaldoStateArray Primo(int SystemNummer, int &Dato)
    {
        generel::InvalidStateStates meddelelser;
        const PrimoSaldoStateArray linier = FStub.listPrimoSaldi(kKontoplan, kKreds, SystemNummer, Dato, meddelelser);
        EXPECT_TRUE(meddelelser.isEmpty());
        return linier;
    }
};

// Østergård opened its cash book at the start of last year with a balance on each of its three payment
// types; Vestergård has none yet and is offered its payment types at the start of its first open year.
TEST_F(StandinKasseSaldiTest, OpeningBalancesAreListedPerPaymentType)
{
    EXPECT_TRUE(FStub.findesPrimoSaldi(kOestergaard));
    EXPECT_FALSE(FStub.findesPrimoSaldi(kVestergaard));
    EXPECT_THROW(FStub.findesPrimoSaldi(999999), EInvalidStateException);

    int dato = 0;
    const PrimoSaldoStateArray oester = Primo(kOestergaard, dato);
    EXPECT_EQ(dato, DemoDato(1, 101));
    ASSERT_EQ(oester.size(), 3);
    const int konti[] = {601000, 611000, 601005};
    const double saldi[] = {250000.0, 5000.0, 12500.0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(oester[i]->betalingsArtNummer(), i + 1);
        EXPECT_EQ(oester[i]->grundKontoNummer() * 100 + oester[i]->specKontoNummer(), konti[i]);
        EXPECT_FALSE(oester[i]->kontoTekst().isEmpty());
        EXPECT_FALSE(oester[i]->id().isEmpty());
        EXPECT_EQ(oester[i]->primoSaldo(), saldi[i]);
    }

    const PrimoSaldoStateArray vester = Primo(kVestergaard, dato);
    EXPECT_EQ(dato, DemoDato(1, 101));
    ASSERT_EQ(vester.size(), 2) << "the district's payment types";
    for (const PrimoSaldoState &l : vester)
        EXPECT_EQ(l->primoSaldo(), 0.0);
}

// Both demo properties keep books through the current year up to the day the demo was loaded, with the
// balances of a farm: the bank in the hundreds of thousands of kroner and the till never below nothing.
TEST_F(StandinKasseSaldiTest, TheDemoBooksRunUpToTodayWithAFarmsBalances)
{
    const QDate idag = Kalender::IDag();
    const int iDag = DemoDato(0, idag.month() * 100 + idag.day());
    // The balance of a payment type in øre after each posting, in the order of the posting key.
    const auto saldi = [](int SystemNummer, int Betalingsart) {
        return "SELECT (SELECT coalesce(sum(saldo_oere), 0) FROM kasse_primosaldo WHERE system_nummer = "
            + std::to_string(SystemNummer) + " AND betalingsart = " + std::to_string(Betalingsart)
            + ") + sum(belob_oere) OVER (ORDER BY posterings_dato, posterings_type, loebenummer) AS saldo "
              "FROM eksternpostering WHERE system_nummer = "
            + std::to_string(SystemNummer) + " AND kode_betalingsart = " + std::to_string(Betalingsart);
    };
    for (const int systemNummer : {kOestergaard, kVestergaard}) {
        SCOPED_TRACE(systemNummer);
        const std::string ejendom = " FROM eksternpostering WHERE system_nummer = " + std::to_string(systemNummer);
        for (int maaned = 1; maaned < idag.month(); ++maaned)
            EXPECT_GT(Count("SELECT count(*)" + ejendom
                          + " AND posterings_dato / 100 = " + std::to_string(DemoDato(0, maaned * 100) / 100)),
                0)
                << "month " << maaned;
        if (idag.month() > 1) {
            const qint64 sidste = Count("SELECT max(posterings_dato)" + ejendom);
            EXPECT_LE(sidste, iDag);
            const QDate tiDageFoer = idag.addDays(-10);
            EXPECT_GE(sidste, tiDageFoer.year() * 10000 + tiDageFoer.month() * 100 + tiDageFoer.day());
        }
        const qint64 bank = Count("SELECT (SELECT coalesce(sum(saldo_oere), 0) FROM kasse_primosaldo WHERE "
                                  "system_nummer = "
            + std::to_string(systemNummer) + " AND betalingsart = 1) + (SELECT sum(belob_oere)" + ejendom
            + " AND kode_betalingsart = 1)");
        EXPECT_GE(bank, 100000 * 100);
        EXPECT_LT(bank, 1000000 * 100);
        EXPECT_GE(Count("SELECT coalesce(min(saldo), 0) FROM (" + saldi(systemNummer, 2) + ")"), 0);
    }
}

// Any bad line or date refuses the whole save; a good one replaces the property's balances.
TEST_F(StandinKasseSaldiTest, SavedOpeningBalancesAreRefusedOrStoredWhole)
{
    struct TCase
    {
        const char *Name;
        int Dato;
        std::function<void(TPrimoSaldoState &)> Aendr;
        int Code;
        const char *Property;
    };
    const TCase cases[] = {
        {"an account outside the chart", DemoDato(1, 101), [](TPrimoSaldoState &L) { L.setGrundKontoNummer(9999); },
            1610001, "grundKontoNummer"},
        {"a sub-account the chart lacks", DemoDato(1, 101), [](TPrimoSaldoState &L) { L.setSpecKontoNummer(7); },
            1610001, "grundKontoNummer"},
        {"a payment type the property lacks", DemoDato(1, 101), [](TPrimoSaldoState &L) { L.setBetalingsArtNummer(3); },
            1610010, "betalingsArtNummer"},
        {"a date in the locked year", DemoDato(2, 101), [](TPrimoSaldoState &) {}, 1610003, "primoDato"},
        {"a date before the accounting years", DemoDato(3, 101), [](TPrimoSaldoState &) {}, 1610002, "primoDato"},
    };
    int dato = 0;
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        const PrimoSaldoStateArray linier = Primo(kVestergaard, dato);
        ASSERT_EQ(linier.size(), 2);
        linier[0]->setPrimoSaldo(100);
        c.Aendr(*linier[1]);
        generel::InvalidStateStates meddelelser, fejl;
        FStub.savePrimoSaldi(kVestergaard, c.Dato, linier, meddelelser, fejl);
        ASSERT_EQ(Koder(fejl), QList<int>{c.Code});
        EXPECT_EQ(fejl[0]->propertyName(), QString::fromLatin1(c.Property));
        EXPECT_FALSE(fejl[0]->errorText().isEmpty());
        EXPECT_FALSE(FStub.findesPrimoSaldi(kVestergaard));
    }

    PrimoSaldoStateArray linier = Primo(kVestergaard, dato);
    linier[0]->setPrimoSaldo(1234.56);
    linier[1]->setPrimoSaldo(-0.35);
    generel::InvalidStateStates meddelelser, fejl;
    FStub.savePrimoSaldi(kVestergaard, DemoDato(0, 101), linier, meddelelser, fejl);
    EXPECT_TRUE(fejl.isEmpty() && meddelelser.isEmpty());
    EXPECT_TRUE(FStub.findesPrimoSaldi(kVestergaard));
    linier = Primo(kVestergaard, dato);
    EXPECT_EQ(dato, DemoDato(0, 101));
    ASSERT_EQ(linier.size(), 2);
    EXPECT_EQ(linier[0]->primoSaldo(), 1234.56);
    EXPECT_EQ(linier[1]->primoSaldo(), -0.35);
    EXPECT_EQ(Count("SELECT sum(saldo_oere) FROM kasse_primosaldo WHERE system_nummer = 5002"), 123456 - 35);
}

// Each payment type's balance is its opening balance plus its postings from the opening date on.
TEST_F(StandinKasseSaldiTest, BalancesPerPaymentTypeAreTheOpeningBalancePlusThePostings)
{
    const AfstemningsLinieStateArray linier = FStub.listSaldoPrBetArt(kOestergaard);
    ASSERT_EQ(linier.size(), 3);
    for (const AfstemningsLinieState &l : linier) {
        SCOPED_TRACE(l->betalingsArt());
        const QString art = QString::number(l->betalingsArt());
        const qint64 primo
            = Count("SELECT saldo_oere FROM kasse_primosaldo WHERE system_nummer = 5001 AND betalingsart = ?1", art);
        const qint64 bevaegelse = Count("SELECT coalesce(sum(belob_oere), 0) FROM eksternpostering WHERE system_nummer "
                                        "= 5001 AND kode_betalingsart = ?1 AND posterings_dato >= "
                + std::to_string(DemoDato(1, 101)),
            art);
        EXPECT_EQ(l->systemNummer(), kOestergaard);
        EXPECT_EQ(l->kontoNummer(),
            Count("SELECT konto FROM kasse_primosaldo WHERE system_nummer = 5001 AND betalingsart = ?1", art));
        EXPECT_FALSE(l->kontoTekst().isEmpty());
        EXPECT_EQ(l->primoSaldo(), double(primo) / 100);
        EXPECT_EQ(l->ultimoSaldo(), double(primo + bevaegelse) / 100);
    }
    EXPECT_NE(linier[0]->ultimoSaldo(), linier[0]->primoSaldo()) << "the bank has postings";

    const AfstemningsLinieStateArray vester = FStub.listSaldoPrBetArt(kVestergaard);
    ASSERT_EQ(vester.size(), 2);
    EXPECT_EQ(vester[0]->primoSaldo(), 0.0);
    EXPECT_EQ(vester[0]->ultimoSaldo(),
        double(
            Count("SELECT sum(belob_oere) FROM eksternpostering WHERE system_nummer = 5002 AND kode_betalingsart = 1"))
            / 100);
}

// The task choice's statement period (the current calendar year), moved by whole years to hold a date.
TEST_F(StandinKasseSaldiTest, ThePeriodOfTheTaskChoiceHoldsTheDate)
{
    struct TCase
    {
        const char *Name;
        int Dato;
        int Fra;
        int Til;
    };
    const TCase cases[] = {
        {"no date", 0, DemoDato(0, 101), DemoDato(0, 1231)},
        {"a date of this year", DemoDato(0, 615), DemoDato(0, 101), DemoDato(0, 1231)},
        {"a date of last year", DemoDato(1, 1215), DemoDato(1, 101), DemoDato(1, 1231)},
        {"a date of the locked year", DemoDato(2, 101), DemoDato(2, 101), DemoDato(2, 1231)},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        const generel::PeriodeState p = FStub.foreslaaPeriodeUdFraOpgavevalg(kOestergaard, c.Dato);
        ASSERT_TRUE(p);
        EXPECT_FALSE(p->id().isEmpty());
        EXPECT_EQ(p->fraDato(), c.Fra);
        EXPECT_EQ(p->tilDato(), c.Til);
    }
    EXPECT_THROW(FStub.foreslaaPeriodeUdFraOpgavevalg(999999, 0), EInvalidStateException);
}

// The months up to the current one, newest first: this year's May checked, last year's December
// reconciled, the locked year's months locked, the others without a state.
TEST_F(StandinKasseSaldiTest, ThePeriodListRunsBackFromTheCurrentMonth)
{
    for (const int art : {0, 1}) {
        SCOPED_TRACE(art);
        const PeriodeTilstandStateArray perioder
            = FStub.listPerioderTilstande(periodeListTyper(art), kKreds, kOestergaard);
        const QDate idag = Kalender::IDag();
        ASSERT_EQ(perioder.size(), 24 + idag.month());
        EXPECT_EQ(perioder[0]->periodeFra(), DemoDato(0, idag.month() * 100 + 1));
        EXPECT_EQ(perioder.last()->periodeFra(), DemoDato(2, 101));
        QString tilstande;
        for (qsizetype i = 0; i < perioder.size(); ++i) {
            EXPECT_EQ(perioder[i]->sekvens(), i + 1);
            if (i > 0) {
                const QDate foer = QDate::fromString(QString::number(perioder[i - 1]->periodeFra()), u"yyyyMMdd");
                EXPECT_EQ(perioder[i]->periodeTil(), foer.addDays(-1).toString(u"yyyyMMdd").toInt());
            }
            tilstande += perioder[i]->tilstand();
        }
        // This year's May is the Control demo's checked month.
        QString iAar(idag.month(), u' ');
        iAar[idag.month() - 5] = u'T';
        EXPECT_EQ(tilstande, iAar + u'A' + QString(11, u' ') + QString(12, u'L'));
    }
}

// -- The --generate-postings option -----------------------------------------------------------------------

TEST_F(StandinKasseregistreringTest, GeneratePostingsAddsThemOrRefusesABadValue)
{
    struct TCase
    {
        const char *Value;
        const char *Message;
    };
    const TCase cases[] = {
        {"10001", "is not PROPERTY:N"},
        {"10001:0", "is not PROPERTY:N"},
        {"10001:ti", "is not PROPERTY:N"},
        {"Øster:5", "is not PROPERTY:N"},
        {"10001:10000001", "is not PROPERTY:N"},
        {"99999:10", "there is no property 99999"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Value);
        QTemporaryDir folder;
        TStandinProcess server(folder.path());
        EXPECT_FALSE(server.Start(
            {QStringLiteral("--seed-demo"), QStringLiteral("--generate-postings"), QString::fromUtf8(c.Value)}));
        EXPECT_TRUE(server.Log().contains(QString::fromUtf8(c.Message))) << server.Log().toStdString();
    }

    const auto antal = [](const TStandinProcess &Server, const char *Sql) {
        sqlite3 *db = nullptr;
        EXPECT_EQ(
            sqlite3_open_v2(QFile::encodeName(Server.DatabasePath()).constData(), &db, SQLITE_OPEN_READONLY, nullptr),
            SQLITE_OK);
        sqlite3_stmt *q = nullptr;
        sqlite3_prepare_v2(db, Sql, -1, &q, nullptr);
        const qint64 n = sqlite3_step(q) == SQLITE_ROW ? sqlite3_column_int64(q, 0) : -1;
        sqlite3_finalize(q);
        sqlite3_close(db);
        return n;
    };
    const char *const oester = "SELECT count(*) FROM eksternpostering WHERE system_nummer = 5001";
    const char *const vester = "SELECT count(*) FROM eksternpostering WHERE system_nummer = 5002";
    // What the demo data holds itself, all in those years.
    QTemporaryDir demoFolder;
    TStandinProcess demo(demoFolder.path());
    ASSERT_TRUE(demo.Start({QStringLiteral("--seed-demo")})) << demo.Log().toStdString();
    EXPECT_EQ(demo.Stop(), 0);

    // Given twice, it adds both counts over last year and this.
    QTemporaryDir folder;
    TStandinProcess server(folder.path());
    ASSERT_TRUE(server.Start({QStringLiteral("--seed-demo"), QStringLiteral("--generate-postings"),
        QStringLiteral("10001:300"), QStringLiteral("--generate-postings"), QStringLiteral("10002:200")}))
        << server.Log().toStdString();
    // The bulk inserts leave no write-ahead log behind them.
    EXPECT_EQ(QFileInfo(server.DatabasePath() + QStringLiteral("-wal")).size(), 0);
    EXPECT_EQ(server.Stop(), 0);
    EXPECT_EQ(antal(server, oester), antal(demo, oester) + 300);
    EXPECT_EQ(antal(server, vester), antal(demo, vester) + 200);
    const std::string udenfor = "SELECT count(*) FROM eksternpostering WHERE posterings_dato NOT BETWEEN "
        + std::to_string(DemoDato(1, 101)) + " AND " + std::to_string(DemoDato(0, 1231));
    EXPECT_EQ(antal(server, udenfor.c_str()), 0);
    EXPECT_EQ(antal(server, kKasseDagsumAfvigelser), 0);
}

} // namespace StandinKasseregistreringTest
} // namespace StandinTest
