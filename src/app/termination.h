#pragma once

/// Makes Ctrl+C, a polite kill and the end of its terminal end the program as closing its window does. Needs the
/// application object.
void QuitOnTerminationSignals();
