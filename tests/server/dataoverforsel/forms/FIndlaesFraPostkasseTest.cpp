// "Indlæs fra postkasse" against the stand-in, opened from the main window's menu by the national
// administrator (LANDSADM): the demo mailboxes listed; a new row of district 4 created under its id
// "4-<mailbox>"; an empty or unknown district refused with 1516001 on a red row; a switch changed and a
// row deleted on the server, a delete of a row gone meanwhile refused with the row kept; "Fortryd" on
// a new and on an edited row; the server's other objections; the table read-only for a consultant; and
// a farmer's menu item disabled.

#include <functional>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/KredsPostkasseStateCO.h"
#include "modules/dataoverforsel/forms/FIndlaesFraPostkasse.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/TabtSvar.h"
#include "modules/main/forms/FNoConnection.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {
namespace FIndlaesFraPostkasseTest {

const QColor kGraa(0xEA, 0xEA, 0xEA);

// A mailbox row as the server lists it: its switches, or "" when it is not listed.
struct TServerRaekke
{
    QString Id;
    QString Navn;
    QString Kasse;
    QString OmRet;
};

class FIndlaesFraPostkasseTest : public KasseModulTest
{
protected:
    void LogIndOgAabn(const QString &Bruger, const QString &Kode, const QString &Ejendom)
    {
        LogInd(Bruger, Kode, Ejendom);
        if (HasFatalFailure())
            return;
        FHovedvindue->findChild<QAction *>(QStringLiteral("mniIndlaesFraPostkasse"))->trigger();
        ASSERT_TRUE(VentPaa([this] { return Skaerm() != nullptr; }, 10000));
        Vent();
        FGrid = Skaerm()->grIndlaesFraPostkasse;
    }

    TfrmIndlaesFraPostkasse *Skaerm() const
    {
        return qobject_cast<TfrmIndlaesFraPostkasse *>(FHovedvindue->AktueltModul());
    }

    // The ids of the grid's rows in order.
    QStringList Ider() const
    {
        QStringList ider;
        const TKOVObjectList *liste = FGrid->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i)
            ider.append(liste->Objects(i)->ObjectID());
        return ider;
    }

    // The row of the server's list with that id.
    TServerRaekke Server(const QString &Id) const
    {
        TServerRaekke raekke;
        TKOVObjectList *liste = FSystem->DataoverforselFacade()->ListKredsPostkasser();
        for (int i = 0; i < liste->Count(); ++i) {
            auto *p = static_cast<TKredsPostkasseStateCO *>(liste->Objects(i));
            if (p->ObjectID() == Id)
                raekke = {p->ObjectID(), p->kredsNavn(), QString(p->indlaesKasseRegistrering()),
                    QString(p->indlaesOmRetPosteringer())};
        }
        FreeAndNilObjectList(liste);
        return raekke;
    }

    // Makes the cell of Egenskab in the row of that index current, with the focus in the grid.
    void GaaTil(int Raekke, const QString &Egenskab)
    {
        QApplication::setActiveWindow(FHovedvindue.get());
        FGrid->setFocus();
        FGrid->GotoCell(FGrid->KolonneIndeks(Egenskab), FGrid->FixedRows() + Raekke);
        QCoreApplication::processEvents();
    }

    // Types Tekst over the cell's text and leaves the cell with Tab.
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

    int PanelKode() const
    {
        const TfmErrorPanel *panel = Skaerm()->fmErrorPanel;
        const TKOVError *fejl = panel->HarLinier() ? panel->LinjeFejl(0) : nullptr;
        return fejl ? fejl->Code() : 0;
    }

    // The background and text colour of the cell of Egenskab in the current row.
    std::pair<QColor, QColor> Farver(const QString &Egenskab) const
    {
        const int kolonne = FGrid->KolonneIndeks(Egenskab);
        QColor baggrund;
        QColor tekst;
        QFont skrift;
        FGrid->CellColors(kolonne, FGrid->Row(), FGrid->GetColumnByGridCol(kolonne), baggrund, tekst, skrift);
        return {baggrund, tekst};
    }

    TKredsPostkasseStateCO *Aktuel() const { return Skaerm()->AktuelPostkasse(); }

    // The text the current row shows in the column of Egenskab.
    QString Vist(const QString &Egenskab) const
    {
        return FGrid->FormatText(Aktuel()->GetPropertyByName(Egenskab), FGrid->FindColumn(Egenskab));
    }

    // Chooses Valg ("JA" or "NEJ") in a switch's list as the user types it, and leaves the cell.
    void Vaelg(int Raekke, const QString &Egenskab, const QString &Valg)
    {
        GaaTil(Raekke, Egenskab);
        QTest::keyClicks(QApplication::focusWidget(), Valg);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    TQ27Grid *FGrid = nullptr;
};

TEST_F(FIndlaesFraPostkasseTest, ANewRowOfDistrict4IsCreatedUnderItsId)
{
    LogIndOgAabn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), QString());
    ASSERT_EQ(Ider(), QStringList({"4-4001", "4-4002", "12-1200"}));
    EXPECT_EQ(Skaerm()->windowTitle(), QString::fromUtf8("Indlæs fra postkasse"));

    GaaTil(0, QStringLiteral("kredsNr"));
    Skaerm()->mniOpretPostkasse->trigger();
    ASSERT_EQ(FGrid->GetObjectList()->Count(), 4);
    TKredsPostkasseStateCO *ny = Aktuel();
    ASSERT_EQ(FGrid->GetObjectList()->IndexOf(ny), 1) << "inserted after the current row";
    EXPECT_EQ(ny->kredsNr(), 0);
    EXPECT_EQ(ny->kredsNavn(), QString());
    EXPECT_EQ(ny->postkasse(), QStringLiteral("0"));
    EXPECT_EQ(Vist(QStringLiteral("indlaesKasseRegistrering")), QStringLiteral("NEJ"));
    EXPECT_EQ(Vist(QStringLiteral("indlaesOmRetPosteringer")), QStringLiteral("NEJ"));
    EXPECT_NE(Farver(QStringLiteral("kredsNr")).first, kGraa);
    EXPECT_EQ(Farver(QStringLiteral("kredsNavn")).first, kGraa);

    Skriv(1, QStringLiteral("kredsNr"), QStringLiteral("4"));
    EXPECT_EQ(ny->kredsNavn(), QStringLiteral("Demo Landboforening"));
    Skriv(1, QStringLiteral("postkasse"), QStringLiteral("4711"));
    ASSERT_TRUE(FGrid->UpdateCurrentRow());
    Vent();
    EXPECT_EQ(PanelKode(), 0) << Skaerm()->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(ny->ObjectID(), QStringLiteral("4-4711"));
    const TServerRaekke gemt = Server(QStringLiteral("4-4711"));
    EXPECT_EQ(gemt.Navn, QStringLiteral("Demo Landboforening"));
    EXPECT_EQ(gemt.Kasse + gemt.OmRet, QStringLiteral("NN"));

    // The district and the mailbox of a stored row are fixed.
    GaaTil(1, QStringLiteral("kredsNr"));
    EXPECT_EQ(Farver(QStringLiteral("kredsNr")).first, kGraa);
    EXPECT_EQ(Farver(QStringLiteral("postkasse")).first, kGraa);
    EXPECT_NE(Farver(QStringLiteral("indlaesKasseRegistrering")).first, kGraa);
}

TEST_F(FIndlaesFraPostkasseTest, AnEmptyOrUnknownDistrictGives1516001OnARedRow)
{
    LogIndOgAabn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), QString());
    for (const QString &kreds : {QString(), QStringLiteral("99")}) {
        SCOPED_TRACE(kreds.toStdString());
        Skaerm()->mniFortryd->trigger();
        Skaerm()->mniOpretPostkasse->trigger();
        const int raekke = FGrid->GetObjectList()->IndexOf(Aktuel());
        Skriv(raekke, QStringLiteral("kredsNr"), kreds);
        EXPECT_EQ(PanelKode(), TfrmIndlaesFraPostkasse::FejlKreds);
        EXPECT_TRUE(Skaerm()->fmErrorPanel->isVisible());
        EXPECT_EQ(Farver(QStringLiteral("postkasse")).second, QColor(255, 0, 0));
    }
    Skaerm()->mniFortryd->trigger();
    EXPECT_EQ(Ider(), QStringList({"4-4001", "4-4002", "12-1200"}));
    EXPECT_FALSE(Skaerm()->fmErrorPanel->HarLinier());
}

// A new row the server refuses stays, red, and takes the focus back until it is undone.
TEST_F(FIndlaesFraPostkasseTest, ARefusedNewRowKeepsTheFocusUntilUndone)
{
    LogIndOgAabn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), QString());
    Skaerm()->mniOpretPostkasse->trigger();
    TKredsPostkasseStateCO *ny = Aktuel();
    const int raekke = FGrid->GetObjectList()->IndexOf(ny);
    Skriv(raekke, QStringLiteral("kredsNr"), QStringLiteral("4"));
    Skriv(raekke, QStringLiteral("postkasse"), QStringLiteral("4001"));
    FGrid->UpdateCurrentRow();
    Vent();
    EXPECT_EQ(PanelKode(), 1516003);
    ASSERT_EQ(Skaerm()->FejletOprettelse(), ny);
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(ny));
    EXPECT_EQ(Farver(QStringLiteral("kredsNr")).second, QColor(255, 0, 0));

    GaaTil(raekke == 0 ? 1 : 0, QStringLiteral("indlaesKasseRegistrering"));
    Skaerm()->UpdateControlStates();
    EXPECT_EQ(Aktuel(), ny);
    EXPECT_EQ(FGrid->GetCurrentColumn()->PropertyName, QStringLiteral("postkasse"));

    Skaerm()->mniFortryd->trigger();
    EXPECT_EQ(Skaerm()->FejletOprettelse(), nullptr);
    EXPECT_EQ(Ider(), QStringList({"4-4001", "4-4002", "12-1200"}));
}

TEST_F(FIndlaesFraPostkasseTest, ASwitchAndADeleteReachTheServer)
{
    LogIndOgAabn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), QString());
    Vaelg(1, QStringLiteral("indlaesOmRetPosteringer"), QStringLiteral("JA"));
    ASSERT_TRUE(FGrid->UpdateCurrentRow());
    Vent();
    EXPECT_EQ(PanelKode(), 0);
    EXPECT_EQ(Server(QStringLiteral("4-4002")).OmRet, QStringLiteral("J"));

    GaaTil(2, QStringLiteral("indlaesKasseRegistrering"));
    Skaerm()->mniSletLinie->trigger();
    EXPECT_EQ(Ider(), QStringList({"4-4001", "4-4002"}));
    EXPECT_EQ(Server(QStringLiteral("12-1200")).Id, QString());

    // A row another session deleted meanwhile stays, with the server's objection.
    TKOVObjectList *liste = FSystem->DataoverforselFacade()->ListKredsPostkasser();
    auto *andens = static_cast<TKredsPostkasseStateCO *>(liste->Objects(0));
    TPosteringError *fejl = nullptr;
    FSystem->DataoverforselFacade()->SletKredsPostkasse(andens, fejl);
    FreeAndNilObjectList(liste);
    ASSERT_EQ(fejl, nullptr);
    GaaTil(0, QStringLiteral("indlaesKasseRegistrering"));
    Skaerm()->mniSletLinie->trigger();
    EXPECT_EQ(Ider(), QStringList({"4-4001", "4-4002"}));
    EXPECT_EQ(PanelKode(), 1516004);
}

TEST_F(FIndlaesFraPostkasseTest, FortrydRemovesANewRowAndRestoresAnEditedOne)
{
    LogIndOgAabn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), QString());
    Skaerm()->mniOpretPostkasse->trigger();
    ASSERT_EQ(FGrid->GetObjectList()->Count(), 4);
    Skaerm()->mniFortryd->trigger();
    EXPECT_EQ(Ider(), QStringList({"4-4001", "4-4002", "12-1200"}));

    GaaTil(0, QStringLiteral("indlaesKasseRegistrering"));
    TKredsPostkasseStateCO *foerste = Aktuel();
    Vaelg(0, QStringLiteral("indlaesKasseRegistrering"), QStringLiteral("NEJ"));
    ASSERT_EQ(foerste->indlaesKasseRegistrering(), QChar(u'N'));
    Skaerm()->mniFortryd->trigger();
    EXPECT_EQ(Ider(), QStringList({"4-4001", "4-4002", "12-1200"}));
    EXPECT_EQ(foerste->indlaesKasseRegistrering(), QChar(u'J'));
    EXPECT_EQ(Server(QStringLiteral("4-4001")).Kasse, QStringLiteral("J"));
}

// What the stand-in refuses of a national administrator's changes; nothing is stored then.
TEST_F(FIndlaesFraPostkasseTest, TheServerObjectsToFaultyRows)
{
    LogIndOgAabn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), QString());
    TDataoverforselFacadeCO *facade = FSystem->DataoverforselFacade();
    const struct
    {
        const char *Navn;
        int Kreds;
        const char *Postkasse;
        char Kasse;
        bool Ny;
        int Kode;
    } tilfaelde[] = {
        {"a mailbox the district has", 4, "4001", 'J', true, 1516003},
        {"a mailbox that is no number", 4, "12a", 'J', true, 1516002},
        {"an empty district", TQ27CorbaObject::NullInt, "77", 'J', true, 1516001},
        {"a switch that is neither", 4, "78", 'X', true, 1516006},
        {"a row never stored", 4, "4999", 'J', false, 1516004},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        TKredsPostkasseStateCO *p = CreateNew<TKredsPostkasseStateCO>();
        p->SetkredsNr(t.Kreds);
        p->Setpostkasse(QString::fromLatin1(t.Postkasse));
        p->SetindlaesKasseRegistrering(QLatin1Char(t.Kasse));
        p->SetindlaesOmRetPosteringer(QLatin1Char('N'));
        if (!t.Ny)
            p->SetObjectID(TKredsPostkasseStateCO::OprettetId(t.Kreds, p->postkasse()));
        TPosteringError *fejl = nullptr;
        if (t.Ny)
            facade->OpretKredsPostkasse(p, fejl);
        else
            facade->GemKredsPostkasse(p, fejl);
        TKOVForretningsKlasse::Free(p);
        ASSERT_NE(fejl, nullptr);
        EXPECT_EQ(fejl->GetError(0)->Code(), t.Kode);
        delete fejl;
    }
    EXPECT_EQ(Server(QStringLiteral("4-78")).Id, QString());
}

TEST_F(FIndlaesFraPostkasseTest, AConsultantSeesTheTableReadOnly)
{
    LogIndOgAabn(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    ASSERT_EQ(FGrid->GetObjectList()->Count(), 3);
    Skaerm()->UpdateControlStates();
    for (const QAction *punkt : {Skaerm()->mniOpretPostkasse, Skaerm()->mniSletLinie, Skaerm()->mniFortryd,
             Skaerm()->pmOpretPostkasse, Skaerm()->pmSletLinie, Skaerm()->pmFortryd})
        EXPECT_FALSE(punkt->isEnabled()) << punkt->objectName().toStdString();
    GaaTil(0, QStringLiteral("indlaesKasseRegistrering"));
    EXPECT_EQ(Farver(QStringLiteral("indlaesKasseRegistrering")).first, kGraa);

    // The server refuses him too.
    TPosteringError *fejl = nullptr;
    FSystem->DataoverforselFacade()->SletKredsPostkasse(Aktuel(), fejl);
    ASSERT_NE(fejl, nullptr);
    EXPECT_EQ(fejl->GetError(0)->Code(), 1516005);
    delete fejl;
    EXPECT_EQ(Server(QStringLiteral("4-4001")).Id, QStringLiteral("4-4001"));
}

// A farmer's type may not open the table: its menu item is disabled, and choosing it opens nothing.
TEST_F(FIndlaesFraPostkasseTest, AFarmersMenuItemIsDisabled)
{
    LogInd(QStringLiteral("BONDE"), QStringLiteral("bonde"), QStringLiteral("10001"));
    ASSERT_FALSE(HasFatalFailure());
    FHovedvindue->OpdaterMenuer();
    QAction *punkt = FHovedvindue->findChild<QAction *>(QStringLiteral("mniIndlaesFraPostkasse"));
    ASSERT_NE(punkt, nullptr);
    EXPECT_FALSE(punkt->isEnabled());
    punkt->trigger();
    Vent();
    EXPECT_EQ(Skaerm(), nullptr);
}

// The network loses the answer of the first creation and of the first save of a switch.
class FIndlaesFraPostkasseTabtSvarTest : public FIndlaesFraPostkasseTest
{
protected:
    QStringList ServerArgs() const override
    {
        return FIndlaesFraPostkasseTest::ServerArgs()
            << QStringLiteral("--drop-answers") << QStringLiteral("DataoverforselFacade.OpretKredsPostkasse:1")
            << QStringLiteral("--drop-answers") << QStringLiteral("DataoverforselFacade.GemKredsPostkasse:1");
    }

    // Whether a line of the panel is the screen's unknown error.
    bool UkendtFejl() const
    {
        const TfmErrorPanel *panel = Skaerm()->fmErrorPanel;
        for (int i = 0; i < panel->LinjeAntal(); ++i)
            if (panel->LinjeTekst(i).startsWith(QStringLiteral("Gem kreds postkasse: Der opstod en ukendt fejl")))
                return true;
        return false;
    }

    bool Viser(const QString &Tekst) const
    {
        const TfmErrorPanel *panel = Skaerm()->fmErrorPanel;
        for (int i = 0; i < panel->LinjeAntal(); ++i)
            if (panel->LinjeTekst(i) == Tekst)
                return true;
        return false;
    }
};

// A new mailbox 4013 of district 4, both switches "JA", whose answer is lost; "Etabler forbindelse". The row is
// stored once and the panel says that it may be kept, not that an unknown error came: the table read again shows it
// stored. A switch changed whose answer is lost is written once more, with no error.
TEST_F(FIndlaesFraPostkasseTabtSvarTest, ALostAnswerGetsItsRulesOutcomeNotTheUnknownError)
{
    TfrmNoConnection::Install();
    FVentedeDialoger << QStringLiteral("TfrmNoConnection");
    LogIndOgAabn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), QString());
    ASSERT_FALSE(HasFatalFailure());
    int ingenForbindelse = 0;
    std::function<void()> etabler = [&] {
        VedDialog<TfrmNoConnection>(FHovedvindue.get(), [&](TfrmNoConnection *D) {
            ++ingenForbindelse;
            etabler();
            D->etablerForbindelse();
        });
    };
    etabler();
    const std::string ny = "SELECT count(*) FROM kreds_postkasse WHERE id = '4-4013' AND indlaes_kasse = 'J' AND "
                           "indlaes_omret = 'J'";

    Skaerm()->mniOpretPostkasse->trigger();
    const int raekke = FGrid->GetObjectList()->IndexOf(Aktuel());
    Skriv(raekke, QStringLiteral("kredsNr"), QStringLiteral("4"));
    Skriv(raekke, QStringLiteral("postkasse"), QStringLiteral("4013"));
    Vaelg(raekke, QStringLiteral("indlaesKasseRegistrering"), QStringLiteral("JA"));
    Vaelg(raekke, QStringLiteral("indlaesOmRetPosteringer"), QStringLiteral("JA"));
    FGrid->UpdateCurrentRow();
    ASSERT_TRUE(VentPaa([&] { return Skaerm()->fmErrorPanel->HarLinier(); }));
    EXPECT_FALSE(UkendtFejl()) << Skaerm()->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_TRUE(Viser(TabtSvar::MuligvisGemtTekst())) << Skaerm()->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(ingenForbindelse, 1);
    EXPECT_EQ(Count(ny), 1);
    ASSERT_TRUE(VentPaa([&] { return Ider().contains(QStringLiteral("4-4013")); })) << Ider().join(u' ').toStdString();
    EXPECT_EQ(Ider().count(QStringLiteral("4-4013")), 1);
    EXPECT_EQ(FServer->Log().count(QStringLiteral("OpretKredsPostkasse")), 1) << "not sent again";

    const int foerste = Ider().indexOf(QStringLiteral("4-4001"));
    Vaelg(foerste, QStringLiteral("indlaesOmRetPosteringer"), QStringLiteral("NEJ"));
    FGrid->UpdateCurrentRow();
    ASSERT_TRUE(VentPaa([&] { return FServer->Log().count(QStringLiteral("GemKredsPostkasse")) == 2; }));
    EXPECT_EQ(ingenForbindelse, 2);
    EXPECT_EQ(Server(QStringLiteral("4-4001")).OmRet, QStringLiteral("N"));
    EXPECT_FALSE(UkendtFejl()) << Skaerm()->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(PanelKode(), 0) << Skaerm()->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl"), 0);
}

} // namespace FIndlaesFraPostkasseTest
} // namespace StandinTest
