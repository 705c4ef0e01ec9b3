#pragma once

// Declares TfrmAnalyse, the common form of the analysis pictures: the numbered lines of one analysis of
// the property in a grid, with a text and up to six figures per line, sum lines over the detail lines above
// them, and the user's distribution of the figures on the columns. A template fixes which columns are
// summed and edited, whether a typed distribution is posted at once or the line is stored, and whether
// earlier periods can be shown; a concrete picture names the analysis. On closing the user's choice
// "Udskrives ikke" / "Gem til udskrift" decides whether the picture is deleted or kept for the printout.
// GUI thread only; every server call is synchronous.

#include <array>

#include <QList>
#include <QString>

#include "modules/opgoerelse/forms/billeder/FOpgorelseBilledeSuper.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class TAnalyseNrDataStateCO;
class TKOVDate;
class TKOVEditSession;
class TKOVError;
class TKOVObjectController;
class TKOVObjectList;
class TKOVRequestHandler;
class TQ27Grid;
class TQ27ObjectEdit;
class TQ27Panel;
class TStatusoplysningerStateCO;
class TfmErrorPanel;

class TfrmAnalyse : public TfrmOpgorelseBilledeSuper
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 8450000;
    // "No figure" in a data column: the cell shows empty.
    static constexpr double IngenVaerdi = -1e125;
    // Lines from this number on show two decimals.
    static constexpr int NoegletalLinie = 7000;
    static constexpr int FejlTomtBillede = 1780002;
    static constexpr int SpoergSletAnalyse = 1780001;
    static constexpr int SpoergAabneNotater = 1501223;
    // The framework's "Ugyldig værdi i feltet [...]".
    static constexpr int FejlUgyldigVaerdi = 53;

    explicit TfrmAnalyse(QWidget *Owner = nullptr);
    ~TfrmAnalyse() override;

    // What a template fixes.
    virtual int SkabelonNr() const = 0;
    virtual bool SumRestIKol1() const = 0;
    virtual bool SummerKol1() const = 0;
    virtual bool SummerKol2() const = 0;
    virtual bool SummerKol3() const = 0;
    virtual bool SummerKol4() const = 0;
    virtual bool SummerKol5() const = 0;
    virtual bool SummerKol6() const = 0;
    virtual bool RedigerKol2() const = 0;
    virtual bool RedigerKol3() const = 0;
    virtual bool RedigerKol4() const = 0;
    virtual bool RedigerKol5() const = 0;
    virtual bool RestIKol1() const = 0;
    virtual bool KanSletteLinie() const = 0;
    virtual bool HarTjekLinie() const = 0;
    // The grid column of heading column 0: heading column k heads grid column KolonneForskydning + k.
    virtual int KolonneForskydning() const = 0;
    virtual bool FordelingBogfoeres() const = 0;
    virtual bool GemLinieVedRettelse() const = 0;
    virtual bool LaasLinierFra7000() const = 0;
    virtual bool HarPeriodeskift() const = 0;

    // What a concrete picture names.
    virtual QString HjaelpTitel() const = 0;
    virtual QString BilledNavn() const = 0;
    virtual int AnalyseNr() const = 0;
    virtual QString UdskrivesIkkeNoegle() const = 0;
    virtual int GridHjaelpKontekst() const = 0;

    TfmErrorPanel *FejlPanel() override { return fmErrorPanel; }

    // The picture: headings and lines of the shown period.
    void IndlaesBillede();
    // Every sum line anew from the printed detail lines: running totals down the picture.
    void BeregnSummer();
    // The sum lines below Linie after a change of its column Kolonne (1 to 6), from the kept line.
    void OpdaterSummer(TAnalyseNrDataStateCO *Linie, int Kolonne);
    // Whether the window may close (or move to another period): the closing decision.
    bool KanLukke();
    void OpdaterStatus();
    // The shown period is the task's.
    bool ErAktuelPeriode() const;
    bool HarOpdateringsret() const;
    bool FeltRedigerbar(TAnalyseNrDataStateCO *Linie, const QString &Egenskab);
    TStatusoplysningerStateCO *Statusoplysninger() const { return FStatus; }
    QString Tilstand() const;
    int PeriodeIndeks() const { return FPeriodeIndeks; }
    int SkridtTilbage() const { return FSkridtTilbage; }

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    QMenuBar *mmAnalyse = nullptr;
    QAction *mniSletLinie = nullptr;
    QAction *mniFortrydrettelse = nullptr;
    QAction *mniForrigePeriode = nullptr;
    QAction *mniNaestePeriode = nullptr;
    QAction *mniVisKontokort = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QAction *mniBeregn = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QAction *mniSletAlt = nullptr;
    QAction *mniTjekLinie = nullptr;
    QAction *mniTjekBillede = nullptr;
    QAction *mniNotater = nullptr;
    QAction *mniTilvalgAfFordelingsbilleder = nullptr;
    QAction *mniKontrolleroversigt = nullptr;
    QAction *mniKolonneoverskrift = nullptr;
    QAction *mniKolonneindhold = nullptr;
    QAction *mniLinier = nullptr;
    QMenu *pmGrid = nullptr;

    TQ27Panel *panTop = nullptr;
    QLabel *lbNavn = nullptr;
    QPushButton *pbNotater = nullptr;
    QPushButton *pbBeregn = nullptr;
    QLabel *lbBeregnGenvej = nullptr;
    TQ27Panel *panTjekLinie = nullptr;
    QPushButton *pbTjekLinie = nullptr;
    QPushButton *pbTjekBillede = nullptr;
    QPushButton *pbKolonneopsaetning = nullptr;
    TQ27Panel *panKolonneindhold = nullptr;
    QPushButton *pbKolonneindhold = nullptr;
    TQ27Panel *panPeriode = nullptr;
    QLabel *lbPeriode = nullptr;
    QPushButton *pbForrigePeriode = nullptr;
    QPushButton *pbNaestePeriode = nullptr;
    QRadioButton *rbUdskrivesIkke = nullptr;
    QRadioButton *rbGemTilUdskrift = nullptr;
    TQ27Panel *panGrid = nullptr;
    TQ27Grid *grAnalyse = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TQ27Panel *panStatus = nullptr;
    TKOVObjectController *ocStatusOplysninger = nullptr;
    TQ27ObjectEdit *edFejlKontroller = nullptr;
    TQ27ObjectEdit *edAabneKontroller = nullptr;
    TQ27ObjectEdit *edAccepteredeKontroller = nullptr;
    TQ27ObjectEdit *edAabneNotater = nullptr;
    TQ27ObjectEdit *edAccepteredeNotater = nullptr;
    TQ27ObjectEdit *edTilstandDrift = nullptr;
    QPushButton *pbNaeste = nullptr;
    TKOVRequestHandler *reqSetStartVaerdier = nullptr;

protected:
    void Loaded() override;
    void closeEvent(QCloseEvent *Event) override;
    // The template's grid columns, added before the form is loaded.
    virtual void TilfoejGridKolonner() = 0;

private:
    void OpretKontroller();
    void OpretMenuer();
    void OpsaetGrid();
    void IndlaesPerioder();
    void VisPeriode();
    void IndlaesOverskrifter();
    void VisLinier(TKOVObjectList *Linier);
    void IndsaetTommeLinier();
    void BlankIkkeSummerede();
    void FjernSumLinierUdenDetaljer();
    TAnalyseNrDataStateCO *AktuelLinie() const;
    QList<TAnalyseNrDataStateCO *> Linier() const;
    void KopierTilGemt(TAnalyseNrDataStateCO *Linie);
    bool Summer(int Kolonne) const;
    bool Rediger(int Kolonne) const;
    int Decimaler(int Kolonne, const TAnalyseNrDataStateCO *Linie) const;
    void NyVaerdi(TAnalyseNrDataStateCO *Linie, const QString &Egenskab, TKOVError *&Fejl);
    // Posts the difference of the typed distribution; the error for the cell when it failed.
    TKOVError *BogfoerDifference(TAnalyseNrDataStateCO *Linie, int Kolonne, bool &Fortrudt);
    void AfledKolonne(TAnalyseNrDataStateCO *Linie, int Kolonne);
    void GemLinie();
    bool GemAktuelRaekke();
    bool TjekLinie(TAnalyseNrDataStateCO *Linie);
    void TjekLinieKlik();
    void TjekBilledeKlik();
    void SletLinie(int LinieNr);
    void SletDenneLinie();
    void SletAlt();
    void Fortryd();
    void BeregnElOpfrisk();
    void SkiftPeriode(int Retning);
    void VisKontokort();
    void VisNotater();
    void Kolonneopsaetning();
    void Kolonneindhold();
    void VisLinierDialog();
    void Fordelingsbilleder();
    void Kontrolleroversigt();
    void Regnemaskine();
    void OpdaterTjekLinieTekst();
    void FrigivPerioder();
    TKOVDate *PeriodeFra() const;
    TKOVDate *PeriodeTil() const;

    int FAnalyseNr = 0;
    TAnalyseNrDataStateCO *FGemtLinie = nullptr;
    // The row changed since its edit session last committed (the templates that store a changed row).
    TAnalyseNrDataStateCO *FRettetLinie = nullptr;
    TStatusoplysningerStateCO *FStatus = nullptr;
    TKOVObjectList *FPerioder = nullptr;
    TKOVDate *FOpgaveFra = nullptr;
    TKOVDate *FOpgaveTil = nullptr;
    std::array<int, 6> FFordelingsIdent{};
    int FPeriodeIndeks = -1;
    int FSkridtTilbage = 0;
    bool FLukketAfgjort = false;
    bool FUdskrivAendres = false;
    bool FEgenPeriodeLaast = true;
    bool FFortryder = false;
    bool FGemmer = false;
};
