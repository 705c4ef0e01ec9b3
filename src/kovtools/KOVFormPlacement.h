#pragma once

// The stored position and size of a form, one object per form class, kept in the registry below the
// key that the form names (see TKOVForm::PlacementKey).

#include <QString>

#include "kovtools/KOVRegistryClass.h"

class TKOVFormPlacement : public TKOVRegistryClass
{
    KOV_CLASS(TKOVFormPlacement, TKOVRegistryClass)

public:
    TKOVFormPlacement() = default;

    QString FormName() const { return FFormName; }
    void SetFormName(const QString &Value) { SetField(QStringLiteral("FormName"), FFormName, Value); }
    int Left() const { return FLeft; }
    void SetLeft(int Value) { SetField(QStringLiteral("Left"), FLeft, Value); }
    int Top() const { return FTop; }
    void SetTop(int Value) { SetField(QStringLiteral("Top"), FTop, Value); }
    int Width() const { return FWidth; }
    void SetWidth(int Value) { SetField(QStringLiteral("Width"), FWidth, Value); }
    int Height() const { return FHeight; }
    void SetHeight(int Value) { SetField(QStringLiteral("Height"), FHeight, Value); }

    // Copies only from another placement; anything else is ignored.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;

protected:
    ~TKOVFormPlacement() override;

private:
    QString FFormName;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
};
