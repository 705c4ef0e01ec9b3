#pragma once

// The module window "Datatilknytning": a statement picture chosen at the top and, below it, the ten frames
// that tie that picture to account intervals, supplementary-information numbers, control numbers and
// collection numbers. User type 10 only looks.

#include <QList>
#include <QString>

#include "controls/Q27Form.h"
#include "controls/Q27Frame.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QScrollBar;
class TKOVForretningsKlasse;
class TKOVObjectList;
class TQ27ControlBar;
class TQ27Panel;
class TfmDatatilknytning;
class TfmErrorPanel;
class TfmInterval;
class TfmBetingelser;
class TfmKontrolBetingelser;
class TfmOpsamlingsnummerBetingelser;
class TfrmDatatilknytning;

// What the chooser and the frames share: the form, the frame whose row is committed before another is
// entered, the chosen picture's id (the key of every list) and the row copied with "Kopier" (a reference
// into the list of UdklipRamme, forgotten when that list is read again or the row deleted).
class TDatatilknytningController
{
public:
    explicit TDatatilknytningController(TfrmDatatilknytning *Form)
        : Form(Form)
    { }

    TfrmDatatilknytning *Form;
    TfmDatatilknytning *AktivRamme = nullptr;
    QString BilledId;
    TKOVForretningsKlasse *Udklip = nullptr;
    TfmDatatilknytning *UdklipRamme = nullptr;

    void GlemUdklip()
    {
        Udklip = nullptr;
        UdklipRamme = nullptr;
    }
};

// The ten frames, top to bottom.
class TfmCenter : public TframeQ27
{
    Q_OBJECT

public:
    explicit TfmCenter(QWidget *Parent = nullptr);

    // Some row of some frame carries an error.
    bool HarFejl() const;
    const QList<TfmDatatilknytning *> &Rammer() const { return FRammer; }

    TQ27Panel *panCenter = nullptr;
    TfmInterval *fmPrimaerKonti = nullptr;
    TfmBetingelser *fmPrimaerSuppOpl = nullptr;
    TfmInterval *fmSekundaereKonti = nullptr;
    TfmBetingelser *fmSekundaereSuppOpl = nullptr;
    TfmInterval *fmNotater = nullptr;
    TfmKontrolBetingelser *fmKontroller = nullptr;
    TfmOpsamlingsnummerBetingelser *fmOpsalingsnummer = nullptr;
    TfmInterval *fmBeroertKonti = nullptr;
    TfmBetingelser *fmBeroertSuppOpl = nullptr;
    TfmInterval *fmBeroertNotater = nullptr;

private:
    QList<TfmDatatilknytning *> FRammer;
};

// The picture chooser: each picture as its code, six blanks and its name.
class TfmBilledValg : public TframeQ27
{
    Q_OBJECT

public:
    explicit TfmBilledValg(QWidget *Parent = nullptr);
    ~TfmBilledValg() override;

    void SetController(TDatatilknytningController *Controller) { FController = Controller; }
    // Reads the pictures and makes the first one current.
    void LaesBilleder();
    // The object id of the current picture; empty when there is none.
    QString ValgtBilledId() const;

    TQ27Panel *panBilledValg = nullptr;
    QLabel *lbBilledValg = nullptr;
    QComboBox *olcUndertype = nullptr;

signals:
    void BilledeValgt();

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    TDatatilknytningController *FController = nullptr;
    TKOVObjectList *FBilleder = nullptr;
};

class TfrmDatatilknytning : public TfrmQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51100000;

    Q_INVOKABLE explicit TfrmDatatilknytning(QWidget *Owner = nullptr);
    ~TfrmDatatilknytning() override;

    TDatatilknytningController *Controller() const { return FController; }
    // Reads every frame's list for the chosen picture, in the reading order of the frames.
    void BilledeValgt();
    // The frame that owns the form's current panel; null when none does.
    TfmDatatilknytning *AktuelRamme();
    // Scrolls the frames so that the current panel is in view.
    void VisAktueltPanel();
    // The form closes only when the active frame's row can be committed.
    bool FormCloseQuery();

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QMenuBar *mmMain = nullptr;
    QAction *mniNy = nullptr;
    QAction *mniSlet = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QAction *mniBilledraekkefoelge = nullptr;
    TQ27ControlBar *cbarMain = nullptr;
    TfmBilledValg *fmBilledValg = nullptr;
    QWidget *panVisning = nullptr;
    TfmCenter *fmCenter = nullptr;
    QScrollBar *sbCenter = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

protected:
    void SetFocusedControl(QWidget *Control) override;
    void closeEvent(QCloseEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void OpretMenuer();
    void TilpasRulning();
    // Where the focus settled: entering another frame or the chooser commits the active frame's row.
    void FokusFlyttet();

    TDatatilknytningController *FController = nullptr;
    bool FFokusPlanlagt = false;
};
