/*
 * Shows the value an overlying object holds for the grid's current column in a hint above the
 * current cell. VisHint gets the object from the screen's handler, OvenliggendeTekst formats the
 * value, and the object is kept for later hints until the controller's object changes or
 * SkjulOgGlem is called. Loaded chains the component in front of the screen's own handlers, and
 * the destructor puts those back. A single shared admin listens to focus and application state
 * while components are registered and hides their hints.
 */
#include "controls/Q27VisOvenliggendeNiveau.h"

#include <utility>

#include <QApplication>
#include <QDate>

#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVStdCtrls.h"
#include "kovtools/KOVUtils.h"
#include "platform/Variants.h"

namespace {

// A value as the hint writes it; numbers with the client's decimal separator.
QString VaerdiTekst(const QVariant &Vaerdi)
{
    // Up to 15 significant digits without trailing zeros: 1234.50 gives "1234.5", and with a comma
    // as separator "1234,5".
    if (Vaerdi.typeId() == QMetaType::Double) {
        return QString::number(Vaerdi.toDouble(), 'g', 15).replace(QLatin1Char('.'), FormatSettings().DecimalSeparator);
    }
    return Vaerdi.toString();
}

QString ObjektTekst(const TKOVPropInfo *Info, const QVariant &Vaerdi)
{
    if (!GetClass(Info->TypeName()))
        return QString();
    TObject *obj = VarToObject(Vaerdi);
    if (auto *dato = dynamic_cast<TKOVDate *>(obj)) {
        // The date is an integer of the form yyyymmdd, with 0 for no date: 20240315 splits into
        // 2024, 3 and 15.
        const int dag = dato->AsInteger();
        if (dag == 0)
            return QString();
        return QDate(dag / 10000, dag / 100 % 100, dag % 100).toString(FormatSettings().ShortDateFormat);
    }
    if (auto *konto = dynamic_cast<TQ27KontoNr *>(obj))
        return konto->AsPresentation();
    return QString();
}

} // namespace

// TQ27VisOvenliggendeNiveau -------------------------------------------------------------------------

TQ27VisOvenliggendeNiveau::TQ27VisOvenliggendeNiveau(QObject *Owner)
    : QObject(Owner)
{ }

TQ27VisOvenliggendeNiveau::~TQ27VisOvenliggendeNiveau()
{
    // Leaves the admin first, so no focus change can reach a component being torn down. The
    // handlers below go back only after Loaded has run; before that the saved ones are empty and
    // would wipe out the screen's own.
    TOvenliggendeAdmin::Instance().Unregister(this);
    // The controller and the grid may outlive the component: they get their own handlers back.
    if (FIndlaest && FKOVObjectController)
        FKOVObjectController->SetOnKOVChange(std::move(FKaedetChange));
    if (FIndlaest && FKOVGrid)
        FKOVGrid->SetOnSelectCell(std::move(FKaedetSelectCell));
    FrigivOvenliggende();
}

void TQ27VisOvenliggendeNiveau::Loaded()
{
    // A second run would save the component's own handler as the chained one, which would then
    // call itself without end.
    if (FIndlaest)
        return;
    FIndlaest = true;
    if (FKOVObjectController) {
        FKaedetChange = FKOVObjectController->OnKOVChange();
        FKOVObjectController->SetOnKOVChange([this](QObject *Sender) { ObjectChanged(Sender); });
    }
    if (FKOVGrid) {
        FKaedetSelectCell = FKOVGrid->OnSelectCell();
        FKOVGrid->SetOnSelectCell([this](QObject *Sender, int ACol, int ARow, bool &CanSelect) {
            GridSelectCell(Sender, ACol, ARow, CanSelect);
        });
    }
    TOvenliggendeAdmin::Instance().Register(this);
}

void TQ27VisOvenliggendeNiveau::VisHint()
{
    // The screen is asked only while no object is held. Its handler may leave the pointer null,
    // and then no hint appears.
    if (!FOvenliggende && FOnKOVGetOvenliggende)
        FOnKOVGetOvenliggende(FOvenliggende);
    if (!FOvenliggende || !FKOVObjectController || !FKOVGrid)
        return;
    const QString tekst = OvenliggendeTekst();
    if (!FHintWindow)
        FHintWindow = std::make_unique<TKOVHintWindow>(this);
    // The position is relative to the viewport: a cell at left 100 and top 80 puts the hint at 110
    // and 54.
    const QRect celle = FKOVGrid->CellRect(FKOVGrid->Col(), FKOVGrid->Row());
    FHintWindow->ShowHint(FKOVGrid->viewport(), celle.left() + 10, tekst, celle.top() - 26);
}

void TQ27VisOvenliggendeNiveau::SkjulHint()
{
    // Destroys the window, so HintWindow gives null again, but keeps the overlying object for the
    // next VisHint.
    FHintWindow.reset();
}

void TQ27VisOvenliggendeNiveau::SkjulOgGlem()
{
    SkjulHint();
    FrigivOvenliggende();
}

QString TQ27VisOvenliggendeNiveau::OvenliggendeTekst()
{
    QString tekst;
    TObjectColumn *kolonne = FKOVGrid ? FKOVGrid->GetColumnByGridCol(FKOVGrid->Col()) : nullptr;
    if (!FOvenliggende || !kolonne)
        return tekst;
    if (!kolonne->PropertyName.isEmpty()) {
        const QVariant vaerdi = FOvenliggende->GetRelatedObjectProperty(kolonne->PropertyName);
        const TKOVPropInfo *info = FOvenliggende->GetPropertyTypeInfo(kolonne->PropertyName);
        const TTypeKind kind = info ? info->Kind : TTypeKind::tkUnknown;
        // Classes are tested before combo columns, so an object value is never looked up in
        // ComboValues.
        if (kind == TTypeKind::tkClass) {
            tekst = ObjektTekst(info, vaerdi);
        } else if (kolonne->ColButtonStyle == cbsCombo && !kolonne->ComboValues.isEmpty()) {
            // The two combo lists run in parallel: with values A, B and items Alpha, Beta, the
            // value B has index 1 and shows Beta. A value without an item shows as itself.
            const int index = kolonne->ComboValues.indexOf(VaerdiTekst(vaerdi));
            tekst = index >= 0 && index < kolonne->ComboItems.size() ? kolonne->ComboItems.at(index)
                                                                     : VaerdiTekst(vaerdi);
        } else if (kind == TTypeKind::tkInteger || kind == TTypeKind::tkInt64) {
            // The marker for an empty number is shown as 0, not as the marker's own digits; floats
            // below follow the same rule.
            tekst = vaerdi.toLongLong() == KOVEmptyValue::Integer ? QStringLiteral("0") : VaerdiTekst(vaerdi);
        } else if (kind == TTypeKind::tkFloat) {
            tekst = vaerdi.toDouble() == KOVEmptyValue::Double ? QStringLiteral("0") : VaerdiTekst(vaerdi);
        } else if (IsTextKind(kind)) {
            tekst = vaerdi.toString();
        } else if (info && info->TypeName().compare(QLatin1String("boolean"), Qt::CaseInsensitive) == 0) {
            tekst = vaerdi.toInt() != 0 ? QStringLiteral("J") : QStringLiteral("N");
        }
    } else if (const TKOVObjectListCtrl::TOnKOVGetValue &getValue = FKOVGrid->OnKOVGetValue()) {
        QVariant vaerdi;
        getValue(FKOVGrid, FOvenliggende, kolonne->DesignIndex, vaerdi);
        tekst = VaerdiTekst(vaerdi);
    }
    // Runs last and also for an empty text, so the screen can replace whatever was found above.
    if (FOnKOVEditTekst)
        FOnKOVEditTekst(FOvenliggende, tekst);
    return tekst;
}

void TQ27VisOvenliggendeNiveau::FrigivOvenliggende()
{
    // The member is cleared before the reference is released, so it never points to a released
    // object and a repeated call does nothing.
    if (FOvenliggende)
        TKOVForretningsKlasse::Free(std::exchange(FOvenliggende, nullptr));
}

void TQ27VisOvenliggendeNiveau::ObjectChanged(QObject *Sender)
{
    // The overlying object belongs to the object that was current: it is asked for again.
    SkjulHint();
    // Released before the screen's handler runs, so a VisHint called from there asks for a new
    // object.
    FrigivOvenliggende();
    if (FKaedetChange)
        FKaedetChange(Sender);
}

void TQ27VisOvenliggendeNiveau::GridSelectCell(QObject *Sender, int ACol, int ARow, bool &CanSelect)
{
    // Only the hint goes here; the overlying object stays, and another column can be read from it.
    SkjulHint();
    if (FKaedetSelectCell)
        FKaedetSelectCell(Sender, ACol, ARow, CanSelect);
}

// TOvenliggendeAdmin --------------------------------------------------------------------------------

TOvenliggendeAdmin &TOvenliggendeAdmin::Instance()
{
    static TOvenliggendeAdmin admin;
    return admin;
}

void TOvenliggendeAdmin::Register(TQ27VisOvenliggendeNiveau *Component)
{
    // The first component makes the application-wide connections for all. The remembered form is
    // cleared, so the next focused control counts as a change of form.
    if (FKomponenter.isEmpty() && qApp) {
        FAktivForm = nullptr;
        FFokusForbindelse = QObject::connect(
            qApp, &QApplication::focusChanged, qApp, [this](QWidget *, QWidget *Nu) { FokusSkiftet(Nu); });
        FTilstandForbindelse = QObject::connect(
            qApp, &QGuiApplication::applicationStateChanged, qApp, [this](Qt::ApplicationState State) {
                if (State != Qt::ApplicationActive)
                    HideAll();
            });
    }
    FKomponenter.append(Component);
}

void TOvenliggendeAdmin::Unregister(TQ27VisOvenliggendeNiveau *Component)
{
    // Only removing the last component cuts the connections; a component that was never registered
    // changes nothing.
    if (!FKomponenter.removeOne(Component) || !FKomponenter.isEmpty())
        return;
    QObject::disconnect(FFokusForbindelse);
    QObject::disconnect(FTilstandForbindelse);
}

void TOvenliggendeAdmin::HideAll()
{
    for (TQ27VisOvenliggendeNiveau *komponent : std::as_const(FKomponenter))
        komponent->SkjulHint();
}

void TOvenliggendeAdmin::FokusSkiftet(QWidget *Nu)
{
    // Focus on no widget leaves the remembered form as it is, so returning to that form is no
    // change.
    if (!Nu)
        return;
    // The form of the focused control; a window that is no framework form counts as its own form.
    QWidget *form = TKOVForm::OwningForm(Nu);
    if (!form)
        form = Nu->window();
    if (form == FAktivForm)
        return;
    FAktivForm = form;
    HideAll();
}
