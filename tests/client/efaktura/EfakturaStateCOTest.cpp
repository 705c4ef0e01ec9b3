// The e-invoice client objects' own rules: the receipt's zero amounts and registration read as no value, the
// payment-solution texts, the 64-bit CVR numbers over 32-bit members, the searches' ids and hidden members
// as sent, and the bank-data record's id, account list and copy.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/efaktura/dk_kov_q27_efaktura_co.h"
#include "interfaces/efaktura/dk_kov_q27_efaktura_i.h"
#include "kovtools/KOVList.h"
#include "modules/efaktura/businessclasses/ActivateServiceAgreementStateCO.h"
#include "modules/efaktura/businessclasses/BcAftaleCertifikatStateCO.h"
#include "modules/efaktura/businessclasses/EfakturaRegistration.h"
#include "modules/efaktura/businessclasses/KredsBankOplStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/Q27CorbaObject.h"

namespace EfakturaStateCOTest {

using statecotests::FromJson;
using statecotests::Loaded;
using statecotests::MakeNew;
using statecotests::Saved;

class EfakturaStateCOTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterEfakturaClasses(); }

    // An account of a property, live and registered, with the caller's reference.
    static TEjendomsKontoStateCO *Konto(const std::string &Id)
    {
        const auto value = FromJson<efaktura::TEjendomsKontoState>(R"({"id":")" + Id + R"(","sysNr":5001})");
        return TQ27CorbaFacade::GetObjectFromState<TEjendomsKontoStateCO>(value->id(), value);
    }

    static bool Live(const std::string &Id)
    {
        TKOVForretningsKlasse *found
            = TKOVCorbaObject::Find(TEjendomsKontoStateCO::StaticClass(), QString::fromStdString(Id));
        TKOVForretningsKlasse::Free(found);
        return found != nullptr;
    }
};

TEST_F(EfakturaStateCOTest, AReceiptReadsZeroAmountsAndRegistrationAsNoValue)
{
    const auto kvittering = Loaded<TEFakturaKvitteringStateCO>(FromJson<efaktura::TEFakturaKvitteringState>(
        R"({"id":"K1","tilbageFoertBelob":0,"maxBelob":250.5,"modtagerRegNr":0,"modtagerKontoNr":4455})"));
    EXPECT_EQ(kvittering->tilbageFoertBelob(), TQ27CorbaObject::NullFloat);
    EXPECT_EQ(kvittering->maxBelob(), 250.5);
    EXPECT_EQ(kvittering->modtagerRegNr(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(kvittering->modtagerKontoNr(), 4455);
}

TEST_F(EfakturaStateCOTest, EveryPaymentSolutionCodeHasAText)
{
    const struct
    {
        int Code;
        const char *Text;
    } cases[] = {
        {0, "Alle"},
        {1, "Overførselsservice"},
        {2, "Bank Connect"},
        {3, "Nordea"},
        {4, "Danske Bank"},
        {9, "Bank Connect kontokik"},
        {10, "Nordea kontokik"},
        {11, "Danske Bank kontokik"},
        {5, "Ukendt"},
        {8, "Ukendt"},
        {12, "Ukendt"},
        {-1, "Ukendt"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TBcAftaleCertifikatStateCO::BetalLosningText(c.Code), QString::fromUtf8(c.Text)) << c.Code;
}

// The agreement's text follows its code, also as the grids read it by name; the CVR number -1 of the
// 32-bit member stays -1.
TEST_F(EfakturaStateCOTest, AnAgreementShowsItsSolutionAndItsCvrNumberSignExtended)
{
    const auto aftale = Loaded<TBcAftaleCertifikatStateCO>(FromJson<efaktura::TBcAftaleCertifikatState>(
        R"({"id":"A1","aftaleNr":"BC-1","cvr":-1,"betalLosning":0,"ophort":20251231})"));
    EXPECT_EQ(aftale->bBetalLosningText(), QStringLiteral("Alle"));
    EXPECT_EQ(aftale->cvr(), -1);
    EXPECT_EQ(aftale->ophort()->AsInteger(), 20251231);
    const auto danske = Loaded<TBcAftaleCertifikatStateCO>(
        FromJson<efaktura::TBcAftaleCertifikatState>(R"({"id":"A2","betalLosning":11})"));
    EXPECT_EQ(danske->GetPropertyByName(QStringLiteral("bBetalLosningText")).toString(),
        QStringLiteral("Danske Bank kontokik"));

    const auto kopi = MakeNew<TBcAftaleCertifikatStateCO>();
    kopi->Assign(aftale.get());
    EXPECT_EQ(kopi->cvr(), -1);
    EXPECT_EQ(kopi->aftaleNr(), QStringLiteral("BC-1"));
}

TEST_F(EfakturaStateCOTest, ARegistrationSendsItsCvrNumberInThirtyTwoBitsAndNoServiceProvider)
{
    const auto aftale = MakeNew<TActivateServiceAgreementStateCO>();
    aftale->Setcvr(12121212);
    aftale->SetkredsNr(4);
    aftale->SetbetalLosning(11);
    aftale->SetaktivieringsKode(QStringLiteral("4711"));
    const std::string sendt = Saved<efaktura::TActivateServiceAgreementState>(aftale.get());
    EXPECT_NE(sendt.find(R"("cvr":12121212,)"), std::string::npos) << sendt;
    EXPECT_NE(sendt.find(R"("bicCode":"",)"), std::string::npos) << sendt;
    EXPECT_NE(sendt.find(R"("serviceprovider":false)"), std::string::npos) << sendt;
    EXPECT_NE(sendt.find(R"("aktivieringsKode":"4711")"), std::string::npos) << "the request itself carries the code";

    // Its low 32 bits would be another company's number.
    aftale->Setcvr(0x100000000LL + 12121212);
    EXPECT_ANY_THROW(Saved<efaktura::TActivateServiceAgreementState>(aftale.get()));
}

// The searches' own ids stay empty however the object is keyed, the bank search's CVR number goes as
// "cvrnr", and the receipts' search never names an invoice.
TEST_F(EfakturaStateCOTest, TheSearchesSendTheirOwnIdsAndHiddenMembersEmpty)
{
    const auto bank = MakeNew<TBankOplSoegeParamStateCO>();
    ASSERT_FALSE(bank->ObjectID().isEmpty());
    bank->SetcvrNr(12121212);
    bank->SetkredsNr(4);
    bank->SetbetalLosning(9);
    EXPECT_EQ(Saved<efaktura::TBankOplSoegeParamState>(bank.get()),
        R"({"id":"","bcaftalecertifikatID":"","cvrnr":12121212,"kredsNr":4,"betalLosning":9,)"
        R"("visAktive":false,"visOphoerte":false,"visNye":false})");

    const auto kvittering = MakeNew<TEFakturaKvitteringSoegeParamStateCO>();
    kvittering->SetcvrNr(29384762);
    const std::string sendt = Saved<efaktura::TEFakturaKvitteringSoegeParamState>(kvittering.get());
    EXPECT_NE(sendt.find(R"("fakturaId":"")"), std::string::npos) << sendt;
}

TEST_F(EfakturaStateCOTest, ABankDataRecordIsKeyedByItsIdAndSendsIt)
{
    const std::string value = R"({"id":"KB7","kredsNr":4,"sysNr":5001,"ejendomsNr":10001,"regNr":6010,)"
                              R"("kontoNr":4455,"mandatTil":99991231,"kontoArray":[{"id":"EK1","sysNr":5001,)"
                              R"("kontoudtogKontogrund":6010,"kontoudtogKontospec":0}]})";
    const auto opl = Loaded<TKredsBankOplStateCO>(FromJson<efaktura::TKredsBankOplState>(value));
    EXPECT_EQ(opl->ObjectID(), QStringLiteral("KB7"));
    EXPECT_EQ(opl->id(), QStringLiteral("KB7"));
    EXPECT_EQ(opl->kontoListe, nullptr) << "only the facade builds the account list";
    const std::string sendt = Saved<efaktura::TKredsBankOplState>(opl.get());
    EXPECT_EQ(sendt.rfind(R"({"id":"KB7",)", 0), 0u) << sendt;
    EXPECT_NE(sendt.find(R"("kontoudtogKontogrund":6010)"), std::string::npos) << "the accounts go back as they came";

    // A new record sends its empty id, not its client key.
    const auto ny = MakeNew<TKredsBankOplStateCO>();
    EXPECT_EQ(Saved<efaktura::TKredsBankOplState>(ny.get()).rfind(R"({"id":"",)", 0), 0u);
}

TEST_F(EfakturaStateCOTest, ACopiedBankDataRecordSharesTheAccountsButNotTheListOrTheKey)
{
    const auto kilde = Loaded<TKredsBankOplStateCO>(FromJson<efaktura::TKredsBankOplState>(
        R"({"id":"KB7","sysNr":5001,"ejendomsNavn":"Østergård","kontoArray":[{"id":"EK1"}]})"));
    kilde->SetKontoListe(new TKOVObjectList);
    const auto kopi = MakeNew<TKredsBankOplStateCO>();
    const QString noegle = kopi->ObjectID();
    kopi->Assign(kilde.get());
    EXPECT_EQ(kopi->ObjectID(), noegle);
    EXPECT_EQ(kopi->id(), QStringLiteral("KB7"));
    EXPECT_EQ(kopi->ejendomsNavn(), QStringLiteral("Østergård"));
    ASSERT_EQ(kopi->kontoArray().size(), 1);
    EXPECT_EQ(kopi->kontoArray().front().get(), kilde->kontoArray().front().get());
    EXPECT_EQ(kopi->kontoListe, nullptr);
}

// The record holds one reference to each account of its list: a new list, or its end, gives back each
// once. The test keeps a reference of its own to the first accounts, so one released twice would be gone.
TEST_F(EfakturaStateCOTest, TheAccountListGoesWithItsRecordOrItsReplacement)
{
    const char *const foerste[] = {"EK1", "EK2", "EK3"};
    std::vector<TEjendomsKontoStateCO *> egne;
    auto *liste = new TKOVObjectList;
    for (const char *id : foerste) {
        TEjendomsKontoStateCO *konto = Konto(id);
        konto->IncRefCount();
        egne.push_back(konto);
        liste->Add(konto);
    }
    auto opl = MakeNew<TKredsBankOplStateCO>();
    opl->SetKontoListe(liste);
    auto *anden = new TKOVObjectList;
    anden->Add(Konto("EK4"));
    opl->SetKontoListe(anden);
    for (std::size_t i = 0; i < egne.size(); ++i) {
        EXPECT_TRUE(Live(foerste[i])) << foerste[i] << " released more than once";
        egne[i]->Free();
        EXPECT_FALSE(Live(foerste[i])) << foerste[i] << " never released";
    }
    EXPECT_TRUE(Live("EK4"));
    opl.reset();
    EXPECT_FALSE(Live("EK4")) << "the record's end gives its accounts back";

    // One without a list ends as well.
    MakeNew<TKredsBankOplStateCO>().reset();
}

} // namespace EfakturaStateCOTest
