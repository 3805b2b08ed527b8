/*
 * Draws queued pictures offscreen, reads the pixels back and compares colours, along with the
 * counts of draw calls, quads and texture bytes. The fixture paints its own sprites, begins a list
 * for its camera and lets a test queue into it; Draw then renders, keeps the picture for At to
 * read, and begins the list anew. Texture memory is followed from one scene to the next, where
 * another camera stands for another scene. Further tests cover the scene's skipping of sprites out
 * of view, the packing of atlas pages, and the memory that the delivered content takes.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "platform/render/draw_list.h"
#include "platform/render/offscreen.h"
#include "platform/render/sprite_renderer.h"
#include "support/scratch_folder.h"
#include "support/test_platform.h"

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
constexpr Sorting kInterface{kInterfaceLayer};
constexpr Rect kScreen{{0, 0}, {128, 128}};

// Sprites of 16 by 16 pixels, in flat colours that a test can tell apart.
struct TestSprites : ScratchFolder {
    TestSprites() {
        // Writes a PNG whose colour at each pixel comes from colourAt, with row 0 at the top.
        const auto paint = [&](const std::string& name, auto colourAt) {
            Bitmap bitmap{{16, 16}};
            for (int i = 0; i < 256; ++i) {
                const Color colour = colourAt(i % 16, i / 16);
                std::uint8_t* byte = bitmap.At(i % 16, i / 16);
                for (const float value : {colour.r, colour.g, colour.b, colour.a}) *byte++ = std::lround(value * 255);
            }
            EXPECT_TRUE(bitmap.SavePng(File("sprites/" + name + ".png")));
        };
        paint("set/red", [](int, int) { return kRed; });
        paint("set/corner", [](int x, int y) { return x < 8 && y < 8 ? kGreen : kWhite.WithAlpha(0); });
        paint("set/frame", [](int x, int y) { return std::min({x, y, 15 - x, 15 - y}) < 4 ? kGreen : kBlue; });
        paint("set/unit", [](int, int) { return Color{0.2f, 0.2f, 0.2f}; });
        // White marks where the team's colour is added, so only the left half of the unit takes
        // it.
        paint("set/unit.mask", [](int x, int) { return x < 8 ? kWhite : kBlack; });
        for (const char* name : {"own/picture", "own/other"}) paint(name, [](int, int) { return kBlue; });

        // The entry's brace is left open so that a border or mask can be appended. A pivot of (0,
        // 16) is the lower left corner, as rows count downwards: drawn at (16, 0), a sprite covers
        // 16 to 32 across and 0 to 16 up.
        const std::string entry = R"(: {"size": [16, 16], "pivot": [0, 16], "density": 1)";
        Put("sprites/atlases.json", R"({"atlas": ["set"], "": ["own"]})");
        // "lost" is listed here but no picture is painted for it, which gives a known sprite
        // without pixels.
        Put("sprites/set.json", "{\"red\"" + entry + "}, \"corner\"" + entry + "}, \"lost\"" + entry + "}, \"frame\"" +
                                    entry + ", \"border\": [4, 4, 4, 4]}, \"unit\"" + entry + ", \"mask\": true}}");
        Put("sprites/own.json", "{\"picture\"" + entry + "}, \"other\"" + entry + "}}");
        // Content is opened on this folder alone, so the fonts for AddText have to be reachable
        // from it.
        std::filesystem::create_directory_symlink(HEXBROOD_ASSETS "/fonts", File("fonts"));
    }
};

MATCHER_P(IsAbout, colour, "") {
    *result_listener << "it is " << arg.r << " " << arg.g << " " << arg.b;
    // 0.012 lets each channel be off by 3 of 255 steps, which leaves room for rounding in
    // blending. Alpha is not compared.
    return std::max({std::abs(arg.r - colour.r), std::abs(arg.g - colour.g), std::abs(arg.b - colour.b)}) < 0.012f;
}

// A unit of the world is a pixel, with the origin in the screen's corner.
struct RendererTest : testing::Test {
    RendererTest() {
        camera.position = {64, 64};
        // Half the height of the view: 64 about the centre (64, 64) shows 0 to 128.
        camera.orthographicSize = 64;
        list.Begin(camera);
    }

    const Sprite& Get(const char* name) { return *content.sprites.Get(name); }
    // The text is laid out at its given size and only the transform scales it, so the renderer has
    // to find the sharpness for the final size by itself.
    void AddText(Sorting sorting, const char* text, float size, Vec2 at, float scale = 1) {
        list.AddText(sorting, content.fonts.Layout(text, {size, true}), Affine::From(at, 0, {scale, scale}), kWhite);
    }
    // The list is begun again last, so that whatever a test queues next starts from an empty list.
    // A test that draws for another camera calls the screen directly.
    void Draw() {
        screen.Draw(list);
        picture = screen.Read();
        list.Begin(camera);
    }
    Color At(int x, int y) const {
        // The picture's rows run downwards and the world's y upwards: y 0 is row 127.
        const std::uint8_t* pixel = picture.At(x, 127 - y);
        return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f};
    }

    // The order matters: the files must exist before content opens the folder, and the camera and
    // screen are built on members above them.
    TestSprites sprites;
    Content content{sprites.path};
    Display display{.size = kScreen.max};
    Camera camera{display};
    Offscreen screen{content};
    DrawList list;
    Bitmap picture;
};

TEST_F(RendererTest, DrawsByLayerThenOrderThenArrival) {
    // In turn: the layer outweighs the order, a higher order wins within a layer, negative orders
    // compare as numbers, and the interface lies above layer 254.
    const std::pair<Sorting, Sorting> topAndBottom[] = {{{Layer{1}, -9}, {Layer{0}, 9}},
                                                        {{Layer{1}, 1}, {Layer{1}, -1}},
                                                        {{Layer{1}, -1}, {Layer{1}, -2}},
                                                        {kInterface, {Layer{254}, 9}}};
    for (const auto& [top, bottom] : topAndBottom) {
        // Only the last of 40 equals is green, so arrival must decide among them. The bottom fill
        // is queued after all of these and must still end up below.
        for (int i = 0; i < 40; ++i) list.AddFill(top, {}, kScreen, i < 39 ? kBlue : kGreen);
        list.AddFill(bottom, {}, kScreen, kRed);
        Draw();
        EXPECT_THAT(At(64, 64), IsAbout(kGreen));
    }
}

TEST_F(RendererTest, PaintsTintsMasksAndAddsInOneDrawCall) {
    list.AddSprite({}, Get("set/unit"), {}, {.team = {0.6f, 0, 0.4f}});
    list.AddFill({}, {}, {{16, 0}, {128, 16}}, kBlue);
    list.AddSprite({}, Get("set/red"), {.origin = {16, 0}}, {kWhite.WithAlpha(0.5f)});
    list.AddSprite({}, Get("set/red"), {.origin = {32, 0}}, {.color = {0.5f, 1, 1}, .additive = true});
    // Mirrored about its pivot at x 64, the sprite covers 48 to 64, and its green corner moves to
    // 56 to 64, in the upper half.
    list.AddSprite({}, Get("set/corner"), Affine::From({64, 0}, 0, {-1, 1}), {});
    list.AddSprite({}, Get("set/lost"), {.origin = {64, 0}}, {});
    // Starts one pixel past the right edge, so it must not count as a quad.
    list.AddSprite({}, Get("set/red"), {.origin = {129, 0}}, {});
    Draw();
    // The mask adds the team's colour to the grey: 0.2 + 0.6, 0.2 + 0 and 0.2 + 0.4. At x 13 the
    // mask is black and the grey stays.
    EXPECT_THAT(At(2, 8), IsAbout(Color{0.8f, 0.2f, 0.6f}));
    EXPECT_THAT(At(13, 8), IsAbout(Color{0.2f, 0.2f, 0.2f}));
    EXPECT_THAT(At(24, 8), IsAbout(Color{0.5f, 0, 0.5f}));
    // Additive light leaves the blue beneath whole and adds red tinted to 0.5, where the
    // half-transparent sprite before it halves the blue.
    EXPECT_THAT(At(40, 8), IsAbout(Color{0.5f, 0, 1}));
    EXPECT_THAT(At(60, 12), IsAbout(kGreen)) << "the top left corner, mirrored";
    for (const auto& [x, y] : {std::pair(52, 12), {60, 4}, {72, 8}}) EXPECT_THAT(At(x, y), IsAbout(kBlue));
    EXPECT_EQ(screen.Stats().drawCalls, 1u);
    // The unit, the fill, two reds and the corner; the sprite without pixels and the one out of
    // view are left out.
    EXPECT_EQ(screen.Stats().quads, 5u);
}

TEST_F(RendererTest, NeighboursInTheAtlasNeverShowThrough) {
    // One side enlarges the 16 pixels and the other shrinks them. Either way the outermost pixels
    // are where a neighbouring sprite would bleed in.
    for (const float side : {128.f, 5.f}) {
        list.AddStretched({}, Get("set/red"), {}, {{0, 0}, {side, side}}, {});
        Draw();
        for (const int corner : {0, static_cast<int>(side) - 1}) EXPECT_THAT(At(corner, corner), IsAbout(kRed));
    }
}

TEST_F(RendererTest, MaskedAndPlainSpritesByTurnsKeepTheirOrderInFewDrawCalls) {
    for (int i = 0; i < 200; ++i) {
        list.AddStretched({}, Get("set/red"), {}, {{0, 0}, {200.f + i % 50, 200}}, {});
        // Units stand at x 0 and 32 by turns. The last red covers all before it and the last unit,
        // at 32, comes after it, so x 2 must be red and x 34 show the unit with its blue: 0.2 +
        // 0.8 = 1. A draw call for every change of sprite would make 400.
        list.AddSprite({}, Get("set/unit"), {.origin = {i % 2 * 32.f, 0}}, {.team = {0, 0, 0.8f}});
    }
    Draw();
    EXPECT_THAT(At(2, 8), IsAbout(kRed));
    EXPECT_THAT(At(34, 8), IsAbout(Color{0.2f, 0.2f, 1}));
    EXPECT_LE(screen.Stats().drawCalls, 40u);
}

TEST_F(RendererTest, ANineSliceKeepsItsBorderAndHasNoSeams) {
    // The fraction in the origin puts the inner edges between pixels. At half opacity an overlap
    // of two slices would show as 0.75 and a gap as 0, while the frame's green or blue alone gives
    // 0.5.
    list.AddNineSlice(kInterface, Get("set/frame"), {.origin = {0.3f, 0.3f}}, kScreen, {kWhite.WithAlpha(0.5f)});
    Draw();
    for (int i = 0; i < 128; ++i) EXPECT_NEAR(At(i, i).g + At(i, i).b, 0.5, 0.012) << i;
    EXPECT_THAT(At(2, 64), IsAbout(Color{0, 0.5f, 0}));
    // A border of 4 that was stretched with the rest would be 32 wide and still green here.
    EXPECT_THAT(At(16, 64), IsAbout(Color{0, 0, 0.5f}));
}

TEST_F(RendererTest, TheGreyFilterSparesTheInterfaceAndTheClipSparesTheWorld) {
    camera.grayScale = 1;
    // The fixture had already begun the list before the filter was set, so it is begun again.
    list.Begin(camera);
    list.SetClip(Rect{{10, 20}, {30, 40}});
    list.AddFill({}, {}, kScreen, kRed);
    list.AddFill(kInterface, {}, kScreen, kGreen);
    Draw();
    for (const auto& [x, y] : {std::pair(10, 20), {29, 39}}) EXPECT_THAT(At(x, y), IsAbout(kGreen));
    // The clip's far edges are exclusive: row 39 is inside and row 40 is not. Outside it the red
    // world shows, unclipped, as a grey of 0.3.
    for (const auto& [x, y] : {std::pair(9, 20), {29, 40}}) EXPECT_THAT(At(x, y), IsAbout(Color{0.3f, 0.3f, 0.3f}));
}

TEST_F(RendererTest, LabelledPanelsShareDrawCallsYetAPanelStillCoversAnEarlierText) {
    for (float y = 0; y < 128; y += 32) {
        list.AddStretched(kInterface, Get("set/red"), {}, {{0, y}, {64, y + 24}}, {});
        AddText(kInterface, "HH", 16, {4, y + 22});
    }
    Draw();
    // No panel touches a text queued before it, so the four panels can go in one call and the four
    // texts in the next, though they were queued by turns.
    EXPECT_EQ(screen.Stats().drawCalls, 2u);

    AddText(kInterface, "HH", 60, {4, 100});
    // This panel does overlap the earlier text, so it may not be moved ahead to join other
    // sprites: no letter may show along the row.
    list.AddStretched(kInterface, Get("set/red"), {}, kScreen, {});
    Draw();
    for (int x = 0; x < 128; ++x) ASSERT_THAT(At(x, 64), IsAbout(kRed));
}

TEST_F(RendererTest, TextIsSharpAtEveryScaleAndZoomingDoesNotGrowTheTextures) {
    const size_t bytes = screen.Stats().textureBytes;
    // Steps of two per cent, about a hundred in all, pass through many glyph sizes, as a smooth
    // zoom does.
    for (float scale = 0.5f; scale < 4; scale *= 1.02f) {
        for (const Sorting sorting : {kInterface, Sorting{}}) {
            AddText(sorting, "I", 30, {8.4f, 64 + 19 * scale}, scale);
            // These letters only fill up the glyph textures. They are red and start at x 70, so
            // the count of green below sees the "I" alone.
            list.AddText(sorting, content.fonts.Layout("ABCDEFGHJKLMNOPQRSTUVWXYZ", {30}, 30),
                         {{scale, 0}, {0, scale}, {70, 128}}, kRed);
            Draw();
            int solid = 0, soft = 0;
            for (int x = 0; x < 64; ++x)
                solid += At(x, 64).g > 0.85f, soft += At(x, 64).g > 0.15f && At(x, 64).g <= 0.85f;
            // Interface text at scales below 2 is expected on whole pixels, with at most one soft
            // pixel on each side of the stem. Elsewhere the stem may fall between pixels, hence
            // the wider limit.
            const bool snapped = sorting.layer == kInterfaceLayer && scale < 2;
            ASSERT_TRUE(solid >= 1 && soft <= (snapped ? 2 : 4))
                << "scale " << scale << ": " << solid << " solid, " << soft << " soft";
        }
    }
    for (char32_t i = 0; i < 200; ++i) {  // several pages' worth, never much at once
        // Spells successive characters in UTF-8, six bits of i in the last byte and the rest in
        // the second: i = 70 gives 0x91 and 0x86.
        const char character[] = {'\xE5', static_cast<char>(0x90 + i / 64), static_cast<char>(0x80 + i % 64), 0};
        AddText({}, character, 120, {0, 140});
        Draw();
        // Each character must really be drawn, since leaving it out would also keep the texture
        // bytes from growing.
        ASSERT_EQ(screen.Stats().quads, 1u);
    }
    EXPECT_EQ(screen.Stats().textureBytes, bytes);
}

TEST_F(RendererTest, APictureIsLetGoWhenUnusedAndComesBack) {
    const size_t bytes = screen.Stats().textureBytes;
    for (int round = 0; round < 2; ++round) {
        list.AddSprite({}, Get("own/picture"), {}, {});
        Draw();
        EXPECT_THAT(At(8, 8), IsAbout(kBlue));
        EXPECT_GT(screen.Stats().textureBytes, bytes);
        // Draw has left the list empty, so these frames count as ones in which the picture is not
        // used.
        for (int frame = 0; frame < 200; ++frame) screen.Prepare(list);
        EXPECT_EQ(screen.Stats().textureBytes, bytes);
    }
}

TEST_F(RendererTest, AnAtlasThatTheNextSceneDoesNotDrawIsLetGoAndComesBack) {
    const size_t bytes = screen.Stats().textureBytes;
    list.AddSprite({}, Get("set/red"), {}, {});
    Draw();
    const size_t withAtlas = screen.Stats().textureBytes;
    ASSERT_GT(withAtlas, bytes);
    for (int frame = 0; frame < 200; ++frame) screen.Prepare(list);  // the same scene keeps it, drawn or not
    EXPECT_EQ(screen.Stats().textureBytes, withAtlas);

    // It looks at the same place, so the renderer can tell the scenes apart only by the camera
    // object itself.
    Camera next{display};
    next.position = camera.position;
    next.orthographicSize = camera.orthographicSize;
    for (int frame = 0; frame < 40; ++frame) {
        list.Begin(next);
        screen.Prepare(list);
    }
    EXPECT_EQ(screen.Stats().textureBytes, bytes);
    list.Begin(next);
    list.AddSprite({}, Get("set/red"), {}, {});
    // The fixture's Draw would begin the list for the old camera again, and with it the old scene.
    screen.Draw(list);
    picture = screen.Read();
    EXPECT_THAT(At(8, 8), IsAbout(kRed));
    EXPECT_EQ(screen.Stats().textureBytes, withAtlas);
}

TEST_F(RendererTest, TheLastScenesAtlasIsLetGoBeforeTheNextSceneLoadsAPicture) {
    list.AddSprite({}, Get("own/picture"), {}, {});
    Draw();
    const size_t withPicture = screen.Stats().textureBytes;
    list.AddSprite({}, Get("set/red"), {}, {});
    Draw();
    ASSERT_GT(screen.Stats().textureBytes, withPicture);

    Camera next{display};
    next.position = camera.position;
    next.orthographicSize = camera.orthographicSize;
    list.Begin(next);
    list.AddSprite({}, Get("own/other"), {}, {});
    screen.Draw(list);
    // The two pictures are of equal size, so equal bytes mean that both the old picture and the
    // atlas went before this frame was over.
    EXPECT_EQ(screen.Stats().textureBytes, withPicture);
}

TEST_F(RendererTest, APictureIsLetGoAtOnceWhenAnotherTakesItsPlace) {
    list.AddSprite({}, Get("own/picture"), {}, {});
    Draw();
    const size_t bytes = screen.Stats().textureBytes;
    list.AddSprite({}, Get("own/other"), {}, {});
    Draw();
    // A single frame is enough here, unlike for a picture that nothing replaces. Both being 16 by
    // 16, the total stays the same.
    EXPECT_EQ(screen.Stats().textureBytes, bytes);
}

TEST_F(RendererTest, DrawsMoreQuadsThanSixteenBitsCanIndex) {
    // 20,000 quads have 80,000 corners, more than the 65,536 that 16 bits can number. Only the
    // last is green, so an index that wrapped around would leave red on top.
    for (int i = 0; i < 20'000; ++i) list.AddFill({}, {}, {{0, 0}, {1, 1}}, i < 19'999 ? kRed : kGreen);
    Draw();
    EXPECT_THAT(At(0, 0), IsAbout(kGreen));
}

// A flush amid a frame would make a GPU that draws in tiles write the half-drawn frame out and read it back in. Its
// driver also frees what is deleted by itself, where a software rasteriser must be walked through its places.
TEST_F(RendererTest, OnlyASoftwareRasteriserIsHandedACrowdedFrameInPartsAndWalkedWhenTexturesGo) {
    const std::pair<const char*, bool> namesAndSoftware[] = {{"Mali-G78", false},
                                                             {"Adreno (TM) 650", false},
                                                             {"PowerVR Rogue GE8320", false},
                                                             {"Apple GPU", false},
                                                             {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
                                                             {"SwiftShader Device (Subzero)", true},
                                                             {"Software Rasterizer", true}};
    for (const auto& [name, software] : namesAndSoftware) {
        // The given name takes the place of the driver's own, so one machine can test every case.
        Offscreen named(content, name);
        // The limit itself must still go out in one part, and one quad more in two. The last quad
        // is green, which also shows that the parts keep their order.
        for (const int quads : {2000, 2001}) {
            for (int i = 0; i < quads; ++i) list.AddFill({}, {}, {{0, 0}, {1, 1}}, i < quads - 1 ? kRed : kGreen);
            named.Draw(list);
            picture = named.Read();
            list.Begin(camera);
            EXPECT_THAT(At(0, 0), IsAbout(kGreen)) << name;
            EXPECT_EQ(named.Stats().parts, software && quads > 2000 ? 2 : 1) << name << ", " << quads << " quads";
        }
        for (const char* shown : {"own/picture", "own/other"}) {  // the second lets go of the first
            list.AddSprite({}, Get(shown), {}, {});
            named.Draw(list);
            list.Begin(camera);
        }
        // Only the second picture lets a texture go, hence one walk and not two.
        EXPECT_EQ(named.Stats().walks, software ? 1 : 0) << name;
    }
}

// The scene skips what it knows to be out of view; whatever moves the picture must bring it back.
TEST_F(RendererTest, ASpriteSkippedOutOfViewReturnsWhenAnythingMovesItsPicture) {
    MemoryFolder data;
    SilentAudio audio;
    Platform platform(content, data, audio, 1);
    platform.display.size = kScreen.max;
    Scene scene(platform);
    scene.camera.position = camera.position;
    scene.camera.orthographicSize = camera.orthographicSize;
    SceneObject& holder = scene.Root().AddChild();
    SceneObject& object = holder.AddChild();
    // The sprite reaches from 130 to 146, beyond the view's edge at 128. Flipped about its pivot
    // it reaches from 114 to 130, and with the holder 20 to the left from 110 to 126, both in
    // view.
    object.SetLocalPosition({130, 64});  // just past the right edge, but for its mirror image
    SpriteRenderer& renderer = object.Add<SpriteRenderer>(nullptr, Sorting{});

    const std::pair<std::function<void()>, size_t> stepsAndSpritesShown[] = {
        {[] {}, 0},
        {[&] { renderer.sprite = &Get("set/red"); }, 0},
        {[&] { renderer.flipX = true; }, 1},
        {[&] { renderer.flipX = false; }, 0},
        {[&] {
             holder.SetLocalPosition({-20, 0});
         },
         1},
        {[&] { holder.SetLocalPosition({}); }, 0},
        {[&] {
             // Moved while inactive, it must be looked at afresh when it is switched on, and not
             // be judged by where it was before.
             object.SetActive(false);
             object.SetLocalPosition({100, 64});
             object.SetActive(true);
         },
         1},
        {[&] { scene.camera.position.x = -100; }, 0},
        {[&] { scene.camera.position.x = 64; }, 1},
    };
    for (size_t step = 0; step < std::size(stepsAndSpritesShown); ++step) {
        stepsAndSpritesShown[step].first();
        // The second frame, in which nothing has changed, checks what the scene remembers from the
        // first.
        for (int frame = 0; frame < 2; ++frame) {
            scene.Draw(list);
            EXPECT_EQ(list.Size(), stepsAndSpritesShown[step].second) << "step " << step << ", frame " << frame;
        }
    }
}

TEST(PackPage, TakesTheSmallestPageAndLeavesOverWhatTheLargestCannotHold) {
    // Four squares of 60 take 240 of a row's 256, so eight need two rows, 120 high, and the next
    // page height is 128.
    EXPECT_EQ(PackPage(std::vector<PixelSize>(8, {60, 60}), 256).size, (PixelSize{256, 128}));

    Dice dice(1);
    std::vector<PixelSize> sizes(200);
    for (PixelSize& size : sizes) size = {dice.Range(4, 60), dice.Range(4, 60)};
    const PackedPage page = PackPage(sizes, 256);
    std::vector<Rect> taken;
    for (size_t i = 0; i < sizes.size(); ++i) {
        // No place means that the size was left over, which has to happen here: the sizes average
        // about 32 by 32, some 200,000 pixels in all against 65,536 on the largest page.
        if (!page.places[i]) continue;
        const Vec2 corner(page.places[i]->x, page.places[i]->y);
        const Rect rect{corner, corner + Vec2(sizes[i].width, sizes[i].height)};
        EXPECT_TRUE(rect.max.x <= 256 && rect.max.y <= page.usedHeight && page.usedHeight <= 256);
        EXPECT_TRUE(std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(rect); }));
        taken.push_back(rect);
    }
    // Guards against a packer that passes the checks above by placing next to nothing.
    EXPECT_TRUE(taken.size() > 20 && taken.size() < sizes.size());
}

// Sprites of many shapes, as the atlases have them, leave little of the rows that they take unused.
TEST(PackPage, LeavesLittleRoomUnderTheLargest) {
    Dice dice(2);
    std::vector<PixelSize> sizes(300);
    for (size_t i = 0; i < sizes.size(); ++i) {
        const int most = i < 20 ? 100 : 16;  // a few buildings among many small pieces
        // Multiples of 4, from 8 to 64, and up to 400 for the first 20.
        sizes[i] = {dice.Range(2, most) * 4, dice.Range(2, most) * 4};
    }
    const PackedPage page = PackPage(sizes, 4096);
    double area = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        ASSERT_TRUE(page.places[i]);
        area += sizes[i].width * sizes[i].height;
    }
    // Measured against the height in use and not the page's, which may be larger than the rows
    // taken.
    EXPECT_GT(area / (page.size.width * page.usedHeight), 0.975);
}

TEST(DeliveredTextures, AllAtlasesAndTwoPicturesFitIn160Megabytes) {
    Offscreen screen(TestContent());
    TestPlatform world;
    for (const auto& [name, sprite] : TestContent().sprites.All()) {
        // Every sprite that belongs to an atlas gets an object, so one frame calls for all the
        // atlases at once, together with the two pictures.
        if (!sprite.atlas.empty() || name == "pictures/campaign" || name == "pictures/mission_0")
            world.scene.Root().AddChild(name).Add<SpriteRenderer>(&sprite, Sorting{});
    }
    world.RunFrames(1);
    screen.Draw(world.scene);
    // The shift rounds down to whole megabytes.
    EXPECT_LE(screen.Stats().textureBytes >> 20, 160u);
}

}  // namespace

double ResidentMegabytes() {
    double pages = 0;
    // On Linux the second number in this file is the resident size in pages; the first, the total
    // size, is read into the same variable and overwritten.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(getpagesize()) / (1 << 20);
}

// A rasteriser that is handed a frame in parts may hold on to what each part drew with for long after.
TEST(DeliveredTextures, AnAtlasLetGoAfterACrowdedFrameGivesBackItsMemory) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer holds on to freed memory itself";
#endif
    Offscreen screen(TestContent());
    const Display display;
    // Two cameras stand for two scenes, so moving from board to menu gives the renderer reason to
    // let the atlas go.
    const Camera board(display), menu(display);
    DrawList list;
    list.Begin(board);
    const Sprite& unit = *TestContent().sprites.Get("terran/tank_A_stand");
    for (int i = 0; i < 8000; ++i) {
        // A grid of 100 across and 80 down; i = 250 stands in column 50 of row 2, at (0, -476).
        // 8000 quads are well over the 2000 that a software rasteriser is handed at once.
        list.AddSprite({}, unit, Affine::From({i % 100 * 20.f - 1000, i / 100 * 12.f - 500}, 0, {1, 1}), {});
    }
    screen.Draw(list);
    const double withAtlas = ResidentMegabytes();
    const double atlasMegabytes = static_cast<double>(screen.Stats().textureBytes) / (1 << 20);
    ASSERT_GT(atlasMegabytes, 20);

    const Sprite& button = *TestContent().sprites.Get("skin/button");
    // Several frames are drawn, not just one, because the memory may be given back only some time
    // after the texture is deleted.
    for (int frame = 0; frame < 40; ++frame) {
        list.Begin(menu);
        list.AddSprite({}, button, {}, {});
        screen.Draw(list);
    }
    const double letGo = atlasMegabytes - static_cast<double>(screen.Stats().textureBytes) / (1 << 20);
    ASSERT_GT(letGo, 20);
    // Half is allowed for whatever else the process allocates meanwhile: if 60 megabytes of
    // texture go, the resident size must drop by more than 30.
    EXPECT_LT(ResidentMegabytes(), withAtlas - letGo / 2);
}
