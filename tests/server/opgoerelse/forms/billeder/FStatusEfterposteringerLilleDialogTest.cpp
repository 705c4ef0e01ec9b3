// "Slut postering" against the stand-in on Østergård (property 10001): a new closing amount of the bank
// account's statement line (6010) posted against a counter-account typed with Enter, whole or in parts,
// through the plain save and through the combined call of a picture; refusals of the counter-account, of
// the accounting type and of a statement another session has open, and a server that stops in the middle,
// each leaving the dialog open with its values and nothing stored.

#include <functional>
#include <memory>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "common/VedDialog.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27NumEdit.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelse/forms/billeder/FStatusEfterposteringerLilleDialog.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"
#include "modules/posteringer/businessclasses/PosteringerRegistration.h"
#include "server/StandinPaaloggetFixture.h"
#include "server/opgoerelse/forms/billeder/SlutTestBillede.h"

namespace StandinTest {
namespace FStatusEfterposteringerLilleDialogTest {

using TDialog = TfrmStatusEfterPosteringLilleDialog;

constexpr int kBank = 601000;
constexpr int kEgenkapital = 701000;
constexpr int kPrivat = 711000;

class FStatusEfterposteringerLilleDialogTest : public StandinPaaloggetTest
{
protected:
    TPaalogning Paalogning() const override { return {.LoggetPaa = false}; }

    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterPosteringerClasses();
        RegisterOpgoerelsebillederClasses();
        RegisterOpgoerelseModule();
        // A lost connection shows its error in the dialog here; a no-connection box that an earlier test's
        // module registration installed would wait for an answer nobody gives.
        TSystemKlasse::SetNoConnectionDialog({});
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        FSystem->SetaktuelKontoplan(FSystem->aktueltMedlem()->kontoplanNummer());
        VaelgOpgaveAar();
        // The demo's own adjusting postings would blur the counts.
        Execute("DELETE FROM postering WHERE posterings_type = 'E'");
    }

    // The bank account's line as the stand-in calculates it.
    double BankUltimo()
    {
        TOpgoerelseStateCO *linie
            = FSystem->opgoerelseBillederFacade()->danOpgoerelseStateObjekt(6010, 0, QStringLiteral("FI"));
        EXPECT_NE(linie, nullptr);
        const double ultimo = linie ? linie->ultimoBelob() : 0;
        if (linie)
            linie->Free();
        return ultimo;
    }

    qint64 Posteringer(int Konto) const
    {
        return Count("SELECT COUNT(*) FROM postering WHERE posterings_type = 'E' AND konto = " + std::to_string(Konto));
    }

    // Opens "Slut postering" for the bank line with the wanted amount and the proposed counter-account,
    // runs Brugeren in it and answers whether it ended OK and whether anything was posted.
    struct TUdfald
    {
        bool Ok = false;
        bool Posted = false;
    };
    TUdfald Slut(double Beloeb, int Modkonto, const std::function<void(TDialog *)> &Brugeren, QWidget *Ejer = nullptr,
        QChar Regnskabstype = QLatin1Char('F'))
    {
        TOpgoerelseStateCO *linie
            = FSystem->opgoerelseBillederFacade()->danOpgoerelseStateObjekt(6010, 0, QStringLiteral("FI"));
        EXPECT_NE(linie, nullptr);
        if (!linie)
            return {};
        linie->Setregnskabstype(Regnskabstype);
        QObject kontekst;
        bool koert = false;
        VedDialog<TDialog>(&kontekst, [&](TDialog *D) {
            koert = true;
            Brugeren(D);
            if (D->isVisible())
                D->btnAnnuller->click();
        });
        TUdfald udfald;
        TDialog::TOensket oensket;
        oensket.Beloeb = Beloeb;
        udfald.Ok
            = TDialog::SlutPostering(Ejer, nullptr, -1, Modkonto, udfald.Posted, TDialog::FlagBeloeb, oensket, linie);
        linie->Free();
        EXPECT_TRUE(koert);
        return udfald;
    }

    // Types the counter-account's part (empty: as proposed) and the account, then Enter.
    static void Poster(TDialog *D, const char *Beloeb, const char *Konto)
    {
        if (*Beloeb) {
            D->neDifferenceBeloeb->setFocus();
            D->neDifferenceBeloeb->selectAll();
            QTest::keyClicks(D->neDifferenceBeloeb, QString::fromUtf8(Beloeb));
        }
        D->kneModKonto->setFocus();
        if (*Konto) {
            D->kneModKonto->selectAll();
            QTest::keyClicks(D->kneModKonto, QString::fromUtf8(Konto));
        }
        QTest::keyClick(D->kneModKonto, Qt::Key_Return);
        QTest::qWait(50);
        QApplication::processEvents();
    }

    // Another session marks Østergård's statement open, or no longer open.
    static void Markerer(TOtherSession &Anden, bool IBrug)
    {
        int systemNummer = 5001;
        int fra = DemoDato(0, 101);
        int til = DemoDato(0, 1231);
        void *args[] = {&systemNummer, &IBrug, &fra, &til};
        Anden.Call(opgoerelsebilleder::OpgoerelseBillederFacade::WireInterface, "markerOpgoerelseIBrug", args, nullptr);
    }

    static bool Viser(const TDialog *D, int Kode) { return D->fmErrorPanel->HarFejlkode(Kode); }
};

// The whole change against the proposed equity account: posting and counter-posting stored, the line at
// the new closing amount.
TEST_F(FStatusEfterposteringerLilleDialogTest, EnterPostsTheChangeAgainstTheProposedCounterAccount)
{
    const double foer = BankUltimo();
    QString vistModkonto;
    QString vistOensket;
    const TUdfald udfald = Slut(1000, kEgenkapital, [&](TDialog *D) {
        vistModkonto = D->kneModKonto->text();
        vistOensket = D->neOensketBeloeb->text();
        EXPECT_EQ(D->neDifferenceBeloeb->GetKOVValue(), -1000);
        EXPECT_EQ(D->kneAktuelKonto->GetKontoNr()->AsInteger(), kBank);
        Poster(D, "", "");
    });
    EXPECT_TRUE(udfald.Ok);
    EXPECT_TRUE(udfald.Posted);
    EXPECT_TRUE(vistModkonto.startsWith(QStringLiteral("7010"))) << vistModkonto.toStdString();
    EXPECT_EQ(vistOensket, QStringLiteral("1.000,00"));
    EXPECT_EQ(Posteringer(kBank), 1);
    EXPECT_EQ(Posteringer(kEgenkapital), 1);
    EXPECT_EQ(
        Count("SELECT belob_oere FROM postering WHERE posterings_type = 'E' AND konto = 601000 AND debet_kredit = 'D'"),
        100000);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM postering p JOIN postering m ON m.id = p.modpostering_id "
                    "WHERE p.konto = 601000 AND m.konto = 701000 AND m.modpostering_id = p.id"),
        1);
    EXPECT_DOUBLE_EQ(BankUltimo(), foer + 1000);
}

// A part to equity leaves the rest in the rows; Cancel then still reports the part posted (the picture
// must be recalculated), and the rest to private consumption closes the dialog.
TEST_F(FStatusEfterposteringerLilleDialogTest, APartPostedStaysPostedWhetherTheRestIsPostedOrCancelled)
{
    QString rest;
    const TUdfald annulleret = Slut(1000, -1, [&](TDialog *D) {
        Poster(D, "-400", "701000");
        rest = D->neOensketBeloeb->text();
        EXPECT_EQ(D->neDifferenceBeloeb->GetKOVValue(), -600);
        EXPECT_TRUE(D->kneModKonto->text().trimmed().isEmpty());
    });
    EXPECT_EQ(rest, QStringLiteral("600,00"));
    EXPECT_FALSE(annulleret.Ok);
    EXPECT_TRUE(annulleret.Posted);
    EXPECT_EQ(Posteringer(kEgenkapital), 1);

    const TUdfald hele = Slut(1000, -1, [&](TDialog *D) {
        Poster(D, "-400", "701000");
        Poster(D, "", "711000");
    });
    EXPECT_TRUE(hele.Ok);
    EXPECT_TRUE(hele.Posted);
    EXPECT_EQ(Posteringer(kPrivat), 1);
    EXPECT_EQ(Count("SELECT SUM(belob_oere) FROM postering WHERE posterings_type = 'E' AND konto = 601000"), 140000);
}

// A fraction typed in either voucher field: leaving it with Tab, the field keeps what it held and the panel says
// why.
TEST_F(FStatusEfterposteringerLilleDialogTest, AFractionInAVoucherFieldIsRefusedInThePanel)
{
    const struct
    {
        const char *Navn;
        bool Modkonto;
        const char *Holdt; // typed and left with Tab first
    } tilfaelde[] = {
        {"own voucher, empty", false, ""},
        {"counter voucher holding 7", true, "7"},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        QString vist;
        QStringList panel;
        bool aaben = false;
        const TUdfald udfald = Slut(1000, kEgenkapital, [&](TDialog *D) {
            TQ27NumEdit *bilag = t.Modkonto ? D->neBilagModkonto : D->neBilag;
            for (const char *tekst : {t.Holdt, "7,5"}) {
                if (!*tekst)
                    continue;
                bilag->setFocus();
                bilag->selectAll();
                QTest::keyClicks(bilag, QString::fromLatin1(tekst));
                QTest::keyClick(bilag, Qt::Key_Tab);
                QTest::qWait(50);
            }
            vist = bilag->text();
            for (int i = 0; i < D->fmErrorPanel->LinjeAntal(); ++i)
                panel.append(D->fmErrorPanel->LinjeTekst(i));
            aaben = D->isVisible();
        });
        EXPECT_EQ(vist, QString::fromLatin1(t.Holdt));
        EXPECT_EQ(panel, QStringList{QStringLiteral("Feltet kan kun indeholde hele tal.")});
        EXPECT_TRUE(aaben);
        EXPECT_FALSE(udfald.Posted);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM postering WHERE posterings_type = 'E'"), 0);
    }
}

// Each refusal is shown in the panel, nothing is stored, the typed values stay and nothing counts as
// posted.
TEST_F(FStatusEfterposteringerLilleDialogTest, ARefusedSaveKeepsTheDialogOpenAndStoresNothing)
{
    const struct
    {
        const char *Navn;
        const char *Modkonto;
        QChar Regnskabstype;
        bool AndenSession;
        bool FraBillede;
        int Kode;
    } tilfaelde[] = {
        {"unknown counter-account", "999900", QLatin1Char('F'), false, false, 1100081},
        {"accounting type X of a new line", "701000", QLatin1Char('X'), false, false, 1703002},
        {"statement open in another session", "701000", QLatin1Char('F'), true, false, 1702104},
        // The same refusal through the combined call.
        {"unknown counter-account from a picture", "999900", QLatin1Char('F'), false, true, 1100081},
        {"statement open in another session, from a picture", "701000", QLatin1Char('F'), true, true, 1702104},
    };
    TSlutTestBillede billede;
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        std::unique_ptr<TOtherSession> anden;
        if (t.AndenSession) {
            anden = std::make_unique<TOtherSession>(FServer->Port(), QStringLiteral("DEMO"), QStringLiteral("demo"));
            Markerer(*anden, true);
        }
        bool vist = false;
        bool aaben = false;
        double beholdt = 0;
        const TUdfald udfald = Slut(
            250, -1,
            [&](TDialog *D) {
                Poster(D, "", t.Modkonto);
                vist = Viser(D, t.Kode);
                aaben = D->isVisible();
                beholdt = D->neOensketBeloeb->GetKOVValue();
            },
            t.FraBillede ? &billede : nullptr, t.Regnskabstype);
        EXPECT_TRUE(vist);
        EXPECT_TRUE(aaben);
        EXPECT_EQ(beholdt, 250);
        EXPECT_FALSE(udfald.Ok);
        EXPECT_FALSE(udfald.Posted);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM postering WHERE posterings_type = 'E'"), 0);
        if (anden)
            Markerer(*anden, false);
    }
}

// A save refused with an error of its own, on neither posting (a server that names another object):
// the step ends unsaved with that error, and the dialog neither closes nor counts the change posted.
class TAfvistDialog : public TDialog
{
public:
    int Kald = 0;

protected:
    void SendPosteringer(int, TPosteringStateCO *, TPosteringStateCO *, TMultiError *&) override
    {
        ++Kald;
        EKOVSaveException afvist(nullptr);
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 1702104, QString()));
        afvist.SetError(fejl.get());
        throw afvist;
    }
};

TEST_F(FStatusEfterposteringerLilleDialogTest, ARefusalWhoseErrorIsOnNeitherPostingEndsTheStepUnsaved)
{
    TAfvistDialog dialog;
    TDialog::TOensket oensket;
    oensket.Beloeb = 1000;
    dialog.SaetOp(QString(), -1, kEgenkapital, TDialog::FlagBeloeb, oensket, QLatin1Char('F'), nullptr, 0);
    dialog.show();
    Poster(&dialog, "", "");
    EXPECT_EQ(dialog.Kald, 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(Viser(&dialog, 1702104));
    EXPECT_FALSE(dialog.NogetGemt());
    EXPECT_EQ(dialog.neOensketBeloeb->GetKOVValue(), 1000);
}

// "Acc. advarsler" whose question the user declines: nothing is saved and the dialog stays open, although
// the panel shows no error.
class TSpoergendeDialog : public TDialog
{
public:
    int Kald = 0;

protected:
    void SendPosteringer(int, TPosteringStateCO *, TPosteringStateCO *, TMultiError *&Spoergsmaal) override
    {
        ++Kald;
        Spoergsmaal = new TMultiError();
        Spoergsmaal->AddError(TKOVError::CreateCode(QString(), 1703004, QString()));
    }
};

TEST_F(FStatusEfterposteringerLilleDialogTest, DeclinedQuestionsAfterAccAdvarslerKeepTheDialogOpen)
{
    QStringList spurgt;
    SetMessageBoxHook([&spurgt](const TKOVMessageBoxRequest &Request) {
        spurgt.append(Request.Text);
        return KOVMessageBox::IDNO;
    });
    const auto udenHook = qScopeGuard([] { SetMessageBoxHook(nullptr); });
    TSpoergendeDialog dialog;
    TDialog::TOensket oensket;
    oensket.Beloeb = 1000;
    dialog.SaetOp(QString(), -1, kEgenkapital, TDialog::FlagBeloeb, oensket, QLatin1Char('F'), nullptr, 0);
    dialog.show();
    dialog.kneModKonto->setFocus();
    dialog.mniAccAdvarsler->trigger();
    QTest::qWait(50);
    EXPECT_EQ(dialog.Kald, 1);
    EXPECT_EQ(spurgt.size(), 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), Q27ModalResult::mrOk);
    EXPECT_FALSE(dialog.NogetGemt());
}

// The stand-in stops while the user posts: the lost connection is shown, the rows keep their values, and
// Enter once it is back stores the postings once.
TEST_F(FStatusEfterposteringerLilleDialogTest, AServerStoppedInTheMiddleLosesNothingAndSavesLater)
{
    const int port = FServer->Port();
    bool vist = false;
    QString modkonto;
    const TUdfald udfald = Slut(1000, kEgenkapital, [&](TDialog *D) {
        FServer->Stop();
        Poster(D, "", "");
        vist = Viser(D, 1002);
        modkonto = D->kneModKonto->text();
        EXPECT_EQ(D->neDifferenceBeloeb->GetKOVValue(), -1000);
        ASSERT_TRUE(FServer->Start(ServerArgs(), port));
        // The first call after the restart meets the new session and may be refused; the user tries again.
        for (int i = 0; i < 2 && D->isVisible(); ++i)
            Poster(D, "", "");
    });
    EXPECT_TRUE(vist);
    EXPECT_TRUE(modkonto.startsWith(QStringLiteral("7010"))) << modkonto.toStdString();
    EXPECT_TRUE(udfald.Ok);
    EXPECT_EQ(Posteringer(kBank), 1);
    EXPECT_EQ(Posteringer(kEgenkapital), 1);
}

// Opened from a picture, the postings go with the combined call, which recalculates the picture.
TEST_F(FStatusEfterposteringerLilleDialogTest, FromAPictureThePostingsGoThroughTheCombinedCall)
{
    TSlutTestBillede billede;
    const qint64 foer = FServer->Log().count(QLatin1String("DoBundledCalls"));
    const TUdfald udfald = Slut(
        1000, kEgenkapital, [&](TDialog *D) { Poster(D, "", ""); }, &billede);
    EXPECT_TRUE(udfald.Ok);
    const QString log
        = FServer->WaitForLog([foer](const QString &L) { return L.count(QLatin1String("DoBundledCalls")) > foer; });
    EXPECT_GT(log.count(QLatin1String("DoBundledCalls")), foer);
    EXPECT_EQ(FServer->Log().count(QLatin1String("savePostering")), 0);
    EXPECT_EQ(Posteringer(kBank), 1);
    EXPECT_EQ(Posteringer(kEgenkapital), 1);
}

} // namespace FStatusEfterposteringerLilleDialogTest
} // namespace StandinTest
