#pragma once

// Declares TfrmEnhedsKalkuleLand, "Landskalkule": the national unit calculation of a production branch for
// the budget period, its lines read-only, the production conditions that adjust it chosen in a second
// grid, and "Ov&erfør", which copies it to the property's own calculation. F7 and F8 step through the
// branches in use that have a national calculation.

#include "modules/budget/forms/kalkuler/FEnhedsKalkuleSuper.h"

class TEnhedsKalkuleEjendomStateCO;
class TEnhedsKalkuleLandStateCO;

class TfrmEnhedsKalkuleLand : public TfrmEnhedsKalkuleSuper
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 1050000;
    // The property already has a calculation of the branch: the transfer asks before replacing it.
    static constexpr int EjendomskalkuleFindes = 1302002;
    // The property has no calculation of the branch.
    static constexpr int IngenEjendomskalkule = 1302003;

    Q_INVOKABLE explicit TfrmEnhedsKalkuleLand(QWidget *Owner = nullptr);
    ~TfrmEnhedsKalkuleLand() override;

    // Shows the national calculation of the branch modally; the property calculation a transfer made,
    // with a reference of its own for the caller, or null.
    static TEnhedsKalkuleEjendomStateCO *visLandskalkule(int Produktionsgren, int AlternativNr, int StedNr,
        const TKOVDate *BudgetPeriodeFra, const TKOVDate *BudgetPeriodeTil, bool OpgaveLaast);

    TEnhedsKalkuleLandStateCO *Kalkule() const;
    // Taken by the caller: the form no longer frees it.
    TEnhedsKalkuleEjendomStateCO *TagOverfoertKalkule();

    void indlaesMedKriterier() override;
    void pbOverfoerClick();
    // "Vis &indhold": the possible values of the current criterion in the hint window.
    void mniVisMulighederClick() override;

    QPushButton *pbOverfoer = nullptr;

protected:
    TKOVObjectList *hentNavigering() override;
    void hentKalkule() override;
    std::optional<THoved> Hoved() const override;
    void Udskriv(bool Preview) override;
    void opdaterNavigering() override;

private:
    bool FEjendomskalkuleLaast = false;
    TEnhedsKalkuleEjendomStateCO *FOverfoertKalkule = nullptr;
};
