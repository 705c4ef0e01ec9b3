#pragma once

// The posting defaults of cash-book entry: the strip of combo boxes above the posting grid in which the
// user chooses, per property, how a new posting line is pre-filled (date, type or payment type,
// reference, voucher, link). Read from the server when the frame is made, stored once when it closes.

#include <QList>
#include <QString>

#include "controls/Q27Frame.h"

class QLabel;
class TEksternposteringStateCO;
class TKOVObjectList;
class TKOVObjectListCtrl;
class TQ27ComboBox;
class TQ27ControlBar;
class TQ27Panel;

class TfmForvalg : public TframeQ27
{
    Q_OBJECT

public:
    explicit TfmForvalg(QWidget *Parent = nullptr);
    ~TfmForvalg() override;

    // Fills NyPostering, a new row of Grid, from the defaults; Forrige is the posting on the row above
    // (null for none). The changes reach the grid as one edit; an impossible day becomes error 1 of
    // "posteringsDato" on the new posting.
    void AnvendForvalg(
        TKOVObjectListCtrl *Grid, TEksternposteringStateCO *NyPostering, TEksternposteringStateCO *Forrige);
    // Completes the type list with the property's payment types and those of the balance lines
    // (TAfstemningsLinieStateCO), once.
    void TilfoejBetalingsarter(const TKOVObjectList *Saldi);
    // Rebuilds the payment types of the type list after they were changed.
    void GenindlaesBetalingsarter();
    // The combo boxes are enabled when the user may change the property's data.
    void OpdaterKontroller();
    // Stores the defaults, once per frame and never for a property opened for reading only; a failed
    // store is not repeated.
    void GemForvalg();

    // The last date default lacked its day, month or year.
    bool DatoUfuldstaendig() const { return FDatoUfuldstaendig; }

    // Any combo's change: a text that matches no item selects "Ingen".
    void cmbDagChange(TQ27ComboBox *Sender);

    QLabel *lbForvalg;
    QLabel *lbDag;
    QLabel *lbMaaned;
    QLabel *lbAar;
    QLabel *lbType;
    QLabel *lbReference;
    QLabel *lbBilag;
    QLabel *lbLink;
    TQ27Panel *panTop;
    TQ27ControlBar *cbarForvalg;
    TQ27Panel *panDatoForvalg;
    TQ27Panel *panType;
    TQ27Panel *panReference;
    TQ27Panel *Q27Panel1;
    TQ27Panel *panBilagsnummer;
    TQ27ComboBox *cmbDag;
    TQ27ComboBox *cmbMaaned;
    TQ27ComboBox *cmbAar;
    TQ27ComboBox *cmbType;
    TQ27ComboBox *cmbRef1;
    TQ27ComboBox *cmbRef2;
    TQ27ComboBox *cmbBilag;
    TQ27ComboBox *cmbLink;

private:
    void LaesForvalg();
    void FyldAar();
    void AnvendDato(TKOVObjectListCtrl *Grid, TEksternposteringStateCO *Ny, const TEksternposteringStateCO *Forrige);
    void AnvendType(TEksternposteringStateCO *Ny) const;
    void AnvendReference(TEksternposteringStateCO *Ny, const TEksternposteringStateCO *Forrige) const;
    void AnvendBilag(TEksternposteringStateCO *Ny, const TEksternposteringStateCO *Forrige) const;
    void AnvendLink(TEksternposteringStateCO *Ny, const TEksternposteringStateCO *Forrige) const;
    QList<TQ27ComboBox *> Combos() const;

    bool FGemt = false;
    // The frame chooses an item itself: no user's change to answer.
    bool FVaelgerSelv = false;
    bool FBetalingsarterMangler = true;
    bool FDatoUfuldstaendig = false;
    QString FGemtType;
};
