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
    done = true;

    RegisterKontrolClasses();
    RegisterClass(TUdskrivKontrolDefState::StaticClass());
    // No access levels of their own: the user type decides what each may change.
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmKontrolGraenser>());
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmIgangKontrolProd>());
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmUdskrivKontroldef>());
}
