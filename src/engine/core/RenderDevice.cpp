/*
 * Hashes a draw command by content: the sprite's id and the text's hash stand in for their
 * pointers, 0 for none.
 */
#include "engine/core/RenderDevice.h"

#include "engine/core/Sprite.h"
#include "engine/core/TextLayout.h"

namespace eng {

uint64_t RenderDevice::HashExact(uint64_t h, const DrawCmd& cmd, const RenderVertex* vertices) {
    h = HashValue(h, cmd.sprite ? cmd.sprite->id() : 0u);
    h = HashValue(h, cmd.text ? cmd.text->hash() : 0ull);
    h = HashValue(h, cmd.color);
    h = HashValue(h, cmd.flip);
    h = HashValue(h, cmd.mesh);
    // firstVertex stays out, so a mesh that only moved within the vertex list hashes the same.
    if (cmd.mesh) return HashBytes(h, &vertices[cmd.firstVertex], cmd.vertexCount * sizeof(RenderVertex));
    h = HashValue(h, cmd.src);
    return HashValue(h, cmd.dst);
}

}  // namespace eng
