#pragma once

// Declares AnalyseDialogTest: the analyses' set-up dialogs against the stand-in on Østergård (10001),
// shown on their own as the analysis pictures open them; message boxes are answered by FSvar and kept in
// FSpurgt as "title|text".

#include <memory>

#include <QApplication>
#include <QStringList>
#include <QTest>

#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/kontrol/businessclasses/KontrolRegistration.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"
#include "server/StandinFixture.h"

namespace StandinTest {

class AnalyseDialogTest : public StandinTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterKontrolClasses();
        RegisterOpgoerelsebillederClasses();
        RegisterOpgoerelseModule();
        StandinTest::SetUp();
        if (HasFatalFailure())
            return;
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FSpurgt.append(Request.Caption + QLatin1Char('|') + Request.Text);
            return FSvar;
        });
    }

    void TearDown() override
    {
        SetMessageBoxHook({});
        StandinTest::TearDown();
    }

    // Logs on as Bruger (password in small letters), the client's user type Brugertype, with Østergård
    // open unless UdenEjendom.
    void LogInd(const QString &Bruger, int Brugertype, bool UdenEjendom = false)
    {
        LogOn(Bruger, Bruger.toLower());
        FSystem->SetLoggetPaa(true);
        FSystem->SetaktuelBrugertype(Brugertype);
        FSystem->SetAktuelKredsnr(4);
        if (!UdenEjendom) {
            FSystem->OpenMember(4, 10001, false);
            ASSERT_NE(FSystem->aktueltMedlem(), nullptr);
        }
        FSystem->SetopgaveValgFradato(DemoDato(0, 101));
        FSystem->SetopgaveValgTildato(DemoDato(0, 1231));
    }

    // Shows the dialog and waits until it has read what it shows.
    template<class T>
    static void Vis(T *Dialog)
    {
        Dialog->show();
        QApplication::setActiveWindow(Dialog);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Types Tekst into the grid's cell and leaves it with Tab (the row stays current).
    static void Skriv(TQ27Grid *Grid, int Kolonne, int Raekke, const QString &Tekst)
    {
        Grid->setFocus();
        Grid->GotoCell(Kolonne, Grid->FixedRows() + Raekke);
        QCoreApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), Tekst);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    // Stores the grid's current row as Enter does.
    static void Gem(TQ27Grid *Grid)
    {
        QWidget *fokus = QApplication::focusWidget();
        QTest::keyClick(fokus ? fokus : Grid, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    template<class T>
    static T *Objekt(TQ27Grid *Grid, int Raekke)
    {
        return dynamic_cast<T *>(Grid->GetObjectList()->Objects(Raekke));
    }

    static QColor Tekstfarve(TQ27Grid *Grid, int Kolonne, int Raekke)
    {
        QColor baggrund;
        QColor tekst;
        QFont skrift;
        const int r = Grid->FixedRows() + Raekke;
        Grid->CellColors(Kolonne, r, Grid->GetColumnByGridCol(Kolonne), baggrund, tekst, skrift);
        return tekst;
    }

    static QColor Baggrund(TQ27Grid *Grid, int Kolonne, int Raekke)
    {
        QColor baggrund;
        QColor tekst;
        QFont skrift;
        const int r = Grid->FixedRows() + Raekke;
        Grid->CellColors(Kolonne, r, Grid->GetColumnByGridCol(Kolonne), baggrund, tekst, skrift);
        return baggrund;
    }

    static int PanelKode(const TfmErrorPanel *Panel)
    {
        const TKOVError *fejl = Panel->HarLinier() ? Panel->LinjeFejl(0) : nullptr;
        return fejl ? fejl->Code() : 0;
    }

    QStringList FSpurgt;
    int FSvar = KOVMessageBox::IDYES;
};

} // namespace StandinTest
