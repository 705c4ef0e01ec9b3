#pragma once

// The dialog "Vurderingsoplysninger": the public valuations of one BBR unit of the current property side by
// side, one column per valuation and one row per item of a valuation, browsed to the previous or next
// unit. The dialog only reads.

#include "controls/Q27Dialog.h"

#include <QPoint>

class QPushButton;
class TKOVError;
class TKOVObjectController;
class TKOVObjectList;
class TQ27Grid;
class TQ27ObjectNumEdit;
class TfmErrorPanel;

class TfrmVurderingsoplysninger : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    explicit TfrmVurderingsoplysninger(QWidget *Owner = nullptr);
    ~TfrmVurderingsoplysninger() override;

    // Shows the dialog modally, owned by the main window, at Left and Top unless one of them is -1, with the
    // valuations of the unit after Nummer. Raises what Hent raises.
    static void Vis(int Left, int Top, double Nummer);

    // The valuations of the unit after the number (truncated); the server's refusal passes on.
    void Hent(double Nummer);
    // One column per valuation after the text column, and the fifteen rows.
    void OpbygKolonner();
    // To the next unit (Frem) or the previous one; a refusal is shown in the error panel, and what is
    // shown stays.
    void Bladr(bool Frem);

    TKOVObjectList *Vurderinger() const { return FVurderinger; }

    TQ27ObjectNumEdit *edBbr;
    TQ27Grid *grVurderingsoplysninger;
    QPushButton *pbLuk;
    QPushButton *pbHjaelp;
    QPushButton *pbVisNaesteVurdering;
    QPushButton *pbVisForegaaende;
    TfmErrorPanel *fmErrorPanel;
    // The rows' class, by which the grid reads their texts.
    TKOVObjectController *pocMain;

protected:
    // Placed where Vis was asked to, instead of the centre of the screen.
    void Loaded() override;

private:
    void VisNummer(int Nummer);
    // The value of the row's item in valuation Kolonne - 1 (null for any other row).
    QVariant Vaerdi(TKOVForretningsKlasse *Raekke, int Kolonne) const;

    TKOVObjectList *FRaekker = nullptr;
    TKOVObjectList *FVurderinger = nullptr;
    QPoint FPlacering{-1, -1};
};
