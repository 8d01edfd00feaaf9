#include "framework/resources/ResourceLoader.h"

#include "framework/core/Unicode.h"
#include "framework/io/AssetStream.h"
#include "framework/io/FilePackStream.h"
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

/// The pack, mounted for as long as this object lives, and the assets behind it.
class ResourceFiles {
public:
    ResourceFiles()
        : m_isMounted(m_pack.LoadFilePack(GetResourcePath(kResourcePackName), g_resKey.GetData(),
                                          g_resKey.GetCount())) {}

    /// Calls `use` with the entry's file, or with null when it has none.
    template <typename Use>
    void With(const ResourceParams& entry, Use use) {
        CString<char> path = Narrow(entry.GetParamValue(L"path"));
        path.MakeLower();

        IIOStreamCreator* home = &m_pack;
        FileName name = path.GetString();
        if (!m_isMounted || !m_pack.Exists(name)) {
            home = &m_assets;
            name = GetResourcePath(path.GetString());
        }
        IIOStream* stream = path.IsEmpty() ? nullptr : home->Open(name, IIOStream::ACCESS_READ);
        use(stream);
        if (stream) home->Close(stream);
    }

private:
    FilePackStream m_pack;
    AssetStream m_assets;
    bool m_isMounted;
};

CString<wchar_t> Decode(const RawResource& resource) {
    MemoryStream stream = resource.Open();
    return ReadText(stream);
}

}  // namespace

void LoadResources(const ResourceScript& script) {
    Resources& resources = *Resources::GetInstance();
    ResourceFiles files;
    for (const ResourceParams& entry : script.GetEntries()) {
        const IResourceMaker* maker = FindMaker(entry.GetType());
        if (!maker || entry.GetName().IsEmpty() || resources.Get(entry.GetName().GetString())) {
            continue;
        }
        files.With(entry, [&](IIOStream* file) { resources.Add(maker->Create(entry, file)); });
    }
    engine::ReleaseFreeMemory();
}

int UnloadResources(const ResourceScript& script) {
    Resources& resources = *Resources::GetInstance();
    for (const ResourceParams& entry : script.GetEntries()) {
        resources.RemoveAndDelete(resources.Get(entry.GetName().GetString()));
    }
    return script.GetResourceCount();
}

void ReloadTextures() {
    const Resources& resources = *Resources::GetInstance();
    ResourceFiles files;
    for (int i = 0; i < resources.GetResourceCount(); ++i) {
        IResource* resource = resources.GetResourceAt(i);
        if (auto* texture = dynamic_cast<Texture*>(resource)) {
            files.With(resource->GetParams(),
                       [&](IIOStream* file) { TextureMaker::Restore(texture, file); });
        } else if (auto* animation = dynamic_cast<AnimationResource*>(resource)) {
            files.With(resource->GetParams(),
                       [&](IIOStream* file) { AnimationMaker::Restore(animation, file); });
        }
    }
}

FileName GetResourcePath(const char* name) {
    const auto path = engine::FullPath(name);
    return path.c_str() +
           (path.starts_with(engine::kAssetPrefix) ? engine::kAssetPrefix.size() : 0);
}

XMLParser& GetResourceXML() {
    if (g_resXml.GetRootNode()) return g_resXml;

    ResourceScript script;
    script.AddEntry({{L"type", L"raw"}, {L"name", L"xml_resources"}, {L"path", L"resources.xml"}});
    LoadResources(script);
    ParseXML("xml_resources", g_resXml);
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

void GetTextResource(const char* name, CString<wchar_t>& text) {
    if (const auto* resource = FindResource<RawResource>(name)) {
        text += Decode(*resource);
    } else {
        text.Clear();
    }
}

void GetModelResource(const char* name, Array<Model>& models) {
    if (const auto* resource = FindResource<RawResource>(name)) {
        ColladaParser().Parse(Decode(*resource), models);
    }
}

}  // namespace QLX
