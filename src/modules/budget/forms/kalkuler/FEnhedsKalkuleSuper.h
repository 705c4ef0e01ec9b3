#pragma once

// Declares TfrmEnhedsKalkuleSuper: what the national and the property unit-calculation forms share. The
// layout (head, tool bar, period and branch navigation, the lines grid, DB per unit, comment, error panel,
// buttons), the lines grid's decimals and fonts, the branch stepping with F7 and F8, "Vis alle" and "Vis
// anvendte", the details toggle, "Kontoplan..." and the captions. What differs between the two forms is
// given by the table TForskelle and by the hooks a form overrides.

#include <functional>
#include <memory>
#include <optional>

#include "controls/Q27Dialog.h"

class QAction;
class QBoxLayout;
class QColor;
class QLabel;
class QMenu;
class QMenuBar;
class QPainter;
class QRect;
class QPushButton;
class QRadioButton;
class QSplitter;
class TEnhedsKalkuleLinieStateCO;
class TKOVDate;
class TKOVEditSession;
class TKOVHintWindow;
class TKOVObjectController;
class TKOVObjectList;
class TQ27BudgetGrid;
class TQ27ObjectMemo;
class TQ27ObjectNumEdit;
class TfmErrorPanel;

class TfrmEnhedsKalkuleSuper : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    ~TfrmEnhedsKalkuleSuper() override;

    // What visLandskalkule and visEjendomskalkule do before the modal showing.
    void Aabn(int Produktionsgren, int AlternativNr, int StedNr, const TKOVDate *BudgetPeriodeFra,
        const TKOVDate *BudgetPeriodeTil, bool OpgaveLaast);

    virtual void indlaesKalkule();
    virtual void indlaesMedKriterier() = 0;
    void btnNavForrigeClick();
    void btnNavNaesteClick();
    void btnDetaljerVisClick();
    void VisAlleEllerAnvendte(QRadioButton *Knap);
    void mniVisKontoplanClick();
    void Visudskrift1Click();
    void Udskriv1Click();

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    void UpdateControlStates() override;

    // The hint of "Vis &indhold" and "Vis i&nit/dato"; null until one was shown.
    TKOVHintWindow *HintVindue() const { return FHintVindue.get(); }

    QMenuBar *mmMain = nullptr;
    QAction *mniMenu = nullptr;
    QAction *Visudskrift1 = nullptr;
    QAction *Udskriv1 = nullptr;
    QAction *mniRediger = nullptr;
    QAction *mniForrige = nullptr;
    QAction *mniNste = nullptr;
    QAction *mniVis = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QAction *mniDetaljer = nullptr;
    QAction *mniVisalleVisanvendte = nullptr;
    QAction *mniFunktioner = nullptr;
    QAction *mniVisKontoplan = nullptr;
    QAction *mniOpsaetning = nullptr;
    QAction *mniHjaelp = nullptr;
    QAction *mniFormHjaelp = nullptr;
    QWidget *panMain = nullptr;
    QLabel *lbNavigerName = nullptr;
    QLabel *lbEnhedsKalkule = nullptr;
    QWidget *controlbarMain = nullptr;
    QPushButton *btnDetaljerVis = nullptr;
    QLabel *lbGyldigFra = nullptr;
    QLabel *lbGyldigPeriodeTxt = nullptr;
    QWidget *panNaviger = nullptr;
    QPushButton *btnNavForrige = nullptr;
    QLabel *lbNavigerInterval = nullptr;
    QPushButton *btnNavNaeste = nullptr;
    QRadioButton *rbVisAlle = nullptr;
    QRadioButton *rbVisAnvendte = nullptr;
    TQ27BudgetGrid *grLinier = nullptr;
    TQ27ObjectNumEdit *oneBilag = nullptr;
    TQ27ObjectMemo *obmMemo = nullptr;
    QSplitter *splFejlpanel = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *pbLuk = nullptr;
    TKOVObjectController *pocEnhedsKalkule = nullptr;
    TKOVEditSession *esEnhedsKalkule = nullptr;
    TKOVObjectController *pocLinier = nullptr;
    // The criteria grid of the forms that offer criteria (made by OpretUdvalg).
    TQ27BudgetGrid *grUdvalg = nullptr;
    TKOVObjectController *ocUdvalg = nullptr;
    TKOVEditSession *esUdvalg = nullptr;
    QMenu *pmUdvalg = nullptr;
    QAction *mniVisMuligheder = nullptr;

protected:
    // The table of what differs between the forms of the family.
    struct TForskelle
    {
        const char *Titel;
        const char *KalkuleTitel;
        const char *PeriodeTekst;
        const char *HovedKlasse;
        int HelpContext;
        int Hoejde;
        // The national form is bounded by the screen's width too.
        bool BegraensBredde;
        // The national form shows the details with the first column fixed.
        bool FasteKolonnerMedDetaljer;
        const char *ForrigeTekst;
        const char *NaesteTekst;
        const char *VisAlleTekst;
        // The system form: the account column first ("konto"), the details only the second quantity,
        // unit and price, "Vis detaljer" a check item and no view command in "&Vis".
        bool KontoFoerst = false;
    };

    // The head as the captions and the printout need it.
    struct THoved
    {
        QString Navn;
        const TKOVDate *Fra = nullptr;
        const TKOVDate *Til = nullptr;
    };

    TfrmEnhedsKalkuleSuper(const TForskelle &Forskelle, QWidget *Owner);

    // Hooks of each form.
    virtual TKOVObjectList *hentNavigering() = 0;
    // Reads head and lines (the national form also the criteria) into the grids.
    virtual void hentKalkule() = 0;
    // None while no calculation is loaded.
    virtual std::optional<THoved> Hoved() const = 0;
    virtual void Udskriv(bool Preview) = 0;
    // The property form picks an account when it may change the lines.
    virtual bool KanVaelgeKonto() const { return false; }
    // Runs after an account was picked into the current line.
    virtual void KontoValgt() { }
    // The property form blocks the toggle while the error panel shows an error.
    virtual bool KanSkifteDetaljer() const { return true; }
    virtual void opdaterNavigering();
    // Whether the form may move to another entry (the system form stores its comment first).
    virtual bool KanForlade() { return true; }
    // Makes the entry at Index of the navigation list the one to load.
    virtual void SaetNavigering(int Index);
    // Empties the criteria grid too, in the national form.
    virtual void ToemGrids();

    // Shows the lines read, which it releases, and the captions of the head now current.
    void VisLinier(TKOVObjectList *Linier);
    // After a failed read, whose error is shown: the screen as for a calculation not defined.
    void VisIkkeDefineret();
    virtual void opdaterOverskrifter();
    // The criteria grid with its combo column KodeBredde wide and the popup item Mulighed; Redigerbar says
    // whether the criterion column may be changed. Placed between the DB per unit and the comment.
    void OpretUdvalg(int KodeBredde, const QString &Mulighed, std::function<bool()> Redigerbar);
    virtual void mniVisMulighederClick() { }
    bool HarEjendomsAdgang() const;
    bool DetaljerVist() const;
    // Shows Tekst in the hint window at X, Y of the lines grid (made on first use).
    void VisHint(QWidget *Felt, int X, const QString &Tekst, int Y);
    void FjernHint();
    static int SystemNummer();
    static int Decimaler(const TEnhedsKalkuleLinieStateCO *Linie, const QString &Egenskab);
    static bool Skrivebeskyttet(const TEnhedsKalkuleLinieStateCO *Linie, const QString &Egenskab);
    // The rule code of a cell: 1 bottom edge, 2 top, 3 both, 4 right, 5 left, 0 or less none.
    static int Streg(const TEnhedsKalkuleLinieStateCO *Linie, const QString &Egenskab);
    static void TegnStreg(QPainter &Painter, const QRect &Rect, int Streg);

    QMenu *FRedigerMenu = nullptr;
    QMenu *FVisMenu = nullptr;
    // The body between the lines grid and the comment, and the button row: a form adds its own there.
    QBoxLayout *FIndhold = nullptr;
    QBoxLayout *FKnapper = nullptr;

    int FProduktionsgren = 0;
    int FAlternativNr = 0;
    int FStedNr = 0;
    const TKOVDate *FBudgetPeriodeFra = nullptr;
    const TKOVDate *FBudgetPeriodeTil = nullptr;
    bool FOpgaveLaast = false;
    QString FKalkuleNavn;
    TKOVObjectList *FNavigering = nullptr;
    int FAktuelPosition = 0;

private:
    void OpretMenu();
    void OpretLinieGrid();
    void Naviger(int Retning);
    void DetaljeKolonner(bool Vis);

    const TForskelle FForskelle;
    std::unique_ptr<TKOVHintWindow> FHintVindue;
};
