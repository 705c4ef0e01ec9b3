#pragma once

// The VAT of the cash book's postings, as the statement's VAT picture and the VAT returns sum it: by the
// kind of the VAT code of the rates in force (outgoing VAT the sales VAT, incoming VAT the purchase VAT).

#include <map>

#include <QtGlobal>

struct sqlite3;

namespace OpgoerelseBillederMoms {

// The VAT codes of the rates in force from Fra to Til: true for outgoing (sales) VAT, false for incoming.
std::map<qint64, bool> MomsKoder(sqlite3 *Db, int Fra, int Til);

// In øre; the purchase VAT is negative, as purchases are posted.
struct TMomssummer
{
    qint64 Salg = 0;
    qint64 Koeb = 0;
};

// The VAT of the property's postings from Fra to Til by the codes Koder.
TMomssummer Momssummer(sqlite3 *Db, int SystemNummer, int Fra, int Til, const std::map<qint64, bool> &Koder);

} // namespace OpgoerelseBillederMoms
