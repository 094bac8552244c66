// Vertex and index buffers: the bytes live in memory (the managed copy, which survives a
// reset); what a lock touched goes to OpenGL right before the next draw that uses it.
#include "platform/gfx/DeviceCore.h"
#include "platform/gfx/GlFunctions.h"

#include <algorithm>
#include <type_traits>

namespace gfx {

using namespace gl;

Result Buffer::Lock(uint32_t offset, uint32_t size, void** data, uint32_t flags)
{
    if (!data)
        return InvalidCall;
    *data = nullptr;
    if (offset > size_ || (size != 0 && size > size_ - offset))
        return InvalidCall;
    uint32_t end = size == 0 ? size_ : offset + size;
    if (flags & LockDiscard) {
        orphan_ = true;
        dirtyBegin_ = 0;
        dirtyEnd_ = size_;
        dirty_ = true;
    } else if (!(flags & LockReadOnly)) {
        dirtyBegin_ = dirty_ ? std::min(dirtyBegin_, offset) : offset;
        dirtyEnd_ = dirty_ ? std::max(dirtyEnd_, end) : end;
        dirty_ = true;
    }
    locked_ = true;
    *data = data_.data() + offset;
    return Ok;
}

Result Buffer::Unlock()
{
    locked_ = false;
    return Ok;
}

void Buffer::Release()
{
    if (--refs_ > 0)
        return;
    if (device_)
        device_->Forget(this);
    if (index_)
        delete static_cast<IndexBuffer*>(this);
    else
        delete static_cast<VertexBuffer*>(this);
}

void Device::UploadBuffer(Buffer& b)
{
    GLenum usage = (b.usage_ & UsageDynamic) ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    // The copy target leaves the vertex array's bindings alone.
    glBindBuffer(GL_COPY_WRITE_BUFFER, b.glBuffer_);
    if (b.device_)
        b.device_->RecordUpload(b, usage);
    if (b.orphan_) {
        // A fresh store, so a draw still queued on the old contents keeps them.
        glBufferData(GL_COPY_WRITE_BUFFER, b.size_, b.data_.data(), usage);
    } else if (b.dirtyEnd_ > b.dirtyBegin_) {
        glBufferSubData(GL_COPY_WRITE_BUFFER, b.dirtyBegin_, b.dirtyEnd_ - b.dirtyBegin_, b.data_.data() + b.dirtyBegin_);
    }
    b.orphan_ = false;
    b.dirty_ = false;
    b.dirtyBegin_ = b.dirtyEnd_ = 0;
}

template <class Kind>
Kind* Device::MakeBuffer(uint32_t bytes, uint32_t usage, Pool pool)
{
    auto* b = new Kind();
    b->index_ = std::is_same_v<Kind, IndexBuffer>;
    b->device_ = this;
    b->data_.assign(bytes, 0);
    b->size_ = bytes;
    b->usage_ = usage;
    b->pool_ = pool;
    glGenBuffers(1, &b->glBuffer_);
    // The whole store is made now; the first upload fills it.
    b->orphan_ = true;
    b->dirty_ = true;
    b->dirtyEnd_ = bytes;
    return b;
}

Result Device::CreateVertexBuffer(uint32_t bytes, uint32_t usage, uint32_t fvf, Pool pool, VertexBuffer** out)
{
    if (!out)
        return InvalidCall;
    *out = nullptr;
    if (bytes == 0)
        return InvalidCall;
    auto* b = MakeBuffer<VertexBuffer>(bytes, usage, pool);
    b->fvf_ = fvf;
    core_->buffers.insert(b);
    *out = b;
    return Ok;
}

Result Device::CreateIndexBuffer(uint32_t bytes, uint32_t usage, Pool pool, IndexBuffer** out)
{
    if (!out)
        return InvalidCall;
    *out = nullptr;
    if (bytes < 2)
        return InvalidCall;
    auto* b = MakeBuffer<IndexBuffer>(bytes, usage, pool);
    core_->buffers.insert(b);
    *out = b;
    return Ok;
}

bool Device::UploadVertexBuffer(VertexBuffer* b)
{
    if (b->dirty_)
        UploadBuffer(*b);
    return true;
}

bool Device::UploadIndexBuffer(IndexBuffer* b)
{
    if (!b->dirty_)
        return true;
    uint32_t first = b->orphan_ ? 0 : b->dirtyBegin_ / 2;
    uint32_t last = b->orphan_ ? b->size_ / 2 : (b->dirtyEnd_ + 1) / 2;
    const auto* indices = reinterpret_cast<const uint16_t*>(b->data_.data());
    for (uint32_t i = first; i < last && i < b->size_ / 2; ++i)
        b->maxIndex_ = std::max<uint32_t>(b->maxIndex_, indices[i]);
    UploadBuffer(*b);
    return true;
}

void Device::Forget(Buffer* b)
{
    core_->buffers.erase(b);
    core_->gl.ForgetBuffer(b->glBuffer_);
    core_->inputDirty = true; // its name may come back for another buffer
    glDeleteBuffers(1, &b->glBuffer_);
    b->glBuffer_ = 0;
    b->device_ = nullptr;
}

} // namespace gfx
