#pragma once

// The dialog "Kredsoplysninger": every district with its kind of office, its IDs for employees and for
// farmers and the service permissions of the two national organisations. Only the national
// administrator of level 10 changes them; a row is saved when the cursor leaves it.

#include <memory>

#include "controls/Q27Dialog.h"

class QAction;
class QMenu;
class QPushButton;
class TFagImplGridController;
class TKOVEditSession;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TKredsoplysningerStateCO;
class TQ27ControlBar;
class TQ27GridFokusController;
class TQ27Grid;
class TQ27ObjectEdit;
class TQ27ObjectNumEdit;
class TSimpleFetchGridController;
class TfmErrorPanel;

class TfrmKredsoplysninger : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 2010600;

    // Reads the list at once.
    Q_INVOKABLE explicit TfrmKredsoplysninger(QWidget *Owner = nullptr);
    ~TfrmKredsoplysninger() override;

    // Shows the dialog modally over the main window.
    static bool VisKredsoplysninger();

    TKredsoplysningerStateCO *AktuelKreds() const;

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TQ27ControlBar *cbarGaaTil = nullptr;
    TQ27ObjectNumEdit *edKredsnr = nullptr;
    TQ27ObjectEdit *edMInitialer = nullptr;
    TQ27ObjectEdit *edLInitialer = nullptr;
    TQ27Grid *grKredsoplysninger = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *pbLuk = nullptr;
    QPushButton *pbNy = nullptr;
    QPushButton *pbSlet = nullptr;
    QMenu *pmKredsoplysninger = nullptr;
    QAction *pmiNyKreds = nullptr;
    QAction *pmiSletKredsoplysninger = nullptr;
    QAction *pmiFortryd = nullptr;
    TKOVObjectController *pocKredsoplysninger = nullptr;
    TKOVEditSession *esKredsoplysninger = nullptr;
    TQ27GridFokusController *fokusKredsoplysninger = nullptr;

private:
    // Only level 10 changes the districts.
    static bool HarRet();
    bool MaaRedigere(const TKOVForretningsKlasse *Obj, const QString &Egenskab) const;
    void NyKreds();
    void Slet();
    void Fortryd();
    void pbLukClick();

    std::unique_ptr<TFagImplGridController> FFag;
    std::unique_ptr<TSimpleFetchGridController> FHentning;
};
