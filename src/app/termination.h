#pragma once

/// Makes Ctrl+C and a polite kill end the program as closing its window does. Needs the application object.
void QuitOnTerminationSignals();
