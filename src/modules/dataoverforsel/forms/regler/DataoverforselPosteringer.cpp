/*
 * Links a posting to the two rule dialogs and brings a chosen rule's account back into the
 * posting. Both dialogs start from the text Varetekst gives, and idfelt1 alone decides whether
 * that text is used.
 */
#include "modules/dataoverforsel/forms/regler/DataoverforselPosteringer.h"

#include <memory>

#include <QScopeGuard>
#include <QString>

#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "modules/dataoverforsel/businessclasses/KonteringsreglStateCO.h"
#include "modules/dataoverforsel/forms/regler/FDataoverforselIndividuel.h"
#include "modules/dataoverforsel/forms/regler/FDataoverforselSogKontering.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/main/Q27CorbaObject.h"

namespace DataoverforselPosteringer {

namespace {

// Null counts as not delivered, so a posting may be passed unchecked and read once the answer is
// true.
bool ErLeveret(const TEksternposteringStateCO *Postering)
{
    return Postering && (Postering->idfelt1() == QLatin1String("DA") || Postering->idfelt1() == QLatin1String("KU"));
}

} // namespace

QString Varetekst(const TEksternposteringStateCO *Postering)
{
    if (!ErLeveret(Postering))
        return QString();
    return Postering->tekstFraKontoplan() ? Postering->tekstKontoplan() : Postering->tekstPostering();
}

void VisIndividuel(QWidget *Ejer, TEksternposteringStateCO *Postering)
{
    if (ErLeveret(Postering)) {
        TfrmDataoverforselIndividuel::Vis(Ejer, Varetekst(Postering), Postering->kontonummer(), Postering->idfelt2());
        return;
    }
    TQ27KontoNr tom;
    TfrmDataoverforselIndividuel::Vis(Ejer, QString(), &tom, TQ27CorbaObject::NullInt);
}

void SoegKontering(QWidget *Ejer, TQ27Grid *Grid, TKOVRealEditSession *Session, TEksternposteringStateCO *Postering)
{
    if (!Postering)
        return;
    // Comes first so that the approval code and the text below are read after the cell is stored.
    Grid->UpdateCurrentCell();
    const bool kanRette = Postering->kodeGodkend() != QLatin1Char('L');
    TKonteringsreglStateCO *regel = TfrmDataoverforselSogKontering::Vaelg(Ejer, Varetekst(Postering), kanRette);
    if (!regel)
        return;
    // Releases the rule on every way out, also when the row has changed.
    const auto frigiv = qScopeGuard([regel] { TKOVForretningsKlasse::Free(regel); });
    // The grid may stand on another row after the dialog; the account must not land in a posting
    // that is no longer current.
    if (Grid->GetCurrentObject() != Postering)
        return;
    Grid->SaetValgtVaerdi(Session, QStringLiteral("kontonummer"), [&] {
        TQ27KontoNr konto;
        konto.Assign(regel->kontonummer());
        Postering->Setkontonummer(&konto);
    });
}

} // namespace DataoverforselPosteringer
