#pragma once

// The dialog that re-establishes a lost server session, or ends the program.

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class TSystemKlasse;

class TfrmNoConnection : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    TfrmNoConnection(TSystemKlasse &System, QWidget *Owner = nullptr);

    QLabel *imFejl;
    QLabel *stForbindelse;
    QLabel *stForbindelseKunneIkke;
    QPushButton *pbEtabelerForbndelse;
    QPushButton *pbAfslut;

    // One attempt to open a new session, re-register the client and re-open the current member; closes
    // the dialog with OK when it succeeds, else the labels say why. An unforeseen failure raises
    // EUnknownReconnectError.
    void etablerForbindelse();

    // True while an attempt runs: a reconnect asked for by the attempt itself cannot wait for the dialog.
    static bool ForsoegIgang();
    // Makes this the dialog the system object shows when the session is lost.
    static void Install();

protected:
    // Ends the process at once.
    virtual void pbAfslutClick();

private:
    void ForbindOgGenaabn();
    TSystemKlasse &FSystem;
};
