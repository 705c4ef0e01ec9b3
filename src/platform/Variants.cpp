#include "platform/Variants.h"

#include <QString>

TObject *VarToObject(const QVariant &v)
{
    if (v.metaType() == QMetaType::fromType<TObject *>())
        return v.value<TObject *>();
    return nullptr;
}

bool VarIsObject(const QVariant &v)
{
    return v.metaType() == QMetaType::fromType<TObject *>();
}

bool VarIsText(const QVariant &v)
{
    const int id = v.metaType().id();
    return id == QMetaType::QString || id == QMetaType::QChar || id == QMetaType::QByteArray;
}

bool VarIsNumeric(const QVariant &v)
{
    switch (v.metaType().id()) {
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
int sign(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

bool isIntegral(const QVariant &v)
{
    const int id = v.metaType().id();
    return VarIsNumeric(v) && id != QMetaType::Double && id != QMetaType::Float;
}

} // namespace

int VarCompare(const QVariant &a, const QVariant &b)
{
    const bool nullA = VarIsNull(a), nullB = VarIsNull(b);
    if (nullA || nullB)
        return nullA == nullB ? 0 : (nullA ? -1 : 1);
    // Values of one type (the usual case when sorting or matching) compare without conversion.
    if (a.metaType() == b.metaType()) {
        switch (a.metaType().id()) {
        case QMetaType::QString: {
            const int c = QString::compare(*static_cast<const QString *>(a.constData()),
                *static_cast<const QString *>(b.constData()), Qt::CaseSensitive);
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
        case QMetaType::Int:
            return sign(*static_cast<const int *>(a.constData()), *static_cast<const int *>(b.constData()));
        case QMetaType::LongLong:
            return sign(*static_cast<const qlonglong *>(a.constData()), *static_cast<const qlonglong *>(b.constData()));
        case QMetaType::Double:
            return sign(*static_cast<const double *>(a.constData()), *static_cast<const double *>(b.constData()));
        default:
            break;
        }
    }
    if (VarIsObject(a) || VarIsObject(b)) {
        // Object references compare by address; the integer 0 is "no object".
        auto ptr = [](const QVariant &v) {
            return VarIsObject(v) ? reinterpret_cast<quintptr>(VarToObject(v)) : quintptr(v.toULongLong());
        };
        return sign(ptr(a), ptr(b));
    }
    if (VarIsText(a) && VarIsText(b)) {
        const int c = QString::compare(a.toString(), b.toString(), Qt::CaseSensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    if (isIntegral(a) && isIntegral(b))
        return sign(a.toLongLong(), b.toLongLong());
    // Mixed or floating values: compare as numbers when both convert, else as texts.
    bool okA = false, okB = false;
    const double da = a.toDouble(&okA), db = b.toDouble(&okB);
    if (okA && okB)
        return sign(da, db);
    const int c = QString::compare(a.toString(), b.toString(), Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool VarEquals(const QVariant &a, const QVariant &b)
{
    return VarCompare(a, b) == 0;
}
