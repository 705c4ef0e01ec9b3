#pragma once

// The reconciliation of the cash turnover for a period: the server's period proposals, the lines per
// payment type (listed again for as long as the user accepts the server's questions), the reconciliation
// itself and the status check afterwards. Messages about the cash book as a whole are kept on the error
// panel of the cash-book screen, each text once; the dates of the faulty postings the server names are
// collected for the faulty-posting finder.

#include <memory>

#include <QString>

class QWidget;
class TKOVDate;
class TKOVError;
class TKOVObjectList;
class TfmErrorPanel;

class TAfstemController
{
public:
    // The basis of the dialog changed since it was listed.
    static constexpr int GrundlagAendret = 1610030;
    // Nothing to reconcile.
    static constexpr int IntetAtAfstemme = 1610103;
    // Faulty postings in the period, the date of the first in the first additional text.
    static constexpr int Fejlramte = 1610106;
    // An unexpected failure of the server.
    static constexpr int UventetFejl = 1001012;
    // The acceptance of the server's question that the repeated listing carries.
    static constexpr int Accepteret = 64;
    // The search kind of the period proposals of the faulty-posting finder.
    static constexpr int SoegeType = 1;

    // EjersPanel: the cash-book screen's panel, which keeps what must outlive the dialog; Form: the
    // form that uses the controller.
    TAfstemController(int SysNummer, TfmErrorPanel *EjersPanel, QWidget *Form);
    ~TAfstemController();

    // The period proposals into Fra and Til; each notes Til as an end date seen.
    bool ForeslaaPeriode(int SysNummer, TKOVDate &Fra, TKOVDate &Til);
    bool ForeslaaSoegePeriode(int SysNummer, TKOVDate &Fra, TKOVDate &Til);
    // The I/S period; after a lost connection the search period instead, false when that fails too.
    bool ForeslaaISPeriode(int SysNummer, TKOVDate &Fra, TKOVDate &Til);

    // The lines of the period as the server lists them at once, without its messages; the caller owns
    // the list, whose lines are kept apart from those on show.
    TKOVObjectList *ListSaldi(int SysNummer, const TKOVDate *Fra, const TKOVDate *Til);
    // The lines of the period with the server's questions put to the user; its errors go to Panel,
    // the rest to EjerPanel. An empty listing sets Lukkes. The caller owns the list.
    TKOVObjectList *HentAfstemningsLinier(
        int SysNummer, const TKOVDate *Fra, TfmErrorPanel *Panel, const TKOVDate *Til);
    // Records the period as reconciled with Linier. A refusal sets Lukkes and is shown on Panel.
    void UdfoerAfstemning(
        int SysNummer, const TKOVDate *Fra, const TKOVObjectList *Linier, TfmErrorPanel *Panel, const TKOVDate *Til);
    // The server's remarks on the reconciliation, shown on Panel; true when there were any.
    bool CheckStatus(int SysNummer, TfmErrorPanel *Panel);

    // A server answer on Panel (its shown errors cleared first), each message also kept on EjerPanel.
    void VisPosteringFejl(const TKOVError *Fejl, TfmErrorPanel *Panel);
    // Keeps Fejl on EjerPanel as a warning unless a kept error of the same text is there.
    void TilfoejEjerFejl(const TKOVError *Fejl);
    // Tekst holds a date dd-mm-yyyy; the earliest such date is kept.
    void NoterFejldato(const QString &Tekst);
    // The latest end date is kept.
    void NoterTildato(const TKOVDate *Dato);
    // True once a faulty posting's date was named.
    bool KanFindeFejlramte() const;

    int sysNummer = 0;
    TfmErrorPanel *EjerPanel = nullptr;
    QWidget *Ejer = nullptr;
    bool Lukkes = false;
    // Made on first use: the earliest faulty date (from 29991231) and the latest end date (from 19000101).
    std::unique_ptr<TKOVDate> FoersteFejldato;
    std::unique_ptr<TKOVDate> SenesteTildato;
    bool HarFejl = false;
    bool AfstemningForsoegt = false;
};
