#pragma once

// One range of definition numbers of the printout of control definitions or general account
// collections. A client-only object: never sent on its own, nothing stored.

#include "kovtools/KOVForretningsKlasse.h"

class TUdskrivKontrolDefState : public TKOVForretningsKlasse
{
    KOV_CLASS(TUdskrivKontrolDefState, TKOVForretningsKlasse)

public:
    TUdskrivKontrolDefState() = default;

    int udskrivKontrolDefFra() const { return FFra; }
    void SetudskrivKontrolDefFra(int Value) { SetField(QStringLiteral("udskrivKontrolDefFra"), FFra, Value); }
    int udskrivKontrolDefTil() const { return FTil; }
    void SetudskrivKontrolDefTil(int Value) { SetField(QStringLiteral("udskrivKontrolDefTil"), FTil, Value); }

    void Assign(TObject *Source) override;

protected:
    ~TUdskrivKontrolDefState() override = default;

private:
    int FFra = 0;
    int FTil = 0;
};
