#pragma once

// A list of business objects whose references the holder owns: they are released with the list.

#include <memory>

#include "kovtools/KOVList.h"

struct TFrigivObjektListe
{
    void operator()(TKOVObjectList *List) const
    {
        List->ClearItems();
        delete List;
    }
};

using TEjetObjektListe = std::unique_ptr<TKOVObjectList, TFrigivObjektListe>;
