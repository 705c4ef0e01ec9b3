/*
 * Edits one note within the session esMain, which the note's and the text line's controllers
 * share. VisNotat places a note in pocNotat, then brings lines, enabled state and radio buttons in
 * line with it. The radio buttons are not bound to fields: SaetGyldighed and SaetRegnskabstype
 * carry a click to the note, VisValg carries the note's values back, and FViserValg keeps the two
 * from answering each other. GemAktuelNotat commits the session and calls GemNotat, which sends
 * the note, asks the warnings and, if the answers allow, sends it again.
 */
#include "modules/notater/forms/frameNotatVedligehold.h"

#include <memory>
#include <utility>

#include <QAction>
#include <QButtonGroup>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27GroupBox.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/businessclasses/KontoplanFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"
#include "modules/notater/businessclasses/NotatStateCO.h"
#include "modules/notater/businessclasses/NotaterFacadeCO.h"

using namespace Q27Layout;
using notater::Handlinger;
using notater::NotatGyldigheder;
using notater::Regnskabstyper;

namespace {

const TQ27Kolonne kNotatTekstKolonner[] = {
    {"Tekst (&X)", "", "tekst", tyString, 673, 80, 0, 0, taLeftJustify, true},
};

const QString kNotatBekraeft = QString::fromUtf8("Bekræft");

// The answer to one of the server's warnings, asked as a Yes/No question.
int SpoergAdvarsel(const TKOVError *Advarsel)
{
    // A copy is asked, so that the new style and title do not alter the error that the note still
    // holds.
    const std::unique_ptr<TKOVError> spoergsmaal(Advarsel->Clone());
    spoergsmaal->SetStyle(36);
    spoergsmaal->SetTitle(kNotatBekraeft);
    return SystemKlasse()->ShowError(spoergsmaal.get(), nullptr);
}

} // namespace

TfmNotatVedligehold::TfmNotatVedligehold(QWidget *Parent)
    : TframeQ27(Parent)
{
    setObjectName(QStringLiteral("fmNotatVedligehold"));

    // The controls, controllers and session are null until Build has made them, so everything
    // below depends on it. Both controllers get the same session: one Commit or Rollback covers
    // the note's fields and its text lines.
    Build(this,
        Column(
            {
                Q27_CONTROL(grTekster).MinimumSize(500, 110).Stretch(1),
                Row({
                    Group(Q27_CONTROL(gbKonto), QStringLiteral("Notat til konto"),
                        Row({Q27_CONTROL(edKontonummerNotat).Bind("kontonummer").MinimumWidth(70),
                            Q27_CONTROL(edkontoTekst).Bind("kontoTekst").MinimumWidth(200)})),
                    Group(Q27_CONTROL(gbNotatTil), QStringLiteral("Notat t&il"),
                        Grid({{Q27_CONTROL(cbKasseregistrering)
                                      .Caption(QStringLiteral("Kasseregistrering"))
                                      .Bind("gyldighedsomraadeKasse"),
                                  Q27_CONTROL(cbOpgoerelse)
                                      .Caption(QString::fromUtf8("Opgørelse"))
                                      .Bind("gyldighedsomraadeOpgoerelse")},
                            {Q27_CONTROL(cbFaerdiggoerelse)
                                    .Caption(QString::fromUtf8("Færdiggørelse"))
                                    .Bind("gyldighedsomraadeFaerdiggoerelse"),
                                Q27_CONTROL(cbAflevering)
                                    .Caption(QStringLiteral("Aflevering"))
                                    .Bind("gyldighedsomraadeAflevering")}})),
                }),
                Row({
                    Group(Q27_CONTROL(gbGyldig), QStringLiteral("Notatet er &gyldigt"),
                        Column({Q27_CONTROL(rbDennePeriode).Caption(QStringLiteral("Denne periode")),
                            Q27_CONTROL(rbDennePlusNaeste).Caption(QString::fromUtf8("Denne + næste periode")),
                            Q27_CONTROL(rbDennePlusFremtidige).Caption(QStringLiteral("Denne + fremtidige perioder")),
                            Q27_CONTROL(rbUdloebet).Caption(QString::fromUtf8("Udløbet"))})),
                    Group(Q27_CONTROL(gbRegnskabstype), QStringLiteral("Regnskabs&type"),
                        Column({Q27_CONTROL(rbFaelles).Caption(QString::fromUtf8("F (fælles)")),
                            Q27_CONTROL(rbSkat).Caption(QStringLiteral("S (skat)")),
                            Q27_CONTROL(rbDrift).Caption(QStringLiteral("D (drift)"))})),
                    Stretch(),
                    Column({Stretch(), Q27_CONTROL(pbGemNotat).Caption(QStringLiteral("Gem notat"))}),
                }),
            })
            .Margins(0),
        {Q27_CONTROLLER(pocNotat).Class<TNotatStateCO>().Session(Q27_SESSION(esMain)),
            Q27_CONTROLLER(pocLinie).Class<TNotatTekstLinieCO>().Session(esMain)});
    // The groups let VisValg switch exclusivity off for a whole set of buttons when none is to be
    // checked.
    FGyldighedKnapper = new QButtonGroup(this);
    for (QAbstractButton *knap : {rbDennePeriode, rbDennePlusNaeste, rbDennePlusFremtidige, rbUdloebet})
        FGyldighedKnapper->addButton(knap);
    FTypeKnapper = new QButtonGroup(this);
    for (QAbstractButton *knap : {rbFaelles, rbSkat, rbDrift})
        FTypeKnapper->addButton(knap);
    // Expiry can be shown but not chosen here: VisValg checks the button when the note says so.
    // The account name is likewise display only, filled through the note by VisKontoTekst.
    rbUdloebet->setEnabled(false);
    edkontoTekst->setEnabled(false);
    QPalette graa = edkontoTekst->palette();
    graa.setColor(QPalette::Base, QColor(0xEA, 0xEA, 0xEA));
    edkontoTekst->setPalette(graa);

    TilfoejKolonner(grTekster, kNotatTekstKolonner);
    grTekster->Loaded();
    grTekster->BrugSkaermensSkrift();
    grTekster->SetKOVLookupObjectController(pocLinie);
    grTekster->SetKOVAutoCommit(false);
    grTekster->SetKOVMaintainEmptyLine(false);
    grTekster->SetKOVEditable(true);
    grTekster->SetFyldKolonne(QStringLiteral("tekst"));
    auto *tilTekster = new QAction(this);
    tilTekster->setObjectName(QStringLiteral("acTekster"));
    tilTekster->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    // Alt+X works only while the focus is in this frame or one of its children, so it does not
    // take the key from the rest of the window.
    tilTekster->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(tilTekster);
    connect(tilTekster, &QAction::triggered, grTekster, [this] { grTekster->setFocus(); });

    pmNotat = new QMenu(this);
    pmNotat->setObjectName(QStringLiteral("pmNotat"));
    mniKontoplan = Handling(this, "mniKontoplan").Caption(QStringLiteral("Kontoplan...")).Menu(pmNotat).Kald([this] {
        VaelgKontoTilNotat();
    });
    // The field stores its account as it is left, after it reports the edit finished.
    connect(edKontonummerNotat, &QLineEdit::editingFinished, this, [this] {
        // Called directly, VisKontoTekst would still find the previous account on the note. With
        // this frame as the context, the queued call is dropped if the frame is destroyed first.
        QMetaObject::invokeMethod(
            this, [this] { VisKontoTekst(); }, Qt::QueuedConnection);
    });
    edKontonummerNotat->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edKontonummerNotat, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &Punkt) { pmNotat->exec(edKontonummerNotat->mapToGlobal(Punkt)); });

    const QList<QPair<TQ27RadioButton *, NotatGyldigheder>> gyldigheder
        = {{rbDennePeriode, NotatGyldigheder::DENNE_PERIODE}, {rbDennePlusNaeste, NotatGyldigheder::NAESTE_PERIODE},
            {rbDennePlusFremtidige, NotatGyldigheder::FREMTIDIG_PERIODE}, {rbUdloebet, NotatGyldigheder::UDLOEBET}};
    // A switch from one button to another fires toggled twice, once for the button left and once
    // for the one chosen; only the chosen one writes. The value is captured by copy, as the list
    // is gone when the user clicks.
    for (const auto &[knap, gyldighed] : gyldigheder)
        connect(knap, &QRadioButton::toggled, this, [this, g = gyldighed](bool Valgt) {
            if (Valgt)
                SaetGyldighed(g);
        });
    const QList<QPair<TQ27RadioButton *, Regnskabstyper>> typer
        = {{rbFaelles, Regnskabstyper::FAELLES}, {rbSkat, Regnskabstyper::SKAT}, {rbDrift, Regnskabstyper::DRIFT}};
    for (const auto &[knap, type] : typer)
        connect(knap, &QRadioButton::toggled, this, [this, t = type](bool Valgt) {
            if (Valgt)
                SaetRegnskabstype(t);
        });
    connect(pbGemNotat, &QPushButton::clicked, this, [this] { GemAktuelNotat(); });
    // Keeps the enabled state and the buttons in step with the note when the controller reports a
    // change. The text lines are not listed again here; that is left to VisNotat.
    pocNotat->SetOnKOVChange([this](QObject *) {
        OpdaterKontroller();
        VisValg();
    });
    OpdaterKontroller();
}

TfmNotatVedligehold::~TfmNotatVedligehold()
{
    // The grid is parted from pocLinie before its rows are cleared, so the clearing has no
    // controller to carry along. Then the line is let go before the note.
    grTekster->SetKOVLookupObjectController(nullptr);
    grTekster->ClearList();
    pocLinie->SetObject(nullptr);
    pocNotat->SetObject(nullptr);
}

void TfmNotatVedligehold::Initialiser(TfmErrorPanel *Fejlpanel, TNotatKaldParametreCO *Parametre)
{
    FFejlpanel = Fejlpanel;
    FParametre = Parametre;
}

TNotatStateCO *TfmNotatVedligehold::AktuelNotat() const
{
    return dynamic_cast<TNotatStateCO *>(pocNotat->CurrentObject());
}

bool TfmNotatVedligehold::HarAendringer() const
{
    return esMain->HasChanges();
}

// The owner's condition and the note's own are kept apart, so that either can change without the
// other being lost. With FKanRedigeres false, a Value of true is remembered but the frame stays
// disabled until OpdaterKontroller finds the note editable.
void TfmNotatVedligehold::SetRedigeringTilladt(bool Value)
{
    FRedigeringTilladt = Value;
    setEnabled(FKanRedigeres && FRedigeringTilladt);
}

void TfmNotatVedligehold::VisNotat(TNotatStateCO *Notat)
{
    // The controller may hold the only other reference.
    if (Notat)
        Notat->IncRefCount();
    // Gives the extra reference back on every way out, also when a call below throws.
    const auto frigiv = qScopeGuard([Notat] {
        if (Notat)
            Notat->Free();
    });
    // Cleared first, so that a failed refresh stays shown.
    if (FFejlpanel && !FBevarFejlpanel)
        FFejlpanel->Ryd(true);
    // Holds for one showing only: BevarFejlpanel has to be called again before the next one that
    // should keep the panel.
    FBevarFejlpanel = false;
    // A new note has nothing on the server to read. The result of the read is not tested, so after
    // a failure shown in the panel the note is still put on screen with the values it has.
    if (Notat && !TKOVCorbaObject::IsNewID(Notat) && FParametre) {
        TfrmQ27::LaesOgVisFejl(FFejlpanel,
            [&] { SystemKlasse()->notatFacade()->findNotat(Notat, FParametre->opgavetype(), FParametre->visDato()); });
    }
    // Set anew even for the same note: its lines may have been made again.
    pocNotat->SetObject(nullptr);
    pocNotat->SetObject(Notat);
    if (Notat && TKOVCorbaObject::IsNewID(Notat) && FParametre) {
        // Done once the note is in the controller and within esMain, so that the tick belongs to
        // the same edit as the user's own changes. A task type outside these four ticks nothing.
        const TKOVSessionScope session(esMain);
        switch (FParametre->opgavetype()) {
        case generel::Opgavetyper::KASSEREGISTRERING:
            Notat->SetgyldighedsomraadeKasse(true);
            break;
        case generel::Opgavetyper::OPGOERELSE:
            Notat->SetgyldighedsomraadeOpgoerelse(true);
            break;
        case generel::Opgavetyper::FAERDIGGOERELSE:
            Notat->SetgyldighedsomraadeFaerdiggoerelse(true);
            break;
        case generel::Opgavetyper::AFLEVERING:
            Notat->SetgyldighedsomraadeAflevering(true);
            break;
        }
    }
    // These three read the note through AktuelNotat, so they must follow SetObject.
    VisTekster();
    OpdaterKontroller();
    VisValg();
}

void TfmNotatVedligehold::VisTekster()
{
    const TNotatStateCO *notat = AktuelNotat();
    if (notat)
        grTekster->ShowList(notat->tekster());
    else
        grTekster->ClearList();
    // The rows have just been filled from the note, so no row should count as edited by the user.
    grTekster->ClearRowModified();
}

void TfmNotatVedligehold::OpdaterKontroller()
{
    const TNotatStateCO *notat = AktuelNotat();
    const bool ret = HarOpdateringsAdgang(QLatin1Char('E'), false);
    bool gem = ret && notat;
    // With last-changed initials of 4 letters the update right alone decides. With 5 letters a
    // user of type 29 gets no save button, and one of type 30 does.
    if (gem && notat->ajourfoertInitialer().size() > KorteInitialer)
        gem = SystemKlasse()->aktuelBrugertype() >= 30;
    pbGemNotat->setEnabled(gem);
    // An expired note or one with an acceptance date is locked, whatever right the user has.
    FKanRedigeres
        = ret && notat && notat->notatGyldighed() != NotatGyldigheder::UDLOEBET && notat->acceptDato()->IsEmpty();
    // Disabling the frame also disables the controls in it, so "Gem notat" is out of reach on a
    // locked note even when gem is true.
    setEnabled(FKanRedigeres && FRedigeringTilladt);
    // The account can be entered only until the note is first stored; after that it is fixed.
    edKontonummerNotat->setEnabled(ret && notat && TKOVCorbaObject::IsNewID(notat));
}

void TfmNotatVedligehold::VisValg()
{
    const TNotatStateCO *notat = AktuelNotat();
    // setChecked below fires toggled, and its handlers would write to the note while it is only
    // being shown. The guard lowers the flag on every way out.
    FViserValg = true;
    const auto igen = qScopeGuard([this] { FViserValg = false; });
    TQ27RadioButton *gyldig = nullptr;
    TQ27RadioButton *type = nullptr;
    if (notat) {
        // There is no default: a value outside the cases leaves the pointer null, and the whole
        // group is then shown unchecked.
        switch (notat->notatGyldighed()) {
        case NotatGyldigheder::UDLOEBET:
            gyldig = rbUdloebet;
            break;
        case NotatGyldigheder::DENNE_PERIODE:
            gyldig = rbDennePeriode;
            break;
        case NotatGyldigheder::NAESTE_PERIODE:
            gyldig = rbDennePlusNaeste;
            break;
        case NotatGyldigheder::FREMTIDIG_PERIODE:
            gyldig = rbDennePlusFremtidige;
            break;
        }
        switch (notat->regnskabstypeNotat()) {
        case Regnskabstyper::FAELLES:
            type = rbFaelles;
            break;
        case Regnskabstyper::SKAT:
            type = rbSkat;
            break;
        case Regnskabstyper::DRIFT:
            type = rbDrift;
            break;
        }
    }
    // Without a note no button is checked, which an exclusive group would not allow.
    for (const auto &[gruppe, valgt] : {std::pair{FGyldighedKnapper, gyldig}, std::pair{FTypeKnapper, type}}) {
        gruppe->setExclusive(false);
        for (QAbstractButton *knap : gruppe->buttons())
            knap->setChecked(knap == valgt);
        gruppe->setExclusive(true);
    }
}

void TfmNotatVedligehold::SaetGyldighed(NotatGyldigheder Gyldighed)
{
    TNotatStateCO *notat = AktuelNotat();
    // Choosing the value that the note already has opens no session, so it makes no edit to save
    // or undo.
    if (FViserValg || !notat || notat->notatGyldighed() == Gyldighed)
        return;
    const TKOVSessionScope session(esMain);
    notat->SetnotatGyldighed(Gyldighed);
}

void TfmNotatVedligehold::SaetRegnskabstype(Regnskabstyper Type)
{
    TNotatStateCO *notat = AktuelNotat();
    if (FViserValg || !notat || notat->regnskabstypeNotat() == Type)
        return;
    const TKOVSessionScope session(esMain);
    notat->SetregnskabstypeNotat(Type);
}

void TfmNotatVedligehold::SendNotat(TNotatStateCO *Notat, Handlinger Handling, TNotatKaldParametreCO *Parametre)
{
    // Only the plain ACCEPTER is left out of the look-up. ACCEPTER_BEKRAEFTET stores the note, so
    // it takes the set of earlier notes and is looked for afterwards in the same way as a save.
    TNotaterFacadeCO *facade = SystemKlasse()->notatFacade();
    // An acceptance that the server asks about stores nothing: there is nothing to look for after its loss.
    GemEnGang(
        Notat,
        [&] { return Handling != Handlinger::ACCEPTER ? facade->notaterFoer(Parametre, Notat) : QSet<QString>(); },
        [&] { facade->gemNotat(Handling, Parametre, Notat); },
        [&](const QSet<QString> &Foer) {
            return Handling != Handlinger::ACCEPTER && facade->notatGemt(Parametre, Notat, Foer);
        });
}

// Sends at most two different actions: first Handling, then, if the server answered with warnings,
// the one that carries the user's answers. It works on the note as it stands and commits no
// session, so pending edits must be committed by the caller, as GemAktuelNotat does.
bool TfmNotatVedligehold::GemNotat(
    TNotatStateCO *Notat, Handlinger Handling, TNotatKaldParametreCO *Parametre, TfmErrorPanel *Fejlpanel)
{
    if (Fejlpanel)
        Fejlpanel->Ryd(true);
    const auto gemEnGang = [&](Handlinger H) { SendNotat(Notat, H, Parametre); };
    const auto gem = [&] {
        gemEnGang(Handling);
        // A refusal leaves gem as an exception and is shown by KaldOgVisFejl below. What is found
        // on the note's error here is the list of warnings; without one the first send was enough.
        if (const auto *advarsler = dynamic_cast<const TMultiError *>(Notat->Error())) {
            bool andetAfvist = false;
            for (int i = 0; i < advarsler->Count(); ++i) {
                const TKOVError *advarsel = advarsler->GetError(i);
                if (SpoergAdvarsel(advarsel) == 6)
                    continue;
                // A declined warning ends the save at once, before the later ones are asked. The
                // exception is AndetGyldigtNotat, where no is an answer to send on, so the loop
                // continues.
                if (advarsel->Code() != AndetGyldigtNotat)
                    return false;
                andetAfvist = true;
            }
            // Cleared so that an error found after the second send comes from that send and not
            // from the warnings just answered.
            Notat->SetError(nullptr);
            // The declined older note is tested first and decides for GEM and ACCEPTER alike. With
            // every warning accepted, GEM becomes GEM_BEKRAEFTET and ACCEPTER becomes
            // ACCEPTER_BEKRAEFTET.
            Handlinger svar = Handlinger::GEM_BEKRAEFTET;
            if (andetAfvist)
                svar = Handlinger::GEM_ADVARSEL_AFVIST;
            else if (Handling == Handlinger::ACCEPTER)
                svar = Handlinger::ACCEPTER_BEKRAEFTET;
            gemEnGang(svar);
            // Warnings once more after the answers: the note is not saved.
            if (Notat->Error()) {
                TfrmQ27::VisFejl(Fejlpanel, Notat->Error(), Notat);
                return false;
            }
        }
        return true;
    };
    // An error that was shown leaves no value, which value_or turns into false, the same result as
    // a declined warning.
    return TfrmQ27::KaldOgVisFejl(Fejlpanel, gem, {.Ryd = true, .Obj = Notat, .KastUdenFejl = false}).value_or(false);
}

bool TfmNotatVedligehold::GemAktuelNotat()
{
    TNotatStateCO *notat = AktuelNotat();
    if (!notat)
        return false;
    // The grid does not commit by itself, so the row being typed in must be moved to its line
    // before Commit; otherwise its text would be missing from what is sent.
    grTekster->UpdateCurrentRow();
    // If the commit fails, the error is shown and nothing goes to the server.
    if (!TfrmQ27::KaldOgVisFejl(
            FFejlpanel, [this] { esMain->Commit(); }, {.Ryd = true, .Obj = notat, .KastUdenFejl = false}))
        return false;
    return GemNotat(notat, Handlinger::GEM, FParametre, FFejlpanel);
}

void TfmNotatVedligehold::Fortryd()
{
    TNotatStateCO *notat = AktuelNotat();
    esMain->Rollback();
    // A stored note is read from the server again by VisNotat. A new one exists only here, so it
    // is taken off the screen and the controls are disabled for want of a note.
    if (notat && !TKOVCorbaObject::IsNewID(notat)) {
        VisNotat(notat);
    } else {
        grTekster->ClearList();
        pocNotat->SetObject(nullptr);
        OpdaterKontroller();
    }
    grTekster->ClearRowModified();
}

void TfmNotatVedligehold::VaelgKontoTilNotat()
{
    if (!TModulDialoger::ErRegistreret(TModulDialog::Kontoplan))
        return;
    const std::unique_ptr<TQ27KontoNr> konto(TModulDialoger::Kontoplan().VaelgKontonummer(
        edKontonummerNotat->text().trimmed(), edKontonummerNotat->isEnabled()));
    // Fetched after the dialog has closed, so the account goes to the note that is current then.
    // No account chosen, or no note, changes nothing.
    TNotatStateCO *notat = AktuelNotat();
    if (!konto || !notat)
        return;
    // The setting is static and so not tied to this one field. The guard restores it at the end of
    // the method, also after an exception, which means that VisKontoTekst below still runs with
    // validation ignored.
    TQ27KontoNr::SetIgnorerValidering(true);
    const auto igen = qScopeGuard([] { TQ27KontoNr::SetIgnorerValidering(false); });
    {
        // The inner block ends this session scope before VisKontoTekst opens its own.
        const TKOVSessionScope session(esMain);
        notat->Setkontonummer(konto.get());
    }
    VisKontoTekst();
}

void TfmNotatVedligehold::VisKontoTekst()
{
    TNotatStateCO *notat = AktuelNotat();
    if (!notat || !TKOVCorbaObject::IsNewID(notat))
        return;
    // A text the account cannot take keeps its message; an account taken ends it.
    try {
        // Called only to learn whether the text is a valid account; the value itself is read from
        // the note below.
        edKontonummerNotat->GetKontoNr();
    } catch (const EKOVInvalidValue &) {
        return;
    }
    if (FFejlpanel)
        FFejlpanel->RydFejl();
    // An empty account becomes 0, which skips the look-up and leaves the name blank.
    const int konto = notat->kontonummer()->IsEmpty() ? 0 : notat->kontonummer()->AsInteger();
    QString tekst;
    const TMedlemsoplysningerStateCO *medlem = SystemKlasse()->aktueltMedlem();
    if (konto > 0 && medlem) {
        TKontoStateCO *fundet = MedGenforsoeg([&] {
            // Splits the number into its two parts: 123405 is asked for as account 1234,
            // specification 5.
            return SystemKlasse()->kontoplanFacade()->hentEjdKonto(konto / 100, konto % 100, medlem->systemNummer());
        });
        // The server answers an empty account for a number the chart does not have.
        if (fundet && !fundet->ObjectID().isEmpty())
            tekst = fundet->tekstKontoplan();
        // The name has been copied to tekst, so the account can be released.
        TKOVForretningsKlasse::Free(fundet);
    }
    // An unchanged name makes no edit. An account that was not found gives an empty text, which
    // removes the name of the account entered before.
    if (notat->kontoTekst() == tekst)
        return;
    const TKOVSessionScope session(esMain);
    notat->SetkontoTekst(tekst);
}

bool TfmNotatVedligehold::SletNotat()
{
    TNotatStateCO *notat = AktuelNotat();
    if (!notat)
        return false;
    const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(QString(), SletSpoergsmaal, QString()));
    spoergsmaal->SetStyle(33);
    spoergsmaal->SetTitle(kNotatBekraeft);
    // Any answer but 1 leaves the note and its unsaved edits untouched.
    if (SystemKlasse()->ShowError(spoergsmaal.get(), nullptr) != 1)
        return false;
    // Unsaved edits are dropped only after the confirmation, so that no pending change to the note
    // is left in the session when it is deleted.
    esMain->Rollback();
    // Keeps the note alive through the server call and past SetObject(nullptr), which may release
    // the controller's reference.
    notat->IncRefCount();
    const auto frigiv = qScopeGuard([notat] { notat->Free(); });
    if (!TfrmQ27::LaesOgVisFejl(FFejlpanel, [notat] { SystemKlasse()->notatFacade()->sletNotat(notat); },
            {.Ryd = true, .Obj = notat, .KastUdenFejl = false}))
        return false;
    // Reached only after a successful delete; a failure is shown in the panel and the note stays
    // on screen. Clearing the controller before OpdaterKontroller makes it find no note and
    // disable the frame.
    grTekster->ClearList();
    pocNotat->SetObject(nullptr);
    OpdaterKontroller();
    return true;
}
