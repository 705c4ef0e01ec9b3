#pragma once

// "Find posteringer - resultat": the postings the cash book's search found for a Control screen, one of which
// the user picks to take over its account number into the screen's current line.

#include <memory>

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class TEksternposteringStateCO;
class TKOVObjectController;
class TKOVObjectList;
class TQ27Grid;
class TQ27KontoNr;
class TfmErrorPanel;

class TfrmControlSoegResultat : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmControlSoegResultat(QWidget *Owner = nullptr);
    ~TfrmControlSoegResultat() override;

    // Shows the found postings (the grid shows the very objects, the list stays the caller's); the chosen
    // posting's account number as a new value, null when the user chose none.
    static std::unique_ptr<TQ27KontoNr> Vis(QWidget *Owner, TKOVObjectList *Fundne);

    void VisPosteringer(TKOVObjectList *Fundne);
    TEksternposteringStateCO *AktuelPostering() const;
    // The account number "Ov&erfør" took over; -1 before.
    int ValgtKonto() const { return FValgtKonto; }
    void btnOverfoerClick();

    QLabel *lblTitel = nullptr;
    TQ27Grid *grPosteringer = nullptr;
    TfmErrorPanel *fmErrorPanel1 = nullptr;
    QPushButton *btnOverfoer = nullptr;
    QPushButton *btnLuk = nullptr;
    TKOVObjectController *pocPosteringer = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    int FValgtKonto = -1;
};
