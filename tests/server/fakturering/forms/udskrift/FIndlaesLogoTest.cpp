// The dialog "Indlæs Logo" against the stand-in: the level it opens on for each kind of user, a picture
// file loaded into a district's logo place and listed from the server, the size limit, the removal of
// a picture, stored bytes that are no picture, read access, and the choice of a logo for a printout.

#include <algorithm>
#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/fakturering/businessclasses/LogoStateCO.h"
#include "modules/fakturering/forms/FaktureringModule.h"
#include "modules/fakturering/forms/udskrift/FIndlaesLogo.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/SystemKlasse.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FIndlaesLogoTest {

// A JPEG picture of exactly Bytes bytes: a small picture with comment segments after its start mark.
QByteArray JpegAfStoerrelse(int Bytes)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImage billede(40, 20, QImage::Format_RGB32);
    billede.fill(Qt::darkGreen);
    billede.save(&buffer, "JPEG");
    QByteArray fyld;
    int mangler = Bytes - int(jpeg.size());
    while (mangler > 0) {
        int segment = std::min(mangler, 65537);
        // A segment is at least its four bytes of mark and length.
        if (mangler - segment > 0 && mangler - segment < 4)
            segment -= 4;
        const int laengde = segment - 2;
        fyld.append(char(0xFF)).append(char(0xFE)).append(char(laengde >> 8)).append(char(laengde & 0xFF));
        fyld.append(QByteArray(segment - 4, 'x'));
        mangler -= segment;
    }
    jpeg.insert(2, fyld);
    return jpeg;
}

// The logos listed: "nr:fileExt" for the places with a picture.
QStringList Indlaeste(const TfrmIndlaesLogo &Form)
{
    QStringList indlaeste;
    const TKOVObjectList *logoer = Form.grLogoer->GetObjectList();
    for (int i = 0; logoer && i < logoer->Count(); ++i) {
        const auto *logo = static_cast<const TLogoStateCO *>(logoer->Items(i));
        if (logo->indlaest())
            indlaeste.append(QStringLiteral("%1:%2").arg(logo->nr()).arg(logo->fileExt()));
    }
    return indlaeste;
}

class FIndlaesLogoTest : public StandinPaaloggetTest
{
protected:
    TPaalogning Paalogning() const override { return {.Ejendom = 0}; }

    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterFaktureringModule();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(FFiler.isValid());
        TfrmIndlaesLogo::SetFilVaelger([this](QWidget *, const QString &) { return FValgtFil; });
    }

    void TearDown() override
    {
        FForm.reset();
        TfrmIndlaesLogo::SetFilVaelger(nullptr);
        StandinPaaloggetTest::TearDown();
    }

    void VaelgMedlem(int EjendomsNummer)
    {
        FSystem->SetaktueltMedlem(FSystem->stamoplysningerFacade()->hentStamoplysninger(4, EjendomsNummer, false));
        ASSERT_NE(FSystem->aktueltMedlem(), nullptr);
    }

    void Aabn()
    {
        FForm = std::make_unique<TfrmIndlaesLogo>();
        FForm->show();
        QCoreApplication::processEvents();
    }

    // Makes logo place Nr the current one.
    void VaelgPlads(int Nr)
    {
        const TKOVObjectList *logoer = FForm->grLogoer->GetObjectList();
        for (int i = 0; logoer && i < logoer->Count(); ++i) {
            auto *logo = static_cast<TLogoStateCO *>(logoer->Items(i));
            if (logo->nr() == Nr) {
                FForm->grLogoer->GotoCell(-1, FForm->grLogoer->RowOfObject(logo));
                QCoreApplication::processEvents();
                break;
            }
        }
        ASSERT_NE(FForm->AktueltLogo(), nullptr);
        ASSERT_EQ(FForm->AktueltLogo()->nr(), Nr);
        FForm->UpdateControlStates();
    }

    // A file of the name with the bytes, chosen by the next "Indlæs fil".
    void VaelgFil(const QString &Navn, const QByteArray &Bytes)
    {
        FValgtFil = FFiler.filePath(Navn);
        QFile fil(FValgtFil);
        ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
        fil.write(Bytes);
    }

    qint64 Gemte(const char *Betingelse) const
    {
        return Count(std::string("SELECT COUNT(*) FROM logo WHERE ") + Betingelse);
    }

    QTemporaryDir FFiler;
    QString FValgtFil;
    std::unique_ptr<TfrmIndlaesLogo> FForm;
};

TEST_F(FIndlaesLogoTest, TheDialogOpensOnTheLevelOfTheUserAndTheProperty)
{
    struct TCase
    {
        int Brugertype;
        int Ejendom; // 0: none open
        const char *Niveau;
        bool EjendomMulig;
    };
    const TCase cases[] = {
        {10, 0, "rbKreds", false},
        {21, 0, "rbKreds", false},
        {30, 0, "rbLand", false},
        {10, 10001, "rbEjendom", true},
        {30, 10001, "rbEjendom", true},
        // A district administrator never works at property level.
        {21, 10001, "rbLand", false},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.Brugertype) + " " + std::to_string(c.Ejendom));
        FSystem->SetaktuelBrugertype(c.Brugertype);
        if (c.Ejendom)
            VaelgMedlem(c.Ejendom);
        else
            FSystem->SetaktueltMedlem(nullptr);
        Aabn();
        auto *niveau = FForm->findChild<QRadioButton *>(QString::fromLatin1(c.Niveau));
        ASSERT_NE(niveau, nullptr);
        EXPECT_TRUE(niveau->isChecked());
        EXPECT_EQ(FForm->rbEjendom->isEnabled(), c.EjendomMulig);
        // Every level offers the places 1 to 9.
        EXPECT_EQ(FForm->grLogoer->GetObjectList()->Count(), 9);
        EXPECT_FALSE(FForm->fmErrorPanel->HarFejl());
    }
}

TEST_F(FIndlaesLogoTest, APictureFileLoadedIntoADistrictPlaceIsSavedAndListed)
{
    Aabn();
    ASSERT_TRUE(FForm->rbKreds->isChecked());
    EXPECT_EQ(Indlaeste(*FForm), QStringList{QStringLiteral("1:BMP")});

    // An empty place shows no picture and no error.
    VaelgPlads(3);
    EXPECT_TRUE(FForm->Billede().isNull());
    EXPECT_FALSE(FForm->fmErrorPanel->HarFejl());
    EXPECT_EQ(FForm->lblStoerrelse->text(), QString::fromUtf8("(Ingen fil indlæst for logo 3)"));
    EXPECT_TRUE(FForm->acIndlaesFil->isEnabled());

    VaelgFil(QStringLiteral("kreds.JPEG"), JpegAfStoerrelse(5000));
    FForm->acIndlaesFil->trigger();
    EXPECT_FALSE(FForm->fmErrorPanel->HarFejl());
    // Saved at once and read again: every JPEG file is stored as "JPG".
    EXPECT_EQ(Gemte("kreds_nr = 4 AND system_nummer = 0 AND nr = 3 AND fil_ext = 'JPG' AND length(billede) = 5000"), 1);
    EXPECT_EQ(Indlaeste(*FForm), (QStringList{QStringLiteral("1:BMP"), QStringLiteral("3:JPG")}));
    ASSERT_NE(FForm->AktueltLogo(), nullptr);
    EXPECT_EQ(FForm->AktueltLogo()->nr(), 3);
    EXPECT_EQ(FForm->Billede().size(), QSize(40, 20));
    EXPECT_EQ(FForm->lblStoerrelse->text(), QString::fromUtf8("Størrelse: 40x20  (5 Kb)"));
    EXPECT_TRUE(FForm->Uaendret());

    // Removing the picture empties the place on the server.
    FForm->acSletIndlaesning->trigger();
    EXPECT_EQ(Gemte("kreds_nr = 4 AND nr = 3"), 0);
    EXPECT_EQ(Indlaeste(*FForm), QStringList{QStringLiteral("1:BMP")});
    EXPECT_EQ(FForm->AktueltLogo()->nr(), 3);
}

TEST_F(FIndlaesLogoTest, APictureAbove100KbIsRefused)
{
    struct TCase
    {
        int Bytes;
        bool Taget;
    };
    const TCase cases[] = {{101 * 1024, false}, {100 * 1024 + 1, false}, {100 * 1024, true}};
    Aabn();
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Bytes);
        VaelgPlads(2);
        VaelgFil(QStringLiteral("stor.jpg"), JpegAfStoerrelse(c.Bytes));
        FForm->acIndlaesFil->trigger();
        EXPECT_EQ(Gemte("kreds_nr = 4 AND nr = 2"), c.Taget ? 1 : 0);
        EXPECT_EQ(FForm->fmErrorPanel->HarFejlkode(TfrmIndlaesLogo::FejlForStor), !c.Taget);
        if (!c.Taget) {
            const TKOVError *fejl = FForm->fmErrorPanel->LinjeFejl(0);
            ASSERT_NE(fejl, nullptr);
            ASSERT_NE(fejl->AdditionalText(), nullptr);
            EXPECT_EQ(*fejl->AdditionalText(), QStringList{QStringLiteral("100")});
            EXPECT_TRUE(FForm->Uaendret());
        }
    }
}

TEST_F(FIndlaesLogoTest, APictureTheServerRefusedIsSavedAgainBeforeTheLevelChanges)
{
    // The consultant may load the country's logos in the dialog, but only a system administrator may
    // change them on the server.
    Aabn();
    FForm->rbLand->click();
    ASSERT_EQ(FForm->KredsNummer(), 0);
    VaelgPlads(1);
    VaelgFil(QStringLiteral("land.jpg"), JpegAfStoerrelse(2000));
    FForm->acIndlaesFil->trigger();
    EXPECT_TRUE(FForm->fmErrorPanel->HarFejlkode(1508013));
    EXPECT_FALSE(FForm->Uaendret());
    EXPECT_TRUE(FForm->acFortryd->isEnabled());

    // The district's logos are read only once the waiting picture is saved, which is refused again.
    FForm->rbKreds->click();
    EXPECT_EQ(FForm->KredsNummer(), 0);
    EXPECT_FALSE(FForm->Uaendret());
    EXPECT_TRUE(FForm->fmErrorPanel->HarFejlkode(1508013));
    const QString log = FServer->WaitForLog(
        [](const QString &Log) { return Log.count(QStringLiteral("FaktureringFacade.saveLogoer")) >= 2; });
    EXPECT_EQ(log.count(QStringLiteral("FaktureringFacade.saveLogoer")), 2);
    EXPECT_EQ(Gemte("kreds_nr = 0"), 0);
}

TEST_F(FIndlaesLogoTest, StoredBytesThatAreNoPictureShowAnError)
{
    Execute("UPDATE logo SET billede = X'00112233' WHERE kreds_nr = 4 AND nr = 1");
    Aabn();
    VaelgPlads(2);
    VaelgPlads(1);
    EXPECT_TRUE(FForm->fmErrorPanel->HarFejlkode(TfrmIndlaesLogo::FejlKanIkkeVises));
    EXPECT_TRUE(FForm->Billede().isNull());
}

TEST_F(FIndlaesLogoTest, WithReadAccessOnlyNothingIsLoadedRemovedOrSaved)
{
    // The demo's logos: the district's and Østergård's.
    const qint64 demoens = Gemte("1 = 1");
    FSystem->SetreadAdgang(true);
    Aabn();
    VaelgPlads(1);
    EXPECT_FALSE(FForm->acIndlaesFil->isEnabled());
    EXPECT_FALSE(FForm->acSletIndlaesning->isEnabled());
    FForm->SletIndlaesning();
    VaelgFil(QStringLiteral("nyt.jpg"), JpegAfStoerrelse(3000));
    FForm->IndlaesFil();
    FForm->btnLuk->click();
    EXPECT_EQ(Gemte("kreds_nr = 4 AND nr = 1 AND fil_ext = 'BMP'"), 1);
    EXPECT_EQ(Gemte("1 = 1"), demoens);
    EXPECT_TRUE(FForm->AktueltLogo()->indlaest());
    FSystem->SetreadAdgang(false);
}

TEST_F(FIndlaesLogoTest, TheTaskSelectionTakesTheChosenLogoWithItsPicture)
{
    VaelgMedlem(10001);
    QImage billede;
    int systemNummer = -1;
    int kredsNummer = -1;
    int logoNummer = -1;
    // The district's demo logo, chosen with "Ov&erfør" once the district's logos are shown.
    auto *timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        auto *dialog = qobject_cast<TfrmIndlaesLogo *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        EXPECT_TRUE(dialog->rbEjendom->isChecked());
        EXPECT_TRUE(dialog->btnOverfoer->isDefault());
        EXPECT_FALSE(dialog->btnLuk->isDefault());
        dialog->rbKreds->click();
        dialog->UpdateControlStates();
        EXPECT_TRUE(dialog->btnOverfoer->isEnabled());
        dialog->btnOverfoer->click();
    });
    timer->start();
    auto ejer = std::make_unique<TfrmQ27>();
    EXPECT_TRUE(VaelgLogo(ejer.get(), billede, systemNummer, kredsNummer, logoNummer));
    EXPECT_EQ(logoNummer, 1);
    EXPECT_EQ(kredsNummer, 4);
    EXPECT_EQ(systemNummer, 0);
    EXPECT_EQ(billede.size(), QSize(48, 24));
}

} // namespace FIndlaesLogoTest
} // namespace StandinTest
