/*
 * Edits the invoicing settings of the current member system: a print template per kind of
 * printout, some plain fields and the suggested invoice date. The constructor reads the settings
 * into FStamdata, which pocStamdataFakturering shows in the bound controls while
 * esStamdataFakturering tracks changes. The date choice is separate: it is read and stored through
 * TFakturaUtilController and has its own flag, FDatoValgKlikket. F4 picks a template for the
 * focused field, and btnLukClick stores whichever of the two parts was touched. If the settings
 * could not be read, FStamdata stays null and only the date choice can be stored.
 */
#include "modules/fakturering/forms/FStamdataFakturering.h"

#include <algorithm>
#include <memory>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Layout.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27RadioGroup.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/fakturering/co/StamdataFaktureringStateCO.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/controlclasses/FakturaUtilController.h"
#include "modules/fakturering/forms/udskrift/FAabnSkabelon.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/UdskriftSkabelonStateCO.h"
#include "platform/Exception.h"

using namespace Q27Layout;

TfrmStamdataFakturering::TfrmStamdataFakturering(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmStamdataFakturering"));
    setWindowTitle(QStringLiteral("Stamdata faktura"));
    setProperty("HelpContext", HelpContext);
    reqStamdataFakturering = new TKOVRequestHandler(this);
    reqStamdataFakturering->setObjectName(QStringLiteral("reqStamdataFakturering"));

    // The eight template fields differ only in control and property, so binding and width are
    // given once here.
    const auto skabelon = [](auto Felt, const char *Egenskab) { return Felt.Bind(Egenskab).MinimumWidth(260); };
    Build(this,
        Column({
            Group(QString::fromUtf8(" Vælg udskriftsskabelon "),
                Form({
                    Field("Faktura:", skabelon(Q27_CONTROL(edFaktura), "fakturaUdskLayoutNavn")),
                    Field("Girokort:", skabelon(Q27_CONTROL(edGirokort), "girokortUdskLayoutNavn")),
                    Field("Tilbud:", skabelon(Q27_CONTROL(edTilbud), "tilbudUdskLayoutNavn")),
                    Field("Kontoudtog:", skabelon(Q27_CONTROL(edKontoudtog), "kontoudtogUdskLayoutNavn")),
                    Field("Vareliste:", skabelon(Q27_CONTROL(edVareliste), "varelisteUdskLayoutNavn")),
                    Field("Kundeliste:", skabelon(Q27_CONTROL(edKundeliste), "kundelisteUdskLayoutNavn")),
                    Field("Debitorliste:", skabelon(Q27_CONTROL(edDebitorListe), "debitorlisteUdskLayoutNavn")),
                    Field("Ordre:", skabelon(Q27_CONTROL(edOrdre), "ordreUdskLayoutNavn")),
                })),
            Form({
                Field("Webadresse::", Q27_CONTROL(edWebadresse).Bind("webAdresse").MinimumWidth(260)),
                Field("Fakturaliste blankettype", Q27_CONTROL(ocmbBlankettype).Bind("blanketType")),
            }),
            Q27_CONTROL(cbSummerimngAfVarelinier).Caption("Summering af varelinier:").Bind("summeringAfVarelinier"),
            Q27_CONTROL(rgForslagTilFakturadato).Caption("Forslag til fakturadato"),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnLuk).Caption("OK").Default(),
                Q27_CONTROL(pbAnnuller).Caption("Ann&uller").NoAutoDefault(),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(pocStamdataFakturering)
                .Class<TStamdataFaktureringStateCO>()
                .Session(Q27_SESSION(esStamdataFakturering))});
    // Hidden before the server calls further down, so that an error they report stays visible when
    // the dialog opens.
    fmErrorPanel->SkjulPanel();
    using namespace fakturering;
    // One row per template field: the control, the property with the name shown, the property with
    // the template's id, and the type the picker is opened for. VaelgSkabelon works from this
    // table alone, so a new template field needs a row here. It must be filled after Build, which
    // creates the controls.
    FSkabelonFelter = {
        {edFaktura, "fakturaUdskLayoutNavn", "fakturaUdskLayoutIdx", UDSKTYPE_FAKTURA.toString()},
        {edGirokort, "girokortUdskLayoutNavn", "girokortUdskLayoutIdx", UDSKTYPE_GIRO.toString()},
        {edTilbud, "tilbudUdskLayoutNavn", "tilbudUdskLayoutIdx", UDSKTYPE_TILBUD.toString()},
        {edKontoudtog, "kontoudtogUdskLayoutNavn", "kontoudtogUdskLayoutIdx", UDSKTYPE_KONTOUDTOG.toString()},
        {edVareliste, "varelisteUdskLayoutNavn", "varelisteUdskLayoutIdx", UDSKTYPE_VARELISTE.toString()},
        {edKundeliste, "kundelisteUdskLayoutNavn", "kundelisteUdskLayoutIdx", UDSKTYPE_KUNDELISTE.toString()},
        {edDebitorListe, "debitorlisteUdskLayoutNavn", "debitorlisteUdskLayoutIdx", UDSKTYPE_DEBITORLISTE.toString()},
        {edOrdre, "ordreUdskLayoutNavn", "ordreUdskLayoutIdx", UDSKTYPE_ORDRE.toString()},
    };
    for (const TSkabelonFelt &f : FSkabelonFelter) {
        QPalette farve = f.Felt->palette();
        farve.setColor(QPalette::Base, kOpslag);
        f.Felt->setPalette(farve);
        // "Ordre:" alone is typed into.
        if (f.Felt != edOrdre)
            f.Felt->setReadOnly(true);
    }
    // Texts and values are matched by position, and their orders differ: "Tilbud" is third in the
    // list but has the value 4, while "Faktura" is fourth with the value 2. An entry added to one
    // list must go in the same place in the other.
    ocmbBlankettype->SetItems({QStringLiteral("Alle"), QStringLiteral("Kladder"), QStringLiteral("Tilbud"),
        QStringLiteral("Faktura"), QStringLiteral("Kreditnota"), QStringLiteral("Ordre")});
    ocmbBlankettype->SetValues({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("2"),
        QStringLiteral("3"), QStringLiteral("5")});
    // Makes the bound property follow the values above instead of the position in the list.
    ocmbBlankettype->SetUseValues(true);
    rgForslagTilFakturadato->SetItems({QStringLiteral("Dato fra nyeste faktura"), QStringLiteral("Dags dato")});

    VisRaekkefejl(esStamdataFakturering, fmErrorPanel);
    connect(btnLuk, &QPushButton::clicked, this, [this] { btnLukClick(); });
    connect(pbAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    // QRadioButton emits clicked when the user acts on it but not for setChecked(), so the flag
    // stands for a choice made by the user. Clicking the button already chosen sets it too.
    for (int i = 0; i < rgForslagTilFakturadato->ButtonCount(); ++i)
        connect(rgForslagTilFakturadato->Button(i), &QRadioButton::clicked, this, [this] { FDatoValgKlikket = true; });

    const int sysNr = SystemKlasse()->aktueltMedlemSystemNummer();
    // This call goes before the read below. The two are guarded separately, so the read is tried
    // even when this one fails.
    KaldOgVisFejl(fmErrorPanel, [sysNr] {
        MedGenforsoeg([sysNr] { SystemKlasse()->faktureringFacade()->setDefaultStamdataFakturering(sysNr); });
    });
    KaldOgVisFejl(fmErrorPanel, [this, sysNr] {
        FStamdata
            = MedGenforsoeg([sysNr] { return SystemKlasse()->faktureringFacade()->hentStamdataFakturering(sysNr); });
    });
    if (FStamdata)
        pocStamdataFakturering->SetObject(FStamdata);
    // The condition tests whether the call succeeded, not the value: choice 0 is valid and selects
    // "Dato fra nyeste faktura", 1 selects "Dags dato". After a failure no button is set here.
    if (const auto valg = KaldOgVisFejl(fmErrorPanel, [] { return TFakturaUtilController::NyFakturaDatoValg(); }))
        rgForslagTilFakturadato->SetItemIndex(*valg);

    // The settings follow the right to change the property's data.
    reqStamdataFakturering->SetOnKOVExecute([this](QObject *) {
        const bool opdatering = Opdateringsret();
        for (QWidget *felt : std::initializer_list<QWidget *>{
                 cbSummerimngAfVarelinier, edWebadresse, ocmbBlankettype, rgForslagTilFakturadato})
            felt->setEnabled(opdatering);
    });
    // Posted only after the handler is in place, to bring the four controls in line with the
    // user's right from the start.
    reqStamdataFakturering->PostRequest(nullptr);
    SetFirstControl(edFaktura);
}

TfrmStamdataFakturering::~TfrmStamdataFakturering()
{
    // The controller lets go of the object before it is freed, because the controller and the
    // bound controls live on until the base class destroys its children.
    pocStamdataFakturering->SetObject(nullptr);
    TKOVForretningsKlasse::Free(FStamdata);
}

bool TfrmStamdataFakturering::Vis(QWidget *Owner)
{
    const std::unique_ptr<TfrmStamdataFakturering> dialog(TfrmQ27Dialog::Create<TfrmStamdataFakturering>(Owner));
    return dialog->exec() == Q27ModalResult::mrOk;
}

// True means that the focus was in a template field, not that a template was chosen: a cancelled
// picker gives True as well.
bool TfrmStamdataFakturering::VaelgSkabelon()
{
    QWidget *fokus = focusWidget();
    // The focus may be on the field itself or on a widget inside it. Both are tested because
    // isAncestorOf is false for the widget itself.
    const auto felt = std::find_if(FSkabelonFelter.cbegin(), FSkabelonFelter.cend(),
        [fokus](const TSkabelonFelt &F) { return fokus && (fokus == F.Felt || F.Felt->isAncestorOf(fokus)); });
    if (felt == FSkabelonFelter.cend())
        return false;
    TUdskriftSkabelonStateCO *valgt = nullptr;
    // The guard holds a reference, since the picker fills in the pointer later. It frees the
    // template on each return below, which is why only its id and text are passed on.
    const auto frigiv = qScopeGuard([&valgt] { TKOVForretningsKlasse::Free(valgt); });
    if (!TfrmAabnSkabelon::Kald(this, valgt, felt->Type, false, QString::fromUtf8("Ov&erfør")) || !valgt || !FStamdata)
        return true;
    // Id and name are set together within the session, so the name shown matches the id stored.
    // btnLukClick asks the same session whether there is anything to save.
    esStamdataFakturering->Start();
    FStamdata->SetPropertyByName(QString::fromLatin1(felt->Idx), valgt->ObjectID());
    FStamdata->SetPropertyByName(QString::fromLatin1(felt->Navn), valgt->AsPresentation());
    esStamdataFakturering->Stop();
    // The properties were set on the object and not through the controls, so the fields must be
    // shown again.
    pocStamdataFakturering->ShowObject();
    return true;
}

bool TfrmStamdataFakturering::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // Without the right to update, F4 opens no picker and goes to the base class like other keys.
    if (Event->key() == Qt::Key_F4 && Event->modifiers() == Qt::NoModifier && Opdateringsret()) {
        VaelgSkabelon();
        // The base class still sees the key, but its answer is dropped: F4 counts as handled here
        // even when the focus is outside the template fields.
        TfrmQ27Dialog::FormKeyDown(Sender, Event);
        return true;
    }
    return TfrmQ27Dialog::FormKeyDown(Sender, Event);
}

void TfrmStamdataFakturering::btnLukClick()
{
    // Enter triggers the default button without moving the focus, so the field being typed in may
    // not have passed on its text yet. This must come before HasChanges is asked, or that last
    // edit could be missed.
    OpdaterAktivtFelt(pocStamdataFakturering);
    // The date choice is stored first and on its own. If saving the settings then fails, the
    // choice is already kept, and the next OK stores it again because the flag stays set.
    if (FDatoValgKlikket) {
        const int valg = rgForslagTilFakturadato->ItemIndex();
        if (!KaldOgVisFejl(fmErrorPanel, [valg] { TFakturaUtilController::GemNyFakturaDatoValg(valg); }, {.Ryd = true}))
            return;
    }
    // Unchanged settings, or settings that were never read, are not sent; the dialog then closes
    // with OK.
    if (FStamdata && esStamdataFakturering->HasChanges()) {
        const int sysNr = SystemKlasse()->aktueltMedlemSystemNummer();
        if (!KaldOgVisFejl(fmErrorPanel,
                [this, sysNr] {
                    // The retries lie inside KaldOgVisFejl, so the panel reports only a failure
                    // that remains after them. The dialog then stays open with the user's changes.
                    MedGenforsoeg(
                        [&] { SystemKlasse()->faktureringFacade()->saveStamdataFakturering(sysNr, FStamdata); });
                },
                {.Ryd = true, .Obj = FStamdata}))
            return;
    }
    // Reached only when nothing that had to be stored failed; Vis turns this result into True.
    done(Q27ModalResult::mrOk);
}

bool TfrmStamdataFakturering::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
