#pragma once

// What the units of the bank-data module share: the refusals with their error codes and texts, who may
// change what at each level, the stored values as JSON, and the hooks of each unit. The levels are those
// of the charts of accounts (Kontoplan::TNiveau): national, district and property.

#include <memory>

#include <QString>
#include <QStringList>

#include <boost/json.hpp>

#include "StandinFault.h"
#include "interfaces/bankdata/dk_kov_q27_bankdata_s.h"
#include "interfaces/runtime/WireCodec.h"
#include "modules/kontoplan/Kontoplan.h"

struct sqlite3;
struct TCall;

namespace Bankdata {

using TFacade = bankdata::TBankdataFacadeSkeleton;
using Kontoplan::TNiveau;

// An error of the module: its code and its Danish text, "%s" where an additional text goes.
struct TFejl
{
    int Code;
    const char *Text;
};

// The server's own refusals (area 613, with the bank-data screens' texts).
constexpr TFejl kIngenAdgang{1613040, "Du har ikke adgang til at ændre bankdata på dette niveau."};
constexpr TFejl kFilterNavnFindes{1613041, "Der findes allerede et importfilter med navnet %s på dette niveau."};
constexpr TFejl kFilterNavnMangler{1613042, "Importfilteret skal have et navn."};
constexpr TFejl kFilterUkendt{1613043, "Importfilteret findes ikke. Det kan være slettet af en anden bruger."};
constexpr TFejl kIkkeLegaliseret{1613044, "Du er ikke legaliseret til ejendom %s."};
constexpr TFejl kOpsaetningUkendt{1613045, "Opsætningen findes ikke. Den kan være slettet af en anden bruger."};
constexpr TFejl kKontorelationUkendt{1613046, "Kontorelationen findes ikke. Den kan være slettet af en anden bruger."};
constexpr TFejl kKontorelationFindes{1613047, "Der findes allerede en kontorelation til den eksterne konto %s."};
constexpr TFejl kSammenhaengUkendt{
    1613048, "Opsætningen af bankdata findes ikke. Den kan være slettet af en anden bruger."};
constexpr TFejl kKontoTekstUkendt{1613049, "Koblingen findes ikke. Den kan være slettet af en anden bruger."};
constexpr TFejl kFilUgyldig{1613050, "Kassefilen kan ikke overføres: %s."};
constexpr TFejl kFilAndenEjendom{1613051, "Kassefilen er lavet til en anden ejendom (systemnummer %s)."};
constexpr TFejl kFilUdenHoved{1613052, "Kassefilen mangler linien med ejendommens systemnummer."};
constexpr TFejl kIntetKassefilter{1613053, "Ejendommen har ikke valgt et importfilter til kassefiler, som findes."};
constexpr TFejl kLinieUgyldig{1613054, "Linie %s i kassefilen kan ikke bogføres: %s. Intet er overført."};
constexpr TFejl kFilOverfoert{
    1613058, "Kassefilen er allerede overført til ejendommen: overførsel %s. Den overføres ikke igen."};
constexpr TFejl kKopierErstatter{
    1613055, "Ejendommen har allerede %s kontorelationer. De erstattes af kontorelationerne fra ejendom %s."};
constexpr TFejl kSammeEjendom{1613056, "Koblingerne kan ikke kopieres til den ejendom, de kommer fra."};
constexpr TFejl kTekstMangler{1613057, "Koblingen skal have en tekst."};
// Of the screens' own codes, those the server answers with too.
constexpr TFejl kHovedbetalingsartUkendt{1505100, "Hovedbetalingsarten findes ikke på ejendommen."};
constexpr TFejl kEjendomUkendt{1506010, "Ejendommen findes ikke."};
constexpr TFejl kKopierFraSamme{1506016, "Du kan ikke kopiere kontorelationer fra den ejendom, du står på."};
constexpr TFejl kKontoUkendt{1610001, "Kontoen findes ikke i ejendommens kontoplan."};
constexpr TFejl kEksternKontoUgyldig{1505104, "Feltet %s skal ligge mellem 1 og 999999999999999."};

// The refusal of Fejl with Args in place of its "%s", on the property Property of the object ObjectId of
// the class CName ("ImportFilterState" and the like) when it concerns a stored object.
EStandinFault Afvist(const TFejl &Fejl, const QStringList &Args = {}, const QString &CName = QString(),
    const QString &ObjectId = QString(), const char *Property = "");

// Changes want the rights of the charts' levels (Kontoplan::HarRet).
void KraevRet(const TCall &Call, sqlite3 *Db, const TNiveau &Niveau);
// The caller's user must be legalised on the property.
void KraevLegalisering(const TCall &Call, sqlite3 *Db, int SystemNummer);
// The level of a property, refused when there is none of that system number.
TNiveau EjendomsNiveau(sqlite3 *Db, int SystemNummer);
// The system number of the property of that number in the district; refused when there is none.
int SystemNummerAf(sqlite3 *Db, int KredsNr, int EjendomsNummer);

// A value as stored: its members as the wire writes them, as JSON text, and back.
template<class TPtr>
QString SomJson(const TPtr &Value)
{
    boost::json::value v;
    Wire::Encode(TPtr::element_type::WireType, &Value, v);
    return QString::fromStdString(boost::json::serialize(v));
}

template<class TPtr>
TPtr FraJson(const QString &Json)
{
    const boost::json::value v = boost::json::parse(Json.toStdString());
    TPtr value;
    Wire::Decode(TPtr::element_type::WireType, &v, &value, rpDefault);
    return value;
}

// Import filters (BankdataFiltre.cpp). FindFilter: the filter of that kind and name that the level
// sees, at the level letter Bogstav or, for a blank, the nearest one that has it; null when none.
void CreateFilterSchema(sqlite3 *Db);
void SeedFilterDemo(sqlite3 *Db);
void RegisterFiltre(TFacade &Facade);
bankdata::ImportFilterState FindFilter(
    sqlite3 *Db, bankdata::FilterType Type, const QString &Navn, QChar Bogstav, const TNiveau &Niveau);

// Import set-ups and the transfer of a cash-book file (BankdataOpsaetning.cpp).
void CreateOpsaetningSchema(sqlite3 *Db);
// Østergård reads cash-book and chart files of another system through the district's filters.
void SeedOpsaetningDemo(sqlite3 *Db);
void RegisterOpsaetning(TFacade &Facade);

// Account relations (BankdataKontorelationer.cpp). KontoAfRelation: the own account of the property's
// relation of the outside account; 0 when it has none.
void CreateKontorelationSchema(sqlite3 *Db);
void RegisterKontorelationer(TFacade &Facade);
int KontoAfRelation(sqlite3 *Db, int SystemNummer, qint64 EksternKonto);

// Bank-data links and their text-to-account rules (BankdataSammenhaeng.cpp).
void CreateSammenhaengSchema(sqlite3 *Db);
void SeedSammenhaengDemo(sqlite3 *Db);
void RegisterSammenhaeng(TFacade &Facade);

// The texts of the module's codes and of the bank-data screens' codes (BankdataTekster.cpp).
void SeedTekster(sqlite3 *Db);

// Writes the demo's sample files into Folder (made when missing): a bank file of Østergård's bank account
// for the property's bank filter, and a cash-book file and a chart-of-accounts file of another system for
// the district's filters, dated in the current year. False, with the reason in Error, when a file cannot
// be written.
bool WriteBankdataDemoFiles(const QString &Folder, QString &Error);

} // namespace Bankdata
