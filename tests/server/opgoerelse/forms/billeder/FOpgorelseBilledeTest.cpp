// The account-based statement picture against the stand-in, as the demo consultant works on Østergård
// (property 10001, system number 5001) in its task period, through a small template of the bank picture
// "FI" with a test double of the line functions: the load of the stand-in's lines and status, the tabs of
// the parts mask, the cells that may be edited and their colours, the commit of a changed closing amount,
// the refusals of a line (red, with its error, kept changed), the refused recalculation that selects the
// account in error, and the deferred load.

#include <functional>
#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/VentPaa.h"

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/StatusoplysningerStateCO.h"
#include "modules/opgoerelse/controlclasses/PosteringsGruppeFunktioner.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelse/forms/billeder/BilledStatusPanel.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBillede.h"
#include "modules/opgoerelse/forms/billeder/frameTilknyttedeKonti.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "server/opgoerelse/forms/OpgoerelseBilledeFixture.h"

// Qt's class names of screens in a named namespace would carry it: the Qt classes stay anonymous.
namespace {

// What the template's callers ask of the line functions; refusals as the posting dialogs' proposal makes them.
class TTestLinieFunktioner : public TAbstraktOpgoerelsesBilledeFunktioner
{
public:
    explicit TTestLinieFunktioner(TfrmOpgorelseBillede *Form)
        : FForm(Form)
    { }

    bool ErOptaget() override { return false; }
    TfrmOpgorelseBillede *Billedform() override { return FForm; }
    bool KontokortTilstand() override { return false; }
    void SaetKontokortTilstand(bool) override { }
    QString KontokortBilledKode() override { return QString(); }
    void SaetKontokortBilledKode(const QString &) override { }
    QString ValgtBilledKode() override { return QString(); }
    void SaetValgtBilledKode(const QString &) override { }
    void KonteringAfPrisgrupper() override { }
    void KontrollerOversigt() override { }
    void SupplerendeOplysningerDialog() override { }
    void RetPrimo() override { }
    void PrisgrupperDialog() override { }
    void PrisgruppeFraLinie(TOpgoerelseStateCO *, bool) override { }
    bool DanSkjultStatuspostering(
        TOpgoerelseStateCO *, TKOVError *&, const TStatusposteringUdfyld &, TAbstraktLinievisFunktionskalder *) override
    {
        return false;
    }
    // A proposal for the first changed group: another changed group and an amount of a thousand million or
    // more are refused on the line.
    bool ForeslaaEfterposteringer(int, bool, bool &Gemt, TPosteringStateCO *) override
    {
        Gemt = false;
        auto *linie = static_cast<TOpgoerelseStateCO *>(FForm->grPrimaerKonti->GetCurrentObject());
        const TPosteringsGruppeFunktioner::TAendringer aendringer = TPosteringsGruppeFunktioner::AendredeFelter(linie);
        int gruppe = 0;
        while (gruppe < TPosteringsGruppeFunktioner::Grupper && aendringer[std::size_t(gruppe)] == 0)
            ++gruppe;
        TKOVError *fejl = nullptr;
        TPosteringsGruppeFunktioner::TjekAndreGrupper(gruppe, aendringer, fejl);
        if (!fejl && gruppe == 2 && linie->beregnetUltimoBelob() - linie->ultimoBelob() <= -1e9)
            fejl = TKOVError::CreateCode(QString(), 1702105, QString());
        if (fejl) {
            linie->SetError(fejl);
            throw EKOVSaveException(linie);
        }
        Forslag.append(linie->ultimoBelob());
        return true;
    }
    void IndtastEfterposteringer(TOpgoerelseStateCO *, TPosteringStateCO *) override { }
    bool GenererEfterpostering(
        TOpgoerelseStateCO *, const QString &, TKOVError *&, TEfterposteringSetterKlasse) override
    {
        return false;
    }
    bool GemKvantum1Statuspostering(TOpgoerelseStateCO *, TKOVError *&) override { return false; }

    TfrmOpgorelseBillede *FForm;
    QList<double> Forslag;
};

// Remembers the fields whose caller the picture called.
QStringList &KaldteFelter()
{
    static QStringList felter;
    return felter;
}

// The closing amount's caller proposes a posting, which looks at every group changed; the balance's posts its own
// field alone, as a closing quantity's does.
class TTestFeltKalder : public TAbstraktLinievisFunktionskalder
{
public:
    explicit TTestFeltKalder(QString Felt)
        : FFelt(std::move(Felt))
    { }
    bool Kald(TAbstraktOpgoerelsesBilledeFunktioner *Funktioner, TOpgoerelseStateCO *, TKOVError *&) override
    {
        KaldteFelter().append(FFelt);
        if (FFelt == u"saldoBelob")
            return true;
        bool gemt = false;
        return Funktioner->ForeslaaEfterposteringer(0, false, gemt, nullptr);
    }

private:
    QString FFelt;
};

const TQ27Kolonne kTestIndlaanKolonner[] = {
    {"T", "", "tjekKode", tyBoolean, 20, 1, 0, 0, taCenter, true},
    {"Type", "", "regnskabstype", tyString, 30, 1, 0, 0, taLeftJustify, true},
    {"Konto", "", "kontonummer", tyEmbedded, 70, 7, 0, 0, taLeftJustify, true},
    {"Tekst", "", "kontotekst", tyString, 200, 40},
    {"Primo", "", "primoBelob", tyNumeric, 100, 15, 13, 2, taRightJustify, false, true, true},
    {"Saldo", "", "saldoBelob", tyNumeric, 100, 15, 13, 2, taRightJustify, true, true, true},
    {"Ultimo", "", "ultimoBelob", tyNumeric, 100, 15, 13, 2, taRightJustify, true, true, true},
    {"St", "", "kodeSted", tyInteger, 30, 2, 2, 0, taRightJustify},
    {"Prod", "", "produktionsgren", tyInteger, 40, 4, 4, 0, taRightJustify},
};

// The bank picture as a template fills it in: its lines, the linked accounts and the notes.
class TfrmTestIndlaan : public TfrmOpgorelseBillede
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "FI")

public:
    Q_INVOKABLE explicit TfrmTestIndlaan(QWidget *Owner = nullptr)
        : TfrmOpgorelseBillede(Owner)
    {
        TilfoejKolonner(grPrimaerKonti, kTestIndlaanKolonner);
        for (const QString &felt : {QStringLiteral("saldoBelob"), QStringLiteral("ultimoBelob")})
            RegistrerPosteringsfelter({felt}, [felt] { return std::make_unique<TTestFeltKalder>(felt); });
        setAnvendSortering(1U << GridPrimaer);
    }

    QString HjaelpTitel() const override { return QStringLiteral("Indlån"); }
    int BilledDele() const override
    {
        return BILLEDDEL_PRIMAERE_KONTI | BILLEDDEL_TILKNYTTEDE_KONTI | BILLEDDEL_NOTATER;
    }
    TOpgoerelsesBilledeFunktionerKlasse FunktionerKlasse() const override
    {
        return [](TfrmOpgorelseBillede *Form) -> TAbstraktOpgoerelsesBilledeFunktioner * {
            return new TTestLinieFunktioner(Form);
        };
    }
};

} // namespace

namespace StandinTest {
namespace FOpgorelseBilledeTest {

class FOpgorelseBilledeTest : public OpgoerelseBilledeSkaermTest<TfrmOpgorelseBillede>
{
protected:
    bool SidsteAar() const override { return false; }

    void SetUp() override
    {
        OpgoerelseBilledeSkaermTest::SetUp();
        if (HasFatalFailure())
            return;
        KaldteFelter().clear();
    }

    void TearDown() override
    {
        FForm.reset();
        Koer();
        EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(u'\n').toStdString();
        OpgoerelseBilledeSkaermTest::TearDown();
    }

    TfrmOpgorelseBillede *Aabn()
    {
        FForm = std::make_unique<TfrmTestIndlaan>();
        FForm->resize(1200, 800);
        FForm->show();
        Koer();
        return FForm.get();
    }

    TTestLinieFunktioner *Funktioner() const { return static_cast<TTestLinieFunktioner *>(FForm->Funktioner()); }

    // The index of the line of the account (basic account * 100 + sub-account); -1 when none shows it.
    int Linie(int Konto) const
    {
        TKOVObjectList *linier = FForm->grPrimaerKonti->GetObjectList();
        for (int i = 0; i < linier->Count(); ++i) {
            auto *l = static_cast<TOpgoerelseStateCO *>(linier->Objects(i));
            if (l->kontoGrund() * 100 + l->kontoSpecifikation() == Konto)
                return i;
        }
        return -1;
    }

    TOpgoerelseStateCO *LinieObjekt(int Indeks) const
    {
        return static_cast<TOpgoerelseStateCO *>(FForm->grPrimaerKonti->GetObjectList()->Objects(Indeks));
    }

    int Kolonne(const char *Egenskab) const
    {
        int kolonne = -1;
        FForm->grPrimaerKonti->FindColumnByProperty(QString::fromLatin1(Egenskab), false, kolonne);
        return kolonne;
    }

    // Types Tekst into the cell of the line and the property, as the user would, and leaves the line.
    void Skriv(int Indeks, const char *Egenskab, const QString &Tekst)
    {
        TQ27Grid *grid = FForm->grPrimaerKonti;
        // A user reads a line's refusal before typing on: its keys are dropped until a pause.
        ASSERT_TRUE(VentPaa([] { return !TQ27Grid::HolderTaster(); }));
        grid->setFocus();
        grid->FocusCell(Kolonne(Egenskab), grid->FixedRows() + Indeks, true);
        QWidget *editor = grid->Editor();
        ASSERT_NE(editor, nullptr) << Egenskab;
        if (auto *felt = qobject_cast<QLineEdit *>(editor))
            felt->selectAll();
        QTest::keyClicks(editor, Tekst);
        grid->UpdateCurrentCell();
    }

    bool GemRaekke()
    {
        const bool gemt = FForm->grPrimaerKonti->UpdateCurrentRow();
        Koer();
        return gemt;
    }

    void Farver(int Indeks, const char *Egenskab, QColor &Baggrund, QColor &Tekst) const
    {
        TQ27Grid *grid = FForm->grPrimaerKonti;
        const int kolonne = Kolonne(Egenskab);
        QFont skrift;
        grid->CellColors(
            kolonne, grid->FixedRows() + Indeks, grid->GetColumnByGridCol(kolonne), Baggrund, Tekst, skrift);
    }
};

TEST_F(FOpgorelseBilledeTest, TheDeferredLoadShowsTheStandinsLinesStatusAndTheTabsOfTheMask)
{
    FForm = std::make_unique<TfrmTestIndlaan>();
    FForm->show();
    // Nothing is read before the event that opened the picture is over.
    EXPECT_EQ(FForm->grPrimaerKonti->GetObjectList()->Count(), 0);
    Koer();
    for (const int konto : {601000, 601005, 611000})
        EXPECT_GE(Linie(konto), 0) << konto;
    const int bank = Linie(601000);
    ASSERT_GE(bank, 0);
    EXPECT_EQ(LinieObjekt(bank)->kontotekst().isEmpty(), false);
    EXPECT_EQ(LinieObjekt(bank)->defaultRaekkefoelge(), bank);
    // A line without a place or a branch (-1) shows those cells empty; a place shows.
    ASSERT_EQ(LinieObjekt(bank)->kodeSted(), -1);
    for (const char *egenskab : {"kodeSted", "produktionsgren"})
        EXPECT_EQ(FForm->grPrimaerKonti->Cells(Kolonne(egenskab), FForm->grPrimaerKonti->FixedRows() + bank), QString())
            << egenskab;
    LinieObjekt(bank)->SetkodeSted(2);
    FForm->grPrimaerKonti->RedrawRow(FForm->grPrimaerKonti->FixedRows() + bank);
    EXPECT_EQ(FForm->grPrimaerKonti->Cells(Kolonne("kodeSted"), FForm->grPrimaerKonti->FixedRows() + bank),
        QStringLiteral("2"));
    LinieObjekt(bank)->SetkodeSted(-1);
    ASSERT_NE(FForm->Statusoplysninger(), nullptr);
    EXPECT_TRUE(FForm->StatusPanel()->edTilstandDrift->text().isEmpty());
    EXPECT_FALSE(FForm->frameErrorPanel->HarLinier());
    // Calculated, the picture reloads and shows its state.
    FForm->Genberegn(2);
    Koer();
    EXPECT_EQ(FForm->StatusPanel()->edTilstandDrift->text(), QStringLiteral("Beregnet"));
    EXPECT_GE(Linie(601000), 0);

    const struct
    {
        QRadioButton *Fane;
        bool Aktiv;
    } faner[] = {
        {FForm->rbSupplerendeOplysninger, false},
        {FForm->rbNotater, true},
        {FForm->rbKontroller, true},
        {FForm->rbTilknyttedeKonti, true},
        {FForm->rbTilknyttedeSupplerende, false},
    };
    for (const auto &f : faner)
        EXPECT_EQ(f.Fane->isEnabled(), f.Aktiv) << f.Fane->objectName().toStdString();
    EXPECT_TRUE(FForm->rbNotater->isChecked());

    // A user of type 30 or above never gets the notes.
    FSystem->SetaktuelBrugertype(31);
    FForm->OpdaterFaner();
    EXPECT_FALSE(FForm->rbNotater->isEnabled());

    // A reload empties the grid first and reads it again after the event.
    FForm->GenindlaesData();
    EXPECT_EQ(FForm->grPrimaerKonti->GetObjectList()->Count(), 0);
    Koer();
    EXPECT_GE(Linie(601000), 0);
}

TEST_F(FOpgorelseBilledeTest, CellsThatMayNotBeEditedAreGreyAndALineInErrorIsRed)
{
    Aabn();
    const int bank = Linie(601000);
    ASSERT_GE(bank, 0);
    const struct
    {
        const char *Egenskab;
        bool Graa;
    } celler[] = {
        {"kontotekst", true},
        // Account key fields only on a new line.
        {"regnskabstype", true},
        {"kontonummer", true},
        {"primoBelob", true},
        {"ultimoBelob", false},
        {"saldoBelob", false},
    };
    FForm->grPrimaerKonti->SetRow(FForm->grPrimaerKonti->FixedRows() + bank + 1 < FForm->grPrimaerKonti->RowCount()
            ? FForm->grPrimaerKonti->FixedRows() + bank + 1
            : FForm->grPrimaerKonti->FixedRows());
    for (const auto &c : celler) {
        QColor baggrund, tekst;
        Farver(bank, c.Egenskab, baggrund, tekst);
        EXPECT_EQ(baggrund == TQ27Grid::ReadOnlyColor(), c.Graa) << c.Egenskab;
        EXPECT_NE(tekst, QColor(0xFF, 0, 0)) << c.Egenskab;
    }
    LinieObjekt(bank)->SetError(TKOVError::CreateCode(QString(), 1702105, QString()));
    QColor baggrund, tekst;
    Farver(bank, "kontotekst", baggrund, tekst);
    EXPECT_EQ(tekst, QColor(0xFF, 0, 0));

    // A line of type 'D' is read-only once the operating statement reads "Låst".
    LinieObjekt(bank)->SetError(nullptr);
    LinieObjekt(bank)->Setregnskabstype(u'D');
    FForm->Statusoplysninger()->SettilstandDrift(QString::fromUtf8("Låst"));
    EXPECT_FALSE(FForm->LinieMaaRettes(LinieObjekt(bank)));
    FForm->Statusoplysninger()->SettilstandDrift(QStringLiteral("Beregnet"));
    EXPECT_TRUE(FForm->LinieMaaRettes(LinieObjekt(bank)));
}

TEST_F(FOpgorelseBilledeTest, AChangedClosingAmountCallsItsFieldsCallerAndARefusalKeepsTheLineRed)
{
    Aabn();
    const int bank = Linie(601000);
    ASSERT_GE(bank, 0);
    const double ultimo = LinieObjekt(bank)->ultimoBelob();

    Skriv(bank, "ultimoBelob", QStringLiteral("1234"));
    EXPECT_TRUE(FForm->LinieAendret());
    EXPECT_TRUE(GemRaekke());
    EXPECT_EQ(KaldteFelter(), QStringList{QStringLiteral("ultimoBelob")});
    ASSERT_EQ(Funktioner()->Forslag.size(), 1);
    EXPECT_DOUBLE_EQ(Funktioner()->Forslag.front(), 1234.0);
    EXPECT_FALSE(FForm->LinieAendret());
    EXPECT_EQ(LinieObjekt(bank)->Error(), nullptr);

    // Figures of two groups changed stop the commit before any is posted, whichever field's caller comes first: the
    // balance's alone would post the balance and drop the closing amount without a word.
    const struct
    {
        const char *Navn;
        std::vector<std::pair<const char *, QString>> Felter;
        int Kode;
        QStringList Kaldt;
    } afvisninger[] = {
        {"a difference of a thousand million",
            {{"ultimoBelob", QString::number(ultimo + 1e9, 'f', 2).replace(u'.', u',')}}, 1702105,
            {QStringLiteral("ultimoBelob")}},
        {"two groups changed", {{"saldoBelob", QStringLiteral("1")}, {"ultimoBelob", QStringLiteral("2")}}, 1702014,
            {}},
    };
    for (const auto &a : afvisninger) {
        SCOPED_TRACE(a.Navn);
        FForm->GenindlaesData();
        Koer();
        KaldteFelter().clear();
        const int linie = Linie(601000);
        for (const auto &[felt, tekst] : a.Felter)
            Skriv(linie, felt, tekst);
        EXPECT_FALSE(GemRaekke());
        EXPECT_EQ(KaldteFelter(), a.Kaldt);
        ASSERT_NE(LinieObjekt(linie)->Error(), nullptr);
        EXPECT_EQ(LinieObjekt(linie)->Error()->Code(), a.Kode);
        EXPECT_TRUE(FForm->LinieAendret());
        EXPECT_TRUE(FForm->frameErrorPanel->HarFejlkode(a.Kode));
        QColor baggrund, tekst;
        Farver(linie, "kontotekst", baggrund, tekst);
        EXPECT_EQ(tekst, QColor(0xFF, 0, 0));
        // The user may not leave the picture with the edit.
        EXPECT_FALSE(FForm->KanForlade());
        EXPECT_TRUE(FForm->frameErrorPanel->HarFejlkode(TfrmOpgorelseBillede::FejlIkkeGemt));
        FForm->Fortryd();
        EXPECT_FALSE(FForm->LinieAendret());
    }
}

TEST_F(FOpgorelseBilledeTest, EnteringAndLeavingACellKeepsTheLineUnchangedAndUndoFreesThePicture)
{
    Aabn();
    const int bank = Linie(601000);
    ASSERT_GE(bank, 0);
    TQ27Grid *grid = FForm->grPrimaerKonti;
    // Entered by a click and by Tab, left without a key typed: nothing changed, the picture may be left.
    const struct
    {
        const char *Navn;
        std::function<void()> Gaa;
    } veje[] = {
        {"clicked", [&] { grid->FocusCell(Kolonne("ultimoBelob"), grid->FixedRows() + bank, true); }},
        {"tabbed",
            [&] {
                grid->FocusCell(Kolonne("saldoBelob"), grid->FixedRows() + bank, true);
                QTest::keyClick(grid->Editor() ? grid->Editor() : static_cast<QWidget *>(grid), Qt::Key_Tab);
            }},
    };
    for (const auto &v : veje) {
        SCOPED_TRACE(v.Navn);
        grid->setFocus();
        v.Gaa();
        Koer();
        ASSERT_NE(grid->Editor(), nullptr);
        EXPECT_FALSE(FForm->LinieAendret());
        // The cell stored as it shows, as leaving the picture stores it, is no change.
        grid->StoreCellValue();
        Koer();
        EXPECT_FALSE(FForm->LinieAendret());
        EXPECT_TRUE(FForm->KanForlade());
        EXPECT_FALSE(FForm->frameErrorPanel->HarFejlkode(TfrmOpgorelseBillede::FejlIkkeGemt));
        EXPECT_TRUE(KaldteFelter().isEmpty());
    }

    // A key typed makes the line changed until "Fortryd" takes it back.
    grid->FocusCell(Kolonne("ultimoBelob"), grid->FixedRows() + bank, true);
    ASSERT_NE(grid->Editor(), nullptr);
    QTest::keyClicks(grid->Editor(), QStringLiteral("1"));
    EXPECT_TRUE(FForm->LinieAendret());
    EXPECT_FALSE(FForm->KanForlade());
    FForm->Fortryd();
    Koer();
    EXPECT_FALSE(FForm->LinieAendret());
    EXPECT_TRUE(FForm->KanForlade());
    EXPECT_TRUE(KaldteFelter().isEmpty());
}

// Ctrl+Z, the shortcut that "Fortryd" shows, typed in the cell being edited undoes the line as "Fortryd" does,
// pressed once or twice.
TEST_F(FOpgorelseBilledeTest, CtrlZInTheCellUndoesTheLineAsFortrydDoes)
{
    Aabn();
    QApplication::setActiveWindow(FForm.get());
    const int bank = Linie(601000);
    ASSERT_GE(bank, 0);
    TQ27Grid *grid = FForm->grPrimaerKonti;
    const int raekke = grid->FixedRows() + bank;
    const QString vist = grid->Cells(Kolonne("ultimoBelob"), raekke);
    for (const int tryk : {1, 2}) {
        SCOPED_TRACE(tryk);
        grid->setFocus();
        grid->FocusCell(Kolonne("ultimoBelob"), raekke, true);
        ASSERT_NE(grid->Editor(), nullptr);
        QTest::keyClicks(grid->Editor(), QStringLiteral("9"));
        ASSERT_TRUE(FForm->LinieAendret());
        for (int i = 0; i < tryk; ++i) {
            QWidget *fokus = QApplication::focusWidget();
            ASSERT_NE(fokus, nullptr);
            QTest::keyClick(fokus, Qt::Key_Z, Qt::ControlModifier);
            Koer();
        }
        EXPECT_FALSE(FForm->LinieAendret());
        EXPECT_TRUE(FForm->KanForlade());
        EXPECT_FALSE(FForm->frameErrorPanel->HarFejlkode(TfrmOpgorelseBillede::FejlIkkeGemt));
        grid->UpdateCurrentRow();
        Koer();
        EXPECT_EQ(grid->Cells(Kolonne("ultimoBelob"), raekke), vist);
        EXPECT_TRUE(KaldteFelter().isEmpty());
    }
}

TEST_F(FOpgorelseBilledeTest, AClosingAmountTypedToItsLastDecimalWaitsForEnter)
{
    Aabn();
    const int bank = Linie(601000);
    ASSERT_GE(bank, 0);
    TQ27Grid *grid = FForm->grPrimaerKonti;
    grid->setFocus();
    grid->FocusCell(Kolonne("ultimoBelob"), grid->FixedRows() + bank, true);
    ASSERT_NE(grid->Editor(), nullptr);
    qobject_cast<QLineEdit *>(grid->Editor())->selectAll();
    QTest::keyClicks(grid->Editor(), QStringLiteral("509053,47"));
    Koer();
    // Nothing is posted while the cell is still being typed in.
    EXPECT_EQ(grid->Col(), Kolonne("ultimoBelob"));
    EXPECT_TRUE(KaldteFelter().isEmpty());
    QTest::keyClick(grid->Editor(), Qt::Key_Return);
    Koer();
    EXPECT_EQ(KaldteFelter(), QStringList{QStringLiteral("ultimoBelob")});
    ASSERT_EQ(Funktioner()->Forslag.size(), 1);
    EXPECT_DOUBLE_EQ(Funktioner()->Forslag.front(), 509053.47);
}

TEST_F(FOpgorelseBilledeTest, LettersInAnAmountAreRefusedWithAnErrorAndProposeNothing)
{
    Aabn();
    const int bank = Linie(601000);
    ASSERT_GE(bank, 0);
    const double ultimo = LinieObjekt(bank)->ultimoBelob();
    Skriv(bank, "ultimoBelob", QStringLiteral("1a2"));
    EXPECT_TRUE(FForm->frameErrorPanel->HarFejlkode(TfrmOpgorelseBillede::FejlUgyldigVaerdi));
    EXPECT_TRUE(FForm->frameErrorPanel->LinjeTekst(0).contains(QStringLiteral("Ugyldig")))
        << FForm->frameErrorPanel->LinjeTekst(0).toStdString();
    // The digits around the letter are the amount typed; the letter reached nothing.
    EXPECT_TRUE(GemRaekke());
    EXPECT_DOUBLE_EQ(LinieObjekt(bank)->ultimoBelob(), 12.0);
    EXPECT_EQ(Funktioner()->Forslag, QList<double>{12.0});

    // Letters alone change nothing and propose nothing.
    KaldteFelter().clear();
    Funktioner()->Forslag.clear();
    FForm->GenindlaesData();
    Koer();
    const int igen = Linie(601000);
    Skriv(igen, "ultimoBelob", QStringLiteral("abc"));
    EXPECT_TRUE(GemRaekke());
    EXPECT_DOUBLE_EQ(LinieObjekt(igen)->ultimoBelob(), ultimo);
    EXPECT_TRUE(KaldteFelter().isEmpty());
    EXPECT_TRUE(Funktioner()->Forslag.isEmpty());
}

TEST_F(FOpgorelseBilledeTest, ARefusedRecalculationSelectsTheAccountInError)
{
    Aabn();
    // The bank account 6110 opens in credit and the period's adjusting posting overdraws it.
    Execute(QStringLiteral("UPDATE postering SET belob_oere = 1000000000 WHERE system_nummer = 5001 AND konto = "
                           "611000 AND posterings_type = 'U' AND dato = %1")
                .arg(DemoDato(1, 1231))
                .toStdString());
    Execute(
        QStringLiteral("INSERT INTO postering (system_nummer, posterings_type, posteringsundertype, dato, "
                       "dato_ultimo, indberetter_kode, loebenummer, debet_kredit, konto, tekst, bilag, "
                       "kvantum1_hundrededele, kvantum2_hundrededele, belob_oere, regnskabs_type, "
                       "kode_produktionsgren, kode_sted, kode_godkend, kode_aflusning, kode_virkprivat, kode_person, "
                       "kode_ajour, kode_moms, idfelt1, idfelt2, ajour_dato, ajour_ini, tekst_fra_kontoplan, "
                       "url_oprindelse, url) VALUES (5001, 'E', '', %1, %1, ' ', 99, 'K', 611000, 'Overtræk', 0, "
                       "0, 0, -2000000000, 'F', -1, -1, ' ', ' ', ' ', ' ', ' ', 0, '', 0, %1, 'DEMO', 0, ' ', '')")
            .arg(DemoDato(0, 1231))
            .toStdString());
    FForm->Genberegn(2);
    Koer();
    const int konto = Linie(611000);
    ASSERT_GE(konto, 0);
    EXPECT_EQ(FForm->grPrimaerKonti->Row(), FForm->grPrimaerKonti->FixedRows() + konto);
    ASSERT_NE(LinieObjekt(konto)->Error(), nullptr);
    EXPECT_EQ(LinieObjekt(konto)->Error()->Code(), 1702130);
    // The line was not changed before the recalculation, and is not marked changed after it.
    EXPECT_FALSE(FForm->LinieAendret());
    EXPECT_TRUE(FForm->frameErrorPanel->HarFejlkode(1702130));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM opgoerelsesbillede_beregning WHERE system_nummer = 5001 AND "
                    "billed_kode = 'FI' AND beroert = 0"),
        0);
}

} // namespace FOpgorelseBilledeTest
} // namespace StandinTest

#include "FOpgorelseBilledeTest.moc"
