/*
 * Tells what kind of value a QVariant holds and puts two of them in order. VarCompare tries its
 * rules from the narrowest to the widest and the first that fits decides: Null, equal types,
 * objects, texts, integers, then numbers or texts after conversion. The kind tests pick the rule,
 * and VarEquals rests on the same order, so sorting and matching agree. Nothing here keeps state.
 */
#include "platform/Variants.h"

#include <QString>

TObject *VarToObject(const QVariant &V)
{
    // Only the exact type TObject* matches; a pointer stored under a derived class's own type
    // gives null. VarFromObject stores the right type.
    if (V.metaType() == QMetaType::fromType<TObject *>())
        return V.value<TObject *>();
    return nullptr;
}

bool VarIsObject(const QVariant &V)
{
    return V.metaType() == QMetaType::fromType<TObject *>();
}

// Byte arrays count as text too.
bool VarIsText(const QVariant &V)
{
    const int id = V.metaType().id();
    return id == QMetaType::QString || id == QMetaType::QChar || id == QMetaType::QByteArray;
}

bool VarIsNumeric(const QVariant &V)
{
    switch (V.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

namespace {

template<class T>
int Sign(T A, T B)
{
    return A < B ? -1 : (B < A ? 1 : 0);
}

bool IsIntegral(const QVariant &V)
{
    const int id = V.metaType().id();
    return VarIsNumeric(V) && id != QMetaType::Double && id != QMetaType::Float;
}

} // namespace

int VarCompare(const QVariant &A, const QVariant &B)
{
    const bool nullA = VarIsNull(A), nullB = VarIsNull(B);
    if (nullA || nullB)
        return nullA == nullB ? 0 : (nullA ? -1 : 1);
    // Values of one type (the usual case when sorting or matching) compare without conversion.
    if (A.metaType() == B.metaType()) {
        // The casts read the stored value in place and hold only because both types were found
        // equal. Types without a case, such as two Booleans, go on to the general rules below.
        switch (A.metaType().id()) {
        case QMetaType::QString: {
            const int c = QString::compare(*static_cast<const QString *>(A.constData()),
                *static_cast<const QString *>(B.constData()), Qt::CaseSensitive);
            // QString::compare promises only a sign, so the result is brought to -1, 0 or 1.
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
        case QMetaType::Int:
            return Sign(*static_cast<const int *>(A.constData()), *static_cast<const int *>(B.constData()));
        case QMetaType::LongLong:
            return Sign(*static_cast<const qlonglong *>(A.constData()), *static_cast<const qlonglong *>(B.constData()));
        case QMetaType::Double:
            return Sign(*static_cast<const double *>(A.constData()), *static_cast<const double *>(B.constData()));
        default:
            break;
        }
    }
    if (VarIsObject(A) || VarIsObject(B)) {
        // Object references compare by address; the integer 0 is "no object".
        auto ptr = [](const QVariant &V) {
            return VarIsObject(V) ? reinterpret_cast<quintptr>(VarToObject(V)) : quintptr(V.toULongLong());
        };
        return Sign(ptr(A), ptr(B));
    }
    if (VarIsText(A) && VarIsText(B)) {
        const int c = QString::compare(A.toString(), B.toString(), Qt::CaseSensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    // Must come before the double comparison: 9007199254740993 and 9007199254740992 differ as
    // integers but become the same double.
    if (IsIntegral(A) && IsIntegral(B))
        return Sign(A.toLongLong(), B.toLongLong());
    // Mixed or floating values: compare as numbers when both convert, else as texts.
    bool okA = false, okB = false;
    // The text "10" against the integer 9 compares as 10 > 9 and answers 1, whereas the texts "10"
    // and "9" were settled above by character and answer -1. "abc" against 5 has no number on one
    // side, so it compares as text.
    const double da = A.toDouble(&okA), db = B.toDouble(&okB);
    if (okA && okB)
        return Sign(da, db);
    const int c = QString::compare(A.toString(), B.toString(), Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool VarEquals(const QVariant &A, const QVariant &B)
{
    // Integer 1, double 1.0 and the text "1" equal each other across types; Null equals only Null.
    return VarCompare(A, B) == 0;
}
