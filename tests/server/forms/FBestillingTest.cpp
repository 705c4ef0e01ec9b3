// The ordering screen against the stand-in, as DEMO on Østergård: the open orders with one edition fetch
// after the cursor rests, an edition ticked and transferred with the set-up's periods, the start with
// the server's question (OK sends the confirmed call, Cancel nothing more), the options each ready row
// may change, a ready row the server refuses, and the bad inputs that stop a transfer or a start.

#include <memory>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "common/VedDialog.h"
#include "controls/Q27Grid.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/bestillingsmodul/businessclasses/UdgaveStateCO.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/OversigtStateCO.h"
#include "modules/udskrifter/forms/FBestilling.h"
#include "modules/udskrifter/forms/FOversigtDialogue.h"
#include "modules/udskrifter/forms/UdskrifterModule.h"
#include "modules/udskrifter/forms/frameOversigtDialogue.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace FBestillingTest {

class BestillingTest : public StandinTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterUdskrifterModule();
        StandinTest::SetUp();
        if (HasFatalFailure())
            return;
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            return FSvar;
        });
        LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
        FSystem->SetLoggetPaa(true);
        FSystem->OpenMember(4, 10001, false);
    }

    void TearDown() override
    {
        FForm.reset();
        SetMessageBoxHook(nullptr);
        StandinTest::TearDown();
    }

    void Aaben()
    {
        FForm = std::make_unique<TfrmBestilling>();
        FForm->resize(1280, 800);
        FForm->show();
        FForm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FForm.get()));
    }

    int Kald(const char *Operation) const { return int(FServer->Log().count(QLatin1String(Operation))); }

    // The grid's rows as their order numbers (and editions), in grid order.
    static QStringList Numre(TQ27Grid *Grid)
    {
        QStringList numre;
        for (TObject *o : *Grid->GetObjectList()) {
            const auto *b = static_cast<TBestillingStateCO *>(o);
            numre.append(QString::number(b->bestillingsNummer()) + QString(b->udgave()).trimmed());
        }
        return numre;
    }

    // Moves the open orders' cursor to the order and waits for its editions.
    void GaaTil(int Nummer)
    {
        TQ27Grid *grid = FForm->grBestilling;
        grid->setFocus();
        const int foer = Kald("listUdgaver");
        for (TObject *o : *grid->GetObjectList()) {
            if (static_cast<TBestillingStateCO *>(o)->bestillingsNummer() == Nummer)
                grid->GotoCell(0, grid->RowOfObject(static_cast<TKOVForretningsKlasse *>(o)));
        }
        QTRY_VERIFY(FServer->Log().count(QStringLiteral("listUdgaver")) > foer);
        QTRY_VERIFY(FForm->grUdgaver->GetObjectList()->Count() > 0);
    }

    static void Tryk(QWidget *Modtager, QKeyCombination Taster)
    {
        QTest::keyClick(Modtager, Taster.key(), Taster.keyboardModifiers());
        QCoreApplication::processEvents();
    }

    // Ticks edition A (the first row) of the current open order with the space bar.
    void TikA()
    {
        TQ27Grid *grid = FForm->grUdgaver;
        grid->setFocus();
        grid->GotoCell(0, grid->FixedRows());
        QCoreApplication::processEvents();
        Tryk(QApplication::focusWidget(), Qt::Key_Space);
    }

    QString Panel() const
    {
        QStringList linier;
        for (int i = 0; i < FForm->fmErrorPanel->LinjeAntal(); ++i)
            linier.append(FForm->fmErrorPanel->LinjeTekst(i));
        return linier.join(u'\n');
    }

    bool Viser(int Kode) const { return FForm->fmErrorPanel->HarFejlkode(Kode); }

    std::unique_ptr<TfrmBestilling> FForm;
    QStringList FBeskeder;
    int FSvar = KOVMessageBox::IDOK;
    QObject FKontekst;
};

TEST_F(BestillingTest, MovingOverTheOpenOrdersFetchesTheEditionsOnceTheCursorRests)
{
    Aaben();
    EXPECT_EQ(Numre(FForm->grBestilling), QStringList({"134", "420", "501", "545", "560", "600", "620"}));
    EXPECT_EQ(FForm->lbNavn->text(), QStringLiteral("Bestilling af udskrift Ejendom"));
    EXPECT_TRUE(Viser(TfrmBestilling::IngenKlarListe)) << Panel().toStdString();
    QTRY_VERIFY(FForm->grUdgaver->GetObjectList()->Count() > 0);
    // The set-up's start number puts the cursor on the first order from 500 on.
    EXPECT_EQ(static_cast<TBestillingStateCO *>(FForm->pocBestilling->CurrentObject())->bestillingsNummer(), 501);
    const int foer = Kald("listUdgaver");

    FForm->grBestilling->setFocus();
    Tryk(FForm->grBestilling, Qt::Key_Down);
    EXPECT_TRUE(Viser(TfrmBestilling::IngenKlarListe)) << "the empty ready list's message survives a move";
    for (int i = 0; i < 9; ++i)
        Tryk(FForm->grBestilling, i % 2 == 0 ? Qt::Key_Down : Qt::Key_Up);
    Tryk(FForm->grBestilling, Qt::Key_Down);
    QTRY_COMPARE(Kald("listUdgaver"), foer + 1);
    QTest::qWait(2 * TfrmBestilling::UdgaveForsinkelse);
    EXPECT_EQ(Kald("listUdgaver"), foer + 1);
}

TEST_F(BestillingTest, ATickedEditionIsTransferredAndStartedOnceTheQuestionIsAccepted)
{
    Aaben();
    GaaTil(600);
    TikA();
    Tryk(FForm.get(), Qt::CTRL | Qt::Key_F);
    ASSERT_EQ(Numre(FForm->grValgteUdskrifter), QStringList({"600A"})) << Panel().toStdString();
    const auto *klar = static_cast<TBestillingStateCO *>(FForm->grValgteUdskrifter->GetObjectList()->Items(0));
    EXPECT_EQ(klar->periodeFra()->AsInteger(), DemoDato(0, 101));
    EXPECT_EQ(klar->periodeTil()->AsInteger(), DemoDato(0, 1231));
    EXPECT_EQ(klar->sidsteAarFra()->AsInteger(), DemoDato(1, 101));
    EXPECT_EQ(klar->sidsteAarTil()->AsInteger(), DemoDato(1, 1231));

    // The demo produced 600 A for the period already: the server asks first.
    const qint64 raekker = Count("SELECT count(*) FROM udskrift_oversigt");
    FSvar = KOVMessageBox::IDCANCEL;
    const int starter = Kald("startBestillinger");
    Tryk(FForm.get(), Qt::CTRL | Qt::Key_B);
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_EQ(
        FServer->WaitForLog([&](const QString &L) { return L.count(QStringLiteral("startBestillinger")) > starter; })
            .count(QStringLiteral("startBestillinger")),
        starter + 1)
        << "Cancel sends nothing more";
    EXPECT_EQ(Count("SELECT count(*) FROM udskrift_oversigt"), raekker);

    FSvar = KOVMessageBox::IDOK;
    FBeskeder.clear();
    // The overview opens with the message and the new printout current.
    bool besked = false;
    QString type;
    VedDialog<TfrmOversigtDialogue>(&FKontekst, [&](TfrmOversigtDialogue *D) {
        besked = D->fmErrorPanel->HarFejlkode(TfrmBestilling::OversigtEfterStart);
        const TKOVObjectList *raekker = D->fmOversigtDialogue->grOversigt->GetObjectList();
        if (raekker->Count() > 0)
            type = static_cast<TOversigtStateCO *>(raekker->Items(0))->udskriftsType();
        D->reject();
    });
    Tryk(FForm.get(), Qt::CTRL | Qt::Key_B);
    EXPECT_EQ(FBeskeder.size(), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM udskrift_oversigt"), raekker + 1);
    QTRY_VERIFY(besked);
    EXPECT_EQ(type, QStringLiteral("AFP"));
    EXPECT_FALSE(FForm->fmErrorPanel->HarFejl());
}

TEST_F(BestillingTest, EachReadyRowChangesOnlyTheOptionsItsPrintoutTakes)
{
    Aaben();
    const QStringList valg = {"maerke", "overfoer", "kunIntern", "udenKontonr", "sidsteAarsSpec", "kunLogninger",
        "udenBundl", "fortlNoter", "passiv", "landmandKode"};
    const struct
    {
        int Nummer;
        QStringList Redigerbare;
    } tilfaelde[] = {
        {420, {"passiv", "landmandKode"}},
        {545, valg},
        {560, {"udenKontonr", "udenBundl", "passiv", "landmandKode"}},
        {570, {"passiv", "landmandKode"}},
        {750, {"passiv", "landmandKode"}},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Nummer);
        TBestillingStateCO *b = CreateNew<TBestillingStateCO>();
        b->SetbestillingsNummer(t.Nummer);
        QStringList redigerbare;
        for (const QString &egenskab : valg) {
            if (FForm->MaaRedigereValgt(b, egenskab))
                redigerbare.append(egenskab);
        }
        EXPECT_EQ(redigerbare, t.Redigerbare);
        for (const char *aldrig : {"bestillingsNummer", "udgave", "periodeFra", "sidsteAarTil"})
            EXPECT_FALSE(FForm->MaaRedigereValgt(b, QLatin1String(aldrig))) << aldrig;
        TKOVForretningsKlasse::Free(b);
    }
}

TEST_F(BestillingTest, ARefusedReadyRowStaysCurrentWithItsError)
{
    Aaben();
    GaaTil(545);
    TikA();
    Tryk(FForm.get(), Qt::CTRL | Qt::Key_F);
    ASSERT_EQ(Numre(FForm->grValgteUdskrifter), QStringList({"545A"}));
    TQ27Grid *grid = FForm->grValgteUdskrifter;
    auto *raekke = static_cast<TBestillingStateCO *>(grid->GetObjectList()->Items(0));
    int kolonne = 0;
    ASSERT_TRUE(grid->FindColumnByProperty(QStringLiteral("overfoer"), false, kolonne));
    grid->setFocus();
    grid->GotoCell(kolonne, grid->FixedRows());
    QCoreApplication::processEvents();
    Tryk(QApplication::focusWidget(), QKeyCombination(Qt::Key_J));
    Tryk(QApplication::focusWidget(), QKeyCombination(Qt::Key_Left));
    EXPECT_FALSE(grid->UpdateCurrentRow());
    EXPECT_TRUE(Viser(1904509)) << Panel().toStdString();
    EXPECT_EQ(FForm->pocBestillingValgt->CurrentObject(), raekke);
    EXPECT_EQ(Count("SELECT count(*) FROM bestilling_valgt WHERE medlemmer LIKE '%\"overfoer\":\"J\"%'"), 0);
}

TEST_F(BestillingTest, BadInputsStopBeforeTheServerIsAsked)
{
    Aaben();
    GaaTil(600);
    const int overfoersler = Kald("overfoerBestillinger");
    const int aflus = Kald("aflusBestilling");

    // Nothing ticked.
    Tryk(FForm.get(), Qt::CTRL | Qt::Key_F);
    EXPECT_TRUE(Viser(TfrmBestilling::IntetValgt)) << Panel().toStdString();

    TikA();
    const struct
    {
        const char *Fra;
        const char *Til;
        int Kode;
    } perioder[] = {{"01-01-24", "31-13-99", TfrmBestilling::UlaeseligDato},
        {"01-01-24", "01-01-24", TfrmBestilling::PeriodeSlutterFoerStart}};
    for (const auto &p : perioder) {
        SCOPED_TRACE(p.Kode);
        FForm->edPeriodeFra->setText(QLatin1String(p.Fra));
        FForm->edPeriodeTil->setText(QLatin1String(p.Til));
        Tryk(FForm.get(), Qt::CTRL | Qt::Key_F);
        EXPECT_TRUE(Viser(p.Kode)) << Panel().toStdString();
    }
    EXPECT_EQ(Kald("overfoerBestillinger"), overfoersler);
    EXPECT_EQ(Kald("aflusBestilling"), aflus);
    EXPECT_TRUE(FForm->grValgteUdskrifter->GetObjectList()->Count() == 0);
}

TEST_F(BestillingTest, ARefusedLineIsShownAndTheTransferGoesAhead)
{
    Aaben();
    GaaTil(560);
    // Edition J of 560 is closed for ordering; A goes through.
    TQ27Grid *udgaver = FForm->grUdgaver;
    for (TObject *o : *udgaver->GetObjectList()) {
        auto *u = static_cast<TUdgaveStateCO *>(o);
        if (u->udgave() == QLatin1Char('A') || u->udgave() == QLatin1Char('J')) {
            udgaver->setFocus();
            udgaver->GotoCell(0, udgaver->RowOfObject(u));
            QCoreApplication::processEvents();
            Tryk(QApplication::focusWidget(), Qt::Key_Space);
        }
    }
    Tryk(FForm.get(), Qt::CTRL | Qt::Key_F);
    EXPECT_TRUE(Viser(1904505)) << Panel().toStdString();
    EXPECT_EQ(Numre(FForm->grValgteUdskrifter), QStringList({"560A"}));
}

TEST_F(BestillingTest, OnlyOrder134ActiveGivesItsMessageAndNoOverview)
{
    Aaben();
    GaaTil(134);
    TikA();
    Tryk(FForm.get(), Qt::CTRL | Qt::Key_F);
    ASSERT_EQ(Numre(FForm->grValgteUdskrifter), QStringList({"134A"})) << Panel().toStdString();
    Tryk(FForm.get(), Qt::CTRL | Qt::Key_B);
    EXPECT_TRUE(Viser(TfrmBestilling::Bestilt134)) << Panel().toStdString();
    EXPECT_FALSE(Viser(TfrmBestilling::OversigtEfterStart));
}

TEST_F(BestillingTest, AStartWhileTheServerIsGoneShowsTheConnectionErrorAndKeepsTheReadyList)
{
    Aaben();
    GaaTil(600);
    TikA();
    Tryk(FForm.get(), Qt::CTRL | Qt::Key_F);
    ASSERT_EQ(Numre(FForm->grValgteUdskrifter), QStringList({"600A"}));
    TSystemKlasse::SetNoConnectionDialog({});
    FServer->Stop();
    Tryk(FForm.get(), Qt::CTRL | Qt::Key_B);
    EXPECT_TRUE(FForm->fmErrorPanel->HarFejl()) << Panel().toStdString();
    EXPECT_EQ(Numre(FForm->grValgteUdskrifter), QStringList({"600A"}));
}

} // namespace FBestillingTest
} // namespace StandinTest
