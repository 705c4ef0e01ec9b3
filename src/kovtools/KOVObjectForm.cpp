/*
 * Lets the system object find the widget behind an erroneous property: the installed finder casts
 * the form it gets to this form type, asks FindController for the controller that holds the
 * object, and asks that controller for the control of the property. The base form itself has no
 * main controller and no object.
 */
#include "kovtools/KOVObjectForm.h"

#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSystemClass.h"

namespace {

// The system object finds the control of an erroneous property through the form's controller.
void InstallBoundControlFinder()
{
    // The static initialiser runs at the first form's construction, so constructing more forms
    // does not set the finder again.
    static const bool installed = [] {
        SetBoundControlFinder([](QWidget *Form, TKOVForretningsKlasse *Obj, const QString &PropertyName) -> QWidget * {
            auto *form = qobject_cast<TKOVObjectForm *>(Form);
            TKOVObjectController *controller = form ? form->FindController(Obj) : nullptr;
            return controller ? qobject_cast<QWidget *>(controller->FindFieldControl(Obj, PropertyName, false))
                              : nullptr;
        });
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

TKOVObjectForm::TKOVObjectForm(QWidget *Owner, Qt::WindowFlags Flags)
    : TKOVForm(Owner, Flags)
{
    InstallBoundControlFinder();
}

QObject *TKOVObjectForm::GetKOVMainOC()
{
    return nullptr;
}

TKOVForretningsKlasse *TKOVObjectForm::GetKOVObject()
{
    return nullptr;
}

void TKOVObjectForm::SetKOVObject(TKOVForretningsKlasse *) { }

TKOVObjectController *TKOVObjectForm::FindController(TKOVForretningsKlasse *Obj) const
{
    // findChildren searches recursively, so a controller owned by a nested child of the form is
    // found too.
    const QList<TKOVObjectController *> controllers = findChildren<TKOVObjectController *>();
    for (TKOVObjectController *controller : controllers) {
        if (controller->CurrentObject() == Obj)
            return controller;
    }
    return nullptr;
}
