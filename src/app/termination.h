#pragma once

/// Makes Ctrl+C, a polite kill and the end of its terminal end the program as closing its window does. Signals that
/// come within a second of the first are that same request; one that comes later, once the orderly close has had its
/// chance, ends the process at once. Needs the application object.
void QuitOnTerminationSignals();
