#pragma once

class Driver;

/// From now on, prints a line for every sound, analytics event, score and acting Java call.
void ReportPlatformCalls(Driver& driver);

/// Prints what a player could see: the screen, the record, and the buttons that take a touch.
void ReportState(Driver& driver);
