#pragma once

// Declares TfrmStatusEfterposteringer: the status, adjusting and internal-turnover postings of the
// statement in one grid (the postings frame), in four modes: the postings of an account, of the picture's
// accounts or of all accounts (1); the server's proposed adjusting postings for one picture line, with the
// wanted change and what is still missing (2); last period's status postings, the opening postings (3);
// the proposed internal-turnover postings for one picture line (4). When postings were changed, OK has the
// statement recalculated for the picture that opened the dialog.

#include <functional>
#include <memory>

#include <QString>

#include "controls/Q27Dialog.h"
#include "modules/opgoerelse/forms/billeder/FStatusEfterposteringerLilleDialog.h"

class QAction;
class QLabel;
class QMenuBar;
class QPushButton;
class QToolBar;
class TKOVError;
class TKOVObjectList;
class TKOVRequestHandler;
class TOpgoerelseStateCO;
class TPosteringStateCO;
class TQ27Edit;
class TQ27KontoNr;
class TQ27KontoNrEdit;
class TQ27NumEdit;
class TQ27Panel;
class TQ27RadioButton;
class TfmErrorPanel;
class TfmPosteringer;
class TfrmOpgorelseBillede;

class TfrmStatusEfterposteringer : public TfrmQ27Dialog
{
    Q_OBJECT
    Q_PROPERTY(int billedTilstand READ billedTilstand WRITE SetbilledTilstand)

public:
    using TOensket = TfrmStatusEfterPosteringLilleDialog::TOensket;

    static constexpr int TilstandIndtast = 1;
    static constexpr int TilstandForslag = 2;
    static constexpr int TilstandPrimo = 3;
    static constexpr int TilstandInternOmsaetning = 4;
    // The search of mode 1, the Tag of its radio buttons.
    static constexpr int SoegAktuelKonto = 1;
    static constexpr int SoegBilledetsKonti = 2;
    static constexpr int SoegAlleKonti = 3;
    static constexpr int FejlIngenSamtykke = 1610210;
    static constexpr int FejlLinkIkkeFjernet = 1610882;
    static constexpr int FejlKontoUkendt = 1100042;

    Q_INVOKABLE explicit TfrmStatusEfterposteringer(QWidget *Owner = nullptr);
    ~TfrmStatusEfterposteringer() override;

    // The show procedures: each answers whether a posting was saved or deleted. SkriveAdgang -1 keeps the
    // dialog's write level, Venstre/Top -1 its position.
    static bool VisIndtastPosteringer(QWidget *Owner, TfrmOpgorelseBillede *Billede, int SkriveAdgang, int Venstre,
        int Top, const TKOVError *StartBesked, TPosteringStateCO *Postering, const TQ27KontoNr *Konto,
        const QString &Undertype);
    static bool VisIndtastEfterposteringer(TfrmOpgorelseBillede *Billede, const QString &Undertype, int SkriveAdgang,
        int Venstre, int Top, const TKOVError *StartBesked);
    static bool VisPosteringsforslag(QWidget *Owner, TfrmOpgorelseBillede *Billede, int SkriveAdgang, int Venstre,
        int Top, int Flag, const TOensket &Oensket, TPosteringStateCO *Postering, TOpgoerelseStateCO *Linie,
        const QString &Undertype);
    static bool VisRetPrimoposteringer(QWidget *Owner, TfrmOpgorelseBillede *Billede, int SkriveAdgang, int Venstre,
        int Top, const TKOVError *StartBesked, const QString &Undertype);
    static bool VisInternOmsaetningForslag(QWidget *Owner, TfrmOpgorelseBillede *Billede, int SkriveAdgang, int Venstre,
        int Top, int Flag, const TOensket &Oensket, TPosteringStateCO *Postering, TOpgoerelseStateCO *Linie,
        const QString &Undertype);

    int billedTilstand() const { return FBilledTilstand; }
    void SetbilledTilstand(int Value);
    bool Aendret() const { return FAendret; }
    // The picture that opened the dialog; it must outlive the dialog.
    void SetBillede(TfrmOpgorelseBillede *Billede) { FBillede = Billede; }

    // Set-up as the show procedures make it; the requests run once the dialog is shown.
    void SaetOpIndtast(const TKOVError *StartBesked, TPosteringStateCO *Postering, const TQ27KontoNr *Konto,
        const QString &Undertype, bool MedKonto);
    void SaetOpForslag(int Flag, const TOensket &Oensket, TPosteringStateCO *Postering, TOpgoerelseStateCO *Linie,
        const QString &Undertype);
    void SaetOpPrimo(const TKOVError *StartBesked, const QString &Undertype);
    void SaetPlacering(int SkriveAdgang, int Venstre, int Top);

    // What the sums panel counts, also for tests: the matching postings' amount, quantity 1 and quantity 2.
    void SummerPosteringer(double Summer[3]) const;
    bool TaellerMed(const TPosteringStateCO *Postering) const;
    void BeregnDifference();

    int GetSkriveAdgang() const override;
    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    QMenuBar *mmMain = nullptr;
    QAction *mniNy = nullptr;
    QAction *mniSlet = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniLinkTilArkivdokument = nullptr;
    QAction *mniFjernLinkTilArkivdokument = nullptr;
    QAction *mniKontokort = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QAction *mniKontoplan = nullptr;
    QAction *mniPGren = nullptr;
    QAction *mniSted = nullptr;
    QAction *mniMoms = nullptr;
    QAction *mniNotatOversigt = nullptr;
    QAction *mniRetPrimo = nullptr;
    QAction *mniAccAdvarsler = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QAction *mniHjaelpDialog = nullptr;
    QAction *pmiKontokort = nullptr;
    QAction *pmiRegnemaskine = nullptr;
    QToolBar *contolbarMain = nullptr;
    QAction *tbKontokort = nullptr;
    TQ27Panel *panTop = nullptr;
    TQ27KontoNrEdit *kneAktuelKonto = nullptr;
    TQ27RadioButton *rbAktuelKonto = nullptr;
    TQ27RadioButton *rbBilledetsKonti = nullptr;
    TQ27RadioButton *rbAlleKonti = nullptr;
    TQ27Panel *panSum = nullptr;
    QLabel *lblKvantum2 = nullptr;
    QLabel *lblKvantum1 = nullptr;
    QLabel *lblBeloeb = nullptr;
    TQ27NumEdit *neOensketKvantum2 = nullptr;
    TQ27NumEdit *neOensketKvantum1 = nullptr;
    TQ27NumEdit *neOensketBeloeb = nullptr;
    TQ27NumEdit *neDifferenceKvantum2 = nullptr;
    TQ27NumEdit *neDifferenceKvantum1 = nullptr;
    TQ27NumEdit *neDifferenceBeloeb = nullptr;
    TQ27KontoNrEdit *keKontoNr = nullptr;
    TQ27Edit *edVirksomhed = nullptr;
    TQ27Edit *edPerson = nullptr;
    TQ27Edit *edStedkode = nullptr;
    TQ27Edit *edProduktionsGren = nullptr;
    TQ27Panel *panGrid = nullptr;
    TfmPosteringer *framePosteringer = nullptr;
    TfmErrorPanel *frameErrorPanel = nullptr;
    QPushButton *btnOK = nullptr;
    TKOVRequestHandler *reqFremsoeg = nullptr;
    TKOVRequestHandler *reqlistForslag = nullptr;
    TKOVRequestHandler *reqListPrimo = nullptr;
    TKOVRequestHandler *reqNyPostering = nullptr;
    TKOVRequestHandler *reqVisStartadvarsel = nullptr;
    TKOVRequestHandler *reqOverfoertPostering = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void Opret();
    void OpretMenuer();
    void FormCreate();
    void Hent(const std::function<TKOVObjectList *()> &Kald);
    void Fremsoeg();
    void ListForslag();
    void ListPrimo();
    void StartNyLinie();
    void NytObjekt(TPosteringStateCO *Postering);
    void TagOverfoertPostering();
    void VaelgSilent(TQ27RadioButton *Knap);
    int Soegning() const;
    void Slet();
    void FortrydPostering();
    void VaelgKonto();
    void VaelgPGren();
    void VaelgSted();
    void VaelgMoms();
    void VisKontokort();
    void VisNotatOversigt();
    void RetPrimo();
    void LinkTilArkiv();
    void FjernLinkTilArkiv();
    void btnOKClick();
    bool Modus2Eller4() const;

    int FBilledTilstand = TilstandIndtast;
    QChar FPosteringstype = QLatin1Char(' ');
    TfrmOpgorelseBillede *FBillede = nullptr;
    TOpgoerelseStateCO *FLinie = nullptr;
    TPosteringStateCO *FOverfoert = nullptr;
    QString FUndertype;
    double FOensket[3] = {0, 0, 0};
    double FSumVedHentning[3] = {0, 0, 0};
    int FFlag = 0;
    bool FAendret = false;
    bool FFoersteHentning = true;
    bool FNyLinieITekst = false;
    std::unique_ptr<TKOVError> FStartBesked;
    int FKontoVedIndgang = 0;
    int FSkriveAdgang = -1;
    bool FStille = false;
};
