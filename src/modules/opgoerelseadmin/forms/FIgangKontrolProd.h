#pragma once

// "Igangsæt kontroldefinitioner til produktion" / "Igangsæt generel kontoopsamling til produktion": the copy
// orders of one kind, each a range of definition numbers and the day from which it is ready to be copied.
// Only user type 12 changes them; a row is saved when the cursor leaves it.

#include <memory>

#include "controls/Q27Dialog.h"

class QAction;
class QMenu;
class QPushButton;
class TFagImplGridController;
class TKOVEditSession;
class TKOVObjectController;
class TKontrolKopiStateCO;
class TQ27Grid;
class TQ27RadioButton;
class TSimpleFetchGridController;
class TfmErrorPanel;

class TfrmIgangKontrolProd : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 101900;
    static constexpr int GridHelpContext = 101910;
    static constexpr int OkHelpContext = 101920;

    Q_INVOKABLE explicit TfrmIgangKontrolProd(QWidget *Owner = nullptr);
    ~TfrmIgangKontrolProd() override;

    // TabelType 0 control definitions, 1 general account collections; a Top above 0 places the dialog's
    // top edge there, else it stays centred. True when closed with OK.
    static bool Vis(QWidget *Owner, int TabelType, int Top);
    // The same on this dialog, as the main window opens it by class name.
    Q_INVOKABLE int VisModalt(int TabelType, int Top);

    int TabelType() const { return FTabelType; }
    // Stores the current row first; a row that cannot be stored keeps the kind and its list.
    bool SkiftTabelType(int TabelType);
    TKontrolKopiStateCO *AktuelKopi() const;

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TQ27RadioButton *rbKontrolDef = nullptr;
    TQ27RadioButton *rbGenerelKontoOpsam = nullptr;
    TQ27Grid *gMain = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *pbOK = nullptr;
    QPushButton *pbHjaelp = nullptr;
    QMenu *pmMain = nullptr;
    QAction *mneSlet = nullptr;
    QAction *mneFortrydrettelser = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

private:
    static bool HarRet();
    void SaetTabelType(int TabelType);
    void Laes();
    void OpdaterMenu();
    void Slet();
    void Fortryd();
    void pbOKClick();

    int FTabelType = 0;
    std::unique_ptr<TFagImplGridController> FFag;
    std::unique_ptr<TSimpleFetchGridController> FHentning;
};
