/*
 * Defines the constant descriptors of the built-in wire types and of the plain sequences over
 * them. Each is filled by a constexpr factory from the header with function pointers for its C++
 * storage, and a sequence points at the descriptor of its element, so a reader of wire data can go
 * from the list to its items.
 */
#include "interfaces/runtime/WireTypes.h"

namespace Wire {

const TWireType LongType = ScalarType<int>(TWireKind::Long, "long");
const TWireType LongLongType = ScalarType<qint64>(TWireKind::LongLong, "long long");
const TWireType DoubleType = ScalarType<double>(TWireKind::Double, "double");
const TWireType BooleanType = ScalarType<bool>(TWireKind::Boolean, "boolean");
const TWireType StringType = ScalarType<QString>(TWireKind::String, "string");
// Shares its QString storage with StringType; the kind is what decides whether the text travels as
// 8-bit or as UTF-16.
const TWireType WStringType = ScalarType<QString>(TWireKind::WString, "wstring");
const TWireType CharType = ScalarType<QChar>(TWireKind::Char, "char");
const TWireType OctetsType = ScalarType<QByteArray>(TWireKind::Octets, "sequence<octet>");
const TWireType IntervalType = ScalarType<Interval>(TWireKind::Interval, "Interval");

// The last argument is HasSecrets: false, because no structure is reached through these elements.
const TWireType LongSequenceType = SequenceType<QList<int>>("sequence<long>", &LongType, false);
const TWireType LongLongSequenceType = SequenceType<QList<qint64>>("sequence<long long>", &LongLongType, false);
const TWireType DoubleSequenceType = SequenceType<QList<double>>("sequence<double>", &DoubleType, false);
const TWireType BooleanSequenceType = SequenceType<QList<bool>>("sequence<boolean>", &BooleanType, false);
const TWireType StringSequenceType = SequenceType<QList<QString>>("sequence<string>", &StringType, false);
const TWireType WStringSequenceType = SequenceType<QList<QString>>("sequence<wstring>", &WStringType, false);
const TWireType CharSequenceType = SequenceType<QList<QChar>>("sequence<char>", &CharType, false);
const TWireType OctetsSequenceType = SequenceType<QList<QByteArray>>("sequence<sequence<octet>>", &OctetsType, false);
const TWireType IntervalSequenceType = SequenceType<QList<Interval>>("sequence<Interval>", &IntervalType, false);

} // namespace Wire
