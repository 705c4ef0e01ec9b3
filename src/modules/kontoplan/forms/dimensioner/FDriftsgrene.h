#pragma once

// Declares TfrmDriftsgrene, "Vedligehold standard ejendomme": the standard properties of chart of
// accounts 1 or 5 listed, added, changed and deleted, and the linking of the accounts and production
// branches each uses; with TDriftsgreneGridController, which does the grid's server work.

#include <memory>

#include "controls/LinieGridController.h"
#include "controls/Q27Dialog.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class TKOVEditSession;
class TKOVObjectController;
class TDriftsgrenStateCO;
class TQ27ControlBar;
class TQ27Grid;
class TQ27SpeedButton;
class TSimpleFetchGridController;
class TfmErrorPanel;

class TDriftsgreneGridController : public TLinieGridController<TDriftsgrenStateCO>
{
public:
    int Kontoplan() const { return FKontoplan; }
    void SetKontoplan(int Value) { FKontoplan = Value; }

    bool tjekDubletter() override { return false; }
    TKOVObjectList *laesFraServer(int Noegle, bool Frem, int Antal) override;
    TKOVForretningsKlasse *nytObjekt() override;

protected:
    void Gem(TDriftsgrenStateCO *Linie) override;
    void Slet(TDriftsgrenStateCO *Linie) override;
    int Noegle(const TDriftsgrenStateCO *Linie) override;

private:
    int FKontoplan = 1;
};

class TfrmDriftsgrene : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 130000;
    static constexpr int SpoergNytGrundlag = 1218004;
    static constexpr int SpoergIntetGrundlag = 1218005;
    static constexpr int SpoergSlet = 1218006;

    Q_INVOKABLE explicit TfrmDriftsgrene(QWidget *Owner = nullptr);
    ~TfrmDriftsgrene() override;

    // Opens the dialog on chart 1, owned by the main window.
    static void VisDriftsgrene();

    // Reads the list of the chart shown; exec reads it before the dialog shows.
    void IndlaesDriftsgrene();
    int exec() override;

    TDriftsgreneGridController *Fag() const { return FFag.get(); }
    TDriftsgrenStateCO *AktuelDriftsgren() const;

    void rbDriftsgreneClick();
    void mniNyClick();
    void mniSletClick();
    void mniFortrydClick();
    void mniKontoplanClick();
    void mniProduktionsgreneClick();
    void pbLukClick();

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QMenuBar *mmMain = nullptr;
    QAction *mniNy = nullptr;
    QAction *mniSlet = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QAction *mniKontoplan = nullptr;
    QAction *mniProduktionsgrene = nullptr;
    QMenu *pmGrid = nullptr;
    QAction *pmiNy = nullptr;
    QAction *pmiSlet = nullptr;
    QAction *pmiFortryd = nullptr;
    TQ27ControlBar *cbMain = nullptr;
    TQ27SpeedButton *sbNy = nullptr;
    TQ27SpeedButton *sbSlet = nullptr;
    TQ27SpeedButton *sbFortryd = nullptr;
    TQ27SpeedButton *sbKontoplan = nullptr;
    TQ27SpeedButton *sbProduktionsgrene = nullptr;
    QLabel *lblStandardEjendomme = nullptr;
    QRadioButton *rbLandbrug = nullptr;
    QRadioButton *rbErhverv = nullptr;
    TQ27Grid *grDriftsgrene = nullptr;
    QPushButton *pbLuk = nullptr;
    TfmErrorPanel *frameErrorPanel = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

private:
    void OpretMenuer();
    void OpretVaerktoejslinie();
    void OpretGrid();
    // The question of a changed basis property; true when the save may go on, else Fejl is the
    // session's validation error.
    bool BekraeftGrundlag(TDriftsgrenStateCO *Driftsgren, TKOVError *&Fejl);

    std::unique_ptr<TDriftsgreneGridController> FFag;
    std::unique_ptr<TSimpleFetchGridController> FHentning;
    // The question answered No: the session's validation error, which the session does not own.
    std::unique_ptr<TKOVError> FAfvist;
};
