/*
 * Registers Probe with QML, so that a test's markup can create it.
 */
#include "support/probe.h"

REGISTER_QML_TYPE(Probe);
