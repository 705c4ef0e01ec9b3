/*
 * Lets the newest registered form show or adjust an error before the framework does, records the
 * codes that go on to the framework's display, and installs the system object for the lifetime of
 * a scope.
 */
#include "Q27TestSystem.h"

#include "controls/Q27Form.h"
#include "kovtools/KOVForretningsKlasseError.h"

bool TQ27TestSystem::MuligvisGemt(const TKOVError *Error) const
{
    return Error && MuligvisGemtKode != 0 && Error->Code() == MuligvisGemtKode;
}

int TQ27TestSystem::ShowError(TKOVError *Error, QWidget *Control)
{
    if (Error && !Forms.isEmpty() && !(Error->Style() & 0x20) && Forms.last()->visFejlmeddelelse(Error, Control))
        return 0;
    if (Error)
        DisplayedCodes.append(Error->Code());
    return TKOVSystemKlasse::ShowError(Error, Control);
}

void TQ27TestSystem::GetErrorText(TKOVError *Error)
{
    // The framework fills in the text first so that the form has something to adjust; the fallback
    // comes last.
    TKOVSystemKlasse::GetErrorText(Error);
    if (!Forms.isEmpty())
        Forms.last()->TilpasFejl(Error);
    if (Error->Text().isEmpty())
        Error->SetText(QStringLiteral("Fejlkode %1 ikke defineret.").arg(Error->Code()));
}

TQ27TestSystemScope::TQ27TestSystemScope()
    : System(new TQ27TestSystem)
{
    SetSystemObject(System);
}

TQ27TestSystemScope::~TQ27TestSystemScope()
{
    // Detached before it is destroyed, so the installed system object is never a dead one.
    SetSystemObject(nullptr);
    System->DestroyUnregistered();
}
