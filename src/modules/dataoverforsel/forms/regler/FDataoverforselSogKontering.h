#pragma once

// "Dataoverførsel søg kontering": the current property's posting rules whose goods text begins with the
// typed text, read-only, each with its company, side, account and last use. "Ov&erfør" hands the current
// rule back to the caller where the caller allows a choice.

#include "controls/Q27Dialog.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class TKOVEditSession;
class TKOVObjectController;
class TKonteringsreglStateCO;
class TQ27Grid;
class TfmErrorPanel;

class TfrmDataoverforselSogKontering : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51122000;
    static constexpr int SoegHelpContext = 51122100;
    static constexpr int GridHelpContext = 51122200;

    // Fetches the active companies, which name the rules' companies.
    Q_INVOKABLE explicit TfrmDataoverforselSogKontering(QWidget *Owner = nullptr);
    ~TfrmDataoverforselSogKontering() override;

    // Shows the rules of Varetekst (searched at once when it is not empty) modally; on "Ov&erfør" with
    // KanOverfoere the current rule with one reference for the caller, else null. To be called while a
    // property is selected.
    static TKonteringsreglStateCO *Vaelg(QWidget *Owner, const QString &Varetekst, bool KanOverfoere);

    TKonteringsreglStateCO *AktuelRegel() const;
    // The rules of the text in "G&å til vare:", as typed.
    void Soeg();
    void UpdateControlStates() override;

    QLabel *lbTitel = nullptr;
    QPushButton *btnSoeg = nullptr;
    QLineEdit *eVaretekst = nullptr;
    TQ27Grid *gKonti = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnOverfoer = nullptr;
    QPushButton *btnLuk = nullptr;
    QPushButton *btnHjaelp = nullptr;
    QMenu *pmMain = nullptr;
    QAction *mniSoeg = nullptr;

    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

private:
    bool FKanOverfoere = false;
};
