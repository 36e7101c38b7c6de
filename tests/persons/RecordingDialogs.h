#pragma once
// The fakes now live in tests/support/; the window tests still reach them
// by this older name until their includes point there.

#include "support/FixedClock.h"
#include "support/RecordingClipboard.h"
#include "support/RecordingDialogs.h"
#include "support/ScriptedRandom.h"
