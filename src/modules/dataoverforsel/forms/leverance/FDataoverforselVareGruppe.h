#pragma once

// "Dataoverførsel vare gruppe": the goods-to-group rules of the first-generation data transfer, which place a
// goods text (of one company or of every company) in a goods group or under a supplier's CVR number. The
// rules are national: only the national administrators (user type 12) change them. Opened from a delivery,
// the screen also lists the missing goods texts, those of received invoices that no rule places, which the
// user copies into new rules, one or several at a time, and whose invoice and XML it shows. A national
// administrator steps through the found rules in a second window of the same screen.

#include <QList>
#include <QString>

#include "controls/Q27Dialog.h"

class QAction;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class TKOVEditSession;
class TKOVObjectController;
class TKOVObjectList;
class TKOVRequestHandler;
class TMangledeVaretekstStateCO;
class TQ27Grid;
class TQ27NumEdit;
class TVareTilGruppeStateCO;
class TfmErrorPanel;

class TfrmDataoverforselVareGruppe : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 106000;
    static constexpr int FejlHelpContext = 106100;
    static constexpr int SoegHelpContext = 106200;
    static constexpr int VarerHelpContext = 106300;
    static constexpr int NationalBrugertype = 12;
    // The chosen group's numbers name no group.
    static constexpr int FejlGruppeFindesIkke = 1512138;

    Q_INVOKABLE explicit TfrmDataoverforselVareGruppe(QWidget *Owner = nullptr);
    ~TfrmDataoverforselVareGruppe() override;

    // Created with Owner (the nested stepping window when Owner is this screen too), the missing goods texts
    // read when asked; the caller frees it.
    static TfrmDataoverforselVareGruppe *Opret(QWidget *Owner, bool MangledeVaretekster);
    // Opret, shown modally, freed. The delivery screen asks for the missing goods texts; the main menu not.
    static void Vis(QWidget *Owner, bool MangledeVaretekster);
    // The stepping window over Owner's found rules, starting at the rule of Indeks (-1: none).
    static void VisSoegKontering(TfrmDataoverforselVareGruppe *Owner, bool MangledeVaretekster, int Indeks);

    void OpsaetMode();
    void Soeg();
    void Opfrisk();
    void Fortryd();
    void Slet();
    void KopierSammeVaretekst();
    void KopierNyVaretekst();
    void KopierValgtGruppe();
    // The choose-group box's numbers checked against the groups: its text filled, or 1512138 shown; true
    // when the group exists or the numbers are not both given.
    bool KontrollerValgtGruppe();
    void Grupper();
    void VisGruppeTilKonto();
    void VisVaredeltekster();
    void SoegKontering();
    void OverfoerKontering();
    void VisFaktura();
    void VisXML();
    void LaesMangledeVaretekster();
    void Ok();

    TVareTilGruppeStateCO *AktuelRegel() const;
    TMangledeVaretekstStateCO *AktuelMangler() const;
    bool ErValgt(const TMangledeVaretekstStateCO *Mangler) const { return FValgte.contains(Mangler); }
    bool ErIndlejret() const { return FIndlejret; }
    int Indeks() const { return FIndeks; }
    // All goods groups, read on first need and kept.
    const TKOVObjectList *AlleGrupper();
    void UpdateControlStates() override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;
    void reject() override;

    QMenuBar *mmMenu = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniSletVareGruppe = nullptr;
    QAction *mniVisFaktura = nullptr;
    QAction *mniVisXML = nullptr;
    QAction *mniSoeg = nullptr;
    QAction *mniOpfrisk = nullptr;
    QAction *mniKopierNyVaretekst = nullptr;
    QAction *mniKopierSammeVaretekst = nullptr;
    QAction *mniKopierValgtGruppe = nullptr;
    QAction *mniGrupper = nullptr;
    QAction *mniGruppeTilKonto = nullptr;
    QAction *mniVaredeltekster = nullptr;
    QAction *mniSoegKontering = nullptr;
    QAction *mniOverfoerKontering = nullptr;
    QMenu *mniRediger = nullptr;
    QMenu *mniOpsaetning = nullptr;
    QMenu *pmFelter = nullptr;
    QAction *pmiGrupper = nullptr;
    QAction *pmiVaredeltekst = nullptr;

    QLabel *lbTitel = nullptr;
    QPushButton *btnSoegVare = nullptr;
    QPushButton *btnOpfrisk = nullptr;
    QPushButton *btnSoegKontering = nullptr;
    QPushButton *btnOverfoerKontering = nullptr;
    QGroupBox *gbFejl = nullptr;
    TQ27Grid *gFejlVarer = nullptr;
    QGroupBox *gbSoegning = nullptr;
    QLineEdit *eVaretekst = nullptr;
    QLabel *lbHoved = nullptr;
    TQ27NumEdit *neHoved = nullptr;
    QLabel *lbUnder = nullptr;
    TQ27NumEdit *neUnder = nullptr;
    QLabel *lbTekst = nullptr;
    QLineEdit *eTekst = nullptr;
    QLabel *lbCVR = nullptr;
    QLineEdit *eCVR = nullptr;
    QRadioButton *rbGruppe = nullptr;
    QRadioButton *rbCVR = nullptr;
    QGroupBox *gbVaelgGruppe = nullptr;
    TQ27NumEdit *neVaelgHoved = nullptr;
    TQ27NumEdit *neVaelgUnder = nullptr;
    QLineEdit *eVaelgTekst = nullptr;
    QGroupBox *gbVarer = nullptr;
    TQ27Grid *gVarer = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnOk = nullptr;

    TKOVObjectController *pocFejl = nullptr;
    TKOVObjectController *pocVarer = nullptr;
    TKOVEditSession *esVarer = nullptr;
    TKOVRequestHandler *reqSoeg = nullptr;

private:
    void OpretMenu();
    void OpretFejlGrid();
    void OpretVarerGrid();
    void MangelSkiftet();
    void SoegGruppeTekst();
    void Gem();
    // Saves Regel as leaving its row does; false, with the refusal shown, when the server refused it.
    bool GemRegel(TVareTilGruppeStateCO *Regel);
    void TrinOpsaet();
    bool Nationalt() const;
    bool MaaRedigereFelt(const TVareTilGruppeStateCO *Regel, const QString &Egenskab) const;
    void RydVirksomheder();
    // The copy Ny, made in the session, becomes the current, modified row at Indeks; its reference goes.
    void IndsaetKopi(TVareTilGruppeStateCO *Ny, int Indeks);
    // The row below the current rule, 0 in an empty grid.
    int KopiIndeks() const;
    bool ErVaelgFelt(const QWidget *W) const;
    bool ErSoegeFelt(const QWidget *W) const;

    // Whether the grid's first sort key was descending after the last sort, which a click on the goods text's
    // title turns.
    bool FFoersteNoegleFaldende = false;
    bool FIndlejret = false;
    bool FMedMangler = false;
    int FIndeks = -1;
    // The rule of the last "Kopier. Samme varetekst": its company may be chosen before it is saved.
    const TVareTilGruppeStateCO *FKopiMedVirksomhed = nullptr;
    // The ticked missing goods texts: shown by the upper grid, no reference of their own.
    QList<const TMangledeVaretekstStateCO *> FValgte;
    TKOVObjectList *FGrupper = nullptr;
    TKOVObjectList *FVirksomheder = nullptr;
    TKOVObjectList *FVirksomhederMedTekst = nullptr;
    // The focus widget when the last menu command began, for the commands that act where the user was.
    QWidget *FFokus = nullptr;
};
