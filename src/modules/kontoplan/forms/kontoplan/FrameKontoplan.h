#pragma once

// Declares TFmKontoplan, the one view of a chart of accounts: the heading tree on the left and the
// accounts with their supplementary text lines on the right, at national ('L'), district ('K') or
// property ('E') level, read a page of 40 accounts at a time by the frame's loader thread. The chart-
// of-accounts window and the account picker embed it.

#include <functional>
#include <memory>

#include <QChar>
#include <QPointer>
#include <QString>

#include "controls/Q27Frame.h"

class QAbstractButton;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTreeWidgetItem;
class TDriftsgrenStateCO;
class TKOVEditSession;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TKOVObjectList;
class TKontoListThread;
class TKontoOverskriftTreeViewController;
class TKontoStateCO;
class TOverskriftsRetter;
class TPeriodeStateCO;
class TQ27Grid;
class TQ27KontoNrEdit;
class TQ27Label;
class TQ27Panel;
class TQ27RadioButton;
class TQ27SpeedButton;
class TQ27TreeView;
class TQ27VisOvenliggendeNiveau;
class TfmErrorPanel;

class TFmKontoplan : public TframeQ27
{
    Q_OBJECT

public:
    // Accounts per page, and the whole chart of the control view in one page.
    static constexpr int SideStoerrelse = 40;
    static constexpr int ControlAntal = 120000;
    // The design index of the column "Tekst": the account's text, or the text row's line.
    static constexpr int TekstKolonne = 2;
    // Server error texts shown in the panel.
    static constexpr int ErrPlanIkkeFundet = 1100060;
    static constexpr int ErrForkertPrefix = 1100043;
    static constexpr int ErrIngenKontoMedTekst = 1100083;

    explicit TFmKontoplan(QWidget *Parent = nullptr);
    // Stops the loader thread first: a page still being read never reaches a frame that is gone.
    ~TFmKontoplan() override;

    // After the owner set the picker and standard-property fields: level, plan list, loader thread and
    // the first page.
    void Initialiser();
    // Reloads from the current account (0 without one) with the column set of the level.
    void Genindlaes();
    // A load whose first page begins at Nummer (0 while the text search is active).
    void IndlaesFra(int Nummer);
    void SaetFindTekst(const QString &Tekst);
    void OpdaterKontroller();

    // Handlers of the frame's and the owners' menu items and buttons.
    void FindKontoMedTekst();
    void OphaevFind();
    void AabenLukNavnekonto();
    // Enter in "G&å til konto": loads from the number and selects that account.
    void GaaTilKonto(int Nummer);

    // The heading tree's selection: whether it may change (the grid's row is stored first), and the
    // heading chosen, by its first account number.
    bool MaaSkifteOverskrift();
    void OverskriftValgt(int FraKontoNummer);

    // The current row's account (a text row stands for its account); null without one.
    TKontoStateCO *AktuelKonto() const;
    QChar niveau() const { return FNiveau; }
    int kontoplanNummer() const { return FKontoplanNummer; }
    int kredsNummer() const { return FKredsNummer; }
    int systemNummer() const { return FSystemNummer; }
    int startNummer() const { return FStartNummer; }
    int foersteKonto() const { return FFoersteKonto; }
    int sidsteKonto() const { return FSidsteKonto; }
    bool henter() const { return FHenter; }
    bool indlaest() const { return FIndlaest; }
    bool faerdig() const { return FFaerdig; }
    bool startNaaet() const { return FStartNaaet; }
    bool slutNaaet() const { return FSlutNaaet; }
    bool findAktiv() const { return FFindAktiv; }
    TKontoListThread *loader() const { return FLoader.get(); }
    // The update right for the shown level and district.
    bool HarOpdateringsret() const;

    // Account editing. A field other than the used mark changed since the account was last saved.
    bool aendret() const { return FAendret; }
    // May the cell of the property be edited on the row's object.
    bool MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const;
    // Saves the account at the level of the frame's keys, asking the server's warnings first; false
    // when the user declined them (the row's edits are undone) or the server refused (EKOVSaveException
    // passes on). The changed mark is cleared only when the save went through or the edits were undone.
    bool GemKonto(TKontoStateCO *Konto);
    void FortrydRettelser();
    // "&Ny konto": a new account after the current account and its text rows, once the load is over.
    void NyKonto();
    // "&Slet konto": deletes the current account at the shown level; with "Vis alle" the overlying
    // account takes its place.
    void SletKonto();
    // "&Kontotekst...": the current account's supplementary texts in their dialog, shown anew as rows.
    void RedigerKontotekst();
    // "Markér anvendte konti...": the dialog of the property's used marks; reloads on OK.
    void MarkerAnvendteKonti();
    // "Vis kontokort...": the account card of the current account for the period of the task choice.
    void VisKontokort();
    // "Kontokoblinger...": the overview of the shown level's account links for that period.
    void VisKontokoblinger();

    // Set by the owner before Initialiser. In the picker: the start number made from the typed prefix
    // and the prefix's length (0: none). In standard-property mode (on when driftsgren is set): the
    // standard property, its used accounts (TDriftsgrenAnvendtKontoStateCO, not owned) and the chart.
    int prefixStart = 0;
    int prefixLaengde = 0;
    // An account number to select after the next load, or -1.
    int gaaTilKonto = -1;
    TDriftsgrenStateCO *driftsgren = nullptr;
    TKOVObjectList *anvendteKonti = nullptr;
    int driftsgrenKontoplan = 0;

    TQ27Panel *panTop = nullptr;
    TQ27Panel *panLeft = nullptr;
    TQ27Panel *panRight = nullptr;
    TQ27RadioButton *rbLand = nullptr;
    TQ27RadioButton *rbKreds = nullptr;
    TQ27RadioButton *rbEjendom = nullptr;
    TQ27RadioButton *rbVisAlle = nullptr;
    TQ27RadioButton *rbVisRettede = nullptr;
    TQ27RadioButton *rbVisAnvendte = nullptr;
    TQ27RadioButton *rbVisControl = nullptr;
    QComboBox *cmbKontoplan = nullptr;
    TQ27KontoNrEdit *edGaaTilKonto = nullptr;
    QLineEdit *edFindTekst = nullptr;
    TQ27SpeedButton *sbOphaevFind = nullptr;
    TQ27SpeedButton *sbAabenLuk = nullptr;
    TQ27Label *laAabenLuk = nullptr;
    TQ27SpeedButton *sbNy = nullptr;
    TQ27SpeedButton *sbSletKonto = nullptr;
    TQ27SpeedButton *sbKontoTekst = nullptr;
    TQ27SpeedButton *sbOverskrift = nullptr;
    TQ27SpeedButton *sbSteder = nullptr;
    TQ27SpeedButton *sbProdgren = nullptr;
    TQ27SpeedButton *sbKontokoblinger = nullptr;
    TQ27TreeView *tvOverskrifter = nullptr;
    TQ27Grid *grKonti = nullptr;
    TfmErrorPanel *errPanel = nullptr;
    TKOVObjectController *pocGrid = nullptr;
    TKOVEditSession *esMain = nullptr;
    TQ27VisOvenliggendeNiveau *ovenliggende = nullptr;

    QMenu *pmGrid = nullptr;
    QAction *mniNyKonto = nullptr;
    QAction *mniSletKonto = nullptr;
    QAction *mniKontotekst = nullptr;
    QAction *mniVisOvenliggende = nullptr;
    QAction *mniMarkerAnvendte = nullptr;
    QAction *mniFortryd = nullptr;
    QMenu *pmTreeView = nullptr;
    QAction *mniOverskrift = nullptr;
    QAction *mniRetTekst = nullptr;
    QAction *mniUdfold = nullptr;
    QAction *mniUdfoldAlle = nullptr;
    QAction *mniSammenfold = nullptr;
    QAction *mniSammenfoldAlle = nullptr;
    QMenu *pmEkstraFunktioner = nullptr;
    QAction *mniMoms = nullptr;
    QAction *mniBetalingsarter = nullptr;
    QAction *mniVisKontokort = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QAction *mniFindKontoMedTekst = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    using THandler = void (TFmKontoplan::*)(TKontoListThread *Thread);

    void OpretMenuer();
    void OpretKolonner();
    void ForbindKontroller();
    void VaelgVisningFraOpsaetning();
    // Fills the plan list (the entry chosen before stays when it is still there) and chooses the shown
    // chart; error 1100060 when the list lacks it.
    void FyldPlanListe(const QList<int> &Numre);
    void HentPlanListe();
    void AnvendKolonnesaet();
    void NiveauValgt(QAbstractButton *Knap, QChar Niveau);
    void VisningValgt(QAbstractButton *Knap);

    void Bestil(int FraKonto, int Antal, bool Fremad, THandler Handler);
    void FoersteSide(TKontoListThread *Thread);
    void NaesteSide(TKontoListThread *Thread);
    void ForrigeSide(TKontoListThread *Thread);
    void Bladring();
    void PrefixTjek(const QString &KontonummerTekst);
    void Termineret();
    // Reads the heading tree of the shown chart again; its selection changes made meanwhile are the
    // frame's own.
    void IndlaesTrae();
    void RedigerKontooverskrifter();
    // The level's index: 0 national, 1 district, 2 property.
    int NiveauIndeks() const;
    // "Ret tekst": the selected heading's text edited in place, then saved as the shown level's own.
    void RetTekst();
    void OverskriftRettet(QTreeWidgetItem *Node, const QString &Tekst);

    // The account of a row object (a text row's account); null for none.
    static TKontoStateCO *KontoAf(TKOVForretningsKlasse *Obj);
    static int Nummer(const TKontoStateCO *Konto);
    // The index of the last row of the account's text rows (the account's own index when it has none).
    int SidsteTekstRaekke(int Index) const;
    int IndexAfKonto(int Nummer) const;
    void VaelgRaekke(int Index);
    void OpsaetRedigering();
    // The level the frame's keys save at: 'E' with a system number, else 'K' with a district, else 'L'.
    QChar GemmeNiveau() const;
    void StemplNoegler(TKontoStateCO *Konto) const;
    void EfterCommit();
    // Standard-property mode: links or unlinks the account and keeps the used-accounts list in step.
    void GemAnvendtMarkering(TKontoStateCO *Konto);
    // The period of the account card and the links: the task choice's for a selected property, else the
    // task selection's dates; null, with error 1110021 shown, when those are not set.
    TPeriodeStateCO *HentPeriode();
    // A saved new account to its place by number: loads around its basic account outside the loaded range.
    void FlytNyKonto(TKontoStateCO *Konto);

    // The code pickers and the overlying level.
    void ForbindVaelgere();
    void OpdaterVaelgere();
    // The current account, its row made current when a text row of it was.
    TKontoStateCO *TilKontoRaekke();
    // May a picker hand its choice over into the account's property.
    bool MaaOverfoere(TKontoStateCO *Konto, const QString &Egenskab) const;
    // Sets a value taken from a picker within the edit session; the row is to be saved when left.
    void SaetValgtKode(TKontoStateCO *Konto, const QString &Egenskab, const std::function<void()> &Saet);
    void GenindlaesEfterVaelger();
    void VaelgProduktionsgren();
    void VaelgMomssats();
    void VaelgSted();
    void VisBetalingsarter();
    // The current account at the level above, with one reference; null when there is none.
    TKontoStateCO *HentOvenliggendeKonto();

    QChar FNiveau = QLatin1Char('E');
    int FKontoplanNummer = 0;
    int FKredsNummer = -1;
    int FSystemNummer = -1;
    int FStartNummer = 0;
    int FFoersteKonto = 0;
    int FSidsteKonto = 0;
    bool FHenter = false;
    bool FStartNaaet = false;
    bool FSlutNaaet = false;
    bool FIndlaest = false;
    bool FFaerdig = false;
    bool FFindAktiv = false;
    bool FIngenKonti = false;
    bool FFokusEfterLaes = false;
    bool FInitialiserer = false;
    bool FFlytterGrid = false;
    bool FStandardEjendom = false;
    bool FAendret = false;
    // The current account's number when "&Ny konto" was chosen.
    int FNummerFoerNy = 0;
    // The account of the commit running.
    TKontoStateCO *FGemmesKonto = nullptr;
    bool FGemmesNy = false;
    QPointer<QAbstractButton> FFokusKnap;
    std::unique_ptr<TKontoListThread> FLoader;
    std::unique_ptr<TKontoOverskriftTreeViewController> FTrae;
    bool FTraeIndlaeses = false;
    // The in-place rename of the tree's headings; the tree owns it.
    TOverskriftsRetter *FRetter = nullptr;
    // The supplementary texts of the name accounts' members the frame opened.
    std::unique_ptr<TKOVObjectList> FNavnekontoTekster;
};
