#pragma once

// Pieces shared by the tests of values that a business object owns and publishes as properties.

#include <QStringList>

#include "kovtools/KOVForretningsKlasse.h"

// Business objects are released, never deleted, so a unique_ptr of one needs this.
struct FreeDeleter {
    void operator()(TKOVForretningsKlasse *obj) const { TKOVForretningsKlasse::Free(obj); }
};

// Records the set hooks an owned value calls on its owner, as "pre:Name" and "post:Name".
template <class Base>
class TSetHookLog : public Base
{
public:
    void OnPreSetProperty(const QString &Name) override
    {
        Calls.append(QStringLiteral("pre:") + Name);
        Base::OnPreSetProperty(Name);
    }
    void OnPostSetProperty(const QString &Name) override
    {
        Calls.append(QStringLiteral("post:") + Name);
        Base::OnPostSetProperty(Name);
    }

    QStringList Calls;

protected:
    ~TSetHookLog() override = default;
};
