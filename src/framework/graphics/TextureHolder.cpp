#include "framework/graphics/TextureHolder.h"

#include <utility>

namespace QLX {
namespace {

// A linked list has no destructor, so it still works for textures deleted at exit.
TextureHolder* g_firstHolder = nullptr;

}  // namespace

TextureHolder::TextureHolder() : m_next(std::exchange(g_firstHolder, this)) {}

TextureHolder::~TextureHolder() {
    TextureHolder** link = &g_firstHolder;
    while (*link != this) link = &(*link)->m_next;
    *link = m_next;
}

void TextureHolder::ForgetEverywhere(const ITexture* texture) {
    for (TextureHolder* holder = g_firstHolder; holder; holder = holder->m_next) {
        holder->ForgetTexture(texture);
    }
}

}  // namespace QLX
