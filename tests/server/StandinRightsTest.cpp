// The rights of the stand-in's operations. Every registration says whether it reads or changes; a change
// declares its right, and the dispatcher refuses a user without it before the handler runs. What a call
// writes decides whether it changes: the test calls every operation registered as a read as it is called
// to do its work and finds the database unchanged; it calls every changing operation as each kind of user
// without the right and finds the refusal and the database unchanged, and as a user with the right and
// finds no refusal.

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QString>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include "IdlModules.h"
#include "StandinDispatcher.h"
#include "StandinFixture.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_s.h"
#include "interfaces/runtime/ValueState.h"
#include "interfaces/runtime/WireTypes.h"
#include "modules/StandinModules.h"

namespace StandinTest {
namespace StandinRightsTest {

struct TServedOperation
{
    std::string Name; // "<interface>.<operation>"
    const TWireOperation *Operation;
    TAccess Access;
};

// The operations the stand-in serves, with their access, as the modules register them.
const std::vector<TServedOperation> &ServedOperations()
{
    static const std::vector<TServedOperation> operations = [] {
        static TDispatcher dispatcher;
        for (const TStandinModule *module : StandinModules())
            module->RegisterHandlers(dispatcher);
        std::vector<TServedOperation> result;
        for (const TIdlModule &module : IdlModules()) {
            for (std::size_t i = 0; i < module.Count; ++i) {
                const TStandinSkeleton *skeleton = dispatcher.FindSkeleton(module.Interfaces[i]->Name);
                for (std::size_t k = 0; skeleton && k < skeleton->Interface().OperationCount; ++k) {
                    if (const TStandinSkeleton::TServed *served = skeleton->Served(k)) {
                        const TWireOperation &op = skeleton->Interface().Operations[k];
                        result.push_back({std::string(skeleton->Interface().ShortName) + '.' + std::string(op.Name),
                            &op, served->Access});
                    }
                }
            }
        }
        return result;
    }();
    return operations;
}

const TServedOperation &FindServed(const std::string &Name)
{
    for (const TServedOperation &op : ServedOperations()) {
        if (op.Name == Name)
            return op;
    }
    throw Exception(QStringLiteral("not served: %1").arg(QString::fromStdString(Name)));
}

// The storage of an argument, or of a member of a structure argument ("postering.systemNummer", a member
// of a member too), with the structures on the way made when absent.
std::pair<void *, const TWireType *> Slot(const TWireOperation &Operation, void *const *Args, std::string_view Path)
{
    std::size_t dot = Path.find('.');
    for (std::size_t i = 0; i < Operation.ParamCount; ++i) {
        const TWireParam &param = Operation.Params[i];
        if (param.Name != Path.substr(0, dot))
            continue;
        void *storage = Args[i];
        const TWireType *type = param.Type;
        while (dot != std::string_view::npos) {
            const std::size_t next = Path.find('.', dot + 1);
            const std::string_view key = Path.substr(dot + 1, next == std::string_view::npos ? next : next - dot - 1);
            const TWireStruct &desc = *type->Struct;
            auto *value = const_cast<TValueState *>(desc.SlotValue(storage));
            if (!value)
                value = desc.CreateInSlot(storage);
            const TWireMember *member = nullptr;
            for (std::size_t m = 0; m < desc.MemberCount; ++m) {
                if (desc.Members[m].Key == key)
                    member = &desc.Members[m];
            }
            if (!member)
                break;
            storage = member->Field(value);
            type = member->Type;
            dot = next;
        }
        if (dot == std::string_view::npos)
            return {storage, type};
    }
    throw Exception(QStringLiteral("no argument %1").arg(QString::fromUtf8(Path.data(), qsizetype(Path.size()))));
}

// Sets the number (or flag: 0 is false) that an argument or a member holds.
void SetNumber(const TWireOperation &Operation, void *const *Args, std::string_view Path, int Value)
{
    const auto [storage, type] = Slot(Operation, Args, Path);
    if (type->Kind == TWireKind::LongLong)
        *static_cast<qint64 *>(storage) = Value;
    else if (type->Kind == TWireKind::Boolean)
        *static_cast<bool *>(storage) = Value != 0;
    else
        *static_cast<int *>(storage) = Value;
}

void SetText(const TWireOperation &Operation, void *const *Args, std::string_view Path, const QString &Value)
{
    *static_cast<QString *>(Slot(Operation, Args, Path).first) = Value;
}

// What a call's arguments are set to, beyond their empty values.
struct TFill
{
    std::vector<std::pair<std::string, int>> Numbers;
    std::vector<std::pair<std::string, QString>> Texts;
};

// The demo data's system numbers: Østergård (10001), Vestergård (10002) and Søndergård (3001).
constexpr int kOestergaard = 5001;
constexpr int kVestergaard = 5002;
constexpr int kSoendergaard = 5003;
constexpr int kDemoKreds = 4;

// Fills a value as a call that works on Østergård's current picture has it: a property's number, the
// demo district, the picture's code, the first edition, every flag set, every structure made with its
// members filled.
void FillForWork(const TWireType &Type, void *Storage, std::string_view Name, int Depth)
{
    std::string name(Name);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char C) { return char(std::tolower(C)); });
    const auto has = [&name](const char *Part) { return name.find(Part) != std::string::npos; };
    switch (Type.Kind) {
    case TWireKind::Long:
    case TWireKind::LongLong: {
        const int value = has("sysn") || has("systemn") ? kOestergaard : has("kreds") ? kDemoKreds : 0;
        if (Type.Kind == TWireKind::LongLong)
            *static_cast<qint64 *>(Storage) = value;
        else
            *static_cast<int *>(Storage) = value;
        break;
    }
    case TWireKind::Boolean:
        *static_cast<bool *>(Storage) = true;
        break;
    case TWireKind::String:
    case TWireKind::WString:
        if (has("billedkode") || has("billedundertype"))
            *static_cast<QString *>(Storage) = QStringLiteral("FI");
        break;
    case TWireKind::Char:
        if (has("udgave"))
            *static_cast<QChar *>(Storage) = u'A';
        break;
    case TWireKind::Struct:
        if (Depth < 3) {
            const TWireStruct &desc = *Type.Struct;
            TValueState *value = desc.CreateInSlot(Storage);
            for (std::size_t m = 0; m < desc.MemberCount; ++m)
                FillForWork(*desc.Members[m].Type, desc.Members[m].Field(value), desc.Members[m].Key, Depth + 1);
        }
        break;
    default:
        break;
    }
}

// The calls that the filling above does not bring to their work, with what brings them there.
const std::map<std::string, TFill> &ToTheirWork()
{
    static const std::map<std::string, TFill> fills = {
        {"OpgoerelseBillederFacade.behandlPreview", {{}, {{"inState.billedUndertype", QStringLiteral("GD")}}}},
        {"OpgoerelseBillederFacade.behandlOpgoerelseMoms",
            {{{"inState.opfriskAnfordring", 64}}, {{"inState.billedUndertype", QStringLiteral("MX")}}}},
        {"OpgoerelseBillederFacade.behandlIndkomstDisponering", {{{"inParam.opfriskAnfordring", 64}}, {}}},
        // The calculation and the controls without a save, whose blank posting would stop the call.
        {"OpgoerelseBillederFacade.DoBundledCalls", {{{"inState.udfoerSavePostering", 0}}, {}}},
        {"KasseregistreringFacade.listAfstemningsSaldi",
            {{{"fraDato", 20260101}, {"tilDato", 20261130}, {"opfriskAnfordring", 64}}, {}}},
    };
    return fills;
}

class StandinRightsTest : public StandinTest
{
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        // A consultant and an administrator of a second district (the demo's district 12), and an employee of
        // the demo district; each has DEMO's password.
        Execute("INSERT OR IGNORE INTO kreds (kreds_nr, navn) VALUES (12, 'Anden Landboforening')");
        const char *users[] = {"'FREMMED', 'Fremmed konsulent', 10, 12", "'KREDS12', 'Kredsadministrator 12', 21, 12",
            "'ASSISTENT', 'Kredsmedarbejder', 20, 4"};
        for (const char *user : users)
            Execute(std::string("INSERT INTO bruger (bruger_id, navn, bruger_type, kreds_nr, password_salt, "
                                "password_hash, password_iterationer) SELECT ")
                + user + ", password_salt, password_hash, password_iterationer FROM bruger WHERE bruger_id = 'DEMO'");
    }

    TWireClient &Client(const QString &User)
    {
        auto known = FClients.find(User);
        if (known == FClients.end()) {
            known = FClients.emplace(User, TWireClient(FServer->Port())).first;
            const QString password = User == QLatin1String("BONDE") ? QStringLiteral("bonde")
                : User == QLatin1String("ADMIN")                    ? QStringLiteral("admin")
                : User == QLatin1String("LANDSADM")                 ? QStringLiteral("landsadm")
                : User == QLatin1String("KREDSADMIN")               ? QStringLiteral("kredsadm")
                                                                    : QStringLiteral("demo");
            known->second.LogOn(User, password);
        }
        return known->second;
    }

    // The call as User; empty when it was answered, else the error text of its exception. ForWork: the
    // arguments are first filled as FillForWork does.
    QString CallAs(const QString &User, const TWireOperation &Operation, const TFill &Fill, bool ForWork = false)
    {
        TCallArgs args(Operation);
        for (std::size_t i = 0; ForWork && i < Operation.ParamCount; ++i) {
            if (Operation.Params[i].Direction != TWireDirection::Out)
                FillForWork(*Operation.Params[i].Type, args.Pointers()[i], Operation.Params[i].Name, 0);
        }
        for (const auto &[path, value] : Fill.Numbers)
            SetNumber(Operation, args.Pointers(), path, value);
        for (const auto &[name, value] : Fill.Texts)
            SetText(Operation, args.Pointers(), name, value);
        try {
            Client(User).Call(Operation, args.Pointers(), args.ResultPointer());
        } catch (const TWireFault &e) {
            return e.errorText.isEmpty() ? e.cName : e.errorText;
        } catch (const Exception &e) {
            return QStringLiteral("failed: ") + e.Message();
        }
        return {};
    }

    // Every row of every table, in order.
    std::string Dump() const
    {
        sqlite3 *db = nullptr;
        sqlite3_open_v2(FServer->DatabasePath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        std::vector<std::string> tables;
        sqlite3_exec(
            db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name",
            [](void *Tables, int, char **Values, char **) {
                static_cast<std::vector<std::string> *>(Tables)->push_back(Values[0]);
                return 0;
            },
            &tables, nullptr);
        std::string dump;
        for (const std::string &table : tables) {
            dump += "\n[" + table + "]";
            sqlite3_exec(
                db, ("SELECT * FROM \"" + table + "\"").c_str(),
                [](void *Dump, int Count, char **Values, char **) {
                    auto &text = *static_cast<std::string *>(Dump);
                    text += '\n';
                    for (int i = 0; i < Count; ++i)
                        text += std::string(Values[i] ? Values[i] : "null") + '|';
                    return 0;
                },
                &dump, nullptr);
        }
        sqlite3_close(db);
        return dump;
    }

    // The database as it stands; dumped again only when another connection has committed since the last
    // dump (a dump of the whole demo data after each of some hundred calls is most of the test's time).
    const std::string &Snapshot()
    {
        if (!FWatch)
            sqlite3_open_v2(FServer->DatabasePath().toUtf8().constData(), &FWatch, SQLITE_OPEN_READONLY, nullptr);
        const sqlite3_int64 version = DataVersion();
        if (FDump.empty() || version != FDumpVersion) {
            FDump = Dump();
            FDumpVersion = version;
        }
        return FDump;
    }

    sqlite3_int64 DataVersion() const
    {
        sqlite3_int64 version = -1;
        sqlite3_exec(
            FWatch, "PRAGMA data_version",
            [](void *Version, int, char **Values, char **) {
                *static_cast<sqlite3_int64 *>(Version) = std::stoll(Values[0]);
                return 0;
            },
            &version, nullptr);
        return version;
    }

    void TearDown() override
    {
        sqlite3_close(FWatch);
        FWatch = nullptr;
        StandinTest::TearDown();
    }

    // Refused with the right's error, with nothing changed.
    void ExpectRefused(const std::string &Name, const QString &User, const TFill &Fill)
    {
        const TServedOperation &op = FindServed(Name);
        ASSERT_TRUE(op.Access.Right()) << Name;
        // The log-on is a change of its own.
        Client(User);
        const std::string before = Snapshot();
        // A refusal in the answer comes as the call's objection, not as a fault.
        const TRight &right = *op.Access.Right();
        EXPECT_EQ(CallAs(User, *op.Operation, Fill), right.InAnswer ? QString() : QString::fromUtf8(right.Refusal.Text))
            << Name << " as " << User.toStdString();
        EXPECT_TRUE(Snapshot() == before) << Name << " as " << User.toStdString() << " changed the database";
    }

    // Not refused by the right (the handler may still refuse the empty arguments).
    void ExpectAllowed(const std::string &Name, const QString &User, const TFill &Fill)
    {
        const TServedOperation &op = FindServed(Name);
        EXPECT_NE(CallAs(User, *op.Operation, Fill), QString::fromUtf8(op.Access.Right()->Refusal.Text))
            << Name << " as " << User.toStdString();
    }

    std::map<QString, TWireClient> FClients;
    sqlite3 *FWatch = nullptr; // this test's own connection, whose data version counts the server's commits
    std::string FDump;
    sqlite3_int64 FDumpVersion = -1;
};

// The changes every logged-on user may make: his own session, settings and password, and the client's
// reports. Anything else must name who may.
const std::set<std::string> kEveryUser = {"Session.addProperty", "StamoplysningerFacade.logMirtaKlientFejl",
    "StamoplysningerFacade.logKlientFejl", "StamoplysningerFacade.writeIntegerLConfig",
    "StamoplysningerFacade.writeStringLConfig", "StamoplysningerFacade.saveUserConfig", "SikkerhedFacade.logPaa",
    "SikkerhedFacade.logAf", "SikkerhedFacade.frigivEjendom", "SikkerhedFacade.skiftPassword",
    "SikkerhedFacade.landmandLogDownload", "SikkerhedFacade.landmandUpdateDownloadLog",
    // The stop of a price group's version or an account's formula: its id names the level, which the handler
    // judges as the saves' rights do.
    "PrisgruppeFacade.stopPrisgruppe", "PrisgruppeFacade.stopKontering",
    // The update of the monthly distribution that the client sends: it computes and stores nothing.
    "BudgetFacade.opdaterMaanedsfordeling",
    // The deletions and dispatch of invoicing: each id names a property, which the handler judges for all
    // before it changes any.
    "FaktureringFacade.deleteBetalBeting", "FaktureringFacade.deleteKunde", "FaktureringFacade.deleteVare",
    "FaktureringFacade.deleteBlanketter", "FaktureringFacade.deleteBlanketLinier",
    "FaktureringFacade.opbygOgAfsendFakturaer",
    // The session's own current statement picture.
    "OpgoerelseFacade.startOpgorelse", "OpgoerelseFacade.startOpgorelseMSletStatus", "OpgoerelseFacade.naeste",
    "OpgoerelseBillederFacade.aktiverBillede",
    // A property's e-invoices and bank accounts: the CVR number or the stored invoice or account names the
    // property, on which the handler asks for a legalisation.
    "EFakturaFacade.updateEFaktura", "EFakturaFacade.opdaterFakturaLaest", "EFakturaFacade.opdaterFakturaStatus",
    "EFakturaFacade.opdaterFakturaKommentar", "EFakturaFacade.saveBankOplListe",
    "EFakturaFacade.saveBankOplListeWithCheck", "EFakturaFacade.deleteBankOpl", "EFakturaFacade.deleteEFaktura",
    "EFakturaFacade.deleteRykker", "EFakturaFacade.markForApproval", "EFakturaFacade.opdaterRykkerLaest",
    "EFakturaFacade.opdaterRykkerStatus", "EFakturaFacade.opdaterDiverseFelter", "EFakturaFacade.opdaterBetalingsDato",
    "EFakturaFacade.laasOpForBetaling",
    // Export filters and templates: the owner level of the new or stored object, which the handler judges.
    "UdlaesFacade.saveExportFilter", "UdlaesFacade.deleteExportFilter", "UdlaesFacade.saveUdlaesSkabelon",
    "UdlaesFacade.deleteUdlaesSkabelon",
    // A consent given for the spouse's property too: the handler judges both properties before it stores.
    "DataoverforselFacade.gemTilladelserAgtefalle",
    // A supplier's clearing account: its level names the place, which the handler judges and refuses among the
    // call's objections.
    "DataoverforselFacade.saveMellemregningKonto", "DataoverforselFacade.deleteMellemregningKonto"};

TEST(StandinRights, EveryOperationThatChangesDeclaresWhoMay)
{
    std::set<std::string> everyUser;
    for (const TServedOperation &op : ServedOperations()) {
        if (op.Access.Kind() == TAccess::TKind::Change && op.Access.Right()->Level == TLevel::EveryUser
            && op.Access.Right()->Groups == UserGroup::All)
            everyUser.insert(op.Name);
    }
    EXPECT_EQ(everyUser, kEveryUser);
}

// An operation registered as a read that writes, or a change that writes without being asked for a
// writing step, would escape every right: each is called, by a user with the right, as it is called to do
// its work, and leaves the database as it was.
TEST_F(StandinRightsTest, OnlyTheChangesWrite)
{
    Client(QStringLiteral("DEMO"));
    int called = 0;
    for (const TServedOperation &op : ServedOperations()) {
        const std::optional<TRight> &right = op.Access.Right();
        const bool read = op.Access.Kind() == TAccess::TKind::Read;
        const bool flagged = right && right->ChangesWhen[0];
        if (!read && !flagged)
            continue;
        TFill fill;
        if (const auto known = ToTheirWork().find(op.Name); known != ToTheirWork().end())
            fill = known->second;
        for (const char *flag : right ? right->ChangesWhen : std::array<const char *, 3>{}) {
            if (flag && !read)
                fill.Numbers.emplace_back(flag, 0);
        }
        const std::string before = Snapshot();
        const QString answer = CallAs(QStringLiteral("DEMO"), *op.Operation, fill, true);
        ASSERT_FALSE(answer.startsWith(QLatin1String("failed: "))) << op.Name << ": " << answer.toStdString();
        EXPECT_TRUE(Snapshot() == before)
            << op.Name << (read ? " is registered as a read" : " asks for no writing step") << " but wrote ("
            << answer.toStdString() << ")";
        ++called;
    }
    EXPECT_GT(called, 300);
}

TEST(StandinRights, ARightThatNamesAMissingArgumentStopsTheStart)
{
    struct TNoArgs
    {
        TNoArgs(void *const *, void *) { }
    };
    struct TBadSkeleton : TStandinSkeleton
    {
        TBadSkeleton()
            : TStandinSkeleton(*FindServed("SikkerhedFacade.laasEjendom").Operation->Interface)
        { }
        void Bad(std::size_t Index, const char *Argument)
        {
            Serve(
                Index, TAccess::Change(Right::Property(Argument)), +[](TCall &, TNoArgs &) {});
        }
    };
    const TWireOperation &laas = *FindServed("SikkerhedFacade.laasEjendom").Operation;
    TBadSkeleton skeleton;
    const std::size_t index = std::size_t(&laas - laas.Interface->Operations);
    EXPECT_THROW(skeleton.Bad(index, "systemNummer"), EKOVFrameworkError);
    EXPECT_NO_THROW(skeleton.Bad(index, "laasSystemNummer"));
}

// The users without a legalisation on Søndergård, each with his group and district; but for BONDE, who works
// on Østergård, none of them holds one on Østergård either.
struct TStranger
{
    const char *User;
    unsigned Group;
    int KredsNr;
};
constexpr TStranger kStrangers[] = {{"BONDE", UserGroup::Farmer, kDemoKreds}, {"FREMMED", UserGroup::Consultant, 12},
    {"KREDS12", UserGroup::DistrictAdmin, 12}, {"ASSISTENT", UserGroup::Employee, kDemoKreds}};

bool OwnDistrictSuffices(const TRight &Right, const TStranger &Stranger)
{
    return (Stranger.Group & Right.InOwnDistrict) || Right.Legalisation == TLegalisation::OwnDistrict;
}

// Whether the stranger has no right to the place a plan's call names: a property of the demo district
// that he holds no legalisation on, or the demo district, or the national data.
bool Refused(const TRight &Right, const TStranger &Stranger, bool PropertyNamed)
{
    if (!(Stranger.Group & Right.Groups))
        return true;
    if (Stranger.Group & Right.Anywhere)
        return false;
    const bool ownDistrict = Stranger.KredsNr == kDemoKreds;
    switch (Right.Level) {
    case TLevel::EveryUser:
        return false;
    case TLevel::National:
        return true;
    case TLevel::District:
    case TLevel::DistrictOfProperty:
        return !ownDistrict;
    case TLevel::Property:
        return !(ownDistrict && OwnDistrictSuffices(Right, Stranger));
    case TLevel::ByPlace:
        if (PropertyNamed)
            return !(ownDistrict && OwnDistrictSuffices(Right, Stranger));
        return !ownDistrict
            || !(Stranger.Group
                & (UserGroup::System | UserGroup::Consultant | UserGroup::National | UserGroup::DistrictAdmin));
    }
    return false;
}

// Each changing operation as every user without the right to the place it touches (Strangers) and as a
// user with the right (Holder), with the arguments that name the place and ask for a writing step.
struct TPlan
{
    std::string Name;
    std::vector<QString> Strangers;
    QString Holder;
    TFill Fill;
};

std::vector<TPlan> Plans()
{
    std::vector<TPlan> plans;
    for (const TServedOperation &op : ServedOperations()) {
        const std::optional<TRight> &right = op.Access.Right();
        if (!right || (op.Access.Kind() == TAccess::TKind::Read && right->Level != TLevel::Property))
            continue;
        TPlan plan{op.Name, {}, {}, {}};
        const auto fill = [&](const char *Path, int Value) {
            if (Path)
                plan.Fill.Numbers.emplace_back(Path, Value);
        };
        fill(right->ChangesWhen[0], 1);
        switch (right->Level) {
        case TLevel::EveryUser:
            if (right->Groups & UserGroup::Farmer)
                continue;
            plan.Holder = QStringLiteral("ADMIN");
            break;
        case TLevel::National:
            plan.Holder = QStringLiteral("LANDSADM");
            break;
        case TLevel::District:
            fill(right->District, kDemoKreds);
            plan.Holder = (right->Groups & UserGroup::Consultant) ? QStringLiteral("DEMO")
                : (right->Groups & UserGroup::DistrictAdmin)      ? QStringLiteral("KREDSADMIN")
                                                                  : QStringLiteral("ADMIN");
            break;
        case TLevel::DistrictOfProperty:
            fill(right->Property, kOestergaard);
            plan.Holder = QStringLiteral("DEMO");
            break;
        case TLevel::Property:
        case TLevel::ByPlace:
            if (right->PlaceSql)
                continue; // a stored object's place: the cases of the strangers' calls below
            fill(right->District, kDemoKreds);
            fill(right->Property, right->Property ? kSoendergaard : -1);
            plan.Holder = QStringLiteral("DEMO");
            break;
        }
        for (const TStranger &stranger : kStrangers) {
            if (Refused(*right, stranger, right->Property != nullptr))
                plan.Strangers.push_back(QString::fromUtf8(stranger.User));
        }
        // A national change by DEMO, a consultant of the demo district.
        if (right->Level == TLevel::National)
            plan.Strangers.push_back(QStringLiteral("DEMO"));
        plans.push_back(plan);
    }
    // The empty district of the call is a new one, which only the system administrator makes.
    for (TPlan &plan : plans) {
        if (plan.Name == "SikkerhedFacade.gemKredsoplysninger")
            plan.Holder = QStringLiteral("ADMIN");
    }
    return plans;
}

TEST_F(StandinRightsTest, EachChangeIsRefusedToEveryUserWithoutTheRight)
{
    const std::vector<TPlan> plans = Plans();
    ASSERT_GT(plans.size(), 150u);
    for (const TPlan &plan : plans) {
        EXPECT_FALSE(plan.Strangers.empty()) << plan.Name << " is refused to none of the test's users";
        for (const QString &stranger : plan.Strangers)
            ExpectRefused(plan.Name, stranger, plan.Fill);
    }
    // A read legalisation is no update right.
    for (const TServedOperation &op : ServedOperations()) {
        const std::optional<TRight> &right = op.Access.Right();
        if (op.Access.Kind() == TAccess::TKind::Change && right && right->Level == TLevel::Property
            && right->Legalisation == TLegalisation::Update && (right->Groups & UserGroup::Farmer)) {
            TFill fill{{{right->Property, kVestergaard}}, {}};
            if (right->ChangesWhen[0])
                fill.Numbers.emplace_back(right->ChangesWhen[0], 1);
            ExpectRefused(op.Name, QStringLiteral("BONDE"), fill);
        }
    }
}

TEST_F(StandinRightsTest, EachChangeIsLetThroughToAUserWithTheRight)
{
    for (const TPlan &plan : Plans())
        ExpectAllowed(plan.Name, plan.Holder, plan.Fill);
}

// The calls that were accepted from users without the right.
TEST_F(StandinRightsTest, TheCallsOfStrangersAreRefusedAndChangeNothing)
{
    // One of DEMO's notes on Søndergård, where BONDE has no legalisation.
    const int notat = int(Count("SELECT min(id) FROM notat"));
    ASSERT_GT(notat, 0);
    Execute("UPDATE notat SET system_nummer = 5003 WHERE id = ?1", QString::number(notat));
    // One of Østergård's invoicing forms, and one moved to Søndergård; one of Østergård's payment methods.
    const QString blanket = QString::number(Count("SELECT min(id) FROM faktura_blanket WHERE system_nummer = 5001"));
    const QString soendergaardsBlanket
        = QString::number(Count("SELECT max(id) FROM faktura_blanket WHERE system_nummer = 5001"));
    Execute("UPDATE faktura_blanket SET system_nummer = 5003 WHERE id = ?1", soendergaardsBlanket);
    const QString maade
        = QString::number(Count("SELECT min(id) FROM faktura_indbetalmaade WHERE system_nummer = 5001"));
    // One of Østergård's own unit calculations.
    const QString kalkule = QString::number(Count("SELECT min(id) FROM budget_kalkule WHERE system_nummer = 5001"));
    // Østergård's latest VAT return, and a copy of it as Søndergård's.
    const QString tilsvar = QString::number(Count("SELECT max(id) FROM moms_tilsvar WHERE system_nummer = 5001"));
    Execute("INSERT INTO moms_tilsvar (system_nummer, senr, sted, fradato, tildato, version, vaerdi) SELECT 5003, "
            "senr, sted, fradato, tildato, version, vaerdi FROM moms_tilsvar WHERE id = ?1",
        tilsvar);
    const QString soendergaardsTilsvar = QString::number(Count("SELECT max(id) FROM moms_tilsvar"));
    struct TCase
    {
        const char *Name;
        const char *User;
        TFill Fill;
    };
    const auto property = [](const char *Path, int SystemNr) { return TFill{{{Path, SystemNr}}, {}}; };
    const auto placed = [](const char *District, int KredsNr, const char *Property, int SystemNr) {
        return TFill{{{District, KredsNr}, {Property, SystemNr}}, {}};
    };
    const TCase cases[] = {
        {"KasseregistreringFacade.savePostering", "BONDE", property("postering.systemNummer", kSoendergaard)},
        {"KasseregistreringFacade.savePostering", "FREMMED", property("postering.systemNummer", kSoendergaard)},
        {"KasseregistreringFacade.savePostering", "KREDS12", property("postering.systemNummer", kSoendergaard)},
        {"KasseregistreringFacade.savePostering", "BONDE", property("postering.systemNummer", kVestergaard)},
        {"StamoplysningerFacade.saveStamdataFasteDel", "BONDE",
            placed("kredsNummer", 4, "systemNummer", kSoendergaard)},
        {"StamoplysningerFacade.saveStamdataFasteDel", "BONDE", placed("kredsNummer", 4, "systemNummer", kVestergaard)},
        {"StamoplysningerFacade.saveStamdataEjendomsoplysninger", "BONDE",
            placed("kredsNummer", 4, "systemNummer", kSoendergaard)},
        {"StamoplysningerFacade.saveStamdataEjendomsoplysninger", "BONDE",
            placed("kredsNummer", 4, "systemNummer", kVestergaard)},
        {"UdlaesFacade.saveUdlaesData", "BONDE", property("systemNummer", kSoendergaard)},
        {"UdlaesFacade.udlaesViaMail", "BONDE", property("systemNummer", kSoendergaard)},
        {"UdlaesDebetKreditFacade.udlaesDebetKreditViaMail", "BONDE", property("systemNummer", kSoendergaard)},
        {"SikkerhedFacade.laasEjendom", "BONDE", property("laasSystemNummer", kSoendergaard)},
        {"SikkerhedFacade.laasEjendom", "FREMMED", property("laasSystemNummer", kSoendergaard)},
        {"SikkerhedFacade.laasEjendom", "ASSISTENT", property("laasSystemNummer", kSoendergaard)},
        {"KasseregistreringFacade.ophaevAfstemOgTjek", "FREMMED", property("systemNummer", kOestergaard)},
        {"KasseregistreringFacade.ophaevAfstemOgTjek", "ASSISTENT", property("systemNummer", kOestergaard)},
        {"OpsaetningFacade.gemGenerelOpsaetning", "BONDE", placed("kredsNummer", 4, "systemNummer", -1)},
        {"OpsaetningFacade.gemGenerelOpsaetning", "FREMMED", placed("kredsNummer", 4, "systemNummer", -1)},
        {"OpsaetningFacade.gemGenerelOpsaetning", "BONDE", placed("kredsNummer", 4, "systemNummer", kSoendergaard)},
        {"OpsaetningFacade.gemOverspringsOplysninger", "KREDS12", placed("kredsNummer", 4, "systemNummer", -1)},
        {"OpsaetningFacade.gemOverspringsOplysninger", "BONDE",
            placed("kredsNummer", 4, "systemNummer", kSoendergaard)},
        {"KontoplanFacade.saveEjendomskonto", "BONDE", placed("kredsNummer", 4, "systemNummer", kVestergaard)},
        {"KontoplanFacade.sletAlleEjendomsKontoAnvendtMarkering", "BONDE",
            placed("kredsNummer", 4, "systemNummer", kSoendergaard)},
        {"StamoplysningerFacade.writeStringConfig", "BONDE", property("systemNummer", kSoendergaard)},
        {"StamoplysningerFacade.writeStringConfig", "FREMMED", property("systemNummer", kSoendergaard)},
        {"StamoplysningerFacade.writeStringConfig", "KREDS12", property("systemNummer", kSoendergaard)},
        {"StamoplysningerFacade.writeIntegerConfig", "BONDE", property("systemNummer", kSoendergaard)},
        {"StamoplysningerFacade.writeIntegerConfig", "FREMMED", property("systemNummer", kSoendergaard)},
        {"KontrolFacade.gemKontrolOplysning", "DEMO", property("kredsNr", -1)},
        {"KontrolFacade.sletAltKontrolOplysning", "DEMO", {}},
        {"KontrolFacade.sletKontrolDefinition", "DEMO", {}},
        {"BemerkningerFacade.deleteLandsBemerkningerKopi", "DEMO", {}},
        {"BankdataFacade.saveImportfilter", "BONDE", placed("kredsNummer", 4, "systemNummer", kSoendergaard)},
        {"BankdataFacade.saveOpsaetIndlaesData", "BONDE", property("systemNummer", kSoendergaard)},
        {"BankdataFacade.saveKontorelation", "BONDE", placed("kredsNummer", 4, "systemNummer", kSoendergaard)},
        {"BankdataFacade.gemBankdataSammenhaeng", "BONDE", property("systemNummer", kSoendergaard)},
        {"NotaterFacade.gemNotat", "BONDE", property("notat.systemNummer", kSoendergaard)},
        {"NotaterFacade.gemNotat", "FREMMED", property("notat.systemNummer", kSoendergaard)},
        {"NotaterFacade.sletNotat", "BONDE", {{}, {{"notatId", QString::number(notat)}}}},
        // Søndergård's note sent as Østergård's, where BONDE works.
        {"NotaterFacade.gemNotat", "BONDE",
            {{{"notat.systemNummer", kOestergaard}},
                {{"notat.id", QString::number(notat)}, {"notat.notatTekst", QStringLiteral("Overskrevet")}}}},
        {"PrisgruppeFacade.savePrisgruppe", "BONDE", placed("kredsNummer", 4, "systemNummer", kSoendergaard)},
        {"MomsOpgoerelseFacade.saveMomsAngivelse", "BONDE", property("sysNr", kSoendergaard)},
        {"MomsOpgoerelseFacade.saveMomsAngivelse", "FREMMED", property("sysNr", kSoendergaard)},
        {"OpgoerelseBillederFacade.gemForskelsBeloeb", "BONDE", property("systemNummer", kSoendergaard)},
        {"OpgoerelseBillederFacade.gemForskelsBeloeb", "FREMMED", property("systemNummer", kSoendergaard)},
        {"OpgoerelseBillederFacade.opretPrimoForskelsBelob", "BONDE", property("systemNummer", kSoendergaard)},
        {"StamoplysningerFacade.hentStamdataCprNumre", "BONDE",
            placed("kredsNummer", 4, "systemNummer", kSoendergaard)},
        {"StamoplysningerFacade.hentStamdataCprNumre", "KREDS12",
            placed("kredsNummer", 4, "systemNummer", kSoendergaard)},
        {"SikkerhedFacade.gemBruger", "DEMO", property("bruger.kredsNummer", kDemoKreds)},
        {"SikkerhedFacade.gemBruger", "FREMMED", property("bruger.kredsNummer", kDemoKreds)},
        {"SikkerhedFacade.gemBruger", "KREDS12", property("bruger.kredsNummer", kDemoKreds)},
        {"SikkerhedFacade.sletBruger", "FREMMED",
            {{}, {{"kredsID", QStringLiteral("DLB04")}, {"brugerID", QStringLiteral("DEMO")}}}},
        {"SikkerhedFacade.sletBruger", "KREDS12",
            {{}, {{"kredsID", QStringLiteral("DLB04")}, {"brugerID", QStringLiteral("DEMO")}}}},
        {"StamoplysningerFacade.saveFejltekst", "DEMO", {}},
        {"StamoplysningerFacade.deleteFejltekst", "FREMMED", {}},
        {"BudgetFacade.saveDBKorrektion", "BONDE", property("systemNummer", kVestergaard)},
        {"BudgetFacade.saveBudget5SupLinier", "FREMMED", property("systemNummer", kOestergaard)},
        {"BudgetFacade.deleteKalkuleDB", "BONDE", property("systemNummer", kSoendergaard)},
        {"BudgetFacade.saveResultatBudgetLinie", "FREMMED", property("systemNummer", kOestergaard)},
        {"BudgetFacade.saveEjendomKalkuleKommentar", "FREMMED", {{}, {{"id", kalkule}}}},
        // The return sent is the one locked, whatever the id beside it says.
        {"MomsOpgoerelseFacade.laasMomsAngivelseWeb", "FREMMED", {{}, {{"tilsvar.id", tilsvar}}}},
        {"MomsOpgoerelseFacade.laasMomsAngivelseWeb", "KREDS12", {{}, {{"tilsvar.id", tilsvar}}}},
        {"MomsOpgoerelseFacade.laasMomsAngivelseWeb", "ASSISTENT", {{}, {{"tilsvar.id", tilsvar}}}},
        {"MomsOpgoerelseFacade.laasMomsAngivelseWeb", "BONDE",
            {{}, {{"id", tilsvar}, {"tilsvar.id", soendergaardsTilsvar}}}},
        {"MomsOpgoerelseFacade.laasMomsAngivelseWeb", "FREMMED", {{}, {{"id", tilsvar}}}},
        {"FaktureringFacade.setbetalt", "FREMMED", {{}, {{"blanketId", blanket}}}},
        {"FaktureringFacade.setbetalt", "BONDE", {{}, {{"blanketId", soendergaardsBlanket}}}},
        {"FaktureringFacade.opdaterUdskrevet", "KREDS12", {{}, {{"blanketId", blanket}}}},
        {"FaktureringFacade.opdaterUdskrevet", "BONDE", {{}, {{"blanketId", soendergaardsBlanket}}}},
        {"FaktureringFacade.opdaterUdskType", "FREMMED", {{}, {{"blanketId", blanket}}}},
        {"FaktureringFacade.deleteIndbetalMaade", "FREMMED", {{}, {{"indbetalMaadeId", maade}}}},
        {"FaktureringFacade.deleteIndbetalMaade", "KREDS12", {{}, {{"indbetalMaadeId", maade}}}},
        {"FaktureringFacade.saveBlanket", "BONDE", property("sysNr", kVestergaard)},
        {"FaktureringFacade.bogfoer", "BONDE", property("sysNr", kSoendergaard)},
        // District 4's bank rows and agreements; Østergård's e-invoices and bank accounts.
        {"EFakturaFacade.sletKonto", "FREMMED", {{}, {{"id", QStringLiteral("KBO-0001")}}}},
        {"EFakturaFacade.sletKonto", "BONDE", {{}, {{"id", QStringLiteral("KBO-0001")}}}},
        {"EFakturaFacade.deleteBankAftale", "KREDS12", {{}, {{"id", QStringLiteral("BCA-0001")}}}},
        {"EFakturaFacade.updateEFaktura", "FREMMED", {{}, {{"efaktura.id", QStringLiteral("EF-4001")}}}},
        {"EFakturaFacade.updateEFaktura", "ASSISTENT", {{}, {{"efaktura.id", QStringLiteral("EF-4001")}}}},
        {"EFakturaFacade.opdaterFakturaKommentar", "FREMMED", {{}, {{"id", QStringLiteral("EF-4001")}}}},
        {"EFakturaFacade.opdaterDiverseFelter", "KREDS12",
            {{{"felt", 1}}, {{"id", QStringLiteral("EF-4001")}, {"vaerdi", QStringLiteral("x")}}}},
        {"EFakturaFacade.deleteBankOpl", "KREDS12", {{}, {{"id", QStringLiteral("BO-0002")}}}},
        {"EFakturaFacade.saveBankOplListe", "FREMMED", {{{"cvr", 12345678}}, {}}},
        {"EFakturaFacade.laasOpForBetaling", "FREMMED", {{{"cvr", 12345678}}, {{"id", QStringLiteral("EF-4001")}}}},
        // Vestergård's (SE number 23456789), which BONDE may only read.
        {"EFakturaFacade.saveBankOplListe", "BONDE", {{{"cvr", 23456789}}, {}}},
        // Østergård's loan, goods-text rule and voucher rule, and the national clearing account of Foderstoffen.
        {"DataoverforselFacade.sletLaan", "FREMMED", {{}, {{"id", QStringLiteral("LR-1")}}}},
        {"DataoverforselFacade.sletLaan", "KREDS12", {{}, {{"id", QStringLiteral("LR-1")}}}},
        {"DataoverforselFacade.deleteVaretekstIndividuel", "FREMMED",
            {{}, {{"varetekstIndividuel.id", QStringLiteral("VI-1")}}}},
        {"DataoverforselFacade.deleteBilagskonteringRegel", "KREDS12",
            {{}, {{"bilagskonteringRegel.id", QStringLiteral("BR-1")}}}},
        {"DataoverforselFacade.deleteMellemregningKonto", "DEMO",
            {{}, {{"mellemregningKonto.id", QStringLiteral("MK-1")}}}},
    };
    for (const TCase &c : cases)
        ExpectRefused(c.Name, QString::fromUtf8(c.User), c.Fill);
    EXPECT_EQ(Count("SELECT count(*) FROM notat WHERE id = ?1", QString::number(notat)), 1);

    // The calculations of a picture of Vestergård, which BONDE may only read and the others have no
    // legalisation on; the postings of a combined call stored where they say, not on the picture's property.
    const TFill beregn{{{"systemNummer", kVestergaard}}, {{"billedKode", QStringLiteral("FI")}}};
    const TFill samlet{{{"inState.sysNummer", kVestergaard}, {"inState.udfoerBeregnBillede", 1},
                           {"inState.udfoerUdforKontroller", 1}, {"inState.udfoerBeregnOpgoerelse", 1}},
        {{"inState.billedUndertype", QStringLiteral("FI")}}};
    const TFill preview{{{"inState.sysNummer", kVestergaard}}, {{"inState.billedUndertype", QStringLiteral("GD")}}};
    for (const TStranger &stranger : kStrangers) {
        const QString user = QString::fromUtf8(stranger.User);
        ExpectRefused("OpgoerelseBillederFacade.beregnBillede", user, beregn);
        ExpectRefused("OpgoerelseBillederFacade.DoBundledCalls", user, samlet);
        ExpectRefused("OpgoerelseBillederFacade.behandlPreview", user, preview);
    }
    ExpectRefused("OpgoerelseBillederFacade.DoBundledCalls", QStringLiteral("BONDE"),
        {{{"inState.sysNummer", kOestergaard}, {"inState.udfoerSavePostering", 1},
             {"inOutState.postering.systemNummer", kSoendergaard},
             {"inOutState.modPostering.systemNummer", kSoendergaard}},
            {}});
    EXPECT_EQ(CallAs(QStringLiteral("DEMO"), *FindServed("OpgoerelseBillederFacade.DoBundledCalls").Operation, samlet),
        QString());
    EXPECT_EQ(Count("SELECT count(*) FROM opgoerelsesbillede_beregning WHERE system_nummer = 5002 AND billed_kode = "
                    "'FI' AND beroert = 0"),
        1);

    // With the right: DEMO's note goes, and DEMO reads the CPR numbers of the property he works on.
    EXPECT_EQ(CallAs(QStringLiteral("DEMO"), *FindServed("NotaterFacade.sletNotat").Operation,
                  {{}, {{"notatId", QString::number(notat)}}}),
        QString());
    EXPECT_EQ(Count("SELECT count(*) FROM notat WHERE id = ?1", QString::number(notat)), 0);
    EXPECT_EQ(CallAs(QStringLiteral("DEMO"), *FindServed("StamoplysningerFacade.hentStamdataCprNumre").Operation,
                  placed("kredsNummer", 4, "systemNummer", kSoendergaard)),
        QString());
}

TEST_F(StandinRightsTest, ARefusedSaveTakesNoLock)
{
    ExpectRefused("StamoplysningerFacade.saveStamdataFasteDel", QStringLiteral("BONDE"),
        {{{"kredsNummer", kDemoKreds}, {"systemNummer", kSoendergaard}}, {}});
    TOtherSession demo(FServer->Port(), QStringLiteral("DEMO"), QStringLiteral("demo"));
    bool laast = false;
    demo.Laas(0, kSoendergaard, laast);
    EXPECT_TRUE(laast);
}

TEST_F(StandinRightsTest, AccessCodesReachOnlyTheDistrictsOwnStaff)
{
    const TWireOperation &listKreds = *FindServed("StamoplysningerFacade.listKreds").Operation;
    const auto codes = [&](const QString &User) {
        TCallArgs args(listKreds);
        SetNumber(listKreds, args.Pointers(), "kredsNummer", kDemoKreds);
        Client(User).Call(listKreds, args.Pointers(), args.ResultPointer());
        QStringList result;
        for (std::size_t i = 0; i < listKreds.ParamCount; ++i) {
            if (listKreds.Params[i].Name == "afdelinger") {
                for (const auto &afd : *static_cast<const hovedmodul::KredsAfdStateArray *>(args.Pointers()[i]))
                    result.append(afd->tastselvAdgang());
            }
        }
        result.removeAll(QString());
        return result;
    };
    EXPECT_FALSE(codes(QStringLiteral("DEMO")).isEmpty());
    EXPECT_FALSE(codes(QStringLiteral("ASSISTENT")).isEmpty());
    EXPECT_TRUE(codes(QStringLiteral("FREMMED")).isEmpty());
    EXPECT_TRUE(codes(QStringLiteral("KREDS12")).isEmpty());
    EXPECT_TRUE(codes(QStringLiteral("BONDE")).isEmpty());
}

// The log-on field takes 8 characters, so a longer password could never be typed.
TEST_F(StandinRightsTest, APasswordLongerThanTheLogOnFieldIsRefused)
{
    const TWireOperation &skift = *FindServed("SikkerhedFacade.skiftPassword").Operation;
    const auto change = [&](const QString &Password) {
        return CallAs(QStringLiteral("DEMO"), skift,
            {{}, {{"nyKode", Credential(Password)}, {"bekraeftKode", Credential(Password)}}});
    };
    EXPECT_EQ(change(QStringLiteral("demo12345")),
        QStringLiteral("Adgangskoden må højst have 8 tegn, for der kan ikke skrives flere ved log ind."));
    EXPECT_EQ(change(QStringLiteral("demo1234")), QString());
}

} // namespace StandinRightsTest

} // namespace StandinTest
