#include "platform/render/Atlas.h"

#include <algorithm>
#include <atomic>

#include "shared/core/Errors.h"
#include "shared/core/Guard.h"

namespace velmor {

namespace {

/// About ten seconds of frames: the most often that repacking uploads the whole picture again.
constexpr int FramesBetweenRepacks = 600;
/// Half a second: as often when a frame draws from less than half a page, which one repack surely gathers.
constexpr int FramesBetweenGatheringRepacks = 30;
/// Pixels: a picture of this size takes a few milliseconds to decode, many times what starting a thread costs.
constexpr std::int64_t MadeAsideArea = 256 * 256;

std::int64_t AreaOf(const Bitmap& pixels) {
    return std::int64_t{pixels.width} * pixels.height;
}

bool IsOpaque(const Bitmap& pixels) {
    return !pixels.pixels.empty() && std::ranges::all_of(pixels.pixels, [](Color32 pixel) { return pixel.a == 255; });
}

}  // namespace

void Atlas::BeginFrame() {
    FinishPlacing();
    ++_frame;
    // When one frame alone needs more than the budget, clearing again would only thrash.
    if (std::exchange(_justCleared, false)) _pageBudget = std::max<std::size_t>(_pageBudget, SharedPages());
    _sharedAreaLastDrawn = std::exchange(_sharedAreaDrawn, 0);
    const bool gathers = _sharedAreaLastDrawn <= PageSide * PageSide / 2;
    const int wait = gathers ? FramesBetweenGatheringRepacks : FramesBetweenRepacks;
    // With one shared page, what breaks the batches lies on pages of their own, which no repack gathers.
    const bool repacks = std::exchange(_repackWanted, false) && SharedPages() > 1 && _framesSinceClear >= wait;
    ++_framesSinceClear;
    if (SharedPages() <= static_cast<int>(_pageBudget) && !repacks) return;
    ClearSharedPages();
}

std::uint64_t Atlas::Generation::Next() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

void Atlas::ClearSharedPages() {
    _framesSinceClear = 0;
    _justCleared = true;
    _generation = {};
    std::erase_if(_slots, [&](const auto& entry) { return _pages[entry.second.page].use == Use::Shared; });
    std::erase_if(_uploads, [&](const Upload& upload) { return _pages[upload.page].use == Use::Shared; });
    for (Page& page : _pages) {
        if (page.use == Use::Shared) page = {};
    }
}

int Atlas::SharedPages() const {
    return static_cast<int>(std::ranges::count(_pages, Use::Shared, &Page::use));
}

const Atlas::Slot& Atlas::Place(const Texture& texture) {
    Texture::AtlasHint& hint = texture.atlasHint;
    Slot* known = hint.atlas == this && hint.generation == _generation.value ? static_cast<Slot*>(hint.slot) : nullptr;
    if (!known) {
        // The map's elements stay where they are while others come.
        const auto found = _slots.find(texture.InstanceId());
        if (found != _slots.end()) known = &found->second;
        if (known) hint = {this, _generation.value, known};
    }
    if (known) {
        Slot& slot = *known;
        if (slot.version != texture.Version()) Refresh(slot, texture);
        if (std::exchange(slot.lastDrawn, _frame) != _frame) {
            _pages[slot.page].lastDrawn = _frame;
            _sharedAreaDrawn += slot.sharedArea;
        }
        return slot;
    }

    // Only the size decides the place; the pixels may follow. The repeated rim keeps filtering from reaching into
    // the neighbours.
    const std::size_t index = _uploads.size();
    Upload& upload = _uploads.emplace_back();
    upload.pixels.width = texture.Width() + 2;
    upload.pixels.height = texture.Height() + 2;
    Allocate(upload, texture.InstanceId());
    const Vec2 texel{1.0f / upload.pageWidth, 1.0f / upload.pageHeight};
    const Vec2 size{static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
    const Vec2 lowerLeft{upload.x + 1.0f, upload.y + 1.0f + size.y};
    const int sharedArea = _pages[upload.page].use == Use::Shared ? upload.pixels.width * upload.pixels.height : 0;
    _sharedAreaDrawn += sharedArea;
    Slot& slot = _slots[texture.InstanceId()];
    hint = {this, _generation.value, &slot};
    slot = {upload.page, lowerLeft * texel, Vec2{size.x, -size.y} * texel, sharedArea, _frame, false, texture.Version(),
            upload.x,    upload.y};
    // Decoding a large picture takes long enough to be worth a thread: a screen's first frame waits for the slowest
    // of its pictures, not for all of them in turn.
    if (texture.LoadsOnAnyThread() && AreaOf(upload.pixels) >= MadeAsideArea) {
        _making.push_back({index, texture.InstanceId(), std::async(std::launch::async, Make, std::cref(texture))});
    } else {
        Made made;
        Guarded([&] { made = Make(texture); });
        Hand(index, texture.InstanceId(), std::move(made));
    }
    return slot;
}

Atlas::Made Atlas::Make(const Texture& texture) {
    const Bitmap pixels = texture.Pixels();
    return {pixels.Extruded(), IsOpaque(pixels)};
}

void Atlas::Hand(std::size_t upload, int textureId, Made made) {
    Upload& waiting = _uploads[upload];
    // A picture of another size than its texture said fills its place as a blank one would.
    if (made.pixels.width != waiting.pixels.width || made.pixels.height != waiting.pixels.height) {
        made = {Bitmap(waiting.pixels.width, waiting.pixels.height), false};
    }
    waiting.pixels = std::move(made.pixels);
    if (const auto slot = _slots.find(textureId); slot != _slots.end()) slot->second.opaque = made.opaque;
}

std::vector<Atlas::PageSize> Atlas::PagesUploadedTo() const {
    std::vector<PageSize> pages;
    for (const Upload& upload : _uploads) pages.push_back({upload.page, upload.pageWidth, upload.pageHeight});
    return pages;
}

void Atlas::FinishPlacing() {
    for (Making& making : std::exchange(_making, {})) {
        Made made;
        // A picture that cannot be made shows as a blank one, as a failed decoding does.
        Guarded([&] { made = making.made.get(); });
        Hand(making.upload, making.textureId, std::move(made));
    }
}

void Atlas::Refresh(Slot& slot, const Texture& texture) {
    const Bitmap pixels = texture.Pixels();
    const Page& page = _pages[slot.page];
    _uploads.push_back({slot.page, page.width, page.height, slot.x, slot.y, pixels.Extruded()});
    slot.opaque = IsOpaque(pixels);
    slot.version = texture.Version();
}

const Atlas::Slot* Atlas::Find(const Texture& texture) const {
    const auto known = _slots.find(texture.InstanceId());
    return known == _slots.end() ? nullptr : &known->second;
}

void Atlas::Allocate(Upload& upload, int textureId) {
    const bool tooLong = upload.pixels.width > PageSide / 2 || upload.pixels.height > PageSide / 2;
    if (tooLong || AreaOf(upload.pixels) >= OwnPageArea) return AllocateOwnPage(upload, textureId);
    for (upload.page = 0; upload.page < SizeOf(_pages); ++upload.page) {
        Page& page = _pages[upload.page];
        if (page.use == Use::Shared && FitOnPage(page, upload)) break;
    }
    if (upload.page == SizeOf(_pages)) {
        upload.page = FreePage();
        Page& page = _pages[upload.page] = {.use = Use::Shared, .width = PageSide, .height = PageSide};
        FitOnPage(page, upload);
    }
    _pages[upload.page].lastDrawn = _frame;
}

void Atlas::AllocateOwnPage(Upload& upload, int textureId) {
    const std::int64_t area = AreaOf(upload.pixels);
    MakeRoomForOwnPage(area);
    upload.page = FreePage();
    upload.pageWidth = upload.pixels.width;
    upload.pageHeight = upload.pixels.height;
    upload.x = upload.y = 0;
    _pages[upload.page] = {.use = Use::Own,
                           .width = upload.pageWidth,
                           .height = upload.pageHeight,
                           .owner = textureId,
                           .lastDrawn = _frame};
    _ownPixels += area;
}

void Atlas::MakeRoomForOwnPage(std::int64_t pixels) {
    while (_ownPixels + pixels > _ownPagesBudget) {
        Page* oldest = nullptr;
        for (Page& page : _pages) {
            const bool candidate = page.use == Use::Own && page.lastDrawn < _frame;
            if (candidate && (!oldest || page.lastDrawn < oldest->lastDrawn)) oldest = &page;
        }
        // Everything on its own page is drawn in this frame: it all has to stay.
        if (!oldest) return;
        _ownPixels -= std::int64_t{oldest->width} * oldest->height;
        _slots.erase(oldest->owner);
        _generation = {};
        *oldest = {};
    }
}

int Atlas::FreePage() {
    const auto free = std::ranges::find(_pages, Use::Free, &Page::use);
    if (free != _pages.end()) return static_cast<int>(free - _pages.begin());
    _pages.emplace_back();
    return SizeOf(_pages) - 1;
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
