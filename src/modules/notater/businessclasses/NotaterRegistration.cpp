/*
 * Makes the notes classes and the two directions of the relation between a note and its text lines
 * known at run time. The client class table goes in first, then the relation's note side, three
 * classes of this module and the relation's line side. A static flag lets the work run once.
 */
#include "modules/notater/businessclasses/NotaterRegistration.h"

#include "interfaces/notater/dk_kov_q27_notater_co.h"
#include "kovtools/KOVAssociationBroker.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"
#include "modules/notater/businessclasses/NotatStateCO.h"
#include "modules/notater/businessclasses/NotatTekstLinie.h"
#include "modules/notater/businessclasses/NotaterFacadeCO.h"

void RegisterNotaterClasses()
{
    static bool done = false;
    if (done)
        return;
    // Set before the registrations, so a call made while they run also returns at once.
    done = true;

    RegisterClientClasses(notater::ClientClasses, notater::ClientClassCount);
    // A note's "tekster" are the lines whose "notat" points at it.
    AssociationBroker()->RegisterAssociation(TNotatStateCO::StaticClass(), QStringLiteral("tekster"),
        TNotatTekstLinieCO::StaticClass(), QStringLiteral("notat"));
    RegisterClass(TNotaterFacadeCO::StaticClass());
    RegisterClass(TNotatKaldParametreCO::StaticClass());
    RegisterClass(TNotatTekstLinieCO::StaticClass());
    AssociationBroker()->RegisterAssociation(
        TNotatTekstLinieCO::StaticClass(), QStringLiteral("notat"), TNotatStateCO::StaticClass(), QString());
}
