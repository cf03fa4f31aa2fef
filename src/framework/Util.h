#pragma once

#include <string>

#include "platform/scene/Node.h"
#include "shared/core/Bytes.h"
#include "shared/core/SourcePlace.h"

namespace velmor {

/// Odds and ends of the framework: folders, digests, lookups and conversions.
class Util {
public:
    /// These two end in "/".
    static std::string appDataPath();
    static std::string shippedFilesPath();
    static std::string GetFilePathToWWWPath(const std::string& path);
    /// As UTF-8, whatever its byte-order mark says. Throws when the file cannot be read.
    static std::string GetFileText(const std::string& path);

    static std::string Md5String(std::string_view source);
    /// No bytes have a digest too.
    static std::string MD5Bytes(ByteView data);
    /// "" when the file cannot be read, which is logged.
    static std::string MD5file(const std::string& file);

    /// Marks the moments at which much was let go. Everything is freed by its owner, so nothing is left to do.
    static void ClearMemory() {}
    static bool NetAvailable();
    static bool IsWifi();
    static bool IsNull(const Ref<Object>& obj) { return !obj; }

    /// None for an absent node; `Peer` also for a node without a parent.
    static Ref<Node> Child(const Ref<Node>& go, std::string_view subnode) { return go ? go->Find(subnode) : nullptr; }
    static Ref<Node> Peer(const Ref<Node>& go, std::string_view subnode) {
        return go ? Child(go->Parent(), subnode) : nullptr;
    }

    template <class T>
    static Ref<T> Get(const Ref<Node>& go, std::string_view subnode) {
        const Ref<Node> node = Child(go, subnode);
        return node ? node->Get<T>() : nullptr;
    }

    /// In place of those that the node has.
    template <class T>
    static Ref<T> Add(const Ref<Node>& go) {
        if (!go) return {};
        while (const Ref<T> old = go->Get<T>()) old->Destroy();
        return go->Add<T>();
    }

    static int Int(const Any& o);
    static std::int64_t Long(const Any& o);
    /// Rounded to two decimals, halves to even.
    static float Float(const Any& o);

    /// These draw from a generator of their own, seeded by the clock, and leave the game's chance alone.
    static float randomValue();
    static int Random(int min, int max);
    static float Random(float min, float max) { return min + (max - min) * randomValue(); }

    /// What follows the last "_".
    static std::string Uid(const std::string& uid) { return uid.substr(uid.rfind('_') + 1); }
    /// Milliseconds since 1970.
    static std::int64_t GetTime();
    /// "Type:Method" of the function that holds the place.
    static std::string GetIntoMethName(SourcePlace place);
};

}  // namespace velmor
