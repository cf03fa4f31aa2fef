/*
 * Plays a purchase through from prompt to receipt. Ask numbers the order and opens the prompt,
 * whose buttons lead to Finish; a paid order is stored in the preferences first, then reported,
 * and erased a frame later. The two stores share all of this and differ in their method names and
 * in how Report words the answer.
 */
#include "platform/device/DesktopStore.h"

#include <nlohmann/json.hpp>
#include <set>

#include "platform/assets/AssetLibrary.h"
#include "platform/device/Preferences.h"
#include "platform/widgets/Button.h"
#include "shared/core/LogSink.h"

namespace velmor {
namespace {

using Json = nlohmann::json;

struct Order {
    std::string id;
    std::string product;
};

class DesktopStore : public TableBridgeClass {
protected:
    explicit DesktopStore(std::string tag) : _tag(std::move(tag)) {}

    /// Gives the order's id. An order that is still being asked about counts as cancelled.
    std::string Ask(const std::string& product) {
        // Must come before the new order is stored, because Finish reports whatever `_order`
        // holds.
        if (_prompt) Finish(false);
        // Counted in the preferences, so that ids do not repeat from one run to the next. The key
        // has no tag in it: both stores draw from one count, and a cancelled order uses up its
        // number too.
        const int number = Preferences::GetInt(OrderCountKey) + 1;
        Preferences::SetInt(OrderCountKey, number);
        _order = {"order-" + std::to_string(number), product};
        _prompt = AssetLibrary::Resources().Instantiate("Kit/StorePrompt");
        _prompt->Find("Content/Buy")->Get<Button>()->onClick.Add({this, [this] { Finish(true); }});
        _prompt->Find("Content/Cancel")->Get<Button>()->onClick.Add({this, [this] { Finish(false); }});
        return _order.id;
    }

    void DeliverReceipts() {
        const Json receipts = LoadReceipts();
        for (const auto& [id, product] : receipts.items()) {
            // The receipt stays stored until the next frame, so a second call before then would
            // find it again; `_sent` keeps it from being reported twice.
            if (!product.is_string() || !_sent.insert(id).second) continue;
            Report({id, product.get<std::string>()}, true);
            // Queued after the message that Report sends, so the receipt is erased only once that
            // message has had its turn. If the process ends in between, the next run reports the
            // receipt again. The id is copied because `receipts` is gone by then.
            DeviceBridge::Later({this, [this, delivered = id] { Forget(delivered); }});
        }
    }

    virtual void Report(const Order& order, bool paid) const = 0;

    const std::string _tag;

private:
    static constexpr char OrderCountKey[] = "DesktopStore_orders";

    void Finish(bool paid) {
        _prompt->Destroy();
        if (!paid) return Report(_order, false);
        // Stored before it is delivered, so that a paid order outlives a sudden end. Buying
        // "coins" as order 7 adds {"order-7": "coins"}.
        Json receipts = LoadReceipts();
        receipts[_order.id] = _order.product;
        SaveReceipts(receipts);
        DeliverReceipts();
    }

    void Forget(const std::string& id) const {
        // Read afresh, since another order may have been stored after the delivery was queued.
        Json receipts = LoadReceipts();
        receipts.erase(id);
        SaveReceipts(receipts);
    }

    /// The product of each undelivered order, by the order's id.
    Json LoadReceipts() const {
        const std::string text = Preferences::GetString(ReceiptsKey());
        // Without exceptions, text that does not parse gives a discarded value, which is not an
        // object. Empty text, as before the first order, ends the same way but without a warning.
        Json receipts = Json::parse(text, nullptr, false);
        if (receipts.is_object()) return receipts;
        if (!text.empty()) {
            // Moved out of the way of the next order, which would write over the undelivered ones that it holds.
            const std::string kept = Preferences::KeepDamaged(ReceiptsKey(), text);
            // With the key gone, the next load finds empty text and does not keep and warn again.
            Preferences::DeleteKey(ReceiptsKey());
            LogSink::Write(LogType::Warning, "the store's receipts could not be read; they are kept as " + kept);
        }
        return Json::object();
    }

    void SaveReceipts(const Json& receipts) const {
        Preferences::SetString(ReceiptsKey(), receipts.dump());
        Preferences::Save();
    }

    std::string ReceiptsKey() const { return "DesktopStore_" + _tag; }

    Ref<Node> _prompt;
    Order _order;
    // The ids reported in this run; it is not stored, so a new run starts with none.
    std::set<std::string> _sent;
};

class AmazonStore : public DesktopStore {
public:
    explicit AmazonStore(const std::string& tag) : DesktopStore(tag) {
        Define("Init", [](const BridgeArguments&) { return true; });
        // The returned id comes back as "requestId" in the later answer, which lets the game match
        // the two.
        Define("Purchas", [this](const BridgeArguments& arguments) { return Ask(At(arguments, 0).ToString()); });
        Define("UpdatePurchas", [this](const BridgeArguments&) { DeliverReceipts(); });
    }

private:
    void Report(const Order& order, bool paid) const override {
        const Json answer{{"requestId", order.id},
                          {"userId", "desktop"},
                          {"receiptId", paid ? order.id : ""},
                          {"suk", order.product},
                          {"code", paid ? 1 : 0}};
        DeviceBridge::SendToGame(_tag, paid ? 1 : 0, answer.dump());
    }
};

class GoogleStore : public DesktopStore {
public:
    explicit GoogleStore(const std::string& tag) : DesktopStore(tag) {
        // Receipts left from an earlier run go out as soon as the store is set up.
        Define("InitGoogleIAP", [this](const BridgeArguments&) { DeliverReceipts(); });
        Define("Pay", [this](const BridgeArguments& arguments) { Ask(At(arguments, 0).ToString()); });
        Define("TryQueryPurchasesInApp", [this](const BridgeArguments&) { DeliverReceipts(); });
    }

private:
    void Report(const Order& order, bool paid) const override {
        // The order's id is not passed on: paid and cancelled answers differ in the code alone.
        DeviceBridge::SendToGame(_tag, paid ? 1 : 0, order.product);
    }
};

}  // namespace

BridgeClassPtr MakeDesktopAmazonStore(const std::string& tag) {
    return std::make_shared<AmazonStore>(tag);
}

BridgeClassPtr MakeDesktopGoogleStore(const std::string& tag) {
    return std::make_shared<GoogleStore>(tag);
}

}  // namespace velmor
