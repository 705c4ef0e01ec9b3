#pragma once

// The client side of server-produced documents: the work files the remark editor shares with the
// document-composition tool, and the printout runs that wait for the server behind the progress dialog.

#include <QString>

class QWidget;
class TDialogueUdskriftStateCO;

class TUdskriftsController
{
public:
    // The tool's work folder: "Dialogue" in the user's temporary folder, with a trailing "/"; made with
    // its parents when missing (raises "Kan ikke oprette directory <path>" when it cannot be).
    static QString GetDialogueFolder();
    // The remark work file "bemerkning.xml" in the work folder.
    static QString GetBemerkningXmlFile();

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
    static constexpr int MomsOpgoerelseNummer = 485;
    static constexpr int UventetFejl = 1001012;
};
