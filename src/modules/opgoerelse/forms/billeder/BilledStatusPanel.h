#pragma once

// The status panel of a statement picture: the states of the four areas and the picture's counts of
// controls and notes, read-only, with "N&æste" at its right, and the status object it shows. The picture
// forms place it in their layout and read it again after a command that changes a count.

#include <QString>

#include "controls/Q27Layout.h"

class QObject;
class QPushButton;
class TKOVObjectController;
class TQ27ObjectEdit;
class TQ27Panel;
class TStatusoplysningerStateCO;
class TfmErrorPanel;

class TBilledStatusPanel
{
public:
    // The controller is a child of Owner, so that the form's bindings find it.
    explicit TBilledStatusPanel(QObject *Owner);
    ~TBilledStatusPanel();
    TBilledStatusPanel(const TBilledStatusPanel &) = delete;
    TBilledStatusPanel &operator=(const TBilledStatusPanel &) = delete;

    // The panel's description for the form's layout; Naeste receives the button.
    Q27Layout::TControl<TQ27Panel> Beskrivelse(QPushButton *&Naeste);
    // After the form's layout is built: the fields are read-only and take no focus, and the states keep
    // room for their words.
    void Opsaet();
    // For pictures that need the width: the counts give it up, down to three digits.
    void Smal();
    // Reads the status of the picture Kode for the current member (once more after a reconnect) and shows
    // it; a refused read goes to Panel and keeps what is shown. Answers whether it was read.
    bool Opdater(const QString &Kode, TfmErrorPanel *Panel);
    // Shows Status, whose reference the panel takes over; null empties the fields.
    void Vis(TStatusoplysningerStateCO *Status);
    TStatusoplysningerStateCO *Status() const { return FStatus; }
    // Whether the shown status has a state in any area: the server then has the picture activated.
    bool HarTilstand() const;

    TKOVObjectController *ocStatusOplysninger = nullptr;
    TQ27Panel *panStatus = nullptr;
    TQ27ObjectEdit *edTilstandMoms = nullptr;
    TQ27ObjectEdit *edTilstandDrift = nullptr;
    TQ27ObjectEdit *edTilstandLikv = nullptr;
    TQ27ObjectEdit *edTilstandSkat = nullptr;
    TQ27ObjectEdit *edAabneKontroller = nullptr;
    TQ27ObjectEdit *edAccepteredeKontroller = nullptr;
    TQ27ObjectEdit *edAabneNotater = nullptr;
    TQ27ObjectEdit *edAccepteredeNotater = nullptr;
    TQ27ObjectEdit *edFejlKontroller = nullptr;

private:
    TStatusoplysningerStateCO *FStatus = nullptr;
};
