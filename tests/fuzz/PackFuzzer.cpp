/*
 * Seals each input into a pack file, loads it with the real key and reads its entries. The
 * directory and the key are made once and serve all inputs, while the pack file is replaced each
 * time.
 */
#include "framework/io/FilePackStream.h"
#include "framework/io/PackKey.h"
#include "fuzz/Harness.h"
#include "fuzz/PlainPack.h"
#include "platform/engine/Files.h"
#include "support/Bytes.h"
#include "support/TempDir.h"

using namespace QLX;

namespace {

void ReadEntry(FilePackStream& pack, const FileName& name) {
    IIOStream* first = pack.Open(name, IIOStream::ACCESS_READ);
    if (!first) return;
    const std::string content = ContentOf(*first);
    Require(std::ssize(content) == first->GetSize(), "an entry reads to its end");

    IIOStream* second = pack.Open(name, IIOStream::ACCESS_READ);
    // The first stream is closed while the second is still unread, so the second must not depend
    // on the first for its bytes.
    pack.Close(first);
    Require(second && ContentOf(*second) == content, "an entry's streams share its bytes");
    pack.Close(second);
}

}  // namespace

void Fuzz(std::string_view file) {
    static const TempDir assets;
    static const Array<unsigned char> key = DerivePackKey();
    engine::SetAssetsDirectory(assets.Path());
    std::filesystem::remove(assets.PathOf("media.pack"));
    assets.Write("media.pack", SealPack(file));

    FilePackStream pack;
    if (!pack.LoadFilePack("media.pack", key.GetData(), key.GetCount())) {
        Require(pack.GetFileCount() == 0, "a pack that is refused lists nothing");
    }
    // Runs no rounds for a refused pack, whose count was just required to be 0.
    for (int i = 0; i < pack.GetFileCount(); ++i) ReadEntry(pack, pack.GetFileName(i));
}
