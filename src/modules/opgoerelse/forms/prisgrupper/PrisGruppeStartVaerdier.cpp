/*
 * Writes a caller's start values into a price group and answers the name of the first property
 * set, or an empty string when there was none. The base class sets nothing, while the two
 * subclasses fill rates or the yes/no code.
 */
#include "modules/opgoerelse/forms/prisgrupper/PrisGruppeStartVaerdier.h"

#include "modules/prisgruppe/businessclasses/PrisgruppeStateCO.h"

TPrisGruppeStartVaerdier::~TPrisGruppeStartVaerdier() = default;

QString TPrisGruppeStartVaerdier::Anvend(TPrisgruppeStateCO *) const
{
    return QString();
}

QString TPrisGruppeStartVaerdiSats::Anvend(TPrisgruppeStateCO *Prisgruppe) const
{
    if (!Prisgruppe)
        return QString();
    // A number of units no level has set counts as none.
    const double vaerdi
        = gangMedAntal ? this->vaerdi * TQ27CorbaObject::FloatFromNull(Prisgruppe->antalEnheder()) : this->vaerdi;
    const bool saet[] = {saetSats1, saetSats2, saetSats3, saetSats4};
    QString foerste;
    int nummer = 0;
    // The number goes up before the test, so it follows the position of the flag: with saetSats2
    // and saetSats4, sats2 and sats4 are set and "sats2" is returned.
    for (const bool s : saet) {
        ++nummer;
        if (!s)
            continue;
        const QString navn = QStringLiteral("sats%1").arg(nummer);
        Prisgruppe->SetPropertyByName(navn, vaerdi);
        if (foerste.isEmpty())
            foerste = navn;
    }
    return foerste;
}

QString TPrisGruppeStartVaerdiKode::Anvend(TPrisgruppeStateCO *Prisgruppe) const
{
    if (!Prisgruppe)
        return QString();
    Prisgruppe->SetjanejKode(jaNejKode);
    return QStringLiteral("janejKode");
}
