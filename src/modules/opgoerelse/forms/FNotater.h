#pragma once

// The notes dialog "Notater": the notes of the current property that concern the caller (cash book,
// statement, completion or delivery) beside the editing of one of them. Notes are found by account,
// made, saved, deleted, accepted and their acceptance withdrawn. The list follows its current row into
// the editing half after a short pause, so that moving through the list stays quick.

#include "controls/Q27Dialog.h"
#include "controls/Q27ModulDialoger.h"

class QMenuBar;
class QPushButton;
class QTimer;
class QWidget;
class TKOVRequestHandler;
class TNotatKaldParametreCO;
class TNotatStateCO;
class TQ27KontoNrEdit;
class TQ27RadioButton;
class TfmErrorPanel;
class TfmNotatListe;
class TfmNotatVedligehold;

class TfrmNotater : public TfrmQ27Dialog, public INotaterDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51100000;
    static constexpr int IngenNotatPaaKonto = 1120004;
    static constexpr int UgemteAendringer = 1120015;
    // The pause before the list's current note is shown for editing.
    static constexpr int VisNotatPause = 500;

    Q_INVOKABLE explicit TfrmNotater(QWidget *Owner = nullptr);
    ~TfrmNotater() override;

    void Initialiser(TKOVForretningsKlasse *Parametre, TfmErrorPanel *ErrorPanel, int Left, int Top) override;
    // A failed first load closes the dialog at once.
    int exec() override;

    void SaetSoegningTilgaengelig(bool Tilgaengelig);
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    void UpdateControlStates() override;

    // The commands of the menus and buttons.
    void NytNotat();
    bool GemNotat();
    void Fortryd();
    void SletNotat();
    void AccepterNotat();
    void OphaevAccept();
    void Kontoplan();
    void pbLukClick();

    QMenuBar *mmNotater = nullptr;
    QWidget *panVaerktoej = nullptr;
    QAction *mniMenu = nullptr;
    QAction *mniNyNotat = nullptr;
    QAction *mniSletNotat = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniVisKontokort = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QAction *mniGemNotat = nullptr;
    QAction *mniAccNotat = nullptr;
    QAction *mniOphaevAcc = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QAction *mniKontoplan = nullptr;
    QAction *acKontoplan = nullptr;
    QMenu *pmGrid = nullptr;
    QAction *mniNy = nullptr;
    QAction *mniPopFortryd = nullptr;
    QAction *mniPopAccNotat = nullptr;
    TQ27KontoNrEdit *edKonto = nullptr;
    TQ27RadioButton *rbRelevante = nullptr;
    TQ27RadioButton *rbAlleGyldige = nullptr;
    TQ27RadioButton *rbAlle = nullptr;
    TfmNotatListe *frameNotatListe = nullptr;
    TfmNotatVedligehold *frameNotatVedligehold = nullptr;
    TfmErrorPanel *frameErrorPanel = nullptr;
    QPushButton *pbLuk = nullptr;
    QTimer *tmVisNotat = nullptr;
    TKOVRequestHandler *reqFokuserNotat = nullptr;
    TKOVRequestHandler *reqFokusKontonr = nullptr;
    TKOVRequestHandler *reqFokuserGrid = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void OpretMenu();
    void soegekriterierAendret();
    void FokuserNotat();
    // The typed account (basic account * 100 + sub-account); 0 for none.
    int TastetKonto() const;
    void ListeFlyttet();
    // Shows the list's current note at once when the pause is still running.
    void VentPaaVisning();
    bool MaaForladeNotat();
    void IndsaetINotatListe(TNotatStateCO *Notat);
    void FlytTil(TNotatStateCO *Notat);
    // After an accept or its withdrawal: the note shown again where it stands in the list.
    void VisIgen(TNotatStateCO *Notat);

    TNotatKaldParametreCO *FParametre = nullptr;
    TfmErrorPanel *FKaldersFejlpanel = nullptr;
    bool FFokuserer = false;
    bool FFoersteFokus = false;
    bool FFlytter = false;
    bool FOpretter = false;
    bool FAfbrudt = false;
};
