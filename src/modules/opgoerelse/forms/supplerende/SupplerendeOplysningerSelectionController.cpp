/*
 * Writes each choice into the parameters and then calls Aendret, which runs the callback given by
 * the owner. The parameters are borrowed and may be null: a setter then skips the write but still
 * reports the change. Values are not compared first, so choosing the same one again also reloads.
 */
#include "modules/opgoerelse/forms/supplerende/SupplerendeOplysningerSelectionController.h"

#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_i.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerParamStateCO.h"

using supplerendeoplysninger::SupplOplNiveau;

void TSupplerendeOplysningerSelectionController::SetaktueltNiveau(int Niveau)
{
    if (FParam)
        FParam->Setniveau(SupplOplNiveau(Niveau));
    Aendret();
}

void TSupplerendeOplysningerSelectionController::SetaktueltSted(int Sted)
{
    if (FParam)
        FParam->Setsted(Sted);
    Aendret();
}

void TSupplerendeOplysningerSelectionController::SetvisAlle(bool Value)
{
    if (FParam)
        FParam->SetvisAlle(Value);
    Aendret();
}

QChar TSupplerendeOplysningerSelectionController::aktueltNiveauChar() const
{
    // Without parameters the level counts as unavailable, which gives "*".
    switch (FParam ? FParam->niveau() : SupplOplNiveau::IKKE_TILGAENGELIG) {
    case SupplOplNiveau::LANDS_NIVEAU:
        return QLatin1Char('L');
    case SupplOplNiveau::KREDS_NIVEAU:
        return QLatin1Char('K');
    case SupplOplNiveau::EJENDOMS_NIVEAU:
        return QLatin1Char('E');
    default:
        return QLatin1Char('*');
    }
}
