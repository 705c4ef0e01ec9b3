#pragma once

// Declares TfrmKalkuledefinition, "Kalkuledefinition": the numbered lines of one calculation definition in
// a grid of 73 columns (text, basic-information items, accounts and account intervals, product, the
// layout of the six cells, the monthly distribution of two years), each line saved as soon as the user
// leaves it; with the lookups that fill a line, the copy of lines to other definitions, the export as a
// comma-separated file and the printout of the grid.

#include <functional>

#include <QString>

#include "controls/Q27Dialog.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QSplitter;
class QToolButton;
class TKOVEditSession;
class TKOVObjectController;
class TKalkuledefinitionStateCO;
class TKalkuledefinitionslinieStateCO;
class TMaanedsFordelingsStateCO;
class TQ27BudgetGrid;
class TfmErrorPanel;

// Saves a line of the calculation definition DefinitionId as its screen does, a lost answer settled by reading
// the definition's lines back.
void GemKalkuleLinie(const QString &DefinitionId, TKalkuledefinitionslinieStateCO *Linie);

class TfrmKalkuledefinition : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    // An unknown monthly distribution code.
    static constexpr int FordelingskodeUkendt = 1810017;
    // The grid column of the marker of a line with several account intervals.
    static constexpr int MarkoerKolonne = 10;
    static constexpr int KolonneAntal = 73;

    // The screens of the calculation overview that this one opens: the definition's system calculation,
    // and the account intervals of one line (true when they were changed). Their module sets them.
    using TVisSystemkalkule = std::function<void(QWidget *Ejer, const QString &DefinitionId)>;
    using TVisKontoIntervaller
        = std::function<bool(QWidget *Ejer, const QString &DefinitionId, const QString &LinieId)>;
    static void SetVisSystemkalkule(TVisSystemkalkule Vis);
    static void SetVisKontoIntervaller(TVisKontoIntervaller Vis);

    Q_INVOKABLE explicit TfrmKalkuledefinition(QWidget *Owner = nullptr);
    ~TfrmKalkuledefinition() override;

    // Shows the lines of the definition modally (the caller keeps the definition); the modal result.
    static int Vis(TKalkuledefinitionStateCO *Definition);
    // The same for the definition of that id, read from the server; 0 when there is none.
    static int VisDefinition(const QString &DefinitionId);

    // What Vis does before the modal showing: the definition set and its lines listed.
    void Aabn(TKalkuledefinitionStateCO *Definition);
    TKalkuledefinitionStateCO *Definition() const { return FDefinition; }
    TKalkuledefinitionslinieStateCO *AktuelLinie() const;
    // The export's file: the save dialog's choice, ".csv" added when missing; empty when cancelled.

    void NyLinie(bool Kopi);
    void SletLinie();
    void Fortryd();
    void KopierLinier();
    void Kontoplan();
    void KontoInterval();
    void Produkt();
    void Systemkalkule();
    void Basisoplysninger();
    void Fordelingskode();
    void UdlaesTilExcel();
    void Udskriv(bool Preview);
    void btnOkClick();

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    void reject() override;

    QMenuBar *mnMain = nullptr;
    QAction *mniMenu = nullptr;
    QAction *mniVisUdskrift = nullptr;
    QAction *mniUdskriv = nullptr;
    QAction *mniRediger = nullptr;
    QAction *mniNyKalkulelinje = nullptr;
    QAction *mniSletKalkulelinje = nullptr;
    QAction *mniKopi = nullptr;
    QAction *mniKopieringAfKalkulelinier = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniVis = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QAction *mniFunktioner = nullptr;
    QAction *mniKontoplan = nullptr;
    QAction *mniKontointerval = nullptr;
    QAction *mniProdukt = nullptr;
    QAction *mniAabnSystemkalkule = nullptr;
    QAction *mniBasisoplysninger = nullptr;
    QAction *mniFordelingskode = nullptr;
    QAction *mniOpsaetning = nullptr;
    QAction *mniGenerelt = nullptr;
    QAction *mniOverspringKasseregistrering = nullptr;
    QAction *mniOverspringFakturering = nullptr;
    QAction *mniHjaelp = nullptr;
    QAction *mniHjaelpAktueltOmraade = nullptr;
    QAction *mniHjaelpKalkuledefinition = nullptr;
    QAction *mniOmQ27 = nullptr;
    QMenu *pmGrid = nullptr;
    QAction *pmiNyKalkulelinje = nullptr;
    QAction *pmiSletKalkulelinje = nullptr;
    QAction *pmiKopi = nullptr;
    QAction *pmiKopieringAfKalkulelinier = nullptr;
    QAction *pmiFortryd = nullptr;
    QLabel *lbOverskrift1 = nullptr;
    QToolButton *sbUdlaesExcel = nullptr;
    TQ27BudgetGrid *grid = nullptr;
    QSplitter *splFejlpanel = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnOk = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

private:
    void OpretMenu();
    void OpretGrid();
    void LaesLinier();
    void GemLinie();
    void GenlaesLinie(TKalkuledefinitionslinieStateCO *Linie);
    void NyVaerdi(TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&Fejl);
    void KopierFordeling(TKalkuledefinitionslinieStateCO *Linie, const TMaanedsFordelingsStateCO *Fordeling);
    // The property of the grid's current column; empty for an unbound one.
    QString AktuelEgenskab() const;
    bool BasisKolonneAktiv() const;

    TKalkuledefinitionStateCO *FDefinition = nullptr;
};
