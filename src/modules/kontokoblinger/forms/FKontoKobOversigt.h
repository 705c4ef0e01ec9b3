#pragma once

// The dialog "Kontokoblinger oversigt": the account links of one level for a period (the frame
// TfmKontokobOversigt does the work), opened by VisKontoKobOversigt from the cash book's posting grid
// and from the chart-of-accounts screen.

#include <QChar>

#include "controls/Q27Dialog.h"

class QAction;
class QMenuBar;
class QPushButton;
class TKOVDate;
class TfmKontokobOversigt;
class TfmPosteringsGrid;

class TfrmKontoKobOversigt : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 70102000;
    static constexpr int ToolbarHelpContext = 70102100;
    static constexpr int GridHelpContext = 70102200;

    Q_INVOKABLE explicit TfrmKontoKobOversigt(QWidget *Owner = nullptr);

    // The period's links at the level of Niveau ("L", "K" or "E"), active ones only.
    void Initialiser(const TKOVDate *FraDato, QChar Niveau, const TKOVDate *TilDato);

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QMenuBar *mmKontoKobOversigt = nullptr;
    TfmKontokobOversigt *fmKontokobOversigt = nullptr;
    QPushButton *pbOk = nullptr;
    QAction *mniRedigerKontokobling = nullptr;
    QAction *mniNyKontokobling = nullptr;
    QAction *mniSletKontokobling = nullptr;
    QAction *mniVisOvenliggende = nullptr;
    QAction *mniVisToolbar = nullptr;
    QAction *mniFunktioner = nullptr;

private:
    void pbOkClick();
};

// Shows the overview for Owner over the period at the level Niveau ("L", "K" or "E") and returns when it
// closes.
void VisKontoKobOversigt(QWidget *Owner, const TKOVDate *FraDato, QChar Niveau, const TKOVDate *TilDato);

// "Kontokoblinger..." of the posting grid: once every posting is saved, the links of the property valid
// in the period that the task choice gives for the current posting's date. Nothing without a current
// posting. The grid's links are read again afterwards.
void VisKontokoblingerForPostering(TfmPosteringsGrid *Grid);
