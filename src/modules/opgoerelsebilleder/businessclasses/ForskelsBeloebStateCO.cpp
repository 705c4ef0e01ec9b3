/*
 * Converts the livestock numbers between the client's empty fields and the server's zeros, one
 * animal group at a time. Grupper gives pointers to the fields, and CopyState tests and rewrites
 * whole groups through them in both directions.
 */
#include "modules/opgoerelsebilleder/businessclasses/ForskelsBeloebStateCO.h"

#include <algorithm>

#include <QList>
#include <QScopeGuard>

#include "interfaces/opgoerelsebilleder/i/ForskelsBeloebState.h"
#include "modules/main/ClientMemberCopy.h"

namespace {

using TValue = opgoerelsebilleder::TForskelsBeloebState;

// One differing number decides for the group: with 0, 0, 5 and five more zeros, a load keeps every
// zero visible.
bool Alle(const std::array<int *, 8> &Gruppe, int Vaerdi)
{
    return std::all_of(Gruppe.begin(), Gruppe.end(), [Vaerdi](const int *Tal) { return *Tal == Vaerdi; });
}

} // namespace

TForskelsBeloebStateCO::TForskelsBeloebStateCO() = default;

TForskelsBeloebStateCO::~TForskelsBeloebStateCO() = default;

std::array<std::array<int *, 8>, 3> TForskelsBeloebStateCO::Grupper()
{
    return {{
        {&FKvaegReguleretBasisAntal, &FKvaegForskelsBeloeb, &FKvaegAntalDetteAar, &FKvaegAntalDetteAar1,
            &FKvaegAntalDetteAar2, &FKvaegReduktionDetteAar, &FKvaegReduktionDetteAar1, &FKvaegReduktionDetteAar2},
        {&FSvinReguleretBasisAntal, &FSvinForskelsBeloeb, &FSvinAntalDetteAar, &FSvinAntalDetteAar1,
            &FSvinAntalDetteAar2, &FSvinReduktionDetteAar, &FSvinReduktionDetteAar1, &FSvinReduktionDetteAar2},
        {&FFaarReguleretBasisAntal, &FFaarForskelsBeloeb, &FFaarAntalDetteAar, &FFaarAntalDetteAar1,
            &FFaarAntalDetteAar2, &FFaarReduktionDetteAar, &FFaarReduktionDetteAar1, &FFaarReduktionDetteAar2},
    }};
}

void TForskelsBeloebStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    const auto grupper = Grupper();
    if (Save) {
        // A group left empty on the client is a group of zeros on the server; the object keeps its nulls.
        QList<int *> tomme;
        for (const auto &gruppe : grupper)
            if (Alle(gruppe, NullInt))
                for (int *tal : gruppe)
                    tomme.append(tal);
        // Set up before the zeros are written, so the nulls return even if building the value
        // throws. Only groups that were entirely null are listed, which makes writing null to each
        // field an exact restore.
        auto restore = qScopeGuard([&tomme] {
            for (int *tal : tomme)
                *tal = NullInt;
        });
        for (int *tal : tomme)
            *tal = 0;
        // A fresh value is filled on each save, so a holder of the previous one does not see it
        // change.
        auto value = std::make_shared<TValue>();
        MembersToValue(*value);
        SetState(value);
        return;
    }
    // The zero test runs as the loader's callback on the members; eight zeros typed by the user
    // therefore come back as empty fields.
    ClientMemberCopy::LoadState(*this, &TForskelsBeloebStateCO::MembersFromValue, [&](const TValue &) {
        for (const auto &gruppe : grupper)
            if (Alle(gruppe, 0))
                for (int *tal : gruppe)
                    *tal = NullInt;
    });
}
