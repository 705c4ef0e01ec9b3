/*
 * Posts the amount and quantities that remain on one account against a contra account, in one step
 * or in several parts. A static entry method creates the dialog, SaetOp fills it and exec runs it.
 * Enter and F3 set FAccept and lead to GenererPosteringer, which lets GemPosteringer build and
 * save a pair of postings and then EfterGemning work out what is left. The dialog closes itself
 * when nothing remains; otherwise it waits for the next contra account. FFlag decides which of the
 * three values take part, and FNogetGemt tells the caller whether anything was stored.
 */
#include "modules/opgoerelse/forms/billeder/FStatusEfterposteringerLilleDialog.h"

#include <cmath>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

#include "controls/PosteringDialogUtil.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsController.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/PosteringGem.h"
#include "modules/opgoerelsebilleder/businessclasses/Posteringspar.h"
#include "modules/posteringer/businessclasses/KontoNummer14CifretStateCO.h"
#include "modules/posteringer/businessclasses/PosteringStateCO.h"
#include "modules/posteringer/businessclasses/PosteringerFacadeCO.h"
#include "platform/Kalender.h"

using namespace Q27Layout;

namespace {

// Shown in the panel when a save is refused and neither the call nor the postings carry an error.
constexpr int kSlutUventetFejl = 1001012;
const QString kSlutPosteringKalder = QStringLiteral("TfrmStatusEfterPosteringLilleDialog.gemPosteringer");

// A number field of the dialog: Cifre digits before the separator, Decimaler after it.
void SaetSlutTalformat(TQ27NumEdit *Felt, int Cifre, int Decimaler, bool Tusinder)
{
    Felt->SetKOVCifre(Cifre);
    Felt->SetKOVDecimaler(Decimaler);
    Felt->SetKOVThousandSeparator(Tusinder);
}

// Zero and the empty marker both count as no voucher number, so SaetOp leaves the fields blank
// instead of showing 0.
bool ErTomtBilag(int Bilag)
{
    return Bilag == 0 || Bilag == KOVEmptyValue::Integer;
}

// The setter comes as a member pointer so that the three date fields of a posting can share one
// conversion from integer.
void SaetSlutDato(TPosteringStateCO *Postering, void (TPosteringStateCO::*Setter)(TKOVDate *), int Dato)
{
    TKOVDate dato;
    dato.SetAsInteger(Dato);
    (Postering->*Setter)(&dato);
}

} // namespace

TfrmStatusEfterPosteringLilleDialog::TfrmStatusEfterPosteringLilleDialog(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmStatusEfterPosteringLilleDialog"));
    setWindowTitle(QStringLiteral("Slut postering"));
    setProperty("HelpContext", HelpContext);
    // Created here and released in the destructor, so the other methods can read FKonto without a
    // null check, even when SaetOp gets no account.
    FKonto = CreateNew<TKontoNummer14CifretStateCO>();

    Build(this,
        Column({
            Grid({
                {Label(QStringLiteral("Posteringstekst")), Label(QStringLiteral("Bilag")),
                    Label(QStringLiteral("Kvantum 2")), Label(QStringLiteral("Kvantum 1")),
                    Label(QString::fromUtf8("Beløb")), Label(QStringLiteral("Kontonr"))},
                {Q27_CONTROL(edPosteringstekst).MinimumWidth(200), Q27_CONTROL(neBilag).MinimumWidth(60),
                    Q27_CONTROL(neOensketKvantum2).MinimumWidth(90), Q27_CONTROL(neOensketKvantum1).MinimumWidth(90),
                    Q27_CONTROL(neOensketBeloeb).MinimumWidth(110), Q27_CONTROL(kneAktuelKonto).MinimumWidth(70)},
                {Q27_CONTROL(edPosteringstekstModkonto), Q27_CONTROL(neBilagModkonto),
                    Q27_CONTROL(neDifferenceKvantum2), Q27_CONTROL(neDifferenceKvantum1),
                    Q27_CONTROL(neDifferenceBeloeb), Q27_CONTROL(kneModKonto)},
            }),
            Row({Stretch(), Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault(),
                Q27_CONTROL(btnHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
            Q27_CONTROL(fmErrorPanel),
        }));
    for (TQ27NumEdit *bilag : {neBilag, neBilagModkonto}) {
        SaetSlutTalformat(bilag, 5, 0, false);
        // A fraction the field gives back on leaving is said in the panel.
        bilag->installEventFilter(this);
    }
    for (TQ27NumEdit *kvantum : {neOensketKvantum2, neOensketKvantum1, neDifferenceKvantum2, neDifferenceKvantum1})
        SaetSlutTalformat(kvantum, 9, 1, true);
    for (TQ27NumEdit *beloeb : {neOensketBeloeb, neDifferenceBeloeb})
        SaetSlutTalformat(beloeb, 9, 2, true);
    // The first row shows what remains, written by SaetOp and EfterGemning. The user changes the
    // second row, whose values are the ones posted.
    for (TQ27NumEdit *oensket : {neOensketKvantum2, neOensketKvantum1, neOensketBeloeb})
        oensket->setReadOnly(true);
    kneAktuelKonto->setEnabled(false);
    fmErrorPanel->SkjulPanel();

    mniAccAdvarsler = Handling(this, "mniAccAdvarsler")
                          .Dialog()
                          .Caption(QStringLiteral("Acc. advarsler"))
                          .Shortcut(QKeySequence(Qt::Key_F3))
                          .ShortcutContext(Qt::WindowShortcut)
                          .IFormen()
                          .Kald([this] {
                              // Must be set before the save, because UdfyldPostering copies
                              // FAccept into both postings.
                              FAccept = QLatin1Char('A');
                              // Only a save closes: declined questions leave nothing in the panel, and nothing saved.
                              const bool gemt = GenererPosteringer();
                              QApplication::processEvents();
                              // A part that leaves a remainder is saved with FFaerdig false, so
                              // the dialog stays open for the next part.
                              if (gemt && FFaerdig)
                                  reqLukDialog->PostRequest(nullptr);
                          });
    mniKontoplan = Handling(this, "mniKontoplan")
                       .Caption(QStringLiteral("Kontoplan"))
                       .Shortcut(QKeySequence(Qt::Key_F4))
                       .ShortcutContext(Qt::WindowShortcut)
                       .IFormen()
                       .Kald([this] {
                           // The chart of accounts fills the contra account, so F4 does nothing
                           // while another field has the focus.
                           if (kneModKonto->hasFocus())
                               VaelgModkonto();
                       });
    mniRegnemaskine
        = Handling(this, "mniRegnemaskine")
              .Caption(QStringLiteral("Regnemaskine"))
              .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Return))
              .ShortcutContext(Qt::WindowShortcut)
              .IFormen()
              .Kald([this] {
                  QWidget *fokus = QApplication::focusWidget();
                  if (fokus == neDifferenceBeloeb || fokus == neDifferenceKvantum1 || fokus == neDifferenceKvantum2)
                      TQ27Lommeregner::VisLommeregnerForFelt(fokus);
                  else
                      TQ27Lommeregner::VisLommeregner();
              });
    const QList<QWidget *> felter
        = {edPosteringstekst, neBilag, neOensketKvantum2, neOensketKvantum1, neOensketBeloeb, edPosteringstekstModkonto,
            neBilagModkonto, neDifferenceKvantum2, neDifferenceKvantum1, neDifferenceBeloeb, kneModKonto};
    for (QWidget *felt : felter) {
        felt->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(felt, &QWidget::customContextMenuRequested, this, [this, felt](const QPoint &Pos) {
            mniKontoplan->setEnabled(kneModKonto->hasFocus());
            // The menu lives for one request: exec returns when the user has chosen or dismissed
            // it. QMenu does not take over the added actions, so they outlive it.
            QMenu menu(this);
            menu.addAction(mniAccAdvarsler);
            menu.addAction(mniRegnemaskine);
            menu.addAction(mniKontoplan);
            menu.exec(felt->mapToGlobal(Pos));
        });
    }

    reqGenererPosteringer = new TKOVRequestHandler(this);
    reqGenererPosteringer->setObjectName(QStringLiteral("reqGenererPosteringer"));
    reqGenererPosteringer->SetOnKOVExecute([this](QObject *) { GenererPosteringer(); });
    reqLukDialog = new TKOVRequestHandler(this);
    reqLukDialog->setObjectName(QStringLiteral("reqLukDialog"));
    reqLukDialog->SetOnKOVExecute([this](QObject *) {
        // An error standing in the panel keeps the dialog open, so that the user can read it.
        if (!fmErrorPanel->HarFejl())
            done(Q27ModalResult::mrOk);
    });

    // A second-row value goes to the calculator and takes a transferred result back; elsewhere the free one.
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(btnHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });

    // The fields start with the empty marker rather than 0; GemPosteringer turns the marker into 0
    // when it saves.
    neBilag->SetKOVValue(KOVEmptyValue::Integer);
    neBilagModkonto->SetKOVValue(KOVEmptyValue::Integer);
    SaetModkonto(TQ27KontoNr::NullValue);
    resize(sizeHint());
    SetFirstControl(kneModKonto);
    kneModKonto->setFocus(Qt::OtherFocusReason);
    // Keys typed while the line was saved, before the dialog was seen, would post a part nobody typed here.
    SomBesked();
}

bool TfrmStatusEfterPosteringLilleDialog::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::FocusOut && (Watched == neBilag || Watched == neBilagModkonto)) {
        const auto reason = static_cast<QFocusEvent *>(Event)->reason();
        // Switching to another window or opening a popup, such as the context menu, does not count
        // as leaving the field, so no error appears then.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            try {
                // The check throws on an invalid number. The exception has to be caught here,
                // since Qt does not support exceptions passing through its event handling.
                static_cast<TQ27NumEdit *>(Watched)->KontrollerHeleTal();
            } catch (const EKOVInvalidValue &E) {
                VisUgyldigVaerdi(E);
            }
        }
    }
    // The event goes on to the base class after a failed check too, so an invalid voucher number
    // does not hold the focus in the field.
    return TfrmQ27Dialog::eventFilter(Watched, Event);
}

void TfrmStatusEfterPosteringLilleDialog::VisUgyldigVaerdi(const EKOVInvalidValue &E)
{
    // The exception's code and text are wrapped in an error object, so that the panel can show
    // them like a save error. The object is deleted when the method returns.
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), E.Code, E.Message()));
    VisFejl(fmErrorPanel, fejl.get(), nullptr, false);
}

TfrmStatusEfterPosteringLilleDialog::~TfrmStatusEfterPosteringLilleDialog()
{
    FKonto->Free();
}

int TfrmStatusEfterPosteringLilleDialog::GetSkriveAdgang() const
{
    // The value -1 leaves the decision to the base dialog; any other value, handed in through
    // SaetOp, takes its place.
    return FSkriveAdgang == -1 ? TfrmQ27Dialog::GetSkriveAdgang() : FSkriveAdgang;
}

// Runs after construction and before exec. Flag is a set of bits, one for each value to be
// cleared; the fields of a value whose bit is missing are left as they are.
void TfrmStatusEfterPosteringLilleDialog::SaetOp(const QString &Posteringstekst, int SkriveAdgang, int Modkonto,
    int Flag, const TOensket &Oensket, QChar Regnskabstype, const TKontoNummer14CifretStateCO *Konto, int Bilag)
{
    FSkriveAdgang = SkriveAdgang;
    SaetModkonto(Modkonto);
    FFlag = Flag;
    edPosteringstekst->setText(Posteringstekst);
    for (TQ27NumEdit *bilag : {neBilag, neBilagModkonto})
        bilag->SetKOVValue(ErTomtBilag(Bilag) ? KOVEmptyValue::Integer : Bilag);
    FRegnskabstype = Regnskabstype;
    // Without an account, FKonto keeps the state it was created with.
    if (Konto)
        FKonto->Assign(const_cast<TKontoNummer14CifretStateCO *>(Konto));
    // The two parts are joined with two digits for the specification: 1234 and 5 give 123405.
    // UdfyldPostering splits numbers the same way with / 100 and % 100.
    kneAktuelKonto->GetKontoNr()->SetAsInteger(FKonto->kontoGrundKonto() * 100 + FKonto->kontoSpecifikation());
    kneAktuelKonto->ShowValue();
    const struct
    {
        int Bit;
        double Vaerdi;
        TQ27NumEdit *Oensket;
        TQ27NumEdit *Difference;
    } vaerdier[] = {{FlagBeloeb, Oensket.Beloeb, neOensketBeloeb, neDifferenceBeloeb},
        {FlagKvantum1, Oensket.Kvantum1, neOensketKvantum1, neDifferenceKvantum1},
        {FlagKvantum2, Oensket.Kvantum2, neOensketKvantum2, neDifferenceKvantum2}};
    // The proposal clears the whole remainder: a wanted 500 puts 500 in the first row and -500 in
    // the second, and their sum is what would be left afterwards.
    for (const auto &v : vaerdier)
        if (Flag & v.Bit) {
            v.Oensket->SetKOVValue(v.Vaerdi);
            v.Difference->SetKOVValue(-v.Vaerdi);
        }
}

bool TfrmStatusEfterPosteringLilleDialog::SlutPosteringForKonto(QWidget *Owner, const QString &Posteringstekst,
    int SkriveAdgang, int Modkonto, bool &Posted, int Flag, const TOensket &Oensket, QChar Regnskabstype,
    const TKontoNummer14CifretStateCO *Konto, int Bilag)
{
    const std::unique_ptr<TfrmStatusEfterPosteringLilleDialog> dialog(
        TfrmQ27Dialog::Create<TfrmStatusEfterPosteringLilleDialog>(Owner));
    dialog->SaetOp(Posteringstekst, SkriveAdgang, Modkonto, Flag, Oensket, Regnskabstype, Konto, Bilag);
    const bool ok = dialog->exec() != Q27ModalResult::mrCancel;
    // Posted is told apart from the result: when one part has been saved and the user then
    // cancels, the method returns false with Posted true. A caller must not read false as nothing
    // stored.
    Posted = dialog->NogetGemt();
    return ok;
}

// The account and its codes come from the posting when there is one, otherwise from the line; with
// neither, the account stays as created. A line gives no text and no voucher number.
bool TfrmStatusEfterPosteringLilleDialog::SlutPostering(QWidget *Owner, const TPosteringStateCO *Postering,
    int SkriveAdgang, int Modkonto, bool &Posted, int Flag, const TOensket &Oensket, const TOpgoerelseStateCO *Linie)
{
    TKontoNummer14CifretStateCO *konto = CreateNew<TKontoNummer14CifretStateCO>();
    // The guard frees the account on every way out, also when an exception passes. The dialog is
    // gone by then, since SlutPosteringForKonto does not return before it is closed.
    const auto frigiv = qScopeGuard([konto] { konto->Free(); });
    QString tekst;
    int bilag = KOVEmptyValue::Integer;
    QChar regnskabstype = QLatin1Char(' ');
    if (Postering) {
        konto->SetkodePerson(Postering->kodePerson());
        konto->SetkodeProduktionsGren(Postering->kodeProduktionsgren());
        konto->SetkodeSted(Postering->kodeSted());
        konto->SetkodeVirkPrivat(Postering->kodeVirkprivat());
        konto->SetkontoGrundKonto(Postering->kontoGrundkonto());
        konto->SetkontoSpecifikation(Postering->kontoSpecifikation());
        tekst = Postering->tekstPostering();
        bilag = Postering->bilagPostering();
        regnskabstype = Postering->regnskabsType();
    } else if (Linie) {
        konto->SetkodePerson(Linie->kodePerson());
        konto->SetkodeProduktionsGren(Linie->produktionsgren());
        konto->SetkodeSted(Linie->kodeSted());
        konto->SetkodeVirkPrivat(Linie->kodeVirksomhed());
        konto->SetkontoGrundKonto(Linie->kontoGrund());
        konto->SetkontoSpecifikation(Linie->kontoSpecifikation());
        regnskabstype = Linie->regnskabstype();
    }
    return SlutPosteringForKonto(
        Owner, tekst, SkriveAdgang, Modkonto, Posted, Flag, Oensket, regnskabstype, konto, bilag);
}

// Both empty markers count as 0; without this a blank field would post the marker as an amount and
// spoil the sums in EfterGemning.
double TfrmStatusEfterPosteringLilleDialog::Vaerdi(const TQ27NumEdit *Felt)
{
    const double v = Felt->GetKOVValue();
    return v == KOVEmptyValue::Double || v == KOVEmptyValue::Integer ? 0 : v;
}

// Fills one half of the pair. Vaerdier holds amount, quantity 1 and quantity 2 in that order, as
// typed in the second row.
void TfrmStatusEfterPosteringLilleDialog::UdfyldPostering(
    TPosteringStateCO *Postering, bool Modkonto, const double Vaerdier[3], int Bilag) const
{
    TSystemKlasse *system = SystemKlasse();
    const int konto = Modkonto ? kneModKonto->GetKontoNr()->AsInteger()
                               : FKonto->kontoGrundKonto() * 100 + FKonto->kontoSpecifikation();
    TQ27KontoNr nummer;
    nummer.SetAsInteger(konto);
    Postering->Setkontonummer(&nummer);
    // 123405 becomes 1234 here and 5 in the specification below.
    Postering->SetkontoGrundkonto(konto / 100);
    Postering->SetkontoSpecifikation(konto % 100);
    // The halves get opposite signs so that they balance. With -500 in the second row, the account
    // itself is posted with 500 and the contra account with -500.
    const double fortegn = Modkonto ? 1 : -1;
    Postering->Setbelob(fortegn * Vaerdier[0]);
    Postering->Setkvantum1Postering(fortegn * Vaerdier[1]);
    Postering->Setkvantum2Postering(fortegn * Vaerdier[2]);
    Postering->SetbilagPostering(Bilag);
    Postering->SettekstPostering(Modkonto ? edPosteringstekstModkonto->text() : edPosteringstekst->text());
    Postering->SetdebetKredit(QLatin1Char(Modkonto ? 'K' : 'D'));
    // The person, place, production and business codes belong to the account being cleared; the
    // contra posting keeps the values it was created with.
    if (!Modkonto) {
        Postering->SetkodePerson(FKonto->kodePerson());
        Postering->SetkodeProduktionsgren(FKonto->kodeProduktionsGren());
        Postering->SetkodeSted(FKonto->kodeSted());
        Postering->SetkodeVirkprivat(FKonto->kodeVirkPrivat());
    }
    const QDate idag = Kalender::IDag();
    // Year, month and day are packed into one integer: month 3 and day 5 end the number with 0305.
    SaetSlutDato(
        Postering, &TPosteringStateCO::SetajourfoertDato, idag.year() * 10000 + idag.month() * 100 + idag.day());
    Postering->SetajourfoertInitialer(QString());
    SaetSlutDato(Postering, &TPosteringStateCO::Setdato, system->opgaveValgFradato());
    SaetSlutDato(Postering, &TPosteringStateCO::SetdatoUltimo, system->opgaveValgTildato());
    Postering->Setidfelt1(QString());
    Postering->Setidfelt2(0);
    Postering->SetlobenummerPostering(0);
    Postering->SetposteringsTypeKode(QLatin1Char('E'));
    Postering->SetregnskabsType(FRegnskabstype);
    // Without a current member the system number is left untouched.
    if (system->aktueltMedlem())
        Postering->SetsystemNummer(system->aktueltMedlem()->systemNummer());
    Postering->SettekstFraKontoplan(false);
    // Holds 'A' after F3 and a blank after Enter.
    Postering->SetkodeAflusning(FAccept);
}

// Returns true when the pair was saved without a reported error. A false result leaves the typed
// values in place, so the user can correct them and try again.
bool TfrmStatusEfterPosteringLilleDialog::GemPosteringer()
{
    // Read once and used for both postings, so the two halves cannot differ in size.
    const double vaerdier[3] = {Vaerdi(neDifferenceBeloeb), Vaerdi(neDifferenceKvantum1), Vaerdi(neDifferenceKvantum2)};
    const auto bilag = [](const TQ27NumEdit *Felt) {
        const double v = Felt->GetKOVValue();
        return v == KOVEmptyValue::Integer || v == KOVEmptyValue::Double ? 0 : int(std::lround(v));
    };
    const TPosteringspar par;
    TPosteringStateCO *postering = par.Postering();
    TPosteringStateCO *mod = par.Mod();
    UdfyldPostering(postering, false, vaerdier, bilag(neBilag));
    UdfyldPostering(mod, true, vaerdier, bilag(neBilagModkonto));
    par.Forbind();

    // This must be the same condition as in SendPosteringer, because it decides below whether
    // there are bundled calls to discard.
    const bool samlet = dynamic_cast<IBilledGenberegning *>(parentWidget()) && TSystemKlasse::BundledCallsEnabled();
    // After a lost answer the pair is looked for among what the server stored since, before it is sent again.
    TPosteringGem gem(postering, mod);
    // The first round sends level 0. If questions come back and the user confirms them, the same
    // pair is sent again with level 64; a round without questions ends the loop.
    int niveau = 0;
    for (;;) {
        // Starts as null in each round and may be filled by the call. The catch branch deletes it,
        // and after a normal return the unique_ptr below takes it over.
        TMultiError *modtaget = nullptr;
        try {
            gem.Gem([&] { SendPosteringer(niveau, postering, mod, modtaget); });
        } catch (const EKOVSaveException &E) {
            delete modtaget;
            // Every refusal leaves the step unsaved, also one whose error sits on neither posting.
            const TKOVError *fejl = KaldetsFejl(E);
            // The error of the call itself goes first, then that of the account's posting, then
            // that of the contra posting.
            if (!fejl)
                fejl = postering->Error() ? postering->Error() : mod->Error();
            if (fejl)
                VisFejl(fmErrorPanel, fejl, nullptr, false);
            else
                VisFejl(fmErrorPanel, kSlutUventetFejl, {}, false);
            return false;
        }
        const std::unique_ptr<TMultiError> spoergsmaal(modtaget);
        if (!spoergsmaal || spoergsmaal->Count() == 0)
            break;
        // Declining counts as not saved: the bundled calls are dropped, the focus returns to the
        // contra account, and GenererPosteringer leaves FNogetGemt and the remainder alone.
        if (!TPosteringDialogUtil::BekraeftAdvarsler(spoergsmaal.get())) {
            if (samlet)
                TBundledCallsController::DiscardBundledCalls();
            FokuserModkonto();
            return false;
        }
        niveau = 64;
    }
    // A call that returns normally can still leave an error on a posting. It stops the step only
    // if VisFejl answers true for it.
    for (TPosteringStateCO *p : {postering, mod})
        if (p->Error() && VisFejl(fmErrorPanel, p->Error(), nullptr, false))
            return false;
    return true;
}

// Takes the bundled way when the dialog's parent is a picture that can be recalculated and
// bundling is switched on, passing along which parts and code the picture has. Otherwise, also
// without a parent, the pair is saved alone. Both calls take the contra posting before the
// account's own, the reverse of this parameter list.
void TfrmStatusEfterPosteringLilleDialog::SendPosteringer(
    int Niveau, TPosteringStateCO *Postering, TPosteringStateCO *Modpostering, TMultiError *&Spoergsmaal)
{
    auto *billede = dynamic_cast<IBilledGenberegning *>(parentWidget());
    if (billede && TSystemKlasse::BundledCallsEnabled())
        TBundledCallsController::ExecuteBundledCalls(kSlutPosteringKalder, Niveau, Niveau,
            billede->GenberegningBilledDele(), Modpostering, Postering, billede->GenberegningBilledKode(),
            billede->GenberegningVisAlle(), billede->GenberegningPrimaerSupplerendeKunNul(),
            billede->GenberegningSekundaerSupplerendeKunNul(), Spoergsmaal);
    else
        SystemKlasse()->posteringerFacade()->savePostering(Niveau, Modpostering, Postering, Spoergsmaal);
}

bool TfrmStatusEfterPosteringLilleDialog::GenererPosteringer()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on every way out, including an exception that is not caught here.
    const auto markoer = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // Old errors are cleared before the attempt; one left standing would keep reqLukDialog from
    // closing the dialog after a successful save.
    fmErrorPanel->Ryd(true);
    bool gemt = false;
    try {
        gemt = GemPosteringer();
    } catch (const EKOVInvalidValue &E) {
        VisUgyldigVaerdi(E);
    }
    if (!gemt)
        return false;
    // Set before EfterGemning, which may close the dialog, and not taken back when a later part
    // fails, because the earlier part is already stored.
    FNogetGemt = true;
    EfterGemning();
    return true;
}

// Works out the remainder after a saved part and proposes it as the next one. With 500 wanted and
// -200 posted, 300 is left, so the rows become 300 and -300 and the dialog stays open. Posting
// -300 then leaves 0 and closes it.
void TfrmStatusEfterPosteringLilleDialog::EfterGemning()
{
    const struct
    {
        int Bit;
        TQ27NumEdit *Oensket;
        TQ27NumEdit *Difference;
    } raekker[]
        = {{FlagBeloeb, neOensketBeloeb, neDifferenceBeloeb}, {FlagKvantum1, neOensketKvantum1, neDifferenceKvantum1},
            {FlagKvantum2, neOensketKvantum2, neDifferenceKvantum2}};
    bool rest = false;
    for (const auto &r : raekker) {
        // A value outside the flags neither changes nor counts as a remainder.
        if (!(FFlag & r.Bit))
            continue;
        const double tilbage = Vaerdi(r.Oensket) + Vaerdi(r.Difference);
        // Øre and tenths: what the fields show decides.
        const double vist = std::round(tilbage * 100) / 100;
        r.Oensket->SetKOVValue(vist);
        r.Difference->SetKOVValue(-vist);
        // Compares the rounded number, since binary fractions leave traces: 0.3 - 0.1 gives
        // 0.19999999999999998, which is rounded to 0.2, and a later -0.2 then reaches exactly 0.
        // Unrounded, such a trace could keep the dialog open with nothing left to post.
        rest = rest || vist != 0;
    }
    // The contra account is emptied after each saved part, so the next part does not silently go
    // to the same account.
    SaetModkonto(TQ27KontoNr::NullValue);
    if (!rest) {
        // The F3 command reads this after GenererPosteringer has returned, so it is set together
        // with the closing.
        FFaerdig = true;
        done(Q27ModalResult::mrOk);
        return;
    }
    FFaerdig = false;
    FokuserModkonto();
}

// Any negative number means no account and empties the field.
void TfrmStatusEfterPosteringLilleDialog::SaetModkonto(int Konto)
{
    kneModKonto->GetKontoNr()->SetAsInteger(Konto < 0 ? TQ27KontoNr::NullValue : Konto);
    kneModKonto->ShowValue();
}

void TfrmStatusEfterPosteringLilleDialog::FokuserModkonto()
{
    kneModKonto->setFocus();
    // With the text selected, the next typed digit replaces the old number.
    kneModKonto->selectAll();
}

void TfrmStatusEfterPosteringLilleDialog::VaelgModkonto()
{
    // Without a registered chart of accounts there is nothing to open, and the key has no effect.
    if (!TModulDialoger::ErRegistreret(TModulDialog::Kontoplan))
        return;
    QString tekst = kneModKonto->text().trimmed();
    // A partly typed number is filled up with zeros on the right to give the list a starting
    // point: "12" becomes "120000". An empty field and a text of six or more characters are passed
    // on as they are.
    if (!tekst.isEmpty() && tekst.size() < 6)
        tekst = tekst.leftJustified(6, QLatin1Char('0'));
    const std::unique_ptr<TQ27KontoNr> valgt(TModulDialoger::Kontoplan().VaelgKontonummer(tekst, true));
    // Nothing chosen leaves the contra account as it was.
    if (!valgt || valgt->IsEmpty())
        return;
    // The field's own validation is off while the chosen number is put in, and on again for what
    // the user types later.
    kneModKonto->SetvaliderKontonummer(false);
    SaetModkonto(valgt->AsInteger());
    kneModKonto->SetvaliderKontonummer(true);
}

void TfrmStatusEfterPosteringLilleDialog::VisKontokort(bool Modkonto)
{
    const int konto = Modkonto ? kneModKonto->GetKontoNr()->AsInteger()
                               : FKonto->kontoGrundKonto() * 100 + FKonto->kontoSpecifikation();
    // Zero or less means that there is no account to show.
    if (konto <= 0)
        return;
    TKontoStateCO *kort = CreateNew<TKontoStateCO>();
    const auto frigiv = qScopeGuard([kort] { kort->Free(); });
    kort->SetkontoGrundkonto(konto / 100);
    kort->SetkontoSpecifikation(konto % 100);
    kort->kontonummer()->SetAsInteger(konto);
    // The codes come from FKonto for the contra account too, so its card is shown for the same
    // business, person, place and production code as the account being cleared.
    kort->SetkodeVirkPrivat(FKonto->kodeVirkPrivat());
    kort->SetkodePerson(FKonto->kodePerson());
    kort->SetkodeSted(FKonto->kodeSted());
    kort->SetkodeProduktionsgren(FKonto->kodeProduktionsGren());
    TfrmKontokort::VisKontokort(this, nullptr, false, kort, nullptr, -1, -1, true);
}

bool TfrmStatusEfterPosteringLilleDialog::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // The base dialog goes first; a key it has handled does not reach the commands below.
    if (TfrmQ27Dialog::FormKeyDown(Sender, Event))
        return true;
    // Qt marks keys from the numeric keypad with a modifier of their own. Taking it away lets them
    // match the same tests as the main keys.
    const Qt::KeyboardModifiers mod = Event->modifiers() & ~Qt::KeypadModifier;
    const int key = Event->key();
    if (key == Qt::Key_K && mod == Qt::ControlModifier && kneModKonto->hasFocus()) {
        VaelgModkonto();
        return true;
    }
    // Ctrl is left out because Ctrl+Return opens the calculator; Enter with Shift or Alt saves
    // like plain Enter.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !(mod & Qt::ControlModifier)) {
        // Puts back the blank, so that an 'A' from an earlier F3 does not follow into this save.
        FAccept = QLatin1Char(' ');
        reqGenererPosteringer->PostRequest(nullptr);
        return true;
    }
    if (key == Qt::Key_F12 && mod == Qt::NoModifier) {
        // The row with the focus chooses the account: a field in the second row shows the contra
        // account's card, and anything else shows that of the account being cleared.
        const QWidget *fokus = QApplication::focusWidget();
        VisKontokort(fokus == edPosteringstekstModkonto || fokus == neBilagModkonto || fokus == neDifferenceKvantum2
            || fokus == neDifferenceKvantum1 || fokus == neDifferenceBeloeb || fokus == kneModKonto);
        return true;
    }
    return false;
}
