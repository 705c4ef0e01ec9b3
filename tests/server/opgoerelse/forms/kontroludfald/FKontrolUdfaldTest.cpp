// "Kontroller oversigt" against the stand-in, after the bank picture's controls ran on Østergård (property
// 10001, system number 5001): the list holds the property's outcomes that found something; an outcome is
// accepted, remarked on, withdrawn with its two questions and its acceptance moved, each stored on the
// server and shown; a control typed beyond the list says so, and the list of every outcome keeps the
// chosen control; a statement another session has open and a farmer who only reads the property are
// refused with the server's error in the panel, and nothing changes. Beside them the cells of an outcome's
// three rows.

#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Memo.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/kontrol/businessclasses/KontrolFacadeCO.h"
#include "modules/kontrol/businessclasses/KontrolMemStateCO.h"
#include "modules/kontrol/businessclasses/KontrolRegistration.h"
#include "modules/kontrol/businessclasses/KontrolUdfaldStateCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelse/forms/kontroludfald/FKontrolUdfald.h"
#include "modules/opgoerelse/forms/kontroludfald/frameKontroludfaldListe.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace FKontrolUdfaldTest {

constexpr int kKreds = 4;
// Grain sales: the first account of control 101 with a finding.
constexpr int kKornGrund = 1010;
constexpr int kKornSpec = 5;

class KontrolUdfaldTest : public StandinTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterOpgoerelseModule();
        StandinTest::SetUp();
        if (HasFatalFailure())
            return;
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            return (Request.Flags & 0xF) == KOVMessageBox::MB_OKCANCEL ? KOVMessageBox::IDOK : KOVMessageBox::IDYES;
        });
    }

    void TearDown() override
    {
        SetMessageBoxHook(nullptr);
        StandinTest::TearDown();
    }

    // Logs on and runs the bank picture's controls on the property as the demo consultant.
    int Forbered(int Ejendom)
    {
        LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
        FSystem->SetLoggetPaa(true);
        FSystem->OpenMember(kKreds, Ejendom, false);
        const int systemNummer = FSystem->aktueltMedlemSystemNummer();
        FSystem->kontrolFacade()->udforKontroller(QStringLiteral("FI"), kKreds, systemNummer);
        return systemNummer;
    }

    // Shows every outcome with a finding and runs Trin on the dialog once its list is in.
    void IOversigten(const std::function<void(TfrmKontrolUdfald *)> &Trin)
    {
        bool koert = false;
        QObject vaert;
        VedDialog<TfrmKontrolUdfald>(&vaert, [&](TfrmKontrolUdfald *Dialog) {
            EXPECT_TRUE(VentPaa([Dialog] { return Dialog->fmKontrolUdfald1->AntalUdfald() > 0; }, 5000));
            Trin(Dialog);
            koert = true;
            Dialog->done(Q27ModalResult::mrOk);
        });
        QString billede;
        TfrmKontrolUdfald::VisKontrolleroversigt(nullptr, true, QString(), 0, 0, 0, false, billede, nullptr);
        EXPECT_TRUE(koert);
    }

    static void Vaelg(TfrmKontrolUdfald *Dialog, int Grund, int Spec)
    {
        Dialog->fmKontrolUdfald1->GaaTilKonto(Grund, Spec);
        Dialog->fmKontrolUdfald1->grKontrolUdfald->setFocus();
        QTest::qWait(20);
        Dialog->UpdateControlStates();
    }

    static void Koer(QAction *Punkt)
    {
        ASSERT_TRUE(Punkt->isEnabled()) << Punkt->objectName().toStdString();
        Punkt->trigger();
        QTest::qWait(20);
    }

    // A member of the stored outcome of control Kontrol on the account, as text.
    QString Gemt(int SystemNummer, int Kontrol, int Konto, const char *Felt) const
    {
        const std::string hvor = "FROM kontrol_udfald WHERE system_nummer = " + std::to_string(SystemNummer)
            + " AND kontrol_nr = " + std::to_string(Kontrol) + " AND konto = " + std::to_string(Konto);
        for (const QString &vaerdi :
            {QStringLiteral("A"), QStringLiteral("U"), QStringLiteral("1"), QStringLiteral("0")})
            if (Count(
                    "SELECT COUNT(*) " + hvor + " AND CAST(json_extract(data, '$." + Felt + "') AS TEXT) = ?1", vaerdi)
                == 1)
                return vaerdi;
        return QStringLiteral("<andet>");
    }

    // The text member Felt of the stored outcome equals Tekst.
    bool GemtTekst(int SystemNummer, int Kontrol, int Konto, const char *Felt, const QString &Tekst) const
    {
        return Count("SELECT COUNT(*) FROM kontrol_udfald WHERE system_nummer = " + std::to_string(SystemNummer)
                       + " AND kontrol_nr = " + std::to_string(Kontrol) + " AND konto = " + std::to_string(Konto)
                       + " AND json_extract(data, '$." + Felt + "') = " + (Tekst.isEmpty() ? "''" : "?1"),
                   Tekst)
            == 1;
    }

    // Marks the statement in use from a second session of the demo consultant.
    void AndenSessionAabner()
    {
        FAnden = std::make_unique<TOtherSession>(FServer->Port(), QStringLiteral("DEMO"), QStringLiteral("demo"));
        int systemNummer = FSystem->aktueltMedlemSystemNummer();
        bool iBrug = true;
        int fra = DemoDato(0, 101);
        int til = DemoDato(0, 1231);
        void *args[] = {&systemNummer, &iBrug, &fra, &til};
        FAnden->Call(
            opgoerelsebilleder::OpgoerelseBillederFacade::WireInterface, "markerOpgoerelseIBrug", args, nullptr);
    }

    qint64 Accepterede(int SystemNummer) const
    {
        return Count("SELECT COUNT(*) FROM kontrol_udfald WHERE system_nummer = " + std::to_string(SystemNummer)
            + " AND json_extract(data, '$.kontrolstatus') = 'A'");
    }

    QStringList FBeskeder;
    std::unique_ptr<TOtherSession> FAnden;
};

TEST_F(KontrolUdfaldTest, AnOutcomeIsAcceptedRemarkedWithdrawnAndItsAcceptanceMoved)
{
    const int systemNummer = Forbered(10001);
    const int korn = kKornGrund * 100 + kKornSpec;
    IOversigten([&](TfrmKontrolUdfald *Dialog) {
        TfmKontrolUdfald *frame = Dialog->fmKontrolUdfald1;
        // Every outcome that found something, three rows each, in control order.
        EXPECT_EQ(frame->AntalUdfald(),
            Count("SELECT COUNT(*) FROM kontrol_udfald WHERE system_nummer = 5001 AND json_extract(data, "
                  "'$.kontrolstatus') <> ' '"));
        EXPECT_EQ(frame->grKontrolUdfald->GetObjectList()->Count(), 3 * frame->AntalUdfald());
        for (int i = 1; i < frame->AntalUdfald(); ++i)
            EXPECT_LE(frame->Udfald(i - 1)->kontrolnr(), frame->Udfald(i)->kontrolnr());

        Vaelg(Dialog, kKornGrund, kKornSpec);
        ASSERT_NE(frame->ValgtUdfald(), nullptr);
        const auto *foerste = static_cast<TKontrolMemStateCO *>(frame->grKontrolUdfald->GetObjectList()->Objects(0));
        EXPECT_EQ(TfmKontrolUdfald::CelleTekst(foerste, 6), QStringLiteral("000101"));
        EXPECT_FALSE(frame->memoBem->isEnabled());

        // Accepted without a remark: the server's note shows, the status is stored and shown.
        Koer(Dialog->mniAccepter);
        EXPECT_TRUE(Dialog->fmErrorPanel->HarFejlkode(1202010));
        EXPECT_EQ(Gemt(systemNummer, 101, korn, "kontrolstatus"), QStringLiteral("A"));
        Vaelg(Dialog, kKornGrund, kKornSpec);
        ASSERT_NE(frame->ValgtUdfald(), nullptr);
        EXPECT_EQ(frame->ValgtUdfald()->kontrolstatus(), QLatin1Char('A'));
        const TKOVObjectList *raekker = frame->grKontrolUdfald->GetObjectList();
        const auto *linie1 = static_cast<TKontrolMemStateCO *>(raekker->Objects(frame->HentAktuelleValg().Indeks));
        EXPECT_EQ(TfmKontrolUdfald::CelleTekst(linie1, 1), QStringLiteral("A"));
        EXPECT_FALSE(Dialog->mniAccepter->isEnabled());
        EXPECT_TRUE(Dialog->mniOphaev->isEnabled());

        // A remark of three lines keeps two, and leaving the memo saves it.
        ASSERT_TRUE(frame->memoBem->isEnabled());
        frame->memoBem->setFocus();
        frame->memoBem->setPlainText(QStringLiteral("Stor høst\nSolgt til grovvarefirma\nEn linie for meget"));
        EXPECT_EQ(frame->memoBem->blockCount(), 2);
        frame->grKontrolUdfald->setFocus();
        QTest::qWait(20);
        EXPECT_TRUE(GemtTekst(systemNummer, 101, korn, "bemerkningtekst1", QString::fromUtf8("Stor høst")));
        EXPECT_TRUE(GemtTekst(systemNummer, 101, korn, "bemerkningtekst2", QStringLiteral("Solgt til grovvarefirma")));
        EXPECT_EQ(Gemt(systemNummer, 101, korn, "bemerkning"), QStringLiteral("1"));

        // Withdrawn: asked about the remark, then the server's own question; the remark goes with it.
        FBeskeder.clear();
        Vaelg(Dialog, kKornGrund, kKornSpec);
        Koer(Dialog->mniOphaev);
        ASSERT_EQ(FBeskeder.size(), 2) << FBeskeder.join(u'|').toStdString();
        EXPECT_TRUE(FBeskeder.at(0).contains(QString::fromUtf8("slettes, når accepten ophæves")));
        EXPECT_TRUE(FBeskeder.at(1).contains(QString::fromUtf8("ophæve accepten af kontroludfaldet")));
        EXPECT_EQ(Gemt(systemNummer, 101, korn, "kontrolstatus"), QStringLiteral("U"));
        EXPECT_TRUE(GemtTekst(systemNummer, 101, korn, "bemerkningtekst1", QString()));
        EXPECT_EQ(Gemt(systemNummer, 101, korn, "bemerkning"), QStringLiteral("0"));
        EXPECT_EQ(frame->ValgtUdfald()->kontrolstatus(), QLatin1Char('U'));
        EXPECT_TRUE(frame->memoBem->toPlainText().isEmpty());

        // Accepted again and moved: the control's next outcome carries the acceptance and is chosen.
        Vaelg(Dialog, kKornGrund, kKornSpec);
        Koer(Dialog->mniAccepter);
        Vaelg(Dialog, kKornGrund, kKornSpec);
        Koer(Dialog->mniFlytaccept);
        QTest::qWait(50);
        EXPECT_EQ(Gemt(systemNummer, 101, korn, "kontrolstatus"), QStringLiteral("U"));
        EXPECT_EQ(Accepterede(systemNummer), 1);
        ASSERT_NE(frame->ValgtUdfald(), nullptr);
        EXPECT_EQ(frame->ValgtUdfald()->kontrolnr(), 101);
        EXPECT_NE(frame->ValgtUdfald()->kontonrGrund() * 100 + frame->ValgtUdfald()->kontonrSpec(), korn);
        EXPECT_EQ(frame->ValgtUdfald()->kontrolstatus(), QLatin1Char('A'));
    });
}

TEST_F(KontrolUdfaldTest, GoingToAControlAndSwitchingTheListKeepTheChoice)
{
    Forbered(10001);
    IOversigten([&](TfrmKontrolUdfald *Dialog) {
        TfmKontrolUdfald *frame = Dialog->fmKontrolUdfald1;
        frame->GaaTilKontrol(999999, false);
        ASSERT_NE(frame->ValgtUdfald(), nullptr);
        EXPECT_EQ(frame->ValgtUdfald(), frame->Udfald(frame->AntalUdfald() - 1));
        EXPECT_TRUE(Dialog->fmErrorPanel->HarFejlkode(TfmKontrolUdfald::KontrolIkkeFundet));
        EXPECT_FALSE(Dialog->fmErrorPanel->LinjeTekst(0).contains(QStringLiteral("Fejlkode")));
        // Found, the error goes.
        frame->GaaTilKontrol(102, true);
        EXPECT_EQ(frame->ValgtUdfald()->kontrolnr(), 102);
        EXPECT_FALSE(Dialog->fmErrorPanel->HarFejlkode(TfmKontrolUdfald::KontrolIkkeFundet));
        // Every outcome, also those without a finding: the grid stays on the control.
        const int medUdslag = frame->AntalUdfald();
        QTest::mouseClick(Dialog->rgAlle, Qt::LeftButton);
        EXPECT_GT(frame->AntalUdfald(), medUdslag);
        ASSERT_NE(frame->ValgtUdfald(), nullptr);
        EXPECT_EQ(frame->ValgtUdfald()->kontrolnr(), 102);
        // Without a picture there are no relevant outcomes to choose.
        EXPECT_FALSE(Dialog->rgRelevante->isEnabled());
    });
}

// "Værktøjslinie" hides the tool bar and shows it again: one choice toggles the bar once.
TEST_F(KontrolUdfaldTest, VaerktoejslinieHidesAndShowsTheToolBar)
{
    Forbered(10001);
    IOversigten([](TfrmKontrolUdfald *Dialog) {
        const bool vist = Dialog->cbarMain->isVisible();
        Dialog->mniVaerktoejslinie->trigger();
        EXPECT_EQ(Dialog->cbarMain->isVisible(), !vist);
        Dialog->mniVaerktoejslinie->trigger();
        EXPECT_EQ(Dialog->cbarMain->isVisible(), vist);
    });
}

TEST_F(KontrolUdfaldTest, ARefusedAcceptanceShowsTheServersErrorAndChangesNothing)
{
    struct TCase
    {
        const char *Navn;
        int Ejendom;
        int Fejl;
        // Sets up the refusal after the demo consultant ran the controls.
        std::function<void()> Forbered;
    };
    const TCase cases[] = {
        {"another session has the statement open", 10001, 1202023, [this] { AndenSessionAabner(); }},
        {"a farmer who only reads the property", 10002, 1005001,
            [this] {
                LogOn(QStringLiteral("BONDE"), QStringLiteral("bonde"));
                FSystem->SetLoggetPaa(true);
                FSystem->OpenMember(kKreds, 10002, false);
            }},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Navn);
        const int systemNummer = Forbered(c.Ejendom);
        c.Forbered();
        const qint64 foer = Accepterede(systemNummer);
        IOversigten([&](TfrmKontrolUdfald *Dialog) {
            TfmKontrolUdfald *frame = Dialog->fmKontrolUdfald1;
            int valgt = -1;
            for (int i = 0; i < frame->AntalUdfald() && valgt < 0; ++i)
                if (frame->Udfald(i)->kontrolstatus() == QLatin1Char('U') && !frame->Udfald(i)->standardKontrol()
                    && frame->Udfald(i)->kontrolnr() != 102)
                    valgt = i;
            ASSERT_GE(valgt, 0);
            const TKontrolUdfaldStateCO *u = frame->Udfald(valgt);
            Vaelg(Dialog, u->kontonrGrund(), u->kontonrSpec());
            Koer(Dialog->mniAccepter);
            EXPECT_TRUE(Dialog->fmErrorPanel->HarFejlkode(c.Fejl));
            EXPECT_EQ(frame->ValgtUdfald()->kontrolstatus(), QLatin1Char('U'));
        });
        EXPECT_EQ(Accepterede(systemNummer), foer);
        FBeskeder.clear();
    }
}

// On a 1280 x 800 screen the dialog spans the screen's width: the text column gives way, so that the
// outcome's texts, limits, control number and update show whole beside it and the grid does not scroll.
TEST_F(KontrolUdfaldTest, OnA1280PixelScreenEveryColumnShowsWhole)
{
    Forbered(10001);
    IOversigten([](TfrmKontrolUdfald *Dialog) {
        Dialog->resize(1280, 740);
        TQ27Grid *grid = Dialog->fmKontrolUdfald1->grKontrolUdfald;
        ASSERT_TRUE(VentPaa([grid] { return grid->viewport()->width() > 1200; }, 2000));
        const QRect sidste = grid->CellRect(grid->ColCount() - 1, grid->FixedRows());
        EXPECT_FALSE(sidste.isEmpty()) << "the last column is behind the grid's edge";
        EXPECT_LE(sidste.right(), grid->viewport()->width());
        EXPECT_EQ(grid->LeftCol(), grid->FixedCols());
        EXPECT_GE(grid->ColWidths(3), 200) << "the text column keeps a readable width";
    });
}

// How the rows of one outcome show its account key, texts, limits and date.
TEST(KontrolUdfaldRaekker, TheCellsOfAnOutcomesThreeRows)
{
    RegisterKontrolClasses();
    struct TCase
    {
        const char *Navn;
        std::function<void(TKontrolUdfaldStateCO &)> Saet;
        int Linie;
        int Kolonne;
        const char *Tekst;
    };
    const TCase cases[] = {
        {"account", [](TKontrolUdfaldStateCO &) {}, 1, 0, "1010 05"},
        {"no account",
            [](TKontrolUdfaldStateCO &U) {
                U.SetkontonrGrund(0);
                U.SetkontonrSpec(0);
            },
            1, 0, "  00"},
        {"no sub-account", [](TKontrolUdfaldStateCO &U) { U.SetkontonrSpec(-1); }, 1, 0, "1010  "},
        {"codes", [](TKontrolUdfaldStateCO &) {}, 2, 0, " -2-00-0000"},
        {"codes of -1",
            [](TKontrolUdfaldStateCO &U) {
                U.SetkontonrVKode(-1);
                U.SetkontonrSted(-1);
                U.SetkontonrProd(-1);
            },
            2, 0, "-1-2- - "},
        {"status", [](TKontrolUdfaldStateCO &) {}, 1, 1, "A"},
        {"status on the second row", [](TKontrolUdfaldStateCO &) {}, 2, 1, ""},
        {"text", [](TKontrolUdfaldStateCO &) {}, 2, 3, "Anden linie"},
        {"limit", [](TKontrolUdfaldStateCO &) {}, 1, 5, "1.234,50"},
        {"no limit", [](TKontrolUdfaldStateCO &U) { U.Setgranse1(-1e125); }, 1, 5, ""},
        {"outcome 97 hides the first row's text", [](TKontrolUdfaldStateCO &U) { U.Setudfaldsnr(97); }, 1, 4, ""},
        {"outcome 97 shows the second", [](TKontrolUdfaldStateCO &U) { U.Setudfaldsnr(97); }, 2, 4, "Grænse 2"},
        {"outcome 99 hides the second", [](TKontrolUdfaldStateCO &U) { U.Setudfaldsnr(99); }, 2, 5, ""},
        {"control number", [](TKontrolUdfaldStateCO &) {}, 1, 6, "000101"},
        {"date", [](TKontrolUdfaldStateCO &) {}, 1, 8, "31-12-25"},
        {"date without eight digits", [](TKontrolUdfaldStateCO &U) { U.Setajourdato(2025123); }, 1, 8, ""},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Navn);
        TKontrolUdfaldStateCO *u = CreateNew<TKontrolUdfaldStateCO>();
        TKontrolMemStateCO *raekke = CreateNew<TKontrolMemStateCO>();
        const auto frigiv = qScopeGuard([&] {
            TKOVForretningsKlasse::Free(raekke);
            TKOVForretningsKlasse::Free(u);
        });
        u->Setkontrolnr(101);
        u->SetkontonrGrund(1010);
        u->SetkontonrSpec(5);
        u->SetkontonrVKode(0);
        u->SetkontonrPKode(2);
        u->SetkontonrSted(0);
        u->SetkontonrProd(0);
        u->Setkontrolstatus(QLatin1Char('A'));
        u->Setkontroludfaldtekst2(QStringLiteral("Anden linie"));
        u->Setudfaldstekst2(QString::fromUtf8("Grænse 2"));
        u->Setgranse1(1234.5);
        u->Setgranse2(10);
        u->Setudfaldsnr(1);
        u->Setajourdato(20251231);
        c.Saet(*u);
        raekke->Setkontroludfald(u);
        raekke->SetlinieNr(c.Linie);
        EXPECT_EQ(TfmKontrolUdfald::CelleTekst(raekke, c.Kolonne), QString::fromUtf8(c.Tekst));
    }
}

} // namespace FKontrolUdfaldTest
} // namespace StandinTest
