#pragma once

// The module window "Indlæs kunder/varer": the invoicing customers or items of the chosen property read
// from a delimited text file through an import filter of the customer or item kind. The file is read and
// converted at once and shown line by line, faulty lines in red; "Start overførsel" sends the customers
// in one call and the items in batches of 100. The filter names the property uses are kept in its
// import set-up.

#include <memory>

#include <QChar>
#include <QList>
#include <QString>

#include "controls/Q27Form.h"

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class TBankdataController;
class TBankfilKonverteretVisning;
class TBankfilVisning;
class TImportFilterStateCO;
class TKOVEditSession;
class TKOVError;
class TKOVForretningsKlasse;
class TKOVObjectList;
class TKOVPersistentObjectController;
class TKOVRequestHandler;
class TOpsaetIndlaesDataStateCO;
class TQ27ControlBar;
class TQ27Edit;
class TQ27Grid;
class TQ27ObjectEdit;
class TQ27ProgressBar;
class TQ27SpeedButton;
class TfmErrorPanel;
class TfrmMainForm;

class TfrmIndlaesKundevare : public TfrmQ27
{
    Q_OBJECT

public:
    static constexpr int ArtVarer = 4;
    static constexpr int ArtKunder = 5;
    static constexpr int ArtIngen = 6;
    static constexpr int VareBatch = 100;
    // The named file does not exist.
    static constexpr int FejlFilFindesIkke = 1506015;
    static constexpr int SpoergOverfoer = 1613019;
    static constexpr int InfoStart = 1613020;
    static constexpr int InfoOverfoert = 1613021;
    // The set-up holds changes that are not saved.
    static constexpr int FejlIkkeGemt = 1505001;

    Q_INVOKABLE explicit TfrmIndlaesKundevare(QWidget *Owner = nullptr);
    ~TfrmIndlaesKundevare() override;

    // 4 while an item file is named, else 5 while a customer file is, else 6.
    int AktuelArt() const;
    // The file of the current kind: the item file when named, else the customer file.
    QString AktuelFil() const;
    TOpsaetIndlaesDataStateCO *Opsaetning() const;
    // The filter fetched at the last refresh; null when none.
    TImportFilterStateCO *AktueltFilter() const { return FFilter; }
    bool MarkoerFundet() const;

    void mniHentkundeFilClick();
    void mniHentVarerFilClick();
    void mniImportFilterKundeClick();
    void mniImportfilterVarerClick();
    void mniGemClick();
    void mniFortrydClick();
    void mniSletClick();
    void mniRetkildefilClick();
    void mniOverfoerNuClick();
    // Refuses, with 1505001 in the panel, while the set-up holds changes.
    bool FormCloseQuery();
    // Posts the refresh when the file or the filter name of the current kind changed since the last one.
    void BestilOpdatering();

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    QMenuBar *mainMenu = nullptr;
    QMenu *mniRediger = nullptr;
    QMenu *mniVis = nullptr;
    QMenu *mniFunktioner = nullptr;
    QAction *mniSlet = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniGem = nullptr;
    QAction *mniVisToolbar = nullptr;
    QAction *mniHentkundeFil = nullptr;
    QAction *mniHentVarerFil = nullptr;
    QAction *mniImportFilterKunde = nullptr;
    QAction *mniImportfilterVarer = nullptr;
    QAction *mniRetkildefil = nullptr;
    QAction *mniOverfoerNu = nullptr;

    TQ27ControlBar *cbarIndlaes = nullptr;
    TQ27SpeedButton *tbSlet = nullptr;
    TQ27SpeedButton *tbFortryd = nullptr;
    TQ27SpeedButton *tbGem = nullptr;
    TQ27SpeedButton *tbHentKundefil = nullptr;
    TQ27SpeedButton *tbHentVarefil = nullptr;
    TQ27SpeedButton *tbImportfilterKunde = nullptr;
    TQ27SpeedButton *tbImportfilterVare = nullptr;
    TQ27SpeedButton *tbRetKildefil = nullptr;

    QLabel *lblKundefil = nullptr;
    TQ27Edit *edKundefilTilOverfoersel = nullptr;
    QLabel *lblImportfilternavnKunde = nullptr;
    TQ27ObjectEdit *oedImportfilternavnKunde = nullptr;
    QLabel *lblKundeNiveau = nullptr;
    TQ27ObjectEdit *oedKundeNiveau = nullptr;
    QLabel *lblVarefil = nullptr;
    TQ27Edit *edVareFilTilOverfoersel = nullptr;
    QLabel *lblImportfilternavnVare = nullptr;
    TQ27ObjectEdit *oedImportfilternavnVare = nullptr;
    QLabel *lblVareNiveau = nullptr;
    TQ27ObjectEdit *oedVareNiveau = nullptr;
    QPushButton *btnOverfoerNu = nullptr;
    QLabel *lblResultat = nullptr;
    TQ27Grid *grKildefil = nullptr;
    TQ27Grid *grResultat = nullptr;
    TQ27ProgressBar *pbOverfoersel = nullptr;
    QLabel *lblAntal = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

    TKOVEditSession *esOpsaetning = nullptr;
    TKOVPersistentObjectController *pocOpsaetning = nullptr;
    TKOVRequestHandler *reqLaesOpsaetning = nullptr;
    TKOVRequestHandler *reqOpdaterGrids = nullptr;
    TKOVRequestHandler *reqOverfoerIndlaesData = nullptr;

protected:
    void closeEvent(QCloseEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void OpretMenu();
    // Copies the values of the bound edits into the set-up, as changes of its edit session.
    void KopierFelter();
    QWidget *OpretToolbar();
    void FormCreate();
    TfrmMainForm *Hovedvindue() const;
    // The two file edits and the two filter-name edits, which offer a look-up with F4.
    QList<QWidget *> OpslagsFelter() const;

    void reqLaesOpsaetningKOVExecute();
    void reqOpdaterGridsKOVExecute();
    void reqOverfoerIndlaesDataKOVExecute();
    void esOpsaetningKOVHandleError(TKOVForretningsKlasse *ObjectInError, TKOVError *Error, bool &Handled);

    // Leaving one of the four edits.
    void FilExit(TQ27Edit *Felt);
    void FilterNavnExit(int Art);
    // Looks the filter of the kind up by the name typed and puts its owner level into its "Niveau" edit.
    void HentFilterNiveau(int Art);
    // The level letter of the kind's "Niveau" edit, a blank when it is empty.
    QChar NiveauBogstav(int Art) const;
    void SaetNiveau(int Art, const QString &Niveau);
    void SaetFil(TQ27Edit *Valgt, const QString &Sti);
    void VaelgFilter(int Art);

    void OpdaterKildefil();
    void OpdaterResultat();
    // The filter of the named file's kind, saving changed set-up values first; null while an error shows.
    TImportFilterStateCO *HentFilter();
    TImportFilterStateCO *HentFilterPaaNavn(QChar Niveau, const QString &Navn, int Art);
    // The lines of the current file read with the filter (the OEM test on); null when there are none.
    TKOVObjectList *LaesFil(TImportFilterStateCO *Filter);
    void VisStartInformation();
    void SaetFilter(TImportFilterStateCO *Filter);

    // Copies the control values into the set-up and saves it when it holds changes; true while no
    // error shows.
    bool GemAendringer();
    // False after a failure, which shows in the panel.
    bool Overfoer();
    bool OverfoerVarer();
    bool OverfoerKunder();
    // Shows the first error of Objekter in the panel and makes its line current; false when there was one.
    bool VisFoersteFejl(TKOVObjectList *Objekter);
    // Fokus takes the focus once the event that is handled now is done.
    void FokuserSenere(QWidget *Fokus);
    // A refusal of the server, each of its errors shown as an error.
    void VisAfvisning(const TKOVError *Fejl);
    // Makes Opsaetning current and gives up the reference the caller handed over.
    void SaetOpsaetning(TOpsaetIndlaesDataStateCO *Opsaetning);

    std::unique_ptr<TBankfilVisning> FKildeVisning;
    std::unique_ptr<TBankfilKonverteretVisning> FResultatVisning;
    std::unique_ptr<TBankdataController> FLaeser;
    TImportFilterStateCO *FFilter = nullptr;
    // The file and filter name of each kind at the last refresh posted.
    QString FSidsteVarefil;
    QString FSidsteVarefilter;
    QString FSidsteKundefil;
    QString FSidsteKundefilter;
    bool FAdgang = false;
    bool FTastet = false;
    bool FStartInformationVist = false;
    bool FBekraeftet = false;
};
