/*
 * Shows and edits the property information of the member and task chosen in the system class.
 * Indlaes reads one object from the server and binds it to most fields; two unbound fields get
 * their values from separate supplementary records and are saved as soon as they are left, while
 * the bound fields wait for Gem. Initialiser must hand over the error panel first, since the calls
 * report there. Typing in the CVR and SE numbers passes through an event filter that asks before a
 * stored number is overwritten, and a new EAN number must be typed twice.
 */
#include "modules/hovedmodul/forms/stamdata/frameEjendomsOplysninger.h"

#include <memory>

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "controls/FStdTexboxDialog.h"
#include "controls/Q27Dialog.h"
#include "controls/Q27Form.h"
#include "controls/Q27Layout.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Util.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSENumber.h"
#include "modules/hovedmodul/businessclasses/StamdataEjendomsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/hovedmodul/forms/stamdata/StamdataSide.h"
#include "modules/main/MultiError.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/supplerende/SupplerendeOplysningHentGemController.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningStateCO.h"

using namespace Q27Layout;

namespace {

constexpr qint64 kMindsteEanNr = 999'999'999'999;
constexpr qint64 kStoersteEanNr = 9'999'999'999'999;
// Limits both the EAN field and the dialog that asks for the number again, so the two accept
// equally long input.
constexpr int kEanCifre = 13;

// A day or month edit: two digits with leading zeros.
template<class TKontrol>
TKontrol &ToCifre(TKontrol &Kontrol)
{
    Kontrol.MinimumWidth(30).With([](TQ27ObjectNumEdit *E) {
        E->SetKOVCifre(2);
        E->SetMaxLength(2);
        E->SetKOVPrependZeroes(true);
    });
    return Kontrol;
}

// Keys that move or only modify: they never overwrite the number.
bool ErNavigation(const QKeyEvent *Tast)
{
    switch (Tast->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_F6:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return true;
    default:
        // The keypad modifier is not in the mask, so a digit from the numeric keypad counts as
        // typing, just like one from the top row. A key held with Shift, Alt or Ctrl passes as
        // navigation: Ctrl+C, for instance, copies the number without a question.
        return (Tast->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier)) != 0;
    }
}

} // namespace

// Creates the controller, builds the layout around it, and then attaches the handlers, which need
// the finished controls. No data is read here: until Indlaes has run no object is bound, and the
// handlers return early on that.
TfmEjendomsOplysninger::TfmEjendomsOplysninger(QWidget *Parent)
    : TframeQ27(Parent)
{
    setObjectName(QStringLiteral("fmEjendomsOplysninger"));
    setProperty("HelpContext", HelpContext);

    // Must exist before Build, which receives it as the controller behind the property names given
    // to Bind.
    pocEjendomsOplysninger = StamdataSide::OpretController(this, "pocEjendomsOplysninger",
        QStringLiteral("TStamdataEjendomsoplysningerStateCO"), esEjendomsOplysninger, "esEjendomsOplysninger");

    // Builds one status row with day and month of the start, then day and month of the end. The
    // edits come in as references to pointers, so each call fills four members of the page, and
    // the drift and skat rows stay alike.
    const auto primoUltimo
        = [](const char *Titel, TQ27ObjectNumEdit *&DagPrimo, const char *DagPrimoNavn, const char *DagPrimoEgenskab,
              TQ27ObjectNumEdit *&MdPrimo, const char *MdPrimoNavn, const char *MdPrimoEgenskab,
              TQ27ObjectNumEdit *&DagUltimo, const char *DagUltimoNavn, const char *DagUltimoEgenskab,
              TQ27ObjectNumEdit *&MdUltimo, const char *MdUltimoNavn, const char *MdUltimoEgenskab) {
              return Row({
                  Label(QString::fromUtf8(Titel)),
                  Stretch(),
                  ToCifre(Control(DagPrimo, DagPrimoNavn).Bind(DagPrimoEgenskab)),
                  ToCifre(Control(MdPrimo, MdPrimoNavn).Bind(MdPrimoEgenskab)),
                  Spacing(12),
                  ToCifre(Control(DagUltimo, DagUltimoNavn).Bind(DagUltimoEgenskab)),
                  ToCifre(Control(MdUltimo, MdUltimoNavn).Bind(MdUltimoEgenskab)),
              });
          };

    Build(this,
        Row({
            Column({
                Group(Q27_CONTROL(gbEjendom), QStringLiteral("Ejendom"),
                    Column({
                        Form({
                            Field(QStringLiteral("CVR-nr.:"), Q27_CONTROL(edSeNr).Bind("seNr").MinimumWidth(80)),
                            Field(QStringLiteral("SE-nr. (sted 0):"),
                                Q27_CONTROL(edSeNrSted0).Bind("seNrSted0").MinimumWidth(80)),
                            Field(QStringLiteral("Produktionsnummer:"),
                                Q27_CONTROL(edProdNr).Bind("prodNr").MinimumWidth(90).With([](TQ27ObjectNumEdit *E) {
                                    E->SetKOVCifre(10);
                                    E->SetMaxLength(10);
                                })),
                        }),
                        Row({Stretch(), Label(QStringLiteral("Primo")), Spacing(40), Label(QStringLiteral("Ultimo")),
                            Spacing(20)}),
                        Row({Stretch(), Label(QStringLiteral("dg")), Spacing(14), Label(QStringLiteral("md")),
                            Spacing(22), Label(QStringLiteral("dg")), Spacing(14), Label(QStringLiteral("md")),
                            Spacing(8)}),
                        primoUltimo("Status drift:", edDagPrimoDrift, "edDagPrimoDrift", "dagPrimoDrift",
                            edMaanedPrimoDrift, "edMaanedPrimoDrift", "maanedPrimoDrift", edDagUltimoDrift,
                            "edDagUltimoDrift", "dagUltimoDrift", edMaanedUltimoDrift, "edMaanedUltimoDrift",
                            "maanedUltimoDrift"),
                        primoUltimo("Status skat:", edDagPrimoSkat, "edDagPrimoSkat", "dagPrimoSkat", edMaanedPrimoSkat,
                            "edMaanedPrimoSkat", "maanedPrimoSkat", edDagUltimoSkat, "edDagUltimoSkat", "dagUltimoSkat",
                            edMaanedUltimoSkat, "edMaanedUltimoSkat", "maanedUltimoSkat"),
                        Form({
                            Field(QStringLiteral("EAN nr.: "),
                                Q27_CONTROL(edEanNr).Bind("eanNr").MinimumWidth(110).With([](TQ27ObjectNumEdit *E) {
                                    E->SetKOVCifre(kEanCifre);
                                    E->SetMaxLength(kEanCifre);
                                })),
                        }),
                    })),
                Group(Q27_CONTROL(gbKontakt), QStringLiteral("Kontakt indehavere"),
                    Grid({
                        {Field(QStringLiteral("Telefonnummer 1:"),
                             StamdataSide::Tekst(Q27_CONTROL(edTelefonNr1).Bind("telefonNr1"), 10, 90)),
                            Field(QString::fromUtf8("Træffes bedst:"),
                                StamdataSide::Tekst(Q27_CONTROL(edTraeffesBedst1).Bind("traeffesBedst1"), 15, 110))},
                        {Field(QStringLiteral("Telefonnummer 2:"),
                             StamdataSide::Tekst(Q27_CONTROL(edTelefonNr2).Bind("telefonNr2"), 10, 90)),
                            Field(QString::fromUtf8("Træffes bedst:"),
                                StamdataSide::Tekst(Q27_CONTROL(edTraeffesBedst2).Bind("traeffesBedst2"), 15, 110))},
                        {Field(QStringLiteral("Telefonnummer 3:"),
                             StamdataSide::Tekst(Q27_CONTROL(edTelefonNr3).Bind("telefonNr3"), 10, 90)),
                            Field(QString::fromUtf8("Træffes bedst:"),
                                StamdataSide::Tekst(Q27_CONTROL(edTraeffesBedst3).Bind("traeffesBedst3"), 15, 110))},
                        {Field(QStringLiteral("e-mail adresse 1:"),
                            StamdataSide::Tekst(Q27_CONTROL(edEmailAdresse1).Bind("emailAdresse1"), 60, 250)
                                .Span(1, 3))},
                        {Field(QStringLiteral("e-mail adresse 2:"),
                            StamdataSide::Tekst(Q27_CONTROL(edEmailAdresse2).Bind("emailAdresse2"), 60, 250)
                                .Span(1, 3))},
                    })),
                Stretch(),
            }),
            Column({
                Group(Q27_CONTROL(gbAndreOplysninger), QStringLiteral("Andre oplysninger"),
                    Form({
                        Field(QStringLiteral("Antal oprettede stedkoder:"),
                            Q27_CONTROL(edAntalOprettedeStedkoder).Bind("antalOprettedeStedkoder").MinimumWidth(50)),
                        Field(QStringLiteral("Deltager i I/S:"),
                            Q27_CONTROL(edDeltagerIIS)
                                .Bind("deltagerIIS")
                                .MinimumWidth(50)
                                .With([](TQ27ObjectNumEdit *E) {
                                    E->SetKOVCifre(4);
                                    E->SetMaxLength(4);
                                })),
                        Field(QStringLiteral("I/S:"), Q27_CONTROL(edErIS).Bind("erISAsJaNej").MinimumWidth(50)),
                        Field(QStringLiteral("Kontoplannummer:"),
                            Q27_CONTROL(edKontoplanNummer)
                                .Bind("kontoplanNummer")
                                .MinimumWidth(30)
                                .With([](TQ27ObjectNumEdit *E) {
                                    E->SetKOVCifre(2);
                                    E->SetMaxLength(2);
                                })),
                        Field(QString::fromUtf8("Overførselsplan nummer:"),
                            Q27_CONTROL(edOverfoerselsPlan).MinimumWidth(30).With([](TQ27NumEdit *E) {
                                // This field has no Bind: its value lives in FOverfoerselsplan and
                                // is put here by HentFasteOplysninger. One digit still allows 6 to
                                // 9, which ForladOverfoerselsplan refuses.
                                E->SetKOVCifre(1);
                                E->SetMaxLength(1);
                            })),
                        Field(QStringLiteral("SYS-nummer i Q27"),
                            Q27_CONTROL(edSysNr).Bind("sysNr").MinimumWidth(80).With(StamdataSide::Deaktiver)),
                        Field(QStringLiteral("E-mail til arkivsystemet"),
                            StamdataSide::Tekst(Q27_CONTROL(edArkivMail).Bind("arkivMail"), 60, 250)),
                        Field(QStringLiteral("E-mailadresse fra legaliseringsbilledet"),
                            StamdataSide::Tekst(Q27_CONTROL(edLegaliseringMail).Bind("legaliseringMail"), 60, 250)
                                .With(StamdataSide::Deaktiver)),
                        Field(QStringLiteral("Anvendes til test J/N"),
                            Q27_CONTROL(edAnvendesTilTest).MinimumWidth(40).With([](TQ27Edit *E) {
                                // Unbound as well; the value belongs to FTestejendom and is read
                                // and redrawn through TSupplerendeOplysningHentGemController.
                                E->SetMaxLength(3);
                            })),
                    })),
                Stretch(),
            }),
            Stretch(),
        }),
        pocEjendomsOplysninger);

    // Thirteen digits do not fit in 32 bits, where the largest signed value is 2147483647, so the
    // field has to work with 64-bit numbers.
    edEanNr->SetKOVDataType(TKOVNumEdit::NT_Int64);
    // These two and edErIS are for display only. SaetTilstand leaves them out of its list, so the
    // update right does not open them for typing.
    for (TQ27ObjectNumEdit *e : {edAntalOprettedeStedkoder, edDeltagerIIS})
        e->setReadOnly(true);
    edErIS->setReadOnly(true);
    // The answer is dropped here, because the focus is already on its way out. ForladFasteFelter
    // is the caller that uses it.
    edOverfoerselsPlan->SetOnExit([this](QObject *) { ForladOverfoerselsplan(); });
    edAnvendesTilTest->SetOnExit([this](QObject *) { ForladTestejendom(); });

    // The filter sees a key before the field does, which is what lets it stop the first digit from
    // replacing the number.
    for (TQ27ObjectSENumberEdit *felt : {edSeNr, edSeNrSted0})
        felt->installEventFilter(this);
    // KontrollerEanNr leaves its reason in FEanFejl before it answers false, so the code may only
    // be read after the call.
    edEanNr->SetOnKOVValidate([this](QObject *, TKOVError *&Fejl) {
        if (!KontrollerEanNr())
            Fejl = TKOVError::CreateCode(QStringLiteral("eanNr"), FEanFejl, QString());
    });
    // Works out the enabled fields again when the focus enters the page from outside, or from no
    // widget at all, so that a changed update right takes effect. A move between two fields of the
    // page has both ends inside it and is ignored.
    FFokusForbindelse = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *Foer, QWidget *Nu) {
        if (Nu && isAncestorOf(Nu) && !(Foer && isAncestorOf(Foer)))
            SaetTilstand();
    });
}

TfmEjendomsOplysninger::~TfmEjendomsOplysninger()
{
    // Qt keeps the connection until the base object goes: the focus moves while the controls are freed.
    disconnect(FFokusForbindelse);
    // Unbinds the object while the controls that show it still exist, and only then gives back the
    // two supplementary records, which the page itself holds.
    pocEjendomsOplysninger->SetObject(nullptr);
    for (TSupplerendeOplysningStateCO *oplysning : {FOverfoerselsplan, FTestejendom}) {
        if (oplysning)
            TKOVForretningsKlasse::Free(oplysning);
    }
}

// The page keeps the pointer but never deletes the panel. Until this has been called, ForladSeNr
// does nothing and the other field checks skip their clearing of the panel.
void TfmEjendomsOplysninger::Initialiser(TfmErrorPanel *Panel)
{
    FFejlpanel = Panel;
}

// Answers null while nothing is bound, so callers have to test the result before they use it.
TStamdataEjendomsoplysningerStateCO *TfmEjendomsOplysninger::Ejendomsoplysninger() const
{
    return dynamic_cast<TStamdataEjendomsoplysningerStateCO *>(pocEjendomsOplysninger->CurrentObject());
}

// Reads the object, binds it, fetches the two supplementary records and sets the field states, in
// that order. When the read fails, it returns before anything is replaced, and the page keeps the
// object and the values it had.
void TfmEjendomsOplysninger::Indlaes()
{
    TSystemKlasse *system = SystemKlasse();
    // The keys are taken once, before the call, so a repeated attempt asks for the same member and
    // period as the first.
    const int kreds = system->aktuelKredsnr();
    const int systemNummer = system->aktueltMedlemSystemNummer();
    const int tildato = system->opgaveValgTildato();
    TStamdataEjendomsoplysningerStateCO *oplysninger = nullptr;
    if (!StamdataSide::Kald(FFejlpanel, [&] {
            oplysninger
                = system->stamoplysningerFacade()->hentStamdataEjendomsoplysninger(kreds, systemNummer, tildato);
        }))
        return;
    // An answer without an object gives an empty one, so the fields are still bound and can be
    // filled in and saved.
    if (!oplysninger)
        oplysninger = CreateNew<TStamdataEjendomsoplysningerStateCO>();
    // A number of a length the server refuses stays on the screen: the next save must send it.
    const auto ulovligLaengde = [](const TQ27ObjectSENumberEdit *Felt) {
        // An empty field and one with eight characters are fine; "1234567" has seven, so it makes
        // the session log a change. One logged change covers both fields, since Gem only asks
        // whether there are any and then sends the whole object.
        const qsizetype laengde = Felt->text().trimmed().size();
        return laengde != 0 && laengde != 8;
    };
    if (ulovligLaengde(edSeNr) || ulovligLaengde(edSeNrSted0))
        esEjendomsOplysninger->LogPropertyChange(oplysninger, QStringLiteral("seNr"));
    StamdataSide::Bind(pocEjendomsOplysninger, oplysninger);
    // Has to come before SaetTilstand, which enables the two unbound fields only when their
    // records were found.
    HentFasteOplysninger();
    SaetTilstand();
}

// Fetches the records behind the two unbound fields through one table. Each row holds the address
// of the member pointer, so the loop can replace the member itself. Adding another such field also
// means freeing its record in the destructor and giving it a place in SaetTilstand.
void TfmEjendomsOplysninger::HentFasteOplysninger()
{
    const struct
    {
        TSupplerendeOplysningStateCO **Oplysning;
        int Nummer;
        QWidget *Felt;
    } faste[] = {
        {&FOverfoerselsplan, RefOverfoerselsplan, edOverfoerselsPlan},
        {&FTestejendom, RefTestejendom, edAnvendesTilTest},
    };
    for (const auto &f : faste) {
        // The previous record is given back first, because Indlaes can run many times and would
        // otherwise leave one behind on each read.
        if (*f.Oplysning)
            TKOVForretningsKlasse::Free(*f.Oplysning);
        *f.Oplysning = TSupplerendeOplysningHentGemController::HentFastOplysning(f.Nummer, f.Felt);
    }
}

// Checks the transfer plan number and saves it at once. False means only that the number was above
// 5; true also covers a field that is disabled or has no record, and it does not tell whether the
// save went well.
bool TfmEjendomsOplysninger::ForladOverfoerselsplan()
{
    if (FFejlpanel)
        FFejlpanel->RydFejl();
    if (!FOverfoerselsplan || !edOverfoerselsPlan->isEnabled())
        return true;
    // With "7" the error is shown and nothing is saved; "5" goes on to the save. Empty text
    // converts to 0 and therefore passes this check.
    if (edOverfoerselsPlan->text().trimmed().toInt() > 5) {
        TfrmQ27::VisFejl(FFejlpanel, FejlOverfoerselsplan, {}, false);
        // The focus is still moving while the exit handler runs, so it is called back from the
        // event loop, after that move has ended.
        QTimer::singleShot(0, edOverfoerselsPlan, [this] { edOverfoerselsPlan->setFocus(); });
        return false;
    }
    TSupplerendeOplysningHentGemController::GemFastOplysning(FOverfoerselsplan, edOverfoerselsPlan, FFejlpanel);
    return true;
}

// Asks the server whether the test mark may be combined with the SE number of place 0, and saves
// the mark only on a yes. Without a record, a bound object, an enabled field, a positive number or
// a readable answer it leaves everything alone.
void TfmEjendomsOplysninger::ForladTestejendom()
{
    const TStamdataEjendomsoplysningerStateCO *oplysninger = Ejendomsoplysninger();
    bool test = false;
    // The order matters: the null tests protect the reads that follow, and LaesJaNej comes last
    // because it fills in test.
    if (!FTestejendom || !oplysninger || !edAnvendesTilTest->isEnabled() || oplysninger->seNrSted0()->AsInteger() <= 0
        || !TSupplerendeOplysningHentGemController::LaesJaNej(FTestejendom, edAnvendesTilTest, test))
        return;
    TSystemKlasse *system = SystemKlasse();
    // Starts as false, so a call that failed is treated like a refusal: nothing is saved and the
    // focus goes back to the field.
    bool godkendt = false;
    StamdataSide::Kald(FFejlpanel, [&] {
        godkendt = system->stamoplysningerFacade()->validSEnrAndDemo(
            system->aktueltMedlemSystemNummer(), oplysninger->seNrSted0()->AsInteger(), test);
    });
    if (godkendt)
        TSupplerendeOplysningHentGemController::GemFastOplysning(FTestejendom, edAnvendesTilTest, FFejlpanel);
    else
        QTimer::singleShot(0, edAnvendesTilTest, [this] { edAnvendesTilTest->setFocus(); });
    // Redraws the field from the record on both paths, after a save as well as after a refusal.
    TSupplerendeOplysningHentGemController::VisVaerdi(FTestejendom, edAnvendesTilTest);
}

// Runs the exit work of an unbound field that still has the focus, for a caller that cannot wait
// for the focus to move. Only a refused transfer plan number answers false; a refused test mark
// does not hold the caller back.
bool TfmEjendomsOplysninger::ForladFasteFelter()
{
    if (edOverfoerselsPlan->hasFocus())
        return ForladOverfoerselsplan();
    if (edAnvendesTilTest->hasFocus())
        ForladTestejendom();
    return true;
}

// Saves the bound fields; the two unbound ones are not part of it. Without an object or without
// changes it answers true and calls no server. A failed call answers false before Commit, so the
// session keeps its changes and the next Gem tries again.
bool TfmEjendomsOplysninger::Gem()
{
    TStamdataEjendomsoplysningerStateCO *oplysninger = Ejendomsoplysninger();
    if (!oplysninger || !esEjendomsOplysninger->HasChanges())
        return true;
    TSystemKlasse *system = SystemKlasse();
    const int kreds = system->aktuelKredsnr();
    const int systemNummer = system->aktueltMedlemSystemNummer();
    const int tildato = system->opgaveValgTildato();
    std::unique_ptr<TMultiError> indvendinger;
    if (!StamdataSide::Kald(FFejlpanel, [&] {
            // Local to the lambda, so a repeated attempt starts with a null pointer. What the
            // server answers is then handed to indvendinger, which deletes it.
            TMultiError *fejl = nullptr;
            system->stamoplysningerFacade()->saveStamdataEjendomsoplysninger(
                fejl, kreds, oplysninger, systemNummer, tildato);
            indvendinger.reset(fejl);
        }))
        return false;
    // Objections returned by a completed call are shown, but they do not turn the save into a
    // failure: the session is still committed and the answer is true.
    TfrmQ27::VisFejl(FFejlpanel, indvendinger.get(), nullptr, false);
    pocEjendomsOplysninger->PerformFieldAction(KOVFieldAction::Show);
    esEjendomsOplysninger->Commit();
    // Done only after the save, so the system class does not take over a chart of accounts number
    // that the server never received.
    system->SetaktuelKontoplan(oplysninger->kontoplanNummer());
    return true;
}

// Lets code outside the page change the first e-mail address. The value goes into the bound object
// and only that field is redrawn; nothing is sent to the server here, and without a bound object
// the text is dropped.
void TfmEjendomsOplysninger::SetemailAdresse1(const QString &Tekst)
{
    if (TStamdataEjendomsoplysningerStateCO *oplysninger = Ejendomsoplysninger()) {
        oplysninger->SetemailAdresse1(Tekst);
        pocEjendomsOplysninger->SendFieldAction(edEmailAdresse1, KOVFieldAction::Show);
    }
}

// Makes the next typed key in either number field ask again, even if the user has already said yes
// since he entered the field.
void TfmEjendomsOplysninger::GenaktiverBekraeftelse()
{
    FSpoergSeNr = true;
    FSpoergSeNrSted0 = true;
}

// Needs the supplementary records to be loaded, since a missing record keeps its field closed
// whatever the update right says. Disabling those two fields also stops their saving, because both
// exit methods test isEnabled. The fields outside the list keep the state the constructor gave
// them.
void TfmEjendomsOplysninger::SaetTilstand()
{
    const bool ret = HarOpdateringsAdgang(QLatin1Char('E'), false);
    for (QWidget *felt : std::initializer_list<QWidget *>{edSeNr, edSeNrSted0, edProdNr, edDagPrimoDrift,
             edMaanedPrimoDrift, edDagUltimoDrift, edMaanedUltimoDrift, edDagPrimoSkat, edMaanedPrimoSkat,
             edDagUltimoSkat, edMaanedUltimoSkat, edEanNr, edTelefonNr1, edTelefonNr2, edTelefonNr3, edTraeffesBedst1,
             edTraeffesBedst2, edTraeffesBedst3, edEmailAdresse1, edEmailAdresse2, edKontoplanNummer, edArkivMail})
        felt->setEnabled(ret);
    edOverfoerselsPlan->setEnabled(ret && FOverfoerselsplan);
    edAnvendesTilTest->setEnabled(ret && FTestejendom);
}

// True lets the number stand, false makes the validation handler report FEanFejl. The checks that
// need no user come first, so the dialog opens only for a new number that is in range and has a
// valid check digit. For example, 12345 is below the lower limit and is refused with UgyldigtEanNr
// before any dialog.
bool TfmEjendomsOplysninger::KontrollerEanNr()
{
    if (FFejlpanel)
        FFejlpanel->RydFejl();
    if (edEanNr->FilteredText().trimmed().isEmpty())
        return true;
    const qint64 eanNr = edEanNr->GetValueAsInt64();
    // Zero and the null value both stand for no number, and a property may be without one.
    if (eanNr == 0 || eanNr == TQ27CorbaObject::NullInt64)
        return true;
    // The stored number and one typed twice already are not asked for again.
    const TStamdataEjendomsoplysningerStateCO *oplysninger = Ejendomsoplysninger();
    if ((oplysninger && eanNr == oplysninger->eanNr()) || eanNr == FBekraeftetEanNr)
        return true;
    // Set ahead of the tests it belongs to, as the handler reads it as soon as false is returned.
    // It holds for the range and the check digit, until the comparison of the two entries replaces
    // it.
    FEanFejl = UgyldigtEanNr;
    if (eanNr < kMindsteEanNr || eanNr > kStoersteEanNr)
        return false;
    const QString cifre = QString::number(eanNr);
    if (!TModulusCheck::Modulus10(cifre))
        return false;
    QString igen;
    if (TfrmStdTexboxDialog::VisStdTekstboksDialog(
            this, QStringLiteral("Indtast EAN nr. igen"), QStringLiteral("EAN nr."), igen, kEanCifre, 0)
        != Q27ModalResult::mrOk) {
        // A cancelled dialog clears the number and answers true: an empty field is valid, so no
        // error appears, and the focus returns for a new try. The field is also the timer's
        // context, so the call is dropped if the field is deleted first.
        edEanNr->SetKOVValue(0);
        QTimer::singleShot(0, edEanNr, [felt = edEanNr] { felt->setFocus(); });
        return true;
    }
    FEanFejl = EanNrIkkeEns;
    // Compared as text, so the second entry must have exactly the same digits; only blanks around
    // it are ignored.
    if (igen.trimmed() != cifre)
        return false;
    // Remembered because the number is not in the stored object yet, and a later validation of the
    // same value would open the dialog again.
    FBekraeftetEanNr = eanNr;
    return true;
}

// Answers whether the key may reach the field. After one yes the flag is off and the rest of the
// number can be typed undisturbed, until the field is entered again or GenaktiverBekraeftelse is
// called.
bool TfmEjendomsOplysninger::BekraeftOverskrivning(TQ27ObjectSENumberEdit *Felt)
{
    // A reference, so that clearing it below clears the flag of the field in question and not a
    // copy.
    bool &spoerg = Felt == edSeNr ? FSpoergSeNr : FSpoergSeNrSted0;
    TStamdataEjendomsoplysningerStateCO *oplysninger = Ejendomsoplysninger();
    if (!spoerg || !oplysninger)
        return true;
    const TKOVSENumber *nummer = Felt == edSeNr ? oplysninger->seNr() : oplysninger->seNrSted0();
    // With no stored number there is nothing to overwrite, so the question is dropped for this
    // visit to the field.
    if (nummer->AsInteger() <= 0) {
        spoerg = false;
        return true;
    }
    const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(QString(), BekraeftOverskriv, QString()));
    spoergsmaal->SetStyle(33);
    spoergsmaal->SetTitle(QString::fromUtf8("Bekræft"));
    if (SystemKlasse()->ShowError(spoergsmaal.get(), Felt) != Q27ModalResult::mrOk) {
        // After a no the field shows the stored number again. The flag stays on, so the next typed
        // key asks once more.
        pocEjendomsOplysninger->SendFieldAction(Felt, KOVFieldAction::Show);
        return false;
    }
    spoerg = false;
    return true;
}

// Takes the SE number errors off the panel once both fields show what the object holds, as when
// the user has put the old number back. If either field differs, the errors stay.
void TfmEjendomsOplysninger::ForladSeNr()
{
    const TStamdataEjendomsoplysningerStateCO *oplysninger = Ejendomsoplysninger();
    if (!FFejlpanel || !oplysninger)
        return;
    const auto vist = [](const TQ27ObjectSENumberEdit *Felt) {
        // An empty field counts as 0 and so matches a number whose AsInteger is 0.
        return Felt->FilteredText().trimmed().isEmpty() ? 0 : Felt->GetValueAsInt64();
    };
    if (vist(edSeNr) != oplysninger->seNr()->AsInteger() || vist(edSeNrSted0) != oplysninger->seNrSted0()->AsInteger())
        return;
    // Only these codes are removed, so messages about other fields remain on the panel.
    for (const int kode : SeNrFejl)
        FFejlpanel->FjernFejl(kode);
}

// Follows the focus and the keys of the two number fields; events of other objects go straight to
// the base class. The question itself takes the focus away and gives it back, and without
// FUdeAfVindue that return would look like a new visit and turn the question on again.
bool TfmEjendomsOplysninger::eventFilter(QObject *Watched, QEvent *Event)
{
    auto *felt = Watched == edSeNr || Watched == edSeNrSted0 ? static_cast<TQ27ObjectSENumberEdit *>(Watched) : nullptr;
    // Leaving for a message box or another window, and coming back, neither leaves nor enters the field.
    const bool andetVindue = (Event->type() == QEvent::FocusIn || Event->type() == QEvent::FocusOut)
        && (static_cast<QFocusEvent *>(Event)->reason() == Qt::ActiveWindowFocusReason
            || static_cast<QFocusEvent *>(Event)->reason() == Qt::PopupFocusReason);
    if (felt) {
        switch (Event->type()) {
        case QEvent::FocusIn:
            // Both parts are needed: a window activation counts as coming back only if the field
            // lost the focus to a window before. Otherwise it is a real entry and the question is
            // turned on.
            if (!(andetVindue && FUdeAfVindue))
                (felt == edSeNr ? FSpoergSeNr : FSpoergSeNrSted0) = true;
            FUdeAfVindue = false;
            break;
        case QEvent::FocusOut:
            FUdeAfVindue = andetVindue;
            // The filter runs before the field handles its own FocusOut, so the comparison sees
            // the text as the user left it.
            if (!andetVindue)
                ForladSeNr();
            break;
        case QEvent::KeyPress: {
            const auto *tast = static_cast<const QKeyEvent *>(Event);
            // Navigation is tested first, so moving through the field never opens the question.
            // Returning true swallows a refused key, and the number just redrawn stays untouched.
            if (!ErNavigation(tast) && !BekraeftOverskrivning(felt))
                return true;
            break;
        }
        default:
            break;
        }
    }
    return TframeQ27::eventFilter(Watched, Event);
}
