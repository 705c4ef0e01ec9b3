#pragma once

// The dialog "Find posteringer": searches the current property's cash-book postings by period, account
// interval, amounts, codes, initials, text and exclusions. The server does the search; the dialog keeps
// the postings and sums it found for its caller, who may show the dialog again for the next search.

#include "controls/Q27Dialog.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QWidget;
class TFindPosteringerSoegeParamCO;
class TFindPosteringerStateCO;
class TFindSumStateCO;
class TKOVError;
class TKOVObjectController;
class TKOVObjectList;
class TQ27CheckBox;
class TQ27EditSession;
class TQ27GroupBox;
class TQ27KontoNr;
class TQ27ObjectComboBox;
class TQ27ObjectDateEdit;
class TQ27ObjectEdit;
class TQ27ObjectKontoNrEdit;
class TQ27ObjectNumEdit;
class TQ27RadioButton;
class TfmErrorPanel;

class TfrmFindPosteringer : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 70101000;
    // A period date is missing.
    static constexpr int DatoMangler = 1001006;
    // The to-date lies before the from-date.
    static constexpr int TilFoerFra = 1100045;
    // No posting matches the search.
    static constexpr int IngenFundet = 1610124;
    // The account of postings typed without an account.
    static constexpr int KontoUdenKontonummer = 799965;

    Q_INVOKABLE explicit TfrmFindPosteringer(QWidget *Owner = nullptr);
    ~TfrmFindPosteringer() override;

    // The caller's preset; filled after creation and taken over by OverfoerForudfyldning.
    TFindPosteringerSoegeParamCO *Forudfyldning() const { return FForudfyldning; }
    void OverfoerForudfyldning();
    // What the last search gave: whether it found postings, the postings (owned by the dialog) and their
    // sums. Read after the dialog has closed.
    bool Fundet() const { return FFundet; }
    TKOVObjectList *Resultat() const { return FResultat; }
    TFindSumStateCO *ResultatSum() const { return FResultatSum; }
    // Set by an owner that closes the dialog and leaves it to free itself.
    bool LukkesAfEjer() const { return FLukkesAfEjer; }
    void SetLukkesAfEjer(bool Value) { FLukkesAfEjer = Value; }

    TFindPosteringerStateCO *Filter() const;
    // Resets every criterion; with the period its dates too.
    void NulstilFelter(bool MedPeriode);
    void btnFindClick();
    void btnAnnullerClick();
    void btnRydAlleClick();
    // Cancel (Escape) presses "Ann&uller".
    void reject() override;

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    TQ27GroupBox *gbPeriode = nullptr;
    QLabel *laFra = nullptr;
    QLabel *laTil = nullptr;
    TQ27ObjectDateEdit *odanfordringFraDato = nullptr;
    TQ27ObjectDateEdit *odanfordringTilDato = nullptr;
    TQ27GroupBox *gbInterval = nullptr;
    TQ27RadioButton *rbKontointerval = nullptr;
    TQ27RadioButton *rbGrundkontointerval = nullptr;
    TQ27RadioButton *rbPosteringerUdenKontoNummer = nullptr;
    QLabel *laKontoFra = nullptr;
    QLabel *laKontoTil = nullptr;
    QLabel *laKontonrExcl = nullptr;
    TQ27ObjectKontoNrEdit *edKontoIntervalFraKontonr = nullptr;
    TQ27ObjectKontoNrEdit *edKontoIntervalTilKontonr = nullptr;
    TQ27ObjectKontoNrEdit *edKontonrExcl = nullptr;
    QLabel *laGrundFra1 = nullptr;
    QLabel *laGrundTil1 = nullptr;
    QLabel *laGrundFra2 = nullptr;
    QLabel *laGrundTil2 = nullptr;
    QLabel *laGrundSpecifikation = nullptr;
    TQ27ObjectNumEdit *edGrundKontoIntervalFra1 = nullptr;
    TQ27ObjectNumEdit *edGrundKontoIntervalTil1 = nullptr;
    TQ27ObjectNumEdit *edGrundKontoIntervalFra2 = nullptr;
    TQ27ObjectNumEdit *edGrundKontoIntervalTil2 = nullptr;
    TQ27ObjectNumEdit *edGrundKontoIntervalSpecifikation = nullptr;
    TQ27ObjectNumEdit *edBilagPostering = nullptr;
    TQ27ObjectComboBox *cbIdFelt1 = nullptr;
    TQ27ObjectNumEdit *edIdFelt2 = nullptr;
    TQ27ObjectEdit *edPostType = nullptr;
    QPushButton *btnBetalingsart = nullptr;
    TQ27ObjectNumEdit *edKvantum2Postering = nullptr;
    TQ27ObjectNumEdit *edKodeProduktionsgrenFra = nullptr;
    QPushButton *btnProduktionsgrenFra = nullptr;
    TQ27ObjectNumEdit *edKodeProduktionsgrenTil = nullptr;
    QPushButton *btnProduktionsgrenTil = nullptr;
    TQ27ObjectNumEdit *edBelobFra = nullptr;
    TQ27ObjectNumEdit *edBelobTil = nullptr;
    TQ27ObjectEdit *edTekstPostering = nullptr;
    TQ27CheckBox *cbUdenBilagLink = nullptr;
    TQ27CheckBox *cbUdenBetalingsartORI = nullptr;
    TQ27CheckBox *cbUdenOprindelseL = nullptr;
    TQ27GroupBox *gbSortering = nullptr;
    TQ27RadioButton *rbUdenSortering = nullptr;
    TQ27RadioButton *rbStigende = nullptr;
    TQ27RadioButton *rbFaldende = nullptr;
    TQ27ObjectComboBox *cbKodeVirkprivat = nullptr;
    TQ27ObjectComboBox *cbIndberetterKode = nullptr;
    TQ27ObjectComboBox *cbKodePerson = nullptr;
    TQ27ObjectComboBox *cbKodeGodkend = nullptr;
    TQ27ObjectComboBox *cbKodeAflusning = nullptr;
    TQ27ObjectComboBox *cbPosteringsundertype = nullptr;
    TQ27ObjectEdit *edIniLigMed = nullptr;
    TQ27ObjectEdit *edIniForskelligFra = nullptr;
    TQ27ObjectComboBox *cbAjourfoertOperator = nullptr;
    TQ27ObjectDateEdit *odAjourfoertDato = nullptr;
    TQ27ObjectNumEdit *edKodeMoms = nullptr;
    QPushButton *btnMoms = nullptr;
    TQ27ObjectNumEdit *edKodeSted = nullptr;
    QPushButton *btnSted = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *pbHjaelp = nullptr;
    QPushButton *btnFind = nullptr;
    QPushButton *btnAnnuller = nullptr;
    QPushButton *btnRydAlle = nullptr;
    QMenu *pmFindPosteringer = nullptr;
    QAction *mniMoms = nullptr;
    QAction *mniSteder = nullptr;
    QAction *mniProduktionsgrene = nullptr;
    QAction *mniBetalingsarter = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TQ27EditSession *esMain = nullptr;

protected:
    bool event(QEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;

private:
    // Enables the account or the basic-account edits after the chosen interval kind.
    void gbIntervalEnable();
    void edKontoIntervalFraKontonrExit();
    // The pickers put their choice into the filter and focus its field. Felt of the production branch:
    // 0 the menu's choice, 1 the from-branch, 2 the to-branch.
    void VaelgMomskode();
    void VaelgSted();
    void VaelgProduktionsgren(int Felt);
    // F4 in an account or basic-account field: the chosen account, or its basic account, goes into it.
    // False when Felt is none of them or the chart of accounts has no picker.
    bool VaelgKonto(QWidget *Felt);
    // The to-account after the from-account: the same account, or with sub-account 00 all of its basic
    // account's.
    void SaetTilKonto(const TQ27KontoNr *Fra);
    // Leaving a period date empty puts the preset's date back.
    void DatoExit(TQ27ObjectDateEdit *Edit, bool Fra);
    // Moves the focus to Button so that the field being typed in is stored; false when that failed.
    bool GemAktivtFelt(QWidget *Button);
    bool Soeg();
    void FrigivResultat();
    void VaelgBetalingsart();

    TFindPosteringerSoegeParamCO *FForudfyldning = nullptr;
    TKOVObjectList *FResultat = nullptr;
    TFindSumStateCO *FResultatSum = nullptr;
    bool FFundet = false;
    bool FLukkesAfEjer = false;
};
