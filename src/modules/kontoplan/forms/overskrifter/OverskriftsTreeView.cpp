#include "modules/kontoplan/forms/overskrifter/OverskriftsTreeView.h"

#include <array>

#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "controls/Q27Colors.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"
#include "kovtools/KOVTreeView.h"
#include "modules/kontokoblinger/forms/KontoKoblingKriterier.h"
#include "modules/main/TabtSvar.h"

namespace {

constexpr int kOverskriftRolle = Qt::UserRole;
// How long the pop-up menu waits before it looks again whether the tree's change has run.
constexpr int kMenuVentMs = 10;

} // namespace

TAbstraktOverskrift::~TAbstraktOverskrift() = default;

QString TAbstraktOverskrift::VisningsTekst() const
{
    return QString::number(FraNummer()) + QLatin1Char(' ') + Tekst();
}

TKontoOverskriftPositionsController::TKontoOverskriftPositionsController(
    QTreeWidget *Tree, TAbstraktOverskrift *Adapter)
    : FTree(Tree)
    , FAdapter(Adapter)
{ }

void TKontoOverskriftPositionsController::GemPosition()
{
    FFraNummer = 0;
    FGrenNiveau = 0;
    TKOVForretningsKlasse *valgt = tOverskriftsTreeViewController::Overskrift(FTree->currentItem());
    if (!valgt)
        return;
    FAdapter->Med(valgt);
    FFraNummer = FAdapter->FraNummer();
    FGrenNiveau = FAdapter->GrenNiveau();
}

void TKontoOverskriftPositionsController::GenskabPosition()
{
    QTreeWidgetItem *node = FTree->topLevelItem(0);
    while (node) {
        for (QTreeWidgetItem *naeste = tOverskriftsTreeViewController::NaesteSoeskende(node);
             naeste && FAdapter->Med(tOverskriftsTreeViewController::Overskrift(naeste)).FraNummer() <= FFraNummer;
             naeste = tOverskriftsTreeViewController::NaesteSoeskende(node))
            node = naeste;
        if (FAdapter->Med(tOverskriftsTreeViewController::Overskrift(node)).GrenNiveau() < FGrenNiveau
            && node->childCount() > 0) {
            node = node->child(0);
            continue;
        }
        FTree->setCurrentItem(node);
        return;
    }
}

tOverskriftsTreeViewController::tOverskriftsTreeViewController(QTreeWidget *Tree, TAbstraktOverskrift *Adapter)
    : FTree(Tree)
    , FAdapter(Adapter)
    , FPosition(std::make_unique<TKontoOverskriftPositionsController>(Tree, Adapter))
{ }

tOverskriftsTreeViewController::~tOverskriftsTreeViewController() = default;

TKOVForretningsKlasse *tOverskriftsTreeViewController::Overskrift(const QTreeWidgetItem *Node)
{
    if (!Node)
        return nullptr;
    return reinterpret_cast<TKOVForretningsKlasse *>(Node->data(0, kOverskriftRolle).value<quintptr>());
}

QTreeWidgetItem *tOverskriftsTreeViewController::NaesteSoeskende(const QTreeWidgetItem *Node)
{
    if (!Node)
        return nullptr;
    if (QTreeWidgetItem *foraelder = Node->parent()) {
        const int index = foraelder->indexOfChild(const_cast<QTreeWidgetItem *>(Node));
        return index + 1 < foraelder->childCount() ? foraelder->child(index + 1) : nullptr;
    }
    QTreeWidget *tree = Node->treeWidget();
    const int index = tree->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(Node));
    return index + 1 < tree->topLevelItemCount() ? tree->topLevelItem(index + 1) : nullptr;
}

QTreeWidgetItem *tOverskriftsTreeViewController::NyNode(TKOVForretningsKlasse *Overskrift, QTreeWidgetItem *Foraelder)
{
    auto *node = Foraelder ? new QTreeWidgetItem(Foraelder) : new QTreeWidgetItem(FTree);
    node->setText(0, FAdapter->Med(Overskrift).VisningsTekst());
    node->setData(0, kOverskriftRolle, QVariant::fromValue(reinterpret_cast<quintptr>(Overskrift)));
    Overskrift->IncRefCount();
    return node;
}

void tOverskriftsTreeViewController::Byg(TKOVObjectList *Liste)
{
    FPosition->GemPosition();
    Ryd();
    if (!Liste || Liste->Count() == 0)
        return;

    auto *foerste = static_cast<TKOVForretningsKlasse *>(Liste->Items(0));
    const int foersteNiveau = FAdapter->Med(foerste).GrenNiveau();
    if (foersteNiveau != 0)
        throw ERangeError(
            QString::fromUtf8("Datafejl: Grenniveau på første overskrift er %1 - forventede 0").arg(foersteNiveau));

    std::array<QTreeWidgetItem *, MaksGrenNiveau + 1> sidste{};
    QTreeWidgetItem *forrige = NyNode(foerste, nullptr);
    int forrigeNiveau = 0;
    sidste[0] = forrige;
    for (int i = 1; i < Liste->Count(); ++i) {
        auto *overskrift = static_cast<TKOVForretningsKlasse *>(Liste->Items(i));
        const int niveau = FAdapter->Med(overskrift).GrenNiveau();
        QTreeWidgetItem *node = nullptr;
        if (niveau > forrigeNiveau)
            node = NyNode(overskrift, forrige);
        else if (niveau > MaksGrenNiveau)
            node = NyNode(overskrift, forrige->parent());
        else {
            // Without a node at its depth it becomes a root, as the last sibling of no node does.
            QTreeWidgetItem *soeskende = sidste[qMax(niveau, 0)];
            node = NyNode(overskrift, soeskende ? soeskende->parent() : nullptr);
        }
        if (niveau >= 0 && niveau <= MaksGrenNiveau)
            sidste[niveau] = node;
        forrige = node;
        forrigeNiveau = niveau;
    }

    SammenfoldAlle();
    FPosition->GenskabPosition();
}

void tOverskriftsTreeViewController::Ryd()
{
    QList<QTreeWidgetItem *> noder;
    for (QTreeWidgetItemIterator it(FTree); *it; ++it)
        noder.append(*it);
    for (auto node = noder.crbegin(); node != noder.crend(); ++node) {
        TKOVForretningsKlasse *overskrift = Overskrift(*node);
        (*node)->setData(0, kOverskriftRolle, QVariant());
        TKOVForretningsKlasse::Free(overskrift);
    }
    FTree->clear();
}

void tOverskriftsTreeViewController::Sammenfold()
{
    if (QTreeWidgetItem *node = FTree->currentItem())
        node->setExpanded(false);
}

void tOverskriftsTreeViewController::Udfold()
{
    if (QTreeWidgetItem *node = FTree->currentItem())
        node->setExpanded(true);
}

void tOverskriftsTreeViewController::SammenfoldAlle()
{
    FTree->collapseAll();
    if (QTreeWidgetItem *foerste = FTree->topLevelItem(0))
        foerste->setExpanded(true);
}

void tOverskriftsTreeViewController::UdfoldAlle()
{
    FTree->expandAll();
}

TOverskriftsDialogGrundlag tOverskriftsTreeViewController::DialogGrundlag() const
{
    TOverskriftsDialogGrundlag grundlag;
    QTreeWidgetItem *valgt = FTree->currentItem();
    if (!valgt)
        return grundlag;
    TKOVForretningsKlasse *fra = Overskrift(valgt);
    if (FAdapter->Med(fra).GrenNiveau() < MaksGrenNiveau)
        grundlag.Fra = fra;
    for (const QTreeWidgetItem *node = valgt; node && !grundlag.Til; node = node->parent())
        grundlag.Til = Overskrift(NaesteSoeskende(node));
    for (int i = 0; i < valgt->childCount(); ++i)
        grundlag.Linier.append(Overskrift(valgt->child(i)));
    return grundlag;
}

void tOverskriftsTreeViewController::VaelgProduktionsgrenNode(int Nummer)
{
    for (QTreeWidgetItemIterator it(FTree); *it; ++it) {
        if (FAdapter->Med(Overskrift(*it)).FraNummer() == Nummer) {
            FTree->setCurrentItem(*it);
            return;
        }
    }
}

TOverskriftsFarver::TOverskriftsFarver(QTreeWidget *Tree, TEgen Egen, bool KunMedFokus)
    : QStyledItemDelegate(Tree)
    , FTree(Tree)
    , FEgen(std::move(Egen))
    , FKunMedFokus(KunMedFokus)
{
    Tree->setItemDelegate(this);
    Tree->installEventFilter(this);
}

QColor TOverskriftsFarver::TekstFarve(const QTreeWidgetItem *Node) const
{
    if (!Node || !FEgen(tOverskriftsTreeViewController::Overskrift(Node)))
        return QColor();
    if (FKunMedFokus && !FTree->hasFocus())
        return QColor();
    if (Node->isSelected())
        return FKunMedFokus ? FTree->palette().color(QPalette::Base) : QColor();
    return kEgetNiveau;
}

void TOverskriftsFarver::initStyleOption(QStyleOptionViewItem *Option, const QModelIndex &Index) const
{
    QStyledItemDelegate::initStyleOption(Option, Index);
    const QTreeWidgetItem *node = FTree->itemFromIndex(Index);
    const QColor farve = TekstFarve(node);
    if (farve.isValid())
        Option->palette.setColor(node->isSelected() ? QPalette::HighlightedText : QPalette::Text, farve);
}

bool TOverskriftsFarver::eventFilter(QObject *Watched, QEvent *Event)
{
    // The tree is no editor of the delegate: its own events are only looked at.
    if (Watched != FTree)
        return QStyledItemDelegate::eventFilter(Watched, Event);
    if (FKunMedFokus && (Event->type() == QEvent::FocusIn || Event->type() == QEvent::FocusOut))
        FTree->viewport()->update();
    return false;
}

TOverskriftsRetter::TOverskriftsRetter(QTreeWidget *Tree, TAdapter Adapter, int MaksLaengde, TGem Gem)
    : QObject(Tree)
    , FTree(Tree)
    , FAdapter(std::move(Adapter))
    , FMaksLaengde(MaksLaengde)
    , FGem(std::move(Gem))
{
    connect(Tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *Node, int) {
        if (FSaetterTekst || Node != FNode)
            return;
        FNode = nullptr;
        FGem(Node, Node->text(0).left(FMaksLaengde));
        VisTekst(Node);
    });
    connect(Tree->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
        if (QTreeWidgetItem *node = FNode) {
            FNode = nullptr;
            VisTekst(node);
        }
    });
}

void TOverskriftsRetter::Ret(QTreeWidgetItem *Node)
{
    TKOVForretningsKlasse *overskrift = tOverskriftsTreeViewController::Overskrift(Node);
    if (!overskrift)
        return;
    {
        const QScopedValueRollback<bool> selv(FSaetterTekst, true);
        Node->setFlags(Node->flags() | Qt::ItemIsEditable);
        Node->setText(0, FAdapter()->Med(overskrift).Tekst());
    }
    FNode = Node;
    FTree->editItem(Node);
}

void TOverskriftsRetter::VisTekst(QTreeWidgetItem *Node)
{
    TKOVForretningsKlasse *overskrift = tOverskriftsTreeViewController::Overskrift(Node);
    if (!overskrift)
        return;
    const QScopedValueRollback<bool> selv(FSaetterTekst, true);
    Node->setFlags(Node->flags() & ~Qt::ItemIsEditable);
    Node->setText(0, FAdapter()->Med(overskrift).VisningsTekst());
}

bool TagGemtOverskrift(
    TAbstraktOverskrift &Adapter, TKOVForretningsKlasse *Overskrift, TKOVObjectList *&Liste, bool MedTekst)
{
    const auto frigiv = qScopeGuard([&Liste] { FreeAndNilObjectList(Liste); });
    const int fra = Adapter.Med(Overskrift).FraNummer();
    const int gren = Adapter.GrenNiveau();
    const QString tekst = Adapter.Tekst();
    QList<TKOVForretningsKlasse *> paaStedet;
    for (int i = 0; Liste && i < Liste->Count(); ++i) {
        auto *gemt = static_cast<TKOVForretningsKlasse *>(Liste->Items(i));
        if (Adapter.Med(gemt).FraNummer() == fra && Adapter.GrenNiveau() == gren
            && (!MedTekst || Adapter.Tekst() == tekst))
            paaStedet.append(gemt);
    }
    QString id;
    if (MedTekst) {
        // After a lost answer a heading the program held as the save began is not the one stored, but the heading's
        // own; of two alike stored since, neither is taken (EFlereGemte).
        const TKOVClass *klasse = Overskrift->ClassType();
        const QString egen = Overskrift->ObjectID();
        const TKOVForretningsKlasse *gemt = TabtSvar::EnesteGemte(
            paaStedet, [](const TKOVForretningsKlasse *Obj) { return Obj->ObjectID(); },
            [&](const TKOVForretningsKlasse *Obj) {
                return Obj->ObjectID() == egen || !TabtSvar::KendtFoerGemningen(klasse, Obj->ObjectID());
            });
        if (gemt)
            id = gemt->ObjectID();
    } else if (!paaStedet.isEmpty()) {
        id = paaStedet.front()->ObjectID();
    }
    // The list's object of that id goes first: the id is then free for the heading, which holds the
    // values just saved.
    FreeAndNilObjectList(Liste);
    if (!id.isEmpty() && id != Overskrift->ObjectID())
        TaskBroker()->ChangeObjectID(Overskrift, id);
    return !id.isEmpty();
}

void VisTraeMenu(TKOVTreeView *Tree, QMenu *Menu, const QPoint &Punkt)
{
    if (Tree->KOVChanging()) {
        QTimer::singleShot(kMenuVentMs, Tree, [Tree, menu = QPointer<QMenu>(Menu), Punkt] {
            if (menu)
                VisTraeMenu(Tree, menu, Punkt);
        });
        return;
    }
    Menu->popup(Tree->viewport()->mapToGlobal(Punkt));
}
