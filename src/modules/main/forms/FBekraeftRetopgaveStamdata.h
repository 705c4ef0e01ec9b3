#pragma once

// The confirmation "Bekræft" of the task selection when the property's master data changed in a way
// that touches the chosen task: go on and correct the task ("&Ret opgave") or cancel.

#include <QStringList>

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class TQ27Image;

class TfrmBekraeftRetopgaveStamdata : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    explicit TfrmBekraeftRetopgaveStamdata(QWidget *Owner = nullptr);

    TQ27Image *imBillede;
    QLabel *lbTekst;
    QPushButton *pbRetOpgave;
    QPushButton *pbAnnuller;
};

// Shows the confirmation modally, owned by the main window, with the server's text of code 1501070
// filled from Tekster. BekraeftelseVises is the task selection's flag that the confirmation shows: set
// while it is open. True when the user chose "&Ret opgave", which only a user who may change the
// property's data can.
bool VisBekraeftRetOpgaveStamdata(const QStringList &Tekster, bool &BekraeftelseVises);
