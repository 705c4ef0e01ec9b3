/*
 * Joins the two parts of a posting's reference into one text for display.
 */
#include "modules/kasseregistrering/businessclasses/SumFelterStateCO.h"

TSumFelterStateCO::TSumFelterStateCO() = default;

TSumFelterStateCO::~TSumFelterStateCO() = default;

QString TSumFelterStateCO::reference() const
{
    const QString tekst = aktuelleIdFelt1();
    const int nummer = aktuelleIdFelt2();
    // Text "AB" with number 12 gives "AB 12"; a blank text is returned as it is, without the
    // number.
    if (tekst.trimmed().isEmpty() || nummer == NullInt)
        return tekst;
    return tekst + u' ' + QString::number(nummer);
}
