/*
 * Decides whether a user may make a call, by turning the call's arguments into a place and judging
 * the user's group, district and legalisations against it. CallAllowed drives this: PlaceOf reads
 * the argument slots through the operation's descriptor and RightAllows judges the result, with a
 * second round for a stored object. RightAsked tells from the flags whether a call needs the right
 * at all. RightMismatch compares a right with a descriptor, and the argument readers rely on what
 * it demands, since they cast slots by wire type. Nothing is kept between calls; districts and
 * legalisations are read from the database each time.
 */
#include "StandinRights.h"

#include "StandinDatabase.h"
#include "StandinUsers.h"
#include "interfaces/runtime/ValueState.h"
#include "interfaces/runtime/WireOperation.h"
#include "interfaces/runtime/WireTypes.h"

namespace {

// An argument that a right names, found in the operation's descriptor.
struct TArgument
{
    std::size_t Param = 0;
    const TWireMember *Member = nullptr; // the member of a structure argument; null for the argument itself
    const TWireType *Type = nullptr;
};

// "postering.systemNummer" splits at the first dot into the parameter "postering" and the member
// key "systemNummer"; without a dot the whole path is the parameter. Only one level is followed,
// as all text after the first dot is compared with a single key.
std::optional<TArgument> FindArgument(const TWireOperation &Operation, std::string_view Path)
{
    const std::size_t dot = Path.find('.');
    const std::string_view name = Path.substr(0, dot);
    for (std::size_t i = 0; i < Operation.ParamCount; ++i) {
        const TWireParam &param = Operation.Params[i];
        // An Out parameter brings no value into the call, so there is nothing in it to judge.
        if (param.Name != name || param.Direction == TWireDirection::Out)
            continue;
        if (dot == std::string_view::npos)
            return TArgument{i, nullptr, param.Type};
        if (param.Type->Kind != TWireKind::Struct)
            return std::nullopt;
        const std::string_view key = Path.substr(dot + 1);
        const TWireStruct &desc = *param.Type->Struct;
        for (std::size_t m = 0; m < desc.MemberCount; ++m) {
            if (desc.Members[m].Key == key)
                return TArgument{i, &desc.Members[m], desc.Members[m].Type};
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Whole numbers count as flags because RightAsked takes any number other than 0 as set.
bool IsFlag(const TWireType &Type)
{
    return Type.Kind == TWireKind::Boolean || Type.Kind == TWireKind::Long || Type.Kind == TWireKind::LongLong;
}

bool IsNumber(const TWireType &Type)
{
    return Type.Kind == TWireKind::Long || Type.Kind == TWireKind::LongLong;
}

bool IsText(const TWireType &Type)
{
    return Type.Kind == TWireKind::String || Type.Kind == TWireKind::WString;
}

// The storage of the argument in a call; null when it is a member of an absent structure.
const void *Storage(const TWireOperation &Operation, const TArgument &Argument, void *const *Args)
{
    void *slot = Args[Argument.Param];
    if (!Argument.Member)
        return slot;
    const TValueState *value = Operation.Params[Argument.Param].Type->Struct->SlotValue(slot);
    return value ? Argument.Member->Field(const_cast<TValueState *>(value)) : nullptr;
}

// A number argument as an int; -1 when it is absent.
int NumberOf(const TWireOperation &Operation, const char *Path, void *const *Args)
{
    const std::optional<TArgument> argument = FindArgument(Operation, Path);
    const void *value = argument ? Storage(Operation, *argument, Args) : nullptr;
    if (!value)
        return -1;
    // The slot's width follows the wire type. Every kind but LongLong is read as an int here, so
    // callers must keep booleans and texts away.
    if (argument->Type->Kind == TWireKind::LongLong)
        return int(*static_cast<const qint64 *>(value));
    return *static_cast<const int *>(value);
}

int KredsOfProperty(sqlite3 *Db, int SystemNr)
{
    TSqlStatement q(Db, "SELECT kreds_nr FROM ejendom WHERE system_nummer = ?1");
    q.Bind(1, SystemNr);
    // The -1 for a missing row is what propertyKnown in RightAllows tests for.
    return q.Step() ? int(q.Int(0)) : -1;
}

// The type of the user's legalisation on the property: a stored legalisation, or else the property his
// user is tied to; 0 for none.
int LegalisationType(sqlite3 *Db, const TUserRecord &User, int SystemNr)
{
    TSqlStatement q(Db, "SELECT bruger_type FROM legalisering WHERE bruger_id = ?1 AND system_nummer = ?2");
    q.Bind(1, User.UserId).Bind(2, SystemNr);
    // A stored row decides alone, even on the property the user is tied to: a row of type 31 gives
    // 31 although his own type is 30.
    if (q.Step())
        return int(q.Int(0));
    if (User.EjendomsNummer <= 0)
        return 0;
    // The property number must match together with the district; the user's own type then serves
    // as the legalisation type.
    TSqlStatement tied(Db, "SELECT 1 FROM ejendom WHERE system_nummer = ?1 AND ejendoms_nummer = ?2 AND kreds_nr = ?3");
    tied.Bind(1, SystemNr).Bind(2, User.EjendomsNummer).Bind(3, User.KredsNr);
    return tied.Step() ? User.UserType : 0;
}

bool NationalAllows(unsigned Group)
{
    return (Group & (UserGroup::System | UserGroup::National)) != 0;
}

bool DistrictAllows(const TRight &Right, unsigned Group, const TUserRecord &User, int KredsNr, unsigned Groups)
{
    if (!(Group & Groups))
        return false;
    // The test for 0 or above keeps a place without a district (-1) from matching a user whose
    // district number is negative too.
    return (Group & Right.Anywhere) || (KredsNr >= 0 && User.KredsNr == KredsNr);
}

bool PropertyAllows(sqlite3 *Db, const TRight &Right, unsigned Group, const TUserRecord &User, int SystemNr)
{
    // One of the three ways is enough. They are tried in this order so that a group with Anywhere
    // needs no query.
    return (Group & Right.Anywhere)
        || ((Group & Right.InOwnDistrict) && User.KredsNr >= 0 && User.KredsNr == KredsOfProperty(Db, SystemNr))
        || Legalised(Db, User, SystemNr, Right.Legalisation);
}

} // namespace

bool Legalised(sqlite3 *Db, const TUserRecord &User, int SystemNr, TLegalisation Needs)
{
    if (Needs == TLegalisation::OwnDistrict)
        return User.KredsNr >= 0 && User.KredsNr == KredsOfProperty(Db, SystemNr);
    const int type = LegalisationType(Db, User, SystemNr);
    // Type 31 passes Read and fails Update, type 30 passes both, and 0 (no legalisation) fails
    // both.
    return type > 0 && (Needs == TLegalisation::Read || type != kReadLegalisationType);
}

// Gives exactly one bit, so callers can test it against a mask of groups. Type 25 falls to Staff
// and 35 to Farmer.
unsigned UserGroup::Of(int UserType)
{
    switch (UserType) {
    case 1:
        return System;
    case 10:
        return Consultant;
    case 12:
        return National;
    case 20:
        return Employee;
    case 21:
    case 22:
        return DistrictAdmin;
    default:
        return UserType >= 30 ? Farmer : Staff;
    }
}

bool RightAllows(sqlite3 *Db, const TRight &Right, const TUserRecord &User, const TPlace &Place)
{
    const unsigned group = UserGroup::Of(User.UserType);
    if (!(group & Right.Groups))
        return false;
    // The group test above still applies to an object without a row; only the judging of its place
    // is skipped.
    if (!Place.Stored)
        return true;
    const auto propertyKnown = [&] { return Place.SystemNr > 0 && KredsOfProperty(Db, Place.SystemNr) >= 0; };
    switch (Right.Level) {
    case TLevel::EveryUser:
        return true;
    case TLevel::National:
        return NationalAllows(group);
    case TLevel::District: {
        TSqlStatement q(Db, "SELECT 1 FROM kreds WHERE kreds_nr = ?1");
        q.Bind(1, Place.KredsNr);
        // An unknown district passes on to the handler; a known one must be the user's own unless
        // his group is in Anywhere.
        return !q.Step() || DistrictAllows(Right, group, User, Place.KredsNr, Right.Groups);
    }
    case TLevel::Property:
        return !propertyKnown() || PropertyAllows(Db, Right, group, User, Place.SystemNr);
    case TLevel::DistrictOfProperty:
        return !propertyKnown()
            || DistrictAllows(Right, group, User, KredsOfProperty(Db, Place.SystemNr), Right.Groups);
    case TLevel::ByPlace:
        // The property goes before the district: district 5 with system number 700 is judged on
        // property 700 alone. Both 0 and -1 count as not given.
        if (Place.SystemNr > 0)
            return !propertyKnown() || PropertyAllows(Db, Right, group, User, Place.SystemNr);
        // These groups narrow Right.Groups further, so an employee, staff or farmer type is
        // refused at district level even when the right admits it elsewhere.
        if (Place.KredsNr > 0)
            return DistrictAllows(Right, group, User, Place.KredsNr,
                UserGroup::System | UserGroup::Consultant | UserGroup::National | UserGroup::DistrictAdmin);
        return NationalAllows(group);
    }
    return false;
}

TPlace PlaceOf(sqlite3 *Db, const TRight &Right, const TWireOperation &Operation, void *const *Args)
{
    TPlace place;
    // With PlaceSql the place comes from the stored row alone, and the District argument is not
    // read.
    if (Right.PlaceSql) {
        const char *path = Right.Property;
        std::optional<TArgument> argument = FindArgument(Operation, path);
        const void *value = argument ? Storage(Operation, *argument, Args) : nullptr;
        // The handler takes the other id when this one is not given: so is the object judged.
        const bool empty = !value || (IsText(*argument->Type) && static_cast<const QString *>(value)->isEmpty());
        if (empty && Right.PropertyElse) {
            path = Right.PropertyElse;
            argument = FindArgument(Operation, path);
            value = argument ? Storage(Operation, *argument, Args) : nullptr;
        }
        // Without an id both numbers stay -1 and Stored stays true, so a ByPlace right falls
        // through to the national level.
        if (!value)
            return place;
        TSqlStatement q(Db, Right.PlaceSql);
        if (IsText(*argument->Type))
            q.Bind(1, *static_cast<const QString *>(value));
        else
            q.Bind(1, NumberOf(Operation, path, Args));
        // An object that is not stored is the handler's to refuse.
        if (!q.Step()) {
            place.Stored = false;
            return place;
        }
        // The query must select the district first and the system number second. A row of 5 and
        // null gives district 5 without a property, which ByPlace judges at district level.
        place.KredsNr = q.IsNull(0) ? -1 : int(q.Int(0));
        place.SystemNr = q.IsNull(1) ? -1 : int(q.Int(1));
        return place;
    }
    if (Right.Property)
        place.SystemNr = NumberOf(Operation, Right.Property, Args);
    if (Right.District)
        place.KredsNr = NumberOf(Operation, Right.District, Args);
    return place;
}

bool CallAllowed(
    sqlite3 *Db, const TRight &Right, const TUserRecord &User, const TWireOperation &Operation, void *const *Args)
{
    if (!RightAllows(Db, Right, User, PlaceOf(Db, Right, Operation, Args)))
        return false;
    if (!Right.StoredSql)
        return true;
    // The copy keeps level and groups and only swaps the id and its query, so PlaceOf can be used
    // again. PropertyElse is cleared because it stands in for the first id, not for StoredId.
    TRight stored = Right;
    stored.Property = Right.StoredId;
    stored.PlaceSql = Right.StoredSql;
    stored.PropertyElse = nullptr;
    return RightAllows(Db, stored, User, PlaceOf(Db, stored, Operation, Args));
}

bool RightAsked(const TRight &Right, const TWireOperation &Operation, void *const *Args)
{
    // Tells a right that names no flags, which is asked on every call, from one whose flags are
    // all unset.
    bool flagsNamed = false;
    for (const char *flag : Right.ChangesWhen) {
        if (!flag)
            continue;
        flagsNamed = true;
        const std::optional<TArgument> argument = FindArgument(Operation, flag);
        const void *value = argument ? Storage(Operation, *argument, Args) : nullptr;
        // A flag in an absent structure counts as unset, and the remaining flags are still tried.
        if (!value)
            continue;
        // A boolean is read by its own type, since NumberOf would read a whole int from its slot.
        if (argument->Type->Kind == TWireKind::Boolean ? *static_cast<const bool *>(value)
                                                       : NumberOf(Operation, flag, Args) != 0)
            return true;
    }
    return !flagsNamed;
}

std::optional<QString> RightMismatch(const TRight &Right, const TWireOperation &Operation)
{
    for (const char *flag : Right.ChangesWhen) {
        if (!flag)
            continue;
        const std::optional<TArgument> argument = FindArgument(Operation, flag);
        // RightAsked would take a flag it cannot find for an unset one, so a misspelt name has to
        // be caught here.
        if (!argument || !IsFlag(*argument->Type))
            return QStringLiteral("cannot read the flag %1").arg(QString::fromUtf8(flag));
    }
    // Text admits string ids, which suit only paths whose value is bound into a query; the others
    // go through NumberOf.
    const auto check = [&Operation](const char *Path, bool Text) -> std::optional<QString> {
        if (!Path)
            return std::nullopt;
        const std::optional<TArgument> argument = FindArgument(Operation, Path);
        if (!argument)
            return QStringLiteral("has no argument %1").arg(QString::fromUtf8(Path));
        if (!IsNumber(*argument->Type) && !(Text && IsText(*argument->Type)))
            return QStringLiteral("cannot read %1 as a number").arg(QString::fromUtf8(Path));
        return std::nullopt;
    };
    if (auto wrong = check(Right.Property, Right.PlaceSql != nullptr))
        return wrong;
    // PlaceOf looks at PropertyElse only when there is a PlaceSql, so without one the name would
    // have no effect.
    if (Right.PropertyElse && !Right.PlaceSql)
        return QStringLiteral("names a second id without a stored object's place");
    if (auto wrong = check(Right.PropertyElse, true))
        return wrong;
    // CallAllowed tests StoredSql alone and then looks up StoredId, so the two must be set
    // together.
    if ((Right.StoredId == nullptr) != (Right.StoredSql == nullptr))
        return QStringLiteral("names a stored object without its id or its place");
    if (auto wrong = check(Right.StoredId, true))
        return wrong;
    if (auto wrong = check(Right.District, false))
        return wrong;
    // Without its argument the place would keep -1, which RightAllows treats as an unknown
    // property or district and leaves to the handler, or for ByPlace as national.
    const bool needsProperty = Right.Level == TLevel::Property || Right.Level == TLevel::DistrictOfProperty;
    if ((needsProperty && !Right.Property) || (Right.Level == TLevel::District && !Right.District)
        || (Right.Level == TLevel::ByPlace && !Right.Property && !Right.District))
        return QStringLiteral("names no argument for its level");
    return std::nullopt;
}
