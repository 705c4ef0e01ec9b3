#pragma once

// The product's help: every help request (F1 on a form, the help commands) ends here, and the help
// page of the help context opens in the user's web browser. The server knows the page of each
// context.

#include <QString>

class THjaelpefremviser
{
public:
    static constexpr int IngenKontekst = -1;

    THjaelpefremviser() = default;

    QString ViewerName() const { return QStringLiteral("Q27-hjælp (www)"); }
    // True when the server has a help page for the context.
    bool ForstaarKontekst(int HelpContext) { return HentLink(HelpContext); }
    // Opens the help page of the context. Only web addresses are opened; anything else the server
    // answers is reported and left alone.
    void VisKontekst(int HelpContext);
    // Asks the server for the page of the context (once more after a re-created session) unless it
    // is the context asked last; a failure is reported and counts as no page. True when there is one.
    bool HentLink(int HelpContext);

    int sidsteKontekst() const { return FSidsteKontekst; }
    QString sidsteLink() const { return FSidsteLink; }

private:
    int FSidsteKontekst = IngenKontekst;
    QString FSidsteLink;
};

// The program's help viewer, made by the start-up registration or on first use.
THjaelpefremviser *Hjaelpefremviser();
