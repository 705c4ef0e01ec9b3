// The received invoices of the Control review and their lines. An e-invoice is the "DA" postings of one
// invoice number (idfelt2) that the transfer posted; the review shows those changed after the e-invoice
// date. A line is a posting of the cash book, saved and deleted through the cash book's own save with its
// checks and its questions about the period's states; the lines of the period without a document link
// are the ready-to-link step's.

#include <algorithm>
#include <map>
#include <string>

#include <QDate>
#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRows.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kasseregistrering/Kasseregistrering.h"

namespace Kasseregistrering {

using kasseregistrering::ControlFakturaDetailState;
using kasseregistrering::ControlFakturaDetailStateArray;
using kasseregistrering::ControlFakturaState;
using kasseregistrering::ControlFakturaStateArray;
using kasseregistrering::EksternposteringState;
using kasseregistrering::TControlFakturaDetailState;

namespace {

const QString kLinieKlasse = QStringLiteral("ControlFakturaDetailState");

// The line's columns: named after the members they fill, then account, quantities and amounts by hand.
constexpr const char *kControlKolonner
    = "id, posterings_dato AS posteringsDato, bilag AS bilagPostering, posterings_type AS posteringsType, "
      "posteringsundertype AS posteringsUndertype, indberetter_kode AS indberetterKode, "
      "loebenummer AS lobenummerPostering, tekst AS tekstPostering, kode_produktionsgren AS kodeProduktionsgren, "
      "kode_sted AS kodeSted, kode_moms AS kodeMoms, kode_virkprivat AS kodeVirkprivat, kode_person AS kodePerson, "
      "kode_aflusning AS kodeAflusning, kode_ajour AS kodeAjour, kode_godkend AS kodeGodkend, "
      "kode_betalingsart AS kodeBetalingsart, idfelt1 AS idfelt1, idfelt2 AS idfelt2, "
      "url_oprindelse AS urlOprindelse, url AS url, arkiv_kommentar AS arkivKommentar, efaktura_note AS eFakturaNote, "
      "prediction_id AS predictionId, ajour_dato AS ajourfoertDato, ajour_ini AS ajourfoertInitialer, konto, "
      "kvantum1, kvantum2, belob_oere, belob_moms_oere";
constexpr int kKontoKolonne = 26;

ControlFakturaDetailState LinieAf(const TSqlStatement &Q)
{
    auto l = RowValue<TControlFakturaDetailState>(Q);
    l->setId(Hovedmodul::IdOfRow(Q.Int(0)));
    l->setGammelPosteringsDato(int(Q.Int(1)));
    l->setKontoGrundkonto(int(Q.Int(kKontoKolonne) / 100));
    l->setKontoSpecifikation(int(Q.Int(kKontoKolonne) % 100));
    l->setKvantum1Postering(Q.Text(kKontoKolonne + 1).toDouble());
    l->setKvantum2Postering(Q.Text(kKontoKolonne + 2).toDouble());
    l->setBelobPostering(double(Q.Int(kKontoKolonne + 3)) / 100);
    l->setMomsPostering(double(Q.Int(kKontoKolonne + 4)) / 100);
    return l;
}

// The invoice of its lines (in their order): the first line's date, voucher, account, text and codes, the
// sums of quantity, amount and VAT, and the last change.
ControlFakturaState Faktura(int SystemNummer, const ControlFakturaDetailStateArray &Linier)
{
    const TControlFakturaDetailState &foerste = *Linier.front();
    auto f = std::make_shared<kasseregistrering::TControlFakturaState>();
    f->setId(QStringLiteral("ControlFaktura:%1:%2").arg(SystemNummer).arg(foerste.idfelt2()));
    f->setPosteringsDato(foerste.posteringsDato());
    f->setBilagPostering(foerste.bilagPostering());
    f->setKontoGrundkonto(foerste.kontoGrundkonto());
    f->setKontoSpecifikation(foerste.kontoSpecifikation());
    f->setTekstPostering(foerste.tekstPostering());
    f->setKodeProduktionsgren(foerste.kodeProduktionsgren());
    f->setKodeSted(foerste.kodeSted());
    f->setKodeMoms(foerste.kodeMoms());
    f->setKodeVirkprivat(foerste.kodeVirkprivat());
    f->setKodePerson(foerste.kodePerson());
    f->setKodeAflusning(foerste.kodeAflusning());
    f->setIdfelt2(foerste.idfelt2());
    f->setUrlOprindelse(foerste.urlOprindelse());
    f->setUrl(foerste.url());
    f->setArkivKommentar(foerste.arkivKommentar());
    f->setEFakturaNote(foerste.eFakturaNote());
    f->setPredictionId(foerste.predictionId());
    qint64 belob = 0;
    qint64 moms = 0;
    double kvantum = 0;
    for (const ControlFakturaDetailState &l : Linier) {
        belob += qRound64(l->belobPostering() * 100);
        moms += qRound64(l->momsPostering() * 100);
        kvantum += l->kvantum1Postering();
        // A line the transfer could not place marks the invoice.
        if (l->kodeAflusning() == QLatin1Char('F'))
            f->setKodeAflusning(QLatin1Char('F'));
        if (l->ajourfoertDato() >= f->ajourfoertDato()) {
            f->setAjourfoertDato(l->ajourfoertDato());
            f->setAjourfoertInitialer(l->ajourfoertInitialer());
        }
    }
    f->setBelobPostering(double(belob) / 100);
    f->setMomsPostering(double(moms) / 100);
    f->setKvantum1Postering(kvantum);
    f->setDetailListe(Linier);
    return f;
}

// Filter 0 shows the invoices whose lines are not all on one account, any other all of them.
ControlFakturaStateArray Fakturaer(sqlite3 *Db, int SystemNummer, int Filter, int Dato)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    TSqlStatement q(Db,
        std::string("SELECT ") + kControlKolonner
            + " FROM eksternpostering WHERE system_nummer = ?1 AND idfelt1 = 'DA' AND idfelt2 IN (SELECT idfelt2 "
              "FROM eksternpostering WHERE system_nummer = ?1 AND idfelt1 = 'DA' GROUP BY idfelt2 "
              "HAVING max(ajour_dato) > ?2 AND (?3 <> 0 OR count(DISTINCT konto) > 1)) "
              "ORDER BY idfelt2, posterings_dato, loebenummer, id");
    q.Bind(1, SystemNummer).Bind(2, Dato).Bind(3, Filter == 0 ? 0 : 1);
    ControlFakturaStateArray fakturaer;
    ControlFakturaDetailStateArray linier;
    const auto afslut = [&] {
        if (!linier.isEmpty())
            fakturaer.append(Faktura(SystemNummer, linier));
        linier.clear();
    };
    while (q.Step()) {
        ControlFakturaDetailState l = LinieAf(q);
        if (!linier.isEmpty() && linier.front()->idfelt2() != l->idfelt2())
            afslut();
        linier.append(std::move(l));
    }
    afslut();
    std::stable_sort(
        fakturaer.begin(), fakturaer.end(), [](const ControlFakturaState &A, const ControlFakturaState &B) {
            return A->posteringsDato() < B->posteringsDato();
        });
    return fakturaer;
}

// The lines from outside (an invoice's, or flagged as electronic) without a document link.
constexpr const char *kUdenLink
    = " FROM eksternpostering WHERE system_nummer = ?1 AND posterings_dato BETWEEN ?2 AND ?3 AND trim(url) = '' "
      "AND (idfelt1 = 'DA' OR nem_faktura <> 0)";

ControlFakturaDetailStateArray LinierUdenLink(sqlite3 *Db, int SystemNummer, int Fra, int Til)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    TSqlStatement q(Db,
        std::string("SELECT ") + kControlKolonner + kUdenLink
            + " ORDER BY posterings_dato, posterings_type, indberetter_kode, posteringsundertype, loebenummer");
    q.Bind(1, SystemNummer).Bind(2, Fra).Bind(3, Til);
    ControlFakturaDetailStateArray linier;
    while (q.Step())
        linier.append(LinieAf(q));
    return linier;
}

// The posting the line stands for: the stored one with what the line changes, or a new posting.
EksternposteringState SomPostering(sqlite3 *Db, int SystemNummer, const TControlFakturaDetailState &L)
{
    EksternposteringState p = GemtPostering(Db, SystemNummer, L.id());
    if (!p) {
        p = std::make_shared<kasseregistrering::TEksternposteringState>();
        p->setId(L.id());
        // A line the user adds to an invoice is an ordinary posting.
        p->setPosteringsType(
            L.posteringsType().isNull() || L.posteringsType() == QLatin1Char(' ') ? QChar(u'E') : L.posteringsType());
        p->setIndberetterKode(L.indberetterKode());
        p->setPosteringsundertype(L.posteringsUndertype());
    }
    p->setSystemNummer(SystemNummer);
    p->setPosteringsDato(L.posteringsDato());
    p->setBilagPostering(L.bilagPostering());
    p->setKontoGrundkonto(L.kontoGrundkonto());
    p->setKontoSpecifikation(L.kontoSpecifikation());
    p->setTekstPostering(L.tekstPostering());
    p->setKvantum1Postering(L.kvantum1Postering());
    p->setKvantum2Postering(L.kvantum2Postering());
    p->setBelob(L.belobPostering());
    p->setBelobPostering(L.belobPostering());
    p->setBelobMoms(L.momsPostering());
    p->setKodeProduktionsgren(L.kodeProduktionsgren());
    p->setKodeSted(L.kodeSted());
    p->setKodeMoms(L.kodeMoms());
    p->setKodeVirkprivat(L.kodeVirkprivat());
    p->setKodePerson(L.kodePerson());
    p->setKodeAflusning(L.kodeAflusning());
    p->setKodeAjour(L.kodeAjour());
    p->setKodeBetalingsart(L.kodeBetalingsart());
    p->setIdfelt1(L.idfelt1());
    p->setIdfelt2(L.idfelt2());
    p->setUrlOprindelse(L.urlOprindelse());
    p->setUrl(L.url());
    p->setArkivKommentar(L.arkivKommentar());
    p->setEFakturaNote(L.eFakturaNote());
    p->setPredictionId(L.predictionId());
    p->setPosteringsTilstandsaendring(L.posteringsTilstandAendring());
    return p;
}

// The cash book's errors and questions name the line's class.
void SomLinie(generel::InvalidStateStates &Liste)
{
    for (generel::InvalidStateState &e : Liste)
        e->setCName(kLinieKlasse);
}

ControlFakturaDetailState GemLinie(sqlite3 *Db, const TCall &Call, int SystemNummer,
    const ControlFakturaDetailState &Linie, bool KontoAendret, generel::InvalidStateStates &Fejl,
    generel::InvalidStateStates &Spoergsmaal)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    if (!Hovedmodul::ErNytId(Linie->id()) && !GemtPostering(Db, SystemNummer, Linie->id())) {
        Fejl.append(Kasseregistrering::Fejl(kPosteringUkendt, Linie->id(), "id", kLinieKlasse));
        return Linie;
    }
    const EksternposteringState gemt
        = GemPostering(Db, Call, SomPostering(Db, SystemNummer, *Linie), KontoAendret, Fejl, Spoergsmaal);
    SomLinie(Fejl);
    SomLinie(Spoergsmaal);
    if (!Fejl.isEmpty() || !Spoergsmaal.isEmpty())
        return Linie;
    return ControlLinie(Db, SystemNummer, Hovedmodul::RowOfId(gemt->id()));
}

void SletLinie(
    sqlite3 *Db, int SystemNummer, const TControlFakturaDetailState &Linie, generel::InvalidStateStates &Fejl)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    const EksternposteringState p = GemtPostering(Db, SystemNummer, Linie.id());
    if (!p) {
        Fejl.append(Kasseregistrering::Fejl(kPosteringUkendt, Linie.id(), "id", kLinieKlasse));
        return;
    }
    p->setPosteringsTilstandsaendring(Linie.posteringsTilstandAendring());
    SletPostering(Db, *p, Fejl);
    SomLinie(Fejl);
}

int SidsteTjek(sqlite3 *Db, int SystemNummer)
{
    TSqlStatement q(Db,
        "SELECT max(coalesce((SELECT max(til_dato) FROM kasse_periodetilstand WHERE system_nummer = ?1 "
        "AND tilstand IN ('T', 'B')), 0), coalesce((SELECT max(til_dato) FROM kasse_tjeklaas WHERE system_nummer = ?1 "
        "AND tilstand = 'T'), 0))");
    q.Bind(1, SystemNummer);
    return q.Step() ? int(q.Int(0)) : 0;
}

constexpr int kControlOestergaard = 5001;

// One line of a demo invoice: account, text, quantity and amounts in øre.
struct TControlDemoLinie
{
    int Konto;
    const char *Tekst;
    double Kvantum;
    qint64 BelobOere;
    qint64 MomsOere;
    int KodeMoms;
};

void IndsaetControlLinie(sqlite3 *Db, int Dato, int Loebenummer, int Bilag, int Faktura, const TControlDemoLinie &L,
    int AjourDato, const QString &Url)
{
    TSqlStatement(Db,
        "INSERT INTO eksternpostering (system_nummer, posterings_dato, posterings_type, indberetter_kode, "
        "posteringsundertype, loebenummer, bilag, konto, tekst, kvantum1, belob_oere, belob_moms_oere, kode_moms, "
        "kode_betalingsart, idfelt1, idfelt2, ajour_dato, ajour_ini, url_oprindelse, url) "
        "VALUES (?1, ?2, 'E', 'D', '', ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, 1, 'DA', ?11, ?12, 'OVF', ?13, ?14)")
        .Bind(1, kControlOestergaard)
        .Bind(2, Dato)
        .Bind(3, Loebenummer)
        .Bind(4, Bilag)
        .Bind(5, L.Konto)
        .Bind(6, QString::fromUtf8(L.Tekst))
        .Bind(7, QString::number(L.Kvantum))
        .Bind(8, L.BelobOere)
        .Bind(9, L.MomsOere)
        .Bind(10, L.KodeMoms)
        .Bind(11, Faktura)
        .Bind(12, AjourDato)
        .Bind(13, Url.isEmpty() ? QStringLiteral(" ") : QStringLiteral("E"))
        .Bind(14, Url)
        .Run();
}

int NaesteControlLoebenummer(sqlite3 *Db, int Dato)
{
    TSqlStatement q(Db,
        "SELECT coalesce(max(loebenummer), 0) + 1 FROM eksternpostering WHERE system_nummer = ?1 "
        "AND posterings_dato = ?2 AND posterings_type = 'E' AND indberetter_kode = 'D' AND posteringsundertype = ''");
    q.Bind(1, kControlOestergaard).Bind(2, Dato);
    return q.Step() ? int(q.Int(0)) : 1;
}

// The month of the demo year that the Control demo marks checked: May, or while the demo year's June has
// not come far enough (its invoice of the 10th after it), the month before last.
int ControlMaaned()
{
    const QDate idag = Hovedmodul::Idag();
    const int aar = AktueltAar();
    return idag >= QDate(aar, 6, 10) ? 5 : std::max(1, idag.month() - 2);
}

int Igaar()
{
    return Hovedmodul::Dato(Hovedmodul::Idag().addDays(-1));
}

// Foderstoffen's invoice of May: feed, mineral feed, the rounding of the invoice and the creditor's line;
// the cash book keeps expenses negative.
constexpr TControlDemoLinie kMajFaktura[] = {
    {201000, "Foderblanding 1000 kg", 1000, -1200000, -240000, 1},
    {201005, "Mineralfoder 100 kg", 100, -150000, -30000, 1},
    {840100, "Øreafrunding", 0, -25, 0, 0},
    {631000, "Foderstoffen faktura 70001", 0, 1350025, 0, 0},
};
// An invoice of June whose lines the archive's documents are to be linked to.
constexpr TControlDemoLinie kJuniFaktura[] = {
    {211000, "Gødning NS 27", 2000, -625000, -125000, 1},
    {231000, "Planteværn", 10, -187500, -37500, 1},
};

} // namespace

ControlFakturaDetailState ControlLinie(sqlite3 *Db, int SystemNummer, qint64 Row)
{
    TSqlStatement q(
        Db, std::string("SELECT ") + kControlKolonner + " FROM eksternpostering WHERE id = ?1 AND system_nummer = ?2");
    q.Bind(1, Row).Bind(2, SystemNummer);
    return q.Step() ? LinieAf(q) : nullptr;
}

bool HarEFakturaerEfter(sqlite3 *Db, int SystemNummer, int Dato)
{
    TSqlStatement q(Db,
        "SELECT EXISTS (SELECT 1 FROM eksternpostering WHERE system_nummer = ?1 AND idfelt1 = 'DA' "
        "AND ajour_dato > ?2)");
    q.Bind(1, SystemNummer).Bind(2, Dato);
    return q.Step() && q.Int(0) != 0;
}

bool HarLinierUdenLink(sqlite3 *Db, int SystemNummer, int Fra, int Til)
{
    TSqlStatement q(Db,
        std::string("SELECT EXISTS (SELECT 1") + kUdenLink
            + ") AND EXISTS (SELECT 1 FROM arkiv_bilag WHERE system_nummer = ?1 AND linket = 0 AND bilagsnr > 0)");
    q.Bind(1, SystemNummer).Bind(2, Fra).Bind(3, Til);
    return q.Step() && q.Int(0) != 0;
}

void RegisterControlFaktura(TFacade &Facade)
{
    Facade.findSidsteAfstemningsdato(TAccess::Read, [](TCall &C, TFacade::TFindSidsteAfstemningsdato &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            return SidsteAfstemning(Db, A.systemNummer);
        });
    });
    // The budget's proposal of a year to copy ends on the last day reconciled before the day it asks about;
    // a reconciled period that reaches that day counts up to the day before.
    Facade.hentSenestAfstemtDatoFoerAktuelDato(
        TAccess::Read, [](TCall &C, TFacade::THentSenestAfstemtDatoFoerAktuelDato &A) {
            const QDate dag = Hovedmodul::AfDato(A.aktuelDato);
            if (!dag.isValid())
                return;
            A.Result = C.Server.Db.With([&A, &dag](sqlite3 *Db) {
                Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
                TSqlStatement q(Db,
                    "SELECT coalesce(max(min(til_dato, ?3)), 0) FROM kasse_periodetilstand WHERE system_nummer = ?1 "
                    "AND tilstand IN ('A', 'B') AND fra_dato < ?2");
                q.Bind(1, A.systemNummer).Bind(2, A.aktuelDato).Bind(3, Hovedmodul::Dato(dag.addDays(-1)));
                return q.Step() ? int(q.Int(0)) : 0;
            });
        });
    Facade.findSidsteTjekketdato(TAccess::Read, [](TCall &C, TFacade::TFindSidsteTjekketdato &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            return SidsteTjek(Db, A.systemNummer);
        });
    });
    Facade.listControlFakturaer(TAccess::Read, [](TCall &C, TFacade::TListControlFakturaer &A) {
        A.Result = C.Server.Db.With(
            [&A](sqlite3 *Db) { return Fakturaer(Db, A.systemNummer, int(A.filter), std::max(A.fraDato, 0)); });
    });
    Facade.listControlFakturaDetailUdenLink(TAccess::Read, [](TCall &C, TFacade::TListControlFakturaDetailUdenLink &A) {
        if (A.fraDato > A.tilDato)
            throw EStandinFault::InvalidState(QString::fromUtf8(kPeriodeOmvendt.Text), kPeriodeOmvendt.Code);
        A.Result
            = C.Server.Db.With([&A](sqlite3 *Db) { return LinierUdenLink(Db, A.systemNummer, A.fraDato, A.tilDato); });
    });
    // A line is saved as the cash book saves a posting: its errors in the first list, its questions in the
    // second; the third stays empty. A stored line loses its answer as a posting of the cash book does.
    Facade.saveControlFakturaDetailPostering(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TSaveControlFakturaDetailPostering &A) {
            Hovedmodul::Given(A.linie, "Linien");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                return GemLinie(Db, C, A.systemNummer, A.linie, A.kontoAendret, A.fejlListe1, A.fejlListe2);
            });
            if (A.fejlListe1.isEmpty() && A.fejlListe2.isEmpty())
                C.Unanswered = TabGemSvar(C);
        });
    // The questions of a deletion in a period with states go with its errors, as the cash book's do.
    Facade.deleteControlFakturaDetailPostering(TAccess::Change(Right::Property("systemNummer")),
        [](TCall &C, TFacade::TDeleteControlFakturaDetailPostering &A) {
            const TControlFakturaDetailState &linie = Hovedmodul::Given(A.linie, "Linien");
            C.Server.Db.Transaction([&](sqlite3 *Db) { SletLinie(Db, A.systemNummer, linie, A.fejlListe1); });
        });
}

void SeedControlDemo(sqlite3 *Db)
{
    const int aar = AktueltAar();
    const int maaned = ControlMaaned();
    const QDate foerste(aar, maaned, 1);
    // May is checked, also in the statement: a change of the May invoice asks both questions. The
    // reconciliation stays at the end of last year, where the cash book opens.
    for (const char tilstand : {'T', 'O'}) {
        TSqlStatement(Db,
            "INSERT INTO kasse_periodetilstand (system_nummer, fra_dato, til_dato, tilstand) VALUES (?1, ?2, ?3, ?4)")
            .Bind(1, kControlOestergaard)
            .Bind(2, Hovedmodul::Dato(foerste))
            .Bind(3, Hovedmodul::Dato(foerste.addMonths(1).addDays(-1)))
            .Bind(4, QString(QLatin1Char(tilstand)))
            .Run();
    }
    // The transfer changed the May invoice yesterday; the e-invoices are up to date a week back.
    const int maj = Hovedmodul::Dato(foerste.addDays(14));
    int loebenummer = NaesteControlLoebenummer(Db, maj);
    for (const TControlDemoLinie &l : kMajFaktura)
        IndsaetControlLinie(Db, maj, loebenummer++, 9001, 70001, l, Igaar(),
            QStringLiteral("https://arkiv.demo.invalid/5001/efaktura-70001.pdf"));
    const int juni = Hovedmodul::Dato(foerste.addMonths(1).addDays(9));
    loebenummer = NaesteControlLoebenummer(Db, juni);
    for (const TControlDemoLinie &l : kJuniFaktura)
        IndsaetControlLinie(Db, juni, loebenummer++, 9002, 70002, l, juni, QString());
    // Kept as the e-invoice step writes it, as text.
    TSqlStatement(Db,
        "INSERT OR REPLACE INTO ejendom_konfiguration (system_nummer, noegle, vaerdi) "
        "VALUES (?1, 'EFAKTURAAJOURDATO', ?2)")
        .Bind(1, kControlOestergaard)
        .Bind(2, QString::number(Hovedmodul::Dato(Hovedmodul::Idag().addDays(-7))))
        .Run();
}

void GenererControlFakturaer(sqlite3 *Db, int Antal)
{
    constexpr int kKonti[] = {201000, 201005, 211000, 230000, 301000};
    const QDate fra = QDate(AktueltAar(), ControlMaaned(), 1).addMonths(1);
    const int dage = int(std::max<qint64>(1, fra.daysTo(Hovedmodul::Idag()) + 1));
    TSqlStatement max(
        Db, "SELECT coalesce(max(idfelt2), 0) FROM eksternpostering WHERE system_nummer = ?1 AND idfelt1 = 'DA'");
    max.Bind(1, kControlOestergaard);
    const int foersteFaktura = std::max<int>(600000, max.Step() ? int(max.Int(0)) + 1 : 0);
    std::map<int, int> loebenumre;
    for (int i = 0; i < Antal; ++i) {
        const int dato = Hovedmodul::Dato(fra.addDays(i % dage));
        auto it = loebenumre.find(dato);
        if (it == loebenumre.end())
            it = loebenumre.emplace(dato, NaesteControlLoebenummer(Db, dato)).first;
        for (int l = 0; l < 5; ++l) {
            const qint64 oere = -(10000 + 137 * ((i * 5 + l) % 997));
            const QString tekst = QStringLiteral("Faktura %1 linie %2").arg(foersteFaktura + i).arg(l + 1);
            const QByteArray tekst8 = tekst.toUtf8();
            const TControlDemoLinie linie{kKonti[l], tekst8.constData(), double(l + 1), oere * 5 / 4, oere / 4, 1};
            IndsaetControlLinie(Db, dato, it->second++, 30000 + i, foersteFaktura + i, linie, Igaar(), QString());
        }
    }
}

} // namespace Kasseregistrering
