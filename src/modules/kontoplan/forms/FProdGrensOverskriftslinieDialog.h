#pragma once

// The dialog "Overskriftslinier" of the production branches: the sub-headings of one heading, each
// starting at a branch number inside the heading's range. A committed line is saved on the server at
// once.

#include "controls/Q27Dialog.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class TKOVEditSession;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TKOVRequestHandler;
class TProduktionsgrenOverskriftStateCO;
class TProduktionsgrensOverskriftsDialogController;
class TQ27Grid;
class TfmErrorPanel;

class TProdGrensOverskriftsliniedialog : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51050000;

    Q_INVOKABLE explicit TProdGrensOverskriftsliniedialog(QWidget *Owner = nullptr);
    ~TProdGrensOverskriftsliniedialog() override;

    // The controller of the call (not owned; it outlives the dialog); the dialog is unchanged.
    void SaetController(TProduktionsgrensOverskriftsDialogController *Controller);

    TProduktionsgrenOverskriftStateCO *AktuelLinie() const;
    bool Aendret() const { return FAendret; }
    // "Slet linie" only on a heading of the dialog's level.
    void OpdaterMenu();

    void reject() override;
    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLabel *lblFraKonto = nullptr;
    TQ27Grid *grOverskriftslinier = nullptr;
    QLabel *lblTilKonto = nullptr;
    QPushButton *btnLuk = nullptr;
    QPushButton *btnHjaelp = nullptr;
    TfmErrorPanel *frameErrorPanel = nullptr;
    TKOVObjectController *poc = nullptr;
    TKOVEditSession *es = nullptr;
    TKOVRequestHandler *reqFokusFoersteKolonne = nullptr;

    QMenu *pmOverskriftslinier = nullptr;
    QAction *mniNylinie = nullptr;
    QAction *mniSletLinie = nullptr;
    QAction *mniFortrydRettelser = nullptr;

private:
    void OpretKolonner();
    // The range check; false with the error on "fraProduktionsGren" outside it.
    bool KontrollerLinie(TProduktionsgrenOverskriftStateCO *Linie);
    void GemLinier();
    bool ErGemt(TKOVForretningsKlasse *Linie) const;
    void VisFejl(const TKOVError *Fejl);

    void NyLinie();
    void SletLinie();
    void Fortryd();
    void Luk();

    TProduktionsgrensOverskriftsDialogController *FController = nullptr;
    bool FAendret = false;
};
