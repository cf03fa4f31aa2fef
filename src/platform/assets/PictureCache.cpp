/*
 * A locked cache that pairs a list in order of use with a map of iterators into it; both change
 * together, along with the byte count.
 */
#include "platform/assets/PictureCache.h"

namespace velmor {

std::optional<Bitmap> PictureCache::Find(const std::string& path) {
    const std::scoped_lock lock(_mutex);
    const auto found = _byPath.find(path);
    if (found == _byPath.end()) return std::nullopt;
    // Splicing moves the node without invalidating the iterator in the map.
    _entries.splice(_entries.begin(), _entries, found->second);
    return found->second->picture;
}

bool PictureCache::Contains(const std::string& path) const {
    const std::scoped_lock lock(_mutex);
    return _byPath.contains(path);
}

void PictureCache::Keep(const std::string& path, const Bitmap& picture) {
    const std::scoped_lock lock(_mutex);
    if (const auto known = _byPath.find(path); known != _byPath.end()) {
        _used -= SizeOf(known->second->picture);
        _entries.erase(known->second);
        _byPath.erase(known);
    }
    const std::size_t size = SizeOf(picture);
    // The old entry is already gone here, so a picture too large to keep leaves no stale one
    // behind.
    if (size > _largest) return;
    // Ends at the latest with an empty list and `_used` at 0, since `size` is at most `_largest`,
    // itself at most `_budget`.
    while (_used + size > _budget) {
        _used -= SizeOf(_entries.back().picture);
        _byPath.erase(_entries.back().path);
        _entries.pop_back();
    }
    _entries.push_front({path, picture});
    _byPath[path] = _entries.begin();
    _used += size;
}

std::size_t PictureCache::UsedBytes() const {
    const std::scoped_lock lock(_mutex);
    return _used;
}

}  // namespace velmor
