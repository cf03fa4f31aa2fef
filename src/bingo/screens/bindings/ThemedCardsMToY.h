/*
 * Lists the nodes that each card and each of its parts needs, so that code deriving from these
 * classes uses fields in place of paths. The card's fields are resolved from its own node and a
 * struct's fields from the node it was built with, so the same short path means different nodes in
 * the two places. The paths are plain strings: a node that is renamed or moved in a template still
 * compiles here and shows only when the children are bound.
 */
#pragma once

// The children of the card templates of the themes M to Y, which have no room in this game.

#include "bingo/screens/bindings/ThemedCardBinding.h"

namespace velmor {

class MoleAttackCtrl_Base : public ThemedCardBinding {
public:
    // AttackPos is a sibling of Icon, so animating the icon alone leaves the point of attack where
    // it is.
    struct Hammer_IC : ItemChildren {
        OptionalChild<Node> icon{this, "Icon"};
        OptionalChild<Node> attackPos{this, "AttackPos"};
        explicit Hammer_IC(const Ref<Node>& transform) { Bind(transform); }
    };
    // Show and Attacked are two children of DigLett, so either can be shown without the other, and
    // hiding DigLett hides both. The smoke is outside and can still be seen then.
    struct HoleItem_IC : ItemChildren {
        OptionalChild<Node> digLett{this, "DigLett"};
        OptionalChild<Node> show{this, "DigLett/Show"};
        OptionalChild<Node> attacked{this, "DigLett/Attacked"};
        OptionalChild<Node> smoke{this, "Smoke"};
        explicit HoleItem_IC(const Ref<Node>& transform) { Bind(transform); }
    };

protected:
    OptionalChild<Node> _holeItem{this, "HoleItem"};
    OptionalChild<Node> _hammer{this, "Hammer"};
};

class MoneyRainCtrl_Base : public ThemedCardBinding {
public:
    // The basin nests three deep: Moneys is in BasinIcon, which is in MoneyBasin. Whatever is
    // parented to `moneys` thus moves with the basin, while `moneyTemplate` stays outside it.
    struct CollectPart_IC : ItemChildren {
        Child<Text> goalCount{this, "Goal/GoalCount"};
        Child<Text> totalCount{this, "Total/TotalCount"};
        OptionalChild<Node> moneyBasin{this, "MoneyBasin"};
        Child<Image> basinLight{this, "MoneyBasin/BasinLight"};
        OptionalChild<Node> basinIcon{this, "MoneyBasin/BasinIcon"};
        OptionalChild<Node> moneys{this, "MoneyBasin/BasinIcon/Moneys"};
        OptionalChild<Node> moneyTemplate{this, "MoneyTemplate"};
        explicit CollectPart_IC(const Ref<Node>& transform) { Bind(transform); }
    };

protected:
    OptionalChild<Node> _collectPart{this, "CollectPart"};
    OptionalChild<Node> _moneyRain{this, "TempContaner/MoneyRain"};
};

class OpenBoxCtrl_Base : public ThemedCardBinding {
public:
    struct BoxItem_IC : ItemChildren {
        OptionalChild<Node> icon{this, "Icon"};
        // Two nested nodes share the name Letter. The path needs both segments, as the image
        // wanted is on the inner one.
        Child<Image> letter{this, "Letter/Letter"};
        explicit BoxItem_IC(const Ref<Node>& transform) { Bind(transform); }
    };

protected:
    OptionalChild<Node> _boxList{this, "BoxList"};
    OptionalChild<Node> _keys{this, "Keys"};
    OptionalChild<Node> _letters{this, "Letters"};
    // The box item is kept in TempContaner, apart from `_boxList`. BoxItem_IC takes whichever node
    // it is given, so one made over a copy binds the children of that copy.
    OptionalChild<Node> _boxItem{this, "TempContaner/BoxItem"};
};

class PirateCtrl_Base : public ThemedCardBinding {
public:
    // Over `_shovel`, the container is CollectPart/Shovel/Back/BoxContaner as seen from the card.
    // It is below Back, so it follows that node.
    struct Shovel_IC : ItemChildren {
        OptionalChild<Node> boxContaner{this, "Back/BoxContaner"};
        explicit Shovel_IC(const Ref<Node>& transform) { Bind(transform); }
    };

protected:
    OptionalChild<Node> _shovel{this, "CollectPart/Shovel"};
    OptionalChild<Node> _box{this, "CollectPart/Box"};
};

class PokerBingoCtrl_Base : public ThemedCardBinding {
public:
    struct CollectItem_IC : ItemChildren {
        OptionalChild<Node> pokerList{this, "PokerList"};
        // The text is one level below Number, which has no field, so this reaches the digits but
        // not their surroundings.
        Child<Text> numberText{this, "Number/NumberText"};
        explicit CollectItem_IC(const Ref<Node>& transform) { Bind(transform); }
    };

protected:
    // The two hands are separate nodes, and CollectItem_IC asks for the same children whichever
    // node it is built over, so one type can serve both if they are laid out alike.
    OptionalChild<Node> _sysPokers{this, "SysPokers"};
    OptionalChild<Node> _playerPokers{this, "PlayerPokers"};
    OptionalChild<Node> _pokerTemplate{this, "TempContaner/PokerTemplate"};
};

class PuraTanahLotCtrl_Base : public ThemedCardBinding {
protected:
    // The light and the two dragon pictures are bound as images and so give direct access to the
    // Image component. The parts, the ball and the fire are bound as bare nodes.
    Child<Image> _light{this, "Light"};
    Child<Image> _dragonNoColor{this, "DragonNoColor"};
    OptionalChild<Node> _dragonPart{this, "DragonPart"};
    Child<Image> _dragonFull{this, "DragonFull"};
    OptionalChild<Node> _dragonBall{this, "DragonBall"};
    OptionalChild<Node> _fireTemplate{this, "FireTemplate"};
};

class PyramidCtrl_Base : public ThemedCardBinding {
protected:
    OptionalChild<Node> _towerList{this, "TowerList"};
    OptionalChild<Node> _bigTower{this, "BigTower"};
    // The container has a field next to that of its child `_explode`, so new nodes can be parented
    // to it without a search.
    OptionalChild<Node> _explodeContaner{this, "ExplodeContaner"};
    OptionalChild<Node> _explode{this, "ExplodeContaner/Explode"};
};

class SlotsBingoCtrl_Base : public ThemedCardBinding {
public:
    // Six of the children lie under Templates, which has no field of its own. They are apart from
    // `reels`, so clearing the reels does not remove them.
    struct SlotsMachine_IC : ItemChildren {
        OptionalChild<Node> reels{this, "Reels"};
        Child<Image> winLight{this, "WinLight"};
        OptionalChild<Node> reelItem{this, "Templates/ReelItem"};
        OptionalChild<Node> icons{this, "Templates/Icons"};
        OptionalChild<Node> bulerIcons{this, "Templates/BulerIcons"};
        OptionalChild<Node> nodeLight{this, "Templates/NodeLight"};
        OptionalChild<Node> chipTemplate{this, "Templates/ChipTemplate"};
        OptionalChild<Node> effects{this, "Templates/Effects"};
        explicit SlotsMachine_IC(const Ref<Node>& transform) { Bind(transform); }
    };

protected:
    OptionalChild<Node> _slotsMachine{this, "SlotsMachine"};
};

class SnowCollectCtrl_Base : public ThemedCardBinding {
public:
    // The number and the animation lie under Freeze, so hiding `freeze` hides both at once. The
    // progress is bound as a Slider, so its value can be set directly.
    struct CollectPart_IC : ItemChildren {
        Child<Slider> progress{this, "Progress"};
        OptionalChild<Node> scaleSmall{this, "ScaleSmall"};
        OptionalChild<Node> panels{this, "Panels"};
        OptionalChild<Node> snowIcon{this, "SnowIcon"};
        OptionalChild<Node> numbers{this, "Numbers"};
        OptionalChild<Node> freeze{this, "Freeze"};
        Child<Image> freezeNumber{this, "Freeze/FreezeNumber"};
        OptionalChild<Node> freezeAni{this, "Freeze/FreezeAni"};
        explicit CollectPart_IC(const Ref<Node>& transform) { Bind(transform); }
    };

protected:
    Child<Image> _panelBack{this, "PanelBack"};
    Child<Image> _flashImage{this, "FlashImage"};
    OptionalChild<Node> _collectPart{this, "CollectPart"};
};

class TheFireflyCtrl_Base : public ThemedCardBinding {
protected:
    OptionalChild<Node> _theFirefly{this, "TheFirefly"};
    OptionalChild<Node> _explode{this, "Explode"};
    OptionalChild<Node> _explodeContaner{this, "ExplodeContaner"};
    OptionalChild<Node> _samllLight{this, "SamllLight"};
};

class TheImperialPalaceCtrl_Base : public ThemedCardBinding {
protected:
    // Lights and BuildsPart are siblings under Builds, so the lights can be switched while the
    // buildings stay visible.
    OptionalChild<Node> _lights{this, "Builds/Lights"};
    OptionalChild<Node> _buildsPart{this, "Builds/BuildsPart"};
    OptionalChild<Node> _coin{this, "Coin"};
};

class VictoriaFallsCtrl_Base : public ThemedCardBinding {
public:
    // Over `_smallFish`, `alive` is GameMask/SmallFish/Alive as seen from the card. Alive and
    // Death are siblings, and the life bar belongs to neither, so swapping them does not affect
    // it.
    struct SmallFish_IC : ItemChildren {
        OptionalChild<Node> alive{this, "Alive"};
        OptionalChild<Node> death{this, "Death"};
        OptionalChild<Node> lifeBar{this, "LifeBar"};
        OptionalChild<Node> attackLight{this, "AttackLight"};
        explicit SmallFish_IC(const Ref<Node>& transform) { Bind(transform); }
    };

protected:
    OptionalChild<Node> _gameMask{this, "GameMask"};
    OptionalChild<Node> _smallFish{this, "GameMask/SmallFish"};
    OptionalChild<Node> _bigFish{this, "GameMask/BigFish"};
    // Both end positions share the parent GameMask with the two fish, so a fish can be moved
    // between them in local coordinates. `_scalerPos` and `_fishIcon` are outside the mask.
    OptionalChild<Node> _fishStartPos{this, "GameMask/FishStartPos"};
    OptionalChild<Node> _fishEndPos{this, "GameMask/FishEndPos"};
    OptionalChild<Node> _scalerPos{this, "ScalerPos"};
    OptionalChild<Node> _fishIcon{this, "FishIcon"};
};

class VirusCtrl_Base : public ThemedCardBinding {
public:
    struct Templates_IC : ItemChildren {
        OptionalChild<Node> virus{this, "Virus"};
        // Over the card's `_templates` this is Templates/BingoEffect, a different node from the
        // card's own `_bingoEffect`, which is in TempContaner.
        OptionalChild<Node> bingoEffect{this, "BingoEffect"};
        OptionalChild<Node> testTube{this, "TestTube"};
        explicit Templates_IC(const Ref<Node>& transform) { Bind(transform); }
    };

protected:
    OptionalChild<Node> _templates{this, "Templates"};
    OptionalChild<Node> _bingoEffect{this, "TempContaner/BingoEffect"};
};

class WildSwanCtrl_Base : public ThemedCardBinding {
public:
    // The positions, the swans and the template are separate children, so emptying `swans` keeps
    // the places and the template for the next filling.
    struct CollectPart_IC : ItemChildren {
        OptionalChild<Node> swanPoss{this, "SwanPoss"};
        OptionalChild<Node> swans{this, "Swans"};
        OptionalChild<Node> selectTemplate{this, "SelectTemplate"};
        OptionalChild<Node> fishnet{this, "Fishnet"};
        OptionalChild<Node> swansStartPos{this, "SwansStartPos"};
        OptionalChild<Node> swanTemplate{this, "SwanTemplate"};
        explicit CollectPart_IC(const Ref<Node>& transform) { Bind(transform); }
    };

protected:
    OptionalChild<Node> _collectPart{this, "CollectPart"};
};

class WorldTreeCtrl_Base : public ThemedCardBinding {
protected:
    OptionalChild<Node> _background{this, "Background"};
    OptionalChild<Node> _collectPart{this, "CollectPart"};
    OptionalChild<Node> _treeBranch{this, "CollectPart/TreeBranch"};
    OptionalChild<Node> _treeBody{this, "CollectPart/TreeBody"};
    // The icon is three levels down and follows the tree body. A rename of CollectPart touches
    // four of these paths, one of TreeBody two.
    OptionalChild<Node> _treeBodyIcon{this, "CollectPart/TreeBody/TreeBodyIcon"};
};

class YSParkCtrl_Base : public ThemedCardBinding {
public:
    struct BigIcon_IC : ItemChildren {
        OptionalChild<Node> back{this, "Back"};
        Child<Image> sprite{this, "Sprite"};
        explicit BigIcon_IC(const Ref<Node>& transform) { Bind(transform); }
    };

protected:
    OptionalChild<Node> _animalList{this, "AnimalList"};
    OptionalChild<Node> _bigIcon{this, "BigIcon"};
};

}  // namespace velmor
