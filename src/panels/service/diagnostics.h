#pragma once

#include <QString>

/// What support staff ask a player to read out.
namespace Diagnostics {

using Report = QString (*)();

QString DeviceReport();
QString AdReport();

/// The report that the configured access code `code` opens, in any letter case; none for any other text.
Report ForAccessCode(const QString& code);

}  // namespace Diagnostics
