#pragma once

// One VAT return (the VAT account of one SE number and place for one period) with its lines. The screens
// show it as one column of an inverted grid and edit it through its properties. Its lines are held twice:
// as the values last received or built (momslinier) and as TMomsTilsvarLinieStateCO objects in
// momslinierObjectList, which the return owns; a line added to that list reaches the server, as every
// value sent is built from the list. No member has a null rule: -2147483647 and -1e125 travel as held.

#include <memory>

#include "interfaces/momsopgoerelse/co/MomsTilsvarStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKOVObjectList;

class TMomsTilsvarStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TMomsTilsvarStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TMomsTilsvarStateCO)

public:
    // The version of a return the server has not stored yet.
    static constexpr int NyVersion = -2147483647;

    TMomsTilsvarStateCO();

    // A return typed in: blank senrRet and tilstand, version NyVersion, orgId its own new id, no lines.
    void CreateNew() override;

    // The line objects, one reference each held by the list. The same list lives as long as the return;
    // reading a value refills it.
    TKOVObjectList *momslinierObjectList() const { return FMomslinierObjectList.get(); }

    // Every property from another return, and that return's line objects into this one's own list. Any
    // other source is ignored.
    void Assign(TObject *Source) override;
    // To a value: the lines are built from the line objects. From a value: the line objects are rebuilt
    // from its lines first; a value with an empty id gives only them and the empty id.
    void CopyState(bool Save) override;

protected:
    ~TMomsTilsvarStateCO() override;

private:
    void RebuildLinier();

    std::unique_ptr<TKOVObjectList> FMomslinierObjectList;
};
