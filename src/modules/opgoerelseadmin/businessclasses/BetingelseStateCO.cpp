/*
 * Gives a condition its blank starting state and hangs a new one on an association that has none
 * yet.
 */
#include "modules/opgoerelseadmin/businessclasses/BetingelseStateCO.h"

#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_decl.h"
#include "kovtools/KOVForretningsKlasseAssociation.h"

TBetingelseStateCO::TBetingelseStateCO() = default;

TBetingelseStateCO::~TBetingelseStateCO() = default;

void TBetingelseStateCO::CreateNew()
{
    inherited::CreateNew();
    for (QChar *bogstav : {&FOpgaveMoms, &FOpgaveSkat, &FOpgaveDrift, &FOpgaveLikvid})
        *bogstav = QChar(u' ');
    // Null, not 0: Kode2ForNull turns only NullInt into 2, so a 0 there would travel as a code of
    // its own.
    for (int *kode : {&FMomsprincip, &FBeskatningsform, &FSkatStatistik, &FKontrolTS, &FVirkType, &FStedMoms,
             &FStedDrift, &FPgren, &FDriftStatistik, &FFoeiStatistik, &FProdOmfang, &FAnalyser, &FSammenligtal,
             &FBudgetkontrol, &FISIS, &FISDelt, &FSelskab, &FAlmKontrD, &FVtype})
        *kode = NullInt;
}

void TBetingelseStateCO::GiveNew(TKOVAssociation *Association)
{
    if (Association->AsObject())
        return;
    TBetingelseStateCO *betingelse = ::CreateNew<TBetingelseStateCO>();
    Association->SetAsObject(betingelse);
    // Gives up the local reference, leaving the association's as the only one.
    Free(betingelse);
}
