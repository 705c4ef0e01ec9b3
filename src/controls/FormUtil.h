#pragma once

// Small helpers that many screens share: dates as numbers, the Enter key, field lengths and colours,
// tool buttons, the update right, the saved state of an object and a form's object controllers.

#include <utility>
#include <vector>

#include <QAction>
#include <QDate>
#include <QEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QString>
#include <QValidator>
#include <QWidget>

#include "controls/Q27Colors.h"
#include "controls/Q27Layout.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27SpeedButton.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVPersistentForretningsKlasse.h"

// The integer that means empty, on the wire and in a grid cell.
inline constexpr int NullInt = KOVEmptyValue::Integer;

// The property that holds an account number.
inline const QString kKontonummer = QStringLiteral("kontonummer");

// A day as yyyymmdd.
inline int DatoTal(const QDate &D)
{
    return D.year() * 10000 + D.month() * 100 + D.day();
}

// Whether the key is Return or Enter.
inline bool ErEnter(const QKeyEvent *Event)
{
    return Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
}

// Whether Event is a press of Return or Enter.
inline bool ErEnter(const QEvent *Event)
{
    return Event->type() == QEvent::KeyPress && ErEnter(static_cast<const QKeyEvent *>(Event));
}

// Text written in the source as UTF-8.
inline QString Utf8Tekst(const char *Utf8)
{
    return QString::fromUtf8(Utf8);
}

// An edit field that takes at most Tegn characters.
inline auto Laengde(int Tegn)
{
    return [Tegn](TQ27ObjectEdit *Felt) { Felt->SetMaxLength(Tegn); };
}

// The background of a field that may not be edited.
inline void Graa(QWidget *Felt)
{
    QPalette palette = Felt->palette();
    palette.setColor(QPalette::Base, kIkkeRedigerbar);
    Felt->setPalette(palette);
}

// A tool button that runs the menu item Punkt, with Tekst as its caption and tip.
inline Q27Layout::TItem Vaerktoejsknap(Q27Layout::TControl<TQ27SpeedButton> Knap, QAction *Punkt, const QString &Tekst)
{
    return Knap.Caption(Tekst).With([&](TQ27SpeedButton *B) {
        B->setToolTip(Tekst);
        B->SetMenuItem(Punkt);
    });
}

// A tool button with its menu item's shortcut written beside it (a text, or a label of the screen's own).
struct TGenvejsknap
{
    TGenvejsknap(Q27Layout::TControl<TQ27SpeedButton> Knap, QAction *Punkt, const QString &Tekst, const QString &Genvej)
        : TGenvejsknap(Knap, Punkt, Tekst, Q27Layout::Label(Genvej))
    { }
    TGenvejsknap(
        Q27Layout::TControl<TQ27SpeedButton> Knap, QAction *Punkt, const QString &Tekst, Q27Layout::TItem Genvej)
        : Knap(Vaerktoejsknap(Knap, Punkt, Tekst))
        , Genvej(std::move(Genvej))
    { }
    Q27Layout::TItem Knap;
    Q27Layout::TItem Genvej;
};

// A tool bar's row of buttons with their shortcuts, 8 pixels apart, the rest of the row left empty.
inline Q27Layout::TLayout Genvejsknapper(std::initializer_list<TGenvejsknap> Knapper)
{
    std::vector<Q27Layout::TItem> raekke;
    for (const TGenvejsknap &knap : Knapper) {
        if (!raekke.empty())
            raekke.push_back(Q27Layout::Spacing(8));
        raekke.push_back(knap.Knap);
        raekke.push_back(knap.Genvej);
    }
    raekke.push_back(Q27Layout::Stretch());
    return Q27Layout::Row(raekke);
}

// Whether the user may change the property's data.
inline bool Opdateringsret()
{
    return HarOpdateringsAdgang(QLatin1Char('E'), false);
}

// Whether Obj is a persistent object that is stored.
inline bool ErGemt(const TKOVForretningsKlasse *Obj)
{
    const auto *persistent = dynamic_cast<const TKOVPersistentForretningsKlasse *>(Obj);
    return persistent && persistent->Stored();
}

// Turns what is typed into capitals.
class TStoreBogstaver : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &Input, int &) const override
    {
        Input = Input.toUpper();
        return Acceptable;
    }
};
