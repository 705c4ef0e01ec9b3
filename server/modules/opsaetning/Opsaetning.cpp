// The setup facade: the field-skip settings of the cash-book and invoice entry screens, the posting
// default line and the toolbar choice of a property, and the general setup of a district and its
// properties. A system number of -1 stands for the district itself.

#include <memory>

#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRows.h"
#include "interfaces/opsaetning/dk_kov_q27_opsaetning_s.h"
#include "modules/StandinModules.h"

namespace Opsaetning {

namespace {

using TFacade = opsaetning::TOpsaetningFacadeSkeleton;

// Stores and reads setup at two levels, the district and its properties, and keeps each level from
// overwriting the other's. RegisterHandlers gives the facade one handler per operation; a handler
// checks the call's own values first, then the district or property in the database, and reads or
// writes last. Field-skip settings fall back from property to district to standard values, while
// the general setup returns both levels side by side and lets a save touch just its own. A level
// without a stored row is no error but reads as defaults. The module record at the end hands
// registration, schema and demo data to the server.
constexpr int kKredsNiveau = -1;

// In overspring and generel_opsaetning the system number has no reference to ejendom, because the
// district's -1 has no row there. It is -1 and not NULL since SQLite treats NULLs in a key as
// distinct, and the ON CONFLICT of the saves would then never find the district's row.
constexpr const char *kSchema[] = {
    // The entry fields that a district's field-skip settings cover, per kind (1 cash-book entry, 2
    // invoice entry), with the values that hold where no level has set any.
    R"(CREATE TABLE IF NOT EXISTS overspring_felt (
        kreds_nr INTEGER NOT NULL REFERENCES kreds,
        art INTEGER NOT NULL,
        felt_nummer INTEGER NOT NULL,
        felt_navn TEXT NOT NULL,
        felt_navn_vis TEXT NOT NULL,
        standard_vaerdier TEXT NOT NULL,
        PRIMARY KEY (kreds_nr, art, felt_nummer)))",
    // The setting columns of a kind, by position; a setting holds one character per column.
    R"(CREATE TABLE IF NOT EXISTS overspring_kolonne (
        kreds_nr INTEGER NOT NULL REFERENCES kreds,
        art INTEGER NOT NULL,
        position INTEGER NOT NULL,
        navn TEXT NOT NULL,
        PRIMARY KEY (kreds_nr, art, position)))",
    R"(CREATE TABLE IF NOT EXISTS overspring (
        kreds_nr INTEGER NOT NULL,
        system_nummer INTEGER NOT NULL,
        art INTEGER NOT NULL,
        felt_nummer INTEGER NOT NULL,
        vaerdier TEXT NOT NULL,
        maerker TEXT NOT NULL,
        PRIMARY KEY (kreds_nr, system_nummer, art, felt_nummer),
        FOREIGN KEY (kreds_nr, art, felt_nummer) REFERENCES overspring_felt))",
    R"(CREATE TABLE IF NOT EXISTS forvalgslinie (
        system_nummer INTEGER PRIMARY KEY REFERENCES ejendom,
        dag INTEGER NOT NULL,
        maaned INTEGER NOT NULL,
        aar INTEGER NOT NULL,
        post_type TEXT NOT NULL,
        idfelt1 TEXT NOT NULL,
        idfelt2 INTEGER NOT NULL,
        bilags_nummer INTEGER NOT NULL,
        link INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS vis_toolbar (
        system_nummer INTEGER PRIMARY KEY REFERENCES ejendom,
        vis INTEGER NOT NULL))",
    // One row per level: the district's row (system number -1) holds the district-level members, a
    // property's row its own ones.
    R"(CREATE TABLE IF NOT EXISTS generel_opsaetning (
        kreds_nr INTEGER NOT NULL REFERENCES kreds,
        system_nummer INTEGER NOT NULL,
        kolonne_sekvens INTEGER NOT NULL,
        vis_posteringstekst INTEGER NOT NULL,
        vis_kontoplan INTEGER NOT NULL,
        vis_kolonne_raekkefoelge INTEGER NOT NULL,
        vis_kolonner INTEGER NOT NULL,
        vis_produktionsgren INTEGER NOT NULL,
        moms_anvendelse INTEGER NOT NULL,
        PRIMARY KEY (kreds_nr, system_nummer)))",
};

// The characters a setting column may hold: skipped, not skipped, no value, not applicable.
const QString kVaerdiTegn = QStringLiteral("JN -");

// For values a user can correct. A call that lacks a whole structure gets the Application fault of
// Given instead.
EStandinFault Afvisning(const QString &Text)
{
    return EStandinFault::InvalidState(Text);
}

// A structure the operation got; a missing one is a broken call, not a user's error.
template<class T>
const T &Given(const std::shared_ptr<T> &State, const char *What)
{
    // The answer is a reference into the caller's shared pointer, so it is valid only as long as
    // that pointer keeps the object. The handlers use it within the call that owns the argument.
    if (!State)
        throw EStandinFault::Application(QStringLiteral("%1 mangler.").arg(QString::fromUtf8(What)));
    return *State;
}

// 1 is cash-book entry and 2 invoice entry. Without the check another kind would simply find no
// fields and answer an empty list.
void CheckArt(int Art)
{
    if (Art != 1 && Art != 2)
        throw Afvisning(QStringLiteral("Ukendt art af feltoverspring: %1.").arg(Art));
}

void CheckKreds(sqlite3 *Db, int KredsNummer)
{
    TSqlStatement q(Db, "SELECT 1 FROM kreds WHERE kreds_nr = ?1");
    q.Bind(1, KredsNummer);
    if (!q.Step())
        throw Afvisning(QStringLiteral("Ukendt kreds: %1.").arg(KredsNummer));
}

// A property's system number; -1 is no property.
void CheckEjendom(sqlite3 *Db, int SystemNummer)
{
    TSqlStatement q(Db, "SELECT 1 FROM ejendom WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    if (!q.Step())
        throw Afvisning(QStringLiteral("Ukendt ejendom: systemnummer %1.").arg(SystemNummer));
}

// The level of a district's setting: the district itself (-1) or one of its properties.
void CheckNiveau(sqlite3 *Db, int KredsNummer, int SystemNummer)
{
    // The district is tested first, so an unknown district is reported as such and not as a
    // property in the wrong place.
    CheckKreds(Db, KredsNummer);
    // Must come before the query below, which would find no property with number -1 and refuse the
    // district's own level.
    if (SystemNummer == kKredsNiveau)
        return;
    // It is not enough that the property exists. One that belongs to district 5 is refused under
    // district 4, or its settings would be stored beside the wrong district's fields.
    TSqlStatement q(Db, "SELECT 1 FROM ejendom WHERE system_nummer = ?1 AND kreds_nr = ?2");
    q.Bind(1, SystemNummer).Bind(2, KredsNummer);
    if (!q.Step())
        throw Afvisning(QStringLiteral("Ejendommen med systemnummer %1 hører ikke til kreds %2.")
                            .arg(SystemNummer)
                            .arg(KredsNummer));
}

// Antal is the highest choice and is itself allowed, so there are Antal + 1 values: with 2, the
// values 0, 1 and 2 pass and 3 is refused. 0 passes in each check and is also what a level without
// a row reads as.
void CheckValg(const char *Navn, int Value, int Antal)
{
    if (Value < 0 || Value > Antal)
        throw Afvisning(QStringLiteral("Ugyldig værdi af %1: %2.").arg(QString::fromUtf8(Navn)).arg(Value));
}

// Field-skip settings.

// A setting's id names its level and field, so a setting that no level has stored yet has one too.
QString OverspringId(int KredsNummer, int SystemNummer, int Art, int FeltNummer)
{
    // District 4, its own level, kind 1 and field 5 give "4:-1:1:5".
    return QStringLiteral("%1:%2:%3:%4").arg(KredsNummer).arg(SystemNummer).arg(Art).arg(FeltNummer);
}

// The order by position is what ties names to values: the first character of a setting belongs to
// the first name. The save uses the length of this list as the number of characters a setting must
// have.
QStringList Kolonner(sqlite3 *Db, int KredsNummer, int Art)
{
    TSqlStatement q(Db, "SELECT navn FROM overspring_kolonne WHERE kreds_nr = ?1 AND art = ?2 ORDER BY position");
    q.Bind(1, KredsNummer).Bind(2, Art);
    QStringList navne;
    while (q.Step())
        navne.append(q.Text(0));
    return navne;
}

// The fields of a kind with the setting of the level: the level's own when stored, else the district's
// (unmarked) for a property, else the field's standard values.
constexpr const char *kSelectOverspring
    = "SELECT f.felt_nummer AS feltNummer, f.felt_navn AS feltNavn, f.felt_navn_vis AS feltNavnVis, "
      "f.standard_vaerdier, e.vaerdier AS egne_vaerdier, e.maerker AS egne_maerker, k.vaerdier AS kreds_vaerdier "
      "FROM overspring_felt f "
      "LEFT JOIN overspring e ON e.kreds_nr = f.kreds_nr AND e.art = f.art AND e.felt_nummer = f.felt_nummer "
      "AND e.system_nummer = ?3 "
      "LEFT JOIN overspring k ON k.kreds_nr = f.kreds_nr AND k.art = f.art AND k.felt_nummer = f.felt_nummer "
      "AND k.system_nummer = -1 "
      "WHERE f.kreds_nr = ?1 AND f.art = ?2 ";

// Turns the current row of kSelectOverspring into a setting; the statement must already stand on a
// row. The numbers used below are that query's column positions: 3 standard values, 4 and 5 the
// level's own values and marks, 6 the district's values. A change to its column list must be
// followed here.
opsaetning::FeltOverspringState Overspring(const TSqlStatement &Q, int KredsNummer, int SystemNummer, int Art)
{
    auto o = RowValue<opsaetning::TFeltOverspringState>(Q);
    // The id names the level asked for, even when the values below are inherited from the district
    // or the standard.
    o->setId(OverspringId(KredsNummer, SystemNummer, Art, o->feltNummer()));
    // The column is NOT NULL in the table, so NULL here can only come from the left join and means
    // that the level has stored nothing.
    if (!Q.IsNull(4)) {
        o->setVaerdier(Q.Text(4));
        o->setMaerker(Q.Text(5));
        return o;
    }
    // With standard "JN" and a district row "NN", a property without a row reads "NN"; without the
    // district row it reads "JN". At the district level both joins look for the same row, so only
    // the standard is left here.
    const QString vaerdier = !Q.IsNull(6) ? Q.Text(6) : Q.Text(3);
    o->setVaerdier(vaerdier);
    // Inherited values get blank marks, one per value, so that the district's marks are not taken
    // for the property's own.
    o->setMaerker(QString(vaerdier.size(), QLatin1Char(' ')));
    return o;
}

opsaetning::FeltOverspringStateArray ListOverspring(sqlite3 *Db, int KredsNummer, int SystemNummer, int Art)
{
    // The left joins keep fields that no level has set, and each join meets at most one row
    // through the primary key, so each field comes once.
    TSqlStatement q(Db, std::string(kSelectOverspring) + "ORDER BY f.felt_nummer");
    q.Bind(1, KredsNummer).Bind(2, Art).Bind(3, SystemNummer);
    opsaetning::FeltOverspringStateArray result;
    while (q.Step())
        result.append(Overspring(q, KredsNummer, SystemNummer, Art));
    return result;
}

// One character per setting column from "JN -"; the marks may be shorter and are filled with blanks.
void CheckOverspring(const opsaetning::TFeltOverspringState &Overspring, qsizetype Kolonner, QString &Maerker)
{
    const QString &vaerdier = Overspring.vaerdier();
    // The length must match exactly, because a character's position decides which column it sets.
    // With two columns "JN" passes, while "J" and "JNN" are refused.
    if (vaerdier.size() != Kolonner)
        throw Afvisning(QStringLiteral("Feltet %1 skal have %2 værdier, ikke %3.")
                            .arg(Overspring.feltNummer())
                            .arg(Kolonner)
                            .arg(vaerdier.size()));
    // Case counts: "j" is not among the permitted characters and is refused.
    for (const QChar c : vaerdier) {
        if (!kVaerdiTegn.contains(c))
            throw Afvisning(QStringLiteral("Ugyldig værdi '%1' for feltet %2.").arg(c).arg(Overspring.feltNummer()));
    }
    // Works on a copy handed back through the reference, as the caller's structure is const.
    Maerker = Overspring.maerker();
    // Must stand before the filling: leftJustified leaves a longer string as it is, so surplus
    // marks would otherwise be stored. With two columns a single mark "X" becomes "X " and three
    // marks are refused.
    if (Maerker.size() > Kolonner)
        throw Afvisning(QStringLiteral("Feltet %1 har flere mærker end kolonner.").arg(Overspring.feltNummer()));
    Maerker = Maerker.leftJustified(Kolonner, QLatin1Char(' '));
}

// The posting default line.

void CheckForvalg(const opsaetning::TForvalgState &Forvalg)
{
    // The day is a choice from 0 to 2, not a day of the month. The month runs to 12, with 0 as a
    // value outside the calendar.
    CheckValg("dag", Forvalg.dag(), 2);
    CheckValg("maaned", Forvalg.maaned(), 12);
    // 0 passes as no year; otherwise four digits are required, so 2024 passes and 24 is refused.
    if (Forvalg.aar() != 0 && (Forvalg.aar() < 1000 || Forvalg.aar() > 9999))
        throw Afvisning(QStringLiteral("Ugyldig værdi af aar: %1.").arg(Forvalg.aar()));
    // A posting type, or the number of a payment type.
    bool betalingsart = false;
    // Only the success flag is used; the number itself is dropped and not held against a list of
    // payment types.
    Forvalg.postType().toInt(&betalingsart);
    // Text that is not a number must be empty or exactly O, R or I, in capitals. The empty string
    // needs its place in the list because toInt fails on it.
    if (!betalingsart
        && !QStringList{QString(), QStringLiteral("O"), QStringLiteral("R"), QStringLiteral("I")}.contains(
            Forvalg.postType()))
        throw Afvisning(QStringLiteral("Ugyldig posteringstype: %1.").arg(Forvalg.postType()));
    CheckValg("idfelt2", Forvalg.idfelt2(), 2);
    CheckValg("bilagsNummer", Forvalg.bilagsNummer(), 2);
    CheckValg("link", Forvalg.link(), 1);
}

// The general setup: the members of one level, as a row of generel_opsaetning holds them.
struct TNiveauOpsaetning
{
    // The zeros here are also the meaning of a missing row, and the saving handler compares
    // against them. A default other than 0 would change both.
    int KolonneSekvens = 0;
    int VisPosteringsTekst = 0;
    int VisKontoplan = 0;
    int VisKolonneRaekkeFoelge = 0;
    int VisKolonner = 0;
    int VisProduktionsgren = 0;
    // Only the district has this setting; a property's part carries false.
    bool MomsAnvendelse = false;

    // Compares all fields, so a new field is included in the comparisons of gemGenerelOpsaetning
    // without further change.
    bool operator==(const TNiveauOpsaetning &) const = default;
};

// A level without a row gives the defaults, so the caller cannot tell it from a row of zeros and
// need not.
TNiveauOpsaetning ReadNiveau(sqlite3 *Db, int KredsNummer, int SystemNummer)
{
    // The columns are read by position below, so the order here and the indexes 0 to 6 must be
    // changed together.
    TSqlStatement q(Db,
        "SELECT kolonne_sekvens, vis_posteringstekst, vis_kontoplan, vis_kolonne_raekkefoelge, vis_kolonner, "
        "vis_produktionsgren, moms_anvendelse FROM generel_opsaetning WHERE kreds_nr = ?1 AND system_nummer = ?2");
    q.Bind(1, KredsNummer).Bind(2, SystemNummer);
    TNiveauOpsaetning n;
    if (q.Step()) {
        n.KolonneSekvens = int(q.Int(0));
        n.VisPosteringsTekst = int(q.Int(1));
        n.VisKontoplan = int(q.Int(2));
        n.VisKolonneRaekkeFoelge = int(q.Int(3));
        n.VisKolonner = int(q.Int(4));
        n.VisProduktionsgren = int(q.Int(5));
        n.MomsAnvendelse = q.Int(6) != 0;
    }
    return n;
}

TNiveauOpsaetning KredsDel(const opsaetning::TGenerelOpsaetningState &O)
{
    // The values are matched to the fields by order alone. Six of them are int, so two that change
    // places would compile and end up in each other's column.
    return {O.kolonneSekvensKreds(), O.visPosteringsTekstKreds(), O.visKontoplanKreds(),
        O.visKolonneRaekkeFoelgeKreds(), O.visKolonnerKreds(), O.visProduktionsgrenKreds(), O.momsAnvendelseKreds()};
}

TNiveauOpsaetning EjendomsDel(const opsaetning::TGenerelOpsaetningState &O)
{
    // The last value stands for MomsAnvendelse, which the property does not set, so its row is
    // stored with 0.
    return {O.kolonneSekvensEjendom(), O.visPosteringsTekstEjendom(), O.visKontoplanEjendom(),
        O.visKolonneRaekkeFoelgeEjendom(), O.visKolonnerEjendom(), O.visProduktionsgrenEjendom(), false};
}

// The choices of each setting; the district offers fewer chart-of-accounts and production-branch views.
void CheckNiveauOpsaetning(const TNiveauOpsaetning &N, bool Kreds)
{
    // Example: visKontoplan 3 passes for a property and is refused for the district;
    // visProduktionsgren 2 likewise. MomsAnvendelse is a bool and needs no range.
    CheckValg("kolonneSekvens", N.KolonneSekvens, 2);
    CheckValg("visPosteringsTekst", N.VisPosteringsTekst, 2);
    CheckValg("visKontoplan", N.VisKontoplan, Kreds ? 2 : 3);
    CheckValg("visKolonneRaekkeFoelge", N.VisKolonneRaekkeFoelge, 2);
    CheckValg("visKolonner", N.VisKolonner, 3);
    CheckValg("visProduktionsgren", N.VisProduktionsgren, Kreds ? 1 : 2);
}

void RegisterHandlers(TDispatcher &D)
{
    auto &facade = D.Serve<TFacade>();

    facade.hentOverspringsOplysninger(TAccess::Read, [](TCall &C, TFacade::THentOverspringsOplysninger &A) {
        CheckArt(A.art);
        // Names and settings are read in the same database call. The caller needs both, since a
        // setting is just a row of characters until the names tell what each position means.
        C.Server.Db.With([&A](sqlite3 *Db) {
            CheckNiveau(Db, A.kredsNummer, A.systemNummer);
            A.kolonneNavne = Kolonner(Db, A.kredsNummer, A.art);
            A.Result = ListOverspring(Db, A.kredsNummer, A.systemNummer, A.art);
        });
    });

    // Stored under the level and field; the answer is the setting as stored, with the id of that level.
    facade.gemOverspringsOplysninger(TAccess::Change(Right::ByPlace("kredsNummer", "systemNummer")),
        [](TCall &C, TFacade::TGemOverspringsOplysninger &A) {
            // Structure and kind are checked before the transaction, so a faulty call ends without
            // opening one.
            const opsaetning::TFeltOverspringState &overspring = Given(A.overspring, "Feltoverspringet");
            CheckArt(A.art);
            // The checks, the write and the reading back share one transaction, so the answer is
            // the row this call stored.
            A.Result = C.Server.Db.Transaction([&A, &overspring](sqlite3 *Db) {
                CheckNiveau(Db, A.kredsNummer, A.systemNummer);
                // A setting refers to a field of the district. Asking first gives a refusal that
                // names the field instead of a key error from the insert.
                TSqlStatement felt(
                    Db, "SELECT 1 FROM overspring_felt WHERE kreds_nr = ?1 AND art = ?2 AND felt_nummer = ?3");
                felt.Bind(1, A.kredsNummer).Bind(2, A.art).Bind(3, overspring.feltNummer());
                if (!felt.Step())
                    throw Afvisning(QStringLiteral("Ukendt felt: %1.").arg(overspring.feltNummer()));
                QString maerker;
                // The number of columns comes from the database, not from the caller, and maerker
                // returns filled to that length.
                CheckOverspring(overspring, Kolonner(Db, A.kredsNummer, A.art).size(), maerker);
                // Stores the filled maerker and not the caller's marks, so stored marks are as
                // long as the values. A later save of the same level and field replaces both.
                TSqlStatement(Db,
                    "INSERT INTO overspring (kreds_nr, system_nummer, art, felt_nummer, vaerdier, maerker) "
                    "VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
                    "ON CONFLICT (kreds_nr, system_nummer, art, felt_nummer) DO UPDATE SET vaerdier = ?5, maerker = ?6")
                    .Bind(1, A.kredsNummer)
                    .Bind(2, A.systemNummer)
                    .Bind(3, A.art)
                    .Bind(4, overspring.feltNummer())
                    .Bind(5, overspring.vaerdier())
                    .Bind(6, maerker)
                    .Run();
                // The same query as the list, narrowed to one field, so the answer also has the
                // field's names. The level now has its own row, and Overspring takes it rather
                // than an inherited one.
                TSqlStatement q(Db, std::string(kSelectOverspring) + "AND f.felt_nummer = ?4");
                q.Bind(1, A.kredsNummer).Bind(2, A.art).Bind(3, A.systemNummer).Bind(4, overspring.feltNummer());
                // The result needs no test: the field was found above in the same transaction, and
                // the left joins cannot remove it.
                q.Step();
                return Overspring(q, A.kredsNummer, A.systemNummer, A.art);
            });
        });

    // A property without a stored line answers a line without id: no defaults.
    facade.hentForvalgsLinie(TAccess::Read, [](TCall &C, TFacade::THentForvalgsLinie &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            // An unknown property is refused here, so that the answer without id below means only
            // that the property exists and has no line.
            CheckEjendom(Db, A.systemNummer);
            auto forvalg = std::make_shared<opsaetning::TForvalgState>();
            TSqlStatement q(Db,
                "SELECT dag AS dag, maaned AS maaned, aar AS aar, post_type AS postType, idfelt1 AS idfelt1, "
                "idfelt2 AS idfelt2, bilags_nummer AS bilagsNummer, link AS link FROM forvalgslinie "
                "WHERE system_nummer = ?1");
            q.Bind(1, A.systemNummer);
            // The id is set only after a row is found, and its absence is how the caller knows
            // that nothing is stored.
            if (!q.Step())
                return forvalg;
            // A property has at most one line, so its system number is enough as id.
            forvalg->setId(QString::number(A.systemNummer));
            // The query's aliases, such as bilagsNummer for bilags_nummer, are there to give the
            // columns the names of the state's members.
            ReadMembers(q, *forvalg);
            return forvalg;
        });
    });

    facade.gemForvalgsLinie(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TGemForvalgsLinie &A) {
            const opsaetning::TForvalgState &forvalg = Given(A.forvalg, "Forvalgslinien");
            // Runs before the database is asked, so an invalid line is refused whether or not the
            // property exists.
            CheckForvalg(forvalg);
            // There is a single write, which SQLite carries out whole or not at all.
            C.Server.Db.With([&A, &forvalg](sqlite3 *Db) {
                CheckEjendom(Db, A.systemNummer);
                // Replaces the whole line. There is no merging with the stored one, so the caller
                // must send the values it wants to keep as well.
                TSqlStatement(Db,
                    "INSERT INTO forvalgslinie (system_nummer, dag, maaned, aar, post_type, idfelt1, idfelt2, "
                    "bilags_nummer, link) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9) ON CONFLICT (system_nummer) DO "
                    "UPDATE SET dag = ?2, maaned = ?3, aar = ?4, post_type = ?5, idfelt1 = ?6, idfelt2 = ?7, "
                    "bilags_nummer = ?8, link = ?9")
                    .Bind(1, A.systemNummer)
                    .Bind(2, forvalg.dag())
                    .Bind(3, forvalg.maaned())
                    .Bind(4, forvalg.aar())
                    .Bind(5, forvalg.postType())
                    .Bind(6, forvalg.idfelt1())
                    .Bind(7, forvalg.idfelt2())
                    .Bind(8, forvalg.bilagsNummer())
                    .Bind(9, forvalg.link())
                    .Run();
            });
        });

    // Shown until the property's user switches it off.
    facade.visToolbar(TAccess::Read, [](TCall &C, TFacade::TVisToolbar &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            CheckEjendom(Db, A.systemNummer);
            TSqlStatement q(Db, "SELECT vis FROM vis_toolbar WHERE system_nummer = ?1");
            q.Bind(1, A.systemNummer);
            // No row counts as shown. The test of Step must come first, as the column can be read
            // only when there is a row.
            return !q.Step() || q.Int(0) != 0;
        });
    });

    // The user's own display setting: whoever may open the property may keep it.
    facade.gemVisToolbar(
        TAccess::Change(
            Right::Property("systemNummer", TLegalisation::Read).InOwnDistrictFor(UserGroup::DistrictUpdate)),
        [](TCall &C, TFacade::TGemVisToolbar &A) {
            C.Server.Db.With([&A](sqlite3 *Db) {
                CheckEjendom(Db, A.systemNummer);
                // Switching the toolbar back on stores 1 and keeps the row, which then reads the
                // same as having none.
                TSqlStatement(Db,
                    "INSERT INTO vis_toolbar (system_nummer, vis) VALUES (?1, ?2) "
                    "ON CONFLICT (system_nummer) DO UPDATE SET vis = ?2")
                    .Bind(1, A.systemNummer)
                    .Bind(2, A.vis ? 1 : 0)
                    .Run();
            });
        });

    // The district's members from the district's row; a property's own ones from its row, 0 at the
    // district level.
    facade.hentGenerelOpsaetning(TAccess::Read, [](TCall &C, TFacade::THentGenerelOpsaetning &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            // After this the system number is either -1 or a property of this very district, which
            // the two reads below build on.
            CheckNiveau(Db, A.kredsNummer, A.systemNummer);
            // Read for a property too, because the answer always carries both levels and the save
            // of a property compares the district's part with this row.
            const TNiveauOpsaetning kreds = ReadNiveau(Db, A.kredsNummer, kKredsNiveau);
            // At the district level the property's part stays at zero. Reading row -1 here as well
            // would show the district's values as a property's, and the district's save would
            // refuse them when they came back.
            const TNiveauOpsaetning ejendom
                = A.systemNummer == kKredsNiveau ? TNiveauOpsaetning() : ReadNiveau(Db, A.kredsNummer, A.systemNummer);
            auto o = std::make_shared<opsaetning::TGenerelOpsaetningState>();
            // District 4 at its own level gives "4:-1".
            o->setId(QStringLiteral("%1:%2").arg(A.kredsNummer).arg(A.systemNummer));
            o->setKolonneSekvensEjendom(ejendom.KolonneSekvens);
            o->setKolonneSekvensKreds(kreds.KolonneSekvens);
            o->setVisPosteringsTekstEjendom(ejendom.VisPosteringsTekst);
            o->setVisPosteringsTekstKreds(kreds.VisPosteringsTekst);
            o->setVisKontoplanEjendom(ejendom.VisKontoplan);
            o->setVisKontoplanKreds(kreds.VisKontoplan);
            // Set for the district alone; there is no counterpart for the property.
            o->setMomsAnvendelseKreds(kreds.MomsAnvendelse);
            o->setVisKolonneRaekkeFoelgeKreds(kreds.VisKolonneRaekkeFoelge);
            o->setVisKolonnerKreds(kreds.VisKolonner);
            o->setVisKolonneRaekkeFoelgeEjendom(ejendom.VisKolonneRaekkeFoelge);
            o->setVisKolonnerEjendom(ejendom.VisKolonner);
            o->setVisProduktionsgrenEjendom(ejendom.VisProduktionsgren);
            o->setVisProduktionsgrenKreds(kreds.VisProduktionsgren);
            return o;
        });
    });

    // Each level stores its own members. The other level's members must come back as read, so that
    // nothing the caller changed there is silently dropped.
    facade.gemGenerelOpsaetning(TAccess::Change(Right::ByPlace("kredsNummer", "systemNummer")),
        [](TCall &C, TFacade::TGemGenerelOpsaetning &A) {
            const opsaetning::TGenerelOpsaetningState &opsaetning = Given(A.opsaetning, "Opsætningen");
            const bool kredsNiveau = A.systemNummer == kKredsNiveau;
            // Picks the members that belong to the level being saved; only these are checked for
            // range and stored.
            const TNiveauOpsaetning egen = kredsNiveau ? KredsDel(opsaetning) : EjendomsDel(opsaetning);
            // The range depends on the level, so the flag must be the one that chose the part
            // above.
            CheckNiveauOpsaetning(egen, kredsNiveau);
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                CheckNiveau(Db, A.kredsNummer, A.systemNummer);
                // At the district level there is no property to store them for, so the property's
                // members must all be 0, just as the reading handler answers them.
                if (kredsNiveau && EjendomsDel(opsaetning) != TNiveauOpsaetning())
                    throw Afvisning(QStringLiteral("Ejendommens opsætning gemmes på ejendomsniveau."));
                // Compares with what is stored now, not with what the caller once read. If the
                // district's visKolonner went from 1 to 2 in between, a property save that still
                // carries 1 is refused and the caller must read again. Where the district has no
                // row, its members must come back as 0.
                if (!kredsNiveau && KredsDel(opsaetning) != ReadNiveau(Db, A.kredsNummer, kKredsNiveau))
                    throw Afvisning(QStringLiteral("Kredsens opsætning gemmes på kredsniveau."));
                // One row per level, replaced whole. The other level's row is left alone.
                TSqlStatement(Db,
                    "INSERT INTO generel_opsaetning (kreds_nr, system_nummer, kolonne_sekvens, vis_posteringstekst, "
                    "vis_kontoplan, vis_kolonne_raekkefoelge, vis_kolonner, vis_produktionsgren, moms_anvendelse) "
                    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9) ON CONFLICT (kreds_nr, system_nummer) DO UPDATE SET "
                    "kolonne_sekvens = ?3, vis_posteringstekst = ?4, vis_kontoplan = ?5, vis_kolonne_raekkefoelge = "
                    "?6, "
                    "vis_kolonner = ?7, vis_produktionsgren = ?8, moms_anvendelse = ?9")
                    .Bind(1, A.kredsNummer)
                    .Bind(2, A.systemNummer)
                    .Bind(3, egen.KolonneSekvens)
                    .Bind(4, egen.VisPosteringsTekst)
                    .Bind(5, egen.VisKontoplan)
                    .Bind(6, egen.VisKolonneRaekkeFoelge)
                    .Bind(7, egen.VisKolonner)
                    .Bind(8, egen.VisProduktionsgren)
                    .Bind(9, egen.MomsAnvendelse ? 1 : 0)
                    .Run();
            });
        });
}

void CreateSchema(sqlite3 *Db)
{
    // IF NOT EXISTS in each statement lets this run again on an existing database; it adds missing
    // tables but does not alter those already there.
    for (const char *statement : kSchema)
        TStandinDatabase::Exec(Db, statement);
}

// One row of overspring_felt for the demo district, without the district number, which SeedDemo
// adds.
struct TDemoFelt
{
    int Art;
    int FeltNummer;
    const char *FeltNavn;
    const char *FeltNavnVis;
    // One character per column of the same kind in kDemoKolonner, in order of position. "JN" for
    // the posting text means skipped in "Ny postering" and not skipped in "Rettelse".
    const char *Standard;
};

// Cash-book entry skips the posting text by default; the payment kind has no value on correction.
constexpr TDemoFelt kDemoFelter[] = {
    {1, 1, "idfelt1", "Id-felt 1", "NN"},
    {1, 2, "idfelt2", "Id-felt 2", "NN"},
    {1, 3, "bilagsNummer", "Bilagsnummer", "NN"},
    {1, 4, "kodeBetalingsart", "Betalingsart", "N-"},
    {1, 5, "tekstPostering", "Posteringstekst", "JN"},
    {2, 1, "varenummer", "Varenummer", "NN"},
    {2, 2, "tekstLinie", "Linietekst", "NN"},
    {2, 3, "momskode", "Momskode", "JN"},
};

// A setting column of a kind. The position counts from 0 and is the index of its character in a
// setting.
struct TDemoKolonne
{
    int Art;
    int Position;
    const char *Navn;
};

// Each kind has two columns here, which is why the standard values above have two characters. A
// column added here needs a character in each standard of that kind, or the standard would be
// refused when a caller sends it back.
constexpr TDemoKolonne kDemoKolonner[] = {
    {1, 0, "Ny postering"},
    {1, 1, "Rettelse"},
    {2, 0, "Ny linie"},
    {2, 1, "Rettelse"},
};

// Both seeded tables refer to kreds, so the district with this number has to be there before
// SeedDemo runs.
constexpr int kDemoKreds = 4;

void SeedDemo(sqlite3 *Db)
{
    // Plain inserts: on a database that already has these rows a second run meets the primary key.
    // No settings are stored, so both levels read the standard values until someone saves.
    for (const TDemoFelt &f : kDemoFelter) {
        TSqlStatement(Db,
            "INSERT INTO overspring_felt (kreds_nr, art, felt_nummer, felt_navn, felt_navn_vis, standard_vaerdier) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
            .Bind(1, kDemoKreds)
            .Bind(2, f.Art)
            .Bind(3, f.FeltNummer)
            .Bind(4, QString::fromUtf8(f.FeltNavn))
            .Bind(5, QString::fromUtf8(f.FeltNavnVis))
            .Bind(6, QString::fromUtf8(f.Standard))
            .Run();
    }
    // Without these rows Kolonner would answer an empty list, and a save would accept only
    // settings without characters.
    for (const TDemoKolonne &k : kDemoKolonner) {
        TSqlStatement(Db, "INSERT INTO overspring_kolonne (kreds_nr, art, position, navn) VALUES (?1, ?2, ?3, ?4)")
            .Bind(1, kDemoKreds)
            .Bind(2, k.Art)
            .Bind(3, k.Position)
            .Bind(4, QString::fromUtf8(k.Navn))
            .Run();
    }
}

} // namespace

} // namespace Opsaetning

// A const at namespace scope is local to its source file by default; this declaration gives the
// definition below external linkage, so that other files can refer to it.
extern const TStandinModule OpsaetningModule;
// The three functions are in an unnamed namespace and are reached from outside only through these
// pointers.
const TStandinModule OpsaetningModule
    = {"opsaetning", &Opsaetning::RegisterHandlers, &Opsaetning::CreateSchema, &Opsaetning::SeedDemo};
