// The ordering facade's text and sum lines of a printout order. A line belongs to the order (group, text
// number, note, own sum code, use); its text per edition and its sum codes of the editions A to J are
// values kept per level: land, a district, or a property. A level reads the value of its own level, else
// that of the district, else the land's, and names the level it came from beside it ("Niv"). A save
// stores the values marked "*" at the level saved.

#include <QChar>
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

// Refusal numbers of the line calls. kUkendtLinie answers an id with no row in the given order,
// and also a new line saved at a district or property. kLinieFindes answers a group and text
// number that another line of the order already holds.
constexpr int kUkendtLinie = 1905150;
constexpr int kLinieFindes = 1905160;

// The unique key allows one line per order, group and text number. The key of a value allows one
// per line, level, place and field, so the same field can have a land row, a row for each district
// and a row for each property side by side. IF NOT EXISTS leaves a table that is already there as
// it is, so a changed column here does not reach an existing database.
constexpr const char *kTekstSumSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS tekstsum_linie (
        id INTEGER PRIMARY KEY,
        bestilling INTEGER NOT NULL REFERENCES bestilling,
        gruppe INTEGER NOT NULL,
        num_txt INTEGER NOT NULL,
        note TEXT NOT NULL DEFAULT '',
        kode_sum TEXT NOT NULL DEFAULT ' ',
        sup_tekst TEXT NOT NULL DEFAULT '',
        koder_maa_rettes INTEGER NOT NULL DEFAULT 1,
        UNIQUE (bestilling, gruppe, num_txt)))",
    // felt: "T" and the edition for the text of that edition, or the edition letter for its sum code;
    // sted: the district at level K, the system number at level E, 0 at level L.
    R"(CREATE TABLE IF NOT EXISTS tekstsum_vaerdi (
        linie INTEGER NOT NULL REFERENCES tekstsum_linie ON DELETE CASCADE,
        niveau TEXT NOT NULL,
        sted INTEGER NOT NULL,
        felt TEXT NOT NULL,
        vaerdi TEXT NOT NULL,
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        ajour_init TEXT NOT NULL DEFAULT '',
        PRIMARY KEY (linie, niveau, sted, felt)))",
};

// The place a level reads and writes at.
struct TSted
{
    // 'L', 'K' or 'E'. A land place leaves both numbers at -1 and a district place leaves the
    // system number so. A property place needs its district too, because reading falls back to the
    // district's values.
    QChar Niveau;
    int Kreds = -1;
    int SystemNummer = -1;
};

// The value of a field as the place sees it, with the level it was set at; a space level for none.
struct TVaerdi
{
    // The defaults are what a reader gets when no level has a row: empty text, level space, date 0
    // and no initials.
    QString Vaerdi;
    QChar Niveau = u' ';
    int Dato = 0;
    QString Init;
};

// Finds the value in one query: the last condition lets in the rows this level may see, the sort
// puts the nearest level first, and only the first row is read. With land "Nettoomsætning" and
// district 4 "Omsætning i kredsen" under "TA", a property in district 4 gets the district's text
// with level K, while district 5 gets the land's with level L.
TVaerdi LaesVaerdi(sqlite3 *Db, qint64 Linie, const TSted &Sted, const QString &Felt)
{
    TSqlStatement q(Db,
        "SELECT niveau, vaerdi, ajour_dato, ajour_init FROM tekstsum_vaerdi WHERE linie = ?1 AND felt = ?2 "
        "AND ((niveau = 'E' AND sted = ?3 AND ?5 = 'E') OR (niveau = 'K' AND sted = ?4 AND ?5 IN ('K', 'E')) "
        "OR niveau = 'L') ORDER BY CASE niveau WHEN 'E' THEN 0 WHEN 'K' THEN 1 ELSE 2 END");
    q.Bind(1, Linie).Bind(2, Felt).Bind(3, Sted.SystemNummer).Bind(4, Sted.Kreds).Bind(5, QString(Sted.Niveau));
    TVaerdi v;
    // A row counts by being there, not by its content. An empty text or a blank code at a nearer
    // level therefore hides the value further out.
    if (q.Step()) {
        v.Niveau = q.Text(0).isEmpty() ? u' ' : q.Text(0).at(0);
        v.Vaerdi = q.Text(1);
        v.Dato = static_cast<int>(q.Int(2));
        v.Init = q.Text(3);
    }
    return v;
}

QChar Kode(const QString &Tekst)
{
    return Tekst.isEmpty() ? u' ' : Tekst.at(0);
}

// The sum code of edition I (0 for A) with its level letter, change date and initials.
#define Q27_UDGAVE_CASES(X) X(0, A) X(1, B) X(2, C) X(3, D) X(4, E) X(5, F) X(6, G) X(7, H) X(8, I) X(9, J)

// Maps the edition index to the state's separately named setters, since each edition has its own
// four fields. Index 1 sets KodeSumB, KodeSumBNiv, AjourDatoB and AjourInitB; an index outside 0
// to 9 sets nothing. A value without a row gives a space as code.
void SaetUdgave(bestillingsmodul::TTekstSumLinierState &L, int I, const TVaerdi &V)
{
    const QChar kode = Kode(V.Vaerdi);
    switch (I) {
#define Q27_SAET(N, U)                                                                                                 \
    case N:                                                                                                            \
        L.setKodeSum##U(kode);                                                                                         \
        L.setKodeSum##U##Niv(V.Niveau);                                                                                \
        L.setAjourDato##U(V.Dato);                                                                                     \
        L.setAjourInit##U(V.Init);                                                                                     \
        break;
        Q27_UDGAVE_CASES(Q27_SAET)
#undef Q27_SAET
    default:
        break;
    }
}

// The sum code of edition I and whether the edit marked it changed.
QChar UdgaveKode(const bestillingsmodul::TTekstSumLinierState &L, int I, bool &Aendret)
{
    switch (I) {
// The mark sits in the level field, which on reading holds L, K, E or a space. A line sent back as
// it was read thus carries no "*", and its inherited codes are not copied down to the level saved.
#define Q27_HENT(N, U)                                                                                                 \
    case N:                                                                                                            \
        Aendret = L.kodeSum##U##Niv() == u'*';                                                                         \
        return L.kodeSum##U();
        Q27_UDGAVE_CASES(Q27_HENT)
#undef Q27_HENT
    default:
        Aendret = false;
        return u' ';
    }
}

#undef Q27_UDGAVE_CASES

// Builds a line as one place sees it: its own columns first, then the text of edition Udg and the
// codes of all ten editions. Each of these eleven values is looked up by itself, so one line can
// mix levels, for example a text from the district and codes from the land.
bestillingsmodul::TekstSumLinierState LaesLinie(sqlite3 *Db, qint64 Linie, const TSted &Sted, QChar Udg)
{
    // The aliases give the columns the names the state uses, such as numTxt and kodeSum, instead
    // of the table's.
    TSqlStatement q(Db,
        "SELECT gruppe, num_txt AS numTxt, note, kode_sum AS kodeSum, sup_tekst AS supTekst, "
        "koder_maa_rettes AS koderMaaRettes FROM tekstsum_linie WHERE id = ?1");
    q.Bind(1, Linie);
    if (!q.Step())
        throw Hovedmodul::Refusal(Db, kUkendtLinie);
    auto l = RowValue<bestillingsmodul::TTekstSumLinierState>(q);
    l->setId(Hovedmodul::IdOfRow(Linie));
    // The "T" keeps text and code apart in the same table: for edition B the text is under "TB"
    // and the sum code under "B".
    const TVaerdi tekst = LaesVaerdi(Db, Linie, Sted, QStringLiteral("T") + Udg);
    l->setSumTekst(tekst.Vaerdi);
    l->setSumTekstNiv(tekst.Niveau);
    l->setAjourDatoSumTekst(tekst.Dato);
    l->setAjourInitSumTekst(tekst.Init);
    for (int i = 0; i < 10; ++i)
        SaetUdgave(*l, i, LaesVaerdi(Db, Linie, Sted, QString(QChar(u'A' + i))));
    return l;
}

// Lists the order's lines by group and then text number; an order without lines gives an empty
// array. Each line costs twelve further queries through LaesLinie, one for the line and eleven for
// its values.
bestillingsmodul::TekstSumLinierStateArray ListLinier(sqlite3 *Db, int Bestilling, const TSted &Sted, QChar Udg)
{
    KraevBestilling(Db, Bestilling);
    const QChar udgave = GyldigUdgave(Db, Udg);
    TSqlStatement q(Db, "SELECT id FROM tekstsum_linie WHERE bestilling = ?1 ORDER BY gruppe, num_txt");
    q.Bind(1, Bestilling);
    bestillingsmodul::TekstSumLinierStateArray linier;
    while (q.Step())
        linier.append(LaesLinie(Db, q.Int(0), Sted, udgave));
    return linier;
}

// Writes one value at exactly the level of Sted and leaves the other levels alone. A second save
// of the same field there replaces the row, with today's date and the new initials. An empty value
// is stored as a row as well, so it overrides the outer levels and does not bring their value
// back.
void SkrivVaerdi(
    sqlite3 *Db, qint64 Linie, const TSted &Sted, const QString &Felt, const QString &Vaerdi, const QString &Initialer)
{
    // Only the number that belongs to the level goes into the key: {K, 4} gives 4, {E, 4, 5001}
    // gives 5001 and land gives 0. LaesVaerdi compares with the same numbers, so both must change
    // together.
    const int sted = Sted.Niveau == u'E' ? Sted.SystemNummer : Sted.Niveau == u'K' ? Sted.Kreds : 0;
    TSqlStatement(Db,
        "INSERT OR REPLACE INTO tekstsum_vaerdi (linie, niveau, sted, felt, vaerdi, ajour_dato, ajour_init) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
        .Bind(1, Linie)
        .Bind(2, QString(Sted.Niveau))
        .Bind(3, sted)
        .Bind(4, Felt)
        .Bind(5, Vaerdi)
        .Bind(6, Hovedmodul::Today())
        .Bind(7, Initialer)
        .Run();
}

// Stores the line: at land level its own values (a new line is added), and at every level the values
// marked "*". Answers the line as the level now reads it.
bestillingsmodul::TekstSumLinierState GemLinie(sqlite3 *Db, int Bestilling, const TSted &Sted, QChar Udg,
    const bestillingsmodul::TTekstSumLinierState &L, const QString &Initialer)
{
    KraevBestilling(Db, Bestilling);
    const QChar udgave = GyldigUdgave(Db, Udg);
    qint64 linie = Hovedmodul::RowOfId(L.id());
    // Row 0 stands for a line not stored yet. Any other id must belong to this order, so an id
    // from another order is refused before anything is written.
    if (linie != 0) {
        TSqlStatement q(Db, "SELECT 1 FROM tekstsum_linie WHERE id = ?1 AND bestilling = ?2");
        q.Bind(1, linie).Bind(2, Bestilling);
        if (!q.Step())
            throw Hovedmodul::Refusal(Db, kUkendtLinie);
    } else if (Sted.Niveau != u'L') {
        // Only the land level can add a line; districts and properties can just put values on one
        // that exists.
        throw Hovedmodul::Refusal(Db, kUkendtLinie);
    }
    // A null character would not be the blank that the table uses for no code, so it is turned
    // into a space.
    const QString kodeSum = L.kodeSum().isNull() ? QStringLiteral(" ") : QString(L.kodeSum());
    // The note, the line's own code and the use belong to the whole order. When a district or
    // property saves, those fields of L are ignored and only marked values are stored.
    if (Sted.Niveau == u'L') {
        TSqlStatement findes(
            Db, "SELECT 1 FROM tekstsum_linie WHERE bestilling = ?1 AND gruppe = ?2 AND num_txt = ?3 AND id <> ?4");
        // The line's own row is left out, so saving it again does not collide with itself. For a
        // new line the id is 0, which no stored row has here, and every line of the order is
        // compared. Asking first gives the caller kLinieFindes instead of a failed unique
        // constraint.
        findes.Bind(1, Bestilling).Bind(2, L.gruppe()).Bind(3, L.numTxt()).Bind(4, linie);
        if (findes.Step())
            throw Hovedmodul::Refusal(Db, kLinieFindes);
        if (linie == 0) {
            TSqlStatement(Db,
                "INSERT INTO tekstsum_linie (bestilling, gruppe, num_txt, note, kode_sum, sup_tekst, koder_maa_rettes) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, 1)")
                .Bind(1, Bestilling)
                .Bind(2, L.gruppe())
                .Bind(3, L.numTxt())
                .Bind(4, L.note())
                .Bind(5, kodeSum)
                .Bind(6, L.supTekst())
                .Run();
            // Must be read before SkrivVaerdi runs, as its inserts into the value table change the
            // last row id of the connection.
            linie = sqlite3_last_insert_rowid(Db);
        } else {
            // Group and text number are not among the updated columns; an existing line keeps the
            // ones it was added with.
            TSqlStatement(Db, "UPDATE tekstsum_linie SET note = ?2, kode_sum = ?3, sup_tekst = ?4 WHERE id = ?1")
                .Bind(1, linie)
                .Bind(2, L.note())
                .Bind(3, kodeSum)
                .Bind(4, L.supTekst())
                .Run();
        }
    }
    // One save carries the text of a single edition but the codes of all ten. With edition B and
    // both the text and code D marked, the rows "TB" and "D" are written.
    if (L.sumTekstNiv() == u'*')
        SkrivVaerdi(Db, linie, Sted, QStringLiteral("T") + udgave, L.sumTekst(), Initialer);
    for (int i = 0; i < 10; ++i) {
        bool aendret = false;
        const QChar kode = UdgaveKode(L, i, aendret);
        if (aendret) {
            SkrivVaerdi(Db, linie, Sted, QString(QChar(u'A' + i)), kode.isNull() ? QStringLiteral(" ") : QString(kode),
                Initialer);
        }
    }
    // Reading again replaces each "*" with the level the value now comes from, and gives unmarked
    // fields their current values.
    return LaesLinie(Db, linie, Sted, udgave);
}

} // namespace

void RegisterTekstSumLinier(TFacade &Facade)
{
    // The three list calls differ only in the place they build. Reading goes through With, while
    // the saves and the delete below use Transaction, since one save can write a line and up to
    // eleven values.
    Facade.listTekstSumLinierLand(TAccess::Read, [](TCall &C, TFacade::TListTekstSumLinierLand &A) {
        A.Result
            = C.Server.Db.With([&A](sqlite3 *Db) { return ListLinier(Db, A.bestillingsNummer, {u'L'}, A.udgave); });
    });
    Facade.listTekstSumLinierKreds(TAccess::Read, [](TCall &C, TFacade::TListTekstSumLinierKreds &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            return ListLinier(Db, A.bestillingsNummer, {u'K', A.kredsNummer}, A.udgave);
        });
    });
    Facade.listTekstSumLinierEjendom(TAccess::Read, [](TCall &C, TFacade::TListTekstSumLinierEjendom &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            return ListLinier(Db, A.bestillingsNummer, {u'E', A.kredsNummer, A.systemNummer}, A.udgave);
        });
    });

    Facade.saveTekstSumLinieLand(TAccess::Change(Right::National()), [](TCall &C, TFacade::TSaveTekstSumLinieLand &A) {
        const QString initialer = Hovedmodul::Initialer(C);
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
            return GemLinie(Db, A.bestillingsNummer, {u'L'}, A.udgave, *A.tekstSumLinierState, initialer);
        });
    });
    Facade.saveTekstSumLinieKreds(TAccess::Change(Right::District("kredsNummer", UserGroup::DistrictUpdate)),
        [](TCall &C, TFacade::TSaveTekstSumLinieKreds &A) {
            const QString initialer = Hovedmodul::Initialer(C);
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                return GemLinie(
                    Db, A.bestillingsNummer, {u'K', A.kredsNummer}, A.udgave, *A.tekstSumLinierState, initialer);
            });
        });
    Facade.saveTekstSumLinieEjendom(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TSaveTekstSumLinieEjendom &A) {
            const QString initialer = Hovedmodul::Initialer(C);
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                return GemLinie(Db, A.bestillingsNummer, {u'E', A.kredsNummer, A.systemNummer}, A.udgave,
                    *A.tekstSumLinierState, initialer);
            });
        });
    Facade.deleteTekstSumLinieLand(
        TAccess::Change(Right::National()), [](TCall &C, TFacade::TDeleteTekstSumLinieLand &A) {
            C.Server.Db.Transaction([&A](sqlite3 *Db) {
                KraevBestilling(Db, A.bestillingsNummer);
                // The values go before the line they refer to. SQLite follows ON DELETE CASCADE
                // only on connections where foreign keys are switched on, and this order does not
                // depend on that.
                TSqlStatement(Db, "DELETE FROM tekstsum_vaerdi WHERE linie = ?1")
                    .Bind(1, Hovedmodul::RowOfId(A.tekstSumLinierState->id()))
                    .Run();
                TSqlStatement(Db, "DELETE FROM tekstsum_linie WHERE id = ?1 AND bestilling = ?2")
                    .Bind(1, Hovedmodul::RowOfId(A.tekstSumLinierState->id()))
                    .Bind(2, A.bestillingsNummer)
                    .Run();
            });
        });
}

void CreateTekstSumSchema(sqlite3 *Db)
{
    for (const char *statement : kTekstSumSchema)
        TStandinDatabase::Exec(Db, statement);
}

// Order 600, the annual report, in editions A to J: lines in three groups with texts and sum codes at
// land level, district 4 naming its own text and code, Østergård (10001) one of its own.
void SeedTekstSumDemo(sqlite3 *Db)
{
    const struct
    {
        // Koder holds one character per edition, A first, and must be ten single-byte characters
        // long because the loop indexes it directly. "XXXXX XXXX" leaves edition F blank.
        int Gruppe, NumTxt;
        const char *Note, *Tekst, *Koder;
    } linier[] = {
        {1, 1, "1", "Nettoomsætning", "XXXXXXXXXX"},
        {1, 2, "2", "Vareforbrug", "XXXXX XXXX"},
        {2, 1, "3", "Personaleomkostninger", "X X X X X "},
        {3, 1, "7", "Finansielle poster", "XSXTX     "},
    };
    for (const auto &l : linier) {
        TSqlStatement(Db,
            "INSERT INTO tekstsum_linie (bestilling, gruppe, num_txt, note, kode_sum) VALUES (600, ?1, ?2, ?3, ' ')")
            .Bind(1, l.Gruppe)
            .Bind(2, l.NumTxt)
            .Bind(3, QString::fromLatin1(l.Note))
            .Run();
        const qint64 linie = sqlite3_last_insert_rowid(Db);
        const TSted land{u'L'};
        // Each line gets twenty land rows, a text and a code for every edition. Blank codes are
        // stored too, so they read back with level L and not as missing.
        for (int i = 0; i < 10; ++i) {
            SkrivVaerdi(Db, linie, land, QStringLiteral("T") + QChar(u'A' + i), QString::fromUtf8(l.Tekst),
                QStringLiteral("LANDSADM"));
            SkrivVaerdi(Db, linie, land, QString(QChar(u'A' + i)), QString(QChar::fromLatin1(l.Koder[i])),
                QStringLiteral("LANDSADM"));
        }
    }
    // The fixed ids 1 and 2 are the first two lines inserted above, which holds when the table was
    // empty before.
    SkrivVaerdi(Db, 1, {u'K', 4}, QStringLiteral("TA"), QStringLiteral("Omsætning i kredsen"), QStringLiteral("KREDS"));
    // A blank that overrides: district 4 reads no code for edition B on this line, with level K,
    // where other districts read the land's "X".
    SkrivVaerdi(Db, 1, {u'K', 4}, QStringLiteral("B"), QStringLiteral(" "), QStringLiteral("KREDS"));
    // The same code as the land's, but property 5001 now reads it with level E, and a later change
    // at land level no longer reaches it.
    SkrivVaerdi(Db, 2, {u'E', 4, 5001}, QStringLiteral("C"), QStringLiteral("X"), QStringLiteral("DEMO"));
}

} // namespace Bestillingsmodul
