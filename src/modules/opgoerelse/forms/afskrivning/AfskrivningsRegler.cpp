/*
 * Answers from the account number how the depreciation dialogs show and open their cells, and
 * which counter-account a change gets. The functions keep no state, but their tables belong
 * together: an access code from SpecifikationFeltAdgang is what ForeslaaModkonto takes as Kode,
 * and the display functions describe the quantity cells of the same accounts. Accounts that match
 * no row fall through to zeros.
 */
#include "modules/opgoerelse/forms/afskrivning/AfskrivningsRegler.h"

#include <cmath>
#include <initializer_list>

namespace AfskrivningsRegler {

namespace {

bool Blandt(int Offset, std::initializer_list<int> Offsets)
{
    for (const int o : Offsets) {
        if (o == Offset)
            return true;
    }
    return false;
}

} // namespace

TFeltAdgang SpecifikationFeltAdgang(int KontoGrund)
{
    // The offset repeats for every 50 accounts, so one row serves many objects: 9011, 9061 and
    // 9461 all have offset 11 and give {0, 0, 1}.
    const int offset = KontoGrund % 50;
    if (KontoGrund >= 9000 && KontoGrund <= 9499) {
        if (Blandt(offset, {1, 2, 3, 4, 5, 8}))
            return {6, 0, 0};
        if (Blandt(offset, {6, 7}))
            return {1, 0, 0};
        if (Blandt(offset, {9, 11, 34, 38}))
            return {0, 0, 1};
        if (Blandt(offset, {14, 15, 16, 17, 20, 32, 33, 36, 37, 42, 48}))
            return {0, 1, 1};
        if (Blandt(offset, {22, 40}))
            return {0, 2, 1};
        // Code 7 makes ForeslaaModkonto return the line's own proposal instead of calculating an
        // account.
        if (offset >= 26 && offset <= 31)
            return {0, 7, 1};
    } else if (KontoGrund >= 9500 && KontoGrund <= 9599) {
        if (offset == 1)
            return {6, 0, 0};
        if (Blandt(offset, {2, 4, 5, 14, 34, 38, 39, 40}))
            return {0, 0, 1};
        if (Blandt(offset, {16, 17, 18, 20, 29, 30}))
            return {0, 2, 1};
        if (offset == 36)
            return {0, 1, 1};
    } else if (KontoGrund >= 9600 && KontoGrund <= 9999) {
        // Codes 5 and 4 lead to the same counter-account, so a change in either the first or the
        // last cell of 9601 proposes 963900 plus the sub-account.
        if (offset == 1)
            return {5, 1, 4};
        if (offset == 2)
            return {4, 0, 0};
        if (Blandt(offset, {12, 22, 26, 27, 35, 36}))
            return {0, 0, 1};
        if (Blandt(offset, {13, 18, 19, 20, 21, 33, 38, 40}))
            return {0, 2, 1};
        if (Blandt(offset, {17, 23}))
            return {0, 1, 1};
        if (Blandt(offset, {28, 29}))
            return {0, 3, 1};
        if (Blandt(offset, {30, 37}))
            return {0, 4, 1};
        if (offset == 34)
            return {0, 1, 0};
    }
    return {0, 0, 0};
}

int SpecifikationKvantum1Visning(int KontoGrund)
{
    const int offset = KontoGrund % 50;
    if (KontoGrund >= 9000 && KontoGrund <= 9499) {
        if (Blandt(offset, {1, 3}))
            return 1;
        if (Blandt(offset, {2, 4, 5, 6, 7}))
            return 2;
        if (offset == 8)
            return 4;
        if (offset >= 9 && offset <= 48)
            return 3;
    } else if (KontoGrund >= 9500 && KontoGrund <= 9599) {
        if (offset == 1)
            return 1;
        if (offset >= 2)
            return 3;
    } else if (KontoGrund >= 9600 && KontoGrund <= 9999) {
        if (offset == 1)
            return 2;
        if (offset == 2)
            return 1;
        if (offset >= 12 && offset <= 40)
            return 3;
    }
    return 0;
}

bool ErHovedkontoMedEfterpostering(int KontoGrund)
{
    // These are the same accounts that get {5, 1, 4} in SpecifikationFeltAdgang; keep the two in
    // step.
    return KontoGrund >= 9601 && KontoGrund <= 9951 && KontoGrund % 50 == 1;
}

int ForeslaaModkonto(int Kode, int KontoGrund, int KontoSpecifikation, int ForslagModkonto)
{
    const int hoved = KontoGrund - KontoGrund % 50;
    // As hoved is a multiple of 50, this equals hoved times 100. For code 3, account 9628 and
    // sub-account 2, hoved is 9600 and grund 960000, which gives 961302.
    const int grund = hoved / 50 * 5000;
    switch (Kode) {
    case 3:
        return grund + 1300 + KontoSpecifikation;
    case 4:
    case 5:
        return grund + 3900 + KontoSpecifikation;
    case 6:
        return grund + 4900 + KontoSpecifikation;
    case 7:
        return ForslagModkonto;
    default:
        return -1;
    }
}

TFeltAdgang PrimoFeltAdgang(int KontoGrund)
{
    if (KontoGrund < 9600 || KontoGrund > 9999)
        return {0, 0, 0};
    const int offset = KontoGrund % 50;
    if (offset == 1)
        return {2, 0, 2};
    if (offset == 2)
        return {2, 0, 0};
    if (Blandt(offset, {26, 27, 28, 29, 30, 35, 36, 37, 40}))
        return {0, 0, 2};
    if (offset == 39)
        return {2, 2, 0};
    return {0, 0, 0};
}

int PrimoKvantum1Visning(int KontoGrund)
{
    if (KontoGrund < 9600 || KontoGrund > 9999)
        return 0;
    const int offset = KontoGrund % 50;
    if (offset == 1)
        return 2;
    if (offset == 2)
        return 1;
    if (offset == 39)
        return 5;
    // Offset 39 is left out because it is a yes/no value, handled just above.
    if ((offset >= 12 && offset <= 38) || offset == 40)
        return 3;
    return 0;
}

int PrimoKvantum2Visning(int KontoGrund)
{
    return KontoGrund >= 9600 && KontoGrund <= 9999 && KontoGrund % 50 == 39 ? 5 : 0;
}

bool ErAfskrivningsobjekt(int KontoGrund)
{
    return KontoGrund >= 9600 && KontoGrund % 50 == 0;
}

int DatoTilTal(int Dato)
{
    if (Dato == 0)
        return 0;
    // Takes the date apart from the right: 20240315 gives 150000 + 300 + 24 = 150324. The century
    // is dropped.
    return Dato % 100 * 10000 + Dato / 100 % 100 * 100 + Dato / 10000 % 100;
}

int TalTilDato(double Tal)
{
    const int n = int(std::lround(Tal));
    if (n == 0)
        return 0;
    const int dag = n / 10000;
    const int maaned = n % 10000 / 100;
    const int aar = n % 100;
    // Puts the century back: 150324 becomes 20240315, while year 85 becomes 1985. Dates from 1981
    // to 2080 therefore survive the trip through DatoTilTal and back.
    return ((aar <= 80 ? 2000 : 1900) + aar) * 10000 + maaned * 100 + dag;
}

bool ErDatoTal(double Tal)
{
    // The bounds are 1 January of year 00 and 31 December of year 99 in day-month-year form; 0
    // stands for the empty date.
    return Tal == 0 || (Tal >= 10100 && Tal <= 311299);
}

} // namespace AfskrivningsRegler
