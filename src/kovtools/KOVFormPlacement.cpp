/*
 * Holds a form's name and bounds and moves them between the object's fields and the registry
 * through the inherited registry class. The five values are also registered as properties, so they
 * can be reached by name.
 */
#include "kovtools/KOVFormPlacement.h"
#include "kovtools/KOVClassBuilder.h"

KOV_BEGIN_CLASS(TKOVFormPlacement, TKOVRegistryClass)
    .Property("FormName", &TKOVFormPlacement::FormName, &TKOVFormPlacement::SetFormName)
    .Property("Left", &TKOVFormPlacement::Left, &TKOVFormPlacement::SetLeft)
    .Property("Top", &TKOVFormPlacement::Top, &TKOVFormPlacement::SetTop)
    .Property("Width", &TKOVFormPlacement::Width, &TKOVFormPlacement::SetWidth)
    .Property("Height", &TKOVFormPlacement::Height, &TKOVFormPlacement::SetHeight);
KOV_END_CLASS

TKOVFormPlacement::~TKOVFormPlacement()
{
    // Called here because this class's fields still exist at this point; by the time the base
    // destructor runs they are gone.
    ReleaseAssociations();
}

void TKOVFormPlacement::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TKOVFormPlacement *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetFormName(source->FormName());
    SetLeft(source->Left());
    SetTop(source->Top());
    SetWidth(source->Width());
    SetHeight(source->Height());
}

void TKOVFormPlacement::CopyState(bool Save)
{
    // One method serves both directions, so the names in the two branches must stay the same.
    // Loading goes through the setters and thus SetField.
    inherited::CopyState(Save);
    if (Save) {
        WriteAsString(QStringLiteral("FormName"), FFormName);
        WriteAsInteger(QStringLiteral("Left"), FLeft);
        WriteAsInteger(QStringLiteral("Top"), FTop);
        WriteAsInteger(QStringLiteral("Width"), FWidth);
        WriteAsInteger(QStringLiteral("Height"), FHeight);
    } else {
        SetFormName(ReadAsString(QStringLiteral("FormName")));
        SetLeft(ReadAsInteger(QStringLiteral("Left")));
        SetTop(ReadAsInteger(QStringLiteral("Top")));
        SetWidth(ReadAsInteger(QStringLiteral("Width")));
        SetHeight(ReadAsInteger(QStringLiteral("Height")));
    }
}
