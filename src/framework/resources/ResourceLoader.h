#pragma once

#include <initializer_list>

#include "framework/core/Array.h"
#include "framework/core/CString.h"
#include "framework/io/FileName.h"
#include "framework/resources/ResourceScript.h"
#include "framework/xml/XMLParser.h"

// A resource's file is looked for in the pack first and in the assets second. All of this runs on
// the game thread.

namespace QLX {

class Model;
class RawResource;

inline constexpr const char* kResourcePackName = "media.pack";
/// The raw resource that holds "resources.xml".
inline constexpr const char* kResourceListName = "xml_resources";

/// The key of the resource pack, derived at start-up.
extern Array<unsigned char> g_resKey;
/// A parser for whoever needs one.
extern XMLParser g_xml;
/// "resources.xml", once `GetResourceXML` has loaded it.
extern XMLParser g_resXml;

/// What one load could not make. Each of those is said once on standard error, and a caller that
/// cannot do without them can refuse to go on.
struct LoadResult {
    int failures = 0;
    /// The line said of the first, as in "cannot read bg_title: game/bg_title.png is ...".
    CString<char> firstFailure;
};

/// Loads, in order, the entries that are not loaded yet, and skips those that fail. Every call
/// deciphers the pack's directory anew, so load whole scripts at once.
LoadResult LoadResources(const ResourceScript& script);
/// Deletes the resources that the script names. Returns the number of its entries.
int UnloadResources(const ResourceScript& script);
/// Gives the registered textures their images again after the GL context was recreated.
void ReloadTextures();

/// The name under which `AssetStream` opens the file.
FileName GetResourcePath(const char* name);
/// Loads "resources.xml" into `g_resXml` unless that is done. A failure is tried again next time.
LoadResult LoadResourceXML();
/// Loads "resources.xml" on first use. It has no root while that file cannot be read.
XMLParser& GetResourceXML();

/// A null resource leaves the parser as it is.
void ParseXML(const RawResource* resource, XMLParser& parser);
/// The same for the raw resource of that name.
void ParseXML(const char* name, XMLParser& parser);
/// Parses the raw resource of that name, one of the lists that the game ships and needs, as
/// `ParseXML` does. A list that does not close its root element is damaged: that is said once and
/// counted, as for a file that cannot be read. One that did not load is counted too.
LoadResult ParseList(const char* name, XMLParser& parser);
/// The same for a list that lacks an element that `paths` name, as `XMLParser::FindNode` finds
/// them.
LoadResult RequireListNodes(const char* name, const XMLParser& list,
                            std::initializer_list<const wchar_t*> paths);
/// Appends the decoded raw resource to `text`, or empties `text` when there is none.
void GetTextResource(const char* name, CString<wchar_t>& text);
/// Reads the raw resource as Collada and appends one model for each of its meshes.
void GetModelResource(const char* name, Array<Model>& models);

}  // namespace QLX
