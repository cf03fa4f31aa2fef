/*
 * Declares which scene nodes each themed card works with, and adds no behaviour. A field registers
 * itself with its owner under a path, and the base's FindObjs then resolves the card's fields from
 * the card's own node. The nested structs do the same for one part of a card: they are built with
 * that part's node, and their paths start there. Plain nodes are declared as OptionalChild, images
 * and texts as Child.
 */
#pragma once

// The children of the card templates of the themes A to D, which have no room in this game.

#include "bingo/screens/bindings/ThemedCardBinding.h"

namespace velmor {

class AladdinCtrl_Base : public ThemedCardBinding {
public:
    // Paths here start at the node given to the constructor. Over the card's `_lamp`, `light` is
    // TempContaner/Lamp/Light as seen from the card.
    struct Lamp_IC : ItemChildren {
        OptionalChild<Node> light{this, "Light"};
        OptionalChild<Node> icon{this, "Icon"};
        // Default member initializers run before this body, so both children are registered when
        // Bind resolves them. A call from the base's constructor would come too early.
        explicit Lamp_IC(const Ref<Node>& transform) { Bind(transform); }
    };

protected:
    OptionalChild<Node> _smoke{this, "TempContaner/Smoke"};
    OptionalChild<Node> _lamp{this, "TempContaner/Lamp"};
    OptionalChild<Node> _diamon{this, "TempContaner/Diamon"};
};

class AmazonRiverCtrl_Base : public ThemedCardBinding {
public:
    // Two other cards have a BigIcon_IC with the same two children. Each type belongs to its own
    // class, so a change here does not reach the others.
    struct BigIcon_IC : ItemChildren {
        OptionalChild<Node> back{this, "Back"};
        Child<Image> sprite{this, "Sprite"};
        explicit BigIcon_IC(const Ref<Node>& transform) { Bind(transform); }
    };

protected:
    OptionalChild<Node> _bigIcon{this, "BigIcon"};
    // CollectPart has no field of its own here, yet both paths run through it, so renaming that
    // node in the template breaks both.
    OptionalChild<Node> _bridges{this, "CollectPart/Bridges"};
    OptionalChild<Node> _car{this, "CollectPart/Car"};
};

class AustralianCtrl_Base : public ThemedCardBinding {
public:
    // Over `_koala`, `eyes` is CollectPart/Koala/Head/Eyes as seen from the card. The leaf hangs
    // beside Head, not below it, so moving Head carries the mouse and eyes but not the leaf.
    struct Koala_IC : ItemChildren {
        OptionalChild<Node> mouse{this, "Head/Mouse"};
        OptionalChild<Node> eyes{this, "Head/Eyes"};
        OptionalChild<Node> leaf{this, "Leaf"};
        explicit Koala_IC(const Ref<Node>& transform) { Bind(transform); }
    };
    // One instance holds the two positions of one tree. `_trees` is a single node, so working with
    // several trees takes an instance for each.
    struct Tree_IC : ItemChildren {
        OptionalChild<Node> startPos{this, "StartPos"};
        OptionalChild<Node> endPos{this, "EndPos"};
        explicit Tree_IC(const Ref<Node>& transform) { Bind(transform); }
    };

protected:
    OptionalChild<Node> _trees{this, "CollectPart/Trees"};
    OptionalChild<Node> _koala{this, "CollectPart/Koala"};
};

class BigGorgeCtrl_Base : public ThemedCardBinding {
protected:
    // BingoEffect is a segment of three paths, each written out in full from the card, so a rename
    // has to be made in all three.
    OptionalChild<Node> _bingoEffect{this, "BingoEffect"};
    OptionalChild<Node> _bingoEffectWater{this, "BingoEffect/BingoEffectWater"};
    OptionalChild<Node> _bingoEffectFish{this, "BingoEffect/BingoEffectFish"};
    Child<Image> _light{this, "Light"};
    OptionalChild<Node> _fishItemContaner{this, "FishItemContaner"};
    OptionalChild<Node> _fishItem{this, "FishItemContaner/FishItem"};
    OptionalChild<Node> _fishItemPos{this, "FishItemPos"};
};

class BigWaterFallsCtrl_Base : public ThemedCardBinding {
protected:
    OptionalChild<Node> _waterLines{this, "WaterLines"};
    OptionalChild<Node> _stones{this, "Stones"};
    OptionalChild<Node> _cannon{this, "Cannon"};
    // The start position is a child of the cannon and moves with it, while `_bullet` hangs
    // directly under the card. Their local positions therefore have different parents and cannot
    // be compared as they stand.
    OptionalChild<Node> _bulletStartPos{this, "Cannon/BulletStartPos"};
    OptionalChild<Node> _smoke{this, "Smoke"};
    OptionalChild<Node> _stoneAni{this, "StoneAni"};
    OptionalChild<Node> _bullet{this, "Bullet"};
    OptionalChild<Node> _bulletIcon{this, "BulletIcon"};
};

class BingoAngkorCtrl_Base : public ThemedCardBinding {
public:
    // The three children are siblings, so one can be shown while the others are hidden.
    struct Player_IC : ItemChildren {
        OptionalChild<Node> stand{this, "Stand"};
        OptionalChild<Node> move{this, "Move"};
        OptionalChild<Node> climb{this, "Climb"};
        explicit Player_IC(const Ref<Node>& transform) { Bind(transform); }
    };

protected:
    OptionalChild<Node> _door{this, "Door"};
    OptionalChild<Node> _player{this, "Player"};
    OptionalChild<Node> _ladder{this, "Ladder"};
    OptionalChild<Node> _whiteLotus{this, "WhiteLotus"};
};

class BingoBombCtrl_Base : public ThemedCardBinding {
protected:
    OptionalChild<Node> _bombTemplate{this, "BombTemplate"};
    OptionalChild<Node> _explode{this, "Explode"};
};

class BingoEasterCtrl_Base : public ThemedCardBinding {
protected:
    // StoneMainConter is only passed through. The smoke is outside it.
    OptionalChild<Node> _stoneMain{this, "StoneMainConter/StoneMain"};
    OptionalChild<Node> _grass{this, "StoneMainConter/Grass"};
    OptionalChild<Node> _smoke{this, "Smoke"};
};

class BingoMatadorCtrl_Base : public ThemedCardBinding {
public:
    struct CollectItem_IC : ItemChildren {
        // The string has to match the template's node name letter for letter, and the compiler
        // cannot check it. The field can be renamed freely along with its uses, the string only
        // together with the template.
        OptionalChild<Node> noraml{this, "Noraml"};
        OptionalChild<Node> win{this, "Win"};
        explicit CollectItem_IC(const Ref<Node>& transform) { Bind(transform); }
    };

protected:
    OptionalChild<Node> _collectPart{this, "CollectPart"};
    OptionalChild<Node> _crow{this, "CollectPart/Crow"};
    OptionalChild<Node> _man{this, "CollectPart/Man"};
    OptionalChild<Node> _door{this, "CollectPart/Door"};
    OptionalChild<Node> _smokeEffct{this, "CollectPart/SmokeEffct"};
};

class ColosseumCtrl_Base : public ThemedCardBinding {
public:
    // The pictures are grouped under Icons, so they can be moved or hidden together, while `hp`
    // and `attckPos` stay where they are.
    struct AttackerItem_IC : ItemChildren {
        OptionalChild<Node> icons{this, "Icons"};
        OptionalChild<Node> icon{this, "Icons/Icon"};
        Child<Image> lossIcon{this, "Icons/LossIcon"};
        Child<Image> light{this, "Icons/Light"};
        OptionalChild<Node> hp{this, "Hp"};
        OptionalChild<Node> attckPos{this, "AttckPos"};
        explicit AttackerItem_IC(const Ref<Node>& transform) { Bind(transform); }
    };

protected:
    OptionalChild<Node> _attackPart{this, "AttackPart"};
    OptionalChild<Node> _man{this, "AttackPart/Mask/Man"};
    OptionalChild<Node> _bear{this, "AttackPart/Mask/Bear"};
    OptionalChild<Node> _bearMark{this, "TempContaner/BearMark"};
    OptionalChild<Node> _manMark{this, "TempContaner/ManMark"};
    OptionalChild<Node> _attackEffect{this, "TempContaner/AttackEffect"};
};

class CowboyCtrl_Base : public ThemedCardBinding {
public:
    // The node for `lasso` is found from this part, and its inner nodes are described by Lasso_IC,
    // whose paths start again at the lasso itself.
    struct CollectPart_IC : ItemChildren {
        OptionalChild<Node> content{this, "Content"};
        Child<Text> collectCount{this, "Content/CollectInfo/CollectCount"};
        OptionalChild<Node> lassosList{this, "Content/LassosList"};
        OptionalChild<Node> lasso{this, "Content/Lasso"};
        OptionalChild<Node> lassoRope{this, "Content/LassoRope"};
        explicit CollectPart_IC(const Ref<Node>& transform) { Bind(transform); }
    };
    struct Lasso_IC : ItemChildren {
        OptionalChild<Node> rope{this, "Rope"};
        OptionalChild<Node> ropeFixPos{this, "RopeFixPos"};
        OptionalChild<Node> icon{this, "Icon"};
        // This end of the rope is below Icon and follows it. `ropeFixPos` is a sibling of Icon and
        // stays put when the icon moves.
        OptionalChild<Node> ropeFollowPos{this, "Icon/RopeFollowPos"};
        OptionalChild<Node> numberBack{this, "NumberBack"};
        Child<Text> number{this, "NumberBack/Number"};
        explicit Lasso_IC(const Ref<Node>& transform) { Bind(transform); }
    };

protected:
    OptionalChild<Node> _collectPart{this, "CollectPart"};
};

class DimaonCtrl_Base : public ThemedCardBinding {
public:
    struct CollectPart_IC : ItemChildren {
        OptionalChild<Node> diamonList{this, "DiamonList"};
        OptionalChild<Node> greenDiamon{this, "GreenDiamon"};
        OptionalChild<Node> blueDiamon{this, "BlueDiamon"};
        explicit CollectPart_IC(const Ref<Node>& transform) { Bind(transform); }
    };

protected:
    OptionalChild<Node> _collectPart{this, "CollectPart"};
};

class DressUpCtrl_Base : public ThemedCardBinding {
public:
    // The paths leave out the CollectPart segment because the struct is meant for that node: over
    // `_collectPart`, `womans` is CollectPart/Womans on the card.
    struct CollectPart_IC : ItemChildren {
        OptionalChild<Node> charRoom{this, "CharRoom"};
        OptionalChild<Node> womans{this, "Womans"};
        OptionalChild<Node> showStage{this, "ShowStage"};
        explicit CollectPart_IC(const Ref<Node>& transform) { Bind(transform); }
    };
    struct Woman_IC : ItemChildren {
        OptionalChild<Node> shadow{this, "Shadow"};
        OptionalChild<Node> body{this, "Body"};
        OptionalChild<Node> hear{this, "Hear"};
        OptionalChild<Node> steps{this, "Steps"};
        explicit Woman_IC(const Ref<Node>& transform) { Bind(transform); }
    };

protected:
    OptionalChild<Node> _collectPart{this, "CollectPart"};
};

}  // namespace velmor
