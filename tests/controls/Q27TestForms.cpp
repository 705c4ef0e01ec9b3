#include "Q27TestForms.h"

#include "Q27TestSystem.h"
#include "kovtools/KOVSystemClass.h"

bool TfrmAdgang70::HarAdgang(TfrmQ27Class Self)
{
    const IQ27System *system = Q27System();
    return TfrmQ27::HarAdgang(Self) || (system && system->aktuelBrugertype() == 70);
}

// As the form units do in their initialisation.
static const bool TestFormsRegistered = [] {
    RegistrerFormAdgang(FormClass<TfrmAdgang9090>(), 90, 90);
    RegistrerFormAdgang(FormClass<TfrmAdgang9812>(), 98, 12);
    RegistrerFormAdgang(FormClass<TfrmAdgangEgen>(), 30, 21);
    RegistrerFormAdgang(FormClass<TfrmAdgang70>(), 30, 30);
    RegistrerFormAdgang(FormClass<TdlgAdgang1212>(), 12, 12);
    return true;
}();

Q27_FORM_CLASS(TfrmAdgang9090)
Q27_FORM_CLASS(TfrmUdenAdgang)
Q27_FORM_CLASS(TfrmAdgang70)
Q27_FORM_CLASS(TdlgUdenAdgang)
