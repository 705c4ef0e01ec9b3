// The chart of accounts' rows of the lost answers' table: its accounts and headings, the account links with their
// detail lines, and the branches, places, payment types and intervals of the other dimensions.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include <QScopeGuard>

#include <gtest/gtest.h>

#include "client/TabtSvarTabel.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "interfaces/kontokoblinger/dk_kov_q27_kontokoblinger_i.h"
#include "interfaces/kontoplan/dk_kov_q27_kontoplan_i.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_co.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_i.h"
#include "kovtools/KOVDate.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kontokoblinger/businessclasses/KoblingDetailStateCO.h"
#include "modules/kontokoblinger/businessclasses/KontokoblingStateCO.h"
#include "modules/kontokoblinger/forms/FKoblingDetail.h"
#include "modules/kontokoblinger/forms/KontoKoblingKriterier.h"
#include "modules/kontoplan/businessclasses/KontoOverskriftStateCO.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/businessclasses/KontoplanFacadeCO.h"
#include "modules/kontoplan/forms/dimensioner/StederSelectionController.h"
#include "modules/kontoplan/forms/dimensioner/frameBetalingsarter.h"
#include "modules/kontoplan/forms/dimensioner/frameProduktionsgrene.h"
#include "modules/kontoplan/forms/dimensioner/frameSteder.h"
#include "modules/kontoplan/forms/kontoplan/KontoOverskrift.h"
#include "modules/kontoplan/forms/kontoplan/SelectionController.h"
#include "modules/kontoplan/forms/overskrifter/ProdGrensOverskrift.h"
#include "modules/kontoplanovrige/businessclasses/BetalingsArtStateCO.h"
#include "modules/kontoplanovrige/businessclasses/KontoplanOvrigeFacadeCO.h"
#include "modules/kontoplanovrige/businessclasses/ProduktionsgrenStateCO.h"
#include "modules/kontoplanovrige/businessclasses/SamleProduktionsgrensIntervalStateCO.h"
#include "modules/kontoplanovrige/businessclasses/StederStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "modules/main/forms/Modules.h"

namespace TabtSvarTabelKontoplanTest {
namespace {

using namespace tabtsvartabel;

// Keys shared by the drivers. Where a level has no district or no property of its own, -1 takes
// the place of 7 or 10001.
constexpr int kKontoplanNr = 1;
constexpr int kKredsNr = 7;
constexpr int kSysNr = 10001;

TKontoplanFacadeCO *Kontoplan()
{
    return SystemKlasse()->kontoplanFacade();
}

TKontoplanOvrigeFacadeCO *Ovrige()
{
    return SystemKlasse()->kontoplanOvrigeFacade();
}

// The criteria of the link screens at a level (0 national, 1 district, 2 property).
class TKoblingNiveau : public TKoblingDetailSelectionController
{
public:
    // No screen stands behind these criteria, so the base gets null and a callback that does
    // nothing. The level is set in the constructor, before the object can be handed to a save.
    explicit TKoblingNiveau(int Niveau)
        : TKoblingDetailSelectionController(nullptr, [] {})
    {
        SaetNiveauNummer(Niveau);
    }
};

// A new link of the registration screen, saved at the level.
void GemNyKobling(TTabtSvarServer &S, int Niveau)
{
    auto *kobling = S.Ny<TKontokoblingStateCO>();
    TQ27KontoNr konto;
    konto.SetAsInteger(101000);
    kobling->Setkontonummer(&konto);
    TKOVDate fra;
    fra.SetAsInteger(20260101);
    TKOVDate til;
    til.SetAsInteger(20261231);
    kobling->SetgyldigFra(&fra);
    kobling->SetgyldigTil(&til);
    kobling->SetkoblingNavn(QStringLiteral("Kasse til bank"));
    // The level in the criteria has to lead to the right one of three link calls, as the rows
    // below register this function once per level. The temporary lives until GemKobling returns.
    GemKobling(kobling, TKoblingNiveau(Niveau));
}

// A new detail line of a stored link, saved by the lines grid at the level; the grid shows the screen's held lines.
void GemNyDetailLinie(TTabtSvarServer &S, int Niveau)
{
    auto *linie = S.Ny<TKoblingDetailStateCO>();
    TQ27KontoNr konto;
    konto.SetAsInteger(201000);
    linie->Setkontonummer(&konto);
    linie->SettypeKode(QStringLiteral("D"));
    linie->SetberegnBelobA(QStringLiteral("B"));
    linie->SetberegnBelobB(100.0);
    // The line needs a parent that counts as stored, so the link is built from a state that
    // already has an id, 5, and not asked for with S.Ny.
    auto koblingState = std::make_shared<kontokoblinger::TKontokoblingState>();
    koblingState->setId(QStringLiteral("5"));
    TKontokoblingStateCO *kobling
        = TQ27CorbaFacade::GetObjectFromState<TKontokoblingStateCO>(koblingState->id(), koblingState);
    // Declared before the criteria and the grid, which work on the link: locals are destroyed in
    // reverse order, so both are gone when the link is freed.
    const auto frigiv = qScopeGuard([kobling] { TKOVForretningsKlasse::Free(kobling); });
    TKoblingNiveau kriterier(Niveau);
    kriterier.InitKobling(kobling, false, Niveau);
    // The held lines come through a callback, so the grid gets them as they are when it asks, not
    // as they were when it was built. The server outlives the grid, so the captured reference
    // stays valid.
    TKoblingDetailGridController linier(&kriterier, [&S] { return S.Kendte(); });
    linier.gemPaaServer(linie);
}

// A new account of the chart at the level; the server stores it as the level's own.
void GemNyKonto(TTabtSvarServer &S, QChar Niveau)
{
    auto *konto = S.Ny<TKontoStateCO>();
    konto->kontonummer()->SetAsInteger(101005);
    konto->SetkontoplanNummer(kKontoplanNr);
    // L gives district -1 and system -1, K gives 7 and -1, E gives 7 and 10001. A property's
    // account thus carries its district's number as well.
    konto->SetkredsNummer(Niveau == u'L' ? -1 : kKredsNr);
    konto->SetsystemNummer(Niveau == u'E' ? kSysNr : -1);
    konto->SettekstKontoplan(QStringLiteral("Kassebeholdning"));
    konto->SetejerNiveau(Niveau);
    konto->SaveObject();
    // Three steps: the ids found before the save, the save itself, and a check that gets those ids
    // as Foer. An account already there, say with id 11, is then in Foer and need not be mistaken
    // for the one just stored.
    GemEnGang(
        konto, [&] { return Kontoplan()->KontiFoer(Niveau, konto); },
        [&] {
            // Local to the attempt, so a repeated save starts with null and not with a deleted
            // pointer.
            TMultiError *fejl = nullptr;
            Kontoplan()->SaveKonto(Niveau, konto, Niveau != u'E', false, fejl);
            delete fejl;
        },
        [&](const QSet<QString> &Foer) { return Kontoplan()->KontoGemt(Niveau, konto, Foer); });
}

// The session at a level (0 national, 1 district, 2 property), for the length of a driver: the district, and the
// property chosen, that the grids of the other dimensions read their level from.
class TSessionensNiveau
{
public:
    explicit TSessionensNiveau(int Niveau)
    {
        // Chart and district are set at every level, so values left by an earlier driver do not
        // show through; only the property level goes on to choose a member.
        SystemKlasse()->SetaktuelKontoplan(kKontoplanNr);
        SystemKlasse()->SetAktuelKredsnr(Niveau == KontoKoblingNiveau::Land ? -1 : kKredsNr);
        if (Niveau != KontoKoblingNiveau::Ejendom)
            return;
        auto medlem = std::make_shared<hovedmodul::TMedlemsoplysningerState>();
        medlem->setId(QStringLiteral("m1"));
        medlem->setSystemNummer(kSysNr);
        medlem->setKredsNummer(kKredsNr);
        // The system object takes the reference.
        SystemKlasse()->SetaktueltMedlem(
            TQ27CorbaFacade::GetObjectFromState<TMedlemsoplysningerStateCO>(medlem->id(), medlem));
    }
    // Clears the chosen member at every level, also where none was set. Chart and district stay,
    // since the next session sets both anew.
    ~TSessionensNiveau() { SystemKlasse()->SetaktueltMedlem(nullptr); }
    // A copy's destructor would clear the member while the original still needs it.
    TSessionensNiveau(const TSessionensNiveau &) = delete;
    TSessionensNiveau &operator=(const TSessionensNiveau &) = delete;
};

// A new branch of the production branches' grid at the level it owns.
void GemNyProduktionsgren(TTabtSvarServer &S, int Niveau)
{
    // Has to be a named local: a temporary would clear the member before the grid reads it. As the
    // first local it is also destroyed last, after the selection.
    const TSessionensNiveau session(Niveau);
    auto *gren = S.Ny<TProduktionsgrenStateCO>();
    gren->SetproduktionsGrensNummer(410);
    gren->SetproduktionsGrensTekst(QStringLiteral("Planteavl"));
    TSelectionController valg(nullptr, [] {});
    valg.SetAktueltNiveau(Niveau);
    TProdGrenGridController(&valg, nullptr).gemPaaServer(gren);
}

// A new place of the places' grid at the level.
void GemNytSted(TTabtSvarServer &S, int Niveau)
{
    const TSessionensNiveau session(Niveau);
    auto *sted = S.Ny<TStederStateCO>();
    // The cast passes the number on unchanged, so it relies on the enum counting the levels as 0,
    // 1 and 2 too.
    sted->SetkontoNiveau(kontoplanovrige::KontoNiveauer(Niveau));
    sted->SetkodeSted(3);
    TKOVDate fra;
    fra.SetAsInteger(20260101);
    sted->SetdatoFra(&fra);
    sted->SettekstSted(QStringLiteral("Marken"));
    TStederSelectionController kriterier(nullptr, [] {});
    kriterier.SetAktueltNiveau(Niveau);
    TStederGridController(&kriterier).gemPaaServer(sted);
}

// A new payment type of the payment types' grid at the session's level (1 district, 2 property, the property's own).
void GemNyBetalingsArt(TTabtSvarServer &S, int Niveau)
{
    const TSessionensNiveau session(Niveau);
    auto *art = S.Ny<TBetalingsArtStateCO>();
    art->SetbetalingsArtNummer(12);
    art->SetgrundKontoNummer(5810);
    art->SetspecKontoNummer(0);
    // The controller below gets no criteria, so the level reaches it through the session and this
    // flag: false for the district, true for the property.
    art->SeterEjendomsNiveau(Niveau == KontoKoblingNiveau::Ejendom);
    TBetalingsArterGridController().gemPaaServer(art);
}

// Rows put one of these texts in EnRaekkePrNoegle to state why a single record stands under their
// key.
constexpr const char *kEnKonto = "the account of a number at a level, read by its number";
constexpr const char *kEnOverskrift = "the heading at a place, which the screen takes by its place";

// One driver serves several calls with the level as the only difference: GemNyDetailLinie at level
// 0 has to end in saveLandDetailKobling, at level 2 in saveEjendomDetailKobling. The longer rows
// name their fields, so they can leave out those they do not use.
const TRegistrer kKontoplan{
    {"KontoKoblingerFacade.saveLandKobling", [](TTabtSvarServer &S) { GemNyKobling(S, KontoKoblingNiveau::Land); }},
    {"KontoKoblingerFacade.saveKredsKobling", [](TTabtSvarServer &S) { GemNyKobling(S, KontoKoblingNiveau::Kreds); }},
    {"KontoKoblingerFacade.saveEjendomKobling",
        [](TTabtSvarServer &S) { GemNyKobling(S, KontoKoblingNiveau::Ejendom); }},
    {"KontoKoblingerFacade.saveLandDetailKobling",
        [](TTabtSvarServer &S) { GemNyDetailLinie(S, KontoKoblingNiveau::Land); }},
    {"KontoKoblingerFacade.saveKredsDetailKobling",
        [](TTabtSvarServer &S) { GemNyDetailLinie(S, KontoKoblingNiveau::Kreds); }},
    {"KontoKoblingerFacade.saveEjendomDetailKobling",
        [](TTabtSvarServer &S) { GemNyDetailLinie(S, KontoKoblingNiveau::Ejendom); }},
    {.Kald = "KontoplanFacade.saveLandskonto",
        .Gem = [](TTabtSvarServer &S) { GemNyKonto(S, u'L'); },
        .EnRaekkePrNoegle = kEnKonto},
    {.Kald = "KontoplanFacade.saveKredskonto",
        .Gem = [](TTabtSvarServer &S) { GemNyKonto(S, u'K'); },
        .EnRaekkePrNoegle = kEnKonto},
    {.Kald = "KontoplanFacade.saveEjendomskonto",
        .Gem = [](TTabtSvarServer &S) { GemNyKonto(S, u'E'); },
        .EnRaekkePrNoegle = kEnKonto},
    {.Kald = "KontoplanFacade.saveKontoOverskrift",
        .Gem =
            [](TTabtSvarServer &S) {
                auto *overskrift = S.Ny<TKontoOverskriftStateCO>();
                TQ27KontoNr fra;
                fra.SetAsInteger(101000);
                overskrift->Setkontonummer(&fra);
                overskrift->SetgrenNiveau(1);
                overskrift->SetoverskriftsTekst(QStringLiteral("Omsætningsaktiver"));
                // District 7 with -1 for the property makes this a heading of the district level.
                TKontoOverskriftController().Gem(TKontoPlanParameter(kKontoplanNr, kKredsNr, -1), 1, overskrift);
            },
        .EnRaekkePrNoegle = kEnOverskrift},
    {"KontoplanOvrigeFacade.saveLandsProduktionsgren",
        [](TTabtSvarServer &S) { GemNyProduktionsgren(S, KontoKoblingNiveau::Land); }},
    {"KontoplanOvrigeFacade.saveKredsProduktionsgren",
        [](TTabtSvarServer &S) { GemNyProduktionsgren(S, KontoKoblingNiveau::Kreds); }},
    {"KontoplanOvrigeFacade.saveEjendomsProduktionsgren",
        [](TTabtSvarServer &S) { GemNyProduktionsgren(S, KontoKoblingNiveau::Ejendom); }},
    {"KontoplanOvrigeFacade.saveLandsSted", [](TTabtSvarServer &S) { GemNytSted(S, KontoKoblingNiveau::Land); }},
    {"KontoplanOvrigeFacade.saveKredsSted", [](TTabtSvarServer &S) { GemNytSted(S, KontoKoblingNiveau::Kreds); }},
    {"KontoplanOvrigeFacade.saveEjendomsSted", [](TTabtSvarServer &S) { GemNytSted(S, KontoKoblingNiveau::Ejendom); }},
    {"KontoplanOvrigeFacade.saveKredsBetalingsArt",
        [](TTabtSvarServer &S) { GemNyBetalingsArt(S, KontoKoblingNiveau::Kreds); }},
    {"KontoplanOvrigeFacade.saveEjendomsBetalingsArt",
        [](TTabtSvarServer &S) { GemNyBetalingsArt(S, KontoKoblingNiveau::Ejendom); }},
    {.Kald = "KontoplanOvrigeFacade.saveProduktionsgrenOverskrift",
        .Gem =
            [](TTabtSvarServer &S) {
                auto *overskrift = S.Ny<TProduktionsgrenOverskriftStateCO>();
                overskrift->SetfraProduktionsGren(410);
                overskrift->SetgrenNiveau(1);
                overskrift->SetoverskriftsTekst(QStringLiteral("Planteavl i alt"));
                TSelectionController valg(nullptr, [] {});
                TProduktionsOverskriftController::Gem(valg, 0, overskrift);
            },
        .EnRaekkePrNoegle = kEnOverskrift},
    {"KontoplanOvrigeFacade.saveSamleProduktionsgrenInterval",
        [](TTabtSvarServer &S) {
            auto *interval = S.Ny<TSamleProduktionsgrensIntervalStateCO>();
            interval->SetfraProduktionsGrensNummer(410);
            interval->SettilProduktionsGrensNummer(419);
            // Save and check get the same interval and the same three numbers; a check with others
            // would look among other records and could miss the stored one.
            GemEnGang([&] { Ovrige()->saveSamleProduktionsgrenInterval(interval, kKredsNr, 900, kSysNr); },
                [&] { return Ovrige()->SamleProduktionsgrenIntervalGemt(interval, kKredsNr, 900, kSysNr); });
        }},
};

// A heading's save answers nothing, and the screen takes the id of the heading its level lists at the place. After
// a lost answer the heading there before the save is not the one stored: the save goes once more (which the server
// refuses, a heading standing there); of two alike stored since, neither is taken and the screen says the change may
// have been kept.
class TabtSvarTabelKontoplanOverskrift : public ::testing::TestWithParam<const char *>
{
protected:
    // Runs once, before the first test of the suite, so the modules are registered by the time a
    // driver uses them.
    static void SetUpTestSuite() { RegisterModules(); }

    const TTabtSvarSystem FSystem;
};

TEST_P(TabtSvarTabelKontoplanOverskrift, NoHeadingHeldBeforeTheSaveNorOneOfTwoAlikeIsTaken)
{
    // Kald is a C string, so it is wrapped in std::string to compare the text and not the
    // addresses.
    const auto drev
        = std::find_if(Drev().begin(), Drev().end(), [](const TDrev &D) { return std::string(D.Kald) == GetParam(); });
    ASSERT_NE(drev, Drev().end());
    // A case gives the ids before the save and those after it, then the expected number of saves
    // and whether the change may have been kept. In the first, 11 is on both lists, so nothing new
    // is found and the save goes twice. In the second, 20 and 21 are both new and cannot be told
    // apart, so it goes once and the outcome stays in doubt.
    const struct
    {
        TTilfaelde Tilfaelde;
        int Gemninger;
        bool MuligvisGemt;
    } cases[] = {
        {{"the heading there before the save", {"11"}, {"11"}}, 2, false},
        {{"two alike stored since the save began", {"11"}, {"11", "20", "21"}}, 1, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Tilfaelde.Navn);
        TTabtSvarServer server(*drev, c.Tilfaelde);
        TJson_Controller::SetCurrent(&server);
        bool muligvisGemt = false;
        try {
            drev->Gem(server);
        } catch (const EKOVSaveException &E) {
            // The exception may carry no error of its own; then the one on the saved object is
            // used. Without an exception the flag stays false.
            muligvisGemt = TabtSvar::ErMuligvisGemt(E.Error() ? E.Error() : server.Objekt()->Error());
        }
        // The current controller points at a local of the loop, so it is taken away before server
        // is destroyed.
        TJson_Controller::SetCurrent(nullptr);
        EXPECT_EQ(server.Gemninger(), c.Gemninger);
        EXPECT_EQ(muligvisGemt, c.MuligvisGemt);
        // An id that is still new shows that the object took neither 20 nor 21.
        if (c.MuligvisGemt) {
            EXPECT_TRUE(TKOVCorbaObject::IsNewID(server.Objekt())) << server.Objekt()->ObjectID().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Overskrifter, TabtSvarTabelKontoplanOverskrift,
    ::testing::Values("KontoplanFacade.saveKontoOverskrift", "KontoplanOvrigeFacade.saveProduktionsgrenOverskrift"),
    [](const ::testing::TestParamInfo<const char *> &Info) {
        // GoogleTest names may hold only letters, digits and underscores, so the dot is replaced:
        // KontoplanFacade.saveKontoOverskrift becomes KontoplanFacade_saveKontoOverskrift.
        return QString::fromLatin1(Info.param).replace(u'.', u'_').toStdString();
    });

} // namespace
} // namespace TabtSvarTabelKontoplanTest
