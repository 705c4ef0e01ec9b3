/*
 * Registers the business classes and the three forms of the control administration, guarded by a
 * flag that lasts as long as the program.
 */
#include "modules/opgoerelseadmin/forms/KontrolAdminSkaerme.h"

#include "kovtools/KOVClass.h"
#include "modules/kontrol/businessclasses/KontrolRegistration.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/opgoerelseadmin/forms/FIgangKontrolProd.h"
#include "modules/opgoerelseadmin/forms/FKontrolGraenser.h"
#include "modules/opgoerelseadmin/forms/FUdskrivKontroldef.h"
#include "modules/opgoerelseadmin/forms/UdskrivKontrolDefState.h"

void RegistrerKontrolAdminSkaerme()
{
    static bool done = false;
    if (done)
        return;
    // Set before the registrations, so that a call made while they run returns at once.
    done = true;

    RegisterKontrolClasses();
    RegisterClass(TUdskrivKontrolDefState::StaticClass());
    // Open to every user type: the user type decides what each may change.
    RegistrerForm<TfrmKontrolGraenser>(-1, -1);
    RegistrerForm<TfrmIgangKontrolProd>(-1, -1);
    RegistrerForm<TfrmUdskrivKontroldef>(-1, -1);
}
