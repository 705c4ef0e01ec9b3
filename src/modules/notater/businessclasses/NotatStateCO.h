#pragma once

// One note on an account of the current member, as the notes screens bind it and the notes facade sends
// and loads it. Besides the members of the note it holds the account as one number (kontonummer; the
// pair -1, -1 on the wire for none) and the text as five editable lines (tekster), joined with CR LF
// into notatTekst whenever the note is sent; the lines are made again from the text after every load
// from a list or a fetch.

#include <memory>

#include <QString>
#include <QStringList>

#include "interfaces/notater/co/NotatStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKOVHint;
class TKOVObjectList;
class TQ27KontoNr;

class TNotatStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TNotatStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TNotatStateCO)

public:
    // A note has five text lines.
    static constexpr int AntalLinier = 5;

    TNotatStateCO();

    // A new note of the current member (which must be set): five empty lines, valid for this period, on
    // the common accounts.
    void CreateNew() override;

    TQ27KontoNr *kontonummer() const { return FKontonummer.get(); }
    // Copies the given account into the note's own.
    void Setkontonummer(TQ27KontoNr *Value);
    // The lines (TNotatTekstLinieCO) that point at the note, first line first.
    TKOVObjectList *tekster() const;

    // Gives a note without lines its five, filled from notatTekst.
    void MakeTextLines();
    // Throws the lines away and makes them again from notatTekst.
    void RebuildTextLines();

    // The lines joined as notatTekst holds them: trailing empty or blank lines dropped, the others
    // separated by CR LF.
    static QString JoinLines(const QStringList &Lines);
    // notatTekst split at CR LF into the five lines; the fifth keeps the rest of a longer text, so that
    // joining the lines gives the text back.
    static QStringList SplitText(const QString &Text);

    // The listed notes, each with lines made from its text.
    static void ListObjects(const TKOVClass *Self, TKOVHint *Hint, TKOVObjectList *List);

protected:
    ~TNotatStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FKontonummer;
};
