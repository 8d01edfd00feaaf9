#pragma once

namespace QLX {

class ITexture;

/// The base of whatever keeps texture pointers from one draw to the next. It hears of every
/// texture that is deleted, so that a unit which nobody sets again cannot bind a dead one.
class TextureHolder {
public:
    TextureHolder(const TextureHolder&) = delete;
    TextureHolder& operator=(const TextureHolder&) = delete;

    static void ForgetEverywhere(const ITexture* texture);

protected:
    TextureHolder();
    virtual ~TextureHolder();

    virtual void ForgetTexture(const ITexture* texture) = 0;

private:
    TextureHolder* m_next;
};

}  // namespace QLX
