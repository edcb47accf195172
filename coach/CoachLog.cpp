/*
 * Defines the coach's logging category; only warnings and above are shown by default.
 */
#include "CoachLog.h"

Q_LOGGING_CATEGORY(lcCoach, "doodlewise.coach", QtWarningMsg)
