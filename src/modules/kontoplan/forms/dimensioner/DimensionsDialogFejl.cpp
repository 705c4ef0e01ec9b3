/*
 * Turns failures on a dimension line into errors that the screens can show. Two of the functions
 * report by throwing with the line attached, while VisSessionsFejl installs the handler that
 * displays an edit session's errors in a panel.
 */
#include "modules/kontoplan/forms/dimensioner/DimensionsDialogFejl.h"

#include <QString>

#include "controls/Q27Form.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVPersistentForretningsKlasse.h"
#include "modules/kontokoblinger/forms/KontoKoblingKriterier.h"

namespace DimensionsDialog {

void AfvisDublet(TKOVForretningsKlasse *Linie, const QString &NoegleEgenskab, int Fejlkode)
{
    if (auto *persistent = dynamic_cast<TKOVPersistentForretningsKlasse *>(Linie))
        persistent->SetStored(false);
    // The error is placed on the line before the throw, so whoever catches the exception finds it
    // there.
    Linie->SetError(TKOVError::CreateCode(NoegleEgenskab, Fejlkode, QString()));
    throw EKOVSaveException(Linie);
}

void SletMedServerFejl(TKOVForretningsKlasse *Linie, const std::function<void()> &Slet)
{
    try {
        Slet();
    } catch (const EKOVSaveException &E) {
        // Only EKOVSaveException is translated; other exceptions from Slet pass through unchanged.
        throw EQ27ServerFejl(TfrmQ27::KaldetsFejl(E), Linie);
    }
}

void VisSessionsFejl(TKOVEditSession *Session, TfmErrorPanel *Panel, std::function<void()> Efter)
{
    // The handler keeps the plain Panel pointer, so the panel must exist for as long as the
    // session can report errors.
    Session->SetOnKOVHandleError(
        [Panel, Efter = std::move(Efter)](TKOVForretningsKlasse *Obj, TKOVError *Fejl, bool &Handled) {
            TfrmQ27::VisFejl(Panel, Fejl, Obj);
            Handled = true;
            if (Efter)
                Efter();
        });
}

} // namespace DimensionsDialog
