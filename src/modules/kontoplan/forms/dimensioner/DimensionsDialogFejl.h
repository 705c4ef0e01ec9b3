#pragma once

// What the dialogs of the posting dimensions (production branches, VAT rates, places, payment types and
// the collective branches) share when a line fails: the refusal of a duplicate key, the delete whose
// refusal reaches the screen as EQ27ServerFejl, and the error display of the edit session.

#include <functional>

class QString;
class TKOVEditSession;
class TKOVError;
class TKOVForretningsKlasse;
class TfmErrorPanel;

namespace DimensionsDialog {

// A line whose key another loaded line holds: marked not stored (so its key stays editable), given the
// error Fejlkode on the key's property (its text comes from the error-text table), and EKOVSaveException
// raised for it, for the edit session to show.
[[noreturn]] void AfvisDublet(TKOVForretningsKlasse *Linie, const QString &NoegleEgenskab, int Fejlkode);

// Runs a grid controller's server delete of Linie; an EKOVSaveException becomes EQ27ServerFejl with the
// error of the object the exception names (else the exception's own) and the line.
void SletMedServerFejl(TKOVForretningsKlasse *Linie, const std::function<void()> &Slet);

// Gives Session the dialogs' error handler: TfrmQ27::VisFejl in Panel, marked handled, then Efter (the screen
// updates its controls).
void VisSessionsFejl(TKOVEditSession *Session, TfmErrorPanel *Panel, std::function<void()> Efter = {});

} // namespace DimensionsDialog
