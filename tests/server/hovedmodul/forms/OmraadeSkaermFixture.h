#pragma once

// Declares OmraadeSkaermTest: what the tests of the error-text and help-link windows share. A user logs
// on through the log-on dialog and opens the window from the main menu; the grid steps a user takes;
// the area dialog is run through a waiter.

#include <functional>
#include <memory>

#include <QAction>
#include <QComboBox>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27NumEdit.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/hovedmodul/forms/OmraadeSkaerme.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {

class OmraadeSkaermTest : public KasseModulTest
{
protected:
    // Logs on and opens the window of class T with the main menu's item Punkt.
    template<class T>
    T *Aabn(const QString &Bruger, const QString &Kode, const char *Punkt)
    {
        LogInd(Bruger, Kode, QStringLiteral("10001"));
        if (HasFatalFailure())
            return nullptr;
        QAction *punkt = FHovedvindue->findChild<QAction *>(QString::fromLatin1(Punkt));
        EXPECT_NE(punkt, nullptr);
        if (!punkt)
            return nullptr;
        EXPECT_TRUE(punkt->isEnabled()) << Punkt;
        punkt->trigger();
        T *form = nullptr;
        EXPECT_TRUE(
            VentPaa([&] { return (form = qobject_cast<T *>(FHovedvindue->AktueltModul())) != nullptr; }, 10000));
        Vent();
        return form;
    }

    // Runs Trin in the first modal dialog of class T once it shows; a dialog the step left open is closed.
    template<class T>
    void I(std::function<void(T *)> Trin)
    {
        FVentedeDialoger.append(QString::fromLatin1(T::staticMetaObject.className()));
        auto venter = std::make_shared<TModalDialogVenter<T>>();
        FVenter = venter;
        venter->Ved([Trin](T *Dialog) {
            Trin(Dialog);
            if (Dialog->isVisible())
                Dialog->done(2);
        });
    }

    void TearDown() override
    {
        FVenter.reset();
        KasseModulTest::TearDown();
    }

    // Types a number into the area field and leaves it with Tab.
    static void SkrivOmraade(TfrmOmraadeLinier *Form, const QString &Nummer)
    {
        Form->edOmraade->setFocus();
        Form->edOmraade->selectAll();
        QTest::keyClicks(Form->edOmraade, Nummer);
        QTest::keyClick(Form->edOmraade, Qt::Key_Tab);
        Vent();
    }

    static int Kolonne(TQ27Grid *Grid, const QString &Egenskab)
    {
        for (int c = 0; c < Grid->ColCount(); ++c) {
            const TObjectColumn *k = Grid->GetColumnByGridCol(c);
            if (k && k->PropertyName == Egenskab)
                return c;
        }
        return -1;
    }

    // Goes to the cell of row Linie (0 the first line) and types Tekst into it, as a user does.
    static void Skriv(TQ27Grid *Grid, const QString &Egenskab, int Linie, const QString &Tekst)
    {
        Grid->setFocus();
        Grid->FocusCell(Kolonne(Grid, Egenskab), Grid->FixedRows() + Linie, true);
        QWidget *felt = Grid->Editor();
        ASSERT_NE(felt, nullptr) << Egenskab.toStdString() << " of line " << Linie << " is editable";
        QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(felt, Tekst);
        Grid->UpdateCurrentCell();
    }

    static bool KanRedigere(TQ27Grid *Grid, const QString &Egenskab, int Linie)
    {
        return Grid->CanEditCell(Kolonne(Grid, Egenskab), Grid->FixedRows() + Linie);
    }

    static int Linier(TQ27Grid *Grid) { return Grid->GetObjectList()->Count(); }

    static QString PanelTekst(const TfmErrorPanel *Panel)
    {
        return Panel->HarLinier() ? Panel->LinjeTekst(0) : QString();
    }

    std::shared_ptr<void> FVenter;
};

} // namespace StandinTest
