/*
 * Keeps a list of part-text objects in step with the array of server values: AfterLoad builds the
 * list from the array and BeforeSend the array from the list. Each replacement of the list goes
 * through ErstatListe, so the old one is released exactly once.
 */
#include "modules/dataoverforsel/businessclasses/VaredeltekstDialogStateCO.h"

#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_i.h"
#include "kovtools/KOVList.h"
#include "modules/dataoverforsel/businessclasses/VaredeltekstStateCO.h"
#include "modules/main/ClientMemberCopy.h"
#include "modules/main/FacadeCalls.h"

TVaredeltekstDialogStateCO::TVaredeltekstDialogStateCO() = default;

TVaredeltekstDialogStateCO::~TVaredeltekstDialogStateCO()
{
    ErstatListe(nullptr);
}

void TVaredeltekstDialogStateCO::CreateNew()
{
    inherited::CreateNew();
    ErstatListe(new TKOVObjectList);
}

void TVaredeltekstDialogStateCO::ErstatListe(TKOVObjectList *Liste)
{
    // Takes over Liste, so the caller must not free it; null just releases the old list.
    FreeAndNilObjectList(FVaredeltekstObjectList);
    FVaredeltekstObjectList = Liste;
}

void TVaredeltekstDialogStateCO::Assign(TObject *Source)
{
    auto *source = ClientMemberCopy::Assign(*this, Source, &TVaredeltekstDialogStateCO::AssignMembers);
    if (!source)
        return;
    auto *liste = new TKOVObjectList;
    if (source->FVaredeltekstObjectList) {
        liste->SetListClass(source->FVaredeltekstObjectList->ListClass());
        for (TObject *item : *source->FVaredeltekstObjectList)
            liste->Add(item);
        // The items are shared with the source, so this list needs its own reference to each
        // before it can release them.
        liste->IncRefAll();
    }
    ErstatListe(liste);
}

void TVaredeltekstDialogStateCO::BeforeSend()
{
    FVaredeltekstArray = FacadeCalls::StatesOf<TVaredeltekstStateCO>(FVaredeltekstObjectList);
}

void TVaredeltekstDialogStateCO::AfterLoad()
{
    ErstatListe(
        FacadeCalls::ListFromStates(TVaredeltekstStateCO::StaticClass(), FacadeCalls::ToStates(FVaredeltekstArray)));
}
