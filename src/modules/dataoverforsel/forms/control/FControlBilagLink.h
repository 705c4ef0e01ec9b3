#pragma once

// "Klar til link": the Control step that links posting lines of the run's period to documents of the voucher
// archive. The upper grid lists the documents a search found, the lower grid the lines without a link; the
// user marks lines with a document's number, links them to the current document or removes a line's link,
// and corrects lines as in the e-invoice step.

#include <memory>

#include "modules/dataoverforsel/forms/control/ControlLinier.h"

class QLabel;
class QMenu;
class QPushButton;
class TArkivBilagSoegeStateCO;
class TControlFakturaDetailStateCO;
class TKOVEditSession;
class TKOVObjectController;
class TKOVObjectList;
class TOpfriskParamCO;
class TQ27DateEdit;
class TQ27Edit;
class TQ27Grid;
class TQ27NumEdit;
class TQ27RadioButton;
class TfmErrorPanel;

class TfrmControlBilagLink : public TfrmControlLinieDialog
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmControlBilagLink(QWidget *Owner = nullptr);
    ~TfrmControlBilagLink() override;

    static constexpr int HelpContext = 7212100;
    // The result of a step with no document to link: the window was never shown.
    static constexpr int IngenBilag = 11;

    // The step's window for the run's parameters (not owned): the silent search first, then shown modally
    // when it found documents. Its modal result.
    static int Vis(QWidget *Owner, TOpfriskParamCO *Parametre);
    // The run's parameters and the silent search of the documents not linked, archived from a year before
    // the period to today.
    void Start(TOpfriskParamCO *Parametre);

    // The documents of the criteria; Stille shows no refusal. The list is emptied when the search fails.
    void SoegArkiv(bool Stille, int FraDato, int TilDato, double FraBeloeb, double TilBeloeb, const QString &Tekst,
        int FraDatoArkiv, int TilDatoArkiv);
    void mniSoegArkivbilagClick();
    void mniRydSoegefelterClick();
    void VisValgt();
    // The lines of the period without a link, with the documents found.
    void HentLinier();
    void mniLinkClick();
    void mniFjernLinkClick();
    // Takes the linked documents and lines off the grids, without asking the server.
    void btnOpfriskClick();
    void btnNaesteClick();
    // "N&æste" while no line holds an unsaved change, "Lin&k" and "&Opfrisk" also only for a user who may
    // change the lines.
    void UpdateControlStates() override;

    TArkivBilagSoegeStateCO *AktueltBilag() const;
    TControlFakturaDetailStateCO *AktuelLinie() const;
    TKOVObjectList *Bilag() const { return FBilag; }
    double Sum() const;
    static bool HarLink(const TControlFakturaDetailStateCO *Linie);

    QLabel *lblTitel = nullptr;
    TQ27DateEdit *edFraDato = nullptr;
    TQ27DateEdit *edTilDato = nullptr;
    TQ27NumEdit *edFraBeloeb = nullptr;
    TQ27NumEdit *edTilBeloeb = nullptr;
    TQ27Edit *edTekst = nullptr;
    QPushButton *btnSoeg = nullptr;
    TQ27RadioButton *rbUdenLink = nullptr;
    TQ27RadioButton *rbAlle = nullptr;
    TQ27Grid *grMaster = nullptr;
    TQ27NumEdit *edSumBelob = nullptr;
    TQ27Grid *grDetail = nullptr;
    QPushButton *btnNaeste = nullptr;
    QPushButton *btnLink = nullptr;
    QPushButton *btnOpfrisk = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TKOVObjectController *pocMaster = nullptr;
    TKOVObjectController *pocDetail = nullptr;
    TKOVEditSession *esDetail = nullptr;
    QAction *mniLink = nullptr;
    QAction *mniFjernLink = nullptr;
    QAction *mniSoegArkivbilag = nullptr;

private:
    void OpretMenuer();
    void OpdaterSum();
    int Visning() const;

    TOpfriskParamCO *FParametre = nullptr;
    bool FLaeseadgang = true;
    // The last search's documents and the lines without link, each holding a reference.
    TKOVObjectList *FBilag;
    TKOVObjectList *FLinieListe;
};
