// "Momsfrister" and "Momstekster" against the stand-in's VAT periods of three years (half-yearly,
// quarterly, monthly each year) and VAT texts: the filters by scheme and year, a new line left untouched,
// deleting a stored period, a changed text saved as its row is left, and how the answer of a new period's save
// and of a text's save goes.

#include <memory>

#include <QComboBox>
#include <QDate>
#include <QPushButton>

#include "common/VentPaa.h"
#include "interfaces/momsopgoerelse/dk_kov_q27_momsopgoerelse_co.h"
#include "kovtools/KOVDate.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/TabtSvar.h"
#include "modules/momsopgoerelse/forms/FMomsfrister.h"
#include "modules/momsopgoerelse/forms/FMomstekster.h"
#include "modules/momsopgoerelse/forms/MomsopgoerelseModule.h"
#include "platform/Kalender.h"
#include "server/TabtGemFixture.h"
#include "server/momsopgoerelse/forms/NyMomstermin.h"
#include "server/opgoerelse/forms/AnalyseDialogFixture.h"

namespace StandinTest {
namespace FMomsfristerTest {

class MomsfristerTest : public AnalyseDialogTest
{
protected:
    void SetUp() override
    {
        RegisterMomsopgoerelseModule();
        AnalyseDialogTest::SetUp();
        if (HasFatalFailure())
            return;
        LogInd(QStringLiteral("LANDSADM"), 12, true);
    }

    TMomsTerminerStateCO *Termin(int Raekke) const
    {
        return Objekt<TMomsTerminerStateCO>(FDialog->grMomsfrister, Raekke);
    }

    int Vist() const { return FDialog->grMomsfrister->GetObjectList()->Count(); }

    std::unique_ptr<TfrmMomsfrister> FDialog = std::make_unique<TfrmMomsfrister>();
};

TEST_F(MomsfristerTest, TheSchemeAndYearShowOnlyTheirPeriods)
{
    Vis(FDialog.get());
    const int aar = Kalender::IDag().year();
    ASSERT_EQ(FDialog->cbAar->count(), 4);
    EXPECT_EQ(FDialog->cbAar->itemText(0), QString::fromUtf8("Årstal"));
    EXPECT_EQ(FDialog->cbAar->itemText(1), QString::number(aar - 2));
    EXPECT_EQ(Vist(), 3 * 18) << "every scheme of every year";

    FDialog->cbMomsprincip->setCurrentIndex(2);
    FDialog->cbAar->setCurrentText(QString::number(aar - 1));
    ASSERT_EQ(Vist(), 4);
    for (int r = 0; r < Vist(); ++r) {
        EXPECT_EQ(Termin(r)->momsPrincip(), 2);
        EXPECT_EQ(Termin(r)->angivelsesPrimo()->AsInteger() / 10000, aar - 1);
        EXPECT_EQ(Termin(r)->periodeNummer(), r + 1) << "in scheme, period and date order";
    }
    EXPECT_EQ(FDialog->cbAar->count(), 4) << "the years are filled once";
}

TEST_F(MomsfristerTest, AnUntouchedNewLineSavesNothing)
{
    Vis(FDialog.get());
    const qint64 foer = Count("SELECT COUNT(*) FROM moms_termin");
    QTest::mouseClick(FDialog->pbNy, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(FDialog->AktuelTermin()));
    QTest::mouseClick(FDialog->pbOK, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(PanelKode(FDialog->fmErrorPanel), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM moms_termin"), foer);
    EXPECT_EQ(FDialog->result(), Q27ModalResult::mrOk);
}

TEST_F(MomsfristerTest, SletDeletesAStoredPeriodAndReads)
{
    Vis(FDialog.get());
    FDialog->cbMomsprincip->setCurrentIndex(1);
    const int vist = Vist();
    FDialog->grMomsfrister->setFocus();
    FDialog->grMomsfrister->GotoCell(1, FDialog->grMomsfrister->FixedRows());
    QCoreApplication::processEvents();
    const qint64 foer = Count("SELECT COUNT(*) FROM moms_termin");
    QTest::mouseClick(FDialog->pbSlet, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM moms_termin"), foer - 1);
    EXPECT_EQ(Vist(), vist - 1);
}

TEST_F(MomsfristerTest, AChangedTextIsSavedWhenItsRowIsLeft)
{
    RegisterMomsopgoerelseModule();
    auto tekster = std::make_unique<TfrmMomstekster>();
    Vis(tekster.get());
    ASSERT_GT(tekster->grMomstekster->GetObjectList()->Count(), 1);
    const int linienr = Objekt<TMomsTekstStateCO>(tekster->grMomstekster, 0)->linienr();
    Skriv(tekster->grMomstekster, 1, 0, QStringLiteral("Salgsmoms i alt"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(PanelKode(tekster->fmErrorPanel), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM moms_tekst WHERE tekst LIKE '%Salgsmoms i alt' AND linienr = "
                  + std::to_string(linienr)),
        1);
}

// How the answer of a new period's save goes.
using MomsfristerGemTest = TTabtGemTest<MomsfristerTest>;

// Whatever became of the answer, a half-year of next year typed on a new line shows once when the line is left,
// as the server stored it, the save went once and nothing by itself after it, and "OK" closes.
TEST_P(MomsfristerGemTest, ANewPeriodIsShownOnceAndOkCloses)
{
    Vis(FDialog.get());
    TQ27Grid *g = FDialog->grMomsfrister;
    const QString aar = QString::number(Kalender::IDag().year() + 1);
    const int primo = (aar + QStringLiteral("0101")).toInt();
    SkrivNyMomstermin(FDialog.get(), aar);

    // The rows of the grid that show the new period.
    const auto vist = [&] {
        QList<const TMomsTerminerStateCO *> vist;
        for (int r = 0; r < Vist(); ++r) {
            const TMomsTerminerStateCO *t = Termin(r);
            if (t->momsPrincip() == 1 && t->angivelsesPrimo() && t->angivelsesPrimo()->AsInteger() == primo)
                vist << t;
        }
        return vist;
    };
    ASSERT_TRUE(VentPaa([&] { return vist().size() == 1 && !g->IsRowModified(); })) << vist().size();
    EXPECT_EQ(PanelKode(FDialog->fmErrorPanel), 0);
    EXPECT_FALSE(TKOVCorbaObject::IsNewID(vist()[0])) << "the stored period: its next change changes it";
    EXPECT_EQ(vist()[0]->ajourIni().toStdString(), "LANDSADM");
    EXPECT_EQ(Kaldt(QStringLiteral("saveMomsTerminer")), 1) << "sent once, not again by itself";

    QTest::mouseClick(FDialog->pbOK, Qt::LeftButton);
    EXPECT_TRUE(VentPaa([&] { return FDialog->result() == Q27ModalResult::mrOk; })) << "OK closes";
    EXPECT_EQ(PanelKode(FDialog->fmErrorPanel), 0);
    EXPECT_EQ(Kaldt(QStringLiteral("saveMomsTerminer")), 1) << "nothing sent again";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM moms_termin WHERE moms_princip = 1 AND periode_nummer = 1 AND primo = "
                  + std::to_string(primo)),
        1);
}

INSTANTIATE_TEST_SUITE_P(Svar, MomsfristerGemTest,
    testing::Values(TGemTilfaelde{"answered", 'L', nullptr, nullptr, false},
        TGemTilfaelde{"lost", 'L', "--drop-answers", "MomsOpgoerelseFacade.saveMomsTerminer:1", false}),
    MomsfristerGemTest::Navngiv);

// The stand-in stores the first changed text and leaves the call unanswered; "Etabler forbindelse" opens a new
// session.
class MomsteksterTabtSvarTest : public MomsfristerTest
{
protected:
    QStringList ServerArgs() const override
    {
        return MomsfristerTest::ServerArgs()
            << QStringLiteral("--drop-answers") << QStringLiteral("MomsOpgoerelseFacade.saveMomsTekst:1");
    }

    void SetUp() override
    {
        MomsfristerTest::SetUp();
        if (HasFatalFailure())
            return;
        FSystem->SetReconnectHandler([this](TSystemKlasse *System) { return LogOnAgain(System); });
    }

    void TearDown() override
    {
        FSystem->SetReconnectHandler({});
        MomsfristerTest::TearDown();
    }
};

// The user is told that the text may be kept, and the list read again shows the text the server holds: the row
// typed is not saved again by the reading leaving it.
TEST_F(MomsteksterTabtSvarTest, ALostSaveIsToldAndTheListReadAgainSendsNothing)
{
    auto tekster = std::make_unique<TfrmMomstekster>();
    Vis(tekster.get());
    TQ27Grid *g = tekster->grMomstekster;
    const int linienr = Objekt<TMomsTekstStateCO>(g, 0)->linienr();
    Skriv(g, 1, 0, QStringLiteral("Salgsmoms i alt"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    const auto vist = [&] {
        const auto *t = Objekt<TMomsTekstStateCO>(g, 0);
        return t && t->linienr() == linienr && t->tekst().endsWith(QStringLiteral("Salgsmoms i alt"))
            && !g->IsRowModified();
    };
    ASSERT_TRUE(VentPaa([&] { return vist() && tekster->fmErrorPanel->HarFejl(); }))
        << PanelKode(tekster->fmErrorPanel);
    ASSERT_EQ(tekster->fmErrorPanel->LinjeAntal(), 1);
    EXPECT_EQ(tekster->fmErrorPanel->LinjeTekst(0).toStdString(), TabtSvar::MuligvisGemtTekst().toStdString());
    EXPECT_EQ(FServer->Log().count(QStringLiteral("saveMomsTekst")), 1) << "not sent again by the reading";
    QTest::mouseClick(tekster->pbOK, Qt::LeftButton);
    EXPECT_TRUE(VentPaa([&] { return tekster->result() == Q27ModalResult::mrOk; })) << "OK closes";
    EXPECT_EQ(FServer->Log().count(QStringLiteral("saveMomsTekst")), 1) << "nothing sent again";
}

} // namespace FMomsfristerTest
} // namespace StandinTest
