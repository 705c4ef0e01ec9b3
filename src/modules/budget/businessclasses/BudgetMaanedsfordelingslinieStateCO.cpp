/*
 * After a load, replaces shown zeros with NullFloat in twelve figures, three for each of four
 * parts. The test differs by figure: quantity and amount also look at their corrected figure,
 * while a price outside the closing part looks only at itself. The two replication marks are
 * cleared on load, on copy and also before a send, so a mark set by the screen does not outlast
 * any of these.
 */
#include "modules/budget/businessclasses/BudgetMaanedsfordelingslinieStateCO.h"

#include "modules/main/ClientMemberCopy.h"

namespace {

constexpr int HvidTekst = 0xFFFFFF;

} // namespace

TBudgetMaanedsfordelingslinieStateCO::TBudgetMaanedsfordelingslinieStateCO() = default;

TBudgetMaanedsfordelingslinieStateCO::~TBudgetMaanedsfordelingslinieStateCO() = default;

void TBudgetMaanedsfordelingslinieStateCO::Assign(TObject *Source)
{
    auto *source = ClientMemberCopy::Assign(*this, Source, &TBudgetMaanedsfordelingslinieStateCO::AssignMembers);
    if (!source)
        return;
    // Reached only when the member copy returned a source; otherwise the marks keep their values.
    FDataReplicationIntern = 0;
    FDataReplicationEfterpost = 0;
}

void TBudgetMaanedsfordelingslinieStateCO::BeforeSend()
{
    FDataReplicationIntern = 0;
    FDataReplicationEfterpost = 0;
}

// The fields hold the value's figures here, so each test reads what the server sent.
void TBudgetMaanedsfordelingslinieStateCO::AfterLoad()
{
    // Vist is a reference, so the null lands in the member itself; Nul is worked out before the
    // call, while the member still holds its loaded figure.
    const auto tom = [](double &Vist, bool Nul) {
        if (Nul)
            Vist = NullFloat;
    };
    // Shown 0 with corrected 5 stays 0; shown 0 with corrected 0 becomes NullFloat.
    tom(FVisKvantum1Ekstern, FVisKvantum1Ekstern == 0.0 && FKorKvantum1Ekstern == 0.0);
    tom(FVisPrisEkstern, FVisPrisEkstern == 0.0);
    tom(FVisBelobEkstern, FVisBelobEkstern == 0.0 && FKorBelobEkstern == 0.0);
    tom(FVisKvantum1Intern, FVisKvantum1Intern == 0.0 && FKorKvantum1Intern == 0.0);
    tom(FVisPrisIntern, FVisPrisIntern == 0.0);
    tom(FVisBelobIntern, FVisBelobIntern == 0.0 && FKorBelobIntern == 0.0);
    tom(FVisKvantum1Efterpost, FVisKvantum1Efterpost == 0.0 && FKorKvantum1Efterpost == 0.0);
    tom(FVisPrisEfterpost, FVisPrisEfterpost == 0.0);
    tom(FVisBelobEfterpost, FVisBelobEfterpost == 0.0 && FKorBelobEfterpost == 0.0);
    // The closing balance is empty only where it is shown in white; its price goes with the quantity.
    const bool hvid = FForgrundsfarveRGBUltimo == HvidTekst;
    tom(FVisKvantum1Ultimo, hvid && FVisKvantum1Ultimo == 0.0 && FKorKvantum1Ultimo == 0.0);
    // With white text, a shown price of 0 stays 0 if the corrected quantity is 3, and is emptied
    // if that quantity is 0.
    tom(FVisPrisUltimo, hvid && FVisPrisUltimo == 0.0 && FKorKvantum1Ultimo == 0.0);
    tom(FVisBelobUltimo, hvid && FVisBelobUltimo == 0.0 && FKorBelobUltimo == 0.0);
    FDataReplicationIntern = 0;
    FDataReplicationEfterpost = 0;
}
