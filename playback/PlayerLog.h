#pragma once
// The player's diagnostics: silent unless enabled (QT_LOGGING_RULES="dualdash.player.debug=true").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPlayer)
