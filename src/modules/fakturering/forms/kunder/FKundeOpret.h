#pragma once

// Declares TfrmKundeOpret, "Opret kunde": one invoicing customer of the property, created or changed, with
// its addresses, contact and e-invoice data, print templates, payment terms and method; the customer's
// account in the property's chart follows its number and name.

#include <QString>

#include "controls/Q27Dialog.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QTabWidget;
class TKOVEditSession;
class TKOVObjectController;
class TKontoStateCO;
class TKundeStateCO;
class TQ27ControlBar;
class TQ27ObjectCheckBox;
class TQ27ObjectEdit;
class TQ27ObjectKontoNrEdit;
class TQ27ObjectMemo;
class TQ27ObjectNumEdit;
class TQ27ObjectRadioGroup;
class TQ27SpeedButton;
class TStamdataFaktureringStateCO;
class TfmErrorPanel;

// Saves the customer Kunde of the property SysNr as the customer card does, a lost answer settled by reading the
// customers back (none of those the server held before the save is the new one).
void GemKunde(int SysNr, TKundeStateCO *Kunde);

class TfrmKundeOpret : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 7110000;
    static constexpr int SpoergEanUdenEfaktura = 1630522;
    static constexpr int FejlEanGentaget = 1637015;
    static constexpr int AdvarselIngenKonto = 1637020;
    static constexpr int SpoergKontoTekst = 1637023;
    static constexpr int FejlEan = 1637030;
    // The account a new customer gets when the server has no free one.
    static constexpr int ReserveKonto = 222998;
    // The account text holds this many characters of the name.
    static constexpr int KontoTekstLaengde = 45;
    enum TTilstand { Ret = 1, Ny = 2 };

    // Kunde: the customer shown (its reference stays the caller's); null for a new one.
    Q_INVOKABLE explicit TfrmKundeOpret(QWidget *Owner = nullptr, TKundeStateCO *Kunde = nullptr);
    ~TfrmKundeOpret() override;

    // Shows the card modally on Kunde; with OK the customer shown then is copied into Kunde. The modal
    // result.
    static int Vis(QWidget *Owner, TKundeStateCO *Kunde, bool OverfoerTilladt);

    TKundeStateCO *Kunde() const;
    TTilstand Tilstand() const { return FTilstand; }
    bool Redigerbar() const;
    // Saves the customer (and its account); false when it was not saved: an error shows, or the user
    // kept the card from saving.
    bool Gem();
    void NyKunde();
    void Fortryd();
    void Overfoer();
    // Forward ("N&æste") or back ("Vis foregående") through the property's customers, saving first.
    void Naviger(bool Fremad);
    void VaelgBetalingsBetingelse();
    void VaelgIndbetalingsMaade();
    void VaelgKundeliste();
    void VaelgSkabelon(const QString &Type);
    // "&Kontoplan...": the chart at the customer's account, else at 220100; the account chosen is the
    // customer's, unless the card may not change the customer.
    void VaelgKonto();
    // The quotes of today to choose the customer's currency from.
    void VaelgValuta();
    // The account card of the customer's account, in the task's period.
    void VisKontokort();
    // The EAN number typed is valid: 0, or 13 digits with their check digit, typed a second time alike.
    bool KontrollerEan();
    // The check digit of an EAN number: the digits weighted 1, 3, 1, 3 ... from the left sum to a
    // multiple of 10 above 0.
    static bool Modulus10(const QString &Cifre);

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    void UpdateControlStates() override;

    QMenuBar *mainMenu = nullptr;
    TQ27ControlBar *tbKunde = nullptr;
    TQ27SpeedButton *sbNy = nullptr;
    TQ27SpeedButton *sbGemkunde = nullptr;
    TQ27SpeedButton *sbFortryd = nullptr;
    TQ27SpeedButton *sbKontoplan = nullptr;
    TQ27SpeedButton *sbKundeliste = nullptr;
    QLabel *lblKundeliste = nullptr;
    TQ27SpeedButton *sbBetalingsbetingelser = nullptr;
    TQ27SpeedButton *sbIndbetalingsmaader = nullptr;
    QAction *mniNy = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniKundeliste = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QAction *mniGemkunde = nullptr;
    QAction *mniKontoplan = nullptr;
    QAction *mniViskontokort = nullptr;
    QAction *mniVisToolbar = nullptr;
    QAction *mniBetalingsbetingelser = nullptr;
    QAction *mniIndbetalingsmaader = nullptr;
    TQ27ObjectNumEdit *edKundenr = nullptr;
    TQ27ObjectKontoNrEdit *edkontonr = nullptr;
    TQ27ObjectEdit *edtitel = nullptr;
    TQ27ObjectEdit *ednavn = nullptr;
    TQ27ObjectEdit *edadresse = nullptr;
    TQ27ObjectEdit *edadresse2 = nullptr;
    TQ27ObjectEdit *edpostNummer = nullptr;
    TQ27ObjectEdit *edbyNavn = nullptr;
    TQ27ObjectEdit *edland = nullptr;
    TQ27ObjectEdit *edajourIni = nullptr;
    TQ27ObjectEdit *edopretIni = nullptr;
    TQ27ObjectEdit *edtelefoNummer1 = nullptr;
    TQ27ObjectEdit *edtelefoNummer2 = nullptr;
    TQ27ObjectEdit *edfaxNummer = nullptr;
    TQ27ObjectEdit *edemailAdresse1 = nullptr;
    TQ27ObjectEdit *edwebAdresse = nullptr;
    TQ27ObjectEdit *edattention = nullptr;
    TQ27ObjectNumEdit *edrabatProcent = nullptr;
    QTabWidget *pgsekundaer = nullptr;
    QWidget *tsGenerel = nullptr;
    QWidget *tsEfaktura = nullptr;
    QWidget *tsKundetekst = nullptr;
    QWidget *tsLeveringsadresse = nullptr;
    TQ27ObjectNumEdit *edcvrNummer = nullptr;
    TQ27ObjectNumEdit *edchrNummer = nullptr;
    TQ27ObjectEdit *edmomsnrUdenlandsk1 = nullptr;
    TQ27ObjectEdit *oedValutabetegnelse = nullptr;
    TQ27ObjectCheckBox *ecbMomsBeregning = nullptr;
    TQ27ObjectEdit *edUdskTypeFaktura = nullptr;
    TQ27ObjectEdit *edUdsktypeGiro = nullptr;
    TQ27ObjectEdit *edUdskTypeTilbud = nullptr;
    TQ27ObjectEdit *edUdskTypeKontoudt = nullptr;
    TQ27ObjectEdit *edUdskTypeOrdre = nullptr;
    TQ27ObjectEdit *edBetalBeting = nullptr;
    TQ27ObjectEdit *edBetalMaade = nullptr;
    TQ27ObjectCheckBox *cbAnvendeFaktura = nullptr;
    TQ27ObjectRadioGroup *orgModtagervalg = nullptr;
    TQ27ObjectNumEdit *edeanNr = nullptr;
    TQ27ObjectEdit *oedAndet = nullptr;
    TQ27ObjectRadioGroup *orgFormat = nullptr;
    TQ27ObjectNumEdit *oedBlanketEANNr = nullptr;
    TQ27ObjectNumEdit *oeLevering = nullptr;
    TQ27ObjectMemo *meNotat = nullptr;
    TQ27ObjectEdit *edlevAdr1Navn = nullptr;
    TQ27ObjectEdit *edlevAdr1Adresse = nullptr;
    TQ27ObjectEdit *edlevAdr1Adresse2 = nullptr;
    TQ27ObjectEdit *edlevAdr1postnr = nullptr;
    TQ27ObjectEdit *edlevAdr1by = nullptr;
    QCheckBox *cbAktiv1 = nullptr;
    TQ27ObjectEdit *edlevAdr2Navn = nullptr;
    TQ27ObjectEdit *edlevAdr2Adresse = nullptr;
    TQ27ObjectEdit *edlevAdr2Adresse2 = nullptr;
    TQ27ObjectEdit *edlevAdr2postnr = nullptr;
    TQ27ObjectEdit *edlevAdr2by = nullptr;
    QCheckBox *cbAktiv2 = nullptr;
    TQ27ObjectEdit *edlevAdr3Navn = nullptr;
    TQ27ObjectEdit *edlevAdr3Adresse = nullptr;
    TQ27ObjectEdit *edlevAdr3Adresse2 = nullptr;
    TQ27ObjectEdit *edlevAdr3postnr = nullptr;
    TQ27ObjectEdit *edlevAdr3by = nullptr;
    QCheckBox *cbAktiv3 = nullptr;
    TfmErrorPanel *fmErrorPanel1 = nullptr;
    QPushButton *btnAnnuller = nullptr;
    QPushButton *btnOverfoer = nullptr;
    QPushButton *btnNaeste = nullptr;
    QPushButton *btnForrige = nullptr;
    TKOVObjectController *pocKunde = nullptr;
    TKOVEditSession *esMain = nullptr;

protected:
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void OpretMenu();
    void OpretVaerktoejslinie();
    // Makes Ny the customer shown (a new one when null), with a new customer's defaults.
    void VisKunde(TKundeStateCO *Ny);
    void SaetStandardvaerdier(TKundeStateCO *Kunde);
    void VisLeveringsAdresse();
    void AktivLevering(int Nr, bool Til);
    // A postal code or town field left with another text: the other one of its address from the server.
    void PostNummerForladt(QLineEdit *Felt);
    // The customer's account in the property's chart (one reference for the caller), null when none.
    TKontoStateCO *HentKonto();
    void KontrollerKontoTekst();
    void OpretKonto();
    void GemKonto(TKontoStateCO *Konto);
    void ForeslaaNavn();
    bool Laast() const;
    int SysNr() const;

    TKundeStateCO *FKunde = nullptr;
    TTilstand FTilstand = Ny;
    int FIndlaestKonto = 0;
    bool FOverfoerTilladt = false;
    bool FNavigerer = false;
    TStamdataFaktureringStateCO *FStamdata = nullptr;
    QString FTekstVedIndgang;
};
