// The master-data lists whose own command reads the list again: "Adgang til ejendom"'s "F&ind", "Fejltekster"'s
// "Redigér områder..." (the areas read again, the first current), "Land Supplerende oplysninger"'s "Opfrisk" and
// "Vis &alle". A row typed and changed is stored before the list is read again, and the grid then shows it; a row
// the server refuses stops the command, the refusal in the panel and the row as typed.

#include <functional>
#include <memory>

#include <QApplication>
#include <QRadioButton>

#include "kovtools/KOVDate.h"
#include "modules/hovedmodul/businessclasses/FejlTekstStateCO.h"
#include "modules/hovedmodul/forms/FFejltekstDelopgaver.h"
#include "modules/hovedmodul/forms/FFejltekster.h"
#include "modules/hovedmodul/forms/kreds/FEjendomslegalisering.h"
#include "modules/hovedmodul/forms/stamdata/FLandSupplerendeOplysninger.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/sikkerhed/businessclasses/BrugerLegaliseringStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/LandSupplerendeOplysningStateCO.h"
#include "platform/Kalender.h"
#include "server/hovedmodul/forms/OmraadeSkaermFixture.h"

namespace StandinTest {
namespace ListerGemFoerGenlaesningTest {

// Runs every row of kRaekker twice, once with the typed change accepted and once with it refused.
// A row's Aabn logs on, opens the screen and hands back its grid; the test body then types into
// one cell, alters the database behind the screen's back and sends the row's command. What the
// database, the error panel and the grid show afterwards tells whether the save came before the
// reading. The helpers and the fixture members named by using are public because the table and its
// lambdas stand outside the class.
class ListerGemFoerGenlaesningTest : public OmraadeSkaermTest
{
public:
    using OmraadeSkaermTest::Count;
    using OmraadeSkaermTest::I;
    using OmraadeSkaermTest::Linier;
    using OmraadeSkaermTest::Skriv;
    using OmraadeSkaermTest::SkrivOmraade;
    using OmraadeSkaermTest::Vent;

    // The line of the grid whose property Egenskab reads Vaerdi.
    static int LinieMed(TQ27Grid *Grid, const char *Egenskab, const QVariant &Vaerdi)
    {
        // Searches from the top and answers the first match. A grid without a list and a value not
        // found both give -1, so callers check the answer before using it as an index.
        const TKOVObjectList *liste = Grid->GetObjectList();
        for (int i = 0; liste && i < liste->Count(); ++i)
            if (liste->Objects(i)->GetPropertyByName(QString::fromLatin1(Egenskab)) == Vaerdi)
                return i;
        return -1;
    }

    template<class T>
    static T *Skaerm(QWidget *Grid)
    {
        // Starts with the widget itself and climbs through its parents until one casts to T.
        // Callers use the answer unchecked, so T must be a type that really stands above the grid.
        QWidget *w = Grid;
        while (w && !qobject_cast<T *>(w))
            w = w->parentWidget();
        return qobject_cast<T *>(w);
    }

    static TQ27Grid *AabnLegaliseringer(ListerGemFoerGenlaesningTest &T)
    {
        // No property is chosen at logon; the filter supplies 10001 instead. The window is made
        // active because the row's command sends F5 to whichever widget has the focus.
        T.LogInd(QStringLiteral("ADMIN"), QStringLiteral("admin"), QString());
        auto *dialog = new TfrmEjendomslegalisering(T.FHovedvindue.get());
        T.FDialog.reset(dialog);
        dialog->SaetFilter(QString(), QString(), 10001);
        dialog->VisListe(nullptr);
        dialog->show();
        QApplication::setActiveWindow(dialog);
        Vent();
        return dialog->grLegaliseringer;
    }

    static TQ27Grid *AabnFejltekster(ListerGemFoerGenlaesningTest &T)
    {
        auto *form = T.Aabn<TfrmFejltekster>(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), "mniFejltekster");
        if (!form)
            return nullptr;
        // The rows belong to the chosen area, so 202 must be current before the caller looks for
        // error number 47.
        SkrivOmraade(form, QStringLiteral("202"));
        return form->grFejltekster;
    }

    static TQ27Grid *AabnLand(ListerGemFoerGenlaesningTest &T)
    {
        T.LogInd(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), QString());
        // The dates are numbers of the form yyyymmdd: in 2030 the period runs from 20300101 to
        // 20301231. It is set before the screen is constructed.
        const int aar = Kalender::IDag().year();
        T.FSystem->SetopgaveValgFradato(aar * 10000 + 101);
        T.FSystem->SetopgaveValgTildato(aar * 10000 + 1231);
        auto *skaerm = new TfrmLandSupplerendeOplysninger();
        // The screen is made without a parent, so FDialog alone owns it.
        T.FDialog.reset(skaerm);
        skaerm->show();
        QApplication::setActiveWindow(skaerm);
        Vent();
        return skaerm->grLandSupplerendeOplysninger;
    }

protected:
    void TearDown() override
    {
        // A refused row is undone: the module, closed once the program ends, would store it again.
        if (FHovedvindue)
            for (TfrmOmraadeLinier *skaerm : FHovedvindue->findChildren<TfrmOmraadeLinier *>())
                skaerm->pmiFortryd->trigger();
        // The dialog goes while the main window handed to its constructor still stands, before the
        // fixture's own teardown.
        FDialog.reset();
        OmraadeSkaermTest::TearDown();
    }

    std::unique_ptr<TfrmQ27> FDialog;
};

// One list and its command. The function members are plain pointers, so a lambda put in them can't
// capture and gets all it needs as arguments.
struct TRaekke
{
    // Becomes part of the test's name, so it must be unique and hold only letters and digits. The
    // test body also compares it with one row's name.
    const char *Navn;
    // Logs on, opens the screen and answers its grid.
    TQ27Grid *(*Aabn)(ListerGemFoerGenlaesningTest &T);
    // The row changed: the property of its key, the key, the property typed, what is typed and its value then.
    const char *NoegleEgenskab;
    QVariant Noegle;
    // May differ from VaerdiEgenskab: the Land rows type 42 into indholdOversat and expect 4200 in
    // indhold.
    const char *Egenskab;
    const char *Tekst;
    const char *VaerdiEgenskab;
    QVariant Vaerdi;
    // The change as stored; the row taken from under the screen, so that its save is refused with Fejlkode.
    const char *Gemt;
    // Run only in the refused case, after the typing and before the command.
    const char *Fjern;
    // Looked for in both cases: it must be in the panel after a refusal and absent after a save.
    int Fejlkode;
    // What only a reading after the change shows, and whether the grid shows it.
    const char *Bag;
    bool (*Koert)(TQ27Grid *Grid);
    // The command, from the cell typed.
    void (*Kald)(ListerGemFoerGenlaesningTest &T, TQ27Grid *Grid);
};

bool LandViser300(TQ27Grid *Grid)
{
    // The number 777 is what the row's Bag writes for reference number 300, so it shows only after
    // a new reading. The test for -1 comes first because the line is used as an index.
    const int linie = ListerGemFoerGenlaesningTest::LinieMed(Grid, "referenceNummer", 300);
    return linie >= 0 && Grid->GetObjectList()->Objects(linie)->GetPropertyByName(QStringLiteral("indhold")) == 777;
}

// The suite takes its range from the size of this table, so a row added here gets its two tests
// without further change.
const TRaekke kRaekker[] = {
    {"AdgangTilEjendomFind", &ListerGemFoerGenlaesningTest::AabnLegaliseringer, "brugerID", QStringLiteral("BONDE"),
        "brugerType", "31", "brugerType", 31,
        "SELECT COUNT(*) FROM legalisering WHERE bruger_id = 'BONDE' AND system_nummer = 5001 AND bruger_type = 31",
        "DELETE FROM legalisering WHERE bruger_id = 'BONDE' AND system_nummer = 5001", 1005051,
        "INSERT INTO legalisering (bruger_id, system_nummer, bruger_type) VALUES ('GAMMEL', 5001, 30)",
        [](TQ27Grid *Grid) {
            // GAMMEL is inserted after the list was first read, so finding it proves a second
            // reading.
            return ListerGemFoerGenlaesningTest::LinieMed(Grid, "brugerID", QStringLiteral("GAMMEL")) >= 0;
        },
        [](ListerGemFoerGenlaesningTest &, TQ27Grid *) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5); }},
    {"FejlteksterRedigerOmraader", &ListerGemFoerGenlaesningTest::AabnFejltekster, "fejlNummer", 47, "tekst",
        "Mindst otte tegn.", "tekst", QStringLiteral("Mindst otte tegn."),
        "SELECT COUNT(*) FROM fejltekst WHERE delopgave_nr = 202 AND fejl_nr = 47 AND tekst = 'Mindst otte tegn.'",
        "DELETE FROM fejltekst_delopgave WHERE delopgave_nr = 202", 1002002,
        "UPDATE fejltekst_delopgave SET navn = 'Læst igen' WHERE delopgave_nr = 202",
        [](TQ27Grid *Grid) {
            // Here the proof is in the combo box of areas, not in the grid, since it is the areas
            // that are read again.
            return ListerGemFoerGenlaesningTest::Skaerm<TfrmFejltekster>(Grid)->cbOmraade->findText(
                       QStringLiteral("Læst igen"))
                >= 0;
        },
        [](ListerGemFoerGenlaesningTest &T, TQ27Grid *Grid) {
            // An area added in the dialog: the areas are read again.
            T.I<TfrmFejltekstDelopgaver>([](TfrmFejltekstDelopgaver *D) {
                TQ27Grid *g = D->grOmraader;
                // Taken once, before the typing, so that both cells land in the same new line even
                // if the count grows after the first.
                const int ny = ListerGemFoerGenlaesningTest::Linier(g);
                ListerGemFoerGenlaesningTest::Skriv(g, QStringLiteral("delopgaveNummer"), ny, QStringLiteral("300"));
                ListerGemFoerGenlaesningTest::Skriv(g, QStringLiteral("navn"), ny, QString::fromUtf8("Prøveområde"));
                EXPECT_TRUE(g->UpdateCurrentRow());
                ListerGemFoerGenlaesningTest::Vent();
                QTest::mouseClick(D->pbLuk, Qt::LeftButton);
            });
            // The handler above is registered first, because the dialog it works on is opened by
            // this trigger.
            ListerGemFoerGenlaesningTest::Skaerm<TfrmFejltekster>(Grid)->mniRedigerOmraader->trigger();
        }},
    {"LandOpfrisk", &ListerGemFoerGenlaesningTest::AabnLand, "referenceNummer", 200, "indholdOversat", "42", "indhold",
        4200, "SELECT COUNT(*) FROM suppl_vaerdi WHERE niveau = 0 AND reference_nummer = 200 AND tal = 4200",
        "DELETE FROM suppl_vaerdi WHERE niveau = 0 AND reference_nummer = 200", 1110062,
        "UPDATE suppl_vaerdi SET tal = 777 WHERE niveau = 0 AND reference_nummer = 300", &LandViser300,
        [](ListerGemFoerGenlaesningTest &, TQ27Grid *) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11); }},
    {"LandVisAlle", &ListerGemFoerGenlaesningTest::AabnLand, "referenceNummer", 200, "indholdOversat", "42", "indhold",
        4200, "SELECT COUNT(*) FROM suppl_vaerdi WHERE niveau = 0 AND reference_nummer = 200 AND tal = 4200",
        "DELETE FROM suppl_vaerdi WHERE niveau = 0 AND reference_nummer = 200", 1110062,
        "UPDATE suppl_vaerdi SET tal = 777 WHERE niveau = 0 AND reference_nummer = 300", &LandViser300,
        [](ListerGemFoerGenlaesningTest &, TQ27Grid *Grid) {
            QTest::mouseClick(
                ListerGemFoerGenlaesningTest::Skaerm<TfrmLandSupplerendeOplysninger>(Grid)->rbAlle, Qt::LeftButton);
        }},
};

// The parameter is an index into kRaekker and whether the server is to refuse the row.
class ListerGemFoerGenlaesningRaekke : public ListerGemFoerGenlaesningTest,
                                       public ::testing::WithParamInterface<std::tuple<int, bool>>
{ };

TEST_P(ListerGemFoerGenlaesningRaekke, TheRowTypedIsStoredBeforeTheListIsReadAgain)
{
    const TRaekke &r = kRaekker[std::get<0>(GetParam())];
    const bool afvist = std::get<1>(GetParam());
    TQ27Grid *grid = r.Aabn(*this);
    ASSERT_NE(grid, nullptr);
    ASSERT_FALSE(HasFatalFailure());
    const int linie = LinieMed(grid, r.NoegleEgenskab, r.Noegle);
    ASSERT_GE(linie, 0);
    Skriv(grid, QString::fromLatin1(r.Egenskab), linie, QString::fromUtf8(r.Tekst));
    Vent();
    // The row is removed only after it has been typed in, so the screen still holds it and the
    // refusal comes from the save.
    if (afvist)
        Execute(r.Fjern);
    // Must precede the command, or even a proper reading would have nothing new to show.
    Execute(r.Bag);
    r.Kald(*this, grid);
    Vent();

    const TfmErrorPanel *panel = Skaerm<TfrmQ27>(grid)->findChild<TfmErrorPanel *>();
    // Looked up again, as a new reading may have moved the row from linie.
    const int vist = LinieMed(grid, r.NoegleEgenskab, r.Noegle);
    // For BONDE, one row with type 31 is expected after a save and none after a refusal.
    EXPECT_EQ(Count(r.Gemt), afvist ? 0 : 1) << PanelTekst(panel).toStdString();
    EXPECT_EQ(panel->HarFejlkode(r.Fejlkode), afvist) << PanelTekst(panel).toStdString();
    EXPECT_EQ(r.Koert(grid), !afvist) << "the list was read again";
    // Another area shows other rows.
    if (!afvist && std::string_view(r.Navn) == "FejlteksterRedigerOmraader")
        return;
    // Stops here on -1, which the next line would otherwise use as an index.
    ASSERT_GE(vist, 0) << "the row is shown";
    EXPECT_EQ(grid->GetObjectList()->Objects(vist)->GetPropertyByName(QString::fromLatin1(r.VaerdiEgenskab)), r.Vaerdi)
        << "the row shows what was typed";
}

INSTANTIATE_TEST_SUITE_P(Lister, ListerGemFoerGenlaesningRaekke,
    ::testing::Combine(::testing::Range(0, int(std::size(kRaekker))), ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<int, bool>> &Info) {
        // Index 3 with true gives LandVisAlleAfvist, with false LandVisAlleGemt.
        return std::string(kRaekker[std::get<0>(Info.param)].Navn) + (std::get<1>(Info.param) ? "Afvist" : "Gemt");
    });

} // namespace ListerGemFoerGenlaesningTest
} // namespace StandinTest
