/*
 * Saves a line's six key fields and its accounting type, and later searches a list for the first
 * line that agrees in all seven. Copying and comparing must cover the same fields, or a saved line
 * would not be found again or another would be taken for it.
 */
#include "modules/opgoerelse/forms/LinieNoegle.h"

#include "kovtools/KOVList.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/posteringer/businessclasses/KontoNummer14CifretStateCO.h"

// Both pointers must be set. The type is returned separately and has to be kept along with the key
// for the search.
QChar GemLinieNoegle(const TOpgoerelseStateCO *Linie, TKontoNummer14CifretStateCO *Noegle)
{
    Noegle->SetkontoGrundKonto(Linie->kontoGrund());
    Noegle->SetkontoSpecifikation(Linie->kontoSpecifikation());
    Noegle->SetkodeVirkPrivat(Linie->kodeVirksomhed());
    Noegle->SetkodePerson(Linie->kodePerson());
    Noegle->SetkodeSted(Linie->kodeSted());
    Noegle->SetkodeProduktionsGren(Linie->produktionsgren());
    return Linie->regnskabstype();
}

int FindLinieIndeks(const TKOVObjectList *Linier, const TKontoNummer14CifretStateCO *Noegle, QChar Regnskabstype)
{
    // A null list counts as empty, and items that are not statement lines are passed over but
    // still count in the index.
    for (int i = 0; Linier && i < Linier->Count(); ++i) {
        const auto *l = dynamic_cast<const TOpgoerelseStateCO *>(Linier->Items(i));
        if (l && l->kontoGrund() == Noegle->kontoGrundKonto() && l->kontoSpecifikation() == Noegle->kontoSpecifikation()
            && l->kodeVirksomhed() == Noegle->kodeVirkPrivat() && l->kodePerson() == Noegle->kodePerson()
            && l->kodeSted() == Noegle->kodeSted() && l->produktionsgren() == Noegle->kodeProduktionsGren()
            && l->regnskabstype() == Regnskabstype)
            return i;
    }
    return -1;
}
