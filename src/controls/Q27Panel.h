#pragma once

// The product's panel: a panel with a group number. Numbered panels (number above 0) take part in
// the F6 cycling of the product forms.

#include "kovtools/KOVPanel.h"

class TQ27Panel : public TKOVPanel
{
    Q_OBJECT
    Q_PROPERTY(int KOVPanelNummer READ KOVPanelNummer WRITE SetKOVPanelNummer)

public:
    explicit TQ27Panel(QWidget *Parent = nullptr);

    int KOVPanelNummer() const { return FKOVPanelNummer; }
    void SetKOVPanelNummer(int Value) { FKOVPanelNummer = Value; }

private:
    int FKOVPanelNummer = 0;
};

// Gives every child of Control Enabled (panels inside it are treated the same way, recursively), then
// Control itself, and repaints it.
void SaetEnabledRekursivt(QWidget *Control, bool Enabled);
