/*
 * Shows errors as wrapped lines in a one-column list and keeps the errors behind the lines in step
 * with it. Errors come in through VisFejl, which takes a multiple error member by member;
 * TilfoejFejllinier copies each, completes its text and adds its lines. FLinjeFejl holds the error
 * of each line, so lines come and go only through TilfoejLinie, FjernLinie and TomListe.
 * FFasteFejl holds the kept errors apart from the lines; RydFejl empties the list and runs them
 * through VisFejl again. FViserFasteIgen keeps TfrmQ27::FejlVist from being told of them once
 * more.
 */
#include "controls/frameErrorPanel.h"

#include <QApplication>
#include <QHeaderView>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSet>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "controls/Q27ErrorList.h"
#include "controls/Q27Form.h"
#include "controls/Q27Panel.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "platform/KOVMessages.h"

namespace {

constexpr int QuestionBit = 0x20;
constexpr int FieldErrorCode = 1001002;

// Null for a single error, which is how callers choose between going through members and taking
// the error itself.
const IQ27ErrorList *AsErrorList(const TKOVError *Error)
{
    return dynamic_cast<const IQ27ErrorList *>(Error);
}

// The height the list gives a line of text: its font's line spacing with the margins its style adds.
int LineHeight(const QTreeWidget *List)
{
    QStyleOptionViewItem option;
    option.initFrom(List);
    option.font = List->font();
    option.features = QStyleOptionViewItem::HasDisplay;
    // A ring above and a tail below, so that the sample fills the full height of a line.
    option.text = QStringLiteral("Åg");
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    const int styled = List->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), List).height();
    return qMax(styled, option.fontMetrics.lineSpacing());
}

// Measures a line at the width of the list's column, so that a wrapped message gets the height of its lines.
class TOmbrudteLinier : public QStyledItemDelegate
{
public:
    explicit TOmbrudteLinier(QTreeWidget *List)
        : QStyledItemDelegate(List)
        , FList(List)
    { }

    QSize sizeHint(const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        QStyleOptionViewItem option(Option);
        // The style wraps text at the width of the option's rect, so the column's width has to be
        // put there before the base class measures.
        option.rect = QRect(0, 0, FList->columnWidth(Index.column()), LineHeight(FList));
        return QStyledItemDelegate::sizeHint(option, Index);
    }

private:
    QTreeWidget *FList;
};

} // namespace

TfmErrorPanel::TfmErrorPanel(QWidget *Parent)
    : TframeQ27(Parent)
{
    setObjectName(QStringLiteral("fmErrorPanel"));
    // As high as designed (two lines) at the foot of a screen, whose content takes the rest.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setProperty("HelpContext", PanelHelpContext);

    panBottom = new TQ27Panel(this);
    panBottom->setObjectName(QStringLiteral("panBottom"));
    panBottom->setFrameStyle(QFrame::NoFrame);
    panBottom->setProperty("HelpContext", PanelHelpContext);
    auto *frameLayout = new QVBoxLayout(this);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(panBottom);

    listFejl = new QTreeWidget(panBottom);
    listFejl->setObjectName(QStringLiteral("listFejl"));
    listFejl->setColumnCount(1);
    // A starting width only; eventFilter sets it anew at each resize of the list.
    listFejl->setColumnWidth(0, 500);
    listFejl->setHeaderHidden(true);
    // A stretched last section would override the width that eventFilter gives the column and the
    // delegate wraps at.
    listFejl->header()->setStretchLastSection(false);
    listFejl->setRootIsDecorated(false);
    // A message wider than the panel goes on over the next lines instead of being cut.
    listFejl->setWordWrap(true);
    listFejl->setItemDelegate(new TOmbrudteLinier(listFejl));
    listFejl->setSelectionBehavior(QAbstractItemView::SelectRows);
    listFejl->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lines are never edited, and Tab passes the list by.
    listFejl->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listFejl->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = listFejl->palette();
    palette.setColor(QPalette::Base, Qt::white);
    listFejl->setPalette(palette);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(18);
    listFejl->setFont(f);
    listFejl->installEventFilter(this);
    auto *panelLayout = new QVBoxLayout(panBottom);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(listFejl);
}

TfmErrorPanel::~TfmErrorPanel() = default;

QSize TfmErrorPanel::sizeHint() const
{
    // The designed 703 x 52, higher where two lines of the list's font need more.
    const int twoLines = 2 * LineHeight(listFejl) + 2 * listFejl->frameWidth();
    // With a line height of 28, a frame of 1 and no margins, two lines need 58 and the panel is 58
    // high; with a line height of 20 they need 42 and the designed 52 stands.
    return QSize(703, qMax(52, twoLines + contentsMargins().top() + contentsMargins().bottom()));
}

QSize TfmErrorPanel::minimumSizeHint() const
{
    // Two lines, though a list alone would ask for room for its scroll bars.
    return QSize(TframeQ27::minimumSizeHint().width(), sizeHint().height());
}

// ---------------------------------------------------------------------------------------------------
// Lines

void TfmErrorPanel::TilfoejLinie(const QString &Text, const std::shared_ptr<TKOVError> &Error)
{
    auto *item = new QTreeWidgetItem(QStringList{Text});
    item->setToolTip(0, Text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    listFejl->addTopLevelItem(item);
    // Pushed together with the item: entry i here must belong to line i of the list, since
    // LinjeFejl and the removals look errors up by line number.
    FLinjeFejl.push_back(Error);
}

void TfmErrorPanel::FjernLinie(int Index)
{
    // takeTopLevelItem only detaches the item, so it is deleted here. Index must be that of an
    // existing line, as erase does not check it.
    delete listFejl->takeTopLevelItem(Index);
    FLinjeFejl.erase(FLinjeFejl.begin() + Index);
}

void TfmErrorPanel::TomListe()
{
    listFejl->clear();
    FLinjeFejl.clear();
}

int TfmErrorPanel::LinjeAntal() const
{
    return listFejl->topLevelItemCount();
}

QString TfmErrorPanel::LinjeTekst(int Index) const
{
    const QTreeWidgetItem *item = listFejl->topLevelItem(Index);
    return item ? item->text(0) : QString();
}

TKOVError *TfmErrorPanel::LinjeFejl(int Index) const
{
    // The pointer is borrowed from the line's shared copy and goes stale when the last line of
    // that error is removed.
    return Index >= 0 && Index < int(FLinjeFejl.size()) ? FLinjeFejl[std::size_t(Index)].get() : nullptr;
}

TKOVError *TfmErrorPanel::ValgtFejl() const
{
    const QList<QTreeWidgetItem *> selected = listFejl->selectedItems();
    if (selected.isEmpty())
        return nullptr;
    return LinjeFejl(listFejl->indexOfTopLevelItem(selected.first()));
}

bool TfmErrorPanel::HarLinier() const
{
    return LinjeAntal() > 0;
}

bool TfmErrorPanel::HarFejlkode(int Code) const
{
    // Looks at shown lines only; an error that is kept but not shown at the moment is not found.
    for (const auto &error : FLinjeFejl) {
        if (error->Code() == Code)
            return true;
    }
    return false;
}

bool TfmErrorPanel::FejlVises(int Code) const
{
    return HarFejlkode(Code);
}

// ---------------------------------------------------------------------------------------------------
// Adding errors

void TfmErrorPanel::TilfoejFeltnavn(TKOVError *Error) const
{
    if (QStringList *additional = Error->AdditionalText())
        additional->append(PropertyCaption(Error->ErrClass(), Error->PropertyName()));
}

void TfmErrorPanel::TilfoejFejllinier(const TKOVError *Error, int Type)
{
    // Set before the checks below, so an error of this type counts in HarFejl even when it is a
    // question or already shown and gets no line.
    if (Type == tyFejl)
        FHarFejl = true;
    // Questions are never shown in the panel.
    if (Error->Style() & QuestionBit)
        return;

    // The line's copy tells its type, as a kept error's does.
    std::shared_ptr<TKOVError> copy(Error->Clone());
    copy->SetSeverity(Type);
    // The field's caption must be among the additional texts before GetErrorText is handed the
    // copy.
    if (copy->Code() == FieldErrorCode)
        TilfoejFeltnavn(copy.get());
    if (TKOVSystemKlasse *system = SystemObject())
        system->GetErrorText(copy.get());

    // Compared only now, because the shown lines hold copies whose texts have been through the
    // same steps.
    if (Vises(*copy))
        return;

    // One line per carriage-return part; a line break written as CR LF counts once.
    const int foerste = LinjeAntal();
    // "A\r\nB" splits into "A" and "\nB" and gives the lines "A" and "B", both sharing one copy.
    // An empty text still gives one empty part, so at least one line is added and the scrolling
    // below has a target.
    const QStringList parts = copy->Text().split(QLatin1Char('\r'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QString line = parts.at(i);
        if (i > 0 && line.startsWith(QLatin1Char('\n')))
            line.remove(0, 1);
        TilfoejLinie(line, copy);
    }
    // The newest error in view, its first line before its last.
    listFejl->scrollToItem(listFejl->topLevelItem(LinjeAntal() - 1));
    listFejl->scrollToItem(listFejl->topLevelItem(foerste));
    if (FBip)
        Beep();
}

bool TfmErrorPanel::Vises(const TKOVError &Error) const
{
    for (const auto &vist : FLinjeFejl) {
        if (vist->Code() == Error.Code() && vist->PropertyName() == Error.PropertyName()
            && vist->ErrObjectID() == Error.ErrObjectID() && vist->Text() == Error.Text())
            return true;
    }
    return false;
}

void TfmErrorPanel::VisFejl(const TKOVError *Error, int Type, bool Ryd)
{
    // This leads back into VisFejl for each kept error, with Ryd false, so the clearing does not
    // repeat itself.
    if (Ryd)
        RydFejl();
    // Without an error the call amounts to an optional clearing and a fresh line count for the
    // form.
    if (!Error) {
        MeddelEjer();
        return;
    }
    if (const IQ27ErrorList *list = AsErrorList(Error)) {
        // Only the first error of the list may beep.
        const bool bip = FBip;
        // Puts the beep setting back however the block is left, also by an exception.
        const auto restore = qScopeGuard([this, bip] { FBip = bip; });
        for (int i = 0; i < list->Count(); ++i) {
            const TKOVError *member = list->GetError(i);
            if (!member)
                continue;
            // Type is not used for a multiple error: a member is shown as a warning if its own
            // severity says so, and otherwise as an error.
            TilfoejFejllinier(member, member->Severity() == tyAdvarsel ? tyAdvarsel : tyFejl);
            FBip = false;
            // The form is told of the caller's error, not of the panel's copy, and also when no
            // line was added for it.
            if (!FViserFasteIgen)
                TfrmQ27::FejlVist(this, member);
        }
    } else {
        TilfoejFejllinier(Error, Type);
        if (!FViserFasteIgen)
            TfrmQ27::FejlVist(this, Error);
    }
    MeddelEjer();
}

void TfmErrorPanel::VisFejlOgPanel(const TKOVError *Error, int Type, bool Ryd)
{
    VisFejl(Error, Type, Ryd);
    VisPanel();
}

void TfmErrorPanel::VisIgen(const TKOVError *Error)
{
    // The flag returns to its former value, not simply to false, so a nested call does not end the
    // quiet of an outer one.
    const QScopedValueRollback igen(FViserFasteIgen, true);
    VisFejlOgPanel(Error, tyFejl, false);
}

void TfmErrorPanel::SaetFasteFejl(const TKOVError *Error, int Type, bool RydFaste)
{
    TomListe();
    if (RydFaste)
        FFasteFejl.clear();
    // The copy carries Type as its severity, because VisFasteFejl reads the type back from there
    // when it shows the error again.
    auto keep = [this, Type](const TKOVError *Error) {
        std::unique_ptr<TKOVError> copy(Error->Clone());
        copy->SetSeverity(Type);
        if (Type == tyFejl)
            FHarFejl = true;
        FFasteFejl.push_back(std::move(copy));
    };
    if (Error) {
        // Members are kept one by one, so a multiple error of three adds three to FasteFejlAntal.
        if (const IQ27ErrorList *list = AsErrorList(Error)) {
            for (int i = 0; i < list->Count(); ++i) {
                if (const TKOVError *member = list->GetError(i))
                    keep(member);
            }
        } else {
            keep(Error);
        }
    }
    VisFasteFejl();
    // VisFasteFejl told the form nothing, so the new error is reported here, once and as a whole.
    if (Error)
        TfrmQ27::FejlVist(this, Error);
    if (FBip)
        Beep();
}

void TfmErrorPanel::VisFasteFejl()
{
    // A kept error that says the server may have kept a change has had its screen read again once: a reading that
    // clears the panel afterwards must not start another.
    const QScopedValueRollback igen(FViserFasteIgen, true);
    for (const auto &kept : FFasteFejl) {
        if (kept->Severity() == tyFejl)
            FHarFejl = true;
        // Ryd must be false here: clearing would call this method again without end.
        VisFejl(kept.get(), kept->Severity(), false);
    }
}

// ---------------------------------------------------------------------------------------------------
// Clearing and removing

void TfmErrorPanel::Ryd(bool VisFaste)
{
    TomListe();
    // Reset before the kept errors are shown, since these set it again when one of them is of type
    // tyFejl. With VisFaste false they stay kept and come back at the next RydFejl.
    FHarFejl = false;
    if (VisFaste)
        VisFasteFejl();
    MeddelEjer();
}

void TfmErrorPanel::RydFejl()
{
    Ryd(true);
}

void TfmErrorPanel::RydOgSkjul()
{
    // The kept errors are back in the list before the panel is hidden, so they are there when
    // VisPanel shows it again.
    RydFejl();
    SkjulPanel();
}

void TfmErrorPanel::RydAlt()
{
    // Dropped first, so that RydFejl finds none to show again.
    FFasteFejl.clear();
    RydFejl();
}

template<class TPredicate>
void TfmErrorPanel::FjernLinier(TPredicate Fjern)
{
    bool removed = false;
    int i = 0;
    while (i < LinjeAntal()) {
        // After a removal the next line has moved up to i, so i stays. Codes 5, 5, 7 with 5 to go:
        // two removals at 0, then 7 is passed and the loop ends. Kept errors are not touched, so
        // their lines return when the panel is next cleared with them.
        if (Fjern(*FLinjeFejl[std::size_t(i)])) {
            FjernLinie(i);
            FHarFejl = LinjeAntal() > 0;
            removed = true;
        } else {
            ++i;
        }
    }
    if (removed)
        MeddelEjer();
}

void TfmErrorPanel::FjernFejl(int Code)
{
    FjernLinier([Code](const TKOVError &Error) { return Error.Code() == Code; });
}

void TfmErrorPanel::FjernFeltFejl(const QString &PropertyName)
{
    // An empty name would match every error that belongs to no field.
    if (PropertyName.isEmpty())
        return;
    FjernLinier([&PropertyName](const TKOVError &Error) { return Error.PropertyName() == PropertyName; });
}

void TfmErrorPanel::FjernDubletter()
{
    // Errors are gathered by pointer, not by line text, so that a message of several lines stays
    // whole. If A and B have the same two-line text, A is gathered and both lines of B go.
    QSet<const TKOVError *> gathered;
    QSet<QString> texts;
    for (const auto &error : FLinjeFejl) {
        if (!texts.contains(error->Text())) {
            texts.insert(error->Text());
            gathered.insert(error.get());
        }
    }
    bool removed = false;
    // Backwards, so that a removal does not shift the lines still to be looked at.
    for (int i = LinjeAntal() - 1; i >= 0; --i) {
        if (!gathered.contains(FLinjeFejl[std::size_t(i)].get())) {
            FjernLinie(i);
            removed = true;
        }
    }
    if (removed)
        MeddelEjer();
}

// ---------------------------------------------------------------------------------------------------
// Showing

void TfmErrorPanel::VisPanel()
{
    setVisible(true);
}

void TfmErrorPanel::SkjulPanel()
{
    setVisible(false);
}

void TfmErrorPanel::MeddelEjer()
{
    // A panel outside any such form tells no one.
    if (TfrmQ27 *form = FindYdersteForm(this))
        PostKOVMessage(form, KOVMsg::ErrorPanelLines, LinjeAntalNotits, LinjeAntal());
}

void TfmErrorPanel::Beep()
{
    QApplication::beep();
}

bool TfmErrorPanel::eventFilter(QObject *Watched, QEvent *Event)
{
    // The lines wrap at the new width.
    if (Watched == listFejl && Event->type() == QEvent::Resize) {
        // The width comes first, as the new layout measures each line through TOmbrudteLinier at
        // the column's width: a list 703 wide wraps at 681.
        listFejl->setColumnWidth(0, listFejl->width() - 22);
        listFejl->doItemsLayout();
    }
    // The panel's height follows the list's lines.
    if (Watched == listFejl && (Event->type() == QEvent::FontChange || Event->type() == QEvent::StyleChange))
        updateGeometry();
    return TframeQ27::eventFilter(Watched, Event);
}
