#pragma once

// The dialog "Start ny nummerering": the invoice number the property's next invoices count on from, and
// the date from which it holds, kept as the property's settings.

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class TQ27DateEdit;
class TQ27NumEdit;

class TfrmStartNyNummerering : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmStartNyNummerering(QWidget *Owner = nullptr);
    ~TfrmStartNyNummerering() override;

    // True when the dialog closed with OK; a failure to make or show it is raised as
    // "Fejl ved kald af StartNyNummerering : " with its message.
    static bool Vis(QWidget *Owner);

    TQ27NumEdit *edNytNummer = nullptr;
    TQ27DateEdit *edStartDato = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnAnnuller = nullptr;

private:
    void btnOkClick();
};
