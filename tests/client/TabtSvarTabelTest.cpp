// Every operation of the rule table whose lost answer is settled by a look-up in the list a new row joins, or by
// reading the object back, lost once at its facade as its screen saves: (a) the one row stored by the save is taken;
// (b) an older row alike, known before the save, is not, and the save goes once more; (c) beside the save's own row
// another alike stored by another log-on since the save began: neither is taken, the save fails with the text that
// the change may have been kept and is not sent again; (d) that other row alone is taken, as it cannot be told from
// the save's own; (e) none stored: the save goes once more. A read-back by id: (a) the row holds the change and is
// taken, (e) it does not and the save goes once more. A read-back of the one row of a key the server refuses twice
// runs (a), (b) and (e): two rows alike never stand. An operation of those rules without a driver fails the table.

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <gtest/gtest.h>

#include "IdlModules.h"
#include "client/TabtSvarTabel.h"
#include "common/ProcessState.h"
#include "interfaces/runtime/JsonReader.h"
#include "interfaces/runtime/ValueState.h"
#include "interfaces/runtime/WireCodec.h"
#include "interfaces/runtime/WireOperation.h"
#include "interfaces/runtime/WireTypes.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "modules/main/forms/Modules.h"
#include "platform/Exception.h"

namespace tabtsvartabel {

namespace {

std::vector<TDrev> &Raekker()
{
    static std::vector<TDrev> raekker;
    return raekker;
}

std::string Tekst(const boost::json::value &Value)
{
    return Value.is_string() ? std::string(Value.get_string()) : std::string();
}

// The id of the value sent beside the row under Id.
std::string LedsagerId(const char *Id)
{
    return std::string("9") + Id;
}

// The operation of a request, by the interface's full name and the operation's.
const TWireOperation *OperationAf(std::string_view Interface, std::string_view Navn)
{
    for (const TIdlModule &module : IdlModules())
        for (std::size_t i = 0; i < module.Count; ++i) {
            const TWireInterface &iface = *module.Interfaces[i];
            if (iface.Name != Interface)
                continue;
            for (std::size_t k = 0; k < iface.OperationCount; ++k)
                if (iface.Operations[k].Name == Navn)
                    return &iface.Operations[k];
        }
    return nullptr;
}

// A value of the C++ type of Type, freed with it.
struct TLager
{
    const TWireType *Type;
    void *Vaerdi;
    explicit TLager(const TWireType *T)
        : Type(T)
        , Vaerdi(T ? T->Create() : nullptr)
    { }
    ~TLager()
    {
        if (Type)
            Type->Destroy(Vaerdi);
    }
    TLager(TLager &&Other) noexcept
        : Type(std::exchange(Other.Type, nullptr))
        , Vaerdi(std::exchange(Other.Vaerdi, nullptr))
    { }
    TLager(const TLager &) = delete;
};

} // namespace

const std::vector<TDrev> &Drev()
{
    return Raekker();
}

TRegistrer::TRegistrer(std::initializer_list<TDrev> Nye)
{
    Raekker().insert(Raekker().end(), Nye);
}

TTabtSvarSystem::TTabtSvarSystem()
{
    FProcessState.Record();
    FSystem = new TSystemKlasse;
    SetSystemKlasse(FSystem);
    FSystem->SetReconnectHandler([](TSystemKlasse *) { return true; });
    FSystem->SetSessionCookie(QStringLiteral("S1"));
}

TTabtSvarSystem::~TTabtSvarSystem()
{
    TJson_Controller::SetCurrent(nullptr);
    SetSystemKlasse(nullptr);
    FSystem->Free();
    FProcessState.Restore();
}

TTabtSvarServer::TTabtSvarServer(const TDrev &Drev, const TTilfaelde &Tilfaelde)
    : FDrev(Drev)
    , FTilfaelde(Tilfaelde)
    , FKendte(new TKOVObjectList)
{ }

TTabtSvarServer::~TTabtSvarServer()
{
    FreeAndNilObjectList(FKendte);
    TKOVForretningsKlasse::Free(FObjekt);
}

boost::json::object TTabtSvarServer::Vaerdi(const TValueState &State)
{
    boost::json::object vaerdi;
    const TWireStruct &type = State.WireStruct();
    for (std::size_t i = 0; i < type.MemberCount; ++i) {
        const TWireMember &member = type.Members[i];
        Wire::Encode(*member.Type, member.Field(const_cast<TValueState *>(&State)), vaerdi[member.Key]);
    }
    return vaerdi;
}

void TTabtSvarServer::Hold(TKOVForretningsKlasse *Obj)
{
    FKendte->Add(Obj);
}

void TTabtSvarServer::Tag(TKOVCorbaObject *Obj, std::function<std::shared_ptr<TValueState>()> Nu)
{
    FObjekt = Obj;
    FNu = std::move(Nu);
    FRaekkeType = &FNu()->WireStruct();
}

bool TTabtSvarServer::ErRaekke(const TWireStruct &Struct) const
{
    return FDrev.RaekkeType ? Struct.Name == FDrev.RaekkeType : &Struct == FRaekkeType;
}

void TTabtSvarServer::FindSendt(const TWireType &Type, const boost::json::value &Json)
{
    if (!FSendt.empty() && (!FDrev.Ledsager || !FLedsagerSendt.empty()))
        return;
    if (Type.Kind == TWireKind::Sequence && Json.is_array()) {
        for (const boost::json::value &element : Json.get_array())
            FindSendt(*Type.Element, element);
    } else if (Type.Kind == TWireKind::Struct && Json.is_object()) {
        const boost::json::object &vaerdi = Json.get_object();
        if (FDrev.Ledsager && Type.Struct->Name == FDrev.Ledsager) {
            if (FLedsagerSendt.empty())
                FLedsagerSendt = vaerdi;
            return;
        }
        const boost::json::value *id = vaerdi.if_contains("id");
        // A new object may go without an id of its own.
        if (FSendt.empty() && ErRaekke(*Type.Struct) && id && FObjekt
            && (Tekst(*id) == FObjekt->ObjectID().toStdString()
                || (Tekst(*id).empty() && TKOVCorbaObject::IsNewID(FObjekt)))) {
            FSendt = vaerdi;
            return;
        }
        for (std::size_t i = 0; i < Type.Struct->MemberCount; ++i)
            if (const boost::json::value *member = vaerdi.if_contains(Type.Struct->Members[i].Key))
                FindSendt(*Type.Struct->Members[i].Type, *member);
    }
}

boost::json::object TTabtSvarServer::Raekke(const char *Id)
{
    if (FDrev.Raekke)
        return FDrev.Raekke(*this, Id);
    const bool nyt = !FObjekt || TKOVCorbaObject::IsNewID(FObjekt);
    boost::json::object raekke;
    if (!nyt && (FSendt.empty() || !FTilfaelde.Gemt))
        raekke = FFoerAendring;
    else if (FSendt.empty())
        raekke = Vaerdi(*FNu());
    else
        raekke = FSendt;
    raekke["id"] = Id;
    if (FDrev.LedsagerNoegle)
        raekke[FDrev.LedsagerNoegle] = LedsagerId(Id);
    if (FDrev.Saetter)
        FDrev.Saetter(raekke);
    return raekke;
}

boost::json::object TTabtSvarServer::Ledsager(const char *Id) const
{
    if (FLedsagerSendt.empty())
        return {};
    boost::json::object ledsager = FLedsagerSendt;
    ledsager["id"] = LedsagerId(Id);
    return ledsager;
}

TTabtSvarServer::TListe *TTabtSvarServer::ListeFor(const TWireStruct &Struct, TListe &Raekker, TListe &Ledsagere) const
{
    if (ErRaekke(Struct))
        return &Raekker;
    if (FDrev.Ledsager && Struct.Name == FDrev.Ledsager)
        return &Ledsagere;
    return nullptr;
}

void TTabtSvarServer::Fyld(const TWireType &Type, void *Value, TListe &Raekker, TListe &Ledsagere, int Dybde,
    const boost::json::object *Eget) const
{
    if (Type.Kind == TWireKind::Struct) {
        if (Eget && Type.Struct == FRaekkeType && !ErRaekke(*Type.Struct)) {
            const boost::json::value eget = *Eget;
            Wire::Decode(Type, &eget, Value, rpDefault);
            return;
        }
        if (const TListe *liste = ListeFor(*Type.Struct, Raekker, Ledsagere)) {
            // A read of one row by its key answers the row that stands there now: the newest.
            if (!liste->Raekker.empty()) {
                const boost::json::value raekke = liste->Raekker.back();
                Wire::Decode(Type, &raekke, Value, rpDefault);
            }
            return;
        }
        if (Dybde >= 3)
            return;
        TValueState *vaerdi = Type.Struct->CreateInSlot(Value);
        for (std::size_t i = 0; i < Type.Struct->MemberCount; ++i)
            Fyld(*Type.Struct->Members[i].Type, Type.Struct->Members[i].Field(vaerdi), Raekker, Ledsagere, Dybde + 1,
                Eget);
    } else if (Type.Kind == TWireKind::Sequence && Type.Element->Kind == TWireKind::Struct) {
        TListe *liste = ListeFor(*Type.Element->Struct, Raekker, Ledsagere);
        if (!liste || std::exchange(liste->Listet, true))
            return;
        auto *elementer = static_cast<char *>(Type.SeqResize(Value, qsizetype(liste->Raekker.size())));
        for (std::size_t i = 0; i < liste->Raekker.size(); ++i) {
            const boost::json::value raekke = liste->Raekker[i];
            Wire::Decode(*Type.Element, &raekke, elementer + i * Type.ElementSize, rpDefault);
        }
    }
}

bool TTabtSvarServer::HolderRaekker(const TWireType &Type) const
{
    const TWireType &element = Type.Kind == TWireKind::Sequence ? *Type.Element : Type;
    return element.Kind == TWireKind::Struct && ErRaekke(*element.Struct);
}

std::string TTabtSvarServer::Svar(const TWireOperation &Operation, TListe Raekker, TListe Ledsagere,
    const boost::json::object *Eget, const boost::json::value *Args) const
{
    std::vector<TLager> args;
    std::vector<void *> pegere;
    for (std::size_t i = 0; i < Operation.ParamCount; ++i) {
        const TWireParam &param = Operation.Params[i];
        args.emplace_back(param.Type);
        const boost::json::value *sendt = nullptr;
        if (Args && param.Direction == TWireDirection::InOut && i < Args->get_array().size()
            && Args->get_array()[i].is_object() && !HolderRaekker(*param.Type))
            sendt = Args->get_array()[i].get_object().if_contains("value");
        if (sendt)
            Wire::Decode(*param.Type, sendt, args.back().Vaerdi, rpDefault);
        else if (param.Direction != TWireDirection::In)
            Fyld(*param.Type, args.back().Vaerdi, Raekker, Ledsagere, 0, Eget);
        pegere.push_back(args.back().Vaerdi);
    }
    TLager resultat(Operation.Result);
    if (Operation.Result)
        Fyld(*Operation.Result, resultat.Vaerdi, Raekker, Ledsagere, 0, Eget);
    boost::json::object svar;
    Wire::WriteAnswer(svar, Operation, pegere.data(), resultat.Vaerdi);
    return boost::json::serialize(svar);
}

Wire::TJsonDocument TTabtSvarServer::DoSend(const QString &RequestText)
{
    const boost::json::object request = boost::json::parse(RequestText.toStdString()).as_object();
    const std::string interface = Tekst(request.at("facadeClassName"));
    const std::string navn = Tekst(request.at("methodName"));
    const TWireOperation *operation = OperationAf(interface, navn);
    if (!operation)
        throw Exception(QStringLiteral("no operation %1.%2").arg(QString::fromStdString(interface), navn.c_str()));
    const std::string kald = TabtSvar::Kald(operation->Interface->ShortName, navn);
    FKald.push_back(kald);
    std::string svar;
    if (kald == FDrev.Kald) {
        if (++FGemninger == 1) {
            if (const boost::json::value *args = request.if_contains("args"))
                for (std::size_t i = 0; i < operation->ParamCount && i < args->get_array().size(); ++i) {
                    const boost::json::value &arg = args->get_array()[i];
                    FindSendt(*operation->Params[i].Type,
                        arg.is_object() && operation->Params[i].Direction == TWireDirection::InOut
                            ? arg.get_object().at("value")
                            : arg);
                }
            // The server carried the save out; its answer never came.
            throw Exception(QStringLiteral("BAD RETURNCODE FROM REQUEST: 0"));
        }
        const bool nyt = !FObjekt || TKOVCorbaObject::IsNewID(FObjekt);
        boost::json::object gemt = FDrev.Raekke || FSendt.empty() ? Raekke("40") : FSendt;
        if (nyt)
            gemt["id"] = "40";
        if (FDrev.LedsagerNoegle)
            gemt[FDrev.LedsagerNoegle] = LedsagerId("40");
        TListe raekker;
        raekker.Raekker.push_back(std::move(gemt));
        TListe ledsagere;
        if (boost::json::object ledsager = Ledsager("40"); !ledsager.empty())
            ledsagere.Raekker.push_back(std::move(ledsager));
        // Where the reads list rows of another structure, the answer holds the object as it was sent.
        boost::json::object eget;
        if (FObjekt && !ErRaekke(*FRaekkeType)) {
            eget = Vaerdi(*FNu());
            if (nyt)
                eget["id"] = "40";
        }
        svar = Svar(*operation, std::move(raekker), std::move(ledsagere), eget.empty() ? nullptr : &eget,
            request.if_contains("args"));
    } else if (const auto fast = FDrev.Svar.find(navn); fast != FDrev.Svar.end()) {
        svar = fast->second;
    } else {
        TListe raekker;
        TListe ledsagere;
        for (const char *id : FGemninger == 0 ? FTilfaelde.Foer : FTilfaelde.Efter) {
            boost::json::object raekke = Raekke(id);
            if (raekke.empty())
                continue;
            raekker.Raekker.push_back(std::move(raekke));
            if (boost::json::object ledsager = Ledsager(id); !ledsager.empty())
                ledsagere.Raekker.push_back(std::move(ledsager));
        }
        svar = Svar(*operation, std::move(raekker), std::move(ledsagere));
    }
    boost::system::error_code fejl;
    return Wire::ParseJson(svar, fejl);
}

namespace {

const TDrev *DrevFor(const std::string &Kald)
{
    const auto fundet = std::find_if(Drev().begin(), Drev().end(), [&](const TDrev &D) { return Kald == D.Kald; });
    return fundet != Drev().end() ? &*fundet : nullptr;
}

// The rows of the rules the table covers, by the rule table.
std::vector<std::string> Operationer(TabtSvar::TRegel Regel)
{
    std::vector<std::string> kald;
    for (const TabtSvar::TOperation &operation : TabtSvar::Operationer())
        if (operation.Regel == Regel)
            kald.push_back(TabtSvar::Kald(operation.Facade, operation.Navn));
    return kald;
}

class TabtSvarTabelTest : public ::testing::TestWithParam<std::string>
{
protected:
    static void SetUpTestSuite() { RegisterModules(); }

    // What one case ended in.
    struct TUdfald
    {
        int Gemninger = 0;
        bool Fejl = false;
        bool MuligvisGemt = false;
        QString Id;
        std::string Kald;
    };
    TUdfald Koer(const TDrev &Drev, const TTilfaelde &Tilfaelde)
    {
        TUdfald udfald;
        TTabtSvarServer server(Drev, Tilfaelde);
        TJson_Controller::SetCurrent(&server);
        try {
            Drev.Gem(server);
        } catch (const EKOVSaveException &E) {
            udfald.Fejl = true;
            const TKOVError *fejl = E.Error() ? E.Error() : (E.Object() ? E.Object()->Error() : nullptr);
            udfald.MuligvisGemt = TabtSvar::ErMuligvisGemt(fejl);
        } catch (const std::exception &E) {
            ADD_FAILURE() << "the save raised " << E.what();
            udfald.Fejl = true;
        }
        TJson_Controller::SetCurrent(nullptr);
        udfald.Gemninger = server.Gemninger();
        if (server.EndteI())
            udfald.Id = *server.EndteI();
        else if (server.Objekt())
            udfald.Id = server.Objekt()->ObjectID();
        for (const std::string &kald : server.Kald())
            udfald.Kald += kald + ' ';
        EXPECT_FALSE(server.Sendt().empty() && !Drev.Raekke)
            << "the save sent no value of the object's structure: " << udfald.Kald;
        return udfald;
    }

    const TTabtSvarSystem FSystem;
};

class TabtSvarTabelMatchIListeTest : public TabtSvarTabelTest
{ };

TEST_P(TabtSvarTabelMatchIListeTest, OnlyTheOneRowStoredSinceTheSaveBeganIsTaken)
{
    const TDrev *drev = DrevFor(GetParam());
    ASSERT_NE(drev, nullptr) << GetParam() << " has no driver in the table";
    const struct
    {
        TTilfaelde Tilfaelde;
        int Gemninger;
        bool MuligvisGemt;
        const char *Id; // the row taken; none: the object stays new or takes the repeat's answer
    } cases[] = {
        {{"(a) the one row stored by the save", {}, {"20"}}, 1, false, "20"},
        {{"(b) an older row alike, known before the save", {"11"}, {"11"}}, 2, false, nullptr},
        {{"(c) another log-on's row alike beside the save's own", {"11"}, {"11", "20", "21"}}, 1, true, nullptr},
        {{"(d) another log-on's row alike alone", {"11"}, {"11", "21"}}, 1, false, "21"},
        {{"(e) none stored", {}, {}}, 2, false, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Tilfaelde.Navn);
        if (drev->EnRaekkePrNoegle && c.Tilfaelde.Efter.size() > 1)
            continue;
        const TUdfald udfald = Koer(*drev, c.Tilfaelde);
        EXPECT_EQ(udfald.Gemninger, c.Gemninger) << udfald.Kald;
        EXPECT_EQ(udfald.Fejl, c.MuligvisGemt) << udfald.Kald;
        EXPECT_EQ(udfald.MuligvisGemt, c.MuligvisGemt) << udfald.Kald;
        // Where the server holds one row of a key, it refuses the repeat while a row stands there: which row the
        // screen shows then is its refusal's.
        if (drev->Raekke || (drev->EnRaekkePrNoegle && c.Gemninger == 2 && !c.Tilfaelde.Foer.empty()))
            continue;
        if (c.Id) {
            EXPECT_EQ(udfald.Id, QString::fromLatin1(c.Id)) << udfald.Kald;
        } else {
            EXPECT_NE(udfald.Id, QStringLiteral("11")) << "a row there before the save was taken";
            EXPECT_NE(udfald.Id, QStringLiteral("20"));
            EXPECT_NE(udfald.Id, QStringLiteral("21"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Regler, TabtSvarTabelMatchIListeTest,
    ::testing::ValuesIn(Operationer(TabtSvar::TRegel::MatchIListe)),
    [](const ::testing::TestParamInfo<std::string> &Info) {
        return QString::fromStdString(Info.param).replace(u'.', u'_').toStdString();
    });

// The structure a save of Kald sends whose members the server partly sets itself (@serverSets) and whose rows the
// reads list as copies of it: a read-back of it compares every other member as sent. None where the operation
// sends no such structure, or where its rows are of another structure (a copy's drafts) or the structure goes
// beside the row (a range's condition).
const TWireStruct *MedServerensMedlemmer(const std::string &Kald)
{
    const TDrev *drev = DrevFor(Kald);
    const auto raekkerAf = [drev](const TWireStruct &Struct) {
        return !drev
            || ((!drev->RaekkeType || Struct.Name == drev->RaekkeType)
                && (!drev->Ledsager || Struct.Name != drev->Ledsager));
    };
    for (const TIdlModule &module : IdlModules())
        for (std::size_t i = 0; i < module.Count; ++i) {
            const TWireInterface &iface = *module.Interfaces[i];
            for (std::size_t k = 0; k < iface.OperationCount; ++k) {
                const TWireOperation &operation = iface.Operations[k];
                if (TabtSvar::Kald(iface.ShortName, operation.Name) != Kald)
                    continue;
                for (std::size_t p = 0; p < operation.ParamCount; ++p) {
                    const TWireType *type = operation.Params[p].Type;
                    if (operation.Params[p].Direction == TWireDirection::Out || type->Kind != TWireKind::Struct)
                        continue;
                    for (std::size_t m = 0; m < type->Struct->MemberCount && raekkerAf(*type->Struct); ++m)
                        if (type->Struct->Members[m].ServerSets)
                            return type->Struct;
                }
            }
        }
    return nullptr;
}

std::vector<std::string> MedServerensMedlemmer()
{
    std::vector<std::string> kald;
    for (const std::string &operation : Operationer(TabtSvar::TRegel::MatchIListe))
        if (MedServerensMedlemmer(operation))
            kald.push_back(operation);
    return kald;
}

// Value, a member of a row on the wire, changed to another value of its kind; false for a kind not changed so.
bool Aendret(const TWireType &Type, boost::json::value &Value)
{
    switch (Type.Kind) {
    case TWireKind::Long:
    case TWireKind::LongLong:
        Value = Value.is_int64() ? Value.get_int64() + 1 : 1;
        return true;
    case TWireKind::Double:
        Value = Value.is_double() ? Value.get_double() + 1 : 1.0;
        return true;
    case TWireKind::Boolean:
        Value = !(Value.is_bool() && Value.get_bool());
        return true;
    case TWireKind::String:
    case TWireKind::WString:
        Value = Tekst(Value) + "x";
        return true;
    case TWireKind::Char:
        Value = Tekst(Value) == "A" ? "B" : "A";
        return true;
    case TWireKind::Enum:
        if (!Type.Enum || Type.Enum->Count < 2 || !Value.is_object())
            return false;
        if (boost::json::value *ordinal = Value.get_object().if_contains("value"); ordinal && ordinal->is_int64())
            *ordinal = (ordinal->get_int64() + 1) % std::int64_t(Type.Enum->Count);
        return true;
    default:
        return false;
    }
}

class TabtSvarTabelHeleRaekkenTest : public TabtSvarTabelTest
{ };

// Another log-on's row that differs from the one sent in one member the server keeps as sent is never the save's
// own, whichever member that is: the read-back compares them all, not a list of its own.
TEST_P(TabtSvarTabelHeleRaekkenTest, ARowOfAnotherLogOnDifferingInAnyMemberKeptAsSentIsNotTaken)
{
    const TDrev *drev = DrevFor(GetParam());
    ASSERT_NE(drev, nullptr) << GetParam() << " has no driver in the table";
    const TWireStruct &type = *MedServerensMedlemmer(GetParam());
    int proevet = 0;
    for (std::size_t i = 0; i < type.MemberCount; ++i) {
        const TWireMember &member = type.Members[i];
        boost::json::value proeve;
        if (member.Key == "id" || member.ServerSets || !Aendret(*member.Type, proeve))
            continue;
        SCOPED_TRACE(std::string(member.Key));
        ++proevet;
        // Row "21" is the save's value but for the member.
        const auto aendr = [&member](boost::json::object &Raekke) {
            if (Tekst(Raekke["id"]) == "21")
                Aendret(*member.Type, Raekke[member.Key]);
        };
        TDrev anden = *drev;
        if (drev->Raekke)
            anden.Raekke = [&drev, aendr](TTabtSvarServer &Server, const char *Id) {
                boost::json::object raekke = drev->Raekke(Server, Id);
                if (!raekke.empty())
                    aendr(raekke);
                return raekke;
            };
        else
            anden.Saetter = [&drev, aendr](boost::json::object &Raekke) {
                if (drev->Saetter)
                    drev->Saetter(Raekke);
                aendr(Raekke);
            };
        const TUdfald udfald = Koer(anden, {"(d) another log-on's row, one member apart", {"11"}, {"11", "21"}});
        EXPECT_EQ(udfald.Gemninger, 2) << udfald.Kald;
        EXPECT_FALSE(udfald.Fejl) << udfald.Kald;
        EXPECT_NE(udfald.Id, QStringLiteral("21"));
    }
    EXPECT_GT(proevet, 0);
}

INSTANTIATE_TEST_SUITE_P(Regler, TabtSvarTabelHeleRaekkenTest, ::testing::ValuesIn(MedServerensMedlemmer()),
    [](const ::testing::TestParamInfo<std::string> &Info) {
        return QString::fromStdString(Info.param).replace(u'.', u'_').toStdString();
    });

class TabtSvarTabelLaesTilbageTest : public TabtSvarTabelTest
{ };

TEST_P(TabtSvarTabelLaesTilbageTest, TheRowReadBackSettlesTheSave)
{
    const TDrev *drev = DrevFor(GetParam());
    ASSERT_NE(drev, nullptr) << GetParam() << " has no driver in the table";
    const struct
    {
        TTilfaelde Tilfaelde;
        int Gemninger;
    } cases[] = {
        {{"(a) the row holds the change", {"11"}, {"11"}, true}, 1},
        {{"(e) the row does not hold it", {"11"}, {"11"}, false}, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Tilfaelde.Navn);
        const TUdfald udfald = Koer(*drev, c.Tilfaelde);
        EXPECT_EQ(udfald.Gemninger, c.Gemninger) << udfald.Kald;
        EXPECT_FALSE(udfald.Fejl) << udfald.Kald;
    }
}

INSTANTIATE_TEST_SUITE_P(Regler, TabtSvarTabelLaesTilbageTest,
    ::testing::ValuesIn(Operationer(TabtSvar::TRegel::LaesTilbage)),
    [](const ::testing::TestParamInfo<std::string> &Info) {
        return QString::fromStdString(Info.param).replace(u'.', u'_').toStdString();
    });

// A driver of no operation of those rules is a row the table no longer runs.
TEST(TabtSvarTabel, EveryDriverIsOfAnOperationTheTableRuns)
{
    std::set<std::string> koeres;
    for (TabtSvar::TRegel regel : {TabtSvar::TRegel::MatchIListe, TabtSvar::TRegel::LaesTilbage})
        for (const std::string &kald : Operationer(regel))
            koeres.insert(kald);
    std::string forgaeves;
    std::set<std::string> set;
    for (const TDrev &drev : Drev()) {
        if (!koeres.contains(drev.Kald))
            forgaeves += std::string(drev.Kald) + ' ';
        if (!set.insert(drev.Kald).second)
            forgaeves += std::string("(twice) ") + drev.Kald + ' ';
    }
    EXPECT_EQ(forgaeves, "");
}

} // namespace

} // namespace tabtsvartabel
