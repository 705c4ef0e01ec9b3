#pragma once

// The dialog "Produktionsgrene": the production-branch frame with the collective branches of the
// current branch, and the picker by which other screens choose a production branch or attach
// branches to a standard property.

#include "controls/Q27Dialog.h"

class QPushButton;
class TDriftsgrenStateCO;
class TKOVObjectList;
class TProduktionsgrenStateCO;
class TfrmProduktionsgrene;

class TfrmProdgrene : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51040000;

    Q_INVOKABLE explicit TfrmProdgrene(QWidget *Owner = nullptr);
    ~TfrmProdgrene() override;

    // The number of the branch transferred with "Ov&erfør", or -1. Nummer is a decimal branch number
    // to open at (a text that is no number raises EConvertError before anything is shown); Niveau 'L',
    // 'K' or 'E', any other character the best available level; Aendret becomes True when branches
    // were deleted.
    static int VaelgProduktionsgren(const QString &Nummer, QChar Niveau, bool Overfoer, bool &Aendret);
    // The national list in attach mode: the "Anvendt" ticks attach and detach branches of Driftsgren,
    // and Tilknyttede (its TDriftsgrenAnvendtPgrenStateCO, the caller's) is kept up to date.
    static void TilknytProduktionsgrene(TDriftsgrenStateCO *Driftsgren, TKOVObjectList *Tilknyttede);

    // 'L' 0, 'K' 1, 'E' 2, else 3.
    static int NiveauFraTegn(QChar Niveau);
    // The frame's controllers at Niveau (0..3); attach mode when Driftsgren is given.
    void Opret(int Niveau, TDriftsgrenStateCO *Driftsgren = nullptr, TKOVObjectList *Tilknyttede = nullptr);
    // Positions the grid at the branch; the integer null is ignored.
    void SaetStartNummer(int Nummer);
    // Puts a re-read production branch in place of its row.
    void ErstatProduktionsgren(TProduktionsgrenStateCO *Produktionsgren);
    // The branch on which "Ov&erfør" closed the dialog; -1 before.
    int Valgt() const { return FValgt; }

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TfrmProduktionsgrene *frameProdgrene = nullptr;
    QPushButton *btnSamleProduktionsgren = nullptr;
    QPushButton *btnOverfoer = nullptr;
    QPushButton *btnLuk = nullptr;
    QPushButton *btnHjaelp = nullptr;

protected:
    void Loaded() override;

private:
    void btnOverfoerClick();
    void btnLukClick();
    void btnSamleProduktionsgrenClick();

    int FStartNummer = 0;
    int FStartNiveau = 3;
    int FValgt = -1;
};
