// The ordering facade's order numbers, kept at land level with their names and closing codes: "N" open
// for ordering, "J" closed, "W" kept but not offered yet; the editions closed for ordering are "Nej" or
// their letters. Each edition A to J has a name at land level, which a district may name in its own
// way. Farmers order the printouts of the farmers' list (by user type), and a district keeps collective
// orders of up to fifteen order numbers with an edition each.

#include <QDate>
#include <QRegularExpression>
#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRows.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_s.h"
#include "modules/bestillingsmodul/Bestillingsmodul.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Bestillingsmodul {

namespace {

// Codes for Refusal and Afvisning. kNummerFast is shared by order numbers and collective orders:
// in both a stored number may not be changed.
constexpr int kNummerUgyldigt = 1905210;
constexpr int kNummerFindes = 1905220;
constexpr int kNummerFast = 1905230;
constexpr int kNavnMangler = 1905240;
constexpr int kLukketKodeUgyldig = 1905250;
constexpr int kLukkedeUdgaverUgyldige = 1905260;
constexpr int kSamleNrUgyldigt = 1905270;
constexpr int kSamleNrFindes = 1905280;
constexpr int kSamleUkendt = 1905290;
constexpr int kSamleBestillingUkendt = 1905300;

// The land's names use -1, not NULL, because SQLite treats NULLs in a key as different and would
// let duplicates in. As -1 also sorts below every district number, ORDER BY kreds_nummer DESC puts
// a district's name first. The lines of a collective order go with it by ON DELETE CASCADE, which
// SQLite carries out only when foreign keys are switched on for the connection.
constexpr const char *kNumreSchema[] = {
    // visning: the views of the property level that list the order as open (0 active, 1 relevant, 2 all),
    // null when it is not offered there; a district order comes with a period of its own.
    R"(CREATE TABLE IF NOT EXISTS bestilling (
        nr INTEGER PRIMARY KEY,
        navn TEXT NOT NULL,
        navn1 TEXT NOT NULL DEFAULT '',
        navn2 TEXT NOT NULL DEFAULT '',
        mellemlangt_navn TEXT NOT NULL DEFAULT '',
        kort_navn TEXT NOT NULL DEFAULT '',
        lukket_kode TEXT NOT NULL DEFAULT 'N',
        lukkede_udgaver TEXT NOT NULL DEFAULT 'Nej',
        visning INTEGER,
        kreds_ordre INTEGER NOT NULL DEFAULT 0,
        kreds_fra INTEGER NOT NULL DEFAULT 0,
        kreds_til INTEGER NOT NULL DEFAULT 0,
        kan_overfoere INTEGER NOT NULL DEFAULT 0,
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        ajour_init TEXT NOT NULL DEFAULT ''))",
    // kreds_nummer -1: the land's name of the edition.
    R"(CREATE TABLE IF NOT EXISTS bestilling_udgave (
        nr INTEGER NOT NULL REFERENCES bestilling,
        kreds_nummer INTEGER NOT NULL,
        udgave TEXT NOT NULL,
        navn TEXT NOT NULL,
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        ajour_init TEXT NOT NULL DEFAULT '',
        PRIMARY KEY (nr, kreds_nummer, udgave)))",
    R"(CREATE TABLE IF NOT EXISTS landmand_udskrift (
        id INTEGER PRIMARY KEY,
        bestilling INTEGER NOT NULL REFERENCES bestilling,
        udgave TEXT NOT NULL,
        brugertype_fra INTEGER NOT NULL,
        brugertype_til INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS samlebestilling (
        id INTEGER PRIMARY KEY,
        kreds_nummer INTEGER NOT NULL,
        nr INTEGER NOT NULL,
        navn TEXT NOT NULL DEFAULT '',
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        ajour_init TEXT NOT NULL DEFAULT '',
        UNIQUE (kreds_nummer, nr)))",
    R"(CREATE TABLE IF NOT EXISTS samlebestilling_linie (
        samlebestilling INTEGER NOT NULL REFERENCES samlebestilling ON DELETE CASCADE,
        plads INTEGER NOT NULL,
        bestilling INTEGER NOT NULL,
        udgave TEXT NOT NULL,
        PRIMARY KEY (samlebestilling, plads)))",
};

// Must agree with the case lists in LaesPlads and SkrivPlads, which name each place from 1 to 15;
// a higher value alone would only add places that read as empty.
constexpr int kSamlePladser = 15;

// A negative Nr lists every order number; any other gives one element or none, which GemNummer
// uses as its test of existence.
bestillingsmodul::BestillingsnummerStateArray ListNumre(sqlite3 *Db, int Nr = -1)
{
    TSqlStatement q(Db,
        "SELECT nr AS bestillingsNummer, navn, navn1, navn2, mellemlangt_navn AS mellemlangtNavn, "
        "kort_navn AS kortNavn, lukket_kode AS lukketBestillingKode, lukkede_udgaver AS lukketUdgaveTekst, "
        "ajour_dato AS ajourDato, ajour_init AS ajourInit FROM bestilling WHERE ?1 < 0 OR nr = ?1 ORDER BY nr");
    q.Bind(1, Nr);
    bestillingsmodul::BestillingsnummerStateArray numre;
    while (q.Step()) {
        auto n = RowValue<bestillingsmodul::TBestillingsnummerState>(q);
        // The id is built from the number itself, as in "bn600". A changed number would thus be
        // another id, which is why GemNummer demands that the two agree.
        n->setId(QStringLiteral("bn%1").arg(n->bestillingsNummer()));
        n->setNiveau(u'L');
        numre.append(n);
    }
    return numre;
}

// Expects text that is already trimmed and normalised: "Nej" passes but "nej" and "NEJ" do not.
// Otherwise one to three letters from A to J are needed, so "HIJ" passes while "ABCD", "K" and an
// empty text fail. Order and repeats are not looked at. The expression is static, so it is
// compiled once.
bool GyldigeLukkedeUdgaver(const QString &Tekst)
{
    static const QRegularExpression bogstaver(QStringLiteral("^[A-J]{1,3}$"));
    return Tekst == QLatin1String("Nej") || bogstaver.match(Tekst).hasMatch();
}

bestillingsmodul::BestillingsnummerState GemNummer(
    sqlite3 *Db, const TCall &C, const bestillingsmodul::TBestillingsnummerState &N)
{
    const int nr = N.bestillingsNummer();
    // A new number must lie in 1 to 999 and be unused. Without the second test the upsert below
    // would overwrite the order number already stored.
    if (Hovedmodul::ErNytId(N.id())) {
        if (nr < 1 || nr > 999)
            throw Afvisning(Db, kNummerUgyldigt, N.id(), QStringLiteral("bestillingsNummer"));
        if (!ListNumre(Db, nr).isEmpty())
            throw Afvisning(Db, kNummerFindes, N.id(), QStringLiteral("bestillingsNummer"), {QString::number(nr)});
    } else if (N.id() != QStringLiteral("bn%1").arg(nr) || ListNumre(Db, nr).isEmpty()) {
        // Reached when id and number disagree, as "bn600" sent with 601, or when the row no longer
        // exists. Letting either through would make the upsert insert a row instead of updating
        // one.
        throw Afvisning(Db, kNummerFast, N.id(), QStringLiteral("bestillingsNummer"));
    }
    if (N.navn().trimmed().isEmpty())
        throw Afvisning(Db, kNavnMangler, N.id(), QStringLiteral("navn"));
    // Lower case is accepted and stored as a capital; a null character matches none of the three
    // codes and is refused.
    const QChar kode = N.lukketBestillingKode().toUpper();
    if (kode != u'N' && kode != u'J' && kode != u'W')
        throw Afvisning(Db, kLukketKodeUgyldig, N.id(), QStringLiteral("lukketBestillingKode"));
    const QString lukkede = N.lukketUdgaveTekst().trimmed();
    // "nej" in any case must become "Nej" before the rest is upper-cased, as "NEJ" would fail the
    // letter pattern. Otherwise " hij " ends up as "HIJ".
    const QString udgaver
        = lukkede.compare(QLatin1String("nej"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Nej") : lukkede.toUpper();
    if (!GyldigeLukkedeUdgaver(udgaver))
        throw Afvisning(Db, kLukkedeUdgaverUgyldige, N.id(), QStringLiteral("lukketUdgaveTekst"));
    // One statement serves both new and stored numbers. The conflict branch changes only the
    // columns listed, so visning, the district period and kan_overfoere keep their values; INSERT
    // OR REPLACE would put them back to their defaults.
    TSqlStatement(Db,
        "INSERT INTO bestilling (nr, navn, navn1, navn2, mellemlangt_navn, kort_navn, lukket_kode, lukkede_udgaver, "
        "ajour_dato, ajour_init) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10) ON CONFLICT (nr) DO UPDATE SET "
        "navn = ?2, navn1 = ?3, navn2 = ?4, mellemlangt_navn = ?5, kort_navn = ?6, lukket_kode = ?7, "
        "lukkede_udgaver = ?8, ajour_dato = ?9, ajour_init = ?10")
        .Bind(1, nr)
        .Bind(2, N.navn().trimmed())
        .Bind(3, N.navn1())
        .Bind(4, N.navn2())
        .Bind(5, N.mellemlangtNavn())
        .Bind(6, N.kortNavn())
        .Bind(7, QString(kode))
        .Bind(8, udgaver)
        .Bind(9, Hovedmodul::Today())
        .Bind(10, Hovedmodul::Initialer(C))
        .Run();
    // The answer is read back from the table, so the caller sees the trimmed and normalised values
    // and not its own input.
    return ListNumre(Db, nr).value(0);
}

// Everything kept of an order number at every level: its edition names, sections and notes, text and sum
// lines, the farmers' list, the places in collective orders and the printouts ready for ordering.
void SletNummer(sqlite3 *Db, int Nr)
{
    // An unknown number is refused here; otherwise the deletes would match nothing and the call
    // would seem to succeed.
    KraevBestilling(Db, Nr);
    // The order matters, since the first statements find their rows through best_note and
    // best_afsnit: with the sections gone first, the subqueries would be empty and the notes would
    // stay behind. In the same way the values go before their tekstsum_linie rows, and bestilling
    // goes last because other tables refer to it. A collective order keeps its own row and its
    // other places.
    constexpr const char *kSletninger[] = {
        "DELETE FROM best_indgaar WHERE (art = 'N' AND ejer IN (SELECT n.id FROM best_note n JOIN best_afsnit a "
        "ON a.id = n.afsnit WHERE a.bestilling = ?1)) OR (art = 'A' AND ejer IN (SELECT id FROM best_afsnit "
        "WHERE bestilling = ?1))",
        "DELETE FROM best_note WHERE afsnit IN (SELECT id FROM best_afsnit WHERE bestilling = ?1)",
        "DELETE FROM best_afsnit WHERE bestilling = ?1",
        "DELETE FROM tekstsum_vaerdi WHERE linie IN (SELECT id FROM tekstsum_linie WHERE bestilling = ?1)",
        "DELETE FROM tekstsum_linie WHERE bestilling = ?1",
        "DELETE FROM landmand_udskrift WHERE bestilling = ?1",
        "DELETE FROM samlebestilling_linie WHERE bestilling = ?1",
        "DELETE FROM bestilling_valgt WHERE bestillings_nummer = ?1",
        "DELETE FROM bestilling_udgave WHERE nr = ?1",
        "DELETE FROM bestilling WHERE nr = ?1",
    };
    // Each statement has the order number as its only parameter, so one loop can bind them all.
    for (const char *sql : kSletninger)
        TSqlStatement(Db, sql).Bind(1, Nr).Run();
}

// The ten editions of an order as the level sees their names: the district's, else the land's.
bestillingsmodul::UdgaveLandKredsStateArray ListUdgaveNavne(sqlite3 *Db, int Kreds, int Nr)
{
    bestillingsmodul::UdgaveLandKredsStateArray udgaver;
    // A negative number means none is chosen and gives an empty list; a number that is not kept is
    // refused by KraevBestilling instead.
    if (Nr < 0)
        return udgaver;
    KraevBestilling(Db, Nr);
    // The list gets exactly ten elements in the order A to J, named or not. GemUdgaveNavn and
    // NumreMedUdgaver pick editions by that position.
    for (int i = 0; i < 10; ++i) {
        const QChar udgave(u'A' + i);
        // At most two rows match, the district's and the land's, and only the first is read. For
        // order 600 and district 4 in the demo, A gives the district's 'Kredsens udgave A', while
        // C has no row for the district and falls back to the land's 'Pengeinstitut'.
        TSqlStatement q(Db,
            "SELECT navn AS udgaveNavn, ajour_dato AS ajourDato, ajour_init AS ajourInit, kreds_nummer FROM "
            "bestilling_udgave WHERE nr = ?1 AND udgave = ?2 AND kreds_nummer IN (-1, ?3) ORDER BY kreds_nummer DESC");
        // Without a district both values in the IN list are -1, which leaves just the land's name.
        q.Bind(1, Nr).Bind(2, QString(udgave)).Bind(3, Kreds > 0 ? Kreds : -1);
        // An edition without a name at either level keeps this blank element, so the positions do
        // not shift.
        auto u = std::make_shared<bestillingsmodul::TUdgaveLandKredsState>();
        u->setNiveau(u'L');
        if (q.Step()) {
            u = RowValue<bestillingsmodul::TUdgaveLandKredsState>(q);
            // The level tells where the name was found, not which level was asked: a district that
            // sees the land's name gets L. It is set again because u now points to a new object.
            u->setNiveau(q.Int(3) > 0 ? u'K' : u'L');
        }
        // The id holds number and letter only, as in "ul600A", so the land's name and a district's
        // own name of an edition share it.
        u->setId(QStringLiteral("ul%1%2").arg(Nr).arg(udgave));
        u->setUdgave(udgave);
        udgaver.append(u);
    }
    return udgaver;
}

bestillingsmodul::UdgaveLandKredsState GemUdgaveNavn(
    sqlite3 *Db, const TCall &C, int Nr, int Kreds, const bestillingsmodul::TUdgaveLandKredsState &U)
{
    KraevBestilling(Db, Nr);
    // The capital letter returned here is the one to store, since the lookups bind capitals and
    // SQLite compares this column with regard to case.
    const QChar udgave = GyldigUdgave(Db, U.udgave());
    // The level to write at: the district itself, or -1 for the land when Kreds is 0 or negative.
    const int sted = Kreds > 0 ? Kreds : -1;
    const QString navn = U.udgaveNavn().trimmed();
    // A blank name removes the row of this level only. If district 4 clears its name of edition A
    // of 600, the land's 'Fuld udgave' shows through again.
    if (navn.isEmpty()) {
        TSqlStatement(Db, "DELETE FROM bestilling_udgave WHERE nr = ?1 AND kreds_nummer = ?2 AND udgave = ?3")
            .Bind(1, Nr)
            .Bind(2, sted)
            .Bind(3, QString(udgave))
            .Run();
    } else {
        // The primary key is number, level and letter, so REPLACE swaps the one row concerned. All
        // columns are given, so none falls back to a default.
        TSqlStatement(Db,
            "INSERT OR REPLACE INTO bestilling_udgave (nr, kreds_nummer, udgave, navn, ajour_dato, ajour_init) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
            .Bind(1, Nr)
            .Bind(2, sted)
            .Bind(3, QString(udgave))
            .Bind(4, navn)
            .Bind(5, Hovedmodul::Today())
            .Bind(6, Hovedmodul::Initialer(C))
            .Run();
    }
    // The letter gives the position, for example 'C' - 'A' = 2. Reading through the list means a
    // cleared district name is answered with the land's name.
    return ListUdgaveNavne(Db, Kreds, Nr).value(udgave.unicode() - u'A');
}

// Flattens the ten names of each order number into the members A to J of one row. Every number
// costs an existence check and ten name lookups, so the work grows with the length of the list.
bestillingsmodul::BestillingsnummerMedUdgStateArray NumreMedUdgaver(sqlite3 *Db, int Kreds)
{
    bestillingsmodul::BestillingsnummerMedUdgStateArray numre;
    for (const auto &n : ListNumre(Db)) {
        auto m = std::make_shared<bestillingsmodul::TBestillingsnummerMedUdgState>();
        m->setId(QStringLiteral("bm%1").arg(n->bestillingsNummer()));
        m->setBestillingsNummer(n->bestillingsNummer());
        m->setNavn(n->navn());
        // The fixed positions below rely on ListUdgaveNavne returning ten elements, which it does
        // for any number from 0 up that is kept.
        const auto udgaver = ListUdgaveNavne(Db, Kreds, n->bestillingsNummer());
        m->setUdgavenavnA(udgaver[0]->udgaveNavn());
        m->setUdgavenavnB(udgaver[1]->udgaveNavn());
        m->setUdgavenavnC(udgaver[2]->udgaveNavn());
        m->setUdgavenavnD(udgaver[3]->udgaveNavn());
        m->setUdgavenavnE(udgaver[4]->udgaveNavn());
        m->setUdgavenavnF(udgaver[5]->udgaveNavn());
        m->setUdgavenavnG(udgaver[6]->udgaveNavn());
        m->setUdgavenavnH(udgaver[7]->udgaveNavn());
        m->setUdgavenavnI(udgaver[8]->udgaveNavn());
        m->setUdgavenavnJ(udgaver[9]->udgaveNavn());
        numre.append(m);
    }
    return numre;
}

// The fifteen places of a collective order, read and written through the members of the value.
struct TSamlePlads
{
    // 0 marks an empty place; its edition is then written as a space.
    int Nr;
    QChar Udgave;
};

using TSamleBestilling = bestillingsmodul::TSamlebestillingsnummerState;

// The value has no array, only numbered members, so a switch turns the place number into the right
// pair of getters and lets callers loop over the places.
TSamlePlads LaesPlads(const TSamleBestilling &S, int I)
{
    switch (I) {
// ## joins the place number to the member names, so Q27_SAMLE_LAES(3) returns bestillingsnr3 and
// udgave3.
#define Q27_SAMLE_LAES(N)                                                                                              \
    case N:                                                                                                            \
        return {S.bestillingsnr##N(), S.udgave##N()};
        Q27_SAMLE_LAES(1)
        Q27_SAMLE_LAES(2)
        Q27_SAMLE_LAES(3)
        Q27_SAMLE_LAES(4)
        Q27_SAMLE_LAES(5)
        Q27_SAMLE_LAES(6)
        Q27_SAMLE_LAES(7)
        Q27_SAMLE_LAES(8)
        Q27_SAMLE_LAES(9)
        Q27_SAMLE_LAES(10)
        Q27_SAMLE_LAES(11)
        Q27_SAMLE_LAES(12)
        Q27_SAMLE_LAES(13)
        Q27_SAMLE_LAES(14)
        Q27_SAMLE_LAES(15)
#undef Q27_SAMLE_LAES
    default:
        // A place outside 1 to 15 reads as empty.
        return {0, u' '};
    }
}

// The counterpart of LaesPlads; both members of a place are set together, so a number never keeps
// the edition of an earlier one.
void SkrivPlads(TSamleBestilling &S, int I, const TSamlePlads &P)
{
    switch (I) {
// The break belongs to the macro; without it, writing one place would fall through and fill all
// the later ones too.
#define Q27_SAMLE_SKRIV(N)                                                                                             \
    case N:                                                                                                            \
        S.setBestillingsnr##N(P.Nr);                                                                                   \
        S.setUdgave##N(P.Udgave);                                                                                      \
        break;
        Q27_SAMLE_SKRIV(1)
        Q27_SAMLE_SKRIV(2)
        Q27_SAMLE_SKRIV(3)
        Q27_SAMLE_SKRIV(4)
        Q27_SAMLE_SKRIV(5)
        Q27_SAMLE_SKRIV(6)
        Q27_SAMLE_SKRIV(7)
        Q27_SAMLE_SKRIV(8)
        Q27_SAMLE_SKRIV(9)
        Q27_SAMLE_SKRIV(10)
        Q27_SAMLE_SKRIV(11)
        Q27_SAMLE_SKRIV(12)
        Q27_SAMLE_SKRIV(13)
        Q27_SAMLE_SKRIV(14)
        Q27_SAMLE_SKRIV(15)
#undef Q27_SAMLE_SKRIV
    default:
        // A place number outside 1 to 15 is ignored, so a stored line with such a number would not
        // show.
        break;
    }
}

// With Id 0 the collective orders of the district are listed by number, else the one with that id.
// The district applies in both cases, so the id of another district's order gives an empty list.
bestillingsmodul::SamlebestillingsnummerStateArray ListSamle(sqlite3 *Db, int Kreds, qint64 Id = 0)
{
    TSqlStatement q(Db,
        "SELECT id, nr AS samlebestillingsnr, navn, ajour_dato AS ajourDato, ajour_init AS ajourInit "
        "FROM samlebestilling WHERE kreds_nummer = ?1 AND (?2 = 0 OR id = ?2) ORDER BY nr");
    q.Bind(1, Kreds).Bind(2, Id);
    bestillingsmodul::SamlebestillingsnummerStateArray samle;
    while (q.Step()) {
        auto s = RowValue<TSamleBestilling>(q);
        s->setId(Hovedmodul::IdOfRow(q.Int(0)));
        // The table holds lines for filled places only, so all fifteen are first set to empty and
        // the stored ones written over them.
        for (int i = 1; i <= kSamlePladser; ++i)
            SkrivPlads(*s, i, {0, u' '});
        // Needs no ORDER BY, as each line carries its place number and is written straight to it.
        TSqlStatement p(Db, "SELECT plads, bestilling, udgave FROM samlebestilling_linie WHERE samlebestilling = ?1");
        p.Bind(1, q.Int(0));
        while (p.Step())
            SkrivPlads(*s, int(p.Int(0)), {int(p.Int(1)), p.FirstChar(2)});
        samle.append(s);
    }
    return samle;
}

// Every filled place must name an order number that is kept, with an edition A to J; a place with
// neither is empty, and an edition without its order number is refused rather than dropped.
bestillingsmodul::SamlebestillingsnummerState GemSamle(
    sqlite3 *Db, const TCall &C, int Kreds, const TSamleBestilling &S)
{
    // The range is checked on every save, and the district's numbering is separate from the order
    // numbers: collective order 1 and order number 1 have nothing to do with each other.
    if (S.samlebestillingsnr() < 1 || S.samlebestillingsnr() > 999)
        throw Afvisning(Db, kSamleNrUgyldigt, S.id(), QStringLiteral("samlebestillingsnr"));
    // The filled places are gathered and checked before anything is written, and the rows are
    // inserted once the id of the collective order is known.
    std::vector<std::pair<int, TSamlePlads>> pladser;
    for (int i = 1; i <= kSamlePladser; ++i) {
        const TSamlePlads p = LaesPlads(S, i);
        if (p.Nr == 0) {
            // A null character and a space both count as no edition. The refusal points at the
            // number field, since that is the one left blank.
            if (!p.Udgave.isNull() && !p.Udgave.isSpace())
                throw Afvisning(Db, kUdfyldBestilling, S.id(), QStringLiteral("bestillingsnr%1").arg(i));
            continue;
        }
        TSqlStatement findes(Db, "SELECT 1 FROM bestilling WHERE nr = ?1");
        findes.Bind(1, p.Nr);
        // Existence is the only test of the number, so a negative one is refused here as unknown.
        // The order's closing code is not looked at.
        if (!findes.Step()) {
            throw Afvisning(
                Db, kSamleBestillingUkendt, S.id(), QStringLiteral("bestillingsnr%1").arg(i), {QString::number(p.Nr)});
        }
        const QChar u = p.Udgave.toUpper();
        // A null edition sorts below 'A', so a number sent without an edition is refused too.
        if (u < u'A' || u > u'J')
            throw Afvisning(Db, kUgyldigUdgave, S.id(), QStringLiteral("udgave%1").arg(i));
        // The place number is kept with the pair, so gaps survive: places 1 and 3 filled are
        // stored as 1 and 3, not as 1 and 2.
        pladser.push_back({i, {p.Nr, u}});
    }
    qint64 id = Hovedmodul::ErNytId(S.id()) ? 0 : Hovedmodul::RowOfId(S.id());
    // Numbers are unique within a district, so two districts may both have a number 1. Leaving out
    // the own id lets an unchanged order pass; for a new one id is 0 and every row of the district
    // is compared.
    TSqlStatement findes(Db, "SELECT id FROM samlebestilling WHERE kreds_nummer = ?1 AND nr = ?2 AND id <> ?3");
    findes.Bind(1, Kreds).Bind(2, S.samlebestillingsnr()).Bind(3, id);
    if (findes.Step()) {
        throw Afvisning(Db, kSamleNrFindes, S.id(), QStringLiteral("samlebestillingsnr"),
            {QString::number(S.samlebestillingsnr())});
    }
    if (id == 0) {
        TSqlStatement(Db,
            "INSERT INTO samlebestilling (kreds_nummer, nr, navn, ajour_dato, ajour_init) VALUES (?1, ?2, ?3, ?4, ?5)")
            .Bind(1, Kreds)
            .Bind(2, S.samlebestillingsnr())
            .Bind(3, S.navn())
            .Bind(4, Hovedmodul::Today())
            .Bind(5, Hovedmodul::Initialer(C))
            .Run();
        // Must be read before the lines are inserted, because each of those inserts would replace
        // the value with its own row id.
        id = sqlite3_last_insert_rowid(Db);
    } else {
        // The district is part of the condition so that the id can only reach an order of the
        // district named in the call, which is also the one the handler's right names.
        TSqlStatement gemt(Db, "SELECT nr FROM samlebestilling WHERE id = ?1 AND kreds_nummer = ?2");
        gemt.Bind(1, id).Bind(2, Kreds);
        if (!gemt.Step())
            throw Afvisning(Db, kSamleUkendt, S.id());
        // Refuses a changed number. One that another order of the district already has was refused
        // earlier with kSamleNrFindes.
        if (gemt.Int(0) != S.samlebestillingsnr())
            throw Afvisning(Db, kNummerFast, S.id(), QStringLiteral("samlebestillingsnr"));
        TSqlStatement(Db, "UPDATE samlebestilling SET navn = ?2, ajour_dato = ?3, ajour_init = ?4 WHERE id = ?1")
            .Bind(1, id)
            .Bind(2, S.navn())
            .Bind(3, Hovedmodul::Today())
            .Bind(4, Hovedmodul::Initialer(C))
            .Run();
        // The lines are replaced as a whole: places emptied by the user disappear, and the inserts
        // below cannot collide with old rows on the key of order and place.
        TSqlStatement(Db, "DELETE FROM samlebestilling_linie WHERE samlebestilling = ?1").Bind(1, id).Run();
    }
    for (const auto &[plads, p] : pladser) {
        TSqlStatement(Db,
            "INSERT INTO samlebestilling_linie (samlebestilling, plads, bestilling, udgave) VALUES (?1, ?2, ?3, ?4)")
            .Bind(1, id)
            .Bind(2, plads)
            .Bind(3, p.Nr)
            .Bind(4, QString(p.Udgave))
            .Run();
    }
    // Reads the order back with its lines, so the answer has empty places blanked and editions in
    // capitals.
    return ListSamle(Db, Kreds, id).value(0);
}

} // namespace

// Finds the level a call works at, the narrowest first: a property if one is given, then a
// district, else the default TNiveau.
TNiveau NiveauAf(sqlite3 *Db, int KredsNummer, int SystemNummer)
{
    if (SystemNummer > 0) {
        // The district is taken from the property's own row and KredsNummer is ignored, so the two
        // cannot disagree. An unknown property is refused instead of falling back to the district.
        TSqlStatement q(Db, "SELECT kreds_nr FROM ejendom WHERE system_nummer = ?1");
        q.Bind(1, SystemNummer);
        if (!q.Step())
            throw Hovedmodul::Refusal(Db, Hovedmodul::kEjendomUkendt);
        return {u'E', int(q.Int(0)), SystemNummer};
    }
    // District 4 without a property gives level K, district 4 and -1 for the missing property.
    if (KredsNummer > 0)
        return {u'K', KredsNummer, -1};
    return {};
}

// Returns the letter in upper case, so 'c' gives 'C', and refuses anything outside A to J, a null
// character included. Use the returned value for lookups, as the editions are stored as capitals.
QChar GyldigUdgave(sqlite3 *Db, QChar Udgave)
{
    const QChar u = Udgave.toUpper();
    if (u < u'A' || u > u'J')
        throw Hovedmodul::Refusal(Db, kUgyldigUdgave);
    return u;
}

// Returns quietly when the number is kept and throws otherwise. A negative number means the field
// was not filled in and has a code of its own; 0 goes on to the lookup like other numbers.
void KraevBestilling(sqlite3 *Db, int BestillingsNummer)
{
    if (BestillingsNummer < 0)
        throw Hovedmodul::Refusal(Db, kUdfyldBestilling);
    TSqlStatement q(Db, "SELECT 1 FROM bestilling WHERE nr = ?1");
    q.Bind(1, BestillingsNummer);
    if (!q.Step())
        throw Hovedmodul::Refusal(Db, kUkendtBestilling);
}

// Picks one name by the same rule as ListUdgaveNavne, district before land. It does not validate:
// an unknown number or a letter such as 'K' finds no row and gives a null string, which the caller
// must handle.
QString UdgaveNavn(sqlite3 *Db, int BestillingsNummer, int Kreds, QChar Udgave)
{
    TSqlStatement q(Db,
        "SELECT navn FROM bestilling_udgave WHERE nr = ?1 AND udgave = ?2 AND kreds_nummer IN (-1, ?3) "
        "ORDER BY kreds_nummer DESC");
    q.Bind(1, BestillingsNummer).Bind(2, QString(Udgave.toUpper())).Bind(3, Kreds > 0 ? Kreds : -1);
    return q.Step() ? q.Text(0) : QString();
}

// Builds an objection to one property of one object without throwing it, which leaves that choice
// to the caller. Parametre is used twice, in making the error text and, unmerged, as the
// additional text.
generel::InvalidStateState Indvending(
    sqlite3 *Db, int Code, const QString &ObjectId, const QString &Egenskab, const QStringList &Parametre)
{
    auto s = std::make_shared<generel::TInvalidStateState>();
    s->setCName(QStringLiteral("BestillingState"));
    s->setObjectID(ObjectId);
    s->setPropertyName(Egenskab);
    s->setErrorCode(Code);
    s->setErrorText(Hovedmodul::Fejltekst(Db, Code, Parametre));
    s->setAdditionalText(Parametre);
    return s;
}

// Can be run again, as every statement has IF NOT EXISTS; tables that exist keep their old
// columns.
void CreateNumreSchema(sqlite3 *Db)
{
    for (const char *statement : kNumreSchema)
        TStandinDatabase::Exec(Db, statement);
}

// Ties the facade's calls to the functions above. The reads run in Db.With and the changes in
// Db.Transaction, as a change may take several statements that must stand or fall together.
void RegisterNumre(TFacade &Facade)
{
    Facade.hentUdskriftNavn(TAccess::Read, [](TCall &C, TFacade::THentUdskriftNavn &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            if (A.bestillingsNummer < 0)
                throw Hovedmodul::Refusal(Db, kUdfyldBestilling);
            TSqlStatement q(Db, "SELECT navn FROM bestilling WHERE nr = ?1");
            q.Bind(1, A.bestillingsNummer);
            // An order number that is not kept gets the same code here as one not filled in,
            // whereas KraevBestilling tells the two apart.
            if (!q.Step())
                throw Hovedmodul::Refusal(Db, kUdfyldBestilling);
            return q.Text(0);
        });
    });
    Facade.hentUdgaveNavn(TAccess::Read, [](TCall &C, TFacade::THentUdgaveNavn &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            KraevBestilling(Db, A.bestillingsNummer);
            const QString navn = UdgaveNavn(Db, A.bestillingsNummer, A.kredsNummer, A.udgave);
            // UdgaveNavn reports a missing name as an empty string; here it becomes a refusal, so
            // this call never answers with a blank name.
            if (navn.isEmpty())
                throw Hovedmodul::Refusal(Db, kUkendtUdgave);
            return navn;
        });
    });
    Facade.findLandmandsBestNumre(TAccess::Read, [](TCall &C, TFacade::TFindLandmandsBestNumre &A) {
        C.Server.Db.With([&A](sqlite3 *Db) {
            // Both ends of the range count: with a range of 30 to 39, user types 30 and 39 get the
            // printout and 40 does not. Overlapping ranges for the same printout would list it
            // more than once.
            TSqlStatement q(Db,
                "SELECT id, bestilling AS bestillingsNr, udgave, brugertype_fra AS brugertypeFra, "
                "brugertype_til AS brugertypeTil FROM landmand_udskrift WHERE ?1 BETWEEN brugertype_fra AND "
                "brugertype_til ORDER BY bestilling, udgave");
            q.Bind(1, A.brugertype);
            while (q.Step()) {
                auto u = RowValue<bestillingsmodul::TLandmandsUdskriftState>(q);
                u->setId(QStringLiteral("lu-%1").arg(q.Int(0)));
                A.Result.append(u);
            }
        });
    });

    Facade.listBestillingsnumreLand(TAccess::Read, [](TCall &C, TFacade::TListBestillingsnumreLand &A) {
        A.Result = C.Server.Db.With([](sqlite3 *Db) { return ListNumre(Db); });
    });
    Facade.listBestillingsnumreMedUdgavenavne(
        TAccess::Read, [](TCall &C, TFacade::TListBestillingsnumreMedUdgavenavne &A) {
            A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return NumreMedUdgaver(Db, A.kredsNummer); });
        });
    Facade.saveBestillingsnummerLand(
        TAccess::Change(Right::National()), [](TCall &C, TFacade::TSaveBestillingsnummerLand &A) {
            const auto &nummer = Hovedmodul::Given(A.bestillingsnummerState, "Bestillingsnummeret");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) { return GemNummer(Db, C, nummer); });
        });
    Facade.deleteBestillingsnummerLand(
        TAccess::Change(Right::National()), [](TCall &C, TFacade::TDeleteBestillingsnummerLand &A) {
            // The transaction holds the existence check and all the deletes together, so an error
            // midway does not leave an order number half removed.
            C.Server.Db.Transaction([&A](sqlite3 *Db) { SletNummer(Db, A.bestillingsNummer); });
        });

    Facade.listUdgaverLandKreds(TAccess::Read, [](TCall &C, TFacade::TListUdgaverLandKreds &A) {
        A.Result
            = C.Server.Db.With([&A](sqlite3 *Db) { return ListUdgaveNavne(Db, A.kredsNummer, A.bestillingsNummer); });
    });
    Facade.saveUdgavenavn(
        TAccess::Change(Right::ByPlace("kredsNummer", nullptr)), [](TCall &C, TFacade::TSaveUdgavenavn &A) {
            const auto &navn = Hovedmodul::Given(A.udgaveLandKredsState, "Udgavenavnet");
            A.Result = C.Server.Db.Transaction(
                [&](sqlite3 *Db) { return GemUdgaveNavn(Db, C, A.bestillingsNummer, A.kredsNummer, navn); });
        });
    Facade.deleteUdgavenavn(
        TAccess::Change(Right::ByPlace("kredsNummer", nullptr)), [](TCall &C, TFacade::TDeleteUdgavenavn &A) {
            // Deleting an edition name that does not exist passes without a refusal, since the row
            // count is not checked. An invalid letter throws while the parameters are being bound,
            // before the delete runs.
            C.Server.Db.Transaction([&A](sqlite3 *Db) {
                KraevBestilling(Db, A.bestillingsNummer);
                TSqlStatement(Db, "DELETE FROM bestilling_udgave WHERE nr = ?1 AND kreds_nummer = ?2 AND udgave = ?3")
                    .Bind(1, A.bestillingsNummer)
                    .Bind(2, A.kredsNummer > 0 ? A.kredsNummer : -1)
                    .Bind(3, QString(GyldigUdgave(Db, A.udgave)))
                    .Run();
            });
        });

    // Saving and deleting collective orders share this right; reading them asks only for
    // TAccess::Read.
    constexpr TRight kredsensRet = Right::District("kredsNummer", UserGroup::DistrictUpdate);
    Facade.listSamlebestillinger(TAccess::Read, [](TCall &C, TFacade::TListSamlebestillinger &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return ListSamle(Db, A.kredsNummer); });
    });
    Facade.saveSamlebestillingsnummer(
        TAccess::Change(kredsensRet), [](TCall &C, TFacade::TSaveSamlebestillingsnummer &A) {
            const auto &samle = Hovedmodul::Given(A.samlebestillingsnummerState, "Samlebestillingen");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) { return GemSamle(Db, C, A.kredsNummer, samle); });
        });
    Facade.deleteSamlebestillingsnummer(
        TAccess::Change(kredsensRet), [](TCall &C, TFacade::TDeleteSamlebestillingsnummer &A) {
            C.Server.Db.Transaction([&A](sqlite3 *Db) {
                // The district and number together are unique, so at most one collective order
                // goes. Its lines are not deleted here but follow by the cascade in the schema.
                TSqlStatement(Db, "DELETE FROM samlebestilling WHERE kreds_nummer = ?1 AND nr = ?2")
                    .Bind(1, A.kredsNummer)
                    .Bind(2, A.samlebestillingsnr)
                    .Run();
                // Rows removed by the cascade are not counted by sqlite3_changes, so zero means
                // that the collective order itself was not found.
                if (sqlite3_changes(Db) == 0)
                    throw Hovedmodul::Refusal(Db, kSamleUkendt);
            });
        });
}

namespace {

// An order of the demo: its number and names, the views of the property level it is open in (-1 for
// none), whether districts order it (with a period of last year, the first half of this year, or this
// year), whether it saves to FØI, and the editions closed for ordering.
struct TDemoOrdre
{
    int Nr;
    const char *Navn;
    const char *Kort;
    // -1 is stored as NULL; SeedNumreDemo does the conversion.
    int Visning;
    int KredsPeriode; // 0 none, 1 last year, 2 first half of this year, 3 this year
    bool KanOverfoere;
    const char *LukketKode;
    const char *LukkedeUdgaver;
};

// The last two columns can look alike but differ in meaning: the "J" of 130 is the closing code
// and closes the whole order, while the "J" of 560 is edition J of an order that is open.
constexpr TDemoOrdre kDemoOrdrer[] = {
    {110, "Kontoudtog for kredsen", "Kontoudtog", -1, 1, false, "N", "Nej"},
    {130, "Saldoliste (udgået)", "Saldoliste", 0, 0, false, "J", "Nej"},
    {134, "Genberegning af nøgletal", "Genberegn", 0, 0, false, "N", "Nej"},
    {140, "Momsoversigt for kredsen", "Momsovers.", -1, 2, false, "N", "Nej"},
    {411, "Kontokort", "Kontokort", -1, 0, false, "N", "Nej"},
    {412, "Saldobalance", "Saldobal.", -1, 0, false, "N", "Nej"},
    {420, "Posteringsliste", "Posteringer", 0, 0, false, "N", "Nej"},
    {486, "Perioderegnskab", "Periode", -1, 0, false, "N", "Nej"},
    {501, "Driftsregnskab", "Drift", 0, 3, true, "N", "Nej"},
    {545, "Regnskab til pengeinstitut", "Bank", 0, 0, false, "N", "Nej"},
    {560, "Budgetopfølgning", "Budget", 0, 0, false, "N", "J"},
    {570, "Nøgletal", "Nøgletal", 1, 0, false, "N", "Nej"},
    {600, "Årsrapport", "Årsrapport", 0, 0, false, "N", "Nej"},
    {620, "Skattemæssigt regnskab", "Skat", 0, 0, false, "N", "HIJ"},
    {685, "Regnskabsbemærkninger", "Bemærkn.", 1, 0, false, "N", "Nej"},
    {750, "Skatteberegning", "Skatteber.", 2, 0, false, "N", "Nej"},
};

// The position is the edition, 0 for A up to 9 for J, so the list must keep ten names for the loop
// in SeedNumreDemo.
constexpr const char *kDemoUdgaver[] = {"Fuld udgave", "Ejerudgave", "Pengeinstitut", "Realkredit", "Revision",
    "Kort udgave", "Uden noter", "Intern udgave", "Arkiv", "Landmandens udgave"};

} // namespace

// The orders with their edition names at land level, district 4's own names of two editions of 600, the
// farmers' printouts of user types 30 to 39 and two collective orders of district 4.
void SeedNumreDemo(sqlite3 *Db)
{
    // Periods and change dates are worked out from the demo year. The rows written as plain SQL
    // further down have a fixed date instead.
    const int aar = Hovedmodul::DemoAar();
    for (const TDemoOrdre &o : kDemoOrdrer) {
        int fra = 0;
        int til = 0;
        if (o.KredsPeriode == 1) {
            // Dates are numbers of the form yyyymmdd. With 2025 as demo year, period 1 runs from
            // 2024 * 10000 + 101 = 20240101 to 20241231.
            fra = (aar - 1) * 10000 + 101;
            til = (aar - 1) * 10000 + 1231;
        } else if (o.KredsPeriode > 1) {
            fra = aar * 10000 + 101;
            // With 2025 as demo year, period 2 ends on 20250630 and period 3 on 20251231; both
            // begin on 20250101.
            til = aar * 10000 + (o.KredsPeriode == 2 ? 630 : 1231);
        }
        // ?2 fills both navn and navn1, and navn2 is left to its empty default.
        TSqlStatement ordre(Db,
            "INSERT INTO bestilling (nr, navn, navn1, mellemlangt_navn, kort_navn, lukket_kode, lukkede_udgaver, "
            "visning, kreds_ordre, kreds_fra, kreds_til, kan_overfoere, ajour_dato, ajour_init) "
            "VALUES (?1, ?2, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, 'LANDSADM')");
        // The medium name is the first 18 characters, so "Regnskab til pengeinstitut" becomes
        // "Regnskab til penge". The text is decoded before it is cut, so a letter such as ø counts
        // as one and is not split.
        ordre.Bind(1, o.Nr).Bind(2, QString::fromUtf8(o.Navn)).Bind(3, QString::fromUtf8(o.Navn).left(18));
        ordre.Bind(4, QString::fromUtf8(o.Kort)).Bind(5, QString::fromLatin1(o.LukketKode));
        ordre.Bind(6, QString::fromLatin1(o.LukkedeUdgaver));
        // NULL and not -1 marks an order that the property level does not offer, as the schema
        // describes.
        if (o.Visning < 0)
            ordre.BindNull(7);
        else
            ordre.Bind(7, o.Visning);
        // Any period makes the order a district order; without one, both dates stay 0.
        ordre.Bind(8, o.KredsPeriode > 0 ? 1 : 0).Bind(9, fra).Bind(10, til).Bind(11, o.KanOverfoere ? 1 : 0);
        ordre.Bind(12, (aar - 1) * 10000 + 101).Run();
        // Every order gets all ten names at land level, so the fallback in ListUdgaveNavne has a
        // name to find for each letter.
        for (int i = 0; i < 10; ++i) {
            TSqlStatement(Db,
                "INSERT INTO bestilling_udgave (nr, kreds_nummer, udgave, navn, ajour_dato, ajour_init) "
                "VALUES (?1, -1, ?2, ?3, ?4, 'LANDSADM')")
                .Bind(1, o.Nr)
                .Bind(2, QString(QChar(u'A' + i)))
                .Bind(3, QString::fromUtf8(kDemoUdgaver[i]))
                .Bind(4, (aar - 1) * 10000 + 101)
                .Run();
        }
    }
    // These two rows stand beside the land's names of A and B, as the level is part of the key.
    // District 4 sees its own names for those two and the land's for C to J.
    TStandinDatabase::Exec(Db,
        "INSERT INTO bestilling_udgave (nr, kreds_nummer, udgave, navn, ajour_dato, ajour_init) VALUES "
        "(600, 4, 'A', 'Kredsens udgave A', 20250110, 'KREDSADMIN'), "
        "(600, 4, 'B', 'Kredsens ejerudgave', 20250110, 'KREDSADMIN')");
    TStandinDatabase::Exec(Db,
        "INSERT INTO landmand_udskrift (bestilling, udgave, brugertype_fra, brugertype_til) "
        "VALUES (411, 'A', 30, 39), (412, 'A', 30, 39), (420, 'A', 30, 39), (420, 'B', 30, 39), (486, 'A', 30, 39)");
    // The ids are given outright because the lines below refer to them as 1 and 2.
    TStandinDatabase::Exec(Db,
        "INSERT INTO samlebestilling (id, kreds_nummer, nr, navn, ajour_dato, ajour_init) VALUES "
        "(1, 4, 1, 'Årsafslutning', 20250110, 'KREDSADMIN'), (2, 4, 2, 'Bankpakke', 20250110, 'KREDSADMIN')");
    // Each collective order fills places 1 to 3 only; ListSamle shows the other twelve as empty.
    TStandinDatabase::Exec(Db,
        "INSERT INTO samlebestilling_linie (samlebestilling, plads, bestilling, udgave) VALUES "
        "(1, 1, 600, 'A'), (1, 2, 620, 'A'), (1, 3, 685, 'A'), (2, 1, 545, 'A'), (2, 2, 600, 'C'), (2, 3, 501, 'A')");
}

} // namespace Bestillingsmodul
