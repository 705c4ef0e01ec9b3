#pragma once

// Small business classes shared by the framework tests. They also show the property-table pattern
// that every client class follows.

#include <QList>
#include <QObject>
#include <QString>

#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVTaskBroker.h"
#include "platform/KOVMessages.h"

class TTestPerson : public TKOVForretningsKlasse
{
    KOV_CLASS(TTestPerson, TKOVForretningsKlasse)

public:
    // Runs for TTestMedarbejder objects too, so Alive counts both classes together.
    TTestPerson() { ++Alive; }

    QString Navn() const { return FNavn; }
    void SetNavn(const QString &V) { SetField(QStringLiteral("Navn"), FNavn, V); }
    int Alder() const { return FAlder; }
    void SetAlder(int V) { SetField(QStringLiteral("Alder"), FAlder, V); }
    bool Aktiv() const { return FAktiv; }
    void SetAktiv(bool V) { SetField(QStringLiteral("Aktiv"), FAktiv, V); }
    QChar Koen() const { return FKoen; }
    void SetKoen(QChar V) { SetField(QStringLiteral("Koen"), FKoen, V); }
    // Has no setter: the property table binds "Vaegt" straight to FVaegt, which exercises access
    // by field instead of by method.
    double Vaegt() const { return FVaegt; }
    // A plain object reference (no relation declared).
    TTestPerson *Partner() const { return FPartner; }
    void SetPartner(TTestPerson *V) { SetField(QStringLiteral("Partner"), FPartner, V); }
    QString Beskrivelse() const { return FNavn + QLatin1Char('/') + QString::number(FAlder); }

    // Counts each call, also for names without a rule, which simply pass. An empty Navn gives
    // error 101; an Alder of -1 gives 102, while 0 is accepted.
    bool ValidateProperty(const QString &Name) override
    {
        ++ValidatedProperties;
        if (Name == QLatin1String("Navn") && FNavn.isEmpty())
            return SetErrorText(Name, 101, QStringLiteral("Navn mangler"));
        if (Name == QLatin1String("Alder") && FAlder < 0)
            return SetErrorText(Name, 102, QStringLiteral("Alder er negativ"));
        return true;
    }

    // Static and not reset here, so the counts carry over from one test to the next in the same
    // process.
    static inline int Alive = 0;
    static inline int ValidatedProperties = 0;

protected:
    ~TTestPerson() override { --Alive; }

private:
    QString FNavn;
    int FAlder = 0;
    bool FAktiv = false;
    QChar FKoen = QLatin1Char('M');
    double FVaegt = 70.5;
    // Not owned: the destructor leaves the partner alone.
    TTestPerson *FPartner = nullptr;
};

// A subclass: its objects are found through the parent class as well.
class TTestMedarbejder : public TTestPerson
{
    KOV_CLASS(TTestMedarbejder, TTestPerson)

public:
    int Loen() const { return FLoen; }
    void SetLoen(int V) { SetField(QStringLiteral("Loen"), FLoen, V); }

protected:
    ~TTestMedarbejder() override = default;

private:
    int FLoen = 0;
};

// Records the notices a view receives.
class TNoticeRecorder : public QObject
{
public:
    struct TNotice
    {
        int Kind;
        // A bare pointer that may outlive its object; compare it, but don't follow it once the
        // object can be gone. PropertyName is a copy and stays valid.
        TKOVForretningsKlasse *Object;
        QString PropertyName;
    };
    QList<TNotice> Notices;
    std::function<void(const TNotice &)> OnNotice;

    bool event(QEvent *E) override
    {
        // Other events must reach QObject, or its own handling, such as deferred deletion, would
        // stop working.
        if (!IsKOVMessage(E, KOVMsg::Notify))
            return QObject::event(E);
        auto *m = static_cast<TMessageEvent *>(E);
        auto *message = reinterpret_cast<TNotifyMessage *>(m->LParam);
        // Data is optional: a notice without it is recorded with an empty PropertyName.
        TNotice n{int(m->WParam), message->Object, message->Data ? *message->Data : QString()};
        Notices.append(n);
        // Called after the append, so the callback already finds the notice in Notices. It gets
        // the local copy, which stays valid even if the callback makes the list grow.
        if (OnNotice)
            OnNotice(n);
        return true;
    }

    QList<int> Kinds() const
    {
        QList<int> kinds;
        for (const TNotice &n : Notices)
            kinds.append(n.Kind);
        return kinds;
    }
};

// The system object of the tests: answers error displays with a preset button.
class TTestSystem : public TKOVSystemKlasse
{
public:
    int Answer = 6;
    QList<int> ShownCodes;
    QList<int> ShownStyles;

    int ShowError(TKOVError *Error, QWidget *) override;
    // Hands the tick back unchanged, so nothing is done here to keep anything alive.
    quint32 KeepAlive(quint32 LastTick) override { return LastTick; }

protected:
    ~TTestSystem() override = default;
};

// Installs a TTestSystem as the system object for one test.
class TTestSystemScope
{
public:
    TTestSystemScope();
    ~TTestSystemScope();
    // Valid only while the scope lives; its destructor destroys the object.
    TTestSystem *System;
};
