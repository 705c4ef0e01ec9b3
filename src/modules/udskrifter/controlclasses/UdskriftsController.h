#pragma once

// The client side of server-produced documents: the work files shared with the document-composition
// tool, fetching a produced document into a file, the entries of the produced-documents overview, and the
// printout runs that wait for the server behind the progress dialog.

#include <functional>
#include <memory>

#include <QString>

class QWidget;
class TDialogueUdskriftStateCO;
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
    // The budget module's printout call (its facade on the worker thread), installed by the module above:
    // (version, system number, order number, output type, recalculate, order, lines) -> document or null.
    using TBudgetUdskriftKald
        = std::function<TDialogueUdskriftStateCO *(int VersionNr, int SystemNr, int BstNr, const QString &UdskriftsType,
            bool BeregnIndenUdskrift, TKOVForretningsKlasse *Bestilling, const TKOVObjectList *Valg)>;
    static void SetBudgetUdskriftKald(TBudgetUdskriftKald Kald);
    static constexpr int MomsOpgoerelseNummer = 485;
    static constexpr int UventetFejl = 1001012;
};
