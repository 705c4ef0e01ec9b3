/*
 * Decides in three steps whether a user of a type above 30 may go on: the typed order number is
 * read, the user's list of printouts is fetched from the server, and that list is searched for the
 * number and the edition. The first step that fails shows its message and ends the check.
 */
#include "modules/opgoerelse/forms/preview/LandmandsBestilling.h"

#include <QLineEdit>
#include <QScopeGuard>

#include "controls/Q27Form.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "kovtools/KOVList.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace {

constexpr int kUdfyldBestilling = 1905100;
constexpr int kLandmandBestilling = 1905120;
constexpr int kLandmandUdgave = 1905130;

} // namespace

bool LandmandMaaBestille(TfmErrorPanel *Panel, QLineEdit *Bestillingsnr, const QString &Udgave)
{
    TSystemKlasse *system = SystemKlasse();
    // Without a system object the type counts as 0 and the check ends here, so system is never
    // null further down.
    const int brugertype = system ? system->aktuelBrugertype() : 0;
    if (brugertype <= 30)
        return true;
    const QString nr = Bestillingsnr->text().trimmed();
    if (nr.isEmpty()) {
        TfrmQ27::VisFejl(Panel, kUdfyldBestilling);
        Bestillingsnr->setFocus();
        return false;
    }
    TKOVObjectList *liste = nullptr;
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    if (!TfrmQ27::KaldOgVisFejl(Panel,
            [&] {
                const TTimeglas timeglas;
                liste = MedGenforsoeg(
                    [&] { return system->bestillingsModulFacade()->findLandmandsBestNumre(brugertype); });
            },
            {.Ryd = true}))
        return false;
    bool bestilling = false;
    bool udgave = false;
    // The search does not stop at the first hit, since one number can stand there with several
    // editions: with 12/A and 12/B listed and B asked for, the second entry settles it. An empty
    // Udgave matches no entry.
    for (int i = 0; liste && i < liste->Count(); ++i) {
        const auto *l = static_cast<const TLandmandsUdskriftStateCO *>(liste->Objects(i));
        if (l->bestillingsNr() != nr.toInt())
            continue;
        bestilling = true;
        udgave = udgave || (!Udgave.isEmpty() && QString(l->udgave()) == Udgave);
    }
    if (!bestilling) {
        TfrmQ27::VisFejl(Panel, kLandmandBestilling, {nr, QString::number(brugertype)});
        return false;
    }
    if (!udgave) {
        TfrmQ27::VisFejl(Panel, kLandmandUdgave, {nr, Udgave, QString::number(brugertype)});
        return false;
    }
    return true;
}
