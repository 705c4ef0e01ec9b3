// The invoicing customers and items of a property, as their import saves them and the invoicing finds
// them. Each is kept whole as the value the client sent (its wire text), beside the columns the searches
// read; the server sets a customer's creation and every update's date and initials. A list save stores
// what it accepts and refuses the rest in its out list, each refusal naming the object sent.

#include <algorithm>
#include <limits>
#include <optional>

#include <QString>

#include <boost/json/parse.hpp>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRights.h"
#include "StandinUsers.h"
#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"
#include "interfaces/runtime/WireOperation.h"
#include "modules/fakturering/Fakturering.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kontoplan/Kontoplan.h"
#include "modules/sikkerhed/Sikkerhed.h"

namespace Fakturering {
namespace {

// The VAT rate the stand-in takes prices including VAT to hold.
constexpr double kMomsFaktor = 1.25;

struct TKundeFejl
{
    int Code;
    const char *Property;
    const char *Text;
};

// Area 628 of the error texts: the customers' and items' register.
constexpr TKundeFejl kKundeUdenNavn{1628101, "navn", "Kunden skal have et navn."};
constexpr TKundeFejl kKundeNrUgyldigt{1628102, "kundeNr", "Kundenummeret skal ligge fra 1 til 999999999999."};
constexpr TKundeFejl kKundeNrFindes{1628103, "kundeNr", "Kundenummeret %s findes allerede."};
constexpr TKundeFejl kKundeUkendt{1628104, "id", "Kunden findes ikke."};
constexpr TKundeFejl kVareUdenNr{1628201, "vareNr", "Varen skal have et varenummer."};
constexpr TKundeFejl kVareUdenNavn{1628202, "navn", "Varen skal have en betegnelse."};
constexpr TKundeFejl kVareUkendt{1628203, "id", "Varen findes ikke."};
constexpr TKundeFejl kVareKontoUgyldig{1628204, "kontoGrund", "Kontonummeret skal være større end 0."};
// A message about a save that went through: the item sells at a loss.
constexpr TKundeFejl kVareSalgUnderKost{1628205, "salgsPris", "Salgsprisen er lavere end kostprisen."};
// The first account of a property's customers.
constexpr int kFoersteKundeKonto = 621001;

const QString kKundeKlasse = QStringLiteral("dk.kov.q27.fakturering.server.KundeState");
const QString kVareKlasse = QStringLiteral("dk.kov.q27.fakturering.server.VareState");

constexpr const char *kKundeSchema[] = {
    // konto: basic account * 100 + sub-account; vaerdi: the customer as the client sent it.
    R"(CREATE TABLE IF NOT EXISTS faktura_kunde (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        system_nummer INTEGER NOT NULL,
        kunde_nr INTEGER NOT NULL,
        konto INTEGER NOT NULL,
        navn TEXT NOT NULL,
        adresse TEXT NOT NULL,
        post_nummer TEXT NOT NULL,
        by_navn TEXT NOT NULL,
        notat TEXT NOT NULL,
        vaerdi TEXT NOT NULL,
        UNIQUE (system_nummer, kunde_nr)))",
    R"(CREATE TABLE IF NOT EXISTS faktura_vare (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        system_nummer INTEGER NOT NULL,
        vare_nr TEXT NOT NULL,
        vaerdi TEXT NOT NULL,
        UNIQUE (system_nummer, vare_nr)))",
};

generel::InvalidStateState Afvisning(
    const TKundeFejl &Fejl, const QString &CName, const QString &ObjectId, const QString &Detail = QString())
{
    auto f = std::make_shared<generel::TInvalidStateState>();
    f->setCName(CName);
    f->setObjectID(ObjectId);
    f->setPropertyName(QString::fromLatin1(Fejl.Property));
    f->setErrorCode(Fejl.Code);
    f->setErrorText(QString::fromUtf8(Fejl.Text));
    if (!Detail.isEmpty())
        f->setAdditionalText({Detail});
    return f;
}

template<class V>
QString Tekst(const std::shared_ptr<V> &Value)
{
    boost::json::value json;
    Wire::Encode(V::WireType, &Value, json);
    return QString::fromStdString(Wire::CompactText(json));
}

template<class V>
std::shared_ptr<V> AfTekst(const QString &Text)
{
    std::shared_ptr<V> value;
    const boost::json::value json = boost::json::parse(Text.toStdString());
    Wire::Decode(V::WireType, &json, &value, rpDefault);
    return value;
}

// The stored customer of the property that an id names; none for a new one.
std::optional<qint64> KundeRaekke(sqlite3 *Db, int SysNr, const QString &Id)
{
    const qint64 raekke = Hovedmodul::RowOfId(Id);
    TSqlStatement q(Db, "SELECT id FROM faktura_kunde WHERE id = ?1 AND system_nummer = ?2");
    q.Bind(1, raekke).Bind(2, SysNr);
    if (!q.Step())
        return std::nullopt;
    return raekke;
}

bool KundeNrFindes(sqlite3 *Db, int SysNr, qint64 KundeNr, qint64 Raekke)
{
    TSqlStatement q(Db, "SELECT 1 FROM faktura_kunde WHERE system_nummer = ?1 AND kunde_nr = ?2 AND id <> ?3");
    q.Bind(1, SysNr).Bind(2, KundeNr).Bind(3, Raekke);
    return q.Step();
}

// The number after the highest ordinary one: the cash customer's number and those above it are the invoicing's
// own and bound nothing.
qint64 NaesteKundeNr(sqlite3 *Db, int SysNr)
{
    TSqlStatement q(
        Db, "SELECT COALESCE(MAX(kunde_nr), 0) + 1 FROM faktura_kunde WHERE system_nummer = ?1 AND kunde_nr < ?2");
    q.Bind(1, SysNr).Bind(2, kKontantKundeNr);
    q.Step();
    return q.Int(0);
}

// One customer of the list: refused, or stored (a new one under the next number when it has none).
generel::InvalidStateState GemKunde(sqlite3 *Db, const TCall &C, int SysNr, const fakturering::TKundeState &Sendt)
{
    auto kunde = std::make_shared<fakturering::TKundeState>(Sendt);
    const QString id = kunde->id();
    std::optional<qint64> raekke;
    if (!Hovedmodul::ErNytId(id)) {
        raekke = KundeRaekke(Db, SysNr, id);
        if (!raekke)
            return Afvisning(kKundeUkendt, kKundeKlasse, id);
    }
    if (kunde->navn().trimmed().isEmpty())
        return Afvisning(kKundeUdenNavn, kKundeKlasse, id);
    if (kunde->kundeNr() < 0 || kunde->kundeNr() > kMaksKundeNr)
        return Afvisning(kKundeNrUgyldigt, kKundeKlasse, id);
    if (kunde->kundeNr() == 0) {
        kunde->setKundeNr(NaesteKundeNr(Db, SysNr));
        if (kunde->kundeNr() >= kKontantKundeNr)
            return Afvisning(kKundeNrUgyldigt, kKundeKlasse, id);
    }
    if (KundeNrFindes(Db, SysNr, kunde->kundeNr(), raekke.value_or(0)))
        return Afvisning(kKundeNrFindes, kKundeKlasse, id, QString::number(kunde->kundeNr()));
    const int idag = Hovedmodul::Today();
    const QString ini = Hovedmodul::Initialer(C);
    if (!raekke) {
        kunde->setOpretDato(idag);
        kunde->setOpretIni(ini);
    }
    kunde->setAjourDato(idag);
    kunde->setAjourIni(ini);
    kunde->setId(QString());
    TSqlStatement gem(Db,
        raekke ? "UPDATE faktura_kunde SET kunde_nr = ?2, konto = ?3, navn = ?4, adresse = ?5, post_nummer = ?6, "
                 "by_navn = ?7, notat = ?8, vaerdi = ?9 WHERE id = ?1"
               : "INSERT INTO faktura_kunde (system_nummer, kunde_nr, konto, navn, adresse, post_nummer, by_navn, "
                 "notat, vaerdi) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    gem.Bind(1, raekke ? *raekke : qint64(SysNr))
        .Bind(2, kunde->kundeNr())
        .Bind(3, qint64(kunde->kontoGrund()) * 100 + kunde->kontoSpec())
        .Bind(4, kunde->navn())
        .Bind(5, kunde->adresse())
        .Bind(6, kunde->postNummer())
        .Bind(7, kunde->byNavn())
        .Bind(8, kunde->notat())
        .Bind(9, Tekst(kunde));
    gem.Run();
    return nullptr;
}

// The customers of the search by the property's customer numbers: one by id or number, the account
// range (0 and -1 bound nothing), the texts anywhere in their fields, a page from offset in its direction
// (antal 0 or less: all of them).
fakturering::KundeStateArray FindKunder(sqlite3 *Db, const fakturering::TKundeSoegeParamState &S)
{
    Hovedmodul::KontrollerEjendom(Db, S.sysNr());
    const qint64 fra = qint64(S.kontoGrundFra()) * 100 + S.kontoSpecFra();
    const qint64 til = qint64(S.kontoGrundTil()) * 100 + S.kontoSpecTil();
    const bool medNr = S.kundeNr() != 0 && S.kundeNr() != -2147483647;
    TSqlStatement q(Db,
        std::string("SELECT id, kunde_nr, vaerdi FROM faktura_kunde WHERE system_nummer = ?1 "
                    "AND (?2 = '' OR id = ?3) AND (?4 = 0 OR kunde_nr = ?5) AND (?6 < 0 OR konto >= ?6) "
                    "AND (?7 < 0 OR konto <= ?7) AND instr(lower(navn), lower(?8)) > 0 "
                    "AND instr(lower(adresse), lower(?9)) > 0 AND instr(lower(post_nummer), lower(?10)) > 0 "
                    "AND instr(lower(by_navn), lower(?11)) > 0 AND instr(lower(notat), lower(?12)) > 0 ")
            + (S.fremad() ? "AND kunde_nr > ?13 ORDER BY kunde_nr" : "AND kunde_nr < ?13 ORDER BY kunde_nr DESC")
            + " LIMIT ?14");
    q.Bind(1, S.sysNr())
        .Bind(2, S.kundeId())
        .Bind(3, Hovedmodul::RowOfId(S.kundeId()))
        .Bind(4, medNr ? 1 : 0)
        .Bind(5, S.kundeNr())
        .Bind(6, fra)
        .Bind(7, til)
        .Bind(8, S.navn())
        .Bind(9, S.adresse())
        .Bind(10, S.postNummer())
        .Bind(11, S.byNavn())
        .Bind(12, S.notat())
        .Bind(13, S.offset())
        .Bind(14, S.antal() > 0 ? qint64(S.antal()) : qint64(-1));
    fakturering::KundeStateArray kunder;
    while (q.Step()) {
        auto kunde = AfTekst<fakturering::TKundeState>(q.Text(2));
        kunde->setId(Hovedmodul::IdOfRow(q.Int(0)));
        kunder.append(kunde);
    }
    return kunder;
}

// One item of the batch: refused, or stored over the property's item of that number. A price including
// VAT is kept without it.
// The VAT of the account's preset (its VAT letter) as the rate in force today has it; false when the account has
// none.
bool KontoensMoms(
    sqlite3 *Db, int SysNr, const fakturering::TVareState &Vare, int &Kode, double &Sats, QString &Forvalg)
{
    const kontoplan::KontoState konto = Kontoplan::KontoAfEjendom(Db, SysNr, Vare.kontoGrund(), Vare.kontoSpec());
    if (!konto || Kontoplan::Blank(konto->kodeMomsiu()).isSpace())
        return false;
    TSqlStatement q(Db,
        "SELECT moms_kode, sats FROM moms_sats WHERE forvalg = ?1 AND dato_fra <= ?2 AND (dato_til = 0 OR dato_til >= "
        "?2) ORDER BY dato_fra DESC LIMIT 1");
    q.Bind(1, QString(konto->kodeMomsiu())).Bind(2, Hovedmodul::Today());
    if (!q.Step())
        return false;
    Kode = int(q.Int(0));
    Sats = double(q.Int(1)) / 100;
    Forvalg = QString(konto->kodeMomsiu());
    return true;
}

generel::InvalidStateState GemVare(
    sqlite3 *Db, const TCall &C, int SysNr, bool KostInkl, bool SalgInkl, const fakturering::TVareState &Sendt)
{
    auto vare = std::make_shared<fakturering::TVareState>(Sendt);
    const QString id = vare->id();
    if (vare->vareNr().trimmed().isEmpty())
        return Afvisning(kVareUdenNr, kVareKlasse, id);
    if (vare->navn().trimmed().isEmpty())
        return Afvisning(kVareUdenNavn, kVareKlasse, id);
    if (KostInkl)
        vare->setKostPris(double(Hovedmodul::Hundrededele(C, vare->kostPris() / kMomsFaktor)) / 100);
    if (SalgInkl)
        vare->setSalgsPris(double(Hovedmodul::Hundrededele(C, vare->salgsPris() / kMomsFaktor)) / 100);
    // A new item without a VAT code takes its account's, as the items of the register have it.
    TSqlStatement findes(Db, "SELECT 1 FROM faktura_vare WHERE system_nummer = ?1 AND vare_nr = ?2");
    findes.Bind(1, SysNr).Bind(2, vare->vareNr());
    int kode = 0;
    double sats = 0;
    QString forvalg;
    if (!findes.Step() && vare->momsKode() <= 0 && KontoensMoms(Db, SysNr, *vare, kode, sats, forvalg)) {
        vare->setMomsKode(kode);
        vare->setMomsSats(sats);
        vare->setMomsForvalg(forvalg);
    }
    vare->setAjourDato(Hovedmodul::Today());
    vare->setAjourIni(Hovedmodul::Initialer(C));
    vare->setId(QString());
    TSqlStatement(Db,
        "INSERT INTO faktura_vare (system_nummer, vare_nr, vaerdi) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (system_nummer, vare_nr) DO UPDATE SET vaerdi = excluded.vaerdi")
        .Bind(1, SysNr)
        .Bind(2, vare->vareNr())
        .Bind(3, Tekst(vare))
        .Run();
    return nullptr;
}

// The customers of the list's search as list rows, in customer-number order from the offset in its
// direction.
fakturering::KundeListStateArray ListKunder(sqlite3 *Db, const fakturering::TKundeSoegeParamState &S)
{
    fakturering::KundeListStateArray result;
    for (const fakturering::KundeState &k : FindKunder(Db, S)) {
        auto r = std::make_shared<fakturering::TKundeListState>();
        r->setId(k->id());
        r->setKundeNr(k->kundeNr());
        r->setKontoGrund(k->kontoGrund());
        r->setKontoSpec(k->kontoSpec());
        r->setNavn(k->navn());
        r->setAdresse(k->adresse());
        r->setPostNummer(k->postNummer());
        r->setByNavn(k->byNavn());
        r->setNotat(k->notat());
        r->setDiverseKunde(k->diverseKunde());
        r->setDefaultKunde(k->defaultKunde());
        result.append(r);
    }
    return result;
}

// The items of the search: one exact number, or a number, name and price beginning as given, in an
// account range, from the offset's number in its direction.
fakturering::VareStateArray ListVarer(sqlite3 *Db, const fakturering::TVareSoegeParamState &S)
{
    Hovedmodul::KontrollerEjendom(Db, S.sysNr());
    const qint64 fra = S.kontoGrundFra() > 0 ? qint64(S.kontoGrundFra()) * 100 + std::max(0, S.kontoSpecFra()) : -1;
    const qint64 til = S.kontoGrundTil() > 0 ? qint64(S.kontoGrundTil()) * 100 + std::max(0, S.kontoSpecTil()) : -1;
    TSqlStatement q(Db,
        std::string(
            "SELECT id, vare_nr, vaerdi FROM faktura_vare WHERE system_nummer = ?1 AND (?2 = '' OR vare_nr > ?2)")
            + (S.fremad() || S.offset().isEmpty() ? " ORDER BY vare_nr" : " ORDER BY vare_nr DESC"));
    q.Bind(1, S.sysNr()).Bind(2, S.fremad() ? S.offset() : QString());
    fakturering::VareStateArray result;
    const int antal = S.antal() > 0 ? S.antal() : std::numeric_limits<int>::max();
    while (result.size() < antal && q.Step()) {
        const QString nr = q.Text(1);
        if (!S.fremad() && !S.offset().isEmpty() && nr >= S.offset())
            continue;
        auto v = AfTekst<fakturering::TVareState>(q.Text(2));
        const qint64 konto = qint64(v->kontoGrund()) * 100 + v->kontoSpec();
        if (!S.vareNrSpecifik().isEmpty() && nr != S.vareNrSpecifik().trimmed())
            continue;
        if (!nr.startsWith(S.vareNr().trimmed(), Qt::CaseInsensitive)
            || !v->navn().contains(S.vareBetegnelse().trimmed(), Qt::CaseInsensitive)
            || (S.salgsPris() > 0 && v->salgsPris() != S.salgsPris()) || (fra >= 0 && konto < fra)
            || (til >= 0 && konto > til))
            continue;
        v->setId(Hovedmodul::IdOfRow(q.Int(0)));
        result.append(v);
    }
    if (!S.fremad())
        std::reverse(result.begin(), result.end());
    return result;
}

// Refuses the whole call when one of the ids names a row of a property the user may not work on, or no
// row (Ukendt); answers the rows.
QList<qint64> EgneRaekker(
    const TCall &C, sqlite3 *Db, const char *Tabel, const QList<QString> &Ids, const TKundeFejl &Ukendt)
{
    QList<qint64> rows;
    TSqlStatement q(Db, std::string("SELECT system_nummer FROM ") + Tabel + " WHERE id = ?1");
    for (const QString &id : Ids) {
        q.Reset();
        q.Bind(1, Hovedmodul::RowOfId(id));
        if (!q.Step())
            throw EStandinFault::InvalidState(QString::fromUtf8(Ukendt.Text), Ukendt.Code);
        KontrollerAendring(C, Db, int(q.Int(0)));
        rows.append(Hovedmodul::RowOfId(id));
    }
    return rows;
}

} // namespace

void CreateKunderVarerSchema(sqlite3 *Db)
{
    for (const char *sql : kKundeSchema)
        TSqlStatement(Db, sql).Run();
}

void RegisterKunderVarer(TFacade &Facade)
{
    Facade.findKunder(TAccess::Read, [](TCall &C, TFacade::TFindKunder &A) {
        const auto &soeg = Hovedmodul::Given(A.soeg, "Søgningen");
        A.Result = C.Server.Db.With([&soeg](sqlite3 *Db) { return FindKunder(Db, soeg); });
    });

    Facade.listKunder(TAccess::Read, [](TCall &C, TFacade::TListKunder &A) {
        const auto &soeg = Hovedmodul::Given(A.soeg, "Søgningen");
        A.Result = C.Server.Db.With([&soeg](sqlite3 *Db) { return ListKunder(Db, soeg); });
    });

    // The account after the highest of the property's customers, the first customer account without one.
    Facade.findNaesteKundeKontoNr(TAccess::Read, [](TCall &C, TFacade::TFindNaesteKundeKontoNr &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.sysNr);
            TSqlStatement q(Db, "SELECT max(konto) FROM faktura_kunde WHERE system_nummer = ?1 AND konto > 0");
            q.Bind(1, A.sysNr);
            q.Step();
            if (q.Int(0) <= 0)
                return kFoersteKundeKonto;
            // The customers' accounts are the sub-accounts of one basic account: past its last, none is free.
            const int naeste = int(q.Int(0)) + 1;
            return naeste / 100 == kFoersteKundeKonto / 100 ? naeste : -1;
        });
    });

    Facade.saveKunde(TAccess::Change(Right::Property("sysNr")), [](TCall &C, TFacade::TSaveKunde &A) {
        const fakturering::TKundeState &kunde = Hovedmodul::Given(A.kunde, "Kunden");
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) -> fakturering::KundeState {
            Hovedmodul::KontrollerEjendom(Db, A.sysNr);
            if (auto fejl = GemKunde(Db, C, A.sysNr, kunde)) {
                A.fejl.append(fejl);
                return A.kunde;
            }
            TSqlStatement q(Db, "SELECT id, vaerdi FROM faktura_kunde WHERE system_nummer = ?1 AND id = ?2");
            q.Bind(1, A.sysNr)
                .Bind(2,
                    Hovedmodul::ErNytId(kunde.id()) ? sqlite3_last_insert_rowid(Db) : Hovedmodul::RowOfId(kunde.id()));
            q.Step();
            auto gemt = AfTekst<fakturering::TKundeState>(q.Text(1));
            gemt->setId(Hovedmodul::IdOfRow(q.Int(0)));
            return gemt;
        });
    });

    // A customer of the forms stays on them; only its register entry goes.
    Facade.deleteKunde(TAccess::Change(Right::EveryUser()), [](TCall &C, TFacade::TDeleteKunde &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            for (const qint64 row : EgneRaekker(C, Db, "faktura_kunde", A.kundeIds, kKundeUkendt))
                TSqlStatement(Db, "DELETE FROM faktura_kunde WHERE id = ?1").Bind(1, row).Run();
        });
    });

    // The customer number travels in 32 bits: a customer beyond them cannot be named here.
    Facade.opdaterNotat(TAccess::Change(Right::Property("sysNr")), [](TCall &C, TFacade::TOpdaterNotat &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            TSqlStatement q(Db, "SELECT id, vaerdi FROM faktura_kunde WHERE system_nummer = ?1 AND kunde_nr = ?2");
            q.Bind(1, A.sysNr).Bind(2, A.kundeNr);
            if (A.kundeNr <= 0 || !q.Step())
                throw EStandinFault::InvalidState(QString::fromUtf8(kKundeUkendt.Text), kKundeUkendt.Code);
            auto kunde = AfTekst<fakturering::TKundeState>(q.Text(1));
            kunde->setNotat(A.notat.left(1000));
            kunde->setAjourDato(Hovedmodul::Today());
            kunde->setAjourIni(Hovedmodul::Initialer(C));
            TSqlStatement(Db, "UPDATE faktura_kunde SET notat = ?2, vaerdi = ?3 WHERE id = ?1")
                .Bind(1, q.Int(0))
                .Bind(2, kunde->notat())
                .Bind(3, Tekst(kunde))
                .Run();
        });
    });

    Facade.listVarer(TAccess::Read, [](TCall &C, TFacade::TListVarer &A) {
        const auto &soeg = Hovedmodul::Given(A.soeg, "Søgningen");
        A.Result = C.Server.Db.With([&soeg](sqlite3 *Db) { return ListVarer(Db, soeg); });
    });

    Facade.saveVare(TAccess::Change(Right::Property("sysNr")), [](TCall &C, TFacade::TSaveVare &A) {
        const fakturering::TVareState &vare = Hovedmodul::Given(A.vare, "Varen");
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) -> fakturering::VareState {
            Hovedmodul::KontrollerEjendom(Db, A.sysNr);
            if (!Hovedmodul::ErNytId(vare.id())) {
                TSqlStatement gemt(Db, "SELECT vare_nr FROM faktura_vare WHERE id = ?1 AND system_nummer = ?2");
                gemt.Bind(1, Hovedmodul::RowOfId(vare.id())).Bind(2, A.sysNr);
                if (!gemt.Step()) {
                    A.fejl.append(Afvisning(kVareUkendt, kVareKlasse, vare.id()));
                    return A.vare;
                }
                // A new number: the stored item of the old number goes.
                if (gemt.Text(0) != vare.vareNr().trimmed())
                    TSqlStatement(Db, "DELETE FROM faktura_vare WHERE id = ?1")
                        .Bind(1, Hovedmodul::RowOfId(vare.id()))
                        .Run();
            }
            if (auto fejl = GemVare(Db, C, A.sysNr, false, false, vare)) {
                A.fejl.append(fejl);
                return A.vare;
            }
            TSqlStatement q(Db, "SELECT id, vaerdi FROM faktura_vare WHERE system_nummer = ?1 AND vare_nr = ?2");
            q.Bind(1, A.sysNr).Bind(2, vare.vareNr());
            q.Step();
            auto gemt = AfTekst<fakturering::TVareState>(q.Text(1));
            gemt->setId(Hovedmodul::IdOfRow(q.Int(0)));
            if (vare.salgsPris() > 0 && vare.kostPris() > vare.salgsPris())
                A.meddelelser.append(Afvisning(kVareSalgUnderKost, kVareKlasse, gemt->id()));
            return gemt;
        });
    });

    Facade.saveVareListeRetKonto(
        TAccess::Change(Right::Property("sysNr")), [](TCall &C, TFacade::TSaveVareListeRetKonto &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                Hovedmodul::KontrollerEjendom(Db, A.sysNr);
                for (const fakturering::VareState &v : A.varer) {
                    const fakturering::TVareState &sendt = Hovedmodul::Given(v, "Varen");
                    TSqlStatement q(Db, "SELECT vaerdi FROM faktura_vare WHERE id = ?1 AND system_nummer = ?2");
                    q.Bind(1, Hovedmodul::RowOfId(sendt.id())).Bind(2, A.sysNr);
                    if (A.kontoNr <= 0 || !q.Step()) {
                        A.fejl.append(
                            Afvisning(A.kontoNr <= 0 ? kVareKontoUgyldig : kVareUkendt, kVareKlasse, sendt.id()));
                        continue;
                    }
                    auto vare = AfTekst<fakturering::TVareState>(q.Text(0));
                    vare->setKontoGrund(A.kontoNr / 100);
                    vare->setKontoSpec(A.kontoNr % 100);
                    vare->setAjourDato(Hovedmodul::Today());
                    vare->setAjourIni(Hovedmodul::Initialer(C));
                    TSqlStatement(Db, "UPDATE faktura_vare SET vaerdi = ?2 WHERE id = ?1")
                        .Bind(1, Hovedmodul::RowOfId(sendt.id()))
                        .Bind(2, Tekst(vare))
                        .Run();
                }
            });
        });

    Facade.deleteVare(TAccess::Change(Right::EveryUser()), [](TCall &C, TFacade::TDeleteVare &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            for (const qint64 row : EgneRaekker(C, Db, "faktura_vare", A.vareIds, kVareUkendt))
                TSqlStatement(Db, "DELETE FROM faktura_vare WHERE id = ?1").Bind(1, row).Run();
        });
    });

    Facade.saveKundeListe(TAccess::Change(Right::Property("sysNr")), [](TCall &C, TFacade::TSaveKundeListe &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.sysNr);
            for (const fakturering::KundeState &k : A.kunder)
                if (auto fejl = GemKunde(Db, C, A.sysNr, Hovedmodul::Given(k, "Kunden")))
                    A.fejl.append(fejl);
        });
    });

    Facade.saveVareListe(TAccess::Change(Right::Property("sysNr")), [](TCall &C, TFacade::TSaveVareListe &A) {
        Hovedmodul::Given(A.filter, "Importfilteret");
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.sysNr);
            for (const fakturering::VareState &v : A.varer)
                if (auto fejl
                    = GemVare(Db, C, A.sysNr, A.kostPrisInklMoms, A.salgsPrisInklMoms, Hovedmodul::Given(v, "Varen")))
                    A.fejl.append(fejl);
        });
    });
}

} // namespace Fakturering
