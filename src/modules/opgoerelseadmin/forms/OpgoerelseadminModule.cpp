#include "modules/opgoerelseadmin/forms/OpgoerelseadminModule.h"

#include "controls/Q27Form.h"
#include "modules/bemerkninger/businessclasses/BemerkningerRegistration.h"
#include "modules/bemerkninger2/businessclasses/Bemerkninger2Registration.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/opgoerelseadmin/businessclasses/OpgoerelseadminRegistration.h"
#include "modules/opgoerelseadmin/forms/FBem2Oversigt.h"
#include "modules/opgoerelseadmin/forms/FBemOversigt.h"
#include "modules/opgoerelseadmin/forms/FBilledtilknytning.h"
#include "modules/opgoerelseadmin/forms/FDatatilknytning.h"
#include "modules/opgoerelseadmin/forms/FKontrolDefinition.h"
#include "modules/opgoerelseadmin/forms/FKopierFormelled.h"
#include "modules/opgoerelseadmin/forms/FVelgPlacering.h"
#include "modules/opgoerelseadmin/forms/KontrolAdminSkaerme.h"

void RegisterOpgoerelseadminModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterOpgoerelseadminClasses();
    // The remarks administration of both remark versions and its placement chooser; their grids find the
    // rows' classes by name.
    RegisterBemerkningerClasses();
    RegisterBemerkninger2Classes();
    RegistrerForm<TfrmVelgPlacering>(90, 90);
    RegistrerForm<TfrmBemOversigt>(90, 90);
    RegistrerForm<TfrmBem2Oversigt>(90, 90);
    // The picture order and the data links of the statement administration, from the main menu.
    RegistrerForm<TfrmBilledtilknytning>(-1, -1);
    RegistrerForm<TfrmDatatilknytning>(-1, -1);

    RegistrerKontrolAdminSkaerme();

    // What a user may do in the control definitions follows from the user type alone.
    RegistrerForm<TfrmKontrolDefinition>(-1, -1);
    RegistrerForm<TfrmKopierFormelled>(-1, -1);
}
