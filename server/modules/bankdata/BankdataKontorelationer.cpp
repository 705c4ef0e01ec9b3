// Account relations of a property: an outside account number (one relation each) and the own account
// it stands for, 0 while none is given; whether that account is in the property's chart and its text
// are read from the chart each time. A chart-of-accounts file saved as a list adds its new outside
// accounts and renames the known ones, keeping their own accounts. Copying the relations of another
// property, which the caller must be legalised on as on the receiving one, replaces the receiver's; when
// it has relations, the copy unconfirmed answers the question instead.

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRows.h"
#include "modules/bankdata/Bankdata.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Bankdata {
namespace {

using bankdata::KontorelationState;
using bankdata::KontorelationStateArray;
using bankdata::TKontorelationState;

// Fifteen digits, far past what an int holds, hence qint64 throughout. The text of
// kEksternKontoUgyldig states the same limit, so the two must be changed together.
constexpr qint64 kStoersteEksternKonto = 999999999999999LL;
const QString kKontorelationCName = QStringLiteral("KontorelationState");

// konto is 0 while no own account is given. The UNIQUE rule also carries GemListe, whose ON
// CONFLICT names exactly these two columns.
constexpr const char *kKontorelationSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS bankdata_kontorelation (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        ekstern_konto INTEGER NOT NULL,
        ekstern_tekst TEXT NOT NULL,
        konto INTEGER NOT NULL,
        sekvens INTEGER NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL,
        UNIQUE (system_nummer, ekstern_konto)))",
};

// Relation reads id and konto by their place, 0 and 1, so they must stay first. The text ends in a
// blank because the callers append their WHERE to it.
constexpr const char *kSelect
    = "SELECT id, konto, ekstern_konto AS eksternKonto, ekstern_tekst AS eksternKontoTekst, sekvens AS sekvens, "
      "ajour_dato AS ajourDato, ajour_ini AS ajourIni FROM bankdata_kontorelation ";

// The own account is stored as one number and split here: 120005 becomes kontoGrund 1200 and
// kontoSpec 5. GemRelation puts it together the other way.
KontorelationState Relation(sqlite3 *Db, const TSqlStatement &Q, int KontoplanNr, const TNiveau &Niveau)
{
    auto r = RowValue<TKontorelationState>(Q);
    const int konto = int(Q.Int(1));
    r->setId(Hovedmodul::IdOfRow(Q.Int(0)));
    r->setKontoGrund(konto / 100);
    r->setKontoSpec(konto % 100);
    // With konto 0 the chart is not asked at all: the relation shows as not found, with an empty
    // text. As the answer is worked out on each reading, a change in the chart shows without the
    // relation being saved again.
    r->setKontoFindes(konto > 0 && Kontoplan::KontoFindes(Db, KontoplanNr, Niveau, konto));
    r->setKontoTekst(konto > 0 ? Kontoplan::KontoTekst(Db, KontoplanNr, Niveau, konto) : QString());
    return r;
}

KontorelationStateArray Relationer(sqlite3 *Db, int KontoplanNr, const TNiveau &Niveau)
{
    TSqlStatement q(Db, std::string(kSelect) + "WHERE system_nummer = ?1 ORDER BY ekstern_konto");
    q.Bind(1, Niveau.SystemNr);
    KontorelationStateArray relationer;
    while (q.Step())
        relationer.append(Relation(Db, q, KontoplanNr, Niveau));
    return relationer;
}

// The property's level of a call, with its chart checked.
TNiveau Niveau(sqlite3 *Db, int KontoplanNr, int KredsNr, int SystemNummer)
{
    const TNiveau niveau = Kontoplan::FindNiveau(Db, KredsNr, SystemNummer);
    // Relations belong to a property alone, so a call that names only a district or the national
    // level is refused before its chart is looked at.
    if (!niveau.IsEjendom())
        throw Afvist(kEjendomUkendt);
    Kontoplan::CheckKontoplan(Db, KontoplanNr, niveau);
    return niveau;
}

void KontrollerEksternKonto(const TKontorelationState &R)
{
    // Both ends are allowed. GemRelation and GemListe call this before they write, so 0 or a
    // negative number is never stored as an outside account.
    if (R.eksternKonto() < 1 || R.eksternKonto() > kStoersteEksternKonto)
        throw Afvist(kEksternKontoUgyldig, {QStringLiteral("Kontonr")}, kKontorelationCName, R.id(), "eksternKonto");
}

// The first relation of a property gets 1, as max over no rows is NULL and coalesce makes it 0.
// Gaps after deleted relations are not filled, but the number of a deleted last one is given out
// again.
qint64 NaesteSekvens(sqlite3 *Db, int SystemNummer)
{
    TSqlStatement q(Db, "SELECT coalesce(max(sekvens), 0) + 1 FROM bankdata_kontorelation WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    q.Step();
    return q.Int(0);
}

// Stores R at the property: a new one, or the stored one it names; answers its row.
qint64 GemRelation(sqlite3 *Db, const TCall &Call, int SystemNummer, const TKontorelationState &R)
{
    KontrollerEksternKonto(R);
    const bool ny = Hovedmodul::ErNytId(R.id());
    const qint64 row = ny ? 0 : Hovedmodul::RowOfId(R.id());
    // Asked before writing, so that a duplicate is refused with the account number in the text and
    // not by the UNIQUE rule. A stored relation leaves out its own row; for a new one, row 0
    // leaves out nothing.
    TSqlStatement dublet(
        Db, "SELECT 1 FROM bankdata_kontorelation WHERE system_nummer = ?1 AND ekstern_konto = ?2 AND id <> ?3");
    dublet.Bind(1, SystemNummer).Bind(2, R.eksternKonto()).Bind(3, row);
    if (dublet.Step())
        throw Afvist(
            kKontorelationFindes, {QString::number(R.eksternKonto())}, kKontorelationCName, R.id(), "eksternKonto");
    // The update has no ?6, so a stored relation keeps its sequence number even though a new one
    // is worked out and bound below. It also demands the property, which keeps a call from
    // changing a relation of another one.
    TSqlStatement q(Db,
        ny ? "INSERT INTO bankdata_kontorelation (system_nummer, ekstern_konto, ekstern_tekst, konto, sekvens, "
             "ajour_dato, ajour_ini) VALUES (?2, ?3, ?4, ?5, ?6, ?7, ?8)"
           : "UPDATE bankdata_kontorelation SET ekstern_konto = ?3, ekstern_tekst = ?4, konto = ?5, ajour_dato = ?7, "
             "ajour_ini = ?8 WHERE id = ?1 AND system_nummer = ?2");
    if (!ny)
        q.Bind(1, row);
    // The outside text is cut to 45 characters without a refusal, here as in GemListe.
    q.Bind(2, SystemNummer).Bind(3, R.eksternKonto()).Bind(4, R.eksternKontoTekst().left(45));
    // 1200 and 5 give 1200 * 100 + 5 = 120005. Relation gets the same two parts back as long as
    // kontoSpec lies between 0 and 99.
    q.Bind(5, R.kontoGrund() * 100 + R.kontoSpec()).Bind(6, NaesteSekvens(Db, SystemNummer));
    q.Bind(7, Hovedmodul::Today()).Bind(8, Hovedmodul::Initialer(Call));
    q.Run();
    // No row changed means that the id is gone or belongs to another property; both are answered
    // as unknown.
    if (!ny && sqlite3_changes(Db) == 0)
        throw Afvist(kKontorelationUkendt, {}, kKontorelationCName, R.id(), "id");
    return ny ? sqlite3_last_insert_rowid(Db) : row;
}

// The outside account is the key here, and the ids in the list are not looked at. Rights are asked
// once, before the first row, as all rows go to the same property.
void GemListe(sqlite3 *Db, const TCall &Call, int SystemNummer, const KontorelationStateArray &Relationer)
{
    KraevRet(Call, Db, EjendomsNiveau(Db, SystemNummer));
    for (const KontorelationState &r : Relationer) {
        const TKontorelationState &relation = Hovedmodul::Given(r, "Kontorelationen");
        KontrollerEksternKonto(relation);
        // A new account starts with konto 0. For a known one only the text, date and initials
        // change: if 2000 already stands for 120005, a list with 2000 and another text leaves
        // 120005 in place. An account that comes twice in the list ends with the later text.
        TSqlStatement(Db,
            "INSERT INTO bankdata_kontorelation (system_nummer, ekstern_konto, ekstern_tekst, konto, sekvens, "
            "ajour_dato, ajour_ini) VALUES (?1, ?2, ?3, 0, ?4, ?5, ?6) "
            "ON CONFLICT (system_nummer, ekstern_konto) DO UPDATE SET ekstern_tekst = ?3, ajour_dato = ?5, "
            "ajour_ini = ?6")
            .Bind(1, SystemNummer)
            .Bind(2, relation.eksternKonto())
            .Bind(3, relation.eksternKontoTekst().left(45))
            .Bind(4, NaesteSekvens(Db, SystemNummer))
            .Bind(5, Hovedmodul::Today())
            .Bind(6, Hovedmodul::Initialer(Call))
            .Run();
    }
}

void SletKontorelation(sqlite3 *Db, const TCall &Call, const QString &Id)
{
    // The call gives only the id, so the property whose rights are needed has to be read from the
    // relation itself.
    TSqlStatement q(Db, "SELECT system_nummer FROM bankdata_kontorelation WHERE id = ?1");
    q.Bind(1, Hovedmodul::RowOfId(Id));
    if (!q.Step())
        throw Afvist(kKontorelationUkendt, {}, kKontorelationCName, Id, "id");
    KraevRet(Call, Db, EjendomsNiveau(Db, int(q.Int(0))));
    TSqlStatement(Db, "DELETE FROM bankdata_kontorelation WHERE id = ?1").Bind(1, Hovedmodul::RowOfId(Id)).Run();
}

qint64 Antal(sqlite3 *Db, int SystemNummer)
{
    TSqlStatement q(Db, "SELECT count(*) FROM bankdata_kontorelation WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    q.Step();
    return q.Int(0);
}

// Every check and the question come before the first change. With Bekraeftet false and relations
// in place, the question is appended to Spoergsmaal and nothing is written; the caller then
// repeats the call with Bekraeftet true.
void Kopier(sqlite3 *Db, const TCall &Call, const TNiveau &Niveau, int FraEjendomsNummer, bool Bekraeftet,
    generel::InvalidStateStates &Spoergsmaal)
{
    KraevRet(Call, Db, Niveau);
    KraevLegalisering(Call, Db, Niveau.SystemNr);
    // The source is given by its property number and looked up in the receiver's district, so
    // relations can be copied only within one district.
    const int fra = SystemNummerAf(Db, Niveau.KredsNr, FraEjendomsNummer);
    // Must be refused before the delete below, which would otherwise remove the very rows that are
    // to be copied.
    if (fra == Niveau.SystemNr)
        throw Afvist(kKopierFraSamme);
    KraevLegalisering(Call, Db, fra);
    const qint64 antal = Antal(Db, Niveau.SystemNr);
    // A property without relations has nothing to lose and is copied to at once, confirmed or not.
    if (!Bekraeftet && antal > 0) {
        const QStringList args{QString::number(antal), QString::number(FraEjendomsNummer)};
        // Built only for its finished text and not thrown, since the question is an answer of the
        // call. The arguments follow the order of the two "%s": the number of relations, then the
        // source property.
        const EStandinFault afvist = Afvist(kKopierErstatter, args);
        auto q = std::make_shared<generel::TInvalidStateState>();
        q->setCName(kKontorelationCName);
        q->setErrorCode(kKopierErstatter.Code);
        q->setErrorText(afvist.Message());
        q->setAdditionalText(args);
        Spoergsmaal.append(q);
        return;
    }
    // The old rows must go first, or an outside account that both properties have would break the
    // UNIQUE rule. If the source has no relations, the receiver ends with none.
    TSqlStatement(Db, "DELETE FROM bankdata_kontorelation WHERE system_nummer = ?1").Bind(1, Niveau.SystemNr).Run();
    // Own accounts and sequence numbers are copied as they stand, while date and initials are
    // those of the copying. Whether an own account is in the receiver's chart shows when Relation
    // reads it.
    TSqlStatement(Db,
        "INSERT INTO bankdata_kontorelation (system_nummer, ekstern_konto, ekstern_tekst, konto, sekvens, ajour_dato, "
        "ajour_ini) SELECT ?1, ekstern_konto, ekstern_tekst, konto, sekvens, ?3, ?4 FROM bankdata_kontorelation "
        "WHERE system_nummer = ?2")
        .Bind(1, Niveau.SystemNr)
        .Bind(2, fra)
        .Bind(3, Hovedmodul::Today())
        .Bind(4, Hovedmodul::Initialer(Call))
        .Run();
}

} // namespace

int KontoAfRelation(sqlite3 *Db, int SystemNummer, qint64 EksternKonto)
{
    TSqlStatement q(Db, "SELECT konto FROM bankdata_kontorelation WHERE system_nummer = ?1 AND ekstern_konto = ?2");
    q.Bind(1, SystemNummer).Bind(2, EksternKonto);
    // 0 covers two cases that the caller cannot tell apart: no relation for the outside account,
    // and a relation that has no own account yet.
    return q.Step() ? int(q.Int(0)) : 0;
}

void CreateKontorelationSchema(sqlite3 *Db)
{
    for (const char *sql : kKontorelationSchema)
        TStandinDatabase::Exec(Db, sql);
}

void RegisterKontorelationer(TFacade &Facade)
{
    Facade.listKontorelationer(TAccess::Read, [](TCall &C, TFacade::TListKontorelationer &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            return Relationer(Db, A.kontoplanNummer, Niveau(Db, A.kontoplanNummer, A.kredsNummer, A.systemNummer));
        });
    });
    Facade.saveKontorelation(TAccess::Change(Right::ByPlace("kredsNummer", "systemNummer").Refusing(kNoBankdataAccess)),
        [](TCall &C, TFacade::TSaveKontorelation &A) {
            const TKontorelationState &r = Hovedmodul::Given(A.relation, "Kontorelationen");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                const TNiveau niveau = Niveau(Db, A.kontoplanNummer, A.kredsNummer, A.systemNummer);
                KraevRet(C, Db, niveau);
                // The stored row is read back in the same transaction, so the answer has the new
                // id, the cut text and the account text from the chart.
                TSqlStatement q(Db, std::string(kSelect) + "WHERE id = ?1");
                q.Bind(1, GemRelation(Db, C, niveau.SystemNr, r));
                q.Step();
                return Relation(Db, q, A.kontoplanNummer, niveau);
            });
        });
    Facade.saveKontorelationerListe(TAccess::Change(Right::Property("systemNummer").Refusing(kNoBankdataAccess)),
        [](TCall &C, TFacade::TSaveKontorelationerListe &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) { GemListe(Db, C, A.systemNummer, A.relationer); });
        });
    Facade.findesKontorelation(TAccess::Read, [](TCall &C, TFacade::TFindesKontorelation &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            // Called only for its refusal: an unknown property is an error, not a plain false.
            EjendomsNiveau(Db, A.systemNummer);
            TSqlStatement q(Db, "SELECT 1 FROM bankdata_kontorelation WHERE system_nummer = ?1 AND ekstern_konto = ?2");
            q.Bind(1, A.systemNummer).Bind(2, A.eksternKonto);
            return q.Step();
        });
    });
    // A relation's row has no district column, so NULL stands in the district's place and the
    // right rests on the property alone.
    Facade.sletKontorelation(
        TAccess::Change(
            Right::Stored("id", "SELECT NULL, system_nummer FROM bankdata_kontorelation WHERE id = CAST(?1 AS INTEGER)")
                .Refusing(kNoBankdataAccess)),
        [](TCall &C, TFacade::TSletKontorelation &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) { SletKontorelation(Db, C, A.id); });
        });
    Facade.kopierKontorelationer(
        TAccess::Change(Right::ByPlace("kredsNummer", "systemNummer").Refusing(kNoBankdataAccess)),
        [](TCall &C, TFacade::TKopierKontorelationer &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                const TNiveau niveau = Niveau(Db, A.kontoplanNummer, A.kredsNummer, A.systemNummer);
                // The question, if there is one, reaches the caller through A.fejl, which Kopier
                // fills.
                Kopier(Db, C, niveau, A.fraEjendomsNummer, A.bekraeftet, A.fejl);
            });
        });
}

} // namespace Bankdata
