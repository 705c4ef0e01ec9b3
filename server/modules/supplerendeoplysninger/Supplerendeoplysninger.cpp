// The supplementary information of the statement pictures: the items of a picture and dialog designation
// with their values per level (national, district, property), saved and deleted in two passes. The check
// pass (0) answers the errors and the questions, the carrying-out pass (64) changes the values unless an
// error stands. A task that is locked refuses every change; a checked one asks first. A fixed item (one
// not tied to a period) holds its value from a day on: a change from this period ends the value before
// it and stops before a later value, which the consequence checks show the user first.

#include <algorithm>
#include <span>

#include <QStringList>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRights.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_s.h"
#include "modules/StandinModules.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/sikkerhed/Sikkerhed.h"
#include "modules/supplerendeoplysninger/SupplerendeoplysningerLand.h"

namespace Supplerendeoplysninger {

using namespace ::supplerendeoplysninger;
using TFacade = TSupplerendeOplysningerFacadeSkeleton;

// Finds, saves and deletes item values on three levels, where a property sees its district's
// value, or the national one, when it has none of its own. StedForNiveau() turns a level into a
// place, Vaerdier() loads that place's values by start date, and Tidslinie() picks the one in
// force and its neighbours. Showing, saving, deleting and the consequence checks all build on that
// choice, so a change to it reaches them all. Gennemfoer() collects objections before it lets
// GemVaerdi() or SletVaerdi() write. Objection texts are read from the database, where SeedDemo()
// puts them.
constexpr int kUgyldigtTal = 1110009;
constexpr int kUgyldigtJaNej = 1110012;
constexpr int kUgyldigDato = 1110013;
constexpr int kNyLinieUdenVaerdi = 1110015;
constexpr int kOplysningLaastVedOprettelse = 1110025;
constexpr int kOplysningUkendt = 1110026;
constexpr int kOplysningLaast = 1110030;
constexpr int kIngenEgenVaerdi = 1110032;
constexpr int kOpgaveLaast = 1110040;
constexpr int kOpgaveTjekket = 1110041;
constexpr int kIngenNiveauAdgang = 1110050;

// Compared with opdateringsTilstand in Gennemfoer(); a pass with another value reports its
// objections and writes nothing.
constexpr int kForAtUdfoere = 64;

constexpr const char *kOplysningKlasse = "dk.kov.q27.supplerendeoplysninger.server.SupplerendeOplysningState";

// Pairs a code with its UTF-8 text. SeedDemo() stores the pairs and Indvending() later looks the
// text up by code, so a code used there needs an entry to be shown with words.
struct TSupplTekst
{
    int Kode;
    const char *Tekst;
};

// The client's own conversion errors are shown with these texts too.
constexpr TSupplTekst kSupplTekster[] = {
    {kUgyldigtTal, "Værdien er ikke et gyldigt tal."},
    {kUgyldigtJaNej, "Skriv Ja eller Nej."},
    {kUgyldigDato, "Datoen er ikke gyldig. Skriv den som ddmmåå."},
    {kNyLinieUdenVaerdi, "Den nye linie har ingen værdi."},
    {kOplysningLaastVedOprettelse, "Oplysningen er låst og kan ikke oprettes."},
    {kOplysningUkendt, "Oplysningen findes ikke."},
    {kOplysningLaast, "Oplysningen er låst og kan ikke rettes."},
    {kIngenEgenVaerdi, "Oplysningen har ingen værdi på dette niveau."},
    {kOpgaveLaast, "Opgørelsen for perioden er låst. Oplysningen kan ikke rettes."},
    {kOpgaveTjekket, "Opgørelsen for perioden er tjekket. Vil du rette oplysningen alligevel?"},
    {kIngenNiveauAdgang, "Du har ikke adgang til at rette supplerende oplysninger på dette niveau."},
};

// Run in this order by CreateSchema(): the index needs suppl_vaerdi to exist. IF NOT EXISTS lets
// the statements run again on a database that already has the tables.
constexpr const char *kSupplSchema[] = {
    // The items: their text and kind, the picture and the dialog designation they belong to; a fixed item
    // (periodespecifik 0) holds a value from a day on.
    R"(CREATE TABLE IF NOT EXISTS suppl_oplysning (
        reference_nummer INTEGER PRIMARY KEY,
        tekst TEXT NOT NULL,
        type INTEGER NOT NULL,
        sortering INTEGER NOT NULL,
        billed_kode TEXT NOT NULL,
        dialog_betegnelse INTEGER NOT NULL,
        periodespecifik INTEGER NOT NULL,
        laast INTEGER NOT NULL DEFAULT 0))",
    // The values: niveau 0 national, 1 district (kreds_nummer), 2 property (system_nummer); the other place
    // is -1. Numbers in hundredths, dates yyyymmdd, dato_slut 0 for an open end.
    R"(CREATE TABLE IF NOT EXISTS suppl_vaerdi (
        id INTEGER PRIMARY KEY,
        reference_nummer INTEGER NOT NULL REFERENCES suppl_oplysning,
        niveau INTEGER NOT NULL,
        kreds_nummer INTEGER NOT NULL,
        system_nummer INTEGER NOT NULL,
        produktionsgren INTEGER NOT NULL,
        sted INTEGER NOT NULL,
        dato_start INTEGER NOT NULL,
        dato_slut INTEGER NOT NULL,
        tal INTEGER NOT NULL DEFAULT 0,
        boolsk INTEGER NOT NULL DEFAULT 0,
        dato INTEGER NOT NULL DEFAULT 0,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL))",
    "CREATE INDEX IF NOT EXISTS suppl_vaerdi_sted ON suppl_vaerdi (reference_nummer, niveau, kreds_nummer, "
    "system_nummer)",
};

// One item's definition.
struct TSupplMaster
{
    // Masters() fills this struct by position, so the order of the fields must follow the columns
    // of its SELECT.
    int Reference = 0;
    QString Tekst;
    int Type = 0;
    int Sortering = 0;
    QString BilledKode;
    // Chooses the rule in Tidslinie(): true matches a value by the period's first day, false looks
    // for the value whose span reaches the period's last day.
    bool Periodespecifik = true;
    // Raises an error in Indvendinger() for saving and deleting alike, whatever the level.
    bool Laast = false;
};

// One stored value.
struct TSupplVaerdi
{
    // Key of the stored row; the updates and deletes address the value by it. Vaerdier() fills the
    // struct by position, so field order follows its SELECT.
    qint64 Raekke = 0;
    int Niveau = int(SupplOplNiveau::IKKE_TILGAENGELIG);
    int Start = 0;
    // 0 is an open end, so it must be tested before it is compared as a date; as a plain number it
    // would lie before every day.
    int Slut = 0;
    // Hundredths: 120000 is shown as 1200.0 by OplysningAf().
    qint64 Tal = 0;
    bool Boolsk = false;
    int Dato = 0;
    int AjourDato = 0;
    QString AjourIni;
};

// The place of a level: the district or property it is kept for.
struct TSupplSted
{
    // Vaerdier() compares both numbers exactly, so the one that does not belong to the level must
    // be -1, the same as in the stored rows. A district's value has Kreds 4 and System -1.
    int Niveau = 0;
    int Kreds = -1;
    int System = -1;
};

TSupplSted StedForNiveau(const TSupplerendeOplysningerParamState &P, int Niveau)
{
    if (Niveau == int(SupplOplNiveau::EJENDOMS_NIVEAU))
        return {Niveau, -1, P.systemNummer()};
    if (Niveau == int(SupplOplNiveau::KREDS_NIVEAU))
        return {Niveau, P.kredsNummer(), -1};
    // Any level other than property and district ends up as national. Writers therefore call
    // KontrollerNiveau() first, which refuses unknown levels.
    return {int(SupplOplNiveau::LANDS_NIVEAU), -1, -1};
}

std::vector<TSupplMaster> Masters(sqlite3 *Db, const std::string &Where, const QString &Parameter, int Betegnelse)
{
    // Where is pasted into the SQL, so it must be fixed program text, with outside values passed
    // through ?1 and ?2.
    TSqlStatement q(Db,
        "SELECT reference_nummer, tekst, type, sortering, billed_kode, periodespecifik, laast FROM suppl_oplysning "
            + Where + " ORDER BY sortering, reference_nummer");
    // Both parameters are bound whatever Where says, so a condition has to mention ?1 and ?2 even
    // when it needs just one of them.
    q.Bind(1, Parameter).Bind(2, Betegnelse);
    std::vector<TSupplMaster> result;
    while (q.Step())
        result.push_back(
            {int(q.Int(0)), q.Text(1), int(q.Int(2)), int(q.Int(3)), q.Text(4), q.Int(5) != 0, q.Int(6) != 0});
    return result;
}

std::optional<TSupplMaster> MasterAf(sqlite3 *Db, int Reference)
{
    // Reuses Masters() for a lookup by number. ?1 is bound as text and therefore cast back, and
    // "?2 = 0" is true for the 0 passed here; it is there to give the second parameter a place.
    const std::vector<TSupplMaster> fundet
        = Masters(Db, "WHERE reference_nummer = CAST(?1 AS INTEGER) AND ?2 = 0", QString::number(Reference), 0);
    if (fundet.empty())
        return std::nullopt;
    return fundet.front();
}

// The values of one item at one place, oldest first.
std::vector<TSupplVaerdi> Vaerdier(sqlite3 *Db, int Reference, const TSupplSted &S, int Gren, int Sted)
{
    // The order by start date is part of the contract: Tidslinie() takes the first later value and
    // the last earlier one from this sequence.
    TSqlStatement q(Db,
        "SELECT id, niveau, dato_start, dato_slut, tal, boolsk, dato, ajour_dato, ajour_ini FROM suppl_vaerdi "
        "WHERE reference_nummer = ?1 AND niveau = ?2 AND kreds_nummer = ?3 AND system_nummer = ?4 "
        "AND produktionsgren = ?5 AND sted = ?6 ORDER BY dato_start");
    q.Bind(1, Reference).Bind(2, S.Niveau).Bind(3, S.Kreds).Bind(4, S.System).Bind(5, Gren).Bind(6, Sted);
    std::vector<TSupplVaerdi> result;
    while (q.Step())
        result.push_back({q.Int(0), int(q.Int(1)), int(q.Int(2)), int(q.Int(3)), q.Int(4), q.Int(5) != 0, int(q.Int(6)),
            int(q.Int(7)), q.Text(8)});
    return result;
}

// Where a change of the item stands in the values of its place for the period: the value it changes or
// deletes, the one before that and the first one after the period.
struct TSupplTidslinie
{
    // The value that covers the period; empty when the place has none, even if a wider level does.
    std::optional<TSupplVaerdi> Gaeldende;
    // The last value that ended before Gaeldende started, also when there is a gap between them.
    // Stays empty for period items and when nothing is in force.
    std::optional<TSupplVaerdi> Foer;
    // Set for fixed items alone; a new value must end the day before this one starts.
    std::optional<TSupplVaerdi> Senere;
};

// Sorts the values of one place around the period. Take a fixed item with 20220101 to 20241231 and
// 20250101 with an open end. For the year 2024 the first is Gaeldende, since its end reaches
// 20241231, and the second is Senere. For 2025 the first has ended too early, the second is
// Gaeldende and the first becomes Foer.
TSupplTidslinie Tidslinie(
    const std::vector<TSupplVaerdi> &Vaerdier, const TSupplMaster &M, const TSupplerendeOplysningerParamState &P)
{
    TSupplTidslinie t;
    for (const TSupplVaerdi &v : Vaerdier) {
        if (M.Periodespecifik) {
            // A period item matches on the start day alone; its end day is not compared, and
            // neighbouring periods do not matter to it.
            if (v.Start == P.datoPrimo())
                t.Gaeldende = v;
            continue;
        }
        // Values come oldest first, so the first one that starts after the period is the nearest,
        // and later ones must not replace it.
        if (v.Start > P.datoUltimo()) {
            if (!t.Senere)
                t.Senere = v;
        } else if (v.Slut == 0 || v.Slut >= P.datoUltimo()) {
            // A value that ends inside the period does not get here: one that ends 20240630 is not
            // in force for the year 2024.
            t.Gaeldende = v;
        }
    }
    // The value that ends the day before the one in force starts.
    if (t.Gaeldende && !M.Periodespecifik)
        for (const TSupplVaerdi &v : Vaerdier)
            if (v.Slut != 0 && v.Slut < t.Gaeldende->Start)
                t.Foer = v;
    return t;
}

std::optional<TSupplVaerdi> VaerdiForPerioden(sqlite3 *Db, const TSupplMaster &M,
    const TSupplerendeOplysningerParamState &P, const TSupplSted &S, int Gren, int Sted)
{
    return Tidslinie(Vaerdier(Db, M.Reference, S, Gren, Sted), M, P).Gaeldende;
}

// Builds the id from the level and place asked for, not from where the value was found, so an
// inherited value still gets the id of the asking level. Item 110210 of property 5001 for the
// period from 20240101 becomes so2.5001.110210.0.0.20240101.
QString SupplId(const TSupplerendeOplysningerParamState &P, int Reference, int Gren, int Sted)
{
    return QStringLiteral("so%1.%2.%3.%4.%5.%6")
        .arg(int(P.niveau()))
        .arg(P.niveau() == SupplOplNiveau::KREDS_NIVEAU ? P.kredsNummer() : P.systemNummer())
        .arg(Reference)
        .arg(Gren)
        .arg(Sted)
        .arg(P.datoPrimo());
}

// Goes through a calendar date because subtracting 1 from yyyymmdd fails at month ends: the day
// before 20250101 is 20241231.
int DagFoer(int Dato)
{
    return Hovedmodul::Dato(Hovedmodul::AfDato(Dato).addDays(-1));
}

// Joins the definition with a value, if there is one. Without a value the item still carries its
// text, type and sorting, but its level says not available and its value fields are left as
// created.
SupplerendeOplysningState OplysningAf(const TSupplMaster &M, const std::optional<TSupplVaerdi> &V,
    const TSupplerendeOplysningerParamState &P, int Gren, int Sted)
{
    auto o = std::make_shared<TSupplerendeOplysningState>();
    o->setId(SupplId(P, M.Reference, Gren, Sted));
    o->setReferenceNummer(M.Reference);
    o->setTekst(M.Tekst);
    o->setTekstNiv(SupplOplNiveau::MASTER_NIVEAU);
    o->setTekstLaast(true);
    o->setOplysningsType(SupplOplType(M.Type));
    o->setSorteringsGruppe(M.Sortering);
    o->setBilledKode(M.BilledKode);
    o->setPeriodeSpecifik(M.Periodespecifik);
    o->setOplysningLaast(M.Laast);
    o->setProduktionsGren(Gren);
    o->setSted(Sted);
    o->setOplysningNiv(SupplOplNiveau::IKKE_TILGAENGELIG);
    if (V) {
        o->setIsOplTilgaengelig(true);
        // The level the value came from, which may be wider than the level asked for; it shows
        // whether the value is the place's own or inherited.
        o->setOplysningNiv(SupplOplNiveau(V->Niveau));
        o->setNumeriskOplysning(double(V->Tal) / 100.0);
        o->setBoolskOplysning(V->Boolsk);
        o->setDatoOplysning(V->Dato);
        o->setDatoStart(V->Start);
        o->setDatoSlut(V->Slut);
        o->setAjourfoertDato(V->AjourDato);
        o->setAjourfoertInitialer(V->AjourIni);
    }
    return o;
}

// The item as the parameters' level sees it: its own value, else the district's, else the national one.
SupplerendeOplysningState Synlig(
    sqlite3 *Db, const TSupplMaster &M, const TSupplerendeOplysningerParamState &P, int Gren, int Sted)
{
    // Walks from the asked level down to national (0) and stops at the first value. The demo item
    // 110120 has a value for district 4 alone, so property 5001 in that district finds nothing on
    // level 2 and gets the district's on level 1. The cap keeps a higher level number from being
    // looked up as national by StedForNiveau().
    for (int niveau = std::min(int(P.niveau()), int(SupplOplNiveau::EJENDOMS_NIVEAU)); niveau >= 0; --niveau) {
        if (auto v = VaerdiForPerioden(Db, M, P, StedForNiveau(P, niveau), Gren, Sted))
            return OplysningAf(M, v, P, Gren, Sted);
    }
    return OplysningAf(M, std::nullopt, P, Gren, Sted);
}

// Makes an objection to be shown to the user; it does not throw, so several can be returned
// together.
generel::InvalidStateState Indvending(sqlite3 *Db, int Kode, const QString &ObjectId)
{
    auto f = std::make_shared<generel::TInvalidStateState>();
    f->setCName(QString::fromLatin1(kOplysningKlasse));
    f->setObjectID(ObjectId);
    f->setErrorCode(Kode);
    TSqlStatement q(Db, "SELECT tekst FROM fejltekst WHERE delopgave_nr = ?1 AND fejl_nr = ?2 ORDER BY linie_nr");
    // Splits the code into area and number: 1110040 gives area 110 and error 40, the key under
    // which the text is looked up. If no row is found, the error text is left unset and the code
    // alone remains.
    q.Bind(1, (Kode - 1000000) / 1000).Bind(2, Kode % 1000);
    if (q.Step())
        f->setErrorText(q.Text(0));
    return f;
}

// The statement task's state for the period: 'L' locked, 'T' checked, else open.
QChar OpgaveTilstand(sqlite3 *Db, const TSupplerendeOplysningerParamState &P)
{
    // Both dates must equal those of the task; one that merely overlaps the period does not count.
    // With several matching tasks max() lets the strictest win, so one locked and one checked give
    // locked.
    TSqlStatement q(Db,
        "SELECT max(CASE tilstand_opgoerelse WHEN 'L' THEN 2 WHEN 'T' THEN 1 ELSE 0 END) FROM opgoerelsesopgave "
        "WHERE system_nummer = ?1 AND dato_fra = ?2 AND dato_til = ?3");
    q.Bind(1, P.systemNummer()).Bind(2, P.datoPrimo()).Bind(3, P.datoUltimo());
    // An aggregate without GROUP BY returns a row even when no task matches, and its value is then
    // NULL. That case counts as open.
    if (!q.Step() || q.IsNull(0))
        return QChar();
    const qint64 tilstand = q.Int(0);
    return tilstand == 2 ? QLatin1Char('L') : tilstand == 1 ? QLatin1Char('T') : QChar();
}

// Turns an unknown item into a thrown refusal, since without a definition there is nothing to
// attach objections to.
TSupplMaster MasterForOplysning(sqlite3 *Db, const TSupplerendeOplysningState &O)
{
    const std::optional<TSupplMaster> m = MasterAf(Db, O.referenceNummer());
    if (!m)
        throw Hovedmodul::Refusal(Db, kOplysningUkendt);
    return *m;
}

// The objections of a change: errors stop it, questions wait for the user's Yes.
struct TSupplIndvendinger
{
    generel::InvalidStateStates Fejl;
    generel::InvalidStateStates Spoergsmaal;
};

// Collects objections without changing anything, so both passes can run it. Several errors may be
// returned at once, for instance when the task and the item are both locked.
TSupplIndvendinger Indvendinger(sqlite3 *Db, const TSupplerendeOplysningerParamState &P,
    const TSupplerendeOplysningState &O, const TSupplMaster &M, bool Sletning)
{
    TSupplIndvendinger i;
    // The task belongs to a property, so its state is asked for on the property level alone.
    // Changes on the district or national level get neither the lock error nor the question.
    const QChar tilstand = P.niveau() == SupplOplNiveau::EJENDOMS_NIVEAU ? OpgaveTilstand(Db, P) : QChar();
    if (tilstand == u'L')
        i.Fejl.append(Indvending(Db, kOpgaveLaast, O.id()));
    if (M.Laast)
        i.Fejl.append(Indvending(Db, kOplysningLaast, O.id()));
    if (Sletning) {
        const TSupplSted sted = StedForNiveau(P, int(P.niveau()));
        // Looks at the exact level, without falling back as Synlig() does. A property that merely
        // sees its district's value gets an error here instead of deleting the district's row.
        if (!VaerdiForPerioden(Db, M, P, sted, O.produktionsGren(), O.sted()))
            i.Fejl.append(Indvending(Db, kIngenEgenVaerdi, O.id()));
    }
    // A question does not block by itself: Gennemfoer() holds back for errors alone, so the
    // carrying-out pass goes ahead even though the question is returned again.
    if (tilstand == u'T')
        i.Spoergsmaal.append(Indvending(Db, kOpgaveTjekket, O.id()));
    return i;
}

// Lets just the three known levels through. Without it StedForNiveau() would treat an unknown
// level as national, and the change would land on a value that applies to everyone.
void KontrollerNiveau(sqlite3 *Db, const TSupplerendeOplysningerParamState &P)
{
    if (P.niveau() == SupplOplNiveau::EJENDOMS_NIVEAU)
        Hovedmodul::KontrollerEjendom(Db, P.systemNummer());
    else if (P.niveau() != SupplOplNiveau::KREDS_NIVEAU && P.niveau() != SupplOplNiveau::LANDS_NIVEAU)
        throw EStandinFault::Application(QStringLiteral("Niveauet kan ikke rettes."));
}

// Writes in one of three ways: overwrite the value in force, cut it off and add a new one, or
// simply add one. Say a fixed value runs from 20220101 with an open end and the period starts on
// 20240101. The old value then ends on 20231231 and the new one starts on 20240101.
void GemVaerdi(sqlite3 *Db, TCall &C, const TSupplerendeOplysningerParamState &P, const TSupplerendeOplysningState &O,
    const TSupplMaster &M)
{
    const TSupplSted sted = StedForNiveau(P, int(P.niveau()));
    const TSupplTidslinie t = Tidslinie(Vaerdier(Db, M.Reference, sted, O.produktionsGren(), O.sted()), M, P);
    const qint64 tal = Hovedmodul::Hundrededele(C, O.numeriskOplysning());
    const int dato = int(O.datoOplysning());
    const int idag = Hovedmodul::Today();
    const QString ini = Hovedmodul::Initialer(C);
    // Overwrites in place for a period item, and for a fixed value that starts on or after the
    // period's first day. Cutting such a fixed value off the day before the period would give it
    // an end earlier than its start.
    if (t.Gaeldende && (M.Periodespecifik || t.Gaeldende->Start >= P.datoPrimo())) {
        TSqlStatement(Db,
            "UPDATE suppl_vaerdi SET tal = ?2, boolsk = ?3, dato = ?4, ajour_dato = ?5, ajour_ini = ?6 WHERE id = ?1")
            .Bind(1, t.Gaeldende->Raekke)
            .Bind(2, tal)
            .Bind(3, int(O.boolskOplysning()))
            .Bind(4, dato)
            .Bind(5, idag)
            .Bind(6, ini)
            .Run();
        return;
    }
    // A fixed item's new value: the one in force ends before it, and it ends before a later one.
    if (t.Gaeldende)
        TSqlStatement(Db, "UPDATE suppl_vaerdi SET dato_slut = ?2 WHERE id = ?1")
            .Bind(1, t.Gaeldende->Raekke)
            .Bind(2, DagFoer(P.datoPrimo()))
            .Run();
    // A period item ends with its period. A fixed one runs to the day before the next value, so a
    // later start of 20250101 gives 20241231, or stays open with 0 when nothing follows.
    const int slut = M.Periodespecifik ? P.datoUltimo() : t.Senere ? DagFoer(t.Senere->Start) : 0;
    TSqlStatement(Db,
        "INSERT INTO suppl_vaerdi (reference_nummer, niveau, kreds_nummer, system_nummer, produktionsgren, sted, "
        "dato_start, dato_slut, tal, boolsk, dato, ajour_dato, ajour_ini) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)")
        .Bind(1, M.Reference)
        .Bind(2, sted.Niveau)
        .Bind(3, sted.Kreds)
        .Bind(4, sted.System)
        .Bind(5, O.produktionsGren())
        .Bind(6, O.sted())
        .Bind(7, P.datoPrimo())
        .Bind(8, slut)
        .Bind(9, tal)
        .Bind(10, int(O.boolskOplysning()))
        .Bind(11, dato)
        .Bind(12, idag)
        .Bind(13, ini)
        .Run();
}

void SletVaerdi(
    sqlite3 *Db, const TSupplerendeOplysningerParamState &P, const TSupplerendeOplysningState &O, const TSupplMaster &M)
{
    const TSupplSted sted = StedForNiveau(P, int(P.niveau()));
    const TSupplTidslinie t = Tidslinie(Vaerdier(Db, M.Reference, sted, O.produktionsGren(), O.sted()), M, P);
    // Nothing of its own to delete on this level. Indvendinger() has reported that as an error, so
    // Gennemfoer() does not come this far in that case.
    if (!t.Gaeldende)
        return;
    // Foer was found before the row is removed and is extended to the deleted value's end. With
    // 20220101 to 20231231 followed by 20240101 and an open end, deleting the second leaves the
    // first open again.
    TSqlStatement(Db, "DELETE FROM suppl_vaerdi WHERE id = ?1").Bind(1, t.Gaeldende->Raekke).Run();
    // The value before a deleted fixed value holds on in its place.
    if (t.Foer)
        TSqlStatement(Db, "UPDATE suppl_vaerdi SET dato_slut = ?2 WHERE id = ?1")
            .Bind(1, t.Foer->Raekke)
            .Bind(2, t.Gaeldende->Slut)
            .Run();
}

// Save and delete at the level the parameters name, judged by its place.
constexpr TRight kRetOplysning = Right::ByPlace("param.kredsNummer", "param.systemNummer");

// The dispatcher judged the property the parameters name. A district's or the national value is the
// district's or the national administrators' to change, whichever property the dialog was opened from.
void KontrollerNiveauRet(sqlite3 *Db, const TCall &C, const TSupplerendeOplysningerParamState &P)
{
    if (P.niveau() == SupplOplNiveau::EJENDOMS_NIVEAU)
        return;
    // The property is set to -1 so that the right is judged on the district alone, and on neither
    // for a national value. Passing the property along would judge a wider change by the property
    // the dialog was opened from.
    const TPlace sted{P.niveau() == SupplOplNiveau::KREDS_NIVEAU ? P.kredsNummer() : -1, -1};
    if (!RightAllows(Db, kRetOplysning, Sikkerhed::SessionUser(C, Db), sted))
        throw Hovedmodul::Refusal(Db, kIngenNiveauAdgang);
}

// One pass of a save or delete.
template<class TArgs>
void Gennemfoer(sqlite3 *Db, TCall &C, TArgs &A, bool Sletning)
{
    const TSupplerendeOplysningerParamState &p = Hovedmodul::Given(A.param, "Parametrene");
    const TSupplerendeOplysningState &o = Hovedmodul::Given(A.oplysning, "Oplysningen");
    // The right is judged before the level, the item and the objections are looked at, so a user
    // without access is refused before any of those are reported.
    KontrollerNiveauRet(Db, C, p);
    KontrollerNiveau(Db, p);
    const TSupplMaster m = MasterForOplysning(Db, o);
    // Worked out anew in both passes, because the task may have been locked between the check and
    // the carrying out. As the callers run this in a transaction, check and write see the same
    // data.
    TSupplIndvendinger i = Indvendinger(Db, p, o, m, Sletning);
    A.fejl = i.Fejl;
    A.spoergsmaal = i.Spoergsmaal;
    // Errors are returned in A.fejl and not thrown, so the caller must read that list to learn
    // whether the change was made.
    if (A.opdateringsTilstand != kForAtUdfoere || !i.Fejl.isEmpty())
        return;
    if (Sletning)
        SletVaerdi(Db, p, o, m);
    else
        GemVaerdi(Db, C, p, o, m);
}

// What a change does to the values that stand: the value in force before, the changed one as it will
// stand, and the later value; true when the change touches one of those two.
template<class TArgs>
void Konsekvens(sqlite3 *Db, TArgs &A, SupplerendeOplysningState &Midt, bool Sletning)
{
    const TSupplerendeOplysningerParamState &p = Hovedmodul::Given(A.param, "Parametrene");
    const TSupplerendeOplysningState &o = Hovedmodul::Given(A.oplysning, "Oplysningen");
    const TSupplMaster m = MasterForOplysning(Db, o);
    const TSupplSted sted = StedForNiveau(p, int(p.niveau()));
    const TSupplTidslinie t = Tidslinie(Vaerdier(Db, m.Reference, sted, o.produktionsGren(), o.sted()), m, p);
    // An empty stand for a neighbour that does not exist: the item's definition without a value
    // and with an empty id.
    const auto tom = [&] {
        auto v = OplysningAf(m, std::nullopt, p, o.produktionsGren(), o.sted());
        v->setId(QString());
        return v;
    };
    // Filled in before the early returns, so the answer holds objects for both neighbours even
    // when the result is false.
    A.foer = tom();
    A.efter = tom();
    // A copy, so the dates and the id set below do not alter the item that came with the request.
    Midt = std::make_shared<TSupplerendeOplysningState>(o);
    A.Result = false;
    if (m.Periodespecifik)
        return;
    // Saving cuts off the value in force, while deleting prolongs the one before it, so each
    // affects a different neighbour.
    std::optional<TSupplVaerdi> foer = Sletning ? t.Foer : t.Gaeldende;
    // The same test as in GemVaerdi(): a value that starts on or after the period's first day is
    // overwritten, so no earlier value is cut off and none is shown.
    if (!Sletning && t.Gaeldende && t.Gaeldende->Start >= p.datoPrimo())
        foer = std::nullopt;
    if (!foer && !t.Senere)
        return;
    // The three are shown beside the line: ids of their own, apart from the line's item.
    if (foer) {
        // Shows the earlier value as it will stand after a save. With 20220101 to 20241231 in
        // force and a period from 20240101, it is shown ending 20231231.
        A.foer = OplysningAf(m, foer, p, o.produktionsGren(), o.sted());
        A.foer->setId(A.foer->id() + QStringLiteral(".foer"));
        if (!Sletning)
            A.foer->setDatoSlut(DagFoer(p.datoPrimo()));
    }
    if (t.Senere) {
        A.efter = OplysningAf(m, t.Senere, p, o.produktionsGren(), o.sted());
        A.efter->setId(A.efter->id() + QStringLiteral(".efter"));
    }
    Midt->setId(SupplId(p, m.Reference, o.produktionsGren(), o.sted()) + QStringLiteral(".ny"));
    if (!Sletning) {
        // The dates GemVaerdi() would store for a new fixed value. With a later value from
        // 20250101 the new one is shown from 20240101 to 20241231.
        Midt->setDatoStart(p.datoPrimo());
        Midt->setDatoSlut(t.Senere ? DagFoer(t.Senere->Start) : 0);
    }
    A.Result = true;
}

SupplerendeOplysningStateArray ListOplysninger(sqlite3 *Db, const TSupplerendeOplysningerParamState &P)
{
    SupplerendeOplysningStateArray result;
    // "Ejendom supplerende oplysninger" shows every item, each with its picture.
    const std::string where = P.dialogBetegnelse() == SupplOplDialogbetegnelse::T_BILLEDKODER
        ? "WHERE ?2 >= 0 AND (?1 = '' OR billed_kode = ?1)"
        : "WHERE dialog_betegnelse = ?2 AND (?1 = '' OR billed_kode = ?1)";
    // Both conditions use ?1 and ?2, as Masters() requires, and an empty subtype takes the items
    // of all pictures. In the first one "?2 >= 0" tests the parameter and not the column, so it
    // sorts out no item by its designation.
    for (const TSupplMaster &m : Masters(Db, where, P.opgorelseUndertype(), int(P.dialogBetegnelse()))) {
        SupplerendeOplysningState o = Synlig(Db, m, P, 0, 0);
        // An item without a visible value on any level is left out unless the caller asks for all,
        // which is how a user gets to see items still to be filled in.
        if (P.visAlle() || o->isOplTilgaengelig())
            result.append(o);
    }
    return result;
}

void CreateSchema(sqlite3 *Db)
{
    for (const char *statement : kSupplSchema)
        TStandinDatabase::Exec(Db, statement);
    CreateLandSchema(Db);
}

void RegisterHandlers(TDispatcher &D)
{
    auto &facade = D.Serve<TFacade>();
    facade.listSupplerendeOplysninger(TAccess::Read, [](TCall &C, TFacade::TListSupplerendeOplysninger &A) {
        A.Result = C.Server.Db.With(
            [&A](sqlite3 *Db) { return ListOplysninger(Db, Hovedmodul::Given(A.param, "Parametrene")); });
    });
    facade.hentSupplerendeOplysning(TAccess::Read, [](TCall &C, TFacade::THentSupplerendeOplysning &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            const TSupplerendeOplysningerParamState &p = Hovedmodul::Given(A.param, "Parametrene");
            const std::optional<TSupplMaster> m = MasterAf(Db, A.referenceNummer);
            // An unknown item is answered with an object marked not available, where save and
            // delete refuse it with an error.
            if (!m) {
                auto ingen = std::make_shared<TSupplerendeOplysningState>();
                ingen->setOplysningNiv(SupplOplNiveau::IKKE_TILGAENGELIG);
                ingen->setTekstNiv(SupplOplNiveau::IKKE_TILGAENGELIG);
                return ingen;
            }
            // Uses the branch and place the caller names, whereas the list looks up branch 0 and
            // place 0.
            return Synlig(Db, *m, p, A.produktionsgren, p.sted());
        });
    });
    facade.saveSupplerendeOplysning(
        TAccess::Change(kRetOplysning), [](TCall &C, TFacade::TSaveSupplerendeOplysning &A) {
            // Runs for the check pass too. The last argument tells a save (false) from a delete
            // (true).
            C.Server.Db.Transaction([&C, &A](sqlite3 *Db) { Gennemfoer(Db, C, A, false); });
        });
    facade.deleteSupplerendeOplysning(
        TAccess::Change(kRetOplysning), [](TCall &C, TFacade::TDeleteSupplerendeOplysning &A) {
            C.Server.Db.Transaction([&C, &A](sqlite3 *Db) { Gennemfoer(Db, C, A, true); });
        });
    facade.checkOpdateringsKonsekvens(TAccess::Read, [](TCall &C, TFacade::TCheckOpdateringsKonsekvens &A) {
        // Only reads: the middle value is answered in A.ny here and in A.slettet for a delete.
        C.Server.Db.With([&A](sqlite3 *Db) { Konsekvens(Db, A, A.ny, false); });
    });
    facade.checkSletningsKonsekvens(TAccess::Read, [](TCall &C, TFacade::TCheckSletningsKonsekvens &A) {
        C.Server.Db.With([&A](sqlite3 *Db) { Konsekvens(Db, A, A.slettet, true); });
    });
    // 0 open, 1 checked, 2 locked, with the text of the state.
    facade.checkModOpgaveTilstand(TAccess::Read, [](TCall &C, TFacade::TCheckModOpgaveTilstand &A) {
        C.Server.Db.With([&A](sqlite3 *Db) {
            const QChar tilstand = OpgaveTilstand(Db, Hovedmodul::Given(A.param, "Parametrene"));
            // 0 means that there is no text to look up, so an open task is answered with an empty
            // text.
            const int kode = tilstand == u'L' ? kOpgaveLaast : tilstand == u'T' ? kOpgaveTjekket : 0;
            A.Result = OpgaveTilstandsCheck(tilstand == u'L' ? 2 : tilstand == u'T' ? 1 : 0);
            A.tekst = kode ? Indvending(Db, kode, QString())->errorText() : QString();
        });
    });
    facade.checkHeleDialogenLaast(TAccess::Read, [](TCall &C, TFacade::TCheckHeleDialogenLaast &A) {
        // A checked task does not lock the dialog; it leads to a question when a change is made.
        A.Result = C.Server.Db.With(
            [&A](sqlite3 *Db) { return OpgaveTilstand(Db, Hovedmodul::Given(A.param, "Parametrene")) == u'L'; });
    });
    RegisterLandHandlers(facade);
}

void SeedDemo(sqlite3 *Db)
{
    // Area 110 is what Indvending() works out from the codes 1110000 to 1110999, so the texts must
    // be filed under it.
    Hovedmodul::GemFejltekstOmraade(Db, 110, QStringLiteral("Supplerende oplysninger"));
    for (const TSupplTekst &t : kSupplTekster)
        Hovedmodul::GemFejltekst(Db, t.Kode, 1, QString::fromUtf8(t.Tekst));
    int antal = 0;
    // LandTekster() sets antal to the number of texts, so it has to be called before the span is
    // built from the pair.
    const TSupplTekstLand *land = LandTekster(antal);
    for (const TSupplTekstLand &t : std::span(land, std::size_t(antal)))
        Hovedmodul::GemFejltekst(Db, t.Kode, 1, QString::fromUtf8(t.Tekst));

    constexpr int kMedGennemlaesning = int(SupplOplDialogbetegnelse::MED_GENNEMLAESNING);
    const struct
    {
        int Reference;
        const char *Tekst;
        SupplOplType Type;
        const char *Billede;
        bool Periodespecifik;
    } oplysninger[] = {
        {110100, "Antal ansatte", SupplOplType::SO_HELTAL, "FI", true},
        {110110, "Indestående på bundne konti", SupplOplType::SO_TYPE_BELOEB_2_DECIMALER, "FI", true},
        {110120, "Renteaftale med banken", SupplOplType::SO_TYPE_BOOLSK, "FI", false},
        {110200, "Kornlager optalt den", SupplOplType::SO_TYPE_DATO, "KK", true},
        {110210, "Lagerkapacitet i tons", SupplOplType::SO_TYPE_TAL_1_DECIMAL, "KK", false},
    };
    // Counts up through the list, so the items are shown in the order they are written above.
    int sortering = 0;
    for (const auto &o : oplysninger) {
        TSqlStatement(Db,
            "INSERT INTO suppl_oplysning (reference_nummer, tekst, type, sortering, billed_kode, dialog_betegnelse, "
            "periodespecifik) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
            .Bind(1, o.Reference)
            .Bind(2, QString::fromUtf8(o.Tekst))
            .Bind(3, int(o.Type))
            .Bind(4, ++sortering)
            .Bind(5, QString::fromLatin1(o.Billede))
            .Bind(6, kMedGennemlaesning)
            .Bind(7, int(o.Periodespecifik))
            .Run();
    }
    // Dates are built as yyyymmdd from the year: with 2024, aar * 10000 + 101 is 20240101 and aar
    // * 10000 + 1231 is 20241231. The demo data thus moves along with the demo year.
    const int aar = Hovedmodul::DemoAar();
    const int idag = Hovedmodul::Today();
    const struct
    {
        int Reference;
        int Niveau;
        int Start;
        int Slut;
        // Hundredths, as in the table: 300 is 3 employees and 120000 is 1200 tons.
        qint64 Tal;
        bool Boolsk;
        int Dato;
    } vaerdier[] = {
        {110100, 2, aar * 10000 + 101, aar * 10000 + 1231, 300, false, 0},
        {110110, 2, aar * 10000 + 101, aar * 10000 + 1231, 2500000, false, 0},
        // The fixed item of the district, and from next year the property's own later value.
        {110120, 1, (aar - 3) * 10000 + 101, 0, 0, true, 0},
        {110210, 2, (aar - 2) * 10000 + 101, aar * 10000 + 1231, 120000, false, 0},
        {110210, 2, (aar + 1) * 10000 + 101, 0, 150000, false, 0},
        {110200, 2, aar * 10000 + 101, aar * 10000 + 1231, 0, false, std::min(aar * 10000 + 1230, idag)},
    };
    // Each is entered on its first day, a later one today.
    for (const auto &v : vaerdier) {
        // The level decides the place as in StedForNiveau(): level 1 gets district 4, level 2
        // property 5001, and the other number is -1. Any other filler would keep Vaerdier() from
        // finding the row.
        TSqlStatement(Db,
            "INSERT INTO suppl_vaerdi (reference_nummer, niveau, kreds_nummer, system_nummer, produktionsgren, "
            "sted, dato_start, dato_slut, tal, boolsk, dato, ajour_dato, ajour_ini) "
            "VALUES (?1, ?2, ?3, ?4, 0, 0, ?5, ?6, ?7, ?8, ?9, ?10, 'DEMO')")
            .Bind(1, v.Reference)
            .Bind(2, v.Niveau)
            .Bind(3, v.Niveau == 1 ? 4 : -1)
            .Bind(4, v.Niveau == 2 ? 5001 : -1)
            .Bind(5, v.Start)
            .Bind(6, v.Slut)
            .Bind(7, v.Tal)
            .Bind(8, int(v.Boolsk))
            .Bind(9, v.Dato)
            .Bind(10, std::min(v.Start, idag))
            .Run();
    }
    // Østergård (10001) keeps its remarks in the second version; a fixed item of no picture or dialog.
    TSqlStatement(Db,
        "INSERT INTO suppl_oplysning (reference_nummer, tekst, type, sortering, billed_kode, dialog_betegnelse, "
        "periodespecifik) VALUES (659399, ?1, ?2, 99, '', -1, 0)")
        .Bind(1, QString::fromUtf8("Bemærkninger i anden version"))
        .Bind(2, int(SupplOplType::SO_TYPE_BOOLSK))
        .Run();
    // ?1 is used twice, so the value is also stamped as entered on the day it starts.
    TSqlStatement(Db,
        "INSERT INTO suppl_vaerdi (reference_nummer, niveau, kreds_nummer, system_nummer, produktionsgren, sted, "
        "dato_start, dato_slut, tal, boolsk, dato, ajour_dato, ajour_ini) "
        "VALUES (659399, 2, -1, 5001, 0, 0, ?1, 0, 0, 1, 0, ?1, 'DEMO')")
        .Bind(1, (aar - 5) * 10000 + 101)
        .Run();
    // The fixed items of Østergård's master data: its transfer plan, whether it is a test property and
    // whether the farmer sends the status slip by web.
    const struct
    {
        int Reference;
        const char *Tekst;
        SupplOplType Type;
        // Also in hundredths, so 200 is plan number 2.
        qint64 Tal;
        bool Boolsk;
    } faste[] = {
        {660200, "Overførselsplan nummer", SupplOplType::SO_HELTAL, 200, false},
        {660420, "Anvendes til test", SupplOplType::SO_TYPE_BOOLSK, 0, false},
        {639708, "Statusseddel indsendes af landmand via WEB", SupplOplType::SO_TYPE_BOOLSK, 0, true},
    };
    // The task management of the master data: two yes/no items a line.
    const struct
    {
        int Reference;
        const char *Tekst;
    } opgaver[] = {
        {660510, "Regnskabet udarbejdes af kontoret"},
        {660520, "Budget udarbejdes"},
        {660530, "Momsregnskab udarbejdes"},
        {660540, "Likviditetsbudget udarbejdes"},
    };
    // The persons' items of the master data.
    const struct
    {
        int Reference;
        const char *Tekst;
        SupplOplType Type;
    } personer[] = {
        {660310, "Antal personer i husstanden", SupplOplType::SO_HELTAL},
        {660320, "Ejer er pensionist", SupplOplType::SO_TYPE_BOOLSK},
    };
    // These items get a definition but no value, so the list shows them when all items are asked
    // for or once a value is saved. The last three digits give the sorting: 660310 becomes 310.
    for (const auto &p : personer) {
        TSqlStatement(Db,
            "INSERT INTO suppl_oplysning (reference_nummer, tekst, type, sortering, billed_kode, dialog_betegnelse, "
            "periodespecifik) VALUES (?1, ?2, ?3, ?4, '', ?5, 1)")
            .Bind(1, p.Reference)
            .Bind(2, QString::fromUtf8(p.Tekst))
            .Bind(3, int(p.Type))
            .Bind(4, p.Reference % 1000)
            .Bind(5, int(SupplOplDialogbetegnelse::STAMDATA_EJENDOM_PERSONOPLYSNINGER))
            .Run();
    }
    // Sorted by the last three digits as well, so 660510 comes before 660520; a new item's number
    // decides its place on the screen.
    for (const auto &o : opgaver) {
        TSqlStatement(Db,
            "INSERT INTO suppl_oplysning (reference_nummer, tekst, type, sortering, billed_kode, dialog_betegnelse, "
            "periodespecifik) VALUES (?1, ?2, ?3, ?4, '', ?5, 1)")
            .Bind(1, o.Reference)
            .Bind(2, QString::fromUtf8(o.Tekst))
            .Bind(3, int(SupplOplType::SO_TYPE_BOOLSK))
            .Bind(4, o.Reference % 1000)
            .Bind(5, int(SupplOplDialogbetegnelse::STAMDATA_EJENDOM_OPGAVESTYRING))
            .Run();
    }
    // The definition is stored before its value because suppl_vaerdi refers to it. Designation -1
    // and an empty picture keep these items out of the lists of the ordinary dialogs.
    for (const auto &f : faste) {
        TSqlStatement(Db,
            "INSERT INTO suppl_oplysning (reference_nummer, tekst, type, sortering, billed_kode, dialog_betegnelse, "
            "periodespecifik) VALUES (?1, ?2, ?3, 99, '', -1, 0)")
            .Bind(1, f.Reference)
            .Bind(2, QString::fromUtf8(f.Tekst))
            .Bind(3, int(f.Type))
            .Run();
        // An open-ended value for property 5001 from five years before the demo year, so it is in
        // force for the demo year and the periods after it.
        TSqlStatement(Db,
            "INSERT INTO suppl_vaerdi (reference_nummer, niveau, kreds_nummer, system_nummer, produktionsgren, "
            "sted, dato_start, dato_slut, tal, boolsk, dato, ajour_dato, ajour_ini) "
            "VALUES (?1, 2, -1, 5001, 0, 0, ?2, 0, ?3, ?4, 0, ?2, 'DEMO')")
            .Bind(1, f.Reference)
            .Bind(2, (aar - 5) * 10000 + 101)
            .Bind(3, f.Tal)
            .Bind(4, int(f.Boolsk))
            .Run();
    }
    SeedLandDemo(Db);
}

} // namespace Supplerendeoplysninger

// A const object at namespace scope is private to its source file in C++. This extern declaration
// gives it external linkage, so other sources can refer to it.
extern const TStandinModule SupplerendeoplysningerModule;
// Filled by position: the name, then the functions that register the handlers, create the tables
// and seed the demo data.
const TStandinModule SupplerendeoplysningerModule
    = {"supplerendeoplysninger", &Supplerendeoplysninger::RegisterHandlers, &Supplerendeoplysninger::CreateSchema,
        &Supplerendeoplysninger::SeedDemo};
