// The member and the master data of its property: owner, address, SE and production numbers, the
// financial and tax years, and the areas of work the member is open for. Only read; the dates a client
// asks for do not matter, as the stand-in keeps no history.

#include <initializer_list>

#include <QDate>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "modules/Hovedmodul.h"

namespace Hovedmodul {
namespace {

// One row per property that has master data; "medlem_navn" is the owner as the member lists show him,
// with "*" for a blank.
constexpr const char *kSchema[] = {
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

constexpr TDemoStamdata kDemo[] = {
    {5001, "Jens*Hansen", "Gårdejer", "Jens Hansen", "Østergårdsvej", "12", "5762", "Vester Skerninge", "Mette Hansen",
        12345678, 40123, 1, "62 24 11 22", "jens@oestergaard.dk", 5790000123456, true, true, true, true},
    {5002, "Anne Marie*Vestergaard", "Landmand", "Anne Marie Vestergaard", "Vestergårdsvej", "3A", "5771", "Stenstrup",
        "", 23456789, 40456, 7, "62 26 33 44", "anne@vestergaard.dk", 0, false, true, true, false},
};

// The columns of a property and its master data; a property without master data reads empty texts and
// zeros.
constexpr const char *kSelect
    = "SELECT e.system_nummer, e.kreds_nr, e.ejendoms_nummer, e.kontoplan_nr, s.medlem_navn, s.sup_adresse, "
      "s.er_is, s.se_nr_sted0, s.adgang_fakturering, s.adgang_bogholderi, s.adgang_regnskab, s.adgang_okonomi, "
      "s.titel, s.navn, s.gade, s.gade_nr, s.landsby, s.post_nr, s.by_navn, s.aegtefaelle_titel, "
      "s.aegtefaelle_navn, s.opret_dato, s.opret_init, s.ajour_dato, s.ajour_init, s.se_nr, s.prod_nr, "
      "s.dag_primo_drift, s.maaned_primo_drift, s.dag_primo_skat, s.maaned_primo_skat, s.dag_ultimo_drift, "
      "s.maaned_ultimo_drift, s.dag_ultimo_skat, s.maaned_ultimo_skat, s.telefon1, s.traeffes1, s.email1, "
      "s.arkiv_mail, s.legalisering_mail, s.eannr "
      "FROM ejendom e LEFT JOIN ejendom_stamdata s ON s.system_nummer = e.system_nummer ";

int IntAt(const TSqlStatement &Q, int Column)
{
    return int(Q.Int(Column));
}

hovedmodul::MedlemsoplysningerState Medlem(const TSqlStatement &Q)
{
    auto m = std::make_shared<hovedmodul::TMedlemsoplysningerState>();
    m->setId(IdOfRow(Q.Int(0)));
    m->setSystemNummer(IntAt(Q, 0));
    m->setKredsNummer(IntAt(Q, 1));
    m->setEjendomsNummer(IntAt(Q, 2));
    m->setKontoplanNummer(IntAt(Q, 3));
    m->setMedlemNavn(Q.Text(4));
    m->setMedlemSupAdresse(Q.Text(5));
    m->setErIS(Q.Int(6) != 0);
    m->setSeNrSted0(IntAt(Q, 7));
    m->setAdgangTilFakturering(Q.Int(8) != 0);
    m->setAdgangTilBogholderi(Q.Int(9) != 0);
    m->setAdgangtilRegnskab(Q.Int(10) != 0);
    m->setAdgangtilOkonomi(Q.Int(11) != 0);
    return m;
}

hovedmodul::StamdataFasteDelState FasteDel(const TSqlStatement &Q)
{
    auto f = std::make_shared<hovedmodul::TStamdataFasteDelState>();
    f->setId(IdOfRow(Q.Int(0)));
    f->setTitel(Q.Text(12));
    f->setNavn(Q.Text(13));
    f->setSupAdr(Q.Text(5));
    f->setGade(Q.Text(14));
    f->setGadeNr(Q.Text(15));
    f->setLandsByNavn(Q.Text(16));
    f->setPostNr(Q.Text(17));
    f->setByNavn(Q.Text(18));
    f->setAegtefaeldeTitel(Q.Text(19));
    f->setAegtefaeldeNavn(Q.Text(20));
    f->setOpretDato(IntAt(Q, 21));
    f->setOpretInit(Q.Text(22));
    f->setAjourDato(IntAt(Q, 23));
    f->setAjourInit(Q.Text(24));
    return f;
}

hovedmodul::StamdataEjendomsoplysningerState Ejendomsoplysninger(const TSqlStatement &Q)
{
    auto o = std::make_shared<hovedmodul::TStamdataEjendomsoplysningerState>();
    o->setId(IdOfRow(Q.Int(0)));
    o->setSysNr(QString::number(Q.Int(0)));
    o->setKontoplanNummer(IntAt(Q, 3));
    o->setErIS(Q.Int(6) != 0);
    o->setSeNrSted0(IntAt(Q, 7));
    o->setSeNr(IntAt(Q, 25));
    o->setProdNr(double(Q.Int(26)));
    o->setDagPrimoDrift(IntAt(Q, 27));
    o->setMaanedPrimoDrift(IntAt(Q, 28));
    o->setDagPrimoSkat(IntAt(Q, 29));
    o->setMaanedPrimoSkat(IntAt(Q, 30));
    o->setDagUltimoDrift(IntAt(Q, 31));
    o->setMaanedUltimoDrift(IntAt(Q, 32));
    o->setDagUltimoSkat(IntAt(Q, 33));
    o->setMaanedUltimoSkat(IntAt(Q, 34));
    o->setTelefonNr1(Q.Text(35));
    o->setTraeffesBedst1(Q.Text(36));
    o->setEmailAdresse1(Q.Text(37));
    o->setArkivMail(Q.Text(38));
    o->setLegaliseringMail(Q.Text(39));
    o->setEannr(Q.Int(40));
    return o;
}

// Runs the select with Where (Values bound as ?1, ?2, ...) and makes the answer from the row found;
// refuses an unknown property.
template<class TMake>
auto ReadProperty(TCall &Call, const char *Where, std::initializer_list<int> Values, TMake Make)
{
    return Call.Server.Db.With([&](sqlite3 *Db) {
        TSqlStatement q(Db, std::string(kSelect) + Where);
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
    for (const char *statement : kSchema)
        TStandinDatabase::Exec(Db, statement);
}

void SeedStamdataDemo(sqlite3 *Db)
{
    for (const TDemoStamdata &d : kDemo) {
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
}

void RegisterStamdata(TFacade &Facade)
{
    Facade.hentStamoplysninger(TAccess::Session, [](TCall &C, TFacade::THentStamoplysninger &A) {
        A.Result = ReadProperty(
            C, "WHERE e.kreds_nr = ?1 AND e.ejendoms_nummer = ?2", {A.kredsNummer, A.ejendomsNummer}, &Medlem);
    });
    Facade.findMedlemsoplysningerState(TAccess::Session, [](TCall &C, TFacade::TFindMedlemsoplysningerState &A) {
        A.Result = ReadProperty(C, "WHERE e.system_nummer = ?1", {A.systemNummer}, &Medlem);
    });
    Facade.hentStamdataFasteDel(TAccess::Session, [](TCall &C, TFacade::THentStamdataFasteDel &A) {
        A.Result = ReadProperty(
            C, "WHERE e.system_nummer = ?1 AND e.kreds_nr = ?2", {A.systemNummer, A.kredsNummer}, &FasteDel);
    });
    Facade.hentStamdataEjendomsoplysninger(
        TAccess::Session, [](TCall &C, TFacade::THentStamdataEjendomsoplysninger &A) {
            A.Result = ReadProperty(C, "WHERE e.system_nummer = ?1 AND e.kreds_nr = ?2",
                {A.systemNummer, A.kredsNummer}, &Ejendomsoplysninger);
        });
}

} // namespace Hovedmodul
