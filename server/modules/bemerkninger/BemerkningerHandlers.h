/*
 * Binds facade operations to the store functions and converts on the way. RegisterOversigt and
 * RegisterKopiordrer are templates over the facade, so one body compiles against each version's
 * own argument and state types. A handler encodes incoming states to JSON, runs the store function
 * inside Db.With for reads or Db.Transaction for changes, and decodes the returned records into
 * the type of A.Result. Access is declared beside each handler, with kBemRefusal attached to the
 * change rights.
 */
#pragma once

// The handlers both remarks facades serve alike, over the shared store: the ident, order and overview
// operations (slots 0-9 of both) and the national copy orders. A version's record goes to and from the
// store as the JSON object of its wire keys.

#include <type_traits>

#include <boost/json.hpp>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinJson.h"
#include "interfaces/runtime/WireCodec.h"
#include "modules/bemerkninger/Bemerkninger.h"

namespace Bemerkninger {

using StandinJson::Decoded;
using StandinJson::Encoded;

// Decodes one element per record and keeps the order of Records; no records give an empty list.
// TList must offer value_type and append, and value_type decides which version's state is built.
template<class TList>
TList DecodedList(const TRecords &Records)
{
    TList list;
    for (const boost::json::object &record : Records)
        list.append(Decoded<typename TList::value_type>(record));
    return list;
}

// Works for any argument struct with these six fields. The braces fill TVisning by position, so
// the order here must follow its declaration.
template<class TArgs>
TVisning VisningAf(const TArgs &A)
{
    return TVisning{A.onlineBruger, int(A.visning), A.kredsNr, A.systemNummer, A.fraDato, A.tilDato};
}

template<class TArgs>
auto GemOversigtSvar(TCall &C, TArgs &A, TVersion Version)
{
    // Capturing by reference is sound because the callback's result is what Transaction returns,
    // so C, A and Version are still alive while it runs.
    return C.Server.Db.Transaction([&](sqlite3 *Db) {
        return DecodedList<std::remove_cvref_t<decltype(A.Result)>>(GemOversigt(Db, C, Version, VisningAf(A),
            Encoded(A.bemOversigt), Encoded(A.kopiFra), A.accepteretFejlkode, A.invalidStates));
    });
}

// The module's refusal of a change at a level where the user has no rights.
constexpr TRefusal kBemRefusal{1902009, "Du har ikke adgang til at rette bemærkninger på dette niveau."};

template<class TFacade>
void RegisterOversigt(TFacade &Facade, TVersion Version)
{
    Facade.listBemBestillinger(TAccess::Read, [](TCall &C, typename TFacade::TListBemBestillinger &A) {
        // The callback needs no capture although it names A: decltype(A.Result) is unevaluated and
        // only supplies the list type.
        A.Result = C.Server.Db.With(
            [](sqlite3 *Db) { return DecodedList<std::remove_cvref_t<decltype(A.Result)>>(Bestillinger(Db)); });
    });
    Facade.listBemOversigt(TAccess::Read, [](TCall &C, typename TFacade::TListBemOversigt &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            return DecodedList<std::remove_cvref_t<decltype(A.Result)>>(
                ListOversigt(Db, VisningAf(A), A.bestillingsNummer));
        });
    });
    // The place is given as argument names in strings, which the compiler does not check against
    // the fields VisningAf reads. Renaming kredsNr or systemNummer means changing both.
    Facade.deleteBemOversigt(TAccess::Change(Right::ByPlace("kredsNr", "systemNummer").Refusing(kBemRefusal)),
        [](TCall &C, typename TFacade::TDeleteBemOversigt &A) {
            A.Result = C.Server.Db.Transaction([&A, &C](sqlite3 *Db) {
                return Decoded<std::remove_cvref_t<decltype(A.Result)>>(
                    SletOversigt(Db, C, VisningAf(A), Encoded(A.bemOversigt)));
            });
        });
    // The version travels in the handler's type: a capture-free handler per version.
    if (Version == TVersion::Foerste)
        Facade.saveBemOversigt(TAccess::Change(Right::ByPlace("kredsNr", "systemNummer").Refusing(kBemRefusal)),
            [](TCall &C, typename TFacade::TSaveBemOversigt &A) {
                A.Result = GemOversigtSvar(C, A, TVersion::Foerste);
            });
    else
        Facade.saveBemOversigt(TAccess::Change(Right::ByPlace("kredsNr", "systemNummer").Refusing(kBemRefusal)),
            [](TCall &C, typename TFacade::TSaveBemOversigt &A) { A.Result = GemOversigtSvar(C, A, TVersion::Anden); });
}

template<class TFacade>
void RegisterKopiordrer(TFacade &Facade)
{
    Facade.listLandsBemerkningerKopi(TAccess::Read, [](TCall &C, typename TFacade::TListLandsBemerkningerKopi &A) {
        A.Result = C.Server.Db.With(
            [](sqlite3 *Db) { return DecodedList<std::remove_cvref_t<decltype(A.Result)>>(Kopiordrer(Db, false)); });
    });
    Facade.listLandsBemerkningerKopiNotCopied(
        TAccess::Read, [](TCall &C, typename TFacade::TListLandsBemerkningerKopiNotCopied &A) {
            // Differs from listLandsBemerkningerKopi only in passing true instead of false to
            // Kopiordrer.
            A.Result = C.Server.Db.With(
                [](sqlite3 *Db) { return DecodedList<std::remove_cvref_t<decltype(A.Result)>>(Kopiordrer(Db, true)); });
        });
    Facade.saveLandsBemerkningerKopi(TAccess::Change(Right::National().Refusing(kBemRefusal)),
        [](TCall &C, typename TFacade::TSaveLandsBemerkningerKopi &A) {
            A.Result = C.Server.Db.Transaction([&A, &C](sqlite3 *Db) {
                return Decoded<std::remove_cvref_t<decltype(A.Result)>>(GemKopiordre(Db, C, Encoded(A.kopi)));
            });
        });
    Facade.kopier(TAccess::Change(Right::National().Refusing(kBemRefusal)), [](TCall &C, typename TFacade::TKopier &A) {
        // The store's result is assigned as it comes, without Decoded, so Kopier must return
        // something A.Result accepts directly; the same holds for SletKopiordre below.
        A.Result = C.Server.Db.Transaction([&A, &C](sqlite3 *Db) { return Kopier(Db, C, A.invalidStates); });
    });
    Facade.deleteLandsBemerkningerKopi(TAccess::Change(Right::National().Refusing(kBemRefusal)),
        [](TCall &C, typename TFacade::TDeleteLandsBemerkningerKopi &A) {
            A.Result = C.Server.Db.Transaction([&A](sqlite3 *Db) { return SletKopiordre(Db, A.id); });
        });
}

} // namespace Bemerkninger
