// The bank-data set-up dialogs against a canned transport: each of their reads (the links, the rules of a
// link and the filter that Overfør fetches) is sent once more when the connection was lost and came back;
// a user above the links' access level is refused before anything is asked of the server.

#include <functional>
#include <memory>
#include <string>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/StateCOTestUtil.h"
#include "client/bankdata/BankdataSamples.h"
#include "client/kasseregistrering/KasseregistreringTestFixture.h"
#include "controls/Q27Grid.h"
#include "interfaces/bankdata/dk_kov_q27_bankdata_i.h"
#include "kovtools/KOVList.h"
#include "modules/bankdata/businessclasses/BankdataRegistration.h"
#include "modules/bankdata/businessclasses/BankdataSammenhaengStateCO.h"
#include "modules/bankdata/forms/BankdataModule.h"
#include "modules/bankdata/forms/FBankdataTekstTilKonto.h"
#include "modules/bankdata/forms/FVaelgOpsaetningBankdata.h"
#include "modules/kasseregistrering/forms/KasseregistreringModule.h"
#include "modules/kontokoblinger/forms/KontokoblingerModule.h"
#include "platform/Exception.h"

namespace BankdataOpsaetningTest {

using cannedexchange::List;
using cannedexchange::Value;

// Adds the bank-data classes and the modules these dialogs need to the cash-register fixture, and
// gives the tests a way to act inside a modal dialog and to count requests.
class BankdataOpsaetningTest : public kassetest::TKasseregistreringTest
{
protected:
    void RegisterClasses() override
    {
        // The base registers its own classes first; leaving the call out would drop them, as this
        // method replaces the base's.
        TKasseregistreringTest::RegisterClasses();
        RegisterBankdataClasses();
        RegisterKasseregistreringModule();
        RegisterKontokoblingerModule();
        RegisterBankdataModule();
    }

    // Runs Action in the first modal dialog of class T once it is shown; a dialog left open is cancelled.
    template<class T>
    static void Ved(std::function<void(T *)> Action)
    {
        // Must be called before the dialog is opened, since that call does not return until the
        // dialog closes. The timer of 0 ms waits for an event loop, which the modal dialog then
        // runs. Action is copied into the lambda because the parameter is gone by the time the
        // timer fires.
        QTimer::singleShot(0, [Action] {
            auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            Action(dialog);
            // Without this the modal call would wait for a user and the test would hang. An action
            // that closes the dialog itself, as the click on btnOverfoer may, keeps its own
            // result.
            if (dialog->isVisible())
                dialog->done(Q27ModalResult::mrCancel);
        });
    }

    // Counts lost requests too, as the retry test relies on. The parameter hides the method of the
    // same name, hence this->.
    int Requests(const std::string &Operation) const
    {
        int antal = 0;
        for (int i = 0; i < int(FExchange.Requests.size()); ++i)
            antal += this->Operation(i) == Operation ? 1 : 0;
        return antal;
    }
};

TEST_F(BankdataOpsaetningTest, EachReadIsSentOnceMoreAfterTheConnectionCameBack)
{
    auto filter = std::make_shared<bankdata::TImportFilterState>();
    filter->setId(QStringLiteral("F1"));
    filter->setEjerNiveau(u'E');
    filter->setFilterNavn(QStringLiteral("Danske"));
    const std::string sammenhaenge = List(bankdatasamples::kSammenhaeng);
    // Svar lists the answers in the order they are used, and Aabn opens the dialog that makes the
    // read. The lost request needs no answer of its own.
    const struct
    {
        const char *Navn;
        std::string Operation;
        std::vector<std::string> Svar;
        std::function<void()> Aabn;
    } tilfaelde[] = {
        {"the links", "listBankdataSammenhaeng", {sammenhaenge},
            [] {
                Ved<TfrmVaelgOpsaetningBankdata>([](TfrmVaelgOpsaetningBankdata *Dialog) {
                    EXPECT_EQ(Dialog->grSammenhaeng->GetObjectList()->Count(), 1);
                });
                // The caller owns what Vaelg returns and must free it.
                TKOVForretningsKlasse::Free(TfrmVaelgOpsaetningBankdata::Vaelg(nullptr));
            }},
        {"the rules", "listBankdataKontoTekst", {List(bankdatasamples::kRegel)},
            [] {
                Ved<TfrmBankdataTekstTilKonto>(
                    [](TfrmBankdataTekstTilKonto *Dialog) { EXPECT_EQ(Dialog->ogMain->GetObjectList()->Count(), 1); });
                TfrmBankdataTekstTilKonto::Vis(nullptr, nullptr);
            }},
        {"the filter of Overfør", "hentImportfilterPaaFilterNavn", {sammenhaenge, Value(statecotests::Json(filter))},
            [] {
                // The click needs two answers: the list of links that fills the dialog, then the
                // filter, whose request is the one that gets lost.
                Ved<TfrmVaelgOpsaetningBankdata>(
                    [](TfrmVaelgOpsaetningBankdata *Dialog) { Dialog->btnOverfoer->click(); });
                TBankdataSammenhaengStateCO *valgt = TfrmVaelgOpsaetningBankdata::Vaelg(nullptr);
                ASSERT_NE(valgt, nullptr);
                // The filter fetched by the repeated request must have reached the chosen link.
                EXPECT_NE(valgt->filter(), nullptr);
                TKOVForretningsKlasse::Free(valgt);
            }},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        // Requests and answers are reset for each case, or the count of 2 would include those of
        // the case before.
        FExchange.Requests.clear();
        FExchange.Answers.assign(t.Svar.begin(), t.Svar.end());
        // The first request of the operation finds the connection lost; the reconnect succeeds.
        bool tabt = false;
        const std::string operation = t.Operation;
        // Throws once, at the first request whose operation is the one under test. After that tabt
        // lets the repeat through, and requests of other operations pass all along.
        Fail([this, &tabt, operation] {
            if (!tabt && Operation() == operation) {
                tabt = true;
                throw EExternalException(QStringLiteral("os"));
            }
        });
        t.Aabn();
        // Takes the hook away before tabt, which it holds by reference, goes out of scope.
        Fail({});
        EXPECT_TRUE(tabt);
        // Two means the lost request and one repeat: 1 would be no retry, 3 a retry too many.
        EXPECT_EQ(Requests(t.Operation), 2);
    }
}

TEST_F(BankdataOpsaetningTest, AUserAboveTheAccessLevelIsRefusedTheLinks)
{
    FSystem->SetaktuelBrugertype(99);
    // No action is prepared for a dialog, because the exception must come before one opens. The
    // empty request list shows that the level is checked ahead of the read.
    EXPECT_THROW(TfrmVaelgOpsaetningBankdata::Vaelg(nullptr), EIngenAdgang);
    EXPECT_TRUE(FExchange.Requests.empty());
}

} // namespace BankdataOpsaetningTest
