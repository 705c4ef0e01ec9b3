// The states of a task's statement pictures: each picture's state per area in the period's tasks (its
// task's lock, the affected mark of its calculation, the last state a user set, its calculation), its
// control outcomes and notes; the states users set on a picture with initials, date and time; and the
// totals of the control outcomes at completion and at task choice for the areas a user counts. All reads.

#include <QMap>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kontoplan/Kontoplan.h"
#include "modules/kontrol/Kontrol.h"
#include "modules/opgoerelse/Opgoerelse.h"
#include "modules/opgoerelsebilleder/OpgoerelseBilleder.h"

namespace OpgoerelseBilleder {
namespace {

using TOpgFacade = opgoerelse::TOpgoerelseFacadeSkeleton;

// The code and text of the fault that ListBilledTilstande throws when the property's chart of
// accounts has no picture with the requested code.
constexpr int kTilstandBilledeUkendt = 1702120;
constexpr const char *kTilstandBilledeUkendtTekst = "Billedet findes ikke i ejendommens kontoplan.";
constexpr int kTilstandIntetOpgavevalg = 1501121;

// The key includes both the state and the area, so a picture keeps one row per state it has been
// given in an area: setting Tjekket leaves the earlier Beregnet row in place. Dates are stored as
// integers of the form yyyymmdd and klok as hhmmss.
constexpr const char *kTilstandSchema[] = {
    // A state a user set on a picture for one area ("Moms", "Skat", "Drift", "Likv") of a task period.
    R"(CREATE TABLE IF NOT EXISTS opgoerelsesbillede_tilstand (
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        billed_kode TEXT NOT NULL,
        dato_fra INTEGER NOT NULL,
        dato_til INTEGER NOT NULL,
        tilstand TEXT NOT NULL,
        omraade TEXT NOT NULL,
        initialer TEXT NOT NULL,
        dato INTEGER NOT NULL,
        klok INTEGER NOT NULL,
        PRIMARY KEY (system_nummer, billed_kode, dato_fra, dato_til, tilstand, omraade)))",
};

// The states in the order a picture goes through them; others after them by name.
constexpr const char *kTilstandOrden
    = "CASE tilstand WHEN 'Beregnet' THEN 1 WHEN 'Tjekket' THEN 2 WHEN 'Godkendt' THEN 3 WHEN 'Låst' THEN 4 "
      "ELSE 5 END, tilstand";

// An area with its picture letter and the members of the records that carry it.
struct TTilstandOmraade
{
    // The two spellings of an area are not interchangeable: Navn is matched against the omraade
    // column of the task and state tables, Bogstav is searched for in the omraader text of a
    // picture.
    const char *Navn;
    QChar Bogstav;
};

constexpr int kAntalOmraader = 4;
// The order is part of the contract. ListBilledStatusser and ListKontroludfaldSammentael address
// the areas by index (0 Moms, 1 Skat, 2 Drift, 3 Likv), so a reordering here would hand one area's
// figures to another without any compile error.
const TTilstandOmraade kTilstandOmraader[kAntalOmraader]
    = {{"Moms", u'M'}, {"Skat", u'S'}, {"Drift", u'D'}, {"Likv", u'L'}};

// The period's task of an area: whether there is one, and its statement and completion states.
struct TPeriodensOpgave
{
    // Separates an area without a task from one whose task has empty state texts; the other two
    // members mean something only when this is true.
    bool Findes = false;
    QString Opgoerelse;
    QString Faerdiggoerelse;
};

TPeriodensOpgave PeriodensOpgave(sqlite3 *Db, int SystemNummer, int Fra, int Til, const char *Omraade)
{
    // The period must match on both dates. A task that merely overlaps Fra to Til is not found,
    // and the area then counts as having no task.
    TSqlStatement q(Db,
        "SELECT tilstand_opgoerelse, tilstand_faerdiggoerelse FROM opgoerelsesopgave "
        "WHERE system_nummer = ?1 AND dato_fra = ?2 AND dato_til = ?3 AND omraade = ?4");
    q.Bind(1, SystemNummer).Bind(2, Fra).Bind(3, Til).Bind(4, QString::fromLatin1(Omraade));
    TPeriodensOpgave o;
    if (q.Step()) {
        o.Findes = true;
        o.Opgoerelse = q.Text(0);
        o.Faerdiggoerelse = q.Text(1);
    }
    return o;
}

// Control outcomes are kept for the task choice's statement period only.
bool ErOpgavensPeriode(sqlite3 *Db, int SystemNummer, int Fra, int Til)
{
    // A property without a stored task choice gives a null state here, which makes the answer
    // false instead of a dereference of null.
    const opgoerelse::OpgavevalgState opgave = Opgoerelse::StoredOpgave(Db, SystemNummer);
    return opgave && opgave->opgoerelseFradato() == Fra && opgave->opgoerelseTildato() == Til;
}

// Each counted outcome falls in exactly one of these three, so they can be added up without
// counting an outcome twice.
struct TKontrolTal
{
    int Fejl = 0;
    int Advarsler = 0;
    int Accepterede = 0;
};

// The outcomes with a finding or an acceptance of the property whose picture passes Medtag: a finding the
// user may not accept is an error, one he may a warning.
template<class TMedtag>
TKontrolTal KontrolTal(sqlite3 *Db, int SystemNummer, TMedtag Medtag)
{
    // The status lives inside the JSON data. The cast makes it text whether it was stored as a
    // string or a number, so it can be compared with the status characters below. The query has no
    // period condition, which is why the two list functions call ErOpgavensPeriode before they
    // count.
    TSqlStatement q(Db,
        "SELECT billed_kode, kontrol_nr, CAST(json_extract(data, '$.kontrolstatus') AS TEXT) FROM kontrol_udfald "
        "WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    TKontrolTal tal;
    while (q.Step()) {
        // Medtag sees the raw picture code, which is empty for an outcome that belongs to no
        // picture. Testing it first also spares the control lookup below for outcomes that are
        // left out.
        if (!Medtag(q.Text(0)))
            continue;
        const QString status = q.Text(2);
        if (status == QString(QChar(Kontrol::kAccepteret)))
            ++tal.Accepterede;
        else if (status == QString(QChar(Kontrol::kUdslag))) {
            // Whether a finding may be accepted is a property of the control, not of the outcome,
            // so it is looked up per finding. A control without information counts as a warning,
            // since an error needs a record that says the user may not accept it.
            const kontrol::KontrolOplysningState info = Kontrol::Oplysning(Db, int(q.Int(1)), -1);
            if (info && !info->brugerAccepterbar())
                ++tal.Fejl;
            else
                ++tal.Advarsler;
        }
    }
    return tal;
}

// The note counts of a period as the client adds them up: [0] the tax notes (counted for VAT and tax),
// [1] the operating ones (operating and liquidity), [2] the common ones (every area).
struct TNotatTal
{
    // Both lists must start with three elements, because NotatTal adds to them by index.
    QList<int> Aabne{0, 0, 0};
    QList<int> Accepterede{0, 0, 0};
};

// The valid notes of the period with the flag Flag set whose account passes KontoBetingelse (on the note
// row n, with the picture code as ?4 when one is given).
TNotatTal NotatTal(sqlite3 *Db, int SystemNummer, int Fra, int Til, const char *Flag, const char *KontoBetingelse,
    const QString &BilledKode = QString())
{
    // Flag and KontoBetingelse become part of the SQL text, as a column name or a condition cannot
    // be bound, so they must be constants from the code. The dates test for overlap, with 0 as an
    // open end: for 20240101 to 20241231, a note from 20230601 with end 0 counts, while one that
    // ended 20231231 does not.
    TSqlStatement q(Db,
        std::string("SELECT n.regnskabstype, n.accept_dato <> 0, COUNT(*) FROM notat n WHERE n.system_nummer = ?1 "
                    "AND n.")
            + Flag
            + " = 1 AND n.gyldighed <> 0 AND n.periode_fra <= ?3 AND (n.periode_til = 0 OR n.periode_til >= ?2) AND ("
            + KontoBetingelse + ") GROUP BY 1, 2");
    q.Bind(1, SystemNummer).Bind(2, Fra).Bind(3, Til);
    // Bound only when a code is given, because a condition such as "1 = 1" has no ?4 and SQLite
    // rejects a bind to a parameter the statement lacks. A condition that uses ?4 therefore needs
    // a code that is not empty.
    if (!BilledKode.isEmpty())
        q.Bind(4, BilledKode);
    TNotatTal tal;
    while (q.Step()) {
        // Common notes (0) count for every area, tax (1) and operating (2) notes for their own.
        const qint64 type = q.Int(0);
        // Types other than 1 and 2 share place 2, so several groups of the query can land in the
        // same place. That is why the counts are added and not assigned.
        const int plads = type == 1 ? 0 : type == 2 ? 1 : 2;
        (q.Int(1) != 0 ? tal.Accepterede : tal.Aabne)[plads] += int(q.Int(2));
    }
    return tal;
}

// EXISTS keeps a note at one count even if its account lies in several primary intervals of the
// picture; a join would count it once per interval. The account is compared in its six-digit form:
// basic account 6010 with specification 5 becomes 601005.
constexpr const char *kNotatPaaBilledet
    = "EXISTS (SELECT 1 FROM "
      "opgoerelsesbillede_interval i JOIN ejendom j ON j.kontoplan_nr = i.kontoplan_nr WHERE j.system_nummer = "
      "n.system_nummer AND i.billed_kode = ?4 AND i.primaer = 1 AND n.grundkonto * 100 + n.specifikation "
      "BETWEEN i.konto_fra AND i.konto_til)";

// The state of a picture in an area of the period's task.
QString BilledetsTilstand(
    sqlite3 *Db, int SystemNummer, int Fra, int Til, const QString &Kode, const char *Omraade, bool Laast)
{
    // The order of the tests is the rule of precedence: lock, affected mark, last state set by a
    // user, bare calculation, and finally an empty text. Moving one of them changes what the user
    // sees.
    if (Laast)
        return QStringLiteral("Låst");
    // A calculation is stored per picture and period, without an area, so one affected mark shows
    // in all areas of the picture whose tasks are not locked, and there it hides the states users
    // have set.
    TSqlStatement beregning(Db,
        "SELECT beroert FROM opgoerelsesbillede_beregning WHERE system_nummer = ?1 AND billed_kode = ?2 "
        "AND dato_fra = ?3 AND dato_til = ?4");
    beregning.Bind(1, SystemNummer).Bind(2, Kode).Bind(3, Fra).Bind(4, Til);
    const bool beregnet = beregning.Step();
    if (beregnet && beregning.Int(0) != 0)
        return QStringLiteral("Berørt");
    // The latest state wins, not the furthest one: a Beregnet set on 10 February replaces a
    // Tjekket from 3 February. The time decides between states set on the same day.
    TSqlStatement sat(Db,
        "SELECT tilstand FROM opgoerelsesbillede_tilstand WHERE system_nummer = ?1 AND billed_kode = ?2 "
        "AND dato_fra = ?3 AND dato_til = ?4 AND omraade = ?5 ORDER BY dato DESC, klok DESC LIMIT 1");
    sat.Bind(1, SystemNummer).Bind(2, Kode).Bind(3, Fra).Bind(4, Til).Bind(5, QString::fromLatin1(Omraade));
    if (sat.Step())
        return sat.Text(0);
    return beregnet ? QStringLiteral("Beregnet") : QString();
}

void ListBilledStatusser(sqlite3 *Db, TOpgFacade::TListBilledStatusser &A)
{
    Opgoerelse::CheckEjendom(Db, A.systemNummer);
    Opgoerelse::CheckPeriode(Db, A.fraDato, A.tilDato);
    // A task choice must exist, but its period may differ from the one asked for. In that case the
    // pictures are still listed, only without control counts.
    if (!Opgoerelse::StoredOpgave(Db, A.systemNummer))
        throw Hovedmodul::Refusal(Db, kTilstandIntetOpgavevalg);

    // The tasks are read once up front and reused for the header and for each picture. The letters
    // of the areas that have a task are gathered alongside, for example "MS" when only Moms and
    // Skat have one.
    TPeriodensOpgave opgaver[kAntalOmraader];
    QString omraader;
    for (int i = 0; i < kAntalOmraader; ++i) {
        opgaver[i] = PeriodensOpgave(Db, A.systemNummer, A.fraDato, A.tilDato, kTilstandOmraader[i].Navn);
        if (opgaver[i].Findes)
            omraader += kTilstandOmraader[i].Bogstav;
    }
    // This reads the completion state, while the status number below reads the statement state;
    // the two can differ for the same task. Any completion state other than L or T shows as open,
    // and an area without a task gives an empty text.
    const auto faerdigTilstand = [](const TPeriodensOpgave &O) {
        if (!O.Findes)
            return QString();
        return O.Faerdiggoerelse == QLatin1String("L") ? QStringLiteral("Låst")
            : O.Faerdiggoerelse == QLatin1String("T")  ? QStringLiteral("Tjekket")
                                                       : QString::fromUtf8("Åben");
    };
    // An open task is chosen for counting at start; a locked one is in the task, not chosen.
    const auto status = [](const TPeriodensOpgave &O) {
        return !O.Findes ? 0 : O.Opgoerelse == QLatin1String("L") ? 1 : 2;
    };
    auto s = std::make_shared<opgoerelse::TStatusBilledeState>();
    s->setId(QStringLiteral("%1:%2:%3").arg(A.systemNummer).arg(A.fraDato).arg(A.tilDato));
    s->setFraDato(A.fraDato);
    s->setTilDato(A.tilDato);
    s->setMomsStatus(status(opgaver[0]));
    s->setSkatStatus(status(opgaver[1]));
    s->setDriftStatus(status(opgaver[2]));
    s->setLikviditetStatus(status(opgaver[3]));
    s->setFaerdigTilstandMoms(faerdigTilstand(opgaver[0]));
    s->setFaerdigTilstandSkat(faerdigTilstand(opgaver[1]));
    s->setFaerdigTilstanddrift(faerdigTilstand(opgaver[2]));
    s->setFaerdigTilstandLikv(faerdigTilstand(opgaver[3]));
    // The header counts the notes flagged for completion on all accounts, hence the condition that
    // is always true. The pictures further down count the notes flagged for the statement on their
    // own accounts.
    const TNotatTal faerdig = NotatTal(Db, A.systemNummer, A.fraDato, A.tilDato, "faerdiggoerelse", "1 = 1");
    s->setFaerdigAabneNotater(faerdig.Aabne);
    s->setFaerdigAccepteredeNotater(faerdig.Accepterede);
    A.status = s;

    // The answer is the same for all pictures, so it is found once before the loop. When it is
    // false, the control setters are not called and the fields keep their initial values.
    const bool medKontroller = ErOpgavensPeriode(Db, A.systemNummer, A.fraDato, A.tilDato);
    TSqlStatement q(
        Db, "SELECT billed_kode, navn, omraader FROM opgoerelsesbillede WHERE kontoplan_nr = ?1 ORDER BY raekkefoelge");
    q.Bind(1, Kontoplan::EjendommensKontoplan(Db, A.systemNummer));
    A.tilstande.clear();
    while (q.Step()) {
        const QString kode = q.Text(0);
        const QString billedOmraader = q.Text(2);
        bool iOpgaven = false;
        // One shared letter is enough: with tasks for "MS", a picture for "SD" is listed because
        // of S, and one for "DL" is skipped.
        for (const QChar o : omraader)
            iOpgaven = iOpgaven || billedOmraader.contains(o);
        if (!iOpgaven)
            continue;
        auto t = std::make_shared<opgoerelse::TStatusBilledeTilstandState>();
        t->setId(QStringLiteral("%1:%2:%3:%4").arg(A.systemNummer).arg(kode).arg(A.fraDato).arg(A.tilDato));
        t->setBilledNavn(q.Text(1));
        t->setBilledUnderType(kode);
        QString tilstande[kAntalOmraader];
        for (int i = 0; i < kAntalOmraader; ++i) {
            // An area where the task or the picture's letter is missing keeps an empty state, so a
            // listed picture can have a state in some areas and none in others.
            if (opgaver[i].Findes && billedOmraader.contains(kTilstandOmraader[i].Bogstav))
                tilstande[i] = BilledetsTilstand(Db, A.systemNummer, A.fraDato, A.tilDato, kode,
                    kTilstandOmraader[i].Navn, opgaver[i].Opgoerelse == QLatin1String("L"));
        }
        t->setTilstandMoms(tilstande[0]);
        t->setTilstandSkat(tilstande[1]);
        t->setTilstandDrift(tilstande[2]);
        t->setTilstandLikv(tilstande[3]);
        if (medKontroller) {
            const TKontrolTal k
                = KontrolTal(Db, A.systemNummer, [&kode](const QString &Billede) { return Billede == kode; });
            t->setFejlKontroller(k.Fejl);
            t->setAabneKontroller(k.Advarsler);
            t->setAccepteredeKontroller(k.Accepterede);
        }
        const TNotatTal n = NotatTal(Db, A.systemNummer, A.fraDato, A.tilDato, "opgoerelse", kNotatPaaBilledet, kode);
        t->setAabneNotater(n.Aabne);
        t->setAccepteredeNotater(n.Accepterede);
        A.tilstande.append(t);
    }
}

opgoerelse::BilledTilstandStateArray ListBilledTilstande(sqlite3 *Db, const TOpgFacade::TListBilledTilstande &A)
{
    Opgoerelse::CheckEjendom(Db, A.systemNummer);
    Opgoerelse::CheckPeriode(Db, A.fraDato, A.tilDato);
    TSqlStatement findes(Db, "SELECT 1 FROM opgoerelsesbillede WHERE kontoplan_nr = ?1 AND billed_kode = ?2");
    findes.Bind(1, Kontoplan::EjendommensKontoplan(Db, A.systemNummer)).Bind(2, A.billedKode);
    // An unknown picture is a fault, whereas a known picture on which no state was set gives an
    // empty list.
    if (!findes.Step())
        throw EStandinFault::InvalidState(QString::fromUtf8(kTilstandBilledeUkendtTekst), kTilstandBilledeUkendt);
    TSqlStatement q(Db,
        std::string("SELECT tilstand, omraade, initialer, dato, klok FROM opgoerelsesbillede_tilstand "
                    "WHERE system_nummer = ?1 AND billed_kode = ?2 AND dato_fra = ?3 AND dato_til = ?4 ORDER BY ")
            + kTilstandOrden);
    q.Bind(1, A.systemNummer).Bind(2, A.billedKode).Bind(3, A.fraDato).Bind(4, A.tilDato);
    opgoerelse::BilledTilstandStateArray result;
    while (q.Step()) {
        const QString navn = q.Text(0);
        // Rows of the same state become one record with a set of fields per area. This relies on
        // the sorting, which keeps equal names next to each other, also among the names that share
        // rank 5. Østergård's bank picture has three Beregnet rows and one Tjekket row, which give
        // two records.
        if (result.isEmpty() || result.last()->tilstandNavn() != navn) {
            auto t = std::make_shared<opgoerelse::TBilledTilstandState>();
            t->setId(QStringLiteral("%1:%2:%3:%4:%5")
                         .arg(A.systemNummer)
                         .arg(A.billedKode)
                         .arg(A.fraDato)
                         .arg(A.tilDato)
                         .arg(navn));
            t->setTilstandNavn(navn);
            result.append(t);
        }
        opgoerelse::TBilledTilstandState &t = *result.last();
        const QString omraade = q.Text(1);
        const QString ini = q.Text(2);
        const int dato = int(q.Int(3));
        const int klok = int(q.Int(4));
        // Each row fills the initials, date and time of its own area alone; areas without a row
        // keep the initial values of the record.
        if (omraade == QLatin1String("Moms")) {
            t.setMomsIni(ini);
            t.setMomsDato(dato);
            t.setMomsKlok(klok);
        } else if (omraade == QLatin1String("Skat")) {
            t.setSkatIni(ini);
            t.setSkatDato(dato);
            t.setSkatKlok(klok);
        } else if (omraade == QLatin1String("Drift")) {
            t.setDriftIni(ini);
            t.setDriftDato(dato);
            t.setDriftKlok(klok);
        } else if (omraade == QLatin1String("Likv")) {
            t.setLikvIni(ini);
            t.setLikvDato(dato);
            t.setLikvKlok(klok);
        }
    }
    return result;
}

opgoerelse::StatusBilledeSammentaelState ListKontroludfaldSammentael(
    sqlite3 *Db, const TOpgFacade::TListKontroludfaldSammentael &A)
{
    Opgoerelse::CheckEjendom(Db, A.systemNummer);
    Opgoerelse::CheckPeriode(Db, A.fraDato, A.tilDato);
    QString valgte;
    // Must list the areas in the same order as kTilstandOmraader, since the loop pairs them by
    // index.
    const bool valgt[kAntalOmraader] = {A.moms, A.skat, A.drift, A.likv};
    for (int i = 0; i < kAntalOmraader; ++i) {
        if (valgt[i])
            valgte += kTilstandOmraader[i].Bogstav;
    }
    auto s = std::make_shared<opgoerelse::TStatusBilledeSammentaelState>();
    s->setId(QStringLiteral("%1:%2:%3:%4").arg(A.systemNummer).arg(A.fraDato).arg(A.tilDato).arg(valgte));
    // With no area chosen, or for a period other than that of the task choice, the answer carries
    // its id and no counts, not even those of the task choice.
    if (valgte.isEmpty() || !ErOpgavensPeriode(Db, A.systemNummer, A.fraDato, A.tilDato))
        return s;
    // The areas of each picture of the property's chart.
    QMap<QString, QString> billedOmraader;
    // Read into a map once, so that the filter below can be asked for each outcome without a new
    // query.
    TSqlStatement q(Db, "SELECT billed_kode, omraader FROM opgoerelsesbillede WHERE kontoplan_nr = ?1");
    q.Bind(1, Kontoplan::EjendommensKontoplan(Db, A.systemNummer));
    while (q.Step())
        billedOmraader.insert(q.Text(0), q.Text(1));
    const auto forValgte = [&](const QString &Billede) {
        // A code that the property's chart lacks gives an empty text and so matches no area.
        const QString omraader = billedOmraader.value(Billede);
        for (const QChar o : valgte) {
            if (omraader.contains(o))
                return true;
        }
        return false;
    };
    // Completion takes the outcomes on pictures of the chosen areas; the task choice takes those
    // without a picture, whichever areas are chosen. An outcome on a picture outside the chosen
    // areas is in neither total.
    const TKontrolTal faerdig = KontrolTal(
        Db, A.systemNummer, [&](const QString &Billede) { return !Billede.isEmpty() && forValgte(Billede); });
    const TKontrolTal opgavevalg
        = KontrolTal(Db, A.systemNummer, [](const QString &Billede) { return Billede.isEmpty(); });
    s->setFaerdiggoerelseFejl(faerdig.Fejl);
    s->setFaerdiggoerelseAdvarsler(faerdig.Advarsler);
    s->setFaerdiggoerelseAccepterede(faerdig.Accepterede);
    s->setOpgavevalgFejl(opgavevalg.Fejl);
    s->setOpgavevalgAdvarsler(opgavevalg.Advarsler);
    s->setOpgavevalgAccepterede(opgavevalg.Accepterede);
    return s;
}

void GemDemoTilstand(sqlite3 *Db, int SystemNummer, int Aar, const char *Kode, const char *Tilstand,
    const char *Omraade, int MaanedDag, int Klok)
{
    // The period is the whole calendar year: for 2024 the dates become 20240101 and 20241231, and
    // a MaanedDag of 203 becomes 20240203. Replacing on the primary key means that a repeated call
    // for the same state and area leaves one row.
    TSqlStatement(Db,
        "INSERT OR REPLACE INTO opgoerelsesbillede_tilstand (system_nummer, billed_kode, dato_fra, dato_til, "
        "tilstand, omraade, initialer, dato, klok) VALUES (?1, ?2, ?3, ?4, ?5, ?6, 'DEMO', ?7, ?8)")
        .Bind(1, SystemNummer)
        .Bind(2, QString::fromLatin1(Kode))
        .Bind(3, Aar * 10000 + 101)
        .Bind(4, Aar * 10000 + 1231)
        .Bind(5, QString::fromUtf8(Tilstand))
        .Bind(6, QString::fromLatin1(Omraade))
        .Bind(7, Aar * 10000 + MaanedDag)
        .Bind(8, Klok)
        .Run();
}

} // namespace

void CreateTilstandSchema(sqlite3 *Db)
{
    // The table is created only if it does not exist, so running this on a database that already
    // has it keeps the stored states.
    for (const char *sql : kTilstandSchema)
        TStandinDatabase::Exec(Db, sql);
}

void SeedTilstandDemo(sqlite3 *Db, int Aar)
{
    // Østergård's bank picture is calculated for every area and checked for tax, its grain picture
    // calculated for tax and operating, its milk picture checked for operating.
    for (const char *omraade : {"Moms", "Skat", "Drift"})
        GemDemoTilstand(Db, 5001, Aar, "FI", "Beregnet", omraade, 120, 101500);
    // Dated after the calculation, since BilledetsTilstand picks the latest row: tax has Tjekket
    // as its last set state, while Moms and Drift stay at Beregnet.
    GemDemoTilstand(Db, 5001, Aar, "FI", "Tjekket", "Skat", 203, 143000);
    for (const char *omraade : {"Skat", "Drift"})
        GemDemoTilstand(Db, 5001, Aar, "KK", "Beregnet", omraade, 210, 90500);
    GemDemoTilstand(Db, 5001, Aar, "VM", "Beregnet", "Drift", 211, 114000);
    // An integer time has no leading zero, so 82000 is 08:20:00.
    GemDemoTilstand(Db, 5001, Aar, "VM", "Tjekket", "Drift", 212, 82000);
}

void TaelBilledetsKontroller(
    sqlite3 *Db, int SystemNummer, const QString &Kode, opgoerelse::TStatusoplysningerState &Status)
{
    // Uses the same counting as the picture list, so both give the same figures for a picture. No
    // period is checked here, and only the three control counts of Status are touched.
    const TKontrolTal k = KontrolTal(Db, SystemNummer, [&Kode](const QString &Billede) { return Billede == Kode; });
    Status.setFejlKontroller(k.Fejl);
    Status.setAabneKontroller(k.Advarsler);
    Status.setAccepteredeKontroller(k.Accepterede);
}

void RegisterTilstande(TDispatcher &D)
{
    auto &facade = D.Serve<TOpgFacade>();
    // This handler has no Result to assign: ListBilledStatusser writes the header and the pictures
    // straight into the call's arguments, whereas the two handlers below return theirs.
    facade.listBilledStatusser(TAccess::Read, [](TCall &C, TOpgFacade::TListBilledStatusser &A) {
        C.Server.Db.With([&A](sqlite3 *Db) { ListBilledStatusser(Db, A); });
    });
    facade.listBilledTilstande(TAccess::Read, [](TCall &C, TOpgFacade::TListBilledTilstande &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return ListBilledTilstande(Db, A); });
    });
    facade.listKontroludfaldSammentael(TAccess::Read, [](TCall &C, TOpgFacade::TListKontroludfaldSammentael &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return ListKontroludfaldSammentael(Db, A); });
    });
}

} // namespace OpgoerelseBilleder
