#pragma once

// The dialog "Udskriftsbestilling - omsætning ejendomme": orders the district's printout of the
// properties' turnover for a period of at most a year; the server makes the printout.

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class TQ27DateEdit;
class TfmErrorPanel;

class TfrmKredsBestilling : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    // A period that reaches a year after its first day.
    static constexpr int PeriodeForLang = 1904522;

    Q_INVOKABLE explicit TfrmKredsBestilling(QWidget *Owner = nullptr);

    // Shows the dialog owned by Ejer; the modal result, OK when the order was placed.
    static int Vis(QWidget *Ejer);

    void btnUdskrivClick();
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLabel *laVaelgPeriode = nullptr;
    QLabel *laPeriode = nullptr;
    QLabel *laFra = nullptr;
    QLabel *laTil = nullptr;
    TQ27DateEdit *edFraDato = nullptr;
    TQ27DateEdit *edTilDato = nullptr;
    QPushButton *btnAnnuller = nullptr;
    QPushButton *btnUdskriv = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
};
