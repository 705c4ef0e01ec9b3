// Posting from "Fakturaindtastning" against the stand-in as DEMO on Østergård (10001), Ctrl+B on the
// riding club's straw draft dated yesterday: the start question and the VAT notice, the first No or
// Annuller ending the handshake with nothing posted, the ticked notice sent as 200; the posted cash sale
// opening "Kontering af kontant salg", whose payment posts the total and marks the invoice paid, and whose
// refused paid mark makes the next OK retry only the mark; a payment in a checked period stored only once its
// questions are answered Yes, a No saying it is not; a payment whose answer went astray stored once; the waits
// after a posting, slowed, offering no cancel.

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "common/VentPaaLoekken.h"
#include "controls/Q27Grid.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/controlclasses/FakturaUtilController.h"
#include "modules/fakturering/forms/BogfoerController.h"
#include "modules/fakturering/forms/FFakturering.h"
#include "modules/fakturering/forms/FKonterKontantSalg.h"
#include "modules/fakturering/forms/FStdCheckboxDialog.h"
#include "modules/fakturering/forms/FaktureringModule.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kontoplan/businessclasses/KontoplanRegistration.h"
#include "modules/main/ServerWait.h"
#include "modules/main/TabtSvar.h"
#include "modules/udskrifter/businessclasses/UdskrifterRegistration.h"
#include "server/StandinPaaloggetFixture.h"
#include "server/fakturering/forms/FaktureringSkaermFixture.h"

namespace StandinTest {
namespace FBogfoerTest {

// The demo's drafts: straw for the riding club, and the cash customer's on "Netto kontant".
constexpr const char *kHalm = "SELECT id FROM faktura_blanket WHERE system_nummer = 5001 AND blanket_type = 0 AND "
                              "kunde_nr = 5";
constexpr const char *kKontant = "SELECT id FROM faktura_blanket WHERE system_nummer = 5001 AND kunde_nr = "
                                 "999999999900 ORDER BY id DESC LIMIT 1";

class FBogfoerTest : public FaktureringSkaermTest
{
protected:
    void SetUp() override { FaktureringSkaermTest::SetUp(); }

    void TearDown() override
    {
        FBetaling.reset();
        FForm.reset();
        FaktureringSkaermTest::TearDown();
    }

    // The screen on the stored form Sql names.
    void AabnPaa(const char *Sql)
    {
        FForm = std::make_unique<TfrmFakturering>();
        FForm->show();
        QApplication::setActiveWindow(FForm.get());
        ASSERT_TRUE(VentPaa([this] { return Blanket() != nullptr; }));
        const QString id = QString::number(Count(Sql));
        FForm->VisBlanketMedId(id);
        ASSERT_TRUE(VentPaa([this, id] { return Blanket() && Blanket()->ObjectID() == id; }));
        FForm->grBlanketLinier->setFocus();
    }

    TBlanketStateCO *Blanket() const { return static_cast<TBlanketStateCO *>(FForm->pocBlanket->CurrentObject()); }

    // The VAT notice, answered by keys: the box ticked or not, then OK, or Annuller.
    void VedMomsvejledning(bool Ok, bool Afkryds)
    {
        VedDialog<TfrmStdCheckboxDialog>(&FVent, [this, Ok, Afkryds](TfrmStdCheckboxDialog *Dialog) {
            FVejledninger << Dialog->laLabel->text();
            FTitler << Dialog->windowTitle();
            if (Afkryds) {
                Dialog->cbCheckbox->setFocus();
                QTest::keyClick(Dialog->cbCheckbox, Qt::Key_Space);
            }
            QPushButton *knap = Ok ? Dialog->btnOk : Dialog->btnAnnuller;
            knap->setFocus();
            QTest::keyClick(knap, Qt::Key_Space);
        });
    }

    void Bogfoer()
    {
        QApplication::setActiveWindow(FForm.get());
        FForm->grBlanketLinier->setFocus();
        ASSERT_TRUE(VentPaa([this] { return FForm->isActiveWindow(); }));
        QTest::keyClick(FForm->grBlanketLinier, Qt::Key_B, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }

    // "Kontering af kontant salg" on the stored invoice Id paid with Beloeb, in FBetaling once its opening message
    // shows: the payment type typed and Enter, until OK has the focus.
    void AabnBetaling(const QString &Id, double Beloeb, const QString &Betalingsart)
    {
        TBlanketStateCO *blanket = TFakturaUtilController::HentBlanketMedId(Id);
        ASSERT_NE(blanket, nullptr);
        FBetaling.reset(TfrmQ27Dialog::Create<TfrmKonterKontaltSalg>(nullptr));
        FBetaling->SaetBlanket(blanket, Beloeb);
        TKOVForretningsKlasse::Free(blanket);
        FBetaling->show();
        QApplication::setActiveWindow(FBetaling.get());
        ASSERT_TRUE(
            VentPaa([this] { return FBetaling->fmErrorPanel->HarFejlkode(TfrmKonterKontaltSalg::InfoKontant); }));
        FBetaling->edBetalingsart->setFocus();
        QTest::keyClicks(FBetaling->edBetalingsart, Betalingsart);
        QTest::keyClick(FBetaling->edBetalingsart, Qt::Key_Return);
        ASSERT_TRUE(VentPaa([this] { return FBetaling->btnOK->hasFocus(); }));
    }

    std::unique_ptr<TfrmFakturering> FForm;
    std::unique_ptr<TfrmKonterKontaltSalg> FBetaling;
    QStringList FVejledninger;
    QStringList FTitler;
    QObject FVent;
};

TEST_F(FBogfoerTest, TheFirstNoEndsTheHandshakeAndATickedNoticeIsSentAs200)
{
    const std::string halm = std::to_string(Count(kHalm));
    AabnPaa(kHalm);
    struct TCase
    {
        const char *Name;
        int Start;
        bool NoticeOk;
        bool Tick;
        bool Posted;
        int Notices;
    };
    // In order on the one draft, until it is posted.
    const TCase cases[] = {
        {"No to the start question", KOVMessageBox::IDNO, false, false, false, 0},
        {"Yes, the notice cancelled", KOVMessageBox::IDYES, false, false, false, 1},
        {"Yes, the notice ticked", KOVMessageBox::IDYES, true, true, true, 1},
    };
    for (const TCase &c : cases) {
        FSpurgt.clear();
        FVejledninger.clear();
        FSvar = c.Start;
        if (c.Start == KOVMessageBox::IDYES)
            VedMomsvejledning(c.NoticeOk, c.Tick);
        Bogfoer();
        EXPECT_TRUE(VentPaa([&] { return FVejledninger.size() == c.Notices; }))
            << c.Name << " " << FSpurgt.join(QStringLiteral("|")).toStdString() << " "
            << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
        QTest::qWait(50);
        EXPECT_EQ(FSpurgt.size(), 1) << c.Name << ": the start question once";
        EXPECT_TRUE(FSpurgt.value(0).startsWith(QStringLiteral("Vil du bogføre kladde"))) << c.Name;
        EXPECT_EQ(FVejledninger.size(), c.Notices) << c.Name;
        EXPECT_EQ(Count("SELECT bogfoert FROM faktura_blanket WHERE id = (" + halm + ")"), c.Posted ? 1 : 0) << c.Name;
        EXPECT_EQ(FForm->fmErrorPanel->HarFejlkode(
                      c.Posted ? TfrmFakturering::InfoBogfoert : TfrmFakturering::InfoIkkeBogfoert),
            true)
            << c.Name;
    }
    EXPECT_EQ(FTitler.value(0), QStringLiteral("Momsvejledningen"));
    EXPECT_TRUE(FVejledninger.value(0).contains(QStringLiteral("Udstedelsesdato (fakturadato)")));
    EXPECT_TRUE(Blanket()->bogfoert());
    EXPECT_GT(Blanket()->fakturaNr(), 0) << "the posted invoice is shown with its number";
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE system_nummer = 5001 AND idfelt1 = 'FA' AND "
                    "idfelt2 = (SELECT faktura_nr FROM faktura_blanket WHERE id = ("
                  + halm + "))"),
        2)
        << "the straw line and the customer's account";
    EXPECT_EQ(Count("SELECT count(*) FROM faktura_momsvejledning_fravalgt WHERE bruger = 'DEMO' AND vejledning = "
                    "'FAKTURADATO'"),
        1);
}

TEST_F(FBogfoerTest, APostedCashSaleIsPaidWithThePaymentTypeChosen)
{
    const std::string kontant = std::to_string(Count(kKontant));
    AabnPaa(kKontant);
    const double ialt = FForm->nePrisIaltMMoms->GetKOVValue();
    ASSERT_GT(ialt, 0);
    VedMomsvejledning(true, false);
    bool ukendtAfvist = false;
    bool okLukket = false;
    QString kontoNavn;
    QString info;
    VedDialog<TfrmKonterKontaltSalg>(&FVent, [&](TfrmKonterKontaltSalg *Dialog) {
        info = Dialog->fmErrorPanel->LinjeTekst(0);
        QTest::keyClicks(Dialog->edBetalingsart, QStringLiteral("99"));
        QTest::keyClick(Dialog->edBetalingsart, Qt::Key_Return);
        ukendtAfvist = QTest::qWaitFor([&] { return Dialog->fmErrorPanel->HarFejlkode(1505100); })
            && !Dialog->btnOK->isEnabled() && Dialog->edBetalingsartKontoNavn->text().isEmpty();
        Dialog->edBetalingsart->selectAll();
        QTest::keyClicks(Dialog->edBetalingsart, QStringLiteral("1"));
        QTest::keyClick(Dialog->edBetalingsart, Qt::Key_Return);
        okLukket = QTest::qWaitFor([&] { return Dialog->btnOK->hasFocus(); });
        kontoNavn = Dialog->edBetalingsartKontoNavn->text();
        QTest::keyClick(Dialog->btnOK, Qt::Key_Space);
        if (Dialog->isVisible())
            Dialog->done(Q27ModalResult::mrCancel);
    });
    Bogfoer();
    ASSERT_TRUE(VentPaa([&] { return okLukket; })) << "OK takes the focus after a known payment type";
    EXPECT_TRUE(ukendtAfvist) << "an unknown payment type: 1505100, OK disabled, the account emptied";
    EXPECT_FALSE(kontoNavn.isEmpty());
    EXPECT_TRUE(info.startsWith(QStringLiteral("Faktura "))) << info.toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog closed";
    const std::string nr = "(SELECT faktura_nr FROM faktura_blanket WHERE id = (" + kontant + "))";
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE system_nummer = 5001 AND kode_betalingsart = 1 AND "
                    "idfelt1 = 'FA' AND idfelt2 = "
                  + nr),
        1);
    EXPECT_EQ(Count("SELECT belob_oere FROM eksternpostering WHERE system_nummer = 5001 AND kode_betalingsart = 1 "
                    "AND idfelt1 = 'FA' AND idfelt2 = "
                  + nr),
        qint64(ialt * 100 + 0.5));
    EXPECT_EQ(Count("SELECT betalt FROM faktura_blanket WHERE id = (" + kontant + ")"), 1);
    EXPECT_TRUE(FForm->fmErrorPanel->HarFejlkode(TfrmFakturering::InfoBogfoert));
}

TEST_F(FBogfoerTest, AfterTheSavedPaymentARefusedPaidMarkIsRetriedAlone)
{
    // The newest unpaid invoice, in an open period.
    const QString id = QString::number(Count("SELECT id FROM faktura_blanket WHERE system_nummer = 5001 AND "
                                             "bogfoert = 1 AND betalt = 0 AND blanket_type = 2 ORDER BY faktura_dato "
                                             "DESC LIMIT 1"));
    const std::string betalinger = "SELECT count(*) FROM eksternpostering WHERE kode_betalingsart = 1 AND idfelt1 = "
                                   "'FA' AND tekst LIKE 'Betalt FA "
        + std::to_string(Count("SELECT faktura_nr FROM faktura_blanket WHERE id = ?1", id)) + " Kunde %'";
    const qint64 foer = Count(betalinger);
    ASSERT_NO_FATAL_FAILURE(AabnBetaling(id, 100, QStringLiteral("1")));
    TfrmKonterKontaltSalg *dialog = FBetaling.get();
    // The invoice is gone for a moment, a copy of its number and voucher staying: the payment is saved on
    // that voucher and the paid mark refused.
    const char *kopier = "INSERT INTO faktura_blanket (%1system_nummer, blanket_type, faktura_nr, faktura_dato, "
                         "bogfoert, bilags_nr, noegle, vaerdi) SELECT %2system_nummer, blanket_type, faktura_nr, "
                         "faktura_dato, bogfoert, bilags_nr, 0, vaerdi FROM faktura_blanket WHERE id = ?1";
    Execute(QString::fromLatin1(kopier).arg(QString(), QString()).toStdString(), id);
    const QString kopi = QString::number(Count("SELECT max(id) FROM faktura_blanket"));
    Execute("DELETE FROM faktura_blanket WHERE id = ?1", id);
    QTest::keyClick(dialog->btnOK, Qt::Key_Space);
    EXPECT_TRUE(dialog->PosteringGemt()) << dialog->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_TRUE(dialog->fmErrorPanel->HarFejl());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Count(betalinger), foer + 1);
    EXPECT_TRUE(dialog->fmErrorPanel->HarFejlkode(1630701)) << dialog->fmErrorPanel->LinjeTekst(0).toStdString();

    // Back, and OK once more by keys: Enter in the payment type, then OK.
    Execute(QString::fromLatin1(kopier).arg(QStringLiteral("id, "), id + QStringLiteral(", ")).toStdString(), kopi);
    dialog->edBetalingsart->setFocus();
    QTest::keyClick(dialog->edBetalingsart, Qt::Key_Return);
    ASSERT_TRUE(VentPaa([&] { return dialog->btnOK->hasFocus() && dialog->btnOK->isEnabled(); }));
    QTest::keyClick(dialog->btnOK, Qt::Key_Space);
    EXPECT_EQ(Count(betalinger), foer + 1) << "the payment is not posted again";
    EXPECT_EQ(Count("SELECT betalt FROM faktura_blanket WHERE id = ?1", id), 1);
    EXPECT_EQ(dialog->result(), Q27ModalResult::mrOk);
}

// A payment dated in a checked and reconciled period comes back as the period's questions: put to the user, the
// payment is stored and the invoice paid on Yes to each, and on No nothing is stored and the invoice stays
// unpaid, the panel saying so (1630510). Enter on the focused OK goes on, as Space does.
TEST_F(FBogfoerTest, APaymentInACheckedPeriodIsStoredOnlyOnceTheQuestionsAreAnsweredYes)
{
    const QString id = QString::number(Count("SELECT id FROM faktura_blanket WHERE system_nummer = 5001 AND "
                                             "bogfoert = 1 AND betalt = 0 AND blanket_type = 2 ORDER BY faktura_dato "
                                             "DESC LIMIT 1"));
    const qint64 dato = Count("SELECT faktura_dato FROM faktura_blanket WHERE id = ?1", id);
    const qint64 fra = dato / 100 * 100 + 1;
    for (const char *tilstand : {"A", "B", "T"})
        Execute("INSERT INTO kasse_periodetilstand (system_nummer, fra_dato, til_dato, tilstand) VALUES (5001, "
            + std::to_string(fra) + ", " + std::to_string(fra + 30) + ", '" + tilstand + "')");
    const std::string betalinger = "SELECT count(*) FROM eksternpostering WHERE kode_betalingsart = 1 AND idfelt1 = "
                                   "'FA' AND idfelt2 = (SELECT faktura_nr FROM faktura_blanket WHERE id = "
        + id.toStdString() + ") AND tekst LIKE 'Betalt FA %'";
    const qint64 foer = Count(betalinger);
    struct TCase
    {
        const char *Name;
        int Svar;
        int Spurgt;
        bool Betalt;
    };
    // In order on the one invoice.
    const TCase cases[] = {
        {"No to the first question", KOVMessageBox::IDNO, 1, false},
        {"Yes to each", KOVMessageBox::IDYES, 3, true},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_NO_FATAL_FAILURE(AabnBetaling(id, 100, QStringLiteral("1")));
        TfrmKonterKontaltSalg *dialog = FBetaling.get();
        FSpurgt.clear();
        FSvar = c.Svar;
        QTest::keyClick(dialog->btnOK, Qt::Key_Return);
        EXPECT_EQ(FSpurgt.size(), c.Spurgt) << c.Name << ": " << FSpurgt.join(u'|').toStdString();
        EXPECT_TRUE(FSpurgt.value(0).contains(QStringLiteral("Vil du ophæve"))) << c.Name;
        EXPECT_EQ(Count(betalinger), foer + (c.Betalt ? 1 : 0)) << c.Name;
        EXPECT_EQ(Count("SELECT betalt FROM faktura_blanket WHERE id = ?1", id), c.Betalt ? 1 : 0) << c.Name;
        EXPECT_EQ(dialog->isVisible(), !c.Betalt) << c.Name;
        EXPECT_EQ(dialog->fmErrorPanel->HarFejlkode(TfrmKonterKontaltSalg::FejlIkkeGemt), !c.Betalt) << c.Name;
        EXPECT_EQ(dialog->fmErrorPanel->LinjeTekst(0),
            c.Betalt ? QString() : QStringLiteral("Fakturaen kunne ikke markeres som betalt."))
            << c.Name;
        EXPECT_EQ(Count("SELECT count(*) FROM kasse_periodetilstand WHERE system_nummer = 5001 AND fra_dato = "
                      + std::to_string(fra)),
            c.Betalt ? 0 : 3)
            << c.Name << ": the states go with the stored payment only";
    }
}

// How the answer of the payment's calls goes astray.
struct TTabtSvar
{
    const char *Navn;
    std::vector<const char *> Args; // of the stand-in
    // The invoice's month reconciled: "Bemærkning" asked and answered Yes before the payment is stored.
    bool Afstemt = false;
    // The stand-in ends after the store: it is back for the reconnect, or only for the next OK.
    bool Genstart = false;
    bool TilbageVedNytForsoeg = false;
    // The stand-in stopped before OK and started again for the reconnect: the save reached no server.
    bool StoppetFoerOk = false;
};

void PrintTo(const TTabtSvar &T, std::ostream *Os)
{
    *Os << T.Navn;
}

// The payment of the newest unpaid invoice (1005 of 20 December) whose save or paid mark lost its answer, or whose
// stand-in ended once it stored the payment: the payment is found in the cash book and not stored twice, the
// invoice is marked paid, and the dialog closes with the first OK; a stand-in that is back only for the next OK
// leaves the text that the payment may be stored in the panel, and that OK finds the stored payment. A save that
// reached no server is sent once more.
class FKonterKontantSalgTabtSvarTest : public FBogfoerTest, public ::testing::WithParamInterface<TTabtSvar>
{
protected:
    QStringList ServerArgs() const override
    {
        QStringList args = FBogfoerTest::ServerArgs();
        for (const char *arg : GetParam().Args)
            args << QString::fromLatin1(arg);
        return args;
    }
};

TEST_P(FKonterKontantSalgTabtSvarTest, ThePaymentIsStoredOnceAndTheInvoicePaid)
{
    const TTabtSvar &c = GetParam();
    const QString id = QString::number(Count("SELECT id FROM faktura_blanket WHERE system_nummer = 5001 AND "
                                             "bogfoert = 1 AND betalt = 0 AND blanket_type = 2 ORDER BY faktura_dato "
                                             "DESC LIMIT 1"));
    const qint64 dato = Count("SELECT faktura_dato FROM faktura_blanket WHERE id = ?1", id);
    if (c.Afstemt)
        Execute("INSERT INTO kasse_periodetilstand (system_nummer, fra_dato, til_dato, tilstand) VALUES (5001, "
            + std::to_string(dato / 100 * 100 + 1) + ", " + std::to_string(dato / 100 * 100 + 31) + ", 'A')");
    const std::string betalinger
        = "SELECT count(*) FROM eksternpostering WHERE kode_betalingsart = 2 AND idfelt1 = "
          "'FA' AND tekst = 'Betalt FA ' || (SELECT faktura_nr FROM faktura_blanket WHERE id = "
        + id.toStdString() + ") || ' Kunde 3'";
    ASSERT_EQ(Count(betalinger), 0);
    // As "Etabler forbindelse": a new session with the property, on the stand-in started again where it ended.
    const int port = FServer->Port();
    bool tilbage = !c.TilbageVedNytForsoeg;
    int genforbindelser = 0;
    FSystem->SetReconnectHandler([&](TSystemKlasse *System) {
        ++genforbindelser;
        System->ClearFacades();
        if (!tilbage)
            return false;
        if (c.Genstart) {
            FServer->Stop();
            if (!FServer->Start(FBogfoerTest::ServerArgs(), port))
                return false;
        }
        LogInd(Paalogning());
        return true;
    });
    const auto nulstil = qScopeGuard([this] { FSystem->SetReconnectHandler({}); });

    ASSERT_NO_FATAL_FAILURE(AabnBetaling(id, 875, QStringLiteral("2")));
    TfrmKonterKontaltSalg *dialog = FBetaling.get();
    if (c.StoppetFoerOk) {
        ASSERT_EQ(FServer->Stop(), 0);
    }
    QTest::keyClick(dialog->btnOK, Qt::Key_Return);
    EXPECT_EQ(FSpurgt.size(), c.Afstemt ? 1 : 0) << FSpurgt.join(u'|').toStdString();
    EXPECT_EQ(Count(betalinger), 1) << "the payment is stored";
    EXPECT_EQ(genforbindelser > 0, !c.Args.empty() || c.StoppetFoerOk) << "the answer went astray";
    EXPECT_EQ(dialog->isVisible(), c.TilbageVedNytForsoeg) << dialog->fmErrorPanel->LinjeTekst(0).toStdString();
    if (c.TilbageVedNytForsoeg) {
        EXPECT_EQ(dialog->fmErrorPanel->LinjeTekst(0), TabtSvar::MuligvisGemtTekst()) << "the payment may stand";
        EXPECT_EQ(Count("SELECT betalt FROM faktura_blanket WHERE id = ?1", id), 0);
        tilbage = true;
    }
    // Where the dialog is still open the user tries again: Enter in the payment type, Enter on OK.
    if (dialog->isVisible()) {
        dialog->edBetalingsart->setFocus();
        QTest::keyClick(dialog->edBetalingsart, Qt::Key_Return);
        ASSERT_TRUE(VentPaa([&] { return dialog->btnOK->hasFocus() && dialog->btnOK->isEnabled(); }));
        QTest::keyClick(dialog->btnOK, Qt::Key_Return);
    }
    EXPECT_EQ(Count(betalinger), 1) << "the payment is not stored twice";
    EXPECT_EQ(Count("SELECT betalt FROM faktura_blanket WHERE id = ?1", id), 1);
    EXPECT_FALSE(dialog->isVisible()) << dialog->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(dialog->result(), Q27ModalResult::mrOk);
    EXPECT_EQ(Count(kKasseDagsumAfvigelser), 0);
}

INSTANTIATE_TEST_SUITE_P(Svar, FKonterKontantSalgTabtSvarTest,
    ::testing::Values(TTabtSvar{"Besvaret", {}},
        TTabtSvar{"GemningTabt", {"--drop-answers", "KasseregistreringFacade.savePostering:1"}},
        TTabtSvar{"GemningTabtEfterBemaerkning", {"--drop-answers", "KasseregistreringFacade.savePostering:1+1"}, true},
        TTabtSvar{"BetaltTabt", {"--drop-answers", "setbetalt:1"}},
        TTabtSvar{"SlutEfterGemning", {"--end-after-store", "KasseregistreringFacade.savePostering"}, false, true},
        TTabtSvar{"SlutEfterGemningTilbageVedNytForsoeg",
            {"--end-after-store", "KasseregistreringFacade.savePostering"}, false, true, true},
        TTabtSvar{"NedeFoerGemning", {}, false, true, false, true}),
    [](const ::testing::TestParamInfo<TTabtSvar> &Info) { return std::string(Info.param.Navn); });

// The cash customer's draft posted against a stand-in slow to answer the reads after the posting: the read of the
// posted invoice, and where the posting's answer went astray the read-back that finds it posted. Their waits offer
// no "Af&bryd" and say why, and Escape typed meanwhile cancels nothing: the screen shows the invoice with its
// number, and "Kontering af kontant salg" opens and pays it.
struct TLangsomBogfoering
{
    const char *Navn;
    std::vector<const char *> Args; // of the stand-in besides the slow reads
};

void PrintTo(const TLangsomBogfoering &T, std::ostream *Os)
{
    *Os << T.Navn;
}

class FBogfoerLangsomLaesningTest : public FBogfoerTest, public ::testing::WithParamInterface<TLangsomBogfoering>
{
protected:
    bool VentSomProgrammet() const override { return true; }

    QStringList ServerArgs() const override
    {
        QStringList args = FBogfoerTest::ServerArgs()
            << QStringLiteral("--slow-answers")
            << QStringLiteral("FaktureringFacade.listBlanketter:%1").arg(TServerWait::MomentMs + 600);
        for (const char *arg : GetParam().Args)
            args << QString::fromLatin1(arg);
        return args;
    }
};

TEST_P(FBogfoerLangsomLaesningTest, TheWaitsAfterThePostingOfferNoCancelAndTheCashSaleOpens)
{
    const std::string kontant = std::to_string(Count(kKontant));
    AabnPaa(kKontant);
    int genforbindelser = 0;
    FSystem->SetReconnectHandler([&](TSystemKlasse *System) {
        ++genforbindelser;
        System->ClearFacades();
        LogInd(Paalogning());
        return true;
    });
    const auto nulstil = qScopeGuard([this] { FSystem->SetReconnectHandler({}); });
    VedMomsvejledning(true, false);
    bool betaling = false;
    VedDialog<TfrmKonterKontaltSalg>(&FVent, [&](TfrmKonterKontaltSalg *Dialog) {
        betaling = true;
        QTest::keyClicks(Dialog->edBetalingsart, QStringLiteral("1"));
        QTest::keyClick(Dialog->edBetalingsart, Qt::Key_Return);
        if (QTest::qWaitFor([&] { return Dialog->btnOK->hasFocus(); }))
            QTest::keyClick(Dialog->btnOK, Qt::Key_Space);
        if (Dialog->isVisible())
            Dialog->done(Q27ModalResult::mrCancel);
    });
    // Of every wait shown, "Af&bryd" when it offers it, else what it says.
    QStringList ventetider;
    bool vist = false;
    QTimer kig;
    QObject::connect(&kig, &QTimer::timeout, [&] {
        QWidget *vindue = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("frmServerWait") && w->isVisible())
                vindue = w;
        if (!vindue) {
            vist = false;
            return;
        }
        if (std::exchange(vist, true))
            return;
        const auto *note = vindue->findChild<QLabel *>(QStringLiteral("lbIkkeAfbryd"));
        ventetider << (vindue->findChild<QPushButton *>(QStringLiteral("pbAfbryd"))->isVisible()
                ? QStringLiteral("Af&bryd")
                : note->text());
        QTest::keyClick(vindue, Qt::Key_Escape);
    });
    kig.start(10);
    ASSERT_TRUE(KoerKommando([this] { Bogfoer(); }));
    ASSERT_TRUE(VentPaa([&] { return FForm->fmErrorPanel->HarFejlkode(TfrmFakturering::InfoBogfoert); }))
        << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
    kig.stop();
    EXPECT_EQ(genforbindelser > 0, !GetParam().Args.empty());
    EXPECT_FALSE(ventetider.isEmpty());
    for (const QString &ventetid : ventetider)
        EXPECT_EQ(ventetid.toStdString(), "Serveren udfører ændringen. Ændringen kan ikke afbrydes undervejs.");
    const qint64 nr = Count("SELECT faktura_nr FROM faktura_blanket WHERE bogfoert = 1 AND id = " + kontant);
    EXPECT_GT(nr, 0);
    EXPECT_EQ(FForm->edFakturaNr->text(), QString::number(nr));
    EXPECT_EQ(FForm->ocCmbBlankettype->text(), QStringLiteral("Faktura"));
    EXPECT_TRUE(betaling) << "Kontering af kontant salg";
    EXPECT_EQ(Count("SELECT betalt FROM faktura_blanket WHERE id = " + kontant), 1);
}

INSTANTIATE_TEST_SUITE_P(Svar, FBogfoerLangsomLaesningTest,
    ::testing::Values(TLangsomBogfoering{"Besvaret", {}},
        // The start question and the VAT notice are answered; the call that posts loses its answer.
        TLangsomBogfoering{"BogfoeringTabt", {"--drop-answers", "FaktureringFacade.bogfoer:2+1"}}),
    [](const ::testing::TestParamInfo<TLangsomBogfoering> &Info) { return std::string(Info.param.Navn); });

// "Sen&d eFaktura" on the municipality's posted invoice asks first and sends it on Yes only.
TEST_F(FBogfoerTest, SendEFakturaAsksAndSendsThePostedInvoice)
{
    const char *kommune = "SELECT id FROM faktura_blanket WHERE system_nummer = 5001 AND bogfoert = 1 AND kunde_nr = 4 "
                          "AND blanket_type = 2";
    const std::string id = std::to_string(Count(kommune));
    Execute("UPDATE faktura_blanket SET sendt = 0 WHERE id = " + id);
    AabnPaa(kommune);
    FForm->UpdateControlStates();
    ASSERT_TRUE(FForm->mniSendEfaktura->isEnabled());
    FSvar = KOVMessageBox::IDNO;
    FForm->mniSendEfaktura->trigger();
    ASSERT_EQ(FSpurgt.size(), 1);
    EXPECT_TRUE(FSpurgt.first().contains(QStringLiteral("e-faktura"))) << FSpurgt.first().toStdString();
    EXPECT_EQ(Count("SELECT sendt FROM faktura_blanket WHERE id = " + id), 0);
    FSvar = KOVMessageBox::IDYES;
    FForm->mniSendEfaktura->trigger();
    EXPECT_EQ(Count("SELECT sendt FROM faktura_blanket WHERE id = " + id), 1);
    EXPECT_TRUE(FForm->fmErrorPanel->HarFejlkode(TfrmFakturering::InfoEFakturaSendt));
}

TEST_F(FBogfoerTest, ThePaymentGoesToTheInvoicesAccountWithItsNumberAndCustomerInTheText)
{
    auto *blanket = CreateNew<TBlanketStateCO>();
    blanket->SetfakturaNr(1234);
    blanket->SetkundeNr(5678);
    blanket->SetkontoGrund(6210);
    auto dialog = std::unique_ptr<TfrmKonterKontaltSalg>(TfrmQ27Dialog::Create<TfrmKonterKontaltSalg>(nullptr));
    for (const int specifikation : {TfrmKonterKontaltSalg::NullSpec, 7}) {
        blanket->SetkontoSpec(specifikation);
        dialog->SaetBlanket(blanket, 250.5);
        TEksternposteringStateCO *postering = dialog->LavPostering();
        EXPECT_EQ(postering->tekstPostering(), QStringLiteral("Betalt FA 1234 Kunde 5678"));
        EXPECT_EQ(postering->kontoGrundkonto() * 100 + postering->kontoSpecifikation(),
            specifikation == TfrmKonterKontaltSalg::NullSpec ? 621000 : 621007);
        EXPECT_EQ(postering->idfelt1(), QStringLiteral("FA"));
        EXPECT_EQ(postering->idfelt2(), 1234);
        EXPECT_DOUBLE_EQ(postering->belob(), 250.5);
        TKOVForretningsKlasse::Free(postering);
    }
    TKOVForretningsKlasse::Free(blanket);
}

// The handshake says how it ended, and is posted only where the server posted: a No, an Annuller and a call that
// fails after the questions (invoicing switched off behind the server's back, shown with its error) leave it
// unposted.
TEST_F(FBogfoerTest, TheHandshakeSaysHowItEnded)
{
    AabnPaa(kHalm);
    const QString halm = QString::number(Count(kHalm));
    using TUdfald = TBogfoerController::TUdfald;
    const struct
    {
        const char *Navn;
        int Start;
        bool NoticeOk;
        const char *Imens; // run on the server's database as the notice shows
        TUdfald Udfald;
    } tilfaelde[] = {
        {"No to the start question", KOVMessageBox::IDNO, false, nullptr, TUdfald::Fravalgt},
        {"the notice cancelled", KOVMessageBox::IDYES, false, nullptr, TUdfald::Fravalgt},
        {"invoicing switched off before the last call", KOVMessageBox::IDYES, true,
            "UPDATE ejendom_stamdata SET adgang_fakturering = 0 WHERE system_nummer = 5001", TUdfald::Fejlet},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        FSvar = t.Start;
        if (t.Start == KOVMessageBox::IDYES) {
            VedDialog<TfrmStdCheckboxDialog>(&FVent, [this, t, halm](TfrmStdCheckboxDialog *Dialog) {
                if (t.Imens)
                    Execute(t.Imens, halm);
                (t.NoticeOk ? Dialog->btnOk : Dialog->btnAnnuller)->click();
            });
        }
        TBogfoerController bogfoering;
        bogfoering.BlanketId = halm;
        bogfoering.FejlPanel = FForm->fmErrorPanel;
        bogfoering.Ejer = FForm.get();
        bogfoering.Bogfoer();
        EXPECT_EQ(bogfoering.Udfald, t.Udfald);
        EXPECT_FALSE(bogfoering.Bogfoert);
        EXPECT_EQ(FForm->fmErrorPanel->HarFejlkode(1508020), t.Udfald == TUdfald::Fejlet);
    }
}

} // namespace FBogfoerTest
} // namespace StandinTest
