/*
 * Prints system unit calculations through the shared layout, with their branch interval in the
 * title and their own validity period. The column setup passed to the constructor supplies the
 * budget period, and its absence removes that line.
 */
#include "modules/budget/forms/udskrifter/UdskrivBudgetsystemkalkule.h"

#include "interfaces/budget/co/EnhedsKalkuleStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"

namespace {

// The empty integer of a branch interval without an upper bound.
constexpr int kUsIngenGren = int(0x80000001);

} // namespace

TUdskrivBudgetsystemkalkule::TUdskrivBudgetsystemkalkule(const TKOVObjectList *Kalkuler,
    const QList<TKOVObjectList *> &Linier, bool VisDetaljer, TKolonneOpstillingStateCO *Kolonne)
    : TUdskrivBudgetKalkule(Kalkuler, Linier, VisDetaljer, Kolonne, Kolonne ? Kolonne->budgetPeriodeFra() : nullptr,
        Kolonne ? Kolonne->budgetPeriodeTil() : nullptr)
{
    // FKolonne is already set by the base constructor, and MedBudgetperiode depends on it during
    // the build. Without it the heading row lies at 140 instead of 160.
    opbygRapport();
}

TUdskrivBudgetKalkule::THoved TUdskrivBudgetsystemkalkule::Hoved(int Index) const
{
    // HovedAf does not fit here, as this type names its branch and period getters differently. An
    // object of another type gives an empty head.
    THoved hoved;
    if (const auto *kalkule = dynamic_cast<const TEnhedsKalkuleStateCO *>(FKalkuler->Objects(Index))) {
        hoved.prodgren = kalkule->prodgrenFra();
        hoved.navn = kalkule->navn();
        hoved.kommentar = kalkule->kommentar();
        hoved.kalkuleperiodeFra = kalkule->periodeFra()->FormatDate(true);
        hoved.kalkuleperiodeTil = kalkule->periodeTil()->FormatDate(true);
    }
    return hoved;
}

// Branches 10 to 20 give "10-20 Navn", while 10 to 10, or 10 without an upper bound, give "10
// Navn". Without details the name stands alone.
QString TUdskrivBudgetsystemkalkule::ForsteTitel(int Index, const THoved &Hoved) const
{
    const auto *kalkule = dynamic_cast<const TEnhedsKalkuleStateCO *>(FKalkuler->Objects(Index));
    if (!FVisDetaljer || !kalkule)
        return Hoved.navn;
    const int fra = kalkule->prodgrenFra();
    const int til = kalkule->prodgrenTil();
    // A single branch is named once.
    if (fra == til || til == kUsIngenGren)
        return QString::number(fra) + QLatin1Char(' ') + Hoved.navn;
    // The name is inserted last, so a percent sign with a digit in it is not taken for a
    // placeholder.
    return QStringLiteral("%1-%2 %3").arg(fra).arg(til).arg(Hoved.navn);
}
