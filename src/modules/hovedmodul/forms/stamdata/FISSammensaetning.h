#pragma once

// The dialog "I/S Sammensætning": the composition of a partnership property (an I/S) for the period
// that holds the end of the task selection's accounting period: its participants with their numbers
// and shares, and whether the shares are percentages or parts of a number of shares. It creates the
// composition of a property that has none, copies and deletes the period. After every change that went
// through, the composition is read again, so the dialog shows what the server holds.

#include <functional>

#include "controls/Q27Dialog.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class TISOplStateCO;
class TISSammensaetningStateCO;
class TKOVEdit;
class TKOVEditSession;
class TKOVObjectController;
class TMultiError;
class TQ27ComboBox;
class TQ27DateEdit;
class TQ27Grid;
class TQ27NumEdit;
class TQ27Panel;
class TfmErrorPanel;

class TfrmISSammensaetning : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 2060000;
    // The number of shares is 0 or less.
    static constexpr int AntalDeleForLille = 1403005;
    // The text typed as the I/S property is no number.
    static constexpr int EjendomIkkeTal = 1403081;
    // The number of shares of a composition whose shares are percentages.
    static constexpr int ProcentDele = 100;

    Q_INVOKABLE explicit TfrmISSammensaetning(QWidget *Owner = nullptr);
    ~TfrmISSammensaetning() override;

    // The composition shown; never null once the dialog was shown.
    TISSammensaetningStateCO *Sammensaetning() const { return FSammensaetning; }

    void UpdateControlStates() override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TQ27Panel *panHoved = nullptr;
    QLabel *lblTitel = nullptr;
    TQ27ComboBox *cbEjendomsNr = nullptr;
    TKOVEdit *edEjendomnavn = nullptr;
    TQ27DateEdit *edFradato = nullptr;
    TQ27DateEdit *edTilDato = nullptr;
    QRadioButton *rbDelIPct = nullptr;
    QRadioButton *rbDelIAndele = nullptr;
    TQ27NumEdit *edAntalDele = nullptr;
    TQ27Grid *grISDeltager = nullptr;
    TKOVObjectController *pocISDeltager = nullptr;
    TKOVEditSession *esISDeltager = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TQ27Panel *panKnapper = nullptr;
    QPushButton *btnLuk = nullptr;
    QPushButton *btnNyIS = nullptr;
    QPushButton *btnKopiPeriode = nullptr;
    QPushButton *btnSletPeriode = nullptr;
    QMenu *pmMain = nullptr;
    QAction *pmiSlet = nullptr;
    QAction *mniFortrydRettelser = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void OpretGrid();
    void OpretMenu();
    void FormShow();
    void FyldISListe();
    void LaesSammensaetning();
    void VisSammensaetning();
    void VisDeleMaade();
    void LaesOgVis();
    void EjendomForladt();
    void btnNyISClick();
    // Saves the current participant; false when the server refused it or objected.
    bool GemDeltager();
    void GemSammensaetning();
    void rbDelIPctClick();
    void rbDelIAndeleClick();
    void AntalDeleForladt();
    void btnKopiPeriodeClick();
    void btnSletPeriodeClick();
    void pmiSletClick();
    void mniFortrydRettelserClick();
    void btnLukClick();

    // Runs a change of the composition with the hourglass and one repeat after a reconnection; a refusal
    // is shown and the composition is not read again. Objections come back through Kald's argument and
    // are shown. False when it was refused or objected to.
    bool Aendr(const std::function<void(TMultiError *&Fejl)> &Kald);
    void SaetAntalDeleRedigerbar(bool Redigerbar);
    TISOplStateCO *AktuelDeltager() const;
    // Remembers the participant whose save was refused (null: none), holding one reference.
    void HuskIkkeGemt(TISOplStateCO *Deltager);
    bool ErNy() const;

    int FKredsNr = -1;
    int FDato = 0;
    TISSammensaetningStateCO *FSammensaetning = nullptr;
    // The participant whose last save the server refused, while the grid still shows it: "L&uk" tries it
    // again, so it is not lost without a word.
    TISOplStateCO *FIkkeGemt = nullptr;
    bool FVist = false;
    bool FGenlaesVentende = false;
    bool FNytISTilstand = false;
    bool FAntalDeleAendret = false;
    bool FEjendomAendret = false;
    bool FViser = false;
    int FFokusRaekke = -1;
};
