#include "StandinRows.h"

#include <QByteArray>
#include <QChar>
#include <QString>

#include "StandinDatabase.h"
#include "interfaces/runtime/ValueState.h"
#include "interfaces/runtime/WireTypes.h"
#include "platform/Exception.h"

void ReadMembers(const TSqlStatement &Q, TValueState &Value)
{
    const TWireStruct &desc = Value.WireStruct();
    const std::vector<int> &columns = Q.MemberColumns(desc);
    for (std::size_t i = 0; i < desc.MemberCount; ++i) {
        const TWireMember &member = desc.Members[i];
        const int column = columns[i];
        if (column < 0)
            continue;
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
            throw Exception(QStringLiteral("%1.%2: a result column cannot fill a member of this type")
                                .arg(QLatin1String(desc.Name.data(), qsizetype(desc.Name.size())),
                                    QLatin1String(member.Key.data(), qsizetype(member.Key.size()))));
        }
    }
}
