/*
 * Turns script entries into registered resources, and reads lists, text and models from the raw
 * ones. LoadResources finds a maker by type, lets ResourceFiles open the file from the pack or the
 * assets, and hands what the maker returns to the Resources registry. Failures gather in a
 * LoadResult that goes back to the caller. The resource list is itself a raw resource, loaded
 * first and then parsed into g_resXml. g_resKey has to be filled before a ResourceFiles is built,
 * since its constructor mounts the pack with that key.
 */
#include "framework/resources/ResourceLoader.h"

#include "framework/core/Unicode.h"
#include "framework/graphics/ITexture.h"
#include "framework/io/AssetStream.h"
#include "framework/io/FilePackStream.h"
#include "framework/io/Unreadable.h"
#include "framework/model/ColladaParser.h"
#include "framework/resources/AnimationResource.h"
#include "framework/resources/RawResource.h"
#include "framework/resources/ResourceMakers.h"
#include "framework/resources/Resources.h"
#include "platform/engine/Files.h"
#include "platform/engine/Memory.h"

namespace QLX {

Array<unsigned char> g_resKey;
XMLParser g_xml;
XMLParser g_resXml;

namespace {

/// Says why the resource of that name cannot be had, once, and counts it.
void CountFailure(const CString<char>& name, const CString<char>& why, LoadResult& result) {
    ReportUnreadable(name.GetString(), why.GetString());
    // The old count is tested, so only the first failure writes the line; later ones just raise
    // the count.
    if (result.failures++ == 0) result.firstFailure = "cannot read " + name + ": " + why;
}

/// The pack, mounted for as long as this object lives, and the assets behind it.
class ResourceFiles {
public:
    // m_pack is declared before m_isMounted, so it is already constructed when this initialiser
    // calls it; the two members must stay in that order. A pack that cannot be mounted is not
    // counted as a failure: files then come from the assets alone.
    ResourceFiles()
        : m_isMounted(m_pack.LoadFilePack(GetResourcePath(kResourcePackName), g_resKey.GetData(),
                                          g_resKey.GetCount())) {}

    /// Calls `use` with the entry's file, or with null when it has none. A damaged entry of the
    /// pack gives way to the assets. Returns false, having said why, when the file is found in
    /// neither.
    template <typename Use>
    bool With(const ResourceParams& entry, LoadResult& result, Use use) {
        CString<char> path = Narrow(entry.GetParamValue(L"path"));
        path.MakeLower();
        if (path.IsEmpty()) {
            use(nullptr);
            return true;
        }

        // The pack is asked for the lower-cased path itself, the assets for what GetResourcePath
        // makes of it.
        const bool inPack = m_isMounted && m_pack.Exists(path.GetString());
        IIOStreamCreator* home = &m_pack;
        IIOStream* stream =
            inPack ? m_pack.Open(path.GetString(), IIOStream::ACCESS_READ) : nullptr;
        if (!stream) {
            home = &m_assets;
            stream = m_assets.Open(GetResourcePath(path.GetString()), IIOStream::ACCESS_READ);
        }
        if (!stream) {
            Fail(entry, result, path + WhereMissing(inPack));
            // The maker still gets its turn, with null: an animation or a model is made even
            // without its file, though the failure is already counted.
            use(nullptr);
            return false;
        }
        use(stream);
        // The stream goes back to the creator that opened it. It is closed as soon as `use`
        // returns, so `use` must not keep the pointer.
        home->Close(stream);
        return true;
    }

    static void Fail(const ResourceParams& entry, LoadResult& result, const CString<char>& why) {
        CountFailure(Narrow(entry.GetName()), why, result);
    }

private:
    // Tells apart a damaged pack entry, a file that is in neither place, and a pack that did not
    // mount, whose own refusal is then quoted.
    CString<char> WhereMissing(bool inPack) const {
        const CString<char> pack = kResourcePackName;
        if (inPack) return " is damaged in " + pack + " and missing from the assets";
        if (m_isMounted) return " is in neither " + pack + " nor the assets";
        return " is missing from the assets, and " + pack +
               " cannot be used: " + m_pack.GetRefusal();
    }

    FilePackStream m_pack;
    AssetStream m_assets;
    bool m_isMounted;
};

// Asked when no file was missing and yet nothing was registered. An entry with a path blames that
// file. One without is treated as a font, and blames the file behind its "data" once both of its
// parts are known to be there.
CString<char> WhyNotMade(const ResourceParams& entry) {
    CString<char> file = Narrow(entry.GetParamValue(L"path"));
    if (file.IsEmpty()) {
        // A font is read from the data of one resource over the texture of another.
        const auto* data = FindResource<RawResource>(entry.GetParamValue(L"data").GetString());
        const auto* image = FindResource<ITexture>(entry.GetParamValue(L"image").GetString());
        if (!data || !image) return "the resources that it is made of did not load";
        file = Narrow(data->GetPath());
    }
    return file + " is not a usable " + Narrow(entry.GetType()) + " file";
}

/// The file of the list of that name, as in "settings.xml".
CString<char> GetListFile(const char* name) {
    const auto* list = FindResource<RawResource>(name);
    return list ? Narrow(list->GetPath()) : CString<char>(name);
}

LoadResult RefuseList(const char* name, const CString<char>& why) {
    LoadResult result;
    CountFailure(name, why, result);
    return result;
}

LoadResult CheckListClosed(const char* name, const XMLParser& list) {
    // A root that is open at the end means that the text broke off; no root at all means that no
    // element was read.
    if (list.IsRootClosed()) return {};
    const char* why = list.GetRootNode() ? " does not close its root element" : " holds no element";
    return RefuseList(name, GetListFile(name) + why);
}

CString<wchar_t> Decode(const RawResource& resource) {
    MemoryStream stream = resource.Open();
    return ReadText(stream);
}

}  // namespace

LoadResult LoadResources(const ResourceScript& script) {
    Resources& resources = *Resources::GetInstance();
    ResourceFiles files;
    LoadResult result;
    for (const ResourceParams& entry : script.GetEntries()) {
        const IResourceMaker* maker = FindMaker(entry.GetType());
        // An unknown type, an empty name and a name already registered are passed over without
        // being counted, so loading a script again only fills in what is not there yet.
        if (!maker || entry.GetName().IsEmpty() || resources.Get(entry.GetName().GetString())) {
            continue;
        }
        bool made = false;
        const bool found = files.With(entry, result, [&](IIOStream* file) {
            made = resources.Add(maker->Create(entry, file));
        });
        // A missing file was counted inside `With`, so only the other failures are counted here.
        // An entry thus adds one failure at most.
        if (found && !made) ResourceFiles::Fail(entry, result, WhyNotMade(entry));
    }
    engine::ReleaseFreeMemory();
    return result;
}

int UnloadResources(const ResourceScript& script) {
    Resources& resources = *Resources::GetInstance();
    for (const ResourceParams& entry : script.GetEntries()) {
        // The lookup is by name alone, so a resource goes even if another script loaded it.
        resources.RemoveAndDelete(resources.Get(entry.GetName().GetString()));
    }
    return script.GetResourceCount();
}

void ReloadTextures() {
    const Resources& resources = *Resources::GetInstance();
    ResourceFiles files;
    // Needed only to call `With`: the count is dropped, but each failure is still reported as it
    // happens.
    LoadResult result;
    for (int i = 0; i < resources.GetResourceCount(); ++i) {
        IResource* resource = resources.GetResourceAt(i);
        // The file is found again through the parameters that the resource keeps, by the same
        // search as when it was loaded.
        if (auto* texture = dynamic_cast<Texture*>(resource)) {
            files.With(resource->GetParams(), result,
                       [&](IIOStream* file) { TextureMaker::Restore(texture, file); });
        } else if (auto* animation = dynamic_cast<AnimationResource*>(resource)) {
            files.With(resource->GetParams(), result,
                       [&](IIOStream* file) { AnimationMaker::Restore(animation, file); });
        }
    }
}

FileName GetResourcePath(const char* name) {
    const auto path = engine::FullPath(name);
    // Skips the asset prefix where the full path starts with it; any other path is passed on
    // whole.
    return path.c_str() +
           (path.starts_with(engine::kAssetPrefix) ? engine::kAssetPrefix.size() : 0);
}

LoadResult LoadResourceXML() {
    // The root node is the mark that the list was parsed. After a failed load nothing is parsed,
    // so the root stays null and the next call tries again.
    if (!g_resXml.GetRootNode()) {
        ResourceScript script;
        // The list cannot name itself, so its entry is written here. Its name must equal
        // kResourceListName, under which ParseXML looks it up.
        script.AddEntry(
            {{L"type", L"raw"}, {L"name", L"xml_resources"}, {L"path", L"resources.xml"}});
        if (LoadResult loaded = LoadResources(script); loaded.failures > 0) return loaded;
        ParseXML(kResourceListName, g_resXml);
    }
    // A damaged document is kept, and said to be damaged each time.
    return CheckListClosed(kResourceListName, g_resXml);
}

XMLParser& GetResourceXML() {
    LoadResourceXML();
    return g_resXml;
}

void ParseXML(const RawResource* resource, XMLParser& parser) {
    if (!resource) return;
    MemoryStream stream = resource->Open();
    parser.Parse(&stream);
}

void ParseXML(const char* name, XMLParser& parser) {
    ParseXML(FindResource<RawResource>(name), parser);
}

LoadResult ParseList(const char* name, XMLParser& parser) {
    const auto* list = FindResource<RawResource>(name);
    if (!list) {
        // Not said here: its own load has said why, or the list that should name it is damaged.
        return {.failures = 1,
                .firstFailure = "cannot read " + CString<char>(name) + ": the list did not load"};
    }
    ParseXML(list, parser);
    // Has to follow the parse, whose outcome it reads from the parser.
    return CheckListClosed(name, parser);
}

LoadResult RequireListNodes(const char* name, const XMLParser& list,
                            std::initializer_list<const wchar_t*> paths) {
    for (const wchar_t* path : paths) {
        // Stops at the first path that is missing, so one failure at most is counted, however many
        // are absent.
        if (!list.FindNode(path))
            return RefuseList(name, GetListFile(name) + " lacks " + Narrow(path));
    }
    return {};
}

void GetTextResource(const char* name, CString<wchar_t>& text) {
    if (const auto* resource = FindResource<RawResource>(name)) {
        text += Decode(*resource);
    } else {
        text.Clear();
    }
}

void GetModelResource(const char* name, Array<Model>& models) {
    // Without such a resource `models` stays as it was, whereas GetTextResource empties its
    // output.
    if (const auto* resource = FindResource<RawResource>(name)) {
        ColladaParser().Parse(Decode(*resource), models);
    }
}

}  // namespace QLX
