// The ordering facade: the start of a property's operations year, and what the tax authority holds on a
// property. Its annual statement is kept per property and period as lines in statement order, each with
// this system's amount and the authority's (in øre, so that they come back exactly); the difference is
// computed when the lines are read. Whether the control information may be fetched is a mark per property.

#include <algorithm>
#include <cstdint>

#include <QDate>
#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRows.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_s.h"
#include "modules/StandinModules.h"
#include "modules/bestillingsmodul/Bestillingsmodul.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "platform/Kalender.h"

namespace Bestillingsmodul {

namespace {

// The amount of a heading, which has none.
constexpr double kNullBeloeb = -1e125;

constexpr const char *kSchema[] = {
    // A line without amounts (both null) is a heading.
    R"(CREATE TABLE IF NOT EXISTS aarsopgoerelse_skat (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        periode_fra INTEGER NOT NULL,
        periode_til INTEGER NOT NULL,
        nr INTEGER NOT NULL,
        niveau INTEGER NOT NULL,
        tekst TEXT NOT NULL,
        oere_q27 INTEGER,
        oere_skat INTEGER,
        UNIQUE (system_nummer, periode_fra, periode_til, nr)))",
    R"(CREATE TABLE IF NOT EXISTS skat_kontrol (
        system_nummer INTEGER PRIMARY KEY REFERENCES ejendom,
        maa_hentes INTEGER NOT NULL))",
};

void CheckEjendom(sqlite3 *Db, int SystemNummer)
{
    TSqlStatement q(Db, "SELECT 1 FROM ejendom WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    if (!q.Step())
        throw Hovedmodul::Refusal(Db, Hovedmodul::kEjendomUkendt);
}

bool MaaHentes(sqlite3 *Db, int SystemNummer)
{
    CheckEjendom(Db, SystemNummer);
    TSqlStatement q(Db, "SELECT maa_hentes FROM skat_kontrol WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    return q.Step() && q.Int(0) != 0;
}

double Kroner(qint64 Oere)
{
    return double(Oere) / 100.0;
}

// The first day of the property's operations year that holds today, from the day and month its master
// data start the year on.
int PrimoDrift(sqlite3 *Db, int SystemNummer)
{
    CheckEjendom(Db, SystemNummer);
    TSqlStatement q(Db, "SELECT dag_primo_drift, maaned_primo_drift FROM ejendom_stamdata WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    const bool fundet = q.Step();
    const int dag = fundet ? int(q.Int(0)) : 1;
    const int maaned = fundet ? int(q.Int(1)) : 1;
    const QDate idag = Kalender::IDag();
    QDate primo(idag.year(), std::clamp(maaned, 1, 12), 1);
    primo = primo.addDays(std::clamp(dag, 1, primo.daysInMonth()) - 1);
    if (primo > idag)
        primo = primo.addYears(-1);
    return Hovedmodul::Dato(primo);
}

// The lines of the period in statement order; a line has deeper lines when the next one lies deeper.
bestillingsmodul::AarsopgoerelseSkatStateArray Linier(sqlite3 *Db, int SystemNummer, int Fra, int Til)
{
    CheckEjendom(Db, SystemNummer);
    TSqlStatement q(Db,
        "SELECT id, niveau AS niveau, tekst AS linieTekst, oere_q27, oere_skat FROM aarsopgoerelse_skat "
        "WHERE system_nummer = ?1 AND periode_fra = ?2 AND periode_til = ?3 ORDER BY nr");
    q.Bind(1, SystemNummer).Bind(2, Fra).Bind(3, Til);
    bestillingsmodul::AarsopgoerelseSkatStateArray linier;
    while (q.Step()) {
        auto linie = RowValue<bestillingsmodul::TAarsopgoerelseSkatState>(q);
        linie->setId(QStringLiteral("skat-%1").arg(q.Int(0)));
        if (q.IsNull(3) || q.IsNull(4)) {
            linie->setVaerdiQ27(kNullBeloeb);
            linie->setVaerdiSKAT(kNullBeloeb);
            linie->setVaerdiDiff(kNullBeloeb);
        } else {
            linie->setVaerdiQ27(Kroner(q.Int(3)));
            linie->setVaerdiSKAT(Kroner(q.Int(4)));
            linie->setVaerdiDiff(Kroner(q.Int(3) - q.Int(4)));
        }
        if (!linier.isEmpty() && linier.last()->niveau() < linie->niveau())
            linier.last()->setUdfold(true);
        linier.append(linie);
    }
    return linier;
}

void RegisterHandlers(TDispatcher &D)
{
    auto &facade = D.Serve<TFacade>();
    RegisterTekstSumLinier(facade);
    RegisterKoersler(facade);
    RegisterNumre(facade);
    RegisterAfsnit(facade);
    RegisterBestillinger(facade);
    RegisterUBX(facade);

    facade.listAarsOpgoerelseLinier(TAccess::Read, [](TCall &C, TFacade::TListAarsOpgoerelseLinier &A) {
        A.Result
            = C.Server.Db.With([&A](sqlite3 *Db) { return Linier(Db, A.systemNummer, A.periodeFra, A.periodeTil); });
    });

    facade.hentPrimoDrift(TAccess::Read, [](TCall &C, TFacade::THentPrimoDrift &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return PrimoDrift(Db, A.systemNummer); });
    });

    facade.maaKontrolOplysningerHentes(TAccess::Read, [](TCall &C, TFacade::TMaaKontrolOplysningerHentes &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return MaaHentes(Db, A.systemNummer); });
    });

    // The order goes through where the information may be fetched; elsewhere the answer says why not.
    facade.hentKontrolOplysningerFraSkat(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::THentKontrolOplysningerFraSkat &A) {
            if (C.Server.Db.With([&A](sqlite3 *Db) { return MaaHentes(Db, A.systemNummer); }))
                return;
            auto fejl = std::make_shared<generel::TInvalidStateState>();
            fejl->setCName(QStringLiteral("KontrolOplysningerState"));
            fejl->setErrorText(QStringLiteral("Kontroloplysninger fra SKAT kan ikke hentes for ejendommen."));
            A.invalidStates.append(fejl);
        });
}

void CreateSchema(sqlite3 *Db)
{
    for (const char *statement : kSchema)
        TStandinDatabase::Exec(Db, statement);
    CreateNumreSchema(Db);
    CreateTekstSumSchema(Db);
    CreateKoerselSchema(Db);
    CreateAfsnitSchema(Db);
    CreateBestillingSchema(Db);
}

// The texts of the module's codes that the master data's error texts do not hold already, and of the
// codes the ordering screens show of their own.
struct TFejltekst
{
    int Kode;
    int Linie;
    const char *Tekst;
};

constexpr TFejltekst kFejltekster[] = {
    {1904001, 1, "Datoen kan ikke læses. Skriv den som dd-mm-åå."},
    {1904002, 1, "Periodens slutdato skal ligge efter dens startdato."},
    {1904101, 1, "Der er ikke valgt nogen udgave at overføre."},
    {1904231, 1, "Der er ingen udskrifter at starte. Overfør først en bestilling."},
    {1904232, 1, "Der er ingen udskrifter klar til bestilling."},
    {1904233, 1, "Der kan ikke vælges afsnit og noter til bestilling %s."},
    {1904502, 1, "Bestilling %s kan ikke bestilles her."},
    {1904505, 1, "Udgave %s af bestilling %s er lukket for bestilling."},
    {1904506, 1, "Udskriften er ikke længere klar til bestilling."},
    {1904507, 1, "Vandmærket skal være blankt, U eller K."},
    {1904508, 1, "Gem til DST (FØI) skal være blankt eller J."},
    {1904509, 1, "Bestilling %s kan ikke gemmes til DST (FØI)."},
    {1904510, 1, "Bestilling %s udgave %s er allerede klar til bestilling."},
    {1904510, 2, "Vil du erstatte den?"},
    {1904518, 1, "Et dokument til en af udskrifterne gemmes stadig. Vent, til det er gemt, og start så bestillingen."},
    {1904520, 1, "Bestilling %s udgave %s er allerede dannet for perioden %s - %s."},
    {1904520, 2, "Vil du danne den igen?"},
    {1904521, 1, "Status nulstilles på alle bestilte kørsler, også på dem, der er i gang."},
    {1904525, 1, "Genberegningen af nøgletal er sat i gang. Den danner ingen udskrift."},
    {1905210, 1, "Bestillingsnummeret skal ligge fra 1 til 999."},
    {1905220, 1, "Bestillingsnummer %s findes allerede."},
    {1905230, 1, "Nummeret kan ikke ændres, når det er gemt."},
    {1905240, 1, "Udfyld udskriftsnavnet."},
    {1905250, 1, "Lukket bestil skal være N, J eller W."},
    {1905260, 1, "Lukkede udgaver angives som Nej eller med op til tre bogstaver fra A til J."},
    {1905270, 1, "Samlebestillingens nummer skal ligge fra 1 til 999."},
    {1905280, 1, "Samlebestilling %s findes allerede i kredsen."},
    {1905290, 1, "Samlebestillingen findes ikke."},
    {1905300, 1, "Bestillingsnummer %s findes ikke."},
    {1905310, 1, "Afsnit %s.%s findes allerede i bestillingen."},
    {1905320, 1, "Afsnittet findes ikke."},
    {1905330, 1, "Nye afsnit og noter oprettes på landsniveau."},
    {1905340, 1, "Udgave %s er fastlagt på landsniveau og kan ikke ændres her."},
    {1905350, 1, "Markeringen skal være J eller N (på landsniveau også F)."},
    {1905360, 1, "Note %s findes allerede i afsnittet."},
    {1905370, 1, "Afsnittets nummer skal ligge fra 1 til 99 og delnummeret fra 0 til 9."},
    {1905380, 1, "Udfyld notens nummer."},
};

// One line of the demo statement: a heading without amounts, or a line with both amounts in øre.
struct TDemoLinie
{
    int Niveau;
    const char *Tekst;
    bool Overskrift;
    std::int64_t OereQ27;
    std::int64_t OereSkat;
};

// Østergård's (10001) statement of the current year, its task period: some lines differ.
constexpr TDemoLinie kOestergaard[] = {
    {0, "Årsopgørelse", true, 0, 0},
    {1, "Personlig indkomst", true, 0, 0},
    {2, "Overskud af virksomhed", false, 41235000, 41235000},
    {2, "Lønindkomst", false, 8640000, 8640000},
    {2, "Arbejdsmarkedsbidrag", false, -691200, -691200},
    {1, "Kapitalindkomst", true, 0, 0},
    {2, "Renteindtægter", false, 124550, 124550},
    {2, "Renteudgifter, realkredit", false, -3876000, -3912000},
    {2, "Renteudgifter, bank", false, -421000, -421000},
    {1, "Ligningsmæssige fradrag", true, 0, 0},
    {2, "Befordringsfradrag", false, 741200, 698000},
    {2, "Fagforening og a-kasse", false, 600000, 570000},
    {3, "Fagforeningskontingent", false, 300000, 300000},
    {3, "A-kassebidrag", false, 300000, 270000},
};

void SeedDemo(sqlite3 *Db)
{
    const int aar = Hovedmodul::DemoAar();
    int nr = 0;
    for (const TDemoLinie &l : kOestergaard) {
        TSqlStatement linie(Db,
            "INSERT INTO aarsopgoerelse_skat (system_nummer, periode_fra, periode_til, nr, niveau, tekst, oere_q27, "
            "oere_skat) VALUES (5001, ?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        linie.Bind(1, aar * 10000 + 101).Bind(2, aar * 10000 + 1231).Bind(3, ++nr).Bind(4, l.Niveau);
        linie.Bind(5, QString::fromUtf8(l.Tekst));
        if (l.Overskrift) {
            linie.BindNull(6).BindNull(7);
        } else {
            linie.Bind(6, qint64(l.OereQ27)).Bind(7, qint64(l.OereSkat));
        }
        linie.Run();
    }
    TStandinDatabase::Exec(Db, "INSERT INTO skat_kontrol (system_nummer, maa_hentes) VALUES (5001, 1), (5002, 0)");
    SeedNumreDemo(Db);
    SeedTekstSumDemo(Db);
    SeedKoerselDemo(Db);
    SeedAfsnitDemo(Db);
    for (const TFejltekst &f : kFejltekster)
        Hovedmodul::GemFejltekst(Db, f.Kode, f.Linie, QString::fromUtf8(f.Tekst));
}

} // namespace

} // namespace Bestillingsmodul

extern const TStandinModule BestillingsmodulModule;
const TStandinModule BestillingsmodulModule = {"bestillingsmodul", &Bestillingsmodul::RegisterHandlers,
    &Bestillingsmodul::CreateSchema, &Bestillingsmodul::SeedDemo};
