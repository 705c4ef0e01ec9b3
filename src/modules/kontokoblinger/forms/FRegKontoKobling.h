#pragma once

// The coupling dialog "Kontokoblinger": the coupled postings the server derived from one posting and its
// account link, in the columns of the caller's posting grid, adjusted line by line with five running
// sums, and handed back on "Ov&erfør". It saves nothing itself.

#include <functional>

#include "controls/Q27Dialog.h"
#include "modules/kasseregistrering/controlclasses/KontoKoblingController.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolBar;
class TEksternposteringStateCO;
class TKOVEditSession;
class TKOVPersistentObjectController;
class TQ27Grid;
class TQ27NumEdit;
class TQ27Panel;
class TfmErrorPanel;

class TfrmFRegKontoKobling : public TfrmQ27Dialog, public IKontoKoblingDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 70104000;
    static constexpr int GridHelpContext = 70104100;
    static constexpr int SummerHelpContext = 70104200;

    Q_INVOKABLE explicit TfrmFRegKontoKobling(QWidget *Owner = nullptr);
    ~TfrmFRegKontoKobling() override;

    // Installs both dialogs as the controller's (at start-up).
    static void Registrer();

    // IKontoKoblingDialog
    void VisLinier(TKOVObjectList *Linier, TQ27Grid *KildeGrid, bool ReferenceLaast) override;
    bool Udfoer() override;
    TKOVObjectList *Linier() const override;

    void SetKoblingController(TKontoKoblingController *Controller) { KoblingController = Controller; }
    TEksternposteringStateCO *AktuelLinie() const;
    void VisSummer();

    void btnOverfoerClick();
    void mniSletClick();
    // The link editor on the link on show, at property level.
    void mniRedigerKoblingClick();
    void mniFortrydClick();
    void mniVisKontokortClick();
    void mniTypeClick();
    void mniKontoplanClick();
    void mniMomsClick();
    void mniStedClick();
    void mniProduktionsgreneClick();
    void mniRegnemaskineClick();
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    // The controller that opened the dialog; not owned.
    TKontoKoblingController *KoblingController = nullptr;

    QMenuBar *mnMain = nullptr;
    QToolBar *tbMain = nullptr;
    QMenu *pmGrid = nullptr;
    QAction *mniSlet = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniRedigerKobling = nullptr;
    QAction *mniVisKontokort = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QAction *mniKontoplan = nullptr;
    QAction *mniMoms = nullptr;
    QAction *mniSted = nullptr;
    QAction *mniProduktionsgrene = nullptr;
    QAction *mniType = nullptr;
    QAction *mniRegnemaskine = nullptr;
    TQ27Panel *panTitel = nullptr;
    QLabel *lbTitel = nullptr;
    TQ27Panel *panGrid = nullptr;
    TQ27Grid *grPosteringer = nullptr;
    TQ27Panel *panSummer = nullptr;
    TQ27NumEdit *edSumBeloeb = nullptr;
    TQ27NumEdit *edSumKv1 = nullptr;
    TQ27NumEdit *edSumKv2 = nullptr;
    TQ27NumEdit *edEkslMoms = nullptr;
    TQ27NumEdit *edMoms = nullptr;
    TfmErrorPanel *fmErrorPanel1 = nullptr;
    QPushButton *btnOverfoer = nullptr;
    QPushButton *btnLuk = nullptr;
    TKOVPersistentObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;
    // The Control variant lays out its own columns and leaves rows uncommitted until "Ov&erfør".
    virtual void OpretKolonner(TQ27Grid *KildeGrid, bool ReferenceLaast);
    // The current cell after the lines are shown: the amount, on the second line when there are more.
    void SaetStartcelle();
    void ForbindGrid();

    // Grid design indices of the payment-type and text columns, which have no property.
    int FBeKolonne = -1;
    int FTekstKolonne = -1;
    // The voucher and comment symbols are drawn in the symbol font, the comment's colour by its kind.
    bool FSymbolKolonner = false;
    bool FVist = false;

private:
    void OpretMenuer();
    void SaetBetalingsart(TEksternposteringStateCO *Linie, const QString &Tekst);
    // The row is marked changed after a value set through a command.
    void NyVaerdi(const QString &Kolonne, const std::function<void(TEksternposteringStateCO *)> &Saet);
};

// The Control invoice screens' variant: fixed columns, a title band instead of the toolbar.
class TfrmRegKontoKoblingControl : public TfrmFRegKontoKobling
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmRegKontoKoblingControl(QWidget *Owner = nullptr);

    void VisLinier(TKOVObjectList *Linier, TQ27Grid *KildeGrid, bool ReferenceLaast) override;
    // A new list holding the grid's lines, for the caller.
    TKOVObjectList *HentLinjer() const;

protected:
    void OpretKolonner(TQ27Grid *KildeGrid, bool ReferenceLaast) override;
};
