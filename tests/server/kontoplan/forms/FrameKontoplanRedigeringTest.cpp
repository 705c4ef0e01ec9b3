// Account editing in the chart-of-accounts frame against the stand-in on Østergård (10001) as DEMO:
// the VAT code changed at district level asks its warning, and No restores the row; a save the server
// refuses keeps the change to be saved again.

#include <memory>

#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "controls/Q27Grid.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/forms/FrameKontoplan.h"
#include "server/kontoplan/forms/KontoplanFrameFixture.h"

namespace StandinTest {
namespace {

class FrameKontoplanRedigeringTest : public KontoplanVaertTest
{
protected:
    void SetUp() override
    {
        KontoplanVaertTest::SetUp();
        if (HasFatalFailure())
            return;
        FFrame->Initialiser();
        ASSERT_TRUE(VentPaaLoad());
    }

    // The loaded account of the number, made the current row; null when it is not loaded.
    TKontoStateCO *Vaelg(int Nummer)
    {
        TQ27Grid *grid = FFrame->grKonti;
        const TKOVObjectList *raekker = grid->GetObjectList();
        for (int i = 0; i < raekker->Count(); ++i) {
            auto *konto = dynamic_cast<TKontoStateCO *>(raekker->Items(i));
            if (konto && konto->kontoGrundkonto() * 100 + konto->kontoSpecifikation() == Nummer) {
                grid->setFocus();
                grid->GotoCell(-1, i + grid->FixedRows());
                return konto;
            }
        }
        return nullptr;
    }

    // Types Tekst into the cell of the property on the current row, then leaves the row downwards.
    void Skriv(const char *Egenskab, const char *Tekst)
    {
        TQ27Grid *grid = FFrame->grKonti;
        grid->GaaTilKolonne(QString::fromLatin1(Egenskab));
        QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(Tekst));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCoreApplication::processEvents();
    }

    int Gemt(const char *Operation) const
    {
        return int(FServer->Log().count(QStringLiteral("KontoplanFacade.%1 ").arg(QLatin1String(Operation))));
    }
};

TEST_F(FrameKontoplanRedigeringTest, AVatCodeChangedAtDistrictLevelAsksAndNoRestoresTheRow)
{
    QTest::mouseClick(FFrame->rbKreds, Qt::LeftButton);
    ASSERT_TRUE(VentPaaLoad());
    TKontoStateCO *konto = Vaelg(311000);
    ASSERT_NE(konto, nullptr);
    const QChar foer = konto->kodeMomsIU();
    SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
        FBeskeder.append(Request.Caption + QLatin1Char('|') + Request.Text);
        return KOVMessageBox::IDNO;
    });
    Skriv("kodeMomsIU", "U");
    ASSERT_EQ(FBeskeder.size(), 1) << FBeskeder.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(FBeskeder.first().startsWith(QStringLiteral("Bekræft|")));
    EXPECT_EQ(konto->kodeMomsIU(), foer);
    EXPECT_FALSE(FFrame->aendret());
    EXPECT_EQ(Gemt("saveKredskonto"), 0);

    SetMessageBoxHook([](const TKOVMessageBoxRequest &) { return KOVMessageBox::IDYES; });
    Vaelg(311000);
    Skriv("kodeMomsIU", "U");
    EXPECT_EQ(konto->kodeMomsIU(), QLatin1Char('U'));
    EXPECT_EQ(Gemt("saveKredskonto"), 1);
    EXPECT_FALSE(FFrame->aendret());
    EXPECT_EQ(Count("SELECT count(*) FROM konto_niveau WHERE konto_nummer = 311000 AND kreds_nr = 4 "
                    "AND system_nummer = -1 AND json_extract(medlemmer, '$.kodeMomsiu') = 'U'"),
        1);
}

TEST_F(FrameKontoplanRedigeringTest, ARefusedSaveKeepsTheChangeForTheNextSave)
{
    TKontoStateCO *konto = Vaelg(311000);
    ASSERT_NE(konto, nullptr);
    // A blank text is refused by the server; the change stays to be saved.
    FFrame->esMain->Start();
    konto->SettekstKontoplan(QString());
    FFrame->esMain->Stop();
    EXPECT_THROW(FFrame->GemKonto(konto), EKOVSaveException);
    FFrame->esMain->Rollback();
    FFrame->esMain->Start();
    konto->SettekstKontoplan(QStringLiteral("Brændstof, egen tekst"));
    FFrame->esMain->Stop();
    EXPECT_TRUE(FFrame->aendret());
    EXPECT_TRUE(FFrame->GemKonto(konto));
    EXPECT_FALSE(FFrame->aendret());
    EXPECT_EQ(Count("SELECT count(*) FROM konto_niveau WHERE konto_nummer = 311000 AND system_nummer >= 0 "
                    "AND medlemmer LIKE '%egen tekst%'"),
        1);
}

} // namespace
} // namespace StandinTest
