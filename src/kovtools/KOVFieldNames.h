#pragma once

#include <QString>

// The names of the properties every stored business object has.
inline const QString kObjectID = QStringLiteral("ObjectID");
inline const QString kKOVClass = QStringLiteral("KOVClass");
inline const QString kKOVVersion = QStringLiteral("KOVVersion");
