/*
 * Shows a box of one or more pages over a dimmed screen and reports the chosen button to a
 * listener. Pages are added first, then Open rewinds to page 0, places everything and joins the
 * parent. Each click goes through Answer, which closes the popup on the last page and otherwise
 * requests the next one; Simulate fades the old page out before it switches. Widgets are kept as
 * offsets from the box's centre, so Page::Place can move a whole page at once.
 */
#include "shell/ui/Popup.h"

#include <algorithm>
#include <cmath>

#include "framework/graphics/Renderer.h"
#include "shell/scene/Drawables.h"

using namespace QLX;

namespace {

constexpr uint32_t kDimColor = 0xFF1F1301;
constexpr float kDimOpacity = 0.75f;
constexpr float kFrameBorder = 100;
constexpr float kFrameMargin = 20;
constexpr int kUsualPageCount = 3;

constexpr int kTextInset = 15;
constexpr int kTextWidthLoss = 22;
constexpr int kTitleHeight = 36;
/// What a title, and the row of buttons, take from the height of the body.
constexpr int kTitleRoom = 44;
constexpr int kButtonRoom = 128;
constexpr float kLineTracking = 6;
constexpr float kButtonRowInset = 48;

constexpr Vec2 kWelcomeSize{512, 340};
constexpr TRect<int> kWelcomeBodyBounds{165, 15, 340, 142};
/// From the top-left corner of the box.
constexpr Vec3 kWelcomePicturePos{266, 6, 0};

constexpr float kPopSeconds = 1;
constexpr float kFirstButtonDelay = 0.1f;
constexpr float kButtonStagger = 0.05f;
constexpr float kSlideRate = 10;
constexpr float kFadeInSeconds = 0.1f;
constexpr float kFadeOutSeconds = 0.15f;
/// So that a double tap on what opened the popup does not close it again.
constexpr float kDismissDelay = 0.3f;

AnimationData FindButtonPicture(ButtonType type) {
    switch (type) {
        case ButtonType::Yes: return GetAnimResource("yes_button");
        case ButtonType::No: return GetAnimResource("no_button");
        case ButtonType::Ok: return GetAnimResource("ok_button");
        case ButtonType::Later: return GetAnimResource("later_button");
        case ButtonType::Rate: return GetAnimResource("rateconfirm_button");
        case ButtonType::Like: return GetAnimResource("thumbsup_button");
        // The other types get an empty picture, and with it an empty hit area unless a size is
        // set.
        default: return {};
    }
}

Motion MakePop(const Parametric& easing) {
    Motion pop;
    pop.SetScale({0, 0, 0}, {1, 1, 1}, easing, kPopSeconds, 0);
    return pop;
}

Motion MakeBoxPop() {
    return MakePop(Parametric::Spring(180, 12, 18));
}

Motion MakeButtonPop() {
    return MakePop(Parametric::Spring(128, 0, 8));
}

}  // namespace

void Popup::Initialize(VertexBuffer* vb, const Vec2& size) {
    m_vb = vb;
    // Taken once from the current g_viewT, so the view has to be built before; later changes of
    // the view do not move the popup.
    m_screen = GetScreenBounds();
    m_pages.RemoveAll();
    m_pages.EnsureCapacity(kUsualPageCount);

    SetUpFlatSprite(m_dim, vb, kDimColor, m_screen.Size(), kTopLeft);
    m_dim.SetOpacity(kDimOpacity);
    m_dim.SetPos(m_screen.min);
    m_box.Initialize(vb, GetAnimResource("popup_texture"), kFrameBorder, kFrameBorder,
                     kFrameMargin);
    m_normalSize = size;
    Resize(size);

    m_clock = 0;
    m_pageIndex = m_nextPageIndex = 0;
    m_welcome = false;
}

// On a screen whose y runs from -512 to 512, a box 340 high starts at y = 512 + 170 = 682, with
// its top edge just at the bottom of the screen.
void Popup::Resize(const Vec2& size) {
    m_size = size;
    m_box.SetSize(size);
    m_box.SetPos(GetCornerOffset());
    // Opening puts it in the centre at once; a popup that is open slides back in from below.
    m_position = m_screen.Center() + Vec3{0, m_screen.max.y + size.y / 2, 0};
}

void Popup::AddPage(const String& title, const String& text, const ButtonTypes& buttons) {
    Resize(m_normalSize);
    Page& page = m_pages.Push();

    // A box of 512 x 340 gives a body of 490 x 212 at (15, 15); a title moves it down to y = 59
    // and leaves a height of 168.
    TRect<int> body{kTextInset, kTextInset, static_cast<int>(m_size.x) - kTextWidthLoss,
                    static_cast<int>(m_size.y) - kButtonRoom};
    if (!title.IsEmpty()) {
        AddText(page, "white_text_74", {body.x, body.y, body.width, kTitleHeight}, title);
        body.y += kTitleRoom;
        body.height -= kTitleRoom;
    }
    AddText(page, "white_text_38", m_welcome ? kWelcomeBodyBounds : body, text);
    AddButtons(page, buttons);
    AttachButtons();
}

void Popup::AddText(Page& page, const char* font, const TRect<int>& bounds, const String& text) {
    auto& [box, offset] = page.texts.Push();
    SetUpText(box, m_vb, font, TEXT_HCENTER | TEXT_VCENTER | TEXT_WRAP, bounds, text.GetString());
    box.SetTrackingV(kLineTracking);
    offset = GetCornerOffset();
}

void Popup::AddButtons(Page& page, const ButtonTypes& types) {
    const float rowWidth = m_size.x - 2 * kButtonRowInset;
    Motion pop = MakeButtonPop();
    // Sized in one go before the loop, so that no button moves while it is being set up.
    page.buttons.Resize(types.GetCount());
    for (int i = 0; i < types.GetCount(); ++i) {
        auto& [button, offset] = page.buttons[i];
        button.Initialize(m_vb, FindButtonPicture(types[i]), {}, types[i]);
        // SetMotion copies the motion, so one object serves all buttons with growing delays: 0.1,
        // 0.15, 0.2 seconds.
        pop.SetScaleTime(kPopSeconds, kFirstButtonDelay + kButtonStagger * i);
        button.SetMotion(pop);
        // Each button sits in the middle of an equal share of the row, its lower edge on the box's
        // lower edge. In a box 512 wide the row is 416, so two buttons go to x = -104 and 104.
        offset = {rowWidth / types.GetCount() * (i + 0.5f) - rowWidth / 2,
                  (m_size.y - button.GetSize().y) / 2, 0};
    }
}

// The flags depend on m_pageIndex at the time of joining, so a change of page has to run this
// again.
void Popup::AttachButtons() {
    // The popup draws the buttons itself, and those of hidden pages must not be pressed.
    RemoveChildren();
    for (int i = 0; i < m_pages.GetCount(); ++i) {
        const int flags = i == m_pageIndex ? UI_NO_RENDER : UI_SIMULATE | UI_FRAME;
        for (Btn& item : m_pages[i].buttons) AddChild(&item.widget, flags);
    }
}

// Replaces all pages with one that holds just a picture. While m_welcome is set, AddPage fits body
// texts into kWelcomeBodyBounds.
void Popup::InitWelcome() {
    m_pages.RemoveAll();
    m_welcome = true;
    Resize(kWelcomeSize);
    m_pageIndex = m_nextPageIndex = 0;

    auto& [picture, offset] = m_pages.Push().images.Push();
    SetUpSprite(picture, m_vb, "welcome_text", kTopLeft);
    offset = GetCornerOffset() + kWelcomePicturePos;
}

void Popup::Open(UIElement* parent) {
    Rewind();
    m_clock = 0;
    // The other pages fade in from where they were left.
    if (!m_pages.IsEmpty()) m_pages[0].visibility = 1;
    AttachButtons();
    // Overrides the place below the screen that Resize has chosen.
    m_position = m_screen.Center();
    m_pop = MakeBoxPop();
    // Takes no time, but puts the first page's widgets in place before anything is drawn or
    // pressed.
    Simulate(0);
    // With a null parent the popup is set up but joins no tree and takes no focus.
    if (parent) Present(*parent, UI_DEFAULT | UI_TOPMOST);
}

void Popup::Show(UIElement& parent, const String& text, const ButtonTypes& buttons,
                 UIElement* listener) {
    Reset();
    AddPage(text, buttons);
    // Only after Reset, which clears the listener.
    SetListener(listener);
    Open(&parent);
}

// Keeps the pages and the listener, so the same popup can be opened again.
void Popup::Close() {
    Rewind();
    Dismiss();
}

void Popup::Reset() {
    Close();
    // The tree holds pointers to buttons that live inside the pages, so they have to leave it
    // before the pages go.
    RemoveChildren();
    m_listener = nullptr;
    m_welcome = false;
    m_pages.RemoveAll();
}

void Popup::Rewind() {
    m_pageIndex = m_nextPageIndex = 0;
    m_pressed = ButtonType::None;
}

void Popup::ResetInput() {
    m_pressed = ButtonType::None;
    for (Page& page : m_pages) {
        for (Btn& item : page.buttons) item.widget.ResetInput();
    }
}

bool Popup::ProcessMessage(const InputMessage& message) {
    // From here on m_pageIndex refers to an existing page.
    if (m_pages.IsEmpty()) return false;

    bool buttonHeld = false;
    for (Btn& item : m_pages[m_pageIndex].buttons) {
        if (item.widget.TakeRelease()) {
            Answer(item.widget.GetButtonType(), message);
            // Leaves at once, since the listener may have replaced the pages and with them the
            // buttons that this loop walks over.
            return true;
        }
        buttonHeld = buttonHeld || item.widget.HasFocus();
    }
    if (buttonHeld || !IsDismissingTap(message)) return false;
    // The listener hears nothing of a popup that is tapped away.
    Dismiss();
    return true;
}

void Popup::Answer(ButtonType type, const InputMessage& message) {
    m_pressed = type;
    if (IsOnLastPage()) {
        // Unlike Close, this keeps m_pressed, so the answer can still be read after the popup has
        // gone.
        Dismiss();
    } else {
        // Just a request: m_pageIndex stays until the fade is over, so a second click meanwhile
        // asks for the same page and skips none.
        m_nextPageIndex = m_pageIndex + 1;
    }
    // Last of all, because the listener may well replace the pages.
    if (m_listener) m_listener->ProcessMessage(message);
}

bool Popup::IsDismissingTap(const InputMessage& message) const {
    if (message.type != MSG_PRESS) return false;
    // Measured from the screen's centre, where the box comes to rest, not from where it is while
    // sliding. For a box 512 wide, a press 300 units to the side is outside, as 300 > 256.
    const Vec3 fromCenter = message.GetWorldPos() - m_screen.Center();
    const bool outside =
        std::abs(fromCenter.x) > m_size.x / 2 || std::abs(fromCenter.y) > m_size.y / 2;
    return outside && m_clock > kDismissDelay && IsOnLastPage();
}

void Popup::Simulate(float dt) {
    m_clock += dt;
    // Covers a fixed share of the remaining way: a step of 0.0125 seconds takes 12.5%, so 682
    // becomes about 597. A dt above 0.1 would overshoot the centre.
    m_position += (m_screen.Center() - m_position) * kSlideRate * dt;
    if (m_pages.IsEmpty()) return;
    FadePages(dt);
    // Reads the index again, because FadePages may just have switched the page.
    m_pages[m_pageIndex].Place(m_position);
}

void Popup::FadePages(float dt) {
    float& visibility = m_pages[m_pageIndex].visibility;
    if (m_pageIndex == m_nextPageIndex) {
        // With steps of 0.0125 seconds a page needs 8 steps to appear and about 12 to vanish.
        visibility = std::min(visibility + dt / kFadeInSeconds, 1.0f);
        return;
    }
    visibility = std::max(visibility - dt / kFadeOutSeconds, 0.0f);
    if (visibility > 0) return;
    m_pageIndex = m_nextPageIndex;
    // Hands the input over to the new page's buttons; until now the fading page kept it.
    AttachButtons();
}

void Popup::Render(Renderer& renderer) {
    // Drawn before the view changes, so the dimming stays put while the box moves.
    m_dim.Render(renderer);

    // The rest is drawn around the origin, so that the pop scales it about the box's centre.
    const Transform view = renderer.GetTransform(TRANSFORM_VIEW);
    Transform toPosition;
    toPosition.SetTranslation(m_position);
    // Applied from left to right: scale about the origin, move to the box's position, then the
    // usual view.
    renderer.SetTransform(TRANSFORM_VIEW, m_pop.Interpolate() * toPosition * view);

    m_box.Render(renderer);
    if (!m_pages.IsEmpty()) {
        Page& page = m_pages[m_pageIndex];
        // The view already contains m_position, which would otherwise count twice.
        page.Place({});
        page.Render(renderer);
        // Puts the buttons back at their world positions, which their hit test relies on.
        page.Place(m_position);
    }
    // Whatever is drawn next would otherwise inherit the popup's place and scale.
    renderer.SetTransform(TRANSFORM_VIEW, view);
}

// Sets positions outright instead of adding to them, so it can run any number of times per frame.
void Popup::Page::Place(const Vec3& center) {
    for (auto& [image, offset] : images) {
        image.SetPos(center + offset);
        image.SetOpacity(visibility);
    }
    for (auto& [text, offset] : texts) {
        text.SetPos(center + offset);
        text.SetFade(visibility);
    }
    for (auto& [button, offset] : buttons) {
        // Button offsets are measured to the button's centre, as AddButtons computes them.
        button.SetPos(center + offset, kCenter);
        button.SetOpacity(visibility);
    }
}

// Does not look at visibility itself: Place has to have passed it on to the widgets as opacity.
void Popup::Page::Render(Renderer& renderer) {
    for (Image& image : images) image.widget.Render(renderer);
    for (Text& text : texts) text.widget.Render(renderer);
    for (Btn& button : buttons) button.widget.Render(renderer);
}
