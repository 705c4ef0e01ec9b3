#pragma once

// The print-template controller: the one report that the invoicing forms and lists are laid out in, its
// fourteen data sets with their sample data, the current template, the data lists of one output, and the
// output itself (preview, print, PDF, mail). Declares TUdskDataListe, TRTFAttributes, TPrintValg,
// IUdskriftDesigner and TOpsaetningUdskrifterController.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

#include "modules/fakturering/controlclasses/SkabelonValidering.h"
#include "platform/ReportDesign.h"

class QWidget;
class TKOVForretningsKlasse;
class TKOVObjectList;
class TReport;
class TReportDataSet;
class TUdskriftDataSet;

// The data lists of one output; the data sets read them, or their sample lists while they are absent.
enum class TUdskDataListe {
    Ejendom,
    Kunder,
    Leveringsoplysninger,
    Fakturaer,
    Fakturalinier,
    Indbetalingsmaader,
    Betalingsbetingelser,
    Varer,
    Kontoudtog,
    Kontolinier,
    Debitorliste,
    Debitorlinier,
};
inline constexpr int kUdskDataLister = 12;

// The print-data objects of a data list (TUdsk*StateCO). The controller holds a reference to each while the
// list is set, so the caller may release its own once its output call has returned.
using TUdskObjekter = std::vector<TKOVForretningsKlasse *>;

// The designed character attributes of one rich-text view tagged "RTF".
struct TRTFAttributes
{
    QString Name;
    QColor Color = Qt::black;
    int Size = 10;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
};

// The printer and copies a print goes to.
struct TPrintValg
{
    QString Printer;
    int Kopier = 1;
    // The PDF file chosen instead of a printer; empty for a printer.
    QString Fil{};
    // The document's name, which the dialog proposes as the file's.
    QString Dokument{};
};

// The template designer while it is open: told when the controller replaces the design it shows.
class IUdskriftDesigner
{
public:
    virtual ~IUdskriftDesigner() = default;
    // The design was emptied: start a new report, its modified mark cleared.
    virtual void NyRapport() = 0;
    // Around loading a stored design into the report.
    virtual void LaasRapport() = 0;
    virtual void GenindlaesRapport() = 0;
    // The enabled data sets changed.
    virtual void GenopbygDatatrae() = 0;
};

class TOpsaetningUdskrifterController
{
public:
    TOpsaetningUdskrifterController();
    ~TOpsaetningUdskrifterController();
    TOpsaetningUdskrifterController(const TOpsaetningUdskrifterController &) = delete;
    TOpsaetningUdskrifterController &operator=(const TOpsaetningUdskrifterController &) = delete;

    // Opens the designer screen TfrmOpsaetningUdskrifter as the main window's module; the screens install
    // how (the ground knows no screens). Raises when nothing is installed.
    void VisOpsaetning();
    static void SetVisOpsaetning(std::function<void()> Vis);

    // Makes the template (a TUdskriftSkabelonStateCO) current and loads its design: from its file when
    // "filename" is set (the file's text is then its "skabelon"), else from "skabelon". A file that cannot be
    // read raises its error, a text that is no design EReportDesign; the current template and design are
    // then left as they were. The controller holds a reference to the current template.
    void LoadTemplate(TKOVForretningsKlasse *Skabelon);
    // ClearData, then a new template of the kind, not yet stored (level 'L'), current.
    void NewTemplate(const QString &Skabelontype);
    // The design from the current template's "skabelon" again; empty when there is none.
    void LoadReportFromTemplate();
    // Drops every data list (the data sets read their samples again) and, while the designer is open,
    // empties its design. The current template stays current.
    void ClearData();
    // "skabelontype" of the current template; empty without one.
    QString GetSkabelontype() const;
    TKOVForretningsKlasse *CurrentTemplate() const { return FSkabelon; }
    // Lets the current template go (the designer opens, or deleted it).
    void ReleaseTemplate();

    // The report's design, which the designer edits in place.
    TReportDesign &Design() { return FDesign; }
    // The design as the "skabelon" text (its XML as UTF-8) and back.
    QString DesignText() const;
    static QByteArray DesignBytes(const QString &Skabelon);

    // The fourteen data sets in their order, and those of the current kind.
    std::vector<TReportDataSet *> DataSets() const;
    std::vector<TReportDataSet *> EnabledDataSets() const;
    TReportDataSet *FindDataSet(const QString &UserName) const;
    // The data sets of the current kind enabled, all others disabled.
    void EnableDataSets();
    // The report's data sets become the enabled ones: the only names its expressions (and the designer's
    // data tree) know.
    void RegisterDataSets();
    const std::vector<TReportDataSet *> &RegisteredDataSets() const { return FRegistrerede; }
    // The data sets' names of a kind ("UDSKTYPE_..."); none for another.
    static QStringList DataSetsForKind(const QString &Skabelontype);

    // The data lists: each setter makes its list present and copies the objects in order; with none given
    // the list is present and empty.
    void SetEjendom(const TUdskObjekter &Objekter = {}) { SetData(TUdskDataListe::Ejendom, Objekter); }
    void SetKunder(const TUdskObjekter &Objekter = {}) { SetData(TUdskDataListe::Kunder, Objekter); }
    void SetLeveringsoplysninger(const TUdskObjekter &Objekter = {})
    {
        SetData(TUdskDataListe::Leveringsoplysninger, Objekter);
    }
    void SetFakturaer(const TUdskObjekter &Objekter = {}) { SetData(TUdskDataListe::Fakturaer, Objekter); }
    void SetFakturalinier(const TUdskObjekter &Objekter = {}) { SetData(TUdskDataListe::Fakturalinier, Objekter); }
    void SetIndbetalingsmaader(const TUdskObjekter &Objekter = {})
    {
        SetData(TUdskDataListe::Indbetalingsmaader, Objekter);
    }
    void SetBetalingsbetingelser(const TUdskObjekter &Objekter = {})
    {
        SetData(TUdskDataListe::Betalingsbetingelser, Objekter);
    }
    void SetVarer(const TUdskObjekter &Objekter = {}) { SetData(TUdskDataListe::Varer, Objekter); }
    void SetKontoudtog(const TUdskObjekter &Objekter = {}) { SetData(TUdskDataListe::Kontoudtog, Objekter); }
    void SetKontolinier(const TUdskObjekter &Objekter = {}) { SetData(TUdskDataListe::Kontolinier, Objekter); }
    void SetDebitorliste(const TUdskObjekter &Objekter = {}) { SetData(TUdskDataListe::Debitorliste, Objekter); }
    void SetDebitorlinier(const TUdskObjekter &Objekter = {}) { SetData(TUdskDataListe::Debitorlinier, Objekter); }
    void SetData(TUdskDataListe Liste, const TUdskObjekter &Objekter);
    // The objects of a list (null gives none), for the setters.
    static TUdskObjekter Objekter(const TKOVObjectList *Liste);
    // Null while the list is absent.
    const TUdskObjekter *DataListe(TUdskDataListe Liste) const;

    // The pages of the last output, laid out from the design and the data sets. Report() is the same object
    // from one layout to the next.
    void PrepareReport();
    const TReport &Report() const { return *FReport; }

    // Output. CheckData raises the Danish text of the first data list that the current kind needs and that
    // is missing (or empty where one object is needed).
    void CheckData() const;
    // CheckData, then the pages in a modal preview window with a print button; true when printed from it.
    bool Preview(QWidget *Owner = nullptr);
    // CheckData, then the pages as a PDF to the printer chosen in Qt's print dialog (ShowDialog), or to the
    // saved choice, else the run's current printer. With ReusePrintOptions the choice of the batch's first
    // print serves without a dialog. True when the queue took every copy; a job it refuses raises
    // EUdskrivningAfvist, and a cancelled dialog answers false.
    bool Print(bool ShowDialog);
    // The pages laid out last, without CheckData (the designer shows its template with the sample data):
    // the preview window, named Navn with the title Titel, and the print that Print makes.
    bool VisSider(QWidget *Owner, const QString &Navn, const QString &Titel);
    bool UdskrivSider(bool ShowDialog, QWidget *Owner);
    bool Printed() const { return FPrinted; }
    bool ReusePrintOptions = false;
    // The name the print dialog proposes for a PDF file of the pages (a form's own file name); empty for
    // the report's name.
    QString Dokumentnavn;
    const std::optional<TPrintValg> &SavedPrintOptions() const { return FGemtValg; }
    // The print dialog: answers false when cancelled, else the choice in Valg. Tests put their own; empty
    // restores Qt's.
    using TPrintDialog = std::function<bool(QWidget *Owner, TPrintValg &Valg)>;
    static void SetPrintDialog(TPrintDialog Dialog);

    // The folder "fakturering" of the program's temporary folder, made when missing.
    static QString PdfFolder();
    // The pages as a PDF file of that name (no folder) in the PDF folder; true when written, and its path is
    // then added to PdfFiles. A name with a folder in it raises.
    bool ExportPdf(const QString &FileName);
    // Empties PdfFiles and deletes the PDF files of the folder, but those handed to a mail: the mail
    // program may read them until it sends the mail, so they stay until a later run clears the folder.
    void ClearPdfFiles();
    // Hands PdfFiles to the mail program as attachments of one new mail; true when it took the mail
    // (PdfFiles is then cleared). False when it did not, with the reason in LastOutputError and PdfFiles
    // kept.
    bool SendPdfMail(const QString &Subject, const QString &Body, const QString &FromName, const QString &FromAdress,
        const QString &RecipientName, const QString &RecipientAddress);
    // The body of the mail that carries a form's PDF, for the kind word ("faktura", "ordre" ...).
    static QString MailTekst(const QString &Art);
    const QStringList &PdfFiles() const { return FPdfFiles; }
    // Why the last ExportPdf or SendPdfMail failed.
    const QString &LastOutputError() const { return FSidsteFejl; }

    // Raises the first error of the current template's design (an Exception whose message is its code,
    // 1632000-1632006), with LastErrorCode and LastErrorText set; without a current kind nothing is checked.
    void ValidateTemplate();
    int LastErrorCode() const { return FValidering.LastErrorCode(); }
    QString LastErrorText() const { return FValidering.LastErrorText(); }

    // The designer screen while it is open (null when it closes).
    void SetDesigner(IUdskriftDesigner *Designer) { FDesigner = Designer; }
    IUdskriftDesigner *Designer() const { return FDesigner; }
    // The bytes of logo Nummer (1-9) of the current property; empty without one. The default asks the
    // invoicing facade; tests put their own, empty restores it.
    using TLogoHenter = std::function<QByteArray(int Nummer)>;
    static void SetLogoHenter(TLogoHenter Henter);

    // The kept attributes of the rich-text views, by name (filled when the pages are laid out).
    const std::map<QString, TRTFAttributes> &RtfAttributes() const { return FRtfAttributter; }

private:
    void OnBeginDoc();
    void OnEndDoc();
    void OnBeforePrint(TDesignObject &View, TReportDataSet *DataSet);
    void AnvendAttributter(TDesignRichText &View, const QString &Tekst, bool ErRtf) const;
    void SaetSkabelon(TKOVForretningsKlasse *Skabelon);
    void DropDataLists();
    void IndlaesDesign(const QString &Skabelon);

    TReportDesign FDesign;
    std::shared_ptr<TReport> FReport;
    std::vector<std::unique_ptr<TUdskriftDataSet>> FDataSets;
    std::vector<TReportDataSet *> FRegistrerede;
    std::optional<TUdskObjekter> FDataLister[kUdskDataLister];
    TKOVForretningsKlasse *FSkabelon = nullptr;
    IUdskriftDesigner *FDesigner = nullptr;

    std::map<QString, TRTFAttributes> FRtfAttributter;
    // What the views held as designed, given back when the pages are laid out.
    std::map<TDesignRichText *, QString> FDesignedeTekster;
    std::map<TDesignPicture *, QImage> FDesignedeBilleder;

    bool FPrinted = false;
    std::optional<TPrintValg> FGemtValg;
    QStringList FPdfFiles;
    // Handed to a mail in this run: ClearPdfFiles leaves them.
    std::set<QString> FMailedeFiler;
    QString FSidsteFejl;
    TSkabelonValidering FValidering;
};
