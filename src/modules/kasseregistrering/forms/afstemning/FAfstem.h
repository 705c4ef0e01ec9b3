#pragma once

// The dialog "Afstem kasseomsætning": the cash-book turnover of the current property for one period,
// one line per payment type with its opening and computed closing balance, beside which the user types
// the balance he expects and sees the difference. "Afstem" has the server record the period as
// reconciled, after which the next period is proposed and listed at once. The cash-book screen owns the
// dialog and reads its flags afterwards.

#include <memory>

#include "controls/Q27Dialog.h"
#include "modules/main/EjetObjektListe.h"

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
class TAfstemController;
class TAfstemningsLinieStateCO;
class TFindFejlRamteController;
class TKOVDate;
class TKOVEditSession;
class TKOVObjectController;
class TQ27DateEdit;
class TQ27Grid;
class TQ27Panel;
class TfmErrorPanel;
class TfrmKasseregistrering;

class TfrmAfstem : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 70106000;

    // Owner: the cash-book screen, whose error panel keeps the messages that outlive the dialog. The
    // period is proposed and listed at once; when the controller's Lukkes is set afterwards, there is
    // nothing to reconcile and the dialog is not to be shown.
    Q_INVOKABLE explicit TfrmAfstem(QWidget *Owner = nullptr);
    ~TfrmAfstem() override;

    // "&Afstem..." of the cash-book screen Skaerm: only with every posting saved and free of errors, and no
    // posting of the period up to the end of the current month in error; the postings and sums are read
    // again once something was reconciled or the dialog found nothing to do.
    static void VisFraKasseregistrering(TfrmKasseregistrering &Skaerm);

    TAfstemController *Kontroller() const { return FKontroller.get(); }
    TFindFejlRamteController *FindKontroller() const { return FFindKontroller.get(); }
    // A reconciliation was attempted, or the dialog closed itself because its basis changed.
    bool Afstemt() const { return FAfstemt; }
    // "Find fejlramte" ran; the postings found are in FindKontroller's list.
    bool FindFejlramteValgt() const { return FFindFejlramteValgt; }
    // The lines shown, in grid order.
    TKOVObjectList *Linier() const;

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;
    void done(int Result) override;

    void btnAfstemClick();
    void btnAnnullerClick();
    void btnFindFejlRamteClick();
    void pbHjaelpClick();
    void edtilDatoEnter();
    void edtilDatoChange();
    void edtilDatoExit();
    void mniFangCtrlEnterClick();

    TQ27Panel *panTop = nullptr;
    QLabel *laPeriode = nullptr;
    TQ27DateEdit *edfraDato = nullptr;
    QLabel *laTil = nullptr;
    TQ27DateEdit *edtilDato = nullptr;
    TQ27Grid *ogAfstemningsLinie = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnFindFejlRamte = nullptr;
    QPushButton *btnAfstem = nullptr;
    QPushButton *btnAnnuller = nullptr;
    QPushButton *pbHjaelp = nullptr;
    QMenu *pmGrid = nullptr;
    QAction *mniFangCtrlEnter = nullptr;
    TKOVObjectController *pocAfstemningsLinie = nullptr;
    TKOVEditSession *esMain = nullptr;
    // The cash-book screen's error panel.
    TfmErrorPanel *EjerPanel = nullptr;

private:
    void FormCreate();
    void OpretKolonner();
    void HentForslag();
    void IndlaesLinier(TfmErrorPanel *Panel);
    void Afstem();
    bool ErGrundlagAendret();
    void LukHvisAfsluttet();
    void TjekStatus();
    void TomGrid();
    // The period typed; false with the error shown when a date is no date or the period is invalid.
    bool Periode(TKOVDate &Fra, TKOVDate &Til);
    // The account card of the current line's account.
    void VisKontokort();
    TAfstemningsLinieStateCO *AktuelLinie() const;

    std::unique_ptr<TAfstemController> FKontroller;
    std::unique_ptr<TFindFejlRamteController> FFindKontroller;
    TEjetObjektListe FLinier;
    bool FTilDatoAendret = false;
    bool FFoersteAendring = true;
    bool FAnnulleret = false;
    bool FAfstemt = false;
    bool FFindFejlramteValgt = false;
    bool FLukket = false;
    int FTilDatoVedIndgang = 0;
};
