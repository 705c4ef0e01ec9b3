#pragma once

// The dialog "Overskriftslinier" of the chart of accounts and of the production branches: the headings
// one level below a heading, each starting at a number inside the heading's range. A committed line is
// saved on the server at once. A dialog says what its lines are and how the server keeps them; its own
// object names and texts come in with its controls.

#include <functional>
#include <span>

#include <QString>

#include "controls/Q27Dialog.h"
#include "controls/Q27GridKolonner.h"
#include "kovtools/KOVForretningsKlasse.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class TKOVEditSession;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TOverskriftsDialogController;
class TQ27Grid;
class TfmErrorPanel;

class TAbstraktOverskriftsliniedialog : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    ~TAbstraktOverskriftsliniedialog() override;

    // A line was saved or deleted on the server.
    bool Aendret() const { return FAendret; }
    // "Slet linie" only on a heading of the dialog's level.
    void OpdaterMenu();

    // The Cancel key and the window's close.
    void reject() override;
    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLabel *lblFraKonto = nullptr;
    TQ27Grid *grOverskriftslinier = nullptr;
    QLabel *lblTilKonto = nullptr;

    TKOVObjectController *poc = nullptr;
    TKOVEditSession *es = nullptr;

    QMenu *pmOverskriftslinier = nullptr;

protected:
    // What one dialog's lines are and how it behaves where the two differ.
    struct TBeskrivelse
    {
        const char *Navn;
        int HelpContext;
        // The lines' class and the property of their start number.
        const char *Klasse;
        QString Noegle;
        std::span<const TQ27Kolonne> Kolonner;
        int GridBredde;
        // The range check's errors: below the from-number, not below the to-number.
        QString UnderFra;
        QString IkkeUnderTil;
        // TAdfaerd flags.
        unsigned Adfaerd;
    };
    // KontoplanGrid: the chart's grid (one new line at a time, disabled colours, duplicate keys allowed).
    // FuldOpdatering: a change of line and a menu action end with UpdateControlStates, else with OpdaterMenu.
    // FejlICellen: a line out of range leaves its error with the grid's cell, else it is shown in the panel.
    // GentegnFejl: an error shown redraws the current row.
    // AnnullerUdenSvar: Cancel answers "cancel", else "OK" once a line was saved or deleted.
    enum TAdfaerd : unsigned {
        KontoplanGrid = 1,
        FuldOpdatering = 2,
        FejlICellen = 4,
        GentegnFejl = 8,
        AnnullerUdenSvar = 16
    };
    // A menu item: its member, object name and caption.
    struct TPunkt
    {
        QAction *&Punkt;
        const char *Navn;
        QString Tekst;
    };

    explicit TAbstraktOverskriftsliniedialog(QWidget *Owner, const TBeskrivelse &Beskrivelse);

    // Builds the dialog around the controls a dialog names: run from its constructor, once its own
    // handlers exist. Luk closes with the dialog's caption LukTekst.
    void Opbyg(QPushButton *&Luk, const char *LukNavn, const char *LukTekst, QPushButton *&Hjaelp,
        const char *HjaelpNavn, TfmErrorPanel *&Panel, const char *PanelNavn, TPunkt Ny, TPunkt Slet, TPunkt Fortryd);

    // The rules of the call's lines; null before the dialog has its call.
    virtual TOverskriftsDialogController *Regler() const = 0;
    // The dialog's level and the level a line belongs to.
    virtual int Niveau() const = 0;
    virtual int LinieNiveau(TKOVForretningsKlasse *Linie) const = 0;
    virtual TKOVForretningsKlasse *NyLinieObjekt() const = 0;
    // The grid's new line with nothing typed in it.
    virtual bool ErTom(TKOVForretningsKlasse *Linie) const = 0;
    // The start number typed copied to where the range check and the server read it, in Session when
    // it was typed (null when the commit saves the line); the base does nothing.
    virtual void NoegleIndtastet(TKOVForretningsKlasse *Linie, TKOVEditSession *Session);
    virtual void GemPaaServer(TKOVForretningsKlasse *Linie) = 0;
    // Deletes Linie from the grid and, when Gemt says so, on the server; keeps FAendret.
    virtual void Slet(TKOVForretningsKlasse *Linie, const std::function<bool(TKOVForretningsKlasse *)> &Gemt) = 0;
    // Moves to the start-number column of a new line, later; the base queues it.
    virtual void FokusNoegle();

    TKOVForretningsKlasse *AktueltObjekt() const;
    bool ErGemt(TKOVForretningsKlasse *Linie) const;

    bool FAendret = false;

private:
    void OpretKolonner();
    // The range check of a line; false (with the error on the start number) outside it.
    bool KontrollerLinie(TKOVForretningsKlasse *Linie);
    // The range check and the save of each line the commit stores; a refusal raises EKOVSaveException.
    void GemLinier();
    void VisLinieFejl(const TKOVError *Fejl);
    void Opdater();

    void NyLinie();
    void SletLinie();
    void Fortryd();
    void Luk();

    bool Har(TAdfaerd Adfaerd) const { return (FBeskrivelse.Adfaerd & Adfaerd) != 0; }

    TBeskrivelse FBeskrivelse;
    QPushButton *FLuk = nullptr;
    TfmErrorPanel *FPanel = nullptr;
    QAction *FSlet = nullptr;
};

// The half of a heading-line dialog that depends only on its lines' class TLinie (with kontoNiveau) and on
// the controller of its call, TKontroller (with DialogController and Niveau).
template<class TLinie, class TKontroller>
class TOverskriftsliniedialogAf : public TAbstraktOverskriftsliniedialog
{
public:
    TLinie *AktuelLinie() const { return dynamic_cast<TLinie *>(AktueltObjekt()); }

protected:
    using TAbstraktOverskriftsliniedialog::TAbstraktOverskriftsliniedialog;

    static TLinie *SomLinie(TKOVForretningsKlasse *Obj) { return static_cast<TLinie *>(Obj); }

    TOverskriftsDialogController *Regler() const final
    {
        return FKontroller ? FKontroller->DialogController() : nullptr;
    }
    int Niveau() const final { return FKontroller->Niveau(); }
    int LinieNiveau(TKOVForretningsKlasse *Obj) const final { return static_cast<int>(SomLinie(Obj)->kontoNiveau()); }
    TKOVForretningsKlasse *NyLinieObjekt() const final { return CreateNew<TLinie>(); }

    // The call's controller (not owned; it outlives the dialog).
    TKontroller *FKontroller = nullptr;
};
