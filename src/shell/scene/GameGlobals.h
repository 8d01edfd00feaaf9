#pragma once

#include "framework/core/CString.h"

namespace QLX {
class VertexBuffer;
}

/// The stream buffers that all drawables share. The scene director makes them at start-up and
/// frees every range in them after each drawn frame.
namespace VB {
inline QLX::VertexBuffer* pUIVB = nullptr;
inline QLX::VertexBuffer* pMenuVB = nullptr;
inline QLX::VertexBuffer* pGameVB = nullptr;
}  // namespace VB

void SetMusicChannel(int channel);
int GetMusicChannel();

/// A text that one screen can leave for another.
void SetGoldNSF(const wchar_t* text);
const QLX::CString<wchar_t>& GetGoldNSF();
