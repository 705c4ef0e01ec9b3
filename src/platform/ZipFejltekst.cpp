/*
 * Turns a libzip error code into a Danish sentence for the user by a plain switch over the ZIP_ER_
 * constants. The function keeps no state and opens no archive; zip.h is needed here just for the
 * constants. Each known code has a fixed text, and a code without a case still gives a readable
 * one that carries its number. The answer is therefore not empty for any value, zero and negative
 * numbers included.
 */
#include "platform/ZipFejltekst.h"

#include <zip.h>

QString ZipFejltekst(int Kode)
{
    switch (Kode) {
    // Success has a text as well, so a caller has to test the code itself; a text that is not
    // empty does not mean that something failed.
    case ZIP_ER_OK:
        return QStringLiteral("Ingen fejl");
    case ZIP_ER_MULTIDISK:
        return QStringLiteral("Arkiver på flere diske kan ikke læses");
    case ZIP_ER_RENAME:
        return QStringLiteral("Den midlertidige fil kan ikke omdøbes");
    case ZIP_ER_CLOSE:
        return QStringLiteral("Filen kan ikke lukkes");
    case ZIP_ER_SEEK:
        return QStringLiteral("Der kan ikke søges i filen");
    case ZIP_ER_READ:
        return QStringLiteral("Filen kan ikke læses");
    case ZIP_ER_WRITE:
        return QStringLiteral("Filen kan ikke skrives");
    case ZIP_ER_CRC:
        return QStringLiteral("Kontrolsummen passer ikke");
    case ZIP_ER_ZIPCLOSED:
        return QStringLiteral("Arkivet er lukket");
    case ZIP_ER_NOENT:
        return QStringLiteral("Filen findes ikke");
    case ZIP_ER_EXISTS:
        return QStringLiteral("Filen findes allerede");
    case ZIP_ER_OPEN:
        return QStringLiteral("Filen kan ikke åbnes");
    case ZIP_ER_TMPOPEN:
        return QStringLiteral("Den midlertidige fil kan ikke oprettes");
    case ZIP_ER_ZLIB:
        return QStringLiteral("Fejl i komprimeringen");
    case ZIP_ER_MEMORY:
        return QStringLiteral("Der er ikke hukommelse nok");
    case ZIP_ER_CHANGED:
        return QStringLiteral("Posten er ændret");
    case ZIP_ER_COMPNOTSUPP:
        return QStringLiteral("Komprimeringsmetoden kendes ikke");
    case ZIP_ER_EOF:
        return QStringLiteral("Data slutter for tidligt");
    case ZIP_ER_INVAL:
        return QStringLiteral("Ugyldigt argument");
    case ZIP_ER_NOZIP:
        return QStringLiteral("Ikke et zip-arkiv");
    case ZIP_ER_INTERNAL:
        return QStringLiteral("Intern fejl i zip-biblioteket");
    case ZIP_ER_INCONS:
        return QStringLiteral("Zip-arkivet er i uorden");
    case ZIP_ER_REMOVE:
        return QStringLiteral("Filen kan ikke slettes");
    case ZIP_ER_DELETED:
        return QStringLiteral("Posten er slettet");
    case ZIP_ER_ENCRNOTSUPP:
        return QStringLiteral("Krypteringsmetoden kendes ikke");
    case ZIP_ER_RDONLY:
        return QStringLiteral("Arkivet kan kun læses");
    case ZIP_ER_NOPASSWD:
        return QStringLiteral("Der er ikke angivet en adgangskode");
    case ZIP_ER_WRONGPASSWD:
        return QStringLiteral("Forkert adgangskode");
    case ZIP_ER_OPNOTSUPP:
        return QStringLiteral("Handlingen understøttes ikke");
    case ZIP_ER_INUSE:
        return QStringLiteral("Arkivet er stadig i brug");
    case ZIP_ER_TELL:
        return QStringLiteral("Positionen i filen kan ikke læses");
    case ZIP_ER_COMPRESSED_DATA:
        return QStringLiteral("De komprimerede data er ugyldige");
    case ZIP_ER_CANCELLED:
        return QStringLiteral("Handlingen er afbrudt");
    default:
        // Reached by codes that have no case above, such as one added by a later libzip. The
        // number takes the place of %1, so 999 gives "Ukendt fejl 999 i zip-arkivet" and the code
        // can still be looked up.
        return QStringLiteral("Ukendt fejl %1 i zip-arkivet").arg(Kode);
    }
}
