// A status line's text, made when it is shown: a change of language makes it again, so that the
// last report reads in the new language (texts from a server are captured as they came).
#pragma once

#include <QString>
#include <functional>

using StatusText = std::function<QString()>;
