// The ordering of printouts. A property orders at level "E" with the set-up of its task period and last
// year's; a district ("K") and the land ("L") order the district orders, each with a period of its own.
// The open orders of a property come by view: the active ones, also the relevant ones, or all (those two
// passive). A transfer puts the chosen editions on the level's list of printouts ready for ordering,
// which the stand-in keeps with who put each there and its status (blank ready, "B" started); the client
// sends both empty. A start produces every ready printout that is not passive and logs it in the print
// log. Where a transfer would replace a ready printout, or a start produce one again for a period it was
// produced for, the first call asks, and only the confirmed call does it.

#include <optional>

#include <QDate>
#include <QString>

#include <boost/json.hpp>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinJson.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_s.h"
#include "modules/bestillingsmodul/Bestillingsmodul.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/opgoerelse/Opgoerelse.h"
#include "modules/udskrifter/UdskrifterProduktion.h"

namespace Bestillingsmodul {

namespace {

using bestillingsmodul::BestillingState;
using bestillingsmodul::BestillingStateArray;
using bestillingsmodul::TBestillingState;

constexpr int kUdateretDato = 1904001;
constexpr int kPeriodeSlutFoerStart = 1904002;
constexpr int kIntetValgt = 1904101;
constexpr int kKanIkkeBestilles = 1904502;
constexpr int kUdgaveLukket = 1904505;
constexpr int kIkkeKlar = 1904506;
constexpr int kMaerkeUgyldigt = 1904507;
constexpr int kOverfoerUgyldig = 1904508;
constexpr int kKanIkkeOverfoeres = 1904509;
constexpr int kAlleredeKlar = 1904510;
constexpr int kAlleredeDannet = 1904520;
constexpr int kIkkeLandmandsUdgave = 1905130;

// Where the set-up starts the cursor among the open orders, and the highest order number.
constexpr int kStartBestillingsNummer = 500;
constexpr int kSlutBestillingsNummer = 999;

// The integer null value: no place chosen.
constexpr int kIntetSted = -2147483647;

// Which orders produce a document for the document-composition tool or a DLF export, and which nothing.
constexpr int kIntetDokument = 134;

constexpr const char *kBestillingSchema[] = {
    // niveau and sted as TNiveau gives them; medlemmer: the chosen printout's members under their keys.
    R"(CREATE TABLE IF NOT EXISTS bestilling_valgt (
        id INTEGER PRIMARY KEY,
        niveau TEXT NOT NULL,
        sted INTEGER NOT NULL,
        bestillings_nummer INTEGER NOT NULL,
        udgave TEXT NOT NULL,
        status TEXT NOT NULL DEFAULT ' ',
        bruger_id TEXT NOT NULL DEFAULT '',
        medlemmer TEXT NOT NULL))",
};

// Why an order cannot be taken: the code, the member it concerns and the text's parameters.
struct TBestillingsFejl
{
    int Code;
    const char *Egenskab;
    QStringList Parametre;
};

QString ValgtId(qint64 Row)
{
    return QStringLiteral("v%1").arg(Row, 6, 10, QLatin1Char('0'));
}

qint64 ValgtRaekke(const QString &Id)
{
    if (!Id.startsWith(u'v'))
        return 0;
    bool ok = false;
    const qint64 row = Id.mid(1).toLongLong(&ok);
    return ok ? row : 0;
}

bool Blank(QChar C)
{
    return C.isNull() || C == u' ';
}

QChar BlankTegn(QChar C)
{
    return Blank(C) ? u' ' : C.toUpper();
}

// The order's kept values; null when the number is not kept.
struct TOrdre
{
    int Nr = 0;
    QString Navn;
    QString Lukket;
    QString LukkedeUdgaver;
    std::optional<int> Visning;
    bool KredsOrdre = false;
    int KredsFra = 0;
    int KredsTil = 0;
    bool KanOverfoere = false;
};

std::optional<TOrdre> LaesOrdre(sqlite3 *Db, int Nr)
{
    TSqlStatement q(Db,
        "SELECT navn, lukket_kode, lukkede_udgaver, visning, kreds_ordre, kreds_fra, kreds_til, kan_overfoere "
        "FROM bestilling WHERE nr = ?1");
    q.Bind(1, Nr);
    if (!q.Step())
        return std::nullopt;
    TOrdre o;
    o.Nr = Nr;
    o.Navn = q.Text(0);
    o.Lukket = q.Text(1);
    o.LukkedeUdgaver = q.Text(2);
    if (!q.IsNull(3))
        o.Visning = int(q.Int(3));
    o.KredsOrdre = q.Int(4) != 0;
    o.KredsFra = int(q.Int(5));
    o.KredsTil = int(q.Int(6));
    o.KanOverfoere = q.Int(7) != 0;
    return o;
}

// Offered for ordering at the level: open, and a property's order at "E", a district order elsewhere.
bool Tilbydes(const TOrdre &O, const TNiveau &N)
{
    return O.Lukket == QLatin1String("N") && (N.Bogstav == u'E' ? O.Visning.has_value() : O.KredsOrdre);
}

// A chosen printout of the order as a new one starts: no edition, no choices, no place.
BestillingState NyBestilling(const TOrdre &O)
{
    auto b = std::make_shared<TBestillingState>();
    b->setBestillingsNummer(O.Nr);
    b->setUdskriftsNavn(O.Navn);
    b->setUdgave(u' ');
    b->setMaerke(u' ');
    b->setPrintLokal(u' ');
    b->setPrintCentral(u' ');
    b->setOverfoer(u' ');
    b->setStatus(u' ');
    b->setStedKode(kIntetSted);
    b->setPdfEnabled(O.Nr != kIntetDokument);
    b->setDialogueEnabled(O.Nr == 600 || O.Nr == 620 || O.Nr == 685);
    b->setDlfEnabled(O.Nr == 570);
    return b;
}

// The set-up of the property: its task period, and last year's from the task that ends before it (its
// end is not known without one).
bestillingsmodul::BestillingOpsaetningState Opsaetning(sqlite3 *Db, int SystemNummer)
{
    if (SystemNummer <= 0)
        throw Hovedmodul::Refusal(Db, Hovedmodul::kEjendomUkendt);
    NiveauAf(Db, -1, SystemNummer);
    auto o = std::make_shared<bestillingsmodul::TBestillingOpsaetningState>();
    o->setId(QStringLiteral("op%1").arg(SystemNummer));
    o->setStartOmraade(QStringLiteral("E"));
    o->setStartBestillingsNummer(kStartBestillingsNummer);
    o->setSlutBestillingsNummer(kSlutBestillingsNummer);
    const opgoerelse::OpgavevalgState opgave = Opgoerelse::StoredOpgave(Db, SystemNummer);
    if (!opgave)
        return o;
    o->setPeriodeFra(opgave->opgoerelseFradato());
    o->setPeriodeTil(opgave->opgoerelseTildato());
    TSqlStatement sidste(Db,
        "SELECT dato_fra, dato_til FROM opgoerelsesopgave WHERE system_nummer = ?1 AND dato_til < ?2 "
        "ORDER BY dato_til DESC LIMIT 1");
    sidste.Bind(1, SystemNummer).Bind(2, opgave->opgoerelseFradato());
    if (sidste.Step()) {
        o->setSidsteAarFra(int(sidste.Int(0)));
        o->setSidsteAarTil(int(sidste.Int(1)));
    } else {
        o->setSidsteAarFra(opgave->opgoerelseSidsteFradato());
    }
    return o;
}

BestillingStateArray AabneBestillinger(sqlite3 *Db, const TNiveau &N, int Valg)
{
    bestillingsmodul::BestillingOpsaetningState opsaetning;
    if (N.Bogstav == u'E')
        opsaetning = Opsaetning(Db, N.SystemNummer);
    TSqlStatement q(Db, "SELECT nr FROM bestilling ORDER BY nr");
    BestillingStateArray aabne;
    while (q.Step()) {
        const TOrdre o = *LaesOrdre(Db, int(q.Int(0)));
        if (!Tilbydes(o, N) || (N.Bogstav == u'E' && *o.Visning > Valg))
            continue;
        BestillingState b = NyBestilling(o);
        b->setId(QStringLiteral("b%1").arg(o.Nr, 3, 10, QLatin1Char('0')));
        if (N.Bogstav == u'E') {
            b->setPassiv(*o.Visning > 0);
            b->setPeriodeFra(opsaetning->periodeFra());
            b->setPeriodeTil(opsaetning->periodeTil());
            b->setSidsteAarFra(opsaetning->sidsteAarFra());
            b->setSidsteAarTil(opsaetning->sidsteAarTil());
        } else {
            b->setPeriodeFra(o.KredsFra);
            b->setPeriodeTil(o.KredsTil);
        }
        aabne.append(b);
    }
    return aabne;
}

bestillingsmodul::UdgaveStateArray Udgaver(sqlite3 *Db, const TNiveau &N, int Nr)
{
    bestillingsmodul::UdgaveStateArray udgaver;
    if (Nr < 0)
        return udgaver;
    KraevBestilling(Db, Nr);
    for (int i = 0; i < 10; ++i) {
        const QChar udgave(u'A' + i);
        const QString navn = UdgaveNavn(Db, Nr, N.Kreds, udgave);
        if (navn.isEmpty())
            continue;
        auto u = std::make_shared<bestillingsmodul::TUdgaveState>();
        u->setId(QStringLiteral("u%1%2").arg(Nr).arg(udgave));
        u->setUdgave(udgave);
        u->setUdgaveNavn(navn);
        udgaver.append(u);
    }
    return udgaver;
}

std::optional<TBestillingsFejl> KontrollerPeriode(int Fra, int Til, const char *FraNavn, const char *TilNavn)
{
    if (!Hovedmodul::AfDato(Fra).isValid())
        return TBestillingsFejl{kUdateretDato, FraNavn, {}};
    if (!Hovedmodul::AfDato(Til).isValid())
        return TBestillingsFejl{kUdateretDato, TilNavn, {}};
    if (Til <= Fra)
        return TBestillingsFejl{kPeriodeSlutFoerStart, FraNavn, {}};
    return std::nullopt;
}

// Whether the level can order the printout as it is sent: an order it is offered, an edition that is
// named and not closed, a period (and last year's, where both its dates are given) that ends after it
// starts, and choices the order takes.
std::optional<TBestillingsFejl> Kontroller(sqlite3 *Db, const TNiveau &N, const TBestillingState &B)
{
    const QString nr = QString::number(B.bestillingsNummer());
    const std::optional<TOrdre> ordre = LaesOrdre(Db, B.bestillingsNummer());
    if (!ordre || !Tilbydes(*ordre, N))
        return TBestillingsFejl{kKanIkkeBestilles, "bestillingsNummer", {nr}};
    const QChar udgave = B.udgave().toUpper();
    if (udgave < u'A' || udgave > u'J')
        return TBestillingsFejl{kUgyldigUdgave, "udgave", {}};
    if (UdgaveNavn(Db, ordre->Nr, N.Kreds, udgave).isEmpty())
        return TBestillingsFejl{kUkendtUdgave, "udgave", {}};
    if (ordre->LukkedeUdgaver != QLatin1String("Nej") && ordre->LukkedeUdgaver.contains(udgave))
        return TBestillingsFejl{kUdgaveLukket, "udgave", {QString(udgave), nr}};
    if (auto fejl = KontrollerPeriode(B.periodeFra(), B.periodeTil(), "periodeFra", "periodeTil"))
        return fejl;
    if (B.sidsteAarFra() != 0 && B.sidsteAarTil() != 0) {
        if (auto fejl = KontrollerPeriode(B.sidsteAarFra(), B.sidsteAarTil(), "sidsteAarFra", "sidsteAarTil"))
            return fejl;
    }
    const QChar maerke = BlankTegn(B.maerke());
    if (maerke != u' ' && maerke != u'U' && maerke != u'K')
        return TBestillingsFejl{kMaerkeUgyldigt, "maerke", {}};
    const QChar overfoer = BlankTegn(B.overfoer());
    if (overfoer != u' ' && overfoer != u'J')
        return TBestillingsFejl{kOverfoerUgyldig, "overfoer", {}};
    if (overfoer == u'J' && !ordre->KanOverfoere)
        return TBestillingsFejl{kKanIkkeOverfoeres, "overfoer", {nr}};
    return std::nullopt;
}

EStandinFault AfvisBestilling(sqlite3 *Db, const TBestillingsFejl &F, const QString &Id)
{
    return Afvisning(Db, F.Code, Id, QString::fromLatin1(F.Egenskab), F.Parametre);
}

// One ready printout of the level, with what the stand-in keeps of it.
struct TValgt
{
    qint64 Row;
    BestillingState Bestilling;
};

std::vector<TValgt> Valgte(sqlite3 *Db, const TNiveau &N, qint64 Row = 0)
{
    TSqlStatement q(Db,
        "SELECT id, status, bruger_id, medlemmer FROM bestilling_valgt WHERE niveau = ?1 AND sted = ?2 "
        "AND (?3 = 0 OR id = ?3) ORDER BY id");
    q.Bind(1, QString(N.Bogstav)).Bind(2, N.Sted()).Bind(3, Row);
    std::vector<TValgt> valgte;
    while (q.Step()) {
        BestillingState b
            = StandinJson::Decoded<BestillingState>(boost::json::parse(q.Text(3).toStdString()).as_object());
        b->setId(ValgtId(q.Int(0)));
        b->setStatus(q.FirstChar(1));
        b->setBrugerId(q.Text(2));
        if (const std::optional<TOrdre> ordre = LaesOrdre(Db, b->bestillingsNummer()))
            b->setUdskriftsNavn(ordre->Navn);
        b->setUdgaveNavn(UdgaveNavn(Db, b->bestillingsNummer(), N.Kreds, b->udgave()));
        valgte.push_back({q.Int(0), b});
    }
    return valgte;
}

// The members the stand-in keeps of a chosen printout: the choices as sent, with blank codes for none.
QString Medlemmer(const TBestillingState &B)
{
    auto b = std::make_shared<TBestillingState>(B);
    b->setId(QString());
    b->setUdgave(B.udgave().toUpper());
    b->setMaerke(BlankTegn(B.maerke()));
    b->setOverfoer(BlankTegn(B.overfoer()));
    b->setPrintLokal(BlankTegn(B.printLokal()));
    b->setPrintCentral(BlankTegn(B.printCentral()));
    b->setStatus(u' ');
    b->setBrugerId(QString());
    return QString::fromStdString(boost::json::serialize(StandinJson::Encoded(b)));
}

TValgt KraevValgt(sqlite3 *Db, const TNiveau &N, const TBestillingState &B)
{
    const qint64 row = ValgtRaekke(B.id());
    std::vector<TValgt> valgt = row == 0 ? std::vector<TValgt>{} : Valgte(Db, N, row);
    if (valgt.empty())
        throw Afvisning(Db, kIkkeKlar, B.id());
    return valgt.front();
}

// Stores the ready printout's choices; its order, edition and periods stay as they were transferred.
void OpdaterValgt(sqlite3 *Db, const TNiveau &N, const TBestillingState &B)
{
    const TValgt gemt = KraevValgt(Db, N, B);
    auto ny = std::make_shared<TBestillingState>(*gemt.Bestilling);
    ny->setMaerke(B.maerke());
    ny->setOverfoer(B.overfoer());
    ny->setPrintLokal(B.printLokal());
    ny->setPrintCentral(B.printCentral());
    ny->setKunIntern(B.kunIntern());
    ny->setUdenKontonr(B.udenKontonr());
    ny->setSidsteAarsSpec(B.sidsteAarsSpec());
    ny->setKunLogninger(B.kunLogninger());
    ny->setUdenBundl(B.udenBundl());
    ny->setFortlNoter(B.fortlNoter());
    ny->setPassiv(B.passiv());
    ny->setLandmandKode(B.landmandKode());
    ny->setBestilt(B.bestilt());
    ny->setStedKode(B.stedKode());
    if (const auto fejl = Kontroller(Db, N, *ny))
        throw AfvisBestilling(Db, *fejl, B.id());
    TSqlStatement(Db, "UPDATE bestilling_valgt SET medlemmer = ?2 WHERE id = ?1")
        .Bind(1, gemt.Row)
        .Bind(2, Medlemmer(*ny))
        .Run();
}

void Overfoer(sqlite3 *Db, const TCall &C, const TNiveau &N, TFacade::TOverfoerBestillinger &A)
{
    if (A.bestillinger.isEmpty())
        throw Hovedmodul::Refusal(Db, kIntetValgt);
    std::vector<std::pair<BestillingState, qint64>> klar;
    for (const BestillingState &b : A.bestillinger) {
        if (!b)
            continue;
        if (const auto fejl = Kontroller(Db, N, *b)) {
            A.meddelelser.append(
                Indvending(Db, fejl->Code, b->id(), QString::fromLatin1(fejl->Egenskab), fejl->Parametre));
            continue;
        }
        TSqlStatement findes(Db,
            "SELECT id FROM bestilling_valgt WHERE niveau = ?1 AND sted = ?2 AND bestillings_nummer = ?3 "
            "AND udgave = ?4");
        findes.Bind(1, QString(N.Bogstav)).Bind(2, N.Sted()).Bind(3, b->bestillingsNummer());
        findes.Bind(4, QString(b->udgave().toUpper()));
        const qint64 row = findes.Step() ? findes.Int(0) : 0;
        if (row != 0 && !A.bekraeftet) {
            A.spoergsmaal.append(Indvending(Db, kAlleredeKlar, b->id(), {},
                {QString::number(b->bestillingsNummer()), QString(b->udgave().toUpper())}));
        }
        klar.push_back({b, row});
    }
    if (!A.spoergsmaal.isEmpty())
        return;
    for (const auto &[b, row] : klar) {
        if (row != 0) {
            TSqlStatement(Db, "UPDATE bestilling_valgt SET medlemmer = ?2, status = ' ', bruger_id = ?3 WHERE id = ?1")
                .Bind(1, row)
                .Bind(2, Medlemmer(*b))
                .Bind(3, Hovedmodul::Initialer(C))
                .Run();
            continue;
        }
        TSqlStatement(Db,
            "INSERT INTO bestilling_valgt (niveau, sted, bestillings_nummer, udgave, bruger_id, medlemmer) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
            .Bind(1, QString(N.Bogstav))
            .Bind(2, N.Sted())
            .Bind(3, b->bestillingsNummer())
            .Bind(4, QString(b->udgave().toUpper()))
            .Bind(5, Hovedmodul::Initialer(C))
            .Bind(6, Medlemmer(*b))
            .Run();
    }
}

// Whether the print log holds the order's edition for the same period and place.
bool Dannet(sqlite3 *Db, const TNiveau &N, const TBestillingState &B)
{
    TSqlStatement q(Db,
        "SELECT 1 FROM udskrift_log WHERE system_nummer = ?1 AND bst_nr = ?2 AND udgave = ?3 AND periode_fra = ?4 "
        "AND periode_til = ?5");
    q.Bind(1, N.Bogstav == u'E' ? N.SystemNummer : -1).Bind(2, B.bestillingsNummer());
    q.Bind(3, QString(B.udgave().toUpper())).Bind(4, B.periodeFra()).Bind(5, B.periodeTil());
    return q.Step();
}

generel::InvalidStateState DannetSpoergsmaal(sqlite3 *Db, const TBestillingState &B)
{
    return Indvending(Db, kAlleredeDannet, B.id(), {},
        {QString::number(B.bestillingsNummer()), QString(B.udgave().toUpper()),
            Hovedmodul::AfDato(B.periodeFra()).toString(QStringLiteral("dd-MM-yyyy")),
            Hovedmodul::AfDato(B.periodeTil()).toString(QStringLiteral("dd-MM-yyyy"))});
}

void Producer(sqlite3 *Db, const TCall &C, const TNiveau &N, const TBestillingState &B)
{
    Udskrifter::ProducerBestilling(Db,
        {N.Bogstav == u'E' ? N.SystemNummer : -1, N.Kreds, B.bestillingsNummer(), char(B.udgave().toUpper().toLatin1()),
            B.periodeFra(), B.periodeTil(), Hovedmodul::Initialer(C).toStdString()});
}

// Asks about the printouts already produced for their periods unless the call is confirmed; produces all
// of them once nothing is asked.
template<class TArgs>
void Start(sqlite3 *Db, const TCall &C, const TNiveau &N, const std::vector<TValgt> &Udskrifter, TArgs &A)
{
    if (!A.bekraeftet) {
        for (const TValgt &v : Udskrifter) {
            if (Dannet(Db, N, *v.Bestilling))
                A.spoergsmaal.append(DannetSpoergsmaal(Db, *v.Bestilling));
        }
        if (!A.spoergsmaal.isEmpty())
            return;
    }
    for (const TValgt &v : Udskrifter) {
        Producer(Db, C, N, *v.Bestilling);
        if (v.Row != 0)
            TSqlStatement(Db, "UPDATE bestilling_valgt SET status = 'B' WHERE id = ?1").Bind(1, v.Row).Run();
    }
}

// The farmers' printouts of the user type (all of them for the other user types), with the property's
// task period; 486 is offered for the year that ends halfway through it.
BestillingStateArray LandmandBestillinger(sqlite3 *Db, int SystemNummer, int Brugertype)
{
    const TNiveau niveau = NiveauAf(Db, -1, SystemNummer);
    if (niveau.Bogstav != u'E')
        throw Hovedmodul::Refusal(Db, Hovedmodul::kEjendomUkendt);
    const auto opsaetning = Opsaetning(Db, SystemNummer);
    TSqlStatement q(Db,
        "SELECT id, bestilling, udgave FROM landmand_udskrift WHERE ?1 < 30 OR ?1 BETWEEN brugertype_fra AND "
        "brugertype_til ORDER BY bestilling, udgave");
    q.Bind(1, Brugertype);
    BestillingStateArray udskrifter;
    while (q.Step()) {
        const std::optional<TOrdre> ordre = LaesOrdre(Db, int(q.Int(1)));
        if (!ordre)
            continue;
        BestillingState b = NyBestilling(*ordre);
        b->setId(QStringLiteral("l%1").arg(q.Int(0)));
        b->setUdgave(q.FirstChar(2));
        b->setUdgaveNavn(UdgaveNavn(Db, ordre->Nr, niveau.Kreds, q.FirstChar(2)));
        b->setLandmandKode(true);
        QDate fra = Hovedmodul::AfDato(opsaetning->periodeFra());
        QDate til = Hovedmodul::AfDato(opsaetning->periodeTil());
        if (ordre->Nr == 486 && fra.isValid()) {
            fra = fra.addMonths(-6);
            til = fra.addYears(1).addDays(-1);
        }
        b->setPeriodeFra(fra.isValid() ? Hovedmodul::Dato(fra) : 0);
        b->setPeriodeTil(til.isValid() ? Hovedmodul::Dato(til) : 0);
        udskrifter.append(b);
    }
    return udskrifter;
}

// A farmer orders only what the farmers' list offers his user type; the others what it offers at all.
void KontrollerLandmand(sqlite3 *Db, int Brugertype, const TBestillingState &B)
{
    const QString nr = QString::number(B.bestillingsNummer());
    TSqlStatement q(Db,
        "SELECT udgave FROM landmand_udskrift WHERE bestilling = ?1 AND (?2 < 30 OR ?2 BETWEEN brugertype_fra AND "
        "brugertype_til)");
    q.Bind(1, B.bestillingsNummer()).Bind(2, Brugertype);
    bool fundet = false;
    while (q.Step()) {
        fundet = true;
        if (q.FirstChar(0) == B.udgave().toUpper())
            return;
    }
    if (!fundet)
        throw Afvisning(
            Db, kIkkeLandmandsUdskrift, B.id(), QStringLiteral("bestillingsNummer"), {nr, QString::number(Brugertype)});
    throw Afvisning(Db, kIkkeLandmandsUdgave, B.id(), QStringLiteral("udgave"),
        {nr, QString(B.udgave().toUpper()), QString::number(Brugertype)});
}

int Brugertype(const TCall &C)
{
    return C.User ? C.User->UserType : 0;
}

} // namespace

void CreateBestillingSchema(sqlite3 *Db)
{
    for (const char *statement : kBestillingSchema)
        TStandinDatabase::Exec(Db, statement);
}

void RegisterBestillinger(TFacade &Facade)
{
    Facade.opsaetBestilling(TAccess::Read, [](TCall &C, TFacade::TOpsaetBestilling &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return Opsaetning(Db, A.systemNummer); });
    });
    Facade.listAabneBestillingsNumre(TAccess::Read, [](TCall &C, TFacade::TListAabneBestillingsNumre &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            return AabneBestillinger(Db, NiveauAf(Db, A.kredsNummer, A.systemNummer), int(A.valg));
        });
    });
    Facade.listUdgaver(TAccess::Read, [](TCall &C, TFacade::TListUdgaver &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            return Udgaver(Db, NiveauAf(Db, A.kredsNummer, A.systemNummer), A.bestillingsNummer);
        });
    });
    Facade.listValgteUdskrifter(TAccess::Read, [](TCall &C, TFacade::TListValgteUdskrifter &A) {
        C.Server.Db.With([&A](sqlite3 *Db) {
            for (const TValgt &v : Valgte(Db, NiveauAf(Db, A.kredsNummer, A.systemNummer)))
                A.Result.append(v.Bestilling);
        });
    });
    // A check changes nothing: it answers why the printout cannot be ordered as it is.
    Facade.aflusBestilling(TAccess::Read, [](TCall &C, TFacade::TAflusBestilling &A) {
        const TBestillingState &b = Hovedmodul::Given(A.bestillingState, "Bestillingen");
        C.Server.Db.With([&](sqlite3 *Db) {
            if (const auto fejl = Kontroller(Db, NiveauAf(Db, A.kredsNummer, A.systemNummer), b))
                throw AfvisBestilling(Db, *fejl, b.id());
        });
    });

    constexpr TRight stedetsRet = Right::ByPlace("kredsNummer", "systemNummer");
    Facade.opdaterValgtUdskrift(TAccess::Change(stedetsRet), [](TCall &C, TFacade::TOpdaterValgtUdskrift &A) {
        const TBestillingState &b = Hovedmodul::Given(A.bestillingState, "Bestillingen");
        C.Server.Db.Transaction([&](sqlite3 *Db) { OpdaterValgt(Db, NiveauAf(Db, A.kredsNummer, A.systemNummer), b); });
    });
    Facade.sletValgtUdskrift(TAccess::Change(stedetsRet), [](TCall &C, TFacade::TSletValgtUdskrift &A) {
        const TBestillingState &b = Hovedmodul::Given(A.bestillingState, "Bestillingen");
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            const TValgt valgt = KraevValgt(Db, NiveauAf(Db, A.kredsNummer, A.systemNummer), b);
            TSqlStatement(Db, "DELETE FROM bestilling_valgt WHERE id = ?1").Bind(1, valgt.Row).Run();
        });
    });
    Facade.sletValgteUdskrifter(TAccess::Change(stedetsRet), [](TCall &C, TFacade::TSletValgteUdskrifter &A) {
        C.Server.Db.Transaction([&A](sqlite3 *Db) {
            const TNiveau niveau = NiveauAf(Db, A.kredsNummer, A.systemNummer);
            TSqlStatement(Db, "DELETE FROM bestilling_valgt WHERE niveau = ?1 AND sted = ?2")
                .Bind(1, QString(niveau.Bogstav))
                .Bind(2, niveau.Sted())
                .Run();
        });
    });
    Facade.nulstilStatusPaaKoersler(TAccess::Change(stedetsRet), [](TCall &C, TFacade::TNulstilStatusPaaKoersler &A) {
        C.Server.Db.Transaction([&A](sqlite3 *Db) {
            const TNiveau niveau = NiveauAf(Db, A.kredsNummer, A.systemNummer);
            TSqlStatement(Db, "UPDATE bestilling_valgt SET status = ' ' WHERE niveau = ?1 AND sted = ?2")
                .Bind(1, QString(niveau.Bogstav))
                .Bind(2, niveau.Sted())
                .Run();
        });
    });
    Facade.overfoerBestillinger(TAccess::Change(stedetsRet), [](TCall &C, TFacade::TOverfoerBestillinger &A) {
        A.spoergsmaal.clear();
        A.meddelelser.clear();
        C.Server.Db.Transaction([&](sqlite3 *Db) { Overfoer(Db, C, NiveauAf(Db, A.kredsNummer, A.systemNummer), A); });
    });
    Facade.startBestillinger(TAccess::Change(stedetsRet), [](TCall &C, TFacade::TStartBestillinger &A) {
        A.spoergsmaal.clear();
        A.meddelelser.clear();
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            const TNiveau niveau = NiveauAf(Db, A.kredsNummer, A.systemNummer);
            std::vector<TValgt> aktive = Valgte(Db, niveau);
            std::erase_if(aktive, [](const TValgt &V) { return V.Bestilling->passiv(); });
            Start(Db, C, niveau, aktive, A);
        });
    });
    Facade.startEksternBestilling(TAccess::Change(stedetsRet), [](TCall &C, TFacade::TStartEksternBestilling &A) {
        const TBestillingState &b = Hovedmodul::Given(A.bestillingState, "Bestillingen");
        A.spoergsmaal.clear();
        A.meddelelser.clear();
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            const TNiveau niveau = NiveauAf(Db, A.kredsNummer, A.systemNummer);
            KraevBestilling(Db, b.bestillingsNummer());
            GyldigUdgave(Db, b.udgave());
            if (const auto fejl = KontrollerPeriode(b.periodeFra(), b.periodeTil(), "periodeFra", "periodeTil"))
                throw AfvisBestilling(Db, *fejl, b.id());
            Start(Db, C, niveau, {{0, A.bestillingState}}, A);
        });
    });

    Facade.listLandmandBestillingsNumre(TAccess::Read, [](TCall &C, TFacade::TListLandmandBestillingsNumre &A) {
        A.Result
            = C.Server.Db.With([&](sqlite3 *Db) { return LandmandBestillinger(Db, A.systemNummer, Brugertype(C)); });
    });
    // A farmer orders his printouts of a property he may read.
    Facade.startLandmandBestillinger(TAccess::Change(Right::Property("systemNummer", TLegalisation::Read)),
        [](TCall &C, TFacade::TStartLandmandBestillinger &A) {
            A.spoergsmaal.clear();
            A.meddelelser.clear();
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                const TNiveau niveau = NiveauAf(Db, -1, A.systemNummer);
                if (niveau.Bogstav != u'E')
                    throw Hovedmodul::Refusal(Db, Hovedmodul::kEjendomUkendt);
                std::vector<TValgt> udskrifter;
                for (const BestillingState &b : A.bestillinger) {
                    if (!b)
                        continue;
                    KontrollerLandmand(Db, Brugertype(C), *b);
                    if (const auto fejl
                        = KontrollerPeriode(b->periodeFra(), b->periodeTil(), "periodeFra", "periodeTil"))
                        throw AfvisBestilling(Db, *fejl, b->id());
                    udskrifter.push_back({0, b});
                }
                if (udskrifter.empty())
                    throw Hovedmodul::Refusal(Db, kIntetValgt);
                Start(Db, C, niveau, udskrifter, A);
            });
        });
}

} // namespace Bestillingsmodul
