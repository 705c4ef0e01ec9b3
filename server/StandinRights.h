#pragma once

// Who may make a call that changes data, takes or releases a lock, or reads a secret. Each such
// operation declares its right beside its registration; the dispatcher checks it before the handler
// runs, so that a refusal changes nothing and takes no lock.

#include <array>
#include <optional>
#include <string_view>

#include <QString>

struct sqlite3;
struct TWireOperation;
struct TUserRecord;

// The error a refusal carries: its code and its Danish text.
struct TRefusal
{
    int Code;
    const char *Text;
};

inline constexpr TRefusal kNoAccess{1005001, "Du har ikke adgang til denne funktion."};
inline constexpr TRefusal kNoChartAccess{1006001, "Du har ikke adgang til at rette kontoplanen på dette niveau."};
// The modules' own refusals: the main module's, the error texts', the partnerships' and the bank data's.
inline constexpr TRefusal kNoMainAccess{1001003, "Du har ikke adgang til denne funktion."};
inline constexpr TRefusal kNoErrorTextAccess{1002008, "Du har ikke ret til at rette fejltekster."};
inline constexpr TRefusal kNoPartnershipAccess{
    1403020, "Du har ikke adgang til at rette kredsens I/S-sammensætninger."};
inline constexpr TRefusal kNoBankdataAccess{1613040, "Du har ikke adgang til at ændre bankdata på dette niveau."};

// Groups of server user types, combined as bits.
namespace UserGroup {
inline constexpr unsigned System = 1; // 1: system administrator
inline constexpr unsigned Consultant = 2; // 10
inline constexpr unsigned National = 4; // 12: national administrator
inline constexpr unsigned Employee = 8; // 20: district employee
inline constexpr unsigned DistrictAdmin = 16; // 21 and 22: district administrators
inline constexpr unsigned Staff = 32; // every other type below 30
inline constexpr unsigned Farmer = 64; // 30 and above
inline constexpr unsigned All = 127;
// The district's own update right: every type below 30 but the district employee.
inline constexpr unsigned DistrictUpdate = System | Consultant | National | DistrictAdmin | Staff;

unsigned Of(int UserType);
} // namespace UserGroup

// Where the right is judged.
enum class TLevel {
    EveryUser, // any logged-on user of the groups: his own data, or what every user may do
    National, // national data: the system and national administrators
    District, // the district that the District argument names
    Property, // the property that the Property argument names
    DistrictOfProperty, // the district of the property that the Property argument names
    // National, district or property as the call gives it: a property when the Property argument (or
    // the stored object) names one above 0, else a district above 0, else national. The national level
    // wants a system or national administrator, a district its own consultants and administrators, a
    // property a legalisation.
    ByPlace,
};

// What a user needs on a property beyond his group: a legalisation (any, or one that is not for reading
// only), or else only that the property is of his own district.
enum class TLegalisation { OwnDistrict, Read, Update };

// A legalisation of this type lets its user read the property only.
inline constexpr int kReadLegalisationType = 31;

struct TRight
{
    TLevel Level = TLevel::EveryUser;
    unsigned Groups = UserGroup::All; // who may at all
    TLegalisation Legalisation = TLegalisation::Update;
    // The argument (IDL name; "postering.systemNummer" for a member of a structure) that holds the
    // property's system number, or with PlaceSql the id of the stored object.
    const char *Property = nullptr;
    const char *District = nullptr; // the argument that holds the district number
    // The district and system number (either null) of the stored object whose id Property holds.
    const char *PlaceSql = nullptr;
    // With PlaceSql: the argument whose id names the stored object when Property is empty or absent, as the
    // handler takes it.
    const char *PropertyElse = nullptr;
    // A call that names the place it works on and, by its id (StoredId), a stored object that it changes there:
    // the object's place (district and system number by StoredSql, either null) is judged too, so that a place
    // the user may work on does not let him change another's object. A new object (no row) is judged by the
    // place alone.
    const char *StoredId = nullptr;
    const char *StoredSql = nullptr;
    TRefusal Refusal = kNoAccess;
    unsigned Anywhere = UserGroup::System; // groups not tied to their district or to legalisations
    unsigned InOwnDistrict = 0; // groups that need no legalisation on a property of their own district
    // The handler judges the right and answers a refusal among the call's objections, as the operation's
    // answer carries them; the dispatcher lets the call through to it.
    bool InAnswer = false;
    // For a call that only reads unless asked to do a step that writes: the flags (arguments or members
    // of one, boolean or number) that ask for such a step. The right is asked when any of them is set
    // (true, or a number other than 0); none named: on every call.
    std::array<const char *, 3> ChangesWhen{};

    // This right with one member changed (defined before its users, which constant evaluation needs).
    template<class T>
    constexpr TRight With(T TRight::*Member, T Value) const
    {
        TRight right = *this;
        right.*Member = Value;
        return right;
    }
    constexpr TRight Refusing(TRefusal Other) const { return With(&TRight::Refusal, Other); }
    constexpr TRight For(unsigned Who) const { return With(&TRight::Groups, Who); }
    constexpr TRight AnywhereFor(unsigned Who) const { return With(&TRight::Anywhere, Who); }
    constexpr TRight InOwnDistrictFor(unsigned Who) const { return With(&TRight::InOwnDistrict, Who); }
    constexpr TRight RefusedInAnswer() const { return With(&TRight::InAnswer, true); }
    constexpr TRight OrElse(const char *IdArgument) const { return With(&TRight::PropertyElse, IdArgument); }
    constexpr TRight AndStored(const char *IdArgument, const char *PlaceSql) const
    {
        return With(&TRight::StoredId, IdArgument).With(&TRight::StoredSql, PlaceSql);
    }
    constexpr TRight ChangingWhen(const char *Flag, const char *Other = nullptr, const char *Third = nullptr) const
    {
        return With(&TRight::ChangesWhen, std::array<const char *, 3>{Flag, Other, Third});
    }
};

// The usual rights.
namespace Right {
constexpr TRight EveryUser()
{
    return {};
}
// Only the user types; the handler finds the place in the stored object and judges it.
constexpr TRight Types(unsigned Who)
{
    return {.Groups = Who};
}
constexpr TRight National(unsigned Who = UserGroup::System | UserGroup::National)
{
    return {.Level = TLevel::National, .Groups = Who};
}
constexpr TRight District(const char *Argument, unsigned Who)
{
    return {.Level = TLevel::District, .Groups = Who, .District = Argument};
}
// Work on a property: a legalisation that is not for reading only (a system administrator everywhere).
constexpr TRight Property(const char *Argument, TLegalisation Needs = TLegalisation::Update)
{
    return {.Level = TLevel::Property, .Legalisation = Needs, .Property = Argument};
}
// The district's update right on one of its properties (undoing the locks on its work).
constexpr TRight DistrictOfProperty(const char *Argument)
{
    return {.Level = TLevel::DistrictOfProperty, .Groups = UserGroup::DistrictUpdate, .Property = Argument};
}
constexpr TRight ByPlace(const char *DistrictArgument, const char *PropertyArgument)
{
    return {.Level = TLevel::ByPlace, .Property = PropertyArgument, .District = DistrictArgument};
}
// A stored object's place by its id, judged as ByPlace.
constexpr TRight Stored(const char *IdArgument, const char *PlaceSql)
{
    return {.Level = TLevel::ByPlace, .Property = IdArgument, .PlaceSql = PlaceSql};
}
} // namespace Right

// A place a call touches; -1 for none.
struct TPlace
{
    int KredsNr = -1;
    int SystemNr = -1;
    bool Stored = true; // false: the stored object the call names is not there
};

// Whether User has what Needs asks of him on the property (a system administrator is not asked).
bool Legalised(sqlite3 *Db, const TUserRecord &User, int SystemNr, TLegalisation Needs);

// Whether User may act with Right on Place (a property's district is read from the database when the
// place names a property). A property or district that does not exist is the handler's to refuse.
bool RightAllows(sqlite3 *Db, const TRight &Right, const TUserRecord &User, const TPlace &Place);

// Whether User may make the call with these arguments: the place they name, and the stored object the right
// names besides (StoredId).
bool CallAllowed(
    sqlite3 *Db, const TRight &Right, const TUserRecord &User, const TWireOperation &Operation, void *const *Args);

// The place a call's arguments give; Args are the call's argument slots.
TPlace PlaceOf(sqlite3 *Db, const TRight &Right, const TWireOperation &Operation, void *const *Args);

// Whether a call with these arguments asks for the right: always, unless the right names the flags of
// its writing steps and none of them is set.
bool RightAsked(const TRight &Right, const TWireOperation &Operation, void *const *Args);

// Null when each argument the right names is an argument of Operation (or a member of one) of a kind it
// can be read as; otherwise what is wrong.
std::optional<QString> RightMismatch(const TRight &Right, const TWireOperation &Operation);
