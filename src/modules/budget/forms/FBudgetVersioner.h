#pragma once

// Declares the dialogs of the budget-definition versions: TfrmBudgetVersioner ("Budgetversioner") lists
// the versions as a tree, creates, renames and deletes them, clears a pending copy request and hands the
// chosen version back with "Ov&erfør"; TfrmBudgetKopiVersioner ("Kopiering af version") copies a version,
// whole or one pane and a line range, into another version. Both are opened from the line-control
// screen only, by users of type 12 or lower. GUI thread only.

#include <QString>

#include "controls/Q27Dialog.h"
#include "controls/Q27TreeGrid.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class TBudgetKopiVersionStateCO;
class TBudgetVersionStateCO;
class TKOVEditSession;
class TKOVError;
class TKOVObjectController;
class TKOVObjectList;
class TQ27BudgetGrid;
class TfmErrorPanel;

// A row of the versions tree: expanded, navy, at the version's level; the same row after a reload is the
// same object with the same version number.
// Saves a budget version as its screen does, a lost answer settled by reading the versions back.
void GemBudgetVersion(TBudgetVersionStateCO *Version);

class TBudgetVersionNode : public TNode
{
public:
    explicit TBudgetVersionNode(TKOVForretningsKlasse *Version);
    bool Equals(const TKOVForretningsKlasse *Obj) const override;
};

class TBudgetVersionNodeContainer : public TNodeContainer
{
public:
    std::unique_ptr<TNode> NyNode(TKOVForretningsKlasse *Objekt) override;
    std::unique_ptr<TNodeContainer> NyContainer() const override;
};

class TfrmBudgetVersioner : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 180100;
    // The question before a version is deleted.
    static constexpr int SpmSletVersion = 1810340;
    // The level of the rows that are no version of their own.
    static constexpr int LaastNiveau = 5;

    Q_INVOKABLE explicit TfrmBudgetVersioner(QWidget *Owner = nullptr);
    ~TfrmBudgetVersioner() override;

    // Shows the dialog for the calling screen's pane and area. True, with the chosen version (one
    // reference for the caller), when it was closed by "Ov&erfør".
    static bool VaelgBudgetVersion(QWidget *Owner, const QString &RudeId, int Omraade, TBudgetVersionStateCO *&Version);

    void Initialiser(const QString &RudeId, int Omraade);
    void IndlaesVersioner();
    void GaaTilVersion(int Nr);
    TBudgetVersionStateCO *AktuelVersion() const;
    bool Overfoert() const { return FOverfoert; }
    bool AktuelVersionSlettet() const { return FAktuelSlettet; }

    void NyVersion();
    void SletVersion();
    void SletAnfordring();
    void FortrydRettelse();
    void VisRuder();
    void UdfoldLinie();
    void UdfoldAlle();
    void KopierVersion();
    void Overfoer();
    void Luk();

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    void reject() override;

    QMenu *pmVersion = nullptr;
    QAction *mniNyVersion = nullptr;
    QAction *mniSletVersion = nullptr;
    QAction *mniSletAnfordring = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniVisRuder = nullptr;
    QAction *mniUdfold = nullptr;
    QAction *mniUdfoldAlle = nullptr;
    TQ27TreeGrid *grVersion = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnOverfoer = nullptr;
    QPushButton *btnKopier = nullptr;
    QPushButton *btnLuk = nullptr;
    QPushButton *btnHjaelp = nullptr;
    QLabel *hintRuder = nullptr;
    TKOVObjectController *pocVersion = nullptr;
    TKOVEditSession *esVersion = nullptr;

private:
    void GemVersion();
    int Niveau() const;
    bool ErGemt(const TKOVForretningsKlasse *Obj) const;
    QString RudeNavn(const QString &RudeId) const;

    QString FRudeId;
    int FOmraade = 0;
    TKOVObjectList *FRuder = nullptr;
    bool FOverfoert = false;
    bool FAktuelSlettet = false;
};

class TfrmBudgetKopiVersioner : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 180200;
    // The copy made after questions: in the same environment, into another.
    static constexpr int MeddKopieret = 1810341;
    static constexpr int MeddKopieretAndetMiljoe = 1810342;

    Q_INVOKABLE explicit TfrmBudgetKopiVersioner(QWidget *Owner = nullptr);
    ~TfrmBudgetKopiVersioner() override;

    // Shows the dialog with Fra as its "Kopier fra" row (it stays the caller's); True when a copy was made.
    static bool VisKopierVersion(QWidget *Owner, TBudgetKopiVersionStateCO *Fra);

    void Initialiser(TBudgetKopiVersionStateCO *Fra);
    void Kopier();
    bool Kopieret() const { return FKopieret; }
    TBudgetKopiVersionStateCO *Til() const { return FTil; }

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TQ27BudgetGrid *grKopiVersion = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnKopier = nullptr;
    QPushButton *btnLuk = nullptr;
    QPushButton *btnHjaelp = nullptr;
    TKOVObjectController *pocKopi = nullptr;
    TKOVEditSession *esKopi = nullptr;

private:
    TBudgetKopiVersionStateCO *FFra = nullptr;
    TBudgetKopiVersionStateCO *FTil = nullptr;
    TKOVObjectList *FRuder = nullptr;
    bool FKopieret = false;
};
