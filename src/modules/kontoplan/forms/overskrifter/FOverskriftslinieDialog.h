#pragma once

// The dialog "Overskriftslinier": the headings one level below a heading of the chart of accounts, each
// starting at an account inside the heading's range. A committed line is saved on the server at once.

#include "modules/kontoplan/businessclasses/KontoOverskriftStateCO.h"
#include "modules/kontoplan/forms/kontoplan/KontoOverskrift.h"
#include "modules/kontoplan/forms/overskrifter/AbstraktOverskriftsliniedialog.h"

class TOverskriftsliniedialog
    : public TOverskriftsliniedialogAf<TKontoOverskriftStateCO, TKontoOverskriftsDialogController>
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51020000;

    Q_INVOKABLE explicit TOverskriftsliniedialog(QWidget *Owner = nullptr);

    // Edits the lines of Kontroller's call (not owned; it outlives the dialog).
    void Init(TKontoOverskriftsDialogController *Kontroller);

    QPushButton *pbLuk = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

    QAction *pmiNyLinie = nullptr;
    QAction *pmiSletLinie = nullptr;
    QAction *pmiFortryd = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

    bool ErTom(TKOVForretningsKlasse *Linie) const override;
    // The account typed is the line's from-account.
    void NoegleIndtastet(TKOVForretningsKlasse *Linie, TKOVEditSession *Session) override;
    void GemPaaServer(TKOVForretningsKlasse *Linie) override;
    void Slet(TKOVForretningsKlasse *Linie, const std::function<bool(TKOVForretningsKlasse *)> &Gemt) override;

private:
    bool FPlaceret = false;
};
