#pragma once

// Declares TfrmKalkuleLinieKopi, "Kalkuleliniekopi": copies a range of lines of a calculation definition
// into the definitions the user ticks. The first row is the source (its line range), every other row a
// definition valid on the chosen day that can receive the lines; the server checks the targets for lines
// the copy would overwrite before it copies.

#include <memory>

#include <QString>

#include "modules/budget/forms/kalkuler/FKalkuleKopiSuper.h"

class QLabel;
class TKOVObjectList;
class TKalkuleKopiStateCO;
class TKalkuledefinitionStateCO;
class TKalkuledefinitionslinieStateCO;
class TQ27BudgetGrid;

class TfrmKalkuleLinieKopi : public TfrmKalkuleKopiSuper
{
    Q_OBJECT

public:
    // Questions and messages of the copy, their texts the server's.
    static constexpr int TilLinieForLav = 1810360;
    static constexpr int OverlapSpoergsmaal = 1810371;
    static constexpr int LinierKopieret = 1810395;
    // The grid column of the tick box.
    static constexpr int VaelgKolonne = 0;

    Q_INVOKABLE explicit TfrmKalkuleLinieKopi(QWidget *Owner = nullptr);
    ~TfrmKalkuleLinieKopi() override;

    // Shows the dialog for the line of the definition; True when "&Kopier" was pressed at least once.
    static bool Vis(QWidget *Owner, TKalkuledefinitionStateCO *Definition, TKalkuledefinitionslinieStateCO *Linie);

    // What Vis does before the modal showing.
    void Aabn(TKalkuledefinitionStateCO *Definition, TKalkuledefinitionslinieStateCO *Linie);
    TKOVObjectList *Udvalgte() const { return FUdvalgte.get(); }
    TKalkuleKopiStateCO *Kilde() const;
    // "Ingen kalkulelinier", "1 kalkulelinie", "12 kalkulelinier".
    static QString AntalTekst(int Antal);

    void btnKopierClick();

    void UpdateControlStates() override;

    QLabel *lbKopieringBudgetopgave = nullptr;
    TQ27BudgetGrid *grKopiKalkuleLinier = nullptr;

protected:
    bool MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const override;

private:
    void opbyg_grKopiKalkuleLinier(int Dato);
    void EfterRettelse(TKOVForretningsKlasse *Obj, const QString &Egenskab);
    bool ErValgt(const TKOVForretningsKlasse *Obj) const;
    void SaetValgt(TKOVForretningsKlasse *Obj, bool Valgt);
    void SaetTilLinieNr(int TilLinieNr);
    int RaekkeAf(const TKOVForretningsKlasse *Obj) const;

    TKalkuledefinitionStateCO *FDefinition = nullptr;
    TKalkuledefinitionslinieStateCO *FLinie = nullptr;
    // The ticked rows; the grid owns them.
    std::unique_ptr<TKOVObjectList> FUdvalgte;
    bool FFokusTilLinieNr = false;
    bool FFokusFraDato = false;
};
