#pragma once

// The rule screen "Leverandør - Mellemregning": the suppliers the automatic posting knows (by CVR number or
// by reference number, with the two machine-learning limits), and for the supplier under the cursor its
// clearing account and account of e-settlement at one level (national, district or property), one account
// per level. A row is saved when it is left; who may change a supplier or an account of a level follows
// the user's type.

#include "modules/dataoverforsel/forms/regler/FSuperAK.h"

class QAction;
class QGroupBox;
class QLineEdit;
class QLabel;
class QMenu;
class QRadioButton;
class QShowEvent;
class QSplitter;
class TKOVEditSession;
class TKOVObjectController;
class TKOVObjectList;
class TLeverandoerStateCO;
class TMellemregningKontoStateCO;
class TQ27Grid;
class TQ27NumEdit;
class TQ27Panel;

class TfrmLeverandoerMellemregningAK : public TfrmSuperAK
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51163100;
    // Another supplier has the CVR or reference number.
    static constexpr int FejlDublet = 1520003;

    Q_INVOKABLE explicit TfrmLeverandoerMellemregningAK(QWidget *Owner = nullptr);
    ~TfrmLeverandoerMellemregningAK() override;

    // Shows the screen modally for Owner; the three options are kept and not used.
    static void Vis(QWidget *Owner, bool Valg1, bool Valg2, bool Valg3);

    TLeverandoerStateCO *AktuelLeverandoer() const;
    TMellemregningKontoStateCO *AktuelKonto() const;
    // LANDSNIVEAU, KREDSNIVEAU or EJENDOMSNIVEAU by the level buttons.
    int ValgtNiveau() const;

    bool LeverandoerMaaRettes() const;
    bool KontoMaaRettes(int Niveau) const;

    bool GemObjekt(TKOVForretningsKlasse *Obj) override;
    void mniFortrydClick() override;
    void mniSoegClick();
    void mniIndsaetlinieClick();
    void mniSletClick();
    void mniKontoplanClick();

    QAction *mniIndsaetlinie = nullptr;
    QAction *mniSlet = nullptr;
    QAction *mniSoeg = nullptr;
    QAction *mniKontoplan = nullptr;
    QMenu *pmMaster = nullptr;
    QAction *pmiIndsaetlinie = nullptr;
    QAction *pmiSletLinieMaster = nullptr;
    QAction *pmiFortrydMaster = nullptr;
    QMenu *pmDetail = nullptr;
    QAction *pmiSletLinieDetail = nullptr;
    QAction *pmiFortrydDetail = nullptr;

    QLabel *lbFiltrer = nullptr;
    QLineEdit *eLevNavn = nullptr;
    TQ27NumEdit *eCvrNr = nullptr;
    TQ27NumEdit *eBilagsNr = nullptr;
    QPushButton *btnSoeg = nullptr;
    QSplitter *splMain = nullptr;
    TQ27Panel *panMaster = nullptr;
    TQ27Grid *grMaster = nullptr;
    TQ27Panel *panDetail = nullptr;
    QGroupBox *gbNiveau = nullptr;
    QRadioButton *rbLand = nullptr;
    QRadioButton *rbKreds = nullptr;
    QRadioButton *rbEjendom = nullptr;
    TQ27Grid *grDetail = nullptr;

    TKOVObjectController *pocMaster = nullptr;
    TKOVEditSession *esMaster = nullptr;
    TKOVObjectController *pocDetail = nullptr;
    TKOVEditSession *esDetail = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void OpretMenuer();
    void OpretKolonner();
    void SaetNiveauKnapper();
    void LaesLeverandoerer();
    void LaesKonti();
    void VisNiveau();
    bool MasterFeltMaaRettes(const TKOVForretningsKlasse *Obj, const QString &Egenskab) const;
    void esMasterKOVValidateSession(TKOVForretningsKlasse *&ObjectInError, TKOVError *&Error);
    void SessionFejl(TQ27Grid *Grid, TKOVForretningsKlasse *Obj, TKOVError *Error);
    void SletLeverandoer(TLeverandoerStateCO *Leverandoer);
    void SletKonto(TMellemregningKontoStateCO *Konto);
    void FortrydMaster();
    void FortrydDetail();
    int SystemNummer() const;

    // The current supplier's clearing accounts of every level; owned.
    TKOVObjectList *FKonti = nullptr;
    // The supplier FKonti was read for, and its id then (a new supplier's changes when it is saved).
    const TLeverandoerStateCO *FKontiFor = nullptr;
    QString FKontiForId;
    bool FValg[3] = {true, true, true};
    bool FLaest = false;
};
