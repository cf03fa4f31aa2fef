#pragma once

#include <optional>
#include <string>

#include "app/defines/FlyObjType.h"
#include "bingo/engine/BingoPanel.h"
#include "framework/res/GameAsset.h"
#include "platform/assets/Sprite.h"
#include "shared/core/Callback.h"
#include "shared/tables/GameLevelConfig.h"

namespace velmor {

class Node;
struct PlayerLevelConfig;

struct QVPCK {
    static constexpr char SummaryBreed[] = "SummaryBreed";
};

/// The bingo facade: the rules, assets, screens and sounds that the engine, the game screens and the lobby share.
class QVPCD {
public:
    // Select types of the rooms, beside those of `BCCDAF`.
    static constexpr int Nst_CommonSpecil = 10;
    static constexpr int Nst_Pyramid = 11;
    static constexpr int Nst_PyramidPlayer = 12;

    // Values of a level's `LevelType`.
    static constexpr char ClassicBingo[] = "ClassicBingo";
    static constexpr char SpecialBingo[] = "SpecialBingo";
    static constexpr char ClassicSpecial[] = "ClassicSpecial";

    // Keys of named values on cells, cards and daub results.
    static constexpr char NodeSpecilType[] = "NodeSpecilType";
    static constexpr char PanelCollectData[] = "PanelCollectData";
    static constexpr char NodeSpecilData[] = "NodeSpecilData";
    static constexpr char NodeSpecilBoolData[] = "NodeSpecilBoolData";
    static constexpr char SelectResultChilds[] = "SelectResultChilds";
    static constexpr char SelectResultExtent[] = "SelectResultExtent";

    static constexpr char TouristGuideTemplatePath[] = "BingoVelmor/Template/TouristGuide/";
    static constexpr char ItemTypeAniObjPath[] = "BingoVelmor/Template/ItemTypes/";
    static constexpr char VipSpritePath[] = "CommonAssets/Sprite/Vip/";
    static constexpr char PuzzleObjPath[] = "BingoVelmor/Template/Puzzle/";
    static constexpr char PanelObjPath[] = "BingoVelmor/Template/GamePanel/";
    static constexpr char SoundPath[] = "BingoVelmor/Sound/";
    static constexpr char BackgroundPath[] = "BingoVelmor/Sprite/Background/";
    static constexpr char AtlasPath[] = "BingoVelmor/Sprite/Atlas/";
    static constexpr char LevelMapSpritePath[] = "BingoVelmor/Sprite/LevelMap/";
    static constexpr char GameTypeSpritePath[] = "BingoVelmor/Sprite/GameType/";
    static constexpr char BuildMapPath[] = "BingoVelmor/Template/BuildMap/";
    static constexpr char BuildConfigName[] = "BuildConfigs";
    static constexpr char SpecialUIPath[] = "BingoVelmor/Template/UI/GameLevel/";
    static constexpr char PuzzleBgPath[] = "BingoVelmor/Sprite/PuzzleBg/";
    static constexpr char SendSystemGift_SE[] = "SendSystemGift";
    static const std::shared_ptr<UIGameAsset> BingoSmallAssets;

    // Rooms.
    static bool IsClassic(const LevelConfigPtr& level) { return level && level->LevelType == ClassicBingo; }
    static bool IsSpecial(const LevelConfigPtr& level) { return level && level->LevelType == SpecialBingo; }
    static bool IsClassicSpecial(const LevelConfigPtr& level) { return level && level->LevelType == ClassicSpecial; }
    static LevelConfigPtr GetBigLevelConfig(int bigLevel);
    /// The last room that a player of this level may enter.
    static int GetCanUnlockBigLevel(int playerLevel);

    static void SetSpecilType(const BingoNodePtr& node, int type);
    static int GetSpecilType(const BingoNodePtr& node, int def = -1);
    template <class T>
    static T GetCollectData(const Ref<BingoPanel>& panel, T def = T()) {
        return panel ? panel->GetValue<T>(PanelCollectData, def) : def;
    }
    template <class T, class Updater>
    static void UpdateCollectData(const Ref<BingoPanel>& panel, Updater update, T def = T()) {
        if (panel) panel->Set(PanelCollectData, T(update(GetCollectData(panel, def))));
    }

    // Items.
    static QVIT QVType(const std::optional<ToolsItem>& item);
    static bool IsNone(const std::optional<ToolsItem>& item);
    static FlyObjType GetTipFlyType(ItemType type);
    /// Changes coins, gems, gem points or power-ups, and ignores every other kind. Power-ups are never announced.
    /// Counts are 64-bit, as coins and gems are; a count of power-ups has to fit in an `int`.
    static void ChangeItemData(ItemType type, std::int64_t count, float dealyBroadcaset = -1, bool isBroadcaset = true);
    static void SubmitBingoCount(int count);
    static int GetVipDailyBouns();

    // Player levels. Past the table's last level the need is 0, the progress 1, and there is no level-up.
    static std::shared_ptr<const PlayerLevelConfig> GetPlayerLevelConfig(int level);
    static int LevelUpNeedXp(int nowLevel);
    /// From 0 to 1, of experience and rounds played together.
    static float GetLevelUpProgress(int nowLevel, int xpCount, int playTimes);
    static float NowLevelUpProgress();
    static std::string GetLevelProgressString();
    /// True when the player went up a level, which takes a number of rounds as well.
    static bool AddXp(int count, bool isBroadcaset = true);

    // What a bet per card buys.
    /// The bet's place among the bet steps, or -1.
    static int GetBoxLevel(int perCardBetCount);
    static int MarkNumberXpCount(int perCardBetCount);
    static int GetBetPowerCount(int perCardBetCount);
    static int GetPuzzleCount(int perCardBetCount, int cardCount);
    static int GetGemPoint(int betCount, int gemCount);
    /// The pieces of a puzzle's stage.
    static int GetPuzzleCount(const LevelConfigPtr& levelConfig, int puzzleLevel);

    // Assets. A template is loaded as a new instance; what is missing gives none.
    static SpritePtr LoadLevelName(int level);
    static SpritePtr LoadBackground(const std::string& levelName);
    static SpritePtr LoadPuzzleBg(const std::string& levelName);
    static SpritePtr LoadLevelMapSprite(const std::string& levelName);
    static SpritePtr LoadItemTypeSprite(const ItemKind& itemType);
    static SpritePtr LoadBoxByLevel(int level);
    static SpritePtr LoadVipIcon(int level);
    static SpritePtr LoadVipLevel(int level);
    static Ref<Node> LoadPanel(const std::string& name, const Ref<Node>& container);
    static Ref<Node> LoadItemTypeAniTemplate(ItemType itemType);
    static Ref<Node> LoadPuzzle(int count, const Ref<Node>& parent);
    static Ref<Node> LoadBuildMap(const std::string& name);

    // Screens.
    /// `onOpened` as `UIManager::OpenUI` has it; `onNotMade` runs when the room's screen cannot be made.
    static void OpenGameMain(Callback<void(Ref<Node>)> onOpened = {}, Action onNotMade = {});
    static void CloseGameMain();
    /// Opens the level's own version of a window when it has one. The window's address is changed in place.
    static void OpenUI(const GameAssetPtr& ui, const LevelConfigPtr& config, Callback<void(Ref<Node>)> callback = {});
    /// As `UIManager::OpenUIOrElse`, from the room's own folder where it has one.
    static void OpenUIOrElse(const GameAssetPtr& ui, const LevelConfigPtr& config, Action onNotMade);
    /// Closes whichever version the address names now.
    static void CloseUI(const GameAssetPtr& ui, const LevelConfigPtr& config = {});

    // Sounds. `PlaySound` and `PlaySpecilSound` play once however often they are asked for in a frame.
    static void PlaySound(const std::string& name);
    static void PlaySpecilSound(const std::string& name);
    static void PlayGenderSound(const std::string& name);
    static void PlayMusic(const std::string& name, bool istop = false);
    static void StopMusic(const std::string& name) { PlayMusic(name, true); }
    static void PlayReadyGo();
    /// Its voices are skipped from the moment `owner` is gone.
    static void Play321Go(const Ref<Object>& owner);
};

}  // namespace velmor
