/*
 * Checks how script entries become resources in the process-wide registry, and what is reported
 * when they can't. A test writes loose files or a pack into a temporary assets directory, loads a
 * script and then looks at the registry, the returned LoadResult and the log. The pack is searched
 * before the assets. The assets directory, the pack key, the resource document and the registry
 * are global state, which the fixture sets up and clears around each test. Since a failure is
 * logged once in a process, a test that compares log lines needs resource names that no other test
 * fails with.
 */
#include "framework/graphics/Sprite.h"
#include "framework/io/HeardLog.h"
#include "framework/io/PackKey.h"
#include "framework/model/ModelTesting.h"
#include "framework/resources/AnimationResource.h"
#include "framework/resources/LoadCallback.h"
#include "framework/resources/LoadJob.h"
#include "framework/resources/ModelResource.h"
#include "framework/resources/RawResource.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/resources/Resources.h"
#include "framework/text/TestFont.h"
#include "pack/PackWriter.h"
#include "platform/engine/Files.h"
#include "support/Canvas.h"
#include "support/TempDir.h"

namespace QLX {
namespace {

// Members are built before the constructor body runs, so the canvas is made while the assets
// directory is not yet the temporary one. They are destroyed after the destructor body, so the
// canvas still exists while the registry is purged.
class ResourceLoaderTest : public testing::Test {
protected:
    // The key equals the one the pack is written with. Tests spoil it on purpose, and setting it
    // here again undoes that for the next test.
    ResourceLoaderTest() {
        engine::SetAssetsDirectory(assets.Path());
        g_resKey = DerivePackKey();
    }
    // Clears what outlives the fixture. Without the purge, names left registered would stay as
    // they are when a later test loads them; without the reset of g_resXml, the next test would
    // start with a document already read.
    ~ResourceLoaderTest() override {
        Resources::GetInstance()->Purge();
        g_resXml = XMLParser();
        engine::SetAssetsDirectory("");
    }

    // Drops the LoadResult and returns the script instead, because UnloadResources needs the same
    // entries to know what to remove.
    static ResourceScript Load(const CString<wchar_t>& entries) {
        ResourceScript script;
        script.AddNode(XMLParser(L"<Script>" + entries + L"</Script>").GetRootNode());
        LoadResources(script);
        return script;
    }

    // The counterpart of Load for tests that check the failure count and the first message.
    static LoadResult Try(const CString<wchar_t>& entries) {
        ResourceScript script;
        script.AddNode(XMLParser(L"<Script>" + entries + L"</Script>").GetRootNode());
        return LoadResources(script);
    }

    static std::wstring TextOf(const char* name) {
        CString<wchar_t> text;
        GetTextResource(name, text);
        return text.GetString();
    }

    // Derives the key afresh instead of using g_resKey, so a test that changes g_resKey makes the
    // reader disagree with the pack, whichever of the two happens first.
    void WritePack() { assets.Write(kResourcePackName, pack.Build(DerivePackKey())); }
    /// The last entry's data end the file, and their last byte is a check of the zlib stream.
    void WritePackWithTheLastEntryDamaged() {
        std::string file = pack.Build(DerivePackKey());
        // Only the last entry suffers: the directory and the entries added before it stay
        // readable. A test must therefore add the entry that it wants damaged last.
        file.back() ^= 1;
        assets.Write(kResourcePackName, file);
    }

    // Draws through the canvas's own vertex buffer, so a later canvas.Pixel sees the result.
    void Draw(const AnimationData& picture, Shader shader = SHADER_TEXTURE) {
        Sprite sprite;
        sprite.SetVertexBuffer(canvas.Vertices());
        sprite.SetAnimation(picture);
        sprite.SetShader(shader);
        canvas.Draw(sprite);
    }

    /// An image file of one colour, as large as the canvas.
    std::string Png(uint32_t color) {
        // The picture fills the 256 x 256 canvas, and the OR supplies the alpha that the callers'
        // colours leave out. frame.png is overwritten by each call, which is harmless because its
        // bytes are returned.
        Draw(canvas.MakePicture(256, 256, kOpaqueBlack | color));
        canvas.Save(assets.PathOf("frame.png"));
        return assets.Read("frame.png");
    }

    Canvas canvas{256, 256};
    TempDir assets;
    pack::PackWriter pack;
};

TEST_F(ResourceLoaderTest, LooksInThePackFirstAndTheAssetsSecond) {
    const HeardLog log;
    // The two escaped bytes are one character in UTF-8, U+00E9, so the comparison below also
    // covers decoding.
    pack.Add("game/both.txt", "packed \xC3\xA9");
    WritePack();
    assets.Write("game/both.txt", "loose");
    assets.Write("game/assets/only.txt", "only");
    const wchar_t* entries =
        LR"(<Resource type="raw" name="both" path="Game/Both.TXT"/>
                                 <Resource type="raw" name="only" path="game/assets/only.txt"/>)";
    const ResourceScript script = Load(entries);
    EXPECT_EQ(TextOf("both"), L"packed \u00E9");
    EXPECT_EQ(TextOf("only"), L"only");

    // From here the pack fails its check, but a name that is already registered is not loaded
    // again, so the packed text remains until the script is unloaded.
    g_resKey[0] ^= 1;
    Load(entries);
    EXPECT_EQ(TextOf("both"), L"packed \u00E9") << "what is loaded stays";
    EXPECT_EQ(UnloadResources(script), 2);
    // The second call finds nothing left to remove and still returns 2, so the result is not a
    // count of resources actually removed.
    EXPECT_EQ(UnloadResources(script), 2);
    Load(entries);
    EXPECT_EQ(TextOf("both"), L"loose") << "a pack that fails its check is passed over";

    // The pack's own name and an absolute path come back unchanged.
    EXPECT_EQ(GetResourcePath("media.pack").GetFullPath(), "media.pack");
    EXPECT_EQ(GetResourcePath("/data/assets/x").GetFullPath(), "/data/assets/x");
    EXPECT_TRUE(log.lines.empty()) << "all was found";
}

TEST_F(ResourceLoaderTest, GivesWayToTheAssetsWhenAPackedEntryIsDamaged) {
    pack.Add("game/first.txt", "packed");
    pack.Add("game/damaged.txt", "packed");
    // Damages game/damaged.txt, as it was added last.
    WritePackWithTheLastEntryDamaged();
    assets.Write("game/damaged.txt", "loose");
    const HeardLog log;
    const LoadResult result =
        Try(LR"(<Resource type="raw" name="first" path="game/first.txt"/>
                                      <Resource type="raw" name="kept" path="game/damaged.txt"/>)");
    // Falling back to the loose file counts as success, yet the damaged entry is still logged.
    EXPECT_EQ(result.failures, 0);
    EXPECT_EQ(TextOf("first"), L"packed");
    EXPECT_EQ(TextOf("kept"), L"loose");
    EXPECT_EQ(log.lines, std::vector<std::string>{"resources: cannot read media.pack entry "
                                                  "game\\damaged.txt: it does not inflate to its "
                                                  "6 bytes"});
}

// Four of the five entries fail, each for a different reason: no such file, damaged in the pack
// with no loose copy, not an image, and a font whose parts did not load. "fine" shares its path
// with "unpictured", which shows that the fault lies in the type asked for and not in the file.
TEST_F(ResourceLoaderTest, SaysOnceWhatItCannotReadAndCountsItEachTime) {
    pack.Add("game/text.txt", "no picture");
    pack.Add("game/broken.txt", "packed");
    WritePackWithTheLastEntryDamaged();
    const HeardLog log;
    const wchar_t* entries =
        LR"(<Resource type="raw" name="absent" path="game/absent.txt"/>
        <Resource type="raw" name="broken" path="Game/Broken.txt"/>
        <Resource type="texture" name="unpictured" path="game/text.txt"/>
        <Resource type="raw" name="fine" path="game/text.txt"/>
        <Resource type="font" name="unfounded" data="absent" image="unpictured"/>)";
    // The second pass retries the entries that failed and must count them again, while the log
    // gains nothing.
    for (int load = 0; load < 2; ++load) {
        const LoadResult result = Try(entries);
        EXPECT_EQ(result.failures, 4);
        // The first failure is the first in script order.
        EXPECT_EQ(result.firstFailure,
                  "cannot read absent: game/absent.txt is in neither media.pack nor the assets");
    }
    EXPECT_EQ(TextOf("fine"), L"no picture");
    // Five lines for four failures, because the damaged pack entry is reported once for itself and
    // once for the resource that needed it.
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{
                  "resources: cannot read absent: game/absent.txt is in neither media.pack nor "
                  "the assets",
                  "resources: cannot read media.pack entry game\\broken.txt: it does not inflate "
                  "to its 6 bytes",
                  "resources: cannot read broken: game/broken.txt is damaged in media.pack and "
                  "missing from the assets",
                  "resources: cannot read unpictured: game/text.txt is not a usable texture file",
                  "resources: cannot read unfounded: the resources that it is made of did not "
                  "load"}));
}

// The message for a missing file also gives the reason why the pack was no help. First no pack
// exists, then one exists whose directory does not fit the key. The two names differ so that each
// failure is a new one.
TEST_F(ResourceLoaderTest, SaysWhyThePackCannotBeUsed) {
    EXPECT_EQ(Try(L"<Resource type='raw' name='packless' path='gone.txt'/>").firstFailure,
              "cannot read packless: gone.txt is missing from the assets, and media.pack cannot "
              "be used: it is missing or cannot be opened");
    pack.Add("other.txt", "");
    WritePack();
    // WritePack used the unspoiled key, so one changed bit is enough for the digest to disagree.
    g_resKey[0] ^= 1;
    EXPECT_EQ(Try(L"<Resource type='raw' name='unkeyed' path='gone.txt'/>").firstFailure,
              "cannot read unkeyed: gone.txt is missing from the assets, and media.pack cannot be "
              "used: its directory does not match its digest, so it is damaged or made with "
              "another key");
}

// Each entry but "good" lacks something: a name, a type, a type in the right letter case ("Raw" is
// not "raw"), a file, any content, or content of the right kind. The count of 1 relies on the
// registry being empty when the test starts.
TEST_F(ResourceLoaderTest, SkipsEntriesThatMakeNothing) {
    assets.Write("text", "no image");
    assets.Write("empty", "");
    Load(
        LR"(<Resource type="raw" path="text"/>
             <Resource name="a" path="text"/>
             <Resource name="b" type="Raw" path="text"/>
             <Resource name="c" type="raw" path="missing"/>
             <Resource name="d" type="raw" path="empty"/>
             <Resource name="e" type="texture" path="text"/>
             <Resource name="good" type="raw" path="text"/>
             <Resource name="f" type="font" data="good" image="good"/>)");
    EXPECT_EQ(Resources::GetInstance()->GetResourceCount(), 1);
    EXPECT_EQ(TextOf("good"), L"no image");
}

// A failed attempt leaves no document behind, so the next one reads the file anew. After a success
// the document is kept.
TEST_F(ResourceLoaderTest, ResourceDocumentIsTriedUntilFoundAndThenKept) {
    EXPECT_EQ(GetResourceXML().GetRootNode(), nullptr);
    EXPECT_EQ(LoadResourceXML().failures, 1);
    assets.Write("resources.xml", "<Resources><Startup/></Resources>");
    EXPECT_EQ(LoadResourceXML().failures, 0);
    const XMLNode* startup = GetResourceXML().FindNode(L"Resources/Startup");
    ASSERT_NE(startup, nullptr);
    assets.Write("resources.xml", "<Other/>");
    // Comparing the node's address, and not just its presence, shows that the document was not
    // parsed again after the file changed.
    EXPECT_EQ(GetResourceXML().FindNode(L"Resources/Startup"), startup);
}

// Damage does not stop the document from being used: what was read before the cut can be found,
// but each call reports the failure, also when the document is already held.
TEST_F(ResourceLoaderTest, ACutResourceDocumentIsKeptAndCalledDamagedEachTime) {
    assets.Write("resources.xml", "<Resources><Startup/><Game>");
    const HeardLog log;
    for (int call = 0; call < 2; ++call) {
        const LoadResult result = LoadResourceXML();
        EXPECT_EQ(result.failures, 1);
        EXPECT_EQ(result.firstFailure,
                  "cannot read xml_resources: resources.xml does not close its root element");
    }
    EXPECT_NE(GetResourceXML().FindNode(L"Resources/Game"), nullptr);
    // Said once in a process, so not at all when an earlier test of this one has said its name.
    EXPECT_LE(log.lines.size(), 1u) << testing::PrintToString(log.lines);
}

// Two checks on lists that are loaded as raw resources: ParseList judges whether the text is
// complete, and RequireListNodes whether the expected paths exist. Both return the failure each
// time and log it once.
TEST_F(ResourceLoaderTest, AListThatIsCutShortOrLacksAPartIsDamaged) {
    assets.Write("whole.xml", "<List><a/><b><c/></b></List>");
    assets.Write("cut.xml", "<List><a/><b><c/></b>");
    // White space is content, so the raw resource loads and the failure comes only from parsing.
    // An empty file would not have made a resource at all.
    assets.Write("blank.xml", " \n");
    Load(
        LR"(<Resource type="raw" name="list_whole" path="whole.xml"/>
             <Resource type="raw" name="list_cut" path="cut.xml"/>
             <Resource type="raw" name="list_blank" path="blank.xml"/>)");
    const HeardLog log;
    const struct {
        const char* name;
        const char* failure;  ///< None for a whole list.
    } cases[] = {
        {"list_whole", ""},
        {"list_cut", "cannot read list_cut: cut.xml does not close its root element"},
        {"list_blank", "cannot read list_blank: blank.xml holds no element"},
        {"list_missing", "cannot read list_missing: the list did not load"},
    };
    for (const auto& c : cases) {
        // Parsing twice shows that the result repeats although the log line does not.
        for (int parse = 0; parse < 2; ++parse) {
            XMLParser list;
            const LoadResult result = ParseList(c.name, list);
            EXPECT_EQ(result.failures, *c.failure ? 1 : 0) << c.name;
            EXPECT_EQ(result.firstFailure, c.failure);
            // Read all the same.
            EXPECT_EQ(list.FindNode(L"List/b/c") != nullptr,
                      c.name == std::string("list_whole") || c.name == std::string("list_cut"));
        }
    }

    XMLParser list;
    ParseList("list_whole", list);
    EXPECT_EQ(RequireListNodes("list_whole", list, {L"List/a", L"List/b/c"}).failures, 0);
    // Both List/d and e are absent, yet this is one failure, and it names the first missing path.
    const LoadResult lacking = RequireListNodes("list_whole", list, {L"List/a", L"List/d", L"e"});
    EXPECT_EQ(lacking.failures, 1);
    EXPECT_EQ(lacking.firstFailure, "cannot read list_whole: whole.xml lacks List/d");

    // Once for each list, and not for one that did not load, whose own load says why.
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{
                  "resources: cannot read list_cut: cut.xml does not close its root element",
                  "resources: cannot read list_blank: blank.xml holds no element",
                  "resources: cannot read list_whole: whole.xml lacks List/d"}));
}

// Covers the arithmetic of animations and fonts that cut a part out of a shared texture of 256 x
// 256 pixels.
TEST_F(ResourceLoaderTest, MakesAnimationsAndFontsOverARegisteredTexture) {
    assets.Write("sheet.png", Png(0xFF0000));
    assets.Write("font.psg", TestFontFile().Bytes());
    Load(
        LR"(<Resource type="texture" name="sheet" path="sheet.png"/>
        <Resource type="animation" name="grid" texture="sheet" y="64" w="64" h="32" framesX="2"
                  ox="0.5" scale="0.5"/>
        <Resource type="animation" name="whole" texture="sheet"/>
        <Resource type="animation" name="huge" texture="sheet" scale="1e30"/>
        <Resource type="animation" name="lost" path="missing.png" w="8"/>
        <Resource type="raw" name="data" path="font.psg"/>
        <Resource type="font" name="font" data="data" image="sheet" x="64" srcW="100" srcH="20"
                  scale="2"/>)");

    const AnimationData grid = GetAnimResource("grid");
    // Coordinates are fractions of the texture before scaling: y 64 / 256 is 0.25, w 64 / 256 is
    // 0.25 and h 32 / 256 is 0.125.
    EXPECT_EQ((Vec4{grid.u, grid.v, grid.du, grid.dv}), (Vec4{0, 0.25f, 0.25f, 0.125f}));
    // The scale of 0.5 acts on the size only, 64 x 32 to 32 x 16. framesY is not given and becomes
    // 1.
    EXPECT_EQ((std::array{grid.width, grid.height, grid.frames, grid.framesY}),
              (std::array{32, 16, 2, 1}));
    EXPECT_EQ(grid.ox, 0.5f);
    // Without w and h the part is the whole texture.
    EXPECT_EQ(GetAnimResource("whole").height, 256);
    EXPECT_GT(GetAnimResource("huge").height, 256) << "the size overflowed";
    EXPECT_EQ(GetAnimResource("lost").texture, nullptr);
    // A missing texture still gives usable numbers: 8 / 32 is 0.25. The same 32 shows up as the
    // width for a model whose texture is missing.
    EXPECT_EQ(GetAnimResource("lost").du, 0.25f);

    const Font* font = FindResource<Font>("font");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->GetGlyph(L'b').texture, grid.texture);
    // srcW 100 is rounded up to the power of two 128. In the test font 'b' starts at half the
    // picture, so its left edge is pixel 64 + 64 = 128, which is 0.5 of the sheet.
    EXPECT_EQ(font->GetGlyph(L'b').uMin, (64 + 128 / 2) / 256.f);
    // The advance of 10 in the file times the scale of 2.
    EXPECT_EQ(font->GetGlyph(L'b').advanceX, 20);
}

// Separates two degrees of damage. A header that is one byte short makes the font unusable, which
// is a failure. A file cut after two glyphs gives a font with just those, which is logged but not
// counted.
TEST_F(ResourceLoaderTest, RefusesAFontCutInItsHeaderAndSaysOnceThatOneIsCutLater) {
    const std::string file = TestFontFile().Bytes();
    assets.Write("sheet.png", Png(0xFF0000));
    assets.Write("fonts/headless.psg", file.substr(0, sizeof(FontFileHeader) - 1));
    assets.Write("fonts/cut.psg",
                 file.substr(0, sizeof(FontFileHeader) + 2 * sizeof(FontFileGlyph)));
    const HeardLog log;
    for (int load = 0; load < 2; ++load) {
        // Empties the registry so that the second pass really builds the fonts again. With the
        // fonts still registered, the silence of the log would prove nothing.
        Resources::GetInstance()->Purge();
        const LoadResult result =
            Try(LR"(<Resource type="texture" name="font_sheet" path="sheet.png"/>
            <Resource type="raw" name="fd_headless" path="fonts/headless.psg"/>
            <Resource type="font" name="headless" data="fd_headless" image="font_sheet"/>
            <Resource type="raw" name="fd_cut" path="fonts/cut.psg"/>
            <Resource type="font" name="cut" data="fd_cut" image="font_sheet"/>)");
        EXPECT_EQ(result.failures, 1);
        EXPECT_EQ(result.firstFailure,
                  "cannot read headless: fonts/headless.psg is not a usable font file");
        EXPECT_EQ(FindResource<Font>("headless"), nullptr);
        const auto* cut = FindResource<BitMapFont>("cut");
        ASSERT_NE(cut, nullptr);
        // The file holds whole records for 'a' and 'b', and 'c' would have been the third.
        EXPECT_TRUE(cut->IsValidGlyph(L'b'));
        EXPECT_FALSE(cut->IsValidGlyph(L'c'));
    }
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{
                  "resources: cannot read headless: fonts/headless.psg is not a usable font file",
                  "resources: cannot read cut: fonts/cut.psg is cut short, so it keeps only the "
                  "glyphs that are whole"}));
}

// The same triangle size is reached through a serialized model, an OBJ file, a COLLADA file and
// attributes in the entry itself, so one loop can check them all.
TEST_F(ResourceLoaderTest, ModelsComeFromAnyOfFourSources) {
    MemoryStream file;
    Polygon({{0, 0, 0}, {7, 0, 0}, {0, 1, 0}}).Serialize(file);
    assets.Write("m.jem", ContentOf(file));
    assets.Write("m.obj", "v 0 0 0\nv 7 0 0\nv 0 1 0\nf 1 2 3");
    assets.Write("m.dae", R"(<COLLADA><library_geometries><geometry id="g"><mesh>
        <source id="p"><float_array>0 0 0 2 0 0 0 1 0</float_array>
        <technique_common><accessor stride="3"/></technique_common></source>
        <vertices id="v"><input semantic="POSITION" source="#p"/></vertices>
        <triangles><input semantic="VERTEX" source="#v" offset="0"/><p>0 1 2</p></triangles>
        </mesh></geometry></library_geometries><library_visual_scenes><visual_scene>
        <node><translate>5 0 0</translate><instance_geometry url="#g"/></node>
        </visual_scene></library_visual_scenes></COLLADA>)");
    // The inline model carries leftovers on purpose: a lone 4 after three positions, a triangle
    // that names the absent position 3, and a single trailing index. They are dropped, and one
    // triangle remains.
    Load(
        LR"(<Resource type="animation" name="picture" w="9"/>
        <Resource type="model" name="jem" path="m.JEM" texture="missing"/>
        <Resource type="model" name="obj" path="m.obj" texture="missing" anim="picture"/>
        <Resource type="model" name="dae" path="m.dae"/>
        <Resource type="raw" name="collada" path="m.dae"/>
        <Resource type="model" name="inline" pos="0,0,0, 7 0 0, 0 1 0, 4" uv="0 0 1 0 0 1"
                  tri="0 1 2, 0 1 3, 0"/>)");

    for (const char* name : {"jem", "obj", "dae", "inline"}) {
        const MeshData& mesh = FindResource<ModelResource>(name)->GetModel().GetMeshData();
        // For the COLLADA file the 7 is x 2 in the mesh plus the node's translation of 5.
        EXPECT_EQ(mesh.indices.GetCount(), 3) << name;
        EXPECT_EQ(mesh.bounds.max.x, 7) << name;
    }
    EXPECT_EQ(FindResource<ModelResource>("jem")->GetAnimation().width, 32);
    // With both attributes given, anim wins over the missing texture: 9 is the width of "picture".
    EXPECT_EQ(FindResource<ModelResource>("obj")->GetAnimation().width, 9);
    EXPECT_EQ(FindResource<ModelResource>("dae")->GetAnimation().width, 0);
    Array<Model> models;
    // A raw resource that holds COLLADA text can also be turned into models on request.
    GetModelResource("collada", models);
    EXPECT_EQ(models.GetCount(), 1);
}

// One texture comes from the pack and is shared by name, the other is a loose file belonging to
// its animation, so both routes are reloaded.
TEST_F(ResourceLoaderTest, TexturesComeBackAfterTheContextIsDestroyed) {
    pack.Add("sheet.png", Png(0xFF0000));
    WritePack();
    assets.Write("own.png", Png(0x00FF00));
    Load(
        LR"(<Resource type="texture" name="sheet" path="sheet.png"/>
             <Resource type="animation" name="shared" texture="sheet"/>
             <Resource type="animation" name="own" path="own.png"/>)");
    // The animations are copied once, before the context is lost. The last check therefore shows
    // that ReloadTextures restores the textures which existing copies point to, with no need to
    // fetch the animations again.
    const auto drawn = [this, shared = GetAnimResource("shared"), own = GetAnimResource("own")] {
        Draw(shared);
        const uint32_t first = canvas.Pixel(9, 9);
        Draw(own);
        return std::pair(first, canvas.Pixel(9, 9));
    };
    const auto before = drawn();
    EXPECT_EQ(before, std::pair(0xFF0000U, 0x00FF00U));

    // The device reads its shaders again, from the game's own assets.
    engine::SetAssetsDirectory("");
    canvas.LoseContext();
    // Must come before ReloadTextures, which has to find media.pack and own.png in the temporary
    // directory.
    engine::SetAssetsDirectory(assets.Path());
    EXPECT_NE(drawn(), before);
    ReloadTextures();
    EXPECT_EQ(drawn(), before);
}

// Draws with a texture, unloads it and then draws with none. The record of the second drawing must
// hold a null texture, and not a pointer to the one that is gone.
TEST_F(ResourceLoaderTest, NothingBindsAnUnloadedTexture) {
    assets.Write("own.png", Png(0x00FF00));
    const ResourceScript script = Load(L"<Resource type='animation' name='own' path='own.png'/>");
    Draw(GetAnimResource("own"));
    UnloadResources(script);

    Sprite untextured;
    untextured.SetVertexBuffer(canvas.Vertices());
    untextured.SetShader(SHADER_DIFFUSE);
    // The records are examined inside the callback, while the renderer is at hand. A failed
    // ASSERT_EQ leaves only this lambda, not the test.
    canvas.Draw([&untextured](Renderer& renderer) {
        untextured.Render(renderer);
        ASSERT_EQ(renderer.GetRecords().size(), 1U);
        EXPECT_EQ(renderer.GetRecords()[0].material.textures[0], nullptr);
    });
}

// Runs the job first with an empty script and then with three entries, of which only the last has
// both a name and a type. Even that one does not end up in the registry.
TEST(LoadJob, ReportsProgressAndBadEntriesButLoadsNothing) {
    // Overrides progress only, so DefaultCallback goes on collecting the errors that are checked
    // below.
    struct Listener : DefaultCallback {
        std::string progress;
        void SetLoadProgress(int percent, const char* text) override {
            progress += std::to_string(percent) + " " + text + ";";
        }
    } listener;
    LoadJob job{.callback = &listener};
    LoadResourceMain(job);
    job.script.AddEntry({{L"type", L"raw"}});
    job.script.AddEntry({{L"name", L"a"}});
    job.script.AddEntry({{L"name", L"b"}, {L"type", L"animation"}, {L"path", L"/dev/null"}});
    LoadResourceMain(job);

    // "b" is the third of three entries, so two are behind it: 2 * 100 / 3 is 66. The two bad
    // entries report no progress, and each run ends with 100, even the empty one.
    EXPECT_EQ(listener.progress, "100 Loading complete;66 Loading b;100 Loading complete;");
    // One error from the empty run and two from the second, so the count adds up over both.
    EXPECT_EQ(listener.GetErrorCount(), 3);
    EXPECT_EQ(listener.GetErrorMsg(),
              "LoadResourceMain : empty script\nLoadResourceMain : null resource name\n"
              "LoadResourceMain : null resource type\n");
    EXPECT_EQ(FindResource<IResource>("b"), nullptr);
}

}  // namespace
}  // namespace QLX
