// What the invoice list, the customer list and the customer follow-up do alike, against the stand-in on Østergård
// (10001): Alt+Æ from a search field puts the cursor in the list's "V&ælg", and "&Udskriv..." and "Udlæs data til
// E&xcel" follow the right to update the property, DEMO as consultant (10) and as a user type without it (21).

#include <functional>
#include <memory>
#include <string>

#include <QAction>
#include <QApplication>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27ObjectControls.h"
#include "modules/fakturering/forms/FFakturaListe.h"
#include "modules/fakturering/forms/kunder/FKundeListe.h"
#include "modules/fakturering/forms/kunder/FKundeOpfoelgning.h"
#include "server/fakturering/forms/FaktureringSkaermFixture.h"

namespace StandinTest {
namespace FListeSkaermTest {

class FListeSkaermTest : public FaktureringSkaermTest
{ };

// One list: made and shown, its search field, its grid with "V&ælg", its print and export items.
struct TListe
{
    const char *Navn;
    std::function<TfrmListeSkaerm *()> Aabn;
    std::function<QWidget *(TfrmListeSkaerm *)> Soegefelt;
    std::function<TQ27Grid *(TfrmListeSkaerm *)> Grid;
    int VaelgKolonne;
    std::function<QAction *(TfrmListeSkaerm *)> Udskriv;
    std::function<QAction *(TfrmListeSkaerm *)> TilExcel;
};

template<class T>
T *Som(TfrmListeSkaerm *Form)
{
    return static_cast<T *>(Form);
}

const TListe kLister[] = {
    {"Fakturaliste", [] { return new TfmFakturaListe(nullptr, nullptr, false, false, true); },
        [](TfrmListeSkaerm *F) { return Som<TfmFakturaListe>(F)->ednavn; },
        [](TfrmListeSkaerm *F) { return Som<TfmFakturaListe>(F)->grFakturaListe; }, 0,
        [](TfrmListeSkaerm *F) { return Som<TfmFakturaListe>(F)->mniUdskriv; },
        [](TfrmListeSkaerm *F) { return Som<TfmFakturaListe>(F)->mniExportafdatatilExcel; }},
    {"Kundeliste", [] { return new TfrmKundeListe(nullptr, true); },
        [](TfrmListeSkaerm *F) { return Som<TfrmKundeListe>(F)->ednavn; },
        [](TfrmListeSkaerm *F) { return Som<TfrmKundeListe>(F)->grKundeliste; }, 1,
        [](TfrmListeSkaerm *F) { return Som<TfrmKundeListe>(F)->mniUdskriv; },
        [](TfrmListeSkaerm *F) { return Som<TfrmKundeListe>(F)->mniExportafdatatilExcel; }},
    {"Kundeopfølgning", [] { return new TfrmKundeOpfoelgning(nullptr); },
        [](TfrmListeSkaerm *F) { return Som<TfrmKundeOpfoelgning>(F)->ednavn; },
        [](TfrmListeSkaerm *F) { return Som<TfrmKundeOpfoelgning>(F)->grKundeOpfoelgning; }, 0,
        [](TfrmListeSkaerm *F) { return Som<TfrmKundeOpfoelgning>(F)->mniUdskriv; },
        [](TfrmListeSkaerm *F) { return Som<TfrmKundeOpfoelgning>(F)->mniDataTilExcel; }},
};

TEST_F(FListeSkaermTest, AltAeGoesToVaelgAndPrintAndExportFollowTheRight)
{
    for (const int brugertype : {10, 21}) {
        if (brugertype != 10)
            LogInd(TPaalogning{.Brugertype = brugertype});
        ASSERT_FALSE(HasFatalFailure());
        for (const TListe &l : kLister) {
            SCOPED_TRACE(std::string(l.Navn) + " as type " + std::to_string(brugertype));
            const std::unique_ptr<TfrmListeSkaerm> form(l.Aabn());
            form->show();
            QApplication::setActiveWindow(form.get());
            QWidget *felt = l.Soegefelt(form.get());
            felt->setFocus();
            ASSERT_TRUE(VentPaa([felt] { return felt->hasFocus(); }));
            QTest::keyClick(felt, Qt::Key_AE, Qt::AltModifier);
            TQ27Grid *grid = l.Grid(form.get());
            EXPECT_TRUE(VentPaa([grid] { return grid->hasFocus() || grid->EditorHasFocus(); }));
            EXPECT_EQ(grid->Col(), l.VaelgKolonne);
            form->UpdateControlStates();
            EXPECT_EQ(l.Udskriv(form.get())->isEnabled(), brugertype == 10);
            EXPECT_EQ(l.TilExcel(form.get())->isEnabled(), brugertype == 10);
        }
    }
}

} // namespace FListeSkaermTest
} // namespace StandinTest
