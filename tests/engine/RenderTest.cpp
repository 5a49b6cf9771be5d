#include "engine/gui/Gui.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "host/desktop/DesktopWindow.h"
#include "support/RedrawCheck.h"
#include "support/WorldTest.h"

namespace Quenby {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

struct Patch : Component, Drawable {
    void Draw(DrawList& list) override {
        list.AddQuad({texture.Get(), material.Get()}, GetObject().LocalRect(), color);
    }
    DrawScope Scope() const override { return scope; }

    Color color;
    Shared<Texture> texture;
    Shared<Material> material;
    DrawScope scope;
};

/// Goes through a half-size texture, as a blur does.
struct TwoStepPass : Component, ScreenPass {
    bool IsPassActive() const override { return static_cast<bool>(material); }
    void OnRenderImage(const Shared<Texture>& source, const Shared<Texture>& target) override {
        const auto half = Graphics::GetTemporary(source->Width() / 2, source->Height() / 2);
        Graphics::Blit(source, half);
        Graphics::Blit(half, target, material);
        Graphics::ReleaseTemporary(half);
    }

    Shared<Material> material;
};

Patch& AddPatch(Color color, Vec2 size, Vec2 position = {0, 0}, Component* parent = nullptr) {
    Object& object = Object::Create("Patch", parent ? &parent->GetObject() : nullptr);
    object.SetSize(size);
    object.SetAnchoredPosition(position);
    Patch& patch = object.Add<Patch>();
    patch.color = color;
    return patch;
}

Shared<Material> MakeMaterial(std::string body, Value::Members meta = {}) {
    return std::make_shared<Material>(ResourceSource{"Trial", std::move(meta), [body] { return body; }});
}

/// White, with its top half clear.
Bitmap LowerHalf() {
    Bitmap bitmap(100, 100);
    std::fill_n(bitmap.pixels.begin(), 100 * 50, Pixel::From(Color::White()));
    return bitmap;
}

class RenderTest : public WorldTest {
protected:
    Shared<Sprite> MakeSprite(std::string bytes) {
        return std::make_shared<Sprite>(
            ResourceSource{"Half", Value::Members{{"size", Value::Array{100, 100}}}, [this, bytes] {
                               ++m_Reads;
                               return bytes;
                           }});
    }

    DesktopWindow& Window() { return m_Window ? *m_Window : m_Window.emplace("Test", DesktopWindow::Mode::Offscreen); }

    /// Draws, and compares the picture at points of the world.
    void ExpectPicture(std::initializer_list<std::pair<Vec2, Color>> samples) {
        const Bitmap picture = Window().Screenshot();
        for (const auto& [point, color] : samples) {
            const Color found = picture.At(WorldToScreen(point).x, WorldToScreen(point).y).ToColor();
            EXPECT_LT(glm::distance(Vec3(found.r, found.g, found.b), Vec3(color.r, color.g, color.b)), 0.02f)
                << fmt::format("at {}, {} it is {} {} {}", point.x, point.y, found.r, found.g, found.b);
        }
    }

    int m_Reads = 0;
    std::optional<DesktopWindow> m_Window;
};

TEST_F(RenderTest, SpritesAreDecodedWhenNeededAndLetGoWhenUnused) {
    const auto sprite = MakeSprite(LowerHalf().EncodePng());
    EXPECT_EQ(sprite->Size(), Vec2(100));
    EXPECT_EQ(m_Reads, 0);
    EXPECT_EQ(sprite->AlphaAt({0.5f, 0.25f}), 1);
    EXPECT_EQ(sprite->AlphaAt({1, 1}), 0);
    EXPECT_EQ(m_Reads, 1);
    Wait(11);
    EXPECT_FALSE(sprite->GetTexture()->IsDecoded());

    sprite->GetTexture()->SetPixel(99, 99, kRed);
    Wait(11);
    EXPECT_EQ(sprite->AlphaAt({1, 1}), 1);
}

TEST_F(RenderTest, BrokenPicturesAndShadersAreReportedAndTheRestIsDrawn) {
    EXPECT_THROW(Sprite::Decode("not a picture"), Error);
    AddPatch(kRed, Vec2(100)).material = MakeMaterial("vec4 Shade() { return nonsense; }");
    AddPatch(kGreen, Vec2(100)).texture = MakeSprite(LowerHalf().EncodePng().substr(0, 60))->GetTexture();
    ExpectPicture({{{0, -20}, kRed}});
    EXPECT_TRUE(TakeError("\"Half\" cannot be shown"));
    EXPECT_TRUE(TakeError("\"Trial\" does not compile"));
    EXPECT_THROW(Window().SaveScreenshot(m_Folder / "missing/shot.png"), Error);
}

TEST_F(RenderTest, ARoomsNewPicturesAreDecodedTogetherAndABrokenOneIsReportedOnce) {
    const std::string png = LowerHalf().EncodePng();
    const Color colors[] = {kRed, kGreen, kBlue, kRed};
    for (int i = 0; i < 4; ++i)
        AddPatch(colors[i], Vec2(100), {-240 + 160 * i, 0}).texture = MakeSprite(png)->GetTexture();
    AddPatch(kGreen, Vec2(100), {0, 300}).texture = MakeSprite(png.substr(0, 60))->GetTexture();
    // Under a picture that proves opaque only once it is decoded.
    Bitmap white(100, 100, Pixel::From(Color::White()));
    AddPatch(kRed, Vec2(100), {0, -300}).texture = MakeSprite(png)->GetTexture();
    Patch& cover = AddPatch(kBlue, Vec2(100), {0, -300});
    cover.texture = MakeSprite(white.EncodePng())->GetTexture();

    ExpectPicture({{{-240, -20}, kRed},
                   {{-80, -20}, kGreen},
                   {{80, -20}, kBlue},
                   {{240, -20}, kRed},
                   {{-240, 20}, Color::Black()},
                   {{0, 280}, Color::Black()},
                   {{0, -320}, kBlue}});
    EXPECT_EQ(CountLines("\"Half\" cannot be shown"), 1);
    EXPECT_TRUE(TakeError("\"Half\" cannot be shown"));

    cover.color.a = 0.5f;
    ExpectPicture({{{0, -320}, {0.5f, 0, 0.5f}}, {{0, -280}, {0, 0, 0.5f}}});
    ExpectPicture({{{80, -20}, kBlue}});
    EXPECT_EQ(CountLines("\"Half\" cannot be shown"), 1);
}

TEST_F(RenderTest, SiblingsBlendInOrderAndCoveredPicturesAreNotEvenDecoded) {
    AddPatch(kRed, Vec2(100)).texture = MakeSprite(LowerHalf().EncodePng())->GetTexture();
    AddPatch(kRed, {100, 1000}, {200, 0});
    Patch& cover = AddPatch(kBlue, {640, 600});
    Patch& group = AddPatch(Color::Clear(), Vec2(10), {-200, 0});
    group.scope.alpha = 0.5f;
    AddPatch(kGreen, Vec2(50), {0, 100}, &group);
    ExpectPicture({{{0, -20}, kBlue},
                   {{200, 299}, kBlue},
                   {{200, 300}, kRed},
                   {{0, 400}, Color::Black()},
                   {{-200, 100}, {0, 0.5f, 0.5f}}});
    EXPECT_EQ(m_Reads, 0);

    cover.color.a = 0.5f;
    ExpectPicture({{{0, -20}, {0.5f, 0, 0.5f}}, {{0, 20}, {0, 0, 0.5f}}});
}

TEST_F(RenderTest, MasksNestAndEndWithTheirSubtree) {
    Patch& picture = AddPatch(kBlue, Vec2(400));
    picture.texture = Texture::Create(LowerHalf());
    picture.scope = {.mask = DrawScope::Mask::Picture, .showOwnPicture = false};
    Patch& diamond = AddPatch(Color::Clear(), Vec2(200), {0, 0}, &picture);
    diamond.scope.mask = DrawScope::Mask::Rectangle;
    diamond.GetObject().SetAngle(45);
    AddPatch(kRed, Vec2(2000), {0, 0}, &diamond);
    AddPatch(kGreen, {20, 2000}, {-180, 0}, &picture);
    Patch& upright = AddPatch(Color::Clear(), Vec2(100), {0, 400});
    upright.scope.mask = DrawScope::Mask::Rectangle;
    AddPatch(kBlue, Vec2(2000), {0, 0}, &upright);

    const Color black = Color::Black();
    ExpectPicture({{{0, -120}, kRed},
                   {{0, 50}, black},
                   {{90, -90}, black},
                   {{-180, -100}, kGreen},
                   {{-180, 100}, black},
                   {{-180, -300}, black},
                   {{49, 400}, kBlue},
                   {{50, 400}, black}});
}

TEST_F(RenderTest, MaterialsSeeTheirOwnParametersAndTextures) {
    const auto hole = MakeMaterial(
        "vec4 Shade() { return Sample(_Fill, vUv) * vColor * step(_Radius, distance(vLocal, _Center.xy)); }",
        {{"parameters", Value::Members{{"_Radius", 20}, {"_Center", Value::Array{50, 0}}}},
         {"textures", Value::Members{{"_Fill", ""}}}});
    const auto copy = hole->Copy();
    const auto fill = Texture::Create(1, 1, kGreen);
    copy->SetFloat("_Radius", 0);
    copy->SetTexture("_Fill", fill);
    AddPatch(kRed, Vec2(200), {0, 200}).material = hole;
    AddPatch(Color::White(), Vec2(200)).material = copy;
    ExpectPicture({{{50, 200}, Color::Black()}, {{0, 200}, kRed}, {{50, 0}, kGreen}});

    fill->SetPixel(0, 0, kBlue);
    fill->Apply();
    ExpectPicture({{{50, 0}, kBlue}});
}

TEST_F(RenderTest, ACameraFiltersZoomsAndCapturesOnlyItsOwnView) {
    Patch& room = AddPatch(kRed, Vec2(200), {0, 200});
    AddPatch(kRed, Vec2(100), {0, -400});
    Object& eye = Object::Create("Camera");
    eye.SetLocalZ(-800);
    Camera& camera = eye.Add<Camera>();
    camera.SetViewRoot(&room.GetObject());
    eye.Add<TwoStepPass>().material = MakeMaterial("vec4 Shade() { return texture(_MainTex, vUv).grba; }");
    ExpectPicture({{{0, 200}, kGreen}, {{0, -200}, Color::Black()}, {{0, -400}, kRed}});

    const auto capture = Texture::CreateRenderTexture(640, 1136);
    camera.SetTargetTexture(capture);
    eye.SetLocalZ(-400);
    ExpectPicture({{{150, 500}, kGreen}, {{0, 150}, Color::Black()}, {{0, -400}, kRed}});

    eye.SetActive(false);
    AddPatch(Color::White(), kScreenSize).texture = capture;
    ExpectPicture({{{150, 500}, kGreen}, {{0, -400}, Color::Black()}});
}

TEST_F(RenderTest, OnlyAChangedPictureIsDrawnAgain) {
    Patch& patch = AddPatch(kRed, Vec2(100));
    Patch& unseen = AddPatch(Color::Clear(), Vec2(100));
    Object& eye = Object::Create("Camera");
    eye.Add<Camera>();
    auto& pass = eye.Add<TwoStepPass>();
    const auto texture = Texture::Create(4, 4, kGreen);
    const auto material = MakeMaterial("vec4 Shade() { return vColor; }");
    const std::function<void()> changes[] = {[] {},
                                             [&] { patch.GetObject().Rotate(1); },
                                             [&] { patch.texture = texture; },
                                             [&] { texture->Apply(); },
                                             [&] { pass.material = material; },
                                             [&] { material->SetTexture("_Other", texture); },
                                             [&] { material->SetFloat("_Amount", 1); }};
    for (const auto& change : changes) {
        SCOPED_TRACE(&change - changes);
        change();
        EXPECT_TRUE(Window().DrawIfChanged());
        unseen.GetObject().Rotate(10);
        Step();
        EXPECT_FALSE(Window().DrawIfChanged());
    }

    patch.material = MakeMaterial("vec4 Shade() { return vec4(uTime); }");
    Window().DrawIfChanged();
    Step();
    EXPECT_TRUE(Window().DrawIfChanged());
}

/// Noise, so that a pixel drawn from the wrong place of a picture or at the wrong offset shows.
Shared<Texture> Grain(int size, int seed) {
    Bitmap bitmap(size, size);
    for (int i = 0; i < size * size; ++i) {
        const auto value = static_cast<std::uint8_t>((i * 2654435761u + seed * 40503u) >> 24);
        bitmap.pixels[i] = {value, static_cast<std::uint8_t>(255 - value), static_cast<std::uint8_t>(value / 2), 255};
    }
    return Texture::Create(bitmap);
}

/// A scene, and what changes in it from frame to frame.
struct Redraw {
    const char* what;
    std::function<std::function<void(int frame)>()> build;
    bool drawnInPart = true;
};

TEST_F(RenderTest, APictureDrawnInPartIsThePictureDrawnWhole) {
    const auto onBackdrop = [](auto then) {
        return [then] {
            AddPatch(Color::White(), kScreenSize).texture = Grain(97, 1);
            return then();
        };
    };
    const Redraw scenes[] = {
        {"a picture that moves by fractions of a pixel and turns", onBackdrop([] {
             Patch& patch = AddPatch(Color::White(), {60, 40}, {-100, 200});
             patch.texture = Grain(13, 2);
             return [&patch](int frame) {
                 patch.GetObject().SetAnchoredPosition({-100 + frame * 3.37f, 200 - frame * 1.21f});
                 patch.GetObject().SetAngle(frame * 7.5f);
             };
         })},
        {"a translucent picture that fades out and in, coming and going from the list", onBackdrop([] {
             Patch& patch = AddPatch({1, 1, 1, 0.5f}, Vec2(80), {150, -300});
             patch.texture = Grain(21, 3);
             AddPatch({0, 0, 1, 0.5f}, Vec2(50), {170, -280});
             return [&patch](int frame) { patch.color.a = frame % 4 == 2 ? 0 : 0.25f * (frame % 4); };
         })},
        {"two far-apart changes in one batch", onBackdrop([] {
             Patch& left = AddPatch(kRed, Vec2(30), {-250, -500});
             Patch& right = AddPatch(kRed, Vec2(30), {250, 500});
             return [&left, &right](int frame) {
                 left.color.g = right.color.b = frame * 0.1f;
                 right.GetObject().SetAnchoredPosition({250 - frame * 0.5f, 500});
             };
         })},
        {"a list that scrolls inside a picture mask", onBackdrop([] {
             Patch& window = AddPatch(Color::White(), {300, 400}, {0, 100});
             window.texture = Texture::Create(LowerHalf());
             window.scope = {.mask = DrawScope::Mask::Picture, .showOwnPicture = false};
             Patch& list = AddPatch(Color::White(), {280, 1200}, {0, 0}, &window);
             list.texture = Grain(50, 4);
             return [&list](int frame) { list.GetObject().SetAnchoredPosition({0, frame * 13.3f}); };
         })},
        {"a material that changes with time", onBackdrop([] {
             AddPatch(Color::White(), Vec2(90), {0, -450}).material =
                 MakeMaterial("vec4 Shade() { return vec4(fract(uTime * 3.0), vUv, 1.0); }");
             return [](int) {};
         })},
        {"a fade over the whole screen", onBackdrop([] {
             Patch& fade = AddPatch({0, 0, 0, 0}, kScreenSize);
             return [&fade](int frame) { fade.color.a = frame * 0.05f; };
         }),
         false},
        {"a camera's pass", onBackdrop([] {
             Patch& patch = AddPatch(kGreen, Vec2(40));
             Object& eye = Object::Create("Camera");
             eye.Add<Camera>();
             eye.Add<TwoStepPass>().material = MakeMaterial("vec4 Shade() { return texture(_MainTex, vUv).grba; }");
             return [&patch](int frame) { patch.GetObject().SetAnchoredPosition({frame * 2.5f, 0}); };
         }),
         false},
    };
    Window();
    for (const Redraw& scene : scenes) {
        for (const auto& [surface, keepsPicture] :
             {std::pair{glm::ivec2(640, 1136), false}, {{533, 1000}, false}, {{640, 1136}, true}, {{531, 940}, true}}) {
            SCOPED_TRACE(fmt::format("{}, on {} × {}{}", scene.what, surface.x, surface.y,
                                     keepsPicture ? ", kept in a texture" : ""));
            for (const Ref<Object>& object : Object::SceneRoot().Children()) object->Destroy();
            Step();
            const auto change = scene.build();
            RedrawCheck check(surface, keepsPicture);
            for (int frame = 0; frame < 12; ++frame) {
                change(frame);
                Step();
                check.Compare();
            }
            EXPECT_GE(check.Changed(), 10);
            if (scene.drawnInPart) {
                EXPECT_EQ(check.DrawnInPart(), check.Changed() - 1);
            } else {
                EXPECT_EQ(check.DrawnInPart(), 0);
            }
        }
    }
}

TEST(LetterboxTest, FitsAndCentresTheScreenOnAnySurface) {
    for (const glm::ivec2 surface : {glm::ivec2(640, 1136), {1920, 1080}, {333, 1000}, {559, 993}}) {
        const Letterbox box = Letterbox::Fit(surface.x, surface.y);
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && (box.width == surface.x || box.height == surface.y));
        EXPECT_NEAR(box.width, kScreenSize.x * box.PixelsPerUnit(), 1);
        EXPECT_LT(glm::distance(box.ToScreen(Vec2(surface) / 2.f), kScreenSize / 2.f), 2);
    }
}

TEST_F(RenderTest, GuiTakesTapsTypingAndTheWheelFromTheScene) {
    Object& below = Object::Create("Below");
    below.SetSize(kScreenSize);
    below.Add<Image>();
    int clicks = 0;
    std::string text;
    Vec2 scroll(0);
    Gui::AddHook({&below, [&] {
                      text = Gui::TextField({0, 0, 200, 50}, text);
                      scroll = Gui::BeginScrollView({0, 100, 300, 300}, scroll, {200, 1000});
                      clicks += Gui::Button({0, 0, 200, 50}, "关闭");
                      Gui::EndScrollView();
                  }});
    const auto send = [this](InputEvent event) {
        Input::Push(std::move(event));
        Step(3);
    };
    const auto tap = [&](float x, float yFromTop) {
        send({InputEvent::Kind::PointerDown, {x, kScreenSize.y - yFromTop}});
        send({InputEvent::Kind::PointerUp, {x, kScreenSize.y - yFromTop}});
    };
    Step(2);

    tap(100, 25);
    send({.kind = InputEvent::Kind::Text, .text = "存档x"});
    send({.kind = InputEvent::Kind::KeyDown, .key = Key::Backspace});
    EXPECT_EQ(text, "存档");
    tap(100, 125);
    EXPECT_EQ(clicks, 1);
    send({.kind = InputEvent::Kind::Wheel, .wheel = {0, -1}});
    EXPECT_GT(scroll.y, 0);
    scroll.y = 500;
    Step(2);
    EXPECT_EQ(scroll.y, 500);

    EXPECT_FALSE(EventSystem::Raycast({100, 900}));
    EXPECT_TRUE(EventSystem::Raycast({400, 900}));
    EXPECT_THROW(Gui::Button({}, "outside a hook"), Error);
}

}  // namespace
}  // namespace Quenby
