#pragma once

// The task overview "Opgaveoversigt": the statement tasks of the current property with their states, and
// the server's commands on one task (switch to it, check and lock its statement and completion, finish
// and reopen them, its online code, delete it), its notes, VAT return and state overview.

#include <functional>

#include "controls/Q27Dialog.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class TKOVEditSession;
class TKOVObjectController;
class TKOVObjectList;
class TOpgoerelseFacadeCO;
class TOpgoerelsesopgaveStateCO;
class TQ27ControlBar;
class TQ27Grid;
class TQ27Panel;
class TQ27SpeedButton;
class TfmErrorPanel;

class TfrmOpgaveOversigt : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 80104000;
    static constexpr int HelpContextGrid = 80104100;
    static constexpr int LaeseAdgang = 90;
    static constexpr int SkriveAdgang = 90;
    // Delete questions of an open and of a checked statement, and the refusal of a locked one.
    static constexpr int SletSpoergsmaal = 1501100;
    static constexpr int SletTjekketSpoergsmaal = 1501101;
    static constexpr int SletLaast = 1501102;
    // The caller's error when another user changed the tasks while the overview was open.
    static constexpr int AendretAfAndre = 1610033;
    // "L&uk" while no task is in use.
    static constexpr int IngenOpgaveIBrug = 1704016;

    // The form loads its list when it is created.
    Q_INVOKABLE explicit TfrmOpgaveOversigt(QWidget *Owner = nullptr);
    ~TfrmOpgaveOversigt() override;

    // Shows the overview modally (left 0, width 1024, Top unless -1); true when any server command
    // succeeded. Closed because another user changed the tasks, it puts 1610033 into Fejlpanel (may be
    // null) as a kept error.
    static bool VisOpgaveOversigt(QWidget *Owner, int Top, TfmErrorPanel *Fejlpanel);

    void UpdateControlStates() override;
    // Escape is "L&uk", the cancel button.
    void reject() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    bool Udfoert() const { return FUdfoert; }
    bool AendretAfAndreBrugere() const { return FAendretAfAndre; }
    // The task of the grid's current row; null when none.
    TOpgoerelsesopgaveStateCO *AktuelOpgave() const;
    // The text of the update hint; empty while none is shown.
    QString AjourTekst() const;

    QMenuBar *mmMain = nullptr;
    QAction *mniMenu = nullptr;
    QAction *mniRediger = nullptr;
    QAction *mniSletOpgave = nullptr;
    QAction *mniVisInitDato = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QAction *mniFunktioner = nullptr;
    QAction *mniOverfoerOpgave = nullptr;
    QAction *mniRetOnlinekode = nullptr;
    QAction *mniTjekOpgoerelse = nullptr;
    QAction *mniLaasOpgoerelse = nullptr;
    QAction *mniMomsopgrelse = nullptr;
    QAction *mniTjekFaerdiggoerelse = nullptr;
    QAction *mniLaasFaerdiggoerelse = nullptr;
    QAction *mniTilstandeOversigt = nullptr;
    QAction *mniAfslutOpgoerelse = nullptr;
    QAction *mniAfslutFaerdiggoerelse = nullptr;
    QAction *mniOphaevAfslut = nullptr;
    QAction *mniNotater = nullptr;
    QMenu *pmGrid = nullptr;
    QAction *pmiVisAjourfoering = nullptr;

    TQ27ControlBar *cbarMain = nullptr;
    TQ27SpeedButton *sbTjekOpgoerelse = nullptr;
    TQ27SpeedButton *sbLaasOpgoerelse = nullptr;
    TQ27SpeedButton *sbTjekFaerdiggoerelse = nullptr;
    TQ27SpeedButton *sbLaasFaerdiggoerelse = nullptr;
    TQ27SpeedButton *sbAfslutOpgoerelse = nullptr;
    TQ27SpeedButton *sbAfslutFaerdiggoerelse = nullptr;
    TQ27SpeedButton *sbOphaevAfslut = nullptr;
    TQ27Panel *panNotater = nullptr;
    TQ27SpeedButton *sbNotater = nullptr;
    QLabel *lbTjekOpgoerelse = nullptr;
    QLabel *lbLaasOpgoerelse = nullptr;
    QLabel *lbTjekFaerdiggoerelse = nullptr;
    QLabel *lbLaasFaerdiggoerelse = nullptr;
    QLabel *lbAfslutOpgoerelse = nullptr;
    QLabel *lbAfslutFaerdiggoerelse = nullptr;
    QLabel *lbOphaevAfslut = nullptr;
    QLabel *lbNotater = nullptr;
    TQ27Panel *panGrid = nullptr;
    TQ27Grid *grid = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TQ27Panel *panBund = nullptr;
    QPushButton *pbOverfoerOpgave = nullptr;
    QPushButton *pbLuk = nullptr;

    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

private:
    using TKommando = std::function<void(TOpgoerelseFacadeCO &Facade, TOpgoerelsesopgaveStateCO *Opgave)>;

    void OpretMenu();
    void OpretGrid();
    void Indlaes();
    void FrigivLister();
    // True (the form closing with OK) when the server's task list differs from the snapshot.
    bool TjekAendretAfAndre();
    // False when the command is not to run: the tasks were changed by others (the form closes) or the
    // check failed (its failure shown).
    bool SnapshotUaendret(TOpgoerelsesopgaveStateCO *Opgave);
    void KoerKommando(const TKommando &Kommando, bool TjekFoerst, bool Genindlaes);
    // A failed command: the task's error, else the failure's own; with a beep and the row redrawn.
    void VisKommandoFejl(TOpgoerelsesopgaveStateCO *Opgave, const std::exception &E);
    void GenindlaesPaaSammeCelle();
    void OverfoerOpgave();
    void LaasFaerdiggoerelse();
    void SletOpgave();
    void VisAjourfoering();
    void LukAjourfoering();
    void Luk();
    void VisTilstandeOversigt();
    void VisMomsopgoerelse();
    void VisNotater();
    bool MaaHandle() const;
    int SystemNummer() const;

    TKOVObjectList *FListe = nullptr;
    TKOVObjectList *FSnapshot = nullptr;
    bool FUdfoert = false;
    bool FAendretAfAndre = false;
    QLabel *FAjourHint = nullptr;
};
