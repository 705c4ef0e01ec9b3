// The dialog "Steder" against the stand-in as the district consultant DEMO on Østergård (10001): the line
// "Alle steder" is handed back without a number; at district level all places are listed, a changed name
// is stored at the district and drawn green; a place number and start date held by another line stays
// unsaved with its key open; a property's own place is deleted, which the picker reports; and a user of
// type 70 gives a place its SE number and changes nothing else.

#include <QPushButton>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27RadioButton.h"
#include "kovtools/KOVDate.h"
#include "modules/kontoplan/forms/dimensioner/FSteder.h"
#include "modules/kontoplan/forms/dimensioner/StederSelectionController.h"
#include "modules/kontoplan/forms/dimensioner/frameSteder.h"
#include "modules/kontoplanovrige/businessclasses/StederStateCO.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "platform/Kalender.h"
#include "server/TabtGemFixture.h"
#include "server/kontoplan/forms/dimensioner/DimensionLinierFixture.h"

namespace StandinTest {
namespace FStederTest {

class FStederTest : public DimensionDialogTest
{
protected:
    // Opens the picker at Niveau, runs Trin in it and answers its result; the place handed out is
    // released here, after its number went to Kode.
    bool Vaelg(QChar Niveau, bool AlleSteder, std::function<void(TfrmSteder *)> Trin, int *Kode = nullptr,
        bool *Aendret = nullptr)
    {
        I<TfrmSteder>(Trin);
        TKOVDate dato;
        dato.SetAsInteger(DemoDato(0, 101));
        TKOVForretningsKlasse *sted = nullptr;
        bool aendret = false;
        const bool valgt = TModulDialoger::VaelgSted(nullptr, &dato, true, AlleSteder, Niveau, sted, aendret);
        FVenter.reset();
        if (sted && Kode)
            *Kode = static_cast<TStederStateCO *>(sted)->kodeSted();
        if (Aendret)
            *Aendret = aendret;
        TKOVForretningsKlasse::Free(sted);
        return valgt;
    }

    // The row of the place with that number; -1 when it is not listed.
    static int Raekke(TQ27Grid *Grid, int Kode)
    {
        for (int i = 0; i < Grid->GetObjectList()->Count(); ++i) {
            if (static_cast<TStederStateCO *>(Linie(Grid, i))->kodeSted() == Kode)
                return i;
        }
        return -1;
    }

    // Makes the place of that number current and deletes it by the frame's menu item; false when it is not
    // listed or may not be deleted.
    static bool Slet(TfmSteder *Ramme, int Kode)
    {
        TQ27Grid *g = Ramme->grSteder;
        const int linie = Raekke(g, Kode);
        if (linie < 0)
            return false;
        g->setFocus();
        g->GotoCell(g->Col(), g->FixedRows() + linie);
        Ramme->OpdaterKontroller();
        if (!Ramme->mniSletsted->isEnabled())
            return false;
        Ramme->mniSletsted->trigger();
        return true;
    }

    qint64 Steder(const QString &Betingelse) const
    {
        return Count("SELECT COUNT(*) FROM sted WHERE " + Betingelse.toStdString());
    }
};

TEST_F(FStederTest, AllPlacesIsTheFirstLineAndComesBackWithoutANumber)
{
    int kode = 0;
    const bool valgt = Vaelg(
        QLatin1Char('E'), true,
        [](TfrmSteder *D) {
            EXPECT_EQ(D->windowTitle(), QStringLiteral("Steder"));
            Vent();
            TfmSteder *f = D->fmSteder;
            TQ27Grid *g = f->grSteder;
            ASSERT_GT(g->GetObjectList()->Count(), 1);
            auto *alle = static_cast<TStederStateCO *>(Linie(g, 0));
            EXPECT_EQ(alle->tekstSted(), QStringLiteral("Alle steder"));
            EXPECT_FALSE(g->CanEditCell(Kolonne(g, QStringLiteral("tekstSted")), g->FixedRows()));
            EXPECT_TRUE(f->rbEjendom->isChecked());
            EXPECT_TRUE(f->rbGaeldende->isEnabled()) << "a property's list may show all places";
            EXPECT_GE(Raekke(g, 3), 1) << "the property's own place";
            g->setFocus();
            g->GotoCell(g->Col(), g->FixedRows());
            QTest::mouseClick(D->pbOverfoer, Qt::LeftButton);
        },
        &kode);
    EXPECT_TRUE(valgt);
    EXPECT_EQ(kode, TQ27CorbaObject::NullInt);
}

TEST_F(FStederTest, ANameChangedAtDistrictLevelIsStoredThereAndDrawnGreen)
{
    Vaelg(QLatin1Char('K'), false, [this](TfrmSteder *D) {
        TfmSteder *f = D->fmSteder;
        TQ27Grid *g = f->grSteder;
        EXPECT_FALSE(f->rbAlle->isEnabled());
        EXPECT_FALSE(f->rbGaeldende->isEnabled());
        EXPECT_EQ(f->Kriterier()->KredsNummer(), 4);
        EXPECT_EQ(f->Kriterier()->SystemNummer(), -1);
        const int linie = Raekke(g, 1);
        ASSERT_GE(linie, 0);
        Skriv(g, Kolonne(g, QStringLiteral("tekstSted")), linie, QStringLiteral("Gården"));
        g->UpdateCurrentRow();
        Vent();
        EXPECT_EQ(Steder(QStringLiteral("kreds_nr = 4 AND system_nummer = -1 AND kode = 1 AND tekst = 'Gården'")), 1)
            << PanelTekst(f->fmErrorPanel).toStdString();
        const int igen = Raekke(g, 1);
        ASSERT_GE(igen, 0);
        EXPECT_EQ(static_cast<TStederStateCO *>(Linie(g, igen))->tekstStedNiv(), QLatin1Char('K'));
        QColor baggrund;
        QColor tekst;
        QFont skrift;
        const int kolonne = Kolonne(g, QStringLiteral("tekstSted"));
        g->CellColors(kolonne, g->FixedRows() + igen, g->GetColumnByGridCol(kolonne), baggrund, tekst, skrift);
        EXPECT_EQ(tekst, QColor(0x00, 0x80, 0x00));
        QTest::mouseClick(D->pbLuk, Qt::LeftButton);
    });
}

// A name typed over a stored place, the cell not left, then "Nyt sted" by Ctrl+Y or the menu item: the name is
// stored once, and the new line stands after the place in the list read again after the save.
TEST_F(FStederTest, ANewPlaceFromAChangedCellStoresTheChangeOnceAndComes)
{
    const struct
    {
        const char *Navn;
        const char *Tekst;
        bool Tast;
    } tilfaelde[] = {
        {"Ctrl+Y", "Q", true},
        {"the menu item", "Qvist", false},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        Vaelg(QLatin1Char('K'), false, [&](TfrmSteder *D) {
            TfmSteder *f = D->fmSteder;
            TQ27Grid *g = f->grSteder;
            const int linie = Raekke(g, 1);
            ASSERT_GE(linie, 0);
            const int antal = g->GetObjectList()->Count();
            g->setFocus();
            g->FocusCell(Kolonne(g, QStringLiteral("tekstSted")), g->FixedRows() + linie, true);
            ASSERT_NE(g->Editor(), nullptr);
            QTest::keyClick(g->Editor(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(g->Editor(), QString::fromLatin1(t.Tekst));
            const qint64 gemt = FServer->Log().count(QLatin1String("saveKredsSted"));
            const qint64 laest = FServer->Log().count(QLatin1String("listSteder"));
            if (t.Tast)
                QTest::keyClick(g->Editor(), Qt::Key_Y, Qt::ControlModifier);
            else
                f->mniNytSted->trigger();
            ASSERT_TRUE(VentPaa([&] { return FServer->Log().count(QLatin1String("listSteder")) > laest; }));
            Vent();
            EXPECT_EQ(FServer->Log().count(QLatin1String("saveKredsSted")), gemt + 1);
            EXPECT_EQ(Steder(QStringLiteral("kreds_nr = 4 AND system_nummer = -1 AND kode = 1 AND tekst = '%1'")
                                 .arg(QString::fromLatin1(t.Tekst))),
                1)
                << PanelTekst(f->fmErrorPanel).toStdString();
            const TStederStateCO *ny = f->AktueltSted();
            EXPECT_TRUE(ny && !ny->Stored());
            EXPECT_EQ(g->GetObjectList()->Count(), antal + 1);
            EXPECT_EQ(g->Row() - g->FixedRows(), Raekke(g, 1) + 1);
            f->mniFortrydRettelse->trigger();
            QTest::mouseClick(D->pbLuk, Qt::LeftButton);
        });
    }
}

TEST_F(FStederTest, ASecondPlaceOfTheSameNumberAndStartStaysUnsaved)
{
    Vaelg(QLatin1Char('E'), false, [this](TfrmSteder *D) {
        TfmSteder *f = D->fmSteder;
        TQ27Grid *g = f->grSteder;
        const auto nyt = [&](const QString &Navn) {
            const int linie = g->GetObjectList()->Count();
            Skriv(g, Kolonne(g, QStringLiteral("kodeSted")), linie, QStringLiteral("5"));
            Skriv(g, Kolonne(g, QStringLiteral("tekstSted")), linie, Navn);
            Skriv(g, Kolonne(g, QStringLiteral("datoFra")), linie, QStringLiteral("010126"));
            g->UpdateCurrentRow();
            Vent();
        };
        nyt(QStringLiteral("Maskinhus"));
        EXPECT_EQ(Steder(QStringLiteral("system_nummer = 5001 AND kode = 5")), 1)
            << PanelTekst(f->fmErrorPanel).toStdString();
        nyt(QStringLiteral("Lade"));
        EXPECT_TRUE(f->fmErrorPanel->HarFejlkode(TfmSteder::DubletFejl));
        const TStederStateCO *dublet = f->AktueltSted();
        ASSERT_NE(dublet, nullptr);
        EXPECT_FALSE(dublet->Stored());
        EXPECT_TRUE(g->CanEditCell(Kolonne(g, QStringLiteral("kodeSted")), g->Row()));
        EXPECT_FALSE(f->rbLand->isEnabled()) << "no switching away from an error";
        f->mniFortrydRettelse->trigger();
        QTest::mouseClick(D->pbLuk, Qt::LeftButton);
    });
    EXPECT_EQ(Steder(QStringLiteral("system_nummer = 5001 AND kode = 5")), 1);
}

TEST_F(FStederTest, APropertysOwnPlaceIsDeletedAndThePickerSaysSo)
{
    bool aendret = false;
    const bool valgt = Vaelg(
        QLatin1Char('E'), false,
        [this](TfrmSteder *D) {
            TfmSteder *f = D->fmSteder;
            TQ27Grid *g = f->grSteder;
            ASSERT_TRUE(Slet(f, 3));
            Vent();
            EXPECT_EQ(Raekke(g, 3), -1);
            EXPECT_EQ(Steder(QStringLiteral("system_nummer = 5001 AND kode = 3")), 0);
            EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(QLatin1Char('|')).toStdString();
            QTest::mouseClick(D->pbLuk, Qt::LeftButton);
        },
        nullptr, &aendret);
    EXPECT_FALSE(valgt);
    EXPECT_TRUE(aendret);
}

TEST_F(FStederTest, AUserOfType70GivesAPlaceItsSeNumberAndNothingElse)
{
    FSystem->SetaktuelBrugertype(70);
    Vaelg(QLatin1Char('E'), false, [this](TfrmSteder *D) {
        TfmSteder *f = D->fmSteder;
        TQ27Grid *g = f->grSteder;
        EXPECT_FALSE(g->KOVMaintainEmptyLine());
        const int linie = Raekke(g, 3);
        ASSERT_GE(linie, 0);
        const int se = Kolonne(g, QString(), TfmSteder::SeKolonne);
        for (const char *egenskab : {"kodeSted", "tekstSted", "datoFra", "momsPrincip", "sletMarkeret"})
            EXPECT_FALSE(g->CanEditCell(Kolonne(g, QLatin1String(egenskab)), g->FixedRows() + linie)) << egenskab;
        Skriv(g, se, linie, QStringLiteral("12345678"));
        g->UpdateCurrentRow();
        Vent();
        EXPECT_EQ(Steder(QStringLiteral("system_nummer = 5001 AND kode = 3 AND se_nummer = 12345678")), 1)
            << PanelTekst(f->fmErrorPanel).toStdString();
        QTest::mouseClick(D->pbLuk, Qt::LeftButton);
    });
}

// The stand-in deletes the place and leaves the call unanswered.
class FStederTabtSvarTest : public FStederTest
{
protected:
    QStringList ServerArgs() const override
    {
        return FStederTest::ServerArgs() << QStringLiteral("--drop-answers") << QStringLiteral("deleteEjendomsSted:1");
    }
};

// The frame reads its list through its own requests: the message stays over the list as the server has it.
TEST_F(FStederTabtSvarTest, ALostDeletionIsToldAndTheFramesListIsReadAgainWithTheMessageKept)
{
    TSystemKlasse::SetNoConnectionDialog({});
    Vaelg(QLatin1Char('E'), false, [this](TfrmSteder *D) {
        TfmSteder *f = D->fmSteder;
        TQ27Grid *g = f->grSteder;
        ASSERT_TRUE(Slet(f, 3));
        EXPECT_EQ(Steder(QStringLiteral("system_nummer = 5001 AND kode = 3")), 0);
        EXPECT_TRUE(VentPaa([&] { return Raekke(g, 3) == -1; }, 5000))
            << "the list is read again without the deleted place";
        Vent();
        ASSERT_EQ(f->fmErrorPanel->LinjeAntal(), 1) << FBeskeder.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(f->fmErrorPanel->LinjeTekst(0).toStdString(), TabtSvar::MuligvisGemtTekst().toStdString());
        QTest::mouseClick(D->pbLuk, Qt::LeftButton);
    });
}

// How the answer of a new place's save at a level goes.
class FStederGemTest : public TTabtGemTest<FStederTest>
{
protected:
    // The saves of the level's places the server has carried out.
    int Gemte() const
    {
        return Kaldt(GetParam().Niveau == 'E' ? QStringLiteral("saveEjendomsSted") : QStringLiteral("saveKredsSted"));
    }

    // A new line typed as a user does: its number, name and first day, the row left upwards.
    void SkrivNytSted(TQ27Grid *Grid, const QString &Fra)
    {
        const int linie = Grid->GetObjectList()->Count() - 1;
        Skriv(Grid, Kolonne(Grid, QStringLiteral("kodeSted")), linie, QStringLiteral("4"));
        Skriv(Grid, Kolonne(Grid, QStringLiteral("tekstSted")), linie, QStringLiteral("Nordmark"));
        Skriv(Grid, Kolonne(Grid, QStringLiteral("datoFra")), linie, Fra);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    }
};

// Whatever became of the answer, the grid shows the place as stored, with the initials and day of its change,
// the row is left and "L&uk" closes: the place is stored once, and nothing was sent by itself.
TEST_P(FStederGemTest, ANewPlaceIsShownAsStoredAndTheDialogCloses)
{
    const int fra = DemoDato(0, 101);
    const QString fraTekst = QStringLiteral("0101%1").arg(fra / 10000 % 100, 2, 10, QLatin1Char('0'));
    const QChar niveau = QLatin1Char(GetParam().Niveau);
    const QString sted = QStringLiteral("kreds_nr = 4 AND system_nummer = %1 AND kode = 4 AND dato_fra = %2")
                             .arg(niveau == u'E' ? 5001 : -1)
                             .arg(fra);
    bool lukket = false;
    Vaelg(niveau, false, [&](TfrmSteder *D) {
        TfmSteder *f = D->fmSteder;
        TQ27Grid *g = f->grSteder;
        f->mniNytSted->trigger();
        SkrivNytSted(g, fraTekst);
        const auto gemt = [&]() -> const TStederStateCO * {
            const int linie = Raekke(g, 4);
            const auto *s = linie < 0 ? nullptr : static_cast<const TStederStateCO *>(Linie(g, linie));
            return s && s->Stored() && !TKOVCorbaObject::IsNewID(s) && s->ajourfoertInitialer() == u"DEMO" ? s
                                                                                                           : nullptr;
        };
        ASSERT_TRUE(VentPaa([&] { return gemt() && !f->fmErrorPanel->HarFejl(); }))
            << PanelTekst(f->fmErrorPanel).toStdString();
        EXPECT_EQ(gemt()->ajourfoertDato()->AsInteger(), Kalender::IDag().toString(u"yyyyMMdd").toInt());
        EXPECT_EQ(gemt()->tekstSted(), QStringLiteral("Nordmark"));
        EXPECT_EQ(Gemte(), 1) << "sent once, not again by itself";

        const int raekke = g->Row();
        QTest::keyClick(g, Qt::Key_Up);
        EXPECT_TRUE(VentPaa([&] { return g->Row() != raekke; })) << "the row is left";
        QTest::mouseClick(D->pbLuk, Qt::LeftButton);
        lukket = VentPaa([&] { return !D->isVisible(); });
        EXPECT_FALSE(f->fmErrorPanel->HarFejl()) << PanelTekst(f->fmErrorPanel).toStdString();
        EXPECT_EQ(Gemte(), 1) << "nothing sent again";
    });
    EXPECT_TRUE(lukket) << "L&uk closes";
    EXPECT_EQ(Steder(sted), 1);
}

INSTANTIATE_TEST_SUITE_P(Svar, FStederGemTest,
    testing::Values(TGemTilfaelde{"answered", 'E', nullptr, nullptr, false},
        TGemTilfaelde{"lost", 'E', "--drop-answers", "saveEjendomsSted:1", false},
        TGemTilfaelde{"standinEnded", 'E', "--end-after-store", "saveEjendomsSted", true},
        TGemTilfaelde{"districtLost", 'K', "--drop-answers", "saveKredsSted:1", false}),
    FStederGemTest::Navngiv);

// "&Fortryd rettelse" on a line never stored takes it away and sends nothing, from the cell's editor too.
TEST_F(FStederTest, UndoOnANewLineSendsNothing)
{
    bool lukket = false;
    Vaelg(QLatin1Char('E'), false, [&](TfrmSteder *D) {
        TfmSteder *f = D->fmSteder;
        TQ27Grid *g = f->grSteder;
        const int antal = g->GetObjectList()->Count();
        f->mniNytSted->trigger();
        const int linie = g->GetObjectList()->Count() - 1;
        Skriv(g, Kolonne(g, QStringLiteral("kodeSted")), linie, QStringLiteral("4"));
        Skriv(g, Kolonne(g, QStringLiteral("tekstSted")), linie, QStringLiteral("Nordmark"));
        ASSERT_NE(g->Editor(), nullptr);
        QTest::keyClick(g->Editor(), Qt::Key_Z, Qt::ControlModifier);
        Vent();
        EXPECT_EQ(Raekke(g, 4), -1) << "the line is gone";
        EXPECT_EQ(g->GetObjectList()->Count(), antal) << "the lines as before Ctrl+Y";
        QTest::mouseClick(D->pbLuk, Qt::LeftButton);
        lukket = VentPaa([&] { return !D->isVisible(); });
    });
    EXPECT_TRUE(lukket);
    EXPECT_EQ(FServer->Log().count(QStringLiteral("saveEjendomsSted")), 0);
    EXPECT_EQ(Steder(QStringLiteral("kode = 4")), 0);
}

} // namespace FStederTest
} // namespace StandinTest
