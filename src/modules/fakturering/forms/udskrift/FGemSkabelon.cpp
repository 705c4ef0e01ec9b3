/*
 * Stores a print template under a name for the country, the district or the property. SaetSkabelon
 * takes the template and reads the list, Vist shows the rows of its kind, and btnOkClick runs Gem,
 * which leaves the stored template in FResultat for Vis to hand out. When the answer to a save is
 * lost, FSendt remembers what was sent and which ids were known before it. FindGemtKopi uses that
 * to find the new row in the list read again, and Gem then changes this row instead of adding a
 * second one.
 */
#include "modules/fakturering/forms/udskrift/FGemSkabelon.h"

#include <memory>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/udskrifter/co/UdskriftSkabelonSoegeParamCO.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVIntegerList.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/fakturering/forms/udskrift/FNySkabelon.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/UdskriftSkabelonStateCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterFacadeCO.h"

using namespace Q27Layout;

namespace {

// Positions in kGemSkabelonKolonner of the two columns without a property, which the value
// callback fills. They must follow the table when columns are moved.
constexpr int kGemNiveauKolonne = 0;
constexpr int kGemTypeKolonne = 1;

// The grid widens its columns by the screen's font: these fit the dialog at 1280 by 800.
const TQ27Kolonne kGemSkabelonKolonner[] = {
    {"Niveau", "", "", tyString, 40, 1},
    {"Skabelontype", "", "", tyString, 110, 40},
    {"Navn", "", "navn", tyString, 230, 60},
    {"Af", "", "ajourIni", tyString, 60, 10},
    {"Dato", "", "ajourDato", tyDate, 66},
};

int EgetSystemNummer()
{
    const TSystemKlasse *system = SystemKlasse();
    // Without a current member the number is 0, the same that Gem stores for the country and for a
    // district.
    return system->aktueltMedlem() ? system->aktueltMedlemSystemNummer() : 0;
}

} // namespace

TfrmGemSkabelon::TfrmGemSkabelon(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmGemSkabelon"));
    setWindowTitle(QStringLiteral("Gem Skabelon"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Row({Q27_CONTROL(lblNiveau).Caption("Niveau:"), Q27_CONTROL(rbLand).Caption("&Land").Help(7070410),
                Q27_CONTROL(rbKreds).Caption("&Kreds").Help(7070410),
                Q27_CONTROL(rbEjendom).Caption("Eje&ndom").Help(7070410), Stretch()}),
            Q27_CONTROL(grSkabelon).MinimumSize(860, 260).Stretch(1).Help(7070420),
            Field("Navn", Q27_CONTROL(edNavn).Help(7070430)),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnOk).Caption("OK").Default(),
                Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault(),
                Q27_CONTROL(btnHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(pocMain).Class<TUdskriftSkabelonStateCO>()});
    fmErrorPanel->SkjulPanel();
    edNavn->setMaxLength(60);
    rbEjendom->setChecked(true);

    TilfoejKolonner(grSkabelon, kGemSkabelonKolonner);
    grSkabelon->Loaded();
    grSkabelon->BrugSkaermensSkrift();
    grSkabelon->SetKOVLookupObjectController(pocMain);
    grSkabelon->SetKOVEditable(false);
    grSkabelon->SetKOVMaintainEmptyLine(false);
    grSkabelon->SetKOVTitleSort(true);
    grSkabelon->SetOptions(grSkabelon->Options() | goRowSelect);
    // Answers for the level and the kind only; the other columns get their values through the
    // property names in the table.
    grSkabelon->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        const auto *skabelon = dynamic_cast<const TUdskriftSkabelonStateCO *>(Obj);
        if (!skabelon)
            return;
        if (Col == kGemNiveauKolonne)
            Value = QString(skabelon->niveau());
        else if (Col == kGemTypeKolonne)
            Value = SkabelontypeTekst(skabelon);
    });
    // Choosing a stored template proposes its name.
    pocMain->SetOnKOVChange([this](QObject *) {
        if (const auto *valgt = dynamic_cast<const TUdskriftSkabelonStateCO *>(pocMain->CurrentObject()))
            edNavn->setText(valgt->navn());
    });

    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(btnHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    // After a lost answer that reading back could not settle, the templates are read again as the server holds
    // them; the name typed stays, and the copy the server may have stored is the one shown and stored again.
    SaetGenindlaesning([this] {
        // SaetSkabelon puts the template's own name in the field, so the typed one is saved around
        // it. FindGemtKopi comes last: it needs the fresh list, and making the copy's row current
        // sets the field to the copy's name.
        const QString navn = edNavn->text();
        SaetSkabelon(FSkabelon);
        edNavn->setText(navn);
        FindGemtKopi();
    });
    SetFirstControl(edNavn);
    // Replaces the property level chosen above with the one that suits the user's type.
    VaelgNiveau();
}

TfrmGemSkabelon::~TfrmGemSkabelon()
{
    // The callback writes to edNavn, so it is taken off before the controller's object is cleared
    // and can't run during the teardown.
    pocMain->SetOnKOVChange(nullptr);
    pocMain->SetObject(nullptr);
    grSkabelon->SetKOVLookupObjectController(nullptr);
    grSkabelon->ClearList();
    // FResultat is null here when Vis has handed the stored template out; otherwise the reference
    // is given up with the dialog.
    TKOVForretningsKlasse::Free(FResultat);
    TKOVForretningsKlasse::Free(FSkabelon);
    TKOVForretningsKlasse::Free(FGemtKopi);
}

TUdskriftSkabelonStateCO *GemUdskriftSkabelon(TUdskriftSkabelonStateCO *Skabelon, const TKOVObjectList *Kendte)
{
    TUdskriftSkabelonStateCO *gemt = nullptr;
    // GemEnGang gets two steps: the save itself, and a question to the server whether the template
    // was stored, with Kendte as the templates known beforehand.
    GemEnGang([&] { gemt = UdskrifterFacade()->saveUdskriftSkabelon(Skabelon); },
        [&] {
            // A save whose answer was lost brought no object back, so the template sent stands in
            // as the result. It has no extra reference then, and the caller has to add one if it
            // keeps it.
            gemt = Skabelon;
            return UdskrifterFacade()->udskriftSkabelonGemt(Skabelon, Kendte);
        });
    return gemt;
}

void TfrmGemSkabelon::FindGemtKopi()
{
    // The copy from an earlier search is released and set to null first, so each return below
    // leaves no outdated pointer.
    TKOVForretningsKlasse::Free(std::exchange(FGemtKopi, nullptr));
    // An empty name in FSendt means that nothing has been sent yet, as btnOkClick never lets an
    // empty name through to Gem.
    if (!FSkabelon || FSendt.Navn.isEmpty())
        return;
    const QString type = FSkabelon->skabelontype();
    FGemtKopi = GemtKopiEllerIngen<TUdskriftSkabelonStateCO>(FSkabeloner.get(), [&](const TUdskriftSkabelonStateCO *S) {
        // Kind, name and place must match, and the id must be new. If "Standard" was sent for
        // district 7 while ids a and b were known, and the list now holds a, b and c under that
        // name, only c is the copy; a and b were there before.
        return S->skabelontype() == type && S->navn() == FSendt.Navn && S->kredsNummer() == FSendt.KredsNummer
            && S->systemNummer() == FSendt.SystemNummer && !FSendt.Foer.contains(S->ObjectID());
    });
    // The stored copy becomes the current row, so that its name stands in the field and OK changes it.
    if (const int raekke = FGemtKopi ? grSkabelon->RowOfObject(FGemtKopi) : -1; raekke >= 0)
        grSkabelon->GotoCell(-1, raekke);
}

void TfrmGemSkabelon::Indlaes()
{
    TUdskriftSkabelonSoegeParamCO *soeg = CreateNew<TUdskriftSkabelonSoegeParamCO>();
    const std::unique_ptr<TUdskriftSkabelonSoegeParamCO, void (*)(TUdskriftSkabelonSoegeParamCO *)> frigiv(
        soeg, [](TUdskriftSkabelonSoegeParamCO *S) { TKOVForretningsKlasse::Free(S); });
    // The rows come without their designs, as the dialog only shows and compares them.
    soeg->SethentSkabelon(false);
    soeg->SetkredsNummer(SystemKlasse()->aktuelKredsnr());
    soeg->SetsystemNummer(EgetSystemNummer());
    soeg->SetudskriftSkabelonId(QString());
    // A failed read leaves the list empty; storing still works.
    TKOVObjectList *skabeloner = nullptr;
    KaldOgVisFejl(fmErrorPanel, [&skabeloner, soeg] {
        skabeloner = MedGenforsoeg([soeg] { return UdskrifterFacade()->listUdskriftSkabelon(soeg); });
    });
    // A failed read gives an empty list rather than null, so FindGemtKopi and Gem have a list to
    // go through.
    FSkabeloner.reset(skabeloner ? skabeloner : new TKOVObjectList);
}

void TfrmGemSkabelon::VaelgNiveau()
{
    const TSystemKlasse *system = SystemKlasse();
    // The property level needs a current member, and the district level a district number other
    // than -1.
    rbEjendom->setEnabled(system->aktueltMedlem() != nullptr);
    rbKreds->setEnabled(system->aktuelKredsnr() != -1);
    rbLand->setEnabled(true);
    // Type 12 starts at the country, type 21 at the district and the others at the property.
    // UpdateControlStates later decides by type which levels can be chosen.
    switch (system->aktuelBrugertype()) {
    case 12:
        rbLand->setChecked(true);
        break;
    case 21:
        rbKreds->setChecked(true);
        break;
    default:
        rbEjendom->setChecked(true);
        break;
    }
}

void TfrmGemSkabelon::SaetSkabelon(TUdskriftSkabelonStateCO *Skabelon)
{
    // The new reference is taken before the old one is released, because the reload passes
    // FSkabelon itself. The other way round, the template could be gone before it was used again.
    if (Skabelon)
        Skabelon->IncRefCount();
    TKOVForretningsKlasse::Free(FSkabelon);
    FSkabelon = Skabelon;
    // The list comes without designs, and a template the server holds is the same object as its row: the
    // design to store is put back once the list is read.
    const QString design = Skabelon ? Skabelon->skabelon() : QString();
    Indlaes();
    if (Skabelon && Skabelon->skabelon() != design)
        Skabelon->Setskabelon(design);
    // Set before Vist, which reads the field and puts the same name back after filling the grid.
    edNavn->setText(Skabelon ? Skabelon->navn() : QString());
    Vist();
}

void TfrmGemSkabelon::Vist()
{
    const QString type = FSkabelon ? FSkabelon->skabelontype() : QString();
    TKOVObjectList viste;
    // For an empty or unknown kind the loop doesn't start, and the grid is emptied.
    for (int i = 0; ErSkabelontype(type) && FSkabeloner && i < FSkabeloner->Count(); ++i) {
        auto *skabelon = static_cast<TUdskriftSkabelonStateCO *>(FSkabeloner->Objects(i));
        if (skabelon->skabelontype() == type)
            viste.Add(skabelon);
    }
    const QString navn = edNavn->text();
    grSkabelon->GenindlaesListe(&viste);
    viste.Clear();
    // Showing the list makes its first row current; the name stays the one handed in.
    edNavn->setText(navn);
}

void TfrmGemSkabelon::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    // btnOkClick tests the same two conditions again, so it doesn't depend on the button being up
    // to date.
    btnOk->setEnabled(!edNavn->text().isEmpty() && FSkabelon);
    const TSystemKlasse *system = SystemKlasse();
    const int kreds = system->aktuelKredsnr();
    const bool ejendom = system->aktueltMedlem() != nullptr;
    const int type = system->aktuelBrugertype();
    // Type 10 never gets the country, and a district only if it is in egneKredseKOV. Type 12 gets
    // the country and the districts in egneKredseZJ, types 20 and above 29 the property only, and
    // type 21 the district only. The types not named, such as 11 or 25, keep what VaelgNiveau
    // enabled. Only the enabling changes here, not which level is checked.
    if (type == 10) {
        rbLand->setEnabled(false);
        rbKreds->setEnabled(system->egneKredseKOV().IndexOf(kreds) >= 0);
        rbEjendom->setEnabled(ejendom);
    } else if (type == 12) {
        rbLand->setEnabled(true);
        rbKreds->setEnabled(system->egneKredseZJ().IndexOf(kreds) >= 0);
        rbEjendom->setEnabled(ejendom);
    } else if (type == 20 || type > 29) {
        rbLand->setEnabled(false);
        rbKreds->setEnabled(false);
        rbEjendom->setEnabled(ejendom);
    } else if (type == 21) {
        rbLand->setEnabled(false);
        rbKreds->setEnabled(true);
        rbEjendom->setEnabled(false);
    }
}

void TfrmGemSkabelon::btnOkClick()
{
    // After a lost answer OK waits for the list read again, which marks the copy the server may have stored.
    if (GenindlaesningVenter())
        return;
    fmErrorPanel->RydFejl();
    if (!FSkabelon || edNavn->text().isEmpty())
        return;
    // An error standing in the panel keeps the dialog open even when Gem returned true.
    if (Gem() && !fmErrorPanel->HarFejl())
        done(Q27ModalResult::mrOk);
}

bool TfrmGemSkabelon::Gem()
{
    TSystemKlasse *system = SystemKlasse();
    // A template for the country has to be confirmed. Any answer but yes returns before something
    // is changed or sent.
    if (rbLand->isChecked()) {
        const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(QString(), SpoergLand, QString()));
        spoergsmaal->SetStyle(KOVMessageBox::MB_YESNO | KOVMessageBox::MB_ICONEXCLAMATION);
        spoergsmaal->SetTitle(QStringLiteral("Gem"));
        if (system->ShowError(spoergsmaal.get(), this) != KOVMessageBox::IDYES)
            return false;
    }
    // A template the server holds keeps its place there: it is stored as a new one, so the country's or
    // the district's original stays as it was.
    TUdskriftSkabelonStateCO *gemmes = FSkabelon;
    // Null for a template with a new id, which is then sent itself. For a stored one this holds
    // the copy and releases it on return, so a result that is the copy needs the extra reference
    // added further down.
    const std::unique_ptr<TUdskriftSkabelonStateCO, void (*)(TUdskriftSkabelonStateCO *)> kopi(
        TKOVCorbaObject::IsNewID(FSkabelon) ? nullptr : CreateNew<TUdskriftSkabelonStateCO>(),
        [](TUdskriftSkabelonStateCO *S) { TKOVForretningsKlasse::Free(S); });
    if (kopi) {
        gemmes = kopi.get();
        gemmes->Setskabelontype(FSkabelon->skabelontype());
        gemmes->Setskabelon(FSkabelon->skabelon());
        // The three origin fields record where the copy was taken from. They are read from
        // FSkabelon, while the copy's own place and name are set further down.
        gemmes->SetoprindeligKredsNummer(FSkabelon->kredsNummer());
        gemmes->SetoprindeligSystemNummer(FSkabelon->systemNummer());
        gemmes->SetoprindeligNavn(FSkabelon->navn());
    }
    // The pair of numbers tells the level. With district 7 and property 1234, the property gives 7
    // and 1234, the district 7 and 0, and the country 0 and 0.
    int kreds = system->aktuelKredsnr();
    int systemNummer = EgetSystemNummer();
    if (rbLand->isChecked()) {
        kreds = 0;
        systemNummer = 0;
    } else if (rbKreds->isChecked())
        systemNummer = 0;
    // The copy stored under a lost answer is changed rather than stored a second time.
    if (FGemtKopi && FGemtKopi->navn() == edNavn->text() && FGemtKopi->kredsNummer() == kreds
        && FGemtKopi->systemNummer() == systemNummer) {
        // Reached only while name and place are still those of the copy found. If the user has
        // changed either, the template goes as a new one. The design is copied over, since the
        // list row came without it.
        gemmes = FGemtKopi;
        gemmes->Setskabelon(FSkabelon->skabelon());
    }
    gemmes->SetkredsNummer(kreds);
    gemmes->SetsystemNummer(systemNummer);
    gemmes->Setnavn(edNavn->text());
    // Written before the call, because after a lost answer this is all FindGemtKopi has to go by.
    // The ids in the list make up what was known beforehand.
    FSendt = {edNavn->text(), kreds, systemNummer, {}};
    for (int i = 0; FSkabeloner && i < FSkabeloner->Count(); ++i)
        FSendt.Foer.insert(FSkabeloner->Objects(i)->ObjectID());
    // The copy is in the list and would count as known. Its id is taken out, so that FindGemtKopi
    // can find it again if this answer is lost too.
    if (gemmes == FGemtKopi)
        FSendt.Foer.remove(FGemtKopi->ObjectID());
    // A new copy whose answer was lost is looked for among the templates before it goes again.
    TUdskriftSkabelonStateCO *gemt = nullptr;
    if (!KaldOgVisFejl(fmErrorPanel, [this, &gemt, gemmes] { gemt = GemUdskriftSkabelon(gemmes, FSkabeloner.get()); },
            {.Ryd = true, .Obj = gemmes, .Fokus = edNavn}))
        return false;
    // The template sent comes back as itself, without a reference of its own.
    if (gemt == gemmes)
        gemt->IncRefCount();
    // Releases the result of an earlier save in the same dialog, which is there when an error in
    // the panel kept the dialog open.
    TKOVForretningsKlasse::Free(FResultat);
    FResultat = gemt;
    return true;
}

bool TfrmGemSkabelon::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

TUdskriftSkabelonStateCO *TfrmGemSkabelon::Vis(TUdskriftSkabelonStateCO *Skabelon)
{
    const std::unique_ptr<TfrmGemSkabelon> dialog(
        TfrmQ27Dialog::Create<TfrmGemSkabelon>(SystemKlasse()->Hovedvindue()));
    // The dialog takes its own reference to Skabelon, so the caller keeps the one it has.
    dialog->SaetSkabelon(Skabelon);
    if (dialog->exec() != Q27ModalResult::mrOk || !dialog->FResultat)
        return nullptr;
    // Moves the reference out of the dialog, whose destructor then finds null. The caller must
    // release the template returned; null means that nothing was handed over.
    return std::exchange(dialog->FResultat, nullptr);
}
