#include "modules/udlaes/businessclasses/ExportFilterStateCO.h"

#include "interfaces/udlaes/dk_kov_q27_udlaes_i.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/udlaes/businessclasses/ExportFilterTypeStateCO.h"

TExportFilterStateCO::TExportFilterStateCO()
    : FExportFilterTyper(std::make_unique<TKOVObjectList>())
{
    // Known to the identity map as a list of types, so that a type deleted on the client leaves it.
    FExportFilterTyper->SetListClass(TExportFilterTypeStateCO::StaticClass());
    TaskBroker()->AddObjectList(FExportFilterTyper.get(), TExportFilterTypeStateCO::StaticClass());
}

TExportFilterStateCO::~TExportFilterStateCO()
{
    FExportFilterTyper->ClearItems();
}

void TExportFilterStateCO::CreateNew()
{
    inherited::CreateNew();
    SetfilterNavn(QString());
    FExportFilterTyper->ClearItems();
    for (int i = 0; i < TExportFilterTypeStateCO::AntalFilterTyper; ++i) {
        auto *type = static_cast<TExportFilterTypeStateCO *>(TExportFilterTypeStateCO::StaticClass()->CreateNew());
        type->SetfilterType(i);
        FExportFilterTyper->Add(type);
    }
}

TKOVObjectList *TExportFilterStateCO::exportFilterTyper() const
{
    return FExportFilterTyper.get();
}

void TExportFilterStateCO::SetexportFilterTyper(TKOVObjectList *Value)
{
    if (Value == FExportFilterTyper.get())
        return;
    // The new elements are held before the old ones go, so that one in both lists lives on.
    const QList<TObject *> former(FExportFilterTyper->begin(), FExportFilterTyper->end());
    FExportFilterTyper->Clear();
    if (Value) {
        for (TObject *item : *Value)
            FExportFilterTyper->Add(item);
        FExportFilterTyper->IncRefAll();
    }
    for (TObject *item : former)
        TKOVForretningsKlasse::Free(static_cast<TKOVForretningsKlasse *>(item));
}

TExportFilterTypeStateCO *TExportFilterStateCO::FindFilterType(int FilterType) const
{
    for (TObject *item : *FExportFilterTyper) {
        auto *type = static_cast<TExportFilterTypeStateCO *>(item);
        if (type->filterType() == FilterType)
            return type;
    }
    return nullptr;
}
