/*
 * Builds a mailbox row's id from the plain decimal district number and the mailbox text, taken
 * unchanged.
 */
#include "modules/dataoverforsel/businessclasses/KredsPostkasseStateCO.h"

TKredsPostkasseStateCO::TKredsPostkasseStateCO() = default;

TKredsPostkasseStateCO::~TKredsPostkasseStateCO() = default;

QString TKredsPostkasseStateCO::OprettetId(int KredsNr, const QString &Postkasse)
{
    return QString::number(KredsNr) + QLatin1Char('-') + Postkasse;
}
