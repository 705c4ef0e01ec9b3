#pragma once

// The linked-accounts tab of an account-based statement picture: the statement lines of the accounts the
// picture takes along from other pictures, read-only, in the order the load numbered them.

#include "controls/Q27Frame.h"

class TKOVEditSession;
class TKOVList;
class TKOVPersistentObjectController;
class TQ27Grid;
class TfmErrorPanel;

// A statement line without a place or a production branch (-1) shows those cells empty in Grid.
void VisIngenStedOgGrenTomt(TQ27Grid *Grid);

class TfmTilknyttedeKonti : public TframeQ27
{
    Q_OBJECT

public:
    explicit TfmTilknyttedeKonti(QWidget *Parent = nullptr);
    ~TfmTilknyttedeKonti() override;

    // The picture's error panel, for the frame's own errors.
    void Init(TfmErrorPanel *Panel);
    // Shows the lines (TOpgoerelseStateCO); the grid takes its own references.
    void Vis(const TKOVList *Linier);
    void Ryd();

    TQ27Grid *grTilknyttedeKonti = nullptr;
    // The grid's bound columns read the lines through it.
    TKOVPersistentObjectController *pocTilknyttetKonti = nullptr;
    TKOVEditSession *esTilknyttetKonti = nullptr;

private:
    TfmErrorPanel *FPanel = nullptr;
};
