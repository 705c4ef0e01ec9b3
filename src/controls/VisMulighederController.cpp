/*
 * Keeps handlers under a name or a number in order of registration and runs the first that
 * matches, so a later duplicate is never reached.
 */
#include "controls/VisMulighederController.h"

#include <utility>

void TVisMulighederController::Registrer(const QString &Navn, TVisMulighed::THandling Handling)
{
    auto mulighed = std::make_unique<TVisMulighed>();
    mulighed->navn = Navn;
    mulighed->handling = std::move(Handling);
    FMuligheder.push_back(std::move(mulighed));
}

void TVisMulighederController::RegistrerId(int Id, TVisMulighed::THandling Handling)
{
    auto mulighed = std::make_unique<TVisMulighed>();
    mulighed->id = Id;
    mulighed->handling = std::move(Handling);
    FMuligheder.push_back(std::move(mulighed));
}

void TVisMulighederController::Udfoer(const QString &Navn, int Id)
{
    for (const auto &mulighed : FMuligheder) {
        // An entry without a name is matched by Id alone, a named one by Navn alone.
        const bool match = mulighed->navn.isEmpty() ? mulighed->id == Id : mulighed->navn == Navn;
        if (!match)
            continue;
        if (mulighed->handling)
            mulighed->handling(this);
        // The search ends here even if the matching entry has no handler.
        return;
    }
}
