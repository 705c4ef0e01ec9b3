#pragma once

// Declares TBudgetFocusController, the account search, unfolding and column groups of one budget tree grid,
// and TBudgetLiniestyringController, which marks a typed account as used in the budget definition.
//
// There is one focus controller per grid (ForGrid); it lives to the end of the program, also when its grid
// goes first, and a grid made later gets its own. Its search state survives the grid's re-listing: only a
// search for another account starts from the top again. GUI thread only.

#include <functional>

#include <QPointer>
#include <QString>

class TKOVForretningsKlasse;
class TKOVObjectList;
class TNodeContainer;
class TQ27KontoNr;
class TQ27TreeGrid;
class TfrmBudgetSuper;

class TBudgetFocusController
{
public:
    // A line filter of FindLinie: True accepts the line.
    using TLinieFilter = std::function<bool(TKOVForretningsKlasse *Linie)>;

    // The grid's controller, made at the first call. A new controller installs KontoLinjeFilter as the
    // grid's search-list builder, unless the grid has one of its own, and builds the search list at once.
    static TBudgetFocusController *ForGrid(TQ27TreeGrid *Grid);

    // The next line of the grid's search list with Konto's account (and accepted by Filter): after the line
    // found last when Konto is the account found last, else from the top. Null when there is none more;
    // the search does not wrap around.
    TKOVForretningsKlasse *FindLinie(const TQ27KontoNr *Konto, const TLinieFilter &Filter = {});
    // Unfolds the collapsed parents of Linie and makes its row current.
    void FokuserLinie(TKOVForretningsKlasse *Linie);
    // The first and last grid column of the value columns that belong with the current column (quantity,
    // price and amount of a screen column in detail; primo and ultimo on the budget screen's Balance grid).
    // Niveau2: detail level 2 is chosen; Modul: the calling screen's aktueltModul.
    void GetKolonneGruppe(bool Niveau2, int &Foerste, int &Sidste, int Modul);
    // Switches the grid's change delay off while a frame writes many cells, and gives it back.
    void SuspenderAendringsForsinkelse();
    void GenoptagAendringsForsinkelse();
    // Resets the search when the account KontoGrund/KontoSpec is not the one found last; the row found last
    // after that check (-1 when reset).
    int NulstilVedAndenKonto(int KontoGrund, int KontoSpec);
    int SidsteFundneRaekke(const TQ27KontoNr *Konto);
    void NulstilSoegning();
    // The search-list builder: keeps only the lines with an account (kontoGrund above 0), in their order.
    void KontoLinjeFilter(TKOVObjectList *Liste);

    TQ27TreeGrid *Grid() const { return FGrid.data(); }
    int gemtAendringsForsinkelse() const { return FGemtAendringsForsinkelse; }
    int sidsteKonto() const { return FSidsteKonto; }
    int sidsteRaekke() const { return FSidsteRaekke; }

private:
    TBudgetFocusController() = default;

    int FGemtAendringsForsinkelse = 0;
    // Not owned; null once the grid is destroyed, so that a grid made later at the same address is not
    // taken for it.
    QPointer<TQ27TreeGrid> FGrid;
    int FSidsteKonto = 0;
    int FSidsteRaekke = 0;
};

class TBudgetLiniestyringController
{
public:
    TBudgetLiniestyringController() = delete;

    // The pane code of a calling frame: "RB", "IF", "BA", "EK", else empty.
    static QString RudeKode(const QString &FrameNavn);
    // Marks KontoNr (basic account times 100 plus sub-account) as used in the budget definition of the
    // frame's pane. A refusal is shown in the owner's error panel (cleared first) and gives False.
    static bool MarkerKontoAnvendt(TfrmBudgetSuper *Ejer, const QString &FrameNavn, int KontoNr);
};
