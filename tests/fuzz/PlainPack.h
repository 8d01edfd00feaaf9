#pragma once

#include <string>
#include <string_view>

// No mutation gets past a pack's cipher and digest, so the fuzzer works on a plain form: the same
// bytes deciphered, with a digest that is all zeros when it is right. Both take any bytes.

std::string SealPack(std::string_view plain);
std::string UnsealPack(std::string_view pack);
