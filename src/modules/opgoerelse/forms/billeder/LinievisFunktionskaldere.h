#pragma once

// Declares the caller objects that a statement picture registers for its amount fields (each runs one
// operation of the picture's line functions for a committed line) and the adjusting-posting setters that
// fill a proposal from the line for GenererEfterpostering.

#include <memory>

#include <QString>

#include "modules/opgoerelse/controlclasses/AbstraktOpgoerelsesBilledeFunktioner.h"

class TForeslagStatusposteringStateCO;
class TPrisGruppeStartVaerdier;

// A proposal for the current line's changed group; without a changed group the current column's group.
class TForeslaaEfterposteringerKalder : public TAbstraktLinievisFunktionskalder
{
public:
    bool Kald(TAbstraktOpgoerelsesBilledeFunktioner *Funktioner, TOpgoerelseStateCO *Linie, TKOVError *&Fejl) override;
};

// The same, refused with "Forslag til efterposteringer kan ikke kaldes" without a changed group.
class TForeslaaEfterposteringerTrueKalder : public TAbstraktLinievisFunktionskalder
{
public:
    bool Kald(TAbstraktOpgoerelsesBilledeFunktioner *Funktioner, TOpgoerelseStateCO *Linie, TKOVError *&Fejl) override;
};

// A hidden status posting of the line's closing differences; Udfyld adds to the proposal before it goes.
class TDanSkjultStatusposteringKalder : public TAbstraktLinievisFunktionskalder
{
public:
    bool Kald(TAbstraktOpgoerelsesBilledeFunktioner *Funktioner, TOpgoerelseStateCO *Linie, TKOVError *&Fejl) override;
    virtual void Udfyld(TForeslagStatusposteringStateCO *Forslag, TOpgoerelseStateCO *Linie);
};

// On the common basis.
class TDanSkjultStatusposteringFaellesKalder : public TDanSkjultStatusposteringKalder
{
public:
    void Udfyld(TForeslagStatusposteringStateCO *Forslag, TOpgoerelseStateCO *Linie) override;
};

// A changed closing figure less what is locked and what was entered; quantity 2 is held in tenths.
class TDanSkjultStatusposteringKalderSkabelon15 : public TDanSkjultStatusposteringKalder
{
public:
    void Udfyld(TForeslagStatusposteringStateCO *Forslag, TOpgoerelseStateCO *Linie) override;
};

// The price group of the line from its unit price.
class TPrisgruppeDialogKalder : public TAbstraktLinievisFunktionskalder
{
public:
    bool Kald(TAbstraktOpgoerelsesBilledeFunktioner *Funktioner, TOpgoerelseStateCO *Linie, TKOVError *&Fejl) override;
};

// The same, the rates multiplied by the group's number of units.
class TPrisgruppeDialogKorrigerAntalKalder : public TAbstraktLinievisFunktionskalder
{
public:
    bool Kald(TAbstraktOpgoerelsesBilledeFunktioner *Funktioner, TOpgoerelseStateCO *Linie, TKOVError *&Fejl) override;
};

// The entered closing quantities as a status posting on both bases; only with the template-9 line functions.
class TPosteringKvantumSkatDriftDialogKalder : public TAbstraktLinievisFunktionskalder
{
public:
    bool Kald(TAbstraktOpgoerelsesBilledeFunktioner *Funktioner, TOpgoerelseStateCO *Linie, TKOVError *&Fejl) override;
};

// The price group of the depreciation family from start values the subclass makes; only with the
// template-10 line functions.
class TabstraktPrisgruppeDialogKalderSkabelon10 : public TAbstraktLinievisFunktionskalder
{
public:
    bool Kald(TAbstraktOpgoerelsesBilledeFunktioner *Funktioner, TOpgoerelseStateCO *Linie, TKOVError *&Fejl) override;
    virtual std::unique_ptr<TPrisGruppeStartVaerdier> StartVaerdier(
        TOpgoerelseStateCO *Linie, TfrmOpgorelseBillede *Billedform)
        = 0;
    // The field typed back at its calculated value: a line that uses no unit price keeps nothing of it.
    virtual void SaetTilbage(TOpgoerelseStateCO *Linie) const = 0;
};

class TPrisgruppeDialogKalderJaNejKode : public TabstraktPrisgruppeDialogKalderSkabelon10
{
public:
    std::unique_ptr<TPrisGruppeStartVaerdier> StartVaerdier(
        TOpgoerelseStateCO *Linie, TfrmOpgorelseBillede *Billedform) override;
    void SaetTilbage(TOpgoerelseStateCO *Linie) const override;
};

class TPrisgruppeDialogKalderSats1 : public TabstraktPrisgruppeDialogKalderSkabelon10
{
public:
    std::unique_ptr<TPrisGruppeStartVaerdier> StartVaerdier(
        TOpgoerelseStateCO *Linie, TfrmOpgorelseBillede *Billedform) override;
    void SaetTilbage(TOpgoerelseStateCO *Linie) const override;
};

class TPrisgruppeDialogKalderSats2 : public TabstraktPrisgruppeDialogKalderSkabelon10
{
public:
    std::unique_ptr<TPrisGruppeStartVaerdier> StartVaerdier(
        TOpgoerelseStateCO *Linie, TfrmOpgorelseBillede *Billedform) override;
    void SaetTilbage(TOpgoerelseStateCO *Linie) const override;
};

// The business share as the value of the rates the line uses.
class TPrisgruppeDialogKalderSats2ErhvervsAndel : public TabstraktPrisgruppeDialogKalderSkabelon10
{
public:
    std::unique_ptr<TPrisGruppeStartVaerdier> StartVaerdier(
        TOpgoerelseStateCO *Linie, TfrmOpgorelseBillede *Billedform) override;
    void SaetTilbage(TOpgoerelseStateCO *Linie) const override;
};

// The templates' own callers.

// A status posting of quantity 1 alone.
class TSkabelon3LinievisFunktionskalder : public TAbstraktLinievisFunktionskalder
{
public:
    bool Kald(TAbstraktOpgoerelsesBilledeFunktioner *Funktioner, TOpgoerelseStateCO *Linie, TKOVError *&Fejl) override;
    bool PosterKunEgetFelt() const override { return true; }
};

// The server's adjusting posting of the changed quantity 1 or amount.
class TGenererEfterposteringKalder : public TAbstraktLinievisFunktionskalder
{
public:
    bool Kald(TAbstraktOpgoerelsesBilledeFunktioner *Funktioner, TOpgoerelseStateCO *Linie, TKOVError *&Fejl) override;
};

// The adjusting posting of a changed useful life, on the tax basis.
class TSkjultEfterposteringKalderSkat : public TAbstraktLinievisFunktionskalder
{
public:
    bool Kald(TAbstraktOpgoerelsesBilledeFunktioner *Funktioner, TOpgoerelseStateCO *Linie, TKOVError *&Fejl) override;
};

// The same on the operating basis.
class TSkjultEfterposteringKalderDrift : public TAbstraktLinievisFunktionskalder
{
public:
    bool Kald(TAbstraktOpgoerelsesBilledeFunktioner *Funktioner, TOpgoerelseStateCO *Linie, TKOVError *&Fejl) override;
};

// The adjusting posting of the movements without the voucher postings.
class TGenererEfterposteringKalder18 : public TAbstraktLinievisFunktionskalder
{
public:
    bool Kald(TAbstraktOpgoerelsesBilledeFunktioner *Funktioner, TOpgoerelseStateCO *Linie, TKOVError *&Fejl) override;
};

// The setters. Each compares a field with its computed value exactly. The line shows the adjusting postings
// already made, so a setter proposes the change typed: the posting then makes the line show the figure typed.

class TSkabelon4EfterposteringSetter : public TEfterposteringSetter
{
public:
    static void Saet(
        TForeslagEfterposteringStateCO *Forslag, TOpgoerelseStateCO *Linie, int &Modkonto, const QString &Felt);
};

// The change of the useful life as a quantity, two basic accounts up, against basic account + 49.
class TSkabelon10SkatEfterposteringSetter : public TEfterposteringSetter
{
public:
    static void Saet(
        TForeslagEfterposteringStateCO *Forslag, TOpgoerelseStateCO *Linie, int &Modkonto, const QString &Felt);
};

// The change of the useful life as an amount, one basic account up, against basic account + 39.
class TSkabelon10DriftEfterposteringSetter : public TEfterposteringSetter
{
public:
    static void Saet(
        TForeslagEfterposteringStateCO *Forslag, TOpgoerelseStateCO *Linie, int &Modkonto, const QString &Felt);
};

class TSkabelon18EfterposteringSetter : public TEfterposteringSetter
{
public:
    static void Saet(
        TForeslagEfterposteringStateCO *Forslag, TOpgoerelseStateCO *Linie, int &Modkonto, const QString &Felt);
};
