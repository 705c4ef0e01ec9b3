#pragma once

// Declares VaretekstRegelSkaermTest: a goods-text rule screen against the stand-in with its demo rules,
// opened as its opener makes it (the access check included) and shown, with the steps of its tests: a cell
// made current, typed into and left, the codes of the error panel, a cell's background, the rows' texts.

#include <memory>

#include <QApplication>
#include <QColor>
#include <QTest>

#include "controls/Q27Dialog.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/dataoverforsel/forms/DataoverforselModule.h"
#include "modules/dataoverforsel/forms/regler/FVareteksterIndidividuelLandAK.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {

inline const QColor kVaretekstHvid(0xFF, 0xFF, 0xFF);
inline const QColor kVaretekstGraa(0xEA, 0xEA, 0xEA);

class VaretekstRegelSkaermTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterDataoverforselModule();
        StandinPaaloggetTest::SetUp();
    }

    void TearDown() override
    {
        FSkaerm.reset();
        StandinPaaloggetTest::TearDown();
    }

    // The screen of class F as its opener makes it, shown with its first search done.
    template<class F>
    F *Aabn()
    {
        FSkaerm.reset();
        FSkaerm.reset(TfrmQ27Dialog::Create<F>(nullptr));
        FSkaerm->show();
        QApplication::setActiveWindow(FSkaerm.get());
        return static_cast<F *>(FSkaerm.get());
    }

    TQ27Grid *Grid() const { return FSkaerm->grMaster; }
    int Antal() const { return Grid()->GetObjectList()->Count(); }
    TKOVForretningsKlasse *Regel(int Raekke) const { return Grid()->GetObjectList()->Objects(Raekke); }

    // The rows' goods texts in order.
    QStringList Tekster() const
    {
        QStringList tekster;
        for (int i = 0; i < Antal(); ++i)
            tekster.append(Regel(i)->GetPropertyByName(QStringLiteral("vareTekst")).toString());
        return tekster;
    }

    // Makes the cell of Egenskab in the row of that index current, with the focus in the grid; the row
    // after the last is the empty new row.
    void GaaTil(int Raekke, const QString &Egenskab)
    {
        QApplication::setActiveWindow(FSkaerm.get());
        Grid()->setFocus();
        Grid()->GotoCell(Grid()->KolonneIndeks(Egenskab), Grid()->FixedRows() + Raekke);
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

    // The codes of the error panel's lines.
    QList<int> PanelKoder() const
    {
        QList<int> koder;
        const TfmErrorPanel *panel = FSkaerm->fmErrorPanel;
        for (int i = 0; i < panel->LinjeAntal(); ++i)
            koder.append(panel->LinjeFejl(i) ? panel->LinjeFejl(i)->Code() : 0);
        return koder;
    }

    // The background of the cell of Egenskab in the row of that index.
    QColor Baggrund(int Raekke, const QString &Egenskab) const
    {
        const int kolonne = Grid()->KolonneIndeks(Egenskab);
        QColor baggrund;
        QColor tekst;
        QFont skrift;
        Grid()->CellColors(
            kolonne, Grid()->FixedRows() + Raekke, Grid()->GetColumnByGridCol(kolonne), baggrund, tekst, skrift);
        return baggrund;
    }

    std::unique_ptr<TfrmVaretekstRegelAK> FSkaerm;
};

} // namespace StandinTest
