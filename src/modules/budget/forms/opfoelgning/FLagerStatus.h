#pragma once

// Declares TfrmLagerStatus, "Status lager": the stock lines of the current property at a date, the lines
// that cannot be carried over cleanly in red, and "&Overfør", which hands all of them to the budget
// follow-up. The opener shows the dialog modeless and hears through its callback when the user closes it
// (0) or has transferred the stock (1); on 0 it closes the dialog, which frees it.

#include <functional>

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class TKOVDate;
class TKOVObjectController;
class TQ27Grid;
class TQ27Panel;
class TfmErrorPanel;

// 0: closed with "L&uk"; 1: the stock was transferred.
using TLagerStatusEvent = std::function<void(int)>;

class TfrmLagerStatus : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmLagerStatus(QWidget *Owner = nullptr);
    ~TfrmLagerStatus() override;

    // The dialog owned by Owner for the stock at Dato (held, read now and again at the transfer), with the
    // two numbers the transfer passes on; its lines read, unshown.
    static TfrmLagerStatus *Opret(
        QWidget *Owner, const TKOVDate *Dato, int Nummer, int StedNr, TLagerStatusEvent OnLagerStatus);

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    // Escape is "L&uk": the opener closes the dialog.
    void reject() override;

    TQ27Panel *panTitel = nullptr;
    QLabel *lblResultat = nullptr;
    TQ27Grid *grBeholdninger = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnOverfoer = nullptr;
    QPushButton *btnLuk = nullptr;
    TKOVObjectController *pocInventory = nullptr;

private:
    void Initialiser(const TKOVDate *Dato, int Nummer, int StedNr, TLagerStatusEvent OnLagerStatus);
    void VisAfvigelse();
    bool BekraeftOverfoersel();
    void btnOverfoerClick();
    void btnLukClick();

    const TKOVDate *FDato = nullptr;
    int FNummer = 0;
    int FStedNr = 0;
    TLagerStatusEvent FOnLagerStatus;
    bool FAfvigelseVist = false;
};
