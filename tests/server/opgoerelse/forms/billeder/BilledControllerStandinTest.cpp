// The statement pictures against the stand-in, as the demo consultant works on Østergård (property 10001,
// system number 5001) in its task period: the statement menu holds the task's pictures, a picture of a
// statement that another user has open comes up with error 1702104 and "N&æste" off, the picture
// that opens once the statement is free again marks it in use for this session, and "N&æste" goes on from
// the open picture after a reconnect. A reconnect after a lost answer marks the statement in use in the new
// session, so that the open picture's changes are stored; a change refused because another user has the
// statement open leaves the line as the server holds it.

#include <array>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/FNoConnection.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBillede.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"
#include "server/StandinPaaloggetFixture.h"

// Qt's class names of screens in a named namespace would carry it: the Qt classes stay anonymous.
namespace {

// Stands in for the task selection as the main window's start module.
class TfrmStandinTestStart : public TfrmQ27
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmStandinTestStart(QWidget *Owner = nullptr)
        : TfrmQ27(Owner)
    { }
};

} // namespace

namespace StandinTest {
namespace BilledControllerStandinTest {

class BilledControllerStandinTest : public StandinPaaloggetTest
{
protected:
    TPaalogning Paalogning() const override { return {.Brugertype = std::nullopt}; }

    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterOpgoerelseModule();
        RegistrerOpgavevalg();
        FStart.Erstat(QStringLiteral("TfrmOpgavevalg"), FormClass<TfrmStandinTestStart>());
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            return KOVMessageBox::IDYES;
        });
        VaelgOpgaveAar(true);
        FSystem->SetFuldAdgang(true);
        TBilledController::RydHistorik();
        FHoved = std::make_unique<TfrmMainForm>();
        FHoved->CompleteLoading();
        Koer();
        FHoved->SetStartOp(false);
    }

    void TearDown() override
    {
        if (FHoved) {
            // The fixture frees the system object, not the window; the open picture lets go of its mark.
            FHoved->AabnModul(FormClass<TfrmStandinTestStart>(), false, false);
            Koer();
            TSystemKlasse::SetNoConnectionDialog({});
            FSystem->SetHovedvindue(nullptr);
            FSystem->SetTitelOpdatering(nullptr);
            SetSystemKlasse(nullptr);
            FHoved.reset();
            SetSystemKlasse(FSystem);
        }
        TBilledController::RydHistorik();
        FStart.Gendan();
        SetMessageBoxHook(nullptr);
        EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(u'\n').toStdString();
        StandinPaaloggetTest::TearDown();
    }

    static void Koer()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    TfrmOpgorelseBillede *Klik(const char *Navn)
    {
        auto *punkt = FHoved->findChild<QMenu *>(QStringLiteral("mniOpgoerelse"))
                          ->findChild<QAction *>(QString::fromLatin1(Navn));
        if (!punkt) {
            ADD_FAILURE() << "no item " << Navn;
            return nullptr;
        }
        punkt->trigger();
        Koer();
        return qobject_cast<TfrmOpgorelseBillede *>(FHoved->AktueltModul());
    }

    // The mark of the statement in use as another session sets it.
    void AndenMarkerer(TOtherSession &Session, bool IBrug)
    {
        int systemNummer = 5001;
        int fra = DemoDato(0, 101);
        int til = DemoDato(0, 1231);
        void *args[] = {&systemNummer, &IBrug, &fra, &til};
        Session.Call(
            opgoerelsebilleder::OpgoerelseBillederFacade::WireInterface, "markerOpgoerelseIBrug", args, nullptr);
    }

    // The line of the account (basic account * 100 + sub-account) in the picture; null when none shows it.
    static TOpgoerelseStateCO *Linie(TfrmOpgorelseBillede *Billede, int Konto)
    {
        TKOVObjectList *linier = Billede->grPrimaerKonti->GetObjectList();
        for (int i = 0; i < linier->Count(); ++i) {
            auto *l = static_cast<TOpgoerelseStateCO *>(linier->Objects(i));
            if (l->kontoGrund() * 100 + l->kontoSpecifikation() == Konto)
                return l;
        }
        return nullptr;
    }

    // Types the closing amount of the account's line, as the user would, and leaves the line.
    static void SkrivUltimo(TfrmOpgorelseBillede *Billede, int Konto, double Beloeb)
    {
        TQ27Grid *grid = Billede->grPrimaerKonti;
        int kolonne = -1;
        grid->FindColumnByProperty(QStringLiteral("ultimoBelob"), false, kolonne);
        grid->setFocus();
        grid->FocusCell(kolonne, grid->FixedRows() + grid->GetObjectList()->IndexOf(Linie(Billede, Konto)), true);
        QWidget *editor = grid->Editor();
        ASSERT_NE(editor, nullptr);
        if (auto *felt = qobject_cast<QLineEdit *>(editor))
            felt->selectAll();
        QTest::keyClicks(editor, QString::number(Beloeb, 'f', 2).replace(u'.', u','));
        grid->UpdateCurrentCell();
        grid->UpdateCurrentRow();
    }

    // The status postings on the repairs of machines, whose closing amount the machine station's picture posts.
    qint64 Statusposteringer() const
    {
        return Count("SELECT COUNT(*) FROM postering WHERE system_nummer = 5001 AND konto = 321000 AND "
                     "posterings_type = 'U'");
    }
    static constexpr int kVedligeholdelse = 321000;

    std::unique_ptr<TfrmMainForm> FHoved;
    QStringList FBeskeder;

    // The task selection's stand-in; the real one is given back after the test.
    TStedfortraedere FStart;
};

TEST_F(BilledControllerStandinTest, APictureOfAStatementOpenElsewhereShowsItsErrorUntilTheStatementIsFree)
{
    TBilledController::OpbygOpgoerelsesMenu(
        FSystem->opgoerelseBillederFacade()->hentBruttoraekkefolgeForAktuelleOpgave());
    TOtherSession anden(FServer->Port(), QStringLiteral("BONDE"), QStringLiteral("bonde"));
    AndenMarkerer(anden, true);

    TfrmOpgorelseBillede *korn = Klik("mniKK");
    ASSERT_NE(korn, nullptr);
    EXPECT_EQ(korn->BilledKode(), QStringLiteral("KK"));
    EXPECT_FALSE(korn->BilledeAktiveret());
    ASSERT_EQ(korn->frameErrorPanel->LinjeAntal(), 1);
    ASSERT_NE(korn->frameErrorPanel->LinjeFejl(0), nullptr);
    EXPECT_EQ(korn->frameErrorPanel->LinjeFejl(0)->Code(), 1702104);
    korn->UpdateControlStates();
    EXPECT_FALSE(korn->pbNaeste->isEnabled());
    // The other session's mark stays.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM opgoerelse_i_brug WHERE system_nummer = 5001 AND session_id <> ''"), 1);

    AndenMarkerer(anden, false);
    FHoved->AabnModul(FormClass<TfrmStandinTestStart>(), false, false);
    Koer();
    TfrmOpgorelseBillede *indlaan = Klik("mniFI");
    ASSERT_NE(indlaan, nullptr);
    EXPECT_TRUE(indlaan->BilledeAktiveret());
    EXPECT_EQ(indlaan->frameErrorPanel->LinjeAntal(), 0);
    indlaan->UpdateControlStates();
    EXPECT_TRUE(indlaan->pbNaeste->isEnabled());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM opgoerelse_i_brug WHERE system_nummer = 5001 AND bruger_id = 'DEMO'"), 1);
}

// The server keeps the picture the user is on in the session. The stand-in restarted while Korn is open: the
// next call logs on anew and goes again, or the connection is made again through the no-connection box after a
// "N&æste" that found no server; either way "N&æste" goes on to Slagtesvin, not to the task's first picture.
TEST_F(BilledControllerStandinTest, AfterAReconnectNaesteGoesOnFromTheOpenPicture)
{
    TBilledController::OpbygOpgoerelsesMenu(
        FSystem->opgoerelseBillederFacade()->hentBruttoraekkefolgeForAktuelleOpgave());
    const auto aktuel = [this] {
        const auto *billede = qobject_cast<TfrmOpgorelseBillede *>(FHoved->AktueltModul());
        return billede ? billede->BilledKode() : QString();
    };
    for (const bool boks : {false, true}) {
        SCOPED_TRACE(boks ? "the no-connection box" : "a new session handed out");
        TfrmOpgorelseBillede *korn = Klik("mniKK");
        ASSERT_NE(korn, nullptr);
        ASSERT_EQ(korn->BilledKode(), QStringLiteral("KK"));
        const int port = FServer->Port();
        FServer->Stop();
        if (boks) {
            // The session is made again as the program makes it, with the user's log-on.
            FSystem->SetConnectHandler(nullptr);
            FSystem->SetUserName(QStringLiteral("DEMO"));
            FSystem->SetPassWord(QStringLiteral("demo"));
            TfrmNoConnection::Install();
            bool forbundet = false;
            VedDialog<TfrmNoConnection>(korn, [this, port, &forbundet](TfrmNoConnection *D) {
                ASSERT_TRUE(FServer->Start(ServerArgs(), port)) << FServer->Output().toStdString();
                QTest::mouseClick(D->pbEtabelerForbndelse, Qt::LeftButton);
                forbundet = true;
            });
            QTest::mouseClick(korn->pbNaeste, Qt::LeftButton);
            ASSERT_TRUE(VentPaa([&] { return forbundet && !QApplication::activeModalWidget(); }));
            Koer();
            ASSERT_EQ(aktuel(), QStringLiteral("KK")) << "the call that found no server went nowhere";
            TSystemKlasse::SetNoConnectionDialog({});
        } else {
            ASSERT_TRUE(FServer->Start(ServerArgs(), port)) << FServer->Output().toStdString();
        }
        QTest::mouseClick(korn->pbNaeste, Qt::LeftButton);
        ASSERT_TRUE(VentPaa([&] { return !aktuel().isEmpty() && aktuel() != QStringLiteral("KK"); }));
        EXPECT_EQ(aktuel(), QStringLiteral("BS"));
    }
}

// While another user has the statement open a changed closing amount is refused; the line then shows what the
// server holds, without an error, so that the picture can be left.
TEST_F(BilledControllerStandinTest, AChangeRefusedAsTheStatementIsOpenElsewhereSetsTheLineBack)
{
    TBilledController::OpbygOpgoerelsesMenu(
        FSystem->opgoerelseBillederFacade()->hentBruttoraekkefolgeForAktuelleOpgave());
    FHoved->show();
    TfrmOpgorelseBillede *maskinstation = Klik("mniVM");
    ASSERT_NE(maskinstation, nullptr);
    ASSERT_NE(Linie(maskinstation, kVedligeholdelse), nullptr);
    const double holdt = Linie(maskinstation, kVedligeholdelse)->ultimoBelob();
    TKOVDate fra;
    fra.SetAsInteger(FSystem->opgaveValgFradato());
    TKOVDate til;
    til.SetAsInteger(FSystem->opgaveValgTildato());
    FSystem->opgoerelseBillederFacade()->markerOpgoerelseIBrug(5001, false, &fra, &til);
    TOtherSession anden(FServer->Port(), QStringLiteral("BONDE"), QStringLiteral("bonde"));
    AndenMarkerer(anden, true);
    const qint64 foer = Statusposteringer();

    SkrivUltimo(maskinstation, kVedligeholdelse, holdt + 100);
    const TOpgoerelseStateCO *linie = Linie(maskinstation, kVedligeholdelse);
    ASSERT_NE(linie, nullptr);
    EXPECT_DOUBLE_EQ(linie->ultimoBelob(), holdt);
    EXPECT_EQ(linie->Error(), nullptr);
    ASSERT_EQ(maskinstation->frameErrorPanel->LinjeAntal(), 1);
    ASSERT_NE(maskinstation->frameErrorPanel->LinjeFejl(0), nullptr);
    EXPECT_EQ(maskinstation->frameErrorPanel->LinjeFejl(0)->Code(), 1702104);
    EXPECT_FALSE(maskinstation->LinieAendret());
    EXPECT_TRUE(maskinstation->KanForlade());
    EXPECT_EQ(Statusposteringer(), foer);
    AndenMarkerer(anden, false);
}

// The stand-in stores the first hidden status posting and leaves the call unanswered.
class BilledControllerTabtSvarTest : public BilledControllerStandinTest
{
protected:
    QStringList ServerArgs() const override
    {
        return BilledControllerStandinTest::ServerArgs()
            << QStringLiteral("--drop-answers") << QStringLiteral("autoGenererStatuspostering:1");
    }
};

// The lost session stays logged on with its mark of the statement. Once the connection is made again through the
// no-connection box the new session holds the mark, so that the next change of the open picture is stored and the
// line shows it.
TEST_F(BilledControllerTabtSvarTest, AfterAReconnectTheOpenPicturesChangesAreStored)
{
    TBilledController::OpbygOpgoerelsesMenu(
        FSystem->opgoerelseBillederFacade()->hentBruttoraekkefolgeForAktuelleOpgave());
    FHoved->show();
    TfrmOpgorelseBillede *maskinstation = Klik("mniVM");
    ASSERT_NE(maskinstation, nullptr);
    ASSERT_NE(Linie(maskinstation, kVedligeholdelse), nullptr);
    const double foerst = Linie(maskinstation, kVedligeholdelse)->ultimoBelob() + 100;
    const qint64 foer = Statusposteringer();
    // The program registers its client at log-on, so that a new session takes over the property's lock.
    delete FSystem->sikkerhedFacade()->logPaa(10001, true);
    FSystem->SetConnectHandler(nullptr);
    FSystem->SetUserName(QStringLiteral("DEMO"));
    FSystem->SetPassWord(QStringLiteral("demo"));
    TfrmNoConnection::Install();
    bool forbundet = false;
    VedDialog<TfrmNoConnection>(maskinstation, [&forbundet](TfrmNoConnection *D) {
        QTest::mouseClick(D->pbEtabelerForbndelse, Qt::LeftButton);
        forbundet = true;
    });
    SkrivUltimo(maskinstation, kVedligeholdelse, foerst);
    ASSERT_TRUE(VentPaa([&] { return forbundet && !QApplication::activeModalWidget(); }));
    TSystemKlasse::SetNoConnectionDialog({});
    // The grid takes keys again only once the picture is reloaded and back on the line.
    ASSERT_TRUE(VentPaa([&] {
        const TOpgoerelseStateCO *l = Linie(maskinstation, kVedligeholdelse);
        return l && l->ultimoBelob() == foerst && !maskinstation->LinieAendret()
            && maskinstation->grPrimaerKonti->tasterAktive();
    }));
    ASSERT_EQ(Statusposteringer(), foer + 1);

    const double igen = foerst + 100;
    SkrivUltimo(maskinstation, kVedligeholdelse, igen);
    ASSERT_TRUE(VentPaa([&] {
        const TOpgoerelseStateCO *l = Linie(maskinstation, kVedligeholdelse);
        return Statusposteringer() == foer + 2 && l && l->ultimoBelob() == igen && !l->Error();
    })) << maskinstation->frameErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_TRUE(maskinstation->KanForlade());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM opgoerelse_i_brug WHERE system_nummer = 5001 AND bruger_id = 'DEMO'"), 1);
}

} // namespace BilledControllerStandinTest
} // namespace StandinTest

#include "BilledControllerStandinTest.moc"
