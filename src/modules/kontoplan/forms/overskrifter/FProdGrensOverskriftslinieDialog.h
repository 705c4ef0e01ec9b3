#pragma once

// The dialog "Overskriftslinier" of the production branches: the sub-headings of one heading, each
// starting at a branch number inside the heading's range. A committed line is saved on the server at
// once.

#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_co.h"
#include "modules/kontoplan/forms/overskrifter/AbstraktOverskriftsliniedialog.h"
#include "modules/kontoplan/forms/overskrifter/ProdGrensOverskrift.h"

class TKOVRequestHandler;

class TProdGrensOverskriftsliniedialog
    : public TOverskriftsliniedialogAf<TProduktionsgrenOverskriftStateCO, TProduktionsgrensOverskriftsDialogController>
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51050000;

    Q_INVOKABLE explicit TProdGrensOverskriftsliniedialog(QWidget *Owner = nullptr);

    // The controller of the call (not owned; it outlives the dialog); the dialog is unchanged.
    void SaetController(TProduktionsgrensOverskriftsDialogController *Controller);

    QPushButton *btnLuk = nullptr;
    QPushButton *btnHjaelp = nullptr;
    TfmErrorPanel *frameErrorPanel = nullptr;

    TKOVRequestHandler *reqFokusFoersteKolonne = nullptr;

    QAction *mniNylinie = nullptr;
    QAction *mniSletLinie = nullptr;
    QAction *mniFortrydRettelser = nullptr;

protected:
    bool ErTom(TKOVForretningsKlasse *Linie) const override;
    void GemPaaServer(TKOVForretningsKlasse *Linie) override;
    void Slet(TKOVForretningsKlasse *Linie, const std::function<bool(TKOVForretningsKlasse *)> &Gemt) override;
    void FokusNoegle() override;
};
