// The layer itself, its dialog, veils, cover and hand. Flights and the reward popup have files of their own.

#include "ui/tips/TipUIManagerCtrl.h"

#include "app/defines/UITypeDefine.h"
#include "app/services/PCF.h"
#include "framework/AppConst.h"
#include "framework/SchudleManger.h"
#include "framework/res/ResourceManager.h"
#include "framework/ui/UIManager.h"
#include "platform/widgets/WindowFrame.h"
#include "ui/anim/AnimationExtension.h"

namespace velmor {

Ref<TipUIManagerCtrl> TipUIManagerCtrl::I() {
    if (!_instance) CreateUI();
    return _instance;
}

void TipUIManagerCtrl::CreateUI() {
    ResourceManager::I().LoadAsset<Node>(UITypeDefine::GlobalTipUI)->SetParent(UIManager::UIRoot());
}

void TipUIManagerCtrl::DescribeMethods(MethodTable& methods) {
    methods.Add("ColseRewardTip", this, &TipUIManagerCtrl::ColseRewardTip);
}

void TipUIManagerCtrl::OnCreate() {
    View::OnCreate();
    _instance = this;
    _dialog.BindChildren(*_errorTip);
    _popup.BindChildren(*_rewadTip);

    const auto answer = [this](Button& button, const char* key) {
        button.onClick.Add({this, [this, key] { OnClickErrorTipButton(key); }});
    };
    answer(*_dialog.yes, "cy");
    answer(*_dialog.no, "cn");
    answer(*_dialog.oK, "cy");
    answer(*_dialog.close, "cc");
    _popup.ok->onClick.Add({this, &TipUIManagerCtrl::ColseRewardTip});
}

void TipUIManagerCtrl::ShowErrorTimeByType(int type, const std::string& title, const std::string& content,
                                           Action clickYes, Action clickNo, Action clickClose) {
    if (_errorTip->IsActive()) return;
    _errorTip->SetActive(true);
    LetTapsThrough::Set(_errorTip, false);
    AnimationExtension::OrderPlay(_dialog.content);
    _dialog.tipInfo->SetText(content);
    _dialog.title->SetText(title);
    _dialog.no->GetNode()->SetActive(type == 0);
    _dialog.yes->GetNode()->SetActive(type == 0);
    _dialog.oK->GetNode()->SetActive(type == 1);
    _dialog.close->GetNode()->SetActive(bool(clickClose));
    _dialogAnswers = {{"cy", std::move(clickYes)}, {"cn", std::move(clickNo)}, {"cc", std::move(clickClose)}};
}

void TipUIManagerCtrl::SetErrotTipButtonText(const std::string& yes, const std::string& no, const std::string& ok) {
    const auto caption = [](const Button& button, const std::string& text, const char* usual) {
        button.GetNode()->GetBelow<Text>(Inactive::Include)->SetText(text.empty() ? usual : text);
    };
    caption(*_dialog.yes, yes, "Yes");
    caption(*_dialog.no, no, "No");
    caption(*_dialog.oK, ok, "Ok");
}

void TipUIManagerCtrl::OnClickErrorTipButton(const std::string& eventKey) {
    if (_dialogAnswers.empty()) return;
    const auto finish = [this, answer = std::exchange(_dialogAnswers, {})[eventKey]] {
        _errorTip->SetActive(false);
        FunHelper::SafeInvoke(answer);
    };
    if (AppConst::Channel != GameChannel::Amazon) return finish();
    LetTapsThrough::Set(_errorTip);  // answered, it takes no tap as it fades
    AnimationExtension::ReserverPlay(_dialog.content);
    SchudleManger::I().Schudle({this, finish}, 0.5f);
}

void TipUIManagerCtrl::ShowWait(bool isShow, const std::string& tipText, Action outTimeCallback, float witeTime) {
    if (isShow) _waitTip->Find("Text")->Get<Text>()->SetText(tipText);
    ShowVeil(_waitTip, _waitGeneration, isShow, std::move(outTimeCallback), witeTime);
}

void TipUIManagerCtrl::ShowLoading(bool isShow, Action outTimeCallback, float witeTime) {
    ShowVeil(_loading, _loadingGeneration, isShow, std::move(outTimeCallback), witeTime);
}

void TipUIManagerCtrl::ShowVeil(const Ref<Node>& veil, int& generation, bool isShow, Action outTimeCallback,
                                float witeTime) {
    veil->SetActive(isShow);
    if (!isShow) {
        ++generation;
        return;
    }
    const auto timeOut = [veil, &generation, shownIn = generation, outTimeCallback] {
        if (generation != shownIn) return;
        veil->SetActive(false);
        outTimeCallback();
    };
    SchudleManger::I().Schudle({this, timeOut}, witeTime);
}

void TipUIManagerCtrl::SenceSwapAniShow(Action callback) {
    _isSwapScencing = true;
    PlaySenceSwapAni(false, false, std::move(callback));
}

void TipUIManagerCtrl::SenceSwapAniHidden(Action callback) {
    PlaySenceSwapAni(true, true, [layer = Ref(this), callback] {
        if (layer) layer->_isSwapScencing = layer->_cloudEffect->GetNode()->IsActive();
        callback();
    });
}

void TipUIManagerCtrl::PlaySenceSwapAni(bool olderPlay, bool finishIsHidden, Action callback) {
    _cloudEffect->GetNode()->SetActive(true);
    olderPlay ? AnimationExtension::OrderPlay(_cloudEffect) : AnimationExtension::ReserverPlay(_cloudEffect);
    // A cover that comes blocks every tap. One that parts leaves the screen live wherever it can be seen again,
    // rather than when the last cloud has gone.
    _haze->catchesPointer = true;
    const int generation = ++_coverGeneration;
    if (olderPlay) {
        SchudleManger::I().PerFrame(
            {this, [this, generation](float, int) { return PassTapsOnceTheHazeHasFaded(generation); }});
    }
    const auto finish = [layer = Ref(this), generation, finishIsHidden, callback] {
        // A cover that has been started since must stay.
        if (finishIsHidden && layer && layer->_coverGeneration == generation)
            layer->_cloudEffect->GetNode()->SetActive(false);
        callback();
    };
    SchudleManger::I().Schudle(finish, _cloudEffect->Length());
}

bool TipUIManagerCtrl::PassTapsOnceTheHazeHasFaded(int generation) {
    // A cover started since keeps its haze.
    if (generation != _coverGeneration) return false;
    if (_haze->GetColor().a > 0) return true;
    _haze->catchesPointer = false;
    return false;
}

void TipUIManagerCtrl::ShowTipHand(Vec2 pos) {
    HandTip_IC tip;
    tip.BindChildren(*_handTip);
    _handTip->SetActive(true);
    _handTip->SetWorldPosition(pos);
    SetHandLocalPos(tip.hand, pos, tip.srcPos->LocalPosition());
    AnimationExtension::OrderPlay(tip.hand->GetBelow<ClipPlayer>());
}

Ref<Node> TipUIManagerCtrl::GetHandTip(const Ref<Node>& contan, Vec2 pos) {
    if (!contan) return {};
    const Ref<Node> copy = PCF::CreateObj(_handTip, contan, pos);
    const auto orient = [this, copy, pos] {
        HandTip_IC tip;
        tip.BindChildren(*copy);
        SetHandLocalPos(tip.hand, pos, tip.srcPos->LocalPosition());
    };
    SchudleManger::I().NextFrame({copy, Action(this, orient)});
    return copy;
}

void TipUIManagerCtrl::SetHandLocalPos(const Ref<Node>& hand, Vec2 pos, Vec2 srcPos) const {
    const Vec2 local = OwnNode().ToLocal(pos);
    const Vec2 mirror{local.x < 0 ? 1.0f : -1.0f, local.y < 0 ? -1.0f : 1.0f};
    hand->SetScale(mirror);
    hand->SetLocalPosition(srcPos * mirror);
}

}  // namespace velmor
