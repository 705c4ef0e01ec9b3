/*
 * Puts one warning to the user and reduces the answer to a number: only IDYES gives Accepteret.
 */
#include "controls/OpfriskBeroertController.h"

#include <memory>

#include "controls/AdvarselFremviser.h"
#include "controls/Q27ErrorList.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"

int TOpfriskBeroertController::BekraeftAdvarsel(const IQ27ErrorList *Liste)
{
    TKOVSystemKlasse *system = SystemObject();
    if (!Liste || Liste->Count() == 0 || !system)
        return 0;
    // Owned here, so the question outlives the ShowError call that borrows it and is freed on
    // return.
    const std::unique_ptr<TKOVError> spoergsmaal(
        TAdvarselFremviser::Spoergsmaal(Liste->GetError(0), TKOVError::QuestionStyle, QStringLiteral("Advarsel")));
    return system->ShowError(spoergsmaal.get(), nullptr) == KOVMessageBox::IDYES ? Accepteret : 0;
}
