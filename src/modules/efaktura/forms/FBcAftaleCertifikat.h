#pragma once

// The dialog "Bank oplysninger ": a district's bank agreements of account look-up (payment solutions 9 and
// 11) and the bank accounts of its properties read under the chosen one. A bank line is saved when the
// user leaves it; the property's CVR number then gets its consent to the district's mailbox company
// (3771/4002) when it has none.

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class TBankOplSoegeParamStateCO;
class TBcAftaleCertifikatStateCO;
class TKOVEditSession;
class TKOVObjectController;
class TKredsBankOplStateCO;
class TQ27Grid;
class TfmErrorPanel;

class TfrmBcAftaleCertifikat : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 2070100;
    // The payment solutions of account look-up that the dialog lists.
    static constexpr int BankConnectKontokik = 9;
    static constexpr int DanskeBankKontokik = 11;
    // The company whose consent every bank line's CVR number needs.
    static constexpr int SamtykkeProjNr = 3771;
    static constexpr int SamtykkeVirkNr = 4002;
    // The end of a mandate without one.
    static constexpr int AabenSlutdato = 99991231;
    // The columns without a property, addressed by their index.
    static constexpr int AktivKolonne = 3;
    static constexpr int BetalingsartKolonne = 5;
    static constexpr int StopdatoKolonne = 7;

    Q_INVOKABLE explicit TfrmBcAftaleCertifikat(QWidget *Owner = nullptr);
    ~TfrmBcAftaleCertifikat() override;

    int KredsNr() const { return FKredsNr; }
    qint64 KredsCvr() const { return FKredsCvr; }
    TBankOplSoegeParamStateCO *SoegeParam() const { return FSoegeParam; }
    TBcAftaleCertifikatStateCO *AktuelAftale() const;
    TKredsBankOplStateCO *AktuelKonto() const;

    // Closing with changes of a bank line saves them first; the dialog stays open when that fails.
    void done(int Result) override;

    // The cell texts of the columns that the dialog works out.
    static QString AktivTekst(const TBcAftaleCertifikatStateCO *Aftale);
    static QString BetalingsloesningTekst(const TBcAftaleCertifikatStateCO *Aftale);
    // "Betalingsart" entered for a line: the first of its statement accounts whose number (basic account and
    // sub-account in one) it is; another number changes nothing, anything else clears the account.
    static void SaetBetalingsart(TKredsBankOplStateCO *Linie, const QString &Tekst);
    // The line completed by the server for its property: name, system, property and CVR numbers and the
    // accounts its statements may go to. Indtastet names the key typed ("EJENDOMSNR", "CVRNR"), which alone
    // names the property; empty keeps both.
    void OpdaterEjendom(TKredsBankOplStateCO *Linie, const QString &Indtastet);

    QLabel *lblOverskrift = nullptr;
    TQ27Grid *grBcAftale = nullptr;
    QPushButton *btnOpretAftale = nullptr;
    QPushButton *btnSletAftale = nullptr;
    TQ27Grid *grdBankOpl = nullptr;
    QPushButton *btnLuk = nullptr;
    QPushButton *btnVisNye = nullptr;
    QPushButton *btnVisAlle = nullptr;
    QPushButton *btnFortryd = nullptr;
    QPushButton *btnSlet = nullptr;
    QPushButton *btnHjaelp = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

    TKOVObjectController *pocAftale = nullptr;
    TKOVObjectController *pocBankOpl = nullptr;
    TKOVEditSession *esBankOpl = nullptr;

private:
    void OpretKolonner();
    void HentKredsCvr();
    void IndlaesAftaler();
    // The agreements and the chosen one's lines read again, the typing of a line undone.
    void LaesIgen();
    void AftaleValgt();
    void IndlaesKonti();
    void VisKonti(bool Nye);
    void OpdaterKnapper();
    bool GemKonto();
    void OpretTilladelse(TKredsBankOplStateCO *Linie);
    // Saves the changes of the bank line being edited; true when there were none or they were saved.
    bool GemAendringer();
    void Fortryd();
    void SletKonto();
    void SletAftale();
    void OpretAftale();

    int FKredsNr = 0;
    qint64 FKredsCvr = 0;
    TBankOplSoegeParamStateCO *FSoegeParam = nullptr;
    bool FIndlaeserKonti = false;
    bool FSamtykkeAfvist = false;
    QString FValgtAftale;
    QMetaObject::Connection FFokusForbindelse;
};
