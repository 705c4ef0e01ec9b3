#pragma once

class TKOVClass;

// Common polymorphic root of the framework's own objects (business objects, typed values, errors,
// lists). It gives containers and property values one pointer type to hold. Classes with published
// properties answer their class record (see kovtools/KOVClass.h) from ClassType.
class TObject
{
public:
    TObject() = default;
    TObject(const TObject &) = delete;
    TObject &operator=(const TObject &) = delete;
    virtual ~TObject() = default;

    virtual const TKOVClass *ClassType() const { return nullptr; }
};
