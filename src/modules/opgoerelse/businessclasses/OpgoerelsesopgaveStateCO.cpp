/*
 * Copies a statement task and compares two tasks by value. The copy hands the class's
 * AssignMembers to the shared ClientMemberCopy helper; the comparison builds one tuple per task
 * with the local Values function and lets the tuples compare themselves.
 */
#include "modules/opgoerelse/businessclasses/OpgoerelsesopgaveStateCO.h"

#include <tuple>

#include "kovtools/KOVDate.h"
#include "modules/main/ClientMemberCopy.h"

namespace {

auto Values(const TOpgoerelsesopgaveStateCO &Task)
{
    // The dates go in as integers because they are reached through pointers, and comparing
    // pointers would compare identity instead of the day. A property missing from this tuple can
    // never make SameValues false.
    return std::make_tuple(Task.almindelig(), Task.analyser(), Task.beskatningsform(), Task.datoFra()->AsInteger(),
        Task.datoTil()->AsInteger(), Task.erIS(), Task.foeiStatistik(), Task.iBrug(), Task.isDeltager(),
        Task.kodeLandmand(), Task.kontrolTs(), Task.omfang(), Task.opgoerelsesomraade(), Task.overfoertTilFoei(),
        Task.overfoertTilZjAlm(), Task.overfoertTilZjProd(), Task.overfoertTilTs(), Task.prodOmfang(),
        Task.produktionsgren(), Task.sammenligningstal(), Task.selskab(), Task.statistik(), Task.sted(),
        Task.tilstandFaerdiggoerelse(), Task.tilstandOpgoerelse(), Task.udskriftNr1(), Task.udskriftNr2(),
        Task.virksomhedsType());
}

} // namespace

TOpgoerelsesopgaveStateCO::TOpgoerelsesopgaveStateCO() = default;

TOpgoerelsesopgaveStateCO::~TOpgoerelsesopgaveStateCO() = default;

void TOpgoerelsesopgaveStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TOpgoerelsesopgaveStateCO::AssignMembers);
}

bool TOpgoerelsesopgaveStateCO::SameValues(const TOpgoerelsesopgaveStateCO &Other) const
{
    return Values(*this) == Values(Other);
}
