#pragma once

// Salted password hashes: PBKDF2-HMAC-SHA256 with a random salt per user. Passwords are never stored.

#include <QByteArray>
#include <QByteArrayView>

struct TPasswordHash
{
    QByteArray Salt;
    QByteArray Hash;
    int Iterations = 0;

    static constexpr int DefaultIterations = 100000;

    // Iterations of a new hash and of the check without a stored hash: DefaultIterations unless the server
    // was started with a count of its own (the tests' servers, which make and check hashes by the
    // thousand). A stored hash keeps the count it was made with. Set before the server takes requests.
    static int NewIterations();
    static void SetNewIterations(int Iterations);

    // A new hash of Password under a fresh random salt.
    static TPasswordHash Make(QByteArrayView Password) { return Make(Password, NewIterations()); }
    static TPasswordHash Make(QByteArrayView Password, int Iterations);
    // True when Password gives this hash; compared in constant time.
    bool Matches(QByteArrayView Password) const;
    // The work of one check without a stored hash, so an unknown user answers no faster than a known one.
    static void Burn(QByteArrayView Password);
};
