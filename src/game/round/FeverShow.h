#pragma once

#include "framework/text/TextBox.h"
#include "game/effects/Fever.h"
#include "game/effects/Overlay.h"
#include "shell/effects/Motion.h"

class Skater3;

/// What a fever puts in the middle of the scene: the wall of lights, the word, and the bonus that
/// each landing earns. The owner steps and draws the first two, which stand behind the ramp.
class FeverShow {
public:
    void Initialize(QLX::VertexBuffer* vb);
    void Start() { m_feverCount = 0; }

    /// Switches the show on and off with the rider's streak.
    void Watch(const Skater3& rider);
    void SimulateBonus(float dt);
    void RenderBonus(const Skater3& rider, QLX::Renderer& renderer);

    Fever& GetWord() { return m_word; }
    Overlay& GetLights() { return m_lights; }
    /// In this round.
    int GetFeverCount() const { return m_feverCount; }
    /// Seconds into the bonus's current beat.
    float GetBeatTime() const { return m_pulse.GetTime(); }

private:
    Fever m_word;
    Overlay m_lights;
    QLX::TextBox m_bonus;
    Motion m_pulse;
    QLX::CString<wchar_t> m_text;
    int m_feverCount = 0;
};
