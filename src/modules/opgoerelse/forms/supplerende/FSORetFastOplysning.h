#pragma once

// "Ret fast oplysning": a change or deletion of a fixed item reaches values already stored. The dialog
// shows the value in force before, the new (or deleted) one and the value after it, each beside the value
// of the level above on its start date, with the server's description; OK carries the change out.

#include "controls/Q27Dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TKOVError;
class TSupplerendeOplysningStateCO;
class TSupplerendeOplysningerParamStateCO;
class TfmErrorPanel;

class TfrmSORetFastOplysning : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51121000;
    static constexpr int Linier = 3;

    explicit TfrmSORetFastOplysning(QWidget *Owner = nullptr);

    // True when the user confirmed with OK. The items stay the caller's; any may be null.
    static bool VisRetFastOplysning(TSupplerendeOplysningerParamStateCO *Param, TSupplerendeOplysningStateCO *Foer,
        bool Sletning, const TKOVError *Fejl, TSupplerendeOplysningStateCO *Efter, TSupplerendeOplysningStateCO *Ny);

    // Shows the item on the first free line under Overskrift, with the value above it on its start date.
    void VisOplysning(
        TSupplerendeOplysningerParamStateCO *Param, TSupplerendeOplysningStateCO *Oplysning, const QString &Overskrift);

    QLabel *laTekst = nullptr;
    QLabel *laLinie[Linier] = {};
    QLineEdit *edDatoStart[Linier] = {};
    QLineEdit *edDatoSlut[Linier] = {};
    QLineEdit *edIndhold[Linier] = {};
    QLineEdit *edOvenliggende[Linier] = {};
    TfmErrorPanel *frameErrorpanel = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnAnnuller = nullptr;
    QPushButton *btnHjaelp = nullptr;

private:
    void VisLinie(int Linie, bool Synlig);

    bool FBrugt[Linier] = {};
};
