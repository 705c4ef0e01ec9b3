// "E-faktura og NemFaktura Plus" against the stand-in on Østergård (10001): the invoices changed after the
// e-invoice date with the current one's lines and their sum, a line saved after both questions of the
// checked May answered Yes (the sum of their values sent) or undone by No, "N&æste" storing yesterday,
// "&Parkér" nothing, and Escape storing a typed line before the window goes.

#include <array>
#include <functional>
#include <memory>

#include <QApplication>
#include <QDate>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QUrl>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVMessagingBox.h"
#include "modules/dataoverforsel/businessclasses/OpfriskParamCO.h"
#include "modules/dataoverforsel/forms/control/FControlFaktura.h"
#include "modules/kasseregistrering/businessclasses/ControlFakturaDetailStateCO.h"
#include "modules/kasseregistrering/businessclasses/ControlFakturaStateCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/controlclasses/KontoKoblingController.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/forms/FChromiumViewer.h"
#include "modules/main/forms/Modules.h"
#include "platform/Kalender.h"
#include "server/StandinPaaloggetFixture.h"
#include "server/dataoverforsel/forms/control/KoblingsDialog.h"

namespace StandinTest {
namespace FControlFakturaTest {

int Dato(const QDate &Dag)
{
    return Dag.year() * 10000 + Dag.month() * 100 + Dag.day();
}

// A document viewer that loads nothing, in place of the browser engine.
class TStilleBrowser : public TChromiumViewerBrowser
{
public:
    using TChromiumViewerBrowser::TChromiumViewerBrowser;
    void Load(const QUrl &) override { }
    void Stop() override { }
};

class FControlFakturaTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterModules();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        TfrmChromiumViewer::SetBrowserFactory([](QWidget *Parent) { return new TStilleBrowser(Parent); });
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FSpurgt.append(Request.Caption);
            return FSvar.isEmpty() ? KOVMessageBox::IDNO : FSvar.takeFirst();
        });
        FParametre = CreateNew<TOpfriskParamCO>();
        TKOVDate dato;
        dato.SetAsInteger(Dato(Kalender::IDag().addDays(-7)));
        FParametre->SetopfriskEFakturaDato(&dato);
        FParametre->SetopfriskEFakturaBoolean(true);
        FDialog = RegistrerTjeneste<TKontoKoblingDialog>([this](TKontoKoblingController &, QWidget *, bool) {
            return std::make_unique<TKoblingsDialog>(FRetKoblinger);
        });
    }

    void TearDown() override
    {
        FForm.reset();
        if (ChromiumViewerAaben())
            LukChromiumViewer();
        TfrmChromiumViewer::SetBrowserFactory(nullptr);
        RegistrerTjeneste<TKontoKoblingDialog>(FDialog);
        SetMessageBoxHook({});
        TKOVForretningsKlasse::Free(FParametre);
        StandinPaaloggetTest::TearDown();
    }

    // The screen on the May invoice (70001), shown.
    TfrmControlFaktura *Aabn()
    {
        FForm.reset(TfrmQ27Dialog::Create<TfrmControlFaktura>(nullptr));
        FForm->SetParametre(FParametre);
        FForm->show();
        QApplication::setActiveWindow(FForm.get());
        FForm->ListFakturaer();
        TQ27Grid *master = FForm->grMaster;
        for (int r = master->FixedRows(); r < master->RowCount(); ++r) {
            master->GotoCell(master->FixedCols(), r);
            if (FForm->AktuelFaktura() && FForm->AktuelFaktura()->idfelt2() == 70001)
                return FForm.get();
        }
        ADD_FAILURE() << "invoice 70001 is not listed";
        return FForm.get();
    }

    // Types the account into the first line's account cell and leaves the row.
    void SkrivKonto(const QString &Konto)
    {
        TQ27Grid *grid = FForm->grDetail;
        grid->setFocus();
        grid->GotoCell(grid->KolonneIndeks(QStringLiteral("kontonummer")), grid->FixedRows());
        QTest::keyClicks(QApplication::focusWidget(), Konto);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        grid->UpdateCurrentRow();
    }

    qint64 Konto(const char *Tekst) const
    {
        return Count(
            std::string("SELECT konto FROM eksternpostering WHERE idfelt2 = 70001 AND tekst = '") + Tekst + "'");
    }

    qint64 FakturaSum() const { return Count("SELECT sum(belob_oere) FROM eksternpostering WHERE idfelt2 = 70001"); }

    // The period without states and the first line's account changed to fuel, which its account link splits.
    qint64 SkrivBraendstof()
    {
        Execute("DELETE FROM kasse_periodetilstand WHERE system_nummer = 5001");
        const qint64 sum = FakturaSum();
        Aabn();
        SkrivKonto(QStringLiteral("311000"));
        return sum;
    }

    qint64 Linier(const char *Hvor = "1 = 1") const
    {
        return Count(std::string("SELECT count(*) FROM eksternpostering WHERE idfelt2 = 70001 AND ") + Hvor);
    }

    std::unique_ptr<TfrmControlFaktura> FForm;
    TOpfriskParamCO *FParametre = nullptr;
    TKontoKoblingDialog::TFunktion FDialog;
    std::function<void(TKOVObjectList *)> FRetKoblinger;
    QStringList FSpurgt;
    QList<int> FSvar;
};

TEST_F(FControlFakturaTest, TheInvoicesChangedAfterTheDateShowTheCurrentOnesLines)
{
    TfrmControlFaktura *form = Aabn();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("E-faktura og NemFaktura Plus"));
    ASSERT_NE(form->AktuelFaktura(), nullptr);
    EXPECT_EQ(form->AktuelFaktura()->bilagPostering(), 9001);
    EXPECT_EQ(form->grDetail->GetObjectList()->Count(), 4);
    // Feed, mineral feed and the rounding against the creditor: the invoice balances.
    EXPECT_DOUBLE_EQ(form->Sum(), 0);
}

TEST_F(FControlFakturaTest, ALineIsSavedWhenBothQuestionsAreAnsweredYesAndUndoneByNo)
{
    TfrmControlFaktura *form = Aabn();
    ASSERT_EQ(form->grDetail->GetObjectList()->Count(), 4);
    const qint64 sum = FakturaSum();

    // No to the first question: nothing is stored and the edit is undone.
    FSvar = {KOVMessageBox::IDNO};
    SkrivKonto(QStringLiteral("201005"));
    EXPECT_EQ(FSpurgt.size(), 1);
    EXPECT_EQ(Konto("Foderblanding 1000 kg"), 201000);

    // Yes to both: the line is saved with the sum of their values, May's states are gone.
    FSpurgt.clear();
    FSvar = {KOVMessageBox::IDYES, KOVMessageBox::IDYES};
    SkrivKonto(QStringLiteral("201005"));
    EXPECT_EQ(FSpurgt, (QStringList{QStringLiteral("Advarsel"), QStringLiteral("Advarsel")}));
    EXPECT_EQ(Konto("Foderblanding 1000 kg"), 201005);
    EXPECT_EQ(Count("SELECT count(*) FROM kasse_periodetilstand WHERE system_nummer = 5001 AND fra_dato = "
                  + std::to_string(DemoDato(0, 501))),
        0);
    EXPECT_EQ(FakturaSum(), sum);
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE idfelt2 = 70001"), 4) << "stored once";
}

TEST_F(FControlFakturaTest, NaesteStoresYesterdayAndParkerNothing)
{
    const std::string dato
        = "SELECT vaerdi FROM ejendom_konfiguration WHERE system_nummer = 5001 AND noegle = 'EFAKTURAAJOURDATO'";
    Aabn()->btnParker->click();
    EXPECT_EQ(FForm->result(), Q27ModalResult::mrOk);
    EXPECT_EQ(Count(dato), Dato(Kalender::IDag().addDays(-7)));

    Aabn()->btnNaeste->click();
    EXPECT_EQ(FForm->result(), Q27ModalResult::mrOk);
    EXPECT_EQ(Count(dato), Dato(Kalender::IDag().addDays(-1))) << "yesterday, not today";
}

TEST_F(FControlFakturaTest, EscapeStoresATypedLineBeforeTheWindowGoes)
{
    Execute("DELETE FROM kasse_periodetilstand WHERE system_nummer = 5001");
    TfrmControlFaktura *form = Aabn();
    TQ27Grid *grid = form->grDetail;
    grid->setFocus();
    grid->GotoCell(grid->KolonneIndeks(QStringLiteral("kontonummer")), grid->FixedRows());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("211000"));
    form->reject();
    EXPECT_EQ(Konto("Foderblanding 1000 kg"), 211000);
    EXPECT_FALSE(form->esDetail->HasChanges());
}

// Fuel from March is split 70/30 with an owner's account: the changed line becomes its two coupled lines,
// stored before the line goes, and the invoice's sum stays.
TEST_F(FControlFakturaTest, ALineChangedToFuelBecomesItsTwoCoupledLines)
{
    const qint64 sum = SkrivBraendstof();
    TfrmControlFaktura *form = FForm.get();
    ASSERT_TRUE(VentPaa([this] { return Linier("posteringsundertype = 'KB'") == 2; }, 20000));
    ASSERT_TRUE(VentPaa([this] { return Linier() == 5; }, 20000));
    EXPECT_EQ(Linier("konto = 311000 AND belob_oere = -840000"), 1);
    EXPECT_EQ(Linier("konto = 690001 AND belob_oere = -360000"), 1);
    EXPECT_EQ(Linier("tekst = 'Foderblanding 1000 kg' AND posteringsundertype = ''"), 0) << "the line is gone";
    EXPECT_EQ(FakturaSum(), sum);
    EXPECT_EQ(form->grDetail->GetObjectList()->Count(), 5);
    EXPECT_DOUBLE_EQ(form->Sum(), double(sum) / 100);
}

// A coupled line the server refuses: the one stored before it is deleted again and the line stays.
TEST_F(FControlFakturaTest, ACoupledLineRefusedKeepsTheLineAndStoresNoShare)
{
    FRetKoblinger = [](TKOVObjectList *Koblede) {
        // The dialog shows the coupled lines as cash-book postings.
        auto *anden = static_cast<TEksternposteringStateCO *>(Koblede->Objects(Koblede->Count() - 1));
        anden->SetkontoGrundkonto(5555);
        anden->SetkontoSpecifikation(0);
    };
    bool vist = false;
    FRetKoblinger = [&vist, ret = FRetKoblinger](TKOVObjectList *Koblede) {
        vist = true;
        ret(Koblede);
    };
    const qint64 sum = SkrivBraendstof();
    TfrmControlFaktura *form = FForm.get();
    ASSERT_TRUE(VentPaa([&] { return vist; }, 20000));
    ASSERT_TRUE(VentPaa([form] { return form->fmErrorPanel->HarFejlkode(1610001); }, 20000));
    EXPECT_EQ(Linier("posteringsundertype = 'KB'"), 0);
    EXPECT_EQ(Linier(), 4);
    EXPECT_EQ(Linier("tekst = 'Foderblanding 1000 kg' AND konto = 311000"), 1) << "the line stays as saved";
    EXPECT_EQ(FakturaSum(), sum);
}

// The stand-in carries out the calls TTabte names (--drop-answers OPERATION:[S+]N) and leaves them unanswered.
template<class TTabte>
class FControlFakturaUbesvaretTest : public FControlFakturaTest
{
protected:
    QStringList ServerArgs() const override
    {
        QStringList args = FControlFakturaTest::ServerArgs();
        for (const char *tabt : TTabte::Kald)
            args << QStringLiteral("--drop-answers") << QString::fromLatin1(tabt);
        return args;
    }
};

struct TSletning
{
    static constexpr std::array Kald{"deleteControlFakturaDetailPostering:1"};
};
using FControlFakturaTabtSvarTest = FControlFakturaUbesvaretTest<TSletning>;

// The deletion's answer is lost: the repeat after the reconnection finds the line gone and counts it as
// deleted, once, without an error.
TEST_F(FControlFakturaTabtSvarTest, ADeletionWhoseAnswerIsLostIsDoneOnce)
{
    Execute("DELETE FROM kasse_periodetilstand WHERE system_nummer = 5001");
    TfrmControlFaktura *form = Aabn();
    TKOVObjectList *linier = form->grDetail->GetObjectList();
    ASSERT_EQ(linier->Count(), 4);
    auto *foerste = static_cast<TControlFakturaDetailStateCO *>(linier->Objects(0));
    foerste->IncRefCount();
    const auto frigiv = qScopeGuard([foerste] { foerste->Free(); });
    EXPECT_TRUE(form->SletPaaServer(foerste));
    EXPECT_EQ(Linier(), 3);
    EXPECT_FALSE(form->fmErrorPanel->HarFejlkode(1610005));
}

struct TAndele
{
    static constexpr std::array Kald{"saveControlFakturaDetailPostering:1+2"};
};
using FControlFakturaTabtAndelTest = FControlFakturaUbesvaretTest<TAndele>;

// The line's own save is answered, both coupled lines are stored unanswered: each is found on the server and
// taken as stored, so the line becomes its two coupled lines once and the invoice's sum stays.
TEST_F(FControlFakturaTabtAndelTest, CoupledLinesWhoseAnswersAreLostAreStoredOnce)
{
    const qint64 sum = SkrivBraendstof();
    TfrmControlFaktura *form = FForm.get();
    ASSERT_TRUE(
        VentPaa([this] { return Linier("tekst = 'Foderblanding 1000 kg' AND posteringsundertype = ''") == 0; }, 20000));
    EXPECT_EQ(Linier("posteringsundertype = 'KB'"), 2);
    EXPECT_EQ(Linier(), 5);
    EXPECT_EQ(FakturaSum(), sum);
    EXPECT_EQ(form->grDetail->GetObjectList()->Count(), 5);
    EXPECT_FALSE(form->fmErrorPanel->HarFejlkode(TQ27CorbaFacade::ErrConnectionLost));
}

struct TAndelOgLaesning
{
    static constexpr std::array Kald{"saveControlFakturaDetailPostering:1+1", "listControlFakturaer:1+2"};
};
using FControlFakturaUafklaretAndelTest = FControlFakturaUbesvaretTest<TAndelOgLaesning>;

// The first coupled line is stored unanswered and the lines cannot be read to find out: the split is undone
// once they can, the coupled line found and deleted, the line kept whole.
TEST_F(FControlFakturaUafklaretAndelTest, ACoupledLineOfUnknownFateIsFoundAndDeletedWhenTheSplitIsUndone)
{
    const qint64 sum = SkrivBraendstof();
    TfrmControlFaktura *form = FForm.get();
    ASSERT_TRUE(VentPaa([form] { return form->fmErrorPanel->HarFejlkode(TQ27CorbaFacade::ErrConnectionLost); }, 20000));
    EXPECT_EQ(Linier("posteringsundertype = 'KB'"), 1) << "stored, its fate not yet known";
    // Leaving, the lines are read and the coupled line deleted before the window goes.
    form->reject();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Linier("posteringsundertype = 'KB'"), 0);
    EXPECT_EQ(Linier("tekst = 'Foderblanding 1000 kg' AND konto = 311000"), 1) << "the line stays as saved";
    EXPECT_EQ(FakturaSum(), sum);
}

// The account copied from a line to the invoice's others: never from or to the VAT account 8401 00, and not
// to a line whose goods text a national rule places.
TEST_F(FControlFakturaTest, CopyingTheAccountPassesOverTheVatAccountAndRuledTexts)
{
    Execute("DELETE FROM kasse_periodetilstand WHERE system_nummer = 5001");
    Execute("INSERT INTO varetekst_land (id, virk_id, vare_tekst, tekst_type, konto_grund, konto_spec, kskode, "
            "ajour_dato, ajour_ini) VALUES ('L1', '3771/4001', 'Mineralfoder 100 kg', 'V', 2010, 5, 2, 0, 'DEMO')");
    const struct
    {
        const char *Fra;
        qint64 Foderblanding;
        qint64 Mineralfoder;
        qint64 Kreditor;
    } tilfaelde[] = {
        {"Øreafrunding", 201000, 201005, 631000},
        {"Foderblanding 1000 kg", 201000, 201005, 201000},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Fra);
        TfrmControlFaktura *form = Aabn();
        TQ27Grid *grid = form->grDetail;
        grid->setFocus();
        for (int r = grid->FixedRows(); r < grid->RowCount(); ++r) {
            grid->GotoCell(grid->KolonneIndeks(QStringLiteral("kontonummer")), r);
            if (form->AktuelLinie() && form->AktuelLinie()->tekstPostering() == QString::fromUtf8(t.Fra))
                break;
        }
        ASSERT_EQ(form->AktuelLinie()->tekstPostering(), QString::fromUtf8(t.Fra));
        form->KopierKontonummer();
        EXPECT_EQ(Konto("Foderblanding 1000 kg"), t.Foderblanding);
        EXPECT_EQ(Konto("Mineralfoder 100 kg"), t.Mineralfoder);
        EXPECT_EQ(Konto("Foderstoffen faktura 70001"), t.Kreditor);
        EXPECT_EQ(Konto("Øreafrunding"), 840100);
        EXPECT_FALSE(form->esDetail->HasChanges());
    }
}

} // namespace FControlFakturaTest
} // namespace StandinTest
