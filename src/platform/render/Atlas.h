#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/assets/Sprite.h"

namespace velmor {

/// Packs textures into a few large pages as they are first drawn, so that a frame needs few draw calls.
/// It only plans: a renderer holds the pages and applies the changes that it is handed.
class Atlas {
public:
    static constexpr int PageSide = 4096;

    struct Slot {
        int page = 0;
        /// From a texture's own coordinates to those of the page, whose origin is at the top left.
        Vec2 uvOrigin;
        Vec2 uvScale;
    };

    /// Pixels that are to go onto a page, which is first made or remade when it has another size.
    struct Upload {
        int page;
        int pageWidth;
        int pageHeight;
        int x;
        int y;
        Bitmap pixels;
    };

    /// Starts afresh when the pages have filled up with what may no longer be shown, or when asked to repack.
    void BeginFrame();
    /// Packs the pages afresh at the next frame, in the order that things are then drawn, so that what is drawn
    /// together lies together. Ignored when the last fresh start is recent, since the pages may not hold it all.
    void Repack() { _repackWanted = true; }
    const Slot& Place(const Texture& texture);
    std::vector<Upload> TakeUploads() { return std::exchange(_uploads, {}); }

private:
    struct Shelf {
        int y;
        int height;
        int usedWidth;
    };

    struct Page {
        int width = 0;
        int height = 0;
        std::vector<Shelf> shelves;
    };

    /// Fills in the upload's page and place.
    void Allocate(Upload& upload);
    static bool FitOnPage(Page& page, Upload& upload);

    std::unordered_map<int, Slot> _slots;  // by texture id
    std::vector<Page> _pages;
    std::vector<Upload> _uploads;
    std::size_t _pageBudget = 2;
    bool _justCleared = false;
    bool _repackWanted = false;
    int _framesSinceClear = 0;
};

}  // namespace velmor
