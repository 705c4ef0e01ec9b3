#pragma once

// Calls whose answer was lost on the way: the server may have carried them out. For every operation
// that changes data, how the client finds out afterwards whether the change was kept, and the marks
// this thread keeps of its calls so that a repeat goes out only when nothing can be stored twice.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include <QString>

#include "modules/main/SystemKlasse.h"

class EKOVSaveException;
class TKOVError;
class TKOVClass;
class TKOVForretningsKlasse;

namespace TabtSvar {

// How the lost answer of a changing operation is settled.
enum class TRegel {
    // The repeat stores nothing twice and is accepted (a lock set again, a state set by key, a recalculation):
    // repeated as it is.
    Gentag,
    // The object is read back by its id; the call is repeated only when it does not hold the change.
    LaesTilbage,
    // A new object without an id: the list it joins is read and matched against what was sent.
    MatchIListe,
    // A posting, with its counter-posting or alone: the one like it that the server stored after the save
    // began (TFoerGemning).
    Posteringspar,
    // Cannot be told safely: not repeated; the user is told that the server may have kept the change.
    KanIkkeAfgoeres,
};

// What a changing operation does to the server's data, as measured on the wire.
enum class TArt {
    // Creates a row with an id the server gives, or a log line.
    Opretter,
    // Posts money or postings.
    Bogfoerer,
    // Changes a row found by its key.
    AendrerVedNoegle,
    Sletter,
    // Locks or marks; a repeat sets the same again.
    Laaser,
    // Moves a row on to a state that refuses the same step (an approval, a lock a locked task refuses, a closing
    // undone, a notice decided on): a repeat is refused by the state the first call reached.
    SkifterTilstand,
    // Sends a mail or a print run.
    Sender,
    // Recalculates, or copies, nothing new.
    Beregner,
};

// One operation of one facade: two facades may serve operations of one name that are settled apart.
struct TOperation
{
    std::string_view Facade;
    std::string_view Navn;
    TRegel Regel;
    TArt Art;
};

// Every changing operation the client calls, sorted by facade and name.
std::span<const TOperation> Operationer();
// A call as the marks below carry it: "Facade.operation".
std::string Kald(std::string_view Facade, std::string_view Operation);
// The operation of a call ("Facade.operation"); null for one that changes nothing.
const TOperation *OperationFor(std::string_view Kald);
// The rule of a call ("Facade.operation"); null for an operation that changes nothing, which is repeated
// as it is.
const TRegel *RegelFor(std::string_view Kald);
// Whether a plain repeat of the call is safe after its answer was lost.
bool MaaGentages(std::string_view Kald);

// A call whose answer was lost: "Facade.operation", empty for none. Tidsudloeb when the program's own call time-out
// gave it up: the server may then still be carrying it out, so that no reading can tell yet whether a change was
// kept, and a change sent again would be carried out beside it.
struct TTabt
{
    std::string Kald;
    bool Tidsudloeb = false;
};
// The transport gave Operation of Facade up without an answer during a session, by its time-out when Tidsudloeb.
void NoterTabt(std::string_view Facade, std::string_view Operation, bool Tidsudloeb = false);
// The call whose answer was lost last on this thread, taken (empty when none since the last take).
TTabt TagTabt();
// Whether a plain repeat of the lost call Tabt is safe: never a change's after the time-out.
bool MaaGentages(const TTabt &Tabt);
// Whether the lost call Tabt is a change whose outcome cannot be told: the rule says so, or the time-out gave it up.
bool Uafgjort(const TTabt &Tabt);
// The count of changing calls of this thread that the time-out gave up (not the reconnect's own): a step that
// finds it grown around its call sends nothing again, by a repeat or a read-back's save.
std::uint64_t Tidsudloeb();
// The lost answer of a call became a save's failure (the lost connection's error); GentagesGem takes
// that mark and says whether a plain repeat of the save is safe.
void NoterTabtGem(const TTabt &Tabt);
bool GentagesGem();
// A call was answered on this thread; Besvarede counts them.
void NoterBesvaret();
std::uint64_t Besvarede();
// The server handed out a new session to a call started when Besvarede was Foer: it carried out nothing.
void NoterNySession(std::uint64_t Foer);
// Whether the failure E is that new session, raised to the call that started when Besvarede was Foer.
bool ErNySession(const std::exception &E, std::uint64_t Foer);
// A changing operation was sent on this thread, but by the reconnect (TGenforbindelse); AendringerSendt counts them,
// so that a read that met a reconnect is sent again only where nothing around it sent a change.
void NoterAendringSendt();
std::uint64_t AendringerSendt();
// While one stands, the reconnect's own log-on and lock of this thread are no change of the caller's.
class TGenforbindelse
{
public:
    TGenforbindelse();
    ~TGenforbindelse();
    TGenforbindelse(const TGenforbindelse &) = delete;
    TGenforbindelse &operator=(const TGenforbindelse &) = delete;
};

// Whether the server gave the id A after B: it numbers its rows as it stores them.
inline bool SenereId(const QString &A, const QString &B)
{
    return A.size() > B.size() || (A.size() == B.size() && A > B);
}

// Raised by a read-back that finds more than one row stored since the save began holding what was sent: another
// log-on may have stored one of them, and which is the save's own cannot be told (nothing on the wire names the
// session that stored a row). The save ends in the text that the change may have been kept.
class EFlereGemte : public std::exception
{
public:
    const char *what() const noexcept override { return "more than one row alike was stored since the save began"; }
};

// Of Kandidater, the server's copies of a change whose answer was lost, the one for which Samme holds: what
// identifies the change and that the row was stored since the save began. Id gives a candidate's id, empty for one
// not stored. A default value when none holds; EFlereGemte when more than one does, for taking either could make
// the user's next save change another session's row. A lone row alike that another session stored cannot be told
// from the save's own: it is taken.
template<class TKandidater, class TId, class TSamme>
auto EnesteGemte(const TKandidater &Kandidater, TId Id, TSamme Samme)
{
    std::decay_t<decltype(*std::begin(Kandidater))> eneste{};
    bool fundet = false;
    for (const auto &kandidat : Kandidater) {
        if (Id(kandidat).isEmpty() || !Samme(kandidat))
            continue;
        if (fundet)
            throw EFlereGemte();
        eneste = kandidat;
        fundet = true;
    }
    return eneste;
}

// What a save of a new row knows of the server's rows before it is sent: the newest id it has seen. The row a
// save whose answer was lost stored came after every one of them, so a row stored before the save began is
// never taken for it, however like it it looks.
class TFoerGemning
{
public:
    void Noter(const QString &Id)
    {
        if (!Id.isEmpty() && SenereId(Id, FNyeste))
            FNyeste = Id;
    }
    // Whether the server stored the row of Id after the save began; false for a row not stored.
    bool Efter(const QString &Id) const { return !Id.isEmpty() && SenereId(Id, FNyeste); }

private:
    QString FNyeste;
};

// While one stands, the saves of this thread know the objects the program held as the outermost of them began,
// though a screen read its list again since (on the reconnect) or let some go: GemEnGang sets it.
class TGemningBegynder
{
public:
    TGemningBegynder();
    ~TGemningBegynder();
    TGemningBegynder(const TGemningBegynder &) = delete;
    TGemningBegynder &operator=(const TGemningBegynder &) = delete;

private:
    bool FYderst = false;
};
// Whether the program held an object of Class under ObjectID as the save under way began (TGemningBegynder), or
// holds one now where no save is under way: such a row was stored before the save and is not the one it stored.
bool KendtFoerGemningen(const TKOVClass *Class, const QString &ObjectID);

// Whether a save failed on a lost connection: its error is the lost connection's.
bool ErTabt(const EKOVSaveException &E);
// The text the user gets when a change may or may not have been kept.
QString MuligvisGemtTekst();
// A new error of the lost connection's code and that text, for the caller to own.
TKOVError *MuligvisGemtFejl();
// Whether Fejl, or an error of its list, is that text's.
bool ErMuligvisGemt(const TKOVError *Fejl);
// Raises EKOVSaveException with the lost connection's code and that text, also as the error of Obj where one is
// given: the object stays as the user typed it.
[[noreturn]] void RaiseMuligvisGemt(TKOVForretningsKlasse *Obj = nullptr);

} // namespace TabtSvar

// Raised in place of EReconnected when the session was opened anew after a changing call lost its
// answer: the call may have been carried out.
class ETabtSvar : public EReconnected
{
    Q27_EXCEPTION_CLASS(ETabtSvar)
public:
    ETabtSvar(const QString &Message, std::string Kald)
        : EReconnected(Message)
        , FKald(std::move(Kald))
    { }
    // The call whose answer was lost, "Facade.operation".
    const std::string &Kald() const { return FKald; }

private:
    std::string FKald;
};
