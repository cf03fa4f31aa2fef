#include "framework/Util.h"

#include <fstream>
#include <random>

#include "framework/AppConst.h"
#include "framework/CLoger.h"
#include "platform/assets/AssetSource.h"
#include "platform/device/DeviceInfo.h"
#include "shared/collections/Convert.h"
#include "shared/core/Errors.h"
#include "shared/core/RestartHooks.h"
#include "shared/io/EncryptHelper.h"
#include "shared/text/StringHelper.h"
#include "shared/time/TimeHelper.h"

namespace velmor {
namespace {

std::optional<std::mt19937_64> sRandom;
const RestartHook unseed([] { sRandom.reset(); });

double NextDouble() {
    if (!sRandom) sRandom.emplace(DateTime::Now().Ticks() & 0xFFFF);
    return static_cast<double>((*sRandom)() >> 11) * 0x1p-53;
}

std::string FromUtf16(std::string_view bytes, bool bigEndian) {
    std::u16string units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto high = static_cast<unsigned char>(bytes[bigEndian ? i : i + 1]);
        units += static_cast<char16_t>(high << 8 | static_cast<unsigned char>(bytes[bigEndian ? i + 1 : i]));
    }
    return StringHelper::FromUtf16(units);
}

}  // namespace

std::string Util::appDataPath() {
    return DeviceInfo::Current().persistentDataPath + "/" + StringHelper::ToLower(AppConst::AppName) + "/";
}

std::string Util::shippedFilesPath() {
    return (ShippedContentFolder() / AppConst::AssetDir).string() + "/";
}

std::string Util::GetFilePathToWWWPath(const std::string& path) {
    return path.find("file://") != std::string::npos ? path : "file://" + path;
}

std::string Util::GetFileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) Throw<std::runtime_error>("cannot read " + path);
    const std::string text(std::istreambuf_iterator<char>(file), {});
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
        return FromUtf16(text.substr(2), text[0] == '\xFE');
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

std::string Util::Md5String(std::string_view source) {
    return MD5Bytes(Bytes(source.begin(), source.end()));
}

std::string Util::MD5Bytes(ByteView data) {
    // The shared helper declines to digest nothing.
    return data.empty() ? "d41d8cd98f00b204e9800998ecf8427e" : EncryptHelper::MD5Bytes(data);
}

std::string Util::MD5file(const std::string& file) {
    try {
        return EncryptHelper::FileMD5(file);
    } catch (const std::exception& error) {
        CLoger::LogException(error);
        return "";
    }
}

bool Util::NetAvailable() {
    return DeviceInfo::Current().isInternetReachable;
}

bool Util::IsWifi() {
    return NetAvailable();  // the desktop has no mobile data
}

int Util::Int(const Any& o) {
    return Convert::ToInt(o);
}

std::int64_t Util::Long(const Any& o) {
    return Convert::ToLong(o);
}

float Util::Float(const Any& o) {
    return static_cast<float>(std::nearbyint(Convert::ToDouble(o) * 100) / 100);
}

float Util::randomValue() {
    return static_cast<float>(NextDouble());
}

int Util::Random(int min, int max) {
    return static_cast<int>(min + NextDouble() * (static_cast<double>(max) - min));
}

std::int64_t Util::GetTime() {
    return TimeHelper::NowMillisecond();
}

std::string Util::GetIntoMethName(SourcePlace place) {
    // From "static void velmor::Shop::Open(int)" to "velmor::Shop:Open".
    std::string name = place.function_name();
    name.erase(std::min(name.find('('), name.size()));
    name.erase(0, name.rfind(' ') + 1);
    if (const auto scope = name.rfind("::"); scope != std::string::npos) name.erase(scope, 1);
    return name;
}

}  // namespace velmor
