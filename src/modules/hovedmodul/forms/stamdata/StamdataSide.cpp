/*
 * Helpers that a page calls in turn: OpretController once while it is built, Kald around a server
 * call, and Bind with what that call answered.
 */
#include "modules/hovedmodul/forms/stamdata/StamdataSide.h"

#include <QWidget>

#include "controls/Q27Form.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVClass.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectController.h"
#include "modules/main/ServerKald.h"

namespace StamdataSide {

TKOVPersistentObjectController *OpretController(QObject *Ejer, const char *ControllerNavn, const QString &Klasse,
    TKOVEditSession *&Session, const char *SessionNavn)
{
    TKOVPersistentObjectController *controller = nullptr;
    Q27Layout::ObjectController(controller, ControllerNavn)
        .Class(Klasse)
        .Session(Q27Layout::EditSession(Session, SessionNavn))
        .Owner(Ejer);
    return controller;
}

void Deaktiver(QWidget *Felt)
{
    Felt->setEnabled(false);
}

bool Kald(TfmErrorPanel *Panel, const std::function<void()> &Kald)
{
    return TfrmQ27::KaldOgVisFejl(Panel,
        [&] {
            // Declared inside the inner lambda, so the hourglass ends before a handler outside it
            // runs, also when the call throws.
            const TTimeglas timeglas;
            MedGenforsoeg(Kald);
        },
        {.KastUdenFejl = false});
}

void Bind(TKOVPersistentObjectController *Controller, TKOVForretningsKlasse *Obj, const TKOVClass *Klasse)
{
    if (!Obj)
        Obj = Klasse->CreateNew();
    // An object that is already bound is not set again; its fields are only redrawn.
    if (Controller->CurrentObject() == Obj)
        Controller->PerformFieldAction(KOVFieldAction::Show);
    else
        Controller->SetObject(Obj);
    // Gives up the reference taken over from the caller, on both paths and for a newly created
    // object too.
    Obj->Free();
}

} // namespace StamdataSide
