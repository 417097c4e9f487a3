#pragma once

#include "engine/core/task.h"

/// Fetches the news and opens the news panel over the active scene, which is busy until the panel has slid in. Does
/// nothing while the scene is busy.
Task<> ShowNewsFlow();
