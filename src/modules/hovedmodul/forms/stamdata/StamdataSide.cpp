#include "modules/hovedmodul/forms/stamdata/StamdataSide.h"

#include <QWidget>

#include "controls/Q27Form.h"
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
    Session = new TKOVEditSession(Ejer);
    Session->setObjectName(QString::fromLatin1(SessionNavn));
    auto *controller = new TKOVPersistentObjectController(Ejer);
    controller->setObjectName(QString::fromLatin1(ControllerNavn));
    controller->SetKOVClassType(Klasse);
    controller->SetKOVEditSession(Session);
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
            const TTimeglas timeglas;
            MedGenforsoeg(Kald);
        },
        {.KastUdenFejl = false});
}

void Bind(TKOVPersistentObjectController *Controller, TKOVForretningsKlasse *Obj, const TKOVClass *Klasse)
{
    if (!Obj)
        Obj = Klasse->CreateNew();
    if (Controller->CurrentObject() == Obj)
        Controller->PerformFieldAction(KOVFieldAction::Show);
    else
        Controller->SetObject(Obj);
    Obj->Free();
}

} // namespace StamdataSide
