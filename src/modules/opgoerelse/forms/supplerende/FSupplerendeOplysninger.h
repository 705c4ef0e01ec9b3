#pragma once

// The supplementary-information dialog: one group of items (a dialog designation) of the current
// property, district or the country in the frame, with the choices around it that its view shows: go to
// a reference number, the task of a split view, the place, the period, all items or only filled ones and
// the level. Choices wait while the current row holds unsaved edits; "OK" closes once the row is stored.

#include <memory>

#include "controls/Q27Dialog.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class TKOVObjectController;
class TQ27ControlBar;
class TQ27ObjectEdit;
class TQ27ObjectNumEdit;
class TQ27Panel;
class TQ27RadioButton;
class TSupplOplVisning;
class TSupplerendeOplysningerParamStateCO;
class TfmErrorPanel;
class TfmSupplerendeOplysninger;

class TfrmSupplerendeOplysninger : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int ErrorPanelHelpContext = 40040000;

    Q_INVOKABLE explicit TfrmSupplerendeOplysninger(QWidget *Owner = nullptr);
    ~TfrmSupplerendeOplysninger() override;

    // Opens the dialog modally for the designation, at the left position (-1: centred), and frees it.
    static void VisSupplerendeOplysninger(int Betegnelse, int Venstre, QWidget *Owner = nullptr);
    // Sets the dialog up for the designation and reads its lines; a refusal stands in the error panel.
    void Opsaet(int Betegnelse, int Venstre);

    void menuEnabler();
    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TSupplOplVisning *visning() const { return FVisning.get(); }
    TSupplerendeOplysningerParamStateCO *parametre() const { return FParam; }

    QMenuBar *mmMain = nullptr;
    QAction *mniMenu = nullptr;
    QAction *mniRediger = nullptr;
    QAction *mniNy = nullptr;
    QAction *mniSlet = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniVis = nullptr;
    QAction *mniViskontokort = nullptr;
    QAction *mniVisovenliggende = nullptr;
    QAction *mniVisinitdato = nullptr;
    QAction *mniVisToolbar = nullptr;
    QAction *mniFunktioner = nullptr;
    QAction *mniStartbestilling = nullptr;
    QAction *mniOpfriskbillede = nullptr;
    QAction *N9 = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QAction *mniOpsaetning = nullptr;
    QAction *mniHjaelp = nullptr;
    QAction *mniVisningsHjaelp = nullptr;

    TQ27ControlBar *ControlBarMain = nullptr;
    QPushButton *sbStartbestilling = nullptr;
    QPushButton *sbOpfriskbillede = nullptr;
    QWidget *cbValglinie = nullptr;
    TQ27Panel *panGaaTilNummer = nullptr;
    TQ27ObjectNumEdit *edReferencenummer = nullptr;
    TQ27Panel *panOpgave = nullptr;
    QComboBox *cmbOpgave = nullptr;
    TQ27Panel *panSted = nullptr;
    TQ27ObjectNumEdit *edSted = nullptr;
    TQ27Panel *panPeriode = nullptr;
    QComboBox *cmbPeriode = nullptr;
    TQ27Panel *panAlleUdfyldte = nullptr;
    TQ27RadioButton *rbVisAlle = nullptr;
    TQ27RadioButton *rbVisUdfyldte = nullptr;
    TQ27Panel *panNiveau = nullptr;
    TQ27RadioButton *rbLand = nullptr;
    TQ27RadioButton *rbKreds = nullptr;
    TQ27RadioButton *rbEjendom = nullptr;
    TQ27Panel *panAjour = nullptr;
    TQ27ObjectEdit *edAjourInit = nullptr;
    TQ27ObjectEdit *edAjourDato = nullptr;
    TKOVObjectController *pocAjour = nullptr;
    TfmSupplerendeOplysninger *fmSupplerendeOplysninger = nullptr;
    TfmErrorPanel *errPanel = nullptr;
    QPushButton *btnOK = nullptr;

    void rbNiveauClick(int Niveau);
    void rbVisClick(bool VisAlle);
    void edStedExit();
    void btnOKClick();

protected:
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

private:
    void OpretMenuer();
    void Placer(int Venstre);
    void RydPerioder();

    std::unique_ptr<TSupplOplVisning> FVisning;
    TSupplerendeOplysningerParamStateCO *FParam = nullptr;
    bool FFortryderValg = false;
};
