// The customer segments a property can be placed in, one row per segment with its type ("K" for the
// master data's segments), the supplementary item that holds a property's choice and whether it may be
// combined with other segments. The master data shows the "K" segments' items as their own grid. A
// property has chosen the segments whose item it holds as yes today. A segment's postings pair a general
// account with the account the segment's postings go to instead; a segment with postings is not deleted.
// Segments and their postings are national data.

#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRights.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_s.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_s.h"
#include "modules/dataoverforsel/Dataoverforsel.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Dataoverforsel {
namespace {

using TFacade = dataoverforsel::TDataoverforselFacadeSkeleton;

// A seed row for both segment tables below. The seeding statements bind KundeSegment as the key
// and as the sort value, so a segment with a higher number also comes later in the lists of its
// type.
struct TDemoSegment
{
    // Primary key of the stored row, so a number may occur once across kDemoSegmenter and
    // kPosteringsSegmenter together.
    int KundeSegment;
    const char *Navn;
    // Number of the supplementary item that holds a property's choice. SeedKundesegmenter creates
    // that item under the same number; the posting segments carry 0 and get no item.
    int ReferenceNr;
    // Stored as 0 or 1. SeedPosteringsSegmenter writes a fixed 0 instead of reading this field.
    bool KanIkkeKombineres;
};

// The organic farm stands alone; a plant farm and a livestock farm without land exclude each other.
constexpr TDemoSegment kDemoSegmenter[] = {
    {1, "Økologisk jordbrug", 669120, true},
    {2, "Planteavl", 669130, false},
    {3, "Husdyrbrug uden jord", 669133, false},
};

// The segments of the automatic posting, which the master data does not offer.
constexpr TDemoSegment kPosteringsSegmenter[] = {
    {11, "Slagtesvin", 0, false},
    {12, "Malkekvæg", 0, false},
};

// A seed posting: the general account as basic account and sub-account, then the account that
// takes its place for the segment. The row {11, 2010, 0, 2010, 5} sends 2010/0 to 2010/5 for
// segment 11.
struct TDemoSegmentKontering
{
    // Must be a number from kPosteringsSegmenter or another stored segment, as the table column
    // refers to kundesegment.
    int KundeSegment;
    int GenerelGrund;
    int GenerelSpec;
    int SegmentGrund;
    int SegmentSpec;
};

// The position in the table gives the id, SK-1 to SK-3. 2010/0 may stand here twice because the
// unique key is the general account together with the segment: segment 11 sends it to 2010/5,
// segment 12 to 2210/0.
constexpr TDemoSegmentKontering kSegmentKonteringer[] = {
    {11, 2010, 0, 2010, 5},
    {11, 1110, 0, 1110, 5},
    {12, 2010, 0, 2210, 0},
};

// Thrown by deleteKundesegment while a posting still names the segment.
constexpr TRefusal kSegmentHarKonteringer{1516040, "Kundesegmentet har konteringer og kan ikke slettes."};
// Thrown by GemSegment after trimming, so a name of blanks counts as no name.
constexpr TRefusal kSegmentUdenNavn{1516082, "Kundesegmentet skal have et navn."};
// Thrown when a stored segment comes back with another number than its id stands for.
constexpr TRefusal kSegmentNummerFast{1516083, "Kundesegmentets nummer kan ikke ændres."};
// Thrown by GemSegmentKontering when the posting names a segment that is not stored.
constexpr TRefusal kSegmentUkendt{1516084, "Kundesegmentet findes ikke."};
// The goods-text rules' refusal of an unknown account, whose text they keep.
constexpr TRefusal kSegmentKontoUkendt{1516010, "Kontoen findes ikke i kontoplanen."};
// Its text, kept with the automatic posting's, names the segment.
constexpr int kSegmentTypeUgyldig = 1213038;

// Segment() reads these columns by position, 0 to 7. A new column goes at the end, or the indexes
// there must move with it.
constexpr const char *kSegmentKolonner = "kunde_segment, segment_navn, segment_type, sortering, reference_nr, "
                                         "kan_ikke_kombineres, ajour_dato, ajour_ini";

// Builds the state from the row the statement stands on, so the caller must have stepped to a row
// first. The columns must come in the order of kSegmentKolonner.
dataoverforsel::KundesegmentState Segment(TSqlStatement &Q)
{
    auto s = std::make_shared<dataoverforsel::TKundesegmentState>();
    // The id is the segment number written as text; GemSegment turns it back into the number with
    // RowOfId.
    s->setId(QString::number(Q.Int(0)));
    s->setKundeSegment(int(Q.Int(0)));
    s->setSegmentNavn(Q.Text(1));
    s->setSegmentType(Q.Text(2));
    s->setSortering(int(Q.Int(3)));
    s->setReferenceNr(int(Q.Int(4)));
    s->setKanIkkeKombineres(Q.Int(5) != 0);
    s->setAjourDato(int(Q.Int(6)));
    s->setAjourIni(Q.Text(7));
    return s;
}

// Steps through the statement to its end and keeps the order of the query. No rows give an empty
// list.
dataoverforsel::KundesegmentStateArray Segmenter(TSqlStatement &Q)
{
    dataoverforsel::KundesegmentStateArray liste;
    while (Q.Step())
        liste.append(Segment(Q));
    return liste;
}

// The text ends with a space so that callers can append their WHERE directly. An account can be in
// several charts, so its name is taken from the chart with the lowest kontoplan_nr, and an account
// without a row gets an empty name instead of NULL. The inner join leaves out a posting whose
// segment has no row.
constexpr const char *kKonteringSelect
    = "SELECT k.id, k.generel_grund, k.generel_spec, coalesce((SELECT navn FROM konto WHERE grundkonto = "
      "k.generel_grund AND specifikation = k.generel_spec ORDER BY kontoplan_nr LIMIT 1), ''), k.kunde_segment, "
      "s.segment_navn, k.segment_grund, k.segment_spec, coalesce((SELECT navn FROM konto WHERE grundkonto = "
      "k.segment_grund AND specifikation = k.segment_spec ORDER BY kontoplan_nr LIMIT 1), ''), k.ajour_dato, "
      "k.ajour_ini FROM kundesegment_kontering k JOIN kundesegment s ON s.kunde_segment = k.kunde_segment ";

// Reads the current row by position, 0 to 10, in the order of kKonteringSelect; both must be
// changed together. The two account names and the segment name are looked up by the query and not
// stored with the posting.
dataoverforsel::KundesegmentKonteringState SegmentKontering(TSqlStatement &Q)
{
    auto k = std::make_shared<dataoverforsel::TKundesegmentKonteringState>();
    k->setId(Q.Text(0));
    k->setGenerelKontogrund(int(Q.Int(1)));
    k->setGenerelKontospec(int(Q.Int(2)));
    k->setGenerelKontotekst(Q.Text(3));
    k->setKundeSegment(int(Q.Int(4)));
    k->setSegmentNavn(Q.Text(5));
    k->setSegmentKontogrund(int(Q.Int(6)));
    k->setSegmentKontospec(int(Q.Int(7)));
    k->setSegmentKontotekst(Q.Text(8));
    k->setAjourDato(int(Q.Int(9)));
    k->setAjourIni(Q.Text(10));
    return k;
}

// The postings by the accounts (-1 for any basic account or sub-account) and the segments (none: all).
dataoverforsel::KundesegmentKonteringStateArray SegmentKonteringer(
    sqlite3 *Db, const TFacade::TListKundeSegmenterOgKontering &A)
{
    // The chosen segments become one comma-separated text, so a single parameter carries a list of
    // whatever length.
    QStringList segmenter;
    for (const dataoverforsel::KundesegmentState &s : A.kundesegmenter)
        segmenter.append(QString::number(s->kundeSegment()));
    // A negative account number switches its condition off; 0 cannot do that, as it is a real
    // sub-account. The segment list is matched with commas around both sides: "11,12" becomes
    // ",11,12,", where ",11," is found but ",1," is not. With the seeded rows, general account
    // 2010 and the rest at -1 give 2010/0 for segment 11 and then for segment 12.
    TSqlStatement q(Db,
        std::string(kKonteringSelect)
            + "WHERE (?1 < 0 OR k.generel_grund = ?1) AND (?2 < 0 OR k.generel_spec = ?2) AND (?3 < 0 OR "
              "k.segment_grund = ?3) AND (?4 < 0 OR k.segment_spec = ?4) AND (?5 = '' OR instr(',' || ?5 || ',', ',' "
              "|| k.kunde_segment || ',') > 0) ORDER BY k.generel_grund, k.generel_spec, s.sortering, "
              "k.kunde_segment");
    // The numbered parameters occur several times in the text but are bound once.
    q.Bind(1, A.generelKontogrund).Bind(2, A.generelKontospec).Bind(3, A.segmentKontogrund);
    q.Bind(4, A.segmentKontospec).Bind(5, segmenter.join(QLatin1Char(',')));
    dataoverforsel::KundesegmentKonteringStateArray liste;
    while (q.Step())
        liste.append(SegmentKontering(q));
    return liste;
}

// Throws the refusal with the text of the constant, so it needs no database handle. Being
// noreturn, it ends the caller's branch without a return or an else.
[[noreturn]] void AfvisSegment(const TRefusal &R)
{
    throw EStandinFault::InvalidState(QString::fromUtf8(R.Text), R.Code);
}

// A segment is kept under its number: a new one whose number is held changes that segment, one without
// a number gets the next; a stored segment keeps its number, as its postings and the properties' items
// name it.
dataoverforsel::KundesegmentState GemSegment(sqlite3 *Db, const TCall &C, const dataoverforsel::TKundesegmentState &S)
{
    // Name and type are normalised before they are checked and stored: " k " is kept as "K". The
    // lists by type compare the stored text exactly, so an untidy type would drop out of them.
    const QString navn = S.segmentNavn().trimmed();
    const QString type = S.segmentType().trimmed().toUpper();
    if (navn.isEmpty())
        AfvisSegment(kSegmentUdenNavn);
    // "K" and "T" are the two types accepted. This refusal goes through Hovedmodul::Afvisning,
    // which is also given the segment's id, the field and the name as the parameter.
    if (type != QLatin1String("K") && type != QLatin1String("T"))
        throw Hovedmodul::Afvisning(Db, kSegmentTypeUgyldig, S.id(), QStringLiteral("segmentType"), {navn});
    int nummer = S.kundeSegment();
    // For a stored segment the number sent must equal the number of the row its id points to.
    // Sending 0 for stored segment 11 is therefore refused too and does not reach the numbering
    // below.
    if (!Hovedmodul::ErNytId(S.id())) {
        TSqlStatement gemt(Db, "SELECT kunde_segment FROM kundesegment WHERE kunde_segment = ?1");
        gemt.Bind(1, Hovedmodul::RowOfId(S.id()));
        if (gemt.Step() && gemt.Int(0) != nummer)
            AfvisSegment(kSegmentNummerFast);
    }
    // One more than the highest number in use, over both types: with the seeded segments 1, 2, 3,
    // 11 and 12 the next is 13, and an empty table gives 1. Deleting the highest segment frees its
    // number for the next new one.
    if (nummer <= 0) {
        TSqlStatement n(Db, "SELECT coalesce(max(kunde_segment), 0) + 1 FROM kundesegment");
        // The aggregate yields exactly one row even for an empty table, so the result of the step
        // needs no check.
        n.Step();
        nummer = int(n.Int(0));
    }
    // One statement covers both creating and changing: when the number is held, the conflict
    // branch overwrites the other columns with the values just bound. The date and initials are
    // set here and not taken from the client.
    TSqlStatement(Db,
        "INSERT INTO kundesegment (kunde_segment, segment_navn, segment_type, sortering, reference_nr, "
        "kan_ikke_kombineres, ajour_dato, ajour_ini) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) ON CONFLICT "
        "(kunde_segment) DO UPDATE SET segment_navn = excluded.segment_navn, segment_type = excluded.segment_type, "
        "sortering = excluded.sortering, reference_nr = excluded.reference_nr, kan_ikke_kombineres = "
        "excluded.kan_ikke_kombineres, ajour_dato = excluded.ajour_dato, ajour_ini = excluded.ajour_ini")
        .Bind(1, nummer)
        .Bind(2, navn)
        .Bind(3, type)
        .Bind(4, S.sortering())
        .Bind(5, S.referenceNr())
        .Bind(6, int(S.kanIkkeKombineres()))
        .Bind(7, Hovedmodul::Today())
        .Bind(8, Hovedmodul::Initialer(C))
        .Run();
    // Reads the row back so that the answer shows what was stored: the trimmed name, the number
    // given and the new date and initials.
    TSqlStatement q(Db, std::string("SELECT ") + kSegmentKolonner + " FROM kundesegment WHERE kunde_segment = ?1");
    q.Bind(1, nummer);
    q.Step();
    return Segment(q);
}

// A posting is kept under its general account and segment: a new one whose key is held changes the
// stored one, a stored one moved onto another's key is refused. Both accounts must be in a chart.
dataoverforsel::KundesegmentKonteringState GemSegmentKontering(
    sqlite3 *Db, const TCall &C, const dataoverforsel::TKundesegmentKonteringState &K)
{
    // Checked before anything is written. Without the segment's row the inner join in the final
    // read would find nothing to answer with.
    TSqlStatement s(Db, "SELECT 1 FROM kundesegment WHERE kunde_segment = ?1");
    s.Bind(1, K.kundeSegment());
    if (!s.Step())
        AfvisSegment(kSegmentUkendt);
    // The same check runs for the general account and for the segment's account; the first one
    // that is unknown stops the save.
    for (const auto &[grund, underkonto] : {std::pair{K.generelKontogrund(), K.generelKontospec()},
             std::pair{K.segmentKontogrund(), K.segmentKontospec()}}) {
        // The condition on ?1 refuses a basic account of 0 or below even if the chart had such a
        // row. The sub-account may be 0.
        TSqlStatement k(Db, "SELECT 1 FROM konto WHERE grundkonto = ?1 AND specifikation = ?2 AND ?1 > 0");
        k.Bind(1, grund).Bind(2, underkonto);
        if (!k.Step())
            AfvisSegment(kSegmentKontoUkendt);
    }
    // Finds the posting that already holds this general account and segment, if there is one.
    TSqlStatement n(Db,
        "SELECT id FROM kundesegment_kontering WHERE generel_grund = ?1 AND generel_spec = ?2 AND kunde_segment = ?3");
    n.Bind(1, K.generelKontogrund()).Bind(2, K.generelKontospec()).Bind(3, K.kundeSegment());
    // GemmeId gets both the id sent and the id of the key's present holder, empty when the key is
    // free, and from these settles the id to store under. It must come before the insert, whose
    // conflict branch looks at the id and not at the unique key.
    const QString id = GemmeId(Db, "kundesegment_kontering", "SK-", K.id(), n.Step() ? n.Text(0) : QString());
    // The number is cut from the id from the fourth character on, "SK-12" giving 12, so the prefix
    // must stay three characters long. A change keeps the stored number but may move the posting
    // to another general account or segment.
    TSqlStatement(Db,
        "INSERT INTO kundesegment_kontering (id, nummer, generel_grund, generel_spec, kunde_segment, segment_grund, "
        "segment_spec, ajour_dato, ajour_ini) VALUES (?1, CAST(substr(?1, 4) AS INTEGER), ?2, ?3, ?4, ?5, ?6, ?7, ?8) "
        "ON CONFLICT (id) DO UPDATE SET generel_grund = excluded.generel_grund, generel_spec = excluded.generel_spec, "
        "kunde_segment = excluded.kunde_segment, segment_grund = excluded.segment_grund, segment_spec = "
        "excluded.segment_spec, ajour_dato = excluded.ajour_dato, ajour_ini = excluded.ajour_ini")
        .Bind(1, id)
        .Bind(2, K.generelKontogrund())
        .Bind(3, K.generelKontospec())
        .Bind(4, K.kundeSegment())
        .Bind(5, K.segmentKontogrund())
        .Bind(6, K.segmentKontospec())
        .Bind(7, Hovedmodul::Today())
        .Bind(8, Hovedmodul::Initialer(C))
        .Run();
    // Read back through the joined query because the answer also carries the segment's name and
    // both account names, which are not in the table written.
    TSqlStatement q(Db, std::string(kKonteringSelect) + "WHERE k.id = ?1");
    q.Bind(1, id);
    q.Step();
    return SegmentKontering(q);
}

// A message code with its UTF-8 text, held here just to be stored by SeedKundesegmenter.
struct TSegmentTekst
{
    int Kode;
    const char *Tekst;
};

// The first text is for a segment that stands alone, the second for segments that exclude each
// other.
constexpr TSegmentTekst kSegmentTekster[] = {
    {1502062, "Kundesegmentet kan ikke kombineres med andre kundesegmenter."},
    {1502063, "Kundesegmentet kan ikke kombineres med et af de valgte kundesegmenter."},
};

// Must run on empty tables: the inserts have no conflict branch, so a second run stops at the
// first segment's primary key. The segments go in before the postings that refer to them.
void SeedPosteringsSegmenter(sqlite3 *Db)
{
    const int aar = Hovedmodul::DemoAar();
    for (const TDemoSegment &s : kPosteringsSegmenter) {
        // These segments get type "T", which keeps them out of a list asked for "K". The date is
        // built as year, month and day in one number: year 2026 gives 20260101.
        TSqlStatement(Db,
            "INSERT INTO kundesegment (kunde_segment, segment_navn, segment_type, sortering, reference_nr, "
            "kan_ikke_kombineres, ajour_dato, ajour_ini) VALUES (?1, ?2, 'T', ?1, ?3, 0, ?4, 'LANDSADM')")
            .Bind(1, s.KundeSegment)
            .Bind(2, QString::fromUtf8(s.Navn))
            .Bind(3, s.ReferenceNr)
            .Bind(4, aar * 10000 + 101)
            .Run();
    }
    // Counts from 1 and feeds both the id and the number, so seeded rows agree with the way
    // GemSegmentKontering derives one from the other.
    int nummer = 0;
    for (const TDemoSegmentKontering &k : kSegmentKonteringer) {
        ++nummer;
        TSqlStatement(Db,
            "INSERT INTO kundesegment_kontering (id, nummer, generel_grund, generel_spec, kunde_segment, "
            "segment_grund, "
            "segment_spec, ajour_dato, ajour_ini) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 'LANDSADM')")
            .Bind(1, QStringLiteral("SK-%1").arg(nummer))
            .Bind(2, nummer)
            .Bind(3, k.GenerelGrund)
            .Bind(4, k.GenerelSpec)
            .Bind(5, k.KundeSegment)
            .Bind(6, k.SegmentGrund)
            .Bind(7, k.SegmentSpec)
            .Bind(8, aar * 10000 + 101)
            .Run();
    }
    // The texts stored are the same constants that are thrown, so a changed wording reaches both.
    // The unknown-account refusal is left out, as its text is kept elsewhere.
    for (const TRefusal &t : {kSegmentHarKonteringer, kSegmentUdenNavn, kSegmentNummerFast, kSegmentUkendt})
        Hovedmodul::GemFejltekst(Db, t.Code, 1, QString::fromUtf8(t.Text));
}

} // namespace

// Creates the segments before the postings that refer to them. An existing table is left as it is,
// so a column added here does not appear in a database that already has the table.
void CreateKundesegmentSchema(sqlite3 *Db)
{
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS kundesegment (
        kunde_segment INTEGER PRIMARY KEY,
        segment_navn TEXT NOT NULL,
        segment_type TEXT NOT NULL,
        sortering INTEGER NOT NULL,
        reference_nr INTEGER NOT NULL,
        kan_ikke_kombineres INTEGER NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL))");
    // The unique key lets a general account have one posting per segment, and GemSegmentKontering
    // looks up the same three columns. The reference has no cascade, so postings do not go away
    // with their segment.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS kundesegment_kontering (
        id TEXT PRIMARY KEY,
        nummer INTEGER NOT NULL,
        generel_grund INTEGER NOT NULL,
        generel_spec INTEGER NOT NULL,
        kunde_segment INTEGER NOT NULL REFERENCES kundesegment,
        segment_grund INTEGER NOT NULL,
        segment_spec INTEGER NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL,
        UNIQUE (generel_grund, generel_spec, kunde_segment)))");
}

// Connects the facade's calls to the functions above. The lists need read access and run in With;
// saving and deleting need the national right and run in a transaction.
void RegisterKundesegmenter(TFacade &Facade)
{
    Facade.listKundesegmenterMedType(TAccess::Read, [](TCall &C, TFacade::TListKundesegmenterMedType &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            // The type is compared as sent, without trimming or change of case, so "k" finds
            // nothing.
            TSqlStatement q(Db,
                std::string("SELECT ") + kSegmentKolonner
                    + " FROM kundesegment WHERE segment_type = ?1 ORDER BY sortering, kunde_segment");
            q.Bind(1, QString(A.segmentType));
            return Segmenter(q);
        });
    });
    Facade.listAlleKundesegmenter(TAccess::Read, [](TCall &C, TFacade::TListAlleKundesegmenter &A) {
        A.Result = C.Server.Db.With([](sqlite3 *Db) {
            // Sorting on the type first keeps the "K" segments together ahead of the "T" segments.
            TSqlStatement q(Db,
                std::string("SELECT ") + kSegmentKolonner
                    + " FROM kundesegment ORDER BY segment_type, sortering, kunde_segment");
            return Segmenter(q);
        });
    });
    Facade.listValgteKundesegmenter(TAccess::Read, [](TCall &C, TFacade::TListValgteKundesegmenter &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            // EXISTS gives a segment once even if several values of its item apply today. Both
            // dates are inclusive, and an end of 0 means open: on 20260315 a value ending 20260315
            // counts, one ending 20260314 does not.
            TSqlStatement q(Db,
                std::string("SELECT ") + kSegmentKolonner
                    + " FROM kundesegment s WHERE EXISTS (SELECT 1 FROM suppl_vaerdi v WHERE v.reference_nummer = "
                      "s.reference_nr AND v.system_nummer = ?1 AND v.boolsk <> 0 AND v.dato_start <= ?2 AND "
                      "(v.dato_slut = 0 OR v.dato_slut >= ?2)) ORDER BY segment_type, sortering, kunde_segment");
            q.Bind(1, A.systemNummer).Bind(2, Hovedmodul::Today());
            return Segmenter(q);
        });
    });
    Facade.listKundeSegmenterOgKontering(TAccess::Read, [](TCall &C, TFacade::TListKundeSegmenterOgKontering &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return SegmentKonteringer(Db, A); });
    });
    Facade.deleteKundesegmentKontering(
        TAccess::Change(Right::National()), [](TCall &C, TFacade::TDeleteKundesegmentKontering &A) {
            C.Server.Db.Transaction([&A](sqlite3 *Db) {
                // Goes by the id alone; an id with no row deletes nothing and raises no refusal.
                TSqlStatement(Db, "DELETE FROM kundesegment_kontering WHERE id = ?1")
                    .Bind(1, A.kundesegmentKontering->id())
                    .Run();
            });
        });
    Facade.saveKundesegmentKontering(
        TAccess::Change(Right::National()), [](TCall &C, TFacade::TSaveKundesegmentKontering &A) {
            const auto &kontering = Hovedmodul::Given(A.kundesegmentKontering, "kundesegmentKontering");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) { return GemSegmentKontering(Db, C, kontering); });
        });
    Facade.saveKundesegment(TAccess::Change(Right::National()), [](TCall &C, TFacade::TSaveKundesegment &A) {
        const auto &segment = Hovedmodul::Given(A.kundesegment, "kundesegment");
        // The checks, the choice of the next number, the write and the read-back share one
        // transaction.
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) { return GemSegment(Db, C, segment); });
    });
    Facade.deleteKundesegment(TAccess::Change(Right::National()), [](TCall &C, TFacade::TDeleteKundesegment &A) {
        C.Server.Db.Transaction([&A](sqlite3 *Db) {
            // The look for postings and the delete belong in the same transaction, so that the
            // answer still holds when the row is removed.
            TSqlStatement k(Db, "SELECT 1 FROM kundesegment_kontering WHERE kunde_segment = ?1");
            k.Bind(1, A.kundesegment->kundeSegment());
            if (k.Step())
                throw EStandinFault::InvalidState(
                    QString::fromUtf8(kSegmentHarKonteringer.Text), kSegmentHarKonteringer.Code);
            // The segment is found by its number, not its id. The supplementary item and the
            // properties' values for it are not touched.
            TSqlStatement(Db, "DELETE FROM kundesegment WHERE kunde_segment = ?1")
                .Bind(1, A.kundesegment->kundeSegment())
                .Run();
        });
    });
}

// The three "K" segments, their yes/no items in the master data's segment grid, and the texts of the
// screen's refusals.
void SeedKundesegmenter(sqlite3 *Db)
{
    using supplerendeoplysninger::SupplOplDialogbetegnelse;
    using supplerendeoplysninger::SupplOplType;
    // The supplementary item gets the segment's reference number, name and sort value; the shared
    // reference number is what listValgteKundesegmenter later joins on.
    for (const TDemoSegment &s : kDemoSegmenter) {
        TSqlStatement(Db,
            "INSERT INTO kundesegment (kunde_segment, segment_navn, segment_type, sortering, reference_nr, "
            "kan_ikke_kombineres, ajour_dato, ajour_ini) VALUES (?1, ?2, 'K', ?1, ?3, ?4, 20260101, 'DEMO')")
            .Bind(1, s.KundeSegment)
            .Bind(2, QString::fromUtf8(s.Navn))
            .Bind(3, s.ReferenceNr)
            .Bind(4, int(s.KanIkkeKombineres))
            .Run();
        // The item is of the yes/no type because a choice is read from the value's boolsk column.
        TSqlStatement(Db,
            "INSERT INTO suppl_oplysning (reference_nummer, tekst, type, sortering, billed_kode, dialog_betegnelse, "
            "periodespecifik) VALUES (?1, ?2, ?3, ?4, '', ?5, 0)")
            .Bind(1, s.ReferenceNr)
            .Bind(2, QString::fromUtf8(s.Navn))
            .Bind(3, int(SupplOplType::SO_TYPE_BOOLSK))
            .Bind(4, s.KundeSegment)
            .Bind(5, int(SupplOplDialogbetegnelse::KUNDESEGMENT))
            .Run();
    }
    for (const TSegmentTekst &t : kSegmentTekster)
        Hovedmodul::GemFejltekst(Db, t.Kode, 1, QString::fromUtf8(t.Tekst));
    // Part of the same seeding, with numbers that do not overlap the "K" segments'.
    SeedPosteringsSegmenter(Db);
}

} // namespace Dataoverforsel
