// Places at national, district and property level, each valid in a period, and the VAT rates. A place
// is named by its code and its first valid day. Its row at the owning level holds every member; a lower
// level's row what that level changed (null: as above). VAT rates exist once, kept at national level.

#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRows.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kontoplan/Kontoplan.h"

namespace Kontoplan {
namespace {

using kontoplanovrige::StederState;
using kontoplanovrige::TStederState;

// A national row has kreds_nr and system_nummer -1, a district row only system_nummer -1. The
// columns that allow null are those a lower level may leave as above; the update date and initials
// are required, since each row records its own change. In both tables a dato_til of 0 means an
// open period, which differs from null in sted, where the last day is inherited.
constexpr const char *kStedSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS sted (
        kreds_nr INTEGER NOT NULL,
        system_nummer INTEGER NOT NULL,
        kode INTEGER NOT NULL,
        dato_fra INTEGER NOT NULL,
        dato_til INTEGER,
        moms_princip TEXT,
        tekst TEXT,
        se_nummer INTEGER,
        slet_markeret INTEGER,
        ajour_dato INTEGER NOT NULL,
        ajour_init TEXT NOT NULL,
        PRIMARY KEY (kreds_nr, system_nummer, kode, dato_fra)))",
    // The rate in hundredths of a percent.
    R"(CREATE TABLE IF NOT EXISTS moms_sats (
        moms_kode INTEGER NOT NULL,
        dato_fra INTEGER NOT NULL,
        dato_til INTEGER NOT NULL,
        forvalg TEXT NOT NULL,
        sats INTEGER NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_init TEXT NOT NULL,
        PRIMARY KEY (moms_kode, dato_fra)))",
};

// A place as a level sees it.
struct TSted
{
    // Code and first day together identify the place at each level, so no level can change them by
    // itself; another first day is another place.
    int Kode = 0;
    int Fra = 0;
    // 0 when the period is open.
    int Til = 0;
    QChar MomsPrincip = QLatin1Char(' ');
    // Letter of the lowest level whose row sets the principle; it stays null when no row read
    // does, and StedState then falls back to the owner's letter.
    QChar MomsPrincipNiv;
    QString Tekst;
    QChar TekstNiv;
    int SeNummer = 0;
    bool SletMarkeret = false;
    // The highest level that has a row for the place, taken from the first row read.
    TNiveau Ejer;
    // True when the level asked for has a row itself, either as owner or with changes. SletSted
    // needs this to tell a row it can delete from an inherited place.
    bool Egen = false;
    // Date and initials come from the lowest row, so they tell of the latest level's change and
    // not of the owner's.
    int AjourDato = 0;
    QString AjourInit;
};

// front() may not be called on an empty string, so empty text goes to Blank as a null character
// instead.
QChar Foerste(const QString &Text)
{
    return Blank(Text.isEmpty() ? QChar() : Text.front());
}

// Merges the rows of the national level, the district and the property into one view per code and
// first day. For district 4 the demo data gives code 2 two rows: the national one creates the
// entry and becomes its owner, then the district's replaces the text and its letter, while its
// null columns leave the national values standing.
std::map<std::pair<int, int>, TSted> Steder(sqlite3 *Db, const TNiveau &Niveau)
{
    // The last sort term is 0 for a national row, 1 for a district's and 2 for a property's. The
    // loop depends on this order: the first row of a key names the owner, and later rows overwrite
    // earlier ones. With -1 as a number, the conditions for the missing levels select nothing
    // beyond the levels above.
    TSqlStatement q(Db,
        "SELECT kreds_nr, system_nummer, kode, dato_fra, dato_til, moms_princip, tekst, se_nummer, slet_markeret, "
        "ajour_dato, ajour_init FROM sted WHERE (kreds_nr = -1 AND system_nummer = -1) "
        "OR (kreds_nr = ?1 AND system_nummer = -1) OR (kreds_nr = ?1 AND system_nummer = ?2) "
        "ORDER BY kode, dato_fra, (kreds_nr >= 0) + (system_nummer >= 0)");
    q.Bind(1, Niveau.KredsNr).Bind(2, Niveau.SystemNr);
    std::map<std::pair<int, int>, TSted> steder;
    while (q.Step()) {
        const TNiveau raekke{int(q.Int(0)), int(q.Int(1))};
        auto [it, ny] = steder.try_emplace({int(q.Int(2)), int(q.Int(3))});
        TSted &s = it->second;
        // try_emplace inserts only for the first row of a key; later rows get the existing entry
        // and leave its owner alone.
        if (ny) {
            s.Kode = int(q.Int(2));
            s.Fra = int(q.Int(3));
            s.Ejer = raekke;
        }
        if (!q.IsNull(4))
            s.Til = int(q.Int(4));
        // The letter is set together with the value, so it always names the row the value came
        // from.
        if (!q.IsNull(5)) {
            s.MomsPrincip = Foerste(q.Text(5));
            s.MomsPrincipNiv = raekke.Bogstav();
        }
        if (!q.IsNull(6)) {
            s.Tekst = q.Text(6);
            s.TekstNiv = raekke.Bogstav();
        }
        if (!q.IsNull(7))
            s.SeNummer = int(q.Int(7));
        if (!q.IsNull(8))
            s.SletMarkeret = q.Int(8) != 0;
        // Set anew for each row. The row of the level asked for sorts last, so the final value is
        // true exactly when that row exists.
        s.Egen = raekke == Niveau;
        s.AjourDato = int(q.Int(9));
        s.AjourInit = q.Text(10);
    }
    return steder;
}

// Looks up the exact first day, not a date within the period. It builds the whole view of the
// level each time and returns a copy, or nullopt when neither the level nor one above it has the
// place.
std::optional<TSted> FindSted(sqlite3 *Db, const TNiveau &Niveau, int Kode, int Fra)
{
    const auto steder = Steder(Db, Niveau);
    const auto it = steder.find({Kode, Fra});
    if (it == steder.end())
        return std::nullopt;
    return it->second;
}

// Turns the merged place into the state sent to the client.
StederState StedState(const TNiveau &Niveau, const TSted &S)
{
    auto s = std::make_shared<TStederState>();
    // The id carries the level that looks, not the owner: national code 1 seen from district 4
    // becomes "4:-1:1:20000101".
    s->setId(QStringLiteral("%1:%2:%3:%4").arg(Niveau.KredsNr).arg(Niveau.SystemNr).arg(S.Kode).arg(S.Fra));
    s->setKodeSted(S.Kode);
    s->setDatoFra(S.Fra);
    s->setDatoTil(S.Til);
    s->setMomsPrincip(S.MomsPrincip);
    s->setMomsPrincipNiv(S.MomsPrincipNiv.isNull() ? S.Ejer.Bogstav() : S.MomsPrincipNiv);
    s->setTekstSted(S.Tekst);
    s->setTekstStedNiv(S.TekstNiv.isNull() ? S.Ejer.Bogstav() : S.TekstNiv);
    s->setSeNummer(S.SeNummer);
    s->setAjourfoertDato(S.AjourDato);
    s->setAjourfoertInitialer(S.AjourInit);
    s->setKontoNiveau(kontoplanovrige::KontoNiveauer(S.Ejer.Ordinal()));
    s->setSletMarkeret(S.SletMarkeret);
    return s;
}

// Resolves the numbers to a level and runs RequireRet on it before a place is read or written.
// Callers must go on with the returned level and not with their own arguments, because the
// deletion of a property's place passes -1 as district.
TNiveau StedAendringsNiveau(const TCall &Call, sqlite3 *Db, int KredsNr, int SystemNr)
{
    const TNiveau niveau = FindNiveau(Db, KredsNr, SystemNr);
    RequireRet(Call, Db, niveau);
    return niveau;
}

// The owning level stores every member; a lower level the marked members that the client changed
// (marked "*"), set before or changed, and the others when they differ from the level above.
StederState GemSted(const TCall &Call, sqlite3 *Db, int KredsNr, int SystemNr, const TStederState &S)
{
    const TNiveau niveau = StedAendringsNiveau(Call, Db, KredsNr, SystemNr);
    if (S.kodeSted() <= 0)
        throw Refusal(kStedKodeUgyldig);
    CheckDato(S.datoFra(), false);
    CheckDato(S.datoTil(), true);
    // A last day of 0 is open and has no order to check; equal days are allowed and give a period
    // of one day.
    if (S.datoTil() != 0 && S.datoTil() < S.datoFra())
        throw Refusal(kStedPeriode);
    // FindSted also sees inherited places, so a new place cannot take the key of one from above.
    // Without this check the upsert below would quietly turn the creation into a change.
    if (Hovedmodul::ErNytId(S.id()) && FindSted(Db, niveau, S.kodeSted(), S.datoFra()))
        throw Refusal(kStedFindes);
    // The last hit is kept, so comparing with the nearest level above needs Overliggende to list
    // the levels from the top down.
    std::optional<TSted> over;
    for (const TNiveau &n : niveau.Overliggende()) {
        if (std::optional<TSted> s = FindSted(Db, n, S.kodeSted(), S.datoFra()))
            over = s;
    }
    // When no level above sees the place, this level owns it and must store every member, as there
    // is nothing to inherit from.
    const bool ejer = !over;
    const QChar bogstav = niveau.Bogstav();
    // A letter equal to this level's own means the member was set here before. It then stays
    // stored here even if its value now equals the one above, so a later change above does not
    // alter it.
    auto egen
        = [&](QChar Niv, bool Forskellig) { return ejer || Niv == QLatin1Char('*') || Niv == bogstav || Forskellig; };
    const QChar momsPrincip = Blank(S.momsPrincip());
    // The arguments are evaluated before the lambda runs, so !ejer has to guard over here; for an
    // owner it is empty.
    const bool egenMoms = egen(S.momsPrincipNiv(), !ejer && momsPrincip != over->MomsPrincip);
    const bool egenTekst = egen(S.tekstStedNiv(), !ejer && S.tekstSted() != over->Tekst);
    // Only a text stored at this level is checked; an inherited one is written as null.
    if (egenTekst && S.tekstSted().trimmed().isEmpty())
        throw Refusal(kStedTekstMangler);
    // Two periods overlap when each starts no later than the other ends, with 0 as no end. Against
    // a stored 20200101 to 20201231, a new first day of 20201231 is refused and 20210101 passes.
    // The row with the same first day is left out, being the one that is saved.
    if (ejer) {
        TSqlStatement overlap(Db,
            "SELECT 1 FROM sted WHERE kreds_nr = ?1 AND system_nummer = ?2 AND kode = ?3 AND dato_fra <> ?4 "
            "AND (dato_til = 0 OR dato_til >= ?4) AND (?5 = 0 OR dato_fra <= ?5)");
        overlap.Bind(1, niveau.KredsNr)
            .Bind(2, niveau.SystemNr)
            .Bind(3, S.kodeSted())
            .Bind(4, S.datoFra())
            .Bind(5, S.datoTil());
        if (overlap.Step())
            throw Refusal(kStedOverlapper);
    }

    // The update writes all members, nulls included, so a save can also give a member back to the
    // level above.
    TSqlStatement q(Db,
        "INSERT INTO sted (kreds_nr, system_nummer, kode, dato_fra, dato_til, moms_princip, tekst, se_nummer, "
        "slet_markeret, ajour_dato, ajour_init) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11) "
        "ON CONFLICT (kreds_nr, system_nummer, kode, dato_fra) DO UPDATE SET dato_til = ?5, moms_princip = ?6, "
        "tekst = ?7, se_nummer = ?8, slet_markeret = ?9, ajour_dato = ?10, ajour_init = ?11");
    q.Bind(1, niveau.KredsNr).Bind(2, niveau.SystemNr).Bind(3, S.kodeSted()).Bind(4, S.datoFra());
    // The last day has no level letter, so only the difference counts. If the level above has 0, a
    // district saving 20241231 stores it; saving 0 again writes null, and the district follows the
    // level above once more. The number and the deletion mark below work likewise.
    if (ejer || S.datoTil() != over->Til)
        q.Bind(5, S.datoTil());
    else
        q.BindNull(5);
    if (egenMoms)
        q.Bind(6, QString(momsPrincip));
    else
        q.BindNull(6);
    if (egenTekst)
        q.Bind(7, S.tekstSted());
    else
        q.BindNull(7);
    if (ejer || S.seNummer() != over->SeNummer)
        q.Bind(8, S.seNummer());
    else
        q.BindNull(8);
    if (ejer || S.sletMarkeret() != over->SletMarkeret)
        q.Bind(9, S.sletMarkeret() ? 1 : 0);
    else
        q.BindNull(9);
    q.Bind(10, Hovedmodul::Today()).Bind(11, Hovedmodul::Initialer(Call)).Run();
    // Reads the merged place back, so the client gets real level letters in place of its "*"
    // marks. The row has just been written at this level, so the lookup finds it.
    return StedState(niveau, *FindSted(Db, niveau, S.kodeSted(), S.datoFra()));
}

// The owning level's row goes only while no lower level has changed the place.
void SletSted(const TCall &Call, sqlite3 *Db, int KredsNr, int SystemNr, int Kode, int Fra)
{
    const TNiveau niveau = StedAendringsNiveau(Call, Db, KredsNr, SystemNr);
    const std::optional<TSted> s = FindSted(Db, niveau, Kode, Fra);
    // A place that is only inherited counts as unknown here, since this level has no row to
    // remove.
    if (!s || !s->Egen)
        throw Refusal(kStedUkendt);
    // Deleting a lower level's changes just brings back the values from above, so only the owner
    // needs the check. Without it a row of changes would be left as the owner, with nulls where
    // the values should be.
    if (s->Ejer == niveau) {
        // A national owner looks for rows in any district, a district owner for rows of its own
        // properties; for a property neither condition holds. In the demo data national code 2
        // cannot be deleted while district 4 has its row, but code 1 can.
        TSqlStatement lavere(Db,
            "SELECT 1 FROM sted WHERE kode = ?1 AND dato_fra = ?2 AND ((?3 < 0 AND kreds_nr >= 0) "
            "OR (?3 >= 0 AND ?4 < 0 AND kreds_nr = ?3 AND system_nummer >= 0))");
        lavere.Bind(1, Kode).Bind(2, Fra).Bind(3, niveau.KredsNr).Bind(4, niveau.SystemNr);
        if (lavere.Step())
            throw Refusal(kStedRettetLavere);
    }
    TSqlStatement(Db, "DELETE FROM sted WHERE kreds_nr = ?1 AND system_nummer = ?2 AND kode = ?3 AND dato_fra = ?4")
        .Bind(1, niveau.KredsNr)
        .Bind(2, niveau.SystemNr)
        .Bind(3, Kode)
        .Bind(4, Fra)
        .Run();
}

void RegisterStedHandlers(TOvrigeFacade &Facade)
{
    // "kunGaeldende" 1: the places in force at the date; 0: all.
    Facade.listSteder(TAccess::Read, [](TCall &C, TOvrigeFacade::TListSteder &A) {
        // The date is used only by the filter, so a caller who wants all places need not give a
        // valid one.
        if (A.kunGaeldende != 0)
            CheckDato(A.dato, false);
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            const TNiveau niveau = FindNiveau(Db, A.kredsNummer, A.systemNummer);
            kontoplanovrige::StederStateArray result;
            for (const auto &[noegle, s] : Steder(Db, niveau)) {
                if (A.kunGaeldende == 0 || Gaelder(s.Fra, s.Til, A.dato))
                    result.append(StedState(niveau, s));
            }
            return result;
        });
    });

    // The period of the code that holds the date (its first day, as the places screen asks); one with
    // an empty id when the level sees none.
    Facade.hentStedGennemlaest(TAccess::Read, [](TCall &C, TOvrigeFacade::THentStedGennemlaest &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            const TNiveau niveau = FindNiveau(Db, A.kredsNummer, A.systemNummer);
            for (const auto &[noegle, s] : Steder(Db, niveau)) {
                // The view is sorted by code and first day, so the earliest matching period is
                // returned if several hold the date.
                if (s.Kode == A.kodeSted && Gaelder(s.Fra, s.Til, A.dato))
                    return StedState(niveau, s);
            }
            return std::make_shared<TStederState>();
        });
    });

    Facade.saveLandsSted(
        TAccess::Change(Right::National().Refusing(kNoChartAccess)), [](TCall &C, TOvrigeFacade::TSaveLandsSted &A) {
            const auto &s = Hovedmodul::Given(A.sted, "Stedet");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) { return GemSted(C, Db, -1, -1, s); });
        });
    Facade.saveKredsSted(TAccess::Change(Right::ByPlace("kredsNummer", nullptr).Refusing(kNoChartAccess)),
        [](TCall &C, TOvrigeFacade::TSaveKredsSted &A) {
            const auto &s = Hovedmodul::Given(A.sted, "Stedet");
            // A negative number would name the national level in GemSted, so a call meant for a
            // district must be stopped before it gets there.
            if (A.kredsNummer < 0)
                throw Refusal(kKredsUkendt);
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) { return GemSted(C, Db, A.kredsNummer, -1, s); });
        });
    Facade.saveEjendomsSted(TAccess::Change(Right::ByPlace("kredsNummer", "systemNummer").Refusing(kNoChartAccess)),
        [](TCall &C, TOvrigeFacade::TSaveEjendomsSted &A) {
            const auto &s = Hovedmodul::Given(A.sted, "Stedet");
            // With -1 the save would land on the district's own place instead of a property's.
            if (A.systemNummer < 0)
                throw Refusal(kEjendomUkendt);
            A.Result = C.Server.Db.Transaction(
                [&](sqlite3 *Db) { return GemSted(C, Db, A.kredsNummer, A.systemNummer, s); });
        });

    Facade.deleteLandsSted(
        TAccess::Change(Right::National().Refusing(kNoChartAccess)), [](TCall &C, TOvrigeFacade::TDeleteLandsSted &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) { SletSted(C, Db, -1, -1, A.kodeSted, A.datoFra); });
        });
    Facade.deleteKredsSted(TAccess::Change(Right::ByPlace("kredsNummer", nullptr).Refusing(kNoChartAccess)),
        [](TCall &C, TOvrigeFacade::TDeleteKredsSted &A) {
            if (A.kredsNummer < 0)
                throw Refusal(kKredsUkendt);
            C.Server.Db.Transaction([&](sqlite3 *Db) { SletSted(C, Db, A.kredsNummer, -1, A.kodeSted, A.datoFra); });
        });
    Facade.deleteEjendomsSted(TAccess::Change(Right::Property("systemNummer").Refusing(kNoChartAccess)),
        [](TCall &C, TOvrigeFacade::TDeleteEjendomsSted &A) {
            if (A.systemNummer < 0)
                throw Refusal(kEjendomUkendt);
            // The call carries no district number. SletSted takes the district for its statements
            // from the level that FindNiveau returns, not from this -1.
            C.Server.Db.Transaction([&](sqlite3 *Db) { SletSted(C, Db, -1, A.systemNummer, A.kodeSted, A.datoFra); });
        });
}

// VAT rates.

QString MomsId(int Kode, int Fra)
{
    // Gives for example "1:19920101". MomsNoegle takes this form apart again, so the two must
    // change together.
    return QStringLiteral("%1:%2").arg(Kode).arg(Fra);
}

// Lists the rates by code and first day; with a date given, only those in force on it, otherwise
// all.
kontoplanovrige::MomsSatsStateArray MomsSatser(sqlite3 *Db, std::optional<int> Gaeldende)
{
    // The columns are read by position as well as by alias, so their order matters: 0 is the code,
    // 1 and 2 the period and 4 the rate.
    TSqlStatement q(Db,
        "SELECT moms_kode AS momsKode, dato_fra AS datoFra, dato_til AS datoTil, forvalg AS forvalg, sats, "
        "ajour_dato AS ajourfoertDato, ajour_init AS ajourfoertInitialer FROM moms_sats "
        "ORDER BY moms_kode, dato_fra");
    kontoplanovrige::MomsSatsStateArray result;
    while (q.Step()) {
        const int fra = int(q.Int(1));
        const int til = int(q.Int(2));
        if (Gaeldende && !Gaelder(fra, til, *Gaeldende))
            continue;
        auto m = RowValue<kontoplanovrige::TMomsSatsState>(q);
        m->setId(MomsId(int(q.Int(0)), fra));
        // Stored hundredths become percent: 2500 gives 25.0.
        m->setMomsSats(double(q.Int(4)) / 100);
        result.append(m);
    }
    return result;
}

// The key of the rate that the id names when it names a stored one.
std::optional<std::pair<int, int>> MomsNoegle(sqlite3 *Db, const QString &Id)
{
    // An id of another form, such as an empty one, is no error but gives nullopt; the callers then
    // treat the rate as new or try its code and first day.
    const QStringList dele = Id.split(QLatin1Char(':'));
    if (dele.size() != 2)
        return std::nullopt;
    bool kodeOk = false;
    bool fraOk = false;
    const std::pair<int, int> noegle{dele[0].toInt(&kodeOk), dele[1].toInt(&fraOk)};
    if (!kodeOk || !fraOk)
        return std::nullopt;
    // A well-formed id is not enough: the row must exist, so a returned key can be used for a
    // deletion in the same transaction.
    TSqlStatement q(Db, "SELECT 1 FROM moms_sats WHERE moms_kode = ?1 AND dato_fra = ?2");
    q.Bind(1, noegle.first).Bind(2, noegle.second);
    if (!q.Step())
        return std::nullopt;
    return noegle;
}

void SletMoms(sqlite3 *Db, std::pair<int, int> Noegle)
{
    TSqlStatement(Db, "DELETE FROM moms_sats WHERE moms_kode = ?1 AND dato_fra = ?2")
        .Bind(1, Noegle.first)
        .Bind(2, Noegle.second)
        .Run();
}

void RegisterMoms(TOvrigeFacade &Facade)
{
    Facade.listMomsSatser(TAccess::Read, [](TCall &C, TOvrigeFacade::TListMomsSatser &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            return MomsSatser(Db, A.kunGaeldende != 0 ? std::optional<int>(Hovedmodul::Today()) : std::nullopt);
        });
    });

    // A rate whose id names a stored one replaces it (its code or first day may change, but not onto
    // another rate's); the periods of one code do not overlap.
    Facade.saveMomsSats(
        TAccess::Change(Right::National().Refusing(kNoChartAccess)), [](TCall &C, TOvrigeFacade::TSaveMomsSats &A) {
            const auto &m = Hovedmodul::Given(A.momsSats, "Momssatsen");
            if (m.momsKode() <= 0)
                throw Refusal(kMomsKodeUgyldig);
            const double hundrededele = m.momsSats() * 100;
            // The range test is negated so that NaN, for which every comparison is false, is
            // refused too. The tolerance lets through rounding noise from the multiplication,
            // while 12.345 gives 1234.5, which is half a hundredth off, and is refused.
            if (!(m.momsSats() >= 0 && m.momsSats() <= 100) || std::abs(hundrededele - std::round(hundrededele)) > 1e-6)
                throw Refusal(kMomsSatsUgyldig);
            // The size is tested first because front() needs a character. The letter is stored in
            // upper case, so "i" is saved as "I".
            if (m.forvalg().size() != 1 || !m.forvalg().front().isLetter())
                throw Refusal(kMomsForvalgUgyldigt);
            CheckDato(m.datoFra(), false);
            CheckDato(m.datoTil(), true);
            if (m.datoTil() != 0 && m.datoTil() < m.datoFra())
                throw Refusal(kMomsPeriode);
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                RequireRet(C, Db, TNiveau());
                // gammel is the stored rate the id names, noegle the stored rate that already has
                // the wanted code and first day. They are equal when the key is unchanged. If the
                // id names nothing but the key is taken, they differ and the save is refused, as
                // when a rate is moved onto another.
                const auto gammel = MomsNoegle(Db, m.id());
                const auto noegle = MomsNoegle(Db, MomsId(m.momsKode(), m.datoFra()));
                if (noegle && noegle != gammel)
                    throw Refusal(kNoegleFindes);
                // The old row must go before the overlap test. If the open rate from 19920101 is
                // moved to 19930101, its old period would otherwise collide with the new one. A
                // refusal after this point relies on Transaction to undo the deletion.
                if (gammel)
                    SletMoms(Db, *gammel);
                // The same test as for places, within one code. A rate ending 19911231 and one
                // starting 19920101 do not overlap, but a shared day does.
                TSqlStatement overlap(Db,
                    "SELECT 1 FROM moms_sats WHERE moms_kode = ?1 AND dato_fra <> ?2 AND (dato_til = 0 OR dato_til >= "
                    "?2) "
                    "AND (?3 = 0 OR dato_fra <= ?3)");
                overlap.Bind(1, m.momsKode()).Bind(2, m.datoFra()).Bind(3, m.datoTil());
                if (overlap.Step())
                    throw Refusal(kMomsOverlapper);
                TSqlStatement(Db,
                    "INSERT INTO moms_sats (moms_kode, dato_fra, dato_til, forvalg, sats, ajour_dato, ajour_init) "
                    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT (moms_kode, dato_fra) DO UPDATE SET dato_til = "
                    "?3, "
                    "forvalg = ?4, sats = ?5, ajour_dato = ?6, ajour_init = ?7")
                    .Bind(1, m.momsKode())
                    .Bind(2, m.datoFra())
                    .Bind(3, m.datoTil())
                    .Bind(4, m.forvalg().toUpper())
                    .Bind(5, qint64(std::llround(hundrededele)))
                    .Bind(6, Hovedmodul::Today())
                    .Bind(7, Hovedmodul::Initialer(C))
                    .Run();
                // Reads the rate back through the listing, so the answer has the same form as
                // there. No date is passed, as the saved rate need not be in force today.
                for (const kontoplanovrige::MomsSatsState &gemt : MomsSatser(Db, std::nullopt)) {
                    if (gemt->id() == MomsId(m.momsKode(), m.datoFra()))
                        return gemt;
                }
                throw EStandinFault::Application(QStringLiteral("Momssatsen blev ikke gemt."));
            });
        });

    // Named by its id, or else by its code and first day.
    Facade.deleteMomsSats(
        TAccess::Change(Right::National().Refusing(kNoChartAccess)), [](TCall &C, TOvrigeFacade::TDeleteMomsSats &A) {
            const auto &m = Hovedmodul::Given(A.momsSats, "Momssatsen");
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                RequireRet(C, Db, TNiveau());
                std::optional<std::pair<int, int>> noegle = MomsNoegle(Db, m.id());
                // Reached when the id is malformed or names no stored rate. The key from code and
                // first day must exist as well, or the deletion is refused.
                if (!noegle)
                    noegle = MomsNoegle(Db, MomsId(m.momsKode(), m.datoFra()));
                if (!noegle)
                    throw Refusal(kMomsUkendt);
                SletMoms(Db, *noegle);
            });
        });
}

// Only the text is given per row; SeedStedDemo fills in the other members or leaves them null.
struct TDemoSted
{
    int KredsNr;
    int SystemNr;
    int Kode;
    int Fra;
    const char *Tekst;
};

// The district's row changes the national code 2 and so must repeat its code and first day. The
// other three rows own their places.
constexpr TDemoSted kDemoSteder[] = {
    {-1, -1, 1, 20000101, "Hovedejendommen"},
    {-1, -1, 2, 20000101, "Forpagtet jord"},
    {4, -1, 2, 20000101, "Forpagtet jord, Demo Landbo"},
    {4, 5001, 3, 20200101, "Skovparcel"},
};

// The seeding inserts these directly, without the overlap test of the save, so the periods of one
// code have to be kept apart here.
struct TDemoMoms
{
    int Kode;
    const char *Forvalg;
    int Sats; // hundredths of a percent
    int Fra;
    int Til; // 0: open
};

// The rates in force since 1992, and the 22 % before them.
constexpr TDemoMoms kDemoMomssatser[] = {{1, "I", 2200, 19800101, 19911231}, {1, "I", 2500, 19920101, 0},
    {2, "U", 2200, 19800101, 19911231}, {2, "U", 2500, 19920101, 0}, {3, "F", 0, 19920101, 0}};

} // namespace

// Existing tables are left as they are, so this can run again, but a column changed in the
// statements does not reach a database that already has the table.
void CreateStedSchema(sqlite3 *Db)
{
    for (const char *statement : kStedSchema)
        TStandinDatabase::Exec(Db, statement);
}

// Needs the tables from CreateStedSchema and can fill them only once, as a second run would meet
// the same primary keys.
void SeedStedDemo(sqlite3 *Db)
{
    for (const TDemoSted &s : kDemoSteder) {
        // Derived from the level alone: national and property rows count as owners, district rows
        // as changes. That fits the four rows above; a demo place owned by a district, or one
        // merely changed by a property, would need another rule.
        const bool ejer = s.KredsNr < 0 || s.SystemNr >= 0;
        TSqlStatement q(Db,
            "INSERT INTO sted (kreds_nr, system_nummer, kode, dato_fra, dato_til, moms_princip, tekst, se_nummer, "
            "slet_markeret, ajour_dato, ajour_init) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, 20240115, 'DEMO')");
        q.Bind(1, s.KredsNr).Bind(2, s.SystemNr).Bind(3, s.Kode).Bind(4, s.Fra).Bind(7, QString::fromUtf8(s.Tekst));
        // An owner's row gets a value for every member, with 0 as an open last day; a row of
        // changes gets null for all but the text.
        if (ejer)
            q.Bind(5, 0).Bind(6, QStringLiteral(" ")).Bind(8, 0).Bind(9, 0);
        else
            q.BindNull(5).BindNull(6).BindNull(8).BindNull(9);
        q.Run();
    }
    for (const TDemoMoms &m : kDemoMomssatser) {
        // The parameter numbers follow the order of the TDemoMoms members and not that of the
        // columns, so ?4 and ?5 are the period.
        TSqlStatement(Db,
            "INSERT INTO moms_sats (moms_kode, dato_fra, dato_til, forvalg, sats, ajour_dato, ajour_init) "
            "VALUES (?1, ?4, ?5, ?2, ?3, 20240115, 'DEMO')")
            .Bind(1, m.Kode)
            .Bind(2, QString::fromUtf8(m.Forvalg))
            .Bind(3, m.Sats)
            .Bind(4, m.Fra)
            .Bind(5, m.Til)
            .Run();
    }
}

void RegisterSteder(TOvrigeFacade &Facade)
{
    RegisterStedHandlers(Facade);
    RegisterMoms(Facade);
}

} // namespace Kontoplan
