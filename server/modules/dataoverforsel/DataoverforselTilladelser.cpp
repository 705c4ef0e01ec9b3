// A property's consents to the companies, and the same consent given for the spouse's property too. The
// consent of both properties is judged here: the user must be able to change every property the write
// touches, or nothing is stored.

#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRights.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_s.h"
#include "modules/dataoverforsel/Dataoverforsel.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/sikkerhed/Sikkerhed.h"

namespace Dataoverforsel {
namespace {

using TFacade = dataoverforsel::TDataoverforselFacadeSkeleton;

constexpr TRefusal kIngenAgtefalle{1511003, "Ejendommen har ingen ægtefælleejendom."};

// The spouse's property of a property; 0 when it has none.
int Agtefalle(sqlite3 *Db, int SysNr)
{
    TSqlStatement q(Db, "SELECT agtefalle FROM ejendom_agtefalle WHERE system_nummer = ?1");
    q.Bind(1, SysNr);
    return q.Step() ? int(q.Int(0)) : 0;
}

void KraevEjendom(const TCall &C, sqlite3 *Db, int SysNr)
{
    const TUserRecord user = Sikkerhed::SessionUser(C, Db);
    if (user.UserType == Sikkerhed::kSystemAdministrator)
        return;
    if (SysNr <= 0 || !Legalised(Db, user, SysNr, TLegalisation::Update))
        throw EStandinFault::InvalidState(QString::fromUtf8(kNoAccess.Text), kNoAccess.Code);
}

// Gives or (marked deleted) withdraws the consent on the property.
void Gem(sqlite3 *Db, int SysNr, const dataoverforsel::TilladelseState &T)
{
    if (T->sletmarkering()) {
        TSqlStatement(Db, "DELETE FROM samtykke WHERE system_nummer = ?1 AND proj_nr = ?2 AND virk_nr = ?3")
            .Bind(1, SysNr)
            .Bind(2, T->projnr())
            .Bind(3, T->virknr())
            .Run();
        return;
    }
    TSqlStatement(Db, "INSERT OR IGNORE INTO samtykke (system_nummer, proj_nr, virk_nr) VALUES (?1, ?2, ?3)")
        .Bind(1, SysNr)
        .Bind(2, T->projnr())
        .Bind(3, T->virknr())
        .Run();
}

} // namespace

void CreateTilladelseSchema(sqlite3 *Db)
{
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS ejendom_agtefalle (
        system_nummer INTEGER PRIMARY KEY REFERENCES ejendom,
        agtefalle INTEGER NOT NULL REFERENCES ejendom))");
}

void RegisterTilladelser(TFacade &Facade)
{
    Facade.gemTilladelser(
        TAccess::Change(Right::Property("tilladelse.sysNr")), [](TCall &C, TFacade::TGemTilladelser &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) { Gem(Db, A.tilladelse->sysNr(), A.tilladelse); });
        });
    Facade.gemTilladelserAgtefalle(TAccess::Own, [](TCall &C, TFacade::TGemTilladelserAgtefalle &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            const int sysNr = A.tilladelse->sysNr();
            const int agtefalle = Agtefalle(Db, sysNr);
            KraevEjendom(C, Db, sysNr);
            if (agtefalle <= 0)
                throw EStandinFault::InvalidState(QString::fromUtf8(kIngenAgtefalle.Text), kIngenAgtefalle.Code);
            KraevEjendom(C, Db, agtefalle);
            Gem(Db, sysNr, A.tilladelse);
            Gem(Db, agtefalle, A.tilladelse);
        });
    });
}

// Østergård's and Vestergård's owners are spouses.
void SeedTilladelser(sqlite3 *Db)
{
    TStandinDatabase::Exec(
        Db, "INSERT INTO ejendom_agtefalle (system_nummer, agtefalle) VALUES (5001, 5002), (5002, 5001)");
    Hovedmodul::GemFejltekstOmraade(Db, 511, QString::fromUtf8("Samtykke"));
    Hovedmodul::GemFejltekst(Db, kIngenAgtefalle.Code, 1, QString::fromUtf8(kIngenAgtefalle.Text));
}

} // namespace Dataoverforsel
