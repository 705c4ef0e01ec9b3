#pragma once

// Declares TModposteringRequest and TfmPosteringer: the statement postings of one list in a grid. Status
// postings ("U") are saved alone; adjusting ("E") and internal-turnover ("I") postings are typed as a debit
// line, which gets its counter-posting (credit side) as a new line right below when it is committed, and
// both are saved together once the counter-account is typed. The credit line follows the debit line in
// the fields they share.

#include <functional>

#include <QString>

#include "controls/Q27Frame.h"
#include "kovtools/KOVRequestHandler.h"

class QAction;
class QMenu;
class TKOVEditSession;
class TKOVError;
class TKOVObjectController;
class TKOVObjectList;
class TMultiError;
class TPosteringStateCO;
class TQ27Grid;
class TfmErrorPanel;

// Inserts a new counter-posting below its debit posting after the commit that made it, as a changed row
// with the cursor in its account column.
class TModposteringRequest : public TKOVRequest
{
public:
    TModposteringRequest(
        TQ27Grid *Grid, TKOVEditSession *Session, TPosteringStateCO *Postering, TPosteringStateCO *Modpostering);
    ~TModposteringRequest() override;
    void Execute() override;

private:
    TQ27Grid *FGrid;
    TKOVEditSession *FSession;
    TPosteringStateCO *FPostering;
    TPosteringStateCO *FModpostering;
};

class TfmPosteringer : public TframeQ27
{
    Q_OBJECT

public:
    // The hooks of the owning dialog: before and after the frame's own commit handling (Gemt: the posting
    // reached the server), and a rule over the frame's field rule.
    using TNotify = std::function<void()>;
    using TEfterCommit = std::function<void(bool Gemt)>;
    using TFeltRegel = std::function<void(TPosteringStateCO *Postering, const QString &Egenskab, bool &Tilladt)>;

    explicit TfmPosteringer(QWidget *Parent = nullptr);
    ~TfmPosteringer() override;

    void SetFejlPanel(TfmErrorPanel *Panel) { FFejlPanel = Panel; }
    bool primoTilstand() const { return FPrimoTilstand; }
    void SetprimoTilstand(bool Value) { FPrimoTilstand = Value; }

    // Shows the postings of Liste (the list stays the caller's) and links debit and credit postings that
    // belong together; null empties the grid.
    void VisPosteringer(const TKOVObjectList *Liste);
    TPosteringStateCO *AktuelPostering() const;
    bool MaaRetteAktuelPostering() const;
    void NyPostering(bool SidstIListen);
    bool SletPostering();
    void Fortryd();
    void AccepterAdvarsler();
    void LinkTilArkivdokument(TPosteringStateCO *Postering, TMultiError *&Fejl);
    bool FjernLinkTilArkivdokument(TPosteringStateCO *Postering);
    void GenvisPosteringer(TPosteringStateCO *Postering);
    void OpdaterSletMenu();
    // Stores the current line when it is changed; true when its posting is then stored as shown, with its
    // counter-posting where it has one.
    bool GemAktuelLinie();

    // The rules of the grid, also for tests.
    bool MaaRetteRaekke(TPosteringStateCO *Postering) const;
    bool MaaRetteFelt(TPosteringStateCO *Postering, const QString &Egenskab) const;
    static bool ErGemt(const TPosteringStateCO *Postering);

    void SetOnFoerCommit(TNotify H) { FOnFoerCommit = std::move(H); }
    void SetOnEfterCommit(TEfterCommit H) { FOnEfterCommit = std::move(H); }
    void SetOnFeltRegel(TFeltRegel H) { FOnFeltRegel = std::move(H); }
    void SetOnAktuelSkift(TNotify H) { FOnAktuelSkift = std::move(H); }

    TQ27Grid *grPosteringer = nullptr;
    TKOVObjectController *pocPostering = nullptr;
    TKOVEditSession *esMain = nullptr;
    TKOVRequestHandler *reqIndsaetModpostering = nullptr;
    TKOVRequestHandler *reqMarkerRettet = nullptr;
    QMenu *pmGrid = nullptr;
    QAction *mniNyPostering = nullptr;
    QAction *mniSletPostering = nullptr;
    QAction *mniFortryd = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void OpretKolonner();
    void esMainKOVPreCommit();
    void esMainKOVPostCommit();
    // Saves P (with its counter-posting) at the confirmation weights; true when it reached the server.
    bool GemPostering(TPosteringStateCO *P);
    void OpretModpostering(TPosteringStateCO *P);
    void SpejlFelt(TPosteringStateCO *P, const QString &Egenskab);
    bool SletStatuspostering(TPosteringStateCO *P);
    bool SletPosteringMedModpostering(TPosteringStateCO *P);
    void FjernLokalt(TPosteringStateCO *P);
    void KoblModposteringer();
    void RydModposteringer();
    void AabnBilag();

    TfmErrorPanel *FFejlPanel = nullptr;
    bool FPrimoTilstand = false;
    // Whether the last commit of a line reached the server.
    bool FLinieGemt = false;
    TNotify FOnFoerCommit;
    TEfterCommit FOnEfterCommit;
    TFeltRegel FOnFeltRegel;
    TNotify FOnAktuelSkift;
};
