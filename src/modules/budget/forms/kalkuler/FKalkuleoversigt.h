#pragma once

// Declares TfrmKalkuleoversigt, "Kalkuleoversigt": the calculation definitions that the system unit
// calculations are built on, as a module window of the main window. Definitions are created, copied (with
// their criteria and period), saved when their row is left and deleted by date or by selection; their
// calculations are copied into a new period; a definition or its system calculation is opened; the
// copying of all definitions to the other server environment is ordered or cancelled; the server's four
// exchange archives are stored in a folder of the user's own and its comma-separated report in a chosen
// file.

#include <memory>

#include <QString>

#include "controls/Q27Form.h"

class QAction;
class QLineEdit;
class QMenu;
class QMenuBar;
class QRadioButton;
class QSplitter;
class QToolButton;
class TBestilKoerselStateCO;
class TKOVEditSession;
class TKOVObjectController;
class TKOVObjectList;
class TKalkuledefinitionStateCO;
class TQ27BudgetGrid;
class TfmErrorPanel;

// Saves a calculation definition as its screen does, copying the lines of KopiKilde (empty for none) into a new
// one, a lost answer settled by reading the definitions of its first day back.
void GemKalkuleDefinition(TKalkuledefinitionStateCO *Definition, const QString &KopiKilde);

// Orders the copy of the calculations to the other environment as its screen does, a lost answer settled by
// reading the orders back.
void BestilKalkuleKopi();

class TfrmKalkuleoversigt : public TfrmQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 140000;
    static constexpr int SletSpoergsmaal = 1810032;
    static constexpr int IngenUdvalgt = 1810383;
    static constexpr int KopiBestilt = 1810396;
    static constexpr int KopiAnnulleret = 1810397;
    // The grid column of the selection mark.
    static constexpr int VaelgKolonne = 0;
    // The exchange archives, in the order of the server's out parameters.
    static const char *const XmlFiler[4];

    Q_INVOKABLE explicit TfrmKalkuleoversigt(QWidget *Owner = nullptr);
    ~TfrmKalkuleoversigt() override;

    TKalkuledefinitionStateCO *AktuelDefinition() const;
    const TKOVObjectList *Udvalgte() const { return FUdvalgte.get(); }
    const QString &KopiKilde() const { return FKopiKilde; }
    // "1 udvalgt systemkalkule", "3 udvalgte systemkalkuler".
    static QString UdvalgtTekst(int Antal);
    // The folder the exchange archives are stored in.
    static QString XmlMappe();

    void VisAlle();
    void VisGyldigePaaDato();
    void NyKalkuledefinition();
    void KopierKalkuledefinition();
    void Fortryd();
    void SletAlle();
    void SletUdvalgte();
    void KopierAlleKalkuler();
    void KopierUdvalgteKalkuler();
    void AabnKalkuledefinition();
    void AabnSystemkalkule();
    void Produktionsgrene();
    void KopierTilMiljoe();
    void AnnullerKopierTilMiljoe();
    void DanXML();
    void UdlaesTilExcel();
    void Udskriv(bool Preview);
    void VisKopiMeddelelser();

    void UpdateControlStates() override;
    void OpdaterGenveje() override { UpdateControlStates(); }
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QMenuBar *mmMain = nullptr;
    QAction *mniRediger = nullptr;
    QAction *mniNySystemkalkule = nullptr;
    QAction *mniSletAlle = nullptr;
    QAction *mniSletUdvalgte = nullptr;
    QAction *mniKopi = nullptr;
    QAction *mniKopierAlle = nullptr;
    QAction *mniKopierUdvalgte = nullptr;
    QAction *mniKopierTilMiljoe = nullptr;
    QAction *mniAnnullerKopierTilMiljoe = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniVis = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QAction *mniFunktioner = nullptr;
    QAction *mniAabnKalkuledefinition = nullptr;
    QAction *mniAabnSystemkalkule = nullptr;
    QAction *mniProduktionsgrene = nullptr;
    QAction *mniDanXML = nullptr;
    QAction *mniUdlaesExcel = nullptr;
    QMenu *pmGrid = nullptr;
    QAction *pmiNySystemkalkule = nullptr;
    QAction *pmiSletAlle = nullptr;
    QAction *pmiSletUdvalgte = nullptr;
    QAction *pmiKopi = nullptr;
    QAction *pmiKopierAlle = nullptr;
    QAction *pmiKopierUdvalgte = nullptr;
    QAction *pmiKopierTilMiljoe = nullptr;
    QAction *pmiAnnullerKopierTilMiljoe = nullptr;
    QAction *pmiAabnSystemkalkule = nullptr;
    QAction *pmiFortryd = nullptr;
    QWidget *tbMain = nullptr;
    QToolButton *sbNy = nullptr;
    QToolButton *sbKopier = nullptr;
    QToolButton *sbSlet = nullptr;
    QToolButton *sbAabn = nullptr;
    QToolButton *sbDanXML = nullptr;
    QToolButton *sbUdlaesExcel = nullptr;
    QRadioButton *rbVisAlle = nullptr;
    QRadioButton *rbVisUdvalgte = nullptr;
    QLineEdit *edSenesteKopiering = nullptr;
    QLineEdit *edSenesteKopibestilling = nullptr;
    TQ27BudgetGrid *grid = nullptr;
    QSplitter *splFejlpanel = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void OpretMenuer();
    void OpretGrid();
    void VisListe(TKOVObjectList *Liste);
    void GemKalkuledefinition();
    void IndsaetNy(TKalkuledefinitionStateCO *Ny);
    bool BekraeftSletning(const QString &Hvad);
    void OpdaterMiljoeKommandoer();
    void RydUdvalgte();
    bool MaaRedigere(const QString &Egenskab) const;
    bool ErValgt(const TKOVForretningsKlasse *Obj) const;
    void SaetValgt(TKOVForretningsKlasse *Obj, bool Valgt);
    // User type 12 with a stored current definition while the selection mode is on.
    bool UdvalgteKommandoer() const;
    static TBestilKoerselStateCO *SenesteBestilling(bool Udfoert);

    std::unique_ptr<TKOVObjectList> FUdvalgte;
    QString FKopiKilde;
    bool FListet = false;
};
