// Every save of every facade object against the same faulty answers: a stored value without its id, with an
// empty id, and no value at all. Each one is a failure of the save (error 1003 on the object, which stays
// registered with what it held), never a deletion; only a save whose server may delete the object (a remark
// confirmed away) deletes it for an empty id. A save of the server interfaces that the table does not drive
// fails the test.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "client/StateCOTestUtil.h"
#include "common/ProcessState.h"
#include "interfaces/arkiv/dk_kov_q27_arkiv_i.h"
#include "interfaces/bankdata/dk_kov_q27_bankdata_co.h"
#include "interfaces/bankdata/dk_kov_q27_bankdata_i.h"
#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_co.h"
#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_i.h"
#include "interfaces/bemerkninger2/dk_kov_q27_bemerkninger2_co.h"
#include "interfaces/bemerkninger2/dk_kov_q27_bemerkninger2_i.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_i.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_co.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_i.h"
#include "interfaces/efaktura/dk_kov_q27_efaktura_i.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_co.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_co.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "interfaces/kontokoblinger/dk_kov_q27_kontokoblinger_co.h"
#include "interfaces/kontokoblinger/dk_kov_q27_kontokoblinger_i.h"
#include "interfaces/kontoplan/dk_kov_q27_kontoplan_co.h"
#include "interfaces/kontoplan/dk_kov_q27_kontoplan_i.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_co.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_i.h"
#include "interfaces/kontrol/dk_kov_q27_kontrol_co.h"
#include "interfaces/kontrol/dk_kov_q27_kontrol_i.h"
#include "interfaces/kurser/dk_kov_q27_kurser_i.h"
#include "interfaces/momsopgoerelse/dk_kov_q27_momsopgoerelse_co.h"
#include "interfaces/momsopgoerelse/dk_kov_q27_momsopgoerelse_i.h"
#include "interfaces/notater/dk_kov_q27_notater_i.h"
#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_co.h"
#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"
#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_co.h"
#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_i.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "interfaces/opsaetning/dk_kov_q27_opsaetning_co.h"
#include "interfaces/opsaetning/dk_kov_q27_opsaetning_i.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_co.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_i.h"
#include "interfaces/prisgruppe/dk_kov_q27_prisgruppe_co.h"
#include "interfaces/prisgruppe/dk_kov_q27_prisgruppe_i.h"
#include "interfaces/reportandcalculate/dk_kov_q27_reportandcalculate_i.h"
#include "interfaces/runtime/WireCodec.h"
#include "interfaces/runtime/WireOperation.h"
#include "interfaces/runtime/WireTypes.h"
#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_co.h"
#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_i.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_co.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_i.h"
#include "interfaces/udlaes/dk_kov_q27_udlaes_co.h"
#include "interfaces/udlaes/dk_kov_q27_udlaes_i.h"
#include "interfaces/udlaesdebetkredit/dk_kov_q27_udlaesdebetkredit_co.h"
#include "interfaces/udlaesdebetkredit/dk_kov_q27_udlaesdebetkredit_i.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_co.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_i.h"
#include "interfaces/userassistance/dk_kov_q27_userassistance_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/arkiv/businessclasses/ArkivFacadeCO.h"
#include "modules/arkiv/businessclasses/ArkivRegistration.h"
#include "modules/bankdata/businessclasses/BankdataFacadeCO.h"
#include "modules/bankdata/businessclasses/BankdataRegistration.h"
#include "modules/bankdata/businessclasses/BankdataSammenhaengStateCO.h"
#include "modules/bankdata/businessclasses/BankdataTekstTilKontoStateCO.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/bankdata/businessclasses/KontorelationStateCO.h"
#include "modules/bankdata/businessclasses/OpsaetIndlaesDataStateCO.h"
#include "modules/bemerkninger/businessclasses/BemerkningerFacadeCO.h"
#include "modules/bemerkninger/businessclasses/BemerkningerOversigtStateCO.h"
#include "modules/bemerkninger/businessclasses/BemerkningerRegistration.h"
#include "modules/bemerkninger/businessclasses/LandsBemerkningerKopiStateCO.h"
#include "modules/bemerkninger2/businessclasses/Bemerkninger2FacadeCO.h"
#include "modules/bemerkninger2/businessclasses/Bemerkninger2OversigtStateCO.h"
#include "modules/bemerkninger2/businessclasses/Bemerkninger2Registration.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsmodulRegistration.h"
#include "modules/bestillingsmodul/businessclasses/OverfoertRegnskabStateCO.h"
#include "modules/bestillingsmodul/businessclasses/RegnskabStateCO.h"
#include "modules/bestillingsmodul/businessclasses/TekstSumLinierStateCO.h"
#include "modules/budget/businessclasses/BudgetRegistration.h"
#include "modules/dataoverforsel/businessclasses/BilagskonteringRegelStateCO.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselRegistration.h"
#include "modules/dataoverforsel/businessclasses/KonteringsreglStateCO.h"
#include "modules/dataoverforsel/businessclasses/KundesegmentKonteringStateCO.h"
#include "modules/dataoverforsel/businessclasses/KundesegmentStateCO.h"
#include "modules/dataoverforsel/businessclasses/LaanRegelStateCO.h"
#include "modules/dataoverforsel/businessclasses/LandsVaretekstIndividuelStateCO.h"
#include "modules/dataoverforsel/businessclasses/LeverandoerStateCO.h"
#include "modules/dataoverforsel/businessclasses/MellemregningKontoStateCO.h"
#include "modules/dataoverforsel/businessclasses/VareTilGruppeStateCO.h"
#include "modules/dataoverforsel/businessclasses/VaretekstDropStateCO.h"
#include "modules/dataoverforsel/businessclasses/VaretekstIndividuelStateCO.h"
#include "modules/dataoverforsel/businessclasses/VaretekstKontokoblingStateCO.h"
#include "modules/dataoverforsel/businessclasses/VaretekstMomsStateCO.h"
#include "modules/fakturering/businessclasses/BetalBetingStateCO.h"
#include "modules/fakturering/businessclasses/BlanketLinieStateCO.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/FaktureringRegistration.h"
#include "modules/fakturering/businessclasses/IndbetalMaadeStateCO.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"
#include "modules/generel/businessclasses/GenerelRegistration.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/hovedmodul/businessclasses/DriftsgrenStateCO.h"
#include "modules/hovedmodul/businessclasses/FejlTekstStateCO.h"
#include "modules/hovedmodul/businessclasses/FlytNedlaegEjendomStateCO.h"
#include "modules/hovedmodul/businessclasses/HjaelpeOmraadeStateCO.h"
#include "modules/hovedmodul/businessclasses/HjaelpesammenhaengStateCO.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/KredsAfdKontaktStateCO.h"
#include "modules/hovedmodul/businessclasses/KredsAfdStateCO.h"
#include "modules/hovedmodul/businessclasses/KredsStateCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/ModtagetKasseStatusStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataCprNumreStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataEjendomsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataFasteDelStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataKontorAftalerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataOpsaetninge_fakturaStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/ControlFakturaDetailStateCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringRegistration.h"
#include "modules/kontokoblinger/businessclasses/KoblingDetailStateCO.h"
#include "modules/kontokoblinger/businessclasses/KontoKoblingerFacadeCO.h"
#include "modules/kontokoblinger/businessclasses/KontokoblingStateCO.h"
#include "modules/kontokoblinger/businessclasses/KontokoblingerRegistration.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/businessclasses/KontoplanFacadeCO.h"
#include "modules/kontoplan/businessclasses/KontoplanRegistration.h"
#include "modules/kontoplanovrige/businessclasses/BetalingsArtStateCO.h"
#include "modules/kontoplanovrige/businessclasses/KontoplanOvrigeFacadeCO.h"
#include "modules/kontoplanovrige/businessclasses/KontoplanOvrigeRegistration.h"
#include "modules/kontoplanovrige/businessclasses/ProduktionsgrenStateCO.h"
#include "modules/kontoplanovrige/businessclasses/SamleProduktionsgrensIntervalStateCO.h"
#include "modules/kontoplanovrige/businessclasses/StederStateCO.h"
#include "modules/kontrol/businessclasses/KontrolFacadeCO.h"
#include "modules/kontrol/businessclasses/KontrolOplysningStateCO.h"
#include "modules/kontrol/businessclasses/KontrolRegistration.h"
#include "modules/kurser/businessclasses/KursFacadeCO.h"
#include "modules/kurser/businessclasses/KurserRegistration.h"
#include "modules/main/MultiError.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/SidepanelFacadeCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/momsopgoerelse/businessclasses/MomsOpgoerelseFacadeCO.h"
#include "modules/momsopgoerelse/businessclasses/MomsTilsvarStateCO.h"
#include "modules/momsopgoerelse/businessclasses/MomsopgoerelseRegistration.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"
#include "modules/notater/businessclasses/NotatStateCO.h"
#include "modules/notater/businessclasses/NotaterFacadeCO.h"
#include "modules/notater/businessclasses/NotaterRegistration.h"
#include "modules/opgoerelse/businessclasses/OpgavevalgStateCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseRegistration.h"
#include "modules/opgoerelse/businessclasses/StatusseddelLinieStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusseddelStateCO.h"
#include "modules/opgoerelse/businessclasses/SupplerendeOpgoerelseTilvalgStateCO.h"
#include "modules/opgoerelseadmin/businessclasses/IntervalStateCO.h"
#include "modules/opgoerelseadmin/businessclasses/KontrolStateCO.h"
#include "modules/opgoerelseadmin/businessclasses/OpgoerelseAdminFacadeCO.h"
#include "modules/opgoerelseadmin/businessclasses/OpgoerelseadminRegistration.h"
#include "modules/opgoerelseadmin/businessclasses/OpsamlingsnummerStateCO.h"
#include "modules/opgoerelseadmin/businessclasses/ReferencenummerStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseIntervalStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseKolonneOverskriftStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseLinieStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseNrDataStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/ForskelsBeloebStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"
#include "modules/opgoerelsebilleder/businessclasses/PreviewBemerkningStateCO.h"
#include "modules/opsaetning/businessclasses/FeltOverspringStateCO.h"
#include "modules/opsaetning/businessclasses/OpsaetningFacadeCO.h"
#include "modules/opsaetning/businessclasses/OpsaetningRegistration.h"
#include "modules/posteringer/businessclasses/PosteringStateCO.h"
#include "modules/posteringer/businessclasses/PosteringerFacadeCO.h"
#include "modules/posteringer/businessclasses/PosteringerRegistration.h"
#include "modules/prisgruppe/businessclasses/KonteringStateCO.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeFacadeCO.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeRegistration.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeStateCO.h"
#include "modules/sikkerhed/businessclasses/BrugerLegaliseringStateCO.h"
#include "modules/sikkerhed/businessclasses/BrugerStateCO.h"
#include "modules/sikkerhed/businessclasses/KredsoplysningerStateCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedRegistration.h"
#include "modules/supplerendeoplysninger/businessclasses/LandSupplerendeOplysningStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerFacadeCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeoplysningerRegistration.h"
#include "modules/udlaes/businessclasses/ExportFilterStateCO.h"
#include "modules/udlaes/businessclasses/UdlaesDebetKreditFacadeCO.h"
#include "modules/udlaes/businessclasses/UdlaesFacadeCO.h"
#include "modules/udlaes/businessclasses/UdlaesRegistration.h"
#include "modules/udlaes/businessclasses/UdlaesSkabelonStateCO.h"
#include "modules/udskrifter/businessclasses/OversigtStateCO.h"
#include "modules/udskrifter/businessclasses/UdskriftSkabelonStateCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterFacadeCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterRegistration.h"
#include "modules/userassistance/businessclasses/UserassistanceRegistration.h"

namespace FacadeSaveAnswerTest {

// The server interfaces of every module, as the generator lists them.
const struct
{
    // Points at the first of Count interface pointers of one module. Only
    // TheTableDrivesEverySaveOfTheServerInterfaces walks this list, so a module whose interfaces
    // are not entered here has its saves left out of that check, while its rows in Saves() still
    // run.
    const TWireInterface *const *Interfaces;
    std::size_t Count;
} kModules[] = {
    {arkiv::WireInterfaces, arkiv::WireInterfaceCount},
    {bankdata::WireInterfaces, bankdata::WireInterfaceCount},
    {bemerkninger::WireInterfaces, bemerkninger::WireInterfaceCount},
    {bemerkninger2::WireInterfaces, bemerkninger2::WireInterfaceCount},
    {bestillingsmodul::WireInterfaces, bestillingsmodul::WireInterfaceCount},
    {budget::WireInterfaces, budget::WireInterfaceCount},
    {dataoverforsel::WireInterfaces, dataoverforsel::WireInterfaceCount},
    {efaktura::WireInterfaces, efaktura::WireInterfaceCount},
    {fakturering::WireInterfaces, fakturering::WireInterfaceCount},
    {generel::WireInterfaces, generel::WireInterfaceCount},
    {hovedmodul::WireInterfaces, hovedmodul::WireInterfaceCount},
    {kasseregistrering::WireInterfaces, kasseregistrering::WireInterfaceCount},
    {kontokoblinger::WireInterfaces, kontokoblinger::WireInterfaceCount},
    {kontoplan::WireInterfaces, kontoplan::WireInterfaceCount},
    {kontoplanovrige::WireInterfaces, kontoplanovrige::WireInterfaceCount},
    {kontrol::WireInterfaces, kontrol::WireInterfaceCount},
    {kurser::WireInterfaces, kurser::WireInterfaceCount},
    {momsopgoerelse::WireInterfaces, momsopgoerelse::WireInterfaceCount},
    {notater::WireInterfaces, notater::WireInterfaceCount},
    {opgoerelse::WireInterfaces, opgoerelse::WireInterfaceCount},
    {opgoerelseadmin::WireInterfaces, opgoerelseadmin::WireInterfaceCount},
    {opgoerelsebilleder::WireInterfaces, opgoerelsebilleder::WireInterfaceCount},
    {opsaetning::WireInterfaces, opsaetning::WireInterfaceCount},
    {posteringer::WireInterfaces, posteringer::WireInterfaceCount},
    {prisgruppe::WireInterfaces, prisgruppe::WireInterfaceCount},
    {reportandcalculate::WireInterfaces, reportandcalculate::WireInterfaceCount},
    {sikkerhed::WireInterfaces, sikkerhed::WireInterfaceCount},
    {supplerendeoplysninger::WireInterfaces, supplerendeoplysninger::WireInterfaceCount},
    {udlaes::WireInterfaces, udlaes::WireInterfaceCount},
    {udlaesdebetkredit::WireInterfaces, udlaesdebetkredit::WireInterfaceCount},
    {udskrifter::WireInterfaces, udskrifter::WireInterfaceCount},
    {userassistance::WireInterfaces, userassistance::WireInterfaceCount},
};

// Saves whose answer no client object takes: operations no facade calls, and saves whose object takes an
// in-out value rather than the result.
const std::set<std::string_view> kNotTakenIntoAnObject = {
    "StamoplysningerFacade.saveClientLogging",
    "StamoplysningerFacade.saveDriftsgrenKontotilknytning",
    "StamoplysningerFacade.saveDriftsgrenPgrentilknytning",
    "OpgoerelseFacade.gemStatusSeddelB64",
    "OpgoerelseFacade.gemStatusSeddelEkstern",
    "Bemerkninger2Facade.saveBemerkningerIdent",
    "UdskrifterFacade.saveDialogueUdskrift",
    "ReportGeneratorFacade.saveReportOutputData",
    "ReportGeneratorFacade.saveReportSumOutputData",
    "ReportGeneratorFacade.saveReportLogData",
    "ReportGeneratorFacade.saveReportSumLogData",
    // No budget facade object takes these saves into its objects yet; its rows come with it.
    "BudgetFacade.saveAlternativ",
    "BudgetFacade.saveBudget5SupLinier",
    "BudgetFacade.saveBudgetDefLinie",
    "BudgetFacade.saveBudgetDefLinieIntv",
    "BudgetFacade.saveBudgetDefLinieUpdateInterval",
    "BudgetFacade.saveBudgetDetailKtoKobl",
    "BudgetFacade.saveBudgetKontering",
    "BudgetFacade.saveBudgetMasterKtoKobl",
    "BudgetFacade.saveBudgetSup",
    "BudgetFacade.saveBudgetVersion",
    "BudgetFacade.saveEnhedsKalkuleEjendom",
    "BudgetFacade.saveKalkuleDefinition",
    "BudgetFacade.saveKalkuleKontoInterval",
    "BudgetFacade.saveKalkuleLinie",
    "BudgetFacade.saveKolonneOpsaetning",
    "BudgetFacade.saveKonteringKontoInterval",
    "BudgetFacade.saveMaanedsfordeling",
    "BudgetFacade.saveProdukt",
    "BudgetFacade.saveUdskriftsBestil",
    "BudgetFacade.saveValgmulighed",
    // No data-transfer facade object takes the follow-up's save into its object yet.
    "DataoverforselFacade.savePosteringOpfolgning",
};

// A save: an operation named so whose result is one stored structure with an id.
bool IsSave(const TWireOperation &Op)
{
    // The prefixes are compared with case, at the start of the name only. Rows of the table may go
    // beyond them: acceptRegnskabVirkdk, anfPDFPrint and sendPDFTilArkiv are driven though this
    // function answers false for them, as the coverage check asks only that whatever passes here
    // has a row.
    if (!Op.Name.starts_with("save") && !Op.Name.starts_with("gem"))
        return false;
    // An operation without a result has a null Result, which has to be tested before Kind is read.
    // A result that is a sequence is turned away too, even if its items have an id; such a save
    // can still stand in the table, since Answer knows how to fill a sequence.
    if (!Op.Result || Op.Result->Kind != TWireKind::Struct)
        return false;
    const TWireStruct &record = *Op.Result->Struct;
    // The key has to be exactly "id"; a member such as "brugerID" does not count.
    for (std::size_t i = 0; i < record.MemberCount; ++i)
        if (record.Members[i].Key == "id")
            return true;
    return false;
}

// The JSON of an empty value of Type, as an answer carries it.
boost::json::value EmptyJson(const TWireType &Type)
{
    // The type is known only through its description, so the value is made and destroyed by the
    // same Type, with the encoding in between. The returned JSON is a value of its own and
    // outlives the destroyed one.
    void *value = Type.Create();
    boost::json::value json;
    Wire::EncodeResult(Type, value, json);
    Type.Destroy(value);
    return json;
}

// The members of the JSON object Extra (none when empty) put into the object Value.
void Merge(boost::json::value &Value, const std::string &Extra)
{
    // An empty text is not a JSON document, so rows without extra members have to leave before the
    // parse.
    if (Extra.empty())
        return;
    const boost::json::value extra = boost::json::parse(Extra);
    // Assigning by key replaces a member that is already there and adds one that is not. With
    // {"ejerNiveau":"L"}, the empty ejerNiveau of an encoded value becomes "L" and its other
    // members stay as they were.
    for (const auto &member : extra.as_object())
        Value.as_object()[member.key()] = member.value();
}

// The answer to Op whose stored value has the id Id (absent for null), or no value when WithValue is false;
// every out parameter empty; the value holds the members Extra gives, the rest empty.
std::string Answer(const TWireOperation &Op, const std::string &Extra, const char *Id, bool WithValue = true)
{
    boost::json::object answer;
    boost::json::array outs;
    // The out parameters go in the order of the parameter list, in-out ones included, since the
    // test is for anything but In. An operation with an in, an out and an in-out parameter gets an
    // array of two entries, the second parameter's and then the third's.
    for (std::size_t i = 0; i < Op.ParamCount; ++i)
        if (Op.Params[i].Direction != TWireDirection::In)
            outs.push_back(EmptyJson(*Op.Params[i].Type));
    // Answers of operations with in parameters alone carry no returnOutparameters member at all,
    // not an empty array.
    if (!outs.empty())
        answer["returnOutparameters"] = outs;
    // Without a value the returnValue member is left out altogether, which differs from a null or
    // an empty structure. With no out parameters either, the answer is then just {}.
    if (WithValue) {
        boost::json::value value = EmptyJson(*Op.Result);
        boost::json::value *stored = &value;
        // A sequence result answers the stored object as its first item.
        if (Op.Result->Kind == TWireKind::Sequence) {
            // An encoded sequence is a pair whose second element is the item array, the form
            // cannedexchange::List writes. That array is replaced by an empty one and gets a
            // single item. The address in stored is taken after the push, because growing the
            // array may move its items.
            boost::json::array &items = value.as_array()[1].emplace_array();
            items.push_back(EmptyJson(*Op.Result->Element));
            stored = &items.back();
        }
        // The extra members go in before the id, so the id asked for stands even if Extra names
        // one.
        Merge(*stored, Extra);
        // The encoded empty value may have an id member already, so a null Id has to erase it. The
        // cases differ on the wire: "" gives "id":"", which some saves read as a removal, while
        // null gives a structure with no such key.
        if (Id)
            stored->as_object()["id"] = Id;
        else
            stored->as_object().erase("id");
        // Copied only now, when the changes made through stored, which points into value, are
        // done. For "S9" and a structure result the text is {"returnValue":{...}} with "id":"S9"
        // among the members, and returnOutparameters ahead of it if there are any.
        answer["returnValue"] = value;
    }
    return boost::json::serialize(answer);
}

// The value an object is loaded from before its save: stored under Id, its first text member filled, so that
// a reload from an empty answer would show, and the members Extra adds.
template<class V>
std::shared_ptr<V> Loaded(const std::string &Extra)
{
    // A null pointer is encoded to get the JSON of a value with its members empty; the lines below
    // rely on this being an object. The pointer's address is passed because V::WireType describes
    // the shared pointer, not V itself.
    std::shared_ptr<V> empty;
    boost::json::value json;
    Wire::Encode(V::WireType, &empty, json);
    boost::json::object &object = json.as_object();
    // The object needs an id to be registered under, and one id serves all rows, as the registry
    // is searched by class and id together.
    object["id"] = "S1";
    const TWireStruct &record = *V::WireType.Struct;
    // Takes the first member in the record's order that passes the test and stops. Keys ending in
    // id, Id or ID are passed over by their last letters alone, so "brugerID" is skipped. A
    // structure with no fitting member is loaded with no text, and the comparison of its JSON
    // before and after a save then rests on its other members.
    for (std::size_t i = 0; i < record.MemberCount; ++i) {
        const TWireMember &member = record.Members[i];
        const bool text = member.Type->Kind == TWireKind::String || member.Type->Kind == TWireKind::WString;
        // Ids and secrets are enciphered or checked by some classes; a plain text is taken as it comes.
        if (text && !member.Secret && !member.Key.ends_with("id") && !member.Key.ends_with("Id")
            && !member.Key.ends_with("ID")) {
            object[boost::json::string_view(member.Key.data(), member.Key.size())] = "Redigeret";
            break;
        }
    }
    // Extra comes last and so overrides both the id and the filled text where it names the same
    // member. The gemBruger row uses it to supply an enciphered brugerID, a member the loop above
    // passes over.
    Merge(json, Extra);
    return statecotests::FromJson<V>(boost::json::serialize(json));
}

// Fixture that holds the table of saves and what its rows need while they run: a system object
// with the facades, a canned transport and the error objects the facades fill. A test asks Saves()
// for the rows, makes the object of a row with Make, runs Call against a prepared answer and then
// looks at the object, its registration and the request. Objects made on the way are collected in
// FHeld and freed after the test.
class FacadeSaveAnswerTest : public ::testing::Test
{
protected:
    // One row of the table. Save fills the members by position, so their order here and in its
    // return statement must match; the two flags at the end are left at true there and are turned
    // off by the wrappers AnswerAsItsOwnObject and ErrorOnItsLink. A new member with a default
    // belongs at the end for the same reason.
    struct TSave
    {
        // Interface and Operation together name what goes over the wire: they find the description
        // the answers are built from, and as ShortName.Operation they count the row as driven.
        const TWireInterface *Interface;
        std::string_view Operation;
        // The class under which the registry is searched after the save. It is the client class of
        // the object Make returns.
        const TKOVClass *Class;
        // Gives an object loaded afresh under "S1" for each answer, since an earlier answer may
        // have deleted the object or given it another id. The caller does not free it; Make has
        // already entered it in FHeld.
        std::function<TKOVCorbaObject *()> Make;
        // Runs the facade method on the object. It may throw, which the test turns into an error
        // code, and it may leave error objects in the fixture's pointers, which FreeErrors has to
        // clear afterwards.
        std::function<void(TKOVCorbaObject *)> Call;
        // The value the object would send now.
        std::function<std::string(TKOVCorbaObject *)> Sent;
        // Members the class needs in its value, in the object's and in the answers.
        std::string Extra;
        // Set for saves whose server may answer an empty id to say the object is gone. It bears on
        // the "empty id" answer alone: a value with no id member and an answer with no value stay
        // failures for these rows too.
        bool DeletesForAnEmptyId = false;
        // False where the failure goes to another object (a rule's to its link, here none).
        bool ErrorOnObject = true;
        // False where the stored value comes back as an object of its own (a status slip's).
        bool TakesAnswer = true;
    };

    static TSave AnswerAsItsOwnObject(TSave Save)
    {
        // The success check then looks for an object registered under "S9" instead of asking the
        // sent object for that id. The failure checks are the same for these rows: the sent object
        // must keep "S1" and carry the error.
        Save.TakesAnswer = false;
        return Save;
    }

    static TSave ErrorOnItsLink(TSave Save)
    {
        // Drops only the look at the object's own error. The save must still fail with
        // ErrUnknownServerError and leave the object's id, content and registration as they were.
        Save.ErrorOnObject = false;
        return Save;
    }

    void SetUp() override
    {
        // The classes of the modules are registered before any client object is made, the first
        // being the member made further down in this method. A module whose rows are added to the
        // table needs its call here too.
        RegisterArkivClasses();
        RegisterBankdataClasses();
        RegisterBemerkningerClasses();
        RegisterBemerkninger2Classes();
        RegisterBestillingsmodulClasses();
        RegisterBudgetClasses();
        RegisterDataoverforselClasses();
        RegisterFaktureringClasses();
        RegisterGenerelClasses();
        RegisterHovedmodulClasses();
        RegisterKasseregistreringClasses();
        RegisterKontokoblingerClasses();
        RegisterKontoplanClasses();
        RegisterKontoplanOvrigeClasses();
        RegisterKontrolClasses();
        RegisterKurserClasses();
        RegisterMomsopgoerelseClasses();
        RegisterNotaterClasses();
        RegisterOpgoerelseClasses();
        RegisterOpgoerelseadminClasses();
        RegisterOpgoerelsebillederClasses();
        RegisterOpsaetningClasses();
        RegisterPosteringerClasses();
        RegisterPrisgruppeClasses();
        RegisterSikkerhedClasses();
        RegisterSupplerendeoplysningerClasses();
        RegisterUdlaesClasses();
        RegisterUdskrifterClasses();
        RegisterUserassistanceClasses();
        // Recorded before the system object and the transport are put in place, and restored as
        // the last step of TearDown, so that the pair encloses what the test changes in between.
        FProcessState.Record();
        // The system object is kept by plain pointer: most rows reach their facade through it, and
        // TearDown takes it out of SetSystemKlasse before freeing it.
        FSystem = new TSystemKlasse;
        SetSystemKlasse(FSystem);
        FSystem->SetReconnectHandler([](TSystemKlasse *) { return true; });
        // Dates are whole numbers made of year, month and day: 20250101 is 1 January 2025. Several
        // rows pass the same two ends of the period as arguments.
        FSystem->SetopgaveValgFradato(20250101);
        FSystem->SetopgaveValgTildato(20251231);
        // The current member has the numbers 5001 and 4 that many rows pass as arguments, so a
        // facade that compares an argument with the member, or takes the number from it, sees the
        // same values.
        const auto medlem = statecotests::FromJson<hovedmodul::TMedlemsoplysningerState>(
            R"({"id":"m1","systemNummer":5001,"kredsNummer":4})");
        FSystem->SetaktueltMedlem(
            TQ27CorbaFacade::GetObjectFromState<TMedlemsoplysningerStateCO>(medlem->id(), medlem));
        // From here on requests go to the canned transport. It is a member of the fixture, so its
        // address must not stay behind as the current controller once the test is over; TearDown
        // sets it back to null.
        TJson_Controller::SetCurrent(&FExchange);
    }

    void TearDown() override
    {
        // Error objects and held objects go first, while the system object and the transport they
        // may still use are in place. Then the global pointers are cleared, and only after that is
        // the system object freed.
        FreeErrors();
        // Free gives up one reference for each entry, so an object obtained twice is entered
        // twice.
        for (TKOVForretningsKlasse *obj : FHeld)
            obj->Free();
        TJson_Controller::SetCurrent(nullptr);
        SetSystemKlasse(nullptr);
        FSystem->Free();
        FProcessState.Restore();
    }

    ~FacadeSaveAnswerTest() override = default;

    template<class T>
    T *Held(T *Obj)
    {
        // A null is handed back without being entered, so the result of a save can be wrapped
        // directly, as in the gemStatusSeddel row, even if it gives no object.
        if (Obj)
            FHeld.push_back(Obj);
        return Obj;
    }

    template<class T>
    T *Ny()
    {
        // For the objects a call needs beside the one it saves, such as the TKontokoblingStateCO
        // that goes with a detail or the parameters of a note. They are made anew for each call
        // and live until TearDown.
        return Held(CreateNew<T>());
    }

    void FreeErrors()
    {
        // The facades fill these pointers through the rows' arguments, and the fixture owns what
        // they get. Deleting a null pointer does nothing, so a save that set just one of them
        // needs no special case.
        delete FFejl;
        delete FFejl2;
        delete FPosteringFejl1;
        delete FPosteringFejl2;
        delete FPosteringFejl3;
        // Setting them to null is what allows repeated calls: the loop frees after each save, and
        // TearDown calls this once more. It also hands the next save an empty pointer rather than
        // one to a deleted object.
        FFejl = FFejl2 = nullptr;
        FPosteringFejl1 = FPosteringFejl2 = FPosteringFejl3 = nullptr;
    }

    // The object a save sends, loaded; null (and a failure) when its class refuses the value.
    static TKOVCorbaObject *Made(const TSave &Save)
    {
        // Loading may throw when the class does not accept the value. The exception becomes a
        // failure that names the operation, and the null return lets the loop go on, so one
        // refused value does not hide the results of later rows.
        try {
            return Save.Make();
        } catch (const std::exception &e) {
            ADD_FAILURE() << Save.Operation << ": " << e.what();
        }
        return nullptr;
    }

    // The live object of Class under Id, without keeping the reference a look-up gives.
    static TKOVForretningsKlasse *Found(const TKOVClass *Class, const QString &Id)
    {
        // The look-up adds a reference, which is given back at once. What is returned is therefore
        // fit for comparing with a known pointer or with null, not for use as an object, unless
        // someone else, here FHeld, still holds it. When nothing is registered under the id, Free
        // is called with null and null is returned.
        TKOVForretningsKlasse *found = TKOVCorbaObject::Find(Class, Id);
        TKOVForretningsKlasse::Free(found);
        return found;
    }

    TNotatKaldParametreCO *Parametre()
    {
        // Each gemNotat call gets parameters of its own, with the date set to 31 December 2025,
        // the end of the period in SetUp.
        auto *parametre = Ny<TNotatKaldParametreCO>();
        parametre->visDato()->SetAsInteger(20251231);
        return parametre;
    }

    template<class TCO, class V>
    TSave Save(const TWireInterface &Interface, std::string_view Operation,
        std::function<void(TSystemKlasse &, TCO *)> Call, std::string Extra = std::string(), bool Deletes = false)
    {
        // Make, Call and Sent are declared with TKOVCorbaObject so that rows of different classes
        // fit one type. The casts back to TCO in Call and Sent hold because the objects passed in
        // come from this row's Make. Make and Call capture the fixture, so a row must not outlive
        // it; Call reads FSystem only when it runs.
        return {&Interface, Operation, TCO::StaticClass(),
            [this, Extra] {
                // Built on each call, not once for the row, so no change made by an earlier save
                // reaches the next object. Extra goes into this value and, through the row, into
                // the answers; a class that needs such a member could otherwise refuse one of the
                // two.
                const auto value = Loaded<V>(Extra);
                // The id is passed beside the value, which holds the same one, "S1" unless Extra
                // names another. The object is entered in FHeld before its address leaves the
                // lambda.
                return static_cast<TKOVCorbaObject *>(
                    Held(TQ27CorbaFacade::GetObjectFromState<TCO>(value->id(), value)));
            },
            [this, Call](TKOVCorbaObject *Obj) { Call(*FSystem, static_cast<TCO *>(Obj)); },
            [](TKOVCorbaObject *Obj) { return statecotests::Json(static_cast<TCO *>(Obj)->GetState()); }, Extra,
            Deletes};
    }

    std::vector<TSave> Saves()
    {
        // Builds the rows without sending anything; a request goes out only when a row's Call
        // runs. Each row names the operation as the server knows it, which need not be the name of
        // the facade method called: SaveProduktionsgren is behind three rows, told apart by the
        // ejerNiveau "L", "K" or "E" in their extra members, and the same client class then
        // appears in several rows.
        return {
            Save<TPrisgruppeStateCO, prisgruppe::TPrisgruppeState>(prisgruppe::PrisgruppeFacade::WireInterface,
                "savePrisgruppe",
                [](TSystemKlasse &S, TPrisgruppeStateCO *O) {
                    S.prisgruppeFacade()->savePrisgruppe(4, O, 5001, nullptr);
                }),
            Save<TKonteringStateCO, prisgruppe::TKonteringState>(prisgruppe::PrisgruppeFacade::WireInterface,
                "saveKontering",
                [](TSystemKlasse &S, TKonteringStateCO *O) {
                    S.prisgruppeFacade()->saveKontering(O, -1, -1, nullptr);
                }),
            Save<TKontrolOplysningStateCO, kontrol::TKontrolOplysningState>(kontrol::KontrolFacade::WireInterface,
                "gemKontrolOplysning",
                [this](
                    TSystemKlasse &S, TKontrolOplysningStateCO *O) { S.kontrolFacade()->gemKontrolOplysning(O, 4); }),
            Save<TKontrolKopiStateCO, kontrol::TKontrolKopiState>(kontrol::KontrolFacade::WireInterface,
                "gemKontrolKopi",
                [](TSystemKlasse &S, TKontrolKopiStateCO *O) { S.kontrolFacade()->gemKontrolKopi(0, O); }),
            Save<TImportFilterStateCO, bankdata::TImportFilterState>(bankdata::BankdataFacade::WireInterface,
                "saveImportfilter",
                [](TSystemKlasse &S, TImportFilterStateCO *O) {
                    S.bankdataFacade()->saveImportfilter(bankdata::FilterType(0), O, 4, 5001);
                }),
            Save<TOpsaetIndlaesDataStateCO, bankdata::TOpsaetIndlaesDataState>(bankdata::BankdataFacade::WireInterface,
                "saveOpsaetIndlaesData",
                [](TSystemKlasse &S, TOpsaetIndlaesDataStateCO *O) {
                    S.bankdataFacade()->saveOpsaetIndlaesData(O, 5001);
                }),
            Save<TKontorelationStateCO, bankdata::TKontorelationState>(bankdata::BankdataFacade::WireInterface,
                "saveKontorelation",
                [](TSystemKlasse &S, TKontorelationStateCO *O) {
                    S.bankdataFacade()->saveKontorelation(1, O, 4, 5001);
                }),
            ErrorOnItsLink(Save<TBankdataTekstTilKontoStateCO, bankdata::TBankdataTekstTilKontoState>(
                bankdata::BankdataFacade::WireInterface, "gemBankdataKontoTekst",
                [](TSystemKlasse &S, TBankdataTekstTilKontoStateCO *O) {
                    // The null in the middle stands where the link would be. The failure is
                    // reported there and not on O, so the row is wrapped in ErrorOnItsLink and O's
                    // own error is not looked at.
                    S.bankdataFacade()->gemBankdataKontoTekst(5001, nullptr, O);
                })),
            Save<TBankdataSammenhaengStateCO, bankdata::TBankdataSammenhaengState>(
                bankdata::BankdataFacade::WireInterface, "gemBankdataSammenhaeng",
                [](TSystemKlasse &S, TBankdataSammenhaengStateCO *O) {
                    S.bankdataFacade()->gemBankdataSammenhaeng(O, 5001);
                }),
            Save<TBilledPlaceringStateCO, opgoerelseadmin::TBilledPlaceringState>(
                opgoerelseadmin::OpgoerelseAdminFacade::WireInterface, "gemBilledPlacering",
                [](TSystemKlasse &S, TBilledPlaceringStateCO *O) { S.opgoerelseAdminFacade()->gemBilledPlacering(O); }),
            Save<TIntervalStateCO, opgoerelseadmin::TIntervalState>(
                opgoerelseadmin::OpgoerelseAdminFacade::WireInterface, "gemInterval",
                [](TSystemKlasse &S, TIntervalStateCO *O) { S.opgoerelseAdminFacade()->gemInterval(O); }),
            Save<TReferencenummerStateCO, opgoerelseadmin::TReferenceNummerState>(
                opgoerelseadmin::OpgoerelseAdminFacade::WireInterface, "gemReferenceNummer",
                [](TSystemKlasse &S, TReferencenummerStateCO *O) { S.opgoerelseAdminFacade()->gemReferenceNummer(O); }),
            Save<TKontrolStateCO, opgoerelseadmin::TKontrolState>(opgoerelseadmin::OpgoerelseAdminFacade::WireInterface,
                "gemKontrol", [](TSystemKlasse &S, TKontrolStateCO *O) { S.opgoerelseAdminFacade()->gemKontrol(O); }),
            Save<TOpsamlingsnummerStateCO, opgoerelseadmin::TOpsamlingsnummerState>(
                opgoerelseadmin::OpgoerelseAdminFacade::WireInterface, "gemOpsamlingsnummer",
                [](TSystemKlasse &S, TOpsamlingsnummerStateCO *O) {
                    S.opgoerelseAdminFacade()->gemOpsamlingsnummer(O);
                }),
            Save<TBrugerStateCO, sikkerhed::TBrugerState>(
                sikkerhed::SikkerhedFacade::WireInterface, "gemBruger",
                [](TSystemKlasse &S, TBrugerStateCO *O) { S.sikkerhedFacade()->gemBruger(O); },
                R"({"brugerID":")" + TSikkerhedFacadeCO::EnCryptString(QStringLiteral("JENS")).toStdString() + R"("})"),
            Save<TKredsoplysningerStateCO, sikkerhed::TKredsoplysningerState>(sikkerhed::SikkerhedFacade::WireInterface,
                "gemKredsoplysninger",
                [](TSystemKlasse &S, TKredsoplysningerStateCO *O) { S.sikkerhedFacade()->gemKredsoplysninger(O); }),
            Save<TBrugerLegaliseringStateCO, sikkerhed::TBrugerLegaliseringState>(
                sikkerhed::SikkerhedFacade::WireInterface, "gemLegalisering",
                [](TSystemKlasse &S, TBrugerLegaliseringStateCO *O) { S.sikkerhedFacade()->gemLegalisering(O); }),
            Save<TFejlTekstStateCO, hovedmodul::TFejltekstState>(hovedmodul::StamoplysningerFacade::WireInterface,
                "saveFejltekst",
                [](TSystemKlasse &S, TFejlTekstStateCO *O) { S.stamoplysningerFacade()->saveFejltekst(1, O); }),
            Save<TFlytNedlaegEjendomStateCO, hovedmodul::TFlytNedlaegEjendomState>(
                hovedmodul::StamoplysningerFacade::WireInterface, "saveFlytNedlaegEjendom",
                [](TSystemKlasse &S, TFlytNedlaegEjendomStateCO *O) {
                    S.stamoplysningerFacade()->saveFlytNedlaegEjendom(O);
                }),
            Save<TFlytningKopiEjendomStateCO, hovedmodul::TFlytningKopiEjendomState>(
                hovedmodul::StamoplysningerFacade::WireInterface, "saveFlytningKopiEjendom",
                [](TSystemKlasse &S, TFlytningKopiEjendomStateCO *O) {
                    S.stamoplysningerFacade()->saveFlytningKopiEjendom(O);
                }),
            Save<THjaelpeOmraadeStateCO, hovedmodul::THjaelpeOmraadeState>(
                hovedmodul::StamoplysningerFacade::WireInterface, "saveHjaelpeOmraade",
                [this](
                    TSystemKlasse &S, THjaelpeOmraadeStateCO *O) { S.stamoplysningerFacade()->saveHjaelpeOmraade(O); }),
            Save<THjaelpesammenhaengStateCO, hovedmodul::THjaelpesammenhaengState>(
                hovedmodul::StamoplysningerFacade::WireInterface, "saveHjaelpeSammenhaeng",
                [](TSystemKlasse &S, THjaelpesammenhaengStateCO *O) {
                    S.stamoplysningerFacade()->saveHjaelpeSammenhaeng(O);
                }),
            Save<TKredsStateCO, hovedmodul::TKredsState>(hovedmodul::StamoplysningerFacade::WireInterface, "saveKreds",
                [](TSystemKlasse &S, TKredsStateCO *O) { S.stamoplysningerFacade()->saveKreds(O); }),
            Save<TKredsAfdStateCO, hovedmodul::TKredsAfdState>(hovedmodul::StamoplysningerFacade::WireInterface,
                "saveKredsAfd",
                [](TSystemKlasse &S, TKredsAfdStateCO *O) { S.stamoplysningerFacade()->saveKredsAfd(O, 4); }),
            Save<TKredsAfdKontaktStateCO, hovedmodul::TKredsAfdKontaktState>(
                hovedmodul::StamoplysningerFacade::WireInterface, "saveKredsAfdKontakt",
                [](TSystemKlasse &S, TKredsAfdKontaktStateCO *O) {
                    S.stamoplysningerFacade()->saveKredsAfdKontakt(O, 4);
                }),
            Save<TModtagetKasseStatusStateCO, hovedmodul::TModtagetKasseStatusState>(
                hovedmodul::StamoplysningerFacade::WireInterface, "saveModtagetKassebog",
                [](TSystemKlasse &S, TModtagetKasseStatusStateCO *O) {
                    S.stamoplysningerFacade()->saveModtagetKassebog(O);
                }),
            Save<TDriftsgrenStateCO, hovedmodul::TDriftsgrenState>(hovedmodul::StamoplysningerFacade::WireInterface,
                "saveDriftsgren",
                [](TSystemKlasse &S, TDriftsgrenStateCO *O) { S.stamoplysningerFacade()->saveDriftsgren(O); }),
            Save<TStamdataFasteDelStateCO, hovedmodul::TStamdataFasteDelState>(
                hovedmodul::StamoplysningerFacade::WireInterface, "saveStamdataFasteDel",
                [](TSystemKlasse &S, TStamdataFasteDelStateCO *O) {
                    S.stamoplysningerFacade()->saveStamdataFasteDel(4, O, 5001);
                }),
            Save<TStamdataKontorAftalerStateCO, hovedmodul::TStamdataKontorAftalerState>(
                hovedmodul::StamoplysningerFacade::WireInterface, "saveStamdataKontorAftaler",
                [](TSystemKlasse &S, TStamdataKontorAftalerStateCO *O) {
                    S.stamoplysningerFacade()->saveStamdataKontorAftaler(4, O, 5001);
                }),
            Save<TStamdataOpsaetninge_fakturaStateCO, hovedmodul::TStamdataOpsaetninge_fakturaState>(
                hovedmodul::StamoplysningerFacade::WireInterface, "saveStamdataOpsaetninge_faktura",
                [](TSystemKlasse &S, TStamdataOpsaetninge_fakturaStateCO *O) {
                    S.stamoplysningerFacade()->saveStamdataOpsaetninge_faktura(O, 5001);
                }),
            Save<TStamdataCprNumreStateCO, hovedmodul::TStamdataCprNumreState>(
                hovedmodul::StamoplysningerFacade::WireInterface, "saveStamdataCprNumre",
                [this](TSystemKlasse &S, TStamdataCprNumreStateCO *O) {
                    // FFejl is null at the call and takes whatever error object the facade hands
                    // out; the loop frees it right after the save through FreeErrors. The other
                    // rows that pass FFejl or FFejl2 work the same way.
                    S.stamoplysningerFacade()->saveStamdataCprNumre(FFejl, 4, 20250101, O, 5001, 20251231);
                }),
            Save<TStamdataEjendomsoplysningerStateCO, hovedmodul::TStamdataEjendomsoplysningerState>(
                hovedmodul::StamoplysningerFacade::WireInterface, "saveStamdataEjendomsoplysninger",
                [this](TSystemKlasse &S, TStamdataEjendomsoplysningerStateCO *O) {
                    S.stamoplysningerFacade()->saveStamdataEjendomsoplysninger(FFejl, 4, O, 5001, 20251231);
                }),
            Save<TMomsSatsStateCO, kontoplanovrige::TMomsSatsState>(
                kontoplanovrige::KontoplanOvrigeFacade::WireInterface, "saveMomsSats",
                [](TSystemKlasse &S, TMomsSatsStateCO *O) { S.kontoplanOvrigeFacade()->saveMomsSats(O); }),
            Save<TSamleProduktionsgrensIntervalStateCO, kontoplanovrige::TSamleProduktionsgrensIntervalState>(
                kontoplanovrige::KontoplanOvrigeFacade::WireInterface, "saveSamleProduktionsgrenInterval",
                [](TSystemKlasse &S, TSamleProduktionsgrensIntervalStateCO *O) {
                    S.kontoplanOvrigeFacade()->saveSamleProduktionsgrenInterval(O, 4, 1, 5001);
                }),
            Save<TProduktionsgrenStateCO, kontoplanovrige::TProduktionsgrenState>(
                kontoplanovrige::KontoplanOvrigeFacade::WireInterface, "saveLandsProduktionsgren",
                [](TSystemKlasse &S, TProduktionsgrenStateCO *O) { S.kontoplanOvrigeFacade()->SaveProduktionsgren(O); },
                R"({"ejerNiveau":"L"})"),
            Save<TProduktionsgrenStateCO, kontoplanovrige::TProduktionsgrenState>(
                kontoplanovrige::KontoplanOvrigeFacade::WireInterface, "saveKredsProduktionsgren",
                [](TSystemKlasse &S, TProduktionsgrenStateCO *O) { S.kontoplanOvrigeFacade()->SaveProduktionsgren(O); },
                R"({"ejerNiveau":"K"})"),
            Save<TProduktionsgrenStateCO, kontoplanovrige::TProduktionsgrenState>(
                kontoplanovrige::KontoplanOvrigeFacade::WireInterface, "saveEjendomsProduktionsgren",
                [](TSystemKlasse &S, TProduktionsgrenStateCO *O) { S.kontoplanOvrigeFacade()->SaveProduktionsgren(O); },
                R"({"ejerNiveau":"E"})"),
            Save<TBetalingsArtStateCO, kontoplanovrige::TBetalingsArtState>(
                kontoplanovrige::KontoplanOvrigeFacade::WireInterface, "saveKredsBetalingsArt",
                [](TSystemKlasse &S, TBetalingsArtStateCO *O) {
                    // One facade method serves two operations, and the arguments choose between
                    // them: 1 with -1 in the last place sends saveKredsBetalingsArt, 2 with 5001
                    // there sends saveEjendomsBetalingsArt. The test looks for the operation's
                    // name in the request, so a wrong choice fails.
                    S.kontoplanOvrigeFacade()->SaveBetalingsArt(O, 1, 1, 4, -1);
                }),
            Save<TBetalingsArtStateCO, kontoplanovrige::TBetalingsArtState>(
                kontoplanovrige::KontoplanOvrigeFacade::WireInterface, "saveEjendomsBetalingsArt",
                [](TSystemKlasse &S, TBetalingsArtStateCO *O) {
                    S.kontoplanOvrigeFacade()->SaveBetalingsArt(O, 2, 1, 4, 5001);
                }),
            Save<TStederStateCO, kontoplanovrige::TStederState>(kontoplanovrige::KontoplanOvrigeFacade::WireInterface,
                "saveLandsSted",
                [](TSystemKlasse &S, TStederStateCO *O) {
                    // The second argument is the level: 0 sends saveLandsSted, 1 saveKredsSted and
                    // 2 saveEjendomsSted. The numbers that do not apply to a level are -1: both of
                    // them for 0, the last alone for 1, none for 2.
                    S.kontoplanOvrigeFacade()->SaveSted(nullptr, 0, -1, O, -1);
                }),
            Save<TStederStateCO, kontoplanovrige::TStederState>(kontoplanovrige::KontoplanOvrigeFacade::WireInterface,
                "saveKredsSted",
                [](TSystemKlasse &S, TStederStateCO *O) { S.kontoplanOvrigeFacade()->SaveSted(nullptr, 1, 4, O, -1); }),
            Save<TStederStateCO, kontoplanovrige::TStederState>(kontoplanovrige::KontoplanOvrigeFacade::WireInterface,
                "saveEjendomsSted",
                [](TSystemKlasse &S, TStederStateCO *O) {
                    S.kontoplanOvrigeFacade()->SaveSted(nullptr, 2, 4, O, 5001);
                }),
            Save<TKontokoblingStateCO, kontokoblinger::TKontokoblingState>(
                kontokoblinger::KontoKoblingerFacade::WireInterface, "saveLandKobling",
                [](TSystemKlasse &S, TKontokoblingStateCO *O) {
                    // saveKobling follows the same three levels in its second argument, 0, 1 and 2
                    // for saveLandKobling, saveKredsKobling and saveEjendomKobling, with -1 in the
                    // places of the numbers the level does not use.
                    S.kontokoblingerFacade()->saveKobling(O, 0, 1, -1, false, -1);
                }),
            Save<TKontokoblingStateCO, kontokoblinger::TKontokoblingState>(
                kontokoblinger::KontoKoblingerFacade::WireInterface, "saveKredsKobling",
                [](TSystemKlasse &S, TKontokoblingStateCO *O) {
                    S.kontokoblingerFacade()->saveKobling(O, 1, 1, 4, false, -1);
                }),
            Save<TKontokoblingStateCO, kontokoblinger::TKontokoblingState>(
                kontokoblinger::KontoKoblingerFacade::WireInterface, "saveEjendomKobling",
                [](TSystemKlasse &S, TKontokoblingStateCO *O) {
                    S.kontokoblingerFacade()->saveKobling(O, 2, 1, 4, false, 5001);
                }),
            Save<TKoblingDetailStateCO, kontokoblinger::TKoblingDetailState>(
                kontokoblinger::KontoKoblingerFacade::WireInterface, "saveLandDetailKobling",
                [this](TSystemKlasse &S, TKoblingDetailStateCO *O) {
                    // A detail is saved together with a TKontokoblingStateCO, so a new one goes
                    // along. It is made when the row runs, not when the table is built, and is not
                    // looked at afterwards: the checks are on O.
                    S.kontokoblingerFacade()->saveDetailKobling(O, Ny<TKontokoblingStateCO>(), 0, 1, -1, false, -1);
                }),
            Save<TKoblingDetailStateCO, kontokoblinger::TKoblingDetailState>(
                kontokoblinger::KontoKoblingerFacade::WireInterface, "saveKredsDetailKobling",
                [this](TSystemKlasse &S, TKoblingDetailStateCO *O) {
                    S.kontokoblingerFacade()->saveDetailKobling(O, Ny<TKontokoblingStateCO>(), 1, 1, 4, false, -1);
                }),
            Save<TKoblingDetailStateCO, kontokoblinger::TKoblingDetailState>(
                kontokoblinger::KontoKoblingerFacade::WireInterface, "saveEjendomDetailKobling",
                [this](TSystemKlasse &S, TKoblingDetailStateCO *O) {
                    // Level 2 takes both numbers, 4 and 5001, and the detail rows thus cover the
                    // same three levels as the saveKobling rows.
                    S.kontokoblingerFacade()->saveDetailKobling(O, Ny<TKontokoblingStateCO>(), 2, 1, 4, false, 5001);
                }),
            Save<TKontoStateCO, kontoplan::TKontoState>(
                kontoplan::KontoplanFacade::WireInterface, "saveLandskonto",
                [this](TSystemKlasse &S, TKontoStateCO *O) {
                    // Here a letter chooses the operation: u'L' sends saveLandskonto, u'K'
                    // saveKredskonto and u'E' saveEjendomskonto. The first two rows also give
                    // kontoSpecifikation the value 1, in the loaded object and in the answers
                    // alike; the third does without.
                    S.kontoplanFacade()->SaveKonto(u'L', O, false, false, FFejl);
                },
                R"({"kontoSpecifikation":1})"),
            Save<TKontoStateCO, kontoplan::TKontoState>(
                kontoplan::KontoplanFacade::WireInterface, "saveKredskonto",
                [this](TSystemKlasse &S, TKontoStateCO *O) {
                    S.kontoplanFacade()->SaveKonto(u'K', O, false, false, FFejl);
                },
                R"({"kontoSpecifikation":1})"),
            Save<TKontoStateCO, kontoplan::TKontoState>(kontoplan::KontoplanFacade::WireInterface, "saveEjendomskonto",
                [this](TSystemKlasse &S, TKontoStateCO *O) {
                    S.kontoplanFacade()->SaveKonto(u'E', O, false, false, FFejl);
                }),
            Save<TOpgavevalgStateCO, opgoerelse::TOpgavevalgState>(opgoerelse::OpgoerelseFacade::WireInterface,
                "gemOpgave",
                [this](TSystemKlasse &S, TOpgavevalgStateCO *O) { S.opgoerelseFacade()->gemOpgave(FFejl, O); }),
            AnswerAsItsOwnObject(Save<TStatusseddelStateCO, opgoerelse::TStatusseddelState>(
                opgoerelse::OpgoerelseFacade::WireInterface, "gemStatusSeddel",
                [this](TSystemKlasse &S, TStatusseddelStateCO *O) {
                    // The stored slip comes back as an object of its own, so the result is entered
                    // in FHeld; otherwise its reference would be lost. The entry also keeps it
                    // alive until the check that looks it up under "S9".
                    Held(S.opgoerelseFacade()->gemStatusSeddel(O, Ny<TStatusseddelLinieStateCO>()));
                })),
            Save<TSupplerendeOpgoerelseTilvalgStateCO, opgoerelse::TSupplerendeOpgoerelseTilvalgState>(
                opgoerelse::OpgoerelseFacade::WireInterface, "gemSupplerendeOpgoerelseTilvalg",
                [](TSystemKlasse &S, TSupplerendeOpgoerelseTilvalgStateCO *O) {
                    S.opgoerelseFacade()->gemSupplerendeOpgoerelseTilvalg(5001, O);
                }),
            Save<TLandSupplerendeOplysningStateCO, supplerendeoplysninger::TLandSupplerendeOplysningState>(
                supplerendeoplysninger::SupplerendeOplysningerFacade::WireInterface, "gemLandSupplerendeOplysning",
                [](TSystemKlasse &S, TLandSupplerendeOplysningStateCO *O) {
                    S.supplerendeOplysningerFacade()->gemLandSupplerendeOplysning(O);
                }),
            Save<TMasterStateCO, supplerendeoplysninger::TMasterState>(
                supplerendeoplysninger::SupplerendeOplysningerFacade::WireInterface, "saveMaster",
                [this](
                    TSystemKlasse &S, TMasterStateCO *O) { S.supplerendeOplysningerFacade()->saveMaster(O, FFejl); }),
            Save<TForskelsBeloebStateCO, opgoerelsebilleder::TForskelsBeloebState>(
                opgoerelsebilleder::OpgoerelseBillederFacade::WireInterface, "gemForskelsBeloeb",
                [](TSystemKlasse &S, TForskelsBeloebStateCO *O) {
                    S.opgoerelseBillederFacade()->gemForskelsBeloeb(O, 5001);
                }),
            Save<TAnalyseLinieStateCO, opgoerelsebilleder::TAnalyseLinieState>(
                opgoerelsebilleder::OpgoerelseBillederFacade::WireInterface, "saveAnalyseLinie",
                [](TSystemKlasse &S, TAnalyseLinieStateCO *O) {
                    S.opgoerelseBillederFacade()->saveAnalyseLinie(O, 1);
                }),
            Save<TAnalyseFordelingStateCO, opgoerelsebilleder::TAnalyseFordelingState>(
                opgoerelsebilleder::OpgoerelseBillederFacade::WireInterface, "saveAnalyseFordeling",
                [](TSystemKlasse &S, TAnalyseFordelingStateCO *O) {
                    S.opgoerelseBillederFacade()->saveAnalyseFordeling(O, 20251231, u'D');
                }),
            Save<TPreviewLinieStateCO, opgoerelsebilleder::TPreviewLinieState>(
                opgoerelsebilleder::OpgoerelseBillederFacade::WireInterface, "savePreviewLinie",
                [](TSystemKlasse &S, TPreviewLinieStateCO *O) {
                    S.opgoerelseBillederFacade()->savePreviewLinie(O, 5001, 4, 1);
                }),
            Save<TPreviewBemerkningStateCO, opgoerelsebilleder::TPreviewBemerkningState>(
                opgoerelsebilleder::OpgoerelseBillederFacade::WireInterface, "saveBemPreview",
                [](TSystemKlasse &S, TPreviewBemerkningStateCO *O) {
                    S.opgoerelseBillederFacade()->saveBemPreview(4, 5001, 1, O);
                }),
            Save<TAnalyseKolonneOverskriftStateCO, opgoerelsebilleder::TAnalyseKolonneOverskriftState>(
                opgoerelsebilleder::OpgoerelseBillederFacade::WireInterface, "saveKolonneOverskrift",
                [this](TSystemKlasse &S, TAnalyseKolonneOverskriftStateCO *O) {
                    S.opgoerelseBillederFacade()->saveKolonneOverskrift(
                        1, QStringLiteral("B"), u'D', O, 0, 5001, FFejl);
                }),
            Save<TBemerkningerIdentStateCO, bemerkninger::TBemerkningerIdentState>(
                bemerkninger::BemerkningerFacade::WireInterface, "saveBemerkningerIdent",
                [](TSystemKlasse &S, TBemerkningerIdentStateCO *O) {
                    // Only this interface's saveBemerkningerIdent is driven; the operation of the
                    // same name in Bemerkninger2Facade is listed in kNotTakenIntoAnObject.
                    S.bemerkningerFacade()->saveBemerkningerIdent(O);
                }),
            Save<TLandsBemerkningerKopiStateCO, bemerkninger::TLandsBemerkningerKopiState>(
                bemerkninger::BemerkningerFacade::WireInterface, "saveLandsBemerkningerKopi",
                [](TSystemKlasse &S, TLandsBemerkningerKopiStateCO *O) {
                    S.bemerkningerFacade()->saveLandsBemerkningerKopi(O);
                }),
            Save<TLandsBemerkninger2KopiStateCO, bemerkninger2::TLandsBemerkninger2KopiState>(
                bemerkninger2::Bemerkninger2Facade::WireInterface, "saveLandsBemerkningerKopi",
                [](TSystemKlasse &S, TLandsBemerkninger2KopiStateCO *O) {
                    // Bemerkninger2Facade has an operation with the same name as the one in the
                    // row above. The coverage check therefore compares names with the interface in
                    // front: BemerkningerFacade.saveLandsBemerkningerKopi and
                    // Bemerkninger2Facade.saveLandsBemerkningerKopi count as two.
                    S.bemerkninger2Facade()->saveLandsBemerkningerKopi(O);
                }),
            Save<TFeltOverspringStateCO, opsaetning::TFeltOverspringState>(opsaetning::OpsaetningFacade::WireInterface,
                "gemOverspringsOplysninger",
                [](TSystemKlasse &S, TFeltOverspringStateCO *O) {
                    S.opsaetningFacade()->gemOverspringsOplysninger(1, u'E', O);
                }),
            Save<TMomsTilsvarStateCO, momsopgoerelse::TMomsTilsvarState>(
                momsopgoerelse::MomsOpgoerelseFacade::WireInterface, "saveMomsAngivelse",
                [this](TSystemKlasse &S, TMomsTilsvarStateCO *O) {
                    // The method returns an object, which is held so that its reference is given
                    // back. The row is not wrapped in AnswerAsItsOwnObject all the same: O itself
                    // must take the id "S9".
                    Held(S.momsOpgoerelseFacade()->saveMomsAngivelse(FFejl, false, O, 5001));
                }),
            Save<TPosteringStateCO, posteringer::TPosteringState>(posteringer::PosteringerFacade::WireInterface,
                "saveStatuspostering",
                [this](TSystemKlasse &S, TPosteringStateCO *O) {
                    // This row and the next, saveStatusposteringPrimo, take the same class and the
                    // same arguments through two facade methods. Each has a row of its own, as
                    // they are separate operations of the interface.
                    S.posteringerFacade()->saveStatuspostering(0, O, FFejl);
                }),
            Save<TPosteringStateCO, posteringer::TPosteringState>(posteringer::PosteringerFacade::WireInterface,
                "saveStatusposteringPrimo",
                [this](TSystemKlasse &S, TPosteringStateCO *O) {
                    S.posteringerFacade()->saveStatusposteringPrimo(0, O, FFejl);
                }),
            Save<TControlFakturaDetailStateCO, kasseregistrering::TControlFakturaDetailState>(
                kasseregistrering::KasseregistreringFacade::WireInterface, "saveControlFakturaDetailPostering",
                [this](TSystemKlasse &S, TControlFakturaDetailStateCO *O) {
                    // This save reports through three error objects of another class than FFejl,
                    // which is why the fixture has the FPosteringFejl pointers beside FFejl and
                    // FFejl2.
                    S.kasseregistreringFacade()->saveControlFakturaDetailPostering(
                        5001, FPosteringFejl1, FPosteringFejl2, FPosteringFejl3, O);
                }),

            Save<TEksternposteringStateCO, kasseregistrering::TEksternposteringState>(
                kasseregistrering::KasseregistreringFacade::WireInterface, "savePostering",
                [](TSystemKlasse &S, TEksternposteringStateCO *O) {
                    S.kasseregistreringFacade()->savePostering(O, false);
                }),
            // A remark confirmed away comes back from its save without id.
            Save<TBemerkningerOversigtStateCO, bemerkninger::TBemerkningerOversigtState>(
                bemerkninger::BemerkningerFacade::WireInterface, "saveBemOversigt",
                [](TSystemKlasse &S, TBemerkningerOversigtStateCO *O) {
                    // The warnings arrive in this list, which the row does not look at. If the
                    // save fails by throwing, the assignment of the returned list is not reached
                    // and there is nothing to free; otherwise the list belongs to the caller and
                    // is freed here.
                    generel::InvalidStateStates advarsler;
                    TKOVObjectList *liste = S.bemerkningerFacade()->saveBemOversigt(
                        advarsler, O, nullptr, 20250101, 4, false, bemerkninger::TypeList::ALLE, 5001, 0, 20251231);
                    FreeAndNilObjectList(liste);
                },
                std::string(), true),
            Save<TBemerkninger2OversigtStateCO, bemerkninger2::TBemerkninger2OversigtState>(
                bemerkninger2::Bemerkninger2Facade::WireInterface, "saveBemOversigt",
                [](TSystemKlasse &S, TBemerkninger2OversigtStateCO *O) {
                    // InvalidStateStates comes from generel and is shared by both remark facades,
                    // while TypeList is a separate type in each module's namespace.
                    generel::InvalidStateStates advarsler;
                    TKOVObjectList *liste = S.bemerkninger2Facade()->saveBemOversigt(
                        advarsler, O, nullptr, 20250101, 4, false, bemerkninger2::TypeList::ALLE, 5001, 0, 20251231);
                    FreeAndNilObjectList(liste);
                },
                std::string(), true),
            Save<TNotatStateCO, notater::TNotatState>(notater::NotaterFacade::WireInterface, "gemNotat",
                [this](TSystemKlasse &S, TNotatStateCO *O) {
                    S.notatFacade()->gemNotat(notater::Handlinger::GEM, Parametre(), O);
                }),
            Save<TAnalyseIntervalStateCO, opgoerelsebilleder::TAnalyseIntervalState>(
                opgoerelsebilleder::OpgoerelseBillederFacade::WireInterface, "saveAnalyseInterval",
                [this](TSystemKlasse &S, TAnalyseIntervalStateCO *O) {
                    S.opgoerelseBillederFacade()->saveAnalyseInterval(
                        1, QStringLiteral("B"), u'D', O, 4, 0, 5001, 20251231, FFejl, true);
                }),
            Save<TAnalyseNrDataStateCO, opgoerelsebilleder::TAnalyseNrDataState>(
                opgoerelsebilleder::OpgoerelseBillederFacade::WireInterface, "saveAnalyseBilleder",
                [this](TSystemKlasse &S, TAnalyseNrDataStateCO *O) {
                    // The two dates are passed by address and left as constructed. They are local,
                    // so nothing may keep their addresses after the call. FFejl and FFejl2 are
                    // both passed, which gives the facade a pointer for each of two errors.
                    TKOVDate fra;
                    TKOVDate til;
                    S.opgoerelseBillederFacade()->saveAnalyseBilleder(
                        O, 1, 4, FFejl, &fra, 0, 5001, FFejl2, &til, true, QString(), QStringLiteral("B"));
                }),
            Save<TTekstSumLinierStateCO, bestillingsmodul::TTekstSumLinierState>(
                bestillingsmodul::BestillingsModulFacade::WireInterface, "saveTekstSumLinieLand",
                [](TSystemKlasse &S, TTekstSumLinierStateCO *O) {
                    // The land, kreds and ejendom variants are three facade methods, not one with
                    // a level argument: they take 101 alone, then 4 beside it, then 4 and 5001.
                    // The class of the object is the same in the three rows.
                    S.bestillingsModulFacade()->saveTekstSumLinieLand(101, O, u'A');
                }),
            Save<TTekstSumLinierStateCO, bestillingsmodul::TTekstSumLinierState>(
                bestillingsmodul::BestillingsModulFacade::WireInterface, "saveTekstSumLinieKreds",
                [](TSystemKlasse &S, TTekstSumLinierStateCO *O) {
                    S.bestillingsModulFacade()->saveTekstSumLinieKreds(101, 4, O, u'A');
                }),
            Save<TTekstSumLinierStateCO, bestillingsmodul::TTekstSumLinierState>(
                bestillingsmodul::BestillingsModulFacade::WireInterface, "saveTekstSumLinieEjendom",
                [](TSystemKlasse &S, TTekstSumLinierStateCO *O) {
                    S.bestillingsModulFacade()->saveTekstSumLinieEjendom(101, 4, 5001, O, u'A');
                }),
            Save<TKoerselsTypeStateCO, bestillingsmodul::TKoerselsTypeState>(
                bestillingsmodul::BestillingsModulFacade::WireInterface, "saveKoerselsType",
                [](TSystemKlasse &S, TKoerselsTypeStateCO *O) { S.bestillingsModulFacade()->saveKoerselsType(O); }),
            // The ordering saves: an explicitly empty id is the server's removal.
            Save<TAfsnitStateCO, bestillingsmodul::TAfsnitState>(
                bestillingsmodul::BestillingsModulFacade::WireInterface, "saveAfsnit",
                [](TSystemKlasse &S, TAfsnitStateCO *O) {
                    // The empty text ahead of the true stands for no extra members; it is written
                    // out only to reach the last parameter of Save, Deletes. The other rows that
                    // end in an empty text and true do the same.
                    S.bestillingsModulFacade()->saveAfsnit(O, 3, 600, 1, 4, 5001, u'A', 1);
                },
                std::string(), true),
            Save<TNoteStateCO, bestillingsmodul::TNoteState>(
                bestillingsmodul::BestillingsModulFacade::WireInterface, "saveNote",
                [](TSystemKlasse &S, TNoteStateCO *O) {
                    S.bestillingsModulFacade()->saveNote(3, 600, 1, 4, O, 5001, u'A', 0);
                },
                std::string(), true),
            Save<TOverfoertRegnskabStateCO, bestillingsmodul::TOverfoertRegnskabState>(
                bestillingsmodul::BestillingsModulFacade::WireInterface, "gemOverfoertRegnskab",
                [](TSystemKlasse &S, TOverfoertRegnskabStateCO *O) {
                    S.bestillingsModulFacade()->gemOverfoertRegnskab(O);
                },
                std::string(), true),
            Save<TRegnskabStateCO, bestillingsmodul::TRegnskabState>(
                bestillingsmodul::BestillingsModulFacade::WireInterface, "saveRegnskab",
                [this](TSystemKlasse &S, TRegnskabStateCO *O) {
                    S.bestillingsModulFacade()->saveRegnskab(FFejl, false, QString(), O);
                },
                std::string(), true),
            Save<TRegnskabStateCO, bestillingsmodul::TRegnskabState>(
                bestillingsmodul::BestillingsModulFacade::WireInterface, "acceptRegnskabVirkdk",
                [this](TSystemKlasse &S, TRegnskabStateCO *O) {
                    // The facade method is called acceptRegnskabSaxen, the operation it sends
                    // acceptRegnskabVirkdk. The row has to name the operation, because the answers
                    // are built from its description and the request is searched for its name.
                    // IsSave does not count it as a save, so the coverage check would not notice
                    // if this row went away.
                    S.bestillingsModulFacade()->acceptRegnskabSaxen(FFejl, false, O);
                },
                std::string(), true),
            Save<TBestillingsnummerStateCO, bestillingsmodul::TBestillingsnummerState>(
                bestillingsmodul::BestillingsModulFacade::WireInterface, "saveBestillingsnummerLand",
                [](TSystemKlasse &S, TBestillingsnummerStateCO *O) {
                    S.bestillingsModulFacade()->saveBestillingsnummerLand(O);
                },
                std::string(), true),
            Save<TSamlebestillingsnummerStateCO, bestillingsmodul::TSamlebestillingsnummerState>(
                bestillingsmodul::BestillingsModulFacade::WireInterface, "saveSamlebestillingsnummer",
                [](TSystemKlasse &S, TSamlebestillingsnummerStateCO *O) {
                    S.bestillingsModulFacade()->saveSamlebestillingsnummer(4, O);
                },
                std::string(), true),
            Save<TUdgaveLandKredsStateCO, bestillingsmodul::TUdgaveLandKredsState>(
                bestillingsmodul::BestillingsModulFacade::WireInterface, "saveUdgavenavn",
                [](TSystemKlasse &S, TUdgaveLandKredsStateCO *O) {
                    S.bestillingsModulFacade()->saveUdgavenavn(501, 4, O);
                },
                std::string(), true),
            // The server's empty id says the overview row is gone.
            Save<TOversigtStateCO, udskrifter::TOversigtState>(
                udskrifter::UdskrifterFacade::WireInterface, "saveOversigt",
                [](TSystemKlasse &, TOversigtStateCO *O) { UdskrifterFacade()->saveOversigt(O); }, std::string(), true),
            Save<TOversigtStateCO, udskrifter::TOversigtState>(
                udskrifter::UdskrifterFacade::WireInterface, "anfPDFPrint",
                [](TSystemKlasse &, TOversigtStateCO *O) { UdskrifterFacade()->anfPDFPrint(O); }, std::string(), true),
            Save<TOversigtStateCO, udskrifter::TOversigtState>(
                udskrifter::UdskrifterFacade::WireInterface, "sendPDFTilArkiv",
                [](TSystemKlasse &, TOversigtStateCO *O) { UdskrifterFacade()->sendPDFTilArkiv(O); }, std::string(),
                true),
            // The data-transfer saves: the stored value's empty id says nothing is stored under it.
            Save<TVareTilGruppeStateCO, dataoverforsel::TVareTilGruppeState>(
                dataoverforsel::DataoverforselFacade::WireInterface, "gemVareTilGruppe",
                [](TSystemKlasse &S, TVareTilGruppeStateCO *O) { S.DataoverforselFacade()->gemVareTilGruppe(O, true); },
                std::string(), true),
            Save<TKonteringsreglStateCO, dataoverforsel::TKonteringsreglState>(
                dataoverforsel::DataoverforselFacade::WireInterface, "gemKonteringsregl",
                [](TSystemKlasse &S, TKonteringsreglStateCO *O) {
                    S.DataoverforselFacade()->gemKonteringsregl(true, O);
                },
                std::string(), true),
            Save<TGruppeStateCO, dataoverforsel::TGruppeState>(
                dataoverforsel::DataoverforselFacade::WireInterface, "gemGruppe",
                [](TSystemKlasse &S, TGruppeStateCO *O) { S.DataoverforselFacade()->gemGruppe(O); }, std::string(),
                true),
            Save<TLaanRegelStateCO, dataoverforsel::TLaanRegelState>(
                dataoverforsel::DataoverforselFacade::WireInterface, "gemLaanRegel",
                [](TSystemKlasse &S, TLaanRegelStateCO *O) { S.DataoverforselFacade()->gemLaanRegel(4, -1, O); },
                std::string(), true),
            Save<TKundesegmentKonteringStateCO, dataoverforsel::TKundesegmentKonteringState>(
                dataoverforsel::DataoverforselFacade::WireInterface, "saveKundesegmentKontering",
                [](TSystemKlasse &S, TKundesegmentKonteringStateCO *O) {
                    S.DataoverforselFacade()->saveKundesegmentKontering(O);
                },
                std::string(), true),
            Save<TKundesegmentStateCO, dataoverforsel::TKundesegmentState>(
                dataoverforsel::DataoverforselFacade::WireInterface, "saveKundesegment",
                [](TSystemKlasse &S, TKundesegmentStateCO *O) { S.DataoverforselFacade()->saveKundesegment(O); },
                std::string(), true),
            Save<TVaretekstMomsStateCO, dataoverforsel::TVaretekstMomsState>(
                dataoverforsel::DataoverforselFacade::WireInterface, "saveVaretekstMoms",
                [this](TSystemKlasse &S, TVaretekstMomsStateCO *O) {
                    // Two errors may come back from one save here, so two pointers go in. For an
                    // answer without a usable value it is still O's own error and the code of the
                    // failed save that count; the objects behind the pointers are freed unread.
                    S.DataoverforselFacade()->saveVaretekstMoms(O, FFejl, FFejl2);
                },
                std::string(), true),
            Save<TVaretekstIndividuelStateCO, dataoverforsel::TVaretekstIndividuelState>(
                dataoverforsel::DataoverforselFacade::WireInterface, "saveVaretekstIndividuelUdenMoms",
                [this](TSystemKlasse &S, TVaretekstIndividuelStateCO *O) {
                    // This row and the next, saveVaretekstIndividuelMedMoms, use the same class,
                    // number and error pointers, and differ only in the facade method and thus in
                    // the operation sent.
                    S.DataoverforselFacade()->saveVaretekstIndividuelUdenMoms(O, 29384762, FFejl, FFejl2);
                },
                std::string(), true),
            Save<TVaretekstIndividuelStateCO, dataoverforsel::TVaretekstIndividuelState>(
                dataoverforsel::DataoverforselFacade::WireInterface, "saveVaretekstIndividuelMedMoms",
                [this](TSystemKlasse &S, TVaretekstIndividuelStateCO *O) {
                    S.DataoverforselFacade()->saveVaretekstIndividuelMedMoms(O, 29384762, FFejl, FFejl2);
                },
                std::string(), true),
            Save<TLandsVaretekstIndividuelStateCO, dataoverforsel::TLandsVaretekstIndividuelState>(
                dataoverforsel::DataoverforselFacade::WireInterface, "saveVaretekstIndividuelLand",
                [this](TSystemKlasse &S, TLandsVaretekstIndividuelStateCO *O) {
                    // The land variant has a client class and a value type of its own and takes no
                    // number between the object and the errors.
                    S.DataoverforselFacade()->saveVaretekstIndividuelLand(O, FFejl, FFejl2);
                },
                std::string(), true),
            Save<TVaretekstDropStateCO, dataoverforsel::TVaretekstDropState>(
                dataoverforsel::DataoverforselFacade::WireInterface, "saveVaretekstDrop",
                [this](TSystemKlasse &S, TVaretekstDropStateCO *O) {
                    S.DataoverforselFacade()->saveVaretekstDrop(O, FFejl, FFejl2);
                },
                std::string(), true),
            Save<TVaretekstKontokoblingStateCO, dataoverforsel::TVaretekstKontokoblingState>(
                dataoverforsel::DataoverforselFacade::WireInterface, "saveVaretekstKontokobling",
                [this](TSystemKlasse &S, TVaretekstKontokoblingStateCO *O) {
                    S.DataoverforselFacade()->saveVaretekstKontokobling(O, FFejl, FFejl2);
                },
                std::string(), true),
            Save<TLeverandoerStateCO, dataoverforsel::TLeverandoerState>(
                dataoverforsel::DataoverforselFacade::WireInterface, "saveLeverandoer",
                [this](TSystemKlasse &S, TLeverandoerStateCO *O) {
                    S.DataoverforselFacade()->saveLeverandoer(O, FFejl, FFejl2);
                },
                std::string(), true),
            Save<TMellemregningKontoStateCO, dataoverforsel::TMellemregningKontoState>(
                dataoverforsel::DataoverforselFacade::WireInterface, "saveMellemregningKonto",
                [this](TSystemKlasse &S, TMellemregningKontoStateCO *O) {
                    S.DataoverforselFacade()->saveMellemregningKonto(O, FFejl, FFejl2);
                },
                std::string(), true),
            Save<TBilagskonteringRegelStateCO, dataoverforsel::TBilagskonteringRegelState>(
                dataoverforsel::DataoverforselFacade::WireInterface, "saveBilagskonteringRegel",
                [this](TSystemKlasse &S, TBilagskonteringRegelStateCO *O) {
                    // This save has a single error pointer, unlike the data-transfer rows just
                    // before it.
                    S.DataoverforselFacade()->saveBilagskonteringRegel(O, FFejl);
                },
                std::string(), true),
            // The invoicing saves: an answer without the stored value or its id keeps the object.
            Save<TBetalBetingStateCO, fakturering::TBetalBetingState>(
                fakturering::FaktureringFacade::WireInterface, "saveBetalBeting",
                [](TSystemKlasse &S, TBetalBetingStateCO *O) { S.faktureringFacade()->saveBetalBeting(10001, O); },
                R"({"niveau":{"value":1}})"),
            Save<TIndbetalMaadeStateCO, fakturering::TIndbetalMaadeState>(fakturering::FaktureringFacade::WireInterface,
                "saveIndbetalMaade",
                [](TSystemKlasse &S, TIndbetalMaadeStateCO *O) { S.faktureringFacade()->saveIndbetalMaade(10001, O); }),
            Save<TKundeStateCO, fakturering::TKundeState>(
                fakturering::FaktureringFacade::WireInterface, "saveKunde",
                [](TSystemKlasse &S, TKundeStateCO *O) { S.faktureringFacade()->saveKunde(10001, O); },
                R"({"betalbetingniveau":{"value":1}})"),
            Save<TVareStateCO, fakturering::TVareState>(fakturering::FaktureringFacade::WireInterface, "saveVare",
                [this](TSystemKlasse &S, TVareStateCO *O) { S.faktureringFacade()->saveVare(10001, O, FFejl); }),
            Save<TBlanketStateCO, fakturering::TBlanketState>(fakturering::FaktureringFacade::WireInterface,
                "saveBlanket",
                [](TSystemKlasse &S, TBlanketStateCO *O) { S.faktureringFacade()->saveBlanket(10001, O); }),
            Save<TBlanketLinieStateCO, fakturering::TBlanketLinieState>(
                fakturering::FaktureringFacade::WireInterface, "saveBlanketLinie",
                [](TSystemKlasse &S, TBlanketLinieStateCO *O) { S.faktureringFacade()->saveBlanketLinie(10001, O); },
                R"({"kodeAflusning":" "})"),
            // The data export's saves: an explicitly empty id says that nothing stands.
            Save<TExportFilterStateCO, udlaes::TExportFilterState>(
                udlaes::UdlaesFacade::WireInterface, "saveExportFilter",
                [](TSystemKlasse &S, TExportFilterStateCO *O) { S.udlaesFacade()->saveExportFilter(4, 10001, O); },
                std::string(), true),
            Save<TUdlaesSkabelonStateCO, udlaes::TUdlaesSkabelonState>(
                udlaes::UdlaesFacade::WireInterface, "saveUdlaesSkabelon",
                [](TSystemKlasse &S, TUdlaesSkabelonStateCO *O) { S.udlaesFacade()->saveUdlaesSkabelon(4, 10001, O); },
                std::string(), true),
            Save<TUdlaesDataStateCO, udlaes::TUdlaesDataState>(
                udlaes::UdlaesFacade::WireInterface, "saveUdlaesData",
                [](TSystemKlasse &S, TUdlaesDataStateCO *O) { S.udlaesFacade()->saveUdlaesData(10001, O); },
                std::string(), true),
            Save<TUdlaesIntervalStateCO, udlaesdebetkredit::TUdlaesIntervalState>(
                udlaesdebetkredit::UdlaesDebetKreditFacade::WireInterface, "saveUdlaesInterval",
                [](TSystemKlasse &S, TUdlaesIntervalStateCO *O) {
                    // The interval type is a constant of udlaesdebetkredit, which has its own
                    // interface list in kModules. The header of its facade object nevertheless
                    // lies in modules/udlaes, and SetUp has no registration call named after it.
                    S.udlaesDebetKreditFacade()->saveUdlaesInterval(
                        udlaesdebetkredit::UdlaesIntervalType::RESULTATKONTI, O);
                },
                std::string(), true),
            // A stored template answered under another id comes back as that id's object.
            AnswerAsItsOwnObject(Save<TUdskriftSkabelonStateCO, udskrifter::TUdskriftSkabelonState>(
                udskrifter::UdskrifterFacade::WireInterface, "saveUdskriftSkabelon",
                [this](TSystemKlasse &, TUdskriftSkabelonStateCO *O) {
                    // The facade is reached through the free function UdskrifterFacade(), as in
                    // the other rows of that module, and not through the system object. If the
                    // save gives back O itself, O is already in FHeld from Make, and a second
                    // entry would free it twice; an object for another id, "S9" in the success
                    // case, is a new one and has to be held.
                    if (auto *gemt = UdskrifterFacade()->saveUdskriftSkabelon(O); gemt != O)
                        Held(gemt);
                })),
        };
    }

    TProcessState FProcessState;
    TSystemKlasse *FSystem = nullptr;
    // Answers the facades' requests from its queue and records their text. When the queue is empty
    // it answers {}, so a save that sent a second request would not be stopped by the transport
    // but would show up in the count of requests.
    TCannedExchange FExchange;
    // References the fixture owes: filled by Held and worked off in TearDown. It grows with each
    // object made, over the whole run of rows, so objects of earlier rows may still be alive while
    // later rows run.
    std::vector<TKOVForretningsKlasse *> FHeld;
    // Null at the start of each save, first through these initial values and then through
    // FreeErrors, which runs after each Call in the loop.
    TMultiError *FFejl = nullptr;
    TMultiError *FFejl2 = nullptr;
    TPosteringError *FPosteringFejl1 = nullptr;
    TPosteringError *FPosteringFejl2 = nullptr;
    TPosteringError *FPosteringFejl3 = nullptr;
};

TEST_F(FacadeSaveAnswerTest, ASaveAnsweredWithoutTheStoredIdFailsAndKeepsTheObject)
{
    // The rows run in one test, so checks that may fail for a single row are EXPECTs and the loop
    // goes on to the next. SCOPED_TRACE adds the operation and the kind of answer to the message
    // of a failure.
    for (const TSave &save : Saves()) {
        const TWireOperation *op = Wire::FindOperation(*save.Interface, save.Operation);
        // An ASSERT, as op is dereferenced just below. A misspelt operation, or one under the
        // wrong interface, ends the whole test here.
        ASSERT_NE(op, nullptr) << save.Operation;
        // Three faulty answers for the row. For savePrisgruppe, loaded under "S1", they are a
        // structure without the id key, one with "id":"" and no returnValue at all; each must give
        // ErrUnknownServerError with the object still under "S1". For saveAfsnit the second one
        // must instead end without an error and with nothing found under "S1".
        const struct
        {
            const char *Navn;
            std::string Answer;
            // True at most for the "empty id" answer, and there only if the row allows a deletion.
            bool Deleted;
        } answers[] = {
            {"no id", Answer(*op, save.Extra, nullptr), false},
            {"empty id", Answer(*op, save.Extra, ""), save.DeletesForAnEmptyId},
            {"no value", Answer(*op, save.Extra, nullptr, false), false},
        };
        for (const auto &a : answers) {
            SCOPED_TRACE(std::string(save.Operation) + ", " + a.Navn);
            TKOVCorbaObject *obj = Made(save);
            // Made has already recorded the failure, so the row's other answers can still be
            // tried.
            if (!obj)
                continue;
            // Taken before the save, as the save may change the id or delete the object; after a
            // deletion only this copy is used for the look-up.
            const QString id = obj->ObjectID();
            // The JSON of the value the object would send, taken before the save and again after a
            // failed one. Equal texts show that the faulty answer was not copied into the object;
            // the "Redigeret" put in by Loaded is what an empty answer would wipe out.
            const std::string sent = save.Sent(obj);
            // Cleared after the object is made, so the count below covers the save alone.
            FExchange.Requests.clear();
            // Assigning the queue also drops an answer an earlier save did not fetch, so one
            // failed row does not shift the answers of the next.
            FExchange.Answers = {a.Answer};
            // Runs the save and gives the code it failed with. -1 is the value for a save that
            // ended without an error, which is why the deleted and the stored cases below compare
            // with it.
            const int code = facadetest::SaveErrorCode([&] { save.Call(obj); });
            // Done before the checks, which read the object's own error and the recorded requests,
            // not the pointers freed here.
            FreeErrors();
            EXPECT_EQ(FExchange.Requests.size(), 1u) << "the save sends its operation once";
            // EXPECT_EQ above does not stop the test, so back() has to be guarded against an empty
            // list. In that case npos is compared with npos and this check fails as well.
            EXPECT_NE(FExchange.Requests.empty() ? std::string::npos : FExchange.Requests.back().find(op->Name),
                std::string::npos);
            if (a.Deleted) {
                EXPECT_EQ(code, -1);
                // The registry must no longer know the id. From here obj is left alone, and the
                // checks for a kept object are skipped with the continue.
                EXPECT_EQ(Found(save.Class, id), nullptr);
                continue;
            }
            EXPECT_EQ(code, TQ27CorbaFacade::ErrUnknownServerError);
            if (save.ErrorOnObject) {
                // An object with no error set counts as code 0, so the check reports a mismatch
                // instead of reading through a null pointer.
                EXPECT_EQ(obj->Error() ? obj->Error()->Code() : 0, TQ27CorbaFacade::ErrUnknownServerError);
            }
            EXPECT_EQ(obj->ObjectID(), id);
            EXPECT_EQ(save.Sent(obj), sent) << "the object keeps what it held";
            // The registration must still lead to this very object: neither dropped nor replaced
            // by another one loaded under the same id.
            EXPECT_EQ(Found(save.Class, id), obj);
        }
        // The same save answered with its stored value takes it.
        SCOPED_TRACE(std::string(save.Operation) + ", stored");
        // The counter-check: with the same extra members and a proper id the save must pass.
        // Without it, a facade that failed on every answer would satisfy the checks for a kept
        // object above.
        TKOVCorbaObject *obj = Made(save);
        if (!obj)
            continue;
        // "S9" differs from the "S1" of the loaded object, so the id shows whether the answer was
        // taken or the object just kept its own.
        FExchange.Answers = {Answer(*op, save.Extra, "S9")};
        EXPECT_EQ(facadetest::SaveErrorCode([&] { save.Call(obj); }), -1);
        FreeErrors();
        // Either the sent object now has the new id, or, for rows wrapped in AnswerAsItsOwnObject,
        // an object of the row's class is registered under it.
        if (save.TakesAnswer)
            EXPECT_EQ(obj->ObjectID(), QStringLiteral("S9"));
        else
            EXPECT_NE(Found(save.Class, QStringLiteral("S9")), nullptr);
    }
}

// Compares the table with the interface descriptions in one direction: a save without a row fails,
// while a row for an operation that IsSave does not count is accepted. No save is sent, since the
// rows are only listed and neither Make nor Call runs.
TEST_F(FacadeSaveAnswerTest, TheTableDrivesEverySaveOfTheServerInterfaces)
{
    std::set<std::string> driven;
    // The name is formed as in kNotTakenIntoAnObject, "BudgetFacade.saveProdukt" for example, so
    // that the table, the exceptions and the interfaces can be compared as plain texts.
    for (const TSave &save : Saves())
        driven.insert(std::string(save.Interface->ShortName) + "." + std::string(save.Operation));
    for (const auto &module : kModules) {
        for (std::size_t i = 0; i < module.Count; ++i) {
            const TWireInterface &iface = *module.Interfaces[i];
            for (std::size_t k = 0; k < iface.OperationCount; ++k) {
                const TWireOperation &op = iface.Operations[k];
                const std::string name = std::string(iface.ShortName) + "." + std::string(op.Name);
                // An exception is taken out by its full name. To drive such a save, a row is added
                // to Saves() and its entry in the exceptions removed; with both in place the row
                // runs, but this check does not depend on it.
                if (!IsSave(op) || kNotTakenIntoAnObject.contains(name))
                    continue;
                // An EXPECT, so one run lists all the saves that lack a row.
                EXPECT_TRUE(driven.contains(name)) << name << " is a save the table does not drive";
            }
        }
    }
}

} // namespace FacadeSaveAnswerTest
