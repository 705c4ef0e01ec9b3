// The outputs of TFakturaUdskriftController through the print-template controller, and the output of one
// invoice with its printed mark (TFakturaUtilController::UdskrivFaktura and UdskrivFakturaMedId), which
// reaches the printouts module and so stands here with the screens rather than in the invoicing's ground.

#include <QDir>
#include <QScopeGuard>

#include "controls/frameErrorPanel.h"
#include "interfaces/udskrifter/co/UdskDebitorlisteStateCO.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/KundeOpfoelgningSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeOpfoelgningStateCO.h"
#include "modules/fakturering/controlclasses/FakturaUtilController.h"
#include "modules/fakturering/controlclasses/OpsaetningUdskrifterController.h"
#include "modules/fakturering/forms/udskrift/FakturaUdskriftController.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/Q27FileUtils.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/UdskEjendomStateCO.h"
#include "modules/udskrifter/businessclasses/UdskriftSkabelonStateCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterFacadeCO.h"

namespace {

// These repeat the numbers of kUdskFaktura, kUdskKreditnota and kUdskGiro, which are local to
// FakturaUdskriftController.cpp; keep them in step.
constexpr int kUdskrevetFaktura = 2;
constexpr int kUdskrevetKreditnota = 3;
constexpr int kGiroBetaling = 2;

TOpsaetningUdskrifterController &Udskrivning()
{
    // The outputs share this one controller, so a template or data list set for one printout stays
    // there until it is replaced or emptied. It must exist before any output is called, as the
    // pointer is not tested.
    return *FacadeCalls::System().udskriftController();
}

// One object as a data list: empty when the server sent none.
TUdskObjekter EtObjekt(TKOVForretningsKlasse *Objekt)
{
    return Objekt ? TUdskObjekter{Objekt} : TUdskObjekter{};
}

// The template, or none with the error code set.
TUdskRef<TUdskriftSkabelonStateCO> Skabelon(
    const QString &Id, const QString &UdskType, const TBlanketStateCO *Blanket, int &FejlKode)
{
    // The holder takes over the one reference FindSkabelon gives its caller and releases it when
    // the output is done.
    TUdskRef<TUdskriftSkabelonStateCO> skabelon(TFakturaUdskriftController::FindSkabelon(Id, UdskType, Blanket));
    if (!skabelon)
        FejlKode = TFakturaUdskriftController::IngenSkabelon;
    return skabelon;
}

// The data lists hold references only: they are emptied before the print data go. Not ClearData, which
// would empty an open designer's report too.
void TomDatalister(TOpsaetningUdskrifterController &U)
{
    // Runs through the list numbers from 0 to kUdskDataLister - 1, so a new data list is emptied
    // here only if that count covers it.
    for (int i = 0; i < kUdskDataLister; ++i)
        U.SetData(TUdskDataListe(i), {});
}

bool VisEllerUdskriv(bool Preview, bool PrintDialog)
{
    // PrintDialog has no effect on a preview.
    return Preview ? Udskrivning().Preview() : Udskrivning().Print(PrintDialog);
}

} // namespace

// Finds the template, sees to the OCR face, fetches the print data, fills the controller and then
// previews, exports or prints. The template comes first, so a form without one costs no fetch of
// print data and returns with FejlKode set.
bool TFakturaUdskriftController::UdskrivBlanket(
    TBlanketStateCO *Blanket, int &FejlKode, bool Preview, bool PrintDialog, bool Pdf)
{
    if (!Blanket)
        return false;
    // The form's own layout id is tried first. The print type is empty, so that the form's kind
    // and payment method choose the template if the id gives none.
    const auto skabelon = Skabelon(Blanket->udskLayoutIdx(), QString(), Blanket, FejlKode);
    if (!skabelon)
        return false;
    // Only giro forms need the face, and it is loaded only if it is not there already. If it
    // cannot be provided, the exception ends the output before any data are fetched.
    if (Blanket->betMaadeType() == kGiroBetaling && !TFontController::OCRFontExists())
        TFontController::LoadQ27OCRFont();
    const int sysNr = FacadeCalls::MedlemSystemNummer();
    const QString id = Blanket->ObjectID();
    // Owns the objects the data lists point to, so it must live until the lists are emptied.
    const TUdskFakturaData data = MedGenforsoeg([&] { return UdskrifterFacade()->hentUdskFaktura(sysNr, id); });
    TOpsaetningUdskrifterController &u = Udskrivning();
    u.LoadTemplate(skabelon.get());
    u.SetEjendom(EtObjekt(data.Ejendom.get()));
    u.SetFakturalinier(TOpsaetningUdskrifterController::Objekter(data.Linier.get()));
    u.SetFakturaer(EtObjekt(data.Faktura.get()));
    u.SetKunder(EtObjekt(data.Kunde.get()));
    u.SetLeveringsoplysninger(EtObjekt(data.Levering.get()));
    u.SetIndbetalingsmaader(EtObjekt(data.Indbetalingsmaade.get()));
    u.SetBetalingsbetingelser(EtObjekt(data.Betalingsbetingelser.get()));
    // A print to a file, also from the preview, proposes the form's own name, which tells one form's file
    // from another's.
    const QString navn = PdfFilnavn(Blanket);
    // A kind without a file name of its own gives ".pdf", which is no useful proposal, so the
    // document name is left empty.
    u.Dokumentnavn = navn == QLatin1String(".pdf") ? QString() : navn;
    // Declared after data, so it runs before data is destroyed, also when the output throws.
    // Moving it above data would leave the shared controller pointing at released objects for a
    // moment. The document name is cleared too, so that it does not follow the next printout.
    const auto ryd = qScopeGuard([&u] {
        TomDatalister(u);
        u.Dokumentnavn.clear();
    });
    // Preview goes before Pdf: with both set, no file is exported here.
    if (Preview)
        return u.Preview();
    if (Pdf) {
        // An earlier export of the same form has the same name, so it is removed before the new
        // one is written.
        TQ27FileUtils::deleteFileIfExists(QDir(TOpsaetningUdskrifterController::PdfFolder()).filePath(navn));
        return u.ExportPdf(navn);
    }
    return u.Print(PrintDialog);
}

bool TFakturaUdskriftController::UdskrivBlanketMedId(const QString &Id, int &FejlKode, bool Preview, bool PrintDialog)
{
    const TUdskRef<TBlanketStateCO> blanket(TFakturaUtilController::HentBlanketMedId(Id));
    // A form that is not found gives false before UdskrivBlanket is called, so FejlKode keeps the
    // caller's value.
    return blanket && UdskrivBlanket(blanket.get(), FejlKode, Preview, PrintDialog, false);
}

bool TFakturaUdskriftController::UdskrivVareliste(TKOVObjectList *Varer, int &FejlKode, bool Preview, bool PrintDialog)
{
    const auto skabelon = Skabelon(QString(), UdskTypeVareliste, nullptr, FejlKode);
    if (!skabelon)
        return false;
    TOpsaetningUdskrifterController &u = Udskrivning();
    u.LoadTemplate(skabelon.get());
    const TUdskRef<TUdskEjendomStateCO> ejendom(FyldUdskEjendom());
    // The item rows and the property head are built here on the client. Both holders stand above
    // the guard, so the lists are emptied before the rows are released.
    const TUdskRef<TKOVObjectList> varer(LavUdskVarer(Varer));
    u.SetEjendom(EtObjekt(ejendom.get()));
    u.SetVarer(TOpsaetningUdskrifterController::Objekter(varer.get()));
    const auto ryd = qScopeGuard([&u] { TomDatalister(u); });
    return VisEllerUdskriv(Preview, PrintDialog);
}

bool TFakturaUdskriftController::UdskrivKundeliste(
    const QStringList &KundeIds, int &FejlKode, TKundeSoegeParamStateCO *Soeg, bool Preview, bool PrintDialog)
{
    const auto skabelon = Skabelon(QString(), UdskTypeKundeliste, nullptr, FejlKode);
    if (!skabelon)
        return false;
    const int sysNr = FacadeCalls::MedlemSystemNummer();
    // The server builds the customer rows from the ids and the search, and data keeps them alive
    // until the guard below has emptied the lists.
    const TUdskKundelisteData data
        = MedGenforsoeg([&] { return UdskrifterFacade()->hentUdskKundeliste(sysNr, KundeIds, Soeg); });
    TOpsaetningUdskrifterController &u = Udskrivning();
    u.LoadTemplate(skabelon.get());
    u.SetEjendom(EtObjekt(data.Ejendom.get()));
    u.SetKunder(TOpsaetningUdskrifterController::Objekter(data.Kunder.get()));
    const auto ryd = qScopeGuard([&u] { TomDatalister(u); });
    return VisEllerUdskriv(Preview, PrintDialog);
}

bool TFakturaUdskriftController::UdskrivDebitorliste(
    TKOVObjectList *Raekker, int &FejlKode, bool Preview, TKundeOpfoelgningSoegeParamStateCO *Soeg, bool PrintDialog)
{
    const auto skabelon = Skabelon(QString(), UdskTypeDebitorliste, nullptr, FejlKode);
    if (!skabelon)
        return false;
    TOpsaetningUdskrifterController &u = Udskrivning();
    u.LoadTemplate(skabelon.get());
    const TUdskRef<TUdskEjendomStateCO> ejendom(FyldUdskEjendom());
    const TUdskRef<TKOVObjectList> linier(LavUdskDebitorlinier(Raekker));
    const TUdskRef<TUdskDebitorlisteStateCO> hoved(CreateNew<TUdskDebitorlisteStateCO>());
    // The sums are taken from the original rows, not from the print rows, so the head does not
    // depend on linier.
    SummerDebitorliste(hoved.get(), Raekker, Soeg);
    u.SetEjendom(EtObjekt(ejendom.get()));
    u.SetDebitorlinier(TOpsaetningUdskrifterController::Objekter(linier.get()));
    u.SetDebitorliste(EtObjekt(hoved.get()));
    const auto ryd = qScopeGuard([&u] { TomDatalister(u); });
    return VisEllerUdskriv(Preview, PrintDialog);
}

bool TFakturaUdskriftController::UdskrivKontoudtog(TKundeOpfoelgningStateCO *Raekke, int &FejlKode,
    TKundeOpfoelgningSoegeParamStateCO *Soeg, bool Preview, bool PrintDialog)
{
    const auto skabelon = Skabelon(QString(), UdskTypeKontoudtog, nullptr, FejlKode);
    if (!skabelon)
        return false;
    const int sysNr = FacadeCalls::MedlemSystemNummer();
    // One reply holds the whole statement. Its single objects go in as lists of one, or as empty
    // lists when the server sent none, and only the account lines form a real list.
    const TUdskKontoudtogData data
        = MedGenforsoeg([&] { return UdskrifterFacade()->hentUdskKontoudtog(sysNr, Raekke, Soeg); });
    TOpsaetningUdskrifterController &u = Udskrivning();
    u.LoadTemplate(skabelon.get());
    u.SetEjendom(EtObjekt(data.Ejendom.get()));
    u.SetIndbetalingsmaader(EtObjekt(data.Indbetalingsmaade.get()));
    u.SetKontoudtog(EtObjekt(data.Kontoudtog.get()));
    u.SetKontolinier(TOpsaetningUdskrifterController::Objekter(data.Linier.get()));
    u.SetKunder(EtObjekt(data.Kunde.get()));
    const auto ryd = qScopeGuard([&u] { TomDatalister(u); });
    return VisEllerUdskriv(Preview, PrintDialog);
}

void VisUdskriftInformation(TfmErrorPanel *Panel, const QString &Tekst)
{
    const std::unique_ptr<TKOVError> besked(TKOVError::CreateCode(QString(), 0, Tekst));
    // Marks the message as information, not as an error; VisUdskriftFejl leaves the severity that
    // CreateCode gives.
    besked->SetSeverity(0);
    Panel->VisFejlOgPanel(besked.get(), TfmErrorPanel::tyInformation, true);
}

void VisUdskriftFejl(TfmErrorPanel *Panel, const QString &Tekst)
{
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, Tekst));
    // The panel gets a plain pointer, and fejl releases the object when the method ends.
    Panel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, true);
}

bool TFakturaUtilController::UdskrivFaktura(
    TBlanketStateCO *Blanket, int &FejlKode, bool Preview, bool LadUdskrevetVaere, bool Pdf)
{
    if (!Blanket)
        return false;
    // Passing !Preview as PrintDialog means that a direct print asks for the print dialog, while a
    // preview opens without it.
    const bool udskrevet = TFakturaUdskriftController::UdskrivBlanket(Blanket, FejlKode, Preview, !Preview, Pdf);
    // A PDF is no print: only paper (also from the preview) marks a posted invoice printed.
    if (udskrevet && Blanket->bogfoert() && !LadUdskrevetVaere && !Pdf) {
        // A posted invoice printed with LadUdskrevetVaere false and Pdf false is marked; the same
        // call with Pdf true, or for a form not yet posted, leaves the mark alone.
        const QString id = Blanket->ObjectID();
        FacadeCalls::System().faktureringFacade()->opdaterUdskrevet(id, true);
    }
    return udskrevet;
}

bool TFakturaUtilController::UdskrivFakturaMedId(
    const QString &Id, int &FejlKode, int BlanketTypeKode, bool Preview, bool PrintDialog, bool LadUdskrevetVaere)
{
    if (Id.trimmed().isEmpty())
        return false;
    const bool udskrevet = TFakturaUdskriftController::UdskrivBlanketMedId(Id, FejlKode, Preview, PrintDialog);
    // The form itself is not at hand here, so the caller's kind code decides: 2 and 3 are marked,
    // while a quote (1) or an order (6) is not. No PDF test is needed, as UdskrivBlanketMedId
    // never exports one.
    if (udskrevet && (BlanketTypeKode == kUdskrevetFaktura || BlanketTypeKode == kUdskrevetKreditnota)
        && !LadUdskrevetVaere)
        FacadeCalls::System().faktureringFacade()->opdaterUdskrevet(Id, true);
    // Tells whether the output succeeded, not whether the form was marked.
    return udskrevet;
}
