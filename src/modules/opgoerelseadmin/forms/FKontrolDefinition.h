#pragma once

// The module window "Kontroldefinition" / "Kontoopsamling": one control definition or general account
// collection at a time, its head (formula numbers, outcome steering) and its formula-member lines. Only
// the national administrators (user type 12) change anything; consultants (type 10) may run a test; the
// others only look. Nothing reaches the server before "Gem": the lines are kept on the client until then.

#include <QList>
#include <QString>

#include "controls/Q27Form.h"

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class TKOVEditSession;
class TKOVError;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TKOVObjectList;
class TKontrolDefinitionLinieStateCO;
class TKontrolDefinitionStateCO;
class TQ27ControlBar;
class TQ27Grid;
class TQ27NumEdit;
class TQ27ObjectCheckBox;
class TQ27ObjectDateEdit;
class TQ27ObjectEdit;
class TQ27ObjectNumEdit;
class TQ27Panel;
class TfmErrorPanel;

class TfrmKontrolDefinition : public TfrmQ27
{
    Q_OBJECT

public:
    // The fetch found another number than asked: above / below with direction 1 (errors), with
    // direction 0 (warnings), or any other with direction -1 (a warning).
    static constexpr int FundetHoejereFrem = 1203061;
    static constexpr int FundetLavereFrem = 1203062;
    static constexpr int FundetAndet = 1203063;
    static constexpr int FundetHoejereTilbage = 1203064;
    static constexpr int FundetLavereTilbage = 1203065;
    static constexpr int SaaFormelMangler = 1203026;
    static constexpr int KontoopsamlingGemt = 1203303;
    static constexpr int SpoergSlet = 1203072;
    static constexpr int SpoergGemAendringer = 1203073;
    // The grid cell that holds no whole number.
    static constexpr int FejlKonto = 1203021;
    static constexpr int FejlFraSpec = 1203023;
    static constexpr int FejlTilSpec = 1203022;
    static constexpr int FejlSted = 1203020;
    static constexpr int FejlProd = 1203019;
    static constexpr int FejlVKode = 1203011;
    static constexpr int FejlPKode = 1203012;

    Q_INVOKABLE explicit TfrmKontrolDefinition(QWidget *Owner = nullptr);
    ~TfrmKontrolDefinition() override;

    int TabelType() const { return FTabelType; }
    TKontrolDefinitionStateCO *AktuelDefinition() const;
    TKontrolDefinitionLinieStateCO *AktuelLinie() const;
    QList<TKontrolDefinitionLinieStateCO *> Linier() const;
    // Whether something of the current definition is not saved yet.
    bool HarUgemteAendringer();

    // Fetches and shows a definition: Retning 1 the number or the next, 0 the number or the one before,
    // -1 exactly the number; a number of 0 or empty is derived from the number field.
    void HentDefinition(int Nummer, int Retning);
    void Gem();
    void NyDefinition();
    void Fortryd();
    void SletDefinition();
    void SletLinie();
    bool KopierDefinition(int MaalTabelType);
    void KopierFormelled();
    void Test();
    void SkiftTabel();
    void VaelgDefinition();
    // The chart of accounts, the production branches and the places, to look in only.
    void VisKontoplan();
    void VisProduktionsgrene();
    void VisSteder();
    // A new line with every field of Linie but the update stamp.
    static TKontrolDefinitionLinieStateCO *KopierLinie(const TKontrolDefinitionLinieStateCO *Linie);

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    QMenuBar *mmMain = nullptr;
    QAction *mniNyLinie = nullptr;
    QAction *mniSletLinie = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniVisSummeringer = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QAction *mniSlet = nullptr;
    QAction *mniGem = nullptr;
    QAction *mniKopi = nullptr;
    QAction *mniKopiTil = nullptr;
    QAction *mniKopiformelled = nullptr;
    QAction *mniTest = nullptr;
    QAction *mniKontrolElGenerelKonto = nullptr;
    QAction *mniKontoplan = nullptr;
    QAction *mniPgren = nullptr;
    QAction *mniSted = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QMenu *pmGrid = nullptr;
    QAction *pm1SletLinie = nullptr;
    QAction *pm1Fortryd = nullptr;

    TQ27ControlBar *cbarMain = nullptr;
    QPushButton *btnSletLinie = nullptr;
    QPushButton *btnFortryd = nullptr;
    QPushButton *btnSlet = nullptr;
    QPushButton *btnNy = nullptr;
    QPushButton *btnGem = nullptr;
    QPushButton *btnKopi = nullptr;
    QPushButton *btnkopiTil = nullptr;
    QPushButton *btnKopiformelled = nullptr;
    QPushButton *btnKontoplan = nullptr;
    QPushButton *btnPgren = nullptr;
    QPushButton *btnSted = nullptr;
    QPushButton *btnKontrolElGenerelKonto = nullptr;

    TQ27Panel *panHoved = nullptr;
    TQ27NumEdit *edkontrolNr = nullptr;
    TQ27ObjectNumEdit *edhvisProcedure = nullptr;
    TQ27ObjectNumEdit *edsaaProcedure = nullptr;
    TQ27ObjectNumEdit *edudfaldstekstnr = nullptr;
    QLabel *lblUdfaldstekstnr = nullptr;
    TQ27ObjectDateEdit *edajourDato = nullptr;
    TQ27ObjectEdit *edajourIni = nullptr;
    QLabel *lblTekst1 = nullptr;
    QLabel *lblTekst2 = nullptr;
    TQ27ObjectEdit *edsumTekst = nullptr;
    QLabel *lblSumTekst = nullptr;
    QGroupBox *rgGennemloeb = nullptr;
    QButtonGroup *FGennemloebKnapper = nullptr;
    QGroupBox *gbUdfald = nullptr;
    TQ27ObjectEdit *edvariableTekstS1 = nullptr;
    TQ27ObjectEdit *edvariableTekstS2 = nullptr;
    TQ27ObjectEdit *edvariableTekstS3 = nullptr;
    TQ27ObjectEdit *edvariableTekstS4 = nullptr;
    TQ27ObjectCheckBox *cbgennemlobS1 = nullptr;
    TQ27ObjectCheckBox *cbgennemlobS2 = nullptr;
    TQ27ObjectCheckBox *cbgennemlobS3 = nullptr;
    TQ27ObjectCheckBox *cbgennemlobS4 = nullptr;
    QWidget *panVariable = nullptr;
    TQ27ObjectNumEdit *edinsatPKode = nullptr;
    TQ27ObjectNumEdit *edinsatVKode = nullptr;
    TQ27ObjectNumEdit *edinsatGrund = nullptr;
    TQ27ObjectNumEdit *edinsatSpec = nullptr;
    TQ27ObjectNumEdit *edinsatSted = nullptr;
    TQ27ObjectNumEdit *edinsatProd = nullptr;
    TQ27ObjectEdit *edinsatFormelled = nullptr;
    QWidget *panFormelHvis = nullptr;
    QLabel *lblFormelHvis = nullptr;
    QWidget *panFormelSaa = nullptr;
    QLabel *lblFormelSaa = nullptr;
    TQ27Panel *panIndhold = nullptr;
    TQ27Grid *grid = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;
    TKOVObjectController *pocLinier = nullptr;
    TKOVEditSession *esLinier = nullptr;

protected:
    void closeEvent(QCloseEvent *Event) override;

private:
    QMetaObject::Connection FFokusForbindelse;
    void OpretMenuer();
    void OpretKolonner();
    void VisTabelType();
    void VisHvisFormel(int Nummer);
    void VisSaaFormel(int Nummer);
    void DefinitionSkiftet();
    void VisGennemloeb();
    void GennemloebValgt(int Punkt);
    void VisLinier(TKOVObjectList *Linier);
    void RydDefinition();
    // The definition of the number field read again as the server holds it, what was typed undone.
    void LaesIgen();
    bool ValiderLinier(const QList<TKontrolDefinitionLinieStateCO *> &Linier);
    void GemEfterCommit();
    // Asks whether the changes of the current definition are saved first; false: the user stays.
    bool MaaForlade();
    int Nummerfelt() const;
    void NummerfeltForladt();
    void VisKode(int Kode, int Type, const QStringList &Argumenter = {}, bool Ryd = false);
    void VisTekst(const QString &Tekst);
    QVariant CelleVaerdi(TKontrolDefinitionLinieStateCO *Linie, int Kolonne) const;
    void SaetCelle(TKontrolDefinitionLinieStateCO *Linie, int Kolonne, const QVariant &Vaerdi, TKOVError *&Fejl);
    bool MaaRette() const;
    // The shown definition, once the user may change it and the grid's current row is committed (the error
    // panel cleared first); null otherwise.
    TKontrolDefinitionStateCO *DefinitionMedGemtRaekke();

    int FTabelType = 0;
    int FSidstHentet;
    bool FLinierAendret = false;
    bool FGridFokus = false;
    bool FGridIndgaaet = false;
    bool FHenter = false;
};
