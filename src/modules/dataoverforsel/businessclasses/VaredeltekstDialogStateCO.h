#pragma once

// The answer of a part-text search: the goods text found (no varetekstId when none matched) and its part
// texts, as server values and as the client objects the part-text dialog shows. The object holds one
// reference to each listed part text and releases them with itself; a send rebuilds the values from the
// listed objects.

#include "interfaces/dataoverforsel/co/VaredeltekstDialogStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKOVObjectList;

class TVaredeltekstDialogStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TVaredeltekstDialogStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TVaredeltekstDialogStateCO)

public:
    TVaredeltekstDialogStateCO();

    // Starts with an empty list of part texts.
    void CreateNew() override;
    // The part texts (TVaredeltekstStateCO), null before a load of an object made without CreateNew.
    TKOVObjectList *varedeltekstObjectList() const { return FVaredeltekstObjectList; }

    // From another dialog object: the goods text, its values and a list of its own of the same part texts.
    void Assign(TObject *Source) override;

protected:
    ~TVaredeltekstDialogStateCO() override;

private:
    void ErstatListe(TKOVObjectList *Liste);

    TKOVObjectList *FVaredeltekstObjectList = nullptr;
};
