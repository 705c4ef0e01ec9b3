#pragma once

// The module window "Indlæs fra postkasse": the table of district mailboxes from which the server imports
// data, one row per sending district and mailbox with the two switches that say whether cash-book
// registrations and adjusting and correction postings are imported. The screen imports nothing itself;
// a row left is created or saved at once, and "Slet linie" deletes the current row on the server. Only a
// user with the national update right may change anything.

#include "controls/Q27Form.h"

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QShowEvent;
class QSplitter;
class TKOVEditSession;
class TKOVError;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TKredsPostkasseStateCO;
class TQ27ControlBar;
class TQ27Grid;
class TQ27SpeedButton;
class TfmErrorPanel;

class TfrmIndlaesFraPostkasse : public TfrmQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 1900000;
    // An empty or unknown district number.
    static constexpr int FejlKreds = 1516001;

    Q_INVOKABLE explicit TfrmIndlaesFraPostkasse(QWidget *Owner = nullptr);
    ~TfrmIndlaesFraPostkasse() override;

    TKredsPostkasseStateCO *AktuelPostkasse() const;
    // The new row the server refused, kept for the focus to return to; null when none.
    TKredsPostkasseStateCO *FejletOprettelse() const { return FFejletOprettelse; }

    void mniOpretPostkasseClick();
    void mniSletLinieClick();
    void mniFortrydClick();
    void btnLukClick();

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    QMenuBar *mmIndlaesFraPostkasse = nullptr;
    QMenu *mniRediger = nullptr;
    QAction *mniOpretPostkasse = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniSletLinie = nullptr;
    QMenu *mniVis = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QMenu *pmIndlaesFraPostkasse = nullptr;
    QAction *pmOpretPostkasse = nullptr;
    QAction *pmFortryd = nullptr;
    QAction *pmSletLinie = nullptr;

    TQ27ControlBar *cbIndlaesFraPostkasse = nullptr;
    QLabel *lbTitel = nullptr;
    TQ27SpeedButton *tbOpret = nullptr;
    TQ27SpeedButton *tbFortryd = nullptr;
    TQ27SpeedButton *tbSlet = nullptr;
    TQ27Grid *grIndlaesFraPostkasse = nullptr;
    QPushButton *btnLuk = nullptr;
    QSplitter *splFejlpanel = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

    TKOVEditSession *esKredsPostkasse = nullptr;
    TKOVObjectController *pocKredsPostkasse = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;

private:
    void OpretMenu();
    void OpretToolbar();
    void OpretKolonner();
    void FormCreate();
    void LaesPostkasser();

    bool MaaRette() const;
    bool MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const;
    void grIndlaesFraPostkasseKOVNewValue(TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&Error);
    void esKredsPostkasseKOVPostCommit();
    void esKredsPostkasseKOVHandleError(TKOVForretningsKlasse *ObjectInError, TKOVError *Error, bool &Handled);
    // After an error: the panel's share of the splitter, and the focus in the grid.
    void OpdaterFejlpanelOgFokus();
    void SaetFejletOprettelse(TKredsPostkasseStateCO *Postkasse);
    void OpdaterFejlpanel();

    // No row has been inserted since the last load, save or undo.
    bool FRaekkerGemt = true;
    // Counted while kept.
    TKredsPostkasseStateCO *FFejletOprettelse = nullptr;
    bool FLaest = false;
};
