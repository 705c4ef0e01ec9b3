// The customer segments a property can be placed in, one row per segment with its type ("K" for the
// master data's segments), the supplementary item that holds a property's choice and whether it may be
// combined with other segments. The master data shows the "K" segments' items as their own grid.

#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_s.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_s.h"
#include "modules/dataoverforsel/Dataoverforsel.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Dataoverforsel {
namespace {

using TFacade = dataoverforsel::TDataoverforselFacadeSkeleton;

struct TDemoSegment
{
    int KundeSegment;
    const char *Navn;
    int ReferenceNr;
    bool KanIkkeKombineres;
};

// The organic farm stands alone; a plant farm and a livestock farm without land exclude each other.
constexpr TDemoSegment kDemoSegmenter[] = {
    {1, "Økologisk jordbrug", 669120, true},
    {2, "Planteavl", 669130, false},
    {3, "Husdyrbrug uden jord", 669133, false},
};

struct TSegmentTekst
{
    int Kode;
    const char *Tekst;
};

constexpr TSegmentTekst kSegmentTekster[] = {
    {1502062, "Kundesegmentet kan ikke kombineres med andre kundesegmenter."},
    {1502063, "Kundesegmentet kan ikke kombineres med et af de valgte kundesegmenter."},
};

} // namespace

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
}

void RegisterKundesegmenter(TFacade &Facade)
{
    Facade.listKundesegmenterMedType(TAccess::Read, [](TCall &C, TFacade::TListKundesegmenterMedType &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            dataoverforsel::KundesegmentStateArray liste;
            TSqlStatement q(Db,
                "SELECT kunde_segment, segment_navn, segment_type, sortering, reference_nr, kan_ikke_kombineres, "
                "ajour_dato, ajour_ini FROM kundesegment WHERE segment_type = ?1 ORDER BY sortering, kunde_segment");
            q.Bind(1, QString(A.segmentType));
            while (q.Step()) {
                auto s = std::make_shared<dataoverforsel::TKundesegmentState>();
                s->setId(QString::number(q.Int(0)));
                s->setKundeSegment(int(q.Int(0)));
                s->setSegmentNavn(q.Text(1));
                s->setSegmentType(q.Text(2));
                s->setSortering(int(q.Int(3)));
                s->setReferenceNr(int(q.Int(4)));
                s->setKanIkkeKombineres(q.Int(5) != 0);
                s->setAjourDato(int(q.Int(6)));
                s->setAjourIni(q.Text(7));
                liste.append(s);
            }
            return liste;
        });
    });
}

// The three "K" segments, their yes/no items in the master data's segment grid, and the texts of the
// screen's refusals.
void SeedKundesegmenter(sqlite3 *Db)
{
    using supplerendeoplysninger::SupplOplDialogbetegnelse;
    using supplerendeoplysninger::SupplOplType;
    for (const TDemoSegment &s : kDemoSegmenter) {
        TSqlStatement(Db,
            "INSERT INTO kundesegment (kunde_segment, segment_navn, segment_type, sortering, reference_nr, "
            "kan_ikke_kombineres, ajour_dato, ajour_ini) VALUES (?1, ?2, 'K', ?1, ?3, ?4, 20260101, 'DEMO')")
            .Bind(1, s.KundeSegment)
            .Bind(2, QString::fromUtf8(s.Navn))
            .Bind(3, s.ReferenceNr)
            .Bind(4, int(s.KanIkkeKombineres))
            .Run();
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
}

} // namespace Dataoverforsel
