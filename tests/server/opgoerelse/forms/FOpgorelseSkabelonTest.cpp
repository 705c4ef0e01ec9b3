// The account-line templates and the picture catalogue against the stand-in, as the demo consultant works on
// Østergård (property 10001) in its task period: each template's grid columns with their editable and
// skipped cells, its default tab and sorting set; the catalogue's 111 pictures with their codes, captions
// and help titles in the picture registry; the templates' own editing and new-line rules; and the commands
// that stay disabled until their dialog registers.

#include <memory>
#include <typeinfo>

#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

#include "controls/AbstraktGridController.h"
#include "controls/Q27FormAdgang.h"
#include "controls/Q27Grid.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBilleder.h"
#include "modules/opgoerelse/forms/billeder/GenerelOpgoerelsesBilledeFunktioner.h"
#include "modules/opgoerelse/forms/billeder/OpgoerelseBilledDialoger.h"
#include "modules/opgoerelse/forms/billeder/frameTilknyttedeKonti.h"
#include "modules/opgoerelse/forms/supplerende/frameSupplerendeOplysninger.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "platform/Exception.h"
#include "server/opgoerelse/forms/OpgoerelseBilledeFixture.h"

namespace StandinTest {
namespace FOpgorelseSkabelonTest {

// A grid's columns as the user sees them: title, "*" when editable, "~" when the cursor passes over it.
QString Kolonner(const TQ27Grid *Grid)
{
    // The columns come out in the grid's own order, so a moved column fails a comparison just as a
    // missing one does. Titles are taken as stored, with the ampersand of a mnemonic left in,
    // which is why expected texts read "&T*" or "&Tekst*".
    QStringList kolonner;
    TObjectListColumns *alle = Grid->KOVColumns();
    for (int i = 0; i < alle->Count(); ++i) {
        const TObjectColumn *k = alle->GetItem(i);
        // The star is put before the tilde, and expected texts must keep that order: an editable
        // column that the cursor skips reads "Ultimo*~", while one that is skipped but not
        // editable reads "Sum Pct.~".
        kolonner << k->ColName + (k->Editable ? QStringLiteral("*") : QString())
                + (k->Omit ? QStringLiteral("~") : QString());
    }
    return kolonner.join(u',');
}

// The picture's registered amount fields as "field:caller", in order.
QString Felter(const TfrmOpgorelseBillede *Form)
{
    // The order of Posteringsfelter is kept, so the text also pins the order in which a picture
    // registered its fields.
    QStringList felter;
    for (const auto &[felt, kalder] : Form->Posteringsfelter()) {
        // A global class's type name is its length followed by its name.
        QString navn = QString::fromLatin1(typeid(*kalder).name());
        // Only the leading digits go: "31TForeslaaEfterposteringerKalder" becomes
        // "TForeslaaEfterposteringerKalder", while the closing 2 of "TPrisgruppeDialogKalderSats2"
        // stays. The test for an empty text comes first because front() may not be called on one.
        // A caller class moved into a named namespace would get a type name starting with a letter
        // and would no longer match.
        while (!navn.isEmpty() && navn.front().isDigit())
            navn.remove(0, 1);
        // One entry reads for example "ultimoBelob:TDanSkjultStatusposteringKalder".
        felter << felt + u':' + navn;
    }
    return felter.join(u',');
}

// Opens template pictures one after another and asks them about columns, fields, rules and
// commands. Some tests replace the registered dialogs of the pictures, which would otherwise carry
// over to later tests, so the fixture holds the registrations in FDialoger and gives them back at
// the end.
class FOpgorelseSkabelonTest : public OpgoerelseBilledeSkaermTest<TfrmSkabelonBillede>
{
protected:
    void SetUp() override
    {
        OpgoerelseBilledeSkaermTest::SetUp();
        // A failed ASSERT in the base set-up leaves only that function, so without this test the
        // set-up would go on with a half-prepared fixture.
        if (HasFatalFailure())
            return;
        // The member was first constructed together with the fixture, before the base set-up ran.
        // Replacing it here makes it date from after that set-up and before the test's own
        // registrations.
        FDialoger = TGemteBilledDialoger();
    }

    void TearDown() override
    {
        // The picture goes first, while the dialogs the test registered are still in place; only
        // then are the earlier registrations given back, and the base is torn down last.
        FForm.reset();
        Koer();
        FDialoger.Gendan();
        // An expectation rather than an assertion, so that the base tear-down below still runs
        // when messages are left over. The failure prints the messages, one to a line.
        EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(u'\n').toStdString();
        OpgoerelseBilledeSkaermTest::TearDown();
    }

    // The opened picture is also reachable as FForm, which is what several tests use after
    // checking the result for null.
    TfrmSkabelonBillede *Aabn(const QString &Kode) { return AabnBillede(Kode); }

    // Builds a line that belongs to no grid or list, so the caller must release it with Free()
    // when done. Gemt decides whether the line gets an object id; the rules under test take a line
    // without one as new.
    static TOpgoerelseStateCO *NyLinie(bool Gemt, QChar Type, int KontoGrund)
    {
        auto *linie = CreateNew<TOpgoerelseStateCO>();
        if (Gemt)
            linie->SetObjectID(QStringLiteral("L1"));
        linie->Setregnskabstype(Type);
        linie->SetkontoGrund(KontoGrund);
        return linie;
    }

    // The dialog registrations to give back in TearDown; tests may therefore register or clear
    // dialogs without undoing it themselves.
    TGemteBilledDialoger FDialoger;
};

// The table holds one picture for each template it covers. Each is opened and compared with its
// row, and then asked to change its sorting, which must be refused. LE, LU and KO are opened again
// or separately below for what does not fit the table.
TEST_F(FOpgorelseSkabelonTest, EachTemplateShowsItsColumnsDefaultTabAndSortingSet)
{
    // The two frames hold the columns most templates have in common, and %1 takes the amount
    // columns between Tekst and V. For SM the linked frame becomes
    // "R,T,G,Konto,Tekst,Saldo,V,P,St,Prod". Templates that differ in the outer columns, such as
    // AOS, which has neither R nor Prod, are written out in full.
    const QString ramme = QStringLiteral("R*,&T*,G,Konto*,Tekst*,%1,V*,P*,St*,Prod*");
    const QString tilknyttet = QStringLiteral("R,T,G,Konto,Tekst,%1,V,P,St,Prod");
    const struct
    {
        // The code decides which picture is opened; the template is then checked as a base class
        // of it.
        const char *Kode;
        const char *Skabelon;
        QString Primaer;
        QString Tilknyttet; // empty: the frame's own
        const char *Fane;
        // Compared as a plain number with SorterbareGrids. Zero also means that the picture must
        // have no sorting object at all.
        unsigned Sortering;
    } skabeloner[] = {
        {"FT", "TfrmSkabelon1", ramme.arg("Primo,Bevægelser*,Ultimo*"), tilknyttet.arg("Primo,Bevægelser,Ultimo"),
            "rbNotater", 0},
        {"FA", "TfrmSkabelon2", ramme.arg("Primo,Bevægelser*,Antal*,Pris*,Ultimo"),
            tilknyttet.arg("Primo,Bevægelser,Antal,Pris,Ultimo"), "rbNotater", 0},
        {"FP", "TfrmSkabelon3", ramme.arg("Primo,Bevægelser*,Kvantum 1*,Ultimo*"),
            tilknyttet.arg("Primo,Bevægelser,Kvantum 1,Ultimo"), "rbNotater", 0},
        {"OE", "TfrmSkabelon4", ramme.arg("Omsætning,Kvantum1*,Bet,Pris / grundlag*,Ovf. til privat*"),
            tilknyttet.arg("Antal,Saldo"), "rbSupplerendeOplysninger", 0},
        {"IK1", "TfrmSkabelon5",
            QStringLiteral("R*,T*,G,Konto*,&Tekst*,Primo,Ultimo*~,Kvantum 1*,Beløb*,V*,P*,St*,Prod*"),
            QStringLiteral("R,T,G,Konto,&Tekst,Primo,Ultimo,Kvantum 1,Beløb,V,P,St,Prod"), "rbKontroller", 31},
        {"BN", "TfrmSkabelon6",
            QStringLiteral("R*,&T*,G,Konto*,Tekst,Beløb primo,Grundlag kvt2,Pct.*,Beløb ultimo*,Indkomst,"
                           "Stk. primo,Stk. ultimo,V,P,St,Prod"),
            tilknyttet.arg("Beløb primo,Grundlag (kvt2),Stk. ultimo,Beløb ultimo"), "rbTilknyttedeKonti", 31},
        {"BH", "TfrmSkabelon7",
            QStringLiteral("R*~,&T*,G~,Konto*,Tekst,Stk primo,Stk ultimo*,á pris*,Beløb ultimo,Indkomst Kv1*,"
                           "Indkomst*,Skattefri konjunktur,V,P,St,Prod"),
            tilknyttet.arg("Kvantum2,Kvantum1,Indkomst"), "rbSupplerendeOplysninger", 31},
        {"NA", "TfrmSkabelon8", ramme.arg("Primo,Ultimo*,Saldo*"), tilknyttet.arg("Primo,Bevægelser,Ultimo,Saldo"),
            "rbTilknyttedeKonti", 0},
        {"KK", "TfrmSkabelon9",
            QStringLiteral("R*~,&T*,G~,Konto*,Tekst,Kv1 primo,Kv1 ultimo*,á pris*,Beløb ultimo*,Indkomst Kv1*,"
                           "Indkomst*,V*,P*,St*,Prod*"),
            tilknyttet.arg("Kvantum2,Kvantum1,Indkomst"), "rbSupplerendeOplysninger", 31},
        {"AOS", "TfrmSkabelon10Skat",
            QStringLiteral("&T*,G,Konto*,Tekst,Genv.*,Pct.*,Sum Pct.~,Levetid*,Afskrivningsgrundlag~,"
                           "Periodens afskrivninger~,V*,P*,St*"),
            QStringLiteral("T,G,Konto,Tekst,Kvantum 1,Bevægelser,V,P,St"), "rbSupplerendeOplysninger", 0},
        {"AOD", "TfrmSkabelon10Drift",
            QStringLiteral("&T*,G,Konto*,Tekst,Saldo*,Pct.*,Pristal Pct.*,Levetid*,Afskrivningsgrundlag~,"
                           "Periodens afskrivninger~,V*,P*,St*,Prod*"),
            QStringLiteral("T,G,Konto,Tekst,Kvantum 1,Bevægelser,V,P,St,Prod"), "rbSupplerendeOplysninger", 0},
        {"LE", "TfrmSkabelon12", QStringLiteral("R*,&T*,G,Konto*,Tekst,Indkomst Kv1*~,Bet,Indkomst*,V*,P*,St*,Prod*"),
            tilknyttet.arg("Kvantum1,Bet,Indkomst"), "rbSupplerendeOplysninger", 13},
        {"ASS", "TfrmSkabelon13", QStringLiteral("R,&T*,G,Konto*,Tekst,Indkomst Kv1*~,Indkomst*,V*,P*,St*,Prod*"),
            tilknyttet.arg("Indkomst Kv1,Indkomst"), "rbSupplerendeOplysninger", 31},
        {"TB", "TfrmSkabelon14",
            QStringLiteral("R*,&T*,G,Konto*,Tekst,Privat andel,Erhvervs andel*,Saldo Kv1*,Saldo*,V*,P*,St*,Prod*"),
            tilknyttet.arg("Saldo Kv1,Betegnelse,Saldo"), "rbSupplerendeOplysninger", 23},
        {"EJ", "TfrmSkabelon15",
            QStringLiteral("R*,&T*,G,Konto*,Tekst,Primo Kvt. 1,Primo,BBR (Kvt2)*,Ultimo Kvt. 1*,Ultimo*,Konjunktur,"
                           "V*,P*,St*,Prod*"),
            tilknyttet.arg("Bevægelse Kvt,Bevægelse,Kvt. 1,Ultimo"), "rbSupplerendeOplysninger", 31},
        {"SM", "TfrmSkabelon16", ramme.arg("Primo,Bevægelser*,Ultimo*"), tilknyttet.arg("Saldo"), "rbKontroller", 0},
        {"ZM", "TfrmSkabelon17", ramme.arg("Primo,Bevægelser*,Ultimo"), tilknyttet.arg("Saldo,Ultimo"),
            "rbSupplerendeOplysninger", 31},
        {"DA", "TfrmSkabelon18", ramme.arg("Primo,Bevægelser*,Ultimo"), QString(), "rbSupplerendeOplysninger", 31},
    };
    for (const auto &s : skabeloner) {
        // Names the picture code in any failure below, since all rows share the same lines.
        SCOPED_TRACE(s.Kode);
        TfrmSkabelonBillede *form = Aabn(QString::fromUtf8(s.Kode));
        ASSERT_NE(form, nullptr);
        // The name is looked up through Qt's class information for the picture and its base
        // classes, so a picture with a class of its own still passes: LU is registered as
        // TFrmUdskudtSkat but inherits "TFrmSkabelon19". The spelling counts, down to the capital
        // F.
        EXPECT_TRUE(form->inherits(s.Skabelon));
        EXPECT_EQ(Kolonner(form->grPrimaerKonti), s.Primaer);
        const QString tilknyttede = Kolonner(form->frameTilknyttedeKonti->grTilknyttedeKonti);
        // DA is the one row with an empty text. Its template leaves the linked grid as the frame
        // made it, and so the frame's default columns are expected.
        if (s.Tilknyttet.isEmpty())
            EXPECT_EQ(tilknyttede, QStringLiteral("Konto,Tekst,Sted,Prod.gren,Primo,Bevægelse,Ultimo"));
        else
            EXPECT_EQ(tilknyttede, s.Tilknyttet);
        // The tab is found by the object name of its radio button, at any depth in the picture.
        // The test for null must stop the run here, because the next line reads the button.
        const auto *valgt = form->findChild<QRadioButton *>(QString::fromLatin1(s.Fane));
        ASSERT_NE(valgt, nullptr);
        EXPECT_TRUE(valgt->isChecked());
        EXPECT_EQ(form->SorterbareGrids(), s.Sortering);
        // The cursor passes over the skipped columns.
        EXPECT_EQ(form->grPrimaerKonti->KOVVisitStrategy() == vs_Omit, s.Primaer.contains(u'~'));
        // The sorting object must exist exactly when the row's set is not zero: FT has 0 and none,
        // LE has 13 and one.
        EXPECT_EQ(form->Sortering() != nullptr, s.Sortering != 0);
        // The set-up is over: the sorting set can no longer change.
        try {
            // The call has to throw, so the next line is reached only when the picture accepted
            // the change. The refusal is expected of pictures with sorting as well as of those
            // without, and with the same text.
            form->setAnvendSortering(31);
            ADD_FAILURE() << "setAnvendSortering after the set-up";
        } catch (const Exception &E) {
            // The whole message is compared, including the name of the method, so renaming the
            // method or rewording the text breaks this line.
            EXPECT_EQ(E.Message(),
                QString::fromUtf8("Metoden \"setAnvendSortering\" må ikke længere kaldes. Sortering virker ikke på "
                                  "dette billede"));
        }
    }

    // The personal-income template names the two supplementary items after the owner and the spouse.
    TfrmSkabelonBillede *le = Aabn(QStringLiteral("LE"));
    ASSERT_NE(le, nullptr);
    // Both the picture's own frame and the one for the linked accounts must carry the names;
    // setting them on only one of the two fails here.
    for (const char *navn : {"frameSupplerendeOplysninger", "frameTilknyttedeSupplerendeOplysninger"}) {
        auto *frame = le->findChild<TfmSupplerendeOplysninger *>(QString::fromLatin1(navn));
        ASSERT_NE(frame, nullptr) << navn;
        // Needed as an argument for the look-ups. The test goes by the column returned and does
        // not read the index.
        int kolonne = -1;
        const TObjectColumn *ejer
            = frame->grSupplerendeOplysninger->FindColumnByProperty(QStringLiteral("oplysning01"), true, kolonne);
        const TObjectColumn *aegtefaelle
            = frame->grSupplerendeOplysninger->FindColumnByProperty(QStringLiteral("oplysning02"), true, kolonne);
        ASSERT_NE(ejer, nullptr);
        ASSERT_NE(aegtefaelle, nullptr);
        EXPECT_EQ(ejer->ColName, QStringLiteral("Driftsherre"));
        EXPECT_EQ(aegtefaelle->ColName, QString::fromUtf8("Ægtefælle"));
    }

    // Deferred tax has its own linked accounts; the template's primary grid skips R and G.
    TfrmSkabelonBillede *lu = Aabn(QStringLiteral("LU"));
    ASSERT_NE(lu, nullptr);
    EXPECT_TRUE(lu->inherits("TFrmSkabelon19"));
    EXPECT_EQ(Kolonner(lu->grPrimaerKonti),
        QStringLiteral("R*~,&T*,G~,Konto*,Tekst,Primo,Grundlag*,Pct*,Ultimo*,Saldo*,V*,P*,St*,Prod*"));
    EXPECT_EQ(Kolonner(lu->frameTilknyttedeKonti->grTilknyttedeKonti),
        QStringLiteral("R,T,G,Konto,Tekst,Primo,Ultimo,V,P,St,Prod"));
    // Roughage has a primary grid of its own.
    TfrmSkabelonBillede *ko = Aabn(QStringLiteral("KO"));
    ASSERT_NE(ko, nullptr);
    EXPECT_EQ(Kolonner(ko->grPrimaerKonti),
        QStringLiteral("R*~,&T*,G~,Konto*,Tekst,Kv2 ultimo*,Kv1 ultimo*,á pris*,Beløb ultimo*,Indkomst Kv1*,"
                       "Indkomst*,Kv2 Primo,Kv1 Primo,Indkomst Kv2,V*,P*,St*,Prod"));
    EXPECT_EQ(Kolonner(ko->frameTilknyttedeKonti->grTilknyttedeKonti),
        QStringLiteral("R,T,G,Konto,Tekst,Kvantum2,Kvantum1,Bet,Indkomst,V,P,St,Prod"));
}

// Each picture is opened and its registered fields are written out by Felter, then compared as one
// text. Field names, caller types and order are thus checked together, and after them the type of
// the picture's line functions.
TEST_F(FOpgorelseSkabelonTest, EachTemplateRegistersItsAmountFieldsInOrderWithItsLineFunctions)
{
    // The most frequent caller is put in through %1. QString::arg replaces every %1 in the text,
    // so a single argument fills both places in the row for FT.
    const char *foreslaa = "TForeslaaEfterposteringerKalder";
    const struct
    {
        const char *Kode;
        // The order matters: LE and ASS register the same two fields with the same caller, but LE
        // has saldoKvantum1 first and ASS has saldoBelob first.
        QString Felter;
        // The class does not follow from the template's number: TB, whose template is
        // TfrmSkabelon14, uses the line functions named after template 10.
        const char *Funktioner;
    } skabeloner[] = {
        {"FT", QStringLiteral("ultimoBelob:%1,omsaetningBelob:%1").arg(foreslaa),
            "TGenerelOpgoerelsesBilledeFunktioner"},
        {"FA",
            QStringLiteral("ultimoDiverseSuppl:TPrisgruppeDialogKorrigerAntalKalder,omsaetningBelob:%1,"
                           "ultimoKvantum1:TDanSkjultStatusposteringKalder")
                .arg(foreslaa),
            "TGenerelOpgoerelsesBilledeFunktioner"},
        {"FP",
            QStringLiteral("ultimoKvantum1:TSkabelon3LinievisFunktionskalder,omsaetningBelob:%1,"
                           "ultimoBelob:TDanSkjultStatusposteringKalder")
                .arg(foreslaa),
            "TGenerelOpgoerelsesBilledeFunktioner"},
        {"OE",
            QStringLiteral(
                "omsaetningBelob:%1,efterposteringKvantum1:TGenererEfterposteringKalder,"
                "efterposteringBelob:TGenererEfterposteringKalder,ultimoDiverseSuppl:TPrisgruppeDialogKalder")
                .arg(foreslaa),
            "TGenerelOpgoerelsesBilledeFunktioner"},
        {"IK1",
            QStringLiteral("saldoKvantum1:%1,saldoBelob:%1,ultimoBelob:TDanSkjultStatusposteringKalder").arg(foreslaa),
            "TGenerelOpgoerelsesBilledeFunktioner"},
        {"BN",
            QStringLiteral("ultimoDiverseSuppl:TPrisgruppeDialogKorrigerAntalKalder,"
                           "ultimoBelob:TDanSkjultStatusposteringKalder"),
            "TGenerelOpgoerelsesBilledeFunktioner"},
        {"BH",
            QStringLiteral(
                "ultimoKvantum1:TDanSkjultStatusposteringFaellesKalder,"
                "ultimoKvantum2:TDanSkjultStatusposteringFaellesKalder,"
                "ultimoDiverseSuppl:TPrisgruppeDialogKorrigerAntalKalder,"
                "saldoBelob:TForeslaaEfterposteringerTrueKalder,saldoKvantum1:TForeslaaEfterposteringerTrueKalder"),
            "TGenerelOpgoerelsesBilledeFunktioner"},
        {"NA",
            QStringLiteral(
                "saldoBelob:TForeslaaEfterposteringerTrueKalder,ultimoBelob:TDanSkjultStatusposteringKalder"),
            "TGenerelOpgoerelsesBilledeFunktioner"},
        {"KK",
            QStringLiteral("saldoBelob:%1,saldoKvantum1:%1,ultimoBelob:TDanSkjultStatusposteringFaellesKalder,"
                           "ultimoKvantum1:TPosteringKvantumSkatDriftDialogKalder,"
                           "ultimoKvantum2:TPosteringKvantumSkatDriftDialogKalder,"
                           "ultimoDiverseSuppl:TPrisgruppeDialogKorrigerAntalKalder")
                .arg(foreslaa),
            "TSkabelon9OpgoerelsesBilledeFunktioner"},
        {"AOS",
            QStringLiteral("jaNejKode:TPrisgruppeDialogKalderJaNejKode,afskrivningsPct:TPrisgruppeDialogKalderSats1,"
                           "levetid:TSkjultEfterposteringKalderSkat"),
            "TSkabelon10OpgoerelsesBilledeFunktioner"},
        {"AOD",
            QStringLiteral("jaNejKode:TPrisgruppeDialogKalderJaNejKode,afskrivningsPct:TPrisgruppeDialogKalderSats1,"
                           "pristalsPct:TPrisgruppeDialogKalderSats2,levetid:TSkjultEfterposteringKalderDrift"),
            "TSkabelon10OpgoerelsesBilledeFunktioner"},
        {"LE", QStringLiteral("saldoKvantum1:%1,saldoBelob:%1").arg(foreslaa), "TGenerelOpgoerelsesBilledeFunktioner"},
        {"ASS", QStringLiteral("saldoBelob:%1,saldoKvantum1:%1").arg(foreslaa), "TGenerelOpgoerelsesBilledeFunktioner"},
        {"TB",
            QStringLiteral(
                "saldoBelob:%1,saldoKvantum1:%1,erhvervsAndelKunNavnekonto:TPrisgruppeDialogKalderSats2ErhvervsAndel")
                .arg(foreslaa),
            "TSkabelon10OpgoerelsesBilledeFunktioner"},
        {"EJ",
            QStringLiteral("ultimoKvantum1:TDanSkjultStatusposteringKalderSkabelon15,"
                           "ultimoBelob:TDanSkjultStatusposteringKalderSkabelon15,"
                           "ultimoKvantum2:TDanSkjultStatusposteringKalderSkabelon15"),
            "TGenerelOpgoerelsesBilledeFunktioner"},
        {"SM", QStringLiteral("omsaetningBelob:%1,ultimoBelob:%1").arg(foreslaa),
            "TGenerelOpgoerelsesBilledeFunktioner"},
        {"ZM", QStringLiteral("omsaetningBelob:%1").arg(foreslaa), "TGenerelOpgoerelsesBilledeFunktioner"},
        {"DA",
            QStringLiteral("efterposteringExclBsbBelob:TGenererEfterposteringKalder18,omsaetningBelob:%1")
                .arg(foreslaa),
            "TGenerelOpgoerelsesBilledeFunktioner"},
        {"LU",
            QStringLiteral(
                "ultimoKvantum1:TDanSkjultStatusposteringKalder,ultimoKvantum2:TDanSkjultStatusposteringKalder,"
                "ultimoBelob:TDanSkjultStatusposteringKalder,saldoBelob:%1")
                .arg(foreslaa),
            "TGenerelOpgoerelsesBilledeFunktioner"},
    };
    for (const auto &s : skabeloner) {
        SCOPED_TRACE(s.Kode);
        TfrmSkabelonBillede *form = Aabn(QString::fromUtf8(s.Kode));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(Felter(form), s.Felter);
        // Must stop the test on null, since typeid on a null pointer to a polymorphic object
        // throws.
        ASSERT_NE(form->Funktioner(), nullptr);
        // typeid gives the class the object really has, so a picture using a class derived from
        // the general functions does not pass for the general one. The length in front is removed
        // as in Felter: "36TGenerelOpgoerelsesBilledeFunktioner" loses its 36.
        QString funktioner = QString::fromLatin1(typeid(*form->Funktioner()).name());
        while (!funktioner.isEmpty() && funktioner.front().isDigit())
            funktioner.remove(0, 1);
        EXPECT_EQ(funktioner, QLatin1String(s.Funktioner));
    }
}

// First every catalogue entry is followed from its class to its code and back through the
// registry, then a selection is checked for exact texts, and last the access levels. Apart from
// KÆ, no picture is opened for this.
TEST_F(FOpgorelseSkabelonTest, TheCatalogueRegistersItsPicturesOnceWithTheirCaptionsAndHelpTitles)
{
    const std::span<const TBilledKatalogPost> poster = TBilledKatalog::Poster();
    // A picture added to or taken out of the catalogue changes this number and the one after the
    // loop.
    EXPECT_EQ(poster.size(), 111U);
    QStringList koder;
    for (const TBilledKatalogPost &post : poster) {
        // The code is derived from the form class and then used to find the registered entry,
        // which must lead back to the same class. Had two classes the same code, at most one of
        // them could match the entry found.
        const QString kode = TBilledController::BilledKodeAf(post.Klasse());
        koder << kode;
        const TBilledInfo *info = TBilledController::FindBillede(kode);
        // Stops the whole test at the first unregistered picture, because the lines below read the
        // entry.
        ASSERT_NE(info, nullptr) << kode.toStdString();
        EXPECT_EQ(info->FormKlasse, post.Klasse()) << kode.toStdString();
        EXPECT_EQ(info->Kode, kode);
        EXPECT_EQ(info->Caption, QString::fromUtf8(post.MenuCaption));
    }
    // The set drops repeated codes, so two pictures sharing one would bring the size down to 110
    // although the list still has 111.
    EXPECT_EQ(QSet<QString>(koder.begin(), koder.end()).size(), 111);

    const struct
    {
        const char *Kode;
        const char *Klasse;
        // The same picture has up to three different texts. M5 is "Mellemregning 899&5" in the
        // menu, "Mellemregning 8995" as window title and plain "Mellemregning" in its help title,
        // so none of them can be assumed from another. FR and NR are the opposite case: separate
        // codes and classes with the same three texts.
        const char *Menu;
        const char *Vindue;
        const char *Hjaelp;
    } udvalg[] = {
        {"FI", "TfrmIndlaan", "&Indlån og andre tilgodehavender", "Indlån og andre tilgodehavender",
            "Hjælp til Indlån og andre tilgodehavender"},
        {"OE", "TfrmEgneProdukter", "&Egne produkter, privat andel af udgifter",
            "Egne produkter, privat andel af udgifter", "Hjælp til Egne produkter, privat andel af udgifter og moms"},
        {"IK1", "TfrmKoebAfEjendom", "&Køb af ejendom", "Køb af ejendom (8100)", "Hjælp til Køb af ejendom"},
        {"BN", "TfrmBesaetningsNedskrivning", "Forskelsbeløb (&N)", "Forskelsbeløb",
            "Hjælp til Besætningsnedskrivning"},
        {"KÆ", "TfrmOpgoerelseMarkBaelgplanter", "Olie- og b&ælgplanter (Ærter, Raps)",
            "Olie- og bælgplanter (Ærter, Raps)", "Hjælp til Olie- og bælgplanter (Ærter, Raps)"},
        {"KØ", "TfrmOpgoerelseMarkGoedning", "G&ødning", "Gødning", "Hjælp til Gødning"},
        {"LÆ", "TfrmOpgoerelseFradragLigningsmaessige", "Fradrag ligningsm&æssige", "Fradrag ligningsmæssige",
            "Hjælp til Fradrag ligningsmæssige"},
        {"NB", "TfrmOpgoerelseBeholdningAnden", "&Beholdninger og varelager",
            "Anden virksomhed - Beholdninger og varelager", "Hjælp til Anden virksomed - Beholdninger og varelager"},
        {"M5", "TfrmOpgoerelseMellemregning5", "Mellemregning 899&5", "Mellemregning 8995", "Hjælp til Mellemregning"},
        {"N8", "TfrmOpgoerelseResultatAnden8", "Resultat anden virksomhed &8 (pr. sp.)",
            "Resultat anden virksomhed 8 (8270)", "Hjælp til Resultat anden virksomhed"},
        {"FR", "TfrmFinansielleReguleringer", "Finansielle &reguleringer", "Finansielle reguleringer",
            "Hjælp til Finansielle reguleringer"},
        {"NR", "TfrmFinansielleReguleringerAnden", "Finansielle &reguleringer", "Finansielle reguleringer",
            "Hjælp til Finansielle reguleringer"},
        {"LU", "TFrmUdskudtSkat", "&Udskudt skat", "Udskudt skat", "Hjælp til Udskudt skat"},
        {"FE", "TFrmEgenkapital", "&Egenkapital", "Egenkapital", "Hjælp til Egenkapital"},
    };
    for (const auto &u : udvalg) {
        const QString kode = QString::fromUtf8(u.Kode);
        SCOPED_TRACE(u.Kode);
        const TBilledInfo *info = TBilledController::FindBillede(kode);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->FormKlasse.ClassName(), QLatin1String(u.Klasse));
        EXPECT_EQ(info->Caption, QString::fromUtf8(u.Menu));
        // The catalogue is searched by the class from the registry, which ties the two together in
        // the direction the loop above did not take.
        const TBilledKatalogPost *post = TBilledKatalog::Find(info->FormKlasse);
        ASSERT_NE(post, nullptr);
        // The ampersand belongs to the menu text alone, and for BN the whole addition "(&N)" is
        // gone from the title.
        EXPECT_EQ(TBilledKatalog::Vinduestitel(*post), QString::fromUtf8(u.Vindue));
        EXPECT_EQ(TBilledKatalog::HjaelpTitel(*post), QString::fromUtf8(u.Hjaelp));
        // The menu item's name carries the Danish letters through.
        EXPECT_EQ(TBilledController::KodeAfMenuNavn(TBilledController::MenuNavn(kode)), kode);
    }
    TfrmSkabelonBillede *form = Aabn(QString::fromUtf8("KÆ"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->BilledKode(), QString::fromUtf8("KÆ"));
    // Only the beginning is compared, so the window title may carry more text after the picture's
    // own.
    EXPECT_EQ(form->windowTitle().startsWith(QString::fromUtf8("Olie- og bælgplanter (Ærter, Raps)")), true);
    EXPECT_EQ(form->HjaelpTitel(), QString::fromUtf8("Hjælp til Olie- og bælgplanter (Ærter, Raps)"));
    EXPECT_EQ(form->BilledDele(), 31);

    // The access levels: own, through template 4, or the account pictures' base.
    const struct
    {
        const char *Kode;
        // The reading level is 98 in all rows; what separates them is the writing level, where M8
        // and FI have 60 and the others 80.
        int Laes;
        int Skriv;
    } adgange[] = {{"FT", 98, 80}, {"FV", 98, 80}, {"NI", 98, 80}, {"NT", 98, 80}, {"M9", 98, 80}, {"GT", 98, 80},
        {"SM", 98, 80}, {"ZM", 98, 80}, {"OE", 98, 80}, {"OP", 98, 80}, {"M8", 98, 60}, {"FI", 98, 60}};
    for (const auto &a : adgange) {
        SCOPED_TRACE(a.Kode);
        // The levels are read from the registered class without opening the picture. The result of
        // FindBillede is used unchecked, so a code added to the table must be one that is
        // registered.
        const TAdgang *adgang = TBilledController::FindBillede(QString::fromUtf8(a.Kode))->FormKlasse.FindAdgang();
        ASSERT_NE(adgang, nullptr);
        EXPECT_EQ(adgang->GetLaeseAdgang(), a.Laes);
        EXPECT_EQ(adgang->GetSkriveAdgang(), a.Skriv);
    }
}

// The rules are asked directly with lines made for the purpose, so nothing depends on which
// accounts the demo farm has. Three things are covered: which cells are locked, which type a new
// line gets, and which pictures ask before a change.
TEST_F(FOpgorelseSkabelonTest, TheTemplatesRulesLockCellsAndFillNewLines)
{
    const struct
    {
        const char *Kode;
        // The two specification flags belong to the system object and not to the line, while the
        // three fields after them describe the line itself.
        bool Skat;
        bool Drift;
        bool Gemt;
        QChar Type;
        int KontoGrund;
        bool ProcentFordeling;
        const char *Egenskab;
        bool Tilladt;
    } celler[] = {
        // Quantities of an operating line are locked only with both specifications chosen.
        {"KK", true, true, true, u'D', 1010, false, "ultimoKvantum1", false},
        {"KK", true, true, true, u'D', 1010, false, "ultimoKvantum2", false},
        {"KK", true, false, true, u'D', 1010, false, "ultimoKvantum2", true},
        {"KK", false, true, true, u'D', 1010, false, "ultimoKvantum1", true},
        {"KK", true, true, true, u'F', 1010, false, "ultimoKvantum2", true},
        {"KK", true, true, true, u'S', 1010, false, "ultimoKvantum1", true},
        {"KK", true, true, true, u'D', 1010, false, "ultimoBelob", true},
        {"BH", true, true, true, u'D', 1110, false, "ultimoKvantum1", false},
        {"BH", true, true, true, u'D', 1110, false, "ultimoKvantum2", true},
        // The life of tax depreciation: not on a new line, nor on 9400 to 9599.
        {"AOS", false, false, true, u'S', 9399, false, "levetid", true},
        {"AOS", false, false, true, u'S', 9400, false, "levetid", false},
        {"AOS", false, false, true, u'S', 9599, false, "levetid", false},
        {"AOS", false, false, true, u'S', 9600, false, "levetid", true},
        {"AOS", false, false, false, u'S', 9600, false, "levetid", false},
        {"AOD", false, false, true, u'D', 9400, false, "levetid", true},
        // The business share only on the saved name account with a percentage distribution.
        {"TB", false, false, true, u'F', 8300, true, "erhvervsAndelKunNavnekonto", true},
        {"TB", false, false, false, u'F', 8300, true, "erhvervsAndelKunNavnekonto", false},
        {"TB", false, false, true, u'F', 8301, true, "erhvervsAndelKunNavnekonto", false},
        {"TB", false, false, true, u'F', 8300, false, "erhvervsAndelKunNavnekonto", false},
    };
    // The code of the picture now open. Consecutive rows with the same code share one picture, so
    // the seven KK rows open it once; rows should therefore stay grouped by code, or the test
    // opens more pictures than it needs.
    QString aaben;
    for (const auto &c : celler) {
        // A failing row is recognised by its trace, for example "KK 1010 ultimoKvantum2
        // Dtruefalsetrue" for the third row. The type is narrowed to char so that it prints as a
        // letter.
        SCOPED_TRACE(::testing::Message() << c.Kode << " " << c.KontoGrund << " " << c.Egenskab << " "
                                          << char(c.Type.unicode()) << c.Skat << c.Drift << c.Gemt);
        if (aaben != QLatin1String(c.Kode)) {
            ASSERT_NE(Aabn(QString::fromUtf8(c.Kode)), nullptr);
            aaben = QString::fromUtf8(c.Kode);
        }
        // Set for each row, also when false, because the system object keeps the values of the row
        // before. They are changed while the picture is open, so the rule has to read them when
        // asked and not once at opening.
        FSystem->SetopgaveValgSpecifikationSkat(c.Skat);
        FSystem->SetopgaveValgSpecifikationDrift(c.Drift);
        TOpgoerelseStateCO *linie = NyLinie(c.Gemt, c.Type, c.KontoGrund);
        linie->SetprocentFordelingAnvendes(c.ProcentFordeling);
        // Starts as true so that a false can come only from the call. The rows expecting true pass
        // when the rule leaves the value alone, as for ultimoBelob on KK.
        bool tilladt = true;
        FForm->PrimaerFeltRedigerbar(linie, QString::fromLatin1(c.Egenskab), tilladt);
        // An expectation, so the line is freed below and the remaining rows still run after a
        // mismatch.
        EXPECT_EQ(tilladt, c.Tilladt);
        linie->Free();
    }

    // A new line the user has not begun takes the picture's accounting type.
    const struct
    {
        const char *Kode;
        // A blank means that the user has not chosen a type yet. The row KK with S shows that a
        // type already chosen is kept, and FI that a picture without a type of its own leaves the
        // blank.
        QChar Start;
        QChar Type;
    } nye[] = {{"KK", u' ', u'F'}, {"BH", u' ', u'F'}, {"KK", u'S', u'S'}, {"AOS", u' ', u'S'}, {"AOD", u' ', u'D'},
        {"ASS", u' ', u'S'}, {"ASD", u' ', u'D'}, {"LU", u' ', u'D'}, {"FI", u' ', u' '}};
    for (const auto &n : nye) {
        SCOPED_TRACE(n.Kode);
        ASSERT_NE(Aabn(QString::fromUtf8(n.Kode)), nullptr);
        // Neither saved nor given an account, as a line is before the user has begun on it.
        TOpgoerelseStateCO *linie = NyLinie(false, n.Start, 0);
        FForm->InitierNyLinie(linie);
        EXPECT_EQ(linie->regnskabstype(), n.Type);
        linie->Free();
    }
    // The depreciation overviews confirm the recalculation before a change; the others do not.
    for (const auto &[kode, bekraeft] : {std::pair{"AOS", true}, {"AOD", true}, {"ASS", false}, {"KK", false}}) {
        ASSERT_NE(Aabn(QString::fromUtf8(kode)), nullptr);
        // AOS and AOD have to answer true; ASS is included because it is a close relative of AOS
        // that must not ask.
        EXPECT_EQ(FForm->BekraeftBeregningFoerRet(), bekraeft) << kode;
    }
}

// The commands are followed through two states: first with no dialog registered, then with
// recording functions in their place. After that come the commands that a template hides or turns
// off regardless of what is registered.
TEST_F(FOpgorelseSkabelonTest, TheDepreciationCommandsWaitForTheirDialogs)
{
    // Clearing both registrations gives a known start whatever was registered before; the fixture
    // gives the old ones back in TearDown.
    RegistrerTjeneste<TBilledAfskrivningSpecifikation>(nullptr);
    RegistrerTjeneste<TBilledAfskrivningSummer>(nullptr);
    ASSERT_NE(Aabn(QStringLiteral("AOS")), nullptr);
    // Object names are case-sensitive, and this one has a capital S on AOS, while the
    // corresponding action on AOD is called "mmiAabenspecifikation".
    auto *aaben = FForm->findChild<QAction *>(QStringLiteral("mmiAabenSpecifikation"));
    auto *summer = FForm->findChild<QAction *>(QStringLiteral("mniVisSummer"));
    ASSERT_NE(aaben, nullptr);
    ASSERT_NE(summer, nullptr);
    // The enabled states are worked out in this call, so it is made again below after the dialogs
    // are registered.
    FForm->UpdateControlStates();
    EXPECT_FALSE(aaben->isEnabled());
    EXPECT_FALSE(summer->isEnabled());
    EXPECT_EQ(aaben->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_EQ(summer->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));

    // Both recording functions add to this list, so it shows which dialog was called, with what
    // and in which order.
    QStringList kald;
    RegistrerTjeneste<TBilledAfskrivningSpecifikation>(
        [&kald](TfrmOpgorelseBillede *, TKOVObjectList *, const TKOVError *, int Konto, const QString &Undertype) {
            kald << QStringLiteral("specifikation %1 %2").arg(Undertype).arg(Konto);
            return 1;
        });
    RegistrerTjeneste<TBilledAfskrivningSummer>([&kald](bool AosAss, const TKOVObjectList *, const TKOVObjectList *) {
        // The bool is written as a number, so "summer 1" means that AosAss was true.
        kald << QStringLiteral("summer %1").arg(AosAss);
    });
    FForm->UpdateControlStates();
    // The sums need no current line, unlike the specification further down, and can be tested
    // without regard to the data in the grid.
    EXPECT_TRUE(summer->isEnabled());
    summer->trigger();
    // The whole list is compared, which also shows that one trigger made exactly one call and did
    // not touch the specification.
    EXPECT_EQ(kald, QStringList{QStringLiteral("summer 1")});
    // The specification needs a current line; the demo farm's machinery is one.
    if (FForm->grPrimaerKonti->GetCurrentObject()) {
        EXPECT_TRUE(aaben->isEnabled());
        aaben->trigger();
        // Has to stop on a wrong size, because the next line reads the second entry; the first is
        // the sums call from above.
        ASSERT_EQ(kald.size(), 2);
        // The account number at the end depends on which line is current, so only the part in
        // front of it is compared.
        EXPECT_TRUE(kald.at(1).startsWith(QStringLiteral("specifikation AOS "))) << kald.at(1).toStdString();
    }
    // The internal-turnover button is gone from both overviews and the totals.
    for (const char *kode : {"AOS", "AOD", "ASS"}) {
        ASSERT_NE(Aabn(QString::fromUtf8(kode)), nullptr);
        auto *intern = FForm->findChild<QAction *>(QStringLiteral("tbInternOmsaetning"));
        // The action must still exist, since the check is that it is hidden and not that it was
        // removed.
        ASSERT_NE(intern, nullptr);
        EXPECT_FALSE(intern->isVisible()) << kode;
    }
    // The totals of the total pictures stay off once shown.
    auto *samlet = FForm->findChild<QAction *>(QStringLiteral("mniVisSummer"));
    // FForm is still ASS here, the last code of the loop above. The sums dialog is registered at
    // this point, so the action can't be off merely for want of a dialog, as it was at the start
    // of the test.
    ASSERT_NE(samlet, nullptr);
    FForm->UpdateControlStates();
    EXPECT_FALSE(samlet->isEnabled());

    // The pictures' own commands that a template turns off, whatever the picture's rules would say.
    const struct
    {
        const char *Kode;
        const char *Punkt;
        // The two KK rows are the counterpart: they show that an action stays on where the
        // template does not turn it off, so the false rows are not just the effect of every
        // update.
        bool Aktiv;
    } slukkede[] = {{"AOS", "mniNy", false}, {"AOD", "mniVisKontokort", false}, {"AOS", "mniPosteringsforslag", false},
        {"ASS", "mniInternOmsaetning", false}, {"TB", "mniSorterPaaSted", false}, {"EJ", "mniSorterPaaSted", false},
        {"KK", "mniSorterPaaSted", true}, {"KK", "mniNy", true}};
    for (const auto &p : slukkede) {
        SCOPED_TRACE(::testing::Message() << p.Kode << " " << p.Punkt);
        ASSERT_NE(Aabn(QString::fromUtf8(p.Kode)), nullptr);
        QAction *punkt = FForm->findChild<QAction *>(QString::fromLatin1(p.Punkt));
        // Not every picture need have the action at this point. A plain one with the expected
        // object name is then put under the form, which owns it, so that the update can find it by
        // name and the row still tests the template's rule.
        if (!punkt) {
            punkt = new QAction(FForm.get());
            punkt->setObjectName(QString::fromLatin1(p.Punkt));
        }
        // Turned on beforehand, so that an action found off afterwards was turned off by the
        // update itself.
        punkt->setEnabled(true);
        FForm->UpdateControlStates();
        EXPECT_EQ(punkt->isEnabled(), p.Aktiv);
    }

    // The write-down picture offers its difference amounts.
    ASSERT_NE(Aabn(QStringLiteral("BN")), nullptr);
    auto *forskel = FForm->findChild<QAction *>(QStringLiteral("mniVisForskelsbeloeb"));
    ASSERT_NE(forskel, nullptr);
    EXPECT_EQ(forskel->text(), QString::fromUtf8("Vis &forskelsbeløb..."));
}

// A command can stand in a menu without its shortcut working, and the other way round, so the two
// are checked apart: the table for menu and shortcut holder, and at the end a real key press.
TEST_F(FOpgorelseSkabelonTest, TheTemplatesCommandsSitInThePicturesMenusAndTheirShortcutsFire)
{
    const QKeySequence ctrlE(Qt::CTRL | Qt::Key_E);
    // The actions of the picture that answer a shortcut, by name.
    const auto medGenvej = [this](const QKeySequence &Genvej) {
        // The actions added to the form itself are searched, not those of its menus. All names
        // with the shortcut are joined, so two holders would give "a,b" and fail the comparison;
        // Qt fires neither action when a shortcut is ambiguous. The form is looked up at each
        // call, so the function follows the picture now open.
        QStringList navne;
        for (const QAction *punkt : FForm->actions()) {
            if (punkt->shortcut() == Genvej)
                navne << punkt->objectName();
        }
        return navne.join(u',');
    };
    const struct
    {
        const char *Kode;
        const char *Punkt;
        const char *Menu;
        // The expected holder of Ctrl+E belongs to the picture and not to the command in the same
        // row. On AOS, AOD and ASS it is the sums, while BN and EJ have it on mniKursoversigt.
        const char *CtrlE;
    } tilfaelde[] = {{"AOS", "mniVisSummer", "mniFunktioner", "mniVisSummer"},
        {"AOS", "mmiAabenSpecifikation", "mniFunktioner", "mniVisSummer"},
        {"AOD", "mniVisSummer", "mniFunktioner", "mniVisSummer"},
        {"AOD", "mmiAabenspecifikation", "mniFunktioner", "mniVisSummer"},
        {"ASS", "mniVisSummer", "mniFunktioner", "mniVisSummer"},
        {"BN", "mniVisForskelsbeloeb", "mniVis", "mniKursoversigt"},
        {"EJ", "mniVurderingsoplysninger", "mniVis", "mniKursoversigt"}};
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(::testing::Message() << t.Kode << " " << t.Punkt);
        ASSERT_NE(Aabn(QString::fromUtf8(t.Kode)), nullptr);
        auto *menu = FForm->findChild<QMenu *>(QString::fromLatin1(t.Menu));
        ASSERT_NE(menu, nullptr);
        // Only the entries directly in the menu are collected; a command moved into a submenu
        // would no longer be found.
        QStringList punkter;
        for (const QAction *punkt : menu->actions())
            punkter << punkt->objectName();
        EXPECT_TRUE(punkter.contains(QString::fromLatin1(t.Punkt))) << punkter.join(u',').toStdString();
        // An exact comparison: a picture that gave the sums Ctrl+E without taking it from
        // mniKursoversigt would fail here with both names.
        EXPECT_EQ(medGenvej(ctrlE), QString::fromLatin1(t.CtrlE));
    }

    // Ctrl+E on the depreciation overview opens its sums.
    QStringList kald;
    // Registered before the picture is opened and its states updated, since the action must be
    // enabled for the shortcut to work.
    RegistrerTjeneste<TBilledAfskrivningSummer>([&kald](bool AosAss, const TKOVObjectList *, const TKOVObjectList *) {
        kald << QStringLiteral("summer %1").arg(AosAss);
    });
    ASSERT_NE(Aabn(QStringLiteral("AOS")), nullptr);
    FForm->UpdateControlStates();
    // Qt delivers shortcuts in the active window only, so the key press must wait until the
    // activation has taken effect.
    FForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FForm.get()));
    // The key goes to the grid, where the cursor would be during work, and not to the action. The
    // test thus covers that the shortcut reaches the form from a child control.
    QTest::keyClick(FForm->grPrimaerKonti, Qt::Key_E, Qt::ControlModifier);
    // Exactly one entry is expected: the key must neither miss the command nor start it twice, and
    // AosAss must be true for AOS.
    EXPECT_EQ(kald, QStringList{QStringLiteral("summer 1")});
}

} // namespace FOpgorelseSkabelonTest
} // namespace StandinTest
