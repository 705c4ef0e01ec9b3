// The VAT picture "Moms" against the stand-in, as the demo consultant works on Østergård (property 10001)
// in its task period: the picture asks the server's question, warning and energy choice and shows the
// returns of the period in the VAT grid with the linked accounts below; a return is locked and may not be
// locked again; the printout of the current return opens as a PDF; and without a return the linked
// accounts take the focus.

#include <memory>

#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/kasseregistrering/forms/FMomsEnergiBeregn.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"
#include "modules/momsopgoerelse/businessclasses/MomsTilsvarStateCO.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "modules/opgoerelse/forms/billeder/OpgoerelsesController.h"
#include "modules/opgoerelse/forms/billeder/frameTilknyttedeKonti.h"
#include "modules/opgoerelse/forms/moms/FOpgorelseMoms.h"
#include "modules/opgoerelse/forms/moms/frameMomsOpgoerelse.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"
#include "server/opgoerelse/forms/OpgoerelseBilledeFixture.h"

// Qt's class names of screens in a named namespace would carry it: the Qt classes stay anonymous.
namespace {

// Stands in for the task selection as the main window's start module.
class TfrmMomsTestStart : public TfrmQ27
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmMomsTestStart(QWidget *Owner = nullptr)
        : TfrmQ27(Owner)
    { }
};

} // namespace

namespace StandinTest {
namespace FOpgorelseMomsTest {

// Takes the file the desktop would open, so that no viewer starts.
class TFilFanger : public QObject
{
    Q_OBJECT

public:
    TFilFanger() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Aabn"); }
    ~TFilFanger() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QStringList Filer;

public Q_SLOTS:
    void Aabn(const QUrl &Url) { Filer.append(Url.toLocalFile()); }
};

class FOpgorelseMomsTest : public OpgoerelseBilledeSkaermTest<TfrmOpgorelseMoms>
{
protected:
    void SetUp() override
    {
        OpgoerelseBilledeSkaermTest::SetUp();
        if (HasFatalFailure())
            return;
        // The energy choice: the difference is declared afterwards.
        TOpgoerelsesController::RegistrerVaelgEnergiBeregninger([](TOpgoerelseMomsOutStateCO *Ud) {
            opgoerelse::MomsEnergiBeregnStateArray valg = Ud->momsEnergiBeregninger();
            for (const auto &v : valg)
                v->setEfterAngiv(true);
            return valg;
        });
    }

    void TearDown() override
    {
        FForm.reset();
        Koer();
        TOpgoerelsesController::RegistrerVaelgEnergiBeregninger({});
        OpgoerelseBilledeSkaermTest::TearDown();
    }

    int Svar() override { return FSvar; }

    TfrmOpgorelseMoms *Aabn()
    {
        const TBilledInfo *info = TBilledController::FindBillede(QStringLiteral("MX"));
        if (!info)
            return nullptr;
        QObject *objekt = info->FormKlasse.MetaObject()->newInstance(Q_ARG(QWidget *, nullptr));
        FForm.reset(qobject_cast<TfrmOpgorelseMoms *>(objekt));
        if (!FForm) {
            delete objekt;
            return nullptr;
        }
        FForm->resize(1280, 800);
        FForm->show();
        Koer();
        return FForm.get();
    }

    int FSvar = KOVMessageBox::IDYES;
};

TEST_F(FOpgorelseMomsTest, TheReturnsOfThePeriodAreShownAndOneIsLocked)
{
    TfrmOpgorelseMoms *form = Aabn();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle().left(4), QStringLiteral("Moms"));
    // The picture's question and warning were put to the user before the returns came.
    EXPECT_EQ(FBeskeder.size(), 2) << FBeskeder.join(u'\n').toStdString();
    TfmMomsOpgoerelse *moms = form->frameMomsOpgoerelse;
    ASSERT_EQ(moms->AntalKolonner(), 4);
    EXPECT_EQ(moms->AktuelKolonne(), 1);
    TQ27Grid *tilknyttede = form->frameTilknyttedeKonti->grTilknyttedeKonti;
    ASSERT_GT(tilknyttede->GetObjectList()->Count(), 0);
    for (QAction *skjult : {form->mniNy, form->mniBeregn, form->mniTjekLinie})
        EXPECT_FALSE(skjult->isVisible());

    form->UpdateControlStates();
    EXPECT_TRUE(form->mniLaas->isEnabled());
    EXPECT_TRUE(form->tbVisUdskrift->isEnabled());
    EXPECT_TRUE(form->mniEnergiAfgift->isEnabled());
    form->mniLaas->trigger();
    Koer();
    TMomsTilsvarStateCO *angivelse = form->AktuelAngivelse();
    ASSERT_NE(angivelse, nullptr);
    EXPECT_EQ(angivelse->tilstand(), QLatin1Char('L'));
    form->UpdateControlStates();
    EXPECT_FALSE(form->mniLaas->isEnabled());
    EXPECT_TRUE(form->mniLaasSkatOvf->isEnabled());

    // In the caption column no return is current, and the commands do nothing.
    moms->SaetKolonne(0);
    EXPECT_EQ(form->AktuelAngivelse(), nullptr);
    form->UpdateControlStates();
    EXPECT_FALSE(form->mniLaas->isEnabled());

    // The sums per SE number lock nothing.
    form->rbVisSumSe->click();
    Koer();
    form->UpdateControlStates();
    for (QAction *laas : {form->mniLaas, form->mniLaasSkatOvf, form->mniLaasSkatTastSelv})
        EXPECT_FALSE(laas->isEnabled());
}

// "Nej" to calculating the affected picture again shows it as it stands: the quarters and, below them, the
// accounts linked to the picture with their texts and amounts.
TEST_F(FOpgorelseMomsTest, NoToCalculatingAgainShowsTheQuartersAndTheLinkedAccounts)
{
    FSvar = KOVMessageBox::IDNO;
    TfrmOpgorelseMoms *form = Aabn();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(FBeskeder.size(), 1) << FBeskeder.join(u'\n').toStdString();
    EXPECT_EQ(form->frameMomsOpgoerelse->AntalKolonner(), 4);
    EXPECT_TRUE(form->rbTilknyttedeKonti->isChecked());
    TQ27Grid *tilknyttede = form->frameTilknyttedeKonti->grTilknyttedeKonti;
    ASSERT_GT(tilknyttede->GetObjectList()->Count(), 0);
    const int raekke = tilknyttede->FixedRows();
    const auto *linie = dynamic_cast<TOpgoerelseStateCO *>(tilknyttede->GetObjectList()->Objects(0));
    ASSERT_NE(linie, nullptr);
    EXPECT_FALSE(linie->kontotekst().isEmpty());
    EXPECT_EQ(tilknyttede->Cells(1, raekke), linie->kontotekst());
    EXPECT_EQ(tilknyttede->Cells(0, raekke),
        QStringLiteral("%1 %2")
            .arg(linie->kontoGrund(), 4, 10, QLatin1Char('0'))
            .arg(linie->kontoSpecifikation(), 2, 10, QLatin1Char('0')));
    EXPECT_EQ(tilknyttede->Cells(6, raekke),
        QLocale(QLocale::Danish, QLocale::Denmark).toString(linie->ultimoBelob(), 'f', 2));
}

TEST_F(FOpgorelseMomsTest, ATestTransferIsOnlyOfferedToTheAdministrators)
{
    TfrmOpgorelseMoms *form = Aabn();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->mniTestOverfoerMoms->isVisible());
    FForm.reset();
    FSystem->SetaktuelBrugertype(30);
    form = Aabn();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->mniTestOverfoerMoms->isVisible());
    EXPECT_FALSE(form->mniTestOverfoerMoms->isEnabled());
}

// "Vis udskrift" shows the current return's VAT printout as a PDF; in the caption column it has no return.
TEST_F(FOpgorelseMomsTest, VisUdskriftShowsTheCurrentReturnsPrintout)
{
    const TFilFanger fanger;
    TfrmOpgorelseMoms *form = Aabn();
    ASSERT_NE(form, nullptr);
    form->UpdateControlStates();
    ASSERT_TRUE(form->tbVisUdskrift->isEnabled());
    form->tbVisUdskrift->trigger();
    Koer();
    ASSERT_EQ(fanger.Filer.size(), 1);
    QFile fil(fanger.Filer.first());
    ASSERT_TRUE(fil.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fil.readAll().startsWith("%PDF"));
    EXPECT_EQ(FServer->Log().count(QStringLiteral("udskrivMomsUdskrift")), 1);
    EXPECT_FALSE(form->frameErrorPanel->HarLinier());

    form->frameMomsOpgoerelse->SaetKolonne(0);
    form->UpdateControlStates();
    EXPECT_FALSE(form->tbVisUdskrift->isEnabled());
}

// In the main window, its "Udskriv" and "Vis udskrift" follow the picture's printout while it lives.
TEST_F(FOpgorelseMomsTest, TheMainWindowsPrintItemsPrintTheCurrentReturn)
{
    TfrmMainForm::RegistrerModulKlasse(QStringLiteral("TfrmOpgavevalg"), FormClass<TfrmMomsTestStart>());
    auto hoved = std::make_unique<TfrmMainForm>();
    const auto luk = qScopeGuard([this, &hoved] {
        FForm.reset();
        Koer();
        TSystemKlasse::SetNoConnectionDialog({});
        FSystem->SetHovedvindue(nullptr);
        FSystem->SetTitelOpdatering(nullptr);
        SetSystemKlasse(nullptr);
        hoved.reset();
        SetSystemKlasse(FSystem);
        TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmOpgavevalg>());
    });
    hoved->CompleteLoading();
    QCoreApplication::processEvents();
    hoved->SetStartOp(false);
    hoved->show();
    QCoreApplication::processEvents();
    const TFilFanger fanger;
    TfrmOpgorelseMoms *form = Aabn();
    ASSERT_NE(form, nullptr);
    form->UpdateControlStates();
    QAction *vis = hoved->findChild<QAction *>(QStringLiteral("mniVisUdskrift2"));
    QAction *udskriv = hoved->findChild<QAction *>(QStringLiteral("mniUdskriv"));
    ASSERT_TRUE(vis && udskriv);
    EXPECT_TRUE(vis->isEnabled());
    EXPECT_TRUE(udskriv->isEnabled());
    vis->trigger();
    Koer();
    EXPECT_EQ(fanger.Filer.size(), 1);
    EXPECT_EQ(FServer->Log().count(QStringLiteral("udskrivMomsUdskrift")), 1);
    FForm.reset();
    Koer();
    EXPECT_FALSE(vis->isEnabled());
    EXPECT_FALSE(udskriv->isEnabled());
}

TEST_F(FOpgorelseMomsTest, TheEnergyDutiesOfALockedPeriodAskForTheChoiceAndSendItBack)
{
    TfrmOpgorelseMoms *form = Aabn();
    ASSERT_NE(form, nullptr);
    // Last year's VAT statement is locked, so its energy liability asks what becomes of the difference.
    FSystem->SetopgaveValgFradato(DemoDato(1, 101));
    FSystem->SetopgaveValgTildato(DemoDato(1, 1231));
    TModalDialogVenter<TfrmMomsEnergiBeregn> venter;
    bool vist = false;
    venter.Ved([&vist](TfrmMomsEnergiBeregn *Dialog) {
        vist = true;
        EXPECT_EQ(Dialog->lbOverskrift1->text(), QString::fromUtf8("Der er låst afgiftstilsvar for SE-nummer "));
        QTest::mouseClick(Dialog->btnOK, Qt::LeftButton);
    });
    form->mniEnergiAfgift->trigger();
    Koer();
    venter.Stop();
    EXPECT_TRUE(vist);
    EXPECT_EQ(Count("SELECT count(*) FROM moms_energi_valg WHERE system_nummer = 5001 AND energi = 1 AND dato_fra = "
                  + std::to_string(DemoDato(1, 101)) + " AND efter_angiv = 1 AND naeste_periode = 0"),
        1);
    EXPECT_FALSE(form->frameErrorPanel->HarLinier()) << form->frameErrorPanel->LinjeTekst(0).toStdString();
}

} // namespace FOpgorelseMomsTest
} // namespace StandinTest

#include "FOpgorelseMomsTest.moc"
