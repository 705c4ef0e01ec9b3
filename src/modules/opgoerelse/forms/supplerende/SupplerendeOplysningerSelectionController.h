#pragma once

// The choices of a supplementary-information frame (level, place, show all) written into its
// parameters, each followed by the frame's reload; the views report a changed period or task through
// Aendret too.

#include <functional>

#include <QChar>
#include <QPointer>
#include <QWidget>

class TSupplerendeOplysningerParamStateCO;

class TSupplerendeOplysningerSelectionController
{
public:
    using TAendret = std::function<void()>;

    TSupplerendeOplysningerSelectionController(QWidget *Ejer, TAendret Aendret)
        : FEjer(Ejer)
        , FAendret(std::move(Aendret))
    { }

    QWidget *Ejer() const { return FEjer; }

    void setParametre(TSupplerendeOplysningerParamStateCO *Param) { FParam = Param; }
    TSupplerendeOplysningerParamStateCO *parametre() const { return FParam; }

    // Level 0 national, 1 district, 2 property.
    void SetaktueltNiveau(int Niveau);
    void SetaktueltSted(int Sted);
    void SetvisAlle(bool Value);
    // "L", "K" or "E" for the level of the parameters; "*" for any other.
    QChar aktueltNiveauChar() const;
    // The reload after a change the view made in the parameters itself.
    void Aendret() const
    {
        if (FAendret)
            FAendret();
    }

private:
    QPointer<QWidget> FEjer;
    TAendret FAendret;
    TSupplerendeOplysningerParamStateCO *FParam = nullptr;
};
