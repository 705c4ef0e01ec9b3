#pragma once

// A typed value of a client object (a date, an account number) that is made on first use. Until then the
// object holds the value's integer, and a write reports to the object as the value reports its own (the
// change hooks around the check of the value), so that a list of thousands of objects holds none of the
// values a screen never reads. The value is 0 until written, as a new date or account number is.

#include <memory>

#include <QString>

#include "kovtools/KOVForretningsKlasse.h"

template<class T>
class TLazyValue
{
public:
    TLazyValue() = default;
    TLazyValue(const TLazyValue &) = delete;
    TLazyValue &operator=(const TLazyValue &) = delete;
    ~TLazyValue() { delete FValue; }

    bool Made() const { return FValue != nullptr; }

    // The value itself, owned by Owner in its property Name; made with the integer held so far.
    T *Get(const TKOVForretningsKlasse *Owner, const QString &Name) const
    {
        if (!FValue) {
            auto value = std::make_unique<T>();
            // Without an owner yet, so the value is set without notices.
            value->SetAsInteger(FInteger);
            value->Init(const_cast<TKOVForretningsKlasse *>(Owner), nullptr, Name);
            FValue = value.release();
        }
        return FValue;
    }

    // As the value's AsInteger: the owner's read hook first.
    int AsInteger(const TKOVForretningsKlasse *Owner, const QString &Name) const
    {
        if (FValue)
            return FValue->AsInteger();
        const_cast<TKOVForretningsKlasse *>(Owner)->OnPreGetProperty(Name);
        return FInteger;
    }

    // As the value's SetAsInteger: a value it refuses raises its error and leaves the integer as it was.
    void SetAsInteger(TKOVForretningsKlasse *Owner, const QString &Name, int Value)
    {
        if (FValue) {
            FValue->SetAsInteger(Value);
            return;
        }
        Owner->OnPreSetProperty(Name);
        FInteger = Checked(Value);
        Owner->OnPostSetProperty(Name);
    }

    // As the value's Assign from Source, held by SourceOwner in its property SourceName.
    void Assign(TKOVForretningsKlasse *Owner, const QString &Name, const TLazyValue &Source,
        const TKOVForretningsKlasse *SourceOwner, const QString &SourceName)
    {
        if (FValue || Source.FValue) {
            Get(Owner, Name)->Assign(Source.Get(SourceOwner, SourceName));
            return;
        }
        const int value = Source.AsInteger(SourceOwner, SourceName);
        Owner->OnPreSetProperty(Name);
        FInteger = value;
        Owner->OnPostSetProperty(Name);
    }

private:
    // The integer a value set to Value answers; a value is made for the check only where the type cannot
    // tell without one.
    static int Checked(int Value)
    {
        if constexpr (requires { T::TakesIntegerAsIs(Value); }) {
            if (T::TakesIntegerAsIs(Value))
                return Value;
        }
        T check;
        check.SetAsInteger(Value);
        return check.AsInteger();
    }

    mutable T *FValue = nullptr;
    int FInteger = 0;
};
