#pragma once

#include <QString>
#include <QVariantList>

using FormatArgs = QVariantList;

/// Fills "{0}", "{1}", ... with `args`. A number may carry a form: "{0:F1}" one decimal, "{0:N0}" grouped by
/// thousands, "{0:P1}" a percentage, "{0:D2}" or "{0:00}" at least two digits. A placeholder without an argument stays
/// as it is, and an argument's own braces are never filled.
QString Format(QStringView pattern, const FormatArgs& args);
