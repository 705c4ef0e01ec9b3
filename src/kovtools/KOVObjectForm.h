#pragma once

// The framework's base of a form that edits one business object through a main object controller.

#include "kovtools/KOVForm.h"

class TKOVForretningsKlasse;
class TKOVObjectController;

class TKOVObjectForm : public TKOVForm
{
    Q_OBJECT
    Q_PROPERTY(QObject *KOVMainOC READ GetKOVMainOC)

public:
    explicit TKOVObjectForm(QWidget *Owner = nullptr, Qt::WindowFlags Flags = Qt::Window);

    // The form's main object controller; null in the base.
    virtual QObject *GetKOVMainOC();
    // The object the form edits; null in the base, and setting it does nothing there.
    virtual TKOVForretningsKlasse *GetKOVObject();
    virtual void SetKOVObject(TKOVForretningsKlasse *Value);

    // The first object controller of the form, in component order, whose current object is Obj
    // (with null: the first that has none); null when there is none.
    TKOVObjectController *FindController(TKOVForretningsKlasse *Obj) const;
};
