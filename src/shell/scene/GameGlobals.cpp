/*
 * Keeps a music channel number and a text that outlive the screens using them; a reference from
 * GetGoldNSF also shows later changes.
 */
#include "shell/scene/GameGlobals.h"

using namespace QLX;

namespace {

int g_currMusicChannel = 0;
CString<wchar_t> g_strGoldNSF;

}  // namespace

void SetMusicChannel(int channel) {
    g_currMusicChannel = channel;
}

int GetMusicChannel() {
    return g_currMusicChannel;
}

void SetGoldNSF(const wchar_t* text) {
    g_strGoldNSF = text;
}

const CString<wchar_t>& GetGoldNSF() {
    return g_strGoldNSF;
}
