/*
 * Implements PCF's dealings with servers and mail: the version check, the install report and the
 * feedback message. Replies are decoded into small records whose defaults mean "no", so an
 * unreadable reply acts as a refusal and raises no error. The install report depends on a
 * preference that is set only after the server confirms, so a failed attempt can be repeated by a
 * later call.
 */
#include "app/defines/ProjectDefine.h"
#include "app/defines/SampleDataKey.h"
#include "app/services/NetWorkExtent.h"
#include "app/services/PCF.h"
#include "app/services/SDKManager.h"
#include "framework/AppConst.h"
#include "framework/CLoger.h"
#include "framework/net/WWWResouceMannager.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Preferences.h"
#include "shared/json/JsonHelper.h"
#include "shared/net/NetHelper.h"

namespace velmor {
namespace {

struct VersionReply {
    // Left empty, it makes CheckVesion report nothing newer.
    std::string Version;
    bool ForceUp = false;
};
DESCRIBE_RECORD(VersionReply, (), Version, ForceUp)

struct TrackingReply {
    bool status = false;
};
DESCRIBE_RECORD(TrackingReply, (), status)

/// A reply that cannot be read says nothing.
template <class Reply>
Reply ReadReply(const Bytes& data) {
    try {
        return JsonHelper::FromBytes<Reply>(data);
    } catch (const JsonError&) {
        return {};
    }
}

}  // namespace

bool PCF::CheckNetMsgIsOk(std::string_view reply) {
    return NetWorkExtent::IsNetSucceed(reply);
}

void PCF::CheckVesion(VersionCallback callback) {
    WWWResouceMannager::I().RequestWebServer(ProjectDefine::CheckVersionUrl, [=](bool ok, const Bytes& data) {
        if (!ok) return callback("", false, false);
        CLoger::LogWarning("CheckVesion result -->" + StringHelper::Utf8ToString(data));
        const auto reply = ReadReply<VersionReply>(data);
        // The empty check comes first, so NeedUpdate is never asked about a reply without a
        // version.
        const bool newer = !reply.Version.empty() && NetHelper::NeedUpdate(AppConst::AppVersion, reply.Version);
        // ForceUp counts only together with a newer version: a reply that forces the version
        // already installed gives false for both. The version text is passed on either way.
        callback(reply.Version, newer, newer && reply.ForceUp);
    });
}

bool PCF::CheckNeedSendInstallTrack() {
    return DeviceInfo::Current().IsMobile() && Preferences::GetInt(SampleDataKey::InstallTrackInfoKey) != 1;
}

void PCF::SendInstallTrack(const std::string& ifa) {
    // The check is repeated here, so callers need not make it first.
    if (ifa.empty() || !CheckNeedSendInstallTrack()) return;
    const DeviceInfo& device = DeviceInfo::Current();
    const std::string url = StringHelper::Format(ProjectDefine::InstallTrackUrl(), device.packageId,
                                                 Http::PercentEncode(ifa), device.IsAndroid() ? "Android" : "IOS");
    CLoger::LogWarning("SendInstallTrack --->" + url);
    WWWResouceMannager::I().RequestWebServer(url, [](bool ok, const Bytes& data) {
        // Both the request and the decoded status must succeed; otherwise the mark stays unset and
        // the next call sends again.
        if (ok && ReadReply<TrackingReply>(data).status) Preferences::SetInt(SampleDataKey::InstallTrackInfoKey, 1);
    });
}

void PCF::SendFeedback(Action onFailed) {
    SDKManager::I().SendEmail(ProjectDefine::SupportEmail, ProjectDefine::SupportTitle(), "", std::move(onFailed));
}

}  // namespace velmor
