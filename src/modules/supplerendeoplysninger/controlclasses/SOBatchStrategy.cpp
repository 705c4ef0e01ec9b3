/*
 * Hands out the items of a list line by line, with the index as the only state between calls. Both
 * strategies give a line even for a null or empty list, made of new items, and set the index to -1
 * to end the caller's loop.
 */
#include "modules/supplerendeoplysninger/controlclasses/SOBatchStrategy.h"

#include "kovtools/KOVList.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningStateCO.h"

namespace {

bool IndeksILisen(const TKOVObjectList *Liste, int Indeks)
{
    return Liste && Indeks >= 0 && Indeks < Liste->Count();
}

TSupplerendeOplysningStateCO *OplysningMedReference(const TKOVObjectList *Liste, int Indeks)
{
    auto *opl = static_cast<TSupplerendeOplysningStateCO *>(Liste->Objects(Indeks));
    // The caller frees stored and new items alike, so a stored one needs a reference of its own.
    opl->IncRefCount();
    return opl;
}

} // namespace

QList<TSupplerendeOplysningStateCO *> TSOBatchStrategy::naesteBatch(const TKOVObjectList *Liste, int &Indeks) const
{
    if (!IndeksILisen(Liste, Indeks)) {
        Indeks = -1;
        return {CreateNew<TSupplerendeOplysningStateCO>()};
    }
    TSupplerendeOplysningStateCO *opl = OplysningMedReference(Liste, Indeks);
    Indeks = Indeks + 1 < Liste->Count() ? Indeks + 1 : -1;
    return {opl};
}

QList<TSupplerendeOplysningStateCO *> TSOBatchStrategyMulti::naesteBatch(const TKOVObjectList *Liste, int &Indeks) const
{
    QList<TSupplerendeOplysningStateCO *> linie;
    if (IndeksILisen(Liste, Indeks)) {
        // With five items and two a line the index goes 0, 2, 4, -1, and the third line holds one
        // stored and one new item.
        while (Indeks != -1 && linie.size() < FAntal) {
            linie.append(OplysningMedReference(Liste, Indeks));
            Indeks = Indeks + 1 < Liste->Count() ? Indeks + 1 : -1;
        }
    } else {
        Indeks = -1;
    }
    while (linie.size() < FAntal)
        linie.append(CreateNew<TSupplerendeOplysningStateCO>());
    return linie;
}
