#pragma once

// "Slut postering": a wanted change of one statement line turned into an adjusting posting on the line's
// account and its counter-posting on an account the user types. The change may be split over several
// counter-accounts: each save posts the part typed in the second row, and the dialog stays open until
// nothing of the change is missing.

#include <QString>

#include "controls/Q27Dialog.h"

class EKOVInvalidValue;
class QAction;
class QPushButton;
class TKOVRequestHandler;
class TKontoNummer14CifretStateCO;
class TMultiError;
class TOpgoerelseStateCO;
class TPosteringStateCO;
class TQ27Edit;
class TQ27KontoNrEdit;
class TQ27NumEdit;
class TfmErrorPanel;

// What a statement picture tells the combined save-and-recalculate call; a picture that opens the dialog
// implements it, and the postings then go through that call instead of the plain save.
class IBilledGenberegning
{
public:
    virtual QString GenberegningBilledKode() const = 0;
    virtual int GenberegningBilledDele() const = 0;
    virtual bool GenberegningVisAlle() const = 0;
    virtual bool GenberegningPrimaerSupplerendeKunNul() const = 0;
    virtual bool GenberegningSekundaerSupplerendeKunNul() const = 0;

protected:
    ~IBilledGenberegning() = default;
};

class TfrmStatusEfterPosteringLilleDialog : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 80103000;
    // Bits of the value flags: which of the wanted values take part.
    static constexpr int FlagBeloeb = 1;
    static constexpr int FlagKvantum1 = 2;
    static constexpr int FlagKvantum2 = 4;

    // The wanted change: amount, quantity 1 and quantity 2.
    struct TOensket
    {
        double Beloeb = 0;
        double Kvantum1 = 0;
        double Kvantum2 = 0;
    };

    explicit TfrmStatusEfterPosteringLilleDialog(QWidget *Owner = nullptr);
    ~TfrmStatusEfterPosteringLilleDialog() override;

    // Shows the dialog modally for the account Konto and frees it. Posted is true when any part of the
    // change was saved, also when the user cancelled afterwards (the picture must be recalculated then);
    // the result is true when the dialog was not cancelled. SkriveAdgang -1 keeps the dialog's write
    // level, Modkonto -1 proposes no counter-account, Bilag 0 or the integer empty value is none.
    static bool SlutPosteringForKonto(QWidget *Owner, const QString &Posteringstekst, int SkriveAdgang, int Modkonto,
        bool &Posted, int Flag, const TOensket &Oensket, QChar Regnskabstype, const TKontoNummer14CifretStateCO *Konto,
        int Bilag);
    // The same from a posting (its account, codes, text, voucher and accounting type) or else from the
    // statement line (with no voucher); with neither, accounting type ' '.
    static bool SlutPostering(QWidget *Owner, const TPosteringStateCO *Postering, int SkriveAdgang, int Modkonto,
        bool &Posted, int Flag, const TOensket &Oensket, const TOpgoerelseStateCO *Linie);

    // Set-up, as the show procedures make it.
    void SaetOp(const QString &Posteringstekst, int SkriveAdgang, int Modkonto, int Flag, const TOensket &Oensket,
        QChar Regnskabstype, const TKontoNummer14CifretStateCO *Konto, int Bilag);
    // Posts the part in the second row (accept mark ' ' or 'A'); on success what is left of the change
    // moves into the rows, and the dialog closes when nothing is left. True when the part was saved.
    bool GenererPosteringer();
    // True when some part of the change was saved.
    bool NogetGemt() const { return FNogetGemt; }

    int GetSkriveAdgang() const override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    TQ27Edit *edPosteringstekst;
    TQ27Edit *edPosteringstekstModkonto;
    TQ27NumEdit *neBilag;
    TQ27NumEdit *neBilagModkonto;
    TQ27NumEdit *neOensketKvantum2;
    TQ27NumEdit *neOensketKvantum1;
    TQ27NumEdit *neOensketBeloeb;
    TQ27NumEdit *neDifferenceKvantum2;
    TQ27NumEdit *neDifferenceKvantum1;
    TQ27NumEdit *neDifferenceBeloeb;
    TQ27KontoNrEdit *kneAktuelKonto;
    TQ27KontoNrEdit *kneModKonto;
    QPushButton *btnAnnuller;
    QPushButton *btnHjaelp;
    TfmErrorPanel *fmErrorPanel;
    QAction *mniAccAdvarsler;
    QAction *mniKontoplan;
    QAction *mniRegnemaskine;
    TKOVRequestHandler *reqGenererPosteringer;
    TKOVRequestHandler *reqLukDialog;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    // One save of the two postings at the acceptance level: through the picture's combined call when the
    // owner is a picture and the call is enabled, else the plain save. Raises EKOVSaveException when the
    // server refuses.
    virtual void SendPosteringer(
        int Niveau, TPosteringStateCO *Postering, TPosteringStateCO *Modpostering, TMultiError *&Spoergsmaal);

private:
    // Saves the two postings, confirming the server's questions; true when they were stored.
    bool GemPosteringer();
    void UdfyldPostering(TPosteringStateCO *Postering, bool Modkonto, const double Vaerdier[3], int Bilag) const;
    void EfterGemning();
    void VaelgModkonto();
    void VisKontokort(bool Modkonto);
    void FokuserModkonto();
    void SaetModkonto(int Konto);
    // A field's impossible value, in the panel with its code.
    void VisUgyldigVaerdi(const EKOVInvalidValue &E);
    // The three value fields of a row, in the order of the flags.
    static double Vaerdi(const TQ27NumEdit *Felt);

    TKontoNummer14CifretStateCO *FKonto = nullptr;
    QChar FRegnskabstype = QLatin1Char(' ');
    QChar FAccept = QLatin1Char(' ');
    int FFlag = 0;
    int FSkriveAdgang = -1;
    bool FFaerdig = true;
    bool FNogetGemt = false;
};
