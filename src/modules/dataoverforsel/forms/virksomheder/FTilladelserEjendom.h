#pragma once

// Declares TFrmTilladelserEjendom, "Samtykker ejendom": the data-transfer consents of the current property
// as a module window, in two directions: the companies that send data into the property's books (the
// system as receiver) and those that receive data from them (the system as giver). A consent is saved
// when its row is left; a new one may first need the company's consent text accepted and may be given
// for the spouse's property too. A consent the server refuses stays in the grid with its errors.

#include <QString>

#include "controls/Q27Form.h"

class QAction;
class QLabel;
class QMenuBar;
class QPushButton;
class TBrugerRettighedForSamtykkeStateCO;
class TKOVEditSession;
class TKOVObjectList;
class TKOVPersistentObjectController;
class TKOVRequestHandler;
class TObjectColumn;
class TQ27Grid;
class TQ27RadioGroup;
class TTilladelseStateCO;
class TVirksomhedsTilladelseStateCO;
class TfmErrorPanel;

class TFrmTilladelserEjendom : public TfrmQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 108000;
    static constexpr int FejlUkendtRefNr = 1511002;
    static constexpr int SpoergAgtefalle = 1511003;
    static constexpr int FejlAfvist = 1511004;
    static constexpr int BeskedEfaktura = 1511598;
    static constexpr int BeskedIkkeAktiv = 1511617;
    static constexpr int FejlIngenArkivSamtykke = 1610210;
    // The grid's columns by design index.
    enum TKolonne {
        KolRefNr = 0,
        KolAfgiver = 1,
        KolAfgiverQ27 = 2,
        KolKundeLevNr = 3,
        KolModtagerQ27 = 4,
        KolModtager = 5,
        KolSted = 6,
        KolProdgren = 7,
        KolAntal = 16
    };

    Q_INVOKABLE explicit TFrmTilladelserEjendom(QWidget *Owner = nullptr);
    ~TFrmTilladelserEjendom() override;

    bool ModtagerRetning() const { return FModtager; }
    bool MaaRette() const { return FMaaRette; }
    TTilladelseStateCO *AktuelTilladelse() const;
    // The company of the id in the direction's list; null when it is not there.
    TVirksomhedsTilladelseStateCO *FindVirksomhed(const QString &VirkId) const;

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QPushButton *btnNy = nullptr;
    QLabel *lbNyHint = nullptr;
    TQ27RadioGroup *rgAfsenderModtager = nullptr;
    TQ27Grid *grid = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QMenuBar *mmTilladelser = nullptr;
    QAction *mniRediger = nullptr;
    QAction *mniVis = nullptr;
    QAction *mniFunktioner = nullptr;
    QAction *mniNyfuldmagt = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniSted = nullptr;
    QAction *mniProdgren = nullptr;
    QAction *mniOpstningefaktura = nullptr;

    TKOVPersistentObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;
    TKOVRequestHandler *reqOpdater = nullptr;

protected:
    void UpdateControlStates() override;
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    // Ctrl+Z undoes the row also from a cell's editor, which would take it for its own text.

private:
    void OpretMenuer();
    void OpretKolonner();
    void FormCreate();
    bool FormCloseQuery();
    void IndlaesTilladelser();
    void rgAfsenderModtagerClick();
    void OpretTilladelse();
    void Fortryd();
    void VaelgSted();
    void VaelgProdgren();
    void Udskriv(bool Print);
    void GemTilladelse();
    void GemTilladelseHos(TTilladelseStateCO *Tilladelse);
    void SaetMaaRette();
    bool Opdatering() const;
    void SorterListe();
    void gridKOVSetValue(TKOVForretningsKlasse *Obj, int Col, const QVariant &Value, TKOVError *&Error);
    void gridKOVCellColors(TKOVForretningsKlasse *Obj, const QString &Kolonne, QColor &Baggrund);
    bool FeltRedigerbart(TKOVForretningsKlasse *Obj, const QString &Kolonne) const;
    void VisKolonner();
    // Shows the panel's lines as errors and keeps the row for the user to mend or undo.
    bool VisGemFejl(TKOVError *Fejl);
    void SaetAktuel(TKOVForretningsKlasse *Obj);

    bool FMaaRette = false;
    bool FModtager = true;
    bool FGenindtraeder = false;
    int FSystemNummer = 0;
    int FForrigeRetning = 0;
    int FKlikketKolonne = -1;
    bool FSidsteSorteringFaldende = false;
    // Set while the save's own errors are shown, so that the session's handler shows them once.
    bool FGemFejlVist = false;
    // While "Nyt samtykke" saves the changed row, the list its save reads again is read by the command itself.
    bool FNyGemmer = false;
    bool FIndlaesFoerNy = false;
    TKOVForretningsKlasse *FForrigeAktuelle = nullptr;
    TKOVObjectList *FVirksomheder = nullptr;
    TBrugerRettighedForSamtykkeStateCO *FRettigheder = nullptr;
    TObjectColumn *FKolonner[KolAntal] = {};
};
