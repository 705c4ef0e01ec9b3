// "&Datatilknytning" of the main window against the stand-in. The national administrator sees the bank
// picture's links, adds a control range with its condition, which is saved when the row is left and read
// back; copies a primary account interval into the affected accounts, where it is stored under their usage;
// a refused interval stays red, keeps the picture chooser disabled until "&Fortryd" and stores nothing. The
// consultant DEMO sees every frame read-only; a user of type 21 has no item.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>

#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVList.h"
#include "modules/opgoerelseadmin/businessclasses/BetingelseStateCO.h"
#include "modules/opgoerelseadmin/businessclasses/IntervalStateCO.h"
#include "modules/opgoerelseadmin/businessclasses/KontrolStateCO.h"
#include "modules/opgoerelseadmin/forms/FDatatilknytning.h"
#include "modules/opgoerelseadmin/forms/frameDatatilknytning.h"
#include "server/hovedmodul/forms/OmraadeSkaermFixture.h"

namespace StandinTest {
namespace FDatatilknytningTest {

class FDatatilknytningTest : public OmraadeSkaermTest
{
protected:
    TfrmDatatilknytning *Aabn(const char *Bruger, const char *Kode)
    {
        return OmraadeSkaermTest::Aabn<TfrmDatatilknytning>(
            QString::fromLatin1(Bruger), QString::fromLatin1(Kode), "mniDatatilknytning");
    }

    // Each row of a frame as "from-to", the ends as the grid's objects hold them.
    static QStringList Kontroller(TfmDatatilknytning *Ramme)
    {
        QStringList raekker;
        const TKOVObjectList *liste = Ramme->grFrame->GetObjectList();
        for (int i = 0; liste && i < liste->Count(); ++i) {
            const auto *k = static_cast<TKontrolStateCO *>(liste->Objects(i));
            if (k->kontrolNrFra() > 0)
                raekker << QStringLiteral("%1-%2").arg(k->kontrolNrFra()).arg(k->kontrolNrTil());
        }
        return raekker;
    }

    static int Gemte(TfmDatatilknytning *Ramme)
    {
        int antal = 0;
        const TKOVObjectList *liste = Ramme->grFrame->GetObjectList();
        for (int i = 0; liste && i < liste->Count(); ++i)
            antal += TKOVCorbaObject::IsNewID(liste->Objects(i)) ? 0 : 1;
        return antal;
    }

    static void Vaelg(TfrmDatatilknytning *Form, const char *Undertype)
    {
        QComboBox *valg = Form->fmBilledValg->olcUndertype;
        for (int i = 0; i < valg->count(); ++i)
            if (valg->itemText(i).startsWith(QLatin1String(Undertype) + QLatin1Char(' ')))
                valg->setCurrentIndex(i);
        Vent();
    }
};

TEST_F(FDatatilknytningTest, AControlRangeWithItsConditionIsSavedAndReadBack)
{
    TfrmDatatilknytning *form = Aabn("LANDSADM", "landsadm");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Datatilknytning")));
    EXPECT_EQ(form->fmBilledValg->olcUndertype->itemText(0), QStringLiteral("FI      Bank og kasse"));
    TfmCenter *c = form->fmCenter;
    EXPECT_EQ(Gemte(c->fmPrimaerKonti), 1);
    EXPECT_EQ(Gemte(c->fmSekundaereKonti), 1);
    EXPECT_EQ(Gemte(c->fmPrimaerSuppOpl), 1);
    EXPECT_EQ(Gemte(c->fmNotater), 1);
    EXPECT_EQ(Gemte(c->fmOpsalingsnummer), 1);
    EXPECT_EQ(Kontroller(c->fmKontroller), (QStringList{"101-102", "105-105"}));

    TQ27Grid *grid = c->fmKontroller->grFrame;
    // The empty input line.
    const int ny = Linier(grid);
    Skriv(grid, QStringLiteral("loebenr"), ny, QStringLiteral("4"));
    Skriv(grid, QStringLiteral("kontrolNrFra"), ny, QStringLiteral("106"));
    Skriv(grid, QStringLiteral("kontrolNrTil"), ny, QStringLiteral("107"));
    Skriv(grid, QStringLiteral("betingelse.opgaveMoms"), ny, QStringLiteral("j"));
    Skriv(grid, QStringLiteral("betingelse.pgren"), ny, QStringLiteral("1"));
    // Leaving the frame for the chooser commits the row.
    form->fmBilledValg->olcUndertype->setFocus();
    Vent();
    EXPECT_EQ(Count("SELECT count(*) FROM admin_raekke WHERE art = 'K' AND billed_kode = 'FI' AND fra = 106 AND "
                    "til = 107 AND loebenr = 4"),
        1)
        << PanelTekst(form->fmErrorPanel).toStdString();

    Vaelg(form, "EJ");
    EXPECT_EQ(Kontroller(c->fmKontroller), QStringList{QStringLiteral("103-103")});
    Vaelg(form, "FI");
    ASSERT_EQ(Kontroller(c->fmKontroller), (QStringList{"101-102", "105-105", "106-107"}));
    const auto *kontrol = static_cast<TKontrolStateCO *>(grid->GetObjectList()->Objects(2));
    ASSERT_NE(kontrol->betingelse(), nullptr);
    EXPECT_EQ(kontrol->betingelse()->opgaveMoms(), QChar(u'J'));
    EXPECT_EQ(kontrol->betingelse()->pgren(), 1);
    EXPECT_EQ(kontrol->betingelse()->analyser(), TQ27CorbaObject::NullInt);

    // A stored range changed is saved in its place.
    Skriv(grid, QStringLiteral("kontrolNrTil"), 1, QStringLiteral("106"));
    form->fmBilledValg->olcUndertype->setFocus();
    Vent();
    EXPECT_EQ(Count("SELECT count(*) FROM admin_raekke WHERE art = 'K' AND fra = 105 AND til = 106"), 1)
        << PanelTekst(form->fmErrorPanel).toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM admin_raekke WHERE art = 'K' AND fra = 105 AND til = 105"), 0);
    // The condition columns on the property and the partnership are tinted.
    QColor baggrund = Qt::white;
    QColor tekst = Qt::black;
    QFont skrift;
    grid->CellColors(Kolonne(grid, QStringLiteral("betingelse.virkType")), grid->FixedRows(),
        grid->GetColumnByGridCol(Kolonne(grid, QStringLiteral("betingelse.virkType"))), baggrund, tekst, skrift);
    EXPECT_EQ(baggrund, QColor(0xBF, 0xC4, 0xD0));
}

TEST_F(FDatatilknytningTest, APrimaryIntervalPastedIntoTheAffectedAccountsIsStoredUnderTheirUsage)
{
    TfrmDatatilknytning *form = Aabn("LANDSADM", "landsadm");
    ASSERT_NE(form, nullptr);
    TfmCenter *c = form->fmCenter;
    TQ27Grid *primaer = c->fmPrimaerKonti->grFrame;
    primaer->setFocus();
    primaer->GotoCell(1, primaer->FixedRows());
    Vent();
    c->fmPrimaerKonti->mniKopier->trigger();

    // An account interval goes into no control frame.
    TQ27Grid *kontroller = c->fmKontroller->grFrame;
    kontroller->setFocus();
    kontroller->GotoCell(1, kontroller->FixedRows());
    Vent();
    emit c->fmKontroller->pmFrame->aboutToShow();
    EXPECT_FALSE(c->fmKontroller->mniSaetInd->isEnabled());

    TQ27Grid *beroert = c->fmBeroertKonti->grFrame;
    beroert->setFocus();
    Vent();
    emit c->fmBeroertKonti->pmFrame->aboutToShow();
    ASSERT_TRUE(c->fmBeroertKonti->mniSaetInd->isEnabled());
    c->fmBeroertKonti->mniSaetInd->trigger();
    EXPECT_TRUE(beroert->UpdateCurrentRow()) << PanelTekst(form->fmErrorPanel).toStdString();
    Vent();
    EXPECT_EQ(Count("SELECT count(*) FROM admin_raekke WHERE art = 'I' AND billed_kode = 'FI' AND fra = 600000 AND "
                    "til = 619999 AND anvendelseskode = 2"),
        1);
    EXPECT_EQ(Gemte(c->fmBeroertKonti), 1);

    // Deleting the copied row empties the clipboard.
    primaer->setFocus();
    primaer->GotoCell(1, primaer->FixedRows());
    Vent();
    c->fmPrimaerKonti->mniSlet->trigger();
    Vent();
    EXPECT_EQ(Gemte(c->fmPrimaerKonti), 0);
    EXPECT_EQ(form->Controller()->Udklip, nullptr);
    beroert->setFocus();
    beroert->GotoCell(1, beroert->FixedRows());
    Vent();
    emit c->fmBeroertKonti->pmFrame->aboutToShow();
    EXPECT_FALSE(c->fmBeroertKonti->mniSaetInd->isEnabled());

    // A held row is forgotten when its list is read again for another picture.
    c->fmBeroertKonti->mniKopier->trigger();
    ASSERT_NE(form->Controller()->Udklip, nullptr);
    Vaelg(form, "KK");
    EXPECT_EQ(form->Controller()->Udklip, nullptr);
}

TEST_F(FDatatilknytningTest, ARefusedIntervalStaysRedAndKeepsThePictureChooserDisabled)
{
    TfrmDatatilknytning *form = Aabn("LANDSADM", "landsadm");
    ASSERT_NE(form, nullptr);
    TfmCenter *c = form->fmCenter;
    const qint64 foer = Count("SELECT count(*) FROM admin_raekke");
    // The bank picture's notes hold 6000-00 to 6199-99 already.
    TQ27Grid *grid = c->fmNotater->grFrame;
    const int ny = Linier(grid);
    Skriv(grid, QStringLiteral("kontonummerFra"), ny, QStringLiteral("610000"));
    Skriv(grid, QStringLiteral("kontonummerTil"), ny, QStringLiteral("610099"));
    EXPECT_FALSE(grid->UpdateCurrentRow());
    Vent();
    EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(1200036)) << PanelTekst(form->fmErrorPanel).toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM admin_raekke"), foer);
    EXPECT_TRUE(c->HarFejl());
    EXPECT_FALSE(form->fmBilledValg->olcUndertype->isEnabled());
    QColor baggrund = Qt::white;
    QColor tekst = Qt::black;
    QFont skrift;
    grid->CellColors(1, grid->FixedRows() + ny, grid->GetColumnByGridCol(1), baggrund, tekst, skrift);
    EXPECT_EQ(tekst, QColor(0xFF, 0x00, 0x00));

    c->fmNotater->mniFortryd->trigger();
    Vent();
    EXPECT_FALSE(c->HarFejl());
    EXPECT_TRUE(form->fmBilledValg->olcUndertype->isEnabled());
    EXPECT_FALSE(form->fmErrorPanel->HarFejlkode(1200036));
}

// Alt with a frame's letter brings its grid into view; the control and the collection frames share a panel
// number and so a place.
TEST_F(FDatatilknytningTest, AFramesLetterScrollsToItsPanel)
{
    TfrmDatatilknytning *form = Aabn("LANDSADM", "landsadm");
    ASSERT_NE(form, nullptr);
    TfmCenter *c = form->fmCenter;
    const auto rul = [&](TfmDatatilknytning *Ramme) {
        QTest::keyClick(form->fmBilledValg->olcUndertype, Ramme->Bogstav().toLatin1(), Qt::AltModifier);
        Vent();
        EXPECT_TRUE(Ramme->grFrame->hasFocus() || Ramme->isAncestorOf(QApplication::focusWidget()))
            << Ramme->lbOverskrift->text().toStdString();
        return form->sbCenter->value();
    };
    EXPECT_EQ(rul(c->fmPrimaerKonti), 0);
    const int kontroller = rul(c->fmKontroller);
    EXPECT_GT(kontroller, 0);
    EXPECT_EQ(rul(c->fmOpsalingsnummer), kontroller);
    EXPECT_GT(rul(c->fmBeroertNotater), kontroller);
}

TEST_F(FDatatilknytningTest, TheConsultantSeesEveryFrameReadOnly)
{
    TfrmDatatilknytning *form = Aabn("DEMO", "demo");
    ASSERT_NE(form, nullptr);
    for (TfmDatatilknytning *ramme : form->fmCenter->Rammer()) {
        SCOPED_TRACE(ramme->lbOverskrift->text().toStdString());
        EXPECT_TRUE(ramme->Skrivebeskyttet());
        EXPECT_FALSE(ramme->grFrame->KOVMaintainEmptyLine());
        for (QAction *a : {ramme->mniNy, ramme->mniSlet, ramme->mniFortryd, ramme->mniKopier, ramme->mniSaetInd})
            EXPECT_FALSE(a->isEnabled());
    }
    TQ27Grid *kontroller = form->fmCenter->fmKontroller->grFrame;
    ASSERT_EQ(Linier(kontroller), 2);
    EXPECT_EQ(kontroller->RowCount() - kontroller->FixedRows(), 2) << "no empty input line";
    EXPECT_FALSE(KanRedigere(kontroller, QStringLiteral("kontrolNrFra"), 0));
    for (QAction *a : {form->mniNy, form->mniSlet, form->mniFortryd})
        EXPECT_FALSE(a->isEnabled());
    // "&Ny" from the frame's keys changes nothing either.
    kontroller->setFocus();
    form->fmCenter->fmKontroller->NyRaekke();
    EXPECT_EQ(Linier(kontroller), 2);
}

// A district administrator (type 21) has neither item; types 10 and 12 open the window above.
TEST_F(FDatatilknytningTest, TheItemsAreNotOfferedToOtherTypes)
{
    LogInd(QStringLiteral("KREDSADMIN"), QStringLiteral("kredsadm"), QString());
    ASSERT_FALSE(HasFatalFailure());
    for (const char *navn : {"mniDatatilknytning", "mniBilledraekkefoelge"}) {
        QAction *punkt = FHovedvindue->findChild<QAction *>(QString::fromLatin1(navn));
        ASSERT_NE(punkt, nullptr) << navn;
        EXPECT_FALSE(punkt->isVisible()) << navn;
        EXPECT_FALSE(punkt->isEnabled()) << navn;
    }
}

} // namespace FDatatilknytningTest
} // namespace StandinTest
