#pragma once

// Declares TUdskriftsController and the service of the budget printout call.
//
// The client side of server-produced documents: the work files shared with the document-composition
// tool, fetching a produced document into a file, the entries of the produced-documents overview, and the
// printout runs that wait for the server behind the progress dialog.

#include <functional>
#include <memory>

#include <QString>

#include "controls/Q27ModulDialoger.h"

class QWidget;
class TDialogueUdskriftStateCO;
class TDLFExportStateCO;
class TKOVError;
class TKOVForretningsKlasse;
class TKOVObjectList;

class TUdskriftsController
{
public:
    // The tool's work folder: "Dialogue" in the user's temporary folder, with a trailing "/"; made with
    // its parents when missing (raises "Kan ikke oprette directory <path>" when it cannot be).
    static QString GetDialogueFolder();
    // The remark work file "bemerkning.xml" in the work folder.
    static QString GetBemerkningXmlFile();

    // Produced documents: work files, fetching, the overview.
    // The edited document the tool writes: "LiveOutput.dlf" in the temporary folder.
    static QString GetLiveOutputFile();
    // The member data the tool writes: the selected property's system number as "%05d.xml" in the
    // temporary folder.
    static QString GetMemberXmlFile();
    // A new unique remark document file "bem<id>*.dlf" in the work folder; no file is left behind.
    static QString GetBemerkningDlfFile(const QString &BemerkningId);
    // The document of the overview row with its bytes, with one reference for the caller; null when the
    // server has none. Repeated once after EReconnected. The poll interval the server answers is kept.
    static TDialogueUdskriftStateCO *HentDialogueUdskrift(const QString &Id);
    // The milliseconds between looks at the tool's work files, as the server last gave it.
    static int PollInterval();
    // The document (fetched by Id when Id is not blank, else Udskrift) written to a new file "Dia*" of its
    // type's extension in the work folder; Filnavn receives the file (empty without a document). Answers the
    // document with one reference for the caller, or null. Fetch and write failures pass on.
    static TDialogueUdskriftStateCO *SaveDialogueUdskriftToFile(
        const QString &Id, TDialogueUdskriftStateCO *Udskrift, QString &Filnavn);
    // The produced-documents overview, modal over Owner: Id is the row to make current ("-1": none) and
    // receives the id of the document the user asked for; Fejl is shown in its error panel when it opens.
    // Defined with the screens.
    static void VisOversigtDialogue(QWidget *Owner, QString &Id, std::unique_ptr<TKOVError> Fejl = nullptr);
    // The overview with no row chosen and no message.
    static void VisAlleUdskrifter(QWidget *Owner);
    // Printout runs behind the progress dialog. Each answers the document (one reference for the caller)
    // or null, with Resultat 0, the server's error code, 1001012 for an unexpected failure or 1002 when the
    // connection lost during the run could not be made again; a run that lost it is repeated once after
    // the reconnect. Owner is the progress dialog's owner.
    static TDialogueUdskriftStateCO *UdskrivMomsUdskrift(QWidget *Owner, int BestillingsNummer, const QString &Noegle,
        const QString &UdskriftsType, bool SumPrSe, int &Resultat);
    // The VAT printout of order number 485.
    static TDialogueUdskriftStateCO *UdskrivMomsOpgoerelse(
        QWidget *Owner, const QString &UdskriftsType, const QString &Noegle, bool SumPrSe, int &Resultat);
    static TDialogueUdskriftStateCO *UdskrivSamtykker(QWidget *Owner, int &Resultat);
    static TDialogueUdskriftStateCO *UdskrivStatusseddel(QWidget *Owner, const QString &Noegle, int &Resultat);
    // The document-composition tool's work files and the documents edited in it.
    // Waits up to 31 rounds of 500 ms for the file at Sti, serving events meanwhile; gives up quietly.
    // Beeps when "Q27_BEEP" is "YES": each round, and three times when the file is there.
    static void VentPaaFil(const QString &Sti);
    // Deletes every file of the work folder and every "DLF*.TMP" of the temporary folder; a file that
    // cannot be deleted stays. Raises "Kan ikke slette tempfiler efter brug " with the reason otherwise.
    static void DeleteTempFiles();
    // Uploads the edited document (the LiveOutput file's bytes when Dlf, else none) with the member XML
    // (XmlTekst, or the member XML file read as UTF-8 when Xml and XmlTekst is empty) on the program's
    // session; nothing without a file that a flag asks for. True when the server took it: then the files
    // sent are deleted (unless the tool wrote them anew meanwhile). A refusal is shown with style 48 and
    // leaves the files for the next attempt; other failures pass on.
    static bool GemDialogueUdskrift(
        TDialogueUdskriftStateCO *Udskrift, bool Xml, bool Dlf, const QString &XmlTekst = QString());
    // Where the edited document of the document Id waits for its upload: "LiveOutput-<id>.dlf" in the
    // temporary folder, a name of its own, so that the next document's LiveOutput file cannot take its place.
    static QString GetGemtDLFFil(const QString &Id);
    // Moves the LiveOutput file to GetGemtDLFFil(Id); false when there is none.
    static bool TagLiveOutput(const QString &Id);
    // Uploads the document's waiting edited file (GetGemtDLFFil) on a server session of its own, for a
    // background thread; once more on a new session when the first was lost. True when the server took
    // it (the file is deleted) or there was nothing to send; otherwise the user is told, with style 48,
    // that the file is kept for the document's next opening.
    static bool GemDLFEgenSession(TDialogueUdskriftStateCO *Udskrift);
    // The document in the modal document window over Owner. Defined with the screens.
    static void VisDialogueUdskriftModal(TDialogueUdskriftStateCO *Udskrift, QWidget *Owner);

    // Remarks edited in the document-composition tool.
    // The remark the tool wrote ("bemerkning.xml") as an export with the file's bytes, one reference for
    // the caller; null when the file is missing. The file stays until the server has taken the export.
    static TDLFExportStateCO *HentBemerkningExport();
    // Sends the remark the tool wrote under BemerkningId (a budget remark's "opg:" or "kolops:" id; empty
    // for a line of the remarks overview), once more after EReconnected; the remark file goes only once
    // the server has taken it. Without the remark file nothing is sent and EKOVSaveException is raised
    // with IngenBemerkningTekst as its error; the server's refusal passes on with its error.
    static void GemBemerkningDLF(const QString &BemerkningId);
    static const QString IngenBemerkningTekst;

    // Budget printouts: the order (a TUdskriftsBestilStateCO) with its lines (TUdskriftsBestilValgStateCO) of
    // order number BestillingsNummer, as UdskriftsType ("PDF" or "CSV"), recalculated first when
    // BeregnIndenUdskrift.
    static TDialogueUdskriftStateCO *UdskrivBudget(QWidget *Owner, int BestillingsNummer, const QString &Caption,
        const QString &UdskriftsType, TKOVForretningsKlasse *Bestilling, const TKOVObjectList *Valg,
        bool BeregnIndenUdskrift, int &Resultat);
    // The same with the order's own number.
    static TDialogueUdskriftStateCO *UdlaesBudget(QWidget *Owner, int BestillingsNummer, const QString &Caption,
        const QString &UdskriftsType, TKOVForretningsKlasse *Bestilling, const TKOVObjectList *Valg,
        bool BeregnIndenUdskrift, int &Resultat);
    // The same captioned "Udlæser..." for "CSV", else "Udskriver...".
    static TDialogueUdskriftStateCO *UdskrivBudgetValg(QWidget *Owner, TKOVForretningsKlasse *Bestilling,
        const TKOVObjectList *Valg, const QString &UdskriftsType, bool BeregnIndenUdskrift, int &Resultat);
    static constexpr int MomsOpgoerelseNummer = 485;
    static constexpr int UventetFejl = 1001012;
};

// The budget module's printout call (its facade on the worker thread), offered by the printouts' screens:
// (version, system number, order number, output type, recalculate, order, lines) -> document or null.
struct TBudgetUdskriftKald
    : TModulTjeneste<TDialogueUdskriftStateCO *(int VersionNr, int SystemNr, int BstNr, const QString &UdskriftsType,
          bool BeregnIndenUdskrift, TKOVForretningsKlasse *Bestilling, const TKOVObjectList *Valg)>
{ };
