/*
 * Lists the closed properties of a district and restores the ticked ones. The closing date itself
 * carries the tick: SaetGenopret empties it, and FLukkedatoer remembers the date to put back.
 * IndlaesListe fills the grid and that table together, for the first district, for a newly typed
 * one and after a completed restore. btnOpretClick then needs no list of its own, as it saves each
 * property whose date is empty.
 */
#include "modules/hovedmodul/forms/ejendomme/FGenopretEjendom.h"

#include <QLabel>
#include <QPushButton>

#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27NumEdit.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/NedlagtEjendomStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// Index of the "Genopret" column in the table below, counted from 0; the handlers know the column
// by this number because it has no property name.
constexpr int kGenopretKolonne = 2;

const TQ27Kolonne kGenopretEjendomKolonner[] = {
    {"Ejendomsnr.", "", "ejendomsNummer", tyNumeric, 153, 8},
    {"Nedlæggelsesdato", "", "datoSlet", tyDate, 151},
    {"Genopret", "", "", tyBoolean, 74, 1, 0, 0, taCenter, true},
};

// Gives null for a null object or one of another class, which the grid handlers use to skip such
// lines.
TNedlagtEjendomStateCO *Nedlagt(TKOVForretningsKlasse *Obj)
{
    return dynamic_cast<TNedlagtEjendomStateCO *>(Obj);
}

} // namespace

TfrmGenopretEjendom::TfrmGenopretEjendom(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmGenopretEjendom"));
    setWindowTitle(QStringLiteral("Nedlagte ejendomme"));

    Build(this,
        Column({
            Q27_CONTROL(lblTitel).Caption("Nedlagte ejendomme"),
            Form({Field(QStringLiteral("Kredsnr.:  "), Q27_CONTROL(oeKredsNr).MinimumWidth(90))}),
            Q27_CONTROL(grMain).MinimumSize(400, 260).Stretch(1),
            Q27_CONTROL(fmErrorPanel),
            Row({Stretch(), Q27_CONTROL(btnOpret).Caption("&Genopret ejendom").NoAutoDefault(),
                Q27_CONTROL(btnLuk).Caption("L&uk").Default()}),
        }),
        {Q27_CONTROLLER(pocMain).Class<TNedlagtEjendomStateCO>().Session(Q27_SESSION(esMain))});
    QFont titel = lblTitel->font();
    titel.setBold(true);
    lblTitel->setFont(titel);
    oeKredsNr->setMaximumWidth(120);
    oeKredsNr->SetKOVCifre(8);
    oeKredsNr->SetKOVDecimaler(0);
    oeKredsNr->SetKOVThousandSeparator(false);

    TilfoejKolonner(grMain, kGenopretEjendomKolonner);
    grMain->Loaded();
    grMain->SetKOVLookupObjectController(pocMain);
    grMain->SetKOVMaintainEmptyLine(false);
    grMain->SetKOVEditable(true);
    grMain->SetKlikKrydserBoks(true);

    // "Genopret" is ticked exactly while the closing date is empty.
    grMain->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        if (const TNedlagtEjendomStateCO *ejendom = Nedlagt(Obj); ejendom && Col == kGenopretKolonne)
            Value = ejendom->datoSlet()->AsInteger() == 0;
    });
    grMain->SetOnKOVSetValue([this](TKOVForretningsKlasse *Obj, int Col, const QVariant &Value, TKOVError *&) {
        if (TNedlagtEjendomStateCO *ejendom = Nedlagt(Obj); ejendom && Col == kGenopretKolonne)
            SaetGenopret(ejendom, Value.toBool());
    });
    grMain->SetOnKOVFieldEditAllowed([](TKOVForretningsKlasse *, const QString &Egenskab, bool &Tilladt) {
        // Since the tick column has no property name, it is recognised by its number as text, "2";
        // the number and date columns are refused.
        Tilladt = Egenskab == QString::number(kGenopretKolonne);
    });
    grMain->SetOnKOVCellColors([](TKOVForretningsKlasse *Obj, const QString &, QColor &, QColor &Tekst) {
        if (Obj && Obj->Error())
            Tekst = kFejlFarve;
    });

    connect(btnOpret, &QPushButton::clicked, this, [this] { btnOpretClick(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(oeKredsNr, &QLineEdit::editingFinished, this, [this] { oeKredsNrExit(); });

    const TSystemKlasse *system = SystemKlasse();
    const TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem();
    // The district of the current member goes before the district chosen in the system.
    FKredsNr = medlem ? medlem->kredsNummer() : system->aktuelKredsnr();
    // Setting the text from code does not send editingFinished, so the list is read once, by the
    // call below.
    oeKredsNr->setText(QString::number(FKredsNr));
    IndlaesListe();
    SaetGenindlaesning([this] { IndlaesListe(); });
}

TfrmGenopretEjendom::~TfrmGenopretEjendom()
{
    // The field loses the focus while the dialog goes; that is no district typed.
    disconnect(oeKredsNr, nullptr, this, nullptr);
    // The controller lets go of its object, and the grid of the controller, before the list is
    // cleared, so neither is left pointing at a property that has gone.
    pocMain->SetObject(nullptr);
    grMain->SetKOVLookupObjectController(nullptr);
    grMain->ClearList();
}

void TfrmGenopretEjendom::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    oeKredsNr->setFocus(Qt::OtherFocusReason);
}

// editingFinished comes on Return and on loss of focus, even when nothing was changed. With
// district 12 shown, "12" is ignored, so the ticks survive; "15" reads district 15; an empty field
// is no number and keeps 12.
void TfrmGenopretEjendom::oeKredsNrExit()
{
    bool tal = false;
    const int kreds = oeKredsNr->FilteredText().toInt(&tal);
    if (!tal || kreds == FKredsNr)
        return;
    FKredsNr = kreds;
    IndlaesListe();
}

void TfrmGenopretEjendom::IndlaesListe()
{
    grMain->ClearList();
    // The table is keyed by the objects' addresses, which new objects may reuse, so the old dates
    // must go together with the old list. If the call below fails, both stay empty.
    FLukkedatoer.clear();
    fmErrorPanel->RydOgSkjul();
    const TTimeglas timeglas;
    // The list hands out a reference to each property; the grid takes its own.
    TEjetObjektListe liste;
    KaldOgVisFejl(fmErrorPanel,
        [&] {
            liste.reset(MedGenforsoeg(
                [this] { return SystemKlasse()->stamoplysningerFacade()->listKredsNedlagteEjendomme(FKredsNr); }));
        },
        {.Ryd = true});
    if (!liste)
        return;
    for (int i = 0; i < liste->Count(); ++i) {
        const auto *ejendom = static_cast<TNedlagtEjendomStateCO *>(liste->Items(i));
        // The date is noted before the grid shows the list, thus before a tick can empty it.
        FLukkedatoer.insert(ejendom, ejendom->datoSlet()->AsInteger());
    }
    grMain->ShowList(liste.get());
}

// A property with date number 45000 gets 0 when ticked and 45000 again when the tick is removed.
// The lookup gives 0 for a property it does not know, which would leave the tick on, so each
// listed property must have its entry.
void TfrmGenopretEjendom::SaetGenopret(TNedlagtEjendomStateCO *Ejendom, bool Genopret)
{
    // Removing the tick puts the closing date back, so an unticked property is not restored.
    esMain->Start();
    Ejendom->datoSlet()->SetAsInteger(Genopret ? 0 : FLukkedatoer.value(Ejendom));
    esMain->Stop();
}

// Goes through the shown list and skips properties that still have a closing date. A refusal
// returns before the list is read again, so the remaining ticks stay for another try. With no list
// shown, the loop does nothing.
void TfrmGenopretEjendom::btnOpretClick()
{
    fmErrorPanel->RydFejl();
    const TKOVObjectList *vist = grMain->GetObjectList();
    for (int i = 0; vist && i < vist->Count(); ++i) {
        auto *ejendom = static_cast<TNedlagtEjendomStateCO *>(vist->Items(i));
        if (ejendom->datoSlet()->AsInteger() != 0)
            continue;
        // The property's own refusal goes before the call's and marks its line.
        const auto markerLinie = [this, ejendom](const EKOVSaveException &) {
            // The redraw lets the colour handler pick up the property's error before the line gets
            // the focus. A failure that left no error on the property, such as a failed call,
            // marks no line.
            if (ejendom->Error()) {
                grMain->RedrawList();
                grMain->FocusErrorObject(ejendom);
            }
        };
        if (!KaldOgVisFejl(fmErrorPanel,
                [ejendom] {
                    MedGenforsoeg([ejendom] { SystemKlasse()->stamoplysningerFacade()->saveNedlagtEjendom(ejendom); });
                },
                {.Ryd = true, .Obj = ejendom, .ObjektetsFoerst = true, .Derefter = markerLinie}))
            return;
    }
    IndlaesListe();
}

bool TfrmGenopretEjendom::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
