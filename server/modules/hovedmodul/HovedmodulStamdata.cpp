// The member and the master data of its property: owner, address, SE and production numbers, the
// financial and tax years, and the areas of work the member is open for. Only read; the dates a client
// asks for do not matter, as the stand-in keeps no history.

#include <initializer_list>

#include <QDate>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRows.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Hovedmodul {
namespace {

// One row per property that has master data; "medlem_navn" is the owner as the member lists show him,
// with "*" for a blank.
constexpr const char *kStamdataSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS ejendom_stamdata (
        system_nummer INTEGER PRIMARY KEY REFERENCES ejendom,
        medlem_navn TEXT NOT NULL,
        sup_adresse TEXT NOT NULL DEFAULT '',
        titel TEXT NOT NULL DEFAULT '',
        navn TEXT NOT NULL DEFAULT '',
        gade TEXT NOT NULL DEFAULT '',
        gade_nr TEXT NOT NULL DEFAULT '',
        landsby TEXT NOT NULL DEFAULT '',
        post_nr TEXT NOT NULL DEFAULT '',
        by_navn TEXT NOT NULL DEFAULT '',
        aegtefaelle_titel TEXT NOT NULL DEFAULT '',
        aegtefaelle_navn TEXT NOT NULL DEFAULT '',
        opret_dato INTEGER NOT NULL DEFAULT 0,
        opret_init TEXT NOT NULL DEFAULT '',
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        ajour_init TEXT NOT NULL DEFAULT '',
        se_nr INTEGER NOT NULL DEFAULT 0,
        se_nr_sted0 INTEGER NOT NULL DEFAULT 0,
        prod_nr INTEGER NOT NULL DEFAULT 0,
        dag_primo_drift INTEGER NOT NULL DEFAULT 1,
        maaned_primo_drift INTEGER NOT NULL DEFAULT 1,
        dag_ultimo_drift INTEGER NOT NULL DEFAULT 31,
        maaned_ultimo_drift INTEGER NOT NULL DEFAULT 12,
        dag_primo_skat INTEGER NOT NULL DEFAULT 1,
        maaned_primo_skat INTEGER NOT NULL DEFAULT 1,
        dag_ultimo_skat INTEGER NOT NULL DEFAULT 31,
        maaned_ultimo_skat INTEGER NOT NULL DEFAULT 12,
        telefon1 TEXT NOT NULL DEFAULT '',
        traeffes1 TEXT NOT NULL DEFAULT '',
        email1 TEXT NOT NULL DEFAULT '',
        arkiv_mail TEXT NOT NULL DEFAULT '',
        legalisering_mail TEXT NOT NULL DEFAULT '',
        eannr INTEGER NOT NULL DEFAULT 0,
        er_is INTEGER NOT NULL DEFAULT 0,
        adgang_fakturering INTEGER NOT NULL DEFAULT 0,
        adgang_bogholderi INTEGER NOT NULL DEFAULT 0,
        adgang_regnskab INTEGER NOT NULL DEFAULT 0,
        adgang_okonomi INTEGER NOT NULL DEFAULT 0))",
};

struct TDemoStamdata
{
    int SystemNummer;
    const char *MedlemNavn;
    const char *Titel;
    const char *Navn;
    const char *Gade;
    const char *GadeNr;
    const char *PostNr;
    const char *ByNavn;
    const char *AegtefaelleNavn;
    int SeNr;
    int ProdNr;
    int MaanedPrimoDrift; // the financial year starts on the 1st of this month
    const char *Telefon;
    const char *Email;
    qint64 Eannr;
    bool Fakturering;
    bool Bogholderi;
    bool Regnskab;
    bool Okonomi;
};

constexpr TDemoStamdata kDemoStamdata[] = {
    {5001, "Jens*Hansen", "Gårdejer", "Jens Hansen", "Østergårdsvej", "12", "5762", "Vester Skerninge", "Mette Hansen",
        12345678, 40123, 1, "62241122", "jens@oestergaard.dk", 5790000123452, true, true, true, true},
    {5002, "Anne Marie*Vestergaard", "Landmand", "Anne Marie Vestergaard", "Vestergårdsvej", "3A", "5771", "Stenstrup",
        "", 23456789, 40456, 7, "62263344", "anne@vestergaard.dk", 0, false, true, true, false},
    {5003, "Peter*Sønder", "Gårdejer", "Peter Sønder", "Søndergårdsvej", "8", "5750", "Ringe", "Lise Sønder", 34567890,
        40789, 1, "62621020", "peter@soendergaard.dk", 0, false, true, true, false},
    {5004, "Karen*Nord", "Landmand", "Karen Nord", "Nordvej", "21", "5750", "Ringe", "", 45678901, 41012, 1, "62623040",
        "karen@nordgaard.dk", 0, false, true, true, false},
    {5005, "Sønder*og*Nord*I/S", "", "Sønder og Nord I/S", "Søndergårdsvej", "8", "5750", "Ringe", "", 56789012, 0, 1,
        "62621020", "is@soendergaard.dk", 0, false, true, true, false},
};

// The columns of a property and its master data, named after the members they fill; a property without
// master data reads empty texts and zeros.
constexpr const char *kStamdataSelect
    = "SELECT e.system_nummer AS systemNummer, e.kreds_nr AS kredsNummer, e.ejendoms_nummer AS ejendomsNummer, "
      "e.kontoplan_nr AS kontoplanNummer, s.medlem_navn AS medlemNavn, s.sup_adresse AS medlemSupAdresse, "
      "s.er_is AS erIS, s.se_nr_sted0 AS seNrSted0, s.adgang_fakturering AS adgangTilFakturering, "
      "s.adgang_bogholderi AS adgangTilBogholderi, s.adgang_regnskab AS adgangtilRegnskab, "
      "s.adgang_okonomi AS adgangtilOkonomi, s.titel AS titel, s.navn AS navn, s.gade AS gade, s.gade_nr AS gadeNr, "
      "s.landsby AS landsByNavn, s.post_nr AS postNr, s.by_navn AS byNavn, s.aegtefaelle_titel AS aegtefaeldeTitel, "
      "s.aegtefaelle_navn AS aegtefaeldeNavn, s.opret_dato AS opretDato, s.opret_init AS opretInit, "
      "s.ajour_dato AS ajourDato, s.ajour_init AS ajourInit, s.se_nr AS seNr, s.prod_nr AS prodNr, "
      "s.dag_primo_drift AS dagPrimoDrift, s.maaned_primo_drift AS maanedPrimoDrift, "
      "s.dag_primo_skat AS dagPrimoSkat, s.maaned_primo_skat AS maanedPrimoSkat, "
      "s.dag_ultimo_drift AS dagUltimoDrift, s.maaned_ultimo_drift AS maanedUltimoDrift, "
      "s.dag_ultimo_skat AS dagUltimoSkat, s.maaned_ultimo_skat AS maanedUltimoSkat, s.telefon1 AS telefonNr1, "
      "s.traeffes1 AS traeffesBedst1, s.email1 AS emailAdresse1, s.arkiv_mail AS arkivMail, "
      "s.legalisering_mail AS legaliseringMail, s.eannr AS eannr "
      "FROM ejendom e LEFT JOIN ejendom_stamdata s ON s.system_nummer = e.system_nummer ";

hovedmodul::MedlemsoplysningerState Medlem(const TSqlStatement &Q)
{
    auto m = RowValue<hovedmodul::TMedlemsoplysningerState>(Q);
    m->setId(IdOfRow(Q.Int(0)));
    return m;
}

// Runs the select with Where (Values bound as ?1, ?2, ...) and makes the answer from the row found;
// refuses an unknown property.
template<class TMake>
auto ReadProperty(TCall &Call, const char *Where, std::initializer_list<int> Values, TMake Make)
{
    return Call.Server.Db.With([&](sqlite3 *Db) {
        TSqlStatement q(Db, std::string(kStamdataSelect) + Where);
        int index = 0;
        for (const int value : Values)
            q.Bind(++index, value);
        if (!q.Step())
            throw Refusal(Db, kEjendomUkendt);
        return Make(q);
    });
}

} // namespace

void CreateStamdataSchema(sqlite3 *Db)
{
    for (const char *statement : kStamdataSchema)
        TStandinDatabase::Exec(Db, statement);
}

void SeedStamdataDemo(sqlite3 *Db)
{
    for (const TDemoStamdata &d : kDemoStamdata) {
        // The financial year runs a whole year from its first month.
        const int ultimoMaaned = d.MaanedPrimoDrift == 1 ? 12 : d.MaanedPrimoDrift - 1;
        const int ultimoDag = QDate(2001, ultimoMaaned, 1).daysInMonth();
        TSqlStatement(Db,
            "INSERT INTO ejendom_stamdata (system_nummer, medlem_navn, titel, navn, gade, gade_nr, post_nr, by_navn, "
            "aegtefaelle_navn, opret_dato, opret_init, ajour_dato, ajour_init, se_nr, se_nr_sted0, "
            "prod_nr, maaned_primo_drift, dag_ultimo_drift, maaned_ultimo_drift, telefon1, traeffes1, email1, "
            "arkiv_mail, legalisering_mail, eannr, adgang_fakturering, adgang_bogholderi, adgang_regnskab, "
            "adgang_okonomi) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, 20150301, 'DEMO', 20240115, 'DEMO', "
            "?10, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?17, ?17, ?18, ?19, ?20, ?21, ?22)")
            .Bind(1, d.SystemNummer)
            .Bind(2, QString::fromUtf8(d.MedlemNavn))
            .Bind(3, QString::fromUtf8(d.Titel))
            .Bind(4, QString::fromUtf8(d.Navn))
            .Bind(5, QString::fromUtf8(d.Gade))
            .Bind(6, QString::fromUtf8(d.GadeNr))
            .Bind(7, QString::fromUtf8(d.PostNr))
            .Bind(8, QString::fromUtf8(d.ByNavn))
            .Bind(9, QString::fromUtf8(d.AegtefaelleNavn))
            .Bind(10, d.SeNr)
            .Bind(11, d.ProdNr)
            .Bind(12, d.MaanedPrimoDrift)
            .Bind(13, ultimoDag)
            .Bind(14, ultimoMaaned)
            .Bind(15, QString::fromUtf8(d.Telefon))
            .Bind(16, QStringLiteral("Efter kl. 18"))
            .Bind(17, QString::fromUtf8(d.Email))
            .Bind(18, d.Eannr)
            .Bind(19, int(d.Fakturering))
            .Bind(20, int(d.Bogholderi))
            .Bind(21, int(d.Regnskab))
            .Bind(22, int(d.Okonomi))
            .Run();
    }
    // Østergård is run as a partnership: its cash book offers the I/S settlement the stand-in calculates.
    TStandinDatabase::Exec(Db, "UPDATE ejendom_stamdata SET er_is = 1 WHERE system_nummer = 5001");
}

void RegisterStamdata(TFacade &Facade)
{
    // A closed property does not open: it is answered without id, which the client takes for a property it
    // cannot open (1201033); an unknown one is refused.
    Facade.hentStamoplysninger(TAccess::Read, [](TCall &C, TFacade::THentStamoplysninger &A) {
        const bool lukket = C.Server.Db.With([&](sqlite3 *Db) {
            TSqlStatement q(Db,
                "SELECT 1 FROM ejendom e JOIN ejendom_nedlagt n ON n.system_nummer = e.system_nummer "
                "WHERE e.kreds_nr = ?1 AND e.ejendoms_nummer = ?2");
            q.Bind(1, A.kredsNummer).Bind(2, A.ejendomsNummer);
            return q.Step();
        });
        if (lukket) {
            A.Result = std::make_shared<hovedmodul::TMedlemsoplysningerState>();
            return;
        }
        A.Result = ReadProperty(C,
            "WHERE e.kreds_nr = ?1 AND e.ejendoms_nummer = ?2 "
            "AND NOT EXISTS (SELECT 1 FROM ejendom_nedlagt n WHERE n.system_nummer = e.system_nummer)",
            {A.kredsNummer, A.ejendomsNummer}, &Medlem);
    });
    Facade.findMedlemsoplysningerState(TAccess::Read, [](TCall &C, TFacade::TFindMedlemsoplysningerState &A) {
        A.Result = ReadProperty(C, "WHERE e.system_nummer = ?1", {A.systemNummer}, &Medlem);
    });
    // The owner's taxation: the stand-in's owners run no business-tax or capital scheme; a spouse (status 2)
    // is an owner whose spouse's civil registration number is kept, otherwise status 1.
    Facade.hentBeskatningsform(TAccess::Read, [](TCall &C, TFacade::THentBeskatningsform &A) {
        const bool aegtefaelle = C.Server.Db.With([&](sqlite3 *Db) {
            KontrollerEjendom(Db, A.systemNummer);
            TSqlStatement q(Db, "SELECT 1 FROM ejendom_cpr WHERE system_nummer = ?1 AND aegtefaelle <> ''");
            q.Bind(1, A.systemNummer);
            return q.Step();
        });
        auto form = std::make_shared<hovedmodul::TBeskatningsformState>();
        form->setId(QStringLiteral("beskatningsform:%1").arg(A.systemNummer));
        form->setAegteFaelleStatus(aegtefaelle ? 2 : 1);
        A.Result = form;
    });
}

} // namespace Hovedmodul
