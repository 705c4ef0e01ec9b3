#pragma once

// What the units of the invoicing module share: the customers' and items' tables and handlers, the forms
// with their lines, posting and lists, the payment terms, methods and master data, and the demo data.

#include <memory>

#include <QString>

#include <boost/json/parse.hpp>

#include "interfaces/fakturering/dk_kov_q27_fakturering_s.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_s.h"
#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_s.h"

struct sqlite3;
struct TCall;

namespace Fakturering {

using TFacade = fakturering::TFaktureringFacadeSkeleton;

// A property whose master data deny it invoicing is not invoiced on: every change of the facade is refused.
inline constexpr TStandinSkeleton::TPropertyCondition kFaktureringTilladt{
    "SELECT adgang_fakturering FROM ejendom_stamdata WHERE system_nummer = ?1",
    {1508020, "Ejendommen har ikke adgang til fakturering."}};

// A change of a stored row of property SysNr by a call that names no property (a deletion by ids): refused
// when the user may not work on the property, then when it may not invoice, as the dispatcher refuses the
// calls that name theirs.
void KontrollerAendring(const TCall &C, sqlite3 *Db, int SysNr);

// The highest customer number the invoicing knows (twelve digits), and the cash customer's.
constexpr qint64 kMaksKundeNr = 999999999999;
constexpr qint64 kKontantKundeNr = 999999999900;

// A value as the tables keep it whole: its wire text, and back.
template<class V>
QString WireTekst(const std::shared_ptr<V> &Value)
{
    boost::json::value json;
    Wire::Encode(V::WireType, &Value, json);
    return QString::fromStdString(Wire::CompactText(json));
}

template<class V>
std::shared_ptr<V> AfWireTekst(const QString &Text)
{
    std::shared_ptr<V> value;
    const boost::json::value json = boost::json::parse(Text.toStdString());
    Wire::Decode(V::WireType, &json, &value, rpDefault);
    return value;
}

// The invoicing customers and items of the properties.
void CreateKunderVarerSchema(sqlite3 *Db);
void RegisterKunderVarer(TFacade &Facade);
inline fakturering::KundeState KundeAfTekst(const QString &Text)
{
    return AfWireTekst<fakturering::TKundeState>(Text);
}
inline fakturering::VareState VareAfTekst(const QString &Text)
{
    return AfWireTekst<fakturering::TVareState>(Text);
}

// The forms and their lines, the posting, the invoice list and the customer follow-up.
void CreateBlanketSchema(sqlite3 *Db);
void RegisterBlanketter(TFacade &Facade);
// Stores a form of the demo or a generator with its lines, posted when Bogfoer says so, as the posting
// handshake would; answers its row.
qint64 GemDemoBlanket(sqlite3 *Db, int SysNr, const fakturering::TBlanketState &B,
    const fakturering::BlanketLinieStateArray &Linier, bool Bogfoer);

// The postal codes and towns of the master-data facade that the customers' addresses take.
void RegisterPostNumre(hovedmodul::TStamoplysningerFacadeSkeleton &Facade);

// The payment terms and methods and the invoicing master data of the properties.
void CreateOpsaetningSchema(sqlite3 *Db);
void RegisterOpsaetning(TFacade &Facade);

// The demo's invoicing: Østergård's terms, methods, customers, items, forms with their postings, master
// data, and the error texts of invoicing.
void SeedFaktureringDemo(sqlite3 *Db);
// The options --generate-invoices and --generate-customers: N posted invoices (or customers) of the
// property with that property number, the invoices dated in the demo's previous and current year up to
// the day.
void GenererFakturaer(sqlite3 *Db, int EjendomsNummer, int Antal);
void GenererKunder(sqlite3 *Db, int EjendomsNummer, int Antal);

// The print data of one form of the property (the printouts facade's hentUdskFaktura).
void HentUdskFaktura(sqlite3 *Db, udskrifter::TUdskrifterFacadeSkeleton::THentUdskFaktura &A);
// The sending property's head of every printout, and the print data of the customer list and of a
// customer's account statement (FaktureringUdskrifter.cpp).
udskrifter::UdskEjendomState UdskEjendom(sqlite3 *Db, int SysNr);
void HentUdskKundeliste(sqlite3 *Db, udskrifter::TUdskrifterFacadeSkeleton::THentUdskKundeliste &A);
void HentUdskKontoudtog(sqlite3 *Db, udskrifter::TUdskrifterFacadeSkeleton::THentUdskKontoudtog &A);

} // namespace Fakturering
