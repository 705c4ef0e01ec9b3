/*
 * Holds the data for creating a property and moves it to and from the server's value type. The
 * generated member functions do not carry the list of operation types, so Assign and CopyState
 * handle it by hand beside them.
 */
#include "modules/sikkerhed/businessclasses/NyEjendomStateCO.h"

#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_i.h"
#include "modules/main/ClientMemberCopy.h"

TNyEjendomStateCO::TNyEjendomStateCO() = default;

TNyEjendomStateCO::~TNyEjendomStateCO() = default;

QList<int> TNyEjendomStateCO::driftsgrene() const
{
    return Loaded(QStringLiteral("driftsgrene"), FDriftsgrene);
}

void TNyEjendomStateCO::Setdriftsgrene(const QList<int> &Value)
{
    SetField(QStringLiteral("driftsgrene"), FDriftsgrene, Value);
}

void TNyEjendomStateCO::Assign(TObject *Source)
{
    // The cast gives null for a null source as well as for another class, and then nothing is
    // changed.
    auto *source = dynamic_cast<TNyEjendomStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    // In property order, with the operation types (no property) after the chart of accounts.
    SetdemoEjendom(source->demoEjendom());
    Setnavn(source->navn());
    Setgadenavn(source->gadenavn());
    Setgadenummer(source->gadenummer());
    SetpostNummer(source->postNummer());
    Setbynavn(source->bynavn());
    SetmailAdresse(source->mailAdresse());
    SetkredsNr(source->kredsNr());
    SetejendomsNr(source->ejendomsNr());
    Setkontoplan(source->kontoplan());
    Setdriftsgrene(source->driftsgrene());
    SetstartDatoKassekredit(source->startDatoKassekredit());
    SetstartSaldoKassekredit(source->startSaldoKassekredit());
}

void TNyEjendomStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<sikkerhed::TNyEjendomState>();
        MembersToValue(*value);
        // Without this line the value would go out with no operation types, as MembersToValue does
        // not fill them.
        value->setDriftsgrene(FDriftsgrene);
        SetState(value);
        return;
    }
    // The extra step takes the list back from the value, the counterpart of setDriftsgrene above.
    ClientMemberCopy::LoadState(*this, &TNyEjendomStateCO::MembersFromValue,
        [&](const sikkerhed::TNyEjendomState &Value) { FDriftsgrene = Value.driftsgrene(); });
}
