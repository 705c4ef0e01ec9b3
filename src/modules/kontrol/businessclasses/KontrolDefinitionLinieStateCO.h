#pragma once

// One line of a control definition: the value of one formula element (a letter of the if- or
// then-formula) taken from a range of accounts, or a constant. The values stay as the server sends them,
// the empty markers included; the checks test for them.

#include <QChar>

#include "interfaces/kontrol/co/KontrolDefinitionLinieStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKontrolDefinitionLinieStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKontrolDefinitionLinieStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKontrolDefinitionLinieStateCO)

public:
    // The refusals of a line (the server's texts of area 1203).
    static constexpr int ErrLinieUdenVaerdi = 1203003;
    static constexpr int ErrTil = 1203004;
    static constexpr int ErrTilSted = 1203005;
    static constexpr int ErrTilProd = 1203006;
    static constexpr int ErrTilSpecFoerFraSpec = 1203007;
    static constexpr int ErrTilFoerFra = 1203008;
    static constexpr int ErrFormelLed = 1203009;
    static constexpr int ErrLbnr = 1203010;
    static constexpr int ErrVirksomhedkode = 1203011;
    static constexpr int ErrPersonkode = 1203012;
    static constexpr int ErrFraTilParvis = 1203013;
    static constexpr int ErrTilStedFoerFraSted = 1203014;
    static constexpr int ErrTilProdFoerFraProd = 1203015;
    static constexpr int ErrKonstant = 1203018;
    static constexpr int ErrFraProd = 1203019;
    static constexpr int ErrFraSted = 1203020;
    static constexpr int ErrFra = 1203021;
    static constexpr int ErrTilSpec = 1203022;
    static constexpr int ErrFraSpec = 1203023;
    static constexpr int ErrKonstantFeltnavn = 1203024;

    TKontrolDefinitionLinieStateCO();

    // A new line: a constant of the then-formula without letter, running number or constant yet.
    void CreateNew() override;
    // The first of the line's rules that refuses it sets its property and code as the error.
    bool Validate() override;

    // The sort key of the lines: the formula letter with its case swapped, so that "a"-"z" come before
    // "A"-"I".
    QChar bFormelLedSort() const;

protected:
    ~TKontrolDefinitionLinieStateCO() override;
};
