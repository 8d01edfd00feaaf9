/*
 * Turns a trick into the id of its name; `back` matters only for spin, quick and plant, and a
 * value outside the enum gives an empty id.
 */
#include "game/data/TrickData.h"

const wchar_t* GetTrickNameId(TrickKind kind, bool back) {
    switch (kind) {
        case TrickKind::Spin: return back ? L"Trick_BackSpin" : L"Trick_FrontSpin";
        case TrickKind::Quick: return back ? L"Trick_BackQuick" : L"Trick_FrontQuick";
        case TrickKind::Plant: return back ? L"Trick_BackPlant" : L"Trick_FrontPlant";
        case TrickKind::Fakie: return L"Trick_Fakie";
        case TrickKind::Grind: return L"Trick_Grind";
    }
    return L"";
}
