#pragma once

// "Kopier formelled": where the lines of one formula member (side and letter) of a control definition or
// general account collection are copied to. The dialog shows the source, takes the target into the same
// order and lets the server accept it; the caller then adds the copies to the target definition.

#include "controls/Q27Dialog.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TKontrolKopierFormelledStateCO;
class TfmErrorPanel;

class TfrmKopierFormelled : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 101700;
    static constexpr int TilHelpContext = 101710;
    static constexpr int KnapHelpContext = 101720;

    TfrmKopierFormelled(QWidget *Owner, TKontrolKopierFormelledStateCO *Ordre);
    ~TfrmKopierFormelled() override;

    // Shows the dialog modally; true when the server accepted a target, which is then in Ordre.
    static bool Vis(QWidget *Owner, TKontrolKopierFormelledStateCO *Ordre);

    bool Kopieret() const { return FKopieret; }
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    QGroupBox *gbFra = nullptr;
    QRadioButton *rbFraKontrol = nullptr;
    QRadioButton *rbFraOpsamling = nullptr;
    QLineEdit *edFraNummer = nullptr;
    QRadioButton *rbFraHvis = nullptr;
    QRadioButton *rbFraSaa = nullptr;
    QLineEdit *edFraFormelled = nullptr;
    QGroupBox *gbTil = nullptr;
    QRadioButton *rbTilKontrol = nullptr;
    QRadioButton *rbTilOpsamling = nullptr;
    QLineEdit *edTilNummer = nullptr;
    QRadioButton *rbTilHvis = nullptr;
    QRadioButton *rbTilSaa = nullptr;
    QLineEdit *edTilFormelled = nullptr;
    QPushButton *pbKopier = nullptr;
    QPushButton *pbLuk = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

private:
    void btnKopierClick();

    TKontrolKopierFormelledStateCO *FOrdre;
    int FFraTabelType = 0;
    bool FKopieret = false;
};
