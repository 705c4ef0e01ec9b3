#pragma once

// Declares TKOVAssociation and TKOVTopicalObjectAssociation.
//
// The value of one relation property of one business object: the related object's id, and the
// related object itself once resolved. Changes go through the association broker, which keeps the
// other side of the relation in step.

#include <QString>

#include "kovtools/KOVClass.h"

class TKOVForretningsKlasse;

class TKOVAssociation : public TObject
{
    KOV_ROOT_CLASS(TKOVAssociation)

public:
    // Adds itself to Owner, which owns it from then on.
    TKOVAssociation(TKOVForretningsKlasse *Owner, const QString &PropertyName);
    ~TKOVAssociation() override;

    virtual QString AsID() const;
    virtual void SetAsID(const QString &Value);
    virtual TKOVForretningsKlasse *AsObject() const;
    virtual void SetAsObject(TKOVForretningsKlasse *Value);

    TKOVForretningsKlasse *Owner() const { return FOwner; }
    const QString &PropertyName() const { return FPropertyName; }
    QString InversePropertyName() const { return FInversePropertyName; }
    const TKOVClass *TargetClass() const { return FTargetClass; }
    bool IsListAssociation() const { return FListAssociation; }
    void SetListAssociation(bool Value) { FListAssociation = Value; }
    bool ShowPrevious() const { return FShowPrevious; }
    void SetShowPrevious(bool Value) { FShowPrevious = Value; }

    // The stored id without the owner's read hook (the broker compares it while re-keying).
    const QString &RelatedID() const { return FRelatedID; }
    TKOVForretningsKlasse *CachedObject() const { return FRelated; }
    // The broker drops the cache when the reference that supported it goes.
    void ClearCachedObject() { FRelated = nullptr; }
    // Re-keys the related id without notices; only the broker may, while it hands out a new id.
    void IDChange(const QString &NewID);

protected:
    void SetRelatedID(const QString &Value) { FRelatedID = Value; }
    void SetCachedObject(TKOVForretningsKlasse *Value) { FRelated = Value; }
    TKOVForretningsKlasse *Previous() const { return FPrevious; }

private:
    bool FListAssociation = false;
    bool FInverseIsObject = false;
    bool FShowPrevious = false;
    QString FInversePropertyName;
    QString FRelatedID;
    // Held with a reference only while a change runs.
    TKOVForretningsKlasse *FPrevious = nullptr;
    TKOVForretningsKlasse *FOwner;
    QString FPropertyName;
    mutable TKOVForretningsKlasse *FRelated = nullptr;
    const TKOVClass *FTargetClass = nullptr;
};

// A relation found by a condition rather than stored; the broker's topical definition finds it.
class TKOVTopicalObjectAssociation : public TKOVAssociation
{
    KOV_CLASS(TKOVTopicalObjectAssociation, TKOVAssociation)

public:
    using TKOVAssociation::TKOVAssociation;

    void SetAsID(const QString &Value) override;
    TKOVForretningsKlasse *AsObject() const override;
    void SetAsObject(TKOVForretningsKlasse *Value) override;
};
