/*
 * Loads one object holding two numbers, lets the user edit them through an edit session and keeps
 * a refused number from being saved. Indlaes binds the object and remembers the texts shown. When
 * an edit loses the focus, eventFilter calls ForladCprFelt, which compares with the remembered
 * texts and has KontrollerCprNr judge a new one. A refusal sets FCprFejl, which Gem reads before
 * it calls the server. After a successful save the session is committed and the texts are
 * remembered again.
 */
#include "modules/hovedmodul/forms/stamdata/framePersonOplysninger.h"

#include <memory>

#include <QDate>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QScopedValueRollback>
#include <QTimer>

#include "controls/FormUtil.h"
#include "controls/Q27Dialog.h"
#include "controls/Q27Form.h"
#include "controls/Q27Layout.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVUtils.h"
#include "modules/hovedmodul/businessclasses/StamdataCprNumreStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/hovedmodul/forms/stamdata/StamdataSide.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/supplerende/frameSupplerendeOplysninger.h"

using namespace Q27Layout;

namespace {

constexpr int kCprLaengde = 10;

// Accepts only the ASCII digits, so other Unicode digits are refused before toInt sees them. An
// empty text passes, which is why the callers test the length first.
bool ErCifre(const QString &Tekst)
{
    for (const QChar c : Tekst) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// The century of a birth year yy by the serial number.
int Aarhundrede(int Loebenr, int Aar)
{
    // Serials 0000-3999 belong to 19yy whatever the year.
    if (Loebenr < 4000)
        return 1900;
    // For 4000-4999 and 9000-9999 the year decides: serial 4500 with year 36 gives 2036, with year
    // 37 it gives 1937.
    if (Loebenr < 5000 || Loebenr >= 9000)
        return Aar <= 36 ? 2000 : 1900;
    // That leaves 5000-8999: serial 6000 with year 57 gives 2057, with year 58 it gives 1858.
    if (Aar <= 57)
        return 2000;
    return 1800;
}

} // namespace

TfmPersonOplysninger::TfmPersonOplysninger(QWidget *Parent)
    : TframeQ27(Parent)
{
    setObjectName(QStringLiteral("fmPersonOplysninger"));
    setProperty("HelpContext", HelpContext);

    pocPersonoplysninger = StamdataSide::OpretController(this, "pocPersonoplysninger",
        QStringLiteral("TStamdataCprNumreStateCO"), esPersonoplysninger, "esPersonoplysninger");

    const auto cpr = [](auto Kontrol) {
        return Kontrol.MinimumWidth(90).With([](TQ27ObjectEdit *E) { E->SetMaxLength(kCprLaengde); });
    };
    Build(this,
        Column({
            Group(Q27_CONTROL(gbCprNummer), QStringLiteral("CPR-nummer"),
                Form({
                    Field(QStringLiteral("Driftsherre"), cpr(Q27_CONTROL(edPersonnummerEjer).Bind("personnummerEjer"))),
                    Field(QString::fromUtf8("Ægtefælle/samlever"),
                        cpr(Q27_CONTROL(edPersonnummerAagtefaalle).Bind("personnummerAagtefaalle"))),
                })),
            Q27_CONTROL(fmSupplerendeOplysninger).Stretch(1),
        }),
        pocPersonoplysninger);

    for (TQ27ObjectEdit *felt : {edPersonnummerEjer, edPersonnummerAagtefaalle})
        felt->installEventFilter(this);
}

TfmPersonOplysninger::~TfmPersonOplysninger()
{
    // The object is taken from the controller while the edits still exist; the base class deletes
    // the child widgets only after this body.
    pocPersonoplysninger->SetObject(nullptr);
}

void TfmPersonOplysninger::Initialiser(TfmErrorPanel *Panel)
{
    FFejlpanel = Panel;
}

TStamdataCprNumreStateCO *TfmPersonOplysninger::CprNumre() const
{
    // Null when the controller has no object or one of another class; Gem and KontrollerCprNr both
    // test for it.
    return dynamic_cast<TStamdataCprNumreStateCO *>(pocPersonoplysninger->CurrentObject());
}

void TfmPersonOplysninger::Indlaes()
{
    TSystemKlasse *system = SystemKlasse();
    const int kreds = system->aktuelKredsnr();
    const int systemNummer = system->aktueltMedlemSystemNummer();
    TStamdataCprNumreStateCO *numre = nullptr;
    // A failed read returns before anything is bound, so the page keeps its object and the
    // remembered texts.
    if (!StamdataSide::Kald(
            FFejlpanel, [&] { numre = system->stamoplysningerFacade()->hentStamdataCprNumre(kreds, systemNummer); }))
        return;
    StamdataSide::Bind(pocPersonoplysninger, numre);
    // Must follow Bind, because the texts are read from the edits and not from the object.
    HuskTekster();
    SaetTilstand();
}

bool TfmPersonOplysninger::Gem()
{
    TStamdataCprNumreStateCO *numre = CprNumre();
    if (!numre)
        return true;
    // Comes before the test for changes and the server call: ForladCprFelt has already put the
    // refused number into the object, and it must not be sent.
    if (FCprFejl)
        return false;
    // A line committed in the supplementary grid has the page sent even when this page's own
    // session has no changes.
    if (!esPersonoplysninger->HasChanges() && !FLinieGemt)
        return true;
    TSystemKlasse *system = SystemKlasse();
    const int kreds = system->aktuelKredsnr();
    const int systemNummer = system->aktueltMedlemSystemNummer();
    const int fradato = system->opgaveValgFradato();
    const int tildato = system->opgaveValgTildato();
    std::unique_ptr<TMultiError> indvendinger;
    if (!StamdataSide::Kald(FFejlpanel, [&] {
            TMultiError *fejl = nullptr;
            system->stamoplysningerFacade()->saveStamdataCprNumre(fejl, kreds, fradato, numre, systemNummer, tildato);
            // The objections come back through a raw pointer; the smart pointer takes it at once
            // and frees it on every return below.
            indvendinger.reset(fejl);
        }))
        return false;
    TfrmQ27::VisFejl(FFejlpanel, indvendinger.get(), nullptr, false);
    pocPersonoplysninger->PerformFieldAction(KOVFieldAction::Show);
    // Objections can accompany a call that succeeded. Only a missing owner's number fails the save
    // here; with others the session is still committed.
    if (FFejlpanel && FFejlpanel->FejlVises(EjerCprMangler))
        return false;
    esPersonoplysninger->Commit();
    FLinieGemt = false;
    HuskTekster();
    return true;
}

void TfmPersonOplysninger::SaetTilstand()
{
    const bool ret = HarOpdateringsAdgang(QLatin1Char('E'), false);
    edPersonnummerEjer->setEnabled(ret);
    edPersonnummerAagtefaalle->setEnabled(ret);
}

void TfmPersonOplysninger::NulstilCprKontrol()
{
    // With the remembered texts empty, a number in an edit counts as new the next time the edit is
    // left and goes through KontrollerCprNr again.
    FHusketEjer.clear();
    FHusketAegtefaelle.clear();
    FCprFejl = false;
}

void TfmPersonOplysninger::KontrollerAktivtCprFelt()
{
    // Meant for commands that run without moving the focus, when no FocusOut event would start the
    // check.
    for (TQ27ObjectEdit *felt : {edPersonnummerEjer, edPersonnummerAagtefaalle}) {
        if (felt->hasFocus())
            ForladCprFelt(felt);
    }
}

void TfmPersonOplysninger::HuskTekster()
{
    FHusketEjer = edPersonnummerEjer->text();
    FHusketAegtefaelle = edPersonnummerAagtefaalle->text();
}

QString &TfmPersonOplysninger::Husket(const TQ27ObjectEdit *Felt)
{
    // Returns a reference because ForladCprFelt also stores the accepted number through it.
    return Felt == edPersonnummerEjer ? FHusketEjer : FHusketAegtefaelle;
}

int TfmPersonOplysninger::FoedselsdatoAf(const QString &CprNr)
{
    if (CprNr.size() != kCprLaengde || !ErCifre(CprNr))
        return 0;
    const int dag = CprNr.mid(0, 2).toInt();
    const int maaned = CprNr.mid(2, 2).toInt();
    const int aar = CprNr.mid(4, 2).toInt();
    const int loebenr = CprNr.mid(6, 4).toInt();
    // Text 3102991234 splits into day 31, month 2, year 99 and serial 1234, which gives 1900 + 99
    // and the result 19990231. Such a date does not exist; KontrollerCprNr finds that out with
    // QDate.
    return (Aarhundrede(loebenr, aar) + aar) * 10000 + maaned * 100 + dag;
}

void TfmPersonOplysninger::ForladCprFelt(TQ27ObjectEdit *Felt)
{
    // The question in KontrollerCprNr runs while the check is still under way, and a focus change
    // in that time must not start a second check.
    if (FKontrollerer)
        return;
    // The edit's value goes into the object (in the page's session) first, so that the check sees whether it
    // changed.
    if (Felt->FieldModified())
        delete Felt->UpdateProperty();
    // With both edits back at their remembered texts nothing refused is left, so the flag and the
    // messages of both fields go. No new check follows, since the condition further down is then
    // false.
    if (edPersonnummerEjer->text() == FHusketEjer && edPersonnummerAagtefaalle->text() == FHusketAegtefaelle) {
        FCprFejl = false;
        for (const TQ27ObjectEdit *felt : {edPersonnummerEjer, edPersonnummerAagtefaalle}) {
            if (FFejlpanel)
                FFejlpanel->FjernFeltFejl(felt->KOVObjectProperty());
        }
    }
    // An accepted number replaces the refused one: its refusal no longer holds the save back.
    if (Felt->text() != Husket(Felt) && KontrollerCprNr(Felt)) {
        // Remembering the number keeps the check digit question from being asked again each time
        // the edit is left. A refused text is not remembered and is therefore checked at every
        // leaving.
        Husket(Felt) = Felt->text();
        FCprFejl = false;
    }
}

bool TfmPersonOplysninger::KontrollerCprNr(TQ27ObjectEdit *Felt)
{
    const QScopedValueRollback kontrollerer(FKontrollerer, true);
    // The field's earlier refusals go: the check below gives the number's own, once.
    if (FFejlpanel)
        FFejlpanel->FjernFeltFejl(Felt->KOVObjectProperty());
    TStamdataCprNumreStateCO *numre = CprNumre();
    const QString tekst = Felt->text();
    // An empty edit is accepted here; a missing owner's number is left to the server, whose answer
    // Gem handles. A number the session does not report as changed is not judged either.
    if (!numre || tekst.isEmpty() || !esPersonoplysninger->IsPropertyChanged(numre, Felt->KOVObjectProperty()))
        return true;
    const bool ejer = Felt == edPersonnummerEjer;
    try {
        std::unique_ptr<TKOVError> fejl;
        if (tekst.size() != kCprLaengde || !ErCifre(tekst)) {
            fejl.reset(TKOVError::CreateCode(Felt->KOVObjectProperty(), UgyldigtCprNr, QString()));
        } else {
            const int dato = FoedselsdatoAf(tekst);
            // Takes yyyymmdd apart again: 19990231 becomes year 1999, month 2 and day 31, which
            // QDate finds invalid.
            if (!QDate(dato / 10000, dato / 100 % 100, dato % 100).isValid()) {
                fejl.reset(TKOVError::CreateFmt(Felt->KOVObjectProperty(),
                    ejer ? UgyldigFoedselsdatoEjer : UgyldigFoedselsdatoAegtefaelle, QString(), {tekst}));
            } else if (!Modulus11Check(tekst)) {
                const std::unique_ptr<TKOVError> spoergsmaal(
                    TKOVError::CreateCode(Felt->KOVObjectProperty(), BekraeftModulus11, QString()));
                spoergsmaal->SetStyle(36);
                spoergsmaal->SetTitle(QString::fromUtf8("Bekræft"));
                // A wrong check digit is a question and not an error. Yes accepts the number; any
                // other answer leaves fejl null and goes on to the refusal below.
                if (SystemKlasse()->ShowError(spoergsmaal.get(), Felt) == KOVMessageBox::IDYES)
                    return true;
            } else {
                return true;
            }
        }
        TfrmQ27::VisFejl(FFejlpanel, fejl.get(), nullptr, false);
    } catch (const std::exception &) {
        // A check that cannot be made refuses nothing.
        return true;
    }
    FCprFejl = true;
    // The focus is still moving while FocusOut is handled, so it is set back from the event loop
    // afterwards. With Felt as the context object the call is dropped if the edit is destroyed
    // first.
    QTimer::singleShot(0, Felt, [Felt] { Felt->setFocus(); });
    return false;
}

bool TfmPersonOplysninger::eventFilter(QObject *Watched, QEvent *Event)
{
    if ((Watched == edPersonnummerEjer || Watched == edPersonnummerAagtefaalle) && Event->type() == QEvent::FocusOut) {
        // A message box or another window taking the focus does not leave the edit.
        const Qt::FocusReason grund = static_cast<QFocusEvent *>(Event)->reason();
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason)
            ForladCprFelt(static_cast<TQ27ObjectEdit *>(Watched));
    }
    // The event goes on to the base class in every case, so the check never swallows the edit's
    // own handling of the focus loss.
    return TframeQ27::eventFilter(Watched, Event);
}
