/*
 * Gets a photo by way of a prompt that stays open until a readable picture is dropped or the
 * player cancels; both end in Finish, which closes it and answers.
 */
#include "platform/device/DropPhotoPicker.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/device/SafeFile.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

namespace velmor {
namespace {

std::optional<Bitmap> ReadPicture(const std::string& path) {
    constexpr std::uintmax_t LargestFile = 64 << 20;
    try {
        // Checked before reading, so that a huge file is never loaded into memory.
        if (std::filesystem::file_size(path) > LargestFile) return std::nullopt;
        return Bitmap::Decode(SafeFile::Read(path));
    } catch (const std::filesystem::filesystem_error&) {
        return std::nullopt;  // a folder, or not the player's to read
    }
}

}  // namespace

void DropPhotoPicker::Pick(Answer answer) {
    // Replaced even while a prompt is open: that prompt then serves the newer request, and the
    // older one gets no answer.
    _answer = std::move(answer);
    if (_prompt) return;
    _prompt = AssetLibrary::Resources().Instantiate("Kit/PhotoPrompt");
    _prompt->Find("Content/Cancel")->Get<Button>()->onClick.Add({this, &DropPhotoPicker::Cancel});
}

void DropPhotoPicker::OnFileDropped(const std::string& path) {
    if (!_prompt) return;
    if (const auto photo = ReadPicture(path)) return Finish(photo);
    _prompt->Find("Content/Hint")->Get<Text>()->SetText("That file is not a picture.\nTry a JPG, PNG or GIF.");
}

void DropPhotoPicker::Finish(const std::optional<Bitmap>& photo) {
    _prompt->Destroy();
    // Emptied before the call, so that a request made from within the answer is not wiped.
    std::exchange(_answer, nullptr)(photo);
}

}  // namespace velmor
