#pragma once

// The free-text page of the master-data screen: a property's lines of free text in a one-column grid,
// with a popup menu to add, delete, copy, paste, cut and restore lines. The lines are saved all at
// once, after the user confirms it.

#include "controls/Q27Frame.h"

class QAction;
class QMenu;
class TKOVEditSession;
class TKOVError;
class TKOVPersistentObjectController;
class TQ27Grid;
class TStamdataTekstStateCO;
class TfmErrorPanel;

class TfmTekst : public TframeQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 3040170;
    // The question before the lines are saved.
    static constexpr int BekraeftGem = 1502100;
    static constexpr int TekstLaengde = 78;

    explicit TfmTekst(QWidget *Parent = nullptr);
    ~TfmTekst() override;

    void Initialiser(TfmErrorPanel *Panel);
    // Reads the property's lines into the grid.
    void Indlaes();
    // Saves every line when the page has changes, after question 1502100; declined, the changes are
    // dropped and the answer is true as well.
    bool Gem();
    void SaetTilstand();

    // The popup's commands.
    void NyLinie();
    void SletLinie();
    void KopierTekst();
    void IndsaetTekst();
    void KlipTekst();
    // Restores the current line and clears the error panel (also the screen's undo on this page).
    void FortrydLinie();

    TKOVPersistentObjectController *pocTekst = nullptr;
    TKOVEditSession *esTekst = nullptr;
    TQ27Grid *grTekst = nullptr;

    QMenu *pmTekst = nullptr;
    QAction *mniNyLinie = nullptr;
    QAction *mniSletLinie = nullptr;
    QAction *mniKopiTekst = nullptr;
    QAction *mniIndsaetTekst = nullptr;
    QAction *mniKlipTekst = nullptr;
    QAction *mniFortrydLinie = nullptr;

private:
    TStamdataTekstStateCO *AktuelLinie() const;

    TfmErrorPanel *FFejlpanel = nullptr;
    // The edits of the current line, handed to esTekst when the cursor leaves it.
    TKOVEditSession *FLinieSession = nullptr;
    // A line was deleted since the last save.
    bool FSlettet = false;
};
