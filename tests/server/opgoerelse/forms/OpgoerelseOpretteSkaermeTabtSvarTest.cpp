// The statement's screens that post money, each job answered and with its first answer lost: a branch's figure
// typed into "Fordeling på driftsgrene", a status posting and an adjusting pair typed into "Indtast
// posteringer" on the bank account, a new closing of the bank line posted by "Slut postering" from a picture,
// closing figures typed into pictures, which store status postings of their own, and a remark copied in the tax
// statement's preview; and the steps a second call of is refused by: a status slip approved, a task's statement
// or completion locked, and the notice of touched periods refreshed or dismissed.

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_c.h"
#include "interfaces/opgoerelsebilleder/co/AnalyseFordelingStateCO.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_c.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelsesopgaveStateCO.h"
#include "modules/opgoerelse/forms/afskrivning/FOpgorelseAfskrivningOpretRetPrimoDialog.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseFordeling.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseLinier.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseProdGrene.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "modules/opgoerelse/forms/billeder/FSkabelonBillede.h"
#include "modules/opgoerelse/forms/billeder/FStatusEfterposteringerLilleDialog.h"
#include "modules/opgoerelse/forms/billeder/FramePosteringer.h"
#include "modules/opgoerelse/forms/preview/FOpgorelsePreview.h"
#include "modules/opgoerelse/forms/preview/framePreviewBemerkninger.h"
#include "modules/opgoerelse/forms/status/FOpfriskEksterneData.h"
#include "modules/opgoerelse/forms/status/FOpgaveOversigt.h"
#include "modules/opgoerelse/forms/status/FOverfoerStatusOplysninger.h"
#include "modules/opgoerelse/forms/status/FStatusEfterposteringer.h"
#include "modules/opgoerelse/forms/status/FStatusSeddel.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseIntervalStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseLinieStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/PreviewBemerkningStateCO.h"
#include "modules/posteringer/businessclasses/PosteringStateCO.h"
#include "modules/posteringer/businessclasses/PosteringerRegistration.h"
#include "server/OpretteSkaermeTabel.h"
#include "server/opgoerelse/forms/analyse/AnalyseSkaermFixture.h"
#include "server/opgoerelse/forms/billeder/SlutTestBillede.h"
#include "server/opgoerelse/forms/status/StatusEfterposteringerTastning.h"

namespace StandinTest {
namespace OpgoerelseOpretteSkaermeTabtSvarTest {

constexpr int kBank = 601000;
constexpr int kEgenkapital = 701000;

class OpgoerelseOpretteSkaermeTabtSvarTest
    : public TOpretteSkaermeTabel<AnalyseSkaermTest, OpgoerelseOpretteSkaermeTabtSvarTest>
{
protected:
    // The standard columns are the national administrators'.
    TPaalogning Paalogning() const override
    {
        if (std::string_view(GetParam().Navn) == "AnalyseFordeling")
            return {QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), 12};
        return AnalyseSkaermTest::Paalogning();
    }

    void SetUp() override
    {
        RegisterPosteringerClasses();
        TOpretteSkaermeTabel::SetUp();
    }

    // "Indtast posteringer" on the bank account, with a new line typed as a posting of Type for 700 kr.; an
    // adjusting posting's counter-posting goes on the equity account. Where the answer was lost and the line is
    // not shown stored, its amount is typed again and the line left once more. OK closes the dialog.
    void IndtastPostering(bool Tabt, QChar Type)
    {
        namespace Status = StatusEfterposteringer;
        FSystem->SetaktuelKontoplan(FSystem->aktueltMedlem()->kontoplanNummer());
        std::unique_ptr<TfrmStatusEfterposteringer> d(TfrmQ27Dialog::Create<TfrmStatusEfterposteringer>(nullptr));
        d->SetbilledTilstand(TfrmStatusEfterposteringer::TilstandIndtast);
        TQ27KontoNr konto;
        konto.SetAsInteger(kBank);
        d->SaetOpIndtast(nullptr, nullptr, &konto, QStringLiteral("FI"), true);
        Vis(d.get());
        Status::Vent();
        TPosteringStateCO *ny = Status::Ny(d.get());
        ASSERT_NE(ny, nullptr);
        ASSERT_NO_FATAL_FAILURE(Status::Skriv(d.get(), ny, QStringLiteral("posteringsTypeKode"), QString(Type)));
        ASSERT_NO_FATAL_FAILURE(Status::Skriv(d.get(), ny, QStringLiteral("regnskabsType"), QStringLiteral("F")));
        ASSERT_NO_FATAL_FAILURE(Status::Skriv(d.get(), ny, QStringLiteral("belob"), QStringLiteral("700")));
        ASSERT_NO_FATAL_FAILURE(Status::Skriv(d.get(), ny, QStringLiteral("kontonummer"), QString::number(kBank)));
        const bool par = Type == u'E';
        if (par) {
            ASSERT_TRUE(Status::Forlad(d.get()));
            ASSERT_NE(ny->Modpostering(), nullptr);
            ASSERT_NO_FATAL_FAILURE(Status::Skriv(
                d.get(), ny->Modpostering(), QStringLiteral("kontonummer"), QString::number(kEgenkapital)));
        }
        Status::Forlad(d.get());
        if (Tabt && !TfmPosteringer::ErGemt(ny)) {
            ASSERT_NO_FATAL_FAILURE(Status::Skriv(d.get(), ny, QStringLiteral("belob"), QStringLiteral("700")));
            Status::Forlad(d.get());
        }
        EXPECT_FALSE(d->frameErrorPanel->HarLinier())
            << Navn() << ": " << d->frameErrorPanel->LinjeTekst(0).toStdString();
        EXPECT_TRUE(TfmPosteringer::ErGemt(ny)) << Navn() << ": the line shows stored";
        EXPECT_TRUE(!par || TfmPosteringer::ErGemt(ny->Modpostering())) << Navn() << ": the counter-posting too";
        d->btnOK->click();
        Lukket(d.get());
    }

public:
    // "Analyse linier" of analysis 11: a new line (Ctrl+Y) 150 "Andre indtægter", saved with Enter; where the answer
    // was lost, Enter once more. "&OK" closes.
    void AnalyseLinie(bool Tabt)
    {
        auto d = std::make_unique<TfrmAnalyseLinier>(nullptr, 11);
        Vis(d.get());
        TQ27Grid *grid = d->grAnalyseLinier;
        ASSERT_TRUE(VentPaa([grid] { return Linier(grid) > 0; }));
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
        QCoreApplication::processEvents();
        const auto *ny = dynamic_cast<TAnalyseLinieStateCO *>(grid->GetCurrentObject());
        ASSERT_TRUE(ny && TKOVCorbaObject::IsNewID(ny)) << Navn() << ": Ctrl+Y opens a new line";
        for (const QString &tekst : {QStringLiteral("150"), QString::fromUtf8("Andre indtægter")}) {
            QTest::keyClicks(QApplication::focusWidget(), tekst);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCoreApplication::processEvents();
        }
        for (int i = 0; i < (Tabt ? 2 : 1); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
        }
        EXPECT_FALSE(d->fmErrorPanel->HarLinier()) << Navn() << ": " << d->fmErrorPanel->LinjeTekst(0).toStdString();
        int gemte = 0;
        for (int i = 0; i < Linier(grid); ++i)
            if (const auto *l = static_cast<TAnalyseLinieStateCO *>(grid->GetObjectList()->Objects(i));
                l->linieNr() == 150 && !TKOVCorbaObject::IsNewID(l))
                ++gemte;
        EXPECT_EQ(gemte, 1) << Navn() << ": the new line is not shown as stored";
        QTest::mouseClick(d->pbOk, Qt::LeftButton);
        Lukket(d.get());
    }

    // "Produktionsgrene" of analysis 11 at "Eje&ndom", whose heading of column 2 takes standard column 1: a new
    // interval (Ctrl+Y) of that standard column from 110 to 120, saved with Enter; where the answer was lost, Enter
    // once more. "&OK" closes.
    void AnalyseInterval(bool Tabt)
    {
        opgoerelsebilleder::TOpgoerelseBillederFacadeStub stub;
        const opgoerelsebilleder::Niveau ejendom{2};
        for (const auto &o : stub.listKolonneOverskrift(11, u'P', ejendom, 5001)) {
            if (o->kolonneNr() != 2)
                continue;
            auto egen = std::make_shared<opgoerelsebilleder::TAnalyseKolonneOverskriftState>(*o);
            egen->setFordelingIdent(1);
            generel::InvalidStateStates fejl;
            stub.saveKolonneOverskrift(11, QStringLiteral("SA"), u'P', ejendom, 5001, egen, fejl);
        }
        auto d = std::make_unique<TfrmAnalyseProdGrene>(nullptr, 11, QStringLiteral("SA"), false);
        Vis(d.get());
        TQ27Grid *grid = d->grInterval;
        ASSERT_TRUE(VentPaa([grid] { return Linier(grid) > 0; }));
        ASSERT_TRUE(d->rbEjendom->isChecked());
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
        QCoreApplication::processEvents();
        const auto *ny = dynamic_cast<TAnalyseIntervalStateCO *>(grid->GetCurrentObject());
        ASSERT_TRUE(ny && TKOVCorbaObject::IsNewID(ny)) << Navn() << ": Ctrl+Y opens a new interval";
        for (const auto &[kolonne, tekst] : {std::pair(0, "1"), std::pair(2, "110"), std::pair(4, "120")}) {
            grid->GotoCell(kolonne, grid->Row());
            QCoreApplication::processEvents();
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(tekst));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCoreApplication::processEvents();
        }
        for (int i = 0; i < (Tabt ? 2 : 1); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
        }
        EXPECT_FALSE(d->fmErrorPanel->HarLinier()) << Navn() << ": " << d->fmErrorPanel->LinjeTekst(0).toStdString();
        const auto gemte = [grid] {
            int n = 0;
            for (int i = 0; i < Linier(grid); ++i)
                if (const auto *l = static_cast<TAnalyseIntervalStateCO *>(grid->GetObjectList()->Objects(i));
                    l->intervalFra() == 110 && !TKOVCorbaObject::IsNewID(l))
                    ++n;
            return n;
        };
        EXPECT_TRUE(VentPaa([&] { return gemte() == 1; }))
            << Navn() << ": the new interval shows stored " << gemte() << " times";
        QTest::mouseClick(d->pbOk, Qt::LeftButton);
        Lukket(d.get());
    }

    // "Standardkolonne" of the production-branch analyses as the national administrators see it: a new standard
    // column (Ctrl+Y) 6500 "Kvæg pr. ha" of unit type 3, saved with Enter; where the answer was lost, Enter once
    // more. "&OK" closes.
    void AnalyseFordeling(bool Tabt)
    {
        auto d = std::make_unique<TfrmAnalyseFordeling>(nullptr, 11, false);
        Vis(d.get());
        TQ27Grid *grid = d->grAnalyseFordeling;
        ASSERT_TRUE(VentPaa([grid] { return Linier(grid) > 0; }));
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
        QCoreApplication::processEvents();
        const auto *ny = dynamic_cast<TAnalyseFordelingStateCO *>(grid->GetCurrentObject());
        ASSERT_TRUE(ny && TKOVCorbaObject::IsNewID(ny)) << Navn() << ": Ctrl+Y opens a new standard column";
        for (const auto &[kolonne, tekst] : {std::pair(0, QStringLiteral("6500")),
                 std::pair(1, QString::fromUtf8("Kvæg pr. ha")), std::pair(2, QStringLiteral("3"))}) {
            grid->GotoCell(kolonne, grid->Row());
            QCoreApplication::processEvents();
            QTest::keyClicks(QApplication::focusWidget(), tekst);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCoreApplication::processEvents();
        }
        for (int i = 0; i < (Tabt ? 2 : 1); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
        }
        EXPECT_FALSE(d->fmErrorPanel->HarLinier()) << Navn() << ": " << d->fmErrorPanel->LinjeTekst(0).toStdString();
        int gemte = 0;
        for (int i = 0; i < Linier(grid); ++i)
            if (const auto *f = static_cast<TAnalyseFordelingStateCO *>(grid->GetObjectList()->Objects(i));
                f->fordelingIdent() == 6500 && !TKOVCorbaObject::IsNewID(f))
                ++gemte;
        EXPECT_EQ(gemte, 1) << Navn() << ": the new standard column is not shown as stored";
        QTest::mouseClick(d->pbOk, Qt::LeftButton);
        Lukket(d.get());
    }

    // "Overfør statusoplysninger" of Østergård's slip of the task's year, once approved: "Ov&erfør", its warning
    // accepted, which sends the transfer again (the call whose answer is lost). The dialog closes with no error on
    // the task selection's panel.
    void OverfoerStatusSeddel(bool)
    {
        opgoerelse::TOpgoerelseFacadeStub stub;
        opgoerelse::StatusseddelStateArray sedler;
        stub.hentStatusSedler(5001, sedler);
        ASSERT_EQ(sedler.size(), 1);
        stub.laasStatusSeddel(sedler.front());
        QWidget opgavevalg;
        auto *panel = new TfmErrorPanel(&opgavevalg);
        auto d = std::make_unique<TfrmOverfoerStatusOplysninger>(panel, &opgavevalg);
        Vis(d.get());
        QTest::mouseClick(d->pbOverfoer, Qt::LeftButton);
        Lukket(d.get());
        EXPECT_EQ(panel->LinjeAntal(), 0) << Navn() << ": " << panel->LinjeTekst(0).toStdString();
    }

    // "Opret/ret primo afskrivninger" of the farm building's object 9600: the opening amount of 9627 00 typed over
    // with 1.250 and the line left, the server's question confirmed (the confirmed save is the call whose answer is
    // lost); where the line is not shown stored, typed again and left. "L&uk" closes.
    void PrimoAfskrivning(bool Tabt)
    {
        FSystem->SetaktuelKontoplan(FSystem->aktueltMedlem()->kontoplanNummer());
        TKOVObjectList *hoveder = new TKOVObjectList();
        const auto frigiv = qScopeGuard([&hoveder] { FreeAndNilObjectList(hoveder); });
        hoveder->Add(FSystem->opgoerelseBillederFacade()->danOpgoerelseStateObjekt(9600, 0, QStringLiteral("AOD")));
        auto d = std::make_unique<TfrmOpgorelseAfskrivningOpretRetPrimoDialog>();
        d->Start(hoveder, nullptr, 960000, QStringLiteral("AOD"));
        Vis(d.get());
        Koer();
        TQ27Grid *grid = d->grOpretRetPrimo;
        const auto linie = [grid]() -> TOpgoerelseStateCO * {
            for (int i = 0; i < Linier(grid); ++i)
                if (auto *l = static_cast<TOpgoerelseStateCO *>(grid->GetObjectList()->Items(i));
                    l->kontoGrund() == 9627 && l->kontoSpecifikation() == 0)
                    return l;
            return nullptr;
        };
        ASSERT_NE(linie(), nullptr) << Navn();
        const auto skriv = [&] {
            grid->setFocus();
            grid->FocusCell(4, grid->FixedRows() + grid->GetObjectList()->IndexOf(linie()), true);
            QWidget *editor = grid->Editor();
            ASSERT_NE(editor, nullptr) << Navn();
            if (auto *felt = qobject_cast<QLineEdit *>(editor))
                felt->selectAll();
            QTest::keyClicks(editor, QStringLiteral("1250"));
            grid->UpdateCurrentCell();
            grid->UpdateCurrentRow();
            Koer();
        };
        ASSERT_NO_FATAL_FAILURE(skriv());
        if (Tabt && d->fmErrorPanel->HarLinier()) {
            ASSERT_NO_FATAL_FAILURE(skriv());
        }
        EXPECT_FALSE(d->fmErrorPanel->HarLinier()) << Navn() << ": " << d->fmErrorPanel->LinjeTekst(0).toStdString();
        EXPECT_DOUBLE_EQ(linie()->primoBelob(), 1250) << Navn();
        d->btnLuk->click();
        Lukket(d.get());
    }

    // "Fordeling på driftsgrene": 100 typed in "Kvæg" (branch 30) of "Salg af afgrøder" and left with Tab; where the
    // answer was lost, 100 typed again. The picture closes as the start module opens in its place.
    void Fordeling(bool Tabt)
    {
        TfrmAnalyse *sd = Aabn("mniAnalyseDriftsgrene");
        ASSERT_NE(sd, nullptr);
        AnalyseSkaermTest::Skriv(sd, kSalgAfAfgroeder, "kol3Data", QStringLiteral("100"));
        if (Tabt)
            AnalyseSkaermTest::Skriv(sd, kSalgAfAfgroeder, "kol3Data", QStringLiteral("100"));
        EXPECT_EQ(PanelKode(sd->fmErrorPanel), 0) << Navn() << ": " << sd->fmErrorPanel->LinjeTekst(0).toStdString();
        EXPECT_EQ(Tal(sd, kSalgAfAfgroeder, 3), 100.0) << Navn();
        EXPECT_TRUE(Luk()) << Navn() << ": the picture stays open";
    }

    // "Slut postering" of the bank line from a picture, the same change of 1.000 kr. twice on one day, each posted
    // against the proposed equity account with Enter; where the answer was lost and the dialog is still open, Enter
    // once more. With the first answer lost the stand-in also goes before the second Enter, so that this save reaches
    // no server; "Etabler forbindelse" finds it started again on its database.
    void SlutPostering(bool Tabt)
    {
        ASSERT_NO_FATAL_FAILURE(SlutPosteringEnGang(Tabt, [] {}));
        ASSERT_NO_FATAL_FAILURE(SlutPosteringEnGang(Tabt, [this, Tabt] {
            if (!Tabt)
                return;
            const int port = FServer->Port();
            ASSERT_EQ(FServer->Stop(), 0) << Navn();
            FSystem->SetReconnectHandler([this, port](TSystemKlasse *System) {
                if (!FServer->Running() && !FServer->Start(ServerArgs(), port))
                    return false;
                System->ClearFacades();
                LogInd(Paalogning());
                return true;
            });
        }));
    }

    // One change in the dialog; FoerEnter runs as it opens.
    void SlutPosteringEnGang(bool Tabt, const std::function<void()> &FoerEnter)
    {
        using TDialog = TfrmStatusEfterPosteringLilleDialog;
        FSystem->SetaktuelKontoplan(FSystem->aktueltMedlem()->kontoplanNummer());
        TOpgoerelseStateCO *linie
            = FSystem->opgoerelseBillederFacade()->danOpgoerelseStateObjekt(6010, 0, QStringLiteral("FI"));
        ASSERT_NE(linie, nullptr);
        linie->Setregnskabstype(QLatin1Char('F'));
        const auto enter = [](TDialog *D) {
            D->kneModKonto->setFocus();
            QTest::keyClick(D->kneModKonto, Qt::Key_Return);
            QTest::qWait(50);
            QApplication::processEvents();
        };
        QObject kontekst;
        bool koert = false;
        VedDialog<TDialog>(&kontekst, [&](TDialog *D) {
            koert = true;
            FoerEnter();
            enter(D);
            if (Tabt && D->isVisible())
                enter(D);
            EXPECT_FALSE(D->isVisible()) << Navn() << ": " << D->fmErrorPanel->LinjeTekst(0).toStdString();
            if (D->isVisible())
                D->btnAnnuller->click();
        });
        TSlutTestBillede billede;
        TDialog::TOensket oensket;
        oensket.Beloeb = 1000;
        bool postet = false;
        EXPECT_TRUE(
            TDialog::SlutPostering(&billede, nullptr, -1, kEgenkapital, postet, TDialog::FlagBeloeb, oensket, linie))
            << Navn();
        linie->Free();
        EXPECT_TRUE(koert) << Navn() << ": \"Slut postering\" did not open";
        EXPECT_TRUE(postet) << Navn();
    }

    // A closing figure typed into a picture's cell of the account's line, its calculated figure and Aendring, and
    // ended with Enter: the picture stores it as a status posting of its own. Where the answer was lost and the
    // line is not shown stored, the user saves the figure once more. The line shows the figure stored, with no
    // message, and the picture closes.
    void Lukkefelt(bool Tabt, const char *Kode, int Konto, const char *Egenskab, double Aendring)
    {
        VaelgOpgaveAar(true);
        // The seeded picture of template 3, which the demo's chart has none of.
        Execute("INSERT OR IGNORE INTO opgoerelsesbillede (kontoplan_nr, billed_kode, raekkefoelge, navn, omraader) "
                "VALUES (1, 'FP', (SELECT COUNT(*) + 1 FROM opgoerelsesbillede WHERE kontoplan_nr = 1), 'FP', 'SDL')");
        Execute("INSERT INTO opgoerelsesbillede_interval (kontoplan_nr, billed_kode, primaer, konto_fra, konto_til) "
                "SELECT 1, 'FP', 1, 631000, 631099 WHERE NOT EXISTS (SELECT 1 FROM opgoerelsesbillede_interval "
                "WHERE kontoplan_nr = 1 AND billed_kode = 'FP')");
        const TBilledInfo *info = TBilledController::FindBillede(QString::fromLatin1(Kode));
        ASSERT_NE(info, nullptr) << Navn();
        std::unique_ptr<TfrmSkabelonBillede> billede(
            qobject_cast<TfrmSkabelonBillede *>(info->FormKlasse.MetaObject()->newInstance(Q_ARG(QWidget *, nullptr))));
        ASSERT_NE(billede, nullptr) << Navn();
        billede->resize(1400, 800);
        Vis(billede.get());
        Koer();
        TQ27Grid *grid = billede->grPrimaerKonti;
        const QString egenskab = QString::fromLatin1(Egenskab);
        const auto raekke = [grid, Konto]() -> int {
            TKOVObjectList *linier = grid->GetObjectList();
            for (int i = 0; linier && i < linier->Count(); ++i) {
                const auto *l = static_cast<TOpgoerelseStateCO *>(linier->Objects(i));
                if (l->kontoGrund() * 100 + l->kontoSpecifikation() == Konto)
                    return grid->FixedRows() + i;
            }
            return -1;
        };
        const auto linie = [grid, &raekke] {
            return static_cast<TOpgoerelseStateCO *>(grid->GetObjectList()->Objects(raekke() - grid->FixedRows()));
        };
        ASSERT_GE(raekke(), 0) << Navn();
        int kolonne = -1;
        grid->FindColumnByProperty(egenskab, false, kolonne);
        ASSERT_GE(kolonne, 0) << Navn();
        const double tal = std::round((linie()->GetPropertyByName(egenskab).toDouble() + Aendring) * 100) / 100;
        const auto gem = [&] {
            grid->setFocus();
            grid->FocusCell(kolonne, raekke(), true);
            Koer();
            QWidget *editor = grid->Editor();
            ASSERT_NE(editor, nullptr) << Navn();
            if (auto *felt = qobject_cast<QLineEdit *>(editor))
                felt->selectAll();
            QTest::keyClicks(editor, QString::number(tal, 'f', 2).replace(u'.', u','));
            QTest::keyClick(editor, Qt::Key_Return);
            Koer();
            grid->UpdateCurrentRow();
            Koer();
        };
        ASSERT_NO_FATAL_FAILURE(gem());
        const auto gemt = [&] { return !billede->LinieAendret() && !linie()->Error(); };
        if (Tabt && !VentPaa(gemt, 2000)) {
            ASSERT_NO_FATAL_FAILURE(gem());
        }
        EXPECT_TRUE(VentPaa(gemt)) << Navn() << ": the line is not shown stored";
        EXPECT_DOUBLE_EQ(linie()->GetPropertyByName(egenskab).toDouble(), tal) << Navn();
        EXPECT_TRUE(billede->KanForlade()) << Navn();
        // Read back, the save is settled: nothing is left for the user to look after.
        EXPECT_FALSE(billede->frameErrorPanel->HarLinier())
            << Navn() << ": " << billede->frameErrorPanel->LinjeTekst(0).toStdString();
        billede.reset();
        Koer();
    }

    // Template 9's closing amount and quantity of the grain, template 3's closing quantity of a debt and template
    // 15's closing amount of private consumption.
    void LukkebeloebKorn(bool Tabt) { Lukkefelt(Tabt, "KK", 101000, "ultimoBelob", 1234); }
    void LukkekvantumKorn(bool Tabt) { Lukkefelt(Tabt, "KK", 101000, "ultimoKvantum1", 5); }
    // Template 4's transfer to private of the cash account, which the server posts against the bank by itself; the
    // demo's chart has no picture of template 4, which is given the cash account here.
    void EfterposteringKasse(bool Tabt)
    {
        Execute("INSERT OR IGNORE INTO opgoerelsesbillede (kontoplan_nr, billed_kode, raekkefoelge, navn, omraader) "
                "VALUES (1, 'OE', (SELECT COUNT(*) + 1 FROM opgoerelsesbillede WHERE kontoplan_nr = 1), 'OE', 'SDL')");
        Execute("INSERT OR IGNORE INTO opgoerelsesbillede_interval (kontoplan_nr, billed_kode, primaer, konto_fra, "
                "konto_til) VALUES (1, 'OE', 1, 611000, 611099)");
        Lukkefelt(Tabt, "OE", 611000, "efterposteringBelob", 100);
    }
    void LukkekvantumGaeld(bool Tabt) { Lukkefelt(Tabt, "FP", 631000, "ultimoKvantum1", 2); }
    void LukkebeloebEjendomsvaerdi(bool Tabt) { Lukkefelt(Tabt, "EJ", 711000, "ultimoBelob", 100); }

    // "SKAT Preview"'s first remark tab: the property's own remark "Interessentskab" copied with Ctrl+C; where the
    // answer was lost and no stored copy shows, Ctrl+C once more. The copy, shown stored once and current, is
    // switched off with Ctrl+P, which changes it, and the picture closes.
    void BemPreview(bool Tabt)
    {
        VaelgOpgaveAar(true);
        const TBilledInfo *info = TBilledController::FindBillede(QStringLiteral("GS"));
        ASSERT_NE(info, nullptr) << Navn();
        std::unique_ptr<TfrmOpgorelsePreview> preview(qobject_cast<TfrmOpgorelsePreview *>(
            info->FormKlasse.MetaObject()->newInstance(Q_ARG(QWidget *, nullptr))));
        ASSERT_NE(preview, nullptr) << Navn();
        preview->resize(1280, 800);
        Vis(preview.get());
        Koer();
        preview->pcTabs->setCurrentWidget(preview->tsID[5]);
        Koer();
        // The tab's frame is made anew whenever the preview is read again.
        const auto grid = [&] { return preview->fmBemerkninger[0]->grBemerkninger; };
        ASSERT_NE(preview->fmBemerkninger[0], nullptr) << Navn();
        const QString navn = QStringLiteral("Interessentskab");
        const auto gemte = [&] {
            int n = 0;
            for (int i = 0; i < Linier(grid()); ++i)
                if (const auto *b = static_cast<TPreviewBemerkningStateCO *>(grid()->GetObjectList()->Objects(i));
                    b->navn() == navn && !TKOVCorbaObject::IsNewID(b))
                    ++n;
            return n;
        };
        const auto kopier = [&] {
            TQ27Grid *g = grid();
            for (int r = g->FixedRows(); r < g->RowCount(); ++r)
                if (const auto *b = dynamic_cast<const TPreviewBemerkningStateCO *>(g->ObjectOfRow(r));
                    b && b->navn() == navn) {
                    g->SetRow(r);
                    break;
                }
            g->setFocus();
            QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
            Koer();
        };
        ASSERT_EQ(gemte(), 1) << Navn();
        kopier();
        if (Tabt && gemte() < 2)
            kopier();
        EXPECT_FALSE(preview->frameErrorPanel->HarLinier())
            << Navn() << ": " << preview->frameErrorPanel->LinjeTekst(0).toStdString();
        EXPECT_EQ(gemte(), 2) << Navn() << ": the copy is not shown stored once";
        const auto *kopi = preview->fmBemerkninger[0]->AktuelBemerkning();
        ASSERT_NE(kopi, nullptr) << Navn();
        ASSERT_EQ(kopi->navn(), navn) << Navn();
        QTest::keyClick(grid(), Qt::Key_P, Qt::ControlModifier);
        Koer();
        EXPECT_EQ(kopi->aktiv(), QLatin1Char('N')) << Navn();
        EXPECT_FALSE(preview->frameErrorPanel->HarLinier())
            << Navn() << ": " << preview->frameErrorPanel->LinjeTekst(0).toStdString();
        preview->close();
        Lukket(preview.get());
    }

    // "Indberet statusseddel" of Østergård's slip in "Dannet", chosen in "Vælg periode": "Godkend" (Ctrl+L), its
    // question answered Yes; where the slip is not shown approved, Ctrl+L once more. The slip shows "Godkendt" with
    // its fields and "Godkend" disabled and no error, and "L&uk" closes.
    void GodkendStatusSeddel(bool Tabt)
    {
        constexpr int kAreal = 3;
        auto d = std::make_unique<TfrmStatusSeddel>();
        bool valgt = false;
        VedDialog<TfrmStatusseddelListe>(d.get(), [&valgt](TfrmStatusseddelListe *Liste) {
            valgt = true;
            QTest::mouseClick(Liste->pbVis, Qt::LeftButton);
        });
        Vis(d.get());
        ASSERT_TRUE(VentPaa([&] { return valgt && d->Felt(kAreal) != nullptr; })) << Navn();
        const auto godkend = [&] {
            QApplication::setActiveWindow(d.get());
            QTest::keyClick(d->focusWidget() ? d->focusWidget() : d.get(), Qt::Key_L, Qt::ControlModifier);
            Koer();
        };
        godkend();
        if (Tabt && d->edStatus->text() != QStringLiteral("Godkendt"))
            godkend();
        EXPECT_FALSE(d->fmErrorPanel->HarLinier()) << Navn() << ": " << d->fmErrorPanel->LinjeTekst(0).toStdString();
        EXPECT_EQ(d->edStatus->text().toStdString(), "Godkendt") << Navn();
        EXPECT_FALSE(d->Felt(kAreal)->isEnabled()) << Navn();
        EXPECT_FALSE(d->mniGodkend->isEnabled()) << Navn();
        QTest::mouseClick(d->pbLuk, Qt::LeftButton);
        Lukket(d.get());
    }

    // "Opfrisk berørt" of Østergård's touched period, as the task selection opens it: OK, or "Ann&uller"; where the
    // dialog stays open, the same button once more. The dialog closes with no message of its own and hands a refresh's
    // notice to the task selection.
    void Opfrisk(bool Tabt, bool Annuller)
    {
        TKOVObjectList *perioder = FSystem->opgoerelseFacade()->listOpfriskBerortEksterneData(5001);
        const auto frigiv = qScopeGuard([&perioder] { FreeAndNilObjectList(perioder); });
        ASSERT_GT(perioder->Count(), 0) << Navn();
        auto d = std::make_unique<TfrmOpfriskEksterneData>();
        d->SetListe(perioder);
        Vis(d.get());
        FBeskeder.clear();
        QPushButton *knap = Annuller ? d->pbAnnuller : d->pbOk;
        QTest::mouseClick(knap, Qt::LeftButton);
        Koer();
        if (Tabt && d->isVisible()) {
            QTest::mouseClick(knap, Qt::LeftButton);
            Koer();
        }
        Lukket(d.get());
        EXPECT_EQ(FBeskeder.join(u'\n').toStdString(), "") << Navn();
        if (Annuller) {
            EXPECT_EQ(d->Fejl(), nullptr) << Navn();
        } else {
            ASSERT_NE(d->Fejl(), nullptr) << Navn();
            EXPECT_EQ(d->Fejl()->Code(), 1501060) << Navn() << ": " << d->Fejl()->Text().toStdString();
        }
    }
    // "Opgaveoversigt" as the task selection opens it, the cursor on this year's task of the area: Trin runs with the
    // press of a command's shortcut once the command is enabled. Escape closes the overview, whose caller is told
    // nothing.
    void IOversigten(const char *Omraade,
        const std::function<void(TfrmOpgaveOversigt *, const std::function<void(QAction *, Qt::Key)> &)> &Trin)
    {
        TfmErrorPanel kalderPanel;
        QObject vaert;
        bool koert = false;
        VedDialog<TfrmOpgaveOversigt>(&vaert, [&](TfrmOpgaveOversigt *Dialog) {
            koert = true;
            const TKOVObjectList *opgaver = Dialog->grid->GetObjectList();
            int raekke = -1;
            for (int i = 0; opgaver && i < opgaver->Count(); ++i)
                if (const auto *o = static_cast<TOpgoerelsesopgaveStateCO *>(opgaver->Items(i));
                    o->opgoerelsesomraade() == QLatin1String(Omraade) && o->datoFra()->AsInteger() == DemoDato(0, 101))
                    raekke = i;
            ASSERT_GE(raekke, 0) << Navn();
            Dialog->grid->setFocus();
            QTest::keyClick(Dialog->grid, Qt::Key_Home, Qt::ControlModifier);
            for (int i = 0; i < raekke; ++i)
                QTest::keyClick(Dialog->grid, Qt::Key_Down);
            const auto tast = [&](QAction *Punkt, Qt::Key Tast) {
                ASSERT_TRUE(VentPaa([Punkt] { return Punkt->isEnabled(); })) << Navn() << ": " << Tast;
                QTest::keyClick(Dialog->grid, Tast, Qt::ControlModifier);
                Koer();
            };
            Trin(Dialog, tast);
            QTest::keyClick(Dialog->grid, Qt::Key_Escape);
        });
        TfrmOpgaveOversigt::VisOpgaveOversigt(nullptr, -1, &kalderPanel);
        EXPECT_TRUE(koert) << Navn();
        EXPECT_FALSE(kalderPanel.HarLinier()) << Navn() << ": " << kalderPanel.LinjeTekst(0).toStdString();
    }

    // This year's tax task checked (Ctrl+T) and locked (Ctrl+L), or its operating task's completion, checked in the
    // data, locked (Ctrl+I) and its warning answered Yes; where the row is not shown locked, the lock once more. The
    // row shows the lock with no error.
    void Laas(bool Tabt, bool Faerdiggoerelse)
    {
        if (Faerdiggoerelse)
            Execute("UPDATE opgoerelsesopgave SET tilstand_opgoerelse = 'L', tilstand_faerdiggoerelse = 'T' WHERE "
                    "system_nummer = 5001 AND omraade = 'Drift' AND dato_fra = "
                + std::to_string(DemoDato(0, 101)));
        IOversigten(Faerdiggoerelse ? "Drift" : "Skat", [&](TfrmOpgaveOversigt *Dialog, const auto &Tast) {
            const auto laast = [Dialog, Faerdiggoerelse] {
                const TOpgoerelsesopgaveStateCO *o = Dialog->AktuelOpgave();
                return o
                    && (Faerdiggoerelse ? o->tilstandFaerdiggoerelse() : o->tilstandOpgoerelse()) == QLatin1String("L");
            };
            const auto laas = [&] {
                if (Faerdiggoerelse)
                    Tast(Dialog->mniLaasFaerdiggoerelse, Qt::Key_I);
                else
                    Tast(Dialog->mniLaasOpgoerelse, Qt::Key_L);
            };
            if (!Faerdiggoerelse)
                Tast(Dialog->mniTjekOpgoerelse, Qt::Key_T);
            laas();
            if (Tabt && !laast())
                laas();
            EXPECT_FALSE(Dialog->fmErrorPanel->HarLinier())
                << Navn() << ": " << Dialog->fmErrorPanel->LinjeTekst(0).toStdString();
            EXPECT_TRUE(laast()) << Navn();
        });
    }

    // This year's tax task, locked in the data, closed (Ctrl+A), or its operating task's completion (Ctrl+F). The row
    // does not show the closing: a lost answer asks for the command once more, which the closing already made accepts.
    void Afslut(bool Tabt, bool Faerdiggoerelse)
    {
        Execute(std::string("UPDATE opgoerelsesopgave SET tilstand_opgoerelse = 'L'")
            + (Faerdiggoerelse ? ", tilstand_faerdiggoerelse = 'L'" : "")
            + " WHERE system_nummer = 5001 AND omraade = '" + (Faerdiggoerelse ? "Drift" : "Skat")
            + "' AND dato_fra = " + std::to_string(DemoDato(0, 101)));
        IOversigten(Faerdiggoerelse ? "Drift" : "Skat", [&](TfrmOpgaveOversigt *Dialog, const auto &Tast) {
            const auto afslut = [&] {
                if (Faerdiggoerelse)
                    Tast(Dialog->mniAfslutFaerdiggoerelse, Qt::Key_F);
                else
                    Tast(Dialog->mniAfslutOpgoerelse, Qt::Key_A);
            };
            afslut();
            if (Tabt) {
                ASSERT_TRUE(Dialog->fmErrorPanel->HarLinier()) << Navn();
                EXPECT_EQ(Dialog->fmErrorPanel->LinjeTekst(0).toStdString(),
                    "Forbindelsen til serveren har været afbrudt - prøv igen.")
                    << Navn();
                afslut();
            }
            EXPECT_FALSE(Dialog->fmErrorPanel->HarLinier())
                << Navn() << ": " << Dialog->fmErrorPanel->LinjeTekst(0).toStdString();
        });
    }
    void AfslutOpgoerelse(bool Tabt) { Afslut(Tabt, false); }
    void AfslutFaerdiggoerelse(bool Tabt) { Afslut(Tabt, true); }

    void LaasOpgoerelse(bool Tabt) { Laas(Tabt, false); }
    void LaasFaerdiggoerelse(bool Tabt) { Laas(Tabt, true); }

    void OpfriskBeroert(bool Tabt) { Opfrisk(Tabt, false); }
    void AnnullerOpfriskBeroert(bool Tabt) { Opfrisk(Tabt, true); }

    void Statuspostering(bool Tabt) { IndtastPostering(Tabt, u'U'); }
    void Posteringspar(bool Tabt) { IndtastPostering(Tabt, u'E'); }
};

TEST_P(OpgoerelseOpretteSkaermeTabtSvarTest, ALostAnswerLeavesTheRowsOfTheAnsweredRun)
{
    KoerRaekke();
}

using TSkaerm = TOpretteSkaerm<OpgoerelseOpretteSkaermeTabtSvarTest>;

INSTANTIATE_TEST_SUITE_P(Skaerme, OpgoerelseOpretteSkaermeTabtSvarTest,
    ::testing::Values(TSkaerm{"FordelingPaaDriftsgrene", "PosteringerFacade.savePostering",
                          {"postering", "analyse_billede_linie", "ejendom_tal_konfiguration"},
                          &OpgoerelseOpretteSkaermeTabtSvarTest::Fordeling},
        TSkaerm{"Statuspostering", "PosteringerFacade.saveStatuspostering", {"postering"},
            &OpgoerelseOpretteSkaermeTabtSvarTest::Statuspostering},
        TSkaerm{"Posteringspar", "PosteringerFacade.savePostering", {"postering"},
            &OpgoerelseOpretteSkaermeTabtSvarTest::Posteringspar},
        TSkaerm{"SlutPostering", "OpgoerelseBillederFacade.DoBundledCalls", {"postering"},
            &OpgoerelseOpretteSkaermeTabtSvarTest::SlutPostering},
        TSkaerm{"LukkebeloebKorn", "PosteringerFacade.autoGenererStatuspostering", {"postering"},
            &OpgoerelseOpretteSkaermeTabtSvarTest::LukkebeloebKorn},
        TSkaerm{"LukkekvantumKorn", "PosteringerFacade.genererStatusposteringSkatOgDrift", {"postering"},
            &OpgoerelseOpretteSkaermeTabtSvarTest::LukkekvantumKorn},
        TSkaerm{"EfterposteringKasse", "PosteringerFacade.autoGenererEfterpostering", {"postering"},
            &OpgoerelseOpretteSkaermeTabtSvarTest::EfterposteringKasse},
        TSkaerm{"LukkekvantumGaeld", "PosteringerFacade.saveStatuspostering", {"postering"},
            &OpgoerelseOpretteSkaermeTabtSvarTest::LukkekvantumGaeld},
        TSkaerm{"LukkebeloebEjendomsvaerdi", "PosteringerFacade.autoGenererStatuspostering", {"postering"},
            &OpgoerelseOpretteSkaermeTabtSvarTest::LukkebeloebEjendomsvaerdi},
        TSkaerm{"AnalyseLinie", "OpgoerelseBillederFacade.saveAnalyseLinie", {"analyse_linie"},
            &OpgoerelseOpretteSkaermeTabtSvarTest::AnalyseLinie},
        TSkaerm{"AnalyseInterval", "OpgoerelseBillederFacade.saveAnalyseInterval", {"analyse_interval"},
            &OpgoerelseOpretteSkaermeTabtSvarTest::AnalyseInterval},
        TSkaerm{"AnalyseFordeling", "OpgoerelseBillederFacade.saveAnalyseFordeling", {"analyse_fordeling"},
            &OpgoerelseOpretteSkaermeTabtSvarTest::AnalyseFordeling},
        TSkaerm{"OverfoerStatusSeddel", "OpgoerelseFacade.overfoerStatusSeddel", {"statusseddel"},
            &OpgoerelseOpretteSkaermeTabtSvarTest::OverfoerStatusSeddel, 1},
        TSkaerm{"PrimoAfskrivning", "PosteringerFacade.saveStatusposteringPrimo", {"postering"},
            &OpgoerelseOpretteSkaermeTabtSvarTest::PrimoAfskrivning, 1},
        TSkaerm{"BemPreview", "OpgoerelseBillederFacade.saveBemPreview",
            {"preview_bemerkning", "preview_bemerkning_valg"}, &OpgoerelseOpretteSkaermeTabtSvarTest::BemPreview},
        TSkaerm{"GodkendStatusSeddel", "OpgoerelseFacade.laasStatusSeddel", {"statusseddel"},
            &OpgoerelseOpretteSkaermeTabtSvarTest::GodkendStatusSeddel},
        TSkaerm{"OpfriskBeroert", "OpgoerelseFacade.opfriskBeroertEksterneData",
            {"opfrisk_beroert", "opfrisk_afgoerelse"}, &OpgoerelseOpretteSkaermeTabtSvarTest::OpfriskBeroert},
        TSkaerm{"LaasOpgoerelse", "OpgoerelseFacade.laasOpgoerelse", {"opgoerelsesopgave"},
            &OpgoerelseOpretteSkaermeTabtSvarTest::LaasOpgoerelse},
        TSkaerm{"LaasFaerdiggoerelse", "OpgoerelseFacade.laasFaerdiggoerelse", {"opgoerelsesopgave"},
            &OpgoerelseOpretteSkaermeTabtSvarTest::LaasFaerdiggoerelse, 1},
        TSkaerm{"AnnullerOpfriskBeroert", "OpgoerelseFacade.annullerOpfriskBerortEksterneData",
            {"opfrisk_beroert", "opfrisk_afgoerelse"}, &OpgoerelseOpretteSkaermeTabtSvarTest::AnnullerOpfriskBeroert},
        TSkaerm{"AfslutOpgoerelse", "OpgoerelseFacade.afslutOpgoerelse", {"opgoerelsesopgave_afsluttet"},
            &OpgoerelseOpretteSkaermeTabtSvarTest::AfslutOpgoerelse},
        TSkaerm{"AfslutFaerdiggoerelse", "OpgoerelseFacade.afslutFaerdiggoerelse", {"opgoerelsesopgave_afsluttet"},
            &OpgoerelseOpretteSkaermeTabtSvarTest::AfslutFaerdiggoerelse}),
    TSkaerm::Navngiv);

} // namespace OpgoerelseOpretteSkaermeTabtSvarTest
} // namespace StandinTest
