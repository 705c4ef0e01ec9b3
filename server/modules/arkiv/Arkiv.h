#pragma once

// What the archive shows of a voucher outside its facade: the page of its document that the stand-in
// serves, at an address signed for the property and the voucher (ArkivDokument.cpp).

#include <optional>

#include <QString>

struct sqlite3;
class TStandinDatabase;

namespace Arkiv {

// The address of the document of the property's archived voucher with that row.
QString DokumentAdresse(const QString &BaseUrl, int SystemNummer, qint64 Bilag);

// Gives the archive's document addresses, seeded before the stand-in's address was known or signed in an
// earlier run, this run's; the postings linked to them follow.
void GivDokumenterAdresser(sqlite3 *Db, const QString &BaseUrl);

// The page's body for an address DokumentAdresse gave; none for any other or a voucher that is gone.
std::optional<QString> Dokument(TStandinDatabase &Db, int SystemNummer, qint64 Bilag, const QString &Signatur);

} // namespace Arkiv
