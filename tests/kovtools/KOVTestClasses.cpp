/*
 * Builds the property tables that let the framework reach the test classes' members by name, and
 * installs a TTestSystem for the lifetime of a scope object. ShowError displays nothing: it notes
 * code and style and returns the preset Answer.
 */
#include "KOVTestClasses.h"

#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVForretningsKlasseError.h"

KOV_BEGIN_CLASS(TTestPerson, TKOVForretningsKlasse)
    .Property("Navn", &TTestPerson::Navn, &TTestPerson::SetNavn)
    .Property("Alder", &TTestPerson::Alder, &TTestPerson::SetAlder)
    .Property("Aktiv", &TTestPerson::Aktiv, &TTestPerson::SetAktiv)
    .Property("Koen", &TTestPerson::Koen, &TTestPerson::SetKoen)
    .Field("Vaegt", &TTestPerson::FVaegt)
    .Property("Partner", &TTestPerson::Partner, &TTestPerson::SetPartner)
    .ReadOnly("Beskrivelse", &TTestPerson::Beskrivelse);
KOV_END_CLASS

KOV_BEGIN_CLASS(TTestMedarbejder, TTestPerson).Property("Loen", &TTestMedarbejder::Loen, &TTestMedarbejder::SetLoen);
KOV_END_CLASS

int TTestSystem::ShowError(TKOVError *Error, QWidget *)
{
    ShownCodes.append(Error->Code());
    ShownStyles.append(Error->Style());
    return Answer;
}

TTestSystemScope::TTestSystemScope()
    : System(new TTestSystem)
{
    SetSystemObject(System);
}

TTestSystemScope::~TTestSystemScope()
{
    SetSystemObject(nullptr);
    // Runs after the system object is cleared, so the global no longer refers to it; TTestSystem's
    // protected destructor rules out a plain delete here.
    System->DestroyUnregistered();
}
