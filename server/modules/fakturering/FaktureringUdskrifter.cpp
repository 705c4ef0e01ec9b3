// The print data of the invoicing lists that the printouts facade hands out: the sending property's head,
// shared by every printout, the customer list of given customers and a customer's account statement for a
// period. The form's own print data are FaktureringBlanketter.cpp's.

#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "modules/fakturering/Fakturering.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Fakturering {

namespace {

// Amounts are summed as whole øre and turned into kroner only here, on their way out: 12345
// becomes 123.45.
double UdskKroner(qint64 Oere)
{
    return double(Oere) / 100;
}

// Sets the last two digits apart, padded with a zero: 123405 becomes "1234 05". Zero or a negative
// number gives an empty text.
QString UdskKontonr(qint64 Konto)
{
    return Konto > 0 ? QStringLiteral("%1 %2").arg(Konto / 100).arg(Konto % 100, 2, 10, QLatin1Char('0')) : QString();
}

// The id and the account are passed in because the callers read them from columns beside the
// customer's JSON. Numbers of zero or less become empty text, so the printout shows no 0 for a
// missing number. The balance is not set here; each caller adds it for the day it needs.
udskrifter::UdskKundeState UdskKunde(const fakturering::TKundeState &K, const QString &Id, qint64 Konto)
{
    auto kunde = std::make_shared<udskrifter::TUdskKundeState>();
    kunde->setId(Id);
    kunde->setNavn(K.navn());
    kunde->setTitel(K.titel());
    kunde->setAdresse1(K.adresse());
    kunde->setLandsbynavn(K.adresse2());
    kunde->setPostnr(K.postNummer());
    kunde->setBynavn(K.byNavn());
    kunde->setLand(K.land());
    kunde->setTelefonnr(K.telefonNummer1());
    kunde->setTelefonnr2(K.telefonNummer2());
    kunde->setFaxnr(K.faxNummer());
    kunde->setEmailadresse(K.emailAdresse1());
    kunde->setWebadresse(K.webAdresse());
    kunde->setAttention(K.attention());
    kunde->setRabatprocent(K.rabatProcent());
    kunde->setCvrnr(K.cvrNummer() > 0 ? QString::number(K.cvrNummer()) : QString());
    kunde->setChrnr(K.chrNummer() > 0 ? QString::number(K.chrNummer()) : QString());
    kunde->setUdenlandskmomsnr(K.momsnrUdenlandsk());
    kunde->setEannr(K.eanNr() > 0 ? QString::number(K.eanNr()) : QString());
    kunde->setKontonr(UdskKontonr(Konto));
    kunde->setKundenr(K.kundeNr() > 0 ? QString::number(K.kundeNr()) : QString());
    kunde->setValutaBetegnelse(K.valutaBetegnelse());
    kunde->setUdenMoms(K.momsfravalg() ? QStringLiteral("J") : QStringLiteral("N"));
    return kunde;
}

// What the customer of an account owes up to a day, in øre: its postings with their signs turned (an
// invoice goes on negative, a payment positive).
qint64 UdskSaldo(sqlite3 *Db, int SysNr, qint64 Konto, int TilDato)
{
    // With an invoice of -50000 and a payment of 20000 the answer is 30000, so 300 kroner are
    // owed. The last day is included. A sum without GROUP BY always gives a row, and coalesce
    // makes it 0 when there are no postings, so the result of the step needs no test.
    TSqlStatement q(Db,
        "SELECT -coalesce(sum(belob_oere), 0) FROM eksternpostering WHERE system_nummer = ?1 AND konto = ?2 AND "
        "posterings_dato <= ?3");
    q.Bind(1, SysNr).Bind(2, Konto).Bind(3, TilDato);
    q.Step();
    return q.Int(0);
}

} // namespace

udskrifter::UdskEjendomState UdskEjendom(sqlite3 *Db, int SysNr)
{
    auto ejendom = std::make_shared<udskrifter::TUdskEjendomState>();
    // The LEFT JOIN keeps a property that has no master data row. The house number is joined to
    // the street with a space only when there is one: Nygade and 4 give "Nygade 4", an empty
    // number just "Nygade".
    TSqlStatement e(Db,
        "SELECT e.ejendoms_nummer, s.medlem_navn, s.titel, s.gade || CASE WHEN s.gade_nr = '' THEN '' ELSE ' ' || "
        "s.gade_nr END, s.sup_adresse, s.post_nr, s.by_navn, s.landsby, s.aegtefaelle_titel, s.aegtefaelle_navn, "
        "s.telefon1, s.email1, s.se_nr FROM ejendom e LEFT JOIN ejendom_stamdata s ON s.system_nummer = "
        "e.system_nummer WHERE e.system_nummer = ?1");
    e.Bind(1, SysNr);
    if (e.Step()) {
        ejendom->setId(QString::number(SysNr));
        ejendom->setEjendomsnr(int(e.Int(0)));
        ejendom->setNavn(e.Text(1));
        ejendom->setTitel(e.Text(2));
        ejendom->setAdresse(e.Text(3));
        ejendom->setSupAdresse(e.Text(4));
        ejendom->setPostnr(e.Text(5));
        ejendom->setBynavn(e.Text(6));
        ejendom->setLandsbynavn(e.Text(7));
        ejendom->setAegteTitel(e.Text(8));
        ejendom->setAegteNavn(e.Text(9));
        ejendom->setTelefonnr(e.Text(10));
        ejendom->setEmailadresse(e.Text(11));
        ejendom->setCvrnr(e.Int(12) > 0 ? QString::number(e.Int(12)) : QString());
    }
    // The web address lives in the invoicing master data and not with the property, hence the
    // second query. Without a row the field is left unset.
    TSqlStatement web(Db, "SELECT vaerdi FROM faktura_stamdata WHERE system_nummer = ?1");
    web.Bind(1, SysNr);
    if (web.Step())
        ejendom->setWebadresse(AfWireTekst<fakturering::TStamdataFaktureringState>(web.Text(0))->webAdresse());
    return ejendom;
}

void HentUdskKundeliste(sqlite3 *Db, udskrifter::TUdskrifterFacadeSkeleton::THentUdskKundeliste &A)
{
    Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
    A.ejendom = UdskEjendom(Db, A.systemNummer);
    const int idag = Hovedmodul::Today();
    TSqlStatement q(Db, "SELECT konto, vaerdi FROM faktura_kunde WHERE system_nummer = ?1 AND id = ?2");
    // In the order the client gives; an id of another property or of no customer is left out.
    for (const QString &id : A.kundeIds) {
        // One prepared statement serves all the customers. It must be reset before the next id is
        // bound, since SQLite refuses new parameters on a statement that is still being stepped.
        q.Reset();
        q.Bind(1, A.systemNummer).Bind(2, Hovedmodul::RowOfId(id));
        if (!q.Step())
            continue;
        const fakturering::KundeState k = KundeAfTekst(q.Text(1));
        udskrifter::UdskKundeState kunde = UdskKunde(*k, id, q.Int(0));
        kunde->setSaldo(UdskKroner(UdskSaldo(Db, A.systemNummer, q.Int(0), idag)));
        A.kunder.append(kunde);
    }
}

void HentUdskKontoudtog(sqlite3 *Db, udskrifter::TUdskrifterFacadeSkeleton::THentUdskKontoudtog &A)
{
    Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
    const auto &raekke = Hovedmodul::Given(A.kundeOpfoelgning, "Kunden");
    const auto &soeg = Hovedmodul::Given(A.soegeParam, "Søgningen");
    const int idag = Hovedmodul::Today();
    // Dates are whole numbers of the form yyyymmdd. Without a start the period begins on 1 January
    // of this year: 20240517 / 10000 * 10000 + 101 gives 20240101.
    const int fra = soeg.periodeFra() > 0 ? soeg.periodeFra() : idag / 10000 * 10000 + 101;
    const int til = soeg.periodeTil() > 0 ? soeg.periodeTil() : idag;
    A.ejendom = UdskEjendom(Db, A.systemNummer);

    // The customer is found by number within the property; the id of the row sent is used only in
    // the refusal.
    TSqlStatement k(Db, "SELECT id, konto, vaerdi FROM faktura_kunde WHERE system_nummer = ?1 AND kunde_nr = ?2");
    k.Bind(1, A.systemNummer).Bind(2, raekke.kundeNr());
    if (!k.Step())
        throw Hovedmodul::Afvisning(Db, 1630016, raekke.id());
    const qint64 konto = k.Int(1);
    A.kunde = UdskKunde(*KundeAfTekst(k.Text(2)), Hovedmodul::IdOfRow(k.Int(0)), konto);
    A.kunde->setSaldo(UdskKroner(UdskSaldo(Db, A.systemNummer, konto, til)));

    // The opening balance takes what was posted before the period. For a start of 20240101 the
    // limit is 20240100, which is no date but sorts after 20231231, so plain subtraction is enough
    // for the comparison.
    const qint64 primo = UdskSaldo(Db, A.systemNummer, konto, fra - 1);
    auto udtog = std::make_shared<udskrifter::TUdskKontoudtogState>();
    udtog->setId(QStringLiteral("U%1").arg(k.Int(0)));
    udtog->setDato(idag);
    udtog->setPeriodeFra(fra);
    udtog->setPeriodeTil(til);
    udtog->setPrimosaldo(UdskKroner(primo));
    // What the property owes the customer shows as a positive amount.
    const qint64 saldo = UdskSaldo(Db, A.systemNummer, konto, til);
    // A balance of -2500 øre shows as 25.00; when the customer owes money or the account is even,
    // the field is 0.
    udtog->setOsTilgode(saldo < 0 ? UdskKroner(-saldo) : 0);
    A.kontoudtog = udtog;

    // The postings of the customer's account in the period; an invoice's posting carries its number and
    // its last day of payment.
    TSqlStatement p(Db,
        "SELECT p.id, p.posterings_dato, p.idfelt1, p.tekst, p.belob_oere, p.bilag, p.kvantum1, p.kvantum2, "
        "coalesce(b.faktura_nr, 0), coalesce(b.betales_senest, 0) FROM eksternpostering p LEFT JOIN "
        "faktura_blanket b ON b.system_nummer = p.system_nummer AND b.bogfoert = 1 AND b.bilags_nr = p.bilag AND "
        "p.idfelt1 = 'FA' WHERE p.system_nummer = ?1 AND p.konto = ?2 AND p.posterings_dato BETWEEN ?3 AND ?4 "
        "ORDER BY p.posterings_dato, p.id");
    p.Bind(1, A.systemNummer).Bind(2, konto).Bind(3, fra).Bind(4, til);
    while (p.Step()) {
        auto l = std::make_shared<udskrifter::TUdskKontolinieState>();
        l->setId(Hovedmodul::IdOfRow(p.Int(0)));
        l->setDato(int(p.Int(1)));
        l->setPostType(p.Text(2));
        l->setTekst(p.Text(3));
        // The sign is turned as in UdskSaldo, so the opening balance plus the lines comes to the
        // closing balance. That holds as long as the join finds at most one form for each posting.
        l->setBeloeb(UdskKroner(-p.Int(4)));
        l->setBilag(QString::number(p.Int(5)));
        l->setKvantum1(p.Real(6));
        l->setKvantum2(p.Real(7));
        // The LEFT JOIN keeps postings that match no booked invoice, such as payments, and
        // coalesce gives them the number 0. They get neither a reference nor a last day of
        // payment.
        if (p.Int(8) > 0) {
            l->setReferencenr(QString::number(p.Int(8)));
            l->setBetalesSenestDato(int(p.Int(9)));
        }
        A.linier.append(l);
    }

    // The method with the lowest number is the one printed. A property without methods still gets
    // a state, with its fields unset, so the answer is never a null pointer.
    auto maade = std::make_shared<udskrifter::TUdskIndbetalingsmaadeState>();
    TSqlStatement m(Db,
        "SELECT nr, indbetal_maade_type, supplerende_tekst, reg_nr, konto_nr FROM faktura_indbetalmaade WHERE "
        "system_nummer = ?1 ORDER BY nr LIMIT 1");
    m.Bind(1, A.systemNummer);
    if (m.Step()) {
        maade->setId(QStringLiteral("M%1").arg(m.Int(0)));
        maade->setBetalingsmaadetype(int(m.Int(1)));
        maade->setSupplTekst(m.Text(2));
        maade->setRegnr(m.Int(3) > 0 ? QString::number(m.Int(3)) : QString());
        maade->setKontonr(m.Text(4));
    }
    A.indbetalingsmaade = maade;
}

} // namespace Fakturering
