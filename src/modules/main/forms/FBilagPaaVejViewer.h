#pragma once

// The page of the public e-invoicing service that lists the vouchers on their way to a business, shown
// in the shell's browser viewer.

#include <QString>

#include "modules/main/forms/FChromiumViewer.h"

class TfrmBilagPaaVejViewer : public TfrmChromiumViewer
{
    Q_OBJECT

public:
    // Places the window at Left, Top with the size given and keeps the address to load once it shows
    // (or on message 1243, MsgIndlaesUrl); Ejer is the screen that asked and owns the window.
    TfrmBilagPaaVejViewer(const QString &Url, int Height, int Width, int Left, int Top, TfrmQ27 *Ejer);

    // The page's address with one integer placeholder ("%d") for the business's CVR number:
    // https://<the service's host, a setting of q27.conf>/bilagpaavej?cvr=%d
    static QString AdresseSkabelon();
    // The template filled with Cvr.
    static QString Adresse(int Cvr);
};
