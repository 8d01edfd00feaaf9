#pragma once

#include <functional>
#include <string>

/// Makes a FIFO at `path`, where a file would be, removing whatever stands there.
void MakeFifo(const std::string& path);

/// Runs `work`, which may try to read the FIFO at `path`. Opening a FIFO waits for a writer, so
/// when `work` has not finished within a few seconds a writer comes and goes to end the wait.
/// True when `work` finished without one.
bool FinishesWithoutAWriter(const std::string& path, std::function<void()> work);

/// As `FinishesWithoutAWriter`, for `work` that may also write to the FIFO, which waits for a
/// reader and then for room: a reader stays as well, and takes whatever is written.
bool FinishesWithoutAPeer(const std::string& path, std::function<void()> work);
