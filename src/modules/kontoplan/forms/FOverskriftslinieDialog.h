#pragma once

// The dialog "Overskriftslinier": the headings one level below a heading of the chart of accounts, each
// starting at an account inside the heading's range. A committed line is saved on the server at once.

#include "controls/Q27Dialog.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class TKOVEditSession;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TKontoOverskriftStateCO;
class TKontoOverskriftsDialogController;
class TQ27Grid;
class TfmErrorPanel;

class TOverskriftsliniedialog : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51020000;

    Q_INVOKABLE explicit TOverskriftsliniedialog(QWidget *Owner = nullptr);
    ~TOverskriftsliniedialog() override;

    // Edits the lines of Kontroller's call (not owned; it outlives the dialog).
    void Init(TKontoOverskriftsDialogController *Kontroller);

    TKontoOverskriftStateCO *AktuelLinie() const;
    // A line was saved or deleted on the server.
    bool Aendret() const { return FAendret; }

    // The Cancel key and the window's close: what was typed and not saved is undone; cancel.
    void reject() override;
    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLabel *lblFraKonto = nullptr;
    TQ27Grid *grOverskriftslinier = nullptr;
    QLabel *lblTilKonto = nullptr;
    QPushButton *pbLuk = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

    TKOVObjectController *poc = nullptr;
    TKOVEditSession *es = nullptr;

    QMenu *pmOverskriftslinier = nullptr;
    QAction *pmiNyLinie = nullptr;
    QAction *pmiSletLinie = nullptr;
    QAction *pmiFortryd = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void OpretKolonner();
    // The range check of a line; false (with the error on "kontonummer") outside it.
    bool KontrollerLinie(TKontoOverskriftStateCO *Linie);
    // The range check and the save of each line the commit stores; a refusal raises EKOVSaveException.
    void GemLinier();
    bool ErGemt(TKOVForretningsKlasse *Linie) const;

    void NyLinie();
    void SletLinie();
    void Fortryd();
    void Luk();

    TKontoOverskriftsDialogController *FKontroller = nullptr;
    bool FAendret = false;
    bool FPlaceret = false;
};
