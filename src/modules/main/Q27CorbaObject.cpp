/*
 * Keeps property writes that change nothing out of the edit log, and supplies the conversions,
 * field factories and class registration that client objects share. Two hooks bracket a property
 * write: the first stores the old value and the log length, the second compares and takes back the
 * last log entry when the value is the same. They hand these over through the object's own fields,
 * so they must run as a pair on one object.
 */
#include "modules/main/Q27CorbaObject.h"

#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseAssociation.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSENumber.h"
#include "kovtools/KOVTaskBroker.h"
#include "kovtools/KOVTime.h"

KOV_BEGIN_CLASS(TQ27CorbaObject, TKOVCorbaObject);
KOV_END_CLASS

TQ27CorbaObject::TQ27CorbaObject() = default;

TQ27CorbaObject::~TQ27CorbaObject() = default;

bool TQ27CorbaObject::IsFilteredProperty(const QString &Name) const
{
    if (!TaskBroker()->CurrentEditSession())
        return false;
    const TKOVPropInfo *prop = ClassType()->FindProperty(Name);
    if (!prop)
        return false;
    // Every text property is a QString here, so 8-bit and UTF-16 texts are compared alike.
    switch (prop->Kind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkChar:
    case TTypeKind::tkWChar:
    case TTypeKind::tkFloat:
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString:
    case TTypeKind::tkUString:
        return true;
    default:
        return false;
    }
}

void TQ27CorbaObject::OnPreSetProperty(const QString &Name)
{
    if (IsFilteredProperty(Name)) {
        // Taken before the inherited call, so that an entry logged there or by the write itself
        // shows as a count other than FLogCount.
        FOldValue = GetPropertyByName(Name);
        FLogCount = TKOVRealEditSession::EditLogCount();
    }
    inherited::OnPreSetProperty(Name);
}

void TQ27CorbaObject::OnPostSetProperty(const QString &Name)
{
    if (IsFilteredProperty(Name)) {
        bool unchanged = false;
        try {
            unchanged = VarEquals(GetPropertyByName(Name), FOldValue);
        } catch (const Exception &) {
            // A value that cannot be read or compared counts as changed, so its log entry stays.
            unchanged = false;
        }
        // Equal values are not enough: if the write logged nothing, the last entry belongs to an
        // earlier change and must stay. Setting "A" over "A" while the count goes from 4 to 5
        // frees the fifth entry.
        if (unchanged && TKOVRealEditSession::EditLogCount() != FLogCount)
            TKOVRealEditSession::FreeLastEditLogEntry();
    }
    inherited::OnPostSetProperty(Name);
}

QString TQ27CorbaObject::GetCsvHeader()
{
    return QString();
}

QString TQ27CorbaObject::GetCsvLine()
{
    return QString();
}

void TQ27CorbaObject::TDateDelete::operator()(TKOVDate *Date) const
{
    // Needs the full TKOVDate, which the header only forward-declares.
    delete Date;
}

TQ27CorbaObject::TDateField TQ27CorbaObject::NewDate(const QString &Name)
{
    return TDateField(new TKOVDate(this, Name));
}

void TQ27CorbaObject::TTypedDelete::operator()(TKOVTime *Value) const
{
    delete Value;
}

void TQ27CorbaObject::TTypedDelete::operator()(TKOVSENumber *Value) const
{
    delete Value;
}

TQ27CorbaObject::TTypedField<TKOVTime> TQ27CorbaObject::NewTime(const QString &Name)
{
    return TTypedField<TKOVTime>(new TKOVTime(this, Name));
}

TQ27CorbaObject::TTypedField<TKOVSENumber> TQ27CorbaObject::NewSENumber(const QString &Name)
{
    return TTypedField<TKOVSENumber>(new TKOVSENumber(this, Name));
}

TKOVAssociation *TQ27CorbaObject::NewAssociation(const QString &Name)
{
    return new TKOVAssociation(this, Name);
}

int TQ27CorbaObject::TimeToServer(const TKOVTime *Time)
{
    if (!Time)
        return 0;
    const int value = Time->AsInteger();
    // With an initial value of -1, -1 is sent as 0 and 815 as 815.
    return value == TKOVTime::InitialValue() ? 0 : value;
}

void TQ27CorbaObject::UpCaseChar(QChar &Ch)
{
    const char16_t c = Ch.unicode();
    if (c >= u'a' && c <= u'z')
        Ch = QChar(char16_t(c - u'a' + u'A'));
    else if (c == 229 || c == 230 || c == 248)
        Ch = QChar(char16_t(c - 32));
}

QString TQ27CorbaObject::UpCaseFirst(const QString &Text)
{
    if (Text.isEmpty())
        return Text;
    QString result = Text;
    QChar first = result.at(0);
    UpCaseChar(first);
    result[0] = first;
    return result;
}

void TQ27CorbaObject::ClearError(TKOVForretningsKlasse *Obj)
{
    if (Obj && Obj->Error())
        Obj->SetError(nullptr);
}

void RegisterClientClasses(const TClientClassMembers *Classes, std::size_t Count, const char *Folder)
{
    for (std::size_t k = 0; k < Count; ++k) {
        const TClientClassMembers &entry = Classes[k];
        // Without Folder, entries that name a folder are skipped; with it, those that name none
        // are.
        const bool here = Folder ? entry.Folder && qstrcmp(entry.Folder, Folder) == 0 : entry.Folder == nullptr;
        if (!here)
            continue;
        RegisterClass(entry.Class());
        TKOVCorbaObject::RegisterServerClass(entry.Class(), *entry.ServerName);
    }
}
