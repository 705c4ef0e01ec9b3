#pragma once

// Declares TPosteringspar: a new posting and its counter-posting, made together for one save and let go
// together.

#include "kovtools/KOVForretningsKlasse.h"
#include "modules/posteringer/businessclasses/PosteringStateCO.h"

// The caller fills the two and then links them; a linked posting names the other, so the links are cut
// before either is freed.
class TPosteringspar
{
public:
    TPosteringspar()
        : FPostering(CreateNew<TPosteringStateCO>())
        , FMod(CreateNew<TPosteringStateCO>())
    { }
    ~TPosteringspar()
    {
        FPostering->SetModpostering(nullptr);
        FMod->SetModpostering(nullptr);
        FPostering->Free();
        FMod->Free();
    }
    TPosteringspar(const TPosteringspar &) = delete;
    TPosteringspar &operator=(const TPosteringspar &) = delete;

    TPosteringStateCO *Postering() const { return FPostering; }
    TPosteringStateCO *Mod() const { return FMod; }
    // Each names the other as its counter-posting.
    void Forbind() const
    {
        FPostering->SetModpostering(FMod);
        FMod->SetModpostering(FPostering);
    }

private:
    TPosteringStateCO *FPostering;
    TPosteringStateCO *FMod;
};
