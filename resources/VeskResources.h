// The program's resources: pictures painted at build time, the bundled fonts, the style sheets
// and the translations. Linking the library is not enough: call VeskInitResources() once.
#pragma once

#include <QStringList>

// Registers every resource collection; later calls do nothing.
void VeskInitResources();

// The font families that stand in for the product's "Neo Sans" faces.
QStringList VeskFontFamilies();

// Points the "theme" search path at the picture set of a display theme (0 classic, 1 grey,
// 2 gold, 3 grey3D). Any other number leaves it unchanged and answers false.
bool VeskSelectTheme(int theme);

// The picture folder of a display theme, empty for an unknown number.
QString VeskThemeFolder(int theme);
