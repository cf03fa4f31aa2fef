#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/render/Bitmap.h"

namespace velmor {

/// Keeps the pictures that were decoded or rasterised last, up to a number of bytes, so that a screen opened again
/// need not make its pictures again. What has gone longest unused goes first; a picture larger than `largestBytes`
/// is never kept, since it would push out many others.
class PictureCache {
public:
    explicit PictureCache(std::size_t budgetBytes, std::size_t largestBytes = SIZE_MAX)
        : _budget(budgetBytes), _largest(std::min(largestBytes, budgetBytes)) {}

    std::optional<Bitmap> Find(const std::string& path);
    bool Contains(const std::string& path) const;
    void Keep(const std::string& path, const Bitmap& picture);

    std::size_t UsedBytes() const;

private:
    struct Entry {
        std::string path;
        Bitmap picture;
    };

    static std::size_t SizeOf(const Bitmap& picture) { return picture.pixels.size() * sizeof(Color32); }

    mutable std::mutex _mutex;
    std::size_t _budget;
    std::size_t _largest;
    std::size_t _used = 0;
    // Most recently used first.
    std::list<Entry> _entries;
    std::unordered_map<std::string, std::list<Entry>::iterator> _byPath;
};

}  // namespace velmor
