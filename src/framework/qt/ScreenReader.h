#pragma once

#include "framework/ScreenReader.h"

#include <QString>

class QLineEdit;
class QWidget;

// The screen-reader piece on Qt's widgets. Only Qt's cross-platform accessibility API
// is used here, so each platform's bridge carries it.
namespace ScreenReader
{
void ReadWhole(QLineEdit* box, const QString& whenEmpty = {});

// Before a hidden widget is shown: a screen reader that met it hidden keeps it as
// invisible, so it is introduced afresh.
void Reintroduce(QWidget* widget);
} // namespace ScreenReader
