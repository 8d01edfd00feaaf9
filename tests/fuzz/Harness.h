#pragma once

#include <string_view>

/// What each fuzzer defines: puts one file through the code under test.
void Fuzz(std::string_view file);

/// Makes a finding of a promise that the code under test has broken.
void Require(bool kept, const char* promise);
