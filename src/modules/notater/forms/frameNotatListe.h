#pragma once

// The list of the notes that a search finds for the screen's call parameters: account, whether the
// text has more lines, its first line, who accepted it and who last changed it. The owner gives the
// parameters and its error panel, and feeds the current note into its editing frame.

#include <functional>

#include "controls/Q27Frame.h"
#include "controls/Q27Grid.h"
#include "interfaces/notater/dk_kov_q27_notater_i.h"

class TKOVObjectController;
class TNotatKaldParametreCO;
class TNotatStateCO;
class TfmErrorPanel;

// The list's grid: its owner may refuse that the current row changes.
class TNotatListeGrid : public TQ27Grid
{
    Q_OBJECT

public:
    using TQ27Grid::TQ27Grid;

    // Asked before the current row changes; false keeps the row.
    std::function<bool()> MaaForlade;

    bool SelectCell(int ACol, int ARow) override;
};

class TfmNotatListe : public TframeQ27
{
    Q_OBJECT

public:
    // The unbound column of the note's first text line.
    static constexpr int TekstKolonne = 2;

    explicit TfmNotatListe(QWidget *Parent = nullptr);
    ~TfmNotatListe() override;

    // Takes a reference of its own to Parametre, released with the frame.
    void Initialiser(TfmErrorPanel *Fejlpanel, TNotatKaldParametreCO *Parametre);
    // Lists the notes of the current property that the criterion finds; a refusal passes to the caller
    // as EKOVSaveException.
    void IndlaesNotater(notater::SoegeKriterier Kriterie);
    // Makes the first note on the account current; false when there is none.
    bool VisKonto(int Kontonummer);
    // Saves (Handling GEM) or accepts (ACCEPTER) with the list's parameters and error panel.
    bool GemNotat(TNotatStateCO *Notat, notater::Handlinger Handling);
    // The account card of the current note's account, when it has one.
    void VisKontokortForNotat();

    TNotatStateCO *AktuelNotat() const;
    TNotatKaldParametreCO *Parametre() const { return FParametre; }
    TfmErrorPanel *Fejlpanel() const { return FFejlpanel; }

    TNotatListeGrid *grNotater = nullptr;
    TKOVObjectController *pocNotat = nullptr;

private:
    TNotatKaldParametreCO *FParametre = nullptr;
    TfmErrorPanel *FFejlpanel = nullptr;
};
