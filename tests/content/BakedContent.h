#pragma once

#include <gtest/gtest.h>

#include "support/Canvas.h"

/// Loads from the real pack all that the game holds once its load screen is done, apart from the
/// selected location and hero.
class BakedContent : public testing::Test {
protected:
    BakedContent();
    ~BakedContent() override;

    /// These load a location or a hero in place of the last, as picking it in its list does.
    void SelectLocation(int index);
    void SelectHero(int index);

    Canvas m_canvas{768, 1024};
};
