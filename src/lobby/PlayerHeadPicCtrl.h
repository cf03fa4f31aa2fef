#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "shared/objects/HandlerTable.h"

namespace velmor {

/// Shows a player's picture, name, level and progress; each part is optional. The player's own follow the bus.
class PlayerHeadPicCtrl : public Component {
public:
    using ClickHandler = Callback<void(Ref<PlayerHeadPicCtrl>)>;

    TEMPLATE_FIELDS(Component, HeadImage, HeadButton, NameText, NamePrefix, LevelText, LevelPrefix, LevelSlider,
                    IsAutoInitSelf)
    static HandlerTable<PlayerHeadPicCtrl> Handlers();

    void Init(const std::string& gameId, const std::string& headPic, const std::string& name, const std::string& level,
              float progress);
    void InitAndLevel(const std::string& gameId, const std::string& headPic, const std::string& level,
                      float progress = 0) {
        Init(gameId, headPic, "", level, progress);
    }
    void InitSelf();
    void ShowLevel(const std::string& level, float progress);
    /// A picture that arrives after the widget has been given to another player is ignored.
    void UpdateHeadPic(const std::string& headPicPath);
    void SetClickHeadButton(ClickHandler action);

    Ref<Image> HeadImage;
    Ref<Button> HeadButton;
    Ref<Text> NameText;
    std::string NamePrefix;
    Ref<Text> LevelText;
    std::string LevelPrefix;
    Ref<Image> LevelSlider;
    bool IsAutoInitSelf = false;
    /// Empty stands for the player himself.
    std::string GameId;

private:
    void OnStart() override;
    void OnDestroy() override;
    void ReciveLocalMessasge(int id, const Any& payload);
    void OnClickHeadButton() { _clickHeadButton(this); }

    ClickHandler _clickHeadButton;
};

}  // namespace velmor
