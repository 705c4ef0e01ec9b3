/*
 * Turns level numbers and letters into one another; both KontoNiveauer conversions pass through
 * one range check, while letters need none because the default branch takes whatever is left.
 */
#include "modules/kontoplan/forms/kontoplan/Niveau.h"

#include <QString>

#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_i.h"
#include "modules/kontokoblinger/forms/KontoKoblingKriterier.h"

namespace {

int KontrolleretNiveau(int Niveau)
{
    if (Niveau < 0 || Niveau > 3)
        throw ERangeError(QString::fromUtf8("Ulovlig værdi for kontoniveau (%1)").arg(Niveau));
    return Niveau;
}

} // namespace

kontoplanovrige::KontoNiveauer TNiveau::TilKontoNiveau(int Niveau)
{
    return static_cast<kontoplanovrige::KontoNiveauer>(KontrolleretNiveau(Niveau));
}

int TNiveau::FraKontoNiveau(kontoplanovrige::KontoNiveauer KontoNiveau)
{
    // The cast comes first, since an enum over int can hold a number outside 0..3.
    return KontrolleretNiveau(static_cast<int>(KontoNiveau));
}

int TNiveau::FraNiveauTegn(QChar Tegn)
{
    switch (Tegn.unicode()) {
    case u'L':
        return 0;
    case u'K':
        return 1;
    case u'E':
        return 2;
    default:
        return 3;
    }
}
