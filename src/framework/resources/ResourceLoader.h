#pragma once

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

/// The key of the resource pack, derived at start-up.
extern Array<unsigned char> g_resKey;
/// A parser for whoever needs one.
extern XMLParser g_xml;
/// "resources.xml", once `GetResourceXML` has loaded it.
extern XMLParser g_resXml;

/// Loads, in order, the entries that are not loaded yet, and skips those that fail. Every call
/// deciphers the pack's directory anew, so load whole scripts at once.
void LoadResources(const ResourceScript& script);
/// Deletes the resources that the script names. Returns the number of its entries.
int UnloadResources(const ResourceScript& script);
/// Gives the registered textures their images again after the GL context was recreated.
void ReloadTextures();

/// The name under which `AssetStream` opens the file.
FileName GetResourcePath(const char* name);
/// Loads "resources.xml" on first use. It has no root while that file is missing.
XMLParser& GetResourceXML();

/// A null resource leaves the parser as it is.
void ParseXML(const RawResource* resource, XMLParser& parser);
/// The same for the raw resource of that name.
void ParseXML(const char* name, XMLParser& parser);
/// Appends the decoded raw resource to `text`, or empties `text` when there is none.
void GetTextResource(const char* name, CString<wchar_t>& text);
/// Reads the raw resource as Collada and appends one model for each of its meshes.
void GetModelResource(const char* name, Array<Model>& models);

}  // namespace QLX
