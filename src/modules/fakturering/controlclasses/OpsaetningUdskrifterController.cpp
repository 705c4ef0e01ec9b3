/*
 * Keeps one print template, its design and the object lists behind it, and lays them out as report
 * pages. LoadTemplate or NewTemplate makes a template current, and its kind decides which data
 * sets are enabled and registered; SetData supplies real objects, and without them the data sets
 * answer with samples. PrepareReport runs the engine over the design, and the engine calls back to
 * put logos and line texts into the views and to restore the designed content afterwards.
 * Templates and list objects are reference counted: the controller gives back its references when
 * they are replaced or it is destroyed.
 */
#include "modules/fakturering/controlclasses/OpsaetningUdskrifterController.h"

#include <QFile>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "controls/Util.h"
#include "kovtools/KOVClass.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVList.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/LogoStateCO.h"
#include "modules/fakturering/controlclasses/OpsaetningUdskrifterControllerDataSets.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Report.h"
#include "platform/ReportEngine.h"
#include "platform/Rtf.h"

namespace {

// The handler lives in a function-local static, built on first use, so it can be installed before
// any controller exists. The reference returned lets SetVisOpsaetning write the same object that
// VisOpsaetning calls.
std::function<void()> &VisOpsaetningHandler()
{
    static std::function<void()> vis;
    return vis;
}

// An empty function here means that OnBeginDoc falls back to FacadeLogo. The hook is shared by the
// whole process, not kept per controller.
TOpsaetningUdskrifterController::TLogoHenter &LogoHenterHook()
{
    static TOpsaetningUdskrifterController::TLogoHenter henter;
    return henter;
}

// Logo Nummer of the current property through the invoicing facade; empty without a property or a logo.
QByteArray FacadeLogo(int Nummer)
{
    TSystemKlasse *system = SystemKlasse();
    if (!system || !system->HarAktueltMedlem())
        return {};
    const TEjetObjektListe logoer(
        system->faktureringFacade()->hentLogoer(system->aktuelKredsnr(), system->aktueltMedlemSystemNummer(), Nummer));
    // Only the first entry of the answer counts. A null list, an empty list and an entry of
    // another type all end as empty bytes, which OnBeginDoc treats as "keep the designed picture".
    const auto *foerste
        = logoer && logoer->Count() > 0 ? dynamic_cast<const TLogoStateCO *>(logoer->Items(0)) : nullptr;
    return foerste ? foerste->logo() : QByteArray();
}

QString SkabelonEgenskab(TKOVForretningsKlasse *Skabelon, const QString &Navn)
{
    return Skabelon ? Skabelon->GetPropertyByName(Navn).toString() : QString();
}

// The character format of the first character a rich-text view holds as designed.
TRTFAttributes DesignedeAttributter(const TDesignRichText &View)
{
    QTextDocument dokument;
    Rtf::Laes(View.Rtf, dokument);
    QTextCursor cursor(&dokument);
    // QTextCursor::charFormat describes the character before the cursor, so the cursor has to step
    // past the first one. An empty document has nothing to step over and gives the format at its
    // start.
    if (!dokument.isEmpty())
        cursor.movePosition(QTextCursor::NextCharacter);
    const QTextCharFormat format = cursor.charFormat();
    const QFont skrift = format.font();
    TRTFAttributes attributter;
    attributter.Name = skrift.family().isEmpty() ? dokument.defaultFont().family() : skrift.family();
    attributter.Color = format.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : format.foreground().color();
    // Qt reports a point size of -1 for a font sized in pixels, hence the test for above zero
    // before the document's default is taken. The result is rounded to whole points: 10.5 becomes
    // 11.
    const double punkter = skrift.pointSizeF() > 0 ? skrift.pointSizeF() : dokument.defaultFont().pointSizeF();
    attributter.Size = qRound(punkter);
    attributter.Bold = skrift.bold();
    attributter.Italic = skrift.italic();
    attributter.Underline = skrift.underline();
    attributter.StrikeOut = skrift.strikeOut();
    return attributter;
}

} // namespace

// Creates the controller on the first call and returns the same one afterwards. The deleter is a
// lambda written here, where the controller's type is complete, so the owner can hold the pointer
// with a mere forward declaration.
TOpsaetningUdskrifterController *TSystemKlasse::udskriftController()
{
    if (!FUdskriftController)
        FUdskriftController = std::unique_ptr<TOpsaetningUdskrifterController, TUdskriftControllerDeleter>(
            new TOpsaetningUdskrifterController,
            {[](TOpsaetningUdskrifterController *Controller) { delete Controller; }});
    return FUdskriftController.get();
}

// The data sets receive a reference to a controller that is still being built: FDataLister is
// declared after FDataSets and does not exist yet at that point. Creating the sets may therefore
// store the reference but not read a list through it.
TOpsaetningUdskrifterController::TOpsaetningUdskrifterController()
    : FReport(std::make_shared<TReport>())
    , FDataSets(OpretUdskriftDataSets(*this))
{
    ClearData();
    FPdfFiles.clear();
}

TOpsaetningUdskrifterController::~TOpsaetningUdskrifterController()
{
    // Both calls give back references the controller holds, one per list entry and one for the
    // template; without them those objects would outlive it.
    DropDataLists();
    ReleaseTemplate();
}

void TOpsaetningUdskrifterController::SetVisOpsaetning(std::function<void()> Vis)
{
    VisOpsaetningHandler() = std::move(Vis);
}

void TOpsaetningUdskrifterController::VisOpsaetning()
{
    if (!VisOpsaetningHandler())
        throw Exception(QString::fromUtf8("Opsætning af udskrifter findes ikke i denne udgave af Q27"));
    VisOpsaetningHandler()();
}

void TOpsaetningUdskrifterController::SetLogoHenter(TLogoHenter Henter)
{
    LogoHenterHook() = std::move(Henter);
}

QString TOpsaetningUdskrifterController::DesignText() const
{
    return QString::fromUtf8(FDesign.SaveToXml());
}

QByteArray TOpsaetningUdskrifterController::DesignBytes(const QString &Skabelon)
{
    return Skabelon.toUtf8();
}

void TOpsaetningUdskrifterController::SaetSkabelon(TKOVForretningsKlasse *Skabelon)
{
    if (Skabelon == FSkabelon)
        return;
    // The new template's reference is taken before the old one is given back, and the member
    // already points to the new template when Free runs. Setting the same template again returns
    // earlier, so its count does not grow.
    if (Skabelon)
        Skabelon->IncRefCount();
    TKOVForretningsKlasse *forrige = std::exchange(FSkabelon, Skabelon);
    if (forrige)
        TKOVForretningsKlasse::Free(forrige);
}

void TOpsaetningUdskrifterController::ReleaseTemplate()
{
    SaetSkabelon(nullptr);
}

void TOpsaetningUdskrifterController::IndlaesDesign(const QString &Skabelon)
{
    if (Skabelon.isEmpty()) {
        // An empty template never prints the design of the one before it.
        FDesign.Clear();
        if (FDesigner)
            FDesigner->NyRapport();
        return;
    }
    // The designer shows this same FDesign, so it is told before the content changes.
    // GenindlaesRapport follows on success and on failure alike; a path without it would leave the
    // designer waiting in its locked state.
    if (FDesigner)
        FDesigner->LaasRapport();
    try {
        FDesign.LoadFromXml(DesignBytes(Skabelon));
    } catch (...) {
        if (FDesigner)
            FDesigner->GenindlaesRapport();
        throw;
    }
    if (FDesigner)
        FDesigner->GenindlaesRapport();
}

// Everything that can fail on bad input, reading the file and parsing the design, comes before
// SaetSkabelon, so an error leaves the former template current. A null template is accepted: both
// properties read as empty, the design is cleared and no data set stays enabled.
void TOpsaetningUdskrifterController::LoadTemplate(TKOVForretningsKlasse *Skabelon)
{
    QString design = SkabelonEgenskab(Skabelon, QStringLiteral("skabelon"));
    const QString filnavn = SkabelonEgenskab(Skabelon, QStringLiteral("filename"));
    if (!filnavn.isEmpty()) {
        QFile fil(filnavn);
        if (!fil.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("Filen %1 kan ikke læses: %2").arg(filnavn, fil.errorString()));
        design = QString::fromUtf8(fil.readAll());
    }
    IndlaesDesign(design);
    SaetSkabelon(Skabelon);
    // The file's text is written to the template, so a later LoadReportFromTemplate finds it there
    // without opening the file again.
    if (Skabelon && !filnavn.isEmpty())
        Skabelon->SetPropertyByName(QStringLiteral("skabelon"), design);
    // The order matters: EnableDataSets reads the kind from the template just made current,
    // RegisterDataSets copies the enabled sets, and the designer rebuilds its tree from that
    // result.
    EnableDataSets();
    RegisterDataSets();
    if (FDesigner)
        FDesigner->GenopbygDatatrae();
}

void TOpsaetningUdskrifterController::NewTemplate(const QString &Skabelontype)
{
    // The old lists go first, so the new template starts on sample data. This step does not touch
    // FSkabelon; the former template stays current until SaetSkabelon below.
    ClearData();
    const TKOVClass *klasse = GetClass(u"TUdskriftSkabelonStateCO");
    if (!klasse)
        throw Exception(QStringLiteral("Klassen TUdskriftSkabelonStateCO er ikke registreret"));
    TKOVForretningsKlasse *ny = klasse->CreateNew();
    ny->SetPropertyByName(QStringLiteral("skabelontype"), Skabelontype);
    SaetSkabelon(ny);
    // The controller's reference is the one SaetSkabelon took; the creation's goes.
    TKOVForretningsKlasse::Free(ny);
    EnableDataSets();
    RegisterDataSets();
    if (FDesigner)
        FDesigner->GenopbygDatatrae();
}

void TOpsaetningUdskrifterController::LoadReportFromTemplate()
{
    IndlaesDesign(SkabelonEgenskab(FSkabelon, QStringLiteral("skabelon")));
}

void TOpsaetningUdskrifterController::ClearData()
{
    if (FDesigner) {
        FDesign.Clear();
        FDesigner->NyRapport();
    }
    DropDataLists();
}

QString TOpsaetningUdskrifterController::GetSkabelontype() const
{
    return SkabelonEgenskab(FSkabelon, QStringLiteral("skabelontype"));
}

namespace {

// Gives back one reference per entry, matching the one SetData took per entry. An object that
// stands twice in a list was counted twice and is freed twice.
void FrigivUdskObjekter(const std::optional<TUdskObjekter> &Liste)
{
    if (!Liste)
        return;
    for (TKOVForretningsKlasse *objekt : *Liste)
        TKOVForretningsKlasse::Free(objekt);
}

} // namespace

void TOpsaetningUdskrifterController::SetData(TUdskDataListe Liste, const TUdskObjekter &Objekter)
{
    // A list outlives the output call it was set for (the designer's preview, a later output of a kind that
    // reads it): each object is held until the list is replaced or dropped, so none is read after its
    // caller let it go.
    for (TKOVForretningsKlasse *objekt : Objekter) {
        if (objekt)
            objekt->IncRefCount();
    }
    // The new references are already taken when the old ones go. An object in both lists with a
    // count of 1 rises to 2 and falls back to 1, instead of being destroyed in between. The enum
    // value is the array index, so kUdskDataLister must grow with TUdskDataListe.
    std::optional<TUdskObjekter> forrige = std::exchange(FDataLister[int(Liste)], Objekter);
    FrigivUdskObjekter(forrige);
}

void TOpsaetningUdskrifterController::DropDataLists()
{
    // The slot is emptied before its objects are freed, so it holds no pointer to a freed object.
    // An absent list is what sends the data sets back to their samples.
    for (std::optional<TUdskObjekter> &liste : FDataLister)
        FrigivUdskObjekter(std::exchange(liste, std::nullopt));
}

// Copies pointers in list order and takes no references; SetData does that when the result is
// handed to it.
TUdskObjekter TOpsaetningUdskrifterController::Objekter(const TKOVObjectList *Liste)
{
    TUdskObjekter objekter;
    if (!Liste)
        return objekter;
    objekter.reserve(size_t(Liste->Count()));
    for (int i = 0; i < Liste->Count(); ++i)
        objekter.push_back(Liste->Objects(i));
    return objekter;
}

const TUdskObjekter *TOpsaetningUdskrifterController::DataListe(TUdskDataListe Liste) const
{
    // Null and a pointer to an empty vector differ: the first makes a data set show its samples,
    // the second makes it show no records. The pointer leads into the controller's own storage and
    // must not be kept across a change of that list.
    const std::optional<TUdskObjekter> &liste = FDataLister[int(Liste)];
    return liste ? &*liste : nullptr;
}

// The names must equal the UserName of the sets built by OpretUdskriftDataSets, letter for letter,
// or EnableDataSets leaves the set disabled. It only tests membership, so the order of the sets
// comes from FDataSets, not from here.
QStringList TOpsaetningUdskrifterController::DataSetsForKind(const QString &Skabelontype)
{
    const QStringList faktura{QStringLiteral("Faktura"), QStringLiteral("Ejendom"), QStringLiteral("Kunde"),
        QStringLiteral("Leveringsoplysninger"), QStringLiteral("Fakturalinie"), QString::fromUtf8("Indbetalingsmåde"),
        QStringLiteral("Betalingsbetingelser")};
    if (Skabelontype == QLatin1String("UDSKTYPE_FAKTURA") || Skabelontype == QLatin1String("UDSKTYPE_GIRO")
        || Skabelontype == QLatin1String("UDSKTYPE_ORDRE"))
        return faktura;
    if (Skabelontype == QLatin1String("UDSKTYPE_TILBUD"))
        return {QStringLiteral("Ejendom"), QStringLiteral("Kunde"), QStringLiteral("Leveringsoplysninger"),
            QStringLiteral("Tilbud"), QStringLiteral("Tilbudlinie"), QString::fromUtf8("Indbetalingsmåde"),
            QStringLiteral("Betalingsbetingelser")};
    if (Skabelontype == QLatin1String("UDSKTYPE_KONTOUDTOG"))
        return {QStringLiteral("Kontoudtog"), QStringLiteral("Ejendom"), QStringLiteral("Kunde"),
            QStringLiteral("Kontoudtoglinie"), QString::fromUtf8("Indbetalingsmåde")};
    if (Skabelontype == QLatin1String("UDSKTYPE_KUNDELISTE"))
        return {QStringLiteral("Ejendom"), QStringLiteral("Kunde")};
    if (Skabelontype == QLatin1String("UDSKTYPE_VARELISTE"))
        return {QStringLiteral("Ejendom"), QStringLiteral("Vare")};
    if (Skabelontype == QLatin1String("UDSKTYPE_DEBITORLISTE"))
        return {QStringLiteral("Ejendom"), QStringLiteral("Debitorliste"), QStringLiteral("Debitorlinie")};
    return {};
}

void TOpsaetningUdskrifterController::EnableDataSets()
{
    const QStringList navne = DataSetsForKind(GetSkabelontype());
    for (const auto &saet : FDataSets)
        saet->Enabled = navne.contains(saet->UserName());
}

void TOpsaetningUdskrifterController::RegisterDataSets()
{
    // This is a snapshot. Changing Enabled on a set later does not reach the engine until this is
    // called again.
    FRegistrerede = EnabledDataSets();
}

std::vector<TReportDataSet *> TOpsaetningUdskrifterController::DataSets() const
{
    std::vector<TReportDataSet *> saet;
    for (const auto &s : FDataSets)
        saet.push_back(s.get());
    return saet;
}

std::vector<TReportDataSet *> TOpsaetningUdskrifterController::EnabledDataSets() const
{
    std::vector<TReportDataSet *> saet;
    for (const auto &s : FDataSets) {
        if (s->Enabled)
            saet.push_back(s.get());
    }
    return saet;
}

// Searches disabled sets too, with an exact, case-sensitive match. The pointer stays owned by
// FDataSets.
TReportDataSet *TOpsaetningUdskrifterController::FindDataSet(const QString &UserName) const
{
    for (const auto &s : FDataSets) {
        if (s->UserName() == UserName)
            return s.get();
    }
    return nullptr;
}

void TOpsaetningUdskrifterController::ValidateTemplate()
{
    // The size that counts is that of the text the template stores.
    FValidering.Valider(FDesign, GetSkabelontype(), DesignBytes(DesignText()).size());
}

void TOpsaetningUdskrifterController::PrepareReport()
{
    // The engine is local because its callbacks capture this controller, and the pages go to a
    // local report first. If Prepare throws, FReport still holds the pages of the previous layout.
    TReportEngine engine;
    engine.OnBeginDoc = [this] { OnBeginDoc(); };
    engine.OnEndDoc = [this] { OnEndDoc(); };
    engine.OnBeforePrint = [this](TDesignObject &View, TReportDataSet *DataSet) { OnBeforePrint(View, DataSet); };
    engine.SetDataSets(FRegistrerede);
    TReport sider;
    sider.Name = SkabelonEgenskab(FSkabelon, QStringLiteral("navn"));
    // The engine ends the run (OnEndDoc) also when the layout fails, so the views get back their design.
    engine.Prepare(FDesign, sider);
    // Report() stays the same object for its readers; only while a preview window of ours still shows the
    // last pages do the new ones go elsewhere.
    if (FReport.use_count() == 1)
        *FReport = std::move(sider);
    else
        FReport = std::make_shared<TReport>(std::move(sider));
}

// Runs before the first page: records the designed attributes, texts and pictures, puts the logos
// in and sets the data sets to their first record. FRtfAttributter is cleared here and not in
// OnEndDoc, so it can still be read after the run.
void TOpsaetningUdskrifterController::OnBeginDoc()
{
    FRtfAttributter.clear();
    FDesignedeTekster.clear();
    FDesignedeBilleder.clear();
    // Indexed directly by logo number 1-9; slot 0 stays unused. The separate flag is needed
    // because an empty answer is also an answer and must not be asked for again.
    QByteArray logoer[10];
    bool hentet[10] = {};
    const TLogoHenter &henter = LogoHenterHook();
    for (TDesignObject *view : FDesign.AllObjects()) {
        if (view->Kind() == TDesignObjectKind::RichText && view->TagStr.compare(u"RTF", Qt::CaseInsensitive) == 0) {
            auto *rtf = static_cast<TDesignRichText *>(view);
            FRtfAttributter[view->Name] = DesignedeAttributter(*rtf);
            // The text is kept by view pointer because OnEndDoc writes back through it. The views
            // must therefore stay alive from begin to end of the run.
            FDesignedeTekster[rtf] = rtf->Rtf;
        }
        if (view->Kind() != TDesignObjectKind::Picture)
            continue;
        for (int n = 1; n <= 9; ++n) {
            if (view->TagStr.compare(QStringLiteral("Logo%1").arg(n), Qt::CaseInsensitive) != 0)
                continue;
            // One question per logo number, and only for a number the design shows.
            if (!hentet[n]) {
                logoer[n] = henter ? henter(n) : FacadeLogo(n);
                hentet[n] = true;
            }
            auto *billede = static_cast<TDesignPicture *>(view);
            QImage logo;
            // Missing or undecodable bytes leave the designed picture in place, and nothing is
            // recorded for restoring.
            if (!logoer[n].isEmpty() && logo.loadFromData(logoer[n])) {
                FDesignedeBilleder.emplace(billede, billede->Picture);
                billede->Picture = logo;
            }
        }
    }
    for (const auto &saet : FDataSets)
        saet->SetRecNo(0);
}

void TOpsaetningUdskrifterController::OnEndDoc()
{
    // The template never keeps a property's logo or a line's text.
    for (const auto &[view, tekst] : FDesignedeTekster)
        view->Rtf = tekst;
    for (const auto &[view, billede] : FDesignedeBilleder)
        view->Picture = billede;
    // Once the maps are empty, a second call changes nothing, and no pointer to a view is kept
    // beyond the run.
    FDesignedeTekster.clear();
    FDesignedeBilleder.clear();
}

void TOpsaetningUdskrifterController::AnvendAttributter(TDesignRichText &View, const QString &Tekst, bool ErRtf) const
{
    const auto fundet = FRtfAttributter.find(View.Name);
    // RTF brings its own formatting and goes in unchanged, as does a text for a view without
    // recorded attributes. Other plain text is given the designed look below.
    if (ErRtf || fundet == FRtfAttributter.end()) {
        View.Rtf = Tekst;
        return;
    }
    const TRTFAttributes &a = fundet->second;
    QTextDocument dokument;
    dokument.setPlainText(Tekst);
    QTextCursor alt(&dokument);
    // Selecting the whole document makes the merged format reach every paragraph; line breaks in
    // the text become separate blocks in setPlainText.
    alt.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setFontFamilies({a.Name});
    format.setForeground(a.Color);
    format.setFontPointSize(a.Size);
    format.setFontWeight(a.Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(a.Italic);
    format.setFontUnderline(a.Underline);
    format.setFontStrikeOut(a.StrikeOut);
    alt.mergeCharFormat(format);
    View.Rtf = Rtf::Skriv(dokument);
}

void TOpsaetningUdskrifterController::OnBeforePrint(TDesignObject &View, TReportDataSet *DataSet)
{
    // Only rich-text views tagged "RTF" on an invoice or quotation line are filled here; other
    // views keep what the design says.
    if (View.Kind() != TDesignObjectKind::RichText || View.TagStr != QLatin1String("RTF") || !DataSet)
        return;
    const QString navn = DataSet->UserName();
    if (navn != QLatin1String("Fakturalinie") && navn != QLatin1String("Tilbudlinie"))
        return;
    auto &rtf = static_cast<TDesignRichText &>(View);
    const auto *linier = dynamic_cast<const TUdskriftDataSet *>(DataSet);
    const int post = DataSet->RecNo();
    try {
        if (!linier)
            throw Exception(QStringLiteral("ukendt datasæt"));
        // Takes the stored text with its formatting, whereas TUdskriftDataSet::Value would strip
        // RTF to plain text. A record that cannot be read throws, and the view then shows the
        // error text instead of stopping the print.
        const QString tekst = linier->LinieTekst(post);
        AnvendAttributter(rtf, tekst, TUtil::ErRTF(tekst));
    } catch (const std::exception &) {
        rtf.Rtf = TUdskriftDataSet::FejlVaerdi(post);
    }
}
