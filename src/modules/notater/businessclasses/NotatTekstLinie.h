#pragma once

// One line of a note's text, as the text grid of the notes screen edits it. A client-only object: the
// note joins its lines into the text it sends and splits the text it loads into its lines; the line
// points at its note through the association "notat", so the note's "tekster" holds the lines.

#include <QString>

#include "kovtools/KOVForretningsKlasse.h"

class TKOVAssociation;
class TNotatStateCO;

class TNotatTekstLinieCO : public TKOVForretningsKlasse
{
    KOV_CLASS(TNotatTekstLinieCO, TKOVForretningsKlasse)

public:
    // The association "notat" must be registered first (RegisterNotaterClasses).
    TNotatTekstLinieCO();

    QString tekst() const { return FTekst; }
    void Settekst(const QString &Value) { SetField(QStringLiteral("tekst"), FTekst, Value); }
    TNotatStateCO *notat() const;
    // Links the line into the note's "tekster"; null takes it out.
    void Setnotat(TNotatStateCO *Value);

    // From another line only: its text and note.
    void Assign(TObject *Source) override;

protected:
    ~TNotatTekstLinieCO() override;

private:
    QString FTekst;
    // Owned by the object's associations.
    TKOVAssociation *FNotat;
};
