/*
 * Gives a new answer its empty nested values, each taken from a companion object whose reference
 * is held until the destructor frees it.
 */
#include "modules/opgoerelsebilleder/businessclasses/IndkomstDisponeringOutStateCO.h"

#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_decl.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_decl.h"
#include "modules/opgoerelse/businessclasses/StatusoplysningerStateCO.h"

TIndkomstDisponeringOutStateCO::TIndkomstDisponeringOutStateCO() = default;

TIndkomstDisponeringOutStateCO::~TIndkomstDisponeringOutStateCO()
{
    Free(FSammendragMaker);
    Free(FFaneMaker);
    Free(FStatusMaker);
}

void TIndkomstDisponeringOutStateCO::CreateNew()
{
    inherited::CreateNew();
    // Written as fields: a new answer announces nothing.
    FSammendragMaker = ::CreateNew<TIndkomstDisponeringArbejdsblokFastStateCO>();
    FFaneMaker = ::CreateNew<TIndkomstDisponeringArbejdsblokFaneStateCO>();
    FFastSammendrag = FSammendragMaker->GetState();
    // One maker serves all nine tabs, but GetState is called anew for each field: a single result
    // stored nine times would make the tabs share one value, and a change to one would show in
    // all.
    for (auto *field :
        {&FFaneOverblik, &FFaneKapitalOgRente, &FFaneVSMellemregning, &FFaneVSOpsparing, &FFaneKonjunkturUdligning,
            &FFaneUnderskudOgTab, &FFaneSkatteGrundlag, &FFaneEjendomsVaerdiSkat, &FFaneSelvangivelse})
        *field = FFaneMaker->GetState();
    FStatusMaker = ::CreateNew<TStatusoplysningerStateCO>();
    FStatusOplysninger = FStatusMaker->GetState();
}
