#pragma once

// The heading-line dialog's rules that the chart of accounts and the production branches share: the
// range the lines must start in, what a new line gets, and how a line is deleted.

#include <functional>

#include "platform/TObject.h"

class QLabel;
class QString;
class TAbstraktOverskrift;
class TKOVEditSession;
class TKOVForretningsKlasse;
class TQ27Grid;
struct TOverskriftsDialogGrundlag;

class TOverskriftsDialogController : public TObject
{
public:
    // Where a line's start number lies against the range.
    enum TPlacering { I_INTERVAL = 0, UNDER_FRA = 1, IKKE_UNDER_TIL = 2 };

    // The level the server keeps no heading of: its lines are the dialog's own.
    static constexpr int VirtueltNiveau = 3;

    TOverskriftsDialogController(TAbstraktOverskrift *Adapter, TQ27Grid *Grid, QLabel *FraLabel, QLabel *TilLabel);

    // New lines get the level Niveau and a depth one below the from-heading; the range runs from the
    // from-heading's start up to the to-heading's (beyond every number without one). Shows the labels
    // and the lines, with one new line when there are none.
    void Init(int Niveau, const TOverskriftsDialogGrundlag &Grundlag);
    void SaetNyLinie(TKOVForretningsKlasse *Linie);
    TPlacering KontrollerNummer(TKOVForretningsKlasse *Linie) const;
    // The range check of Linie: false outside the range, with UnderFra or IkkeUnderTil as its error on
    // Egenskab.
    bool KontrollerLinie(TKOVForretningsKlasse *Linie, const QString &Egenskab, const QString &UnderFra,
        const QString &IkkeUnderTil) const;
    // Saves, through Gem, each line of the grid that the commit of Session stores, the grid's new line
    // skipped while Tom says the user typed nothing in it.
    void GemLinier(TKOVEditSession *Session, const std::function<bool(TKOVForretningsKlasse *)> &Tom,
        const std::function<void(TKOVForretningsKlasse *)> &Gem);
    // Deletes Linie from the grid, through ServerSlet (which answers whether the server deleted it)
    // when the server has it. Answers whether the server was asked and deleted it. A line counts as
    // stored when Gemt says so.
    bool SletLinie(TKOVForretningsKlasse *Linie, const std::function<bool(TKOVForretningsKlasse *)> &Gemt,
        const std::function<bool(TKOVForretningsKlasse *)> &ServerSlet);

    int NyNiveau() const { return FNyNiveau; }
    int NyGrenNiveau() const { return FNyGrenNiveau; }
    int FraNummer() const { return FFraNummer; }
    int TilNummer() const { return FTilNummer; }

private:
    TAbstraktOverskrift *FAdapter;
    TQ27Grid *FGrid;
    QLabel *FFraLabel;
    QLabel *FTilLabel;
    int FNyNiveau = 0;
    int FNyGrenNiveau = 1;
    int FFraNummer = 0;
    int FTilNummer = 0;
};
