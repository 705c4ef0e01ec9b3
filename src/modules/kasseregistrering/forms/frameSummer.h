#pragma once

// The sums at the bottom of cash-book entry: left the balance of each payment type of the property,
// kept current while the user types; right, on request, the sums of the current posting's voucher,
// reference and payment type, and the number of open notes.
//
// The host wires it to its posting grid: SetPosteringsGrid gives the grid whose postings correct the
// balances, and the host tells the frame when the current posting changed (HuskPostering), when a value
// was typed in it (JusterSaldo) and when its row was committed (KontrollerBetalingsart).

#include <memory>

#include <QPointer>

#include "controls/Q27Frame.h"

class QLabel;
class TEksternposteringStateCO;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TKOVObjectList;
class TKOVObjectListCtrl;
class TQ27EditSession;
class TQ27Grid;
class TQ27ObjectEdit;
class TQ27ObjectNumEdit;
class TQ27Panel;
class TSumFeltController;

class TfmSummer : public TframeQ27
{
    Q_OBJECT

public:
    explicit TfmSummer(QWidget *Parent = nullptr);
    ~TfmSummer() override;

    TSumFeltController *Controller() const { return FController.get(); }

    // The posting grid whose postings in error correct the balances; null until the host sets it.
    void SetPosteringsGrid(TKOVObjectListCtrl *Grid);
    // Reads the balance lines again and shows them, corrected for the grid's postings in error; then,
    // also after a failure, SummerIndlaest.
    void HentSaldi();
    // Hidden: disabled and of height 0; else enabled with Hoejde.
    void VisSummer(bool Skjul, int Hoejde);

    // The balance lines shown (TAfstemningsLinieStateCO), in row order.
    TKOVObjectList *Saldi() const;

    // The host's notices about the current posting.
    void HuskPostering(TEksternposteringStateCO *Postering);
    void JusterSaldo(TEksternposteringStateCO *Postering);
    void KontrollerBetalingsart(TEksternposteringStateCO *Postering);
    // "&Vis sum": the sums of the posting and the notes count; the server's answer.
    bool VisSum(TEksternposteringStateCO *Postering);
    // The notes count for the posting (null: none current).
    void VisNotatAntal(TEksternposteringStateCO *Postering);

    TQ27Panel *panSummer;
    TQ27Panel *panVenstreSummer;
    TQ27Panel *panHoejreSummer;
    TQ27Grid *grSummer;
    QLabel *lbNr;
    QLabel *lbBeloeb;
    QLabel *lbExclMoms;
    QLabel *lbMoms;
    QLabel *lbBilag;
    QLabel *lbRef;
    QLabel *lbType;
    QLabel *lbAabneNotater;
    TQ27ObjectNumEdit *oneBilag;
    TQ27ObjectNumEdit *oneSumBilagBrutto;
    TQ27ObjectNumEdit *oneSumBilagNetto;
    TQ27ObjectNumEdit *oneSumBilagMoms;
    TQ27ObjectEdit *oeIdFelter;
    TQ27ObjectNumEdit *oneSumIDFelter;
    TQ27ObjectNumEdit *oeBetalingsArt;
    TQ27ObjectNumEdit *oneSumBetalingsArt;
    TQ27ObjectNumEdit *Q27ObjectNumEdit2;
    TKOVObjectController *ocSummerVenstre;
    TKOVObjectController *ocSummerHoejre;
    TKOVObjectController *ocSummerHoejreNotater;
    TQ27EditSession *esSummer;

signals:
    // The balance lines were read again (also after a failed read).
    void SummerIndlaest();
    // A committed posting's payment type has no balance line: the host reloads the balances.
    void ListSummerOensket();

private:
    void Vis(TKOVObjectController *Controller, TKOVForretningsKlasse *Obj);

    std::unique_ptr<TSumFeltController> FController;
    QPointer<TKOVObjectListCtrl> FPosteringsGrid;
};
