#pragma once

// The fixture of the import dialogs' tests: the cash book's and bank data's classes and screens
// registered, district 4 with property 5001 current for a logged-on user, every server operation
// answered from its own queue (error texts from none), and the message boxes recorded and answered.

#include <memory>
#include <string>

#include <QStringList>

#include "client/ShellDialogTestFixture.h"
#include "client/StateCOTestUtil.h"
#include "client/kasseregistrering/KasseregistreringTestFixture.h"
#include "interfaces/bankdata/dk_kov_q27_bankdata_i.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/bankdata/businessclasses/BankdataRegistration.h"
#include "modules/bankdata/forms/BankdataModule.h"
#include "modules/kasseregistrering/forms/KasseregistreringModule.h"
#include "modules/kontokoblinger/forms/KontokoblingerModule.h"

namespace importdialogtest {

// A stored filter of an owner level as the server answers it.
inline std::string Filter(const char *Id, const char *Navn, char16_t Niveau)
{
    auto value = std::make_shared<bankdata::TImportFilterState>();
    value->setId(QString::fromLatin1(Id));
    value->setEjerNiveau(Niveau);
    value->setFilterNavn(QString::fromUtf8(Navn));
    value->setAjourfoertInitialer(QStringLiteral("AB"));
    value->setAjourfoertDato(20250106);
    value->setFeltNrDato(1);
    return statecotests::Json(value);
}

inline std::string Filtre(std::initializer_list<std::string> Filtre)
{
    std::string items;
    for (const std::string &f : Filtre)
        items += (items.empty() ? "" : ",") + f;
    return cannedexchange::List(items);
}

class ImportDialogTest : public kassetest::TKasseregistreringTest
{
protected:
    void RegisterClasses() override
    {
        TKasseregistreringTest::RegisterClasses();
        RegisterBankdataClasses();
        RegisterKasseregistreringModule();
        RegisterKontokoblingerModule();
        RegisterBankdataModule();
    }

    void SetUp() override
    {
        TKasseregistreringTest::SetUp();
        TJson_Controller::SetCurrent(&FServer);
        FSystem->SetLoggetPaa(true);
        FSystem->SetAktuelKredsnr(4);
        FSystem->SetaktuelBrugertype(10);
        ChooseMember();
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FSpurgt.append(Request);
            return FSvar;
        });
    }

    void TearDown() override
    {
        SetMessageBoxHook({});
        TJson_Controller::SetCurrent(&FExchange);
        TKasseregistreringTest::TearDown();
    }

    void Svar(const std::string &Operation, const std::string &Answer) { FServer.Answers[Operation].push_back(Answer); }

    TOperationExchange FServer;
    // What the tests' waits for a dialog belong to.
    QObject FKontekst;
    QList<TKOVMessageBoxRequest> FSpurgt;
    int FSvar = KOVMessageBox::IDCANCEL;
};

} // namespace importdialogtest
