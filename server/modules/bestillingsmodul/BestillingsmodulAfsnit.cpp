// The ordering facade's sections and notes of a printout order. A section (number, sub-number, text)
// belongs to the order and a note (its number, alternative and part, texts) to a section; both are
// created, renamed and numbered at land level only. Whether an edition A to J includes a section or
// note is a flag kept per level: "J" yes, "N" no, "F" fixed at land level. A level reads its own flag,
// else the district's, else the land's, and names the level it came from beside it. A district or a
// property changes the flags the screen marked with its level letter, never one the land fixed with "F"
// (of a section numbered above 90 it may), and never fixes one itself; a blank flag gives the level's
// own value up.

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include <boost/json.hpp>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinJson.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_s.h"
#include "modules/bestillingsmodul/Bestillingsmodul.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Bestillingsmodul {

namespace {

// Keeps sections and notes in two tables and the edition flags of both in a third, best_indgaar,
// where one set of helpers serves both kinds and a TArt tells them apart. A read resolves the ten
// flags of a row and decodes the state object from JSON. A save runs the other way: the state is
// encoded to JSON, Aendringer picks the flags to change, KontrollerMarkeringer tests them,
// GemMarkeringer writes them, and the row is read back as the answer. RegisterAfsnit binds these
// operations to the facade, and they need the tables of CreateAfsnitSchema.
constexpr int kNoteUkendt = 1905001;
constexpr int kAfsnitFindes = 1905310;
constexpr int kAfsnitUkendt = 1905320;
constexpr int kNytKunPaaLand = 1905330;
constexpr int kMarkeringFast = 1905340;
constexpr int kMarkeringUgyldig = 1905350;
constexpr int kNoteFindes = 1905360;
constexpr int kAfsnitNummerUgyldigt = 1905370;
constexpr int kNoteNummerMangler = 1905380;

// The highest section number whose "F" flags bind the district and the property.
constexpr int kHoejesteFasteAfsnit = 90;

// Run in this order at creation, so that best_afsnit stands before best_note, which refers to it.
// The UNIQUE keys allow one section per number and sub-number in an order, and one note per
// number, alternative and part in a section. The primary key of best_indgaar allows one flag per
// owner, level, place and edition, which the INSERT OR REPLACE statements below rely on.
constexpr const char *kAfsnitSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS best_afsnit (
        id INTEGER PRIMARY KEY,
        bestilling INTEGER NOT NULL REFERENCES bestilling,
        afsnit_nummer INTEGER NOT NULL,
        del_afsnit_nummer INTEGER NOT NULL,
        tekst TEXT NOT NULL DEFAULT '',
        UNIQUE (bestilling, afsnit_nummer, del_afsnit_nummer)))",
    R"(CREATE TABLE IF NOT EXISTS best_note (
        id INTEGER PRIMARY KEY,
        afsnit INTEGER NOT NULL REFERENCES best_afsnit,
        note TEXT NOT NULL,
        alt_note INTEGER NOT NULL,
        del_note INTEGER NOT NULL,
        tekst TEXT NOT NULL DEFAULT '',
        sup_tekst TEXT NOT NULL DEFAULT '',
        ke_kode TEXT NOT NULL DEFAULT 'J',
        UNIQUE (afsnit, note, alt_note, del_note)))",
    // art "A" a section's flag, "N" a note's; sted: the district at level K, the system number at E, 0 at L.
    R"(CREATE TABLE IF NOT EXISTS best_indgaar (
        art TEXT NOT NULL,
        ejer INTEGER NOT NULL,
        niveau TEXT NOT NULL,
        sted INTEGER NOT NULL,
        udgave TEXT NOT NULL,
        vaerdi TEXT NOT NULL,
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        ajour_init TEXT NOT NULL DEFAULT '',
        PRIMARY KEY (art, ejer, niveau, sted, udgave)))",
};

// A section's or a note's flags, and the names of their members on the wire.
struct TArt
{
    // Goes into best_indgaar.art. Sections and notes take their ids from separate tables, so
    // section 7 and note 7 can both exist, and a query on ejer without art would mix their flags.
    const char *Art;
    // Put before the row id to form the id the client sees, "af12" for section 12; JsonId writes
    // it and IdAf takes it off again.
    const char *Praefiks;
};

constexpr TArt kAfsnitArt{"A", "af"};
constexpr TArt kNoteArt{"N", "no"};

// A flag as the level reads it, with the level it was set at (a blank for none).
struct TMarkering
{
    QString Vaerdi;
    // Stays blank when no row exists at any level the reader may see, which tells "no flag" from a
    // flag inherited from the land.
    QChar Niveau = u' ';
    // The date as a number in year, month, day order, such as 20250110, so that a plain comparison
    // finds the later one; 0 stands for no date.
    int Dato = 0;
    QString Init;
};

// The flag of the edition at the level, or (Over) the one the level would read without its own.
TMarkering LaesMarkering(sqlite3 *Db, const TArt &Art, qint64 Ejer, QChar Udgave, const TNiveau &N, bool Over = false)
{
    // Gathers the rows visible from the level (a property sees its own, its district's and the
    // land's, a district its own and the land's) and takes the nearest by the CASE order. In the
    // demo data property 5001 reads "N" from level E for edition J of the first section of 600.
    // With Over its own row is left out, and the land's "J" answers if its district has no row.
    TSqlStatement q(Db,
        "SELECT niveau, vaerdi, ajour_dato, ajour_init FROM best_indgaar WHERE art = ?1 AND ejer = ?2 AND udgave = ?3 "
        "AND ((niveau = 'E' AND sted = ?4 AND ?6 = 'E') OR (niveau = 'K' AND sted = ?5 AND ?6 IN ('K', 'E')) "
        "OR niveau = 'L') AND NOT (?7 AND niveau = ?6) "
        "ORDER BY CASE niveau WHEN 'E' THEN 0 WHEN 'K' THEN 1 ELSE 2 END LIMIT 1");
    q.Bind(1, QString::fromLatin1(Art.Art)).Bind(2, Ejer).Bind(3, QString(Udgave)).Bind(4, N.SystemNummer);
    q.Bind(5, N.Kreds).Bind(6, QString(N.Bogstav)).Bind(7, Over ? 1 : 0);
    TMarkering m;
    if (q.Step()) {
        m.Niveau = q.FirstChar(0);
        m.Vaerdi = q.Text(1);
        m.Dato = int(q.Int(2));
        m.Init = q.Text(3);
    }
    return m;
}

QString Tegn(const QString &Tekst)
{
    // A code on the wire is one character, so a missing value becomes a blank and a longer one is
    // cut to its first character.
    return Tekst.isEmpty() ? QStringLiteral(" ") : Tekst.left(1);
}

// The flags of every edition, the current edition's as "indgaar", and the latest change among them.
void SkrivMarkeringer(
    boost::json::object &O, sqlite3 *Db, const TArt &Art, qint64 Ejer, QChar Udgave, const TNiveau &N, bool SomTegn)
{
    // Starts with date 0, so an owner without dated flags answers 0 and empty initials.
    TMarkering seneste;
    for (int i = 0; i < 10; ++i) {
        const QChar u(u'A' + i);
        const TMarkering m = LaesMarkering(Db, Art, Ejer, u, N);
        const std::string bogstav(1, char('A' + i));
        // Notes carry the flag as exactly one character, a blank for none; sections carry the
        // stored text, which is empty for none.
        const QString vaerdi = SomTegn ? Tegn(m.Vaerdi) : m.Vaerdi;
        O["indgaar" + bogstav] = vaerdi.toStdString();
        O["indgaarNiv" + bogstav] = QString(m.Niveau).toStdString();
        // An exact comparison: the callers pass the letter GyldigUdgave returned, not the one the
        // client sent. The current edition is written twice, for edition B as "indgaarB" and as
        // "indgaar".
        if (u == Udgave) {
            O["indgaar"] = vaerdi.toStdString();
            O["indgaarNiv"] = QString(m.Niveau).toStdString();
        }
        // Strictly later, so of several flags changed on the same day the lowest edition letter
        // supplies the initials.
        if (m.Dato > seneste.Dato)
            seneste = m;
    }
    O["ajourDatoIndgaar"] = seneste.Dato;
    O["ajourInitIndgaar"] = seneste.Init.toStdString();
}

QString JsonTekst(const boost::json::object &O, const char *Noegle)
{
    const boost::json::value *v = O.if_contains(Noegle);
    // A member that is absent or not a string reads as an empty text, so the callers need no check
    // of their own.
    return v && v->is_string() ? QString::fromUtf8(v->as_string().c_str()) : QString();
}

QString JsonId(const char *Praefiks, qint64 Id)
{
    return QStringLiteral("%1%2").arg(QLatin1String(Praefiks)).arg(Id);
}

qint64 IdAf(const char *Praefiks, const QString &Id)
{
    const QString praefiks = QLatin1String(Praefiks);
    // An id with another prefix gives 0, as does one without a whole number after it: with "af",
    // "af12" gives 12, while "no12", "af" and "af12x" give 0. The save methods take 0 to mean a
    // new row.
    if (!Id.startsWith(praefiks))
        return 0;
    bool ok = false;
    const qint64 id = Id.mid(praefiks.size()).toLongLong(&ok);
    return ok ? id : 0;
}

bestillingsmodul::AfsnitState LaesAfsnit(sqlite3 *Db, qint64 Id, QChar Udgave, const TNiveau &N)
{
    TSqlStatement q(Db, "SELECT afsnit_nummer, del_afsnit_nummer, tekst FROM best_afsnit WHERE id = ?1");
    q.Bind(1, Id);
    if (!q.Step())
        throw Hovedmodul::Refusal(Db, kAfsnitUkendt);
    boost::json::object o;
    o["id"] = JsonId(kAfsnitArt.Praefiks, Id).toStdString();
    o["afsnitNummer"] = q.Int(0);
    o["delafsnitNummer"] = q.Int(1);
    o["afsnitTekst"] = q.Text(2).toStdString();
    SkrivMarkeringer(o, Db, kAfsnitArt, Id, Udgave, N, false);
    return StandinJson::Decoded<std::shared_ptr<bestillingsmodul::TAfsnitState>>(o);
}

bestillingsmodul::NoteState LaesNote(sqlite3 *Db, qint64 Id, QChar Udgave, const TNiveau &N)
{
    TSqlStatement q(Db, "SELECT note, alt_note, del_note, tekst, sup_tekst, ke_kode FROM best_note WHERE id = ?1");
    q.Bind(1, Id);
    if (!q.Step())
        throw Hovedmodul::Refusal(Db, kNoteUkendt);
    boost::json::object o;
    o["id"] = JsonId(kNoteArt.Praefiks, Id).toStdString();
    o["note"] = q.Text(0).toStdString();
    o["altNote"] = q.Int(1);
    o["delNote"] = q.Int(2);
    o["noteTekst"] = q.Text(3).toStdString();
    o["supTekst"] = q.Text(4).toStdString();
    o["kEKode"] = Tegn(q.Text(5)).toStdString();
    SkrivMarkeringer(o, Db, kNoteArt, Id, Udgave, N, true);
    return StandinJson::Decoded<std::shared_ptr<bestillingsmodul::TNoteState>>(o);
}

qint64 FindAfsnit(sqlite3 *Db, int Bestilling, int Afsnit, int DelAfsnit)
{
    TSqlStatement q(
        Db, "SELECT id FROM best_afsnit WHERE bestilling = ?1 AND afsnit_nummer = ?2 AND del_afsnit_nummer = ?3");
    q.Bind(1, Bestilling).Bind(2, Afsnit).Bind(3, DelAfsnit);
    // 0 means not found. It cannot be mistaken for a row, since SQLite numbers the rows of these
    // tables from 1.
    return q.Step() ? q.Int(0) : 0;
}

qint64 KraevAfsnit(sqlite3 *Db, int Bestilling, int Afsnit, int DelAfsnit)
{
    const qint64 id = FindAfsnit(Db, Bestilling, Afsnit, DelAfsnit);
    if (id == 0)
        throw Hovedmodul::Refusal(Db, kAfsnitUkendt);
    return id;
}

bestillingsmodul::AfsnitStateArray ListAfsnit(sqlite3 *Db, int Bestilling, QChar Udgave, const TNiveau &N)
{
    KraevBestilling(Db, Bestilling);
    // The order and the edition are checked before the query, so an unknown order is refused and
    // not answered with an empty list.
    const QChar udgave = GyldigUdgave(Db, Udgave);
    TSqlStatement q(Db, "SELECT id FROM best_afsnit WHERE bestilling = ?1 ORDER BY afsnit_nummer, del_afsnit_nummer");
    q.Bind(1, Bestilling);
    bestillingsmodul::AfsnitStateArray afsnit;
    while (q.Step())
        afsnit.append(LaesAfsnit(Db, q.Int(0), udgave, N));
    return afsnit;
}

bestillingsmodul::NoteStateArray ListNoter(
    sqlite3 *Db, int Bestilling, QChar Udgave, int Afsnit, int DelAfsnit, const TNiveau &N)
{
    KraevBestilling(Db, Bestilling);
    const QChar udgave = GyldigUdgave(Db, Udgave);
    TSqlStatement q(Db, "SELECT id FROM best_note WHERE afsnit = ?1 ORDER BY note, alt_note, del_note");
    // An unknown section gives id 0 here, which no note belongs to, so the answer is an empty
    // list. KraevAfsnit, used when saving and deleting, refuses instead.
    q.Bind(1, FindAfsnit(Db, Bestilling, Afsnit, DelAfsnit));
    bestillingsmodul::NoteStateArray noter;
    while (q.Step())
        noter.append(LaesNote(Db, q.Int(0), udgave, N));
    return noter;
}

// The flags the saved value marks with the level's letter, each with the key it came under: the current
// edition's alone, or those of every edition.
struct TAendring
{
    QChar Udgave;
    QString Vaerdi;
    QString Noegle;
};

std::vector<TAendring> Aendringer(const boost::json::object &O, QChar Udgave, bool AlleUdgaver, QChar Niveau)
{
    std::vector<TAendring> aendringer;
    // Takes a flag only if its level member starts with the saving level's letter. For a district,
    // "indgaarNivB" = "K" with "indgaarB" = " n" yields edition B with "n", while a level member
    // of "L" marks an inherited flag and is passed over. A blank value is kept as an empty text,
    // which later means removal.
    const auto marker = [&](const std::string &Marker, const char *Noegle, QChar U) {
        if (JsonTekst(O, Marker.c_str()).startsWith(Niveau))
            aendringer.push_back({U, JsonTekst(O, Noegle).trimmed(), QString::fromLatin1(Noegle)});
    };
    if (!AlleUdgaver) {
        // With one edition the flag is read from "indgaar", not from the lettered member, and that
        // key also names the member in a refusal.
        marker("indgaarNiv", "indgaar", Udgave);
        return aendringer;
    }
    for (int i = 0; i < 10; ++i) {
        const std::string bogstav(1, char('A' + i));
        const std::string noegle = "indgaar" + bogstav;
        marker("indgaarNiv" + bogstav, noegle.c_str(), QChar(u'A' + i));
    }
    return aendringer;
}

// Why the level cannot take a flag: the code, the flag's key and the text's parameters.
struct TAfvist
{
    int Code = 0;
    QString Egenskab;
    QStringList Parametre;
};

// Whether the level may store the changed flags; Fast tells whether a land "F" binds this owner.
std::optional<TAfvist> KontrollerMarkeringer(
    sqlite3 *Db, const TArt &Art, qint64 Ejer, const std::vector<TAendring> &Aendringer, const TNiveau &N, bool Fast)
{
    // Only the land may send "F", and for the land the lookup of a fixed flag is skipped. GemNote
    // depends on that: it checks a new note while its id is still 0, and only the land gets that
    // far with one.
    const bool paaLand = N.Bogstav == u'L';
    for (const TAendring &a : Aendringer) {
        const QString v = a.Vaerdi.toUpper();
        // An empty value passes, as it asks for the level's own flag to be removed. Lower case is
        // accepted here and stored as upper case by GemMarkeringer.
        if (!v.isEmpty() && v != QLatin1String("J") && v != QLatin1String("N") && (v != QLatin1String("F") || !paaLand))
            return TAfvist{kMarkeringUgyldig, a.Noegle, {}};
        // Read with Over, so that the level's own row cannot hide an "F" that lies behind it. The
        // first flag refused ends the check, and the edition letter goes into the text.
        if (!paaLand && Fast && LaesMarkering(Db, Art, Ejer, a.Udgave, N, true).Vaerdi == QLatin1String("F"))
            return TAfvist{kMarkeringFast, a.Noegle, {QString(a.Udgave)}};
    }
    return std::nullopt;
}

void GemMarkeringer(sqlite3 *Db, const TCall &C, const TArt &Art, qint64 Ejer, const std::vector<TAendring> &Aendringer,
    const TNiveau &N)
{
    for (const TAendring &a : Aendringer) {
        const QString v = a.Vaerdi.toUpper();
        const TMarkering egen = LaesMarkering(Db, Art, Ejer, a.Udgave, N);
        // A flag the level already had comes back marked with its letter even when the user did
        // not touch it. Skipping equal values keeps the date and initials of the real change. An
        // equal value inherited from another level is not skipped, but stored as the level's own.
        if (egen.Niveau == N.Bogstav && egen.Vaerdi == v)
            continue;
        // Deleting the row, and not storing a blank, lets the next level's flag show through
        // again. If the level had no row, nothing happens.
        if (v.isEmpty()) {
            TSqlStatement(Db,
                "DELETE FROM best_indgaar WHERE art = ?1 AND ejer = ?2 AND niveau = ?3 AND sted = ?4 AND udgave = ?5")
                .Bind(1, QString::fromLatin1(Art.Art))
                .Bind(2, Ejer)
                .Bind(3, QString(N.Bogstav))
                .Bind(4, N.Sted())
                .Bind(5, QString(a.Udgave))
                .Run();
            continue;
        }
        // Replaces the level's earlier flag by way of the primary key, so a change from "J" to "N"
        // leaves one row, with today's date and the caller's initials.
        TSqlStatement(Db,
            "INSERT OR REPLACE INTO best_indgaar (art, ejer, niveau, sted, udgave, vaerdi, ajour_dato, ajour_init) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)")
            .Bind(1, QString::fromLatin1(Art.Art))
            .Bind(2, Ejer)
            .Bind(3, QString(N.Bogstav))
            .Bind(4, N.Sted())
            .Bind(5, QString(a.Udgave))
            .Bind(6, v)
            .Bind(7, Hovedmodul::Today())
            .Bind(8, Hovedmodul::Initialer(C))
            .Run();
    }
}

bestillingsmodul::AfsnitState GemAfsnit(sqlite3 *Db, const TCall &C, int Bestilling, QChar Udgave, const TNiveau &N,
    const bestillingsmodul::AfsnitState &Afsnit, bool AlleUdgaver)
{
    KraevBestilling(Db, Bestilling);
    const QChar udgave = GyldigUdgave(Db, Udgave);
    qint64 id = IdAf(kAfsnitArt.Praefiks, Afsnit->id());
    if (id != 0) {
        // The id comes from the client, so it must belong to the order named in the call;
        // otherwise a section of another order could be changed through this one.
        TSqlStatement q(Db, "SELECT 1 FROM best_afsnit WHERE id = ?1 AND bestilling = ?2");
        q.Bind(1, id).Bind(2, Bestilling);
        if (!q.Step())
            throw Afvisning(Db, kAfsnitUkendt, Afsnit->id());
    } else {
        if (N.Bogstav != u'L')
            throw Afvisning(Db, kNytKunPaaLand, Afsnit->id());
        const int nr = Afsnit->afsnitNummer();
        const int del = Afsnit->delAfsnitNummer();
        // Sections run from 1 to 99 and sub-sections from 0 to 9, where 0 is the section itself,
        // as in the demo data. The numbers are read only for a new section; an existing one keeps
        // those it was stored with.
        if (nr < 1 || nr > 99 || del < 0 || del > 9)
            throw Afvisning(Db, kAfsnitNummerUgyldigt, Afsnit->id(), QStringLiteral("afsnitNummer"));
        // Asked before the insert, so that the caller gets a refusal with both numbers and not a
        // failed UNIQUE constraint.
        if (FindAfsnit(Db, Bestilling, nr, del) != 0) {
            throw Afvisning(Db, kAfsnitFindes, Afsnit->id(), QStringLiteral("afsnitNummer"),
                {QString::number(nr), QString::number(del)});
        }
        TSqlStatement(
            Db, "INSERT INTO best_afsnit (bestilling, afsnit_nummer, del_afsnit_nummer, tekst) VALUES (?1, ?2, ?3, ?4)")
            .Bind(1, Bestilling)
            .Bind(2, nr)
            .Bind(3, del)
            .Bind(4, Afsnit->afsnitTekst())
            .Run();
        // Must follow the insert directly, as a later insert on the same connection would change
        // the answer.
        id = sqlite3_last_insert_rowid(Db);
    }
    // A text sent by a district or a property is passed over without a refusal, since those levels
    // save the same state just to change flags.
    if (N.Bogstav == u'L') {
        TSqlStatement(Db, "UPDATE best_afsnit SET tekst = ?2 WHERE id = ?1")
            .Bind(1, id)
            .Bind(2, Afsnit->afsnitTekst())
            .Run();
    }
    // The stored number decides whether "F" binds, not the one sent along with an existing
    // section. In the demo data a district is refused a change to edition C of section 12, as 12
    // <= 90, but may change edition H of section 95, though the land has "F" there too.
    TSqlStatement nr(Db, "SELECT afsnit_nummer FROM best_afsnit WHERE id = ?1");
    nr.Bind(1, id).Step();
    const auto aendringer = Aendringer(StandinJson::Encoded(Afsnit), udgave, AlleUdgaver, N.Bogstav);
    if (const auto afvist
        = KontrollerMarkeringer(Db, kAfsnitArt, id, aendringer, N, nr.Int(0) <= kHoejesteFasteAfsnit)) {
        throw Afvisning(Db, afvist->Code, Afsnit->id(), afvist->Egenskab, afvist->Parametre);
    }
    GemMarkeringer(Db, C, kAfsnitArt, id, aendringer, N);
    // Read back and not echoed, so that the answer shows the inherited flag and its level where
    // the level's own was just removed.
    return LaesAfsnit(Db, id, udgave, N);
}

// A note the level cannot store comes back as the caller sent it, with the reason in Fejl; nothing of
// it is stored then.
bestillingsmodul::NoteState GemNote(sqlite3 *Db, const TCall &C, int Bestilling, QChar Udgave, int Afsnit,
    int DelAfsnit, const TNiveau &N, const bestillingsmodul::NoteState &Note, bool AlleUdgaver,
    generel::InvalidStateStates &Fejl)
{
    KraevBestilling(Db, Bestilling);
    const QChar udgave = GyldigUdgave(Db, Udgave);
    const qint64 afsnit = KraevAfsnit(Db, Bestilling, Afsnit, DelAfsnit);
    // Reports the reason through Fejl and returns normally, without an exception to break off the
    // transaction. So each check that ends here has to come before the first write.
    const auto afvis = [&](const TAfvist &A) {
        auto fejl = Indvending(Db, A.Code, Note->id(), A.Egenskab, A.Parametre);
        fejl->setCName(QStringLiteral("NoteState"));
        Fejl.append(fejl);
        return Note;
    };
    // Trimmed before it is compared and stored; SletNote trims as well, so " N1" and "N1" name the
    // same note.
    const QString nummer = Note->note().trimmed();
    qint64 id = IdAf(kNoteArt.Praefiks, Note->id());
    if (id != 0) {
        // The note must lie in the section named in the call; the right id under another section
        // is refused as unknown.
        TSqlStatement q(Db, "SELECT 1 FROM best_note WHERE id = ?1 AND afsnit = ?2");
        q.Bind(1, id).Bind(2, afsnit);
        if (!q.Step())
            return afvis({kNoteUkendt, {}, {}});
    } else {
        if (N.Bogstav != u'L')
            return afvis({kNytKunPaaLand, {}, {}});
        TSqlStatement findes(
            Db, "SELECT 1 FROM best_note WHERE afsnit = ?1 AND note = ?2 AND alt_note = ?3 AND del_note = ?4");
        findes.Bind(1, afsnit).Bind(2, nummer).Bind(3, Note->altNote()).Bind(4, Note->delNote());
        if (nummer.isEmpty())
            return afvis({kNoteNummerMangler, QStringLiteral("note"), {}});
        if (findes.Step())
            return afvis({kNoteFindes, QStringLiteral("note"), {nummer}});
    }
    const auto aendringer = Aendringer(StandinJson::Encoded(Note), udgave, AlleUdgaver, N.Bogstav);
    // Passes true for every note: the exception for sections numbered above 90 does not extend to
    // their notes, where a land "F" still binds.
    if (const auto afvist = KontrollerMarkeringer(Db, kNoteArt, id, aendringer, N, true))
        return afvis(*afvist);
    if (id == 0) {
        // Writes just the key. A new note is always saved at land level, so the update below fills
        // in its texts and code in the same transaction.
        TSqlStatement(Db, "INSERT INTO best_note (afsnit, note, alt_note, del_note) VALUES (?1, ?2, ?3, ?4)")
            .Bind(1, afsnit)
            .Bind(2, nummer)
            .Bind(3, Note->altNote())
            .Bind(4, Note->delNote())
            .Run();
        id = sqlite3_last_insert_rowid(Db);
    }
    if (N.Bogstav == u'L') {
        // A null character is stored as a blank and a letter in upper case. The column's default
        // "J" reaches only rows inserted without an update after them, such as the demo notes.
        const QChar ke = Note->kEKode().isNull() ? u' ' : Note->kEKode().toUpper();
        TSqlStatement(Db, "UPDATE best_note SET tekst = ?2, sup_tekst = ?3, ke_kode = ?4 WHERE id = ?1")
            .Bind(1, id)
            .Bind(2, Note->noteTekst())
            .Bind(3, Note->supTekst())
            .Bind(4, QString(ke))
            .Run();
    }
    GemMarkeringer(Db, C, kNoteArt, id, aendringer, N);
    return LaesNote(Db, id, udgave, N);
}

void SletMarkeringer(sqlite3 *Db, const char *Hvor, qint64 Id, int Kreds)
{
    // Hvor is joined into the SQL text, so it must be a fixed condition from this code, with ?1
    // for the id. A Kreds of 0 or less drops the flags of every level and place; a Kreds of 4
    // drops only the rows of level K with sted 4, and leaves those of the land and the properties.
    TSqlStatement(
        Db, std::string("DELETE FROM best_indgaar WHERE ") + Hvor + " AND (?2 <= 0 OR (niveau = 'K' AND sted = ?2))")
        .Bind(1, Id)
        .Bind(2, Kreds)
        .Run();
}

// At land level the section goes with its notes and every level's flags; in a district the district's
// own flags of them.
void SletAfsnit(sqlite3 *Db, int Kreds, int Bestilling, int Afsnit, int DelAfsnit)
{
    KraevBestilling(Db, Bestilling);
    const qint64 id = KraevAfsnit(Db, Bestilling, Afsnit, DelAfsnit);
    // The notes' flags go first, because their condition looks the notes up in best_note; once the
    // notes were gone it would match nothing and the flags would stay behind.
    SletMarkeringer(Db, "art = 'N' AND ejer IN (SELECT id FROM best_note WHERE afsnit = ?1)", id, Kreds);
    SletMarkeringer(Db, "art = 'A' AND ejer = ?1", id, Kreds);
    if (Kreds <= 0) {
        // Notes before the section, as each note row refers to it.
        TSqlStatement(Db, "DELETE FROM best_note WHERE afsnit = ?1").Bind(1, id).Run();
        TSqlStatement(Db, "DELETE FROM best_afsnit WHERE id = ?1").Bind(1, id).Run();
    }
}

void SletNote(sqlite3 *Db, int Kreds, int Bestilling, int Afsnit, int DelAfsnit, const QString &Note, int Alt, int Del)
{
    KraevBestilling(Db, Bestilling);
    TSqlStatement q(Db, "SELECT id FROM best_note WHERE afsnit = ?1 AND note = ?2 AND alt_note = ?3 AND del_note = ?4");
    // An unknown section is refused under its own code before the note is looked for.
    q.Bind(1, KraevAfsnit(Db, Bestilling, Afsnit, DelAfsnit)).Bind(2, Note.trimmed()).Bind(3, Alt).Bind(4, Del);
    if (!q.Step())
        throw Hovedmodul::Refusal(Db, kNoteUkendt);
    const qint64 id = q.Int(0);
    SletMarkeringer(Db, "art = 'N' AND ejer = ?1", id, Kreds);
    // In a district the note itself remains, and the district reads the land's flags for it again.
    if (Kreds <= 0)
        TSqlStatement(Db, "DELETE FROM best_note WHERE id = ?1").Bind(1, id).Run();
}

} // namespace

void CreateAfsnitSchema(sqlite3 *Db)
{
    // Each statement has IF NOT EXISTS, so a run on a database that already has the tables changes
    // nothing.
    for (const char *statement : kAfsnitSchema)
        TStandinDatabase::Exec(Db, statement);
}

void RegisterAfsnit(TFacade &Facade)
{
    Facade.listAfsnit(TAccess::Read, [](TCall &C, TFacade::TListAfsnit &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            return ListAfsnit(Db, A.bestillingsNummer, A.udgave, NiveauAf(Db, A.kredsNummer, A.systemNummer));
        });
    });
    Facade.listNoter(TAccess::Read, [](TCall &C, TFacade::TListNoter &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            // When landNiveau is set, the place numbers are ignored and a default TNiveau is used,
            // so the list shows the land's flags even to a caller who names a property.
            const TNiveau niveau = A.landNiveau ? TNiveau{} : NiveauAf(Db, A.kredsNummer, A.systemNummer);
            return ListNoter(Db, A.bestillingsNummer, A.udgave, A.afsnitNummer, A.delAfsnitNummer, niveau);
        });
    });
    constexpr TRight stedetsRet = Right::ByPlace("kredsNummer", "systemNummer");
    Facade.saveAfsnit(TAccess::Change(stedetsRet), [](TCall &C, TFacade::TSaveAfsnit &A) {
        Hovedmodul::Given(A.afsnitState, "Afsnittet");
        // The checks, the row and its flags share one transaction, so a refusal thrown after a new
        // section was inserted, for instance over an invalid flag, is thrown from inside it.
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
            return GemAfsnit(Db, C, A.bestillingsNummer, A.udgave, NiveauAf(Db, A.kredsNummer, A.systemNummer),
                A.afsnitState, A.retUdgaver == bestillingsmodul::RetUdgaver::ALLE_UDGAVER);
        });
    });
    Facade.saveNote(TAccess::Change(stedetsRet), [](TCall &C, TFacade::TSaveNote &A) {
        Hovedmodul::Given(A.noteState, "Noten");
        // Emptied first, so that the answer holds only reasons found by this call.
        A.invalidStates.clear();
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
            return GemNote(Db, C, A.bestillingsNummer, A.udgave, A.afsnitNummer, A.delAfsnitNummer,
                NiveauAf(Db, A.kredsNummer, A.systemNummer), A.noteState,
                A.retUdgaver == bestillingsmodul::RetUdgaver::ALLE_UDGAVER, A.invalidStates);
        });
    });
    // The delete calls carry no system number, so the right rests on the district number alone. A
    // property gives up its own flags by saving them blank.
    constexpr TRight kredsensRet = Right::ByPlace("kredsNummer", nullptr);
    Facade.deleteAfsnit(TAccess::Change(kredsensRet), [](TCall &C, TFacade::TDeleteAfsnit &A) {
        C.Server.Db.Transaction([&A](sqlite3 *Db) {
            SletAfsnit(Db, A.kredsNummer, A.bestillingsNummer, A.afsnitNummer, A.delAfsnitNummer);
        });
    });
    Facade.deleteNote(TAccess::Change(kredsensRet), [](TCall &C, TFacade::TDeleteNote &A) {
        C.Server.Db.Transaction([&A](sqlite3 *Db) {
            SletNote(Db, A.kredsNummer, A.bestillingsNummer, A.afsnitNummer, A.delAfsnitNummer, A.note, A.altNote,
                A.delNote);
        });
    });
}

namespace {

struct TDemoAfsnit
{
    int Bestilling;
    int Afsnit;
    int DelAfsnit;
    const char *Tekst;
    const char *Flag; // the land's flags of A to J
};

// Each flag text needs ten characters, one for each edition from A, since the seeding reads
// positions 0 to 9. In "JJFJJNNJJJ" position 2 is edition C, fixed, and positions 5 and 6 are F
// and G, left out.
constexpr TDemoAfsnit kDemoAfsnit[] = {
    {600, 1, 0, "Ledelsespåtegning", "JJJJJNNJJJ"},
    {600, 2, 0, "Resultatopgørelse", "JJJJJJJJJJ"},
    {600, 3, 0, "Balance", "JJJJJJJJJJ"},
    {600, 12, 0, "Noter", "JJFJJNNJJJ"},
    {600, 95, 0, "Særlige oplysninger", "JNNNNNNFNN"},
    {620, 1, 0, "Skattemæssig opgørelse", "JJJJJJJJJJ"},
    {620, 2, 1, "Afskrivninger", "JJJJJJNJJJ"},
    {685, 1, 0, "Regnskabsbemærkninger", "JJJJJJJFJJ"},
};

struct TDemoNote
{
    int Afsnit; // index into kDemoAfsnit
    const char *Note;
    const char *Tekst;
    const char *Flag;
};

// The first value counts from 0 in kDemoAfsnit, so 5 puts S1 under section 1 of order 620.
// Inserting or moving a section there means renumbering here.
constexpr TDemoNote kDemoNoter[] = {
    {0, "N1", "Anvendt regnskabspraksis", "JJJJJJJJJJ"},
    {1, "N2", "Nettoomsætning", "JJFJJJNJJJ"},
    {2, "N3", "Materielle anlægsaktiver", "JJJJJJNJJJ"},
    {5, "S1", "Skattepligtig indkomst", "JJJJJJJJJJ"},
    {6, "S2", "Saldoafskrivninger", "JJJJJJJJJJ"},
    {7, "B1", "Bemærkninger til regnskabet", "JJJJJJJFJJ"},
};

void SeedMarkering(sqlite3 *Db, const char *Art, qint64 Ejer, const char *Niveau, int Sted, QChar Udgave,
    const QString &Vaerdi, const char *Init)
{
    // Writes the row directly, without the checks of KontrollerMarkeringer, so Niveau, Sted and
    // Vaerdi must already fit together: 0 for the land, the district number at K, the system
    // number at E.
    TSqlStatement(Db,
        "INSERT OR REPLACE INTO best_indgaar (art, ejer, niveau, sted, udgave, vaerdi, ajour_dato, ajour_init) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, 20250110, ?7)")
        .Bind(1, QString::fromLatin1(Art))
        .Bind(2, Ejer)
        .Bind(3, QString::fromLatin1(Niveau))
        .Bind(4, Sted)
        .Bind(5, QString(Udgave))
        .Bind(6, Vaerdi)
        .Bind(7, QString::fromLatin1(Init))
        .Run();
}

} // namespace

// The sections and notes of 600, 620 and 685 as the remarks know them, 600 with its sections 12 (edition
// C fixed) and 95; district 4 leaves 600's income statement out of edition B, Østergård (10001) the
// management statement out of edition J.
void SeedAfsnitDemo(sqlite3 *Db)
{
    // The new row ids in the order of kDemoAfsnit, so that a note's index finds its section.
    std::vector<qint64> afsnit;
    for (const TDemoAfsnit &a : kDemoAfsnit) {
        // A plain insert, so the seeding expects a database without these sections; a second run
        // would break the UNIQUE key.
        TSqlStatement(
            Db, "INSERT INTO best_afsnit (bestilling, afsnit_nummer, del_afsnit_nummer, tekst) VALUES (?1, ?2, ?3, ?4)")
            .Bind(1, a.Bestilling)
            .Bind(2, a.Afsnit)
            .Bind(3, a.DelAfsnit)
            .Bind(4, QString::fromUtf8(a.Tekst))
            .Run();
        afsnit.push_back(sqlite3_last_insert_rowid(Db));
        for (int i = 0; i < 10; ++i)
            SeedMarkering(
                Db, "A", afsnit.back(), "L", 0, QChar(u'A' + i), QString(QChar::fromLatin1(a.Flag[i])), "LANDSADM");
    }
    for (const TDemoNote &n : kDemoNoter) {
        TSqlStatement(Db, "INSERT INTO best_note (afsnit, note, alt_note, del_note, tekst) VALUES (?1, ?2, 0, 0, ?3)")
            .Bind(1, afsnit[std::size_t(n.Afsnit)])
            .Bind(2, QString::fromLatin1(n.Note))
            .Bind(3, QString::fromUtf8(n.Tekst))
            .Run();
        const qint64 note = sqlite3_last_insert_rowid(Db);
        for (int i = 0; i < 10; ++i)
            SeedMarkering(Db, "N", note, "L", 0, QChar(u'A' + i), QString(QChar::fromLatin1(n.Flag[i])), "LANDSADM");
    }
    // Index 1 is section 2 of order 600 and index 0 its section 1. Both rows are laid over a land
    // "J", so the demo data shows a flag of its own at level K and one at level E.
    SeedMarkering(Db, "A", afsnit[1], "K", 4, u'B', QStringLiteral("N"), "KREDSADM");
    SeedMarkering(Db, "A", afsnit[0], "E", 5001, u'J', QStringLiteral("N"), "DEMO");
}

} // namespace Bestillingsmodul
