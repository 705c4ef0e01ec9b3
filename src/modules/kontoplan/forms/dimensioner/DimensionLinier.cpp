/*
 * Holds the steps that the dimension screens share around a grid: write access, grid setup, sort
 * keys and the saving of a line. The functions keep no state of their own and work on the objects
 * passed in. A save refused for a duplicate key ends in DimensionsDialog::AfvisDublet, which
 * throws.
 */
#include "modules/kontoplan/forms/dimensioner/DimensionLinier.h"

#include <QAction>
#include <QDate>
#include <QMenu>
#include <QStyle>

#include "controls/AbstraktGridController.h"
#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVObjectController.h"
#include "modules/kontoplan/forms/dimensioner/DimensionsDialogFejl.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/SystemKlasse.h"

namespace DimensionLinier {

bool HarSkriveadgang(const QWidget *Frame, QChar Niveau)
{
    if (!HarOpdateringsAdgang(Niveau, false))
        return false;
    // window() is the topmost parent at the time of the call, so the answer depends on where the
    // frame sits then. If that is not a TfrmQ27, the level test alone decides; user types below 30
    // skip the dialog's own check.
    const auto *dialog = qobject_cast<const TfrmQ27 *>(Frame->window());
    return !dialog || SystemKlasse()->aktuelBrugertype() < 30 || dialog->LandmandOpdateringsAdgang();
}

void OpsaetGrid(TQ27Grid *Grid, TKOVObjectController *Controller, QMenu *Menu, int MinimumHoejde)
{
    Grid->Loaded();
    Grid->BrugSkaermensSkrift();
    Grid->SetKOVLookupObjectController(Controller);
    Grid->SetKOVAutoCommit(true);
    Grid->SetKOVEditable(true);
    Grid->SetKOVMaintainEmptyLine(true);
    Grid->SetKOVMultipleNewObjects(false);
    Grid->SetPopupMenu(Menu);
    // The columns as the grid laid them out, with its frame and a vertical scroll bar.
    int bredde = 0;
    for (int c = 0; c < Grid->ColCount(); ++c)
        bredde += Grid->ColWidths(c);
    Grid->setMinimumSize(
        bredde + 2 * Grid->frameWidth() + Grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8, MinimumHoejde);
}

int KodeOgDatoNoegle(int Kode, const TKOVDate *Dato)
{
    // No code (the server's empty integer) sorts first.
    if (Kode < 0)
        return TQ27CorbaObject::NullInt;
    const int dato = Dato ? Dato->AsInteger() : 0;
    // Splits a yyyymmdd number: 20240301 gives 2024, 3 and 1, which is Julian day 2460371. With
    // code 5 the key is 5 * 16777216 + 2460371 = 86346451. A missing or invalid date counts as day
    // 0 and sorts first within its code. Codes up to 127 fit in a 32-bit int.
    const QDate dag(dato / 10000, dato / 100 % 100, dato % 100);
    const qint64 dagnummer = dato > 0 && dag.isValid() ? dag.toJulianDay() : 0;
    return int(qint64(Kode) * (1 << 24) + dagnummer);
}

bool GemLinie(TAbstraktGridController &Controller, TKOVForretningsKlasse *Linie, const QString &Noegle, int Kode)
{
    bool flyttet = false;
    if (Controller.gemLinie(Linie, flyttet))
        return flyttet;
    // AfvisDublet never returns, so no return value is needed on this path.
    DimensionsDialog::AfvisDublet(Linie, Noegle, Kode);
}

} // namespace DimensionLinier
