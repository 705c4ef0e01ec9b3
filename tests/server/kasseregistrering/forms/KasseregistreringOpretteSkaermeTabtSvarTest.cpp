// The cash book's jobs that post money or store an object, each answered and with its first answer lost: a new
// voucher line typed and saved, a posting deleted, a new relation of an outside account, and postings split.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include "common/VentPaa.h"
#include "common/VentPaaLoekken.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_c.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/bankdata/businessclasses/KontorelationStateCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/kasseregistrering/forms/FOpsplitPostering.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/kasseregistrering/forms/import/FKontoRelation.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "modules/main/forms/Modules.h"
#include "server/OpretteSkaermeTabel.h"
#include "server/kasseregistrering/forms/DatoTastning.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"
#include "server/kasseregistrering/forms/OpsplitFixture.h"

namespace StandinTest {
namespace KasseregistreringOpretteSkaermeTabtSvarTest {

constexpr int kVentMs = 20000;
// A voucher number the demo data does not use.
constexpr int kBilag = 77001;

class KasseregistreringOpretteSkaermeTabtSvarTest
    : public TOpretteSkaermeTabel<KasseDialogTest, KasseregistreringOpretteSkaermeTabtSvarTest>
{
protected:
    int Ejendom() const override { return 10001; }
    // The cash book reads the user's own settings under his name.
    TPaalogning Paalogning() const override { return {.Ejendom = Ejendom(), .BrugerNavn = true}; }

    void SetUp() override
    {
        RegisterModules();
        TOpretteSkaermeTabel::SetUp();
        if (HasFatalFailure())
            return;
        SetMessageBoxHook([](const TKOVMessageBoxRequest &) { return KOVMessageBox::IDOK; });
    }

    void TearDown() override
    {
        SetMessageBoxHook(nullptr);
        // The modules' registration installed the no-connection dialog; none is left to wait for an answer.
        TSystemKlasse::SetNoConnectionDialog({});
        TOpretteSkaermeTabel::TearDown();
    }

    // "Kasseregistrering" on the page that ends with the latest day, taking keys.
    std::unique_ptr<TfrmKasseregistrering> Aabn()
    {
        auto form = std::make_unique<TfrmKasseregistrering>();
        form->resize(1280, 800);
        Vis(form.get());
        EXPECT_TRUE(VentPaa([&] { return form->framePosteringsGrid->ListeStatus() == 1; }, kVentMs));
        EXPECT_TRUE(VentPaaHentning(form->framePosteringsGrid));
        return form;
    }

    static TQ27Grid *Grid(const TfrmKasseregistrering &Form) { return Form.framePosteringsGrid->grPosteringer; }

    // The column of the cell cursor's property.
    static QString Kolonne(TQ27Grid *Grid)
    {
        const TObjectColumn *kolonne = Grid->GetColumnByGridCol(Grid->Col());
        return kolonne ? kolonne->PropertyName : QString();
    }

    // Tab until the cursor is in the column of Egenskab, then Tekst typed over what the cell shows.
    static void Felt(TQ27Grid *Grid, const QString &Egenskab, const QString &Tekst)
    {
        for (int i = 0; i < 30 && Kolonne(Grid) != Egenskab; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
        }
        ASSERT_EQ(Kolonne(Grid), Egenskab);
        ASSERT_TRUE(VentPaa([Grid] { return Grid->tasterAktive() && Grid->EditorHasFocus(); }));
        // Ctrl+A is the screen's "Afstem": the cell's text is selected to be typed over.
        if (auto *felt = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
            felt->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), Tekst);
    }

    static TEksternposteringStateCO *MedBilag(TQ27Grid *Grid, int Bilag)
    {
        const TKOVObjectList *liste = Grid->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i)
            if (auto *p = static_cast<TEksternposteringStateCO *>(liste->Objects(i)); p->bilagPostering() == Bilag)
                return p;
        return nullptr;
    }

    // Two parts typed into the split, "Foder" of Del1 on 2010 and "Kalk" of Del2 on 2110, and "Ov&erfør"; where the
    // answer was lost and the dialog still shows, "Ov&erfør" once more. A dialog that stays is closed, and what its
    // panel shows answered; none when it closed.
    std::optional<QString> Overfoer(TfrmOpsplitPostering *Skaerm, bool Tabt, const QString &Del1, const QString &Del2)
    {
        SkrivDel(Skaerm, 1, QStringLiteral("Foder"), Del1, QStringLiteral("2010"));
        SkrivDel(Skaerm, 2, QStringLiteral("Kalk"), Del2, QStringLiteral("2110"));
        EXPECT_TRUE(VentPaaLoekken([Skaerm] { return Skaerm->btnOverfoer->isEnabled(); })) << Navn();
        Skaerm->btnOverfoer->click();
        if (Tabt && Skaerm->isVisible())
            Skaerm->btnOverfoer->click();
        if (!Skaerm->isVisible())
            return {};
        const TfmErrorPanel *panel = Skaerm->frameErrorPanel;
        const QString tekst = panel->HarLinier() ? panel->LinjeTekst(0) : QString();
        Skaerm->reject();
        return tekst;
    }

    // Closes the screen, which waits for its saves.
    void Luk(std::unique_ptr<TfrmKasseregistrering> Form)
    {
        Form->close();
        Lukket(Form.get());
    }

    // A line of voucher Bilag on 10 March, Beloeb on account 2010, typed into the new line and left with Return.
    static void SkrivLinie(TfrmKasseregistrering &Form, int Bilag, const QString &Beloeb)
    {
        TQ27Grid *grid = Grid(Form);
        grid->setFocus();
        grid->GotoCell(0, grid->RowCount() - 1);
        QApplication::processEvents();
        ASSERT_NO_FATAL_FAILURE(Felt(grid, QStringLiteral("posteringsDato"), Tastet(DemoDato(0, 310))));
        ASSERT_NO_FATAL_FAILURE(Felt(grid, QStringLiteral("bilagPostering"), QString::number(Bilag)));
        ASSERT_NO_FATAL_FAILURE(Felt(grid, QStringLiteral("kontonummer"), QStringLiteral("2010")));
        ASSERT_NO_FATAL_FAILURE(Felt(grid, QStringLiteral("belob"), Beloeb));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(Form.framePosteringsGrid->VentPaaGemning());
    }

    // A line of voucher Bilag of today, Beloeb on Konto, typed into the line the cursor is on and left with Return,
    // as a typist who goes on without waiting for the saves types it.
    static void TastLinie(TfrmKasseregistrering &Form, int Bilag, const QString &Konto, const QString &Beloeb)
    {
        TQ27Grid *grid = Grid(Form);
        const int idag = Kalender::IDag().toString(QStringLiteral("yyyyMMdd")).toInt();
        ASSERT_NO_FATAL_FAILURE(Felt(grid, QStringLiteral("posteringsDato"), Tastet(idag)));
        ASSERT_NO_FATAL_FAILURE(Felt(grid, QStringLiteral("bilagPostering"), QString::number(Bilag)));
        ASSERT_NO_FATAL_FAILURE(Felt(grid, QStringLiteral("kontonummer"), Konto));
        ASSERT_NO_FATAL_FAILURE(Felt(grid, QStringLiteral("belob"), Beloeb));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    // The same user, logged on a second time through Anden, stores a line like Linie; what it stored answered.
    kasseregistrering::EksternposteringState AndenGemmer(TOtherSession &Anden, TEksternposteringStateCO *Linie)
    {
        auto kopi = std::make_shared<kasseregistrering::TEksternposteringState>(*Linie->GetState());
        kopi->setId(QStringLiteral("[NEW]anden"));
        int kreds = FSystem->aktuelKredsnr();
        int kontoplan = FSystem->aktuelKontoplan();
        bool kontoAendret = false;
        generel::InvalidStateStates fejl, meddelelser, yderligere;
        void *args[] = {&kopi, &kreds, &kontoplan, &kontoAendret, &fejl, &meddelelser, &yderligere};
        kasseregistrering::EksternposteringState gemt;
        Anden.Call(kasseregistrering::KasseregistreringFacade::WireInterface, "savePostering", args, &gemt);
        EXPECT_TRUE(fejl.isEmpty() && meddelelser.isEmpty()) << Navn();
        return gemt;
    }

    static bool Viser(const TfmErrorPanel *Panel, const QString &Tekst)
    {
        for (int i = 0; i < Panel->LinjeAntal(); ++i)
            if (Panel->LinjeTekst(i) == Tekst)
                return true;
        return false;
    }

public:
    // A line of voucher 77001 on 10 March, 1.250,40 on account 2010, typed into the new line and left with Return;
    // where the answer was lost and the line shows an error, its amount typed again and Return.
    void NyPostering(bool Tabt)
    {
        std::unique_ptr<TfrmKasseregistrering> form = Aabn();
        TQ27Grid *grid = Grid(*form);
        ASSERT_NO_FATAL_FAILURE(SkrivLinie(*form, kBilag, QStringLiteral("1250,40")));
        TEksternposteringStateCO *linie = MedBilag(grid, kBilag);
        ASSERT_NE(linie, nullptr) << Navn();
        if (Tabt && linie->Error()) {
            form->GaaTilPostering(linie);
            QApplication::processEvents();
            ASSERT_NO_FATAL_FAILURE(Felt(grid, QStringLiteral("belob"), QStringLiteral("1250,40")));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            ASSERT_TRUE(form->framePosteringsGrid->VentPaaGemning());
        }
        EXPECT_EQ(linie->Error(), nullptr) << Navn() << ": the line is stored";
        EXPECT_FALSE(TKOVCorbaObject::IsNewID(linie->ObjectID())) << Navn() << ": the line shows its stored posting";
        Luk(std::move(form));
    }

    // The newest posting deleted with Ctrl+Del; where the answer was lost and the row still shows, Ctrl+Del again.
    void Sletning(bool Tabt)
    {
        std::unique_ptr<TfrmKasseregistrering> form = Aabn();
        TQ27Grid *grid = Grid(*form);
        const int antal = grid->GetObjectList()->Count();
        ASSERT_GT(antal, 0);
        auto *postering = static_cast<TEksternposteringStateCO *>(grid->GetObjectList()->Objects(antal - 1));
        const QString id = postering->ObjectID();
        const auto slet = [&] {
            grid->setFocus();
            grid->GotoCell(0, antal - 1 + grid->FixedRows());
            ASSERT_TRUE(VentPaa([grid] { return grid->tasterAktive(); }));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
            QApplication::processEvents();
        };
        ASSERT_NO_FATAL_FAILURE(slet());
        const auto vist = [&] {
            const TKOVObjectList *liste = grid->GetObjectList();
            for (int i = 0; i < liste->Count(); ++i)
                if (liste->Objects(i)->ObjectID() == id)
                    return true;
            return false;
        };
        if (Tabt && vist()) {
            ASSERT_NO_FATAL_FAILURE(slet());
        }
        EXPECT_TRUE(VentPaa([&] { return !vist(); })) << Navn() << ": the deleted posting still shows";
        Luk(std::move(form));
    }

    // A line of voucher 77002, 1.007,77 on account 2010, left with Return; the same user, logged on a second time,
    // stores a line alike: where the answer was lost, while it is lost. Which of the two is the user's cannot then be
    // told: the line is told as maybe saved and is not taken for the other log-on's, which its next change would
    // change.
    void AndenPaalogning(bool Tabt)
    {
        constexpr int bilag = kBilag + 1;
        std::unique_ptr<TfrmKasseregistrering> form = Aabn();
        TQ27Grid *grid = Grid(*form);
        TOtherSession anden(FServer->Port(), QStringLiteral("DEMO"), QStringLiteral("demo"));
        QString andensId;
        const auto andenGemmer = [&] {
            TEksternposteringStateCO *linie = MedBilag(grid, bilag);
            ASSERT_NE(linie, nullptr) << Navn();
            const kasseregistrering::EksternposteringState gemt = AndenGemmer(anden, linie);
            andensId = gemt ? gemt->id() : QString();
        };
        if (Tabt)
            FFoerGenforbindelse = andenGemmer;
        ASSERT_NO_FATAL_FAILURE(SkrivLinie(*form, bilag, QStringLiteral("1007,77")));
        FFoerGenforbindelse = nullptr;
        if (!Tabt) {
            ASSERT_NO_FATAL_FAILURE(andenGemmer());
        }
        ASSERT_FALSE(andensId.isEmpty()) << Navn() << ": the other log-on stored no line";
        TEksternposteringStateCO *linie = MedBilag(grid, bilag);
        ASSERT_NE(linie, nullptr) << Navn();
        EXPECT_NE(linie->ObjectID(), andensId) << Navn() << ": the line is the other log-on's";
        if (Tabt) {
            EXPECT_TRUE(VentPaa([&] { return Viser(form->frameErrorPanel, TabtSvar::MuligvisGemtTekst()); }, kVentMs))
                << Navn() << ": the line may be saved";
            EXPECT_TRUE(VentPaa(
                [&] {
                    return !form->GenindlaesningVenter() && grid->KOVEditable()
                        && form->framePosteringsGrid->ListeStatus() == 1;
                },
                kVentMs))
                << Navn() << ": the postings are not read again";
            // The user finds both lines stored and takes back the one typed (Ctrl+Z) where it still shows.
            if (TEksternposteringStateCO *tastet = MedBilag(grid, bilag)) {
                form->GaaTilPostering(tastet);
                QApplication::processEvents();
                form->framePosteringsGrid->mniFortryd->trigger();
            }
            EXPECT_EQ(MedBilag(grid, bilag), nullptr) << Navn() << ": the line typed stays";
        } else {
            EXPECT_EQ(linie->Error(), nullptr) << Navn() << ": the line is stored";
        }
        Luk(std::move(form));
    }

    // Ten lines of voucher 9530 of today typed one after the other without waiting for their saves, in pairs on 2010
    // and 3010: +1.001,11 and -1.001,11, +1.003,33 and -1.003,33 and so on. The same user, logged on a second time,
    // stores a line like the seventh (2010, +1.007,77): where the answer was lost, while it is lost, and the last
    // three lines are typed after the reconnect. The seventh is then told as maybe saved; the line of the other
    // log-on stays as it was stored, and each line typed is stored once.
    void AndenPaalogningUnderTastning(bool Tabt)
    {
        constexpr int bilag = 9530;
        constexpr int syvende = 7;
        const auto konto = [](int Nr) { return Nr % 2 ? 2010 : 3010; };
        const auto oere = [](int Nr) {
            const int par = Nr % 2 ? Nr : Nr - 1;
            return (Nr % 2 ? 1 : -1) * (100000 + par * 100 + par * 11);
        };
        std::unique_ptr<TfrmKasseregistrering> form = Aabn();
        TQ27Grid *grid = Grid(*form);
        TOtherSession anden(FServer->Port(), QStringLiteral("DEMO"), QStringLiteral("demo"));
        kasseregistrering::EksternposteringState andens;
        const auto andenGemmer = [&] {
            const TKOVObjectList *liste = grid->GetObjectList();
            for (int i = 0; i < liste->Count() && !andens; ++i) {
                auto *p = static_cast<TEksternposteringStateCO *>(liste->Objects(i));
                if (p->bilagPostering() == bilag && qRound(p->belob() * 100) == oere(syvende))
                    andens = AndenGemmer(anden, p);
            }
            ASSERT_TRUE(andens) << Navn() << ": the other log-on stored no line";
        };
        const auto tast = [&](int Nr) {
            TastLinie(*form, bilag, QString::number(konto(Nr)),
                QString::number(oere(Nr) / 100.0, 'f', 2).replace(u'.', u','));
        };
        if (Tabt)
            FFoerGenforbindelse = andenGemmer;
        grid->setFocus();
        ASSERT_TRUE(VentPaa([&] { return form->mniNyPostering->isEnabled() && grid->tasterAktive(); })) << Navn();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
        ASSERT_TRUE(VentPaa([&] {
            const TEksternposteringStateCO *ny = form->AktuelPostering();
            return ny && TKOVCorbaObject::IsNewID(ny->ObjectID());
        })) << Navn()
            << ": no new line";
        for (int nr = 1; nr <= syvende; ++nr)
            ASSERT_NO_FATAL_FAILURE(tast(nr));
        if (Tabt) {
            ASSERT_TRUE(VentPaa([&] { return bool(andens); }, kVentMs)) << Navn() << ": no reconnect";
        }
        FFoerGenforbindelse = nullptr;
        ASSERT_NO_FATAL_FAILURE(tast(syvende + 1));
        // The seventh is told once the line typed meanwhile is left.
        if (Tabt) {
            EXPECT_TRUE(VentPaa([&] { return Viser(form->frameErrorPanel, TabtSvar::MuligvisGemtTekst()); }, kVentMs))
                << Navn() << ": the seventh line may be saved";
        }
        for (int nr = syvende + 2; nr <= 10; ++nr)
            ASSERT_NO_FATAL_FAILURE(tast(nr));
        ASSERT_TRUE(form->framePosteringsGrid->VentPaaGemning());
        if (!Tabt) {
            ASSERT_NO_FATAL_FAILURE(andenGemmer());
        }
        // The postings read again show what the server holds, and no line in error.
        const auto fejlramt = [&] {
            const TKOVObjectList *liste = grid->GetObjectList();
            for (int i = 0; i < liste->Count(); ++i)
                if (liste->Objects(i)->Error())
                    return true;
            return false;
        };
        EXPECT_TRUE(VentPaa(
            [&] {
                return !form->GenindlaesningVenter() && form->framePosteringsGrid->ListeStatus() == 1 && !fejlramt();
            },
            kVentMs))
            << Navn() << ": the postings are not read again";
        ASSERT_TRUE(form->framePosteringsGrid->VentPaaGemning());
        const std::string voucher
            = "SELECT count(*) FROM eksternpostering WHERE system_nummer = 5001 AND bilag = " + std::to_string(bilag);
        for (int nr = 1; nr <= 10; ++nr)
            EXPECT_EQ(Count(voucher + " AND konto = " + std::to_string(konto(nr) * 100)
                          + " AND belob_oere = " + std::to_string(oere(nr))),
                nr == syvende ? 2 : 1)
                << Navn() << ": line " << nr;
        EXPECT_EQ(Count(voucher + " AND konto = 201000 AND belob_oere = " + std::to_string(oere(syvende))
                      + " AND loebenummer = " + std::to_string(andens->lobenummerPostering())
                      + " AND posterings_dato = " + std::to_string(andens->posteringsDato())),
            1)
            << Navn() << ": the other log-on's line is changed";
        Luk(std::move(form));
    }

    // "Kontorelation": a new row, outside account 4711 for 1010 00, committed; where the answer was lost and the
    // row is not shown stored, committed once more.
    void Kontorelation(bool Tabt)
    {
        TfrmKontoRelation dialog;
        dialog.LaesRelationer();
        Vis(&dialog);
        dialog.mniNy->trigger();
        TKontorelationStateCO *ny = dialog.AktuelRelation();
        ASSERT_NE(ny, nullptr) << Navn();
        const auto gem = [&] {
            dialog.esMain->Start();
            ny->SeteksternKonto(4711);
            ny->kontonummer()->SetAsInteger(101000);
            dialog.esMain->Stop();
            dialog.grKontorelation->SetRowModified();
            dialog.grKontorelation->UpdateCurrentRow();
        };
        gem();
        if (Tabt && (ny->Error() || TKOVCorbaObject::IsNewID(ny)))
            gem();
        EXPECT_EQ(ny->Error(), nullptr) << Navn() << ": the relation is stored";
        EXPECT_FALSE(TKOVCorbaObject::IsNewID(ny)) << Navn() << ": the row shows its stored relation";
        EXPECT_FALSE(dialog.fmErrorPanel->HarFejl()) << Navn();
        dialog.close();
    }

    // "Opsplit postering" on the feed posting of 3 January (voucher 2, -12.500,00): two parts that add up, then
    // "Ov&erfør" as Overfoer gives it.
    void Opsplit(bool Tabt)
    {
        TKOVObjectList *side = nullptr;
        const auto frigiv = qScopeGuard([&side] { FreeAndNilObjectList(side); });
        TEksternposteringStateCO *hoved = DemoPostering(FSystem, side, 2);
        ASSERT_NE(hoved, nullptr) << Navn();
        TModalDialogVenter<TfrmOpsplitPostering> venter;
        bool blev = false;
        venter.Ved([&](TfrmOpsplitPostering *Skaerm) {
            blev = Overfoer(Skaerm, Tabt, QStringLiteral("-7000"), QStringLiteral("-5500")).has_value();
        });
        EXPECT_TRUE(TfrmOpsplitPostering::Vis(nullptr, nullptr, hoved)) << Navn() << ": the split is not shown done";
        EXPECT_FALSE(blev) << Navn() << ": the dialog stays";
    }

    // The newest posting of the cash book, voucher 77002 of 1.250,40 on 2010 on the latest day, split from the cash
    // book ("Opsplit postering") into two parts, "Ov&erfør" as Overfoer gives it. The cash book then shows the parts
    // in place of the posting.
    void OpsplitNyeste(bool Tabt)
    {
        constexpr int bilag = kBilag + 1;
        auto p = std::make_shared<kasseregistrering::TEksternposteringState>();
        p->setId(QStringLiteral("[NEW]1"));
        p->setSystemNummer(int(FSystemNummer.toInt()));
        p->setPosteringsDato(
            int(Count("SELECT max(posterings_dato) FROM eksternpostering WHERE system_nummer = 5001")));
        p->setPosteringsType(u'E');
        p->setKontoGrundkonto(2010);
        p->setBilagPostering(bilag);
        p->setTekstPostering(QStringLiteral("Samlet"));
        p->setBelob(-1250.40);
        p->setBelobPostering(-1250.40);
        generel::InvalidStateStates fejl, meddelelser, yderligere;
        kasseregistrering::TKasseregistreringFacadeStub().savePostering(
            p, 4, FSystem->aktuelKontoplan(), false, fejl, meddelelser, yderligere);
        ASSERT_TRUE(fejl.isEmpty() && yderligere.isEmpty()) << Navn() << ": the posting is not stored";

        std::unique_ptr<TfrmKasseregistrering> form = Aabn();
        TQ27Grid *grid = Grid(*form);
        TEksternposteringStateCO *hoved = MedBilag(grid, bilag);
        ASSERT_NE(hoved, nullptr) << Navn();
        form->GaaTilPostering(hoved);
        ASSERT_TRUE(VentPaa([&] { return form->AktuelPostering() == hoved; })) << Navn();
        TModalDialogVenter<TfrmOpsplitPostering> venter;
        bool vist = false;
        venter.Ved([&](TfrmOpsplitPostering *Skaerm) {
            vist = true;
            const std::optional<QString> blev
                = Overfoer(Skaerm, Tabt, QStringLiteral("-750,40"), QStringLiteral("-500"));
            EXPECT_FALSE(blev) << Navn() << ": the dialog stays: " << blev.value_or(QString()).toStdString();
        });
        form->mniOpsplitpostering->trigger();
        ASSERT_TRUE(vist) << Navn() << ": the split is not shown";
        const auto dele = [&] {
            QList<double> beloeb;
            const TKOVObjectList *liste = grid->GetObjectList();
            for (int i = 0; i < liste->Count(); ++i)
                if (auto *d = static_cast<TEksternposteringStateCO *>(liste->Objects(i)); d->bilagPostering() == bilag)
                    beloeb << d->belob();
            std::sort(beloeb.begin(), beloeb.end());
            return beloeb;
        };
        EXPECT_TRUE(VentPaa([&] { return form->framePosteringsGrid->ListeStatus() == 1 && dele().size() == 2; }))
            << Navn() << ": the cash book shows " << dele().size() << " postings of the voucher";
        EXPECT_EQ(dele(), (QList<double>{-750.40, -500})) << Navn();
        Luk(std::move(form));
    }
};

TEST_P(KasseregistreringOpretteSkaermeTabtSvarTest, ALostAnswerLeavesTheRowsOfTheAnsweredRun)
{
    KoerRaekke();
}

using TSkaerm = TOpretteSkaerm<KasseregistreringOpretteSkaermeTabtSvarTest>;

INSTANTIATE_TEST_SUITE_P(Skaerme, KasseregistreringOpretteSkaermeTabtSvarTest,
    ::testing::Values(TSkaerm{"NyPostering", "KasseregistreringFacade.savePostering",
                          {"eksternpostering", "kasse_dagsum", "kasse_kontodagsum"},
                          &KasseregistreringOpretteSkaermeTabtSvarTest::NyPostering},
        TSkaerm{"AndenPaalogning", "KasseregistreringFacade.savePostering",
            {"eksternpostering", "kasse_dagsum", "kasse_kontodagsum"},
            &KasseregistreringOpretteSkaermeTabtSvarTest::AndenPaalogning},
        TSkaerm{"AndenPaalogningUnderTastning", "KasseregistreringFacade.savePostering",
            {"eksternpostering", "kasse_dagsum", "kasse_kontodagsum"},
            &KasseregistreringOpretteSkaermeTabtSvarTest::AndenPaalogningUnderTastning, 6},
        TSkaerm{"Sletning", "KasseregistreringFacade.deletePostering",
            {"eksternpostering", "kasse_dagsum", "kasse_kontodagsum"},
            &KasseregistreringOpretteSkaermeTabtSvarTest::Sletning},
        TSkaerm{"Kontorelation", "BankdataFacade.saveKontorelation", {"bankdata_kontorelation"},
            &KasseregistreringOpretteSkaermeTabtSvarTest::Kontorelation},
        TSkaerm{"Opsplit", "KasseregistreringFacade.saveOpsplittedePosteringerDelphi",
            {"eksternpostering", "kasse_dagsum", "kasse_kontodagsum", "kasse_periodetilstand"},
            &KasseregistreringOpretteSkaermeTabtSvarTest::Opsplit},
        TSkaerm{"OpsplitNyeste", "KasseregistreringFacade.saveOpsplittedePosteringerDelphi",
            {"eksternpostering", "kasse_dagsum", "kasse_kontodagsum", "kasse_periodetilstand"},
            &KasseregistreringOpretteSkaermeTabtSvarTest::OpsplitNyeste}),
    TSkaerm::Navngiv);

} // namespace KasseregistreringOpretteSkaermeTabtSvarTest
} // namespace StandinTest
