#pragma once

#include <exception>

// Declares TfrmKonterKontaltSalg, "Kontering af kontant salg": the payment of a posted cash sale, saved as
// one cash-book posting on the invoice's customer account with the payment type the user picks, after
// which the invoice is marked paid.

#include <optional>

#include "controls/Q27Dialog.h"
#include "modules/main/TabtSvar.h"

class QLineEdit;
class QPushButton;
class TBlanketStateCO;
class TEksternposteringStateCO;
class TQ27KontoNrEdit;
class TQ27NumEdit;
class TfmErrorPanel;

class TfrmKonterKontaltSalg : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 7060400;
    static constexpr int InfoKontant = 1630511;
    static constexpr int FejlIkkeGemt = 1630510;
    static constexpr int FejlBetalingsart = 1505100;
    // The integer null of a sub-account number that is not set.
    static constexpr int NullSpec = -2147483647;

    Q_INVOKABLE explicit TfrmKonterKontaltSalg(QWidget *Owner = nullptr);
    ~TfrmKonterKontaltSalg() override;

    // Shows the dialog modally for the posted form and the amount it is paid with; the modal result.
    static int Vis(QWidget *Owner, TBlanketStateCO *Blanket, double Beloeb);

    void SaetBlanket(TBlanketStateCO *Blanket, double Beloeb);
    // The posting of the payment as it is sent; a new object for the caller.
    TEksternposteringStateCO *LavPostering() const;
    void SlaaBetalingsartOp();
    void Ok();
    bool PosteringGemt() const { return FPosteringGemt; }

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    void UpdateControlStates() override;

    TQ27NumEdit *edBetalingsart = nullptr;
    TQ27KontoNrEdit *edBetalingsArtKontonr = nullptr;
    QLineEdit *edBetalingsartKontoNavn = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnAnnuller = nullptr;
    QPushButton *btnHjaelp = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

protected:
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

private:
    int Betalingsart() const;
    // Saves the payment once, putting a question the server asks back to the user and saving again on Yes;
    // false, with 1630510 in the panel, when the payment is not stored, or the text that it may be stored.
    bool GemBetaling();
    // The failure E of the payment's save in the panel.
    void VisIkkeGemt(const std::exception &E);
    void VisInfo();
    // After a lookup without error "OK" takes the focus.
    void TilOk();

    TBlanketStateCO *FBlanket = nullptr;
    double FBeloeb = 0;
    // The payment is in the cash book: a further OK only marks the invoice paid.
    bool FPosteringGemt = false;
    // The last save lost its answer and the cash book could not be read: the server may hold the payment.
    bool FBetalingUafklaret = false;
    // The newest posting under the payment's key before its first save: a payment found after a lost answer was
    // stored since.
    std::optional<TabtSvar::TFoerGemning> FBetalingFoer;
};
