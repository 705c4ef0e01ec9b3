/*
 * Lets the user pick one item by typing its number or with F4 from the item list, and stores it
 * through TFakturaUtilController on OK. FVare holds the item the number field was last resolved
 * to, and FAendret tells whether there is something to store. The number is looked up when the
 * field is left and, if text and item still differ, once more on OK.
 */
#include "modules/fakturering/forms/FVaelgTillaegVare.h"

#include <memory>

#include <QKeyEvent>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/Q27Colors.h"
#include "controls/Q27Layout.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVList.h"
#include "modules/fakturering/businessclasses/VareSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"
#include "modules/fakturering/controlclasses/FakturaUtilController.h"
#include "modules/fakturering/forms/FVareListe.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

void FarvTillaegFelt(QWidget *Felt, const QColor &Farve)
{
    QPalette palette = Felt->palette();
    palette.setColor(QPalette::Base, Farve);
    Felt->setPalette(palette);
}

} // namespace

TfrmVaelgTillaegVare::TfrmVaelgTillaegVare(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmVaelgTillaegVare"));
    setWindowTitle(QString::fromUtf8("Vælg tillæg vare"));
    Build(this,
        Column({
            Form({
                Field("&Vare nr.", Q27_CONTROL(edVareNr).MinimumWidth(120)),
                Field("V&are navn", Q27_CONTROL(edVareNavn).MinimumWidth(260)),
            }),
            Row({Stretch(), Q27_CONTROL(btnOk).Caption("&OK").Default(),
                Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault(),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
            Q27_CONTROL(fmErrorPanel),
        }));
    edVareNavn->setReadOnly(true);
    FarvTillaegFelt(edVareNr, QColor(0xD2, 0xE1, 0xF6));
    FarvTillaegFelt(edVareNavn, kIkkeRedigerbar);
    fmErrorPanel->SkjulPanel();
    TVareStateCO *tillaeg = nullptr;
    // A failed read is shown in the panel and leaves no item, and the dialog still opens.
    KaldOgVisFejl(fmErrorPanel, [&] { tillaeg = TFakturaUtilController::HentTillaegVare(); });
    SaetVare(tillaeg);
    // SaetVare has taken its own reference, so the one received from HentTillaegVare is released
    // here.
    TKOVForretningsKlasse::Free(tillaeg);
    VisVare();
    // Showing the stored item is no change. From here on typing in the number field or a pick from
    // the list sets the flag.
    FAendret = false;
    connect(edVareNr, &QLineEdit::textEdited, this, [this] { FAendret = true; });
    edVareNr->SetOnExit([this](QObject *) {
        if (!FViser)
            FindVare();
    });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnAnnuller, &QPushButton::clicked, this, &TfrmVaelgTillaegVare::reject);
    connect(pbHjaelp, &QPushButton::clicked, this, [this] { acHjaelpExecute(); });
    SetFirstControl(edVareNr);
    UpdateControlStates();
}

TfrmVaelgTillaegVare::~TfrmVaelgTillaegVare()
{
    TKOVForretningsKlasse::Free(FVare);
}

bool TfrmVaelgTillaegVare::Vaelg(QWidget *Owner)
{
    const std::unique_ptr<TfrmVaelgTillaegVare> dialog(TfrmQ27Dialog::Create<TfrmVaelgTillaegVare>(Owner));
    return dialog->exec() == Q27ModalResult::mrOk;
}

// Takes a reference to the new item and gives up the one to the old. The same item again returns
// early, which leaves the count unchanged.
void TfrmVaelgTillaegVare::SaetVare(TVareStateCO *Vare)
{
    if (Vare == FVare)
        return;
    if (Vare)
        Vare->IncRefCount();
    TKOVForretningsKlasse::Free(FVare);
    FVare = Vare;
}

void TfrmVaelgTillaegVare::VisVare()
{
    // The flag keeps the exit handler of the number field from starting a lookup while the fields
    // are being filled.
    FViser = true;
    edVareNr->setText(FVare ? FVare->vareNr() : QString());
    edVareNavn->setText(FVare ? FVare->navn() : QString());
    FViser = false;
}

bool TfrmVaelgTillaegVare::FindVare()
{
    const QString nummer = edVareNr->text().trimmed();
    // The text already names the current item, so the server is not asked again.
    if (FVare && FVare->vareNr() == nummer)
        return true;
    SaetVare(nullptr);
    // An empty number counts as found: it leaves no item and clears both fields. OK then closes
    // the dialog without storing anything.
    bool fundet = nummer.isEmpty();
    if (!nummer.isEmpty()) {
        TKOVObjectList *varer = nullptr;
        const auto frigiv = qScopeGuard([&varer] { FreeAndNilObjectList(varer); });
        if (!KaldOgVisFejl(fmErrorPanel, [&] { varer = TFakturaUtilController::FindVarer(nummer); }, {.Ryd = true}))
            return false;
        // Exactly one hit is accepted. No hits and two hits give the same error, and the name
        // field is cleared while the typed number stays.
        if (varer && varer->Count() == 1) {
            SaetVare(static_cast<TVareStateCO *>(varer->Objects(0)));
            fundet = true;
        } else {
            VisFejl(fmErrorPanel, FejlVareFindesIkke, {.Ryd = true, .Fokus = edVareNr});
        }
    }
    if (fundet)
        VisVare();
    else
        edVareNavn->clear();
    return fundet;
}

void TfrmVaelgTillaegVare::VaelgFraVareliste()
{
    auto *soeg = CreateNew<TVareSoegeParamStateCO>();
    const auto frigivSoeg = qScopeGuard([soeg] { TKOVForretningsKlasse::Free(soeg); });
    soeg->SetsysNr(SystemKlasse()->aktueltMedlemSystemNummer());
    TKOVObjectList *valgte = nullptr;
    const auto frigivValgte = qScopeGuard([&valgte] { FreeAndNilObjectList(valgte); });
    if (!TfrmVareListe::Vaelg(this, soeg, true, valgte) || !valgte || valgte->Count() == 0)
        return;
    // The list's reference goes when the guard frees it, so SaetVare must take its own before
    // that.
    SaetVare(static_cast<TVareStateCO *>(valgte->Objects(0)));
    // Set even when the same item was picked again, so OK stores it once more.
    FAendret = true;
    VisVare();
    fmErrorPanel->RydFejl();
}

// Enter can press this default button while the number field still has focus, before its exit
// handler has run. Text and item are therefore compared here again.
void TfrmVaelgTillaegVare::btnOkClick()
{
    // A number that names no single item is not stored: the dialog stays with its error.
    if ((!FVare || edVareNr->text().trimmed() != FVare->vareNr()) && !FindVare())
        return;
    if (FAendret && FVare) {
        fmErrorPanel->RydFejl();
        if (!KaldOgVisFejl(fmErrorPanel, [&] { TFakturaUtilController::GemTillaegVare(FVare); }, {.Ryd = true}))
            return;
    }
    accept();
}

void TfrmVaelgTillaegVare::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    // Without this access the number, the name and OK are closed, while Annuller still works.
    const bool skrive = HarOpdateringsAdgang(QLatin1Char('E'), false);
    edVareNr->setEnabled(skrive);
    edVareNavn->setEnabled(skrive);
    btnOk->setEnabled(skrive);
}

bool TfrmVaelgTillaegVare::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

bool TfrmVaelgTillaegVare::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    if (Event->key() == Qt::Key_F4 && Event->modifiers() == Qt::NoModifier && edVareNr->hasFocus()) {
        VaelgFraVareliste();
        return true;
    }
    return TfrmQ27Dialog::FormKeyDown(Sender, Event);
}
