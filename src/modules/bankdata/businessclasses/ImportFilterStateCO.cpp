#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"

#include "interfaces/bankdata/dk_kov_q27_bankdata_i.h"

TImportFilterStateCO::TImportFilterStateCO() = default;
TImportFilterStateCO::~TImportFilterStateCO() = default;

void TImportFilterStateCO::CreateNew()
{
    inherited::CreateNew();
    // Written straight into the fields: a new object announces no change.
    for (int *column :
        {&FFeltNrAdr, &FFeltNrAdr2, &FFeltNrAttention, &FFeltNrBelob, &FFeltNrBilag, &FFeltNrBynavn, &FFeltNrCHRnr,
            &FFeltNrCVRnr, &FFeltNrDato, &FFeltNrEANnr, &FFeltNrEmailAdr, &FFeltNrEnhed, &FFeltNrFaxnr,
            &FFeltNrKonto, &FFeltNrKontoplanKonto, &FFeltNrKontoplanTekst, &FFeltNrKostprisExcl,
            &FFeltNrKostprisIncl, &FFeltNrKundeKonto, &FFeltNrKundenr, &FFeltNrKvantum1, &FFeltNrKvantum2,
            &FFeltNrLand, &FFeltNrLevAdr1Adr, &FFeltNrLevAdr1Adr2, &FFeltNrLevAdr1By, &FFeltNrLevAdr1Navn,
            &FFeltNrLevAdr1Postnr, &FFeltNrMomsBelob, &FFeltNrMomsKode, &FFeltNrMomsnrUdland, &FFeltNrNavn,
            &FFeltNrNettoBelob, &FFeltNrPostnr, &FFeltNrRabat, &FFeltNrRabatPct, &FFeltNrRefID, &FFeltNrRefNr,
            &FFeltNrSalgsprisExcl, &FFeltNrSalgsprisIncl, &FFeltNrTekst, &FFeltNrUrl, &FFeltNrTitel,
            &FFeltNrTlfnr1, &FFeltNrTlfnr2, &FFeltNrVareBet, &FFeltNrVarenr, &FFeltNrWebAdr})
        *column = NullInt;
    FBegyndRaekke = 1;
    FSlutRaekke = 1;
    FAjourfoertInitialer.clear();
    FDatoFormat.clear();
    FFilterNavn.clear();
    FCitationstegn = u' ';
    FDecimalSeparator = u',';
    FEjerNiveau = u' ';
    FFeltSeparator = u';';
    FTusindtalSeparator = u'.';
    FVendFortegn = false;
}
