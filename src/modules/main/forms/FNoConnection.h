#pragma once

// The dialog that re-establishes a lost server session, or ends the program.

#include <functional>

#include "controls/Q27Dialog.h"

class QKeyEvent;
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
    // How many postings are not yet stored; hidden while there are none.
    QLabel *stIkkeGemte;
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

    // The postings typed but not yet stored on the server, which the dialog names: each screen that
    // holds such postings counts its own while it is open, under a key of its own. GUI thread only.
    static void TilmeldIkkeGemte(const void *Ejer, std::function<int()> Antal);
    static void AfmeldIkkeGemte(const void *Ejer);
    static int IkkeGemte();

protected:
    // Escape is the box's default, "Etabler forbindelse": closed without a session, the postings typed
    // meanwhile would have nowhere to go.
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;
    // Ends the process at once; with postings not yet stored only when the user confirms that they are
    // lost.
    virtual void pbAfslutClick();

private:
    void ForbindOgGenaabn();
    void VisIkkeGemte();
    TSystemKlasse &FSystem;
};
