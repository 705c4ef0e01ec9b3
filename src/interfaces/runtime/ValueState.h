#pragma once

// Base of the generated value classes (T<X>State): one object per server structure, held through
// std::shared_ptr. A value class has one field, one getter and one setter per member and a member table
// that the shared encode/decode routines walk; it has no behaviour of its own.

struct TWireStruct;

class TValueState
{
public:
    virtual ~TValueState();

    // The member table of the value's class.
    virtual const TWireStruct &WireStruct() const = 0;

protected:
    TValueState() = default;
    TValueState(const TValueState &) = default;
    TValueState &operator=(const TValueState &) = default;
};
