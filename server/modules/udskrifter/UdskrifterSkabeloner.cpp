// The invoicing print templates of the whole country (district and property 0 or less), a district or a
// property. A search by owner lists the templates a place sees (the country's, its district's and its
// own), a search by id the one template; the design text only when asked for. A save of a new template
// (no id) stores it at version 1, a save of a stored one raises its version; a template keeps its owner,
// so one sent with another owner is refused, as is one without name or kind. A deletion is judged for
// each template's own owner, and refused as a whole when any of them is not the caller's to delete.

#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRights.h"
#include "StandinRows.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_s.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kontoplan/Kontoplan.h"
#include "modules/sikkerhed/Sikkerhed.h"
#include "modules/udskrifter/Udskrifter.h"

namespace Udskrifter {

namespace {

using Kontoplan::Refusal;
using Kontoplan::TFejl;
using TSkabelonFacade = udskrifter::TUdskrifterFacadeSkeleton;
using udskrifter::UdskriftSkabelonState;

constexpr TFejl kSkabelonUkendt{1901111, "Udskriftsskabelonen %1 findes ikke."};
constexpr TFejl kSkabelonUdenNavn{1901112, "Udskriftsskabelonen skal have et navn og en skabelontype."};
constexpr TFejl kSkabelonAndenEjer{1901113, "Udskriftsskabelonen %1 kan ikke flyttes til et andet niveau."};

constexpr const TFejl *kSkabelonTekster[] = {&kSkabelonUkendt, &kSkabelonUdenNavn, &kSkabelonAndenEjer};

constexpr const char *kSkabelonSchema = R"(CREATE TABLE IF NOT EXISTS udskrift_skabelon (
        id INTEGER PRIMARY KEY,
        version REAL NOT NULL,
        kreds_nummer INTEGER NOT NULL,
        system_nummer INTEGER NOT NULL,
        skabelontype TEXT NOT NULL,
        navn TEXT NOT NULL,
        skabelon TEXT NOT NULL,
        sidst_anvendt_dato INTEGER NOT NULL DEFAULT 0,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL,
        oprindelig_kreds_nummer INTEGER NOT NULL DEFAULT 0,
        oprindelig_system_nummer INTEGER NOT NULL DEFAULT 0,
        oprindelig_navn TEXT NOT NULL DEFAULT ''))";

// Who changes the templates of a place: the property's legalised users, the district's own staff, the
// national administrators.
constexpr TRight kSkabelonRet
    = Right::ByPlace("udskriftSkabelonState.kredsNummer", "udskriftSkabelonState.systemNummer");

std::string SkabelonKolonner(bool MedSkabelon)
{
    return std::string("SELECT id, version, kreds_nummer AS kredsNummer, system_nummer AS systemNummer, skabelontype, "
                       "navn, ")
        + (MedSkabelon ? "skabelon" : "'' AS skabelon")
        + ", sidst_anvendt_dato AS sidstAnvendtDato, ajour_dato AS ajourDato, ajour_ini AS ajourIni, "
          "oprindelig_kreds_nummer AS oprindeligKredsNummer, oprindelig_system_nummer AS oprindeligSystemNummer, "
          "oprindelig_navn AS oprindeligNavn FROM udskrift_skabelon ";
}

UdskriftSkabelonState SkabelonAf(const TSqlStatement &Q)
{
    UdskriftSkabelonState s = RowValue<udskrifter::TUdskriftSkabelonState>(Q);
    s->setId(Hovedmodul::IdOfRow(Q.Int(0)));
    return s;
}

udskrifter::UdskriftSkabelonStateArray ListSkabeloner(sqlite3 *Db, const udskrifter::TUdskriftSkabelonSoegeParam &S)
{
    const bool medId = !S.udskriftSkabelonId().isEmpty();
    TSqlStatement q(Db,
        SkabelonKolonner(S.hentSkabelon())
            + (medId ? "WHERE id = ?1"
                     : "WHERE (kreds_nummer <= 0 AND system_nummer <= 0) OR (?2 > 0 AND kreds_nummer = ?2 AND "
                       "system_nummer <= 0) OR (?3 > 0 AND system_nummer = ?3)")
            + " ORDER BY navn, id");
    if (medId)
        q.Bind(1, Hovedmodul::RowOfId(S.udskriftSkabelonId()));
    else
        q.Bind(2, S.kredsNummer()).Bind(3, S.systemNummer());
    udskrifter::UdskriftSkabelonStateArray skabeloner;
    while (q.Step())
        skabeloner.append(SkabelonAf(q));
    return skabeloner;
}

UdskriftSkabelonState Skabelon(sqlite3 *Db, qint64 Raekke)
{
    TSqlStatement q(Db, SkabelonKolonner(true) + "WHERE id = ?1");
    q.Bind(1, Raekke);
    if (!q.Step())
        throw Refusal(kSkabelonUkendt, Hovedmodul::IdOfRow(Raekke));
    return SkabelonAf(q);
}

int Ejer(int Nummer)
{
    return Nummer > 0 ? Nummer : 0;
}

UdskriftSkabelonState GemSkabelon(sqlite3 *Db, const TCall &C, const udskrifter::TUdskriftSkabelonState &S)
{
    if (S.navn().trimmed().isEmpty() || S.skabelontype().trimmed().isEmpty())
        throw Refusal(kSkabelonUdenNavn);
    qint64 raekke = Hovedmodul::ErNytId(S.id()) ? 0 : Hovedmodul::RowOfId(S.id());
    double version = 1;
    if (!Hovedmodul::ErNytId(S.id())) {
        if (raekke == 0)
            throw Refusal(kSkabelonUkendt, S.id());
        const UdskriftSkabelonState gemt = Skabelon(Db, raekke);
        if (Ejer(gemt->kredsNummer()) != Ejer(S.kredsNummer()) || Ejer(gemt->systemNummer()) != Ejer(S.systemNummer()))
            throw Refusal(kSkabelonAndenEjer, S.id());
        version = gemt->version() + 1;
    } else {
        TSqlStatement(Db,
            "INSERT INTO udskrift_skabelon (version, kreds_nummer, system_nummer, skabelontype, navn, skabelon, "
            "ajour_dato, ajour_ini) VALUES (1, 0, 0, '', '', '', 0, '')")
            .Run();
        raekke = sqlite3_last_insert_rowid(Db);
    }
    TSqlStatement(Db,
        "UPDATE udskrift_skabelon SET version = ?2, kreds_nummer = ?3, system_nummer = ?4, skabelontype = ?5, "
        "navn = ?6, skabelon = ?7, sidst_anvendt_dato = ?8, ajour_dato = ?9, ajour_ini = ?10, "
        "oprindelig_kreds_nummer = ?11, oprindelig_system_nummer = ?12, oprindelig_navn = ?13 WHERE id = ?1")
        .Bind(1, raekke)
        .Bind(2, qint64(version))
        .Bind(3, Ejer(S.kredsNummer()))
        .Bind(4, Ejer(S.systemNummer()))
        .Bind(5, S.skabelontype())
        .Bind(6, S.navn())
        .Bind(7, S.skabelon())
        .Bind(8, S.sidstAnvendtDato())
        .Bind(9, Hovedmodul::Today())
        .Bind(10, Hovedmodul::Initialer(C))
        .Bind(11, S.oprindeligKredsNummer())
        .Bind(12, S.oprindeligSystemNummer())
        .Bind(13, S.oprindeligNavn())
        .Run();
    return Skabelon(Db, raekke);
}

void SletSkabeloner(sqlite3 *Db, const TCall &C, const QList<QString> &Ids)
{
    const TUserRecord bruger = Sikkerhed::SessionUser(C, Db);
    QList<qint64> raekker;
    for (const QString &id : Ids) {
        const UdskriftSkabelonState gemt = Skabelon(Db, Hovedmodul::RowOfId(id));
        const TPlace sted{
            gemt->kredsNummer() > 0 ? gemt->kredsNummer() : -1, gemt->systemNummer() > 0 ? gemt->systemNummer() : -1};
        if (!RightAllows(Db, kSkabelonRet, bruger, sted))
            throw Refusal(TFejl{kNoAccess.Code, kNoAccess.Text});
        raekker.append(Hovedmodul::RowOfId(id));
    }
    for (const qint64 raekke : raekker)
        TSqlStatement(Db, "DELETE FROM udskrift_skabelon WHERE id = ?1").Bind(1, raekke).Run();
}

} // namespace

void RegisterSkabeloner(TDispatcher &D)
{
    auto &f = D.Serve<TSkabelonFacade>();
    f.listUdskriftSkabelon(TAccess::Read, [](TCall &C, TSkabelonFacade::TListUdskriftSkabelon &A) {
        const auto &soeg = Hovedmodul::Given(A.soegeParam, "Søgningen");
        A.Result = C.Server.Db.With([&](sqlite3 *Db) { return ListSkabeloner(Db, soeg); });
    });
    f.saveUdskriftSkabelon(TAccess::Change(kSkabelonRet), [](TCall &C, TSkabelonFacade::TSaveUdskriftSkabelon &A) {
        const auto &skabelon = Hovedmodul::Given(A.udskriftSkabelonState, "Udskriftsskabelonen");
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) { return GemSkabelon(Db, C, skabelon); });
    });
    // Judged per template by the handler: each has its own owner.
    f.deleteUdskriftSkabelon(TAccess::Change(Right::Types(UserGroup::All & ~UserGroup::Farmer)),
        [](TCall &C, TSkabelonFacade::TDeleteUdskriftSkabelon &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) { SletSkabeloner(Db, C, A.udskriftSkabelonIds); });
        });
}

void CreateSkabelonSchema(sqlite3 *Db)
{
    TStandinDatabase::Exec(Db, kSkabelonSchema);
}

void SeedSkabelonTekster(sqlite3 *Db)
{
    for (const TFejl *fejl : kSkabelonTekster)
        Hovedmodul::GemFejltekst(Db, fejl->Code, 1, QString::fromUtf8(fejl->Text));
}

} // namespace Udskrifter
