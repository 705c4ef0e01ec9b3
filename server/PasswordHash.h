#pragma once

// Salted password hashes: PBKDF2-HMAC-SHA256 with a random salt per user. Passwords are never stored.

#include <QByteArray>
#include <QByteArrayView>

struct TPasswordHash
{
    QByteArray Salt;
    QByteArray Hash;
    int Iterations = 0;

    // Iterations of a new hash.
    static constexpr int DefaultIterations = 100000;

    // A new hash of Password under a fresh random salt.
    static TPasswordHash Make(QByteArrayView Password, int Iterations = DefaultIterations);
    // True when Password gives this hash; compared in constant time.
    bool Matches(QByteArrayView Password) const;
    // The work of one check without a stored hash, so an unknown user answers no faster than a known one.
    static void Burn(QByteArrayView Password);
};
