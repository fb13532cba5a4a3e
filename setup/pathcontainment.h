// Keeps names that come from outside (archive entries) inside the folder they are unpacked to.
#pragma once

#include <QString>

// The absolute path at which an entry called `name` lands inside `folder`, or an empty text when
// it would not stay inside: an empty name, an absolute name, a drive letter, a ".." component, or
// a path whose existing folders resolve outside the folder's canonical path (links included).
// Both "/" and "\" separate components. A link standing at the final component itself is allowed:
// the caller replaces it and never writes through it.
QString containedPath(const QString& folder, const QString& name);
