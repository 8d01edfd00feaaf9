#pragma once

#include <string_view>

#include "framework/model/Model.h"

/// Reads a file as the resource loader does one of that name.
QLX::Model LoadModel(const wchar_t* path, std::string_view file);

/// Animates, merges and stores a model: all that takes its indices on trust. False when the model
/// file that it writes is refused.
bool SurvivesUse(QLX::Model model);
