#pragma once

// The module screen "Ophæv lås på ejendom": a district administrator types a property number and sees
// the locks that work on the property left behind, the check and lock marks of its reconciliation
// periods, the locks of its statement tasks and the states of its status slips, marks what to undo
// and sends it. While a property is shown the screen holds its lock, so that other users open it for
// reading only; the lock goes back when the screen moves on or closes. A property that is the
// session's current member is locked already, by the member: the screen neither takes that lock nor
// gives it back. The lock calls leave the system object's read access as the current member has it.

#include <exception>
#include <functional>

#include "controls/Q27Form.h"

class QAction;
class QKeyEvent;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;
class QResizeEvent;
class QShowEvent;
class QSplitter;
class QWidget;
class TKOVEditSession;
class TKOVError;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TPosteringError;
class TQ27Button;
class TQ27ControlBar;
class TQ27Grid;
class TQ27NumEdit;
class TQ27PageControl;
class TQ27SpeedButton;
class TfmErrorPanel;
class TfmTjekOgLaas;

class TfrmOphaevLaasPaaEjendom : public TfrmQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 23001000;
    static constexpr int FejlEjendomUkendt = 1201033;
    static constexpr int FejlAndenKreds = 1820086;
    static constexpr int FejlEjendomIBrug = 1202089;

    // Who asked for the property to be loaded.
    enum class TAnmoder { Ejendomsnummer, Fortryd, OphaevPerioder };

    Q_INVOKABLE explicit TfrmOphaevLaasPaaEjendom(QWidget *Owner = nullptr);
    ~TfrmOphaevLaasPaaEjendom() override;

    // Shows the property with that number and system number, read again as "&Fortryd" reads it: the
    // main window's way in with the current member.
    Q_INVOKABLE void VisEjendom(int EjendomsNummer, int SystemNummer);
    void GenindlaesEjendom();
    void IndlaesEjendom(TAnmoder Anmoder);

    void mniOphaevPerioderClick();
    void mniFortrydClick();
    void mniOphaevDetailClick();

    // The property shown and locked by the screen (-1 when none), and the number last loaded.
    int SystemNummer() const { return FSystemNummer; }
    int EjendomsNummer() const { return FEjendomsNummer; }

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    // The key handling of the base is off here: F6 is the screen's own, on the key's release.
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;
    void FormKeyUp(QWidget *Sender, QKeyEvent *Event) override;

    QMenuBar *mmMain = nullptr;
    QMenu *mniFunktioner = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniOphaevPerioder = nullptr;
    QAction *mniOphaevDetail = nullptr;

    TQ27ControlBar *cbarMain = nullptr;
    QLabel *lblTitel = nullptr;
    TQ27SpeedButton *sbFortryd = nullptr;
    TQ27Button *btnOphaevPerioder = nullptr;
    TQ27Button *btnOphaevDetail = nullptr;

    TQ27NumEdit *edEjendom = nullptr;
    QLabel *lblEjendomsNavn = nullptr;
    TQ27NumEdit *edSysNummer = nullptr;
    QLabel *lblDebugInfo = nullptr;

    TQ27PageControl *PageControl1 = nullptr;
    QWidget *tsPosteringer = nullptr;
    QWidget *tsOpgoerelse = nullptr;
    QWidget *tsStatusseddel = nullptr;
    TfmTjekOgLaas *fmTjekOgLaas = nullptr;
    TQ27Grid *grOpgoerelse = nullptr;
    TKOVObjectController *pocMainOpgoerelse = nullptr;
    TKOVEditSession *esMainOpgoerelse = nullptr;
    TQ27Grid *grStatusseddel = nullptr;
    TKOVObjectController *pocMainStatusseddel = nullptr;
    TKOVEditSession *esMainStatusseddel = nullptr;

    QFrame *pnlIndlaser = nullptr;
    QLabel *lblStatusPanel = nullptr;
    QProgressBar *pbIndlaser = nullptr;

    QSplitter *splFejlpanel = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    void OpretMenu();
    void OpretToolbar();
    void OpretSider();
    void OpretGrid(TQ27Grid *Grid, TKOVObjectController *Controller);
    void FormCreate();

    // Gives back the lock of the property shown, when the screen took it.
    void FrigivEjendom();
    // laasEjendom with the system object's read access kept as it was; the holder's name when refused.
    bool LaasEjendom(int Laas, int Frigiv, QString &Holder);
    void IndlaesPosteringer();
    void IndlaesOpgoerelser();
    void IndlaesStatussedler();
    // A release's call: it answers its errors and the server's note.
    using TOphaevKald = std::function<void(TPosteringError *&Fejl, TPosteringError *&Meddelelse)>;
    void Ophaev(const QString &Indlaeser, const char *Handling, const TOphaevKald &Kald);
    void OphaevPosteringer();
    void OphaevOpgoerelser();
    void OphaevStatussedler();
    void SaetIndlaeser(const QString &Tekst, int Procent);
    void SkjulIndlaeser();
    void SaetOphaevAktiv(bool Aktiv);
    void PageControl1Change();
    bool MaaRedigereLaasOp(const QString &Egenskab) const;
    void VisUkendtFejl(const char *Tekst, const std::exception &E);

    int FSystemNummer = -1;
    int FEjendomsNummer = -1;
    // The lock of FSystemNummer is the screen's own, not the current member's.
    bool FEgenLaas = false;
    bool FIndlaeser = false;
};
