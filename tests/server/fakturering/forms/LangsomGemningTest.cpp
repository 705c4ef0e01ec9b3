// Invoicing's saves of new rows the server numbers, on a server slower than the program's call time-out: the save is
// carried out six seconds after it came, the program gives it up after two, and the user answers "Ingen forbindelse"
// with "Etabler forbindelse". Each save is sent once and stores one row.

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include <QApplication>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVList.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/KundeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/fakturering/forms/FFakturering.h"
#include "modules/fakturering/forms/kunder/FKundeOpret.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "modules/main/forms/FNoConnection.h"
#include "server/fakturering/forms/FaktureringSkaermFixture.h"

namespace StandinTest {
namespace LangsomGemningTest {

class LangsomGemningTest : public FaktureringSkaermTest
{
protected:
    QStringList ServerArgs() const override
    {
        return FaktureringSkaermTest::ServerArgs()
            << QStringLiteral("--slow-answers") << QStringLiteral("FaktureringFacade.saveKunde:6000")
            << QStringLiteral("--slow-answers") << QStringLiteral("FaktureringFacade.saveBlanket:6000");
    }
    bool VentSomProgrammet() const override { return true; }

    void SetUp() override
    {
        FaktureringSkaermTest::SetUp();
        if (HasFatalFailure())
            return;
        FSystem->SetReconnectHandler({});
        TfrmNoConnection::Install();
        FTidsudloeb = FSystem->GetJsonTimeout();
    }

    void TearDown() override
    {
        FSystem->SetJsonTimeout(FTidsudloeb);
        FaktureringSkaermTest::TearDown();
    }

    // Shows Form and answers each "Ingen forbindelse" it meets with "Etabler forbindelse".
    void Vis(QWidget *Form)
    {
        Form->show();
        QApplication::setActiveWindow(Form);
        Etabler(Form);
    }

    void Etabler(QObject *Form)
    {
        VedDialog<TfrmNoConnection>(Form, [this, Form](TfrmNoConnection *D) {
            ++FIngenForbindelse;
            Etabler(Form);
            D->etablerForbindelse();
        });
    }

    // Types Tekst into Felt and leaves it with Tab.
    static void Skriv(QLineEdit *Felt, const QString &Tekst)
    {
        QApplication::setActiveWindow(Felt->window());
        Felt->setFocus();
        ASSERT_TRUE(VentPaa([Felt] { return Felt->hasFocus(); })) << Felt->objectName().toStdString();
        Felt->selectAll();
        QTest::keyClicks(Felt, Tekst);
        QTest::keyClick(Felt, Qt::Key_Tab);
    }

    // Runs Gem, the user's one save, under the short time-out.
    void UnderTidsudloeb(const std::function<void()> &Gem)
    {
        FSystem->SetJsonTimeout(2000);
        Gem();
        FSystem->SetJsonTimeout(FTidsudloeb);
    }

    // Once the server has carried out the save it got, Raekker (the rows like the one saved) holds one more than
    // Foer, and no second save comes some seconds after it; the server's log names Operation once.
    void EnRaekke(const std::function<qint64()> &Raekker, qint64 Foer, const char *Operation)
    {
        ASSERT_TRUE(VentPaa([&] { return Raekker() == Foer + 1; }));
        EXPECT_FALSE(QTest::qWaitFor([&] { return Raekker() > Foer + 1; }, 7000)) << Operation << " stored twice";
        const QString navn = QString::fromLatin1(Operation);
        EXPECT_EQ(FServer->WaitForLog([&](const QString &Log) { return Log.contains(navn); }).count(navn), 1);
        EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl"), 0);
    }

    static bool Viser(const TfmErrorPanel *Panel, const QString &Tekst)
    {
        for (int i = 0; i < Panel->LinjeAntal(); ++i)
            if (Panel->LinjeTekst(i) == Tekst)
                return true;
        return false;
    }

    int FTidsudloeb = 0;
    int FIngenForbindelse = 0;
};

// "Opret kunde": the name and address typed, Ctrl+M once. The card says that the customer may be saved and keeps it
// as typed; the customers read after the server has finished hold it once.
TEST_F(LangsomGemningTest, ANewCustomerIsSentOnceAndStoredOnce)
{
    auto form = std::make_unique<TfrmKundeOpret>(nullptr, nullptr);
    Vis(form.get());
    ASSERT_NO_FATAL_FAILURE(Skriv(form->ednavn, QStringLiteral("Tvillingkunde ApS")));
    ASSERT_NO_FATAL_FAILURE(Skriv(form->edadresse, QStringLiteral("Tvillingvej 1")));
    const auto kunder = [this] {
        return Count("SELECT count(*) FROM faktura_kunde WHERE system_nummer = 5001 AND navn = 'Tvillingkunde ApS'");
    };
    const qint64 foer = kunder();
    UnderTidsudloeb([&] { QTest::keyClick(form.get(), Qt::Key_M, Qt::ControlModifier); });
    EXPECT_EQ(FIngenForbindelse, 1);
    EXPECT_TRUE(Viser(form->fmErrorPanel1, TabtSvar::MuligvisGemtTekst()))
        << form->fmErrorPanel1->LinjeTekst(0).toStdString();
    const auto *kunde = static_cast<TKundeStateCO *>(form->pocKunde->CurrentObject());
    ASSERT_NE(kunde, nullptr);
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(kunde));
    EXPECT_EQ(form->edadresse->text(), QStringLiteral("Tvillingvej 1"));
    ASSERT_NO_FATAL_FAILURE(EnRaekke(kunder, foer, "saveKunde"));

    auto *soeg = CreateNew<TKundeSoegeParamStateCO>();
    const auto frigivSoeg = qScopeGuard([soeg] { soeg->Free(); });
    soeg->SetsysNr(5001);
    soeg->SetkontoSpecFra(-1);
    soeg->SetkontoSpecTil(-1);
    soeg->Setoffset(std::numeric_limits<qint64>::max());
    soeg->Setfremad(false);
    soeg->Setantal(-1);
    TKOVObjectList *liste = FSystem->faktureringFacade()->findKunder(soeg);
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    ASSERT_NE(liste, nullptr);
    int viste = 0;
    for (int i = 0; i < liste->Count(); ++i)
        if (const auto *k = dynamic_cast<const TKundeStateCO *>(liste->Objects(i));
            k && k->navn() == u"Tvillingkunde ApS")
            ++viste;
    EXPECT_EQ(viste, 1) << "the customers read after the server finished";
    form->btnAnnuller->click();
}

// "Fakturaindtastning": Ctrl+A, a new invoice, and its customer typed, which saves its header. The form says that it
// may be saved; the server holds one header of the customer more.
TEST_F(LangsomGemningTest, ANewInvoiceHeaderIsSentOnceAndStoredOnce)
{
    auto form = std::make_unique<TfrmFakturering>();
    const auto blanket = [&] { return static_cast<TBlanketStateCO *>(form->pocBlanket->CurrentObject()); };
    const auto kladder = [this] {
        return Count(
            "SELECT count(*) FROM faktura_blanket WHERE system_nummer = 5001 AND blanket_type = 0 AND kunde_nr = 2");
    };
    // The customer's drafts as the client lists them.
    const auto listede = [this] {
        TKOVObjectList *liste = FSystem->faktureringFacade()->listKladder(5001, 2);
        const int antal = liste ? liste->Count() : -1;
        FreeAndNilObjectList(liste);
        return antal;
    };
    Vis(form.get());
    ASSERT_TRUE(VentPaa([&] { return blanket() != nullptr; }));
    const qint64 foer = kladder();
    const int listedeFoer = listede();
    QTest::keyClick(form.get(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(VentPaa([&] { return blanket() && blanket()->kundeNr() <= 0; }));
    UnderTidsudloeb([&] { Skriv(form->edKundenr, QStringLiteral("2")); });
    EXPECT_EQ(FIngenForbindelse, 1);
    EXPECT_TRUE(VentPaa([&] { return Viser(form->fmErrorPanel, TabtSvar::MuligvisGemtTekst()); }))
        << form->fmErrorPanel->LinjeTekst(0).toStdString();
    ASSERT_NO_FATAL_FAILURE(EnRaekke(kladder, foer, "saveBlanket"));
    EXPECT_EQ(listede(), listedeFoer + 1) << "the drafts read after the server finished";
}

} // namespace LangsomGemningTest
} // namespace StandinTest
