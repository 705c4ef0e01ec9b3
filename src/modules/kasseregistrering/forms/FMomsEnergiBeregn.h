#pragma once

// The question of a VAT or energy-tax calculation whose liability is locked for some SE numbers: per SE
// number, whether the differences are declared afterwards ("Efterangiv") or carried over to the next
// period ("Overfør næste periode"). The objects are the caller's and are edited in place; the caller
// sends them back to the server.

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class TKOVEditSession;
class TKOVObjectController;
class TKOVObjectList;
class TMomsEnergiBeregnStateCO;
class TQ27Grid;
class TQ27Panel;

class TfrmMomsEnergiBeregn : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmMomsEnergiBeregn(QWidget *Owner = nullptr);
    ~TfrmMomsEnergiBeregn() override;

    // Starts every line of Liste (TMomsEnergiBeregnStateCO) on "Efterangiv" and asks, for VAT with Moms
    // and for energy tax without; answers 1 after "&OK", 2 after "Ann&uller" or Esc. The lines keep what
    // the user chose, also after a cancel.
    static int VisMomsEnergiBeregn(QWidget *Ejer, TKOVObjectList *Liste, bool Moms);

    void Vis(TKOVObjectList *Liste, bool Moms);
    void btnOKClick();
    void btnAnnullerClick();
    // Esc is "Ann&uller".
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    TQ27Panel *panOverskrift = nullptr;
    QLabel *lbOverskrift1 = nullptr;
    QLabel *lbOverskrift2 = nullptr;
    TQ27Grid *grMomsEnergiBeregn = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnAnnuller = nullptr;
    TKOVObjectController *MomsEnergiBeregnObjectController = nullptr;
    TKOVEditSession *esMomsEnergiBeregn = nullptr;

private:
    // Keeps the two choices of a line exclusive after the user changed one of them.
    void grMomsEnergiBeregnKOVNewValue(TMomsEnergiBeregnStateCO *Linie, const QString &Egenskab);
    // The changes go into the objects themselves: nothing of them is undone when the dialog closes.
    void Behold();
};
