/*
 * Computes a text's layout on demand from the lines, the font and the format flags. `PlaceLine`
 * gives a line's start and `GetBaseline` its height, `GetPenStep` moves from glyph to glyph, and
 * `GetGlyphPosList` joins them and applies the transform. The private helpers for placing lines
 * use the font unchecked, so a public method must test for one before it calls them.
 */
#include "framework/text/TextBox.h"

#include <algorithm>
#include <cmath>

#include "framework/core/Math.h"
#include "framework/text/CharacterClass.h"

// Where a text box puts its lines and glyphs. TextBoxDrawing.cpp turns that into quads.

namespace QLX {

TextBox::TextBox(const Font* font, unsigned format) {
    SetFont(font);
    SetFormat(format);
}

float TextBox::Measure(View run) const {
    float width = 0;
    for (int i = 0; i < run.length; ++i) width += GetStep(run, i);
    return width;
}

int TextBox::GetWidth(View run) const {
    // Rounds to the nearest pixel: 41.4 gives 41 and 41.5 gives 42.
    return GetFont() ? TruncateToInt(Measure(run) + 0.5f) : 0;
}

int TextBox::GetTextWidth() const {
    int widest = 0;
    for (int i = 0; i < GetLineCount(); ++i) {
        widest = std::max(widest, GetWidth(GetRun(GetLineAt(i))));
    }
    return widest;
}

void TextBox::SetScaleToFit(float scale, float width) {
    const int measured = GetTextWidth();
    // The measured width is unscaled, so the present scale has no influence. A text 200 wide at a
    // scale of 1.5 would take 300; with a limit of 240 the scale becomes 240 / 200 = 1.2. An empty
    // text measures 0 and must not reach the division.
    m_scale = measured > 0 && measured * scale > width ? width / measured : scale;
}

int TextBox::GetTextHeight() const {
    if (!GetFont()) return 0;
    const FontMetrics& metrics = GetFont()->GetMetrics();
    // Spacing lies between lines, so three lines have two gaps. With an ascent of 20, a descent of
    // -5, a spacing of 24 and a tracking of 1, they are 25 + 48 + 2 = 75 high. A text without
    // lines counts as one line high.
    const int gaps = std::max(GetLineCount() - 1, 0);
    return TruncateToInt(metrics.ascent - metrics.descent + gaps * metrics.lineSpacing +
                         gaps * GetTrackingV());
}

void TextBox::GetTextBounds(TRect<float>& bounds) const {
    // Only the translation is applied; any rotation in the transform is left out.
    const TRect<int>& box = GetBounds();
    const Vec3 position = GetPos();
    bounds = {box.x + position.x, box.y + position.y, static_cast<float>(box.width),
              static_cast<float>(box.height)};
}

void TextBox::GetTextBounds(int first, int count, TRect<float>& bounds) const {
    bounds = {};
    if (!GetFont()) return;

    Array<Vec3> positions;
    GetGlyphPosList(positions);
    const CharRange range = CharRange::Of(first, count);
    Vec2 topLeft;
    Vec2 bottomRight;
    // The range may run past the text, so its end is cut to the length.
    for (int i = range.first; i < std::min(range.end, m_text.GetLength()); ++i) {
        const Glyph& glyph = GetGlyph(m_text[i]);
        const Vec2 corner{positions[i].x, positions[i].y};
        const Vec2 opposite{corner.x + glyph.width, corner.y - glyph.drop};
        // The first character starts the box; merging it with the initial corner would stretch the
        // box towards that point.
        topLeft = i == range.first ? corner : VecMin(topLeft, corner);
        bottomRight = i == range.first ? opposite : VecMax(bottomRight, opposite);
    }
    const Vec2 size = bottomRight - topLeft;
    bounds = {topLeft.x, topLeft.y, size.x + 1, size.y + 1};
}

void TextBox::GetGlyphPosList(Array<Vec3>& positions) const {
    positions.RemoveAll();
    if (!GetFont()) return;

    positions.Resize(m_text.GetLength());
    const Transform transform = GetDrawingTransform();
    for (int number = 0; number < GetLineCount(); ++number) {
        const tLine& line = GetLineAt(number);
        const View run = GetRun(line);
        const LinePlace place = PlaceLine(run, GetWidth(run));
        // Positions are taken relative to `GetOrigin`, as `GetDrawingTransform` expects.
        Vec2 pen = Snap(Vec2{place.x, GetBaseline(number)} - GetOrigin());
        for (int i = 0; i < run.length; ++i) {
            const Glyph& glyph = GetGlyph(run.text[i]);
            // Only the corner is rounded, while the pen keeps its fraction, so rounding errors do
            // not add up along the line. With no offsets, a pen at 10 and steps of 7.4 put corners
            // at 10, 17 and 25.
            const Vec2 corner = Snap(pen + Vec2{glyph.offsetX, glyph.offsetY});
            // The run counts from the line's start, the list from the text's.
            Vec3& position = positions[line.first + i];
            position = {corner.x, corner.y, 0};
            transform.TransformPos(position);
            pen += GetPenStep(run, i, place);
        }
    }
}

float TextBox::GetBaseline(int line) const {
    const FontMetrics& metrics = GetFont()->GetMetrics();
    const TRect<int>& box = GetBounds();
    const float pitch = metrics.lineSpacing + GetTrackingV();
    // The last line's descent is not part of the block, so bottom alignment puts the last
    // baseline, not the descenders, at the box's lower edge. For three lines with an ascent of 20
    // and a pitch of 25, the block is 70; in a box from 0 to 100 the top is 30 and the baselines
    // are 50, 75 and 100.
    const float blockHeight = metrics.ascent + std::max(GetLineCount() - 1, 0) * pitch;

    float top = box.y;
    // Top wins over bottom, and bottom over centre. Without any of these flags the text starts at
    // the top.
    if (!HasFormat(TEXT_TOP) && HasFormat(TEXT_BOTTOM)) {
        top = std::trunc(box.Bottom() - blockHeight);
    } else if (!HasFormat(TEXT_TOP) && HasFormat(TEXT_VCENTER)) {
        top = std::trunc(box.y + (box.height - blockHeight) / 2);
    }
    return std::trunc(metrics.ascent) + metrics.originY + top + line * pitch;
}

/// The share of a line's spare room that lies to its left.
float TextBox::GetAlignment() const {
    // Centring wins when the right-aligned flag is set as well.
    if (HasFormat(TEXT_HCENTER)) return 0.5f;
    return HasFormat(TEXT_RIGHT) ? 1 : 0;
}

float TextBox::GetLeft() const {
    return GetBounds().x + GetFont()->GetMetrics().originX;
}

TextBox::LinePlace TextBox::PlaceLine(View run, float width) const {
    const int boxWidth = GetBounds().width;
    const float spare = boxWidth - width;
    const bool isNearlyFull = width >= GetFont()->GetMetrics().justifyThreshold * boxWidth;
    // A short line, such as the end of a paragraph, is aligned instead of stretched. So is one
    // that is too wide: its spare room is negative, and a centred line of 220 in a box of 200
    // starts 10 to the left of it.
    if (!HasFormat(TEXT_JUSTIFY) || !isNearlyFull || spare <= 0 || run.length == 0) {
        return {.x = GetLeft() + spare * GetAlignment()};
    }
    // The last character is left out, as widening a space there would move nothing. The test above
    // ensures that the run is not empty, so the end of the range cannot precede its start.
    const auto spaces = std::count_if(run.text, run.text + run.length - 1, IsSpace<wchar_t>);
    // Whole pixels only: 40 spare over 3 spaces gives 13 each and leaves 1 at the right. A line
    // without spaces just starts at the left.
    return {.x = GetLeft(), .spaceExtra = spaces > 0 ? std::trunc(spare / spaces) : 0};
}

/// The point of the layout that scaling leaves in place.
Vec2 TextBox::GetOrigin() const {
    const TRect<int>& box = GetBounds();
    const float down = HasFormat(TEXT_BOTTOM | TEXT_VCENTER) ? box.height * 0.5f : 0;
    return {GetLeft() + box.width * GetAlignment(), box.y + GetFont()->GetMetrics().originY + down};
}

/// For points that are given from `GetOrigin`.
Transform TextBox::GetDrawingTransform() const {
    const Vec2 origin = GetOrigin();
    Transform transform = m_transform;
    // Sends the origin through the transform's own axes and adds it back. A point given from the
    // origin therefore lands where the plain transform would put it, while a scale applied to such
    // points first works about the origin.
    transform.SetTranslation(GetPos() + m_transform.GetRow(0) * origin.x +
                             m_transform.GetRow(1) * origin.y);
    return transform;
}

Vec2 TextBox::Snap(const Vec2& point) const {
    return m_pixelSnap ? Vec2{std::round(point.x), std::round(point.y)} : point;
}

Vec2 TextBox::GetPenStep(View run, int index, const LinePlace& place) const {
    const Glyph& glyph = GetGlyph(run.text[index]);
    // Must pick the same spaces that `PlaceLine` counted, all but one at the very end, or the line
    // would miss the right edge.
    const bool isWidened = index + 1 < run.length && IsSpace(run.text[index]);
    return {GetStep(run, index) + (isWidened ? place.spaceExtra : 0),
            GetAdvanceY(glyph) + glyph.advanceY};
}

}  // namespace QLX
