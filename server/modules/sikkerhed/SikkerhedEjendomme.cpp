// New properties: the proposal for one in the user's district and its creation, after which the
// master-data facade finds it by its district and number. What the master data has no place for (the
// lines of business and the operating credit) is kept beside it.

#include <QStringList>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRows.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/sikkerhed/Sikkerhed.h"

namespace Sikkerhed {
namespace {

constexpr const char *kEjendomSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS ny_ejendom (
        system_nummer INTEGER PRIMARY KEY REFERENCES ejendom,
        demo INTEGER NOT NULL DEFAULT 0,
        gadenavn TEXT NOT NULL DEFAULT '',
        gadenummer TEXT NOT NULL DEFAULT '',
        post_nummer INTEGER NOT NULL DEFAULT 0,
        bynavn TEXT NOT NULL DEFAULT '',
        mail_adresse TEXT NOT NULL DEFAULT '',
        driftsgrene TEXT NOT NULL DEFAULT '',
        start_dato_kassekredit INTEGER NOT NULL DEFAULT 0,
        start_saldo_kassekredit TEXT NOT NULL DEFAULT '0'))",
};

// The first system number the stand-in hands out when there is no property yet.
constexpr int kFoersteSystemNummer = 5001;

bool EjendomsNummerTaget(sqlite3 *Db, int KredsNr, int EjendomsNummer)
{
    TSqlStatement q(Db, "SELECT 1 FROM ejendom WHERE kreds_nr = ?1 AND ejendoms_nummer = ?2");
    q.Bind(1, KredsNr).Bind(2, EjendomsNummer);
    return q.Step();
}

int NaesteEjendomsNummer(sqlite3 *Db, int KredsNr)
{
    TSqlStatement q(Db, "SELECT coalesce(max(ejendoms_nummer), 0) + 1 FROM ejendom WHERE kreds_nr = ?1");
    q.Bind(1, KredsNr);
    return q.Step() ? int(q.Int(0)) : 1;
}

generel::InvalidStateState Fejl(const TFejl &Fejl, const QString &ObjectId, const char *Property)
{
    auto f = std::make_shared<generel::TInvalidStateState>();
    f->setCName(QStringLiteral("NyEjendomState"));
    f->setObjectID(ObjectId);
    f->setPropertyName(QString::fromLatin1(Property));
    f->setErrorCode(Fejl.Code);
    f->setErrorText(QString::fromUtf8(Fejl.Text));
    return f;
}

QString DriftsgreneText(const generel::Longs &Driftsgrene)
{
    QStringList numre;
    for (const int nr : Driftsgrene)
        numre.append(QString::number(nr));
    return numre.join(QLatin1Char(','));
}

generel::Longs DriftsgreneOf(const QString &Text)
{
    generel::Longs numre;
    for (const QString &nr : Text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        numre.append(nr.toInt());
    return numre;
}

sikkerhed::NyEjendomState NyEjendom(sqlite3 *Db, int SystemNummer)
{
    TSqlStatement q(Db,
        "SELECT e.system_nummer, n.demo AS demoEjendom, e.navn AS navn, n.gadenavn AS gadenavn, "
        "n.gadenummer AS gadenummer, n.post_nummer AS postNummer, n.bynavn AS bynavn, n.mail_adresse AS mailAdresse, "
        "e.kreds_nr AS kredsNr, e.ejendoms_nummer AS ejendomsNr, e.kontoplan_nr AS kontoplan, "
        "n.driftsgrene AS driftsgrene_liste, n.start_dato_kassekredit AS startDatoKassekredit, "
        "n.start_saldo_kassekredit FROM ejendom e JOIN ny_ejendom n ON n.system_nummer = e.system_nummer "
        "WHERE e.system_nummer = ?1");
    q.Bind(1, SystemNummer);
    if (!q.Step())
        throw Refusal(kEjendomUkendt);
    auto e = RowValue<sikkerhed::TNyEjendomState>(q);
    e->setId(Hovedmodul::IdOfRow(q.Int(0)));
    e->setDriftsgrene(DriftsgreneOf(q.Text(11)));
    e->setStartSaldoKassekredit(q.Text(13).toDouble());
    return e;
}

} // namespace

void CreateEjendomSchema(sqlite3 *Db)
{
    for (const char *statement : kEjendomSchema)
        TStandinDatabase::Exec(Db, statement);
}

void RegisterEjendomme(TFacade &Facade)
{
    // The number asked for when it is free in the user's district, else the next free one; the flag
    // of the dialog proposes a demonstration property.
    Facade.hentValgTilNyEjendom(TAccess::Read, [](TCall &C, TFacade::THentValgTilNyEjendom &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            const TUserRecord me = SessionUser(C, Db);
            if (me.KredsNr < 0)
                throw Refusal(kIngenKreds);
            auto e = std::make_shared<sikkerhed::TNyEjendomState>();
            const int nummer = A.ejendomsNummer > 0 && !EjendomsNummerTaget(Db, me.KredsNr, A.ejendomsNummer)
                ? A.ejendomsNummer
                : NaesteEjendomsNummer(Db, me.KredsNr);
            e->setId(QStringLiteral("[NEW]%1-%2").arg(me.KredsNr).arg(nummer));
            e->setDemoEjendom(A.demo);
            e->setKredsNr(me.KredsNr);
            e->setEjendomsNr(nummer);
            TSqlStatement kontoplan(Db, "SELECT min(kontoplan_nr) FROM kontoplan");
            e->setKontoplan(kontoplan.Step() ? int(kontoplan.Int(0)) : 0);
            return e;
        });
    });

    // In the user's own district (a system administrator: in any). What is wrong with the data comes
    // back as invalid states, and nothing is created; the current property's number is not used.
    // A demonstration property is legalised to its creator.
    Facade.opretNyEjendom(
        TAccess::Change(Right::District("ejendom.kredsNr", UserGroup::DistrictUpdate | UserGroup::Employee)),
        [](TCall &C, TFacade::TOpretNyEjendom &A) {
            const sikkerhed::TNyEjendomState &ny = Hovedmodul::Given(A.ejendom, "Ejendommen");
            A.fejl.clear();
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) -> sikkerhed::NyEjendomState {
                const TUserRecord me = SessionUser(C, Db);
                const int kredsNr = ny.kredsNr() > 0 ? ny.kredsNr() : me.KredsNr;
                if (me.UserType != kSystemAdministrator && kredsNr != me.KredsNr)
                    throw Refusal(kIngenAdgang);
                if (!KredsFindes(Db, kredsNr))
                    A.fejl.append(Fejl(kKredsUkendt, ny.id(), "kredsNr"));
                if (ny.ejendomsNr() <= 0)
                    A.fejl.append(Fejl(kEjendomsNrUgyldigt, ny.id(), "ejendomsNr"));
                else if (EjendomsNummerTaget(Db, kredsNr, ny.ejendomsNr()))
                    A.fejl.append(Fejl(kEjendomsNrOptaget, ny.id(), "ejendomsNr"));
                TSqlStatement kontoplan(Db, "SELECT 1 FROM kontoplan WHERE kontoplan_nr = ?1");
                kontoplan.Bind(1, ny.kontoplan());
                if (!kontoplan.Step())
                    A.fejl.append(Fejl(kKontoplanUkendt, ny.id(), "kontoplan"));
                for (const int loebenr : ny.driftsgrene()) {
                    if (!Hovedmodul::DriftsgrenFindes(Db, ny.kontoplan(), loebenr)) {
                        A.fejl.append(Fejl(kDriftsgrenUkendt, ny.id(), "driftsgrene"));
                        break;
                    }
                }
                if (ny.navn().trimmed().isEmpty())
                    A.fejl.append(Fejl(kEjendomNavnMangler, ny.id(), "navn"));
                if (!A.fejl.isEmpty())
                    return A.ejendom;

                TSqlStatement naeste(Db, "SELECT max(coalesce(max(system_nummer), 0) + 1, ?1) FROM ejendom");
                naeste.Bind(1, kFoersteSystemNummer);
                const int systemNummer = naeste.Step() ? int(naeste.Int(0)) : kFoersteSystemNummer;
                TSqlStatement(Db,
                    "INSERT INTO ejendom (system_nummer, kreds_nr, ejendoms_nummer, navn, kontoplan_nr) "
                    "VALUES (?1, ?2, ?3, ?4, ?5)")
                    .Bind(1, systemNummer)
                    .Bind(2, kredsNr)
                    .Bind(3, ny.ejendomsNr())
                    .Bind(4, ny.navn())
                    .Bind(5, ny.kontoplan())
                    .Run();
                // The master data of the member: name, address and mail as the new-property dialog gave them.
                TSqlStatement(Db,
                    "INSERT INTO ejendom_stamdata (system_nummer, medlem_navn, navn, gade, gade_nr, post_nr, by_navn, "
                    "email1, opret_dato, opret_init, ajour_dato, ajour_init) "
                    "VALUES (?1, ?2, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?8, ?9)")
                    .Bind(1, systemNummer)
                    .Bind(2, ny.navn())
                    .Bind(3, ny.gadenavn())
                    .Bind(4, ny.gadenummer())
                    .Bind(5, ny.postNummer() > 0 ? QString::number(ny.postNummer()) : QString())
                    .Bind(6, ny.bynavn())
                    .Bind(7, ny.mailAdresse())
                    .Bind(8, Hovedmodul::Today())
                    .Bind(9, me.UserId)
                    .Run();
                TSqlStatement(Db,
                    "INSERT INTO ny_ejendom (system_nummer, demo, gadenavn, gadenummer, post_nummer, bynavn, "
                    "mail_adresse, "
                    "driftsgrene, start_dato_kassekredit, start_saldo_kassekredit) "
                    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)")
                    .Bind(1, systemNummer)
                    .Bind(2, ny.demoEjendom() ? 1 : 0)
                    .Bind(3, ny.gadenavn())
                    .Bind(4, ny.gadenummer())
                    .Bind(5, ny.postNummer())
                    .Bind(6, ny.bynavn())
                    .Bind(7, ny.mailAdresse())
                    .Bind(8, DriftsgreneText(ny.driftsgrene()))
                    .Bind(9, ny.startDatoKassekredit())
                    .Bind(10, QString::number(ny.startSaldoKassekredit(), 'g', 17))
                    .Run();
                // Whoever creates a demonstration property works on it, so his property chooser lists it.
                if (ny.demoEjendom()) {
                    TSqlStatement(
                        Db, "INSERT INTO legalisering (bruger_id, system_nummer, bruger_type) VALUES (?1, ?2, ?3)")
                        .Bind(1, me.UserId)
                        .Bind(2, systemNummer)
                        .Bind(3, me.UserType)
                        .Run();
                }
                return NyEjendom(Db, systemNummer);
            });
        });
}

} // namespace Sikkerhed
