#pragma once

// Pieces shared by the tests of values that a business object owns and publishes as properties.

#include <functional>
#include <initializer_list>

#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVForretningsKlasse.h"

// Business objects are released, never deleted, so a unique_ptr of one needs this.
struct TFreeDeleter
{
    void operator()(TKOVForretningsKlasse *Obj) const { TKOVForretningsKlasse::Free(Obj); }
};

// Records the set hooks an owned value calls on its owner, as "pre:Name" and "post:Name".
template<class Base>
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

// An integer written to a value: accepted, with the forms it then reads back as, or refused.
struct TIntegerFormCase
{
    int value;
    bool valid;
    int asInteger;
    const char *asString;
    const char *presentation;
};

// Writes each case over Earlier. An accepted one reads back in all its forms (and passes Also, when
// given); a refused one raises EKOVInvalidValue with InvalidCode and leaves Earlier in place.
template<class TValue>
void ExpectIntegerForms(TValue &Value, int Earlier, int InvalidCode, std::initializer_list<TIntegerFormCase> Cases,
    const std::function<void(const TValue &, const TIntegerFormCase &)> &Also = {})
{
    for (const TIntegerFormCase &c : Cases) {
        Value.SetAsInteger(Earlier);
        if (c.valid) {
            Value.SetAsInteger(c.value);
            EXPECT_EQ(Value.AsInteger(), c.asInteger) << c.value;
            EXPECT_EQ(Value.AsString(), QString::fromUtf8(c.asString)) << c.value;
            EXPECT_EQ(Value.AsPresentation(), QString::fromUtf8(c.presentation)) << c.value;
            EXPECT_EQ(Value.AsVariant(), QVariant(c.asInteger)) << c.value;
            if (Also)
                Also(Value, c);
        } else {
            try {
                Value.SetAsInteger(c.value);
                ADD_FAILURE() << "accepted " << c.value;
            } catch (const EKOVInvalidValue &e) {
                EXPECT_EQ(e.Code, InvalidCode);
            }
            EXPECT_EQ(Value.AsInteger(), Earlier) << c.value;
        }
    }
}
