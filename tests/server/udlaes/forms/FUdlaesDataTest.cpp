// "Udlæs data" against the stand-in as DEMO on Østergård (10001): the screen opens on the template its export
// record names, with the template's filter and the task period; "Udlæs til &PC" writes each extract with lines
// as the server's lines in CP1252 with CR LF into the chosen folder and reports each file, a run without
// lines asks for no folder and a cancelled folder writes nothing; on Søndergård (3001) the two names that
// reach outside the folder are refused by name while the others are written; the mail run reports each
// mailed file; a new template takes a filter from the pick dialog and is saved with the export record; a
// template without a filter is refused before anything is committed, so its edits stay pending and block
// closing; a template gone or a property opened for reading only leaves nothing to edit; F6 into the top panel lands on
// the period; the pick dialogs offer deletion by level; the debit/credit screen is refused a district administrator.

#include <memory>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include "common/VentPaa.h"
#include "common/VentPaaLoekken.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27Grid.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27Panel.h"
#include "controls/Q27SpeedButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/udlaes/dk_kov_q27_udlaes_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/udlaes/businessclasses/ExportFilterStateCO.h"
#include "modules/udlaes/businessclasses/UdlaesFacadeCO.h"
#include "modules/udlaes/businessclasses/UdlaesSkabelonStateCO.h"
#include "modules/udlaes/forms/FUdlaesData.h"
#include "modules/udlaes/forms/FUdlaesDebetKredit.h"
#include "platform/Win1252.h"
#include "server/NytObjektUdenId.h"
#include "server/udlaes/forms/UdlaesSkaermFixture.h"

namespace StandinTest {
namespace FUdlaesDataTest {

class FUdlaesDataTest : public UdlaesSkaermTest
{
protected:
    void TearDown() override
    {
        FForm.reset();
        UdlaesSkaermTest::TearDown();
    }

    void Aabn()
    {
        FForm = std::make_unique<TfrmUdlaesData>();
        FForm->show();
        QApplication::setActiveWindow(FForm.get());
        ASSERT_TRUE(VentPaa([this] { return FForm->isVisible(); }, 5000));
    }

    // The runs are enabled once the idle step finds the stored template without edits.
    void VentPaaKoersel()
    {
        ASSERT_TRUE(VentPaaLoekken([this] { return FForm->mniUdlaesPC->isEnabled(); }));
    }

    static void SaetDato(TQ27DateEdit *Felt, int Dato)
    {
        Felt->GetDate()->SetAsInteger(Dato);
        Felt->ShowValue();
    }

    // The lines of each extract the server gives for the screen's run, by the kind in its file name.
    QMap<QString, QStringList> ServerensLinier()
    {
        TUdlaesDataStateCO *data = FSystem->udlaesFacade()->hentUdlaesData(FSystem->aktueltMedlemSystemNummer());
        EXPECT_NE(data, nullptr);
        QMap<QString, QStringList> linier;
        if (!data)
            return linier;
        TMultiError *fejl = nullptr;
        const TEjetObjektListe udtraek(FSystem->udlaesFacade()->udlaesTilPC(FSystem->aktueltMedlemSystemNummer(),
            data->ObjectID(), FForm->edPeriodeFra->GetDate(), FForm->edPeriodeTil->GetDate(), fejl));
        delete fejl;
        data->Free();
        for (int i = 0; i < udtraek->Count(); ++i) {
            auto *u = static_cast<TUdtraekStateCO *>(udtraek->Objects(i));
            linier.insert(u->filterTypeNavn(), u->records());
        }
        return linier;
    }

    std::unique_ptr<TfrmUdlaesData> FForm;
};

TEST_F(FUdlaesDataTest, OpensOnTheExportRecordsTemplateAndWritesTheExtractsWithLines)
{
    Aabn();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(FForm->edUdlaesskabelon->text(), QStringLiteral("Kasse og status"));
    EXPECT_EQ(FForm->edEksportfilternavn->text(), QStringLiteral("Standard"));
    EXPECT_EQ(FForm->edPeriodeFra->GetDate()->AsInteger(), FSystem->opgaveValgFradato());
    EXPECT_EQ(FForm->edPeriodeTil->GetDate()->AsInteger(), FSystem->opgaveValgTildato());
    VentPaaKoersel();
    ASSERT_FALSE(HasFatalFailure());
    // Showing a template with its own filter is no edit.
    EXPECT_FALSE(FForm->esMain->HasChanges());

    const QMap<QString, QStringList> server = ServerensLinier();
    ASSERT_FALSE(server.value(QStringLiteral("kasse")).isEmpty());
    ASSERT_TRUE(server.contains(QStringLiteral("statusposteringer")));
    ASSERT_TRUE(server.value(QStringLiteral("statusposteringer")).isEmpty()) << "the demo's empty extract";

    SvarMappe(FForm.get(), FMappe.path());
    FForm->mniUdlaesPC->trigger();
    ASSERT_TRUE(VentPaa([this] { return FMappeSpurgt == 1 && !Filer().isEmpty(); }, 10000));
    EXPECT_EQ(FMappeTitel, QStringLiteral("Vælg mappen hvor udtræk skal gemmes"));
    EXPECT_EQ(FForm->Mappe(), FMappe.path());

    // Only the extract with lines is written, as the server's lines in the code page, each ended by CR LF.
    const QStringList filer = Filer();
    ASSERT_EQ(filer.size(), 1) << filer.join(u' ').toStdString();
    EXPECT_TRUE(filer.at(0).startsWith(QStringLiteral("4-10001-kasse-"))) << filer.at(0).toStdString();
    QFile fil(FMappe.filePath(filer.at(0)));
    ASSERT_TRUE(fil.open(QIODevice::ReadOnly));
    const QByteArray indhold = fil.readAll();
    EXPECT_EQ(indhold,
        Win1252::FromUnicode(
            server.value(QStringLiteral("kasse")).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    EXPECT_FALSE(indhold.startsWith("\xEF\xBB\xBF"));
    const QStringList linier = Linier(FForm->fmErrorPanel);
    ASSERT_EQ(linier.size(), 1) << linier.join(u'\n').toStdString();
    EXPECT_TRUE(linier.at(0).contains(QDir::toNativeSeparators(FMappe.filePath(filer.at(0)))))
        << linier.at(0).toStdString();
}

TEST_F(FUdlaesDataTest, ARunWithoutLinesOrACancelledFolderWritesNothing)
{
    Aabn();
    VentPaaKoersel();
    ASSERT_FALSE(HasFatalFailure());

    // A cancelled folder: no file, no message.
    SvarMappe(FForm.get(), QString());
    FForm->mniUdlaesPC->trigger();
    ASSERT_TRUE(VentPaa([this] { return FMappeSpurgt == 1; }, 10000));
    QTest::qWait(100);
    EXPECT_TRUE(Filer().isEmpty());
    EXPECT_EQ(FForm->fmErrorPanel->LinjeAntal(), 0);

    // A year without postings: every extract is empty, so no folder is asked for.
    SaetDato(FForm->edPeriodeFra, 20100101);
    SaetDato(FForm->edPeriodeTil, 20101231);
    SvarMappe(FForm.get(), FMappe.path());
    const qsizetype foer = FServer->Log().count(QStringLiteral("udlaesTilPC"));
    FForm->mniUdlaesPC->trigger();
    ASSERT_TRUE(VentPaa([&] { return FServer->Log().count(QStringLiteral("udlaesTilPC")) > foer; }, 10000));
    QTest::qWait(300);
    EXPECT_EQ(FMappeSpurgt, 1);
    EXPECT_TRUE(Filer().isEmpty());
    EXPECT_EQ(FForm->fmErrorPanel->LinjeAntal(), 0);
}

TEST_F(FUdlaesDataTest, ATemplateGoneOrAReadOnlyPropertyLeavesNothingToEdit)
{
    // The export record names a template that no longer exists: the screen opens without one.
    Execute("DELETE FROM udlaes_skabelon WHERE system_nummer = 5001");
    Aabn();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(FForm->Skabelon(), nullptr);
    EXPECT_TRUE(FForm->edUdlaesskabelon->text().isEmpty());
    EXPECT_TRUE(VentPaaLoekken([this] { return !FForm->edPeriodeFra->isEnabled(); }));
    EXPECT_FALSE(FForm->mniGem->isEnabled());
    EXPECT_TRUE(FForm->mniNy->isEnabled());

    // A new template on a property opened for reading only is as none.
    FForm->mniNy->trigger();
    ASSERT_NE(FForm->Skabelon(), nullptr);
    FSystem->SetreadAdgang(true);
    EXPECT_TRUE(VentPaaLoekken([this] { return !FForm->mniGem->isEnabled() && !FForm->edPeriodeFra->isEnabled(); }));
    EXPECT_TRUE(FForm->edUdlaesskabelon->isReadOnly());
    FSystem->SetreadAdgang(false);
}

TEST_F(FUdlaesDataTest, F6IntoTheTopPanelLandsOnThePeriod)
{
    Aabn();
    VentPaaKoersel();
    ASSERT_FALSE(HasFatalFailure());
    FForm->FPosteringsFelter.at(0)->setFocus();
    ASSERT_TRUE(VentPaa([this] { return FForm->FPosteringsFelter.at(0)->hasFocus(); }, 2000));
    for (int i = 0; i < 4 && !FForm->panIndlaesDta->isAncestorOf(QApplication::focusWidget()); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), FForm->edPeriodeFra);
}

class FUdlaesDataSoendergaardTest : public FUdlaesDataTest
{
protected:
    TPaalogning Paalogning() const override { return {.Ejendom = 3001}; }
};

TEST_F(FUdlaesDataSoendergaardTest, NamesOutsideTheFolderAreRefusedByNameAndTheOthersWritten)
{
    const QString foraelder = QDir(FMappe.path()).absoluteFilePath(QStringLiteral("../udenfor.txt"));
    const bool foraelderFandtes = QFile::exists(foraelder);
    const bool rodFandtes = QFile::exists(QStringLiteral("/udenfor.txt"));
    Aabn();
    VentPaaKoersel();
    ASSERT_FALSE(HasFatalFailure());

    SvarMappe(FForm.get(), FMappe.path());
    FForm->mniUdlaesPC->trigger();
    ASSERT_TRUE(VentPaa([this] { return FForm->fmErrorPanel->LinjeAntal() >= 3; }, 10000));

    const QStringList filer = Filer();
    ASSERT_EQ(filer.size(), 1) << filer.join(u' ').toStdString();
    EXPECT_TRUE(filer.at(0).contains(QStringLiteral("-kasse-"))) << filer.at(0).toStdString();
    EXPECT_EQ(QFile::exists(foraelder), foraelderFandtes);
    EXPECT_EQ(QFile::exists(QStringLiteral("/udenfor.txt")), rodFandtes);
    const QString linier = Linier(FForm->fmErrorPanel).join(u'\n');
    for (const char *navn : {"\"../udenfor.txt\"", "\"/udenfor.txt\""})
        EXPECT_TRUE(linier.contains(QString::fromLatin1(navn))) << navn << '\n' << linier.toStdString();
    EXPECT_TRUE(linier.contains(filer.at(0))) << linier.toStdString();
}

TEST_F(FUdlaesDataTest, TheMailRunReportsEachMailedFile)
{
    Aabn();
    VentPaaKoersel();
    ASSERT_FALSE(HasFatalFailure());
    FForm->mniUdlaesMail->trigger();
    ASSERT_TRUE(VentPaa([this] { return FForm->fmErrorPanel->LinjeAntal() > 0; }, 10000));
    const qint64 sendt
        = Count("SELECT count(*) FROM udlaes_mail WHERE email = ?1", QStringLiteral("konsulent@demolandbo.dk"));
    ASSERT_GT(sendt, 0);
    const QStringList linier = Linier(FForm->fmErrorPanel);
    EXPECT_EQ(linier.size(), sendt) << linier.join(u'\n').toStdString();
    for (const QString &linie : linier)
        EXPECT_TRUE(linie.startsWith(QStringLiteral("Sendt til konsulent@demolandbo.dk: 4-10001-")))
            << linie.toStdString();
    EXPECT_EQ(FMappeSpurgt, 0);
}

TEST_F(FUdlaesDataTest, ANewTemplateTakesAFilterAndIsSavedWithTheExportRecord)
{
    Aabn();
    VentPaaKoersel();
    ASSERT_FALSE(HasFatalFailure());
    FForm->mniNy->trigger();
    ASSERT_TRUE(VentPaa([this] { return FForm->edUdlaesskabelon->hasFocus(); }, 5000));
    EXPECT_TRUE(FForm->edEksportfilternavn->text().isEmpty());
    QTest::keyClicks(FForm->edUdlaesskabelon, QStringLiteral("Kassen alene"));

    SvarListe<TfrmEksportfiltre>(FForm.get(), QStringLiteral("Standard"));
    FForm->edEksportfilternavn->setFocus();
    QTest::keyClick(FForm->edEksportfilternavn, Qt::Key_F4);
    ASSERT_TRUE(VentPaa([this] { return FForm->edEksportfilternavn->text() == u"Standard"; }, 10000));
    QTest::mouseClick(FForm->FPosteringsFelter.at(0), Qt::LeftButton);
    EXPECT_TRUE(FForm->Skabelon()->kassePost());
    EXPECT_FALSE(FForm->mniUdlaesPC->isEnabled()) << "a new template runs once saved";

    FForm->mniGem->trigger();
    ASSERT_TRUE(VentPaa([this] { return !TKOVCorbaObject::IsNewID(FForm->Skabelon()); }, 10000))
        << Linier(FForm->fmErrorPanel).join(u'\n').toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM udlaes_skabelon WHERE navn = ?1 AND system_nummer = 5001",
                  QStringLiteral("Kassen alene")),
        1);
    EXPECT_EQ(Count("SELECT count(*) FROM udlaes_data WHERE system_nummer = 5001 AND skabelon_id = ?1",
                  FForm->Skabelon()->ObjectID()),
        1);
    EXPECT_FALSE(FForm->esMain->HasChanges());
    VentPaaKoersel();
}

TEST_F(FUdlaesDataTest, ATemplateWithoutFilterKeepsItsEditsAndBlocksClosing)
{
    Aabn();
    VentPaaKoersel();
    ASSERT_FALSE(HasFatalFailure());
    FForm->mniNy->trigger();
    QTest::keyClicks(FForm->edUdlaesskabelon, QStringLiteral("Uden filter"));
    FForm->mniGem->trigger();
    EXPECT_TRUE(FForm->fmErrorPanel->HarFejlkode(TfrmUdlaesData::FejlIntetFilter));
    EXPECT_EQ(FServer->Log().count(QStringLiteral("saveUdlaesSkabelon")), 0);
    EXPECT_TRUE(FForm->esMain->HasChanges());
    EXPECT_EQ(FForm->Skabelon()->skabelonNavn(), QStringLiteral("Uden filter"));

    // Closing, a new template and another one from the list are refused alike.
    EXPECT_FALSE(FForm->close());
    EXPECT_TRUE(FForm->fmErrorPanel->HarFejlkode(TfrmUdlaesData::FejlIkkeGemt));
    FForm->mniNy->trigger();
    EXPECT_EQ(FForm->Skabelon()->skabelonNavn(), QStringLiteral("Uden filter"));

    ASSERT_TRUE(VentPaaLoekken([this] { return FForm->mniFortryd->isEnabled(); }));
    FForm->mniFortryd->trigger();
    EXPECT_EQ(FForm->Skabelon(), nullptr);
    EXPECT_TRUE(FForm->close());
}

TEST_F(FUdlaesDataTest, ThePickDialogsOfferDeletionByLevelAndLukTakesNothing)
{
    const struct
    {
        const char *Navn;
        bool Slet;
    } filtre[] = {{"Standard", false}, {"Revisor", true}};
    std::unique_ptr<TfrmEksportfiltre> dialog(TfrmQ27Dialog::Create<TfrmEksportfiltre>(nullptr));
    dialog->HentListe();
    dialog->show();
    EXPECT_EQ(dialog->Grid()->FixedRows(), 2);
    for (const auto &f : filtre) {
        SCOPED_TRACE(f.Navn);
        bool fundet = false;
        for (int r = dialog->Grid()->FixedRows(); r < dialog->Grid()->RowCount(); ++r) {
            if (dialog->Grid()->Cells(0, r) == QString::fromLatin1(f.Navn)) {
                dialog->Grid()->GotoCell(0, r);
                fundet = true;
            }
        }
        ASSERT_TRUE(fundet);
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog->btnSlet->isEnabled(), f.Slet);
        EXPECT_EQ(dialog->mniSlet->isEnabled(), f.Slet);
    }
    dialog.reset();

    QObject kontekst;
    SvarListe<TfrmUdlaesskabeloner>(&kontekst, QStringLiteral("ingen af dem"));
    EXPECT_EQ(TfrmUdlaesskabeloner::Vaelg(nullptr), nullptr);
}

// The stand-in stores the template and leaves the call unanswered.
class FUdlaesDataTabtSvarTest : public FUdlaesDataTest
{
protected:
    QStringList ServerArgs() const override
    {
        return FUdlaesDataTest::ServerArgs()
            << QStringLiteral("--drop-answers") << QStringLiteral("saveUdlaesSkabelon:1");
    }
};

// The template the server stored is found by its name, level and filter and shown as stored, without the
// may-be-saved message and without a second save, so that the next "Gem" changes it: one template, which the
// export record names.
TEST_F(FUdlaesDataTabtSvarTest, ANewTemplateWhoseAnswerIsLostIsShownAsStoredAndSavedOnce)
{
    TSystemKlasse::SetNoConnectionDialog({});
    Aabn();
    VentPaaKoersel();
    ASSERT_FALSE(HasFatalFailure());
    FForm->mniNy->trigger();
    ASSERT_TRUE(VentPaa([this] { return FForm->edUdlaesskabelon->hasFocus(); }, 5000));
    QTest::keyClicks(FForm->edUdlaesskabelon, QStringLiteral("R7 ny skabelon"));
    SvarListe<TfrmEksportfiltre>(FForm.get(), QStringLiteral("Standard"));
    FForm->edEksportfilternavn->setFocus();
    QTest::keyClick(FForm->edEksportfilternavn, Qt::Key_F4);
    ASSERT_TRUE(VentPaa([this] { return FForm->edEksportfilternavn->text() == u"Standard"; }, 10000));

    const auto skabeloner = [this] {
        return Count("SELECT count(*) FROM udlaes_skabelon WHERE navn = 'R7 ny skabelon' AND system_nummer = 5001");
    };
    FForm->mniGem->trigger();
    ASSERT_TRUE(VentPaa([this] { return !TKOVCorbaObject::IsNewID(FForm->Skabelon()); }, 10000))
        << Linier(FForm->fmErrorPanel).join(u'\n').toStdString();
    EXPECT_FALSE(FForm->fmErrorPanel->HarLinier()) << Linier(FForm->fmErrorPanel).join(u'\n').toStdString();
    EXPECT_EQ(skabeloner(), 1);
    EXPECT_EQ(FServer->Log().count(QStringLiteral("saveUdlaesSkabelon")), 1) << "sent once";
    ASSERT_TRUE(VentPaa([this] { return NyeUdenId(FForm.get()).isEmpty(); }, 10000))
        << NyeUdenId(FForm.get()).join(u' ').toStdString();
    EXPECT_EQ(FForm->edUdlaesskabelon->text(), QStringLiteral("R7 ny skabelon"));
    EXPECT_EQ(FForm->edEksportfilternavn->text(), QStringLiteral("Standard"));

    FForm->mniGem->trigger();
    ASSERT_TRUE(VentPaa([this] { return !FForm->esMain->HasChanges() && !FForm->fmErrorPanel->HarFejl(); }, 10000))
        << Linier(FForm->fmErrorPanel).join(u'\n').toStdString();
    EXPECT_EQ(skabeloner(), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM udlaes_data WHERE system_nummer = 5001 AND skabelon_id = ?1",
                  FForm->Skabelon()->ObjectID()),
        1);
}

class FUdlaesDataKredsadminTest : public FUdlaesDataTest
{
protected:
    TPaalogning Paalogning() const override
    {
        return {
            .Bruger = QStringLiteral("KREDSADMIN"), .Kode = QStringLiteral("kredsadm"), .Brugertype = 21, .Ejendom = 0};
    }
};

TEST_F(FUdlaesDataKredsadminTest, TheDebitCreditScreenIsRefusedAboveItsLevel)
{
    Aabn();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(FForm->Skabelon(), nullptr);
    bool aabnet = false;
    VedDialog<TfrmUdlaesDebetKredit>(FForm.get(), [&](TfrmUdlaesDebetKredit *Skaerm) {
        aabnet = true;
        Skaerm->close();
    });
    QTest::mouseClick(FForm->spDebetKredit, Qt::LeftButton);
    QTest::qWait(200);
    EXPECT_FALSE(aabnet);
    EXPECT_EQ(Linier(FForm->fmErrorPanel), QStringList{QStringLiteral("Du har ikke adgang til dette billede")});
}

} // namespace FUdlaesDataTest
} // namespace StandinTest
