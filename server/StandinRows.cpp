/*
 * Moves the current row of a statement into the members that a structure's table describes, either
 * into a value object or straight into JSON text. Both paths walk the member table by index and
 * look up the result column at the same index, where a negative number means that the row has
 * none. The type kind then picks how the column is read. The two switches make the same
 * conversions, so a kind added or changed in one needs the same change in the other, or a row
 * written directly will differ from one that went through a value.
 */
#include "StandinRows.h"

#include <string>
#include <string_view>
#include <vector>

#include <QByteArray>
#include <QChar>
#include <QString>

#include "StandinDatabase.h"
#include "StandinDispatcher.h"
#include "interfaces/runtime/ValueState.h"
#include "interfaces/runtime/WireTypes.h"
#include "platform/Exception.h"

// Members are filled in table order, so when a column meets an unsupported kind, the members
// before it have already been overwritten.
void ReadMembers(const TSqlStatement &Q, TValueState &Value)
{
    const TWireStruct &desc = Value.WireStruct();
    const std::vector<int> &columns = Q.MemberColumns(desc);
    for (std::size_t i = 0; i < desc.MemberCount; ++i) {
        const TWireMember &member = desc.Members[i];
        const int column = columns[i];
        // The test comes before the switch: a member of a structure or sequence type does no harm
        // as long as no column bears its name.
        if (column < 0)
            continue;
        // The address is untyped, so each cast below must name the exact C++ type of the member;
        // the compiler cannot check it.
        void *field = member.Field(&Value);
        switch (member.Type->Kind) {
        case TWireKind::Long:
            *static_cast<int *>(field) = int(Q.Int(column));
            break;
        case TWireKind::LongLong:
            *static_cast<qint64 *>(field) = Q.Int(column);
            break;
        case TWireKind::Double:
            *static_cast<double *>(field) = Q.Real(column);
            break;
        case TWireKind::Boolean:
            *static_cast<bool *>(field) = Q.Int(column) != 0;
            break;
        case TWireKind::String:
        case TWireKind::WString:
            *static_cast<QString *>(field) = Q.Text(column);
            break;
        case TWireKind::Char:
            *static_cast<QChar *>(field) = Q.FirstChar(column);
            break;
        case TWireKind::Octets:
            *static_cast<QByteArray *>(field) = Q.Blob(column);
            break;
        default:
            // Both names go into one arg call, so a percent sign in the first is not taken for a
            // place marker.
            throw Exception(QStringLiteral("%1.%2: a result column cannot fill a member of this type")
                                .arg(QLatin1String(desc.Name.data(), qsizetype(desc.Name.size())),
                                    QLatin1String(member.Key.data(), qsizetype(member.Key.size()))));
        }
    }
}

namespace {

// Text that the answer writes as it stands: printable ASCII without quote or backslash.
bool PlainAscii(std::string_view Text)
{
    for (const char c : Text) {
        const auto u = static_cast<unsigned char>(c);
        // In UTF-8 every byte of a character beyond ASCII is 0x80 or more: "ø" is C3 B8 and fails
        // at its first byte.
        if (u < 0x20 || u >= 0x80 || c == '"' || c == '\\')
            return false;
    }
    // Empty text passes too and is written as a pair of quotes.
    return true;
}

// What the answer writes before each member's value of Struct, the brace or the comma included, made
// once per thread and structure: a row's tens of keys go out in one piece each.
const std::vector<std::string> &MemberHeads(const TWireStruct &Struct)
{
    thread_local const TWireStruct *known = nullptr;
    thread_local std::vector<std::string> heads;
    // Structures are told apart by address, and only the last one is kept: a thread that
    // alternates between two rebuilds the list at each change.
    if (known != &Struct) {
        heads.clear();
        for (std::size_t i = 0; i < Struct.MemberCount; ++i) {
            const std::string_view key = Struct.Members[i].Key;
            // Keys "id" and "navn" give {"id": and ,"navn": as heads. Keys are not escaped, so
            // they must hold no quote or backslash.
            heads.push_back((i == 0 ? "{\"" : ",\"") + std::string(key) + "\":");
        }
        known = &Struct;
    }
    return heads;
}

} // namespace

// Appends to what Out already holds; an exception leaves the object half written there.
void AppendRowMembers(std::string &Out, const TSqlStatement &Q, const TWireStruct &Struct)
{
    const std::vector<int> &columns = Q.MemberColumns(Struct);
    // The reference is to the thread's cached list, which a call of MemberHeads for another
    // structure would replace during the loop.
    const std::vector<std::string> &heads = MemberHeads(Struct);
    // The cast only serves Field, which is given a non-const pointer; the empty value is read
    // here, not changed.
    auto *empty = const_cast<TValueState *>(Struct.EmptyValue());
    // The opening brace is otherwise part of the first head; without members this one and the
    // closing brace give {}.
    if (Struct.MemberCount == 0)
        Out.push_back('{');
    for (std::size_t i = 0; i < Struct.MemberCount; ++i) {
        Out.append(heads[i]);
        const TWireMember &member = Struct.Members[i];
        const TWireType &type = *member.Type;
        const int column = columns[i];
        if (column < 0) {
            TDispatcher::AppendValue(Out, type, member.Field(empty));
            continue;
        }
        // Each value as ReadMembers reads it, written by the answer's own writer; most texts are plain
        // and go from the row as they are.
        switch (type.Kind) {
        case TWireKind::Long: {
            // The local must have the type that ReadMembers stores for this kind, since
            // AppendValue gets only its address.
            const int value = int(Q.Int(column));
            TDispatcher::AppendValue(Out, type, &value);
            break;
        }
        case TWireKind::LongLong: {
            const qint64 value = Q.Int(column);
            TDispatcher::AppendValue(Out, type, &value);
            break;
        }
        case TWireKind::Double: {
            const double value = Q.Real(column);
            TDispatcher::AppendValue(Out, type, &value);
            break;
        }
        case TWireKind::Boolean: {
            const bool value = Q.Int(column) != 0;
            TDispatcher::AppendValue(Out, type, &value);
            break;
        }
        case TWireKind::String:
        case TWireKind::WString: {
            const std::string_view text = Q.Utf8(column);
            // Plain text skips the conversion to UTF-16 and back; a text such as a"b takes the
            // other branch, where the writer escapes it.
            if (PlainAscii(text)) {
                Out.push_back('"');
                Out.append(text);
                Out.push_back('"');
            } else {
                const QString value = QString::fromUtf8(text.data(), qsizetype(text.size()));
                TDispatcher::AppendValue(Out, type, &value);
            }
            break;
        }
        case TWireKind::Char: {
            // Most codes are one plain ASCII character, written as they stand.
            const std::string_view text = Q.Utf8(column);
            // Only the first byte counts: "KBH" is written as "K", while empty text or one
            // starting with "Ø" goes on to FirstChar.
            if (!text.empty() && PlainAscii(text.substr(0, 1))) {
                const char plain[] = {'"', text[0], '"'};
                // The array has no terminating zero, so its size is exactly the three characters
                // to write.
                Out.append(plain, sizeof plain);
                break;
            }
            const QChar value = Q.FirstChar(column);
            TDispatcher::AppendValue(Out, type, &value);
            break;
        }
        case TWireKind::Octets: {
            const QByteArray value = Q.Blob(column);
            TDispatcher::AppendValue(Out, type, &value);
            break;
        }
        default:
            throw Exception(QStringLiteral("%1.%2: a result column cannot fill a member of this type")
                                .arg(QLatin1String(Struct.Name.data(), qsizetype(Struct.Name.size())),
                                    QLatin1String(member.Key.data(), qsizetype(member.Key.size()))));
        }
    }
    Out.push_back('}');
}
