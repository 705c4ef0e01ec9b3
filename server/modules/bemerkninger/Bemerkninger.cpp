// The first remarks facade: the orders, sections, placements and idents, the overview lines and the
// national copy orders from the shared store, and the documents of the lines. The formatted lines and
// the saves of documents are not served. Every operation wants a logged-on session; changes want the
// rights of the level they change.

#include "modules/bemerkninger/Bemerkninger.h"
#include "StandinContext.h"
#include "StandinDatabase.h"
#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_s.h"
#include "modules/StandinModules.h"
#include "modules/bemerkninger/BemerkningerHandlers.h"

namespace Bemerkninger {

namespace {

using TFacade = bemerkninger::TBemerkningerFacadeSkeleton;

void RegisterIdenter(TFacade &Facade)
{
    Facade.hentBestillingsTekst(TAccess::Read, [](TCall &C, TFacade::THentBestillingsTekst &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return BestillingsTekst(Db, A.bestillingsNummer); });
    });
    Facade.listBemIdenterAfsnit(TAccess::Read, [](TCall &C, TFacade::TListBemIdenterAfsnit &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            return DecodedList<bemerkninger::BemerkningerAfsnitStateArray>(
                Afsnit(Db, A.kredsNummer, A.bestillingsNummer));
        });
    });
    Facade.listBemIdenterPaaBestnr(TAccess::Read, [](TCall &C, TFacade::TListBemIdenterPaaBestnr &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            return DecodedList<bemerkninger::BemerkningerIdentStateArray>(Identer(Db, A.bestillingsNummer));
        });
    });
    // The idents of the orders are kept by the staff that keep remarks.
    constexpr TAccess kIdentRet = TAccess::Change(
        Right::Types(UserGroup::System | UserGroup::Consultant | UserGroup::National | UserGroup::DistrictAdmin)
            .Refusing(kBemRefusal));
    Facade.saveBemerkningerIdent(kIdentRet, [](TCall &C, TFacade::TSaveBemerkningerIdent &A) {
        A.Result = C.Server.Db.Transaction([&A, &C](sqlite3 *Db) {
            return Decoded<bemerkninger::BemerkningerIdentState>(GemIdent(Db, C, Encoded(A.ident)));
        });
    });
    Facade.sletBemerkningerIdent(kIdentRet, [](TCall &C, TFacade::TSletBemerkningerIdent &A) {
        C.Server.Db.Transaction([&A](sqlite3 *Db) { SletIdent(Db, Encoded(A.ident)); });
    });
    Facade.listBemIdenterPlaceringer(TAccess::Read, [](TCall &C, TFacade::TListBemIdenterPlaceringer &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            return DecodedList<bemerkninger::BemerkningerPlaceringStateArray>(
                Placeringer(Db, A.kredsNummer, A.bestillingsNummer, A.afsnit, A.delAfsnit));
        });
    });
}

void RegisterDokumenter(TFacade &Facade)
{
    Facade.listEjendomsBemBinaerDialogue(TAccess::Read, [](TCall &C, TFacade::TListEjendomsBemBinaerDialogue &A) {
        A.Result = C.Server.Db.With(
            [&A](sqlite3 *Db) { return Decoded<bemerkninger::BemerkningDialogueState>(Dokument(Db, A.bemerkningId)); });
    });
    Facade.listKredsBemBinaerDialogue(TAccess::Read, [](TCall &C, TFacade::TListKredsBemBinaerDialogue &A) {
        A.Result = C.Server.Db.With(
            [&A](sqlite3 *Db) { return Decoded<bemerkninger::BemerkningDialogueState>(Dokument(Db, A.bemerkningId)); });
    });
    Facade.listLandsBemBinaerDialogue(TAccess::Read, [](TCall &C, TFacade::TListLandsBemBinaerDialogue &A) {
        A.Result = C.Server.Db.With(
            [&A](sqlite3 *Db) { return Decoded<bemerkninger::BemerkningDialogueState>(Dokument(Db, A.bemerkningId)); });
    });
}

void RegisterHandlers(TDispatcher &D)
{
    auto &facade = D.Serve<TFacade>();
    RegisterIdenter(facade);
    RegisterOversigt(facade, TVersion::Foerste);
    RegisterDokumenter(facade);
    RegisterKopiordrer(facade);
}

} // namespace

} // namespace Bemerkninger

// The shared store's tables and demo data come with this module; the second version's module serves
// the same rows.
extern const TStandinModule BemerkningerModule;
const TStandinModule BemerkningerModule
    = {"bemerkninger", &Bemerkninger::RegisterHandlers, &Bemerkninger::CreateSchema, &Bemerkninger::SeedDemo};
