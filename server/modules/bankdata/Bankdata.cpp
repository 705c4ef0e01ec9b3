// The bank-data facade: import filters at national, district and property level, a property's import
// set-up with the transfer of a cash-book file, account relations, bank-data links with their
// text-to-account rules. Every operation wants a logged-on session.

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "modules/StandinModules.h"
#include "modules/bankdata/Bankdata.h"
#include "modules/sikkerhed/Sikkerhed.h"

namespace Bankdata {

// Returns the fault instead of throwing it, so callers write "throw Afvist(...)".
EStandinFault Afvist(
    const TFejl &Fejl, const QStringList &Args, const QString &CName, const QString &ObjectId, const char *Property)
{
    QString text = QString::fromUtf8(Fejl.Text);
    // The search goes on after the text just put in, so a "%s" inside an argument is not filled by
    // the next one. Surplus arguments are left out of the text but still sent in additionalText;
    // surplus places keep their "%s".
    qsizetype from = 0;
    for (const QString &arg : Args) {
        const qsizetype at = text.indexOf(QLatin1String("%s"), from);
        if (at < 0)
            break;
        text.replace(at, 2, arg);
        from = at + arg.size();
    }
    auto members = std::make_shared<generel::TInvalidStateException>();
    members->setCName(CName);
    members->setObjectID(ObjectId);
    members->setPropertyName(QString::fromLatin1(Property));
    members->setErrorCode(Fejl.Code);
    members->setErrorText(text);
    members->setAdditionalText(Args);
    return EStandinFault(generel::TInvalidStateException::WireException, std::move(members), text);
}

void KraevRet(const TCall &Call, sqlite3 *Db, const TNiveau &Niveau)
{
    if (!Kontoplan::HarRet(Call, Db, Niveau))
        throw Afvist(kIngenAdgang);
}

void KraevLegalisering(const TCall &Call, sqlite3 *Db, int SystemNummer)
{
    const TUserRecord user = Sikkerhed::SessionUser(Call, Db);
    // The left join tells two refusals apart: no row means the property is unknown, a row with 0
    // in the second column means this user has no legalisering for it. The user condition must
    // stay in the ON clause; in WHERE it would drop the row and report a known property as
    // unknown.
    TSqlStatement q(Db,
        "SELECT e.ejendoms_nummer, l.bruger_id IS NOT NULL FROM ejendom e LEFT JOIN legalisering l "
        "ON l.system_nummer = e.system_nummer AND l.bruger_id = ?2 WHERE e.system_nummer = ?1");
    q.Bind(1, SystemNummer).Bind(2, user.UserId);
    if (!q.Step())
        throw Afvist(kEjendomUkendt);
    // The refusal names the property by its ejendoms_nummer, not by the system number the caller
    // passed.
    if (q.Int(1) == 0)
        throw Afvist(kIkkeLegaliseret, {QString::number(q.Int(0))});
}

TNiveau EjendomsNiveau(sqlite3 *Db, int SystemNummer)
{
    TSqlStatement q(Db, "SELECT kreds_nr FROM ejendom WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    // A negative number is refused before the query is stepped, with the same fault as a number
    // without a row.
    if (SystemNummer < 0 || !q.Step())
        throw Afvist(kEjendomUkendt);
    return TNiveau{int(q.Int(0)), SystemNummer};
}

int SystemNummerAf(sqlite3 *Db, int KredsNr, int EjendomsNummer)
{
    TSqlStatement q(Db, "SELECT system_nummer FROM ejendom WHERE kreds_nr = ?1 AND ejendoms_nummer = ?2");
    q.Bind(1, KredsNr).Bind(2, EjendomsNummer);
    if (!q.Step())
        throw Afvist(kEjendomUkendt);
    return int(q.Int(0));
}

namespace {

void RegisterHandlers(TDispatcher &Dispatcher)
{
    // The skeleton is fetched once and handed on by reference, so the four parts set their
    // handlers on the same facade.
    TFacade &facade = Dispatcher.Serve<TFacade>();
    RegisterFiltre(facade);
    RegisterOpsaetning(facade);
    RegisterKontorelationer(facade);
    RegisterSammenhaeng(facade);
}

void CreateSchema(sqlite3 *Db)
{
    CreateFilterSchema(Db);
    CreateOpsaetningSchema(Db);
    CreateKontorelationSchema(Db);
    CreateSammenhaengSchema(Db);
}

// Runs after CreateSchema has made the tables. The account relations have a schema but no demo
// data step here.
void SeedDemo(sqlite3 *Db)
{
    SeedTekster(Db);
    SeedFilterDemo(Db);
    SeedOpsaetningDemo(Db);
    SeedSammenhaengDemo(Db);
}

} // namespace

} // namespace Bankdata

// A const object at namespace scope is local to its file by default; this declaration gives it
// external linkage, so that the module list can refer to it.
extern const TStandinModule BankdataModule;
const TStandinModule BankdataModule
    = {"bankdata", &Bankdata::RegisterHandlers, &Bankdata::CreateSchema, &Bankdata::SeedDemo};
