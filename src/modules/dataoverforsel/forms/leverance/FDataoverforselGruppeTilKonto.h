#pragma once

// "Dataoverførsel gruppe til konto": the transfer plan of the first-generation data transfer. For each goods
// group that matches the search, its posting rules ("Overførselsplan": account, VAT, quantity and sum codes
// per plan) as seen from the chosen level, country, district or property. Each value of a rule carries the
// level it was set at; outside the country level a value set at the level shown is green. A rule is saved
// when its row is left; plans are added and deleted at country level by the national administrators only.

#include "controls/Q27Dialog.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_i.h"

class QAction;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class TGruppeStateCO;
class TKOVEditSession;
class TKOVObjectController;
class TKOVRequestHandler;
class TKonteringsreglStateCO;
class TQ27Grid;
class TQ27NumEdit;
class TfmErrorPanel;

class TfrmDataoverforselGruppeTilKonto : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 3120100;
    static constexpr int SoegHelpContext = 3120200;
    static constexpr int GrupperHelpContext = 3120300;
    static constexpr int ReglerHelpContext = 3120400;
    static constexpr int NationalBrugertype = 12;
    // The user type that never works at property level here.
    static constexpr int UdenEjendomBrugertype = 21;

    Q_INVOKABLE explicit TfrmDataoverforselGruppeTilKonto(QWidget *Owner = nullptr);
    ~TfrmDataoverforselGruppeTilKonto() override;

    // Created with Owner, shown modally, freed.
    static int Vis(QWidget *Owner);

    // The search's group numbers, as a caller that opens the screen on one group sets them.
    void SaetGruppe(int Hovedgruppe, int Undergruppe);
    // The account filter as the search sends it: basic account and sub-account, null where not given.
    static void KontoFilter(const QString &Tekst, int &KontoGrund, int &KontoSpec);
    void Soeg();
    void LaesRegler();
    void Fortryd();
    void VaelgGruppe();
    void VaelgKonto();
    void VisIndividuel();
    void Ok();

    dataoverforsel::NiveauKode Niveau() const;
    TGruppeStateCO *AktuelGruppe() const;
    TKonteringsreglStateCO *AktuelRegel() const;
    void UpdateControlStates() override;
    void reject() override;
    // F4 in the group fields opens the groups dialog, in the account field the chart of accounts; Esc, also in
    // a cell, closes the screen once its row is stored.
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    QMenuBar *mmMenu = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniSoeg = nullptr;
    QAction *mniIndividuel = nullptr;
    QAction *mniKontoplan = nullptr;
    QAction *mniGrupper = nullptr;

    QLabel *lbTitel = nullptr;
    QPushButton *btnSoeg = nullptr;
    QPushButton *btnIndividuel = nullptr;
    QPushButton *btnFortryd = nullptr;
    QGroupBox *gbSoeg = nullptr;
    QLabel *lbHovedGruppe = nullptr;
    TQ27NumEdit *neHovedGruppe = nullptr;
    QLabel *lbUnderGruppe = nullptr;
    TQ27NumEdit *neUnderGruppe = nullptr;
    QLineEdit *eGruppe = nullptr;
    QLabel *lbCVR = nullptr;
    QLineEdit *eCVR = nullptr;
    TQ27NumEdit *neKonto = nullptr;
    QRadioButton *rbGruppe = nullptr;
    QRadioButton *rbCVR = nullptr;
    QRadioButton *rbVisAlle = nullptr;
    QRadioButton *rbVisRettede = nullptr;
    QRadioButton *rbLand = nullptr;
    QRadioButton *rbKreds = nullptr;
    QRadioButton *rbEjendom = nullptr;
    TQ27Grid *gGruppe = nullptr;
    QGroupBox *gbRegler = nullptr;
    TQ27Grid *gRegler = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnOk = nullptr;

    TKOVObjectController *pocGruppe = nullptr;
    TKOVObjectController *pocRegler = nullptr;
    TKOVEditSession *esRegler = nullptr;
    TKOVRequestHandler *reqRegler = nullptr;

private:
    void OpretMenu();
    void OpretGrids();
    void RadioKlik();
    void SaetSoegefelter();
    void SaetNiveauKolonner();
    bool MaaRedigereFelt(const QString &Egenskab) const;
    bool MaaOpdatere() const;
    void NyVaerdi(TKonteringsreglStateCO *Regel, const QString &Egenskab);
    void Gem();
    bool KanForladeRegel();

    // Set from creation until the first search: the radio buttons do nothing meanwhile.
    bool FOpretter = true;
};
