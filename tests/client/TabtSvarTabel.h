#pragma once

// The table of lost answers at the facades, one row for every operation of the rule table whose lost answer is
// settled by a look-up in the list the new row joins or by reading the object back: each row's driver runs the save
// as its screen does, through the one step, against a canned server (TTabtSvarServer) that loses the save's answer
// and then lists the rows of a case. The server's rows are copies of what the save sent, under ids of their own, in
// every answer that holds rows of that structure; the case says which rows stood before the save and which after.

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/json/object.hpp>

#include "common/ProcessState.h"
#include "kovtools/KOVList.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/SystemKlasse.h"

class TSystemKlasse;
class TValueState;
struct TWireOperation;
struct TWireStruct;
struct TWireType;

namespace tabtsvartabel {

// Which rows the server holds as the save begins (Foer) and once its answer was lost (Efter), by id: "11" stood
// before the save, "20" is the one the save stored, "21" one alike that another log-on stored meanwhile. A stored
// object is read back under its own id "11": Gemt says whether the server kept the change.
struct TTilfaelde
{
    const char *Navn;
    std::vector<const char *> Foer;
    std::vector<const char *> Efter;
    bool Gemt = true;
};

class TTabtSvarServer;

// One operation's driver.
struct TDrev
{
    const char *Kald; // "Facade.operation"
    // Runs the save as its screen does on an object made with Server.Ny or Server.Gemt (none for an operation that
    // sends no object), with the before-state its screen keeps (Server.Kendte where it hands its list on).
    std::function<void(TTabtSvarServer &Server)> Gem;
    // Where the rows are not copies of the value sent: the name of the structure the reads list (its IDL name, as
    // "KundeState") and the row under an id; an empty object lists no row under it (one the change removed).
    const char *RaekkeType = nullptr;
    std::function<boost::json::object(TTabtSvarServer &Server, const char *Id)> Raekke = nullptr;
    // Whole answers of other calls by operation name, where the default answer does not serve.
    std::map<std::string, std::string> Svar = {};
    // A structure the save sends beside the object's (a range's condition, by its IDL name) and the row's member that
    // names it: an answer lists beside each row a copy of the value sent, under an id of its own the row names.
    const char *Ledsager = nullptr;
    const char *LedsagerNoegle = nullptr;
    // Where the read-back reads the one row the server holds of a key it refuses a second row of (a district's
    // number), why: two rows alike never stand there, so the cases of two rows alike are not run.
    const char *EnRaekkePrNoegle = nullptr;
    // What the server sets on a row it stores, beyond what was sent (the id of the line a new interval joins).
    std::function<void(boost::json::object &Raekke)> Saetter = nullptr;
};

// Every driver, registered by the files of the table's groups.
const std::vector<TDrev> &Drev();
struct TRegistrer
{
    TRegistrer(std::initializer_list<TDrev> Raekker);
};

// The canned server of one case: it answers every call, loses the answer of the row's first save, and fills each
// answer that holds rows of the saved structure with the case's rows.
class TTabtSvarServer : public TJson_Controller
{
public:
    TTabtSvarServer(const TDrev &Drev, const TTilfaelde &Tilfaelde);
    ~TTabtSvarServer() override;

    // The new object of the save, of class T. An object of the class under "11" is held as a screen holds its list;
    // Holdt gives its value what a value of the server always holds (an enciphered key).
    template<class T>
    T *Ny(const std::function<void(typename decltype(std::declval<T &>().GetState())::element_type &)> &Holdt = {})
    {
        T *obj = CreateNew<T>();
        auto holdt = std::make_shared<typename decltype(obj->GetState())::element_type>();
        holdt->setId(QStringLiteral("11"));
        if (Holdt)
            Holdt(*holdt);
        Hold(TQ27CorbaFacade::GetObjectFromState<T>(holdt->id(), holdt));
        Tag(obj, [obj] { return obj->GetState(); });
        return obj;
    }
    // A stored object of the save, of class T, held under "11" as it stood before the change.
    template<class T>
    T *Gemt()
    {
        auto foer = std::make_shared<typename decltype(std::declval<T &>().GetState())::element_type>();
        foer->setId(QStringLiteral("11"));
        T *obj = TQ27CorbaFacade::GetObjectFromState<T>(foer->id(), foer);
        Tag(obj, [obj] { return obj->GetState(); });
        FFoerAendring = Vaerdi(*foer);
        return obj;
    }
    // The screen's list of what it held before the save, for a facade that takes it.
    TKOVObjectList *Kendte() const { return FKendte; }

    // The object of the save; null for an operation that sends none.
    TKOVCorbaObject *Objekt() const { return FObjekt; }
    // Where the save ends in an object of the server's answer in place of the one it sent, that object (null for
    // none): its id is the case's outcome.
    void EndteI(const TKOVCorbaObject *Obj) { FEndteI = Obj ? Obj->ObjectID() : QString(); }
    const std::optional<QString> &EndteI() const { return FEndteI; }
    // How often the row's operation was sent.
    int Gemninger() const { return FGemninger; }
    // The case the server plays.
    const TTilfaelde &Tilfaelde() const { return FTilfaelde; }
    // Whether the server holds the change of the case: the save was sent, and the case keeps it.
    bool HolderAendringen() const { return FGemninger > 0 && FTilfaelde.Gemt; }
    // The value the first save sent, in its form on the wire; empty before it.
    const boost::json::object &Sendt() const { return FSendt; }
    // The calls made, "Facade.operation", in order.
    const std::vector<std::string> &Kald() const { return FKald; }

    // A value in its form on the wire.
    static boost::json::object Vaerdi(const TValueState &State);

protected:
    Wire::TJsonDocument DoSend(const QString &RequestText) override;

private:
    void Hold(TKOVForretningsKlasse *Obj);
    void Tag(TKOVCorbaObject *Obj, std::function<std::shared_ptr<TValueState>()> Nu);
    void FindSendt(const TWireType &Type, const boost::json::value &Json);
    // The row under Id as the server holds it now.
    boost::json::object Raekke(const char *Id);
    bool ErRaekke(const TWireStruct &Struct) const;
    // The value sent beside the row under Id (TDrev::Ledsager); empty before the save.
    boost::json::object Ledsager(const char *Id) const;
    // The values an answer lists of one structure: they go in the first sequence of it, as a row is listed once.
    struct TListe
    {
        std::vector<boost::json::object> Raekker;
        bool Listet = false;
    };
    TListe *ListeFor(const TWireStruct &Struct, TListe &Raekker, TListe &Ledsagere) const;
    // Eget, where given, fills the slots of the object's own structure, where the reads list rows of another.
    void Fyld(const TWireType &Type, void *Value, TListe &Raekker, TListe &Ledsagere, int Dybde,
        const boost::json::object *Eget) const;
    // Whether Type is a row of the case or a sequence of them.
    bool HolderRaekker(const TWireType &Type) const;
    // The answer of Operation filled with Raekker. Given the arguments the call sent (Args, the repeat of the row's
    // save), it echoes as the server does the in-out values as sent, but rows.
    std::string Svar(const TWireOperation &Operation, TListe Raekker, TListe Ledsagere,
        const boost::json::object *Eget = nullptr, const boost::json::value *Args = nullptr) const;

    const TDrev &FDrev;
    const TTilfaelde &FTilfaelde;
    const TWireStruct *FRaekkeType = nullptr;
    boost::json::object FSendt;
    boost::json::object FLedsagerSendt;
    // The stored object's value before its change.
    boost::json::object FFoerAendring;
    TKOVCorbaObject *FObjekt = nullptr;
    std::optional<QString> FEndteI;
    std::function<std::shared_ptr<TValueState>()> FNu;
    TKOVObjectList *FKendte = nullptr;
    int FGemninger = 0;
    std::vector<std::string> FKald;
};

// The system object of one test of the table: its session reconnects at once; the test's end takes it, and the
// transport made current, away and restores the process state the test began with.
class TTabtSvarSystem
{
public:
    TTabtSvarSystem();
    ~TTabtSvarSystem();
    TTabtSvarSystem(const TTabtSvarSystem &) = delete;
    TTabtSvarSystem &operator=(const TTabtSvarSystem &) = delete;

private:
    TProcessState FProcessState;
    TSystemKlasse *FSystem = nullptr;
};

// A row of the server's structure TState under Id (a driver's Raekke), with the members Saet gives it.
template<class TState, class TSaet>
boost::json::object RaekkeAf(const char *Id, TSaet Saet)
{
    TState raekke;
    raekke.setId(QString::fromLatin1(Id));
    Saet(raekke);
    return TTabtSvarServer::Vaerdi(raekke);
}

} // namespace tabtsvartabel
