// "Bestillingsnumre og udgaver" against the stand-in's demo order numbers, keyboard first: at "L" the
// national administrator's Ctrl+Y twice gives one new row with "W" and "Nej" (as does a row begun on the
// empty line), stored as its row is left, its number read-only once stored; a number taken already is
// refused on its row; Ctrl+Z takes a row back; a deletion asks first, and No keeps the number; a row not
// stored yet goes without a call. At "K" the district administrator meets a grey number grid and green
// names of the district's own, and names the district's editions its own way. The ordering screen offers
// both dialogs at the levels they serve, and both show every caption whole.

#include <memory>

#include <QAction>
#include <QLabel>
#include <QToolTip>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27SpeedButton.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"
#include "modules/udskrifter/forms/UdskrifterModule.h"
#include "modules/udskrifter/forms/bestilling/FBestilling.h"
#include "modules/udskrifter/forms/bestilling/FBestillingsnumre.h"
#include "modules/udskrifter/forms/bestilling/FSamlebestillinger.h"
#include "server/NytObjektUdenId.h"
#include "server/opgoerelse/forms/AnalyseDialogFixture.h"

// Qt's class names of screens in a named namespace would carry it: the Qt classes stay anonymous.
namespace {

// Stands in for the task selection as the main window's start module.
class TfrmBestillingsnumreTestStart : public TfrmQ27
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmBestillingsnumreTestStart(QWidget *Owner = nullptr)
        : TfrmQ27(Owner)
    { }
};

} // namespace

namespace StandinTest {
namespace FBestillingsnumreTest {

constexpr int kKreds = 4;

class BestillingsnumreTest : public AnalyseDialogTest
{
protected:
    void SetUp() override
    {
        RegisterUdskrifterModule();
        AnalyseDialogTest::SetUp();
    }

    void TearDown() override
    {
        FForm.reset();
        AnalyseDialogTest::TearDown();
    }

    TfrmBestillingsnumre *Aabn(const QString &Bruger, const QString &Kode, int Brugertype, QChar Niveau)
    {
        LogOn(Bruger, Kode);
        FSystem->SetLoggetPaa(true);
        FSystem->SetaktuelBrugertype(Brugertype);
        FSystem->SetAktuelKredsnr(kKreds);
        FForm.reset(TfrmQ27Dialog::Create<TfrmBestillingsnumre>());
        FForm->Initialiser(Niveau);
        Vis(FForm.get());
        return FForm.get();
    }

    int Kald(const char *Operation) const { return int(FServer->Log().count(QLatin1String(Operation))); }

    QList<int> Numre() const
    {
        QList<int> numre;
        for (TObject *o : *FForm->grBestillingsnumre->GetObjectList())
            numre.append(static_cast<TBestillingsnummerStateCO *>(o)->bestillingsNummer());
        return numre;
    }

    int Raekke(int Nummer) const { return int(Numre().indexOf(Nummer)); }

    static void Tryk(QKeyCombination Taster)
    {
        QTest::keyClick(QApplication::focusWidget(), Taster.key(), Taster.keyboardModifiers());
        QCoreApplication::processEvents();
    }

    // Types the number into the go-to edit, presses Enter and waits for the number's edition names.
    void GaaTil(int Nummer)
    {
        const int foer = Kald("listUdgaverLandKreds");
        FForm->edBestillingsnummer->setFocus();
        FForm->edBestillingsnummer->selectAll();
        QTest::keyClicks(FForm->edBestillingsnummer, QString::number(Nummer));
        QTest::keyClick(FForm->edBestillingsnummer, Qt::Key_Return);
        ASSERT_TRUE(
            VentPaa([&] { return FForm->AktueltNummer() && FForm->AktueltNummer()->bestillingsNummer() == Nummer; }));
        ASSERT_TRUE(VentPaa([&] { return Kald("listUdgaverLandKreds") > foer; }));
        ASSERT_TRUE(VentPaa([&] { return FForm->grUdgavenavne->GetObjectList()->Count() == 10; }));
    }

    TUdgaveLandKredsStateCO *Udgave(int Raekke) const
    {
        return Objekt<TUdgaveLandKredsStateCO>(FForm->grUdgavenavne, Raekke);
    }

    std::unique_ptr<TfrmBestillingsnumre> FForm;
};

TEST_F(BestillingsnumreTest, AtLandLevelANewNumberStartsAsWNejAndIsStoredAsItsRowIsLeft)
{
    TfrmBestillingsnumre *form = Aabn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), 12, u'L');
    EXPECT_EQ(form->lbTitel->text(), QStringLiteral("Bestillingsnumre og udgaver Land"));
    const QList<int> demo = Numre();
    ASSERT_EQ(demo.size(), 16);
    EXPECT_EQ(demo.front(), 110);
    EXPECT_TRUE(form->mniNyLinie->isEnabled());
    EXPECT_TRUE(form->pmiSletBestillingsnummer->isEnabled());
    EXPECT_EQ(Baggrund(form->grBestillingsnumre, 0, 0), kIkkeRedigerbar) << "a stored number keeps its number";
    EXPECT_NE(Baggrund(form->grBestillingsnumre, 1, 0), kIkkeRedigerbar);

    form->grBestillingsnumre->setFocus();
    form->grBestillingsnumre->GotoCell(1, form->grBestillingsnumre->FixedRows() + Raekke(600));
    QCoreApplication::processEvents();
    Tryk(Qt::CTRL | Qt::Key_Y);
    Tryk(Qt::CTRL | Qt::Key_Y);
    ASSERT_EQ(Numre().size(), 17) << "twice without typing gives one row";
    const TBestillingsnummerStateCO *ny = form->AktueltNummer();
    ASSERT_NE(ny, nullptr);
    EXPECT_EQ(ny->lukketBestillingKode(), u'W');
    EXPECT_EQ(ny->lukketUdgaveTekst(), QStringLiteral("Nej"));
    const int raekke = int(form->grBestillingsnumre->GetObjectList()->IndexOf(ny));
    EXPECT_EQ(raekke, Raekke(600) + 1) << "just below the current row";
    EXPECT_NE(Baggrund(form->grBestillingsnumre, 0, raekke), kIkkeRedigerbar);

    Skriv(form->grBestillingsnumre, 0, raekke, QStringLiteral("777"));
    Skriv(form->grBestillingsnumre, 1, raekke, QStringLiteral("Likviditetsbudget"));
    Tryk(Qt::Key_Up);
    EXPECT_EQ(PanelKode(form->fmErrorPanel), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM bestilling WHERE nr = 777 AND navn = 'Likviditetsbudget' AND "
                    "lukket_kode = 'W' AND lukkede_udgaver = 'Nej' AND ajour_init = 'LANDSADM'"),
        1);

    // Stored, its number is read-only; it has no edition names yet, and a blank name is not deleted.
    GaaTil(777);
    EXPECT_EQ(Baggrund(form->grBestillingsnumre, 0, Raekke(777)), kIkkeRedigerbar);
    EXPECT_EQ(Udgave(0)->udgaveNavn(), QString());
    form->grUdgavenavne->setFocus();
    const int sletninger = Kald("deleteUdgavenavn");
    Tryk(Qt::CTRL | Qt::Key_Delete);
    EXPECT_EQ(Kald("deleteUdgavenavn"), sletninger);

    // A row begun on the empty line at the end starts the same way.
    form->grBestillingsnumre->setFocus();
    form->grBestillingsnumre->GotoCell(1, form->grBestillingsnumre->FixedRows() + Numre().size() - 1);
    QCoreApplication::processEvents();
    Tryk(Qt::Key_Down);
    ASSERT_EQ(Numre().size(), 18);
    ASSERT_NE(form->AktueltNummer(), nullptr);
    EXPECT_FALSE(ErGemt(form->AktueltNummer()));
    EXPECT_EQ(form->AktueltNummer()->lukketBestillingKode(), u'W');
    EXPECT_EQ(form->AktueltNummer()->lukketUdgaveTekst(), QStringLiteral("Nej"));
}

// The stand-in stores the number and leaves the call unanswered.
class BestillingsnumreTabtSvarTest : public BestillingsnumreTest
{
protected:
    QStringList ServerArgs() const override
    {
        return BestillingsnumreTest::ServerArgs()
            << QStringLiteral("--drop-answers") << QStringLiteral("saveBestillingsnummerLand:1");
    }
};

// After the message the numbers are read again: the new row is the stored number, and a change to it stores no
// second one.
TEST_F(BestillingsnumreTabtSvarTest, ANewNumberWhoseAnswerIsLostIsShownAsStored)
{
    TSystemKlasse::SetNoConnectionDialog({});
    TfrmBestillingsnumre *form = Aabn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), 12, u'L');
    form->grBestillingsnumre->setFocus();
    form->grBestillingsnumre->GotoCell(1, form->grBestillingsnumre->FixedRows() + Raekke(600));
    QCoreApplication::processEvents();
    Tryk(Qt::CTRL | Qt::Key_Y);
    const int raekke = int(form->grBestillingsnumre->GetObjectList()->IndexOf(form->AktueltNummer()));
    Skriv(form->grBestillingsnumre, 0, raekke, QStringLiteral("777"));
    Skriv(form->grBestillingsnumre, 1, raekke, QStringLiteral("Likviditetsbudget"));
    Tryk(Qt::Key_Up);
    const auto gemte = [this] { return Count("SELECT count(*) FROM bestilling WHERE nr = 777"); };
    EXPECT_EQ(gemte(), 1);
    ASSERT_TRUE(VentPaa([&] {
        const int i = Raekke(777);
        return Numre().count(777) == 1 && i >= 0
            && ErGemt(Objekt<TBestillingsnummerStateCO>(form->grBestillingsnumre, i));
    })) << "the stored number read again";
    EXPECT_EQ(NyeUdenId(form), QStringList());

    GaaTil(777);
    Skriv(form->grBestillingsnumre, 1, Raekke(777), QStringLiteral("Likviditet"));
    Tryk(Qt::Key_Up);
    EXPECT_EQ(gemte(), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM bestilling WHERE nr = 777 AND navn = 'Likviditet'"), 1);
}

TEST_F(BestillingsnumreTest, ANumberTakenAlreadyIsRefusedOnItsRowAndAnUnstoredRowGoesWithoutACall)
{
    TfrmBestillingsnumre *form = Aabn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), 12, u'L');
    form->grBestillingsnumre->setFocus();
    form->grBestillingsnumre->GotoCell(1, form->grBestillingsnumre->FixedRows());
    QCoreApplication::processEvents();
    Tryk(Qt::CTRL | Qt::Key_Y);
    const int raekke = int(form->grBestillingsnumre->GetObjectList()->IndexOf(form->AktueltNummer()));
    Skriv(form->grBestillingsnumre, 0, raekke, QStringLiteral("600"));
    Skriv(form->grBestillingsnumre, 1, raekke, QStringLiteral("Ny årsrapport"));
    Tryk(Qt::Key_Up);
    EXPECT_EQ(PanelKode(form->fmErrorPanel), 1905220);
    ASSERT_NE(form->AktueltNummer(), nullptr);
    EXPECT_EQ(form->AktueltNummer()->navn(), QStringLiteral("Ny årsrapport")) << "what was typed stays";
    EXPECT_EQ(Count("SELECT count(*) FROM bestilling WHERE nr = 600 AND navn = 'Årsrapport'"), 1);

    // Deleting the row that is not stored asks nothing and leaves the stored 600 alone.
    const int sletninger = Kald("deleteBestillingsnummerLand");
    Tryk(Qt::CTRL | Qt::Key_Delete);
    EXPECT_TRUE(FSpurgt.isEmpty());
    EXPECT_EQ(Kald("deleteBestillingsnummerLand"), sletninger);
    EXPECT_EQ(Numre().size(), 16);
    EXPECT_EQ(Count("SELECT count(*) FROM bestilling WHERE nr = 600"), 1);
}

TEST_F(BestillingsnumreTest, UndoTakesBackTheRowAndDeletingAStoredNumberAsksFirst)
{
    TfrmBestillingsnumre *form = Aabn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), 12, u'L');
    GaaTil(130);
    // Ctrl+Z takes back what was typed into the row, and nothing is stored.
    const int gemt = Kald("saveBestillingsnummerLand");
    Skriv(form->grBestillingsnumre, 1, Raekke(130), QStringLiteral("Saldoliste ny"));
    Tryk(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(form->AktueltNummer()->navn(), QStringLiteral("Saldoliste (udgået)"));
    Tryk(Qt::Key_Down);
    Tryk(Qt::Key_Up);
    EXPECT_EQ(Kald("saveBestillingsnummerLand"), gemt);

    form->grBestillingsnumre->setFocus();
    FSvar = KOVMessageBox::IDNO;
    Tryk(Qt::CTRL | Qt::Key_Delete);
    EXPECT_EQ(FSpurgt,
        QStringList({QString::fromUtf8("Bekræft|Er du sikker på, at du vil slette bestillingsnummer 130 "
                                       "og tilhørende udgavenavne, afsnit og noter på land-, kreds- og "
                                       "ejendomsniveau?")}));
    EXPECT_EQ(Count("SELECT count(*) FROM bestilling WHERE nr = 130"), 1);
    EXPECT_TRUE(Numre().contains(130));

    FSvar = KOVMessageBox::IDYES;
    Tryk(Qt::CTRL | Qt::Key_Delete);
    EXPECT_EQ(Count("SELECT count(*) FROM bestilling WHERE nr = 130"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM bestilling_udgave WHERE nr = 130"), 0);
    EXPECT_FALSE(Numre().contains(130));
}

TEST_F(BestillingsnumreTest, AtDistrictLevelTheNumbersAreGreyAndTheDistrictsOwnNamesGreen)
{
    TfrmBestillingsnumre *form = Aabn(QStringLiteral("KREDSADMIN"), QStringLiteral("kredsadm"), 21, u'K');
    EXPECT_EQ(form->lbTitel->text(), QStringLiteral("Bestillingsnumre og udgaver Kreds"));
    EXPECT_TRUE(FServer->Log().contains(QStringLiteral("listBestillingsnumreLand")));
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(Baggrund(form->grBestillingsnumre, k, 0), kIkkeRedigerbar) << k;
    EXPECT_FALSE(form->mniNyLinie->isEnabled());
    EXPECT_FALSE(form->sbNy->isEnabled());
    EXPECT_FALSE(form->pmiSletBestillingsnummer->isEnabled());
    EXPECT_TRUE(form->pmiSletUdgave->isEnabled());
    form->grBestillingsnumre->setFocus();
    Tryk(Qt::CTRL | Qt::Key_Y);
    EXPECT_EQ(Numre().size(), 16);

    GaaTil(600);
    EXPECT_EQ(Udgave(0)->udgaveNavn(), QStringLiteral("Kredsens udgave A"));
    EXPECT_EQ(Tekstfarve(form->grUdgavenavne, 1, 0), kEgetNiveau);
    EXPECT_EQ(Udgave(2)->udgaveNavn(), QStringLiteral("Pengeinstitut"));
    EXPECT_NE(Tekstfarve(form->grUdgavenavne, 1, 2), kEgetNiveau);
    EXPECT_EQ(Baggrund(form->grUdgavenavne, 0, 2), kIkkeRedigerbar) << "the letter is read-only";

    // Who named the district's edition, and when.
    form->grUdgavenavne->setFocus();
    form->grUdgavenavne->GotoCell(1, form->grUdgavenavne->FixedRows());
    QCoreApplication::processEvents();
    form->mniVisInitDato->trigger();
    EXPECT_TRUE(QToolTip::text().startsWith(QStringLiteral("Ajourført af:\r\nKREDSADMIN ")))
        << QToolTip::text().toStdString();

    // The district names edition C its own way.
    Skriv(form->grUdgavenavne, 1, 2, QStringLiteral("Kredsens bank"));
    Tryk(Qt::Key_Up);
    EXPECT_EQ(PanelKode(form->fmErrorPanel), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM bestilling_udgave WHERE nr = 600 AND kreds_nummer = 4 AND udgave = 'C' "
                    "AND navn = 'Kredsens bank'"),
        1);
    EXPECT_EQ(Count("SELECT count(*) FROM bestilling_udgave WHERE nr = 600 AND kreds_nummer = -1 AND udgave = 'C' "
                    "AND navn = 'Pengeinstitut'"),
        1);
    EXPECT_EQ(Tekstfarve(form->grUdgavenavne, 1, 2), kEgetNiveau);

    // Deleting A takes the district's name only, without a question: the land's shows again.
    form->grUdgavenavne->setFocus();
    form->grUdgavenavne->GotoCell(1, form->grUdgavenavne->FixedRows());
    QCoreApplication::processEvents();
    Tryk(Qt::CTRL | Qt::Key_Delete);
    EXPECT_TRUE(FSpurgt.isEmpty());
    EXPECT_EQ(Count("SELECT count(*) FROM bestilling_udgave WHERE nr = 600 AND kreds_nummer = 4 AND udgave = 'A'"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM bestilling_udgave WHERE nr = 600 AND kreds_nummer = -1 AND udgave = 'A'"), 1);
    ASSERT_EQ(form->grUdgavenavne->GetObjectList()->Count(), 10);
    EXPECT_EQ(Udgave(0)->udgaveNavn(), QStringLiteral("Fuld udgave"));
    EXPECT_NE(Tekstfarve(form->grUdgavenavne, 1, 0), kEgetNiveau);
}

// Under a virtual display of 1280x800 (QT_QPA_PLATFORM=xcb) the two dialogs can be looked at: with
// Q27_SKAERMBILLEDE set each is saved as <that path>-<dialog>.png.
TEST_F(BestillingsnumreTest, BothDialogsShowEveryCaptionWhole)
{
    Aabn(QStringLiteral("KREDSADMIN"), QStringLiteral("kredsadm"), 21, u'K');
    GaaTil(600);
    auto samle = std::unique_ptr<TfrmSamlebestillinger>(TfrmQ27Dialog::Create<TfrmSamlebestillinger>());
    samle->Initialiser();
    Vis(samle.get());
    for (QWidget *dialog : {static_cast<QWidget *>(FForm.get()), static_cast<QWidget *>(samle.get())}) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty())
            dialog->grab().save(sti + QLatin1Char('-') + dialog->objectName() + QStringLiteral(".png"));
        for (const QWidget *w : dialog->findChildren<QWidget *>()) {
            if (!w->isVisible() || !(qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w)))
                continue;
            EXPECT_GE(w->width(), w->sizeHint().width()) << w->objectName().toStdString();
            EXPECT_GE(w->height(), w->sizeHint().height()) << w->objectName().toStdString();
        }
    }
}

// The ordering screen opened from the main window at the level its user orders for.
class BestillingMenuTest : public StandinTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterUdskrifterModule();
        RegistrerOpgavevalg();
        FStart.Erstat(QStringLiteral("TfrmOpgavevalg"), FormClass<TfrmBestillingsnumreTestStart>());
        StandinTest::SetUp();
    }

    void TearDown() override
    {
        Luk();
        FStart.Gendan();
        StandinTest::TearDown();
    }

    void Luk()
    {
        if (!FHoved)
            return;
        TSystemKlasse::SetNoConnectionDialog({});
        FSystem->SetHovedvindue(nullptr);
        FSystem->SetTitelOpdatering(nullptr);
        SetSystemKlasse(nullptr);
        FHoved.reset();
        SetSystemKlasse(FSystem);
    }

    // The ordering screen of Punkt, as the user with the type opens it in the district (Østergård open
    // when MedEjendom).
    TfrmBestilling *Bestilling(
        const QString &Bruger, const QString &Kode, int Brugertype, bool MedEjendom, const char *Punkt)
    {
        LogOn(Bruger, Kode);
        FSystem->SetLoggetPaa(true);
        FSystem->SetaktuelBrugertype(Brugertype);
        FSystem->SetAktuelKredsnr(kKreds);
        if (MedEjendom)
            FSystem->OpenMember(kKreds, 10001, false);
        FSystem->SetFuldAdgang(true);
        FHoved = std::make_unique<TfrmMainForm>();
        FHoved->CompleteLoading();
        QCoreApplication::processEvents();
        FHoved->SetStartOp(false);
        FHoved->show();
        QCoreApplication::processEvents();
        FHoved->OpdaterMenuer();
        QAction *punkt = FHoved->findChild<QAction *>(QLatin1String(Punkt));
        EXPECT_NE(punkt, nullptr);
        if (punkt)
            punkt->trigger();
        QCoreApplication::processEvents();
        return FHoved->findChild<TfrmBestilling *>();
    }

    std::unique_ptr<TfrmMainForm> FHoved;

    // The task selection's stand-in; the real one is given back after the test.
    TStedfortraedere FStart;
};

TEST_F(BestillingMenuTest, TheOrderingScreenOpensTheDialogsAtTheLevelsTheyServe)
{
    const struct
    {
        const char *Bruger;
        const char *Kode;
        int Type;
        bool MedEjendom;
        const char *Punkt;
        QChar Niveau;
        bool Numre;
        bool Samle;
    } tilfaelde[] = {
        {"LANDSADM", "landsadm", 12, false, "mniBestillingLandKreds", u'L', true, false},
        {"KREDSADMIN", "kredsadm", 21, false, "mniBestillingLandKreds", u'K', true, true},
        {"DEMO", "demo", 10, true, "mniBestillingEjendom", u'E', false, false},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Bruger);
        TfrmBestilling *bestilling
            = Bestilling(QLatin1String(t.Bruger), QLatin1String(t.Kode), t.Type, t.MedEjendom, t.Punkt);
        ASSERT_NE(bestilling, nullptr);
        ASSERT_EQ(bestilling->Niveau(), t.Niveau);
        EXPECT_EQ(bestilling->mniBestillingsnumre->isEnabled(), t.Numre);
        EXPECT_EQ(bestilling->mniSamlebestillinger->isEnabled(), t.Samle);

        bool numre = false;
        VedDialog<TfrmBestillingsnumre>(FHoved.get(), [&](TfrmBestillingsnumre *Dialog) {
            numre = true;
            EXPECT_EQ(Dialog->Niveau(), t.Niveau);
            Dialog->reject();
        });
        bestilling->mniBestillingsnumre->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(numre, t.Numre);
        bool samle = false;
        VedDialog<TfrmSamlebestillinger>(FHoved.get(), [&](TfrmSamlebestillinger *Dialog) {
            samle = true;
            EXPECT_EQ(Dialog->grSamlebestillinger->GetObjectList()->Count(), 2);
            Dialog->reject();
        });
        bestilling->mniSamlebestillinger->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(samle, t.Samle);

        Luk();
    }
}

} // namespace FBestillingsnumreTest
} // namespace StandinTest

#include "FBestillingsnumreTest.moc"
