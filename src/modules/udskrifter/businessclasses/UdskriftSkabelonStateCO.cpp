/*
 * Derives the level of a print template from its owner numbers and builds the texts that show it.
 * AsPresentation rests on niveau, and ToString joins the name with SkabelontypeTekst and
 * AsPresentation.
 */
#include "modules/udskrifter/businessclasses/UdskriftSkabelonStateCO.h"

#include <exception>
#include <utility>

#include "interfaces/fakturering/dk_kov_q27_fakturering_decl.h"
#include "kovtools/KOVForretningsKlasseError.h"

TUdskriftSkabelonStateCO::TUdskriftSkabelonStateCO() = default;

TUdskriftSkabelonStateCO::~TUdskriftSkabelonStateCO() = default;

QChar TUdskriftSkabelonStateCO::niveau() const
{
    // The property is tested first, so its number outweighs the district: system 1234 in district
    // 12 gives 'E', system 0 in district 12 gives 'K', and 0 in both gives 'L'.
    if (systemNummer() > 0)
        return u'E';
    return kredsNummer() <= 0 ? u'L' : u'K';
}

QString TUdskriftSkabelonStateCO::AsPresentation() const
{
    switch (niveau().unicode()) {
    case u'L':
        return navn() + QStringLiteral(" Land");
    case u'K':
        return navn() + QStringLiteral(" Kreds");
    case u'E':
        return navn() + u' ';
    default:
        throw EKOVFrameworkError(QStringLiteral("TUdskriftSkabelonStateCO.getAsPresentation: Ukendt niveau"));
    }
}

QString TUdskriftSkabelonStateCO::ToString() const
{
    // An exception from the getters or from AsPresentation ends here, so the caller gets an empty
    // text instead of an error.
    try {
        QString tekst = navn();
        if (const QString type = SkabelontypeTekst(this); !type.isEmpty())
            tekst += QStringLiteral("  Skabelontype: ") + type;
        if (const QString niveauTekst = AsPresentation(); !niveauTekst.isEmpty())
            tekst += QStringLiteral("  Niveau: ") + niveauTekst;
        return tekst;
    } catch (const std::exception &) {
        return {};
    }
}

QString SkabelontypeTekst(const TUdskriftSkabelonStateCO *Skabelon)
{
    using namespace fakturering;
    static const std::pair<QStringView, QStringView> kTyper[] = {
        {UDSKTYPE_FAKTURA, u"Faktura, kreditnota og kladde"},
        {UDSKTYPE_GIRO, u"Girokort"},
        {UDSKTYPE_KONTOUDTOG, u"Kontoudtog"},
        {UDSKTYPE_KUNDELISTE, u"Kundeliste"},
        {UDSKTYPE_VARELISTE, u"Vareliste"},
        {UDSKTYPE_TILBUD, u"Tilbud"},
        {UDSKTYPE_DEBITORLISTE, u"Debitorliste"},
        {UDSKTYPE_ORDRE, u"Ordre"},
    };
    if (!Skabelon)
        return {};
    const QString type = Skabelon->skabelontype();
    // Codes are compared exactly, capitals included. A new kind needs a row in the table, or its
    // text stays empty.
    for (const auto &[kode, tekst] : kTyper)
        if (type == kode)
            return tekst.toString();
    return {};
}
