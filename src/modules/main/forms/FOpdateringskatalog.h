#pragma once

// Shows the catalog from which the client updates itself.

#include "controls/Q27Dialog.h"

class QLineEdit;
class QPushButton;

class TfrmOpdateringskatalog : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    explicit TfrmOpdateringskatalog(QWidget *Owner = nullptr);

    QLineEdit *edOpdateringskatalog;
    QPushButton *pbOK;
};

// The dialog, modal, with the update catalog or "<katalog ikke angivet>".
void ShowUpdateCatalog();
