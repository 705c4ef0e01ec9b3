#include "modules/sikkerhed/businessclasses/NyEjendomStateCO.h"

#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_i.h"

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
        value->setDriftsgrene(FDriftsgrene);
        SetState(value);
        return;
    }
    const auto value = StateAs<sikkerhed::TNyEjendomState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    MembersFromValue(*value);
    FDriftsgrene = value->driftsgrene();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}
