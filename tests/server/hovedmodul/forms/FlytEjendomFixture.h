#pragma once

// Declares FlytEjendomTest: the screens of property moves, copies and closings opened from the main
// window's menu against the stand-in, with helpers that type an order's cells as the user does, start
// the run and read the receipts the run left.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/hovedmodul/forms/ejendomme/FlytEjendomSkaerme.h"
#include "modules/main/SystemKlasse.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {

class FlytEjendomTest : public KasseModulTest
{
protected:
    void Aabn(const QString &Bruger, const QString &Kode, const char *Menupunkt)
    {
        LogInd(Bruger, Kode, QString());
        if (HasFatalFailure())
            return;
        QAction *punkt = FHovedvindue->findChild<QAction *>(QString::fromLatin1(Menupunkt));
        ASSERT_NE(punkt, nullptr);
        ASSERT_TRUE(punkt->isEnabled());
        punkt->trigger();
        ASSERT_TRUE(VentPaa([this] { return Skaerm() != nullptr; }, 10000));
        Vent();
        FGrid = Skaerm()->grMain;
    }

    TfrmFlytEjendomOrdrer *Skaerm() const
    {
        return qobject_cast<TfrmFlytEjendomOrdrer *>(FHovedvindue->AktueltModul());
    }

    int Antal() const { return int(FGrid->GetObjectList()->Count()); }
    TKOVForretningsKlasse *Ordre(int Index) const { return FGrid->GetObjectList()->Objects(Index); }

    void GaaTil(int Raekke, const QString &Egenskab)
    {
        QApplication::setActiveWindow(FHovedvindue.get());
        FGrid->setFocus();
        FGrid->GotoCell(FGrid->KolonneIndeks(Egenskab), FGrid->FixedRows() + Raekke);
        QCoreApplication::processEvents();
    }

    // Types Tekst over the cell's text, selected as a whole (a number edit takes no Ctrl+A, and a
    // Backspace in an empty one goes to the cell before), and leaves the cell with Tab; a number of all its
    // digits has left the cell by itself.
    void Skriv(int Raekke, const QString &Egenskab, const QString &Tekst)
    {
        GaaTil(Raekke, Egenskab);
        ASSERT_TRUE(VentPaa([this] { return FGrid->EditorHasFocus(); }, 5000));
        QWidget *felt = QApplication::focusWidget();
        qobject_cast<QLineEdit *>(felt)->selectAll();
        const int kolonne = FGrid->Col();
        QTest::keyClicks(felt, Tekst);
        if (FGrid->Col() == kolonne && FGrid->Row() == FGrid->FixedRows() + Raekke)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    // Chooses Valg in a drop-down cell as the user types it, and leaves the cell.
    void Vaelg(int Raekke, const QString &Egenskab, const QString &Valg)
    {
        GaaTil(Raekke, Egenskab);
        ASSERT_TRUE(VentPaa([this] { return FGrid->EditorHasFocus(); }, 5000));
        QTest::keyClicks(QApplication::focusWidget(), Valg);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    // "Ny linie" with the focus in the grid; answers the new row's index.
    int NyLinie()
    {
        QApplication::setActiveWindow(FHovedvindue.get());
        FGrid->setFocus();
        QCoreApplication::processEvents();
        Skaerm()->mniIndsaet->trigger();
        Vent();
        return int(FGrid->GetObjectList()->IndexOf(Skaerm()->AktuelOrdre()));
    }

    // Leaves the current row, which saves it.
    bool ForladRaekke()
    {
        const bool ok = FGrid->UpdateCurrentRow();
        Vent();
        return ok;
    }

    int PanelKode() const
    {
        const TfmErrorPanel *panel = Skaerm()->fmErrorPanel;
        const TKOVError *fejl = panel->HarLinier() ? panel->LinjeFejl(0) : nullptr;
        return fejl ? fejl->Code() : 0;
    }

    // The text a row shows in the column of Egenskab.
    QString Vist(TKOVObjectListCtrl *Grid, TKOVForretningsKlasse *Obj, const QString &Egenskab) const
    {
        return Grid->FormatText(Obj->GetPropertyByName(Egenskab), Grid->FindColumn(Egenskab));
    }

    // "Start kørsel": the message it showed.
    QString StartKoersel()
    {
        FBeskeder.clear();
        Skaerm()->btnStartKorsel->click();
        Vent();
        return FBeskeder.value(0);
    }

    // "&Kvitteringer": the action each receipt shows, newest first, as the view lists them.
    template<class TView>
    QStringList Kvitteringer()
    {
        FVentedeDialoger.append(QString::fromLatin1(TView::staticMetaObject.className()));
        QStringList handlinger;
        VedDialog<TView>(FHovedvindue.get(), [&](TView *View) {
            const TKOVObjectList *liste = View->gridMaster->GetObjectList();
            for (int i = 0; i < liste->Count(); ++i) {
                handlinger.append(Vist(View->gridMaster, liste->Objects(i), QStringLiteral("flytningKopi")));
            }
            View->btnLuk->click();
        });
        Skaerm()->btnKvitteringer->click();
        FVentedeDialoger.removeLast();
        return handlinger;
    }

    // The member of property Nummer of district 4; null when it does not open.
    TMedlemsoplysningerStateCO *Hent(int Nummer) const
    {
        try {
            return FSystem->stamoplysningerFacade()->hentStamoplysninger(4, Nummer, false);
        } catch (const EKOVSaveException &) {
            return nullptr;
        }
    }

    // The postings of property Nummer of district 4, and whether two properties' sums agree, as the server
    // keeps them.
    qint64 Posteringer(int Nummer) const
    {
        return Count("SELECT count(*) FROM eksternpostering p JOIN ejendom e ON e.system_nummer = p.system_nummer "
                     "WHERE e.kreds_nr = 4 AND e.ejendoms_nummer = ?1",
            QString::number(Nummer));
    }
    bool SammeSummer(int Nummer1, int Nummer2) const
    {
        const auto summer = [](const std::string &Nummer) {
            return "(SELECT sum(p.belob_oere) s, sum(p.belob_moms_oere) m, count(*) n FROM eksternpostering p JOIN "
                   "ejendom e ON e.system_nummer = p.system_nummer WHERE e.kreds_nr = 4 AND e.ejendoms_nummer = "
                + Nummer + ")";
        };
        return Count("SELECT count(*) FROM " + summer("?1") + " a, " + summer(std::to_string(Nummer2))
                       + " b WHERE a.s IS b.s AND a.m IS b.m AND a.n = b.n",
                   QString::number(Nummer1))
            == 1;
    }

    TQ27Grid *FGrid = nullptr;
};

} // namespace StandinTest
