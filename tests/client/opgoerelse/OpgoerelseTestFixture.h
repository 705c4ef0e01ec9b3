#pragma once

// The fixture of the statement facade's tests of status slips, checks, locks and closings: the member of
// system number 5001 as the current one on request, slips and tasks on the wire, and server messages.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "client/FacadeTestFixture.h"
#include "client/StateCOTestUtil.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "modules/generel/businessclasses/GenerelRegistration.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseRegistration.h"

namespace opgoerelsetest {

inline EInvalidStateException Afvisning(int Code)
{
    return EInvalidStateException(QStringLiteral("c"), QStringLiteral("o1"), QString(), Code,
        QStringLiteral("Afvist af serveren"), {}, generel::ErrorType(0));
}

// A list of server messages, one per code, as an out parameter carries it.
inline std::string Beskeder(std::initializer_list<int> Koder)
{
    std::string items;
    for (const int kode : Koder)
        items += std::string(items.empty() ? "" : ",") + R"({"cName":"c","objectID":"","propertyName":"","errorCode":)"
            + std::to_string(kode) + R"(,"errorText":"Tekst","errorTexts":[],"errorOfType":{"value":0}})";
    return "[0,[" + items + "]]";
}

// A slip with every member set, times included.
const std::string kSeddel
    = R"({"id":"s1","systemNr":5002,"datoFra":20240101,"datoTil":20241231,"dannetDato":20240105,)"
      R"("dannetKlok":80000,"dannetIni":"LM","gemtDato":20240106,"gemtKlok":81500,"gemtIni":"LM",)"
      R"("godkendtDato":20240110,"godkendtKlok":100000,"godkentIni":"KÆ","overfortDato":0,"overfortKlok":0,)"
      R"("overfoertIni":"","afvistDato":0,"afvistKlok":0,"afvistIni":"","laasOpMarkering":"1"})";

// A statement task.
const std::string kTask
    = R"({"id":"t1","iBrug":true,"datoFra":20240101,"datoTil":20241231,"opgoerelsesomraade":"Skat",)"
      R"("overfoertTilTs":"","overfoertTilZjAlm":"","overfoertTilZjProd":"","overfoertTilFoei":"",)"
      R"("tilstandOpgoerelse":"T","tilstandFaerdiggoerelse":"","udskriftNr1":11,"udskriftNr2":12,"sted":true,)"
      R"("produktionsgren":false,"omfang":true,"virksomhedsType":1,"beskatningsform":2,"erIs":true,)"
      R"("isDeltager":false,"statistik":true,"foeiStatistik":false,"prodOmfang":true,"sammenligningstal":false,)"
      R"("analyser":true,"kontrolTs":false,"kodeLandmand":true,"selskab":1,"almindelig":false,"laasOpMarkering":"0"})";

class TOpgoerelseTest : public TFacadeTest<TOpgoerelseFacadeCO>
{
protected:
    void RegisterClasses() override
    {
        RegisterHovedmodulClasses();
        RegisterGenerelClasses();
        RegisterOpgoerelseClasses();
    }

    // Makes the member of system number 5001 current.
    void ChooseMember()
    {
        const auto value = statecotests::FromJson<hovedmodul::TMedlemsoplysningerState>(
            R"({"id":"m1","systemNummer":5001,"kredsNummer":4})");
        FSystem->SetaktueltMedlem(TQ27CorbaFacade::GetObjectFromState<TMedlemsoplysningerStateCO>(value->id(), value));
    }

    // Holds an error list until the test ends.
    template<class T>
    T *HeldErrors(T *Errors)
    {
        FErrors.emplace_back(Errors);
        return Errors;
    }

    // A pointer that no call may hand out: an output left as it was still holds it.
    TMultiError *Untouched() { return reinterpret_cast<TMultiError *>(this); }

    std::vector<std::unique_ptr<TKOVError>> FErrors;
};

} // namespace opgoerelsetest
