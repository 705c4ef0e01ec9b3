/*
 * Sets up, copies and raises the level of a request's parameters. A new object shows every item
 * and has an empty statement subtype. Copying takes the values over one by one, the two dates into
 * the date objects that the target already has.
 */
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerParamStateCO.h"

#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_decl.h"
#include "kovtools/KOVDate.h"

TSupplerendeOplysningerParamStateCO::TSupplerendeOplysningerParamStateCO() = default;

TSupplerendeOplysningerParamStateCO::~TSupplerendeOplysningerParamStateCO() = default;

void TSupplerendeOplysningerParamStateCO::CreateNew()
{
    inherited::CreateNew();
    SetvisAlle(true);
    SetopgorelseUndertype(QString());
}

void TSupplerendeOplysningerParamStateCO::Assign(TObject *Source)
{
    // A null source or one of another class gives null here, and the object then keeps all its
    // values.
    auto *kilde = dynamic_cast<TSupplerendeOplysningerParamStateCO *>(Source);
    if (!kilde)
        return;
    FDatoPrimo->Assign(kilde->datoPrimo());
    FDatoUltimo->Assign(kilde->datoUltimo());
    SetdialogBetegnelse(kilde->dialogBetegnelse());
    SetkredsNummer(kilde->kredsNummer());
    Setniveau(kilde->niveau());
    SetopgorelseUndertype(kilde->opgorelseUndertype());
    Setsted(kilde->sted());
    SetsystemNummer(kilde->systemNummer());
    SetvisAlle(kilde->visAlle());
}

void TSupplerendeOplysningerParamStateCO::GaaTilOvenliggendeNiveau()
{
    using supplerendeoplysninger::SupplOplNiveau;
    // The else keeps it to one step a call: two separate tests would take a property through
    // district straight to national.
    if (FNiveau == static_cast<int>(SupplOplNiveau::EJENDOMS_NIVEAU))
        FNiveau = static_cast<int>(SupplOplNiveau::KREDS_NIVEAU);
    else if (FNiveau == static_cast<int>(SupplOplNiveau::KREDS_NIVEAU))
        FNiveau = static_cast<int>(SupplOplNiveau::LANDS_NIVEAU);
}
