#pragma once

// The dialog "Kobling mellem tekst og kontonr": the rules of one bank-data link (or of none) that send a
// bank line whose text holds a rule's text to the rule's account. A committed row is saved at once;
// "Aktiver alle" activates every rule in one call, and the rules ticked in "Vælg" can be copied to
// another property.

#include <QList>

#include "controls/Q27Dialog.h"

class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolBar;
class TBankdataSammenhaengStateCO;
class TBankdataTekstTilKontoStateCO;
class TKOVEditSession;
class TKOVObjectController;
class TQ27Grid;
class TfmErrorPanel;

class TfrmBankdataTekstTilKonto : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 70112300;
    // The column "Vælg", bound to no property.
    static constexpr int VaelgKolonne = 0;
    // The highest user type that may tick rules, and so copy them.
    static constexpr int HoejesteKopiBrugertype = 20;

    Q_INVOKABLE explicit TfrmBankdataTekstTilKonto(QWidget *Owner = nullptr);
    ~TfrmBankdataTekstTilKonto() override;

    // Shows the rules of Sammenhaeng (null: of none) modally. The caller keeps the link.
    static void Vis(QWidget *Owner, TBankdataSammenhaengStateCO *Sammenhaeng);

    // Sets the link (counted while the dialog lives) and lists its rules.
    void LaesTekster(TBankdataSammenhaengStateCO *Sammenhaeng);
    TBankdataTekstTilKontoStateCO *AktuelTekst() const;
    bool ErAfkrydset(const TBankdataTekstTilKontoStateCO *Tekst) const;
    void SaetAfkrydset(TBankdataTekstTilKontoStateCO *Tekst, bool Afkrydset);
    int AntalAfkrydsede() const { return int(FAfkrydsede.size()); }

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    // "Ann&uller", the Cancel key and the window's close: the cell being typed is dropped.
    void reject() override;
    // The Cancel key closes as "Ann&uller" does, also while a cell is being typed in.
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    QMenuBar *mmMain = nullptr;
    QToolBar *cbMain = nullptr;
    TQ27Grid *ogMain = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *pbLuk = nullptr;
    QPushButton *pbCancel = nullptr;

    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

    QAction *mniNy = nullptr;
    QAction *mniSlet = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniKontokort = nullptr;
    QAction *mniKontoplan = nullptr;
    QAction *mniKopier = nullptr;
    QAction *mniMarkerAlle = nullptr;
    QMenu *pmMain = nullptr;
    QAction *pmSlet = nullptr;
    QAction *pmKontoplan = nullptr;
    QAction *pmKopier = nullptr;
    QAction *pmMarkerAlle = nullptr;

private:
    void OpretMenuer();
    void OpretKolonner();

    void mniNyClick();
    void pmSletClick();
    void mniFortrydClick();
    void mniKontokortClick();
    void pmKontoplanClick();
    void pmKopierClick();
    void pmMarkerAlleClick();
    void pbLukClick();

    void GemTekst(TBankdataTekstTilKontoStateCO *Tekst);
    // Sends the rules just activated in one call, again after each EReconnected.
    void GemAktiverede(const QList<TBankdataTekstTilKontoStateCO *> &Tekster);
    void KopierTilEjendom();
    int SystemNummer() const;
    bool MaaAfkrydse() const;

    // Counted.
    TBankdataSammenhaengStateCO *FSammenhaeng = nullptr;
    // The ticked rules, each counted.
    QList<TBankdataTekstTilKontoStateCO *> FAfkrydsede;
};
