#pragma once

// Declares TfrmLandSupplerendeOplysninger, "Land Supplerende oplysninger": the national values of the
// supplementary-information items, each valid from a date, listed for the task period or all periods.

#include <memory>

#include "controls/LinieGridController.h"
#include "controls/Q27Form.h"

class QAction;
class QLineEdit;
class QMenu;
class QMenuBar;
class QRadioButton;
class TKOVEditSession;
class TKOVObjectController;
class TLandSupplerendeOplysningStateCO;
class TQ27ControlBar;
class TQ27Grid;
class TQ27SpeedButton;
class TSimpleFetchGridController;
class TfmErrorPanel;

class TLandOplysningGridController : public TLinieGridController<TLandSupplerendeOplysningStateCO>
{
public:
    void SetAlle(bool Value) { FAlle = Value; }
    // The line a new one takes its item from.
    void SetModel(TLandSupplerendeOplysningStateCO *Value) { FModel = Value; }
    // The grid whose lines are the values read before a save.
    void SetGrid(TQ27Grid *Value) { FGrid = Value; }

    bool tjekDubletter() override { return false; }
    TKOVObjectList *laesFraServer(int Noegle, bool Frem, int Antal) override;
    TKOVForretningsKlasse *nytObjekt() override;

protected:
    void Gem(TLandSupplerendeOplysningStateCO *Linie) override;
    void Slet(TLandSupplerendeOplysningStateCO *Linie) override;
    int Noegle(const TLandSupplerendeOplysningStateCO *Linie) override;

private:
    bool FAlle = false;
    TLandSupplerendeOplysningStateCO *FModel = nullptr;
    TQ27Grid *FGrid = nullptr;
};

class TfrmLandSupplerendeOplysninger : public TfrmQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 1080100;

    Q_INVOKABLE explicit TfrmLandSupplerendeOplysninger(QWidget *Owner = nullptr);
    ~TfrmLandSupplerendeOplysninger() override;

    TLandSupplerendeOplysningStateCO *AktuelOplysning() const;
    // Reads the lines of the task period, or of every period with "Vis alle".
    void IndlaesOplysninger();
    void GaaTilNummer();
    void NyOplysning();
    void SletOplysning();
    void Fortryd();
    void MasterForRefNr();
    void Produktionsgrene();
    void Steder();
    void Regnemaskine();
    // Reads again and keeps the top row and the current row where they were.
    void Opfrisk();
    void StandardSortering();
    bool MaaRedigere(TLandSupplerendeOplysningStateCO *Linie, const QString &Egenskab) const;

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QMenuBar *mmMain = nullptr;
    QAction *mniNy = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniSlet = nullptr;
    QAction *mniStandardSortering = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QAction *mniProduktionsgrene = nullptr;
    QAction *mniSteder = nullptr;
    QAction *mniMaster = nullptr;
    QAction *mniOpfrisk = nullptr;
    TQ27ControlBar *cbarLandSupplerendeOplysninger = nullptr;
    TQ27SpeedButton *tbNy = nullptr;
    TQ27SpeedButton *tbFortryd = nullptr;
    TQ27SpeedButton *tbSlet = nullptr;
    TQ27SpeedButton *tbOpfrisk = nullptr;
    TQ27SpeedButton *tbStandardSortering = nullptr;
    TQ27SpeedButton *tbMaster = nullptr;
    QMenu *pmGrid = nullptr;
    QLineEdit *edGaaTilReferenceNummer = nullptr;
    QRadioButton *rbAlle = nullptr;
    QRadioButton *rbGyldige = nullptr;
    TQ27Grid *grLandSupplerendeOplysninger = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    void showEvent(QShowEvent *Event) override;

private:
    void OpretMenuer();
    QWidget *OpretToolbar();
    void OpretGrid();
    void Genindlaes();
    // The grid, with the cursor at the start of "Oplysning" when the line may change it.
    void FokusPaaOplysning();
    bool KolonneEr(const char *Egenskab) const;

    std::unique_ptr<TLandOplysningGridController> FFag;
    std::unique_ptr<TSimpleFetchGridController> FHentning;
    bool FVist = false;
};
