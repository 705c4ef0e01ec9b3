#pragma once

// "Vælg kontroldefinition" / "Vælg generel kontoopsamling": the choice of a control definition or a
// general account summary by its number, found with "G&å til nummer".

#include "controls/Q27Dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TKOVObjectController;
class TQ27Grid;
class TfmErrorPanel;

class TfrmVaelgKontroldef : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int PanelHelpContext = 101800;
    static constexpr int GridHelpContext = 101810;
    static constexpr int KnapHelpContext = 101820;
    // The go-to results: no row of that number (moved to the next), none at or above it, an empty list.
    static constexpr int IkkeFundetNaeste = 1203201;
    static constexpr int IkkeFundetFoerste = 1203202;
    static constexpr int IngenDefinitioner = 1203203;

    // Art 0: control definitions; any other: general account summaries.
    Q_INVOKABLE explicit TfrmVaelgKontroldef(
        QWidget *Owner = nullptr, bool KanOverfoere = false, int Art = 0, int GaaTilNummer = 0);
    ~TfrmVaelgKontroldef() override;

    // Shows the dialog modally, owned by Owner (the main window when null); the chosen number, or -1.
    static int VaelgKontroldefinition(QWidget *Owner, bool KanOverfoere, int Art, int GaaTilNummer);

    int Resultat() const { return FResultat; }

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLabel *lblGaaTilNummer = nullptr;
    QLineEdit *edGaaTilNummer = nullptr;
    TQ27Grid *grMain = nullptr;
    QPushButton *pbLuk = nullptr;
    QPushButton *pbOverfoer = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TKOVObjectController *pocMain = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void Laes();
    void GaaTilNummer();
    void pbOverfoerClick();
    void OpdaterStandardknap();

    bool FKanOverfoere;
    int FArt;
    int FGaaTil;
    int FResultat = -1;
    bool FAabnet = false;
    // The value last searched for; a field left unchanged does not search again.
    QString FSidstSoegt;
};
