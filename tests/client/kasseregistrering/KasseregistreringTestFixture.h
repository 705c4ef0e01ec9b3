#pragma once

// The fixture of the cash-book tests: the module's classes registered, posting values on the wire, and
// server message lists as an out parameter carries them.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "client/FacadeTestFixture.h"
#include "client/StateCOTestUtil.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "modules/generel/businessclasses/GenerelRegistration.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringRegistration.h"
#include "modules/main/SystemKlasse.h"

namespace kassetest {

using TPostingValue = kasseregistrering::TEksternposteringState;

// A stored posting value of id Id: 5 January 2024, account 1010 05, amount 100, text from the posting;
// Edit changes it further.
inline std::shared_ptr<TPostingValue> PostingValue(
    const QString &Id, const std::function<void(TPostingValue &)> &Edit = nullptr)
{
    auto value = std::make_shared<TPostingValue>();
    value->setId(Id);
    value->setSystemNummer(5001);
    value->setPosteringsDato(20240105);
    value->setGammelPosteringsDato(20240105);
    value->setPosteringsType(QChar(u'E'));
    value->setIndberetterKode(QChar(u' '));
    value->setLobenummerPostering(7);
    value->setKontoGrundkonto(1010);
    value->setKontoSpecifikation(5);
    value->setBilagPostering(12);
    value->setTekstPostering(QStringLiteral("Foder"));
    value->setBelob(100);
    value->setKodeMoms(-1);
    value->setKodeSted(-1);
    value->setKodeProduktionsgren(-1);
    value->setKodeBetalingsart(3);
    value->setKodeAjour(QChar(u' '));
    value->setKodeGodkend(QChar(u'K'));
    value->setKodeAflusning(QChar(u' '));
    value->setKodePerson(QChar(u' '));
    value->setKodeVirkprivat(QChar(u' '));
    value->setUrlOprindelse(QChar(u' '));
    if (Edit)
        Edit(*value);
    return value;
}

inline std::string PostingJson(const QString &Id, const std::function<void(TPostingValue &)> &Edit = nullptr)
{
    return statecotests::Json(PostingValue(Id, Edit));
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

class TKasseregistreringTest : public TFacadeTest<TKasseregistreringFacadeCO>
{
protected:
    void RegisterClasses() override
    {
        RegisterHovedmodulClasses();
        RegisterGenerelClasses();
        RegisterKasseregistreringClasses();
    }

    // Makes the member of system number 5001 current.
    void ChooseMember()
    {
        const auto value = statecotests::FromJson<hovedmodul::TMedlemsoplysningerState>(
            R"({"id":"m1","systemNummer":5001,"kredsNummer":4})");
        FSystem->SetaktueltMedlem(TQ27CorbaFacade::GetObjectFromState<TMedlemsoplysningerStateCO>(value->id(), value));
    }

    // A posting the grid holds, stored on the server as id p1.
    TEksternposteringStateCO *StoredPosting(const std::function<void(TPostingValue &)> &Edit = nullptr)
    {
        const auto value = PostingValue(QStringLiteral("p1"), Edit);
        return Held(TQ27CorbaFacade::GetObjectFromState<TEksternposteringStateCO>(value->id(), value));
    }
};

} // namespace kassetest
