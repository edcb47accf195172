#pragma once

#include <QLoggingCategory>

// doodlewise.coach: a line a check at info level, off unless
// QT_LOGGING_RULES="doodlewise.coach.info=true"; a step file refused is a
// warning.
Q_DECLARE_LOGGING_CATEGORY(lcCoach)
