// The base of the automatic-posting rule screens against the stand-in, through a screen of Østergård's
// (10001) individual goods-text rules built on it, as DEMO: "Luk", Esc and the window's close store the
// typed row first and keep the screen open when the save fails; a rule the server answers with a warning
// is not stored and stays to be saved, the warning shown; a save that never reached the server shows the
// connection error, keeps the row and is saved after the restart; a new object is inserted where the
// cursor says.

#include <functional>
#include <memory>

#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/dataoverforsel/businessclasses/VaretekstIndividuelStateCO.h"
#include "modules/dataoverforsel/forms/DataoverforselModule.h"
#include "modules/dataoverforsel/forms/regler/FSuperAK.h"
#include "modules/main/MultiError.h"
#include "modules/main/Q27CorbaFacade.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FSuperAKTest {

using namespace Q27Layout;

// Østergård's system number.
constexpr int kSystemNummer = 5001;
// The stand-in's warning for a rule on the collecting account 7999 65.
constexpr int kOpsamlingskonto = 1516087;

const TQ27Kolonne kProeveKolonner[] = {
    {"Kontonr", "", "bKontonummer", tyEmbedded, 75, 7, 0, 0, taLeftJustify, true},
    {"Varetekst", "", "vareTekst", tyString, 200, 60, 0, 0, taLeftJustify, true},
};

// The least a rule screen adds: one grid of rules, saved when a row is left.
class TfrmProeveAK : public TfrmSuperAK
{
public:
    TfrmProeveAK()
    {
        SaetTitel(QStringLiteral("Proeve"));
        Build(panMain, Column({Q27_CONTROL(grRegler).MinimumSize(400, 200).Stretch(1)}),
            {Q27_CONTROLLER(pocRegler).Class<TVaretekstIndividuelStateCO>().Session(Q27_SESSION(esRegler))});
        TilfoejKolonner(grRegler, kProeveKolonner);
        grRegler->Loaded();
        grRegler->SetKOVLookupObjectController(pocRegler);
        grRegler->SetKOVAutoCommit(true);
        grRegler->SetKOVEditable(true);
        grRegler->SetKOVMaintainEmptyLine(true);
        grRegler->SetKOVMultipleNewObjects(false);
        esRegler->SetOnKOVPostCommit([this](QObject *) {
            TKOVForretningsKlasse *regel = pocRegler->CurrentObject();
            if (SkalGemmes(regel))
                GemObjekt(regel);
        });
    }

    ~TfrmProeveAK() override
    {
        pocRegler->SetObject(nullptr);
        grRegler->SetKOVLookupObjectController(nullptr);
        grRegler->ClearList();
    }

    void Laes()
    {
        TMultiError *fejl = nullptr;
        TKOVObjectList *liste = FacadeController()->listVaretekstIndividuel(
            QString(), dataoverforsel::KSKode::BLANK, 0, 0, true, QString(), QString(), kSystemNummer, fejl);
        delete fejl;
        grRegler->GenindlaesListe(liste);
        FreeAndNilObjectList(liste);
    }

    bool GemObjekt(TKOVForretningsKlasse *Obj) override
    {
        auto *regel = dynamic_cast<TVaretekstIndividuelStateCO *>(Obj);
        if (!regel)
            return true;
        return GemRegel(regel, [&](TMultiError *&Advarsler, TMultiError *&Fejlliste) {
            return FacadeController()->saveVaretekstIndividuelMedMoms(regel, 0, Advarsler, Fejlliste);
        });
    }

    TQ27Grid *grRegler = nullptr;
    TKOVObjectController *pocRegler = nullptr;
    TKOVEditSession *esRegler = nullptr;
};

class FSuperAKTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterDataoverforselModule();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        // As the no-connection dialog: a new session when the server answers, else the session stays lost.
        FSystem->SetReconnectHandler([this](TSystemKlasse *System) { return LogOnAgain(System); });
        FForm = std::make_unique<TfrmProeveAK>();
        FForm->show();
        FForm->Laes();
        ASSERT_EQ(Tekster(), QStringList({"Diesel", "Kalkammonsalpeter 27", "Slagtesvinefoder 3-fase"}));
    }

    void TearDown() override
    {
        FForm.reset();
        StandinPaaloggetTest::TearDown();
    }

    QStringList Tekster() const
    {
        QStringList tekster;
        const TKOVObjectList *liste = FForm->grRegler->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i)
            tekster.append(static_cast<TVaretekstIndividuelStateCO *>(liste->Objects(i))->vareTekst());
        return tekster;
    }

    TVaretekstIndividuelStateCO *Regel(int Raekke) const
    {
        return static_cast<TVaretekstIndividuelStateCO *>(FForm->grRegler->GetObjectList()->Objects(Raekke));
    }

    void GaaTil(int Raekke, const QString &Egenskab)
    {
        QApplication::setActiveWindow(FForm.get());
        TQ27Grid *grid = FForm->grRegler;
        grid->setFocus();
        grid->GotoCell(grid->KolonneIndeks(Egenskab), grid->FixedRows() + Raekke);
        QCoreApplication::processEvents();
    }

    // Types Tekst over the cell's text and goes on to the next cell of the row, the row not yet stored.
    void Skriv(int Raekke, const QString &Egenskab, const QString &Tekst)
    {
        GaaTil(Raekke, Egenskab);
        QWidget *felt = QApplication::focusWidget();
        QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(felt, Qt::Key_Backspace);
        QTest::keyClicks(felt, Tekst);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    // The account the server holds for the rule of that text.
    qint64 ServerKonto(const QString &Tekst) const
    {
        return Count("SELECT konto_grund * 100 + konto_spec FROM varetekst_individuel WHERE system_nummer = 5001 AND "
                     "vare_tekst = ?1",
            Tekst);
    }

    bool PanelViser(int Kode) const { return FForm->fmErrorPanel->HarFejlkode(Kode); }

    std::string Panel() const
    {
        const TfmErrorPanel *panel = FForm->fmErrorPanel;
        return panel->HarLinier() ? panel->LinjeTekst(0).toStdString() : std::string("(empty)");
    }

    std::unique_ptr<TfrmProeveAK> FForm;
};

// Each way out of the screen with a typed row: the row is stored before it closes.
TEST_F(FSuperAKTest, EveryWayOutStoresTheTypedRowFirst)
{
    const struct
    {
        const char *Vej;
        std::function<void(TfrmProeveAK &)> Luk;
    } veje[] = {
        {"Luk", [](TfrmProeveAK &F) { QTest::mouseClick(F.btnLuk, Qt::LeftButton); }},
        {"Esc", [](TfrmProeveAK &) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
        {"the window's close", [](TfrmProeveAK &F) { F.close(); }},
    };
    int konto = 201000;
    for (const auto &vej : veje) {
        SCOPED_TRACE(vej.Vej);
        FForm = std::make_unique<TfrmProeveAK>();
        FForm->show();
        FForm->Laes();
        Skriv(0, QStringLiteral("bKontonummer"), QString::number(konto));
        vej.Luk(*FForm);
        ASSERT_TRUE(VentPaa([&] { return !FForm->isVisible(); }, 5000)) << Panel();
        EXPECT_EQ(ServerKonto(QStringLiteral("Diesel")), konto);
        konto = konto == 201000 ? 311000 : 201000;
    }
}

// The server stores no rule it answers with a warning: the screen shows it, keeps the rule to be saved and
// stays open; the account put right, "Luk" stores it and closes.
TEST_F(FSuperAKTest, ARuleAnsweredWithAWarningStaysUnsavedAndTheScreenOpen)
{
    Skriv(0, QStringLiteral("bKontonummer"), QStringLiteral("799965"));
    QTest::mouseClick(FForm->btnLuk, Qt::LeftButton);
    ASSERT_TRUE(VentPaa([&] { return PanelViser(kOpsamlingskonto); }, 5000)) << Panel();
    EXPECT_TRUE(FForm->isVisible());
    EXPECT_TRUE(FForm->IkkeGemt(Regel(0)));
    EXPECT_EQ(Regel(0)->bKontonummer()->AsInteger(), 799965) << "the typed account is kept";
    EXPECT_EQ(ServerKonto(QStringLiteral("Diesel")), 311000);

    // Esc and the window's close try the same save again and stay.
    QTest::keyClick(FForm.get(), Qt::Key_Escape);
    FForm->close();
    EXPECT_TRUE(FForm->isVisible());
    EXPECT_TRUE(PanelViser(kOpsamlingskonto));

    QTest::mouseClick(FForm->btnFortryd, Qt::LeftButton);
    EXPECT_FALSE(FForm->fmErrorPanel->HarLinier());

    Skriv(0, QStringLiteral("bKontonummer"), QStringLiteral("201000"));
    QTest::mouseClick(FForm->btnLuk, Qt::LeftButton);
    ASSERT_TRUE(VentPaa([&] { return !FForm->isVisible(); }, 5000)) << Panel();
    EXPECT_EQ(ServerKonto(QStringLiteral("Diesel")), 201000);
    EXPECT_FALSE(FForm->IkkeGemt(Regel(0)));
}

// A save that never reached the server is an error, not a silent success: the connection error is shown,
// the typed row kept, and "Luk" after the restart stores it.
TEST_F(FSuperAKTest, ASaveWithoutTheServerShowsTheConnectionErrorAndIsSavedAfterTheRestart)
{
    Skriv(0, QStringLiteral("bKontonummer"), QStringLiteral("201000"));
    const int port = FServer->Port();
    FServer->Stop();
    QTest::mouseClick(FForm->btnLuk, Qt::LeftButton);
    ASSERT_TRUE(VentPaa([&] { return PanelViser(TQ27CorbaFacade::ErrConnectionLost); }, 10000)) << Panel();
    EXPECT_TRUE(FForm->isVisible());
    EXPECT_EQ(Regel(0)->bKontonummer()->AsInteger(), 201000);
    EXPECT_TRUE(FForm->IkkeGemt(Regel(0)));

    ASSERT_TRUE(FServer->Start(ServerArgs(), port)) << FServer->Output().toStdString();
    // The first save meets the lost session, which is opened anew, and asks to be tried again.
    QTest::mouseClick(FForm->btnLuk, Qt::LeftButton);
    EXPECT_TRUE(PanelViser(TQ27CorbaFacade::ErrConnectionLost)) << Panel();
    QTest::mouseClick(FForm->btnLuk, Qt::LeftButton);
    ASSERT_TRUE(VentPaa([&] { return !FForm->isVisible(); }, 10000)) << Panel();
    EXPECT_EQ(ServerKonto(QStringLiteral("Diesel")), 201000);
}

// A new object goes below the current row, or at the last object's place when that is current; nothing on
// the empty new-object line or in an empty grid.
TEST_F(FSuperAKTest, ANewObjectIsInsertedWhereTheCursorSays)
{
    TQ27Grid *grid = FForm->grRegler;

    const struct
    {
        int Raekke; // grid row below the titles; 3 is the empty new-object line
        int Forventet; // index of the new object, -1 for none
    } tilfaelde[] = {{0, 1}, {2, 2}, {3, -1}};
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Raekke);
        FForm->Laes();
        ASSERT_EQ(grid->GetObjectList()->Count(), 3);
        grid->GotoCell(grid->KolonneIndeks(QStringLiteral("vareTekst")), grid->FixedRows() + t.Raekke);
        ASSERT_EQ(grid->Row(), grid->FixedRows() + t.Raekke);
        auto *ny = CreateNew<TVaretekstIndividuelStateCO>();
        const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
        FForm->IndsaetObjektIGrid(grid, ny);
        EXPECT_EQ(grid->GetObjectList()->IndexOf(ny), t.Forventet);
        grid->RemoveObject(ny);
    }

    grid->ClearList();
    auto *ny = CreateNew<TVaretekstIndividuelStateCO>();
    const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
    FForm->IndsaetObjektIGrid(grid, ny);
    EXPECT_TRUE(grid->GetObjectList()->IsEmpty());
}

} // namespace FSuperAKTest
} // namespace StandinTest
