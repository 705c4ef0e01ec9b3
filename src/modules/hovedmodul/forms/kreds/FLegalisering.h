#pragma once

// Declares TfrmLegalisering, the module window "Legalisering": the users the current user administers
// (TfmBrugere), the fields that go to a user or a property, the level and the district's service
// permissions, with the window's menus merged into the main menu.

#include "controls/Q27Form.h"

class QAction;
class QCheckBox;
class QCloseEvent;
class QLineEdit;
class QMenuBar;
class QRadioButton;
class QShowEvent;
class QToolBar;
class QToolButton;
class TQ27ControlBar;
class TQ27NumEdit;
class TfmBrugere;
class TfmErrorPanel;

class TfrmLegalisering : public TfrmQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 2010000;

    Q_INVOKABLE explicit TfrmLegalisering(QWidget *Owner = nullptr);
    ~TfrmLegalisering() override;

    // The window may close when the current row can be stored.
    bool FormCloseQuery();
    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QMenuBar *mmLegalisering = nullptr;
    QAction *mniNyBruger = nullptr;
    QAction *mniSletBruger = nullptr;
    QAction *mniFortrydRettelser = nullptr;
    QAction *mniInaktiveBrugere = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QAction *mniKredsID = nullptr;
    QAction *mniBrugertyper = nullptr;
    QAction *mniAdgangTilEjendom = nullptr;

    QToolBar *tbLegalisering = nullptr;
    QToolButton *sbNy = nullptr;
    QToolButton *sbInaktive = nullptr;
    QToolButton *sbSlet = nullptr;
    QToolButton *sbBrugertyper = nullptr;
    QToolButton *sbAdgang = nullptr;
    TQ27ControlBar *cbarGaaTil = nullptr;
    QLineEdit *edPersonID = nullptr;
    TQ27NumEdit *edEjendomNr = nullptr;
    QCheckBox *cbServiceTarvik = nullptr;
    QCheckBox *cbServiceTolka = nullptr;
    QRadioButton *rbTarvik = nullptr;
    QRadioButton *rbTolka = nullptr;
    QRadioButton *rbKreds = nullptr;
    TfmBrugere *frameBrugere = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

protected:
    void closeEvent(QCloseEvent *Event) override;
    void showEvent(QShowEvent *Event) override;

private:
    void OpretMenuer();
    void PersonIDSkrevet(const QString &Tekst);
    void EjendomNrForladt();

    // A number above 0 was typed into "Eje&ndom-nr:" since it was last used.
    bool FEjendomHusket = false;
};
