#include "platform/render/Atlas.h"

#include "shared/core/Errors.h"

namespace velmor {

namespace {

/// About ten seconds of frames: the most often that repacking uploads the whole picture again.
constexpr int FramesBetweenRepacks = 600;

}  // namespace

void Atlas::BeginFrame() {
    // When one frame alone needs more than the budget, clearing again would only thrash.
    if (std::exchange(_justCleared, false)) _pageBudget = std::max(_pageBudget, _pages.size());
    const bool repacks = std::exchange(_repackWanted, false) && _framesSinceClear >= FramesBetweenRepacks;
    ++_framesSinceClear;
    if (_pages.size() <= _pageBudget && !repacks) return;
    _framesSinceClear = 0;
    _slots.clear();
    _pages.clear();
    _uploads.clear();
    _justCleared = true;
}

const Atlas::Slot& Atlas::Place(const Texture& texture) {
    if (const auto known = _slots.find(texture.InstanceId()); known != _slots.end()) return known->second;

    // The repeated rim keeps filtering from reaching into the neighbours.
    Upload& upload = _uploads.emplace_back(Upload{.pixels = texture.Pixels().Extruded()});
    Allocate(upload);
    const Vec2 texel{1.0f / upload.pageWidth, 1.0f / upload.pageHeight};
    const Vec2 size{static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
    const Vec2 lowerLeft{upload.x + 1.0f, upload.y + 1.0f + size.y};
    return _slots[texture.InstanceId()] = {upload.page, lowerLeft * texel, Vec2{size.x, -size.y} * texel};
}

void Atlas::Allocate(Upload& upload) {
    for (upload.page = 0;; ++upload.page) {
        if (upload.page == SizeOf(_pages)) {
            _pages.push_back({std::max(PageSide, upload.pixels.width), std::max(PageSide, upload.pixels.height)});
        }
        if (FitOnPage(_pages[upload.page], upload)) return;
    }
}

bool Atlas::FitOnPage(Page& page, Upload& upload) {
    const int width = upload.pixels.width;
    const int height = upload.pixels.height;
    auto shelf = std::ranges::find_if(page.shelves, [&](const Shelf& candidate) {
        const bool suits = height <= candidate.height && height * 2 >= candidate.height - 16;
        return suits && candidate.usedWidth + width <= page.width;
    });
    if (shelf == page.shelves.end()) {
        const int top = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
        if (top + height > page.height || width > page.width) return false;
        shelf = page.shelves.insert(shelf, {top, std::min((height + 15) / 16 * 16, page.height - top), 0});
    }
    upload.pageWidth = page.width;
    upload.pageHeight = page.height;
    upload.x = std::exchange(shelf->usedWidth, shelf->usedWidth + width);
    upload.y = shelf->y;
    return true;
}

}  // namespace velmor
