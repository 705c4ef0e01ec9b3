#include "Q27TestForms.h"

#include "Q27TestSystem.h"
#include "kovtools/KOVSystemClass.h"

bool TfrmAdgang70::HarAdgang(TfrmQ27Class Self)
{
    const IQ27System *system = Q27System();
    return TfrmQ27::HarAdgang(Self) || (system && system->aktuelBrugertype() == 70);
}

// As the form units do in their initialisation; two classes are declared without any access registration.
static const bool TestFormsRegistered = [] {
    RegistrerForm<TfrmAdgang9090>(90, 90);
    RegistrerFormAdgang(FormClass<TfrmAdgang9812>(), 98, 12);
    RegistrerFormAdgang(FormClass<TfrmAdgangEgen>(), 30, 21);
    RegistrerForm<TfrmAdgang70>(30, 30);
    RegistrerFormAdgang(FormClass<TdlgAdgang1212>(), 12, 12);
    TfrmQ27::DeclareFormClass<TfrmUdenAdgang>();
    TfrmQ27::DeclareFormClass<TdlgUdenAdgang>();
    return true;
}();
