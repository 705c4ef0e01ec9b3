#pragma once

// The dialog "Nedlagte ejendomme": the closed properties of a district, restored when ticked.

#include <QHash>

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class TKOVEditSession;
class TKOVObjectController;
class TNedlagtEjendomStateCO;
class TQ27Grid;
class TQ27NumEdit;
class TfmErrorPanel;

class TfrmGenopretEjendom : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmGenopretEjendom(QWidget *Owner = nullptr);
    ~TfrmGenopretEjendom() override;

    // Saves every ticked property (its closing date emptied) in list order; the first refusal is shown
    // and stops the run. When all went through, the district's list is read again.
    void btnOpretClick();
    // A district number other than the one shown becomes the district and its list is read.
    void oeKredsNrExit();
    int KredsNr() const { return FKredsNr; }

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLabel *lblTitel = nullptr;
    TQ27NumEdit *oeKredsNr = nullptr;
    TQ27Grid *grMain = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnOpret = nullptr;
    QPushButton *btnLuk = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void IndlaesListe();
    void SaetGenopret(TNedlagtEjendomStateCO *Ejendom, bool Genopret);

    int FKredsNr = -1;
    // The closing date each listed property came with, so that removing a tick puts it back.
    QHash<const TNedlagtEjendomStateCO *, int> FLukkedatoer;
};
