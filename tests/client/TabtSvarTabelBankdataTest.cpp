// The rows of the lost answers' table for bank data, remarks, notes and supplementary information.

#include <string_view>

#include <boost/json/object.hpp>

#include <gtest/gtest.h>

#include "client/TabtSvarTabel.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/bankdata/dk_kov_q27_bankdata_c.h"
#include "interfaces/bankdata/dk_kov_q27_bankdata_i.h"
#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_co.h"
#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_i.h"
#include "interfaces/bemerkninger2/dk_kov_q27_bemerkninger2_co.h"
#include "interfaces/bemerkninger2/dk_kov_q27_bemerkninger2_i.h"
#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "interfaces/notater/dk_kov_q27_notater_c.h"
#include "interfaces/notater/dk_kov_q27_notater_i.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_c.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_co.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/bankdata/businessclasses/BankdataFacadeCO.h"
#include "modules/bankdata/businessclasses/BankdataSammenhaengStateCO.h"
#include "modules/bankdata/businessclasses/BankdataTekstTilKontoStateCO.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/bankdata/businessclasses/KontorelationStateCO.h"
#include "modules/bemerkninger/businessclasses/BemerkningerFacadeCO.h"
#include "modules/bemerkninger/businessclasses/BemerkningerOversigtStateCO.h"
#include "modules/bemerkninger/businessclasses/LandsBemerkningerKopiStateCO.h"
#include "modules/bemerkninger2/businessclasses/Bemerkninger2FacadeCO.h"
#include "modules/bemerkninger2/businessclasses/Bemerkninger2OversigtStateCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/Modules.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"
#include "modules/notater/businessclasses/NotatStateCO.h"
#include "modules/notater/businessclasses/NotaterFacadeCO.h"
#include "modules/notater/forms/frameNotatVedligehold.h"
#include "modules/supplerendeoplysninger/businessclasses/LandSupplerendeOplysningStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerFacadeCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerParamStateCO.h"
#include "platform/Kalender.h"

namespace TabtSvarTabelBankdataTest {

using namespace tabtsvartabel;

constexpr int kEjendom = 10001;
constexpr int kKreds = 5;
constexpr int kKontoplan = 1;
constexpr int kFraDato = 20260101;
constexpr int kTilDato = 20261231;
// A supplementary information's number, and its value before and after the change.
constexpr int kReference = 7110;
constexpr double kVaerdiFoer = 10;
constexpr double kVaerdiNy = 12.5;
constexpr int kLandVaerdi = 250;

TSystemKlasse &System()
{
    return *SystemKlasse();
}

// The server's row of a new object of class T: the value the save sent, or where the value sent names no object (a
// key of its own in place of the object's id) the object's as it stands.
template<class T>
boost::json::object SomSendt(TTabtSvarServer &S, const char *Id)
{
    boost::json::object raekke
        = S.Sendt().empty() ? TTabtSvarServer::Vaerdi(*static_cast<T *>(S.Objekt())->GetState()) : S.Sendt();
    raekke["id"] = Id;
    return raekke;
}

// SomSendt with a member the server sets itself.
template<class T>
boost::json::object Stemplet(TTabtSvarServer &S, const char *Id, const char *Felt, boost::json::value Vaerdi)
{
    boost::json::object raekke = SomSendt<T>(S, Id);
    raekke[Felt] = std::move(Vaerdi);
    return raekke;
}

int IDag()
{
    return Kalender::IDag().toString(u"yyyyMMdd").toInt();
}

// The placement of a remark in its printout order.
template<class T>
void SaetPlacering(T *Obj)
{
    Obj->SetbestillingsNummer(410);
    Obj->Setafsnit(2);
    Obj->SetdelAfsnit(1);
    Obj->Setnote(QStringLiteral("a"));
    Obj->Setsekvens(3);
}

// A new overview line of a remark as the overview screen saves it, with the placement chosen.
template<class TLinie>
TLinie *NyOversigtLinie(TTabtSvarServer &S)
{
    auto *linie = S.Ny<TLinie>();
    SaetPlacering(linie);
    linie->SetbemerkningNiveau(u'E');
    linie->SetoprindelsesKode(u'E');
    linie->SetlandmandsBem(false);
    linie->Setnavn(QStringLiteral("Forpagtning"));
    linie->gyldigFra()->SetAsInteger(kFraDato);
    return linie;
}

template<class TFacade, class TLinie, class TTypeListe>
void GemOversigtLinie(TFacade *Facade, TLinie *Linie, const TKOVObjectList *Kendte)
{
    generel::InvalidStateStates advarsler;
    GemEnGang(
        [&] {
            TKOVObjectList *svar = Facade->saveBemOversigt(
                advarsler, Linie, nullptr, kFraDato, kKreds, false, TTypeListe::ALLE, kEjendom, 0, kTilDato);
            FreeAndNilObjectList(svar);
        },
        [&] { return Facade->bemOversigtGemt(Linie, kFraDato, kKreds, false, kEjendom, kTilDato, Kendte); });
}

// A new copy order of the country's remarks, as the copy dialog saves it.
template<class TKopi, class TFacade>
void GemKopiordre(TTabtSvarServer &S, TFacade *Facade)
{
    auto *kopi = S.Ny<TKopi>();
    kopi->SetmiljoFra(QStringLiteral("PROD"));
    kopi->SetmiljoTil(QStringLiteral("TEST"));
    kopi->SetbestillingsNummerFra(410);
    kopi->SetbestillingsNummerTil(411);
    kopi->bemFraDato()->SetAsInteger(kFraDato);
    kopi->kopiDato()->SetAsInteger(20260301);
    GemEnGang(
        [&] { Facade->saveLandsBemerkningerKopi(kopi); }, [&] { return Facade->landsBemerkningerKopiGemt(kopi); });
}

// A stored note as the notes' list holds it: accepted until the withdrawal; the server's row of it by whether it
// kept the withdrawal.
boost::json::object Notat(TTabtSvarServer &S, const char *Id)
{
    notater::TNotatState notat;
    notat.setId(QString::fromLatin1(Id));
    notat.setSystemNummer(kEjendom);
    notat.setNotatTekst(QStringLiteral("Afstemt med banken"));
    const bool ophaevet = S.Gemninger() > 0 && S.Tilfaelde().Gemt;
    notat.setAcceptDato(ophaevet ? 0 : 20260215);
    return TTabtSvarServer::Vaerdi(notat);
}

// A stored information of the property as the server holds it: the value typed once it kept the change, at the
// property's level where the user typed it.
boost::json::object Oplysning(TTabtSvarServer &S, const char *Id)
{
    supplerendeoplysninger::TSupplerendeOplysningState oplysning;
    oplysning.setId(QString::fromLatin1(Id));
    oplysning.setReferenceNummer(kReference);
    oplysning.setOplysningNiv(supplerendeoplysninger::SupplOplNiveau::EJENDOMS_NIVEAU);
    const bool gemt = S.Gemninger() > 0 && S.Tilfaelde().Gemt;
    oplysning.setNumeriskOplysning(gemt ? kVaerdiNy : kVaerdiFoer);
    return TTabtSvarServer::Vaerdi(oplysning);
}

// A new national value of a supplementary information, in whole units, as the national screen saves it.
void GemLandOplysning(TTabtSvarServer &S)
{
    auto *linie = S.Ny<TLandSupplerendeOplysningStateCO>();
    linie->SetreferenceNummer(kReference);
    linie->gyldighedFraDato()->SetAsInteger(kFraDato);
    linie->SetindholdDecimalKode(0);
    linie->Setindhold(kLandVaerdi);
    TSupplerendeOplysningerFacadeCO *facade = System().supplerendeOplysningerFacade();
    GemEnGang([&] { facade->gemLandSupplerendeOplysning(linie); },
        [&] { return facade->landSupplerendeOplysningGemt(linie, S.Kendte()); });
}

// The stored link whose rules a screen shows, freed with it.
struct TValgtSammenhaeng
{
    TBankdataSammenhaengStateCO *Obj;
    TValgtSammenhaeng()
    {
        auto vaerdi = std::make_shared<bankdata::TBankdataSammenhaengState>();
        vaerdi->setId(QStringLiteral("7"));
        vaerdi->setNavn(QStringLiteral("Driftskonto"));
        Obj = TQ27CorbaFacade::GetObjectFromState<TBankdataSammenhaengStateCO>(vaerdi->id(), vaerdi);
    }
    ~TValgtSammenhaeng() { TKOVForretningsKlasse::Free(Obj); }
    TValgtSammenhaeng(const TValgtSammenhaeng &) = delete;
    TValgtSammenhaeng &operator=(const TValgtSammenhaeng &) = delete;
};

const TRegistrer kBankdata{
    {"BankdataFacade.gemBankdataKontoTekst",
        [](TTabtSvarServer &S) {
            auto *tekst = S.Ny<TBankdataTekstTilKontoStateCO>();
            tekst->Settekst(QStringLiteral("Husleje"));
            tekst->kontonummer()->SetAsInteger(123401);
            tekst->Setaktiv(true);
            // No link chosen: the facade reports on the exception alone, where the screen takes it onto the rule.
            TBankdataFacadeCO *facade = System().bankdataFacade();
            GemEnGang([&] { facade->gemBankdataKontoTekst(kEjendom, nullptr, tekst); },
                [&] { return facade->KontoTekstGemt(kEjendom, nullptr, tekst); });
        }},
    {"BankdataFacade.gemBankdataKontoTekster",
        [](TTabtSvarServer &S) {
            // The rules the user marked on the posting screen, beside the ones it had read.
            auto *regel = S.Ny<TBankdataTekstTilKontoStateCO>();
            regel->Settekst(QStringLiteral("Mejeriafregning"));
            regel->kontonummer()->SetAsInteger(100100);
            regel->Setaktiv(true);
            TKOVObjectList regler;
            regler.Add(regel);
            const QStringList kendteRegler{QStringLiteral("11")};
            const TValgtSammenhaeng sammenhaeng;
            TBankdataFacadeCO *facade = System().bankdataFacade();
            GemEnGang([&] { facade->gemBankdataKontoTekster(kEjendom, sammenhaeng.Obj, &regler); },
                [&] { return facade->KontoTeksterGemt(kEjendom, sammenhaeng.Obj, &regler, kendteRegler); });
        }},
    {"BankdataFacade.gemBankdataSammenhaeng",
        [](TTabtSvarServer &S) {
            auto *sammenhaeng = S.Ny<TBankdataSammenhaengStateCO>();
            sammenhaeng->Setnavn(QStringLiteral("Driftskonto"));
            sammenhaeng->SetfilterNavn(QStringLiteral("Bankfil"));
            sammenhaeng->Setbetalingsart(QStringLiteral("BK"));
            sammenhaeng->kontonummer()->SetAsInteger(580001);
            sammenhaeng->Setsti(QStringLiteral("C:\\Bank"));
            sammenhaeng->Setaktiv(true);
            TBankdataFacadeCO *facade = System().bankdataFacade();
            GemEnGang([&] { facade->gemBankdataSammenhaeng(sammenhaeng, kEjendom); },
                [&] { return facade->SammenhaengGemt(sammenhaeng, kEjendom); });
        }},
    {"BankdataFacade.saveImportfilter",
        [](TTabtSvarServer &S) {
            // A new filter saved at the property's level, which the server gives it.
            auto *filter = S.Ny<TImportFilterStateCO>();
            filter->SetfilterNavn(QStringLiteral("Bankfil"));
            filter->SetfeltSeparator(u';');
            TBankdataFacadeCO *facade = System().bankdataFacade();
            const auto art = ImportFilterType{};
            GemEnGang(
                filter, [&] { return facade->ImportfiltreFoer(art, kKreds, kEjendom); },
                [&] { facade->saveImportfilter(art, filter, kKreds, kEjendom); },
                [&](const QSet<QString> &Foer) {
                    return facade->ImportfilterGemt(art, filter, kKreds, kEjendom, Foer);
                });
        },
        "ImportFilterState",
        [](TTabtSvarServer &S, const char *Id) { return Stemplet<TImportFilterStateCO>(S, Id, "ejerNiveau", "E"); }},
    {"BankdataFacade.saveKontorelation",
        [](TTabtSvarServer &S) {
            auto *relation = S.Ny<TKontorelationStateCO>();
            relation->SeteksternKonto(12345678);
            relation->SetkontoGrund(1234);
            relation->SetkontoSpec(1);
            TBankdataFacadeCO *facade = System().bankdataFacade();
            GemEnGang([&] { facade->saveKontorelation(kKontoplan, relation, kKreds, kEjendom); },
                [&] { return facade->KontorelationGemt(kKontoplan, relation, kKreds, kEjendom); });
        }},
    {"Bemerkninger2Facade.saveBemOversigt",
        [](TTabtSvarServer &S) {
            GemOversigtLinie<TBemerkninger2FacadeCO, TBemerkninger2OversigtStateCO, bemerkninger2::TypeList>(
                System().bemerkninger2Facade(), NyOversigtLinie<TBemerkninger2OversigtStateCO>(S), S.Kendte());
        }},
    {"Bemerkninger2Facade.saveLandsBemerkningerKopi",
        [](TTabtSvarServer &S) { GemKopiordre<TLandsBemerkninger2KopiStateCO>(S, System().bemerkninger2Facade()); },
        "LandsBemerkninger2KopiState", &SomSendt<TLandsBemerkninger2KopiStateCO>},
    {"BemerkningerFacade.saveBemOversigt",
        [](TTabtSvarServer &S) {
            GemOversigtLinie<TBemerkningerFacadeCO, TBemerkningerOversigtStateCO, bemerkninger::TypeList>(
                System().bemerkningerFacade(), NyOversigtLinie<TBemerkningerOversigtStateCO>(S), S.Kendte());
        }},
    {"BemerkningerFacade.saveBemerkningerIdent",
        [](TTabtSvarServer &S) {
            auto *ident = S.Ny<TBemerkningerIdentStateCO>();
            SaetPlacering(ident);
            ident->SetplaceringsTekst(QStringLiteral("Efter resultatopgørelsen"));
            ident->SetprodgrenTilladt(true);
            TBemerkningerFacadeCO *facade = System().bemerkningerFacade();
            GemEnGang([&] { facade->saveBemerkningerIdent(ident); },
                [&] { return facade->bemerkningerIdentGemt(ident, S.Kendte()); });
        }},
    {"BemerkningerFacade.saveLandsBemerkningerKopi",
        [](TTabtSvarServer &S) { GemKopiordre<TLandsBemerkningerKopiStateCO>(S, System().bemerkningerFacade()); },
        "LandsBemerkningerKopiState", &SomSendt<TLandsBemerkningerKopiStateCO>},
    {"NotaterFacade.gemNotat",
        [](TTabtSvarServer &S) {
            // A new note is of the property chosen.
            auto *medlem = CreateNew<TMedlemsoplysningerStateCO>();
            medlem->SetsystemNummer(kEjendom);
            System().SetaktueltMedlem(medlem);
            auto *notat = S.Ny<TNotatStateCO>();
            notat->SetsystemNummer(kEjendom);
            notat->SetnotatkontoGrundkonto(1234);
            notat->SetnotatkontoSpecifikation(1);
            notat->SetnotatTekst(QStringLiteral("Afstemt med banken"));
            notat->SetgyldighedsomraadeKasse(true);
            TNotatKaldParametreCO *parametre = TNotatKaldParametreCO::ForOpgavevalget(generel::Opgavetyper::OPGOERELSE);
            const auto frigiv = qScopeGuard([parametre] { parametre->Free(); });
            TfmNotatVedligehold::SendNotat(notat, notater::Handlinger::GEM, parametre);
        }},
    {"NotaterFacade.ophaevAccepterNotat",
        [](TTabtSvarServer &S) {
            auto *notat = S.Gemt<TNotatStateCO>();
            TKOVDate til;
            til.SetAsInteger(kTilDato);
            TNotaterFacadeCO *facade = System().notatFacade();
            GemEnGang([&] { facade->ophaevAccepterNotat(notat, generel::Opgavetyper::OPGOERELSE, &til); },
                [&] { return facade->acceptOphaevet(notat, generel::Opgavetyper::OPGOERELSE, &til); });
        },
        "NotatState", &Notat},
    {"SupplerendeOplysningerFacade.gemLandSupplerendeOplysning", &GemLandOplysning},
    {"SupplerendeOplysningerFacade.gemLandslog",
        [](TTabtSvarServer &S) {
            // A new run without lines; the server dates it the day it stores it.
            auto *koersel = S.Ny<TLandslogStateCO>();
            koersel->SetrefNr(kReference);
            koersel->koerselsdato()->SetAsInteger(20260301);
            koersel->SetsumPrSted(true);
            koersel->SetaarFra(2025);
            koersel->SetaarTil(2026);
            TKOVObjectList linier;
            const auto facade = [] { return System().supplerendeOplysningerFacade(); };
            GemEnGang(
                koersel, [&] { return facade()->landslogFoer(koersel); },
                [&] { facade()->gemLandslog(koersel, &linier); },
                [&](const QSet<QString> &Foer) { return facade()->landslogGemt(koersel, &linier, Foer); });
        },
        "LandslogState",
        [](TTabtSvarServer &S, const char *Id) { return Stemplet<TLandslogStateCO>(S, Id, "ajourfoertDato", IDag()); }},
    {"SupplerendeOplysningerFacade.saveSupplerendeOplysning",
        [](TTabtSvarServer &S) {
            // A stored information typed anew on the property's screen, in the batch's pass that carries the change
            // out.
            using supplerendeoplysninger::SupplOplNiveau;
            auto *oplysning = S.Gemt<TSupplerendeOplysningStateCO>();
            oplysning->SetreferenceNummer(kReference);
            oplysning->SetoplysningNiv(SupplOplNiveau::INDTASTET);
            oplysning->SetnumeriskOplysning(kVaerdiNy);
            auto *param = CreateNew<TSupplerendeOplysningerParamStateCO>();
            const auto frigiv = qScopeGuard([param] { param->Free(); });
            param->Setniveau(SupplOplNiveau::EJENDOMS_NIVEAU);
            param->SetsystemNummer(kEjendom);
            TSupplerendeOplysningerFacadeCO *facade = System().supplerendeOplysningerFacade();
            const int pass = TSupplerendeOplysningerFacadeCO::Udfoer;
            GemEnGang([&] { facade->saveSupplerendeOplysning(pass, oplysning, nullptr, param); },
                [&] { return facade->supplerendeOplysningGemt(oplysning, param); });
        },
        "SupplerendeOplysningState", &Oplysning},
};

// The server keeps a national value in hundredths and takes any number of values of one number and first day: a
// lone value of another log-on of that day with another content is not the one sent, and beside the save's own it
// does not make the two alike.
class TabtSvarTabelLandOplysningTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterModules(); }

    const TTabtSvarSystem FSystem;
};

TEST_F(TabtSvarTabelLandOplysningTest, AnotherLogOnsValueOfTheDayWithOtherContentIsNotTheOneSent)
{
    const TDrev drev{"SupplerendeOplysningerFacade.gemLandSupplerendeOplysning", &GemLandOplysning,
        "LandSupplerendeOplysningState", [](TTabtSvarServer &S, const char *Id) {
            boost::json::object raekke = SomSendt<TLandSupplerendeOplysningStateCO>(S, Id);
            raekke["indholdDecimalKode"] = 2;
            raekke["indhold"] = (std::string_view(Id) == "21" ? kLandVaerdi + 50 : kLandVaerdi) * 100;
            return raekke;
        }};
    const struct
    {
        TTilfaelde Tilfaelde;
        int Gemninger;
        const char *Id; // the row taken; none: the object stays new or takes the repeat's answer
    } cases[] = {
        {{"the other value alone", {"11"}, {"11", "21"}}, 2, nullptr},
        {{"the other value beside the save's own", {"11"}, {"11", "20", "21"}}, 1, "20"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Tilfaelde.Navn);
        TTabtSvarServer server(drev, c.Tilfaelde);
        TJson_Controller::SetCurrent(&server);
        EXPECT_NO_THROW(drev.Gem(server));
        TJson_Controller::SetCurrent(nullptr);
        EXPECT_EQ(server.Gemninger(), c.Gemninger);
        const QString id = server.Objekt()->ObjectID();
        if (c.Id)
            EXPECT_EQ(id, QString::fromLatin1(c.Id));
        else
            EXPECT_NE(id, QStringLiteral("21"));
    }
}

} // namespace TabtSvarTabelBankdataTest
