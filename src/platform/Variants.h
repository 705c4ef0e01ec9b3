#pragma once

#include <QMetaType>
#include <QVariant>

#include "platform/TObject.h"

Q_DECLARE_METATYPE(TObject *)

// Helpers for QVariant used as the framework's general value type. A Null value is an invalid
// QVariant; object references travel as TObject*, and the integer 0 stands for "no object".

inline QVariant VarNull()
{
    return QVariant();
}

inline bool VarIsNull(const QVariant &V)
{
    return !V.isValid();
}

inline QVariant VarFromObject(TObject *Obj)
{
    return QVariant::fromValue<TObject *>(Obj);
}

// The object a value refers to: a TObject* value, or null for Null, 0 and anything else.
TObject *VarToObject(const QVariant &V);
// The object a value refers to when it is a T; null otherwise.
template<class T>
T *VarToObjectOf(const QVariant &V)
{
    return dynamic_cast<T *>(VarToObject(V));
}
bool VarIsObject(const QVariant &V);

// True for text values (strings and single characters).
bool VarIsText(const QVariant &V);
// True for integers, floats and Booleans.
bool VarIsNumeric(const QVariant &V);

// The general variant order: numbers by value, texts character by character by character code
// (with case), objects by reference. Null sorts before every other value. Answers -1, 0 or 1.
int VarCompare(const QVariant &A, const QVariant &B);
bool VarEquals(const QVariant &A, const QVariant &B);
