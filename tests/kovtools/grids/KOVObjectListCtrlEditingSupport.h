#pragma once

// Declares KOVObjectListCtrlEditingFixture: the cash-book grid made editable, with helpers that type
// into the in-cell editor as a user would.

#include <QCoreApplication>
#include <QLineEdit>

#include "KOVObjectListCtrlTestSupport.h"

class KOVObjectListCtrlEditingFixture : public KOVObjectListCtrlFixture
{
protected:
    // Tekst, Beloeb, Antal, Bogfoert and Dato of the entries.
    void DesignEntries()
    {
        AddColumn(QStringLiteral("Tekst"), QStringLiteral("Tekst"), tyString);
        TObjectColumn *beloeb = AddColumn(QStringLiteral("Beløb"), QStringLiteral("Beloeb"), tyDouble);
        beloeb->Digits = 8;
        beloeb->Decimals = 2;
        AddColumn(QStringLiteral("Antal"), QStringLiteral("Antal"), tyInteger)->Digits = 4;
        AddColumn(QStringLiteral("Bogført"), QStringLiteral("Bogfoert"), tyBoolean);
        AddColumn(QStringLiteral("Dato"), QStringLiteral("Dato"), tyDate);
    }

    void ShowTwoEntries()
    {
        FHusleje = NewPost(QStringLiteral("Husleje"), 1200, 1);
        FFoder = NewPost(QStringLiteral("Foder"), 300, 2);
        ShowObjects({FHusleje, FFoder});
    }

    // The editor once the posted caret placement has run.
    QWidget *Editor()
    {
        QCoreApplication::processEvents();
        return FGrid->Editor();
    }
    QLineEdit *Edit() { return qobject_cast<QLineEdit *>(Editor()); }

    // Types into the focused widget (the editor while one is shown).
    void Type(const QString &Text)
    {
        QCoreApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), Text);
    }
    void Press(int AKey, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QCoreApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(AKey), Modifiers);
        QCoreApplication::processEvents();
    }
    // The Enter key of the numeric keypad.
    void KeypadEnter() { Press(Qt::Key_Enter, Qt::KeypadModifier); }

    TGridCoord Current() const { return TGridCoord{FGrid->Col(), FGrid->Row()}; }

    TGPost *FHusleje = nullptr;
    TGPost *FFoder = nullptr;
};
